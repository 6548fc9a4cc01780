// The session state's start values, which every test puts back.
#include <gtest/gtest.h>

#include "session/mGazettes.h"

using namespace mGazettes;

namespace {

TEST(Etat, VersionDuProgramme) { EXPECT_EQ(Version_Programme_Texte(), QStringLiteral("1.0.1")); }

// Every session variable is first set to a value that differs from its start value, so each
// expectation after Etat_Reinitialiser shows that the reset really wrote that variable.
TEST(Etat, ReinitialiserRemetLesValeursDeDepart) {
    Dossier_Bases = "d";
    Fichier_Base_Reference = Nom_Base_Reference;
    Base_Reference_Ouverte = Base_Personnelle_Ouverte = true;
    Base_Reference_Modifiee = true;
    Version_Maj_Site = 3;
    Date_Acces_Precedent = QDate(2001, 2, 3);
    Heure_Acces_Precedent = QTime(4, 5, 6);
    Nom_Utilisateur = Initiales_Utilisateur = Prefixe_Perso = "JD";
    Mode_Administrateur = true;
    Dossier_Travail = Dossier_Images = "t";
    Duree_Accueil = 9;
    Grille_Accueil = true;
    No_Gazette_Courant = No_Numero_Courant = No_Article_Courant = No_Article_Perso_Courant = 7;
    Code_Demande = Code_Table = Dossier_Choisi = "x";
    Mode_Image = 2;
    Impression_Annulee = Chargement_En_Cours = true;
    Couleur_Ligne_Paire = Couleur_Ligne_Impaire = 255.0f;
    Rubrique_Origine = Rubrique_Champ = Rubrique_Info = "Art.";
    // Any non-null address does here: the pointer is only compared with nullptr after the reset
    // and is never used as a combo box in this test.
    Rubrique_Combo = reinterpret_cast<ui::ComboBox*>(&Mode_Image);
    Rubrique_Modifiable = true;
    Rubrique_Courante = -1;
    Erreur_Mode = -4;
    Erreur_No_Article = 5;
    Erreur_Note = Erreur_Champ_Apres = "n";
    Menu_No_Auteur = Menu_No_Support = 3;

    Etat_Reinitialiser();

    EXPECT_EQ(Dossier_Bases, "");
    EXPECT_EQ(Fichier_Base_Reference, "");
    EXPECT_FALSE(Base_Reference_Ouverte || Base_Personnelle_Ouverte || Base_Reference_Modifiee);
    // The base and table handles are not set above; this line checks only that they are empty
    // after the reset.
    EXPECT_FALSE(Base_Reference || Base_Personnelle || Table_Numeros || Rubrique_Table);
    EXPECT_EQ(Version_Maj_Site, 0);
    EXPECT_TRUE(Date_Acces_Precedent.isNull());
    EXPECT_TRUE(Heure_Acces_Precedent.isNull());
    EXPECT_EQ(Nom_Utilisateur + Initiales_Utilisateur + Prefixe_Perso, "");
    EXPECT_FALSE(Mode_Administrateur);
    EXPECT_EQ(Dossier_Travail + Dossier_Images, "");
    EXPECT_EQ(Duree_Accueil, 0);
    EXPECT_FALSE(Grille_Accueil);
    // Each of the four counters was set to 7, so a single one left unreset makes the sum nonzero.
    EXPECT_EQ(No_Gazette_Courant + No_Numero_Courant + No_Article_Courant + No_Article_Perso_Courant, 0);
    EXPECT_EQ(Code_Demande + Code_Table + Dossier_Choisi, "");
    EXPECT_EQ(Mode_Image, 0);
    EXPECT_FALSE(Impression_Annulee || Chargement_En_Cours);
    // An exact comparison is meant: the reset must store zero itself, not a value close to it.
    EXPECT_EQ(Couleur_Ligne_Paire, 0.0f);
    EXPECT_EQ(Couleur_Ligne_Impaire, 0.0f);
    EXPECT_EQ(Rubrique_Origine + Rubrique_Champ + Rubrique_Info, "");
    EXPECT_EQ(Rubrique_Combo, nullptr);
    EXPECT_FALSE(Rubrique_Modifiable);
    EXPECT_EQ(Rubrique_Courante, 0);
    EXPECT_EQ(Erreur_Mode, 0);
    EXPECT_EQ(Erreur_No_Article, 0);
    EXPECT_EQ(Erreur_Note + Erreur_Champ_Apres, "");
    EXPECT_EQ(Menu_No_Auteur + Menu_No_Support, 0);
}

}  // namespace
