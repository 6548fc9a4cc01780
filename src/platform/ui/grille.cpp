/*
 * Builds a grid on QTableWidget in which grid row 0 lives in the horizontal header whenever there
 * are fixed rows, and LigneModele turns grid rows into model rows. Qt's own selection is switched
 * off. The current cell and the selected range are kept in m_row, m_col, m_rowSel and m_colSel,
 * and the Rendu delegate draws them from Choisie. Items are created on demand by Cellule, and bad
 * coordinates throw rz::Erreur through Verifier. Row data is stored in vertical header items,
 * except for row 0, whose data is kept in m_rowData0. The per-column alignment and data lists are
 * kept as long as the column count.
 */
#include "ui/grille.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

#include "core/erreur.h"
#include "ui/form.h"

namespace ui {

namespace {

// RoleRowData is stored on vertical header items; RoleAlignement is stored on cell items and holds
// a cell's own alignment code.
constexpr int RoleRowData = Qt::UserRole + 1;
constexpr int RoleAlignement = Qt::UserRole + 2;

// Draws every cell with the grid's own colours: fixed cells like headers,
// the selected row with the selection colours.
class Rendu : public QStyledItemDelegate {
public:
    explicit Rendu(Grille* g) : QStyledItemDelegate(g), m_g(g) {}
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        // The delegate sees model rows, so Entete is added back to get the grid row: with a
        // header, model row 0 is grid row 1.
        const int r = index.row() + m_g->Entete();
        const int c = index.column();
        QColor fond = m_g->BackColor(), texte = m_g->ForeColor();
        // Fixed colours take precedence over selection colours, and both override any colours set
        // on the cell itself.
        const bool fixe = m_g->Fixe(r, c);
        if (fixe) {
            fond = m_g->BackColorFixed();
            texte = m_g->ForeColorFixed();
        } else if (m_g->Choisie(r, c)) {
            fond = m_g->BackColorSel();
            texte = m_g->ForeColorSel();
        } else {
            if (auto v = index.data(Qt::BackgroundRole); v.isValid()) fond = v.value<QBrush>().color();
            if (auto v = index.data(Qt::ForegroundRole); v.isValid()) texte = v.value<QBrush>().color();
        }
        p->save();
        p->fillRect(option.rect, fond);
        if (fixe) {
            // The lighter top and left edges and the darker bottom and right edges give fixed
            // cells a raised look.
            p->setPen(fond.lighter(150));
            p->drawLine(option.rect.topLeft(), option.rect.topRight());
            p->drawLine(option.rect.topLeft(), option.rect.bottomLeft());
            p->setPen(fond.darker(160));
            p->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
            p->drawLine(option.rect.topRight(), option.rect.bottomRight());
        }
        QFont police = option.font;
        if (auto v = index.data(Qt::FontRole); v.isValid()) police = v.value<QFont>();
        p->setFont(police);
        p->setPen(texte);
        // A cell is one line: line breaks inside a text (notes) show as blanks.
        QString t = index.data(Qt::DisplayRole).toString();
        t.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
        t.replace(QLatin1Char('\r'), QLatin1Char(' '));
        t.replace(QLatin1Char('\n'), QLatin1Char(' '));
        // The alignment comes from AlignementQt, so cells in general-aligned columns are
        // right-aligned when they hold numbers; the text is drawn 2 pixels in from the left edge.
        p->drawText(option.rect.adjusted(2, 0, 0, 0), int(m_g->AlignementQt(r, c)) | Qt::TextSingleLine,
                    QFontMetrics(police).elidedText(t, Qt::ElideNone, option.rect.width()));
        p->restore();
    }

private:
    Grille* m_g;
};

}  // namespace

Grille::Grille(QWidget* parent) : Controle(2, 2, parent) {
    setHorizontalHeader(Entete_Fige());
    // Selection is tracked by the grid's own fields; a Qt selection would compete with the
    // delegate's colours.
    QTableWidget::setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setFocusPolicy(Qt::StrongFocus);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setWordWrap(false);
    setTabKeyNavigation(false);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(TwipsVersPixels(255));
    verticalHeader()->setMinimumSectionSize(0);
    horizontalHeader()->setMinimumSectionSize(0);
    horizontalHeader()->setDefaultSectionSize(TwipsVersPixels(960));
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    setItemDelegate(new Rendu(this));
    m_rowData0 = 0;
    // Because m_fixedRows already starts at 1, this call moves no row; it shows the header and,
    // when the column lists differ in size from the column count, sizes them through setCols.
    setFixedRows(1);
    m_row = m_rowSel = 1;
    m_col = m_colSel = 1;
    Appliquer_Couleurs();
}

// The lists only ever grow here, filled with the defaults: general, left-center and 0.
void Grille::Colonnes_Ajustees() {
    // Columns may also come from setColumnCount (a .ui layout).
    const int n = columnCount();
    if (m_alignements.size() < n) m_alignements.resize(n, flexAlignGeneral);
    if (m_alignementsFixes.size() < n) m_alignementsFixes.resize(n, flexAlignLeftCenter);
    if (m_colData.size() < n) m_colData.resize(n, 0);
}

// The coordinates are grid coordinates, with row 0 included even when it is the header; a bad row
// throws 30009 and a bad column throws 30010.
void Grille::Verifier(int r, int c) const {
    if (r < 0 || r >= Rows()) throw rz::Erreur(30009, QStringLiteral("Valeur de Row incorrecte"));
    if (c < 0 || c >= Cols()) throw rz::Erreur(30010, QStringLiteral("Valeur de Col incorrecte"));
}

// An item is created on demand so that setters always have one to write into; row 0 with fixed
// rows maps to the header item.
QTableWidgetItem* Grille::Cellule(int r, int c) {
    Verifier(r, c);
    if (r == 0 && Entete()) {
        auto* it = horizontalHeaderItem(c);
        if (!it) {
            it = new QTableWidgetItem();
            setHorizontalHeaderItem(c, it);
        }
        return it;
    }
    auto* it = item(LigneModele(r), c);
    if (!it) {
        it = new QTableWidgetItem();
        setItem(LigneModele(r), c, it);
    }
    return it;
}

// The const version never creates an item and may return null; its callers check for that.
const QTableWidgetItem* Grille::Cellule(int r, int c) const {
    Verifier(r, c);
    if (r == 0 && Entete()) return horizontalHeaderItem(c);
    return item(LigneModele(r), c);
}

// n counts the header row: with one fixed row, setRows(5) leaves 4 model rows. The current row and
// RowSel are clamped to the new last row.
void Grille::setRows(int n) {
    if (n < m_fixedRows || n < 0) throw rz::Erreur(30009, QStringLiteral("Valeur de Rows incorrecte"));
    setRowCount(n - Entete());
    if (m_row >= n) m_row = n - 1;
    if (m_rowSel >= n) m_rowSel = n - 1;
    viewport()->update();
}

void Grille::setCols(int n) {
    if (n < m_fixedCols || n < 0) throw rz::Erreur(30010, QStringLiteral("Valeur de Cols incorrecte"));
    setColumnCount(n);
    m_alignements.resize(n, flexAlignGeneral);
    m_alignementsFixes.resize(n, flexAlignLeftCenter);
    m_colData.resize(n, 0);
    if (m_col >= n) m_col = n - 1;
    if (m_colSel >= n) m_colSel = n - 1;
    viewport()->update();
}

// Only a switch between zero and some fixed rows moves row 0 between the model and the header;
// going from 1 to 2 fixed rows moves nothing. The row data of row 0 travels through m_rowData0.
void Grille::setFixedRows(int n) {
    if (n < 0 || n > Rows()) throw rz::Erreur(30011, QStringLiteral("Valeur de FixedRows incorrecte"));
    const bool avant = Entete();
    const bool apres = n > 0;
    if (avant != apres) {
        if (apres) {
            // Row 0 of the model moves into the header.
            for (int c = 0; c < columnCount(); ++c) setHorizontalHeaderItem(c, takeItem(0, c));
            auto* v = takeVerticalHeaderItem(0);
            m_rowData0 = v ? v->data(RoleRowData).toLongLong() : 0;
            delete v;
            removeRow(0);
        } else {
            insertRow(0);
            for (int c = 0; c < columnCount(); ++c) setItem(0, c, takeHorizontalHeaderItem(c));
            auto* v = new QTableWidgetItem();
            v->setData(RoleRowData, qlonglong(m_rowData0));
            setVerticalHeaderItem(0, v);
        }
    }
    m_fixedRows = n;
    horizontalHeader()->setVisible(apres);
    // The column lists are resized to match columns that were added while the header was being
    // switched.
    if (m_colData.size() != columnCount()) setCols(columnCount());
    viewport()->update();
}

void Grille::setFixedCols(int n) {
    if (n < 0 || n > Cols()) throw rz::Erreur(30012, QStringLiteral("Valeur de FixedCols incorrecte"));
    m_fixedCols = n;
    viewport()->update();
    horizontalHeader()->viewport()->update();
}

QString Grille::TextMatrix(int r, int c) const {
    const auto* it = Cellule(r, c);
    return it ? it->text() : QString();
}

void Grille::setTextMatrix(int r, int c, const QString& texte) { Cellule(r, c)->setText(texte); }

// The range runs between the current cell and RowSel/ColSel in either order: with Row 5 and RowSel
// 2 in by-row mode, rows 2 to 5 are chosen.
bool Grille::Choisie(int r, int c) const {
    if (Fixe(r, c)) return false;
    const int r1 = std::min(m_row, m_rowSel), r2 = std::max(m_row, m_rowSel);
    const int c1 = std::min(m_col, m_colSel), c2 = std::max(m_col, m_colSel);
    switch (m_selectionMode) {
    case flexSelectionByRow: return r >= r1 && r <= r2;
    case flexSelectionByColumn: return c >= c1 && c <= c2;
    default: return r >= r1 && r <= r2 && c >= c1 && c <= c2;
    }
}

// LeaveCell fires before the state changes; EnterCell and RowColChange fire after. If only an
// extended range collapses, as with Row 3, RowSel 6 and Aller(3, same column), only SelChange
// fires.
void Grille::Aller(int r, int c, bool parUtilisateur) {
    Verifier(r, c);
    const bool change = r != m_row || c != m_col;
    // Sideways scrolling is allowed only for a user move to a different, non-fixed column.
    const bool lateral = parUtilisateur && c != m_col && c >= m_fixedCols;
    const bool selChange = change || m_rowSel != r || m_colSel != c;
    if (change) emit LeaveCell();
    m_row = m_rowSel = r;
    m_col = m_colSel = c;
    viewport()->update();
    if (change) {
        // Row 0 in the header never scrolls, so it needs no Montrer.
        if (r >= Entete()) Montrer(r, c, lateral);
        emit EnterCell();
        emit RowColChange();
    }
    if (selChange) emit SelChange();
}

// Moves made by the program pass false, so they never scroll sideways.
void Grille::setRow(int r) { Aller(r, m_col, false); }
void Grille::setCol(int c) { Aller(m_row, c, false); }

// The row is checked against the current column; SelChange fires even when the value does not
// change.
void Grille::setRowSel(int r) {
    Verifier(r, m_col);
    m_rowSel = r;
    viewport()->update();
    emit SelChange();
}

void Grille::setColSel(int c) {
    Verifier(m_row, c);
    m_colSel = c;
    viewport()->update();
    emit SelChange();
}

long Grille::RowData(int r) const {
    if (r < 0 || r >= Rows()) throw rz::Erreur(30009, QStringLiteral("Valeur de Row incorrecte"));
    // The header has no vertical header item, so row 0's data lives in m_rowData0; other rows
    // without an item read as 0.
    if (r == 0 && Entete()) return m_rowData0;
    const auto* v = verticalHeaderItem(LigneModele(r));
    return v ? long(v->data(RoleRowData).toLongLong()) : 0;
}

void Grille::setRowData(int r, long valeur) {
    if (r < 0 || r >= Rows()) throw rz::Erreur(30009, QStringLiteral("Valeur de Row incorrecte"));
    if (r == 0 && Entete()) {
        m_rowData0 = valeur;
        return;
    }
    auto* v = verticalHeaderItem(LigneModele(r));
    if (!v) {
        v = new QTableWidgetItem();
        setVerticalHeaderItem(LigneModele(r), v);
    }
    v->setData(RoleRowData, qlonglong(valeur));
}

long Grille::ColData(int c) const {
    // Only the column is checked; value returns 0 for columns the list does not cover yet.
    Verifier(0, c);
    return m_colData.value(c);
}

void Grille::setColData(int c, long valeur) {
    Verifier(0, c);
    // Columns may have been added by setColumnCount without the lists growing, so the list is
    // resized before indexing.
    Colonnes_Ajustees();
    m_colData[c] = valeur;
}

void Grille::AddItem(const QString& texte, int index) {
    const int n = Rows();
    if (index < 0) index = n;
    // With a header, index 0 is refused because that row is the header; index n appends.
    if (index > n || index < (Entete() ? 1 : 0)) throw rz::Erreur(30009, QStringLiteral("Valeur de Row incorrecte"));
    insertRow(LigneModele(index));
    const QStringList cellules = texte.split(QLatin1Char('\t'));
    // The text is split on tabs; fields beyond the last column are dropped.
    for (int c = 0; c < cellules.size() && c < Cols(); ++c) setTextMatrix(index, c, cellules[c]);
    // An insert at or above the current row shifts the current row down. With 5 rows, current row
    // 3 and AddItem at 2, Row becomes 4; RowSel moves by one as well.
    if (m_row >= index && n > index) {
        ++m_row;
        ++m_rowSel;
    }
    viewport()->update();
}

void Grille::RemoveItem(int r) {
    // Fixed rows cannot be removed, and one scrollable row must remain: with Rows 2 and FixedRows
    // 1, the call throws 30015.
    if (r < m_fixedRows || r >= Rows()) throw rz::Erreur(30009, QStringLiteral("Valeur de Row incorrecte"));
    if (Rows() - m_fixedRows <= 1)
        throw rz::Erreur(30015, QStringLiteral("Impossible de supprimer la dernière ligne non fixe"));
    removeRow(LigneModele(r));
    if (m_row >= Rows()) m_row = Rows() - 1;
    if (m_rowSel >= Rows()) m_rowSel = Rows() - 1;
    viewport()->update();
}

void Grille::Clear() {
    for (int r = 0; r < Rows(); ++r)
        for (int c = 0; c < Cols(); ++c)
            if (auto* it = const_cast<QTableWidgetItem*>(std::as_const(*this).Cellule(r, c))) {
                it->setText(QString());
                it->setData(Qt::BackgroundRole, QVariant());
                it->setData(Qt::ForegroundRole, QVariant());
                it->setData(Qt::FontRole, QVariant());
            }
    viewport()->update();
}

int Grille::ColWidth(int c) const {
    Verifier(0, c);
    return PixelsVersTwips(columnWidth(c));
}

void Grille::setColWidth(int c, int twips) {
    Verifier(0, c);
    // A negative width is replaced by 64 pixels' worth of twips.
    if (twips < 0) twips = TwipsParPixel * 64;
    setColumnWidth(c, TwipsVersPixels(twips));
}

int Grille::RowHeight(int r) const {
    Verifier(r, 0);
    // The header row's height is the header widget's own height.
    if (r == 0 && Entete()) return PixelsVersTwips(horizontalHeader()->height());
    return PixelsVersTwips(rowHeight(LigneModele(r)));
}

void Grille::setRowHeight(int r, int twips) {
    Verifier(r, 0);
    if (r == 0 && Entete()) horizontalHeader()->setFixedHeight(TwipsVersPixels(twips));
    else QTableWidget::setRowHeight(LigneModele(r), TwipsVersPixels(twips));
}

int Grille::ColAlignment(int c) const {
    Verifier(0, c);
    // The default covers columns the list does not hold yet.
    return m_alignements.value(c, flexAlignGeneral);
}

void Grille::setColAlignment(int c, int alignement) {
    Verifier(0, c);
    Colonnes_Ajustees();
    m_alignements[c] = alignement;
    viewport()->update();
}

int Grille::ColAlignmentFixed(int c) const {
    Verifier(0, c);
    return m_alignementsFixes.value(c, flexAlignLeftCenter);
}

void Grille::setColAlignmentFixed(int c, int alignement) {
    Verifier(0, c);
    Colonnes_Ajustees();
    m_alignementsFixes[c] = alignement;
    viewport()->update();
    horizontalHeader()->viewport()->update();
}

int Grille::CellAlignment(int r, int c) const {
    const auto* it = Cellule(r, c);
    const QVariant v = it ? it->data(RoleAlignement) : QVariant();
    // The result is -1 when there is no item or no alignment of its own, which tells AlignementQt
    // to use the column's.
    return v.isValid() ? v.toInt() : -1;
}

void Grille::setCellAlignment(int r, int c, int alignement) {
    auto* it = Cellule(r, c);
    it->setData(RoleAlignement, alignement);
    // The header view draws row 0 from the item's text alignment, so that alignment is set on the
    // item as well.
    if (r == 0 && Entete()) it->setTextAlignment(AlignementQt(r, c));
}

Qt::Alignment Grille::AlignementQt(int r, int c) const {
    int a = CellAlignment(r, c);
    // A cell's own code comes first; otherwise the fixed or the normal column code is used,
    // depending on whether the cell is fixed.
    if (a < 0) a = Fixe(r, c) ? m_alignementsFixes.value(c, flexAlignLeftCenter) : m_alignements.value(c, flexAlignGeneral);
    if (a == flexAlignGeneral) {
        bool nombre = false;
        // General alignment tests the trimmed text: " 12.5 " parses as a number and is
        // right-aligned, while "abc" is left-aligned.
        TextMatrix(r, c).trimmed().toDouble(&nombre);
        return (nombre ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
    }
    static const Qt::Alignment h[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    static const Qt::Alignment v[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
    // Codes 0 to 8 split into horizontal a/3 and vertical a%3: code 7 gives h[2] and v[1], which
    // is right and vertically centred.
    return h[(a / 3) % 3] | v[a % 3];
}

}  // namespace ui
