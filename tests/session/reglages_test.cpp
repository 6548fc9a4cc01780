// The user's settings: defaults against empty values, the welcome settings and
// the recent bases, in the temporary settings folder of the test program.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include "services/chemins.h"
#include "services/registre.h"
#include "session/mGazettes.h"
#include "session/reglages.h"

using namespace mGazettes;
using rz::registre::GetSetting;
using rz::registre::SaveSetting;

namespace {

// Each test starts and ends with an empty settings store and a reset session, so keys or globals
// written by one test never reach the next.
class ReglagesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Effacer();
        Etat_Reinitialiser();
    }
    void TearDown() override {
        Effacer();
        Etat_Reinitialiser();
    }
    // clear() removes every key of this organisation and application, and sync() writes that to
    // the file before any other QSettings object reads it.
    static void Effacer() {
        QSettings reglages(rz::registre::Organisation, rz::registre::Application);
        reglages.clear();
        reglages.sync();
    }
    // Creates an empty file in the temporary folder and returns its native path; the file is
    // closed when f leaves scope. EXPECT_TRUE is used because gtest's ASSERT macros need a
    // function that returns void.
    QString Fichier(const QString& nom) {
        const QString chemin = rz::chemins::Joindre(rz::chemins::Natif(dossier.path()), nom);
        QFile f(chemin);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        return chemin;
    }
    // QTemporaryDir deletes the folder and what it holds when the fixture is destroyed.
    QTemporaryDir dossier;
};

// Guards that the store's file is not under the home folder's .config, where the user's real
// settings live.
TEST_F(ReglagesTest, LeMagasinEstDansLeDossierTemporaire) {
    const QString fichier = QSettings(rz::registre::Organisation, rz::registre::Application).fileName();
    EXPECT_FALSE(fichier.startsWith(QDir(QDir::homePath()).filePath(".config"))) << fichier.toStdString();
}

// An absent key gives the default, but a key stored as an empty string gives the empty string, not
// the default.
TEST_F(ReglagesTest, CleAbsenteDonneLeDefautCleVideDonneVide) {
    EXPECT_EQ(GetSetting("Session", "Dossier_General", "defaut"), "defaut");
    SaveSetting("Session", "Dossier_General", "");
    EXPECT_EQ(GetSetting("Session", "Dossier_General", "defaut"), "");
}

// The same key name under two sections stays two separate settings.
TEST_F(ReglagesTest, SectionsSeparees) {
    SaveSetting("Session", "Titre_Init", "No");
    EXPECT_EQ(GetSetting("Affichage", "Titre_Init", "absent"), "absent");
    EXPECT_EQ(GetSetting("Session", "Titre_Init", "absent"), "No");
}

// The accented key name is kept as written: the plain spelling "Duree_Accueil" is a different key
// and finds nothing.
TEST_F(ReglagesTest, CleAccentueeAllerRetour) {
    SaveSetting(Section_Affichage, QStringLiteral("Durée_Accueil"), "7");
    EXPECT_EQ(GetSetting(Section_Affichage, QStringLiteral("Durée_Accueil"), "x"), "7");
    EXPECT_EQ(GetSetting(Section_Affichage, QStringLiteral("Duree_Accueil"), "x"), "x");
    // A fresh store object on the same file reads the key under its own name.
    QSettings relu(rz::registre::Organisation, rz::registre::Application);
    // allKeys() lists keys as section/key, so the accented name must appear whole after
    // "Affichage/".
    EXPECT_TRUE(relu.allKeys().contains(QStringLiteral("Affichage/Durée_Accueil")))
        << relu.allKeys().join(" ").toStdString();
}

// Commas and semicolons, a leading "@Variant", surrounding blanks and equals signs must all come
// back unchanged after a write and a read of the same key.
TEST_F(ReglagesTest, ValeursAccentueesEtParticulieresAllerRetour) {
    for (const QString& valeur : {QStringLiteral("Mes documents été"), QStringLiteral("a, b; c"),
                                  QStringLiteral("@Variant"), QStringLiteral("  blancs  "), QStringLiteral("=x=")}) {
        SaveSetting("Gazettes", "Fichier1", valeur);
        EXPECT_EQ(GetSetting("Gazettes", "Fichier1", "?"), valeur) << valeur.toStdString();
    }
}

// With an empty store, start-up sets the general, work and backup folders to the current folder,
// shows the grid, uses a 2-second welcome and finds no recent base.
TEST_F(ReglagesTest, PremierDemarrage) {
    const QStringList recents = Reglages_Lire_Demarrage();
    const QString courant = rz::chemins::DossierCourant();
    EXPECT_EQ(Dossier_General, courant);
    EXPECT_EQ(Dossier_Travail, courant);
    EXPECT_EQ(Dossier_Sauvegarde, courant);
    EXPECT_TRUE(Grille_Accueil);
    EXPECT_EQ(Duree_Accueil, 2);
    EXPECT_TRUE(recents.isEmpty());
    // The covers folder and the title order are not read at start-up.
    EXPECT_EQ(Dossier_Couvertures, "");
    EXPECT_EQ(Titre_Init, "");
}

// A folder saved as an empty string is read back empty rather than as the default; only the backup
// folder, with no key at all, gets the current folder.
TEST_F(ReglagesTest, DossierEnregistreVideDonneUnDossierVide) {
    Reglage_Dossier_Enregistrer(Cle_Dossier_General, "");
    Reglage_Dossier_Enregistrer(Cle_Dossier_Travail, "travail");
    Reglages_Lire_Dossiers();
    EXPECT_EQ(Dossier_General, "");
    EXPECT_EQ(Dossier_Travail, "travail");
    EXPECT_EQ(Dossier_Sauvegarde, rz::chemins::DossierCourant());
}

// The default is taken from the current folder at the time of the read, so changing folders just
// before the read changes the result.
TEST_F(ReglagesTest, DefautDuDossierEstLeDossierCourantAuMomentDeLaLecture) {
    const QString avant = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dossier.path()));
    const QString lu = Reglage_Dossier_Lire(Cle_Dossier_Couvertures);
    // The old current folder is put back before the check, so later tests run from it; canonical
    // paths keep a symbolic link in the temporary path from making equal folders differ.
    ASSERT_TRUE(QDir::setCurrent(avant));
    EXPECT_EQ(QDir(lu).canonicalPath(), QDir(dossier.path()).canonicalPath());
}

// One case: the stored text of the grid setting, or no key at all, and whether the grid must then
// be shown.
struct CasGrille {
    const char* stocke;  // nullptr: no key
    bool affichee;
};

// Lets gtest name each case by its stored text in its output, with "(absent)" for the case with no
// key.
void PrintTo(const CasGrille& c, std::ostream* os) { *os << (c.stocke ? c.stocke : "(absent)"); }

class GrilleAccueilTest : public ReglagesTest, public ::testing::WithParamInterface<CasGrille> {};

// Only an absent key or the exact text "Oui" shows the grid; other case, a leading blank, "Non",
// "" or "1" all hide it.
TEST_P(GrilleAccueilTest, SeulOuiExactAffiche) {
    if (GetParam().stocke)
        SaveSetting(Section_Affichage, Cle_Grille_Accueil, QString::fromUtf8(GetParam().stocke));
    Reglages_Lire_Accueil();
    EXPECT_EQ(Grille_Accueil, GetParam().affichee);
}

INSTANTIATE_TEST_SUITE_P(Valeurs, GrilleAccueilTest,
                         ::testing::Values(CasGrille{nullptr, true}, CasGrille{"Oui", true}, CasGrille{"oui", false},
                                           CasGrille{"OUI", false}, CasGrille{"Non", false}, CasGrille{"", false},
                                           CasGrille{" Oui", false}, CasGrille{"1", false}));

// The choice is written as the words "Non" and "Oui", the same text that the reading above
// recognises.
TEST_F(ReglagesTest, GrilleAccueilEnregistree) {
    Grille_Accueil_Enregistrer(false);
    EXPECT_EQ(GetSetting(Section_Affichage, Cle_Grille_Accueil, "?"), "Non");
    Grille_Accueil_Enregistrer(true);
    EXPECT_EQ(GetSetting(Section_Affichage, Cle_Grille_Accueil, "?"), "Oui");
}

// One case: the stored text and the 16-bit duration in seconds it must give.
struct CasDuree {
    const char* stocke;
    qint16 secondes;
};

void PrintTo(const CasDuree& c, std::ostream* os) { *os << c.stocke; }

class DureeAccueilTest : public ReglagesTest, public ::testing::WithParamInterface<CasDuree> {};

TEST_P(DureeAccueilTest, Conversion) {
    SaveSetting(Section_Affichage, Cle_Duree_Accueil, QString::fromUtf8(GetParam().stocke));
    // The welcome duration is read by Reglages_Lire_Dossiers, together with the folders.
    Reglages_Lire_Dossiers();
    EXPECT_EQ(Duree_Accueil, GetParam().secondes) << GetParam().stocke;
}

// Surrounding blanks are ignored, "2,5" gives 2 and negatives are kept; 32767, the largest qint16,
// is accepted, while 32768 and -40000 are not.
INSTANTIATE_TEST_SUITE_P(Valeurs, DureeAccueilTest,
                         ::testing::Values(CasDuree{"0", 0}, CasDuree{"15", 15}, CasDuree{" 5 ", 5},
                                           CasDuree{"2,5", 2}, CasDuree{"-3", -3}, CasDuree{"32767", 32767},
                                           // Not a number, or beyond 16 bits: the default 2.
                                           CasDuree{"", 2}, CasDuree{"deux", 2}, CasDuree{"5s", 2},
                                           CasDuree{"32768", 2}, CasDuree{"-40000", 2},
                                           CasDuree{"99999999999999999999", 2}));

// The duration is stored as the text "12" under the accented key, and Duree_Accueil_Lire reads the
// same number back.
TEST_F(ReglagesTest, DureeAccueilEnregistreeEnTexte) {
    Duree_Accueil_Enregistrer(12);
    EXPECT_EQ(GetSetting(Section_Affichage, QStringLiteral("Durée_Accueil"), "?"), "12");
    EXPECT_EQ(Duree_Accueil_Lire(), 12);
}

// Titre_Init_No is written as "No" under the section "Affichage".
TEST_F(ReglagesTest, TitreInitEcritSousAffichage) {
    Titre_Init_Enregistrer(Titre_Init_No);
    EXPECT_EQ(GetSetting("Affichage", "Titre_Init", "?"), "No");
}

// Only the existing base is returned; the entry for a missing file is emptied, the empty Fichier1
// stays empty, and the survivor keeps its key Fichier3 instead of moving up to Fichier1.
TEST_F(ReglagesTest, RecentsDisparusEffacesLesAutresGardentLeurCle) {
    const QString existant = Fichier("RZ_Base_Gazettes_Personnels.mdb");
    // This path is never created, so its file does not exist.
    const QString disparu = rz::chemins::Joindre(rz::chemins::Natif(dossier.path()), "RZ_Base_Gazettes_Pe_x.mdb");
    SaveSetting("Gazettes", "Fichier1", "");
    SaveSetting("Gazettes", "Fichier2", disparu);
    SaveSetting("Gazettes", "Fichier3", existant);

    EXPECT_EQ(Fichiers_Recents_Lire(), QStringList{existant});
    EXPECT_EQ(GetSetting("Gazettes", "Fichier1", "?"), "");
    EXPECT_EQ(GetSetting("Gazettes", "Fichier2", "?"), "");
    EXPECT_EQ(GetSetting("Gazettes", "Fichier3", "?"), existant);
}

// A path that names a folder does not count as a recent base, so its entry is emptied.
TEST_F(ReglagesTest, RecentQuiEstUnDossierEstEfface) {
    const QString chemin = rz::chemins::Natif(dossier.path());
    SaveSetting("Gazettes", "Fichier1", chemin);
    EXPECT_TRUE(Fichiers_Recents_Lire().isEmpty());
    EXPECT_EQ(GetSetting("Gazettes", "Fichier1", "?"), "");
}

// A name with an embedded NUL character is rejected, and its entry is emptied.
TEST_F(ReglagesTest, RecentAuNomRejeteEstEfface) {
    SaveSetting("Gazettes", "Fichier2", QStringLiteral("nul") + QChar(0) + QStringLiteral("part"));
    EXPECT_TRUE(Fichiers_Recents_Lire().isEmpty());
    EXPECT_EQ(GetSetting("Gazettes", "Fichier2", "?"), "");
}

// When there are no recent keys, reading creates none: the store still holds no key at all.
TEST_F(ReglagesTest, RecentsAbsentsNeSontPasCrees) {
    EXPECT_TRUE(Fichiers_Recents_Lire().isEmpty());
    QSettings relu(rz::registre::Organisation, rz::registre::Application);
    EXPECT_TRUE(relu.allKeys().isEmpty());
}

// The list is written from Fichier1 on, in its order, and later keys are emptied: the old "ancien"
// under Fichier3 disappears.
TEST_F(ReglagesTest, RecentsEnregistresEnOrdreEtCompletes) {
    SaveSetting("Gazettes", "Fichier3", "ancien");
    Fichiers_Recents_Enregistrer({"a.mdb", "b.mdb"});
    EXPECT_EQ(Fichier_Recent_Lire(1), "a.mdb");
    EXPECT_EQ(Fichier_Recent_Lire(2), "b.mdb");
    EXPECT_EQ(GetSetting("Gazettes", "Fichier3", "?"), "");
}

// A single start-up read fills the welcome settings, the folders and the recent bases; the covers
// folder stays empty even though "c" is stored for it.
TEST_F(ReglagesTest, DemarrageLitTout) {
    const QString base = Fichier("RZ_Base_Gazettes_Personnels.mdb");
    SaveSetting("Affichage", "Grille_Accueil", "Non");
    SaveSetting("Affichage", QStringLiteral("Durée_Accueil"), "4");
    SaveSetting("Session", "Dossier_General", "g");
    SaveSetting("Session", "Dossier_Travail", "t");
    SaveSetting("Session", "Dossier_Sauvegarde", "s");
    SaveSetting("Session", "Dossier_Couvertures", "c");
    SaveSetting("Gazettes", "Fichier1", base);
    EXPECT_EQ(Reglages_Lire_Demarrage(), QStringList{base});
    EXPECT_FALSE(Grille_Accueil);
    EXPECT_EQ(Duree_Accueil, 4);
    EXPECT_EQ(Dossier_General, "g");
    EXPECT_EQ(Dossier_Travail, "t");
    EXPECT_EQ(Dossier_Sauvegarde, "s");
    EXPECT_EQ(Dossier_Couvertures, "");
}

}  // namespace
