// List, combo and text boxes: a change by the program runs the user's handler; focus events within one window only.
#include <gtest/gtest.h>

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include "core/erreur.h"
#include "ui/combobox.h"
#include "ui/focus.h"
#include "ui/grille.h"
#include "ui/listbox.h"
#include "ui/textbox.h"

namespace {

// KeyDown's code set to 0 keeps Down from the control, let through it moves one step; returns KeyPress's `touches`.
template <class Controle>
QList<int> BasAvalePuisLaisse(Controle& c, const std::function<int()>& position, std::initializer_list<Qt::Key> touches = {}) {
    bool avaler = true;
    QList<int> caracteres;
    QObject contexte;  // the handlers go with it
    QObject::connect(&c, &Controle::KeyDown, &contexte, [&](int& code, int) { code = avaler ? 0 : code; });
    QObject::connect(&c, &Controle::KeyPress, &contexte, [&](int& ascii) { caracteres << ascii; });
    const int depart = position();
    for (const int pas : {0, 1}) {
        avaler = pas == 0;
        QTest::keyClick(&c, Qt::Key_Down);
        EXPECT_EQ(position(), depart + pas);
    }
    for (Qt::Key k : touches) QTest::keyClick(&c, k);
    return caracteres;
}

TEST(ListBox, ListIndexDuProgrammeEtClicsEtTouchesDeLUtilisateur) {
    ui::ListBox l;
    for (const char* t : {"Alpha", "Beta", "Gamma"}) l.AddItem(t);
    QList<int> vus;
    QObject::connect(&l, &ui::ListBox::Click, [&] { vus << l.ListIndex(); });
    for (const int i : {1, -1, -1}) l.setListIndex(i);  // the second -1 changes nothing: no Click
    EXPECT_EQ(vus, (QList<int>{1, -1}));
    EXPECT_THROW(l.setListIndex(5), rz::Erreur);
    l.setListIndex(1);
    l.RemoveItem(1);
    EXPECT_EQ(l.ListIndex(), -1) << "removing the chosen item leaves none chosen";
    // The user's clicks: the chosen item clicked again still runs Click.
    l.show();
    QSignalSpy doubles(&l, &ui::ListBox::DblClick);
    const QPoint p = l.visualItemRect(l.item(1)).center();
    for (int fois = 0; fois < 2; ++fois) QTest::mouseClick(l.viewport(), Qt::LeftButton, {}, p);
    EXPECT_EQ(vus, (QList<int>{1, -1, 1, 1, 1}));
    QTest::mouseDClick(l.viewport(), Qt::LeftButton, {}, p);
    EXPECT_EQ(doubles.count(), 1);
    l.setListIndex(0);
    BasAvalePuisLaisse<ui::ListBox>(l, [&] { return l.ListIndex(); });
    l.RemoveItem(0);
    EXPECT_EQ(l.ListIndex(), 0) << "an item removed above the chosen one moves it along";
    EXPECT_EQ(l.Text(), QStringLiteral("Gamma"));
}

// A sorted list puts an equal item after the one it holds.
TEST(ListBox, AjoutTrieApresLEgal) {
    ui::ListBox triee;
    triee.setSorted(true);
    for (const char* t : {"été", "Automne", "ÉTÉ"}) triee.AddItem(QString::fromUtf8(t));
    EXPECT_EQ(triee.NewIndex(), 2);
    EXPECT_EQ(triee.List(1), QStringLiteral("été"));
}

TEST(ComboBox, ListIndexEtTexteModifiable) {
    ui::ComboBox c;
    QList<int> clics;
    QObject::connect(&c, &ui::ComboBox::Click, [&] { clics << c.ListIndex(); });
    c.AddItem("Dupont");
    for (const int i : {0, -1}) c.setListIndex(i);
    EXPECT_EQ(clics, (QList<int>{0, -1}));
    c.setEditable(true);
    QSignalSpy changes(&c, &ui::ComboBox::Change);
    c.setText("abc");
    EXPECT_EQ(changes.count(), 1);
}

// A handler may swallow a typed character (0) or type another one instead.
TEST(TextBox, TexteDuProgrammeLanceChangeEtKeyPressRemplace) {
    ui::TextBox t;
    QSignalSpy changes(&t, &ui::TextBox::Change);
    for (int fois = 0; fois < 2; ++fois) t.setText("Vastin");
    EXPECT_EQ(changes.count(), 1) << "the same text again is no change";
    t.setText("");
    t.show();
    QObject::connect(&t, &ui::TextBox::KeyPress, [](int& k) { k = k == 'x' ? 0 : k == 'a' ? 'A' : k; });
    QTest::keyClicks(&t, "axb");
    EXPECT_EQ(t.Text(), "Ab");
    ui::Texte_Selectionner(&t);  // on entry, the whole text, to be typed over
    EXPECT_EQ(t.SelText(), "Ab");
}

// Positions in a multi-line box count CR LF as two characters. MaxLength cuts a text, set or typed, before a line
// break or a character outside the basic plane (two units) rather than through it.
TEST(TextBox, PositionsEnCrLfEtMaxLengthNeCoupePasUnCaractere) {
    const QString cle = QString::fromUtf8("ab\U0001F511");  // the key emoji: two units
    ui::TextBox t;
    ui::TextBoxMulti m;
    EXPECT_EQ(t.MaxLength() + m.MaxLength(), 0) << "an unset limit reads 0";
    m.setText("ab\ncd");
    m.setSelStart(4);
    m.setSelLength(2);
    EXPECT_EQ(m.SelText(), "cd");
    m.setSelStart(0);
    m.setSelLength(6);
    EXPECT_EQ(m.SelText(), "ab\r\ncd");
    const auto couper = [](auto& boite, int limite, const QString& texte) {
        boite.setMaxLength(limite);
        boite.setText(texte);
        return boite.Text();
    };
    EXPECT_EQ(couper(m, 3, "ab\r\ncd"), "ab");
    EXPECT_EQ(couper(t, 3, cle), "ab");
    EXPECT_EQ(couper(t, 4, cle + "c"), cle);
    EXPECT_EQ(couper(t, 0, cle + "c"), cle + "c") << "0 lifts the limit";
    m.setText("");
    m.show();
    QTest::keyClicks(&m, "xy");
    m.textCursor().insertText(QString::fromUtf8("\U0001F511"));
    EXPECT_EQ(m.Text(), "xy") << "typed text is cut the same way";
}

// What KeyDown and KeyPress receive, the same for every control (Enter and Escape: the grid test).
TEST(Touches, ShiftEtCaractere) {
    const struct { Qt::Key touche; Qt::KeyboardModifiers modificateurs; const char* texte; int shift, ascii; } cas[] = {
        {Qt::Key_A, Qt::NoModifier, "a", 0, 'a'},  {Qt::Key_A, Qt::ShiftModifier, "A", 1, 'A'},
        {Qt::Key_Enter, Qt::KeypadModifier, "", 0, 13}, {Qt::Key_Backspace, {}, "", 0, 8},
        {Qt::Key_Down, Qt::ControlModifier | Qt::AltModifier, "", 6, 0},
        {Qt::Key_F2, Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier, "", 7, 0},
    };
    for (const auto& c : cas) {
        const QKeyEvent e(QEvent::KeyPress, c.touche, c.modificateurs, QString::fromLatin1(c.texte));
        EXPECT_EQ(ui::Touche_Shift(&e), c.shift) << QKeySequence(c.touche).toString().toStdString();
        EXPECT_EQ(ui::Touche_Ascii(&e), c.ascii) << QKeySequence(c.touche).toString().toStdString();
    }
}

TEST(Touches, GrilleDonneEntreeEtEchapEtAvaleLesFleches) {
    ui::Grille g;
    g.setCols(2);
    g.setRows(4);
    g.resize(300, 200);
    g.show();
    g.setRow(1);
    EXPECT_EQ(BasAvalePuisLaisse<ui::Grille>(g, [&] { return g.Row(); }, {Qt::Key_Return, Qt::Key_Escape, Qt::Key_X}),
              (QList<int>{13, 27, 'x'}));
}

// Focus moves within the window: LostFocus; another window taking it: none.
TEST(Focus, LostFocusEntreControlesSeulement) {
    QWidget fenetre;
    auto *a = new ui::TextBox(&fenetre), *b = new ui::TextBox(&fenetre);
    QSignalSpy perdus(a, &ui::TextBox::LostFocus), recus(a, &ui::TextBox::GotFocus);
    a->setFocus();
    fenetre.show();
    QApplication::setActiveWindow(&fenetre);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fenetre));
    QApplication::processEvents();
    EXPECT_EQ(recus.count(), 1) << "the window's first focus is an entry";

    QWidget autre;
    auto* c = new ui::TextBox(&autre);
    autre.show();
    QApplication::setActiveWindow(&autre);
    c->setFocus();
    QApplication::processEvents();
    autre.hide();
    QApplication::setActiveWindow(&fenetre);
    QApplication::processEvents();
    EXPECT_EQ(perdus.count(), 0) << "another window is no LostFocus";
    EXPECT_EQ(recus.count(), 1) << "coming back is no GotFocus";

    b->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(perdus.count(), 1);
}

}  // namespace
