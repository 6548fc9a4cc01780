// The title list and the title header: fill in number order, the current title
// selected again by its number after a refill, the empty catalogue.
#include "support/principale_essai.h"
#include "session/mGazettes.h"
#include "session/textes.h"

using namespace mGazettes;

namespace {

class Titres : public PrincipaleEssai {
protected:
    // NO_GAZETTE and TITRE_GAZETTE in the order of the title index.
    static QList<QPair<int, QString>> Catalogue(const BasesTemp& bases) {
        QList<QPair<int, QString>> l;
        auto base = BasesTemp::ouvrir(bases.cheminReference());
        auto rs = base->OpenRecordset(QStringLiteral("Gazettes"));
        rs->setIndex(QStringLiteral("IDX_GAZETTE_NO"));
        rs->MoveFirst();
        while (!rs->Eof()) {
            l << qMakePair((*rs)["NO_GAZETTE"].Value().toInt(), (*rs)["TITRE_GAZETTE"].Value().toString());
            rs->MoveNext();
        }
        rs->Close();
        base->Close();
        return l;
    }
};

TEST_F(Titres, ListeParNumeroEtPremierTitreCourant) {
    BasesTemp bases(Echantillon(5));
    const auto catalogue = Catalogue(bases);
    ASSERT_EQ(catalogue.size(), 5);
    auto& f = Demarrer_Sur(bases);

    ASSERT_EQ(f.ui.lbGazettes->ListCount(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(f.ui.lbGazettes->List(i), catalogue[i].second);
        EXPECT_EQ(f.ui.lbGazettes->ItemData(i), catalogue[i].first);
    }
    EXPECT_EQ(f.ui.lnbGazettes->text(), QStringLiteral("5 gazettes ou revues"));
    EXPECT_EQ(f.ui.lbGazettes->ListIndex(), 0);
    EXPECT_EQ(No_Gazette_Courant, catalogue[0].first);
    EXPECT_EQ(f.ui.lNoGazette->text(), Gazette_Libelle(qint16(catalogue[0].first)));
    EXPECT_EQ(f.ui.lGazetteTitre->text(), catalogue[0].second);
}

TEST_F(Titres, ClicSurUnTitre) {
    BasesTemp bases(Echantillon(4));
    const auto catalogue = Catalogue(bases);
    auto& f = Demarrer_Sur(bases);
    f.ui.lbGazettes->setListIndex(2);
    EXPECT_EQ(No_Gazette_Courant, catalogue[2].first);
    EXPECT_EQ(f.ui.lGazetteTitre->text(), catalogue[2].second);
    EXPECT_EQ(f.ui.lNoGazette->text(), Gazette_Libelle(qint16(catalogue[2].first)));
}

TEST_F(Titres, RemplissageReselectionneLeTitreCourant) {
    BasesTemp bases(Echantillon(6));
    const auto catalogue = Catalogue(bases);
    auto& f = Demarrer_Sur(bases);

    f.ui.lbGazettes->setListIndex(3);
    f.Gazette_Affiche_Liste();
    EXPECT_EQ(f.ui.lbGazettes->ListIndex(), 3);
    EXPECT_EQ(No_Gazette_Courant, catalogue[3].first);
    EXPECT_EQ(f.ui.lGazetteTitre->text(), catalogue[3].second);

    // A title that is gone: the first one becomes current.
    Table_Gazettes->setIndex(QStringLiteral("IDX_GAZETTE_NO"));
    Table_Gazettes->Seek(QStringLiteral("="), {catalogue[3].first});
    ASSERT_FALSE(Table_Gazettes->NoMatch());
    Table_Gazettes->Delete();
    f.Gazette_Affiche_Liste();
    EXPECT_EQ(f.ui.lbGazettes->ListCount(), 5);
    EXPECT_EQ(f.ui.lnbGazettes->text(), QStringLiteral("5 gazettes ou revues"));
    EXPECT_EQ(f.ui.lbGazettes->ListIndex(), 0);
    EXPECT_EQ(No_Gazette_Courant, catalogue[0].first);
}

TEST_F(Titres, UnSeulTitre) {
    BasesTemp bases(Echantillon(1));
    auto& f = Demarrer_Sur(bases);
    EXPECT_EQ(f.ui.lnbGazettes->text(), QStringLiteral("1 gazettes ou revues"));
}

TEST_F(Titres, CatalogueVideRienNEstSelectionne) {
    BasesTemp bases(Echantillon(0));
    auto& f = Demarrer_Sur(bases);
    EXPECT_TRUE(Base_Personnelle_Ouverte);
    EXPECT_EQ(f.ui.lbGazettes->ListCount(), 0);
    EXPECT_EQ(f.ui.lbGazettes->ListIndex(), -1);
    EXPECT_EQ(f.ui.lnbGazettes->text(), QStringLiteral("0 gazettes ou revues"));
    EXPECT_EQ(No_Gazette_Courant, 0);
    EXPECT_EQ(f.ui.lGazetteTitre->text(), QString());
    EXPECT_EQ(f.ui.lNoGazette->text(), QString());
    EXPECT_FALSE(f.ui.bGazetteDetailler->isEnabled());
    EXPECT_TRUE(f.ui.bGazetteAjouter->isEnabled());
}

TEST_F(Titres, EtatVideDeLEntete) {
    BasesTemp bases(Echantillon(3));
    auto& f = Demarrer_Sur(bases);
    const qint16 courant = No_Gazette_Courant;
    No_Numero_Courant = 7;
    f.Gazette_Affiche_Vide();
    EXPECT_EQ(f.ui.lGazetteTitre->text(), QString());
    EXPECT_EQ(f.ui.lNoGazette->text(), QString());
    EXPECT_EQ(No_Numero_Courant, 0);
    EXPECT_TRUE(Chargement_En_Cours);
    EXPECT_FALSE(f.ui.bGazetteDetailler->isEnabled());
    // The list and the current title stay.
    EXPECT_EQ(f.ui.lbGazettes->ListCount(), 3);
    EXPECT_EQ(No_Gazette_Courant, courant);
    // Everything below is empty: one blank row per grid, only the add buttons left.
    EXPECT_EQ(f.ui.msNumeros->Rows(), 2);
    EXPECT_EQ(f.ui.msArticles->Rows(), 2);
    EXPECT_EQ(f.ui.msArticle_Perso->Rows(), 2);
    EXPECT_TRUE(Visible(f.ui.bNumeroAjouter));
    EXPECT_FALSE(Visible(f.ui.bNumeroDetailler));
    EXPECT_FALSE(Visible(f.ui.bNumeroVisualiser));
    EXPECT_FALSE(Visible(f.ui.imageNumero));
    EXPECT_FALSE(Visible(f.ui.bArticleAjouter));
    EXPECT_FALSE(Visible(f.ui.bPersoDetailler));
}

TEST_F(Titres, TitreAvecArticlesEtBoutonDAjoutPersonnel) {
    basemaker::Options o = Echantillon(3);
    o.administrateur = QStringLiteral("Jean Martin");  // an administrator session
    BasesTemp bases(o);
    auto& f = Demarrer_Sur(bases);
    ASSERT_TRUE(Mode_Administrateur);
    EXPECT_TRUE(f.Gazette_Avec_Articles());
    EXPECT_TRUE(f.Gazette_A_Articles);
    f.Articles_Perso_Affiche_Vide();
    EXPECT_TRUE(Visible(f.ui.bPersoAjouter));

    f.Gazette_A_Articles = false;
    f.Articles_Perso_Affiche_Vide();
    EXPECT_FALSE(Visible(f.ui.bPersoAjouter));

    No_Gazette_Courant = 0;
    EXPECT_FALSE(f.Gazette_Avec_Articles());
}

}  // namespace
