// Issue editor through its window: what it shows, what a save, a delete, a list
// choice and a close leave in the base, and the date boxes' focus hops.
#include <QDate>
#include <QTest>

#include "editors/editeur_commun.h"
#include "editors/fNumeros.h"
#include "numeros_essai.h"
#include "session/textes.h"

using namespace mGazettes;

namespace {

class NumerosTest : public EditeursEssai {
protected:
    void SetUp() override {
        EditeursEssai::SetUp();
        bis = Numero(QStringLiteral("06 bis"), {{"JOUR", 0}, {"MOIS", 4}, {"AN", 1990}, {"NB_PAGES", 0}, {"NO_FORMAT", 2},
                                                {"NOTE", QStringLiteral("Tirage limité\r\nsur vergé")}, {"VALIDATION", true}});
        double34 = Numero(QStringLiteral("3-4"), {{"JOUR", 5}, {"MOIS", 1}, {"AN", 1985}, {"NB_PAGES", 48}});
        dernier = Numero(QStringLiteral("12"));
        cite = Article(double34, QStringLiteral("Souvenirs d'enfance"));
        Article(double34, QStringLiteral("Lettre inédite"));
    }
    fNumeros& Ouvrir(qint16 numero) {
        Courants.No_Gazette_Courant = titre;
        Courants.No_Numero_Courant = numero;
        return Charger<fNumeros>();
    }
    qint16 bis = 0, double34 = 0, dernier = 0, cite = 0;
};

TEST_F(NumerosTest, UnNumeroAvecSesArticles) {
    auto& f = Ouvrir(double34);
    EXPECT_EQ(Etiquette(f, "lTitreGazette").text(), QStringLiteral("Le Courrier de l'Été"));
    EXPECT_EQ(Lignes(Liste(f, "lbNumero")), (QStringList{QStringLiteral("Numéro 06 bis\tavril 1990"),
                                                         QStringLiteral("Numéro 3-4\t05 janv. 1985"),
                                                         QStringLiteral("Numéro 12\t")}));
    EXPECT_EQ(Etiquette(f, "lnbNumeros").text(), QStringLiteral("3 numéros"));
    EXPECT_EQ(Texte(f, "tNumero").Text(), QStringLiteral("3-4"));
    EXPECT_EQ(Texte(f, "tJour").Text(), QStringLiteral("5"));
    EXPECT_EQ(Texte(f, "tNbPages").Text(), QStringLiteral("48"));
    EXPECT_EQ(Etiquette(f, "lNoNumero").text(), QStringLiteral("Num.") + Nombre_Zeros(double34, 4));
    EXPECT_EQ(Lignes(Liste(f, "lbArticles")), (QStringList{QStringLiteral("Souvenirs d'enfance"), QStringLiteral("Lettre inédite")}));
    EXPECT_EQ(Etiquette(f, "lnbArticles").text(), QStringLiteral("2 articles"));
    EXPECT_FALSE(Bouton(f, "bEnregistrer").isEnabled());
    EXPECT_TRUE(Bouton(f, "bSupprimer").isEnabled());

    // Zeros show empty; a validated issue's box reads red.
    Choisir(Liste(f, "lbNumero"), bis);
    EXPECT_EQ(Texte(f, "tJour").Text(), QString());
    EXPECT_EQ(Texte(f, "tMois").Text(), QStringLiteral("4"));
    EXPECT_EQ(Texte(f, "tNbPages").Text(), QString());
    EXPECT_TRUE(Case(f).isChecked());
    EXPECT_EQ(Etiquette(f, "lnbArticles").text(), QStringLiteral("Aucun article"));
}

TEST_F(NumerosTest, EnregistrerEcritLesChampsEtLesTampons) {
    auto& f = Ouvrir(double34);
    Texte(f, "tNumero").setText(QStringLiteral("3-4 bis"));
    Texte(f, "tJour").setText(QString());
    Texte(f, "tAn").setText(QStringLiteral("1986"));
    Combo(f, "cbEditeur").setListIndex(2);
    EXPECT_EQ(editeurs::Couleur_Texte(Texte(f, "tAn")), editeurs::Rouge);
    EXPECT_FALSE(Bouton(f, "bAjouter").isEnabled());
    Bouton(f, "bEnregistrer").click();

    auto lu = [&](const char* champ) { return Lu(Tables.Table_Numeros, "IDX_NUMERO_NO", double34, champ); };
    EXPECT_EQ(lu("NUM_NUMERO").toString(), QStringLiteral("3-4 bis"));
    EXPECT_EQ(lu("JOUR").toInt(), 0);
    EXPECT_EQ(lu("AN").toInt(), 1986);
    EXPECT_EQ(lu("NB_PAGES").toInt(), 48);
    EXPECT_EQ(lu("NO_EDITEUR").toInt(), Combo(f, "cbEditeur").ItemData(2));
    EXPECT_EQ(lu("NO_GAZETTE").toInt(), titre);
    EXPECT_EQ(lu("DATE_MAJ").toDate(), QDate::currentDate());
    EXPECT_EQ(lu("AUTEUR").toString(), QStringLiteral("Jean Martin"));
    EXPECT_FALSE(lu("VALIDATION").toBool());
    EXPECT_TRUE(Session.Base_Reference_Modifiee);
    EXPECT_EQ(editeurs::Couleur_Texte(Texte(f, "tAn")), editeurs::Noir);
    EXPECT_EQ(Liste(f, "lbNumero").List(1), QStringLiteral("Numéro 3-4 bis\tjanv. 1986"));
}

TEST_F(NumerosTest, NouveauNumeroRenduALaFermeture) {
    auto& f = Ouvrir(0);
    EXPECT_EQ(Etiquette(f, "lDateMaj").text(), Sans_Null(QDate::currentDate()));
    EXPECT_FALSE(Bouton(f, "bSupprimer").isEnabled());
    EXPECT_TRUE(Bouton(f, "bApres").isHidden());
    Texte(f, "tNumero").setText(QStringLiteral("13"));
    Texte(f, "tNbPages").setText(QStringLiteral("32"));
    Bouton(f, "bEnregistrer").click();
    const qint16 nouveau = Cle_Max(*Tables.Table_Numeros, "IDX_NUMERO_NO", "NO_NUMERO");
    EXPECT_EQ(Lu(Tables.Table_Numeros, "IDX_NUMERO_NO", nouveau, "NUM_NUMERO").toString(), QStringLiteral("13"));
    EXPECT_EQ(Lu(Tables.Table_Numeros, "IDX_NUMERO_NO", nouveau, "NO_GAZETTE").toInt(), titre);
    EXPECT_EQ(Lu(Tables.Table_Numeros, "IDX_NUMERO_NO", nouveau, "NB_PAGES").toInt(), 32);
    EXPECT_EQ(Liste(f, "lbNumero").ItemData(Liste(f, "lbNumero").ListIndex()), nouveau);
    Bouton(f, "bFermer").click();
    EXPECT_EQ(Courants.No_Numero_Courant, nouveau);
}

TEST_F(NumerosTest, RefusDeSaisieRienNEstEcrit) {
    struct Cas {
        const char* controle;
        const char* texte;
        QString message;
    } cas[] = {
        {"tJour", "32", QStringLiteral("Le jour de parution n'est pas correct")},
        {"tMois", "mars", QStringLiteral("Le mois de parution n'est pas numérique")},
        {"tNbPages", "40000", QStringLiteral("Le nombre de pages n'est pas correct")},
        {"tNumero", "  ", QStringLiteral("Le numéro du gazette ou de la revue est absent")},
        {"tNumero", "6 bis", QString()},  // "6BIS" is not "06BIS": accepted
    };
    for (const Cas& c : cas) {
        auto& f = Ouvrir(dernier);
        Texte(f, c.controle).setText(QString::fromUtf8(c.texte));
        if (!c.message.isEmpty()) script.Message(c.message, ui::vbExclamation, QString(), ui::vbOK);
        Bouton(f, "bEnregistrer").click();
        EXPECT_EQ(Bouton(f, "bEnregistrer").isEnabled(), !c.message.isEmpty()) << c.texte;
        EXPECT_EQ(Lu(Tables.Table_Numeros, "IDX_NUMERO_NO", dernier, "NUM_NUMERO").toString(),
                  c.message.isEmpty() ? QStringLiteral("6 bis") : QStringLiteral("12"));
        if (!c.message.isEmpty()) script.MessageBoutons(QStringLiteral("Voulez-vous enregistrer les modifications ?"),
                                                      ui::vbYesNoCancel + ui::vbQuestion, ui::vbNo);
        Bouton(f, "bFermer").click();
        ASSERT_FALSE(f.Charge());
    }
}

TEST_F(NumerosTest, SuppressionRefuseeOuSuivie) {
    auto& f = Ouvrir(double34);
    script.Message(QStringLiteral("Ce numéro est encore cité dans l'article n°") + QString::number(cite), ui::vbExclamation,
                   QString(), ui::vbOK);
    Bouton(f, "bSupprimer").click();
    EXPECT_TRUE(Lu(Tables.Table_Numeros, "IDX_NUMERO_NO", double34, "NUM_NUMERO").isValid());

    Choisir(Liste(f, "lbNumero"), bis);
    script.Question(QStringLiteral("Voulez-vous supprimer ce numéro :\"06 bis\" ?"), ui::vbNo);
    Bouton(f, "bSupprimer").click();
    EXPECT_TRUE(Lu(Tables.Table_Numeros, "IDX_NUMERO_NO", bis, "NUM_NUMERO").isValid());
    EXPECT_FALSE(Session.Base_Reference_Modifiee);

    // Yes: the following issue is shown; after the last one, the previous.
    script.Question(QStringLiteral("Voulez-vous supprimer ce numéro :\"06 bis\" ?"), ui::vbYes);
    Bouton(f, "bSupprimer").click();
    EXPECT_FALSE(Lu(Tables.Table_Numeros, "IDX_NUMERO_NO", bis, "NUM_NUMERO").isValid());
    EXPECT_TRUE(Session.Base_Reference_Modifiee);
    EXPECT_EQ(Texte(f, "tNumero").Text(), QStringLiteral("3-4"));
    Choisir(Liste(f, "lbNumero"), dernier);
    script.Question(QStringLiteral("Voulez-vous supprimer ce numéro :\"12\" ?"), ui::vbYes);
    Bouton(f, "bSupprimer").click();
    EXPECT_EQ(Texte(f, "tNumero").Text(), QStringLiteral("3-4"));
    EXPECT_EQ(Etiquette(f, "lnbNumeros").text(), QStringLiteral("Un seul numéro"));
}

TEST_F(NumerosTest, ChoixDansLaListeEnregistreDAbord) {
    auto& f = Ouvrir(dernier);
    Controle<ui::TextBoxMulti>(f, "tNote").setText(QStringLiteral("Numéro spécial\r\nhors série"));
    Choisir(Liste(f, "lbNumero"), double34);
    EXPECT_EQ(Lu(Tables.Table_Numeros, "IDX_NUMERO_NO", dernier, "NOTE").toString(), QStringLiteral("Numéro spécial\r\nhors série"));
    EXPECT_EQ(Texte(f, "tNumero").Text(), QStringLiteral("3-4"));  // the line clicked, not the one saved
    EXPECT_FALSE(Bouton(f, "bEnregistrer").isEnabled());
}

TEST_F(NumerosTest, NumeroDUnAutreTitreNiAfficheNiRendu) {
    const qint16 ailleurs = Numero(QStringLiteral("1"), {{"NO_GAZETTE", titre + 1}});
    auto& f = Ouvrir(ailleurs);
    EXPECT_EQ(Texte(f, "tNumero").Text(), QString());
    EXPECT_EQ(Liste(f, "lbNumero").ListIndex(), -1);
    EXPECT_EQ(Etiquette(f, "lNoNumero").text(), QString());
    Bouton(f, "bFermer").click();
    EXPECT_EQ(Courants.No_Numero_Courant, ailleurs);
    EXPECT_EQ(Lu(Tables.Table_Numeros, "IDX_NUMERO_NO", ailleurs, "NO_GAZETTE").toInt(), titre + 1);
}

TEST_F(NumerosTest, LaDateSauteSeulementQuandOnTape) {
    auto& f = Ouvrir(double34);
    f.show();
    QApplication::setActiveWindow(&f);
    Texte(f, "tJour").setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Texte(f, "tJour").hasFocus(); }));
    // The program showing "05" filled the boxes without hopping.
    Texte(f, "tJour").selectAll();
    QTest::keyClicks(&Texte(f, "tJour"), QStringLiteral("1"));
    EXPECT_TRUE(Texte(f, "tJour").hasFocus());
    QTest::keyClicks(&Texte(f, "tJour"), QStringLiteral("2"));
    EXPECT_TRUE(Texte(f, "tMois").hasFocus());
    Texte(f, "tMois").selectAll();
    QTest::keyClicks(&Texte(f, "tMois"), QStringLiteral("03"));
    EXPECT_TRUE(Texte(f, "tAn").hasFocus());
    Texte(f, "tAn").selectAll();
    QTest::keyClicks(&Texte(f, "tAn"), QStringLiteral("1987"));
    EXPECT_TRUE(Texte(f, "tNbPages").hasFocus());
    // Annuler fills the boxes again: the focus stays where it is.
    Bouton(f, "bAnnuler").click();
    EXPECT_TRUE(Texte(f, "tNbPages").hasFocus());
    EXPECT_EQ(Texte(f, "tAn").Text(), QStringLiteral("1985"));
}

TEST_F(NumerosTest, SessionUtilisateurLectureEtErreur) {
    Session.Mode_Administrateur = false;
    auto& f = Ouvrir(double34);
    for (const char* b : {"bAjouter", "bSupprimer", "bEnregistrer", "bAnnuler"}) EXPECT_TRUE(Bouton(f, b).isHidden()) << b;
    Texte(f, "tNumero").setText(QStringLiteral("34"));
    EXPECT_EQ(editeurs::Couleur_Texte(Texte(f, "tNumero")), editeurs::Rouge);
    Contexte_Erreur.Erreur_Nom_Champ = QStringLiteral("AN");
    script.Question(QStringLiteral("Est-ce bien le champ : \"AN\"\nque vous voulez signaler en erreur,\n"
                                   "sinon, cliquez sur le champ concerné ?"),
                    ui::vbYes);
    Bouton(f, "bErreur").click();
    EXPECT_EQ(erreurs, QList<int>{double34});
    Bouton(f, "bFermer").click();  // nothing asked
    EXPECT_FALSE(f.Charge());
    EXPECT_EQ(Lu(Tables.Table_Numeros, "IDX_NUMERO_NO", double34, "NUM_NUMERO").toString(), QStringLiteral("3-4"));
}

}  // namespace
