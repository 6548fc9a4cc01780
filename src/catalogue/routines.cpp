/*
 * Small shared helpers: text flattening, path splitting, file-name filtering and access to an
 * opened table.
 */
#include "catalogue/routines.h"

#include "catalogue/textes.h"
#include "core/erreur.h"
#include "dao/dao.h"
#include "services/chemins.h"

namespace mGazettes {

QString Texte_Sans_Retour(const QString& texte) {
    QString resultat = texte;
    // Only the pair CR LF becomes a space; a lone CR or LF stays. For example, "a\r\nb" gives "a
    // b".
    resultat.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    return resultat;
}

void Chemin_Separer(const QString& chemin, QString& dossier, QString& fichier) {
    // An empty path leaves both outputs untouched. A path without a separator clears fichier but
    // keeps dossier. If the separator is "/", "a/b/c" gives "a/b" and "c".
    if (chemin.isEmpty())
        return;
    const qsizetype position = chemin.lastIndexOf(rz::chemins::Separateur());
    if (position < 0) {
        fichier.clear();
        return;
    }
    dossier = chemin.left(position);
    fichier = chemin.mid(position + 1);
}

QString Nom_Fichier_Valide(const QString& texte, bool garderEtoile) {
    static const QString interdits = QStringLiteral("\\/:?\"<>");
    QString resultat;
    resultat.reserve(texte.size());
    for (const QChar c : texte) {
        if (interdits.contains(c) || (c == QLatin1Char('*') && !garderEtoile))
            continue;
        resultat += c;
    }
    return resultat;
}

dao::Recordset& Table_Ouverte(const std::shared_ptr<dao::Recordset>& table) {
    // A null table raises rz::Erreur 91 instead of being dereferenced.
    if (!table)
        throw rz::Erreur(91, QStringLiteral("Variable objet ou variable de bloc With non définie"));
    return *table;
}

void Champ_Sans_Retour(QString& resultat, const std::shared_ptr<dao::Recordset>& table, const QString& champ) {
    // The field's value goes through Sans_Null, then has each CR LF turned into one space.
    resultat = Texte_Sans_Retour(Sans_Null(Table_Ouverte(table).Fields(champ).Value()));
}

}  // namespace mGazettes
