#include "services/remplacement.h"

#include <QFile>

#include "core/erreur.h"

namespace services {

namespace {

[[noreturn]] void Acces_Refuse(const QString& chemin) {
    throw rz::Erreur(rz::err::AccesRefuse, QStringLiteral("Erreur d'accès au chemin/fichier : ") + chemin);
}

}  // namespace

Remplacement Fichier_Remplacer(const QString& nouveau, const QString& cible, const QString& ancien,
                               const std::function<bool(const QString&)>& verifier) {
    if (!verifier(nouveau)) {
        QFile::remove(nouveau);
        return Remplacement::Refuse;
    }
    const bool conserve = QFile::exists(cible);
    if (conserve && !QFile::rename(cible, ancien)) {
        QFile::remove(nouveau);
        Acces_Refuse(cible);
    }
    if (!QFile::rename(nouveau, cible)) {
        // The previous file goes back in place: the user keeps a working base.
        if (conserve)
            QFile::rename(ancien, cible);
        QFile::remove(nouveau);
        Acces_Refuse(cible);
    }
    return conserve ? Remplacement::Ancien_Conserve : Remplacement::Remplace;
}

}  // namespace services
