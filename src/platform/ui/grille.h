#pragma once
// The flexible grid: rows and columns of texts, the first row and column fixed
// (drawn as headers), the current cell, data per row, generic sort.
// Changing the current cell, by the program (setRow, setCol) or by the user,
// runs LeaveCell, EnterCell, RowColChange and SelChange; a mouse click then
// runs Click as well (the classic grid's order). Row 0 is drawn as a header
// that stays in place when the rows scroll.
#include <QColor>
#include <QTableWidget>

#include "ui/focus.h"

namespace ui {

// Column alignment, as the classic grid numbered it.
enum : int {
    flexAlignLeftTop = 0, flexAlignLeftCenter = 1, flexAlignLeftBottom = 2,
    flexAlignCenterTop = 3, flexAlignCenterCenter = 4, flexAlignCenterBottom = 5,
    flexAlignRightTop = 6, flexAlignRightCenter = 7, flexAlignRightBottom = 8,
    flexAlignGeneral = 9,
};
// Sort orders.
enum : int { flexSortNone = 0, flexSortGenericAscending = 1, flexSortGenericDescending = 2 };
// Selection modes.
enum : int { flexSelectionFree = 0, flexSelectionByRow = 1, flexSelectionByColumn = 2 };

// Generic order of cell texts: numbers first, by value; then texts without
// regard to case. A total order (ties broken on the exact text). <0, 0, >0.
int Comparer_Generique(const QString& a, const QString& b);

class Grille : public Controle<Grille, QTableWidget> {
    Q_OBJECT
public:
    explicit Grille(QWidget* parent = nullptr);

    int Rows() const { return rowCount() + Entete(); }
    void setRows(int n);
    int Cols() const { return columnCount(); }
    void setCols(int n);
    int FixedRows() const { return m_fixedRows; }
    void setFixedRows(int n);
    int FixedCols() const { return m_fixedCols; }
    void setFixedCols(int n);

    QString TextMatrix(int r, int c) const;
    void setTextMatrix(int r, int c, const QString& texte);
    // Text of the current cell.
    QString Text() const { return TextMatrix(m_row, m_col); }
    void setText(const QString& texte) { setTextMatrix(m_row, m_col, texte); }

    // Current cell (fixed cells allowed, e.g. to write headers). Setting it runs RowColChange when it changes.
    int Row() const { return m_row; }
    void setRow(int r);
    int Col() const { return m_col; }
    void setCol(int c);
    // End of the selected range (= Row/Col unless extended).
    int RowSel() const { return m_rowSel; }
    void setRowSel(int r);
    int ColSel() const { return m_colSel; }
    void setColSel(int c);

    long RowData(int r) const;
    void setRowData(int r, long valeur);
    long ColData(int c) const;
    void setColData(int c, long valeur);

    // Cells separated by TAB; index -1 = at the end.
    void AddItem(const QString& texte, int index = -1);
    void RemoveItem(int r);
    // Empties every cell's text, keeps rows and columns.
    void Clear();

    // Widths and heights in twips (15 twips = 1 pixel); width 0 hides the column.
    int ColWidth(int c) const;
    void setColWidth(int c, int twips);
    int RowHeight(int r) const;
    void setRowHeight(int r, int twips);
    int ColAlignment(int c) const;
    void setColAlignment(int c, int alignement);
    int ColAlignmentFixed(int c) const;
    void setColAlignmentFixed(int c, int alignement);
    // Alignment of one cell (the classic CellAlignment of the current cell); -1 = the column's.
    int CellAlignment(int r, int c) const;
    void setCellAlignment(int r, int c, int alignement);
    void setCellAlignment(int alignement) { setCellAlignment(m_row, m_col, alignement); }

    // First scrollable row shown.
    int TopRow() const;
    void setTopRow(int r);
    // First scrollable column shown, right of the fixed columns.
    int LeftCol() const;
    void setLeftCol(int c);
    bool RowIsVisible(int r) const;

    // Sorts rows RowSel..Row (or Row..RowSel) on column Col; as the classic Sort property.
    // Row == RowSel: every scrollable row. Keys: columns Col..ColSel. Rows keep their row data.
    void setSort(int ordre);
    // Sorts the scrollable rows on one column.
    void Trier(int colonne, bool croissant = true);
    // true when the grid is empty in the windows' sense: two rows, first cell of row 1 blank.
    bool Vide() const { return Rows() == 2 && TextMatrix(1, 0).isEmpty(); }

    QColor BackColor() const { return m_backColor; }
    void setBackColor(const QColor& c);
    QColor ForeColor() const { return m_foreColor; }
    void setForeColor(const QColor& c);
    QColor BackColorFixed() const { return m_backColorFixed; }
    void setBackColorFixed(const QColor& c);
    QColor ForeColorFixed() const { return m_foreColorFixed; }
    void setForeColorFixed(const QColor& c);
    QColor BackColorSel() const { return m_backColorSel; }
    void setBackColorSel(const QColor& c);
    QColor ForeColorSel() const { return m_foreColorSel; }
    void setForeColorSel(const QColor& c);
    QColor GridColor() const { return m_gridColor; }
    void setGridColor(const QColor& c);
    QColor BackColorBkg() const { return m_backColorBkg; }
    void setBackColorBkg(const QColor& c);
    // Colours of one cell (the current cell when r/c are omitted in the classic API).
    void setCellBackColor(int r, int c, const QColor& couleur);
    void setCellForeColor(int r, int c, const QColor& couleur);
    void setCellFontBold(int r, int c, bool gras);

    int SelectionMode() const { return m_selectionMode; }
    void setSelectionMode(int mode);
    // Drawing switched off while filling.
    bool Redraw() const { return updatesEnabled(); }
    void setRedraw(bool actif) { setUpdatesEnabled(actif); }
    // Row and column under the mouse at the last click (-1 outside the cells).
    int MouseRow() const { return m_mouseRow; }
    int MouseCol() const { return m_mouseCol; }
    // Grid cell at a point of the viewport, -1 outside.
    void Cellule_A(const QPoint& p, int& r, int& c) const;
    // The cell's whole text when its column is too narrow to show it, else "":
    // the tip the cell shows under the mouse.
    QString Infobulle(int r, int c) const;

signals:
    void Click();
    void DblClick();
    void RowColChange();
    void EnterCell();
    void LeaveCell();
    void SelChange();
    void GotFocus();
    void LostFocus();
    void KeyPress(int& keyAscii);
    void KeyDown(int& keyCode, int shift);
    // After the key has done its work (a moved current cell included).
    void KeyUp(int& keyCode, int shift);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void scrollContentsBy(int dx, int dy) override;
    bool viewportEvent(QEvent* e) override;
    bool event(QEvent* e) override;

public:
    // Model row of a grid row (row 0 lives in the header when fixed).
    int Entete() const { return m_fixedRows > 0 ? 1 : 0; }
    int LigneModele(int r) const { return r - Entete(); }
    bool Fixe(int r, int c) const { return r < m_fixedRows || c < m_fixedCols; }
    bool Choisie(int r, int c) const;  // drawn with the selection colours

private:
    QTableWidgetItem* Cellule(int r, int c);
    const QTableWidgetItem* Cellule(int r, int c) const;
    void Verifier(int r, int c) const;
    void Colonnes_Ajustees();
    void Appliquer_Couleurs();
    void Appliquer_Feuille();
    void Trier_Lignes(int premiere, int derniere, int col1, int col2, bool croissant);
    // A change by the user (keys, mouse) may scroll sideways to a new column; one by the program never does.
    void Aller(int r, int c, bool parUtilisateur = true);
    void Montrer(int r, int c, bool lateral);
    // Width in pixels of the fixed columns, drawn at the left whatever the scroll.
    int Largeur_Figee() const;
    QHeaderView* Entete_Fige();
public:
    Qt::Alignment AlignementQt(int r, int c) const;
private:

    int m_fixedRows = 1;
    int m_fixedCols = 1;
    long m_rowData0 = 0;
    int m_hauteurEntete = 0;
    int m_row = 1;
    int m_col = 1;
    int m_rowSel = 1;
    int m_colSel = 1;
    int m_selectionMode = flexSelectionFree;
    int m_mouseRow = -1;
    int m_mouseCol = -1;
    bool m_muet = false;
    bool m_feuilleEnAttente = false;  // colours not yet in the style sheet
    QList<int> m_alignements;
    QList<int> m_alignementsFixes;
    QList<long> m_colData;
    QColor m_backColor{Qt::white}, m_foreColor{Qt::black};
    QColor m_backColorFixed{0xF0, 0xF0, 0xF0}, m_foreColorFixed{Qt::black};
    QColor m_backColorSel{0x00, 0x78, 0xD7}, m_foreColorSel{Qt::white};
    QColor m_gridColor{0xC0, 0xC0, 0xC0}, m_backColorBkg{0x80, 0x80, 0x80};
};

}  // namespace ui
