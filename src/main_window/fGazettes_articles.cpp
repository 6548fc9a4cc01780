// The articles grid: the articles of the current issue.
#include "main_window/fGazettes.h"
#include "main_window/fGazettes_grilles.h"
#include "session/listes.h"
#include "session/mGazettes.h"
#include "catalogue/cles.h"
#include "session/parcours.h"
#include "catalogue/textes.h"

using namespace mGazettes;
using namespace grilles;

// Rebuilds the grid from the articles whose NO_NUMERO equals the current issue, then restores the
// earlier selection and refreshes the info label, the buttons and the layout. With no current
// issue (No_Numero_Courant 0), the grid is shown empty and the personal-copies grid is refilled
// before returning.
void fGazettes::Articles_Affiche_Liste() {
    auto& grille = *ui.msArticles;
    ui.lInfoArticle->setText(QString());
    // The article current before the refill, shown again when it is still listed.
    const qint16 precedent = Courants.No_Article_Courant;
    Remplissage_Grille::Vider(grille);

    if (Courants.No_Numero_Courant == 0) {
        Articles_Affiche_Vide();
        Articles_Perso_Affiche_Liste();
        return;
    }

    Remplissage_Grille remplissage(grille);
    // Each row carries its article number as its key, which Reselectionner uses later to find the
    // previous article again.
    Parcourir_Egaux(*Tables.Table_Articles, QStringLiteral("IDX_NO_ARTICLE_NUMERO"), QStringLiteral("NO_NUMERO"),
                    QVariant(Courants.No_Numero_Courant), [&](dao::Recordset& articles) {
                        const int no = articles["NO_ARTICLE"].Value().toInt();
                        remplissage.Ligne({QStringLiteral("  ") + Article_Libelle(qint16(no)),
                                           Sans_Null(articles["TITRE_ARTICLE"].Value()),
                                           Auteur_Nom(qint16(articles["NO_AUTEUR"].Value().toInt())),
                                           Sauf_Zero(articles["NUM_PAGE"].Value()),
                                           Genre_Nom(qint16(articles["NO_GENRE"].Value().toInt())),
                                           Sans_Null(articles["NOTE"].Value())},
                                          no);
                    });
    remplissage.Terminer();

    // Only a filled list clears the loading mark; the early return for no issue leaves it as it
    // was.
    Session.Chargement_En_Cours = false;

    const QString code = Entre_Guillemets(Numero_Libelle(Courants.No_Numero_Courant));
    // Row 0 is the header, so the count is Rows() - 1: five rows read "Liste des 4 articles". A
    // two-row grid whose first cell is empty counts as no article.
    if (grille.Rows() != 2)
        ui.lInfoArticle->setText(QStringLiteral("Liste des ") + QString::number(grille.Rows() - 1) +
                                 QStringLiteral(" articles exitants pour ce numéro : ") + code);
    else if (grille.TextMatrix(1, 0).isEmpty())
        ui.lInfoArticle->setText(QStringLiteral("Aucun article existe pour ce numéro : ") + code);
    else
        ui.lInfoArticle->setText(QStringLiteral("Un seul article existe pour ce numéro : ") + code);

    Remplissage_Grille::Reselectionner(grille, precedent);
    // The grid's click handler runs on whatever row is now selected, just as a user click would.
    msArticles_Click();

    ui.msArticles->setVisible(true);
    ui.bArticleDetailler->setEnabled(true);
    // Detailler is always enabled, whereas Ajouter is enabled only in administrator mode.
    ui.bArticleAjouter->setEnabled(Session.Mode_Administrateur);
    ui.bArticleAjouter->setVisible(true);
    ui.bArticleDetailler->setVisible(true);
    Form_Resize();
}
