// The issues grid: the issues of the current title, sorted by their printed number.
#include <QHash>

#include "main_window/fGazettes.h"
#include "main_window/fGazettes_grilles.h"
#include "session/listes.h"
#include "session/mGazettes.h"
#include "catalogue/cles.h"
#include "session/parcours.h"
#include "catalogue/textes.h"
#include "session/champs.h"
#include "ui/boites.h"

using namespace mGazettes;

using namespace grilles;

// Clears the grid and its label. With no current title, it resets the current issue and the
// articles and stops. Otherwise it walks the issues whose NO_GAZETTE is the current title, writing
// one row per issue with NO_NUMERO as its row data.
void fGazettes::Numeros_Affiche_Liste() {
    auto& grille = *ui.msNumeros;
    ui.lInfoNumero->setText(QString());
    Remplissage_Grille::Vider(grille);

    if (Courants.No_Gazette_Courant == 0) {
        ui::MsgBox(QStringLiteral("Veuillez au préalable sélectionner un gazette."), ui::vbExclamation);
        // The grid is empty: no issue, hence no article, stays current.
        Courants.No_Numero_Courant = 0;
        Articles_Affiche_Vide();
        return;
    }

    Remplissage_Grille remplissage(grille);
    // Publishers and formats repeat from issue to issue: each name is read once a fill.
    QHash<int, QString> editeurs, formats;
    // Returns the cached name, or reads it with lire once and stores it. For example, three issues
    // of publisher 4 call Editeur_Nom(4) only once in a fill.
    auto nom = [](QHash<int, QString>& noms, QString (*lire)(qint16), int no) {
        auto it = noms.constFind(no);
        return it != noms.constEnd() ? *it : *noms.insert(no, lire(qint16(no)));
    };
    const int n = Parcourir_Egaux(
        *Tables.Table_Numeros, QStringLiteral("IDX_NUMERO_GAZETTE"), QStringLiteral("NO_GAZETTE"),
        QVariant(Courants.No_Gazette_Courant), [&](dao::Recordset& numeros) {
            const int no = numeros["NO_NUMERO"].Value().toInt();
            // Column 1 holds NUM_NUMERO, the printed number that Trier(1) sorts on below.
            remplissage.Ligne({QStringLiteral("  ") + Numero_Libelle(qint16(no)), Sans_Null(numeros["NUM_NUMERO"].Value()),
                               Numero_Date_Texte(), nom(editeurs, Editeur_Nom, numeros["NO_EDITEUR"].Value().toInt()),
                               Sauf_Zero(numeros["NB_PAGES"].Value()),
                               nom(formats, Format_Nom, numeros["NO_FORMAT"].Value().toInt()),
                               Sans_Null(numeros["NOTE"].Value())},
                              no);
        });
    const QString code = Gazette_Libelle(Courants.No_Gazette_Courant);
    // No issue for the title: the empty state, then a message naming the code and the title.
    // Chargement_En_Cours is not cleared on this path.
    if (n == 0) {
        Numero_Affiche_Vide();
        ui.lInfoNumero->setText(QStringLiteral("Ce gazette : ") + code + QLatin1Char(' ') +
                                Entre_Guillemets(ui.lGazetteTitre->text()) +
                                QStringLiteral(" n'a pas de numéro connu dans la base."));
        return;
    }

    ui.lInfoNumero->setVisible(true);

    // The rows in the grid's generic ascending order of their printed number: the
    // order that the grid's sort gives, rows keeping their data.
    remplissage.Trier(1);
    remplissage.Terminer();

    Session.Chargement_En_Cours = false;

    const QString titre = ui.lGazetteTitre->text();
    // Rows() counts the header row: 2 means one issue, and 4 rows give "Liste des 3".
    if (grille.Rows() == 2)
        ui.lInfoNumero->setText(QStringLiteral("Un seul numéro pour ce titre  ") + Entre_Guillemets(code) +
                                QStringLiteral(" : ") + titre);
    else
        ui.lInfoNumero->setText(QStringLiteral("Liste des ") + QString::number(grille.Rows() - 1) +
                                QStringLiteral(" numéros pour ce titre ") + Entre_Guillemets(code) +
                                QStringLiteral(" : ") + titre);

    // The grid scrolls to the reselected row only when that row really holds the current issue.
    const int courante = Remplissage_Grille::Reselectionner(grille, Courants.No_Numero_Courant);
    if (Courants.No_Numero_Courant != 0 && grille.RowData(courante) == Courants.No_Numero_Courant)
        grille.setTopRow(courante);
    grille.setCol(0);
    // Runs the grid's click handler on the reselected row, as a user's click would.
    msNumeros_Click();

    ui.msNumeros->setVisible(true);
    ui.bNumeroDetailler->setEnabled(true);
    ui.bNumeroAjouter->setEnabled(Session.Mode_Administrateur);
    ui.bNumeroAjouter->setVisible(true);
    ui.bNumeroDetailler->setVisible(true);

    Form_Resize();
}
