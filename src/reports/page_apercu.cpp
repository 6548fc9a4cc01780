/*
 * Shows one preview page: Montrer_Page keeps a borrowed picture pointer and asks for a repaint,
 * and paintEvent whites the widget before drawing that page.
 */
#include "reports/page_apercu.h"

#include <QPainter>
#include <QPicture>

#include "reports/etat_sortie.h"

namespace etats {

Page_Apercu::Page_Apercu(QWidget* parent) : QWidget(parent) {
    // Declared opaque because paintEvent fills the whole rectangle itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Page_Apercu::Montrer_Page(const QPicture* page) {
    m_page = page;
    update();
}

void Page_Apercu::paintEvent(QPaintEvent*) {
    QPainter peintre(this);
    peintre.fillRect(rect(), Qt::white);
    if (m_page) Page_Dessiner(peintre, *m_page);
}

}  // namespace etats
