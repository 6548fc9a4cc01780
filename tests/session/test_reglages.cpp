// The user's settings, in the test program's own folder: keys and values as written, the start-up's reading, defaults.
#include <gtest/gtest.h>

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>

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
        QSettings(rz::registre::Organisation, rz::registre::Application).clear();
        Etat_Reinitialiser();
    }
    static QStringList Cles() { return QSettings(rz::registre::Organisation, rz::registre::Application).allKeys(); }
};

// Absent keys give their defaults (the current folder), writing nothing; a key stored empty stays empty.
TEST_F(ReglagesTest, DemarrageDefautsPuisValeursLues) {
    QTemporaryDir dossier;
    const QString avant = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dossier.path()));
    EXPECT_TRUE(Reglages_Lire_Demarrage().isEmpty());
    ASSERT_TRUE(QDir::setCurrent(avant));
    for (const QString* d : {&Session.Dossier_General, &Session.Dossier_Travail, &Session.Dossier_Sauvegarde})
        EXPECT_EQ(QDir(*d).canonicalPath(), QDir(dossier.path()).canonicalPath());
    EXPECT_TRUE(Session.Grille_Accueil);
    EXPECT_EQ(Session.Duree_Accueil, 2);
    EXPECT_TRUE(Cles().isEmpty());

    SaveSetting("Session", "Dossier_General", "g");
    SaveSetting("Session", "Dossier_Sauvegarde", "s");
    Reglage_Dossier_Enregistrer(Cle_Dossier_Travail, "");
    Reglages_Lire_Demarrage();
    EXPECT_EQ(QStringList({Session.Dossier_General, Session.Dossier_Travail, Session.Dossier_Sauvegarde}), QStringList({"g", "", "s"}));
}

// Only "Oui" exactly shows the welcome grid; a duration not a number, or beyond 16 bits, is the default 2.
TEST_F(ReglagesTest, GrilleSeulOuiExactDureeNonNumeriqueDonneDeux) {
    for (const auto& [stocke, affichee] : {std::pair{"Oui", true}, {"oui", false}, {"Non", false}, {" Oui", false}}) {
        SaveSetting(Section_Affichage, Cle_Grille_Accueil, stocke);
        Reglages_Lire_Accueil();
        EXPECT_EQ(Session.Grille_Accueil, affichee) << stocke;
    }
    const std::pair<const char*, qint16> durees[] = {{"0", 0},  {" 5 ", 5}, {"-3", -3},    {"32767", 32767},
                                                     {"", 2}, {"5s", 2},  {"32768", 2}, {"99999999999999999999", 2}};
    for (const auto& [stocke, secondes] : durees) {
        SaveSetting(Section_Affichage, Cle_Duree_Accueil, stocke);
        Reglages_Lire_Dossiers();
        EXPECT_EQ(Session.Duree_Accueil, secondes) << stocke;
    }
}

}  // namespace
