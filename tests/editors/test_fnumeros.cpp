// Issue editor through its window: what it shows, and what a save, a refusal, a
// list choice, a delete and a close leave in the base; the date boxes' hops.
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
        bis = Numero(QStringLiteral("06 bis"), {{"MOIS", 4}, {"AN", 1990}, {"VALIDATION", true}});
        d34 = Numero(QStringLiteral("3-4"), {{"JOUR", 5}, {"MOIS", 1}, {"AN", 1985}, {"NB_PAGES", 48}});
        d12 = Numero(QStringLiteral("12"));
        cite = Article(d34, QStringLiteral("Souvenirs d'enfance"));
        Article(d34, QStringLiteral("Lettre inédite"));
    }
    fNumeros& Ouvrir(qint16 numero) {
        Courants.No_Gazette_Courant = titre;
        Courants.No_Numero_Courant = numero;
        auto& f = ui::Forms::Instance<fNumeros>();
        f.Load();
        return f;
    }
    QVariant Stocke(qint16 cle, const char* champ) { return Lu(Tables.Table_Numeros, cle, champ); }
    void Supprimer(fNumeros& f, const char* numero, int reponse = ui::vbYes) {
        script.Question(QStringLiteral("Voulez-vous supprimer ce numéro :\"%1\" ?").arg(QString::fromUtf8(numero)), reponse);
        Cliquer(f, "bSupprimer");
    }
    qint16 bis = 0, d34 = 0, d12 = 0, cite = 0;
};

TEST_F(NumerosTest, AfficherPuisEnregistrerAvecUnRefusEnChemin) {
    auto& f = Ouvrir(d34);
    EXPECT_EQ(Lignes(Controle<ui::ListBox>(f, "lbNumero")),
              (QStringList{"Numéro 06 bis\tavril 1990", "Numéro 3-4\t05 janv. 1985", "Numéro 12\t"}));
    EXPECT_EQ(Lignes(Controle<ui::ListBox>(f, "lbArticles")), (QStringList{"Souvenirs d'enfance", "Lettre inédite"}));
    EXPECT_EQ(Etiquette(f, "lnbNumeros").text() + "|" + Etiquette(f, "lNoNumero").text(), "3 numéros|Num." + Nombre_Zeros(d34, 4));
    Texte(f, "tJour").setText(QString());
    Texte(f, "tNbPages").setText(QStringLiteral("40000"));
    script.Message(QStringLiteral("Le nombre de pages n'est pas correct"), ui::vbExclamation, QString(), ui::vbOK);
    Cliquer(f, "bEnregistrer");
    EXPECT_EQ(Stocke(d34, "NB_PAGES").toInt(), 48);
    Texte(f, "tNbPages").setText(QStringLiteral("52"));
    Controle<ui::ComboBox>(f, "cbEditeur").setListIndex(2);
    Cliquer(f, "bEnregistrer");
    EXPECT_EQ(QStringList({Stocke(d34, "JOUR").toString(), Stocke(d34, "NB_PAGES").toString(), Stocke(d34, "NO_EDITEUR").toString(),
                           Stocke(d34, "AUTEUR").toString(), Stocke(d34, "DATE_MAJ").toDate().toString()}),
              QStringList({"0", "52", QString::number(Controle<ui::ComboBox>(f, "cbEditeur").ItemData(2)), "Jean Martin",
                           QDate::currentDate().toString()}));
    EXPECT_TRUE(Session.Base_Reference_Modifiee);
    Choisir(f, "lbNumero", bis);  // zeros show empty
    EXPECT_EQ(Texte(f, "tJour").Text() + "|" + Texte(f, "tMois").Text() + "|" + Etiquette(f, "lnbArticles").text(),
              QStringLiteral("|4|Aucun article"));
}

TEST_F(NumerosTest, NouveauNumeroEtChoixQuiEnregistreDAbord) {
    auto& f = Ouvrir(0);
    EXPECT_FALSE(Controle<QPushButton>(f, "bSupprimer").isEnabled());
    Texte(f, "tNumero").setText(QStringLiteral("13"));
    Cliquer(f, "bEnregistrer");
    const qint16 nouveau = Cle_Max(*Tables.Table_Numeros);
    EXPECT_EQ(Stocke(nouveau, "NUM_NUMERO").toString() + "|" + Stocke(nouveau, "NO_GAZETTE").toString(), "13|" + QString::number(titre));
    Controle<ui::TextBoxMulti>(f, "tNote").setText(QStringLiteral("Numéro spécial\r\nhors série"));
    Choisir(f, "lbNumero", d12);
    EXPECT_EQ(Stocke(nouveau, "NOTE").toString(), QStringLiteral("Numéro spécial\r\nhors série"));
    EXPECT_EQ(Texte(f, "tNumero").Text(), QStringLiteral("12"));  // the line clicked
    Cliquer(f, "bFermer");
    EXPECT_EQ(Courants.No_Numero_Courant, d12);
}

TEST_F(NumerosTest, SuppressionRefuseeTantQuUnArticleLeCite) {
    auto& f = Ouvrir(d34);
    script.Message(QStringLiteral("Ce numéro est encore cité dans l'article n°") + QString::number(cite), ui::vbExclamation, QString(), ui::vbOK);
    Cliquer(f, "bSupprimer");
    Choisir(f, "lbNumero", bis);
    Supprimer(f, "06 bis", ui::vbNo);
    EXPECT_FALSE(Session.Base_Reference_Modifiee);
    Supprimer(f, "06 bis");
    Choisir(f, "lbNumero", d12);
    Supprimer(f, "12");
    EXPECT_TRUE(Stocke(d34, "NUM_NUMERO").isValid());
    EXPECT_FALSE(Stocke(bis, "NUM_NUMERO").isValid() || Stocke(d12, "NUM_NUMERO").isValid());
    EXPECT_EQ(Texte(f, "tNumero").Text() + "|" + Etiquette(f, "lnbNumeros").text(), QStringLiteral("3-4|Un seul numéro"));
}

TEST_F(NumerosTest, NumeroDUnAutreTitreNiAfficheNiRendu) {
    const qint16 ailleurs = Numero(QStringLiteral("1"), {{"NO_GAZETTE", titre + 1}});
    auto& f = Ouvrir(ailleurs);
    EXPECT_EQ(Texte(f, "tNumero").Text() + Etiquette(f, "lNoNumero").text(), QString());
    Cliquer(f, "bFermer");
    EXPECT_EQ(Courants.No_Numero_Courant, ailleurs);
}

TEST_F(NumerosTest, SansTitreRienNEstAjoute) {
    titre = 0;
    auto& f = Ouvrir(0);
    const long avant = Tables.Table_Numeros->RecordCount();
    Texte(f, "tNumero").setText(QStringLiteral("1"));
    script.Message(QStringLiteral("Veuillez au préalable sélectionner un gazette."), ui::vbExclamation, QString(), ui::vbOK)
        .MessageBoutons(QStringLiteral("Voulez-vous enregistrer les modifications ?"), ui::vbYesNoCancel + ui::vbQuestion, ui::vbNo);
    Cliquer(f, "bEnregistrer");
    Cliquer(f, "bFermer");
    EXPECT_EQ(Tables.Table_Numeros->RecordCount(), avant);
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
