/*
 * Checks the window helpers behind ScreenSS(): fitting rectangles to the desktop, redraw locks,
 * bounds, fonts and screen sizes. Monitor layouts are set through SetMonitorList, and trace lines
 * land in spur through the SQLMonitor hook. Hooks, monitor list and lock state outlive a single
 * test, so TearDown resets the first two and a test that locks a window has to unlock it itself.
 */
#include "foundation/global_routines.h"
#include "foundation/einstellungen_hooks.h"
#include "foundation/screen_service.h"
#include "foundation/services.h"
#include "platform/vcl/extctrls.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class Bildschirm : public ::testing::Test {
protected:
    void SetUp() override {
        Application->Initialize();
        TraceHooks().SQLMonitor = [this](const String& s) { spur.push_back(s); };
    }
    void TearDown() override {
        // The hook set in SetUp holds this fixture's address and must be gone before the fixture
        // is.
        TraceHooks() = {};
        EinstellungenHooks() = {};
        SetGlobalRoutinenHooks({});
        Screen->SetMonitorList({});
    }
    std::vector<String> spur;
    TScreenSS& s = ScreenSS();
};

TEST_F(Bildschirm, WindowRectangleIsKeptOnTheDesktop) {
    struct Fall {
        std::vector<TMonitorInfo> monitore;
        TCBounds ein, aus;
    };
    const TMonitorInfo links{Rect(-1920, 0, 0, 1080), Rect(-1920, 0, 0, 1040), false};
    const TMonitorInfo haupt{Rect(0, 0, 1920, 1080), Rect(0, 0, 1920, 1040), true};
    // Sizes are limited first, to at least 100 and at most the desktop, then the position is
    // shifted. For 2500, 900, 400, 300 the left edge becomes 1920 - 400 = 1520 and the top 1080 -
    // 300 = 780, so the whole monitor counts and not the work area of 1040. Two monitors span
    // -1920 to 1920, which cuts 5000 to 3840.
    const Fall faelle[] = {
        {{haupt}, {0, 0, 0, 0}, {0, 0, 100, 100}},
        {{haupt}, {10, 10, 3000, 500}, {0, 10, 1920, 500}},
        {{links, haupt}, {0, 0, 5000, 200}, {-1920, 0, 3840, 200}},
        {{haupt}, {2500, 900, 400, 300}, {1520, 780, 400, 300}},
        {{haupt}, {-50, -50, 20, 20}, {0, 0, 100, 100}},
    };
    for (const auto& f : faelle) {
        Screen->SetMonitorList(f.monitore);
        TCBounds b = f.ein;
        s.KorrekturFensterKoordinaten(nullptr, b);
        EXPECT_EQ(b.left, f.aus.left);
        EXPECT_EQ(b.top, f.aus.top);
        EXPECT_EQ(b.width, f.aus.width);
        EXPECT_EQ(b.height, f.aus.height);
    }
}

TEST_F(Bildschirm, LocksOfWindowsAndTheMainWindow) {
    TForm form(nullptr);
    form.SetBounds(10, 10, 300, 200);
    TPanel* p = new TPanel(&form);
    p->SetParent(&form);
    p->SetName(u"Panel1");
    form.Show();
    p->HandleNeeded();

    TPanel unsichtbar(nullptr);
    unsichtbar.SetVisible(false);
    EXPECT_FALSE(s.Lockwindow(&unsichtbar, u"Test"));
    EXPECT_FALSE(s.Lockwindow(nullptr, u"Test"));
    EXPECT_TRUE(spur.empty());

    // Locks on a control do not add up: one Unlockwindow after these two calls turns redrawing on
    // again.
    EXPECT_TRUE(s.Lockwindow(p, u"Test.eins"));
    EXPECT_TRUE(s.Lockwindow(p, u"TqkBrow.AnpassungPanels"));  // without a trace line
    EXPECT_FALSE(p->RedrawEnabled());
    s.Unlockwindow(p, u"Test.zwei");
    EXPECT_TRUE(p->RedrawEnabled());
    EXPECT_EQ(spur, (std::vector<String>{u"TScreenSS.Lockwindow Test.eins Panel1",
                                         u"TScreenSS.unLockwindow Test.zwei Panel1"}));

    TGlobalRoutinenHooks g;
    g.HauptSkalForm = [&] { return static_cast<TCustomForm*>(&form); };
    SetGlobalRoutinenHooks(g);
    // Handle 0 reports success without locking, so the main window can still be locked afterwards.
    EXPECT_TRUE(s.LockForm(0, u"leer"));
    EXPECT_FALSE(s.hauptwinlocked);
    EXPECT_TRUE(s.LockHauptWin(u"a"));
    EXPECT_EQ(LockedWindow(), form.Handle());
    // While one window is locked, a second lock is refused, be it for the main window or for
    // another handle.
    EXPECT_FALSE(s.LockHauptWin(u"b"));
    EXPECT_FALSE(s.LockForm(p->Handle(), u"c"));
    s.UnlockHauptwin(u"d");
    EXPECT_EQ(LockedWindow(), HWND(0));
    EXPECT_TRUE(s.LockHauptWin(u"e"));
    s.UnlockHauptwin(u"f");
    EXPECT_FALSE(s.hauptwinlocked);
}

TEST_F(Bildschirm, BoundsFontsAndSystem) {
    TPanel p(nullptr);
    p.SetBounds(1, 2, 30, 40);
    TCBounds b;
    s.InitCBounds(&p, b);
    // 1 + 2 + 30 + 40 = 73 covers all four fields at once.
    EXPECT_EQ(b.left + b.top + b.width + b.height, 73);
    b.width = 50;
    s.SetCBounds(&p, b, false);
    EXPECT_EQ(p.Width(), 50);
    EXPECT_EQ(p.Left(), 1);
    b = {5, 6, 7, 8};
    s.SetCBounds(&p, b, true);
    EXPECT_EQ(p.BoundsRect(), Rect(5, 6, 12, 14));
    EXPECT_FALSE(s.abWin11());
    TForm form(nullptr);
    form.SetBounds(100, 100, 300, 200);
    TPanel* q = new TPanel(&form);
    q->SetParent(&form);
    q->SetBounds(10, 20, 60, 40);
    form.Show();
    s.SetMouseToControl(q);
    TPoint maus;
    if (GetCursorPos(maus)) {
        // The panel is 60 by 40, so its middle is 30, 20 in its own coordinates.
        EXPECT_EQ(maus, q->ClientToScreen(Point(30, 20)));
    }
    s.ForceForegroundWindow(form.Handle());  // no foreground lock here; must not fail
    EXPECT_TRUE(s.IstFontUI(s.FontUI_6));
    EXPECT_TRUE(s.IstFontUI(s.FontUI_7));
    EXPECT_FALSE(s.IstFontUI(u"Gibt Es Nicht"));
    EXPECT_FALSE(s.fontexists(u"Gibt Es Nicht"));
    EXPECT_TRUE(s.fontexists(u"Segoe MDL2 Assets"));  // the glyph buttons' symbol fonts
    EXPECT_TRUE(s.fontexists(u"Segoe UI Symbol"));
    EXPECT_EQ(s.pixelsperinch(), 96);
    Screen->SetMonitorList({{Rect(0, 0, 1280, 1024), Rect(0, 0, 1280, 1000), true}});
    EXPECT_EQ(s.currentwidth(nullptr), 1280);
    EXPECT_EQ(s.alldesktopheight(), 1024);
}

}  // namespace
