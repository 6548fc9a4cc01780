/*
 * Runs one error-report list window over one of three error tables. The Sorte fixed at
 * construction picks the table, its key index and its key field through Table, Index and Cle.
 * Form_Load builds the columns and fills the list. Clicking a row highlights it and fills the
 * detail labels from the record that Chercher_Erreur makes current, then sets No_Erreur_Courant,
 * which Supprimer and Modifier require. Refilling the list clears the detail, which puts
 * No_Erreur_Courant back to 0. Modifier hands the record to the table's edit dialog through
 * Contexte_Erreur. Export and print receive the table's name.
 */
#include "reports/erreur_liste.h"

#include <QLabel>
#include <QPushButton>

#include "session/fenetres.h"
#include "session/mGazettes.h"
#include "catalogue/cles.h"
#include "catalogue/routines.h"
#include "catalogue/textes.h"
#include "ui/boites.h"
#include "ui/garde.h"
#include "ui/listview.h"

using namespace mGazettes;

namespace erreurs {

namespace {

QString Erreur_Libelle(int numero) { return QStringLiteral("Err. n°") + Nombre_Zeros(numero, 2); }

// A QColor built from a QRgb ignores its alpha byte, so this highlight is opaque blue.
constexpr QRgb Bleu = 0x0000FF;

}  // namespace

Liste_Erreur::Liste_Erreur(Sorte sorte) : m_sorte(sorte) {}

// Article, like any value not listed, falls to the default branch.
dao::Recordset& Liste_Erreur::Table() const {
    switch (m_sorte) {
    case Sorte::Gazette: return Table_Ouverte(Tables.Table_Erreurs_Gazette);
    case Sorte::Numero: return Table_Ouverte(Tables.Table_Erreurs_Numero);
    default: return Table_Ouverte(Tables.Table_Erreurs_Article);
    }
}

QString Liste_Erreur::Index() const {
    switch (m_sorte) {
    case Sorte::Gazette: return QStringLiteral("NO_ERR_GAZETTE");
    case Sorte::Numero: return QStringLiteral("NO_ERR_NUMERO");
    default: return QStringLiteral("NO_ERR_ARTICLE");
    }
}

// The field that holds the report number; its name differs from the index name returned by
// Index().
QString Liste_Erreur::Cle() const {
    switch (m_sorte) {
    case Sorte::Gazette: return QStringLiteral("NO_ERRGAZETTE");
    case Sorte::Numero: return QStringLiteral("NO_ERRNUMERO");
    default: return QStringLiteral("NO_ERRARTICLE");
    }
}

bool Liste_Erreur::Chercher_Erreur(qint16 numero) const {
    return Chercher_Cle(Table(), Index(), numero);
}

// The control pointers are stored before connecting because every handler reads them through m_c
// later.
void Liste_Erreur::Controles_Connecter(const Controles& c) {
    m_c = c;
    ui::Connecter(c.lvErreurs, &ui::ListView::Click, [this] { Erreurs_Affiche_Detail(); });
    ui::Connecter(c.bSupprimer, &QPushButton::clicked, [this] { Erreurs_Supprimer(); });
    ui::Connecter(c.bSupprimerTout, &QPushButton::clicked, [this] { Erreurs_Supprimer_Tout(); });
    ui::Connecter(c.bModifier, &QPushButton::clicked, [this] { bModifier_Click(); });
    ui::Connecter(c.bExporter, &QPushButton::clicked, [this] { bExporter_Click(); });
    ui::Connecter(c.bImprimer, &QPushButton::clicked, [this] { bImprimer_Click(); });
    ui::Connecter(c.bFermer, &QPushButton::clicked, [this] { Unload(); });
}

void Liste_Erreur::Form_Load() { Erreurs_Init_Liste(); }

void Liste_Erreur::Erreurs_Init_Liste() {
    ui::ListView& lv = *m_c.lvErreurs;
    lv.ClearColumns();
    lv.setSelectionMode(QAbstractItemView::SingleSelection);
    lv.setEditTriggers(QAbstractItemView::NoEditTriggers);
    lv.setHeaderHidden(false);
    const bool titres = m_sorte == Sorte::Gazette;
    lv.AjouterColonne(QStringLiteral("Numéro"), 1200);
    // Only the issue list labels these two columns "No Titre" and "Titre"; the title and article
    // lists use the GAZETTE headings.
    lv.AjouterColonne(titres || m_sorte == Sorte::Article ? QStringLiteral("No GAZETTE") : QStringLiteral("No Titre"), 1000);
    lv.AjouterColonne(titres || m_sorte == Sorte::Article ? QStringLiteral("GAZETTE") : QStringLiteral("Titre"), 3000, Qt::AlignLeft);
    // The Edition column exists only for issues and articles. This matches the extra sub-item that
    // Erreurs_Affiche_Liste writes, so sub-item indices stay aligned with the headers.
    if (!titres)
        lv.AjouterColonne(QStringLiteral("Edition"), 1000, Qt::AlignHCenter);
    lv.AjouterColonne(QStringLiteral("Champ"), 1500, Qt::AlignLeft);
    lv.AjouterColonne(QStringLiteral("Avant"), 1800, Qt::AlignLeft);
    lv.AjouterColonne(QStringLiteral("Après"), 1800, Qt::AlignLeft);
    Erreurs_Affiche_Liste();
    No_Erreur_Courant = 0;
}

void Liste_Erreur::Erreurs_Affiche_Liste() {
    ui::ListView& lv = *m_c.lvErreurs;
    // Clear() also drops the rows' tags, so no stale report number stays behind.
    lv.Clear();
    dao::Recordset& table = Table();
    if (table.RecordCount() > 0) {
        // The key index is set before MoveFirst, so rows come in report-number order.
        table.setIndex(Index());
        table.MoveFirst();
        while (!table.Eof()) {
            const int numero = table[Cle()].Value().toInt();
            ui::ListItem ligne = lv.Add(Erreur_Libelle(numero));
            // j starts at 1 because column 0 is the item's own text, the report label.
            int j = 1;
            ligne.setSubItems(j++, Gazette_Libelle(qint16(table["NO_GAZETTE"].Value().toInt())));
            ligne.setSubItems(j++, Sans_Null(table["TITRE_GAZETTE"].Value()));
            // The issue list shows "Num." and the raw issue number; the article list formats the
            // same field with Numero_Libelle.
            if (m_sorte == Sorte::Numero)
                ligne.setSubItems(j++, QStringLiteral("Num.") + Nombre_Zeros(table["NO_NUMERO"].Value().toInt(), 4));
            else if (m_sorte == Sorte::Article)
                ligne.setSubItems(j++, Numero_Libelle(qint16(table["NO_NUMERO"].Value().toInt())));
            ligne.setSubItems(j++, Sans_Null(table["NOM_CHAMP"].Value()));
            ligne.setSubItems(j++, Sans_Null(table["CHAMP_AVANT"].Value()));
            ligne.setSubItems(j++, Sans_Null(table["CHAMP_APRES"].Value()));
            // The tag keeps the report number as text, so the detail seeks the record by number
            // rather than by row position.
            ligne.setTag(QString::number(numero));
            table.MoveNext();
        }
    }
    const int n = lv.Count();
    // For example, 0 rows gives "Aucun erreur", 1 gives "Une erreur" and 5 gives "5 erreurs".
    m_c.lnbErreurs->setText(n == 0 ? QStringLiteral("Aucun erreur")
                            : n == 1 ? QStringLiteral("Une erreur")
                                     : QString::number(n) + QStringLiteral(" erreurs"));
    // A refilled list no longer matches the old detail, so the detail is cleared.
    Erreurs_Efface_Detail();
}

void Liste_Erreur::Erreurs_Efface_Detail() {
    // Null entries are skipped: Controles_Lier leaves the issue and article labels null on forms
    // that lack them.
    for (QLabel* l : {m_c.lNumeroErreur, m_c.lDateMaj, m_c.lNoGazette, m_c.lGazette, m_c.lNoNumero, m_c.lNumero,
                      m_c.lNoEdition, m_c.lEdition, m_c.lNoArticle, m_c.lArticle, m_c.lChamp, m_c.lAvant, m_c.lApres,
                      m_c.lNote})
        if (l)
            l->setText(QString());
    // Supprimer and Modifier never reach a report the panel no longer shows.
    No_Erreur_Courant = 0;
}

void Liste_Erreur::Erreurs_Affiche_Detail() {
    // Clearing first means that each early return leaves an empty panel and No_Erreur_Courant at
    // 0.
    Erreurs_Efface_Detail();
    ui::ListView& lv = *m_c.lvErreurs;
    if (lv.Count() == 0) {
        ui::MsgBox(QStringLiteral("Aucun erreur n'est présente"), ui::vbExclamation);
        return;
    }
    int i = 0;
    // The first selected row found from 1 upward is used; with SingleSelection there is at most
    // one.
    for (int k = 1; k <= lv.Count() && i == 0; ++k)
        if (lv.ListItems(k).Selected())
            i = k;
    if (i == 0) {
        ui::MsgBox(QStringLiteral("Veuillez au préalable sélectionner une erreur"), ui::vbExclamation);
        return;
    }
    // The previous highlight is undone only while that position still exists, since deletions can
    // shrink the list. Only column 0 is styled.
    if (m_ligneSurlignee > 0 && m_ligneSurlignee <= lv.Count()) {
        QTreeWidgetItem* avant = lv.ListItems(m_ligneSurlignee).Item();
        avant->setForeground(0, QColor(Qt::black));
        QFont f = avant->font(0);
        f.setBold(false);
        avant->setFont(0, f);
    }
    QTreeWidgetItem* choisie = lv.ListItems(i).Item();
    choisie->setForeground(0, QColor(Bleu));
    QFont f = choisie->font(0);
    f.setBold(true);
    choisie->setFont(0, f);
    m_ligneSurlignee = i;

    // The tag holds the report number that Erreurs_Affiche_Liste stored.
    const qint16 numero = qint16(lv.ListItems(i).Tag().toInt());
    // A report an export has just deleted shows nothing.
    if (!Chercher_Erreur(numero))
        return;
    // The reads below rely on Chercher_Erreur having left this report as the current record.
    dao::Recordset& table = Table();
    m_c.lNumeroErreur->setText(Erreur_Libelle(numero));
    m_c.lDateMaj->setText(Sans_Null(table["DATE_CORRECTION"].Value()));
    m_c.lNoGazette->setText(Gazette_Libelle(qint16(table["NO_GAZETTE"].Value().toInt())));
    m_c.lGazette->setText(Sans_Null(table["TITRE_GAZETTE"].Value()));
    if (m_sorte == Sorte::Numero) {
        const qint16 noNumero = qint16(table["NO_NUMERO"].Value().toInt());
        m_c.lNoNumero->setText(QStringLiteral("Num.") + Nombre_Zeros(noNumero, 4));
        m_c.lNumero->setText(Texte_Par_Cle(Table_Ouverte(Tables.Table_Numeros), QStringLiteral("IDX_NUMERO_NO"), noNumero,
                                           QStringLiteral("NUM_NUMERO")));
    } else if (m_sorte == Sorte::Article) {
        m_c.lNoEdition->setText(Numero_Libelle(qint16(table["NO_NUMERO"].Value().toInt())));
        // An empty NO_ARTICLE means the report names no article; bModifier_Click refuses such
        // reports.
        if (Sans_Null(table["NO_ARTICLE"].Value()).isEmpty()) {
            m_c.lNoArticle->setText(QString());
            m_c.lArticle->setText(QStringLiteral("Non défini"));
        } else {
            const qint16 noArticle = qint16(table["NO_ARTICLE"].Value().toInt());
            m_c.lNoArticle->setText(Article_Libelle(noArticle));
            m_c.lArticle->setText(Texte_Par_Cle(Table_Ouverte(Tables.Table_Articles), QStringLiteral("IDX_NO_ARTICLE"), noArticle,
                                                QStringLiteral("TITRE_ARTICLE")));
        }
    }
    m_c.lChamp->setText(Sans_Null(table["NOM_CHAMP"].Value()));
    m_c.lAvant->setText(Sans_Null(table["CHAMP_AVANT"].Value()));
    m_c.lApres->setText(Sans_Null(table["CHAMP_APRES"].Value()));
    m_c.lNote->setText(Sans_Null(table["NOTE"].Value()));
    // This is set last, so every return above leaves it at 0.
    No_Erreur_Courant = numero;
}

void Liste_Erreur::Erreurs_Supprimer() {
    if (No_Erreur_Courant == 0) {
        ui::MsgBox(QStringLiteral("Veuillez sélectionner une erreur"), ui::vbExclamation);
        return;
    }
    if (ui::MsgBox(QStringLiteral("Voulez-vous vraiment supprimer cette erreur n°") + Nombre_Zeros(No_Erreur_Courant, 2),
                   ui::vbYesNo) != ui::vbYes)
        return;
    // The report is sought again because the table's current record may have moved. If the report
    // is gone, nothing is deleted, but the list is still refilled.
    if (Chercher_Erreur(No_Erreur_Courant)) {
        Table().Delete();
        // The DAO engine is asked to release its read locks after the delete.
        DBEngine().Idle(dao::dbFreeLocks);
    }
    // The refill clears the detail, which resets No_Erreur_Courant to 0.
    Erreurs_Affiche_Liste();
}

void Liste_Erreur::Erreurs_Supprimer_Tout() {
    dao::Recordset& table = Table();
    // The count is taken before deleting, so the closing message can report it.
    const auto n = static_cast<qint16>(table.RecordCount());
    if (n == 0) {
        ui::MsgBox(m_sorte == Sorte::Gazette  ? QStringLiteral("Aucune erreur sur les GAZETTEs est mémorisée !")
                   : m_sorte == Sorte::Numero ? QStringLiteral("Aucune erreur sur les éditions est mémorisée !")
                                              : QStringLiteral("Aucune erreur sur les articles est mémorisée !"),
                   ui::vbInformation);
        return;
    }
    if (ui::MsgBox(QStringLiteral("Voulez-vous effacer la liste des ") + QString::number(n) +
                       QStringLiteral(" erreurs mémorisées ?"),
                   ui::vbYesNo) != ui::vbYes)
        return;
    table.setIndex(Index());
    table.MoveFirst();
    // A deleted record stays current until MoveNext moves past it, so the loop walks the whole
    // index.
    while (!table.Eof()) {
        table.Delete();
        table.MoveNext();
    }
    Erreurs_Affiche_Liste();
    ui::MsgBox(QString::number(n) + QStringLiteral(" ont été supprimées."), ui::vbExclamation);
}

void Liste_Erreur::bModifier_Click() {
    // Imprimer and an export leave the table elsewhere: the report is sought again.
    if (m_c.lNumeroErreur->text().isEmpty() || No_Erreur_Courant == 0 || !Chercher_Erreur(No_Erreur_Courant)) {
        ui::MsgBox(QStringLiteral("Veuillez sélectionner l'erreur à modifier"), ui::vbExclamation);
        return;
    }
    dao::Recordset& table = Table();
    // The article dialog needs an article number, so a report without one stops here.
    if (m_sorte == Sorte::Article && Sans_Null(table["NO_ARTICLE"].Value()).isEmpty()) {
        ui::MsgBox(QStringLiteral("Cette erreur ne désigne aucun article : elle ne peut pas être modifiée."),
                   ui::vbExclamation);
        return;
    }
    // A negative mode tells the dialog to edit this report instead of adding one. For example,
    // report 7 gives -7, and Erreur_Ecrire negates it back to seek 7.
    Contexte_Erreur.Erreur_Mode = static_cast<qint16>(-No_Erreur_Courant);
    // Only the number field of this list's Sorte is written; the other Contexte_Erreur numbers are
    // left as they were.
    switch (m_sorte) {
    case Sorte::Gazette: Contexte_Erreur.Erreur_No_Gazette = qint16(table["NO_GAZETTE"].Value().toInt()); break;
    case Sorte::Numero: Contexte_Erreur.Erreur_No_Numero = qint16(table["NO_NUMERO"].Value().toInt()); break;
    case Sorte::Article: Contexte_Erreur.Erreur_No_Article = qint16(table["NO_ARTICLE"].Value().toInt()); break;
    }
    // The texts come from the detail labels, so the dialog edits exactly what the panel showed.
    Contexte_Erreur.Erreur_Nom_Champ = m_c.lChamp->text();
    Contexte_Erreur.Erreur_Champ_Avant = m_c.lAvant->text();
    Contexte_Erreur.Erreur_Champ_Apres = m_c.lApres->text();
    Contexte_Erreur.Erreur_Note = m_c.lNote->text();
    switch (m_sorte) {
    case Sorte::Gazette: Fenetre_Montrer(Fenetres().Erreur_Gazette); break;
    case Sorte::Numero: Fenetre_Montrer(Fenetres().Erreur_Numero); break;
    case Sorte::Article: Fenetre_Montrer(Fenetres().Erreur_Article); break;
    }
    // The list is refilled after the dialog call returns, so an edited report shows its new
    // values.
    Erreurs_Affiche_Liste();
}

void Liste_Erreur::bExporter_Click() {
    const long avant = Table().RecordCount();
    // The export window is given this list's table name, so it works on the same table.
    Fenetre_Montrer(Fenetres().Erreurs_Exporter, Table().Name());
    // The list is filled again only when the export deleted what it shows.
    if (avant > 0 && Table().RecordCount() == 0)
        Erreurs_Affiche_Liste();
}

void Liste_Erreur::bImprimer_Click() {
    // The print window is given the table name, as the export window is.
    Fenetre_Montrer(Fenetres().Erreurs_Imprimer, Table().Name());
}

}  // namespace erreurs
