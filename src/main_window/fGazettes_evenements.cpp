// The browse panels' buttons, the grids' clicks and double clicks, and the two
// title procedures. Every editor is modal: what it may have changed is listed
// again from the bases when it returns.
#include <QPushButton>

#include "main_window/fGazettes.h"
#include "main_window/rubriques_menus.h"
#include "session/images.h"
#include "session/mGazettes.h"
#include "catalogue/textes.h"
#include "ui/boites.h"
#include "ui/garde.h"
#include "ui/menus.h"

using namespace mGazettes;

// Connects the panel buttons, the three grids, the titles list, the display menu and the lookup
// lists to their handlers.
void fGazettes::Parcours_Connecter() {
    // Binds a button's clicked signal to a member function through a member pointer; the checked
    // flag is ignored.
    auto bouton = [this](QPushButton* b, void (fGazettes::*gestionnaire)()) {
        ui::Connecter(b, &QPushButton::clicked, this, [this, gestionnaire](bool) { (this->*gestionnaire)(); });
    };
    bouton(ui.bGazetteAjouter, &fGazettes::bGazetteAjouter_Click);
    bouton(ui.bGazetteDetailler, &fGazettes::bGazetteDetailler_Click);
    bouton(ui.bNumeroAjouter, &fGazettes::bNumeroAjouter_Click);
    bouton(ui.bNumeroDetailler, &fGazettes::bNumeroDetailler_Click);
    bouton(ui.bNumeroVisualiser, &fGazettes::bNumeroVisualiser_Click);
    bouton(ui.bArticleAjouter, &fGazettes::bArticleAjouter_Click);
    bouton(ui.bArticleDetailler, &fGazettes::bArticleDetailler_Click);
    bouton(ui.bArticleVisualiser, &fGazettes::bArticleVisualiser_Click);
    bouton(ui.bPersoAjouter, &fGazettes::bPersoAjouter_Click);
    bouton(ui.bPersoDetailler, &fGazettes::bPersoDetailler_Click);

    // Each grid gets three handlers; KeyUp's key and shift arguments are not passed on.
    auto grille = [this](ui::Grille* g, void (fGazettes::*clic)(), void (fGazettes::*double_clic)(),
                         void (fGazettes::*touche)()) {
        ui::Connecter(g, &ui::Grille::Click, this, [this, clic] { (this->*clic)(); });
        ui::Connecter(g, &ui::Grille::DblClick, this, [this, double_clic] { (this->*double_clic)(); });
        ui::Connecter(g, &ui::Grille::KeyUp, this, [this, touche](int&, int) { (this->*touche)(); });
    };
    grille(ui.msNumeros, &fGazettes::msNumeros_Click, &fGazettes::msNumeros_DblClick, &fGazettes::msNumeros_KeyUp);
    grille(ui.msArticles, &fGazettes::msArticles_Click, &fGazettes::msArticles_DblClick,
           &fGazettes::msArticles_KeyUp);
    grille(ui.msArticle_Perso, &fGazettes::msArticle_Perso_Click, &fGazettes::msArticle_Perso_DblClick,
           &fGazettes::msArticle_Perso_KeyUp);

    // A double click on the titles list opens the title editor on the current title.
    ui::Connecter(ui.lbGazettes, &ui::ListBox::DblClick, this, [this] { lbGazettes_DblClick(); });

    auto menu = [this](QAction* a, void (fGazettes::*gestionnaire)()) {
        ui::Connecter(a, &QAction::triggered, this, [this, gestionnaire](bool) { (this->*gestionnaire)(); });
    };
    menu(ui.mAffichageGazettes, &fGazettes::mAffichageGazettes_Click);
    menu(ui.mAffichageNumeros, &fGazettes::mAffichageNumeros_Click);
    menu(ui.mAffichageArticles, &fGazettes::mAffichageArticles_Click);
    menu(ui.mAffichageArticlesPersonnels, &fGazettes::mAffichageArticlesPersonnels_Click);
    menu(ui.mEditionRechercherTitre, &fGazettes::mEditionRechercherTitre_Click);

    // The ten lookup lists of "Affichage - Rubriques".
    for (const fenetre_principale::MenuRubrique& m : fenetre_principale::Menus_Rubriques()) {
        // The menu name is copied into the lambda, which passes it to Menu_Rubrique_Click when the
        // entry is triggered.
        const QString nom = m.menu;
        ui::Connecter(&ui::MenuExistant(this, nom), &QAction::triggered, this,
                      [nom](bool) { fenetre_principale::Menu_Rubrique_Click(nom); });
    }
}

// ---- Titles ------------------------------------------------------------------

void fGazettes::Gazette_Detailler() {
    // The list is shown again whatever the editor did, saved or not.
    Editeur_Gazette_Afficher();
    Gazette_Affiche_Liste();
}

void fGazettes::Gazette_Rechercher() {
    // After the search, a chosen title is listed; with none chosen the title label is cleared.
    Chercher_Gazette_Afficher();
    if (Courants.No_Gazette_Courant != 0)
        Gazette_Affiche_Liste();
    else
        ui.lGazetteTitre->setText(QString());
}

void fGazettes::lbGazettes_DblClick() { Gazette_Detailler(); }

void fGazettes::bGazetteAjouter_Click() {
    // Zero makes the editor open on a new title.
    Courants.No_Gazette_Courant = 0;
    Editeur_Gazette_Afficher();
    // A title saved there is handed back as current: the list must show it, or the
    // next issue would go to a title that is not on screen.
    if (Courants.No_Gazette_Courant != 0) Gazette_Affiche_Liste();
}

void fGazettes::bGazetteDetailler_Click() { Gazette_Detailler(); }

void fGazettes::mEditionRechercherTitre_Click() { Gazette_Rechercher(); }

// ---- Issues ------------------------------------------------------------------

void fGazettes::bNumeroAjouter_Click() {
    // Zero makes the editor open on a new issue; the list is refreshed afterwards.
    Courants.No_Numero_Courant = 0;
    Editeur_Numero_Afficher();
    Numeros_Affiche_Liste();
}

void fGazettes::bNumeroDetailler_Click() {
    // Without a current issue the editor is not opened.
    if (Courants.No_Numero_Courant == 0) {
        ui::MsgBox(QStringLiteral("Veuillez sélectionner un numéro de ce gazette ou de cette revue."),
                   ui::vbExclamation);
        return;
    }
    Editeur_Numero_Afficher();
    Numeros_Affiche_Liste();
}

void fGazettes::bNumeroVisualiser_Click() {
    if (Courants.No_Numero_Courant == 0) {
        ui::MsgBox(QStringLiteral("Veuiller sélectionner un numéro."), ui::vbExclamation);
        return;
    }
    // Looks up the current issue by number to read its IMAGE column.
    auto& numeros = *Tables.Table_Numeros;
    numeros.setIndex(QStringLiteral("IDX_NUMERO_NO"));
    numeros.Seek(QStringLiteral("="), {QVariant(Courants.No_Numero_Courant)});
    // An issue without a cover image gets a notice and the viewer is not opened.
    if (Sans_Null(numeros["IMAGE"].Value()).isEmpty()) {
        ui::MsgBox(QStringLiteral("Pour ce numéro ") + Numero_Libelle(Courants.No_Numero_Courant) +
                       QStringLiteral(" aucune image de couverture n'est définie."),
                   ui::vbExclamation);
        return;
    }
    // The viewer is told to show the issue cover (1); the article path sets 2.
    Session.Mode_Image = 1;
    Image_Fenetre_Afficher();
}

void fGazettes::msNumeros_Click() {
    auto& grille = *ui.msNumeros;
    // An empty grid refreshes the articles list but leaves No_Numero_Courant as it was.
    if (grille.Vide()) {
        Articles_Affiche_Liste();
        return;
    }
    // The row's data is narrowed to qint16 to become the current issue number.
    Courants.No_Numero_Courant = qint16(grille.RowData(grille.Row()));
    // A row whose data is zero or less changes the current number but leaves the picture and the
    // articles list as they were.
    if (Courants.No_Numero_Courant > 0) {
        auto& numeros = *Tables.Table_Numeros;
        numeros.setIndex(QStringLiteral("IDX_NUMERO_NO"));
        numeros.Seek(QStringLiteral("="), {QVariant(Courants.No_Numero_Courant)});
        Image_Afficher(Sans_Null(numeros["IMAGE"].Value()), Dossier_Site_Couvertures, *ui.imageNumero,
                       *ui.imageNumeroModele, *ui.lImageNumeroErreur);
        Articles_Affiche_Liste();
        // Runs after the picture is shown, so the grid narrows or widens with its visibility.
        Form_Resize();
    }
}

// Opens the editor on whatever issue is current, then lists the issues again.
void fGazettes::msNumeros_DblClick() {
    Editeur_Numero_Afficher();
    Numeros_Affiche_Liste();
}

// ---- Articles ----------------------------------------------------------------

void fGazettes::bArticleAjouter_Click() {
    // Zero makes the editor open on a new article.
    Courants.No_Article_Courant = 0;
    Editeur_Article_Afficher();
    Articles_Affiche_Liste();
}

void fGazettes::bArticleDetailler_Click() {
    // Without a current article the editor is not opened.
    if (Courants.No_Article_Courant == 0) {
        ui::MsgBox(QStringLiteral("Veuillez sélectionner un article de ce numéro"), ui::vbExclamation);
        return;
    }
    Editeur_Article_Afficher();
    Articles_Affiche_Liste();
}

void fGazettes::bArticleVisualiser_Click() {
    if (Courants.No_Article_Courant == 0) {
        ui::MsgBox(QStringLiteral("Veuiller sélectionner un article."), ui::vbExclamation);
        return;
    }
    // Looks up the current article by number to read its IMAGE column.
    auto& articles = *Tables.Table_Articles;
    articles.setIndex(QStringLiteral("IDX_NO_ARTICLE"));
    articles.Seek(QStringLiteral("="), {QVariant(Courants.No_Article_Courant)});
    if (Sans_Null(articles["IMAGE"].Value()).isEmpty()) {
        ui::MsgBox(QStringLiteral("Cet article n°") + Article_Libelle(Courants.No_Article_Courant) +
                       QStringLiteral(" ne possède pas d'image."),
                   ui::vbExclamation);
        return;
    }
    // The viewer is told to show the article picture (2), not an issue cover.
    Session.Mode_Image = 2;
    Image_Fenetre_Afficher();
}

void fGazettes::msArticles_Click() {
    auto& grille = *ui.msArticles;
    if (grille.Vide()) {
        // No article listed: none stays current, so no copy can be tied to one of another issue,
        // and the picture of the article listed before goes with it.
        Courants.No_Article_Courant = 0;
        ui.imageArticle->setVisible(false);
        ui.iMageArticleErreur->setText(QString());
        Articles_Perso_Affiche_Liste();
        return;
    }
    // The row's data, narrowed to qint16, becomes the current article.
    Courants.No_Article_Courant = qint16(grille.RowData(grille.Row()));
    auto& articles = *Tables.Table_Articles;
    articles.setIndex(QStringLiteral("IDX_NO_ARTICLE"));
    articles.Seek(QStringLiteral("="), {QVariant(Courants.No_Article_Courant)});
    Image_Afficher(Sans_Null(articles["IMAGE"].Value()), Dossier_Site_Articles, *ui.imageArticle,
                   *ui.imageArticleModele, *ui.iMageArticleErreur);
    Articles_Perso_Affiche_Liste();
    // The grid narrows or widens with the picture.
    Form_Resize();
}

// Opens the editor on the current article, then lists the articles again.
void fGazettes::msArticles_DblClick() {
    Editeur_Article_Afficher();
    Articles_Affiche_Liste();
}

// ---- Personal copies ---------------------------------------------------------

void fGazettes::bPersoAjouter_Click() {
    // Zero makes the editor open on a new copy.
    Courants.No_Article_Perso_Courant = 0;
    Editeur_Article_Perso_Afficher();
    Articles_Perso_Affiche_Liste();
}

void fGazettes::bPersoDetailler_Click() {
    // Without a current copy the editor is not opened.
    if (Courants.No_Article_Perso_Courant == 0) {
        ui::MsgBox(QStringLiteral("Veuillez sélectionner un article possédé personnellement."), ui::vbExclamation);
        return;
    }
    Editeur_Article_Perso_Afficher();
    Articles_Perso_Affiche_Liste();
}

// Only sets the current copy; nothing else is shown or refreshed.
void fGazettes::msArticle_Perso_Click() {
    auto& grille = *ui.msArticle_Perso;
    // The blank row of the empty grid names no copy.
    Courants.No_Article_Perso_Courant = grille.Vide() ? 0 : qint16(grille.RowData(grille.Row()));
}

// Opens the copy editor on the current copy, then lists the copies again.
void fGazettes::msArticle_Perso_DblClick() {
    Editeur_Article_Perso_Afficher();
    Articles_Perso_Affiche_Liste();
}

// ---- Keyboard moves ----------------------------------------------------------
// A row reached with the keyboard becomes the current record as a clicked one
// does, so that the buttons work on the row that is shown selected.

namespace {
// True only when the grid has rows and the selected row's data differs from the current number:
// with 12 current, a key that moves to a row holding 15 gives true and the click handler runs; a
// key that leaves the selection on 12 gives false and nothing is reloaded.
bool Autre_Ligne(const ui::Grille& grille, int courant) {
    return !grille.Vide() && grille.RowData(grille.Row()) != courant;
}
}  // namespace

// Reloads the picture and articles only when the keyboard moved to another issue.
void fGazettes::msNumeros_KeyUp() {
    if (Autre_Ligne(*ui.msNumeros, Courants.No_Numero_Courant)) msNumeros_Click();
}

// Reloads the picture and copies only when the keyboard moved to another article.
void fGazettes::msArticles_KeyUp() {
    if (Autre_Ligne(*ui.msArticles, Courants.No_Article_Courant)) msArticles_Click();
}

// Updates the current copy only when the keyboard moved to another one.
void fGazettes::msArticle_Perso_KeyUp() {
    if (Autre_Ligne(*ui.msArticle_Perso, Courants.No_Article_Perso_Courant)) msArticle_Perso_Click();
}

// ---- Display menu: the editors on whatever the browse left current ----------

void fGazettes::mAffichageGazettes_Click() { Gazette_Detailler(); }
// Unlike the buttons, these entries open the editors without listing anything again afterwards.
void fGazettes::mAffichageNumeros_Click() { Editeur_Numero_Afficher(); }
void fGazettes::mAffichageArticles_Click() { Editeur_Article_Afficher(); }
void fGazettes::mAffichageArticlesPersonnels_Click() { Editeur_Article_Perso_Afficher(); }
