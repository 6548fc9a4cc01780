/*
 * Connects lookup tables to combo boxes, with each entry carrying its record number from the
 * NO_<field> column as item data. Combo_Remplir writes that data and Combo_Selectionner matches
 * it; Combo_Vers_Champ and Combo_Note read it back from the selection. Liste_Gerer stores the
 * combo's current entry and the table's names in the shared Contexte_Rubrique and shows the lookup
 * editor. It then reads back Rubrique_Courante, refills the combo and either selects the returned
 * entry or restores the old one. The *_Nom functions look names up through Nom_Liste.
 */
#include "session/listes.h"

#include <QSignalBlocker>

#include "session/fenetres.h"
#include "session/mGazettes.h"
#include "catalogue/routines.h"
#include "catalogue/textes.h"
#include "ui/combobox.h"

namespace mGazettes {

namespace {

// The name of entry `numero` of a lookup table; "" when the row is missing.
QString Nom_Liste(const std::shared_ptr<dao::Recordset>& table, const QString& champ, qint16 numero) {
    dao::Recordset& t = Table_Ouverte(table);
    // The index name follows the NO_<field> pattern, e.g. "NO_AUTEUR" for Auteur_Nom; the seek
    // leaves that index and record current on the shared recordset.
    t.setIndex(QStringLiteral("NO_") + champ);
    t.Seek(QStringLiteral("="), {numero});
    if (t.NoMatch()) return QString();
    return Sans_Null(t[champ].Value());
}

}  // namespace

void Liste_Gerer(const QString& origine, const std::shared_ptr<dao::Recordset>& table, ui::ComboBox& combo,
                 const QString& index, const QString& libelle, const QString& champ, bool modifiable) {
    const bool choisie = combo.ListIndex() >= 0;
    // With no entry selected, the editor is handed 0 as the current entry.
    const qint16 montree = choisie ? qint16(combo.ItemData(combo.ListIndex())) : qint16(0);
    const QString conseil = combo.ToolTipText();
    Contexte_Rubrique.Rubrique_Courante = montree;
    Contexte_Rubrique.Rubrique_Origine = origine;
    Contexte_Rubrique.Rubrique_Table = table;
    Contexte_Rubrique.Rubrique_Combo = &combo;
    Contexte_Rubrique.Rubrique_Index = index;
    Contexte_Rubrique.Rubrique_Libelle = libelle;
    Contexte_Rubrique.Rubrique_Champ = champ;
    Contexte_Rubrique.Rubrique_Champ_No = QStringLiteral("NO_") + champ;
    Contexte_Rubrique.Rubrique_Modifiable = modifiable;

    Fenetre_Montrer(Fenetres().Rubriques);

    // Read right after the editor call returns; -1 or the number shown both lead to the keep route
    // below.
    const qint16 rendue = Contexte_Rubrique.Rubrique_Courante;
    // Refilling clears the tip; only the keep route puts the old tip back.
    Combo_Remplir(Table_Ouverte(table), combo, index, champ, QStringLiteral("NO_") + champ, QString());
    // Example: the combo showed 5; the editor returns 8, so 8 is selected with a Click; it returns
    // 5 or -1, so 5 stays selected without one.
    if (rendue != -1 && rendue != montree) {
        // Another entry: its Click marks the caller's record modified.
        Combo_Selectionner(*table, combo, QStringLiteral("NO_") + champ, rendue);
        return;
    }
    // Nothing chosen (a new entry left unsaved, or the entry shown): the caller keeps what it
    // showed, renamed perhaps, and nothing is marked modified.
    const QSignalBlocker sansClick(combo);
    // When nothing was selected before, -1 leaves the refilled combo with no selection.
    Combo_Selectionner(*table, combo, QStringLiteral("NO_") + champ, choisie ? montree : qint16(-1));
    combo.setToolTipText(conseil);
}

void Combo_Remplir(dao::Recordset& table, ui::ComboBox& combo, const QString& /*index*/, const QString& champ,
                   const QString& champNo, const QString& info) {
    combo.Clear();
    // MoveFirst is called only on a non-empty table, so an empty table leaves the combo empty.
    if (table.RecordCount() > 0) {
        table.MoveFirst();
        while (!table.Eof()) {
            combo.AddItem(Sans_Null(table[champ].Value()));
            // A Null number becomes item data 0.
            combo.setItemData(combo.NewIndex(), table[champNo].Value().toInt());
            table.MoveNext();
        }
    }
    combo.setToolTipText(info);
}

void Combo_Selectionner(dao::Recordset& /*table*/, ui::ComboBox& combo, const QString& /*champ*/, qint16 cle) {
    for (int i = 0; i < combo.ListCount(); ++i) {
        // The first entry with that number wins if numbers repeat.
        if (combo.ItemData(i) == cle) {
            combo.setListIndex(i);
            return;
        }
    }
    combo.setListIndex(-1);
}

void Combo_Vers_Champ(dao::Recordset& table, ui::ComboBox& combo, const QString& champ) {
    const int i = combo.ListIndex();
    // No selection writes 0, the value that the presence check treats as an empty field.
    table[champ] = QVariant::fromValue<qint16>(i < 0 ? qint16(0) : qint16(combo.ItemData(i)));
}

void Combo_Note(dao::Recordset& table, ui::ComboBox& combo, const QString& index) {
    const int i = combo.ListIndex();
    if (i < 0) {
        combo.setToolTipText(QString());
        return;
    }
    // Uses the index name given by the caller rather than one built from the field.
    table.setIndex(index);
    table.Seek(QStringLiteral("="), {QVariant::fromValue<qint16>(qint16(combo.ItemData(i)))});
    combo.setToolTipText(table.NoMatch() ? QString() : Sans_Null(table[QStringLiteral("NOTE")].Value()));
}

QString Auteur_Nom(qint16 numero) { return Nom_Liste(Tables.Table_Auteurs, QStringLiteral("AUTEUR"), numero); }
QString Support_Nom(qint16 numero) { return Nom_Liste(Tables.Table_Supports, QStringLiteral("SUPPORT"), numero); }
QString Genre_Nom(qint16 numero) { return Nom_Liste(Tables.Table_Genres, QStringLiteral("GENRE"), numero); }
QString Editeur_Nom(qint16 numero) { return Nom_Liste(Tables.Table_Editeurs, QStringLiteral("EDITEUR"), numero); }
QString Format_Nom(qint16 numero) { return Nom_Liste(Tables.Table_Formats, QStringLiteral("FORMAT"), numero); }

}  // namespace mGazettes
