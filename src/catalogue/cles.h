#pragma once
// Records by key: the record of one key, a text field of it, the records of one
// key in index order, and the key of a new record.
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>

#include "dao/dao.h"

namespace mGazettes {

// Makes the record of `table` whose key in `index` is `cle` current; false when none has it.
bool Chercher_Cle(dao::Recordset& table, const QString& index, const QVariant& cle);
// A text field of that record, "" when no record has the key (any more).
QString Texte_Par_Cle(dao::Recordset& table, const QString& index, const QVariant& cle, const QString& champ);

// Calls `ligne` on each record of `table` whose numeric field `champ` equals `cle`,
// in the order of `index` (an index whose first column is `champ`): a Seek "=" then
// a walk while the key holds. Returns the number of records visited (0: none).
int Parcourir_Egaux(dao::Recordset& table, const QString& index, const QString& champ, const QVariant& cle,
                    const std::function<void(dao::Recordset&)>& ligne);

// The key of a new row: the last key in key order + 1, 1 for an empty table;
// nothing when it would pass 32767 (the caller tells the user).
std::optional<qint16> Cle_Suivante(dao::Recordset& table, const QString& index, const QString& champ);

}  // namespace mGazettes
