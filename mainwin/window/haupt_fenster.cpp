/*
 * Runs the program's main window from construction to exit. The constructor builds controls and
 * message handlers, FormCreate opens databases, settings and logbook, and FormShow starts the
 * timers that finish the start and preload in idle time. From then on hideall_ and setVisibleP
 * decide what occupies the main tab. FormCloseQuery may put closing off several times; once it
 * agrees, it ends the worker threads before DoFormDestroy saves the settings and closes the
 * databases. Flags such as inpreload, allfilesopen, closeverlangt and warformdestroy tell these
 * stages how far the others have come.
 */
#include "mainwin/window/haupt_fenster.h"
#include "mainwin/window/alle_dateien_hooks.h"
#include "mainwin/window/haupt_dienste.h"

#include "core/facade/program_facade.h"
#include "core/program/program_block.h"
#include "core/settings/setups.h"
#include "core/store/farbschema_name.h"
#include "core/store/setup_felder.h"
#include "core/store/setup_tabellen.h"
#include "foundation/dates.h"
#include "foundation/dictionary.h"
#include "foundation/folder_list.h"
#include "foundation/global_routines.h"
#include "foundation/message_boxes.h"
#include "foundation/modules.h"
#include "foundation/screen_service.h"
#include "foundation/ssobject.h"
#include "mainwin/window/haupt_rechts.h"
#include "mainwin/window/karte_daten_rolle.h"
#include "mainwin/window/modul_dispatcher.h"
#include "mainwin/window/online_rollen.h"
#include "mainwin/window/program_messages.h"
#include "mainwin/window/start_zustimmung_rolle.h"
#include "mainwin/window/startseite_rolle.h"
#include "mainwin/window/wartungsdienste_rolle.h"
#include "ui/lists/qsl_rolle.h"
#include "ui/widgets/qk_panel.h"
#include "platform/rtl/classes.h"
#include "platform/rtl/datetime.h"
#include "platform/rtl/textconv.h"
#include "platform/sys/paths.h"
#include "platform/sys/shell.h"
#include "platform/rtl/sysutils.h"
#include "storage/db_treiber.h"
#include "tables/calls/call_table.h"
#include "tables/qso/qso_tabelle.h"
#include "tables/prefix/prefix_dat.h"
#include "tables/prefix/prefix_object.h"
#include "tables/projects/project.h"
#include "tables/projects/project_defaults.h"
#include "tables/projects/project_list.h"
#include "tables/setup/setup_tables.h"
#include "ui/menus/callbook_rolle.h"
#include "ui/menus/fortschritt.h"
#include "ui/menus/geraete_rolle.h"
#include "ui/rightpanel/cluster_rolle.h"
#include "ui/widgets/qk_grafik.h"
#include "ui/widgets/qk_panel.h"
#include "ui/menus/tools_fkt.h"
#include "ui/layout/layout_basis.h"
#include "mainwin/window/start_fenster.h"
#include "core/settings/general_switches.h"
#include "core/store/setup_store.h"
#include "platform/gfx/graphics.h"
#include "platform/vcl/image_controls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/actnman.h"
#include "platform/vcl/menus.h"

#include <cstdlib>
#include <vector>

namespace {

// The start page's image surface. It covers its background panel whole, so the panel itself is
// never drawn: the surface has the painter compose the start background (when its size changed or
// a change was forced) before it shows it.
class TStartFlaeche : public TImage32 {
public:
    TStartFlaeche(TComponent* owner, TqkPaintPanel* panel) : TImage32(owner), panel_(panel) {}

protected:
    void Paint() override {
        // Composes only while the panel still names this surface as its own and carries the main
        // window's pattern. The inherited Paint then shows the picture, so composing has to come
        // first.
        if (panel_ && panel_->ti32 == this && panel_->Muster() == ePaintPHauptwin)
            PaintFkt().Paint(panel_->Muster(), panel_->GetThemaMusterID(), panel_, nullptr, nullptr, nullptr, 0, 0);
        TImage32::Paint();
    }

private:
    TqkPaintPanel* panel_;
};

}  // namespace

namespace {

// Null until the constructor is nearly done and again after the destructor, so KVHauptWin() and
// HauptTab() can answer null.
TkvHauptWin* g_hauptwin = nullptr;

bool KV7(enumKV7Fkt e) { return KV7Fkt(e); }

String GlobCall() { return oSetups ? oSetups->GetGlobCall(false, false, nullptr) : String(); }

// Compares the exact spelling. WaehleLogbuch treats a logbook with another program name as one to
// be repaired.
bool Generation67(const String& g) { return g == u"KORVANE6" || g == u"KORVANE7"; }

// Pads with leading zeros to five digits: 42 becomes "00042", while 123456 keeps its six digits.
String Fuenfstellig(Integer n) {
    String s = IntToStr(n);
    while (s.size() < 5) s.insert(s.begin(), u'0');
    return s;
}

// The logbook numbers already naming a QSO file "LB6nnnnn.DAT", so that a repair picks an unused one.
bool DateinameBelegt(const String& datei, Integer ausser) {
    // Walks the logbook table with an object of its own, so the caller's position in its list does
    // not move. The record under repair is left out through `ausser`, and upper and lower case
    // count as equal.
    TdbProject t(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
    for (bool ok = t.Erste(1, eDBLimitAll, String()); ok; ok = t.Naechste(false, true))
        if (t.autore() != ausser && SameText(t.ImportDatei(), datei)) return true;
    return false;
}

}  // namespace

TkvHauptWin* KVHauptWin() { return g_hauptwin; }

TAlleDateienHooks& AlleDateienHooks() {
    static TAlleDateienHooks h;
    return h;
}

TWinControl* HauptTab() { return g_hauptwin ? g_hauptwin->tabaktuell : nullptr; }

namespace kv::detail {
// When this function is set, Beende calls it and returns to its caller instead of ending the
// process. Code after a call of Beende therefore has to return by itself.
std::function<void(int)>& HauptwinProgrammEnde() {
    static std::function<void(int)> f;
    return f;
}
}  // namespace kv::detail

// ---------------------------------------------------------------- construction

TkvHauptWin::TkvHauptWin(TComponent* AOwner) : TqkForm(AOwner, false), prot_(std::make_unique<Tssobject>()) {
    SetName(u"kvHauptWin");
    SetCaption(u"Korvane");
    SetBounds(0, 0, 1180, 760);
    BaueOberflaeche();
    // The event handlers are attached after BaueOberflaeche, because they use the controls and
    // timers created there.
    OnCreate = [this](TObject*) { FormCreate(); };
    OnShow = [this](TObject*) { FormShow(); };
    OnActivate = [this](TObject*) { FormActivate(); };
    OnCloseQuery = [this](TObject* s, bool& c) { FormCloseQuery(s, c); };
    SetKeyPreview(true);
    OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { FormKeyDown(s, k, sh); };
    OnKeyUp = [this](TObject* s, Word& k, TShiftState sh) { FormKeyUp(s, k, sh); };
    SetMessageHandler(WMHideall, [this](TMessage& m) { WMHideall_(m); });
    SetMessageHandler(WMProgrammBeenden, [this](TMessage& m) { WMProgrammBeenden_(m); });
    SetMessageHandler(WMRebuild, [this](TMessage& m) { WMRebuild_(m); });
    SetMessageHandler(WMSchliessestartfenster, [this](TMessage& m) { WMSchliessestartfenster_(m); });
    SetMessageHandler(WMChatStatus, [](TMessage& m) { m.Result = 1; });
    // Posted by the preload timer and after a DPI change, so that the entry opens only when the
    // handler that asked for it has finished.
    SetMessageHandler(WM_LEOEFFNEN, [this](TMessage&) { menueQSOEingabeClick(nullptr); });
    SetMessageHandler(WMHideallshowsatmap, [this](TMessage& m) { WMHideallshowsat(m); });
    SetMessageHandler(WMHideallshowsatlist, [this](TMessage& m) { WMHideallshowsat(m); });
    SetMessageHandler(WMZeigeContestbrow, [this](TMessage& m) { WMZeigeContestbrow_(m); });
    SetMessageHandler(WMLENeuOeffnen, [this](TMessage& m) { WMLENeuOeffnen_(m); });
    SetMessageHandler(WMLEFotobox, [this](TMessage& m) { WMLEFotobox_(m); });
    SetMessageHandler(WMEQSLInbox, [this](TMessage& m) { WMEQSLInbox_(m); });
    // The three result messages share one handler, which tells them apart by the message number.
    for (UINT e : {WMEQSLErgebnis, WMLOTWErgebnis, WMQRZCOMErgebnis})
        SetMessageHandler(e, [this](TMessage& m) { WMEQSLErgebnis_(m); });
    SetMessageHandler(WMReopenRechts, [this](TMessage& m) { WMReopenRechts_(m); });
    // Posted by the chat and label buttons; their reactions belong to those modules.
    const std::pair<UINT, const char16_t*> nurTrace[] = {
        {WMHIDEALLUNDSTARTCHAT, u"WMHIDEALLUNDSTARTCHAT"},
        {WMHIDEALLUNDSTARTME, u"WMHIDEALLUNDSTARTME"},
        {WMHIDEALLUNDSTARTLabelListeNeu, u"WMHIDEALLUNDSTARTLabelListeNeu"},
        {WMHIDEALLUNDSTARTLabelListeAendern, u"WMHIDEALLUNDSTARTLabelListeAendern"},
    };
    for (const auto& [nr, name] : nurTrace)
        SetMessageHandler(nr, [this, n = String(name)](TMessage&) {
            Trace(u"TkvHauptWin." + n + u" in", 1);
            Trace(u"TkvHauptWin." + n + u" out", 2);
        });
    // WMThreadHandshake serves all five worker messages and picks the service by the message
    // number.
    for (UINT m : {WMOnlineLogThread, WMEQSLThread, WMTetherThread, WMCallCloudThread, WMClusterCloudThread})
        SetMessageHandler(m, [this](TMessage& msg) { WMThreadHandshake(msg); });
    // InitForm runs before the window is made known: code called inside it does not yet find this
    // window through KVHauptWin() or the program facade.
    InitForm();
    g_hauptwin = this;
    ProgrammFkt().RegistriereHauptWin(this);
}

TkvHauptWin::~TkvHauptWin() {
    // The application outlives this window, and its OnMessage handler holds a pointer to it. Both
    // handlers are therefore taken off before anything is freed.
    if (Application && Application->OnMessage) Application->OnMessage = nullptr;
    if (Application) Application->OnActivate = nullptr;
    if (oProgrammFkt) oProgrammFkt->EntferneHauptWin(this);
    if (g_hauptwin == this) g_hauptwin = nullptr;
    // The bar item goes with the window's components, after the picture it shows.
    if (hauptMenuItemBarStartseite) hauptMenuItemBarStartseite->SetBackground(nullptr);
    // Owned forms (the QSO entry) go before the window's controls: their panels may sit in this
    // window's pages and are freed by the forms that own them.
    for (Integer i = ComponentCount(); i-- > 0;) {
        // Deleting a form can remove further components, so the index may lie past the new end.
        // With 10 components, a deletion at index 8 that leaves 7 makes index 7 invalid; it is
        // skipped and the walk goes on at 6.
        if (i >= ComponentCount()) continue;
        if (auto* f = dynamic_cast<TCustomForm*>(Components(i))) delete f;
    }
}

// Builds the controls from the outside in, because each needs its parent first: the start page's
// texts sit on the image surface, the surface on panelStart, and panelStart on the main tab. The
// window is the owner of these controls and frees them, so the members are plain pointers.
void TkvHauptWin::BaueOberflaeche() {
    panelhauptoben = new TPanel(this);
    panelhauptoben->SetName(u"panelhauptoben");
    panelhauptoben->SetParent(this);
    panelhauptoben->SetAlign(alTop);
    panelhauptoben->SetHeight(44);
    panelhauptoben->SetBevelOuter(bvNone);
    panelhauptoben->SetCaption(u"");
    lCall = new TLabel(this);
    lCall->SetName(u"lCall");
    lCall->SetParent(panelhauptoben);
    lCall->SetBounds(16, 10, 300, 24);
    lCall->Font().SetSize(12);
    lCall->Font().SetStyle(fsBold);
    lUTC = new TLabel(this);
    lUTC->SetName(u"lUTC");
    lUTC->SetParent(panelhauptoben);
    lUTC->SetBounds(1000, 12, 110, 22);
    lUTC->Font().SetSize(12);
    lLocal = new TLabel(this);
    lLocal->SetName(u"lLocal");
    lLocal->SetParent(panelhauptoben);
    lLocal->SetBounds(860, 12, 120, 22);
    lLocal->Font().SetSize(12);
    // A second name for the UTC label, not a control of its own: a change through either name
    // shows in both.
    lUhr = lUTC;

    container = new TPageControl(this);
    container->SetName(u"container");
    container->SetParent(this);
    container->SetAlign(alClient);
    // tabaktuell carries whatever is visible on the main tab. tabweitere_ is the parking place to
    // which setVisibleP moves controls that leave it.
    tabaktuell = new TTabSheet(this);
    tabaktuell->SetName(u"tabaktuell");
    tabaktuell->SetPageControl(container);
    tabweitere_ = new TTabSheet(this);
    tabweitere_->SetName(u"tabweitere");
    tabweitere_->SetPageControl(container);

    panelStart = new TqkPaintPanel(this);
    panelStart->SetName(u"panelStart");
    panelStart->SetParent(tabaktuell);
    panelStart->SetAlign(alClient);
    panelStart->SetBevelOuter(bvNone);
    panelStart->SetCaption(u"");
    panelStart->SetMuster(ePaintPHauptwin);
    // The image surface the painter composes the start background in; the start page's texts lie
    // on it, over the background.
    panelStart->ti32 = new TStartFlaeche(this, panelStart);
    panelStart->ti32->SetName(u"ti32Untergrund");
    panelStart->ti32->SetParent(panelStart);
    TWinControl* startflaeche = panelStart->ti32;
    panelStart->OnResize = [this](TObject*) { pUntergrundResize(); };
    lWillkommenUTCKv2Call = new TLabel(this);
    lWillkommenUTCKv2Call->SetName(u"lWillkommenUTCKv2Call");
    lWillkommenUTCKv2Call->SetParent(startflaeche);
    lWillkommenUTCKv2Call->SetTransparent(true);
    lWillkommenUTCKv2Call->SetBounds(40, 40, 600, 40);
    lWillkommenUTCKv2Call->Font().SetSize(24);
    lopnameDatumKV2utc_ = new TLabel(this);
    lopnameDatumKV2utc_->SetName(u"lopnameDatumKV2utc");
    lopnameDatumKV2utc_->SetParent(startflaeche);
    lopnameDatumKV2utc_->SetTransparent(true);
    lopnameDatumKV2utc_->SetBounds(40, 90, 600, 28);
    lopnameDatumKV2utc_->Font().SetSize(16);
    laktlogbuchlinks = new TLabel(this);
    laktlogbuchlinks->SetName(u"laktlogbuchlinks");
    laktlogbuchlinks->SetParent(startflaeche);
    laktlogbuchlinks->SetTransparent(true);
    laktlogbuchlinks->SetBounds(40, 150, 300, 22);
    laktlogbuchlinks->Font().SetSize(10);
    lAktZuvuzev = new TLabel(this);
    lAktZuvuzev->SetName(u"lAktZuvuzev");
    lAktZuvuzev->SetParent(startflaeche);
    lAktZuvuzev->SetTransparent(true);
    lAktZuvuzev->SetBounds(40, 174, 600, 28);
    lAktZuvuzev->Font().SetSize(14);
    lAktZuvuzev->Font().SetStyle(fsBold);
    eFortschrittlabel_ = new TLabel(this);
    eFortschrittlabel_->SetName(u"eFortschrittlabel");
    eFortschrittlabel_->SetParent(startflaeche);
    eFortschrittlabel_->SetTransparent(true);
    eFortschrittlabel_->SetBounds(40, 280, 600, 20);
    eFortschrittlabel_->SetVisible(false);
    eFortschritt_ = new TProgressBar(this);
    eFortschritt_->SetName(u"eFortschritt");
    eFortschritt_->SetParent(startflaeche);
    eFortschritt_->SetBounds(40, 304, 600, 16);
    eFortschritt_->SetVisible(false);

    BaueWebQSOMenue();
    BaueTitelleiste();
    BaueLinks();
    PopupMenuImageFotos2 = new TPopupMenu(this);
    PopupMenuImageFotos2->SetName(u"PopupMenuImageFotos2");
    {
        auto* m = new TMenuItem(PopupMenuImageFotos2);
        m->SetName(u"Hauptbildndern1");
        m->SetCaption(Uebersetze(u"zu anderem Hauptbild wechseln"));
        m->OnClick = [this](TObject* s) { Hauptbildndern1Click(s); };
        PopupMenuImageFotos2->Items().Add(m);
    }
    panelStart->SetPopupMenu(PopupMenuImageFotos2);
    // Makes a timer that is owned by the window and switched off; the code that needs it switches
    // it on. Of the timers made in this routine's visible steps, TimerChat alone is started at
    // once.
    auto timer = [this](const char16_t* name, Cardinal ms, std::function<void()> f) {
        auto* t = new TTimer(this);
        t->SetName(name);
        t->SetEnabled(false);
        t->SetInterval(ms);
        t->OnTimer = [f](TObject*) { f(); };
        return t;
    };
    // The interval of 30 s is a first value; DoOnFormCreate shortens it to one second when the
    // window is set up.
    zeittimer = timer(u"zeittimer", 30000, [this] { zeittimerTimer(zeittimer); });
    lWillkommenUTCKv2CallTimer = timer(u"lWillkommenUTCKv2CallTimer", 100,
                                       [this] { lWillkommenUTCKv2CallTimerTimer(lWillkommenUTCKv2CallTimer); });
    // The lock of the module commands ends with its first tick.
    timertoolbar = timer(u"timertoolbar", 500, [this] { timertoolbar->SetEnabled(false); });
    startfenstertimer = timer(u"startfenstertimer", 1000, [this] { startfenstertimerTimer(startfenstertimer); });
    TimerAktualisiereRechts =
        timer(u"TimerAktualisiereRechts", 100, [this] { TimerAktualisiereRechtsTimer(TimerAktualisiereRechts); });
    TimerChat = timer(u"TimerChat", 60000, [this] { TimerChatTimer(TimerChat); });
    TimerChat->SetEnabled(true);
    timerPreloadsKVHaupt_ = timer(u"timerPreloadsKVHaupt", 100, [this] { timerPreloadsKVHauptTimer(timerPreloadsKVHaupt_); });
    TimerFormresize = timer(u"TimerFormresize", 100, [this] { TimerFormresizeTimer(TimerFormresize); });
    BaueErweiterung();
    TimerFernwartung_ = timer(u"TimerFernwartung", 10000, [this] { TimerFernwartungTimer(TimerFernwartung_); });
}

void TkvHauptWin::timerPreloadsKVHauptTimer(TObject*) {
    // Each tick switches the timer off and turns it on again only when it has to wait or when work
    // is left, so a long step is not followed by a queue of ticks.
    timerPreloadsKVHaupt_->SetEnabled(false);
    if (inpreload) return;
    // Idle test: the cursor must have rested for a whole tick.
    TPoint maus{};
    GetCursorPos(maus);
    // A movement of more than 5 pixels on either axis counts as activity: from (400, 300) to (406,
    // 300) the step waits for the next tick, to (405, 300) it runs. A remembered coordinate of 0
    // means that nothing was stored yet, so the first tick passes.
    if (felder_.lastpreloadmouseposx != 0 && felder_.lastpreloadmouseposy != 0 &&
        (std::abs(maus.X - felder_.lastpreloadmouseposx) > 5 || std::abs(maus.Y - felder_.lastpreloadmouseposy) > 5)) {
        felder_.lastpreloadmouseposx = maus.X;
        felder_.lastpreloadmouseposy = maus.Y;
        timerPreloadsKVHaupt_->SetEnabled(true);
        return;
    }
    // While this is set FormCloseQuery refuses to close and only notes the wish, because the
    // loading steps below still use the window and its data.
    inpreload = true;
    try {
        Trace(u"Hauptwin.timerPreloadsKVHauptTimer in", 11);
        eFortschrittlabel_->SetCaption(u"Preload");
        eFortschrittlabel_->Repaint();
        felder_.lastpreloadmouseposx = maus.X;
        felder_.lastpreloadmouseposy = maus.Y;
        try {
            // The first tick that gets here does the one-time work. The mark is set before that
            // work, so a failure in it is not repeated at every tick.
            if (!erstervorladeschritt_) {
                erstervorladeschritt_ = true;
                // The rest of the map data, or all of it when the start loaded none.
                if (!KarteDaten().MapinitVollstaendig()) {
                    if (KarteDaten().MapinitPunkte()) KarteDaten().InitRest();
                    else KarteDaten().Init(true);
                }
                InitAuswahlLogsMenue(0);
                const bool mitEditor = oSetups && oSetups->getAnimation()->StartmitEditor;
                // Hot import, icon test and tethering start here only without the start into the
                // entry; with it startfenstertimerTimer has already started them.
                // hotimportgestartet_ keeps them from starting twice.
                if (!mitEditor && !hotimportgestartet_) {
                    hotimportgestartet_ = true;
                    StarteHotImport();
                    TestIconImport();
                    StarteTethering();
                } else if (mitEditor) {
                    Trace(u"TkvHauptWin.timerPreloadsKVHauptTimer WM_LEOEFFNEN");
                    PostMessage(Handle(), WM_LEOEFFNEN, 0, 0);
                }
            }
            const TCursor alt = Screen->Cursor();
            Screen->SetCursor(crHourGlass);
            bool arbeit = false;
            try {
                // True means that further steps are left, and the timer is switched on again
                // below. On an exception the cursor is restored and the error goes to the outer
                // handler; preloading then rests until something else enables the timer, such as
                // WMHideall_.
                arbeit = oPreloadsFkt && oPreloadsFkt->Vorladen(ePreloadsHaupt);
            } catch (...) {
                Screen->SetCursor(alt);
                throw;
            }
            Screen->SetCursor(alt);
            if (arbeit) timerPreloadsKVHaupt_->SetEnabled(true);
        } catch (...) {
            // A preload step that fails is left out; the window works without it.
            ProtokolliereAusnahme(u"TkvHauptWin.timerPreloadsKVHauptTimer");
        }
        Trace(u"Hauptwin.timerPreloadsKVHauptTimer out", 12);
        eFortschrittlabel_->SetCaption(u"");
    } catch (...) {
        ProtokolliereAusnahme(u"TkvHauptWin.timerPreloadsKVHauptTimer");
    }
    // The flag is cleared before Close() is called, otherwise FormCloseQuery would put the wish
    // off once more.
    inpreload = false;
    if (closeverlangtinpreload) {
        timerPreloadsKVHaupt_->SetEnabled(false);
        Close();
    }
}

void TkvHauptWin::DoFormBeforeMonitorDpiChanged(TObject* Sender, Integer OldDpi, Integer NewDpi) {
    Trace(u"TkvHauptWin.DoFormBeforeMonitorDpiChanged in", 1);
    TqkForm::DoFormBeforeMonitorDpiChanged(Sender, OldDpi, NewDpi);
    // An open entry leaves the main tab before the scale changes, and the preloaded parts are
    // dropped with it. The flag makes DoFormAfterMonitorDpiChanged open the entry again; without
    // an open entry nothing is reopened.
    if (oKVModulHauptFkt && oKVModulHauptFkt->ArbeitAufHaupttab(eHauptModul_LE)) {
        hideall_(true, false);
        if (oPreloadsFkt) oPreloadsFkt->Entfernen();
        if (oSetups) oSetups->IncSetupID();
        oeffnelenachdpichange = true;
    }
    Trace(u"TkvHauptWin.DoFormBeforeMonitorDpiChanged out", 2);
}

void TkvHauptWin::DoFormAfterMonitorDpiChanged(TObject* Sender, Integer OldDpi, Integer NewDpi) {
    Trace(u"TkvHauptWin.DoFormAfterMonitorDpiChanged in", 1);
    const bool gesperrt = oScreenSS && ScreenSS().LockHauptWin(u"DoFormAfterMonitorDpiChanged");
    try {
        TqkForm::DoFormAfterMonitorDpiChanged(Sender, OldDpi, NewDpi);
        hideall_(false, true);
        if (oeffnelenachdpichange) {
            // Posted and not called, so the entry is built only after this handler has finished
            // the layout and released the screen lock.
            PostMessage(Handle(), WM_LEOEFFNEN, 0, 0);
            oeffnelenachdpichange = false;
        }
        // Before DoOnFormCreate has finished there is no complete layout to adjust, so a DPI
        // change during the start leaves this step out.
        if (forminitok) AnpassungNachZoom(false);
    } catch (...) {
        Prot(u"KVHaupt exception DpiChanged");
    }
    if (TitleBarPanel_) TitleBarPanel_->Invalidate();
    if (gesperrt) ScreenSS().UnlockHauptwin(u"DoFormAfterMonitorDpiChanged");
    Trace(u"TkvHauptWin.DoFormAfterMonitorDpiChanged out", 2);
}

void TkvHauptWin::Resize() {
    TqkForm::Resize();
    FormResize();
}

void TkvHauptWin::FormResize() {
    // A resize can arrive while the constructor is still building the window, before the timer
    // exists, or while the main menu is being rebuilt; both are ignored.
    if (inInitHauptMenue || !TimerFormresize) return;
    const String masse = u"(W:" + IntToStr(Width()) + u"/H:" + IntToStr(Height()) + u")";
    if (felder_.keinformresize) {
        Trace(u"TkvHauptWin.FormResize in/out " + masse + u" kein FR");
        return;
    }
    Trace(u"TkvHauptWin.FormResize in " + masse, 1);
    if (Application->Terminated() || felder_.closeverlangt) return;
    // An interval of 1 is the mark FormShow sets for a layout that should not wait, so the work is
    // done in this call. Otherwise the timer collects the resizes of a drag into one layout run.
    if (TimerFormresize->Interval() == 1) TimerFormresizeTimer(nullptr);
    else TimerFormresize->SetEnabled(true);
    Trace(u"TkvHauptWin.FormResize out (Timer enabled)", 2);
}

void TkvHauptWin::TimerFormresizeTimer(TObject* Sender) {
    TimerFormresize->SetEnabled(false);
    // Takes back the short interval from FormShow, so that later resizes are collected again.
    TimerFormresize->SetInterval(100);
    if (Application->Terminated() || felder_.closeverlangt) return;
    Trace(u"TkvHauptWin.TimerFormresizeTimer in", 11);
    auto* log = oKVModulHauptFkt ? oKVModulHauptFkt->ModulAls<TKVModulLogBasis>(eHauptModul_Log) : nullptr;
    const bool logDa = log && (log->LogSichtbarAufHaupttab() || log->ProjekteSichtbarAufHaupttab());
    if (felder_.startseiteda && !felder_.startbildschirmsichtbar && !logDa) {
        // Put off until the start screen, the log or the logbook list is visible.
        TimerFormresize->SetEnabled(true);
        Trace(u"TkvHauptWin.TimerFormresizeTimer out nicht sichtbar", 12);
        return;
    }
    if (felder_.keinformresize) {
        Trace(u"TkvHauptWin.TimerFormresizeTimer out kein FR", 12);
        return;
    }
    // The screen is locked for real timer ticks on a visible window. FormResize calls with a null
    // Sender and so gets no lock.
    const bool gesperrt = Visible() && Sender && oScreenSS && ScreenSS().LockHauptWin(u"TimerFormresizeTimer");
    ++resizelaeufe;
    try {
        // The start page is laid out again only when its panel has another size than the one
        // AnpassungStartBildschirm stored last.
        if (felder_.startseiteda && felder_.startbildschirmsichtbar &&
            (panelStart->Width() != altstartwidth || panelStart->Height() != altstartheight))
            AnpassungStartBildschirm(true);
        if (oStartWinCtrl && KV7(eKV7FktAllg)) oStartWinCtrl->UpdatePosition();
        HauptmenueBarResize();
    } catch (...) {
        // The lock has to be released on the error path too before the exception is passed on.
        if (gesperrt) ScreenSS().UnlockHauptwin(u"TimerFormresizeTimer");
        throw;
    }
    if (gesperrt) ScreenSS().UnlockHauptwin(u"TimerFormresizeTimer");
    Trace(u"TkvHauptWin.TimerFormresizeTimer out", 12);
}

void TkvHauptWin::Prot(const String& s) { prot_->ssProt(s); }

// Callers pass 1 on entry and 2 on exit, some timer routines 11 and 12, so the pairs can be
// matched in the trace. Without the program facade nothing is written.
void TkvHauptWin::Trace(const String& s, Integer einaus) {
    if (oProgrammFkt) oProgrammFkt->SQLMonitor(s, einaus);
}

// Ends the program with the given exit code, unless a replacement is set in
// HauptwinProgrammEnde(). With a replacement this call returns.
void TkvHauptWin::Beende(int code) {
    if (auto& f = kv::detail::HauptwinProgrammEnde()) {
        f(code);
        return;
    }
    BeendeProgramm(code);
}

// ---------------------------------------------------------------- creation

void TkvHauptWin::FormCreate() {
    Trace(u"TkvHauptWin.FormCreate in", 1);
    try {
        // Both tab headers are hidden: the program and not the user decides which page shows, and
        // the main tab is made the active page below.
        tabweitere_->SetTabVisible(false);
        SetLeft(0);
        SetTop(0);
        Prot(u"KVHaupt FC 1");
        Prot(u"KVHaupt FC 2");
        zeittimer->SetEnabled(false);
        // Size changes during the set-up are ignored from here on; FormShow lifts the block when
        // the window gets its real size.
        felder_.keinformresize = true;
        tabaktuell->SetTabVisible(false);
        container->SetActivePage(tabaktuell);
        // The offset to UTC from the system's time zone, in whole hours.
        if (GlobUTCAuto && oDates) {
            GlobUTCDiff = Dates().getZeitZoneVersatz() / 60;
            SetUTCDiffStunden(GlobUTCDiff);
        }
        allfilesopen = false;
        // AppMessage sees the messages of the whole application and can change or swallow them.
        // The destructor removes the handler again.
        Application->OnMessage = [this](TMsg& m, bool& h) { AppMessage(m, h); };
        Application->OnActivate = [](TObject*) {
            ProgrammFkt().MeldunganAlle(WMAppAktiviert, 0, 0, u"");
        };
        InTimerMenuPoints = InTimerMenuPointsZu = felder_.startseiteda = false;
        if (oSetups) SetColor(oSetups->HintergrundColor_gc(true, oSetups->AktFarbschema()));
        TodayI = Date();
        if (oDBFkt && !oDBFkt->Initialisiere_Datenbanken()) {
            // Without databases nothing below can work. The return is needed because Beende comes
            // back when a replacement for the program end is set.
            Beende(1);
            return;
        }
        IsamInitialisiert = true;
        // The folder list is set up just for reading the scheme name and released right after it;
        // InitAlleDateien sets it up again for its own work.
        if (oVerzeichnisse) {
            Verzeichnisse().Init();
            try {
                SetzeFarbschemaName();
            } catch (...) {
                // An unusable settings table: opening all tables below says so and ends the start.
                ProtokolliereAusnahme(u"TkvHauptWin.FormCreate SetzeFarbschemaName");
            }
            Verzeichnisse().Entferne();
        }
        lCall->SetCaption(GlobCall());
        InitAlleDateien(true, false, true, true, true);
        // Set when the settings could not be used. The rest of the set-up is then skipped and both
        // timers stay off.
        if (Abbruch_) return;
        DoOnFormCreate();
        // The periodic timers start last, when the files are open and the window is prepared for
        // their handlers.
        MouseTimer->SetEnabled(true);
        zeittimer->SetEnabled(true);
    } catch (...) {
        Prot(u"KVHaupt exception Formcreate");
    }
    if (!panelhauptoben->Visible()) panelhauptoben->SetVisible(true);
    Trace(u"TkvHauptWin.FormCreate out", 2);
}

String TkvHauptWin::Begruessung(const String& utcStunde) {
    // Compares text, so the hour needs two digits: "00" to "08" give the morning greeting, "09" to
    // "17" the day's and from "18" on the evening's. A plain "9" would sort behind "18" and give
    // the evening greeting.
    if (utcStunde < u"09") return Uebersetze(u"Guten Morgen");
    if (utcStunde < u"18") return Uebersetze(u"Guten Tag");
    return Uebersetze(u"Guten Abend");
}

void TkvHauptWin::SchalteSuchCachesEin() {
    if (oPrefix) Prefix().nutzeDictDXCC = true;
    CallCacheAktiv = true;
}

void TkvHauptWin::DoOnFormCreate() {
    Trace(u"TkvHauptWin.DoOnFormCreate in", 1);
    InitTitelleiste();
    // The steps come in a different order depending on the start window switch: with it 5, 1, 10,
    // 8, 9, 2, 3, without it 1, 2, 3, 10, 7, 8, 9. FormShow adds step 7 in the first case.
    auto start = [this](Integer schritt, Integer pos) { DoStartfenster(schritt, pos); };
    if (KV7(eKV7FktStartfenster)) start(5, 0);
    start(1, 0);
    SchalteSuchCachesEin();
    felder_.keinformresize = true;
    if (!KV7(eKV7FktStartfenster)) start(2, 0);
    // Greeting and the operator's name.
    if (!oSetups || oSetups->AktFarbschema() != eFarbschemaKV2) {
        // Without the date service the hour counts as 12, which gives the daytime greeting.
        lWillkommenUTCKv2Call->SetCaption(Begruessung(oDates ? String(Dates().CurrentTimeStringUTC(u"hh")) : u"12"));
        String name;
        if (oSetups) {
            const auto& e = *oSetups->getEigDaten();
            // The first name field comes first; if it is empty, the part of the full name before
            // the first blank is used. With neither of them the call sign stands in the line,
            // without the prefix YL or OM.
            String vorname = Trim(e.VVName);
            if (vorname.empty()) {
                vorname = Trim(e.Name_);
                const auto blank = vorname.find(u' ');
                if (blank != String::npos) vorname = vorname.substr(0, blank);
            }
            if (!vorname.empty()) name = Uebersetze(e.VYLOM == 1 ? u"YL" : u"OM") + u" " + vorname;
        }
        lopnameDatumKV2utc_->SetCaption(name.empty() ? GlobCall() : name);
        // The greeting's colour: a dark blue on black-contrast backgrounds of the contrast scheme,
        // otherwise close to the contrast colour (white under the older looks) of the background.
        if (oSetups) {
            const TColor hg = oSetups->HintergrundColor_gc(true, oSetups->AktFarbschema());
            const TColor kontrast = Grafik().GetColorSchwarzWeiss_gc(hg, 0);
            TColor farbe;
            if (oSetups->AktFarbschema() == eFarbschemaKontrastKV7 && kontrast == 0)
                farbe = static_cast<TColor>(0x02551500);
            else
                farbe = Grafik().Mixcolor_gc(KV7(eKV7FktNurNeuLayout) ? kontrast : TColor(0xFFFFFF), hg, 0.9f);
            lWillkommenUTCKv2Call->Font().SetColor(farbe);
            lopnameDatumKV2utc_->Font().SetColor(farbe);
            // The logbook line stands on the same background: its contrast colour, until the start
            // screen's layout gives it the photo caption's.
            laktlogbuchlinks->Font().SetColor(kontrast);
            lAktZuvuzev->Font().SetColor(kontrast);
        }
    }
    if (!KV7(eKV7FktStartfenster)) start(3, 0);
    // Puts the start page on the main tab; it marks the start screen as visible, which the delayed
    // layout in TimerFormresizeTimer waits for.
    hideall_(true, false);
    KorrigiereWebbrowHtm();
    Prot(u"KVHaupt FC 7");
    start(10, 0);
    Prot(u"KVHaupt FC 7.1");
    if (!KV7(eKV7FktStartfenster)) start(7, 0);
    Prot(u"KVHaupt FC 7.3");
    Prot(u"KVHaupt FC 7.4");
    Prot(u"KVHaupt FC 7.5");
    Prot(u"KVHaupt FC 7.6");
    start(8, 0);
    Prot(u"KVHaupt FC 7.7");
    start(9, 0);
    Prot(u"KVHaupt FC 7.8");
    UpdateProjectName();
    Prot(u"KVHaupt FC 7.9");
    Prot(u"KVHaupt FC 7.10");
    Prot(u"KVHaupt FC 7.11");
    if (KV7(eKV7FktStartfenster)) start(2, 0);
    Prot(u"KVHaupt FC 7.12");
    // From here on a DPI change also runs the zoom adjustment.
    forminitok = true;
    // The clock now ticks every second instead of every 30 seconds.
    zeittimer->SetInterval(1000);
    startzeit = Time();
    startdatum = Date();
    Prot(u"KVHaupt FC 10");
    // The menu item shows the opposite of the stored setting: it is checked when the window is not
    // to be hidden.
    if (oSetups) MenuItemWebQSOFortschrittImmer->SetChecked(!oSetups->getWeitere()->WebQSO_FensterVerbergen);
    Trace(u"TkvHauptWin.DoOnFormCreate 11");
    if (KV7(eKV7FktStartfenster)) start(3, 0);
    ZoomGrenzenPruefen();
    ErzeugeHauptControlRechtsCtrl();
    Trace(u"TkvHauptWin.DoOnFormCreate out", 2);
}

// Settles which logbook is active and hands its number to setAktProject. A stored number that is 0
// or has no record leads to the first usable record of the list, and an empty list to a new
// logbook. Records with an older program name are rewritten on the way.
void TkvHauptWin::WaehleLogbuch() {
    ToProjecte& pr = Projecte();
    const Integer gelesen = pr.GlobAktProject;
    TdbProject liste(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
    Integer akt = gelesen;
    // Starts from the stored number, so a repair of logbook 7 first tries "LB600007.DAT" and, if
    // another logbook has that name, "LB600008.DAT".
    Integer lfd = gelesen > 0 ? gelesen : 1;  // running number of repaired QSO file names
    if (akt == 0 || !liste.FindeNr(akt)) {
        // -1 means that the choice is made from the list further down.
        akt = -1;
    } else {
        if (!Generation67(liste.ZuvuzevProgramm())) akt = -1;
        while (!Generation67(liste.ZuvuzevProgramm())) {
            TLZuvuzev& ll = liste.neuRecProject().LL;
            // The next free "LB6nnnnn.DAT": a number already used by another logbook is skipped.
            String datei;
            // Counts on until the name is free. The record being repaired is excluded, since its
            // own old name does not stand in the way.
            do {
                datei = u"LB6" + Fuenfstellig(lfd++) + u".DAT";
            } while (DateinameBelegt(datei, liste.autore()));
            ll.Zuvuzevprogramm.Assign("KORVANE7");
            ll.ImportDatei.Assign(StringToAnsi(datei));
            ll.DateiTyp = 9;
            liste.InitProjectVonNull();
            liste.setIndexe_und_Feldnummern();
            if (liste.autore() == 0) Prot(u"InitalleDateien Project 0");
            // A record without a number, or one that cannot be written, is reported and left as it
            // is. The loop then moves to the next record and tests that one's program name; at the
            // end of the list it stops.
            if (liste.autore() == 0 || !liste.Change(eDBChangeStd, u"InitAlleDateien")) {
                akt = -1;
                if (oMessages)
                    oMessages->qkAchtung(
                        u"", Uebersetze(u"In der Liste der Logbücher befindet sich ein fehlerhaftes Log, das "
                                        u"wahrscheinlich von einem mißglückten Importversuch stammt. Dieses Log muß "
                                        u"manuell gelöscht werden.") +
                                 u"\n" + Uebersetze(u"Korvane startet jetzt mit einem anderen Log."));
                if (!liste.Naechste(false, true)) break;
                if (liste.autore() != 0) akt = liste.autore();
                continue;
            }
            break;
        }
    }
    Prot(u"KVHaupt IAD 4");
    if (akt == -1) {
        bool brauchbar = liste.Erste(1, eDBLimitAll, String());
        // A first record with number 0 is no valid logbook, so one step further is tried. If that
        // has no number either, the list counts as empty.
        if (brauchbar && liste.autore() == 0) brauchbar = liste.Naechste(false, true) && liste.autore() != 0;
        // Has to leave `liste` standing on the new record, because its number is read in the next
        // line.
        if (!brauchbar) NeuesLogAnlegen(liste);
        akt = liste.autore();
    }
    pr.setAktProject(akt, false);
}

// Opens the settings, settles the active logbook, reads the set-up and does small repairs of the
// stored data. allfilesopen becomes true only near the end; after an early return or an exception
// before that point it stays false, and EntferneAlleDateien then does not write settings.
void TkvHauptWin::InitAlleDateien(bool MitHauptwinanpassung, bool MitBrowserZuordnung, bool MitInitZuvuzev,
                                  bool MitLeseSetup, bool Programmstart) {
    (void)MitInitZuvuzev;
    Trace(u"TkvHauptWin.InitAlleDateien in", 1);
    try {
        Prot(u"KVHaupt IAD 1");
        Verzeichnisse().Init();
        Prot(u"KVHaupt IAD 2");
        // Without a settings table the program must not run on: its stop would write defaults over
        // the stored settings. A table without its row gets one of defaults; one that has no row
        // and takes none is not usable either.
        std::unique_ptr<TdbSetup> setup;
        bool brauchbar = oDatSetup && oDatSetup->TestOpen(eSetupKv);
        if (brauchbar) {
            setup = std::make_unique<TdbSetup>(eSetupKv, eTreiberSQLite);
            if (!setup->ErsteZeile()) {
                setup->Clear();
                brauchbar = setup->Add();
            }
        }
        if (!brauchbar) {
            Prot(u"KVHaupt IAD Einstellungen nicht lesbar");
            if (oMessages) oMessages->qkFehler(Uebersetze(u"Die Einstellungen konnten nicht geöffnet werden."));
            if (Programmstart) {
                // Set before Beende, because Beende may return; FormCreate reads this flag to stop
                // the start.
                Abbruch_ = true;
                Beende(1);
            }
            return;
        }
        Prot(u"KVHaupt IAD 3");
        Integer akt = setup->getRecKV().Lies(SetupKvFeld::ProjectNr);
        // A negative number is treated like 0, which WaehleLogbuch takes as no stored logbook.
        if (akt < 0) akt = 0;
        // "Start mit Log.txt": the logbook the support program asks for, read once.
        const String startlog = PfadProg + u"Start mit Log.txt";
        if (FileExists(startlog)) {
            TStringList z;
            try {
                z.LoadFromFile(startlog);
            } catch (...) {
                ProtokolliereAusnahme(u"TkvHauptWin.InitAlleDateien Start mit Log");
            }
            const String erste = z.Count() > 0 ? Trim(z[0]) : String();
            Integer n = 0;
            // Only a whole number on the first line counts: "12" asks for logbook 12, while "1,2",
            // other text or an empty file give 0 and so a choice from the list.
            if (erste.find(u',') != String::npos || !TryStrToInt(erste, n)) n = 0;
            akt = n;
            // Deleted even when its content was of no use, so the next start goes by the stored
            // number again.
            DeleteFile(startlog);
        }
        // At first this is only the wish. WaehleLogbuch may settle on another logbook, which is
        // why the number is read back afterwards.
        Projecte().GlobAktProject = akt;
        WaehleLogbuch();
        const Integer aktiv = Projecte().GlobAktProject;
        // The row is read afresh and written only when its number differs. Changing one field in
        // the image just read keeps the other stored values.
        if (setup->ErsteZeile() && setup->getRecKV().Lies(SetupKvFeld::ProjectNr) != aktiv) {
            TSetupKvBild b = setup->getRecKV();
            b.Schreibe(SetupKvFeld::ProjectNr, aktiv);
            setup->setRec(b);
            setup->SchreibeErsteZeile();
        }
        if (oSetups) oSetups->getWeitere()->ProjectNr = aktiv;
        Prot(u"KVHaupt IAD 5");
        if (MitLeseSetup) {
            LeseSetups();
            // Set a second time because LeseSetups fills the settings again and may bring back the
            // number from before the choice.
            if (oSetups) oSetups->getWeitere()->ProjectNr = aktiv;
            // The start window comes up only now, after the settings have been read.
            if (Programmstart) DoStartfenster(0, 0);
        }
        Prot(u"KVHaupt IAD 6");
        // Own prefixes without a country are of no use: removed.
        try {
            TdbPrefixTabelle eig(ePrefixEig);
            if (eig.IstOffen())
                eig.LoescheSQL(u"(DXCC=" + QuotedStr(u"") + u") and (Country=" + QuotedStr(u"") + u")");
        } catch (...) {
            ProtokolliereAusnahme(u"TkvHauptWin.InitAlleDateien eigene Prefixe");
        }
        Prot(u"KVHaupt IAD 7");
        // The call-book call table is created when missing.
        try {
            TdbCall cb(eCallCB, eTreiberSQLite, eDBFlushNein);
            cb.Clear();
        } catch (...) {
            ProtokolliereAusnahme(u"TkvHauptWin.InitAlleDateien Calltabelle");
        }
        Prot(u"KVHaupt IAD 8");
        Prot(u"KVHaupt IAD 9");
        // Not done at program start, where FormCreate passes false.
        if (MitBrowserZuordnung) ReinitProjectUndQSO();
        Prot(u"KVHaupt IAD 10");
        ErsetzeFlaggen();
        Prot(u"KVHaupt IAD 11");
        allfilesopen = true;
        Prot(u"KVHaupt IAD 12");
        // At program start FormShow sets the size, so it is left out here.
        if (MitHauptwinanpassung && !Programmstart) InitFensterGroesse();
        Prot(u"KVHaupt IAD 13");
    } catch (...) {
        Prot(u"KVHaupt exception InitAlleDateien");
    }
    Trace(u"TkvHauptWin.InitAlleDateien out", 2);
}

// ---------------------------------------------------------------- show and start timer

void TkvHauptWin::FormShow() {
    Trace(u"FormShow in", 1);
    if (felder_.keinformshow) {
        Trace(u"FormShow out (keinformshow)", 2);
        return;
    }
    // Holds startfenstertimerTimer back if messages are handled while the window is still being
    // shown.
    InFormShow_ = true;
    try {
        // Lifts the block FormCreate set; from here on size changes lead to a new layout.
        felder_.keinformresize = false;
        InitFensterGroesse();
        AnpassungStartBildschirm(true);
        // The menu is built at the first show, and again after WMLENeuOeffnen_ has removed it;
        // otherwise it is only fitted to the width.
        if (!hauptmenuebar_) InitHauptMenue();
        else HauptmenueBarResize();
        if (KV7(eKV7FktStartfenster)) DoStartfenster(7, 0);
    } catch (...) {
        Prot(u"KVHaupt exception FormShow 1");
    }
    try {
        // The maps' point caches; a later show finds them loaded.
        if (!KarteDaten().MapinitPunkte()) KarteDaten().Init(false);
    } catch (...) {
        Prot(u"KVHaupt exception FormShow 2");
    }
    if (!felder_.startseiteda) {
        // Only the first show gets here. The rest of the start is left to a timer of 10 ms, so the
        // window can appear before the slower work begins.
        felder_.startseiteda = true;
        startfenstertimer->SetInterval(10);
        startfenstertimer->SetEnabled(true);
        SetRechtsCtrlAktiv();
        zeittimerTimer(zeittimer);
    }
    // The interval of 1 asks for a layout without the usual delay; TimerFormresizeTimer sets it
    // back to 100.
    TimerFormresize->SetInterval(1);
    TimerFormresize->SetEnabled(true);
    InFormShow_ = false;
    Trace(u"FormShow out W:" + IntToStr(Width()) + u"/H:" + IntToStr(Height()), 2);
}

void TkvHauptWin::startfenstertimerTimer(TObject*) {
    try {
        // Returns with the timer still running, so the next tick tries again once FormShow is
        // through.
        if (InFormShow_) return;
        startfenstertimer->SetEnabled(false);
        // Tested again after the steps below, so a close request that came in meanwhile ends the
        // start sequence instead of opening further windows.
        if (felder_.closeverlangt) return;
        Trace(u"KVHaupt startfenstertimerTimer in", 1);
        KeinFlackern(true, true);
        ZaehleQSOBeiStart(false);
        if (felder_.closeverlangt) return;
        // The start sound plays once per window. The Morse call has precedence: with both options
        // on, the music is left out.
        if (!startcw) {
            startcw = true;
            if (oSetups && oSetups->getAnimation()->StartCW) {
                if (ISoundSS* klang = StationsGeraete().Sound()) klang->Morse(GlobCall());
            } else if (oSetups && oSetups->getAnimation()->StartMusik) {
                if (ISoundSS* klang = StationsGeraete().Sound()) klang->PlayWAV(u"Programmstart.wav");
            }
        }
        if (felder_.closeverlangt) return;
        if (oStartWinCtrl) {
            // With the start window switch on, the window is only asked to close and
            // WMSchliessestartfenster_ frees it when its message arrives. Without the switch it is
            // freed here.
            if (KV7(eKV7FktStartfenster)) oStartWinCtrl->Schliessen();
            else FreigebeStartfenster();
        }
        auto zustimmung = [] { return StartZustimmung().Zustimmung(); };
        const bool mitEditor = oSetups && oSetups->getAnimation()->StartmitEditor;
        // For a start into the entry the hot import and icon test begin before the consent
        // question, tethering only after a yes. In both branches a no ends the program with code
        // 1.
        if (mitEditor) {
            StarteHotImport();
            TestIconImport();
            if (!zustimmung()) {
                Beende(1);
                return;
            }
            StarteTethering();
            // Tells the preload timer that these services already run.
            hotimportgestartet_ = true;
            menueQSOEingabeClick(nullptr);
        } else if (!zustimmung()) {
            Beende(1);
            return;
        }
        if (felder_.closeverlangt) return;
        AnpassungStartBildschirm(true);
        ProgrammFkt().StartPreloads();
        // Switched on last, so preloading begins after the start page is laid out and the consent
        // given.
        timerPreloadsKVHaupt_->SetEnabled(true);
        Trace(u"KVHaupt startfenstertimerTimer out", 2);
    } catch (...) {
        Prot(u"KVHaupt exception StartfensterTimer");
    }
}

void TkvHauptWin::FormActivate() {
    // Restoring and showing the window can activate it again; the flag stops that nested call.
    if (informactivate) return;
    if (warunsichtbar) {
        // Hidden instead of minimised: shown again without flicker.
        informactivate = true;
        try {
            // The window is restored fully transparent and becomes opaque only when its state is
            // set. The return to 255 stands after the catch, so a failure does not leave the
            // window invisible.
            SetAlphaBlend(true);
            SetAlphaBlendValue(0);
            Application->Restore();
            if (oScreenSS) ScreenSS().LockHauptWin(u"FormActivate");
            SetVisible(true);
            SetWindowState(windowstatevorhide);
        } catch (...) {
            ProtokolliereAusnahme(u"TkvHauptWin.FormActivate");
        }
        SetAlphaBlendValue(255);
        if (oScreenSS) ScreenSS().UnlockHauptwin(u"FormActivate");
        informactivate = false;
    }
    warunsichtbar = false;
}

void TkvHauptWin::AnpassungStartBildschirm(bool mitUpdateProjectname) {
    try {
        if (mitUpdateProjectname) UpdateProjectName();
    } catch (...) {
        Prot(u"KVHaupt exception AnpassungStartBildschirm");
    }
    // The size is remembered even if updating the name failed; TimerFormresizeTimer compares
    // against it to avoid needless layouts.
    altstartwidth = panelStart->Width();
    altstartheight = panelStart->Height();
}

void TkvHauptWin::UpdateProjectName() {
    laktlogbuchlinks->SetCaption(Uebersetze(u"aktuelles Logbuch:"));
    TdbProject* p = oProjecte ? oProjecte->aktProject : nullptr;
    lAktZuvuzev->SetCaption(p ? p->Name() : String());
}

void TkvHauptWin::FormKeyDown(TObject* Sender, Word& Key, TShiftState Shift) {
    Trace(u"TkvHauptWin.FormKeyDown " + IntToStr(Key));
    if (Key == VK_ESCAPE)
        if (TRechtsCtrlInterface* r = RechtsCtrl_(); r && r->IstSichtbar()) {
            Key = 0;
            r->ManuellEinAus(true);
            return;
        }
    if (oKVModulHauptFkt) oKVModulHauptFkt->DoformkeydownHaupttab(Sender, Key, Shift);
    if (Key == VK_F1) {
        Key = 0;
        Application->HelpContext(300000001);
    }
}

void TkvHauptWin::FormKeyUp(TObject* Sender, Word& Key, TShiftState Shift) {
    if (oKVModulHauptFkt) oKVModulHauptFkt->DoformkeyupHaupttab(Sender, Key, Shift);
}

void TkvHauptWin::AppMessage(TMsg& Msg, bool& Handled) {
    // Runs for the messages of the whole application, so everything except key presses and wheel
    // turns leaves at once.
    if (Msg.message != WM_KEYDOWN && Msg.message != WM_MOUSEWHEEL) return;
    // The active control of the active form, when it is of one of the named classes.
    auto aktiv = [](std::initializer_list<const char16_t*> klassen) -> TWinControl* {
        TCustomForm* f = Screen ? Screen->ActiveForm() : nullptr;
        TWinControl* c = f ? f->ActiveControl() : nullptr;
        if (!c) return nullptr;
        const String k = c->ClassName();
        for (const char16_t* n : klassen)
            if (k == n) return c;
        return nullptr;
    };
    if (Msg.message == WM_MOUSEWHEEL) {
        // Lists and data grids move their selection one row per wheel step.
        try {
            if (aktiv({u"TqkMouseDBGrid", u"TListBox"})) {
                // The wheel movement is the signed upper half of wParam: 0x0078 is 120 and moves
                // up, 0xFF88 is -120 and moves down. The cast to 16 bits is what restores the
                // sign. The size of the movement does not matter.
                const auto delta = static_cast<int16_t>((Msg.wParam >> 16) & 0xFFFF);
                // The message is rewritten in place and not marked as handled, so the normal
                // dispatch delivers it as an arrow key.
                Msg.message = WM_KEYDOWN;
                Msg.wParam = delta > 0 ? VK_UP : VK_DOWN;
                Msg.lParam = 0;
            }
        } catch (...) {
            // The message stays a wheel message.
        }
        return;
    }
    if (!Handled && static_cast<Word>(Msg.wParam) == VK_RETURN)
        if (TWinControl* lb = aktiv({u"TListBox"})) SendMessage(lb->Handle(), WM_KEYDOWN, Msg.wParam, Msg.lParam);
    if (Msg.message == WM_KEYDOWN && !Handled) {
        auto* le = oKVModulHauptFkt ? oKVModulHauptFkt->ModulAls<TKVModulLEBasis>(eHauptModul_LE) : nullptr;
        const Word key = static_cast<Word>(Msg.wParam);
        // A key typed in an open box (a question, a dialog) belongs to that box: passed on to the
        // entry it would open a second question over the first.
        auto boxOffen = [](const TCustomForm* eingabe) {
            for (Integer i = 0; Screen && i < Screen->FormCount(); ++i)
                if (TCustomForm* f = Screen->Forms(i); f != eingabe && f->IsModal()) return true;
            return false;
        };
        // While the log entry is active, Escape and F1 to F12 work from any control, provided the
        // call field can take the focus. Handled is set before sending, so the original message is
        // not processed a second time.
        if (le && le->KVLogeingabeamAktiv() && (key == VK_ESCAPE || (key >= VK_F1 && key <= VK_F12)) &&
            le->CallFeldKannFokus())
            if (TCustomForm* f = le->LEFenster(); f && !boxOffen(f)) {
                Handled = true;
                SendMessage(f->Handle(), WM_KEYDOWN, Msg.wParam, Msg.lParam);
            }
    }
}


// ---------------------------------------------------------------- main tab

void TkvHauptWin::pUntergrundResize() {
    // Works only while the image surface is the panel's single child; with other controls on the
    // panel, sizes are left to them.
    if (inInitHauptMenue || !panelStart || panelStart->ControlCount() != 1) return;
    TImage32* flaeche = panelStart->ti32;
    if (!flaeche || panelStart->Controls(0) != flaeche) return;
    TControl* letztes = nullptr;
    Integer sichtbar = 0;
    for (Integer i = 0; i < flaeche->ControlCount(); ++i)
        if (TControl* c = flaeche->Controls(i); c->Visible()) {
            ++sichtbar;
            letztes = c;
        }
    const TRect r = panelStart->ClientRect();
    // A single visible panel on the surface is stretched over the whole area and repainted if it
    // is a painted one. With several visible controls it is the surface itself that is resized,
    // and only if it has no alignment of its own.
    if (sichtbar == 1) {
        if (auto* p = dynamic_cast<TPanel*>(letztes)) {
            p->SetAlign(alNone);
            p->SetBounds(r.Left, r.Top, r.Width(), r.Height());
            if (auto* pp = dynamic_cast<TqkPaintPanel*>(p)) {
                Trace(u"TkvHauptWin.pUntergrundResize");
                pp->Repaint();
            }
        }
    } else if (sichtbar > 1 && KV7(eKV7FktAllg) && flaeche->Align() == alNone) {
        Trace(u"TkvHauptWin.pUntergrundResize");
        flaeche->SetBounds(r.Left, r.Top, r.Width(), r.Height());
    }
}

// The control setVisibleP put on the main tab last, or null after it was taken off.
TWinControl* TkvHauptWin::getVisibleP() { return sichtbarAufHaupttab_; }

bool TkvHauptWin::isVisibleP(TWinControl* c) { return c && c == sichtbarAufHaupttab_ && c->Visible(); }

// Puts a control on the main tab or takes it off. Showing hides the start panel, moves the control
// to tabaktuell and remembers it; hiding parks it on `ts`, or on tabweitere_ without one. With
// `setzevisible` false the caller looks after the visibility itself. Taking a control off does not
// bring the start panel back; hideall_ does that.
void TkvHauptWin::setVisibleP(TWinControl* c, bool visible, TTabSheet* ts, bool setzevisible) {
    if (!c) return;
    if (visible) {
        panelStart->SetVisible(false);
        // The intro picture gives way to the window it stood for.
        if (pVorschaltbild && c != pVorschaltbild && sichtbarAufHaupttab_ == pVorschaltbild) {
            pVorschaltbild->SetVisible(false);
            pVorschaltbild->SetParent(tabweitere_);
        }
        c->SetParent(tabaktuell);
        c->SetAlign(alClient);
        if (setzevisible) c->SetVisible(true);
        sichtbarAufHaupttab_ = c;
    } else {
        if (setzevisible) c->SetVisible(false);
        c->SetParent(ts ? ts : tabweitere_);
        if (sichtbarAufHaupttab_ == c) sichtbarAufHaupttab_ = nullptr;
    }
}

// Clears the main tab. False comes back only when a module refuses to leave, and callers must then
// stop; a logged exception still answers true. With `doppeltloeschen` just the contest windows go
// and the start screen is not touched. With `mitStartbildschirm` the start page appears
// afterwards; without it the caller hides the start page through VersteckeStartbildschirm.
bool TkvHauptWin::hideall_(bool mitStartbildschirm, bool doppeltloeschen) {
    Trace(u"TkvHauptWin.HideAll_ in", 1);
    if (oKVModulHauptFkt) oKVModulHauptFkt->akthauptmodul = eHauptModul_Startseite;
    if (doppeltloeschen) {
        // Only the contest windows leave the main tab.
        if (auto* c = oKVModulHauptFkt ? oKVModulHauptFkt->ModulAls<TKVModulContestBasis>(eHauptModul_Contest) : nullptr) {
            c->HideContestBrow(true);
            c->HideHaupttab();
        }
        Trace(u"TkvHauptWin.HideAll_ out", 2);
        return true;
    }
    const bool gesperrt = Visible() && oScreenSS && ScreenSS().LockHauptWin(u"HideAll_");
    auto entsperre = [&] {
        if (gesperrt) ScreenSS().UnlockHauptwin(u"HideAll_");
    };
    try {
        if (TRechtsCtrlInterface* r = RechtsCtrl_()) {
            // Under the older look the right panel is closed for good; otherwise a visible one is
            // only switched off.
            if (!KV7(eKV7FktRechts)) SchliesseRechtsCtrl();
            else if (r->IstSichtbar()) r->ManuellEinAus(true);
        }
        Integer hideresult = 0;
        bool startwin = false;
        // Modules may refuse here. The lock is released before leaving, since this return skips
        // the common exit below.
        if (oKVModulHauptFkt && !oKVModulHauptFkt->HideModule(hideresult, startwin)) {
            entsperre();
            return false;
        }
        // hideresult holds bits: 4 demands the start screen even if the caller did not, and 1 asks
        // for a new main menu and brings the eQSL window back. A value of 5 does both.
        if (hideresult & 4) mitStartbildschirm = true;
        if (sichtbarAufHaupttab_ && sichtbarAufHaupttab_->Parent() == tabaktuell)
            setVisibleP(sichtbarAufHaupttab_, false, nullptr, true);
        if (hideresult & 1) {
            InitHauptMenue();
            QSLPortale().EQSLFensterWiederZeigen();
        }
        if (mitStartbildschirm && (!oSetups || oSetups->AktFarbschema() != eFarbschemaKV2)) SetHauptLinksVisible(1, true);
        if (mitStartbildschirm) {
            panelStart->SetVisible(true);
            // Has to be set before FormResize, because the layout is put off as long as the start
            // screen does not count as visible.
            felder_.startbildschirmsichtbar = true;
            FormResize();
            AnpassungStartBildschirm(true);
            EnableHauptmenueItemStartseite(false);
            TimerAktualisiereRechts->SetEnabled(true);
        }
    } catch (...) {
        Prot(u"KVHaupt exception HideAll");
    }
    entsperre();
    Trace(u"TkvHauptWin.HideAll_ out", 2);
    return true;
}

// Belongs after a successful hideall_(false, ...), which removes the modules but leaves the start
// panel standing. It also enables the menu item that leads back to the start page.
void TkvHauptWin::VersteckeStartbildschirm() {
    SetHauptLinksVisible(0, true);
    panelStart->SetVisible(false);
    felder_.startbildschirmsichtbar = false;
    EnableHauptmenueItemStartseite(true);
}

void TkvHauptWin::ReinitProjectUndQSO() {
    if (oKVModulHauptFkt)
        if (auto* log = oKVModulHauptFkt->ModulAls<TKVModulLogBasis>(eHauptModul_Log)) log->ReinitProjectUndQSO();
}

// ---------------------------------------------------------------- window messages

void TkvHauptWin::WMHideall_(TMessage&) {
    Trace(u"TkvHauptWin.WMHideall in", 1);
    // Only a tab that was really cleared restarts the panel refresh and the preloading; the latter
    // may have ended while a module was open.
    if (hideall_(true, false)) {
        QSLPortale().EQSLFensterWiederZeigen();
        TimerAktualisiereRechts->SetEnabled(true);
        timerPreloadsKVHaupt_->SetEnabled(true);
    }
    Trace(u"TkvHauptWin.WMHideall out", 2);
}

void TkvHauptWin::ZeigeQSOEingabe() {
    if (oKVModulHauptFkt && hideall_(false, false)) {
        VersteckeStartbildschirm();
        oKVModulHauptFkt->HauptFkt(eHauptModul_LE, eHauptFkt_ShowHaupt, eNebenFkt_None, false, 0, {}, nullptr, nullptr,
                                   0);
    }
}

void TkvHauptWin::WMHideallshowsat(TMessage& m) {
    Trace(u"TkvHauptWin.WMHideallshowsat in", 1);
    const bool gesperrt = Visible() && oScreenSS && ScreenSS().LockHauptWin(u"WMHideallshowsat");
    if (hideall_(false, false)) {
        VersteckeStartbildschirm();
        // One handler for two messages: the map is requested with true and 1, the list with false
        // and 0.
        const bool karte = m.Msg == WMHideallshowsatmap;
        if (oKVModulHauptFkt)
            oKVModulHauptFkt->HauptFkt(eHauptModul_Sat, eHauptFkt_ShowHaupt, eNebenFkt_None, karte, karte ? 1 : 0, {},
                                       nullptr, nullptr, 0);
    }
    if (gesperrt) ScreenSS().UnlockHauptwin(u"WMHideallshowsat");
    Trace(u"TkvHauptWin.WMHideallshowsat out", 2);
}

void TkvHauptWin::WMZeigeContestbrow_(TMessage& m) {
    m.Result = 0;
    if (oKVModulHauptFkt)
        if (auto* c = oKVModulHauptFkt->ModulAls<TKVModulContestBasis>(eHauptModul_Contest))
            c->ZeigeContestbrow(static_cast<Integer>(m.WParam));
    // Answers 1 even without a contest module, so the sender learns only that the message was
    // handled.
    m.Result = 1;
}

void TkvHauptWin::WMLENeuOeffnen_(TMessage&) {
    Trace(u"TkvHauptWin.WMLENeuOeffnen in", 1);
    try {
        // The layout the entry's switch chose goes into the active logbook before it reopens.
        if (oProjecte)
            if (TdbProject* p = Projecte().getAktProject()) {
                p->setaktlbmode(ProgrammFkt().nextaktlbmode);
                p->Change(eDBChangeStd, u"WMLENeuOeffnen");
            }
        if (KV7(eKV7FktAllg)) {
            // Menu, bar and action manager are deleted and their pointers cleared, so that they
            // are built anew. hauptMenuItemBarStartseite pointed into the deleted menu; the
            // destructor tests it and would otherwise use a dead object.
            delete hauptmenue__;
            hauptmenue__ = nullptr;
            delete hauptmenuebar_;
            hauptmenuebar_ = nullptr;
            delete actionmanager;
            actionmanager = nullptr;
            hauptMenuItemBarStartseite = nullptr;
        }
        // Runs after the new layout is stored in the logbook and the old menu is gone.
        ZeigeQSOEingabe();
    } catch (...) {
        Prot(u"KVHaupt exception LENeuOeffnen");
    }
    Trace(u"TkvHauptWin.WMLENeuOeffnen out", 2);
}

void TkvHauptWin::WMLEFotobox_(TMessage&) {
    Trace(u"TkvHauptWin.WMLEFotobox in", 1);
    // True only during the call that opens the entry, so a later normal opening does not start
    // with the photo box.
    ProgrammFkt().LEStartMitFotobox = true;
    menueQSOEingabeClick(nullptr);
    ProgrammFkt().LEStartMitFotobox = false;
    Trace(u"TkvHauptWin.WMLEFotobox out", 2);
}

void TkvHauptWin::WMProgrammBeenden_(TMessage&) {
    hideall_(false, false);
    Close();
}

void TkvHauptWin::WMRebuild_(TMessage& m) {
    // Progress display driven by messages: 1 opens it with a text, 2 moves the bar, 3 hides both
    // again. Other values do nothing.
    switch (m.WParam) {
    case 1: {
        // A length-prefixed 8-bit text.
        const auto* p = reinterpret_cast<const unsigned char*>(m.LParam);
        // The first byte gives the length and the characters follow: the bytes 3, 'A', 'B', 'C'
        // give "ABC". LParam is a pointer, so the text must stay valid until this handler has run.
        // A null pointer gives an empty caption.
        String t;
        if (p) t = AnsiToString(AnsiString(reinterpret_cast<const char*>(p + 1), p[0]));
        eFortschrittlabel_->SetCaption(t);
        eFortschrittlabel_->SetVisible(true);
        eFortschritt_->SetMin(0);
        // Positions sent with value 2 are therefore parts of 10000: 2500 fills a quarter of the
        // bar.
        eFortschritt_->SetMax(10000);
        eFortschritt_->SetVisible(true);
        eFortschrittlabel_->Repaint();
        break;
    }
    case 2:
        eFortschritt_->SetPosition(static_cast<Integer>(m.LParam));
        eFortschritt_->Repaint();
        break;
    case 3:
        eFortschrittlabel_->SetCaption(u"");
        eFortschrittlabel_->SetVisible(false);
        eFortschritt_->SetPosition(0);
        eFortschritt_->SetVisible(false);
        break;
    default:
        break;
    }
}

void TkvHauptWin::WMSchliessestartfenster_(TMessage&) {
    if (KV7(eKV7FktStartfenster) && oStartWinCtrl) {
        Trace(u"TkvHauptWin.WMSchliessestartfenster in", 1);
        // The second half of the start window's end: startfenstertimerTimer asked it to close, and
        // it is freed here.
        FreigebeStartfenster();
        Trace(u"TkvHauptWin.WMSchliessestartfenster out", 2);
    }
}

void TkvHauptWin::WMThreadHandshake(TMessage& m) {
    // 0 stands for not done and is the answer while background work is halted; 1 reports that the
    // service took the request.
    m.Result = 0;
    // While background work is halted the request stays pending for a later pass.
    if (ProgrammFkt().hintergrundstop) return;
    bool r = false;
    if (m.Msg == WMOnlineLogThread) r = OnlineLog().OnlineLogAnThread();
    else if (m.Msg == WMEQSLThread) r = QSLPortale().EQSLAnThread();
    else if (m.Msg == WMTetherThread) r = AppLink().TetherAnThread();
    else if (m.Msg == WMCallCloudThread) r = Callbook().CallCloudAnThread();
    else if (m.Msg == WMClusterCloudThread) r = OnlineLog().ClusterCloudAbfrage();
    m.Result = r ? 1 : 0;
}

// ---------------------------------------------------------------- close

void TkvHauptWin::StoppeHintergrundAktivitaeten(bool stop, bool& aktiv) {
    // The old state is read before it is overwritten, so a caller can put it back later.
    // WMThreadHandshake goes by this flag.
    aktiv = ProgrammFkt().hintergrundstop;
    ProgrammFkt().hintergrundstop = stop;
}

void TkvHauptWin::SchliessenErneut(TObject*) {
    // Switched off first, because FormCloseQuery turns the timer on again if the program still has
    // to wait.
    CloseMeldungTimer->SetEnabled(false);
    Close();
}

// Walks the tree of owned components and stops each enabled timer it finds. Null is allowed and
// ends the walk.
void TkvHauptWin::DisableTimer(TComponent* c) {
    if (!c) return;
    for (Integer i = 0; i < c->ComponentCount(); ++i) {
        TComponent* k = c->Components(i);
        if (auto* t = dynamic_cast<TTimer*>(k)) {
            if (t->Enabled()) t->SetEnabled(false);
        } else {
            DisableTimer(k);
        }
    }
}

// Decides step by step whether the program may end. A preload, an open module, a refusal, a no to
// the question or a busy statistics module each answer with CanClose = false. Only after these
// tests is anything shut down, in the order background work, worker threads, devices and then, in
// DoFormDestroy, the data.
void TkvHauptWin::FormCloseQuery(TObject*, bool& CanClose) {
    CanClose = true;
    try {
        // The data is already closed, so a further close request ends the program at once instead
        // of running the shutdown twice.
        if (warformdestroy) {
            Prot(u"KVHaupt cq out (halt)");
            CanClose = false;
            Beende(1);
            return;
        }
        if (inpreload) {
            CanClose = false;
            closeverlangtinpreload = true;
            Prot(u"KVHaupt cq out (IP)");
            return;
        }
        closeverlangtinpreload = false;
        Prot(u"KVHaupt cq in");
        TKVModulHauptFkt* d = oKVModulHauptFkt;
        const bool le = d && d->ArbeitAufHaupttab(eHauptModul_LE);
        const bool me = d && d->ArbeitAufHaupttab(eHauptModul_Label);
        const bool cl = d && d->ArbeitAufHaupttab(eHauptModul_Contest);
        if (le || me || cl) {
            // A QSO being typed is saved or given up after a question before the entry leaves the
            // main tab; on Cancel the entry stays and nothing closes.
            auto* lem = le ? d->ModulAls<TKVModulLEBasis>(eHauptModul_LE) : nullptr;
            if (lem && !lem->QSOVorEndeSichern()) {
                CanClose = false;
                Prot(u"KVHaupt cq out (QSO)");
                return;
            }
            // With a module on the main tab, closing leads back to the start page and does not end
            // the program; that takes another close request. The message is posted so that the tab
            // is cleared after this query has returned.
            PostMessage(Handle(), WMHideall, 0, 0);
            CanClose = false;
            auto jn = [](bool b) { return b ? String(u"ja") : String(u"nein"); };
            Prot(u"KVHaupt cq out (LE:" + jn(le) + u"/" + jn(me) + u"/" + jn(cl) + u")");
            return;
        }
        if (!hideall_(!felder_.keineCloseFrage, false)) {
            CanClose = false;
            Prot(u"KVHaupt cq out (hideall)");
            return;
        }
        const bool frageEnde = oSetups && oSetups->getWeitere()->FrageEnde;
        bool gefragt = false;
        auto frage = [] {
            // Without the message service the answer counts as no, so the program stays open.
            return oMessages && oMessages->qkJaNeinFrage(Uebersetze(u"Beenden"), u"", Uebersetze(u"Korvane beenden?"), true);
        };
        if (!felder_.keineCloseFrage && frageEnde) {
            gefragt = true;
            if (!frage()) {
                CanClose = false;
                Prot(u"KVHaupt cq out (nein)");
                return;
            }
        }
        auto* label = d ? d->ModulAls<TKVModulLabelBasis>(eHauptModul_Label) : nullptr;
        // Read before the second hideall_, which may take the label module off.
        const bool labelAktiv = label && label->Aktiv();
        if (!hideall_(!felder_.keineCloseFrage && !gefragt, false)) {
            CanClose = false;
            Prot(u"KVHaupt cq out 3");
            return;
        }
        // With FrageEnde on, the question was already asked above and gefragt is true. This second
        // place therefore asks only when the option is off but the label module was active.
        if (!felder_.keineCloseFrage && !gefragt && (frageEnde || labelAktiv)) CanClose = frage();
        Repaint();
        if (CanClose) {
            TKVModul* stat = d ? d->Modul(eHauptModul_Statistik) : nullptr;
            const String meldung = stat ? stat->CloseMeldung() : String();
            // A message from the statistics module means that it is still busy. The text is shown
            // in a progress window and the timer repeats the close request after 2 s, until the
            // message is empty.
            if (!meldung.empty()) {
                if (!CloseMeldungCtrl) {
                    CloseMeldungCtrl = std::make_unique<TFortschrittWinCtrl>();
                    CloseMeldungCtrl->Init(this, Uebersetze(u"Warte auf Programmende"), meldung, 0, false, false, false);
                    if (!CloseMeldungTimer) {
                        CloseMeldungTimer = new TTimer(this);
                        CloseMeldungTimer->SetName(u"CloseMeldungTimer");
                        CloseMeldungTimer->SetEnabled(false);
                        CloseMeldungTimer->SetInterval(2000);
                        CloseMeldungTimer->OnTimer = [this](TObject* s) { SchliessenErneut(s); };
                    }
                    // The window is created once and kept over the repeated attempts; later passes
                    // only update its text.
                    CloseMeldungCtrl->Execute();
                }
                bool abbruch = false;
                CloseMeldungCtrl->UpdateAnzeige(meldung, 0, abbruch, 0);
                CloseMeldungTimer->SetEnabled(true);
                CanClose = false;
                Prot(u"KVHaupt cq out (Statistik)");
                return;
            }
            CloseMeldungCtrl.reset();
            if (oDates) Dates().AbbruchWaits = true;
            if (ICatSS* cat = StationsGeraete().Cat(); cat && cat->isOpen()) cat->close(false, u"Formclose", true);
            bool aktiv = false;
            // Halted before the threads are ended, so that WMThreadHandshake takes no new
            // requests. The former state in `aktiv` is not needed, because nothing is resumed.
            StoppeHintergrundAktivitaeten(true, aktiv);
            Prot(u"KVHaupt cq 2");
            DXCluster().Stop();
            Prot(u"KVHaupt cq 3");
            // From here on the resize and start timers leave without doing anything.
            felder_.closeverlangt = true;
            // Every worker thread is ended before any table closes, each on its own: one that
            // fails does not keep the others running.
            const std::pair<const char16_t*, std::function<void()>> threads[] = {
                {u"stopAktionen", [] { OnlineLog().StopAktionen(); }},
                {u"OnlineLog", [] { OnlineLog().OnlineLogThreadBeenden(); }},
                {u"eQSL", [] { QSLPortale().EQSLThreadBeenden(); }},
                {u"Tether", [] { AppLink().TetherThreadBeenden(); }},
                {u"CallCloud", [] { Callbook().CallCloudThreadBeenden(); }},
                {u"ClusterCloud", [] { OnlineLog().ClusterCloudThreadBeenden(); }},
            };
            for (const auto& [name, f] : threads) try {
                    f();
                } catch (...) {
                    Prot(u"KVHaupt cq Exc Threads " + String(name));
                }
            Prot(u"KVHaupt cq 4");
            try {
                Startseite().SpeicherFensterKoordinaten();
            } catch (...) {
                Prot(u"KVHaupt cq e6");
            }
            try {
                Prot(u"KVHaupt cq 6");
                Prot(u"KVHaupt cq 7");
                ISoundSS* klang = StationsGeraete().Sound();
                // Unlike at the start, both closing sounds are played when both options are on;
                // keineMusik suppresses both.
                if (klang && !felder_.keineMusik && oSetups) {
                    if (oSetups->getAnimation()->StartMusik) klang->PlayWAV(u"Programmende.wav");
                    if (oSetups->getAnimation()->StartCW) klang->PlayWAV(u"73.wav");
                }
                AppLink().TetherSchliessen();
                DXCluster().Schliessen();
                Prot(u"KVHaupt cq 5");
            } catch (...) {
                Prot(u"KVHaupt cq e5");
            }
            Prot(u"KVHaupt cq 8");
            // Comes after the threads have been told to end, because it closes the tables they
            // work on.
            DoFormDestroy();
        }
        Prot(u"KVHaupt cq out");
    } catch (...) {
        // The program ends here; what the settings hold is written first unless the destroy
        // routine got that far (or they were never read).
        Prot(u"KVHaupt exception FCQ");
        CanClose = false;
        // EntferneAlleDateien clears allfilesopen before it writes the settings, so this condition
        // also prevents a second write after a failure later in the shutdown.
        if (!warformdestroy && allfilesopen && oSetups && !oSetups->getWeitere()->Upd.Datenbankenschnellschliessen) {
            try {
                SchreibeSetups(false, false);
            } catch (...) {
                ProtokolliereAusnahme(u"TkvHauptWin.FormCloseQuery SchreibeSetups");
            }
        }
        Beende(1);
    }
}

void TkvHauptWin::SpeicherFensterKoordinaten() {
    if (!oSetups) return;
    // Works on a copy of the whole layout and hands it back at the end, so the values not touched
    // here are kept.
    ToSetupLayout l = *oSetups->getLayout();
    const TWindowState zustand = WindowState();
    // 1 stands for a normal window and 0 for any other state. A maximised window stores only its
    // position in separate fields, so the normal size survives; a minimised one leaves all
    // coordinates alone.
    l.HauptWinState = zustand == wsNormal ? 1 : 0;
    if (zustand == wsNormal) {
        l.HauptWinTopNormal = Top();
        l.HauptWinLeftNormal = Left();
        l.HauptWinWidth = Width();
        l.HauptWinHeight = Height();
    } else if (zustand == wsMaximized) {
        l.HauptWinTopMax = Top();
        l.HauptWinLeftMax = Left();
    }
    SchreibeProtokoll(u"KVF9:" + IntToStr(Left()) + u"/" + IntToStr(Top()) + u"/" + IntToStr(Width()) + u"/" +
                      IntToStr(Height()));
    oSetups->setLayout(std::move(l));
}

void TkvHauptWin::InitFensterGroesse() {
    if (!oSetups) return;
    const bool gesperrt = Visible() && oScreenSS && ScreenSS().LockHauptWin(u"InitFensterGroesse");
    // The layout calls may change this flag. It is put back after the catch, so it keeps its old
    // value after a failure as well.
    const bool warKeinResize = felder_.keinformresize;
    try {
        LayoutObjekt().InitFensterGroesseHauptwin(this, false, true);
        LayoutObjekt().ResetFensterGroesseHauptwin(this);
    } catch (...) {
        ProtokolliereAusnahme(u"TkvHauptWin.InitFensterGroesse");
    }
    felder_.keinformresize = warKeinResize;
    if (gesperrt) ScreenSS().UnlockHauptwin(u"InitFensterGroesse");
}

// Releases the program's data in a fixed order: timers first, so that none reads closed data, then
// the maps, the settings and logbook, an optional backup and finally the databases. warformdestroy
// is set after the catch, so the routine counts as done even after a failure.
void TkvHauptWin::DoFormDestroy() {
    try {
        Prot(u"KVHaupt fd in");
        Prot(u"KVHaupt fd 2");
        if (StartseiteRolle().Registriert() && oSetups) {
            const Integer seite = Startseite().KalenderSeite();
            // Only pages 1 and 2 are kept; any other value is stored as 0.
            oSetups->getWeitere()->KalenderSeitebeiStart = static_cast<Byte>(seite == 1 || seite == 2 ? seite : 0);
        }
        DisableTimer(Application);
        DisableTimer(this);
        if (oDates) Dates().AbbruchWaits = true;
        Prot(u"KVHaupt fd 3");
        KarteDaten().DeInit();
        Prot(u"KVHaupt fd 4");
        bool zuvuzev = false;
        EntferneAlleDateien(zuvuzev, true);
        if (!felder_.keinAutoBackup && oSetups && oSetups->getBackup()->Autobackup && WartungsdiensteRolle().Registriert()) {
            // The backup runs after the logbook is closed. This second call does not write the
            // settings again, because the first one cleared allfilesopen.
            EntferneAlleDateien(zuvuzev, true);
            Wartungsdienste().AutoBackup();
        }
        Prot(u"KVHaupt fd 5");
        // The flag makes sure that databases which were opened are closed, and closed once. Names
        // of those still open are only logged.
        if (IsamInitialisiert && oDBFkt) {
            String offen;
            oDBFkt->Schliesse_Datenbanken(offen);
            IsamInitialisiert = false;
            if (!offen.empty()) Prot(u"KVHaupt fd offene DB " + offen);
        }
        Prot(u"KVHaupt fd 6");
        Prot(u"KVHaupt fd 7");
    } catch (...) {
        Prot(u"KVHaupt exception DoFormDestroy");
    }
    if (oSetups && oSetups->getWeitere()->Upd.StartSupportCenterBeiClose) Wartungsdienste().StartSupportCenter();
    warformdestroy = true;
}

// Writes the settings and closes the logbook and the data around it. `Zuvuzev_da` tells the caller
// whether a logbook was active. A repeated call is possible: the settings are skipped then.
void TkvHauptWin::EntferneAlleDateien(bool& Zuvuzev_da, bool auchmem) {
    Zuvuzev_da = false;
    try {
        Prot(u"KVHaupt E 1");
        if (oProgrammFkt) oProgrammFkt->SetBtnWebQSOCaption(Uebersetze(u"Beendet"));
        if (oPreloadsFkt) oPreloadsFkt->Entfernen();
        // After a start without databases only the preloads had to go.
        if (!IsamInitialisiert) return;
        const bool warOffen = allfilesopen;
        // Cleared before anything is closed, so other code no longer counts on open files. The old
        // value decides about writing the settings.
        allfilesopen = false;
        for (Integer i = 2; i <= 27; ++i) Prot(u"KVHaupt E " + IntToStr(i));
        Prot(u"KVHaupt E 28");
        Prot(u"KVHaupt E 29");
        // Settings are written only when they were read: a start that could not read them must
        // not store defaults over them.
        if (warOffen && oSetups && !oSetups->getWeitere()->Upd.Datenbankenschnellschliessen) SchreibeSetups(false, false);
        Prot(u"KVHaupt E 30");
        if (AlleDateienHooks().ClusterSchliessen) AlleDateienHooks().ClusterSchliessen();
        if (AlleDateienHooks().DXCCAwardSchliessen) AlleDateienHooks().DXCCAwardSchliessen();
        Prot(u"KVHaupt E 31");
        if (oProjecte) {
            // Has to be read before the logbook is closed in the next step.
            Zuvuzev_da = oProjecte->aktProject != nullptr;
            oProjecte->closeAktProject();
        }
        Prot(u"KVHaupt E 32");
        if (oProjecte) oProjecte->closeAktLabel();
        Prot(u"KVHaupt E 33");
        Prot(u"KVHaupt E 34");
        (void)auchmem;
        Prot(u"KVHaupt E 35");
        if (oVerzeichnisse) Verzeichnisse().Entferne();
        Prot(u"KVHaupt E 36");
    } catch (...) {
        Prot(u"KVHaupt exception EntferneAlleDateien");
    }
}

// ---------------------------------------------------------------- start window and start-up helpers

// Steps: 0 creates and shows the start window; 1 "Öffne Datenbanken...", 2 "Initialisiere
// Karten...", 3 and 8 "Initialisiere Hauptfenster...", 4 "Lade Zuvuzev..." with the logbook's
// stored QSO count as maximum, 5 the position when it is a multiple of 1000, 6 "Öffne Zuvuzev...",
// 7 "Initialisiere Kalender...", 10 the position; others only trace.
void TkvHauptWin::DoStartfenster(Integer schritt, Integer position) {
    Trace(u"TkvHauptWin.DoStartfenster in " + IntToStr(schritt));
    try {
        auto text = [](const char16_t* t, Integer pos = 0, Integer max = 0) {
            if (oStartWinCtrl) oStartWinCtrl->UpdateAnzeige(AnsiToString(StringToAnsi(Uebersetze(t))), pos, max);
        };
        switch (schritt) {
        case 0:
            // An earlier start window is freed first, since the pointer is overwritten in the next
            // line.
            FreigebeStartfenster();
            oStartWinCtrl = new TStartWinCtrl();
            oStartWinCtrl->Init(Application, this);
            oStartWinCtrl->Execute();
            break;
        case 1: text(u"Öffne Datenbanken..."); break;
        case 2: text(u"Initialisiere Karten..."); break;
        case 3:
        case 8: text(u"Initialisiere Hauptfenster..."); break;
        case 4: {
            TdbProject* p = oProjecte ? oProjecte->aktProject : nullptr;
            // Without an active logbook the maximum is 0.
            text(u"Lade Zuvuzev...", 0, p ? p->QSOAnzahl() : 0);
            break;
        }
        case 5:
            // Positions 1000, 2000 and so on are shown, those between are skipped; 0 is shown too,
            // as 0 % 1000 is 0.
            if (oStartWinCtrl && position % 1000 == 0) oStartWinCtrl->UpdateAnzeige(u"", position, 0);
            break;
        case 6: text(u"Öffne Zuvuzev..."); break;
        case 7: text(u"Initialisiere Kalender..."); break;
        case 10:
            if (oStartWinCtrl) oStartWinCtrl->UpdateAnzeige(u"", position, 0);
            break;
        default: break;
        }
        // Without the start window switch, waiting messages are handled here so that the new text
        // gets drawn. The step that creates the window is left out.
        if (!KV7(eKV7FktStartfenster) && schritt != 0 && oStartWinCtrl) Application->ProcessMessages();
    } catch (...) {
        ProtokolliereAusnahme(u"TkvHauptWin.DoStartfenster");
    }
    Trace(u"TkvHauptWin.DoStartfenster out " + IntToStr(schritt));
}

// Brings the stored QSO count of the active logbook up to date. Without a logbook, or if its QSO
// table does not open, the stored number stays. With `anzeigen` the start window follows the
// steps; startfenstertimerTimer passes false.
void TkvHauptWin::ZaehleQSOBeiStart(bool anzeigen) {
    Trace(u"TkvHauptWin.ZaehleQSOBeiStart in", 1);
    TdbProject* p = oProjecte ? oProjecte->aktProject : nullptr;
    TdbTreiber* tr = oDBFkt ? oDBFkt->Dummy() : nullptr;
    if (p && oDatQSO && oDatQSO->Open(&p->QSOSicht(), eLbLog, tr, eTreiberSQLite)) {
        try {
            if (anzeigen && !KV7(eKV7FktLayout)) DoStartfenster(4, 0);
            // The logbook's header is copied before counting and written back afterwards, so that
            // only the new count remains as a change.
            const TLZuvuzev ll = p->getLL_();
            Integer anzahl = 0;
            {
                // The block ends before the table is closed below, so the QSO object is gone by
                // then. Its locks are released in the reverse order.
                TdbQSO qso(&p->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
                qso.LockDB(true);
                qso.ReadLockFileBlock();
                const Integer n = qso.Zaehle(u"", u"*");
                // The record count is the answer; the older look walked the table once while the
                // window was young, which a SQLite table does not need to know its count.
                anzahl = n;
                if (anzeigen) DoStartfenster(10, anzahl);
                qso.UnLockFileBlock();
                qso.LockDB(false);
            }
            p->setLL(ll);
            p->setQSOAnzahl(anzahl);
            p->Change(eDBChangeStd, u"ZaehleQSOBeiStart");
            if (anzeigen) DoStartfenster(6, 0);
        } catch (...) {
            ProtokolliereAusnahme(u"TkvHauptWin.ZaehleQSOBeiStart");
        }
        // Stands after the catch: the table opened in the condition above is closed after a failed
        // count too.
        oDatQSO->Close(&p->QSOSicht(), eLbLog, false, tr, eTreiberSQLite);
    }
    Trace(u"TkvHauptWin.ZaehleQSOBeiStart out", 2);
}

void TkvHauptWin::KorrigiereWebbrowHtm() {
    try {
        if (!oSetups) return;
        const String datei = IncludeTrailingPathDelimiter(oSetups->getDirs()->DirEtc) + u"webbrow.htm";
        if (!FileExists(datei)) return;
        TStringList z;
        z.LoadFromFile(datei);
        bool geaendert = false;
        for (Integer i = 0; i < z.Count(); ++i) {
            String s = z[i];
            const String vorher = s;
            // Versions 4 and 5 both become 6, whatever their case: "KORVANE5" turns into
            // "Korvane6".
            s = StringReplace(s, u"Korvane4", u"Korvane6", rfReplaceAll | rfIgnoreCase);
            s = StringReplace(s, u"Korvane5", u"Korvane6", rfReplaceAll | rfIgnoreCase);
            if (s != vorher) {
                z.Put(i, s);
                geaendert = true;
            }
        }
        // The file is written only when a line really changed, so later starts leave it alone.
        if (geaendert) z.SaveToFile(datei);
    } catch (...) {
        ProtokolliereAusnahme(u"TkvHauptWin.KorrigiereWebbrowHtm");
    }
}

void TkvHauptWin::ErsetzeFlaggen() {
    // Flag pictures delivered beside the program (and in the update folder) replace the stored
    // ones once: a file taken over is deleted.
    struct TFlagge {
        const char16_t* datei;
        Integer nr;
    };
    // The number in a file name is the number of the flag it replaces, and a "k" marks the small
    // picture: "37k.bmp" replaces the small flag 37. The lists ending in Upd are looked for in the
    // update folder.
    static const TFlagge gross[] = {{u"256.bmp", 256}, {u"338.bmp", 338}, {u"516.bmp", 516}, {u"37.bmp", 37},
                                    {u"291.bmp", 291}, {u"46.bmp", 46},   {u"517.bmp", 517}, {u"518.bmp", 518},
                                    {u"519.bmp", 519}, {u"520.bmp", 520}, {u"521.bmp", 521}, {u"238.bmp", 238},
                                    {u"241.bmp", 241}};
    static const TFlagge grossUpd[] = {{u"522.bmp", 522}, {u"296.bmp", 296}, {u"247.bmp", 247}, {u"152.bmp", 152}};
    static const TFlagge klein[] = {{u"256k.bmp", 256}, {u"338k.bmp", 338}, {u"516k.bmp", 516}, {u"37k.bmp", 37},
                                    {u"291k.bmp", 291}, {u"46k.bmp", 46},   {u"517k.bmp", 517}, {u"518k.bmp", 518},
                                    {u"519k.bmp", 519}, {u"520k.bmp", 520}, {u"521k.bmp", 521}, {u"238k.bmp", 238},
                                    {u"241k.bmp", 241}, {u"201k.bmp", 201}};
    static const TFlagge kleinUpd[] = {{u"522k.bmp", 522}, {u"296k.bmp", 296}, {u"247k.bmp", 247}, {u"152k.bmp", 152}};
    const String upd = oSetups ? IncludeTrailingPathDelimiter(oSetups->getDirs()->DirUpdate) : String();
    auto ersetze = [&](bool kl, const String& ordner, const auto& liste) {
        // An unset folder, or one that is just the root, is skipped, so no picture is looked for
        // or deleted there.
        if (ordner.empty() || ordner == u"/") return;
        for (const TFlagge& f : liste) {
            const String datei = ordner + f.datei;
            if (!FileExists(datei)) continue;
            try {
                // The file is deleted only when the replacement reports success; otherwise it
                // stays and is tried again at the next start. The try block covers a single file,
                // so one bad picture does not stop the rest.
                if (QSLBilder().FlaggeErsetzen(kl, datei, f.nr)) DeleteFile(datei);
            } catch (...) {
                ProtokolliereAusnahme(u"TkvHauptWin.ErsetzeFlaggen");
            }
        }
    };
    ersetze(false, PfadProg, gross);
    ersetze(false, upd, grossUpd);
    ersetze(true, PfadProg, klein);
    ersetze(true, upd, kleinUpd);
}

// The log list behind the result of an online service; without the log module the result shows
// over the start page, with no notice of its own.
void TkvHauptWin::ZeigeZuvuzevHinterErgebnis() {
    auto* log = oKVModulHauptFkt ? oKVModulHauptFkt->ModulAls<TKVModulLogBasis>(eHauptModul_Log) : nullptr;
    if (log && log->ZeigtLogListe()) ZeigeZuvuzev(eShowZuvuzev, nullptr);
}

void TkvHauptWin::WMEQSLInbox_(TMessage&) {
    Trace(u"TkvHauptWin.WMEQSLInbox in", 1);
    // The list is shown first, so that the service's window comes up over it.
    ZeigeZuvuzevHinterErgebnis();
    QSLPortale().EQSLInbox(oProjecte ? oProjecte->aktProject : nullptr);
    Trace(u"TkvHauptWin.WMEQSLInbox out", 2);
}

void TkvHauptWin::WMEQSLErgebnis_(TMessage& m) {
    const String name = m.Msg == WMLOTWErgebnis ? u"WMLOTWErgebnis" : m.Msg == WMQRZCOMErgebnis ? u"WMQRZCOMErgebnis"
                                                                                               : u"WMEQSLErgebnis";
    Trace(u"TkvHauptWin." + name + u" in", 1);
    ZeigeZuvuzevHinterErgebnis();
    // The kind passed on follows the message: 1 for the LotW result, 21 for QRZCOM and 2 for eQSL.
    const Integer art = m.Msg == WMLOTWErgebnis ? 1 : m.Msg == WMQRZCOMErgebnis ? 21 : 2;
    TdbProject* p = oProjecte ? oProjecte->aktProject : nullptr;
    // Without an active logbook the service gets a null pointer and an empty name.
    QSLPortale().ShowEQSLErgebnis(art, p, p ? StringToAnsi(p->Name()) : AnsiString(), false);
    Trace(u"TkvHauptWin." + name + u" out", 2);
}

void TkvHauptWin::WMReopenRechts_(TMessage& m) {
    Trace(u"TkvHauptWin.WMReopenRechts in", 1);
    if (TRechtsCtrlInterface* r = RechtsCtrl_()) {
        // Set only when there is a right panel; without one the sender's result value stays as it
        // was.
        m.Result = 1;
        r->Aktualisieren(false, true, true);
    }
    Trace(u"TkvHauptWin.WMReopenRechts out", 2);
}
