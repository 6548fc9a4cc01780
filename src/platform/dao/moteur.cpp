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

// The connections a transaction began on: each commits all of its bases or none.
struct EtatTransaction {
    bool ouverte = false;
    std::vector<std::shared_ptr<detail::Hote>> hotes;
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

// Ends the transaction on every connection: rolled back (annuler) or committed.
// A connection that cannot commit is rolled back; the first error is raised.
void terminer(bool annuler) {
    auto& t = transaction();
    std::optional<rz::Erreur> echec;
    for (const auto& h : t.hotes) {
        bool defaire = annuler;
        if (!annuler && h->db) {
            try {
                if (sqlite3_exec(h->db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
                    detail::leverSqlite(h->db, sqlite3_extended_errcode(h->db));
            } catch (const rz::Erreur& e) {
                defaire = true;
                if (!echec) echec = e;
            }
        }
        if (defaire && h->db && !sqlite3_get_autocommit(h->db))
            sqlite3_exec(h->db, "ROLLBACK", nullptr, nullptr, nullptr);
        h->enTransaction = false;
        for (detail::Connexion* cx : h->bases) {
            cx->enTransaction = false;
            for (auto& [i, cache] : cx->caches) {
                if (!cache->sale) continue;
                if (!defaire) {
                    cache->sale = false;
                    continue;
                }
                try {
                    cache->recharger();  // the file is the truth again
                } catch (const rz::Erreur& e) {
                    if (!echec) echec = e;
                }
            }
        }
    }
    t = EtatTransaction{};
    if (echec) throw *echec;
}

}  // namespace

namespace detail {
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

void quitterTransaction(Connexion* cx) {
    if (!transaction().ouverte || !cx->enTransaction) return;
    try {
        terminer(true);
    } catch (const rz::Erreur&) {
        // The base is being closed: what the others reread is reported by their next use.
    }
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
    std::vector<std::shared_ptr<detail::Hote>> commencees;
    try {
        for (detail::Connexion* cx : detail::connexions()) {
            if (cx->lectureSeule || !cx->hote) continue;
            const auto& h = cx->hote;
            if (std::find(commencees.begin(), commencees.end(), h) == commencees.end()) {
                cx->executer("BEGIN");
                h->enTransaction = true;
                commencees.push_back(h);
            }
            cx->enTransaction = true;
        }
    } catch (...) {
        for (const auto& h : commencees) {
            sqlite3_exec(h->db, "ROLLBACK", nullptr, nullptr, nullptr);
            h->enTransaction = false;
            for (detail::Connexion* cx : h->bases) cx->enTransaction = false;
        }
        throw;
    }
    t.ouverte = true;
    t.hotes = std::move(commencees);
}

void Workspace::CommitTrans() {
    if (!transaction().ouverte) detail::lever(rz::err::PasDeTransaction);
    terminer(false);
}

void Workspace::Rollback() {
    if (!transaction().ouverte) detail::lever(rz::err::PasDeTransaction);
    terminer(true);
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

namespace {

// A compaction's target is new, and neither it nor what is written beside it a held file.
void cibleRefuser(const QString& cible) {
    for (const QString& f : Fichiers_Compactage(cible)) RefuserSiTenu(f);
    if (QFileInfo::exists(cible)) detail::lever(rz::err::DejaExistant, cible);
}

// VACUUM INTO a provisional file beside the target, synced before it takes the target's name.
void compacterDans(detail::Connexion& c, const QString& cible) {
    cibleRefuser(cible);
    const QStringList fichiers = Fichiers_Compactage(cible);
    // What an interrupted compaction left behind goes before this one starts.
    const QString provisoire = fichiers[1];
    for (const QString& reste : {provisoire, fichiers[2]})
        if (!detail::retirer(reste)) detail::lever(rz::err::ErreurEcriture, reste);
    sqlite3_stmt* st = nullptr;
    const QByteArray sql = "VACUUM \"" + c.schema + "\" INTO ?";
    int rc = sqlite3_prepare_v2(c.db, sql.constData(), -1, &st, nullptr);
    const QByteArray nom = QFile::encodeName(provisoire);
    if (rc == SQLITE_OK) {
        sqlite3_bind_text(st, 1, nom.constData(), int(nom.size()), SQLITE_TRANSIENT);
        rc = sqlite3_step(st);
    }
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE) {
        QFile::remove(provisoire);
        detail::leverSqlite(c.db, rc);
    }
    if (!detail::synchroniser(provisoire)) {
        QFile::remove(provisoire);
        detail::lever(rz::err::ErreurEcriture, cible);
    }
    if (!QFile::rename(provisoire, cible)) {
        QFile::remove(provisoire);
        detail::lever(QFileInfo::exists(cible) ? rz::err::DejaExistant : rz::err::ErreurEcriture, cible);
    }
}

}  // namespace

void DBEngine::CompactDatabase(const QString& source, const QString& cible) {
    cibleRefuser(cible);
    // Opening checks the lock and the format of the source; its password hash
    // stays in the private table that the copy carries over. The copy reads every
    // page of the source, and a damaged page fails it, so the opening's own page
    // check would only read the file twice.
    if (detail::connexionOuverte(detail::cleChemin(source))) detail::lever(rz::err::BaseVerrouillee, source);
    struct Fermeture {
        std::shared_ptr<Database> db;
        ~Fermeture() { if (db) db->Close(); }
    } f;
    f.db = base(detail::ouvrir(source, true, false, std::nullopt, false, true, false));
    compacterDans(*f.db->impl()->cx, cible);
}

// Read from the held connection: no other opener can write the base meanwhile.
void Database::CompactDatabase(const QString& cible) {
    if (!IsOpen()) detail::lever(rz::err::BaseFermee);
    compacterDans(*impl()->cx, cible);
}

bool DBEngine::ResoudreJournal(const QString& chemin) { return detail::journalResoudre(chemin); }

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
