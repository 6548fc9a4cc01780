// The personal-copies grid: the user's copies of the current title, its
// information line and buttons, a title without copies.
#include "editors/fArticles_Perso.h"
#include "grilles_essai.h"
#include "session/textes.h"

using namespace mGazettes;

namespace {

class GrillePerso : public GrillesEssai {};

TEST_F(GrillePerso, CopiesDuTitreCourantPuisUneSeule) {
    int titre, article, autre, seule;
    QList<int> cles;
    QString support;
    auto& f = Demarrer_Avec([&](Redaction& r) {
        titre = r.Titre(QStringLiteral("L'Illustration"));
        article = r.Ajouter_Article(r.Ajouter_Numero(titre, QStringLiteral("1")), QStringLiteral("Voyage"));
        cles << r.Ajouter_Copie(titre, {article, false, QStringLiteral("Bon état"), 2});
        cles << r.Ajouter_Copie(titre, {0, true, QVariant(), 1});
        cles << r.Ajouter_Copie(titre, {article, false, QStringLiteral("Double"), 1});
        autre = r.Titre(QStringLiteral("Autre"));
        r.Ajouter_Numero(autre, QStringLiteral("1"));
        seule = r.Ajouter_Copie(autre, {0, false, QVariant(), 1});
        support = r.Nom(QStringLiteral("Supports"), QStringLiteral("SUPPORT"), 2);
    });
    Choisir_Titre(f, titre);

    const auto& g = *f.ui.msArticle_Perso;
    EXPECT_EQ(Donnees(g), (QList<long>{cles[0], cles[1], cles[2]}));
    EXPECT_EQ(Ligne(g, 1), (QStringList{QStringLiteral("  JM %1").arg(cles[0], 4, 10, QChar('0')),
                                         Gazette_Libelle(qint16(titre)), Article_Libelle(qint16(article)), support,
                                         "Non", "Bon état"}));
    // A copy tied to no article, archived, without a note.
    EXPECT_EQ(Cellules(g, 2, {2, 4, 5}), QStringList({"", "Oui", ""}));
    EXPECT_EQ(f.ui.lInfoPersonnel->text(), QStringLiteral("Liste des 3 articles pour ce gazette : \"") +
                                               Gazette_Libelle(qint16(titre)) + QStringLiteral("\""));
    EXPECT_TRUE(Visible(f.ui.bPersoDetailler));
    // An article is current: a copy can be added (by an administrator only).
    EXPECT_TRUE(Visible(f.ui.bPersoAjouter));
    EXPECT_FALSE(f.ui.bPersoAjouter->isEnabled());

    // Listing the copies makes none current: "Détailler..." waits for a click.
    EXPECT_EQ(Courants.No_Article_Perso_Courant, 0);
    script.MessageBoutons(QStringLiteral("Veuillez sélectionner un article possédé personnellement."), ui::vbExclamation);
    f.ui.bPersoDetailler->click();
    EXPECT_TRUE(script.ToutConsomme());

    // The copy clicked stays current when the copies are listed again.
    Cliquer(*f.ui.msArticle_Perso, 3);
    EXPECT_EQ(Courants.No_Article_Perso_Courant, cles[2]);
    script.Modal<fArticles_Perso>([&](fArticles_Perso& e) {
        EXPECT_EQ(e.Fiche().No_Fiche(), cles[2]);
        Controle<QPushButton>(e, "bFermer").click();
    });
    f.ui.bPersoDetailler->click();
    EXPECT_EQ(Courants.No_Article_Perso_Courant, cles[2]);
    EXPECT_EQ(g.Row(), 3);

    Choisir_Titre(f, autre);
    EXPECT_EQ(Donnees(g), QList<long>{seule});
    EXPECT_EQ(f.ui.lInfoPersonnel->text(), QStringLiteral("Un seul article pour ce gazette : \"") +
                                               Gazette_Libelle(qint16(autre)) + QStringLiteral("\""));
    EXPECT_TRUE(Visible(f.ui.bPersoDetailler));
    // The issue has no article: no copy can be added.
    EXPECT_FALSE(Visible(f.ui.bPersoAjouter));
}

// A title without copies: what the add button shows depends on the title's articles and the user's rights.
struct CasSansCopie {
    const char* nom;
    bool avecArticle;
    bool administrateur;
    bool ajouterVisible;
    friend void PrintTo(const CasSansCopie& cas, std::ostream* os) { *os << cas.nom; }
};

class TitreSansCopie : public GrillesEssai, public ::testing::WithParamInterface<CasSansCopie> {};

TEST_P(TitreSansCopie, GrilleVideEtBoutons) {
    const CasSansCopie& cas = GetParam();
    int titre;
    auto& f = Demarrer_Avec(
        [&](Redaction& r) {
            titre = r.Titre(QStringLiteral("Sans copie"));
            const int n = r.Ajouter_Numero(titre, QStringLiteral("1"));
            if (cas.avecArticle) r.Ajouter_Article(n, QStringLiteral("Un article"));
        },
        cas.administrateur);
    ASSERT_EQ(Session.Mode_Administrateur, cas.administrateur);
    Choisir_Titre(f, titre);

    EXPECT_TRUE(Vide(*f.ui.msArticle_Perso));
    EXPECT_EQ(f.ui.lInfoPersonnel->text(), QString());
    EXPECT_FALSE(Visible(f.ui.bPersoDetailler));
    EXPECT_EQ(Visible(f.ui.bPersoAjouter), cas.ajouterVisible);
    EXPECT_EQ(Courants.No_Article_Perso_Courant, 0);
    script.MessageBoutons(QStringLiteral("Veuillez sélectionner un article possédé personnellement."), ui::vbExclamation);
    f.ui.bPersoDetailler->click();
}

INSTANTIATE_TEST_SUITE_P(Copies, TitreSansCopie,
                         ::testing::Values(CasSansCopie{"ArticleEtAdministrateur", true, true, true},
                                           CasSansCopie{"ArticleSansDroits", true, false, false},
                                           CasSansCopie{"SansArticleAdministrateur", false, true, false}),
                         [](const auto& info) { return std::string(info.param.nom); });

}  // namespace
