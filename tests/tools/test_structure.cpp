// The two bases as the maker writes them: the exact (accented) table names,
// text sizes read back from the files, unique key indexes, the 16-bit key limit.
#include <gtest/gtest.h>

#include "core/erreur.h"
#include "outils_bases.h"
#include "session/structure.h"
#include "support/erreur_essai.h"

namespace {

TEST(Structure, NomsExactsDesTablesEtDesIndex) {
    BasesTemp bases;
    BasesOuvertes b(bases);
    EXPECT_EQ(b.reference->TableNames(), (QStringList{"Générale", "Rubriques", "Auteurs", "Gazettes", "Numéros", "Articles",
                                                      "Formats", "Genres", "Editeurs", "Imprimeurs", "Périodicités"}));
    EXPECT_EQ(b.personnelle->TableNames(), (QStringList{"Utilisateur", "Articles", "Possessions", "Supports", "Stockages",
                                                        "Etats", "Erreurs_Gazette", "Erreurs_Numero", "Erreurs_Article"}));
    EXPECT_EQ(b.reference->OpenRecordset("Numéros")->IndexNames(), (QStringList{"IDX_NUMERO_NO", "IDX_NUMERO_GAZETTE"}));
    EXPECT_EQ(b.reference->OpenRecordset("Articles")->IndexNames(), (QStringList{"IDX_NO_ARTICLE", "IDX_NO_ARTICLE_NUMERO"}));
    EXPECT_EQ(b.personnelle->OpenRecordset("Articles")->IndexNames(), (QStringList{"IDX_ARTICLE_NO", "IDX_ARTICLE_GAZETTES"}));
}

// Every text column reports its size from the file (writers cut to it), and every
// table's key index refuses a second record with the same key.
TEST(Structure, TaillesDesTextesEtClesUniques) {
    BasesTemp bases;
    BasesOuvertes b(bases);
    int cles = 0;
    for (const auto* tables : {&structure::Tables_Reference(), &structure::Tables_Personnelles()}) {
        dao::Database& base = tables == &structure::Tables_Reference() ? *b.reference : *b.personnelle;
        for (const dao::DefTable& t : *tables) {
            SCOPED_TRACE(t.nom.toStdString());
            auto rs = base.OpenRecordset(t.nom);
            for (int i = 0; i < rs->FieldCount(); ++i) {
                if (rs->Fields(i).Type() == dao::dbText) {
                    EXPECT_GT(rs->Fields(i).Size(), 0) << rs->Fields(i).Name().toStdString();
                    EXPECT_EQ(rs->Fields(i).Size(), structure::Taille(rs->Fields(i).Name()));
                }
            }
            const QString cle = t.champs.front().nom;
            if (t.index.empty()) continue;  // Générale and Utilisateur: one row, no key
            ++cles;
            for (int essai = 0; essai < 2; ++essai) {
                rs->AddNew();
                rs->Fields(cle) = 32000;
                EXPECT_EQ(erreurDe([&] { rs->Update(); }), essai ? rz::err::Doublon : 0) << cle.toStdString();
            }
            rs->CancelUpdate();
        }
    }
    EXPECT_EQ(cles, 18);
}

TEST(Structure, CleAuDelaDe32767Refusee) {
    BasesTemp bases;
    BasesOuvertes b(bases);
    auto gazettes = b.reference->OpenRecordset(QStringLiteral("Gazettes"));
    gazettes->AddNew();
    gazettes->Fields("NO_GAZETTE") = 32768;
    EXPECT_EQ(erreurDe([&] { gazettes->Update(); }), rz::err::Depassement);
    gazettes->CancelUpdate();
    EXPECT_EQ(gazettes->RecordCount(), 0);
}

}  // namespace
