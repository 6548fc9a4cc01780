// The personal-copies editor and the presence-rules menu entry.
#include "editors/fArticles_Perso.h"
#include "main_window/fGazettes.h"

void fGazettes::Menus_Copies_Connecter() {}

// The personal-copies editor, on No_Article_Perso_Courant (0: a new copy).
void fGazettes::Editeur_Article_Perso_Afficher() { fArticles_Perso::Montrer(); }
