#include "main_window/fenetres.h"

#include "editors/fNumeros.h"
#include "editors/fRubriques.h"
#include "reports/fErreurArticle.h"
#include "reports/fErreurGazette.h"
#include "reports/fErreurNumero.h"
#include "reports/fEtats.h"
#include "session/fenetres.h"

namespace fenetre_principale {

void Fenetres_Installer() {
    mGazettes::Fenetres_Autres& f = mGazettes::Fenetres();
    f.Rubriques = [] { fRubriques::Montrer(); };
    f.Numeros = [] { fNumeros::Montrer(); };
    f.Erreur_Gazette = [] { fErreurGazette::Montrer(); };
    f.Erreur_Numero = [] { fErreurNumero::Montrer(); };
    f.Erreur_Article = [] { fErreurArticle::Montrer(); };
    f.Etats = [] { fEtats::Montrer(); };
}

}  // namespace fenetre_principale
