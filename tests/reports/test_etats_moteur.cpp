// Page engine: header, column titles, footer and frame, the room check, page
// counting, text shortening, rounding, fonts and French dates.
#include <QLocale>

#include "etats_essai.h"
#include "session/textes.h"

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
};

TEST_F(MoteurTest, EtatSansLigneUnePageComplete) {
    Trois_Colonnes();
    EXPECT_TRUE(moteur.Etat_Commande(QStringLiteral("D"), false, false, false));
    const double yFin = sortie.CurrentY;
    EXPECT_TRUE(moteur.Etat_Commande(QStringLiteral("F"), true, false, false));
    const auto& j = sortie.Journal();
    EXPECT_EQ(Pages(j), 1);
    EXPECT_EQ(moteur.Nb_Pages, 1);
    EXPECT_EQ(Textes(j), (QStringList{"Rayonnage - Jean Martin", "4 décembre 2026", "Liste des essais", "09h05",
                                      "Erreur", "Niveau", "Détail", "Rayonnage v1.0.1", "page 1"}));
    // Header at 10 mm from the left 5 mm; date and time right-aligned to the width less 15 mm.
    const Trace* date = Texte(j, "4 décembre");
    sortie.setFontSize(10);
    EXPECT_NEAR(date->x + sortie.TextWidth(date->texte), 195, 1e-6);
    EXPECT_DOUBLE_EQ(Texte(j, "Rayonnage - ")->y, 10);
    EXPECT_TRUE(Texte(j, "Liste des essais")->gras);
    EXPECT_EQ(Texte(j, "Liste des essais")->taille, 12);
    // Column titles in bold at 10 points, 26.7 mm from the top, at their columns.
    const Trace* detail = Texte(j, "Détail");
    EXPECT_DOUBLE_EQ(detail->y, 26.7);
    EXPECT_DOUBLE_EQ(detail->x, 70);
    EXPECT_TRUE(detail->gras);
    // Footer: 8 points, 25 mm above the bottom; page number in the middle.
    EXPECT_DOUBLE_EQ(Texte(j, "Rayonnage v")->x, 5);
    EXPECT_NEAR(Texte(j, "Rayonnage v")->y, 297 - 25, 1e-9);
    EXPECT_DOUBLE_EQ(Texte(j, "page 1")->x, 105);
    EXPECT_EQ(Texte(j, "page 1")->taille, 8);
    // Frame: top, under the titles, bottom 1 mm under the last line; four columns edges.
    const int bas = Entier_Arrondi(yFin) + 1;
    const auto lignes = Lignes(j, 1);
    ASSERT_EQ(lignes.size(), 3u + 4u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(lignes[size_t(i)].x, 7);
        EXPECT_DOUBLE_EQ(lignes[size_t(i)].x2, 197);
    }
    EXPECT_DOUBLE_EQ(lignes[0].y, 26);
    EXPECT_DOUBLE_EQ(lignes[1].y, 32);
    EXPECT_DOUBLE_EQ(lignes[2].y, bas);
    const double bords[] = {7, 27, 67, 197};
    for (int k = 0; k < 4; ++k) {
        EXPECT_DOUBLE_EQ(lignes[size_t(3 + k)].x, bords[k]);
        EXPECT_DOUBLE_EQ(lignes[size_t(3 + k)].y, 26);
        EXPECT_DOUBLE_EQ(lignes[size_t(3 + k)].y2, bas);
    }
}

TEST_F(MoteurTest, PlaceRestanteJusquATrenteMillimetresDuBas) {
    struct Cas {
        double y;
        bool nouvellePage;
    };
    for (const Cas& c : {Cas{266.99, false}, Cas{267.0, true}, Cas{40, false}, Cas{290, true}}) {
        Trois_Colonnes();
        moteur.Etat_Commande(QStringLiteral("D"), false, false, false);
        const size_t avant = sortie.Journal().size();
        sortie.CurrentY = c.y;
        EXPECT_EQ(moteur.Etat_Commande(QStringLiteral("C"), true, false, false), c.nouvellePage) << c.y;
        EXPECT_EQ(moteur.No_Page, c.nouvellePage ? 2 : 1) << c.y;
        if (!c.nouvellePage) {
            EXPECT_EQ(sortie.Journal().size(), avant) << c.y;
        }
    }
}

TEST_F(MoteurTest, NouvellePageFermeLaPrecedentePuisRepeteEnteteEtTitres) {
    Trois_Colonnes();
    moteur.Etat_Commande(QStringLiteral("D"), false, false, false);
    sortie.CurrentY = 270.4;
    EXPECT_TRUE(moteur.Etat_Commande(QStringLiteral("C"), true, false, false));
    const auto& j = sortie.Journal();
    // Page 1 closed with its footer and a frame down to the rounded position plus 1.
    EXPECT_TRUE(Textes(j, 1).contains(QStringLiteral("page 1")));
    EXPECT_DOUBLE_EQ(Lignes(j, 1)[2].y, 271);
    EXPECT_EQ(Textes(j, 2), (QStringList{"Rayonnage - Jean Martin", "4 décembre 2026", "Liste des essais", "09h05",
                                         "Erreur", "Niveau", "Détail"}));
    EXPECT_EQ(sortie.FontSize(), 11);  // the builder's size is back
    moteur.Etat_Commande(QStringLiteral("S"), true, false, false);
    moteur.Etat_Commande(QStringLiteral("F"), true, false, false);
    EXPECT_EQ(moteur.Nb_Pages, 3);
    EXPECT_TRUE(Textes(j, 3).contains(QStringLiteral("page 3")));
}

TEST_F(MoteurTest, SansTitreNiEnteteNiPiedNiCadre) {
    Trois_Colonnes(QString());
    moteur.Etat_Commande(QStringLiteral("D"), false, false, false);
    moteur.Etat_Commande(QStringLiteral("S"), true, false, false);
    moteur.Etat_Commande(QStringLiteral("F"), true, false, false);
    const auto& j = sortie.Journal();
    EXPECT_EQ(Textes(j, 1), (QStringList{"Erreur", "Niveau", "Détail"}));
    EXPECT_EQ(Textes(j, 2), (QStringList{"Erreur", "Niveau", "Détail"}));
    EXPECT_DOUBLE_EQ(Texte(j, "Erreur", 2)->y, 26.7);
    EXPECT_TRUE(Lignes(j, 1).empty());
    EXPECT_TRUE(Lignes(j, 2).empty());
    EXPECT_EQ(moteur.Nb_Pages, 2);
}

TEST_F(MoteurTest, SansTitresDeColonnesNiTraitSousLesTitres) {
    Trois_Colonnes();
    moteur.Etat_Commande(QStringLiteral("D"), false, false, true);
    EXPECT_FALSE(Textes(sortie.Journal()).contains(QStringLiteral("Niveau")));
    sortie.CurrentY = 100;
    // A "C" with room draws the frame all the same when asked.
    EXPECT_FALSE(moteur.Etat_Commande(QStringLiteral("C"), false, true, true));
    const auto lignes = Lignes(sortie.Journal(), 1);
    ASSERT_EQ(lignes.size(), 2u + 4u);
    EXPECT_DOUBLE_EQ(lignes[1].y, 101);
    EXPECT_DOUBLE_EQ(sortie.CurrentY, 100);
}

TEST_F(MoteurTest, TexteTronqueUneCoupeProportionnelle) {
    Trois_Colonnes();
    sortie.setFontSize(11);
    const QString long_ = QString(150, QLatin1Char('M'));
    const double l = sortie.TextWidth(QStringLiteral("Vastin"));
    struct Cas {
        QString texte;
        double largeur;
        QString attendu;
    };
    const qint64 c = qint64(std::nearbyint(150.0 * 125 / sortie.TextWidth(long_)));
    for (const Cas& k : {Cas{QString(), 10, QString()}, Cas{QStringLiteral("Vastin"), 0, QString()},
                         Cas{QStringLiteral("Vastin"), -4, QString()}, Cas{QStringLiteral("Vastin"), l, "Vastin"},
                         Cas{QStringLiteral("Vastin"), 200, "Vastin"}, Cas{long_, 125, long_.left(c) + ".."},
                         Cas{QStringLiteral("Vastin"), 0.01, ".."}})
        EXPECT_EQ(moteur.Texte_Tronque(k.texte, k.largeur), k.attendu) << k.texte.toStdString() << " " << k.largeur;
}

TEST(EntierArrondi, DemisVersLePair) {
    struct Cas {
        double v;
        int attendu;
    };
    for (const Cas& c : {Cas{0.5, 0}, Cas{1.5, 2}, Cas{2.5, 2}, Cas{-0.5, 0}, Cas{-1.5, -2}, Cas{26.7, 27}, Cas{3.49, 3}})
        EXPECT_EQ(Entier_Arrondi(c.v), c.attendu) << c.v;
}

TEST(DateEntete, FrancaiseQuelleQueSoitLaLangue) {
    const QLocale avant;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(Date_Entete(QDate(2026, 8, 1)), QStringLiteral("1 août 2026"));
    EXPECT_EQ(Date_Entete(QDate(2026, 12, 14)), QStringLiteral("14 décembre 2026"));
    EXPECT_EQ(Heure_Entete(QTime(9, 5, 59)), QStringLiteral("09h05"));
    QLocale::setDefault(avant);
}

TEST_F(MoteurTest, FormatsDePage) {
    Moteur_Preparer();
    struct Cas {
        const char* code;
        double largeur, hauteur;
    };
    for (const Cas& c : {Cas{"A4V", 210, 297}, Cas{"A4H", 297, 210}, Cas{"A5V", 149, 210}, Cas{"A5H", 210, 149},
                         Cas{"B5", 210, 149}}) {
        moteur.Format_Etat = QString::fromLatin1(c.code);
        moteur.Format_Page();
        EXPECT_DOUBLE_EQ(moteur.Largeur_Page, c.largeur * 56.7) << c.code;
        EXPECT_DOUBLE_EQ(moteur.Hauteur_Page, c.hauteur * 56.7) << c.code;
    }
}

TEST_F(MoteurTest, PoliceInconnueRemplaceeParCalibri) {
    Moteur_Preparer();
    EXPECT_EQ(moteur.Selection_Police(QStringLiteral("Calibri")), QStringLiteral("Calibri"));
    script.MessageBoutons(QStringLiteral("La police Garamont Ancien est inconnue pour l'affichage"), ui::vbCritical);
    EXPECT_EQ(moteur.Selection_Police(QStringLiteral("Garamont Ancien")), QStringLiteral("Calibri"));
    moteur.Mode_Sortie = QStringLiteral("I");
    script.MessageBoutons(QStringLiteral("La police calibri est inconnue pour l'imprimante"), ui::vbCritical);
    EXPECT_EQ(moteur.Selection_Police(QStringLiteral("calibri")), QStringLiteral("Calibri"));
    // The report font measures as its metric twin, never as a fallback.
    sortie.setFontName(QStringLiteral("Calibri"));
    sortie.setFontSize(11);
    const double calibri = sortie.TextWidth(QStringLiteral("Liste des erreurs"));
    sortie.setFontName(QStringLiteral("Carlito"));
    EXPECT_DOUBLE_EQ(sortie.TextWidth(QStringLiteral("Liste des erreurs")), calibri);
}

}  // namespace
