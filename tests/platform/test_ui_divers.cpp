// Status bar, picture, list view, tab strip, folder list, single instance.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLockFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <functional>

#include "core/erreur.h"
#include "ui/barreetat.h"
#include "ui/dossiers.h"
#include "ui/image.h"
#include "ui/instance.h"
#include "ui/listview.h"
#include "ui/tabstrip.h"
#include "support/erreur_essai.h"

namespace {

TEST(BarreEtat, PanneauxParCle) {
    ui::BarreEtat b;
    for (const char* cle : {"Base", "DateMaj", "Utilisateur", "Administrateur"}) b.AjouterPanneau(cle, 1500);
    b.Panels("Base").setText("Veuillez commencer");
    EXPECT_EQ(b.Panels(1).Text(), "Veuillez commencer") << "panels keep their order";
    EXPECT_EQ(b.PanelCount(), 4);
    EXPECT_EQ(b.Panels("Utilisateur").Text(), "");
    EXPECT_EQ(erreurDe([&] { b.Panels("Inconnu"); }), 35601);
    EXPECT_THROW(b.AjouterPanneau("Base"), rz::Erreur);
}

// A PNG under a .jpg name loads; an absent file is 53, a file that is no picture 481.
TEST(Image, ChargerEtirerEffacer) {
    QTemporaryDir dossier;
    QImage img(60, 40, QImage::Format_RGB32);
    img.fill(Qt::red);
    img.setDotsPerMeterX(3780);  // 96 dpi
    img.setDotsPerMeterY(3780);
    ASSERT_TRUE(img.save(dossier.filePath("image_RZ.jpg"), "PNG"));
    QFile texte(dossier.filePath("texte.jpg"));
    ASSERT_TRUE(texte.open(QIODevice::WriteOnly));
    texte.write("pas une image");
    texte.close();
    ui::Image image;
    image.LoadPicture(dossier.filePath("image_RZ.jpg"));
    EXPECT_EQ(image.PictureWidthPixels(), 60);
    EXPECT_EQ(image.PictureHeightPixels(), 40);
    EXPECT_EQ(image.PictureWidthHiMetric(), 1587);  // 60 px at 96 dpi = 15.875 mm
    EXPECT_EQ(image.PictureHeightHiMetric(), 1058);
    for (const auto& [nom, erreur] : {std::pair{"absente.jpg", 53L}, std::pair{"texte.jpg", 481L}}) {
        ui::Image autre;
        EXPECT_EQ(erreurDe([&] { autre.LoadPicture(dossier.filePath(nom)); }), erreur) << nom;
        EXPECT_FALSE(autre.HasPicture());
    }
    image.resize(50, 30);
    image.setStretch(true);
    image.setPicture(img);
    EXPECT_EQ(image.pixmap().size(), QSize(50, 30));
    image.MoveTwips(150, 300, 1500, 750);
    EXPECT_EQ(image.geometry(), QRect(10, 20, 100, 50));
    image.LoadPicture(QString());
    EXPECT_FALSE(image.HasPicture());
}

// A choice made by the program runs the same handler as the user's.
TEST(ListViewEtTabStrip, ChoixDuProgrammeLanceClick) {
    ui::ListView lv;
    lv.AjouterColonne("No", 900);
    lv.AjouterColonne("Champ", 1500);
    lv.Add("Err. n°02", "k2").setTag("2");
    lv.Add("Err. n°01", "k1").setSubItems(1, "NOTE");
    EXPECT_THROW(lv.Add("x", "k1"), rz::Erreur) << "keys are unique";
    lv.setSortKey(0);
    lv.setSorted(true);
    EXPECT_EQ(lv.ListItems(1).Text(), "Err. n°01");
    QList<QString> vus;
    QObject::connect(&lv, &ui::ListView::ItemClick, [&](ui::ListItem i) { vus << i.Tag(); });
    lv.setSelectedItem(lv.ListItems("k2"));
    EXPECT_EQ(vus, QList<QString>{"2"});

    ui::TabStrip ts;
    ts.AjouterOnglet("Dossiers", "D");
    ts.AjouterOnglet("Affichage", "A");
    int clics = 0;
    QObject::connect(&ts, &ui::TabStrip::Click, [&] { ++clics; });
    ts.setSelectedItem(2);
    EXPECT_EQ(ts.SelectedKey(), "A");
    EXPECT_EQ(clics, 1);
    EXPECT_THROW(ts.setSelectedItem(3), rz::Erreur);
}

TEST(DirList, CheminEtSousDossiers) {
    QTemporaryDir racine;
    QDir(racine.path()).mkpath("b");
    QDir(racine.path()).mkpath("A");
    ui::DirList d;
    QSignalSpy change(&d, &ui::DirList::Change);
    d.setPath(racine.path());
    EXPECT_EQ(change.count(), 1);
    EXPECT_EQ(d.ListIndex(), -1) << "the open folder is -1";
    EXPECT_EQ(d.ListCount(), 2);
    EXPECT_EQ(d.List(0), QDir(racine.path()).filePath("A")) << "subfolders sorted";
    EXPECT_EQ(d.List(-1), QDir::cleanPath(racine.path()));
    EXPECT_EQ(d.List(-2), QFileInfo(racine.path()).absolutePath());
    EXPECT_EQ(erreurDe([&] { d.setPath(racine.filePath("nulle-part")); }), 76);
    ui::DriveList lecteurs;
    lecteurs.setDrive(racine.path());
    EXPECT_TRUE(QDir::cleanPath(racine.path()).startsWith(lecteurs.Drive()));
}

TEST(Instance, VerrouTenuParUnAutre) {
    const QString nom = QStringLiteral("rz_essai_instance_%1").arg(QCoreApplication::applicationPid());
    EXPECT_FALSE(ui::Instance_Deja_Lancee(nom));
    EXPECT_FALSE(ui::Instance_Deja_Lancee(nom)) << "asking again keeps our own lock";
    ui::Instance_Liberer();
    QLockFile autre(ui::Instance_Chemin_Verrou(nom));
    ASSERT_TRUE(autre.tryLock(0));
    EXPECT_TRUE(ui::Instance_Deja_Lancee(nom));
    ui::Instance_Liberer();
    autre.unlock();
    EXPECT_FALSE(ui::Instance_Deja_Lancee(nom)) << "a released lock is free again";
    ui::Instance_Liberer();
}

}  // namespace
