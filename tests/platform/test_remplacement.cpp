// Replacing a file by a checked new copy: a failure after the check puts the
// previous one back in place.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "core/erreur.h"
#include "services/remplacement.h"
#include "test_dao_outils.h"

namespace {

TEST(FichierRemplacer, EchecApresLaVerificationRemetLaBase) {
    // The previous copy cannot be kept; the new copy vanished after its check.
    for (const bool ancienInaccessible : {true, false}) {
        QTemporaryDir dossier;
        const QString cible = dossier.filePath("RZ_Base_Gazettes.mdb"), nouveau = cible + ".telechargement";
        const QString ancien = dossier.filePath(ancienInaccessible ? "absent/RZ_Base_Gazettes.old" : "RZ_Base_Gazettes.old");
        for (const QString& f : {cible, nouveau}) Ecrire_Fichier(f, f == cible ? "base" : "neuf");
        try {
            services::Fichier_Remplacer(nouveau, cible, ancien, [&](const QString&) {
                return ancienInaccessible || QFile::remove(nouveau);
            });
            ADD_FAILURE() << "no error raised";
        } catch (const rz::Erreur& e) {
            EXPECT_EQ(e.Number(), rz::err::AccesRefuse);
            EXPECT_TRUE(e.Description().endsWith(cible)) << e.Description().toStdString();
        }
        EXPECT_EQ(Contenu(cible), QByteArray("base")) << ancienInaccessible;
        EXPECT_FALSE(QFile::exists(ancien));
        EXPECT_FALSE(QFile::exists(nouveau));
    }
}

// A journal that cannot be rolled back (another program holds the base) follows its
// file; the new copy is checked and put in place with no journal beside it.
TEST(FichierRemplacer, LesJournauxSuiventLeurFichier) {
    QTemporaryDir dossier;
    const QString cible = dossier.filePath("RZ_Base_Gazettes.mdb"), nouveau = cible + ".telechargement";
    const QString ancien = dossier.filePath("RZ_Base_Gazettes.old");
    const QList<std::pair<QString, QByteArray>> fichiers = {
        {cible, "base"}, {cible + "-journal", "journal de la base"}, {cible + "-wal", "wal de la base"},
        {nouveau, "neuf"}, {nouveau + "-journal", "journal étranger"}, {ancien + "-journal", "journal périmé"}};
    for (const auto& [chemin, octets] : fichiers) Ecrire_Fichier(chemin, octets);
    const int tenue = tuerApres(1, [&](int tube) {
        if (dao_test::verrouSqlite(::open(QFile::encodeName(cible).constData(), O_RDWR), F_WRLCK)) signaler(tube, 1);
    }, 0, [&] {
        EXPECT_EQ(services::Fichier_Remplacer(nouveau, cible, ancien, [](const QString& f) {
                      return !QFile::exists(f + "-journal");
                  }),
                  services::Remplacement::Ancien_Conserve);
    });
    ASSERT_EQ(tenue, 1);
    EXPECT_EQ(Contenu(cible), QByteArray("neuf"));
    for (const char* suffixe : {"-journal", "-wal"}) EXPECT_FALSE(QFile::exists(cible + suffixe)) << suffixe;
    EXPECT_EQ(Contenu(ancien) + Contenu(ancien + "-journal") + Contenu(ancien + "-wal"),
              QByteArray("base") + "journal de la base" + "wal de la base");
}

}  // namespace
