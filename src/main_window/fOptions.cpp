/*
 * Runs the options dialog as three tabs, E, D and P, whose frames Options_Cadres_Afficher
 * switches. Filling a tab sets Remplissage so the guarded change handlers do not mark the boxes
 * modified, while the user's edits set the Modif_ flags. OK checks the user boxes, if shown, then
 * unloads. Form_Unload asks whether to save when any flag is set, and on Yes runs
 * Options_Controler before Options_Enregistrer, which writes settings, the user record and the
 * Session values. Cancel or a refused check keeps the dialog open.
 */
#include "main_window/fOptions.h"

#include <QDate>
#include <algorithm>
#include <array>
#include <tuple>
#include <tuple>

#include "ui_fOptions.h"

#include "dao/dao.h"
#include "session/administrateur.h"
#include "main_window/fDossier.h"
#include "session/mGazettes.h"
#include "session/reglages.h"
#include "catalogue/routines.h"
#include "session/session.h"
#include "catalogue/textes.h"
#include "ui/boites.h"
#include "ui/garde.h"

using namespace mGazettes;

namespace {

// Per folder box, in the order general, work, backup, covers.
const std::array<QString, 4> Cles_Dossiers{Cle_Dossier_General, Cle_Dossier_Travail, Cle_Dossier_Sauvegarde,
                                           Cle_Dossier_Couvertures};
// Role name given to fDossier in Session.Code_Demande when a folder's browse button is pressed, at
// the same index as Cles_Dossiers.
const std::array<QString, 4> Roles_Dossiers{QStringLiteral("Dossier"), QStringLiteral("Travail"),
                                            QStringLiteral("Sauvegarde"), QStringLiteral("Couvertures")};
// The Session members that receive each folder on save, in the same order as the boxes.
QString Etat_Session::* const Globales_Dossiers[4] = {&Etat_Session::Dossier_General, &Etat_Session::Dossier_Travail,
                                                     &Etat_Session::Dossier_Sauvegarde, &Etat_Session::Dossier_Couvertures};

// VERSION_BASE "." REVISION_BASE of a one-record table.
QString Version_Base(dao::Recordset& table) {
    // Rewinds before reading, whatever record the caller left current; with VERSION_BASE 3 and
    // REVISION_BASE 12 the text is "3.12".
    table.MoveFirst();
    return Sans_Null(table["VERSION_BASE"].Value()) + QStringLiteral(".") + Sans_Null(table["REVISION_BASE"].Value());
}

}  // namespace

fOptions::fOptions() = default;
fOptions::~fOptions() = default;

// Index 0 gives the first title button; any other index gives the second.
QRadioButton* fOptions::obTitre(int index) const { return index == 0 ? ui->obTitre_0 : ui->obTitre_1; }

ui::TextBox* fOptions::tDossier(int i) const {
    const std::array<ui::TextBox*, 4> boites{ui->tDossierGeneral, ui->tDossierTravail, ui->tDossierSauvegarde,
                                             ui->tDossierCouvertures};
    // at() throws std::out_of_range for an index outside 0 to 3.
    return boites.at(i);
}

void fOptions::Construire_Ui() {
    // The form object is created once and reused when the interface is built again.
    if (!ui) ui = std::make_unique<Ui::fOptions>();
    ui->setupUi(this);
    // The keys E, D and P are what tsOngletOpt_Click and Options_Cadres_Afficher compare against.
    ui->tsOngletOpt->AjouterOnglet(QStringLiteral("Environnement"), QStringLiteral("E"));
    ui->tsOngletOpt->AjouterOnglet(QStringLiteral("Dossiers"), QStringLiteral("D"));
    ui->tsOngletOpt->AjouterOnglet(QStringLiteral("Paramètres"), QStringLiteral("P"));
    ui::Connecter(ui->tsOngletOpt, &ui::TabStrip::Click, [this] { tsOngletOpt_Click(); });

    for (ui::TextBox* boite : {ui->tNom, ui->tInitiales})
        ui::Connecter(boite, &ui::TextBox::Change, [this] { Modif_Utilisateur = true; });
    const std::array<QPushButton*, 4> parcourir{ui->bDossierGeneral, ui->bDossierTravail, ui->bDossierSauvegarde,
                                                ui->bDossierCouvertures};
    for (int i = 0; i < 4; ++i) {
        ui::Connecter(tDossier(i), &ui::TextBox::Change, [this, i] {
            if (!Remplissage) Modif_Dossier[i] = true;
        });
        // Each folder path is checked by fDossier when its box loses focus.
        ui::Connecter(tDossier(i), &ui::TextBox::LostFocus, [this, i] { fDossier::Chemin_Controler(*tDossier(i)); });
        ui::Connecter(parcourir[i], &QPushButton::clicked, [this, i](auto&&...) { bDossier_Click(i); });
    }
    ui::Connecter(ui->tDureeAccueil, &ui::TextBox::Change, [this] {
        if (!Remplissage) Modif_Duree = true;
    });
    ui::Connecter(ui->tDureeAccueil, &ui::TextBox::LostFocus, [this] { tDureeAccueil_LostFocus(); });
    ui::Connecter(ui->ckGrilleAccueil, &QCheckBox::toggled, [this](bool) {
        if (!Remplissage) Modif_Grille = true;
    });
    for (int i = 0; i < 2; ++i)
        ui::Connecter(obTitre(i), &QRadioButton::toggled, [this](bool choisi) {
            if (choisi) Modif_Titre = true;
        });
    ui::Connecter(ui->bDefaut, &QPushButton::clicked, [this](auto&&...) { Options_Valeurs_Defaut(); });
    ui::Connecter(ui->bOk, &QPushButton::clicked, [this](auto&&...) { bOk_Click(); });
    ui::Connecter(ui->bAnnuler, &QPushButton::clicked, [this](auto&&...) { bAnnuler_Click(); });
}

void fOptions::Form_Load() {
    // The user boxes count as unfilled until the P tab is opened, so OK checks them only after
    // that.
    Utilisateur_Affiche = false;
    Options_Affiche_Versions();
    // Cleared after the first tab is shown, so the dialog opens with nothing to save.
    Modif_Utilisateur = Modif_Duree = Modif_Grille = Modif_Titre = false;
    std::fill(std::begin(Modif_Dossier), std::end(Modif_Dossier), false);
}

void fOptions::tsOngletOpt_Click() {
    const QString cle = ui->tsOngletOpt->SelectedKey();
    // Each tab key refills its own frame; an unknown key changes nothing.
    if (cle == QLatin1String("E")) Options_Affiche_Versions();
    else if (cle == QLatin1String("D")) Options_Affiche_Dossiers();
    else if (cle == QLatin1String("P")) Options_Affiche_Utilisateur();
}

void fOptions::Options_Cadres_Afficher(const QString& onglet) {
    // Exactly one tab's frames show: "D" shows frDossier only, "P" the values, user and title
    // frames.
    const bool e = onglet == QLatin1String("E"), d = onglet == QLatin1String("D"), p = onglet == QLatin1String("P");
    ui->frNiveau->setVisible(e);
    ui->frSession->setVisible(e);
    ui->frDossier->setVisible(d);
    ui->frValeurs->setVisible(p);
    ui->frUtilisateur->setVisible(p);
    ui->frTitre->setVisible(p);
}

void fOptions::Options_Affiche_Versions() {
    Options_Cadres_Afficher(QStringLiteral("E"));
    ui->lProgNoVer->setText(Version_Programme_Texte());
    // An invalid previous-access date shows as blank.
    ui->lDateSession->setText(Session.Date_Acces_Precedent.isValid()
                                  ? Session.Date_Acces_Precedent.toString(QStringLiteral("dd/MM/yyyy"))
                                  : QString());
    dao::Recordset& generale = Table_Ouverte(Tables.Table_Generale);
    ui->lBaseNoVersionReference->setText(Version_Base(generale));
    // A Null date shows nothing.
    ui->lBaseDateReference->setText(Sans_Null(generale["DATE_MAJ"].Value()));
    ui->lBaseNoVersionPersonnelle->setText(Version_Base(Table_Ouverte(Tables.Table_Utilisateur)));
}

void fOptions::Options_Affiche_Dossiers() {
    Remplissage = true;
    Options_Cadres_Afficher(QStringLiteral("D"));
    // Only empty boxes are read from the settings, so returning to the tab keeps what the user
    // typed.
    for (int i = 0; i < 4; ++i)
        if (tDossier(i)->Text().isEmpty()) tDossier(i)->setText(Reglage_Dossier_Lire(Cles_Dossiers[i]));
    Remplissage = false;
}

void fOptions::Options_Affiche_Utilisateur() {
    Remplissage = true;
    dao::Recordset& utilisateur = Table_Ouverte(Tables.Table_Utilisateur);
    utilisateur.MoveFirst();
    ui->tNom->setText(Sans_Null(utilisateur["UTILISATEUR"].Value()));
    ui->tInitiales->setText(Sans_Null(utilisateur["INITIALES"].Value()));
    ui->tDureeAccueil->setText(QString::number(Session.Duree_Accueil));
    if (Session.Grille_Accueil) ui->ckGrilleAccueil->setChecked(true);
    // Titre_Init_No selects the first button and any other value the second; the toggle this
    // causes sets Modif_Titre.
    obTitre(Session.Titre_Init == Titre_Init_No ? 0 : 1)->setChecked(true);
    // The name, initials and title handlers are not guarded by Remplissage, so the flags they set
    // while filling are cleared here.
    Modif_Utilisateur = Modif_Titre = false;
    Options_Cadres_Afficher(QStringLiteral("P"));
    Utilisateur_Affiche = true;
    Remplissage = false;
}

void fOptions::bOk_Click() {
    // Name and initials are required only once the P tab has filled them; an empty one keeps the
    // dialog open with focus on it.
    if (Utilisateur_Affiche) {
        if (ui->tNom->Text().isEmpty()) {
            ui::MsgBox(QStringLiteral("Le nom de l'utilisateur est absent."), ui::vbExclamation);
            ui->tNom->SetFocus();
            return;
        }
        if (ui->tInitiales->Text().isEmpty()) {
            ui::MsgBox(QStringLiteral("Les initiales sont absentes."), ui::vbExclamation);
            ui->tInitiales->SetFocus();
            return;
        }
    }
    Unload();
}

bool fOptions::Modifie() const {
    return Modif_Utilisateur || Modif_Duree || Modif_Grille || Modif_Titre ||
           std::any_of(std::begin(Modif_Dossier), std::end(Modif_Dossier), [](bool m) { return m; });
}

void fOptions::Form_Unload(bool& annuler) {
    // With no flag set the dialog closes without a question.
    if (!Modifie()) return;
    // Cancel keeps the dialog. Yes saves only if the check passes, and stays open otherwise. No,
    // handled by the default case, closes and discards.
    switch (ui::MsgBox(QStringLiteral("Voulez-vous enregistrer les modifications ?"), ui::vbYesNoCancel + ui::vbQuestion)) {
    case ui::vbCancel:
        annuler = true;
        return;
    case ui::vbYes:
        if (!Options_Controler()) {
            annuler = true;
            return;
        }
        Options_Enregistrer();
        return;
    default:
        return;
    }
}

bool fOptions::Options_Controler() {
    // The duration is checked only when changed: with Duree_Maximum 15, "20" or "abc" is refused
    // and focus returns to the box.
    if (Modif_Duree) {
        double duree = 0;
        if (!Texte_Numerique(ui->tDureeAccueil->Text(), &duree)) {
            ui::MsgBox(QStringLiteral("La durée de l'affichage doit être numérique"), ui::vbExclamation);
            ui->tDureeAccueil->SetFocus();
            return false;
        }
        if (duree < 0 || duree > Duree_Maximum) {
            ui::MsgBox(QStringLiteral("La durée de l'affichage doit être comprise entre 0 et ") +
                           QString::number(Duree_Maximum) + QStringLiteral(" secondes"),
                       ui::vbExclamation);
            ui->tDureeAccueil->SetFocus();
            return false;
        }
    }
    // Each text is compared with the field's Size in the user table; with a size of 4, initials
    // "ABCDE" are refused with a message naming 4 characters.
    if (Modif_Utilisateur) {
        dao::Recordset& utilisateur = Table_Ouverte(Tables.Table_Utilisateur);
        const std::tuple<ui::TextBox*, const char*, QString> boites[] = {
            {ui->tNom, "UTILISATEUR", QStringLiteral("Le nom de l'utilisateur ne peut dépasser ")},
            {ui->tInitiales, "INITIALES", QStringLiteral("Les initiales ne peuvent dépasser ")}};
        for (const auto& [boite, champ, debut] : boites) {
            const int taille = utilisateur[champ].Size();
            if (boite->Text().size() > taille) {
                ui::MsgBox(debut + QString::number(taille) + QStringLiteral(" caractères."), ui::vbExclamation);
                boite->SetFocus();
                return false;
            }
        }
    }
    return true;
}

// Folders, user, duration, grid and title each write only what their flag marks, then clear that
// flag.
void fOptions::Options_Enregistrer() {
    Options_Enregistrer_Vide();
    Options_Enregistrer_Dossiers();
    Options_Enregistrer_Utilisateur();
    Options_Enregistrer_Duree();
    Options_Enregistrer_Grille();
    Options_Enregistrer_Titre_Init();
}

void fOptions::Options_Enregistrer_Dossiers() {
    for (int i = 0; i < 4; ++i) {
        if (!Modif_Dossier[i]) continue;
        const QString dossier = tDossier(i)->Text();
        // The folder goes both to the settings and to its Session member, so the running session
        // uses it at once.
        Reglage_Dossier_Enregistrer(Cles_Dossiers[i], dossier);
        Session.*Globales_Dossiers[i] = dossier;
        Modif_Dossier[i] = false;
    }
}

void fOptions::Options_Enregistrer_Utilisateur() {
    if (!Modif_Utilisateur) return;
    const QString nom = ui->tNom->Text(), initiales = ui->tInitiales->Text();
    dao::Recordset& utilisateur = Table_Ouverte(Tables.Table_Utilisateur);
    // The first user record is edited in place.
    utilisateur.MoveFirst();
    utilisateur.Edit();
    utilisateur["UTILISATEUR"] = nom;
    utilisateur["INITIALES"] = initiales;
    utilisateur.Update();
    Modif_Utilisateur = false;
    FenetrePrincipale& fenetre = Fenetre_Principale();
    fenetre.Panneau_Texte(QStringLiteral("Utilisateur"), nom);
    Session.Nom_Utilisateur = nom;
    // The initials serve both as Session.Initiales_Utilisateur and as Session.Prefixe_Perso, which
    // the rubriques menus with no origin use.
    Session.Initiales_Utilisateur = Session.Prefixe_Perso = initiales;
    // The rule of the opening of the bases, applied at once to the menus as the next opening would.
    dao::Recordset& generale = Table_Ouverte(Tables.Table_Generale);
    generale.MoveFirst();
    // The new name and initials are compared by Administrateur_Decider with the general table's
    // ADMINISTRATEUR field; the status panel and the administrator menus follow the result.
    Session.Mode_Administrateur = Administrateur_Decider(generale["ADMINISTRATEUR"].Value(), nom, initiales);
    fenetre.Panneau_Texte(QStringLiteral("Administrateur"), Session.Mode_Administrateur ? QStringLiteral("Administrateur")
                                                                                         : QStringLiteral("Utilisateur"));
    Menus_Administrateur();
}

void fOptions::Options_Enregistrer_Duree() {
    if (!Modif_Duree) return;
    // Duree_Accueil_Convertir turns the text into the session value before it is written to the
    // settings.
    Session.Duree_Accueil = Duree_Accueil_Convertir(ui->tDureeAccueil->Text());
    Duree_Accueil_Enregistrer(Session.Duree_Accueil);
    Modif_Duree = false;
}

void fOptions::Options_Enregistrer_Grille() {
    if (!Modif_Grille) return;
    const bool coche = ui->ckGrilleAccueil->isChecked();
    // The settings are written only when the box differs from the session value; the flag is
    // cleared either way.
    if (coche != Session.Grille_Accueil) {
        Grille_Accueil_Enregistrer(coche);
        Session.Grille_Accueil = coche;
    }
    Modif_Grille = false;
}

void fOptions::Options_Enregistrer_Titre_Init() {
    if (!Modif_Titre) return;
    // The first button means Titre_Init_No, the second Titre_Init_Nom.
    Session.Titre_Init = obTitre(0)->isChecked() ? Titre_Init_No : Titre_Init_Nom;
    Titre_Init_Enregistrer(Session.Titre_Init);
    Modif_Titre = false;
}

// Restores the boxes of whichever frames are showing from the user record, the folder settings and
// Session, without closing the dialog.
void fOptions::bAnnuler_Click() {
    if (!ui->frUtilisateur->isHidden()) {
        dao::Recordset& utilisateur = Table_Ouverte(Tables.Table_Utilisateur);
        utilisateur.MoveFirst();
        ui->tNom->setText(Sans_Null(utilisateur["UTILISATEUR"].Value()));
        ui->tInitiales->setText(Sans_Null(utilisateur["INITIALES"].Value()));
    }
    if (!ui->frDossier->isHidden())
        for (int i = 0; i < 4; ++i) tDossier(i)->setText(Reglage_Dossier_Lire(Cles_Dossiers[i]));
    if (!ui->frValeurs->isHidden()) {
        ui->tDureeAccueil->setText(QString::number(Session.Duree_Accueil));
        if (Session.Grille_Accueil) ui->ckGrilleAccueil->setChecked(true);
    }
}

void fOptions::Options_Valeurs_Defaut() {
    // Marks the duration as changed outright; Duree_Accueil_Defaut is saved only on a Yes at
    // closing.
    Modif_Duree = true;
    ui->tDureeAccueil->setText(QString::number(Duree_Accueil_Defaut));
    ui->ckGrilleAccueil->setChecked(true);
}

void fOptions::bDossier_Click(int i) {
    // fDossier reads the role from Session.Code_Demande; if Choisir returns true, the chosen path
    // comes back in Session.Dossier_Choisi.
    Session.Code_Demande = Roles_Dossiers[i];
    if (fDossier::Choisir(tDossier(i)->Text())) tDossier(i)->setText(Session.Dossier_Choisi);
    // The path is checked whether or not a folder was chosen.
    fDossier::Chemin_Controler(*tDossier(i));
}

void fOptions::tDureeAccueil_LostFocus() {
    auto& boite = *ui->tDureeAccueil;
    double duree = 0;
    // Non-numeric text empties the box, a value above Duree_Maximum is set to 15 and one below 0
    // is set to 0, each time with a message and focus back in the box.
    if (!Texte_Numerique(boite.Text(), &duree)) {
        ui::MsgBox(QStringLiteral("La durée de l'affichage doit être numérique"), ui::vbExclamation);
        boite.setText(QString());
        boite.SetFocus();
        return;
    }
    if (duree > Duree_Maximum) {
        ui::MsgBox(QStringLiteral("La durée de l'affichage ne peut être supérieure à ") + QString::number(Duree_Maximum) +
                       QStringLiteral(" secondes"),
                   ui::vbExclamation);
        boite.setText(QString::number(Duree_Maximum));
        boite.SetFocus();
        return;
    }
    if (duree < 0) {
        ui::MsgBox(QStringLiteral("La durée de l'affichage doit être comprise entre 0 et ") +
                       QString::number(Duree_Maximum) + QStringLiteral(" secondes"),
                   ui::vbExclamation);
        boite.setText(QStringLiteral("0"));
        boite.SetFocus();
        return;
    }
    // A valid value goes straight into Session, truncated by qint16: 7.9 becomes 7.
    Session.Duree_Accueil = qint16(duree);
}
