/*
 * Runs the folder picker as one shared window. Choisir stores the start folder, clears the
 * confirmation and shows the window modally, and Form_Load then points the drive list and the
 * folder list at that folder. Choosing a drive moves the folder list, and a folder click copies
 * the selected entry into the path box. Leaving the box checks its path, unless the focus went to
 * Annuler. OK writes the box into Session.Dossier_Choisi only for a role that Legende_Role knows,
 * and both buttons unload the window, after which Choisir reads Dossier_Confirme.
 */
#include "main_window/fDossier.h"

#include <QApplication>
#include <QDir>

#include "ui_fDossier.h"

#include "core/erreur.h"
#include "services/chemins.h"
#include "session/erreur_afficher.h"
#include "session/mGazettes.h"
#include "ui/boites.h"
#include "ui/garde.h"

using namespace mGazettes;

namespace {
const QString LF = QStringLiteral("\n");
}  // namespace

fDossier::fDossier() = default;
fDossier::~fDossier() = default;

bool fDossier::Choisir(const QString& depart) {
    // The window is the single instance from ui::Forms, so each call sets the start folder and
    // clears the flag before showing it. The flag is read once ShowModal returns, after OK or
    // Annuler has unloaded the window.
    auto& fenetre = ui::Forms::Instance<fDossier>();
    fenetre.Dossier_Depart = depart;
    fenetre.Dossier_Confirme = false;
    fenetre.ShowModal();
    return fenetre.Dossier_Confirme;
}

// Each of the four known roles maps to its caption, and any other string gives an empty one. For
// example, "Travail" gives "Dossier de travail", while an unlisted role gives "", which makes
// Dossier_Retour refuse to confirm.
QString fDossier::Legende_Role(const QString& role) {
    if (role == QLatin1String("Dossier")) return QStringLiteral("Dossier général");
    if (role == QLatin1String("Travail")) return QStringLiteral("Dossier de travail");
    if (role == QLatin1String("Sauvegarde")) return QStringLiteral("Dossier de sauvegarde");
    if (role == QLatin1String("Couvertures")) return QStringLiteral("Dossier des couvertures");
    return {};
}

void fDossier::Construire_Ui() {
    if (!ui) ui = std::make_unique<Ui::fDossier>();
    ui->setupUi(this);
    ui::Connecter(ui->dDrive, &ui::DriveList::Change, [this] { dDrive_Change(); });
    ui::Connecter(ui->dRepertoire, &ui::DirList::Click, [this] { dRepertoire_Click(); });
    ui::Connecter(ui->tRep, &ui::TextBox::GotFocus, [this] { tRep_GotFocus(); });
    ui::Connecter(ui->tRep, &ui::TextBox::LostFocus, [this] { tRep_LostFocus(); });
    ui::Connecter(ui->bOk, &QPushButton::clicked, [this](auto&&...) { Dossier_Retour(); });
    ui::Connecter(ui->bAnnuler, &QPushButton::clicked, [this](auto&&...) { bAnnuler_Click(); });
}

void fDossier::Form_Load() {
    Dossier_Confirme = false;
    // For an unknown role the caption is left as it was.
    const QString legende = Legende_Role(Session.Code_Demande);
    if (!legende.isEmpty()) setCaption(legende);

    // The box starts empty and stays so when the start folder does not exist or when no drive
    // holds it, since the load stops early in both cases.
    ui->tRep->setText(QString());
    // The folder's case is kept: file names are case-sensitive here.
    const QString depart = Dossier_Depart;
    if (!rz::chemins::DossierExiste(depart)) return;
    try {
        // Selecting the root that holds the folder moves the folder list there first.
        ui->dDrive->setDrive(depart);
    } catch (const rz::Erreur&) {
        // No root of the list holds it: the lists keep their own start.
        return;
    }
    // The drive is set first, then the folder list goes to the start folder. dRepertoire_Click
    // then copies the list's current entry into the box.
    ui->dRepertoire->setPath(depart);
    dRepertoire_Click();
}

void fDossier::dDrive_Change() {
    try {
        // On failure the error's description is shown with a prompt about the floppy disk.
        ui->dRepertoire->setPath(ui->dDrive->Drive());
    } catch (const rz::Erreur& e) {
        // The list stays on the folder it showed.
        ui::MsgBox(e.Description() + LF + QStringLiteral("Vérifier la présence de la disquette dans le lecteur"),
                   ui::vbCritical);
    }
}

// The box takes the text of the folder list's row at ListIndex.
void fDossier::dRepertoire_Click() { ui->tRep->setText(ui->dRepertoire->List(ui->dRepertoire->ListIndex())); }

void fDossier::tRep_GotFocus() { Texte_Selectionner(*ui->tRep); }

void fDossier::tRep_LostFocus() {
    // A cancel is never refused: leaving the box for Annuler checks nothing.
    if (QApplication::focusWidget() == ui->bAnnuler) return;
    // The result is not used here. A failed check has already shown its message and put the focus
    // back in the box.
    Chemin_Controler(*ui->tRep);
}

bool fDossier::Chemin_Controler(ui::TextBox& boite) {
    QString texte = boite.Text();
    // Empty text passes without any message.
    if (texte.isEmpty()) return true;
    // Without drive letters, a path that names no root is an unknown drive.
    if (!QDir::isAbsolutePath(texte)) {
        ui::MsgBox(QStringLiteral("Ce lecteur : ") + texte + QStringLiteral(" est inconnu"), ui::vbExclamation);
        boite.SetFocus();
        return false;
    }
    // A lone root keeps its separator.
    const QString sep = rz::chemins::Separateur();
    // One trailing separator character is removed: "/home/x/" becomes "/home/x" in the box before
    // the existence check, while "/" stays "/". A relative text such as "docs" was already
    // reported above as an unknown drive.
    if (texte.endsWith(sep) && texte != sep) {
        texte.chop(1);
        boite.setText(texte);
    }
    // A path that names an existing file also passes, not only a folder.
    if (!rz::chemins::DossierExiste(texte) && !rz::chemins::FichierExiste(texte)) {
        ui::MsgBox(QStringLiteral("Ce répertoire ") + texte + QStringLiteral(" n'existe pas"), ui::vbExclamation);
        boite.SetFocus();
        return false;
    }
    return true;
}

void fDossier::Dossier_Retour() {
    // For an unknown role OK only closes the window: Dossier_Choisi keeps its value and Choisir
    // returns false.
    if (!Legende_Role(Session.Code_Demande).isEmpty()) {
        Session.Dossier_Choisi = ui->tRep->Text();
        Dossier_Confirme = true;
    }
    Unload();
}

void fDossier::bAnnuler_Click() { Unload(); }

void fDossier::reject() { bAnnuler_Click(); }
