#pragma once
// The shared error message and the small window routines of the module.
#include <QString>

#include "core/erreur.h"

class QPrinter;

namespace ui {
class TextBox;
}

namespace mGazettes {

// Critical box with the error's number and description and the abandon warning,
// then the default mouse pointer. Always true.
bool Erreur_Afficher(const rz::Erreur& erreur);

// Selects the whole text of a box that is not empty.
void Texte_Selectionner(ui::TextBox& controle);

// The editors' key-press hook: does nothing.
QString Touche_Saisie(int codeTouche);

// Opens the file with the program associated with its type, after a question when demander.
void Fichier_Visualiser(const QString& chemin, bool demander);

// The printer set-up dialog; a cancel ends quietly.
void Configurer_Imprimante();
// The printer of the session: the one the set-up chooses and the reports print on.
// Take it again for each print: after a print that could not start it is a new one.
QPrinter& Imprimante();

}  // namespace mGazettes
