// Status bar and picture.
#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>

#include "core/erreur.h"
#include "ui/barreetat.h"
#include "ui/image.h"
#include "support/erreur_essai.h"

namespace {

// Panels takes a key or a position counting from 1, with the first panel added at position 1. An
// unknown key raises error 35601, and a key added twice throws.
TEST(BarreEtat, PanneauxParCle) {
    ui::BarreEtat b;
    for (const char* cle : {"Base", "DateMaj"}) b.AjouterPanneau(cle, 1500);
    b.Panels("Base").setText("Veuillez commencer");
    EXPECT_EQ(b.Panels(1).Text(), "Veuillez commencer") << "panels keep their order";
    EXPECT_EQ(erreurDe([&] { b.Panels("Inconnu"); }), 35601);
    EXPECT_THROW(b.AjouterPanneau("Base"), rz::Erreur);
}

// A PNG under a .jpg name loads (the site serves both); an absent file is 53.
TEST(Image, ChargerEtEffacer) {
    QTemporaryDir dossier;
    QImage img(60, 40, QImage::Format_RGB32);
    img.fill(Qt::red);
    // The image is saved in PNG format under a .jpg name, so the load must succeed whatever the
    // extension says.
    ASSERT_TRUE(img.save(dossier.filePath("image_RZ.jpg"), "PNG"));
    ui::Image image;
    image.LoadPicture(dossier.filePath("image_RZ.jpg"));
    EXPECT_EQ(image.PictureWidthPixels(), 60);
    EXPECT_EQ(erreurDe([&] { image.LoadPicture(dossier.filePath("absente.jpg")); }), 53);
    // An empty path clears the picture.
    image.LoadPicture(QString());
    EXPECT_FALSE(image.HasPicture());
}

}  // namespace
