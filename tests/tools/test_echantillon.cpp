// The generated catalogue: the same draw number always gives the same bases, the options
// set its size, and every reference in it points at a record that exists.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSet>
#include <map>

#include "outils_bases.h"
#include "session/structure.h"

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

// Every table of both bases, every row in file order.
QStringList Contenu(const BasesTemp& bases) {
    BasesOuvertes b(bases);
    QStringList tout;
    for (const auto& t : structure::Tables_Reference()) tout << t.nom << Lignes(*b.reference, t.nom);
    for (const auto& t : structure::Tables_Personnelles()) tout << t.nom << Lignes(*b.personnelle, t.nom);
    return tout;
}

}  // namespace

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
    EXPECT_EQ(b.reference->OpenRecordset(QStringLiteral("Numéros"))->RecordCount(), 30 + 24 * 6);
    EXPECT_EQ(b.reference->OpenRecordset(QStringLiteral("Articles"))->RecordCount(), (30 + 24 * 6) * 3);
    const QVariantList titres = Colonne(*b.reference, "Numéros", "IDX_NUMERO_GAZETTE", "NO_GAZETTE");
    EXPECT_EQ(titres.count(QVariant(1)), 30);
    for (const char* t : {"Articles", "Erreurs_Gazette", "Erreurs_Numero", "Erreurs_Article"})
        EXPECT_GT(b.personnelle->OpenRecordset(t)->RecordCount(), 0) << t;
}

// Keys in key order run 1, 2, 3...; lookup lists from their no-choice row 0.
TEST(Echantillon, ClesDepuisUnEtListesDepuisZero) {
    BasesTemp bases(Exemple(10, 5));
    BasesOuvertes b(bases);
    QSet<QString> listes;
    for (const structure::Liste& l : structure::Listes()) listes << (l.personnelle ? "P:" : "R:") + l.table;
    for (const auto* tables : {&structure::Tables_Reference(), &structure::Tables_Personnelles()}) {
        const bool perso = tables == &structure::Tables_Personnelles();
        for (const dao::DefTable& t : *tables) {
            if (t.index.empty()) continue;
            const QVariantList cles = Colonne(perso ? *b.personnelle : *b.reference, t.nom, t.index.front().nom, t.champs.front().nom);
            const int premiere = listes.contains((perso ? "P:" : "R:") + t.nom) ? 0 : 1;
            EXPECT_GT(cles.size(), 1) << t.nom.toStdString();
            for (int i = 0; i < cles.size(); ++i) EXPECT_EQ(cles[i].toInt(), premiere + i) << t.nom.toStdString();
        }
    }
}

TEST(Echantillon, ChaqueReferenceMeneAUneFicheExistante) {
    BasesTemp bases(Exemple(30, 11));
    BasesOuvertes b(bases);
    dao::Database& ref = *b.reference;
    std::map<QString, QSet<int>> listes;  // key field -> keys of its lookup list
    for (const structure::Liste& l : structure::Listes())
        for (const QVariant& v : Colonne(l.personnelle ? *b.personnelle : ref, l.table, l.cle(), l.cle())) listes[l.cle()] << v.toInt();
    auto parcourir = [](dao::Database& base, const QString& table, const std::function<void(dao::Recordset&)>& f) {
        auto rs = base.OpenRecordset(table);
        for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext()) f(*rs);
    };
    auto entier = [](dao::Recordset& rs, const char* champ) { return rs.Fields(champ).Value().toInt(); };
    auto verifier = [&](dao::Recordset& rs, std::initializer_list<const char*> champs) {
        for (const char* c : champs) EXPECT_TRUE(listes[c].contains(entier(rs, c))) << c << " = " << entier(rs, c);
    };

    std::map<int, QString> titreGazette;
    parcourir(ref, "Gazettes", [&](dao::Recordset& g) {
        titreGazette[entier(g, "NO_GAZETTE")] = g.Fields("TITRE_GAZETTE").Value().toString();
        verifier(g, {"NO_PERIODICITE"});
    });
    std::map<int, int> gazetteDuNumero, numeroDeLArticle;
    std::map<int, QSet<QString>> numerosImprimes;
    parcourir(ref, "Numéros", [&](dao::Recordset& n) {
        const int g = entier(n, "NO_GAZETTE");
        EXPECT_EQ(titreGazette.count(g), 1u) << "titre " << g;
        gazetteDuNumero[entier(n, "NO_NUMERO")] = g;
        verifier(n, {"NO_FORMAT", "NO_EDITEUR", "NO_IMPRIMEUR"});
        // A printed number appears once per title, whatever its case or punctuation.
        QString cle = n.Fields("NUM_NUMERO").Value().toString().normalized(QString::NormalizationForm_D).toUpper();
        cle.remove(QRegularExpression(QStringLiteral("[^A-Z0-9]")));
        EXPECT_FALSE(numerosImprimes[g].contains(cle)) << cle.toStdString();
        numerosImprimes[g] << cle;
    });
    parcourir(ref, "Articles", [&](dao::Recordset& a) {
        EXPECT_EQ(gazetteDuNumero.count(entier(a, "NO_NUMERO")), 1u) << "numéro " << entier(a, "NO_NUMERO");
        numeroDeLArticle[entier(a, "NO_ARTICLE")] = entier(a, "NO_NUMERO");
        verifier(a, {"NO_AUTEUR", "NO_GENRE"});
    });
    parcourir(*b.personnelle, "Articles", [&](dao::Recordset& p) {
        const int art = entier(p, "NO_ARTICLE");
        ASSERT_EQ(numeroDeLArticle.count(art), 1u) << "article " << art;
        EXPECT_EQ(entier(p, "NO_GAZETTE"), gazetteDuNumero[numeroDeLArticle[art]]);
        verifier(p, {"NO_POSSESSION", "NO_STOCKAGE", "NO_ETAT", "NO_SUPPORT"});
    });
    for (const char* table : {"Erreurs_Gazette", "Erreurs_Numero", "Erreurs_Article"}) {
        parcourir(*b.personnelle, table, [&](dao::Recordset& e) {
            const int g = entier(e, "NO_GAZETTE");
            ASSERT_EQ(titreGazette.count(g), 1u) << table;
            EXPECT_EQ(e.Fields("TITRE_GAZETTE").Value().toString(), titreGazette[g]);
            EXPECT_EQ(e.Fields("UTILISATEUR").Value().toString(), QStringLiteral("Marie Lefèvre"));
            if (QString(table) != "Erreurs_Gazette") {
                EXPECT_EQ(gazetteDuNumero[entier(e, "NO_NUMERO")], g) << table;
            }
            if (QString(table) == "Erreurs_Article") {
                EXPECT_EQ(numeroDeLArticle[entier(e, "NO_ARTICLE")], entier(e, "NO_NUMERO"));
            }
        });
    }
}

// Dates that exist (day and month may be unknown), cover names as the demo site holds them.
TEST(Echantillon, DatesEtImagesDesNumeros) {
    BasesTemp bases(Exemple(60, 2));
    BasesOuvertes b(bases);
    auto n = b.reference->OpenRecordset("Numéros");
    int sansJour = 0, couvertures = 0;
    const QRegularExpression image(QStringLiteral("^gz\\d{3,}_n\\d{3,}\\.jpg$"));
    for (n->MoveFirst(); !n->Eof(); n->MoveNext()) {
        const int jour = n->Fields("JOUR").Value().toInt(), mois = n->Fields("MOIS").Value().toInt(),
                  an = n->Fields("AN").Value().toInt();
        EXPECT_TRUE(an == 0 || (an >= 1930 && an <= QDate::currentDate().year())) << an;
        EXPECT_TRUE(jour == 0 ? mois >= 0 && mois <= 12 && (mois == 0 || an > 0) : QDate(an, mois, jour).isValid())
            << jour << '/' << mois << '/' << an;
        sansJour += (jour == 0);
        const QVariant img = n->Fields("IMAGE").Value();
        couvertures += !img.isNull();
        EXPECT_TRUE(img.isNull() || image.match(img.toString()).hasMatch()) << img.toString().toStdString();
    }
    EXPECT_GT(sansJour, 0);
    EXPECT_GT(couvertures, 0);
}
