// The articles grid: the articles of the current issue.
#include "main_window/fGazettes.h"
#include "main_window/fGazettes_grilles.h"
#include "session/listes.h"
#include "session/mGazettes.h"
#include "session/textes.h"

using namespace mGazettes;
using namespace grilles;

void fGazettes::Articles_Affiche_Liste() {
    auto& grille = *ui.msArticles;
    ui.lInfoArticle->setText(QString());
    // The article current before the refill, shown again when it is still listed.
    const qint16 precedent = Courants.No_Article_Courant;
    Grille_Lignes_Vider(grille);

    if (Courants.No_Numero_Courant == 0) {
        Articles_Affiche_Vide();
        Articles_Perso_Affiche_Liste();
        return;
    }

    auto& articles = *Tables.Table_Articles;
    articles.setIndex(QStringLiteral("IDX_NO_ARTICLE_NUMERO"));
    articles.Seek(QStringLiteral("="), {QVariant(Courants.No_Numero_Courant)});
    if (!articles.NoMatch()) {
        while (!articles.Eof() && articles["NO_NUMERO"].Value().toInt() == Courants.No_Numero_Courant) {
            const QVariant no = articles["NO_ARTICLE"].Value();
            grille.AddItem(Ligne({QStringLiteral("  ") + Article_Libelle(qint16(no.toInt())),
                                  Sans_Null(articles["TITRE_ARTICLE"].Value()),
                                  Auteur_Nom(qint16(articles["NO_AUTEUR"].Value().toInt())),
                                  Sauf_Zero(articles["NUM_PAGE"].Value()),
                                  Genre_Nom(qint16(articles["NO_GENRE"].Value().toInt())),
                                  Sans_Null(articles["NOTE"].Value())}));
            grille.setRowData(grille.Rows() - 1, no.toInt());
            articles.MoveNext();
        }
    }

    Session.Chargement_En_Cours = false;

    if (grille.Rows() > 2)
        grille.RemoveItem(1);

    const QString code = Entre_Guillemets(Numero_Libelle(Courants.No_Numero_Courant));
    if (grille.Rows() != 2)
        ui.lInfoArticle->setText(QStringLiteral("Liste des ") + QString::number(grille.Rows() - 1) +
                                 QStringLiteral(" articles exitants pour ce numéro : ") + code);
    else if (grille.TextMatrix(1, 0).isEmpty())
        ui.lInfoArticle->setText(QStringLiteral("Aucun article existe pour ce numéro : ") + code);
    else
        ui.lInfoArticle->setText(QStringLiteral("Un seul article existe pour ce numéro : ") + code);

    Grille_Reselectionner(grille, precedent);
    msArticles_Click();

    ui.msArticles->setVisible(true);
    ui.bArticleDetailler->setEnabled(true);
    ui.bArticleAjouter->setEnabled(Session.Mode_Administrateur);
    ui.bArticleAjouter->setVisible(true);
    ui.bArticleDetailler->setVisible(true);
    Form_Resize();
}
