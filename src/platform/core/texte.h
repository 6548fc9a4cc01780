#pragma once
// Cutting a text to a length without splitting a character.
#include <QString>

namespace rz {

// The text cut to at most `taille` units (0: no limit), never between the two
// halves of a character outside the basic plane.
inline QString Texte_Couper(const QString& texte, int taille) {
    if (taille <= 0 || texte.size() <= taille) return texte;
    if (texte.at(taille - 1).isHighSurrogate() && texte.at(taille).isLowSurrogate()) --taille;
    return texte.left(taille);
}

}  // namespace rz
