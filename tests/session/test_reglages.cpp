// The user's settings: defaults against empty values, the welcome settings and
// the recent bases, in the temporary settings folder of the test program.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <functional>

#include "services/chemins.h"
#include "services/registre.h"
#include "session/mGazettes.h"
#include "session/reglages.h"

using namespace mGazettes;
using rz::registre::GetSetting;
using rz::registre::SaveSetting;

namespace {

class ReglagesTest : public ::testing::Test {
protected:
    void SetUp() override { Effacer(); }
    void TearDown() override { Effacer(); }
    static void Effacer() {
        QSettings reglages(rz::registre::Organisation, rz::registre::Application);
        reglages.clear();
        reglages.sync();
        Etat_Reinitialiser();
    }
    QString Fichier(const QString& nom, bool creer = true) {
        const QString chemin = rz::chemins::Joindre(rz::chemins::Natif(dossier.path()), nom);
        QFile f(chemin);
        if (creer) {
            EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        }
        return chemin;
    }
    QTemporaryDir dossier;
};

TEST_F(ReglagesTest, CleAbsenteDonneLeDefautCleVideDonneVide) {
    EXPECT_EQ(GetSetting("Session", "Dossier_General", "defaut"), "defaut");
    SaveSetting("Session", "Dossier_General", "");
    EXPECT_EQ(GetSetting("Session", "Dossier_General", "defaut"), "");
    EXPECT_EQ(GetSetting("Affichage", "Dossier_General", "absent"), "absent");  // sections are apart
    // Never the user's own settings.
    const QString fichier = QSettings(rz::registre::Organisation, rz::registre::Application).fileName();
    EXPECT_FALSE(fichier.startsWith(QDir(QDir::homePath()).filePath(".config"))) << fichier.toStdString();
}

TEST_F(ReglagesTest, ClesEtValeursAccentueesAllerRetour) {
    SaveSetting(Section_Affichage, QStringLiteral("Durée_Accueil"), "7");
    EXPECT_EQ(GetSetting(Section_Affichage, QStringLiteral("Duree_Accueil"), "x"), "x");
    QSettings relu(rz::registre::Organisation, rz::registre::Application);
    EXPECT_TRUE(relu.allKeys().contains(QStringLiteral("Affichage/Durée_Accueil")))
        << relu.allKeys().join(" ").toStdString();
    for (const QString& valeur : {QStringLiteral("Mes documents été"), QStringLiteral("a, b; c"),
                                  QStringLiteral("@Variant"), QStringLiteral("  blancs  "), QStringLiteral("=x=")}) {
        SaveSetting("Gazettes", "Fichier1", valeur);
        EXPECT_EQ(GetSetting("Gazettes", "Fichier1", "?"), valeur) << valeur.toStdString();
    }
}

TEST_F(ReglagesTest, PremierDemarrage) {
    EXPECT_TRUE(Reglages_Lire_Demarrage().isEmpty());
    const QString courant = rz::chemins::DossierCourant();
    for (const QString* d : {&Session.Dossier_General, &Session.Dossier_Travail, &Session.Dossier_Sauvegarde})
        EXPECT_EQ(*d, courant);
    EXPECT_TRUE(Session.Grille_Accueil);
    EXPECT_EQ(Session.Duree_Accueil, 2);
    // The covers folder and the title order are not read at start-up.
    EXPECT_EQ(Session.Dossier_Couvertures, "");
    EXPECT_EQ(Session.Titre_Init, "");
    // Nothing was written.
    EXPECT_TRUE(QSettings(rz::registre::Organisation, rz::registre::Application).allKeys().isEmpty());
}

TEST_F(ReglagesTest, DemarrageLitTout) {
    const QString base = Fichier("RZ_Base_Gazettes_Personnels.mdb");
    SaveSetting("Affichage", "Grille_Accueil", "Non");
    SaveSetting("Affichage", QStringLiteral("Durée_Accueil"), "4");
    SaveSetting("Session", "Dossier_General", "g");
    SaveSetting("Session", "Dossier_Sauvegarde", "s");
    SaveSetting("Session", "Dossier_Couvertures", "c");
    SaveSetting("Gazettes", "Fichier1", base);
    Reglage_Dossier_Enregistrer(Cle_Dossier_Travail, "");  // stored empty: stays empty
    EXPECT_EQ(Reglages_Lire_Demarrage(), QStringList{base});
    EXPECT_FALSE(Session.Grille_Accueil);
    EXPECT_EQ(Session.Duree_Accueil, 4);
    EXPECT_EQ(Session.Dossier_General, "g");
    EXPECT_EQ(Session.Dossier_Travail, "");
    EXPECT_EQ(Session.Dossier_Sauvegarde, "s");
    EXPECT_EQ(Session.Dossier_Couvertures, "");
}

TEST_F(ReglagesTest, DefautDuDossierEstLeDossierCourantAuMomentDeLaLecture) {
    const QString avant = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dossier.path()));
    const QString lu = Reglage_Dossier_Lire(Cle_Dossier_Couvertures);
    ASSERT_TRUE(QDir::setCurrent(avant));
    EXPECT_EQ(QDir(lu).canonicalPath(), QDir(dossier.path()).canonicalPath());
}

TEST_F(ReglagesTest, GrilleAccueilSeulOuiExactAffiche) {
    Reglages_Lire_Accueil();
    EXPECT_TRUE(Session.Grille_Accueil);  // no key
    for (const auto& [stocke, affichee] : std::initializer_list<std::pair<const char*, bool>>{
             {"Oui", true}, {"oui", false}, {"Non", false}, {"", false}, {" Oui", false}, {"1", false}}) {
        SaveSetting(Section_Affichage, Cle_Grille_Accueil, stocke);
        Reglages_Lire_Accueil();
        EXPECT_EQ(Session.Grille_Accueil, affichee) << stocke;
    }
}

TEST_F(ReglagesTest, DureeAccueilNonNumeriqueDonneDeux) {
    for (const auto& [stocke, secondes] : std::initializer_list<std::pair<const char*, qint16>>{
             {"0", 0}, {" 5 ", 5}, {"2,5", 2}, {"-3", -3}, {"32767", 32767},
             // Not a number, or beyond 16 bits: the default 2.
             {"", 2}, {"deux", 2}, {"5s", 2}, {"32768", 2}, {"99999999999999999999", 2}}) {
        SaveSetting(Section_Affichage, Cle_Duree_Accueil, stocke);
        Reglages_Lire_Dossiers();
        EXPECT_EQ(Session.Duree_Accueil, secondes) << stocke;
    }
}

TEST_F(ReglagesTest, ReglagesEnregistres) {
    const std::tuple<std::function<void()>, QString, const char*> cas[] = {
        {[] { Grille_Accueil_Enregistrer(false); }, Cle_Grille_Accueil, "Non"},
        {[] { Grille_Accueil_Enregistrer(true); }, Cle_Grille_Accueil, "Oui"},
        {[] { Duree_Accueil_Enregistrer(12); }, QStringLiteral("Durée_Accueil"), "12"},
        {[] { Titre_Init_Enregistrer(Titre_Init_No); }, QStringLiteral("Titre_Init"), "No"}};
    for (const auto& [enregistrer, cle, valeur] : cas) {
        enregistrer();
        EXPECT_EQ(GetSetting("Affichage", cle, "?"), valeur) << valeur;
    }
}

TEST_F(ReglagesTest, RecentsDisparusEffacesLesAutresGardentLeurCle) {
    const QString existant = Fichier("RZ_Base_Gazettes_Personnels.mdb");
    SaveSetting("Gazettes", "Fichier1", Fichier("RZ_Base_Gazettes_Pe_x.mdb", false));
    SaveSetting("Gazettes", "Fichier2", rz::chemins::Natif(dossier.path()));  // a folder
    SaveSetting("Gazettes", "Fichier3", existant);
    EXPECT_EQ(Fichiers_Recents_Lire(), QStringList{existant});
    EXPECT_EQ(GetSetting("Gazettes", "Fichier1", "?"), "");
    EXPECT_EQ(GetSetting("Gazettes", "Fichier2", "?"), "");
    EXPECT_EQ(GetSetting("Gazettes", "Fichier3", "?"), existant);

    SaveSetting("Gazettes", "Fichier3", QStringLiteral("nul") + QChar(0) + QStringLiteral("part"));
    EXPECT_TRUE(Fichiers_Recents_Lire().isEmpty());
    EXPECT_EQ(GetSetting("Gazettes", "Fichier3", "?"), "");
}

}  // namespace
