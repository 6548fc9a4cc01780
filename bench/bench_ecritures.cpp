// Writes inside one transaction on a catalogue at the 16-bit limit: 500 (and
// 2,000) Seek + Edit/Update of Articles, and 500 Seek + Delete, against the same
// UPDATE / DELETE statements in one plain SQLite transaction on the same file,
// held exclusively as the engine holds it. Goal: ratio <= 1.5. Each tour works
// on a fresh copy of the file, opened before the clock starts; each side keeps
// its best time.
#include <sqlite3.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <random>
#include <vector>

#include "banc.h"
#include "dao/dao.h"
#include "catalogue/structure.h"

namespace {

constexpr int Tours = 7;

QString g_source, g_travail;

QString titre(int k) { return QStringLiteral("Titre revu n°%1 : « Chronique des lettres »").arg(k); }

// Best time of the timed part over Tours runs, each on a fresh copy of the catalogue.
double meilleur(const std::function<void()>& ouvrir, const std::function<void()>& chronometre,
                const std::function<void()>& fermer) {
    return banc::Meilleur_Entre(
        Tours,
        [&] {
            QFile::remove(g_travail);
            QFile::copy(g_source, g_travail);
            ouvrir();
        },
        chronometre, fermer);
}

struct Moteur {
    std::shared_ptr<dao::Database> db;
    std::shared_ptr<dao::Recordset> articles;
    dao::Workspace& ws = dao::DBEngine::instance().Workspaces(0);

    double mesurer(const std::vector<int>& cles, bool supprimer) {
        return meilleur(
            [&] {
                db = ws.OpenDatabase(g_travail, true, false, structure::Connexion());
                articles = db->OpenRecordset(QStringLiteral("Articles"));
                articles->setIndex(QStringLiteral("IDX_NO_ARTICLE"));
            },
            [&] {
                ws.BeginTrans();
                for (int k : cles) {
                    articles->Seek(QStringLiteral("="), {k});
                    if (supprimer) {
                        articles->Delete();
                        continue;
                    }
                    articles->Edit();
                    (*articles)["TITRE_ARTICLE"] = titre(k);
                    (*articles)["NUM_PAGE"] = k % 300;
                    articles->Update();
                }
                ws.CommitTrans();
            },
            [&] {
                articles.reset();
                db->Close();
            });
    }
};

struct Brut {
    sqlite3* db = nullptr;
    sqlite3_stmt* st = nullptr;

    double mesurer(const std::vector<int>& cles, bool supprimer) {
        return meilleur(
            [&] {
                sqlite3_open_v2(QFile::encodeName(g_travail).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
                sqlite3_exec(db, "PRAGMA locking_mode=EXCLUSIVE; PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
                sqlite3_prepare_v2(db,
                                   supprimer ? "DELETE FROM Articles WHERE NO_ARTICLE=?"
                                             : "UPDATE Articles SET TITRE_ARTICLE=?, NUM_PAGE=? WHERE NO_ARTICLE=?",
                                   -1, &st, nullptr);
            },
            [&] {
                sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
                for (int k : cles) {
                    if (supprimer) {
                        sqlite3_bind_int(st, 1, k);
                    } else {
                        const QString t = titre(k);
                        sqlite3_bind_text16(st, 1, t.utf16(), int(t.size() * 2), SQLITE_TRANSIENT);
                        sqlite3_bind_int(st, 2, k % 300);
                        sqlite3_bind_int(st, 3, k);
                    }
                    sqlite3_step(st);
                    sqlite3_reset(st);
                }
                sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
            },
            [&] {
                sqlite3_finalize(st);
                sqlite3_close(db);
            });
    }
};

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir dossier;
    banc::Catalogue_Plein(dossier.path());
    g_source = dossier.filePath(structure::FichierReference);
    g_travail = dossier.filePath(QStringLiteral("travail.mdb"));

    // Distinct random keys of existing articles.
    std::vector<int> toutes;
    {
        auto db = dao::DBEngine::instance().Workspaces(0).OpenDatabase(g_source, true, false, structure::Connexion());
        auto rs = db->OpenRecordset(QStringLiteral("Articles"));
        for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext()) toutes.push_back((*rs)["NO_ARTICLE"].Value().toInt());
        std::printf("Articles : %zu enregistrements\n", toutes.size());
        rs.reset();
        db->Close();
    }
    std::mt19937 hasard(3);
    std::shuffle(toutes.begin(), toutes.end(), hasard);
    const std::vector<int> cinqCents(toutes.begin(), toutes.begin() + 500);
    const std::vector<int> deuxMille(toutes.begin(), toutes.begin() + 2000);

    Moteur m;
    Brut b;
    std::printf("Meilleur de %d tours.\n", Tours);
    const bool a = banc::Rapport("(a) 500 Edit/Update de Articles dans une transaction", m.mesurer(cinqCents, false),
                           b.mesurer(cinqCents, false), 1.5);
    const bool a2 = banc::Rapport("(a') 2 000 Edit/Update de Articles dans une transaction", m.mesurer(deuxMille, false),
                            b.mesurer(deuxMille, false), 1.5);
    const bool c = banc::Rapport("(b) 500 Delete de Articles dans une transaction", m.mesurer(cinqCents, true),
                           b.mesurer(cinqCents, true), 1.5);
    return a && a2 && c ? 0 : 1;
}
