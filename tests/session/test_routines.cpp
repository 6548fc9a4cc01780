// Line breaks of notes, paths and file names.
#include <gtest/gtest.h>

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include "services/chemins.h"
#include "catalogue/routines.h"
#include "session/session.h"

using namespace mGazettes;

namespace {

// Only the two-character CR LF pair becomes one blank; a lone LF, a lone CR or LF before CR stays,
// so "a\r\r\nb" keeps its first CR and gives "a\r b".
TEST(TexteSansRetour, SeulCRLFDevientUnBlanc) {
    const std::pair<const char*, const char*> cas[] = {
        {"a\r\nb", "a b"},     {"a\nb", "a\nb"},      {"a\rb", "a\rb"},   {"a\n\rb", "a\n\rb"}, {"a\r\r\nb", "a\r b"},
        {"\r\n\r\n", "  "}};
    // A failure prints the input percent-encoded, so CR and LF show as %0D and %0A instead of
    // breaking the message.
    for (const auto& [texte, attendu] : cas)
        EXPECT_EQ(Texte_Sans_Retour(QString::fromUtf8(texte)), QString::fromUtf8(attendu))
            << QByteArray(texte).toPercentEncoding().constData();
}

// Paths are built with the platform's separator.
QString P(const QStringList& morceaux) { return morceaux.join(rz::chemins::Separateur()); }

// The cut is at the last separator: for P({"x", "y", ""}) that is the trailing one, giving the
// folder x and y joined and an empty file name.
TEST(CheminSeparer, CoupeAuDernierSeparateur) {
    const struct {
        QString chemin, dossier, fichier;  // the out-parameters start as "d" and "f"
    } cas[] = {
        {P({"C:", "x", "y.csv"}), P({"C:", "x"}), "y.csv"},
        {"y.csv", "d", ""},          // no separator: the folder is left alone
        {"", "d", "f"},              // empty path: nothing changes
        {P({"x", "y", ""}), P({"x", "y"}), ""},
    };
    for (const auto& c : cas) {
        // Both out-parameters are reset for each case, so a value still "d" or "f" afterwards
        // proves that Chemin_Separer never wrote it.
        QString dossier = "d", fichier = "f";
        Chemin_Separer(c.chemin, dossier, fichier);
        EXPECT_EQ(dossier, c.dossier) << c.chemin.toStdString();
        EXPECT_EQ(fichier, c.fichier) << c.chemin.toStdString();
    }
}

TEST(Chemins, JoindreEtExistence) {
    const QString s = rz::chemins::Separateur();
    // Joindre adds no second separator when the folder already ends with one; an empty folder
    // still yields a leading separator.
    EXPECT_EQ(rz::chemins::Joindre("a" + s, "b.mdb"), "a" + s + "b.mdb");
    EXPECT_EQ(rz::chemins::Joindre("", "b.mdb"), s + "b.mdb");

    QTemporaryDir tmp;
    const QString dossier = rz::chemins::Natif(tmp.path());
    const QString fichier = rz::chemins::Joindre(dossier, "RZ_Base_Gazettes.mdb");
    // The file must exist on disk before the existence checks; the temporary QFile closes it at
    // the end of this statement.
    ASSERT_TRUE(QFile(fichier).open(QIODevice::WriteOnly));
    // path -> (is a file, is a folder)
    for (const auto& [chemin, estFichier, estDossier] : {std::tuple{fichier, true, false}, {dossier, false, true},
                                                        {QString(), false, false}, {fichier + QChar(0), false, false}}) {
        // The empty path and the path with a trailing NUL character each count as neither a file
        // nor a folder.
        EXPECT_EQ(rz::chemins::FichierExiste(chemin), estFichier) << chemin.toStdString();
        EXPECT_EQ(rz::chemins::DossierExiste(chemin), estDossier) << chemin.toStdString();
    }
}

TEST(NomFichierValide, Caracteres) {
    // The second argument decides whether '*' is kept: with false all eight listed characters go,
    // with true only '*' survives.
    EXPECT_EQ(Nom_Fichier_Valide("a:b*c", false), "abc");
    EXPECT_EQ(Nom_Fichier_Valide("\\/:?\"<>*", false), "");
    EXPECT_EQ(Nom_Fichier_Valide("\\/:?\"<>*", true), "*");
}

// The command line looks at the first 19 characters of a personal base's name, "Ouvrir" at 27.
TEST(NomBasePersonnelle, DixNeufOuVingtSeptCaracteres) {
    // "RZ_Base_Gazettes_Pe" is exactly 19 characters, so it passes the command-line check but
    // fails opening; the lower-case "personnels" fails both, so the comparison is case-sensitive.
    for (const auto& [fichier, ligneCommande, ouverture] :
         {std::tuple{"RZ_Base_Gazettes_Personnels.mdb", true, true}, {"RZ_Base_Gazettes_Pe", true, false},
          {"RZ_Base_Gazettes_personnels.mdb", false, false}, {"", false, false}}) {
        EXPECT_EQ(Nom_Base_Personnelle_Valide(QString::fromUtf8(fichier), Controle_Nom::Ligne_Commande), ligneCommande) << fichier;
        EXPECT_EQ(Nom_Base_Personnelle_Valide(QString::fromUtf8(fichier), Controle_Nom::Ouverture), ouverture) << fichier;
    }
}

// Closing base C: the recent list afterwards ("c" is C in other letter case; "" an empty entry).
TEST(FichiersRecents, BaseFermeeEnTete) {
    const QString C = QStringLiteral("/c/RZ_Base_Gazettes_Personnels.mdb"), A = QStringLiteral("/a/RZ_Base_Gazettes_Personnels_A.mdb"),
                  B = QStringLiteral("/b/RZ_Base_Gazettes_Personnels_B.mdb"), D = QStringLiteral("/d/RZ_Base_Gazettes_Personnels_D.mdb");
    const QString c = QStringLiteral("/c/RZ_Base_Gazettes_Personnels.MDB");
    const std::pair<Fichiers_Recents_Liste, Fichiers_Recents_Liste> cas[] = {
        {{A, B, C}, {C, A, B}}, {{A, B, D}, {C, A, B}}, {{A, c, B}, {C, A, B}}, {{QStringLiteral("/x/Autre.mdb"), A, ""}, {C, "", A}},
    };
    // In the first two cases the list keeps three entries, so C at the head pushes out the old
    // last entry, C itself in the first case and D in the second.
    for (const auto& [avant, apres] : cas)
        EXPECT_EQ(Fichiers_Recents_En_Tete(avant, C), apres) << avant[0].toStdString() << ' ' << avant[1].toStdString();
}

}  // namespace
