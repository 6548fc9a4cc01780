/*
 * Keeps the single set of window openers and runs one of them, raising error 91 instead of calling
 * an opener that was never installed.
 */
#include "session/fenetres.h"

#include "core/erreur.h"

namespace mGazettes {

Fenetres_Autres& Fenetres() {
    // Created on first use and shared by every caller.
    static Fenetres_Autres fenetres;
    return fenetres;
}

void Fenetre_Montrer(const std::function<void()>& ouvrir) {
    if (!ouvrir) throw rz::Erreur(91, QStringLiteral("Cette fenêtre n'est pas disponible"));
    ouvrir();
}

void Fenetre_Montrer(const std::function<void(const QString&)>& ouvrir, const QString& argument) {
    if (!ouvrir) throw rz::Erreur(91, QStringLiteral("Cette fenêtre n'est pas disponible"));
    ouvrir(argument);
}

}  // namespace mGazettes
