// Covers and article pictures from the site on a row click, and the grids that
// narrow beside a picture and widen again when it hides.
#include "grilles_essai.h"
#include "support/site_local.h"

using namespace mGazettes;

namespace {

class Images : public GrillesEssai {
protected:
    void SetUp() override {
        GrillesEssai::SetUp();
        site.Poser_Texte_Ansi(QStringLiteral("rz_version.txt"), QStringLiteral("[Versions]\n"));
        site.Poser(QStringLiteral("gazettes/couverture.png"), rz::test::Png(400, 600));
        site.Poser(QStringLiteral("articles/portrait.png"), rz::test::Png(600, 400));
    }
    static int Twips(int pixels) { return ui::PixelsVersTwips(pixels); }
    // The grid's width and its buttons' places in the frame, in twips, with and without the picture beside them.
    static void Verifier_Place(const QWidget* cadre, const QWidget* grille, const QWidget* detailler,
                               const QWidget* ajouter, const QWidget* visualiser, bool image) {
        const int L = Twips(cadre->width());
        const int tolerance = ui::TwipsParPixel;
        EXPECT_NEAR(Twips(grille->width()), L - (image ? 2140 : 480), tolerance) << grille->objectName().toStdString();
        EXPECT_NEAR(Twips(detailler->x()), L - (image ? 3975 : 2415), tolerance);
        EXPECT_NEAR(Twips(ajouter->x()), L - (image ? 2895 : 1335), tolerance);
        EXPECT_NEAR(Twips(visualiser->x()), L - (image ? 5055 : 3495), tolerance);
    }
    static void Verifier_Numeros(fGazettes& f, bool image) {
        Verifier_Place(f.ui.frNumero, f.ui.msNumeros, f.ui.bNumeroDetailler, f.ui.bNumeroAjouter,
                       f.ui.bNumeroVisualiser, image);
    }
    static void Verifier_Articles(fGazettes& f, bool image) {
        Verifier_Place(f.ui.frArticlesListe, f.ui.msArticles, f.ui.bArticleDetailler, f.ui.bArticleAjouter,
                       f.ui.bArticleVisualiser, image);
    }

    rz::test::SiteLocal site;
};

TEST_F(Images, CouvertureEtImageRetrecissentLesGrilles) {
    int titre, avecCouverture, sansCouverture;
    auto& f = Demarrer_Avec([&](Redaction& r) {
        titre = r.Titre(QStringLiteral("Illustrée"));
        Redaction::Numero n{QStringLiteral("1")};
        n.image = QStringLiteral("couverture.png");
        avecCouverture = r.Ajouter_Numero(titre, n);
        Redaction::Article a{QStringLiteral("Portrait")};
        a.image = QStringLiteral("portrait.png");
        r.Ajouter_Article(avecCouverture, a);
        r.Ajouter_Article(avecCouverture, QStringLiteral("Sans portrait"));
        sansCouverture = r.Ajouter_Numero(titre, QStringLiteral("2"));
    });
    Montrer(f);
    Choisir_Titre(f, titre);
    ASSERT_EQ(Courants.No_Numero_Courant, avecCouverture);

    EXPECT_TRUE(Visible(f.ui.imageNumero));
    EXPECT_TRUE(f.ui.imageNumero->HasPicture());
    EXPECT_EQ(f.ui.lImageNumeroErreur->text(), QString());
    Verifier_Numeros(f, true);
    EXPECT_TRUE(Visible(f.ui.imageArticle));
    Verifier_Articles(f, true);
    EXPECT_EQ(site.Requetes(QStringLiteral("gazettes/couverture.png")), 1);

    // Both Visualiser buttons open the viewer, on the cover then on the article's picture.
    QList<int> modes;
    auto pilote = [&](QDialog& d) {
        modes << Session.Mode_Image;
        d.hide();
    };
    script.Modal(QStringLiteral("fImage"), pilote).Modal(QStringLiteral("fImage"), pilote);
    f.ui.bNumeroVisualiser->click();
    f.ui.bArticleVisualiser->click();
    EXPECT_EQ(modes, (QList<int>{1, 2}));

    // An article without a picture: the articles grid widens at once.
    Cliquer(*f.ui.msArticles, 2);
    EXPECT_FALSE(Visible(f.ui.imageArticle));
    Verifier_Articles(f, false);

    // An issue without a cover: the issues grid widens, and its empty articles grid too.
    const int avant = f.ui.msNumeros->width();
    Cliquer(*f.ui.msNumeros, 2);
    ASSERT_EQ(Courants.No_Numero_Courant, sansCouverture);
    EXPECT_FALSE(Visible(f.ui.imageNumero));
    EXPECT_FALSE(Visible(f.ui.imageArticle));
    EXPECT_NEAR(Twips(f.ui.msNumeros->width() - avant), 1660, ui::TwipsParPixel);
    Verifier_Numeros(f, false);
}

// An issue without articles shows no picture nor picture error of the article listed before;
// pictures missing from the site are said so in the picture's place.
TEST_F(Images, NumeroSansArticleSansImageDArticle) {
    int titre, illustre, perdu, vide;
    auto& f = Demarrer_Avec([&](Redaction& r) {
        titre = r.Titre(QStringLiteral("Illustrée"));
        Redaction::Article a{QStringLiteral("Portrait")};
        a.image = QStringLiteral("portrait.png");
        r.Ajouter_Article(illustre = r.Ajouter_Numero(titre, QStringLiteral("1")), a);
        a.image = QStringLiteral("introuvable.png");
        Redaction::Numero n{QStringLiteral("2")};
        n.image = QStringLiteral("introuvable.png");
        r.Ajouter_Article(perdu = r.Ajouter_Numero(titre, n), a);
        vide = r.Ajouter_Numero(titre, QStringLiteral("3"));
    });
    Montrer(f);
    Choisir_Titre(f, titre);
    ASSERT_EQ(Courants.No_Numero_Courant, illustre);
    ASSERT_TRUE(Visible(f.ui.imageArticle));

    Cliquer(*f.ui.msNumeros, 3);
    ASSERT_EQ(Courants.No_Numero_Courant, vide);
    EXPECT_FALSE(Visible(f.ui.imageArticle));
    Verifier_Articles(f, false);

    Cliquer(*f.ui.msNumeros, 2);
    ASSERT_EQ(Courants.No_Numero_Courant, perdu);
    EXPECT_FALSE(Visible(f.ui.imageNumero));
    EXPECT_EQ(f.ui.lImageNumeroErreur->text(), QStringLiteral("Fichier image inconnu sur le site"));
    // The message stands in the picture's place: the grid narrows as for a picture and the message covers no cell.
    Verifier_Numeros(f, true);
    EXPECT_LE(f.ui.msNumeros->geometry().right(), f.ui.lImageNumeroErreur->x());
    ASSERT_EQ(f.ui.iMageArticleErreur->text(), QStringLiteral("Fichier image inconnu sur le site"));
    Verifier_Articles(f, true);
    EXPECT_LE(f.ui.msArticles->geometry().right(), f.ui.iMageArticleErreur->x());
    Cliquer(*f.ui.msNumeros, 3);
    EXPECT_EQ(f.ui.iMageArticleErreur->text(), QString());
}

}  // namespace
