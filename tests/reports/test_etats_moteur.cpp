// Page engine: header, column titles, footer and frame, the room check, text
// shortening, rounding, fonts and French dates.
#include <QLocale>

#include "erreurs_essai.h"

using namespace etats;

namespace {

class MoteurTest : public ErreursEssai {
protected:
    void Trois_Colonnes(const QString& titre = QStringLiteral("Liste des essais")) {
        Moteur_Preparer();
        moteur.Nb_Colonnes = 3;
        std::copy(Entete.end() - 3, Entete.end(), moteur.Titres_Colonnes.begin());
        moteur.Positions_Colonnes = {10, 30, 70, 200};
        sortie.setFontSize(11);
        moteur.Format_Etat = QStringLiteral("A4V");
        moteur.Format_Page();
        moteur.Titre_Etat = titre;
    }
    bool Commande(const char* c, bool cadre = true, bool seul = false, bool sansTitres = false) {
        return moteur.Etat_Commande(QString::fromLatin1(c), cadre, seul, sansTitres);
    }
    const QStringList Entete{"Rayonnage - Jean Martin", "4 décembre 2026", "Liste des essais", "09h05", "Erreur", "Niveau", "Détail"};
};

TEST_F(MoteurTest, EtatSansLigneUnePageComplete) {
    Trois_Colonnes();
    Commande("D", false);
    const double yFin = sortie.CurrentY;
    Commande("F");
    const auto& j = sortie.Journal();
    EXPECT_EQ(Textes(j), Entete + QStringList({"Rayonnage v1.0.1", "page 1"}));
    // The date right-aligned to the width less 15 mm; column titles bold at 26.7 mm; the footer 25 mm above the bottom.
    const Trace* date = Texte(j, "4 décembre");
    sortie.setFontSize(10);
    EXPECT_NEAR(date->x + sortie.TextWidth(date->texte), 195, 1e-6);
    EXPECT_TRUE(Texte(j, "Liste des essais")->gras && Texte(j, "Détail")->gras);
    EXPECT_DOUBLE_EQ(Texte(j, "Détail")->y, 26.7);
    EXPECT_NEAR(Texte(j, "Rayonnage v")->y, 297 - 25, 1e-9);
    EXPECT_DOUBLE_EQ(Texte(j, "page 1")->x, 105);
    // Frame: top, under the titles, 1 mm under the last line; then the four column edges.
    const double bas = Entier_Arrondi(yFin) + 1;
    QList<double> cadre;
    for (const auto& l : Lignes(j, 1)) cadre << l.x << l.y << l.x2 << l.y2;
    EXPECT_EQ(cadre, (QList<double>{7, 26, 197, 26, 7, 32, 197, 32, 7, bas, 197, bas, 7, 26, 7, bas, 27, 26, 27, bas,
                                    67, 26, 67, bas, 197, 26, 197, bas}));
}

// A "C" opens a new page 30 mm from the bottom: the old one gets its footer, the new one header and titles again.
TEST_F(MoteurTest, PlaceRestanteJusquATrenteMillimetresDuBas) {
    for (const auto& [y, nouvelle] : {std::pair{266.99, false}, {267.0, true}}) {
        Trois_Colonnes();
        Commande("D", false);
        sortie.CurrentY = y;
        EXPECT_EQ(Commande("C"), nouvelle) << y;
        EXPECT_EQ(moteur.No_Page, nouvelle ? 2 : 1) << y;
    }
    const auto& j = sortie.Journal();
    EXPECT_EQ(Textes(j, 1).last(), QStringLiteral("page 1"));
    EXPECT_EQ(Textes(j, 2), Entete);
    EXPECT_EQ(sortie.FontSize(), 11);  // the builder's size is back
}

TEST_F(MoteurTest, SansTitreNiEnteteNiPiedNiCadreSansTitresDeColonnes) {
    Trois_Colonnes(QString());
    Commande("D", false);
    Commande("S", true, false, true);
    sortie.CurrentY = 100;  // a "C" with room draws the frame when asked: no title, so none
    EXPECT_FALSE(Commande("C", false, true, true));
    Commande("F");
    const auto& j = sortie.Journal();
    EXPECT_EQ(Textes(j, 1), (QStringList{"Erreur", "Niveau", "Détail"}));
    EXPECT_TRUE(Textes(j, 2).isEmpty() && Lignes(j, 1).empty());
    // The frame down to the current line: no line under the column titles.
    const auto l = Lignes(j, 2);
    ASSERT_EQ(l.size(), 2u + 4u);
    EXPECT_DOUBLE_EQ(l[1].y, 101);
}

TEST_F(MoteurTest, TexteTronqueUneCoupeProportionnelle) {
    Trois_Colonnes();
    const QString long_ = QString(150, QLatin1Char('M'));
    const double l = sortie.TextWidth(QStringLiteral("Vastin"));
    const qint64 c = qint64(std::nearbyint(150.0 * 125 / sortie.TextWidth(long_)));
    const std::tuple<QString, double, QString> cas[] = {{QString(), 10, QString()}, {"Vastin", 0, QString()}, {"Vastin", -4, QString()},
                                                        {"Vastin", l, "Vastin"},    {long_, 125, long_.left(c) + ".."},
                                                        {"Vastin", 0.01, ".."}};
    for (const auto& [texte, largeur, attendu] : cas) EXPECT_EQ(moteur.Texte_Tronque(texte, largeur), attendu) << largeur;
}

TEST(EntierArrondi, DemisVersLePair) {
    for (const auto& [v, attendu] : {std::pair{0.5, 0}, {1.5, 2}, {2.5, 2}, {-0.5, 0}, {-1.5, -2}, {26.7, 27}})
        EXPECT_EQ(Entier_Arrondi(v), attendu) << v;
}

TEST(DateEntete, FrancaiseQuelleQueSoitLaLangue) {
    const QLocale avant;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(Date_Entete(QDate(2026, 8, 1)) + " " + Heure_Entete(QTime(9, 5, 59)), QStringLiteral("1 août 2026 09h05"));
    QLocale::setDefault(avant);
}

TEST_F(MoteurTest, FormatInconnuEtPoliceInconnue) {
    Moteur_Preparer();
    for (const char* format : {"A5V", "B5"}) {  // unknown: the size stays
        moteur.Format_Etat = QString::fromLatin1(format);
        moteur.Format_Page();
    }
    EXPECT_DOUBLE_EQ(moteur.Largeur_Page, 149 * 56.7);
    script.MessageBoutons(QStringLiteral("La police Garamont est inconnue pour l'affichage"), ui::vbCritical);
    EXPECT_EQ(moteur.Selection_Police(QStringLiteral("Garamont")), QStringLiteral("Calibri"));
    moteur.Mode_Sortie = QStringLiteral("I");
    script.MessageBoutons(QStringLiteral("La police calibri est inconnue pour l'imprimante"), ui::vbCritical);
    EXPECT_EQ(moteur.Selection_Police(QStringLiteral("calibri")), QStringLiteral("Calibri"));
    // The report font measures as its metric twin, never as a fallback.
    sortie.setFontName(QStringLiteral("Calibri"));
    const double calibri = sortie.TextWidth(QStringLiteral("Liste des erreurs"));
    sortie.setFontName(QStringLiteral("Carlito"));
    EXPECT_DOUBLE_EQ(sortie.TextWidth(QStringLiteral("Liste des erreurs")), calibri);
}

}  // namespace
