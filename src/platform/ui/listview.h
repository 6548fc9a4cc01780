#pragma once
// List view in report mode: column headers, items with sub-item texts and a tag.
#include <QTreeWidget>

namespace ui {

class ListView;

// One line. SubItems are 1-based as in the classic list view (column 1 = SubItems(1)).
class ListItem {
public:
    ListItem() = default;
    explicit ListItem(QTreeWidgetItem* item) : m_item(item) {}
    bool Valide() const { return m_item != nullptr; }
    QString Text() const;
    void setText(const QString& texte);
    QString SubItems(int i) const;
    void setSubItems(int i, const QString& texte);
    QString Tag() const;
    void setTag(const QString& tag);
    QString Key() const;
    bool Selected() const;
    void setSelected(bool choisi);
    // 1-based position.
    int Index() const;
    void EnsureVisible();
    QTreeWidgetItem* Item() const { return m_item; }

private:
    QTreeWidgetItem* m_item = nullptr;
};

enum : int { lvwAscending = 0, lvwDescending = 1 };

class ListView : public QTreeWidget {
    Q_OBJECT
public:
    explicit ListView(QWidget* parent = nullptr);
    // Column headers; width in twips.
    void AjouterColonne(const QString& titre, int largeurTwips = 1440, int alignement = Qt::AlignLeft);
    int ColumnCount() const { return columnCount(); }
    int ColumnWidth(int i) const;  // 0-based column, twips
    void setColumnWidth(int i, int twips);
    void ClearColumns();

    // Adds an item (index -1: at the end; 1-based otherwise). Key must be unique if given.
    ListItem Add(const QString& texte, const QString& cle = QString(), int index = -1);
    void Remove(int index);  // 1-based
    void Clear();
    int Count() const { return topLevelItemCount(); }
    ListItem ListItems(int index) const;  // 1-based
    ListItem ListItems(const QString& cle) const;
    ListItem SelectedItem() const;
    // Selecting from the program runs ItemClick.
    void setSelectedItem(const ListItem& item);
    // Sorts on a 0-based column, as text (case-insensitive).
    bool Sorted() const { return m_trie; }
    void setSorted(bool trie);
    int SortKey() const { return m_cleTri; }
    void setSortKey(int colonne);
    int SortOrder() const { return m_ordre; }
    void setSortOrder(int ordre);

signals:
    void ItemClick(ListItem item);
    void ColumnClick(int colonne);
    void DblClick();
    void Click();

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void Trier_Maintenant();
    bool m_trie = false;
    int m_cleTri = 0;
    int m_ordre = lvwAscending;
    bool m_muet = false;
};

}  // namespace ui
