// Entry point of every test program: one offscreen QApplication; settings, the
// home and documents folders and the runtime folder (the single-instance lock)
// are private temporary folders, so that no test touches the user's own and
// test programs running side by side never see each other's lock.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "ui/boites.h"

int main(int argc, char** argv) {
    // French whatever the system says, as the program is (before anything reads the locale).
    ui::Preparer_Francais();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("RZ_TEST_BINARY_DIR"))
        qputenv("RZ_TEST_BINARY_DIR", RZ_TEST_BINARY_DIR);
    // No test reaches beyond this machine: until a test serves its own site on
    // 127.0.0.1, the program's web site is a loopback port where nothing listens.
    qputenv("RZ_SITE", "http://127.0.0.1:9/");
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir reglages, maison, execution;
    qputenv("XDG_CONFIG_HOME", reglages.path().toLocal8Bit());
    qputenv("HOME", maison.path().toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", execution.path().toLocal8Bit());
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, reglages.path());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, reglages.path());
    QApplication app(argc, argv);
    ui::Installer_Francais(app);
    // The program's own font (src/app/main.cpp): widths of texts in the windows are the user's.
    app.setFont(QFont(QStringLiteral("DejaVu Sans"), 8));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
