// Article editor through its window: the header, a new article, the
// validated-record guard, and the delete refused while a personal copy holds it.
#include "editors/fArticle.h"
#include "numeros_essai.h"
#include "session/textes.h"

using namespace mGazettes;

namespace {

class ArticleTest : public EditeursEssai {
protected:
    void SetUp() override {
        EditeursEssai::SetUp();
        numero = Numero(QStringLiteral("06 bis"), {{"JOUR", 1}, {"MOIS", 4}, {"AN", 1990}});
        premier = Article(numero, QStringLiteral("L'Été à Saint-Éloi"), {{"NUM_PAGE", 12}, {"NO_AUTEUR", 2}});
        valide = Article(numero, QString(150, QChar(0x00E9)), {{"VALIDATION", true}});
        Courants.No_Numero_Courant = numero;
    }
    fArticle& Ouvrir(qint16 article) {
        Courants.No_Article_Courant = article;
        auto& f = ui::Forms::Instance<fArticle>();
        f.Load();
        return f;
    }
    QVariant Stocke(qint16 cle, const char* champ) { return Lu(Tables.Table_Articles, cle, champ); }
    qint16 numero = 0, premier = 0, valide = 0;
};

TEST_F(ArticleTest, NouvelArticleSousLEnteteDuNumero) {
    auto& f = Ouvrir(premier);
    EXPECT_EQ(Texte(f, "tPageNoArticle").Text(), QStringLiteral("12"));
    Choisir(f, "lbArticles", valide);
    Cliquer(f, "bAjouterArticle");
    EXPECT_EQ(Etiquette(f, "lGazette").text() + "|" + Etiquette(f, "lNumero").text() + "|" + Etiquette(f, "lDate").text(),
              QStringLiteral("Le Courrier de l'Été|06 bis|01 avril 1990"));
    EXPECT_FALSE(Controle<QCheckBox>(f, "ckFicheValidee").isChecked());  // a new article starts not validated
    EXPECT_EQ(Controle<ui::ComboBox>(f, "cbAuteur").ListIndex(), -1);
    Texte(f, "tTitreArticle").setText(QStringLiteral("Lettre inédite"));
    Texte(f, "tPageNoArticle").setText(QStringLiteral("7"));
    Cliquer(f, "bEnregistrerArticle");
    const qint16 nouveau = Cle_Max(*Tables.Table_Articles);
    QStringList stocke;
    for (const char* champ : {"TITRE_ARTICLE", "NO_NUMERO", "NUM_PAGE", "NO_AUTEUR", "AUTEUR_MAJ"}) stocke << Stocke(nouveau, champ).toString();
    EXPECT_EQ(stocke, QStringList({"Lettre inédite", QString::number(numero), "7", "0", "Jean Martin"}));
    EXPECT_EQ(Etiquette(f, "lnbArticles").text(), QStringLiteral("3 articles"));
    Cliquer(f, "bFermer");
    EXPECT_EQ(Courants.No_Article_Courant, premier);  // nothing handed back
}

TEST_F(ArticleTest, FicheValideeGardee) {
    auto& f = Ouvrir(valide);
    EXPECT_TRUE(Controle<QCheckBox>(f, "ckFicheValidee").isChecked());
    Texte(f, "tPageNoArticle").setText(QStringLiteral("3"));
    script.Message(QStringLiteral("La fiche est toujours validée.\nLa mise à jour est interdite."), ui::vbExclamation,
                   QStringLiteral("Mise à jour"), ui::vbOK)
        .MessageBoutons(QStringLiteral("La fiche était validée.\nVoulez-vous vraiment faire cette mise à jour ?"), ui::vbYesNo, ui::vbYes);
    Cliquer(f, "bEnregistrerArticle");
    EXPECT_EQ(Stocke(valide, "NUM_PAGE").toInt(), 0);
    Controle<QCheckBox>(f, "ckFicheValidee").setChecked(false);
    Cliquer(f, "bEnregistrerArticle");
    EXPECT_EQ(Stocke(valide, "NUM_PAGE").toInt(), 3);
    EXPECT_FALSE(Stocke(valide, "VALIDATION").toBool());
}

TEST_F(ArticleTest, SuppressionRefuseeTantQuUneCopieLeCite) {
    const qint16 copie = Ajouter(Tables.Table_Articles_Perso, {{"NO_GAZETTE", titre}, {"NO_ARTICLE", premier}});
    auto& f = Ouvrir(premier);
    script.Message(QStringLiteral("Cet article est encore cité dans l'article personnel JM ") + Nombre_Zeros(copie, 4),
                   ui::vbExclamation, QString(), ui::vbOK)
        .Question(QStringLiteral("Voulez-vous supprimer cet article :\"") + QString(150, QChar(0x00E9)) + "\" ?", ui::vbYes);
    Cliquer(f, "bSupprimerArticle");
    EXPECT_TRUE(Stocke(premier, "TITRE_ARTICLE").isValid());
    Choisir(f, "lbArticles", valide);
    Cliquer(f, "bSupprimerArticle");
    EXPECT_FALSE(Stocke(valide, "TITRE_ARTICLE").isValid());
    EXPECT_EQ(Etiquette(f, "lnbArticles").text(), QStringLiteral("Un seul article"));
}

}  // namespace
