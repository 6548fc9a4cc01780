#pragma once
// Pieces that every record editor shares: the red text of an edited control,
// the record buttons of each editing state, and the four navigation buttons
// that move the selection of the sibling list.
#include <QColor>
#include <QString>
#include <functional>

class QPushButton;
class QWidget;

namespace ui {
class ListBox;
}
namespace dao {
class Recordset;
}

namespace editeurs {

// Text colours of a control: red while edited, black otherwise.
inline const QColor Rouge{255, 0, 0};
inline const QColor Noir{0, 0, 0};
void Couleur_Texte(QWidget& controle, const QColor& couleur);
QColor Couleur_Texte(const QWidget& controle);

// Ajouter, Supprimer, Enregistrer and Annuler of one editor.
struct BoutonsFiche {
    QPushButton& ajouter;
    QPushButton& supprimer;
    QPushButton& enregistrer;
    QPushButton& annuler;
};
// Nothing pending: Enregistrer and Annuler disabled, Ajouter and Supprimer enabled.
void Boutons_Fiche_Affichee(const BoutonsFiche& b);
// An edit pending: Enregistrer and Annuler enabled, Ajouter and Supprimer disabled.
void Boutons_Fiche_Modifiee(const BoutonsFiche& b);

// The sibling list and its four navigation buttons.
struct Navigation {
    ui::ListBox& liste;
    QPushButton& premier;
    QPushButton& avant;
    QPushButton& apres;
    QPushButton& dernier;
};
// Each does nothing when the list is empty or has no selection and returns false;
// otherwise sets the selection (which runs the list's Click when it moves), sets
// the buttons of the new position and returns true.
bool Navigation_Premier(const Navigation& n);
bool Navigation_Dernier(const Navigation& n);
bool Navigation_Suivant(const Navigation& n);
bool Navigation_Precedent(const Navigation& n);
// Shows or hides the four buttons.
void Navigation_Visible(const Navigation& n, bool visible);

// The key of a new row: the last key in key order + 1, 1 for an empty table.
// False, after telling the user, when it would pass 32767.
bool Cle_Nouvelle(dao::Recordset& table, const QString& index, const QString& champ, qint16& cle);

// Closing with edits pending: "Voulez-vous enregistrer les modifications ?". Cancel keeps
// the window (annuler); Yes saves through `enregistrer`, whose failure keeps it too; No
// closes without saving. False for No: the window hands nothing back.
bool Fermeture_Enregistrer(bool& annuler, const std::function<bool()>& enregistrer);

}  // namespace editeurs
