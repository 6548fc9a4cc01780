// A held base copied page by page from its own connection, so that no other opener can
// write it meanwhile; the copy takes its name only once it is whole and on the disk.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <utility>

#include "dao/interne.h"
#include "services/chemins.h"

namespace dao {

namespace {

// A new empty file beside cible, hidden, under a name no file had: nothing already there is
// written over. A backup killed midway leaves it, never a file at cible.
QString provisoireCreer(const QString& cible) {
    const QFileInfo info(cible);
    const QString debut = info.absoluteDir().filePath(QLatin1Char('.') + info.fileName() + QStringLiteral(".rayonnage-sauvegarde-"));
    for (int essai = 0; essai < 100; ++essai) {
        QFile f(debut + QString::number(QRandomGenerator::global()->generate(), 36));
        if (f.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return f.fileName();
        if (!f.exists()) break;
    }
    detail::lever(rz::err::ErreurEcriture, cible);
}

// Every page of the schema of source into the file of copie, then read back: an error when the copy is not whole.
void copier(sqlite3* source, const char* schema, sqlite3* copie) {
    // Synced once, as a whole, before it takes its name: no journal is of any use to it.
    int rc = sqlite3_exec(copie, "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) detail::leverSqlite(copie, rc);
    sqlite3_backup* b = sqlite3_backup_init(copie, "main", source, schema);
    if (!b) detail::leverSqlite(copie, sqlite3_extended_errcode(copie));
    rc = sqlite3_backup_step(b, -1);
    const int fin = sqlite3_backup_finish(b);
    if (rc != SQLITE_DONE) detail::leverSqlite(copie, rc);
    if (fin != SQLITE_OK) detail::leverSqlite(copie, fin);
    sqlite3_stmt* st = nullptr;
    rc = sqlite3_prepare_v2(copie, "PRAGMA quick_check", -1, &st, nullptr);
    const bool saine = rc == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW &&
                       QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))) == "ok" &&
                       sqlite3_step(st) == SQLITE_DONE;
    sqlite3_finalize(st);
    if (!saine) detail::lever(rz::err::ErreurEcriture);
}

}  // namespace

void Database::Sauvegarder(const QString& cible) {
    if (!IsOpen()) detail::lever(rz::err::BaseFermee);
    detail::Connexion& cx = *impl()->cx;
    // Inside a transaction the copy would hold rows that may yet be rolled back.
    if (!sqlite3_get_autocommit(cx.db)) detail::lever(rz::err::OperationInterdite, cx.chemin);
    RefuserSiTenu(cible);
    const QString provisoire = provisoireCreer(cible);
    sqlite3* copie = nullptr;
    try {
        copie = detail::ouvrirFichier(QFile::encodeName(provisoire), SQLITE_OPEN_READWRITE);
        copier(cx.db, cx.schema.constData(), copie);
        detail::fermerConnexion(std::exchange(copie, nullptr));
        if (!detail::synchroniser(provisoire) || !rz::chemins::Remplacer(provisoire, cible)) detail::lever(rz::err::ErreurEcriture);
    } catch (const rz::Erreur& e) {
        detail::fermerConnexion(copie);
        QFile::remove(provisoire);
        detail::lever(e.Number(), cible);  // the cause's number, the file the backup was writing
    }
}

}  // namespace dao
