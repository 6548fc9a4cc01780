#pragma once
// Tab strip: 1-based tabs with caption and key; choosing a tab (also from the program, or
// again with its Alt key) runs Click.
#include <QTabBar>

namespace ui {

class TabStrip : public QTabBar {
    Q_OBJECT
public:
    explicit TabStrip(QWidget* parent = nullptr);
    // Adds a tab at the end (or at the 1-based index).
    void AjouterOnglet(const QString& legende, const QString& cle = QString(), int index = -1);
    int TabCount() const { return count(); }
    QString TabCaption(int index) const;  // 1-based
    void setTabCaption(int index, const QString& legende);
    QString TabKey(int index) const;
    // 1-based index of the selected tab (0 if none).
    int SelectedItem() const { return currentIndex() + 1; }
    void setSelectedItem(int index);
    QString SelectedKey() const;
    void Clear();

signals:
    void Click();

protected:
    bool event(QEvent* e) override;

private:
    bool m_muet = false;
};

}  // namespace ui
