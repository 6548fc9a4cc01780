#pragma once
// Text boxes. Setting Text from the program runs Change as typing does.
#include <QLineEdit>
#include <QPlainTextEdit>

#include "ui/focus.h"

namespace ui {

class TextBox : public Controle<TextBox, QLineEdit> {
    Q_OBJECT
public:
    explicit TextBox(QWidget* parent = nullptr);

    QString Text() const { return text(); }
    void setText(const QString& texte);  // runs Change when the text differs
    int SelStart() const;
    void setSelStart(int debut);
    int SelLength() const;
    void setSelLength(int longueur);
    QString SelText() const { return selectedText(); }
    void setSelText(const QString& texte);
    // 0 = no limit; a longer text is cut, never inside a character.
    int MaxLength() const;
    void setMaxLength(int longueur);
    bool Locked() const { return isReadOnly(); }
    void setLocked(bool verrou) { setReadOnly(verrou); }
    bool Enabled() const { return isEnabled(); }
    void setEnabled(bool actif) { QLineEdit::setEnabled(actif); }
    bool Visible() const { return isVisible(); }
    // Selects the whole text (entering a field).
    void Selectionner_Tout();
    // Types a key event without the KeyDown/KeyPress handlers (a handler's replacement key).
    void Saisir(QKeyEvent* e);

signals:
    void Change();
    void GotFocus();
    void LostFocus();
    // Set keyAscii to 0 to swallow the key.
    void KeyPress(int& keyAscii);
    // keyCode: Qt key; shift: 1 Shift, 2 Ctrl, 4 Alt. Set keyCode to 0 to swallow it.
    void KeyDown(int& keyCode, int shift);

protected:
    void keyPressEvent(QKeyEvent* e) override;
};

// Multi-line text box: Text holds CR LF line breaks.
class TextBoxMulti : public Controle<TextBoxMulti, QPlainTextEdit> {
    Q_OBJECT
public:
    explicit TextBoxMulti(QWidget* parent = nullptr);

    QString Text() const;                 // CR LF line breaks
    void setText(const QString& texte);   // CR LF, LF or CR accepted; runs Change when the text differs
    // What Text gives back after setText(texte), without a box: its line breaks made CR LF.
    static QString Texte_Lu(const QString& texte);
    // Positions count CR LF as two characters, as Text does.
    int SelStart() const;
    void setSelStart(int debut);
    int SelLength() const;
    void setSelLength(int longueur);
    QString SelText() const;
    void setSelText(const QString& texte);
    int MaxLength() const { return m_maxLength; }
    void setMaxLength(int longueur) { m_maxLength = longueur; }
    bool Locked() const { return isReadOnly(); }
    void setLocked(bool verrou) { setReadOnly(verrou); }
    void Selectionner_Tout();
    void Saisir(QKeyEvent* e);

signals:
    void Change();
    void GotFocus();
    void LostFocus();
    void KeyPress(int& keyAscii);
    void KeyDown(int& keyCode, int shift);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    int VersQt(int position) const;   // CR LF position -> document position
    int DepuisQt(int position) const; // document position -> CR LF position
    int m_maxLength = 0;
    bool m_enMaj = false;
};

// Selects a text box's whole text (for the windows' "select on entry").
void Texte_Selectionner(QWidget* controle);
// The focus hops into the next box as typing fills one: its text is selected,
// so that what the user types next replaces it.
void Focus_Sauter(QWidget& vers);

}  // namespace ui
