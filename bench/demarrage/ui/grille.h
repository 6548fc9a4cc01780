#pragma once
// The baselines show the main window's layout with Qt's own control.
#include <QTableWidget>

namespace ui {
using Grille = QTableWidget;
}
