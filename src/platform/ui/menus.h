#pragma once
// Menus: items are QAction objects named like the program's menu items
// ("mFichierOuvrir"), arrays as "mFichierNom_0", "mFichierNom_1"...; a top-level
// menu is its QMenu's menuAction().
#include <QAction>
#include <QString>
#include <QWidget>

namespace ui {

// Action named so in the window (the menu's own action for a QMenu of that name); nullptr if none.
QAction* Menu(QWidget* fenetre, const QString& nom);
// Element of a menu array: "mFichierNom", 2 -> "mFichierNom_2".
QAction* Menu(QWidget* fenetre, const QString& nom, int index);
// The same, raising rz::Erreur 340 ("L'élément de groupe de contrôles n'existe pas") when missing.
QAction& MenuExistant(QWidget* fenetre, const QString& nom, int index = -1);

void Menu_Visible(QWidget* fenetre, const QString& nom, bool visible);
void Menu_Actif(QWidget* fenetre, const QString& nom, bool actif);
void Menu_Coche(QWidget* fenetre, const QString& nom, bool coche);
void Menu_Legende(QWidget* fenetre, const QString& nom, const QString& legende);
// Number of elements of an array present in the window (0.._n-1 contiguous).
int Menu_Nombre(QWidget* fenetre, const QString& nom);

// Caption with its "&" accelerator as the classic menus wrote it.
QString Legende(const QAction* action);

}  // namespace ui
