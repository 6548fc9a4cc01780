// Personal-copies editor: the confirmations of a save, the checks before it
// (the copy's issue and the field-presence rules), the fields written besides
// the bound controls, and the delete.
#include "editors/fArticles_Perso.h"

#include "ui_fArticles_Perso.h"

#include <algorithm>

#include "session/mGazettes.h"
#include "session/presence.h"
#include "catalogue/textes.h"
#include "ui/boites.h"

using namespace mGazettes;

// A new copy confirms the article it is added to. An existing copy asks only when its issue moved:
// with title, issue and article when it had no issue, or with the old and new issue otherwise. A
// change of article within the same issue needs no confirmation.
bool fArticles_Perso::Confirmer_Enregistrement() {
    const QString LF = QStringLiteral("\n");
    const QString Tab = QStringLiteral("\t");
    if (m_fiche.Fiche_Nouvelle()) {
        return ui::MsgBox(QStringLiteral("Validez-vous l'ajouter de cet article au : ") + Article_Libelle(m_article),
                          ui::vbYesNo) == ui::vbYes;
    }
    if (!m_numero_modifie) return true;
    if (m_numero_initial == 0) {
        return ui::MsgBox(QStringLiteral("Validez-vous la mise à jour de cet article :") + LF + Tab +
                              QStringLiteral("- Titre :   ") + Gazette_Libelle(m_gazette) + LF + Tab +
                              QStringLiteral("- Numéro :  ") + Numero_Libelle(m_numero) + LF + Tab +
                              QStringLiteral("- Article : ") + Article_Libelle(m_article),
                          ui::vbYesNo) == ui::vbYes;
    }
    if (ui::MsgBox(QStringLiteral("Validez-vous ce changement de numéro pour cet article :") + LF + Tab +
                       QStringLiteral("- Numéro initial : ") + Numero_Libelle(m_numero_initial) + LF + Tab +
                       QStringLiteral("- Nouveau numéro : ") + Numero_Libelle(m_numero),
                   ui::vbYesNo) == ui::vbYes)
        return true;
    // Back to the issue and the article the copy had.
    m_numero = m_numero_initial;
    // A refusal puts the article back too, and redraws. Rattachement_Affiche then finds both flags
    // false and sets the save buttons from them.
    m_article = m_article_initial;
    Fleches_Activer();
    Numero_Affiche();
    Article_Affiche();
    Rattachement_Affiche();
    return false;
}

// Closes the window after each save, the same way a delete does.
void fArticles_Perso::Apres_Enregistrement() { Unload(); }

// Turns the tri-state box into the validation level that Controle passes to the presence rules.
int fArticles_Perso::Etat_Validation() const {
    switch (ui->ckFicheValidee->checkState()) {
    case Qt::Checked: return Validee;
    case Qt::PartiallyChecked: return Indeterminee;
    default: return Non_Validee;
    }
}

// Checks run in order: a current issue in the session, then for a new or re-attached copy an
// article of m_numero, then the four lookups. The first failure returns false.
bool fArticles_Perso::Controle() {
    if (Courants.No_Numero_Courant == 0) {
        ui::MsgBox(QStringLiteral("Veuillez sélectionner le numéro auquel se réfère cet article."), ui::vbExclamation);
        return false;
    }
    // The issue is not stored: a copy moved to another issue must name one of its articles.
    if (m_fiche.Fiche_Nouvelle() || m_numero_modifie || m_article_modifie) {
        // With m_numero 15 and articles {101, 102}, article 101 passes, while 0 or 87 is refused.
        const std::vector<qint16> articles = Articles_Numero(m_numero);
        if (m_article == 0 || std::find(articles.begin(), articles.end(), m_article) == articles.end()) {
            ui::MsgBox(QStringLiteral("Veuillez choisir un article du numéro ") + Numero_Libelle(m_numero) +
                           QStringLiteral(" auquel rattacher cet article personnel."),
                       ui::vbExclamation);
            return false;
        }
    }
    const struct {
        const char* rubrique;
        ui::ComboBox* combo;
    } rubriques[] = {{"Possession", ui->cbPossession}, {"Stockage", ui->cbStockage}, {"Etat", ui->cbEtat},
                     {"Support", ui->cbSupport}};
    for (const auto& r : rubriques) {
        const int i = r.combo->ListIndex();
        // No selection counts as 0, the same as the no-choice entry.
        const int valeur = i < 0 ? 0 : int(r.combo->ItemData(i));
        if (!Controle_Presence_Rubrique(QString::fromLatin1(r.rubrique), valeur, Etat_Validation(), QStringLiteral("P"))) {
            // Focus moves to the failing combo, and the rubrics after it are not checked.
            r.combo->setFocus(Qt::OtherFocusReason);
            return false;
        }
    }
    return true;
}

// Writes the attachment the arrows chose, next to the columns the bound controls carry.
void fArticles_Perso::Ecrire_Champs(dao::Recordset& table) {
    table["NO_GAZETTE"] = m_gazette;
    table["NO_ARTICLE"] = m_article;
}

void fArticles_Perso::Supprimer() {
    const qint16 no = m_fiche.No_Fiche();
    // Key 0 is a copy never saved, so there is nothing to delete.
    if (no == 0) return;
    if (ui::MsgBox(QStringLiteral("Voulez-vous supprimer cet article ") + Session.Prefixe_Perso + QString::number(no) +
                       QStringLiteral("\n\"") + ui->lTitreGazette->text() + QStringLiteral("\" ?"),
                   ui::vbYesNo + ui::vbQuestion) != ui::vbYes)
        return;
    if (!m_fiche.Supprimer_Fiche()) return;  // gone meanwhile, said so
    // A deleted copy has no attachment left to save, and is current nowhere.
    m_numero_modifie = m_article_modifie = false;
    // Both flags are cleared and the session names no copy before the window unloads.
    Courants.No_Article_Perso_Courant = 0;
    Unload();
}
