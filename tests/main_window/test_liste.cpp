// Table viewer: the six entries of "Visualisation des tables", cells that keep
// their text, an empty table, the 1000-record limit.
#include "support/principale_essai.h"
#include "main_window/fListe.h"
#include "session/mGazettes.h"

using namespace mGazettes;

namespace {

class Liste : public PrincipaleEssai {
protected:
    static basemaker::Options Administrateur(int titres) {
        basemaker::Options o = Echantillon(titres);
        o.administrateur = o.utilisateur;
        return o;
    }
    // Opens entry `index` and hands the viewer's grid to `verifier` before closing.
    void Voir(fGazettes& f, int index, const std::function<void(fListe&, ui::Grille&)>& verifier) {
        script.Modal<fListe>([&](fListe& l) {
            verifier(l, Controle<ui::Grille>(l, "gListe"));
            Controle<QPushButton>(l, "bFermer").click();
        });
        Menu(f, "mOutilsVisuTable", index)->trigger();
    }
};

TEST_F(Liste, SixTablesEntieres) {
    BasesTemp bases(Administrateur(3));
    auto& f = Demarrer_Sur(bases);
    struct {
        const char* legende;
        std::shared_ptr<dao::Recordset> Etat_Tables::*table;
    } entrees[] = {
        {"Table des généralités", &Etat_Tables::Table_Generale}, {"Table des listes des gazettes", &Etat_Tables::Table_Gazettes},
        {"Table des numéros", &Etat_Tables::Table_Numeros},       {"Table des articles", &Etat_Tables::Table_Articles},
        {"Table des articles personnels", &Etat_Tables::Table_Articles_Perso},
        {"Table de l'utilisateur", &Etat_Tables::Table_Utilisateur},
    };
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        dao::Recordset& table = *(Tables.*(entrees[i].table));
        Voir(f, i, [&](fListe& l, ui::Grille& g) {
            EXPECT_EQ(l.windowTitle(), QString::fromUtf8(entrees[i].legende));
            EXPECT_EQ(l.WindowState(), 2);
            ASSERT_EQ(g.Cols(), table.FieldCount());
            for (int c = 0; c < g.Cols(); ++c) EXPECT_EQ(g.TextMatrix(0, c), table.Fields(c).Name());
            EXPECT_EQ(g.Rows(), table.RecordCount() + 1);
        });
    }
}

TEST_F(Liste, CellulesTexteEnFrancaisEtTableVide) {
    BasesTemp bases(Administrateur(2));
    auto& f = Demarrer_Sur(bases);
    auto& copies = *Tables.Table_Articles_Perso;
    copies.setIndex(QStringLiteral("IDX_ARTICLE_NO"));
    copies.MoveFirst();
    while (!copies.Eof()) {
        copies.Delete();
        copies.MoveNext();
    }
    script.MessageBoutons(QStringLiteral("La table des articles personnels est vide"), ui::vbInformation);
    Voir(f, 4, [](fListe&, ui::Grille& g) { EXPECT_EQ(g.Rows(), 1); });

    copies.AddNew();
    copies["NO_ARTICLE_PERSO"] = 7;
    copies["NOTE"] = QStringLiteral("Exemplaire « 06 bis »\tdédicacé\r\nsecond tirage");
    copies["ARCHIVE"] = true;
    copies["DATE_MAJ"] = QDate(2024, 3, 9);
    copies.Update();
    Voir(f, 4, [&](fListe&, ui::Grille& g) {
        ASSERT_EQ(g.Rows(), 2);
        const auto cellule = [&](const char* champ) {
            for (int c = 0; c < g.Cols(); ++c)
                if (g.TextMatrix(0, c) == QLatin1String(champ)) return g.TextMatrix(1, c);
            return QStringLiteral("<absent>");
        };
        EXPECT_EQ(cellule("NOTE"), "Exemplaire « 06 bis »\tdédicacé\r\nsecond tirage");
        EXPECT_EQ(cellule("ARCHIVE"), "Vrai");
        EXPECT_EQ(cellule("DATE_MAJ"), "09/03/2024");
        EXPECT_EQ(cellule("NO_ARTICLE_PERSO"), "7");
    });
}

TEST_F(Liste, MilleEnregistrementsAuPlus) {
    BasesTemp bases(Administrateur(40));
    auto& f = Demarrer_Sur(bases);
    auto& articles = *Tables.Table_Articles;
    ASSERT_GT(articles.RecordCount(), 1000);
    articles.setIndex(QStringLiteral("IDX_NO_ARTICLE"));
    articles.MoveLast();
    while (articles.RecordCount() > 1000) {
        articles.Delete();
        articles.MovePrevious();
    }
    script.MessageBoutons(QStringLiteral("Seuls les 1000 premiers enregistrements peuvent être affichés."), ui::vbInformation);
    Voir(f, 3, [](fListe&, ui::Grille& g) { EXPECT_EQ(g.Rows(), 1001); });
}

}  // namespace
