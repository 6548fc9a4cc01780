#pragma once
// A fresh pair of bases by the base maker (empty unless the options ask for a sample), in a folder gone with it.
#include <QTemporaryDir>

#include "basemaker/fabrique.h"
#include "dao/dao.h"
#include "fichiers_essai.h"

struct BasesTemp {
    QTemporaryDir dir;
    basemaker::Options options;
    basemaker::Bilan bilan;

    explicit BasesTemp(const basemaker::Options& o = {}) : options(o), bilan(basemaker::Fabriquer(dir.path(), o)) {}
    QString dossier() const { return dir.path(); }
    QString cheminPersonnel() const { return dir.filePath(options.fichierPersonnel); }
    QString cheminReference() const { return dir.filePath(structure::FichierReference); }
    // Opens one of the files exclusively with the bases' password.
    static std::shared_ptr<dao::Database> ouvrir(const QString& chemin) {
        return dao::DBEngine::instance().Workspaces(0).OpenDatabase(chemin, true, false, structure::Connexion());
    }
};
