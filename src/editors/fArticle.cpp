// Article editor: opening, the header, the list of its articles,
// showing an article with its picture.
#include "editors/fArticle.h"

#include "ui_fArticle.h"

#include "session/images.h"
#include "session/listes.h"
#include "session/mGazettes.h"
#include "catalogue/cles.h"
#include "catalogue/routines.h"
#include "catalogue/textes.h"
#include "session/champs.h"

using namespace mGazettes;

namespace {

// Describes the article record to the editor core: the articles table, keyed by NO_ARTICLE through
// IDX_NO_ARTICLE, AUTEUR_MAJ as the only author stamp, and the article error window and error
// number as where its errors go. Fields of DescriptionFiche not set here keep their defaults.
editeurs::DescriptionFiche Description() {
    editeurs::DescriptionFiche d;
    d.table = &Etat_Tables::Table_Articles;
    d.index_cle = QStringLiteral("IDX_NO_ARTICLE");
    d.champ_cle = QStringLiteral("NO_ARTICLE");
    d.introuvable = QStringLiteral("Titre n°");
    d.estampilles.auteurs = QStringList{QStringLiteral("AUTEUR_MAJ")};
    d.erreur = &Fenetres_Autres::Erreur_Article;
    d.erreur_no = &Etat_Contexte_Erreur::Erreur_No_Article;
    return d;
}

}  // namespace

// fArticle derives from both ui::Form and PointsFiche, so *this fills both of the first two
// constructor arguments. A fresh description is built for each instance.
fArticle::fArticle() : m_fiche(*this, *this, Description()) {}
fArticle::~fArticle() = default;

// Shows the single instance kept by ui::Forms, modally. Courants must already name the issue and
// the article, because Form_Load and the header read them from there.
void fArticle::Montrer() { ui::Forms::Instance<fArticle>().ShowModal(); }

// The Ui object is created only once and then laid out. After that the editor core gets its
// buttons, its labels and the article list, and each field control is bound to its columns.
void fArticle::Construire_Ui() {
    if (!ui) ui = std::make_unique<Ui::fArticle>();
    ui->setupUi(this);
    editeurs::ControlesFiche c;
    c.ajouter = ui->bAjouterArticle;
    c.supprimer = ui->bSupprimerArticle;
    c.enregistrer = ui->bEnregistrerArticle;
    c.annuler = ui->bAnnulerArticle;
    c.fermer = ui->bFermer;
    c.erreur = ui->bErreur;
    c.validee = ui->ckFicheValidee;
    c.numero = ui->lNoArticle;
    c.date_maj = ui->lDateMajArticle;
    c.liste = ui->lbArticles;
    // Author and genre also carry their lookup: the table, its key and text columns, the "Art."
    // prefix, a tip and the button beside the combo. The page binding leaves its first column
    // empty, so Lire_Champs and Ecrire_Champs handle it here.
    m_fiche.Lier(c, {
        {ui->tTitreArticle, "TITRE_ARTICLE", "TITRE_ARTICLE"},
        {ui->cbAuteur, "NO_AUTEUR", "NO_AUTEUR",
         {&Etat_Tables::Table_Auteurs, "NO_AUTEUR", "AUTEUR", "Art.", "Auteur de l'article", ui->bAuteur}},
        // The page is read and written by the editor: 0 shows empty, a typed text is checked first.
        {ui->tPageNoArticle, QString(), "NUM_PAGE"},
        {ui->cbGenre, "NO_GENRE", "NO_GENRE",
         {&Etat_Tables::Table_Genres, "NO_GENRE", "GENRE", "Art.", "Genre de l'article", ui->bGenre}},
        {ui->tArticleImage, "IMAGE", "IMAGE"},
        {ui->tNoteArticle, "NOTE", "NOTE"},
    });
}

// Opens the session's current article. Before this runs, Courants.No_Article_Courant must be set,
// since Montrer does not take a key.
void fArticle::Form_Load() { m_fiche.Ouvrir(Courants.No_Article_Courant); }

// The editor core receives annuler by reference and decides whether the window may close.
void fArticle::Form_Unload(bool& annuler) { m_fiche.Fermer(annuler); }

void fArticle::Combos_Remplir() {
    Combo_Remplir(Table_Ouverte(Tables.Table_Genres), *ui->cbGenre, QStringLiteral("NO_GENRE"), QStringLiteral("GENRE"),
                  QStringLiteral("NO_GENRE"), QStringLiteral("Liste des genres des articles"));
    Combo_Remplir(Table_Ouverte(Tables.Table_Auteurs), *ui->cbAuteur, QStringLiteral("NO_AUTEUR"), QStringLiteral("AUTEUR"),
                  QStringLiteral("NO_AUTEUR"), QStringLiteral("Liste des auteurs des articles"));
}

void fArticle::Article_Affiche_Entete() {
    // A new article belongs to the current issue too: the header always names it.
    dao::Recordset& numeros = Table_Ouverte(Tables.Table_Numeros);
    // With no row for the current issue, all three header labels are blanked, so the header never
    // goes on showing an issue that is no longer current.
    if (!Chercher_Cle(numeros, QStringLiteral("IDX_NUMERO_NO"), Courants.No_Numero_Courant)) {
        for (QLabel* l : {ui->lGazette, ui->lNumero, ui->lDate}) l->setText(QString());
        return;
    }
    // The issue row supplies the title key. TITRE_GAZETTE is then looked up by that key in the
    // titles table.
    const qint16 gazette = qint16(numeros["NO_GAZETTE"].Value().toInt());
    ui->lNumero->setText(Sans_Null(numeros["NUM_NUMERO"].Value()));
    ui->lDate->setText(Numero_Date_Texte());
    ui->lGazette->setText(Texte_Par_Cle(Table_Ouverte(Tables.Table_Gazettes), QStringLiteral("IDX_GAZETTE_NO"), gazette,
                                        QStringLiteral("TITRE_GAZETTE")));
}

// The header is refreshed first. Then each title of the current issue's articles is listed, and
// its NO_ARTICLE is stored as item data, so a chosen row maps back to its key.
void fArticle::Liste_Remplir(ui::ListBox& liste) {
    Article_Affiche_Entete();
    dao::Recordset& articles = Table_Ouverte(Tables.Table_Articles);
    // An empty articles table shows "aucun article" and adds nothing. A non-empty table with no
    // row for this issue goes on and shows "Aucun article" from the count below.
    if (articles.RecordCount() == 0) {
        ui->lnbArticles->setText(QStringLiteral("aucun article"));
        return;
    }
    const qint16 numero = Courants.No_Numero_Courant;
    // Visits only the rows whose NO_NUMERO equals the current issue, in IDX_NO_ARTICLE_NUMERO
    // order.
    Parcourir_Egaux(articles, QStringLiteral("IDX_NO_ARTICLE_NUMERO"), QStringLiteral("NO_NUMERO"), numero, [&](dao::Recordset& a) {
        liste.AddItem(Sans_Null(a["TITRE_ARTICLE"].Value()));
        // NewIndex is the row AddItem has just added, so the key lands on the matching title.
        liste.setItemData(liste.NewIndex(), a["NO_ARTICLE"].Value().toInt());
    });
    // n chooses the wording: 0 gives "Aucun article", 1 gives "Un seul article", and 7 gives "7
    // articles".
    const int n = liste.ListCount();
    ui->lnbArticles->setText(n == 0   ? QStringLiteral("Aucun article")
                             : n == 1 ? QStringLiteral("Un seul article")
                                      : QString::number(n) + QStringLiteral(" articles"));
}

QString fArticle::Libelle(qint16 cle) const { return QStringLiteral("Art.") + Nombre_Zeros(cle, 4); }

// Only the picture name and the page are read here. The name is kept for Affiche_Dependant. A
// NUM_PAGE of 0 or null shows an empty box, while 12 shows "12".
void fArticle::Lire_Champs(dao::Recordset& table) {
    const QString image = Sans_Null(table["IMAGE"].Value());
    const int page = table["NUM_PAGE"].Value().toInt();
    m_image = image;
    ui->tPageNoArticle->setText(page == 0 ? QString() : QString::number(page));
}

void fArticle::Vider_Champs() {
    // Clearing the kept name means a new article never shows the picture of the article shown
    // before it.
    m_image.clear();
    ui->tPageNoArticle->setText(QString());
    // No author nor genre chosen for a new article.
    ui->cbAuteur->setListIndex(-1);
    ui->cbGenre->setListIndex(-1);
}

void fArticle::Affiche_Dependant() {
    // No_Fiche 0 means no saved article. The picture is cleared and hidden, and its error label is
    // emptied.
    if (m_fiche.No_Fiche() == 0) {
        ui->imageArticle->ClearPicture();
        ui->imageArticle->setVisible(false);
        ui->limageArticleErreur->setText(QString());
        return;
    }
    // Otherwise the kept IMAGE name is looked for in the site's article folder, with the model
    // picture and the error label passed along.
    Image_Afficher(m_image, Dossier_Site_Articles, *ui->imageArticle, *ui->imageArticleModele, *ui->limageArticleErreur);
}
