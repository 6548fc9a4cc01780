// Status bar, picture, list view, tab strip, folder list, single instance.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLockFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "core/erreur.h"
#include "ui/barreetat.h"
#include "ui/dossiers.h"
#include "ui/image.h"
#include "ui/instance.h"
#include "ui/listview.h"
#include "ui/tabstrip.h"

namespace {

TEST(BarreEtat, PanneauxParCle) {
    ui::BarreEtat b;
    for (const char* cle : {"Base", "DateMaj", "Utilisateur", "Administrateur"}) b.AjouterPanneau(cle, 1500);
    b.Panels("Base").setText("Veuillez commencer");
    EXPECT_EQ(b.PanelText("Base"), "Veuillez commencer");
    EXPECT_EQ(b.Panels(1).Text(), "Veuillez commencer") << "panels keep their order";
    EXPECT_EQ(b.PanelCount(), 4);
    EXPECT_EQ(b.Panels("Utilisateur").Text(), "");
    try {
        b.Panels("Inconnu");
        FAIL();
    } catch (const rz::Erreur& e) {
        EXPECT_EQ(e.Number(), 35601);
    }
    EXPECT_THROW(b.AjouterPanneau("Base"), rz::Erreur);
}

struct CasImage {
    const char* nom;
    const char* contenu;  // nullptr: a real PNG; "": no file
    long erreur;
};

void PrintTo(const CasImage& c, std::ostream* os) { *os << c.nom; }

class ChargerImage : public ::testing::TestWithParam<CasImage> {};

TEST_P(ChargerImage, ErreursClassiques) {
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(GetParam().nom);
    if (!GetParam().contenu) {
        QImage img(60, 40, QImage::Format_RGB32);
        img.fill(Qt::red);
        img.setDotsPerMeterX(3780);  // 96 dpi
        img.setDotsPerMeterY(3780);
        ASSERT_TRUE(img.save(chemin, "PNG"));
    } else if (*GetParam().contenu) {
        QFile f(chemin);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(GetParam().contenu);
    }
    ui::Image image;
    if (GetParam().erreur == 0) {
        image.LoadPicture(chemin);
        EXPECT_EQ(image.PictureWidthPixels(), 60);
        EXPECT_EQ(image.PictureHeightPixels(), 40);
        EXPECT_EQ(image.PictureWidthHiMetric(), 1587);  // 60 px at 96 dpi = 15.875 mm
        EXPECT_EQ(image.PictureHeightHiMetric(), 1058);
        return;
    }
    try {
        image.LoadPicture(chemin);
        FAIL() << "no error";
    } catch (const rz::Erreur& e) {
        EXPECT_EQ(e.Number(), GetParam().erreur);
    }
    EXPECT_FALSE(image.HasPicture());
}

INSTANTIATE_TEST_SUITE_P(Fichiers, ChargerImage,
                         ::testing::Values(CasImage{"image_RZ.jpg", nullptr, 0},  // PNG content, .jpg name
                                           CasImage{"absente.jpg", "", 53},
                                           CasImage{"texte.jpg", "pas une image", 481}));

TEST(Image, EtirementEtEffacement) {
    QImage img(10, 10, QImage::Format_RGB32);
    img.fill(Qt::blue);
    ui::Image image;
    image.resize(50, 30);
    image.setStretch(true);
    image.setPicture(img);
    EXPECT_EQ(image.pixmap().size(), QSize(50, 30));
    image.MoveTwips(150, 300, 1500, 750);
    EXPECT_EQ(image.geometry(), QRect(10, 20, 100, 50));
    image.LoadPicture(QString());
    EXPECT_FALSE(image.HasPicture());
}

TEST(ListView, ElementsSousElementsEtTri) {
    ui::ListView lv;
    lv.AjouterColonne("No", 900);
    lv.AjouterColonne("Champ", 1500);
    auto a = lv.Add("Err. n°02", "k2");
    a.setSubItems(1, "TITRE");
    a.setTag("2");
    auto b = lv.Add("Err. n°01", "k1");
    b.setSubItems(1, "NOTE");
    EXPECT_EQ(lv.Count(), 2);
    EXPECT_EQ(lv.ListItems("k2").SubItems(1), "TITRE");
    EXPECT_THROW(lv.Add("x", "k1"), rz::Erreur);
    lv.setSortKey(0);
    lv.setSorted(true);
    EXPECT_EQ(lv.ListItems(1).Text(), "Err. n°01");
    QList<QString> vus;
    QObject::connect(&lv, &ui::ListView::ItemClick, [&](ui::ListItem i) { vus << i.Tag(); });
    lv.setSelectedItem(lv.ListItems("k2"));
    EXPECT_EQ(lv.SelectedItem().Tag(), "2");
    EXPECT_EQ(vus, QList<QString>{"2"});
    lv.Remove(1);
    EXPECT_EQ(lv.Count(), 1);
    EXPECT_EQ(lv.ColumnWidth(1), 1500);
}

TEST(TabStrip, OngletsEtClick) {
    ui::TabStrip ts;
    ts.AjouterOnglet("Dossiers", "D");
    ts.AjouterOnglet("Affichage", "A");
    int clics = 0;
    QObject::connect(&ts, &ui::TabStrip::Click, [&] { ++clics; });
    ts.setSelectedItem(2);
    EXPECT_EQ(ts.SelectedItem(), 2);
    EXPECT_EQ(ts.SelectedKey(), "A");
    EXPECT_EQ(clics, 1);
    EXPECT_EQ(ts.TabCaption(1), "Dossiers");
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
    EXPECT_EQ(d.Path(), QDir::cleanPath(racine.path()));
    EXPECT_EQ(d.ListIndex(), -1) << "the open folder is -1";
    EXPECT_EQ(d.ListCount(), 2);
    EXPECT_EQ(d.List(0), QDir(racine.path()).filePath("A"));
    EXPECT_EQ(d.List(-1), QDir::cleanPath(racine.path()));
    EXPECT_EQ(d.List(-2), QFileInfo(racine.path()).absolutePath());
    try {
        d.setPath(racine.filePath("nulle-part"));
        FAIL();
    } catch (const rz::Erreur& e) {
        EXPECT_EQ(e.Number(), 76);
    }
    ui::DriveList lecteurs;
    EXPECT_GE(lecteurs.ListCount(), 1);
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
