// Issue and article rules without the windows: typed numbers, date parts, texts
// fitting their columns, numbers and titles unique by comparison key.
#include "editors/fArticle_regles.h"
#include "numeros_essai.h"
#include "session/textes.h"

using namespace editeurs;

namespace {

// The rows cover blank, padded, comma-decimal, out-of-range and non-digit texts. "3,0" is accepted
// as 3, while "3,5" is refused rather than rounded. "32" and "0" are refused for falling outside
// 1..31 rather than being clamped. "3.5" counts as non-numeric, not as a decimal.
TEST(NombreSaisi, JamaisArrondiNiBorne) {
    struct {
        const char* texte;
        int min, max;
        Saisie attendu;
        int valeur;
    } cas[] = {{" \u00A0 ", 1, 31, Saisie::Vide, 0},    {" 07 ", 1, 31, Saisie::Correct, 7},
               {"3,0", 1, 31, Saisie::Correct, 3},        {"32", 1, 31, Saisie::Incorrect, 0},
               {"0", 1, 31, Saisie::Incorrect, 0},        {"3,5", 1, 31, Saisie::Incorrect, 0},
               {"12a", 0, 32767, Saisie::NonNumerique, 0}, {"3.5", 0, 32767, Saisie::NonNumerique, 0}};
    for (const auto& c : cas) {
        // The output starts at -1, so the second expectation shows that every result other than
        // Correct writes 0 rather than leaving the variable untouched.
        int valeur = -1;
        EXPECT_EQ(Nombre_Saisi(QString::fromUtf8(c.texte), c.min, c.max, valeur), c.attendu) << c.texte;
        EXPECT_EQ(valeur, c.valeur) << c.texte;
    }
}

using Regles = EditeursEssai;

// Each row: the typed fields, then the refusal ("" accepted) and the control given the focus.
TEST_F(Regles, NumeroChaqueRefusDansSonOrdre) {
    // "06 bis" is the entry that the typed "06 BIS" and "6 bis" are compared against. The first is
    // refused and the second passes, so case folds in the comparison key but a leading zero does
    // not.
    Numero(QStringLiteral("06 bis"));
    // double12 keeps the record number of "1-2" to build the expected message, since typing "12"
    // must clash with it.
    const qint16 double12 = Numero(QStringLiteral("1-2"));
    // propre is the record number passed as the issue being edited, so that matching its own key
    // is not a refusal.
    const qint16 propre = Numero(QStringLiteral("Été 85"));
    // Issue "7" is stored under another title (titre + 1), so the last row shows that numbers only
    // need to be unique within one title.
    Numero(QStringLiteral("7"), {{"NO_GAZETTE", titre + 1}});
    // i50 exactly fills the image-name column; one character more is refused, and the message
    // quotes the text cut back to those 50.
    const QString i50(50, QLatin1Char('i'));
    struct {
        SaisieNumero s;
        QString message, controle;
        // fiche is the record being edited, 0 when the issue is new.
        qint16 fiche = 0;
    } cas[] = {
        {{"  \u00A0", "", "", "", "", ""}, "Le numéro du gazette ou de la revue est absent", "tNumero"},
        {{QString(21, '9'), "", "", "", "", ""}, "Le numéro est trop long\n" + QString(20, '9'), "tNumero"},
        {{"8", "", "", "", "", i50 + "x"}, "Le nom du fichier image de ce numéro est trop long\n" + i50, "tNumeroImage"},
        {{"8", "1er", "", "", "", ""}, "Le jour de parution n'est pas numérique", "tJour"},
        {{"8", "32", "", "", "", ""}, "Le jour de parution n'est pas correct", "tJour"},
        {{"8", "", "13", "", "", ""}, "Le mois de parution n'est pas correct", "tMois"},
        {{"8", "", "", "1929", "", ""}, "L'année de parution n'est pas correct", "tAn"},
        {{"8", "", "", "2027", "", ""}, "L'année de parution n'est pas correct", "tAn"},
        {{"8", "29", "2", "1985", "", ""}, "La date de parution n'est pas correcte", "tJour"},
        {{"8", "", "", "", "40000", ""}, "Le nombre de pages n'est pas correct", "tNbPages"},
        {{"06 BIS", "", "", "", "", ""}, "Ce numero :\n06 bis\nest déjà connu pour le numéro n°", "tNumero"},
        {{"12", "", "", "", "", ""}, "Ce numero :\n1-2\nest déjà connu pour le numéro n°" + mGazettes::Numero_Libelle(double12), "tNumero"},
        {{"ÉTÉ 85", "", "", "", "", ""}, "", "", propre},  // itself
        {{"6 bis", "", "4", "1990", "", ""}, "", ""},      // "6BIS" is not "06BIS"
        {{"7", "29", "2", "1988", "32767", i50}, "", ""},  // 7 of another title
    };
    // Each row trips only the first check it fails. For example, 29/2/1985 passes day, month and
    // year one by one, and is refused only as a whole date, with the focus on tJour.
    for (const auto& c : cas) {
        // 2026 is passed as the current year: "2027" is refused as lying after it, and "1929" is
        // refused too.
        const auto r = Numero_Refus(c.s, titre, c.fiche, *mGazettes::Tables.Table_Numeros, 2026);
        // Only the start of the message is compared, because the first duplicate row cannot spell
        // out the record label at its end. A null result is shown as "|", which matches an
        // accepted row's empty message and control.
        EXPECT_EQ(r ? r->message.left(c.message.size()) + "|" + r->controle : QString("|"), c.message + "|" + c.controle);
    }
}

TEST_F(Regles, ArticleChaqueRefusDansSonOrdre) {
    // The "Chronique" stored under numero + 1 does not clash with the "Chronique" typed for
    // numero, so article titles need to be unique only within one issue.
    const qint16 numero = Numero(QStringLiteral("3-4"));
    const qint16 ete = Article(numero, QStringLiteral("L'Été à Saint-Éloi"));
    Article(qint16(numero + 1), QStringLiteral("Chronique"));
    // t150 is 150 characters ending in an accented letter: it passes, while one more character is
    // refused.
    const QString t150 = QString(149, 't') + QStringLiteral("é");
    struct {
        SaisieArticle s;
        QString message, controle;
        // fiche is the article being edited, 0 for a new one.
        qint16 fiche = 0;
    } cas[] = {
        {{"\u00A0 ", "", ""}, "Le titre de l'article est absent", "tTitreArticle"},
        {{t150 + "x", "", ""}, "Le titre de l'article est trop long\n" + t150, "tTitreArticle"},
        {{"Essai", "", QString(51, 'i')}, "Le nom du fichier image de l'article est trop long\n" + QString(50, 'i'), "tArticleImage"},
        {{"Essai", "p. 3", ""}, "La page de l'article n'est pas numérique", "tPageNoArticle"},
        {{"Essai", "2,5", ""}, "La page de l'article n'est pas correcte", "tPageNoArticle"},
        {{"l'ete a saint eloi", "", ""}, "Cet article :\nl'ete a saint eloi\nest déjà connu pour l'article n°" + mGazettes::Article_Libelle(ete), "tTitreArticle"},
        {{"L'ÉTÉ À SAINT ÉLOI", "", ""}, "", "", ete},
        {{"Chronique", "32767", ""}, "", ""},
        {{t150, " 12 ", QString(50, 'i')}, "", ""},
    };
    // "l'ete a saint eloi" clashes with "L'Été à Saint-Éloi", so case, accents and a hyphen versus
    // a space all fold into the same key. The upper-case title with fiche = ete is the record
    // itself and passes. " 12 " and "32767" are accepted as pages, while "2,5" is not.
    for (const auto& c : cas) {
        const auto r = Article_Refus(c.s, numero, c.fiche, *mGazettes::Tables.Table_Articles);
        // Unlike the issue rules, the whole message is compared here.
        EXPECT_EQ(r ? r->message + "|" + r->controle : QString("|"), c.message + "|" + c.controle);
    }
}

}  // namespace
