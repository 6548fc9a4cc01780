#pragma once
// Structure of the two bases: every table, field, key and index under its
// stored name, tables in the order in which the session opens them.
#include <QString>
#include <vector>

#include "dao/dao.h"

namespace structure {

// File names and the password shared by both bases.
inline const QString FichierReference = QStringLiteral("RZ_Base_Gazettes.mdb");
inline const QString FichierPersonnel = QStringLiteral("RZ_Base_Gazettes_Personnels.mdb");
inline const QString PrefixePersonnel = QStringLiteral("RZ_Base_Gazettes_Pe");  // 19 characters
// The password as a plain literal, for the tools that build their own connect string.
inline constexpr char MotDePasseTexte[] = "wq5827";
inline const QString MotDePasse = QString::fromLatin1(MotDePasseTexte);
inline QString Connexion() { return QStringLiteral(";pwd=") + MotDePasse; }

// Structure version written by this program (VERSION_BASE / REVISION_BASE).
constexpr int VersionBase = 1;
constexpr int RevisionBase = 0;

// Reference base: Générale, Rubriques, Auteurs, Gazettes, Numéros, Articles,
// Formats, Genres, Editeurs, Imprimeurs, Périodicités.
const std::vector<dao::DefTable>& Tables_Reference();
// Personal base: Utilisateur, Articles, Possessions, Supports, Stockages, Etats,
// Erreurs_Gazette, Erreurs_Numero, Erreurs_Article.
const std::vector<dao::DefTable>& Tables_Personnelles();

// Declared size of a text column, by field name (the same name has the same
// size in every table); 0 for a field that is not a sized text.
int Taille(const QString& champ);

// One table of a list, nullptr when absent.
const dao::DefTable* Table(const std::vector<dao::DefTable>& tables, const QString& nom);

// A lookup list: table, key field "NO_" + name field, key index named like the key.
struct Liste {
    QString table;
    QString champ;  // name field (AUTEUR, FORMAT, ...)
    QString cle() const { return QStringLiteral("NO_") + champ; }
    bool personnelle;
};
// The ten lookup lists, reference ones first, each in opening order.
const std::vector<Liste>& Listes();

}  // namespace structure
