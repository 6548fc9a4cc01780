// Empty states of the issues, articles and personal-copies grids.
#include "main_window/fGazettes.h"
#include "session/parcours.h"
#include "session/mGazettes.h"

using namespace mGazettes;

// Empties the issues grid and clears the current issue, then calls Articles_Affiche_Vide, which in
// turn calls Articles_Perso_Affiche_Vide. Emptying the issues grid therefore also empties the two
// grids that depend on it.
void fGazettes::Numero_Affiche_Vide() {
    Remplissage_Grille::Vider(*ui.msNumeros);
    Courants.No_Numero_Courant = 0;
    ui.msNumeros->setVisible(true);
    ui.lInfoNumero->setText(QString());
    ui.lImageNumeroErreur->setVisible(false);
    ui.bNumeroAjouter->setVisible(true);
    ui.bNumeroDetailler->setVisible(false);
    ui.bNumeroVisualiser->setVisible(false);
    ui.imageNumero->setVisible(false);
    Articles_Affiche_Vide();
    Form_Resize();
}

// Seeks the first issue of the current title, then walks the issues while NO_GAZETTE matches,
// seeking an article by each issue number. For example, with issues 10 and 11 and an article only
// in 11, it returns true on the second issue.
bool fGazettes::Gazette_Avec_Articles() {
    if (Courants.No_Gazette_Courant == 0)
        return false;
    auto& articles = *Tables.Table_Articles;
    auto& numeros = *Tables.Table_Numeros;
    articles.setIndex(QStringLiteral("IDX_NO_ARTICLE_NUMERO"));
    numeros.setIndex(QStringLiteral("IDX_NUMERO_GAZETTE"));
    numeros.Seek(QStringLiteral("="), {QVariant(Courants.No_Gazette_Courant)});
    if (numeros.NoMatch())
        return false;
    while (!numeros.Eof() && numeros["NO_GAZETTE"].Value().toInt() == Courants.No_Gazette_Courant) {
        articles.Seek(QStringLiteral("="), {numeros["NO_NUMERO"].Value()});
        if (!articles.NoMatch())
            return true;
        numeros.MoveNext();
    }
    return false;
}

void fGazettes::Articles_Affiche_Vide() {
    Remplissage_Grille::Vider(*ui.msArticles);
    // No article listed: none stays current (a new copy could be tied to it).
    Courants.No_Article_Courant = 0;
    // The empty articles state sets Chargement_En_Cours; only a filled issues or copies grid
    // clears it.
    Session.Chargement_En_Cours = true;
    ui.bArticleDetailler->setVisible(false);
    ui.bArticleVisualiser->setVisible(false);
    // Adding an article is offered only while an issue is current.
    ui.bArticleAjouter->setVisible(Courants.No_Numero_Courant != 0);
    ui.lInfoArticle->setText(QString());
    ui.imageArticle->setVisible(false);
    ui.iMageArticleErreur->setVisible(false);
    Articles_Perso_Affiche_Vide();
    Form_Resize();
}

void fGazettes::Articles_Perso_Affiche_Vide() {
    Remplissage_Grille::Vider(*ui.msArticle_Perso);
    Courants.No_Article_Perso_Courant = 0;
    ui.msArticle_Perso->setVisible(true);
    // Adding a copy is offered only for a title that has articles, and only to the administrator.
    ui.bPersoAjouter->setVisible(Gazette_A_Articles && Session.Mode_Administrateur);
    ui.lInfoPersonnel->setText(QString());
    ui.bPersoDetailler->setVisible(false);
}
