/*
 * Makes a QListWidget act as a classic list box, with 0-based indexes, rz::Erreur 380 or 381 for
 * bad values, and one Click signal. m_dernierIndex holds ListIndex; it follows the current row
 * through Courant_Change, which raises Click when the row changes. m_muet turns that path off
 * while items are inserted, removed or cleared, and those methods then shift m_dernierIndex
 * themselves. A click on the item that is already current is found by comparing the row before the
 * press, m_avantClic, with the row after it.
 */
#include "ui/listbox.h"

#include <QMouseEvent>

#include "core/erreur.h"

namespace ui {

namespace {
constexpr int RoleItemData = Qt::UserRole + 1;

void IndexInvalide() { throw rz::Erreur(381, QStringLiteral("Indice de tableau de propriété non valide")); }

// Finds the first item that sorts after the text, ignoring case, so equal texts go after the
// existing ones: with "a", "B", "c", adding "b" gives 2.
int PositionTriee(const QListWidget& l, const QString& texte) {
    int i = 0;
    while (i < l.count() && QString::compare(l.item(i)->text(), texte, Qt::CaseInsensitive) <= 0) ++i;
    return i;
}
}  // namespace

ListBox::ListBox(QWidget* parent) : Controle(parent) {
    QListWidget::setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::currentRowChanged, this, [this](int) { Courant_Change(); });
    // m_avantClic equals the current row only when the press did not change the row, and so
    // Courant_Change raised no Click. Setting it back to -2, which no row has, stops a later click
    // from matching an old press.
    connect(this, &QListWidget::itemClicked, this, [this] {
        // A click on the item already current still runs Click, as the user chose it.
        if (!m_muet && currentRow() == m_avantClic && currentRow() >= 0) emit Click();
        m_avantClic = -2;
    });
}

void ListBox::Courant_Change() {
    if (m_muet) return;
    const int i = currentRow();
    // An unchanged row raises no second Click, as when focusInEvent puts the row back.
    if (i == m_dernierIndex) return;
    m_dernierIndex = i;
    emit Click();
}

// With Click turned off, the row that the base class may make current on focus is put back to
// m_dernierIndex. The earlier m_muet value is then restored.
void ListBox::focusInEvent(QFocusEvent* e) {
    const bool muet = m_muet;
    m_muet = true;
    Controle::focusInEvent(e);
    if (currentRow() != m_dernierIndex) setCurrentRow(m_dernierIndex);
    m_muet = muet;
}

void ListBox::AddItem(const QString& texte, int index) {
    // An index equal to count appends, and one above count raises 381. A negative index adds at
    // the end, or at the sorted place when the list is sorted.
    if (index > count()) IndexInvalide();
    if (index < 0) index = m_trie ? PositionTriee(*this, texte) : count();
    m_muet = true;
    insertItem(index, texte);
    // Inserting at or before the remembered item moves it down one, so ListIndex stays on the same
    // item: inserting at 2 while ListIndex is 3 makes it 4.
    if (m_dernierIndex >= index) ++m_dernierIndex;
    m_muet = false;
    m_newIndex = index;
}

void ListBox::RemoveItem(int index) {
    if (index < 0 || index >= count()) IndexInvalide();
    m_muet = true;
    delete takeItem(index);
    m_muet = false;
    // Removing the remembered item leaves nothing chosen, and removing an item above it moves it
    // up one.
    if (m_dernierIndex == index) m_dernierIndex = -1;
    else if (m_dernierIndex > index) --m_dernierIndex;
    // The classic list has nothing selected after removing the selected item.
    if (m_dernierIndex < 0 && currentRow() >= 0) {
        m_muet = true;
        setCurrentRow(-1);
        m_muet = false;
    }
}

void ListBox::Clear() {
    m_muet = true;
    clear();
    m_muet = false;
    m_dernierIndex = -1;
    m_newIndex = -1;
}

QString ListBox::List(int index) const {
    if (index < 0 || index >= count()) return QString();
    return item(index)->text();
}

void ListBox::setList(int index, const QString& texte) {
    if (index < 0 || index >= count()) IndexInvalide();
    item(index)->setText(texte);
}

long ListBox::ItemData(int index) const {
    if (index < 0 || index >= count()) IndexInvalide();
    return long(item(index)->data(RoleItemData).toLongLong());
}

void ListBox::setItemData(int index, long valeur) {
    if (index < 0 || index >= count()) IndexInvalide();
    item(index)->setData(RoleItemData, qlonglong(valeur));
}

int ListBox::ListIndex() const { return m_dernierIndex; }

void ListBox::setListIndex(int index) {
    // -1 empties the choice and raises Click here, because Courant_Change is turned off for it.
    // Other rows raise Click through currentRowChanged, and setting the value it already has
    // raises nothing.
    if (index < -1 || index >= count()) throw rz::Erreur(380, QStringLiteral("Valeur de propriété non valide"));
    if (index == m_dernierIndex) return;
    if (index == -1) {
        m_muet = true;
        setCurrentRow(-1);
        clearSelection();
        m_muet = false;
        m_dernierIndex = -1;
        emit Click();
        return;
    }
    setCurrentRow(index);  // runs Click through Courant_Change
    if (!MultiSelect()) item(index)->setSelected(true);
}

QString ListBox::Text() const { return m_dernierIndex >= 0 ? item(m_dernierIndex)->text() : QString(); }

// The item at (2,2) in the viewport is the first one shown. If no item is there, the result is 0
// for a list with items and -1 for an empty one.
int ListBox::TopIndex() const {
    const auto i = indexAt(QPoint(2, 2));
    return i.isValid() ? i.row() : (count() ? 0 : -1);
}

void ListBox::setTopIndex(int index) {
    if (index < 0 || index >= count()) IndexInvalide();
    scrollToItem(item(index), QAbstractItemView::PositionAtTop);
}

bool ListBox::MultiSelect() const { return selectionMode() == QAbstractItemView::MultiSelection || selectionMode() == QAbstractItemView::ExtendedSelection; }

void ListBox::setMultiSelect(bool multi) {
    QListWidget::setSelectionMode(multi ? QAbstractItemView::MultiSelection : QAbstractItemView::SingleSelection);
}

bool ListBox::Selected(int index) const {
    if (index < 0 || index >= count()) IndexInvalide();
    return item(index)->isSelected();
}

void ListBox::setSelected(int index, bool choisi) {
    if (index < 0 || index >= count()) IndexInvalide();
    item(index)->setSelected(choisi);
    // In single selection, choosing an item also makes it ListIndex, which raises Click.
    if (!MultiSelect() && choisi) setListIndex(index);
}

int ListBox::SelCount() const { return int(selectedItems().size()); }

void ListBox::mousePressEvent(QMouseEvent* e) {
    // Kept before the base class can change the current row, for the check in the itemClicked
    // handler.
    m_avantClic = m_dernierIndex;
    QListWidget::mousePressEvent(e);
}

void ListBox::mouseDoubleClickEvent(QMouseEvent* e) {
    QListWidget::mouseDoubleClickEvent(e);
    if (e->button() == Qt::LeftButton && itemAt(e->position().toPoint())) emit DblClick();
}

}  // namespace ui
