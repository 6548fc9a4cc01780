// The engine against raw SQLite on a catalogue at the 16-bit limit:
//  (a) walking Articles in "IDX_NO_ARTICLE_NUMERO" order, three fields a record,
//      against stepping one prepared SELECT ... ORDER BY (goal: ratio <= 1.5);
//  (b) 10,000 Seek "=" on random keys of "IDX_NO_ARTICLE", three fields each,
//      against a prepared SELECT ... WHERE, all inside one read transaction as the
//      engine holds its base for itself (goal: ratio <= 2).
// Each side runs several times and keeps its best time; both read the same file.
#include <sqlite3.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <random>

#include "banc.h"
#include "dao/dao.h"
#include "catalogue/structure.h"

namespace {

constexpr int Tours = 7;
// The number of keys drawn at random. The same draws serve both the engine's Seek loop and the
// prepared SQLite lookup.
constexpr int Recherches = 10000;

// Best time of f over Tours runs, in milliseconds; f's result guards against dead code.
double meilleur(const std::function<qint64()>& f, qint64& controle) {
    return banc::Meilleur_Temps(Tours, [&] { controle = f(); });
}

// Decodes the column as UTF-8 and returns the QString length in UTF-16 units, the same measure as
// toString().size() on the engine side, so the sums can match.
qint64 texte(sqlite3_stmt* st, int col) {
    const QString s = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, col)),
                                        sqlite3_column_bytes(st, col));
    return s.size();
}

// Columns of an index as an ORDER BY clause, with their collation so that SQLite uses the index.
QByteArray ordreDe(sqlite3* db, const char* index) {
    sqlite3_stmt* st = nullptr;
    // key=1 keeps only the index's key columns, ordered by seqno. Each column is quoted and given
    // its collation. An index on A then B gives "A" COLLATE x, "B" COLLATE y, rowid, with rowid as
    // the final tie-break.
    sqlite3_prepare_v2(db, "SELECT name, coll FROM pragma_index_xinfo(?) WHERE key=1 ORDER BY seqno", -1, &st, nullptr);
    sqlite3_bind_text(st, 1, index, -1, SQLITE_STATIC);
    QByteArrayList cols;
    while (sqlite3_step(st) == SQLITE_ROW)
        cols << QByteArray("\"") + reinterpret_cast<const char*>(sqlite3_column_text(st, 0)) + "\" COLLATE " +
                    reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
    sqlite3_finalize(st);
    return cols.join(", ") + ", rowid";
}

// The two control sums must be equal for banc::Rapport to count the outcome as matching.
bool rapport(const char* nom, double notre, double base, double but, qint64 c1, qint64 c2) {
    return banc::Rapport(nom, notre, base, but, c1 == c2);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir dossier;
    QElapsedTimer chrono;
    chrono.start();
    banc::Catalogue_Plein(dossier.path());
    const QString chemin = dossier.filePath(structure::FichierReference);
    std::printf("Catalogue fabriqué en %.1f s\n", double(chrono.elapsed()) / 1000);

    auto& ws = dao::DBEngine::instance().Workspaces(0);

    // ---- Our engine --------------------------------------------------------------
    chrono.restart();
    // Opening the base and loading the table are timed apart from the benchmarks and are only
    // printed.
    auto db = ws.OpenDatabase(chemin, true, false, structure::Connexion());
    const qint64 ouverture = chrono.nsecsElapsed();
    chrono.restart();
    auto articles = db->OpenRecordset(QStringLiteral("Articles"));
    const qint64 chargement = chrono.nsecsElapsed();
    const long n = articles->RecordCount();
    std::printf("Articles : %ld enregistrements ; ouverture de la base %.1f ms, de la table %.1f ms\n", n,
                double(ouverture) / 1e6, double(chargement) / 1e6);

    // Keys are collected by walking the table itself, so every drawn key exists and a Seek is
    // expected to find it.
    std::vector<int> cles;
    articles->setIndex(QStringLiteral("IDX_NO_ARTICLE"));
    for (articles->MoveFirst(); !articles->Eof(); articles->MoveNext())
        cles.push_back(articles->Fields(QStringLiteral("NO_ARTICLE")).Value().toInt());
    // The fixed seed gives the same draws on every run of the program.
    std::mt19937 hasard(1);
    std::vector<int> tirage(Recherches);
    for (int& k : tirage) k = cles[hasard() % cles.size()];

    qint64 c1 = 0, c2 = 0, c3 = 0, c4 = 0;
    const double parcoursMoteur = meilleur(
        [&] {
            qint64 somme = 0;
            // Setting the index is inside the timed lambda. Each engine benchmark sets its own
            // index, since the Seek runs need IDX_NO_ARTICLE.
            articles->setIndex(QStringLiteral("IDX_NO_ARTICLE_NUMERO"));
            for (articles->MoveFirst(); !articles->Eof(); articles->MoveNext()) {
                // Two integer fields plus the title's length are summed, the same arithmetic the
                // SQLite walk does, so c1 and c2 agree when the same rows are read.
                somme += articles->Fields(QStringLiteral("NO_ARTICLE")).Value().toInt();
                somme += articles->Fields(QStringLiteral("NO_NUMERO")).Value().toInt();
                somme += articles->Fields(QStringLiteral("TITRE_ARTICLE")).Value().toString().size();
            }
            return somme;
        },
        c1);
    qint64 c5 = 0;
    const double parcoursTexte = meilleur(  // field names as plain C strings, as most callers write them
        [&] {
            qint64 somme = 0;
            articles->setIndex(QStringLiteral("IDX_NO_ARTICLE_NUMERO"));
            for (articles->MoveFirst(); !articles->Eof(); articles->MoveNext()) {
                // The same walk, but fields are looked up through operator[] with C strings. Its
                // sum c5 is checked against the SQLite walk's c2.
                somme += (*articles)["NO_ARTICLE"].Value().toInt();
                somme += (*articles)["NO_NUMERO"].Value().toInt();
                somme += (*articles)["TITRE_ARTICLE"].Value().toString().size();
            }
            return somme;
        },
        c5);
    const double rechercheMoteur = meilleur(
        [&] {
            qint64 somme = 0;
            articles->setIndex(QStringLiteral("IDX_NO_ARTICLE"));
            for (int k : tirage) {
                articles->Seek(QStringLiteral("="), {k});
                // A miss adds nothing, just as the SQLite side adds nothing when its step returns
                // no row.
                if (articles->NoMatch()) continue;
                somme += articles->Fields(QStringLiteral("NO_ARTICLE")).Value().toInt();
                somme += articles->Fields(QStringLiteral("NO_NUMERO")).Value().toInt();
                somme += articles->Fields(QStringLiteral("TITRE_ARTICLE")).Value().toString().size();
            }
            return somme;
        },
        c3);
    // The engine's base is closed before SQLite opens the same file read-only.
    db->Close();

    // ---- Raw SQLite on the same file ---------------------------------------------------
    sqlite3* brut = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(chemin).constData(), &brut, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        std::printf("SQLite n'ouvre pas %s\n", qPrintable(chemin));
        return 2;
    }
    // The ORDER BY is built from the index's own columns and collations, so SQLite can walk that
    // index in the order the engine uses.
    const QByteArray sqlParcours = "SELECT NO_ARTICLE, NO_NUMERO, TITRE_ARTICLE FROM Articles ORDER BY " +
                                   ordreDe(brut, "IDX_NO_ARTICLE_NUMERO");
    sqlite3_stmt* parcours = nullptr;
    sqlite3_stmt* recherche = nullptr;
    // Both statements are prepared once, outside the timing. Each timed run only steps and resets
    // them.
    sqlite3_prepare_v2(brut, sqlParcours.constData(), -1, &parcours, nullptr);
    sqlite3_prepare_v2(brut, "SELECT NO_ARTICLE, NO_NUMERO, TITRE_ARTICLE FROM Articles WHERE NO_ARTICLE=?", -1,
                       &recherche, nullptr);
    const double parcoursBrut = meilleur(
        [&] {
            qint64 somme = 0;
            while (sqlite3_step(parcours) == SQLITE_ROW)
                somme += sqlite3_column_int(parcours, 0) + sqlite3_column_int(parcours, 1) + texte(parcours, 2);
            // The reset lets the next run step the walk again from the first row.
            sqlite3_reset(parcours);
            return somme;
        },
        c2);
    const double rechercheBrut = meilleur(
        [&] {
            qint64 somme = 0;
            // Without this explicit transaction, each step in autocommit mode would take and
            // release its own read lock.
            sqlite3_exec(brut, "BEGIN", nullptr, nullptr, nullptr);
            for (int k : tirage) {
                sqlite3_bind_int(recherche, 1, k);
                if (sqlite3_step(recherche) == SQLITE_ROW)
                    somme += sqlite3_column_int(recherche, 0) + sqlite3_column_int(recherche, 1) + texte(recherche, 2);
                // The reset is needed before the next sqlite3_bind_int on the same statement, and
                // also ends the single step.
                sqlite3_reset(recherche);
            }
            sqlite3_exec(brut, "COMMIT", nullptr, nullptr, nullptr);
            return somme;
        },
        c4);
    sqlite3_finalize(parcours);
    sqlite3_finalize(recherche);
    sqlite3_close(brut);

    std::printf("Meilleur de %d tours.\n", Tours);
    // Only (a) and (b) decide the exit code. (a') is printed but does not count.
    const bool a = rapport("(a) parcours de Articles par IDX_NO_ARTICLE_NUMERO", parcoursMoteur, parcoursBrut, 1.5, c1, c2);
    rapport("(a') le même, noms des champs en chaînes C", parcoursTexte, parcoursBrut, 1.5, c5, c2);
    const bool b = rapport("(b) 10 000 Seek \"=\" sur IDX_NO_ARTICLE", rechercheMoteur, rechercheBrut, 2.0, c3, c4);
    return a && b ? 0 : 1;
}
