// TLEControlStat: the entry window's side of the worked/confirmed panel. It builds the statistics
// pane of the split, answers the panel's data request with the values of the QSO that matters
// (the QSO being entered, the log pane's row or the cluster pane's spot), merges update requests
// behind a 500 ms delay and opens the statistics table window.
#pragma once

#include "entry/panes/le_aufteilung.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/stdctrls.h"
#include "tables/small/statistik_typen.h"

#include <array>
#include <functional>
#include <memory>

class TdbQSO;
class TdbStatistik;
class TqkBitBtn;
class TqkPaintPanel;

// Kinds of the panel's host: the entry (a QSO, or a cluster spot), the cluster window, the statistics
// table window (for a QSO, one statistic, a cluster spot), the contest logs, the right-hand panel's
// search result.
enum enumStatTab : Byte {
    eStatTabLE = 0,
    eStatTabClusterHaupt = 1,
    eStatTabStatistikQSO = 2,
    eStatTabStatistikEine = 3,
    eStatTabWAG = 4,
    eStatTabClusterEine = 5,
    eStatTabLECluster = 6,
    eStatTabEule = 7,
};

// The panel's request record, filled by whoever hosts the panel.
struct TaktStatRec {
    Char bandcode = 0, modecode = 0;
    String mode, statname, dxcc, caption;
    TdbProject* projectFest = nullptr;
    TdbQSO* dbqsostatcache = nullptr;
    TdbStatistik* dbStatistikstatcache = nullptr;
    String lecall, ledok, leldk, lewae, lecqz, leiota, lestate, leituz, lecountyn, lespecial;
    std::array<String, 10> lel;  // lel1 … lel10
    String leloc4, lekontinent;
    Integer dbref_ = 0;
    enumAktStatDBRefTyp dbRefTyp = eAktStatNone;
    enumStatTyp stattyp = stNone;
    String countykey;  // the US county key (QSO field 50) that stCounty counts
};

// The worked/confirmed panel as the entry uses it. The panel asks for its data through GetDaten
// with the statistic kind of its visible page. A panel names every operation, also those that do
// nothing for it; all are called on the UI thread.
class TLEStatTabelle {
public:
    virtual ~TLEStatTabelle() = default;
    virtual TWinControl* Control() = 0;
    virtual void Init(enumStatTyp e, TdbProject* logbuch, enumStatTab tab, TColor blau, TColor grau,
                      bool minStreifen) = 0;
    // The panel's three colours: its button strip, the first and the second row colour (0 keeps
    // a colour as it is).
    virtual void SetColor(TColor buttons, TColor blau, TColor grau) = 0;
    // Hides the option button (HideSetup).
    virtual void EinstellungenAusblenden() = 0;
    virtual void UpdateLEStatWin(bool neueinlesen, Integer ref, enumAktStatDBRefTyp typ, bool vonLE) = 0;
    virtual void Animation(bool maximieren, bool sofort) = 0;
    // The open page by its name (empty without pages), opening a page by name, and selecting the
    // active page when the entry shows.
    virtual String getactivepagename() = 0;
    virtual void setactivepagename(const String& name) = 0;
    virtual void StatTab2ActivePage() = 0;
    // Stores the active tab at the place of the current kind (the entry's defaults in memory for
    // eStatTabLE, the cluster settings otherwise); the entry writes its logbook record afterwards.
    virtual void SpeichereStatTab() = 0;
    // Changes the owner kind (the entry: eStatTabLE or eStatTabLECluster).
    virtual void SeteTyp(enumStatTab t) = 0;
    // The contact for owners without a data event.
    virtual void setDatenManuell(const TaktStatRec& akt) = 0;
    // Recomputes the tabs and redraws the active one without a new look-up.
    virtual void ReinitTabs() = 0;
    // The band and mode group codes the owner allows (empty: all).
    virtual void SetzeErlaubt(const String& baender, const String& modi) = 0;
    // The size the panel needs, computed at each drawing.
    virtual Integer panelwidth() = 0;
    virtual Integer panelheight() = 0;
    std::function<void(enumStatTyp e, TaktStatRec& rec, bool erzwingen)> GetDaten;
};

// A spot of the cluster pane, as the statistics need it.
struct TLEStatSpot {
    String call, dxcc, iota, loc;
    Char bandcode = 0, modecode = 0;
};

// Services of later modules. Each member names its module; an unset member: the entry shows its
// own small panel, the statistics window stays shut, the log pane has no row (the cluster pane's spot
// comes through the cluster's role, le_cluster_rolle.h).
struct TLEStatHooks {
    // The reference of the log pane's current row, 0 without one (entry log pane).
    std::function<Integer(TLogEingabeAM& w)> LogZeile;
    // The entry's active pane (entry window). Unset: the pane that holds the focus.
    std::function<enumLEFenster(TLogEingabeAM& w)> AktivesFenster;
};
TLEStatHooks& LEStatHooks();

class TLEControlStat : public TLETeilfenster {
public:
    TLEControlStat(TLogEingabeAM& w, TLEControlFAufteilung& a);
    ~TLEControlStat() override;

    void CreateLEStatWin();
    void ReinitLEStatWin();
    void UpdateLEStatWinTimer(bool erzwingen, bool neueinlesen, Integer ref, enumAktStatDBRefTyp reftyp);
    void UpdateLEStatWinPrim(bool neueinlesen, Integer ref, enumAktStatDBRefTyp reftyp);
    void qkStatTabelle_GetDaten(enumStatTyp e, TaktStatRec& rec, bool erzwingen);
    void AnimationEnter(bool vonMaxButton);
    void AnimationLeave();
    void ZeigeStatistik();
    void Activate();
    // The delay timer's tick.
    void timerUpdateLEStatWinTimer();

    // --- the pane
    TPanel* Hauptpanel() override { return paneluntenrechtsstat; }
    void VorAndocken(enumLEFensterPos) override {}
    void NachAndocken(enumLEFensterPos wo) override;
    bool FormDa() const override { return true; }
    TWinControl* FokusControl() override;
    void TimerAus() override {}
    void TimerAn() override {}
    TControl* PanelOben() override;

    // --- state (names of the design)
    std::array<TaktStatRec, 101> aktStatRec{};
    Integer altUpdateStatRef = 0;
    enumStatTyp aktstattyp = stDXCC;
    bool timerupdateLEStatWinNeueinlesen = false;
    enumAktStatDBRefTyp timerupdateLEStatWinDBReftyp = eAktStatNone;
    Integer timerupdateLEStatWinRef = 0;
    Integer Fehlversuche = 0;  // failed delayed updates in a row

    TPanel* paneluntenrechtsstat = nullptr;
    TqkPaintPanel* panelStatoben = nullptr;
    TPanel* panelstatobentrenner = nullptr;
    TLabel* lStatcaption_ = nullptr;
    TqkBitBtn* btnStatObenschliessen = nullptr;
    TTimer* timerUpdateLEStatWin_ = nullptr;
    std::unique_ptr<TLEStatTabelle> qkStatTabelle_;

private:
    enumLEFenster AktivesFenster();
    TLogEingabeAM& w_;
    TLEControlFAufteilung& a_;
};

// The statistics pane of a window's split, or none.
TLEControlStat* LEControlStat(TLogEingabeAM* w);
