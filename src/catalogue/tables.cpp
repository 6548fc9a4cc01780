/*
 * Ties each recordset member of Etat_Tables, through a pointer to member, to the table's stored
 * name and to the base that holds it, so that one loop can treat every table the same way. The
 * vector is built on the first call and kept until the program ends. Its order follows
 * Tables_Reference, then Tables_Personnelles.
 */
#include "catalogue/tables.h"

namespace mGazettes {

const std::vector<Table_Session>& Tables_Session() {
    using B = Base_Table;
    using T = Etat_Tables;
    // Articles appears twice, once for each base, so a lookup by name must also match the base to
    // find the right member.
    static const std::vector<Table_Session> tables{
        {&T::Table_Generale, QStringLiteral("Générale"), B::Reference},
        {&T::Table_Rubriques, QStringLiteral("Rubriques"), B::Reference},
        {&T::Table_Auteurs, QStringLiteral("Auteurs"), B::Reference},
        {&T::Table_Gazettes, QStringLiteral("Gazettes"), B::Reference},
        {&T::Table_Numeros, QStringLiteral("Numéros"), B::Reference},
        {&T::Table_Articles, QStringLiteral("Articles"), B::Reference},
        {&T::Table_Formats, QStringLiteral("Formats"), B::Reference},
        {&T::Table_Genres, QStringLiteral("Genres"), B::Reference},
        {&T::Table_Editeurs, QStringLiteral("Editeurs"), B::Reference},
        {&T::Table_Imprimeurs, QStringLiteral("Imprimeurs"), B::Reference},
        {&T::Table_Periodicites, QStringLiteral("Périodicités"), B::Reference},
        {&T::Table_Utilisateur, QStringLiteral("Utilisateur"), B::Personnelle},
        {&T::Table_Articles_Perso, QStringLiteral("Articles"), B::Personnelle},
        {&T::Table_Possessions, QStringLiteral("Possessions"), B::Personnelle},
        {&T::Table_Supports, QStringLiteral("Supports"), B::Personnelle},
        {&T::Table_Stockages, QStringLiteral("Stockages"), B::Personnelle},
        {&T::Table_Etats, QStringLiteral("Etats"), B::Personnelle},
        {&T::Table_Erreurs_Gazette, QStringLiteral("Erreurs_Gazette"), B::Personnelle},
        {&T::Table_Erreurs_Numero, QStringLiteral("Erreurs_Numero"), B::Personnelle},
        {&T::Table_Erreurs_Article, QStringLiteral("Erreurs_Article"), B::Personnelle},
    };
    return tables;
}

}  // namespace mGazettes
