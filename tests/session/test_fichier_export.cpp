// Exported text files: code page, quoting, and no half-written file.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "catalogue/fichier_export.h"
#include "support/erreur_essai.h"

using namespace mGazettes;

namespace {

QByteArray Lire(const QString& chemin) {
    QFile f(chemin);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << chemin.toStdString();
    return f.readAll();
}

// Letters in their Windows-1252 codes, others "?"; values that would shift the columns
// or break the line are quoted.
TEST(FichierExport, CodePageEtGuillemets) {
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("liste.csv"));
    Fichier_Export f(chemin);
    f.Ligne({QStringLiteral("Écho € œuvre Œ"), QStringLiteral("Ж"), QString::fromUcs4(U"\U0001F600", 1)});
    f.Ligne({QStringLiteral("a;b"), QStringLiteral("dit \"oui\""), QStringLiteral("x\rz"), QStringLiteral("x\ny")});
    f.Terminer();
    EXPECT_EQ(Lire(chemin), QByteArray("\xC9" "cho \x80 \x9C" "uvre \x8C;?;?\r\n"
                                       "\"a;b\";\"dit \"\"oui\"\"\";\"x\rz\";\"x\ny\"\r\n"));
}

// An export abandoned midway leaves the old file whole; a finished one replaces a longer one.
TEST(FichierExport, InacheveNeLaisseRienTermineRemplace) {
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("Liste_Erreur_Numéros_RZ_AB 04-12-2026.csv"));
    {
        QFile ancien(chemin);
        ASSERT_TRUE(ancien.open(QIODevice::WriteOnly));
        ancien.write("un ancien contenu plus long que le nouveau\r\n");
    }
    {
        Fichier_Export f(chemin);
        for (int i = 0; i < 20000; ++i)
            f.Ligne({QString::number(i), QStringLiteral("une ligne assez longue pour passer le tampon")});
    }
    EXPECT_EQ(Lire(chemin), QByteArray("un ancien contenu plus long que le nouveau\r\n"));
    Fichier_Export f(chemin);
    f.Ligne({QStringLiteral("A")});
    f.Terminer();
    EXPECT_EQ(Lire(chemin), QByteArray("A\r\n"));
    EXPECT_EQ(QDir(dossier.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);

    const QString absent = dossier.filePath(QStringLiteral("absent/liste.csv"));
    EXPECT_EQ(erreurDe([&] { Fichier_Export g(absent); }), 75);
    EXPECT_FALSE(QFile::exists(absent));
}

}  // namespace
