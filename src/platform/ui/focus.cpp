#include "ui/focus.h"

#include <QApplication>

namespace ui {

namespace {
bool RaisonFenetre(Qt::FocusReason r) { return r == Qt::ActiveWindowFocusReason || r == Qt::PopupFocusReason; }
}  // namespace

bool SuiviFocus::Entree(QWidget& controle, QFocusEvent* e) {
    (void)controle;
    if (RaisonFenetre(e->reason()) && m_suspendu) {
        m_suspendu = false;
        return false;
    }
    m_suspendu = false;
    return true;
}

bool SuiviFocus::Sortie(QWidget& controle, QFocusEvent* e) {
    QWidget* suivant = QApplication::focusWidget();
    const bool memeFenetre = suivant && suivant != &controle && suivant->window() == controle.window();
    if (RaisonFenetre(e->reason()) || !memeFenetre) {
        // A box, a menu or another window took the focus: it comes back here.
        m_suspendu = true;
        return false;
    }
    return true;
}

}  // namespace ui
