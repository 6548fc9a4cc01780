// Article editor through its window: the header, the list, a save, a new
// article, the delete refused while a personal copy holds the article, the
// validated-record guard, the closing question.
#include <QDate>

#include "editors/editeur_commun.h"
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
        premier = Article(numero, QStringLiteral("L'Été à Saint-Éloi"),
                          {{"NUM_PAGE", 12}, {"NO_AUTEUR", 2}, {"NOTE", QStringLiteral("Repris en volume\r\nen 1992")}});
        valide = Article(numero, QString(150, QChar(0x00E9)), {{"NUM_PAGE", 0}, {"VALIDATION", true}});
    }
    fArticle& Ouvrir(qint16 article) {
        Courants.No_Numero_Courant = numero;
        Courants.No_Article_Courant = article;
        return Charger<fArticle>();
    }
    qint16 numero = 0, premier = 0, valide = 0;
};

TEST_F(ArticleTest, EnteteListeEtArticle) {
    auto& f = Ouvrir(premier);
    EXPECT_EQ(Etiquette(f, "lGazette").text(), QStringLiteral("Le Courrier de l'Été"));
    EXPECT_EQ(Etiquette(f, "lNumero").text(), QStringLiteral("06 bis"));
    EXPECT_EQ(Etiquette(f, "lDate").text(), QStringLiteral("01 avril 1990"));
    EXPECT_EQ(Liste(f, "lbArticles").ListCount(), 2);
    EXPECT_EQ(Etiquette(f, "lnbArticles").text(), QStringLiteral("2 articles"));
    EXPECT_EQ(Texte(f, "tPageNoArticle").Text(), QStringLiteral("12"));
    EXPECT_EQ(Combo(f, "cbAuteur").ItemData(Combo(f, "cbAuteur").ListIndex()), 2);
    EXPECT_EQ(Etiquette(f, "lNoArticle").text(), QStringLiteral("Art.") + Nombre_Zeros(premier, 4));
    Choisir(Liste(f, "lbArticles"), valide);
    EXPECT_EQ(Texte(f, "tPageNoArticle").Text(), QString());
    EXPECT_TRUE(Case(f).isChecked());
}

TEST_F(ArticleTest, NouvelArticleDuNumeroCourant) {
    auto& f = Ouvrir(premier);
    Bouton(f, "bAjouterArticle").click();
    // The header stays; nothing of the article shown before.
    EXPECT_EQ(Etiquette(f, "lNumero").text(), QStringLiteral("06 bis"));
    EXPECT_FALSE(Case(f).isChecked());
    EXPECT_EQ(Combo(f, "cbAuteur").ListIndex(), -1);
    EXPECT_FALSE(Bouton(f, "bSupprimerArticle").isEnabled());
    Texte(f, "tTitreArticle").setText(QStringLiteral("Lettre inédite"));
    Texte(f, "tPageNoArticle").setText(QStringLiteral("7"));
    Bouton(f, "bEnregistrerArticle").click();
    const qint16 nouveau = Cle_Max(*Tables.Table_Articles, "IDX_NO_ARTICLE", "NO_ARTICLE");
    EXPECT_GT(nouveau, valide);
    auto lu = [&](const char* champ) { return Lu(Tables.Table_Articles, "IDX_NO_ARTICLE", nouveau, champ); };
    EXPECT_EQ(lu("TITRE_ARTICLE").toString(), QStringLiteral("Lettre inédite"));
    EXPECT_EQ(lu("NO_NUMERO").toInt(), numero);
    EXPECT_EQ(lu("NUM_PAGE").toInt(), 7);
    EXPECT_EQ(lu("NO_AUTEUR").toInt(), 0);
    EXPECT_EQ(lu("AUTEUR_MAJ").toString(), QStringLiteral("Jean Martin"));
    EXPECT_EQ(lu("DATE_MAJ").toDate(), QDate::currentDate());
    EXPECT_TRUE(Session.Base_Reference_Modifiee);
    EXPECT_EQ(Etiquette(f, "lnbArticles").text(), QStringLiteral("3 articles"));
    Bouton(f, "bFermer").click();
    EXPECT_EQ(Courants.No_Article_Courant, premier);  // the editor hands nothing back
}

TEST_F(ArticleTest, RefusDeSaisie) {
    auto& f = Ouvrir(premier);
    Texte(f, "tTitreArticle").setText(QString(150, QChar(0x00C9)));
    script.Message(QStringLiteral("Cet article :\n") + QString(150, QChar(0x00C9)) +
                       QStringLiteral("\nest déjà connu pour l'article n°") + Article_Libelle(valide),
                   ui::vbExclamation, QString(), ui::vbOK);
    Bouton(f, "bEnregistrerArticle").click();
    Texte(f, "tTitreArticle").setText(QStringLiteral("Autre"));
    Texte(f, "tPageNoArticle").setText(QStringLiteral("12 bis"));
    script.Message(QStringLiteral("La page de l'article n'est pas numérique"), ui::vbExclamation, QString(), ui::vbOK);
    Bouton(f, "bEnregistrerArticle").click();
    EXPECT_EQ(Lu(Tables.Table_Articles, "IDX_NO_ARTICLE", premier, "TITRE_ARTICLE").toString(), QStringLiteral("L'Été à Saint-Éloi"));
    EXPECT_TRUE(Bouton(f, "bEnregistrerArticle").isEnabled());
    // Cancel keeps the window; No closes it without writing.
    script.MessageBoutons(QStringLiteral("Voulez-vous enregistrer les modifications ?"), ui::vbYesNoCancel + ui::vbQuestion, ui::vbCancel)
        .MessageBoutons(QStringLiteral("Voulez-vous enregistrer les modifications ?"), ui::vbYesNoCancel + ui::vbQuestion, ui::vbNo);
    Bouton(f, "bFermer").click();
    EXPECT_TRUE(f.Charge());
    Bouton(f, "bFermer").click();
    EXPECT_FALSE(f.Charge());
    EXPECT_EQ(Lu(Tables.Table_Articles, "IDX_NO_ARTICLE", premier, "NUM_PAGE").toInt(), 12);
}

TEST_F(ArticleTest, FicheValideeProtegee) {
    auto& f = Ouvrir(valide);
    Texte(f, "tPageNoArticle").setText(QStringLiteral("3"));
    script.Message(QStringLiteral("La fiche est toujours validée.\nLa mise à jour est interdite."), ui::vbExclamation,
                   QStringLiteral("Mise à jour"), ui::vbOK);
    Bouton(f, "bEnregistrerArticle").click();
    EXPECT_EQ(Lu(Tables.Table_Articles, "IDX_NO_ARTICLE", valide, "NUM_PAGE").toInt(), 0);
    Case(f).setChecked(false);
    script.Message(QStringLiteral("La fiche était validée.\nVoulez-vous vraiment faire cette mise à jour ?"), ui::vbYesNo,
                   QStringLiteral("Mise à jour"), ui::vbYes);
    Bouton(f, "bEnregistrerArticle").click();
    EXPECT_EQ(Lu(Tables.Table_Articles, "IDX_NO_ARTICLE", valide, "NUM_PAGE").toInt(), 3);
    EXPECT_FALSE(Lu(Tables.Table_Articles, "IDX_NO_ARTICLE", valide, "VALIDATION").toBool());
}

TEST_F(ArticleTest, SuppressionRefuseeTantQuUneCopieLeCite) {
    const qint16 copie = Ajouter(*Tables.Table_Articles_Perso, "IDX_ARTICLE_NO", "NO_ARTICLE_PERSO",
                                 {{"NO_GAZETTE", titre}, {"NO_ARTICLE", premier}});
    auto& f = Ouvrir(premier);
    script.Message(QStringLiteral("Cet article est encore cité dans l'article personnel JM ") + Nombre_Zeros(copie, 4),
                   ui::vbExclamation, QString(), ui::vbOK);
    Bouton(f, "bSupprimerArticle").click();
    EXPECT_TRUE(Lu(Tables.Table_Articles, "IDX_NO_ARTICLE", premier, "TITRE_ARTICLE").isValid());

    Choisir(Liste(f, "lbArticles"), valide);
    script.Question(QStringLiteral("Voulez-vous supprimer cet article :\"") + QString(150, QChar(0x00E9)) + QStringLiteral("\" ?"),
                    ui::vbYes);
    Bouton(f, "bSupprimerArticle").click();
    EXPECT_FALSE(Lu(Tables.Table_Articles, "IDX_NO_ARTICLE", valide, "TITRE_ARTICLE").isValid());
    EXPECT_TRUE(Session.Base_Reference_Modifiee);
    EXPECT_EQ(Texte(f, "tTitreArticle").Text(), QStringLiteral("L'Été à Saint-Éloi"));  // the previous one
    EXPECT_EQ(Etiquette(f, "lnbArticles").text(), QStringLiteral("Un seul article"));
}

TEST_F(ArticleTest, ArticleDUnAutreNumeroEtErreurSurFicheVierge) {
    const qint16 ailleurs = Article(qint16(numero + 1), QStringLiteral("Ailleurs"));
    Session.Mode_Administrateur = false;
    auto& f = Ouvrir(ailleurs);
    EXPECT_EQ(Texte(f, "tTitreArticle").Text(), QString());
    EXPECT_TRUE(Bouton(f, "bAjouterArticle").isHidden());
    script.MessageContenant(QStringLiteral("enregistr"), ui::vbOK);
    Bouton(f, "bErreur").click();
    EXPECT_TRUE(erreurs.isEmpty());
    Bouton(f, "bFermer").click();
    EXPECT_EQ(Courants.No_Article_Courant, ailleurs);
}

}  // namespace
