// The personal-copies editor opened from the main window as a user opens it: a
// double click on a copy, a change saved, and the copies grid showing it.
#include <QCheckBox>

#include "editors/fArticles_Perso.h"
#include "main_window/grilles_essai.h"
#include "support/site_local.h"

using namespace mGazettes;

namespace {

using CopiesPrincipale = GrillesEssai;

TEST_F(CopiesPrincipale, DoubleClicSurUneCopiePuisArchivee) {
    rz::test::SiteLocal site;
    site.Poser_Texte_Ansi(QStringLiteral("rz_version.txt"), QStringLiteral("[Versions]\n"));
    int titre = 0, article = 0, copie = 0;
    auto& f = Demarrer_Avec([&](Redaction& r) {
        titre = r.Titre(QStringLiteral("La Gazette du Nord"));
        article = r.Ajouter_Article(r.Ajouter_Numero(titre, QStringLiteral("06 bis")), QStringLiteral("Souvenirs d'enfance"));
        copie = r.Ajouter_Copie(titre, {article, false, QStringLiteral("Bon état"), 1});
    });
    Choisir_Titre(f, titre);
    Cliquer(*f.ui.msArticle_Perso, 1);
    script.Modal<fArticles_Perso>([&](fArticles_Perso& e) {
        EXPECT_EQ(Controle<QLabel>(e, "lTitreArticle").text(), QStringLiteral("Souvenirs d'enfance"));
        EXPECT_FALSE(Controle<QPushButton>(e, "bEnregistrer").isHidden());  // every user edits copies
        Controle<QCheckBox>(e, "ckArchive").setChecked(true);
        script.Message(QStringLiteral("La rubrique \"Possession\" sera à compléter car cette information est obligatoire "
                                      "quand la fiche sera validée."),
                       ui::vbExclamation, QString(), ui::vbOK);
        Controle<QPushButton>(e, "bEnregistrer").click();
    });
    emit f.ui.msArticle_Perso->DblClick();
    EXPECT_EQ(Colonne(*f.ui.msArticle_Perso, 4), QStringList{QStringLiteral("Oui")});
    EXPECT_EQ(Courants.No_Article_Perso_Courant, copie);
}

}  // namespace
