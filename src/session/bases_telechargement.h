#pragma once
// Fresh copies of the bases fetched from the program's web site into the
// bases folder, the previous file kept under its ".old" name.
#include <QString>

namespace mGazettes {

// Folder of the downloads when no base folder is known: "Ma Rayonnage" then "Bases"
// in the user's documents folder.
QString Dossier_Bases_Defaut();
// Creates that folder (and "Ma Rayonnage") when missing; rz::Erreur 75 when it cannot.
void Dossier_Bases_Defaut_Creer();

// The reference base "RZ_Base_Gazettes.mdb"; closes the session first.
void Telecharger_Base_Reference();
// The personal base "RZ_Base_Gazettes_Personnels.mdb"; closes the session once confirmed.
void Telecharger_Base_Personnelle();

}  // namespace mGazettes
