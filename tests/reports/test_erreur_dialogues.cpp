// The three error-report dialogs, opened as the editors' "Erreur" buttons open them.
#include <gtest/gtest.h>

#include "erreurs_essai.h"
#include "reports/fErreurArticle.h"
#include "reports/fErreurGazette.h"
#include "reports/fErreurNumero.h"
#include "session/fenetres.h"
#include "session/textes.h"

using namespace mGazettes;

namespace {

class ErreurDialogues : public ErreursEssai {
protected:
    // Opens the issue dialog through its opener; the driver answers inside it.
    // message: the box expected inside it, if any.
    void Numero(std::function<void(fErreurNumero&)> pilote, const QString& message = QString()) {
        script.Modal<fErreurNumero>(std::move(pilote));
        if (!message.isEmpty()) script.Message(message);
        Fenetre_Montrer(Fenetres().Erreur_Numero);
    }
    static void Proposer(QWidget& f, const QString& apres, const QString& note) {
        Controle<ui::TextBox>(f, "tApres").setText(apres);
        Controle<ui::TextBoxMulti>(f, "tNote").setText(note);
    }
    QString Confirmation(const QString& champ) {
        return QStringLiteral("L'erreur sur le champ : \"") + champ + QStringLiteral("\" a bien été prise en compte.");
    }
};

TEST_F(ErreurDialogues, NouveauRapportSurUnNumero) {
    const Ref r = Premier_Article();
    Ecrire(EN(), {1});
    Ecrire(EN(), {2});
    Ecrire(EN(), {5});
    Contexte_Erreur = {};
    Contexte_Erreur.Erreur_No_Numero = qint16(r.noNumero);
    Contexte_Erreur.Erreur_Nom_Champ = QStringLiteral("NUM_NUMERO");
    Contexte_Erreur.Erreur_Champ_Avant = QStringLiteral("06 bis");
    const QString longue = QString(300, QChar(u'é'));
    script.Modal<fErreurNumero>([&](fErreurNumero& f) {
        EXPECT_EQ(Texte(f, "lNoNumero"), Numero_Libelle(qint16(r.noNumero)));
        EXPECT_EQ(Texte(f, "lNoTitre"), Gazette_Libelle(qint16(r.noGazette)));
        EXPECT_EQ(Texte(f, "lTitreGazette"), r.titre);
        EXPECT_EQ(Texte(f, "lNumero"), r.numNumero);
        EXPECT_EQ(Texte(f, "lChamp"), QStringLiteral("NUM_NUMERO"));
        EXPECT_EQ(Texte(f, "lAvant"), QStringLiteral("06 bis"));
        Proposer(f, longue, QStringLiteral("Ligne 1\r\nLigne 2"));
        Cliquer(f, "bOk");
    });
    script.Message(Confirmation(QStringLiteral("NUM_NUMERO")), ui::vbInformation, QString(), ui::vbOK);
    Fenetre_Montrer(Fenetres().Erreur_Numero);
    ASSERT_TRUE(Existe(EN(), QStringLiteral("NO_ERR_NUMERO"), 6));  // after 1, 2, 5: 6
    EXPECT_EQ(EN()["NO_NUMERO"].Value().toInt(), r.noNumero);
    EXPECT_EQ(EN()["NO_GAZETTE"].Value().toInt(), r.noGazette);
    EXPECT_EQ(EN()["TITRE_GAZETTE"].Value().toString(), r.titre);
    EXPECT_EQ(EN()["UTILISATEUR"].Value().toString(), QStringLiteral("Jean Martin"));
    EXPECT_EQ(EN()["CHAMP_APRES"].Value().toString(), longue.left(255));
    EXPECT_EQ(EN()["NOTE"].Value().toString(), QStringLiteral("Ligne 1\r\nLigne 2"));
    EXPECT_EQ(EN()["DATE_CORRECTION"].Value().toDate(), QDate::currentDate());
    EXPECT_EQ(Contexte_Erreur.Erreur_Mode, 0);
}

TEST_F(ErreurDialogues, ModificationPuisAnnulerPuisNouveau) {
    const Ref r = Premier_Article();
    Ecrire(EN(), {3, 99, r.noNumero, 0, QStringLiteral("Ancien titre"), QStringLiteral("JOUR"), QStringLiteral("5")});
    Contexte_Erreur.Erreur_Mode = -3;
    Contexte_Erreur.Erreur_No_Numero = qint16(r.noNumero);
    Contexte_Erreur.Erreur_Nom_Champ = QStringLiteral("JOUR");
    Contexte_Erreur.Erreur_Champ_Avant = QStringLiteral("5");
    Contexte_Erreur.Erreur_Champ_Apres = QStringLiteral("6");
    // Annuler leaves the report as it was, and Erreur_Mode back to 0.
    Numero([&](fErreurNumero& f) {
        EXPECT_EQ(Controle<ui::TextBox>(f, "tApres").Text(), QStringLiteral("6"));
        Proposer(f, QStringLiteral("7"), QString());
        Cliquer(f, "bAnnuler");
    });
    EXPECT_EQ(Contexte_Erreur.Erreur_Mode, 0);
    EXPECT_EQ(EN().RecordCount(), 1);
    ASSERT_TRUE(Existe(EN(), QStringLiteral("NO_ERR_NUMERO"), 3));
    EXPECT_TRUE(EN()["CHAMP_APRES"].IsNull());

    Contexte_Erreur.Erreur_Mode = -3;
    Numero([&](fErreurNumero& f) { Cliquer(f, "bOk"); }, Confirmation(QStringLiteral("JOUR")));
    EXPECT_EQ(EN().RecordCount(), 1);
    ASSERT_TRUE(Existe(EN(), QStringLiteral("NO_ERR_NUMERO"), 3));
    EXPECT_EQ(EN()["TITRE_GAZETTE"].Value().toString(), r.titre);  // the title's present name
    EXPECT_EQ(EN()["NO_GAZETTE"].Value().toInt(), r.noGazette);
    EXPECT_EQ(EN()["UTILISATEUR"].Value().toString(), QStringLiteral("Jean Martin"));
    EXPECT_EQ(EN()["CHAMP_APRES"].Value().toString(), QStringLiteral("6"));

    // The next report from an editor is a new one.
    Numero([&](fErreurNumero& f) { Cliquer(f, "bOk"); }, Confirmation(QStringLiteral("JOUR")));
    EXPECT_EQ(EN().RecordCount(), 2);
    EXPECT_TRUE(Existe(EN(), QStringLiteral("NO_ERR_NUMERO"), 4));
}

TEST_F(ErreurDialogues, EnregistrementsAbsents) {
    // An issue the reference base no longer holds: numbers kept, texts empty.
    Contexte_Erreur.Erreur_No_Numero = 32000;
    Contexte_Erreur.Erreur_Nom_Champ = QStringLiteral("NB_PAGES");
    Numero([&](fErreurNumero& f) {
        EXPECT_EQ(Texte(f, "lNoNumero"), QStringLiteral("Num.32000"));
        EXPECT_EQ(Texte(f, "lTitreGazette"), QString());
        EXPECT_EQ(Texte(f, "lNumero"), QString());
        Cliquer(f, "bOk");
    }, Confirmation(QStringLiteral("NB_PAGES")));
    ASSERT_TRUE(Existe(EN(), QStringLiteral("NO_ERR_NUMERO"), 1));
    EXPECT_EQ(EN()["NO_NUMERO"].Value().toInt(), 32000);
    EXPECT_EQ(EN()["NO_GAZETTE"].Value().toInt(), 0);
    EXPECT_EQ(EN()["TITRE_GAZETTE"].Value().toString(), QString());

    // A modified report keeps what it stored of a record that is gone.
    Ecrire(EN(), {2, 12, 31000, 0, QStringLiteral("Le Temps d'autrefois"), QStringLiteral("AN")});
    Contexte_Erreur.Erreur_Mode = -2;
    Contexte_Erreur.Erreur_No_Numero = 31000;
    Contexte_Erreur.Erreur_Nom_Champ = QStringLiteral("AN");
    Numero([&](fErreurNumero& f) { Cliquer(f, "bOk"); }, Confirmation(QStringLiteral("AN")));
    ASSERT_TRUE(Existe(EN(), QStringLiteral("NO_ERR_NUMERO"), 2));
    EXPECT_EQ(EN()["NO_GAZETTE"].Value().toInt(), 12);
    EXPECT_EQ(EN()["NO_NUMERO"].Value().toInt(), 31000);
    EXPECT_EQ(EN()["TITRE_GAZETTE"].Value().toString(), QStringLiteral("Le Temps d'autrefois"));

    // A report to modify that is gone: a message, nothing written.
    Contexte_Erreur.Erreur_Mode = -9;
    Numero([&](fErreurNumero& f) { Cliquer(f, "bOk"); }, QStringLiteral("L'erreur n°09 n'existe plus : la modification n'est pas enregistrée."));
    EXPECT_EQ(EN().RecordCount(), 2);
}

TEST_F(ErreurDialogues, NumeroMaximal) {
    Ecrire(EN(), {32767});
    Numero([&](fErreurNumero& f) { Cliquer(f, "bOk"); }, QStringLiteral("Le nombre maximal de 32767 erreurs est atteint : cette erreur ne peut pas être enregistrée."));
    EXPECT_EQ(EN().RecordCount(), 1);
    EXPECT_EQ(EN().EditMode(), dao::dbEditNone);
}

TEST_F(ErreurDialogues, TitreEtArticle) {
    const Ref r = Premier_Article();
    Contexte_Erreur.Erreur_No_Gazette = qint16(r.noGazette);
    Contexte_Erreur.Erreur_No_Article = qint16(r.noArticle);
    Contexte_Erreur.Erreur_Nom_Champ = QString(60, QChar(u'N'));  // cut to the column
    script.Modal<fErreurGazette>([&](fErreurGazette& f) {
        EXPECT_EQ(f.Caption(), QStringLiteral("Saisie d'une erreur d'un gazette ou d'une revue"));
        EXPECT_EQ(Texte(f, "lNoGazette"), Gazette_Libelle(qint16(r.noGazette)));
        EXPECT_EQ(Texte(f, "lGazette"), r.titre);
        Cliquer(f, "bOk");
    });
    script.Message(Confirmation(Contexte_Erreur.Erreur_Nom_Champ));
    Fenetre_Montrer(Fenetres().Erreur_Gazette);
    ASSERT_TRUE(Existe(EG(), QStringLiteral("NO_ERR_GAZETTE"), 1));
    EXPECT_EQ(EG()["NO_GAZETTE"].Value().toInt(), r.noGazette);
    EXPECT_EQ(EG()["NOM_CHAMP"].Value().toString(), QString(50, QChar(u'N')));

    Contexte_Erreur.Erreur_Nom_Champ = QStringLiteral("TITRE_ARTICLE");
    script.Modal<fErreurArticle>([&](fErreurArticle& f) {
        EXPECT_EQ(Texte(f, "lNoArticle"), Article_Libelle(qint16(r.noArticle)));
        EXPECT_EQ(Texte(f, "lNoGazette"), Gazette_Libelle(qint16(r.noGazette)));
        EXPECT_EQ(Texte(f, "lArticle"), r.titreArticle);
        EXPECT_TRUE(Texte(f, "lNumero").endsWith(r.numNumero));
        // The close box closes without writing.
        f.close();
    });
    Fenetre_Montrer(Fenetres().Erreur_Article);
    EXPECT_EQ(EA().RecordCount(), 0);
    script.Modal<fErreurArticle>([&](fErreurArticle& f) { Cliquer(f, "bOk"); });
    script.Message(Confirmation(QStringLiteral("TITRE_ARTICLE")));
    Fenetre_Montrer(Fenetres().Erreur_Article);
    ASSERT_TRUE(Existe(EA(), QStringLiteral("NO_ERR_ARTICLE"), 1));
    EXPECT_EQ(EA()["NO_GAZETTE"].Value().toInt(), r.noGazette);
    EXPECT_EQ(EA()["NO_NUMERO"].Value().toInt(), r.noNumero);
    EXPECT_EQ(EA()["NO_ARTICLE"].Value().toInt(), r.noArticle);
}

}  // namespace
