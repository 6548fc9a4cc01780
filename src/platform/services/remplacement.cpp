#include "services/remplacement.h"

#include <QFile>

#include "core/erreur.h"
#include "dao/dao.h"

namespace services {

namespace {

[[noreturn]] void Acces_Refuse(const QString& chemin) {
    throw rz::Erreur(rz::err::AccesRefuse, QStringLiteral("Erreur d'accès au chemin/fichier : ") + chemin);
}

// The files SQLite keeps beside a base (its rollback journal, or its WAL and shared index), never
// a file the session holds, under whatever name (3045).
void Journaux_Supprimer(const QString& fichier) {
    for (const QString& journal : dao::Fichiers_Base(fichier).mid(1))
        dao::Retirer(journal);
}

}  // namespace

Remplacement Fichier_Remplacer(const QString& nouveau, const QString& cible, const QString& ancien,
                               const std::function<bool(const QString&)>& verifier) {
    // Whatever lies beside the new copy belongs to no version of it.
    Journaux_Supprimer(nouveau);
    if (!verifier(nouveau)) {
        QFile::remove(nouveau);
        return Remplacement::Refuse;
    }
    const bool conserve = QFile::exists(cible);
    if (conserve) {
        // What a killed commit left goes back into the file it belongs to.
        dao::DBEngine::instance().ResoudreJournal(cible);
        Journaux_Supprimer(ancien);
        if (!QFile::rename(cible, ancien)) {
            QFile::remove(nouveau);
            Acces_Refuse(cible);
        }
    }
    // A journal that could not be rolled back follows its file; one without its file is void.
    const QStringList journaux = dao::Fichiers_Base(cible);
    const QStringList suivants = dao::Fichiers_Base(ancien);
    for (qsizetype i = 1; i < journaux.size(); ++i) {
        const QString& journal = journaux[i];
        if (!QFile::exists(journal))
            continue;
        if (!(conserve ? QFile::rename(journal, suivants[i]) : QFile::remove(journal))) {
            if (conserve)
                QFile::rename(ancien, cible);  // back beside its journal
            QFile::remove(nouveau);
            Acces_Refuse(journal);
        }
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
