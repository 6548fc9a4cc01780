// The issues grid: the issues of the current title, sorted by their printed number.
#include "main_window/fGazettes.h"
#include "main_window/fGazettes_grilles.h"
#include "session/listes.h"
#include "session/mGazettes.h"
#include "session/textes.h"
#include "ui/boites.h"

using namespace mGazettes;

using namespace grilles;

void fGazettes::Grille_Lignes_Vider(ui::Grille& grille) {
    while (grille.Rows() > 2)
        grille.RemoveItem(grille.Rows() - 1);
    for (int c = 0; c < grille.Cols(); ++c)
        grille.setTextMatrix(1, c, QString());
    // The blank row names no record.
    grille.setRowData(1, 0);
}

int fGazettes::Grille_Reselectionner(ui::Grille& grille, long cle) {
    int ligne = 1;
    for (int r = 1; r < grille.Rows(); ++r) {
        if (cle != 0 && grille.RowData(r) == cle) {
            ligne = r;
            break;
        }
    }
    grille.setRow(ligne);
    return ligne;
}

void fGazettes::Numeros_Affiche_Liste() {
    auto& grille = *ui.msNumeros;
    ui.lInfoNumero->setText(QString());
    Grille_Lignes_Vider(grille);

    if (No_Gazette_Courant == 0) {
        ui::MsgBox(QStringLiteral("Veuillez au préalable sélectionner un gazette."), ui::vbExclamation);
        // The grid is empty: no issue, hence no article, stays current.
        No_Numero_Courant = 0;
        Articles_Affiche_Vide();
        return;
    }

    auto& numeros = *Table_Numeros;
    numeros.setIndex(QStringLiteral("IDX_NUMERO_GAZETTE"));
    numeros.Seek(QStringLiteral("="), {QVariant(No_Gazette_Courant)});
    const QString code = Gazette_Libelle(No_Gazette_Courant);
    if (numeros.NoMatch()) {
        Numero_Affiche_Vide();
        ui.lInfoNumero->setText(QStringLiteral("Ce gazette : ") + code + QLatin1Char(' ') +
                                Entre_Guillemets(ui.lGazetteTitre->text()) +
                                QStringLiteral(" n'a pas de numéro connu dans la base."));
        return;
    }

    ui.lInfoNumero->setVisible(true);

    while (!numeros.Eof() && numeros["NO_GAZETTE"].Value().toInt() == No_Gazette_Courant) {
        const QVariant no = numeros["NO_NUMERO"].Value();
        const QString cellules = Ligne({QStringLiteral("  ") + Numero_Libelle(qint16(no.toInt())),
                                        Sans_Null(numeros["NUM_NUMERO"].Value()), Numero_Date_Texte(),
                                        Editeur_Nom(qint16(numeros["NO_EDITEUR"].Value().toInt())),
                                        Sauf_Zero(numeros["NB_PAGES"].Value()),
                                        Format_Nom(qint16(numeros["NO_FORMAT"].Value().toInt())),
                                        Sans_Null(numeros["NOTE"].Value())});
        grille.AddItem(cellules);
        grille.setRowData(grille.Rows() - 1, no.toInt());
        numeros.MoveNext();
    }

    Chargement_En_Cours = false;

    if (grille.Rows() > 2)
        grille.RemoveItem(1);

    const QString titre = ui.lGazetteTitre->text();
    if (grille.Rows() == 2)
        ui.lInfoNumero->setText(QStringLiteral("Un seul numéro pour ce titre  ") + Entre_Guillemets(code) +
                                QStringLiteral(" : ") + titre);
    else
        ui.lInfoNumero->setText(QStringLiteral("Liste des ") + QString::number(grille.Rows() - 1) +
                                QStringLiteral(" numéros pour ce titre ") + Entre_Guillemets(code) +
                                QStringLiteral(" : ") + titre);

    // By printed number: numbers by value, before the other texts.
    grille.setCol(1);
    grille.setSort(ui::flexSortGenericAscending);

    const int ligne = Grille_Reselectionner(grille, No_Numero_Courant);
    if (No_Numero_Courant != 0 && grille.RowData(ligne) == No_Numero_Courant)
        grille.setTopRow(ligne);
    grille.setCol(0);
    msNumeros_Click();

    ui.msNumeros->setVisible(true);
    ui.bNumeroDetailler->setEnabled(true);
    ui.bNumeroAjouter->setEnabled(Mode_Administrateur);
    ui.bNumeroAjouter->setVisible(true);
    ui.bNumeroDetailler->setVisible(true);

    Form_Resize();
}
