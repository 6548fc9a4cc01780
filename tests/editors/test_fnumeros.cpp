// Issue editor through its window: what it shows, and what a save, a refusal, a
// delete and a close leave in the base; the date boxes' hops.
#include <QDate>
#include <QTest>

#include "editors/fNumeros.h"
#include "numeros_essai.h"
#include "session/textes.h"

using namespace mGazettes;

namespace {

class NumerosTest : public EditeursEssai {
protected:
    void SetUp() override {
        EditeursEssai::SetUp();
        bis = Numero("06 bis", {{"MOIS", 4}, {"AN", 1990}, {"VALIDATION", true}});
        d34 = Numero("3-4", {{"JOUR", 5}, {"MOIS", 1}, {"AN", 1985}, {"NB_PAGES", 48}});
        Numero("12");
        cite = Article(d34, "Souvenirs d'enfance");
        Article(d34, "Lettre inédite");
    }
    fNumeros& Ouvrir(qint16 numero) {
        Courants.No_Gazette_Courant = titre;
        Courants.No_Numero_Courant = numero;
        auto& f = ui::Forms::Instance<fNumeros>();
        f.Load();
        return f;
    }
    QString Stocke(qint16 cle, const char* champ) { return Lu(Tables.Table_Numeros, cle, champ).toString(); }
    void Supprimer(fNumeros& f, const QString& numero, int reponse = ui::vbYes) {
        script.Question("Voulez-vous supprimer ce numéro :\"" + numero + "\" ?", reponse);
        Cliquer(f, "bSupprimer");
    }
    qint16 bis = 0, d34 = 0, cite = 0;
};

TEST_F(NumerosTest, AfficherRefuserEnregistrerPuisAjouter) {
    auto& f = Ouvrir(d34);
    EXPECT_EQ(Lignes(Controle<ui::ListBox>(f, "lbNumero")), (QStringList{"Numéro 06 bis\tavril 1990", "Numéro 3-4\t05 janv. 1985", "Numéro 12\t"}));
    EXPECT_EQ(Lignes(Controle<ui::ListBox>(f, "lbArticles")), (QStringList{"Souvenirs d'enfance", "Lettre inédite"}));
    EXPECT_EQ(Etiquette(f, "lnbNumeros").text() + "|" + Etiquette(f, "lNoNumero").text(), "3 numéros|Num." + Nombre_Zeros(d34, 4));
    Texte(f, "tJour").setText(QString());
    Texte(f, "tNbPages").setText("40000");
    script.Message("Le nombre de pages n'est pas correct", ui::vbExclamation, QString(), ui::vbOK);
    Cliquer(f, "bEnregistrer");
    EXPECT_EQ(Stocke(d34, "NB_PAGES"), "48");
    Texte(f, "tNbPages").setText("52");
    Controle<ui::ComboBox>(f, "cbEditeur").setListIndex(2);
    Cliquer(f, "bEnregistrer");
    EXPECT_EQ(QStringList({Stocke(d34, "JOUR"), Stocke(d34, "NB_PAGES"), Stocke(d34, "NO_EDITEUR"), Stocke(d34, "AUTEUR")}),
              QStringList({"0", "52", QString::number(Controle<ui::ComboBox>(f, "cbEditeur").ItemData(2)), "Jean Martin"}));
    Choisir(f, "lbNumero", bis);  // zeros show empty
    EXPECT_EQ(Texte(f, "tJour").Text() + "|" + Texte(f, "tMois").Text() + "|" + Etiquette(f, "lnbArticles").text(), "|4|Aucun article");
    // A new issue goes under the current title.
    Cliquer(f, "bAjouter");
    EXPECT_FALSE(Controle<QPushButton>(f, "bSupprimer").isEnabled());
    Texte(f, "tNumero").setText("13");
    Cliquer(f, "bEnregistrer");
    const qint16 nouveau = Cle_Max(*Tables.Table_Numeros);
    EXPECT_EQ(Stocke(nouveau, "NUM_NUMERO") + "|" + Stocke(nouveau, "NO_GAZETTE"), "13|" + QString::number(titre));
    Cliquer(f, "bFermer");
    EXPECT_EQ(Courants.No_Numero_Courant, nouveau);
}

TEST_F(NumerosTest, SuppressionRefuseeTantQuUnArticleLeCite) {
    auto& f = Ouvrir(d34);
    script.Message("Ce numéro est encore cité dans l'article n°" + QString::number(cite), ui::vbExclamation, QString(), ui::vbOK);
    Cliquer(f, "bSupprimer");
    Choisir(f, "lbNumero", bis);
    Supprimer(f, "06 bis", ui::vbNo);
    EXPECT_FALSE(Session.Base_Reference_Modifiee);
    Supprimer(f, "06 bis");
    EXPECT_EQ(Stocke(d34, "NUM_NUMERO") + "|" + Stocke(bis, "NUM_NUMERO"), "3-4|");
    EXPECT_EQ(Texte(f, "tNumero").Text() + "|" + Etiquette(f, "lnbNumeros").text(), "3-4|2 numéros");
}

TEST_F(NumerosTest, NumeroDUnAutreTitreNonAfficheEtSansTitreRienNEstAjoute) {
    const qint16 ailleurs = Numero("1", {{"NO_GAZETTE", titre + 1}});
    auto& f = Ouvrir(ailleurs);
    EXPECT_EQ(Texte(f, "tNumero").Text() + Etiquette(f, "lNoNumero").text(), QString());
    Courants.No_Gazette_Courant = 0;
    const long avant = Tables.Table_Numeros->RecordCount();
    Texte(f, "tNumero").setText("1");
    script.Message("Veuillez au préalable sélectionner un gazette.", ui::vbExclamation, QString(), ui::vbOK)
        .MessageBoutons("Voulez-vous enregistrer les modifications ?", ui::vbYesNoCancel + ui::vbQuestion, ui::vbNo);
    Cliquer(f, "bEnregistrer");
    Cliquer(f, "bFermer");
    EXPECT_EQ(Tables.Table_Numeros->RecordCount(), avant);
    EXPECT_EQ(Courants.No_Numero_Courant, ailleurs);
}

TEST_F(NumerosTest, LaDateSauteSeulementQuandOnTape) {
    auto& f = Ouvrir(d34);
    f.show();
    QApplication::setActiveWindow(&f);
    Texte(f, "tJour").setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Texte(f, "tJour").hasFocus(); }));
    Texte(f, "tMois").setText(QString());  // filled by the program: the focus stays
    Texte(f, "tAn").setText(QString());
    Texte(f, "tJour").selectAll();
    for (auto [texte, vers] : {std::pair{"1", "tJour"}, {"2", "tMois"}, {"03", "tAn"}, {"198", "tAn"}, {"7", "tNbPages"}}) {
        QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(texte));
        EXPECT_TRUE(Texte(f, vers).hasFocus()) << texte;
    }
    Texte(f, "tNumero").setFocus();
    Cliquer(f, "bAnnuler");  // the program fills "5", "1", "1985": no hop
    EXPECT_TRUE(Texte(f, "tNumero").hasFocus());
}

}  // namespace
