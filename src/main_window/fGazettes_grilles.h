#pragma once
// Cell texts shared by the main window's three browse grids.
#include <QString>
#include <QVariant>

namespace grilles {

// A number shown blank when it is 0 (or Null).
inline QString Sauf_Zero(const QVariant& valeur) {
    const int n = valeur.toInt();
    return n == 0 ? QString() : QString::number(n);
}

inline QString Entre_Guillemets(const QString& texte) { return QLatin1Char('"') + texte + QLatin1Char('"'); }

}  // namespace grilles
