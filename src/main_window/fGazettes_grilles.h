#pragma once
// Cell texts shared by the main window's three browse grids.
#include <QString>
#include <QVariant>
#include <initializer_list>

namespace grilles {

// One grid row: the cells joined by TAB. A TAB inside a text would shift the
// cells after it, so it shows as a blank.
inline QString Ligne(std::initializer_list<QString> cellules) {
    QString ligne;
    bool premiere = true;
    for (QString c : cellules) {
        if (!premiere)
            ligne += QLatin1Char('\t');
        premiere = false;
        ligne += c.replace(QLatin1Char('\t'), QLatin1Char(' '));
    }
    return ligne;
}

// A number shown blank when it is 0 (or Null).
inline QString Sauf_Zero(const QVariant& valeur) {
    const int n = valeur.toInt();
    return n == 0 ? QString() : QString::number(n);
}

inline QString Entre_Guillemets(const QString& texte) { return QLatin1Char('"') + texte + QLatin1Char('"'); }

}  // namespace grilles
