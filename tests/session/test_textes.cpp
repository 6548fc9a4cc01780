// Display codes, issue dates, comparison keys, number readings; line breaks of notes, paths and file names.
#include <QDate>
#include <QFile>
#include <QTemporaryDir>
#include <QTime>

#include "services/chemins.h"
#include "session/mGazettes.h"
#include "session/session.h"
#include "catalogue/routines.h"
#include "catalogue/textes.h"
#include "session/champs.h"
#include "support/erreur_essai.h"

using namespace mGazettes;

namespace {

TEST(Libelles, CodesAffiches) {
    Etat_Reinitialiser();
    EXPECT_EQ(Article_Perso_Libelle(12), QStringLiteral(" 0012"));  // no initials: a leading blank
    Session.Prefixe_Perso = QStringLiteral("JD");
    const std::pair<qint16, QStringList> cas[] = {{42, {"Gz.042", "Num.042", "Art.042", "JD 0042"}},
                                                  {1234, {"Gz.1234", "Num.1234", "Art.1234", "JD 1234"}},
                                                  {-5, {"Gz.-005", "Num.-005", "Art.-005", "JD -0005"}},
                                                  {-32768, {"Gz.-32768", "Num.-32768", "Art.-32768", "JD -32768"}}};
    for (const auto& [n, codes] : cas)
        EXPECT_EQ(QStringList({Gazette_Libelle(n), Numero_Libelle(n), Article_Libelle(n), Article_Perso_Libelle(n)}), codes) << n;
    Etat_Reinitialiser();
}

// A month outside the table or Null gives no month part; a Null day or year no part.
TEST(NumeroDateTexte, PartiesAbsentesOuHorsTable) {
    const struct { QVariant jour, mois, an; const char* texte; } cas[] = {
        {0, 3, 1985, "mars 1985"}, {0, 0, 1985, "1985"}, {0, 4, 0, "avril "}, {12, 0, 0, "12 "},
        {1, 2, 1950, "01 fév. 1950"}, {15, 8, 1960, "15 août 1960"}, {9, 9, 1999, "09 sept. 1999"},
        {3, 13, 1985, "03 1985"}, {3, -1, 1985, "03 1985"}, {3, QVariant(), 1985, "03 1985"},
        {3, 6, QVariant(), "03 juin "}, {QVariant(), 6, 1985, "juin 1985"}};
    for (const auto& c : cas) EXPECT_EQ(Numero_Date_Texte(c.jour, c.mois, c.an), QString::fromUtf8(c.texte)) << c.texte;
}

// The letters the key drops: Ð Ñ × Ø Þ ß æ ð ñ ÷ ø þ, and Œ œ Š € outside Latin-1.
TEST(CleTri, SansAccentsNiSignes) {
    const std::pair<const char*, const char*> cas[] = {
        {"  L'Été  ", "LETE"}, {" - ' , ; ! ? . ", ""}, {"abc xyz 0129", "ABCXYZ0129"},
        {"ÀÁÂÃÄÅÆ àáâãäå Çç ÈÉÊËèéêë ÌÍÎÏìíîï ÒÓÔÕÖòóôõö ÙÚÛÜùúûü ÿ", "AAAAAAAAAAAAACCEEEEEEEEIIIIIIIIOOOOOOOOOOUUUUUUUUY"},
        {"aÐÑ×ØÞßæðñ÷øþb", "AB"}, {"Œuvre œuvre Šà€1 Ελλάς 7", "UVREUVREA17"}, {"tab\tet\nligne n° 12", "TABETLIGNEN12"}};
    for (const auto& [texte, cle] : cas) EXPECT_EQ(Cle_Tri(QString::fromUtf8(texte)), QString::fromUtf8(cle)) << texte;
}

// A blank after the sign is not numeric: the digits alone count ("- 5" is 5); a dot is no decimal sign here.
TEST(TexteChiffres, ValeurEtDepassement) {
    const std::pair<const char*, qint16> cas[] = {
        {"A12B3", 123}, {"n° 7 bis", 7}, {"", 0}, {"  12  ", 12}, {"-5", -5}, {"+8", 8}, {"2,5", 2}, {"3,5", 4}, {"2,51", 3},
        {"- 5", 5}, {"1.5", 15}, {"1 000", 1000}, {"32767", 32767}, {"-32768", -32768}, {"Gz.0000000000000042", 42}};
    for (const auto& [texte, valeur] : cas) EXPECT_EQ(Texte_Chiffres(QString::fromUtf8(texte)), valeur) << texte;
    for (const char* texte : {"32768", "-32769", "Num.99999", "1a2b3c4d5e6", "99999999999999999999999"})
        EXPECT_EQ(erreurDe(Texte_Chiffres, QString::fromUtf8(texte)), rz::err::Depassement) << texte;
}

TEST(TexteNumerique, Regle) {
    for (const char* oui : {"0", "12", " 12 ", "-3", "+3", "1,5", " -1,25 "})
        EXPECT_TRUE(Texte_Numerique(QString::fromUtf8(oui))) << oui;
    for (const char* non : {"", " ", "1.5", "1,", ",5", "1e3", "--1", "1 000", "12a", "\t12"})
        EXPECT_FALSE(Texte_Numerique(QString::fromUtf8(non))) << non;
}

TEST(SansNull, NullDonneUnTexteVideLeResteSonTexte) {
    const std::pair<QVariant, const char*> cas[] = {{QVariant(), ""}, {qint16(42), "42"}, {QDate(1985, 1, 5), "05/01/1985"},
                                                    {QTime(9, 5, 3), "09:05:03"}, {1.5, "1,5"}, {true, "Vrai"}};
    for (const auto& [valeur, texte] : cas) EXPECT_EQ(Sans_Null(valeur), QString::fromUtf8(texte)) << texte;
    EXPECT_EQ(Sans_Null_Valeur(QVariant()), QVariant(QString()));
    EXPECT_EQ(Sans_Null_Valeur(QVariant::fromValue<qint16>(7)).typeId(), QMetaType::Short);  // a number stays one
}

TEST(TexteSansRetour, SeulCRLFDevientUnBlanc) {
    const std::pair<const char*, const char*> cas[] = {
        {"a\r\nb", "a b"}, {"a\nb", "a\nb"}, {"a\rb", "a\rb"}, {"a\n\rb", "a\n\rb"}, {"a\r\r\nb", "a\r b"}, {"\r\n\r\n", "  "}};
    for (const auto& [texte, attendu] : cas)
        EXPECT_EQ(Texte_Sans_Retour(QString::fromUtf8(texte)), QString::fromUtf8(attendu)) << testing::PrintToString(texte);
}

// Paths are built with the platform's separator.
QString P(const QStringList& morceaux) { return morceaux.join(rz::chemins::Separateur()); }

TEST(CheminSeparer, CoupeAuDernierSeparateur) {
    const struct { QString chemin, dossier, fichier; } cas[] = {  // the out-parameters start as "d" and "f"
        {P({"C:", "x", "y.csv"}), P({"C:", "x"}), "y.csv"},
        {"y.csv", "d", ""},  // no separator: the folder is left alone
        {"", "d", "f"},      // empty path: nothing changes
        {P({"x", "y", ""}), P({"x", "y"}), ""}};
    for (const auto& c : cas) {
        QString dossier = "d", fichier = "f";
        Chemin_Separer(c.chemin, dossier, fichier);
        EXPECT_EQ(QStringList({dossier, fichier}), QStringList({c.dossier, c.fichier})) << c.chemin.toStdString();
    }
}

TEST(Chemins, JoindreEtExistence) {
    const QString s = rz::chemins::Separateur();
    EXPECT_EQ(rz::chemins::Joindre("a" + s, "b.mdb"), "a" + s + "b.mdb");
    EXPECT_EQ(rz::chemins::Joindre("", "b.mdb"), s + "b.mdb");
    QTemporaryDir tmp;
    const QString dossier = rz::chemins::Natif(tmp.path()), fichier = rz::chemins::Joindre(dossier, "RZ_Base_Gazettes.mdb");
    ASSERT_TRUE(QFile(fichier).open(QIODevice::WriteOnly));
    // path -> (is a file, is a folder)
    for (const auto& [chemin, estFichier, estDossier] : {std::tuple{fichier, true, false}, {dossier, false, true},
                                                        {QString(), false, false}, {fichier + QChar(0), false, false}}) {
        EXPECT_EQ(rz::chemins::FichierExiste(chemin), estFichier) << chemin.toStdString();
        EXPECT_EQ(rz::chemins::DossierExiste(chemin), estDossier) << chemin.toStdString();
    }
}

TEST(NomFichierValide, Caracteres) {
    EXPECT_EQ(Nom_Fichier_Valide("a:b*c", false), "abc");
    EXPECT_EQ(Nom_Fichier_Valide("\\/:?\"<>*", false), "");
    EXPECT_EQ(Nom_Fichier_Valide("\\/:?\"<>*", true), "*");
}

// The command line looks at the first 19 characters of a personal base's name, "Ouvrir" at 27.
TEST(NomBasePersonnelle, DixNeufOuVingtSeptCaracteres) {
    for (const auto& [fichier, ligneCommande, ouverture] :
         {std::tuple{"RZ_Base_Gazettes_Personnels.mdb", true, true}, {"RZ_Base_Gazettes_Pe", true, false},
          {"RZ_Base_Gazettes_personnels.mdb", false, false}, {"", false, false}}) {
        EXPECT_EQ(Nom_Base_Personnelle_Valide(QString::fromUtf8(fichier), Controle_Nom::Ligne_Commande), ligneCommande) << fichier;
        EXPECT_EQ(Nom_Base_Personnelle_Valide(QString::fromUtf8(fichier), Controle_Nom::Ouverture), ouverture) << fichier;
    }
}

// Closing base C: the recent list afterwards ("c" is C in other letter case; "" an empty entry).
TEST(FichiersRecents, BaseFermeeEnTete) {
    const QString C = "/c/RZ_Base_Gazettes_Personnels.mdb", A = "/a/RZ_Base_Gazettes_Personnels_A.mdb",
                  B = "/b/RZ_Base_Gazettes_Personnels_B.mdb", D = "/d/RZ_Base_Gazettes_Personnels_D.mdb",
                  c = "/c/RZ_Base_Gazettes_Personnels.MDB";
    const std::pair<Fichiers_Recents_Liste, Fichiers_Recents_Liste> cas[] = {
        {{A, B, C}, {C, A, B}}, {{A, B, D}, {C, A, B}}, {{A, c, B}, {C, A, B}}, {{"/x/Autre.mdb", A, ""}, {C, "", A}}};
    for (const auto& [avant, apres] : cas)
        EXPECT_EQ(Fichiers_Recents_En_Tete(avant, C), apres) << avant[0].toStdString() << ' ' << avant[1].toStdString();
}

}  // namespace
