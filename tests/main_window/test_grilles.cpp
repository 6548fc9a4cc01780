// The issues, articles and copies grids: rows, info lines, buttons, current records, keys, sort, editors' return.
#include <QTest>

#include "editors/fArticle.h"
#include "editors/fArticles_Perso.h"
#include "editors/fNumeros.h"
#include "editors/fTitresGazettes.h"
#include "grilles_essai.h"
#include "session/listes.h"
#include "catalogue/textes.h"

using namespace mGazettes;

namespace {

class Grilles : public GrillesEssai {
protected:
    // Four titles: "plein" (issues 7 and 12, three articles in 7, three copies), "seul" (one issue, one article, no
    // copy), "tardive" (articles only in its second issue, one copy), "vide".
    fGazettes& Demarrer_Catalogue(bool administrateur = false) {
        return Demarrer_Avec(administrateur, [&](Redaction& r) {
            plein = r.Titre(QStringLiteral("La Gazette du Nord"));
            n7 = r.Ajouter_Numero(plein, {.num = "7", .pages = 32, .jour = 5, .mois = 1, .an = 1985, .editeur = 2, .format = 3});
            n12 = r.Ajouter_Numero(plein, {.num = "12", .pages = 0, .note = "Avec\ttabulation", .an = 0});
            articles << r.Ajouter_Article(n7, {.titre = "Souvenirs d'enfance", .page = 12, .auteur = 2, .genre = 3})
                     << r.Ajouter_Article(n7, {.titre = "Sans page", .page = 0, .note = QVariant()})
                     << r.Ajouter_Article(n7, {.titre = "Troisième"});
            copies << r.Ajouter_Copie(plein, {.article = articles[0], .note = QStringLiteral("Bon état"), .support = 2})
                   << r.Ajouter_Copie(plein, {.archive = true})
                   << r.Ajouter_Copie(plein, {.article = articles[0], .note = QStringLiteral("Double")});
            seul = r.Titre(QStringLiteral("Le Messager"));
            articleSeul = r.Ajouter_Article(numeroSeul = r.Ajouter_Numero(seul, {.num = "1"}), {.titre = "Le seul"});
            tardive = r.Titre(QStringLiteral("La Tardive"));
            tardif = r.Ajouter_Numero(tardive, {.num = "1"});
            r.Ajouter_Article(r.Ajouter_Numero(tardive, {.num = "2"}), {.titre = "Enfin"});
            r.Ajouter_Copie(tardive, {});
            vide = r.Titre(QStringLiteral("Sans rien"));
        });
    }
    static QStringList Infos(const fGazettes& f) {
        return {f.ui.lInfoNumero->text(), f.ui.lInfoArticle->text(), f.ui.lInfoPersonnel->text()};
    }
    static QString Copie(int no) { return QStringLiteral("  JM %1").arg(no, 4, 10, QChar('0')); }
    // A click that only says why nothing can be done.
    void Refuse(QPushButton* bouton, const QString& texte) {
        script.Alerte(texte);
        bouton->click();
    }

    int plein = 0, n7 = 0, n12 = 0, seul = 0, numeroSeul = 0, articleSeul = 0, tardive = 0, tardif = 0, vide = 0;
    QList<int> articles, copies;
};

TEST_F(Grilles, LignesInformationsEtBoutons) {
    auto& f = Demarrer_Catalogue();
    Choisir_Titre(f, plein);
    const QString gz = Gazette_Libelle(qint16(plein)), num = Numero_Libelle(qint16(n7)), art = Article_Libelle(qint16(articles[0]));
    EXPECT_EQ(Ligne(*f.ui.msNumeros, 1),
              (QStringList{"  " + num, "7", "05 janv. 1985", Editeur_Nom(2), "32", Format_Nom(3), "Numéro ordinaire"}));
    // No date, no pages: empty cells; a TAB in a note stays inside its cell.
    EXPECT_EQ(Ligne(*f.ui.msNumeros, 2), (QStringList{"  " + Numero_Libelle(qint16(n12)), "12", "", Editeur_Nom(1), "",
                                                      Format_Nom(1), "Avec tabulation"}));
    EXPECT_EQ(Ligne(*f.ui.msArticles, 1),
              (QStringList{"  " + art, "Souvenirs d'enfance", Auteur_Nom(2), "12", Genre_Nom(3), "Repris en volume"}));
    // Page 0 and a Null note: empty cells.
    EXPECT_EQ(Ligne(*f.ui.msArticles, 2),
              (QStringList{"  " + Article_Libelle(qint16(articles[1])), "Sans page", Auteur_Nom(1), "", Genre_Nom(1), ""}));
    EXPECT_EQ(Ligne(*f.ui.msArticle_Perso, 1), (QStringList{Copie(copies[0]), gz, art, Support_Nom(2), "Non", "Bon état"}));
    // Tied to no article, archived, without a note.
    EXPECT_EQ(Ligne(*f.ui.msArticle_Perso, 2), (QStringList{Copie(copies[1]), gz, "", Support_Nom(1), "Oui", ""}));
    EXPECT_EQ(Infos(f), QStringList({"Liste des 2 numéros pour ce titre \"" + gz + "\" : La Gazette du Nord",
                                     "Liste des 3 articles exitants pour ce numéro : \"" + num + "\"",
                                     "Liste des 3 articles pour ce gazette : \"" + gz + "\""}));
    // The first issue and article are current; a copy waits for a click.
    EXPECT_EQ(Courants_(), QStringLiteral("%1 %2 0").arg(n7).arg(articles[0]));
    for (QPushButton* b : {f.ui.bNumeroAjouter, f.ui.bArticleAjouter, f.ui.bPersoAjouter})
        EXPECT_TRUE(Visible(b) && !b->isEnabled()) << "not an administrator: " << b->objectName().toStdString();
    Refuse(f.ui.bNumeroVisualiser, "Pour ce numéro " + num + " aucune image de couverture n'est définie.");
    Refuse(f.ui.bArticleVisualiser, "Cet article n°" + art + " ne possède pas d'image.");
    Refuse(f.ui.bPersoDetailler, QStringLiteral("Veuillez sélectionner un article possédé personnellement."));

    // An issue without articles: the article listed before is no longer current.
    Cliquer(*f.ui.msNumeros, 2);
    EXPECT_TRUE(Vide(*f.ui.msArticles) && Visible(f.ui.bArticleDetailler));
    EXPECT_EQ(f.ui.lInfoArticle->text(), "Aucun article existe pour ce numéro : \"" + Numero_Libelle(qint16(n12)) + "\"");
    EXPECT_EQ(Courants.No_Article_Courant, 0);
    Refuse(f.ui.bArticleDetailler, QStringLiteral("Veuillez sélectionner un article de ce numéro"));
    Refuse(f.ui.bArticleVisualiser, QStringLiteral("Veuiller sélectionner un article."));

    // One issue, one article, no copy: the copy current before is no longer.
    Cliquer(*f.ui.msArticle_Perso, 3);
    Choisir_Titre(f, seul);
    EXPECT_EQ(Infos(f), QStringList({"Un seul numéro pour ce titre  \"" + Gazette_Libelle(qint16(seul)) + "\" : Le Messager",
                                     "Un seul article existe pour ce numéro : \"" + Numero_Libelle(qint16(numeroSeul)) + "\"", ""}));
    EXPECT_EQ(Courants_(), QStringLiteral("%1 %2 0").arg(numeroSeul).arg(articleSeul));
    EXPECT_EQ(Vides(f), "P");
    EXPECT_FALSE(Visible(f.ui.bPersoDetailler) || Visible(f.ui.bPersoAjouter));

    // One copy; articles in the second issue only: the title has articles.
    Choisir_Titre(f, tardive);
    EXPECT_EQ(f.ui.lInfoPersonnel->text(), "Un seul article pour ce gazette : \"" + Gazette_Libelle(qint16(tardive)) + "\"");
    EXPECT_TRUE(f.Gazette_A_Articles);

    // No issue: every grid below is empty, and a click on a blank row makes nothing current.
    Choisir_Titre(f, vide);
    EXPECT_FALSE(f.Gazette_A_Articles);
    EXPECT_EQ(Vides(f), "NAP");
    EXPECT_EQ(f.ui.lInfoNumero->text(),
              "Ce gazette : " + Gazette_Libelle(qint16(vide)) + " \"Sans rien\" n'a pas de numéro connu dans la base.");
    EXPECT_TRUE(Visible(f.ui.bNumeroAjouter));
    EXPECT_FALSE(Visible(f.ui.bNumeroDetailler) || Visible(f.ui.bNumeroVisualiser) || Visible(f.ui.imageNumero));
    Cliquer(*f.ui.msNumeros, 1);
    Cliquer(*f.ui.msArticle_Perso, 1);
    EXPECT_EQ(Courants_(), "0 0 0");
    Refuse(f.ui.bNumeroDetailler, QStringLiteral("Veuillez sélectionner un numéro de ce gazette ou de cette revue."));
    Refuse(f.ui.bNumeroVisualiser, QStringLiteral("Veuiller sélectionner un numéro."));

    // The keyboard makes current the row it reaches; a key that leaves the row where it is changes nothing.
    Choisir_Titre(f, plein);
    Cliquer(*f.ui.msArticle_Perso, 1);
    QTest::keyClick(f.ui.msArticles, Qt::Key_Down);
    QTest::keyClick(f.ui.msArticle_Perso, Qt::Key_Down);
    EXPECT_EQ(Courants_(), QStringLiteral("%1 %2 %3").arg(n7).arg(articles[1]).arg(copies[1]));
    for (int fois = 0; fois < 2; ++fois) {
        QTest::keyClick(f.ui.msNumeros, Qt::Key_Down);
        EXPECT_EQ(Courants_(), QStringLiteral("%1 0 %2").arg(n12).arg(copies[1])) << fois;
    }

    // Closing empties the grids and leaves no current record.
    QTest::keyClick(f.ui.msNumeros, Qt::Key_Up);
    ASSERT_EQ(Courants_(), QStringLiteral("%1 %2 %3").arg(n7).arg(articles[0]).arg(copies[1]));
    f.ui.mFichierFermer->trigger();
    EXPECT_EQ(Vides(f), "NAP");
    EXPECT_EQ(Courants_(), "0 0 0");
}

// An editor's return lists its grid again on the current row; a new record left unsaved, from the first row.
TEST_F(Grilles, RetourDesEditeurs) {
    auto& f = Demarrer_Catalogue(true);
    Choisir_Titre(f, plein);
    Cliquer(*f.ui.msArticles, 2);
    script.Modal<fArticle>(&fArticle::Unload).Modal<fArticle>(&fArticle::Unload);
    f.ui.bArticleDetailler->click();
    EXPECT_EQ(QList<int>({f.ui.msArticles->Row(), Courants.No_Article_Courant}), QList<int>({2, articles[1]}));
    f.ui.bArticleAjouter->click();
    EXPECT_EQ(QList<int>({f.ui.msArticles->Row(), Courants.No_Article_Courant}), QList<int>({1, articles[0]}));

    Cliquer(*f.ui.msArticle_Perso, 3);
    script.Modal<fArticles_Perso>([&](fArticles_Perso& e) { EXPECT_EQ(e.Fiche().No_Fiche(), copies[2]); Cliquer(e, "bFermer"); });
    f.ui.bPersoDetailler->click();
    EXPECT_EQ(QList<int>({f.ui.msArticle_Perso->Row(), Courants.No_Article_Perso_Courant}), QList<int>({3, copies[2]}));

    Cliquer(*f.ui.msNumeros, 2);
    script.Modal<fNumeros>(&fNumeros::Unload);
    f.ui.bNumeroAjouter->click();
    EXPECT_EQ(Courants.No_Numero_Courant, n7);

    // A copy can be added to a listed article only, copies or not.
    Choisir_Titre(f, seul);
    EXPECT_TRUE(Visible(f.ui.bPersoAjouter));
    Choisir_Titre(f, tardive);
    EXPECT_EQ(Courants_(), QStringLiteral("%1 0 0").arg(tardif));
    EXPECT_FALSE(Visible(f.ui.bPersoAjouter));
    Choisir_Titre(f, vide);
    EXPECT_FALSE(Visible(f.ui.bPersoAjouter));

    // A new title left unsaved by its editor: nothing can be listed under no title.
    Choisir_Titre(f, plein);
    script.Modal<fTitresGazettes>(&fTitresGazettes::Unload)
        .Modal<fNumeros>(&fNumeros::Unload)
        .Alerte("Veuillez au préalable sélectionner un gazette.");
    f.ui.bGazetteAjouter->click();
    ASSERT_EQ(Courants.No_Gazette_Courant, 0);
    f.ui.bNumeroAjouter->click();
    EXPECT_TRUE(Vides(f).startsWith("NA"));
    EXPECT_EQ(Courants.No_Numero_Courant + Courants.No_Article_Courant, 0);
    EXPECT_EQ(f.ui.lInfoNumero->text(), QString());
}

// Numbers by value, then the empty one, then texts regardless of case; a refill selects the current issue again.
TEST_F(Grilles, NumerosTriesParValeurPuisTextesEtCourantReselectionne) {
    const QStringList saisis = {"12bis", "10", "b", "Hors-série 1", "2", "", "12", "1a", "A", "spécial"};
    int titre, long_, autre;
    QMap<QString, int> cles;
    QList<int> longs;
    auto& f = Demarrer_Avec(false, [&](Redaction& r) {
        titre = r.Titre(QStringLiteral("Les Cahiers"));
        for (const QString& num : saisis) cles.insert(num, r.Ajouter_Numero(titre, {.num = num}));
        long_ = r.Titre(QStringLiteral("Le Long Courrier"));
        for (int k = 1; k <= 60; ++k) longs << r.Ajouter_Numero(long_, {.num = QString::number(k)});
        r.Ajouter_Numero(autre = r.Titre(QStringLiteral("Le Bref")), {.num = "1"});
    });
    f.show();
    Choisir_Titre(f, titre);
    auto& g = *f.ui.msNumeros;
    EXPECT_EQ(Colonne(g, 1), QStringList({"2", "10", "12", "", "12bis", "1a", "A", "b", "Hors-série 1", "spécial"}));
    for (int r = 1; r < g.Rows(); ++r) EXPECT_EQ(g.RowData(r), cles.value(g.TextMatrix(r, 1))) << "each row keeps its record";
    EXPECT_EQ(Courants.No_Numero_Courant, cles.value("2"));

    Choisir_Titre(f, long_);
    Cliquer(g, 45);
    // The issue editor returns: the grid is listed again on the same issue, scrolled to it.
    script.Modal<fNumeros>(&fNumeros::Unload);
    f.ui.bNumeroDetailler->click();
    EXPECT_EQ(QList<int>({g.Row(), g.TopRow(), Courants.No_Numero_Courant}), QList<int>({45, 45, longs[44]}));
    // Another title: its first row becomes current, without scrolling.
    Choisir_Titre(f, autre);
    Choisir_Titre(f, long_);
    EXPECT_EQ(QList<int>({g.Row(), g.TopRow(), Courants.No_Numero_Courant}), QList<int>({1, 1, longs[0]}));
}

}  // namespace
