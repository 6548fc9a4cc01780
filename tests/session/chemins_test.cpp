// Paths and existence tests of the platform.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "services/chemins.h"

using namespace rz::chemins;

namespace {

// Joindre puts exactly one separator between the parts: a folder that already ends with one is not
// given a second, and an empty folder still yields a leading separator, so "" and "b.mdb" give a
// path from the root.
TEST(Chemins, JoindreSansDoublerLeSeparateur) {
    const QString s = Separateur();
    EXPECT_EQ(s.size(), 1);
    EXPECT_EQ(Joindre("a", "b.mdb"), "a" + s + "b.mdb");
    EXPECT_EQ(Joindre("a" + s, "b.mdb"), "a" + s + "b.mdb");
    EXPECT_EQ(Joindre("", "b.mdb"), s + "b.mdb");
}

TEST(Chemins, DossierCourant) {
    // Both sides are compared as canonical paths, so a symbolic link or a trailing separator
    // cannot make the same folder look different; the next check requires DossierCourant to come
    // back already in native form.
    EXPECT_EQ(QDir(DossierCourant()).canonicalPath(), QDir::current().canonicalPath());
    EXPECT_EQ(Natif(DossierCourant()), DossierCourant());
}

TEST(Chemins, UnDossierNestPasUnFichier) {
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString dossier = Natif(tmp.path());
    const QString fichier = Joindre(dossier, "RZ_Base_Gazettes.mdb");
    EXPECT_FALSE(FichierExiste(fichier));
    {
        QFile f(fichier);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    EXPECT_TRUE(FichierExiste(fichier));
    EXPECT_FALSE(DossierExiste(fichier));
    EXPECT_TRUE(DossierExiste(dossier));
    EXPECT_FALSE(FichierExiste(dossier));
    // Empty paths and a path with an embedded NUL character are reported as absent for both files
    // and folders.
    EXPECT_FALSE(FichierExiste(""));
    EXPECT_FALSE(DossierExiste(""));
    EXPECT_FALSE(FichierExiste(fichier + QChar(0)));
}

}  // namespace
