/*
 * Decides when GotFocus and LostFocus fire and turns Qt key events into the classic key codes.
 * Sortie marks focus lost to a popup or another window, and the next Entree swallows the return.
 */
#include "ui/focus.h"

#include <QApplication>

namespace ui {

namespace {
bool RaisonFenetre(Qt::FocusReason r) { return r == Qt::ActiveWindowFocusReason || r == Qt::PopupFocusReason; }
}  // namespace

bool SuiviFocus::Entree(QWidget& controle, QFocusEvent* e) {
    (void)controle;
    // Returning from a window or popup clears the mark without GotFocus.
    if (RaisonFenetre(e->reason()) && m_suspendu) {
        m_suspendu = false;
        return false;
    }
    m_suspendu = false;
    return true;
}

bool SuiviFocus::Sortie(QWidget& controle, QFocusEvent* e) {
    QWidget* suivant = QApplication::focusWidget();
    // The next focus widget decides whether the move stays inside this window.
    const bool memeFenetre = suivant && suivant != &controle && suivant->window() == controle.window();
    if (RaisonFenetre(e->reason()) || !memeFenetre) {
        // A box, a menu or another window took the focus: it comes back here.
        m_suspendu = true;
        return false;
    }
    return true;
}

int Touche_Shift(const QKeyEvent* e) {
    const auto m = e->modifiers();
    // Ctrl+Shift gives 3.
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) | (m & Qt::AltModifier ? 4 : 0);
}

int Touche_Ascii(const QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Escape: return 27;
    default: {
        const QString t = e->text();
        // The first UTF-16 unit of the text.
        return t.isEmpty() ? 0 : t[0].unicode();
    }
    }
}

}  // namespace ui
