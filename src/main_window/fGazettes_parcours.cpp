// The issues grid: the issues of the current title, sorted by their printed number.
#include <QHash>
#include <algorithm>
#include <vector>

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
    // What is left is shown from the top, whatever was scrolled before.
    grille.setTopRow(1);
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

    if (Courants.No_Gazette_Courant == 0) {
        ui::MsgBox(QStringLiteral("Veuillez au préalable sélectionner un gazette."), ui::vbExclamation);
        // The grid is empty: no issue, hence no article, stays current.
        Courants.No_Numero_Courant = 0;
        Articles_Affiche_Vide();
        return;
    }

    auto& numeros = *Tables.Table_Numeros;
    numeros.setIndex(QStringLiteral("IDX_NUMERO_GAZETTE"));
    numeros.Seek(QStringLiteral("="), {QVariant(Courants.No_Gazette_Courant)});
    const QString code = Gazette_Libelle(Courants.No_Gazette_Courant);
    if (numeros.NoMatch()) {
        Numero_Affiche_Vide();
        ui.lInfoNumero->setText(QStringLiteral("Ce gazette : ") + code + QLatin1Char(' ') +
                                Entre_Guillemets(ui.lGazetteTitre->text()) +
                                QStringLiteral(" n'a pas de numéro connu dans la base."));
        return;
    }

    ui.lInfoNumero->setVisible(true);

    // The rows are put in the grid's generic ascending order of their printed
    // number (column 1) before they are added: the order that the grid's sort
    // gives, rows keeping their data, without moving every cell once added.
    struct Rangee {
        QString cellules;
        QString numero;
        int no;
    };
    std::vector<Rangee> rangees;
    // Publishers and formats repeat from issue to issue: each name is read once a fill.
    QHash<int, QString> editeurs, formats;
    auto nom = [](QHash<int, QString>& noms, QString (*lire)(qint16), int no) {
        auto it = noms.constFind(no);
        return it != noms.constEnd() ? *it : *noms.insert(no, lire(qint16(no)));
    };
    while (!numeros.Eof() && numeros["NO_GAZETTE"].Value().toInt() == Courants.No_Gazette_Courant) {
        const int no = numeros["NO_NUMERO"].Value().toInt();
        const QString numero = Sans_Null(numeros["NUM_NUMERO"].Value()).replace(QLatin1Char('\t'), QLatin1Char(' '));
        rangees.push_back({Ligne({QStringLiteral("  ") + Numero_Libelle(qint16(no)), numero, Numero_Date_Texte(),
                                  nom(editeurs, Editeur_Nom, numeros["NO_EDITEUR"].Value().toInt()),
                                  Sauf_Zero(numeros["NB_PAGES"].Value()),
                                  nom(formats, Format_Nom, numeros["NO_FORMAT"].Value().toInt()),
                                  Sans_Null(numeros["NOTE"].Value())}),
                           numero, no});
        numeros.MoveNext();
    }
    std::stable_sort(rangees.begin(), rangees.end(), [](const Rangee& a, const Rangee& b) {
        return ui::Comparer_Generique(a.numero, b.numero) < 0;
    });
    // Added at the bottom as AddItem does, the rows made all at once (a long title
    // would otherwise grow the grid one row at a time).
    int ligne = grille.Rows();
    grille.setRows(ligne + int(rangees.size()));
    for (const Rangee& r : rangees) {
        const QStringList cellules = r.cellules.split(QLatin1Char('\t'));
        for (int c = 0; c < cellules.size() && c < grille.Cols(); ++c)
            if (!cellules[c].isEmpty())
                grille.setTextMatrix(ligne, c, cellules[c]);
        grille.setRowData(ligne++, r.no);
    }

    Session.Chargement_En_Cours = false;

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

    const int courante = Grille_Reselectionner(grille, Courants.No_Numero_Courant);
    if (Courants.No_Numero_Courant != 0 && grille.RowData(courante) == Courants.No_Numero_Courant)
        grille.setTopRow(courante);
    grille.setCol(0);
    msNumeros_Click();

    ui.msNumeros->setVisible(true);
    ui.bNumeroDetailler->setEnabled(true);
    ui.bNumeroAjouter->setEnabled(Session.Mode_Administrateur);
    ui.bNumeroAjouter->setVisible(true);
    ui.bNumeroDetailler->setVisible(true);

    Form_Resize();
}
