/*
 * Shows the credits window. On load it writes an introduction, then one name and one task per
 * contributor into labels found by object name, then a closing thank-you line. The close button
 * unloads the window.
 */
#include "main_window/fContributeurs.h"

#include <QLabel>

#include "ui/garde.h"

namespace {

struct Contributeur {
    const char* nom;
    const char* mission;
};

// Nombre_Contributeurs sizes this table and also bounds the loop in Form_Load, which uses each
// label lookup directly. Every index therefore needs both of its labels in the form.
const Contributeur Contributeurs[fContributeurs::Nombre_Contributeurs] = {
    {"Hélène Marchand", "Relecture du catalogue des gazettes"},
    {"Paul Girardin", "Photographies des couvertures"},
    {"Claire Besson", "Saisie des articles et des auteurs"},
    {"Lucien Ferrand", "Essais du programme et suggestions"},
    {"Marthe Delorme", "Mise en page du guide d'utilisation"},
};

}  // namespace

// Finds the label by object name; for example, i = 2 gives lNom_2, and lMission below follows the
// same pattern.
QLabel* fContributeurs::lNom(int i) const { return findChild<QLabel*>(QStringLiteral("lNom_%1").arg(i)); }

QLabel* fContributeurs::lMission(int i) const { return findChild<QLabel*>(QStringLiteral("lMission_%1").arg(i)); }

void fContributeurs::Construire_Ui() {
    ui.setupUi(this);
    ui::Connecter(ui.bFermer, &QPushButton::clicked, this, [this](bool) { bFermer_Click(); });
}

void fContributeurs::Form_Load() {
    ui.lInfo->setText(QStringLiteral("Ce programme a pu être développé grâce au concours des personnes suivantes : "));
    // Each row writes its name and task into the label pair with the same index.
    for (int i = 0; i < Nombre_Contributeurs; ++i) {
        lNom(i)->setText(QString::fromUtf8(Contributeurs[i].nom));
        lMission(i)->setText(QString::fromUtf8(Contributeurs[i].mission));
    }
    ui.lMerci->setText(QStringLiteral("Merci à eux de participer à ce projet"));
    ui.lSignature->setText(QStringLiteral("L'auteur du programme"));
}

void fContributeurs::bFermer_Click() { Unload(); }
