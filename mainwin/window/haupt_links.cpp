// The main window's left tool bar (docked on the start page, slid in over sub-pages when the cursor
// rests at the left edge), the mouse timer that watches for that and for the taskbar edge, and the
// minimise handling that keeps the external cluster window on the desktop.
#include "mainwin/window/haupt_fenster.h"

#include "core/facade/program_facade.h"
#include "core/settings/general_switches.h"
#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/screen_service.h"
#include "mainwin/window/haupt_befehle.h"
#include "mainwin/window/modul_dispatcher.h"
#include "platform/vcl/actnman.h"
#include "platform/vcl/buttons.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/panels.h"
#include "ui/rightpanel/cluster_rolle.h"

#include <algorithm>

namespace {

// The opened width of the left tool bar: one column of buttons.
constexpr Integer kBreiteLinks = 96;

}  // namespace


// Builds the bar closed and in overlay mode, with its timers switched off. SetHauptLinksVisible
// later decides whether it is docked at once or slides in after a delay, and MouseTimerTimer asks
// for that while a sub-page is shown.
void TkvHauptWin::BaueLinks() {
    SplitViewLinks = new TSplitView(this);
    SplitViewLinks->SetName(u"SplitViewLinks");
    SplitViewLinks->SetParent(this);
    SplitViewLinks->SetPlacement(svpLeft);
    SplitViewLinks->SetAlign(alLeft);
    SplitViewLinks->SetUseAnimation(false);
    SplitViewLinks->SetCloseStyle(svcCollapse);
    SplitViewLinks->SetDisplayMode(svmOverlay);
    panelhauptlinks = new TPanel(this);
    panelhauptlinks->SetName(u"panelhauptlinks");
    panelhauptlinks->SetParent(SplitViewLinks);
    panelhauptlinks->SetAlign(alClient);
    panelhauptlinks->SetBevelOuter(bvNone);
    panelhauptlinks->SetCaption(u"");
    SplitViewLinks->SetOpenedWidth(kBreiteLinks);
    SplitViewLinks->SetOpened(false);
    // The small panel is made only near the end of this method, so the null check covers a close
    // that comes before it exists.
    SplitViewLinks->OnClosed = [this](TObject*) {
        if (pFlowPanelToolbarMinZuMax) pFlowPanelToolbarMinZuMax->SetVisible(false);
    };
    // The tool bar's background holds the module buttons (ToolBarHaupt) and below them the
    // quick-start buttons (FlowPanelToolbar).
    paneltoolbarhauptuntergrund = new TPanel(this);
    paneltoolbarhauptuntergrund->SetName(u"paneltoolbarhauptuntergrund");
    paneltoolbarhauptuntergrund->SetParent(panelhauptlinks);
    paneltoolbarhauptuntergrund->SetAlign(alClient);
    paneltoolbarhauptuntergrund->SetBevelOuter(bvNone);
    paneltoolbarhauptuntergrund->SetCaption(u"");
    ToolBarHaupt_ = new TPanel(this);
    ToolBarHaupt_->SetName(u"ToolBarHaupt");
    ToolBarHaupt_->SetParent(paneltoolbarhauptuntergrund);
    ToolBarHaupt_->SetBevelOuter(bvNone);
    ToolBarHaupt_->SetCaption(u"");
    FlowPanelToolbar = new TFlowPanel(this);
    FlowPanelToolbar->SetName(u"FlowPanelToolbar");
    FlowPanelToolbar->SetParent(paneltoolbarhauptuntergrund);
    FlowPanelToolbar->SetBevelOuter(bvNone);
    FlowPanelToolbar->SetCaption(u"");
    // The module buttons of the tool bar, each behind the command lock.
    struct TKnopf {
        const char16_t* name;
        const char16_t* caption;
        void (TkvHauptWin::*befehl)(TObject*);
    };
    // The name in each row also picks the click handler in the loop below. The two rows with a
    // null command are caught there by name; another null row without its own branch would end up
    // calling a null member pointer.
    const TKnopf knoepfe[] = {
        {u"btnqsoqsl", u"QSO", &TkvHauptWin::menueQSOEingabeClick},
        {u"btnLogCheck_", u"LogCheck", nullptr},
        {u"btnStatistik_", u"Statistik", nullptr},
        {u"btnKarte_", u"Karte", &TkvHauptWin::MenueKartenClick},
        {u"btndxcluster_", u"DX-Cluster", &TkvHauptWin::MenueDXClusterClick},
        {u"btnsat_", u"SAT", &TkvHauptWin::menueSATClick},
        {u"btnqsllabel_", u"QSL-Druck", &TkvHauptWin::btnqsllabel_Click},
        {u"btnZeigeKalender", u"Kalender", &TkvHauptWin::btnZeigeKalenderClick},
    };
    // Each button is 40 high with a gap of 4, so top grows by 44. The eight buttons take it from 8
    // to 360, which then serves as the height of ToolBarHaupt_ and as the vertical place of the
    // small panel.
    Integer top = 8;
    for (const TKnopf& k : knoepfe) {
        auto* b = new TSpeedButton(this);
        b->SetName(k.name);
        b->SetParent(ToolBarHaupt_);
        b->SetFlat(true);
        b->SetBounds(4, top, 88, 40);
        b->SetCaption(Uebersetze(k.caption));
        top += 44;
        const String name = k.name;
        if (name == u"btnLogCheck_") {
            b->OnClick = [this](TObject*) {
                // The lock comes first because it handles waiting messages; the dispatcher is
                // looked at after that, and hideall_ runs last. A click refused by hideall_ has
                // already started the lock, so the next one is turned down while timertoolbar
                // runs.
                if (!Befehlssperre() || !oKVModulHauptFkt || !hideall_(false, false)) return;
                VersteckeStartbildschirm();
                oKVModulHauptFkt->HauptFkt(eHauptModul_LC, eHauptFkt_ShowHaupt, eNebenFkt_None, false, 0, {}, nullptr,
                                           nullptr, 0);
            };
        } else if (name == u"btnStatistik_") {
            b->OnClick = [this](TObject*) {
                if (Befehlssperre()) StatistikAnzeigen(Cardinal(1) << 22);
            };
        } else if (name == u"btnqsllabel_" || name == u"btnZeigeKalender") {
            // The button itself is the sender: the QSL command releases the others, the calendar
            // command tells its own button from other senders.
            btnqsllabel_ = name == u"btnqsllabel_" ? b : btnqsllabel_;
            // Both pointers are assigned for either button, so the one that does not match is
            // given its own value back and keeps what it had.
            btnZeigeKalender = name == u"btnZeigeKalender" ? b : btnZeigeKalender;
            // The command is copied into the handler, because k refers to a row of a local table
            // that is gone once this method returns.
            b->OnClick = [this, f = k.befehl](TObject* s) { (this->*f)(s); };
        } else {
            // A tool button hands no caption on: the commands open their default view.
            b->OnClick = [this, f = k.befehl](TObject*) { (this->*f)(nullptr); };
        }
    }
    ToolBarHaupt_->SetBounds(0, 0, kBreiteLinks, top);
    paneltoolbarhauptuntergrund->OnResize = [this](TObject* s) { paneltoolbarhauptuntergrundResize(s); };
    pFlowPanelToolbarMinZuMax = new TPanel(this);
    pFlowPanelToolbarMinZuMax->SetName(u"pFlowPanelToolbarMinZuMax");
    pFlowPanelToolbarMinZuMax->SetParent(panelhauptlinks);
    pFlowPanelToolbarMinZuMax->SetBevelOuter(bvNone);
    pFlowPanelToolbarMinZuMax->SetCaption(u"");
    pFlowPanelToolbarMinZuMax->SetBounds(0, top, 24, 24);
    pFlowPanelToolbarMinZuMax->SetVisible(false);

    // Each timer is switched off before it gets its interval and handler, so no tick can arrive
    // half set up. None is started here.
    auto timer = [this](const char16_t* name, Cardinal ms, std::function<void(TObject*)> f) {
        auto* t = new TTimer(this);
        t->SetName(name);
        t->SetEnabled(false);
        t->SetInterval(ms);
        t->OnTimer = std::move(f);
        return t;
    };
    MouseTimer = timer(u"MouseTimer", 200, [this](TObject* s) { MouseTimerTimer(s); });
    // The 1500 is only a first value: SetHauptLinksVisible sets 500 or 1500 before each start.
    TimerOeffneHauptLinks = timer(u"TimerOeffneHauptLinks", 1500, [this](TObject* s) { TimerOeffneHauptLinksTimer(s); });
    timerhide = timer(u"timerhide", 1000, [this](TObject* s) { timerhideTimer(s); });
}

// With wert 0 the bar closes; any other value opens it. For the start page it is docked and opened
// at once, for a sub-page it is laid over the page after a delay. The start page's wish is noted
// even before the split view exists, since MouseTimerTimer reads it to tell a docked bar from a
// slid-in one.
void TkvHauptWin::SetHauptLinksVisible(Byte wert, bool hauptseite) {
    if (hauptseite) panelhauptlinksvisible = wert != 0;
    if (!SplitViewLinks) return;
    if (wert == 0) {
        // A pending opening is cancelled even when the bar is still closed; otherwise it would
        // slide in after it was told to go.
        TimerOeffneHauptLinks->SetEnabled(false);
        if (SplitViewLinks->Opened()) {
            Trace(u"TkvHauptWin.SetHauptLinksVisible in (false)", 1);
            SplitViewLinks->SetUseAnimation(false);
            SplitViewLinks->Close();
            SplitViewLinks->SetDisplayMode(svmOverlay);
            Trace(u"TkvHauptWin.SetHauptLinksVisible out", 2);
        }
        return;
    }
    // True when the bar is closed and no opening is pending. MouseTimerTimer repeats its request
    // on each tick while the cursor rests there, and this keeps the first delay running: a request
    // with 1 during a delay begun with 2 does not shorten it.
    const bool zu = !SplitViewLinks->Opened() && !TimerOeffneHauptLinks->Enabled();
    if (hauptseite) {
        if (zu || SplitViewLinks->DisplayMode() != svmDocked) {
            // An open bar is closed before its display mode changes and is then opened again in
            // the new mode.
            if (SplitViewLinks->Opened()) SplitViewLinks->Close();
            SplitViewLinks->SetUseAnimation(false);
            SplitViewLinks->SetDisplayMode(svmDocked);
            SplitViewLinks->SetOpenedWidth(kBreiteLinks);
            SplitViewLinks->Open();
        }
        return;
    }
    if (zu || SplitViewLinks->DisplayMode() != svmOverlay) {
        if (SplitViewLinks->Opened()) SplitViewLinks->Close();
        SplitViewLinks->SetUseAnimation(false);
        SplitViewLinks->SetDisplayMode(svmOverlay);
        TimerOeffneHauptLinks->SetInterval(wert == 1 ? 500 : 1500);
        TimerOeffneHauptLinks->SetEnabled(true);
    }
}

// Runs once per request. The window may have begun to close during the delay, hence the second
// look at closeverlangt. The bar is raised before it opens so that it lies over the sub-page.
void TkvHauptWin::TimerOeffneHauptLinksTimer(TObject*) {
    TimerOeffneHauptLinks->SetEnabled(false);
    if (!SplitViewLinks || felder_.closeverlangt) return;
    SplitViewLinks->BringToFront();
    SplitViewLinks->Open();
}

void TkvHauptWin::MouseTimerTimer(TObject*) {
    if (felder_.closeverlangt || !SplitViewLinks) return;
    // The window system minimises the program without telling: the step into it is seen here.
    const bool minimiert = HandleAllocated() && IsIconic(Handle());
    if (minimiert && !warMinimiert_) AppMinimize(this);
    // The state of the last tick is kept so that AppMinimize runs once per minimising and not on
    // each tick. This stands before the returns below, so it works whatever page or setting is
    // active.
    warMinimiert_ = minimiert;
    TPoint maus{};
    GetCursorPos(maus);
    // A taskbar that hides itself is brought up by the desktop when the cursor touches its edge.
    const TPoint p = ScreenToClient(maus);
    TKVModulHauptFkt* d = oKVModulHauptFkt;
    const bool arbeit = d && (d->ArbeitAufHaupttab(eHauptModul_LE) || d->ArbeitAufHaupttab(eHauptModul_Label) ||
                              d->ArbeitAufHaupttab(eHauptModul_Contest));
    if (!Screen || Screen->ActiveForm() != this || arbeit || !oSetups ||
        !oSetups->getLayout()->Schnellstartunterseiten)
        return;
    if (!SplitViewLinks->Opened()) {
        // 1 means the cursor is at the left edge, 2 that it is over the left part of the menu bar,
        // where it often just passes, so the wait is longer. Unscaled, X = 60 at menu bar height
        // is past 20 but below 96 and gives 2, a delay of 1500 instead of 500.
        Byte wert = 0;
        if (p.X < Wert2ScreenX(20, eFontFaktorWidth)) wert = 1;
        else if (hauptmenuebar_ && p.X < SplitViewLinks->OpenedWidth() &&
                 p.Y < hauptmenuebar_->Top() + hauptmenuebar_->Height())
            wert = 2;
        if (wert) SetHauptLinksVisible(wert, false);
    } else if (!panelhauptlinksvisible &&
               p.X > SplitViewLinks->OpenedWidth() + 3 * pFlowPanelToolbarMinZuMax->Width()) {
        // Reached only when the start page has not asked for the bar. With the sizes from
        // BaueLinks the cursor must pass 96 + 3 * 24 = 168, so small movements beside the bar do
        // not close it.
        SetHauptLinksVisible(0, false);
    }
}

void TkvHauptWin::AppMinimize(TObject*) {
    // The window may already count as minimised here; the state saved earlier is then kept, so
    // that timerhideTimer does not bring back a minimised state.
    windowstatevorhide = WindowState() == wsMinimized ? windowstatevorhide : WindowState();
    TCustomForm* cluster = DXCluster().FensterExtern();
    if (!cluster || !cluster->Visible()) return;
    TCustomForm* zoom = DXCluster().ZoomFenster();
    // When there is a zoom window, its state is the one saved, and timerhideTimer later applies it
    // to both cluster windows.
    windowstatevorhidec = zoom ? zoom->WindowState() : cluster->WindowState();
    windowstatevorhidecDa = true;
    timerhide->SetEnabled(true);
}

// Runs once after AppMinimize. The main window is hidden before its state is set back, so the
// change is not seen. Each cluster window is then hidden, given its saved state and shown again;
// either of them may be missing.
void TkvHauptWin::timerhideTimer(TObject*) {
    timerhide->SetEnabled(false);
    Trace(u"TkvHauptWin.timerhideTimer in", 11);
    SetVisible(false);
    warunsichtbar = true;
    SetWindowState(windowstatevorhide);
    for (TCustomForm* c : {DXCluster().FensterExtern(), DXCluster().ZoomFenster()}) {
        if (!c) continue;
        // The result is kept so that the window is unlocked below only if this call locked it.
        const bool gesperrt = oScreenSS && ScreenSS().Lockwindow(c, u"timerhide");
        c->SetVisible(false);
        c->SetWindowState(wsNormal);
        if (windowstatevorhidecDa) {
            c->SetWindowState(windowstatevorhidec);
        } else {
            c->SetWindowState(wsMaximized);
            c->SetWindowState(wsNormal);
        }
        c->SetVisible(true);
        if (gesperrt) ScreenSS().Unlockwindow(c, u"timerhide");
    }
    Trace(u"TkvHauptWin.timerhideTimer out", 12);
}

void TkvHauptWin::paneltoolbarhauptuntergrundResize(TObject*) {
    if (!KV7Fkt(eKV7FktLayout) || !FlowPanelToolbar || !ToolBarHaupt_) return;
    if (ToolBarHaupt_->Visible()) {
        const Integer top = ToolBarHaupt_->Top() + ToolBarHaupt_->Height();
        // The quick-start buttons get what is left below the module buttons: with a panel height
        // of 700 and a top of 360 that is 340. The lower bound of 0 keeps the height from going
        // negative in a low window.
        FlowPanelToolbar->SetBounds(0, top, panelhauptlinks->Width(), std::max<Integer>(0, panelhauptlinks->Height() - top));
    } else {
        FlowPanelToolbar->SetBounds(Wert2ScreenX(3, eFontFaktorWidth), 1, paneltoolbarhauptuntergrund->Width(),
                                    ToolBarHaupt_->Height());
    }
}
