// List, combo and text boxes: a change made by the program runs the same
// handler as the user's; focus events only between controls of one window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include "support/boites_script.h"
#include "core/erreur.h"
#include "ui/boites.h"
#include "ui/combobox.h"
#include "ui/focus.h"
#include "ui/grille.h"
#include "ui/listbox.h"
#include "ui/textbox.h"

namespace {

TEST(ListBox, ListIndexDuProgrammeLanceClick) {
    ui::ListBox l;
    l.AddItem("Beta");
    l.AddItem("Alpha", 0);
    l.setItemData(0, 11);
    l.setItemData(1, 22);
    EXPECT_EQ(l.NewIndex(), 0);
    EXPECT_EQ(l.ListIndex(), -1) << "nothing chosen after filling";
    QList<int> vus;
    QObject::connect(&l, &ui::ListBox::Click, [&] { vus << l.ListIndex(); });
    l.setListIndex(1);
    l.setListIndex(1);  // unchanged: no Click
    l.setListIndex(-1);
    EXPECT_EQ(vus, (QList<int>{1, -1}));
    EXPECT_EQ(l.List(0), "Alpha");
    EXPECT_EQ(l.ItemData(1), 22);
    EXPECT_EQ(l.ListCount(), 2);
    EXPECT_THROW(l.setListIndex(5), rz::Erreur);
}

TEST(ListBox, ClicDeLUtilisateur) {
    ui::ListBox l;
    for (const char* t : {"a", "b", "c"}) l.AddItem(t);
    l.resize(200, 200);
    l.show();
    int clics = 0, doubles = 0;
    QObject::connect(&l, &ui::ListBox::Click, [&] { ++clics; });
    QObject::connect(&l, &ui::ListBox::DblClick, [&] { ++doubles; });
    const QPoint p = l.visualItemRect(l.item(2)).center();
    QTest::mouseClick(l.viewport(), Qt::LeftButton, {}, p);
    EXPECT_EQ(l.ListIndex(), 2);
    EXPECT_EQ(clics, 1);
    QTest::mouseClick(l.viewport(), Qt::LeftButton, {}, p);
    EXPECT_EQ(clics, 2) << "clicking the chosen item again still runs Click";
    QTest::mouseDClick(l.viewport(), Qt::LeftButton, {}, p);
    EXPECT_EQ(doubles, 1);
}

TEST(ListBox, RetraitEtMultiSelection) {
    ui::ListBox l;
    for (const char* t : {"a", "b", "c"}) l.AddItem(t);
    l.setListIndex(1);
    l.RemoveItem(1);
    EXPECT_EQ(l.ListIndex(), -1);
    EXPECT_EQ(l.ListCount(), 2);
    l.setMultiSelect(true);
    l.setSelected(0, true);
    l.setSelected(1, true);
    EXPECT_TRUE(l.Selected(0));
    EXPECT_EQ(l.SelCount(), 2);
    l.Clear();
    EXPECT_EQ(l.ListCount(), 0);
    EXPECT_EQ(l.ListIndex(), -1);
}

TEST(ComboBox, ListIndexTexteEtDonnees) {
    ui::ComboBox c;
    QList<int> clics;
    QObject::connect(&c, &ui::ComboBox::Click, [&] { clics << c.ListIndex(); });
    c.AddItem("");
    c.AddItem("Dupont");
    c.setItemData(1, 5);
    EXPECT_EQ(c.ListIndex(), -1) << "filling chooses nothing";
    EXPECT_TRUE(clics.isEmpty()) << "filling runs no Click";
    c.setListIndex(1);
    EXPECT_EQ(c.Text(), "Dupont");
    EXPECT_EQ(c.ItemData(c.ListIndex()), 5);
    c.setListIndex(-1);
    EXPECT_EQ(c.Text(), "") << "no choice shows an empty box";
    EXPECT_EQ(clics, (QList<int>{1, -1}));
    c.setToolTipText("Auteur");
    EXPECT_EQ(c.toolTip(), "Auteur");
}

TEST(ComboBox, TexteModifiableLanceChange) {
    ui::ComboBox c;
    c.setEditable(true);
    int changes = 0;
    QObject::connect(&c, &ui::ComboBox::Change, [&] { ++changes; });
    c.setText("abc");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(c.Text(), "abc");
}

TEST(TextBox, TexteDuProgrammeLanceChange) {
    ui::TextBox t;
    int changes = 0;
    QObject::connect(&t, &ui::TextBox::Change, [&] { ++changes; });
    t.setText("Vastin");
    t.setText("Vastin");
    EXPECT_EQ(changes, 1);
    t.setMaxLength(3);
    t.setText("abcdef");
    EXPECT_EQ(t.Text(), "abc");
    t.setSelStart(1);
    t.setSelLength(2);
    EXPECT_EQ(t.SelStart(), 1);
    EXPECT_EQ(t.SelLength(), 2);
    EXPECT_EQ(t.SelText(), "bc");
    ui::Texte_Selectionner(&t);
    EXPECT_EQ(t.SelStart(), 0);
    EXPECT_EQ(t.SelLength(), 3);
}

TEST(TextBox, KeyPressPeutAvalerOuRemplacer) {
    ui::TextBox t;
    t.show();
    QObject::connect(&t, &ui::TextBox::KeyPress, [](int& k) {
        if (k == 'x') k = 0;
        if (k == 'a') k = 'A';
    });
    QTest::keyClicks(&t, "axb");
    EXPECT_EQ(t.Text(), "Ab");
}

struct CasLignes {
    const char* donne;
    const char* lu;
};

void PrintTo(const CasLignes& c, std::ostream* os) { *os << QString::fromUtf8(c.donne).toHtmlEscaped().replace("\r", "CR").replace("\n", "LF").toStdString(); }

class TextBoxMultiLignes : public ::testing::TestWithParam<CasLignes> {};

TEST_P(TextBoxMultiLignes, TexteEnCrLf) {
    ui::TextBoxMulti t;
    t.setText(QString::fromUtf8(GetParam().donne));
    EXPECT_EQ(t.Text(), QString::fromUtf8(GetParam().lu));
}

INSTANTIATE_TEST_SUITE_P(Sauts, TextBoxMultiLignes,
                         ::testing::Values(CasLignes{"a\r\nb", "a\r\nb"}, CasLignes{"a\nb", "a\r\nb"},
                                           CasLignes{"a\rb", "a\r\nb"}, CasLignes{"a\r\n\r\nb\r\n", "a\r\n\r\nb\r\n"},
                                           CasLignes{"", ""}));

TEST(TextBoxMulti, PositionsComptentCrLf) {
    ui::TextBoxMulti t;
    int changes = 0;
    QObject::connect(&t, &ui::TextBoxMulti::Change, [&] { ++changes; });
    t.setText("ab\r\ncd");
    EXPECT_EQ(changes, 1);
    t.setSelStart(4);
    t.setSelLength(2);
    EXPECT_EQ(t.SelText(), "cd");
    t.setSelStart(0);
    t.setSelLength(6);
    EXPECT_EQ(t.SelText(), "ab\r\ncd");
    EXPECT_EQ(t.SelLength(), 6);
    t.setMaxLength(4);
    t.setText("123456");
    EXPECT_EQ(t.Text(), "1234");
}

// ---- Keys: what KeyDown and KeyPress receive, the same for every control.

struct CasTouche {
    Qt::Key touche;
    Qt::KeyboardModifiers modificateurs;
    const char* texte;
    int shift;
    int ascii;
};

void PrintTo(const CasTouche& c, std::ostream* os) { *os << QKeySequence(c.touche).toString().toStdString(); }

class Touche : public ::testing::TestWithParam<CasTouche> {};

TEST_P(Touche, ShiftEtCaractere) {
    const CasTouche c = GetParam();
    const QKeyEvent e(QEvent::KeyPress, c.touche, c.modificateurs, QString::fromLatin1(c.texte));
    EXPECT_EQ(ui::Touche_Shift(&e), c.shift);
    EXPECT_EQ(ui::Touche_Ascii(&e), c.ascii);
}

INSTANTIATE_TEST_SUITE_P(
    Touches, Touche,
    ::testing::Values(CasTouche{Qt::Key_A, Qt::NoModifier, "a", 0, 'a'},
                      CasTouche{Qt::Key_A, Qt::ShiftModifier, "A", 1, 'A'},
                      CasTouche{Qt::Key_Return, Qt::NoModifier, "\r", 0, 13},
                      CasTouche{Qt::Key_Enter, Qt::KeypadModifier, "", 0, 13},
                      CasTouche{Qt::Key_Backspace, Qt::NoModifier, "", 0, 8},
                      CasTouche{Qt::Key_Escape, Qt::NoModifier, "", 0, 27},
                      CasTouche{Qt::Key_Down, Qt::ControlModifier | Qt::AltModifier, "", 6, 0},
                      CasTouche{Qt::Key_F2, Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier, "", 7, 0}));

// A handler that sets the key's code or character to 0 keeps it from the control.
template <class Controle>
struct Avaleur {
    explicit Avaleur(Controle& c) {
        QObject::connect(&c, &Controle::KeyDown, [this](int& code, int shift) {
            bas << qMakePair(code, shift);
            if (avalerBas) code = 0;
        });
        QObject::connect(&c, &Controle::KeyPress, [this](int& ascii) {
            caracteres << ascii;
            if (avalerCaractere) ascii = 0;
        });
    }
    bool avalerBas = false, avalerCaractere = false;
    QList<QPair<int, int>> bas;
    QList<int> caracteres;
};

TEST(Touches, ListBoxAvaleLaToucheDuGestionnaire) {
    ui::ListBox l;
    for (const char* t : {"Alpha", "Beta", "Gamma"}) l.AddItem(QString::fromLatin1(t));
    l.show();
    l.setListIndex(0);
    Avaleur<ui::ListBox> a(l);
    a.avalerBas = true;
    QTest::keyClick(&l, Qt::Key_Down);
    EXPECT_EQ(l.ListIndex(), 0);
    a.avalerBas = false;
    QTest::keyClick(&l, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(l.ListIndex(), 1);
    a.avalerCaractere = true;
    QTest::keyClick(&l, Qt::Key_G);  // keyboard search, swallowed
    EXPECT_EQ(l.ListIndex(), 1);
    a.avalerCaractere = false;
    QTest::keyClick(&l, Qt::Key_G);
    EXPECT_EQ(l.ListIndex(), 2);
    // The Shift key itself comes first, already held.
    EXPECT_EQ(a.bas, (QList<QPair<int, int>>{
                         {Qt::Key_Down, 0}, {Qt::Key_Shift, 1}, {Qt::Key_Down, 1}, {Qt::Key_G, 0}, {Qt::Key_G, 0}}));
    EXPECT_EQ(a.caracteres, (QList<int>{'g', 'g'})) << "no KeyPress for the arrows";
}

TEST(Touches, ComboBoxAvaleLaToucheDuGestionnaire) {
    ui::ComboBox c;
    for (const char* t : {"Alpha", "Beta", "Gamma"}) c.AddItem(QString::fromLatin1(t));
    c.show();
    c.setListIndex(0);
    Avaleur<ui::ComboBox> a(c);
    a.avalerBas = true;
    QTest::keyClick(&c, Qt::Key_Down);
    EXPECT_EQ(c.ListIndex(), 0);
    a.avalerBas = false;
    QTest::keyClick(&c, Qt::Key_Down);
    EXPECT_EQ(c.ListIndex(), 1);
    QTest::keyClick(&c, Qt::Key_Return);
    EXPECT_EQ(a.caracteres, QList<int>{13});
}

TEST(Touches, GrilleDonneEntreeEtEchapEtAvaleLesFleches) {
    ui::Grille g;
    g.setCols(2);
    g.setRows(4);
    g.resize(300, 200);
    g.show();
    g.setRow(1);
    Avaleur<ui::Grille> a(g);
    a.avalerBas = true;
    QTest::keyClick(&g, Qt::Key_Down);
    EXPECT_EQ(g.Row(), 1);
    a.avalerBas = false;
    QTest::keyClick(&g, Qt::Key_Down);
    EXPECT_EQ(g.Row(), 2);
    QTest::keyClick(&g, Qt::Key_Return);
    QTest::keyClick(&g, Qt::Key_Escape);
    QTest::keyClick(&g, Qt::Key_X);
    EXPECT_EQ(a.caracteres, (QList<int>{13, 27, 'x'}));
}

// Focus moves within the window: LostFocus; a message box appearing: none.
TEST(Focus, LostFocusEntreControlesSeulement) {
    QWidget fenetre;
    auto* couche = new QVBoxLayout(&fenetre);
    auto* a = new ui::TextBox(&fenetre);
    auto* b = new ui::TextBox(&fenetre);
    couche->addWidget(a);
    couche->addWidget(b);
    int perdus = 0, recus = 0;
    QObject::connect(a, &ui::TextBox::LostFocus, [&] { ++perdus; });
    QObject::connect(a, &ui::TextBox::GotFocus, [&] { ++recus; });
    a->setFocus();
    fenetre.show();
    QApplication::setActiveWindow(&fenetre);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fenetre));
    QApplication::processEvents();
    EXPECT_EQ(recus, 1) << "the window's first focus is an entry";

    // Another window takes the focus and gives it back.
    QWidget autre;
    auto* c = new ui::TextBox(&autre);
    autre.show();
    QApplication::setActiveWindow(&autre);
    c->setFocus();
    QApplication::processEvents();
    autre.hide();
    QApplication::setActiveWindow(&fenetre);
    QApplication::processEvents();
    EXPECT_EQ(perdus, 0) << "another window is no LostFocus";
    EXPECT_EQ(recus, 1) << "coming back is no GotFocus";

    b->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(perdus, 1);
}

}  // namespace
