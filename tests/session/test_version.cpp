// The version check against the site's file: the program's blocks, the reference data's block, the failures.
#include "support/bases_temp.h"
#include "support/boites_script.h"
#include "support/site_local.h"
#include "session/mGazettes.h"
#include "session/version.h"

using namespace mGazettes;

namespace {

const QString Titre_Programme = QStringLiteral("Contrôle de la version de \"Rayonnage RZ\"");

QString Copie_Locale() { return Dossier_Temporaire() + QStringLiteral("_rz_version.txt"); }

QString Bloc(const QString& fichier, const QString& version) {
    return QStringLiteral("Fichier=%1\nVersion=%2\nDate=01/02/2021\nNouveau=Recherche plus rapide\n").arg(fichier, version);
}

// The boxes of the running 1.0.1 for 1.00.1 (offered) and 1.0.0 (older).
const QString Question_Programme = QStringLiteral(
    "Vous disposez de la version :1.0.1.\n et non la version : 1.00.1 du 01/02/2021\n"
    "Nouveauté : Recherche plus rapide.\nVoulez-vous la télécharger immédiatement ?");
const QString Version_De_Test = QStringLiteral(
    "Pour information, vous disposez du programme \n- version de test : 1.0.1\n- version en exploitation : 1.0.0 du 01/02/2021.");

class ControleVersion : public ::testing::Test {
protected:
    void SetUp() override {
        Etat_Reinitialiser();
        QFile::remove(Copie_Locale());
    }
    void TearDown() override {
        EXPECT_TRUE(script.ToutConsomme());
        if (Tables.Base_Reference) Tables.Base_Reference->Close();
        Etat_Reinitialiser();
    }
    void Publier(const QString& blocs) {
        site.Poser_Texte_Ansi(QStringLiteral("rz_version.txt"), QStringLiteral("[Versions]\n") + blocs);
    }

    std::unique_ptr<BasesTemp> bases;
    rz::test::SiteLocal site;
    rz::test::BoitesScript script;
};

// Blocks in turn, unless Yes ends the check; a version of the running 1.0.1's key but another text is still offered.
TEST_F(ControleVersion, DeuxBlocsProgrammeEtOuiOuvreLaPage) {
    Publier(Bloc(QStringLiteral("gazettes.exe"), QStringLiteral("1.00.1")) +
            Bloc(QStringLiteral("gazettes.exe"), QStringLiteral("1.0.0")));
    script.Message(Question_Programme, ui::vbYesNo | ui::vbQuestion, Titre_Programme, ui::vbNo)
        .Message(Version_De_Test, ui::vbInformation, Titre_Programme, ui::vbOK);
    Controle_Version(false);
    script.Question(Question_Programme, ui::vbYes);
    Controle_Version(false);
    EXPECT_EQ(script.Ouvertures(), QStringList{site.Racine() + QStringLiteral("index.htm")});
    EXPECT_FALSE(QFile::exists(Copie_Locale()));
}

// A wrong line or header ends the check with its box, after the blocks before it, the copy left for the user.
TEST_F(ControleVersion, FichierNonConformeOuDefectueux) {
    const QString fin = QStringLiteral(" n'est pas conforme pour réaliser le contrôle des versions.\nAbandon de la procédure.");
    Publier(Bloc(QStringLiteral("gazettes.exe"), QStringLiteral("1.0.0")) + QStringLiteral("Auteur=moi\n"));
    script.Message(Version_De_Test)
        .Message(QStringLiteral("La ligne n°5 du fichier ") + Copie_Locale() + fin, ui::vbCritical, QString(), ui::vbOK);
    Controle_Version(true);
    EXPECT_TRUE(QFile::exists(Copie_Locale()));
    site.Poser(QStringLiteral("rz_version.txt"), "[Version]\nFichier=gazettes.exe\n");
    script.Message(QStringLiteral("Le fichier ") + Copie_Locale() + fin, ui::vbExclamation, QString(), ui::vbOK);
    Controle_Version(true);
    EXPECT_TRUE(QFile::exists(Copie_Locale()));
    // An empty file, or carriage-return line ends (the text stops before its line feed): the shared error message.
    for (const auto& [octets, numero] : {std::pair<QByteArray, long>{QByteArray(), 62}, {"[Versions]\r\nFichier=a\r\n", 5}}) {
        site.Poser(QStringLiteral("rz_version.txt"), octets);
        script.MessageContenant(QStringLiteral("< Erreur n°%1>").arg(numero));
        Controle_Version(true);
    }
}

// A file beyond the version file's own size limit (not the bases') is refused.
TEST_F(ControleVersion, SiteEnEchecControleAbandonne) {
    site.Poser(QStringLiteral("grand/rz_version.txt"), QByteArray(100 * 1024, 'v'));
    const auto avant = services::Telechargement_Limites(services::SorteTelechargement::Version,
                                                        {std::chrono::seconds(5), 64 * 1024});
    const std::pair<QString, const char*> cas[] = {{site.Url(QStringLiteral("grand/")), "Erreur de téléchargement."},
                                                   {rz::test::Adresse_Refusee(), "Connexion Internet non active."},
                                                   {QStringLiteral("pas une adresse"), "Erreur iconnue."}};
    for (const auto& [racine, message] : cas) {
        qputenv("RZ_SITE", racine.toUtf8());  // the site puts its own value back when it goes
        script.Message(QStringLiteral("Erreur rencontrée lors du contrôle de la version :\n%1\nLe contrôle est abandonné")
                           .arg(QString::fromUtf8(message)),
                       ui::vbExclamation, QString(), ui::vbOK);
        Controle_Version(false);
    }
    services::Telechargement_Limites(services::SorteTelechargement::Version, avant);
}

// Another version is offered, "Non" keeping the base. The same version, a Null field, or no session open: no box.
TEST_F(ControleVersion, BaseDifferentePuisRienAComparer) {
    // A reference base of data version 2.3, open as the session holds it.
    bases = std::make_unique<BasesTemp>(basemaker::Options{.versionMaj = 2, .revisionMaj = 3});
    Tables.Dossier_Bases = bases->dossier();
    Tables.Base_Reference = BasesTemp::ouvrir(bases->cheminReference());
    Tables.Table_Generale = Tables.Base_Reference->OpenRecordset(QStringLiteral("Générale"));
    Tables.Base_Reference_Ouverte = true;
    Publier(Bloc(Nom_Base_Reference, QStringLiteral("2.4")));
    script.Message(QStringLiteral("Vous disposez de la version : 2.3 de la base de référence\n"
                                  "et non de la version : 2.4 du 01/02/2021\nVoulez-vous la télécharger immédiatement ?"),
                   ui::vbYesNo | ui::vbQuestion, QStringLiteral("Contrôle de la version de la base de référence"), ui::vbNo);
    Controle_Version(false);
    EXPECT_TRUE(Tables.Base_Reference->IsOpen());
    EXPECT_EQ(site.Requetes(QStringLiteral("bases/RZ_Base_Gazettes.mdb")), 0);
    Publier(Bloc(Nom_Base_Reference, QStringLiteral("2.3")));
    Controle_Version(true);
    auto& generale = *Tables.Table_Generale;
    generale.MoveFirst();
    generale.Edit();
    generale[QStringLiteral("REVISION_MAJ")] = QVariant();
    generale.Update();
    Publier(Bloc(Nom_Base_Reference, QStringLiteral("2.9")));
    Controle_Version(false);
    Publier(Bloc(Nom_Base_Reference, QStringLiteral("3.0")));
    Tables.Base_Reference_Ouverte = false;
    Controle_Version(true);
    EXPECT_EQ(Session.Version_Maj_Site, 3);
}

}  // namespace
