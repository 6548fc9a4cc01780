#pragma once
// Lookup lists and their combo boxes: fill a combo from a lookup table, select
// an entry by number, write the chosen number back, show the entry's note as
// the tip, turn numbers into names, and open the lookup-list editor on a combo.
#include <QString>
#include <functional>
#include <memory>

#include "dao/dao.h"

namespace ui {
class ComboBox;
}

namespace mGazettes {

// Opens the lookup-list editor on the combo's table (context in mGazettes.h:
// Rubrique_*), then refills the combo. When the editor hands back another entry,
// the combo selects it (its Click: the caller's record is modified); when it hands
// back the entry shown or a new unsaved one (-1), the combo keeps its entry, without a Click.
void Liste_Gerer(const QString& origine, const std::shared_ptr<dao::Recordset>& table, ui::ComboBox& combo,
                 const QString& index, const QString& libelle, const QString& champ, bool modifiable);

// One entry per row, in the order of the table's current index (the index name is
// not applied); text = champ, item data = champNo; then the tip text.
void Combo_Remplir(dao::Recordset& table, ui::ComboBox& combo, const QString& index, const QString& champ,
                   const QString& champNo, const QString& info);
// Selects the first entry whose item data is cle, none (-1) when no entry has it.
// The table and field are not used. Selecting runs the combo's Click.
void Combo_Selectionner(dao::Recordset& table, ui::ComboBox& combo, const QString& champ, qint16 cle);
// Writes the selected entry's number (0 when none) into the field of the record
// being edited or added.
void Combo_Vers_Champ(dao::Recordset& table, ui::ComboBox& combo, const QString& champ);
// Tip := NOTE of the selected entry's row ("" when nothing is selected, the note
// is Null or the row is missing). Leaves the index set on the table.
void Combo_Note(dao::Recordset& table, ui::ComboBox& combo, const QString& index);

// Number to name, "" for a Null name or a number without a row.
QString Auteur_Nom(qint16 numero);
QString Support_Nom(qint16 numero);
QString Genre_Nom(qint16 numero);
QString Editeur_Nom(qint16 numero);
QString Format_Nom(qint16 numero);

}  // namespace mGazettes
