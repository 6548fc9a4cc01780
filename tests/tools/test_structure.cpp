// The two bases as the maker writes them: text sizes read back from the files,
// unique key indexes, the 16-bit key limit.
#include <gtest/gtest.h>

#include "outils_bases.h"
#include "support/erreur_essai.h"

namespace {

// Every text column reports its size from the file (writers cut to it); every table's
// key index refuses a second record with the same key, and a key past 32767.
TEST(Structure, TaillesDesTextesEtClesUniquesSur16Bits) {
    BasesTemp bases;
    int cles = 0;
    Chaque_Table(BasesOuvertes(bases), [&](dao::Database& base, const dao::DefTable& t, bool) {
        SCOPED_TRACE(t.nom.toStdString());
        auto rs = base.OpenRecordset(t.nom);
        for (int i = 0; i < rs->FieldCount(); ++i)
            if (rs->Fields(i).Type() == dao::dbText) { EXPECT_EQ(rs->Fields(i).Size(), structure::Taille(rs->Fields(i).Name())); }
        if (t.index.empty()) return;  // Générale and Utilisateur: one row, no key
        ++cles;
        const std::pair<int, long> essais[] = {{32767, 0}, {32767, rz::err::Doublon}, {32768, rz::err::Depassement}};
        for (const auto& [valeur, erreur] : essais) {
            rs->AddNew();
            EXPECT_EQ(erreurDe([&] { rs->Fields(t.champs.front().nom) = valeur, rs->Update(); }), erreur) << valeur;
            if (erreur) rs->CancelUpdate();
        }
    });
    EXPECT_EQ(cles, 18);
}

}  // namespace
