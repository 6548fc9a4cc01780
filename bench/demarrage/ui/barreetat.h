#pragma once
// The baselines show the main window's layout with Qt's own control.
#include <QStatusBar>

namespace ui {
using BarreEtat = QStatusBar;
}
