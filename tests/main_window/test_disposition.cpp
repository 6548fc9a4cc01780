// The main window at and below its size limits, its grids' alignments, the grids narrowed by a site picture, its viewer.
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
    static int Twips(int pixels) { return ui::PixelsVersTwips(pixels); }
    // The grid's width and its buttons' places in the frame, in twips, with and without the picture beside them.
    static void Verifier_Place(const QWidget* cadre, const QWidget* grille, const QWidget* detailler,
                               const QWidget* ajouter, const QWidget* visualiser, bool image) {
        const int L = Twips(cadre->width());
        EXPECT_NEAR(Twips(grille->width()), L - (image ? 2140 : 480), ui::TwipsParPixel) << grille->objectName().toStdString();
        EXPECT_NEAR(Twips(detailler->x()), L - (image ? 3975 : 2415), ui::TwipsParPixel);
        EXPECT_NEAR(Twips(ajouter->x()), L - (image ? 2895 : 1335), ui::TwipsParPixel);
        EXPECT_NEAR(Twips(visualiser->x()), L - (image ? 5055 : 3495), ui::TwipsParPixel);
    }
    // Both grids, each with or without its picture.
    static void Places(fGazettes& f, bool imageNumero, bool imageArticle) {
        Verifier_Place(f.ui.frNumero, f.ui.msNumeros, f.ui.bNumeroDetailler, f.ui.bNumeroAjouter, f.ui.bNumeroVisualiser, imageNumero);
        Verifier_Place(f.ui.frArticlesListe, f.ui.msArticles, f.ui.bArticleDetailler, f.ui.bArticleAjouter,
                       f.ui.bArticleVisualiser, imageArticle);
    }

    rz::test::SiteLocal site;
    static QMap<QString, QRect> Geometries(fGazettes& f) {
        QMap<QString, QRect> g;
        for (QWidget* w : f.centralWidget()->findChildren<QWidget*>())
            if (!w->objectName().isEmpty() && !w->objectName().startsWith(QStringLiteral("qt_")))
                g.insert(w->objectName(), w->geometry());
        return g;
    }
    static int Droite(const QWidget* w) { return w->x() + w->width(); }
    static int Bas(const QWidget* w) { return w->y() + w->height(); }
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

    // The right-hand frames share one width inside the window, the list and copies frame end level, buttons stay inside.
    for (QWidget* fr : std::initializer_list<QWidget*>{f.ui.frNumero, f.ui.frArticlesListe, f.ui.frPersonnel})
        EXPECT_EQ(fr->width(), f.ui.frTitreGazette->width());
    EXPECT_LE(Droite(f.ui.frTitreGazette), f.centralWidget()->width());
    EXPECT_LE(Droite(f.ui.bQuitter), f.centralWidget()->width());
    EXPECT_EQ(Bas(f.ui.frListeGazettes), Bas(f.ui.frPersonnel));
    EXPECT_LE(Bas(f.ui.lbGazettes), f.ui.lnbGazettes->y());
    for (QWidget* b : std::initializer_list<QWidget*>{f.ui.bGazetteAjouter, f.ui.bNumeroAjouter, f.ui.bArticleAjouter,
                                                     f.ui.bPersoAjouter})
        EXPECT_LE(Droite(b), b->parentWidget()->width()) << b->objectName().toStdString();
    EXPECT_LE(Bas(f.ui.bPersoDetailler), f.ui.frPersonnel->height());
    EXPECT_LE(Bas(f.ui.msArticle_Perso), f.ui.bPersoDetailler->y());

    // Each column of the three grids is aligned as its values read: centred or left, cells and header alike.
    const std::pair<ui::Grille*, QList<bool>> grilles[] = {
        {f.ui.msNumeros, {false, true, false, false, true, true, false}},
        {f.ui.msArticles, {false, false, false, true, false, false}},
        {f.ui.msArticle_Perso, {false, true, true, false, true, false}}};
    for (const auto& [g, centres] : grilles) {
        ASSERT_EQ(g->Cols(), centres.size()) << g->objectName().toStdString();
        for (int c = 0; c < centres.size(); ++c) {
            EXPECT_EQ(g->ColAlignment(c), centres[c] ? ui::flexAlignCenterCenter : ui::flexAlignLeftCenter)
                << g->objectName().toStdString() << " " << c;
            EXPECT_EQ(Qt::Alignment(g->model()->headerData(c, Qt::Horizontal, Qt::TextAlignmentRole).toInt()),
                      (centres[c] ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter)
                << g->objectName().toStdString() << " " << c;
        }
    }
}

// Issue 1 has a cover and an article with a picture, issue 2 pictures missing from the site, issue 3 no article.
TEST_F(Disposition, CouvertureEtImageRetrecissentLesGrilles) {
    int titre;
    auto& f = Demarrer_Avec([&](Redaction& r) {
        titre = r.Titre(QStringLiteral("Illustrée"));
        Redaction::Numero n{QStringLiteral("1")};
        n.image = QStringLiteral("couverture.png");
        Redaction::Article a{QStringLiteral("Portrait")};
        a.image = QStringLiteral("portrait.png");
        const int illustre = r.Ajouter_Numero(titre, n);
        r.Ajouter_Article(illustre, a);
        r.Ajouter_Article(illustre, QStringLiteral("Sans portrait"));
        n.num = QStringLiteral("2"), n.image = a.image = QStringLiteral("introuvable.png");
        r.Ajouter_Article(r.Ajouter_Numero(titre, n), a);
        r.Ajouter_Numero(titre, QStringLiteral("3"));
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
