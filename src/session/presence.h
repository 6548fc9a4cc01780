#pragma once
// The field-presence rule of table Rubriques: before a record is saved, an empty
// field that its rule calls obligatory or recommended is reported, taking into
// account whether the record is marked validated.
#include <QString>

namespace mGazettes {

// "Fiche validée" as a three-state box gives it: 0 not ticked, 1 ticked, 2 undetermined.
enum Etat_Validation : int { Non_Validee = 0, Validee = 1, Indeterminee = 2 };

// True when the save may go on. `valeur` 0 is an empty field (a lookup's no-choice entry).
// "O" empty: refused (with its message) once validated or undetermined, a warning only while
// not validated; "R" empty and validated: the user is asked whether to fill it ("Oui" refuses).
// `type`, the first letter of TABLE, picks the row when a caption serves several record types
// ("" or no such row: the first row of that caption). Leaves "RUBRIQUE" as the table's index.
bool Controle_Presence_Rubrique(const QString& rubrique, int valeur, int validation, const QString& type = {});

}  // namespace mGazettes
