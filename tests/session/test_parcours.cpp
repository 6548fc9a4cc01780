// The equal-range walk: every record of a key, in index order, and nothing past it.
#include <QMap>

#include "support/session_essai.h"
#include "session/parcours.h"
#include "ui/grille.h"

#include <functional>

using namespace mGazettes;

namespace {

class Parcours : public SessionEssai {};

TEST_F(Parcours, ChaqueCleDonneSesEnregistrementsSeulement) {
    auto& numeros = *Tables.Table_Numeros;
    // What a full scan finds, key by key (including the first and last keys, and one with none).
    QMap<int, QList<int>> attendus;
    numeros.setIndex(QStringLiteral("IDX_NUMERO_NO"));
    for (numeros.MoveFirst(); !numeros.Eof(); numeros.MoveNext())
        attendus[numeros["NO_GAZETTE"].Value().toInt()] << numeros["NO_NUMERO"].Value().toInt();
    ASSERT_GE(attendus.size(), 3);
    attendus[9999];

    for (auto it = attendus.cbegin(); it != attendus.cend(); ++it) {
        QList<int> vus;
        const int n = Parcourir_Egaux(numeros, QStringLiteral("IDX_NUMERO_GAZETTE"), QStringLiteral("NO_GAZETTE"),
                                      QVariant(qint16(it.key())),
                                      [&](dao::Recordset& r) { vus << r["NO_NUMERO"].Value().toInt(); });
        EXPECT_EQ(n, vus.size());
        std::sort(vus.begin(), vus.end());
        EXPECT_EQ(vus, it.value()) << "titre " << it.key();
    }
}

// Emptying a grid in one step leaves it as removing its rows one by one did:
// header and one blank row naming nothing, the current row and selection
// brought back inside, the same events run, the top shown.
struct EtatGrille {
    int rows, row, rowSel, topRow;
    long donnee1;
    QString cellule1;
    int evenements;
    bool operator==(const EtatGrille&) const = default;
};

EtatGrille Vider_Et_Relever(int lignes, int courante, const std::function<void(ui::Grille&)>& vider) {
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
    return {g.Rows(), g.Row(), g.RowSel(), g.TopRow(), g.RowData(1), g.TextMatrix(1, 0) + g.TextMatrix(1, 2), evenements};
}

TEST(ViderGrille, CommeLigneParLigne) {
    const auto unParUn = [](ui::Grille& g) {
        while (g.Rows() > 2) g.RemoveItem(g.Rows() - 1);
        for (int c = 0; c < g.Cols(); ++c) g.setTextMatrix(1, c, QString());
        g.setRowData(1, 0);
        g.setTopRow(1);
    };
    for (const auto& [lignes, courante] : {std::pair{1, 1}, {2, 2}, {5, 1}, {5, 3}, {300, 300}, {300, 150}}) {
        SCOPED_TRACE(testing::Message() << lignes << " lignes, ligne " << courante);
        const EtatGrille attendu = Vider_Et_Relever(lignes, courante, unParUn);
        const EtatGrille obtenu = Vider_Et_Relever(lignes, courante, [](ui::Grille& g) { Remplissage_Grille::Vider(g); });
        EXPECT_TRUE(obtenu == attendu) << obtenu.rows << " " << obtenu.row << " " << obtenu.rowSel << " " << obtenu.evenements;
        EXPECT_EQ(obtenu.rows, 2);
        EXPECT_EQ(obtenu.donnee1, 0);
        EXPECT_EQ(obtenu.cellule1, QString());
    }
}

}  // namespace
