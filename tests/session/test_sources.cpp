// Every table, index and field named by a literal in the program's code exists in the bases'
// structure (a typo fails here, not at run time in one window). The catalogue library, which the
// base maker links alone, includes no header of the window layer or of the libraries above it.
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>

#include "catalogue/structure.h"

namespace {

// A literal, "X" or QStringLiteral("X"), that is a whole argument or subscript (not the start of a built name).
const QString Litteral =
    QString::fromUtf8(R"re((?:QStringLiteral\(\s*"([^"\\]*)"\s*\)|"([^"\\]*)")\s*(?=[,)\]]))re");

TEST(Sources, ToutNomLitteralExisteEtLeCatalogueNInclutRienDuDessus) {
    QSet<QString> tables, index, champs;
    for (const auto* base : {&structure::Tables_Reference(), &structure::Tables_Personnelles()}) {
        for (const dao::DefTable& t : *base) {
            tables << t.nom;
            for (const dao::DefChamp& c : t.champs) champs << c.nom;
            for (const dao::DefIndex& i : t.index) index << i.nom;
        }
    }
    const QRegularExpression motifTable(QString::fromUtf8(R"re(OpenRecordset\(\s*)re") + Litteral);
    const QRegularExpression motifIndex(QString::fromUtf8(R"re(setIndex\(\s*)re") + Litteral);
    const QRegularExpression motifChamp(QString::fromUtf8(R"re((?:Fields\(|\[)\s*)re") + Litteral);
    // Upper-case names with underscores are fields or indexes wherever they appear.
    const QRegularExpression majuscules(QString::fromUtf8(R"re("((?:IDX_)?[A-Z][A-Z0-9]*(?:_[A-Z0-9]+)+)")re"));

    // Column names that older error-list files carry and the corrections import still reads.
    const QSet<QString> anciens{QStringLiteral("NO_ERREDIT"), QStringLiteral("NOTE_ERREUR")};

    const QRegularExpression inclusion(QStringLiteral(R"(^\s*#\s*include\s*["<]([^">]+)[">])"),
                                       QRegularExpression::MultilineOption);
    const QStringList interdits{"ui/", "ui_", "session/", "editors/", "reports/", "main_window/", "app/",
                                "QtWidgets", "QtPrintSupport"};

    int verifies = 0, inclusions = 0;
    QStringList inconnus;  // and forbidden includes
    auto verifier = [&](const QRegularExpression& motif, const QString& texte, const QString& ou,
                        std::initializer_list<const QSet<QString>*> ensembles) {
        for (auto it = motif.globalMatch(texte); it.hasNext(); ++verifies) {
            const auto m = it.next();
            const QString nom = m.captured(1).isNull() ? m.captured(2) : m.captured(1);
            if (std::none_of(ensembles.begin(), ensembles.end(), [&](const QSet<QString>* e) { return e->contains(nom); }))
                inconnus << ou + QStringLiteral(": ") + nom;
        }
    };
    for (const char* racine : {"src", "tools"}) {
        QDirIterator fichiers(QStringLiteral(RZ_SOURCE_DIR "/") + QLatin1String(racine), {"*.cpp", "*.h"}, QDir::Files,
                              QDirIterator::Subdirectories);
        while (fichiers.hasNext()) {
            const QString chemin = fichiers.next();
            QFile f(chemin);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << chemin.toStdString();
            const QString texte = QString::fromUtf8(f.readAll());
            if (chemin.startsWith(QStringLiteral(RZ_SOURCE_DIR "/src/catalogue/"))) {
                for (auto it = inclusion.globalMatch(texte); it.hasNext(); ++inclusions) {
                    const QString entete = it.next().captured(1);
                    for (const QString& interdit : interdits)
                        if (entete.startsWith(interdit))
                            inconnus << fichiers.fileName() + QStringLiteral(": #include ") + entete;
                }
            }
            // The engine is generic; the structure is where the names are defined.
            if (chemin.contains(QStringLiteral("/src/platform/")) || chemin.endsWith(QStringLiteral("structure.cpp")))
                continue;
            const QStringList lignes = texte.split(QLatin1Char('\n'));
            for (int i = 0; i < lignes.size(); ++i) {
                const QString& l = lignes[i];
                if (l.contains(QStringLiteral("env"), Qt::CaseInsensitive) || l.trimmed().startsWith(QStringLiteral("//")))
                    continue;  // environment variables and comments
                const QString ou = chemin.mid(chemin.indexOf(QStringLiteral("/src/")) + 1) + QLatin1Char(':') +
                                   QString::number(i + 1);
                verifier(motifTable, l, ou, {&tables});
                verifier(motifIndex, l, ou, {&index});
                verifier(motifChamp, l, ou, {&champs});
                verifier(majuscules, l, ou, {&champs, &index, &anciens});
            }
        }
    }
    EXPECT_TRUE(inconnus.isEmpty()) << inconnus.join(QLatin1Char('\n')).toStdString();
    EXPECT_GT(verifies, 100) << "the scan did not reach the code";
    EXPECT_GT(inclusions, 20) << "the scan did not reach the catalogue's files";
}

}  // namespace
