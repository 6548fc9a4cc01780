// The grid's colours, sort and user events.
#include <QHeaderView>
#include <QKeyEvent>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QToolTip>
#include <algorithm>
#include <optional>
#include <vector>

#include "ui/grille.h"

namespace ui {

namespace {

// A cell text read as a number: optional sign, digits, one '.' or ',' decimal separator.
std::optional<double> Nombre(const QString& texte) {
    // Only ASCII digits count, with at most one '.' or ',' and a sign only in front, so " -3,5 "
    // becomes "-3.5" and gives -3.5, while "1.2.3", "12a" or "+-1" give no number and are compared
    // as text.
    const QString t = texte.trimmed();
    if (t.isEmpty()) return std::nullopt;
    int i = 0;
    if (t[0] == QLatin1Char('-') || t[0] == QLatin1Char('+')) ++i;
    bool chiffre = false, separateur = false;
    for (; i < t.size(); ++i) {
        const QChar ch = t[i];
        if (ch.isDigit() && ch.unicode() < 128) chiffre = true;
        else if ((ch == QLatin1Char('.') || ch == QLatin1Char(',')) && !separateur) separateur = true;
        else return std::nullopt;
    }
    // A text of only a sign and separators, such as "-." or ",", has no digit and stays text.
    if (!chiffre) return std::nullopt;
    QString n = t;
    n.replace(QLatin1Char(','), QLatin1Char('.'));
    return n.toDouble();
}

}  // namespace

// Numbers come before texts, numbers compare by value and texts without regard to case, so "9"
// comes before "10" and "abc" ties with "ABC" at first. Every tie then falls to a case-sensitive
// compare, so 0 means equal strings: "2" and "2,0" are both 2, and the raw strings put "2" first.
int Comparer_Generique(const QString& a, const QString& b) {
    const auto na = Nombre(a), nb = Nombre(b);
    if (na && nb) {
        if (*na < *nb) return -1;
        if (*na > *nb) return 1;
    } else if (na) {
        return -1;
    } else if (nb) {
        return 1;
    } else {
        const int r = QString::compare(a, b, Qt::CaseInsensitive);
        if (r != 0) return r < 0 ? -1 : 1;
    }
    const int r = QString::compare(a, b, Qt::CaseSensitive);
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

// The palette gives the cells m_backColorBkg as their background and m_foreColor as their text
// colour, and the viewport update repaints with them at once.
void Grille::Appliquer_Couleurs() {
    QPalette p = palette();
    p.setColor(QPalette::Base, m_backColorBkg);
    p.setColor(QPalette::Text, m_foreColor);
    setPalette(p);
    viewport()->update();
    // A style sheet repolishes the grid and its children: the colours set on a grid not
    // yet on screen (its set-up sets several in a row) go into it once, when it is polished or shown.
    if (isVisible()) Appliquer_Feuille();
    else m_feuilleEnAttente = true;
}

// The flag is cleared first. Header borders use the fixed back colour made darker by darker(160),
// which divides its brightness by 1.6.
void Grille::Appliquer_Feuille() {
    m_feuilleEnAttente = false;
    setStyleSheet(QStringLiteral("QTableView { gridline-color: %1; background-color: %2; }"
                                 "QHeaderView::section { background-color: %3; color: %4; border: none;"
                                 " border-right: 1px solid %5; border-bottom: 1px solid %5; padding-left: 2px; }")
                      .arg(m_gridColor.name(), m_backColorBkg.name(), m_backColorFixed.name(), m_foreColorFixed.name(),
                           m_backColorFixed.darker(160).name()));
}

bool Grille::event(QEvent* e) {
    // A style sheet put off while the grid was hidden is set on the first Polish or Show event,
    // before the base class handles that event.
    if (m_feuilleEnAttente && (e->type() == QEvent::Polish || e->type() == QEvent::Show)) Appliquer_Feuille();
    return QTableWidget::event(e);
}

// Each setter stores its colour and reapplies both the palette and the style sheet.
void Grille::setBackColor(const QColor& c) { m_backColor = c; Appliquer_Couleurs(); }
void Grille::setForeColor(const QColor& c) { m_foreColor = c; Appliquer_Couleurs(); }
void Grille::setBackColorFixed(const QColor& c) { m_backColorFixed = c; Appliquer_Couleurs(); }
void Grille::setForeColorFixed(const QColor& c) { m_foreColorFixed = c; Appliquer_Couleurs(); }
void Grille::setBackColorSel(const QColor& c) { m_backColorSel = c; Appliquer_Couleurs(); }
void Grille::setForeColorSel(const QColor& c) { m_foreColorSel = c; Appliquer_Couleurs(); }
void Grille::setGridColor(const QColor& c) { m_gridColor = c; Appliquer_Couleurs(); }
void Grille::setBackColorBkg(const QColor& c) { m_backColorBkg = c; Appliquer_Couleurs(); }

void Grille::setCellBackColor(int r, int c, const QColor& couleur) { Cellule(r, c)->setBackground(couleur); }
void Grille::setCellForeColor(int r, int c, const QColor& couleur) { Cellule(r, c)->setForeground(couleur); }
// The item's own font is copied, so only the weight changes and the family and size stay.
void Grille::setCellFontBold(int r, int c, bool gras) {
    auto* it = Cellule(r, c);
    QFont f = it->font();
    f.setBold(gras);
    it->setFont(f);
}

// The mode is stored and the viewport repainted. The selection mode of QAbstractItemView is not
// set here.
void Grille::setSelectionMode(int mode) {
    m_selectionMode = mode;
    viewport()->update();
}

// Sorts the block between the current cell and the selection end: rows m_row..m_rowSel, with keys
// taken from columns m_col..m_colSel. A block of one row sorts every row below the fixed ones, and
// the first row is never above m_fixedRows. Example: rows 5 and 2 with 3 fixed rows sort rows 3 to
// 5. Any order but flexSortGenericDescending sorts ascending.
void Grille::setSort(int ordre) {
    if (ordre == flexSortNone) return;
    int premiere = std::min(m_row, m_rowSel), derniere = std::max(m_row, m_rowSel);
    if (premiere == derniere) {
        premiere = m_fixedRows;
        derniere = Rows() - 1;
    }
    Trier_Lignes(std::max(premiere, m_fixedRows), derniere, std::min(m_col, m_colSel), std::max(m_col, m_colSel),
                 ordre != flexSortGenericDescending);
}

// Verifier gets the first non-fixed row, or row 0 when every row is fixed. All the non-fixed rows
// are then sorted on the one column.
void Grille::Trier(int colonne, bool croissant) {
    Verifier(m_fixedRows < Rows() ? m_fixedRows : 0, colonne);
    Trier_Lignes(m_fixedRows, Rows() - 1, colonne, colonne, croissant);
}

// Each row moves whole: all its items and its vertical header item are taken out of the table and
// set back in the sorted order, at the model rows that LigneModele gives.
void Grille::Trier_Lignes(int premiere, int derniere, int col1, int col2, bool croissant) {
    if (derniere <= premiere) return;
    struct Ligne {
        QList<QTableWidgetItem*> cellules;
        QTableWidgetItem* entete;
        QStringList cles;
    };
    std::vector<Ligne> lignes;
    for (int r = premiere; r <= derniere; ++r) {
        Ligne l;
        // The key texts are read while the row's items are still in the table.
        for (int c = col1; c <= col2; ++c) l.cles << TextMatrix(r, c);
        for (int c = 0; c < Cols(); ++c) l.cellules << takeItem(LigneModele(r), c);
        l.entete = takeVerticalHeaderItem(LigneModele(r));
        lignes.push_back(std::move(l));
    }
    // stable_sort keeps rows with equal keys in their old order. The key columns are compared from
    // left to right, and the first one that differs decides, reversed for descending.
    std::stable_sort(lignes.begin(), lignes.end(), [croissant](const Ligne& a, const Ligne& b) {
        for (int i = 0; i < a.cles.size(); ++i) {
            const int r = Comparer_Generique(a.cles[i], b.cles[i]);
            if (r != 0) return croissant ? r < 0 : r > 0;
        }
        return false;
    });
    for (int i = 0; i < int(lignes.size()); ++i) {
        const int m = LigneModele(premiere + i);
        for (int c = 0; c < Cols(); ++c) setItem(m, c, lignes[i].cellules[c]);
        // A row that had no header item gets an empty one.
        setVerticalHeaderItem(m, lignes[i].entete ? lignes[i].entete : new QTableWidgetItem());
    }
    viewport()->update();
}

// The cell under the press is recorded for every button. Only a left press on a cell moves the
// current cell, and the base class press handling is not called.
void Grille::mousePressEvent(QMouseEvent* e) {
    setFocus(Qt::MouseFocusReason);
    int r, c;
    Cellule_A(e->position().toPoint(), r, c);
    m_mouseRow = r;
    m_mouseCol = c;
    if (e->button() != Qt::LeftButton || r < 0 || c < 0) return;
    // A click on a fixed cell keeps the current cell on that axis.
    Aller(r >= m_fixedRows ? r : m_row, c >= m_fixedCols ? c : m_col);
}

// Click needs a left release inside the viewport, so a drag that ends outside the grid does not
// raise it.
void Grille::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton && viewport()->rect().contains(e->position().toPoint())) emit Click();
}

void Grille::mouseDoubleClickEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) emit DblClick();
}

// Touche_Bas returning 0 drops the key. Moves stay inside the non-fixed area: with 2 fixed rows,
// Down from row 0 goes to max(2, 1) = 2 and Up from row 2 stays at 2.
void Grille::keyPressEvent(QKeyEvent* e) {
    const int code = Touche_Bas(*this, e);
    if (code == 0) return;
    const int haut = m_fixedRows, bas = Rows() - 1, gauche = m_fixedCols, droite = Cols() - 1;
    int r = m_row, c = m_col;
    // A page is the number of whole default-height rows in the viewport less one, and at least 1:
    // 400 px at 20 px a row gives 19.
    const int page = std::max(1, viewport()->height() / std::max(1, verticalHeader()->defaultSectionSize()) - 1);
    switch (code) {
    case Qt::Key_Up: r = std::max(haut, r - 1); break;
    case Qt::Key_Down: r = std::min(bas, std::max(haut, r + 1)); break;
    case Qt::Key_Left: c = std::max(gauche, c - 1); break;
    case Qt::Key_Right: c = std::min(droite, std::max(gauche, c + 1)); break;
    case Qt::Key_PageUp: r = std::max(haut, r - page); break;
    case Qt::Key_PageDown: r = std::min(bas, std::max(haut, r + page)); break;
    case Qt::Key_Home: (e->modifiers() & Qt::ControlModifier) ? void(r = haut) : void(c = gauche); break;
    case Qt::Key_End: (e->modifiers() & Qt::ControlModifier) ? void(r = bas) : void(c = droite); break;
    // Any other key sends its character, if it has one, as KeyPress. Only Tab and Backtab go on to
    // the base class.
    default: {
        int ascii = Touche_Ascii(e);
        if (ascii != 0) emit KeyPress(ascii);
        if (code == Qt::Key_Tab || code == Qt::Key_Backtab) QTableWidget::keyPressEvent(e);
        return;
    }
    }
    // With no non-fixed rows or columns the clamping can leave r or c out of the grid, and then
    // the current cell does not move.
    if (r >= 0 && c >= 0 && r < Rows() && c < Cols()) Aller(r, c);
}

void Grille::keyReleaseEvent(QKeyEvent* e) {
    int code = e->key();
    emit KeyUp(code, Touche_Shift(e));
}

// The whole text is the tip only when it is wider than its column less the margins: 120 px of text
// needs 128 px, so a 125 px column shows the tip and a 130 px column does not.
QString Grille::Infobulle(int r, int c) const {
    if (r < 0 || c < 0 || r >= Rows() || c >= Cols()) return QString();
    const QString texte = TextMatrix(r, c);
    // The cell's margins on both sides, as the cells are drawn.
    constexpr int Marges = 8;
    if (texte.isEmpty() || fontMetrics().horizontalAdvance(texte) + Marges <= columnWidth(c)) return QString();
    return texte;
}

// Every tooltip event is handled here and returns true, so the base class shows no tip. The tip is
// tied to the cell's rectangle.
bool Grille::viewportEvent(QEvent* e) {
    if (e->type() == QEvent::ToolTip) {
        auto* aide = static_cast<QHelpEvent*>(e);
        int r = -1, c = -1;
        Cellule_A(aide->pos(), r, c);
        const QString texte = Infobulle(r, c);
        if (texte.isEmpty()) QToolTip::hideText();
        else QToolTip::showText(aide->globalPos(), texte, viewport(), visualRect(model()->index(LigneModele(r), c)));
        return true;
    }
    return QTableWidget::viewportEvent(e);
}

}  // namespace ui
