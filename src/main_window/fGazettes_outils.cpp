// Options, compaction, administration tools and the table viewer.
#include <QDate>

#include "dao/dao.h"
#include "main_window/fGazettes.h"
#include "main_window/fListe.h"
#include "main_window/fOptions.h"
#include "session/fenetres.h"
#include "session/mGazettes.h"
#include "catalogue/routines.h"
#include "ui/boites.h"
#include "ui/garde.h"
#include "ui/menus.h"

using namespace mGazettes;

namespace {

const QString LF = QStringLiteral("\n");
const QString Titre_Effacement = QStringLiteral("Effacement des articles personnels");

// Table codes of the viewer's entries, in menu order.
const char* const Codes_Tables[] = {"TypeGen", "T", "N", "A", "P", "TypeUtilisateur"};

// Deletes every record of the table, from the first to the end.
void Table_Vider(dao::Recordset& table) {
    // An empty table returns before MoveFirst, since there is no record to move to.
    if (table.RecordCount() == 0) return;
    table.MoveFirst();
    while (!table.Eof()) {
        // Each deleted record is left by MoveNext before the next Eof test.
        table.Delete();
        table.MoveNext();
    }
}

}  // namespace

// Each lambda drops the bool of QAction::triggered. The viewer entries are looked up by name and
// position, one for each entry of Codes_Tables (six), so entry i matches code i.
void fGazettes::Menus_Outils_Connecter() {
    ui::Connecter(ui.mFichierCompacterReference, &QAction::triggered, this, [this](bool) { mFichierCompacterReference_Click(); });
    ui::Connecter(ui.mFichierCompacterPersonnelle, &QAction::triggered, this,
                  [this](bool) { mFichierCompacterPersonnelle_Click(); });
    ui::Connecter(ui.mOutilsGestionCoherence, &QAction::triggered, this, [this](bool) { mOutilsGestionCoherence_Click(); });
    ui::Connecter(ui.mOutilsGestionEffaceArticlesPersonnels, &QAction::triggered, this,
                  [this](bool) { mOutilsGestionEffaceArticlesPersonnels_Click(); });
    ui::Connecter(ui.mOutilsBaseVide, &QAction::triggered, this, [this](bool) { mOutilsBaseVide_Click(); });
    ui::Connecter(ui.mOutilsOptions, &QAction::triggered, this, [this](bool) { mOutilsOptions_Click(); });
    // The index i is captured by value, so each viewer entry passes its own position.
    for (int i = 0; i < int(std::size(Codes_Tables)); ++i)
        ui::Connecter(&ui::MenuExistant(this, QStringLiteral("mOutilsVisuTable"), i), &QAction::triggered, this,
                      [this, i](bool) { mOutilsVisuTable_Click(i); });
}

void fGazettes::mOutilsGestionCoherence_Click() {
    // The request code is set before the report window is shown.
    Session.Code_Demande = QStringLiteral("Cohérence");
    Fenetre_Montrer(Fenetres().Etats);
}

void fGazettes::mOutilsVisuTable_Click(int index) {
    // The index selects a code in menu order, e.g. entry 2 gives "N", and the list window opens
    // modally.
    Session.Code_Table = QString::fromLatin1(Codes_Tables[index]);
    ui::Forms::Instance<fListe>().ShowModal();
}

void fGazettes::mOutilsOptions_Click() { ui::Forms::Instance<fOptions>().ShowModal(); }

void fGazettes::mOutilsBaseVide_Click() {
    // Nothing of this can be undone: the user confirms first.
    if (ui::MsgBox(QStringLiteral("Voulez-vous vraiment vider la base personnelle de tous ses articles et de toutes ses erreurs ?"),
                   ui::vbYesNo + ui::vbQuestion + ui::vbDefaultButton2) == ui::vbNo)
        return;
    // The transaction runs on workspace 0 and is committed only after every table and the user
    // record are done.
    auto& espace = DBEngine().Workspaces(0);
    // All or nothing: a failure rolls the whole emptying back.
    espace.BeginTrans();
    Table_Vider(Table_Ouverte(Tables.Table_Articles_Perso));
    Table_Vider(Table_Ouverte(Tables.Table_Erreurs_Gazette));
    Table_Vider(Table_Ouverte(Tables.Table_Erreurs_Numero));
    Table_Vider(Table_Ouverte(Tables.Table_Erreurs_Article));
    dao::Recordset& stockages = Table_Ouverte(Tables.Table_Stockages);
    // Only storage rows with NO_STOCKAGE above 0 are deleted; rows numbered 0 or below stay.
    if (stockages.RecordCount() > 0) {
        stockages.MoveFirst();
        while (!stockages.Eof()) {
            if (stockages["NO_STOCKAGE"].Value().toInt() > 0) stockages.Delete();
            stockages.MoveNext();
        }
    }
    dao::Recordset& utilisateur = Table_Ouverte(Tables.Table_Utilisateur);
    // The first user record is edited in place: the name and initials are blanked and DATE_MAJ is
    // set to today.
    utilisateur.MoveFirst();
    utilisateur.Edit();
    utilisateur["UTILISATEUR"] = QString();
    utilisateur["INITIALES"] = QString();
    utilisateur["DATE_MAJ"] = QDate::currentDate();
    utilisateur.Update();
    espace.CommitTrans();
    // The personal-copies grid is refilled after the commit, so it no longer lists deleted copies.
    Articles_Perso_Affiche_Liste();
    ui::MsgBox(QStringLiteral("La base personnelle est vide."), ui::vbInformation);
}

// Counts all copies (n) and those tied to an article, NO_ARTICLE above 0 (m). For example, 5
// copies with 2 tied show "5 ... dont 2". Two confirmations are needed before everything is
// deleted in one transaction.
void fGazettes::mOutilsGestionEffaceArticlesPersonnels_Click() {
    dao::Recordset& copies = Table_Ouverte(Tables.Table_Articles_Perso);
    const long n = copies.RecordCount();
    if (n == 0) {
        ui::MsgBox(QStringLiteral("La liste des articles personnels est vide."), ui::vbExclamation, Titre_Effacement);
        return;
    }
    // The index is set before the counting walk, which leaves the recordset at Eof; Table_Vider
    // starts again from the first record.
    copies.setIndex(QStringLiteral("IDX_ARTICLE_NO"));
    long m = 0;
    for (copies.MoveFirst(); !copies.Eof(); copies.MoveNext())
        if (copies["NO_ARTICLE"].Value().toInt() > 0) ++m;
    if (ui::MsgBox(QStringLiteral("Voulez-vous effacer dans la base personnelle, les ") + QString::number(n) +
                       QStringLiteral(" articles présents") + LF + QStringLiteral("dont ") + QString::number(m) +
                       QStringLiteral(" articles sont intégrés."),
                   ui::vbYesNo + ui::vbQuestion, Titre_Effacement) == ui::vbNo)
        return;
    if (ui::MsgBox(QStringLiteral("Confirmez-vous vraiment cette suppression ?"), ui::vbYesNo + ui::vbQuestion,
                   Titre_Effacement) == ui::vbNo)
        return;
    // All or nothing, as the emptying of the personal base.
    auto& espace = DBEngine().Workspaces(0);
    espace.BeginTrans();
    Table_Vider(copies);
    espace.CommitTrans();
    Articles_Perso_Affiche_Liste();
    // n is the count taken before the deletion, so it reports the number of copies deleted.
    ui::MsgBox(QString::number(n) + QStringLiteral(" articles ont été supprimés de la base personnelle"), ui::vbInformation,
               Titre_Effacement);
}
