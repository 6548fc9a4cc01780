/*
 * Wraps QComboBox with the classic list-control interface: items are inserted at a given position
 * or in case-insensitive sorted order, each can carry a long value, and ListIndex and Text select
 * items. Qt's currentIndexChanged and editTextChanged signals become Click and Change, but m_muet
 * silences both while AddItem, RemoveItem and Clear change the list. m_newIndex records where the
 * last AddItem placed its item. Bad indices raise rz::Erreur.
 */
#include "ui/combobox.h"

#include <QLineEdit>

#include "core/erreur.h"

namespace ui {

namespace {
// Item values live in their own role, so they stay apart from Qt's display and user data.
constexpr int RoleItemData = Qt::UserRole + 1;
void IndexInvalide() { throw rz::Erreur(381, QStringLiteral("Indice de tableau de propriété non valide")); }
}  // namespace

ComboBox::ComboBox(QWidget* parent) : Controle(parent) {
    setInsertPolicy(QComboBox::NoInsert);
    // Fires for every index change, including moves to -1.
    connect(this, &QComboBox::currentIndexChanged, this, [this](int) {
        if (!m_muet) emit Click();
    });
    connect(this, &QComboBox::editTextChanged, this, [this](const QString&) {
        if (!m_muet && isEditable()) emit Change();
    });
}

void ComboBox::AddItem(const QString& texte, int index) {
    // An index equal to count() appends. A larger one raises.
    if (index > count()) IndexInvalide();
    if (index < 0) {
        index = count();
        if (m_trie) {
            index = 0;
            while (index < count() && QString::compare(itemText(index), texte, Qt::CaseInsensitive) <= 0) ++index;
        }
    }
    // Qt can move the current index during an insert, for instance to 0 in an empty box. Muting
    // keeps that from raising Click.
    m_muet = true;
    const int avant = currentIndex();
    const QString texteAvant = currentText();
    insertItem(index, texte);
    // A list that had nothing chosen keeps nothing chosen.
    if (avant < 0) {
        setCurrentIndex(-1);
        if (isEditable()) setEditText(texteAvant);
    }
    m_muet = false;
    // Reports the real position, even after a sorted insert.
    m_newIndex = index;
}

void ComboBox::RemoveItem(int index) {
    if (index < 0 || index >= count()) IndexInvalide();
    m_muet = true;
    const bool courant = index == currentIndex();
    removeItem(index);
    // Removing the chosen item leaves nothing chosen, instead of whichever item Qt would pick
    // next.
    if (courant) setCurrentIndex(-1);
    m_muet = false;
}

void ComboBox::Clear() {
    m_muet = true;
    clear();
    if (isEditable()) clearEditText();
    m_muet = false;
    // Clear resets NewIndex to -1.
    m_newIndex = -1;
}

// Out of range gives an empty string rather than an error, unlike ItemData.
QString ComboBox::List(int index) const { return index >= 0 && index < count() ? itemText(index) : QString(); }

long ComboBox::ItemData(int index) const {
    if (index < 0 || index >= count()) IndexInvalide();
    // An item whose value was never set reads as 0.
    return long(itemData(index, RoleItemData).toLongLong());
}

void ComboBox::setItemData(int index, long valeur) {
    if (index < 0 || index >= count()) IndexInvalide();
    QComboBox::setItemData(index, qlonglong(valeur), RoleItemData);
}

void ComboBox::setListIndex(int index) {
    if (index < -1 || index >= count()) throw rz::Erreur(380, QStringLiteral("Valeur de propriété non valide"));
    // Choosing the current index again does nothing, so no Click fires.
    if (index == currentIndex()) return;
    setCurrentIndex(index);  // runs Click
    // After deselecting, an editable box would still show its text. Clearing it can fire Change.
    if (index < 0 && isEditable()) clearEditText();
}

void ComboBox::setText(const QString& texte) {
    if (isEditable()) {
        if (texte != currentText()) setEditText(texte);  // runs Change
        return;
    }
    // MatchFixedString compares case-insensitively, so "paris" selects "Paris".
    const int i = findText(texte, Qt::MatchFixedString);
    // An empty text finds nothing and gives -1, which deselects.
    if (i < 0 && !texte.isEmpty()) throw rz::Erreur(383, QStringLiteral("Propriété 'Text' en lecture seule"));
    setListIndex(i);
}

}  // namespace ui
