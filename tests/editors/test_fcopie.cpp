// Personal-copies editor through its window: a new copy, re-attaching a copy with
// the arrows, each question answered both ways, the presence rules, the delete and a
// failed write; each checked on what the personal base holds.
#include <QCheckBox>
#include <QDate>

#include "copies_essai.h"
#include "session/textes.h"

using namespace mGazettes;

namespace {

class CopieTest : public CopiesEssai {};

const QString Fermeture = QStringLiteral("Voulez-vous enregistrer les modifications ?");

TEST_F(CopieTest, NouvelleCopieDuNumeroEtDeLArticleCourants) {
    const int copies = Tables.Table_Articles_Perso->RecordCount();
    auto& f = Ouvrir(0);
    EXPECT_EQ(Etiquette(f, "lNumNumero").text() + "|" + Etiquette(f, "lTitreArticle").text() + "|" +
                  Etiquette(f, "lInfoNumero").text(),
              "06 bis|L'Été à Saint-Éloi|Numéro de rattachement n°" + Numero_Libelle(numero1));
    EXPECT_FALSE(Actif(f, "bEnregistrer"));
    // A list button opens the lookup editor for the user's initials as they are now.
    Session.Prefixe_Perso = QStringLiteral("JMD");
    QString origine;
    Fenetres().Rubriques = [&] { origine = Contexte_Rubrique.Rubrique_Origine; };
    Cliquer(f, "bPossession");
    EXPECT_EQ(origine, QStringLiteral("JMD"));
    Selectionner(f, "cbPossession", possession);
    Selectionner(f, "cbSupport", support);
    Controle<QCheckBox>(f, "ckDouble").setChecked(true);
    const QString note = QStringLiteral("Acheté aux puces\r\nà\u00a0Lyon");
    Controle<ui::TextBoxMulti>(f, "tNoteArticlePerso").setText(note);
    const QString question = "Validez-vous l'ajouter de cet article au : " + Article_Libelle(article1);
    script.Question(question, ui::vbNo);
    Cliquer(f, "bEnregistrer");
    EXPECT_EQ(Tables.Table_Articles_Perso->RecordCount(), copies);
    script.Question(question, ui::vbYes);
    Cliquer(f, "bEnregistrer");
    EXPECT_FALSE(f.Charge());  // a save from the button closes the window
    const int nouvelle = Cle_Max(*Tables.Table_Articles_Perso);
    EXPECT_EQ(Courants.No_Article_Perso_Courant, nouvelle);
    QStringList stocke;
    for (const char* champ : {"NO_GAZETTE", "NO_ARTICLE", "NO_POSSESSION", "NO_SUPPORT", "NO_STOCKAGE", "DOUBLE",
                              "VALIDATION", "NOTE", "AUTEUR_MAJ", "DATE_MAJ"})
        stocke << Stocke(nouvelle, champ).toString();
    EXPECT_EQ(stocke, QStringList({QString::number(titre), QString::number(article1), QString::number(possession),
                                   QString::number(support), "0", "true", "false", note, "Jean Martin",
                                   QDate::currentDate().toString(Qt::ISODate)}));
}

TEST_F(CopieTest, RattachementParLesFlechesEtSesQuestions) {
    const qint16 copie = Copie(article2);
    Courants.No_Numero_Courant = numero2;  // the copy shows its own article's issue
    auto& f = Ouvrir(copie);
    EXPECT_EQ(Etiquette(f, "lNumNumero").text(), QStringLiteral("06 bis"));
    Cliquer(f, "bNumeroSuivant");
    EXPECT_EQ(Etiquette(f, "lInfoNumero").text(), "Nouveau numéro de rattachement n°" + Numero_Libelle(numero2) +
                                                      " au lieu du numéro n°" + Numero_Libelle(numero1));
    Cliquer(f, "bAnnuler");  // the attachment goes back too
    EXPECT_EQ(f.Numero_Rattache(), numero1);
    EXPECT_FALSE(Actif(f, "bEnregistrer"));

    Cliquer(f, "bNumeroSuivant");
    const QString changement = "Validez-vous ce changement de numéro pour cet article :\n\t- Numéro initial : " +
                               Numero_Libelle(numero1) + "\n\t- Nouveau numéro : " + Numero_Libelle(numero2);
    script.Question(changement, ui::vbYes)
        .Message("Veuillez choisir un article du numéro " + Numero_Libelle(numero2) +
                     " auquel rattacher cet article personnel.",
                 ui::vbExclamation, QString(), ui::vbOK);
    Cliquer(f, "bEnregistrer");
    Cliquer(f, "bArticleSuivant");  // from an article of another issue: the first of this one
    EXPECT_EQ(Etiquette(f, "lTitreArticle").text(), QStringLiteral("Lettre\u00a0inédite"));
    script.Question(changement, ui::vbNo);  // "Non" puts the issue and the article back
    Cliquer(f, "bEnregistrer");
    EXPECT_EQ(QList<int>({f.Numero_Rattache(), f.Article_Rattache()}), QList<int>({numero1, article2}));
    EXPECT_EQ(Stocke(copie, "NO_ARTICLE").toInt(), article2);

    Cliquer(f, "bNumeroSuivant");
    Cliquer(f, "bArticlePrecedent");
    script.MessageBoutons(Fermeture, ui::vbYesNoCancel + ui::vbQuestion, ui::vbCancel)
        .MessageBoutons(Fermeture, ui::vbYesNoCancel + ui::vbQuestion, ui::vbYes);
    Cliquer(f, "bFermer");  // the attachment alone is asked about
    EXPECT_TRUE(f.Charge());
    Cliquer(f, "bFermer");
    EXPECT_FALSE(f.Charge());
    EXPECT_EQ(Stocke(copie, "NO_ARTICLE").toInt(), article3);
}

// An obligatory field refuses a validated copy; a recommended one is asked about ("Oui"
// goes back to fill it).
TEST_F(CopieTest, ReglesDePresenceAvantLEnregistrement) {
    const qint16 copie = Copie(article1, {{"NO_STOCKAGE", 0}, {"NO_ETAT", 0}});
    auto& f = Ouvrir(copie);
    Selectionner(f, "cbPossession", 0);
    Controle<QCheckBox>(f, "ckFicheValidee").setChecked(true);
    script.MessageContenant("\"Possession\" doit être complétée");
    Cliquer(f, "bEnregistrer");
    Selectionner(f, "cbPossession", possession);
    const QString recommandee = QStringLiteral("La présence de la rubrique \"%1\" est recommandée quand la fiche est "
                                               "validée. Voulez-vous la compléter ?");
    script.MessageBoutons(recommandee.arg("Stockage"), ui::vbYesNo, ui::vbYes);
    Cliquer(f, "bEnregistrer");
    EXPECT_FALSE(Stocke(copie, "VALIDATION").toBool());  // nothing written yet
    script.MessageBoutons(recommandee.arg("Stockage"), ui::vbYesNo, ui::vbNo)
        .MessageBoutons(recommandee.arg("Etat"), ui::vbYesNo, ui::vbNo);
    Cliquer(f, "bEnregistrer");
    EXPECT_FALSE(f.Charge());
    EXPECT_TRUE(Stocke(copie, "VALIDATION").toBool());
    auto& g = Ouvrir(copie);  // validated when shown: "Non" to its question keeps the edits
    Controle<QCheckBox>(g, "ckFicheValidee").setChecked(false);
    script.MessageBoutons("La fiche était validée.\nVoulez-vous vraiment faire cette mise à jour ?", ui::vbYesNo, ui::vbNo);
    Cliquer(g, "bEnregistrer");
    EXPECT_FALSE(Controle<QCheckBox>(g, "ckFicheValidee").isChecked());
    EXPECT_TRUE(Stocke(copie, "VALIDATION").toBool());
}

TEST_F(CopieTest, SuppressionDemandeeAvecLeTitre) {
    const qint16 garde = Copie(article1);
    const qint16 copie = Copie(article2);
    auto& f = Ouvrir(copie);
    const QString question = "Voulez-vous supprimer cet article JM" + QString::number(copie) + "\n\"Le Courrier de l'Été\" ?";
    script.MessageBoutons(question, ui::vbYesNo + ui::vbQuestion, ui::vbNo)
        .MessageBoutons(question, ui::vbYesNo + ui::vbQuestion, ui::vbYes);
    Cliquer(f, "bSupprimer");
    EXPECT_TRUE(Stocke(copie, "NO_ARTICLE").isValid());
    Cliquer(f, "bSupprimer");
    EXPECT_FALSE(f.Charge());
    EXPECT_FALSE(Stocke(copie, "NO_ARTICLE").isValid());
    EXPECT_EQ(Stocke(garde, "NO_ARTICLE").toInt(), article1);
    EXPECT_EQ(Courants.No_Article_Perso_Courant, 0);
}

// A write that fails inside the save's transaction leaves it closed and the row as it was;
// the next save goes through.
TEST_F(CopieTest, EchecDansLaTransactionRienNEstEcrit) {
    const qint16 copie = Copie(article1);
    auto& f = Ouvrir(copie);
    Controle<QCheckBox>(f, "ckArchive").setChecked(true);
    // A twin of the table without the update-stamp column, in the other base (index names
    // are a base's own), which the transaction covers too: the write fails at its end.
    dao::DefTable piege{"Articles_Sans_Auteur", {{"NOTE", dao::dbMemo}, {"DATE_MAJ", dao::dbDate}}, {{"IDX_ARTICLE_NO", {"NO_ARTICLE_PERSO"}, true}}};
    for (const char* n : {"NO_ARTICLE_PERSO", "NO_GAZETTE", "NO_ARTICLE", "NO_POSSESSION", "NO_STOCKAGE", "NO_ETAT", "NO_SUPPORT"})
        piege.champs.push_back({n, dao::dbInteger});
    for (const char* n : {"DOUBLE", "VALIDATION", "ARCHIVE"}) piege.champs.push_back({n, dao::dbBoolean});
    m_reference->CreateTable(piege);
    const auto vraie = Tables.Table_Articles_Perso;
    Tables.Table_Articles_Perso = m_reference->OpenRecordset(piege.nom);
    Tables.Table_Articles_Perso->AddNew();
    (*Tables.Table_Articles_Perso)["NO_ARTICLE_PERSO"] = copie;
    Tables.Table_Articles_Perso->Update();
    script.MessageContenant(QStringLiteral("Erreur d'exécution"));
    Cliquer(f, "bEnregistrer");
    EXPECT_FALSE(DBEngine().Workspaces(0).EnTransaction());
    EXPECT_FALSE(Stocke(copie, "ARCHIVE").toBool());
    EXPECT_TRUE(Controle<QCheckBox>(f, "ckArchive").isChecked());  // the edit is still there

    Tables.Table_Articles_Perso = vraie;
    Cliquer(f, "bEnregistrer");
    EXPECT_FALSE(f.Charge());
    EXPECT_TRUE(Stocke(copie, "ARCHIVE").toBool());
}

}  // namespace
