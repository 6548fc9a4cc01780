// Where the program's own changes leave the controls' positions: a row or an item
// inserted or removed above the current one moves it along; an unset limit reads 0.
#include <gtest/gtest.h>

#include "ui/grille.h"
#include "ui/listbox.h"
#include "ui/textbox.h"

namespace {

TEST(Indices, GrilleAjoutAuDessusDeLaLigneCourante) {
    ui::Grille g;
    g.setCols(2);
    g.setRows(2);
    g.setFixedRows(1);
    for (const char* t : {"06 bis", "3-4", "12"}) g.AddItem(QStringLiteral("\t") + t);
    g.setRow(3);
    g.AddItem(QStringLiteral("\t1er"), 1);
    EXPECT_EQ(g.Row(), 4);
    EXPECT_EQ(g.TextMatrix(g.Row(), 1), QStringLiteral("3-4"));
    g.AddItem(QStringLiteral("\t40"));  // below: no move
    EXPECT_EQ(g.Row(), 4);
}

TEST(Indices, ListeRetraitAuDessusEtAjoutTrieApresLEgal) {
    ui::ListBox l;
    for (const char* t : {"Alpha", "Beta", "Gamma"}) l.AddItem(t);
    l.setListIndex(2);
    l.RemoveItem(0);
    EXPECT_EQ(l.ListIndex(), 1);
    EXPECT_EQ(l.Text(), QStringLiteral("Gamma"));

    ui::ListBox triee;
    triee.setSorted(true);
    for (const char* t : {"été", "Automne", "ÉTÉ"}) triee.AddItem(QString::fromUtf8(t));
    EXPECT_EQ(triee.NewIndex(), 2) << "an equal item goes after the one the list holds";
    EXPECT_EQ(triee.List(1), QStringLiteral("été"));
}

TEST(Indices, MaxLengthNonFixeVautZero) {
    ui::TextBox t;
    ui::TextBoxMulti m;
    EXPECT_EQ(t.MaxLength(), 0);
    t.setMaxLength(20);
    EXPECT_EQ(t.MaxLength(), 20);
    t.setMaxLength(0);
    EXPECT_EQ(t.MaxLength() + m.MaxLength(), 0);
}

}  // namespace
