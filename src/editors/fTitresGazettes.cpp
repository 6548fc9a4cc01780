// Title editor: its table, its two lists, its validation and its delete rule.
#include "editors/fTitresGazettes.h"

#include "ui_fTitresGazettes.h"

#include "session/listes.h"
#include "session/mGazettes.h"
#include "catalogue/cles.h"
#include "catalogue/routines.h"
#include "catalogue/textes.h"
#include "session/champs.h"
#include "ui/boites.h"
#include "ui/garde.h"

using namespace mGazettes;

// Describes the titles table to the shared record-editor core: the key index and field, the "Titre
// n°" prefix used for a missing row, AUTEUR as the author stamp field, the current-title variable
// to hand back, and where errors are reported.
editeurs::DescriptionFiche fTitresGazettes::Description() {
    editeurs::DescriptionFiche d;
    d.table = &Etat_Tables::Table_Gazettes;
    d.index_cle = QStringLiteral("IDX_GAZETTE_NO");
    d.champ_cle = QStringLiteral("NO_GAZETTE");
    d.introuvable = QStringLiteral("Titre n°");
    d.estampilles.auteurs = QStringList{QStringLiteral("AUTEUR")};
    d.absente_premiere = true;
    d.courant = &Etat_Courants::No_Gazette_Courant;
    d.erreur = &Fenetres_Autres::Erreur_Gazette;
    d.erreur_no = &Etat_Contexte_Erreur::Erreur_No_Gazette;
    return d;
}

// m_fiche receives this window twice, once as the form and once as the core's callback points,
// together with the description.
fTitresGazettes::fTitresGazettes() : m_fiche(*this, *this, Description()) {}
fTitresGazettes::~fTitresGazettes() = default;

void fTitresGazettes::Montrer() { ui::Forms::Instance<fTitresGazettes>().ShowModal(); }

void fTitresGazettes::Construire_Ui() {
    // ui is created only once, so a later call reuses the same generated object before setupUi.
    if (!ui) ui = std::make_unique<Ui::fTitresGazettes>();
    ui->setupUi(this);
    // Links the periodicity combo to its lookup table with the tag "Gz.", which the where-used
    // list in fRubriques maps to the titles table.
    const editeurs::ListeLiee periodicites{&Etat_Tables::Table_Periodicites, QStringLiteral("NO_PERIODICITE"),
                                            QStringLiteral("PERIODICITE"), QStringLiteral("Gz."),
                                            QStringLiteral("Périodicité du gazette"), ui->bPeriodicite};
    // Each bound control pairs a widget with two field names. The periodicity combo also carries
    // its lookup.
    m_fiche.Lier(editeurs::Controles_Usuels(*ui, ui->lNoTitre, ui->lbGazettes),
                 {{ui->tTitre, QStringLiteral("TITRE_GAZETTE"), QStringLiteral("TITRE_GAZETTE")},
                  {ui->tNote, QStringLiteral("NOTE"), QStringLiteral("NOTE")},
                  {ui->cbPeriodicite, QStringLiteral("NO_PERIODICITE"), QStringLiteral("NO_PERIODICITE"), periodicites}});
    // Selects the whole title whenever the box gains focus.
    ui::Connecter(ui->tTitre, &ui::TextBox::GotFocus, [this] { ui::Texte_Selectionner(ui->tTitre); });
}

// Opens on No_Gazette_Courant. On close, the core can cancel the unload through annuler.
void fTitresGazettes::Form_Load() { m_fiche.Ouvrir(Courants.No_Gazette_Courant); }

void fTitresGazettes::Form_Unload(bool& annuler) { m_fiche.Fermer(annuler); }

QString fTitresGazettes::Libelle(qint16 cle) const { return Gazette_Libelle(cle); }

// Only the issue count label needs clearing here.
void fTitresGazettes::Vider_Champs() { ui->lnbNumeros->setText(QString()); }

void fTitresGazettes::Periodicites_Remplir_Liste() {
    dao::Recordset& periodicites = Table_Ouverte(Tables.Table_Periodicites);
    periodicites.setIndex(QStringLiteral("NO_PERIODICITE"));
    // Fills the combo from the lookup table in NO_PERIODICITE order.
    Combo_Remplir(periodicites, *ui->cbPeriodicite, QStringLiteral("NO_PERIODICITE"), QStringLiteral("PERIODICITE"),
                  QStringLiteral("NO_PERIODICITE"), QStringLiteral("Liste des périodicité des gazettes"));
}

// Key order, not alphabetical order.
void fTitresGazettes::Gazettes_Affiche_Liste(ui::ListBox& liste) {
    dao::Recordset& gazettes = m_fiche.Table();
    if (gazettes.RecordCount() > 0) {
        gazettes.setIndex(QStringLiteral("IDX_GAZETTE_NO"));
        gazettes.MoveFirst();
        while (!gazettes.Eof()) {
            liste.AddItem(Sans_Null(gazettes["TITRE_GAZETTE"].Value()));
            // The key is stored as item data, so a selected row maps to its title number whatever
            // its text.
            liste.setItemData(liste.NewIndex(), gazettes["NO_GAZETTE"].Value().toInt());
            gazettes.MoveNext();
        }
    }
    ui->lnbGazettes->setText(liste.ListCount() == 0 ? QStringLiteral("aucun titre")
                                                    : QString::number(liste.ListCount()) + QStringLiteral(" titres"));
}

// Lists the issues of the shown title. A title number of 0 leaves the list empty and does not
// touch the label.
void fTitresGazettes::Numeros_Affiche_Liste() {
    ui->lbNumero->Clear();
    const qint16 titre = m_fiche.No_Fiche();
    if (titre == 0) return;
    // Walks the issue-by-title index for rows equal to the title. The callback adds each issue
    // with its key as item data, and the returned count n feeds the label.
    const int n = Parcourir_Egaux(Table_Ouverte(Tables.Table_Numeros), QStringLiteral("IDX_NUMERO_GAZETTE"),
                                  QStringLiteral("NO_GAZETTE"), titre, [this](dao::Recordset& numeros) {
        ui->lbNumero->AddItem(QStringLiteral("N°") + Sans_Null(numeros["NUM_NUMERO"].Value()) + QStringLiteral("\t du ") +
                              Numero_Date_Texte());
        ui->lbNumero->setItemData(ui->lbNumero->NewIndex(), numeros["NO_NUMERO"].Value().toInt());
    });
    ui->lnbNumeros->setText(n == 0   ? QStringLiteral("Aucun numéro pour ce gazette")
                            : n == 1 ? QStringLiteral("Un seul numéro pour ce gazette")
                                     : QString::number(n) + QStringLiteral(" numéros pour ce gazette"));
}

// Validates the title before a save. A blank title, one that is too long, or one whose sort key
// matches another title is refused, each with a message and focus back on the box.
bool fTitresGazettes::Gazette_Controle() {
    const QString titre = ui->tTitre->Text();
    auto Refus = [this](const QString& message) {
        ui::MsgBox(message, ui::vbExclamation);
        ui->tTitre->SetFocus();
        return false;
    };
    if (titre.trimmed().isEmpty()) return Refus(QStringLiteral("Le titre du gazette ou de la revue est absent"));
    const int taille = m_fiche.Taille(QStringLiteral("TITRE_GAZETTE"));
    // A size of 0 or less turns the length check off. With a size of 40, a 45-character title is
    // refused and the message shows the cut text.
    if (taille > 0 && titre.length() > taille)
        return Refus(QStringLiteral("Le titre est trop long\n") + Texte_Couper(titre, taille));

    // Titles that differ only in case, accents, blanks or punctuation are the same title.
    const QString cle = Cle_Tri(titre);
    dao::Recordset& gazettes = m_fiche.Table();
    if (gazettes.RecordCount() == 0) return true;
    gazettes.setIndex(QStringLiteral("IDX_GAZETTE_NO"));
    gazettes.MoveFirst();
    while (!gazettes.Eof()) {
        const qint16 no = qint16(gazettes["NO_GAZETTE"].Value().toInt());
        // The shown title's own row is skipped, so re-saving an unchanged title passes.
        if (no != m_fiche.No_Fiche() && Cle_Tri(Sans_Null(gazettes["TITRE_GAZETTE"].Value())) == cle)
            return Refus(QStringLiteral("Ce titre :\n") + titre + QStringLiteral("\nest déjà connu pour le titre n°") +
                         Gazette_Libelle(no));
        gazettes.MoveNext();
    }
    return true;
}

// Deletes only a saved, unmodified title. The delete is refused while any issue cites it.
// Otherwise the user confirms and the core removes the record.
void fTitresGazettes::Gazette_Supprimer() {
    const qint16 titre = m_fiche.No_Fiche();
    if (titre == 0 || m_fiche.Fiche_Modifiee()) return;
    dao::Recordset& gazettes = m_fiche.Table();
    gazettes.setIndex(QStringLiteral("IDX_GAZETTE_NO"));
    gazettes.Seek(QStringLiteral("="), {titre});
    // If the key is not found, the confirmation prompt shows an empty name.
    const QString nom = gazettes.NoMatch() ? QString() : Sans_Null(gazettes["TITRE_GAZETTE"].Value());

    // The first citing issue in issue-key order.
    dao::Recordset& numeros = Table_Ouverte(Tables.Table_Numeros);
    if (numeros.RecordCount() > 0) {
        numeros.setIndex(QStringLiteral("IDX_NUMERO_NO"));
        numeros.MoveFirst();
        while (!numeros.Eof()) {
            // A Null NO_GAZETTE reads as 0 here, so it never matches a nonzero title.
            if (numeros["NO_GAZETTE"].Value().toInt() == titre) {
                ui::MsgBox(QStringLiteral("Ce titre est encore cité dans le numéro n°") + Sans_Null(numeros["NUM_NUMERO"].Value()),
                           ui::vbExclamation);
                return;
            }
            numeros.MoveNext();
        }
    }
    // Any answer other than Yes cancels the delete.
    if (ui::MsgBox(QStringLiteral("Voulez-vous supprimer ce titre de gazette ou de revue :\"") + nom + QStringLiteral("\" ?"),
                   ui::vbYesNo + ui::vbQuestion) != ui::vbYes)
        return;
    m_fiche.Supprimer_Fiche();
}
