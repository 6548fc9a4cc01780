#pragma once
// The user's settings: every section, key and default, and the readings and
// writings that the start-up, the closing of the session and the options
// window make. Values are texts; the session globals mirror them.
#include <QString>
#include <QStringList>

#include "session/mGazettes.h"

namespace mGazettes {

// Sections.
inline const QString Section_Session = QStringLiteral("Session");
inline const QString Section_Affichage = QStringLiteral("Affichage");
inline const QString Section_Gazettes = QStringLiteral("Gazettes");

// Section "Session": folders, default the process's current folder at the time of the read.
inline const QString Cle_Dossier_General = QStringLiteral("Dossier_General");
inline const QString Cle_Dossier_Travail = QStringLiteral("Dossier_Travail");
inline const QString Cle_Dossier_Sauvegarde = QStringLiteral("Dossier_Sauvegarde");
inline const QString Cle_Dossier_Couvertures = QStringLiteral("Dossier_Couvertures");

// Section "Affichage".
inline const QString Cle_Grille_Accueil = QStringLiteral("Grille_Accueil");
inline const QString Cle_Duree_Accueil = QStringLiteral("Durée_Accueil");
inline const QString Cle_Titre_Init = QStringLiteral("Titre_Init");
inline const QString Valeur_Oui = QStringLiteral("Oui");
inline const QString Valeur_Non = QStringLiteral("Non");
inline const QString Titre_Init_Nom = QStringLiteral("Nom");
inline const QString Titre_Init_No = QStringLiteral("No");
inline const QString Grille_Accueil_Defaut = QStringLiteral("Oui");
inline constexpr qint16 Duree_Accueil_Defaut = 2;

// Section "Gazettes": "Fichier1".."Fichier3", Fichier1 the most recent, default "".
QString Cle_Fichier(int i);

// ---- Folders ----
QString Reglage_Dossier_Lire(const QString& cle);
void Reglage_Dossier_Enregistrer(const QString& cle, const QString& dossier);

// ---- Welcome window ----
// On only for the exact text "Oui".
bool Grille_Accueil_Lire();
void Grille_Accueil_Enregistrer(bool affichee);
// The stored text as a 16-bit number (by Texte_Numerique's rule, rounded); a text that
// is no number or lies beyond 16 bits gives the default 2, so start-up never fails on it.
qint16 Duree_Accueil_Convertir(const QString& texte);
qint16 Duree_Accueil_Lire();
void Duree_Accueil_Enregistrer(qint16 secondes);

// ---- Title order (written only) ----
void Titre_Init_Enregistrer(const QString& valeur);

// ---- Recent personal bases ----
QString Fichier_Recent_Lire(int i);
// Fichier1..Fichier3 in one write of the settings.
void Fichiers_Recents_Enregistrer(const Fichiers_Recents_Liste& chemins);
// Fichier1..Fichier3 in order: empty entries skipped, existing files kept, an entry whose
// file is gone (or whose name the file system rejects) saved back as "".
QStringList Fichiers_Recents_Lire();
// Session.Fichiers_Recents from Fichiers_Recents_Lire, numbered from the first entry without gaps.
void Fichiers_Recents_Charger();

// ---- Start-up ----
// Grille_Accueil.
void Reglages_Lire_Accueil();
// Dossier_General, Dossier_Travail, Dossier_Sauvegarde, then Duree_Accueil.
void Reglages_Lire_Dossiers();
// Everything start-up reads, in its order; returns the recent bases that still exist.
QStringList Reglages_Lire_Demarrage();

}  // namespace mGazettes
