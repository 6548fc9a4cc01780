#include "session/mGazettes.h"

namespace mGazettes {

QString Version_Programme_Texte() {
    return QStringLiteral("%1.%2.%3").arg(Version_Programme).arg(Revision_Programme).arg(Correction_Programme);
}

void Tables_Liberer() {
    for (auto* table : {&Table_Generale, &Table_Rubriques, &Table_Auteurs, &Table_Gazettes, &Table_Numeros,
                        &Table_Articles, &Table_Formats, &Table_Genres, &Table_Editeurs, &Table_Imprimeurs,
                        &Table_Periodicites, &Table_Utilisateur, &Table_Articles_Perso, &Table_Possessions,
                        &Table_Supports, &Table_Stockages, &Table_Etats, &Table_Erreurs_Gazette,
                        &Table_Erreurs_Numero, &Table_Erreurs_Article})
        table->reset();
}

void Etat_Reinitialiser() {
    Dossier_Bases.clear();
    Fichier_Base_Reference.clear();
    Fichier_Base_Personnelle.clear();
    Base_Reference_Ouverte = false;
    Base_Personnelle_Ouverte = false;
    Base_Reference.reset();
    Base_Personnelle.reset();

    Tables_Liberer();

    Base_Reference_Modifiee = false;
    Version_Maj_Site = 0;
    Revision_Maj_Site = 0;
    Date_Acces_Precedent = QDate();
    Heure_Acces_Precedent = QTime();

    Nom_Utilisateur.clear();
    Initiales_Utilisateur.clear();
    Prefixe_Perso.clear();
    Mode_Administrateur = false;

    Dossier_General.clear();
    Dossier_Travail.clear();
    Dossier_Sauvegarde.clear();
    Dossier_Couvertures.clear();
    Duree_Accueil = 0;
    Grille_Accueil = false;
    Titre_Init.clear();
    Dossier_Images.clear();

    No_Gazette_Courant = 0;
    No_Numero_Courant = 0;
    No_Article_Courant = 0;
    No_Article_Perso_Courant = 0;

    Code_Demande.clear();
    Code_Table.clear();
    Dossier_Choisi.clear();
    Mode_Image = 0;
    Message_Telechargement.clear();
    Impression_Annulee = false;
    Chargement_En_Cours = false;
    Couleur_Ligne_Paire = 0.0f;
    Couleur_Ligne_Impaire = 0.0f;

    Rubrique_Table.reset();
    Rubrique_Origine.clear();
    Rubrique_Libelle.clear();
    Rubrique_Combo = nullptr;
    Rubrique_Index.clear();
    Rubrique_Champ_No.clear();
    Rubrique_Champ.clear();
    Rubrique_Modifiable = false;
    Rubrique_Courante = 0;
    Rubrique_Info.clear();

    Erreur_No_Gazette = 0;
    Erreur_No_Numero = 0;
    Erreur_No_Article = 0;
    Erreur_Mode = 0;
    Erreur_Nom_Champ.clear();
    Erreur_Champ_Avant.clear();
    Erreur_Champ_Apres.clear();
    Erreur_Note.clear();

    for (qint16* no : {&Menu_No_Periodicite, &Menu_No_Editeur, &Menu_No_Imprimeur, &Menu_No_Format,
                       &Menu_No_Auteur, &Menu_No_Genre, &Menu_No_Possession, &Menu_No_Etat, &Menu_No_Stockage,
                       &Menu_No_Support})
        *no = 0;
}

}  // namespace mGazettes
