// Page engine (header, titles, footer, frame, room, cuts, rounding, fonts, dates) and the error-list reports on it.
#include <QLocale>

#include "erreurs_essai.h"

using namespace etats;
using namespace mGazettes;
using essai::Ecrire;

namespace {

class EtatsTest : public ErreursEssai {
protected:
    void Trois_Colonnes(const QString& titre = QStringLiteral("Liste des essais")) {
        Moteur_Preparer();
        moteur.Nb_Colonnes = 3;
        moteur.Positions_Colonnes = {10, 30, 70, 200};
        moteur.Titre_Etat = titre;
        std::copy(Entete.end() - 3, Entete.end(), moteur.Titres_Colonnes.begin());
        sortie.setFontSize(11);
        moteur.Format_Etat = QStringLiteral("A4V");
        moteur.Format_Page();
    }
    bool Commande(const char* c, bool cadre = true, bool seul = false, bool sansTitres = false) {
        return moteur.Etat_Commande(QString::fromLatin1(c), cadre, seul, sansTitres);
    }
    QString Num_Numero(int no) { return Valeur(*Tables.Table_Numeros, QStringLiteral("IDX_NUMERO_NO"), no, QStringLiteral("NUM_NUMERO")).toString(); }
    const std::vector<Trace>& Construire(void (*constructeur)(Moteur_Etat&) = &Etat_Erreurs_Numeros) {
        Moteur_Preparer();
        constructeur(moteur);
        return sortie.Journal();
    }
    // The report numbers drawn on page `page` (0: every page).
    static QStringList Rapports(const std::vector<Trace>& j, int page = 0) {
        return Textes(j, page).filter(QRegularExpression(QStringLiteral("^Err\\. n°")));
    }
    const QStringList Entete{"Rayonnage - Jean Martin", "4 décembre 2026", "Liste des essais", "09h05", "Erreur", "Niveau", "Détail"};
};

TEST_F(EtatsTest, EtatSansLigneUnePageComplete) {
    Trois_Colonnes();
    Commande("D", false);
    const double yFin = sortie.CurrentY;
    Commande("F");
    const auto& j = sortie.Journal();
    EXPECT_EQ(Textes(j), Entete + QStringList({"Rayonnage v1.0.1", "page 1"}));
    // The date right-aligned to the width less 15 mm; column titles bold at 26.7 mm; the footer 25 mm above the bottom.
    const Trace* date = Dessin(j, "4 décembre");
    sortie.setFontSize(10);
    EXPECT_NEAR(date->x + sortie.TextWidth(date->texte), 195, 1e-6);
    EXPECT_TRUE(Dessin(j, "Liste des essais")->gras && Dessin(j, "Détail")->gras);
    EXPECT_DOUBLE_EQ(Dessin(j, "Détail")->y, 26.7);
    EXPECT_NEAR(Dessin(j, "Rayonnage v")->y, 297 - 25, 1e-9);
    EXPECT_DOUBLE_EQ(Dessin(j, "page 1")->x, 105);
    // Frame: top, under the titles, 1 mm under the last line; then the four column edges.
    const double bas = Entier_Arrondi(yFin) + 1;
    QList<double> cadre;
    for (const auto& l : Lignes(j, 1)) cadre << l.x << l.y << l.x2 << l.y2;
    EXPECT_EQ(cadre, (QList<double>{7, 26, 197, 26, 7, 32, 197, 32, 7, bas, 197, bas, 7, 26, 7, bas, 27, 26, 27, bas,
                                    67, 26, 67, bas, 197, 26, 197, bas}));
}

// A "C" opens a new page 30 mm from the bottom: the old one gets its footer, the new one header and titles again.
TEST_F(EtatsTest, PlaceRestanteJusquATrenteMillimetresDuBas) {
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

TEST_F(EtatsTest, SansTitreNiEnteteNiPiedNiCadreSansTitresDeColonnes) {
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

TEST_F(EtatsTest, TexteTronqueTientDansSaLargeur) {
    Trois_Colonnes();
    const QString long_ = QString(150, QLatin1Char('M'));
    const QString etroitPuisLarge = QString(60, QLatin1Char('i')) + QString(90, QLatin1Char('W'));
    const double l = sortie.TextWidth(QStringLiteral("Vastin"));
    const auto coupe = [&](const QString& t) {  // the longest beginning that fits with its ".."
        int c = int(t.size());
        while (c > 0 && sortie.TextWidth(t.left(c) + "..") > 125) --c;
        return t.left(c) + "..";
    };
    const std::tuple<QString, double, QString> cas[] = {{QString(), 10, QString()}, {"Vastin", 0, QString()}, {"Vastin", -4, QString()},
                                                        {"Vastin", l, "Vastin"}, {"Vastin", 0.01, QString()}, {long_, 125, coupe(long_)},
                                                        {etroitPuisLarge, 125, coupe(etroitPuisLarge)}};
    for (const auto& [texte, largeur, attendu] : cas) EXPECT_EQ(moteur.Texte_Tronque(texte, largeur), attendu) << largeur;
}

TEST(EntierArrondi, DemisVersLePair) {
    for (const auto& [v, attendu] : {std::pair{0.5, 0}, {1.5, 2}, {2.5, 2}, {-0.5, 0}, {-1.5, -2}, {26.7, 27}})
        EXPECT_EQ(Entier_Arrondi(v), attendu) << v;
}

TEST(DateEntete, FrancaiseQuelleQueSoitLaLangue) {
    const QLocale avant;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(Date_Entete(QDate(2026, 8, 1)) + " " + Heure_Entete(QTime(9, 5, 59)), "1 août 2026 09h05");
    QLocale::setDefault(avant);
}

TEST_F(EtatsTest, FormatInconnuEtPoliceInconnue) {
    Moteur_Preparer();
    for (const char* format : {"A5V", "B5"}) {  // B5 unknown: the size stays
        moteur.Format_Etat = QString::fromLatin1(format);
        moteur.Format_Page();
    }
    EXPECT_DOUBLE_EQ(moteur.Largeur_Page, 149 * 56.7);
    script.MessageBoutons("La police Garamont est inconnue pour l'affichage", ui::vbCritical);
    EXPECT_EQ(moteur.Selection_Police(QStringLiteral("Garamont")), QStringLiteral("Calibri"));
    moteur.Mode_Sortie = QStringLiteral("I");
    script.MessageBoutons("La police calibri est inconnue pour l'imprimante", ui::vbCritical);
    EXPECT_EQ(moteur.Selection_Police(QStringLiteral("calibri")), QStringLiteral("Calibri"));
    // The report font measures as its metric twin, never as a fallback.
    sortie.setFontName(QStringLiteral("Calibri"));
    const double calibri = sortie.TextWidth(QStringLiteral("Liste des erreurs"));
    sortie.setFontName(QStringLiteral("Carlito"));
    EXPECT_DOUBLE_EQ(sortie.TextWidth(QStringLiteral("Liste des erreurs")), calibri);
}

TEST_F(EtatsTest, UnRapportQuatreLignesSansSeparateur) {
    Ecrire(EN(), {.no = 7, .numero = 2, .note = "Vu sur l'exemplaire\r\nde la bibliothèque"});
    const auto& j = Construire();
    EXPECT_EQ(Textes(j).mid(2, 1) + Textes(j).mid(7, 9),
              (QStringList{"Liste des erreurs signalées sur les numéros", "Err. n°07", "Gz.005", "La Gazette du Rayon", "Num.002",
                           Num_Numero(2), "NUM_NUMERO", "06 bis --> 6 bis", "Note", "Vu sur l'exemplaire de la bibliothèque"}));
    // Columns at 10 and 70 mm; the field name in bold, the values in red.
    EXPECT_DOUBLE_EQ(Dessin(j, "Err. n°07")->x + Dessin(j, "La Gazette")->x, 10 + 70);
    EXPECT_EQ(std::pair(Dessin(j, "NUM_NUMERO")->gras, Dessin(j, "06 bis")->couleur), std::pair(true, 255));
    EXPECT_EQ(Lignes(j, 1).size(), 7u);  // no separator: the frame alone
}

TEST_F(EtatsTest, ValeursVidesNotesLonguesEtNumeroDisparu) {
    // An issue no longer in the base, a value on several lines, no value after.
    Ecrire(EN(), {.numero = 32000, .avant = "ligne un\r\nligne deux\ret trois", .apres = {}});
    Ecrire(EN(), {.no = 2, .titre = QString(100, QChar(0xE9)), .note = QString(400, QLatin1Char('w'))});
    Ecrire(EN(), {.no = 2315, .titre = QString(40, QLatin1Char('i')) + QString(60, QLatin1Char('W')),
                  .champ = "COUVERTURE_AUTEUR_PRINCIPAL", .avant = "Jean-Baptiste", .apres = QString(150, QLatin1Char('W'))});
    const auto& j = Construire();
    // Nothing crosses the border of its column, the report number whole.
    const double bords[] = {27, 67, 197};
    for (const Trace& t : j) {
        const int k = t.x == 10 ? 0 : t.x == 30 ? 1 : t.x == 70 ? 2 : -1;
        if (t.ligne || k < 0 || t.y < 32) continue;
        Sortie_Enregistreuse mesure;
        mesure.setFontSize(t.taille);
        mesure.setFontBold(t.gras);
        EXPECT_LE(t.x + mesure.TextWidth(t.texte), bords[k] - 1) << t.texte.toStdString();
    }
    const QStringList t = Textes(j);
    EXPECT_TRUE(t.contains(QStringLiteral("Err. n°2315")));
    EXPECT_EQ(t.mid(t.indexOf(QStringLiteral("Num.32000")), 3), (QStringList{"Num.32000", "NUM_NUMERO", "ligne un ligne deux\ret trois --> "}));
    // Long texts cut with ".." (within their column: above), the title too.
    for (const QString& debut : {QString(3, QChar(0xE9)), QStringLiteral("www")})
        EXPECT_TRUE(Dessin(j, debut) && Dessin(j, debut)->texte.endsWith(QStringLiteral(".."))) << debut.toStdString();
}

TEST_F(EtatsTest, OrdreDesNumerosSeparateursEtPages) {
    for (int no = 40; no >= 1; --no) Ecrire(EN(), {.no = no});  // written last first
    const auto& j = Construire();
    const QStringList numeros = Rapports(j);
    ASSERT_EQ(numeros.size(), 40);
    EXPECT_EQ(numeros.mid(0, 3), (QStringList{"Err. n°01", "Err. n°02", "Err. n°03"}));
    // A separator across the frame above each block but the page's first.
    const auto l = Lignes(j, 1);
    QList<double> separateurs;
    for (const auto& t : l) if (t.y == t.y2 && t.y > 32 && t.y < l.back().y2 && t.x2 - t.x == 190) separateurs << t.y;
    ASSERT_EQ(separateurs.size(), Rapports(j, 1).size() - 1);
    EXPECT_TRUE(separateurs[0] > Dessin(j, "Err. n°01")->y && separateurs[0] < Dessin(j, "Err. n°02")->y);
    // Each line of a block checks the room: nothing but the footer under the limit.
    ASSERT_GE(moteur.Nb_Pages, 3);
    for (const auto& tr : j) EXPECT_TRUE(tr.ligne || tr.taille != 11 || tr.y < 267.0 + 0.01) << tr.texte.toStdString();
}

TEST_F(EtatsTest, ListesDesTitresEtDesArticles) {
    Ecrire(EG(), {.no = 3});
    Ecrire(EA(), {.no = 3, .article = 2});
    // Titles: no issue line; an empty note prints nothing after "Note".
    QStringList t = Textes(Construire(&Etat_Erreurs_Gazettes));
    EXPECT_EQ(t.mid(2, 1) + t.mid(7, 7), (QStringList{"Liste des erreurs signalées sur les gazettes", "Err. n°03", "Gz.005", "La Gazette du Rayon",
                                                      "NUM_NUMERO", "06 bis --> 6 bis", "Note", "Rayonnage v1.0.1"}));
    // Articles: the issue line, then the article's code and title.
    const QString titre = Valeur(*Tables.Table_Articles, "IDX_NO_ARTICLE", 2, "TITRE_ARTICLE").toString();
    const size_t avant = sortie.Journal().size();
    const auto& j = Construire(&Etat_Erreurs_Articles);
    t = Textes(std::vector<Trace>(j.begin() + long(avant), j.end()));
    EXPECT_EQ(t.mid(2, 1) + t.mid(7, 8), (QStringList{"Liste des erreurs signalées sur les articles", "Err. n°03", "Gz.005", "La Gazette du Rayon",
                                                      "Num.001", Num_Numero(1), "Art.002", moteur.Texte_Tronque(titre, 125), "NUM_NUMERO"}));
}

TEST_F(EtatsTest, EtapeEnEchecMessagePuisArret) {
    Numeros(3);
    Tables.Table_Numeros.reset();  // line 2 can no longer be read
    script.Alerte("Variable objet ou variable de bloc With non définie");
    const auto& j = Construire();
    EXPECT_EQ(Rapports(j).size(), 1);
    EXPECT_EQ(Textes(j).last(), QStringLiteral("page 1"));  // the preview still gets its footer
}

}  // namespace
