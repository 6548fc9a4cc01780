// Every table, index and field named by a literal in the program's code exists in the bases' structure (a typo fails
// here, not in one window); the catalogue library, linked alone by the base maker, includes nothing of the layers above.
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include "catalogue/structure.h"

namespace {

// A literal, "X" or QStringLiteral("X"), that is a whole argument or subscript (not the start of a built name).
const QString Litteral = QString::fromUtf8(R"re((?:QStringLiteral\(\s*"([^"\\]*)"\s*\)|"([^"\\]*)")\s*(?=[,)\]]))re");

TEST(Sources, ToutNomLitteralExisteEtLeCatalogueNInclutRienDuDessus) {
    QSet<QString> tables, index, champs;
    for (const auto* base : {&structure::Tables_Reference(), &structure::Tables_Personnelles()})
        for (const dao::DefTable& t : *base) {
            tables << t.nom;
            for (const dao::DefChamp& c : t.champs) champs << c.nom;
            for (const dao::DefIndex& i : t.index) index << i.nom;
        }
    // Upper-case names with underscores are fields or indexes wherever they appear, or columns that older error-list
    // files carry and the corrections import still reads.
    const QSet<QString> majuscules = champs + index + QSet<QString>{"NO_ERREDIT", "NOTE_ERREUR"};
    const std::pair<QRegularExpression, const QSet<QString>*> motifs[] = {
        {QRegularExpression(R"re(OpenRecordset\(\s*)re" + Litteral), &tables},
        {QRegularExpression(R"re(setIndex\(\s*)re" + Litteral), &index},
        {QRegularExpression(R"re((?:Fields\(|\[)\s*)re" + Litteral), &champs},
        {QRegularExpression(R"re("((?:IDX_)?[A-Z][A-Z0-9]*(?:_[A-Z0-9]+)+)")re"), &majuscules}};
    const QRegularExpression inclusion(R"(^\s*#\s*include\s*["<]([^">]+)[">])", QRegularExpression::MultilineOption);
    const QStringList interdits{"ui/", "ui_", "session/", "editors/", "reports/", "main_window/", "app/", "QtWidgets", "QtPrintSupport"};

    int verifies = 0, inclusions = 0;
    QStringList inconnus;  // and forbidden includes
    for (const char* racine : {"src", "tools"}) {
        QDirIterator fichiers(RZ_SOURCE_DIR "/" + QString::fromLatin1(racine), {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
        while (fichiers.hasNext()) {
            const QString chemin = fichiers.next();
            QFile f(chemin);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << chemin.toStdString();
            const QString texte = QString::fromUtf8(f.readAll());
            if (chemin.startsWith(RZ_SOURCE_DIR "/src/catalogue/"))
                for (auto it = inclusion.globalMatch(texte); it.hasNext(); ++inclusions) {
                    const QString entete = it.next().captured(1);
                    for (const QString& interdit : interdits)
                        if (entete.startsWith(interdit)) inconnus << fichiers.fileName() + ": #include " + entete;
                }
            // The engine is generic; the structure is where the names are defined.
            if (chemin.contains("/src/platform/") || chemin.endsWith("structure.cpp")) continue;
            const QStringList lignes = texte.split('\n');
            for (int i = 0; i < lignes.size(); ++i) {
                if (lignes[i].contains("env", Qt::CaseInsensitive) || lignes[i].trimmed().startsWith("//"))
                    continue;  // environment variables and comments
                const QString ou = chemin.mid(chemin.indexOf("/src/") + 1) + ':' + QString::number(i + 1) + ": ";
                for (const auto& [motif, connus] : motifs)
                    for (auto it = motif.globalMatch(lignes[i]); it.hasNext(); ++verifies) {
                        const auto m = it.next();
                        const QString nom = m.captured(1).isNull() ? m.captured(2) : m.captured(1);
                        if (!connus->contains(nom)) inconnus << ou + nom;
                    }
            }
        }
    }
    EXPECT_TRUE(inconnus.isEmpty()) << inconnus.join('\n').toStdString();
    EXPECT_GT(verifies, 100) << "the scan did not reach the code";
    EXPECT_GT(inclusions, 20) << "the scan did not reach the catalogue's files";
}

}  // namespace
