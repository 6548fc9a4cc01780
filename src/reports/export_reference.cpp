/*
 * Writes the catalogue as one flat export file. Titles, their issues and each issue's articles are
 * walked through nested equal-key scans, and each article becomes one numbered line repeating its
 * title and issue columns. An issue with no article, or a title with no issue, still gets one
 * shorter line. One counter numbers every line across the levels and is returned.
 */
#include "reports/export_reference.h"

#include "catalogue/fichier_export.h"
#include "session/listes.h"
#include "session/mGazettes.h"
#include "catalogue/cles.h"
#include "catalogue/routines.h"
#include "catalogue/textes.h"
#include "session/champs.h"

using namespace mGazettes;

namespace exports {

// Sixteen names in the order article lines are built: the counter, three title columns, six issue
// columns, six article columns; "Titre" and "Note" repeat per level.
const char* const Entete_Reference[16] = {"No",        "No_Gazette", "Titre",  "Note",   "No_Numero", "Numéro",
                                          "Date parution", "Nb pages", "Format", "Note", "No_Article", "Titre",
                                          "Page",      "Auteur",     "Genre",  "Note"};

namespace {

// Reads a number field and truncates it to 16 bits; a null value reads as 0.
qint16 Numero(dao::Recordset& table, const char* champ) { return qint16(table[champ].Value().toInt()); }

// A note on one line: each CR LF becomes one blank.
QString Note(const std::shared_ptr<dao::Recordset>& table) {
    QString note;
    Champ_Sans_Retour(note, table, QStringLiteral("NOTE"));
    return note;
}

}  // namespace

int Reference_Ecrire(const QString& chemin) {
    dao::Recordset& gazettes = Table_Ouverte(Tables.Table_Gazettes);
    dao::Recordset& numeros = Table_Ouverte(Tables.Table_Numeros);
    dao::Recordset& articles = Table_Ouverte(Tables.Table_Articles);

    Fichier_Export fichier(chemin);
    QStringList entete;
    for (const char* nom : Entete_Reference) entete << QString::fromUtf8(nom);
    fichier.Ligne(entete);

    gazettes.setIndex(QStringLiteral("IDX_GAZETTE_NO"));
    numeros.setIndex(QStringLiteral("IDX_NUMERO_GAZETTE"));
    articles.setIndex(QStringLiteral("IDX_NO_ARTICLE_NUMERO"));
    // A full catalogue passes 32,767 lines.
    int ligne = 0;
    QStringList colonnes;
    // MoveFirst only on a non-empty table; the loop then ends on Eof alone.
    if (gazettes.RecordCount() > 0) gazettes.MoveFirst();
    while (!gazettes.Eof()) {
        // The title part: its code, its title and its note (the header names it).
        const QStringList titre{Gazette_Libelle(Numero(gazettes, "NO_GAZETTE")), Sans_Null(gazettes["TITRE_GAZETTE"].Value()),
                                Note(Tables.Table_Gazettes)};
        // Calls the lambda for each issue of this title and returns how many it visited; zero
        // leads to the title-only line below.
        const int nbNumeros = Parcourir_Egaux(
            numeros, QStringLiteral("IDX_NUMERO_GAZETTE"), QStringLiteral("NO_GAZETTE"), gazettes["NO_GAZETTE"].Value(),
            [&](dao::Recordset& numero) {
                // The issue part, each value followed by ";": its number text stands under "Numéro".
                const qint16 pages = Numero(numero, "NB_PAGES");
                // Built once per issue and reused for each of its articles; a page count of 0
                // gives an empty cell.
                QStringList partie{Numero_Libelle(Numero(numero, "NO_NUMERO")), Sans_Null(numero["NUM_NUMERO"].Value()),
                                   Numero_Date_Texte(), pages == 0 ? QString() : QString::number(pages),
                                   Format_Nom(Numero(numero, "NO_FORMAT")), Note(Tables.Table_Numeros)};
                const int nbArticles = Parcourir_Egaux(
                    articles, QStringLiteral("IDX_NO_ARTICLE_NUMERO"), QStringLiteral("NO_NUMERO"),
                    numero["NO_NUMERO"].Value(), [&](dao::Recordset& article) {
                        // One list serves every line, so it is cleared before each fill.
                        colonnes.clear();
                        colonnes << QString::number(++ligne) << titre << partie
                                 << Article_Libelle(Numero(article, "NO_ARTICLE"))
                                 << Sans_Null(article["TITRE_ARTICLE"].Value()) << Sans_Null(article["NUM_PAGE"].Value())
                                 << Auteur_Nom(Numero(article, "NO_AUTEUR")) << Genre_Nom(Numero(article, "NO_GENRE"))
                                 << Note(Tables.Table_Articles);
                        fichier.Ligne(colonnes);
                    });
                if (nbArticles == 0) {
                    colonnes.clear();
                    // The issue line ends with ";" after the note.
                    colonnes << QString::number(++ligne) << titre << partie << QString();
                    fichier.Ligne(colonnes);
                }
            });
        // A title without issue gets four cells: the counter plus its three title columns.
        if (nbNumeros == 0) {
            colonnes.clear();
            colonnes << QString::number(++ligne) << titre;
            fichier.Ligne(colonnes);
        }
        gazettes.MoveNext();
    }
    fichier.Terminer();
    // Lines after the header: one per article, plus one per issue without article and one per
    // title without issue.
    return ligne;
}

}  // namespace exports
