// The version check against the site's version file: header, blocks, the
// program's version and the reference data's version, and the failures.
#include <gtest/gtest.h>

#include <QFile>

#include "support/boites_script.h"
#include "support/site_local.h"
#include "session/mGazettes.h"
#include "session/version.h"
#include "ui/boites.h"

using namespace mGazettes;
using rz::test::BoitesScript;
using rz::test::SiteLocal;

namespace {

const QString Titre_Programme = QStringLiteral("Contrôle de la version de \"Rayonnage RZ\"");

QString Copie_Locale() { return Dossier_Temporaire() + QStringLiteral("_rz_version.txt"); }

QString Bloc(const QString& fichier, const QString& version, const QString& date = QStringLiteral("01/02/2021"),
             const QString& nouveau = QStringLiteral("Recherche plus rapide")) {
    return QStringLiteral("Fichier=%1\nVersion=%2\nDate=%3\nNouveau=%4\n").arg(fichier, version, date, nouveau);
}

QString Question_Programme(const QString& version, const QString& date = QStringLiteral("01/02/2021"),
                           const QString& nouveau = QStringLiteral("Recherche plus rapide")) {
    return QStringLiteral("Vous disposez de la version :1.0.1.\n et non la version : %1 du %2\n"
                          "Nouveauté : %3.\nVoulez-vous la télécharger immédiatement ?")
        .arg(version, date, nouveau);
}

QString Version_De_Test(const QString& version, const QString& date = QStringLiteral("01/02/2021")) {
    return QStringLiteral("Pour information, vous disposez du programme \n- version de test : 1.0.1\n"
                          "- version en exploitation : %1 du %2.")
        .arg(version, date);
}

class ControleVersion : public ::testing::Test {
protected:
    void SetUp() override {
        Etat_Reinitialiser();
        QFile::remove(Copie_Locale());
    }
    // An unexpected box fails at once; an expected one never shown fails here.
    void TearDown() override {
        EXPECT_TRUE(script.ToutConsomme());
        Etat_Reinitialiser();
    }
    void Publier(const QString& texte) { site.Poser_Texte_Ansi(QStringLiteral("rz_version.txt"), texte); }
    void Publier_Octets(const QByteArray& octets) { site.Poser(QStringLiteral("rz_version.txt"), octets); }

    SiteLocal site;
    BoitesScript script;
};

TEST_F(ControleVersion, EnteteSeuleNeMontreRienEtEffaceLaCopie) {
    Publier(QStringLiteral("[Versions]\n"));
    Controle_Version(true);
    EXPECT_FALSE(QFile::exists(Copie_Locale()));
    EXPECT_EQ(site.Requetes(QStringLiteral("rz_version.txt")), 1);
}

TEST_F(ControleVersion, AJourDitSeulementALaDemande) {
    Publier(QStringLiteral("[Versions]\n") + Bloc(QStringLiteral("gazettes.exe"), QStringLiteral("1.0.1")));
    Controle_Version(false);

    script.Message(QStringLiteral("Vous disposez bien de la dernière version de \"Rayonnage RZ.exe\" : 1.0.1 du 01/02/2021."),
                   ui::vbInformation, QStringLiteral("Contrôle de la version"), ui::vbOK);
    Controle_Version(true);
}

// Published version -> the box the running 1.0.1 shows.
TEST_F(ControleVersion, BoiteSelonLaCle) {
    const std::pair<QString, bool> cas[] = {{"1.0.15", true},
                                            {"1.00.1", true},  // same key as 1.0.1, different text: offered
                                            {"1.0.0", false}};  // otherwise the test-version box
    for (const auto& [version, question] : cas) {
        Publier(QStringLiteral("[Versions]\n") + Bloc(QStringLiteral("gazettes.exe"), version));
        if (question)
            script.Message(Question_Programme(version), ui::vbYesNo | ui::vbQuestion, Titre_Programme, ui::vbNo);
        else
            script.Message(Version_De_Test(version), ui::vbInformation, Titre_Programme, ui::vbOK);
        Controle_Version(false);
        EXPECT_TRUE(script.ToutConsomme()) << version.toStdString();
        EXPECT_FALSE(QFile::exists(Copie_Locale()));
    }
    EXPECT_TRUE(script.Ouvertures().isEmpty());
}

// Two program blocks are handled in turn, unless Yes ends the check at the first.
TEST_F(ControleVersion, DeuxBlocsProgrammeEtOuiOuvreLaPage) {
    Publier(QStringLiteral("[Versions]\n") + Bloc(QStringLiteral("gazettes.exe"), QStringLiteral("1.0.2")) +
            Bloc(QStringLiteral("gazettes.exe"), QStringLiteral("1.0.0"), QStringLiteral("03/03/2019")));
    script.Question(Question_Programme(QStringLiteral("1.0.2")), ui::vbNo)
        .Message(Version_De_Test(QStringLiteral("1.0.0"), QStringLiteral("03/03/2019")));
    Controle_Version(false);
    EXPECT_TRUE(script.Ouvertures().isEmpty());

    script.Question(Question_Programme(QStringLiteral("1.0.2")), ui::vbYes);
    Controle_Version(false);
    EXPECT_EQ(script.Ouvertures(), QStringList{site.Racine() + QStringLiteral("index.htm")});
    EXPECT_FALSE(QFile::exists(Copie_Locale()));
}

// A wrong header or line ends the check with its box, the copy left for the user to read.
TEST_F(ControleVersion, FichierNonConforme) {
    const struct { const char* texte; const char* debut; int icone; } cas[] = {
        {"[Versions]\n\nFichier=gazettes.exe\nVersions=1.0.1\n", "La ligne n°3 du fichier ", ui::vbCritical},
        {"[Version]\nFichier=gazettes.exe\nVersion=1.0.2\nDate=d\nNouveau=n\n", "Le fichier ", ui::vbExclamation}};
    for (const auto& [texte, debut, icone] : cas) {
        Publier(QString::fromUtf8(texte));
        script.Message(QString::fromUtf8(debut) + Copie_Locale() +
                           QStringLiteral(" n'est pas conforme pour réaliser le contrôle des versions.\nAbandon de la procédure."),
                       icone, QString(), ui::vbOK);
        Controle_Version(true);
        EXPECT_TRUE(script.ToutConsomme()) << texte;
        EXPECT_TRUE(QFile::exists(Copie_Locale())) << texte;
        QFile::remove(Copie_Locale());
    }
}

TEST_F(ControleVersion, BlocTraiteAvantUneLigneNonConforme) {
    Publier(QStringLiteral("[Versions]\n") + Bloc(QStringLiteral("gazettes.exe"), QStringLiteral("1.0.0")) +
            QStringLiteral("Auteur=moi\n"));
    script.Message(Version_De_Test(QStringLiteral("1.0.0")))
        .MessageContenant(QStringLiteral("La ligne n°5 du fichier "));
    Controle_Version(false);
}

// Files that end the check through the shared error message.
TEST_F(ControleVersion, FichierDefectueuxMessageDErreurPartage) {
    const std::pair<QByteArray, long> cas[] = {
        {QByteArray(), 62},
        // Carriage-return line ends: the text stops before its line feed.
        {"[Versions]\r\nFichier=gazettes.exe\r\n", 5},
        {"[Versions]\nFichier=gazettes.exe\nVersion=1.a.2\nDate=d\nNouveau=n\n", 13},
        {"[Versions]\nFichier=RZ_Base_Gazettes.mdb\nVersion=2\nDate=d\nNouveau=n\n", 5}};
    for (const auto& [octets, numero] : cas) {
        Publier_Octets(octets);
        script.MessageContenant(QStringLiteral("< Erreur n°%1>").arg(numero));
        Controle_Version(true);
        EXPECT_TRUE(script.ToutConsomme()) << octets.constData();
        EXPECT_TRUE(script.Messages().constLast().endsWith(QStringLiteral("Attention, ce traitement va être abandonné !")));
    }
}

// A site that answers 404, cuts the transfer, or refuses the connection.
TEST_F(ControleVersion, SiteEnEchecControleAbandonne) {
    site.Repondre_Statut(QStringLiteral("rz_version.txt"), 404);
    site.Couper(QStringLiteral("coupe/rz_version.txt"), "[Versions]\nFich", 5000);
    const std::pair<QString, const char*> cas[] = {{site.Racine(), "Erreur de téléchargement."},
                                                   {site.Url(QStringLiteral("coupe/")), "Erreur de téléchargement."},
                                                   {rz::test::Adresse_Refusee(), "Connexion Internet non active."}};
    for (const auto& [racine, message] : cas) {
        qputenv("RZ_SITE", racine.toUtf8());  // the site puts its own value back when it goes
        script.Message(QStringLiteral("Erreur rencontrée lors du contrôle de la version :\n%1\nLe contrôle est abandonné")
                           .arg(QString::fromUtf8(message)),
                       ui::vbExclamation, QString(), ui::vbOK);
        Controle_Version(false);
        EXPECT_TRUE(script.ToutConsomme()) << racine.toStdString();
        EXPECT_FALSE(QFile::exists(Copie_Locale()));
    }
}

}  // namespace
