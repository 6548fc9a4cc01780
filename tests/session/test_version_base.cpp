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

// Builds a version file with one [Versions] block whose Version key is the given text, so "2.4"
// means major 2, revision 4. The file name, date and news stay fixed, and the date is the one the
// download prompt quotes.
QString Fichier_Version(const QString& versionBase) {
    return QStringLiteral("[Versions]\nFichier=RZ_Base_Gazettes.mdb\nVersion=%1\nDate=12/03/2024\nNouveau=Corrections\n")
        .arg(versionBase);
}

// A reference base of data version 2.3, open as the session holds it.
class BlocBaseReference : public ::testing::Test {
protected:
    // Order matters: the shared state is reset first, then the bases are made with data version
    // 2.3, then the reference base and its Générale table are opened, and finally the session's
    // fields are set as if it had opened them itself.
    void SetUp() override {
        Etat_Reinitialiser();
        basemaker::Options o;
        o.versionMaj = 2;
        o.revisionMaj = 3;
        bases = std::make_unique<BasesTemp>(o);
        Tables.Dossier_Bases = bases->dossier();
        Tables.Base_Reference = BasesTemp::ouvrir(bases->cheminReference());
        Tables.Table_Generale = Tables.Base_Reference->OpenRecordset(QStringLiteral("Générale"));
        Tables.Fichier_Base_Reference = Nom_Base_Reference;
        Tables.Base_Reference_Ouverte = true;
    }
    // Fails the test if a scripted box was never shown. The table is released before its base is
    // closed, and the state is reset so the next test starts clean.
    void TearDown() override {
        EXPECT_TRUE(script.ToutConsomme());
        Tables.Table_Generale.reset();
        if (Tables.Base_Reference)
            Tables.Base_Reference->Close();
        Etat_Reinitialiser();
    }

    // Serves the text as rz_version.txt on the local site, which is the file the version check
    // fetches.
    void Publier(const QString& texte) { site.Poser_Texte_Ansi(QStringLiteral("rz_version.txt"), texte); }

    std::unique_ptr<BasesTemp> bases;
    SiteLocal site;
    BoitesScript script;
};

TEST_F(BlocBaseReference, VersionDifferenteProposeLeTelechargement) {
    Publier(Fichier_Version(QStringLiteral("2.4")));
    // Site 2.4 against local 2.3 must ask exactly once, with this exact text, Yes/No buttons, the
    // question icon and this title; the script answers No.
    script.Message(QStringLiteral("Vous disposez de la version : 2.3 de la base de référence\n"
                                  "et non de la version : 2.4 du 12/03/2024\n"
                                  "Voulez-vous la télécharger immédiatement ?"),
                   ui::vbYesNo | ui::vbQuestion, QStringLiteral("Contrôle de la version de la base de référence"),
                   ui::vbNo);
    Controle_Version(false);
    EXPECT_EQ(Session.Version_Maj_Site, 2);
    EXPECT_EQ(Session.Revision_Maj_Site, 4);
    // No: the session stays open and nothing was fetched.
    EXPECT_TRUE(Tables.Base_Reference->IsOpen());
    EXPECT_EQ(site.Requetes(QStringLiteral("bases/RZ_Base_Gazettes.mdb")), 0);
}

// A Null REVISION_MAJ in the local base gives no prompt. No box is scripted, so any message would
// fail the test, yet the site's 2.9 is still recorded.
TEST_F(BlocBaseReference, ChampNulNeCompteCommeAucuneDifference) {
    Tables.Table_Generale->MoveFirst();
    Tables.Table_Generale->Edit();
    Tables.Table_Generale->Fields(QStringLiteral("REVISION_MAJ")).setValue(QVariant());
    Tables.Table_Generale->Update();
    Publier(Fichier_Version(QStringLiteral("2.9")));
    Controle_Version(false);
    EXPECT_EQ(Session.Revision_Maj_Site, 9);
}

// Only the versions are kept: no base file, or no session open, leaves nothing to compare.
TEST_F(BlocBaseReference, SansFichierOuSansSessionRienNEstCompare) {
    const QString dossier = Tables.Dossier_Bases;
    // With the bases folder pointing nowhere the base file is missing, yet the site's "3.0" is
    // still recorded as 3 and 0.
    Tables.Dossier_Bases = QStringLiteral("/dossier/qui/n/existe/pas");
    Publier(Fichier_Version(QStringLiteral("3.0")));
    Controle_Version(false);
    EXPECT_EQ(Session.Version_Maj_Site, 3);
    EXPECT_EQ(Session.Revision_Maj_Site, 0);

    // In the second case the folder is restored but the session is closed, with the table released
    // before its base.
    Tables.Dossier_Bases = dossier;
    Tables.Table_Generale.reset();
    Tables.Base_Reference->Close();
    Tables.Base_Reference_Ouverte = false;
    Publier(Fichier_Version(QStringLiteral("7.1")));
    Controle_Version(true);
    EXPECT_EQ(Session.Version_Maj_Site, 7);
    EXPECT_EQ(Session.Revision_Maj_Site, 1);
}

TEST_F(BlocBaseReference, VersionsEgalesRienAMontrerEtBlocEnErreurNeChangeRien) {
    // Equal versions show no box at all.
    Publier(Fichier_Version(QStringLiteral("2.3")));
    Controle_Version(true);

    // A second block with Version=5.x makes the check fail with error 13 in its message, and the
    // site version stays at 2.3.
    Publier(Fichier_Version(QStringLiteral("2.3")) +
            QStringLiteral("Fichier=RZ_Base_Gazettes.mdb\nVersion=5.x\nDate=d\nNouveau=n\n"));
    script.MessageContenant(QStringLiteral("< Erreur n°13>"));
    Controle_Version(false);
    EXPECT_EQ(Session.Version_Maj_Site, 2);
    EXPECT_EQ(Session.Revision_Maj_Site, 3);
}

// The download primitive's messages; its failures are tested with the platform.
TEST(TelechargerFichier, SuccesSansMessageSinonSonTexte) {
    // A file whose name has a blank is fetched through its %20-escaped address. Success returns
    // true and leaves the message untouched.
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

    // A text that is no address makes the call fail and fills the message.
    EXPECT_FALSE(Telecharger_Fichier(QStringLiteral("pas une adresse"), cible, message));
    EXPECT_EQ(message, QStringLiteral("Erreur iconnue."));
}

// The version check fetches a version file: an endless one stops at the version
// file's size limit, through the download's own message, and leaves no copy.
TEST(TelechargerFichier, VersionSansFinArreteeParSaLimite) {
    Etat_Reinitialiser();
    SiteLocal site;
    // The site serves rz_version.txt without end, so only the size limit can stop it.
    site.Sans_Fin(QStringLiteral("rz_version.txt"));
    // Version downloads are limited to 5 seconds and 64 KiB. The previous limits are kept in avant
    // and restored right after the check, so other tests keep theirs.
    const auto avant = services::Telechargement_Limites(services::SorteTelechargement::Version,
                                                        {std::chrono::seconds(5), 64 * 1024});
    BoitesScript script;
    script.Message(QStringLiteral("Erreur rencontrée lors du contrôle de la version :\nErreur de téléchargement.\n"
                                  "Le contrôle est abandonné"));
    Controle_Version(true);
    services::Telechargement_Limites(services::SorteTelechargement::Version, avant);
    EXPECT_TRUE(script.ToutConsomme());
    // The temporary copy, named with a leading underscore, must be gone after the failure.
    EXPECT_FALSE(QFile::exists(Dossier_Temporaire() + QStringLiteral("_rz_version.txt")));
}

}  // namespace
