#pragma once
// The tables of the two bases as the session holds them open: one member each,
// and one list that gives each member its stored name and its base.
#include <QString>
#include <memory>
#include <vector>

#include "dao/dao.h"

namespace mGazettes {

struct Etat_Tables {
    QString Dossier_Bases;
    QString Fichier_Base_Reference;
    QString Fichier_Base_Personnelle;
    bool Base_Reference_Ouverte = false;
    bool Base_Personnelle_Ouverte = false;
    std::shared_ptr<dao::Database> Base_Reference;
    std::shared_ptr<dao::Database> Base_Personnelle;

    // Reference tables.
    std::shared_ptr<dao::Recordset> Table_Generale;
    std::shared_ptr<dao::Recordset> Table_Rubriques;
    std::shared_ptr<dao::Recordset> Table_Auteurs;
    std::shared_ptr<dao::Recordset> Table_Gazettes;
    std::shared_ptr<dao::Recordset> Table_Numeros;
    std::shared_ptr<dao::Recordset> Table_Articles;
    std::shared_ptr<dao::Recordset> Table_Formats;
    std::shared_ptr<dao::Recordset> Table_Genres;
    std::shared_ptr<dao::Recordset> Table_Editeurs;
    std::shared_ptr<dao::Recordset> Table_Imprimeurs;
    std::shared_ptr<dao::Recordset> Table_Periodicites;

    // Personal tables (Table_Articles_Perso is the personal base's "Articles").
    std::shared_ptr<dao::Recordset> Table_Utilisateur;
    std::shared_ptr<dao::Recordset> Table_Articles_Perso;
    std::shared_ptr<dao::Recordset> Table_Possessions;
    std::shared_ptr<dao::Recordset> Table_Supports;
    std::shared_ptr<dao::Recordset> Table_Stockages;
    std::shared_ptr<dao::Recordset> Table_Etats;
    std::shared_ptr<dao::Recordset> Table_Erreurs_Gazette;
    std::shared_ptr<dao::Recordset> Table_Erreurs_Numero;
    std::shared_ptr<dao::Recordset> Table_Erreurs_Article;
};

enum class Base_Table { Reference, Personnelle };

// One open table: the member that holds it, the table's stored name, its base.
struct Table_Session {
    std::shared_ptr<dao::Recordset> Etat_Tables::*membre;
    QString nom;
    Base_Table base;
};
// Every member above, in the order in which the session opens them.
const std::vector<Table_Session>& Tables_Session();

}  // namespace mGazettes
