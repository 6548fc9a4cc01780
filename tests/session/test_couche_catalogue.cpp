// The catalogue library stands below every window: the base maker links it alone,
// so none of its files may include a header of the window layer or of the
// libraries above it (a widget header does not even compile there).
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

namespace {

TEST(CoucheCatalogue, AucunEnTeteDeFenetreNiDesCouchesDuDessus) {
    const QRegularExpression inclusion(QStringLiteral(R"(^\s*#\s*include\s*["<]([^">]+)[">])"),
                                       QRegularExpression::MultilineOption);
    const QStringList interdits{"ui/", "ui_", "session/", "editors/", "reports/", "main_window/", "app/",
                                "QtWidgets", "QtPrintSupport"};
    int lues = 0;
    QStringList fautes;
    QDirIterator fichiers(QStringLiteral(RZ_SOURCE_DIR "/src/catalogue"), {"*.cpp", "*.h"}, QDir::Files);
    while (fichiers.hasNext()) {
        const QString chemin = fichiers.next();
        QFile f(chemin);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << chemin.toStdString();
        for (auto it = inclusion.globalMatch(QString::fromUtf8(f.readAll())); it.hasNext(); ++lues) {
            const QString entete = it.next().captured(1);
            for (const QString& interdit : interdits)
                if (entete.startsWith(interdit))
                    fautes << fichiers.fileName() + QStringLiteral(": ") + entete;
        }
    }
    EXPECT_TRUE(fautes.isEmpty()) << fautes.join(QLatin1Char('\n')).toStdString();
    EXPECT_GT(lues, 20) << "the scan did not reach the catalogue's files";
}

}  // namespace
