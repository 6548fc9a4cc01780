// The version file's reader and its numbers, without a web site.
#include <gtest/gtest.h>

#include "catalogue/version_fichier.h"
#include "support/erreur_essai.h"

using namespace mGazettes;

namespace {

// The reader's steps: "B:fichier,version,date,nouveau", "L<n>" for a non-conforming line n, "F" at the end.
QStringList Lire(const char* texte) {
    Lecteur_Version lecteur(QString::fromUtf8(texte));
    QStringList etapes;
    Lecteur_Version::Resultat r;
    while ((r = lecteur.Suivant()) == Lecteur_Version::Bloc) {
        const Bloc_Version& b = lecteur.Bloc_Lu();
        etapes << QStringLiteral("B:%1,%2,%3,%4").arg(b.fichier, b.version, b.date, b.nouveau);
    }
    return etapes << (r == Lecteur_Version::Fin ? QStringLiteral("F") : QStringLiteral("L%1").arg(lecteur.Ligne()));
}

TEST(LecteurVersion, BlocsEtLignesNonConformes) {
    const std::pair<const char*, QStringList> cas[] = {
        {"Fichier=a\nVersion=1.0.2\nDate=d\nNouveau=n\n", {"B:a,1.0.2,d,n", "F"}},
        // Any order; a key given twice keeps its last value; '=' inside a value stays.
        {"Date=d\nNouveau=clé=valeur\nVersion=9\nVersion=1\nFichier=a\n", {"B:a,1,d,clé=valeur", "F"}},
        {"Fichier=a\nVersion=1\nDate=\nNouveau=\n\nFichier=b\nVersion=2\nDate=x\nNouveau=y",
         {"B:a,1,,", "B:b,2,x,y", "F"}},
        // An incomplete block is no block.
        {"Fichier=a\nVersion=1\n", {"F"}},
        // Empty lines count; keys are exact (case, plural); a line needs its '='.
        {"\nFichier=a\nVersions=1\n", {"L3"}},
        {"fichier=a\n", {"L1"}},
        {"Fichier\n", {"L1"}},
    };
    for (const auto& [texte, attendu] : cas)
        EXPECT_EQ(Lire(texte), attendu) << texte;
}

TEST(LecteurVersion, TexteAnsi) {
    EXPECT_EQ(Version_Texte_Ansi("\x80 \x9c\xe9\x81"), QString::fromUtf8("€ œé\u0081"));
}

// A program version -> its comparison key, or its error (13 not a number, 6 beyond 16 bits).
TEST(VersionCle, TroisNombresSurDeuxChiffres) {
    const std::pair<const char*, const char*> cas[] = {
        {"1.00.1", "010001"}, {"10.2.15", "100215"}, {"1.0.", "010000"}, {"1.0.123", "0100123"},
        {"1.2", "5"},         {"1.a.2", "13"},       {"1.0.99999", "6"},
    };
    for (const auto& [version, attendu] : cas) {
        QString obtenu;
        const long erreur = erreurDe([&] { obtenu = Version_Cle(Version_Programme_Decouper(QString::fromUtf8(version))); });
        EXPECT_EQ(erreur ? QString::number(erreur) : obtenu, QString::fromUtf8(attendu)) << version;
    }
}

TEST(VersionBase, VersionEtRevision) {
    qint16 v = -1, r = -1;
    Version_Base_Decouper(QStringLiteral("2.3"), v, r);
    EXPECT_EQ(std::make_pair(v, r), std::make_pair(qint16(2), qint16(3)));
    EXPECT_THROW(Version_Base_Decouper(QStringLiteral("2"), v, r), rz::Erreur);
    EXPECT_EQ(std::make_pair(v, r), std::make_pair(qint16(2), qint16(3))) << "unchanged by a failure";
}

}  // namespace
