/*
 * Prints the three error lists through the page engine; the lists differ only by what
 * Liste_Erreurs holds. Etat_Erreurs sets up three columns on portrait A4, begins the report with
 * "D", walks the table in its index order and finishes with "F". Rapport_Imprimer prints one
 * record as a block: the number with the title, then the issue and article lines where the list
 * has them, the field with its before and after text, and the note. Before each line after the
 * first it asks "C" whether the page still has room.
 */
#include "reports/etat_erreurs.h"

#include "session/mGazettes.h"
#include "catalogue/cles.h"
#include "catalogue/routines.h"
#include "catalogue/textes.h"
#include "ui/boites.h"

using namespace mGazettes;

namespace etats {

namespace {

// What sets the three lists apart.
struct Liste_Erreurs {
    // A member of Etat_Tables, read from Tables only when the list is printed.
    std::shared_ptr<dao::Recordset> Etat_Tables::*table;
    const char* index;
    const char* cle;
    const char* titre;
    // Adds the NO_NUMERO line to each block; ligne_article adds the NO_ARTICLE line.
    bool ligne_numero;
    bool ligne_article;
};

const Liste_Erreurs Gazettes{&Etat_Tables::Table_Erreurs_Gazette, "NO_ERR_GAZETTE", "NO_ERRGAZETTE",
                             "Liste des erreurs signalées sur les gazettes", false, false};
const Liste_Erreurs Numeros{&Etat_Tables::Table_Erreurs_Numero, "NO_ERR_NUMERO", "NO_ERRNUMERO",
                            "Liste des erreurs signalées sur les numéros", true, false};
const Liste_Erreurs Articles{&Etat_Tables::Table_Erreurs_Article, "NO_ERR_ARTICLE", "NO_ERRARTICLE",
                             "Liste des erreurs signalées sur les articles", true, true};

// Each column's width less 5 mm: the right edge less the detail column's left edge less 5 mm...
constexpr double Largeur_Detail = 200 - 70 - 5;
// With the columns at 10, 30, 70 and 200 mm, this gives 35 mm for the field name and, below, 15 mm
// for the report number.
constexpr double Largeur_Niveau = 70 - 30 - 5;
constexpr double Largeur_Erreur = 30 - 10 - 5;
// Sortie reads the low byte as red, so 255 draws pure red and 0 draws black.
constexpr int Rouge = 255;
constexpr int Noir = 0;

// One line of a block: the code at 30 mm, the detail at 70 mm shortened to the frame.
void Ligne(Moteur_Etat& etat, const QString& code, const QString& detail) {
    Sortie& s = *etat.Sortie;
    s.CurrentX = 30;
    s.Print(code, false);
    s.CurrentX = 70;
    s.Print(etat.Texte_Tronque(detail, Largeur_Detail));
}

void Rapport_Imprimer(Moteur_Etat& etat, const std::shared_ptr<dao::Recordset>& erreurs, const Liste_Erreurs& liste,
                      bool premier) {
    Sortie& s = *etat.Sortie;
    dao::Recordset& table = *erreurs;
    s.CurrentY += 0.5;
    // A new page needs no separator: its frame starts under the column titles.
    if (!premier && !etat.Etat_Commande(QStringLiteral("C"), true, false, false)) {
        // The rule spans the frame, from the first column's edge at 7 mm to the last at 197 mm.
        s.Line(etat.Positions_Colonnes[0] - 3, s.CurrentY, etat.Positions_Colonnes[3] - 3, s.CurrentY, Noir);
        s.CurrentY += 0.5;
    }
    s.CurrentX = 10;
    // The report number stays whole: a long one is drawn smaller until it fits its column.
    const QString erreur = QStringLiteral("Err. n°") + Nombre_Zeros(table[liste.cle].Value().toInt(), 2);
    // Kept so the size can be restored after the shrinking loop, and the next lines keep the
    // report's size. The loop stops at 6 points even if the number still overflows.
    const double taille = s.FontSize();
    while (s.TextWidth(erreur) > Largeur_Erreur && s.FontSize() > 6) s.setFontSize(s.FontSize() - 0.5);
    s.Print(erreur, false);
    s.setFontSize(taille);
    Ligne(etat, Gazette_Libelle(qint16(table["NO_GAZETTE"].Value().toInt())), Sans_Null(table["TITRE_GAZETTE"].Value()));

    // Each extra line first asks for room: when "C" opens a new page, the line starts under its
    // column titles.
    if (liste.ligne_numero) {
        etat.Etat_Commande(QStringLiteral("C"), true, false, false);
        const QVariant no = table["NO_NUMERO"].Value();
        Ligne(etat, Numero_Libelle(qint16(no.toInt())),
              Texte_Par_Cle(Table_Ouverte(Tables.Table_Numeros), QStringLiteral("IDX_NUMERO_NO"), no, QStringLiteral("NUM_NUMERO")));
    }
    if (liste.ligne_article) {
        etat.Etat_Commande(QStringLiteral("C"), true, false, false);
        const QVariant no = table["NO_ARTICLE"].Value();
        Ligne(etat, Article_Libelle(qint16(no.toInt())),
              Texte_Par_Cle(Table_Ouverte(Tables.Table_Articles), QStringLiteral("IDX_NO_ARTICLE"), no, QStringLiteral("TITRE_ARTICLE")));
    }

    etat.Etat_Commande(QStringLiteral("C"), true, false, false);
    s.CurrentX = 30;
    s.setFontBold(true);
    // Printed without a line end, so the change follows on the same line at 70 mm.
    s.Print(etat.Texte_Tronque(Sans_Null(table["NOM_CHAMP"].Value()), Largeur_Niveau), false);
    s.setFontBold(false);
    s.setForeColor(Rouge);
    QString avant;
    Champ_Sans_Retour(avant, erreurs, QStringLiteral("CHAMP_AVANT"));
    s.CurrentX = 70;
    // Before and after read as one arrow in red, cut to the detail column.
    s.Print(etat.Texte_Tronque(avant + QStringLiteral(" --> ") + Sans_Null(table["CHAMP_APRES"].Value()), Largeur_Detail));
    s.setForeColor(Noir);

    etat.Etat_Commande(QStringLiteral("C"), true, false, false);
    QString note;
    Champ_Sans_Retour(note, erreurs, QStringLiteral("NOTE"));
    Ligne(etat, QStringLiteral("Note"), note);
}

void Etat_Erreurs(Moteur_Etat& etat, const Liste_Erreurs& liste) {
    try {
        etat.Nb_Colonnes = 3;
        etat.Titres_Colonnes[0] = QStringLiteral("Erreur");
        etat.Titres_Colonnes[1] = QStringLiteral("Niveau");
        etat.Titres_Colonnes[2] = QStringLiteral("Détail");
        etat.Positions_Colonnes = {10, 30, 70, 200};
        etat.Sortie->setFontName(etat.Selection_Police(QStringLiteral("Calibri")));
        etat.Sortie->setFontSize(11);
        // Portrait paper of the report's format is set on the printer by Format_Page.
        etat.Format_Etat = QStringLiteral("A4V");
        etat.Format_Page();
        etat.Titre_Etat = QString::fromUtf8(liste.titre);
        etat.Sous_Titre_Etat.clear();
        // Resets the page counters and opens the first page with its header and column titles.
        etat.Etat_Commande(QStringLiteral("D"), false, false, false);
        etat.Nb_Lignes = 0;

        const std::shared_ptr<dao::Recordset>& erreurs = Tables.*liste.table;
        dao::Recordset& table = Table_Ouverte(erreurs);
        table.setIndex(QString::fromLatin1(liste.index));
        bool premier = true;
        // An empty table still gives one page with its header, footer and frame.
        if (table.RecordCount() > 0) {
            table.MoveFirst();
            while (!table.Eof()) {
                Rapport_Imprimer(etat, erreurs, liste, premier);
                premier = false;
                table.MoveNext();
            }
        }
        etat.Etat_Commande(QStringLiteral("F"), true, false, false);
        // Only the printer job is ended here; a preview keeps its pages for display.
        if (etat.Impression()) etat.Sortie->EndDoc();
    } catch (const rz::Erreur& e) {
        // The report stops at its first failure: no endless retry of the failing step.
        ui::MsgBox(e.Description(), ui::vbExclamation);
        // A printing job is cancelled outright. A preview instead closes its last page, and a
        // second failure there is dropped so only one message shows.
        if (etat.Impression()) {
            etat.Sortie->KillDoc();
            return;
        }
        try {
            if (etat.No_Page > 0) etat.Etat_Commande(QStringLiteral("F"), true, false, false);
        } catch (const rz::Erreur&) {
        }
    }
}

}  // namespace

void Etat_Erreurs_Gazettes(Moteur_Etat& etat) { Etat_Erreurs(etat, Gazettes); }
void Etat_Erreurs_Numeros(Moteur_Etat& etat) { Etat_Erreurs(etat, Numeros); }
void Etat_Erreurs_Articles(Moteur_Etat& etat) { Etat_Erreurs(etat, Articles); }

}  // namespace etats
