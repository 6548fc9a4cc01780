// Windows: one load per showing, the main window's unload ending the program; the status bar and picture they hold.
#include <QCoreApplication>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTimer>

#include "support/erreur_essai.h"
#include "support/fichiers_essai.h"
#include "support/images_essai.h"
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
        auto* quitter = menuBar()->addMenu("&Fichier")->addAction("&Quitter");
        quitter->setObjectName("mFichierQuitter");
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
    // One turn of the application's loop clears the end for the next test's windows.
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
    Ecrire_Fichier(dossier.filePath("image_RZ.jpg"), rz::test::Png(60, 40));
    ui::Image image;
    image.LoadPicture(dossier.filePath("image_RZ.jpg"));
    EXPECT_EQ(image.PictureWidthPixels(), 60);
    EXPECT_EQ(erreurDe(&ui::Image::LoadPicture, image, dossier.filePath("absente.jpg")), 53);
    image.LoadPicture(QString());
    EXPECT_FALSE(image.HasPicture());
}

}  // namespace

#include "test_ui_fenetres.moc"
