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
    void TearDown() override { Etat_Reinitialiser(); }
    void Publier(const QString& texte) { site.Poser_Texte_Ansi(QStringLiteral("rz_version.txt"), texte); }
    void Publier_Octets(const QByteArray& octets) { site.Poser(QStringLiteral("rz_version.txt"), octets); }

    SiteLocal site;
    BoitesScript script;
};

TEST_F(ControleVersion, EnteteSeuleNeMontreRienEtEffaceLaCopie) {
    Publier(QStringLiteral("[Versions]\n"));
    Controle_Version(true);
    EXPECT_TRUE(script.ToutConsomme());
    EXPECT_TRUE(script.Messages().isEmpty());
    EXPECT_FALSE(QFile::exists(Copie_Locale()));
    EXPECT_EQ(site.Requetes(QStringLiteral("rz_version.txt")), 1);
}

TEST_F(ControleVersion, AJourDitSeulementALaDemande) {
    Publier(QStringLiteral("[Versions]\n") + Bloc(QStringLiteral("gazettes.exe"), QStringLiteral("1.0.1")));
    Controle_Version(false);
    EXPECT_TRUE(script.Messages().isEmpty());

    script.Message(QStringLiteral("Vous disposez bien de la dernière version de \"Rayonnage RZ.exe\" : 1.0.1 du 01/02/2021."),
                   ui::vbInformation, QStringLiteral("Contrôle de la version"), ui::vbOK);
    Controle_Version(true);
    EXPECT_TRUE(script.ToutConsomme());
}

// Published version -> the box the running 1.0.1 shows.
struct CasProgramme {
    const char* version;
    bool question;  // otherwise the test-version box
};

class VersionProgramme : public ControleVersion, public ::testing::WithParamInterface<CasProgramme> {};

TEST_P(VersionProgramme, BoiteSelonLaCle) {
    const QString version = QString::fromLatin1(GetParam().version);
    Publier(QStringLiteral("[Versions]\n") + Bloc(QStringLiteral("gazettes.exe"), version));
    if (GetParam().question)
        script.Message(Question_Programme(version), ui::vbYesNo | ui::vbQuestion, Titre_Programme, ui::vbNo);
    else
        script.Message(Version_De_Test(version), ui::vbInformation, Titre_Programme, ui::vbOK);
    Controle_Version(false);
    EXPECT_TRUE(script.ToutConsomme());
    EXPECT_TRUE(script.Ouvertures().isEmpty());
    EXPECT_FALSE(QFile::exists(Copie_Locale()));
}

INSTANTIATE_TEST_SUITE_P(Cles, VersionProgramme,
                         ::testing::Values(CasProgramme{"1.0.2", true}, CasProgramme{"1.0.15", true},
                                           CasProgramme{"1.1.0", true}, CasProgramme{"2.0.0", true},
                                           // Same key as 1.0.1, different text: offered all the same.
                                           CasProgramme{"1.00.1", true}, CasProgramme{"1.0.0", false},
                                           CasProgramme{"0.9.9", false}));

TEST_F(ControleVersion, OuiOuvreLaPageDuProgramme) {
    Publier(QStringLiteral("[Versions]\n") + Bloc(QStringLiteral("gazettes.exe"), QStringLiteral("1.0.2")) +
            Bloc(QStringLiteral("gazettes.exe"), QStringLiteral("1.0.0")));
    script.Question(Question_Programme(QStringLiteral("1.0.2")), ui::vbYes);
    Controle_Version(false);
    // The check ends at the Yes: the second block is not looked at.
    EXPECT_TRUE(script.ToutConsomme());
    EXPECT_EQ(script.Messages().size(), 1);
    ASSERT_EQ(script.Ouvertures().size(), 1);
    EXPECT_EQ(script.Ouvertures().first(), site.Racine() + QStringLiteral("index.htm"));
    EXPECT_FALSE(QFile::exists(Copie_Locale()));
}

TEST_F(ControleVersion, DeuxBlocsProgrammeTraitesTourATour) {
    Publier(QStringLiteral("[Versions]\n") + Bloc(QStringLiteral("gazettes.exe"), QStringLiteral("1.0.2")) +
            Bloc(QStringLiteral("gazettes.exe"), QStringLiteral("1.0.0"), QStringLiteral("03/03/2019")));
    script.Question(Question_Programme(QStringLiteral("1.0.2")), ui::vbNo)
        .Message(Version_De_Test(QStringLiteral("1.0.0"), QStringLiteral("03/03/2019")));
    Controle_Version(false);
    EXPECT_TRUE(script.ToutConsomme());
}

TEST_F(ControleVersion, ClesDansNImporteQuelOrdreEtDerniereValeur) {
    Publier(QStringLiteral("[Versions]\nDate=05/05/2022\nNouveau=Couleurs\nVersion=9.9.9\nVersion=1.0.2\n"
                           "Fichier=gazettes.exe\n\nFichier=autre.zip\nVersion=x\nDate=\nNouveau=a=b\n"));
    script.Question(Question_Programme(QStringLiteral("1.0.2"), QStringLiteral("05/05/2022"), QStringLiteral("Couleurs")),
                    ui::vbNo);
    Controle_Version(false);
    EXPECT_TRUE(script.ToutConsomme());
}

TEST_F(ControleVersion, NouveauteAvecSigneEgalEtAccentsAnsi) {
    Publier(QStringLiteral("[Versions]\n") +
            Bloc(QStringLiteral("gazettes.exe"), QStringLiteral("1.0.3"), QStringLiteral("01/02/2021"),
                 QStringLiteral("Œuvres complètes, clé=valeur")));
    script.Question(Question_Programme(QStringLiteral("1.0.3"), QStringLiteral("01/02/2021"),
                                       QStringLiteral("Œuvres complètes, clé=valeur")),
                    ui::vbNo);
    Controle_Version(false);
    EXPECT_TRUE(script.ToutConsomme());
}

struct CasLigne {
    const char* texte;
    int ligne;
};

class LigneNonConforme : public ControleVersion, public ::testing::WithParamInterface<CasLigne> {};

TEST_P(LigneNonConforme, DonneSonNumero) {
    Publier(QString::fromUtf8(GetParam().texte));
    script.Message(QStringLiteral("La ligne n°%1 du fichier %2 n'est pas conforme pour réaliser le contrôle des versions.\n"
                                  "Abandon de la procédure.")
                       .arg(GetParam().ligne)
                       .arg(Copie_Locale()),
                   ui::vbCritical, QString(), ui::vbOK);
    Controle_Version(false);
    EXPECT_TRUE(script.ToutConsomme());
    EXPECT_TRUE(QFile::exists(Copie_Locale()));
}

INSTANTIATE_TEST_SUITE_P(Lignes, LigneNonConforme,
                         ::testing::Values(CasLigne{"[Versions]\n\nFichier=gazettes.exe\nVersions=1.0.1\n", 3},
                                           CasLigne{"[Versions]\nfichier=gazettes.exe\n", 1},
                                           CasLigne{"[Versions]\nFichier=a\nVersion=1\nDate=\nNouveau=\nsans egal\n", 5},
                                           CasLigne{"[Versions]\n=1.0.1\n", 1}));

TEST_F(ControleVersion, BlocTraiteAvantUneLigneNonConforme) {
    Publier(QStringLiteral("[Versions]\n") + Bloc(QStringLiteral("gazettes.exe"), QStringLiteral("1.0.0")) +
            QStringLiteral("Auteur=moi\n"));
    script.Message(Version_De_Test(QStringLiteral("1.0.0")))
        .MessageContenant(QStringLiteral("La ligne n°5 du fichier "));
    Controle_Version(false);
    EXPECT_TRUE(script.ToutConsomme());
}

TEST_F(ControleVersion, EnteteNonConforme) {
    Publier(QStringLiteral("[Version]\n") + Bloc(QStringLiteral("gazettes.exe"), QStringLiteral("1.0.2")));
    script.Message(QStringLiteral("Le fichier %1 n'est pas conforme pour réaliser le contrôle des versions.\n"
                                  "Abandon de la procédure.")
                       .arg(Copie_Locale()),
                   ui::vbExclamation, QString(), ui::vbOK);
    Controle_Version(true);
    EXPECT_TRUE(script.ToutConsomme());
}

// Files that end the check through the shared error message.
struct CasErreur {
    const char* nom;
    QByteArray octets;
    long numero;
};

class FichierDefectueux : public ControleVersion, public ::testing::WithParamInterface<CasErreur> {};

TEST_P(FichierDefectueux, MessageDErreurPartage) {
    Publier_Octets(GetParam().octets);
    script.MessageContenant(QStringLiteral("< Erreur n°%1>").arg(GetParam().numero));
    Controle_Version(true);
    EXPECT_TRUE(script.ToutConsomme());
    EXPECT_EQ(script.Messages().size(), 1);
    EXPECT_TRUE(script.Messages().value(0).endsWith(QStringLiteral("Attention, ce traitement va être abandonné !")));
}

INSTANTIATE_TEST_SUITE_P(
    Fichiers, FichierDefectueux,
    ::testing::Values(CasErreur{"Vide", QByteArray(), 62},
                      // Carriage-return line ends: the text stops before its line feed.
                      CasErreur{"FinsDeLigneWindows", "[Versions]\r\nFichier=gazettes.exe\r\n", 5},
                      CasErreur{"NonNumerique", "[Versions]\nFichier=gazettes.exe\nVersion=1.a.2\nDate=d\nNouveau=n\n", 13},
                      CasErreur{"SansDeuxPoints", "[Versions]\nFichier=gazettes.exe\nVersion=1.2\nDate=d\nNouveau=n\n", 5},
                      CasErreur{"Depassement", "[Versions]\nFichier=gazettes.exe\nVersion=1.0.99999\nDate=d\nNouveau=n\n", 6},
                      CasErreur{"BaseSansPoint", "[Versions]\nFichier=RZ_Base_Gazettes.mdb\nVersion=2\nDate=d\nNouveau=n\n", 5}),
    [](const ::testing::TestParamInfo<CasErreur>& info) { return std::string(info.param.nom); });

struct CasEchec {
    const char* nom;
    int statut;  // 0: the transfer is cut
    const char* message;
};

class SiteEnEchec : public ControleVersion, public ::testing::WithParamInterface<CasEchec> {};

TEST_P(SiteEnEchec, ControleAbandonne) {
    if (GetParam().statut > 0)
        site.Repondre_Statut(QStringLiteral("rz_version.txt"), GetParam().statut);
    else
        site.Couper(QStringLiteral("rz_version.txt"), "[Versions]\nFich", 5000);
    script.Message(QStringLiteral("Erreur rencontrée lors du contrôle de la version :\n%1\nLe contrôle est abandonné")
                       .arg(QString::fromUtf8(GetParam().message)),
                   ui::vbExclamation, QString(), ui::vbOK);
    Controle_Version(false);
    EXPECT_TRUE(script.ToutConsomme());
    EXPECT_FALSE(QFile::exists(Copie_Locale()));
}

INSTANTIATE_TEST_SUITE_P(Echecs, SiteEnEchec,
                         ::testing::Values(CasEchec{"Absent", 404, "Erreur de téléchargement."},
                                           CasEchec{"ErreurServeur", 500, "Erreur de téléchargement."},
                                           CasEchec{"Coupe", 0, "Erreur de téléchargement."}),
                         [](const ::testing::TestParamInfo<CasEchec>& info) { return std::string(info.param.nom); });

TEST(ControleVersionSansSite, ConnexionRefusee) {
    Etat_Reinitialiser();
    const QByteArray avant = qgetenv("RZ_SITE");
    qputenv("RZ_SITE", rz::test::Adresse_Refusee().toUtf8());
    BoitesScript script;
    script.Message(QStringLiteral("Erreur rencontrée lors du contrôle de la version :\nConnexion Internet non active.\n"
                                  "Le contrôle est abandonné"));
    Controle_Version(false);
    EXPECT_TRUE(script.ToutConsomme());
    if (avant.isNull())
        qunsetenv("RZ_SITE");
    else
        qputenv("RZ_SITE", avant);
}

}  // namespace
