// Error-list reports: the block of lines of each report, its colours and cuts,
// the order, page breaks with their separators, the three lists, and a failing step.
#include "erreurs_essai.h"

using namespace etats;
using namespace mGazettes;
using essai::Ecrire;

namespace {

class ListesErreursTest : public ErreursEssai {
protected:
    QString Num_Numero(int no) {
        return Valeur(*Tables.Table_Numeros, QStringLiteral("IDX_NUMERO_NO"), no, QStringLiteral("NUM_NUMERO")).toString();
    }
    const std::vector<Trace>& Construire(void (*constructeur)(Moteur_Etat&) = &Etat_Erreurs_Numeros) {
        Moteur_Preparer();
        constructeur(moteur);
        return sortie.Journal();
    }
    // The report numbers drawn on page `page` (0: every page).
    static QStringList Rapports(const std::vector<Trace>& j, int page = 0) {
        return Textes(j, page).filter(QRegularExpression(QStringLiteral("^Err\\. n°")));
    }
};

TEST_F(ListesErreursTest, UnRapportQuatreLignesSansSeparateur) {
    Ecrire(EN(), {.no = 7, .numero = 2, .note = "Vu sur l'exemplaire\r\nde la bibliothèque"});
    const auto& j = Construire();
    EXPECT_EQ(Textes(j).mid(2, 1) + Textes(j).mid(7, 9),
              (QStringList{"Liste des erreurs signalées sur les numéros", "Err. n°07", "Gz.005", "La Gazette du Rayon", "Num.002",
                           Num_Numero(2), "NUM_NUMERO", "06 bis --> 6 bis", "Note", "Vu sur l'exemplaire de la bibliothèque"}));
    // Columns at 10 and 70 mm; the field name in bold, the values in red.
    EXPECT_DOUBLE_EQ(Texte(j, "Err. n°07")->x + Texte(j, "La Gazette")->x, 10 + 70);
    EXPECT_TRUE(Texte(j, "NUM_NUMERO")->gras);
    EXPECT_EQ(Texte(j, "06 bis")->couleur, 255);
    // No separator: only the frame's seven lines, closing 1 mm under the note.
    const auto lignes = Lignes(j, 1);
    ASSERT_EQ(lignes.size(), 7u);
    sortie.setFontSize(11);
    EXPECT_DOUBLE_EQ(lignes[2].y, Entier_Arrondi(Texte(j, "Vu sur")->y + sortie.TextHeight()) + 1);
}

TEST_F(ListesErreursTest, ValeursVidesNotesLonguesEtNumeroDisparu) {
    // An issue no longer in the base, a value on several lines, no value after.
    Ecrire(EN(), {.numero = 32000, .avant = "ligne un\r\nligne deux\ret trois", .apres = {}});
    Ecrire(EN(), {.no = 2, .titre = QString(100, QChar(0xE9)), .note = QString(400, QLatin1Char('w'))});
    const auto& j = Construire();
    const QStringList t = Textes(j);
    EXPECT_EQ(t.mid(t.indexOf(QStringLiteral("Num.32000")), 3),
              (QStringList{"Num.32000", "NUM_NUMERO", "ligne un ligne deux\ret trois --> "}));
    // Long texts cut with ".." to the detail column, the title too.
    sortie.setFontSize(11);
    for (const QString& debut : {QString(3, QChar(0xE9)), QStringLiteral("www")}) {
        const Trace* c = Texte(j, debut);
        ASSERT_NE(c, nullptr);
        EXPECT_TRUE(c->texte.endsWith(QStringLiteral("..")) && c->x + sortie.TextWidth(c->texte) < 200 - 1) << c->texte.toStdString();
    }
}

TEST_F(ListesErreursTest, OrdreDesNumerosSeparateursEtPages) {
    for (int no = 40; no >= 1; --no) Ecrire(EN(), {.no = no});  // written last first
    const auto& j = Construire();
    const QStringList numeros = Rapports(j);
    ASSERT_EQ(numeros.size(), 40);
    EXPECT_EQ(numeros.mid(0, 3), (QStringList{"Err. n°01", "Err. n°02", "Err. n°03"}));
    // A separator across the frame above each block but the page's first.
    const auto l = Lignes(j, 1);
    QList<double> separateurs;
    for (const auto& t : l)
        if (t.y == t.y2 && t.y > 32 && t.y < l.back().y2 && t.x2 - t.x == 190) separateurs << t.y;
    ASSERT_EQ(separateurs.size(), Rapports(j, 1).size() - 1);
    EXPECT_TRUE(separateurs[0] > Texte(j, "Err. n°01")->y && separateurs[0] < Texte(j, "Err. n°02")->y);
    // Each line of a block checks the room: nothing but the footer under the limit.
    ASSERT_GE(moteur.Nb_Pages, 3);
    for (const auto& tr : j)
        EXPECT_TRUE(tr.ligne || tr.taille != 11 || tr.y < 267.0 + 0.01) << tr.texte.toStdString();
}

TEST_F(ListesErreursTest, ListesDesTitresEtDesArticles) {
    Ecrire(EG(), {.no = 3});
    Ecrire(EA(), {.no = 3, .article = 2});
    // Titles: no issue line; an empty note prints nothing after "Note".
    QStringList t = Textes(Construire(&Etat_Erreurs_Gazettes));
    EXPECT_EQ(t.mid(2, 1) + t.mid(7, 7), (QStringList{"Liste des erreurs signalées sur les gazettes", "Err. n°03", "Gz.005",
                                                      "La Gazette du Rayon", "NUM_NUMERO", "06 bis --> 6 bis", "Note",
                                                      "Rayonnage v1.0.1"}));
    // Articles: the issue line, then the article's code and title.
    const QString titre =
        Valeur(*Tables.Table_Articles, QStringLiteral("IDX_NO_ARTICLE"), 2, QStringLiteral("TITRE_ARTICLE")).toString();
    const size_t avant = sortie.Journal().size();
    const auto& j = Construire(&Etat_Erreurs_Articles);
    t = Textes(std::vector<Trace>(j.begin() + long(avant), j.end()));
    EXPECT_EQ(t.mid(2, 1) + t.mid(7, 8), (QStringList{"Liste des erreurs signalées sur les articles", "Err. n°03", "Gz.005",
                                                      "La Gazette du Rayon", "Num.001", Num_Numero(1), "Art.002",
                                                      moteur.Texte_Tronque(titre, 125), "NUM_NUMERO"}));
}

TEST_F(ListesErreursTest, EtapeEnEchecMessagePuisArret) {
    Numeros(3);
    Tables.Table_Numeros.reset();  // line 2 can no longer be read
    script.MessageBoutons(QStringLiteral("Variable objet ou variable de bloc With non définie"), ui::vbExclamation);
    const auto& j = Construire();
    EXPECT_EQ(Rapports(j).size(), 1);
    EXPECT_EQ(Textes(j).last(), QStringLiteral("page 1"));  // the preview still gets its footer
}

}  // namespace
