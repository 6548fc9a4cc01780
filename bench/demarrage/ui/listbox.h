#pragma once
// The baselines show the main window's layout with Qt's own control.
#include <QListWidget>

namespace ui {
using ListBox = QListWidget;
}
