// The start-up baselines. Each ends as the program does when its start-up is
// measured: once its main window is shown.
#include "temoins.h"

#include <sqlite3.h>

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QPixmap>
#include <QTableWidget>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <vector>

#include "banc.h"
#include "ui_fGazettes.h"

namespace temoins {

namespace {

using Ligne = std::vector<QVariant>;
using Lignes = std::vector<Ligne>;

// NULL gives an invalid QVariant, an integer stays 64-bit and a real becomes a double; text and
// blobs both go to banc::Texte.
QVariant Valeur(sqlite3_stmt* st, int c) {
    switch (sqlite3_column_type(st, c)) {
    case SQLITE_NULL: return {};
    case SQLITE_INTEGER: return QVariant(sqlite3_column_int64(st, c));
    case SQLITE_FLOAT: return QVariant(sqlite3_column_double(st, c));
    default: return banc::Texte(st, c);
    }
}

// A table's or a query's rows, with its columns' names.
struct Table {
    QByteArray nom;
    QList<QByteArray> colonnes;
    Lignes lignes;
    // The slot of a named column in each row, found among the names Lire read: IMAGE among NO,
    // TITRE, IMAGE gives 2.
    size_t colonne(const char* nom) const { return size_t(colonnes.indexOf(QByteArray(nom))); }
};

// Every row of a statement whose parameters are the integers given.
Table Lire(sqlite3* db, const char* sql, std::initializer_list<qint64> parametres = {}) {
    sqlite3_stmt* st = banc::Preparer(db, sql);
    int i = 0;
    // SQLite numbers parameters from 1, hence the pre-increment: {7} binds 7 to the first ?.
    for (qint64 p : parametres) sqlite3_bind_int64(st, ++i, p);
    Table t;
    const int n = sqlite3_column_count(st);
    // Names come from the prepared statement before any step, so an empty result still knows its
    // columns.
    for (int c = 0; c < n; ++c) t.colonnes << sqlite3_column_name(st, c);
    while (sqlite3_step(st) == SQLITE_ROW) {
        Ligne l(static_cast<size_t>(n));
        for (int c = 0; c < n; ++c) l[size_t(c)] = Valeur(st, c);
        t.lignes.push_back(std::move(l));
    }
    sqlite3_finalize(st);
    return t;
}

sqlite3* Ouvrir(const char* chemin) {
    sqlite3* db = nullptr;
    // Opened read-only; on failure the process prints the path and exits with 3, as the other
    // failures here do.
    if (sqlite3_open_v2(chemin, &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        std::printf("SQLite n'ouvre pas %s\n", chemin);
        std::exit(3);
    }
    return db;
}

// Every table of a base.
std::vector<Table> Toutes(sqlite3* db) {
    std::vector<Table> tables;
    // Tables come in sqlite_master's rowid order, each read whole with SELECT *. Each name is
    // double-quoted so names with accents or blanks pass.
    for (const Ligne& nom : Lire(db, "SELECT name FROM sqlite_master WHERE type='table' ORDER BY rowid").lignes) {
        const QByteArray n = nom[0].toString().toUtf8();
        tables.push_back(Lire(db, ("SELECT * FROM \"" + n + '"').constData()));
        tables.back().nom = n;
    }
    return tables;
}

// Exact match on the UTF-8 name; an absent table ends the process with 3 instead of returning.
const Table& Nommee(const std::vector<Table>& tables, const char* nom) {
    for (const Table& t : tables)
        if (t.nom == nom) return t;
    std::printf("table %s absente\n", nom);
    std::exit(3);
}

// The rows of a table whose column `filtre` holds `valeur`, in the order of column `ordre`.
Lignes Choisir(const Table& t, const char* filtre, const QVariant& valeur, const char* ordre) {
    const size_t f = t.colonne(filtre), o = t.colonne(ordre);
    Lignes choix;
    for (const Ligne& l : t.lignes)
        if (l[f] == valeur) choix.push_back(l);
    // Sorted on the order column read as a 64-bit integer; std::sort is not stable, so rows with
    // equal keys come in no set order.
    std::sort(choix.begin(), choix.end(), [o](const Ligne& a, const Ligne& b) { return a[o].toLongLong() < b[o].toLongLong(); });
    return choix;
}

// What the main window shows: the titles (number, title), the first title's rows
// and the pictures of its first issue and first article (files of the site).
struct Contenu {
    // Each titres row holds two values, number then title; the other three hold whole rows of
    // their tables.
    Lignes titres, numeros, articles, perso;
    QString imageNumero, imageArticle;
};

// The picture named in column IMAGE of a table's first row, in a folder of the site.
QString Image(const char* site, const char* dossier, const Table& t, const Lignes& lignes) {
    // Only the first row counts: site /s, folder gazettes and IMAGE a.jpg give /s/gazettes/a.jpg,
    // while no rows or an empty IMAGE give an empty path.
    if (lignes.empty()) return {};
    const QString nom = lignes.front()[t.colonne("IMAGE")].toString();
    return nom.isEmpty() ? QString() : QFile::decodeName(site) + u'/' + QLatin1String(dossier) + u'/' + nom;
}

void Montrer_Image(QLabel& image, const QString& fichier) {
    // A missing file is not an error: the label keeps the state the form gave it.
    if (fichier.isEmpty() || !QFile::exists(fichier)) return;
    image.setScaledContents(true);
    image.setPixmap(QPixmap(fichier));
    image.setVisible(true);
}

void Remplir(QTableWidget& grille, const Lignes& lignes) {
    // The width is that of the first row, or one column when there are no rows.
    grille.setColumnCount(lignes.empty() ? 1 : int(lignes.front().size()));
    // Row 0 stays empty and data starts at row 1: three rows of five values make a 4 by 5 grid.
    grille.setRowCount(int(lignes.size()) + 1);
    for (size_t r = 0; r < lignes.size(); ++r)
        for (size_t c = 0; c < lignes[r].size(); ++c)
            grille.setItem(int(r) + 1, int(c), new QTableWidgetItem(lignes[r][c].toString()));
}

int Montrer(QApplication& app, const Contenu& contenu) {
    QMainWindow fenetre;
    Ui::fGazettes ui;
    ui.setupUi(&fenetre);
    for (const Ligne& t : contenu.titres) {
        auto* element = new QListWidgetItem(t[1].toString(), ui.lbGazettes);
        // Each entry shows the title and keeps its number under Qt::UserRole.
        element->setData(Qt::UserRole, t[0]);
    }
    ui.lnbGazettes->setText(QString::number(contenu.titres.size()) + QStringLiteral(" gazettes ou revues"));
    if (!contenu.titres.empty()) ui.lbGazettes->setCurrentRow(0);
    Remplir(*ui.msNumeros, contenu.numeros);
    Remplir(*ui.msArticles, contenu.articles);
    Remplir(*ui.msArticle_Perso, contenu.perso);
    Montrer_Image(*ui.imageNumero, contenu.imageNumero);
    Montrer_Image(*ui.imageArticle, contenu.imageArticle);
    fenetre.show();
    // The zero-delay quit is queued before exec, so the loop handles what show left pending and
    // then returns.
    QTimer::singleShot(0, &app, &QCoreApplication::quit);
    app.exec();
    // Returns 0 only when the list holds one entry per title, and 3 otherwise.
    return ui.lbGazettes->count() == int(contenu.titres.size()) ? 0 : 3;
}

}  // namespace

int Toutes_Les_Tables(int argc, char** argv, const char* reference, const char* personnelle, const char* site) {
    QApplication app(argc, argv);
    sqlite3* ref = Ouvrir(reference);
    const Lignes sante = Lire(ref, "PRAGMA quick_check").lignes;
    // A sound base gives the single row ok; anything else ends this baseline with 3 before
    // anything is read.
    if (sante.size() != 1 || sante[0][0].toString() != QLatin1String("ok")) return 3;
    const std::vector<Table> tablesRef = Toutes(ref);
    sqlite3* perso = Ouvrir(personnelle);
    const std::vector<Table> tablesPerso = Toutes(perso);

    Contenu contenu;
    const Table& gazettes = Nommee(tablesRef, "Gazettes");
    const size_t no = gazettes.colonne("NO_GAZETTE"), titre = gazettes.colonne("TITRE_GAZETTE");
    for (const Ligne& l : gazettes.lignes) contenu.titres.push_back({l[no], l[titre]});
    // Ordered by number, so the first title is the lowest NO_GAZETTE, as Lignes_Montrees gets it
    // through ORDER BY.
    std::sort(contenu.titres.begin(), contenu.titres.end(),
              [](const Ligne& a, const Ligne& b) { return a[0].toLongLong() < b[0].toLongLong(); });
    if (!contenu.titres.empty()) {
        const QVariant premier = contenu.titres.front()[0];
        const Table& numeros = Nommee(tablesRef, "Numéros");
        const Table& articles = Nommee(tablesRef, "Articles");
        contenu.numeros = Choisir(numeros, "NO_GAZETTE", premier, "NO_NUMERO");
        // Only the first issue's articles are read, in NO_ARTICLE order; with no issue they stay
        // empty.
        if (!contenu.numeros.empty())
            contenu.articles = Choisir(articles, "NO_NUMERO", contenu.numeros.front()[numeros.colonne("NO_NUMERO")],
                                       "NO_ARTICLE");
        // The personal Articles are chosen by title number, not by issue.
        contenu.perso = Choisir(Nommee(tablesPerso, "Articles"), "NO_GAZETTE", premier, "NO_ARTICLE_PERSO");
        // Called even on an empty list, in which case Image returns an empty path.
        contenu.imageNumero = Image(site, "gazettes", numeros, contenu.numeros);
        contenu.imageArticle = Image(site, "articles", articles, contenu.articles);
    }
    const int code = Montrer(app, contenu);
    sqlite3_close(perso);
    sqlite3_close(ref);
    return code;
}

// Shows the same content as Toutes_Les_Tables, but each list comes from a query with WHERE and
// ORDER BY, and no quick_check runs.
int Lignes_Montrees(int argc, char** argv, const char* reference, const char* personnelle, const char* site) {
    QApplication app(argc, argv);
    sqlite3* ref = Ouvrir(reference);
    sqlite3* perso = Ouvrir(personnelle);
    Contenu contenu;
    contenu.titres = Lire(ref, "SELECT NO_GAZETTE, TITRE_GAZETTE FROM Gazettes ORDER BY NO_GAZETTE").lignes;
    if (!contenu.titres.empty()) {
        const qint64 premier = contenu.titres.front()[0].toLongLong();
        // The whole Table is kept because colonne and Image need its column names.
        const Table numeros = Lire(ref, "SELECT * FROM \"Numéros\" WHERE NO_GAZETTE=? ORDER BY NO_NUMERO", {premier});
        contenu.numeros = numeros.lignes;
        if (!contenu.numeros.empty()) {
            const Table articles = Lire(ref, "SELECT * FROM Articles WHERE NO_NUMERO=? ORDER BY NO_ARTICLE",
                                        {contenu.numeros.front()[numeros.colonne("NO_NUMERO")].toLongLong()});
            contenu.articles = articles.lignes;
            contenu.imageArticle = Image(site, "articles", articles, contenu.articles);
        }
        contenu.imageNumero = Image(site, "gazettes", numeros, contenu.numeros);
        contenu.perso =
            Lire(perso, "SELECT * FROM Articles WHERE NO_GAZETTE=? ORDER BY NO_ARTICLE_PERSO", {premier}).lignes;
    }
    const int code = Montrer(app, contenu);
    sqlite3_close(perso);
    sqlite3_close(ref);
    return code;
}

int Fenetre_Nue(int argc, char** argv, const char* reference) {
    QApplication app(argc, argv);
    QMainWindow fenetre;
    auto* liste = new QListWidget(&fenetre);
    fenetre.setCentralWidget(liste);
    sqlite3* db = Ouvrir(reference);
    // Titles come in SQLite's NOCASE order, which folds only ASCII letters, and only the title
    // column is read.
    for (const Ligne& l : Lire(db, "SELECT TITRE_GAZETTE FROM Gazettes ORDER BY TITRE_GAZETTE COLLATE NOCASE").lignes)
        liste->addItem(l[0].toString());
    // Closed before showing, since every title has already been copied into the list.
    sqlite3_close(db);
    fenetre.show();
    QTimer::singleShot(0, &app, &QCoreApplication::quit);
    app.exec();
    return 0;
}

}  // namespace temoins
