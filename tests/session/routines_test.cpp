// Line breaks of notes, path splitting and file names.
#include <gtest/gtest.h>

#include <QStringList>

#include "services/chemins.h"
#include "session/routines.h"

using namespace mGazettes;

namespace {

// One case: the text given and the single-line text expected.
struct CasRetour {
    const char* texte;
    const char* resultat;
};

// The UTF-8 text is percent-encoded so that carriage returns and line feeds show up as visible
// codes in the case name.
void PrintTo(const CasRetour& c, std::ostream* os) { *os << QString::fromUtf8(c.texte).toUtf8().toPercentEncoding().constData(); }

class TexteSansRetourTest : public ::testing::TestWithParam<CasRetour> {};

// Only a CR LF pair becomes one space; a lone LF, a lone CR and an LF CR pair are left as they
// are.
TEST_P(TexteSansRetourTest, UneLigne) {
    EXPECT_EQ(Texte_Sans_Retour(QString::fromUtf8(GetParam().texte)), QString::fromUtf8(GetParam().resultat));
}

// Worked through: in "a\r\r\nb" the first CR stands alone and the following CR LF becomes a space,
// giving "a\r b"; "\r\n\r\n" gives two spaces.
INSTANTIATE_TEST_SUITE_P(Textes, TexteSansRetourTest,
                         ::testing::Values(CasRetour{"a\r\nb", "a b"}, CasRetour{"a\nb", "a\nb"},
                                           CasRetour{"a\rb", "a\rb"}, CasRetour{"a\n\rb", "a\n\rb"},
                                           CasRetour{"a\r\r\nb", "a\r b"}, CasRetour{"a\r\n\nb", "a \nb"},
                                           CasRetour{"\r\n\r\n", "  "}, CasRetour{"", ""},
                                           CasRetour{"été\r\nhiver", "été hiver"}));

// Paths are built with the platform's separator.
QString P(std::initializer_list<const char*> morceaux) {
    // An empty first piece gives a leading separator, a root path, and an empty last piece gives a
    // trailing separator.
    QStringList liste;
    for (const char* m : morceaux)
        liste << QString::fromUtf8(m);
    return liste.join(rz::chemins::Separateur());
}

// Both outputs start as "avant" to show they are overwritten.
TEST(CheminSeparer, DossierEtFichier) {
    QString dossier = "avant", fichier = "avant";
    Chemin_Separer(P({"C:", "x", "y.csv"}), dossier, fichier);
    EXPECT_EQ(dossier, P({"C:", "x"}));
    EXPECT_EQ(fichier, "y.csv");
}

// The split is at the last separator, and a space inside a folder name is kept.
TEST(CheminSeparer, CoupeAuDernierSeparateur) {
    QString dossier, fichier;
    Chemin_Separer(P({"", "home", "a b", "RZ_Base_Gazettes_Personnels.mdb"}), dossier, fichier);
    EXPECT_EQ(dossier, P({"", "home", "a b"}));
    EXPECT_EQ(fichier, "RZ_Base_Gazettes_Personnels.mdb");
}

// With no separator the folder keeps its old value and the file name is emptied.
TEST(CheminSeparer, SansSeparateurLeDossierResteEtLeFichierSeVide) {
    QString dossier = "ancien", fichier = "ancien";
    Chemin_Separer("y.csv", dossier, fichier);
    EXPECT_EQ(dossier, "ancien");
    EXPECT_EQ(fichier, "");
}

// An empty path writes neither output.
TEST(CheminSeparer, CheminVideNeChangeRien) {
    QString dossier = "d", fichier = "f";
    Chemin_Separer("", dossier, fichier);
    EXPECT_EQ(dossier, "d");
    EXPECT_EQ(fichier, "f");
}

// A trailing separator leaves the folder without it and an empty file name.
TEST(CheminSeparer, SeparateurFinalDonneUnFichierVide) {
    QString dossier, fichier = "f";
    Chemin_Separer(P({"x", "y", ""}), dossier, fichier);
    EXPECT_EQ(dossier, P({"x", "y"}));
    EXPECT_EQ(fichier, "");
}

// Splitting and then joining with Joindre gives back the original path.
TEST(CheminSeparer, SeJointAvecJoindre) {
    const QString chemin = P({"", "data", "RZ_Base_Gazettes.mdb"});
    QString dossier, fichier;
    Chemin_Separer(chemin, dossier, fichier);
    EXPECT_EQ(rz::chemins::Joindre(dossier, fichier), chemin);
}

TEST(NomFichierValide, Caracteres) {
    EXPECT_EQ(Nom_Fichier_Valide("a:b*c", false), "abc");
    EXPECT_EQ(Nom_Fichier_Valide("a:b*c", true), "ab*c");
    EXPECT_EQ(Nom_Fichier_Valide("\\/:?\"<>*", false), "");
    EXPECT_EQ(Nom_Fichier_Valide("\\/:?\"<>*", true), "*");
    EXPECT_EQ(Nom_Fichier_Valide("Liste des erreurs | été.csv", false), "Liste des erreurs | été.csv");
}

}  // namespace
