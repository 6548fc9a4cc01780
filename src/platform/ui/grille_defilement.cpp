// The grid's scrolling: the rows and columns shown, the current cell brought
// into view, and the fixed columns kept at the left when the others scroll.
#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

#include "ui/grille.h"

namespace ui {

namespace {

// The header of row 0: its fixed sections are drawn again at the left when the
// columns are scrolled sideways, as the grid draws its fixed columns.
class EnteteFige : public QHeaderView {
public:
    explicit EnteteFige(Grille* g) : QHeaderView(Qt::Horizontal, g), m_g(g) {}

protected:
    void paintEvent(QPaintEvent* e) override {
        QHeaderView::paintEvent(e);
        if (offset() == 0 || m_g->FixedCols() == 0) return;
        QPainter p(viewport());
        for (int c = 0; c < m_g->FixedCols() && c < count(); ++c) {
            if (isSectionHidden(c) || sectionSize(c) == 0) continue;
            p.save();
            paintSection(&p, QRect(sectionPosition(c), 0, sectionSize(c), viewport()->height()), c);
            p.restore();
        }
    }

private:
    Grille* m_g;
};

}  // namespace

QHeaderView* Grille::Entete_Fige() { return new EnteteFige(this); }

int Grille::Largeur_Figee() const {
    int largeur = 0;
    for (int c = 0; c < m_fixedCols && c < columnCount(); ++c)
        if (!isColumnHidden(c)) largeur += columnWidth(c);
    return largeur;
}

void Grille::Montrer(int r, int c, bool lateral) {
    // Rows just added: the scroll ranges are computed later otherwise.
    updateGeometries();
    const int gauche = horizontalScrollBar()->value();
    scrollTo(model()->index(LigneModele(r), c));
    if (!lateral) {
        horizontalScrollBar()->setValue(gauche);
        return;
    }
    // A column gone under the fixed ones is brought out just right of them.
    const int figee = Largeur_Figee();
    if (columnViewportPosition(c) < figee)
        horizontalScrollBar()->setValue(std::max(0, horizontalHeader()->sectionPosition(c) - figee));
}

void Grille::scrollContentsBy(int dx, int dy) {
    QTableWidget::scrollContentsBy(dx, dy);
    // What was moved sideways includes the fixed columns: drawn again in place.
    if (dx != 0 && m_fixedCols > 0) {
        viewport()->update();
        horizontalHeader()->viewport()->update();
    }
}

void Grille::paintEvent(QPaintEvent* e) {
    QTableWidget::paintEvent(e);
    const int decalage = horizontalOffset();
    if (decalage == 0 || m_fixedCols == 0 || rowCount() == 0) return;
    QPainter p(viewport());
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const int trait = showGrid() ? 1 : 0;
    const int hauteur = viewport()->height();
    for (int ligne = std::max(0, rowAt(0)); ligne < rowCount(); ++ligne) {
        const int y = rowViewportPosition(ligne);
        if (y >= hauteur) break;
        if (isRowHidden(ligne)) continue;
        for (int c = 0; c < m_fixedCols && c < columnCount(); ++c) {
            const int largeur = columnWidth(c);
            if (isColumnHidden(c) || largeur == 0) continue;
            const QRect cellule(horizontalHeader()->sectionPosition(c), y, largeur, rowHeight(ligne));
            p.fillRect(cellule, m_gridColor);
            option.rect = cellule.adjusted(0, 0, -trait, -trait);
            itemDelegate()->paint(&p, option, model()->index(ligne, c));
        }
    }
}

int Grille::TopRow() const {
    return verticalScrollBar()->value() + Entete();
}

void Grille::setTopRow(int r) {
    Verifier(r, 0);
    updateGeometries();  // rows just added: the scroll range is computed later otherwise
    verticalScrollBar()->setValue(std::max(0, LigneModele(r)));
}

int Grille::LeftCol() const {
    const int c = columnAt(Largeur_Figee());
    return c < 0 ? m_fixedCols : std::max(c, m_fixedCols);
}

void Grille::setLeftCol(int c) {
    Verifier(0, c);
    updateGeometries();
    const int x = c < m_fixedCols ? 0 : horizontalHeader()->sectionPosition(c) - Largeur_Figee();
    horizontalScrollBar()->setValue(std::max(0, x));
}

bool Grille::RowIsVisible(int r) const {
    Verifier(r, 0);
    if (r == 0 && Entete()) return true;
    const int y = rowViewportPosition(LigneModele(r));
    return y >= 0 && y + rowHeight(LigneModele(r)) <= viewport()->height();
}

void Grille::Cellule_A(const QPoint& p, int& r, int& c) const {
    const int ligne = rowAt(p.y());
    r = ligne < 0 ? -1 : ligne + Entete();
    c = columnAt(p.x());
    // Over the fixed columns, whatever lies scrolled under them.
    if (p.x() >= 0 && p.x() < Largeur_Figee())
        for (int f = 0, x = 0; f < m_fixedCols; ++f) {
            x += isColumnHidden(f) ? 0 : columnWidth(f);
            if (p.x() < x) {
                c = f;
                break;
            }
        }
}

}  // namespace ui
