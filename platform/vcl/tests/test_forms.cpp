// Forms, modal loops, closing and freeing, ownership, timers, the screen, help and screenshots.
#include "common/vcl_test_support.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/qt/vcl_qt.h"
#include "platform/vcl/stdctrls.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QAbstractButton>
#include <QImage>
#include <QTemporaryDir>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

using kv::test::Pump;
using kv::test::PumpUntil;

namespace {

// Runs real forms through the Application message loop and checks what their handlers saw, in
// which order, and what was freed when. Timers and synthetic clicks supply the input, because
// ShowModal and the pump calls give control back only through handlers. Objects made with new
// belong to their owner form or free themselves in the test; forms on the stack end with their
// scope. Settings that outlive a test, such as the monitor list, the help opener, the shown hook
// and the Application handlers, are put back at its end, because the next test runs in the same
// process.
String Q2S(const QString& s) { return kv::detail::FromQString(s); }

// Counts its destructions, to see who frees what.
int gDestroyed = 0;
class TCountedPanel : public TPanel {
public:
    using TPanel::TPanel;
    ~TCountedPanel() override { ++gDestroyed; }
};
// Adds to the same counter as the panel, so one total covers controls and a component that has an
// owner but no parent.
class TCountedTimer : public TTimer {
public:
    using TTimer::TTimer;
    ~TCountedTimer() override { ++gDestroyed; }
};

// ShowModal blocks in its own loop, so the timer tick is what gets to set the modal result that
// ends it.
TEST(Forms, ModalFormClosedByModalResultFromATimer) {
    Application->Initialize();
    TForm f(nullptr);
    std::vector<std::string> log;
    f.OnResize = [&](TObject*) { log.push_back("resize"); };
    f.OnShow = [&](TObject*) { log.push_back("show"); };
    f.OnHide = [&](TObject*) { log.push_back("hide"); };
    f.OnClose = [&](TObject*, TCloseAction& a) {
        log.push_back("close");
        // The action arrives preset to caHide, so the form outlives the modal loop and can still
        // be asked about its state.
        EXPECT_EQ(a, caHide);
    };
    // Declared after f and so destroyed before it; by the time f goes, the timer has already left
    // its owner and is not freed twice.
    TTimer t(&f);
    t.SetInterval(30);
    t.OnTimer = [&](TObject*) {
        // Switched off first, so that no later tick sets a result again.
        t.SetEnabled(false);
        EXPECT_TRUE(f.IsModal());
        EXPECT_TRUE(f.Visible());
        f.SetModalResult(mrOk);
    };
    EXPECT_EQ(f.ShowModal(), mrOk);
    EXPECT_FALSE(f.Visible());
    EXPECT_FALSE(f.IsModal());
    EXPECT_EQ(log, (std::vector<std::string>{"resize", "show", "close", "hide"}));
    // The comma expression shows the form first; ShowModal then throws because the form is already
    // visible.
    EXPECT_THROW((f.Show(), f.ShowModal()), EInvalidOperation);
}

TEST(Forms, ModalFormAnsweredByClickingItsButtonAndCloseQuery) {
    Application->Initialize();
    TForm f(nullptr);
    auto* ok = new TButton(&f);
    ok->SetParent(&f);
    ok->SetCaption(u"OK");
    ok->SetModalResult(mrOk);
    int asked = 0;
    // The first question gives 1 >= 2, false, and the modal loop goes on; the second gives 2 >= 2
    // and the form may close.
    f.OnCloseQuery = [&](TObject*, bool& can) { can = ++asked >= 2; };
    TTimer t(&f);
    t.SetInterval(20);
    t.OnTimer = [&](TObject*) {
        // Stops a tick that arrives after the accepted answer from asking a third time, which
        // would upset the exact count below.
        if (asked >= 2) return;
        ok->Click();  // the first answer is refused by OnCloseQuery, the second closes
    };
    EXPECT_EQ(f.ShowModal(), mrOk);
    EXPECT_EQ(asked, 2);

    // Close on a modal form answers mrCancel.
    TTimer t2(&f);
    t2.SetInterval(20);
    t2.OnTimer = [&](TObject*) { f.Close(); };
    // Leaves t2 as the only driver of this round. The close query stays set but no longer refuses,
    // as asked has already reached 2.
    t.SetEnabled(false);
    EXPECT_EQ(f.ShowModal(), mrCancel);
}

TEST(Forms, CloseActionsAndRelease) {
    Application->Initialize();
    // On the heap because caFree and Release delete the form themselves; a form on the stack would
    // be destroyed twice.
    auto* f = new TForm(nullptr);
    bool destroyed = false;
    f->OnDestroy = [&](TObject*) { destroyed = true; };
    TCloseAction action = caNone;
    // Overwrites the preset action with the captured variable, so one handler serves all three
    // rounds.
    f->OnClose = [&](TObject*, TCloseAction& a) { a = action; };
    f->Show();
    f->Close();
    EXPECT_TRUE(f->Visible());  // caNone keeps it
    action = caHide;
    f->Close();
    EXPECT_FALSE(f->Visible());
    f->Show();
    action = caFree;
    f->Close();  // freed later, through the message queue
    EXPECT_FALSE(destroyed);
    // Pumping runs the queued free, so f must not be used from here on.
    ASSERT_TRUE(PumpUntil([&] { return destroyed; }));

    auto* g = new TForm(nullptr);
    bool gone = false;
    g->OnDestroy = [&](TObject*) { gone = true; };
    // Release from the form's own handler is safe: the form goes after the handler.
    auto* b = new TButton(g);
    b->SetParent(g);
    b->OnClick = [g](TObject*) { g->Release(); };
    g->Show();
    b->Click();
    // Still alive after Click has returned, so both the handler and its caller finish on a valid
    // object.
    EXPECT_FALSE(gone);
    ASSERT_TRUE(PumpUntil([&] { return gone; }));
}

// Unlike Release, a plain delete inside the handler destroys the sender while its event is still
// being delivered.
TEST(Forms, ControlsAndTimersFreedFromTheirOwnHandlers) {
    Application->Initialize();
    auto* f = new TForm(nullptr);
    auto* b = new TButton(f);
    b->SetParent(f);
    bool gone = false;
    f->OnDestroy = [&](TObject*) { gone = true; };
    // The closure is stored in the button and dies with the form, so nothing may follow the delete
    // here.
    b->OnClick = [f](TObject*) { delete f; };
    f->Show();
    // Clicks the Qt widget instead of calling b->Click(), so the route from Qt to the handler is
    // also run while its target disappears.
    static_cast<QAbstractButton*>(b->impl().widget)->click();  // the click frees the whole form
    EXPECT_TRUE(gone);
    // Lets events still queued for the destroyed form come through; a stale pointer would show up
    // here.
    Pump(20);

    int ticks = 0;
    auto* t = new TTimer(nullptr);
    t->SetInterval(5);
    t->OnTimer = [&ticks, t](TObject*) {
        // Counted before the delete, because the captured values go away with the timer.
        ++ticks;
        delete t;
    };
    Pump(60);
    // The pump lasts for many intervals of 5, so a count of one shows that the deletion stopped
    // the timer.
    EXPECT_EQ(ticks, 1);
}

// Mixes owners and parents on purpose: innerOwnedByOuter is owned by outer but lies in inner, and
// inner is owned by the form but lies in outer. Each can be reached by two routes and must still
// be freed once.
TEST(Forms, OwnersFreeTheirComponentsOnce) {
    Application->Initialize();
    // The counter is global and would otherwise keep its value when the test is repeated in one
    // process.
    gDestroyed = 0;
    auto* owner = new TForm(nullptr);
    auto* outer = new TCountedPanel(owner);
    outer->SetParent(owner);
    auto* inner = new TCountedPanel(owner);
    inner->SetParent(outer);
    auto* innerOwnedByOuter = new TCountedPanel(outer);
    innerOwnedByOuter->SetParent(inner);
    new TCountedTimer(owner);
    auto* unparented = new TCountedPanel(owner);
    (void)unparented;
    auto* freedFirst = new TCountedPanel(owner);
    freedFirst->SetParent(outer);
    delete freedFirst;  // leaves its owner and parent
    EXPECT_EQ(gDestroyed, 1);
    // Only inner is left; innerOwnedByOuter is a child of inner and does not count here.
    EXPECT_EQ(outer->ControlCount(), 1);
    auto* child = new TForm(owner);  // a form owned by a form
    (void)child;
    Integer forms = Screen->FormCount();
    delete owner;
    // One from freedFirst, then outer, inner, innerOwnedByOuter, the timer and the unparented
    // panel. The child form is a plain TForm and adds nothing.
    EXPECT_EQ(gDestroyed, 6);
    // Both owner and the form it owned leave the screen's list.
    EXPECT_EQ(Screen->FormCount(), forms - 2);
}

TEST(Forms, TimerFiresUntilDisabledAndStopsWithItsOwner) {
    Application->Initialize();
    auto* owner = new TForm(nullptr);
    auto* t = new TTimer(owner);
    int ticks = 0;
    // A new timer is already enabled, so it starts without a call to SetEnabled.
    t->SetInterval(10);
    t->OnTimer = [&](TObject* s) {
        EXPECT_EQ(s, t);
        ++ticks;
    };
    ASSERT_TRUE(PumpUntil([&] { return ticks >= 3; }));
    t->SetEnabled(false);
    // Taken after disabling, since more than three ticks may have come by then.
    int at = ticks;
    Pump(60);
    EXPECT_EQ(ticks, at);
    t->SetEnabled(true);
    ASSERT_TRUE(PumpUntil([&] { return ticks > at; }));
    // Frees t as well, so only the local counter may be read afterwards.
    delete owner;
    at = ticks;
    Pump(50);
    EXPECT_EQ(ticks, at);
}

TEST(Forms, PositionAndMonitors) {
    Application->Initialize();
    // Each entry gives the bounds, the work area and whether it is the primary monitor. The second
    // one adjoins the first on the right and is less high.
    Screen->SetMonitorList({{Rect(0, 0, 1920, 1080), Rect(0, 0, 1920, 1040), true},
                            {Rect(1920, 0, 3200, 1024), Rect(1920, 0, 3200, 1024), false}});
    EXPECT_EQ(Screen->MonitorCount(), 2);
    // The union of both monitors: the width reaches 3200, the height comes from the taller first
    // one. Width() below covers the primary monitor alone.
    EXPECT_EQ(Screen->DesktopRect(), Rect(0, 0, 3200, 1080));
    EXPECT_EQ(Screen->WorkAreaRect(), Rect(0, 0, 1920, 1040));
    EXPECT_EQ(Screen->Width(), 1920);
    EXPECT_EQ(Screen->MonitorFromPoint({2000, 10})->MonitorNum, 1);
    EXPECT_EQ(Screen->MonitorFromPoint({5000, 10})->MonitorNum, 1);  // nearest
    EXPECT_EQ(Screen->MonitorFromPoint({5000, 10}, mdNull), nullptr);

    TForm f(nullptr);
    f.SetBounds(0, 0, 400, 300);
    f.SetPosition(poScreenCenter);
    f.SetDefaultMonitor(dmPrimary);
    f.Show();
    // (1920 - 400) / 2 = 760 and (1080 - 300) / 2 = 390: centred on the monitor's full bounds, as
    // the work area would give a top of 370.
    EXPECT_EQ(f.Left(), 760);
    EXPECT_EQ(f.Top(), 390);

    TForm g(&f);
    g.SetBounds(0, 0, 200, 100);
    g.SetPosition(poOwnerFormCenter);
    g.Show();
    // Centred on f: 760 + (400 - 200) / 2 = 860 and 390 + (300 - 100) / 2 = 490.
    EXPECT_EQ(g.Left(), 860);
    EXPECT_EQ(g.Top(), 490);
    // An empty list drops the invented monitors, so later tests do not see them.
    Screen->SetMonitorList({});
    EXPECT_GE(Screen->MonitorCount(), 1);
}

TEST(Forms, AFormShownInsideAPanelOfTheMainWindow) {
    Application->Initialize();
    TForm main(nullptr);
    // Without a border here and a bevel on the panel, alClient gives the module exactly 600 by
    // 400.
    main.SetBorderStyle(bsNone);
    main.SetBounds(0, 0, 600, 400);
    auto* tab = new TPanel(&main);
    tab->SetParent(&main);
    tab->SetBevelOuter(bvNone);
    tab->SetAlign(alClient);
    main.Show();
    auto* module = new TForm(&main);
    module->SetBorderStyle(bsNone);
    module->SetParent(tab);
    module->SetAlign(alClient);
    int shown = 0;
    module->OnShow = [&](TObject*) { ++shown; };
    module->Show();
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(module->impl().widget->isWindow());
    EXPECT_TRUE(module->Showing());
    EXPECT_EQ(module->BoundsRect(), Rect(0, 0, 600, 400));
    // The Qt geometry is checked besides BoundsRect, since the two are held separately and must
    // agree.
    EXPECT_EQ(module->impl().widget->geometry(), QRect(0, 0, 600, 400));
    // The search goes on past the module, though it is a form itself, up to the outermost one.
    EXPECT_EQ(GetParentForm(module), &main);
    module->Hide();
    EXPECT_FALSE(module->impl().widget->isVisible());
    module->SetParent(nullptr);  // back to a window of its own
    EXPECT_TRUE(module->impl().widget->isWindow());
}

TEST(Forms, FixedSystemAnswers) {
    EXPECT_EQ(Win32MajorVersion, 10);
    EXPECT_EQ(Win32BuildNumber, 19045);
    EXPECT_TRUE(CheckWin32Version(6, 0));
    // Build 19045 is below 22000, so the last operand makes the whole condition false.
    EXPECT_FALSE(Win32MajorVersion >= 10 && Win32MinorVersion == 0 && Win32BuildNumber >= 22000);
    EXPECT_EQ(Screen->PixelsPerInch(), 96);
    EXPECT_GT(Screen->Fonts().Count(), 0);
}

TEST(Forms, ContextHelpFromTheMap) {
    Application->Initialize();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile map(dir.filePath("helpmap.txt"));
    ASSERT_TRUE(map.open(QIODevice::WriteOnly));
    // The comment, the line without an equals sign and the key that is no number must not keep 13
    // and 14 from being read; the spaces around the sign in 13 are dropped.
    map.write("# context pages\n12=qso_entry.html\n bad line\nx=nope.html\n13 = sub/cluster.html\n"
              "14=https://example.invalid/help\n");
    map.close();
    // kv.chm is never created: only its folder matters, where the map is looked up and relative
    // pages are resolved.
    Application->SetHelpFile(Q2S(dir.filePath("kv.chm")));
    std::vector<String> opened;
    // Collects the addresses instead of opening them.
    SetHelpOpener([&](const String& url) {
        opened.push_back(url);
        return true;
    });
    EXPECT_TRUE(Application->HelpContext(12));
    EXPECT_TRUE(Application->HelpContext(13));
    EXPECT_TRUE(Application->HelpContext(14));
    EXPECT_FALSE(Application->HelpContext(99));
    ASSERT_EQ(opened.size(), 3u);
    EXPECT_EQ(opened[0], Q2S("file://" + dir.filePath("qso_entry.html")));
    EXPECT_EQ(opened[1], Q2S("file://" + dir.filePath("sub/cluster.html")));
    // An entry that is already a full address is passed on unchanged, without the folder.
    EXPECT_EQ(opened[2], u"https://example.invalid/help");
    SetHelpOpener(nullptr);
    Application->SetHelpFile(String());
    EXPECT_FALSE(Application->HelpContext(12));
}

TEST(Forms, ScreenshotOfAShownForm) {
    Application->Initialize();
    QTemporaryDir dir;
    const char* old = std::getenv("KORVANE_SCREENS");
    // Copied at once, because setenv may invalidate the pointer that getenv returned.
    std::string keep = old ? old : "";
    setenv("KORVANE_SCREENS", dir.path().toLocal8Bit().constData(), 1);
    TForm f(nullptr);
    f.SetBorderStyle(bsNone);
    f.SetBounds(0, 0, 120, 80);
    f.SetColor(clRed);
    int shown = 0;
    SetFormShownHook([&](TCustomForm* s) {
        EXPECT_EQ(s, &f);
        ++shown;
    });
    f.Show();
    // The hook refers to locals of this test, so it must be gone before they are.
    SetFormShownHook(nullptr);
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(SaveFormScreenshot(&f, u"../red/form"));
    // Both slashes became underscores, which keeps the picture inside the chosen folder.
    QImage img(dir.filePath(".._red_form.png"));
    ASSERT_FALSE(img.isNull());
    EXPECT_EQ(img.width(), 120);
    EXPECT_EQ(img.pixelColor(60, 40), QColor(255, 0, 0));
    unsetenv("KORVANE_SCREENS");
    // Without the variable there is no target folder and the call reports false.
    EXPECT_FALSE(SaveFormScreenshot(&f, u"x"));
    if (old) setenv("KORVANE_SCREENS", keep.c_str(), 1);
}

TEST(Forms, IdleAndExceptionHandling) {
    Application->Initialize();
    int idle = 0;
    Application->OnIdle = [&](TObject*, bool& done) {
        ++idle;
        done = idle >= 3;  // asks for more idle time twice
    };
    TTimer t(nullptr);
    t.SetInterval(5);
    // Does nothing, but its ticks keep waking a HandleMessage that waits.
    t.OnTimer = [](TObject*) {};
    // Idle time comes when the loop waits (HandleMessage, Run), not in ProcessMessages.
    for (int i = 0; i < 500 && idle < 3; ++i) Application->HandleMessage();
    EXPECT_GE(idle, 3);
    Application->OnIdle = nullptr;

    String seen;
    Application->OnException = [&](TObject*, const std::exception& e) {
        if (auto* ex = dynamic_cast<const Exception*>(&e)) seen = ex->Message();
    };
    TForm f(nullptr);
    auto* b = new TButton(&f);
    b->SetParent(&f);
    b->OnClick = [](TObject*) { throw Exception(u"kaputt"); };
    f.Show();
    // A handler's exception reaches Application and the program goes on.
    static_cast<QAbstractButton*>(b->impl().widget)->click();
    EXPECT_EQ(seen, u"kaputt");
    try {
        throw EAbort();
    } catch (...) {
        // Removes the earlier text, so the check below shows whether EAbort reached OnException.
        // HandleException must be called inside the catch block, as it is given only a sender and
        // has to pick up the exception in flight.
        seen.clear();
        Application->HandleException(nullptr);
    }
    EXPECT_TRUE(seen.empty());
    Application->OnException = nullptr;
}

}  // namespace
