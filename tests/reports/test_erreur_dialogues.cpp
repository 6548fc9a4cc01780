// The three error-report dialogs, opened as the editors' "Erreur" buttons open them.
#include "erreurs_essai.h"
#include "reports/fErreurArticle.h"
#include "reports/fErreurGazette.h"
#include "reports/fErreurNumero.h"
#include "session/textes.h"

using namespace mGazettes;
using essai::Cliquer;
using essai::Ecrire;

namespace {

// Helpers that open a report dialog the way the editors do. The driver and any expected message
// box are queued on the script before Fenetre_Montrer, so each one is used when its window or box
// appears, in queue order.
class ErreurDialogues : public ErreursEssai {
protected:
    // Opens the issue dialog through its opener; the driver answers inside it, then the box `message` if any.
    void Numero(std::function<void(fErreurNumero&)> pilote, const QString& message = QString()) {
        // The driver is queued before the message, because the confirmation or refusal box only
        // comes after the dialog has been answered.
        script.Modal<fErreurNumero>(std::move(pilote));
        if (!message.isEmpty()) script.Message(message);
        Fenetre_Montrer(Fenetres().Erreur_Numero);
    }
    // Presses only OK, so the test checks what the dialog stores or says using the context set
    // beforehand.
    void Numero_Ok(const QString& message) {
        Numero([](fErreurNumero& f) { Cliquer(f, "bOk"); }, message);
    }
    // The wording expected after a report is stored. The field name appears between quotes, for
    // example "NB_PAGES".
    static QString Confirmation(const QString& champ) {
        return QStringLiteral("L'erreur sur le champ : \"") + champ + QStringLiteral("\" a bien été prise en compte.");
    }
    // The fields of the current report.
    static QStringList Champs(dao::Recordset& t, const QStringList& noms) {
        QStringList r;
        for (const QString& n : noms) r << t[n].Value().toString();
        return r;
    }
};

TEST_F(ErreurDialogues, NouveauRapportSurUnNumero) {
    const Ref r = Premier_Article();
    for (int no : {1, 2, 5}) Ecrire(EN(), {.no = no});
    Contexte_Erreur.Erreur_No_Numero = qint16(r.noNumero);
    Contexte_Erreur.Erreur_Nom_Champ = QStringLiteral("NUM_NUMERO");
    // Three hundred characters, so the stored CHAMP_APRES shows the limit of 255 that is checked
    // below.
    const QString longue = QString(300, QChar(u'é'));
    Numero([&](fErreurNumero& f) {
        EXPECT_EQ(QStringList({Texte(f, "lNoNumero"), Texte(f, "lNoTitre"), Texte(f, "lTitreGazette"), Texte(f, "lNumero")}),
                  QStringList({Numero_Libelle(qint16(r.noNumero)), Gazette_Libelle(qint16(r.noGazette)), r.titre, r.numNumero}));
        Controle<ui::TextBox>(f, "tApres").setText(longue);
        // The note keeps its CRLF break as typed; the expected NOTE is the same two lines.
        Controle<ui::TextBoxMulti>(f, "tNote").setText(QStringLiteral("Ligne 1\r\nLigne 2"));
        Cliquer(f, "bOk");
    }, Confirmation(QStringLiteral("NUM_NUMERO")));
    ASSERT_TRUE(Existe(EN(), QStringLiteral("NO_ERR_NUMERO"), 6));  // after 1, 2, 5: 6
    // UTILISATEUR is expected to be the session's user name, not a value typed in the dialog.
    EXPECT_EQ(Champs(EN(), {"NO_NUMERO", "NO_GAZETTE", "TITRE_GAZETTE", "UTILISATEUR", "CHAMP_APRES", "NOTE"}),
              QStringList({QString::number(r.noNumero), QString::number(r.noGazette), r.titre, "Jean Martin", longue.left(255),
                           "Ligne 1\r\nLigne 2"}));
    // The correction date is today's date, taken when the report is stored.
    EXPECT_EQ(EN()["DATE_CORRECTION"].Value().toDate(), QDate::currentDate());
}

TEST_F(ErreurDialogues, EnregistrementsAbsents) {
    // An issue the reference base no longer holds: numbers kept, texts empty.
    Contexte_Erreur.Erreur_No_Numero = 32000;
    Contexte_Erreur.Erreur_Nom_Champ = QStringLiteral("NB_PAGES");
    Numero([&](fErreurNumero& f) {
        // The number label is the only non-empty one of the three, so the concatenation equals
        // "Num.32000" alone.
        EXPECT_EQ(Texte(f, "lNoNumero") + Texte(f, "lTitreGazette") + Texte(f, "lNumero"), QStringLiteral("Num.32000"));
        Cliquer(f, "bOk");
    }, Confirmation(QStringLiteral("NB_PAGES")));
    ASSERT_TRUE(Existe(EN(), QStringLiteral("NO_ERR_NUMERO"), 1));
    // With no issue found, the stored gazette number falls back to 0 and its title to empty.
    EXPECT_EQ(Champs(EN(), {"NO_NUMERO", "NO_GAZETTE", "TITRE_GAZETTE"}), QStringList({"32000", "0", ""}));

    // A modified report keeps what it stored of a record that is gone.
    Ecrire(EN(), {.no = 2, .gazette = 12, .numero = 31000, .titre = "Le Temps d'autrefois", .champ = "AN"});
    // A negative mode names the report to modify by its number: -2 modifies report 2, whose stored
    // gazette and title are kept even though issue 31000 is gone.
    Contexte_Erreur.Erreur_Mode = -2;
    Contexte_Erreur.Erreur_No_Numero = 31000;
    Contexte_Erreur.Erreur_Nom_Champ = QStringLiteral("AN");
    Numero_Ok(Confirmation(QStringLiteral("AN")));
    ASSERT_TRUE(Existe(EN(), QStringLiteral("NO_ERR_NUMERO"), 2));
    EXPECT_EQ(Champs(EN(), {"NO_NUMERO", "NO_GAZETTE", "TITRE_GAZETTE"}), QStringList({"31000", "12", "Le Temps d'autrefois"}));

    // A report to modify that is gone: a message, nothing written.
    Contexte_Erreur.Erreur_Mode = -9;
    // Mode -9 points at a report that was never written. The number is shown on two digits
    // ("n°09").
    Numero_Ok(QStringLiteral("L'erreur n°09 n'existe plus : la modification n'est pas enregistrée."));
    // The refused modification added no record: the two earlier reports remain.
    EXPECT_EQ(EN().RecordCount(), 2);
}

// 32767 is the largest qint16, so no next report number exists.
TEST_F(ErreurDialogues, NumeroMaximal) {
    Ecrire(EN(), {.no = 32767});
    Numero_Ok(QStringLiteral("Le nombre maximal de 32767 erreurs est atteint : cette erreur ne peut pas être enregistrée."));
    EXPECT_EQ(EN().RecordCount(), 1);
    // No pending add or edit is left open after the refusal.
    EXPECT_EQ(EN().EditMode(), dao::dbEditNone);
}

TEST_F(ErreurDialogues, TitreEtArticle) {
    const Ref r = Premier_Article();
    Contexte_Erreur.Erreur_No_Gazette = qint16(r.noGazette);
    Contexte_Erreur.Erreur_No_Article = qint16(r.noArticle);
    Contexte_Erreur.Erreur_Nom_Champ = QStringLiteral("TITRE_ARTICLE");
    Contexte_Erreur.Erreur_Mode = -3;  // Annuler writes nothing, and the next report is a new one
    script.Modal<fErreurGazette>([&](fErreurGazette& f) {
        EXPECT_EQ(Texte(f, "lNoGazette") + "|" + Texte(f, "lGazette"), Gazette_Libelle(qint16(r.noGazette)) + "|" + r.titre);
        Cliquer(f, "bAnnuler");
    });
    Fenetre_Montrer(Fenetres().Erreur_Gazette);
    // Cancelling resets the mode to 0, so the next report is a new one rather than report 3.
    EXPECT_EQ(Contexte_Erreur.Erreur_Mode, 0);
    script.Modal<fErreurArticle>([&](fErreurArticle& f) {
        EXPECT_EQ(QStringList({Texte(f, "lNoArticle"), Texte(f, "lNoGazette"), Texte(f, "lArticle")}),
                  QStringList({Article_Libelle(qint16(r.noArticle)), Gazette_Libelle(qint16(r.noGazette)), r.titreArticle}));
        // endsWith, because the issue label carries text before the issue's own number string.
        EXPECT_TRUE(Texte(f, "lNumero").endsWith(r.numNumero));
        f.close();  // the close box writes nothing
    });
    Fenetre_Montrer(Fenetres().Erreur_Article);
    // Neither Cancel nor the close box wrote a gazette or article report.
    EXPECT_EQ(EG().RecordCount() + EA().RecordCount(), 0);
    script.Modal<fErreurArticle>([&](fErreurArticle& f) { Cliquer(f, "bOk"); });
    script.Message(Confirmation(QStringLiteral("TITRE_ARTICLE")));
    Fenetre_Montrer(Fenetres().Erreur_Article);
    ASSERT_TRUE(Existe(EA(), QStringLiteral("NO_ERR_ARTICLE"), 1));
    EXPECT_EQ(Champs(EA(), {"NO_GAZETTE", "NO_NUMERO", "NO_ARTICLE"}),
              QStringList({QString::number(r.noGazette), QString::number(r.noNumero), QString::number(r.noArticle)}));
}

}  // namespace
