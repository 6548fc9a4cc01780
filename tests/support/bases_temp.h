#pragma once
// A fresh pair of bases in a temporary folder, made by the base maker; the
// folder and both files go away with the object.
//
//   BasesTemp bases;                          // empty catalogue, user unset
//   basemaker::Options o; o.titres = 20; o.utilisateur = "Jean Martin";
//   BasesTemp exemple(o);                     // generated sample
//   ... Dossier_Bases = exemple.dossier();
#include <QString>
#include <QTemporaryDir>
#include <memory>

#include "basemaker/fabrique.h"
#include "dao/dao.h"

struct BasesTemp {
    QTemporaryDir dir;
    basemaker::Options options;
    basemaker::Bilan bilan;

    // Throws rz::Erreur when the maker fails (the test then fails).
    explicit BasesTemp(const basemaker::Options& options = {});

    QString dossier() const;
    QString cheminPersonnel() const;
    QString cheminReference() const;

    // Opens one of the files exclusively with the bases' password.
    static std::shared_ptr<dao::Database> ouvrir(const QString& chemin);
};
