#pragma once
// Reading helpers for the base maker's tests.
#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>

#include "support/bases_temp.h"
#include "dao/dao.h"

// A program of the build's tools folder (tests/ and tools/ are siblings).
inline QString Programme(const QString& nom) {
    QString racine = qEnvironmentVariable("RZ_TEST_BINARY_DIR");
    if (racine.isEmpty()) racine = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(".."));
    const QString dossier = QDir::cleanPath(QDir(racine).filePath(QStringLiteral("tools")));
    const QString trouve = QStandardPaths::findExecutable(nom, {dossier});
    return trouve.isEmpty() ? QDir(dossier).filePath(nom) : trouve;
}

// Both files of a BasesTemp, open for the test's duration.
struct BasesOuvertes {
    std::shared_ptr<dao::Database> reference, personnelle;
    explicit BasesOuvertes(const BasesTemp& b)
        : reference(BasesTemp::ouvrir(b.cheminReference())), personnelle(BasesTemp::ouvrir(b.cheminPersonnel())) {}
    ~BasesOuvertes() {
        for (const auto& base : {reference, personnelle})
            if (base && base->IsOpen()) base->Close();
    }
    BasesOuvertes(const BasesOuvertes&) = delete;
    BasesOuvertes& operator=(const BasesOuvertes&) = delete;
};

// Every row of a table in its own order, each as "FIELD=value|FIELD=value...".
inline QStringList Lignes(dao::Database& base, const QString& table) {
    auto rs = base.OpenRecordset(table);
    QStringList lignes;
    for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext()) {
        QStringList champs;
        for (int i = 0; i < rs->FieldCount(); ++i) {
            const QVariant v = rs->Fields(i).Value();
            champs << rs->Fields(i).Name() + '=' + (v.isNull() ? QStringLiteral("<Null>") : v.toString());
        }
        lignes << champs.join('|');
    }
    return lignes;
}

// One field of every row, in the order of an index.
inline QVariantList Colonne(dao::Database& base, const QString& table, const QString& index, const QString& champ) {
    auto rs = base.OpenRecordset(table);
    rs->setIndex(index);
    QVariantList valeurs;
    for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext()) valeurs << rs->Fields(champ).Value();
    return valeurs;
}
