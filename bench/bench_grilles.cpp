// Selecting a title of 2,000 issues in the main window, on a catalogue at the
// 16-bit limit: the issues grid filled and sorted by printed number, the first
// issue's articles and the title's personal copies listed; against raw SQLite
// queries on the same files putting the same cell texts into plain
// QTableWidgets. Goal: ratio <= 2. Each side keeps its best time of several runs.
#include <sqlite3.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "banc.h"
#include "basemaker/fabrique.h"
#include "main_window/fGazettes.h"
#include "services/registre.h"
#include "services/site.h"
#include "session/mGazettes.h"
#include "catalogue/textes.h"
#include "session/champs.h"
#include "ui/boites.h"
#include "ui/form.h"
#include "ui/grille.h"
#include "ui/instance.h"

namespace {

constexpr int Tours = 7;
// Number of issues the catalogue builder gives to the title with key 1 (o.numerosTitreUn). The
// timed selection picks the list item whose ItemData is 1, and the SQLite side queries gazette 1,
// so both sides work on this title.
constexpr int NumerosTitreUn = 2000;

using Tableau = std::vector<QStringList>;  // rows of cell texts

// Boxes answered OK; anything else is refused. The boxes shown are reported.
Tableau Lire(const ui::Grille& g) {
    // Row 0 of the grid is skipped, so grid row r lines up with row r-1 of the QTableWidget read
    // by the overload below, which has no such row.
    Tableau t;
    for (int r = 1; r < g.Rows(); ++r) {
        QStringList l;
        for (int c = 0; c < g.Cols(); ++c) l << g.TextMatrix(r, c);
        t.push_back(l);
    }
    return t;
}

// Reads every row from 0. A cell with no item gives an empty QString, so a missing item compares
// equal to an empty grid cell.
Tableau Lire(const QTableWidget& g) {
    Tableau t;
    for (int r = 0; r < g.rowCount(); ++r) {
        QStringList l;
        for (int c = 0; c < g.columnCount(); ++c) l << (g.item(r, c) ? g.item(r, c)->text() : QString());
        t.push_back(l);
    }
    return t;
}

// ---- The baseline: raw SQLite, plain table widgets -----------------------------------

using banc::Entier;
using banc::Preparer;
using banc::Sauf_Zero;
using banc::Texte;

// Rows are dropped to zero first, so every run deletes the previous items and builds all of them
// anew rather than reusing them. The column count comes from the widget's constructor, not from
// the rows.
void Remplir(QTableWidget& table, const Tableau& lignes) {
    table.setRowCount(0);
    table.setRowCount(int(lignes.size()));
    for (int r = 0; r < int(lignes.size()); ++r)
        for (int c = 0; c < lignes[r].size(); ++c) table.setItem(r, c, new QTableWidgetItem(lignes[r][c]));
}

// The column counts 7, 6 and 6 match the number of cells Selectionner builds per row for issues,
// articles and copies.
struct Base {
    QTableWidget numeros{0, 7}, articles{0, 6}, copies{0, 6};

    // Runs three queries in a fixed order. The issues query is ordered by key, then re-sorted by
    // printed number. The first issue after that sort picks the articles query. The copies come
    // from the personal base, filtered by the title alone.
    void Selectionner(sqlite3* ref, sqlite3* perso, int gazette) {
        using namespace mGazettes;
        sqlite3_stmt* st = Preparer(ref,
                                    "SELECT n.NO_NUMERO, n.NUM_NUMERO, n.JOUR, n.MOIS, n.AN, e.EDITEUR, n.NB_PAGES, "
                                    "f.FORMAT, n.NOTE FROM \"Numéros\" n "
                                    "LEFT JOIN Editeurs e ON e.NO_EDITEUR = n.NO_EDITEUR "
                                    "LEFT JOIN Formats f ON f.NO_FORMAT = n.NO_FORMAT "
                                    "WHERE n.NO_GAZETTE = ? ORDER BY n.NO_NUMERO");
        sqlite3_bind_int(st, 1, gazette);
        struct Ligne {
            QStringList cellules;
            int no;
        };
        std::vector<Ligne> lignes;
        while (sqlite3_step(st) == SQLITE_ROW) {
            // The key is kept beside the cells because, after the sort, the first row's key is
            // still needed for the articles query.
            const int no = sqlite3_column_int(st, 0);
            lignes.push_back({{QStringLiteral("  ") + Numero_Libelle(qint16(no)), Texte(st, 1),
                               Numero_Date_Texte(Entier(st, 2), Entier(st, 3), Entier(st, 4)), Texte(st, 5),
                               Sauf_Zero(st, 6), Texte(st, 7), Texte(st, 8)},
                              no});
        }
        sqlite3_finalize(st);
        // The sort is stable, so issues whose printed numbers compare equal under
        // ui::Comparer_Generique keep the key order from the ORDER BY. For example, keys 12 and 30
        // with equal numbers stay 12 then 30.
        std::stable_sort(lignes.begin(), lignes.end(), [](const Ligne& a, const Ligne& b) {
            return ui::Comparer_Generique(a.cellules[1], b.cellules[1]) < 0;
        });
        Tableau t;
        for (const Ligne& l : lignes) t.push_back(l.cellules);
        Remplir(numeros, t);
        // This is the key of the first row after sorting by printed number, not necessarily the
        // lowest key. With no issues it is 0, and the articles query is bound to 0.
        const int premier = lignes.empty() ? 0 : lignes.front().no;

        st = Preparer(ref,
                      "SELECT a.NO_ARTICLE, a.TITRE_ARTICLE, au.AUTEUR, a.NUM_PAGE, g.GENRE, a.NOTE FROM Articles a "
                      "LEFT JOIN Auteurs au ON au.NO_AUTEUR = a.NO_AUTEUR "
                      "LEFT JOIN Genres g ON g.NO_GENRE = a.NO_GENRE "
                      "WHERE a.NO_NUMERO = ? ORDER BY a.NO_ARTICLE");
        sqlite3_bind_int(st, 1, premier);
        t.clear();
        while (sqlite3_step(st) == SQLITE_ROW)
            t.push_back({QStringLiteral("  ") + Article_Libelle(qint16(sqlite3_column_int(st, 0))), Texte(st, 1),
                         Texte(st, 2), Sauf_Zero(st, 3), Texte(st, 4), Texte(st, 5)});
        sqlite3_finalize(st);
        Remplir(articles, t);

        // Copies are read from the personal file, not the reference one. Their labels use
        // mGazettes::Session.Prefixe_Perso, which main restores before this runs.
        st = Preparer(perso,
                      "SELECT a.NO_ARTICLE_PERSO, a.NO_GAZETTE, a.NO_ARTICLE, s.SUPPORT, a.ARCHIVE, a.NOTE "
                      "FROM Articles a LEFT JOIN Supports s ON s.NO_SUPPORT = a.NO_SUPPORT "
                      "WHERE a.NO_GAZETTE = ? ORDER BY a.NO_ARTICLE_PERSO");
        sqlite3_bind_int(st, 1, gazette);
        t.clear();
        while (sqlite3_step(st) == SQLITE_ROW) {
            // A title or article key of 0 gives an empty cell instead of a label. A non-zero
            // ARCHIVE gives "Oui", and anything else gives "Non".
            const int g = sqlite3_column_int(st, 1), a = sqlite3_column_int(st, 2);
            t.push_back({QStringLiteral("  ") + Article_Perso_Libelle(qint16(sqlite3_column_int(st, 0))),
                         g == 0 ? QString() : Gazette_Libelle(qint16(g)),
                         a == 0 ? QString() : Article_Libelle(qint16(a)), Texte(st, 3),
                         sqlite3_column_int(st, 4) != 0 ? QStringLiteral("Oui") : QStringLiteral("Non"),
                         Texte(st, 5)});
        }
        sqlite3_finalize(st);
        Remplir(copies, t);
    }
};

// Returns 1 on any difference and 0 otherwise, so the three calls in main add up to the number of
// differing tables. Only the first differing row is printed, numbered from 1. If the tables differ
// only in length, no row is printed.
int Comparer(const char* nom, const Tableau& notre, const Tableau& base) {
    if (notre == base) {
        std::printf("  %-9s %5zu lignes identiques\n", nom, notre.size());
        return 0;
    }
    std::printf("  %-9s DIFFÉRENT : %zu lignes contre %zu\n", nom, notre.size(), base.size());
    for (size_t r = 0; r < std::min(notre.size(), base.size()); ++r)
        if (notre[r] != base[r]) {
            std::printf("    ligne %zu :\n      %s\n      %s\n", r + 1, qPrintable(notre[r].join(QLatin1Char('|'))),
                        qPrintable(base[r].join(QLatin1Char('|'))));
            break;
        }
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    // Settings, the instance lock and the picture downloads stay in private places.
    QTemporaryDir prive;
    banc::Environnement_Fenetres(prive);
    QApplication app(argc, argv);

    QTemporaryDir dossier;
    basemaker::Options o;
    // Options are set before the catalogue is built. Catalogue_Plein returns the counts and the
    // two file paths used below.
    o.numerosTitreUn = NumerosTitreUn;
    o.utilisateur = QStringLiteral("Jean Martin");
    o.initiales = QStringLiteral("JM");
    QElapsedTimer chrono;
    chrono.start();
    const basemaker::Bilan bilan = banc::Catalogue_Plein(dossier.path(), o);
    std::printf("Catalogue : %d titres, %d numéros, %d articles, %d copies (fabriqué en %.1f s)\n", bilan.gazettes,
                bilan.numeros, bilan.articles, bilan.articlesPerso, double(chrono.elapsed()) / 1000);

    // Message boxes go to this object while it is installed. Its messages are printed if the
    // session fails to open.
    banc::BoitesBanc boites;
    ui::Installer_Service(&boites);
    rz::registre::SaveSetting(QStringLiteral("Affichage"), QStringLiteral("Grille_Accueil"), QStringLiteral("Non"));

    // ---- The main window ---------------------------------------------------------------
    fGazettes::Commande = bilan.cheminPersonnel;
    auto& f = ui::Forms::Instance<fGazettes>();
    f.Load();
    // If the personal base did not open, main exits with 2, which is kept apart from 1 (goal
    // missed).
    if (!mGazettes::Tables.Base_Personnelle_Ouverte) {
        std::printf("La session ne s'est pas ouverte : %s\n", qPrintable(boites.messages.join(QLatin1Char('\n'))));
        return 2;
    }
    auto& liste = *f.ui.lbGazettes;
    // titreUn is the index of the item with data 1, and autre is the first other item. Both stay
    // -1 when no such item exists.
    int titreUn = -1, autre = -1;
    for (int i = 0; i < liste.ListCount(); ++i) {
        if (liste.ItemData(i) == 1) titreUn = i;
        else if (autre < 0) autre = i;
    }
    // Each run first moves to another title outside the timing, so the timed setListIndex(titreUn)
    // is always a real change of selection. Only that second call is measured, in milliseconds.
    const double notre = banc::Meilleur(Tours, [&] {
        liste.setListIndex(autre);
        QElapsedTimer t;
        t.start();
        liste.setListIndex(titreUn);
        return double(t.nsecsElapsed()) / 1e6;
    });
    // The grids are read after the last timed run. An empty copies grid is checked with Vide() and
    // becomes no rows, matching a QTableWidget left with zero rows.
    const Tableau notreNumeros = Lire(*f.ui.msNumeros), notreArticles = Lire(*f.ui.msArticles),
                  notreCopies = f.ui.msArticle_Perso->Vide() ? Tableau{} : Lire(*f.ui.msArticle_Perso);
    // The prefix is copied before the session is closed and is put back before the SQLite side
    // builds its copy labels.
    const QString prefixe = mGazettes::Session.Prefixe_Perso;
    // The file is closed and the forms and instance are released before SQLite opens the same
    // files read-only.
    f.mFichierFermer_Click();
    ui::Forms::Detruire();
    ui::Instance_Liberer();

    // ---- Raw SQLite on the same files ---------------------------------------------------
    sqlite3 *ref = nullptr, *perso = nullptr;
    // Both files are opened read-only. If either fails, main exits with 2.
    if (sqlite3_open_v2(QFile::encodeName(bilan.cheminReference).constData(), &ref, SQLITE_OPEN_READONLY, nullptr) !=
            SQLITE_OK ||
        sqlite3_open_v2(QFile::encodeName(bilan.cheminPersonnel).constData(), &perso, SQLITE_OPEN_READONLY,
                        nullptr) != SQLITE_OK) {
        std::printf("SQLite n'ouvre pas les bases\n");
        return 2;
    }
    mGazettes::Session.Prefixe_Perso = prefixe;  // the copies' labels
    Base base;
    // Selectionner is called with title 1, the same title selected in the window.
    const double brut = banc::Meilleur(Tours, [&] {
        QElapsedTimer t;
        t.start();
        base.Selectionner(ref, perso, 1);
        return double(t.nsecsElapsed()) / 1e6;
    });
    sqlite3_close(ref);
    sqlite3_close(perso);

    // Each table read from the window is compared with the matching QTableWidget filled by the
    // last SQLite run.
    int ecarts = Comparer("numéros", notreNumeros, Lire(base.numeros));
    ecarts += Comparer("articles", notreArticles, Lire(base.articles));
    ecarts += Comparer("copies", notreCopies, Lire(base.copies));

    const double ratio = notre / brut;
    // Both conditions are needed. For example, 30 ms against 12 ms gives a ratio of 2.5 and the
    // goal is missed even if all tables match, and any table difference also misses it.
    const bool atteint = ratio <= 2.0 && ecarts == 0;
    std::printf("Sélection du titre de %d numéros\n  fenêtre principale : %9.3f ms\n  SQLite + QTableWidget : %9.3f ms\n"
                "  ratio : %.2f (but <= 2) %s\n",
                NumerosTitreUn, notre, brut, ratio, atteint ? "ATTEINT" : "MANQUÉ");
    // The service is uninstalled before main returns, while boites, a local, still exists.
    ui::Installer_Service(nullptr);
    return atteint ? 0 : 1;
}
