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
        for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext())
            l << qMakePair((*rs)["NO_GAZETTE"].Value().toInt(), (*rs)["TITRE_GAZETTE"].Value().toString());
        rs->Close();
        base->Close();
        return l;
    }
    // This title is the current one, and the header shows it.
    static void Courant(fGazettes& f, const QPair<int, QString>& titre) {
        EXPECT_EQ(Courants.No_Gazette_Courant, titre.first);
        EXPECT_EQ(f.ui.lNoGazette->text(), Gazette_Libelle(qint16(titre.first)));
        EXPECT_EQ(f.ui.lGazetteTitre->text(), titre.second);
    }
};

TEST_F(Titres, ListeParNumeroTitreCourantEtRemplissage) {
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
    Courant(f, catalogue[0]);

    // A refill selects the current title again.
    f.ui.lbGazettes->setListIndex(3);
    Courant(f, catalogue[3]);
    f.Gazette_Affiche_Liste();
    EXPECT_EQ(f.ui.lbGazettes->ListIndex(), 3);
    Courant(f, catalogue[3]);

    // A title that is gone: the first one becomes current.
    Tables.Table_Gazettes->setIndex(QStringLiteral("IDX_GAZETTE_NO"));
    Tables.Table_Gazettes->Seek(QStringLiteral("="), {catalogue[3].first});
    ASSERT_FALSE(Tables.Table_Gazettes->NoMatch());
    Tables.Table_Gazettes->Delete();
    f.Gazette_Affiche_Liste();
    EXPECT_EQ(f.ui.lbGazettes->ListCount(), 4);
    EXPECT_EQ(f.ui.lnbGazettes->text(), QStringLiteral("4 gazettes ou revues"));
    EXPECT_EQ(f.ui.lbGazettes->ListIndex(), 0);
    Courant(f, catalogue[0]);
}

TEST_F(Titres, CatalogueVideRienNEstSelectionne) {
    BasesTemp bases(Echantillon(0));
    auto& f = Demarrer_Sur(bases);
    EXPECT_TRUE(Tables.Base_Personnelle_Ouverte);
    EXPECT_EQ(f.ui.lbGazettes->ListCount(), 0);
    EXPECT_EQ(f.ui.lbGazettes->ListIndex(), -1);
    EXPECT_EQ(f.ui.lnbGazettes->text(), QStringLiteral("0 gazettes ou revues"));
    EXPECT_EQ(Courants.No_Gazette_Courant, 0);
    EXPECT_EQ(f.ui.lGazetteTitre->text(), QString());
    EXPECT_EQ(f.ui.lNoGazette->text(), QString());
    EXPECT_FALSE(f.ui.bGazetteDetailler->isEnabled());
    EXPECT_TRUE(f.ui.bGazetteAjouter->isEnabled());
}

TEST_F(Titres, EtatVideDeLEntete) {
    BasesTemp bases(Echantillon(3));
    auto& f = Demarrer_Sur(bases);
    const qint16 courant = Courants.No_Gazette_Courant;
    Courants.No_Numero_Courant = 7;
    f.Gazette_Affiche_Vide();
    EXPECT_EQ(f.ui.lGazetteTitre->text(), QString());
    EXPECT_EQ(f.ui.lNoGazette->text(), QString());
    EXPECT_EQ(Courants.No_Numero_Courant, 0);
    EXPECT_TRUE(Session.Chargement_En_Cours);
    EXPECT_FALSE(f.ui.bGazetteDetailler->isEnabled());
    // The list and the current title stay.
    EXPECT_EQ(f.ui.lbGazettes->ListCount(), 3);
    EXPECT_EQ(Courants.No_Gazette_Courant, courant);
    // Everything below is empty: one blank row per grid, only the issues' add button left.
    for (const ui::Grille* g : {f.ui.msNumeros, f.ui.msArticles, f.ui.msArticle_Perso}) EXPECT_EQ(g->Rows(), 2);
    EXPECT_TRUE(Visible(f.ui.bNumeroAjouter));
    for (QWidget* w : std::initializer_list<QWidget*>{f.ui.bNumeroDetailler, f.ui.bNumeroVisualiser, f.ui.imageNumero,
                                                     f.ui.bArticleAjouter, f.ui.bPersoDetailler})
        EXPECT_FALSE(Visible(w)) << w->objectName().toStdString();
}

}  // namespace
