// TLEControlFAufteilung: the window split of an entry window. Beside the entry fields and the log
// list it docks up to five panes (two right of the fields, three below, right of the log list),
// keeps which pane kind sits in which place, closes the places up when a pane goes, rebuilds the
// split from the logbook's stored settings, stores the sizes the user drags per pane kind, shares
// the top width out, builds the panes' menus, moves the focus from pane to pane (Ctrl+F6) and
// opens the separate pane windows a logbook wants.
#pragma once

#include "entry/window/le_teile.h"
#include "entry/window/logeingabe.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/menus.h"
#include "ui/rightpanel/rechts_le_hooks.h"
#include "ui/widgets/qk_splitter.h"

#include <array>
#include <functional>
#include <memory>


class TLEControlFAufteilung;

// A pane the split docks. The pane's module builds it; without one the split docks a panel of its
// own that carries the pane's title strip. Each pane names every operation, also those that do
// nothing for it. All are called on the UI thread.
class TLETeilfenster {
public:
    virtual ~TLETeilfenster() = default;
    // The content panel that moves into a place; none: nothing docks (the log list).
    virtual TPanel* Hauptpanel() = 0;
    // Before docking at wo: the pane builds its form when it has none.
    virtual void VorAndocken(enumLEFensterPos wo) = 0;
    // After docking at wo.
    virtual void NachAndocken(enumLEFensterPos wo) = 0;
    // Whether the pane has its form (a content panel goes home only then).
    virtual bool FormDa() const = 0;
    // The control that takes the focus when Ctrl+F6 reaches the pane; none: only activated.
    virtual TWinControl* FokusControl() = 0;
    // The pane's own timers around a change of the split (map and satellite panes).
    virtual void TimerAus() = 0;
    virtual void TimerAn() = 0;
    // The pane's own title strip (hidden in the compact alarm layout); none without one.
    virtual TControl* PanelOben() = 0;
};

using TLETeilfensterFabrik =
    std::function<std::unique_ptr<TLETeilfenster>(TLogEingabeAM& w, TLEControlFAufteilung& a)>;

// The panes of modules above the split, one factory per kind. Each member names the module that
// fills it; an unset member docks an empty pane with its title strip. The log pane builds its form
// into its place itself, the QSO extra window and the quick check are panels of the window.
struct TLETeilfensterHooks {
    TLETeilfensterFabrik Runde;    // TLEControlRunde (entry settings)
    TLETeilfensterFabrik Cluster;  // TLEControlCluster (DX cluster windows)
    TLETeilfensterFabrik Stat;     // TLEControlStat (entry panes)
    TLETeilfensterFabrik Sat;      // TLEControlSat (satellites)
    TLETeilfensterFabrik Karte;    // TLEControlKarte (map windows)
    // (The two web browser panes: ILEWebPanes, le_webpanes_rolle.h.)
};
TLETeilfensterHooks& LETeilfensterHooks();

// What the split asks of modules above it: separate pane windows, the cluster link, the pane
// settings and the field layout. Each member names its module; an unset member does nothing
// (no separate window opens or closes, the cluster link counts as closed).
struct TLEAufteilungDiensteHooks {
    // TLEControlKarte.KarteExtern with the suffix / CloseExtern / ExternVorhanden (map windows).
    std::function<void(TLogEingabeAM& w, const String& suffix)> KarteExtern;
    std::function<void(TLogEingabeAM& w)> KarteCloseExtern;
    std::function<bool(TLogEingabeAM& w)> KarteExternVorhanden;
    // TLEControlCluster.ClusterExtern of the window's cluster pane with the suffix (entry panes).
    std::function<void(TLogEingabeAM& w, const String& suffix)> ClusterExtern;
    // (The separate browser window: ILEWebPanes, le_webpanes_rolle.h.)
    // TLogEingabeAM.Einstellungen3strichClick: the settings of the pane kind (entry window).
    std::function<void(TLogEingabeAM& w, enumLEFenster f)> PaneEinstellungen;
    // TLEControlCluster.RealignTopAlarm: the window's cluster pane arranges the compact alarm
    // layout without a stored geometry; false when the window has no cluster pane form (entry
    // panes). Unset or false: log, cluster and statistics share the width.
    std::function<bool(TLogEingabeAM& w)> RealignTopAlarm;
};
TLEAufteilungDiensteHooks& LEAufteilungDiensteHooks();

String LEWebStartseite();

class TLEControlFAufteilung : public TLEAufteilung {
public:
    // Builds the areas of the split on the window and moves its fields into the top left area.
    explicit TLEControlFAufteilung(TLogEingabeAM& w);
    ~TLEControlFAufteilung() override;

    void Init(enumShowLogWas eShowLogWas, TdbProject* dbProjectLEHaupt, enumLELayoutMode aktlbmode, bool nuroben);

    // --- the assignment
    enumLEFenster Get_aktiveModule(enumLEFensterPos wo) const;
    bool In_aktiveModule(enumLEFenster f) const override;
    Integer AnzTeilfenster() const;
    void Set_aktiveModule(enumLEFensterPos wo, enumLEFenster f, TObject* sender);
    void SchliesseTeilFenster(enumLEFenster f) override;
    void alleZusatzfensterSchliessen() override;
    void Wechsle(enumLEFenster von, enumLEFenster zu);
    void SetFenster(enumLEFensterPos pos, enumLEFenster zu) override;
    // The window's view of a place: its pane and its panel.
    enumLEFenster PaneAn(enumLEFensterPos wo) override { return Get_aktiveModule(wo); }
    TWinControl* PlatzPanel(enumLEFensterPos wo) override;
    String WebStartseite() override { return LEWebStartseite(); }
    void FensteraufteilungBeimStart(bool erzwingen) override;
    void FensteraufteilungVertikal();
    void FensteraufteilungHorizontal();

    // --- sizes and splitters
    void SplitterObenUntenMoved(TObject* Sender);
    void SplitterUntenMoved(TObject* Sender);
    void splitterrechtsMoved(TObject* Sender);
    void KorrekturFensteraufteilungOben();
    void AnpassungPanelObenRechtsBeiFormResize();
    void ResizeSplitter();
    void NachFormResize() override;
    // The fields laid out again: the window's layout object, else the hook.
    void LayoutAnpassen();

    // --- menus, focus cycle, separate windows, arrangement dialog
    void ErstellePopUp3strichMenue(enumLEFenster von, TPopupMenu* m);
    void AktualisierePopUp3strichMenue();
    TPopupMenu* PopUp3strichMenue(enumLEFenster f) const override;
    void DeaktiviereBeiF6(enumLEFenster f);
    void FokusWeiter() override;
    // The pane kind whose area holds the control (efEingabe for the fields, efNone elsewhere).
    enumLEFenster FensterVon(TControl* c) const;
    void FensteraufteilungExtern(Byte bexternauto, bool beistart) override;
    void TeilfensterNachExtern(enumLEFenster f);
    // "_", the logbook's name, "_" and the layout mode's number.
    String ExternSuffix() const;
    void ZeigeFensteraufteilung() override;

    // The pane handle of a kind (built on first use; none for the fields and the log list
    // without a log pane module).
    TLETeilfenster* Teilfenster(enumLEFenster f);
    TLogEingabeAM& LE() { return w_; }
    TdbProject* dbProjectLEHaupt() const { return dbProjectLEHaupt_; }
    enumLELayoutMode Modus() const { return aktlbmode; }

    // --- state (names of the design)
    std::array<enumLEFenster, 6> aktiveModule{};
    enumShowLogWas eShowLogWas = eShowZuvuzev;
    enumLELayoutMode aktlbmode = eLELayoutStd;
    bool Fensteraufteilung_isthorizontal = false;
    bool Fensteraufteilung_istvertikal = false;
    bool nuroben = false;
    bool IsTopAlarm = false;
    Integer altpanelobenrechts1width = 0, altpanelobenrechts2width = 0;
    Integer paneluntenheight = 0;  // height of the log list before the bottom area went
    // The top part's height as built and the fields' top in it (the top height percentage).
    Integer origpanelobenheight = 0, origpaneleditortop = 0;

    // --- areas of the split (children of the window's paneluntenalle)
    TPanel *panelObenOuter = nullptr, *panelobeninner = nullptr, *panelobenlinks = nullptr;
    TPanel *panelobenrechts = nullptr, *panelobenrechts1 = nullptr, *panelobenrechts2 = nullptr;
    TPanel *panelUnten = nullptr, *paneluntenlinks = nullptr, *paneluntenrechts = nullptr;
    TPanel *paneluntenrechts1 = nullptr, *paneluntenrechts2_ = nullptr, *paneluntenrechts2 = nullptr;
    TPanel* paneluntenrechts3 = nullptr;
    // Thin border strips of the slots, hidden or shown by the docking.
    TPanel *panelobenrechtsrandoben = nullptr, *panelobenrechtsrandunten = nullptr, *panelobenrechtsrandrechts = nullptr;
    TPanel *panelobenrechts2randoben = nullptr, *paneluntenrechtsrandrechts = nullptr;
    TqkSplitter *SplitterObenUnten = nullptr, *splitterrechts1 = nullptr, *Splitterrechts2 = nullptr;
    TqkSplitter *SplitterUnten1 = nullptr, *SplitterUnten2 = nullptr, *SplitterUnten3 = nullptr;
    // The hidden page control whose pages hold the content panels of the panes not docked.
    TPageControl* container = nullptr;
    // The compact alarm layout: log, cluster and statistics side by side (or stacked), made when
    // the window runs as a top alarm.
    TPanel *panelTopAlarmAlle = nullptr, *panelTopAlarmCluster = nullptr;
    TqkSplitter *SplitterTopAlarm1 = nullptr, *SplitterTopAlarm2 = nullptr;

private:
    struct TEigenesTeilfenster;
    bool LogCheck() const;
    bool Maximiert() const;
    Integer W2S(Integer n, bool breite) const;
    Integer S2W(Integer n, bool breite) const;
    bool Sperre(bool nurSichtbar);
    void Entsperre(bool gesperrt);
    TPanel* Slot(enumLEFensterPos wo) const;
    TTabSheet* Heimseite(enumLEFenster f) const;
    void Andocken(enumLEFensterPos wo, enumLEFenster f);
    // The border strips after a pane was docked at wo.
    void Randstreifen(enumLEFensterPos wo, enumLEFenster f);
    void SpeichereStelle(enumLEFensterPos wo, enumLEFenster f);
    enumLEFenster Gespeichert(enumLEFensterPos wo) const;
    Integer GespeicherteBreite(enumLEFensterPos wo, enumLEFenster f) const;
    void Rahmenstil();
    void TopAlarmAnordnung();
    void MeldeRechtsAktualisieren();
    TPopupMenu* NeuesMenue(enumLEFenster f);

    TLogEingabeAM& w_;
    TdbProject* dbProjectLEHaupt_ = nullptr;
    std::array<std::unique_ptr<TLETeilfenster>, 13> teile_{};
    std::array<TTabSheet*, 13> heim_{};
    std::array<TPopupMenu*, 13> menues_{};
    enumLEFenster aktiviert_ = efNone;  // the pane Ctrl+F6 reached last
    TControl* aktivFokus_ = nullptr;     // the focused control then
};

// The split of a window, or none.
TLEControlFAufteilung* LEAufteilung(TLogEingabeAM* w);
// The first web browser's start page: "webbrown.htm" (night scheme) or "webbrow.htm" of the
// settings folder when it exists, else "about:blank".
String LEWebStartseite();
// Display names of the kinds in the menus and the arrangement dialog (translated).
String LEFensterTitel(enumLEFenster f);
