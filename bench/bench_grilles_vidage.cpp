// Emptying a browse grid (leaving a title of many issues): the program's one-step
// emptying against the one-by-one removal of rows it replaced, on grids of
// 1,000, 4,000 and 16,000 rows of six cells. Prints the time per row of both and
// their ratio; the goal is a time per row that stays flat as the grid grows.
// Each side keeps its best time of several runs.
#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <functional>

#include "session/parcours.h"
#include "ui/grille.h"

namespace {

constexpr int Tours = 5;

void Remplir(ui::Grille& grille, int lignes) {
    grille.setRows(lignes + 1);
    for (int r = 1; r <= lignes; ++r) {
        for (int c = 0; c < grille.Cols(); ++c)
            grille.setTextMatrix(r, c, QStringLiteral("Num.%1 c%2").arg(r, 3, 10, QLatin1Char('0')).arg(c));
        grille.setRowData(r, r);
    }
    grille.setRow(lignes / 2);
}

// Best time in ms of emptying a freshly filled grid.
double Meilleur(int lignes, const std::function<void(ui::Grille&)>& vider) {
    double mieux = 1e300;
    for (int t = 0; t < Tours; ++t) {
        ui::Grille grille;
        grille.setCols(6);
        grille.resize(900, 600);
        grille.show();
        Remplir(grille, lignes);
        QApplication::processEvents();
        QElapsedTimer chrono;
        chrono.start();
        vider(grille);
        QApplication::processEvents();
        mieux = std::min(mieux, chrono.nsecsElapsed() / 1e6);
        if (grille.Rows() != 2 || !grille.TextMatrix(1, 0).isEmpty() || grille.RowData(1) != 0 || grille.Row() != 1) {
            std::fprintf(stderr, "grille mal vidée\n");
            std::exit(1);
        }
    }
    return mieux;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    std::printf("%8s %14s %14s %8s\n", "lignes", "nous (us/l)", "base (us/l)", "ratio");
    for (int lignes : {1000, 4000, 16000}) {
        const double nous = Meilleur(lignes, [](ui::Grille& g) { mGazettes::Remplissage_Grille::Vider(g); });
        const double base = Meilleur(lignes, [](ui::Grille& g) {
            while (g.Rows() > 2) g.RemoveItem(g.Rows() - 1);
            for (int c = 0; c < g.Cols(); ++c) g.setTextMatrix(1, c, QString());
            g.setRowData(1, 0);
            g.setTopRow(1);
        });
        std::printf("%8d %14.3f %14.3f %8.3f\n", lignes, nous * 1000 / lignes, base * 1000 / lignes, nous / base);
    }
    return 0;
}
