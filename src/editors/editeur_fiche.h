#pragma once
// The record editors' shared pattern: one record of one table at a time beside
// the list of its siblings, red marks on edited controls, Enregistrer / Annuler /
// Ajouter / Supprimer by editing state, the four moving buttons (each saves
// first), the validated-record guard on every save, the closing question, the
// hand-back of the record shown, and the "Erreur..." button on the field last left.
//
// Use: a window implements PointsFiche (its own rules) and owns an EditeurFiche.
//
//   // Construire_Ui, after setupUi (controls are rebuilt after each Unload):
//   m_fiche.Lier({.ajouter = ui->bAjouter, ... , .liste = ui->lbGazettes},
//                {{ui->tTitre, "TITRE_GAZETTE", "TITRE_GAZETTE"},
//                 {ui->cbPeriodicite, "NO_PERIODICITE", "NO_PERIODICITE",
//                  {&Etat_Tables::Table_Periodicites, "NO_PERIODICITE", "PERIODICITE", "Gz.", "Périodicité du gazette", ui->bPeriodicite}}});
//   // Form_Load:   m_fiche.Ouvrir(Courants.No_Gazette_Courant);
//   // Form_Unload: m_fiche.Fermer(annuler);
//
// The description (table, key, messages, hand-back, error dialog, session kind)
// is given to the constructor. The core connects every control it is given;
// the window connects only what is its own (a read-only list, focus aids).
// Controls bound to a field are filled, emptied and written by the core;
// anything else goes through the points Lire_Champs / Vider_Champs / Ecrire_Champs.
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "dao/dao.h"
#include "editors/editeur_commun.h"
#include "session/fenetres.h"
#include "catalogue/fiches.h"
#include "session/mGazettes.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QWidget;

namespace ui {
class ComboBox;
class FormCommun;
class ListBox;
}  // namespace ui

namespace editeurs {

// What is particular to one editor's table and session.
struct DescriptionFiche {
    std::shared_ptr<dao::Recordset> mGazettes::Etat_Tables::*table = nullptr;
    QString index_cle;          // key index, key order ("IDX_GAZETTE_NO")
    QString champ_cle;          // key field ("NO_GAZETTE")
    QString introuvable;        // message before the key when the record to update is gone ("Titre n°")
    mGazettes::Estampilles estampilles;  // the save's stamps (the updater field: "AUTEUR" ...)
    bool administrateur_seul = true;  // edits are tracked (and edit buttons shown) only in an administrator session
    bool non_garde_les_modifications = false;  // "Non" to "La fiche était validée..." keeps the edits (else drops them)
    bool transaction = false;   // each write inside a transaction of the default workspace
    bool absente_premiere = false;  // a key missing from the list shows the first entry (else the blank new record)
    // Check boxes are black once a record is shown and red once clicked (else red while ticked).
    bool cases_rouges_au_clic = false;
    // A delete closes the window: nothing is shown after it, nothing stays pending.
    bool suppression_ferme = false;
    // Asked (Yes/No) before pending edits are left for another line of the list or on closing,
    // instead of saving first and of the closing question: "Non" drops them ("" none).
    QString question_quitter;
    // The record handed back on closing (nullptr: none).
    qint16 mGazettes::Etat_Courants::*courant = nullptr;
    // The error-report dialog and the context value that receives the key.
    std::function<void()> mGazettes::Fenetres_Autres::*erreur = nullptr;
    qint16 mGazettes::Etat_Contexte_Erreur::*erreur_no = nullptr;
};

// The pattern's controls; any may be absent (nullptr).
struct ControlesFiche {
    QPushButton* ajouter = nullptr;
    QPushButton* supprimer = nullptr;
    QPushButton* enregistrer = nullptr;
    QPushButton* annuler = nullptr;
    QPushButton* premier = nullptr;
    QPushButton* avant = nullptr;
    QPushButton* apres = nullptr;
    QPushButton* dernier = nullptr;
    QPushButton* fermer = nullptr;
    QPushButton* erreur = nullptr;
    QCheckBox* validee = nullptr;  // "Fiche validée", field VALIDATION (none: no guard, no stamp)
    QLabel* numero = nullptr;      // display code of the key
    QLabel* date_maj = nullptr;    // DATE_MAJ
    ui::ListBox* liste = nullptr;  // the siblings, item data = key
};

// The pattern's controls under their usual names in an editor's Designer form (bAjouter ...
// bErreur, ckFicheValidee, lDateMaj); the key label and the list are each editor's own.
template <class Formulaire>
ControlesFiche Controles_Usuels(const Formulaire& f, QLabel* numero, ui::ListBox* liste) {
    return {f.bAjouter, f.bSupprimer, f.bEnregistrer, f.bAnnuler, f.bPremier, f.bAvant, f.bApres, f.bDernier,
            f.bFermer, f.bErreur, f.ckFicheValidee, numero, f.lDateMaj, liste};
}

// The lookup list beside a combo box (opened through Liste_Gerer, editable in every session).
struct ListeLiee {
    std::shared_ptr<dao::Recordset> mGazettes::Etat_Tables::*table = nullptr;
    QString index;      // "NO_PERIODICITE"
    QString champ;      // text field "PERIODICITE" (key field "NO_" + it)
    QString origine;    // caller tag "Gz.", "Num.", "Art."; "" the user's initials when the button is pressed
    QString libelle;    // "Périodicité du gazette"
    QPushButton* bouton = nullptr;
};

// One edit control: ui::TextBox, ui::TextBoxMulti, ui::ComboBox or QCheckBox.
struct Liaison {
    Liaison(QWidget* controle_, QString champ_, QString champ_erreur_ = {}, ListeLiee liste_ = {})
        : controle(controle_), champ(std::move(champ_)), champ_erreur(std::move(champ_erreur_)), liste(std::move(liste_)) {}
    QWidget* controle = nullptr;
    QString champ;          // field read and written ("": the editor's points do it)
    QString champ_erreur;   // field name kept for an error report when the control is left ("": none)
    ListeLiee liste;        // combo boxes only
    QWidget* couleur = nullptr;  // what turns red when edited (default: the control)
    int taille = 0;         // the column's Size, read at each opening (texts)
};

// The points where an editor supplies its own part.
class PointsFiche {
public:
    virtual ~PointsFiche() = default;
    // Fills the lookup combo boxes (at each opening, before the list).
    virtual void Combos_Remplir() {}
    // Adds one entry per record, item data = key, in the editor's order.
    virtual void Liste_Remplir(ui::ListBox& liste) = 0;
    // Display code of a key ("Gz.007").
    virtual QString Libelle(qint16 cle) const = 0;
    // Validation before a save: false after telling the user why (focus in the faulty control).
    virtual bool Controle() = 0;
    // The delete button: the editor's checks and question, then EditeurFiche::Supprimer_Fiche.
    virtual void Supprimer() = 0;
    // Controls without a bound field, from the table's current row / emptied for a blank record.
    virtual void Lire_Champs(dao::Recordset& table) { (void)table; }
    virtual void Vider_Champs() {}
    // Fields without a bound control, inside the AddNew or Edit (before the stamps and Update).
    virtual void Ecrire_Champs(dao::Recordset& table) { (void)table; }
    // What else follows the record shown (titles: the issues list).
    virtual void Affiche_Dependant() {}
    // The save button and "Ajouter" with edits pending: the editor's own confirmations before the
    // guard (false stops); after a save from the button only, what follows (a window that closes).
    virtual bool Confirmer_Enregistrement() { return true; }
    virtual void Apres_Enregistrement() {}
    // A change kept outside the bound controls that also needs saving (a copy moved to another
    // article): saved, asked about on closing and dropped by Annuler like an edit.
    virtual bool Autre_Modification() const { return false; }
};

class EditeurFiche {
public:
    EditeurFiche(ui::FormCommun& fenetre, PointsFiche& points, DescriptionFiche description);

    // Connects the pattern's handlers to the controls (after each setupUi).
    void Lier(const ControlesFiche& controles, std::vector<Liaison> liaisons);

    // Opening: the record `cle` (0 or missing: the blank new record); edit buttons by session kind.
    void Ouvrir(qint16 cle);
    // Closing: the question when edits are pending, then the hand-back. For Form_Unload.
    void Fermer(bool& annuler);

    // Shows No_Fiche again from the table, or the blank new record when it is 0.
    void Affiche();
    // Refills the list and selects No_Fiche in it (which shows it).
    void Liste_Charger();
    // Marks the record modified (when edits are tracked in this session).
    void Modifie();
    // Saves pending edits without the guard: true when nothing was pending or the save succeeded.
    bool Enregistrer();
    // The guard, then the save: every save the user asks for goes through it.
    bool Enregistrer_Garde();
    // The save button: the editor's confirmations, the guard and the save, then Apres_Enregistrement.
    void Enregistrer_Bouton();
    // "Ajouter": saves a pending edit first, with the editor's confirmations (stops when one refuses
    // or the save fails), then the blank new record.
    void Nouveau();
    // Deletes the record shown, then shows the next one in the list, else the previous one, else
    // the blank new record (a window that closes on a delete: nothing). The editor has checked and
    // asked before. False when the record was gone already (said so).
    bool Supprimer_Fiche();
    // The error-report button.
    void Signaler_Erreur();
    // Moving buttons: save first, then move the list's selection.
    void Premier();
    void Precedent();
    void Suivant();
    void Dernier();

    qint16 No_Fiche() const { return m_no; }
    bool Fiche_Nouvelle() const { return m_nouvelle; }
    bool Fiche_Modifiee() const { return m_modifiee; }
    // An edit or the editor's other change awaits saving.
    bool En_Attente() const { return m_modifiee || m_points.Autre_Modification(); }
    bool Fiche_Validee() const { return m_validee; }
    bool Chargement() const { return m_chargement; }
    // The core is filling the controls (showing a record): handlers must not take it for typing.
    bool Remplissage() const { return m_affichage > 0; }
    // Edits are tracked in this session.
    bool Suivi() const;
    // The table, open (error 91 when the session has none).
    dao::Recordset& Table() const;
    // The Size of a bound text field as read at the opening (0 when unknown).
    int Taille(const QString& champ) const;
    const std::vector<Liaison>& Liaisons() const { return m_liaisons; }

private:
    void Afficher_Enregistree(dao::Recordset& table);
    void Afficher_Vierge();
    void Couleur_Normale();
    void Case_Cliquee(const QCheckBox& c, QWidget& cible);
    void Boutons_Edition(bool enregistrer, bool annuler, bool ajouter, bool supprimer);
    void Navigation_Visible(bool visible);
    int Ligne(qint16 cle) const;
    void Surligner(qint16 cle);
    void Liste_Click();
    void Deplacer(bool (*deplacer)(const Navigation&));
    Navigation Navigation_Controles() const;
    void Champ_Quitte(const Liaison& l);
    void Liaison_Modifiee(const Liaison& l);
    qint16 Ecrire(dao::Recordset& table, qint16 cle_nouvelle);
    bool Ecrire_Nouvelle(dao::Recordset& table);
    bool Ecrire_Existante(dao::Recordset& table);

    ui::FormCommun& m_fenetre;
    PointsFiche& m_points;
    DescriptionFiche m_desc;
    ControlesFiche m_c;
    std::vector<Liaison> m_liaisons;

    qint16 m_no = 0;
    bool m_nouvelle = false;
    bool m_modifiee = false;
    bool m_validee = false;
    bool m_chargement = false;
    int m_affichage = 0;  // > 0 while the core fills controls: no marks
    bool m_muet = false;  // the list's highlight moves without showing a record
};

}  // namespace editeurs
