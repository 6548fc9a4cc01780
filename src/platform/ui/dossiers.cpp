/*
 * Two folder-picker controls. DriveList fills a combo box with mount points, drives and the home
 * folder, and picks the deepest one holding a path. DirList shows the open folder's chain of
 * parents, each indented two spaces per level, then its sub-folders. It maps list rows to the
 * classic numbering, where -1 is the open folder. Remplir rebuilds both path lists and the rows
 * together while m_muet holds back Click. setPath, a double-click or Enter opens a folder and
 * fires Change.
 */
#include "ui/dossiers.h"

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStorageInfo>

#include "core/erreur.h"

namespace ui {

// ---- DriveList

DriveList::DriveList(QWidget* parent) : QComboBox(parent) {
    // Refresh blocks signals, so building the list fires no Change.
    Refresh();
    connect(this, &QComboBox::currentIndexChanged, this, [this](int) { emit Change(); });
}

void DriveList::Refresh() {
    const QSignalBlocker bloque(this);
    const QString avant = Drive();
    clear();
    QStringList racines;
    for (const QStorageInfo& v : QStorageInfo::mountedVolumes())
        if (v.isValid() && v.isReady()) racines << QDir::cleanPath(v.rootPath());
    // A root given both as a volume and as a drive is listed once, because of removeDuplicates
    // below.
    for (const QFileInfo& d : QDir::drives()) racines << QDir::cleanPath(d.absoluteFilePath());
    // Without drive letters the user's home stands beside the roots.
    racines << QDir::cleanPath(QDir::homePath());
    racines.removeDuplicates();
    racines.sort();
    addItems(racines);
    const int i = findText(avant);
    // Keeps the previous root if it is still there. Otherwise it falls back to the first root, or
    // to -1 when the list is empty.
    setCurrentIndex(i >= 0 ? i : (count() ? 0 : -1));
}

QString DriveList::Drive() const { return currentText(); }

QString DriveList::List(int index) const { return index >= 0 && index < count() ? itemText(index) : QString(); }

void DriveList::setDrive(const QString& chemin) {
    // The deepest root holding the path.
    const QString c = QDir::cleanPath(QFileInfo(chemin).absoluteFilePath());
    int meilleur = -1, longueur = -1;
    for (int i = 0; i < count(); ++i) {
        const QString r = itemText(i);
        // Testing with a trailing slash means root "/mnt/d" holds "/mnt/d/x" but not "/mnt/data".
        // The root "/" already ends with one.
        const bool tient = c == r || c.startsWith(r.endsWith(QLatin1Char('/')) ? r : r + QLatin1Char('/'));
        // The longest matching root wins: "/home/u/x" with roots "/" and "/home/u" picks
        // "/home/u".
        if (tient && r.size() > longueur) {
            meilleur = i;
            longueur = int(r.size());
        }
    }
    if (meilleur < 0) throw rz::Erreur(68, QStringLiteral("Périphérique non disponible"));
    // Fires Change even when the root does not change, so every call is answered.
    if (meilleur == currentIndex()) emit Change();
    else setCurrentIndex(meilleur);
}

// ---- DirList

DirList::DirList(QWidget* parent) : QListWidget(parent) {
    connect(this, &QListWidget::currentRowChanged, this, [this](int) {
        if (!m_muet) emit Click();
    });
    // Opens the working directory. Change fires before any caller can connect to it.
    setPath(QDir::currentPath());
}

void DirList::setPath(const QString& chemin) {
    const QFileInfo info(chemin);
    // An empty path is rejected explicitly.
    if (chemin.isEmpty() || !info.isDir()) throw rz::Erreur(76, QStringLiteral("Chemin d'accès introuvable"));
    m_chemin = QDir::cleanPath(info.absoluteFilePath());
    Remplir();
    // Change comes after the rows are filled, so handlers see the new contents.
    emit Change();
}

// Re-reads the disk without firing Change.
void DirList::Refresh() { Remplir(); }

void DirList::Remplir() {
    m_parents.clear();
    QDir d(m_chemin);
    m_parents.prepend(d.absolutePath());
    while (d.cdUp()) m_parents.prepend(d.absolutePath());
    m_sousDossiers.clear();
    const QDir ici(m_chemin);
    for (const QString& nom : ici.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase))
        m_sousDossiers << ici.absoluteFilePath(nom);
    m_muet = true;
    clear();
    for (int i = 0; i < m_parents.size(); ++i) {
        // For "/home/u" the rows read "/", "  home", "    u", and sub-folders get six spaces.
        const QString nom = i == 0 ? m_parents[i] : QFileInfo(m_parents[i]).fileName();
        addItem(QString(i * 2, QLatin1Char(' ')) + nom);
    }
    const QString retrait(m_parents.size() * 2, QLatin1Char(' '));
    for (const QString& s : m_sousDossiers) addItem(retrait + QFileInfo(s).fileName());
    // Selects the open folder's row. The mute keeps this from firing Click.
    setCurrentRow(int(m_parents.size()) - 1);
    m_muet = false;
}

int DirList::IndexClassique(int ligne) const {
    if (ligne < 0) return -1;
    const int n = int(m_parents.size());
    // Example with n = 3: row 2 gives -1, row 0 gives -3, row 3 gives 0.
    return ligne < n ? ligne - n : ligne - n;  // parents: -n..-1; sub-folders: 0..
}

// Inverse mapping: -1 gives row n-1.
int DirList::Ligne(int indexClassique) const { return indexClassique + int(m_parents.size()); }

int DirList::ListIndex() const { return IndexClassique(currentRow()); }

void DirList::setListIndex(int index) {
    const int ligne = Ligne(index);
    if (ligne < 0 || ligne >= count()) throw rz::Erreur(380, QStringLiteral("Valeur de propriété non valide"));
    setCurrentRow(ligne);
}

QString DirList::List(int index) const {
    const int ligne = Ligne(index);
    if (ligne < 0 || ligne >= count()) return QString();
    return ligne < m_parents.size() ? m_parents[ligne] : m_sousDossiers[ligne - m_parents.size()];
}

void DirList::mouseDoubleClickEvent(QMouseEvent* e) {
    // The base handler runs first, so the double-clicked row is already current.
    QListWidget::mouseDoubleClickEvent(e);
    const QString cible = List(ListIndex());
    if (e->button() == Qt::LeftButton && !cible.isEmpty()) setPath(cible);
}

void DirList::keyPressEvent(QKeyEvent* e) {
    // Enter opens the selected folder and is never passed to the list, even when nothing is
    // selected.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        const QString cible = List(ListIndex());
        if (!cible.isEmpty()) setPath(cible);
        return;
    }
    QListWidget::keyPressEvent(e);
}

}  // namespace ui
