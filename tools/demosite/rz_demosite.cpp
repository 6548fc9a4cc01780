// rz-demosite: writes the demo web site of the program into a folder, or
// serves such a folder on 127.0.0.1.
//   rz-demosite DOSSIER                  writes the site
//   rz-demosite --servir DOSSIER PORT    serves it until stopped
#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <QTextStream>

#include "core/erreur.h"
#include "demosite/generation.h"
#include "demosite/serveur.h"

// Runs in one of two modes. With --servir it serves an existing folder; without it, it writes the
// site. Exit codes are 0 for success, 2 for bad arguments and 1 when generation or serving fails.
int main(int argc, char** argv) {
    // The pictures are drawn without a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // QGuiApplication is used rather than QCoreApplication because drawing text with fonts in
    // QPainter needs a GUI application object.
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("rz-demosite"));
    QTextStream out(stdout), err(stderr);

    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral(
        "Écrit le site de démonstration (fichier des versions, bases, couvertures, images d'articles) "
        "dans un dossier, ou sert ce dossier sur 127.0.0.1."));
    p.addHelpOption();
    p.addPositionalArgument(QStringLiteral("DOSSIER"), QStringLiteral("Dossier du site"));
    p.addPositionalArgument(QStringLiteral("PORT"), QStringLiteral("Port local (avec --servir)"), QStringLiteral("[PORT]"));
    p.addOptions({
        {QStringLiteral("servir"), QStringLiteral("Sert le dossier sur http://127.0.0.1:PORT/ jusqu'à l'arrêt")},
        {QStringLiteral("titres"), QStringLiteral("Titres du catalogue d'exemple (40, comme l'exemple du lancement)"),
         QStringLiteral("N")},
    });
    p.process(app);
    const QStringList args = p.positionalArguments();

    if (p.isSet(QStringLiteral("servir"))) {
        bool ok = false;
        // ok becomes true only when there are exactly two arguments. Because of short-circuit
        // evaluation, the next line's args[0] is read only when ok is true.
        const int port = args.size() == 2 ? args[1].toInt(&ok) : 0;
        if (!ok || port <= 0 || port > 65535 || !QDir(args[0]).exists()) {
            err << "Usage : rz-demosite --servir DOSSIER PORT (dossier existant, port 1-65535)\n";
            return 2;
        }
        out << "Site de démonstration servi sur http://127.0.0.1:" << port << "/\n";
        out.flush();
        // Servir blocks for as long as it serves, so this point is reached only after the server
        // stops or the port could not be opened.
        if (!demosite::Servir(QDir(args[0]).absolutePath(), port)) {
            err << "Le port " << port << " n'a pas pu être ouvert.\n";
            return 1;
        }
        return 0;
    }

    // In this mode only --titres is read; a PORT argument given without --servir is refused here
    // as a usage error.
    if (args.size() != 1) {
        err << "Usage : rz-demosite DOSSIER | rz-demosite --servir DOSSIER PORT\n";
        return 2;
    }
    demosite::Options options;
    if (p.isSet(QStringLiteral("titres"))) {
        bool ok = false;
        options.titres = p.value(QStringLiteral("titres")).toInt(&ok);
        // 0 is accepted and is passed on as the sample size; negative values and non-numbers are
        // refused.
        if (!ok || options.titres < 0) {
            err << "Valeur incorrecte pour --titres\n";
            return 2;
        }
    }
    try {
        // The folder is made absolute so that the report prints the full path that was written.
        const demosite::Bilan bilan = demosite::Generer(QDir(args[0]).absolutePath(), options);
        out << "Site de démonstration écrit dans " << QDir(args[0]).absolutePath() << " : " << bilan.couvertures
            << " couvertures, " << bilan.images_articles << " images d'articles, base de référence "
            << bilan.version_base << ".\n";
    } catch (const rz::Erreur& e) {
        err << "Erreur " << e.Number() << " : " << e.Description() << "\n";
        return 1;
    }
    return 0;
}
