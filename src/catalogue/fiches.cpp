/*
 * Stamp sets for issue records, and the shared write and delete steps that apply them. Both steps
 * set modifiee only when base_reference holds and never clear it, so one flag can gather changes
 * over several records.
 */
#include "catalogue/fiches.h"

#include <QDate>

#include "dao/dao.h"
#include "catalogue/textes.h"

namespace mGazettes {

Estampilles Estampilles_Numero() { return {QStringLiteral("DATE_MAJ"), {QStringLiteral("AUTEUR")}, true}; }

Estampilles Estampilles_Correction_Numero() {
    Estampilles e = Estampilles_Numero();
    e.auteurs << QStringLiteral("AUTEUR_MAJ");
    return e;
}

void Fiche_Ecrire_Estampillee(dao::Recordset& table, const Estampilles& e, const QString& utilisateur, bool& modifiee) {
    // Today's date and each author field, the user's name cut to that field's Size, are set before
    // Update.
    if (!e.date.isEmpty()) table[e.date] = QDate::currentDate();
    for (const QString& auteur : e.auteurs) table[auteur] = Texte_Couper(utilisateur, table[auteur].Size());
    table.Update();
    if (e.base_reference) modifiee = true;
}

void Fiche_Supprimer(dao::Recordset& table, const Estampilles& e, bool& modifiee) {
    table.Delete();
    dao::DBEngine::instance().Idle(dao::dbFreeLocks);
    if (e.base_reference) modifiee = true;
}

}  // namespace mGazettes
