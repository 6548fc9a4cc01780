// The title list on the left and the header of the selected title.
#include "main_window/fGazettes.h"
#include "session/mGazettes.h"
#include "catalogue/textes.h"

using namespace mGazettes;

void fGazettes::Gazette_Affiche_Liste() {
    auto& liste = *ui.lbGazettes;
    liste.Clear();

    auto& gazettes = *Tables.Table_Gazettes;
    gazettes.setIndex(QStringLiteral("IDX_GAZETTE_NO"));
    if (gazettes.RecordCount() > 0) {
        gazettes.MoveFirst();
        while (!gazettes.Eof()) {
            liste.AddItem(Sans_Null(gazettes["TITRE_GAZETTE"].Value()));
            liste.setItemData(liste.NewIndex(), gazettes["NO_GAZETTE"].Value().toInt());
            gazettes.MoveNext();
        }
    }

    ui.lnbGazettes->setText(QString::number(liste.ListCount()) + QStringLiteral(" gazettes ou revues"));

    // A catalogue without titles selects nothing and shows the empty header.
    if (liste.ListCount() == 0) {
        Courants.No_Gazette_Courant = 0;
        Gazette_A_Articles = false;
        Gazette_Affiche_Vide();
        return;
    }

    // The current title again, by its number; the first title when it is gone.
    int index = 0;
    if (Courants.No_Gazette_Courant != 0) {
        for (int i = 0; i < liste.ListCount(); ++i) {
            if (liste.ItemData(i) == Courants.No_Gazette_Courant) {
                index = i;
                break;
            }
        }
    }
    // Runs lbGazettes_Click, as a user's choice does.
    liste.setListIndex(index);
}

void fGazettes::lbGazettes_Click() {
    const int index = ui.lbGazettes->ListIndex();
    if (index < 0)
        return;
    Courants.No_Gazette_Courant = qint16(ui.lbGazettes->ItemData(index));
    Gazette_Selectionner();
}

void fGazettes::Gazette_Selectionner() {
    Gazette_A_Articles = Gazette_Avec_Articles();

    if (Courants.No_Gazette_Courant == 0)
        return;

    auto& gazettes = *Tables.Table_Gazettes;
    gazettes.setIndex(QStringLiteral("IDX_GAZETTE_NO"));
    gazettes.Seek(QStringLiteral("="), {QVariant(qint16(ui.lbGazettes->ItemData(ui.lbGazettes->ListIndex())))});
    // A title gone from the table since the last refill shows the empty header.
    if (gazettes.NoMatch()) {
        Gazette_Affiche_Vide();
        return;
    }

    ui.lNoGazette->setText(Gazette_Libelle(qint16(gazettes["NO_GAZETTE"].Value().toInt())));
    ui.lGazetteTitre->setText(Sans_Null(gazettes["TITRE_GAZETTE"].Value()));
    // The empty header of a closed session greyed the button; a shown title has its editor.
    ui.bGazetteDetailler->setEnabled(true);

    Numeros_Affiche_Liste();
}

void fGazettes::Gazette_Affiche_Vide() {
    ui.lGazetteTitre->setText(QString());
    ui.lNoGazette->setText(QString());
    Session.Chargement_En_Cours = true;
    ui.bGazetteDetailler->setEnabled(false);
    ui.bGazetteAjouter->setEnabled(true);
    Courants.No_Numero_Courant = 0;
    Numero_Affiche_Vide();
    Form_Resize();
}
