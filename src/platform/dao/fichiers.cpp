// The files the engine names itself, known by what they are: the held bases under any name, the
// names kept for the engine's and SQLite's own files, and the removals and reads of such files.
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include "dao/interne.h"
#include "services/chemins.h"

namespace dao {

namespace {

// The files SQLite keeps for one database of a connection, under the names it gave them (its
// links followed): the file, its journal, and its WAL and shared index.
QStringList fichiersSqlite(sqlite3* db, const char* schema) {
    const char* fichier = sqlite3_db_filename(db, schema);
    if (!fichier || !*fichier) return {};
    const QString nom = QFile::decodeName(fichier);
    return {nom, detail::cheminJournal(db, schema), QFile::decodeName(sqlite3_filename_wal(fichier)),
            nom + QStringLiteral("-shm")};
}

// True when one of the paths leads to a file held by a base of this process that `sauf` does not set aside.
bool tenu(const QStringList& chemins, const std::function<bool(const detail::Connexion*)>& sauf) {
    for (detail::Connexion* cx : detail::connexions()) {
        if (!cx->db || sauf(cx)) continue;
        QStringList tenus = fichiersSqlite(cx->db, cx->schema.constData());
        if (cx->hote && !cx->hote->travail.isEmpty()) tenus << fichiersSqlite(cx->hote->db, "main");
        for (const QString& t : tenus)
            for (const QString& chemin : chemins)
                if (rz::chemins::Meme_Place(t, chemin)) return true;
    }
    return false;
}

}  // namespace

namespace detail {

bool tenuPar(const QString& chemin, const Connexion* sauf) {
    return tenu({chemin}, [sauf](const Connexion* cx) { return cx == sauf; });
}

bool entourageTenu(const QString& chemin) {
    const QString resolu = rz::chemins::Chemin_Resolu(chemin);
    const QString fichier = resolu.isEmpty() ? chemin : resolu;
    const QString cle = cleChemin(chemin);
    return tenu(Fichiers_Base(fichier).mid(1), [&cle](const Connexion* cx) { return cx->cle == cle; });
}

bool retirer(const QString& chemin, const Connexion* sauf) {
    if (tenuPar(chemin, sauf)) lever(rz::err::BaseVerrouillee, chemin);
    return !QFileInfo::exists(chemin) || QFile::remove(chemin);
}

void retirerLibre(const QString& chemin) {
    if (!tenuPar(chemin)) QFile::remove(chemin);
}

std::optional<QByteArray> lireLibre(const QString& chemin, qint64 taille) {
    if (tenuPar(chemin)) return std::nullopt;
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    return f.read(taille);
}

}  // namespace detail

bool FichierTenu(const QString& chemin) { return detail::tenuPar(chemin); }

bool Retirer(const QString& chemin) { return detail::retirer(chemin); }

void RefuserSiTenu(const QString& chemin) {
    if (FichierTenu(chemin)) detail::lever(rz::err::BaseVerrouillee, chemin);
}

bool NomReserve(const QString& chemin) {
    static const QRegularExpression reserve(QLatin1String("(-journal|-wal|-shm|-mj[0-9A-F]{9}|\\.compactage)$|^\\") +
                                            QLatin1String(detail::DebutTravail));
    const QString resolu = rz::chemins::Chemin_Resolu(chemin);
    return QFileInfo(chemin).fileName().contains(reserve) ||
           (!resolu.isEmpty() && QFileInfo(resolu).fileName().contains(reserve));
}

void RefuserNomReserve(const QString& chemin) {
    if (NomReserve(chemin)) detail::lever(rz::err::NomInvalide, chemin);
}

QStringList Fichiers_Base(const QString& chemin) {
    return {chemin, chemin + QStringLiteral("-journal"), chemin + QStringLiteral("-wal"), chemin + QStringLiteral("-shm")};
}

QStringList Fichiers_Compactage(const QString& cible) {
    const QString provisoire = cible + QStringLiteral(".compactage");
    return {cible, provisoire, provisoire + QStringLiteral("-journal")};
}

}  // namespace dao
