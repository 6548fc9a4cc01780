/*
 * Helpers shared by the record editors: text colour, the enabled state of the record buttons,
 * moving through a list box with its four navigation buttons, getting a new key, and the save
 * prompt shown on closing. Each navigation function moves the list's selection, then enables or
 * disables the first/previous and next/last button pairs to match. They change nothing and return
 * false when the list is empty or nothing is selected.
 */
#include "editors/editeur_commun.h"

#include <QPushButton>
#include <QWidget>

#include "catalogue/cles.h"
#include "dao/dao.h"
#include "ui/boites.h"
#include "ui/listbox.h"

namespace editeurs {

void Couleur_Texte(QWidget& controle, const QColor& couleur) {
    QPalette p = controle.palette();
    // Setting all three roles colours labels, edit boxes and buttons alike; the getter below reads
    // back WindowText only.
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(role, couleur);
    controle.setPalette(p);
}

QColor Couleur_Texte(const QWidget& controle) { return controle.palette().color(QPalette::WindowText); }

// A displayed record can be added to or deleted but has nothing to save; a modified one can only
// be saved or cancelled.
void Boutons_Fiche_Affichee(const BoutonsFiche& b) {
    b.enregistrer.setEnabled(false);
    b.annuler.setEnabled(false);
    b.ajouter.setEnabled(true);
    b.supprimer.setEnabled(true);
}

void Boutons_Fiche_Modifiee(const BoutonsFiche& b) {
    b.enregistrer.setEnabled(true);
    b.annuler.setEnabled(true);
    b.ajouter.setEnabled(false);
    b.supprimer.setEnabled(false);
}

namespace {

bool Position_Valide(const Navigation& n) { return n.liste.ListCount() > 0 && n.liste.ListIndex() >= 0; }

void Debut(const Navigation& n, bool actif) {
    n.avant.setEnabled(actif);
    n.premier.setEnabled(actif);
}

void Fin(const Navigation& n, bool actif) {
    n.apres.setEnabled(actif);
    n.dernier.setEnabled(actif);
}

}  // namespace

bool Navigation_Premier(const Navigation& n) {
    if (!Position_Valide(n)) return false;
    n.liste.setListIndex(0);
    Debut(n, false);
    Fin(n, true);
    return true;
}

bool Navigation_Dernier(const Navigation& n) {
    if (!Position_Valide(n)) return false;
    n.liste.setListIndex(n.liste.ListCount() - 1);
    Fin(n, false);
    Debut(n, true);
    return true;
}

// At the last entry the selection stays and next/last are disabled; moving onto the last entry
// leaves them enabled until a further call. Previous/first are enabled either way, so on a
// one-entry list only those two end up enabled.
bool Navigation_Suivant(const Navigation& n) {
    if (!Position_Valide(n)) return false;
    if (n.liste.ListIndex() >= n.liste.ListCount() - 1) {
        Fin(n, false);
    } else {
        n.liste.setListIndex(n.liste.ListIndex() + 1);
        Fin(n, true);
    }
    Debut(n, true);
    return true;
}

// The mirror of Navigation_Suivant: moving onto the first entry leaves previous/first enabled
// until the next call.
bool Navigation_Precedent(const Navigation& n) {
    if (!Position_Valide(n)) return false;
    if (n.liste.ListIndex() <= 0) {
        Debut(n, false);
    } else {
        n.liste.setListIndex(n.liste.ListIndex() - 1);
        Debut(n, true);
    }
    Fin(n, true);
    return true;
}

// Warns the user and returns false when Cle_Suivante finds no free number; cle changes only on
// success.
bool Cle_Nouvelle(dao::Recordset& table, const QString& index, const QString& champ, qint16& cle) {
    const std::optional<qint16> suivante = mGazettes::Cle_Suivante(table, index, champ);
    if (!suivante) {
        ui::MsgBox(QStringLiteral("La fiche ne peut pas être ajoutée : aucun numéro n'est plus libre après 32767."),
                   ui::vbExclamation);
        return false;
    }
    cle = *suivante;
    return true;
}

// True after Yes or Cancel, with annuler set for Cancel or for a failed save; No, or any other
// answer, returns false and leaves annuler untouched.
bool Fermeture_Enregistrer(bool& annuler, const std::function<bool()>& enregistrer) {
    switch (ui::MsgBox(QStringLiteral("Voulez-vous enregistrer les modifications ?"), ui::vbYesNoCancel + ui::vbQuestion)) {
    case ui::vbCancel:
        annuler = true;
        return true;
    case ui::vbYes:
        if (!enregistrer()) annuler = true;
        return true;
    default:
        return false;
    }
}

void Navigation_Visible(const Navigation& n, bool visible) {
    for (QPushButton* b : {&n.premier, &n.avant, &n.apres, &n.dernier})
        b->setVisible(visible);
}

}  // namespace editeurs
