#pragma once
// The baselines show the main window's layout with Qt's own control.
#include <QLabel>

namespace ui {
using Image = QLabel;
}
