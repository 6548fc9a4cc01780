/*
 * Builds the version text and resets session state: Tables_Liberer drops each table reference
 * Tables_Session lists, and Etat_Reinitialiser resets every global group.
 */
#include "session/mGazettes.h"

namespace mGazettes {

QString Version_Programme_Texte() {
    return QStringLiteral("%1.%2.%3").arg(Version_Programme).arg(Revision_Programme).arg(Correction_Programme);
}

void Tables_Liberer() {
    for (const Table_Session& t : Tables_Session())
        (Tables.*t.membre).reset();
}

void Etat_Reinitialiser() {
    Tables = {};
    Courants = {};
    Session = {};
    Contexte_Rubrique = {};
    Contexte_Erreur = {};
}

}  // namespace mGazettes
