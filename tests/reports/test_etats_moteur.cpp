// Page engine: header, column titles, footer and frame, the room check, page
// counting, text shortening, rounding, fonts and French dates.
#include <QLocale>

#include "etats_essai.h"

using namespace etats;

namespace {

class MoteurTest : public EtatsEssai {
protected:
    void Trois_Colonnes(const QString& titre = QStringLiteral("Liste des essais")) {
        Moteur_Preparer();
        moteur.Nb_Colonnes = 3;
        moteur.Titres_Colonnes[0] = QStringLiteral("Erreur");
        moteur.Titres_Colonnes[1] = QStringLiteral("Niveau");
        moteur.Titres_Colonnes[2] = QStringLiteral("Détail");
        moteur.Positions_Colonnes = {10, 30, 70, 200};
        sortie.setFontSize(11);
        moteur.Format_Etat = QStringLiteral("A4V");
        moteur.Format_Page();
        moteur.Titre_Etat = titre;
    }
    const QStringList Entete{"Rayonnage - Jean Martin", "4 décembre 2026", "Liste des essais", "09h05",
                             "Erreur",                  "Niveau",          "Détail"};
};

TEST_F(MoteurTest, EtatSansLigneUnePageComplete) {
    Trois_Colonnes();
    EXPECT_TRUE(moteur.Etat_Commande(QStringLiteral("D"), false, false, false));
    const double yFin = sortie.CurrentY;
    EXPECT_TRUE(moteur.Etat_Commande(QStringLiteral("F"), true, false, false));
    const auto& j = sortie.Journal();
    EXPECT_EQ(moteur.Nb_Pages, 1);
    EXPECT_EQ(Textes(j), Entete + QStringList({"Rayonnage v1.0.1", "page 1"}));
    // The date right-aligned to the width less 15 mm; the title bold at 12 points.
    const Trace* date = Texte(j, "4 décembre");
    sortie.setFontSize(10);
    EXPECT_NEAR(date->x + sortie.TextWidth(date->texte), 195, 1e-6);
    EXPECT_TRUE(Texte(j, "Liste des essais")->gras);
    EXPECT_EQ(Texte(j, "Liste des essais")->taille, 12);
    // Column titles bold, 26.7 mm from the top; footer 25 mm above the bottom, page number mid-page.
    EXPECT_DOUBLE_EQ(Texte(j, "Détail")->y, 26.7);
    EXPECT_DOUBLE_EQ(Texte(j, "Détail")->x, 70);
    EXPECT_TRUE(Texte(j, "Détail")->gras);
    EXPECT_NEAR(Texte(j, "Rayonnage v")->y, 297 - 25, 1e-9);
    EXPECT_DOUBLE_EQ(Texte(j, "page 1")->x, 105);
    EXPECT_EQ(Texte(j, "page 1")->taille, 8);
    // Frame: top, under the titles, 1 mm under the last line; the four column edges.
    const int bas = Entier_Arrondi(yFin) + 1;
    const auto l = Lignes(j, 1);
    ASSERT_EQ(l.size(), 7u);
    const double y[] = {26, 32, double(bas)};
    for (int i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(l[size_t(i)].y, y[i]);
        EXPECT_DOUBLE_EQ(l[size_t(i)].x, 7);
        EXPECT_DOUBLE_EQ(l[size_t(i)].x2, 197);
    }
    const double bords[] = {7, 27, 67, 197};
    for (int k = 0; k < 4; ++k) {
        EXPECT_DOUBLE_EQ(l[size_t(3 + k)].x, bords[k]);
        EXPECT_DOUBLE_EQ(l[size_t(3 + k)].y2, bas);
    }
}

TEST_F(MoteurTest, PlaceRestanteJusquATrenteMillimetresDuBas) {
    for (const auto& [y, nouvelle] : {std::pair{266.99, false}, {267.0, true}, {40.0, false}, {290.0, true}}) {
        Trois_Colonnes();
        moteur.Etat_Commande(QStringLiteral("D"), false, false, false);
        sortie.CurrentY = y;
        EXPECT_EQ(moteur.Etat_Commande(QStringLiteral("C"), true, false, false), nouvelle) << y;
        EXPECT_EQ(moteur.No_Page, nouvelle ? 2 : 1) << y;
    }
}

TEST_F(MoteurTest, NouvellePageFermeLaPrecedentePuisRepeteEnteteEtTitres) {
    Trois_Colonnes();
    moteur.Etat_Commande(QStringLiteral("D"), false, false, false);
    sortie.CurrentY = 270.4;
    EXPECT_TRUE(moteur.Etat_Commande(QStringLiteral("C"), true, false, false));
    const auto& j = sortie.Journal();
    EXPECT_TRUE(Textes(j, 1).contains(QStringLiteral("page 1")));
    EXPECT_DOUBLE_EQ(Lignes(j, 1)[2].y, 271);
    EXPECT_EQ(Textes(j, 2), Entete);
    EXPECT_EQ(sortie.FontSize(), 11);  // the builder's size is back
    moteur.Etat_Commande(QStringLiteral("S"), true, false, false);
    moteur.Etat_Commande(QStringLiteral("F"), true, false, false);
    EXPECT_EQ(moteur.Nb_Pages, 3);
    EXPECT_EQ(Textes(j, 3).last(), QStringLiteral("page 3"));
}

TEST_F(MoteurTest, SansTitreNiEnteteNiPiedNiCadreSansTitresDeColonnes) {
    Trois_Colonnes(QString());
    moteur.Etat_Commande(QStringLiteral("D"), false, false, false);
    moteur.Etat_Commande(QStringLiteral("S"), true, false, true);
    // A "C" with room draws the frame all the same when asked; no title, so none here.
    sortie.CurrentY = 100;
    EXPECT_FALSE(moteur.Etat_Commande(QStringLiteral("C"), false, true, true));
    moteur.Etat_Commande(QStringLiteral("F"), true, false, false);
    const auto& j = sortie.Journal();
    EXPECT_EQ(Textes(j, 1), (QStringList{"Erreur", "Niveau", "Détail"}));
    EXPECT_DOUBLE_EQ(Texte(j, "Erreur")->y, 26.7);
    EXPECT_TRUE(Textes(j, 2).isEmpty());
    EXPECT_TRUE(Lignes(j, 1).empty());
    // The frame down to the current line: no line under the column titles.
    const auto l = Lignes(j, 2);
    ASSERT_EQ(l.size(), 2u + 4u);
    EXPECT_DOUBLE_EQ(l[1].y, 101);
    EXPECT_DOUBLE_EQ(sortie.CurrentY, 100);
}

TEST_F(MoteurTest, TexteTronqueUneCoupeProportionnelle) {
    Trois_Colonnes();
    const QString long_ = QString(150, QLatin1Char('M'));
    const double l = sortie.TextWidth(QStringLiteral("Vastin"));
    const qint64 c = qint64(std::nearbyint(150.0 * 125 / sortie.TextWidth(long_)));
    struct Cas {
        QString texte;
        double largeur;
        QString attendu;
    };
    for (const Cas& k : {Cas{QString(), 10, QString()}, Cas{"Vastin", 0, QString()}, Cas{"Vastin", -4, QString()},
                         Cas{"Vastin", l, "Vastin"}, Cas{long_, 125, long_.left(c) + ".."}, Cas{"Vastin", 0.01, ".."}})
        EXPECT_EQ(moteur.Texte_Tronque(k.texte, k.largeur), k.attendu) << k.texte.toStdString() << " " << k.largeur;
}

TEST(EntierArrondi, DemisVersLePair) {
    for (const auto& [v, attendu] : {std::pair{0.5, 0}, {1.5, 2}, {2.5, 2}, {-0.5, 0}, {-1.5, -2}, {26.7, 27}})
        EXPECT_EQ(Entier_Arrondi(v), attendu) << v;
}

TEST(DateEntete, FrancaiseQuelleQueSoitLaLangue) {
    const QLocale avant;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(Date_Entete(QDate(2026, 8, 1)), QStringLiteral("1 août 2026"));
    EXPECT_EQ(Heure_Entete(QTime(9, 5, 59)), QStringLiteral("09h05"));
    QLocale::setDefault(avant);
}

TEST_F(MoteurTest, FormatInconnuEtPoliceInconnue) {
    Moteur_Preparer();
    moteur.Format_Etat = QStringLiteral("A5V");
    moteur.Format_Page();
    moteur.Format_Etat = QStringLiteral("B5");  // unknown: the size stays
    moteur.Format_Page();
    EXPECT_DOUBLE_EQ(moteur.Largeur_Page, 149 * 56.7);
    EXPECT_EQ(moteur.Selection_Police(QStringLiteral("Calibri")), QStringLiteral("Calibri"));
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
