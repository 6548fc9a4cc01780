// Compaction of the reference base of a full catalogue (16-bit limit), against
// SQLite's own VACUUM INTO of the same file (goal: ratio <= 1.3):
//  (a) the engine's CompactDatabase, what "Fichier > Compacter" waits on;
//  (b) the whole compaction of the menu, from the held base: engine, kept copy and replacement.
// Each side runs several times and keeps its best time; every target is removed
// between runs, so each run writes a new file.
#include <sqlite3.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>

#include "banc.h"
#include "dao/dao.h"
#include "main_window/fGazettes.h"
#include "catalogue/structure.h"

namespace {

constexpr int Tours = 7;

double meilleur(const std::function<void()>& preparer, const std::function<void()>& f) {
    return banc::Meilleur_Entre(Tours, preparer, f);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir dossier;
    banc::Catalogue_Plein(dossier.path());
    const QString base = dossier.filePath(structure::FichierReference);
    const QString cible = dossier.filePath(QStringLiteral("Copie.mdb"));
    const QString copie = dossier.filePath(QStringLiteral("RZ_Base_Gazettes.bak"));
    std::printf("Base de référence : %.1f Mo\n", double(QFile(base).size()) / 1e6);
    const auto nettoyer = [&] {
        QFile::remove(cible);
        QFile::remove(copie);
    };

    const double moteur = meilleur(nettoyer, [&] { dao::DBEngine::instance().CompactDatabase(base, cible); });
    // The menu compacts the base the session holds, and lets it go once compacted.
    std::shared_ptr<dao::Database> tenue;
    const double menu = meilleur([&] {
        nettoyer();
        tenue = dao::DBEngine::instance().Workspaces(0).OpenDatabase(base, true, false, structure::Connexion());
    }, [&] { fGazettes::Compactage_Fichiers(*tenue, copie, cible); });
    tenue.reset();
    const double brut = meilleur(nettoyer, [&] {
        sqlite3* db = nullptr;
        sqlite3_open_v2(QFile::encodeName(base).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, "VACUUM INTO ?", -1, &st, nullptr);
        const QByteArray nom = QFile::encodeName(cible);
        sqlite3_bind_text(st, 1, nom.constData(), int(nom.size()), SQLITE_TRANSIENT);
        if (sqlite3_step(st) != SQLITE_DONE) std::printf("VACUUM INTO : %s\n", sqlite3_errmsg(db));
        sqlite3_finalize(st);
        sqlite3_close(db);
    });

    std::printf("Meilleur de %d tours.\n", Tours);
    const bool a = banc::Rapport("(a) CompactDatabase de la base de référence", moteur, brut, 1.3);
    banc::Rapport("(b) compactage complet du menu (copie gardée et remplacement compris)", menu, brut, 1.3);
    return a ? 0 : 1;
}
