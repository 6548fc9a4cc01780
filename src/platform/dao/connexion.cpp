// Opening a base: SQLite connection held under an exclusive lock for the whole
// session, format marker and password check, and the registry of the bases
// open in this process.
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <map>

#include "dao/interne.h"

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
QString meta(sqlite3* db, const char* cle) {
    sqlite3_stmt* st = nullptr;
    const QByteArray sql = QByteArray("SELECT valeur FROM ") + TableMeta + " WHERE cle=?";
    int rc = sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_finalize(st);
        if ((rc & 0xff) == SQLITE_ERROR) lever(rz::err::BaseInvalide);  // no meta table: not one of ours
        leverSqlite(db, rc);
    }
    sqlite3_bind_text(st, 1, cle, -1, SQLITE_STATIC);
    rc = sqlite3_step(st);
    QString v;
    if (rc == SQLITE_ROW) v = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    sqlite3_finalize(st);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) leverSqlite(db, rc);
    return v;
}

void ecrireMeta(Connexion& cx, const char* cle, const QString& valeur) {
    sqlite3_stmt* st = nullptr;
    const QByteArray sql = QByteArray("INSERT INTO ") + TableMeta + " (cle, valeur) VALUES (?, ?)";
    int rc = sqlite3_prepare_v2(cx.db, sql.constData(), -1, &st, nullptr);
    if (rc == SQLITE_OK) {
        const QByteArray u = valeur.toUtf8();
        sqlite3_bind_text(st, 1, cle, -1, SQLITE_STATIC);
        sqlite3_bind_text(st, 2, u.constData(), int(u.size()), SQLITE_TRANSIENT);
        rc = sqlite3_step(st);
    }
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE) leverSqlite(cx.db, rc);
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

Connexion::~Connexion() { fermer(); }

void Connexion::fermer() {
    if (!db) return;
    quitterTransaction(this);
    for (Recordset::Impl* rs : std::set<Recordset::Impl*>(recordsets)) rs->fermer();
    recordsets.clear();
    for (auto& [i, cache] : caches) cache->finaliser();
    caches.clear();
    while (sqlite3_stmt* st = sqlite3_next_stmt(db, nullptr)) sqlite3_finalize(st);
    sqlite3_close(db);  // releases the exclusive lock
    db = nullptr;
    ouverte = false;
    oublier(this);
}

// Opens (or creates) a base; on any failure nothing stays open and a new file is removed.
std::shared_ptr<Connexion> ouvrir(const QString& chemin, bool exclusif, bool lectureSeule,
                                  const std::optional<QString>& connect, bool creer) {
    auto cx = std::make_shared<Connexion>();
    cx->chemin = chemin;
    cx->cle = cleChemin(chemin);
    cx->exclusif = exclusif;
    cx->lectureSeule = lectureSeule && !creer;
    // Checked before the file is touched: closing any handle on a base this
    // process holds would drop the process's locks on it.
    if (Connexion* autre = connexionOuverte(cx->cle); autre && (exclusif || autre->exclusif))
        lever(rz::err::BaseVerrouillee, chemin);
    const bool existe = QFileInfo::exists(chemin);
    if (creer && existe) lever(rz::err::DejaExistant, chemin);
    if (!creer && !existe) lever(rz::err::BaseIntrouvable, chemin);

    const int drapeaux = (cx->lectureSeule ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE) |
                         (creer ? SQLITE_OPEN_CREATE : 0) | SQLITE_OPEN_PRIVATECACHE;
    const int rc = sqlite3_open_v2(QFile::encodeName(chemin).constData(), &cx->db, drapeaux, nullptr);
    try {
        if (rc != SQLITE_OK) leverSqlite(cx->db, rc);
        sqlite3_extended_result_codes(cx->db, 1);
        sqlite3_busy_timeout(cx->db, 0);
        if (exclusif) cx->executer("PRAGMA locking_mode=EXCLUSIVE");
        cx->executer("PRAGMA synchronous=FULL");
        // Takes the lock at once (kept until Close in exclusive mode); busy means another opener.
        cx->executer(exclusif && !cx->lectureSeule ? "BEGIN EXCLUSIVE" : "BEGIN");
        if (creer) {
            cx->executer((QByteArray("CREATE TABLE ") + TableMeta + " (cle TEXT PRIMARY KEY, valeur TEXT)").constData());
            const QString sel = QString::number(QRandomGenerator::system()->generate64(), 16);
            ecrireMeta(*cx, "format", QString::fromLatin1(Format));
            ecrireMeta(*cx, "sel", sel);
            ecrireMeta(*cx, "empreinte", empreinte(sel, motDePasse(connect.value_or(QString()))));
        } else {
            if (meta(cx->db, "format") != QLatin1String(Format)) lever(rz::err::BaseInvalide, chemin);
            if (connect && meta(cx->db, "empreinte") != empreinte(meta(cx->db, "sel"), motDePasse(*connect)))
                lever(rz::err::MotDePasse);
            sqlite3_stmt* st = nullptr;
            int r = sqlite3_prepare_v2(cx->db, "PRAGMA quick_check", -1, &st, nullptr);
            if (r == SQLITE_OK) r = sqlite3_step(st);
            const bool sain = r == SQLITE_ROW &&
                              qstrcmp(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), "ok") == 0;
            sqlite3_finalize(st);
            if (!sain) lever(rz::err::BaseInvalide, chemin);
        }
        cx->lireSchema();
        cx->executer("COMMIT");
    } catch (const rz::Erreur& e) {
        while (sqlite3_stmt* st = cx->db ? sqlite3_next_stmt(cx->db, nullptr) : nullptr) sqlite3_finalize(st);
        sqlite3_close(cx->db);
        cx->db = nullptr;
        if (creer) QFile::remove(chemin);
        // A foreign or damaged file can make any step fail: say what it is.
        if (!creer && (e.Number() == rz::err::ErreurEcriture || e.Number() == rz::err::Doublon))
            lever(rz::err::BaseInvalide, chemin);
        throw;
    }
    cx->ouverte = true;
    enregistrer(cx.get());
    return cx;
}

void Connexion::lireSchema() {
    std::vector<Schema> lus;
    sqlite3_stmt* st = nullptr;
    const QByteArray sql = QByteArray("SELECT name FROM sqlite_master WHERE type='table' AND name<>'") + TableMeta +
                           "' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY rowid";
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
        sqlite3_prepare_v2(db, "SELECT name, type FROM pragma_table_info(?) ORDER BY cid", -1, &st, nullptr);
        sqlite3_bind_text(st, 1, nom.constData(), -1, SQLITE_TRANSIENT);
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

        sqlite3_prepare_v2(db,
                           "SELECT name, sql LIKE 'CREATE UNIQUE%' FROM sqlite_master "
                           "WHERE type='index' AND tbl_name=? AND sql IS NOT NULL ORDER BY rowid",
                           -1, &st, nullptr);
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
            sqlite3_prepare_v2(db, "SELECT name FROM pragma_index_info(?) ORDER BY seqno", -1, &st, nullptr);
            sqlite3_bind_text(st, 1, nomIx.constData(), -1, SQLITE_TRANSIENT);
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
