// Emptying a grid in one step leaves it as removing its rows one by one did (the equal-range walk: the windows' grids).
#include <gtest/gtest.h>

#include <functional>

#include "session/parcours.h"
#include "ui/grille.h"

using namespace mGazettes;

namespace {

// Rows, current row, selection end, top row, events run, then row 1's data and texts, after `vider`.
QVariantList Vider_Et_Relever(int lignes, int courante, const std::function<void(ui::Grille&)>& vider) {
    ui::Grille g;
    g.setCols(6);
    g.setRows(lignes + 1);
    for (int r = 1; r <= lignes; ++r) {
        g.setTextMatrix(r, 0, QStringLiteral("Num.%1").arg(r));
        g.setTextMatrix(r, 2, QStringLiteral("102e année"));
        g.setRowData(r, 100 + r);
    }
    g.setRow(courante);
    g.setRowSel(lignes);
    int evenements = 0;
    for (auto signal : {&ui::Grille::RowColChange, &ui::Grille::EnterCell, &ui::Grille::LeaveCell, &ui::Grille::SelChange})
        QObject::connect(&g, signal, [&] { ++evenements; });
    vider(g);
    return {g.Rows(), g.Row(), g.RowSel(), g.TopRow(), evenements, qlonglong(g.RowData(1)), g.TextMatrix(1, 0) + g.TextMatrix(1, 2)};
}

// Header and one blank row naming nothing, current row and selection brought inside, the same events, the top shown.
TEST(ViderGrille, CommeLigneParLigne) {
    const auto unParUn = [](ui::Grille& g) {
        while (g.Rows() > 2) g.RemoveItem(g.Rows() - 1);
        for (int c = 0; c < g.Cols(); ++c) g.setTextMatrix(1, c, QString());
        g.setRowData(1, 0);
        g.setTopRow(1);
    };
    for (const auto& [lignes, courante] : {std::pair{1, 1}, {2, 2}, {5, 3}, {300, 300}, {300, 150}}) {
        SCOPED_TRACE(testing::Message() << lignes << " lignes, ligne " << courante);
        EXPECT_EQ(Vider_Et_Relever(lignes, courante, [](ui::Grille& g) { Remplissage_Grille::Vider(g); }),
                  Vider_Et_Relever(lignes, courante, unParUn));
    }
}

}  // namespace
