// Start-up and end of the program.
#include <QCoreApplication>
#include <QLabel>
#include <QThread>
#include <QTime>
#include <QWidget>

#include "core/erreur.h"
#include "main_window/fAccueil.h"
#include "main_window/fGazettes.h"
#include "services/registre.h"
#include "session/erreur_afficher.h"
#include "session/mGazettes.h"
#include "session/reglages.h"
#include "catalogue/routines.h"
#include "session/version.h"
#include "ui/boites.h"
#include "ui/garde.h"
#include "ui/instance.h"
#include "ui/libelle.h"

using namespace mGazettes;

// Set before the load from the program's arguments. Empty means no base was named on the command
// line.
QString fGazettes::Commande;

namespace {
// 86400, the modulus for times of day in seconds.
constexpr int Secondes_Par_Jour = 24 * 60 * 60;

// Seconds since midnight, to the nearest second.
int Secondes_Depuis_Minuit() { return (QTime::currentTime().msecsSinceStartOfDay() + 500) / 1000 % Secondes_Par_Jour; }
}  // namespace

// Registers this window as the session's main window, and the destructor clears that registration
// again.
fGazettes::fGazettes() { Fenetre_Principale_Enregistrer(this); }

fGazettes::~fGazettes() { Fenetre_Principale_Enregistrer(nullptr); }

void fGazettes::Construire_Ui() {
    ui.setupUi(this);
    ui.barreEtat->AjouterPanneau(QStringLiteral("Base"));
    ui.barreEtat->AjouterPanneau(QStringLiteral("DateMaj"), 3600);
    ui.barreEtat->AjouterPanneau(QStringLiteral("Utilisateur"), 2700);
    ui.barreEtat->AjouterPanneau(QStringLiteral("Administrateur"), 1800);
    // The prompt of the first panel may be cut: it never widens the window.
    QLabel* invite = ui.barreEtat->Panels(QStringLiteral("Base")).Etiquette();
    invite->setMinimumWidth(0);
    invite->setSizePolicy(QSizePolicy::Ignored, invite->sizePolicy().verticalPolicy());
    ui::Infobulle_Si_Coupe(*ui.lGazetteTitre);

    ui::Connecter(ui.lbGazettes, &ui::ListBox::Click, this, [this] { lbGazettes_Click(); });
    ui::Connecter(ui.bQuitter, &QPushButton::clicked, this, [this](bool) { bQuitter_Click(); });
    ui::Connecter(ui.mFichierOuvrir, &QAction::triggered, this, [this](bool) { mFichierOuvrir_Click(); });
    ui::Connecter(ui.mFichierFermer, &QAction::triggered, this, [this](bool) { mFichierFermer_Click(); });
    ui::Connecter(ui.mFichierNom_0, &QAction::triggered, this, [this](bool) { mFichierNom_Click(0); });
    ui::Connecter(ui.mFichierNom_1, &QAction::triggered, this, [this](bool) { mFichierNom_Click(1); });
    ui::Connecter(ui.mFichierNom_2, &QAction::triggered, this, [this](bool) { mFichierNom_Click(2); });
    ui::Connecter(ui.mFichierConfigurer, &QAction::triggered, this, [this](bool) { mFichierConfigurer_Click(); });
    ui::Connecter(ui.mFichierSauvegarder, &QAction::triggered, this, [this](bool) { mFichierSauvegarder_Click(); });
    ui::Connecter(ui.mFichierQuitter, &QAction::triggered, this, [this](bool) { mFichierQuitter_Click(); });
    ui::Connecter(ui.mFichierTelechargerReference, &QAction::triggered, this,
                  [this](bool) { mFichierTelechargerReference_Click(); });
    ui::Connecter(ui.mFichierTelechargerPersonnelle, &QAction::triggered, this,
                  [this](bool) { mFichierTelechargerPersonnelle_Click(); });
    Parcours_Connecter();
    Menus_Aide_Connecter();
    Menus_Copies_Connecter();
    Menus_Erreurs_Connecter();
    Menus_Etats_Connecter();
    Menus_Outils_Connecter();
}

void fGazettes::Form_Load() {
    int debutAccueil = 0;
    try {
        Session.Chargement_En_Cours = true;

        // When another copy of the application is already running, the user is told and the
        // program is ended.
        if (ui::Instance_Deja_Lancee(rz::registre::Application)) {
            ui::MsgBox(QStringLiteral("L'application ") + rz::registre::Application +
                           QStringLiteral(" est déjà en cours d'exécution sur votre poste"),
                       ui::vbExclamation);
            Fin_Programme();
        }

        ui.barreEtat->setPanelText(
            QStringLiteral("Base"),
            QStringLiteral("Veuillez commencer par ouvrir votre base personnelle avec le menu \"Fichier - Ouvrir\""));
        // Both bases start closed; only Bases_Ouvrir, on a command-line name, opens them during
        // the load.
        Tables.Base_Reference_Ouverte = false;
        Tables.Base_Personnelle_Ouverte = false;

        Reglages_Lire_Accueil();

        // The welcome window is shown before the folders are read. Its start time is recorded for
        // Accueil_Attendre, and processEvents paints it before the rest of the load runs.
        if (Session.Grille_Accueil) {
            debutAccueil = Secondes_Depuis_Minuit();
            auto& accueil = ui::Forms::Instance<fAccueil>();
            accueil.Show();
            accueil.repaint();
            QCoreApplication::processEvents();
        }

        Reglages_Lire_Dossiers();

        Menus_Activer(false);

        Fichiers_Recents_Charger();
        Fichiers_Recents_Afficher(QString());

        Grilles_Initialiser();

        // Without a command line, no folder and no reference file are named. With one, the path is
        // split into the bases' folder and the personal base's file name, which must pass the name
        // check before the bases open.
        if (Commande.isEmpty()) {
            Tables.Dossier_Bases.clear();
            Tables.Fichier_Base_Reference.clear();
        } else {
            Chemin_Separer(Commande, Tables.Dossier_Bases, Tables.Fichier_Base_Personnelle);
            if (!Nom_Base_Personnelle_Valide(Tables.Fichier_Base_Personnelle, Controle_Nom::Ligne_Commande)) {
                Fichier_Personnel_Refuse();
            } else if (!Bases_Ouvrir()) {
                // Ends the program once the load has run its course.
                Unload();
            }
        }

        // Passes false here, whereas the help menu passes true for a check on demand.
        Controle_Version(false);

        // The welcome window stays until Duree_Accueil seconds have passed since its showing, and
        // is then unloaded.
        if (Session.Grille_Accueil) {
            Accueil_Attendre(debutAccueil);
            ui::Forms::Instance<fAccueil>().Unload();
        }

        Session.Chargement_En_Cours = false;
    } catch (const rz::Erreur& e) {
        // Any rz::Erreur raised during the load is shown, and the program ends.
        Erreur_Afficher(e);
        Fin_Programme();
    }
}

void fGazettes::Form_Unload(bool& annuler) {
    (void)annuler;
    // The flag is left untouched, so closing is never refused; the bases are closed first.
    Bases_Fermer();
}

void fGazettes::mFichierQuitter_Click() { Unload(); }

void fGazettes::bQuitter_Click() { Unload(); }

// The welcome window stays Duree_Accueil seconds from its showing; the window system goes on meanwhile.
void fGazettes::Accueil_Attendre(int debut) {
    for (;;) {
        // Adding one day before the modulo keeps the elapsed time positive across midnight. Shown
        // at 86395 and now at 5, the elapsed time is (5 - 86395 + 86400) % 86400 = 10 seconds.
        const int ecoule = (Secondes_Depuis_Minuit() - debut + Secondes_Par_Jour) % Secondes_Par_Jour;
        if (ecoule >= Session.Duree_Accueil)
            break;
        QCoreApplication::processEvents();
        // Between event passes the loop sleeps 10 ms rather than spinning.
        QThread::msleep(10);
    }
}
