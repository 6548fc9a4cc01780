// Opening the session's data on a catalogue at the 16-bit limit: both bases and
// one recordset on every table the session keeps open, against plain SQLite
// reading `SELECT *` of the same tables into rows of QVariant. Goal: ratio <= 2.
// Each side runs several times and keeps its best time; both read the same files.
// The memory the data takes once read (peak resident size less the size before
// reading, each side in a process of its own) is compared too. Goal: ratio <= 1.3.
#include <sqlite3.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "banc.h"
#include "dao/dao.h"
#include "catalogue/structure.h"

namespace {

constexpr int Tours = 7;

// The tables of each base, in the order the session opens them.
const QStringList TablesReference = {"Générale", "Rubriques", "Auteurs",    "Gazettes",  "Numéros",     "Articles",
                                     "Formats",  "Genres",    "Editeurs",   "Imprimeurs", "Périodicités"};
const QStringList TablesPersonnelles = {"Utilisateur", "Articles",        "Possessions",     "Supports",       "Stockages",
                                        "Etats",       "Erreurs_Gazette", "Erreurs_Numero", "Erreurs_Article"};

double meilleur(const std::function<qint64()>& f, qint64& controle) {
    return banc::Meilleur_Temps(Tours, [&] { controle = f(); });
}

// Our engine: both bases opened as the session opens them, one recordset a table.
qint64 moteur(const QString& reference, const QString& personnelle) {
    auto& ws = dao::DBEngine::instance().Workspaces(0);
    qint64 lignes = 0;
    std::vector<std::shared_ptr<dao::Recordset>> ouverts;
    auto ref = ws.OpenDatabase(reference, true, false, structure::Connexion());
    for (const QString& t : TablesReference) ouverts.push_back(ref->OpenRecordset(t));
    auto perso = ws.OpenDatabase(personnelle, true, false, structure::Connexion());
    for (const QString& t : TablesPersonnelles) ouverts.push_back(perso->OpenRecordset(t));
    for (const auto& rs : ouverts) lignes += rs->RecordCount();
    ouverts.clear();
    perso->Close();
    ref->Close();
    return lignes;
}

using Rangee = std::vector<QVariant>;

QVariant valeur(sqlite3_stmt* st, int c) {
    switch (sqlite3_column_type(st, c)) {
    case SQLITE_INTEGER: return QVariant(int(sqlite3_column_int64(st, c)));
    case SQLITE_FLOAT: return QVariant(sqlite3_column_double(st, c));
    case SQLITE_NULL: return QVariant();
    default:
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, c)), sqlite3_column_bytes(st, c));
    }
}

// Plain SQLite: every row of the same tables into rows of QVariant.
qint64 brut(const QString& chemin, const QStringList& tables, std::vector<std::vector<Rangee>>& garde) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(QFile::encodeName(chemin).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    qint64 lignes = 0;
    for (const QString& t : tables) {
        const QByteArray sql = "SELECT * FROM \"" + t.toUtf8() + '"';
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr);
        std::vector<Rangee> rangees;
        const int n = sqlite3_column_count(st);
        while (sqlite3_step(st) == SQLITE_ROW) {
            Rangee r(static_cast<size_t>(n));
            for (int c = 0; c < n; ++c) r[size_t(c)] = valeur(st, c);
            rangees.push_back(std::move(r));
        }
        sqlite3_finalize(st);
        lignes += qint64(rangees.size());
        garde.push_back(std::move(rangees));
    }
    sqlite3_close(db);
    return lignes;
}

// A size of /proc/self/status, in KiB ("VmRSS", "VmHWM").
long memoire(const char* nom) {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& ligne : f.readAll().split('\n'))
        if (ligne.startsWith(nom)) return ligne.mid(qstrlen(nom) + 1).trimmed().split(' ').value(0).toLong();
    return -1;
}

// In a process of its own: reads the session's data one way, keeps it, and prints
// the peak memory it took in KiB.
int memoireDe(const QString& cote, const QString& reference, const QString& personnelle) {
    const long avant = memoire("VmRSS:");
    std::vector<std::shared_ptr<dao::Database>> bases;
    std::vector<std::shared_ptr<dao::Recordset>> ouverts;
    std::vector<std::vector<Rangee>> garde;
    if (cote == u"moteur") {
        auto& ws = dao::DBEngine::instance().Workspaces(0);
        bases.push_back(ws.OpenDatabase(reference, true, false, structure::Connexion()));
        for (const QString& t : TablesReference) ouverts.push_back(bases[0]->OpenRecordset(t));
        bases.push_back(ws.OpenDatabase(personnelle, true, false, structure::Connexion()));
        for (const QString& t : TablesPersonnelles) ouverts.push_back(bases[1]->OpenRecordset(t));
    } else {
        brut(reference, TablesReference, garde);
        brut(personnelle, TablesPersonnelles, garde);
    }
    std::printf("%ld\n", memoire("VmHWM:") - avant);
    return 0;
}

long memoireMesuree(const QString& cote, const QString& reference, const QString& personnelle) {
    QProcess p;
    p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--memoire"), cote, reference, personnelle});
    if (!p.waitForFinished(120000) || p.exitCode() != 0) return -1;
    return p.readAllStandardOutput().trimmed().toLong();
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc == 5 && qstrcmp(argv[1], "--memoire") == 0)
        return memoireDe(QString::fromUtf8(argv[2]), QString::fromUtf8(argv[3]), QString::fromUtf8(argv[4]));
    QTemporaryDir dossier;
    QElapsedTimer chrono;
    chrono.start();
    banc::Catalogue_Plein(dossier.path());
    const QString reference = dossier.filePath(structure::FichierReference);
    const QString personnelle = dossier.filePath(structure::FichierPersonnel);
    std::printf("Catalogue fabriqué en %.1f s\n", double(chrono.elapsed()) / 1000);

    qint64 c1 = 0, c2 = 0;
    const double notre = meilleur([&] { return moteur(reference, personnelle); }, c1);
    const double base = meilleur(
        [&] {
            std::vector<std::vector<Rangee>> garde;
            return brut(reference, TablesReference, garde) + brut(personnelle, TablesPersonnelles, garde);
        },
        c2);
    std::printf("%lld enregistrements, meilleur de %d tours\n", (long long)c1, Tours);
    const bool ok = banc::Rapport("Ouverture de la session", notre, base, 2.0, c1 == c2);

    const long memMoteur = memoireMesuree(QStringLiteral("moteur"), reference, personnelle);
    const long memBrut = memoireMesuree(QStringLiteral("sqlite"), reference, personnelle);
    const bool okMem = memMoteur > 0 && memBrut > 0 &&
                       banc::Rapport("Mémoire des données lues (pic moins taille avant lecture)", double(memMoteur),
                                     double(memBrut), 1.3, true, "Kio");
    return ok && okMem ? 0 : 1;
}
