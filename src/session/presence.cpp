/*
 * Applies the presence rule from the Rubriques table when a record field is empty. Presence_Lire
 * seeks the caption on the RUBRIQUE index. When a type is given, it walks the following rows of
 * the same caption for one whose TABLE begins with that type. Controle_Presence_Rubrique turns the
 * rule found into a message box and a go or no-go answer.
 */
#include "session/presence.h"

#include "session/mGazettes.h"
#include "catalogue/routines.h"
#include "catalogue/textes.h"
#include "ui/boites.h"

namespace mGazettes {

namespace {

// PRESENCE of the caption's row of that type, else of its first row; "" without a row.
QString Presence_Lire(dao::Recordset& rubriques, const QString& rubrique, const QString& type) {
    rubriques.setIndex(QStringLiteral("RUBRIQUE"));
    rubriques.Seek(QStringLiteral("="), {rubrique});
    if (rubriques.NoMatch()) return {};
    const QString premiere = Sans_Null(rubriques["PRESENCE"].Value());
    if (type.isEmpty()) return premiere;
    // Rows of one caption are adjacent under this index, so the walk stops at the first row of
    // another caption. Example: rows with TABLE "Gazettes" then "Articles" and type "A" give the
    // second row's PRESENCE.
    for (; !rubriques.Eof(); rubriques.MoveNext()) {
        if (Sans_Null(rubriques["RUBRIQUE"].Value()).compare(rubrique, Qt::CaseInsensitive) != 0) break;
        if (Sans_Null(rubriques["TABLE"].Value()).startsWith(type, Qt::CaseInsensitive))
            return Sans_Null(rubriques["PRESENCE"].Value());
    }
    return premiere;
}

}  // namespace

bool Controle_Presence_Rubrique(const QString& rubrique, int valeur, int validation, const QString& type) {
    // The rule is read even when the field is filled, so the table is left on the RUBRIQUE index
    // either way.
    const QString presence = Presence_Lire(Table_Ouverte(Tables.Table_Rubriques), rubrique, type);
    if (valeur != 0) return true;
    const QString nom = QStringLiteral("\"") + rubrique + QStringLiteral("\"");
    if (presence == QStringLiteral("O")) {
        if (validation != Non_Validee) {
            ui::MsgBox(QStringLiteral("La rubrique ") + nom +
                           QStringLiteral(" doit être complétée car cette information est obligatoire quand la fiche est validée."),
                       ui::vbExclamation);
            return false;
        }
        ui::MsgBox(QStringLiteral("La rubrique ") + nom +
                       QStringLiteral(" sera à compléter car cette information est obligatoire quand la fiche sera validée."),
                   ui::vbExclamation);
        return true;
    }
    // An undetermined validation is not asked about here; answering Yes returns false so the user
    // can fill the field.
    if (presence == QStringLiteral("R") && validation == Validee) {
        return ui::MsgBox(QStringLiteral("La présence de la rubrique ") + nom +
                              QStringLiteral(" est recommandée quand la fiche est validée. Voulez-vous la compléter ?"),
                          ui::vbYesNo) != ui::vbYes;
    }
    return true;
}

}  // namespace mGazettes
