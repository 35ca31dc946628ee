// The objects around the entry fields that higher subsystems own: the rig link, the look-up and
// further-functions object, the field layout, the log pane, the cluster pane, the express mode and
// the CW keyer. The entry window reaches each through one member of TLEZusatzHooks; the module
// named at the member fills it. An unset member, or one that answers none, leaves the window's
// command without effect. Every operation of the interfaces does nothing (or answers false, 0,
// empty) unless its provider overrides it.
#pragma once

#include "platform/rtl/types.h"

#include <functional>

class TLogEingabeAM;
class TdbProject;
class TObject;
class TControl;
class TWinControl;
class TEdit;
class TLogeingamControlRechtsCtrl;

// The stand-in bodies ignore their arguments.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"

// TLEControlCat: rig, GPS, rotor and keyer switches of the entry (radio devices link).
class ILECat {
public:
    virtual ~ILECat() = default;
    virtual void CATAnAus(bool automatisch, bool verzoegerung, bool formende) {}
    virtual void CatUmschaltung(Integer trx) {}
    virtual void CatTransverterAnAus() {}
    virtual void CatEinstellungen() {}
    virtual void TransverterAnAus(bool an) {}
    virtual void GPSAnAus(bool verzoegerung, bool formende) {}
    virtual void GPSEinstellungen() {}
    virtual void RotorAnAus(bool verzoegerung, bool formende) {}
    virtual void RotorEinstellungen() {}
    virtual void RotorSetzen(const AnsiString& richtung) {}
    virtual void RotorMinus() {}
    virtual void RotorPlus() {}
    virtual void RotorStop() {}
    virtual void KeyerAnAus() {}
    virtual void KeyerEinstellungen() {}
    // Pauses (true) or resumes (false) the poll of the rig.
    virtual void CatPause(bool pause) {}
    virtual void CATTimer() {}
    virtual void GPSTimer() {}
    virtual void RotorTimer() {}
    virtual void TimerOptionenLeiste() {}
    virtual void AnpassungSchalterOptionenleiste(bool lesesetup) {}
};

// TLEControlExtern: pick lists, pictures, station choice, call-book data and chat of the entry.
class ILEExtern {
public:
    virtual ~ILEExtern() = default;
    // The pick list of a field (9 QSL managers, 18 DOK, 25 county, 26 state, 27 IOTA, 46 station,
    // 101 LDK).
    virtual void HoleListe(Integer nr) {}
    virtual void HoleLDK() {}
    virtual void HoleMode(TControl* anker) {}
    virtual void HoleBand(TControl* anker) {}
    virtual void HoleQSLFoto() {}
    virtual void HoleStnPrim(bool optLeiste) {}
    virtual void ZeigeExterneCalldaten() {}
    virtual void ZeigeControlCenter() {}
    virtual void AnpassungSchalterOptionenleiste(bool lesesetup) {}
    virtual void TimerOptionenLeiste() {}
    virtual void ChatFenster() {}
    virtual void ShowChatNachrichtDa() {}
};

// TLEControlLayout: where the fields sit (entry layout).
class ILELayout {
public:
    virtual ~ILELayout() = default;
    // enumLEFelderLayout: 0 max, 1 easy, 2 small, 3 tabs.
    virtual Byte LEFelderLayout() { return 0; }
    // The field with that number, on the entry or on its further-data pages; none when absent.
    virtual TWinControl* GetEditMitNummerTag(Integer nr) { return nullptr; }
    virtual TWinControl* GetEditMitNummerTagBeiWeitere(Integer nr) { return nullptr; }
    // The global field number of a field in the tabs layout; -1 when it has none.
    virtual Integer LayoutTabs_IndexVonEdit(TWinControl* feld) { return -1; }
    // Whether the field sits inside the favourites box of the tabs layout.
    virtual bool LayoutTabs_InFavoriten(TWinControl* feld) { return false; }
    virtual void LayoutTabs_Aufbau() {}
    virtual void AnpassungLayout() {}
    // Asks for the partner field, stores the swap in the log defaults and redoes the layout.
    virtual void EinFeldtausch(Integer nr) {}
    virtual void SetEditColor(TWinControl* feld) {}
    // The LED kind of a button (189 off, 190 on for the QSL picture button).
    virtual void LEDButton(TControl* btn, Integer art) {}
};

// TLEControlLog: the log pane (entry settings).
class ILELogPane {
public:
    virtual ~ILELogPane() = default;
    virtual void Contestdrucken(const String& contestname) {}
    virtual void Suche() {}
    virtual void Activate(Integer wie, TObject* Sender) {}
    virtual bool qkWebbrowZusatzvisible() { return false; }
};

// TLEControlCluster with the cluster engine's lock (entry panes, cluster).
class ILECluster {
public:
    virtual ~ILECluster() = default;
    // The spot of a line of the small cluster list, or of a line from the companion app; false
    // when the line does not parse.
    virtual bool UebernahmeKleinCluster(const String& zeile, double& mhz, String& call, String& mode) { return false; }
    virtual bool TetherUebernahmeCluster(const String& zeile, double& mhz, String& call, String& mode) { return false; }
    virtual bool ClusterSperre() { return false; }
    virtual void SetClusterSperre(bool v) {}
};

// The values a CW message is built from (TKeyerSS.SendeZeile); all 8-bit texts.
struct TLEKeyerZeile {
    Integer Taste = 0;
    Byte Schema = 0;
    AnsiString RSTs_oSlash, RSTs_mSlash, ECall, EName, EQTH, FCall, RSTNr, FName;
};

// TKeyerSS: the station's CW keyer (radio devices).
class ILEKeyer {
public:
    virtual ~ILEKeyer() = default;
    virtual bool IsOpen() { return false; }
    // Opens the keyer of the configured type with the text set; cattimer is the entry's CAT poll.
    virtual void Open(Byte schema, std::function<void()> cattimer) {}
    virtual Byte Schema() { return 0; }
    virtual AnsiString CQ() { return AnsiString(); }
    virtual void SetCQ(const AnsiString& cq) {}
    virtual void SendeZeile(const TLEKeyerZeile& z) {}
    virtual void ChangeSpeedPgUpDown(bool hoch) {}
    virtual Integer GetSpeed() { return 0; }
    virtual void Stop() {}
    virtual bool StopCW_moeglich() { return false; }
    virtual bool Sendet() { return false; }
    // The texts dialog; true when it was closed with OK.
    virtual bool EingabeTexte(Integer seite, bool ShowCQ) { return false; }
    virtual void Protokoll(const String& zeile) {}
};

#pragma GCC diagnostic pop

struct TLEZusatzHooks {
    // The entry window's rig link (entry panes). Unset: no devices.
    std::function<ILECat*(TLogEingabeAM* owner)> Cat;
    // The entry window's look-up object (entry panes). Unset: no pick lists, pictures or chat.
    std::function<ILEExtern*(TLogEingabeAM* owner)> Extern;
    // The entry window's layout object (entry layout). Unset: the fields of the window itself, no
    // tabs layout.
    std::function<ILELayout*(TLogEingabeAM* owner)> Layout;
    // The entry window's log pane (entry settings). Unset: no log pane.
    std::function<ILELogPane*(TLogEingabeAM* owner)> LogPane;
    // The entry window's cluster pane while it is used (entry panes). Unset: no cluster pane.
    std::function<ILECluster*(TLogEingabeAM* owner)> Cluster;
    // The program's CW keyer (radio devices). Unset: no keyer.
    std::function<ILEKeyer*()> Keyer;
    // TLEControlXPress.XPressExport with the export target 6 ADIF, 7 Cabrillo, 8 EDI, 9 STF
    // (entry panes). Unset: no export.
    std::function<void(TLogEingabeAM* owner, Byte ziel)> XPressExport;
    // TLogeingamFkt.FindeQSLFoto: whether a QSL picture exists for the QSO (entry panes). Unset: none.
    std::function<bool(const AnsiString& call, const AnsiString& datum, const AnsiString& zeit, const AnsiString& mode,
                       const AnsiString& freq, TdbProject* logbuch)>
        FindeQSLFoto;
    // TLogeingamFkt.ShowLEEinstellungen on a page ("TabDeaktivieren", "TabVorgaben") (entry
    // settings). Unset: no dialog.
    std::function<void(TLogEingabeAM* owner, TdbProject* logbuch, const String& seite)> ShowLEEinstellungen;
    // TTabReihenfolgeCtrl: the tab-order dialog for a logbook (entry layout). Unset: no dialog.
    std::function<void(TLogEingabeAM* owner, TdbProject* logbuch)> TabReihenfolge;
    // TExternFkt.Tether_Senden: hands a text to the companion app under a resource name (online
    // services). Unset: nothing is sent.
    std::function<void(const String& name, const String& text)> TetherSenden;
    // The entry window's right-hand panel once it is built (right-hand panel link of the entry).
    // Unset or none: the panel is not opened at a group.
    std::function<TLogeingamControlRechtsCtrl*(TLogEingabeAM* owner)> RechtsPanel;
    // TLEControlFAufteilung.In_aktiveModule: whether a pane (enumLEFenster) is one of the active
    // split panes (entry panes). Unset: none is.
    std::function<bool(TLogEingabeAM* owner, Byte fenster)> InAktiveModule;
};
TLEZusatzHooks& LEZusatzHooks();
