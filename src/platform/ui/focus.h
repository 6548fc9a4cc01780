#pragma once
// GotFocus / LostFocus as the windows expect them: only when the focus moves
// between controls of the same window, never because a box or another window
// appeared (nor when it comes back from one).
#include <QFocusEvent>
#include <QWidget>

namespace ui {

class SuiviFocus {
public:
    // Should GotFocus fire for this focus-in?
    bool Entree(QWidget& controle, QFocusEvent* e);
    // Should LostFocus fire for this focus-out?
    bool Sortie(QWidget& controle, QFocusEvent* e);

private:
    bool m_suspendu = false;  // focus left with its window: coming back is not a new entry
};

}  // namespace ui
