// A base's file held while it is renamed or replaced: frozen, with no journal that
// its old name would keep or its close would delete.
#include <QFile>
#include <QFileInfo>

#include "dao/interne.h"
#include "services/chemins.h"

namespace dao {

namespace {

// In exclusive locking mode SQLite keeps the journal of the last commit, zeroed, and
// deletes the journal of the file's first name when the base is let go: after a rename
// that is the journal of whatever file took the name. Without a journal (mode OFF) it
// keeps and deletes none; the one left, zeroed outside a transaction, holds nothing.
void figer(detail::Connexion& cx) {
    if (!sqlite3_get_autocommit(cx.db)) detail::lever(rz::err::OperationInterdite, cx.chemin);
    detail::journalOublier(cx, true);
    cx.lectureSeule = true;
}

}  // namespace

void Database::Figer() {
    if (!IsOpen()) detail::lever(rz::err::BaseFermee);
    figer(*impl()->cx);
}

BaseTenue::BaseTenue(const QString& chemin) {
    const QString cle = detail::cleChemin(chemin);
    RefuserNomReserve(chemin);
    if (detail::tenuPar(chemin) || detail::entourageTenu(chemin))
        detail::lever(rz::err::BaseVerrouillee, chemin);
    if (!QFileInfo(chemin).isFile()) return;
    sqlite3* db = nullptr;
    const auto echec = [&](int code) {
        try {
            detail::leverSqlite(db, code);
        } catch (...) {
            detail::fermerConnexion(db);
            throw;
        }
    };
    const auto executer = [&](const char* sql) {
        const int r = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
        return r == SQLITE_OK ? r : sqlite3_extended_errcode(db);
    };
    // Taking the lock rolls back a journal left by a killed commit (taken again when SQLite passed
    // over it); what no engine can read as a database no opener can hold.
    const int rc = detail::prendreBase(chemin, {
        true,
        [&] {
            db = detail::ouvrirFichier(QFile::encodeName(chemin), SQLITE_OPEN_READWRITE);
            sqlite3_exec(db, "PRAGMA locking_mode=EXCLUSIVE", nullptr, nullptr, nullptr);
        },
        [&] { return executer("BEGIN; SELECT count(*) FROM sqlite_master"); },
        [&] { return detail::cheminJournal(db, "main"); },
        [&] { return executer("COMMIT; BEGIN EXCLUSIVE; COMMIT"); },
        [&] {
            detail::fermerConnexion(db);
            db = nullptr;
        }});
    if ((rc & 0xff) == SQLITE_NOTADB) {
        detail::fermerConnexion(db);
        return;
    }
    if ((rc & 0xff) == SQLITE_BUSY) {
        detail::fermerConnexion(db);
        detail::lever(rz::err::BaseVerrouillee, chemin);
    }
    if (rc != SQLITE_OK) echec(rc);
    auto cx = std::make_shared<detail::Connexion>();
    cx->chemin = chemin;
    cx->cle = cle;
    cx->db = db;
    cx->schema = "main";
    cx->hote = std::make_shared<detail::Hote>();
    cx->hote->db = db;
    cx->hote->bases.push_back(cx.get());
    try {
        detail::journalRetablir(*cx);  // a WAL holds commits: back to a rollback journal
        figer(*cx);
    } catch (...) {
        cx->fermer();
        throw;
    }
    cx->ouverte = true;
    detail::enregistrer(cx.get());
    m_cx = std::move(cx);
}

BaseTenue::~BaseTenue() { Liberer(); }

void BaseTenue::Liberer() {
    if (m_cx) m_cx->fermer();
    m_cx.reset();
}

}  // namespace dao
