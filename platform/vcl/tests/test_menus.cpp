// Menus: items, pop-ups by right click and by program (answered by the responder), short cuts.
#include "common/vcl_test_support.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/menus.h"
#include "platform/vcl/qt/vcl_qt.h"
#include "platform/vcl/stdctrls.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QContextMenuEvent>
#include <QMouseEvent>

#include <memory>
#include <string>
#include <vector>

namespace {

// Without a log the item gets no OnClick, which suits parents of sub-menus and separators. The
// name is held as a pointer, so pass string literals.
TMenuItem* Item(TComponent* owner, TMenuItem& parent, const String& caption, std::vector<std::string>* log = nullptr,
                const char* name = "") {
    auto* i = new TMenuItem(owner);
    i->SetCaption(caption);
    if (log) i->OnClick = [log, name](TObject*) { log->push_back(name); };
    parent.Add(i);
    return i;
}

// Installs the responder for the length of a scope. The destructor removes it even when a failed
// ASSERT leaves the test early, so no later test is answered by it.
struct Responder {
    explicit Responder(TDialogResponder r) { SetDialogResponder(std::move(r)); }
    ~Responder() { SetDialogResponder(nullptr); }
};

TEST(Menus, ItemsRadioGroupsAndShortCuts) {
    TForm f(nullptr);
    TPopupMenu pm(&f);
    std::vector<std::string> log;
    TMenuItem* file = Item(&f, pm.Items(), u"&Datei");
    TMenuItem* save = Item(&f, *file, u"&Speichern", &log, "save");
    save->SetShortCut(ShortCut('S', ssCtrl));
    Item(&f, *file, u"-");
    TMenuItem* cw = Item(&f, pm.Items(), u"CW");
    TMenuItem* ssb = Item(&f, pm.Items(), u"SSB");
    // Both share group 1, so checking SSB has to uncheck CW.
    for (TMenuItem* m : {cw, ssb}) {
        m->SetRadioItem(true);
        m->SetGroupIndex(1);
    }
    cw->SetChecked(true);
    ssb->SetChecked(true);
    EXPECT_FALSE(cw->Checked());
    // The search ignores both the accelerator mark and the case, so "datei" finds "&Datei".
    EXPECT_EQ(pm.Items().Find(u"datei"), file);
    EXPECT_EQ(file->Count(), 2);
    EXPECT_TRUE(file->Items(1)->IsLine());
    EXPECT_EQ(save->Parent(), file);
    EXPECT_EQ(ShortCutToText(save->ShortCut()), u"Ctrl+S");
    EXPECT_EQ(ShortCutToText(ShortCut(VK_F10, ssShift)), u"Shift+F10");
    // More than a question: it looks down into sub-menus and also clicks the item it finds, which
    // is why "save" is in the log right after.
    EXPECT_TRUE(pm.IsShortCut('S', ssCtrl));
    EXPECT_EQ(log, (std::vector<std::string>{"save"}));
    // A disabled item's short cut counts as not found.
    save->SetEnabled(false);
    EXPECT_FALSE(pm.IsShortCut('S', ssCtrl));
    TMenuItem* toggle = Item(&f, pm.Items(), u"Toggle");
    // With this set, the click itself turns the check mark on, without a handler.
    toggle->SetAutoCheck(true);
    toggle->Click();
    EXPECT_TRUE(toggle->Checked());
    delete cw;  // freed by its owner's side: leaves the menu
    // The order was Datei, CW, SSB, Toggle, so SSB moves up from 2 to 1.
    EXPECT_EQ(pm.Items().IndexOf(ssb), 1);
    // Removes Speichern and leaves only the separator.
    file->Delete(0);
    EXPECT_EQ(file->Count(), 1);
}

TEST(Menus, PopupByRightClickAndByProgram) {
    Application->Initialize();
    TForm f(nullptr);
    f.SetBounds(0, 0, 300, 200);
    auto* panel = new TPanel(&f);
    panel->SetParent(&f);
    panel->SetBounds(10, 10, 100, 50);
    // The label has no menu of its own, so the search has to go up to the panel.
    auto* label = new TLabel(&f);
    label->SetParent(panel);
    auto* pm = new TPopupMenu(&f);
    panel->SetPopupMenu(pm);
    std::vector<std::string> log;
    TMenuItem* edit = Item(&f, pm->Items(), u"Bearbeiten");
    Item(&f, *edit, u"&Kopieren", &log, "copy");
    // Logged when the menu is about to open, so the log shows whether this comes before the chosen
    // command.
    pm->OnPopup = [&](TObject*) { log.push_back("popup"); };
    f.Show();

    std::vector<TDialogRequest> seen;
    // A choice is given as the path of captions, joined by a bar and without the accelerator mark.
    String answer = u"Bearbeiten|Kopieren";
    // Answers in place of a shown menu, so Popup does not wait for a user. It reads answer by
    // reference, so each later assignment changes the next reply.
    Responder r([&](const TDialogRequest& q) {
        seen.push_back(q);
        TDialogAnswer a;
        a.Button = answer;
        return a;
    });
    // A right click on the label opens the menu of its parent.
    QWidget* w = label->impl().widget;
    QPointF p(3, 3);
    QMouseEvent press(QEvent::MouseButtonPress, p, w->mapToGlobal(p), Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, p, w->mapToGlobal(p), Qt::RightButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &release);
    // Press and release together must ask once, not once each.
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].Kind, dkMenu);
    EXPECT_EQ(seen[0].Menu, pm);
    // Names the control that was clicked, although the menu belongs to the panel.
    EXPECT_EQ(pm->PopupComponent(), label);
    EXPECT_EQ(log, (std::vector<std::string>{"popup", "copy"}));

    answer = String();  // dismissed
    pm->Popup(100, 100);
    // The log holds popup, copy, popup: the menu was announced, but the empty answer ran no
    // command.
    EXPECT_EQ(log.size(), 3u);
    answer = u"Bearbeiten";  // a sub-menu is no choice
    pm->Popup(100, 100);
    // Had the sub-menu counted as a choice, a command would have been logged after this "popup".
    EXPECT_EQ(log.back(), "popup");

    // The panel must forget the menu, or it would keep a pointer to a deleted object.
    delete pm;
    EXPECT_EQ(panel->PopupMenu(), nullptr);
}

TEST(Menus, MainMenuShortCutsComeBeforeTheControl) {
    Application->Initialize();
    TForm f(nullptr);
    auto* e = new TEdit(&f);
    e->SetParent(&f);
    auto* mm = new TMainMenu(&f);
    f.SetMenu(mm);
    int saved = 0, keys = 0;
    TMenuItem* file = Item(&f, mm->Items(), u"Datei");
    TMenuItem* save = Item(&f, *file, u"Speichern");
    save->SetShortCut(ShortCut(VK_F10, 0));
    save->OnClick = [&](TObject*) { ++saved; };
    // Counts the keys that reach the edit; the menu has to take F10 before this is called.
    e->OnKeyDown = [&](TObject*, Word&, TShiftState) { ++keys; };
    f.Show();
    e->SetFocus();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_F10, Qt::NoModifier);
    // Goes straight to the edit's widget, so it is the control's own key handling that must try
    // the form's menu first.
    QApplication::sendEvent(e->impl().widget, &press);
    EXPECT_EQ(saved, 1);
    EXPECT_EQ(keys, 0);
    // As with the pop-up menu above, the form's reference must be cleared.
    delete mm;
    EXPECT_EQ(f.Menu(), nullptr);
}

}  // namespace

TEST(Menus, AControlsOwnMenuReplacesTheNativeContextMenu) {
    Application->Initialize();
    TForm f(nullptr);
    auto* e = new TEdit(&f);
    e->SetParent(&f);
    auto* pm = new TPopupMenu(&f);
    pm->SetAutoPopup(false);  // opened by the program's own mouse handler
    e->SetPopupMenu(pm);
    f.Show();
    QWidget* w = e->impl().widget;
    // Sent directly rather than made from a right click, so only the handling of the context menu
    // event is tested.
    QContextMenuEvent ev(QContextMenuEvent::Mouse, QPoint(3, 3), w->mapToGlobal(QPoint(3, 3)));
    // Taken by the control's filter: the edit's own menu (which would wait for a choice) never opens.
    EXPECT_TRUE(QCoreApplication::sendEvent(w, &ev));
}
