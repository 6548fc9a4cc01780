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

namespace {

using namespace dao_test;

// A base is held for its replacement as an opening holds it: refused when another program or
// this one holds it; what a killed program left goes back into it; no other opener gets it
// while it is renamed, and it takes no journal along. A file that is no database holds nothing.
TEST_F(BaseTest, BaseTenuePourEtreRemplacee) {
    remplir(2);
    fermer();
    const int tenue = tuerApres(1, [&](int tube) {
        auto autre = ws().OpenDatabase(chemin(), true, false, Connexion);
        signaler(tube, 1);
        pause();
    }, 0, [&] { EXPECT_EQ(erreurDe([&] { dao::BaseTenue t(chemin()); }), rz::err::BaseVerrouillee); });
    ASSERT_EQ(tenue, 1);
    for (const bool wal : {false, true}) {
        SCOPED_TRACE(wal ? "WAL" : "hot journal");
        const QString c = chemin(wal ? "wal.mdb" : "chaud.mdb"), ancienne = c.chopped(4) + ".old";
        ASSERT_TRUE(QFile::copy(chemin(), c));
        laisserJournal(c, wal ? "UPDATE \"Numéros\" SET NUM_NUMERO = '06 bis'"
                              : "WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c WHERE x < 3000) "
                                "INSERT INTO \"Numéros\" (NO_NUMERO, NUM_NUMERO) SELECT x + 10, 'jamais écrit' FROM c",
                       wal);
        {
            dao::BaseTenue t(c);
            ASSERT_TRUE(t.Tenue());
            for (const char* reste : {"-journal", "-wal", "-shm"}) EXPECT_FALSE(QFileInfo::exists(c + reste)) << reste;
            EXPECT_EQ(erreurDe([&] { ws().OpenDatabase(c, true, false, Connexion); }), rz::err::BaseVerrouillee);
            EXPECT_EQ(erreurDe([&] { dao::BaseTenue deux(c); }), rz::err::BaseVerrouillee);
            EXPECT_EQ(prisesPendant(c, [&] { ASSERT_TRUE(QFile::rename(c, ancienne)); }), 0);
            Ecrire_Fichier(c + "-journal", "journal du fichier suivant");
        }
        EXPECT_EQ(Contenu(c + "-journal"), "journal du fichier suivant");
        EXPECT_FALSE(QFileInfo::exists(ancienne + "-journal"));
        EXPECT_EQ(sqlBrut(ancienne, "SELECT group_concat(NUM_NUMERO, '|') FROM \"Numéros\""), wal ? "06 bis|06 bis" : "n°1|n°2");
    }
    Ecrire_Fichier(chemin("page.mdb"), "<html>Page introuvable</html>");
    EXPECT_FALSE(dao::BaseTenue(chemin("page.mdb")).Tenue());
    EXPECT_FALSE(dao::BaseTenue(chemin("absente.mdb")).Tenue());
    auto db = ws().OpenDatabase(chemin(), true, false, Connexion);
    EXPECT_EQ(erreurDe([&] { dao::BaseTenue t(chemin()); }), rz::err::BaseVerrouillee);
}

}  // namespace
