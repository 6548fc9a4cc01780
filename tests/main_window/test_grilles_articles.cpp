// The articles grid: the articles of the current issue, its information line,
// an issue without articles, the buttons, and the current article.
#include "grilles_essai.h"
#include "session/textes.h"

using namespace mGazettes;

namespace {

class GrilleArticles : public GrillesEssai {};

TEST_F(GrilleArticles, ArticlesDuNumeroCourant) {
    BasesTemp bases(Petit());
    int titre, numero, autre;
    QList<int> cles;
    QString auteur, genre;
    {
        Redaction r(bases);
        titre = r.Titre(QStringLiteral("Le Mercure"));
        numero = r.Ajouter_Numero(titre, QStringLiteral("1"));
        Redaction::Article a{QStringLiteral("Souvenirs d'enfance")};
        a.page = 12, a.auteur = 2, a.genre = 3;
        a.note = QStringLiteral("Inédit");
        cles << r.Ajouter_Article(numero, a);
        Redaction::Article b{QStringLiteral("Sans page")};
        b.page = 0;
        b.note = QVariant();
        cles << r.Ajouter_Article(numero, b);
        cles << r.Ajouter_Article(numero, QStringLiteral("Troisième"));
        autre = r.Ajouter_Numero(titre, QStringLiteral("2"));
        r.Ajouter_Article(autre, QStringLiteral("D'un autre numéro"));
        auteur = r.Nom(QStringLiteral("Auteurs"), QStringLiteral("AUTEUR"), 2);
        genre = r.Nom(QStringLiteral("Genres"), QStringLiteral("GENRE"), 3);
    }
    auto& f = Demarrer_Sur(bases);
    Choisir_Titre(f, titre);
    ASSERT_EQ(No_Numero_Courant, numero);

    const auto& g = *f.ui.msArticles;
    ASSERT_EQ(g.Rows(), 4);
    EXPECT_EQ(Donnees(g), (QList<long>{cles[0], cles[1], cles[2]}));
    EXPECT_EQ(Ligne(g, 1), (QStringList{QStringLiteral("  ") + Article_Libelle(qint16(cles[0])),
                                         "Souvenirs d'enfance", auteur, "12", genre, "Inédit"}));
    EXPECT_EQ(g.TextMatrix(2, 3), QString());
    EXPECT_EQ(g.TextMatrix(2, 5), QString());
    EXPECT_EQ(f.ui.lInfoArticle->text(), QStringLiteral("Liste des 3 articles exitants pour ce numéro : \"") +
                                             Numero_Libelle(qint16(numero)) + QStringLiteral("\""));
    EXPECT_EQ(No_Article_Courant, cles[0]);
    EXPECT_TRUE(Visible(f.ui.bArticleDetailler));
    EXPECT_TRUE(Visible(f.ui.bArticleAjouter));
    EXPECT_FALSE(f.ui.bArticleAjouter->isEnabled());

    // A click on a row makes its article current.
    Cliquer(*f.ui.msArticles, 3);
    EXPECT_EQ(No_Article_Courant, cles[2]);
}

TEST_F(GrilleArticles, UnSeulArticleEtAucunArticle) {
    BasesTemp bases(Petit(true));
    int titre, seul, vide, article;
    {
        Redaction r(bases);
        titre = r.Titre(QStringLiteral("Le Messager"));
        seul = r.Ajouter_Numero(titre, QStringLiteral("1"));
        article = r.Ajouter_Article(seul, QStringLiteral("Le seul"));
        vide = r.Ajouter_Numero(titre, QStringLiteral("2"));
    }
    auto& f = Demarrer_Sur(bases);
    Choisir_Titre(f, titre);
    ASSERT_EQ(No_Numero_Courant, seul);
    EXPECT_EQ(f.ui.msArticles->Rows(), 2);
    EXPECT_EQ(f.ui.msArticles->RowData(1), article);
    EXPECT_EQ(f.ui.lInfoArticle->text(), QStringLiteral("Un seul article existe pour ce numéro : \"") +
                                             Numero_Libelle(qint16(seul)) + QStringLiteral("\""));
    EXPECT_TRUE(f.ui.bArticleAjouter->isEnabled());
    EXPECT_EQ(No_Article_Courant, article);

    Cliquer(*f.ui.msNumeros, 2);
    ASSERT_EQ(No_Numero_Courant, vide);
    EXPECT_TRUE(Vide(*f.ui.msArticles));
    EXPECT_EQ(f.ui.lInfoArticle->text(), QStringLiteral("Aucun article existe pour ce numéro : \"") +
                                             Numero_Libelle(qint16(vide)) + QStringLiteral("\""));
    EXPECT_TRUE(Visible(f.ui.bArticleDetailler));
    EXPECT_TRUE(f.ui.bArticleDetailler->isEnabled());
    // The article of the other issue is no longer current.
    EXPECT_EQ(No_Article_Courant, 0);
    script.Message(QStringLiteral("Veuillez sélectionner un article de ce numéro"), ui::vbExclamation, QString(),
                   ui::vbOK);
    f.ui.bArticleDetailler->click();
    script.Message(QStringLiteral("Veuiller sélectionner un article."), ui::vbExclamation, QString(), ui::vbOK);
    f.bArticleVisualiser_Click();
    EXPECT_TRUE(script.ToutConsomme());
}

TEST_F(GrilleArticles, ArticleSansImage) {
    BasesTemp bases(Petit());
    int titre, article;
    {
        Redaction r(bases);
        titre = r.Titre(QStringLiteral("Le Petit Journal"));
        article = r.Ajouter_Article(r.Ajouter_Numero(titre, QStringLiteral("1")), QStringLiteral("Sans image"));
    }
    auto& f = Demarrer_Sur(bases);
    Choisir_Titre(f, titre);
    ASSERT_EQ(No_Article_Courant, article);
    script.Message(QStringLiteral("Cet article n°") + Article_Libelle(qint16(article)) +
                       QStringLiteral(" ne possède pas d'image."),
                   ui::vbExclamation, QString(), ui::vbOK);
    f.bArticleVisualiser_Click();
    EXPECT_TRUE(script.ToutConsomme());
}

TEST_F(GrilleArticles, ArticleCourantGardeApresLeRetourDeLEditeur) {
    BasesTemp bases(Petit());
    int titre;
    QList<int> cles;
    {
        Redaction r(bases);
        titre = r.Titre(QStringLiteral("La Chronique"));
        const int n = r.Ajouter_Numero(titre, QStringLiteral("1"));
        for (const char* t : {"Premier", "Deuxième", "Troisième"}) cles << r.Ajouter_Article(n, QString::fromUtf8(t));
    }
    auto& f = Demarrer_Sur(bases);
    Choisir_Titre(f, titre);
    Cliquer(*f.ui.msArticles, 2);
    ASSERT_EQ(No_Article_Courant, cles[1]);

    f.ui.bArticleDetailler->click();
    EXPECT_EQ(f.ui.msArticles->Row(), 2);
    EXPECT_EQ(No_Article_Courant, cles[1]);

    // A new article: the editor leaves no article, the first row becomes current.
    f.bArticleAjouter_Click();
    EXPECT_EQ(f.ui.msArticles->Row(), 1);
    EXPECT_EQ(No_Article_Courant, cles[0]);
}

TEST_F(GrilleArticles, TitreAvecArticlesSeulementDansSonDernierNumero) {
    BasesTemp bases(Petit());
    int titre, sansNumero;
    {
        Redaction r(bases);
        titre = r.Titre(QStringLiteral("La Tardive"));
        r.Ajouter_Numero(titre, QStringLiteral("1"));
        r.Ajouter_Numero(titre, QStringLiteral("2"));
        r.Ajouter_Article(r.Ajouter_Numero(titre, QStringLiteral("3")), QStringLiteral("Enfin"));
        sansNumero = r.Titre(QStringLiteral("La Muette"));
    }
    auto& f = Demarrer_Sur(bases);
    Choisir_Titre(f, titre);
    EXPECT_TRUE(f.Gazette_A_Articles);
    Choisir_Titre(f, sansNumero);
    EXPECT_FALSE(f.Gazette_A_Articles);
}

}  // namespace
