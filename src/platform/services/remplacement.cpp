#include "services/remplacement.h"

#include <QFile>

#include "core/erreur.h"
#include "dao/dao.h"

namespace services {

namespace {

[[noreturn]] void Acces_Refuse(const QString& chemin) {
    throw rz::Erreur(rz::err::AccesRefuse, QStringLiteral("Erreur d'accès au chemin/fichier : ") + chemin);
}

// The files SQLite keeps beside a base: its rollback journal, or its WAL and shared index.
constexpr const char* Suffixes_Journaux[] = {"-journal", "-wal", "-shm"};

// Never a file the session holds, under whatever name (3045).
void Journaux_Supprimer(const QString& fichier) {
    for (const char* suffixe : Suffixes_Journaux)
        dao::Retirer(fichier + QLatin1String(suffixe));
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
    for (const char* suffixe : Suffixes_Journaux) {
        const QString journal = cible + QLatin1String(suffixe);
        if (!QFile::exists(journal))
            continue;
        if (!(conserve ? QFile::rename(journal, ancien + QLatin1String(suffixe)) : QFile::remove(journal))) {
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
