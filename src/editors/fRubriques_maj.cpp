// Lookup-list editor: the where-used list, the name check, saving, adding and deleting.
#include <QDate>

#include "editors/fRubriques.h"

#include "ui_fRubriques.h"
#include "editors/editeur_commun.h"
#include "session/mGazettes.h"
#include "catalogue/routines.h"
#include "catalogue/textes.h"
#include "session/champs.h"
#include "ui/boites.h"

using namespace mGazettes;

namespace {

// Does the table have this field? (The corrections import opens the authors
// with the issues' tag, and issues carry no author number.)
bool A_Le_Champ(dao::Recordset& table, const QString& champ) {
    // Walks the fields by position and compares each name with the wanted one. A table with no
    // fields returns false.
    for (int i = 0; i < table.FieldCount(); ++i)
        if (table.Fields(i).Name() == champ) return true;
    return false;
}

// Builds the count label for the where-used list: 0 gives "aucune citation", 1 gives "une
// citation", and 3 gives "3 citations".
QString Citations(int n) {
    if (n == 0) return QStringLiteral("aucune citation");
    if (n == 1) return QStringLiteral("une citation");
    return QString::number(n) + QStringLiteral(" citations");
}

}  // namespace

// Rebuilds the where-used list for the current entry. Rubrique_Origine picks which table to scan
// (titles, issues, articles or personal copies), and each row whose NO_ field equals
// Rubrique_Courante adds one line. Rubriques_Supprimer relies on the line count this leaves.
void fRubriques::Rubriques_Affiche_Livres() {
    ui->lbLivres->Clear();
    std::shared_ptr<dao::Recordset> table;
    QString index;
    // sorte stays 0 when the origin matches none of the four tags. The scan is then skipped,
    // leaving an empty list and the label "aucune citation".
    int sorte = 0;  // 1 titles, 2 issues, 3 articles, 4 personal copies
    if (Contexte_Rubrique.Rubrique_Origine == QLatin1String("Gz.")) {
        ui->frListe->setTitle(QStringLiteral("Gazettes concernés"));
        table = Tables.Table_Gazettes;
        index = QStringLiteral("IDX_GAZETTE_NO");
        sorte = 1;
    } else if (Contexte_Rubrique.Rubrique_Origine == QLatin1String("Num.")) {
        ui->frListe->setTitle(QStringLiteral("Numéros concernés"));
        table = Tables.Table_Numeros;
        index = QStringLiteral("IDX_NUMERO_NO");
        sorte = 2;
    } else if (Contexte_Rubrique.Rubrique_Origine == QLatin1String("Art.")) {
        ui->frListe->setTitle(QStringLiteral("Articles concernées"));
        table = Tables.Table_Articles;
        index = QStringLiteral("IDX_NO_ARTICLE");
        sorte = 3;
    } else if (Contexte_Rubrique.Rubrique_Origine == Session.Prefixe_Perso) {
        ui->frListe->setTitle(QStringLiteral("Articles personnels concernés"));
        table = Tables.Table_Articles_Perso;
        index = QStringLiteral("IDX_ARTICLE_NO");
        sorte = 4;
    }

    // The citing field is the entry's field name with "NO_" in front; for example, a
    // Rubrique_Champ of PERIODICITE makes the scan read NO_PERIODICITE.
    const QString champ = QStringLiteral("NO_") + Contexte_Rubrique.Rubrique_Champ;
    // Order matters here. sorte is checked first, so a null table is never passed to
    // Table_Ouverte. The field check skips tables that lack the citing column, and the count check
    // avoids MoveFirst on an empty set.
    if (sorte != 0 && A_Le_Champ(Table_Ouverte(table), champ) && table->RecordCount() > 0) {
        dao::Recordset& t = *table;
        // The index is set before MoveFirst, so lines come out in key order.
        t.setIndex(index);
        t.MoveFirst();
        while (!t.Eof()) {
            const QVariant valeur = t[champ].Value();
            // Null references are skipped. A Null would read as 0 through toInt, so without this
            // check it would match when Rubrique_Courante is 0.
            if (!valeur.isNull() && valeur.toInt() == Contexte_Rubrique.Rubrique_Courante) {
                QString ligne;
                switch (sorte) {
                case 1:
                    ligne = Gazette_Libelle(qint16(t["NO_GAZETTE"].Value().toInt())) + QLatin1Char('\t') +
                            Sans_Null(t["TITRE_GAZETTE"].Value());
                    break;
                case 2:
                    ligne = Numero_Libelle(qint16(t["NO_NUMERO"].Value().toInt())) + QLatin1Char('\t') +
                            QStringLiteral("Numéro : ") + Sans_Null(t["NUM_NUMERO"].Value()) + QStringLiteral(" du ") +
                            Numero_Date_Texte();
                    break;
                case 3:
                    ligne = Article_Libelle(qint16(t["NO_ARTICLE"].Value().toInt())) + QLatin1Char('\t') +
                            Sans_Null(t["TITRE_ARTICLE"].Value());
                    break;
                default:
                    // Personal copies show only their number, followed by an empty tab column.
                    ligne = Sans_Null(t["NO_ARTICLE_PERSO"].Value()) + QLatin1Char('\t');
                    break;
                }
                ui->lbLivres->AddItem(ligne);
            }
            t.MoveNext();
        }
    }
    ui->lnbCitations->setText(Citations(ui->lbLivres->ListCount()));
}

// Checks the typed name before a save. A name too long for the field is always refused; duplicates
// are checked only for a new entry. On refusal, a message is shown, focus goes back to the name
// box, and false stops Rubriques_Enregistrer.
bool fRubriques::Rubriques_Controle_Nom() {
    dao::Recordset& table = Table();
    const QString nom = ui->tRubrique->Text();
    // Size() is the field's declared length. With a size of 10, a 12-character name is shown as
    // its first 10 characters followed by "...".
    const int taille = table[Contexte_Rubrique.Rubrique_Champ].Size();
    if (nom.length() > taille) {
        ui::MsgBox(QStringLiteral("Le nom est trop long\n") + nom.left(taille) + QStringLiteral("..."),
                   ui::vbExclamation);
        ui->tRubrique->SetFocus();
        return false;
    }
    // Existing entries skip the duplicate scan, so renaming one to another entry's name is not
    // caught here.
    if (!Fiche_Nouvelle) return true;
    if (table.RecordCount() > 0) {
        table.setIndex(Contexte_Rubrique.Rubrique_Index);
        table.MoveFirst();
        while (!table.Eof()) {
            const QVariant existant = table[Contexte_Rubrique.Rubrique_Champ].Value();
            // The comparison is exact and case-sensitive, so "Mensuel" and "mensuel" count as
            // different names.
            if (!existant.isNull() && existant.toString() == nom) {  // a Null name equals nothing
                ui::MsgBox(QStringLiteral("Ce nom existe déjà."), ui::vbExclamation);
                ui->tRubrique->SetFocus();
                return false;
            }
            table.MoveNext();
        }
    }
    return true;
}

// Writes only when the form is marked modified. Otherwise it just resets the buttons to the
// shown-record state and returns true. A false return means nothing was written.
bool fRubriques::Rubriques_Enregistrer() {
    if (Fiche_Modifiee) {
        if (!Rubriques_Controle_Nom()) return false;
        dao::Recordset& table = Table();
        if (Fiche_Nouvelle) {
            qint16 numero = 0;
            // Cle_Nouvelle supplies the new key in numero; if it fails, nothing is added.
            // Rubrique_Courante must be set before AddNew, because Rubriques_Ecrire_Champs writes
            // it into the key field.
            if (!editeurs::Cle_Nouvelle(table, Contexte_Rubrique.Rubrique_Index, Contexte_Rubrique.Rubrique_Champ_No, numero))
                return false;
            Contexte_Rubrique.Rubrique_Courante = numero;
            table.AddNew();
            Rubriques_Ecrire_Champs();
            table.Update();
            // Both flags are cleared after Update, so a later save of the same entry takes the
            // edit branch.
            Fiche_Modifiee = false;
            Fiche_Nouvelle = false;
            editeurs::Navigation_Visible(Navigation(), true);
            Rubriques_Affiche_Liste();
        } else {
            // The row is found again by key rather than trusting the cursor, since other scans may
            // have moved it.
            table.setIndex(Contexte_Rubrique.Rubrique_Index);
            table.Seek(QStringLiteral("="), {Contexte_Rubrique.Rubrique_Courante});
            // If the row is missing, a message shows "Type n°" with the key and false is returned.
            // Fiche_Modifiee stays set.
            if (table.NoMatch()) {
                ui::MsgBox(QStringLiteral("Type n°") + QString::number(Contexte_Rubrique.Rubrique_Courante) + QStringLiteral(" introuvable"),
                           ui::vbExclamation);
                return false;
            }
            table.Edit();
            Rubriques_Ecrire_Champs();
            table.Update();
            Fiche_Modifiee = false;
            Rubriques_Affiche_Liste();
        }
    }
    editeurs::Boutons_Fiche_Affichee(Boutons());
    return true;
}

// The caller must call AddNew or Edit before this and Update after it. The key field is written
// only for a new row, and DATE_MAJ gets today's date on every save.
void fRubriques::Rubriques_Ecrire_Champs() {
    dao::Recordset& table = Table();
    if (Fiche_Nouvelle) table[Contexte_Rubrique.Rubrique_Champ_No] = QVariant::fromValue<qint16>(Contexte_Rubrique.Rubrique_Courante);
    table[Contexte_Rubrique.Rubrique_Champ] = ui->tRubrique->Text();
    table[QStringLiteral("NOTE")] = ui->tNote->Text();
    table[QStringLiteral("DATE_MAJ")] = QDate::currentDate();
}

// Deletes the current entry after three guards. Key 0 is the "no choice" entry and is never
// deleted. Any line in the where-used list blocks the delete. The user must also confirm.
// Afterwards, the next entry in key order becomes current.
void fRubriques::Rubriques_Supprimer() {
    if (Contexte_Rubrique.Rubrique_Courante == 0) {
        ui::MsgBox(QStringLiteral("Cette rubrique ne peut pas être supprimée\ncar elle correspond à un non choix."),
                   ui::vbExclamation);
        return;
    }
    dao::Recordset& table = Table();
    table.setIndex(Contexte_Rubrique.Rubrique_Index);
    table.Seek(QStringLiteral("="), {Contexte_Rubrique.Rubrique_Courante});
    // Uses the where-used list that Rubriques_Affiche_Livres built for this entry.
    if (ui->lbLivres->ListCount() > 0) {
        ui::MsgBox(QStringLiteral("Cette rubrique : \"") + ui->tRubrique->Text() +
                       QStringLiteral("\" est encore présente dans ") + QString::number(ui->lbLivres->ListCount()) +
                       QStringLiteral(" livre(s)"),
                   ui::vbExclamation);
        return;
    }
    if (ui::MsgBox(QStringLiteral("Voulez-vous supprimer définitivement ce nom : ") + ui->tRubrique->Text() +
                       QStringLiteral(" ?"),
                   ui::vbYesNo + ui::vbQuestion) == ui::vbNo)
        return;

    qint16 suivante = 0;
    // With fewer than two records there is no successor, so suivante stays 0. For example,
    // deleting 5 among keys 0, 3, 5 and 8 selects 8, while deleting 8 reaches Eof and selects 0.
    if (table.RecordCount() >= 2) {
        table.Seek(QStringLiteral("="), {Contexte_Rubrique.Rubrique_Courante});
        if (!table.NoMatch()) {
            table.MoveNext();
            if (!table.Eof()) suivante = qint16(table[Contexte_Rubrique.Rubrique_Champ_No].Value().toInt());
        }
    }
    // Seeks again because MoveNext moved the cursor off the row to delete.
    table.Seek(QStringLiteral("="), {Contexte_Rubrique.Rubrique_Courante});
    table.Delete();
    Contexte_Rubrique.Rubrique_Courante = suivante;
    Rubriques_Affiche_Liste();
}

void fRubriques::Rubriques_Ajouter() {
    // Pending edits are saved through bEnregistrer_Click before the form switches to a new entry.
    if (Fiche_Modifiee) bEnregistrer_Click();
    Contexte_Rubrique.Rubrique_Courante = -1;
    Rubriques_Affiche();
}
