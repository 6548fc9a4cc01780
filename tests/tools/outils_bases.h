#pragma once
// Reading helpers for the base maker's tests.
#include <functional>

#include "support/bases_temp.h"

// A program of the build's tools folder.
inline QString Programme(const QString& nom) { return qEnvironmentVariable("RZ_TEST_BINARY_DIR") + "/tools/" + nom; }

// Both files of a pair, open for the test's duration.
struct BasesOuvertes {
    std::shared_ptr<dao::Database> reference, personnelle;
    BasesOuvertes(const QString& chemin_reference, const QString& chemin_personnel)
        : reference(BasesTemp::ouvrir(chemin_reference)), personnelle(BasesTemp::ouvrir(chemin_personnel)) {}
    explicit BasesOuvertes(const BasesTemp& b) : BasesOuvertes(b.cheminReference(), b.cheminPersonnel()) {}
    ~BasesOuvertes() {
        reference->Close();
        personnelle->Close();
    }
    dao::Database& de(bool perso) const { return perso ? *personnelle : *reference; }
};

// Calls `f` on every table of the pair, reference ones first, with the base holding it.
inline void Chaque_Table(const BasesOuvertes& b, const std::function<void(dao::Database&, const dao::DefTable&, bool)>& f) {
    for (const dao::DefTable& t : structure::Tables_Reference()) f(*b.reference, t, false);
    for (const dao::DefTable& t : structure::Tables_Personnelles()) f(*b.personnelle, t, true);
}

// One field of every row, as texts ("<Null>" for Null), in the order of `index` ("" file order).
inline QStringList Colonne(dao::Database& base, const QString& table, const QString& index, const QString& champ) {
    QStringList valeurs;
    auto rs = base.OpenRecordset(table);
    if (!index.isEmpty()) rs->setIndex(index);
    for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext()) valeurs << (rs->Fields(champ).Value().isNull() ? "<Null>" : rs->Fields(champ).Value().toString());
    return valeurs;
}

inline int Lignes(dao::Database& base, const QString& table) { return base.OpenRecordset(table)->RecordCount(); }
