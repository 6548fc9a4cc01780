// Replacing a file by a checked new copy: a failure after the check puts the
// previous one back in place.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "core/erreur.h"
#include "services/remplacement.h"

namespace {

QByteArray Lire(const QString& chemin) {
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
}

TEST(FichierRemplacer, EchecApresLaVerificationRemetLaBase) {
    // The previous copy cannot be kept; the new copy vanished after its check.
    for (const bool ancienInaccessible : {true, false}) {
        QTemporaryDir dossier;
        const QString cible = dossier.filePath("RZ_Base_Gazettes.mdb"), nouveau = cible + ".telechargement";
        const QString ancien = dossier.filePath(ancienInaccessible ? "absent/RZ_Base_Gazettes.old" : "RZ_Base_Gazettes.old");
        for (const QString& f : {cible, nouveau}) {
            QFile fichier(f);
            ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
            fichier.write(f == cible ? "base" : "neuf");
        }
        try {
            services::Fichier_Remplacer(nouveau, cible, ancien, [&](const QString&) {
                return ancienInaccessible || QFile::remove(nouveau);
            });
            ADD_FAILURE() << "no error raised";
        } catch (const rz::Erreur& e) {
            EXPECT_EQ(e.Number(), rz::err::AccesRefuse);
            EXPECT_TRUE(e.Description().endsWith(cible)) << e.Description().toStdString();
        }
        EXPECT_EQ(Lire(cible), QByteArray("base")) << ancienInaccessible;
        EXPECT_FALSE(QFile::exists(ancien));
        EXPECT_FALSE(QFile::exists(nouveau));
    }
}

}  // namespace
