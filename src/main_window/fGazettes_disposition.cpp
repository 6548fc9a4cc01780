// Layout of the main window on resize, and the set-up of its three grids.
#include <QColor>
#include <algorithm>

#include "main_window/fGazettes.h"

namespace {

// Control geometry in twips, computed in single precision as the layout is written.
float Largeur(const QWidget* w) { return float(ui::PixelsVersTwips(w->width())); }
float Hauteur(const QWidget* w) { return float(ui::PixelsVersTwips(w->height())); }
float Haut(const QWidget* w) { return float(ui::PixelsVersTwips(w->y())); }
int Pixels(float twips) { return ui::TwipsVersPixels(int(twips)); }

void setLargeur(QWidget* w, float twips) { w->resize(Pixels(twips), w->height()); }
void setHauteur(QWidget* w, float twips) { w->resize(w->width(), Pixels(twips)); }
void setGauche(QWidget* w, float twips) { w->move(Pixels(twips), w->y()); }
void setHaut(QWidget* w, float twips) { w->move(w->x(), Pixels(twips)); }

// The control's own Visible property, whether its window is shown or not.
bool Visible(const QWidget* w) { return !w->isHidden(); }
// A picture's message that says something.
bool Message_Visible(const QLabel* l) { return Visible(l) && !l->text().isEmpty(); }

// The issues and articles frames alike: the grid and its three buttons, in a frame
// this wide, leave room at its right edge for the picture when it is shown.
void Grille_Et_Boutons(float cadre, bool image, QWidget* grille, QWidget* detailler, QWidget* ajouter,
                       QWidget* visualiser) {
    setLargeur(grille, cadre - (image ? 2140 : 480));
    setGauche(detailler, cadre - (image ? 3975 : 2415));
    setGauche(ajouter, cadre - (image ? 2895 : 1335));
    setGauche(visualiser, cadre - (image ? 5055 : 3495));
}

struct Colonne {
    const char* entete;
    int largeur;  // twips
    int alignement;
};

void Grille_Initialiser(ui::Grille& grille, int lignes, std::initializer_list<Colonne> colonnes) {
    grille.Clear();
    grille.setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    grille.setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    grille.setSelectionMode(ui::flexSelectionByRow);
    grille.setBackColorBkg(QColor(224, 224, 224));
    grille.setBackColorFixed(QColor(0, 255, 255));
    grille.setBackColorSel(QColor(255, 255, 204));
    grille.setForeColorFixed(QColor(0, 0, 255));
    grille.setForeColorSel(QColor(255, 0, 0));
    grille.setCols(int(colonnes.size()));
    grille.setRows(lignes);
    grille.setFixedCols(1);
    grille.setFixedRows(1);
    grille.setRow(0);
    int c = 0;
    for (const Colonne& colonne : colonnes) {
        grille.setCol(c);
        grille.setTextMatrix(0, c, QString::fromUtf8(colonne.entete));
        grille.setColWidth(c, colonne.largeur);
        grille.setColAlignment(c, colonne.alignement);
        // The header cell is the current one: it takes its column's alignment.
        grille.setCellAlignment(colonne.alignement);
        ++c;
    }
}

constexpr int Gauche = ui::flexAlignLeftCenter;
constexpr int Centre = ui::flexAlignCenterCenter;

}  // namespace

void fGazettes::Form_Resize() {
    const float W = float(Width());
    const float H = float(Height());
    if (H < 10000 || W < 12000)
        return;

    setHauteur(ui.frListeGazettes, H - 1710);
    setHauteur(ui.lbGazettes, Hauteur(ui.frListeGazettes) - 840);
    setHaut(ui.lnbGazettes, Hauteur(ui.frListeGazettes) - 375);

    setLargeur(ui.frTitreGazette, W - 3930);
    setGauche(ui.bGazetteDetailler, Largeur(ui.frTitreGazette) - 2415);
    setGauche(ui.bGazetteAjouter, Largeur(ui.frTitreGazette) - 1335);
    // The title takes the room up to the buttons; a longer one shows whole as its tip.
    ui.lGazetteTitre->resize(std::max(0, ui.bGazetteDetailler->x() - ui.lGazetteTitre->x() - 8), ui.lGazetteTitre->height());

    setLargeur(ui.frNumero, W - 3930);
    setGauche(ui.imageNumero, Largeur(ui.frNumero) - 1815);
    setGauche(ui.lImageNumeroErreur, Largeur(ui.frNumero) - 1815);
    // The picture's message stands in the picture's place: the grid narrows for it too.
    Grille_Et_Boutons(Largeur(ui.frNumero), Visible(ui.imageNumero) || Message_Visible(ui.lImageNumeroErreur), ui.msNumeros,
                      ui.bNumeroDetailler,
                      ui.bNumeroAjouter, ui.bNumeroVisualiser);

    setLargeur(ui.frArticlesListe, W - 3930);
    // Both pictures take their place from the issues frame, as wide as the articles frame.
    setGauche(ui.imageArticle, Largeur(ui.frNumero) - 1815);
    setGauche(ui.iMageArticleErreur, Largeur(ui.frNumero) - 1815);
    Grille_Et_Boutons(Largeur(ui.frArticlesListe), Visible(ui.imageArticle) || Message_Visible(ui.iMageArticleErreur),
                      ui.msArticles, ui.bArticleDetailler,
                      ui.bArticleAjouter, ui.bArticleVisualiser);

    setHauteur(ui.frPersonnel, H - 8310);
    setLargeur(ui.frPersonnel, W - 3930);
    setHauteur(ui.msArticle_Perso, Hauteur(ui.frPersonnel) - 1080);
    setLargeur(ui.msArticle_Perso, Largeur(ui.frPersonnel) - 480);
    setHaut(ui.bPersoDetailler, Hauteur(ui.frPersonnel) - 495);
    setGauche(ui.bPersoDetailler, Largeur(ui.frPersonnel) - 2415);
    setHaut(ui.bPersoAjouter, Haut(ui.bPersoDetailler));
    setGauche(ui.bPersoAjouter, Largeur(ui.frPersonnel) - 1335);
    setHaut(ui.ckArchiverPerso, Hauteur(ui.frPersonnel) - 425);
    setGauche(ui.ckArchiverPerso, Largeur(ui.frPersonnel) - 5415);
    setHaut(ui.lInfoPersonnel, Haut(ui.bPersoDetailler));

    setHaut(ui.bQuitter, H - 1470);
    setGauche(ui.bQuitter, W - 1305);
}

void fGazettes::Grilles_Initialiser() {
    Grille_Initialiser(*ui.msNumeros, 3,
                       {{"  No", 900, Gauche},
                        {"Numéro", 900, Centre},
                        {"Date de parution", 1500, Gauche},
                        {"Editeur", 3000, Gauche},
                        {"Nb pages", 1000, Centre},
                        {"Format", 1200, Centre},
                        {"Note", 5000, Gauche}});
    Grille_Initialiser(*ui.msArticles, 2,
                       {{"  No", 900, Gauche},
                        {"Titre de l'article", 4000, Gauche},
                        {"Auteur", 2000, Gauche},
                        {"Page", 500, Centre},
                        {"Genre", 2000, Gauche},
                        {"Note", 4000, Gauche}});
    Grille_Initialiser(*ui.msArticle_Perso, 2,
                       {{"  No", 900, Gauche},
                        {"No Gazette", 1200, Centre},
                        {"No Article", 1200, Centre},
                        {"Support", 1500, Gauche},
                        {"Archive", 800, Centre},
                        {"Note", 4000, Gauche}});

    ui.lInfoNumero->setText(QString());
    ui.lInfoArticle->setText(QString());
    ui.lInfoPersonnel->setText(QString());
}
