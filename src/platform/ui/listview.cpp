/*
 * Uses a QTreeWidget as a list view in report mode: only top-level items are used, each a Ligne
 * that compares without regard to case on the sort column. ListItem holds an item pointer and does
 * not own the item. Public indexes count from 1 and map to Qt's 0-based positions; an index out of
 * range raises rz::Erreur 35600 and a repeated key raises 35602. ItemClick comes from
 * currentItemChanged and is turned off while items are added, removed or cleared.
 */
#include "ui/listview.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QStyle>

#include "core/erreur.h"
#include "ui/form.h"

namespace ui {

namespace {
constexpr int RoleTag = Qt::UserRole + 1;
constexpr int RoleCle = Qt::UserRole + 2;
void Introuvable() { throw rz::Erreur(35600, QStringLiteral("Index hors limites")); }

// Items compare on their sort column without regard to case.
class Ligne : public QTreeWidgetItem {
public:
    using QTreeWidgetItem::QTreeWidgetItem;
    // Texts that tie without regard to case fall back to a case-sensitive compare, so "abc" and
    // "ABC" still get a set order. An item with no tree uses column 0.
    bool operator<(const QTreeWidgetItem& autre) const override {
        const int c = treeWidget() ? treeWidget()->sortColumn() : 0;
        const int r = QString::compare(text(c), autre.text(c), Qt::CaseInsensitive);
        return r != 0 ? r < 0 : text(c) < autre.text(c);
    }
};
}  // namespace

QString ListItem::Text() const { return m_item ? m_item->text(0) : QString(); }
void ListItem::setText(const QString& texte) { if (m_item) m_item->setText(0, texte); }
QString ListItem::SubItems(int i) const { return m_item ? m_item->text(i) : QString(); }
void ListItem::setSubItems(int i, const QString& texte) { if (m_item) m_item->setText(i, texte); }
QString ListItem::Tag() const { return m_item ? m_item->data(0, RoleTag).toString() : QString(); }
void ListItem::setTag(const QString& tag) { if (m_item) m_item->setData(0, RoleTag, tag); }
QString ListItem::Key() const { return m_item ? m_item->data(0, RoleCle).toString() : QString(); }
bool ListItem::Selected() const { return m_item && m_item->isSelected(); }
void ListItem::setSelected(bool choisi) { if (m_item) m_item->setSelected(choisi); }
// The 0-based position plus one gives the 1-based position. An item that is in no tree, or is not
// top-level, gives 0.
int ListItem::Index() const {
    return m_item && m_item->treeWidget() ? m_item->treeWidget()->indexOfTopLevelItem(m_item) + 1 : 0;
}
void ListItem::EnsureVisible() { if (m_item && m_item->treeWidget()) m_item->treeWidget()->scrollToItem(m_item); }

ListView::ListView(QWidget* parent) : QTreeWidget(parent) {
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setColumnCount(0);
    header()->setSectionsClickable(true);
    header()->setStretchLastSection(false);
    connect(header(), &QHeaderView::sectionClicked, this, [this](int c) { emit ColumnClick(c); });
    // ItemClick needs a new current item. When the current item becomes null, nothing is sent.
    connect(this, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* courant) {
        if (!m_muet && courant) emit ItemClick(ListItem(courant));
    });
    connect(this, &QTreeWidget::itemDoubleClicked, this, [this] { emit DblClick(); });
}

// Columns are added on the right. Their alignment is kept on the header item and copied to items
// by Add, so items added earlier keep the alignment they had.
void ListView::AjouterColonne(const QString& titre, int largeurTwips, int alignement) {
    const int c = columnCount();
    setColumnCount(c + 1);
    headerItem()->setText(c, titre);
    headerItem()->setTextAlignment(c, Qt::Alignment(alignement) | Qt::AlignVCenter);
    // A column is never narrower than its own header.
    const int entete = header()->fontMetrics().horizontalAdvance(titre) + 2 * style()->pixelMetric(QStyle::PM_HeaderMargin);
    QTreeWidget::setColumnWidth(c, std::max(TwipsVersPixels(largeurTwips), entete));
}

int ListView::ColumnWidth(int i) const { return PixelsVersTwips(columnWidth(i)); }
void ListView::setColumnWidth(int i, int twips) { QTreeWidget::setColumnWidth(i, TwipsVersPixels(twips)); }

void ListView::ClearColumns() { setColumnCount(0); }

// Keys are checked by a linear scan. An empty key is not checked, so several items may share it.
// Index -1 or 0 appends; 1 to Count+1 inserts at that position, Count+1 being the end.
ListItem ListView::Add(const QString& texte, const QString& cle, int index) {
    if (!cle.isEmpty() && ListItems(cle).Valide())
        throw rz::Erreur(35602, QStringLiteral("La clé n'est pas unique dans la collection"));
    if (index > Count() + 1) Introuvable();
    auto* item = new Ligne();
    item->setText(0, texte);
    item->setData(0, RoleCle, cle);
    for (int c = 0; c < columnCount(); ++c) item->setTextAlignment(c, Qt::Alignment(headerItem()->textAlignment(c)));
    m_muet = true;
    if (index < 1) addTopLevelItem(item);
    else insertTopLevelItem(index - 1, item);
    m_muet = false;
    return ListItem(item);
}

void ListView::Remove(int index) {
    if (index < 1 || index > Count()) Introuvable();
    m_muet = true;
    delete takeTopLevelItem(index - 1);
    m_muet = false;
}

void ListView::Clear() {
    m_muet = true;
    clear();
    m_muet = false;
}

ListItem ListView::ListItems(int index) const {
    if (index < 1 || index > Count()) Introuvable();
    return ListItem(topLevelItem(index - 1));
}

ListItem ListView::ListItems(const QString& cle) const {
    for (int i = 0; i < Count(); ++i)
        if (topLevelItem(i)->data(0, RoleCle).toString() == cle) return ListItem(topLevelItem(i));
    return ListItem();
}

// The current item is used when it is selected; otherwise the first selected item, or an empty
// ListItem when nothing is selected.
ListItem ListView::SelectedItem() const {
    auto* c = currentItem();
    if (c && c->isSelected()) return ListItem(c);
    const auto choisis = selectedItems();
    return choisis.isEmpty() ? ListItem() : ListItem(choisis.first());
}

// An empty ListItem clears the selection and raises no ItemClick. An item that is already current
// gets no currentItemChanged, so ItemClick is raised here.
void ListView::setSelectedItem(const ListItem& item) {
    if (!item.Valide()) {
        clearSelection();
        return;
    }
    item.Item()->setSelected(true);
    if (currentItem() == item.Item()) emit ItemClick(item);
    else setCurrentItem(item.Item());  // runs ItemClick
}

// Qt's sorting by header click stays off. The list is sorted once now, and again when the key or
// the order changes while Sorted is on. Items added later stay where Add puts them until the next
// sort.
void ListView::setSorted(bool trie) {
    m_trie = trie;
    setSortingEnabled(false);
    if (trie) Trier_Maintenant();
}

void ListView::setSortKey(int colonne) {
    m_cleTri = colonne;
    if (m_trie) Trier_Maintenant();
}

void ListView::setSortOrder(int ordre) {
    m_ordre = ordre;
    if (m_trie) Trier_Maintenant();
}

void ListView::Trier_Maintenant() {
    // Any order other than lvwDescending sorts ascending.
    sortItems(m_cleTri, m_ordre == lvwDescending ? Qt::DescendingOrder : Qt::AscendingOrder);
}

// The classic Click fires on any mouse click in the list, on a row or not.
void ListView::mouseReleaseEvent(QMouseEvent* e) {
    // The base class runs first, so the selection and the current item have changed before Click
    // is sent.
    QTreeWidget::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton) emit Click();
}

}  // namespace ui
