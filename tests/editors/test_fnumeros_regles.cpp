// Issue rules without the window: typed numbers, date parts, the printed number
// unique within its title by comparison key, the article that keeps an issue.
#include <QDate>

#include "editors/fNumeros_regles.h"
#include "session/textes.h"
#include "support/session_essai.h"

using namespace editeurs;

namespace {

// Highest key of a table, 0 when it is empty.
int Cle_Max(dao::Recordset& t, const char* index, const char* champ) {
    if (t.RecordCount() == 0) return 0;
    t.setIndex(QString::fromLatin1(index));
    t.MoveLast();
    return t[champ].Value().toInt();
}

TEST(NombreSaisi, Lectures) {
    struct Cas {
        const char* texte;
        int min, max;
        Saisie attendu;
        int valeur;
    } cas[] = {
        {"", 1, 31, Saisie::Vide, 0},
        {" \u00A0 ", 1, 31, Saisie::Vide, 0},
        {"7", 1, 31, Saisie::Correct, 7},
        {" 07 ", 1, 31, Saisie::Correct, 7},
        {"31", 1, 31, Saisie::Correct, 31},
        {"32", 1, 31, Saisie::Incorrect, 0},
        {"0", 1, 31, Saisie::Incorrect, 0},
        {"3,5", 1, 31, Saisie::Incorrect, 0},   // never rounded
        {"3,0", 1, 31, Saisie::Correct, 3},
        {"-2", 0, 32767, Saisie::Incorrect, 0},
        {"32767", 0, 32767, Saisie::Correct, 32767},
        {"32768", 0, 32767, Saisie::Incorrect, 0},  // never clamped
        {"99999999999", 0, 32767, Saisie::Incorrect, 0},
        {"12a", 0, 32767, Saisie::NonNumerique, 0},
        {"3.5", 0, 32767, Saisie::NonNumerique, 0},
        {"douze", 0, 32767, Saisie::NonNumerique, 0},
    };
    for (const Cas& c : cas) {
        int valeur = -1;
        EXPECT_EQ(Nombre_Saisi(QString::fromUtf8(c.texte), c.min, c.max, valeur), c.attendu) << c.texte;
        EXPECT_EQ(valeur, c.valeur) << c.texte;
    }
}

class NumerosReglesTest : public SessionEssai {
protected:
    static constexpr qint16 Titre = 900;
    // An issue of title `gazette` with this printed number; returns its key.
    qint16 Ajouter_Numero(qint16 gazette, const QString& numero) {
        auto& t = *mGazettes::Tables.Table_Numeros;
        const qint16 cle = qint16(Cle_Max(t, "IDX_NUMERO_NO", "NO_NUMERO") + 1);
        t.AddNew();
        t["NO_NUMERO"] = cle;
        t["NO_GAZETTE"] = gazette;
        t["NUM_NUMERO"] = numero;
        t.Update();
        return cle;
    }
    std::optional<Refus> Refus_De(const SaisieNumero& s, qint16 fiche = 0) {
        return Numero_Refus(s, Titre, fiche, *mGazettes::Tables.Table_Numeros, 2026);
    }
};

TEST_F(NumerosReglesTest, ChaqueRegleDansSonOrdre) {
    Ajouter_Numero(Titre, QStringLiteral("06 bis"));
    const qint16 double12 = Ajouter_Numero(Titre, QStringLiteral("1-2"));
    const QString image50 = QString(50, QLatin1Char('i'));
    struct Cas {
        SaisieNumero saisie;
        QString message;
        QString controle;
    } cas[] = {
        {{"", "", "", "", "", ""}, "Le numéro du gazette ou de la revue est absent", "tNumero"},
        {{"  \u00A0", "", "", "", "", ""}, "Le numéro du gazette ou de la revue est absent", "tNumero"},
        {{QString(21, QLatin1Char('9')), "", "", "", "", ""}, "Le numéro est trop long\n" + QString(20, QLatin1Char('9')), "tNumero"},
        {{"7", "", "", "", "", image50 + "x"}, "Le nom du fichier image de ce numéro est trop long\n" + image50, "tNumeroImage"},
        {{"7", "1er", "", "", "", ""}, "Le jour de parution n'est pas numérique", "tJour"},
        {{"7", "32", "", "", "", ""}, "Le jour de parution n'est pas correct", "tJour"},
        {{"7", "", "mars", "", "", ""}, "Le mois de parution n'est pas numérique", "tMois"},
        {{"7", "", "13", "", "", ""}, "Le mois de parution n'est pas correct", "tMois"},
        {{"7", "", "", "85", "", ""}, "L'année de parution n'est pas correct", "tAn"},
        {{"7", "", "", "1929", "", ""}, "L'année de parution n'est pas correct", "tAn"},
        {{"7", "", "", "2027", "", ""}, "L'année de parution n'est pas correct", "tAn"},
        {{"7", "", "", "l'an", "", ""}, "L'année de parution n'est pas numérique", "tAn"},
        {{"7", "31", "2", "1985", "", ""}, "La date de parution n'est pas correcte", "tJour"},
        {{"7", "29", "2", "1985", "", ""}, "La date de parution n'est pas correcte", "tJour"},
        {{"7", "", "", "", "x12", ""}, "Le nombre de pages n'est pas numérique", "tNbPages"},
        {{"7", "", "", "", "40000", ""}, "Le nombre de pages n'est pas correct", "tNbPages"},
        {{"7", "", "", "", "12,5", ""}, "Le nombre de pages n'est pas correct", "tNbPages"},
        {{"06 BIS", "", "", "", "", ""}, "Ce numero :\n06 bis\nest déjà connu pour le numéro n°", "tNumero"},
        {{"12", "", "", "", "", ""}, "Ce numero :\n1-2\nest déjà connu pour le numéro n°" + mGazettes::Numero_Libelle(double12), "tNumero"},
        // Accepted: a year alone, a month and a year, a leap day, page counts up to the column's limit.
        {{"7", "", "", "1985", "", ""}, "", ""},
        {{"7", "", "4", "1990", "", ""}, "", ""},
        {{"7", "29", "2", "1988", "32767", image50}, "", ""},
        {{QString(20, QLatin1Char('9')), "01", "01", "1930", "0", ""}, "", ""},
    };
    for (const Cas& c : cas) {
        const auto r = Refus_De(c.saisie);
        if (c.message.isEmpty()) {
            EXPECT_FALSE(r.has_value()) << c.saisie.numero.toStdString() << " : " << (r ? r->message.toStdString() : "");
            continue;
        }
        ASSERT_TRUE(r.has_value()) << c.message.toStdString();
        EXPECT_TRUE(r->message.startsWith(c.message)) << r->message.toStdString();
        EXPECT_EQ(r->controle, c.controle) << c.message.toStdString();
    }
}

TEST_F(NumerosReglesTest, LeNumeroLuiMemeEtLesAutresTitresNeComptentPas) {
    const qint16 propre = Ajouter_Numero(Titre, QStringLiteral("Été 85"));
    Ajouter_Numero(Titre + 1, QStringLiteral("ete-85"));
    EXPECT_FALSE(Refus_De({QStringLiteral("ÉTÉ 85"), {}, {}, {}, {}, {}}, propre).has_value());
    const auto r = Refus_De({QStringLiteral("ete85"), {}, {}, {}, {}, {}});
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->message, QStringLiteral("Ce numero :\nÉté 85\nest déjà connu pour le numéro n°") + mGazettes::Numero_Libelle(propre));
}

TEST_F(NumerosReglesTest, ArticleCiteLePremierDansLOrdreDesCles) {
    auto& articles = *mGazettes::Tables.Table_Articles;
    const qint16 numero = Ajouter_Numero(Titre, QStringLiteral("3-4"));
    EXPECT_EQ(Numero_Article_Cite(articles, numero), 0);
    const qint16 base = qint16(Cle_Max(articles, "IDX_NO_ARTICLE", "NO_ARTICLE"));
    for (qint16 cle : {qint16(base + 2), qint16(base + 1)}) {
        articles.AddNew();
        articles["NO_ARTICLE"] = cle;
        articles["NO_NUMERO"] = numero;
        articles["TITRE_ARTICLE"] = QStringLiteral("Chronique");
        articles.Update();
    }
    EXPECT_EQ(Numero_Article_Cite(articles, numero), base + 1);
}

}  // namespace
