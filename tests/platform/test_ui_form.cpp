// Windows: one load per showing, and the main window's unload that ends the program.
#include <gtest/gtest.h>

#include <QMenuBar>

#include "core/erreur.h"
#include "ui/form.h"
#include "ui/garde.h"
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
}

}  // namespace

#include "test_ui_form.moc"
