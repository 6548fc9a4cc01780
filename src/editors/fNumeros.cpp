// Issue editor: opening, the list of the title's issues, showing an issue with
// its cover and articles, the date boxes' focus hops.
#include "editors/fNumeros.h"

#include "ui_fNumeros.h"

#include "session/images.h"
#include "session/listes.h"
#include "session/mGazettes.h"
#include "catalogue/cles.h"
#include "catalogue/routines.h"
#include "catalogue/textes.h"
#include "session/champs.h"
#include "ui/garde.h"

using namespace mGazettes;

namespace {

editeurs::DescriptionFiche Description() {
    editeurs::DescriptionFiche d;
    d.table = &Etat_Tables::Table_Numeros;
    d.index_cle = QStringLiteral("IDX_NUMERO_NO");
    d.champ_cle = QStringLiteral("NO_NUMERO");
    d.introuvable = QStringLiteral("GAZETTE n°");
    d.estampilles = Estampilles_Numero();  // also those of a correction
    d.courant = &Etat_Courants::No_Numero_Courant;
    d.erreur = &Fenetres_Autres::Erreur_Numero;
    d.erreur_no = &Etat_Contexte_Erreur::Erreur_No_Numero;
    return d;
}

}  // namespace

// The form passes itself twice, once as the window and once as the private PointsFiche whose
// overrides below are the shared record editor's hooks.
fNumeros::fNumeros() : m_fiche(*this, *this, Description()) {}
fNumeros::~fNumeros() = default;

void fNumeros::Montrer() { ui::Forms::Instance<fNumeros>().ShowModal(); }

// The UI object is created only on the first build, so a later call reruns setupUi on the same
// object.
void fNumeros::Construire_Ui() {
    if (!ui) ui = std::make_unique<Ui::fNumeros>();
    ui->setupUi(this);
    // Controles_Usuels takes the standard buttons from the form, with lNoNumero as the number
    // label and lbNumero as the list of issues.
    const editeurs::ControlesFiche c = editeurs::Controles_Usuels(*ui, ui->lNoNumero, ui->lbNumero);
    // The numbers are read and written by the editor itself: 0 shows empty and a typed
    // text is only written once it has been checked.
    m_fiche.Lier(c, {
        {ui->tNumero, "NUM_NUMERO", "NUM_NUMERO"},
        {ui->tJour, QString(), "JOUR"},
        {ui->tMois, QString(), "MOIS"},
        {ui->tAn, QString(), "AN"},
        {ui->tNbPages, QString(), "NB_PAGES"},
        {ui->cbFormat, "NO_FORMAT", "NO_FORMAT",
         {&Etat_Tables::Table_Formats, "NO_FORMAT", "FORMAT", "Num.", "Format du numéro", ui->bFormat}},
        {ui->cbEditeur, "NO_EDITEUR", "NO_EDITEUR",
         {&Etat_Tables::Table_Editeurs, "NO_EDITEUR", "EDITEUR", "Num.", "Editeur du numéro", ui->bEditeur}},
        {ui->cbImprimeur, "NO_IMPRIMEUR", "NO_IMPRIMEUR",
         {&Etat_Tables::Table_Imprimeurs, "NO_IMPRIMEUR", "IMPRIMEUR", "Num.", "Imprimeur du numéro", ui->bImprimeur}},
        {ui->tNumeroImage, "IMAGE", "IMAGE"},
        {ui->tNote, "NOTE", "NOTE"},
    });
    // Selecting the whole number on focus lets the user type over it.
    ui::Connecter(ui->tNumero, &ui::TextBox::GotFocus, [this] { ui::Texte_Selectionner(ui->tNumero); });
    // The date boxes chain: two characters in the day move the focus to the month, two in the
    // month move it to the year, and four in the year move it to the page count.
    ui::Connecter(ui->tJour, &ui::TextBox::Change, [this] { Date_Saut(*ui->tJour, 2, *ui->tMois); });
    ui::Connecter(ui->tMois, &ui::TextBox::Change, [this] { Date_Saut(*ui->tMois, 2, *ui->tAn); });
    ui::Connecter(ui->tAn, &ui::TextBox::Change, [this] { Date_Saut(*ui->tAn, 4, *ui->tNbPages); });
}

void fNumeros::Form_Load() { m_fiche.Ouvrir(Courants.No_Numero_Courant); }

void fNumeros::Form_Unload(bool& annuler) { m_fiche.Fermer(annuler); }

// Each lookup combo is filled from its own table, keyed by its number column and showing its name
// column, with the last argument as the caption.
void fNumeros::Combos_Remplir() {
    Combo_Remplir(Table_Ouverte(Tables.Table_Editeurs), *ui->cbEditeur, QStringLiteral("NO_EDITEUR"), QStringLiteral("EDITEUR"),
                  QStringLiteral("NO_EDITEUR"), QStringLiteral("Liste des éditeurs des numéros"));
    Combo_Remplir(Table_Ouverte(Tables.Table_Imprimeurs), *ui->cbImprimeur, QStringLiteral("NO_IMPRIMEUR"), QStringLiteral("IMPRIMEUR"),
                  QStringLiteral("NO_IMPRIMEUR"), QStringLiteral("Liste des imprimeurs des numéros"));
    Combo_Remplir(Table_Ouverte(Tables.Table_Formats), *ui->cbFormat, QStringLiteral("NO_FORMAT"), QStringLiteral("FORMAT"),
                  QStringLiteral("NO_FORMAT"), QStringLiteral("Liste des formats des numéros"));
}

// Liste_Remplir sets the title's name in the header, then lists only that title's issues. It walks
// IDX_NUMERO_GAZETTE over the records whose NO_GAZETTE equals the current title, and keeps each
// issue's NO_NUMERO as the line's item data.
void fNumeros::Liste_Remplir(ui::ListBox& liste) {
    const qint16 gazette = Courants.No_Gazette_Courant;
    ui->lTitreGazette->setText(Texte_Par_Cle(Table_Ouverte(Tables.Table_Gazettes), QStringLiteral("IDX_GAZETTE_NO"), gazette,
                                             QStringLiteral("TITRE_GAZETTE")));

    dao::Recordset& numeros = Table_Ouverte(Tables.Table_Numeros);
    // An empty issues table stops here with the lowercase "aucun numéro". A title that has no
    // issues in a non-empty table gets "Aucun numéro" below instead.
    if (numeros.RecordCount() == 0) {
        ui->lnbNumeros->setText(QStringLiteral("aucun numéro"));
        return;
    }
    Parcourir_Egaux(numeros, QStringLiteral("IDX_NUMERO_GAZETTE"), QStringLiteral("NO_GAZETTE"), gazette, [&](dao::Recordset& n) {
        liste.AddItem(QStringLiteral("Numéro ") + Sans_Null(n["NUM_NUMERO"].Value()) + QLatin1Char('\t') + Numero_Date_Texte());
        liste.setItemData(liste.NewIndex(), n["NO_NUMERO"].Value().toInt());
    });
    // Counts are worded as 0 → "Aucun numéro", 1 → "Un seul numéro", 5 → "5 numéros".
    const int n = liste.ListCount();
    ui->lnbNumeros->setText(n == 0   ? QStringLiteral("Aucun numéro")
                            : n == 1 ? QStringLiteral("Un seul numéro")
                                     : QString::number(n) + QStringLiteral(" numéros"));
}

// The label is "Num." followed by the key formatted by Nombre_Zeros to width 4.
QString fNumeros::Libelle(qint16 cle) const { return QStringLiteral("Num.") + Nombre_Zeros(cle, 4); }

// Only the fields bound with no read column are read here: the image name and the four numbers.
// The binding reads the other fields.
void fNumeros::Lire_Champs(dao::Recordset& table) {
    // Read before any box is set: the boxes' handlers may move the table.
    const QString image = Sans_Null(table["IMAGE"].Value());
    const int jour = table["JOUR"].Value().toInt(), mois = table["MOIS"].Value().toInt();
    const int an = table["AN"].Value().toInt(), pages = table["NB_PAGES"].Value().toInt();
    // The image name is kept for Affiche_Dependant, which shows the cover from it.
    m_image = image;
    for (auto [t, v] : {std::pair{ui->tJour, jour}, {ui->tMois, mois}, {ui->tAn, an}, {ui->tNbPages, pages}})
        t->setText(Nombre_Sauf_Zero(v));
}

void fNumeros::Vider_Champs() {
    // Clearing the image name keeps the previous issue's cover from showing on a blank record.
    m_image.clear();
    for (ui::TextBox* t : {ui->tJour, ui->tMois, ui->tAn, ui->tNbPages}) t->setText(QString());
}

// Number 0 means no stored issue is shown, so the cover is hidden and its error label is emptied.
// Otherwise Image_Afficher looks for the file under Dossier_Site_Couvertures. The article list is
// refreshed in both cases.
void fNumeros::Affiche_Dependant() {
    if (m_fiche.No_Fiche() == 0) {
        ui->imageNumero->ClearPicture();
        ui->imageNumero->setVisible(false);
        ui->limageCouvertureErreur->setText(QString());
    } else {
        Image_Afficher(m_image, Dossier_Site_Couvertures, *ui->imageNumero, *ui->imageNumeroModele, *ui->limageCouvertureErreur);
    }
    Numero_Affiche_Articles();
}

// The list is emptied first, so issue 0 leaves it empty with a blank count. A stored issue lists
// the titles of the articles whose NO_NUMERO matches, through IDX_NO_ARTICLE_NUMERO.
void fNumeros::Numero_Affiche_Articles() {
    ui->lbArticles->Clear();
    const qint16 numero = m_fiche.No_Fiche();
    if (numero == 0) {
        ui->lnbArticles->setText(QString());
        return;
    }
    Parcourir_Egaux(Table_Ouverte(Tables.Table_Articles), QStringLiteral("IDX_NO_ARTICLE_NUMERO"), QStringLiteral("NO_NUMERO"), numero,
                    [this](dao::Recordset& a) { ui->lbArticles->AddItem(Sans_Null(a["TITRE_ARTICLE"].Value())); });
    const int n = ui->lbArticles->ListCount();
    ui->lnbArticles->setText(n == 0   ? QStringLiteral("Aucun article")
                             : n == 1 ? QStringLiteral("Un article")
                                      : QString::number(n) + QStringLiteral(" articles"));
}

void fNumeros::Date_Saut(ui::TextBox& depuis, int longueur, QWidget& vers) {
    // Only the user's typing hops: the program filling the box never does.
    if (m_fiche.Chargement() || m_fiche.Remplissage()) return;
    // The test is for the exact length. Typing "7" in the day stays there, "07" hops, and a pasted
    // text longer than the part does not hop.
    if (depuis.Text().size() == longueur) ui::Focus_Sauter(vers);
}
