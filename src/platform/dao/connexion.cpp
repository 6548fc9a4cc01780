// Opening a base: SQLite connection held under an exclusive lock for the whole
// session, format marker, password and content checks, the connection shared by
// the bases open together, and the registry of the bases open in this process.
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QRandomGenerator>
#include <algorithm>
#include <cerrno>
#include <map>

#ifdef Q_OS_WIN
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

#include "dao/interne.h"

Q_DECLARE_LOGGING_CATEGORY(lcDao)

namespace dao::detail {

namespace {

// Several entries for one path only for bases opened without exclusivity.
std::multimap<QString, Connexion*>& registre() {
    static std::multimap<QString, Connexion*> r;
    return r;
}

constexpr const char* Format = "rayonnage-dao 1";

QString empreinte(const QString& sel, const QString& motDePasse) {
    return QString::fromLatin1(
        QCryptographicHash::hash((sel + QLatin1Char(':') + motDePasse).toUtf8(), QCryptographicHash::Sha256).toHex());
}

// One value of the private meta table; reading it also tells a foreign file apart.
QString meta(Connexion& cx, const char* cle) {
    sqlite3_stmt* st = nullptr;
    const QByteArray sql = "SELECT valeur FROM " + cx.nomSql(QLatin1String(TableMeta)).toUtf8() + " WHERE cle=?";
    int rc = sqlite3_prepare_v2(cx.db, sql.constData(), -1, &st, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_finalize(st);
        if ((rc & 0xff) == SQLITE_ERROR) lever(rz::err::BaseInvalide);  // no meta table: not one of ours
        leverSqlite(cx.db, rc);
    }
    sqlite3_bind_text(st, 1, cle, -1, SQLITE_STATIC);
    rc = sqlite3_step(st);
    QString v;
    if (rc == SQLITE_ROW) v = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    sqlite3_finalize(st);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) leverSqlite(cx.db, rc);
    return v;
}

void ecrireMeta(sqlite3* db, const char* cle, const QString& valeur) {
    sqlite3_stmt* st = nullptr;
    const QByteArray sql = QByteArray("INSERT INTO ") + TableMeta + " (cle, valeur) VALUES (?, ?)";
    int rc = sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr);
    if (rc == SQLITE_OK) {
        const QByteArray u = valeur.toUtf8();
        sqlite3_bind_text(st, 1, cle, -1, SQLITE_STATIC);
        sqlite3_bind_text(st, 2, u.constData(), int(u.size()), SQLITE_TRANSIENT);
        rc = sqlite3_step(st);
    }
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE) leverSqlite(db, rc);
}

QString motDePasse(const QString& connect) {
    for (const QString& partie : connect.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        if (partie.startsWith(QStringLiteral("pwd="), Qt::CaseInsensitive)) return partie.mid(4);
    return QString();
}

}  // namespace

QString cleChemin(const QString& chemin) {
    const QFileInfo fi(chemin);
    const QString canon = fi.canonicalFilePath();
    return canon.isEmpty() ? fi.absoluteFilePath() : canon;
}

Connexion* connexionOuverte(const QString& cle) {
    const auto it = registre().find(cle);
    return it == registre().end() ? nullptr : it->second;
}
void enregistrer(Connexion* cx) { registre().emplace(cx->cle, cx); }
void oublier(Connexion* cx) {
    auto [debut, fin] = registre().equal_range(cx->cle);
    for (auto it = debut; it != fin; ++it)
        if (it->second == cx) {
            registre().erase(it);
            return;
        }
}
std::vector<Connexion*> connexions() {
    std::vector<Connexion*> v;
    for (const auto& [cle, cx] : registre()) v.push_back(cx);
    return v;
}

int Connexion::table(const QString& nom) const {
    for (size_t i = 0; i < schemas.size(); ++i)
        if (schemas[i].nom.compare(nom, Qt::CaseInsensitive) == 0) return int(i);
    return -1;
}

void Connexion::executer(const char* sql) {
    char* message = nullptr;
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &message);
    sqlite3_free(message);
    if (rc != SQLITE_OK) leverSqlite(db, rc);
}

QString Connexion::nomSql(const QString& nom) const {
    return guillemets(QString::fromUtf8(schema)) + QLatin1Char('.') + guillemets(nom);
}

std::chrono::milliseconds delaiOuverture{20000};

// Our statements are finalized by their owners before this: SQLite's own ones
// (a virtual table's, for one) belong to SQLite and are freed by the close itself.
void fermerConnexion(sqlite3* db) {
    if (!db) return;
    if (sqlite3_close(db) != SQLITE_OK) {
        qCDebug(lcDao) << "fermeture différée :" << sqlite3_errmsg(db);
        sqlite3_close_v2(db);
    }
}

sqlite3* ouvrirFichier(const QByteArray& fichier, int drapeaux) {
    sqlite3* db = nullptr;
    // One thread uses a connection: SQLite need not lock it at every call.
    const int rc = sqlite3_open_v2(fichier.constData(), &db, drapeaux | SQLITE_OPEN_PRIVATECACHE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        try {
            leverSqlite(db, rc);
        } catch (...) {
            fermerConnexion(db);
            throw;
        }
    }
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, 0);
    return db;
}

namespace {

// A shared connection that can take one more base now (ATTACH is refused inside a transaction).
std::shared_ptr<Hote> hotePartage() {
    for (Connexion* autre : connexions())
        if (autre->hote && autre->hote->partageable && !autre->hote->enTransaction &&
            sqlite3_get_autocommit(autre->hote->db))
            return autre->hote;
    return nullptr;
}

void fermerHote(Hote& h) {
    fermerConnexion(h.db);
    h.db = nullptr;
    if (!h.travail.isEmpty())
        for (const QString& fichier : {h.travail, h.travail + QStringLiteral("-journal")}) retirerLibre(fichier);
}


// Makes a new empty work file: 0, or the system's reason when the folder refuses it
// (SQLite would only say that it cannot open the file).
int creerTravail(const QString& chemin) {
#ifdef Q_OS_WIN
    const int fd = _wopen(reinterpret_cast<const wchar_t*>(chemin.utf16()), _O_RDWR | _O_CREAT | _O_EXCL | _O_BINARY,
                          _S_IREAD | _S_IWRITE);
    if (fd < 0) return errno;
    _close(fd);
#else
    const int fd = ::open(QFile::encodeName(chemin).constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return errno;
    ::close(fd);
#endif
    return 0;
}

// A connection whose main database is a work file of its own, so that every base is
// attached to it and closing any of them is a DETACH that leaves the others held. The
// work file lies beside the first base: the super-journal of a commit over several
// bases is named after it, and must live as long as their journals, on the same disk.
std::shared_ptr<Hote> nouvelHote(const QString& dossier) {
    auto h = std::make_shared<Hote>();
    h->partageable = true;
    int refus = 0;
    do {
        h->travail = QDir(dossier).filePath(QLatin1String(DebutTravail) +
                                            QString::number(QRandomGenerator::system()->generate64(), 36));
        refus = creerTravail(h->travail);
    } while (refus == EEXIST);
    // A folder that takes no new file takes no journal either: its bases cannot be written.
    if (refus == EACCES || refus == EPERM || refus == EROFS)
        lever(rz::err::LectureSeule, QDir::toNativeSeparators(dossier));
    try {
        h->db = ouvrirFichier(QFile::encodeName(h->travail), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    } catch (...) {
        QFile::remove(h->travail);
        throw;
    }
    // Holds every base of this connection, those attached later included. The work file
    // itself holds nothing but its mark: its journal stays in memory, so that taking the
    // bases' locks writes and syncs no journal of it.
    const QByteArray reglages = "PRAGMA locking_mode=EXCLUSIVE; PRAGMA main.journal_mode=MEMORY; "
                                "PRAGMA main.synchronous=OFF; PRAGMA main.application_id=" +
                                QByteArray::number(MarqueTravail);
    if (sqlite3_exec(h->db, reglages.constData(), nullptr, nullptr, nullptr) != SQLITE_OK) {
        fermerHote(*h);
        lever(rz::err::ErreurEcriture, dossier);
    }
    return h;
}

// Gives the base its connection: attached to the shared one, or a new one with the
// base as its main base. The lock is taken by the opening's first transaction.
void brancher(Connexion& cx, bool seule, Borne& borne) {
    const bool partageable = cx.exclusif && !cx.lectureSeule && !seule;
    const QByteArray fichier = QFile::encodeName(cx.chemin);
    if (!partageable) {
        auto h = std::make_shared<Hote>();
        h->db = ouvrirFichier(fichier, cx.lectureSeule ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE);
        cx.schema = "main";
        cx.db = h->db;
        cx.hote = h;
        h->bases.push_back(&cx);
        borne.armer(h->db);
        if (cx.exclusif) cx.executer("PRAGMA locking_mode=EXCLUSIVE");
        cx.executer("PRAGMA main.synchronous=FULL");
        return;
    }
    std::shared_ptr<Hote> h = hotePartage();
    if (!h) h = nouvelHote(QFileInfo(cx.cle).absolutePath());
    const QByteArray schema = "rz" + QByteArray::number(h->suivant++);
    borne.armer(h->db);
    sqlite3_stmt* st = nullptr;
    const QByteArray sql = "ATTACH DATABASE ? AS \"" + schema + '"';
    int rc = sqlite3_prepare_v2(h->db, sql.constData(), -1, &st, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_bind_text(st, 1, fichier.constData(), int(fichier.size()), SQLITE_TRANSIENT);
        rc = sqlite3_step(st);
    }
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE) {
        try {
            leverSqlite(h->db, rc);
        } catch (...) {
            if (h->bases.empty()) fermerHote(*h);
            throw;
        }
    }
    cx.schema = schema;
    cx.db = h->db;
    cx.hote = h;
    h->bases.push_back(&cx);
    cx.executer(("PRAGMA \"" + cx.schema + "\".synchronous=FULL").constData());
}

// Takes the base off its connection, releasing its file; the last one closes the
// connection. The other bases stay held throughout. Never inside a transaction.
void debrancher(Connexion& cx) {
    const std::shared_ptr<Hote> h = cx.hote;
    cx.hote.reset();
    cx.db = nullptr;
    if (!h) return;
    h->bases.erase(std::remove(h->bases.begin(), h->bases.end(), &cx), h->bases.end());
    if (cx.schema != "main") {
        const QByteArray sql = "DETACH DATABASE \"" + cx.schema + '"';
        if (sqlite3_exec(h->db, sql.constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
            qCDebug(lcDao) << "détachement refusé :" << sqlite3_errmsg(h->db);
    }
    if (h->bases.empty()) fermerHote(*h);
}

// Writes a new base's private table under its own short-lived connection.
void creerFichier(const QString& chemin, const QString& motDePasse) {
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(QFile::encodeName(chemin).constData(), &db,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_PRIVATECACHE, nullptr);
    try {
        if (rc != SQLITE_OK) leverSqlite(db, rc);
        auto executer = [&](const char* sql) {
            if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) leverSqlite(db, sqlite3_errcode(db));
        };
        executer("PRAGMA synchronous=FULL");
        executer("BEGIN EXCLUSIVE");
        executer((QByteArray("CREATE TABLE ") + TableMeta + " (cle TEXT PRIMARY KEY, valeur TEXT)").constData());
        const QString sel = QString::number(QRandomGenerator::system()->generate64(), 16);
        ecrireMeta(db, "format", QString::fromLatin1(Format));
        ecrireMeta(db, "sel", sel);
        ecrireMeta(db, "empreinte", empreinte(sel, motDePasse));
        executer("COMMIT");
    } catch (...) {
        fermerConnexion(db);
        QFile::remove(chemin);
        throw;
    }
    fermerConnexion(db);
}

// Our bases hold tables and indexes only: a view, a trigger or a virtual table would
// run code of the file's choosing at every read or write.
void controlerObjets(Connexion& cx) {
    sqlite3_stmt* st = nullptr;
    const QByteArray sql = "SELECT type, sql FROM \"" + cx.schema + "\".sqlite_master";
    int rc = sqlite3_prepare_v2(cx.db, sql.constData(), -1, &st, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_finalize(st);
        leverSqlite(cx.db, rc);
    }
    bool etranger = false;
    while (!etranger && (rc = sqlite3_step(st)) == SQLITE_ROW) {
        const QByteArray type(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        const QByteArray texte =
            QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(st, 1))).trimmed().left(32).toUpper();
        etranger = (type != "table" && type != "index") ||
                   (type == "table" && texte.simplified().startsWith("CREATE VIRTUAL"));
    }
    sqlite3_finalize(st);
    if (etranger) lever(rz::err::BaseInvalide, cx.chemin);
    if (rc != SQLITE_DONE) leverSqlite(cx.db, rc);
}

void controlerSante(Connexion& cx) {
    sqlite3_stmt* st = nullptr;
    const QByteArray sql = "PRAGMA \"" + cx.schema + "\".quick_check";
    int r = sqlite3_prepare_v2(cx.db, sql.constData(), -1, &st, nullptr);
    if (r == SQLITE_OK) r = sqlite3_step(st);
    const bool sain =
        r == SQLITE_ROW && qstrcmp(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), "ok") == 0;
    sqlite3_finalize(st);
    if (!sain) lever(rz::err::BaseInvalide, cx.chemin);
}

}  // namespace

Connexion::~Connexion() { fermer(); }

void Connexion::fermer() {
    if (!db && !ouverte) return;
    quitterTransaction(this);
    for (Recordset::Impl* rs : std::set<Recordset::Impl*>(recordsets)) rs->fermer();
    recordsets.clear();
    for (auto& [i, cache] : caches) cache->finaliser();
    caches.clear();
    ouverte = false;
    oublier(this);
    debrancher(*this);  // releases the exclusive lock
}

// Opens (or creates) a base; on any failure nothing stays open and a new file is removed.
std::shared_ptr<Connexion> ouvrir(const QString& chemin, bool exclusif, bool lectureSeule,
                                  const std::optional<QString>& connect, bool creer, bool seule,
                                  bool sante) {
    auto cx = std::make_shared<Connexion>();
    cx->chemin = chemin;
    cx->cle = cleChemin(chemin);
    cx->exclusif = exclusif;
    cx->lectureSeule = lectureSeule && !creer;
    // Checked before the file is touched: closing any handle on a base this
    // process holds would drop the process's locks on it.
    RefuserNomReserve(chemin);
    if (Connexion* autre = connexionOuverte(cx->cle); autre && (exclusif || autre->exclusif))
        lever(rz::err::BaseVerrouillee, chemin);
    if (entourageTenu(chemin)) lever(rz::err::BaseVerrouillee, chemin);
    const bool existe = QFileInfo::exists(chemin);
    if (creer && existe) lever(rz::err::DejaExistant, chemin);
    if (!creer && !existe) lever(rz::err::BaseIntrouvable, chemin);
    if (creer) creerFichier(chemin, motDePasse(connect.value_or(QString())));

    Borne borne;
    const bool tenue = exclusif && !cx->lectureSeule;
    try {
        // Read under the read lock first, then locked at once (kept until Close in exclusive mode); busy
        // means another opener. A journal passed over is played back before anything of the file is used.
        const int rc = prendreBase(chemin, {
            tenue,
            [&] { brancher(*cx, seule, borne); },
            [&] {
                const QByteArray sql = "BEGIN; SELECT count(*) FROM \"" + cx->schema + "\".sqlite_master";
                return sqlite3_exec(cx->db, sql.constData(), nullptr, nullptr, nullptr);
            },
            [&] { return cheminJournal(cx->db, cx->schema.constData()); },
            [&] { return tenue ? sqlite3_exec(cx->db, "COMMIT; BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) : SQLITE_OK; },
            [&] {
                if (cx->db && !sqlite3_get_autocommit(cx->db)) sqlite3_exec(cx->db, "ROLLBACK", nullptr, nullptr, nullptr);
                borne.desarmer();
                debrancher(*cx);
            }});
        if (rc != SQLITE_OK) leverSqlite(cx->db, rc);
        controlerObjets(*cx);
        if (meta(*cx, "format") != QLatin1String(Format)) lever(rz::err::BaseInvalide, chemin);
        if (connect && meta(*cx, "empreinte") != empreinte(meta(*cx, "sel"), motDePasse(*connect)))
            lever(rz::err::MotDePasse);
        if (!creer && sante) controlerSante(*cx);
        cx->lireSchema();
        // Nothing was written: ending without a commit keeps the lock and syncs no file
        // (a commit over several held bases writes and syncs a super-journal).
        cx->executer("ROLLBACK");
        if (!cx->lectureSeule) journalRetablir(*cx);
        if (tenue) journalOublier(*cx);
    } catch (const rz::Erreur& e) {
        borne.desarmer();
        if (cx->db && !sqlite3_get_autocommit(cx->db)) sqlite3_exec(cx->db, "ROLLBACK", nullptr, nullptr, nullptr);
        debrancher(*cx);
        if (creer) QFile::remove(chemin);
        // A foreign or damaged file can make any step fail: say what it is.
        if (!creer && (e.Number() == rz::err::ErreurEcriture || e.Number() == rz::err::Doublon))
            lever(rz::err::BaseInvalide, chemin);
        throw;
    }
    borne.desarmer();
    cx->ouverte = true;
    enregistrer(cx.get());
    // Once the base counts among the held files, so that none of its names is taken for a leftover.
    if (tenue) dossierNettoyer(QFileInfo(cx->cle).absolutePath());
    return cx;
}

void Connexion::lireSchema() {
    std::vector<Schema> lus;
    sqlite3_stmt* st = nullptr;
    const QByteArray sql = "SELECT name FROM \"" + schema + "\".sqlite_master WHERE type='table' AND name<>'" +
                           TableMeta + "' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY rowid";
    int rc = sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr);
    if (rc != SQLITE_OK) leverSqlite(db, rc);
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        Schema s;
        s.nom = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        lus.push_back(std::move(s));
    }
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE) leverSqlite(db, rc);

    for (Schema& s : lus) {
        const QByteArray nom = s.nom.toUtf8();
        sqlite3_prepare_v2(db, "SELECT name, type FROM pragma_table_info(?, ?) ORDER BY cid", -1, &st, nullptr);
        sqlite3_bind_text(st, 1, nom.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 2, schema.constData(), -1, SQLITE_TRANSIENT);
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            Colonne c;
            c.nom = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
            if (!typeLu(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 1))), c.type, c.taille)) {
                sqlite3_finalize(st);
                lever(rz::err::BaseInvalide, s.nom);
            }
            s.parNom.insert(c.nom, int(s.colonnes.size()));
            s.colonnes.push_back(c);
        }
        sqlite3_finalize(st);
        if (rc != SQLITE_DONE) leverSqlite(db, rc);

        const QByteArray sqlIndex = "SELECT name, sql LIKE 'CREATE UNIQUE%' FROM \"" + schema +
                                    "\".sqlite_master WHERE type='index' AND tbl_name=? AND sql IS NOT NULL ORDER BY rowid";
        sqlite3_prepare_v2(db, sqlIndex.constData(), -1, &st, nullptr);
        sqlite3_bind_text(st, 1, nom.constData(), -1, SQLITE_TRANSIENT);
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            Index ix;
            ix.nom = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
            ix.unique = sqlite3_column_int(st, 1) != 0;
            s.index.push_back(ix);
        }
        sqlite3_finalize(st);
        if (rc != SQLITE_DONE) leverSqlite(db, rc);

        for (Index& ix : s.index) {
            const QByteArray nomIx = ix.nom.toUtf8();
            sqlite3_prepare_v2(db, "SELECT name FROM pragma_index_info(?, ?) ORDER BY seqno", -1, &st, nullptr);
            sqlite3_bind_text(st, 1, nomIx.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(st, 2, schema.constData(), -1, SQLITE_TRANSIENT);
            while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
                const int c = s.colonne(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))));
                if (c < 0) {
                    sqlite3_finalize(st);
                    lever(rz::err::BaseInvalide, ix.nom);
                }
                ix.colonnes.push_back(c);
            }
            sqlite3_finalize(st);
            if (rc != SQLITE_DONE) leverSqlite(db, rc);
        }
    }
    schemas = std::move(lus);
}

}  // namespace dao::detail
