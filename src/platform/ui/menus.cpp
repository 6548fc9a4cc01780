/*
 * Finds menu items among the window's child objects by name. A QMenu of that name answers with its
 * menuAction(); any other name is looked up as a QAction. Array elements are found by adding
 * "_index" to the name. MenuExistant turns a miss into error 340, and every setter here goes
 * through it. Menu_Nombre counts an array by probing indices from 0 upward.
 */
#include "ui/menus.h"

#include <QMenu>

#include "core/erreur.h"

namespace ui {

QAction* Menu(QWidget* fenetre, const QString& nom) {
    if (!fenetre) return nullptr;
    // A top-level or sub-menu answers through its own action.
    if (auto* m = fenetre->findChild<QMenu*>(nom)) return m->menuAction();
    return fenetre->findChild<QAction*>(nom);
}

QAction* Menu(QWidget* fenetre, const QString& nom, int index) {
    return Menu(fenetre, QStringLiteral("%1_%2").arg(nom).arg(index));
}

QAction& MenuExistant(QWidget* fenetre, const QString& nom, int index) {
    // A negative index, the default -1, looks up the plain name; index 0 looks up "nom_0".
    QAction* a = index < 0 ? Menu(fenetre, nom) : Menu(fenetre, nom, index);
    // For a plain-name lookup the message shows -1.
    if (!a) throw rz::Erreur(340, QStringLiteral("L'élément de groupe de contrôles '%1' n'existe pas").arg(index));
    return *a;
}

void Menu_Visible(QWidget* fenetre, const QString& nom, bool visible) { MenuExistant(fenetre, nom).setVisible(visible); }
void Menu_Actif(QWidget* fenetre, const QString& nom, bool actif) { MenuExistant(fenetre, nom).setEnabled(actif); }

void Menu_Coche(QWidget* fenetre, const QString& nom, bool coche) {
    QAction& a = MenuExistant(fenetre, nom);
    // An action that is not checkable ignores setChecked, so it is made checkable first.
    a.setCheckable(true);
    a.setChecked(coche);
}

void Menu_Legende(QWidget* fenetre, const QString& nom, const QString& legende) { MenuExistant(fenetre, nom).setText(legende); }

int Menu_Nombre(QWidget* fenetre, const QString& nom) {
    // Counting stops at the first gap: with "_0" and "_2" present but no "_1", the count is 1.
    int n = 0;
    while (Menu(fenetre, nom, n)) ++n;
    return n;
}

QString Legende(const QAction* action) { return action ? action->text() : QString(); }

}  // namespace ui
