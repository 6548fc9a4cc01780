// The generated catalogue: the same draw number always gives the same bases, the options
// set its size, and every reference in it points at a record that exists.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSet>
#include <map>

#include "outils_bases.h"

namespace {

basemaker::Options Exemple(int titres, unsigned tirage) {
    basemaker::Options o;
    o.titres = titres;
    o.tirage = tirage;
    o.utilisateur = QStringLiteral("Marie Lefèvre");
    o.initiales = QStringLiteral("ML");
    o.fabrication = QDateTime(QDate(2024, 1, 2), QTime(9, 0, 0));
    return o;
}

// Every row of every table of both bases, in file order.
QStringList Contenu(const BasesTemp& bases) {
    QStringList tout;
    Chaque_Table(BasesOuvertes(bases), [&](dao::Database& base, const dao::DefTable& t, bool) {
        tout << t.nom;
        Parcourir(base, t.nom, {}, [&](dao::Recordset& rs) {
            for (int i = 0; i < rs.FieldCount(); ++i) tout << rs.Fields(i).Value().toString();
        });
    });
    return tout;
}

TEST(Echantillon, MemeTirageMemesBasesAutreTirageAutreCatalogue) {
    const QStringList a = Contenu(BasesTemp(Exemple(12, 7)));
    EXPECT_EQ(a, Contenu(BasesTemp(Exemple(12, 7))));
    EXPECT_NE(a, Contenu(BasesTemp(Exemple(12, 8))));
    EXPECT_GT(a.size(), 12 * 8);
}

TEST(Echantillon, TaillesSuiventLesOptions) {
    basemaker::Options o = Exemple(25, 3);
    o.numerosParTitre = 6;
    o.articlesParNumero = 3;
    o.numerosTitreUn = 30;
    BasesTemp bases(o);
    BasesOuvertes b(bases);
    EXPECT_EQ(b.reference->OpenRecordset(QStringLiteral("Gazettes"))->RecordCount(), 25);
    EXPECT_EQ(b.reference->OpenRecordset(QStringLiteral("Articles"))->RecordCount(), (30 + 24 * 6) * 3);
    const QVariantList titres = Colonne(*b.reference, "Numéros", "IDX_NUMERO_GAZETTE", "NO_GAZETTE");
    EXPECT_EQ(titres.size(), 30 + 24 * 6);
    EXPECT_EQ(titres.count(QVariant(1)), 30);
    for (const char* t : {"Articles", "Erreurs_Gazette", "Erreurs_Numero", "Erreurs_Article"})
        EXPECT_GT(b.personnelle->OpenRecordset(t)->RecordCount(), 0) << t;
}

QString Nom(const QString& table, bool perso) { return (perso ? "P:" : "R:") + table; }

// Keys in key order run 1, 2, 3... (lookup lists from their no-choice row 0); every key field
// outside its own table names a record that exists; the titles, issues and users a row repeats
// agree with the records they come from; a printed number is once per title.
TEST(Echantillon, ChaqueReferenceMeneAUneFicheExistante) {
    BasesTemp bases(Exemple(30, 11));
    BasesOuvertes b(bases);
    std::map<QString, std::pair<QString, std::map<int, QVariant>>> numerotees;  // key field -> its table, key -> a field
    auto Numerotee = [&](dao::Database& base, const QString& table, const QString& cle, bool perso, const QString& champ) {
        numerotees[cle].first = Nom(table, perso);
        auto& fiches = numerotees[cle].second;
        Parcourir(base, table, {}, [&](dao::Recordset& rs) { fiches[rs[cle].Value().toInt()] = rs[champ].Value(); });
    };
    for (const structure::Liste& l : structure::Listes())
        Numerotee(l.personnelle ? *b.personnelle : *b.reference, l.table, l.cle(), l.personnelle, l.champ);
    Numerotee(*b.reference, "Gazettes", "NO_GAZETTE", false, "TITRE_GAZETTE");
    Numerotee(*b.reference, "Numéros", "NO_NUMERO", false, "NO_GAZETTE");
    Numerotee(*b.reference, "Articles", "NO_ARTICLE", false, "NO_NUMERO");
    auto& titre = numerotees["NO_GAZETTE"].second;
    auto& gazetteDuNumero = numerotees["NO_NUMERO"].second;
    auto& numeroDeLArticle = numerotees["NO_ARTICLE"].second;
    std::map<int, QSet<QString>> numerosImprimes;
    QSet<QString> listes;
    for (const structure::Liste& l : structure::Listes()) listes << Nom(l.table, l.personnelle);
    int references = 0;
    Chaque_Table(b, [&](dao::Database& base, const dao::DefTable& t, bool perso) {
        QSet<QString> champs;
        for (const dao::DefChamp& c : t.champs) champs << c.nom;
        const auto A = [&](const char* c1, const char* c2, const char* sauf) {
            return champs.contains(c1) && champs.contains(c2) && Nom(t.nom, perso) != Nom(QString::fromUtf8(sauf), false);
        };
        const QString cle = t.index.empty() ? QString() : t.champs.front().nom;
        const int premiere = listes.contains(Nom(t.nom, perso)) ? 0 : 1;
        int suivante = premiere;
        Parcourir(base, t.nom, t.index.empty() ? QString() : t.index.front().nom, [&](dao::Recordset& rs) {
            SCOPED_TRACE(t.nom.toStdString());
            if (!cle.isEmpty()) { EXPECT_EQ(rs[cle].Value().toInt(), suivante++); }
            auto no = [&](const QString& c) { return rs[c].Value().toInt(); };
            for (const QString& c : champs) {
                if (!numerotees.count(c) || numerotees[c].first == Nom(t.nom, perso)) continue;
                ++references;
                EXPECT_EQ(numerotees[c].second.count(rs[c].Value().toInt()), 1u) << c.toStdString() << ' ' << no(c);
            }
            if (A("NO_GAZETTE", "TITRE_GAZETTE", "Gazettes")) { EXPECT_EQ(rs["TITRE_GAZETTE"].Value(), titre[no("NO_GAZETTE")]); }
            if (A("NO_GAZETTE", "NO_NUMERO", "Numéros")) { EXPECT_EQ(gazetteDuNumero[no("NO_NUMERO")], no("NO_GAZETTE")); }
            if (A("NO_GAZETTE", "NO_ARTICLE", "Articles")) {
                EXPECT_EQ(gazetteDuNumero[numeroDeLArticle[no("NO_ARTICLE")].toInt()], no("NO_GAZETTE"));
            }
            if (A("NO_NUMERO", "NO_ARTICLE", "Articles")) { EXPECT_EQ(numeroDeLArticle[no("NO_ARTICLE")], no("NO_NUMERO")); }
            if (perso && champs.contains("UTILISATEUR")) { EXPECT_EQ(rs["UTILISATEUR"].Value().toString(), "Marie Lefèvre"); }
            if (Nom(t.nom, perso) == Nom("Numéros", false)) {
                QString imprime = rs["NUM_NUMERO"].Value().toString().normalized(QString::NormalizationForm_D).toUpper();
                imprime.remove(QRegularExpression(QStringLiteral("[^A-Z0-9]")));
                EXPECT_FALSE(numerosImprimes[no("NO_GAZETTE")].contains(imprime)) << imprime.toStdString();
                numerosImprimes[no("NO_GAZETTE")] << imprime;
            }
        });
        if (!cle.isEmpty()) { EXPECT_GT(suivante - premiere, 1) << t.nom.toStdString(); }
    });
    EXPECT_GT(references, 1000);
}

// Dates that exist (day and month may be unknown), cover names as the demo site holds them.
TEST(Echantillon, DatesEtImagesDesNumeros) {
    BasesTemp bases(Exemple(60, 2));
    int sansJour = 0, couvertures = 0;
    const QRegularExpression image(QStringLiteral("^gz\\d{3,}_n\\d{3,}\\.jpg$"));
    Parcourir(*BasesOuvertes(bases).reference, "Numéros", {}, [&](dao::Recordset& n) {
        const int jour = n["JOUR"].Value().toInt(), mois = n["MOIS"].Value().toInt(), an = n["AN"].Value().toInt();
        EXPECT_TRUE(an == 0 || (an >= 1930 && an <= QDate::currentDate().year())) << an;
        EXPECT_TRUE(jour == 0 ? mois >= 0 && mois <= 12 && (mois == 0 || an > 0) : QDate(an, mois, jour).isValid())
            << jour << '/' << mois << '/' << an;
        sansJour += (jour == 0);
        const QVariant img = n["IMAGE"].Value();
        couvertures += !img.isNull();
        EXPECT_TRUE(img.isNull() || image.match(img.toString()).hasMatch()) << img.toString().toStdString();
    });
    EXPECT_GT(sansJour, 0);
    EXPECT_GT(couvertures, 0);
}

}  // namespace
