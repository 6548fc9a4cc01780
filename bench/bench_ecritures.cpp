// Writes inside one transaction on a catalogue at the 16-bit limit: 500 (and
// 2,000) Seek + Edit/Update of Articles, and 500 Seek + Delete, against the same
// UPDATE / DELETE statements in one plain SQLite transaction on the same file,
// held exclusively and synced in full as the engine holds and syncs it. Goal:
// ratio <= 1.5.
// Most of a transaction's time is the disk's syncs, which vary from one to the
// next. So each round gives both sides a fresh copy of the file, on the disk and
// opened before the clock starts, then runs a dozen or so transactions on each,
// each on keys of its own, the two sides taking turns transaction by transaction;
// each figure is the median of the rounds, per transaction. Both sides must leave
// the same file. Each side's processor time follows, for information: it leaves
// out the waits for the disk and shows what our code adds.
#include <sqlite3.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <numeric>
#include <random>
#include <vector>

#include "banc.h"
#include "dao/dao.h"
#include "catalogue/structure.h"

namespace {

constexpr int Tours = 11;

using Lots = std::vector<std::vector<int>>;  // the keys of each transaction of a round

QByteArray g_catalogue;

QString titre(int k) { return QStringLiteral("Titre revu n°%1 : « Chronique des lettres »").arg(k); }

// A fresh copy of the catalogue, synced: otherwise the first commit's sync would
// also write the whole copy to the disk.
void copier(const QString& chemin) {
    QFile::remove(chemin + QStringLiteral("-journal"));
    QSaveFile f(chemin);
    if (!f.open(QIODevice::WriteOnly) || f.write(g_catalogue) != g_catalogue.size() || !f.commit()) {
        std::printf("Copie impossible : %s\n", qPrintable(chemin));
        std::exit(2);
    }
}

// Wall time of f, in milliseconds; its processor time (system calls included) is
// added to `processeur`: what is left of the wall time once the disk's waits are out.
double chronometre(double& processeur, const std::function<void()>& f) {
    QElapsedTimer t;
    const std::clock_t c = std::clock();
    t.start();
    f();
    const double ms = double(t.nsecsElapsed()) / 1e6;
    processeur += double(std::clock() - c) * 1000.0 / CLOCKS_PER_SEC;
    return ms;
}

struct Moteur {
    explicit Moteur(QString c) : chemin(std::move(c)) {}
    QString chemin;
    dao::Workspace& ws = dao::DBEngine::instance().Workspaces(0);
    std::shared_ptr<dao::Database> db;
    std::shared_ptr<dao::Recordset> articles;
    double processeur = 0;

    void ouvrir() {
        copier(chemin);
        processeur = 0;
        db = ws.OpenDatabase(chemin, true, false, structure::Connexion());
        articles = db->OpenRecordset(QStringLiteral("Articles"));
        articles->setIndex(QStringLiteral("IDX_NO_ARTICLE"));
    }
    double transaction(const std::vector<int>& cles, bool supprimer) {
        return chronometre(processeur, [&] {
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
        });
    }
    void fermer() {
        articles.reset();
        db->Close();
        db.reset();
    }
};

struct Brut {
    QString chemin;
    sqlite3* db = nullptr;
    sqlite3_stmt* modification = nullptr;
    sqlite3_stmt* suppression = nullptr;
    double processeur = 0;

    void executer(const char* sql) {
        if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
            std::printf("SQLite refuse : %s\n  %s\n", sql, sqlite3_errmsg(db));
            std::exit(2);
        }
    }
    void ouvrir() {
        copier(chemin);
        processeur = 0;
        if (sqlite3_open_v2(QFile::encodeName(chemin).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
            std::printf("SQLite n'ouvre pas %s\n", qPrintable(chemin));
            std::exit(2);
        }
        executer("PRAGMA locking_mode=EXCLUSIVE; PRAGMA synchronous=FULL");
        modification = banc::Preparer(db, "UPDATE Articles SET TITRE_ARTICLE=?, NUM_PAGE=? WHERE NO_ARTICLE=?");
        suppression = banc::Preparer(db, "DELETE FROM Articles WHERE NO_ARTICLE=?");
    }
    double transaction(const std::vector<int>& cles, bool supprimer) {
        sqlite3_stmt* st = supprimer ? suppression : modification;
        return chronometre(processeur, [&] {
            executer("BEGIN");
            for (int k : cles) {
                if (supprimer) {
                    sqlite3_bind_int(st, 1, k);
                } else {
                    const QString t = titre(k);
                    sqlite3_bind_text16(st, 1, t.utf16(), int(t.size() * 2), SQLITE_TRANSIENT);
                    sqlite3_bind_int(st, 2, k % 300);
                    sqlite3_bind_int(st, 3, k);
                }
                if (sqlite3_step(st) != SQLITE_DONE || sqlite3_changes(db) != 1) {
                    std::printf("SQLite n'écrit pas l'article %d : %s\n", k, sqlite3_errmsg(db));
                    std::exit(2);
                }
                sqlite3_reset(st);
            }
            executer("COMMIT");
        });
    }
    void fermer() {
        sqlite3_finalize(modification);
        sqlite3_finalize(suppression);
        sqlite3_close(db);
        db = nullptr;
    }
};

// `transactions` transactions of `n` keys each, taken in turn from the keys given.
Lots lots(const std::vector<int>& cles, int transactions, int n) {
    Lots l;
    for (int i = 0; i < transactions; ++i) l.emplace_back(cles.begin() + i * n, cles.begin() + (i + 1) * n);
    return l;
}

// One measure: each side's median round, per transaction, and whether both left the
// same file; then their processor times, for information.
bool mesurer(const char* titre, Moteur& m, Brut& b, const Lots& l, bool supprimer) {
    std::vector<double> nous, temoin, processeurNous, processeurTemoin;
    for (int tour = 0; tour < Tours; ++tour) {
        m.ouvrir();
        b.ouvrir();
        size_t im = 0, ib = 0;
        const auto temps = banc::Alterner(int(l.size()), {[&] { return m.transaction(l[im++], supprimer); },
                                                          [&] { return b.transaction(l[ib++], supprimer); }});
        nous.push_back(std::accumulate(temps[0].begin(), temps[0].end(), 0.0));
        temoin.push_back(std::accumulate(temps[1].begin(), temps[1].end(), 0.0));
        processeurNous.push_back(m.processeur);
        processeurTemoin.push_back(b.processeur);
        m.fermer();
        b.fermer();
    }
    const QByteArray t = QByteArray(titre) + " (" + QByteArray::number(qsizetype(l.size())) + " par tour)";
    const double n = double(l.size());
    const bool atteint = banc::Rapport(t.constData(), banc::Mediane(nous) / n, banc::Mediane(temoin) / n, 1.5,
                                       banc::Empreinte(m.chemin) == banc::Empreinte(b.chemin));
    banc::Rapport_Information("... dont temps processeur (appels système compris)", banc::Mediane(processeurNous) / n,
                              banc::Mediane(processeurTemoin) / n);
    return atteint;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir dossier;
    banc::Catalogue_Plein(dossier.path());
    const QString source = dossier.filePath(structure::FichierReference);
    {
        QFile f(source);
        if (!f.open(QIODevice::ReadOnly)) return 2;
        g_catalogue = f.readAll();
    }

    // Distinct random keys of existing articles.
    std::vector<int> toutes;
    {
        auto db = dao::DBEngine::instance().Workspaces(0).OpenDatabase(source, true, false, structure::Connexion());
        auto rs = db->OpenRecordset(QStringLiteral("Articles"));
        for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext()) toutes.push_back((*rs)["NO_ARTICLE"].Value().toInt());
        std::printf("Articles : %zu enregistrements\n", toutes.size());
        rs.reset();
        db->Close();
    }
    std::mt19937 hasard(3);
    std::shuffle(toutes.begin(), toutes.end(), hasard);

    Moteur m(dossier.filePath(QStringLiteral("nous.mdb")));
    Brut b{dossier.filePath(QStringLiteral("temoin.mdb"))};
    std::printf("Médianes de %d tours, les deux côtés alternant transaction par transaction ; temps par transaction.\n",
                Tours);
    const bool a = mesurer("(a) 500 Edit/Update de Articles dans une transaction", m, b, lots(toutes, 16, 500), false);
    const bool a2 = mesurer("(a') 2 000 Edit/Update de Articles dans une transaction", m, b, lots(toutes, 12, 2000), false);
    const bool c = mesurer("(b) 500 Delete de Articles dans une transaction", m, b, lots(toutes, 16, 500), true);
    return a && a2 && c ? 0 : 1;
}
