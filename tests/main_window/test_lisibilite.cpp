// Every window, in both session kinds, shows each caption and longest value whole, inside it, on no other control.
#include <QCheckBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSet>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTest>
#include <QTreeWidget>

#include "editors/fArticle.h"
#include "editors/fArticles_Perso.h"
#include "editors/fControles.h"
#include "editors/fNumeros.h"
#include "editors/fRubriques.h"
#include "editors/fTitresGazettes.h"
#include "grilles_essai.h"
#include "main_window/fAccueil.h"
#include "main_window/fChercherGazette.h"
#include "main_window/fContributeurs.h"
#include "main_window/fDossier.h"
#include "main_window/fImage.h"
#include "main_window/fInfo.h"
#include "main_window/fListe.h"
#include "main_window/fOptions.h"
#include "reports/fErreurArticle.h"
#include "reports/fErreurGazette.h"
#include "reports/fErreurMajNumero.h"
#include "reports/fErreurNumero.h"
#include "reports/fEtats.h"
#include "reports/fExport_Articles.h"
#include "reports/fListeErreurArticle.h"
#include "reports/fListeErreurGazette.h"
#include "reports/fListeErreurNumero.h"
#include "ui/combobox.h"
#include "ui/listview.h"
#include "ui/tabstrip.h"

namespace {

QString Sans_Raccourci(QString t) { return t.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(QLatin1Char('&')).replace(QLatin1Char('\x01'), QLatin1Char('&')); }
QString Decrire(const QRect& r) { return QStringLiteral("%1,%2 %3 x %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()); }

// The labels met holding tags (window and label): each must draw them as written.
QSet<QString> Balisees;

// What a control cuts of its own texts (its caption, its tabs, its column headers), and a label formatting tags.
void Textes_Coupes(QWidget& w, QStringList& defauts) {
    const QFontMetrics m = w.fontMetrics();
    const QString nom = w.objectName();
    QString texte;
    QRect place;
    auto* l = qobject_cast<QLabel*>(&w);
    if (l) {
        texte = l->pixmap().isNull() ? l->text() : QString();
        place = l->contentsRect();
        if (Qt::mightBeRichText(texte)) {
            Balisees << w.window()->objectName() + QLatin1Char('.') + nom;
            if (l->textFormat() != Qt::PlainText) defauts << nom + " met en forme « " + texte + " »";
        }
    } else if (auto* b = qobject_cast<QAbstractButton*>(&w)) {
        texte = Sans_Raccourci(b->text());
        QStyleOptionButton o;
        o.initFrom(b);
        o.text = b->text();
        place = w.style()->subElementRect(qobject_cast<QCheckBox*>(b)      ? QStyle::SE_CheckBoxContents
                                          : qobject_cast<QRadioButton*>(b) ? QStyle::SE_RadioButtonContents
                                                                           : QStyle::SE_PushButtonContents, &o, b);
    }
    if (!texte.isEmpty()) {
        const QRect besoin = m.boundingRect(QRect(place.topLeft(), QSize(place.width(), 10000)), l && l->wordWrap() ? Qt::TextWordWrap : 0, texte);
        if (besoin.width() > place.width() || besoin.height() > std::max(place.height(), m.height()))
            defauts << nom + QStringLiteral(" coupe « %1 » (%2 dans %3)").arg(texte, Decrire(besoin), Decrire(place));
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
        const int marges = 2 * h->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h);
        for (int c = 0; c < h->count(); ++c)
            if (!h->isSectionHidden(c) && h->sectionSize(c) > 0 && h->fontMetrics().horizontalAdvance(a->headerItem()->text(c)) + marges > h->sectionSize(c))
                defauts << nom + " coupe l'en-tête « " + a->headerItem()->text(c) + " »";
    }
}

// Every fault of the window as it shows now, on the controls the user sees: those the layouts
// name (a composite control's parts are not), shown, with room, and for a label with something to show.
QStringList Defauts(QWidget& fenetre) {
    QStringList defauts;
    QList<QWidget*> controles;
    for (QWidget* w : fenetre.findChildren<QWidget*>()) {
        const auto* l = qobject_cast<const QLabel*>(w);
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QStringLiteral("qt_")) && !w->isWindow() && w->isVisibleTo(&fenetre) &&
            !w->size().isEmpty() && !(l && l->text().isEmpty() && l->pixmap().isNull()))
            controles << w;
    }
    for (QWidget* w : controles) {
        Textes_Coupes(*w, defauts);
        const QRect dans(w->mapTo(&fenetre, QPoint()), w->size());
        if (!fenetre.rect().contains(dans))
            defauts << w->objectName() + QStringLiteral(" hors de la fenêtre (%1 dans %2)").arg(Decrire(dans), Decrire(fenetre.rect()));
        for (QWidget* autre : controles)
            if (autre->parentWidget() == w->parentWidget() && w->objectName() < autre->objectName() && w->geometry().intersects(autre->geometry()))
                defauts << w->objectName() + QStringLiteral(" sur ") + autre->objectName() +
                               QStringLiteral(" (%1)").arg(Decrire(w->geometry().intersected(autre->geometry())));
    }
    return defauts;
}

// The longest values the windows show: five-digit keys (a title, its issue, article, copy, a report of each kind),
// a printed number and an updater's name at their columns' sizes, the longest field name, a date in the widest month.
const QString Titre = QStringLiteral("La Revue des Lettres et des Arts de Vastin");
const QString Majeur = QStringLiteral("Administrateur du catalogue des gazettes de Vastin");  // 50, the updater columns
const QString Num = QStringLiteral("Hors-série 1234 bis");
const QDate Jour(2026, 12, 28);
constexpr int Max = 32767;
const QString Balises = "<b>gras</b> <i>italique</i>", Titre_Balise = "<h1>Grand titre</h1>";

// A row of these fields; with `cles`, its other key fields at Max.
void Ligne(dao::Database& base, const char* table, const QVariantMap& champs, bool cles = false) {
    auto t = base.OpenRecordset(QString::fromUtf8(table));
    QVariantMap tout;
    for (int i = 0; cles && i < t->FieldCount(); ++i)
        if (t->Fields(i).Name().startsWith(QStringLiteral("NO_"))) tout[t->Fields(i).Name()] = Max;
    tout.insert(champs);
    Poser(*t, tout);
    t->Close();
}

void Ecrire_Plus_Longs(const BasesTemp& bases) {
    auto ref = BasesTemp::ouvrir(bases.cheminReference()), perso = BasesTemp::ouvrir(bases.cheminPersonnel());
    const QVariantMap titre = {{"NO_GAZETTE", Max}, {"TITRE_GAZETTE", Titre}, {"NO_PERIODICITE", 1},
                               {"DATE_MAJ", Jour},  {"AUTEUR", Majeur},       {"VALIDATION", false}};
    Ligne(*ref, "Gazettes", titre);
    for (int cle : {Max - 1, Max}) {  // two issues of one article each: the copy can move between them
        const QVariantMap numero = {
            {"NO_NUMERO", cle}, {"NO_GAZETTE", Max}, {"NUM_NUMERO", Num},    {"JOUR", 28},         {"MOIS", 9},
            {"AN", 2026},       {"NB_PAGES", Max},   {"NO_FORMAT", 1},       {"NO_EDITEUR", 1},    {"NO_IMPRIMEUR", 1},
            {"DATE_MAJ", Jour}, {"AUTEUR", Majeur},  {"AUTEUR_MAJ", Majeur}, {"VALIDATION", false}};
        Ligne(*ref, "Numéros", numero);
        const QVariantMap article = {{"NO_ARTICLE", cle}, {"NO_NUMERO", cle},     {"TITRE_ARTICLE", Titre},
                                     {"NO_AUTEUR", 1},    {"NO_GENRE", 1},        {"NUM_PAGE", 9999},
                                     {"DATE_MAJ", Jour},  {"AUTEUR_MAJ", Majeur}, {"VALIDATION", false}};
        Ligne(*ref, "Articles", article);
    }
    const QVariantMap copie = {
        {"NO_ARTICLE_PERSO", Max}, {"NO_GAZETTE", Max}, {"NO_ARTICLE", Max}, {"DOUBLE", true},
        {"NO_POSSESSION", 1},      {"NO_STOCKAGE", 1},  {"NO_ETAT", 1},      {"NO_SUPPORT", 1},
        {"VALIDATION", false},     {"ARCHIVE", true},   {"DATE_MAJ", Jour},  {"AUTEUR_MAJ", Majeur}};
    Ligne(*perso, "Articles", copie);
    const QVariantMap rapport = {{"TITRE_GAZETTE", Titre}, {"UTILISATEUR", Majeur}, {"NOM_CHAMP", "NO_PERIODICITE"},
                                 {"CHAMP_AVANT", Num},     {"CHAMP_APRES", Num},    {"NOTE", Titre},
                                 {"DATE_CORRECTION", Jour}};
    for (const char* table : {"Erreurs_Gazette", "Erreurs_Numero", "Erreurs_Article"})
        Ligne(*perso, table, rapport, true);
    // A report whose texts hold tags, as a collector may type them.
    const QVariantMap balises = {{"NO_ERRNUMERO", Max - 1}, {"NO_GAZETTE", Max},   {"NO_NUMERO", Max},
                                 {"TITRE_GAZETTE", Titre},  {"NOM_CHAMP", "NOTE"}, {"CHAMP_AVANT", Balises},
                                 {"CHAMP_APRES", Balises},  {"NOTE", Titre_Balise}};
    Ligne(*perso, "Erreurs_Numero", balises);
    perso->Close();
    ref->Close();
}

// Clicks each row of each list view of the window in turn, with `apres` after each.
void Chaque_Ligne(QWidget& f, const std::function<void()>& apres) {
    for (auto* l : f.findChildren<ui::ListView*>())
        for (int i = 1; l->isVisible() && i <= l->Count(); ++i) {
            QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->ListItems(i).Item()).center());
            apres();
        }
}

// The main window on a sample holding the longest values, their title, issue, article and copy chosen.
class FenetresLongues : public PrincipaleEssai {
protected:
    fGazettes& Demarrer_Long(bool administrateur) {
        basemaker::Options o = Echantillon(6, administrateur);
        o.utilisateur = Majeur;  // the longest user name: the welcome window and the status bar show it
        if (administrateur) o.administrateur = Majeur;
        m_echantillon = std::make_unique<BasesTemp>(o);
        Ecrire_Plus_Longs(*m_echantillon);
        auto& principale = Demarrer_Sur(*m_echantillon);
        principale.Show();
        Choisir(principale, "lbGazettes", Max);
        for (ui::Grille* g : {principale.ui.msNumeros, principale.ui.msArticles, principale.ui.msArticle_Perso}) Cliquer(*g, g->Rows() - 1);
        QApplication::processEvents();
        return principale;
    }
    // Imports a corrections file of one report on the longest issue (its printer is not the report's before value).
    void Importer(fErreurMajNumero& c, const QString& titre, const QString& avant, const QString& note) {
        const QString fichier = m_dossier.filePath(QStringLiteral("corrections.csv"));
        Ecrire_Fichier(fichier, ("NO_ERRNUMERO;NO_GAZETTE;NO_NUMERO;TITRE_GAZETTE;UTILISATEUR;NOM_CHAMP;CHAMP_AVANT;CHAMP_APRES;NOTE;DATE_CORRECTION\r\n"
                 "32767;32767;32767;" + titre + ";" + Majeur + ";NO_IMPRIMEUR;" + avant + ";" + Num + ";" + note + ";28/12/2026\r\n").toLatin1());
        script.FichierOuvrir(fichier).MessageContenant("a changé depuis que l'erreur a été saisie");
        Cliquer(c, "bImporter");
    }

    QTemporaryDir m_dossier;
};

class Lisibilite : public FenetresLongues, public ::testing::WithParamInterface<bool> {
protected:
    // Opens the window, then reads it in each state the user can bring (none: as opened),
    // each time also with each row of its lists chosen in turn. An editor opens with the focus in its first field.
    template <class F>
    void Verifier(const char* premier = nullptr, const std::vector<std::function<void(F&)>>& etats = {}) {
        auto& f = ui::Forms::Instance<F>();
        f.Show();
        QApplication::processEvents();
        if (premier) { EXPECT_EQ(f.focusWidget() ? f.focusWidget()->objectName() : QString(), premier); }
        QStringList defauts;
        for (size_t i = 0; i < std::max<size_t>(1, etats.size()); ++i) {
            if (i < etats.size() && etats[i]) etats[i](f);
            defauts << Defauts(f);
            Chaque_Ligne(f, [&] { defauts << Defauts(f); });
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
    Balisees.clear();
    auto& principale = Demarrer_Long(GetParam());
    ASSERT_EQ(QList<int>({Courants.No_Gazette_Courant, Courants.No_Numero_Courant, Courants.No_Article_Courant}), QList<int>({Max, Max, Max}));
    const QStringList defauts = Defauts(principale);
    EXPECT_TRUE(defauts.isEmpty()) << "fGazettes :\n  " << defauts.join(QStringLiteral("\n  ")).toStdString();

    Contexte_Erreur.Erreur_No_Gazette = Contexte_Erreur.Erreur_No_Numero = Contexte_Erreur.Erreur_No_Article = Max;
    Contexte_Erreur.Erreur_Nom_Champ = QStringLiteral("NO_PERIODICITE");
    Contexte_Erreur.Erreur_Champ_Avant = Contexte_Erreur.Erreur_Champ_Apres = Num;
    Verifier_Toutes<fAccueil, fInfo, fContributeurs, fChercherGazette, fDossier, fTitresGazettes, fNumeros, fControles,
                    fErreurGazette, fErreurNumero, fErreurArticle, fListeErreurGazette, fListeErreurNumero, fListeErreurArticle,
                    fExport_Articles, fImage>();
    Verifier<fArticle>("tTitreArticle");
    // The lookup-list editor on each list, as the "..." buttons open it.
    for (const structure::Liste& l : structure::Listes()) {
        auto& r = Contexte_Rubrique;
        r.Rubrique_Origine = QStringLiteral("Num.");
        r.Rubrique_Table = (l.personnelle ? Tables.Base_Personnelle : Tables.Base_Reference)->OpenRecordset(l.table);
        r.Rubrique_Modifiable = GetParam();
        r.Rubrique_Courante = 1;
        r.Rubrique_Libelle = r.Rubrique_Champ = l.champ;
        r.Rubrique_Index = r.Rubrique_Champ_No = l.cle();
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
    // The corrections window on a file of the longest report, then of one holding tags.
    Verifier<fErreurMajNumero>(nullptr, {[&](fErreurMajNumero& c) { Importer(c, Titre, Num, Titre); },
                                [&](fErreurMajNumero& c) {
                                    script.MessageContenant("Voulez-vous abandonner la mise à jour en cours ?", ui::vbYes);
                                    Importer(c, QStringLiteral("<i>Revue</i>"), Balises, Titre_Balise);
                                }});
    // The copy editor as opened, then moved to the other issue and its article.
    Verifier<fArticles_Perso>("cbPossession", {{}, [](fArticles_Perso& c) {
                                                   Cliquer(c, "bNumeroPrecedent");
                                                   Cliquer(c, "bArticleSuivant");
                                               }});
    // The options window on each of its tabs.
    const auto Onglet = [](int i) {
        return [i](fOptions& f) { auto& t = Controle<ui::TabStrip>(f, "tsOngletOpt"); QTest::mouseClick(&t, Qt::LeftButton, {}, t.tabRect(i).center()); };
    };
    Verifier<fOptions>(nullptr, {Onglet(0), Onglet(1), Onglet(2)});
    // Stored tags were met in the issue reports' list (before, proposed, note) and corrections window (before, note).
    EXPECT_GE(Balisees.size(), 5) << QStringList(Balisees.values()).join(QStringLiteral(", ")).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Sessions, Lisibilite, ::testing::Values(false, true));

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

// Enter in an editor's single-line box or closed combo clicks no button: the bases and the record shown stay.
TEST_F(FenetresLongues, EntreeSansEffetTexteLongEtDatesDansLesEditeurs) {
    auto& principale = Demarrer_Long(true);
    const auto Bases = [this] { return Contenu(m_echantillon->cheminReference()) + Contenu(m_echantillon->cheminPersonnel()); };
    // Each editor as the main window opens it, the lookup-list editor by a menu entry and on an entry chosen first.
    const struct { const char* ouvreur; const char* fenetre; const char* liste = nullptr; } editeurs[] = {
        {"bGazetteDetailler", "fTitresGazettes"}, {"bNumeroDetailler", "fNumeros"}, {"bArticleDetailler", "fArticle"},
        {"bPersoDetailler", "fArticles_Perso"}, {"mAffichageArticlesAuteurs", "fRubriques", "lbRubriques"}};
    for (const auto& e : editeurs) {
        script.Modal(QString::fromLatin1(e.fenetre), [&](QDialog& d) {
            if (e.liste) Controle<ui::ListBox>(d, e.liste).setListIndex(1);
            const QByteArray bases = Bases();
            const QStringList vu = Montre(d);
            int essais = 0;
            for (QWidget* w : d.findChildren<QWidget*>()) {
                if (!(qobject_cast<ui::TextBox*>(w) || qobject_cast<ui::ComboBox*>(w)) || !w->isVisible() || !w->isEnabled()) continue;
                w->setFocus();
                QTest::keyClick(w, Qt::Key_Return);
                ++essais;
                EXPECT_EQ(Montre(d), vu) << e.fenetre << " : " << w->objectName().toStdString();
                EXPECT_EQ(Bases(), bases) << e.fenetre << " : " << w->objectName().toStdString();
            }
            EXPECT_GT(essais, 0) << e.fenetre;
            Cliquer(d, "bFermer");
        });
        e.ouvreur[0] == 'm' ? Menu(principale, QString::fromLatin1(e.ouvreur))->trigger() : Cliquer(principale, e.ouvreur);
    }

    // A long title shows from its start; a retyped date replaces each box as the focus hops: "3102" on 28/09 is 31/02.
    const QString long150 = QStringLiteral("« David Copperfield » Accompagnement musical ").repeated(4).left(150);
    Modifier(*mGazettes::Tables.Table_Articles, Max, "TITRE_ARTICLE", long150);
    script.Modal(QStringLiteral("fArticle"), [&](QDialog& d) {
        EXPECT_EQ(Boite(d, "tTitreArticle").Text() + "|" + QString::number(Boite(d, "tTitreArticle").cursorPosition()), long150 + "|0");
        Cliquer(d, "bFermer");
    });
    Cliquer(principale, "bArticleDetailler");

    script.Modal(QStringLiteral("fNumeros"), [&](QDialog& d) {
        Boite(d, "tJour").setFocus(Qt::TabFocusReason);
        for (QChar c : QStringLiteral("3102199048")) QTest::keyClicks(QApplication::focusWidget(), QString(c));
        EXPECT_EQ(Boite(d, "tJour").Text() + "/" + Boite(d, "tMois").Text() + "/" + Boite(d, "tAn").Text() + " " + Boite(d, "tNbPages").Text(),
                  "31/02/1990 48");
        script.MessageContenant("Voulez-vous enregistrer les modifications ?", ui::vbNo);
        Cliquer(d, "bFermer");
    });
    Cliquer(principale, "bNumeroDetailler");
}

// The welcome window opens centred on the screen; every other window centred over its owner.
TEST_F(FenetresLongues, CentreeSurSonProprietaire) {
    const auto Ecart = [](const QWidget& w, QPoint centre) { return (w.frameGeometry().center() - centre).manhattanLength(); };
    auto& principale = Demarrer_Sur(Echantillon());
    auto& accueil = ui::Forms::Instance<fAccueil>();
    accueil.Show();
    EXPECT_LE(Ecart(accueil, accueil.screen()->availableGeometry().center()), 4);
    accueil.Decharger_Force();

    principale.Show();
    principale.setGeometry(accueil.screen()->availableGeometry().adjusted(20, 10, 0, 0));  // off the screen's centre
    QApplication::processEvents();
    auto& info = ui::Forms::Instance<fInfo>();
    info.Show();
    EXPECT_LE(Ecart(info, principale.frameGeometry().center()), 4);
    info.Decharger_Force();
    script.Modal(QStringLiteral("fTitresGazettes"), [&](QDialog& d) {
        EXPECT_LE(Ecart(d, principale.frameGeometry().center()), 4);
        Cliquer(d, "bFermer");
    });
    Cliquer(principale, "bGazetteDetailler");
}

}  // namespace
