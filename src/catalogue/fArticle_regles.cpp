/*
 * Checks a typed article against the articles table and finds a personal copy that holds an
 * article. Article_Refus tests the fields in a fixed order and returns the first refusal. It then
 * switches the table's index and seeks within the issue, so a caller must not rely on the table's
 * previous index or position. Article_Copie_Citant walks the copies table in key order without a
 * seek.
 */
#include "catalogue/fArticle_regles.h"

#include "dao/dao.h"
#include "catalogue/textes.h"

namespace editeurs {

std::optional<Refus> Article_Refus(const SaisieArticle& s, qint16 noNumero, qint16 noFiche, dao::Recordset& articles) {
    const QString tTitre = QStringLiteral("tTitreArticle");
    if (Texte_Vide(s.titre)) return Refus{QStringLiteral("Le titre de l'article est absent"), tTitre};
    // The limits come from the columns' declared sizes. A too-long title is refused with the title
    // passed through Texte_Couper at that size.
    const int tailleTitre = articles["TITRE_ARTICLE"].Size();
    if (s.titre.size() > tailleTitre)
        return Refus{QStringLiteral("Le titre de l'article est trop long\n") + mGazettes::Texte_Couper(s.titre, tailleTitre),
                     tTitre};
    const int tailleImage = articles["IMAGE"].Size();
    if (s.image.size() > tailleImage)
        return Refus{QStringLiteral("Le nom du fichier image de l'article est trop long\n") +
                         mGazettes::Texte_Couper(s.image, tailleImage),
                     QStringLiteral("tArticleImage")};
    // An empty page passes, since Nombre_Refus gives nothing for Vide; any other text must be a
    // whole number in 0..32767.
    if (auto r = Nombre_Refus(s.page, 0, Maximum_16_Bits, QStringLiteral("La page de l'article"), QStringLiteral("tPageNoArticle"),
                              QStringLiteral("n'est pas correcte")))
        return r;

    // Titles are compared by their Cle_Tri key, both the typed one and each stored one after
    // Sans_Null, not as typed.
    const QString cle = mGazettes::Cle_Tri(s.titre);
    articles.setIndex(QStringLiteral("IDX_NO_ARTICLE_NUMERO"));
    articles.Seek(QStringLiteral("="), {noNumero});
    // The issue has no article yet, so nothing can clash.
    if (articles.NoMatch()) return std::nullopt;
    // The walk starts on the issue's first record and stops at the table's end or at the first
    // record of another issue.
    for (; !articles.Eof() && articles["NO_NUMERO"].Value().toInt() == noNumero; articles.MoveNext()) {
        const int autre = articles["NO_ARTICLE"].Value().toInt();
        // The article being edited is skipped, so saving it unchanged is not refused as its own
        // duplicate.
        if (autre == noFiche) continue;
        if (mGazettes::Cle_Tri(mGazettes::Sans_Null(articles["TITRE_ARTICLE"].Value())) == cle)
            return Refus{QStringLiteral("Cet article :\n") + s.titre + QStringLiteral("\nest déjà connu pour l'article n°") +
                             mGazettes::Article_Libelle(qint16(autre)),
                         tTitre};
    }
    return std::nullopt;
}

qint16 Article_Copie_Citant(dao::Recordset& copies, qint16 noArticle) {
    // The personal copies have no index on the article: the table is walked in key order.
    if (copies.RecordCount() == 0) return 0;
    copies.setIndex(QStringLiteral("IDX_ARTICLE_NO"));
    // Records are compared one by one up to the first match; 0 also stands for not found.
    for (copies.MoveFirst(); !copies.Eof(); copies.MoveNext())
        if (copies["NO_ARTICLE"].Value().toInt() == noArticle) return qint16(copies["NO_ARTICLE_PERSO"].Value().toInt());
    return 0;
}

}  // namespace editeurs
