// Entry point of every test program: one offscreen QApplication, settings kept
// in a private temporary folder so that no test touches the user's own.
#include <gtest/gtest.h>

#include <QApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("RZ_TEST_BINARY_DIR"))
        qputenv("RZ_TEST_BINARY_DIR", RZ_TEST_BINARY_DIR);
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir reglages;
    qputenv("XDG_CONFIG_HOME", reglages.path().toLocal8Bit());
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, reglages.path());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, reglages.path());
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
