#pragma once
// What the article editor checks before it writes or deletes: the title present,
// fitting its column and unique within the issue, the picture name, the page
// number, and the personal copies that keep an article from being deleted.
#include <QString>
#include <optional>

#include "catalogue/fNumeros_regles.h"

namespace editeurs {

// The article fields as typed.
struct SaisieArticle {
    QString titre;
    QString page;
    QString image;
};

// The first refusal of the typed article; nothing when it may be written.
// articles is the articles table (its index is left on "IDX_NO_ARTICLE_NUMERO");
// noFiche is the article's own number, 0 for a new one.
std::optional<Refus> Article_Refus(const SaisieArticle& saisie, qint16 noNumero, qint16 noFiche,
                                   dao::Recordset& articles);

// The first personal copy, in key order, that holds the article; 0 when none does.
qint16 Article_Copie_Citant(dao::Recordset& copies, qint16 noArticle);

}  // namespace editeurs
