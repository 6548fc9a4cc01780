/*
 * Sets up the welcome window. At build time the close button and the site buttons are wired. On
 * load the window shows the version, and when the program is not starting up it also fills the
 * collection line and the site rows.
 */
#include "main_window/fAccueil.h"

#include "session/mGazettes.h"
#include "ui/garde.h"

using namespace mGazettes;

void fAccueil::Construire_Ui() {
    ui.setupUi(this);
    ui::Connecter(ui.bFermer, &QPushButton::clicked, this, [this](bool) { bFermer_Click(); });
    Sites_Connecter();
}

void fAccueil::Form_Load() {
    ui.lNoVersion->setText(QStringLiteral("Version : ") + Version_Programme_Texte());
    if (Session.Chargement_En_Cours) {
        // Only the upper part shows while the program starts: the site rows lie lower.
        setHeight(4560);
        ui.lCollection->setText(QStringLiteral("Collection des gazettes et revues"));
    } else {
        // With no reference base file set, the collection line is left blank.
        ui.lCollection->setText(!Tables.Fichier_Base_Reference.isEmpty()
                                    ? QStringLiteral("Collection des gazettes et revues\nde ") + Session.Nom_Utilisateur
                                    : QString());
        Sites_Remplir();
    }
}

void fAccueil::bFermer_Click() { Unload(); }
