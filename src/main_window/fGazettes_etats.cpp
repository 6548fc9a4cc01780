// Printed reports, the reference-list and image-list exports.
#include "main_window/fGazettes.h"

void fGazettes::Menus_Etats_Connecter() {}
