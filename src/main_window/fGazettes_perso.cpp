// The personal-copies grid: the user's copies of the current title.
#include "main_window/fGazettes.h"
#include "main_window/fGazettes_grilles.h"
#include "session/listes.h"
#include "session/mGazettes.h"
#include "session/textes.h"

using namespace mGazettes;
using namespace grilles;

void fGazettes::Articles_Perso_Affiche_Liste() {
    auto& grille = *ui.msArticle_Perso;
    ui.lInfoPersonnel->setText(QString());
    // The copy current before the refill, shown again when it is still listed;
    // a copy of another title never stays current.
    const qint16 precedent = Courants.No_Article_Perso_Courant;
    Grille_Lignes_Vider(grille);
    Courants.No_Article_Perso_Courant = 0;

    if (Courants.No_Gazette_Courant == 0)
        return;

    auto& copies = *Tables.Table_Articles_Perso;
    copies.setIndex(QStringLiteral("IDX_ARTICLE_GAZETTES"));
    copies.Seek(QStringLiteral("="), {QVariant(Courants.No_Gazette_Courant)});
    if (copies.NoMatch()) {
        Articles_Perso_Affiche_Vide();
        return;
    }

    while (!copies.Eof() && copies["NO_GAZETTE"].Value().toInt() == Courants.No_Gazette_Courant) {
        const QVariant no = copies["NO_ARTICLE_PERSO"].Value();
        const int gazette = copies["NO_GAZETTE"].Value().toInt();
        const int article = copies["NO_ARTICLE"].Value().toInt();
        grille.AddItem(Ligne({QStringLiteral("  ") + Article_Perso_Libelle(qint16(no.toInt())),
                              gazette == 0 ? QString() : Gazette_Libelle(qint16(gazette)),
                              article == 0 ? QString() : Article_Libelle(qint16(article)),
                              Support_Nom(qint16(copies["NO_SUPPORT"].Value().toInt())),
                              copies["ARCHIVE"].Value().toBool() ? QStringLiteral("Oui") : QStringLiteral("Non"),
                              Sans_Null(copies["NOTE"].Value())}));
        grille.setRowData(grille.Rows() - 1, no.toInt());
        copies.MoveNext();
    }

    Session.Chargement_En_Cours = false;
    if (grille.Rows() >= 3)
        grille.RemoveItem(1);

    const QString code = Entre_Guillemets(Gazette_Libelle(Courants.No_Gazette_Courant));
    if (grille.Rows() != 2) {
        ui.lInfoPersonnel->setText(QStringLiteral("Liste des ") + QString::number(grille.Rows() - 1) +
                                   QStringLiteral(" articles pour ce gazette : ") + code);
        ui.bPersoDetailler->setVisible(true);
    } else if (!grille.TextMatrix(1, 0).isEmpty()) {
        ui.lInfoPersonnel->setText(QStringLiteral("Un seul article pour ce gazette : ") + code);
        ui.bPersoDetailler->setVisible(true);
    } else {
        ui.lInfoPersonnel->setText(QStringLiteral("Aucun article pour ce gazette : ") + code);
        ui.bPersoDetailler->setVisible(false);
    }

    // The highlighted row is the current copy, as in the other two grids.
    Grille_Reselectionner(grille, precedent);
    msArticle_Perso_Click();

    ui.msArticle_Perso->setVisible(true);
    ui.bPersoAjouter->setEnabled(Session.Mode_Administrateur);
    ui.bPersoAjouter->setVisible(Courants.No_Article_Courant != 0);
}
