// Personal-copies editor: opening, the title, issue and article the copy is
// attached to, the arrows that re-attach it, and the copy's own fields.
#include "editors/fArticles_Perso.h"

#include "ui_fArticles_Perso.h"

#include <algorithm>

#include "editors/editeur_commun.h"
#include "session/images.h"
#include "session/listes.h"
#include "session/mGazettes.h"
#include "catalogue/routines.h"
#include "catalogue/textes.h"
#include "session/champs.h"
#include "ui/boites.h"
#include "ui/garde.h"

using namespace mGazettes;

namespace {

// Describes the copies table: keyed by NO_ARTICLE_PERSO through IDX_ARTICLE_NO, stamped with
// DATE_MAJ and AUTEUR_MAJ, not limited to the administrator, run in a transaction, closing after a
// delete, and with its key tied to Courants.No_Article_Perso_Courant.
editeurs::DescriptionFiche Description() {
    editeurs::DescriptionFiche d;
    d.table = &Etat_Tables::Table_Articles_Perso;
    d.index_cle = QStringLiteral("IDX_ARTICLE_NO");
    d.champ_cle = QStringLiteral("NO_ARTICLE_PERSO");
    d.introuvable = QStringLiteral("Livre n°");
    d.estampilles = {QStringLiteral("DATE_MAJ"), {QStringLiteral("AUTEUR_MAJ")}, false};
    d.administrateur_seul = false;
    d.non_garde_les_modifications = true;
    d.transaction = true;
    d.cases_rouges_au_clic = true;
    d.suppression_ferme = true;
    d.courant = &Etat_Courants::No_Article_Perso_Courant;
    return d;
}

// Reads a column as a 16-bit key. A null value gives 0, because QVariant::toInt returns 0 for it.
qint16 Entier(const QVariant& v) { return qint16(v.toInt()); }

// The lookup combos: table, key field, text field, tip, list label.
struct Liste_Perso {
    // A member pointer into Etat_Tables, so one static row reaches the table of whichever Tables
    // object it is applied to.
    std::shared_ptr<dao::Recordset> Etat_Tables::*table;
    const char* champ;
    const char* info;
    const char* libelle;
};
// Order matters: Construire_Ui and Combos_Remplir pair entry i with the i-th combo and button, in
// the order Etat, Stockage, Support, Possession.
const Liste_Perso Listes[] = {
    {&Etat_Tables::Table_Etats, "ETAT", "Liste des états des articles", "Etat du gazette ou de la revue"},
    {&Etat_Tables::Table_Stockages, "STOCKAGE", "Liste des lieux de stockage des articles", "Lieu de rangement"},
    {&Etat_Tables::Table_Supports, "SUPPORT", "Liste des supports des articles", "Support de l'article"},
    {&Etat_Tables::Table_Possessions, "POSSESSION", "Liste des nature de possession des articles",
     "Possession de l'article"},
};

}  // namespace

// The form stands for both its window base and its PointsFiche callbacks, as in the article
// editor.
fArticles_Perso::fArticles_Perso() : m_fiche(*this, *this, Description()) {}
fArticles_Perso::~fArticles_Perso() = default;

// Before the call, Courants must name the copy, title, issue and article, because Form_Load takes
// all four from there.
void fArticles_Perso::Montrer() { ui::Forms::Instance<fArticles_Perso>().ShowModal(); }

void fArticles_Perso::Construire_Ui() {
    if (!ui) ui = std::make_unique<Ui::fArticles_Perso>();
    ui->setupUi(this);
    editeurs::ControlesFiche c;
    c.ajouter = ui->bAjouter;
    c.supprimer = ui->bSupprimer;
    c.enregistrer = ui->bEnregistrer;
    c.annuler = ui->bAnnuler;
    c.fermer = ui->bFermer;
    c.validee = ui->ckFicheValidee;
    c.numero = ui->lNoArticlePerso;
    c.date_maj = ui->lDateMajArticlePerso;
    // Both arrays follow the order of Listes, so index i picks the combo and the button of entry
    // i.
    ui::ComboBox* const combos[] = {ui->cbEtat, ui->cbStockage, ui->cbSupport, ui->cbPossession};
    QPushButton* const boutons[] = {ui->bEtat, ui->bStockage, ui->bSupport, ui->bPossession};
    std::vector<editeurs::Liaison> liaisons;
    for (std::size_t i = 0; i < std::size(Listes); ++i) {
        const Liste_Perso& l = Listes[i];
        const QString champ = QString::fromLatin1(l.champ);
        // For ETAT, for example, the combo binds NO_ETAT, looked up in Table_Etats by NO_ETAT and
        // shown as ETAT, with no label prefix, the entry's label and bEtat.
        liaisons.push_back({combos[i], QStringLiteral("NO_") + champ, {},
                            {l.table, QStringLiteral("NO_") + champ, champ, QString(),
                             QString::fromUtf8(l.libelle), boutons[i]}});
    }
    // The two check boxes and the note each bind a single column, and leave the lookup part of the
    // binding empty.
    liaisons.push_back({ui->ckDouble, QStringLiteral("DOUBLE")});
    liaisons.push_back({ui->ckArchive, QStringLiteral("ARCHIVE")});
    liaisons.push_back({ui->tNoteArticlePerso, QStringLiteral("NOTE")});
    // Lier takes the bindings by move, and the vector is not used again after this call.
    m_fiche.Lier(c, std::move(liaisons));

    // The tip of each combo is the note of the entry chosen.
    for (std::size_t i = 0; i < std::size(Listes); ++i) {
        ui::ComboBox* combo = combos[i];
        const Liste_Perso* l = &Listes[i];
        // The lambda captures the combo and a pointer into the static Listes array, so both stay
        // valid while the form lives. On each click the table is reached again through the member
        // pointer.
        ui::Connecter(combo, &ui::ComboBox::Click, [combo, l] {
            Combo_Note(Table_Ouverte(Tables.*(l->table)), *combo, QStringLiteral("NO_") + QString::fromLatin1(l->champ));
        });
    }
    // The arrows change only m_numero or m_article. Nothing is written until a save.
    ui::Connecter(ui->bNumeroPrecedent, &QPushButton::clicked, [this] { Numero_Deplacer(-1); });
    ui::Connecter(ui->bNumeroSuivant, &QPushButton::clicked, [this] { Numero_Deplacer(+1); });
    ui::Connecter(ui->bArticlePrecedent, &QPushButton::clicked, [this] { Article_Deplacer(-1); });
    ui::Connecter(ui->bArticleSuivant, &QPushButton::clicked, [this] { Article_Deplacer(+1); });
}

// Snapshots the session's title, issue and article. A new copy starts from this attachment, and
// both changed flags are cleared before the core opens a record.
void fArticles_Perso::Form_Load() {
    qint16 copie = Courants.No_Article_Perso_Courant;
    m_gazette = Courants.No_Gazette_Courant;
    m_numero_initial = Courants.No_Numero_Courant;
    m_article_initial = Courants.No_Article_Courant;
    m_numero_modifie = m_article_modifie = false;
    if (copie != 0) {
        dao::Recordset& copies = Table_Ouverte(Tables.Table_Articles_Perso);
        // The seek only tests whether the copy exists; Ouvrir loads it afterwards.
        copies.setIndex(QStringLiteral("IDX_ARTICLE_NO"));
        copies.Seek(QStringLiteral("="), {copie});
        // A copy without a row opens as a new copy.
        if (copies.NoMatch()) copie = 0;
    }
    m_fiche.Ouvrir(copie);
}

void fArticles_Perso::Form_Unload(bool& annuler) { m_fiche.Fermer(annuler); }

// Each lookup table gets its key index before the fill.
void fArticles_Perso::Combos_Remplir() {
    ui::ComboBox* const combos[] = {ui->cbEtat, ui->cbStockage, ui->cbSupport, ui->cbPossession};
    for (std::size_t i = 0; i < std::size(Listes); ++i) {
        const QString champ = QString::fromLatin1(Listes[i].champ);
        dao::Recordset& table = Table_Ouverte(Tables.*(Listes[i].table));
        // Key order: the no-choice entry 0 comes first.
        table.setIndex(QStringLiteral("NO_") + champ);
        Combo_Remplir(table, *combos[i], QStringLiteral("NO_") + champ, champ, QStringLiteral("NO_") + champ,
                      QString::fromUtf8(Listes[i].info));
    }
}

// Copies are labelled with the session's personal prefix instead of "Art.".
QString fArticles_Perso::Libelle(qint16 cle) const { return Session.Prefixe_Perso + Nombre_Zeros(cle, 4); }

// ---- The copy's own fields -----------------------------------------------------------

void fArticles_Perso::Lire_Champs(dao::Recordset& table) {
    // The copy keeps its own title and shows the issue of its article.
    if (const qint16 gazette = Entier(table["NO_GAZETTE"].Value())) m_gazette = gazette;
    // The article read becomes both current and initial, so nothing counts as changed until an
    // arrow moves. The issue comes from the article's row, and an article with no row gives issue
    // 0.
    m_article = m_article_initial = Entier(table["NO_ARTICLE"].Value());
    m_numero = m_numero_initial = Numero_De_Article(m_article);
    m_numero_modifie = m_article_modifie = false;
}

void fArticles_Perso::Vider_Champs() {
    // A new copy is attached to what the window was opened on (or last saved).
    m_article = m_article_initial;
    m_numero = m_numero_initial;
    // With no issue to start from, the title's first issue in IDX_NUMERO_GAZETTE order is used:
    // issues {31, 32, 40} give 31. A title with no issues leaves 0.
    if (m_numero == 0) {
        const std::vector<qint16> numeros = Numeros_Gazette();
        if (!numeros.empty()) m_numero = numeros.front();
    }
    // Each combo is set to 0, the no-choice key that Combos_Remplir lists first.
    for (ui::ComboBox* c : {ui->cbPossession, ui->cbStockage, ui->cbEtat, ui->cbSupport})
        Combo_Selectionner(Table_Ouverte(Tables.Table_Articles_Perso), *c, QString(), 0);
}

// Enables every arrow again and redraws title, issue, article and the attachment lines, all from
// the members, so showing any record resets the arrows.
void fArticles_Perso::Affiche_Dependant() {
    Fleches_Activer();
    Gazette_Affiche();
    Numero_Affiche();
    Article_Affiche();
    Rattachement_Affiche();
}

// ---- The title, the issue and the article ----------------------------------------------

void fArticles_Perso::Gazette_Affiche() {
    // The title row is sought only for its name. The number label is built from m_gazette even
    // when no row matches.
    dao::Recordset& gazettes = Table_Ouverte(Tables.Table_Gazettes);
    gazettes.setIndex(QStringLiteral("IDX_GAZETTE_NO"));
    gazettes.Seek(QStringLiteral("="), {m_gazette});
    ui->lNoTitre->setText(Gazette_Libelle(m_gazette));
    ui->lTitreGazette->setText(gazettes.NoMatch() ? QString() : Sans_Null(gazettes["TITRE_GAZETTE"].Value()));
}

void fArticles_Perso::Numero_Affiche() {
    // Issue 0 goes straight to the blank state. A key with no row first shows a critical message,
    // then falls through to the same blank state.
    if (m_numero != 0) {
        dao::Recordset& numeros = Table_Ouverte(Tables.Table_Numeros);
        numeros.setIndex(QStringLiteral("IDX_NUMERO_NO"));
        numeros.Seek(QStringLiteral("="), {m_numero});
        if (!numeros.NoMatch()) {
            const QVariant image = numeros["IMAGE"].Value();
            ui->lNumNumero->setText(Sans_Null(numeros["NUM_NUMERO"].Value()));
            ui->lDateParution->setText(Numero_Date_Texte());
            ui->lNbPages->setText(Sans_Null(numeros["NB_PAGES"].Value()));
            ui->lNoNumero->setText(Numero_Libelle(m_numero));
            ui->lDateMajNumero->setText(Sans_Null(numeros["DATE_MAJ"].Value()));
            Image_Afficher(image, Dossier_Site_Couvertures, *ui->imageNumero, *ui->imageNumeroModele,
                           *ui->lErreurImageNumero);
            return;
        }
        ui::MsgBox(QStringLiteral("Le numéro ") + Numero_Libelle(m_numero) + QStringLiteral(" est inconnu pour cet article ") +
                       Article_Perso_Libelle(m_fiche.No_Fiche()),
                   ui::vbCritical);
    }
    // Blank state: the number label reads "Non défini", the other labels are emptied and the cover
    // is hidden.
    ui->lNumNumero->setText(QStringLiteral("Non défini"));
    for (QLabel* l : {ui->lDateParution, ui->lNbPages, ui->lNoNumero, ui->lDateMajNumero, ui->lErreurImageNumero})
        l->setText(QString());
    ui->imageNumero->setVisible(false);
}

void fArticles_Perso::Article_Affiche() {
    // Follows the same pattern as the issue: article 0 goes to the blank state, and a key with no
    // row warns first and then blanks.
    if (m_article != 0) {
        dao::Recordset& articles = Table_Ouverte(Tables.Table_Articles);
        articles.setIndex(QStringLiteral("IDX_NO_ARTICLE"));
        articles.Seek(QStringLiteral("="), {m_article});
        if (!articles.NoMatch()) {
            const QVariant image = articles["IMAGE"].Value();
            // A page of 0 or null shows empty, the same as in the article editor.
            const int page = articles["NUM_PAGE"].Value().toInt();
            const QString titre = Sans_Null(articles["TITRE_ARTICLE"].Value());
            const QString date = Sans_Null(articles["DATE_MAJ"].Value());
            const qint16 auteur = Entier(articles["NO_AUTEUR"].Value());
            ui->lTitreArticle->setText(titre);
            ui->lAuteurArticle->setText(Auteur_Nom(auteur));
            ui->lPageNoArticle->setText(page == 0 ? QString() : QString::number(page));
            ui->lNoArticle->setText(Article_Libelle(m_article));
            ui->lDateMajArticle->setText(date);
            Image_Afficher(image, Dossier_Site_Articles, *ui->imageArticle, *ui->imageArticleModele,
                           *ui->lErreurImageArticle);
            return;
        }
        ui::MsgBox(QStringLiteral("L'artile ") + Article_Libelle(m_article) +
                       QStringLiteral(" est inconnu pour cet article personnel ") + Article_Perso_Libelle(m_fiche.No_Fiche()),
                   ui::vbCritical);
    }
    ui->lTitreArticle->setText(QStringLiteral("Non défini"));
    for (QLabel* l : {ui->lAuteurArticle, ui->lPageNoArticle, ui->lNoArticle, ui->lDateMajArticle, ui->lErreurImageArticle})
        l->setText(QString());
    ui->imageArticle->setVisible(false);
}

void fArticles_Perso::Rattachement_Affiche() {
    // Ligne writes one line and returns whether the value moved. Issue 12 at first and 15 now
    // gives "Nouveau…" plus " au lieu du numéro n°" with 12's label, in red. 15 and 15 gives the
    // plain text in black. From an initial 0 the "au lieu" part is left out.
    auto Ligne = [](QLabel& ligne, qint16 courant, qint16 initial, QString (*libelle)(qint16)) {
        const bool modifie = courant != initial;
        QString texte = modifie ? QStringLiteral("Nouveau numéro de rattachement n°") + libelle(courant)
                                : QStringLiteral("Numéro de rattachement n°") + libelle(courant);
        if (modifie && initial != 0) texte += QStringLiteral(" au lieu du numéro n°") + libelle(initial);
        ligne.setText(texte);
        editeurs::Couleur_Texte(ligne, modifie ? editeurs::Rouge : editeurs::Noir);
        return modifie;
    };
    // The flags are recomputed on every redraw, and Autre_Modification reports them to the core.
    m_numero_modifie = Ligne(*ui->lInfoNumero, m_numero, m_numero_initial, Numero_Libelle);
    m_article_modifie = Ligne(*ui->lInfoArticle, m_article, m_article_initial, Article_Libelle);
    // Either change alone may be saved or dropped.
    if (!m_fiche.Fiche_Modifiee()) {
        // The flags set the buttons only while the bound fields are unchanged. Otherwise the
        // core's own state of the buttons stays as it is.
        ui->bEnregistrer->setEnabled(m_numero_modifie || m_article_modifie);
        ui->bAnnuler->setEnabled(m_numero_modifie || m_article_modifie);
    }
}

// ---- The arrows ---------------------------------------------------------------------------

std::vector<qint16> fArticles_Perso::Numeros_Gazette() const {
    // Seeks the title's first issue, then collects keys until another title appears or the table
    // ends, so the list follows the index order. Like the two methods below, it sets the index of
    // the shared open table and moves its cursor.
    std::vector<qint16> r;
    dao::Recordset& numeros = Table_Ouverte(Tables.Table_Numeros);
    numeros.setIndex(QStringLiteral("IDX_NUMERO_GAZETTE"));
    numeros.Seek(QStringLiteral("="), {m_gazette});
    if (numeros.NoMatch()) return r;
    for (; !numeros.Eof() && Entier(numeros["NO_GAZETTE"].Value()) == m_gazette; numeros.MoveNext())
        r.push_back(Entier(numeros["NO_NUMERO"].Value()));
    return r;
}

std::vector<qint16> fArticles_Perso::Articles_Numero(qint16 numero) const {
    std::vector<qint16> r;
    if (numero == 0) return r;
    dao::Recordset& articles = Table_Ouverte(Tables.Table_Articles);
    articles.setIndex(QStringLiteral("IDX_NO_ARTICLE_NUMERO"));
    // Same walk as Numeros_Gazette, over IDX_NO_ARTICLE_NUMERO, and it stops at the first row of
    // another issue. Issue 0 or an issue with no rows gives an empty list.
    articles.Seek(QStringLiteral("="), {numero});
    if (articles.NoMatch()) return r;
    for (; !articles.Eof() && Entier(articles["NO_NUMERO"].Value()) == numero; articles.MoveNext())
        r.push_back(Entier(articles["NO_ARTICLE"].Value()));
    return r;
}

qint16 fArticles_Perso::Numero_De_Article(qint16 article) {
    // Article 0 and an article with no row both give issue 0.
    if (article == 0) return 0;
    dao::Recordset& articles = Table_Ouverte(Tables.Table_Articles);
    articles.setIndex(QStringLiteral("IDX_NO_ARTICLE"));
    articles.Seek(QStringLiteral("="), {article});
    return articles.NoMatch() ? qint16(0) : Entier(articles["NO_NUMERO"].Value());
}

namespace {

// The key `sens` steps away from `courant` in `cles`; from a key not listed, next is the
// first and previous the last. 0 when there is none on that side.
qint16 Voisin(const std::vector<qint16>& cles, qint16 courant, int sens) {
    // With keys {5, 8, 9}: from 8, +1 gives 9 and -1 gives 5. From 9, +1 gives 0. From 7, which is
    // not listed, +1 gives 5 and -1 gives 9. An empty list gives 0.
    if (cles.empty()) return 0;
    const auto it = std::find(cles.begin(), cles.end(), courant);
    if (it == cles.end()) return sens > 0 ? cles.front() : cles.back();
    const auto i = (it - cles.begin()) + sens;
    // i is the found position moved by sens. A result before the start or past the end gives 0.
    return i < 0 || i >= std::ptrdiff_t(cles.size()) ? qint16(0) : cles[std::size_t(i)];
}

}  // namespace

// Turns on all four arrows without looking for neighbours. An arrow only finds out it has none
// when it is pressed and disables itself.
void fArticles_Perso::Fleches_Activer() {
    for (QPushButton* b : {ui->bNumeroPrecedent, ui->bNumeroSuivant, ui->bArticlePrecedent, ui->bArticleSuivant})
        b->setEnabled(true);
}

void fArticles_Perso::Numero_Deplacer(int sens) {
    // The issue list is rebuilt on every press, from the title in m_gazette.
    const qint16 numero = Voisin(Numeros_Gazette(), m_numero, sens);
    if (numero == 0) {
        (sens < 0 ? ui->bNumeroPrecedent : ui->bNumeroSuivant)->setEnabled(false);
        return;
    }
    // The article stays unchanged here, so it may still belong to the earlier issue until an
    // article arrow moves it.
    m_numero = numero;
    // Another issue has its own articles to walk.
    Fleches_Activer();
    // Only the issue panel and the attachment lines are redrawn; the article panel goes on showing
    // m_article.
    Numero_Affiche();
    Rattachement_Affiche();
}

void fArticles_Perso::Article_Deplacer(int sens) {
    // Walks the articles of m_numero. An article not among them steps to the first one with +1, or
    // to the last one with -1.
    const qint16 article = Voisin(Articles_Numero(m_numero), m_article, sens);
    if (article == 0) {
        (sens < 0 ? ui->bArticlePrecedent : ui->bArticleSuivant)->setEnabled(false);
        return;
    }
    m_article = article;
    // A move enables both article arrows again, because an earlier press at an end may have
    // disabled one of them.
    ui->bArticlePrecedent->setEnabled(true);
    ui->bArticleSuivant->setEnabled(true);
    Article_Affiche();
    Rattachement_Affiche();
}
