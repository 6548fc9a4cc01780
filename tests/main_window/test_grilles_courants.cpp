// The current numbers follow what the grids show: a grid that empties leaves no
// current record behind, so nothing can be opened or tied to a record of
// another title or issue.
#include "grilles_essai.h"

using namespace mGazettes;

namespace {

class Courants : public GrillesEssai {
protected:
    struct Catalogue {
        int plein = 0, numeroPlein = 0, article = 0, copie = 0;   // issue with an article and a copy
        int sansArticle = 0, numeroSansArticle = 0, copieSansArticle = 0;  // issue without articles, one copy
        int vide = 0;  // no issue, no copy
    };
    static Catalogue Ecrire(const BasesTemp& bases) {
        Catalogue c;
        Redaction r(bases);
        c.plein = r.Titre(QStringLiteral("Plein"));
        c.numeroPlein = r.Ajouter_Numero(c.plein, QStringLiteral("1"));
        c.article = r.Ajouter_Article(c.numeroPlein, QStringLiteral("Article"));
        c.copie = r.Ajouter_Copie(c.plein, {c.article, false, QVariant(), 1});
        c.sansArticle = r.Titre(QStringLiteral("Sans article"));
        c.numeroSansArticle = r.Ajouter_Numero(c.sansArticle, QStringLiteral("1"));
        c.copieSansArticle = r.Ajouter_Copie(c.sansArticle, {0, false, QVariant(), 1});
        c.vide = r.Titre(QStringLiteral("Vide"));
        return c;
    }
};

TEST_F(Courants, UnNumeroSansArticleNeGardePasLArticlePrecedent) {
    BasesTemp bases(Petit(true));
    const Catalogue c = Ecrire(bases);
    auto& f = Demarrer_Sur(bases);
    Choisir_Titre(f, c.plein);
    ASSERT_EQ(No_Article_Courant, c.article);
    ASSERT_TRUE(Visible(f.ui.bPersoAjouter));

    Choisir_Titre(f, c.sansArticle);
    EXPECT_EQ(No_Numero_Courant, c.numeroSansArticle);
    EXPECT_EQ(No_Article_Courant, 0);
    // No article is current: no copy can be added to the article of the other title.
    EXPECT_FALSE(Visible(f.ui.bPersoAjouter));
}

TEST_F(Courants, LaCopieCouranteSuitLeTitre) {
    BasesTemp bases(Petit());
    const Catalogue c = Ecrire(bases);
    auto& f = Demarrer_Sur(bases);
    Choisir_Titre(f, c.plein);
    Cliquer(*f.ui.msArticle_Perso, 1);
    ASSERT_EQ(No_Article_Perso_Courant, c.copie);

    Choisir_Titre(f, c.sansArticle);
    EXPECT_EQ(No_Article_Perso_Courant, c.copieSansArticle);

    Choisir_Titre(f, c.vide);
    EXPECT_EQ(No_Article_Perso_Courant, 0);
    // The blank row of the empty grid names no copy.
    Cliquer(*f.ui.msArticle_Perso, 1);
    EXPECT_EQ(No_Article_Perso_Courant, 0);
    script.Message(QStringLiteral("Veuillez sélectionner un article possédé personnellement."), ui::vbExclamation,
                   QString(), ui::vbOK);
    f.bPersoDetailler_Click();
    EXPECT_TRUE(script.ToutConsomme());
}

TEST_F(Courants, UnTitreSansNumeroRemetToutAZero) {
    BasesTemp bases(Petit());
    const Catalogue c = Ecrire(bases);
    auto& f = Demarrer_Sur(bases);
    Choisir_Titre(f, c.plein);
    ASSERT_NE(No_Numero_Courant, 0);
    ASSERT_NE(No_Article_Courant, 0);
    ASSERT_NE(No_Article_Perso_Courant, 0);

    Choisir_Titre(f, c.vide);
    EXPECT_EQ(No_Gazette_Courant, c.vide);
    EXPECT_EQ(No_Numero_Courant, 0);
    EXPECT_EQ(No_Article_Courant, 0);
    EXPECT_EQ(No_Article_Perso_Courant, 0);
}

TEST_F(Courants, LaFermetureVideLesGrillesEtLesNumeros) {
    BasesTemp bases(Petit());
    const Catalogue c = Ecrire(bases);
    auto& f = Demarrer_Sur(bases);
    Choisir_Titre(f, c.plein);
    f.mFichierFermer_Click();
    EXPECT_TRUE(Vide(*f.ui.msNumeros));
    EXPECT_TRUE(Vide(*f.ui.msArticles));
    EXPECT_TRUE(Vide(*f.ui.msArticle_Perso));
    EXPECT_EQ(No_Numero_Courant, 0);
    EXPECT_EQ(No_Article_Courant, 0);
    EXPECT_EQ(No_Article_Perso_Courant, 0);
}

TEST_F(Courants, ListerSansTitreCourant) {
    BasesTemp bases(Petit());
    const Catalogue c = Ecrire(bases);
    auto& f = Demarrer_Sur(bases);
    Choisir_Titre(f, c.plein);
    // A new title left by its editor: nothing can be listed under it.
    f.bGazetteAjouter_Click();
    ASSERT_EQ(No_Gazette_Courant, 0);
    script.Message(QStringLiteral("Veuillez au préalable sélectionner un gazette."), ui::vbExclamation, QString(),
                   ui::vbOK);
    f.bNumeroAjouter_Click();
    EXPECT_TRUE(script.ToutConsomme());
    EXPECT_TRUE(Vide(*f.ui.msNumeros));
    EXPECT_TRUE(Vide(*f.ui.msArticles));
    EXPECT_EQ(No_Numero_Courant, 0);
    EXPECT_EQ(No_Article_Courant, 0);
    EXPECT_EQ(f.ui.lInfoNumero->text(), QString());
    // The title list is not read again after a new title.
    EXPECT_EQ(f.ui.lGazetteTitre->text(), QStringLiteral("Plein"));
}

}  // namespace
