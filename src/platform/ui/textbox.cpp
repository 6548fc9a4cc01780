#include "ui/textbox.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include "core/texte.h"

namespace ui {

namespace {

// KeyDown, then KeyPress for a key that gives a character; false when a handler swallowed it.
template <class W>
bool Touches(W* w, QKeyEvent* e) {
    int ascii;
    if (!Touche_Traduire(*w, e, ascii)) return false;
    if (ascii != 0 && ascii != Touche_Ascii(e)) {
        // The handler changed the character: type that one instead.
        QKeyEvent autre(e->type(), 0, e->modifiers(), QString(QChar(ascii)));
        w->Saisir(&autre);
        return false;
    }
    return true;
}

// The text as held, no-break spaces included (toPlainText turns them into blanks).
QString Texte_Brut(const QPlainTextEdit& t) {
    QString r = t.document()->toRawText();
    r.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    r.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return r;
}

QString VersCrLf(QString t) {
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    t.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return t;
}

// Cut without splitting a character nor a line break (a lone CR would read back as CR LF).
QString CouperCrLf(const QString& t, int taille) {
    QString c = rz::Texte_Couper(t, taille);
    if (c.size() < t.size() && c.endsWith(QLatin1Char('\r')) && t.at(c.size()) == QLatin1Char('\n')) c.chop(1);
    return c;
}

QString VersQtTexte(QString t) {
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}

}  // namespace

// ---- TextBox

TextBox::TextBox(QWidget* parent) : Controle(parent) {
    QLineEdit::setMaxLength(32767);
    connect(this, &QLineEdit::textChanged, this, [this] { emit Change(); });
}

void TextBox::setText(const QString& texte) {
    const QString t = rz::Texte_Couper(texte, MaxLength());
    if (t == text()) return;
    QLineEdit::setText(t);  // textChanged runs Change
    // A text the program puts shows from its start, the cursor before it.
    if (!hasSelectedText()) setCursorPosition(0);
}

int TextBox::SelStart() const { return hasSelectedText() ? selectionStart() : cursorPosition(); }

void TextBox::setSelStart(int debut) {
    deselect();
    setCursorPosition(std::clamp(debut, 0, int(text().size())));
}

int TextBox::SelLength() const { return hasSelectedText() ? int(selectedText().size()) : 0; }

void TextBox::setSelLength(int longueur) {
    const int debut = SelStart();
    setSelection(debut, std::clamp(longueur, 0, int(text().size()) - debut));
}

void TextBox::setSelText(const QString& texte) { insert(texte); }

int TextBox::MaxLength() const { return QLineEdit::maxLength() >= 32767 ? 0 : QLineEdit::maxLength(); }

void TextBox::setMaxLength(int longueur) { QLineEdit::setMaxLength(longueur <= 0 ? 32767 : longueur); }

void TextBox::Selectionner_Tout() {
    // Selected from its end back to its start: a long text still shows its start.
    if (!text().isEmpty()) setSelection(int(text().size()), -int(text().size()));
}

void TextBox::Saisir(QKeyEvent* e) { QLineEdit::keyPressEvent(e); }

void TextBox::keyPressEvent(QKeyEvent* e) {
    if (Touches(this, e)) QLineEdit::keyPressEvent(e);
}

// ---- TextBoxMulti

TextBoxMulti::TextBoxMulti(QWidget* parent) : Controle(parent) {
    setTabChangesFocus(true);
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (m_maxLength > 0 && !m_enMaj) {
            const QString t = Text();
            if (t.size() > m_maxLength) {
                m_enMaj = true;
                const int position = textCursor().position();
                QPlainTextEdit::setPlainText(VersQtTexte(CouperCrLf(t, m_maxLength)));
                QTextCursor c = textCursor();
                c.setPosition(std::min(position, document()->characterCount() - 1));
                setTextCursor(c);
                m_enMaj = false;
            }
        }
        if (!m_enMaj) emit Change();
    });
}

QString TextBoxMulti::Text() const { return VersCrLf(Texte_Brut(*this)); }

QString TextBoxMulti::Texte_Lu(const QString& texte) {
    // The box's document starts a paragraph at each line break, paragraph separator and frame mark, and its
    // text reads a line separator as a break too: each one comes back as CR LF.
    QString t = VersQtTexte(texte);
    for (const char16_t c : {u'\u2028', u'\u2029', u'\uFDD0', u'\uFDD1'}) t.replace(QChar(c), QLatin1Char('\n'));
    return VersCrLf(t);
}

void TextBoxMulti::setText(const QString& texte) {
    const QString t = CouperCrLf(VersCrLf(texte), m_maxLength);
    if (t == Text()) return;
    QPlainTextEdit::setPlainText(VersQtTexte(t));  // textChanged runs Change
}

int TextBoxMulti::VersQt(int position) const {
    const QString t = Texte_Brut(*this);
    int crlf = 0, i = 0;
    for (; i < t.size() && crlf < position; ++i) crlf += t[i] == QLatin1Char('\n') ? 2 : 1;
    return i;
}

int TextBoxMulti::DepuisQt(int position) const {
    const QString t = Texte_Brut(*this).left(position);
    return int(t.size() + t.count(QLatin1Char('\n')));
}

int TextBoxMulti::SelStart() const { return DepuisQt(textCursor().selectionStart()); }

void TextBoxMulti::setSelStart(int debut) {
    QTextCursor c = textCursor();
    c.setPosition(VersQt(std::max(0, debut)));
    setTextCursor(c);
}

int TextBoxMulti::SelLength() const {
    const QTextCursor c = textCursor();
    return DepuisQt(c.selectionEnd()) - DepuisQt(c.selectionStart());
}

void TextBoxMulti::setSelLength(int longueur) {
    QTextCursor c = textCursor();
    const int debut = SelStart();
    c.setPosition(VersQt(debut));
    c.setPosition(VersQt(debut + std::max(0, longueur)), QTextCursor::KeepAnchor);
    setTextCursor(c);
}

QString TextBoxMulti::SelText() const {
    QString t = textCursor().selectedText();
    t.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return VersCrLf(t);
}

void TextBoxMulti::setSelText(const QString& texte) { textCursor().insertText(VersQtTexte(texte)); }

void TextBoxMulti::Selectionner_Tout() {
    if (!toPlainText().isEmpty()) selectAll();
}

void TextBoxMulti::Saisir(QKeyEvent* e) { QPlainTextEdit::keyPressEvent(e); }

void TextBoxMulti::keyPressEvent(QKeyEvent* e) {
    if (Touches(this, e)) QPlainTextEdit::keyPressEvent(e);
}

void TextBoxMulti::insertFromMimeData(const QMimeData* source) {
    if (source && source->hasText()) {
        textCursor().insertText(VersQtTexte(source->text()));
        return;
    }
    QPlainTextEdit::insertFromMimeData(source);
}

void Texte_Selectionner(QWidget* controle) {
    if (auto* t = qobject_cast<TextBox*>(controle)) t->Selectionner_Tout();
    else if (auto* m = qobject_cast<TextBoxMulti*>(controle)) m->Selectionner_Tout();
    else if (auto* l = qobject_cast<QLineEdit*>(controle); l && !l->text().isEmpty()) l->setSelection(int(l->text().size()), -int(l->text().size()));
}

void Focus_Sauter(QWidget& vers) {
    vers.setFocus(Qt::OtherFocusReason);
    Texte_Selectionner(&vers);
}

}  // namespace ui
