// Compaction: the "bak" copy and its question, the session reopened, the base and copies whole whatever happens.
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>

#include <sys/stat.h>

#include "dao/interne.h"
#include "grilles_essai.h"
#include "platform/test_dao_outils.h"
#include "services/chemins.h"

using namespace mGazettes;

namespace {
// The files of a compaction's kept copies beside the base: "RZ_Base_Gazettes.bak (...)".
QStringList Copies_Ecartees(const QDir& dossier) { return dossier.entryList({"RZ_Base_Gazettes.bak (*"}, QDir::Files); }

class Compactage : public PrincipaleEssai {
protected:
    static basemaker::Options Administrateur(const QString& fichier = structure::FichierPersonnel) {
        return Avec(Echantillon(12, true), [&](auto& o) { o.fichierPersonnel = fichier; });
    }
    QString Dans(const QString& fichier) const { return QDir(m_bases.dossier()).filePath(fichier); }
    static QString Compacte(const QString& fichier) {
        return QStringLiteral("Le fichier : %1 a été compacté\nUne copie du fichier initial a été faite sous le nom : %2")
            .arg(fichier, fGazettes::Nom_Copie_Compactee(fichier));
    }
    BasesTemp m_bases{Administrateur()};
};

TEST_F(Compactage, EchecPuisCopieGardeeQuestionSurLAncienneEtSessionRouverte) {
    auto& f = Demarrer_Sur(m_bases);
    // A failure keeps the base and reopens the session: the kept copy cannot replace a folder.
    ASSERT_TRUE(QDir().mkpath(Dans("RZ_Base_Gazettes.bak/occupé")));
    script.MessageContenant(QStringLiteral("Attention, ce traitement va être abandonné !"));
    Menu(f, "mFichierCompacterReference")->trigger();
    EXPECT_FALSE(QFileInfo::exists(Dans("Copie.mdb")));
    ASSERT_TRUE(Tables.Base_Reference_Ouverte && Tables.Table_Gazettes);
    EXPECT_EQ(Tables.Table_Gazettes->RecordCount(), 12);
    ASSERT_TRUE(QDir(Dans("RZ_Base_Gazettes.bak")).removeRecursively());

    Session.Base_Reference_Modifiee = true;
    Ecrire_Fichier(Dans("Copie.mdb"), "interrompu");  // left by an interrupted compaction: no obstacle
    script.MessageBoutons(Compacte("RZ_Base_Gazettes.mdb"), ui::vbInformation);
    Menu(f, "mFichierCompacterReference")->trigger();
    EXPECT_TRUE(QFileInfo(Dans("RZ_Base_Gazettes.bak")).isFile());
    EXPECT_FALSE(QFileInfo::exists(Dans("Copie.mdb")));
    EXPECT_EQ(Copies_Ecartees(QDir(m_bases.dossier())).size(), 1) << "the failed compaction's copy";
    EXPECT_TRUE(Session.Base_Reference_Modifiee) << "the closing stamp survives the reopening";

    // An old kept copy: No changes nothing, Yes replaces it.
    const QString ancienne = Dans("RZ_Base_Gazettes_Personnels.bak");
    Ecrire_Fichier(ancienne, "ancienne copie");
    const QString question = "Acceptez-vous de supprimer l'ancien fichier : \"RZ_Base_Gazettes_Personnels.bak\" créé le " +
                             QFileInfo(ancienne).lastModified().toString("dd/MM/yyyy");
    script.Message(question, ui::vbYesNo + ui::vbQuestion + ui::vbDefaultButton2, QString(), ui::vbNo);
    Menu(f, "mFichierCompacterPersonnelle")->trigger();
    EXPECT_EQ(QFileInfo(ancienne).size(), 14);
    script.Question(question, ui::vbYes).MessageBoutons(Compacte("RZ_Base_Gazettes_Personnels.mdb"), ui::vbInformation);
    Menu(f, "mFichierCompacterPersonnelle")->trigger();
    EXPECT_GT(QFileInfo(ancienne).size(), 14);
}

// A command that closes one base keeps the other held throughout: no competitor gets it; the session comes back whole.
TEST_F(Compactage, LAutreBaseResteTenueParLeCompactageEtLaSauvegarde) {
    QTemporaryDir sauvegardes;
    Reglage(QStringLiteral("Session"), QStringLiteral("Dossier_Sauvegarde"), sauvegardes.path());
    auto& f = Demarrer_Sur(m_bases);
    const std::pair<bool, const char*> cas[] = {{true, "mFichierCompacterReference"}, {false, "mFichierCompacterPersonnelle"},
                                                {true, "mFichierSauvegarder"}, {false, "mFichierSauvegarder"}};
    for (const auto& [reference, menu] : cas) {
        if (menu == std::string("mFichierSauvegarder")) {  // the backup of one base alone: the other's old copy is kept
            for (const char* b : {"RZ_Base_Gazettes.mdb", "RZ_Base_Gazettes_Personnels.mdb"}) Copies_Anciennes(sauvegardes.path(), b);
            script.MessageContenant(QStringLiteral("Voulez-vous faire une sauvegarde"), ui::vbYes)
                .MessageContenant(QStringLiteral("existe déjà"), reference ? ui::vbYes : ui::vbNo)
                .MessageContenant(QStringLiteral("existe déjà"), reference ? ui::vbNo : ui::vbYes)
                .MessageContenant(QStringLiteral("Sauvegarde(s) réalisée(s)"));
        } else {
            script.MessageBoutons(Compacte(reference ? "RZ_Base_Gazettes.mdb" : "RZ_Base_Gazettes_Personnels.mdb"), ui::vbInformation);
        }
        const QString tenue = reference ? m_bases.cheminPersonnel() : m_bases.cheminReference();
        EXPECT_EQ(dao_test::prisesPendant(tenue, std::bind(&QAction::trigger, Menu(f, menu))), 0) << menu << reference;
        ASSERT_TRUE(Tables.Base_Reference_Ouverte && Tables.Base_Personnelle_Ouverte && Tables.Table_Gazettes &&
                    Tables.Table_Articles_Perso);
        EXPECT_EQ(Tables.Table_Gazettes->RecordCount() + Tables.Table_Articles_Perso->RecordCount(), 12 + m_bases.bilan.articlesPerso);
    }
}

// Killed in the middle of erasing the personal list, the program leaves the list whole.
TEST_F(Compactage, EffacementDeLaListeTueAuMilieu) {
    const QString chemin = m_bases.cheminPersonnel();
    const long copies = Nombre(chemin, "Articles");
    ASSERT_GT(copies, 3);
    static int tube = -1, effacees = 0;
    const int atteint = tuerApres(1, [&](int t) {
        auto& f = Demarrer_Sur(m_bases);
        script.MessageContenant(QStringLiteral("Voulez-vous effacer"), ui::vbYes).MessageContenant(QStringLiteral("Confirmez-vous"),
                                                                                                ui::vbYes);
        tube = t;
        const auto effacer = [](void*, int operation, const char*, const char*, sqlite3_int64) {
            if (operation == SQLITE_DELETE && ++effacees == 3) {
                signaler(tube, 1);
                raise(SIGKILL);
            }
        };
        sqlite3_update_hook(Tables.Base_Personnelle->impl()->cx->db, effacer, nullptr);
        Menu(f, "mOutilsGestionEffaceArticlesPersonnels")->trigger();
    });
    ASSERT_EQ(atteint, 1) << "the child never reached the third deletion";
    EXPECT_EQ(Nombre(chemin, "Articles"), copies);
}

// Failing or killed at each step: the base opens whole, never sharing its file with its copy; copies as it was stay.
TEST(CompactageTue, LaBaseResteOuvrableAChaqueEtape) {
    for (int etapeFinale = 1; etapeFinale <= 4; ++etapeFinale) {
        SCOPED_TRACE(etapeFinale);
        BasesTemp bases({.titres = 5});
        const QDir dossier(bases.dossier());
        const QString base = bases.cheminReference(), copie = dossier.filePath("RZ_Base_Gazettes.bak"),
                      travail = dossier.filePath("Copie.mdb");
        const auto fichiers = [&] { return dossier.entryList().join(", ").toStdString(); };
        if (etapeFinale <= 3) {
            auto tenue = BasesTemp::ouvrir(base);
            const auto echouer = [&](int etape) {
                if (etape == etapeFinale) throw rz::Erreur(rz::err::AccesRefuse, QStringLiteral("Erreur d'accès"));
            };
            EXPECT_THROW(fGazettes::Compactage_Fichiers(*tenue, copie, travail, echouer), rz::Erreur);
            EXPECT_EQ(tenue->IsOpen(), etapeFinale == 1) << "held still when nothing of it moved";
            tenue->Close();
            if (etapeFinale == 3) EXPECT_EQ(Nombre(copie + ".provisoire", "Gazettes"), 5) << fichiers();
            else EXPECT_EQ(dossier.entryList(QDir::Files).size(), 2) << fichiers();
        }
        const auto tuer = [&](int tube) {
            fGazettes::Compactage_Fichiers(*BasesTemp::ouvrir(base), copie, travail, [&](int etape) {
                signaler(tube, etape);
                if (etape == etapeFinale) pause();
            });
        };
        ASSERT_EQ(tuerApres(etapeFinale, tuer), etapeFinale);
        struct stat b = {}, c = {};
        stat(QFile::encodeName(base).constData(), &b);
        EXPECT_TRUE(stat(QFile::encodeName(copie).constData(), &c) != 0 || b.st_ino != c.st_ino) << "a second name";
        EXPECT_EQ(Nombre(base, "Gazettes"), 5);
        fGazettes::Compactage_Fichiers(*BasesTemp::ouvrir(base), copie, travail);
        EXPECT_EQ(Nombre(base, "Gazettes") + Nombre(copie, "Gazettes"), 10);
        // Both provisional copies of the base as it was, the failed one's and the killed one's, stay.
        const QStringList ecartees = Copies_Ecartees(dossier);
        EXPECT_EQ(ecartees.size(), etapeFinale == 3 ? 2 : 0) << fichiers();
        for (const QString& e : ecartees) EXPECT_EQ(Nombre(dossier.filePath(e), "Gazettes"), 5) << e.toStdString();
        EXPECT_EQ(dossier.entryList(QDir::Files).size(), 3 + ecartees.size()) << fichiers();
    }
}

// Another program writes the base whenever it can while it is compacted again and again: its rows all stay in it.
TEST(CompactageTue, UnAutreProgrammeNEcritJamaisDansLaCopieGardee) {
    BasesTemp bases({.titres = 5});
    const QDir dossier(bases.dossier());
    const QString base = bases.cheminReference(), copie = dossier.filePath("RZ_Base_Gazettes.bak");
    // Forked before this process opens the base: the child's SQLite knows nothing of its locks.
    const auto ecrire = [&](int tube) {
        signaler(tube, 0);  // running
        for (int titre = 1001, essai = 0; essai < 1'000'000; ++essai, usleep(100)) {
            sqlite3* db = nullptr;
            const QByteArray sql = "BEGIN EXCLUSIVE; INSERT INTO Gazettes (NO_GAZETTE) VALUES (" + QByteArray::number(titre) + "); COMMIT";
            sqlite3_open_v2(QFile::encodeName(base).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
            if (sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr) == SQLITE_OK) signaler(tube, titre++);
            sqlite3_close_v2(db);  // a refused transaction goes with the connection
        }
    };
    const auto compacter = [&] {
        for (int tour = 0; tour < 6; ++tour) {
            usleep(5000);  // the other program's turn between two compactions
            std::shared_ptr<dao::Database> tenue;
            for (QDeadlineTimer fin(5000); !tenue && !fin.hasExpired(); usleep(200))
                try { tenue = BasesTemp::ouvrir(base); } catch (const rz::Erreur& e) { ASSERT_EQ(e.Number(), rz::err::BaseVerrouillee); }
            ASSERT_TRUE(tenue) << "the other program kept the base";
            QFile::remove(copie);
            // Slowed steps: time enough for the other program to try the base at each of them.
            fGazettes::Compactage_Fichiers(*tenue, copie, dossier.filePath("Copie.mdb"), std::bind(usleep, 20000));
        }
    };
    const int ecrites = tuerApres(1, ecrire, 0, compacter) - 1;
    EXPECT_GT(ecrites, 0) << "the other program never wrote";
    const QString sql = QStringLiteral("SELECT count(*) FROM Gazettes WHERE NO_GAZETTE BETWEEN 1001 AND %1").arg(1000 + ecrites);
    EXPECT_EQ(dao_test::sqlBrut(base, sql.toUtf8().constData()).toInt(), ecrites);
}

// A base of any name (a recent-bases entry has no name test) is refused by each step that deletes, renames over or
// writes a file it names itself, or named like its kept copy: both bases keep their bytes and stay held. No base, no box.
TEST_F(Compactage, FichierDUneEtapeQuiEstUneBaseOuverteRefuseAvantTout) {
    auto& f = Demarrer();
    Menu(f, "mFichierCompacterPersonnelle")->trigger();
    const QString compacte = QStringLiteral("Le fichier : RZ_Base_Gazettes.mdb ne peut pas être compacté : ");
    const QString reference = QStringLiteral("La base de référence ne peut pas être téléchargée : ");
    const QString travail = "le fichier de travail du compactage (";
    // The personal base's name, or a second name of it where no base opens under that name; the menu; the refusal, which
    // names that file as an open base after " (".
    const std::tuple<QString, QString, QString> cas[] = {
        {"RZ_Base_Gazettes_Personnels.bak", "CompacterPersonnelle",
         "Le fichier : RZ_Base_Gazettes_Personnels.bak ne peut pas être compacté : sa copie porterait le même nom que lui."},
        {"Copie.mdb", "CompacterPersonnelle", "Le fichier : Copie.mdb ne peut pas être compacté : " + travail},
        {"RZ_Base_Gazettes.bak", "CompacterReference", compacte + "sa copie ("},
        {"RZ_Base_Gazettes.bak.provisoire", "CompacterReference", compacte + "sa copie provisoire ("},
        {"Copie.mdb", "CompacterReference", compacte + travail},
        {"Copie.mdb.compactage", "CompacterReference", compacte + travail},
        {"RZ_Base_Gazettes.old", "TelechargerReference", reference + "l'ancienne sauvegarde ("},
        {"RZ_Base_Gazettes.old-journal", "TelechargerReference", reference + "l'ancienne sauvegarde ("},
        {"RZ_Base_Gazettes.mdb.telechargement", "TelechargerReference", reference + "le fichier du téléchargement ("},
        {"RZ_Base_Gazettes_Personnels.old", "TelechargerPersonnelle",
         "La base personnelle ne peut pas être téléchargée : l'ancienne sauvegarde ("},
        {".Liste.csv.rayonnage-export-abcdefgh", "ExporterReference", "< Erreur n°3045>\n<Fichier déjà utilisé."},
        {structure::FichierPersonnel, "Sauvegarder", "\nest une base ouverte : elle ne peut pas être remplacée."}};
    for (const auto& [fichier, menu, message] : cas) {
        SCOPED_TRACE(fichier.toStdString());
        const bool lien = fichier.endsWith(".compactage") || fichier.endsWith("-journal");
        BasesTemp bases(Administrateur(lien ? structure::FichierPersonnel : fichier));
        const QDir dossier(bases.dossier());
        if (lien) {
            ASSERT_TRUE(rz::chemins::Lier(bases.cheminPersonnel(), dossier.filePath(fichier)));
        }
        Tables.Dossier_Bases = bases.dossier();
        Tables.Fichier_Base_Personnelle = bases.options.fichierPersonnel;
        ASSERT_TRUE(Bases_Ouvrir());
        Session.Dossier_Sauvegarde = bases.dossier();
        if (menu == "Sauvegarder") {  // the copy's name at this minute and the next leads to the personal base
            for (int minute = 0; minute < 2; ++minute)
                QFile::link(bases.cheminPersonnel(), dossier.filePath(fGazettes::Nom_Sauvegarde("RZ_Base_Gazettes.mdb", QDateTime::currentDateTime().addSecs(60 * minute))));
            script.MessageContenant(QStringLiteral("Voulez-vous faire une sauvegarde"), ui::vbYes);
        }
        if (menu == "ExporterReference") script.FichierEnregistrer(dossier.filePath("Liste.csv"));
        const QStringList chemins = {bases.cheminReference(), bases.cheminPersonnel()};
        const QByteArray avant = dao_test::octetsDAilleurs(chemins);
        const QString refus = message.endsWith(" (") ? message + fichier + ") est une base ouverte." : message;
        script.MessageContenant(refus, ui::vbOK, menu == "ExporterReference" ? ui::vbCritical : ui::vbExclamation);
        Menu(f, "mFichier" + menu)->trigger();
        EXPECT_FALSE(dao_test::prenable(chemins));
        EXPECT_EQ(dao_test::octetsDAilleurs(chemins), avant);
        EXPECT_TRUE(Tables.Base_Reference_Ouverte && Tables.Base_Personnelle_Ouverte && Tables.Table_Articles_Perso);
        Bases_Fermer();
    }
}

// A killed compaction's provisional copy that is a second name of the base: the next one takes it away and compacts.
TEST_F(Compactage, CopieProvisoireQuiEstLaBaseElleMemeOteeAuCompactageSuivant) {
    auto& f = Demarrer_Sur(m_bases);
    ASSERT_TRUE(rz::chemins::Lier(m_bases.cheminReference(), Dans("RZ_Base_Gazettes.bak.provisoire")));
    script.MessageBoutons(Compacte("RZ_Base_Gazettes.mdb"), ui::vbInformation);
    Menu(f, "mFichierCompacterReference")->trigger();
    EXPECT_FALSE(QFile::exists(Dans("RZ_Base_Gazettes.bak.provisoire")));
    EXPECT_EQ(dao_test::sqlBrut(Dans("RZ_Base_Gazettes.bak"), "PRAGMA integrity_check"), "ok");
    EXPECT_TRUE(Tables.Base_Reference_Ouverte);
}

}  // namespace
