// The browse grids scrolled sideways: a refill or a row click keeps the
// columns where they were, so the number column and the title show after a
// title is chosen, and what the user scrolled stays scrolled.
#include <QCoreApplication>
#include <QScrollBar>

#include "grilles_essai.h"
#include "support/site_local.h"

using namespace mGazettes;

namespace {

class GrillesDefilement : public GrillesEssai {
protected:
    void SetUp() override {
        GrillesEssai::SetUp();
        site.Poser_Texte_Ansi(QStringLiteral("rz_version.txt"), QStringLiteral("[Versions]\n"));
        site.Poser(QStringLiteral("articles/portrait.png"), rz::test::Png(600, 400));
    }
    static int Decalage(const ui::Grille& g) { return g.horizontalScrollBar()->value(); }

    rz::test::SiteLocal site;
};

TEST_F(GrillesDefilement, LesArticlesMontrentLeurNumeroEtCeQuiEstDefileResteDefile) {
    int titre, premier, second;
    auto& f = Demarrer_Avec([&](Redaction& r) {
        titre = r.Titre(QStringLiteral("Le Défilé"));
        premier = r.Ajouter_Numero(titre, QStringLiteral("1"));
        Redaction::Article a{QStringLiteral("Portrait")};
        a.image = QStringLiteral("portrait.png");
        r.Ajouter_Article(premier, a);
        for (int i = 0; i < 12; ++i) r.Ajouter_Article(premier, QStringLiteral("Article %1").arg(i));
        second = r.Ajouter_Numero(titre, QStringLiteral("2"));
        for (int i = 0; i < 3; ++i) r.Ajouter_Article(second, QStringLiteral("Suite %1").arg(i));
    });
    Montrer(f);
    Choisir_Titre(f, titre);
    ASSERT_EQ(Courants.No_Numero_Courant, premier);

    auto& articles = *f.ui.msArticles;
    ASSERT_TRUE(Visible(f.ui.imageArticle)) << "the first article's picture narrows the grid";
    ASSERT_GT(articles.horizontalScrollBar()->maximum(), 0) << "the articles' columns are wider than the grid";
    EXPECT_EQ(Decalage(articles), 0);
    EXPECT_EQ(articles.LeftCol(), 1) << "the article titles show";
    EXPECT_EQ(articles.columnViewportPosition(0), 0);
    EXPECT_EQ(Decalage(*f.ui.msNumeros), 0);

    // Rows clicked further down, the picture hiding: the grid widens, the columns stay.
    Cliquer(articles, 2);
    EXPECT_FALSE(Visible(f.ui.imageArticle));
    Cliquer(articles, 13);
    EXPECT_EQ(Decalage(articles), 0);
    EXPECT_TRUE(articles.RowIsVisible(13));

    // Another issue refills the grid from its first row, columns in place.
    Cliquer(*f.ui.msNumeros, 2);
    ASSERT_EQ(Courants.No_Numero_Courant, second);
    EXPECT_EQ(articles.Rows(), 4);
    EXPECT_EQ(Decalage(articles), 0);
    EXPECT_EQ(articles.LeftCol(), 1);

    // What the user scrolled (halfway, as with the scroll bar) stays scrolled.
    ASSERT_GT(articles.horizontalScrollBar()->maximum(), 0);
    QCoreApplication::processEvents();  // the grid laid out at its width
    articles.horizontalScrollBar()->setValue(articles.horizontalScrollBar()->maximum() / 2);
    const int decalage = Decalage(articles);
    const int gauche = articles.LeftCol();
    ASSERT_GT(decalage, 0);
    Cliquer(articles, 3);
    EXPECT_EQ(Decalage(articles), decalage);
    EXPECT_EQ(articles.LeftCol(), gauche);
    // The refill after an editor keeps them too.
    f.Articles_Affiche_Liste();
    EXPECT_EQ(Decalage(articles), decalage);
    EXPECT_EQ(articles.Row(), 3) << "the current article selected again";
}

}  // namespace
