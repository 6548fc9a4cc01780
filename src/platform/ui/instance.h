#pragma once
// One running copy of the program per user: a lock that dies with the process.
#include <QString>

namespace ui {

// Takes the lock on first call; true if another running copy holds it.
bool Instance_Deja_Lancee(const QString& nomApplication);
// Where the lock lives.
QString Instance_Chemin_Verrou(const QString& nomApplication);
// Releases the lock (tests, orderly end).
void Instance_Liberer();

}  // namespace ui
