// A new, empty pair of bases as the maker writes it, and the options it refuses.
#include <gtest/gtest.h>

#include "outils_bases.h"
#include "support/erreur_essai.h"

namespace {

// The no-choice row of every lookup list and nothing else; every text column reports its
// size from the file (writers cut to it); every table's key index refuses a second record
// with the same key, and a key past 32767.
TEST(Fabrique, CatalogueVideTaillesDesTextesEtClesUniquesSur16Bits) {
    BasesTemp bases;
    BasesOuvertes b(bases);
    for (const structure::Liste& l : structure::Listes())
        EXPECT_EQ(Colonne(b.de(l.personnelle), l.table, {}, l.cle()) + Colonne(b.de(l.personnelle), l.table, {}, l.champ),
                  (QStringList{"0", ""})) << l.table.toStdString();
    EXPECT_EQ(Lignes(*b.reference, "Gazettes") + Lignes(*b.personnelle, "Articles"), 0);
    int cles = 0;
    Chaque_Table(b, [&](dao::Database& base, const dao::DefTable& t, bool) {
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

TEST(Fabrique, MauvaisesOptionsRefuseesSansRienEcrire) {
    QTemporaryDir dir;
    const std::function<void(basemaker::Options&)> cas[] = {
        [](auto& o) { o.utilisateur = QString(structure::Taille("UTILISATEUR") + 1, 'x'); }, [](auto& o) { o.versionMaj = 40000; },
        [](auto& o) { o.titres = -1; }, [](auto& o) { o.fichierPersonnel = structure::FichierReference; }};
    for (const auto& changer : cas) {
        basemaker::Options o;
        changer(o);
        EXPECT_THROW(basemaker::Fabriquer(dir.path(), o), rz::Erreur);
        EXPECT_TRUE(QDir(dir.path()).isEmpty());
    }
}

}  // namespace
