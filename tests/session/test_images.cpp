// Record pictures: fetched from the site, fitted into the frame, and the
// label's two messages.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QWidget>

#include "support/images_essai.h"
#include "support/site_local.h"
#include "session/images.h"
#include "session/mGazettes.h"
#include "session/version.h"
#include "ui/form.h"
#include "ui/image.h"

using namespace mGazettes;
using rz::test::SiteLocal;

namespace {

using rz::test::Jpeg;

// The control's place and size in twips.
QRect Twips(const QWidget& c) {
    return {ui::PixelsVersTwips(c.x()), ui::PixelsVersTwips(c.y()), ui::PixelsVersTwips(c.width()),
            ui::PixelsVersTwips(c.height())};
}

class ImageAfficher : public ::testing::Test {
protected:
    void SetUp() override {
        image = new ui::Image(&fenetre);
        cadre = new ui::Image(&fenetre);
        erreur = new QLabel(&fenetre);
        // The frame: 4500 x 4500 twips (300 pixels) at 150, 300.
        cadre->MoveTwips(150, 300, 4500, 4500);
        image->MoveTwips(0, 0, 1500, 1500);
    }
    void Afficher(const QVariant& nom, const QString& dossier = Dossier_Site_Couvertures) {
        Image_Afficher(nom, dossier, *image, *cadre, *erreur);
    }

    SiteLocal site;
    QWidget fenetre;
    ui::Image* image = nullptr;
    ui::Image* cadre = nullptr;
    QLabel* erreur = nullptr;
};

TEST_F(ImageAfficher, AjustementGardeLesProportionsEtCentre) {
    const struct {
        int largeur, hauteur;  // of the picture, in pixels
        QRect attendue;        // of the image control, in twips
    } cas[] = {{600, 400, {150, 300 + 750, 4500, 3000}},   // wider than the box: full width, centred vertically
               {400, 600, {150 + 750, 300, 3000, 4500}},   // taller: full height, centred horizontally
               {300, 300, {150, 300, 4500, 4500}},         // same proportion: the "wider" branch, the whole box
               {30, 20, {150, 300 + 750, 4500, 3000}}};    // smaller than the box: enlarged
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << c.largeur << " x " << c.hauteur);
        site.Poser(QStringLiteral("gazettes/p.jpg"), Jpeg(c.largeur, c.hauteur));
        Afficher(QStringLiteral("p.jpg"));
        EXPECT_EQ(Twips(*image), c.attendue);
        EXPECT_FALSE(image->isHidden());
        EXPECT_TRUE(cadre->isHidden());
        EXPECT_TRUE(image->Stretch());
        EXPECT_EQ(image->PictureWidthPixels(), c.largeur);
        EXPECT_EQ(erreur->text(), QString());
    }
}

TEST_F(ImageAfficher, NomVideOuNulNeChargeRien) {
    QFile::remove(Image_Copie_Locale());
    for (const QVariant& nom : {QVariant(), QVariant(QString())}) {
        erreur->setText(QStringLiteral("ancien"));
        Afficher(nom);
        EXPECT_TRUE(image->isHidden());
        EXPECT_EQ(erreur->text(), QString());
    }
    EXPECT_FALSE(QFile::exists(Image_Copie_Locale()));  // nothing was fetched
}

// The label's two messages; the picture stays hidden, and a file that reads as no
// picture is not fitted.
TEST_F(ImageAfficher, ImageAbsenteOuNonValide) {
    site.Poser(QStringLiteral("articles/faux.jpg"), "ceci n'est pas une image");
    const std::pair<const char*, const char*> cas[] = {{"absente.jpg", "Fichier image inconnu sur le site"},
                                                       {"faux.jpg", "Fichier image non valide"}};
    for (const auto& [nom, message] : cas) {
        erreur->setVisible(false);  // as an empty view leaves it
        Afficher(QString::fromUtf8(nom), Dossier_Site_Articles);
        EXPECT_EQ(erreur->text(), QString::fromUtf8(message));
        EXPECT_FALSE(erreur->isHidden()) << "the message must show";
        EXPECT_TRUE(image->isHidden());
        EXPECT_FALSE(image->HasPicture());
    }
    EXPECT_EQ(site.Requetes(QStringLiteral("articles/absente.jpg")), 1);
}

TEST_F(ImageAfficher, DeuxAppelsDeSuite) {
    Afficher(QStringLiteral("absente.jpg"));
    site.Poser(QStringLiteral("gazettes/a.jpg"), Jpeg(600, 400, Qt::red));
    Afficher(QStringLiteral("a.jpg"));
    EXPECT_EQ(erreur->text(), QString());
    // A name with blanks, accents and '#' reaches its file.
    site.Poser(QStringLiteral("gazettes/Été 1950 #2.jpg"), Jpeg(400, 600, Qt::blue));
    Afficher(QStringLiteral("Été 1950 #2.jpg"));
    EXPECT_EQ(Twips(*image), QRect(900, 300, 3000, 4500));
    // The second picture replaced the first in the one local copy.
    EXPECT_EQ(ui::Charger_Image(Image_Copie_Locale()).size(), QSize(400, 600));
    EXPECT_TRUE(Image_Copie_Locale().startsWith(Dossier_Temporaire()));
}

TEST_F(ImageAfficher, CadreSansSurfaceNAjusteRien) {
    cadre->MoveTwips(150, 300, 0, 0);
    site.Poser(QStringLiteral("gazettes/p.jpg"), Jpeg(60, 40));
    Afficher(QStringLiteral("p.jpg"));
    EXPECT_TRUE(image->isHidden());
}

}  // namespace
