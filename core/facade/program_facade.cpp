// TProgrammFkt: deciding operations, messages, trace monitor and the forwarding table.
#include "core/facade/program_facade.h"

#include "core/settings/setups.h"
#include "foundation/global_routines.h"
#include "foundation/lifetime.h"
#include "foundation/modul_fehlt.h"
#include "foundation/services.h"
#include "foundation/ssobject.h"
#include "platform/rtl/mainthread.h"

#include <algorithm>
#include <cmath>

// Gives the program one object through which it reaches the main window, the cached settings,
// lexicon and export controllers, the trace monitor and the messages to open forms. Many methods
// only check hauptwin_ and pass the call on, answering null, false or an empty string without a
// main window. Work that belongs to other modules goes through the callbacks in dienste_, which
// are tested before use because they can be unset. Trace lines and broadcasts from worker threads
// are queued to the main thread. ProgrammFktModulStart creates the object and installs its hooks;
// ProgrammFktModulEnde removes the hooks before deleting it.
TProgrammFkt* oProgrammFkt = nullptr;

TProgrammFkt& ProgrammFkt() { return Gestartet(oProgrammFkt, "TProgrammFkt"); }

namespace {

// Number of message texts from MeldunganAlle that are still alive. Atomic, because the last
// reference to a text can be dropped on another thread than the one that created it.
std::atomic<int> g_texteLebend{0};

// Controllers are stamped with this number and thrown away once it no longer matches. Without a
// settings object it is 0.
Integer AktSetupID() { return oSetups ? oSetups->getSetupAllg()->setupid : 0; }
// Without a settings object no feature of the generation-7 look is active.
bool KV7(enumKV7Fkt e) { return oSetups && oSetups->KV7Fkt(e); }

// Runs a step of a window or controller; a failure is written for the calling method and the
// program goes on.
template <class F>
void Schlucken(F&& f, std::source_location wo = std::source_location::current()) {
    // The default argument is evaluated at the call site, so the log names the calling method and
    // not this helper. Callers learn nothing of a failure from here and have to check their own
    // result, such as a controller pointer that is still null.
    try {
        f();
    } catch (...) {
        ProtokolliereAusnahme(MethodenName(wo));
    }
}

}  // namespace

namespace kv::detail {
int MeldungsTexteLebend() { return g_texteLebend.load(); }
}  // namespace kv::detail

TProgrammFkt::TProgrammFkt() = default;

// Queued calls capture this; they have to go before the object does, or the main thread would run
// them on freed memory.
TProgrammFkt::~TProgrammFkt() { RemoveQueuedCalls(this); }

IKVHauptControlLayout* TProgrammFkt::Layout() const { return hauptwin_ ? hauptwin_->KVHauptControlLayout() : nullptr; }

void TProgrammFkt::RegistriereSQLMonitor(TFormSQLMonitor* f) { sqlmonitor_.store(f); }

void TProgrammFkt::EntferneSQLMonitor(TFormSQLMonitor* f) {
    TFormSQLMonitor* erwartet = f;
    // Clears the pointer only if it still holds f, so a monitor registered in the meantime stays
    // in place. The exchange overwrites its first argument on failure, hence the local copy.
    sqlmonitor_.compare_exchange_strong(erwartet, nullptr);
}

// ---------------------------------------------------------------------------------------------
// Cached controllers

void TProgrammFkt::PruefeEinstellungenCtrl() {
    // A controller stamped 4 is dropped once the current setup id is 5, and also when it has
    // marked itself as invalid. The next user then builds a new one.
    if (EinstellungenKVCtrl && (EinstellungenKVCtrl->PreloadUngueltig || EinstellungenKVCtrl->setupid != AktSetupID()))
        EinstellungenKVCtrl.reset();
}

// Reuses the preloaded controller when it is still valid, otherwise creates one, runs it and
// afterwards applies what the user changed. Creation and execution are guarded separately, so a
// failure in one is logged and the code behind it still decides what happens to the controller.
void TProgrammFkt::ShowProgrammeinstellungen(enumProgEinstellungStart start) {
    PruefeEinstellungenCtrl();
    Schlucken([&] {
        if (EinstellungenKVCtrl)
            EinstellungenKVCtrl->InitMitDaten(start);
        else if (dienste_.EinstellungenInitDirekt)
            EinstellungenKVCtrl = dienste_.EinstellungenInitDirekt(start);
    });
    if (!EinstellungenKVCtrl) {
        // The message appears only when no factory is registered. If the factory failed, the
        // exception has already been logged and the method ends quietly.
        if (!dienste_.EinstellungenInitDirekt) ZeigeModulFehlt(u"Programm-Einstellungen");
        return;
    }
    // Stamped before Execute: if the setup id moves on while the settings are open, the stamp is
    // out of date and the next check discards the controller.
    EinstellungenKVCtrl->setupid = AktSetupID();
    Schlucken([&] {
        const TColor farbeVorher = hauptwin_ ? hauptwin_->Form()->Color() : 0;
        // Colour and maximum size are remembered before Execute, because the settings can be
        // different afterwards and the comparisons below need the old values.
        const Integer maxVorher = oSetups ? oSetups->getLayout()->MaxBildgroesse : 0;
        EinstellungenKVCtrl->Execute();
        if (hauptwin_ && oSetups && farbeVorher != oSetups->HintergrundColor_gc(true, eFarbschemaNo)) {
            // Cleared before FormShow is called directly, so that the handler finds the start page
            // marked as not present.
            hauptwin_->Felder().startseiteda = false;
            hauptwin_->FormShow();
        }
        if (oSetups && oSetups->getLayout()->MaxBildgroesse != maxVorher)
            AendereBildschirmgroesse(oSetups->getLayout()->MaxBildgroesse);
        if (hauptwin_ && hauptwin_->timerPreloadsKVHaupt())
            hauptwin_->timerPreloadsKVHaupt()->SetEnabled(KV7(eKV7FktPreload));
    });
    // Without the preload feature nothing is kept between calls. This line is also reached after a
    // failed Execute, since the exception ends in Schlucken.
    if (!KV7(eKV7FktPreload)) EinstellungenKVCtrl.reset();
}

// Returns true only when this call created the controller. A valid one already in the cache, a
// missing factory and a failed creation all give false.
bool TProgrammFkt::LadeVorProgrammeinstellungen() {
    SQLMonitor(u"TProgrammFkt.LadeVorProgrammeinstellungen in", 1);
    PruefeEinstellungenCtrl();
    bool r = false;
    if (!EinstellungenKVCtrl && dienste_.EinstellungenPreload) {
        Schlucken([&] { EinstellungenKVCtrl = dienste_.EinstellungenPreload(); });
        if (EinstellungenKVCtrl) {
            EinstellungenKVCtrl->setupid = AktSetupID();
            r = true;
        }
    }
    SQLMonitor(u"TProgrammFkt.LadeVorProgrammeinstellungen out", 2);
    return r;
}

// Same pattern as the settings: drop an outdated controller, reuse or create, stamp, execute, and
// keep it only with the preload feature. If none can be created, the method returns without a
// message.
void TProgrammFkt::ZeigeGlossan(const String& thema) {
    if (LexikonCtrl && LexikonCtrl->setupid != AktSetupID()) LexikonCtrl.reset();
    Schlucken([&] {
        if (LexikonCtrl)
            LexikonCtrl->InitMitDaten(thema);
        else if (dienste_.LexikonInitDirekt)
            LexikonCtrl = dienste_.LexikonInitDirekt(thema);
    });
    if (!LexikonCtrl) return;
    LexikonCtrl->setupid = AktSetupID();
    Schlucken([&] { LexikonCtrl->Execute(); });
    if (!KV7(eKV7FktPreload)) LexikonCtrl.reset();
}

void TProgrammFkt::EntfernePreloads() {
    EinstellungenKVCtrl.reset();
    LogExportFkt.reset();
    LexikonCtrl.reset();
}

// Runs an export through the shared LogExportFkt, with InExport set for its duration. Unlike the
// settings and lexicon controllers, the export object is released after every run, whether or not
// preloading is active.
void TProgrammFkt::ShowLogExport(TdbProject* dbProject, enumExportWas was, Integer SortIndex, enumExtern eWohin,
                                 bool& eqslsetze, TqkBrow* brow, bool vonwebQSOAustausch, TdbQSO* EinQSO,
                                 PFortschrittExport FortschrittExport, const AnsiString& contestname) {
    if (LogExportFkt && LogExportFkt->setupid != AktSetupID()) LogExportFkt.reset();
    Schlucken([&] {
        if (LogExportFkt)
            LogExportFkt->InitMitDaten(dbProject);
        else if (dienste_.LogExportInitDirekt)
            LogExportFkt = dienste_.LogExportInitDirekt(dbProject);
    });
    if (LogExportFkt) {
        LogExportFkt->onFortschritt = FortschrittExport;
        InExport = true;
        // An abort request left over from an earlier export must not stop this one, so it is
        // cleared before Execute.
        Exportabbruchangefordert = false;
        LogExportFkt->setupid = AktSetupID();
        Schlucken([&] {
            LogExportFkt->Execute(was, SortIndex, nullptr, eWohin, eqslsetze, brow, vonwebQSOAustausch, EinQSO,
                                  contestname, false);
        });
    }
    // Reached after an exception in Execute too, so InExport cannot stay set.
    InExport = false;
    LogExportFkt.reset();
}

// Works with an export object of its own and leaves LogExportFkt, InExport and the abort flag
// alone. The result is that of Execute, or 0 when there is no factory, no object or an exception.
Integer TProgrammFkt::StartLogExportExtern(TdbProject* dbProjectFest, enumExportWas was, enumExtern eWohin,
                                           bool& eqslsetze, bool vonwebQSOAustausch, TdbQSO* EinQSO,
                                           PFortschrittExport FortschrittExport, bool keindl) {
    Integer r = 0;
    Schlucken([&] {
        if (!dienste_.LogExportInitDirekt) return;
        std::unique_ptr<TLogExportFkt> ex = dienste_.LogExportInitDirekt(dbProjectFest);
        if (!ex) return;
        ex->onFortschritt = FortschrittExport;
        r = ex->Execute(was, 6, nullptr, eWohin, eqslsetze, nullptr, vonwebQSOAustausch, EinQSO, AnsiString(), keindl);
    });
    return r;
}

// ---------------------------------------------------------------------------------------------
// Messages

void TProgrammFkt::HauptwinPostMessage(UINT msg, UInt64 wp, Int64 lp) {
    // Loaded once into a local, so that the check and the use see the same pointer even if another
    // thread changes the registration in between.
    IKVHauptWin* w = hauptwinThreads_.load();
    if (!w) return;
    TCustomForm* f = w->Form();
    // As in the VCL, asking for Handle() creates a missing window, and a window belongs to the
    // thread that creates it. A worker therefore drops the message instead of creating the main
    // window's handle on its own thread.
    if (!f->HandleAllocated() && !IsMainThread()) return;
    PostMessage(f->Handle(), msg, static_cast<WPARAM>(wp), static_cast<LPARAM>(lp));
}

// Waits until the window has handled the message, so a worker blocks for that long. The result 0
// can also mean that nothing was sent, because there is no main window or a worker found no
// handle.
Integer TProgrammFkt::HauptwinSendMessage(UINT msg, UInt64 wp, Int64 lp) {
    IKVHauptWin* w = hauptwinThreads_.load();
    if (!w) return 0;
    TCustomForm* f = w->Form();
    if (!f->HandleAllocated() && !IsMainThread()) return 0;
    return static_cast<Integer>(SendMessage(f->Handle(), msg, static_cast<WPARAM>(wp), static_cast<LPARAM>(lp)));
}

// Sends one message to every form that has a handle. With a non-empty s the caller's lp is
// replaced by a pointer to a shared copy of the text; with an empty s lp goes out as given.
void TProgrammFkt::MeldunganAlle(UINT msg, UInt64 wp, Int64 lp, const String& s) {
    if (!ScreenExists()) return;
    TFormMeldung m;
    m.Meldung = msg;
    m.wp = static_cast<std::uintptr_t>(wp);
    m.lp = static_cast<std::intptr_t>(lp);
    if (!s.empty()) {
        // Counted up here and down in the deleter, so each text is counted once, however many
        // forms hold a reference to it.
        ++g_texteLebend;
        m.text = std::shared_ptr<const String>(new String(s), [](const String* p) {
            delete p;
            --g_texteLebend;
        });
        // The pointer is valid only while a copy of m.text exists. A receiver that needs the text
        // after its handler has returned has to copy it.
        m.lp = reinterpret_cast<std::intptr_t>(m.text->c_str());
    }
    PostToAllForms(m);
}

bool TProgrammFkt::ScreenExists() const { return Screen != nullptr; }

void TProgrammFkt::PostToAllForms(const TFormMeldung& m) {
    if (!Screen) return;
    // The list of forms belongs to the UI thread: a worker's message is sent out from there.
    if (!IsMainThread()) {
        // The message is captured by value, which keeps the text alive while it waits. It is
        // queued under this, so the destructor can remove it.
        QueueOnMainThread([this, m] { PostToAllForms(m); }, this);
        return;
    }
    for (Integer i = 0; i < Screen->FormCount(); ++i) {
        TCustomForm* f = Screen->Forms(i);
        // Forms without a handle are skipped; asking for their handle would create the window only
        // to deliver a message.
        if (!f || !f->HandleAllocated()) continue;
        // Each copy holds the text until its receiver's handler has returned (a nested message loop
        // inside a handler does not release it early); the last copy frees it.
        if (m.text)
            PostMessage(f->Handle(), m.Meldung, m.wp, m.lp, [t = m.text] {});
        else
            PostMessage(f->Handle(), m.Meldung, m.wp, m.lp);
    }
}

void TProgrammFkt::HauptwinSeitenleistenFarben() {
    if (!hauptwin_ || !hauptwin_->Form()) return;
    TLabel* label = hauptwin_->lProduktHinweis();
    if (dienste_.SetzeSeitenleistenFarben) dienste_.SetzeSeitenleistenFarben(hauptwin_->Form(), nullptr, label, nullptr);
    // Off and on again, so that the label takes its new width.
    if (label) {
        label->SetAutoSize(false);
        label->SetAutoSize(true);
    }
}

// ---------------------------------------------------------------------------------------------
// Trace monitor

void TProgrammFkt::SQLMonitor(const String& s, Integer einaus, bool nurwennhintergrund, bool istTimer,
                              bool istresize, bool isttether, double tstart) {
    // Trace calls are frequent, so without a monitor they end here before anything is copied or
    // queued. Relaxed order is enough, because SQLMonitorPrim loads the pointer again before using
    // it.
    if (!sqlmonitor_.load(std::memory_order_relaxed)) return;
    if (!IsMainThread()) {
        QueueOnMainThread(
            [this, s, einaus, nurwennhintergrund, istTimer, istresize, isttether, tstart] {
                SQLMonitorPrim(s, einaus, nurwennhintergrund, istTimer, istresize, isttether, tstart);
            },
            this);
        return;
    }
    SQLMonitorPrim(s, einaus, nurwennhintergrund, istTimer, istresize, isttether, tstart);
}

void TProgrammFkt::SQLMonitorPrim(const String& s, Integer einaus, bool nurwennhintergrund, bool istTimer,
                                  bool istresize, bool isttether, double tstart) {
    // Loaded again, because the monitor can have been unregistered between the queueing of the
    // line and this run.
    TFormSQLMonitor* f = sqlmonitor_.load();
    if (!f) return;
    if (nurwennhintergrund && !f->Checked(eSQLBoxHintergrund)) return;
    if (istTimer && f->Checked(eSQLBoxKeineTimer)) return;
    if (istresize && f->Checked(eSQLBoxKeinResize)) return;
    if (!f->HatBox(eSQLBoxNurTether)) return;
    // With this box ticked only tether lines pass, and they still have to get through the filters
    // above. A tether line that is also a timer line is dropped while eSQLBoxKeineTimer is ticked.
    if (f->Checked(eSQLBoxNurTether) && !isttether) return;
    f->prot(s, einaus, tstart);
}

// Returns the previous state, so that a caller can switch the display off and later restore it.
// Without a monitor nothing changes and the answer is false.
bool TProgrammFkt::SQLMonitorGetSetAnzeige(bool b) {
    TFormSQLMonitor* f = sqlmonitor_.load();
    if (!f) return false;
    const bool alt = f->Checked(eSQLBoxAnzeigen);
    f->SetChecked(eSQLBoxAnzeigen, b);
    return alt;
}

// ---------------------------------------------------------------------------------------------
// Further deciding operations

void TProgrammFkt::RefreshLogBrowser(bool update) {
    if (dienste_.KVLogeingabeamAktiv && dienste_.KVLogeingabeamAktiv()) {
        // Bound by reference, so the chosen callback is not copied. With update set the entry
        // window moves to the last record, otherwise it only refreshes.
        auto& fn = update ? dienste_.LESetzeBrowAufLetztenDS : dienste_.LERefreshBrow;
        if (fn) fn();
    }
    if (update) {
        if (dienste_.UpdateHauptlogNachHintergrundImport) dienste_.UpdateHauptlogNachHintergrundImport();
    } else if (dienste_.HauptLogBrowRefresh) {
        dienste_.HauptLogBrowRefresh();
    }
}

// Sets the flags that suppress questions, music, backup and web export at program end. They are
// set even when closeverlangt is false; only the fast database closing depends on it.
void TProgrammFkt::VerkuerzeProgrammeEnde(bool closeverlangt) {
    if (hauptwin_) {
        TKVHauptWinFelder& w = hauptwin_->Felder();
        w.keineCloseFrage = true;
        w.keineMusik = true;
        w.keinAutoBackup = true;
        w.keinWebExportProgrammende = true;
        w.closeverlangt = closeverlangt;
    }
    if (closeverlangt && oSetups) {
        // The settings are changed on a copy and handed back as a whole through setWeitere, not
        // altered in place.
        ToSetupWeitere weitere = *oSetups->getWeitere();
        weitere.Upd.Datenbankenschnellschliessen = true;
        oSetups->setWeitere(std::move(weitere));
    }
}

void TProgrammFkt::ReInitThemes(bool allesaktualisieren) {
    // Set while the styles change and cleared below. Schlucken catches a failure in between, so
    // the flag is reset in that case as well.
    if (hauptwin_) hauptwin_->Felder().keinformshow = true;
    Schlucken([&] {
        const String alt = dienste_.AktiverStilName ? dienste_.AktiverStilName() : String();
        if (dienste_.InitThemes) dienste_.InitThemes(true);
        const String neu = dienste_.AktiverStilName ? dienste_.AktiverStilName() : String();
        const bool themes = dienste_.UseThemes && dienste_.UseThemes();
        // Leaves only the lambda; the method itself continues after Schlucken.
        if (!hauptwin_) return;
        // The menu is rebuilt only when the style name really changed. It is then drawn by the
        // window itself without themes and by the style with them.
        if (neu != alt) {
            hauptwin_->InitHauptMenue();
            if (hauptwin_->hauptmenue_()) hauptwin_->HauptmenueOwnerDraw(!themes);
        }
        if (themes)
            hauptwin_->SetStyleNames(neu, neu);
        else
            hauptwin_->SetStyleNames(u"KV7 Color Main", String());
    });
    if (hauptwin_) {
        hauptwin_->Felder().keinformshow = false;
        if (allesaktualisieren)
            if (IKVHauptControlLayout* l = Layout()) l->AllesAktualisieren(true, true);
    }
}

// Stores the new maximum size even when there is no main window; with one, the window size is set
// up again and the zoom adapted afterwards.
void TProgrammFkt::AendereBildschirmgroesse(Integer i) {
    if (oSetups) {
        ToSetupLayout layout = *oSetups->getLayout();
        layout.HauptWinState = 0;
        layout.MaxBildgroesse = i;
        // Size 0 takes the full screen width; any other value leaves the stored window width as it
        // was.
        if (i == 0 && Screen) layout.HauptWinWidth = Screen->Width();
        oSetups->setLayout(std::move(layout));
    }
    if (!hauptwin_) return;
    if (IKVHauptControlLayout* l = Layout()) l->InitFensterGroesse(true);
    hauptwin_->AnpassungNachZoom(true);
}

void TProgrammFkt::StartPreloads() {
    SQLMonitor(u"TProgrammFkt.StartPreloads in", 1);
    if (hauptwin_) {
        TPoint p{};
        GetCursorPos(p);
        // The mouse position is stored before the timer is switched on, so that it is already
        // there at the first tick.
        hauptwin_->Felder().lastpreloadmouseposx = p.X;
        hauptwin_->Felder().lastpreloadmouseposy = p.Y;
        if (KV7(eKV7FktAllg) && hauptwin_->timerPreloadsKVHaupt()) hauptwin_->timerPreloadsKVHaupt()->SetEnabled(true);
    }
    SQLMonitor(u"TProgrammFkt.StartPreloads out", 2);
}

// Returns the image list for size i, scaled to the form's font factor and resolution, from a cache
// with one slot per pixel size. Null without image resources or without a form.
TVirtualImageList* TProgrammFkt::GetImageListRechts(TCustomForm* f, Integer i, enumFontFaktor e) {
    IBildressourcen* br = dienste_.Bildressourcen ? dienste_.Bildressourcen() : nullptr;
    if (!br || !f) return nullptr;
    const double size = dienste_.MultFontFaktor ? dienste_.MultFontFaktor(f, i, e) : static_cast<double>(i);
    const Integer ppi = dienste_.SkalPixelsPerInch ? dienste_.SkalPixelsPerInch(f) : f->PixelsPerInch();
    // Sizes are based on 96 pixels per inch: 20 at 144 gives 144 * 20 / 96 = 30. A size of 200 at
    // 192 would give 400 and is held at 240 below.
    const double roh = std::round(ppi * size / 96.0);
    // The cache holds sizes 1..240 only.
    const Integer pixels = roh >= 240 ? 240 : roh < 1 ? 1 : static_cast<Integer>(roh);
    // A reference to the cache slot, so the assignments below store the new list in the cache
    // itself.
    TVirtualImageList*& eintrag = br->virtualimagelistrechts(pixels);
    // A list whose height no longer matches its slot is freed and built again; the slot is set to
    // null first, so that it never keeps the freed pointer.
    if (eintrag && br->Hoehe(eintrag) != pixels) {
        br->FreeImageList(eintrag);
        eintrag = nullptr;
    }
    if (!eintrag) eintrag = br->NeueImageListRechts(pixels);
    return eintrag;
}

void TProgrammFkt::GetHauptmenueBounds(TRect& tr) {
    // Starts from the last known bounds; the incoming value of tr is ignored. After the menu bar
    // has been deleted, callers still get the position it last had.
    tr = trhauptmenuebar;
    if (hauptwin_ && hauptwin_->hauptmenuebar()) {
        // Kept as left, top, width, height, as the callers read it.
        TControl* b = hauptwin_->hauptmenuebar();
        tr = TRect{b->Left(), b->Top(), b->Width(), b->Height()};
    }
    trhauptmenuebar = tr;
}

void TProgrammFkt::SetBtnWebQSOColor(TqkBitBtnKind c) {
    if (!hauptwin_) return;
    IKVBtnWebQSO* b = hauptwin_->btnWebQSO();
    if (!b) return;
    // This kind makes the button visible, but other kinds do not hide it again. The layout is
    // adapted only when the kind changes.
    if (c == bkLeuchtpunktHellgruen) b->SetVisible(true);
    if (c != b->FqkKindKv5()) {
        b->SetFqkKindKv5(c);
        b->AnpassungKv5();
    }
}

void TProgrammFkt::AnpassungNachZoomVorab() {
    SQLMonitor(u"TProgrammFkt.AnpassungNachZoomVorab in", 1);
    // Raising the setup id makes every controller stamped earlier outdated; the cached ones are
    // then released before the window adapts to the zoom.
    if (oSetups) oSetups->IncSetupID();
    EntfernePreloads();
    if (hauptwin_) hauptwin_->AnpassungNachZoomVorab();
    SQLMonitor(u"TProgrammFkt.AnpassungNachZoomVorab out", 2);
}

// Hands back the old state in aktiv, which the caller can pass in again later to restore it.
// Without a main window neither aktiv nor the flag is touched.
void TProgrammFkt::StoppeHintergrundAktivitäten(bool stop, bool& aktiv) {
    if (!hauptwin_) return;
    aktiv = hintergrundstop;
    hintergrundstop = stop;
}

void TProgrammFkt::EntferneAlleDateien(bool& Zuvuzev_da, bool auchmem, bool vonformunsichtbar) {
    // Holds only for the duration of this call. Both ways out reset it, and an exception is passed
    // on to the caller instead of being swallowed.
    vonformunsichtbarlassen = vonformunsichtbar;
    try {
        if (hauptwin_) hauptwin_->EntferneAlleDateien(Zuvuzev_da, auchmem);
    } catch (...) {
        vonformunsichtbarlassen = false;
        throw;
    }
    vonformunsichtbarlassen = false;
}

// ---------------------------------------------------------------------------------------------
// Forwarding

void TProgrammFkt::HauptwinBounds(Integer& left, Integer& top, Integer& width, Integer& height) {
    // Without a main window the four values stay as the caller set them, so they need to be
    // initialised beforehand.
    if (!hauptwin_) return;
    TCustomForm* f = hauptwin_->Form();
    left = f->Left();
    top = f->Top();
    width = f->Width();
    height = f->Height();
}

TCustomForm* TProgrammFkt::GetHauptSkalForm() { return hauptwin_ ? hauptwin_->Form() : nullptr; }
TTetheringManager* TProgrammFkt::GetTetheringManager() { return hauptwin_ ? hauptwin_->TetheringManager() : nullptr; }
TTetheringAppProfile* TProgrammFkt::GetTetheringAppProfile() {
    return hauptwin_ ? hauptwin_->TetheringAppProfileAppKV() : nullptr;
}
TIdUDPServer* TProgrammFkt::GetUDPServer() { return hauptwin_ ? hauptwin_->IdUDPServer1() : nullptr; }

void TProgrammFkt::SetVorschaltbild(const String& caption, enumPaintPanelMuster m, enumThemaMusterID t) {
    if (hauptwin_ && KV7(eKV7FktAllg)) hauptwin_->SetVorschaltbild(caption, m, t);
}

void TProgrammFkt::ShowHauptwinToolbar(bool v, bool elementenichtneuzeichnen) {
    if (!hauptwin_) return;
    IKVHauptControlLayout* l = Layout();
    // The old value is restored after the switch instead of plain false, so a suppression set by
    // an outer caller survives this call.
    const bool alt = l ? l->Elementenichtneuzeichnen : false;
    if (l && elementenichtneuzeichnen) l->Elementenichtneuzeichnen = true;
    hauptwin_->SetHauptLinksVisible(v ? 1 : 0, true);
    if (l && elementenichtneuzeichnen) l->Elementenichtneuzeichnen = alt;
}

void TProgrammFkt::InitAlleDateien(bool a, bool b, bool c, bool d) {
    if (hauptwin_) hauptwin_->InitAlleDateien(a, b, c, d, false);
}

bool TProgrammFkt::Closeverlangt() { return hauptwin_ && hauptwin_->Felder().closeverlangt; }
// Points into the main window's own fields, so it must not be used after that window is gone. Null
// without one.
bool* TProgrammFkt::PCloseverlangt() { return hauptwin_ ? &hauptwin_->Felder().closeverlangt : nullptr; }

void TProgrammFkt::hauptmenuemerge(TMainMenu* tm, bool b) {
    if (!hauptwin_) return;
    hauptwin_->hauptmenuemerge(tm, b);
    // Taking a menu out again rebuilds the main menu and enables its home item.
    if (!b) {
        hauptwin_->InitHauptMenue();
        hauptwin_->EnableHauptmenueItemStartseite(true);
    }
}

void TProgrammFkt::EnableHauptMenuItem(const String& caption, bool b) {
    if (hauptwin_) hauptwin_->EnableHauptmenueItem(caption, b);
}

void TProgrammFkt::EnableTimerFernwartung() {
    if (!hauptwin_ || !hauptwin_->TimerFernwartung()) return;
    // 10000 milliseconds, so the first tick comes ten seconds after this call.
    hauptwin_->TimerFernwartung()->SetInterval(10000);
    hauptwin_->TimerFernwartung()->SetEnabled(true);
}

void TProgrammFkt::HauptwinSetVisible() {
    if (!hauptwin_) return;
    TCustomForm* f = hauptwin_->Form();
    // Blocks the resize handling while the window is made visible. The lock on the next size reset
    // is set only if the window was hidden before.
    hauptwin_->Felder().keinformresize = true;
    if (!f->Visible())
        if (IKVHauptControlLayout* l = Layout()) l->sperrenaechstesResetFensterGroesse = true;
    f->SetVisible(true);
    hauptwin_->Felder().keinformresize = false;
}

void TProgrammFkt::CheckSetVisibleHauptwin() {
    if (hauptwin_ && !hauptwin_->Form()->Visible()) hauptwin_->FormActivate();
}

void TProgrammFkt::StarteHotImport() {
    if (hauptwin_) hauptwin_->StarteHotImport();
}

void TProgrammFkt::imagelistbrowser_GetBitmap(Integer index, TBitmap* bmp) {
    IBildressourcen* br = dienste_.Bildressourcen ? dienste_.Bildressourcen() : nullptr;
    if (br) br->imagelistbrowser_GetBitmap(index, bmp);
}

TMediaPlayer* TProgrammFkt::Mediaplayer() { return hauptwin_ ? hauptwin_->MediaPlayer() : nullptr; }

void TProgrammFkt::SchliesseRechtsCtrl() {
    if (!hauptwin_) return;
    if (IRechtsCtrlBasis* r = hauptwin_->RechtsCtrl()) {
        // The hint and the extra control are removed before the panel closes, so that neither is
        // left in it.
        r->ShowHinweis(String());
        r->ShowZusatz(nullptr);
    }
    hauptwin_->SchliesseRechtsCtrl();
}

void TProgrammFkt::ReinitProjectUndQSO() {
    if (hauptwin_) hauptwin_->ReinitProjectUndQSO();
}
TProgressBar* TProgrammFkt::GetHauptFortschritt() { return hauptwin_ ? hauptwin_->eFortschritt() : nullptr; }
TLabel* TProgrammFkt::GetHauptFortschrittLabel() { return hauptwin_ ? hauptwin_->eFortschrittlabel() : nullptr; }
TLabel* TProgrammFkt::lOpnameDatumKV2utc() { return hauptwin_ ? hauptwin_->lopnameDatumKV2utc() : nullptr; }
TSplitView* TProgrammFkt::GetHauptSplitviewRechts() { return hauptwin_ ? hauptwin_->SplitViewRechts() : nullptr; }
void TProgrammFkt::UpdateProjectName() {
    if (hauptwin_) hauptwin_->UpdateProjectName();
}
TqkPaintPanel* TProgrammFkt::Hauptwin_pUntergrund() { return hauptwin_ ? hauptwin_->pUntergrund() : nullptr; }
bool TProgrammFkt::Hauptwin_startbildschirmsichtbar() {
    return hauptwin_ && hauptwin_->Felder().startbildschirmsichtbar;
}
void TProgrammFkt::Hauptwin_pUntergrundNeuZeichnen() {
    if (hauptwin_) hauptwin_->pUntergrundResize();
}
bool TProgrammFkt::Hauptwin_formskaliert() { return hauptwin_ && hauptwin_->Felder().formskaliert; }
void TProgrammFkt::CatUmschaltung(Byte TRX, bool manuell) {
    if (hauptwin_) hauptwin_->CatUmschaltung(TRX, manuell);
}
void TProgrammFkt::HauptwinErsatzMenueDaten(const String& s, TColor& color, Integer& menueGradienttop,
                                            Integer& mheight, TPicture* image, Integer id) {
    if (hauptwin_) hauptwin_->ErsatzMenueDaten(s, color, menueGradienttop, mheight, image, id);
}
TVirtualImageList* TProgrammFkt::imagelist_20() { return hauptwin_ ? hauptwin_->ImageList_20() : nullptr; }

TImageCollection* TProgrammFkt::imagecollectionrechts() {
    IBildressourcen* br = dienste_.Bildressourcen ? dienste_.Bildressourcen() : nullptr;
    return br ? br->ImageCollectionRechts() : nullptr;
}

TImageCollection* TProgrammFkt::imagecollectionkarte() {
    IBildressourcen* br = dienste_.Bildressourcen ? dienste_.Bildressourcen() : nullptr;
    return br ? br->ImageCollectionKarte() : nullptr;
}

String TProgrammFkt::CheckImagenameRechts(TVirtualImageList* images, const String& name) {
    if (!dienste_.CheckImagenameRechts) return name;
    return dienste_.CheckImagenameRechts(imagecollectionrechts(), images, name);
}

void TProgrammFkt::GetHauptTitleBarBounds(TRect& tr) {
    // Kept as left, top, width, height. Without a title bar panel the result is all zero, not the
    // last known bounds as in GetHauptmenueBounds.
    tr = TRect{};
    if (!hauptwin_) return;
    if (TControl* p = hauptwin_->TitleBarPanel()) tr = TRect{p->Left(), p->Top(), p->Width(), p->Height()};
}

void TProgrammFkt::RepaintHauptTitleBarPanel(Integer btnwidth) {
    if (!hauptwin_) return;
    // The button width travels in the timer's Tag. The handler is then called directly, without
    // waiting for a tick, and also when there is no timer.
    if (TTimer* t = hauptwin_->Timerrepainttitlebarpanel()) t->SetTag(btnwidth);
    hauptwin_->TimerrepainttitlebarpanelTimer();
}

bool TProgrammFkt::NeueVersionAngezeigt() { return hauptwin_ && hauptwin_->NeueVersionAngezeigt(); }

void TProgrammFkt::SetBtnWebQSOCaption(const String& s) {
    if (!hauptwin_) return;
    if (IKVBtnWebQSO* b = hauptwin_->btnWebQSO()) b->SetCaption(s);
    // The status line is refreshed even if the window has no such button.
    if (IKVHauptControlLayout* l = Layout()) l->UpdateStatusZeile();
}

void TProgrammFkt::ZeigeWebQSOFertig(const String& s, const String& l1, const String& l2, const String& l3,
                                     const String& l4) {
    if (hauptwin_) hauptwin_->ZeigeWebQSOFertig(s, l1, l2, l3, l4);
}
void TProgrammFkt::ZeigeExternADIFFertig(const String& s) {
    if (hauptwin_) hauptwin_->ZeigeExternADIFFertig(s);
}
void TProgrammFkt::KontrastUmschaltung() {
    if (hauptwin_) hauptwin_->menFarbschemaKontrastVerstaerkungClick();
}
void TProgrammFkt::SendeSuchabfrage(Integer browid, const String& suchbegriff, const String& sql) {
    if (hauptwin_) hauptwin_->SendeSuchabfrage(browid, suchbegriff, sql);
}
void TProgrammFkt::HauptwinFkt(enumNebenFkt ff, const String& s) {
    if (hauptwin_) hauptwin_->HauptwinFkt(ff, s);
}
String TProgrammFkt::HauptwinNebenFunktionen() { return hauptwin_ ? hauptwin_->NebenFunktionen() : String(); }
String TProgrammFkt::HauptwinNebenKeywords() { return hauptwin_ ? hauptwin_->NebenKeywords() : String(); }
void TProgrammFkt::CheckAction(const String& s, bool c) {
    if (hauptwin_) hauptwin_->CheckAction(s, c);
}

void TProgrammFkt::OeffneRechtsWebCall(bool haupt) {
    if (haupt) {
        if (hauptwin_) hauptwin_->OeffneRechtsWeb();
    } else if (dienste_.KVLogeingabeamAktiv && dienste_.KVLogeingabeamAktiv() && dienste_.LEZeigeExterneCalldaten) {
        dienste_.LEZeigeExterneCalldaten();
    }
}

// ---------------------------------------------------------------------------------------------
// Module start and end

void ProgrammFktModulStart() {
    // A second call changes nothing, so the object and its hooks are set up only once.
    if (oProgrammFkt) return;
    oProgrammFkt = new TProgrammFkt();
    SetFormMeldungSink(oProgrammFkt);
    TraceHooks().SQLMonitor = [](const String& s) {
        // The hooks look at the global pointer on each call instead of capturing the object, so
        // they do nothing once it is null.
        if (oProgrammFkt) oProgrammFkt->SQLMonitor(s);
    };
    // Read, extend and write back: only these three hooks are replaced, and those set by other
    // modules are kept.
    TGlobalRoutinenHooks g = GlobalRoutinenHooks();
    g.HauptSkalForm = [] { return oProgrammFkt ? oProgrammFkt->GetHauptSkalForm() : nullptr; };
    g.HauptFortschritt = [] { return oProgrammFkt ? oProgrammFkt->GetHauptFortschritt() : nullptr; };
    g.HauptFortschrittLabel = [] { return oProgrammFkt ? oProgrammFkt->GetHauptFortschrittLabel() : nullptr; };
    SetGlobalRoutinenHooks(std::move(g));
}

void ProgrammFktModulEnde() {
    if (!oProgrammFkt) return;
    // The sink is removed only if it is still this object; one installed later by someone else
    // stays.
    if (GetFormMeldungSink() == oProgrammFkt) SetFormMeldungSink(nullptr);
    TraceHooks().SQLMonitor = nullptr;
    TGlobalRoutinenHooks g = GlobalRoutinenHooks();
    g.HauptSkalForm = nullptr;
    g.HauptFortschritt = nullptr;
    g.HauptFortschrittLabel = nullptr;
    SetGlobalRoutinenHooks(std::move(g));
    // Deleted last, after the hooks that lead here are gone; the destructor also removes calls
    // still waiting in the main thread's queue.
    delete oProgrammFkt;
    oProgrammFkt = nullptr;
}
