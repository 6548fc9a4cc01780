// Every test program's entry: one offscreen QApplication in French; settings, home and runtime folders (the lock) are
// private temporary ones, so no test touches the user's own and test programs side by side never meet.
#include <gtest/gtest.h>

#include <QApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "ui/boites.h"
#include "ui/police.h"

int main(int argc, char** argv) {
    ui::Preparer_Francais();  // before anything reads the locale
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("RZ_TEST_BINARY_DIR")) qputenv("RZ_TEST_BINARY_DIR", RZ_TEST_BINARY_DIR);
    // Until a test serves its own site on 127.0.0.1, the web site is a port where nothing listens.
    qputenv("RZ_SITE", "http://127.0.0.1:9/");
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir reglages, maison, execution;
    for (const auto& [variable, dossier] : {std::pair{"XDG_CONFIG_HOME", &reglages}, {"HOME", &maison}, {"XDG_RUNTIME_DIR", &execution}})
        qputenv(variable, dossier->path().toLocal8Bit());
    QSettings::setDefaultFormat(QSettings::IniFormat);
    for (auto format : {QSettings::IniFormat, QSettings::NativeFormat}) QSettings::setPath(format, QSettings::UserScope, reglages.path());
    QApplication app(argc, argv);
    ui::Installer_Francais(app);
    ui::Installer_Police(app);  // the program's own: text widths are the user's
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
