// Options, compaction, administration tools and the table viewer.
#include "main_window/fGazettes.h"

void fGazettes::Menus_Outils_Connecter() {}
