/*
 * Creates, shows, hides and frees the three cluster windows: one whose content panel sits in the
 * main window's tab area, one that stays open beside it and one zoom window. Their pointers are
 * owned here and are null when no window exists. For the tab, ZeigeAufHaupttab builds and places
 * the window and posts a message with the wanted page; OnShowClusterHaupttab picks the page and
 * opens the links. PruefeGueltig drops a window of another project or setup before it is reused.
 * ClusterModulStart connects the object to dispatcher and parser, ClusterModulEnde takes it off
 * again.
 */
#include "cluster/cluster_modul.h"

#include "cluster/cluster_brow.h"
#include "cluster/cluster_fenster.h"
#include "cluster/cluster_fkt.h"
#include "cluster/cluster_link.h"
#include "cluster/cluster_rechts.h"
#include "core/facade/program_facade.h"
#include "core/settings/general_switches.h"
#include "core/settings/setups.h"
#include "entry/panes/cluster_ctrl.h"
#include "entry/panes/logeingam_fkt.h"
#include "entry/window/logeingabe.h"
#include "entry/window/modul_le.h"
#include "foundation/dictionary.h"
#include "foundation/lifetime.h"
#include "foundation/screen_service.h"
#include "foundation/ssobject.h"
#include "mainwin/window/modul_dispatcher.h"
#include "mainwin/window/program_messages.h"
#include "platform/vcl/forms.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"
#include "ui/browser/qkbrow.h"
#include "ui/layout/layout_basis.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_panel.h"
#include "ui/widgets/winskal.h"

TKVModulClusterFkt* oKVModulClusterFkt = nullptr;
TKVModulClusterFkt& KVModulClusterFkt() { return Gestartet(oKVModulClusterFkt, "TKVModulClusterFkt"); }
// Filled by NebenFunktionen in the order of kTitel and emptied by ClusterModulEnde.
std::array<String, 10> sClusterFunktionen;

namespace {

// `einaus` is 1 on entering, 2 on leaving and 0 for a single event. Without the program facade,
// for instance during shutdown, nothing is logged.
void Trace(const String& s, Integer einaus) {
    if (oProgrammFkt) ProgrammFkt().SQLMonitor(s, einaus);
}
// Logs the leaving from its destructor, so early returns and exceptions are logged as well.
struct TSpur {
    explicit TSpur(String m) : m_(std::move(m)) { Trace(u"TKVModulClusterFkt." + m_ + u" in", 1); }
    ~TSpur() { Trace(u"TKVModulClusterFkt." + m_ + u" out", 2); }
    String m_;
};

// 0 stands for no project, so closing the project also counts as a change in PruefeGueltig.
Integer AktAutore() {
    TdbProject* p = oProjecte ? Projecte().getAktProject() : nullptr;
    return p ? p->autore() : 0;
}
Integer AktSetupID() { return Setups().getSetupAllg()->setupid; }

// Restores the cursor and unlocks the main window on every way out.
class TZeigeKlammer {
public:
    TZeigeKlammer() : alt_(Screen->Cursor()) { Screen->SetCursor(crHourGlass); }
    ~TZeigeKlammer() {
        // Only a lock value of 1 is undone here. With 2, ZeigeAufHaupttab gives up and just the
        // cursor is restored.
        if (lock == 1 && oScreenSS) ScreenSS().UnlockHauptwin(u"TKVModulClusterFkt.ZeigeAufHaupttab");
        Screen->SetCursor(alt_);
    }
    TZeigeKlammer(const TZeigeKlammer&) = delete;
    TZeigeKlammer& operator=(const TZeigeKlammer&) = delete;
    // Stays 0 until LockAndSetHaupttab has answered; if that call throws, the destructor does not
    // unlock what was never locked.
    Byte lock = 0;

private:
    TCursor alt_;
};

// Shares its index with kWorte below: title and search words of one function stand at the same
// position. A new entry has to go into both tables, and the bound of 10 in the two loops and in
// sClusterFunktionen has to follow.
const char16_t* const kTitel[10] = {
    u"Großes DX-Alarm-Fenster öffnen",          u"Großes DX-Alarm-Fenster verkleinert öffnen",
    u"Monitor-Liste im DX-Alarm-Fenster zeigen", u"DX-Spots im DX-Alarm-Fenster zeigen",
    u"Alarm-Spots im DX-Alarm-Fenster zeigen",   u"ANN-Spots im DX-Alarm-Fenster zeigen",
    u"WWV-Spots im DX-Alarm-Fenster zeigen",     u"alte DX-Spots im DX-Alarm-Fenster zeigen",
    u"alte ANN-Spots im DX-Alarm-Fenster zeigen", u"alte WWV-Spots im DX-Alarm-Fenster zeigen",
};
const std::vector<const char16_t*> kWorte[10] = {
    {u"Cluster", u"DXCluster", u"DX-Cluster"},
    {u"Cluster", u"DXCluster", u"DX-Cluster"},
    {u"Cluster", u"Alarmmeldungen", u"DXCluster", u"DX-Cluster"},
    {u"Cluster", u"DX-Meldungen", u"DXCluster", u"DX-Cluster"},
    {u"Cluster", u"Alarmmeldungen", u"DXCluster", u"DX-Cluster"},
    {u"Cluster", u"ANN-Meldungen", u"DXCluster", u"DX-Cluster"},
    {u"Cluster", u"WWV-Meldungen", u"DXCluster", u"DX-Cluster"},
    {u"Cluster", u"DX-Meldungen", u"DXCluster", u"DX-Cluster"},
    {u"Cluster", u"ANN-Meldungen", u"DXCluster", u"DX-Cluster"},
    {u"Cluster", u"WWV-Meldungen", u"DXCluster", u"DX-Cluster"},
};

}  // namespace

TKVModulClusterFkt::~TKVModulClusterFkt() { EntfernePreloads(); }

// Frees a window and clears the caller's pointer. The pointer is set to null first, so code that
// runs during the teardown and checks it no longer finds the dying window.
void TKVModulClusterFkt::Entferne(TClusterBrow*& f) {
    if (!f) return;
    TClusterBrow* w = f;
    f = nullptr;
    w->PreFormDestroy();
    // The main window lets go of the content panel before it goes.
    if (oProgrammFkt && ProgrammFkt().SichtbarInHauptwin(w->pFormCluster_))
        ProgrammFkt().SetSichtbarInHauptwin(w->pFormCluster_, false, true);
    delete w;
}

// Removes the window if it was built for another project or setup or was marked as an invalid
// preload. `autore` is updated even when there is no window, so that it fits the one the caller
// creates next.
void TKVModulClusterFkt::PruefeGueltig(TClusterBrow*& f, Integer& autore) {
    const Integer akt = AktAutore();
    if (f && (autore != akt || f->PreloadUngueltig || f->SetupID != AktSetupID())) Entferne(f);
    autore = akt;
}

// ------------------------------------------------------------------------------------------------
// the dispatcher

Integer TKVModulClusterFkt::Zeige(const TKVModulAufruf& a) {
    // Only the request to show the main tab is served. `i` carries the wanted page, which ends up
    // in ShowFenster.
    if (a.f != eHauptFkt_ShowHaupt) return 0;
    ZeigeAufHaupttab(Byte(a.i), a.ff, a.s);
    return 0;
}

// Places the window in the tab area while the main window's drawing is locked. The window is
// reused if it is still valid, otherwise built anew.
void TKVModulClusterFkt::ZeigeAufHaupttab(Byte was, enumNebenFkt eNebenFkt, const String& sNebenFktParam) {
    NurUIThread("TKVModulClusterFkt.ZeigeAufHaupttab");
    TSpur spur(u"ZeigeAufHaupttab");
    TZeigeKlammer k;
    k.lock = ProgrammFkt().LockAndSetHaupttab(Uebersetze(u"DX-Alarm"));
    if (k.lock == 2) return;
    PruefeGueltig(clusterformHaupttab, projectautoreintern);
    if (clusterformHaupttab) {
        clusterformHaupttab->InitMitDaten();
    } else {
        clusterformHaupttab = new TClusterBrow(ProgrammFkt().GetHauptSkalForm(), nullptr, String(), String(), false);
        // PruefeGueltig compares this number at the next call; without it a window that is still
        // good could be thrown away and rebuilt.
        clusterformHaupttab->SetupID = AktSetupID();
    }
    TClusterBrow* f = clusterformHaupttab;
    f->eNebenFkt = eNebenFkt;
    f->sNebenFktParam = sNebenFktParam;
    f->panellinks->SetWidth(f->Wert2ScreenX(10, eFontFaktorWidth) + f->panelschalterlinks->Width());
    f->panellinks->SetVisible(true);
    f->panelUntenlinksKarte->SetVisible(true);
    f->paneluntenrechtsstat->SetVisible(true);
    f->panelUntenrechts->SetVisible(Setups().getCluster()->Anzeige.Karte);
    // Hidden while it is placed, zoomed and resized; it is shown again below once its size is
    // settled.
    f->pFormCluster_->SetVisible(false);
    ProgrammFkt().SetSichtbarInHauptwin(f->pFormCluster_, true, false);
    // A device context of another resolution than the program window's: the bar follows it.
    if (oWinskal)
        if (auto* h = dynamic_cast<TqkForm*>(ProgrammFkt().GetHauptSkalForm());
            h && Winskal().getBildschirmAufloesungDC() != Winskal().getBildschirmAufloesung(h))
            f->resizePanelButtons();
    f->SetAktiv(true);
    AnpassungNachZoom();
    // The flag is raised only around this one call, so the resize handler can tell it from
    // ordinary resizing.
    f->resizedirekt = true;
    f->pFormCluster_Resize();
    f->resizedirekt = false;
    f->pFormCluster_->SetVisible(true);
    // The splits are shares of the content panel, so they are reset once it is shown in the tab
    // area (the main window's drawing is still locked): before, it had the window's own design
    // width, which left the classic statistics side too narrow for its table.
    if (!KV7Fkt(eKV7FktNurNeuLayout)) f->ResetSplitter();
    f->TimerClusterUeberwachung->SetEnabled(true);
    f->Updatealles(true);
    // Posted, not called: the message is handled only after this method has returned and
    // TZeigeKlammer has unlocked the main window.
    PostMessage(f->Handle(), FormShow_auf_Haupttab, 0, LPARAM(was));
}

// Finishes the showing of the tab: it loads the member lists, picks the page, refreshes the data
// and opens the links if wanted.
void TKVModulClusterFkt::OnShowClusterHaupttab(Byte fenstertag) {
    TClusterBrow* f = clusterformHaupttab;
    // The window may have been removed since the message was posted.
    if (!f) return;
    TSpur spur(u"OnShowClusterHaupttab");
    bool gesperrt = false;
    // Runs on every way out, also after an exception. It reads the window pointer afresh, because
    // a step in between may have freed the window, and holds `gesperrt` by reference, because the
    // lock is taken only after this object exists.
    struct TEnde {
        TKVModulClusterFkt& m;
        bool& gesperrt;
        ~TEnde() {
            TClusterBrow* w = m.clusterformHaupttab;
            if (!w) return;
            w->TimerClusterUeberwachungTimer();
            w->pFormCluster_->SetVisible(true);
            // Undoes only a lock taken by this very call; if allwindowlocked was already set on
            // entry, the lock belongs to someone else and stays.
            if (gesperrt && oScreenSS) {
                ScreenSS().Unlockwindow(w->pFormCluster_, u"TKVModulClusterFkt.OnShowClusterHaupttab");
                w->allwindowlocked = false;
            }
            ToSetupClusterFenster cf = *Setups().getClusterFenster();
            cf.BeimLetztenAufrufGenutzt = true;
            Setups().setClusterFenster(cf);
        }
    } ende{*this, gesperrt};
    f->Repaint();
    if (!f->allwindowlocked && oScreenSS) {
        gesperrt = ScreenSS().Lockwindow(f->pFormCluster_, u"TKVModulClusterFkt.OnShowClusterHaupttab");
        f->allwindowlocked = gesperrt;
    }
    f->TimerClusterUeberwachung->SetEnabled(true);
    f->InitMember();
    // Access is released before the page is chosen, so the page buttons below work on a browser
    // that may read its data.
    if (f->Brow->Datenzugriff_gesperrt) {
        f->Brow->Datenzugriff_gesperrt = false;
        Byte start = 0;
        if (f->ClusterBrowCtrl) f->ClusterBrowCtrl->reinit(66, start);
    }
    ShowFenster(f, fenstertag);
    f->pFormCluster_->Repaint();
    f->Updatealles(false);
    // Opens the links only in automatic mode and only if they are not open, so changing back to
    // the tab does not connect again.
    if (Clusterss().automatisch && !Clusterss().isopen(eDCD_Alle)) Clusterss().open(eDCD_Alle);
    // Lowered just for this resize and raised again directly after it.
    f->forminitok = false;
    f->pFormCluster_Resize();
    f->forminitok = true;
}

// Switches to a page by calling the click handler of its button, so the result is the same as
// after a click by the user. 3 and 5 lead to the same page; 0 and unknown numbers show the monitor
// list.
void TKVModulClusterFkt::ShowFenster(TClusterBrow* f, Integer was) {
    if (!f) return;
    Trace(u"TKVModulClusterFkt.ShowFenster in i:" + IntToStr(was), 1);
    switch (was) {
        case 1: f->btnMonitorClick(); break;
        case 2: f->btnAlarmClick(); break;
        case 3:
        case 5: f->btnDXSpotClick(); break;
        case 4: f->btnANNWWVClick(); break;
        case 6: {
            // Changes no page in this window: the setup is copied, changed and written back, and
            // the program window is then told by a posted message to reopen its entry.
            ToSetupCluster c = *Setups().getCluster();
            c.Anzeige.TopAlarm = true;
            Setups().setCluster(c);
            if (ProgrammFkt().GetHauptSkalForm()) PostMessage(ProgrammFkt().GetHauptSkalForm()->Handle(), WMLENeuOeffnen, 0, 0);
            break;
        }
        case 7:
            // The page comes first and its sub-page second, since the second button belongs to the
            // page that the first one opens. Case 8 follows the same order.
            f->btnDXSpotClick();
            f->btnDXkv3Click();
            break;
        case 8:
            f->btnANNWWVClick();
            f->btnWWVkv3Click();
            break;
        case 9: f->btnSetupkv3Click(); break;
        case 10: f->menueFeldauswahlVollbildClick(); break;
        case 11: f->menueFeldauswahlTeilbildClick(); break;
        default:
            f->btnMonitorClick();
            f->btnMonitor->SetDown(true);
            break;
    }
    Trace(u"TKVModulClusterFkt.ShowFenster out", 2);
}

// Takes the window off the tab. An inactive window only has its panel detached, and the answer is
// eModulHideNichts. An active one is kept hidden in preload mode, otherwise freed, and the answer
// is eModulHideVersteckt.
Byte TKVModulClusterFkt::HideHaupttab() {
    TClusterBrow* f = clusterformHaupttab;
    bool r = false;
    if (f && !f->aktiv) {
        ProgrammFkt().SetSichtbarInHauptwin(f->pFormCluster_, false, true);
    } else if (f) {
        // The right-hand control is closed and the reduced state checked while the window still
        // exists, as the branch below may free it.
        ProgrammFkt().SchliesseRechtsCtrl();
        f->CheckVerkleinert();
        if (KV7Fkt(eKV7FktPreload)) {
            f->DoFormCloseOderHide();
            ProgrammFkt().SetSichtbarInHauptwin(f->pFormCluster_, false, true);
        } else {
            // Must be given the member and not the local `f`, otherwise clusterformHaupttab would
            // keep pointing to the freed window.
            Entferne(clusterformHaupttab);
        }
        ProgrammFkt().resetHauptwinPanelSchalterLinksRand();
        r = true;
    }
    Trace(String(u"TKVModulClusterFkt.HideHaupttab (") + (r ? u"ja" : u"nein") + u")", 0);
    return r ? eModulHideVersteckt : eModulHideNichts;
}

// Builds the window ahead of time without placing it in the tab area, so that a later
// ZeigeAufHaupttab finds it and only refreshes its data. True only if a new window was built.
bool TKVModulClusterFkt::LadeVorAufHaupttab() {
    PruefeGueltig(clusterformHaupttab, projectautoreintern);
    bool neu = false;
    if (clusterformHaupttab) {
        clusterformHaupttab->InitMitDaten();
    } else {
        clusterformHaupttab = new TClusterBrow(ProgrammFkt().GetHauptSkalForm(), nullptr, String(), String(), false);
        clusterformHaupttab->SetupID = AktSetupID();
        neu = true;
    }
    Trace(String(u"TKVModulClusterFkt.LadeVorAufHaupttab (") + (neu ? u"ja" : u"nein") + u")", 0);
    return neu;
}

// The active tab window gets the key first, and the standing window only if the tab window is
// missing or inactive. `Key` is passed on by reference, so a handler can change it for the caller.
void TKVModulClusterFkt::DoFormKeyDownHaupttab(TObject*, Word& Key, TShiftState Shift) {
    if (clusterformHaupttab && clusterformHaupttab->aktiv) clusterformHaupttab->FormKeyDown(Key, Shift);
    else if (ClusterformExtern && ClusterformExtern->aktiv) ClusterformExtern->FormKeyDown(Key, Shift);
}

void TKVModulClusterFkt::DoFormKeyUpHaupttab(TObject*, Word& Key, TShiftState Shift) {
    if (clusterformHaupttab && clusterformHaupttab->aktiv) clusterformHaupttab->FormKeyUp(Key, Shift);
    else if (ClusterformExtern && ClusterformExtern->aktiv) ClusterformExtern->FormKeyUp(Key, Shift);
}

bool TKVModulClusterFkt::DoFormInitRechtsCtrlHaupttab() {
    // False tells the caller that the right-hand control was not served here, because the function
    // is off or the tab window is missing or inactive.
    if (!KV7Fkt(eKV7FktRechts) || !clusterformHaupttab || !clusterformHaupttab->aktiv) return false;
    clusterformHaupttab->DoFormInitRechtsCtrl();
    return true;
}

bool TKVModulClusterFkt::DoFormSpeichereRechtsCtrlHaupttab(bool onclose_oder_neuaufbau) {
    if (!KV7Fkt(eKV7FktRechts) || !clusterformHaupttab || !clusterformHaupttab->aktiv) return false;
    clusterformHaupttab->DoFormSpeichereRechtsCtrl(onclose_oder_neuaufbau);
    return true;
}

void TKVModulClusterFkt::AnpassungNachZoom() {
    for (TClusterBrow* f : {clusterformHaupttab, ClusterformExtern, ClusterFormZoom})
        if (f) f->AnpassungNachZoom(false);
}

// May be called more than once, as Entferne ignores null pointers: ClusterModulEnde calls it and
// the destructor does so again.
void TKVModulClusterFkt::EntfernePreloads() {
    Entferne(clusterformHaupttab);
    Entferne(ClusterformExtern);
    Entferne(ClusterFormZoom);
}

// Returns the ten translated titles as one line, each in quotes and separated by commas; only the
// first is prefixed with "#". The same texts, with that prefix but without the quotes, stay in
// sClusterFunktionen.
String TKVModulClusterFkt::NebenFunktionen() {
    String r;
    for (size_t i = 0; i < 10; ++i) {
        sClusterFunktionen[i] = (i == 0 ? u"#" : u"") + Uebersetze(kTitel[i]);
        if (i) r += u",";
        r += u"\"" + sClusterFunktionen[i] + u"\"";
    }
    return r;
}

String TKVModulClusterFkt::NebenKeywords() {
    String r;
    for (size_t i = 0; i < 10; ++i) {
        String w;
        // The words of one function are joined by commas inside one pair of quotes, so only a
        // comma outside the quotes separates functions:
        // "Cluster,DXCluster,DX-Cluster","Cluster,…".
        for (const char16_t* k : kWorte[i]) w += (w.empty() ? u"" : u",") + Uebersetze(k);
        if (i) r += u",";
        r += u"\"" + w + u"\"";
    }
    return r;
}

void TKVModulClusterFkt::SuchPanel(TqkForm* owner, const std::function<void(TControlRechtsCtrlCustom&)>& nimm) {
    // The panel lives only as long as this call; `nimm` must not keep the reference it is given.
    TClusterControlRechtsCtrl p(owner, false, TClusterRechtsAktualisierenproc());
    nimm(p);
}

void TKVModulClusterFkt::InitFensterGroesse() {
    if (clusterformHaupttab) clusterformHaupttab->InitFensterGroesse_();
}

void TKVModulClusterFkt::Teilbild() {
    if (clusterformHaupttab) clusterformHaupttab->menueFeldauswahlTeilbildClick();
}

// ------------------------------------------------------------------------------------------------
// windows beside the entry

void TKVModulClusterFkt::ZeigeFrei(TClusterBrow*& f, Integer& autore, TqkForm* vonForm, const String& kuerzel,
                                   const String& zusatz) {
    // Makes sure that `f` points to a valid window, but does not show it; position, zoom and Show
    // are left to ZeigeExtern.
    PruefeGueltig(f, autore);
    if (f) {
        // A reused window may still carry a close request from its last use, which would otherwise
        // still hold when it is shown again. Both timers are stopped while it is prepared.
        f->closeverlangt = false;
        f->timerClusterUpdate->SetEnabled(false);
        f->TimerClusterUeberwachung->SetEnabled(false);
    } else {
        f = new TClusterBrow(nullptr, vonForm, kuerzel, zusatz, false);
    }
}

// Opens the cluster window beside the program. It becomes the standing window if `stehenlassen` is
// set and the caller is not a log entry form; in all other cases it becomes the zoom window.
void TKVModulClusterFkt::ZeigeExtern(TqkForm* vonForm, bool stehenlassen, const String& kuerzelzusatz) {
    NurUIThread("TKVModulClusterFkt.ZeigeExtern");
    TSpur spur(u"ZeigeExtern");
    TClusterBrow* f = nullptr;
    if (stehenlassen && !TLogeingamFkt::FormIstLE(vonForm)) {
        ZeigeFrei(ClusterformExtern, projectautoreextern, vonForm, u"CBEZ", kuerzelzusatz);
        f = ClusterformExtern;
    } else {
        // Coming from the entry with `stehenlassen`, the standing window gives way to the zoom
        // window, so the two are not open side by side.
        if (stehenlassen) Entferne(ClusterformExtern);
        ZeigeFrei(ClusterFormZoom, projectautoreklein, vonForm, u"CBEZ", kuerzelzusatz);
        f = ClusterFormZoom;
        if (vonForm) TLogeingamFkt::OnOpenClusterZoom(vonForm);
    }
    f->SetupID = AktSetupID();
    // Tries the position saved for this very window kind and falls back to the general one, "CBE",
    // when there is none.
    if (!LayoutObjekt().LeseFensterPosition(f, u"CBEZ" + kuerzelzusatz)) LayoutObjekt().LeseFensterPosition(f, u"CBE");
    f->SetAktiv(true);
    f->AnpassungNachZoom(false);
    f->Show();
}

// Modal only when the caller is not a log entry form. From the entry the window is shown freely
// and the method returns at once, leaving ClusterFormZoom open; otherwise it waits until the
// window is closed and then frees it.
void TKVModulClusterFkt::ZeigeModal_(TqkForm* VonForm) {
    NurUIThread("TKVModulClusterFkt.ZeigeModal_");
    TSpur spur(u"ZeigeModal_");
    if (TLogeingamFkt::FormIstLE(VonForm)) {
        if (ClusterFormZoom) ClusterFormZoom->InitMitDaten();
        else ClusterFormZoom = new TClusterBrow(nullptr, VonForm, u"CBEM", String(), false);
        TLogeingamFkt::OnOpenClusterZoom(VonForm);
        if (!LayoutObjekt().LeseFensterPosition(ClusterFormZoom, u"CBEM")) LayoutObjekt().LeseFensterPosition(ClusterFormZoom, u"CBE");
        ClusterFormZoom->SetAktiv(true);
        ClusterFormZoom->AnpassungNachZoom(false);
        ClusterFormZoom->Show();
        return;
    }
    // A zoom window left from earlier shares this pointer and has to go first, or it would be lost
    // when the new one is assigned.
    Entferne(ClusterFormZoom);
    ClusterFormZoom = new TClusterBrow(nullptr, VonForm, u"CBEM", String(), false);
    TClusterBrow* f = ClusterFormZoom;
    if (VonForm) {
        if (VonForm->WindowState() == wsMaximized) {
            // The bounds are set in the normal state and the window is maximized afterwards, so
            // that they become the size it returns to when restored.
            f->SetWindowState(wsNormal);
            f->SetBounds(VonForm->Left(), VonForm->Top(), VonForm->Width(), VonForm->Height());
            f->SetWindowState(wsMaximized);
        } else {
            f->SetWindowState(VonForm->WindowState());
            f->SetBounds(VonForm->Left(), VonForm->Top(), VonForm->Width(), VonForm->Height());
        }
    }
    f->SetAktiv(true);
    f->AnpassungNachZoom(false);
    try {
        f->ShowTransparentModal(nullptr);
    } catch (const std::exception&) {
        ProtokolliereAusnahme(u"TKVModulClusterFkt.ZeigeModal_");  // the window is freed below
    }
    // Reached after a normal close and after an exception alike, so the modal window does not
    // outlive the call.
    Entferne(ClusterFormZoom);
}

// Closes the zoom window and, with `stehenlassen`, opens the standing one in its place. Without a
// zoom window nothing happens, not even the opening.
void TKVModulClusterFkt::SchliesseClusterLE(bool stehenlassen, const String& kuerzelzusatz) {
    TSpur spur(u"SchliesseClusterLE");
    if (!ClusterFormZoom) return;
    // Saved before the window is freed, under the short name it was created with; ZeigeExtern
    // reads positions by the same kind of name.
    LayoutObjekt().SpeicherFensterPosition(ClusterFormZoom, ClusterFormZoom->kuerzel + ClusterFormZoom->kuerzelzusatz);
    Entferne(ClusterFormZoom);
    if (stehenlassen) ZeigeExtern(nullptr, true, kuerzelzusatz);
}

void TKVModulClusterFkt::SchliesseExtern() {
    Entferne(ClusterformExtern);
    Entferne(ClusterFormZoom);
}

bool TKVModulClusterFkt::ExternSichtbar() {
    for (TClusterBrow* f : {ClusterformExtern, ClusterFormZoom})
        if (f && f->Visible() && f->WindowState() != wsMinimized) return true;
    return false;
}

bool TKVModulClusterFkt::IstClusterbrow(TObject* form) { return form && dynamic_cast<TClusterBrow*>(form); }

bool TKVModulClusterFkt::ClusterbrowAktiv(TObject* form) {
    // The cast gives null both for a null pointer and for another class, so FensterInGebrauch can
    // pass its three pointers unchecked.
    auto* f = dynamic_cast<TClusterBrow*>(form);
    return f && f->aktiv;
}

bool TKVModulClusterFkt::FensterInGebrauch() const {
    return ClusterbrowAktiv(clusterformHaupttab) || ClusterbrowAktiv(ClusterformExtern) || ClusterbrowAktiv(ClusterFormZoom);
}

bool TKVModulClusterFkt::SichtbarInHauptwin(TObject* form) {
    // Null asks about this module's own tab window, which must then be active too. For a given
    // form only its place on the tab counts.
    if (!form) return clusterformHaupttab && clusterformHaupttab->aktiv && clusterformHaupttab->AufHaupttab();
    auto* f = dynamic_cast<TClusterBrow*>(form);
    return f && f->AufHaupttab();
}

bool TKVModulClusterFkt::IstVerkleinertSichtbar() {
    TClusterBrow* f = clusterformHaupttab;
    return f && f->aktiv && f->AufHaupttab() && f->MinAnsicht;
}

// Resets the list in each active window and also in the cluster panel of the log entry, which is
// no TClusterBrow and has to be reached through the entry module.
void TKVModulClusterFkt::ResetBrowCluster() {
    for (TClusterBrow* f : {clusterformHaupttab, ClusterformExtern, ClusterFormZoom})
        if (f && f->aktiv) f->Brow->SetAndUpdateBrowser(0, eBrowRefLetzte, true, u"");
    if (oKVModulLEFkt && KVModulLEFkt().KVLogeingabeamAktiv())
        if (TLEControlCluster* c = LEClusterCtrl(KVModulLEFkt().kvlogeingabeam)) c->ResetBrowCluster();
}

// Passes a change made in the right-hand control to every active view, including the panel in the
// log entry; list and map are refreshed independently of each other.
void TKVModulClusterFkt::AktualisiereVonRechts(bool liste, bool karte) {
    for (TClusterBrow* f : {clusterformHaupttab, ClusterformExtern, ClusterFormZoom})
        if (f && f->aktiv) {
            if (liste) f->AktualisiereListeVonRechts();
            if (karte) f->AktualisiereKarteVonRechts();
        }
    if (oKVModulLEFkt && KVModulLEFkt().KVLogeingabeamAktiv())
        if (TLEControlCluster* c = LEClusterCtrl(KVModulLEFkt().kvlogeingabeam)) {
            if (liste) c->AktualisiereListeVonRechts();
            if (karte) c->AktualisiereKarteVonRechts();
        }
}

// ------------------------------------------------------------------------------------------------
// start and end

void ClusterModulStart() {
    NurUIThread("ClusterModulStart");
    // Created before anything is registered, because the dispatcher is handed this pointer.
    oKVModulClusterFkt = new TKVModulClusterFkt();
    if (oKVModulHauptFkt) KVModulHauptFkt().Registriere(eHauptModul_Cluster, oKVModulClusterFkt);
    if (oClusterFkt) {
        TClusterParserRufe& r = ClusterFkt().Rufe;
        // The callbacks look at the global pointer at each call and capture nothing, so they do
        // nothing, or return 0, once the object is gone.
        r.ResetBrowCluster = [] {
            if (oKVModulClusterFkt) oKVModulClusterFkt->ResetBrowCluster();
        };
        r.GetKeyNrAktBrow = []() -> Integer {
            if (!oKVModulClusterFkt) return 0;
            // The active tab window decides, then the active standing window. The zoom window is
            // not asked, so with that one alone the answer is 0.
            TClusterBrow* f = oKVModulClusterFkt->clusterformHaupttab;
            if (!f || !f->aktiv) f = oKVModulClusterFkt->ClusterformExtern;
            return f && f->aktiv ? Integer(f->Brow->GetCurrentKeyNr()) : 0;
        };
    }
}

// Undoes the start: the parser's callbacks and the dispatcher entry go first, so no new calls
// arrive from there while the windows are being freed.
void ClusterModulEnde() {
    NurUIThread("ClusterModulEnde");
    if (oClusterFkt) {
        ClusterFkt().Rufe.ResetBrowCluster = nullptr;
        ClusterFkt().Rufe.GetKeyNrAktBrow = nullptr;
    }
    if (oKVModulHauptFkt && oKVModulClusterFkt) KVModulHauptFkt().Entferne(eHauptModul_Cluster, oKVModulClusterFkt);
    // Done before the delete although the destructor does it too: code that runs during the
    // teardown of a window still finds a complete object behind the global pointer.
    if (oKVModulClusterFkt) oKVModulClusterFkt->EntfernePreloads();
    delete oKVModulClusterFkt;
    oKVModulClusterFkt = nullptr;
    for (String& s : sClusterFunktionen) s.clear();
}

bool ClusterModulLebt() { return oKVModulClusterFkt != nullptr; }

// Describes the module to the start-up code. ClusterModulStart silently skips a registration whose
// partner object does not exist, so what has to be running before it belongs in Braucht.
TModul ClusterFensterModul() {
    TModul m;
    m.Name = "cluster.fenster";
    m.Braucht = {"cluster.tabellen", "cluster.pflege", "mainwin.window"};
    m.Start = [] { ClusterModulStart(); };
    m.Ende = [] { ClusterModulEnde(); };
    m.Lebt = [] { return ClusterModulLebt(); };
    // Names the two factory roles that this module depends on, for the map and for the statistics
    // tables.
    m.Hooks = [](THookListe& l) {
        l.Rolle(ClusterKartenFabrikRolle());
        l.Rolle(ClusterStatTabellenFabrikRolle());
    };
    return m;
}
