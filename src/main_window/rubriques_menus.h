#pragma once
// The main window's lookup-list launcher and the ten lookup lists of its
// "Affichage - Rubriques" menu.
#include <QString>
#include <memory>
#include <vector>

#include "dao/dao.h"

namespace fenetre_principale {

// Stores the lookup-list editor's context and shows the editor modally; refreshes
// nothing afterwards. Leaves the calling-combo part of the context alone.
void Rubrique_Afficher(const QString& origine, const QString& info, const QString& libelle,
                       const std::shared_ptr<dao::Recordset>& table, const QString& index, const QString& champ,
                       qint16 courante, bool modifiable);

// One lookup-list entry of the menu.
struct MenuRubrique {
    QString menu;     // control name of the menu entry
    QString champ;    // text field; the index and key are "NO_" + champ
    std::shared_ptr<dao::Recordset>* table;  // the session's recordset variable
    QString libelle;  // caption label
    QString info;     // information text
    QString origine;  // caller tag; "" for the personal lists (the user's initials)
    qint16 courante;  // entry shown first
};
// The ten entries, in menu order.
const std::vector<MenuRubrique>& Menus_Rubriques();

// The handler of one of the ten entries, by its control name: Rubrique_Afficher
// with the entry's values and Mode_Administrateur. False for an unknown name.
bool Menu_Rubrique_Click(const QString& menu);

}  // namespace fenetre_principale
