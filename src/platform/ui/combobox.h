#pragma once
// Combo box: drop-down list or editable. Setting ListIndex runs Click; editing
// or setting the text of an editable one runs Change.
#include <QComboBox>

#include "ui/focus.h"

namespace ui {

class ComboBox : public Controle<ComboBox, QComboBox> {
    Q_OBJECT
public:
    explicit ComboBox(QWidget* parent = nullptr);

    void AddItem(const QString& texte, int index = -1);
    void RemoveItem(int index);
    void Clear();
    int ListCount() const { return count(); }
    QString List(int index) const;
    long ItemData(int index) const;
    void setItemData(int index, long valeur);
    // -1 = none: shows an empty box.
    int ListIndex() const { return currentIndex(); }
    void setListIndex(int index);
    int NewIndex() const { return m_newIndex; }
    QString Text() const { return currentText(); }
    // Editable box: sets the text (Change); list box: selects the matching item (Click) or raises error 383.
    void setText(const QString& texte);
    QString ToolTipText() const { return toolTip(); }
    void setToolTipText(const QString& texte) { setToolTip(texte); }
    bool Sorted() const { return m_trie; }
    void setSorted(bool trie) { m_trie = trie; }

signals:
    void Click();
    void Change();
    void GotFocus();
    void LostFocus();
    void KeyPress(int& keyAscii);
    void KeyDown(int& keyCode, int shift);

private:
    int m_newIndex = -1;
    bool m_trie = false;
    bool m_muet = false;
};

}  // namespace ui
