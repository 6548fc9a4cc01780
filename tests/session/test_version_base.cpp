// The reference-base block of the version file, and the download primitive.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "support/bases_temp.h"
#include "support/boites_script.h"
#include "services/chemins.h"
#include "support/site_local.h"
#include "session/mGazettes.h"
#include "session/version.h"
#include "ui/boites.h"

using namespace mGazettes;
using rz::test::BoitesScript;
using rz::test::SiteLocal;

namespace {

QString Fichier_Version(const QString& versionBase) {
    return QStringLiteral("[Versions]\nFichier=RZ_Base_Gazettes.mdb\nVersion=%1\nDate=12/03/2024\nNouveau=Corrections\n")
        .arg(versionBase);
}

// A reference base of data version 2.3, open as the session holds it.
class BlocBaseReference : public ::testing::Test {
protected:
    void SetUp() override {
        Etat_Reinitialiser();
        basemaker::Options o;
        o.versionMaj = 2;
        o.revisionMaj = 3;
        bases = std::make_unique<BasesTemp>(o);
        Dossier_Bases = bases->dossier();
        Base_Reference = BasesTemp::ouvrir(bases->cheminReference());
        Table_Generale = Base_Reference->OpenRecordset(QStringLiteral("Générale"));
        Fichier_Base_Reference = Nom_Base_Reference;
        Base_Reference_Ouverte = true;
    }
    void TearDown() override {
        Table_Generale.reset();
        if (Base_Reference)
            Base_Reference->Close();
        Etat_Reinitialiser();
    }

    std::unique_ptr<BasesTemp> bases;
    SiteLocal site;
    BoitesScript script;
};

TEST_F(BlocBaseReference, VersionsEgalesRienAMontrer) {
    site.Poser_Texte_Ansi(QStringLiteral("rz_version.txt"), Fichier_Version(QStringLiteral("2.3")));
    Controle_Version(true);
    EXPECT_TRUE(script.Messages().isEmpty());
    EXPECT_EQ(Version_Maj_Site, 2);
    EXPECT_EQ(Revision_Maj_Site, 3);
}

TEST_F(BlocBaseReference, VersionDifferenteProposeLeTelechargement) {
    site.Poser_Texte_Ansi(QStringLiteral("rz_version.txt"), Fichier_Version(QStringLiteral("2.4")));
    script.Message(QStringLiteral("Vous disposez de la version : 2.3 de la base de référence\n"
                                  "et non de la version : 2.4 du 12/03/2024\n"
                                  "Voulez-vous la télécharger immédiatement ?"),
                   ui::vbYesNo | ui::vbQuestion, QStringLiteral("Contrôle de la version de la base de référence"),
                   ui::vbNo);
    Controle_Version(false);
    EXPECT_TRUE(script.ToutConsomme());
    EXPECT_EQ(Version_Maj_Site, 2);
    EXPECT_EQ(Revision_Maj_Site, 4);
    // No: the session stays open and nothing was fetched.
    EXPECT_TRUE(Base_Reference->IsOpen());
    EXPECT_EQ(site.Requetes(QStringLiteral("bases/RZ_Base_Gazettes.mdb")), 0);
}

TEST_F(BlocBaseReference, ChampNulNeCompteCommeAucuneDifference) {
    Table_Generale->MoveFirst();
    Table_Generale->Edit();
    Table_Generale->Fields(QStringLiteral("REVISION_MAJ")).setValue(QVariant());
    Table_Generale->Update();
    site.Poser_Texte_Ansi(QStringLiteral("rz_version.txt"), Fichier_Version(QStringLiteral("2.9")));
    Controle_Version(false);
    EXPECT_TRUE(script.Messages().isEmpty());
    EXPECT_EQ(Revision_Maj_Site, 9);
}

TEST_F(BlocBaseReference, SansSessionOuverteRienNEstCompare) {
    Table_Generale.reset();
    Base_Reference->Close();
    Base_Reference_Ouverte = false;
    site.Poser_Texte_Ansi(QStringLiteral("rz_version.txt"), Fichier_Version(QStringLiteral("7.1")));
    Controle_Version(true);
    EXPECT_TRUE(script.Messages().isEmpty());
    EXPECT_EQ(Version_Maj_Site, 7);
    EXPECT_EQ(Revision_Maj_Site, 1);
}

TEST_F(BlocBaseReference, SansFichierDeBaseRienNEstCompare) {
    Dossier_Bases = QStringLiteral("/dossier/qui/n/existe/pas");
    site.Poser_Texte_Ansi(QStringLiteral("rz_version.txt"), Fichier_Version(QStringLiteral("3.0")));
    Controle_Version(false);
    EXPECT_TRUE(script.Messages().isEmpty());
    EXPECT_EQ(Version_Maj_Site, 3);
    EXPECT_EQ(Revision_Maj_Site, 0);
}

TEST_F(BlocBaseReference, BlocEnErreurNeChangePasLesVersionsLues) {
    site.Poser_Texte_Ansi(QStringLiteral("rz_version.txt"), Fichier_Version(QStringLiteral("2.3")) +
                                                              QStringLiteral("Fichier=RZ_Base_Gazettes.mdb\nVersion=5.x\n"
                                                                             "Date=d\nNouveau=n\n"));
    script.MessageContenant(QStringLiteral("< Erreur n°13>"));
    Controle_Version(false);
    EXPECT_TRUE(script.ToutConsomme());
    EXPECT_EQ(Version_Maj_Site, 2);
    EXPECT_EQ(Revision_Maj_Site, 3);
}

// ---- The download primitive ----

TEST(TelechargerFichier, ReussiteLaisseLeMessage) {
    SiteLocal site;
    site.Poser(QStringLiteral("dossier/a b.txt"), "contenu");
    QTemporaryDir dossier;
    const QString cible = rz::chemins::Joindre(dossier.path(), QStringLiteral("a.txt"));
    QString message = QStringLiteral("inchangé");
    EXPECT_TRUE(Telecharger_Fichier(site.Url(QStringLiteral("dossier/a%20b.txt")), cible, message));
    EXPECT_EQ(message, QStringLiteral("inchangé"));
    QFile f(cible);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("contenu"));
}

TEST(TelechargerFichier, EchecsEtLeursMessages) {
    SiteLocal site;
    site.Poser(QStringLiteral("x.bin"), "nouveau");
    site.Repondre_Statut(QStringLiteral("absent.bin"), 404);
    site.Couper(QStringLiteral("coupe.bin"), "debut", 100000);
    QTemporaryDir dossier;
    const QString cible = rz::chemins::Joindre(dossier.path(), QStringLiteral("cible.bin"));
    {
        QFile f(cible);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("ancien");
    }
    const struct {
        QString adresse;
        const char* message;
    } cas[] = {
        {site.Url(QStringLiteral("absent.bin")), "Erreur de téléchargement."},
        {site.Url(QStringLiteral("coupe.bin")), "Erreur de téléchargement."},
        {rz::test::Adresse_Refusee() + QStringLiteral("x.bin"), "Connexion Internet non active."},
        {QStringLiteral("pas une adresse"), "Erreur iconnue."},
    };
    for (const auto& c : cas) {
        QString message;
        EXPECT_FALSE(Telecharger_Fichier(c.adresse, cible, message)) << c.adresse.toStdString();
        EXPECT_EQ(message, QString::fromUtf8(c.message)) << c.adresse.toStdString();
        // The file in place is left as it was.
        QFile f(cible);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), QByteArray("ancien"));
    }
}

TEST(DossierTemporaire, PriveAvecSeparateurFinal) {
    const QString dossier = Dossier_Temporaire();
    ASSERT_FALSE(dossier.isEmpty());
    EXPECT_TRUE(dossier.endsWith(rz::chemins::Separateur()));
    EXPECT_TRUE(rz::chemins::DossierExiste(dossier));
    EXPECT_EQ(QFile::permissions(dossier) & (QFileDevice::ReadGroup | QFileDevice::ReadOther |
                                              QFileDevice::WriteGroup | QFileDevice::WriteOther),
              QFileDevice::Permissions());
}

TEST(SiteProgramme, SansBarreFinale) {
    SiteLocal site;
    EXPECT_EQ(Site_Programme() + QStringLiteral("/"), site.Racine());
}

}  // namespace
