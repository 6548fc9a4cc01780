#pragma once
// The image list: the ordinary files of a folder, one line each.
#include <QString>

namespace exports {

// Writes the list of the ordinary files of `dossier` (no sub-folder, no hidden
// or system file, in the file system's order) into `chemin`, ";"-separated when
// the name ends in "csv", TAB-separated otherwise; returns the number of files.
int Images_Ecrire(const QString& dossier, const QString& chemin);

}  // namespace exports
