// The entry window's view of its auxiliary objects (express mode, log pane, cluster pane, rig link,
// net pane, satellite pane, window split, look-up object, statistics pane, layout object, map pane)
// and the services of later parts its threads, close, messages and layout switch call. Each part
// is made by the module that owns it through its creator hook when the window is built; a part
// that is not made is simply absent, and every operation a part does not override does nothing.
#pragma once

#include "platform/rtl/types.h"
#include "platform/vcl/messages.h"
#include "tables/projects/project.h"
#include "ui/rightpanel/rechts_le_hooks.h"

#include <functional>
#include <memory>

class TLogEingabeAM;
class TWinControl;

// The parts in the order PreFormDestroy frees them.
enum enumLETeil : Byte {
    eLETeilXPress,
    eLETeilLog,
    eLETeilCluster,
    eLETeilCat,
    eLETeilRunde,
    eLETeilSat,
    eLETeilFAufteilung,
    eLETeilExtern,
    eLETeilStat,
    eLETeilLayout,
    eLETeilKarte,
    eLETeilAnzahl
};

class TLETeil {
public:
    virtual ~TLETeil() = default;

    // --- close and destroy
    // The part's own close or hide (log, net and cluster pane, look-up object).
    virtual void DoFormCloseOderHide() {}
    // External windows of the part go (look-up object: EntferneExterne, map: CloseExtern).
    virtual void EntferneExterne() {}
    // The statistics table stores its state; the net pane closes its list query.
    virtual void SpeichereZustand() {}
    // The rig link switches CAT, GPS, rotor and keyer off when they are open.
    virtual void GeraeteAus() {}
    // Before the window frees its tables (log pane PreDestroy, satellite and map objects).
    virtual void PreDestroy() {}
    // Express mode: whether the window may close (false: an express operation refuses).
    virtual bool CloseFrage() { return true; }
    // Express mode: an express operation runs.
    virtual bool ExpressLaeuft() { return false; }
    // Rig link: closes an open CAT link and keyer with the delay flag, naming the reason.
    virtual void SchliesseCatUndKeyer(const String& grund) { (void)grund; }
    // Rig link: switches a device on unless it is open already (1 CAT, 2 keyer, 3 rotor, 4 GPS).
    virtual void GeraetEin(Byte geraet) { (void)geraet; }
    // Look-up object: the command of the chat button (the small chat window).
    virtual void ChatFensterZeigen() {}
    // Rig link: the device switches of the side panel, each call changes the state (1 CAT,
    // 2 keyer, 3 rotor, 4 GPS), and the keyer's renewal after a change of its settings.
    virtual void GeraetUmschalten(Byte geraet) { (void)geraet; }
    virtual void AktualisiereCWKeyer() {}
    // Look-up object: the log defaults (a page of the settings, empty: as the panel stands).
    virtual void ZeigeLogVorgabe(const String& seite) { (void)seite; }
    // Look-up object: the locator calculator as a window of its own (older layout).
    virtual void ZeigeKalkLoc() {}
    // Map pane: its external window exists.
    virtual bool ExternVorhanden() { return false; }

    // --- display
    // Draws the pane in its state (log, net and cluster pane: AktiviereFensterBrow).
    virtual void AktiviereFenster(bool aktiv, bool selektiert, bool mouseover) {
        (void)aktiv, (void)selektiert, (void)mouseover;
    }
    virtual void AnpassungNachZoom(bool erzwingen) { (void)erzwingen; }
    // A device or service state message for the part (CAT, GPS, rotor, keyer, web, chat, cluster).
    virtual void Status(UINT msg, WPARAM wParam, LPARAM lParam) { (void)msg, (void)wParam, (void)lParam; }

    // --- window split
    // The pane at a place of the split and the panel of that place; efNone / none when empty.
    virtual enumLEFenster PaneAn(enumLEFensterPos platz) { (void)platz; return efNone; }
    virtual TWinControl* PlatzPanel(enumLEFensterPos platz) { (void)platz; return nullptr; }
    virtual bool In_aktiveModule(enumLEFenster f) { (void)f; return false; }
    virtual void SetFenster(enumLEFensterPos platz, enumLEFenster f) { (void)platz, (void)f; }
    virtual void SchliesseTeilFenster(enumLEFenster f) { (void)f; }

    // --- layout object
    virtual void AnpassungLayout() {}
    virtual enumLEFelderLayout LEFelderLayout() { return eLEFelderLayoutMax; }
    virtual void setOptionenleiste(bool zeigen) { (void)zeigen; }
    // The font-scale dialog; true when it was confirmed.
    virtual bool Schrifteinstellung() { return false; }

    // --- settings of the right-hand panel reach the part (the flags depend on the part)
    virtual void AktualisiereVonRechts(bool a, bool b) { (void)a, (void)b; }
};

using TLETeilErsteller = std::function<std::unique_ptr<TLETeil>(TLogEingabeAM* owner)>;

struct TLETeileHooks {
    // Creators of the window's parts, called when the window is built; unset: the part is absent.
    TLETeilErsteller ErstelleXPress;       // entry panes (TLEControlXPress)
    TLETeilErsteller ErstelleLog;          // entry settings (TLEControlLog)
    TLETeilErsteller ErstelleCluster;      // DX cluster windows (TLEControlCluster)
    TLETeilErsteller ErstelleCat;          // entry panes (TLEControlCat)
    TLETeilErsteller ErstelleRunde;        // entry settings (TLEControlRunde)
    TLETeilErsteller ErstelleSat;          // entry panes (TLEControlSat)
    TLETeilErsteller ErstelleFAufteilung;  // entry panes (TLEControlFAufteilung)
    TLETeilErsteller ErstelleExtern;       // entry panes (TLEControlExtern)
    TLETeilErsteller ErstelleStat;         // entry panes (TLEControlStat)
    TLETeilErsteller ErstelleLayout;       // entry layout (TLEControlLayout)
    TLETeilErsteller ErstelleKarte;        // entry panes (TLEControlKarte)

    // --- chat (TChatSendenFkt)
    // setOnAir with the visibility; true when it was sent. Unset: nothing sent.
    std::function<bool(bool sichtbar)> ChatOnAir;
    // EmpfangeNachrichten: fetches new messages. Unset: none.
    std::function<void()> ChatEmpfangen;
    // The chat's last message; empty without one. Unset: empty.
    std::function<String()> ChatLetzteNachricht;

    // --- call book
    // TWebCallFkt.Callbookautoalt_GetRACoderParseWeb_ImThread, on the worker thread: looks the
    // call up, fills `aresult` and answers the result code (call-sign databases). Unset: 0.
    std::function<Byte(const String& call, bool& aresult, const String& dxcc, const String& datum)> CallbookImThread;
    // TLogeingamFkt.Callbookautoalt_ErgebnisInLEeintragen (entry panes). Unset: nothing entered.
    std::function<void(TLogEingabeAM* owner, const String& call, bool aresult, bool ueberschreiben, enumLbWas was)>
        CallbookErgebnisInLE;
    // TLogEingabeAM.QSOinEditorCB: the tab's call-data record into the editors (entry panes).
    std::function<void(TLogEingabeAM* owner)> QSOinEditorCB;
    // The entry's web look-up number `nr` for the current call (web panes). Unset: none opened.
    std::function<void(TLogEingabeAM* owner, Integer nr)> WebCallAbfrage;
    // showNaechsterWebbrowserHaupt(eWebCallDBNone) (web panes). Unset: nothing shown.
    std::function<void(TLogEingabeAM* owner)> ZeigeNaechsterWebbrowser;
    // The parse browser navigates to "about:blank" (web panes). Unset: nothing.
    std::function<void(TLogEingabeAM* owner)> ParseBrowserLeeren;
    // TWebCallFkt.StopAbfrage / CancelAbfrage_FertigProc (call-sign databases). Unset: nothing.
    std::function<void()> WebCallStop;
    std::function<void()> WebCallCancel;

    // --- map drawing thread (entry panes)
    // The WM_APP+409 answer of the map pane: -1 when the window has no map pane, 1 when its request
    // was handed to the thread, 0 otherwise; the pane clears its request. Unset: -1.
    std::function<Integer(TLogEingabeAM* owner)> KarteHandshake;
    // Asks the map drawing thread to end; answers whether it still runs. Unset: no thread.
    std::function<bool(bool beenden)> KarteThread;

    // --- radio devices: TSoundSS plays a wave file of the program folder (unset: silent);
    // TKeyerSS.Sending, the keyer is sending (unset: no).
    std::function<void(const String& datei)> SpieleWave;
    std::function<bool()> KeyerSendet;

    // --- further steps of the close (entry panes, DX cluster windows, web panes)
    // TLogeingamFkt.BeendeEQSLFotoBox.
    std::function<void(TLogEingabeAM* owner)> BeendeEQSLFotoBox;
    // TKVModulClusterFkt.SchliesseClusterLE(keep open, key).
    std::function<void(bool offenlassen, const String& schluessel)> SchliesseClusterLE;
    // TLogeingamFkt.SaveSpezialLogVorgabe and SpeicherSpezialLogVorgabeInProjektvorgabe.
    std::function<void(TLogEingabeAM* owner)> SpeichereSpezialLogVorgabe;
    // TLogeingamFkt.LayoutTeilFenster: draws a pane other than log, net and cluster in its state.
    std::function<void(TLogEingabeAM* owner, enumLEFenster f, bool aktiv, bool selektiert, bool mouseover)>
        LayoutTeilFenster;
};
TLETeileHooks& LETeileHooks();
