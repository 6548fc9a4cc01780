#pragma once
// The user's private temporary folder of this run.
#include <QString>

namespace services {

// The folder, made on first use under the system's temporary folder, readable
// by its owner only, removed with its contents when the program ends. Returned
// with a trailing separator; "" when it cannot be made (a later call tries
// again). Fixed files of the program, such as the picture being shown, live
// there rather than at a shared, predictable path.
QString Dossier_Temporaire();

// True when the file lies in that folder, made already (asking does not make it).
bool Dans_Dossier_Temporaire(const QString& fichier);

}  // namespace services
