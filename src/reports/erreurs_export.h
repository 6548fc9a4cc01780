#pragma once
// The error-list file of one error table: the header of its column names, then
// one line per report in the order of the key index, every value as the list
// shows it and the NOTE on one line.
#include <QString>
#include <memory>

#include "dao/dao.h"

namespace erreurs {

// Writes the file under a temporary name and gives it its name once complete;
// the number of report lines. Any failure raises rz::Erreur and leaves no file.
long Erreurs_Ecrire(const std::shared_ptr<dao::Recordset>& table, const QString& index, const QString& chemin);

}  // namespace erreurs
