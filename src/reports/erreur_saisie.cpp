/*
 * Serves the three error-entry dialogs. Contexte_Afficher fills the fields from Contexte_Erreur.
 * Erreur_Ecrire either adds a report numbered one past the highest, or edits the report whose
 * number the negative mode holds. A caller-supplied function writes the reference fields, then the
 * common fields, the user and the date are written. Form_Unload resets the mode to 0. OK saves
 * through Erreur_Enregistrer, then unloads.
 */
#include "reports/erreur_saisie.h"

#include <QDate>
#include <QLabel>
#include <QPushButton>

#include "session/mGazettes.h"
#include "catalogue/textes.h"
#include "ui/boites.h"
#include "ui/garde.h"
#include "ui/textbox.h"

using namespace mGazettes;

namespace erreurs {

// Gives an empty text when the referenced record was not found.
QString Texte_Si(bool trouve, dao::Recordset& table, const QString& champ) {
    return trouve ? Sans_Null(table[champ].Value()) : QString();
}

// Titre_Ecrire: a title that was read is cut to the field's size. Otherwise a new report gets an
// empty title, and an edited one keeps its stored title.
void Titre_Ecrire(dao::Recordset& erreur, bool titreLu, const QString& titre, bool nouvelle) {
    dao::Field f = erreur[QStringLiteral("TITRE_GAZETTE")];
    if (titreLu)
        f = Texte_Couper(titre, f.Size());
    else if (nouvelle)
        f = QString();
}

// The given value is used only for a new report when nothing was read; an edited report keeps its
// stored number.
void Numero_Ecrire(dao::Recordset& erreur, const QString& champ, bool lu, qint16 valeur, qint16 donne, bool nouvelle) {
    if (lu)
        erreur[champ] = valeur;
    else if (nouvelle)
        erreur[champ] = donne;
}

void Dialogue_Erreur::Controles_Connecter(const Controles& c) {
    m_c = c;
    ui::Connecter(c.bOk, &QPushButton::clicked, [this] { bOk_Click(); });
    ui::Connecter(c.bAnnuler, &QPushButton::clicked, [this] { bAnnuler_Click(); });
    // Entering the "after" box selects its text, so typing replaces it.
    ui::Connecter(c.tApres, &ui::TextBox::GotFocus, [this] { ui::Texte_Selectionner(m_c.tApres); });
}

void Dialogue_Erreur::Contexte_Afficher() {
    m_c.lChamp->setText(Contexte_Erreur.Erreur_Nom_Champ);
    m_c.lAvant->setText(Contexte_Erreur.Erreur_Champ_Avant);
    m_c.tApres->setText(Contexte_Erreur.Erreur_Champ_Apres);
    m_c.tNote->setText(Contexte_Erreur.Erreur_Note);
    // Focus goes to OK, so Enter accepts the prefilled values.
    m_c.bOk->setFocus();
}

bool Dialogue_Erreur::Erreur_Ecrire(const Table_Erreur& t, const std::function<void(dao::Recordset&, bool)>& reference) {
    dao::Recordset& table = t.table;
    table.setIndex(t.index);
    // A mode of 0 or more means a new report; Form_Unload resets it to 0, and a negative mode
    // names the report to edit.
    const bool nouvelle = Contexte_Erreur.Erreur_Mode >= 0;
    if (nouvelle) {
        int dernier = 0;
        // On the key index, MoveLast reaches the highest number. An empty table leaves 0, so the
        // first report is 1.
        if (table.RecordCount() > 0) {
            table.MoveLast();
            dernier = table[t.cle].Value().toInt();
        }
        if (dernier >= Numero_Erreur_Max) {
            ui::MsgBox(QStringLiteral("Le nombre maximal de ") + QString::number(Numero_Erreur_Max) +
                           QStringLiteral(" erreurs est atteint : cette erreur ne peut pas être enregistrée."),
                       ui::vbExclamation);
            return false;
        }
        table.AddNew();
        // For example, a highest number of 12 gives the new report 13.
        table[t.cle] = static_cast<qint16>(dernier + 1);
    } else {
        const qint16 numero = static_cast<qint16>(-Contexte_Erreur.Erreur_Mode);
        table.Seek(QStringLiteral("="), {numero});
        if (table.NoMatch()) {
            ui::MsgBox(QStringLiteral("L'erreur n°") + Nombre_Zeros(numero, 2) +
                           QStringLiteral(" n'existe plus : la modification n'est pas enregistrée."),
                       ui::vbExclamation);
            return false;
        }
        table.Edit();
    }
    // The reference fields are written between AddNew/Edit and Update, so they belong to the same
    // record write.
    reference(table, nouvelle);
    // Each text is cut to its field's declared size before it is stored.
    auto Couper = [&table](const char* champ, const QString& texte) {
        dao::Field f = table[champ];
        f = Texte_Couper(texte, f.Size());
    };
    Couper("UTILISATEUR", Session.Nom_Utilisateur);
    Couper("NOM_CHAMP", Contexte_Erreur.Erreur_Nom_Champ);
    Couper("CHAMP_AVANT", m_c.lAvant->text());
    Couper("CHAMP_APRES", m_c.tApres->Text());
    // Unlike the fields above, the note is stored without cutting.
    table["NOTE"] = m_c.tNote->Text();
    table["DATE_CORRECTION"] = QDate::currentDate();
    table.Update();
    ui::MsgBox(QStringLiteral("L'erreur sur le champ : \"") + Contexte_Erreur.Erreur_Nom_Champ +
                   QStringLiteral("\" a bien été prise en compte."),
               ui::vbInformation);
    return true;
}

void Dialogue_Erreur::Form_Unload(bool&) {
    // A report started from an editor after this one is always a new report.
    Contexte_Erreur.Erreur_Mode = 0;
}

void Dialogue_Erreur::bOk_Click() {
    Erreur_Enregistrer();
    Unload();
}

void Dialogue_Erreur::bAnnuler_Click() { Unload(); }

}  // namespace erreurs
