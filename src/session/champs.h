#pragma once
// Texts that read the session's state: the open issues table, the user's prefix.
#include <QString>

namespace mGazettes {

// The date of the issue on which Table_Numeros stands ("05 janv. 1985", "mars 1985", "").
// No current record raises the engine's error; no open table raises error 91.
QString Numero_Date_Texte();

// Prefixe_Perso, a blank, n on four digits.
QString Article_Perso_Libelle(qint16 n);

}  // namespace mGazettes
