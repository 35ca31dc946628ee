// Clicks and keys synthesised on the real widgets.
#include "common/vcl_test_support.h"
#include "platform/vcl/clipbrd.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/qt/vcl_qt.h"
#include "platform/vcl/stdctrls.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QComboBox>
#include <QFile>
#include <QTemporaryDir>

#include <memory>
#include <string>
#include <vector>

using kv::test::Pump;

namespace {

void Mouse(TControl* c, QEvent::Type t, int x, int y, Qt::MouseButton b = Qt::LeftButton) {
    QWidget* w = c->impl().widget;
    QPointF p(x, y);
    Qt::MouseButtons held = t == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(b);
    QMouseEvent e(t, p, w->mapToGlobal(p), b, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

void Click(TControl* c, int x = 5, int y = 5) {
    Mouse(c, QEvent::MouseButtonPress, x, y);
    Mouse(c, QEvent::MouseButtonRelease, x, y);
}

void Key(TWinControl* c, int qtKey, const QString& text, Qt::KeyboardModifiers m = Qt::NoModifier) {
    QWidget* w = QApplication::focusWidget();
    if (!w || kv::detail::ControlImpl::ControlOf(w) != c) w = c->impl().widget;
    QKeyEvent press(QEvent::KeyPress, qtKey, m, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, qtKey, m, text);
    QApplication::sendEvent(w, &release);
}

struct InputTest : ::testing::Test {
    void SetUp() override {
        form = std::make_unique<TForm>(nullptr);
        form->SetBounds(100, 100, 400, 300);
        edit = new TEdit(form.get());
        edit->SetParent(form.get());
        edit->SetBounds(10, 10, 150, 21);
        edit2 = new TEdit(form.get());
        edit2->SetParent(form.get());
        edit2->SetBounds(10, 40, 150, 21);
        button = new TButton(form.get());
        button->SetParent(form.get());
        button->SetBounds(200, 10, 75, 25);
        button->SetCaption(u"&OK");
        form->Show();
        edit->SetFocus();
        Pump(20);
    }
    std::unique_ptr<TForm> form;
    TEdit* edit = nullptr;
    TEdit* edit2 = nullptr;
    TButton* button = nullptr;
};

TEST_F(InputTest, ButtonAndPanelClicks) {
    std::vector<std::string> log;
    button->OnClick = [&](TObject* s) { log.push_back(s == button ? "click" : "?"); };
    button->OnMouseDown = [&](TObject*, TMouseButton b, TShiftState sh, Integer x, Integer y) {
        log.push_back("down " + std::to_string(b) + " " + std::to_string(x) + "," + std::to_string(y) +
                      ((sh & ssLeft) ? " L" : ""));
    };
    Click(button, 7, 9);
    EXPECT_EQ(log, (std::vector<std::string>{"down 0 7,9 L", "click"}));

    auto* panel = new TPanel(form.get());
    panel->SetParent(form.get());
    panel->SetBounds(10, 100, 100, 50);
    int clicks = 0, dbl = 0;
    panel->OnClick = [&](TObject*) { ++clicks; };
    panel->OnDblClick = [&](TObject*) { ++dbl; };
    Click(panel);
    EXPECT_EQ(clicks, 1);
    // Released outside: no click.
    Mouse(panel, QEvent::MouseButtonPress, 5, 5);
    Mouse(panel, QEvent::MouseButtonRelease, 150, 5);
    EXPECT_EQ(clicks, 1);
    Mouse(panel, QEvent::MouseButtonDblClick, 5, 5);
    EXPECT_EQ(dbl, 1);
    // The parent form hears nothing of the panel's clicks.
    int formClicks = 0;
    form->OnClick = [&](TObject*) { ++formClicks; };
    Click(panel);
    EXPECT_EQ(formClicks, 0);
}

TEST_F(InputTest, KeyZeroSwallowsAndKeyPressCanChangeTheCharacter) {
    edit->OnKeyDown = [](TObject*, Word& key, TShiftState) {
        if (key == 'A') key = 0;
    };
    edit->OnKeyPress = [](TObject*, Char& k) {
        if (k == u'x') k = 0;
        if (k == u'b') k = u'B';
    };
    Key(edit, Qt::Key_A, "a");
    Key(edit, Qt::Key_X, "x");
    Key(edit, Qt::Key_B, "b");
    Key(edit, Qt::Key_C, "c");
    EXPECT_EQ(edit->Text(), u"Bc");
}

// A key that types a character of its own ("{", "(", "&", a letter with a diacritic, an AltGr
// character) has no virtual key: its character code would read as one (( as VK_DOWN, { as VK_F12).
// The key handlers hear nothing of it and the edit gets every character, with or without Shift and
// AltGr; real keys keep their codes, AltGr reads as Ctrl and Alt.
TEST_F(InputTest, ACharacterIsTextAndNeverAVirtualKey) {
    std::vector<std::string> keys;
    form->SetKeyPreview(true);
    form->OnKeyDown = [&](TObject*, Word& key, TShiftState sh) {
        keys.push_back(std::to_string(key) + ((sh & ssCtrl) ? " ctrl" : "") + ((sh & ssAlt) ? " alt" : ""));
    };
    const char16_t zeichen[] = u"{}()&%!\"#$|~@^_:?\u00e9\u00e4\u00df\u20ac\u00b5\u0142\u0416\u65e5";
    const Qt::KeyboardModifiers arten[] = {Qt::NoModifier, Qt::ShiftModifier, Qt::GroupSwitchModifier};
    String erwartet;
    for (Qt::KeyboardModifiers m : arten)
        for (const char16_t* z = zeichen; *z; ++z) {
            const QChar c(*z);
            Key(edit, c.isLetter() ? int(c.toUpper().unicode()) : int(*z), QString(c), m);
            erwartet += *z;
        }
    EXPECT_EQ(edit->Text(), erwartet);
    EXPECT_TRUE(keys.empty()) << "a character reached the key handlers as the key " << keys.front();
    // Keys of their own keep their codes: a letter, F12, and an arrow under AltGr.
    keys.clear();
    Key(edit, Qt::Key_Q, "q");
    Key(edit, Qt::Key_F12, "");
    Key(edit, Qt::Key_Left, "", Qt::GroupSwitchModifier);
    EXPECT_EQ(keys, (std::vector<std::string>{"81", "123", "37 ctrl alt"}));
}

TEST_F(InputTest, ParentsHearOfAChildsKeyFirstAndMayTakeIt) {
    auto* outer = new TPanel(form.get());
    outer->SetParent(form.get());
    outer->SetBounds(10, 80, 200, 60);
    auto* inner = new TPanel(form.get());
    inner->SetParent(outer);
    inner->SetBounds(5, 5, 180, 40);
    auto* e = new TEdit(form.get());
    e->SetParent(inner);
    e->SetBounds(5, 5, 100, 21);
    std::vector<std::string> log;
    // The inner panel lets the message pass on (no handler); the outer one takes the F5 key.
    outer->SetMessageHandler(CM_CHILDKEY, [&](TMessage& m) {
        log.push_back("outer " + std::to_string(m.WParam) + (m.LParam == LPARAM(e) ? " from edit" : ""));
        if (m.WParam == VK_F5) m.Result = 1;
    });
    e->OnKeyDown = [&](TObject*, Word& key, TShiftState) { log.push_back("edit " + std::to_string(key)); };
    e->SetFocus();
    Key(e, Qt::Key_F5, "");
    Key(e, Qt::Key_Q, "q");
    EXPECT_EQ(log, (std::vector<std::string>{"outer 116 from edit", "outer 81 from edit", "edit 81"}));
    EXPECT_EQ(e->Text(), u"q");
}

TEST_F(InputTest, KeyPreviewLetsTheFormSeeKeysFirst) {
    std::vector<std::string> log;
    form->SetKeyPreview(true);
    form->OnKeyDown = [&](TObject*, Word& key, TShiftState sh) {
        log.push_back("form " + std::to_string(key) + ((sh & ssCtrl) ? " ctrl" : ""));
        if (key == VK_F10) key = 0;
    };
    form->OnKeyPress = [&](TObject*, Char& k) { log.push_back(std::string("form press ") + char(k)); };
    edit->OnKeyDown = [&](TObject*, Word& key, TShiftState) { log.push_back("edit " + std::to_string(key)); };
    edit->OnKeyUp = [&](TObject*, Word& key, TShiftState) { log.push_back("edit up " + std::to_string(key)); };
    Key(edit, Qt::Key_Q, "q", Qt::NoModifier);
    Key(edit, Qt::Key_F10, "");
    Key(edit, Qt::Key_S, "\x13", Qt::ControlModifier);
    EXPECT_EQ(log, (std::vector<std::string>{"form 81", "edit 81", "form press q", "edit up 81", "form 121",
                                             "edit up 121", "form 83 ctrl", "edit 83", "form press \x13", "edit up 83"}));
    EXPECT_EQ(edit->Text(), u"q");
}

TEST_F(InputTest, EnterAndEscapeGoToDefaultAndCancelButtons) {
    int ok = 0, cancel = 0, keys = 0;
    button->SetDefault(true);
    button->OnClick = [&](TObject*) { ++ok; };
    auto* cancelBtn = new TButton(form.get());
    cancelBtn->SetParent(form.get());
    cancelBtn->SetCancel(true);
    cancelBtn->SetModalResult(mrCancel);
    cancelBtn->OnClick = [&](TObject*) { ++cancel; };
    edit->OnKeyDown = [&](TObject*, Word&, TShiftState) { ++keys; };
    Key(edit, Qt::Key_Return, "\r");
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(keys, 0);  // the dialog key never reaches the edit
    Key(edit, Qt::Key_Escape, "\x1b");
    EXPECT_EQ(cancel, 1);
    EXPECT_EQ(form->ModalResult(), mrCancel);

    // A memo that wants Enter keeps it.
    auto* memo = new TMemo(form.get());
    memo->SetParent(form.get());
    memo->SetBounds(10, 80, 200, 100);
    memo->SetFocus();
    Key(memo, Qt::Key_A, "a");
    Key(memo, Qt::Key_Return, "\r");
    Key(memo, Qt::Key_B, "b");
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(memo->Lines().Count(), 2);
    EXPECT_EQ(memo->Lines()[1], u"b");
    EXPECT_EQ(memo->Text(), u"a\r\nb");
}

// A memo with a length limit takes typed, pasted and composed text only as far as the limit goes (a
// line break counts two, as in its Text); a longer text set by the program stays whole, and
// deleting in it works while typing is refused.
TEST_F(InputTest, AMemosLengthLimitRefusesTypingAndPastingBeyondItAndCutsNothing) {
    auto* memo = new TMemo(form.get());
    memo->SetParent(form.get());
    memo->SetBounds(10, 80, 200, 100);
    memo->SetMaxLength(8);
    memo->SetFocus();
    for (const char* c : {"a", "b", "c", "d", "e", "f"}) Key(memo, Qt::Key_A, c);
    Key(memo, Qt::Key_Return, "\r");  // 6 + 2
    Key(memo, Qt::Key_X, "x");         // refused
    EXPECT_EQ(memo->Text(), u"abcdef\r\n");
    // A selection that is replaced makes room for what replaces it.
    memo->SetSelStart(0);
    memo->SetSelLength(2);
    Key(memo, Qt::Key_Z, "z");
    EXPECT_EQ(memo->Text(), u"zcdef\r\n");
    // A paste keeps its first characters that fit.
    Clipboard()->SetAsText(u"123456");
    memo->SetSelStart(1);
    memo->SetSelLength(0);
    Key(memo, Qt::Key_V, "\x16", Qt::ControlModifier);
    EXPECT_EQ(memo->Text(), u"z1cdef\r\n");
    // Composed text likewise.
    QInputMethodEvent ime;
    ime.setCommitString(QStringLiteral("\u00E9\u00E8"));
    memo->SetSelStart(0);
    QApplication::sendEvent(memo->impl().widget, &ime);
    EXPECT_EQ(memo->Text(), u"z1cdef\r\n");
    // The program's longer text stays; typing into it is refused, deleting is not.
    memo->SetText(u"0123456789");
    memo->SetSelStart(10);
    Key(memo, Qt::Key_A, "a");
    EXPECT_EQ(memo->Text(), u"0123456789");
    Key(memo, Qt::Key_Backspace, "\b");
    EXPECT_EQ(memo->Text(), u"012345678");
    // Without a limit the memo takes everything.
    memo->SetMaxLength(0);
    Key(memo, Qt::Key_A, "a");
    Key(memo, Qt::Key_A, "a");
    EXPECT_EQ(memo->Text(), u"012345678aa");
}

TEST_F(InputTest, AltAndTheLabelsLetterFocusesItsControl) {
    auto* l = new TLabel(form.get());
    l->SetParent(form.get());
    l->SetCaption(u"&Rufzeichen");
    l->SetFocusControl(edit2);
    EXPECT_TRUE(edit->Focused());
    Key(edit, Qt::Key_R, "", Qt::AltModifier);
    EXPECT_TRUE(edit2->Focused());
    EXPECT_EQ(form->ActiveControl(), edit2);
    delete edit2;  // the label forgets it
    EXPECT_EQ(l->FocusControl(), nullptr);
}

TEST_F(InputTest, AltAndAButtonsLetterClickItThroughTheFormsWindowProcedure) {
    int ok = 0;
    button->OnClick = [&](TObject*) { ++ok; };
    Key(edit, Qt::Key_O, "", Qt::AltModifier);
    EXPECT_EQ(ok, 1);
    Key(edit, Qt::Key_X, "", Qt::AltModifier);  // no control has that letter
    EXPECT_EQ(ok, 1);
    // The form's key handler saw the key first and took it.
    form->SetKeyPreview(true);
    form->OnKeyDown = [](TObject*, Word& key, TShiftState) {
        if (key == 'O') key = 0;
    };
    Key(edit, Qt::Key_O, "", Qt::AltModifier);
    EXPECT_EQ(ok, 1);
    form->OnKeyDown = nullptr;
    // A window procedure that drops the accelerator message keeps buttons and labels still.
    auto* l = new TLabel(form.get());
    l->SetParent(form.get());
    l->SetCaption(u"&Rufzeichen");
    l->SetFocusControl(edit2);
    TWndMethod alt = form->WindowProc;
    form->WindowProc = [&](TMessage& m) {
        if (m.Msg != CM_DIALOGCHAR) alt(m);
    };
    Key(edit, Qt::Key_O, "", Qt::AltModifier);
    Key(edit, Qt::Key_R, "", Qt::AltModifier);
    EXPECT_EQ(ok, 1);
    EXPECT_TRUE(edit->Focused());
    form->WindowProc = alt;
    Key(edit, Qt::Key_O, "", Qt::AltModifier);
    EXPECT_EQ(ok, 2);
}

TEST_F(InputTest, EnterAndExitFollowTheFocus) {
    std::vector<std::string> log;
    edit->OnEnter = [&](TObject*) { log.push_back("enter1"); };
    edit->OnExit = [&](TObject*) { log.push_back("exit1"); };
    edit2->OnEnter = [&](TObject*) { log.push_back("enter2"); };
    edit2->SetFocus();
    Pump(10);
    EXPECT_EQ(log, (std::vector<std::string>{"exit1", "enter2"}));
    EXPECT_EQ(form->ActiveControl(), edit2);
    edit->SetFocus();
    Pump(10);
    EXPECT_EQ(log.back(), "enter1");
    EXPECT_TRUE(edit->Focused());
    edit->SetVisible(false);
    EXPECT_THROW(edit->SetFocus(), EInvalidOperation);
}

// Containers on the path between the old and the new focus hear OnExit / OnEnter as well; the
// ones both share, and the form, do not.
TEST_F(InputTest, EnterAndExitRunForTheContainersOnThePath) {
    std::vector<std::string> log;
    auto* outer = new TPanel(form.get());
    outer->SetParent(form.get());
    outer->SetBounds(10, 80, 300, 150);
    auto* inner = new TPanel(form.get());
    inner->SetParent(outer);
    inner->SetBounds(5, 5, 200, 60);
    auto* a = new TEdit(form.get());
    a->SetParent(inner);
    a->SetBounds(5, 5, 100, 21);
    auto* b = new TEdit(form.get());
    b->SetParent(outer);
    b->SetBounds(5, 90, 100, 21);
    auto watch = [&](TWinControl* w, const std::string& n) {
        w->OnEnter = [&log, n](TObject*) { log.push_back("enter " + n); };
        w->OnExit = [&log, n](TObject*) { log.push_back("exit " + n); };
    };
    watch(form.get(), "form");
    watch(edit, "edit");
    watch(outer, "outer");
    watch(inner, "inner");
    watch(a, "a");
    watch(b, "b");
    using L = std::vector<std::string>;
    ASSERT_TRUE(edit->Focused());
    a->SetFocus();
    Pump(10);
    EXPECT_EQ(log, (L{"exit edit", "enter outer", "enter inner", "enter a"}));
    log.clear();
    b->SetFocus();
    Pump(10);
    EXPECT_EQ(log, (L{"exit a", "exit inner", "enter b"}));
    log.clear();
    edit->SetFocus();
    Pump(10);
    EXPECT_EQ(log, (L{"exit b", "exit outer", "enter edit"}));
    // A handler that sends the focus elsewhere ends the walk; the new move runs its own.
    log.clear();
    outer->OnEnter = [&](TObject*) { log.push_back("enter outer"); edit2->SetFocus(); };
    a->SetFocus();
    Pump(10);
    EXPECT_EQ(form->ActiveControl(), edit2);
    EXPECT_EQ(log, (L{"exit edit", "enter outer", "exit outer"}));
}

TEST_F(InputTest, EditChangeCaseAndCheckBoxes) {
    int changes = 0;
    edit->OnChange = [&](TObject*) { ++changes; };
    edit->SetText(u"abc");
    EXPECT_EQ(changes, 1);
    edit->SetCharCase(ecUpperCase);
    EXPECT_EQ(edit->Text(), u"ABC");
    edit->SetSelStart(3);
    Key(edit, Qt::Key_D, "d");
    EXPECT_EQ(edit->Text(), u"ABCD");
    EXPECT_TRUE(edit->Modified());

    auto* cb = new TCheckBox(form.get());
    cb->SetParent(form.get());
    int cbClicks = 0;
    cb->OnClick = [&](TObject*) { ++cbClicks; };
    cb->SetChecked(true);
    EXPECT_EQ(cbClicks, 1);
    cb->SetChecked(true);
    EXPECT_EQ(cbClicks, 1);
    Click(cb, 3, 8);
    EXPECT_FALSE(cb->Checked());
    EXPECT_EQ(cbClicks, 2);

    auto* r1 = new TRadioButton(form.get());
    auto* r2 = new TRadioButton(form.get());
    r1->SetParent(form.get());
    r2->SetParent(form.get());
    r1->SetChecked(true);
    r2->SetChecked(true);
    EXPECT_FALSE(r1->Checked());
    r2->SetChecked(false);
    EXPECT_FALSE(r2->Checked());
}

// The rows of the caption that carry ink (dark pixels right of the box), as first and last row.
std::pair<int, int> TintenZeilen(TControl* c) {
    const QImage bild = c->impl().widget->grab().toImage();
    int oben = -1, unten = -1;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 24; x < bild.width(); ++x)
            if (qGray(bild.pixel(x, y)) < 110) {
                if (oben < 0) oben = y;
                unten = y;
                break;
            }
    return {oben, unten};
}

// A long caption stays on one line, cut at the box's edge, unless WordWrap breaks it onto further
// lines; a wrapped box takes clicks on all of its lines.
TEST_F(InputTest, ACheckBoxWithWordWrapBreaksItsCaption) {
    auto* cb = new TCheckBox(form.get());
    cb->SetParent(form.get());
    cb->SetCaption(u"nach Übernahme einer Meldung die ursprüngliche Frequenz zurücksetzen");
    cb->SetBounds(0, 150, 180, 60);
    Pump(10);
    const int zeile = cb->impl().widget->fontMetrics().height();
    const auto [o1, u1] = TintenZeilen(cb);
    ASSERT_GE(o1, 0);
    EXPECT_LT(u1 - o1, zeile + 2);  // one line

    cb->SetWordWrap(true);
    cb->Invalidate();
    Pump(10);
    const auto [o2, u2] = TintenZeilen(cb);
    ASSERT_GE(o2, 0);
    EXPECT_GT(u2 - o2, zeile * 2);  // three lines at this width
    EXPECT_LT(u2, 60);
    Click(cb, 170, u2 - 2);         // on the last line, far right
    EXPECT_TRUE(cb->Checked());
}

TEST_F(InputTest, MemoLinesAndComboChoices) {
    auto* memo = new TMemo(form.get());
    memo->SetParent(form.get());
    int changes = 0;
    memo->OnChange = [&](TObject*) { ++changes; };
    memo->Lines().Add(u"CQ CQ");
    memo->Lines().Add(u"de DL1ABC");
    EXPECT_EQ(memo->Text(), u"CQ CQ\r\nde DL1ABC");
    EXPECT_GE(changes, 2);
    memo->SetText(u"a\r\nb\r\nc");
    EXPECT_EQ(memo->Lines().Count(), 3);
    EXPECT_EQ(memo->Lines()[2], u"c");
    memo->Lines().Clear();
    EXPECT_EQ(memo->Text(), u"");

    auto* combo = new TComboBox(form.get());
    combo->SetParent(form.get());
    combo->Items().SetCommaText(u"CW,SSB");
    std::vector<std::string> log;
    combo->OnChange = [&](TObject*) { log.push_back("change"); };
    combo->OnSelect = [&](TObject*) { log.push_back("select"); };
    combo->OnClick = [&](TObject*) { log.push_back("click"); };
    combo->SetItemIndex(0);  // by program: no events
    EXPECT_TRUE(log.empty());
    auto* qc = static_cast<QComboBox*>(combo->impl().widget);
    qc->setCurrentIndex(1);
    emit qc->activated(1);  // the user picks SSB
    EXPECT_EQ(log, (std::vector<std::string>{"click", "select"}));
    EXPECT_EQ(combo->Text(), u"SSB");
    combo->OnSelect = nullptr;
    emit qc->activated(1);
    EXPECT_EQ(log.back(), "change");  // without OnSelect the choice is a change
}

TEST_F(InputTest, ComboAndListBoxItemsFollowTheirLists) {
    auto* combo = new TComboBox(form.get());
    combo->SetParent(form.get());
    combo->Items().Add(u"20m");
    combo->Items().Add(u"40m");
    combo->SetItemIndex(1);
    EXPECT_EQ(combo->Text(), u"40m");
    combo->SetStyle(csDropDownList);
    combo->SetText(u"20m");
    EXPECT_EQ(combo->ItemIndex(), 0);

    auto* list = new TListBox(form.get());
    list->SetParent(form.get());
    int clicks = 0;
    list->OnClick = [&](TObject*) { ++clicks; };
    list->Items().SetCommaText(u"a,b,c");
    EXPECT_EQ(list->Count(), 3);
    list->SetItemIndex(2);
    EXPECT_EQ(list->ItemIndex(), 2);
    EXPECT_EQ(clicks, 0);  // set by the program: no OnClick
    EXPECT_TRUE(list->Selected(2));
    list->Items().Delete(0);
    EXPECT_EQ(list->Count(), 2);
}

}  // namespace

namespace {

TEST(Hints, ShortHintShownWhereShowHintHolds) {
    TForm f(nullptr);
    auto* p = new TPanel(&f);
    p->SetParent(&f);
    auto* e = new TEdit(&f);
    e->SetParent(p);
    e->SetHint(u"Rufzeichen|Das Rufzeichen der Gegenstation");
    EXPECT_TRUE(e->impl().widget->toolTip().isEmpty());
    f.SetShowHint(true);  // inherited down through the panel
    EXPECT_TRUE(e->ShowHint());
    EXPECT_EQ(e->impl().widget->toolTip(), QStringLiteral("Rufzeichen"));
    e->SetShowHint(false);
    EXPECT_FALSE(e->ParentShowHint());
    EXPECT_TRUE(e->impl().widget->toolTip().isEmpty());
}

TEST(Cursors, RegisteredCursorsAndTheScreenCursor) {
    Application->Initialize();
    QTemporaryDir dir;
    QImage img(16, 16, QImage::Format_ARGB32);
    img.fill(Qt::black);
    ASSERT_TRUE(img.save(dir.filePath("hand.png")));
    HCURSOR h = LoadCursorFromFile(kv::detail::FromQString(dir.filePath("hand.png")));
    ASSERT_NE(h, 0u);
    EXPECT_EQ(LoadCursorFromFile(u"/no/such/cursor.png"), 0u);
    Screen->SetCursors(1, h);
    EXPECT_EQ(Screen->Cursors(1), h);
    TForm f(nullptr);
    auto* p = new TPanel(&f);
    p->SetParent(&f);
    p->SetCursor(1);
    EXPECT_EQ(p->impl().widget->cursor().shape(), Qt::BitmapCursor);
    p->SetCursor(crHandPoint);
    EXPECT_EQ(p->impl().widget->cursor().shape(), Qt::PointingHandCursor);
    Screen->SetCursor(crHourGlass);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    Screen->SetCursor(crDefault);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

}  // namespace

namespace {

TEST(Hints, F1OpensTheHelpOfTheNearestContext) {
    Application->Initialize();
    QTemporaryDir dir;
    QFile map(dir.filePath("helpmap.txt"));
    ASSERT_TRUE(map.open(QIODevice::WriteOnly));
    map.write("500=eingabe.html\n");
    map.close();
    Application->SetHelpFile(kv::detail::FromQString(dir.filePath("kv.chm")));
    std::vector<String> opened;
    SetHelpOpener([&](const String& url) {
        opened.push_back(url);
        return true;
    });
    TForm f(nullptr);
    auto* p = new TPanel(&f);
    p->SetParent(&f);
    p->SetHelpContext(500);
    auto* e = new TEdit(&f);
    e->SetParent(p);
    f.Show();
    e->SetFocus();
    Key(e, Qt::Key_F1, "");
    SetHelpOpener(nullptr);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], kv::detail::FromQString("file://" + dir.filePath("eingabe.html")));
}

}  // namespace

namespace {

TEST(Lifetime, AClickThatFreesTheFormEndsTheEventSafely) {
    auto* f = new TForm(nullptr);
    auto* p = new TPanel(f);
    p->SetParent(f);
    p->SetBounds(0, 0, 50, 50);
    bool up = false;
    p->OnClick = [f](TObject*) { delete f; };
    p->OnMouseUp = [&](TObject*, TMouseButton, TShiftState, Integer, Integer) { up = true; };
    f->Show();
    Click(p);
    EXPECT_FALSE(up);  // the panel went with its form before the button came up
    Pump(20);

    auto* g = new TForm(nullptr);
    auto* e = new TEdit(g);
    e->SetParent(g);
    e->OnKeyDown = [g](TObject*, Word&, TShiftState) { delete g; };
    g->Show();
    e->SetFocus();
    Key(e, Qt::Key_A, "a");
    Pump(20);
}

// While a window is being destroyed its children go one by one; hiding one sends a leave event to
// the control under the pointer. That control's handlers belong to a window whose own part is gone.
TEST(Lifetime, NoHandlerOfAWindowBeingDestroyedIsCalled) {
    struct TVerabschiedung : TPanel {
        TControl* nachbar = nullptr;
        using TPanel::TPanel;
        ~TVerabschiedung() override {
            QEvent leave(QEvent::Leave);
            QApplication::sendEvent(nachbar->impl().widget, &leave);
            QEvent enter(QEvent::Enter);
            QApplication::sendEvent(nachbar->impl().widget, &enter);
        }
    };
    auto* f = new TForm(nullptr);
    auto* e = new TEdit(f);
    e->SetParent(f);
    std::vector<std::string> log;
    e->OnMouseLeave = [&](TObject*) { log.push_back("leave"); };
    e->OnMouseEnter = [&](TObject*) { log.push_back("enter"); };
    auto* v = new TVerabschiedung(f);
    v->nachbar = e;
    v->SetParent(f);  // the last child goes first
    f->Show();
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(e->impl().widget, &leave);
    EXPECT_EQ(log, std::vector<std::string>{"leave"});  // a living window hears it
    delete f;
    EXPECT_EQ(log, std::vector<std::string>{"leave"});
}

// A focused button that goes (its owner frees it, not its parent) is no longer the form's active
// control, and the parent that goes after it touches nothing of it.
TEST(Lifetime, AFreedFocusedButtonIsNoLongerTheActiveControl) {
    auto f = std::make_unique<TForm>(nullptr);
    auto* p = new TPanel(f.get());
    p->SetParent(f.get());
    p->SetBounds(0, 0, 200, 100);
    auto* b = new TButton(f.get());
    b->SetParent(p);
    f->Show();
    b->SetFocus();
    Pump(20);
    ASSERT_EQ(f->ActiveControl(), b);
    delete b;
    EXPECT_EQ(f->ActiveControl(), nullptr);
    delete p;
    Pump(20);
}

}  // namespace
