// Display codes, issue dates, comparison keys and number readings.
#include <QDate>
#include <QTime>

#include "session/mGazettes.h"
#include "catalogue/textes.h"
#include "session/champs.h"
#include "support/erreur_essai.h"

using namespace mGazettes;

namespace {

TEST(Libelles, CodesAffiches) {
    Etat_Reinitialiser();
    EXPECT_EQ(Article_Perso_Libelle(12), QStringLiteral(" 0012"));  // no initials: a leading blank
    Session.Prefixe_Perso = QStringLiteral("JD");
    const struct {
        qint16 n;
        const char *gazette, *numero, *article, *perso;
    } cas[] = {{42, "Gz.042", "Num.042", "Art.042", "JD 0042"},
               {1234, "Gz.1234", "Num.1234", "Art.1234", "JD 1234"},
               {-5, "Gz.-005", "Num.-005", "Art.-005", "JD -0005"},
               {-32768, "Gz.-32768", "Num.-32768", "Art.-32768", "JD -32768"}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(Gazette_Libelle(c.n), QString::fromUtf8(c.gazette));
        EXPECT_EQ(Numero_Libelle(c.n), QString::fromUtf8(c.numero));
        EXPECT_EQ(Article_Libelle(c.n), QString::fromUtf8(c.article));
        EXPECT_EQ(Article_Perso_Libelle(c.n), QString::fromUtf8(c.perso));
    }
    Etat_Reinitialiser();
}

TEST(NumeroDateTexte, PartiesAbsentesOuHorsTable) {
    const struct {
        QVariant jour, mois, an;
        const char* texte;
    } cas[] = {{0, 3, 1985, "mars 1985"}, {0, 0, 1985, "1985"}, {0, 4, 0, "avril "}, {12, 0, 0, "12 "},
               {1, 2, 1950, "01 fév. 1950"}, {15, 8, 1960, "15 août 1960"}, {9, 9, 1999, "09 sept. 1999"},
               // A month outside the table or Null gives no month part; a Null day or year no part.
               {3, 13, 1985, "03 1985"}, {3, -1, 1985, "03 1985"}, {3, QVariant(), 1985, "03 1985"},
               {3, 6, QVariant(), "03 juin "}, {QVariant(), 6, 1985, "juin 1985"}};
    for (const auto& c : cas)
        EXPECT_EQ(Numero_Date_Texte(c.jour, c.mois, c.an), QString::fromUtf8(c.texte)) << c.texte;
}

TEST(CleTri, SansAccentsNiSignes) {
    const std::pair<const char*, const char*> cas[] = {
        {"  L'Été  ", "LETE"}, {" - ' , ; ! ? . ", ""}, {"abc xyz 0129", "ABCXYZ0129"},
        {"ÀÁÂÃÄÅÆ àáâãäå Çç ÈÉÊËèéêë ÌÍÎÏìíîï ÒÓÔÕÖòóôõö ÙÚÛÜùúûü ÿ", "AAAAAAAAAAAAACCEEEEEEEEIIIIIIIIOOOOOOOOOOUUUUUUUUY"},
        // Letters the key drops: Ð Ñ × Ø Þ ß æ ð ñ ÷ ø þ, and Œ œ Š € outside Latin-1.
        {"aÐÑ×ØÞßæðñ÷øþb", "AB"}, {"Œuvre œuvre Šà€1 Ελλάς 7", "UVREUVREA17"}, {"tab\tet\nligne n° 12", "TABETLIGNEN12"}};
    for (const auto& [texte, cle] : cas)
        EXPECT_EQ(Cle_Tri(QString::fromUtf8(texte)), QString::fromUtf8(cle)) << texte;
}

TEST(TexteChiffres, ValeurEtDepassement) {
    const std::pair<const char*, qint16> cas[] = {
        {"A12B3", 123}, {"n° 7 bis", 7}, {"", 0}, {"  12  ", 12}, {"-5", -5}, {"+8", 8},
        {"- 5", 5},  // a blank after the sign: not numeric, digits only
        {"2,5", 2}, {"3,5", 4}, {"2,51", 3},
        {"1.5", 15},  // a dot is no decimal sign here
        {"1 000", 1000}, {"32767", 32767}, {"-32768", -32768}, {"Gz.0000000000000042", 42}};
    for (const auto& [texte, valeur] : cas)
        EXPECT_EQ(Texte_Chiffres(QString::fromUtf8(texte)), valeur) << texte;
    for (const char* texte : {"32768", "-32769", "Num.99999", "1a2b3c4d5e6", "99999999999999999999999"})
        EXPECT_EQ(erreurDe([&] { Texte_Chiffres(QString::fromUtf8(texte)); }), rz::err::Depassement) << texte;
}

TEST(TexteNumerique, Regle) {
    for (const char* oui : {"0", "12", " 12 ", "-3", "+3", "1,5", " -1,25 "})
        EXPECT_TRUE(Texte_Numerique(QString::fromUtf8(oui))) << oui;
    for (const char* non : {"", " ", "1.5", "1,", ",5", "1e3", "--1", "1 000", "12a", "\t12"})
        EXPECT_FALSE(Texte_Numerique(QString::fromUtf8(non))) << non;
}

TEST(SansNull, NullDonneUnTexteVideLeResteSonTexte) {
    const std::pair<QVariant, const char*> cas[] = {{QVariant(), ""},           {qint16(42), "42"},
                                                    {QDate(1985, 1, 5), "05/01/1985"}, {QTime(9, 5, 3), "09:05:03"},
                                                    {1.5, "1,5"},                   {true, "Vrai"}};
    for (const auto& [valeur, texte] : cas) EXPECT_EQ(Sans_Null(valeur), QString::fromUtf8(texte)) << texte;
    EXPECT_EQ(Sans_Null_Valeur(QVariant()), QVariant(QString()));
    EXPECT_EQ(Sans_Null_Valeur(QVariant::fromValue<qint16>(7)).typeId(), QMetaType::Short);  // a number stays one
}

}  // namespace
