#pragma once
// The program's windows that other subsystems show (session/fenetres.h).
namespace fenetre_principale {

// Installs every opener; main() calls it before loading the main window, and so do the window tests.
void Fenetres_Installer();

}  // namespace fenetre_principale
