// Issue and article editors through their windows and their rules, and the main window's ways into the record editors.
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "editors/editeur_commun.h"
#include "editors/fArticle.h"
#include "catalogue/fArticle_regles.h"
#include "editors/fArticles_Perso.h"
#include "editors/fNumeros.h"
#include "editors/fRubriques.h"
#include "editors/fTitresGazettes.h"
#include "main_window/grilles_essai.h"
#include "numeros_essai.h"
#include "catalogue/textes.h"

using namespace mGazettes;

namespace {

// Fixture with three issues under the current title: "06 bis" (validated, month and year only),
// "3-4" (5 Jan. 1985, 48 pages, holding both articles) and "12" (no date). The article at page 12
// has author 2; the validated one has a 150-character title.
class NumerosTest : public EditeursEssai {
protected:
    void SetUp() override {
        EditeursEssai::SetUp();
        bis = Numero("06 bis", {{"MOIS", 4}, {"AN", 1990}, {"VALIDATION", true}});
        d34 = Numero("3-4", {{"JOUR", 5}, {"MOIS", 1}, {"AN", 1985}, {"NB_PAGES", 48}});
        Numero("12");
        premier = Article(d34, "L'Été à Saint-Éloi", {{"NUM_PAGE", 12}, {"NO_AUTEUR", 2}});
        valide = Article(d34, QString(150, QChar(0x00E9)), {{"VALIDATION", true}});
    }
    // The three current keys are set before Charger<F>() so that the editor opens on that title,
    // issue and article.
    template <class F>
    F& Ouvrir(qint16 numero, qint16 article = 0) {
        Courants.No_Gazette_Courant = titre;
        Courants.No_Numero_Courant = numero;
        Courants.No_Article_Courant = article;
        return Charger<F>();
    }
    // A deleted row reads as an empty string here, and the deletion checks below rely on that.
    static QString Numero_Stocke(qint16 cle, const char* champ) { return Lu(Tables.Table_Numeros, cle, champ).toString(); }
    static QString Article_Stocke(qint16 cle, const char* champ) { return Lu(Tables.Table_Articles, cle, champ).toString(); }
    qint16 bis = 0, d34 = 0, premier = 0, valide = 0;
};

TEST_F(NumerosTest, AfficherRefuserEnregistrerSupprimerPuisAjouter) {
    auto& f = Ouvrir<fNumeros>(d34);
    // The list shows issues with no day as month and year, dated issues as the full abbreviated
    // date, and undated issues with nothing after the tab.
    EXPECT_EQ(Lignes(Controle<ui::ListBox>(f, "lbNumero")), (QStringList{"Numéro 06 bis\tavril 1990", "Numéro 3-4\t05 janv. 1985", "Numéro 12\t"}));
    EXPECT_EQ(Lignes(Controle<ui::ListBox>(f, "lbArticles")), (QStringList{"L'Été à Saint-Éloi", QString(150, QChar(0x00E9))}));
    // The key label is the issue number padded to four digits by Nombre_Zeros.
    EXPECT_EQ(Texte(f, "lnbNumeros") + "|" + Texte(f, "lNoNumero"), "3 numéros|Num." + Nombre_Zeros(d34, 4));
    // The day is emptied now but only written by the later save, because the 40000-page refusal
    // stops the first save before anything is stored.
    Boite(f, "tJour").setText(QString());
    Boite(f, "tNbPages").setText("40000");
    script.Alerte("Le nombre de pages n'est pas correct");
    Cliquer(f, "bEnregistrer");
    EXPECT_EQ(Numero_Stocke(d34, "NB_PAGES"), "48");
    Boite(f, "tNbPages").setText("52");
    Controle<ui::ComboBox>(f, "cbEditeur").setListIndex(2);
    // The second save goes through: the empty day is stored as 0, the editor key comes from the
    // combo's item data, and AUTEUR holds the session's user name.
    Cliquer(f, "bEnregistrer");
    EXPECT_EQ(QStringList({Numero_Stocke(d34, "JOUR"), Numero_Stocke(d34, "NB_PAGES"), Numero_Stocke(d34, "NO_EDITEUR"), Numero_Stocke(d34, "AUTEUR")}),
              QStringList({"0", "52", QString::number(Controle<ui::ComboBox>(f, "cbEditeur").ItemData(2)), "Jean Martin"}));
    Choisir(f, "lbNumero", bis);  // zeros show empty
    EXPECT_EQ(Boite(f, "tJour").Text() + "|" + Boite(f, "tMois").Text() + "|" + Texte(f, "lnbArticles"), "|4|Aucun article");
    // An issue cited by an article stays; another goes once the user confirms.
    const QString question = "Voulez-vous supprimer ce numéro :\"06 bis\" ?";
    // Scripted answers are used in order: the first click gets "Non" and keeps the row, the second
    // gets "Oui" and deletes it.
    script.Question(question, ui::vbNo).Question(question, ui::vbYes);
    Cliquer(f, "bSupprimer");
    EXPECT_EQ(Numero_Stocke(bis, "NUM_NUMERO"), "06 bis");
    Cliquer(f, "bSupprimer");
    // After the deletion the editor moves to "3-4" and the count drops from three to two.
    EXPECT_EQ(Numero_Stocke(bis, "NUM_NUMERO") + "|" + Boite(f, "tNumero").Text() + "|" + Texte(f, "lnbNumeros"), "|3-4|2 numéros");
    // "3-4" is still cited by an article, so this third delete is refused with an alert and the
    // row stays.
    script.Alerte("Ce numéro est encore cité dans l'article n°" + QString::number(premier));
    Cliquer(f, "bSupprimer");
    EXPECT_EQ(Numero_Stocke(d34, "NUM_NUMERO"), "3-4");
    Cliquer(f, "bAjouter");
    Boite(f, "tNumero").setText("13");
    Cliquer(f, "bEnregistrer");  // under the current title
    const qint16 nouveau = Cle_Max(*Tables.Table_Numeros);
    EXPECT_EQ(Numero_Stocke(nouveau, "NUM_NUMERO") + "|" + Numero_Stocke(nouveau, "NO_GAZETTE"), "13|" + QString::number(titre));
    // Closing hands the issue just added back as the current issue.
    Cliquer(f, "bFermer");
    EXPECT_EQ(Courants.No_Numero_Courant, nouveau);
}

TEST_F(NumerosTest, NumeroDUnAutreTitreNonAfficheEtSansTitreRienNEstAjoute) {
    // The issue belongs to title + 1, so opening on it leaves the number and key labels empty.
    const qint16 ailleurs = Numero("1", {{"NO_GAZETTE", titre + 1}});
    auto& f = Ouvrir<fNumeros>(ailleurs);
    EXPECT_EQ(Boite(f, "tNumero").Text() + Texte(f, "lNoNumero"), QString());
    // With no current title the save is refused by an alert. The close question is then answered
    // "Non", and the row count shows nothing was added.
    Courants.No_Gazette_Courant = 0;
    const long avant = Tables.Table_Numeros->RecordCount();
    Boite(f, "tNumero").setText("1");
    script.Alerte("Veuillez au préalable sélectionner un gazette.")
        .MessageBoutons(Question_Fermer, ui::vbYesNoCancel + ui::vbQuestion, ui::vbNo);
    Cliquer(f, "bEnregistrer");
    Cliquer(f, "bFermer");
    EXPECT_EQ(Tables.Table_Numeros->RecordCount(), avant);
}

TEST_F(NumerosTest, LaDateSauteSeulementQuandOnTape) {
    auto& f = Ouvrir<fNumeros>(d34);
    // The window must be shown and active for the focus and key clicks below to reach the boxes.
    f.show();
    QApplication::setActiveWindow(&f);
    Boite(f, "tJour").setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Boite(f, "tJour").hasFocus(); }));
    Boite(f, "tMois").setText(QString());
    Boite(f, "tAn").setText(QString());  // filled by the program: the focus stays
    // The day's "5" is selected so that the first key replaces it.
    Boite(f, "tJour").selectAll();
    // Each pair is typed into the focused box, followed by the box expected to hold the focus. "1"
    // stays in the day, and "2" makes "12" and hops to the month. "03" hops to the year, "198"
    // stays, and "7" completes "1987" and hops to the page count.
    for (auto [texte, vers] : {std::pair{"1", "tJour"}, {"2", "tMois"}, {"03", "tAn"}, {"198", "tAn"}, {"7", "tNbPages"}}) {
        QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(texte));
        EXPECT_TRUE(Boite(f, vers).hasFocus()) << texte;
    }
    Boite(f, "tNumero").setFocus();
    Cliquer(f, "bAnnuler");  // the program fills "5", "1", "1985": no hop
    EXPECT_TRUE(Boite(f, "tNumero").hasFocus());
}

// An article cited by a copy stays; a validated one refuses edits while ticked; a new one goes under the issue.
TEST_F(NumerosTest, ArticlesCiteValideEtNouveau) {
    // The copy cites the first article, which is why its deletion is refused just below.
    const qint16 copie = Ajouter(Tables.Table_Articles_Perso, {{"NO_GAZETTE", titre}, {"NO_ARTICLE", premier}});
    auto& f = Ouvrir<fArticle>(d34, premier);
    EXPECT_EQ(Boite(f, "tPageNoArticle").Text(), "12");
    script.Alerte("Cet article est encore cité dans l'article personnel JM " + Nombre_Zeros(copie, 4));
    Cliquer(f, "bSupprimerArticle");
    EXPECT_EQ(Article_Stocke(premier, "TITRE_ARTICLE"), "L'Été à Saint-Éloi");
    Choisir(f, "lbArticles", valide);
    Boite(f, "tPageNoArticle").setText("3");
    // The validated article refuses the page change with a warning, and its page stays empty.
    script.Message("La fiche est toujours validée.\nLa mise à jour est interdite.", ui::vbExclamation, "Mise à jour", ui::vbOK);
    Cliquer(f, "bEnregistrerArticle");
    EXPECT_EQ(Article_Stocke(valide, "NUM_PAGE"), "");
    // After the cancel, the validated article can still be deleted: validation blocks edits, not
    // the delete.
    Cliquer(f, "bAnnulerArticle");
    script.Question("Voulez-vous supprimer cet article :\"" + QString(150, QChar(0x00E9)) + "\" ?", ui::vbYes);
    Cliquer(f, "bSupprimerArticle");
    EXPECT_EQ(Article_Stocke(valide, "TITRE_ARTICLE") + "|" + Texte(f, "lnbArticles") + "|" + Boite(f, "tTitreArticle").Text(),
              "|Un seul article|L'Été à Saint-Éloi");  // the last of two gone, the other one shows

    Cliquer(f, "bAjouterArticle");
    // A new article shows the title, number and date of the current issue "3-4".
    EXPECT_EQ(Texte(f, "lGazette") + "|" + Texte(f, "lNumero") + "|" + Texte(f, "lDate"),
              "Le Courrier de l'Été|3-4|05 janv. 1985");
    EXPECT_EQ(Controle<ui::ComboBox>(f, "cbAuteur").ListIndex(), -1);  // no author for a new article
    Boite(f, "tTitreArticle").setText("Lettre inédite");
    Boite(f, "tPageNoArticle").setText("7");
    Cliquer(f, "bEnregistrerArticle");
    const qint16 nouveau = Cle_Max(*Tables.Table_Articles);
    QStringList stocke;
    for (const char* champ : {"TITRE_ARTICLE", "NO_NUMERO", "NUM_PAGE", "NO_AUTEUR", "AUTEUR_MAJ"}) stocke << Article_Stocke(nouveau, champ);
    // With no author chosen, NO_AUTEUR is stored as 0. The list now counts two articles again.
    EXPECT_EQ(stocke.join('|') + "|" + Texte(f, "lnbArticles"), "Lettre inédite|" + QString::number(d34) + "|7|0|Jean Martin|2 articles");
    Cliquer(f, "bFermer");
    EXPECT_EQ(Courants.No_Article_Courant, premier);  // nothing handed back
}

// After a report filed from the article editor (Erreur, Oui, Ok, OK) through the real boxes, it has the focus again.
TEST_F(NumerosTest, ErreurSignaleeLeFocusRevientALEditeur) {
    // Error reports live in the personal base, and their count is checked after the run.
    Tables.Table_Erreurs_Article = m_personnelle->OpenRecordset(QStringLiteral("Erreurs_Article"));
    const long rapports = Tables.Table_Erreurs_Article->RecordCount();
    Courants.No_Gazette_Courant = titre;
    Courants.No_Numero_Courant = d34;
    Courants.No_Article_Courant = premier;
    // With no service installed, real message boxes are shown. The scripted service returned here
    // is put back once the editor has closed.
    ui::ServiceBoites* const scripte = ui::Installer_Service(nullptr);
    // Each window in turn and the button clicked there (nullptr: a box's default one); then the editor again.
    const std::pair<const char*, const char*> etapes[] = {
        {"fArticle", "bErreur"}, {"QMessageBox", nullptr}, {"fErreurArticle", "bOk"}, {"QMessageBox", nullptr}};
    std::size_t etape = 0;
    int attente = 0;
    QWidget* focus = nullptr;
    QTimer pilote;
    // Every 20 ms the timer looks at the active modal window and acts only when its class is the
    // one the current step expects. Once the focus has been recorded, it does nothing more.
    QObject::connect(&pilote, &QTimer::timeout, [&] {
        QWidget* m = QApplication::activeModalWidget();
        const char* classe = etape < std::size(etapes) ? etapes[etape].first : "fArticle";
        if (focus || !m || m->metaObject()->className() != QByteArray(classe)) return;
        // Up to 50 ticks (about one second) are spent waiting for the modal to become the active
        // window; after that the step goes ahead anyway.
        if (QApplication::activeWindow() != m && ++attente < 50) return;  // the last step waits for the focus
        attente = 0;
        // After the last step the editor is expected again. Its focus widget is recorded and the
        // unload is posted, which ends Montrer().
        if (etape == std::size(etapes)) {
            focus = QApplication::focusWidget();
            return QTimer::singleShot(0, m, [m] { static_cast<fArticle*>(m)->Unload(); });
        }
        // In the first step the title box is clicked before the error button, so a field has been
        // touched when the report starts.
        if (etape == 0) QTest::mouseClick(&Boite(*m, "tTitreArticle"), Qt::LeftButton);
        const char* nom = etapes[etape++].second;
        QPushButton* b = nom ? m->findChild<QPushButton*>(QString::fromLatin1(nom)) : static_cast<QMessageBox*>(m)->defaultButton();
        // The click is posted rather than made inside the timer slot, so the modal loop it opens
        // does not run within this slot.
        QTimer::singleShot(0, b, [b] { QTest::mouseClick(b, Qt::LeftButton); });
    });
    pilote.start(20);
    // Montrer() runs the editor modally and returns only after the posted unload.
    fArticle::Montrer();
    ui::Installer_Service(scripte);
    EXPECT_EQ(Tables.Table_Erreurs_Article->RecordCount(), rapports + 1);
    EXPECT_EQ(focus ? focus->objectName() : QString(), QStringLiteral("bErreur"));
}

// Each editor's lookup list, opened with its caller tag (a copy's: the initials as they are now) and label, handing back
// nothing new (-1, or the entry shown) marks nothing; another entry is shown and marked.
TEST_F(NumerosTest, ListeDeRubriquesRendueAChaqueEditeur) {
    const qint16 copie = Ajouter(Tables.Table_Articles_Perso, {{"NO_GAZETTE", titre}, {"NO_ARTICLE", premier}});
    using Table = std::shared_ptr<dao::Recordset> Etat_Tables::*;
    const struct {
        std::function<ui::Form&()> ouvrir;
        Table fiches;
        qint16 fiche;
        Table liste;
        const char *champ, *combo, *bouton, *enregistrer, *contexte;
    } cas[] = {
        {[&]() -> ui::Form& { return Ouvrir<fTitresGazettes>(0); }, &Etat_Tables::Table_Gazettes, titre, &Etat_Tables::Table_Periodicites,
         "PERIODICITE", "cbPeriodicite", "bPeriodicite", "bEnregistrer", "Gz.Périodicité du gazette"},
        {[&]() -> ui::Form& { return Ouvrir<fNumeros>(d34); }, &Etat_Tables::Table_Numeros, d34, &Etat_Tables::Table_Editeurs,
         "EDITEUR", "cbEditeur", "bEditeur", "bEnregistrer", "Num.Editeur du numéro"},
        {[&]() -> ui::Form& { return Ouvrir<fArticle>(d34, premier); }, &Etat_Tables::Table_Articles, premier, &Etat_Tables::Table_Genres,
         "GENRE", "cbGenre", "bGenre", "bEnregistrerArticle", "Art.Genre de l'article"},
        {[&]() -> ui::Form& { Courants.No_Article_Perso_Courant = copie; auto& f = Ouvrir<fArticles_Perso>(d34, premier);
                              // The prefix is set after opening, so the context checked later uses
                              // the initials current when the button is clicked.
                              Session.Prefixe_Perso = QStringLiteral("JMD"); return f; }, &Etat_Tables::Table_Articles_Perso, copie,
         &Etat_Tables::Table_Possessions, "POSSESSION", "cbPossession", "bPossession", "bEnregistrer", "JMDPossession de l'article"},
    };
    for (const auto& c : cas) {
        // The row's foreign key column is "NO_" plus the lookup field, e.g. "NO_PERIODICITE".
        const QString no = QStringLiteral("NO_") + c.champ;
        const qint16 montree = Ajouter(Tables.*c.liste, {{c.champ, QStringLiteral("Entrée montrée")}});
        const qint16 autre = Ajouter(Tables.*c.liste, {{c.champ, QStringLiteral("Autre entrée")}});
        // The edited row points at the shown entry before its editor opens, so the combo starts on
        // it.
        Modifier(*(Tables.*c.fiches), c.fiche, no, montree);

        ui::Form& f = c.ouvrir();
        auto& combo = Controle<ui::ComboBox>(f, c.combo);
        // The state reads like "12-" (key shown, save disabled) or "13+ rouge" (another key, save
        // enabled, combo marked red). An empty combo shows -1.
        const auto Etat = [&] {
            return QString::number(combo.ListIndex() < 0 ? -1 : combo.ItemData(combo.ListIndex())) +
                   (Actif(f, c.enregistrer) ? "+" : "-") +
                   (editeurs::Couleur_Texte(combo) == editeurs::Rouge ? " rouge" : "");
        };
        // Both returns must leave the combo unchanged: one after adding an entry (the lookup hands
        // back -1), the other closing on the entry already shown.
        for (const bool ajouter : {true, false}) {
            script.Modal<fRubriques>([&](fRubriques& r) {
                EXPECT_EQ(Contexte_Rubrique.Rubrique_Origine + Contexte_Rubrique.Rubrique_Libelle, QString::fromUtf8(c.contexte));
                if (ajouter) Cliquer(r, "bAjouter");
                Cliquer(r, "bFermer");
            });
            Cliquer(f, c.bouton);
            EXPECT_EQ(Etat(), QString::number(montree) + "-") << c.combo << (ajouter ? " -1" : " même entrée");
        }
        // Picking the other entry in the lookup window is handed back to the editor, which shows
        // it and marks it as an edit.
        script.Modal<fRubriques>([&](fRubriques& r) {
            Choisir(r, "lbRubriques", autre);
            Cliquer(r, "bFermer");
        });
        Cliquer(f, c.bouton);
        EXPECT_EQ(Etat(), QString::number(autre) + "+ rouge") << c.combo;
        // Closing is answered "Non", so the row must still hold the shown entry.
        script.MessageBoutons(Question_Fermer, ui::vbYesNoCancel + ui::vbQuestion, ui::vbNo);
        f.Unload();
        EXPECT_EQ(Lu(Tables.*c.fiches, c.fiche, no.toLatin1().constData()).toInt(), montree) << c.combo;
    }
}

using Regles = EditeursEssai;

// Each row: the typed fields, then the refusal ("" accepted) and the control given the focus.
TEST_F(Regles, NumeroChaqueRefusDansSonOrdre) {
    Numero(QStringLiteral("06 bis"));
    const qint16 double12 = Numero(QStringLiteral("1-2")), propre = Numero(QStringLiteral("Été 85"));
    Numero(QStringLiteral("7"), {{"NO_GAZETTE", titre + 1}});
    // Fifty characters is the accepted image-name length; fifty-one is refused with the first
    // fifty quoted.
    const QString i50(50, QLatin1Char('i'));
    // fiche is the record being edited, 0 for a new one; a match with it does not count as a
    // duplicate.
    struct { editeurs::SaisieNumero s; QString message, controle; qint16 fiche = 0; } cas[] = {
        {{"  \u00A0", "", "", "", "", ""}, "Le numéro du gazette ou de la revue est absent", "tNumero"},
        {{QString(21, '9'), "", "", "", "", ""}, "Le numéro est trop long\n" + QString(20, '9'), "tNumero"},
        {{"8", "", "", "", "", i50 + "x"}, "Le nom du fichier image de ce numéro est trop long\n" + i50, "tNumeroImage"},
        {{"8", "1er", "", "", "", ""}, "Le jour de parution n'est pas numérique", "tJour"},
        {{"8", "32", "", "", "", ""}, "Le jour de parution n'est pas correct", "tJour"},
        {{"8", "", "13", "", "", ""}, "Le mois de parution n'est pas correct", "tMois"},
        {{"8", "", "", "1929", "", ""}, "L'année de parution n'est pas correct", "tAn"},
        {{"8", "", "", "2027", "", ""}, "L'année de parution n'est pas correct", "tAn"},
        {{"8", "29", "2", "1985", "", ""}, "La date de parution n'est pas correcte", "tJour"},
        {{"8", "", "", "", "40000", ""}, "Le nombre de pages n'est pas correct", "tNbPages"},
        {{"12", "", "", "", "", ""}, "Ce numero :\n1-2\nest déjà connu pour le numéro n°" + Numero_Libelle(double12), "tNumero"},
        {{"ÉTÉ 85", "", "", "", "", ""}, "", "", propre},  // itself
        {{"6 bis", " \u00A0 ", "4", "1990", "", ""}, "", ""},  // "6BIS" is not "06BIS"; blanks are no day
        {{"7", "29", "2", "1988", "32767", i50}, "", ""},  // 7 of another title
    };
    for (const auto& c : cas) {
        // 2026 is passed as the current year, which is why 2027 is refused while the "1988" row is
        // accepted.
        const auto r = editeurs::Numero_Refus(c.s, titre, c.fiche, *Tables.Table_Numeros, 2026);
        // Only the start of the message, as long as the expected text, is compared; an accepted
        // row compares "|" with "|".
        EXPECT_EQ(r ? r->message.left(c.message.size()) + "|" + r->controle : QString("|"), c.message + "|" + c.controle);
    }
}

TEST_F(Regles, ArticleChaqueRefusDansSonOrdre) {
    // Within the same issue, "l'ete a saint eloi" and "L'ÉTÉ À SAINT ÉLOI" both match this title,
    // so the duplicate check ignores case, accents and the hyphen.
    const qint16 numero = Numero(QStringLiteral("3-4")), ete = Article(numero, QStringLiteral("L'Été à Saint-Éloi"));
    // An article of another issue with the same title as an input row does not count as a
    // duplicate.
    Article(qint16(numero + 1), QStringLiteral("Chronique"));
    // t150 is exactly the 150-character limit ending in an accented letter; one more character is
    // refused, and the message quotes these 150.
    const QString t150 = QString(149, 't') + QStringLiteral("é");
    struct { editeurs::SaisieArticle s; QString message, controle; qint16 fiche = 0; } cas[] = {
        {{"\u00A0 ", "", ""}, "Le titre de l'article est absent", "tTitreArticle"},
        {{t150 + "x", "", ""}, "Le titre de l'article est trop long\n" + t150, "tTitreArticle"},
        {{"Essai", "", QString(51, 'i')}, "Le nom du fichier image de l'article est trop long\n" + QString(50, 'i'), "tArticleImage"},
        {{"Essai", "p. 3", ""}, "La page de l'article n'est pas numérique", "tPageNoArticle"},
        {{"Essai", "2,5", ""}, "La page de l'article n'est pas correcte", "tPageNoArticle"},
        {{"l'ete a saint eloi", "", ""}, "Cet article :\nl'ete a saint eloi\nest déjà connu pour l'article n°" + Article_Libelle(ete), "tTitreArticle"},
        {{"L'ÉTÉ À SAINT ÉLOI", "", ""}, "", "", ete},
        {{"Chronique", "32767", ""}, "", ""},
        {{t150, " 12 ", QString(50, 'i')}, "", ""},
    };
    for (const auto& c : cas) {
        // Unlike the issue rules, the whole article message is compared.
        const auto r = editeurs::Article_Refus(c.s, numero, c.fiche, *Tables.Table_Articles);
        EXPECT_EQ(r ? r->message + "|" + r->controle : QString("|"), c.message + "|" + c.controle);
    }
}

// Double-clicks open the title and issue editors (a save on closing shows in the list); a user's menus: read-only.
using EditeursPrincipale = GrillesEssai;

// The confirmation text names the field recorded as last left before the error button was clicked.
QString Question_Champ(const char* champ) {
    return "Est-ce bien le champ : \"" + QString::fromLatin1(champ) + "\"\nque vous voulez signaler en erreur,\nsinon, cliquez sur le champ concerné ?";
}

TEST_F(EditeursPrincipale, DoubleClicsPuisMenus) {
    int premier = 0, titre = 0, numero = 0, article = 0;
    auto& f = Demarrer_Avec(true, [&](Redaction& r) {
        premier = r.Titre(QStringLiteral("Le Chat noir"));
        titre = r.Titre(QStringLiteral("La Gazette du Nord"));
        numero = r.Ajouter_Numero(titre, {.num = "1"});
        article = r.Ajouter_Article(numero, {.titre = "Souvenirs d'enfance"});
        r.Ajouter_Numero(titre, {.num = "2"});
    });
    // The title editor opens on the first title. "bApres" moves it to the second, which is renamed
    // and saved by the "Oui" to the close question.
    Choisir_Titre(f, premier);
    script.Modal<fTitresGazettes>([&](fTitresGazettes& t) {
        Cliquer(t, "bApres");
        Boite(t, "tTitre").setText(QStringLiteral("Le Mercure galant"));
        script.Message(Question_Fermer, ui::vbYes);
        t.Unload();
    });
    emit f.ui.lbGazettes->DblClick();
    // The title moved to becomes current, and the main list shows its new name.
    EXPECT_EQ(QString::number(Courants.No_Gazette_Courant) + "|" + f.ui.lbGazettes->Text(), QString::number(titre) + "|Le Mercure galant");
    script.Modal<fNumeros>([&](fNumeros& e) {
        Boite(e, "tNumero").setText(QStringLiteral("3"));
        script.MessageBoutons(Question_Fermer, ui::vbYesNoCancel + ui::vbQuestion, ui::vbYes);
        Cliquer(e, "bFermer");
    });
    emit f.ui.msNumeros->DblClick();
    // Issue "1", renamed "3" and saved on closing, now lists after "2".
    EXPECT_EQ(Colonne(*f.ui.msNumeros, 1), (QStringList{QStringLiteral("2"), QStringLiteral("3")}));

    // From here the session is a user's, so the menus open the editors read-only.
    Session.Mode_Administrateur = false;
    QString signale;
    // The report windows are replaced by hooks that capture the error context, so the test can
    // read what would have been reported.
    Fenetres().Erreur_Gazette = [&] { signale = QString::number(Contexte_Erreur.Erreur_No_Gazette) + '|' + Contexte_Erreur.Erreur_Champ_Avant; };
    Fenetres().Erreur_Article = [&] { signale = QString::number(Contexte_Erreur.Erreur_No_Article); };
    script.Modal<fArticle>([&](fArticle& e) {
        EXPECT_TRUE(Controle<QPushButton>(e, "bEnregistrerArticle").isHidden());
        // Leaving the title box records TITRE_ARTICLE as the field the error question names.
        emit Boite(e, "tTitreArticle").LostFocus();
        script.Question(Question_Champ("TITRE_ARTICLE"), ui::vbYes);
        Cliquer(e, "bErreur");
        Cliquer(e, "bFermer");
    });
    Menu(f, QStringLiteral("mAffichageArticles"))->trigger();
    EXPECT_EQ(signale, QString::number(article));
    signale.clear();
    script.Modal<fTitresGazettes>([&](fTitresGazettes& t) {
        EXPECT_TRUE(Controle<QPushButton>(t, "bEnregistrer").isHidden() && Controle<QPushButton>(t, "bAjouter").isHidden());
        // Typing turns red, but nothing is tracked: moving saves nothing and closing asks nothing.
        Boite(t, "tTitre").setText(QStringLiteral("Brouillon"));
        EXPECT_EQ(editeurs::Couleur_Texte(Boite(t, "tTitre")), editeurs::Rouge);
        Cliquer(t, "bPremier");
        emit Boite(t, "tTitre").LostFocus();
        // The first "Non" reports nothing; the second click's "Oui" reports the title with the
        // text it had before the move.
        script.Question(Question_Champ("TITRE_GAZETTE"), ui::vbNo).Question(Question_Champ("TITRE_GAZETTE"), ui::vbYes);
        Cliquer(t, "bErreur");
        EXPECT_EQ(signale, "");
        Cliquer(t, "bErreur");
        t.Unload();
    });
    Menu(f, QStringLiteral("mAffichageGazettes"))->trigger();
    EXPECT_EQ(signale, "1|" + f.ui.lbGazettes->Text());  // the title shown, handed back to the main list
}

}  // namespace
