#include "main_window/fenetres.h"

#include "editors/fRubriques.h"
#include "session/fenetres.h"

namespace fenetre_principale {

void Fenetres_Installer() {
    mGazettes::Fenetres_Autres& f = mGazettes::Fenetres();
    f.Rubriques = [] { fRubriques::Montrer(); };
}

}  // namespace fenetre_principale
