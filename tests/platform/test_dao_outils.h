#pragma once
// Fixture of the engine tests: a fresh base in a temporary folder, a small issues table, helpers to fill and read it.
#include <fcntl.h>
#include <sqlite3.h>

#include <QProcess>
#include <QTemporaryDir>

#include "support/fichiers_essai.h"

#include "dao/dao.h"

#include "support/enfant_tue.h"
#include "support/erreur_essai.h"

namespace dao_test {

inline const QString Connexion = QStringLiteral(";pwd=wq5827");

inline dao::Workspace& ws() { return dao::DBEngine::instance().Workspaces(0); }
inline std::shared_ptr<dao::Database> ouvrirBase(const QString& c, bool exclusif = true) {
    return ws().OpenDatabase(c, exclusif, false, Connexion);
}

// "Numéros": key, title, printed number, pages, note, date, time, flag, price.
inline dao::DefTable tableNumeros() {
    using namespace dao;
    const std::vector<DefChamp> champs = {{"NO_NUMERO", dbInteger, 0}, {"NO_GAZETTE", dbInteger, 0}, {"NUM_NUMERO", dbText, 20},
                                          {"NB_PAGES", dbLong, 0},     {"NOTE", dbMemo, 0},           {"DATE_MAJ", dbDate, 0},
                                          {"HEURE", dbTime, 0},        {"VALIDATION", dbBoolean, 0},  {"PRIX", dbDouble, 0}};
    return {QStringLiteral("Numéros"), champs,
            {{"IDX_NUMERO_NO", {"NO_NUMERO"}, true}, {"IDX_NUMERO_GAZETTE", {"NO_GAZETTE", "NUM_NUMERO"}, false}}};
}

// A one-column lookup table, as "Périodicités".
inline dao::DefTable tableListe(const QString& nom, const QString& champ) {
    return {nom, {{"NO_" + champ, dao::dbInteger, 0}, {champ, dao::dbText, 30}}, {{"NO_" + champ, {"NO_" + champ}, true}}};
}

inline void ajouterNumero(dao::Recordset& rs, int no, int gazette, const QVariant& num) {
    rs.AddNew();
    rs["NO_NUMERO"] = no;
    rs["NO_GAZETTE"] = gazette;
    rs["NUM_NUMERO"] = num;
    rs.Update();
}

// Runs sql on the file with plain SQLite; the first value of the last row it gives.
inline QString sqlBrut(const QString& fichier, const char* sql) {
    sqlite3* brut = nullptr;
    EXPECT_EQ(sqlite3_open(QFile::encodeName(fichier).constData(), &brut), SQLITE_OK);
    QString valeur;
    char* message = nullptr;
    const auto lire = [](void* v, int, char** t, char**) {
        *static_cast<QString*>(v) = QString::fromUtf8(t[0]);
        return 0;
    };
    EXPECT_EQ(sqlite3_exec(brut, sql, lire, &valeur, &message), SQLITE_OK) << (message ? message : "");
    sqlite3_free(message);
    sqlite3_close(brut);
    return valeur;
}

// Takes (F_WRLCK) or gives back (F_UNLCK) BEGIN EXCLUSIVE's lock: SQLite's write lock on the file's shared bytes.
inline bool verrouSqlite(int fd, short type) {
    struct flock verrou = {.l_type = type, .l_whence = SEEK_SET, .l_start = 0x40000002, .l_len = 510, .l_pid = 0};
    return fcntl(fd, F_SETLK, &verrou) == 0;
}

// True when another program could take that lock now; the child allocates nothing, so any thread may ask.
inline bool prenable(const QByteArray& fichier) {
    const pid_t enfant = fork();
    if (enfant == 0) _exit(verrouSqlite(::open(fichier.constData(), O_RDWR), F_WRLCK) ? 0 : 1);
    int etat = 1;
    return enfant > 0 && waitpid(enfant, &etat, 0) == enfant && WIFEXITED(etat) && WEXITSTATUS(etat) == 0;
}

// Files' bytes as another program reads them: opened and closed here, a held base would lose its locks.
inline QByteArray octetsDAilleurs(const QStringList& fichiers) {
    QProcess cat;
    cat.start(QStringLiteral("cat"), fichiers);
    cat.waitForFinished();
    return cat.readAllStandardOutput();
}
// True when another program could take the lock of any of these files.
inline bool prenable(const QStringList& fichiers) {
    return std::any_of(fichiers.begin(), fichiers.end(), [](const QString& f) { return prenable(QFile::encodeName(f)); });
}

// Times a child took that lock while `pendant` ran; by fcntl, as SQLite in a fork trusts the parent's lock records.
inline int prisesPendant(const QString& fichier, const std::function<void()>& pendant) {
    const auto prendre = [fichier](int tube) {
        const int fd = ::open(QFile::encodeName(fichier).constData(), O_RDWR);
        for (int tour = 0, prises = 0; fd >= 0 && tour < 20'000'000; ++tour) {
            if (tour == 1000) signaler(tube, 0);  // running
            if (verrouSqlite(fd, F_WRLCK)) {
                verrouSqlite(fd, F_UNLCK);
                if (prises++ < 1000) signaler(tube, 1);
            }
        }
    };
    return tuerApres(1, prendre, 0, pendant) - 1;
}

// Runs `pendant` while a child process, forked before the opening, holds the base `fichier`; 1 when it held it.
inline int tenueAilleurs(const QString& fichier, const std::function<void()>& pendant = {}) {
    const auto tenir = [&](int tube) {
        const auto base = ouvrirBase(fichier);
        signaler(tube, 1);
        pause();
    };
    return tuerApres(1, tenir, 0, pendant);
}

// What a program killed amid `sql` leaves: a hot journal (a one-page cache writes the base early), or a WAL keeping it.
inline void laisserJournal(const QString& fichier, const char* sql, bool wal = false) {
    tuerApres(1, [&](int tube) {
        sqlite3* db = nullptr;
        sqlite3_open_v2(QFile::encodeName(fichier).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
        sqlite3_exec(db, wal ? "PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0" : "PRAGMA cache_size=1; BEGIN",
                     nullptr, nullptr, nullptr);
        if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK) signaler(tube, 1);
    });
    QFile journal(fichier + (wal ? "-wal" : "-journal"));
    ASSERT_TRUE(journal.open(QIODevice::ReadOnly)) << "no journal left";
    ASSERT_NE(journal.read(1), QByteArray(1, '\0')) << "the journal is not hot";
}

// Edit, one field, Update.
inline void modifier(dao::Recordset& rs, const QString& champ, const QVariant& valeur) {
    rs.Edit();
    rs.Fields(champ) = valeur;
    rs.Update();
}

// Keys of the records from the current one to the end, moving with MoveNext.
inline QList<int> suite(dao::Recordset& rs, const QString& champ = QStringLiteral("NO_NUMERO")) {
    QList<int> v;
    for (; !rs.Eof(); rs.MoveNext()) v << rs[champ].Value().toInt();
    return v;
}

class BaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dossier.isValid());
        base = ws().CreateDatabase(chemin(), Connexion);
        base->CreateTable(tableNumeros());
        numeros = base->OpenRecordset(QStringLiteral("Numéros"));
    }
    void TearDown() override {
        if (ws().EnTransaction()) ws().Rollback();
        if (base) fermer();
    }
    QString chemin(const QString& nom = QStringLiteral("RZ_Base_Gazettes.mdb")) const { return dossier.filePath(nom); }
    void fermer() {
        numeros.reset();
        base->Close();
    }
    // Closes and opens the base again, so that values come from the file.
    void rouvrir(const QString& index = {}) {
        fermer();
        base = ouvrirBase(chemin());
        numeros = base->OpenRecordset(QStringLiteral("Numéros"));
        if (!index.isEmpty()) numeros->setIndex(index);
    }
    // Issues 1..n of titles 1 and 2 alternately, printed numbers "n°<no>"; then the index.
    void remplir(int n, const QString& index = {}) {
        for (int i = 1; i <= n; ++i) ajouterNumero(*numeros, i, 1 + (i + 1) % 2, QStringLiteral("n°%1").arg(i));
        if (!index.isEmpty()) numeros->setIndex(index);
    }
    // The issue of that key made current under the key index.
    void aller(int cle) {
        numeros->setIndex("IDX_NUMERO_NO");
        numeros->Seek("=", {cle});
    }
    int no() { return numeros->Fields("NO_NUMERO").Value().toInt(); }
    QString num() { return numeros->Fields("NUM_NUMERO").Value().toString(); }
    // Error raised by reading a field: 3021 when there is no current record.
    long lecture() { return erreurDe([&] { numeros->Fields("NO_NUMERO").Value(); }); }
    // Every key in the order of that index (by default the current one), from the first record.
    QList<int> tout(const QString& index = {}) {
        if (!index.isEmpty()) numeros->setIndex(index);
        numeros->MoveFirst();
        return suite(*numeros);
    }

    QTemporaryDir dossier;
    std::shared_ptr<dao::Database> base;
    std::shared_ptr<dao::Recordset> numeros;
};

}  // namespace dao_test
