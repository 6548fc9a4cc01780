#pragma once
// The reference list: the whole catalogue, one line per article, with a line
// for each issue without article and each title without issue.
#include <QString>

namespace exports {

// The sixteen column names of the reference list's header.
extern const char* const Entete_Reference[16];

// Writes the reference list into `chemin` (complete, or nothing on failure);
// returns the number of lines after the header. Errors are rz::Erreur.
int Reference_Ecrire(const QString& chemin);

}  // namespace exports
