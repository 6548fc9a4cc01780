// Corrections import: reading the next report and writing its correction.
#include "reports/fErreurMajNumero.h"

#include "ui_fErreurMajNumero.h"

#include <QDate>
#include <algorithm>

#include "catalogue/fNumeros_regles.h"
#include "catalogue/fiches.h"
#include "catalogue/corrections_fichier.h"
#include "session/listes.h"
#include "session/mGazettes.h"
#include "catalogue/cles.h"
#include "catalogue/routines.h"
#include "catalogue/textes.h"
#include "ui/boites.h"
#include "ui/textbox.h"

using namespace mGazettes;

namespace {

QString Ligne_Ignoree(int ligne, const QString& raison) {
    return QStringLiteral("La ligne n°") + QString::number(ligne) + QStringLiteral(" du fichier des erreurs ") + raison +
           QStringLiteral(" : elle n'est pas prise en compte.");
}

// Correction_Afficher and Numero_Change both use this, so a missing issue reads the same whether
// it is found on display or on a later recheck.
QString Numero_Absent(qint16 no) {
    return QStringLiteral("Ce numéro : \"") + Numero_Libelle(no) + QStringLiteral("\" n'existe plus.");
}

// Names the title the issue now belongs to. Callers append Non_Prise so the box also says that the
// report is dropped.
QString Autre_Gazette(qint16 no, qint16 gazette) {
    return QStringLiteral("Ce numéro : \"") + Numero_Libelle(no) + QStringLiteral("\" appartient maintenant à une autre gazette : ") +
           Gazette_Libelle(gazette) + QLatin1Char('.');
}

QString Non_Prise(const QString& erreur) {
    return QStringLiteral("\nCette erreur : ") + erreur + QStringLiteral(" ne sera pas prise en compte.");
}

// The field as the issue editor shows it, which is what a report filed from there holds:
// a list's entry text, a number blank for 0, a note with the line breaks of its box.
QString Valeur_Montree(const fErreurMajNumero::Champ_Correction& champ, dao::Recordset& numeros) {
    // Reads champ.champ from the current record of numeros, so the caller must already have put
    // numeros on the issue, as Numero_Change does with Chercher_Cle. For a list field (type 1),
    // the stored 16-bit key is turned into its entry text in champ.table, with the field name less
    // its first three characters passed along.
    dao::Field f = numeros[champ.champ];
    if (champ.type == 1)
        return Texte_Par_Cle(Table_Ouverte(champ.table), champ.champ, QVariant::fromValue(qint16(f.Value().toInt())),
                             champ.champ.mid(3));
    // A memo goes through the multi-line box's own reading, so its line breaks match what the
    // editor showed when the report was filed.
    if (f.Type() == dao::dbMemo)
        return ui::TextBoxMulti::Texte_Lu(Sans_Null(f.Value()));
    // Other numbers go through Nombre_Sauf_Zero, so a stored 0 compares equal to a report that
    // left the value blank.
    return f.Type() == dao::dbText ? Sans_Null(f.Value()) : Nombre_Sauf_Zero(f.Value().toInt());
}

}  // namespace

// Clears the form, then reads lines until one can be shown or the file ends. With no reader open
// it leaves the form empty. Refused lines make Correction_Afficher return false, so the loop goes
// straight on to the next line.
void fErreurMajNumero::Correction_Suivante() {
    Correction_Affiche_Vide();
    if (!m_lecteur)
        return;
    for (;;) {
        // No value means the end of the file: no line is left to read.
        const std::optional<erreurs::Ligne_Lue> ligne = m_lecteur->Suivante();
        if (!ligne) {
            // The lines refused without a box of their own: one box says how many.
            if (const auto passees = m_lecteur->Refus_Passes()) ui::MsgBox(*passees, ui::vbExclamation);
            // The total counts every line read, refused ones included. For example, 5 lines with 2
            // refused gives "Lecture terminée des 5 corrections."
            Fichier_Fermer();
            ui->lInfo->setText(QStringLiteral("Lecture terminée des ") + QString::number(Nb_Corrections) +
                               QStringLiteral(" corrections."));
            Correction_Affiche_Vide();
            return;
        }
        // Counted before display, so a refused line is counted as well.
        ++Nb_Corrections;
        // A line that cannot be read is named, and the reading goes on with the next.
        if (Correction_Afficher(*ligne)) {
            // Any refusals counted since the last box are reported before the user starts on this
            // shown correction.
            if (const auto passees = m_lecteur->Refus_Passes()) ui::MsgBox(*passees, ui::vbExclamation);
            return;
        }
    }
}

// Returns false only for a line refused before any table lookup: too few fields, too many fields,
// or numbers that are not valid. Once both numbers parse, it returns true even when the title or
// issue is unknown. In that case Enregistrer is disabled, and the user moves on with Suivant.
bool fErreurMajNumero::Correction_Afficher(const erreurs::Ligne_Lue& ligne) {
    const QStringList& c = ligne.champs;
    // After the first few, the refused lines are only counted.
    const auto refuser = [this](const QString& texte) {
        // The box appears only while Refus_A_Nommer allows it. The lambda always yields false,
        // which sends Correction_Suivante on to the next line.
        if (m_lecteur->Refus_A_Nommer()) ui::MsgBox(texte, ui::vbExclamation);
        return false;
    };
    // The Position_* values are 1-based, as c.at(Position - 1) shows. Requiring at least the
    // highest of them keeps every c.at below in range: if the highest position is 7, a 6-field
    // line is refused.
    const int utilisees = std::max({Position_Erreur, Position_Gazette, Position_Numero, Position_Champ, Position_Avant,
                                    Position_Apres, Position_Note});
    if (c.size() < utilisees)
        return refuser(Ligne_Ignoree(ligne.ligne, QStringLiteral("est incomplète")));
    // More fields than the header: the mark of a ";" written inside a value.
    if (c.size() > Noms_Colonnes.size())
        return refuser(Ligne_Ignoree(ligne.ligne, QStringLiteral("a plus de colonnes que son en-tête")));
    // Nombre_16_Bits gives no value for text that is not a 16-bit number, and such a line is
    // refused.
    const std::optional<qint16> gazette = erreurs::Nombre_16_Bits(c.at(Position_Gazette - 1));
    const std::optional<qint16> numero = erreurs::Nombre_16_Bits(c.at(Position_Numero - 1));
    if (!gazette || !numero)
        return refuser(Ligne_Ignoree(ligne.ligne, QStringLiteral("ne donne pas un numéro de gazette et de numéro valable")));
    // These are kept as members because Numero_Change and Correction_Enregistrer read them later,
    // after this line's fields are gone.
    No_Gazette = *gazette;
    No_Numero = *numero;

    dao::Recordset& gazettes = Table_Ouverte(Tables.Table_Gazettes);
    dao::Recordset& numeros = Table_Ouverte(Tables.Table_Numeros);
    // When the title is unknown, the issue is never looked up and none of its labels are filled.
    // Only the note further down is shown.
    if (!Chercher_Cle(gazettes, QStringLiteral("IDX_GAZETTE_NO"), No_Gazette)) {
        ui::MsgBox(QStringLiteral("Ce Gazette : ") + Gazette_Libelle(No_Gazette) + QStringLiteral(" est inconnu."),
                   ui::vbExclamation);
        ui->bEnregistrer->setEnabled(false);
    } else {
        ui->lNoGazette->setText(Gazette_Libelle(No_Gazette));
        ui->lGazette->setText(Sans_Null(gazettes["TITRE_GAZETTE"].Value()));
        // Prefixed with the report's own error number. It is shown in lnoErreur and repeated in
        // any refusal message.
        const QString erreur = QStringLiteral("Erreur n°") + c.at(Position_Erreur - 1);
        if (!Chercher_Cle(numeros, QStringLiteral("IDX_NUMERO_NO"), No_Numero)) {
            ui::MsgBox(Numero_Absent(No_Numero), ui::vbExclamation);
            ui->bEnregistrer->setEnabled(false);
        } else if (const qint16 autre = qint16(numeros["NO_GAZETTE"].Value().toInt()); autre != No_Gazette) {
            // Not this title's issue any more: none of its fields beside the report's title.
            ui::MsgBox(Autre_Gazette(No_Numero, autre) + Non_Prise(erreur), ui::vbExclamation);
            ui->bEnregistrer->setEnabled(false);
        } else {
            // Détailler is enabled only on this path, where the issue exists and still belongs to
            // the report's title.
            ui->bDetailler->setEnabled(true);
            ui->lNoEdition->setText(Numero_Libelle(No_Numero));
            ui->lDateMaj->setText(Sans_Null(numeros["DATE_MAJ"].Value()));
            ui->lNumero->setText(Sans_Null(numeros["NUM_NUMERO"].Value()));
            ui->lNbPages->setText(Nombre_Sauf_Zero(numeros["NB_PAGES"].Value().toInt()));
            ui->lAuteur->setText(Sans_Null(numeros["AUTEUR"].Value()));
            ui->lnoErreur->setText(erreur);
            ui->lChamp->setText(c.at(Position_Champ - 1));
            // Numero_Change compares the field's stored value against this "before" value from the
            // report.
            Champ_Avant = c.at(Position_Avant - 1);
            ui->lValeurAvant->setText(Champ_Avant);
            ui->tValeurApres->setText(c.at(Position_Apres - 1));

            // The report names its field by label. The first corrigible field whose label matches
            // is taken, and a label matching none leads to the "absent" box below.
            for (const Champ_Correction& champ : Champs_Corrigeables())
                if (champ.libelle == ui->lChamp->text()) {
                    Champ_A_Corriger = champ;
                    break;
                }
            // Sets a widget's height from twips and keeps its width.
            const auto Hauteur = [](QWidget* w, int twips) { w->resize(w->width(), ui::TwipsVersPixels(twips)); };
            if (Champ_A_Corriger) {
                // A list field gets its after-value from a combo filled from the list table, which
                // is indexed on the field. The entry whose text equals the proposed value,
                // ignoring case, is pre-selected; the first match wins.
                if (Champ_A_Corriger->type == 1) {
                    dao::Recordset& liste = Table_Ouverte(Champ_A_Corriger->table);
                    liste.setIndex(Champ_A_Corriger->champ);
                    Combo_Remplir(liste, *ui->cbApres, Champ_A_Corriger->champ, Champ_A_Corriger->champ.mid(3),
                                  Champ_A_Corriger->champ, QString());
                    const QString propose = ui->tValeurApres->Text();
                    for (int i = 0; i < ui->cbApres->ListCount(); ++i)
                        if (ui->cbApres->List(i).compare(propose, Qt::CaseInsensitive) == 0) {
                            ui->cbApres->setListIndex(i);
                            break;
                        }
                    ui->cbApres->setVisible(true);
                    ui->bRubrique->setVisible(true);
                    // A list field's text box stays single-line height, 285 twips.
                    Hauteur(ui->tValeurApres, 285);
                } else {
                    ui->cbApres->setVisible(false);
                    ui->bRubrique->setVisible(false);
                    // The note gets 765-twip boxes on both sides; other fields get 265 and 285.
                    const bool note = Champ_A_Corriger->champ == QLatin1String("NOTE");
                    Hauteur(ui->lValeurAvant, note ? 765 : 265);
                    Hauteur(ui->tValeurApres, note ? 765 : 285);
                }
                ui->tValeurApres->setVisible(true);
                ui->ckApres->setVisible(false);
                // Numero_Change rechecks the issue. Any difference from the report's "before"
                // value disables Enregistrer, and the box says what the field holds now.
                const std::optional<Changement> change = Numero_Change();
                if (change) ui::MsgBox(change->message, ui::vbExclamation);
                ui->bEnregistrer->setEnabled(!change);
            } else {
                // The report names a field that no corrigible field's label matches, so the report
                // cannot be applied.
                ui::MsgBox(QStringLiteral("Le champ à corriger : \"") + ui->lChamp->text() +
                               QStringLiteral("\" est absent du fichier des erreurs.\nCette erreur : ") +
                               ui->lnoErreur->text() + QStringLiteral(" ne sera pas prise en compte."),
                           ui::vbCritical);
                ui->bEnregistrer->setEnabled(false);
            }
        }
    }
    // Every path that gets past the number parsing reaches this, so the note shows even for an
    // unknown title or issue.
    ui->lNote->setText(c.at(Position_Note - 1));
    // The buttons are shown on every path. Whether Enregistrer can be used was decided above by
    // its enabled state.
    ui->bEnregistrer->setVisible(true);
    ui->bSuivant->setVisible(true);
    ui->bDetailler->setVisible(true);
    return true;
}

// Re-reads the issue by No_Numero and leaves numeros on it when found. A missing or moved issue
// gives numero_perdu true. A field that differs from Champ_Avant gives false. Nothing changed, or
// no field chosen, gives no value.
std::optional<fErreurMajNumero::Changement> fErreurMajNumero::Numero_Change() {
    dao::Recordset& numeros = Table_Ouverte(Tables.Table_Numeros);
    if (!Chercher_Cle(numeros, QStringLiteral("IDX_NUMERO_NO"), No_Numero)) return Changement{Numero_Absent(No_Numero), true};
    const QString erreur = ui->lnoErreur->text();
    if (const qint16 autre = qint16(numeros["NO_GAZETTE"].Value().toInt()); autre != No_Gazette)
        return Changement{Autre_Gazette(No_Numero, autre) + Non_Prise(erreur), true};
    if (!Champ_A_Corriger) return std::nullopt;
    // The report holds the field cut to its CHAMP_AVANT column.
    const int taille = Table_Ouverte(Tables.Table_Erreurs_Numero)["CHAMP_AVANT"].Size();
    const QString actuelle = Texte_Couper(Valeur_Montree(*Champ_A_Corriger, numeros), taille);
    // Both sides go through Valeur_Comparable, so only differences that survive that function
    // count as a change.
    if (erreurs::Valeur_Comparable(actuelle) == erreurs::Valeur_Comparable(Champ_Avant)) return std::nullopt;
    return Changement{QStringLiteral("Ce numéro : \"") + Numero_Libelle(No_Numero) +
                          QStringLiteral("\" a changé depuis que l'erreur a été saisie : le champ \"") +
                          Champ_A_Corriger->libelle + QStringLiteral("\" vaut maintenant \"") + actuelle +
                          QStringLiteral("\".") + Non_Prise(erreur),
                      false};
}

// Writes the corrected value to the issue only after three checks: a field was chosen, a list
// entry is selected for a list field, and the issue has not changed since it was shown.
void fErreurMajNumero::Correction_Enregistrer() {
    if (!Champ_A_Corriger)
        return;
    const Champ_Correction champ = *Champ_A_Corriger;
    // A ListIndex below 0 means no entry of the list is selected.
    if (champ.type == 1 && ui->cbApres->ListIndex() < 0) {
        ui::MsgBox(QStringLiteral("Veuillez sélectionner la rubrique correspondante à cette création."), ui::vbExclamation);
        return;
    }
    // The issue may have changed since it was shown (in the editor opened by Détailler).
    if (const std::optional<Changement> change = Numero_Change()) {
        ui::MsgBox(change->message, ui::vbExclamation);
        ui->bEnregistrer->setEnabled(false);
        // Deleted or moved to another title: Détailler would no longer show the report's issue.
        if (change->numero_perdu) ui->bDetailler->setEnabled(false);
        return;
    }
    // Numero_Change has just found the issue by its key, so numeros already stands on it.
    dao::Recordset& numeros = Table_Ouverte(Tables.Table_Numeros);
    QVariant valeur;
    if (champ.type == 1) {
        // The chosen entry's item data is the list key, stored as 16 bits.
        valeur = static_cast<qint16>(ui->cbApres->ItemData(ui->cbApres->ListIndex()));
    } else if (champ.champ == QLatin1String("NOTE")) {
        // The note is written as typed, with no further check.
        valeur = ui->tValeurApres->Text();
    } else {
        // The issue editor's own checks, on the issue as stored with this one field corrected.
        const auto Nombre = [&numeros](const char* c) { return Nombre_Sauf_Zero(numeros[c].Value().toInt()); };
        // Built from the stored issue, with 0 shown as blank. The loop below replaces only the
        // corrected part with the typed text, so Numero_Refus judges the issue as it would stand
        // after saving.
        editeurs::SaisieNumero saisie{Sans_Null(numeros["NUM_NUMERO"].Value()), Nombre("JOUR"), Nombre("MOIS"), Nombre("AN"),
                                      Nombre("NB_PAGES"), Sans_Null(numeros["IMAGE"].Value())};
        const QString texte = ui->tValeurApres->Text();
        const struct {
            const char* nom;
            QString* cible;
        } parties[] = {{"NUM_NUMERO", &saisie.numero}, {"JOUR", &saisie.jour}, {"MOIS", &saisie.mois},
                       {"AN", &saisie.an}, {"NB_PAGES", &saisie.nbPages}, {"IMAGE", &saisie.image}};
        // Maps the field name to its member of saisie. A field outside this table leaves saisie
        // exactly as stored.
        for (const auto& p : parties)
            if (champ.champ == QLatin1String(p.nom))
                *p.cible = texte;
        const qint16 gazette = static_cast<qint16>(numeros["NO_GAZETTE"].Value().toInt());
        // The checks get the issue's title, its number, the open table and the current year. Any
        // refusal stops the save.
        if (const auto refus = editeurs::Numero_Refus(saisie, gazette, No_Numero, numeros, QDate::currentDate().year())) {
            ui::MsgBox(refus->message, ui::vbExclamation);
            return;
        }
        // Text fields are written as typed. Numeric fields are parsed within 0..Maximum_16_Bits.
        if (champ.champ == QLatin1String("NUM_NUMERO") || champ.champ == QLatin1String("IMAGE")) {
            valeur = texte;
        } else {
            int n = 0;
            editeurs::Nombre_Saisi(texte, 0, editeurs::Maximum_16_Bits, n);  // empty: 0
            valeur = static_cast<qint16>(n);
        }
        // numeros was handed to Numero_Refus, so the issue is sought again by its key before it is
        // edited.
        Chercher_Cle(numeros, QStringLiteral("IDX_NUMERO_NO"), No_Numero);
    }
    // Edit, set the one field, then write with the correction stamps and the session user.
    numeros.Edit();
    numeros[champ.champ] = valeur;
    Fiche_Ecrire_Estampillee(numeros, Estampilles_Correction_Numero(), Session.Nom_Utilisateur, Session.Base_Reference_Modifiee);
    // Marks the error as corrected and disables Enregistrer, so the same correction cannot be
    // written twice.
    ui->lnoErreur->setText(ui->lnoErreur->text() + QStringLiteral(" corrigée"));
    ui->bEnregistrer->setEnabled(false);
}
