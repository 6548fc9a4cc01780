// Lookup combo boxes: fill, select, write back, note tip, names by number, and
// Liste_Gerer around a stand-in editor (the real one's route is the editors' test).
#include <gtest/gtest.h>

#include "support/erreur_essai.h"
#include "support/session_essai.h"
#include "session/listes.h"
#include "session/textes.h"
#include "ui/combobox.h"

using namespace mGazettes;

namespace {

class ListesTest : public SessionEssai {
protected:
    // Every (name, number) of a lookup table in key order.
    static std::vector<std::pair<QString, long>> Contenu(dao::Recordset& t, const QString& champ) {
        std::vector<std::pair<QString, long>> r;
        t.setIndex(QStringLiteral("NO_") + champ);
        for (t.MoveFirst(); !t.Eof(); t.MoveNext())
            r.emplace_back(Sans_Null(t[champ].Value()), t[QStringLiteral("NO_") + champ].Value().toInt());
        return r;
    }
    static std::vector<std::pair<QString, long>> Contenu(const ui::ComboBox& c) {
        std::vector<std::pair<QString, long>> r;
        for (int i = 0; i < c.ListCount(); ++i) r.emplace_back(c.List(i), c.ItemData(i));
        return r;
    }
    static void Changer(dao::Recordset& t, const QString& champ, int cle, const QString& nomChamp, const QVariant& v) {
        ASSERT_TRUE(Existe(t, QStringLiteral("NO_") + champ, cle));
        t.Edit();
        t[nomChamp] = v;
        t.Update();
    }
};

TEST_F(ListesTest, RemplirSuitLIndexCourantEtPoseLInfoBulle) {
    ui::ComboBox combo;
    combo.AddItem(QStringLiteral("ancienne entrée"));
    Tables.Table_Genres->setIndex(QStringLiteral("NO_GENRE"));
    Combo_Remplir(*Tables.Table_Genres, combo, QStringLiteral("IGNORÉ"), QStringLiteral("GENRE"), QStringLiteral("NO_GENRE"),
                  QStringLiteral("Genre de l'article"));
    EXPECT_EQ(Contenu(combo), Contenu(*Tables.Table_Genres, QStringLiteral("GENRE")));
    EXPECT_EQ(combo.ToolTipText(), QStringLiteral("Genre de l'article"));
    EXPECT_EQ(combo.ListIndex(), -1);
}

TEST_F(ListesTest, SelectionnerParNumero) {
    ui::ComboBox combo;
    Combo_Remplir(*Tables.Table_Formats, combo, "NO_FORMAT", "FORMAT", "NO_FORMAT", QString());
    int clics = 0;
    QObject::connect(&combo, &ui::ComboBox::Click, [&] { ++clics; });
    Combo_Selectionner(*Tables.Table_Formats, combo, "NO_FORMAT", 2);
    EXPECT_EQ(combo.ItemData(combo.ListIndex()), 2);
    EXPECT_EQ(clics, 1);  // selecting runs the combo's Click
    Combo_Selectionner(*Tables.Table_Formats, combo, "NO_FORMAT", 999);
    EXPECT_EQ(combo.ListIndex(), -1);

    // A number held twice: the first entry holding it.
    combo.AddItem(QStringLiteral("doublon"));
    combo.setItemData(combo.NewIndex(), 2);
    Combo_Selectionner(*Tables.Table_Formats, combo, "NO_FORMAT", 2);
    EXPECT_LT(combo.ListIndex(), combo.NewIndex());
}

TEST_F(ListesTest, VersChampEcritLeNumeroOuZero) {
    ui::ComboBox combo;
    Combo_Remplir(*Tables.Table_Editeurs, combo, "NO_EDITEUR", "EDITEUR", "NO_EDITEUR", QString());
    Combo_Selectionner(*Tables.Table_Editeurs, combo, "NO_EDITEUR", 3);
    for (const int attendu : {3, 0}) {  // 0: nothing selected
        ASSERT_TRUE(Existe(*Tables.Table_Numeros, "IDX_NUMERO_NO", 1));
        Tables.Table_Numeros->Edit();
        Combo_Vers_Champ(*Tables.Table_Numeros, combo, QStringLiteral("NO_EDITEUR"));
        Tables.Table_Numeros->Update();
        EXPECT_EQ(Valeur(*Tables.Table_Numeros, "IDX_NUMERO_NO", 1, "NO_EDITEUR"), QVariant(attendu));
        combo.setListIndex(-1);
    }
}

TEST_F(ListesTest, NoteEnInfoBulle) {
    Changer(*Tables.Table_Supports, "SUPPORT", 1, "NOTE", QStringLiteral("Fragile"));
    Changer(*Tables.Table_Supports, "SUPPORT", 2, "NOTE", QVariant());
    ui::ComboBox combo;
    Combo_Remplir(*Tables.Table_Supports, combo, "NO_SUPPORT", "SUPPORT", "NO_SUPPORT", QStringLiteral("avant"));
    combo.AddItem(QStringLiteral("fantôme"));  // an entry whose row is gone
    combo.setItemData(combo.NewIndex(), 500);
    // The entry chosen (-1: none) -> its tip, each case after another tip.
    for (const auto& [no, bulle] : {std::pair{-1, ""}, {1, "Fragile"}, {500, ""}, {1, "Fragile"}, {2, ""}}) {
        Combo_Selectionner(*Tables.Table_Supports, combo, "NO_SUPPORT", qint16(no));
        Combo_Note(*Tables.Table_Supports, combo, QStringLiteral("NO_SUPPORT"));
        EXPECT_EQ(combo.ToolTipText(), QString::fromUtf8(bulle)) << no;
    }
}

// The grids show the names; a number without its row gives "", a closed table an error.
TEST_F(ListesTest, NomsParNumeroSansLigneOuSansTable) {
    EXPECT_EQ(Editeur_Nom(30000), QString());
    Tables.Table_Auteurs.reset();
    EXPECT_EQ(erreurDe([] { Auteur_Nom(1); }), 91);
}

// Liste_Gerer around a stand-in editor that plays the real one's hand-back.
TEST_F(ListesTest, ListeGererStockeLeContexteEtResynchroniseLaListe) {
    ui::ComboBox combo;
    Combo_Remplir(*Tables.Table_Genres, combo, "NO_GENRE", "GENRE", "NO_GENRE", QStringLiteral("bulle"));
    Combo_Selectionner(*Tables.Table_Genres, combo, "NO_GENRE", 2);
    Contexte_Rubrique.Rubrique_Info = QStringLiteral("inchangée");
    qint16 vu = -9;
    Fenetres().Rubriques = [&] {
        vu = Contexte_Rubrique.Rubrique_Courante;
        // The editor adds a row and leaves it current.
        Tables.Table_Genres->AddNew();
        (*Tables.Table_Genres)["NO_GENRE"] = 77;
        (*Tables.Table_Genres)["GENRE"] = QStringLiteral("Ajouté");
        Tables.Table_Genres->Update();
        Tables.Table_Genres->setIndex(QStringLiteral("NO_GENRE"));
        Contexte_Rubrique.Rubrique_Courante = 77;
    };
    Liste_Gerer(QStringLiteral("Art."), Tables.Table_Genres, combo, QStringLiteral("NO_GENRE"),
                QStringLiteral("Genre de l'article"), QStringLiteral("GENRE"), false);
    EXPECT_EQ(vu, 2);
    EXPECT_EQ(Contexte_Rubrique.Rubrique_Origine, QStringLiteral("Art."));
    EXPECT_EQ(Contexte_Rubrique.Rubrique_Libelle, QStringLiteral("Genre de l'article"));
    EXPECT_FALSE(Contexte_Rubrique.Rubrique_Modifiable);
    EXPECT_EQ(Contexte_Rubrique.Rubrique_Info, QStringLiteral("inchangée"));
    EXPECT_EQ(combo.Text(), QStringLiteral("Ajouté"));
    EXPECT_EQ(combo.ToolTipText(), QString());

    Fenetres().Rubriques = nullptr;
    EXPECT_THROW(Liste_Gerer(QStringLiteral("Art."), Tables.Table_Genres, combo, QStringLiteral("NO_GENRE"),
                             QStringLiteral("Genre"), QStringLiteral("GENRE"), true),
                 rz::Erreur);
}

}  // namespace
