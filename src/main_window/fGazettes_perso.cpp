// The personal-copies grid: the user's copies of the current title.
#include "main_window/fGazettes.h"
#include "main_window/fGazettes_grilles.h"
#include "session/listes.h"
#include "session/mGazettes.h"
#include "catalogue/cles.h"
#include "session/parcours.h"
#include "catalogue/textes.h"
#include "session/champs.h"

using namespace mGazettes;
using namespace grilles;

// Remembers the current copy, clears the grid and the current copy, then lists the copies of the
// current title, each with NO_ARTICLE_PERSO as its row data. The remembered copy becomes current
// again only if it is listed.
void fGazettes::Articles_Perso_Affiche_Liste() {
    auto& grille = *ui.msArticle_Perso;
    ui.lInfoPersonnel->setText(QString());
    // The copy the user chose stays current, highlighted, while it is listed; no
    // other copy becomes current without a click, and a copy of another title
    // never stays current.
    const qint16 precedent = Courants.No_Article_Perso_Courant;
    Remplissage_Grille::Vider(grille);
    // Reset before the early return, so with no title no copy stays current.
    Courants.No_Article_Perso_Courant = 0;

    if (Courants.No_Gazette_Courant == 0)
        return;

    Remplissage_Grille remplissage(grille);
    const int n = Parcourir_Egaux(
        *Tables.Table_Articles_Perso, QStringLiteral("IDX_ARTICLE_GAZETTES"), QStringLiteral("NO_GAZETTE"),
        QVariant(Courants.No_Gazette_Courant), [&](dao::Recordset& copies) {
            const int no = copies["NO_ARTICLE_PERSO"].Value().toInt();
            const int gazette = copies["NO_GAZETTE"].Value().toInt();
            const int article = copies["NO_ARTICLE"].Value().toInt();
            // A zero title or article number shows as a blank cell rather than a label.
            remplissage.Ligne({QStringLiteral("  ") + Article_Perso_Libelle(qint16(no)),
                               gazette == 0 ? QString() : Gazette_Libelle(qint16(gazette)),
                               article == 0 ? QString() : Article_Libelle(qint16(article)),
                               Support_Nom(qint16(copies["NO_SUPPORT"].Value().toInt())),
                               copies["ARCHIVE"].Value().toBool() ? QStringLiteral("Oui") : QStringLiteral("Non"),
                               Sans_Null(copies["NOTE"].Value())},
                              no);
        });
    // With no copy, the empty state is shown and the grid is not finished.
    if (n == 0) {
        Articles_Perso_Affiche_Vide();
        return;
    }
    remplissage.Terminer();

    Session.Chargement_En_Cours = false;

    const QString code = Entre_Guillemets(Gazette_Libelle(Courants.No_Gazette_Courant));
    // Rows() counts the header: two rows with a blank first cell are taken as no copy, and the
    // detail button is hidden.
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

    // Restores the remembered copy only when the row Reselectionner returns holds it. For example,
    // if copy 7 is gone, none stays current.
    if (precedent != 0 && grille.RowData(Remplissage_Grille::Reselectionner(grille, precedent)) == precedent)
        Courants.No_Article_Perso_Courant = precedent;

    ui.msArticle_Perso->setVisible(true);
    ui.bPersoAjouter->setEnabled(Session.Mode_Administrateur);
    // Adding a copy is offered only while an article is current, and enabled only for the
    // administrator.
    ui.bPersoAjouter->setVisible(Courants.No_Article_Courant != 0);
}
