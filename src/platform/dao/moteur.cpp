// The engine and its default workspace: opening, transactions over every open
// base, compaction, and the cancel used after an untrapped error.
#include <QDir>
#include <algorithm>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

#include "dao/interne.h"

namespace dao {

namespace {

struct EtatTransaction {
    bool ouverte = false;
    std::vector<detail::Connexion*> bases;
};
EtatTransaction& transaction() {
    static EtatTransaction t;
    return t;
}

std::shared_ptr<Database> base(std::shared_ptr<detail::Connexion> cx) {
    auto impl = std::make_unique<Database::Impl>();
    impl->cx = std::move(cx);
    return std::make_shared<Database>(std::move(impl));
}

// Flushes a file (and on POSIX its folder entry) to the disk.
bool synchroniser(const QString& chemin) {
    QFile f(chemin);
    if (!f.open(QIODevice::ReadWrite)) return false;
#ifdef Q_OS_WIN
    return _commit(f.handle()) == 0;
#else
    if (::fsync(f.handle()) != 0) return false;
    f.close();
    const int d = ::open(QFile::encodeName(QFileInfo(chemin).absolutePath()).constData(), O_RDONLY);
    if (d >= 0) {
        ::fsync(d);
        ::close(d);
    }
    return true;
#endif
}

}  // namespace

namespace detail {
void quitterTransaction(Connexion* cx) {
    auto& t = transaction();
    const auto it = std::find(t.bases.begin(), t.bases.end(), cx);
    if (it == t.bases.end()) return;
    t.bases.erase(it);
    if (cx->enTransaction && cx->db) sqlite3_exec(cx->db, "ROLLBACK", nullptr, nullptr, nullptr);
    cx->enTransaction = false;
}
}  // namespace detail

std::shared_ptr<Database> Workspace::OpenDatabase(const QString& chemin, bool exclusif, bool lectureSeule,
                                                  const QString& connect) {
    return base(detail::ouvrir(chemin, exclusif, lectureSeule, connect, false));
}

std::shared_ptr<Database> Workspace::CreateDatabase(const QString& chemin, const QString& connect) {
    return base(detail::ouvrir(chemin, true, false, connect, true));
}

void Workspace::BeginTrans() {
    auto& t = transaction();
    if (t.ouverte) detail::lever(rz::err::TransactionsImbriquees);
    std::vector<detail::Connexion*> commencees;
    try {
        for (detail::Connexion* cx : detail::connexions()) {
            if (cx->lectureSeule) continue;
            cx->executer("BEGIN");
            cx->enTransaction = true;
            commencees.push_back(cx);
        }
    } catch (...) {
        for (detail::Connexion* cx : commencees) {
            sqlite3_exec(cx->db, "ROLLBACK", nullptr, nullptr, nullptr);
            cx->enTransaction = false;
        }
        throw;
    }
    t.ouverte = true;
    t.bases = commencees;
}

void Workspace::CommitTrans() {
    auto& t = transaction();
    if (!t.ouverte) detail::lever(rz::err::PasDeTransaction);
    // A base that cannot commit (disk full...) is rolled back; the others keep their writes.
    std::optional<rz::Erreur> echec;
    for (detail::Connexion* cx : t.bases) {
        try {
            cx->executer("COMMIT");
            for (auto& [i, cache] : cx->caches) cache->sale = false;
        } catch (const rz::Erreur& e) {
            sqlite3_exec(cx->db, "ROLLBACK", nullptr, nullptr, nullptr);
            for (auto& [i, cache] : cx->caches)
                if (cache->sale) cache->recharger();
            if (!echec) echec = e;
        }
        cx->enTransaction = false;
    }
    t = EtatTransaction{};
    if (echec) throw *echec;
}

void Workspace::Rollback() {
    auto& t = transaction();
    if (!t.ouverte) detail::lever(rz::err::PasDeTransaction);
    std::optional<rz::Erreur> echec;
    for (detail::Connexion* cx : t.bases) {
        sqlite3_exec(cx->db, "ROLLBACK", nullptr, nullptr, nullptr);
        cx->enTransaction = false;
        for (auto& [i, cache] : cx->caches) {
            if (!cache->sale) continue;
            try {
                cache->recharger();
            } catch (const rz::Erreur& e) {
                if (!echec) echec = e;
            }
        }
    }
    t = EtatTransaction{};
    if (echec) throw *echec;
}

bool Workspace::EnTransaction() const { return transaction().ouverte; }

DBEngine& DBEngine::instance() {
    static DBEngine moteur;
    return moteur;
}

Workspace& DBEngine::Workspaces(int i) {
    if (i != 0) detail::lever(rz::err::ChampInconnu, QStringLiteral("Workspaces(%1)").arg(i));
    return m_workspace;
}

// Read locks are never left behind by this engine: nothing to release.
void DBEngine::Idle(int) {}

void DBEngine::CompactDatabase(const QString& source, const QString& cible) {
    if (QFileInfo::exists(cible)) detail::lever(rz::err::DejaExistant, cible);
    // Opening checks the lock, the format and the health of the source; its
    // password hash stays in the private table that the copy carries over.
    if (detail::connexionOuverte(detail::cleChemin(source))) detail::lever(rz::err::BaseVerrouillee, source);
    const QString provisoire = cible + QStringLiteral(".compactage");
    QFile::remove(provisoire);
    struct Fermeture {
        std::shared_ptr<Database> db;
        ~Fermeture() { if (db) db->Close(); }
    } f;
    f.db = base(detail::ouvrir(source, true, false, std::nullopt, false));
    detail::Connexion* c = f.db->impl()->cx.get();
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(c->db, "VACUUM INTO ?", -1, &st, nullptr);
    const QByteArray nom = QFile::encodeName(provisoire);
    if (rc == SQLITE_OK) {
        sqlite3_bind_text(st, 1, nom.constData(), int(nom.size()), SQLITE_TRANSIENT);
        rc = sqlite3_step(st);
    }
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE) {
        QFile::remove(provisoire);
        detail::leverSqlite(c->db, rc);
    }
    if (!synchroniser(provisoire)) {
        QFile::remove(provisoire);
        detail::lever(rz::err::ErreurEcriture, cible);
    }
    if (!QFile::rename(provisoire, cible)) {
        QFile::remove(provisoire);
        detail::lever(QFileInfo::exists(cible) ? rz::err::DejaExistant : rz::err::ErreurEcriture, cible);
    }
}

void DBEngine::AnnulerEnCours() {
    for (detail::Connexion* cx : detail::connexions())
        for (Recordset::Impl* rs : cx->recordsets) rs->annulerEdition();
    if (transaction().ouverte) {
        try {
            m_workspace.Rollback();
        } catch (const rz::Erreur&) {
            // The guard that calls this is already reporting an error.
        }
    }
}

}  // namespace dao
