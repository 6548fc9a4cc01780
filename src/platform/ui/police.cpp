/*
 * Sets the application-wide default font to 8-point Liberation Sans, with a sans-serif style hint
 * for substitution.
 */
#include "ui/police.h"

#include <QApplication>
#include <QFont>

namespace ui {

void Installer_Police(QApplication& application) {
    QFont police(QStringLiteral("Liberation Sans"), 8);
    police.setStyleHint(QFont::SansSerif);
    application.setFont(police);
}

}  // namespace ui
