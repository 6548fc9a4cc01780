// Issue editor: the checks before a save, the fields the editor writes itself,
// and the delete.
#include <QDate>

#include "editors/fNumeros.h"
#include "catalogue/fNumeros_regles.h"

#include "ui_fNumeros.h"

#include "session/mGazettes.h"
#include "catalogue/cles.h"
#include "catalogue/routines.h"
#include "catalogue/textes.h"
#include "ui/boites.h"

using namespace mGazettes;

// Two checks run in order: the current title must exist, then Numero_Refus judges the six typed
// texts against the issues table and the current year, knowing which issue is shown.
bool fNumeros::Controle() {
    // An issue of no title would be listed nowhere.
    if (!editeurs::Fiche_Existe(Table_Ouverte(Tables.Table_Gazettes), Courants.No_Gazette_Courant)) {
        ui::MsgBox(QStringLiteral("Veuillez au préalable sélectionner un gazette."), ui::vbExclamation);
        return false;
    }
    const editeurs::SaisieNumero saisie{ui->tNumero->Text(), ui->tJour->Text(), ui->tMois->Text(),
                                        ui->tAn->Text(),     ui->tNbPages->Text(), ui->tNumeroImage->Text()};
    const auto refus = editeurs::Numero_Refus(saisie, Courants.No_Gazette_Courant, m_fiche.No_Fiche(),
                                              Table_Ouverte(Tables.Table_Numeros), QDate::currentDate().year());
    // An empty result means accepted. A refusal names its message and the object name of the box
    // to focus. If no child has that name, the message is still shown and the focus stays put.
    if (!refus) return true;
    ui::MsgBox(refus->message, ui::vbExclamation);
    if (auto* controle = findChild<QWidget*>(refus->controle)) controle->setFocus(Qt::OtherFocusReason);
    return false;
}

void fNumeros::Ecrire_Champs(dao::Recordset& table) {
    // Checked by Controle: each box is empty (0) or a whole number within its column.
    auto Nombre = [](const ui::TextBox* t) {
        int valeur = 0;
        // Numbers are parsed again in the range 0 to Maximum_16_Bits, because the binding writes
        // no column for these boxes.
        editeurs::Nombre_Saisi(t->Text(), 0, editeurs::Maximum_16_Bits, valeur);
        return valeur;
    };
    // NO_GAZETTE ties the issue to the current title, so a new issue shows up in that title's
    // list.
    table["NO_GAZETTE"] = Courants.No_Gazette_Courant;
    table["JOUR"] = Nombre(ui->tJour);
    table["MOIS"] = Nombre(ui->tMois);
    table["AN"] = Nombre(ui->tAn);
    table["NB_PAGES"] = Nombre(ui->tNbPages);
}

// Nothing happens without a stored issue. The issue's NUM_NUMERO is read for the question, and the
// issue cannot be deleted while an article cites it: Numero_Article_Cite returns that article's
// number, or 0 when none does.
void fNumeros::Supprimer() {
    const qint16 no = m_fiche.No_Fiche();
    if (no == 0) return;
    const QString numero =
        Texte_Par_Cle(Table_Ouverte(Tables.Table_Numeros), QStringLiteral("IDX_NUMERO_NO"), no, QStringLiteral("NUM_NUMERO"));
    if (const qint16 article = editeurs::Numero_Article_Cite(Table_Ouverte(Tables.Table_Articles), no)) {
        ui::MsgBox(QStringLiteral("Ce numéro est encore cité dans l'article n°") + QString::number(article), ui::vbExclamation);
        return;
    }
    if (ui::MsgBox(QStringLiteral("Voulez-vous supprimer ce numéro :\"") + numero + QStringLiteral("\" ?"),
                   ui::vbYesNo + ui::vbQuestion) != ui::vbYes)
        return;
    m_fiche.Supprimer_Fiche();
}
