// Personal-copies and presence-rules editors through their windows, checked on what the bases hold.
#include <QCheckBox>
#include <QDate>
#include <QRadioButton>

#include "editors/editeur_commun.h"
#include "editors/fArticles_Perso.h"
#include "editors/fControles.h"
#include "main_window/grilles_essai.h"
#include "numeros_essai.h"
#include "catalogue/textes.h"

using namespace mGazettes;

namespace {

// Two issues ("06 bis": two articles, "3-4": one), an entry of each obligatory lookup, the rules open; a user session.
class CopiesTest : public EditeursEssai {
protected:
    void SetUp() override {
        EditeursEssai::SetUp();
        Session.Mode_Administrateur = false;
        Tables.Table_Rubriques = m_reference->OpenRecordset(QStringLiteral("Rubriques"));
        numero1 = Numero(QStringLiteral("06 bis"), {{"JOUR", 1}, {"MOIS", 4}, {"AN", 1990}});
        numero2 = Numero(QStringLiteral("3-4"));
        article1 = Article(numero1, QStringLiteral("L'Été à Saint-Éloi"));
        article2 = Article(numero1, QString(150, QChar(0x00E9)));
        article3 = Article(numero2, QStringLiteral("Lettre\u00a0inédite"));
        possession = Ajouter(Tables.Table_Possessions, {{"POSSESSION", QStringLiteral("Exemplaire d'origine")}});
        support = Ajouter(Tables.Table_Supports, {{"SUPPORT", QStringLiteral("Papier")}});
        Courants.No_Gazette_Courant = titre;
        Courants.No_Numero_Courant = numero1;
        Courants.No_Article_Courant = article1;
    }
    qint16 Copie(qint16 article, QVariantMap champs = {}) {
        champs.insert({{"NO_GAZETTE", titre}, {"NO_ARTICLE", article}, {"NO_POSSESSION", possession}, {"NO_SUPPORT", support}});
        return Ajouter(Tables.Table_Articles_Perso, champs);
    }
    template <class F = fArticles_Perso>
    F& Ouvrir(qint16 copie = 0) {
        Courants.No_Article_Perso_Courant = copie;
        return Charger<F>();
    }
    static QVariant Stocke(int copie, const char* champ) { return Lu(Tables.Table_Articles_Perso, copie, champ); }
    static QCheckBox& Case(const QWidget& f, const char* nom) { return Controle<QCheckBox>(f, nom); }
    static QRadioButton& Option(const QWidget& f, const char* nom) { return Controle<QRadioButton>(f, nom); }
    static QStringList Regles(const QWidget& f) { return Lignes(Controle<ui::ListBox>(f, "lbRubriques")); }
    static QString Stockee(int cle) { return Lu(Tables.Table_Rubriques, cle, "PRESENCE").toString() + "|" + Lu(Tables.Table_Rubriques, cle, "NOTE").toString(); }

    qint16 numero1 = 0, numero2 = 0, article1 = 0, article2 = 0, article3 = 0, possession = 0, support = 0;
};

TEST_F(CopiesTest, NouvelleCopieDuNumeroEtDeLArticleCourants) {
    const int copies = Tables.Table_Articles_Perso->RecordCount();
    auto& f = Ouvrir();
    EXPECT_EQ(Texte(f, "lNumNumero") + "|" + Texte(f, "lTitreArticle") + "|" + Texte(f, "lInfoNumero"),
              "06 bis|L'Été à Saint-Éloi|Numéro de rattachement n°" + Numero_Libelle(numero1));
    Choisir<ui::ComboBox>(f, "cbPossession", possession);
    Choisir<ui::ComboBox>(f, "cbSupport", support);
    Case(f, "ckDouble").setChecked(true);
    const QString note = QStringLiteral("Acheté aux puces\r\nà\u00a0Lyon");
    Controle<ui::TextBoxMulti>(f, "tNoteArticlePerso").setText(note);
    const QString question = "Validez-vous l'ajouter de cet article au : " + Article_Libelle(article1);
    script.Question(question, ui::vbNo).Question(question, ui::vbYes);
    Cliquer(f, "bEnregistrer");
    EXPECT_EQ(Tables.Table_Articles_Perso->RecordCount(), copies);
    Cliquer(f, "bEnregistrer");
    EXPECT_FALSE(f.Charge());  // a save from the button closes the window
    const int nouvelle = Cle_Max(*Tables.Table_Articles_Perso);
    EXPECT_EQ(Courants.No_Article_Perso_Courant, nouvelle);
    QStringList stocke;
    for (const char* champ : {"NO_GAZETTE", "NO_ARTICLE", "NO_POSSESSION", "NO_SUPPORT", "NO_STOCKAGE", "DOUBLE", "VALIDATION", "NOTE", "AUTEUR_MAJ", "DATE_MAJ"})
        stocke << Stocke(nouvelle, champ).toString();
    EXPECT_EQ(stocke.join('|'), QString::asprintf("%d|%d|%d|%d|0|true|false|", titre, article1, possession, support) + note +
                                    "|Jean Martin|" + QDate::currentDate().toString(Qt::ISODate));
}

TEST_F(CopiesTest, RattachementParLesFlechesEtSesQuestions) {
    const qint16 copie = Copie(article2);
    Courants.No_Numero_Courant = numero2;  // the copy shows its own article's issue
    auto& f = Ouvrir(copie);
    EXPECT_EQ(Texte(f, "lNumNumero"), QStringLiteral("06 bis"));
    Cliquer(f, "bNumeroSuivant");
    EXPECT_EQ(Texte(f, "lInfoNumero"),
              "Nouveau numéro de rattachement n°" + Numero_Libelle(numero2) + " au lieu du numéro n°" + Numero_Libelle(numero1));
    Cliquer(f, "bAnnuler");  // the attachment goes back too
    EXPECT_TRUE(f.Numero_Rattache() == numero1 && !Actif(f, "bEnregistrer"));

    Cliquer(f, "bNumeroSuivant");
    const QString changement = "Validez-vous ce changement de numéro pour cet article :\n\t- Numéro initial : " +
                               Numero_Libelle(numero1) + "\n\t- Nouveau numéro : " + Numero_Libelle(numero2);
    script.Question(changement, ui::vbYes)
        .Alerte("Veuillez choisir un article du numéro " + Numero_Libelle(numero2) + " auquel rattacher cet article personnel.");
    Cliquer(f, "bEnregistrer");
    Cliquer(f, "bArticleSuivant");  // from an article of another issue: the first of this one
    EXPECT_EQ(Texte(f, "lTitreArticle"), QStringLiteral("Lettre\u00a0inédite"));
    script.Question(changement, ui::vbNo);  // "Non" puts the issue and the article back
    Cliquer(f, "bEnregistrer");
    EXPECT_EQ(QList<int>({f.Numero_Rattache(), f.Article_Rattache(), Stocke(copie, "NO_ARTICLE").toInt()}), QList<int>({numero1, article2, article2}));

    Cliquer(f, "bNumeroSuivant");
    Cliquer(f, "bArticlePrecedent");
    script.MessageBoutons(Question_Fermer, ui::vbYesNoCancel + ui::vbQuestion, ui::vbCancel).MessageBoutons(Question_Fermer, ui::vbYesNoCancel + ui::vbQuestion, ui::vbYes);
    Cliquer(f, "bFermer");  // the attachment alone is asked about
    EXPECT_TRUE(f.Charge());
    Cliquer(f, "bFermer");
    EXPECT_FALSE(f.Charge());
    EXPECT_EQ(Stocke(copie, "NO_ARTICLE").toInt(), article3);
}

// A recommended field is asked about ("Oui" goes back to fill it); "Non" to the guard keeps the edits.
TEST_F(CopiesTest, ReglesDePresenceAvantLEnregistrement) {
    const qint16 copie = Copie(article1);
    auto& f = Ouvrir(copie);
    Case(f, "ckFicheValidee").setChecked(true);
    const QString recommandee = QStringLiteral("La présence de la rubrique \"%1\" est recommandée quand la fiche est validée. Voulez-vous la compléter ?");
    script.MessageBoutons(recommandee.arg("Stockage"), ui::vbYesNo, ui::vbYes);
    Cliquer(f, "bEnregistrer");
    EXPECT_FALSE(Stocke(copie, "VALIDATION").toBool());  // nothing written yet
    script.MessageBoutons(recommandee.arg("Stockage"), ui::vbYesNo, ui::vbNo).MessageBoutons(recommandee.arg("Etat"), ui::vbYesNo, ui::vbNo);
    Cliquer(f, "bEnregistrer");
    EXPECT_TRUE(Stocke(copie, "VALIDATION").toBool());
    auto& g = Ouvrir(copie);
    Case(g, "ckFicheValidee").setChecked(false);
    script.MessageBoutons("La fiche était validée.\nVoulez-vous vraiment faire cette mise à jour ?", ui::vbYesNo, ui::vbNo);
    Cliquer(g, "bEnregistrer");
    EXPECT_TRUE(g.Charge() && !Case(g, "ckFicheValidee").isChecked() && Stocke(copie, "VALIDATION").toBool());
}

// A copy of an article, of no article, and one moved to another issue: after the delete nothing is left to save.
TEST_F(CopiesTest, SuppressionDemandeeAvecLeTitre) {
    for (const auto& [article, deplacee] : {std::pair{article2, false}, {qint16(0), false}, {article1, true}}) {
        const qint16 copie = Copie(article);
        auto& f = Ouvrir(copie);
        if (deplacee) Cliquer(f, "bNumeroSuivant");
        const QString question = "Voulez-vous supprimer cet article JM" + QString::number(copie) + "\n\"Le Courrier de l'Été\" ?";
        script.MessageBoutons(question, ui::vbYesNo + ui::vbQuestion, ui::vbNo).MessageBoutons(question, ui::vbYesNo + ui::vbQuestion, ui::vbYes);
        Cliquer(f, "bSupprimer");
        EXPECT_TRUE(Stocke(copie, "NO_ARTICLE").isValid()) << article;
        Cliquer(f, "bSupprimer");
        EXPECT_FALSE(f.Charge() || Stocke(copie, "NO_ARTICLE").isValid() || Courants.No_Article_Perso_Courant) << article;
    }
}

// Check boxes are black whenever a copy is shown and turn red when clicked, ticked or not; Enregistrer follows the red.
TEST_F(CopiesTest, CasesNoiresALAffichageRougesAuClic) {
    const qint16 copie = Copie(article1, {{"DOUBLE", true}, {"ARCHIVE", true}});
    auto& f = Ouvrir(copie);
    const auto Etat = [&] {
        QString s = Actif(f, "bEnregistrer") ? "+" : "-";
        for (const char* c : {"ckDouble", "ckArchive", "ckFicheValidee"}) s += editeurs::Couleur_Texte(Case(f, c)) == editeurs::Rouge ? " rouge" : " noir";
        return s;
    };
    EXPECT_EQ(Etat(), "- noir noir noir");
    Case(f, "ckDouble").click();
    EXPECT_EQ(Etat(), "+ rouge noir noir");
    Case(f, "ckDouble").click();  // ticked again as stored: still an edit
    EXPECT_EQ(Etat(), "+ rouge noir noir");
    Case(f, "ckFicheValidee").click();
    EXPECT_EQ(Etat(), "+ rouge noir rouge");
    Cliquer(f, "bAnnuler");
    EXPECT_EQ(Etat(), "- noir noir noir");
    Case(f, "ckArchive").click();
    Cliquer(f, "bEnregistrer");  // saved: the window closes
    EXPECT_FALSE(f.Charge() || Stocke(copie, "ARCHIVE").toBool());
}

// A write failing inside the save's transaction leaves it closed and the row as it was; the next save goes through.
TEST_F(CopiesTest, EchecDansLaTransactionRienNEstEcrit) {
    const qint16 copie = Copie(article1);
    auto& f = Ouvrir(copie);
    Case(f, "ckArchive").setChecked(true);
    // A twin without the update-stamp column, in the other base, also under the transaction: the write fails.
    const auto vraie = Tables.Table_Articles_Perso;
    dao::DefTable piege{"Articles_Sans_Auteur", {}, {{"IDX_ARTICLE_NO", {"NO_ARTICLE_PERSO"}, true}}};
    for (int i = 0; i < vraie->FieldCount(); ++i)
        if (vraie->Fields(i).Name() != "AUTEUR_MAJ") piege.champs.push_back({vraie->Fields(i).Name(), dao::TypeChamp(vraie->Fields(i).Type())});
    m_reference->CreateTable(piege);
    Tables.Table_Articles_Perso = m_reference->OpenRecordset(piege.nom);
    Poser(*Tables.Table_Articles_Perso, {{"NO_ARTICLE_PERSO", copie}});
    script.MessageContenant("Erreur d'exécution");
    Cliquer(f, "bEnregistrer");
    EXPECT_TRUE(!DBEngine().Workspaces(0).EnTransaction() && Case(f, "ckArchive").isChecked());  // the edit is still there
    Tables.Table_Articles_Perso = vraie;
    EXPECT_FALSE(Stocke(copie, "ARCHIVE").toBool());
    Cliquer(f, "bEnregistrer");
    EXPECT_TRUE(!f.Charge() && Stocke(copie, "ARCHIVE").toBool());
}

TEST_F(CopiesTest, ReglesTypesEtRegleAffichee) {
    Regle("Possession", "P", "PRESENCE", "X");
    Regle("Etat", "P", "TABLE", QString());  // a rule of no type
    for (const char* n : {"Numéro", "Jour", "Mois", "Année", "Nb pages", "Format", "Editeur", "Imprimeur", "Image", "Note"})
        Regle(QString::fromUtf8(n), "N", "TABLE", "-");
    auto& f = Ouvrir<fControles>();
    EXPECT_EQ(Regles(f), (QStringList{"Titre [O]", "Périodicité [R]", "Note [F]"}));
    EXPECT_EQ(Texte(f, "tNomRubrique") + "|" + Texte(f, "tNomTable"), QStringLiteral("Titre|Titres"));
    EXPECT_TRUE(Option(f, "obPresence_0").isChecked() && !Actif(f, "bAppliquer"));

    Option(f, "obTable_1").click();  // no rule: nothing shown, nothing to save
    EXPECT_EQ(Session.Code_Table + "|" + Texte(f, "tNomRubrique") + (Actif(f, "frRubrique") ? "|actif" : ""), QStringLiteral("N|"));
    Option(f, "obTable_3").click();
    EXPECT_EQ(Regles(f), (QStringList{"Possession [X]", "Stockage [R]", "Support [O]"}));
    for (const char* o : {"obPresence_0", "obPresence_1", "obPresence_2"}) EXPECT_FALSE(Option(f, o).isChecked()) << o;
}

TEST_F(CopiesTest, ReglesAppliquerQuestionsAnnulerPuisUneCopie) {
    const int stockage = Regle("Stockage", "P"), etat = Regle("Etat", "P");
    auto& f = Ouvrir<fControles>();
    Option(f, "obTable_3").click();
    Choisir(f, "lbRubriques", stockage);
    Option(f, "obPresence_0").click();
    EXPECT_EQ(editeurs::Couleur_Texte(Option(f, "obPresence_0")), editeurs::Rouge);
    Cliquer(f, "bAppliquer");
    EXPECT_EQ(Stockee(stockage) + "|" + Regles(f)[1], QStringLiteral("O|Lieu de rangement|Stockage [O]"));

    auto& note = Controle<ui::TextBoxMulti>(f, "tNote");
    note.setText(QStringLiteral("Grenier\r\nou cave"));
    const QString question = QStringLiteral("Voulez-vous enregistrer la mise à jour ?");
    script.MessageBoutons(question, ui::vbYesNo, ui::vbNo).MessageBoutons(question, ui::vbYesNo, ui::vbYes);
    Choisir(f, "lbRubriques", etat);  // "Non" drops the note
    EXPECT_EQ(Stockee(stockage), QStringLiteral("O|Lieu de rangement"));
    note.setText(QStringLiteral("Etat à l'achat"));
    Option(f, "obPresence_2").click();  // the note turns black, the rule stays modified
    EXPECT_EQ(editeurs::Couleur_Texte(note), editeurs::Noir);
    Option(f, "obTable_1").click();
    EXPECT_EQ(Stockee(etat), QStringLiteral("F|Etat à l'achat"));
    Option(f, "obPresence_1").click();
    Cliquer(f, "bAnnuler");  // the stored rule again; closing asks nothing
    EXPECT_TRUE(Option(f, "obPresence_0").isChecked());
    Cliquer(f, "bOk");
    EXPECT_FALSE(f.Charge());

    // The stockage rule made obligatory holds for the very next save of a copy.
    const qint16 copie = Copie(article1);
    auto& c = Ouvrir(copie);
    Case(c, "ckFicheValidee").setChecked(true);
    script.MessageContenant("\"Stockage\" doit être complétée");
    Cliquer(c, "bEnregistrer");
    EXPECT_FALSE(Stocke(copie, "VALIDATION").toBool());
}

TEST_F(GrillesEssai, ReglesDePresenceReserveesALAdministrateur) {
    auto& f = Demarrer_Avec(true, [](Redaction&) {});
    QAction* entree = Menu(f, QStringLiteral("mOutilsGestionRubriques"));
    script.Modal<fControles>(&fControles::Unload);
    entree->trigger();
    EXPECT_TRUE(script.ToutConsomme());
    emit f.Menus_Session_Appliques(true, false);  // a user session
    entree->trigger();  // no window: an unexpected one would fail the test
}

}  // namespace