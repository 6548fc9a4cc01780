#pragma once
// Writing rows while a base is being made.
#include <QString>
#include <QVariant>
#include <initializer_list>
#include <utility>

#include "dao/dao.h"
#include "catalogue/structure.h"

namespace basemaker {

using Valeurs = std::initializer_list<std::pair<const char*, QVariant>>;

// Adds one row; fields not named stay Null.
inline void Ajouter(dao::Recordset& rs, Valeurs valeurs) {
    rs.AddNew();
    for (const auto& [champ, valeur] : valeurs) rs.Fields(champ).setValue(valeur);
    rs.Update();
}

// The text cut to its column's declared size.
inline QString Couper(const QString& texte, const char* champ) {
    const int taille = structure::Taille(QString::fromUtf8(champ));
    return taille > 0 ? texte.left(taille) : texte;
}

}  // namespace basemaker
