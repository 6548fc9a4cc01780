// The "?" menu (site, guide, related sites, version check, information window); the start-up's version check.
#include "grilles_essai.h"
#include "main_window/fAccueil.h"
#include "main_window/fInfo.h"
#include "support/site_local.h"

using namespace mGazettes;

namespace {

class MenuAide : public PrincipaleEssai {
protected:
    void SetUp() override {
        PrincipaleEssai::SetUp();
        Publier();
    }
    void Publier(const QString& blocs = {}) { site.Poser_Texte_Ansi(QStringLiteral("rz_version.txt"), QStringLiteral("[Versions]\n") + blocs); }
    // Starts on a sample of these options and shows "? - Informations" to `pilote`.
    void Info(const basemaker::Options& o, const std::function<void(fInfo&)>& pilote) {
        auto& f = Demarrer_Sur(o);
        script.Modal<fInfo>([&](fInfo& info) {
            pilote(info);
            info.ui.bOk->click();
        });
        Menu(f, "mAideInfo")->trigger();
        EXPECT_FALSE(ui::Forms::Instance<fInfo>().Charge());
    }
    rz::test::SiteLocal site;
};

// Without a base: the site and the guide open, the contributors nothing; the information shows the program alone.
// The version check, silent at start-up, says all is up to date when the menu asks for it.
TEST_F(MenuAide, SansBaseSiteDocumentationContributeursInfoEtControle) {
    Publier(QStringLiteral("Fichier=gazettes.exe\nVersion=1.0.1\nDate=09/01/2020\nNouveau=\n"));
    auto& f = Demarrer();
    for (const char* nom : {"mAideSite", "mAideDocumentation", "mAideContributeurs"}) Menu(f, nom)->trigger();
    EXPECT_EQ(script.Ouvertures(), (QStringList{site.Racine().chopped(1), site.Racine() + QStringLiteral("Rayonnage_RZ_Utilisation.pdf")}));
    auto& info = Charger<fInfo>();
    EXPECT_EQ(info.ui.lNomBaseRef->text() + info.ui.lGazettes->text(), QString());
    script.Message("Vous disposez bien de la dernière version de \"Rayonnage RZ.exe\" : 1.0.1 du 09/01/2020.",
                   ui::vbInformation, QStringLiteral("Contrôle de la version"), ui::vbOK);
    Menu(f, "mAideVersion")->trigger();
    EXPECT_EQ(site.Requetes(QStringLiteral("rz_version.txt")), 2);
}

// The collection line names the user of an open base; each link opens its own address.
TEST_F(MenuAide, LiensDiversAvantEtApresFermeture) {
    auto& f = Demarrer_Sur(Echantillon(1));
    script.Modal<fAccueil>([](fAccueil& a) {
        EXPECT_EQ(a.ui.lCollection->text(), QStringLiteral("Collection des gazettes et revues\nde Jean Martin"));
        a.ui.bFermer->click();
    });
    Menu(f, "mAideSitesDivers")->trigger();
    f.ui.mFichierFermer->trigger();
    QStringList adresses;
    script.Modal<fAccueil>([&](fAccueil& a) {
        EXPECT_EQ(a.ui.lCollection->text(), QString()) << "no user named once the base is closed";
        EXPECT_FALSE(Controle<QLabel>(a, "lSite_6").text().isEmpty());
        Cliquer(a, "bVoir_2");
        Cliquer(a, "bVoir_6");
        adresses = QStringList{a.Adresses_Sites[2], a.Adresses_Sites[6]};
        a.ui.bFermer->click();
    });
    Menu(f, "mAideSitesDivers")->trigger();
    EXPECT_EQ(script.Ouvertures(), adresses);
    EXPECT_NE(adresses.value(0), adresses.value(1));
}

TEST_F(MenuAide, NouveauProgrammeAccepteAuDemarrageTermineLeProgramme) {
    Publier(QStringLiteral("Fichier=gazettes.exe\nVersion=1.0.2\nDate=01/06/2021\nNouveau=Impression\n"));
    script.MessageContenant("et non la version : 1.0.2", ui::vbYes);
    auto& f = Demarrer();
    EXPECT_EQ(script.Ouvertures(), QStringList{site.Racine() + QStringLiteral("index.htm")});
    EXPECT_TRUE(ui::FormPrincipale::Fin_Demandee());
    EXPECT_FALSE(f.Charge());
}

// Yes to a newer reference base: fetched at once, the session left closed, the program going on.
TEST_F(MenuAide, NouvelleBaseDeReferenceTelechargeeAuDemarrage) {
    BasesTemp publiees(Avec(Echantillon(3), [](auto& o) { o.revisionMaj = 1; })), bases(Echantillon(2));
    site.Poser(QStringLiteral("bases/RZ_Base_Gazettes.mdb"), Contenu(publiees.cheminReference()));
    Publier(QStringLiteral("Fichier=RZ_Base_Gazettes.mdb\nVersion=1.1\nDate=15/03/2024\nNouveau=Numéros de 1950\n"));
    script.MessageContenant("et non de la version : 1.1 du 15/03/2024", ui::vbYes)
        .MessageContenant("télécharger la nouvelle base de référence", ui::vbYes)
        .MessageContenant("La base de référence a été téléchargée");
    Demarrer_Sur(bases);
    EXPECT_FALSE(Tables.Base_Personnelle_Ouverte);
    EXPECT_FALSE(ui::FormPrincipale::Fin_Demandee());
    EXPECT_EQ(Champ(bases.cheminReference(), "Générale", "REVISION_MAJ").toInt(), 1);
}

TEST_F(MenuAide, SiteAbsentAuDemarragePrevientSansArreter) {
    site.Repondre_Statut(QStringLiteral("rz_version.txt"), 404);
    script.MessageContenant("Le contrôle est abandonné");
    Demarrer_Sur(Echantillon(1));
    EXPECT_TRUE(Tables.Base_Reference_Ouverte);
    EXPECT_FALSE(ui::FormPrincipale::Fin_Demandee());
}

// Counts, folder, each base with its owner and version, the previous access found at opening; a user session.
TEST_F(MenuAide, InfoAvecLesBases) {
    Info(Echantillon(5), [&](fInfo& info) {
        const auto& b = m_echantillon->bilan;
        const auto& u = info.ui;
        EXPECT_EQ(QStringList({u.lGazettes->text(), u.lNumeros->text(), u.lArticles->text(), u.lArticlesPerso->text(), u.lRepertoire->text(),
                               u.lNomBaseRef->text(), u.lVersionRef->text(), u.lNomBasePers->text(), u.lVersionPers->text(),
                               u.lDernier_acces->text(), u.lSession->text()}),
                  QStringList({"5 gazettes et revues", QStringLiteral("%1 numéros").arg(b.numeros), QStringLiteral("%1 articles").arg(b.articles),
                               QStringLiteral("%1 articles personnels").arg(b.articlesPerso), Tables.Dossier_Bases,
                               "RZ_Base_Gazettes.mdb (Administrateur : Paul Durand)", "Version de la base 1.0",
                               "RZ_Base_Gazettes_Personnels.mdb (Propriétaire : Jean Martin)", "Version de la base 1.0",
                               "Dernier accès le " + Session.Date_Acces_Precedent.toString("dd/MM/yyyy") + " à " +
                                   Session.Heure_Acces_Precedent.toString("HH:mm"),
                               QString()}));
        EXPECT_TRUE(u.lMajRef->text().startsWith(QStringLiteral("Mise à jour n°1.0 du ")));
    });
}

// The fixed initials give the administrator session.
TEST_F(MenuAide, InfoAdministrateurSansNom) {
    Info(Avec(Echantillon(1), [](auto& o) { o.administrateur.clear(), o.initiales = QStringLiteral("KX"); }), [](fInfo& info) {
        EXPECT_EQ(info.ui.lNomBaseRef->text() + "|" + info.ui.lSession->text(),
                  QStringLiteral("RZ_Base_Gazettes.mdb (Administrateur : )|Session administrateur"));
    });
}

}  // namespace
