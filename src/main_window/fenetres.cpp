/*
 * Fills the session's table of window openers with functions that show this program's forms, so
 * code under session opens them without including the forms.
 */
#include "main_window/fenetres.h"

#include "editors/fNumeros.h"
#include "main_window/fGazettes.h"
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
    // Both error actions go to the fGazettes instance from ui::Forms, passing the table name
    // through.
    f.Erreurs_Exporter = [](const QString& table) { ui::Forms::Instance<fGazettes>().Erreurs_Exporter(table); };
    f.Erreurs_Imprimer = [](const QString& table) { ui::Forms::Instance<fGazettes>().Erreurs_Imprimer(table); };
}

}  // namespace fenetre_principale
