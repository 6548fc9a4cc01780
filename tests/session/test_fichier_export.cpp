// Exported text files: code page, line ends, quoting, and no half-written file.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "core/erreur.h"
#include "session/fichier_export.h"
#include "support/erreur_essai.h"

using namespace mGazettes;

namespace {

void Ecrire(const QString& chemin, const QByteArray& octets) {
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(octets);
}

QByteArray Lire(const QString& chemin) {
    QFile f(chemin);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << chemin.toStdString();
    return f.readAll();
}

TEST(FichierExport, ColonnesEtOctets) {
    const struct {
        QStringList colonnes;
        QByteArray octets;
    } cas[] = {
        {{QStringLiteral("NO_ERRNUMERO"), QStringLiteral("NOTE")}, "NO_ERRNUMERO;NOTE\r\n"},
        {{QStringLiteral("1"), QString(), QStringLiteral("06 bis")}, "1;;06 bis\r\n"},
        {{QString(), QStringLiteral("x")}, ";x\r\n"},
        {{QStringLiteral("3"), QString()}, "3;\r\n"},
        // Accents, the euro sign and ligatures in their Windows-1252 codes; others "?".
        {{QStringLiteral("Écho"), QStringLiteral("€ œuvre « Noël »")}, "\xC9" "cho;\x80 \x9C" "uvre \xAB No\xEBl \xBB\r\n"},
        {{QStringLiteral("Ж"), QString::fromUcs4(U"\U0001F600", 1)}, "?;?\r\n"},
        {{QStringLiteral("a\u00A0b")}, "a\xA0" "b\r\n"},
        // Values that would shift the columns or break the line are quoted.
        {{QStringLiteral("1"), QStringLiteral("a;b"), QStringLiteral("c")}, "1;\"a;b\";c\r\n"},
        {{QStringLiteral("dit \"oui\"")}, "\"dit \"\"oui\"\"\"\r\n"},
        {{QStringLiteral("ligne 1\r\nligne 2"), QStringLiteral("x\ny"), QStringLiteral("x\rz")},
         "\"ligne 1\r\nligne 2\";\"x\ny\";\"x\rz\"\r\n"},
        {{QStringLiteral("\"")}, "\"\"\"\"\r\n"},
    };
    QTemporaryDir dossier;
    for (const auto& c : cas) {
        SCOPED_TRACE(c.colonnes.join(QLatin1Char('|')).toStdString());
        const QString chemin = dossier.filePath(QStringLiteral("liste.csv"));
        Fichier_Export f(chemin);
        f.Ligne(c.colonnes);
        f.Terminer();
        EXPECT_EQ(Lire(chemin), c.octets);
    }
}

TEST(FichierExport, InacheveNeLaisseRien) {
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("liste.csv"));
    Ecrire(chemin, "ancien\r\n");
    {
        Fichier_Export f(chemin);
        for (int i = 0; i < 20000; ++i)
            f.Ligne({QString::number(i), QStringLiteral("une ligne assez longue pour passer le tampon")});
        // abandoned without Terminer
    }
    EXPECT_EQ(Lire(chemin), QByteArray("ancien\r\n"));
    EXPECT_EQ(QDir(dossier.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("liste.csv")});

    // A folder that does not exist: error 75, nothing created.
    const QString absent = dossier.filePath(QStringLiteral("absent/liste.csv"));
    EXPECT_EQ(erreurDe([&] { Fichier_Export f(absent); }), 75);
    EXPECT_FALSE(QFile::exists(absent));
}

TEST(FichierExport, ComplementRemplaceLaCible) {
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("Liste_Erreur_Numéros_RZ_AB 04-12-2026.csv"));
    Ecrire(chemin, "un ancien contenu plus long que le nouveau\r\n");
    Fichier_Export f(chemin);
    f.Ligne({QStringLiteral("A")});
    f.Terminer();
    EXPECT_EQ(Lire(chemin), QByteArray("A\r\n"));
    EXPECT_EQ(QDir(dossier.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

}  // namespace
