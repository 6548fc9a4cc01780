#pragma once
// Focus and keyboard events as the windows expect them, shared by every control.
// GotFocus / LostFocus: only when the focus moves between controls of the same
// window, never because a box or another window appeared (nor when it comes back
// from one). KeyDown / KeyPress: the key's code with the shift state, then the
// character it gives; a handler swallows the key by setting either to 0.
#include <QFocusEvent>
#include <QKeyEvent>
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

// KeyDown's shift argument: 1 Shift, 2 Ctrl, 4 Alt.
int Touche_Shift(const QKeyEvent* e);
// The character KeyPress gets for a key: 13 for Enter, 8 for Backspace, 27 for
// Escape, else the first character of its text; 0 when it gives none.
int Touche_Ascii(const QKeyEvent* e);

// Runs the control's KeyDown; returns the code its handlers left (0: swallowed).
template <class Controle>
int Touche_Bas(Controle& controle, QKeyEvent* e) {
    int code = e->key();
    emit controle.KeyDown(code, Touche_Shift(e));
    return code;
}

// KeyDown, then KeyPress for a key that gives a character. False when a handler
// swallowed the key; ascii receives what KeyPress left (0: the key gives none).
template <class Controle>
bool Touche_Traduire(Controle& controle, QKeyEvent* e, int& ascii) {
    ascii = 0;
    if (Touche_Bas(controle, e) == 0) return false;
    ascii = Touche_Ascii(e);
    if (ascii == 0) return true;
    emit controle.KeyPress(ascii);
    return ascii != 0;
}

// What every control shares: GotFocus / LostFocus from the focus events, KeyDown /
// KeyPress before the control's own keys, SetFocus. Derive declares the signals
// (a template cannot); a control with keys of its own overrides keyPressEvent.
template <class Derive, class Base>
class Controle : public Base {
public:
    using Base::Base;
    void SetFocus() { this->setFocus(Qt::OtherFocusReason); }

protected:
    void focusInEvent(QFocusEvent* e) override {
        Base::focusInEvent(e);
        if (m_focus.Entree(*this, e)) emit Lui().GotFocus();
    }
    void focusOutEvent(QFocusEvent* e) override {
        Base::focusOutEvent(e);
        if (m_focus.Sortie(*this, e)) emit Lui().LostFocus();
    }
    void keyPressEvent(QKeyEvent* e) override {
        int ascii;
        if (Touche_Traduire(Lui(), e, ascii)) Base::keyPressEvent(e);
    }

private:
    Derive& Lui() { return static_cast<Derive&>(*this); }
    SuiviFocus m_focus;
};

}  // namespace ui
