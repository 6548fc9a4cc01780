// The articles grid: the articles of the current issue, its information line,
// an issue without articles, the buttons, and the current article.
#include "editors/fArticle.h"
#include "grilles_essai.h"
#include "session/textes.h"

using namespace mGazettes;

namespace {

// The fixture adds nothing to GrillesEssai; both tests use its start-up, its grid readers and its
// scripted dialogs as they are.
class GrilleArticles : public GrillesEssai {};

TEST_F(GrilleArticles, ArticlesDuNumeroCourant) {
    int titre, numero;
    QList<int> cles;
    QString auteur, genre;
    // Issue "1" gets three articles and issue "2" one more, so the grid must list only the current
    // issue's articles and leave out "D'un autre numéro".
    auto& f = Demarrer_Avec([&](Redaction& r) {
        titre = r.Titre(QStringLiteral("Le Mercure"));
        numero = r.Ajouter_Numero(titre, QStringLiteral("1"));
        Redaction::Article a{QStringLiteral("Souvenirs d'enfance")};
        // The comma operator sets the page, author key and genre key in one statement.
        a.page = 12, a.auteur = 2, a.genre = 3;
        a.note = QStringLiteral("Inédit");
        cles << r.Ajouter_Article(numero, a);
        Redaction::Article b{QStringLiteral("Sans page")};
        b.page = 0;
        b.note = QVariant();
        cles << r.Ajouter_Article(numero, b);
        cles << r.Ajouter_Article(numero, QStringLiteral("Troisième"));
        r.Ajouter_Article(r.Ajouter_Numero(titre, QStringLiteral("2")), QStringLiteral("D'un autre numéro"));
        // The expected author and genre cells are read from their tables by key (2 and 3), the
        // same keys the first article uses, so the test does not depend on the names stored there.
        auteur = r.Nom(QStringLiteral("Auteurs"), QStringLiteral("AUTEUR"), 2);
        genre = r.Nom(QStringLiteral("Genres"), QStringLiteral("GENRE"), 3);
    });
    Choisir_Titre(f, titre);
    // Choosing the title makes its first issue current; every check on the articles grid below
    // rests on that.
    ASSERT_EQ(Courants.No_Numero_Courant, numero);

    const auto& g = *f.ui.msArticles;
    // Row keys in grid order: the three articles of issue "1" in the order they were added.
    EXPECT_EQ(Donnees(g), (QList<long>{cles[0], cles[1], cles[2]}));
    EXPECT_EQ(Ligne(g, 1), (QStringList{QStringLiteral("  ") + Article_Libelle(qint16(cles[0])),
                                         "Souvenirs d'enfance", auteur, "12", genre, "Inédit"}));
    // Page 0 and a Null note: empty cells.
    EXPECT_EQ(Cellules(g, 2, {3, 5}), QStringList({"", ""}));
    EXPECT_EQ(f.ui.lInfoArticle->text(), QStringLiteral("Liste des 3 articles exitants pour ce numéro : \"") +
                                             Numero_Libelle(qint16(numero)) + QStringLiteral("\""));
    EXPECT_EQ(Courants.No_Article_Courant, cles[0]);
    EXPECT_TRUE(Visible(f.ui.bArticleDetailler));
    EXPECT_TRUE(Visible(f.ui.bArticleAjouter));
    // Started without the administrator flag, the add button shows but stays disabled.
    EXPECT_FALSE(f.ui.bArticleAjouter->isEnabled());
    // The message is scripted before the click that raises it; it names the current article, the
    // first row.
    script.MessageBoutons(
        QStringLiteral("Cet article n°") + Article_Libelle(qint16(cles[0])) + QStringLiteral(" ne possède pas d'image."),
        ui::vbExclamation);
    f.ui.bArticleVisualiser->click();

    // A click makes its article current, and the editor's return lists the grid again on it.
    Cliquer(*f.ui.msArticles, 2);
    ASSERT_EQ(Courants.No_Article_Courant, cles[1]);
    // The editor unloads at once, so only the refill on its return decides which row is selected.
    script.Modal<fArticle>([](fArticle& e) { e.Unload(); });
    f.ui.bArticleDetailler->click();
    EXPECT_EQ(g.Row(), 2);
    EXPECT_EQ(Courants.No_Article_Courant, cles[1]);
    // A new article (an administrator's button): the editor leaves no article, the first row becomes current.
    f.ui.bArticleAjouter->setEnabled(true);
    script.Modal<fArticle>([](fArticle& e) { e.Unload(); });
    f.ui.bArticleAjouter->click();
    EXPECT_EQ(g.Row(), 1);
    EXPECT_EQ(Courants.No_Article_Courant, cles[0]);
}

// Also: a title whose articles are all in its last issue has articles; a title without issues has none.
TEST_F(GrilleArticles, UnSeulArticleEtAucunArticle) {
    int titre, seul, vide, article, tardive, muette;
    // Here the session starts with the administrator flag, which is why the add button is enabled
    // below.
    auto& f = Demarrer_Avec(
        [&](Redaction& r) {
            titre = r.Titre(QStringLiteral("Le Messager"));
            seul = r.Ajouter_Numero(titre, QStringLiteral("1"));
            article = r.Ajouter_Article(seul, QStringLiteral("Le seul"));
            vide = r.Ajouter_Numero(titre, QStringLiteral("2"));
            tardive = r.Titre(QStringLiteral("La Tardive"));
            r.Ajouter_Numero(tardive, QStringLiteral("1"));
            r.Ajouter_Numero(tardive, QStringLiteral("2"));
            // "La Tardive" has articles only in its third issue, so its current first issue lists
            // none while the title still counts as having articles.
            r.Ajouter_Article(r.Ajouter_Numero(tardive, QStringLiteral("3")), QStringLiteral("Enfin"));
            muette = r.Titre(QStringLiteral("La Muette"));
        },
        true);
    Choisir_Titre(f, titre);
    ASSERT_EQ(Courants.No_Numero_Courant, seul);
    EXPECT_EQ(Donnees(*f.ui.msArticles), QList<long>{article});
    EXPECT_EQ(f.ui.lInfoArticle->text(), QStringLiteral("Un seul article existe pour ce numéro : \"") +
                                             Numero_Libelle(qint16(seul)) + QStringLiteral("\""));
    EXPECT_TRUE(f.ui.bArticleAjouter->isEnabled());
    EXPECT_EQ(Courants.No_Article_Courant, article);

    // Row 2 is issue "2", which has no articles.
    Cliquer(*f.ui.msNumeros, 2);
    ASSERT_EQ(Courants.No_Numero_Courant, vide);
    EXPECT_TRUE(Vide(*f.ui.msArticles));
    EXPECT_EQ(f.ui.lInfoArticle->text(), QStringLiteral("Aucun article existe pour ce numéro : \"") +
                                             Numero_Libelle(qint16(vide)) + QStringLiteral("\""));
    EXPECT_TRUE(Visible(f.ui.bArticleDetailler));
    // The article of the other issue is no longer current.
    EXPECT_EQ(Courants.No_Article_Courant, 0);
    // Both messages are queued in the order of the two clicks that follow.
    script.MessageBoutons(QStringLiteral("Veuillez sélectionner un article de ce numéro"), ui::vbExclamation)
        .MessageBoutons(QStringLiteral("Veuiller sélectionner un article."), ui::vbExclamation);
    f.ui.bArticleDetailler->click();
    f.ui.bArticleVisualiser->click();

    Choisir_Titre(f, tardive);
    EXPECT_TRUE(f.Gazette_A_Articles);
    // "La Muette" has no issue at all.
    Choisir_Titre(f, muette);
    EXPECT_FALSE(f.Gazette_A_Articles);
}

}  // namespace
