// rayonnage [path of a personal base]: loading the main window is the start-up.
#include <QApplication>
#include <QStringList>
#include <QTimer>

#include "main_window/fGazettes.h"
#include "main_window/fenetres.h"
#include "services/registre.h"
#include "services/telechargement.h"
#include "ui/boites.h"
#include "ui/form.h"
#include "ui/police.h"

int main(int argc, char** argv) {
    // The version check at start-up downloads: its library loads from the first instant,
    // alongside the window system's set-up. Started later, its loading holds up the
    // plugins, threads and first compiled patterns of the window and of the opening.
    services::Telechargement_Preparer();
    ui::Preparer_Francais();
    QApplication application(argc, argv);
    ui::Installer_Francais(application);
    ui::Installer_Police(application);
    ui::Definir_Titre_Application(rz::registre::Application);

    // The command line is the program's arguments joined by single blanks, so that
    // a path with blanks is the same quoted or not.
    fGazettes::Commande = application.arguments().mid(1).join(QLatin1Char(' '));

    fenetre_principale::Fenetres_Installer();
    auto& principale = ui::Forms::Instance<fGazettes>();
    principale.Load();
    if (ui::FormPrincipale::Fin_Demandee())
        return 0;
    principale.Show();
    // Start-up measurement: ends once the main window is shown with the session open.
    if (qEnvironmentVariableIsSet("RZ_QUITTER_APRES_CHARGEMENT"))
        QTimer::singleShot(0, &application, &QCoreApplication::quit);
    application.exec();
    return 0;
}
