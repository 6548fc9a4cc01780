// Display codes, issue dates, comparison keys and number readings.
#include <gtest/gtest.h>

#include <QDate>
#include <QTime>

#include "core/erreur.h"
#include "session/mGazettes.h"
#include "session/textes.h"

using namespace mGazettes;

namespace {

// One parameter case: a number and its four expected display codes.
struct CasLibelle {
    qint16 n;
    const char* gazette;
    const char* numero;
    const char* article;
    const char* perso;  // with initials "JD"
};

// Lets googletest name a failing case by its number instead of dumping the struct's bytes.
void PrintTo(const CasLibelle& c, std::ostream* os) { *os << c.n; }

class LibellesTest : public ::testing::TestWithParam<CasLibelle> {
protected:
    // The personal code starts with the initials, so they are set after the reset, which leaves
    // them empty.
    void SetUp() override {
        Etat_Reinitialiser();
        Prefixe_Perso = QStringLiteral("JD");
    }
    void TearDown() override { Etat_Reinitialiser(); }
};

// Gazette, issue and article codes pad to three digits, and the personal code pads to four after
// the initials and a blank. The sign sits before the padding, so -5 gives "Gz.-005". Wider numbers
// are not cut, so 1000 gives "Gz.1000".
TEST_P(LibellesTest, CodesAffiches) {
    const CasLibelle& c = GetParam();
    EXPECT_EQ(Gazette_Libelle(c.n), QString::fromUtf8(c.gazette));
    EXPECT_EQ(Numero_Libelle(c.n), QString::fromUtf8(c.numero));
    EXPECT_EQ(Article_Libelle(c.n), QString::fromUtf8(c.article));
    EXPECT_EQ(Article_Perso_Libelle(c.n), QString::fromUtf8(c.perso));
}

INSTANTIATE_TEST_SUITE_P(Nombres, LibellesTest,
                         ::testing::Values(CasLibelle{0, "Gz.000", "Num.000", "Art.000", "JD 0000"},
                                           CasLibelle{7, "Gz.007", "Num.007", "Art.007", "JD 0007"},
                                           CasLibelle{42, "Gz.042", "Num.042", "Art.042", "JD 0042"},
                                           CasLibelle{1000, "Gz.1000", "Num.1000", "Art.1000", "JD 1000"},
                                           CasLibelle{1234, "Gz.1234", "Num.1234", "Art.1234", "JD 1234"},
                                           CasLibelle{-5, "Gz.-005", "Num.-005", "Art.-005", "JD -0005"},
                                           CasLibelle{32767, "Gz.32767", "Num.32767", "Art.32767", "JD 32767"},
                                           CasLibelle{-32768, "Gz.-32768", "Num.-32768", "Art.-32768",
                                                      "JD -32768"}));

// With no initials, the blank between them and the number is still kept.
TEST(ArticlePersoLibelle, SansInitialesCommenceParUnBlanc) {
    Etat_Reinitialiser();
    EXPECT_EQ(Article_Perso_Libelle(12), QStringLiteral(" 0012"));
}

// The fields are QVariant so that Null can be passed as well as numbers.
struct CasDate {
    QVariant jour, mois, an;
    const char* texte;
};

void PrintTo(const CasDate& c, std::ostream* os) { *os << c.texte; }

class NumeroDateTest : public ::testing::TestWithParam<CasDate> {};

TEST_P(NumeroDateTest, Texte) {
    const CasDate& c = GetParam();
    EXPECT_EQ(Numero_Date_Texte(c.jour, c.mois, c.an), QString::fromUtf8(c.texte));
}

// Each date gives a two-digit day, an abbreviated French month and the year, each part but the
// year followed by a blank. A zero counts as absent, so {0, 4, 0} gives "avril " with its trailing
// blank and {0, 0, 0} gives an empty text.
INSTANTIATE_TEST_SUITE_P(
    Dates, NumeroDateTest,
    ::testing::Values(CasDate{5, 1, 1985, "05 janv. 1985"}, CasDate{0, 3, 1985, "mars 1985"},
                      CasDate{0, 0, 1985, "1985"}, CasDate{0, 0, 0, ""}, CasDate{1, 4, 1990, "01 avril 1990"},
                      CasDate{0, 4, 0, "avril "}, CasDate{12, 0, 0, "12 "}, CasDate{31, 12, 2001, "31 déc. 2001"},
                      CasDate{1, 2, 1950, "01 fév. 1950"}, CasDate{15, 8, 1960, "15 août 1960"},
                      CasDate{7, 7, 1977, "07 juil. 1977"}, CasDate{9, 9, 1999, "09 sept. 1999"},
                      CasDate{1, 5, 2000, "01 mai 2000"}, CasDate{1, 6, 2000, "01 juin 2000"},
                      CasDate{1, 10, 2000, "01 oct. 2000"}, CasDate{1, 11, 2000, "01 nov. 2000"},
                      // A month outside the table or Null gives no month part; a Null day or year no part.
                      CasDate{3, 13, 1985, "03 1985"}, CasDate{3, -1, 1985, "03 1985"},
                      CasDate{3, QVariant(), 1985, "03 1985"}, CasDate{3, 6, QVariant(), "03 juin "},
                      CasDate{QVariant(), 6, 1985, "juin 1985"},
                      CasDate{QVariant(), QVariant(), QVariant(), ""}));

// A text and its expected sort key.
struct CasCle {
    const char* texte;
    const char* cle;
};

void PrintTo(const CasCle& c, std::ostream* os) { *os << c.texte; }

class CleTriTest : public ::testing::TestWithParam<CasCle> {};

// The key uppercases the text, folds accented Latin-1 vowels, Ç, Ý and ÿ to their base letter, and
// drops every other character, so "  L'Été  " gives "LETE".
TEST_P(CleTriTest, Cle) { EXPECT_EQ(Cle_Tri(QString::fromUtf8(GetParam().texte)), QString::fromUtf8(GetParam().cle)); }

INSTANTIATE_TEST_SUITE_P(
    Textes, CleTriTest,
    ::testing::Values(CasCle{"  L'Été  ", "LETE"}, CasCle{"Saint-Éloi", "SAINTELOI"}, CasCle{"", ""},
                      CasCle{" - ' , ; ! ? . ", ""}, CasCle{"abc xyz 0129", "ABCXYZ0129"},
                      CasCle{"ÀÁÂÃÄÅÆ àáâãäå", "AAAAAAAAAAAAA"}, CasCle{"Çç", "CC"},
                      CasCle{"ÈÉÊËèéêë", "EEEEEEEE"}, CasCle{"ÌÍÎÏìíîï", "IIIIIIII"},
                      CasCle{"ÒÓÔÕÖòóôõö", "OOOOOOOOOO"}, CasCle{"ÙÚÛÜùúûü", "UUUUUUUU"},
                      CasCle{"Ýýÿ", "YYY"}, CasCle{"L'Haÿ-les-Roses", "LHAYLESROSES"},
                      // Letters the key drops: Ð Ñ × Ø Þ ß æ ð ñ ÷ ø þ, and Œ œ Š € outside Latin-1.
                      CasCle{"aÐÑ×ØÞßæðñ÷øþb", "AB"}, CasCle{"Œuvre œuvre", "UVREUVRE"},
                      CasCle{"Straße", "STRAE"}, CasCle{"Šà€1", "A1"}, CasCle{"Ελλάς 7", "7"},
                      CasCle{"tab\tet\nligne", "TABETLIGNE"}, CasCle{"n° 12", "N12"}));

// A text and the 16-bit value read from it.
struct CasChiffres {
    const char* texte;
    qint16 valeur;
};

void PrintTo(const CasChiffres& c, std::ostream* os) { *os << c.texte; }

class TexteChiffresTest : public ::testing::TestWithParam<CasChiffres> {};

TEST_P(TexteChiffresTest, Valeur) {
    EXPECT_EQ(Texte_Chiffres(QString::fromUtf8(GetParam().texte)), GetParam().valeur) << GetParam().texte;
}

// A text that reads as a number is taken whole, with a comma as the decimal sign and the result
// rounded half to even ("2,5" gives 2, "3,5" gives 4, "2,51" gives 3). Otherwise its digits are
// joined, so "A12B3" gives 123 and "1.5" gives 15.
INSTANTIATE_TEST_SUITE_P(
    Textes, TexteChiffresTest,
    ::testing::Values(CasChiffres{"12", 12}, CasChiffres{"A12B3", 123}, CasChiffres{"Num.042", 42},
                      CasChiffres{"n° 7 bis", 7}, CasChiffres{"", 0}, CasChiffres{"sans chiffre", 0},
                      CasChiffres{"  12  ", 12}, CasChiffres{"-5", -5}, CasChiffres{"+8", 8},
                      CasChiffres{"- 5", 5},  // a blank after the sign: not numeric, digits only
                      CasChiffres{"2,5", 2}, CasChiffres{"3,5", 4}, CasChiffres{"2,51", 3},
                      CasChiffres{"1.5", 15},  // a dot is no decimal sign here
                      CasChiffres{"1 000", 1000}, CasChiffres{"32767", 32767}, CasChiffres{"-32768", -32768},
                      CasChiffres{"000000000012", 12}, CasChiffres{"Gz.0000000000000042", 42}));

// Going beyond the 16-bit range raises Depassement, whether the text is read as a number or by
// joined digits ("1a2b3c4d5e6" gives 123456).
TEST(TexteChiffres, DepassementDonneErreur6) {
    for (const char* texte : {"32768", "-32769", "Num.99999", "1a2b3c4d5e6", "99999999999999999999999"}) {
        try {
            Texte_Chiffres(QString::fromUtf8(texte));
            ADD_FAILURE() << "pas d'erreur pour " << texte;
        } catch (const rz::Erreur& e) {
            EXPECT_EQ(e.Number(), rz::err::Depassement) << texte;
        }
    }
}

// Numeric means optional blanks around, an optional sign, digits, and optionally a comma followed
// by more digits. A tab is no blank, and grouping, exponents and a dot are refused.
TEST(TexteNumerique, Regle) {
    for (const char* oui : {"0", "12", " 12 ", "-3", "+3", "1,5", " -1,25 "})
        EXPECT_TRUE(Texte_Numerique(QString::fromUtf8(oui))) << oui;
    for (const char* non : {"", " ", "1.5", "1,", ",5", "1e3", "--1", "1 000", "12a", "\t12"})
        EXPECT_FALSE(Texte_Numerique(QString::fromUtf8(non))) << non;
}

// Null gives an empty text, and in its value form a string variant rather than a Null one.
TEST(SansNull, NullDonneUnTexteVide) {
    EXPECT_EQ(Sans_Null(QVariant()), QString(""));
    EXPECT_TRUE(Sans_Null(QVariant()).isEmpty());
    EXPECT_EQ(Sans_Null_Valeur(QVariant()), QVariant(QString()));
}

// Non-Null values become text in French form: dd/MM/yyyy dates, a comma as the decimal sign, and
// Vrai and Faux.
TEST(SansNull, ValeursTelles) {
    EXPECT_EQ(Sans_Null(QStringLiteral("Le Hérault")), QStringLiteral("Le Hérault"));
    EXPECT_EQ(Sans_Null(QVariant(qint16(42))), QStringLiteral("42"));
    EXPECT_EQ(Sans_Null(QVariant(0)), QStringLiteral("0"));
    EXPECT_EQ(Sans_Null(QVariant(QDate(1985, 1, 5))), QStringLiteral("05/01/1985"));
    EXPECT_EQ(Sans_Null(QVariant(QTime(9, 5, 3))), QStringLiteral("09:05:03"));
    EXPECT_EQ(Sans_Null(QVariant(1.5)), QStringLiteral("1,5"));
    EXPECT_EQ(Sans_Null(QVariant(true)), QStringLiteral("Vrai"));
    EXPECT_EQ(Sans_Null(QVariant(false)), QStringLiteral("Faux"));
    // The value form keeps a number a number.
    const QVariant n = Sans_Null_Valeur(QVariant::fromValue<qint16>(7));
    EXPECT_EQ(n.typeId(), QMetaType::Short);
    EXPECT_EQ(n.toInt(), 7);
}

}  // namespace
