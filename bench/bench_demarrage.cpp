// Start-up on a catalogue at the 16-bit limit, each run a whole process measured
// from its launch to its end: the program started on the personal base, welcome
// window off, quitting as soon as its main window is shown with the session open
// (RZ_QUITTER_APRES_CHARGEMENT), its version check answered by the demo site on
// 127.0.0.1; against a bare Qt program (this one, with --temoin) showing a
// QMainWindow whose list holds the titles read from SQLite.
// Goal: ratio <= 3. Each side keeps its best time of several runs.
#include <sqlite3.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QListWidget>
#include <QMainWindow>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cstdio>

#include "banc.h"
#include "services/registre.h"
#include "catalogue/structure.h"

namespace {

constexpr int Tours = 5;

// The baseline program: the title list filled from SQLite in a shown main window.
int temoin(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow fenetre;
    auto* liste = new QListWidget(&fenetre);
    fenetre.setCentralWidget(liste);
    sqlite3* db = nullptr;
    sqlite3_open_v2(argv[2], &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "SELECT TITRE_GAZETTE FROM Gazettes ORDER BY TITRE_GAZETTE COLLATE NOCASE", -1, &st, nullptr);
    while (sqlite3_step(st) == SQLITE_ROW)
        liste->addItem(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))));
    sqlite3_finalize(st);
    sqlite3_close(db);
    fenetre.show();
    QTimer::singleShot(0, &app, &QCoreApplication::quit);
    app.exec();
    return liste->count() > 0 ? 0 : 3;
}

// Best wall time, in milliseconds, of a whole run of the program; -1 when a run fails.
double meilleur(const QString& programme, const QStringList& arguments, const QProcessEnvironment& env) {
    double mieux = 1e300;
    for (int i = 0; i < Tours; ++i) {
        QProcess p;
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QElapsedTimer t;
        t.start();
        p.start(programme, arguments);
        if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
            std::printf("  %s a échoué (code %d)\n", qPrintable(programme), p.exitCode());
            p.kill();
            p.waitForFinished();
            return -1;
        }
        mieux = std::min(mieux, double(t.nsecsElapsed()) / 1e6);
    }
    return mieux;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && qstrcmp(argv[1], "--temoin") == 0) return temoin(argc, argv);
    QCoreApplication app(argc, argv);
    QTemporaryDir dossier;
    // Settings, home and run-time folders of the runs are private to this benchmark.
    for (const char* sous : {"reglages", "maison", "execution", "bases"}) QDir(dossier.path()).mkpath(sous);
    QFile::setPermissions(dossier.filePath("execution"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dossier.filePath("reglages")));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dossier.filePath("reglages"));
    rz::registre::SaveSetting(QStringLiteral("Affichage"), QStringLiteral("Grille_Accueil"), QStringLiteral("Non"));

    basemaker::Options opts;
    opts.utilisateur = QStringLiteral("Paul Durand");
    opts.initiales = QStringLiteral("PD");
    banc::Catalogue_Plein(dossier.filePath("bases"), opts);
    const QString reference = QDir(dossier.filePath("bases")).filePath(structure::FichierReference);
    const QString personnelle = QDir(dossier.filePath("bases")).filePath(structure::FichierPersonnel);

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_CONFIG_HOME", dossier.filePath("reglages"));
    env.insert("HOME", dossier.filePath("maison"));
    env.insert("XDG_RUNTIME_DIR", dossier.filePath("execution"));
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("RZ_QUITTER_APRES_CHARGEMENT", "1");

    // The demo site answers the version check at start-up.
    const QString binaires = QCoreApplication::applicationDirPath() + "/..";
    const QString site = dossier.filePath("site");
    if (QProcess::execute(binaires + "/tools/rz-demosite", {site}) != 0) {
        std::printf("rz-demosite n'a pas écrit le site (construire tout le projet d'abord)\n");
        return 2;
    }
    const QString port = QString::number(20000 + QCoreApplication::applicationPid() % 20000);
    QProcess serveur;
    serveur.start(binaires + "/tools/rz-demosite", {"--servir", site, port});
    serveur.waitForStarted();
    QThread::msleep(500);
    env.insert("RZ_SITE", "http://127.0.0.1:" + port);

    const double notre = meilleur(binaires + "/src/app/rayonnage", {personnelle}, env);
    const double base = meilleur(QCoreApplication::applicationFilePath(), {"--temoin", reference}, env);
    serveur.kill();
    serveur.waitForFinished();
    if (notre < 0 || base < 0) return 2;
    std::printf("Meilleur de %d lancements.\n", Tours);
    const bool ok = banc::Rapport("Démarrage jusqu'à la fenêtre principale, session ouverte (processus entier)", notre, base, 3.0);
    return ok ? 0 : 1;
}
