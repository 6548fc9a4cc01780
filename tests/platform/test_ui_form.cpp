// Windows: one instance per class, load/unload cycles, modal showing, the main window's end.
#include <gtest/gtest.h>

#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include "support/boites_script.h"
#include "core/erreur.h"
#include "ui/form.h"
#include "ui/garde.h"
#include "ui/menus.h"
#include "ui/textbox.h"

namespace {

// A small window built in code as a .ui would build it.
class fEssai : public ui::Form {
    Q_OBJECT
public:
    ui::TextBox* tNom = nullptr;
    QPushButton* bFermer = nullptr;
    int chargements = 0;  // the window's own variables survive unloading
    int activations = 0;
    bool refuserFermeture = false;
    QString lu;

protected:
    void Construire_Ui() override {
        setObjectName("fEssai");
        setWindowTitle("Essai");
        auto* couche = new QVBoxLayout(this);
        tNom = new ui::TextBox(this);
        tNom->setObjectName("tNom");
        tNom->setText("modèle");
        bFermer = new QPushButton("Fermer", this);
        couche->addWidget(tNom);
        couche->addWidget(bFermer);
        ui::Connecter(bFermer, &QPushButton::clicked, [this] { Unload(); });
    }
    void Form_Load() override { ++chargements; }
    void Form_Activate() override { ++activations; }
    void Form_Unload(bool& annuler) override {
        lu = tNom->Text();
        annuler = refuserFermeture;
    }
};

class fAutre : public ui::Form {
    Q_OBJECT
protected:
    void Construire_Ui() override { setObjectName("fAutre"); }
};

class Fenetres : public ::testing::Test {
protected:
    void SetUp() override { ui::FormPrincipale::Reinitialiser_Fin(); }
    void TearDown() override {
        ui::Forms::Detruire();
        ui::FormPrincipale::Reinitialiser_Fin();
    }
};

TEST_F(Fenetres, UneInstanceParClasse) {
    EXPECT_EQ(ui::Forms::Existante<fEssai>(), nullptr);
    fEssai& a = ui::Forms::Instance<fEssai>();
    EXPECT_EQ(&ui::Forms::Instance<fEssai>(), &a);
    EXPECT_NE(static_cast<QObject*>(&ui::Forms::Instance<fAutre>()), static_cast<QObject*>(&a));
    EXPECT_FALSE(a.Charge()) << "created is not loaded";
    EXPECT_NE(a.tNom, nullptr) << "controls exist from creation";
    ui::Forms::Detruire();
    EXPECT_EQ(ui::Forms::Existante<fEssai>(), nullptr);
}

TEST_F(Fenetres, DechargerRendLaDispositionEtGardeLesVariables) {
    auto& f = ui::Forms::Instance<fEssai>();
    f.Show();
    EXPECT_TRUE(f.Charge());
    EXPECT_EQ(f.chargements, 1);
    f.tNom->setText("saisi");
    f.tNom->setEnabled(false);
    f.Show();  // already loaded: no second Form_Load
    EXPECT_EQ(f.chargements, 1);
    EXPECT_TRUE(f.Unload());
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.lu, "saisi") << "Form_Unload sees the controls as they were";
    EXPECT_EQ(f.tNom->Text(), "modèle");
    EXPECT_TRUE(f.tNom->isEnabled());
    EXPECT_EQ(f.findChildren<ui::TextBox*>().size(), 1) << "the old controls are gone";
    f.Show();
    EXPECT_EQ(f.chargements, 2) << "each load runs Form_Load, the counter survived";
    f.refuserFermeture = true;
    EXPECT_FALSE(f.Unload());
    EXPECT_TRUE(f.Charge());
    EXPECT_TRUE(f.isVisible());
    // A button that unloads its own window.
    f.refuserFermeture = false;
    QPushButton* ancien = f.bFermer;
    QTest::mouseClick(ancien, Qt::LeftButton);
    EXPECT_FALSE(f.Charge());
    EXPECT_NE(f.bFermer, ancien);
    QApplication::processEvents();  // the old controls go once their handler returned
}

TEST_F(Fenetres, CaseDeFermetureEtModal) {
    rz::test::BoitesScript script;
    auto& f = ui::Forms::Instance<fEssai>();
    script.Modal<fEssai>([](fEssai& fen) {
        EXPECT_TRUE(fen.Charge());
        fen.tNom->setText("réponse");
        fen.close();  // close box: Form_Unload runs
    });
    f.ShowModal();
    EXPECT_EQ(f.lu, "réponse");
    EXPECT_FALSE(f.Charge());
    EXPECT_GE(f.activations, 1);
    EXPECT_TRUE(script.ToutConsomme());
}

// The main window: its unload, even from inside its own load, ends the program.
class fPrincipale : public ui::FormPrincipale {
    Q_OBJECT
public:
    bool refuserOuverture = false;
    int resizes = 0;

protected:
    void Construire_Ui() override {
        setObjectName("fPrincipale");
        auto* barre = new QMenuBar(this);
        auto* fichier = barre->addMenu("&Fichier");
        fichier->setObjectName("mFichier");
        for (int i = 0; i < 3; ++i) {
            auto* a = fichier->addAction(QString());
            a->setObjectName(QStringLiteral("mFichierNom_%1").arg(i));
        }
        auto* quitter = fichier->addAction("&Quitter");
        quitter->setObjectName("mFichierQuitter");
        setMenuBar(barre);
        setCentralWidget(new QLabel("centre"));
        ui::Connecter(quitter, &QAction::triggered, [this] { Unload(); });
    }
    void Form_Load() override {
        if (refuserOuverture) Unload();
    }
    void Form_Resize() override { ++resizes; }
};

TEST_F(Fenetres, MenusParNomEtTableauxEtFinDuProgramme) {
    auto& f = ui::Forms::Instance<fPrincipale>();
    auto& autre = ui::Forms::Instance<fEssai>();
    f.Show();
    autre.Show();
    EXPECT_GE(f.resizes, 1) << "Form_Resize runs when shown";
    EXPECT_EQ(ui::Menu_Nombre(&f, "mFichierNom"), 3);
    ui::Menu_Visible(&f, "mFichierNom_1", false);
    ui::Menu_Legende(&f, "mFichierNom_0", "&1 /bases/RZ_Base_Gazettes_Personnels.mdb");
    EXPECT_FALSE(ui::Menu(&f, "mFichierNom", 1)->isVisible());
    EXPECT_EQ(ui::Legende(ui::Menu(&f, "mFichierNom", 0)), "&1 /bases/RZ_Base_Gazettes_Personnels.mdb");
    ui::Menu_Visible(&f, "mFichier", false);
    EXPECT_FALSE(f.findChild<QMenu*>("mFichier")->menuAction()->isVisible()) << "a top-level menu hides through its action";
    EXPECT_THROW(ui::MenuExistant(&f, "mFichierNom", 7), rz::Erreur);
    // "Quitter" unloads the main window and every other window.
    ui::Menu(&f, "mFichierQuitter")->trigger();
    EXPECT_TRUE(ui::FormPrincipale::Fin_Demandee());
    EXPECT_FALSE(autre.Charge());
    EXPECT_TRUE(ui::Menu(&f, "mFichierNom", 1)->isVisible()) << "controls back to their layout";
    // Unloaded from inside its own load, it ends the program too.
    ui::FormPrincipale::Reinitialiser_Fin();
    f.refuserOuverture = true;
    f.Load();
    EXPECT_TRUE(ui::FormPrincipale::Fin_Demandee());
    EXPECT_FALSE(f.Charge());
}

}  // namespace

#include "test_ui_form.moc"
