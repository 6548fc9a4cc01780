#pragma once
// Writing and deleting the catalogue's records, the same whoever does it: the
// stamped write (update date, updater's name cut to its column, Update, the
// reference-changed flag) and the delete.
#include <QString>
#include <QStringList>

namespace dao {
class Recordset;
}

namespace mGazettes {

// The stamps a table's records carry.
struct Estampilles {
    QString date = QStringLiteral("DATE_MAJ");  // date of the last save ("" none)
    QStringList auteurs;                        // updater fields, each given the user's name cut to its Size
    bool base_reference = true;                 // a write or a delete marks the reference base changed
};
// An issue saved in the issue editor; a correction applied to an issue adds AUTEUR_MAJ.
Estampilles Estampilles_Numero();
Estampilles Estampilles_Correction_Numero();

// Inside an Edit or AddNew of the table's current record: the stamps in the user's name,
// Update, and the reference base marked changed in `modifiee`.
void Fiche_Ecrire_Estampillee(dao::Recordset& table, const Estampilles& e, const QString& utilisateur, bool& modifiee);

// Deletes the table's current record: Delete, the release of read locks, the reference
// base marked changed.
void Fiche_Supprimer(dao::Recordset& table, const Estampilles& e, bool& modifiee);

}  // namespace mGazettes
