#pragma once
// Windows of one subsystem that another shows: the session library cannot name
// them, nor can the editors and the reports name each other's. The program
// installs every opener once at start (fenetre_principale::Fenetres_Installer);
// a test may install its own.
#include <QString>
#include <functional>

namespace mGazettes {

struct Fenetres_Autres {
    // The lookup-list editor on the context Contexte_Rubrique.
    std::function<void()> Rubriques;
    // The issue editor on Courants.No_Gazette_Courant and Courants.No_Numero_Courant.
    std::function<void()> Numeros;
    // The error-report dialogs of a title, an issue and an article, on Contexte_Erreur.
    std::function<void()> Erreur_Gazette;
    std::function<void()> Erreur_Numero;
    std::function<void()> Erreur_Article;
    // The report window, on Session.Code_Demande.
    std::function<void()> Etats;
    // The main window's export and print request of one error table, by the
    // table's name ("Erreurs_Gazette", "Erreurs_Numero", "Erreurs_Article").
    std::function<void(const QString&)> Erreurs_Exporter;
    std::function<void(const QString&)> Erreurs_Imprimer;
};

// The installed openers.
Fenetres_Autres& Fenetres();

// Runs one opener; error 91 when none is installed.
void Fenetre_Montrer(const std::function<void()>& ouvrir);
void Fenetre_Montrer(const std::function<void(const QString&)>& ouvrir, const QString& argument);

}  // namespace mGazettes
