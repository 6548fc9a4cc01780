#pragma once
// Session state shared by every window: open bases and their tables, the user,
// the folders from the settings, the current records and the values that one
// window leaves for the next. Window instances live with the window layer.
#include <QDate>
#include <QString>
#include <QTime>
#include <array>
#include <memory>

#include "catalogue/structure.h"
#include "catalogue/tables.h"
#include "dao/dao.h"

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

// ---- The open bases and their tables (valid while the bases are open; catalogue/tables.h)

inline Etat_Tables Tables;

// The session's engine (created on first use).
inline dao::DBEngine& DBEngine() { return dao::DBEngine::instance(); }

// ---- Current records (0 = none, or a new record for an editor) -----------------

struct Etat_Courants {
    qint16 No_Gazette_Courant = 0;
    qint16 No_Numero_Courant = 0;
    qint16 No_Article_Courant = 0;
    qint16 No_Article_Perso_Courant = 0;
};
inline Etat_Courants Courants;

// Entries of the recent-bases list.
inline constexpr int Nombre_Fichiers_Recents = 3;
using Fichiers_Recents_Liste = std::array<QString, Nombre_Fichiers_Recents>;

// ---- The user, the session's flags and folders, values passed between windows -----

struct Etat_Session {
    QString Nom_Utilisateur;
    QString Initiales_Utilisateur;
    QString Prefixe_Perso;
    bool Mode_Administrateur = false;

    bool Base_Reference_Modifiee = false;
    // Published data version read by the version check; Version_Site_Lue tells
    // whether it has been read (0.0 is a version a site may publish).
    bool Version_Site_Lue = false;
    qint16 Version_Maj_Site = 0;
    qint16 Revision_Maj_Site = 0;
    // Last access found in "Générale" at opening; a Null field leaves a null date/time.
    QDate Date_Acces_Precedent;
    QTime Heure_Acces_Precedent;

    // Mirrors of the settings.
    QString Dossier_General;
    QString Dossier_Travail;
    QString Dossier_Sauvegarde;
    QString Dossier_Couvertures;
    qint16 Duree_Accueil = 0;
    bool Grille_Accueil = false;
    QString Titre_Init;
    // The recent personal bases, the most recent first; "" for an empty entry.
    Fichiers_Recents_Liste Fichiers_Recents;

    QString Code_Demande;
    QString Code_Table;
    QString Dossier_Choisi;
    qint16 Mode_Image = 0;  // 1 the current issue's cover, 2 the current article's picture
    QString Message_Telechargement;
    bool Impression_Annulee = false;
    bool Chargement_En_Cours = false;
};
inline Etat_Session Session;

// ---- Lookup-list editor's context ----------------------------------------------

struct Etat_Contexte_Rubrique {
    QString Rubrique_Origine;
    QString Rubrique_Libelle;
    std::shared_ptr<dao::Recordset> Rubrique_Table;
    ui::ComboBox* Rubrique_Combo = nullptr;  // the calling combo box (combo-box route only)
    QString Rubrique_Index;
    QString Rubrique_Champ_No;
    QString Rubrique_Champ;
    bool Rubrique_Modifiable = false;
    qint16 Rubrique_Courante = 0;
    QString Rubrique_Info;
};
inline Etat_Contexte_Rubrique Contexte_Rubrique;

// ---- Error-report context. Erreur_Mode >= 0: a new report; < 0: change of report -Erreur_Mode.

struct Etat_Contexte_Erreur {
    qint16 Erreur_No_Gazette = 0;
    qint16 Erreur_No_Numero = 0;
    qint16 Erreur_No_Article = 0;
    qint16 Erreur_Mode = 0;
    QString Erreur_Nom_Champ;
    QString Erreur_Champ_Avant;
    QString Erreur_Champ_Apres;
    QString Erreur_Note;
};
inline Etat_Contexte_Erreur Contexte_Erreur;

// ---- Values nothing changes ------------------------------------------------------

// Folder of the cover images.
inline const QString Dossier_Images;
// Text colours of the even and odd rows of the error lists.
inline constexpr float Couleur_Ligne_Paire = 0.0f;
inline constexpr float Couleur_Ligne_Impaire = 0.0f;
// Entry shown first by each lookup-list menu of the main window.
inline constexpr qint16 Menu_No_Periodicite = 0;
inline constexpr qint16 Menu_No_Editeur = 0;
inline constexpr qint16 Menu_No_Imprimeur = 0;
inline constexpr qint16 Menu_No_Format = 0;
inline constexpr qint16 Menu_No_Auteur = 0;
inline constexpr qint16 Menu_No_Genre = 0;
inline constexpr qint16 Menu_No_Possession = 0;
inline constexpr qint16 Menu_No_Etat = 0;
inline constexpr qint16 Menu_No_Stockage = 0;
inline constexpr qint16 Menu_No_Support = 0;

// Drops the session's references to the tables above (reference and personal),
// without closing them.
void Tables_Liberer();

// Puts every group above back to its start value (empty, zero, False, no object).
// Drops the references to bases and recordsets without closing them.
void Etat_Reinitialiser();

}  // namespace mGazettes
