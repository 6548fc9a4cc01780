// Every window of the program, opened in both session kinds, shows each caption and
// the longest value of each control whole, inside the window, on no other control.
#include <QAbstractButton>
#include <QCheckBox>
#include <QFile>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include "editors/fArticle.h"
#include "editors/fArticles_Perso.h"
#include "editors/fControles.h"
#include "editors/fNumeros.h"
#include "editors/fRubriques.h"
#include "editors/fTitresGazettes.h"
#include "main_window/fAccueil.h"
#include "main_window/fChercherGazette.h"
#include "main_window/fContributeurs.h"
#include "main_window/fImage.h"
#include "main_window/fInfo.h"
#include "main_window/fListe.h"
#include "reports/fErreurArticle.h"
#include "reports/fErreurGazette.h"
#include "reports/fErreurMajNumero.h"
#include "reports/fErreurNumero.h"
#include "reports/fEtats.h"
#include "reports/fExport_Articles.h"
#include "reports/fListeErreurArticle.h"
#include "reports/fListeErreurGazette.h"
#include "reports/fListeErreurNumero.h"
#include "main_window/fDossier.h"
#include "main_window/fOptions.h"
#include "support/principale_essai.h"
#include "ui/grille.h"
#include "ui/combobox.h"
#include "ui/listbox.h"
#include "ui/listview.h"
#include "ui/tabstrip.h"
#include "ui/textbox.h"

namespace {

QString Sans_Raccourci(QString t) { return t.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(QLatin1Char('&')).replace(QLatin1Char('\x01'), QLatin1Char('&')); }

// The room a control gives its text, or an empty rectangle when it shows none.
QRect Place_Texte(QWidget& w, QString& texte) {
    QStyle* style = w.style();
    if (auto* l = qobject_cast<QLabel*>(&w)) {
        texte = l->pixmap().isNull() ? l->text() : QString();
        return l->contentsRect();
    }
    if (auto* b = qobject_cast<QAbstractButton*>(&w)) {
        texte = Sans_Raccourci(b->text());
        QStyleOptionButton o;
        o.initFrom(b);
        o.text = b->text();
        const auto element = qobject_cast<QCheckBox*>(b)      ? QStyle::SE_CheckBoxContents
                             : qobject_cast<QRadioButton*>(b) ? QStyle::SE_RadioButtonContents
                                                              : QStyle::SE_PushButtonContents;
        return style->subElementRect(element, &o, b);
    }
    return {};
}

// What a control cuts of its own texts: its caption, its tabs, its column headers.
void Textes_Coupes(QWidget& w, QStringList& defauts) {
    const QFontMetrics m = w.fontMetrics();
    const QString nom = w.objectName();
    QString texte;
    const QRect place = Place_Texte(w, texte);
    if (!texte.isEmpty()) {
        auto* l = qobject_cast<QLabel*>(&w);
        const int drapeaux = l && l->wordWrap() ? Qt::TextWordWrap : 0;
        const QRect besoin = m.boundingRect(QRect(place.topLeft(), QSize(place.width(), 10000)), drapeaux, texte);
        if (besoin.width() > place.width() || besoin.height() > std::max(place.height(), m.height()))
            defauts << nom + QStringLiteral(" coupe « ") + texte + QStringLiteral(" » (%1 x %2 dans %3 x %4)")
                                                                      .arg(besoin.width()).arg(besoin.height())
                                                                      .arg(place.width()).arg(place.height());
    }
    if (auto* t = qobject_cast<QLineEdit*>(&w); t && t->cursorPosition() > 0 && m.horizontalAdvance(t->text()) > t->width() - 8)
        defauts << nom + QStringLiteral(" montre la fin de « ") + t->text() + QStringLiteral(" »");
    if (auto* t = qobject_cast<QTabBar*>(&w)) {
        const int marge = w.style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, t);
        for (int i = 0; i < t->count(); ++i)
            if (!t->rect().contains(t->tabRect(i)) || m.horizontalAdvance(Sans_Raccourci(t->tabText(i))) + marge / 2 > t->tabRect(i).width())
                defauts << nom + QStringLiteral(" coupe l'onglet « ") + t->tabText(i) + QStringLiteral(" »");
    }
    if (auto* g = qobject_cast<ui::Grille*>(&w); g && g->FixedRows() > 0) {
        // Its headers, and the numbers of its first rows: a number is never cut.
        static const QRegularExpression nombre(QStringLiteral("^-?\\d+$"));
        for (int c = 0; c < g->Cols(); ++c)
            for (int r = 0; r < std::min(g->Rows(), 50); ++r) {
                const QString t = g->TextMatrix(r, c);
                if ((r == 0 || nombre.match(t).hasMatch()) && g->columnWidth(c) > 0 && m.horizontalAdvance(t) + 4 > g->columnWidth(c))
                    defauts << nom + QStringLiteral(" coupe « ") + t + QStringLiteral(" »");
            }
    }
    if (auto* a = qobject_cast<QTreeWidget*>(&w); a && !a->isHeaderHidden()) {
        QHeaderView* h = a->header();
        for (int c = 0; c < h->count(); ++c) {
            const QString e = a->headerItem()->text(c);
            const int marges = 2 * h->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h);
            if (!h->isSectionHidden(c) && h->sectionSize(c) > 0 && h->fontMetrics().horizontalAdvance(e) + marges > h->sectionSize(c))
                defauts << nom + QStringLiteral(" coupe l'en-tête « ") + e + QStringLiteral(" »");
        }
    }
}

// The controls the user sees: those the layouts name (a composite control's parts are
// not), shown, with room, and for a label with something to show.
bool Controle_Vu(const QWidget* w, const QWidget& fenetre) {
    const QString n = w->objectName();
    const auto* l = qobject_cast<const QLabel*>(w);
    return !n.isEmpty() && !n.startsWith(QStringLiteral("qt_")) && !w->isWindow() && w->isVisibleTo(&fenetre) &&
           !w->size().isEmpty() && !(l && l->text().isEmpty() && l->pixmap().isNull());
}

QString Decrire(const QRect& r) { return QStringLiteral("%1,%2 %3 x %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()); }

// Every fault of the window as it shows now.
QStringList Defauts(QWidget& fenetre) {
    QStringList defauts;
    QList<QWidget*> controles;
    for (QWidget* w : fenetre.findChildren<QWidget*>())
        if (Controle_Vu(w, fenetre)) controles << w;
    for (QWidget* w : controles) {
        Textes_Coupes(*w, defauts);
        const QRect dans(w->mapTo(&fenetre, QPoint()), w->size());
        if (!fenetre.rect().contains(dans))
            defauts << w->objectName() + QStringLiteral(" hors de la fenêtre (%1 dans %2)").arg(Decrire(dans), Decrire(fenetre.rect()));
        for (QWidget* autre : controles)
            if (autre != w && autre->parentWidget() == w->parentWidget() && w->objectName() < autre->objectName() &&
                w->geometry().intersects(autre->geometry()))
                defauts << w->objectName() + QStringLiteral(" sur ") + autre->objectName() +
                               QStringLiteral(" (%1)").arg(Decrire(w->geometry().intersected(autre->geometry())));
    }
    return defauts;
}

// The longest values the windows show: five-digit keys (a title, its issue, article
// and copy, a report of each kind), a printed number and an updater's name at their
// columns' sizes, the longest field name, a date in the widest month.
const QString Titre = QStringLiteral("La Revue des Lettres et des Arts de Vastin");
const QString Majeur = QStringLiteral("Administrateur du catalogue des gazettes de Vastin");  // 50, the updater columns
const QString Num = QStringLiteral("Hors-série 1234 bis");
const QDate Jour(2026, 12, 28);
constexpr int Max = 32767;
const QString Balises = QStringLiteral("<b>gras</b> <i>italique</i>"), Titre_Balise = QStringLiteral("<h1>Grand titre</h1>");

void Ligne(dao::Database& base, const char* table, std::initializer_list<std::pair<const char*, QVariant>> champs) {
    auto t = base.OpenRecordset(QString::fromUtf8(table));
    t->AddNew();
    for (const auto& [nom, valeur] : champs) (*t)[nom] = valeur;
    t->Update();
    t->Close();
}

void Ecrire_Plus_Longs(const BasesTemp& bases) {
    auto ref = BasesTemp::ouvrir(bases.cheminReference()), perso = BasesTemp::ouvrir(bases.cheminPersonnel());
    Ligne(*ref, "Gazettes", {{"NO_GAZETTE", Max}, {"TITRE_GAZETTE", Titre}, {"NO_PERIODICITE", 1}, {"DATE_MAJ", Jour},
                             {"AUTEUR", Majeur}, {"VALIDATION", false}});
    for (int cle : {Max - 1, Max}) {  // two issues of one article each: the copy can move between them
        Ligne(*ref, "Numéros", {{"NO_NUMERO", cle}, {"NO_GAZETTE", Max}, {"NUM_NUMERO", Num}, {"JOUR", 28}, {"MOIS", 9},
                                {"AN", 2026}, {"NB_PAGES", Max}, {"NO_FORMAT", 1}, {"NO_EDITEUR", 1}, {"NO_IMPRIMEUR", 1},
                                {"DATE_MAJ", Jour}, {"AUTEUR", Majeur}, {"AUTEUR_MAJ", Majeur}, {"VALIDATION", false}});
        Ligne(*ref, "Articles", {{"NO_ARTICLE", cle}, {"NO_NUMERO", cle}, {"TITRE_ARTICLE", Titre}, {"NO_AUTEUR", 1},
                                 {"NO_GENRE", 1}, {"NUM_PAGE", 9999}, {"DATE_MAJ", Jour}, {"AUTEUR_MAJ", Majeur}, {"VALIDATION", false}});
    }
    Ligne(*perso, "Articles", {{"NO_ARTICLE_PERSO", Max}, {"NO_GAZETTE", Max}, {"NO_ARTICLE", Max}, {"DOUBLE", true},
                               {"NO_POSSESSION", 1}, {"NO_STOCKAGE", 1}, {"NO_ETAT", 1}, {"NO_SUPPORT", 1}, {"VALIDATION", false},
                               {"ARCHIVE", true}, {"DATE_MAJ", Jour}, {"AUTEUR_MAJ", Majeur}});
    for (const char* table : {"Erreurs_Gazette", "Erreurs_Numero", "Erreurs_Article"}) {
        auto t = perso->OpenRecordset(QString::fromUtf8(table));
        t->AddNew();
        for (int i = 0; i < t->FieldCount(); ++i)
            if (t->Fields(i).Name().startsWith(QStringLiteral("NO_"))) (*t)[i] = Max;
        const std::pair<const char*, QVariant> champs[] = {{"TITRE_GAZETTE", Titre}, {"UTILISATEUR", Majeur}, {"NOM_CHAMP", "NO_PERIODICITE"},
                                                           {"CHAMP_AVANT", Num}, {"CHAMP_APRES", Num}, {"NOTE", Titre}, {"DATE_CORRECTION", Jour}};
        for (const auto& [nom, valeur] : champs) (*t)[nom] = valeur;
        t->Update();
        t->Close();
    }
    // A report whose texts hold tags, as a collector may type them.
    Ligne(*perso, "Erreurs_Numero", {{"NO_ERRNUMERO", Max - 1}, {"NO_GAZETTE", Max}, {"NO_NUMERO", Max}, {"TITRE_GAZETTE", Titre},
                                     {"NOM_CHAMP", "NOTE"}, {"CHAMP_AVANT", Balises}, {"CHAMP_APRES", Balises}, {"NOTE", Titre_Balise}});
    perso->Close();
    ref->Close();
}

// The window as opened, then with each row of each of its lists chosen in turn: every fault met.
QStringList Defauts_A_Chaque_Ligne(QWidget& f) {
    QStringList defauts = Defauts(f);
    for (auto* l : f.findChildren<ui::ListView*>())
        for (int i = 1; l->isVisible() && i <= l->Count(); ++i) {
            QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->ListItems(i).Item()).center());
            defauts << Defauts(f);
        }
    defauts.removeDuplicates();
    return defauts;
}

const QHash<QString, QString> Premiers_Champs = {{"fArticle", "tTitreArticle"}, {"fArticles_Perso", "cbPossession"}};

// The main window on a sample holding the longest values, their title, issue, article and copy chosen.
class FenetresLongues : public PrincipaleEssai {
protected:
    fGazettes& Demarrer_Long(bool administrateur) {
        basemaker::Options o = Echantillon();
        if (administrateur) o.administrateur = o.utilisateur;
        m_bases = std::make_unique<BasesTemp>(o);
        Ecrire_Plus_Longs(*m_bases);
        auto& principale = Demarrer_Sur(*m_bases);
        principale.Show();
        for (int i = 0; i < principale.ui.lbGazettes->ListCount(); ++i)
            if (principale.ui.lbGazettes->ItemData(i) == Max) principale.ui.lbGazettes->setListIndex(i);
        for (ui::Grille* g : {principale.ui.msNumeros, principale.ui.msArticles, principale.ui.msArticle_Perso}) {
            g->setRow(g->Rows() - 1);
            emit g->Click();
        }
        QApplication::processEvents();
        return principale;
    }
    // Imports a corrections file of one report on the longest issue.
    void Importer(fErreurMajNumero& c, const QString& titre, const QString& avant, const QString& note) {
        const QString fichier = m_dossier.filePath(QStringLiteral("corrections.csv"));
        QFile f(fichier);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(("NO_ERRNUMERO;NO_GAZETTE;NO_NUMERO;TITRE_GAZETTE;UTILISATEUR;NOM_CHAMP;CHAMP_AVANT;CHAMP_APRES;NOTE;DATE_CORRECTION\r\n"
                 "32767;32767;32767;" + titre + ";" + Majeur + ";NO_IMPRIMEUR;" + avant + ";" + Num + ";" + note + ";28/12/2026\r\n").toLatin1());
        f.close();
        script.FichierOuvrir(fichier);
        Controle<QPushButton>(c, "bImporter").click();
    }

    std::unique_ptr<BasesTemp> m_bases;
    QTemporaryDir m_dossier;
};

class Lisibilite : public FenetresLongues, public ::testing::WithParamInterface<bool> {
protected:
    // Opens the window, then reads it in each state the user can bring (none: as opened),
    // each time also with each row of its lists chosen in turn.
    template <class F>
    void Verifier(const std::vector<std::function<void(F&)>>& etats = {}) {
        auto& f = ui::Forms::Instance<F>();
        f.Show();
        QApplication::processEvents();
        // An editor opens with the focus in its first field.
        const QString premier = Premiers_Champs.value(QString::fromLatin1(F::staticMetaObject.className()));
        if (!premier.isEmpty()) EXPECT_EQ(f.focusWidget() ? f.focusWidget()->objectName() : QString(), premier);
        QStringList defauts;
        for (size_t i = 0; i < std::max<size_t>(1, etats.size()); ++i) {
            if (i < etats.size() && etats[i]) etats[i](f);
            defauts << Defauts_A_Chaque_Ligne(f);
        }
        defauts.removeDuplicates();
        EXPECT_TRUE(defauts.isEmpty()) << f.metaObject()->className() << " " << f.Caption().toStdString() << " :\n  "
                                       << defauts.join(QStringLiteral("\n  ")).toStdString();
        f.Decharger_Force();
    }
    template <class... F>
    void Verifier_Toutes() { (Verifier<F>(), ...); }

};

TEST_P(Lisibilite, ChaqueFenetre) {
    using namespace mGazettes;
    auto& principale = Demarrer_Long(GetParam());
    ASSERT_EQ(QList<int>({Courants.No_Gazette_Courant, Courants.No_Numero_Courant, Courants.No_Article_Courant}), QList<int>({Max, Max, Max}));
    const QStringList defauts = Defauts(principale);
    EXPECT_TRUE(defauts.isEmpty()) << "fGazettes :\n  " << defauts.join(QStringLiteral("\n  ")).toStdString();

    Contexte_Erreur.Erreur_No_Gazette = Contexte_Erreur.Erreur_No_Numero = Contexte_Erreur.Erreur_No_Article = Max;
    Contexte_Erreur.Erreur_Nom_Champ = QStringLiteral("NO_PERIODICITE");
    Contexte_Erreur.Erreur_Champ_Avant = Contexte_Erreur.Erreur_Champ_Apres = Num;
    Verifier_Toutes<fAccueil, fInfo, fContributeurs, fChercherGazette, fDossier, fTitresGazettes, fNumeros,
                    fArticle, fControles, fErreurGazette, fErreurNumero, fErreurArticle,
                    fListeErreurGazette, fListeErreurNumero, fListeErreurArticle, fExport_Articles, fImage>();
    // The lookup-list editor on each list, as the "..." buttons open it.
    const std::pair<std::shared_ptr<dao::Recordset>*, const char*> listes[] = {
        {&Tables.Table_Periodicites, "PERIODICITE"}, {&Tables.Table_Formats, "FORMAT"},   {&Tables.Table_Editeurs, "EDITEUR"},
        {&Tables.Table_Imprimeurs, "IMPRIMEUR"},     {&Tables.Table_Auteurs, "AUTEUR"},   {&Tables.Table_Genres, "GENRE"},
        {&Tables.Table_Possessions, "POSSESSION"},   {&Tables.Table_Stockages, "STOCKAGE"}, {&Tables.Table_Etats, "ETAT"},
        {&Tables.Table_Supports, "SUPPORT"}};
    for (const auto& [table, champ] : listes) {
        Contexte_Rubrique.Rubrique_Origine = QStringLiteral("Num.");
        Contexte_Rubrique.Rubrique_Libelle = Contexte_Rubrique.Rubrique_Champ = QString::fromLatin1(champ);
        Contexte_Rubrique.Rubrique_Table = *table;
        Contexte_Rubrique.Rubrique_Index = Contexte_Rubrique.Rubrique_Champ_No = QStringLiteral("NO_") + champ;
        Contexte_Rubrique.Rubrique_Modifiable = GetParam();
        Contexte_Rubrique.Rubrique_Courante = 1;
        Verifier<fRubriques>();
    }
    for (const char* code : {"TypeGen", "P", "N", "A", "T", "TypeUtilisateur"}) {
        Session.Code_Table = QString::fromLatin1(code);
        Verifier<fListe>();
    }
    for (const char* code : {"Erreurs_Gazette", "Erreurs_Numero", "Erreurs_Article"}) {
        Session.Code_Demande = QString::fromLatin1(code);
        Verifier<fEtats>();
    }
    // The corrections window on a file of the longest report.
    Verifier<fErreurMajNumero>({[&](fErreurMajNumero& c) { Importer(c, Titre, Num, Titre); }});
    // The copy editor as opened, then moved to the other issue and its article.
    Verifier<fArticles_Perso>({{}, [](fArticles_Perso& c) {
                                   Controle<QPushButton>(c, "bNumeroPrecedent").click();
                                   Controle<QPushButton>(c, "bArticleSuivant").click();
                               }});
    // The options window on each of its tabs.
    std::vector<std::function<void(fOptions&)>> onglets;
    for (int i = 1; i <= 3; ++i) onglets.push_back([i](fOptions& f) { QTest::mouseClick(&Controle<ui::TabStrip>(f, "tsOngletOpt"), Qt::LeftButton, {}, Controle<ui::TabStrip>(f, "tsOngletOpt").tabRect(i - 1).center()); });
    Verifier<fOptions>(onglets);
}

INSTANTIATE_TEST_SUITE_P(Sessions, Lisibilite, ::testing::Values(false, true));

}  // namespace

namespace {

QByteArray Octets(const QString& chemin) {
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// What an editor shows of its record: its labels, boxes, combos and lists.
QStringList Montre(const QWidget& d) {
    QStringList r;
    for (QWidget* w : d.findChildren<QWidget*>()) {
        if (auto* l = qobject_cast<QLabel*>(w)) r << l->text();
        else if (auto* t = qobject_cast<ui::TextBox*>(w)) r << t->Text();
        else if (auto* c = qobject_cast<ui::ComboBox*>(w)) r << c->currentText();
        else if (auto* b = qobject_cast<ui::ListBox*>(w)) r << QString::number(b->ListIndex());
    }
    return r;
}

// Enter in any single-line box or closed combo of an editor clicks no button: the bases
// and the record shown stay as they were.
TEST_F(FenetresLongues, EntreeSansEffetDansLesEditeurs) {
    auto& principale = Demarrer_Long(true);
    const auto Bases = [this] { return Octets(m_bases->cheminReference()) + Octets(m_bases->cheminPersonnel()); };
    const std::function<void(QDialog&)> Entree = [&](QDialog& d) {
        const QByteArray bases = Bases();
        const QStringList vu = Montre(d);
        int essais = 0;
        for (QWidget* w : d.findChildren<QWidget*>()) {
            if (!(qobject_cast<ui::TextBox*>(w) || qobject_cast<ui::ComboBox*>(w)) || !w->isVisible() || !w->isEnabled()) continue;
            w->setFocus();
            QTest::keyClick(w, Qt::Key_Return);
            ++essais;
            EXPECT_EQ(Montre(d), vu) << d.objectName().toStdString() << " : " << w->objectName().toStdString();
            EXPECT_EQ(Bases(), bases) << d.objectName().toStdString() << " : " << w->objectName().toStdString();
        }
        EXPECT_GT(essais, 0) << d.objectName().toStdString();
    };
    // Each editor as the main window opens it: a button, or for the lookup-list editor a menu entry.
    // The lookup-list editor opens on no entry: one is chosen first.
    const struct { const char* ouvreur; const char* fenetre; const char* liste = nullptr; } editeurs[] = {
        {"bGazetteDetailler", "fTitresGazettes"}, {"bNumeroDetailler", "fNumeros"}, {"bArticleDetailler", "fArticle"},
        {"bPersoDetailler", "fArticles_Perso"}, {"mAffichageArticlesAuteurs", "fRubriques", "lbRubriques"}};
    for (const auto& e : editeurs) {
        script.Modal(QString::fromLatin1(e.fenetre), [&](QDialog& d) {
            if (e.liste) Controle<ui::ListBox>(d, e.liste).setListIndex(1);
            Entree(d);
            Controle<QPushButton>(d, "bFermer").click();
        });
        if (e.ouvreur[0] == 'm') Menu(principale, QString::fromLatin1(e.ouvreur))->trigger();
        else Controle<QPushButton>(principale, e.ouvreur).click();
    }
}

// Every label of the window that holds tags draws them as written, never as formatting.
int Balises_Tel_Quelles(QWidget& f) {
    int vues = 0;
    for (QLabel* l : f.findChildren<QLabel*>()) {
        if (!l->isVisible() || !Qt::mightBeRichText(l->text())) continue;
        ++vues;
        const QImage montre = l->grab().toImage();
        const Qt::TextFormat format = l->textFormat();
        l->setTextFormat(Qt::PlainText);
        EXPECT_EQ(montre, l->grab().toImage()) << l->objectName().toStdString() << " : " << l->text().toStdString();
        l->setTextFormat(format);
    }
    return vues;
}

// Stored text shows as written: a report and a corrections file holding tags.
TEST_F(FenetresLongues, TexteStockeMontreTelQuel) {
    Demarrer_Long(true);
    auto& liste = ui::Forms::Instance<fListeErreurNumero>();
    liste.Show();
    auto& lv = Controle<ui::ListView>(liste, "lvErreurs");
    int vues = 0;
    for (int i = 1; i <= lv.Count(); ++i) {
        QTest::mouseClick(lv.viewport(), Qt::LeftButton, {}, lv.visualItemRect(lv.ListItems(i).Item()).center());
        vues += Balises_Tel_Quelles(liste);
    }
    EXPECT_GE(vues, 3);  // the value before, the one proposed, the note
    liste.Decharger_Force();

    auto& corrections = ui::Forms::Instance<fErreurMajNumero>();
    corrections.Show();
    Importer(corrections, QStringLiteral("<i>") + Titre + QStringLiteral("</i>"), Balises, Titre_Balise);
    EXPECT_GE(Balises_Tel_Quelles(corrections), 2);  // the value before, the note
    corrections.Decharger_Force();
}

}  // namespace

namespace {

// A long title shows from its start; retyping a date replaces each box's text as the
// focus hops on, so that "3102" over 28/09 gives 31/02.
TEST_F(FenetresLongues, TexteLongDepuisSonDebutEtSautsDeDate) {
    auto& principale = Demarrer_Long(true);
    const QString long150 = QStringLiteral("« David Copperfield » Accompagnement musical ").repeated(4).left(150);
    dao::Recordset& a = *mGazettes::Tables.Table_Articles;
    a.setIndex(QStringLiteral("IDX_NO_ARTICLE"));
    a.Seek(QStringLiteral("="), {Max});
    a.Edit(), a["TITRE_ARTICLE"] = long150, a.Update();
    script.Modal(QStringLiteral("fArticle"), [&](QDialog& d) {
        auto& titre = Controle<ui::TextBox>(d, "tTitreArticle");
        EXPECT_EQ(titre.Text(), long150);
        EXPECT_EQ(titre.cursorPosition(), 0);
        Controle<QPushButton>(d, "bFermer").click();
    });
    Controle<QPushButton>(principale, "bArticleDetailler").click();

    script.Modal(QStringLiteral("fNumeros"), [&](QDialog& d) {
        auto& jour = Controle<ui::TextBox>(d, "tJour");
        jour.setFocus(Qt::TabFocusReason);
        for (QChar c : QStringLiteral("3102199048")) QTest::keyClicks(QApplication::focusWidget(), QString(c));
        QStringList dates;
        for (const char* nom : {"tJour", "tMois", "tAn", "tNbPages"}) dates << Controle<ui::TextBox>(d, nom).Text();
        EXPECT_EQ(dates, QStringList({"31", "02", "1990", "48"}));
        script.MessageContenant(QStringLiteral("Voulez-vous enregistrer les modifications ?"), ui::vbNo);
        Controle<QPushButton>(d, "bFermer").click();
    });
    Controle<QPushButton>(principale, "bNumeroDetailler").click();
}

}  // namespace

namespace {

// The welcome window opens centred on the screen; every other window centred over its owner.
TEST_F(FenetresLongues, CentreeSurSonProprietaire) {
    const auto Centre = [](const QWidget& w) { return w.frameGeometry().center(); };
    const auto Pres = [](QPoint a, QPoint b) { return (a - b).manhattanLength() <= 4; };
    BasesTemp bases(Echantillon());
    auto& principale = Demarrer_Sur(bases);
    auto& accueil = ui::Forms::Instance<fAccueil>();
    accueil.Show();
    EXPECT_TRUE(Pres(Centre(accueil), accueil.screen()->availableGeometry().center())) << Decrire(accueil.frameGeometry()).toStdString();
    accueil.Decharger_Force();

    principale.Show();
    principale.setGeometry(accueil.screen()->availableGeometry().adjusted(20, 10, 0, 0));  // off the screen's centre
    QApplication::processEvents();
    auto& info = ui::Forms::Instance<fInfo>();
    info.Show();
    EXPECT_TRUE(Pres(Centre(info), Centre(principale))) << Decrire(info.frameGeometry()).toStdString();
    info.Decharger_Force();
    script.Modal(QStringLiteral("fTitresGazettes"), [&](QDialog& d) {
        EXPECT_TRUE(Pres(Centre(d), Centre(principale))) << Decrire(d.frameGeometry()).toStdString();
        Controle<QPushButton>(d, "bFermer").click();
    });
    Controle<QPushButton>(principale, "bGazetteDetailler").click();
}

}  // namespace
