// The "?" menu of the main window: web site, user guide, related sites,
// version check on demand, information window; "Contributeurs..." does nothing.
#include <QLabel>
#include <QPushButton>

#include "main_window/fAccueil.h"
#include "support/principale_essai.h"
#include "session/mGazettes.h"
#include "support/site_local.h"

using namespace mGazettes;
using rz::test::SiteLocal;

namespace {

class MenuAide : public PrincipaleEssai {
protected:
    void SetUp() override {
        PrincipaleEssai::SetUp();
        // The published version and date match the ones the program reports, so every check finds
        // it up to date.
        site.Poser_Texte_Ansi(QStringLiteral("rz_version.txt"),
                              QStringLiteral("[Versions]\nFichier=gazettes.exe\nVersion=1.0.1\nDate=09/01/2020\n"
                                             "Nouveau=Première version\n"));
    }
    // ASSERT_NE inside this helper returns only from the helper, so the test goes on and reports
    // the failure.
    void Declencher(fGazettes& f, const char* nom) {
        QAction* action = Menu(f, QString::fromLatin1(nom));
        ASSERT_NE(action, nullptr) << nom;
        action->trigger();
    }
    SiteLocal site;
};

TEST_F(MenuAide, SiteEtDocumentationContributeursRien) {
    auto& f = Demarrer();
    Declencher(f, "mAideSite");
    Declencher(f, "mAideDocumentation");
    Declencher(f, "mAideContributeurs");
    // The site is opened at its root without the trailing slash, and the guide is the PDF under
    // that root. Contributeurs adds no third entry.
    EXPECT_EQ(script.Ouvertures(),
              (QStringList{site.Racine().chopped(1), site.Racine() + QStringLiteral("Rayonnage_RZ_Utilisation.pdf")}));
    EXPECT_TRUE(script.Messages().isEmpty());
}

TEST_F(MenuAide, ControleALaDemandeDitQueToutEstAJour) {
    BasesTemp bases(Echantillon(2));
    // The start-up's check said nothing.
    auto& f = Demarrer_Sur(bases);
    EXPECT_TRUE(script.Messages().isEmpty());
    // Scripted after start-up, so this message belongs to the on-demand check.
    script.Message(QStringLiteral("Vous disposez bien de la dernière version de \"Rayonnage RZ.exe\" : 1.0.1 du 09/01/2020."),
                   ui::vbInformation, QStringLiteral("Contrôle de la version"), ui::vbOK);
    Declencher(f, "mAideVersion");
    // Two requests: one from the start-up check and one from the menu.
    EXPECT_EQ(site.Requetes(QStringLiteral("rz_version.txt")), 2);
}

// Closing the base empties the collection line; the links window from the menu still lists the sites.
TEST_F(MenuAide, LiensDiversApresFermeture) {
    BasesTemp bases(Echantillon(2));
    auto& f = Demarrer_Sur(bases);
    f.ui.mFichierFermer->trigger();
    script.Modal<fAccueil>([](fAccueil& accueil) {
        EXPECT_EQ(accueil.ui.lCollection->text(), QString());
        // The Fermer button must lie within the window's height.
        EXPECT_LT(accueil.ui.bFermer->y(), accueil.height());
        for (int i = 0; i < fAccueil::Nombre_Sites; ++i) {
            auto* legende = accueil.findChild<QLabel*>(QStringLiteral("lSite_%1").arg(i));
            ASSERT_NE(legende, nullptr);
            EXPECT_FALSE(legende->text().isEmpty()) << i;
        }
        // Sites 2 and 6 are opened in click order, which is the order checked in Ouvertures below.
        accueil.findChild<QPushButton*>(QStringLiteral("bVoir_2"))->click();
        accueil.findChild<QPushButton*>(QStringLiteral("bVoir_6"))->click();
        accueil.ui.bFermer->click();
    });
    Declencher(f, "mAideSitesDivers");
    ASSERT_EQ(script.Ouvertures().size(), 2);
    auto& accueil = ui::Forms::Instance<fAccueil>();
    EXPECT_EQ(script.Ouvertures()[0], accueil.Adresses_Sites[2]);
    EXPECT_EQ(script.Ouvertures()[1], accueil.Adresses_Sites[6]);
    EXPECT_TRUE(script.Ouvertures()[0].startsWith(QStringLiteral("https://")));
    EXPECT_NE(script.Ouvertures()[0], script.Ouvertures()[1]);
}

}  // namespace
