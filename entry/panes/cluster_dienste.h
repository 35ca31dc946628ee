// What the entry's DX cluster pane needs of the cluster engine, the cluster windows and the map
// engine: the cluster link with its sources, the list controller of the pane's spot list (with its
// grid controller), the spot table, a few cluster functions and the engine of the activity map.
// The cluster module provides them through its role (le_cluster_rolle.h); until it registers no
// source is open, the list shows no spots, no spot is found, nothing is drawn.
#pragma once

#include "platform/rtl/types.h"
#include "platform/gfx/graphics.h"
#include "storage/table_types.h"
#include "ui/browser/brow_typen.h"

#include <functional>
#include <memory>

class TLogEingabeAM;
class TLogeingam_ClusterForm;
class TPanel;
class TqkBrow;
class TqkForm;
class TqkPaintPanel;
class TWinControl;

// The cluster sources.
enum enumDCD : Byte {
    eDCD_Alle = 0,
    eDCD_TNC = 1,
    eDCD_Telnet1 = 2,
    eDCD_Telnet2 = 3,
    eDCD_ClusterCloud = 4,
    eDCD_Digi1 = 5,
    eDCD_Digi2 = 6,
    eDCD_Digi3 = 7,
    eDCD_Digi4 = 8,
    eDCD_Digi5 = 9,
};
// A zero-based source number 0 to 8 as source (number + 1); eDCD_Alle for other numbers.
enumDCD NrDCD(Integer nr);

// Tclusterss: the program's cluster link.
class ILEClusterLink {
public:
    virtual ~ILEClusterLink() = default;
    // eDCD_Alle: the TNC, a telnet link or the cloud is open; a single source: it is open.
    virtual bool isopen(enumDCD quelle) = 0;
    // eDCD_Alle opens every source the cluster settings enable; a single source opens that one.
    virtual bool open(enumDCD quelle) = 0;
    // The same open when the program starts it by itself (an automatic start, not the user's
    // command): a node whose host does not resolve then shows no box. UI thread.
    virtual bool openAutomatisch(enumDCD quelle) { return open(quelle); }
    virtual void close(bool programmende, bool dateienloeschen, enumDCD quelle) = 0;

    bool angehalten = false;      // list updates paused
    bool automatisch = false;     // connect automatically at start
    bool ClusterSperre = false;   // the entry is taking a spot over
    bool keinbrowupdate = false;  // suppress list updates until the pane's next tick
    bool Hintergrund = false;     // the link runs in the background
};

// TLogeingabe_ClusterFkt with its grid controller TClusterBrowCtrl: the pane's spot list. UI thread.
class ILEClusterListe {
public:
    virtual ~ILEClusterListe() = default;

    // --- list controller
    // Binds the list and creates the grid controller for it; sets CtrlInitOK.
    virtual void initClusterBrowser(TqkBrow* brow) = 0;
    // The grid controller exists.
    virtual bool HatGridCtrl() const = 0;
    // Opens the spot tables of the list.
    virtual void InitDaten() = 0;
    virtual void BuildRow(RowRec& rr) = 0;
    virtual void InitSortList() = 0;
    virtual void SetHeaderFooter() = 0;
    virtual Integer SortList2Key(Integer i, TKeyStr& lkey, TKeyStr& hkey) = 0;
    virtual void DoExit() = 0;
    virtual void MerkeClusterSpalten() = 0;
    // Window choices: store the letter, switch the sort entry.
    virtual void Monitor() = 0;
    virtual void TX() = 0;
    virtual void DXSpot() = 0;
    virtual void Alarm() = 0;
    virtual void ANNWWV() = 0;
    // Monitor source choices (aktgeraet; with the Monitor shown the per-source monitor).
    virtual void TNCAn() = 0;
    virtual void TelnetAn(Integer nr) = 0;
    virtual void ClusterCloudAn() = 0;
    virtual void Start() = 0;
    virtual void Stop() = 0;
    virtual void Loeschen() = 0;
    virtual void Statistik() = 0;
    virtual void Cmd() = 0;
    // Re-reads the page at the last row and recolours the band-plan buttons.
    virtual void TimerUpdate() = 0;
    virtual void AktiviereFensterBeiStart() = 0;

    // --- grid controller
    // Letter of the shown window: M, W, D, A, S, T.
    virtual Char AktFenster() = 0;
    virtual void ClusterBrowSortClick(Integer eintrag) = 0;
    virtual void Setup() = 0;
    virtual void UmschaltungEinBandPlanSchalter(Integer tag) = 0;
    virtual void SetBrowFilterBandPlan() = 0;
    virtual void ResizeUndInitBtnClusterBandplan(TqkPaintPanel* panel, TqkPaintPanel* plus, TqkPaintPanel* minus,
                                                 TPanel* legende, bool horizontal, Integer maxbreite, Integer maxhoehe,
                                                 bool gross, bool reinit, bool erzwingen) = 0;
    virtual void FarbenBtnClusterBandplan(TqkPaintPanel* panel, TPanel* legende, TPanel* kartelegende) = 0;

    bool CtrlInitOK = false;
    Integer altref = -1;  // row id of the spot the panes show
    enumDCD aktgeraet = eDCD_Alle;
    bool inUmschaltungAlarmUrsache = false;
};

// The spot list without the cluster engine: no spots, every choice does nothing.
class TLEClusterListeNull : public ILEClusterListe {
public:
    // Binds no list; the list counts as set up.
    void initClusterBrowser(TqkBrow* brow) override;
    bool HatGridCtrl() const override;
    void InitDaten() override;
    void BuildRow(RowRec& rr) override;
    void InitSortList() override;
    void SetHeaderFooter() override;
    Integer SortList2Key(Integer i, TKeyStr& lkey, TKeyStr& hkey) override;
    void DoExit() override;
    void MerkeClusterSpalten() override;
    void Monitor() override;
    void TX() override;
    void DXSpot() override;
    void Alarm() override;
    void ANNWWV() override;
    void TNCAn() override;
    void TelnetAn(Integer nr) override;
    void ClusterCloudAn() override;
    void Start() override;
    void Stop() override;
    void Loeschen() override;
    void Statistik() override;
    void Cmd() override;
    void TimerUpdate() override;
    void AktiviereFensterBeiStart() override;
    Char AktFenster() override;
    void ClusterBrowSortClick(Integer eintrag) override;
    void Setup() override;
    void UmschaltungEinBandPlanSchalter(Integer tag) override;
    void SetBrowFilterBandPlan() override;
    void ResizeUndInitBtnClusterBandplan(TqkPaintPanel* panel, TqkPaintPanel* plus, TqkPaintPanel* minus, TPanel* legende, bool horizontal, Integer maxbreite, Integer maxhoehe, bool gross, bool reinit, bool erzwingen) override;
    void FarbenBtnClusterBandplan(TqkPaintPanel* panel, TPanel* legende, TPanel* kartelegende) override;
};

// A row of the spot table (TdbCluster).
struct TLESpot {
    String DXCall;
    String Zeile;  // getS: the cluster line as received
    String IOTA;
    double Freq = 0;  // MHz
    Char clModecode = 0;
};

// TdbCluster over the SQLite driver.
class ILESpotTabelle {
public:
    virtual ~ILESpotTabelle() = default;
    // The spot of a row reference; false when there is none.
    virtual bool reloadRef(Integer ref, TLESpot& spot) = 0;
    // The spots of a call (bound as a parameter) in the order of key 4, until weiter answers false.
    virtual void JeSpotVonCall(const String& call, const std::function<bool(const TLESpot&)>& weiter) = 0;
};

// TKarteallInterface as the activity map uses it. UI thread.
class ILEKarteEngine {
public:
    virtual ~ILEKarteEngine() = default;
    virtual void setkeineInterpolation() = 0;
    virtual void setStopZeichnen(bool v) = 0;
    virtual void SetDarstellungsart(Integer art) = 0;
    // initZeichnung with the layer switches (locator grid, places) for the logbook.
    virtual void initZeichnung(bool locator, bool orte) = 0;
    virtual void EnableMouseDown(bool v) = 0;
    virtual void setNormalZeichenmodus() = 0;
    virtual void setLocZoomOffset(Integer v) = 0;
    virtual void resetzoomfaktor() = 0;
    virtual void setLocNeutralKarte(bool v) = 0;
    // The activity shading: 0 none, 1 largest fields, 2 quarter largest fields, 3 large fields.
    virtual void setAktivitaet(Byte art) = 0;
    // SetLandabgrenzung: 0 whole world, else the radius in km (500, 1000, 3000, 6000).
    virtual void SetLandabgrenzung(Integer km) = 0;
    virtual void setKeinCheckMessages(bool v) = 0;
    virtual bool KeinCheckMessages() const = 0;
    // Colours; kKeineSpezialFarbe: none set.
    virtual void setFarben(TColor land, TColor wasser, TColor loc, bool locfett, Integer muster) = 0;
    virtual void EnableTimerResize(bool v) = 0;
    virtual void setKarteRect(const TRect& r) = 0;
    virtual void LoescheZeigeLocators() = 0;
    virtual void zeichnealle() = 0;
    // A right mouse button press on the picture at client x, y.
    std::function<void(Integer x, Integer y)> OnRechtsKlick;
};
inline constexpr TColor kKeineSpezialFarbe = 0x2123456;

// The activity map without the map engine: draws nothing.
class TLEKarteEngineNull : public ILEKarteEngine {
public:
    void setkeineInterpolation() override;
    void setStopZeichnen(bool v) override;
    void SetDarstellungsart(Integer art) override;
    void initZeichnung(bool locator, bool orte) override;
    void EnableMouseDown(bool v) override;
    void setNormalZeichenmodus() override;
    void setLocZoomOffset(Integer v) override;
    void resetzoomfaktor() override;
    void setLocNeutralKarte(bool v) override;
    void setAktivitaet(Byte art) override;
    void SetLandabgrenzung(Integer km) override;
    void setKeinCheckMessages(bool v) override;
    bool KeinCheckMessages() const override;
    void setFarben(TColor land, TColor wasser, TColor loc, bool locfett, Integer muster) override;
    void EnableTimerResize(bool v) override;
    void setKarteRect(const TRect& r) override;
    void LoescheZeigeLocators() override;
    void zeichnealle() override;
};

// The cluster link, the spot list and table and the cluster functions come through the cluster's
// role (le_cluster_rolle.h), the map engine of the activity map through the maps' role
// (le_karten_rolle.h).

// The link, or none.
ILEClusterLink* LEClusterLink();
// Whether the source is open (false without a link).
bool LEClusterOffen(enumDCD quelle);
