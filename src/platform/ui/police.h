#pragma once
// The interface font, chosen once for every window: a sans-serif with Arial's
// widths, as narrow as the font the windows' sizes were laid out for, so that each
// caption and the longest value a control shows fit it.
class QApplication;

namespace ui {

void Installer_Police(QApplication& application);

}  // namespace ui
