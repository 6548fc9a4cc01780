// Downloads of the bases from the program's web site ("Fichier - Télécharger").
#include "main_window/fGazettes.h"
#include "session/bases_telechargement.h"

void fGazettes::mFichierTelechargerReference_Click() { Telecharger_Base_Reference(); }

void fGazettes::mFichierTelechargerPersonnelle_Click() { Telecharger_Base_Personnelle(); }

void fGazettes::Telecharger_Base_Reference() { mGazettes::Telecharger_Base_Reference(); }

void fGazettes::Telecharger_Base_Personnelle() { mGazettes::Telecharger_Base_Personnelle(); }
