// Record pictures fitted into their frame, and the label's messages (missing and taller pictures: the windows' tests).
#include <gtest/gtest.h>

#include "support/images_essai.h"
#include "support/site_local.h"
#include "session/images.h"
#include "ui/form.h"
#include "ui/image.h"

using namespace mGazettes;

namespace {

QRect Twips(const QWidget& c) {
    return {ui::PixelsVersTwips(c.x()), ui::PixelsVersTwips(c.y()), ui::PixelsVersTwips(c.width()), ui::PixelsVersTwips(c.height())};
}

class ImageAfficher : public ::testing::Test {
protected:
    void SetUp() override {
        cadre->MoveTwips(150, 300, 4500, 4500);  // 300 pixels square
        image->MoveTwips(0, 0, 1500, 1500);
    }
    void Afficher(const char* nom, const QString& dossier = Dossier_Site_Couvertures) {
        Image_Afficher(QString::fromUtf8(nom), dossier, *image, *cadre, *erreur);
    }

    rz::test::SiteLocal site;
    QWidget fenetre;
    ui::Image *image = new ui::Image(&fenetre), *cadre = new ui::Image(&fenetre);
    QLabel* erreur = new QLabel(&fenetre);
};

TEST_F(ImageAfficher, AjustementGardeLesProportionsEtCentre) {
    const struct {
        int largeur, hauteur;  // of the picture, in pixels
        QRect attendue;        // of the image control, in twips
    } cas[] = {{600, 400, {150, 300 + 750, 4500, 3000}},   // wider than the box: full width, centred vertically
               {300, 300, {150, 300, 4500, 4500}},         // same proportion: the "wider" branch, the whole box
               {30, 20, {150, 300 + 750, 4500, 3000}}};    // smaller than the box: enlarged
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << c.largeur << " x " << c.hauteur);
        site.Poser("gazettes/p.jpg", rz::test::Jpeg(c.largeur, c.hauteur));
        Afficher("p.jpg");
        EXPECT_EQ(Twips(*image), c.attendue);
        EXPECT_TRUE(cadre->isHidden());
        EXPECT_TRUE(image->Stretch());
    }
    cadre->MoveTwips(150, 300, 0, 0);  // a frame without surface fits nothing
    Afficher("p.jpg");
    EXPECT_TRUE(image->isHidden());
}

// A file that is no picture: its message shows (even after an empty view hid the label), the picture hidden, unfitted.
TEST_F(ImageAfficher, ImageNonValide) {
    site.Poser("articles/faux.jpg", "ceci n'est pas une image");
    erreur->setVisible(false);
    Afficher("faux.jpg", Dossier_Site_Articles);
    EXPECT_EQ(erreur->text(), QStringLiteral("Fichier image non valide"));
    EXPECT_FALSE(erreur->isHidden());
    EXPECT_TRUE(image->isHidden());
    EXPECT_FALSE(image->HasPicture());
}

}  // namespace
