// Article rules without the window: title present, fitting and unique within the
// issue by comparison key, picture name, page number, and the personal copy that
// keeps an article from being deleted.
#include "editors/fArticle_regles.h"
#include "session/textes.h"
#include "support/session_essai.h"

using namespace editeurs;

namespace {

// Highest key of a table, 0 when it is empty.
int Cle_Max(dao::Recordset& t, const char* index, const char* champ) {
    if (t.RecordCount() == 0) return 0;
    t.setIndex(QString::fromLatin1(index));
    t.MoveLast();
    return t[champ].Value().toInt();
}

class ArticlesReglesTest : public SessionEssai {
protected:
    static constexpr qint16 Numero = 3000;
    qint16 Ajouter_Article(qint16 numero, const QString& titre) {
        auto& t = *mGazettes::Tables.Table_Articles;
        const qint16 cle = qint16(Cle_Max(t, "IDX_NO_ARTICLE", "NO_ARTICLE") + 1);
        t.AddNew();
        t["NO_ARTICLE"] = cle;
        t["NO_NUMERO"] = numero;
        t["TITRE_ARTICLE"] = titre;
        t.Update();
        return cle;
    }
};

TEST_F(ArticlesReglesTest, ChaqueRegleDansSonOrdre) {
    const qint16 ete = Ajouter_Article(Numero, QStringLiteral("L'Été à Saint-Éloi"));
    Ajouter_Article(Numero + 1, QStringLiteral("Chronique du jour"));
    const QString titre150 = QString(149, QLatin1Char('t')) + QStringLiteral("é");
    struct Cas {
        SaisieArticle saisie;
        QString message;
        QString controle;
    } cas[] = {
        {{"", "", ""}, "Le titre de l'article est absent", "tTitreArticle"},
        {{"\u00A0 ", "", ""}, "Le titre de l'article est absent", "tTitreArticle"},
        {{titre150 + "x", "", ""}, "Le titre de l'article est trop long\n" + titre150, "tTitreArticle"},
        {{"Essai", "", QString(51, QLatin1Char('i'))}, "Le nom du fichier image de l'article est trop long\n" + QString(50, QLatin1Char('i')), "tArticleImage"},
        {{"Essai", "p. 3", ""}, "La page de l'article n'est pas numérique", "tPageNoArticle"},
        {{"Essai", "32768", ""}, "La page de l'article n'est pas correcte", "tPageNoArticle"},
        {{"Essai", "2,5", ""}, "La page de l'article n'est pas correcte", "tPageNoArticle"},
        {{"l'ete a saint eloi", "", ""}, "Cet article :\nl'ete a saint eloi\nest déjà connu pour l'article n°" + mGazettes::Article_Libelle(ete), "tTitreArticle"},
        // Accepted: a title of the column's size, a title known in another issue only, a page up to the limit.
        {{titre150, "32767", QString(50, QLatin1Char('i'))}, "", ""},
        {{"Chronique du jour", "", ""}, "", ""},
        {{"Essai", " 12 ", ""}, "", ""},
    };
    for (const Cas& c : cas) {
        const auto r = Article_Refus(c.saisie, Numero, 0, *mGazettes::Tables.Table_Articles);
        if (c.message.isEmpty()) {
            EXPECT_FALSE(r.has_value()) << c.saisie.titre.toStdString() << " : " << (r ? r->message.toStdString() : "");
            continue;
        }
        ASSERT_TRUE(r.has_value()) << c.message.toStdString();
        EXPECT_EQ(r->message, c.message);
        EXPECT_EQ(r->controle, c.controle) << c.message.toStdString();
    }
    // Its own title does not make an article a duplicate of itself.
    EXPECT_FALSE(Article_Refus({QStringLiteral("L'ÉTÉ À SAINT ÉLOI"), {}, {}}, Numero, ete, *mGazettes::Tables.Table_Articles));
}

TEST_F(ArticlesReglesTest, CopiePersonnelleQuiCiteLArticle) {
    auto& copies = *mGazettes::Tables.Table_Articles_Perso;
    const qint16 article = Ajouter_Article(Numero, QStringLiteral("Sans copie"));
    EXPECT_EQ(Article_Copie_Citant(copies, article), 0);
    const qint16 copie = qint16(Cle_Max(copies, "IDX_ARTICLE_NO", "NO_ARTICLE_PERSO") + 1);
    copies.AddNew();
    copies["NO_ARTICLE_PERSO"] = copie;
    copies["NO_GAZETTE"] = 1;
    copies["NO_ARTICLE"] = article;
    copies.Update();
    EXPECT_EQ(Article_Copie_Citant(copies, article), copie);
}

}  // namespace
