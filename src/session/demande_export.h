#pragma once
// The save dialog every export asks the user with.
#include <QString>

#include "ui/boites.h"

namespace mGazettes {

// The save dialog of an export, in the working folder: the folder must exist, and a name
// typed without an extension gets ".csv" inside the dialog, so that the question before
// replacing a file names the file that will be written. Cancel raises error 32755.
ui::DemandeFichier Demande_Export(const QString& titre, const QString& filtre, const QString& nom);

}  // namespace mGazettes
