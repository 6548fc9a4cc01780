#include "session/mGazettes.h"

namespace mGazettes {

QString Version_Programme_Texte() {
    return QStringLiteral("%1.%2.%3").arg(Version_Programme).arg(Revision_Programme).arg(Correction_Programme);
}

void Tables_Liberer() {
    for (auto* table : {&Tables.Table_Generale, &Tables.Table_Rubriques, &Tables.Table_Auteurs,
                        &Tables.Table_Gazettes, &Tables.Table_Numeros, &Tables.Table_Articles,
                        &Tables.Table_Formats, &Tables.Table_Genres, &Tables.Table_Editeurs,
                        &Tables.Table_Imprimeurs, &Tables.Table_Periodicites, &Tables.Table_Utilisateur,
                        &Tables.Table_Articles_Perso, &Tables.Table_Possessions, &Tables.Table_Supports,
                        &Tables.Table_Stockages, &Tables.Table_Etats, &Tables.Table_Erreurs_Gazette,
                        &Tables.Table_Erreurs_Numero, &Tables.Table_Erreurs_Article})
        table->reset();
}

void Etat_Reinitialiser() {
    Tables = {};
    Courants = {};
    Session = {};
    Contexte_Rubrique = {};
    Contexte_Erreur = {};
}

}  // namespace mGazettes
