// Record editors: the save path, the validated-record guard, adding, deleting,
// closing and the error-report button.
#include <QCheckBox>

#include "editors/editeur_fiche.h"
#include "session/listes.h"
#include "catalogue/textes.h"
#include "ui/boites.h"
#include "ui/combobox.h"
#include "ui/form.h"
#include "ui/listbox.h"
#include "ui/textbox.h"

using namespace mGazettes;

namespace editeurs {

namespace {

// One write inside a transaction of the default workspace when the editor asks for it.
// An error leaves it open: the handlers' guard rolls it back.
class Ecriture {
public:
    // With a transaction the write is wrapped in BeginTrans on workspace 0; without one it runs
    // directly.
    explicit Ecriture(bool transaction) : m_transaction(transaction) {
        if (m_transaction) DBEngine().Workspaces(0).BeginTrans();
    }
    // Commits only in transaction mode, but always frees the engine's locks.
    void Valider() {
        if (m_transaction) DBEngine().Workspaces(0).CommitTrans();
        DBEngine().Idle(dao::dbFreeLocks);
    }

private:
    bool m_transaction;
};

}  // namespace

// ---- Saving ------------------------------------------------------------------------

bool EditeurFiche::Enregistrer() {
    // Nothing pending counts as success, so callers may go on.
    if (!En_Attente()) return true;
    // A refused check leaves the edits on screen and the record modified.
    if (!m_points.Controle()) return false;
    dao::Recordset& table = Table();
    if (!(m_nouvelle ? Ecrire_Nouvelle(table) : Ecrire_Existante(table))) return false;
    // After a write, the record is shown again from the table through Liste_Charger; colours and
    // buttons are reset to the nothing-pending state.
    Couleur_Normale();
    Boutons_Edition(false, false, true, true);
    return true;
}

bool EditeurFiche::Ecrire_Nouvelle(dao::Recordset& table) {
    qint16 cle = 0;
    // The key is computed before any transaction: the last key in key order plus one (41 gives
    // 42); past 32767 nothing is written.
    if (!Cle_Nouvelle(table, m_desc.index_cle, m_desc.champ_cle, cle)) return false;
    Ecriture ecriture(m_desc.transaction);
    table.AddNew();
    const qint16 lue = Ecrire(table, cle);
    ecriture.Valider();
    // The key only once the row exists: a failed write hands back no key.
    m_no = lue;
    m_modifiee = false;
    m_nouvelle = false;
    Navigation_Visible(true);
    // The new key is selected in the refilled list, which shows the stored row.
    Liste_Charger();
    return true;
}

bool EditeurFiche::Ecrire_Existante(dao::Recordset& table) {
    table.setIndex(m_desc.index_cle);
    table.Seek(QStringLiteral("="), {m_no});
    // Locks taken by the seek are freed before the outcome is checked.
    DBEngine().Idle(dao::dbFreeLocks);
    if (table.NoMatch()) {
        // The record vanished meanwhile: the edits stay and the save fails.
        ui::MsgBox(m_desc.introuvable + QString::number(m_no) + QStringLiteral(" introuvable"), ui::vbExclamation);
        return false;
    }
    Ecriture ecriture(m_desc.transaction);
    table.Edit();
    // The key argument is unused here because m_nouvelle is false; the stored key is read back.
    m_no = Ecrire(table, 0);
    ecriture.Valider();
    m_modifiee = false;
    Liste_Charger();
    return true;
}

qint16 EditeurFiche::Ecrire(dao::Recordset& table, qint16 cle_nouvelle) {
    // The key field is written only for a new row.
    if (m_nouvelle) table[m_desc.champ_cle] = QVariant::fromValue<qint16>(cle_nouvelle);
    for (const Liaison& l : m_liaisons) {
        if (l.champ.isEmpty()) continue;
        if (auto* t = qobject_cast<ui::TextBox*>(l.controle)) {
            table[l.champ] = t->Text();
        } else if (auto* m = qobject_cast<ui::TextBoxMulti*>(l.controle)) {
            table[l.champ] = m->Text();
        } else if (auto* c = qobject_cast<ui::ComboBox*>(l.controle)) {
            Combo_Vers_Champ(table, *c, l.champ);
        } else if (auto* k = qobject_cast<QCheckBox*>(l.controle)) {
            table[l.champ] = k->isChecked();
        }
    }
    // The window's own fields are written after the bound ones and before validation, stamps and
    // Update.
    m_points.Ecrire_Champs(table);
    if (m_c.validee) table[QStringLiteral("VALIDATION")] = m_c.validee->isChecked();
    // Read before the Update: after that of an AddNew the record current before is current again.
    const qint16 cle = qint16(table[m_desc.champ_cle].Value().toInt());
    Fiche_Ecrire_Estampillee(table, m_desc.estampilles, Session.Nom_Utilisateur, Session.Base_Reference_Modifiee);
    return cle;
}

bool EditeurFiche::Enregistrer_Garde() {
    if (!En_Attente()) return true;
    // The guard applies only when the window has a validation box and the record was stored
    // validated.
    if (m_c.validee && m_validee) {
        if (m_c.validee->isChecked()) {
            ui::MsgBox(QStringLiteral("La fiche est toujours validée.\nLa mise à jour est interdite."), ui::vbExclamation,
                       QStringLiteral("Mise à jour"));
            return false;  // the edits stay on screen: unticking the box is the way on
        }
        // The box was unticked: the update needs an explicit Yes.
        if (ui::MsgBox(QStringLiteral("La fiche était validée.\nVoulez-vous vraiment faire cette mise à jour ?"),
                       ui::vbYesNo, QStringLiteral("Mise à jour")) != ui::vbYes) {
            // Under non_garde_les_modifications "Non" keeps the edits and fails; otherwise the
            // stored record is reloaded and the caller goes on as if saved.
            if (m_desc.non_garde_les_modifications) return false;
            Liste_Charger();  // the stored record again: the edits are dropped
            return true;
        }
    }
    return Enregistrer();
}

void EditeurFiche::Enregistrer_Bouton() {
    // With nothing pending, not even the window's confirmations run.
    if (!En_Attente() || !m_points.Confirmer_Enregistrement()) return;
    if (Enregistrer_Garde()) m_points.Apres_Enregistrement();
}

void EditeurFiche::Nouveau() {
    // Pending edits must pass the confirmations and the guarded save; any refusal keeps the
    // current record.
    if (En_Attente() && (!m_points.Confirmer_Enregistrement() || !Enregistrer_Garde())) return;
    m_no = 0;
    Affiche();
}

// ---- Deleting ------------------------------------------------------------------------

bool EditeurFiche::Supprimer_Fiche() {
    // The neighbour is chosen while the row is still listed. With keys 3, 7, 9: deleting 7 shows
    // 9, deleting 9 shows 7, deleting the only row shows the blank record.
    qint16 suivante = 0;
    const int ligne = Ligne(m_no);
    if (ligne >= 0) {
        if (ligne + 1 < m_c.liste->ListCount()) suivante = qint16(m_c.liste->ItemData(ligne + 1));
        else if (ligne > 0) suivante = qint16(m_c.liste->ItemData(ligne - 1));
    }
    dao::Recordset& table = Table();
    table.setIndex(m_desc.index_cle);
    table.Seek(QStringLiteral("="), {m_no});
    if (table.NoMatch()) {
        ui::MsgBox(m_desc.introuvable + QString::number(m_no) + QStringLiteral(" introuvable"), ui::vbExclamation);
        return false;
    }
    Fiche_Supprimer(table, m_desc.estampilles, Session.Base_Reference_Modifiee);
    // Clearing the key stops the hand-back on closing, and clearing the mark stops the closing
    // question.
    if (m_desc.suppression_ferme) {
        m_no = 0;
        m_modifiee = false;
        return true;
    }
    m_no = suivante;
    Liste_Charger();
    return true;
}

// ---- Closing and the error report ------------------------------------------------------

void EditeurFiche::Fermer(bool& annuler) {
    // Pending edits matter on closing only when they are tracked.
    if (En_Attente() && Suivi()) {
        if (!m_desc.question_quitter.isEmpty()) {
            // Yes saves through the guard and a failure keeps the window; No drops the edits and
            // still hands the record back.
            if (ui::MsgBox(m_desc.question_quitter, ui::vbYesNo) == ui::vbYes && !Enregistrer_Garde()) annuler = true;
            if (annuler) return;
        } else if (!Fermeture_Enregistrer(annuler, [this] { return Enregistrer_Garde(); })) {
            return;
        }
    }
    // Only a stored key is handed back; a blank record leaves the current value.
    if (m_desc.courant && m_no > 0) Courants.*(m_desc.courant) = m_no;
}

void EditeurFiche::Signaler_Erreur() {
    // The after-value and note of any earlier report are cleared.
    Contexte_Erreur.Erreur_Champ_Apres.clear();
    Contexte_Erreur.Erreur_Note.clear();
    if (m_nouvelle || m_no == 0) {
        ui::MsgBox(QStringLiteral("Cette fiche n'est pas encore enregistrée.\n"
                                  "Veuillez l'enregistrer avant de signaler une erreur."),
                   ui::vbExclamation);
        return;
    }
    // The field offered is the one last left, which Affiche clears on each record shown.
    if (ui::MsgBox(QStringLiteral("Est-ce bien le champ : \"") + Contexte_Erreur.Erreur_Nom_Champ +
                       QStringLiteral("\"\nque vous voulez signaler en erreur,\nsinon, cliquez sur le champ concerné ?"),
                   ui::vbYesNo) != ui::vbYes)
        return;
    // The key is put into the context before the dialog opens.
    if (m_desc.erreur_no) Contexte_Erreur.*(m_desc.erreur_no) = m_no;
    if (m_desc.erreur) Fenetre_Montrer(Fenetres().*(m_desc.erreur));
}

}  // namespace editeurs
