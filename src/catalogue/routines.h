#pragma once
// Small shared routines on texts, paths and file names.
#include <QString>
#include <memory>

namespace dao {
class Recordset;
}

namespace mGazettes {

// The text with every CR LF pair replaced by one blank; a lone CR or LF stays.
QString Texte_Sans_Retour(const QString& texte);

// The table itself; rz::Erreur 91 when it is not open (no recordset).
dao::Recordset& Table_Ouverte(const std::shared_ptr<dao::Recordset>& table);

// resultat := the field of the table's current record as text ("" for Null), on one line
// as Texte_Sans_Retour makes it. No current record raises the engine's error.
void Champ_Sans_Retour(QString& resultat, const std::shared_ptr<dao::Recordset>& table, const QString& champ);

// Splits chemin at its last path separator: dossier := the text before it, fichier := the text
// after it. Without a separator fichier := "" and dossier is left as it was; an empty path
// leaves both as they were.
void Chemin_Separer(const QString& chemin, QString& dossier, QString& fichier);

// The text without \ / : ? " < >, and without * unless garderEtoile.
QString Nom_Fichier_Valide(const QString& texte, bool garderEtoile);

}  // namespace mGazettes
