// The grid's sideways scrolling: the user's moves bring a new column into view, the fixed column stays at the left.
#include <gtest/gtest.h>

#include <QImage>
#include <QScrollBar>
#include <QTest>

#include "ui/grille.h"

using ui::Grille;

namespace {

const QColor Fixe(0, 255, 255), Fond(255, 255, 255), Choix(255, 255, 204);

// Laid out as the main window's articles grid: six columns (893 pixels) in a grid 400 pixels wide.
void Preparer(Grille& g) {
    g.setCols(6);
    g.setRows(2);
    g.setFixedRows(1);
    g.setFixedCols(1);
    g.setSelectionMode(ui::flexSelectionByRow);
    g.setBackColor(Fond);
    g.setBackColorFixed(Fixe);
    g.setBackColorSel(Choix);
    const int largeurs[] = {900, 4000, 2000, 500, 2000, 4000};
    for (int c = 0; c < 6; ++c) g.setColWidth(c, largeurs[c]);
    for (int i = 1; i <= 30; ++i) g.AddItem(QStringLiteral("%1\tTitre %1\tAuteur\t%1\tGenre\tNote").arg(i));
    g.RemoveItem(1);
    g.resize(400, 200);
    g.show();
}

int Decalage(const Grille& g) { return g.horizontalScrollBar()->value(); }

// Middle of a data row, in viewport coordinates.
int Milieu(const Grille& g, int r) {
    return g.rowViewportPosition(g.LigneModele(r)) + g.rowHeight(g.LigneModele(r)) / 2;
}

TEST(GrilleDefilement, LUtilisateurAmeneLaNouvelleColonneLaColonneFixeResteAGauche) {
    Grille g;
    Preparer(g);
    g.setRow(1);
    g.setCol(1);
    QTest::keyClick(&g, Qt::Key_End);
    ASSERT_EQ(g.Col(), 5);
    EXPECT_GT(Decalage(g), 0);
    const int aDroite = Decalage(g);
    // Up and down keep the columns.
    QTest::keyClick(&g, Qt::Key_Down);
    EXPECT_EQ(g.Row(), 2);
    EXPECT_EQ(Decalage(g), aDroite);
    // A column gone under the fixed one comes out right of it.
    for (int i = 0; i < 3; ++i) QTest::keyClick(&g, Qt::Key_Left);
    ASSERT_EQ(g.Col(), 2);
    EXPECT_EQ(g.columnViewportPosition(2), g.columnWidth(0));
    EXPECT_EQ(g.LeftCol(), 2);
    QTest::keyClick(&g, Qt::Key_Home);
    EXPECT_EQ(g.Col(), 1);
    EXPECT_EQ(Decalage(g), 0);

    g.setLeftCol(4);
    ASSERT_GT(Decalage(g), g.columnWidth(0)) << "column 0 scrolled out of its place";
    const QImage image = g.viewport()->grab().toImage();
    const int x = g.columnWidth(0) - 6;
    EXPECT_EQ(image.pixelColor(x, Milieu(g, 3)), Fixe) << "column 0 drawn at the left";
    EXPECT_EQ(image.pixelColor(x, Milieu(g, 2)), Fixe) << "the fixed column keeps its colours on the current row";
    const int aCote = g.columnViewportPosition(4) + g.columnWidth(4) - 6;
    EXPECT_EQ(image.pixelColor(aCote, Milieu(g, 2)), Choix) << "the scrolled cells beside it";

    // A click on the fixed column is a click on column 0 of that row, and scrolls nothing.
    const int decalage = Decalage(g);
    QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, QPoint(10, Milieu(g, 4)));
    EXPECT_EQ(g.Row(), 4);
    EXPECT_EQ(g.MouseRow(), 4);
    EXPECT_EQ(g.MouseCol(), 0);
    EXPECT_EQ(Decalage(g), decalage);
}

}  // namespace
