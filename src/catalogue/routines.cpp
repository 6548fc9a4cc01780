#include "catalogue/routines.h"

#include "services/chemins.h"

namespace mGazettes {

QString Texte_Sans_Retour(const QString& texte) {
    QString resultat = texte;
    resultat.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    return resultat;
}

void Chemin_Separer(const QString& chemin, QString& dossier, QString& fichier) {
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

}  // namespace mGazettes
