// Error reports: the lists, exports and print requests of the menus.
#include "main_window/fGazettes.h"

void fGazettes::Menus_Erreurs_Connecter() {}
