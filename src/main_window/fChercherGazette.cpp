/*
 * Searches for a title and hands it back. One of three option buttons picks the criterion and
 * enables only its zone. Chercher then fills the list with matches and stores each title key as
 * item data. Picking a row, by click or through Choisir, writes its key to No_Gazette_Courant and
 * closes the window. The chosen criterion is kept in Critere_Recherche: obCritere_Click sets it
 * and Gazette_Chercher reads it.
 */
#include "main_window/fChercherGazette.h"

#include <QRadioButton>
#include <array>

#include "ui_fChercherGazette.h"

#include "session/mGazettes.h"
#include "catalogue/routines.h"
#include "catalogue/textes.h"
#include "ui/boites.h"
#include "ui/garde.h"

using namespace mGazettes;

fChercherGazette::fChercherGazette() = default;
fChercherGazette::~fChercherGazette() = default;

// std::array::at throws std::out_of_range for any index outside 0 to 2.
QRadioButton* fChercherGazette::obCritere(int index) const {
    const std::array<QRadioButton*, 3> options{ui->obCritere_0, ui->obCritere_1, ui->obCritere_2};
    return options.at(index);
}

ui::TextBox* fChercherGazette::tZone(int index) const {
    const std::array<ui::TextBox*, 3> zones{ui->tZone_0, ui->tZone_1, ui->tZone_2};
    return zones.at(index);
}

void fChercherGazette::Construire_Ui() {
    if (!ui) ui = std::make_unique<Ui::fChercherGazette>();
    ui->setupUi(this);
    for (int i = 0; i < 3; ++i) {
        // Only the button being turned on reacts, because the button being turned off also emits
        // toggled, with false.
        ui::Connecter(obCritere(i), &QRadioButton::toggled, [this, i](bool choisi) {
            if (choisi) obCritere_Click(i);
        });
    }
    ui::Connecter(ui->bChercher, &QPushButton::clicked, [this](auto&&...) { Gazette_Chercher(); });
    ui::Connecter(ui->bChoisir, &QPushButton::clicked, [this](auto&&...) { Gazette_Choisir(); });
    ui::Connecter(ui->bAnnuler, &QPushButton::clicked, [this](auto&&...) { bAnnuler_Click(); });
    ui::Connecter(ui->bFermer, &QPushButton::clicked, [this](auto&&...) { Unload(); });
    ui::Connecter(ui->lbListe, &ui::ListBox::Click, [this](auto&&...) { lbListe_Click(); });
}

// If option 0 is already checked, setChecked would emit no toggled signal, so the handler is
// called directly. Otherwise, checking the button runs the handler through the connection.
void fChercherGazette::Form_Load() {
    if (obCritere(0)->isChecked())
        obCritere_Click(0);
    else
        obCritere(0)->setChecked(true);
    ui->bChoisir->setEnabled(false);
    ui->bAnnuler->setEnabled(false);
}

// Switching criterion clears the results and every zone, and leaves only the chosen zone editable.
void fChercherGazette::obCritere_Click(int index) {
    ui->lbListe->Clear();
    for (int i = 0; i < 3; ++i) {
        tZone(i)->setText(QString());
        tZone(i)->setEnabled(i == index);
    }
    Critere_Recherche = index;
    // Typing goes to the zone, and Enter there runs the search.
    tZone(index)->setFocus();
    ui->bChercher->setDefault(true);
}

void fChercherGazette::bAnnuler_Click() {
    ui->lbListe->Clear();
    ui->bChoisir->setEnabled(false);
    ui->bAnnuler->setEnabled(false);
}

void fChercherGazette::lbListe_Click() {
    const int ligne = ui->lbListe->ListIndex();
    // A ListIndex below 0 means no row is selected.
    if (ligne < 0) return;
    Gazette_Choisie(ligne);
}

void fChercherGazette::Gazette_Chercher() {
    ui->lbListe->Clear();
    // The issue search returns early because it shows its own message and enables the buttons
    // itself. The other two criteria get a placeholder line when nothing matched.
    switch (Critere_Recherche) {
    case 0:
        Gazette_Chercher_Titre();
        break;
    case 1:
        Gazette_Chercher_Numero();
        return;
    default:
        Gazette_Chercher_Article();
        break;
    }
    if (ui->lbListe->ListCount() == 0) {
        const QString texte = tZone(Critere_Recherche)->Text().toLower();
        ui->lbListe->AddItem(QStringLiteral("Aucun titre de gazette ou de revue avec ce texte : \"") + texte +
                            QStringLiteral("\""));
        // The placeholder row carries key 0, so clicking it hands back title 0 and closes the
        // window.
        ui->lbListe->setItemData(ui->lbListe->NewIndex(), 0);
    } else {
        ui->bChoisir->setEnabled(true);
        ui->bAnnuler->setEnabled(true);
    }
}

void fChercherGazette::Gazette_Chercher_Titre() {
    // The match is a lowercase substring test, so an empty zone matches every title.
    const QString texte = tZone(0)->Text().toLower();
    dao::Recordset& gazettes = Table_Ouverte(Tables.Table_Gazettes);
    gazettes.setIndex(QStringLiteral("IDX_GAZETTE_NO"));
    if (gazettes.RecordCount() == 0) return;
    gazettes.MoveFirst();
    while (!gazettes.Eof()) {
        const QString titre = Sans_Null(gazettes[QStringLiteral("TITRE_GAZETTE")].Value());
        if (titre.toLower().contains(texte)) {
            ui->lbListe->AddItem(titre);
            ui->lbListe->setItemData(ui->lbListe->NewIndex(), gazettes[QStringLiteral("NO_GAZETTE")].Value().toInt());
        }
        gazettes.MoveNext();
    }
}

void fChercherGazette::Gazette_Chercher_Numero() {
    dao::Recordset& numeros = Table_Ouverte(Tables.Table_Numeros);
    bool trouve = false;
    qint16 numero = 0;
    try {
        // Texte_Chiffres converts the zone text to an issue key. The seek on IDX_NUMERO_NO then
        // leaves the cursor on that issue, and its NO_GAZETTE is read further down.
        numero = Texte_Chiffres(tZone(1)->Text());
        numeros.setIndex(QStringLiteral("IDX_NUMERO_NO"));
        numeros.Seek(QStringLiteral("="), {numero});
        trouve = !numeros.NoMatch();
    } catch (const rz::Erreur& e) {
        // More digits than an issue key holds: no issue has that number.
        if (e.Number() != rz::err::Depassement) throw;
    }
    if (!trouve) {
        ui::MsgBox(QStringLiteral("Ce numéro de parution est inconnu"), ui::vbExclamation);
        tZone(1)->SetFocus();
        return;
    }
    Courants.No_Numero_Courant = numero;
    dao::Recordset& gazettes = Table_Ouverte(Tables.Table_Gazettes);
    gazettes.setIndex(QStringLiteral("IDX_GAZETTE_NO"));
    // The numeros cursor still sits on the found issue, so that issue's title key drives this
    // seek.
    gazettes.Seek(QStringLiteral("="), {numeros[QStringLiteral("NO_GAZETTE")].Value()});
    ui->lbListe->AddItem(Sans_Null(gazettes[QStringLiteral("TITRE_GAZETTE")].Value()));
    ui->lbListe->setItemData(ui->lbListe->NewIndex(), gazettes[QStringLiteral("NO_GAZETTE")].Value().toInt());
    ui->bChoisir->setEnabled(true);
    ui->bAnnuler->setEnabled(true);
}

// Applies the same substring rule to article titles. Each match is joined to its issue and then to
// its title through two seeks, so a title appears once for each matching article.
void fChercherGazette::Gazette_Chercher_Article() {
    const QString texte = tZone(2)->Text().toLower();
    dao::Recordset& articles = Table_Ouverte(Tables.Table_Articles);
    dao::Recordset& numeros = Table_Ouverte(Tables.Table_Numeros);
    dao::Recordset& gazettes = Table_Ouverte(Tables.Table_Gazettes);
    articles.setIndex(QStringLiteral("IDX_NO_ARTICLE"));
    if (articles.RecordCount() == 0) return;
    numeros.setIndex(QStringLiteral("IDX_NUMERO_NO"));
    gazettes.setIndex(QStringLiteral("IDX_GAZETTE_NO"));
    articles.MoveFirst();
    while (!articles.Eof()) {
        const QString titreArticle = Sans_Null(articles[QStringLiteral("TITRE_ARTICLE")].Value());
        if (titreArticle.toLower().contains(texte)) {
            numeros.Seek(QStringLiteral("="), {articles[QStringLiteral("NO_NUMERO")].Value()});
            gazettes.Seek(QStringLiteral("="), {numeros[QStringLiteral("NO_GAZETTE")].Value()});
            ui->lbListe->AddItem(Sans_Null(gazettes[QStringLiteral("TITRE_GAZETTE")].Value()) + QStringLiteral(" - n°") +
                                Sans_Null(numeros[QStringLiteral("NUM_NUMERO")].Value()) + QStringLiteral(" (") +
                                titreArticle + QStringLiteral(")"));
            ui->lbListe->setItemData(ui->lbListe->NewIndex(), gazettes[QStringLiteral("NO_GAZETTE")].Value().toInt());
        }
        articles.MoveNext();
    }
}

void fChercherGazette::Gazette_Choisir() {
    if (ui->lbListe->ListCount() == 0) {
        ui::MsgBox(QStringLiteral("Aucune recherche n'a été faite"), ui::vbExclamation);
        return;
    }
    // A single row is taken without needing a selection, and this includes the placeholder row.
    if (ui->lbListe->ListCount() == 1) {
        Gazette_Choisie(0);
        return;
    }
    // With several rows, exactly one must be selected.
    if (ui->lbListe->SelCount() == 0) {
        ui::MsgBox(QStringLiteral("Aucun titre n'existe avec ce texte"), ui::vbExclamation);
        return;
    }
    if (ui->lbListe->SelCount() > 1) {
        ui::MsgBox(QStringLiteral("Veuillez sélectionner qu'un seul titre"), ui::vbExclamation);
        return;
    }
    for (int i = 0; i < ui->lbListe->ListCount(); ++i) {
        if (ui->lbListe->Selected(i)) {
            Gazette_Choisie(i);
            return;
        }
    }
}

void fChercherGazette::Gazette_Choisie(int ligne) {
    // ItemData holds the title key that was stored when the row was added.
    Courants.No_Gazette_Courant = qint16(ui->lbListe->ItemData(ligne));
    Unload();
}
