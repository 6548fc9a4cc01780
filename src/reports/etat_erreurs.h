#pragma once
// The printed lists of the error reports on titles, issues and articles: one
// block of lines per report, in the order of the report numbers.
#include "reports/etat_moteur.h"

namespace etats {

void Etat_Erreurs_Gazettes(Moteur_Etat& etat);
void Etat_Erreurs_Numeros(Moteur_Etat& etat);
void Etat_Erreurs_Articles(Moteur_Etat& etat);

}  // namespace etats
