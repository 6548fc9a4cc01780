// Record editors: binding the controls, opening, showing a record or the blank
// new one, marking edits, the list and the moving buttons.
#include "editors/editeur_fiche.h"

#include <QCheckBox>
#include <QDate>
#include <QLabel>
#include <QPushButton>
#include <memory>

#include "session/listes.h"
#include "catalogue/routines.h"
#include "catalogue/textes.h"
#include "ui/boites.h"
#include "ui/combobox.h"
#include "ui/form.h"
#include "ui/garde.h"
#include "ui/listbox.h"
#include "ui/textbox.h"

using namespace mGazettes;

namespace editeurs {

// The window and the points are held by reference, so both must outlive the editor; the
// description is moved in and kept.
EditeurFiche::EditeurFiche(ui::FormCommun& fenetre, PointsFiche& points, DescriptionFiche description)
    : m_fenetre(fenetre), m_points(points), m_desc(std::move(description)) {}

// The description names a member of Tables rather than a recordset, so each call picks up whatever
// recordset the session holds at that moment.
dao::Recordset& EditeurFiche::Table() const { return Table_Ouverte(Tables.*(m_desc.table)); }

// Edits are always tracked for an editor that is not administrator-only; otherwise only when the
// session is in administrator mode.
bool EditeurFiche::Suivi() const { return !m_desc.administrateur_seul || Session.Mode_Administrateur; }

// Case-insensitive lookup by field name; the first matching binding wins. Sizes stay 0 until
// Ouvrir has read them, and for fields that are not text.
int EditeurFiche::Taille(const QString& champ) const {
    for (const Liaison& l : m_liaisons)
        if (l.champ.compare(champ, Qt::CaseInsensitive) == 0) return l.taille;
    return 0;
}

// Replaces the previous controls and bindings outright, so it must be called again after each
// setupUi; absent buttons are skipped.
void EditeurFiche::Lier(const ControlesFiche& controles, std::vector<Liaison> liaisons) {
    m_c = controles;
    m_liaisons = std::move(liaisons);
    auto Bouton = [](QPushButton* b, auto action) {
        if (b) ui::Connecter(b, &QPushButton::clicked, action);
    };
    Bouton(m_c.ajouter, [this] { Nouveau(); });
    // The delete button goes to the window first: its checks and question come before
    // Supprimer_Fiche.
    Bouton(m_c.supprimer, [this] { m_points.Supprimer(); });
    Bouton(m_c.enregistrer, [this] { Enregistrer_Bouton(); });
    // Annuler re-reads the stored record (or empties the blank one), which drops whatever is on
    // screen.
    Bouton(m_c.annuler, [this] { Affiche(); });
    Bouton(m_c.premier, [this] { Premier(); });
    Bouton(m_c.avant, [this] { Precedent(); });
    Bouton(m_c.apres, [this] { Suivant(); });
    Bouton(m_c.dernier, [this] { Dernier(); });
    Bouton(m_c.fermer, [this] { m_fenetre.Unload(); });
    Bouton(m_c.erreur, [this] { Signaler_Erreur(); });
    if (m_c.liste) ui::Connecter(m_c.liste, &ui::ListBox::Click, [this] { Liste_Click(); });
    if (m_c.validee) {
        // The validation box is both the box whose tick is read and the control that turns red.
        ui::Connecter(m_c.validee, &QCheckBox::stateChanged, [this] { Case_Cliquee(*m_c.validee, *m_c.validee); });
    }

    // Each bound control marks the record on its own edit signal (Change, Click or stateChanged),
    // and its LostFocus records the field for an error report.
    for (const Liaison& l : m_liaisons) {
        // A copy: the controls of an unloaded window may still signal after the next Lier.
        const auto p = std::make_shared<const Liaison>(l);
        if (auto* t = qobject_cast<ui::TextBox*>(l.controle)) {
            ui::Connecter(t, &ui::TextBox::Change, [this, p] { Liaison_Modifiee(*p); });
            ui::Connecter(t, &ui::TextBox::LostFocus, [this, p] { Champ_Quitte(*p); });
        } else if (auto* m = qobject_cast<ui::TextBoxMulti*>(l.controle)) {
            ui::Connecter(m, &ui::TextBoxMulti::Change, [this, p] { Liaison_Modifiee(*p); });
            ui::Connecter(m, &ui::TextBoxMulti::LostFocus, [this, p] { Champ_Quitte(*p); });
        } else if (auto* c = qobject_cast<ui::ComboBox*>(l.controle)) {
            ui::Connecter(c, &ui::ComboBox::Click, [this, p] { Liaison_Modifiee(*p); });
            ui::Connecter(c, &ui::ComboBox::LostFocus, [this, p] { Champ_Quitte(*p); });
            // The lookup button reads the binding through its shared copy, so the table, index and
            // field used are those given to this Lier.
            if (l.liste.bouton) {
                ui::Connecter(l.liste.bouton, &QPushButton::clicked, [p, c] {
                    const ListeLiee& ll = p->liste;
                    // The initials may change during a session (options window).
                    const QString origine = ll.origine.isEmpty() ? Session.Prefixe_Perso : ll.origine;
                    Liste_Gerer(origine, Tables.*(ll.table), *c, ll.index, ll.libelle, ll.champ, true);
                });
            }
        } else if (auto* k = qobject_cast<QCheckBox*>(l.controle)) {
            ui::Connecter(k, &QCheckBox::stateChanged, [this, p] { Liaison_Modifiee(*p); });
        }
    }
}

// m_chargement is raised for the whole opening so that the list's Click during loading shows
// records without asking about pending edits.
void EditeurFiche::Ouvrir(qint16 cle) {
    m_chargement = true;
    m_no = cle;
    m_nouvelle = m_modifiee = m_validee = false;
    // Filling the combo boxes raises their Click; the display counter makes those clicks count as
    // filling, not as edits.
    ++m_affichage;
    m_points.Combos_Remplir();
    --m_affichage;
    dao::Recordset& table = Table();
    // Only text columns get a size; other bindings keep their previous value (0 from Lier).
    for (Liaison& l : m_liaisons)
        if (!l.champ.isEmpty() && table[l.champ].Type() == dao::dbText) l.taille = table[l.champ].Size();
    // Selects m_no in the refilled list, which shows the record, or shows it directly when there
    // is no list.
    Liste_Charger();
    for (QPushButton* b : {m_c.ajouter, m_c.enregistrer, m_c.annuler, m_c.supprimer})
        if (b) b->setVisible(Suivi());
    m_chargement = false;
}

// ---- Showing -------------------------------------------------------------------

void EditeurFiche::Affiche() {
    dao::Recordset& table = Table();
    // A key that no longer matches in the key index is reset to 0, so the blank new record is
    // shown instead.
    if (m_no != 0) {
        table.setIndex(m_desc.index_cle);
        table.Seek(QStringLiteral("="), {m_no});
        if (table.NoMatch()) m_no = 0;  // gone meanwhile: nothing of it may stay on screen
    }
    // The counter is restored even when showing throws; otherwise every later edit would be taken
    // for filling and never marked.
    ++m_affichage;
    try {
        if (m_no != 0) Afficher_Enregistree(table);
        else Afficher_Vierge();
    } catch (...) {
        --m_affichage;
        throw;
    }
    --m_affichage;
    // Colours are reset after the counter is back to 0, so every bound control ends black whatever
    // the filling signals did.
    Couleur_Normale();
    // A report never carries the field of another record.
    Contexte_Erreur.Erreur_Nom_Champ.clear();
    Contexte_Erreur.Erreur_Champ_Avant.clear();
    // Dependents follow only once the record, its colours and the cleared error context are in
    // place.
    m_points.Affiche_Dependant();
}

void EditeurFiche::Afficher_Enregistree(dao::Recordset& table) {
    // Everything is read before any control is set: a control's handler may move the table.
    std::vector<QVariant> valeurs;
    valeurs.reserve(m_liaisons.size());
    // One slot per binding, null for unbound ones, so valeurs[i] always matches m_liaisons[i].
    for (const Liaison& l : m_liaisons) valeurs.push_back(l.champ.isEmpty() ? QVariant() : table[l.champ].Value());
    // The stored validation is kept only when the window has a validation box; the guard later
    // compares against it.
    m_validee = m_c.validee && table[QStringLiteral("VALIDATION")].Value().toBool();
    // The date is read only when there is both a label and a date stamp field.
    const QString date = m_c.date_maj && !m_desc.estampilles.date.isEmpty() ? Sans_Null(table[m_desc.estampilles.date].Value()) : QString();
    m_points.Lire_Champs(table);

    for (std::size_t i = 0; i < m_liaisons.size(); ++i) {
        const Liaison& l = m_liaisons[i];
        if (l.champ.isEmpty()) continue;
        const QVariant& v = valeurs[i];
        if (auto* t = qobject_cast<ui::TextBox*>(l.controle)) t->setText(Sans_Null(v));
        else if (auto* m = qobject_cast<ui::TextBoxMulti*>(l.controle)) m->setText(Sans_Null(v));
        else if (auto* c = qobject_cast<ui::ComboBox*>(l.controle)) Combo_Selectionner(table, *c, l.champ, qint16(v.toInt()));
        else if (auto* k = qobject_cast<QCheckBox*>(l.controle)) k->setChecked(v.toBool());
    }
    if (m_c.validee) m_c.validee->setChecked(m_validee);
    if (m_c.numero) m_c.numero->setText(m_points.Libelle(m_no));
    if (m_c.date_maj) m_c.date_maj->setText(date);
    m_nouvelle = false;
    m_modifiee = false;
    // Nothing pending: save and cancel off, add and delete on.
    Boutons_Edition(false, false, true, true);
    Navigation_Visible(true);
}

void EditeurFiche::Afficher_Vierge() {
    // Clears the list highlight silently, so no Click shows another record over the blank one.
    Surligner(0);
    for (const Liaison& l : m_liaisons) {
        if (l.champ.isEmpty()) continue;
        if (auto* t = qobject_cast<ui::TextBox*>(l.controle)) t->setText(QString());
        else if (auto* m = qobject_cast<ui::TextBoxMulti*>(l.controle)) m->setText(QString());
        else if (auto* c = qobject_cast<ui::ComboBox*>(l.controle)) c->setListIndex(c->ListCount() > 0 ? 0 : -1);
        else if (auto* k = qobject_cast<QCheckBox*>(l.controle)) k->setChecked(false);
    }
    m_points.Vider_Champs();
    if (m_c.validee) m_c.validee->setChecked(false);
    if (m_c.numero) m_c.numero->setText(QString());
    if (m_c.date_maj) m_c.date_maj->setText(Sans_Null(QDate::currentDate()));
    m_validee = false;
    m_nouvelle = true;
    m_modifiee = false;
    // Delete stays disabled: a blank record has nothing stored to delete.
    Boutons_Edition(false, false, true, false);
    Navigation_Visible(false);
}

void EditeurFiche::Couleur_Normale() {
    for (const Liaison& l : m_liaisons) {
        // In the tick-colour mode a check box's colour follows its tick (Case_Cliquee), so
        // resetting it here would lose the red of a ticked box.
        if (qobject_cast<QCheckBox*>(l.controle) && !m_desc.cases_rouges_au_clic) continue;  // red while ticked
        Couleur_Texte(l.couleur ? *l.couleur : *l.controle, Noir);
    }
    // The validation box is not a binding, so in the click mode it is reset here separately.
    if (m_c.validee && m_desc.cases_rouges_au_clic) Couleur_Texte(*m_c.validee, Noir);
}

// Two modes. Click mode: only a user click marks the record and reddens. Tick mode: a click marks
// it unless the core is filling, and the colour follows the tick; showing a ticked record gives
// m_affichage 1, no mark, red text.
void EditeurFiche::Case_Cliquee(const QCheckBox& c, QWidget& cible) {
    if (m_desc.cases_rouges_au_clic) {
        // Showing a record is no click: Couleur_Normale follows it.
        if (m_affichage > 0) return;
        Modifie();
        Couleur_Texte(cible, Rouge);
        return;
    }
    if (m_affichage == 0) Modifie();
    // Ticked reads red, also when a record is shown ticked.
    Couleur_Texte(cible, c.isChecked() ? Rouge : Noir);
}

void EditeurFiche::Boutons_Edition(bool enregistrer, bool annuler, bool ajouter, bool supprimer) {
    if (m_c.enregistrer) m_c.enregistrer->setEnabled(enregistrer);
    if (m_c.annuler) m_c.annuler->setEnabled(annuler);
    if (m_c.ajouter) m_c.ajouter->setEnabled(ajouter);
    if (m_c.supprimer) m_c.supprimer->setEnabled(supprimer);
}

void EditeurFiche::Navigation_Visible(bool visible) {
    for (QPushButton* b : {m_c.premier, m_c.avant, m_c.apres, m_c.dernier})
        if (b) b->setVisible(visible);
}

// ---- Marking ---------------------------------------------------------------------

void EditeurFiche::Modifie() {
    // Without tracking nothing changes: the buttons stay as shown and m_modifiee stays false.
    if (!Suivi()) return;
    m_modifiee = true;
    Boutons_Edition(true, true, false, false);
}

void EditeurFiche::Liaison_Modifiee(const Liaison& l) {
    // The colour target defaults to the control itself when no separate widget is given.
    QWidget& cible = l.couleur ? *l.couleur : *l.controle;
    if (auto* k = qobject_cast<QCheckBox*>(l.controle)) {
        Case_Cliquee(*k, cible);
        return;
    }
    // Text and combo changes made while a record is being shown are not edits.
    if (m_affichage > 0) return;
    Modifie();
    Couleur_Texte(cible, Rouge);
}

// Remembers the field name and its text as it was on leaving, for Signaler_Erreur; a check box
// leaves the text empty.
void EditeurFiche::Champ_Quitte(const Liaison& l) {
    if (l.champ_erreur.isEmpty()) return;
    QString texte;
    if (auto* t = qobject_cast<ui::TextBox*>(l.controle)) texte = t->Text();
    else if (auto* m = qobject_cast<ui::TextBoxMulti*>(l.controle)) texte = m->Text();
    else if (auto* c = qobject_cast<ui::ComboBox*>(l.controle)) texte = c->Text();
    Contexte_Erreur.Erreur_Nom_Champ = l.champ_erreur;
    Contexte_Erreur.Erreur_Champ_Avant = texte;
}

// ---- The list and the moving buttons ------------------------------------------------

int EditeurFiche::Ligne(qint16 cle) const {
    if (!m_c.liste) return -1;
    for (int i = 0; i < m_c.liste->ListCount(); ++i)
        if (m_c.liste->ItemData(i) == cle) return i;
    return -1;
}

void EditeurFiche::Surligner(qint16 cle) {
    if (!m_c.liste) return;
    // The previous silence is restored rather than cleared, so a call nested inside another silent
    // step keeps it silent.
    const bool avant = m_muet;
    m_muet = true;
    // Key 0, or a key missing from the list, clears the selection.
    m_c.liste->setListIndex(cle == 0 ? -1 : Ligne(cle));
    m_muet = avant;
}

void EditeurFiche::Liste_Charger() {
    if (!m_c.liste) {
        Affiche();
        return;
    }
    // Saved and restored because Ouvrir already raises it before calling here.
    const bool avant = m_chargement;
    m_chargement = true;
    ui::ListBox& liste = *m_c.liste;
    {
        const bool muet = m_muet;
        m_muet = true;
        // Clearing may raise Click; silenced so it shows nothing.
        liste.Clear();
        m_muet = muet;
    }
    m_points.Liste_Remplir(liste);
    int ligne = m_no == 0 ? -1 : Ligne(m_no);
    // With absente_premiere a stored key missing from the list shows row 0; for example a record
    // 12 that is absent from a 5-row list shows the first row.
    if (ligne < 0 && m_no != 0 && m_desc.absente_premiere && liste.ListCount() > 0) ligne = 0;
    if (ligne >= 0) {
        // The line is already selected, so the record is shown directly instead of through a
        // selection change.
        if (liste.ListIndex() == ligne) {
            m_no = qint16(liste.ItemData(ligne));
            Affiche();
        } else {
            liste.setListIndex(ligne);  // its Click shows the record
        }
    } else {
        // No line to select: the blank new record.
        m_no = 0;
        Affiche();
    }
    m_chargement = avant;
}

void EditeurFiche::Liste_Click() {
    if (m_muet) return;
    ui::ListBox& liste = *m_c.liste;
    const int ligne = liste.ListIndex();
    // A change of line while edits are pending must settle them first; during loading the click
    // only shows.
    if (!m_chargement && m_modifiee) {
        // The chosen key is read before saving, because a save refills the list and can move its
        // selection.
        const qint16 choisie = ligne >= 0 ? qint16(liste.ItemData(ligne)) : qint16(0);
        const bool abandon = !m_desc.question_quitter.isEmpty() &&
                             ui::MsgBox(m_desc.question_quitter, ui::vbYesNo) != ui::vbYes;
        // Unless the user chose to drop the edits, they are saved through the guard; if that
        // fails, the highlight goes back to the edited record.
        if (!abandon && !Enregistrer_Garde()) {
            Surligner(m_no);  // the edited record stays, and so does its line
            return;
        }
        // After the refill the chosen key is looked up again; when it is gone, the current record
        // is not replaced.
        if (choisie == 0 || Ligne(choisie) < 0) return;
        m_no = choisie;
        const bool avant = m_chargement;
        m_chargement = true;
        // Otherwise setting the index raises Click again, which, with m_chargement raised, takes
        // the plain path below.
        if (liste.ListIndex() == Ligne(choisie)) Affiche();
        else liste.setListIndex(Ligne(choisie));
        m_chargement = avant;
        return;
    }
    // No selection: the record shown stays.
    if (ligne < 0) return;
    m_no = qint16(liste.ItemData(ligne));
    Affiche();
}

Navigation EditeurFiche::Navigation_Controles() const {
    // Dereferences every navigation control; Deplacer checks them first.
    return {*m_c.liste, *m_c.premier, *m_c.avant, *m_c.apres, *m_c.dernier};
}

void EditeurFiche::Deplacer(bool (*deplacer)(const Navigation&)) {
    // Pending edits are saved through the guard first; a refused or failed save cancels the move.
    if (!Enregistrer_Garde()) return;
    if (!m_c.liste || !m_c.premier || !m_c.avant || !m_c.apres || !m_c.dernier) return;
    // The selection change has already shown the record through Click; only the key is read back
    // here.
    if (deplacer(Navigation_Controles())) m_no = qint16(m_c.liste->ItemData(m_c.liste->ListIndex()));
}

void EditeurFiche::Premier() { Deplacer(Navigation_Premier); }
void EditeurFiche::Precedent() { Deplacer(Navigation_Precedent); }
void EditeurFiche::Suivant() { Deplacer(Navigation_Suivant); }
void EditeurFiche::Dernier() { Deplacer(Navigation_Dernier); }

}  // namespace editeurs
