// Lookup-list editor: loading, showing an entry, the list, navigation and events.
#include "editors/fRubriques.h"

#include "ui_fRubriques.h"

#include "editors/editeur_commun.h"
#include "session/listes.h"
#include "session/mGazettes.h"
#include "catalogue/routines.h"
#include "catalogue/textes.h"
#include "ui/boites.h"
#include "ui/garde.h"

using namespace mGazettes;

// This editor keeps its own edit state in Fiche_Modifiee and Fiche_Nouvelle instead of using the
// shared record editor.
fRubriques::fRubriques() = default;
fRubriques::~fRubriques() = default;

void fRubriques::Montrer() {
    ui::Forms::Instance<fRubriques>().ShowModal();
}

// The table is whichever one the opener named in Contexte_Rubrique, so one form serves every
// lookup list.
dao::Recordset& fRubriques::Table() const { return Table_Ouverte(Contexte_Rubrique.Rubrique_Table); }

void fRubriques::Construire_Ui() {
    if (!ui) ui = std::make_unique<Ui::fRubriques>();
    ui->setupUi(this);
    // Handlers take none of the signal's arguments.
    auto Appel = [this](void (fRubriques::*gestionnaire)()) { return [this, gestionnaire](auto&&...) { (this->*gestionnaire)(); }; };
    ui::Connecter(ui->lbRubriques, &ui::ListBox::Click, Appel(&fRubriques::lbRubriques_Click));
    ui::Connecter(ui->bAjouter, &QPushButton::clicked, Appel(&fRubriques::bAjouter_Click));
    ui::Connecter(ui->bEnregistrer, &QPushButton::clicked, Appel(&fRubriques::bEnregistrer_Click));
    ui::Connecter(ui->bAnnuler, &QPushButton::clicked, Appel(&fRubriques::bAnnuler_Click));
    ui::Connecter(ui->bSupprimer, &QPushButton::clicked, Appel(&fRubriques::bSupprimer_Click));
    ui::Connecter(ui->bFermer, &QPushButton::clicked, Appel(&fRubriques::bFermer_Click));
    ui::Connecter(ui->bPremier, &QPushButton::clicked, Appel(&fRubriques::Rubriques_Premier));
    ui::Connecter(ui->bDernier, &QPushButton::clicked, Appel(&fRubriques::Rubriques_Dernier));
    ui::Connecter(ui->bApres, &QPushButton::clicked, Appel(&fRubriques::Rubriques_Suivant));
    ui::Connecter(ui->bAvant, &QPushButton::clicked, Appel(&fRubriques::Rubriques_Precedent));
    ui::Connecter(ui->tRubrique, &ui::TextBox::Change, Appel(&fRubriques::tRubrique_Change));
    ui::Connecter(ui->tNote, &ui::TextBoxMulti::Change, Appel(&fRubriques::tNote_Change));
    ui::Connecter(ui->tRubrique, &ui::TextBox::GotFocus, [this](auto&&...) { ui::Texte_Selectionner(ui->tRubrique); });
    ui::Connecter(ui->tNote, &ui::TextBoxMulti::GotFocus, [this](auto&&...) { ui::Texte_Selectionner(ui->tNote); });
}

void fRubriques::Form_Load() {
    // An edit dropped by "No" at the last closing must not be saved by the
    // first list selection of this opening.
    Fiche_Modifiee = false;
    Fiche_Nouvelle = false;

    // The caption adds an "s" unless the label already ends in one. "Imprimeur" gives "Définition
    // des imprimeurs".
    const QString suffixe = Contexte_Rubrique.Rubrique_Libelle.endsWith(QLatin1Char('s')) ? QString() : QStringLiteral("s");
    setCaption(QStringLiteral("Définition des ") + Contexte_Rubrique.Rubrique_Libelle.toLower() + suffixe);
    // The frame title capitalizes only the first letter: "EDITEUR" becomes "Editeur".
    ui->frRubrique->setTitle(Contexte_Rubrique.Rubrique_Libelle.left(1).toUpper() + Contexte_Rubrique.Rubrique_Libelle.mid(1).toLower());
    ui->lInfo->setText(Contexte_Rubrique.Rubrique_Info);

    // The image frame is hidden and the list frame moved into its place at its x position, with
    // the width narrowed to match.
    ui->frImage->setVisible(false);
    ui->frListe->move(ui->frImage->x(), ui->frListe->y());
    setWidth(11625);

    // For a read-only list the four edit buttons are hidden. Rubriques_Modifie also ignores edits
    // there.
    if (!Contexte_Rubrique.Rubrique_Modifiable) {
        for (QPushButton* b : {ui->bAjouter, ui->bEnregistrer, ui->bAnnuler, ui->bSupprimer})
            b->setVisible(false);
    }
    Rubriques_Affiche_Liste();
}

void fRubriques::Form_Unload(bool& annuler) {
    // The closing asks only when an edit is pending. Fermeture_Enregistrer decides whether to save
    // and whether annuler stops the close.
    if (Fiche_Modifiee) editeurs::Fermeture_Enregistrer(annuler, [this] { return Rubriques_Enregistrer(); });
}

// Entries are listed in the context's index order, each with its number as item data.
void fRubriques::Rubriques_Affiche_Liste() {
    ui->lbRubriques->Clear();
    dao::Recordset& table = Table();
    if (table.RecordCount() > 0) {
        table.setIndex(Contexte_Rubrique.Rubrique_Index);
        table.MoveFirst();
        while (!table.Eof()) {
            ui->lbRubriques->AddItem(Sans_Null(table[Contexte_Rubrique.Rubrique_Champ].Value()));
            ui->lbRubriques->setItemData(ui->lbRubriques->NewIndex(), table[Contexte_Rubrique.Rubrique_Champ_No].Value().toInt());
            table.MoveNext();
        }
    }
    // An empty list makes the current entry 0. Rubriques_Affiche then disables the name box.
    if (ui->lbRubriques->ListCount() == 0) {
        Contexte_Rubrique.Rubrique_Courante = 0;
        Rubriques_Affiche();
        ui->lnbRubriques->setText(QStringLiteral("aucun nom"));
        return;
    }
    // The row of the current entry is selected, or the first row when it is not listed. Setting
    // the selection runs lbRubriques_Click, which shows that entry.
    int ligne = 0;
    for (int i = 0; i < ui->lbRubriques->ListCount(); ++i) {
        if (ui->lbRubriques->ItemData(i) == Contexte_Rubrique.Rubrique_Courante) {
            ligne = i;
            break;
        }
    }
    ui->lbRubriques->setListIndex(ligne);
    ui->lnbRubriques->setText(QString::number(ui->lbRubriques->ListCount()) + QStringLiteral(" noms"));
}

void fRubriques::Rubriques_Affiche() {
    // The value -1 means a blank new entry. Any other value shows the entry stored under it, and 0
    // also disables the name box.
    if (Contexte_Rubrique.Rubrique_Courante != -1) {
        ui->tRubrique->setEnabled(Contexte_Rubrique.Rubrique_Courante != 0);
        dao::Recordset& table = Table();
        table.setIndex(Contexte_Rubrique.Rubrique_Index);
        table.Seek(QStringLiteral("="), {Contexte_Rubrique.Rubrique_Courante});
        if (table.NoMatch()) {
            // An empty table: nothing to read, blank boxes.
            ui->tRubrique->setText(QString());
            ui->tNote->setText(QString());
            ui->lNoRubrique->setText(QString());
            ui->lDateMaj->setText(QString());
        } else {
            ui->tRubrique->setText(Sans_Null(table[Contexte_Rubrique.Rubrique_Champ].Value()));
            ui->tNote->setText(Sans_Null(table[QStringLiteral("NOTE")].Value()));
            ui->lNoRubrique->setText(QStringLiteral("n°") + QString::number(Contexte_Rubrique.Rubrique_Courante));
            ui->lDateMaj->setText(Sans_Null(table[QStringLiteral("DATE_MAJ")].Value()));
        }
        Rubriques_Affiche_Livres();
        ui->frMiseAJour->setVisible(true);
        // The flags are reset only after the boxes are filled, because filling them ran their
        // Change handlers, which marked the entry as edited.
        Fiche_Nouvelle = false;
        Fiche_Modifiee = false;
        editeurs::Boutons_Fiche_Affichee(Boutons());
        editeurs::Navigation_Visible(Navigation(), true);
        ui->imgRubrique->clear();
        ui->imgRubrique->setVisible(false);
        ui->lInfoImage->setText(QString());
        editeurs::Couleur_Texte(*ui->lInfoImage, editeurs::Noir);
    } else {
        // Cleared first, so that the list's Click on removing the selection finds nothing pending.
        Fiche_Modifiee = false;
        ui->lbRubriques->setListIndex(-1);
        ui->tRubrique->setText(QString());
        ui->tNote->setText(QString());
        ui->lDateMaj->setText(QString());
        ui->lNoRubrique->setText(QString());
        ui->lbLivres->Clear();
        ui->frMiseAJour->setVisible(false);
        Fiche_Nouvelle = true;
        // Emptying the boxes ran their Change handlers: the blank entry is not an edit.
        Fiche_Modifiee = false;
        // All four buttons stay disabled on the blank entry until an edit calls Rubriques_Modifie.
        for (QPushButton* b : {ui->bEnregistrer, ui->bAnnuler, ui->bAjouter, ui->bSupprimer})
            b->setEnabled(false);
        editeurs::Navigation_Visible(Navigation(), false);
        ui->imgRubrique->clear();
        ui->imgRubrique->setVisible(false);
    }
    // Both branches end with the labels back in black.
    Rubriques_Efface_Modif();
}

void fRubriques::Rubriques_Modifie() {
    // On a read-only list, typing never marks an edit, so closing never asks about saving.
    if (!Contexte_Rubrique.Rubrique_Modifiable) return;
    Fiche_Modifiee = true;
    editeurs::Boutons_Fiche_Modifiee(Boutons());
}

void fRubriques::Rubriques_Efface_Modif() {
    editeurs::Couleur_Texte(*ui->lNom, editeurs::Noir);
    editeurs::Couleur_Texte(*ui->lNote, editeurs::Noir);
}

editeurs::BoutonsFiche fRubriques::Boutons() const {
    return {*ui->bAjouter, *ui->bSupprimer, *ui->bEnregistrer, *ui->bAnnuler};
}

editeurs::Navigation fRubriques::Navigation() const {
    return {*ui->lbRubriques, *ui->bPremier, *ui->bAvant, *ui->bApres, *ui->bDernier};
}

// A refused save cancels the move. If deplacer moves nothing, the current entry stays the same.
// Otherwise it becomes the number stored on the newly selected row.
void fRubriques::Rubriques_Deplacer(bool (*deplacer)(const editeurs::Navigation&)) {
    if (!Rubriques_Enregistrer()) return;
    if (deplacer(Navigation())) Contexte_Rubrique.Rubrique_Courante = qint16(ui->lbRubriques->ItemData(ui->lbRubriques->ListIndex()));
}

void fRubriques::Rubriques_Premier() { Rubriques_Deplacer(editeurs::Navigation_Premier); }

void fRubriques::Rubriques_Dernier() { Rubriques_Deplacer(editeurs::Navigation_Dernier); }

void fRubriques::Rubriques_Suivant() { Rubriques_Deplacer(editeurs::Navigation_Suivant); }

void fRubriques::Rubriques_Precedent() { Rubriques_Deplacer(editeurs::Navigation_Precedent); }

void fRubriques::lbRubriques_Click() {
    ui::ListBox& liste = *ui->lbRubriques;
    if (Fiche_Modifiee) {
        // The clicked entry's number, or -1 with no selection, is taken before the save, because
        // the save lists the entries again.
        const long choisie = liste.ListIndex() >= 0 ? liste.ItemData(liste.ListIndex()) : -1;
        if (!Rubriques_Enregistrer()) return;
        // The save listed the entries again on the saved one: the line clicked is the one to show.
        for (int i = 0; i < liste.ListCount(); ++i) {
            if (liste.ItemData(i) == choisie && i != liste.ListIndex()) {
                liste.setListIndex(i);  // runs this handler, nothing pending
                return;
            }
        }
    }
    const int ligne = liste.ListIndex();
    // A click that leaves no row selected shows nothing.
    if (ligne < 0) return;
    Contexte_Rubrique.Rubrique_Courante = qint16(liste.ItemData(ligne));
    Rubriques_Affiche();
}

void fRubriques::bAjouter_Click() {
    // The name box may have been disabled while entry 0 was shown.
    ui->tRubrique->setEnabled(true);
    Rubriques_Ajouter();
}

void fRubriques::bEnregistrer_Click() {
    if (!Rubriques_Enregistrer()) return;
    // After a save the list is rebuilt on the current entry and that entry is shown again.
    Rubriques_Affiche_Liste();
    Rubriques_Affiche();
}

// Cancelling shows the current entry again from the table, which drops the typed changes.
void fRubriques::bAnnuler_Click() { Rubriques_Affiche(); }

void fRubriques::bSupprimer_Click() { Rubriques_Supprimer(); }

void fRubriques::bFermer_Click() { Unload(); }

// Each edit marks the entry as pending and turns its label red. Rubriques_Affiche turns the labels
// back to black.
void fRubriques::tRubrique_Change() {
    Rubriques_Modifie();
    editeurs::Couleur_Texte(*ui->lNom, editeurs::Rouge);
}

void fRubriques::tNote_Change() {
    Rubriques_Modifie();
    editeurs::Couleur_Texte(*ui->lNote, editeurs::Rouge);
}
