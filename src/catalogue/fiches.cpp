#include "catalogue/fiches.h"

#include <QDate>
#include <QHash>
#include <QPair>

#include "dao/dao.h"
#include "catalogue/textes.h"

namespace mGazettes {

namespace {

// Per recordset and key. Only compared with an earlier count, so it never needs clearing;
// a recordset of a later session at the same address can only make a record look deleted.
QHash<QPair<const dao::Recordset*, qint16>, int>& Compte_Suppressions() {
    static QHash<QPair<const dao::Recordset*, qint16>, int> compte;
    return compte;
}

}  // namespace

Estampilles Estampilles_Numero() { return {QStringLiteral("DATE_MAJ"), {QStringLiteral("AUTEUR")}, true}; }

Estampilles Estampilles_Correction_Numero() {
    Estampilles e = Estampilles_Numero();
    e.auteurs << QStringLiteral("AUTEUR_MAJ");
    return e;
}

void Fiche_Ecrire_Estampillee(dao::Recordset& table, const Estampilles& e, const QString& utilisateur, bool& modifiee) {
    if (!e.date.isEmpty()) table[e.date] = QDate::currentDate();
    for (const QString& auteur : e.auteurs) table[auteur] = Texte_Couper(utilisateur, table[auteur].Size());
    table.Update();
    if (e.base_reference) modifiee = true;
}

void Fiche_Supprimer(dao::Recordset& table, qint16 cle, const Estampilles& e, bool& modifiee) {
    table.Delete();
    ++Compte_Suppressions()[{&table, cle}];
    dao::DBEngine::instance().Idle(dao::dbFreeLocks);
    if (e.base_reference) modifiee = true;
}

int Suppressions(const dao::Recordset& table, qint16 cle) { return Compte_Suppressions().value({&table, cle}); }

}  // namespace mGazettes
