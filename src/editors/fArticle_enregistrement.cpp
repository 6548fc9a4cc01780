// Article editor: the checks before a save, the fields the editor writes itself,
// and the delete.
#include "editors/fArticle.h"
#include "catalogue/fArticle_regles.h"

#include "ui_fArticle.h"

#include "session/mGazettes.h"
#include "catalogue/cles.h"
#include "catalogue/routines.h"
#include "catalogue/textes.h"
#include "session/champs.h"
#include "ui/boites.h"

using namespace mGazettes;

bool fArticle::Controle() {
    // An article of no issue would be listed nowhere.
    if (!editeurs::Fiche_Existe(Table_Ouverte(Tables.Table_Numeros), Courants.No_Numero_Courant)) {
        ui::MsgBox(QStringLiteral("Veuillez sélectionner un numéro de ce gazette ou de cette revue."), ui::vbExclamation);
        return false;
    }
    const editeurs::SaisieArticle saisie{ui->tTitreArticle->Text(), ui->tPageNoArticle->Text(), ui->tArticleImage->Text()};
    const auto refus = editeurs::Article_Refus(saisie, Courants.No_Numero_Courant, m_fiche.No_Fiche(),
                                               Table_Ouverte(Tables.Table_Articles));
    if (!refus) return true;
    ui::MsgBox(refus->message, ui::vbExclamation);
    if (auto* controle = findChild<QWidget*>(refus->controle)) controle->setFocus(Qt::OtherFocusReason);
    return false;
}

void fArticle::Ecrire_Champs(dao::Recordset& table) {
    int page = 0;
    editeurs::Nombre_Saisi(ui->tPageNoArticle->Text(), 0, editeurs::Maximum_16_Bits, page);  // checked by Controle
    table["NO_NUMERO"] = Courants.No_Numero_Courant;
    table["NUM_PAGE"] = page;
}

void fArticle::Supprimer() {
    const qint16 no = m_fiche.No_Fiche();
    if (no == 0) return;
    // A personal copy keeps its article: the key would otherwise come back on another article.
    if (const qint16 copie = editeurs::Article_Copie_Citant(Table_Ouverte(Tables.Table_Articles_Perso), no)) {
        ui::MsgBox(QStringLiteral("Cet article est encore cité dans l'article personnel ") + Article_Perso_Libelle(copie),
                   ui::vbExclamation);
        return;
    }
    const QString titre =
        Texte_Par_Cle(Table_Ouverte(Tables.Table_Articles), QStringLiteral("IDX_NO_ARTICLE"), no, QStringLiteral("TITRE_ARTICLE"));
    if (ui::MsgBox(QStringLiteral("Voulez-vous supprimer cet article :\"") + titre + QStringLiteral("\" ?"),
                   ui::vbYesNo + ui::vbQuestion) != ui::vbYes)
        return;
    m_fiche.Supprimer_Fiche();
}
