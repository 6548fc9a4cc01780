// The issue and article editors opened from the main window as a user opens them:
// a save on closing shows in the issues grid; read-only, an article is reported on.
#include "editors/fArticle.h"
#include "editors/fNumeros.h"
#include "main_window/grilles_essai.h"
#include "support/site_local.h"
#include "ui/textbox.h"

using namespace mGazettes;

namespace {

using EditeursPrincipale = GrillesEssai;

TEST_F(EditeursPrincipale, DoubleClicPuisMenuArticles) {
    rz::test::SiteLocal site;  // the start-up's version check finds nothing to offer
    site.Poser_Texte_Ansi(QStringLiteral("rz_version.txt"), QStringLiteral("[Versions]\n"));
    int titre = 0, numero = 0, article = 0;
    auto& f = Demarrer_Avec(
        [&](Redaction& r) {
            titre = r.Titre(QStringLiteral("La Gazette du Nord"));
            numero = r.Ajouter_Numero(titre, QStringLiteral("1"));
            article = r.Ajouter_Article(numero, QStringLiteral("Souvenirs d'enfance"));
            r.Ajouter_Numero(titre, QStringLiteral("2"));
        },
        true);
    Choisir_Titre(f, titre);
    script.Modal<fNumeros>([&](fNumeros& e) {
        Controle<ui::TextBox>(e, "tNumero").setText(QStringLiteral("3"));
        script.MessageBoutons(QStringLiteral("Voulez-vous enregistrer les modifications ?"), ui::vbYesNoCancel + ui::vbQuestion, ui::vbYes);
        Controle<QPushButton>(e, "bFermer").click();
    });
    emit f.ui.msNumeros->DblClick();
    EXPECT_EQ(Colonne(*f.ui.msNumeros, 1), (QStringList{QStringLiteral("2"), QStringLiteral("3")}));
    EXPECT_EQ(Courants.No_Numero_Courant, numero);

    // Outside an administrator session: read only, and an error report on the article.
    Session.Mode_Administrateur = false;
    int signale = 0;
    Fenetres().Erreur_Article = [&] { signale = Contexte_Erreur.Erreur_No_Article; };
    script.Modal<fArticle>([&](fArticle& e) {
        EXPECT_TRUE(Controle<QPushButton>(e, "bEnregistrerArticle").isHidden());
        Contexte_Erreur.Erreur_Nom_Champ = QStringLiteral("TITRE_ARTICLE");
        script.Question(QStringLiteral("Est-ce bien le champ : \"TITRE_ARTICLE\"\nque vous voulez signaler en erreur,\n"
                                       "sinon, cliquez sur le champ concerné ?"), ui::vbYes);
        Controle<QPushButton>(e, "bErreur").click();
        Controle<QPushButton>(e, "bFermer").click();
    });
    Menu(f, QStringLiteral("mAffichageArticles"))->trigger();
    EXPECT_EQ(signale, article);
}

}  // namespace
