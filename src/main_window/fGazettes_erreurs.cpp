// Error reports: the lists, exports and print requests of the menus.
#include "main_window/fGazettes.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>

#include "reports/erreurs_export.h"
#include "reports/fErreurMajNumero.h"
#include "reports/fListeErreurArticle.h"
#include "reports/fListeErreurGazette.h"
#include "reports/fListeErreurNumero.h"
#include "session/erreur_afficher.h"
#include "catalogue/fichier_export.h"
#include "session/demande_export.h"
#include "session/fenetres.h"
#include "session/mGazettes.h"
#include "catalogue/routines.h"
#include "catalogue/textes.h"
#include "ui/boites.h"
#include "ui/garde.h"

using namespace mGazettes;

namespace {

// What the three exports and print requests differ by.
struct Table_Erreurs {
    // The name that Table_Par_Nom matches against; Imprimer also hands it to the report window as
    // Session.Code_Demande.
    const char* nom;
    // A pointer to a member of Etat_Tables, so each use reads the recordset through the shared
    // Tables object at that moment, not through a pointer kept here.
    std::shared_ptr<dao::Recordset> Etat_Tables::*table;
    // The index set on the recordset before the deletion walk, and passed to the writer.
    const char* index;
    // Shown when the export finds the table empty; no file dialog opens then.
    const char* exportVide;
    // Start of the suggested file name, followed by the user's initials, a space, today's date as
    // dd-MM-yyyy and ".csv".
    const char* prefixe;
    const char* titre;
    // Asked only after at least one line was written, before anything is deleted.
    const char* question;
    // Shown when a print request finds the table empty; the report window is then not opened.
    const char* impressionVide;
};

// The three entries must keep distinct names, since Table_Par_Nom returns the first match.
const Table_Erreurs Erreurs_Numero{
    "Erreurs_Numero", &Etat_Tables::Table_Erreurs_Numero, "NO_ERR_NUMERO",
    "Aucune erreur sur les numéros est mémorisée !", "Liste_Erreur_Numéros_RZ_",
    "Enregistrer la liste des erreurs des numéros",
    "Voulez-vous effacer toutes les erreurs que vous venez d'exporter pour les éditions ?",
    "Aucune erreur sur les numéros est mémorisée !"};
const Table_Erreurs Erreurs_Gazette{
    "Erreurs_Gazette", &Etat_Tables::Table_Erreurs_Gazette, "NO_ERR_GAZETTE",
    "Aucune erreur sur les gazettes et revues est mémorisée !", "Liste_Erreur_Gazettes_RZ_",
    "Enregistrer la liste des erreurs sur les gazettes",
    "Voulez-vous effacer toutes les erreurs que vous venez d'exporter pour les titres ?",
    "Aucune erreur sur les gazettes est mémorisée !"};
const Table_Erreurs Erreurs_Article{
    "Erreurs_Article", &Etat_Tables::Table_Erreurs_Article, "NO_ERR_ARTICLE",
    "Aucune erreur sur les articles est mémorisée !", "Liste_Erreur_Articles_RZ_",
    "Enregistrer la liste des erreurs sur les articles",
    "Voulez-vous effacer toutes les erreurs que vous venez d'exporter pour les articles ?",
    "Aucune erreur sur les article est mémorisée !"};

// Looks through the three entries with an exact, case-sensitive comparison; an unknown name throws
// ArgumentInvalide rather than falling back to a table, and Erreurs_Exporter and Erreurs_Imprimer
// let that exception pass to their caller.
const Table_Erreurs& Table_Par_Nom(const QString& nom) {
    for (const Table_Erreurs* t : {&Erreurs_Numero, &Erreurs_Gazette, &Erreurs_Article})
        if (nom == QLatin1String(t->nom))
            return *t;
    throw rz::Erreur(rz::err::ArgumentInvalide, QStringLiteral("Table d'erreurs inconnue : ") + nom);
}

void Exporter(const Table_Erreurs& e) {
    // Bound by reference to the shared_ptr held in Tables, so the deletion below works on the
    // session's own recordset.
    const std::shared_ptr<dao::Recordset>& table = Tables.*(e.table);
    // The empty check comes before the try block: an empty table ends here with a notice and no
    // dialog.
    if (Table_Ouverte(table).RecordCount() == 0) {
        ui::MsgBox(QString::fromUtf8(e.exportVide), ui::vbInformation);
        return;
    }
    // A cancelled save dialog reaches the catch below as an rz::Erreur with DialogueAnnule.
    try {
        const ui::DemandeFichier demande = Demande_Export(
            QString::fromUtf8(e.titre), QStringLiteral("Texte (*.csv)|*.csv"),
            QString::fromUtf8(e.prefixe) + Session.Initiales_Utilisateur + QLatin1Char(' ') +
                QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy")) + QStringLiteral(".csv"));
        // chemin is used for writing and viewing; affiche, with native separators, is used only in
        // the messages.
        const QString chemin = ui::Fichier_Enregistrer(demande);
        const QString affiche = QDir::toNativeSeparators(chemin);

        // Nothing is deleted unless the file was written whole.
        const long lignes = erreurs::Erreurs_Ecrire(table, QString::fromUtf8(e.index), chemin);
        // Deletion and the viewing offer both need at least one written line; zero lines gives an
        // information notice only.
        if (lignes > 0) {
            // Answering No keeps the errors, and the viewing offer still follows.
            if (ui::MsgBox(QString::fromUtf8(e.question), ui::vbYesNo) == ui::vbYes) {
                dao::Recordset& t = *table;
                // Every record is deleted, walking from the first to Eof in the order of this
                // index.
                t.setIndex(QString::fromUtf8(e.index));
                t.MoveFirst();
                while (!t.Eof()) {
                    t.Delete();
                    t.MoveNext();
                }
            }
            // Yes opens the written file through Fichier_Visualiser with false.
            if (ui::MsgBox(QStringLiteral("Les ") + QString::number(lignes) +
                               QStringLiteral(" lignes ont été exportés dans le fichier : \n\"") + affiche +
                               QStringLiteral("\".\nVoulez-vous visualiser le contenu de ce fichier ?"),
                           ui::vbYesNo + ui::vbQuestion) == ui::vbYes)
                Fichier_Visualiser(chemin, false);
        } else {
            ui::MsgBox(QStringLiteral("Aucune ligne n'a été exportée dans le fichier \n\"") + affiche + QLatin1Char('"'),
                       ui::vbInformation);
        }
    } catch (const rz::Erreur& erreur) {
        // Cancelling the dialog ends silently; any other rz::Erreur is reported. Exceptions of
        // other types are not caught here.
        if (erreur.Number() != rz::err::DialogueAnnule)
            Erreur_Afficher(erreur);
    }
}

// Prints nothing itself: it names the table in Session.Code_Demande and opens the report window.
void Imprimer(const Table_Erreurs& e) {
    if (Table_Ouverte(Tables.*(e.table)).RecordCount() == 0) {
        ui::MsgBox(QString::fromUtf8(e.impressionVide), ui::vbInformation);
        return;
    }
    // Set before the window is shown, so the code is in place when the window opens.
    Session.Code_Demande = QString::fromUtf8(e.nom);
    Fenetre_Montrer(Fenetres().Etats);
}

}  // namespace

// Each lambda takes and ignores the triggered signal's checked flag and calls one handler.
void fGazettes::Menus_Erreurs_Connecter() {
    ui::Connecter(ui.mAffichageErreursGazettes, &QAction::triggered, this, [this](bool) { mAffichageErreursGazettes_Click(); });
    ui::Connecter(ui.mAffichageErreursNumeros, &QAction::triggered, this, [this](bool) { mAffichageErreursNumeros_Click(); });
    ui::Connecter(ui.mAffichageErreursArticles, &QAction::triggered, this, [this](bool) { mAffichageErreursArticles_Click(); });
    ui::Connecter(ui.mFichierExporterErreursNumeros, &QAction::triggered, this, [this](bool) { ErreursExporterNumeros(); });
    ui::Connecter(ui.mFichierExporterErreursGazettes, &QAction::triggered, this, [this](bool) { ErreursExporterGazettes(); });
    ui::Connecter(ui.mFichierExporterErreursArticles, &QAction::triggered, this, [this](bool) { ErreursExporterArticles(); });
    ui::Connecter(ui.mEtatsErreursNumeros, &QAction::triggered, this, [this](bool) { Erreurs_Imprimer_Numero(); });
    ui::Connecter(ui.mEtatsErreursGazettes, &QAction::triggered, this, [this](bool) { Erreurs_Imprimer_Gazette(); });
    ui::Connecter(ui.mEtatsErreursArticles, &QAction::triggered, this, [this](bool) { Erreurs_Imprimer_Article(); });
    ui::Connecter(ui.mOutilsAdminCorrectionsErreurs, &QAction::triggered, this,
                  [this](bool) { mOutilsAdminCorrectionsErreurs_Click(); });
}

// The menu entries pick their table directly; they never go through the name lookup.
void fGazettes::ErreursExporterNumeros() { Exporter(Erreurs_Numero); }
void fGazettes::ErreursExporterGazettes() { Exporter(Erreurs_Gazette); }
void fGazettes::ErreursExporterArticles() { Exporter(Erreurs_Article); }
void fGazettes::Erreurs_Imprimer_Numero() { Imprimer(Erreurs_Numero); }
void fGazettes::Erreurs_Imprimer_Gazette() { Imprimer(Erreurs_Gazette); }
void fGazettes::Erreurs_Imprimer_Article() { Imprimer(Erreurs_Article); }
// These two go through Table_Par_Nom and so throw on a name other than the three known ones.
void fGazettes::Erreurs_Exporter(const QString& table) { Exporter(Table_Par_Nom(table)); }
void fGazettes::Erreurs_Imprimer(const QString& table) { Imprimer(Table_Par_Nom(table)); }

void fGazettes::mAffichageErreursGazettes_Click() { fListeErreurGazette::Montrer(); }
void fGazettes::mAffichageErreursNumeros_Click() { fListeErreurNumero::Montrer(); }
void fGazettes::mAffichageErreursArticles_Click() { fListeErreurArticle::Montrer(); }

// For a non-administrator the entry does nothing, with no message.
void fGazettes::mOutilsAdminCorrectionsErreurs_Click() {
    // Only the maintainer writes corrections into the reference base.
    if (Session.Mode_Administrateur)
        fErreurMajNumero::Montrer();
}
