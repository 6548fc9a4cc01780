/*
 * Makes a fresh pair of bases with the base maker in a temporary folder that lives and dies with
 * the object, and gives their paths and an opener.
 */
#include "bases_temp.h"

#include <QDir>

#include "core/erreur.h"
#include "session/structure.h"

BasesTemp::BasesTemp(const basemaker::Options& o) : options(o) {
    // Throws before building anything when the temporary folder could not be made.
    if (!dir.isValid())
        throw rz::Erreur(rz::err::AccesRefuse, QStringLiteral("Dossier temporaire impossible à créer"));
    bilan = basemaker::Fabriquer(dir.path(), options);
}

QString BasesTemp::dossier() const { return dir.path(); }

QString BasesTemp::cheminPersonnel() const { return QDir(dir.path()).absoluteFilePath(options.fichierPersonnel); }

QString BasesTemp::cheminReference() const {
    return QDir(dir.path()).absoluteFilePath(structure::FichierReference);
}

std::shared_ptr<dao::Database> BasesTemp::ouvrir(const QString& chemin) {
    return dao::DBEngine::instance().Workspaces(0).OpenDatabase(chemin, true, false, structure::Connexion());
}
