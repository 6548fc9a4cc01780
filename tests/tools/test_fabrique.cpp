// A new, empty pair of bases as the maker writes it.
#include "outils_bases.h"
#include "support/erreur_essai.h"

namespace {

// The no-choice row of every list and nothing else; text sizes read back from the file (writers
// cut to them); every key index refuses a second record with the same key, and a key past 32767.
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

// As many titles as a 16-bit key allows; one more is refused before anything is written.
TEST(Fabrique, TitresJusquALaLimiteDesCles) {
    basemaker::Options o;
    o.numerosParTitre = o.articlesParNumero = o.numerosTitreUn = 0;
    o.titres = 32767;
    BasesTemp bases(o);
    EXPECT_EQ(bases.bilan.gazettes, 32767);
    QTemporaryDir dir;
    o.titres = 32768;
    EXPECT_EQ(erreurDe([&] { basemaker::Fabriquer(dir.path(), o); }), rz::err::Depassement);
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

}  // namespace
