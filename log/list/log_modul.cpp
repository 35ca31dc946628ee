/*
 * Runs the log's windows: the log list on the main tab, the modal QSO lists, the QSO selection
 * (modal or embedded in a host window) and the window for picking a similar QSO. Each window is
 * kept in a raw pointer owned by TKVModulLogFkt. It is rebuilt when the settings or, where one is
 * tracked, the logbook have changed, and freed after use unless preloading is on. Calls for the
 * copy window and the logbooks tab go on to the logbooks' module when it is there. LogModulStart
 * creates the objects and registers them; LogModulEnde must undo this in the opposite direction,
 * so that nothing can call into a window being freed.
 */
#include "log/list/log_modul.h"
#include "log/list/logbuch_fkt.h"
#include "log/list/logbuecher_modul.h"

#include "core/facade/program_facade.h"
#include "core/settings/general_switches.h"
#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/lifetime.h"
#include "foundation/modul_fehlt.h"
#include "foundation/modules.h"
#include "foundation/screen_service.h"
#include "foundation/ssobject.h"
#include "log/list/auswahl_qso.h"
#include "log/list/kopiere_form.h"
#include "log/list/logbuch_tab.h"
#include "log/list/log_fkt.h"
#include "log/list/log_tab.h"
#include "log/list/show_qsos.h"
#include "log/list/ueb_log.h"
#include "mainwin/window/log_suche_rolle.h"
#include "mainwin/window/modul_dispatcher.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/forms.h"
#include "tables/prefix/prefix_object.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"
#include "tables/ref/band_table.h"
#include "tables/ref/mode_table.h"
#include "tables/qso/qso_tabelle.h"
#include "ui/layout/layout_basis.h"
#include "ui/menus/logliste_rolle.h"

TKVModulLogFkt* oKVModulLogFkt = nullptr;
TKVModulLogFkt& KVModulLogFkt() { return Gestartet(oKVModulLogFkt, "TKVModulLogFkt"); }

namespace {

TdbProject* AktLogbuch() { return Projecte().getAktProject(); }
Integer AktSetupID() { return Setups().getSetupAllg()->setupid; }
bool Preload() { return KV7Fkt(eKV7FktPreload); }

// Callers pass 1 on entry and 2 on exit. The test for the program object lets the windows be taken
// down when it no longer exists.
void Trace(const String& s, Integer einaus) {
    if (oProgrammFkt) oProgrammFkt->SQLMonitor(s, einaus);
}

// Restores the mouse cursor and unlocks the main window on every way out.
class TZeigeKlammer {
public:
    TZeigeKlammer() : alt_(Screen->Cursor()) { Screen->SetCursor(crHourGlass); }
    ~TZeigeKlammer() {
        // Only 1 means that this call took the lock. With 2 ZeigeAufHaupttabLog gives up, and
        // unlocking would release a lock it does not hold.
        if (lock == 1) ScreenSS().UnlockHauptwin(u"TKVModulLogFkt.ZeigeAufHaupttabLog");
        Screen->SetCursor(alt_);
    }
    // A copy would unlock the main window and reset the cursor a second time.
    TZeigeKlammer(const TZeigeKlammer&) = delete;
    TZeigeKlammer& operator=(const TZeigeKlammer&) = delete;
    // Set by the user of the bracket after construction; while it is 0 the destructor restores
    // only the cursor.
    Byte lock = 0;

private:
    TCursor alt_;
};

// The log list as the menus, the right-hand panel and the main window reach it.
class TLogListe final : public TLogListeNull {
public:
    void LogbuchTabellenSchliessen() override { LogbuchTabellenSchliessenAkt(); }
    void LogbuchTabellenOeffnen() override { LogbuchTabellenOeffnenAkt(); }
    // The active logbook may be null here; ShowQSOModalAuswahlSortiert returns early in that case.
    void ZeigeQSOs(const String& wert, Integer feld) override {
        NurUIThread("TLogListe.ZeigeQSOs");
        KVModulLogFkt().ShowQSOModalAuswahlSortiert(AktLogbuch(), wert, feld);
    }
    void ZeigeAuswahlLogSpalten() override {
        NurUIThread("TLogListe.ZeigeAuswahlLogSpalten");
        if (AktLogbuch()) LogFkt().ZeigeAuswahlLogSpalten(AktLogbuch(), eShowZuvuzev);
    }
};

// Owned here and registered as a role by LogModulStart; LogModulEnde removes the role before
// freeing it.
std::unique_ptr<TLogListe> g_liste;

}  // namespace

TKVModulLogFkt::~TKVModulLogFkt() { EntferneAlles(); }

// Dispatches a show request by a.i: -1 is the copy window, -2 the logbooks tab, and otherwise the
// low byte is the list kind, so 0x102 opens kind 2. Requests for other functions are ignored.
Integer TKVModulLogFkt::Zeige(const TKVModulAufruf& a) {
    if (a.f != eHauptFkt_ShowHaupt) return 0;
    if (a.i == -1 || a.i == -2) {
        // The copy window and the logbooks tab belong to the logbooks' module; without it the
        // start page comes back and the notice says so.
        if (TKVModulLogbuecher* b = KVModulLogbuecher()) return b->Zeige(a);
        if (!ProgrammFkt().Hauptwin_startbildschirmsichtbar()) ProgrammFkt().HideallHaupttab(true);
        ZeigeModulFehlt(a.i == -1 ? u"Zuvuzev kopieren" : u"Meine Logbücher");
        return 0;
    }
    ZeigeAufHaupttabLog(static_cast<enumShowLogWas>(a.i & 0xFF), a.t1);
    return 0;
}

// Brings the log tab to the front: lock the main window, drop a stale form, create one if needed,
// load the data, place it, then make it visible. The data is loaded on every call, for a kept form
// too.
void TKVModulLogFkt::ZeigeAufHaupttabLog(enumShowLogWas eshowlogwas, TObject* sender) {
    NurUIThread("TKVModulLogFkt.ZeigeAufHaupttabLog");
    Trace(u"TKVModulLogFkt.ZeigeAufHaupttabLog in", 1);
    TZeigeKlammer k;
    k.lock = ProgrammFkt().LockAndSetHaupttab(u"-");
    // The bracket still restores the cursor on this way out, but leaves the lock alone.
    if (k.lock == 2) return;
    TdbProject* p = AktLogbuch();
    // The form is tied to one logbook and one settings set; if either differs, or there is no
    // logbook at all, it is rebuilt and not re-targeted.
    if (LogFormHaupttab && (LogFormHaupttab->PreloadUngueltig || !p || p->autore() != projectautorelog ||
                            LogFormHaupttab->SetupID != AktSetupID()))
        EntferneLog();
    if (!LogFormHaupttab) {
        LogFormHaupttab = new THauptLogForm(dynamic_cast<TqkForm*>(ProgrammFkt().GetHauptSkalForm()));
        LogFormHaupttab->SetupID = AktSetupID();
    }
    LogFormHaupttab->InitMitDaten(eshowlogwas, sender);
    // Noted for the comparison above at the next call; 0 stands for no logbook.
    projectautorelog = p ? p->autore() : 0;
    const bool speed = KV7Fkt(eKV7FktSpeed);
    // In speed mode the form stays hidden while it is placed and laid out, and appears only with
    // the SetVisible(true) at the end.
    if (speed) LogFormHaupttab->pForm->SetVisible(false);
    ProgrammFkt().SetSichtbarInHauptwin(LogFormHaupttab->pForm, true, !speed);
    // Key presses and the right-hand panel reach the log tab only while this flag is set.
    LogFormHaupttab->aktiv = true;
    LogFormHaupttab->DoOnShow();
    if (KV7Fkt(eKV7FktAllg)) {
        // Forcing is switched on just for this one Resize and off again at once, so that later
        // resizes behave normally.
        LogFormHaupttab->BrowZuvuzev->SetResizeerzwingen(true);
        LogFormHaupttab->BrowZuvuzev->Resize();
        LogFormHaupttab->BrowZuvuzev->SetResizeerzwingen(false);
        AnpassungNachZoom();
    }
    LogFormHaupttab->pForm->SetVisible(true);
    Trace(u"TKVModulLogFkt.ZeigeAufHaupttabLog out", 2);
}

void TKVModulLogFkt::EntferneLog() {
    if (!LogFormHaupttab) return;
    // PreFormDestroy needs the complete form and so runs before anything is taken apart.
    LogFormHaupttab->PreFormDestroy();
    THauptLogForm* f = LogFormHaupttab;
    // Cleared before the delete, so that a call arriving while the form is being destroyed finds
    // no log tab instead of a half-destroyed one.
    LogFormHaupttab = nullptr;
    delete f;
}

// Tells the caller whether something was hidden. The logbooks' module is asked first, and if it
// hid a window the log tab is left alone.
Byte TKVModulLogFkt::HideHaupttab() {
    // The logbooks tab and the copy window share this module's slot on the main tab.
    if (TKVModulLogbuecher* b = KVModulLogbuecher()) {
        const Byte r = b->HideHaupttab();
        if (r != eModulHideNichts) return r;
    }
    if (!LogFormHaupttab) return eModulHideNichts;
    if (!LogFormHaupttab->aktiv) {
        // An inactive form can still be on screen. It is taken off, yet the answer stays
        // "nothing", because no active tab was closed.
        if (KV7Fkt(eKV7FktAllg) && ProgrammFkt().SichtbarInHauptwin(LogFormHaupttab->pForm))
            ProgrammFkt().SetSichtbarInHauptwin(LogFormHaupttab->pForm, false, true);
        return eModulHideNichts;
    }
    Trace(u"TKVModulLogFkt.HideHaupttabLog in", 1);
    // Done while the tab is still active: DoFormSpeichereRechtsCtrlHaupttab does nothing for an
    // inactive one.
    ProgrammFkt().SchliesseRechtsCtrl();
    // With preloading the form survives, hidden and inactive, for the next show; otherwise it is
    // freed. In both cases it leaves the main window first, because that call needs pForm.
    if (Preload()) {
        LogFormHaupttab->DoFormCloseOderHide();
        ProgrammFkt().SetSichtbarInHauptwin(LogFormHaupttab->pForm, false, true);
        LogFormHaupttab->aktiv = false;
    } else {
        ProgrammFkt().SetSichtbarInHauptwin(LogFormHaupttab->pForm, false, true);
        EntferneLog();
    }
    ProgrammFkt().resetHauptwinPanelSchalterLinksRand();
    Trace(u"TKVModulLogFkt.HideHaupttabLog out (ja)", 2);
    return eModulHideVersteckt;
}

bool TKVModulLogFkt::ProjekteSichtbarAufHaupttab() {
    TKVModulLogbuecher* b = KVModulLogbuecher();
    return b && b->ProjekteSichtbarAufHaupttab();
}

// Key-up goes only to the copy window or the embedded QSO selection; the log tab gets its keys on
// key-down alone.
void TKVModulLogFkt::DoFormKeyUpHaupttab(TObject* Sender, Word& Key, TShiftState Shift) {
    TKVModulLogbuecher* b = KVModulLogbuecher();
    if (b && b->Kopieren() && b->Kopieren()->aktiv) {
        b->DoFormKeyUpHaupttab(Sender, Key, Shift);
        return;
    }
    if (AuswahlQSOFormTab && AuswahlQSOFormTab->aktiv) AuswahlQSOFormTab->FormKeyUp(Key, Shift);
}

// Asks the main window and not the aktiv flag; the two can differ, as HideHaupttab shows.
bool TKVModulLogFkt::LogSichtbarAufHaupttab() {
    return LogFormHaupttab && ProgrammFkt().SichtbarInHauptwin(LogFormHaupttab->pForm);
}

// Keys of the main tab go to the first active window: the log tab, the logbooks tab, the copy
// window, then the QSO selection embedded in a label window.
void TKVModulLogFkt::DoFormKeyDownHaupttab(TObject* Sender, Word& Key, TShiftState Shift) {
    if (LogFormHaupttab && LogFormHaupttab->aktiv) {
        LogFormHaupttab->FormKeyDown(Sender, Key, Shift);
        return;
    }
    TKVModulLogbuecher* b = KVModulLogbuecher();
    if (b && ((b->Projekte() && b->Projekte()->aktiv) || (b->Kopieren() && b->Kopieren()->aktiv))) {
        b->DoFormKeyDownHaupttab(Sender, Key, Shift);
        return;
    }
    if (AuswahlQSOFormTab && AuswahlQSOFormTab->aktiv) AuswahlQSOFormTab->FormKeyDown(Key, Shift);
}

// True only when the log tab was active and has set up the right-hand panel; with the panel
// switched off nothing happens.
bool TKVModulLogFkt::DoFormInitRechtsCtrlHaupttab() {
    if (!KV7Fkt(eKV7FktRechts) || !LogFormHaupttab || !LogFormHaupttab->aktiv) return false;
    LogFormHaupttab->DoFormInitRechtsCtrl();
    return true;
}

bool TKVModulLogFkt::DoFormSpeichereRechtsCtrlHaupttab(bool onclose_oder_neuaufbau) {
    if (!KV7Fkt(eKV7FktRechts) || !LogFormHaupttab || !LogFormHaupttab->aktiv) return false;
    LogFormHaupttab->DoFormSpeichereRechtsCtrl(onclose_oder_neuaufbau);
    return true;
}

void TKVModulLogFkt::AnpassungNachZoom() {
    if (!KV7Fkt(eKV7FktZoom)) return;
    Trace(u"TKVModulLogFkt.AnpassungNachZoom in", 1);
    if (LogFormHaupttab) LogFormHaupttab->AnpassungNachZoom(false);
    Trace(u"TKVModulLogFkt.AnpassungNachZoom out", 2);
}

void TKVModulLogFkt::EntfernePreloads() {
    if (TKVModulLogbuecher* b = KVModulLogbuecher()) b->EntfernePreloads();
    // While the log tab is on screen this module keeps all its windows, the modal ones included.
    // The logbooks' module has already been cleared by then.
    if (LogFormHaupttab && oProgrammFkt && oProgrammFkt->SichtbarInHauptwin(LogFormHaupttab->pForm)) return;
    EntferneLog();
    // Goes over the addresses of the members, so that the loop can set the members themselves to
    // null.
    for (Tshowqsos** f : {&ShowQSOFormModal, &ShowQSOFormModalAuswahl})
        if (*f) {
            (*f)->PreFormDestroy();
            delete *f;
            *f = nullptr;
        }
    if (AuswahlQSOFormModal) {
        AuswahlQSOFormModal->PreFormDestroy();
        delete AuswahlQSOFormModal;
        AuswahlQSOFormModal = nullptr;
    }
    // Also clears the host pointer, which must not outlive the window it belongs to.
    FreiAuswahlQSOTab();
    if (UebQSOForm) {
        UebQSOForm->PreFormDestroy();
        delete UebQSOForm;
        UebQSOForm = nullptr;
    }
}

// Clears even a visible log tab. It is hidden first because EntfernePreloads returns early for a
// visible one and would leave the windows alive.
void TKVModulLogFkt::EntferneAlles() {
    if (LogFormHaupttab) LogFormHaupttab->aktiv = false;
    if (LogFormHaupttab && oProgrammFkt && oProgrammFkt->SichtbarInHauptwin(LogFormHaupttab->pForm))
        oProgrammFkt->SetSichtbarInHauptwin(LogFormHaupttab->pForm, false, true);
    EntfernePreloads();
}

void TKVModulLogFkt::ReinitProjectUndQSO() {
    if (TKVModulLogbuecher* b = KVModulLogbuecher()) b->ReinitProjectUndQSO();
    if (LogFormHaupttab) LogFormHaupttab->ReinitProjectUndQSO();
}

// A hidden, kept form is skipped; the next ZeigeAufHaupttabLog loads its data anyway.
void TKVModulLogFkt::UpdateHauptlogNachHintergrundImport() {
    if (LogFormHaupttab && LogFormHaupttab->aktiv) LogFormHaupttab->UpdateNachHintergrundImport();
}

// Lent, not owned: the pointer is invalid as soon as EntferneLog frees the form, so callers should
// fetch it anew and expect null.
TqkBrow* TKVModulLogFkt::GetHauptLogBrow() { return LogFormHaupttab ? LogFormHaupttab->BrowZuvuzev : nullptr; }

bool TKVModulLogFkt::HauptLogBrowRefresh() {
    if (!LogFormHaupttab || !LogFormHaupttab->BrowZuvuzev->PBrowser) return false;
    return LogFormHaupttab->BrowZuvuzev->RefreshBrow(true);
}

// ------------------------------------------------------------------------------------------------
// modal QSO lists

void TKVModulLogFkt::Pruefe(Tshowqsos*& f, TdbProject* logbuch, Integer& nr) {
    // Frees a kept list that is marked invalid, belongs to another logbook or was made under other
    // settings. f is a reference to the member, so the caller sees null afterwards and creates a
    // new window.
    if (f && (f->PreloadUngueltig || !logbuch || logbuch->autore() != nr || f->SetupID != AktSetupID())) {
        f->PreFormDestroy();
        delete f;
        f = nullptr;
    }
    // Remembers the logbook the window is about to serve; nr is the caller's member, with 0 for no
    // logbook.
    nr = logbuch ? logbuch->autore() : 0;
}

void TKVModulLogFkt::NachModal(Tshowqsos*& f) {
    // Cleared before the window may be freed below, so that it does not point to a deleted one.
    ShowQSOAktiv = nullptr;
    if (Preload() || !f) return;
    f->PreFormDestroy();
    delete f;
    f = nullptr;
}

// Runs the QSO selection for a label project as a modal window. The kept window depends on two
// projects, the label and the active logbook, and a change of either rebuilds it.
void TKVModulLogFkt::AuswahlQSOModal(TdbProject* label) {
    NurUIThread("TKVModulLogFkt.AuswahlQSOModal");
    Trace(u"TKVModulLogFkt.AuswahlQSOModal in", 1);
    TdbProject* logbuch = AktLogbuch();
    const Integer labelnr = label ? label->autore() : 0;
    const Integer lognr = logbuch ? logbuch->autore() : 0;
    auto frei = [this] {
        if (!AuswahlQSOFormModal) return;
        AuswahlQSOFormModal->PreFormDestroy();
        delete AuswahlQSOFormModal;
        AuswahlQSOFormModal = nullptr;
    };
    if (AuswahlQSOFormModal && (AuswahlQSOFormModal->PreloadUngueltig || labelnr != labelautoreauswahlM ||
                                lognr != projectautoreauswahlM || AuswahlQSOFormModal->SetupID != AktSetupID()))
        frei();
    labelautoreauswahlM = labelnr;
    projectautoreauswahlM = lognr;
    if (!AuswahlQSOFormModal) {
        try {
            AuswahlQSOFormModal = new Tauswahlqso(Application, label, false, nullptr);
        } catch (const std::exception&) {
            ProtokolliereAusnahme(u"TKVModulLogFkt.AuswahlQSOModal");
            frei();
            return;
        }
    }
    Tauswahlqso& f = *AuswahlQSOFormModal;
    f.SetupID = AktSetupID();
    // Done on each run, so a kept window follows a zoom changed since it was last open.
    f.AnpassungNachZoom(true);
    // If the list could not be set up, the window is not shown but still passes through the
    // clean-up below.
    if (f.BrowInitOK) {
        f.aktiv = true;
        try {
            f.ShowTransparentModal(nullptr);
        } catch (const std::exception&) {
            ProtokolliereAusnahme(u"TKVModulLogFkt.AuswahlQSOModal");
        }
    }
    if (!Preload()) frei();
    Trace(u"TKVModulLogFkt.AuswahlQSOModal out", 2);
}

void TKVModulLogFkt::FreiAuswahlQSOTab() {
    // The members are cleared through a local copy before the window is destroyed, so code running
    // during its destruction sees no window and no host.
    Tauswahlqso* f = AuswahlQSOFormTab;
    AuswahlQSOFormTab = nullptr;
    auswahlHost = nullptr;
    if (!f) return;
    f->PreFormDestroy();
    delete f;
}

// Embeds the QSO selection in a host window. True only when a new window was made; a reused one
// gives false, and so does a failed creation.
bool TKVModulLogFkt::AuswahlQSONonModal(TqkForm* owner, TdbProject* label) {
    NurUIThread("TKVModulLogFkt.AuswahlQSONonModal");
    Trace(u"TKVModulLogFkt.AuswahlQSONonModal in", 1);
    TdbProject* logbuch = AktLogbuch();
    const Integer labelnr = label ? label->autore() : 0;
    const Integer lognr = logbuch ? logbuch->autore() : 0;
    // The host belongs to the comparison because the window was built into that one. A null owner
    // therefore drops an existing window, and none is made in its place.
    if (AuswahlQSOFormTab && (AuswahlQSOFormTab->PreloadUngueltig || labelnr != labelautoreauswahlN ||
                              lognr != projectautoreauswahlN || AuswahlQSOFormTab->SetupID != AktSetupID() ||
                              owner != auswahlHost))
        FreiAuswahlQSOTab();
    labelautoreauswahlN = labelnr;
    projectautoreauswahlN = lognr;
    bool neu = false;
    if (!AuswahlQSOFormTab && owner) {
        try {
            // The window belongs to the program; the host only shows its content panel.
            AuswahlQSOFormTab = new Tauswahlqso(Application, label, true, owner);
            auswahlHost = owner;
            AuswahlQSOFormTab->SetupID = AktSetupID();
            if (AuswahlQSOFormTab->PanelAuswahlOben)
                LayoutObjekt().ErstelleTitelGradientenKv5(owner, AuswahlQSOFormTab->PanelAuswahlOben, false, false,
                                                          false, false, false);
            // Set last, once the title bar is done; an exception before that goes to the catch,
            // which frees the half-prepared window.
            neu = true;
        } catch (const std::exception&) {
            ProtokolliereAusnahme(u"TKVModulLogFkt.AuswahlQSONonModal");
            FreiAuswahlQSOTab();
            neu = false;
        }
    }
    if (AuswahlQSOFormTab) {
        AuswahlQSOFormTab->aktiv = true;
        AuswahlQSOFormTab->AnpassungNachZoom(false);
    }
    Trace(u"TKVModulLogFkt.AuswahlQSONonModal out", 2);
    return neu;
}

// With preloading the window stays, but being inactive it gets no more keys from the main tab.
void TKVModulLogFkt::EntferneAuswahlQSO() {
    NurUIThread("TKVModulLogFkt.EntferneAuswahlQSO");
    if (!AuswahlQSOFormTab) return;
    AuswahlQSOFormTab->aktiv = false;
    if (!Preload()) FreiAuswahlQSOTab();
}

// Shows the complete list of a logbook as a modal window; without a logbook it does nothing.
void TKVModulLogFkt::ShowQSOModalKomplett(enumShowLogWas was, TdbProject* logbuch, bool maximieren) {
    NurUIThread("TKVModulLogFkt.ShowQSOModalKomplett");
    Trace(u"TKVModulLogFkt.ShowQSOModalKomplett in", 1);
    if (!logbuch) return;
    Pruefe(ShowQSOFormModal, logbuch, projectautoremodal);
    if (!ShowQSOFormModal) ShowQSOFormModal = new Tshowqsos(Application, was, logbuch, false);
    ShowQSOFormModal->SetupID = AktSetupID();
    if (maximieren) ShowQSOFormModal->SetWindowState(wsMaximized);
    ShowQSOFormModal->aktiv = true;
    // Marks the list that is open for the duration of the modal run; NachModal clears it.
    ShowQSOAktiv = ShowQSOFormModal;
    try {
        ShowQSOFormModal->ShowTransparentModal(nullptr);
    } catch (const std::exception&) {
        ProtokolliereAusnahme(u"TKVModulLogFkt.ShowQSOModalKomplett");
    }
    // Placed after the try block so that the clean-up also follows a run that threw.
    NachModal(ShowQSOFormModal);
    Trace(u"TKVModulLogFkt.ShowQSOModalKomplett out", 2);
}

namespace {

// Key value and forced range of a field-value list: the first key-length characters of the value
// (a call: its base call), the range empty for the locator's 2 and 4 characters.
void Schluessel(TdbProject& p, const String& sortname, Integer sortnr, Integer feld, String& wert, String& low,
                String& high) {
    // The key length decides how much of the value counts; 0 or less means the value is used whole
    // and unpadded.
    const Integer n = p.getKeyLen(feld, false);
    wert = n > 0 ? sortname.substr(0, n) : sortname;
    // The range is meant to cover all QSOs under the base call, so additions to the call are taken
    // off.
    if (feld == 2) wert = AnsiUpperCase(Prefix().CallAusCall(wert));
    // A shortened locator cannot be an exact key: "JO" padded with blanks is not equal to
    // "JO62QM". The range stays open, and the band and mode list narrows it with a LIKE condition
    // instead.
    if (sortnr == 602 || sortnr == 604) {
        low.clear();
        high.clear();
        return;
    }
    String k = wert;
    // Padded with blanks to the full key length: with length 6, "JO62" becomes "JO62" plus two
    // blanks. Low and high are equal, so the range holds exactly this value.
    if (n > 0) k.resize(n, u' ');
    low = high = k;
}

}  // namespace

// Lists the QSOs that share one field value, sorted by that field. It uses the same window as the
// band and mode list below, so everything that differs between the two has to be set on each call.
void TKVModulLogFkt::ShowQSOModalAuswahlSortiert(TdbProject* logbuch, const String& sortname, Integer sortnr) {
    NurUIThread("TKVModulLogFkt.ShowQSOModalAuswahlSortiert");
    Trace(u"TKVModulLogFkt.ShowQSOModalAuswahlSortiert in", 1);
    if (!logbuch) return;
    // 602, 604 and 606 stand for the locator with 2, 4 and 6 characters; all of them sort by field
    // 6.
    const Integer feld = sortnr == 602 || sortnr == 604 || sortnr == 606 ? 6 : sortnr;
    Pruefe(ShowQSOFormModalAuswahl, logbuch, projectautoreauswahlS);
    if (!ShowQSOFormModalAuswahl) ShowQSOFormModalAuswahl = new Tshowqsos(Application, eShowZuvuzev, logbuch, true);
    Tshowqsos& f = *ShowQSOFormModalAuswahl;
    f.SetupID = AktSetupID();
    f.btnaendern->SetVisible(true);
    f.Label3kv4->SetVisible(false);
    f.lZuvuzeveintraegekv4->SetVisible(false);
    f.btnSetupKv4->SetVisible(false);
    f.SetCaption(Uebersetze(u"Alle Log-Einträge mit") + u" " + sortname);
    String wert, low, high;
    Schluessel(*logbuch, sortname, sortnr, feld, wert, low, high);
    // Removes the band and mode filter that ShowQSOModalAuswahlSortiertBandMode may have left in a
    // kept window; otherwise it would go on hiding QSOs here.
    f.BrowLog->SetFDFilter(String(), false);
    const Integer idx = logbuch->GlobCNr2SortListIndex(feld, false, false);
    const Integer key = logbuch->GlobCNr2KeyNr_neu(feld, false);
    // A negative sort index falls back to 0, since the cast to Byte would turn -1 into 255. Fields
    // 1 and 83 open at the last entry, the others at the first.
    f.BrowLog->ResetBrow(static_cast<Byte>(std::max<Integer>(0, idx)), static_cast<Byte>(key), low, high, false, true,
                         feld == 1 || feld == 83 ? eBrowRefLetzte : eBrowRefErste);
    f.ForceLowHighKey(low, high);
    if (!KV7Fkt(eKV7FktSpeed) && f.BrowLog->PBrowser)
        f.BrowLog->SetAndUpdateBrowser(0, feld == 1 || feld == 83 ? eBrowRefLetzte : eBrowRefErste, true, u"");
    f.aktiv = true;
    ShowQSOAktiv = &f;
    try {
        f.ShowTransparentModal(nullptr);
    } catch (const std::exception&) {
        ProtokolliereAusnahme(u"TKVModulLogFkt.ShowQSOModalAuswahlSortiert");
    }
    NachModal(ShowQSOFormModalAuswahl);
    Trace(u"TKVModulLogFkt.ShowQSOModalAuswahlSortiert out", 2);
}

// As the sorted list above, but limited to one band code and one mode code. These go into a
// filter, on top of the key range.
void TKVModulLogFkt::ShowQSOModalAuswahlSortiertBandMode(TdbProject* logbuch, const String& sortname, Integer sortnr,
                                                         Char bc, Char mc, const String& modes) {
    NurUIThread("TKVModulLogFkt.ShowQSOModalAuswahlSortiertBandMode");
    if (!logbuch) return;
    const Integer feld = sortnr == 602 || sortnr == 604 || sortnr == 606 ? 6 : sortnr;
    Pruefe(ShowQSOFormModalAuswahl, logbuch, projectautoreauswahlSBM);
    if (!ShowQSOFormModalAuswahl) ShowQSOFormModalAuswahl = new Tshowqsos(Application, eShowZuvuzev, logbuch, true);
    Tshowqsos& f = *ShowQSOFormModalAuswahl;
    f.SetupID = AktSetupID();
    f.btnaendern->SetVisible(true);
    f.Label3kv4->SetVisible(false);
    f.lZuvuzeveintraegekv4->SetVisible(false);
    f.btnSetupKv4->SetVisible(false);
    String wert, low, high;
    Schluessel(*logbuch, sortname, sortnr, feld, wert, low, high);
    const Integer idx = logbuch->GlobCNr2SortListIndex(feld, false, false);
    const Integer key = logbuch->GlobCNr2KeyNr_neu(feld, false);
    // The codes and the locator go in as bound values; the locator's LIKE wildcards are escaped.
    TqkBrow::TFDFilterWerte werte{{u"kvmc", String(1, mc)}, {u"kvbc", String(1, bc)}};
    String filter = u"(MC=:kvmc) and (BC=:kvbc)";
    if (sortnr == 602 || sortnr == 604) {
        String loc = wert;
        // Cut to the characters that count: with 604, "JO62QM" becomes "JO62" and the pattern
        // "JO62%". A shorter value is filled with blanks.
        loc.resize(sortnr == 602 ? 2 : 4, u' ');
        String esc;
        for (Char c : loc) {
            // The backslash is escaped too, because it is the escape character named in the
            // condition.
            if (c == u'%' || c == u'_' || c == u'\\') esc += u'\\';
            esc += c;
        }
        werte.emplace_back(u"kvloc", esc + u"%");
        filter += u" AND (GRIDSQUARE like :kvloc ESCAPE '\\')";
    }
    f.BrowLog->ResetBrow(static_cast<Byte>(std::max<Integer>(0, idx)), static_cast<Byte>(key), low, high, false, true,
                         eBrowRefErste);
    f.ForceLowHighKey(low, high);
    f.BrowLog->SetFDFilter(filter, false, werte);
    // The caller's text wins, so that it can name a group of modes; without it the name belonging
    // to the code is shown.
    const String modetext = !modes.empty() ? modes : Modi().GetModeCode2string(mc, u"");
    f.SetCaption(Uebersetze(u"Alle Log-Einträge mit") + u" " + wert + u" " + modetext + u" " +
                 Baender().Code2BandName(bc, false));
    if (!KV7Fkt(eKV7FktSpeed) && f.BrowLog->PBrowser) f.BrowLog->SetAndUpdateBrowser(0, eBrowRefErste, true, u"");
    f.aktiv = true;
    ShowQSOAktiv = &f;
    try {
        f.ShowTransparentModal(nullptr);
    } catch (const std::exception&) {
        ProtokolliereAusnahme(u"TKVModulLogFkt.ShowQSOModalAuswahlSortiertBandMode");
    }
    NachModal(ShowQSOFormModalAuswahl);
}

// Lets the user pick a QSO and loads it into dbQSO. Returns 0 when it was loaded, 2 when the
// window ended with mrAbort, and 1 otherwise: cancelled, nothing chosen, an exception, or a key no
// longer found.
Integer TKVModulLogFkt::GetQSOausUebLog(Byte modus, enumLbWas was, TdbQSO& dbQSO, TdbQSO& dbQSOOrig,
                                        TdbProject* logbuch) {
    NurUIThread("TKVModulLogFkt.GetQSOausUebLog");
    if (UebQSOForm && (UebQSOForm->PreloadUngueltig || UebQSOForm->SetupID != AktSetupID())) {
        UebQSOForm->PreFormDestroy();
        delete UebQSOForm;
        UebQSOForm = nullptr;
    }
    if (!UebQSOForm) UebQSOForm = new TUebZuvuzev(Application);
    UebQSOForm->SetupID = AktSetupID();
    UebQSOForm->InitDaten(modus, was, logbuch, dbQSOOrig);
    UebQSOForm->aktiv = true;
    // Preset to cancel, so an exception during the run counts as no choice.
    TModalResult mr = mrCancel;
    try {
        mr = UebQSOForm->ShowTransparentModal(nullptr);
    } catch (const std::exception&) {
        ProtokolliereAusnahme(u"TKVModulLogFkt.GetQSOausUebLog");
    }
    String key;
    const bool gewaehlt = mr == mrOk && UebQSOForm->Gewaehlt && UebQSOForm->dbQSO;
    // The key is copied out now because without preloading the window is freed below, before dbQSO
    // is positioned.
    if (gewaehlt) key = UebQSOForm->dbQSO->getHauptKeyStr();
    if (!Preload()) {
        UebQSOForm->PreFormDestroy();
        delete UebQSOForm;
        UebQSOForm = nullptr;
    }
    if (gewaehlt) return dbQSO.FindWithHauptKeyStr(key) ? 0 : 1;
    return mr == mrAbort ? 2 : 1;
}

// ------------------------------------------------------------------------------------------------
// start and end

void LogModulStart() {
    NurUIThread("LogModulStart");
    // Created before the list object, whose methods go through LogFkt() and KVModulLogFkt().
    oLogFkt = new TLogFkt();
    oKVModulLogFkt = new TKVModulLogFkt();
    g_liste = std::make_unique<TLogListe>();
    if (oKVModulHauptFkt) KVModulHauptFkt().Registriere(eHauptModul_Log, oKVModulLogFkt);
    if (TModulLauf* l = LaufenderModulLauf()) {
        l->Registriere(LogListeRolle(), static_cast<ILogListe&>(*g_liste));
        l->Registriere(LogFktSucheRolle(), static_cast<ILogFktSuche&>(*oLogFkt));
    }
    if (oProgrammFkt) {
        TProgrammFktDienste& d = oProgrammFkt->Dienste();
        // The hooks read the global pointer at each call and capture nothing, so they answer false
        // or do nothing once the module object is gone.
        d.HauptLogBrowRefresh = [] { return oKVModulLogFkt && oKVModulLogFkt->HauptLogBrowRefresh(); };
        d.UpdateHauptlogNachHintergrundImport = [] {
            if (oKVModulLogFkt) oKVModulLogFkt->UpdateHauptlogNachHintergrundImport();
        };
    }
}

void LogModulEnde() {
    NurUIThread("LogModulEnde");
    if (oProgrammFkt) {
        TProgrammFktDienste& d = oProgrammFkt->Dienste();
        // The hooks go first, so that the program no longer calls into the module while its
        // windows are being closed.
        d.HauptLogBrowRefresh = nullptr;
        d.UpdateHauptlogNachHintergrundImport = nullptr;
    }
    if (TModulLauf* l = LaufenderModulLauf()) {
        // Both roles are withdrawn before g_liste and oLogFkt, the objects behind them, are freed.
        l->Abmelden(LogFktSucheRolle());
        l->Abmelden(LogListeRolle());
    }
    if (oKVModulHauptFkt && oKVModulLogFkt) KVModulHauptFkt().Entferne(eHauptModul_Log, oKVModulLogFkt);
    if (oKVModulLogFkt) {
        // Run while the global pointer is still set, so windows being closed can still reach the
        // module. The destructor calls it again and then finds only null pointers.
        oKVModulLogFkt->EntferneAlles();
    }
    delete oKVModulLogFkt;
    oKVModulLogFkt = nullptr;
    g_liste.reset();
    delete oLogFkt;
    oLogFkt = nullptr;
}

// True as long as even one of the three objects exists, so false means the module has been taken
// down completely.
bool LogModulLebt() { return oKVModulLogFkt || oLogFkt || g_liste; }
