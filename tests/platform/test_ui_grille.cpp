// The flexible grid: the generic order, rows, current cell, selection, tips.
#include <QApplication>
#include <QHelpEvent>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>

#include "support/erreur_essai.h"
#include "ui/grille.h"

using ui::Grille;

namespace {

// A grid laid out as the main window's issues grid.
void Preparer(Grille& g) {
    g.setCols(3);
    g.setRows(2);
    g.setFixedRows(1);
    g.setFixedCols(1);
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

TEST(Grille, RemoveItemEtClear) {
    Grille g;
    Preparer(g);
    g.AddItem("a\t1");
    g.setRowData(2, 7);
    g.RemoveItem(1);
    EXPECT_EQ(g.Rows(), 2);
    EXPECT_EQ(g.TextMatrix(1, 0), "a");
    EXPECT_EQ(g.RowData(1), 7);
    EXPECT_EQ(erreurDe(&ui::Grille::RemoveItem, g, 1), 30015) << "the last scrollable row cannot go";
    g.Clear();
    EXPECT_EQ(g.TextMatrix(0, 1), "") << "Clear empties fixed cells too";
    EXPECT_TRUE(g.Vide());
}

// A row inserted above the current one moves it along, not one below; row selection leaves out the fixed column.
TEST(Grille, AjoutAuDessusDeLaLigneCouranteEtSelectionParLigne) {
    Grille g;
    Preparer(g);
    g.setSelectionMode(ui::flexSelectionByRow);
    for (const char* t : {"06 bis", "3-4", "12"}) g.AddItem(QStringLiteral("\t") + t);
    g.setRow(3);
    g.AddItem(QStringLiteral("\t1er"), 1);
    EXPECT_EQ(g.Row(), 4);
    EXPECT_EQ(g.TextMatrix(g.Row(), 1), QStringLiteral("3-4"));
    g.AddItem(QStringLiteral("\t40"));
    EXPECT_EQ(g.Row(), 4);
    g.setRow(2);
    g.setCol(0);
    EXPECT_TRUE(g.Choisie(2, 2));
    EXPECT_FALSE(g.Choisie(2, 0)) << "the fixed column keeps the fixed colours";
    EXPECT_FALSE(g.Choisie(1, 1));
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
    // The keyboard moves within the scrollable cells.
    QTest::keyClick(&g, Qt::Key_Up);
    EXPECT_EQ(g.Row(), 2);
    g.setRow(1);
    QTest::keyClick(&g, Qt::Key_Up);
    EXPECT_EQ(g.Row(), 1) << "the header row is not reached by the keyboard";
    EXPECT_THROW(g.setRow(9), rz::Erreur);
}

// A cell too narrow for its text shows the whole text as its tip; one that shows it whole has none.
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
    for (const auto& [r, c] : {std::pair{2, 1}, {1, 2}, {-1, 1}}) EXPECT_EQ(g.Infobulle(r, c), QString()) << r << ',' << c;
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
