#pragma once
// List box. Setting ListIndex from the program runs Click as a user's choice does.
#include <QListWidget>

#include "ui/focus.h"

namespace ui {

class ListBox : public Controle<ListBox, QListWidget> {
    Q_OBJECT
public:
    explicit ListBox(QWidget* parent = nullptr);

    // index -1 = at the end.
    void AddItem(const QString& texte, int index = -1);
    void RemoveItem(int index);
    void Clear();
    int ListCount() const { return count(); }
    QString List(int index) const;
    void setList(int index, const QString& texte);
    long ItemData(int index) const;
    void setItemData(int index, long valeur);
    // -1 = none.
    int ListIndex() const;
    void setListIndex(int index);
    int NewIndex() const { return m_newIndex; }
    QString Text() const;  // text of the current item, "" if none
    int TopIndex() const;
    void setTopIndex(int index);
    // Multi-selection.
    bool MultiSelect() const;
    void setMultiSelect(bool multi);
    bool Selected(int index) const;
    void setSelected(int index, bool choisi);
    int SelCount() const;
    // Sorted list: AddItem inserts in order (case-insensitive).
    bool Sorted() const { return m_trie; }
    void setSorted(bool trie) { m_trie = trie; }

signals:
    void Click();
    void DblClick();
    void GotFocus();
    void LostFocus();
    void KeyPress(int& keyAscii);
    void KeyDown(int& keyCode, int shift);

protected:
    // The focus chooses no line (Qt's view would make the first one current).
    void focusInEvent(QFocusEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    void Courant_Change();
    int m_newIndex = -1;
    int m_dernierIndex = -1;
    bool m_trie = false;
    bool m_muet = false;
    int m_avantClic = -2;  // current item when the mouse button went down
};

}  // namespace ui
