// Files around a base: its journal, brought back into the file or dropped once the base
// is held, and what programs killed in a commit leave in its folder (super-journals,
// work files).
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QtEndian>
#include <algorithm>

#include "dao/interne.h"
#include "services/chemins.h"

namespace dao::detail {

namespace {

const QByteArray Magie("\xd9\xd5\x05\xf9\x20\xa1\x63\xd7", 8);

// The super-journal a journal names at its end, read as SQLite reads it; empty when none.
QString superDuJournal(QFile& journal) {
    const qint64 taille = journal.size();
    if (taille < 16 || !journal.seek(taille - 16)) return {};
    const QByteArray fin = journal.read(16);
    if (fin.size() != 16 || fin.mid(8) != Magie) return {};
    const quint32 longueur = qFromBigEndian<quint32>(fin.constData());
    quint32 somme = qFromBigEndian<quint32>(fin.constData() + 4);
    if (longueur == 0 || longueur > 512 || longueur > taille - 16 || !journal.seek(taille - 16 - longueur)) return {};
    const QByteArray nom = journal.read(longueur);
    for (const char c : nom) somme -= quint32(c);
    const qsizetype fin0 = nom.indexOf('\0');
    return somme == 0 ? QFile::decodeName(fin0 < 0 ? nom : nom.left(fin0)) : QString();
}

// A journal opened for reading, unless it is a file a base of this process holds.
bool ouvrirJournal(QFile& f) { return !tenuPar(f.fileName()) && f.open(QIODevice::ReadOnly); }

// The journals a super-journal lists, as SQLite writes them: names each ended by a zero, none
// empty. Nothing when the file is not one: journals of bases of its folder, or of work files.
// An empty one (a commit killed before it wrote its list) lists none and holds nothing.
std::optional<QList<QByteArray>> journauxListes(const QString& super) {
    const std::optional<QByteArray> octets = lireLibre(super, 1 << 16);
    if (octets && octets->isEmpty()) return QList<QByteArray>();
    if (!octets || !octets->endsWith('\0') || octets->size() == (1 << 16)) return std::nullopt;
    QList<QByteArray> journaux = octets->chopped(1).split('\0');
    const QString dossier = QFileInfo(super).absolutePath();
    for (const QByteArray& j : journaux) {
        const QFileInfo fi(QFile::decodeName(j));
        if (j.isEmpty() || fi.isRelative() || !fi.fileName().endsWith(QLatin1String("-journal")) ||
            !(fi.fileName().startsWith(QLatin1String(DebutTravail)) || rz::chemins::Meme_Place(fi.absolutePath(), dossier)))
            return std::nullopt;
    }
    return journaux;
}

// True when a hot journal still names the super-journal: SQLite will read it to roll
// that journal back. A journal is hot from its header's magic; the name closes it.
bool superNomme(const QString& super, const QList<QByteArray>& journaux) {
    const QByteArray nom = QFile::encodeName(QFileInfo(super).fileName());
    return std::any_of(journaux.begin(), journaux.end(), [&](const QByteArray& j) {
        QFile journal(QFile::decodeName(j));
        return ouvrirJournal(journal) && journal.read(8) == Magie &&
               QFile::encodeName(QFileInfo(superDuJournal(journal)).fileName()) == nom;
    });
}

// A work file the engine made: named so, and bearing its mark.
bool travailMarque(const QString& chemin) {
    const std::optional<QByteArray> entete = lireLibre(chemin, 100);
    return entete && entete->size() == 100 && entete->startsWith(QByteArray("SQLite format 3\0", 16)) &&
           qFromBigEndian<quint32>(entete->constData() + 68) == MarqueTravail;
}

// A work file of this process's connections.
bool travailOuvert(const QString& chemin) {
    for (Connexion* cx : connexions())
        if (cx->hote && cx->hote->travail == chemin) return true;
    return false;
}

// True when another program holds the file (a base or a work file) exclusively. A file this
// process holds under any name is not opened: no other program holds it.
bool tenuAilleurs(const QString& chemin) {
    if (tenuPar(chemin) || connexionOuverte(cleChemin(chemin)) || travailOuvert(chemin) || !QFileInfo::exists(chemin)) return false;
    sqlite3* db = nullptr;
    bool tenu = false;
    if (sqlite3_open_v2(QFile::encodeName(chemin).constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_PRIVATECACHE,
                        nullptr) == SQLITE_OK)
        tenu = sqlite3_exec(db, "BEGIN EXCLUSIVE; ROLLBACK", nullptr, nullptr, nullptr) != SQLITE_OK &&
               (sqlite3_errcode(db) & 0xff) == SQLITE_BUSY;
    fermerConnexion(db);
    return tenu;
}

}  // namespace

bool journalChaud(const QString& journal) {
    QFile f(journal);
    if (!ouvrirJournal(f) || f.read(8) != Magie) return false;
    const QString super = superDuJournal(f);
    return super.isEmpty() || QFileInfo::exists(super);
}

QString cheminJournal(sqlite3* db, const char* schema) {
    const char* nom = sqlite3_filename_journal(sqlite3_db_filename(db, schema));
    return nom ? QFile::decodeName(nom) : QString();
}

int prendreBase(const QString& chemin, const Prise& prise) {
    for (int essai = 1;; ++essai) {
        std::optional<rz::Erreur> endommagee;
        int rc = SQLITE_CORRUPT;
        QString journal;
        try {
            prise.brancher();
        } catch (const rz::Erreur& e) {
            // The attach reads the schema: where SQLite would look for the journal of a base it could not attach.
            const QString resolu = rz::chemins::Chemin_Resolu(chemin);
            if (!prise.tenue || e.Number() != rz::err::BaseInvalide || resolu.isEmpty()) throw;
            endommagee = e;
            journal = resolu + QStringLiteral("-journal");
        }
        if (!endommagee) {
            rc = prise.lire();
            journal = prise.tenue ? prise.journal() : QString();
        }
        const bool lu = rc == SQLITE_OK || (rc & 0xff) == SQLITE_CORRUPT || (rc & 0xff) == SQLITE_NOTADB;
        if (lu && !journal.isEmpty() && journalChaud(journal)) {
            prise.lacher();
            if (essai == 3) lever(rz::err::BaseVerrouillee, chemin);
            continue;
        }
        if (endommagee) {
            prise.lacher();
            throw *endommagee;
        }
        return rc == SQLITE_OK ? prise.verrouiller() : rc;
    }
}

QByteArray modeJournal(Connexion& cx, const char* nouveau) {
    QByteArray sql = "PRAGMA \"" + cx.schema + "\".journal_mode";
    if (nouveau) sql += QByteArray("=") + nouveau;
    sqlite3_stmt* st = nullptr;
    QByteArray mode;
    if (sqlite3_prepare_v2(cx.db, sql.constData(), -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
        mode = QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))).toLower();
    sqlite3_finalize(st);
    return mode;
}

// A base in WAL mode goes back to a rollback journal: SQLite commits several bases
// atomically only with one. A file that cannot is not one of our bases.
void journalRetablir(Connexion& cx) {
    if (modeJournal(cx) != "wal") return;
    if (modeJournal(cx, "delete") != "delete") lever(rz::err::BaseInvalide, cx.chemin);
    // The WAL's index, left by its last writer.
    retirer(QFile::decodeName(sqlite3_db_filename(cx.db, cx.schema.constData())) + QStringLiteral("-shm"), &cx);
}

// A journal the opening did not play back (not hot, or naming a super-journal that is
// gone) would be taken up by the base's next transaction with its old end: an end that
// names a missing super-journal makes SQLite skip that transaction's rollback. The base
// is held, so no other program uses the journal; SQLite's own handle on it is closed
// first (journal mode OFF closes it), never a file it still writes unlinked. A hot
// journal holds the only copy of what a killed commit overwrote: it stays.
void journalOublier(Connexion& cx, bool sansJournal) {
    const QString journal = cheminJournal(cx.db, cx.schema.constData());
    if (!sansJournal && (journal.isEmpty() || !QFileInfo::exists(journal))) return;
    if (!journal.isEmpty() && journalChaud(journal)) lever(rz::err::BaseVerrouillee, cx.chemin);
    const auto ouvert = [&] {
        sqlite3_file* f = nullptr;
        return sqlite3_file_control(cx.db, cx.schema.constData(), SQLITE_FCNTL_JOURNAL_POINTER, &f) == SQLITE_OK &&
               f && f->pMethods;
    };
    if (sansJournal || ouvert()) {
        if (modeJournal(cx, "off") != "off") lever(rz::err::ErreurEcriture, cx.chemin);
        if (!sansJournal && modeJournal(cx, "delete") != "delete") lever(rz::err::ErreurEcriture, cx.chemin);
        if (ouvert()) lever(rz::err::ErreurEcriture, journal);
    }
    if (!journal.isEmpty() && !retirer(journal, &cx))
        lever(rz::err::LectureSeule, QDir::toNativeSeparators(QFileInfo(journal).absolutePath()));
}

// A commit over several bases killed at the wrong instant leaves its super-journal;
// once no hot journal names it, nothing will ever read it. Those of the base's folder
// go, unless the program that wrote it still runs, and so do the work files (and their
// journals) that no program holds. Each is known by what it holds, not by its name
// alone: whatever else bears such a name stays, and a held file is never opened.
void dossierNettoyer(const QString& dossier) {
    const QDir d(dossier);
    static const QRegularExpression nomSuper(QStringLiteral("^(.*)-mj[0-9A-F]{9}$"));
    static const QRegularExpression nomTravail(QLatin1String("^\\") + QLatin1String(DebutTravail) +
                                               QLatin1String("[0-9a-z]+$"));
    for (const QFileInfo& fi : d.entryInfoList(QDir::Files | QDir::Hidden)) {
        const QString chemin = fi.absoluteFilePath();
        if (const auto m = nomSuper.match(fi.fileName()); m.hasMatch()) {
            const std::optional<QList<QByteArray>> journaux = journauxListes(chemin);
            if (journaux && !tenuAilleurs(d.filePath(m.captured(1))) && !superNomme(chemin, *journaux))
                retirerLibre(chemin);
        } else if (nomTravail.match(fi.fileName()).hasMatch() && !travailOuvert(chemin) && travailMarque(chemin) &&
                   !tenuAilleurs(chemin)) {
            // Its journal holds nothing (the work file's stays in memory) unless it is some other file.
            const QString journal = chemin + QStringLiteral("-journal");
            const std::optional<QByteArray> entete = lireLibre(journal, 28);
            if (entete && (entete->isEmpty() || entete->startsWith(Magie) || entete->count('\0') == entete->size()))
                retirerLibre(journal);
            retirerLibre(chemin);
        }
    }
}

bool journalResoudre(const QString& chemin) {
    // A second handle would drop this process's lock.
    if (tenuPar(chemin) || entourageTenu(chemin)) return false;
    const auto reste = [&] {
        return QFileInfo::exists(chemin + QStringLiteral("-journal")) || QFileInfo::exists(chemin + QStringLiteral("-wal"));
    };
    if (!reste()) return true;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(chemin).constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_PRIVATECACHE,
                        nullptr) == SQLITE_OK) {
        sqlite3_busy_timeout(db, 0);
        Borne borne;
        borne.armer(db);
        // Reading takes the read lock and rolls the hot journal back, unless SQLite passed over it while
        // another program held the write lock's byte: a journal still hot then stays, the write lock is
        // not asked for, and the file is not resolved. Leaving WAL mode checkpoints.
        const QString journal = cheminJournal(db, "main");
        if (sqlite3_exec(db, "BEGIN; SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) == SQLITE_OK &&
            !journalChaud(journal) && sqlite3_exec(db, "COMMIT; BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) == SQLITE_OK) {
            // What stays of the journal is inert (the engine keeps a zeroed one while it holds a base).
            retirer(journal);
            sqlite3_exec(db, "COMMIT; PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr);
        }
        borne.desarmer();
    }
    fermerConnexion(db);
    retirer(chemin + QStringLiteral("-shm"));
    return !reste();
}

}  // namespace dao::detail
