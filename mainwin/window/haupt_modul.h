// The module interface: every feature that can take over the main window's tab area registers one
// object with the module dispatcher (TKVModulHauptFkt::Registriere) when its module starts and
// removes it when it ends. The dispatcher shows, hides and feeds the modules through these
// operations; a module that has nothing to do in one of them keeps the default.
#pragma once

#include "core/facade/controllers.h"
#include "core/facade/haupt_module.h"
#include "core/facade/main_window.h"
#include "platform/rtl/types.h"
#include "platform/rtl/classes.h"
#include "platform/vcl/messages.h"

#include <functional>

class TCustomForm;
class TdbProject;
class TStringList;
class TControlRechtsCtrlCustom;
class TqkForm;

// Show on the main tab or as a modal window.
enum enumHauptFkt : Byte { eHauptFkt_ShowHaupt = 0, eHauptFkt_ShowModal = 1 };

// The sub-function handed to a module together with a text.
inline constexpr enumNebenFkt eNebenFkt_None = static_cast<enumNebenFkt>(0);
// After showing, open the window's right-hand panel at the group whose caption is the text.
inline constexpr enumNebenFkt eNebenFkt_OeffneRechts = static_cast<enumNebenFkt>(1);
inline constexpr enumNebenFkt eNebenFkt_QSLDruck = static_cast<enumNebenFkt>(2);
// The QSO entry opens with its photo box.
inline constexpr enumNebenFkt eNebenFkt_LEFotoBox = static_cast<enumNebenFkt>(3);
// The text is a function text chosen in the function search.
inline constexpr enumNebenFkt eNebenFkt_TextParam = static_cast<enumNebenFkt>(4);

// How the QSO entry is shown: complete, or small for the log check's quick and full search (the
// entry's own list of where it was opened from).
using enumLEShowWas = enumShowLogWas;

// The arguments of one dispatch, after the dispatcher's own mapping (cluster page, map view).
struct TKVModulAufruf {
    enumHauptFkt f = eHauptFkt_ShowHaupt;
    enumNebenFkt ff = eNebenFkt_None;
    bool b = false;             // module-specific switch (update: quick switch; chat modal: small)
    Integer i = 0;              // module-specific number (log: page, cluster: page, map: view kind)
    String s;                   // the text parameter
    TObject* t1 = nullptr;      // label and log check: the logbook (TdbProject)
    TObject* t2 = nullptr;      // label: chosen QSOs (TStringList) or none; log check: calling form
    // The active logbook, for the QSO entry (also the small chat window beside it) and the label
    // print of the last QSO.
    TdbProject* logbuch = nullptr;
};

// Answers of HideHaupttab.
enum enumModulHide : Byte {
    eModulHideNichts = 0,      // the module had no window on the main tab
    eModulHideVersteckt = 1,   // its window left the main tab
    eModulHideVerweigert = 2,  // the window cannot leave now; hide-all stops
    eModulHideLabelStart = 3,  // labels: the label start page stays (the caller shows the start screen)
};

class TKVModul {
public:
    virtual ~TKVModul() = default;

    // Makes the module's window visible on the main tab (f = eHauptFkt_ShowHaupt) or runs it modally
    // (eHauptFkt_ShowModal) and stores the sub-function and text for the window. The answer is the
    // dispatch's result (labels: the single-label print; contest: 1 when the contests started, 0
    // when the start was declined and the start page stays). The label module also runs its
    // old-generation label function for a non-empty text itself.
    virtual Integer Zeige(const TKVModulAufruf& a) {
        (void)a;
        return 0;
    }
    // Removes the module's window from the main tab (enumModulHide).
    virtual Byte HideHaupttab() { return eModulHideNichts; }
    // Keys while the window is on the main tab; Key 0 when consumed.
    virtual void DoFormKeyDownHaupttab(TObject* Sender, Word& Key, TShiftState Shift) {
        (void)Sender, (void)Key, (void)Shift;
    }
    virtual void DoFormKeyUpHaupttab(TObject* Sender, Word& Key, TShiftState Shift) {
        (void)Sender, (void)Key, (void)Shift;
    }
    // Builds (saves) the right-hand panel of its window on the main tab; true when it did.
    virtual bool DoFormInitRechtsCtrlHaupttab() { return false; }
    virtual bool DoFormSpeichereRechtsCtrlHaupttab(bool onclose_oder_neuaufbau) {
        (void)onclose_oder_neuaufbau;
        return false;
    }
    virtual void AnpassungNachZoom() {}
    virtual void EntfernePreloads() {}
    // The function texts and keywords of the function search (empty: none).
    virtual String NebenFunktionen() { return {}; }
    virtual String NebenKeywords() { return {}; }
    // The function search: the settings panel of the module's window, made for `owner`, handed to
    // `nimm` and freed (none: the module has no settings panel). UI thread.
    virtual void SuchPanel(TqkForm* owner, const std::function<void(TControlRechtsCtrlCustom&)>& nimm) {
        (void)owner, (void)nimm;
    }
    // A working window on the main tab that the close query must not take away (QSO entry, label
    // designer, contest log): the close returns to the start page instead.
    virtual bool ArbeitAufHaupttab() { return false; }
    // Statistics: the message shown while a statistics window still computes; empty otherwise.
    virtual String CloseMeldung() { return {}; }
};

// The QSO entry's module (eHauptModul_LE).
class TKVModulLEBasis : public TKVModul {
public:
    // The entry window is open and active (Escape and F1 to F12 go to it wherever the focus is).
    virtual bool KVLogeingabeamAktiv() { return false; }
    // The entry window (the target of those keys); none when absent.
    virtual TCustomForm* LEFenster() { return nullptr; }
    // The entry's call field can take the focus.
    virtual bool CallFeldKannFokus() { return false; }
    // Preloads in idle time; true when work was done.
    virtual bool LadeVorKomplett(TCustomForm* owner, enumLEShowWas was, TdbProject* logbuch) {
        (void)owner, (void)was, (void)logbuch;
        return false;
    }
    virtual bool LadeVorKlein(TCustomForm* owner, enumLEShowWas was, TdbProject* logbuch) {
        (void)owner, (void)was, (void)logbuch;
        return false;
    }
    // The complete entry window, modal over the caller, for the older looks.
    virtual void ZeigeKomplett_(TCustomForm* aufrufform, enumLEShowWas was, TdbProject* logbuch, bool StartMitFotobox) {
        (void)aufrufform, (void)was, (void)logbuch, (void)StartMitFotobox;
    }
    // Asked by the main window's close query (UI thread) before the entry leaves the main tab: a
    // QSO being typed is saved (Yes) or given up (No) after a question; false when the user
    // cancels or the save failed, and the entry stays where it is.
    virtual bool QSOVorEndeSichern() { return true; }
};

// The map module (eHauptModul_Karten): switches the shown map (1 world ... 18 CQ zones).
class TKVModulKartenBasis : public TKVModul {
public:
    virtual void HaupttabUmschaltung(Integer n) { (void)n; }
    // The map modal over owner (UI thread): mode 0 with qsos draws the QSOs of the logbook's
    // scratch table, centred on the own station's prefix; call, locator and text name a single
    // station. false when the module has no modal map.
    virtual bool ZeigeKarteModal(TComponent* owner, Integer mode, const String& call, const String& locator,
                                 bool qsos, TdbProject* logbuch, Integer i, const String& text) {
        (void)owner, (void)mode, (void)call, (void)locator, (void)qsos, (void)logbuch, (void)i, (void)text;
        return false;
    }
};

// The DX cluster module (eHauptModul_Cluster): sizes its main-tab window after the show.
class TKVModulClusterBasis : public TKVModul {
public:
    virtual void InitFensterGroesse() {}
    // Switches its main-tab window, when it has one, to the reduced view.
    virtual void Teilbild() {}
};

// The contest module (eHauptModul_Contest): HideHaupttab hides the contest log (asking as 1 does),
// HideContestBrow the contest list.
class TKVModulContestBasis : public TKVModul {
public:
    // The list of contest logs on the main tab, for a contest type (0: the module's choice).
    virtual void ZeigeContestbrow(Integer contesttyp) { (void)contesttyp; }
    virtual bool HideContestBrow(bool doppeltloeschen) {
        (void)doppeltloeschen;
        return false;
    }
};

// The label module (eHauptModul_Label).
class TKVModulLabelBasis : public TKVModul {
public:
    // The label module is in use (the close asks before ending).
    virtual bool Aktiv() { return false; }
    virtual void DoFormMouseWheel(Word shift, Integer wheelDelta, TPoint pos, bool& handled) {
        (void)shift, (void)wheelDelta, (void)pos, (void)handled;
    }
    virtual void DoFormKeyPressHaupttab(Char& key) { (void)key; }
};

// The log module (eHauptModul_Log): the log list and the logbook list reload the active logbook.
class TKVModulLogBasis : public TKVModul {
public:
    virtual void ReinitProjectUndQSO() {}
    // The log list or the logbook list is on the main tab.
    virtual bool LogSichtbarAufHaupttab() { return false; }
    virtual bool ProjekteSichtbarAufHaupttab() { return false; }
    // The module shows the log list itself (a module for the logbooks tab and the copy window
    // alone does not). UI thread.
    virtual bool ZeigtLogListe() { return true; }
};
