// The rows every new pair of bases starts with, and the options the maker refuses.
#include <gtest/gtest.h>

#include "core/erreur.h"
#include "outils_bases.h"

namespace {

TEST(Fabrique, CatalogueVideAvecLaLigneSansChoixDeChaqueListe) {
    BasesTemp bases;
    BasesOuvertes b(bases);
    for (const structure::Liste& l : structure::Listes())
        EXPECT_EQ(Colonne(b.de(l.personnelle), l.table, {}, l.cle()) + Colonne(b.de(l.personnelle), l.table, {}, l.champ),
                  (QStringList{"0", ""})) << l.table.toStdString();
    EXPECT_EQ(Lignes(*b.reference, "Gazettes") + Lignes(*b.personnelle, "Articles"), 0);
}

TEST(Fabrique, MauvaisesOptionsRefuseesSansRienEcrire) {
    QTemporaryDir dir;
    basemaker::Options tropLong, version, fichier, titres;
    tropLong.utilisateur = QString(structure::Taille(QStringLiteral("UTILISATEUR")) + 1, QChar('x'));
    version.versionMaj = 40000;
    fichier.fichierPersonnel = structure::FichierReference;
    titres.titres = -1;
    for (const auto& o : {tropLong, version, fichier, titres}) {
        EXPECT_THROW(basemaker::Fabriquer(dir.path(), o), rz::Erreur);
        EXPECT_TRUE(QDir(dir.path()).isEmpty());
    }
}

}  // namespace
