// Windows: one load per showing, the main window's unload ending the program; the status bar and picture they hold.
#include <QImage>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QCoreApplication>

#include "support/erreur_essai.h"
#include "ui/barreetat.h"
#include "ui/form.h"
#include "ui/garde.h"
#include "ui/image.h"
#include "ui/menus.h"

namespace {

class fEssai : public ui::Form {
    Q_OBJECT
public:
    int chargements = 0;

protected:
    void Construire_Ui() override { setObjectName("fEssai"); }
    void Form_Load() override { ++chargements; }
};

class fPrincipale : public ui::FormPrincipale {
    Q_OBJECT
public:
    int resizes = 0;

protected:
    void Construire_Ui() override {
        setObjectName("fPrincipale");
        auto* barre = new QMenuBar(this);
        auto* quitter = barre->addMenu("&Fichier")->addAction("&Quitter");
        quitter->setObjectName("mFichierQuitter");
        setMenuBar(barre);
        ui::Connecter(quitter, &QAction::triggered, [this] { Unload(); });
    }
    void Form_Resize() override { ++resizes; }
};

// "Quitter" unloads the main window, which ends the program and unloads every other window.
TEST(Fenetres, ChargementUniqueEtFinDuProgramme) {
    ui::FormPrincipale::Reinitialiser_Fin();
    auto& f = ui::Forms::Instance<fPrincipale>();
    auto& autre = ui::Forms::Instance<fEssai>();
    f.Show();
    autre.Show();
    autre.Show();  // already loaded: no second Form_Load
    EXPECT_EQ(autre.chargements, 1);
    EXPECT_GE(f.resizes, 1) << "Form_Resize runs when shown";
    EXPECT_THROW(ui::MenuExistant(&f, "mFichierNom", 7), rz::Erreur);
    ui::Menu(&f, "mFichierQuitter")->trigger();
    EXPECT_TRUE(ui::FormPrincipale::Fin_Demandee());
    EXPECT_FALSE(autre.Charge());
    ui::Forms::Detruire();
    ui::FormPrincipale::Reinitialiser_Fin();
    // The end left the application leaving its loops: one turn of its loop takes that back for the next test's windows.
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
}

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
    ASSERT_TRUE(img.save(dossier.filePath("image_RZ.jpg"), "PNG"));
    ui::Image image;
    image.LoadPicture(dossier.filePath("image_RZ.jpg"));
    EXPECT_EQ(image.PictureWidthPixels(), 60);
    EXPECT_EQ(erreurDe([&] { image.LoadPicture(dossier.filePath("absente.jpg")); }), 53);
    image.LoadPicture(QString());
    EXPECT_FALSE(image.HasPicture());
}

}  // namespace

#include "test_ui_fenetres.moc"
