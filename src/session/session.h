#pragma once
// Opening and closing the session, and the menus that follow it. The session
// reaches the main window through FenetrePrincipale, which the main window
// implements and registers, so that the session does not depend on it.
#include <QString>
#include <functional>

#include "session/mGazettes.h"

namespace mGazettes {

// What the opening and the closing of the session tell the main window. The
// window decides which of its controls each call concerns.
class FenetrePrincipale {
public:
    virtual ~FenetrePrincipale() = default;

    // Status bar panel by key ("Base", "DateMaj", "Utilisateur", "Administrateur").
    virtual void Panneau_Texte(const QString& cle, const QString& texte) = 0;
    // The window's caption.
    virtual void Legende_Fenetre(const QString& texte) = 0;

    // Shows (bases open) or hides every menu and control that needs an open session.
    virtual void Menus_Session_Afficher(bool ouverte) = 0;
    // Applies Session.Mode_Administrateur to the administrator's menus.
    virtual void Menus_Administrateur_Appliquer() = 0;
    // Shows Session.Fichiers_Recents; the entry whose path is `ouvert` (case counts)
    // is the one checked, none when it is empty.
    virtual void Fichiers_Recents_Afficher(const QString& ouvert) = 0;

    // The window's own views.
    virtual void Gazette_Affiche_Liste() = 0;
    virtual void Gazette_Affiche_Vide() = 0;
    virtual void Numero_Affiche_Vide() = 0;
    virtual void Articles_Affiche_Vide() = 0;

    // Unloads the main window, which ends the program (even from inside its own load).
    virtual void Fenetre_Decharger() = 0;
};

// The main window registers itself when it is built (nullptr when it goes).
void Fenetre_Principale_Enregistrer(FenetrePrincipale* fenetre);
// The registered main window; rz::Erreur 91 when none is.
FenetrePrincipale& Fenetre_Principale();
// The registered main window, nullptr when none is.
FenetrePrincipale* Fenetre_Principale_Enregistree();

// Opens both bases from Dossier_Bases (Fichier_Base_Personnelle set by the caller).
// False when one of the files is missing (a message was shown, nothing opened);
// any other failure shows its message and ends the program.
bool Bases_Ouvrir();
// Structure upgrades to 1.0, run right after each base is opened.
void Base_Reference_Mise_A_Niveau();
void Base_Personnelle_Mise_A_Niveau();

// Ends the session: views emptied, personal base closed, recent list saved with
// the current base first, reference base stamped when changed and closed.
void Bases_Fermer();
// The recent list once `chemin` is closed: that path first, no path twice (case
// ignored), the oldest dropped, and a path that names no personal base emptied.
Fichiers_Recents_Liste Fichiers_Recents_En_Tete(const Fichiers_Recents_Liste& liste, const QString& chemin);
// Shows or hides every menu and control that needs an open session.
void Menus_Activer(bool actif);
// Administrator menus, from Mode_Administrateur.
void Menus_Administrateur();

// A personal base's file name, by the test of the command line (its first 19
// characters) or the stricter one of the "Ouvrir" command (its first 27).
enum class Controle_Nom { Ligne_Commande, Ouverture };
bool Nom_Base_Personnelle_Valide(const QString& fichier, Controle_Nom controle);

// Closes the bases' files as they stand, without anything Bases_Fermer writes
// (used before reopening after a backup or a compaction, and when the program ends).
void Bases_Liberer();

// The program stops at once: no window gets its unload processing, the bases
// are released as they stand. Never returns.
[[noreturn]] void Fin_Programme();
// Replaces the last step of Fin_Programme (leaving the process); tests install
// one that throws. nullptr puts the default back.
void Installer_Fin(std::function<void()> fin);

}  // namespace mGazettes
