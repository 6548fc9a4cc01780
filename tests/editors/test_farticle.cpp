// Article editor through its window: the header, a new article, the
// validated-record guard, and the delete refused while a personal copy holds it.
#include "editors/fArticle.h"
#include "numeros_essai.h"
#include "session/textes.h"

using namespace mGazettes;

namespace {

// One issue dated 1 April 1990 holding two articles: `premier` on page 12 with author 2, and
// `valide`, stored validated with a 150-character title of é.
class ArticleTest : public EditeursEssai {
protected:
    void SetUp() override {
        EditeursEssai::SetUp();
        numero = Numero("06 bis", {{"JOUR", 1}, {"MOIS", 4}, {"AN", 1990}});
        premier = Article(numero, "L'Été à Saint-Éloi", {{"NUM_PAGE", 12}, {"NO_AUTEUR", 2}});
        valide = Article(numero, QString(150, QChar(0x00E9)), {{"VALIDATION", true}});
        Courants.No_Numero_Courant = numero;
    }
    // The current article is set before Load so the editor opens on it; Instance keeps one
    // fArticle, so each call reloads that same window.
    fArticle& Ouvrir(qint16 article) {
        Courants.No_Article_Courant = article;
        auto& f = ui::Forms::Instance<fArticle>();
        f.Load();
        return f;
    }
    QString Stocke(qint16 cle, const char* champ) { return Lu(Tables.Table_Articles, cle, champ).toString(); }
    qint16 numero = 0, premier = 0, valide = 0;
};

TEST_F(ArticleTest, NouvelArticleSousLEnteteDuNumero) {
    auto& f = Ouvrir(premier);
    EXPECT_EQ(Texte(f, "tPageNoArticle").Text(), "12");
    Cliquer(f, "bAjouterArticle");
    EXPECT_EQ(Etiquette(f, "lGazette").text() + "|" + Etiquette(f, "lNumero").text() + "|" + Etiquette(f, "lDate").text(),
              "Le Courrier de l'Été|06 bis|01 avril 1990");
    EXPECT_EQ(Controle<ui::ComboBox>(f, "cbAuteur").ListIndex(), -1);  // no author for a new article
    Texte(f, "tTitreArticle").setText("Lettre inédite");
    Texte(f, "tPageNoArticle").setText("7");
    Cliquer(f, "bEnregistrerArticle");
    // The saved article is taken to be the one with the highest key, which holds while no other
    // article is added in between.
    const qint16 nouveau = Cle_Max(*Tables.Table_Articles);
    QStringList stocke;
    for (const char* champ : {"TITRE_ARTICLE", "NO_NUMERO", "NUM_PAGE", "NO_AUTEUR", "AUTEUR_MAJ"}) stocke << Stocke(nouveau, champ);
    // Stocke returns text, so the issue key is compared through QString::number and the author,
    // left unchosen, as "0".
    EXPECT_EQ(stocke, QStringList({"Lettre inédite", QString::number(numero), "7", "0", "Jean Martin"}));
    EXPECT_EQ(Etiquette(f, "lnbArticles").text(), "3 articles");
    Cliquer(f, "bFermer");
    EXPECT_EQ(Courants.No_Article_Courant, premier);  // nothing handed back
}

TEST_F(ArticleTest, FicheValideeGardee) {
    auto& f = Ouvrir(valide);
    Texte(f, "tPageNoArticle").setText("3");
    // The refusal of the validated record is scripted before the click; NUM_PAGE then still reads
    // empty because nothing was written.
    script.Message("La fiche est toujours validée.\nLa mise à jour est interdite.", ui::vbExclamation, "Mise à jour", ui::vbOK);
    Cliquer(f, "bEnregistrerArticle");
    EXPECT_EQ(Stocke(valide, "NUM_PAGE"), "");
}

TEST_F(ArticleTest, SuppressionRefuseeTantQuUneCopieLeCite) {
    const qint16 copie = Ajouter(Tables.Table_Articles_Perso, {{"NO_GAZETTE", titre}, {"NO_ARTICLE", premier}});
    auto& f = Ouvrir(premier);
    // The copy citing `premier` stops the first delete with a warning; the question scripted after
    // it answers the second delete, on `valide`, which no copy cites.
    script.Message("Cet article est encore cité dans l'article personnel JM " + Nombre_Zeros(copie, 4), ui::vbExclamation, QString(), ui::vbOK)
        .Question("Voulez-vous supprimer cet article :\"" + QString(150, QChar(0x00E9)) + "\" ?", ui::vbYes);
    Cliquer(f, "bSupprimerArticle");
    EXPECT_EQ(Stocke(premier, "TITRE_ARTICLE"), "L'Été à Saint-Éloi");
    Choisir(f, "lbArticles", valide);
    Cliquer(f, "bSupprimerArticle");
    // Once `valide` is deleted its title reads empty because Lu gives an invalid value for a
    // missing row, and the count label drops to one article.
    EXPECT_EQ(Stocke(valide, "TITRE_ARTICLE") + "|" + Etiquette(f, "lnbArticles").text(), "|Un seul article");
}

}  // namespace
