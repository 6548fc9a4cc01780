#pragma once
// Reading helpers for the base maker's tests.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>

#include "support/bases_temp.h"
#include "dao/dao.h"

// Both files of a BasesTemp, open for the test's duration.
struct BasesOuvertes {
    std::shared_ptr<dao::Database> reference, personnelle;
    explicit BasesOuvertes(const BasesTemp& b)
        : reference(BasesTemp::ouvrir(b.cheminReference())), personnelle(BasesTemp::ouvrir(b.cheminPersonnel())) {}
    ~BasesOuvertes() {
        if (reference && reference->IsOpen()) reference->Close();
        if (personnelle && personnelle->IsOpen()) personnelle->Close();
    }
    BasesOuvertes(const BasesOuvertes&) = delete;
    BasesOuvertes& operator=(const BasesOuvertes&) = delete;
};

// Every row of a table in the order of an index ("" = the table's own order),
// each row as "FIELD=value|FIELD=value...".
inline QStringList Lignes(dao::Database& base, const QString& table, const QString& index = {}) {
    auto rs = base.OpenRecordset(table);
    if (!index.isEmpty()) rs->setIndex(index);
    QStringList lignes;
    if (rs->RecordCount() > 0) rs->MoveFirst();
    while (!rs->Eof()) {
        QStringList champs;
        for (int i = 0; i < rs->FieldCount(); ++i) {
            const QVariant v = rs->Fields(i).Value();
            champs << rs->Fields(i).Name() + '=' + (v.isNull() ? QStringLiteral("<Null>") : v.toString());
        }
        lignes << champs.join('|');
        rs->MoveNext();
    }
    rs->Close();
    return lignes;
}

// One field of every row, in the order of an index.
inline QVariantList Colonne(dao::Database& base, const QString& table, const QString& index, const QString& champ) {
    auto rs = base.OpenRecordset(table);
    rs->setIndex(index);
    QVariantList valeurs;
    if (rs->RecordCount() > 0) rs->MoveFirst();
    while (!rs->Eof()) {
        valeurs << rs->Fields(champ).Value();
        rs->MoveNext();
    }
    rs->Close();
    return valeurs;
}
