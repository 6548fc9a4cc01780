/*
 * A QTabBar that exposes 1-based tab indices and stores a string key as each tab's data. Its Click
 * signal comes from currentChanged unless m_muet is set. AjouterOnglet and Clear set m_muet while
 * they change the tabs, so adding the first tab or emptying the bar does not run Click. Choosing
 * the tab that is already current, from setSelectedItem or its Alt key, emits Click directly,
 * because currentChanged would stay silent. An out-of-range index throws error 35600.
 */
#include "ui/tabstrip.h"

#include <QKeySequence>
#include <QShortcutEvent>

#include "core/erreur.h"

namespace ui {

namespace {
void Introuvable() { throw rz::Erreur(35600, QStringLiteral("Index hors limites")); }
}  // namespace

TabStrip::TabStrip(QWidget* parent) : QTabBar(parent) {
    connect(this, &QTabBar::currentChanged, this, [this](int) {
        if (!m_muet) emit Click();
    });
}

void TabStrip::AjouterOnglet(const QString& legende, const QString& cle, int index) {
    m_muet = true;
    // Index 1 inserts at the front (position 0). An index below 1 appends.
    const int i = index < 1 ? addTab(legende) : insertTab(index - 1, legende);
    // Uses the position Qt actually gave the tab, since insertTab appends when the position is
    // past the end.
    setTabData(i, cle);
    m_muet = false;
}

QString TabStrip::TabCaption(int index) const {
    if (index < 1 || index > count()) Introuvable();
    return tabText(index - 1);
}

void TabStrip::setTabCaption(int index, const QString& legende) {
    if (index < 1 || index > count()) Introuvable();
    setTabText(index - 1, legende);
}

QString TabStrip::TabKey(int index) const {
    if (index < 1 || index > count()) Introuvable();
    return tabData(index - 1).toString();
}

void TabStrip::setSelectedItem(int index) {
    if (index < 1 || index > count()) Introuvable();
    if (index - 1 == currentIndex()) emit Click();  // choosing it again still runs Click
    else setCurrentIndex(index - 1);
}

bool TabStrip::event(QEvent* e) {
    // The Alt key of the tab already chosen chooses it again: every press runs Click.
    if (e->type() == QEvent::Shortcut && currentIndex() >= 0 && isEnabled() &&
        QKeySequence::mnemonic(tabText(currentIndex())) == static_cast<QShortcutEvent*>(e)->key()) {
        emit Click();
        return true;
    }
    return QTabBar::event(e);
}

// With no tabs, currentIndex is -1, which gives an empty key.
QString TabStrip::SelectedKey() const { return currentIndex() < 0 ? QString() : tabData(currentIndex()).toString(); }

void TabStrip::Clear() {
    // Each removal moves the current index; muting keeps those moves from running Click.
    m_muet = true;
    while (count()) removeTab(0);
    m_muet = false;
}

}  // namespace ui
