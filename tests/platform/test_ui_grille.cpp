// The flexible grid: cells, rows, widths, current cell, sort.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHelpEvent>
#include <QSignalSpy>
#include <QToolTip>
#include <QTest>

#include "core/erreur.h"
#include "ui/grille.h"
#include "support/erreur_essai.h"

using ui::Grille;

namespace {

// A grid laid out as the main window's issues grid.
void Preparer(Grille& g, int cols = 3) {
    g.setCols(cols);
    g.setRows(2);
    g.setFixedRows(1);
    g.setFixedCols(1);
    g.setTextMatrix(0, 0, "  No");
    g.setTextMatrix(0, 1, "Numéro");
}

// Cell pairs and the sign of their comparison; the order is antisymmetric.
TEST(Grille, TriGeneriqueOrdreTotal) {
    const struct { const char *a, *b; int signe; } cas[] = {
        {"2", "10", -1},  {"10", "12bis", -1}, {"12bis", "abc", -1}, {"2", "12bis", -1}, {"abc", "ABD", -1},
        {"abc", "ABC", 1}, {"abc", "abc", 0},   {"-3", "2", -1},      {"1,5", "2", -1},   {"02", "2", -1},
        {"", "abc", -1},  {"9", "", -1},       {" 7 ", "8", -1},     {"1.2.3", "1", 1}};
    for (const auto& c : cas) {
        const int r = ui::Comparer_Generique(QString::fromUtf8(c.a), QString::fromUtf8(c.b));
        EXPECT_EQ((r > 0) - (r < 0), c.signe) << c.a << " / " << c.b;
        const int inverse = ui::Comparer_Generique(QString::fromUtf8(c.b), QString::fromUtf8(c.a));
        EXPECT_EQ((inverse > 0) - (inverse < 0), -c.signe) << "antisymétrie " << c.a << " / " << c.b;
    }
}

TEST(Grille, TriDesLignesGardeLesDonneesDeLigne) {
    Grille g;
    Preparer(g);
    const QStringList numeros = {"12bis", "10", "abc", "2", "Abc", "3"};
    for (int i = 0; i < numeros.size(); ++i) {
        g.AddItem(QStringLiteral("  Num.%1\t%2\tx").arg(i).arg(numeros[i]));
        g.setRowData(g.Rows() - 1, 100 + i);
    }
    g.RemoveItem(1);  // the blank row
    g.setCol(1);
    g.setSort(ui::flexSortGenericAscending);
    QStringList vus;
    for (int r = 1; r < g.Rows(); ++r) vus << g.TextMatrix(r, 1) + ":" + QString::number(g.RowData(r));
    EXPECT_EQ(vus, (QStringList{"2:103", "3:105", "10:101", "12bis:100", "Abc:104", "abc:102"}));
    EXPECT_EQ(g.TextMatrix(1, 0), "  Num.3");
    EXPECT_EQ(g.TextMatrix(0, 1), "Numéro") << "the header row is not sorted";
}

TEST(Grille, AddItemTabulationsEtIndex) {
    Grille g;
    Preparer(g, 4);
    g.AddItem("a\tb\tc\td\te");  // extra cells are dropped
    g.AddItem("x", 1);
    ASSERT_EQ(g.Rows(), 4);
    EXPECT_EQ(g.TextMatrix(1, 0), "x");
    EXPECT_EQ(g.TextMatrix(1, 1), "");
    EXPECT_EQ(g.TextMatrix(3, 0), "a");
    EXPECT_EQ(g.TextMatrix(3, 3), "d");
    EXPECT_THROW(g.AddItem("y", 9), rz::Erreur);
}

TEST(Grille, RemoveItemEtClear) {
    Grille g;
    Preparer(g);
    g.AddItem("a\t1");
    g.setRowData(2, 7);
    g.RemoveItem(1);
    EXPECT_EQ(g.Rows(), 2);
    EXPECT_EQ(g.TextMatrix(1, 0), "a");
    EXPECT_EQ(g.RowData(1), 7);
    EXPECT_EQ(erreurDe([&] { g.RemoveItem(1); }), 30015) << "the last scrollable row cannot go";
    g.Clear();
    EXPECT_EQ(g.TextMatrix(0, 1), "") << "Clear empties fixed cells too";
    EXPECT_EQ(g.TextMatrix(1, 0), "");
    EXPECT_EQ(g.Rows(), 2);
    EXPECT_TRUE(g.Vide());
}

TEST(Grille, LargeursEnTwips) {
    Grille g;
    Preparer(g);
    for (const auto& [col, twips, pixels] : {std::tuple{0, 900, 60}, {1, 1500, 100}, {2, 0, 0}}) {
        g.setColWidth(col, twips);
        EXPECT_EQ(g.ColWidth(col), twips);
        EXPECT_EQ(g.columnWidth(col), pixels);
    }
    EXPECT_THROW(g.setColWidth(5, 10), rz::Erreur);
}

TEST(Grille, LigneCouranteParLeProgrammeCommeParLUtilisateur) {
    Grille g;
    Preparer(g);
    g.resize(400, 300);
    g.show();
    for (int i = 0; i < 3; ++i) g.AddItem(QStringLiteral("r%1\tv").arg(i));
    QSignalSpy change(&g, &Grille::RowColChange), clic(&g, &Grille::Click);
    g.setRow(2);
    EXPECT_EQ(change.count(), 1);
    EXPECT_EQ(clic.count(), 0);
    g.setRow(2);
    EXPECT_EQ(change.count(), 1) << "same row: no change";
    // A user's click on row 3, column 1.
    const QRect cellule = g.visualItemRect(g.item(g.LigneModele(3), 1));
    QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, cellule.center());
    EXPECT_EQ(g.Row(), 3);
    EXPECT_EQ(g.Col(), 1);
    EXPECT_EQ(change.count(), 2);
    EXPECT_EQ(clic.count(), 1);
    EXPECT_EQ(g.MouseRow(), 3);
    // The keyboard moves within the scrollable cells.
    QTest::keyClick(&g, Qt::Key_Up);
    EXPECT_EQ(g.Row(), 2);
    g.setRow(1);
    QTest::keyClick(&g, Qt::Key_Up);
    EXPECT_EQ(g.Row(), 1) << "the header row is not reached by the keyboard";
    EXPECT_THROW(g.setRow(9), rz::Erreur);
}

TEST(Grille, LigneZeroCouranteEtEnTetes) {
    Grille g;
    Preparer(g);
    g.setRow(0);
    g.setCol(2);
    g.setText("Date");
    g.setColAlignment(2, ui::flexAlignCenterCenter);
    g.setCellAlignment(ui::flexAlignCenterCenter);
    EXPECT_EQ(g.TextMatrix(0, 2), "Date");
    EXPECT_EQ(g.AlignementQt(0, 2), Qt::AlignHCenter | Qt::AlignVCenter);
    EXPECT_EQ(g.AlignementQt(0, 1), Qt::AlignLeft | Qt::AlignVCenter) << "fixed cells: left by default";
    EXPECT_EQ(g.horizontalHeaderItem(2)->text(), "Date") << "row 0 stays in place as the header";
}

TEST(Grille, CouleursEtSelectionParLigne) {
    Grille g;
    Preparer(g);
    g.setSelectionMode(ui::flexSelectionByRow);
    g.setBackColorFixed(QColor(0, 255, 255));
    g.setForeColorSel(QColor(255, 0, 0));
    g.AddItem("a\tb\tc");
    g.setRow(2);
    g.setCol(0);
    EXPECT_EQ(g.BackColorFixed(), QColor(0, 255, 255));
    EXPECT_TRUE(g.Choisie(2, 1));
    EXPECT_TRUE(g.Choisie(2, 2));
    EXPECT_FALSE(g.Choisie(2, 0)) << "the fixed column keeps the fixed colours";
    EXPECT_FALSE(g.Choisie(1, 1));
}

TEST(Grille, TopRowFaitDefilerLaLigne) {
    Grille g;
    Preparer(g);
    g.resize(300, 120);
    g.show();
    for (int i = 0; i < 40; ++i) g.AddItem(QString::number(i));
    g.setTopRow(20);
    EXPECT_EQ(g.TopRow(), 20);
    EXPECT_TRUE(g.RowIsVisible(20));
    EXPECT_FALSE(g.RowIsVisible(2));
}

// A cell too narrow for its text shows the whole text as its tip; one that
// shows it whole has none.
TEST(Grille, CelluleCoupeeMontreSonTexteEnInfobulle) {
    ui::Grille g;
    g.setCols(3);
    g.setRows(3);
    g.setColWidth(1, 900);
    g.setColAlignment(1, ui::flexAlignCenterCenter);
    g.setColWidth(2, 6000);
    const QString longue = QStringLiteral("In-octavo oblong à l\u2019italienne");
    g.setTextMatrix(1, 1, longue);
    g.setTextMatrix(2, 1, QStringLiteral("In-4"));
    g.setTextMatrix(1, 2, longue);
    EXPECT_EQ(g.Infobulle(1, 1), longue);
    EXPECT_EQ(g.Infobulle(2, 1), QString());
    EXPECT_EQ(g.Infobulle(1, 2), QString());
    EXPECT_EQ(g.Infobulle(2, 2), QString());  // empty cell
    EXPECT_EQ(g.Infobulle(-1, 1), QString());

    // The mouse resting on the cut cell shows it.
    g.resize(600, 200);
    g.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&g));
    const QRect cellule = g.visualRect(g.model()->index(g.LigneModele(1), 1));
    QHelpEvent aide(QEvent::ToolTip, cellule.center(), g.viewport()->mapToGlobal(cellule.center()));
    QApplication::sendEvent(g.viewport(), &aide);
    EXPECT_EQ(QToolTip::text(), longue);
    QToolTip::hideText();
}

}  // namespace
