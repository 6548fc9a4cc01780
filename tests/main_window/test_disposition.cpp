// The main window at and below its size limits, its grids' alignments, grids narrowed by a site picture, its viewer.
#include <QMap>
#include <QTest>

#include "grilles_essai.h"
#include "main_window/fImage.h"
#include "catalogue/textes.h"
#include "session/champs.h"
#include "support/site_local.h"

using namespace mGazettes;

namespace {

class Disposition : public GrillesEssai {
protected:
    void SetUp() override {
        GrillesEssai::SetUp();
        site.Poser_Texte_Ansi(QStringLiteral("rz_version.txt"), QStringLiteral("[Versions]\n"));
        site.Poser(QStringLiteral("gazettes/couverture.png"), rz::test::Png(400, 600));
        site.Poser(QStringLiteral("articles/portrait.png"), rz::test::Png(600, 400));
    }
    // Each grid's width and its buttons' places, in twips from its frame's right, with or without its picture beside.
    static void Places(fGazettes& f, bool imageNumero, bool imageArticle) {
        const auto& u = f.ui;
        const std::tuple<QWidget*, QWidget*, QWidget*, QWidget*, QWidget*, bool> grilles[] = {
            {u.frNumero, u.msNumeros, u.bNumeroDetailler, u.bNumeroAjouter, u.bNumeroVisualiser, imageNumero},
            {u.frArticlesListe, u.msArticles, u.bArticleDetailler, u.bArticleAjouter, u.bArticleVisualiser, imageArticle}};
        for (const auto& [cadre, grille, detailler, ajouter, visualiser, image] : grilles)
            for (const auto& [place, sans, avec] : {std::tuple{grille->width(), 480, 2140}, {detailler->x(), 2415, 3975},
                                                    {ajouter->x(), 1335, 2895}, {visualiser->x(), 3495, 5055}})
                EXPECT_NEAR(ui::PixelsVersTwips(place), ui::PixelsVersTwips(cadre->width()) - (image ? avec : sans), ui::TwipsParPixel)
                    << grille->objectName().toStdString() << " " << sans;
    }
    rz::test::SiteLocal site;
    static QMap<QString, QRect> Geometries(fGazettes& f) {
        QMap<QString, QRect> g;
        for (QWidget* w : f.centralWidget()->findChildren<QWidget*>())
            if (!w->objectName().isEmpty() && !w->objectName().startsWith(QStringLiteral("qt_")))
                g.insert(w->objectName(), w->geometry());
        return g;
    }
};

// Just below the limits nothing moves; at them everything is placed.
TEST_F(Disposition, SousLesLimitesEtAuxLimitesEtAlignements) {
    auto& f = Demarrer();
    Montrer(f);
    const auto grand = Geometries(f);
    for (const auto& [largeur, hauteur] : {std::pair{11985, 10005}, std::pair{12000, 9990}}) {  // one pixel short
        f.Move(0, 0, largeur, hauteur);
        ASSERT_TRUE(f.Width() < 12000 || f.Height() < 10000);
        EXPECT_EQ(Geometries(f), grand) << largeur << " x " << hauteur;
    }

    f.Move(0, 0, 12000, 10005);
    ASSERT_TRUE(f.Width() == 12000 && f.Height() >= 10000);
    const auto petit = Geometries(f);
    // Every stretched or moved control followed the new size; the others stay.
    for (const char* nom : {"frListeGazettes", "lbGazettes", "lnbGazettes", "frTitreGazette", "bGazetteDetailler",
                            "bGazetteAjouter", "frNumero", "msNumeros", "bNumeroAjouter", "frArticlesListe",
                            "msArticles", "frPersonnel", "msArticle_Perso", "bPersoDetailler", "ckArchiverPerso",
                            "bQuitter"})
        EXPECT_NE(petit.value(nom), grand.value(nom)) << nom;
    EXPECT_EQ(petit.value("lTitreGazette"), grand.value("lTitreGazette"));

    // The right-hand frames share one width inside the window, the list and copies frames end level, buttons inside.
    for (QWidget* fr : std::initializer_list<QWidget*>{f.ui.frNumero, f.ui.frArticlesListe, f.ui.frPersonnel})
        EXPECT_EQ(fr->width(), f.ui.frTitreGazette->width());
    for (QWidget* w : std::initializer_list<QWidget*>{f.ui.frTitreGazette, f.ui.bQuitter, f.ui.bGazetteAjouter, f.ui.bNumeroAjouter,
                                                     f.ui.bArticleAjouter, f.ui.bPersoAjouter, f.ui.bPersoDetailler})
        EXPECT_TRUE(w->parentWidget()->rect().contains(w->geometry())) << w->objectName().toStdString();
    EXPECT_EQ(f.ui.frListeGazettes->geometry().bottom(), f.ui.frPersonnel->geometry().bottom());
    EXPECT_LT(f.ui.lbGazettes->geometry().bottom(), f.ui.lnbGazettes->y());
    EXPECT_LT(f.ui.msArticle_Perso->geometry().bottom(), f.ui.bPersoDetailler->y());

    // Each column of the three grids is aligned as its values read: centred or left, cells and header alike.
    const std::pair<ui::Grille*, QList<bool>> grilles[] = {
        {f.ui.msNumeros, {false, true, false, false, true, true, false}},
        {f.ui.msArticles, {false, false, false, true, false, false}},
        {f.ui.msArticle_Perso, {false, true, true, false, true, false}}};
    for (const auto& [g, centres] : grilles) {
        ASSERT_EQ(g->Cols(), centres.size()) << g->objectName().toStdString();
        for (int c = 0; c < centres.size(); ++c) {
            SCOPED_TRACE(g->objectName().toStdString() + " " + std::to_string(c));
            EXPECT_EQ(g->ColAlignment(c), centres[c] ? ui::flexAlignCenterCenter : ui::flexAlignLeftCenter);
            EXPECT_EQ(Qt::Alignment(g->model()->headerData(c, Qt::Horizontal, Qt::TextAlignmentRole).toInt()),
                      (centres[c] ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
        }
    }
}

// Issue 1 has a cover and an article with a picture, issue 2 pictures missing from the site, issue 3 no article.
TEST_F(Disposition, CouvertureEtImageRetrecissentLesGrilles) {
    int titre;
    auto& f = Demarrer_Avec(false, [&](Redaction& r) {
        titre = r.Titre(QStringLiteral("Illustrée"));
        const int illustre = r.Ajouter_Numero(titre, {.num = "1", .image = "couverture.png"});
        r.Ajouter_Article(illustre, {.titre = "Portrait", .image = "portrait.png"});
        r.Ajouter_Article(illustre, {.titre = "Sans portrait"});
        const int absentes = r.Ajouter_Numero(titre, {.num = "2", .image = "introuvable.png"});
        r.Ajouter_Article(absentes, {.titre = "Portrait", .image = "introuvable.png"});
        r.Ajouter_Numero(titre, {.num = "3"});
    });
    Montrer(f);
    Choisir_Titre(f, titre);
    EXPECT_TRUE(Visible(f.ui.imageNumero) && f.ui.imageNumero->HasPicture());
    EXPECT_EQ(f.ui.lImageNumeroErreur->text(), QString());
    EXPECT_TRUE(Visible(f.ui.imageArticle));
    Places(f, true, true);
    EXPECT_EQ(site.Requetes(QStringLiteral("gazettes/couverture.png")), 1);

    // Both Visualiser buttons open the viewer, on the cover then on the article's picture; Escape closes it.
    script.Modal(QStringLiteral("fImage"), [&](QDialog& d) {
        auto& v = dynamic_cast<fImage&>(d);
        EXPECT_EQ(QStringList({v.Caption(), v.ui.lFichierlImage->text(), v.ui.lTitreGazette->text(), v.ui.lNumero->text()}),
                  QStringList({"Image d'un numéro", "couverture.png", "Illustrée", "1 du " + Numero_Date_Texte()}));
        EXPECT_TRUE(v.ui.lArticle->isHidden() && v.ui.lArticleTitre->isHidden());
        // Taller than wide: full height, centred across.
        const QRect image = v.ui.ImageCouverture->geometry(), cadre = v.ui.ImageModele->geometry();
        EXPECT_TRUE(image.height() == cadre.height() && image.width() < cadre.width());
        EXPECT_NEAR(image.center().x(), cadre.center().x(), 1);
        QTest::keyClick(&d, Qt::Key_Escape);
        EXPECT_FALSE(d.isVisible() || v.Charge());
        d.hide();
    });
    script.Modal(QStringLiteral("fImage"), [&](QDialog& d) {
        auto& v = dynamic_cast<fImage&>(d);
        EXPECT_EQ(v.Caption() + "|" + v.ui.lArticle->text(), QStringLiteral("Image d'un article|Portrait"));
        EXPECT_FALSE(v.ui.lArticleTitre->isHidden() || v.ui.ImageCouverture->isHidden());
        d.hide();
    });
    f.ui.bNumeroVisualiser->click();
    f.ui.bArticleVisualiser->click();

    // An issue without a cover nor articles: no picture of the article listed before, both grids wide.
    Cliquer(*f.ui.msNumeros, 3);
    EXPECT_FALSE(Visible(f.ui.imageNumero) || Visible(f.ui.imageArticle));
    Places(f, false, false);

    // An article without a picture: the articles grid widens at once.
    Cliquer(*f.ui.msNumeros, 1);
    Cliquer(*f.ui.msArticles, 2);
    EXPECT_FALSE(Visible(f.ui.imageArticle));
    Places(f, true, false);

    // Missing from the site: said so in the picture's place, the grid narrowed as for a picture, no cell covered.
    Cliquer(*f.ui.msNumeros, 2);
    EXPECT_FALSE(Visible(f.ui.imageNumero));
    EXPECT_EQ(f.ui.lImageNumeroErreur->text(), QStringLiteral("Fichier image inconnu sur le site"));
    EXPECT_LE(f.ui.msNumeros->geometry().right(), f.ui.lImageNumeroErreur->x());
    EXPECT_EQ(f.ui.iMageArticleErreur->text(), QStringLiteral("Fichier image inconnu sur le site"));
    Places(f, true, true);
    EXPECT_LE(f.ui.msArticles->geometry().right(), f.ui.iMageArticleErreur->x());
    Cliquer(*f.ui.msNumeros, 3);
    EXPECT_EQ(f.ui.iMageArticleErreur->text(), QString());
}

}  // namespace
