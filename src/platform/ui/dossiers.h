#pragma once
// Drive list and folder list for a folder picker.
#include <QComboBox>
#include <QListWidget>

namespace ui {

// File-system roots (mount points) and the user's home.
class DriveList : public QComboBox {
    Q_OBJECT
public:
    explicit DriveList(QWidget* parent = nullptr);
    // Root currently chosen.
    QString Drive() const;
    // Chooses the root holding this path; runs Change.
    void setDrive(const QString& chemin);
    void Refresh();
    int ListCount() const { return count(); }
    QString List(int index) const;
    int ListIndex() const { return currentIndex(); }
    void setListIndex(int index) { setCurrentIndex(index); }

signals:
    void Change();
};

// Folders of a path: the path's own chain, then its sub-folders.
// ListIndex follows the classic numbering: -1 = the open folder itself,
// -2, -3... its parents, 0..ListCount-1 its sub-folders.
class DirList : public QListWidget {
    Q_OBJECT
public:
    explicit DirList(QWidget* parent = nullptr);
    QString Path() const { return m_chemin; }
    // Opens the folder; runs Change. rz::Erreur 76 if it does not exist.
    void setPath(const QString& chemin);
    int ListIndex() const;
    void setListIndex(int index);
    // Sub-folders count (ListCount), and the folder at a classic index.
    int ListCount() const { return m_sousDossiers.size(); }
    QString List(int index) const;
    void Refresh();

signals:
    void Change();
    void Click();

protected:
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void Remplir();
    int IndexClassique(int ligne) const;
    int Ligne(int indexClassique) const;
    QString m_chemin;
    QStringList m_parents;      // root first, the open folder last
    QStringList m_sousDossiers;  // full paths
    bool m_muet = false;
};

}  // namespace ui
