#pragma once
// Opening and closing the session, and the menus that follow it. The session
// reaches the main window through FenetrePrincipale, which the main window
// implements and registers, so that the session does not depend on it.
#include <QString>
#include <functional>

namespace mGazettes {

// What the opening and the closing of the session need from the main window.
class FenetrePrincipale {
public:
    virtual ~FenetrePrincipale() = default;

    // Status bar panel by key ("Base", "DateMaj", "Utilisateur", "Administrateur").
    virtual void Panneau_Texte(const QString& cle, const QString& texte) = 0;
    // The window's caption.
    virtual void Legende_Fenetre(const QString& texte) = 0;

    // Menus and controls by name; index >= 0 names an element of a menu array
    // ("mFichierNom", 2). An unknown name raises rz::Erreur.
    virtual void Controle_Visible(const QString& nom, bool visible, int index = -1) = 0;
    virtual void Controle_Actif(const QString& nom, bool actif, int index = -1) = 0;
    virtual QString Menu_Legende(const QString& nom, int index = -1) const = 0;
    virtual void Menu_Legende(const QString& nom, const QString& legende, int index = -1) = 0;
    virtual void Menu_Coche(const QString& nom, bool coche, int index = -1) = 0;

    // The window's own views.
    virtual void Gazette_Affiche_Liste() = 0;
    virtual void Gazette_Affiche_Vide() = 0;
    virtual void Numero_Affiche_Vide() = 0;
    virtual void Articles_Affiche_Vide() = 0;
};

// The main window registers itself when it is built (nullptr when it goes).
void Fenetre_Principale_Enregistrer(FenetrePrincipale* fenetre);
// The registered main window; rz::Erreur 91 when none is.
FenetrePrincipale& Fenetre_Principale();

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
// Shows or hides every menu and control that needs an open session.
void Menus_Activer(bool actif);
// Administrator menus, from Mode_Administrateur.
void Menus_Administrateur();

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
