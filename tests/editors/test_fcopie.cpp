// Personal-copies editor through its window: a new copy, re-attaching a copy with
// the arrows, the questions of a save answered both ways, the validated-copy guard,
// the presence rules, the delete; each checked on what the personal base holds.
#include <QCheckBox>
#include <QDate>

#include "copies_essai.h"
#include "session/textes.h"

using namespace mGazettes;

namespace {

class CopieTest : public CopiesEssai {};

const QString Question_Ajout = QStringLiteral("Validez-vous l'ajouter de cet article au : ");

TEST_F(CopieTest, NouvelleCopieDuNumeroEtDeLArticleCourants) {
    const qint16 autre = Copie(article3);
    const int copies = Tables.Table_Articles_Perso->RecordCount();
    auto& f = Ouvrir(0);
    EXPECT_EQ(Etiquette(f, "lTitreGazette").text(), QStringLiteral("Le Courrier de l'Été"));
    EXPECT_EQ(Etiquette(f, "lNumNumero").text() + "|" + Etiquette(f, "lTitreArticle").text(),
              QStringLiteral("06 bis|L'Été à Saint-Éloi"));
    EXPECT_EQ(Etiquette(f, "lInfoNumero").text(), QStringLiteral("Numéro de rattachement n°") + Numero_Libelle(numero1));
    EXPECT_EQ(Etiquette(f, "lNoArticlePerso").text(), QString());
    EXPECT_EQ(Controle<ui::ComboBox>(f, "cbPossession").ItemData(Controle<ui::ComboBox>(f, "cbPossession").ListIndex()), 0);
    EXPECT_FALSE(Actif(f, "bEnregistrer"));
    EXPECT_FALSE(Actif(f, "bSupprimer"));

    Selectionner(f, "cbPossession", possession);
    Selectionner(f, "cbSupport", support);
    Controle<QCheckBox>(f, "ckDouble").setChecked(true);
    const QString note = QStringLiteral("Acheté aux puces\r\nà\u00a0Lyon");
    Controle<ui::TextBoxMulti>(f, "tNoteArticlePerso").setText(note);
    EXPECT_TRUE(Actif(f, "bEnregistrer"));
    // "Non" writes nothing and keeps the window.
    script.Question(Question_Ajout + Article_Libelle(article1), ui::vbNo);
    Cliquer(f, "bEnregistrer");
    EXPECT_EQ(Tables.Table_Articles_Perso->RecordCount(), copies);
    EXPECT_TRUE(f.Charge());

    script.Question(Question_Ajout + Article_Libelle(article1), ui::vbYes);
    Cliquer(f, "bEnregistrer");
    EXPECT_FALSE(f.Charge());  // a save from the button closes the window
    const qint16 nouvelle = qint16(autre + 1);
    EXPECT_EQ(Courants.No_Article_Perso_Courant, nouvelle);
    QStringList stocke;
    for (const char* champ : {"NO_GAZETTE", "NO_ARTICLE", "NO_POSSESSION", "NO_SUPPORT", "NO_STOCKAGE", "DOUBLE", "ARCHIVE",
                              "VALIDATION", "NOTE", "AUTEUR_MAJ", "DATE_MAJ"})
        stocke << Stocke(nouvelle, champ).toString();
    EXPECT_EQ(stocke, QStringList({QString::number(titre), QString::number(article1), QString::number(possession),
                                   QString::number(support), "0", "true", "false", "false", note, "Jean Martin",
                                   QDate::currentDate().toString(Qt::ISODate)}));
}

// Not validated, an obligatory field empty only warns; validated, it refuses; a
// recommended one is asked about, and "Oui" goes back to fill it.
TEST_F(CopieTest, ReglesDePresenceAvantLEnregistrement) {
    const qint16 copie = Copie(article1, {{"NO_STOCKAGE", 0}, {"NO_ETAT", 0}});
    auto& f = Ouvrir(copie);
    EXPECT_EQ(Etiquette(f, "lNoArticlePerso").text(), QStringLiteral("JM") + Nombre_Zeros(copie, 4));
    Selectionner(f, "cbPossession", 0);
    Controle<QCheckBox>(f, "ckFicheValidee").setChecked(true);
    script.Message(QStringLiteral("La rubrique \"Possession\" doit être complétée car cette information est obligatoire "
                                  "quand la fiche est validée."),
                   ui::vbExclamation, QString(), ui::vbOK);
    Cliquer(f, "bEnregistrer");
    EXPECT_EQ(Stocke(copie, "NO_POSSESSION").toInt(), possession);

    Selectionner(f, "cbPossession", possession);
    const QString recommandee = QStringLiteral("La présence de la rubrique \"%1\" est recommandée quand la fiche est "
                                               "validée. Voulez-vous la compléter ?");
    script.MessageBoutons(recommandee.arg("Stockage"), ui::vbYesNo, ui::vbYes);
    Cliquer(f, "bEnregistrer");
    EXPECT_FALSE(Stocke(copie, "VALIDATION").toBool());
    EXPECT_TRUE(f.Charge());

    script.MessageBoutons(recommandee.arg("Stockage"), ui::vbYesNo, ui::vbNo)
        .MessageBoutons(recommandee.arg("Etat"), ui::vbYesNo, ui::vbNo);
    Cliquer(f, "bEnregistrer");
    EXPECT_FALSE(f.Charge());
    EXPECT_TRUE(Stocke(copie, "VALIDATION").toBool());
    EXPECT_EQ(Courants.No_Article_Perso_Courant, copie);
}

TEST_F(CopieTest, RattachementParLesFlechesEtSesQuestions) {
    const qint16 copie = Copie(article2);
    Courants.No_Numero_Courant = numero2;  // the main window may stand elsewhere: the copy shows its own issue
    auto& f = Ouvrir(copie);
    EXPECT_EQ(Etiquette(f, "lNumNumero").text(), QStringLiteral("06 bis"));
    EXPECT_EQ(Etiquette(f, "lTitreArticle").text(), QString(150, QChar(0x00E9)));
    Cliquer(f, "bArticleSuivant");  // the last article of its issue
    EXPECT_FALSE(Actif(f, "bArticleSuivant"));
    EXPECT_FALSE(Actif(f, "bEnregistrer"));

    Cliquer(f, "bNumeroSuivant");
    EXPECT_EQ(Etiquette(f, "lNumNumero").text(), QStringLiteral("3-4"));
    EXPECT_EQ(Etiquette(f, "lInfoNumero").text(), QStringLiteral("Nouveau numéro de rattachement n°") +
                                                      Numero_Libelle(numero2) + QStringLiteral(" au lieu du numéro n°") +
                                                      Numero_Libelle(numero1));
    EXPECT_EQ(editeurs::Couleur_Texte(Etiquette(f, "lInfoNumero")), editeurs::Rouge);
    EXPECT_TRUE(Actif(f, "bEnregistrer"));
    Cliquer(f, "bNumeroSuivant");  // no issue after it
    EXPECT_FALSE(Actif(f, "bNumeroSuivant"));

    const QString changement = QStringLiteral("Validez-vous ce changement de numéro pour cet article :\n\t- Numéro initial : ") +
                               Numero_Libelle(numero1) + QStringLiteral("\n\t- Nouveau numéro : ") + Numero_Libelle(numero2);
    // Still the article of the first issue: refused until one of the new issue is chosen.
    script.Question(changement, ui::vbYes)
        .Message(QStringLiteral("Veuillez choisir un article du numéro ") + Numero_Libelle(numero2) +
                     QStringLiteral(" auquel rattacher cet article personnel."),
                 ui::vbExclamation, QString(), ui::vbOK);
    Cliquer(f, "bEnregistrer");
    EXPECT_EQ(Stocke(copie, "NO_ARTICLE").toInt(), article2);

    Cliquer(f, "bArticleSuivant");  // from an article not in this issue: its first one
    EXPECT_EQ(Etiquette(f, "lTitreArticle").text(), QStringLiteral("Lettre\u00a0inédite"));
    // "Non" puts both the issue and the article back.
    script.Question(changement, ui::vbNo);
    Cliquer(f, "bEnregistrer");
    EXPECT_EQ(f.Numero_Rattache(), numero1);
    EXPECT_EQ(f.Article_Rattache(), article2);
    EXPECT_EQ(Etiquette(f, "lInfoNumero").text(), QStringLiteral("Numéro de rattachement n°") + Numero_Libelle(numero1));
    EXPECT_FALSE(Actif(f, "bEnregistrer"));

    Cliquer(f, "bNumeroSuivant");
    Cliquer(f, "bArticlePrecedent");
    script.Question(changement, ui::vbYes);
    Cliquer(f, "bEnregistrer");
    EXPECT_FALSE(f.Charge());
    EXPECT_EQ(Stocke(copie, "NO_ARTICLE").toInt(), article3);
    EXPECT_EQ(Stocke(copie, "NO_POSSESSION").toInt(), possession);  // the fields stay as they were
}

TEST_F(CopieTest, FermerEtAnnulerAvecLeSeulRattachementChange) {
    const qint16 copie = Copie(article1);
    auto& f = Ouvrir(copie);
    Cliquer(f, "bArticleSuivant");
    EXPECT_TRUE(Actif(f, "bAnnuler"));
    Cliquer(f, "bAnnuler");
    EXPECT_EQ(f.Article_Rattache(), article1);
    EXPECT_FALSE(Actif(f, "bEnregistrer"));

    Cliquer(f, "bArticleSuivant");
    script.MessageBoutons(QStringLiteral("Voulez-vous enregistrer les modifications ?"), ui::vbYesNoCancel + ui::vbQuestion,
                          ui::vbCancel)
        .MessageBoutons(QStringLiteral("Voulez-vous enregistrer les modifications ?"), ui::vbYesNoCancel + ui::vbQuestion,
                        ui::vbYes);
    Cliquer(f, "bFermer");
    EXPECT_TRUE(f.Charge());
    Cliquer(f, "bFermer");
    EXPECT_FALSE(f.Charge());
    EXPECT_EQ(Stocke(copie, "NO_ARTICLE").toInt(), article2);
}

TEST_F(CopieTest, FicheValideeProtegeeEtNonGardeLesModifications) {
    const qint16 copie = Copie(article1, {{"VALIDATION", true}, {"NOTE", QStringLiteral("Première")}});
    auto& f = Ouvrir(copie);
    auto& note = Controle<ui::TextBoxMulti>(f, "tNoteArticlePerso");
    note.setText(QStringLiteral("Seconde"));
    script.Message(QStringLiteral("La fiche est toujours validée.\nLa mise à jour est interdite."), ui::vbExclamation,
                   QStringLiteral("Mise à jour"), ui::vbOK);
    Cliquer(f, "bEnregistrer");
    Controle<QCheckBox>(f, "ckFicheValidee").setChecked(false);
    const QString etait = QStringLiteral("La fiche était validée.\nVoulez-vous vraiment faire cette mise à jour ?");
    script.MessageBoutons(etait, ui::vbYesNo, ui::vbNo);
    Cliquer(f, "bEnregistrer");
    EXPECT_EQ(Stocke(copie, "NOTE").toString(), QStringLiteral("Première"));
    EXPECT_EQ(note.Text(), QStringLiteral("Seconde"));  // "Non" keeps the edits
    script.MessageBoutons(etait, ui::vbYesNo, ui::vbYes);
    Cliquer(f, "bEnregistrer");
    EXPECT_FALSE(f.Charge());
    EXPECT_EQ(Stocke(copie, "NOTE").toString(), QStringLiteral("Seconde"));
    EXPECT_FALSE(Stocke(copie, "VALIDATION").toBool());
}

// A validated copy shown before never guards the new copy that "Ajouter" shows.
TEST_F(CopieTest, AjouterApresUneCopieValidee) {
    const qint16 copie = Copie(article2, {{"VALIDATION", true}});
    auto& f = Ouvrir(copie);
    Cliquer(f, "bAjouter");
    EXPECT_FALSE(Controle<QCheckBox>(f, "ckFicheValidee").isChecked());
    EXPECT_EQ(f.Article_Rattache(), article2);
    Selectionner(f, "cbPossession", possession);
    Selectionner(f, "cbSupport", support);
    script.Question(Question_Ajout + Article_Libelle(article2), ui::vbYes);
    Cliquer(f, "bEnregistrer");
    EXPECT_FALSE(f.Charge());
    EXPECT_EQ(Stocke(copie + 1, "NO_ARTICLE").toInt(), article2);
}

TEST_F(CopieTest, SuppressionDemandeeAvecLeTitre) {
    const qint16 garde = Copie(article1);
    const qint16 copie = Copie(article2);
    auto& f = Ouvrir(copie);
    const QString question = QStringLiteral("Voulez-vous supprimer cet article JM") + QString::number(copie) +
                             QStringLiteral("\n\"Le Courrier de l'Été\" ?");
    script.MessageBoutons(question, ui::vbYesNo + ui::vbQuestion, ui::vbNo);
    Cliquer(f, "bSupprimer");
    EXPECT_TRUE(Stocke(copie, "NO_ARTICLE").isValid());
    script.MessageBoutons(question, ui::vbYesNo + ui::vbQuestion, ui::vbYes);
    Cliquer(f, "bSupprimer");
    EXPECT_FALSE(f.Charge());
    EXPECT_FALSE(Stocke(copie, "NO_ARTICLE").isValid());
    EXPECT_EQ(Stocke(garde, "NO_ARTICLE").toInt(), article1);
    EXPECT_EQ(Courants.No_Article_Perso_Courant, 0);
    EXPECT_EQ(Lu(Tables.Table_Articles, article2, "TITRE_ARTICLE").toString(), QString(150, QChar(0x00E9)));
}

TEST_F(CopieTest, SansNumeroCourantLEnregistrementEstRefuse) {
    const qint16 copie = Copie(article1);
    Courants.No_Numero_Courant = 0;
    auto& f = Ouvrir(copie);
    Controle<QCheckBox>(f, "ckArchive").setChecked(true);
    script.Message(QStringLiteral("Veuillez sélectionner le numéro auquel se réfère cet article."), ui::vbExclamation,
                   QString(), ui::vbOK);
    Cliquer(f, "bEnregistrer");
    EXPECT_FALSE(Stocke(copie, "ARCHIVE").toBool());
    script.MessageBoutons(QStringLiteral("Voulez-vous enregistrer les modifications ?"), ui::vbYesNoCancel + ui::vbQuestion,
                          ui::vbNo);
    Cliquer(f, "bFermer");
    EXPECT_FALSE(f.Charge());
    EXPECT_EQ(Courants.No_Article_Perso_Courant, copie);  // "Non" hands nothing back; it was already current
}

}  // namespace
