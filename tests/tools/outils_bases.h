#pragma once
// Reading helpers for the base maker's tests.
#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>

#include "support/bases_temp.h"
#include "dao/dao.h"
#include "session/structure.h"

// A program of the build's tools folder (tests/ and tools/ are siblings).
inline QString Programme(const QString& nom) {
    QString racine = qEnvironmentVariable("RZ_TEST_BINARY_DIR");
    if (racine.isEmpty()) racine = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(".."));
    const QString dossier = QDir::cleanPath(QDir(racine).filePath(QStringLiteral("tools")));
    const QString trouve = QStandardPaths::findExecutable(nom, {dossier});
    return trouve.isEmpty() ? QDir(dossier).filePath(nom) : trouve;
}

// Both files of a pair, open for the test's duration.
struct BasesOuvertes {
    std::shared_ptr<dao::Database> reference, personnelle;
    BasesOuvertes(const QString& chemin_reference, const QString& chemin_personnel)
        : reference(BasesTemp::ouvrir(chemin_reference)), personnelle(BasesTemp::ouvrir(chemin_personnel)) {}
    explicit BasesOuvertes(const BasesTemp& b) : BasesOuvertes(b.cheminReference(), b.cheminPersonnel()) {}
    ~BasesOuvertes() {
        for (const auto& base : {reference, personnelle})
            if (base && base->IsOpen()) base->Close();
    }
};

// Calls `f` on every table of the pair, reference ones first, with the base holding it.
inline void Chaque_Table(const BasesOuvertes& b, const std::function<void(dao::Database&, const dao::DefTable&, bool)>& f) {
    for (const dao::DefTable& t : structure::Tables_Reference()) f(*b.reference, t, false);
    for (const dao::DefTable& t : structure::Tables_Personnelles()) f(*b.personnelle, t, true);
}

// Calls `ligne` on every row of a table, in the order of `index` ("" file order).
inline void Parcourir(dao::Database& base, const QString& table, const QString& index,
                      const std::function<void(dao::Recordset&)>& ligne) {
    auto rs = base.OpenRecordset(table);
    if (!index.isEmpty()) rs->setIndex(index);
    for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext()) ligne(*rs);
}

// One field of every row, in the order of an index.
inline QVariantList Colonne(dao::Database& base, const QString& table, const QString& index, const QString& champ) {
    QVariantList valeurs;
    Parcourir(base, table, index, [&](dao::Recordset& rs) { valeurs << rs.Fields(champ).Value(); });
    return valeurs;
}

// Fields of a table's first row as texts, "<Null>" for Null.
inline QStringList Premiere_Ligne(dao::Database& base, const QString& table, const QStringList& champs) {
    auto rs = base.OpenRecordset(table);
    rs->MoveFirst();
    QStringList textes;
    for (const QString& c : champs) {
        const QVariant v = rs->Fields(c).Value();
        textes << (v.isNull() ? QStringLiteral("<Null>") : v.toString());
    }
    return textes;
}
