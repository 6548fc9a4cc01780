#pragma once
// Session state shared by every window: open bases and their tables, the user,
// the folders from the settings, the current records and the values that one
// window leaves for the next. Window instances live with the window layer.
#include <QDate>
#include <QString>
#include <QTime>
#include <memory>

#include "dao/dao.h"
#include "session/structure.h"

namespace ui {
class ComboBox;
}

namespace mGazettes {

// ---- Constants -------------------------------------------------------------

// The program's own version (major, minor, revision).
inline constexpr qint16 Version_Programme = 1;
inline constexpr qint16 Revision_Programme = 0;
inline constexpr qint16 Correction_Programme = 1;
// "1.0.1": major, minor and revision joined by ".".
QString Version_Programme_Texte();

// Structure stamps (VERSION_BASE / REVISION_BASE) that this program writes into both bases.
inline constexpr qint16 Version_Structure = structure::VersionBase;
inline constexpr qint16 Revision_Structure = structure::RevisionBase;

// The session's names for the base files and password held by the structure.
inline const QString& Nom_Base_Reference = structure::FichierReference;
inline const QString& Nom_Base_Personnelle = structure::FichierPersonnel;
// Every personal base's file name begins with these 19 characters.
inline const QString& Debut_Nom_Base_Personnelle = structure::PrefixePersonnel;
inline const QString& Mot_De_Passe = structure::MotDePasse;
// Defined after the password in every file that includes this one, so built from it.
inline const QString Connexion_Bases = structure::Connexion();

// ---- Bases and tables (valid while the bases are open) ----------------------

inline QString Dossier_Bases;
inline QString Fichier_Base_Reference;
inline QString Fichier_Base_Personnelle;
inline bool Base_Reference_Ouverte = false;
inline bool Base_Personnelle_Ouverte = false;
inline std::shared_ptr<dao::Database> Base_Reference;
inline std::shared_ptr<dao::Database> Base_Personnelle;

// Reference tables.
inline std::shared_ptr<dao::Recordset> Table_Generale;
inline std::shared_ptr<dao::Recordset> Table_Rubriques;
inline std::shared_ptr<dao::Recordset> Table_Auteurs;
inline std::shared_ptr<dao::Recordset> Table_Gazettes;
inline std::shared_ptr<dao::Recordset> Table_Numeros;
inline std::shared_ptr<dao::Recordset> Table_Articles;
inline std::shared_ptr<dao::Recordset> Table_Formats;
inline std::shared_ptr<dao::Recordset> Table_Genres;
inline std::shared_ptr<dao::Recordset> Table_Editeurs;
inline std::shared_ptr<dao::Recordset> Table_Imprimeurs;
inline std::shared_ptr<dao::Recordset> Table_Periodicites;

// Personal tables (Table_Articles_Perso is the personal base's "Articles").
inline std::shared_ptr<dao::Recordset> Table_Utilisateur;
inline std::shared_ptr<dao::Recordset> Table_Articles_Perso;
inline std::shared_ptr<dao::Recordset> Table_Possessions;
inline std::shared_ptr<dao::Recordset> Table_Supports;
inline std::shared_ptr<dao::Recordset> Table_Stockages;
inline std::shared_ptr<dao::Recordset> Table_Etats;
inline std::shared_ptr<dao::Recordset> Table_Erreurs_Gazette;
inline std::shared_ptr<dao::Recordset> Table_Erreurs_Numero;
inline std::shared_ptr<dao::Recordset> Table_Erreurs_Article;

inline bool Base_Reference_Modifiee = false;
// Published data version read by the version check; 0 until it has run.
inline qint16 Version_Maj_Site = 0;
inline qint16 Revision_Maj_Site = 0;
// Last access found in "Générale" at opening; a Null field leaves a null date/time.
inline QDate Date_Acces_Precedent;
inline QTime Heure_Acces_Precedent;

// The session's engine (created on first use).
inline dao::DBEngine& DBEngine() { return dao::DBEngine::instance(); }

// ---- User -------------------------------------------------------------------

inline QString Nom_Utilisateur;
inline QString Initiales_Utilisateur;
inline QString Prefixe_Perso;
inline bool Mode_Administrateur = false;

// ---- Mirrors of the settings --------------------------------------------------

inline QString Dossier_General;
inline QString Dossier_Travail;
inline QString Dossier_Sauvegarde;
inline QString Dossier_Couvertures;
inline qint16 Duree_Accueil = 0;
inline bool Grille_Accueil = false;
inline QString Titre_Init;
// Folder of the cover images: nothing sets it.
inline QString Dossier_Images;

// ---- Current records (0 = none, or a new record for an editor) -----------------

inline qint16 No_Gazette_Courant = 0;
inline qint16 No_Numero_Courant = 0;
inline qint16 No_Article_Courant = 0;
inline qint16 No_Article_Perso_Courant = 0;

// ---- Values passed between windows ------------------------------------------

inline QString Code_Demande;
inline QString Code_Table;
inline QString Dossier_Choisi;
inline qint16 Mode_Image = 0;  // 1 the current issue's cover, 2 the current article's picture
inline QString Message_Telechargement;
inline bool Impression_Annulee = false;
inline bool Chargement_En_Cours = false;
// Text colours of the even and odd rows of the error lists: nothing writes them.
inline float Couleur_Ligne_Paire = 0.0f;
inline float Couleur_Ligne_Impaire = 0.0f;

// Lookup-list editor's context.
inline QString Rubrique_Origine;
inline QString Rubrique_Libelle;
inline std::shared_ptr<dao::Recordset> Rubrique_Table;
inline ui::ComboBox* Rubrique_Combo = nullptr;  // the calling combo box (combo-box route only)
inline QString Rubrique_Index;
inline QString Rubrique_Champ_No;
inline QString Rubrique_Champ;
inline bool Rubrique_Modifiable = false;
inline qint16 Rubrique_Courante = 0;
inline QString Rubrique_Info;

// Error-report context. Erreur_Mode >= 0: a new report; < 0: change of report -Erreur_Mode.
inline qint16 Erreur_No_Gazette = 0;
inline qint16 Erreur_No_Numero = 0;
inline qint16 Erreur_No_Article = 0;
inline qint16 Erreur_Mode = 0;
inline QString Erreur_Nom_Champ;
inline QString Erreur_Champ_Avant;
inline QString Erreur_Champ_Apres;
inline QString Erreur_Note;

// Entry shown first by each lookup-list menu of the main window; nothing changes them.
inline qint16 Menu_No_Periodicite = 0;
inline qint16 Menu_No_Editeur = 0;
inline qint16 Menu_No_Imprimeur = 0;
inline qint16 Menu_No_Format = 0;
inline qint16 Menu_No_Auteur = 0;
inline qint16 Menu_No_Genre = 0;
inline qint16 Menu_No_Possession = 0;
inline qint16 Menu_No_Etat = 0;
inline qint16 Menu_No_Stockage = 0;
inline qint16 Menu_No_Support = 0;

// Drops the session's references to the tables above (reference and personal),
// without closing them.
void Tables_Liberer();

// Puts every variable above back to its start value (empty, zero, False, no object).
// Drops the references to bases and recordsets without closing them.
void Etat_Reinitialiser();

}  // namespace mGazettes
