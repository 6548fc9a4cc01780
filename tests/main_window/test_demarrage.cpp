// Start-up: with and without a command line and its name test, missing or broken bases, welcome window, second copy.
#include <QDate>
#include <QDeadlineTimer>
#include <QDir>
#include <QLockFile>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

#include "main_window/fAccueil.h"
#include "support/principale_essai.h"

using namespace mGazettes;

namespace {

class Demarrage : public PrincipaleEssai {};

// Without a command line, or with a name without a folder (refused), nothing is open.
class SansSession : public PrincipaleEssai, public ::testing::WithParamInterface<bool> {};

TEST_P(SansSession, RienNEstOuvert) {
    if (GetParam()) script.Alerte(Pas_Personnel(QString()));
    auto& f = Demarrer(GetParam() ? QStringLiteral("RZ_Base_Gazettes_Personnels.mdb") : QString());
    EXPECT_FALSE(ui::FormPrincipale::Fin_Demandee() || Tables.Base_Reference_Ouverte || Tables.Base_Personnelle_Ouverte ||
                 Session.Chargement_En_Cours);
    EXPECT_EQ(Tables.Dossier_Bases + Tables.Fichier_Base_Personnelle, QString());
    EXPECT_EQ(f.Caption(), QStringLiteral("Gazettes et revues  Vastin"));
    EXPECT_EQ(f.ui.barreEtat->PanelText("Base"), "Veuillez commencer par ouvrir votre base personnelle avec le menu \"Fichier - Ouvrir\"");
    // What needs a session is hidden; what does not stays. No recent base: no entries, no separator.
    for (const char* nom : {"mFichierFermer", "mFichierExporter", "mFichierCompacter", "mFichierSauvegarder", "mFichierSep0",
                            "mEtats", "mEdition", "mAffichage", "Moutils", "mFichierSep3", "mFichierNom_0", "mFichierNom_2"})
        EXPECT_FALSE(Menu(f, nom)->isVisible()) << nom;
    for (const char* nom : {"mFichierOuvrir", "mFichierTelecharger", "mFichierQuitter", "mAide"}) EXPECT_TRUE(Menu(f, nom)->isVisible()) << nom;
    for (QWidget* w : std::initializer_list<QWidget*>{f.ui.lbGazettes, f.ui.msNumeros, f.ui.msArticles, f.ui.msArticle_Perso,
                                                     f.ui.bGazetteDetailler, f.ui.ckArchiverPerso, f.ui.bQuitter})
        EXPECT_EQ(Visible(w), w == f.ui.bQuitter) << w->objectName().toStdString();
}
INSTANTIATE_TEST_SUITE_P(LigneVideOuNomSansDossier, SansSession, ::testing::Bool());

// The command line takes the looser name test (19 characters).
TEST_F(Demarrage, LigneDeCommandeOuvreLaSessionQuitterLaFerme) {
    BasesTemp bases(Avec(Echantillon(4), [](auto& o) { o.fichierPersonnel = QStringLiteral("RZ_Base_Gazettes_Perso.mdb"); }));
    Changer(bases.cheminReference(), "Générale", "DATE_DERNIER_ACCES", QDate(2019, 5, 4));  // the maker wrote today
    auto& f = Demarrer_Sur(bases);
    EXPECT_EQ(f.Caption(), QStringLiteral("Rayonnage Vastin (RZ_Base_Gazettes_Perso.mdb)"));
    EXPECT_EQ(f.ui.barreEtat->PanelText("Base"), QString());
    EXPECT_TRUE(f.ui.barreEtat->PanelText("DateMaj").startsWith(QStringLiteral("Dernier accès le ")));
    for (const char* nom : {"mFichierFermer", "mFichierSauvegarder", "mEtats", "mEdition", "mAffichage", "Moutils"})
        EXPECT_TRUE(Menu(f, nom)->isVisible()) << nom;

    // Quitter closes the session and saves the recent list; the opening stamped the reference base's last access.
    f.ui.mFichierQuitter->trigger();
    EXPECT_TRUE(ui::FormPrincipale::Fin_Demandee());
    EXPECT_FALSE(Tables.Base_Reference_Ouverte || Tables.Base_Personnelle_Ouverte);
    EXPECT_EQ(QDir::fromNativeSeparators(Lire("Gazettes", "Fichier1")), bases.cheminPersonnel());
    EXPECT_EQ(Champ(bases.cheminReference(), "Générale", "DATE_DERNIER_ACCES").toDate(), QDate::currentDate());
}

// A missing base, personal or reference, ends the program once the load has run its course.
class BaseManquante : public PrincipaleEssai, public ::testing::WithParamInterface<bool> {};

TEST_P(BaseManquante, FermeLaFenetre) {
    const bool reference = GetParam();
    BasesTemp bases(Echantillon(1));
    ASSERT_TRUE(QFile::remove(reference ? bases.cheminReference() : bases.cheminPersonnel()));
    script.Alerte(QString::fromUtf8(reference ? "La base : RZ_Base_Gazettes.mdb est introuvable dans le dossier : "
                                               : "La base des données : RZ_Base_Gazettes_Personnels.mdb est introuvable dans le dossier ") +
                       QDir::toNativeSeparators(bases.dossier()) + QStringLiteral("\nVérifier qu'elle n'a pas été renommée."));
    auto& f = Demarrer_Sur(bases);
    EXPECT_TRUE(ui::FormPrincipale::Fin_Demandee());
    EXPECT_FALSE(f.Charge() || Session.Chargement_En_Cours || Tables.Base_Reference_Ouverte);
}
INSTANTIATE_TEST_SUITE_P(PersonnelleOuReference, BaseManquante, ::testing::Bool());

TEST_F(Demarrage, FichierQuiNEstPasUneBaseTermineLeProgramme) {
    BasesTemp bases(Echantillon(1));
    Ecrire_Fichier(bases.cheminPersonnel(), "pas une base");
    script.MessageContenant("La base de données RZ_Base_Gazettes_Personnels.mdb ne peut pas être ouverte...\n");
    EXPECT_THROW(Demarrer_Sur(bases), Fin);
    EXPECT_FALSE(Tables.Base_Reference_Ouverte || Tables.Base_Personnelle_Ouverte) << "nothing stays open behind the end";
}

// The welcome window shows during the start-up and closes after its delay (0 here).
TEST_F(Demarrage, AccueilPendantLeDemarrage) {
    Reglage("Affichage", "Durée_Accueil", "0");
    Reglage("Affichage", "Grille_Accueil", "Oui");
    Demarrer();
    auto* accueil = ui::Forms::Existante<fAccueil>();
    ASSERT_NE(accueil, nullptr);
    EXPECT_FALSE(accueil->Charge());

    // Its start-up layout: the picture whole, the site rows and the close button below.
    Session.Chargement_En_Cours = true;
    accueil->Show();
    EXPECT_EQ(accueil->ui.lCollection->text(), QStringLiteral("Collection des gazettes et revues"));
    EXPECT_LE(accueil->ui.Picture1->y() + accueil->ui.Picture1->height(), accueil->height());
    EXPECT_GE(accueil->ui.lSite_0->y(), accueil->height());
    EXPECT_GE(accueil->ui.bFermer->y(), accueil->height());
}

// Waits until the running copy's lock file names its process (an empty one would pass for a stale lock).
bool Verrou_Pris(const QProcess& processus) {
    const QString verrou = QDir(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation)).filePath(QStringLiteral("Rayonnage.lock"));
    qint64 pid = 0;
    QString hote, application;
    for (QDeadlineTimer limite(60000); !limite.hasExpired() && processus.state() != QProcess::NotRunning; QThread::msleep(20))
        if (QLockFile(verrou).getLockInfo(&pid, &hote, &application) && pid == processus.processId()) return true;
    return false;
}

TEST_F(Demarrage, DeuxiemeExemplaireRefuse) {
    // The first copy: the real program, offscreen, sharing the runtime folder (the lock), not the settings it tidies.
    QProcess premier;
    QTemporaryDir reglagesPremier;
    auto environnement = QProcessEnvironment::systemEnvironment();
    environnement.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    for (const char* v : {"XDG_CONFIG_HOME", "HOME"}) environnement.insert(QString::fromLatin1(v), reglagesPremier.path());
    premier.setProcessEnvironment(environnement);
    premier.start(QDir(qEnvironmentVariable("RZ_TEST_BINARY_DIR")).filePath(QStringLiteral("src/app/rayonnage")), {});
    ASSERT_TRUE(premier.waitForStarted(30000));
    ASSERT_TRUE(Verrou_Pris(premier));

    // The second copy stops at its message, reading and writing no setting.
    Reglage("Gazettes", "Fichier1", QStringLiteral("/nulle/part/RZ_Base_Gazettes_Personnels.mdb"));
    script.Alerte("L'application Rayonnage est déjà en cours d'exécution sur votre poste");
    EXPECT_THROW(Demarrer(), Fin);
    EXPECT_EQ(Lire("Gazettes", "Fichier1"), QStringLiteral("/nulle/part/RZ_Base_Gazettes_Personnels.mdb"));
    EXPECT_EQ(Session.Dossier_General, QString());

    // The first copy dies without tidying up: its lock goes with it.
    premier.kill();
    ASSERT_TRUE(premier.waitForFinished(30000));
    ui::Forms::Detruire();
    ui::Instance_Liberer();
    EXPECT_NO_THROW(Demarrer());
}

}  // namespace
