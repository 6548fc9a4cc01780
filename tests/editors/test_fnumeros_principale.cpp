// The issue and article editors opened from the main window as a user opens them:
// what an administrator saves shows in the grids when the editor closes; a user
// session reads and files an error report.
#include "editors/fArticle.h"
#include "editors/fNumeros.h"
#include "main_window/grilles_essai.h"
#include "support/site_local.h"
#include "ui/textbox.h"

using namespace mGazettes;

namespace {

// The start-up's version check finds nothing to offer on a site of its own.
class EditeursPrincipale : public GrillesEssai {
protected:
    void SetUp() override {
        GrillesEssai::SetUp();
        site.Poser_Texte_Ansi(QStringLiteral("rz_version.txt"), QStringLiteral("[Versions]\n"));
    }
    rz::test::SiteLocal site;
};

TEST_F(EditeursPrincipale, DoubleClicSurUnNumeroPuisEnregistrerEnFermant) {
    int titre = 0, numero = 0;
    auto& f = Demarrer_Avec(
        [&](Redaction& r) {
            titre = r.Titre(QStringLiteral("La Gazette du Nord"));
            numero = r.Ajouter_Numero(titre, QStringLiteral("1"));
            r.Ajouter_Numero(titre, QStringLiteral("2"));
        },
        true);
    Choisir_Titre(f, titre);
    ASSERT_EQ(Courants.No_Numero_Courant, numero);
    script.Modal<fNumeros>([&](fNumeros& e) {
        EXPECT_EQ(Controle<ui::TextBox>(e, "tNumero").Text(), QStringLiteral("1"));
        Controle<ui::TextBox>(e, "tNumero").setText(QStringLiteral("3"));
        script.MessageBoutons(QStringLiteral("Voulez-vous enregistrer les modifications ?"), ui::vbYesNoCancel + ui::vbQuestion,
                              ui::vbYes);
        Controle<QPushButton>(e, "bFermer").click();
    });
    emit f.ui.msNumeros->DblClick();
    EXPECT_EQ(Colonne(*f.ui.msNumeros, 1), (QStringList{QStringLiteral("2"), QStringLiteral("3")}));
    EXPECT_EQ(Courants.No_Numero_Courant, numero);
    EXPECT_TRUE(Session.Base_Reference_Modifiee);
}

TEST_F(EditeursPrincipale, SessionUtilisateurLitLArticleEtSignaleUneErreur) {
    int titre = 0, article = 0;
    auto& f = Demarrer_Avec([&](Redaction& r) {
        titre = r.Titre(QStringLiteral("La Gazette du Nord"));
        article = r.Ajouter_Article(r.Ajouter_Numero(titre, QStringLiteral("3-4")), QStringLiteral("Souvenirs d'enfance"));
    });
    ASSERT_FALSE(Session.Mode_Administrateur);
    Choisir_Titre(f, titre);
    int signale = 0;
    Fenetres().Erreur_Article = [&] { signale = Contexte_Erreur.Erreur_No_Article; };
    script.Modal<fArticle>([&](fArticle& e) {
        EXPECT_TRUE(Controle<QPushButton>(e, "bEnregistrerArticle").isHidden());
        Contexte_Erreur.Erreur_Nom_Champ = QStringLiteral("TITRE_ARTICLE");
        script.Question(QStringLiteral("Est-ce bien le champ : \"TITRE_ARTICLE\"\nque vous voulez signaler en erreur,\n"
                                       "sinon, cliquez sur le champ concerné ?"),
                        ui::vbYes);
        Controle<QPushButton>(e, "bErreur").click();
        Controle<QPushButton>(e, "bFermer").click();
    });
    Menu(f, QStringLiteral("mAffichageArticles"))->trigger();
    EXPECT_EQ(signale, article);
}

}  // namespace
