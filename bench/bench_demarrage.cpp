// Start-up, each run a whole process measured from its launch to its end: the
// program started on the personal base, welcome window off, quitting as soon as its
// main window is shown with the session open (RZ_QUITTER_APRES_CHARGEMENT), its
// version check answered by the demo site on 127.0.0.1; against three bare Qt
// programs (this one, with --temoin-...): the one that reads every table of both
// bases into QVariant rows after a quick_check of the reference base and shows the
// same main window, its pictures read from the site's folder (goal: ratio <= 1.2),
// the one that reads only the rows that window shows, and a bare window listing the
// titles (both for information).
// On a catalogue at the 16-bit limit, one of 40 titles and an empty one; the
// programs take turns, and each figure is the median of its runs. Under the X
// server of DISPLAY when there is one, offscreen otherwise.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "banc.h"
#include "demarrage/temoins.h"
#include "services/registre.h"
#include "catalogue/structure.h"

namespace {

constexpr int Tours = 7;

// Wall time, in milliseconds, of a whole run of a program; -1 when it fails.
double duree(const QString& programme, const QStringList& arguments, const QProcessEnvironment& env) {
    QProcess p;
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer t;
    t.start();
    p.start(programme, arguments);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        std::printf("  %s %s a échoué (code %d)\n", qPrintable(programme), qPrintable(arguments.join(' ')), p.exitCode());
        p.kill();
        p.waitForFinished();
        return -1;
    }
    return double(t.nsecsElapsed()) / 1e6;
}

double mediane(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

struct Lancement {
    QString programme;
    QStringList arguments;
};

// The program and its three baselines on one catalogue; false when a run failed or the goal is missed.
bool mesurer(const char* catalogue, const QString& bases, const QString& site, const QString& binaires,
             const QProcessEnvironment& env) {
    const QString reference = QDir(bases).filePath(structure::FichierReference);
    const QString personnelle = QDir(bases).filePath(structure::FichierPersonnel);
    const QString moi = QCoreApplication::applicationFilePath();
    const Lancement lancements[] = {
        {binaires + "/src/app/rayonnage", {personnelle}},
        {moi, {"--temoin-tables", reference, personnelle, site}},
        {moi, {"--temoin-lignes", reference, personnelle, site}},
        {moi, {"--temoin-fenetre", reference}},
    };
    std::vector<double> durees[4];
    for (int i = 0; i < Tours; ++i)
        for (int k = 0; k < 4; ++k) {
            const double ms = duree(lancements[k].programme, lancements[k].arguments, env);
            if (ms < 0) return false;
            durees[k].push_back(ms);
        }
    const double notre = mediane(durees[0]);
    std::printf("\n%s : médianes de %d lancements alternés\n", catalogue, Tours);
    const bool ok = banc::Rapport("Démarrage jusqu'à la fenêtre principale, session ouverte, contre le programme nu "
                                  "qui lit toutes les tables (et vérifie la base de référence)",
                                  notre, mediane(durees[1]), 1.2);
    banc::Rapport_Information("... contre le programme nu qui ne lit que les lignes montrées", notre, mediane(durees[2]));
    banc::Rapport_Information("... contre une fenêtre nue listant les titres", notre, mediane(durees[3]));
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 5 && qstrcmp(argv[1], "--temoin-tables") == 0)
        return temoins::Toutes_Les_Tables(argc, argv, argv[2], argv[3], argv[4]);
    if (argc == 5 && qstrcmp(argv[1], "--temoin-lignes") == 0)
        return temoins::Lignes_Montrees(argc, argv, argv[2], argv[3], argv[4]);
    if (argc == 3 && qstrcmp(argv[1], "--temoin-fenetre") == 0) return temoins::Fenetre_Nue(argc, argv, argv[2]);
    QCoreApplication app(argc, argv);
    QTemporaryDir dossier;
    // Settings, home and run-time folders of the runs are private to this benchmark.
    for (const char* sous : {"reglages", "maison", "execution"}) QDir(dossier.path()).mkpath(sous);
    QFile::setPermissions(dossier.filePath("execution"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dossier.filePath("reglages")));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dossier.filePath("reglages"));
    rz::registre::SaveSetting(QStringLiteral("Affichage"), QStringLiteral("Grille_Accueil"), QStringLiteral("Non"));

    basemaker::Options opts;
    opts.utilisateur = QStringLiteral("Paul Durand");
    opts.initiales = QStringLiteral("PD");
    banc::Catalogue_Plein(dossier.filePath("plein"), opts);
    opts.titres = 40;
    basemaker::Fabriquer(dossier.filePath("quarante"), opts);
    opts.titres = 0;
    basemaker::Fabriquer(dossier.filePath("vide"), opts);

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_CONFIG_HOME", dossier.filePath("reglages"));
    env.insert("HOME", dossier.filePath("maison"));
    env.insert("XDG_RUNTIME_DIR", dossier.filePath("execution"));
    const QString ecran = env.value("DISPLAY");
    env.insert("QT_QPA_PLATFORM", ecran.isEmpty() ? "offscreen" : "xcb");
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

    std::printf("%s\n", ecran.isEmpty() ? "Sans serveur X : fenêtres hors écran (offscreen)."
                                        : qPrintable("Serveur X " + ecran + "."));
    bool ok = true;
    for (const auto& [nom, sous] : {std::pair{"Catalogue à la limite des 16 bits (300 titres)", "plein"},
                                    std::pair{"Catalogue de 40 titres", "quarante"}, std::pair{"Catalogue vide", "vide"}}) {
        const bool mesure = mesurer(nom, dossier.filePath(sous), site, binaires, env);
        ok = ok && mesure;
    }
    serveur.kill();
    serveur.waitForFinished();
    return ok ? 0 : 1;
}
