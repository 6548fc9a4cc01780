// Replacing a file by a checked new copy: a failure after the check puts the previous one back in place.
#include "services/remplacement.h"
#include "test_dao_outils.h"

using namespace dao_test;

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

// A journal that cannot be rolled back (the base held elsewhere) follows its file; the new copy comes without one.
TEST(FichierRemplacer, LesJournauxSuiventLeurFichier) {
    QTemporaryDir dossier;
    const QString cible = dossier.filePath("RZ_Base_Gazettes.mdb"), nouveau = cible + ".telechargement";
    const QString ancien = dossier.filePath("RZ_Base_Gazettes.old");
    const QList<std::pair<QString, QByteArray>> fichiers = {
        {cible, "base"}, {cible + "-journal", "journal de la base"}, {cible + "-wal", "wal de la base"},
        {nouveau, "neuf"}, {nouveau + "-journal", "journal étranger"}, {ancien + "-journal", "journal périmé"}};
    for (const auto& [chemin, octets] : fichiers) Ecrire_Fichier(chemin, octets);
    const int tenue = tuerApres(1, [&](int tube) {
        if (verrouSqlite(::open(QFile::encodeName(cible).constData(), O_RDWR), F_WRLCK)) signaler(tube, 1);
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

// A base held for a rename (open and frozen, or closed and held, a killed program's journal rolled back): no other
// opener gets it, it writes nothing more, it takes no journal along and deletes none. A file that is no base: no hold.
TEST_F(BaseTest, BaseTenueRenommeeSansJournal) {
    remplir(2);
    const QString journal = chemin() + "-journal", figee = chemin("figee.old"), tenue = chemin("tenue.old");
    ASSERT_TRUE(QFileInfo::exists(journal)) << "the held base keeps its last journal";
    const auto renommer = [&](const QString& ancienne) {
        EXPECT_FALSE(QFileInfo::exists(journal));
        EXPECT_EQ(prisesPendant(chemin(), [&] { ASSERT_TRUE(QFile::rename(chemin(), ancienne)); }), 0);
        Ecrire_Fichier(journal, "journal du fichier suivant");
    };
    const auto verifier = [&](const QString& ancienne) {
        EXPECT_EQ(Contenu(journal), "journal du fichier suivant");
        EXPECT_FALSE(QFileInfo::exists(ancienne + "-journal"));
        EXPECT_EQ(sqlBrut(ancienne, "SELECT group_concat(NUM_NUMERO, '|') FROM \"Numéros\""), "n°1|n°2");
    };
    base->Figer();
    EXPECT_EQ(erreurDe(ajouterNumero, *numeros, 3, 1, "trois"), rz::err::LectureSeule);
    renommer(figee);
    fermer();
    verifier(figee);

    ASSERT_TRUE(QFile::remove(journal) && QFile::copy(figee, chemin()));
    laisserJournal(chemin(), "WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c WHERE x < 3000) "
                             "INSERT INTO \"Numéros\" (NO_NUMERO, NUM_NUMERO) SELECT x + 10, 'jamais écrit' FROM c");
    {
        dao::BaseTenue t(chemin());
        ASSERT_TRUE(t.Tenue());
        EXPECT_EQ(erreurDe(ouvrirBase, chemin(), true), rz::err::BaseVerrouillee);
        renommer(tenue);
    }
    verifier(tenue);
    Ecrire_Fichier(chemin("page.mdb"), "<html>Page introuvable</html>");
    EXPECT_FALSE(dao::BaseTenue(chemin("page.mdb")).Tenue());
    EXPECT_FALSE(dao::BaseTenue(chemin("absente.mdb")).Tenue());
}

}  // namespace
