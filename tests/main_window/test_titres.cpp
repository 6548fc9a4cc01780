// The title list and the title header: filled in number order, the current title
// selected again by its number when the title editor returns, the empty catalogue.
#include "editors/fTitresGazettes.h"
#include "grilles_essai.h"
#include "session/textes.h"

using namespace mGazettes;

namespace {

class Titres : public GrillesEssai {
protected:
    static bool Existe(dao::Recordset& t, const char* index, int cle) {
        t.setIndex(QString::fromLatin1(index));
        t.Seek(QStringLiteral("="), {cle});
        return !t.NoMatch();
    }
    // The list's title at this index is the current one, and the header shows it.
    static void Courant(fGazettes& f, int index) {
        const int no = f.ui.lbGazettes->ItemData(index);
        EXPECT_EQ(f.ui.lbGazettes->ListIndex(), index);
        EXPECT_EQ(Courants.No_Gazette_Courant, no);
        EXPECT_EQ(f.ui.lNoGazette->text() + " " + f.ui.lGazetteTitre->text(),
                  Gazette_Libelle(qint16(no)) + " " + f.ui.lbGazettes->List(index));
    }
};

TEST_F(Titres, ListeParNumeroTitreCourantApresLEditeur) {
    QList<int> nos;
    auto& f = Demarrer_Avec([&](Redaction& r) {
        for (const char* t : {"Zéphyr", "Abeille", "Mercure"}) nos << r.Titre(QString::fromUtf8(t));
    });
    EXPECT_EQ(Lignes(*f.ui.lbGazettes).mid(2), (QStringList{"Zéphyr", "Abeille", "Mercure"}));
    EXPECT_EQ(QList<long>({f.ui.lbGazettes->ItemData(0), f.ui.lbGazettes->ItemData(4)}), QList<long>({1, nos[2]}));
    EXPECT_EQ(f.ui.lnbGazettes->text(), QStringLiteral("5 gazettes ou revues"));
    Courant(f, 0);

    f.ui.lbGazettes->setListIndex(3);
    script.Modal<fTitresGazettes>([](fTitresGazettes& t) { t.Unload(); });
    f.ui.bGazetteDetailler->click();
    Courant(f, 3);
    // Deleted in the editor, the title hands the current place to its neighbour.
    script.Modal<fTitresGazettes>([](fTitresGazettes& t) {
        Controle<QPushButton>(t, "bSupprimer").click();
        t.Unload();
    }).Question(QStringLiteral("Voulez-vous supprimer ce titre de gazette ou de revue :\"Abeille\" ?"), ui::vbYes);
    f.ui.bGazetteDetailler->click();
    EXPECT_EQ(f.ui.lnbGazettes->text(), QStringLiteral("4 gazettes ou revues"));
    Courant(f, 3);
    // A current title that is gone: the first one becomes current.
    script.Modal<fTitresGazettes>([&](fTitresGazettes& t) {
        t.Unload();
        ASSERT_TRUE(Existe(*Tables.Table_Gazettes, "IDX_GAZETTE_NO", nos[2]));
        Tables.Table_Gazettes->Delete();
    });
    f.ui.bGazetteDetailler->click();
    Courant(f, 0);
}

TEST_F(Titres, CatalogueVideRienNEstSelectionne) {
    BasesTemp bases(Echantillon(0));
    auto& f = Demarrer_Sur(bases);
    EXPECT_EQ(f.ui.lbGazettes->ListIndex(), -1);
    EXPECT_EQ(f.ui.lnbGazettes->text(), QStringLiteral("0 gazettes ou revues"));
    EXPECT_EQ(Courants.No_Gazette_Courant, 0);
    EXPECT_EQ(f.ui.lGazetteTitre->text() + f.ui.lNoGazette->text(), QString());
    EXPECT_FALSE(f.ui.bGazetteDetailler->isEnabled());
    EXPECT_TRUE(f.ui.bGazetteAjouter->isEnabled());
}

}  // namespace
