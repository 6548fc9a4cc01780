// The current numbers follow what the grids show: a grid that empties leaves no
// current record behind, so nothing can be opened or tied to a record of
// another title or issue.
#include <QTest>

#include "editors/fNumeros.h"
#include "editors/fTitresGazettes.h"
#include "grilles_essai.h"

using namespace mGazettes;

namespace {

class GrillesCourants : public GrillesEssai {
protected:
    int plein = 0, article = 0, copie = 0;                           // issue with an article and a copy
    int sansArticle = 0, numeroSansArticle = 0, copieSansArticle = 0;  // issue without articles, one copy
    int vide = 0;                                                    // no issue, no copy

    fGazettes& Demarrer_Catalogue(bool administrateur = false) {
        return Demarrer_Avec(
            [&](Redaction& r) {
                plein = r.Titre(QStringLiteral("Plein"));
                article = r.Ajouter_Article(r.Ajouter_Numero(plein, QStringLiteral("1")), QStringLiteral("Article"));
                copie = r.Ajouter_Copie(plein, {article, false, QVariant(), 1});
                sansArticle = r.Titre(QStringLiteral("Sans article"));
                numeroSansArticle = r.Ajouter_Numero(sansArticle, QStringLiteral("1"));
                copieSansArticle = r.Ajouter_Copie(sansArticle, {0, false, QVariant(), 1});
                vide = r.Titre(QStringLiteral("Vide"));
            },
            administrateur);
    }
};

TEST_F(GrillesCourants, ChaqueTitreRemetSesNumerosCourants) {
    auto& f = Demarrer_Catalogue(true);
    Choisir_Titre(f, plein);
    Cliquer(*f.ui.msArticle_Perso, 1);
    ASSERT_EQ(Courants.No_Article_Courant, article);
    ASSERT_EQ(Courants.No_Article_Perso_Courant, copie);
    ASSERT_TRUE(Visible(f.ui.bPersoAjouter));

    Choisir_Titre(f, sansArticle);
    // The copy of the other title is no longer current, and the listed one waits for a click.
    EXPECT_EQ(Courants_(), QStringLiteral("%1 0 0").arg(numeroSansArticle));
    Cliquer(*f.ui.msArticle_Perso, 1);
    EXPECT_EQ(Courants.No_Article_Perso_Courant, copieSansArticle);
    // No article is current: no copy can be added to the article of the other title.
    EXPECT_FALSE(Visible(f.ui.bPersoAjouter));

    Choisir_Titre(f, vide);
    EXPECT_EQ(Courants.No_Gazette_Courant, vide);
    EXPECT_EQ(Courants_(), "0 0 0");
    // The blank row of the empty grid names no copy.
    Cliquer(*f.ui.msArticle_Perso, 1);
    EXPECT_EQ(Courants_(), "0 0 0");
    script.MessageBoutons(QStringLiteral("Veuillez sélectionner un article possédé personnellement."), ui::vbExclamation);
    f.ui.bPersoDetailler->click();

    // Closing empties the grids and leaves no current record.
    Choisir_Titre(f, plein);
    Cliquer(*f.ui.msArticle_Perso, 1);
    ASSERT_EQ(Courants.No_Article_Perso_Courant, copie);
    f.ui.mFichierFermer->trigger();
    EXPECT_EQ(Vides(f), "NAP");
    EXPECT_EQ(Courants_(), "0 0 0");
}

TEST_F(GrillesCourants, ListerSansTitreCourant) {
    auto& f = Demarrer_Catalogue();
    Choisir_Titre(f, plein);
    // A new title left by its editor unsaved: nothing can be listed under it.
    script.Modal<fTitresGazettes>([](fTitresGazettes& t) { t.Unload(); });
    f.ui.bGazetteAjouter->click();
    ASSERT_EQ(Courants.No_Gazette_Courant, 0);
    script.Modal<fNumeros>([](fNumeros& e) { e.Unload(); })
        .MessageBoutons(QStringLiteral("Veuillez au préalable sélectionner un gazette."), ui::vbExclamation);
    f.ui.bNumeroAjouter->setEnabled(true);  // as in an administrator's session
    f.ui.bNumeroAjouter->click();
    EXPECT_TRUE(Vides(f).startsWith("NA"));
    EXPECT_EQ(Courants_().left(4), "0 0 ");
    EXPECT_EQ(f.ui.lInfoNumero->text(), QString());
    // The title list is not read again after a new title.
    EXPECT_EQ(f.ui.lGazetteTitre->text(), QStringLiteral("Plein"));
}

TEST_F(GrillesCourants, LeClavierRendCouranteLaLigneAtteinte) {
    int second = 0, articleSecond = 0, autreArticle = 0, autreCopie = 0;
    auto& f = Demarrer_Avec([&](Redaction& r) {
        plein = r.Titre(QStringLiteral("Plein"));
        article = r.Ajouter_Article(r.Ajouter_Numero(plein, QStringLiteral("1")), QStringLiteral("Premier"));
        second = r.Ajouter_Numero(plein, QStringLiteral("2"));
        articleSecond = r.Ajouter_Article(second, QStringLiteral("Du second"));
        autreArticle = r.Ajouter_Article(second, QStringLiteral("Autre du second"));
        copie = r.Ajouter_Copie(plein, {article, false, QVariant(), 1});
        autreCopie = r.Ajouter_Copie(plein, {articleSecond, false, QVariant(), 1});
    });
    Choisir_Titre(f, plein);
    Cliquer(*f.ui.msArticle_Perso, 1);
    ASSERT_EQ(Courants.No_Article_Perso_Courant, copie);

    // The arrow keys move the selection; the records under it become current.
    QTest::keyClick(f.ui.msNumeros, Qt::Key_Down);
    EXPECT_EQ(Courants.No_Numero_Courant, second);
    EXPECT_EQ(Colonne(*f.ui.msArticles, 1), QStringList({QStringLiteral("Du second"), QStringLiteral("Autre du second")}));
    EXPECT_EQ(Courants.No_Article_Courant, articleSecond);
    QTest::keyClick(f.ui.msArticles, Qt::Key_Down);
    EXPECT_EQ(Courants.No_Article_Courant, autreArticle);
    QTest::keyClick(f.ui.msArticle_Perso, Qt::Key_Down);
    EXPECT_EQ(Courants.No_Article_Perso_Courant, autreCopie);
    // A key that leaves the row where it is changes nothing.
    QTest::keyClick(f.ui.msNumeros, Qt::Key_Down);
    EXPECT_EQ(Courants_(), QStringLiteral("%1 %2 %3").arg(second).arg(autreArticle).arg(autreCopie));
}

}  // namespace
