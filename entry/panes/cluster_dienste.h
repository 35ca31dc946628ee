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
    virtual void close(bool programmende, bool dateienloeschen, enumDCD quelle) = 0;

    bool angehalten = false;      // list updates paused
    bool automatisch = false;     // connect automatically at start
    bool ClusterSperre = false;   // the entry is taking a spot over
    bool keinbrowupdate = false;  // suppress list updates until the pane's next tick
    bool Hintergrund = false;     // the link runs in the background
};

// TLogeingabe_ClusterFkt with its grid controller TClusterBrowCtrl: the pane's spot list.
// The stand-in bodies do nothing; the stand-in list controller of the pane uses them.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"
class ILEClusterListe {
public:
    virtual ~ILEClusterListe() = default;

    // --- list controller
    // Binds the list and creates the grid controller for it; sets CtrlInitOK.
    virtual void initClusterBrowser(TqkBrow* brow) { CtrlInitOK = true; }
    // The grid controller exists.
    virtual bool HatGridCtrl() const { return false; }
    // Opens the spot tables of the list.
    virtual void InitDaten() {}
    virtual void BuildRow(RowRec& rr) {}
    virtual void InitSortList() {}
    virtual void SetHeaderFooter() {}
    virtual Integer SortList2Key(Integer i, TKeyStr& lkey, TKeyStr& hkey) { return 1; }
    virtual void DoExit() {}
    virtual void MerkeClusterSpalten() {}
    // Window choices: store the letter, switch the sort entry.
    virtual void Monitor() {}
    virtual void TX() {}
    virtual void DXSpot() {}
    virtual void Alarm() {}
    virtual void ANNWWV() {}
    // Monitor source choices (aktgeraet; with the Monitor shown the per-source monitor).
    virtual void TNCAn() {}
    virtual void TelnetAn(Integer nr) {}
    virtual void ClusterCloudAn() {}
    virtual void Start() {}
    virtual void Stop() {}
    virtual void Loeschen() {}
    virtual void Statistik() {}
    virtual void Cmd() {}
    // Re-reads the page at the last row and recolours the band-plan buttons.
    virtual void TimerUpdate() {}
    virtual void AktiviereFensterBeiStart() {}

    // --- grid controller
    // Letter of the shown window: M, W, D, A, S, T.
    virtual Char AktFenster() { return u'M'; }
    virtual void ClusterBrowSortClick(Integer eintrag) {}
    virtual void Setup() {}
    virtual void UmschaltungEinBandPlanSchalter(Integer tag) {}
    virtual void SetBrowFilterBandPlan() {}
    virtual void ResizeUndInitBtnClusterBandplan(TqkPaintPanel* panel, TqkPaintPanel* plus, TqkPaintPanel* minus,
                                                 TPanel* legende, bool horizontal, Integer maxbreite, Integer maxhoehe,
                                                 bool gross, bool reinit, bool erzwingen) {}
    virtual void FarbenBtnClusterBandplan(TqkPaintPanel* panel, TPanel* legende, TPanel* kartelegende) {}

    bool CtrlInitOK = false;
    Integer altref = -1;  // row id of the spot the panes show
    enumDCD aktgeraet = eDCD_Alle;
    bool inUmschaltungAlarmUrsache = false;
};
#pragma GCC diagnostic pop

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

// TKarteallInterface as the activity map uses it.
class ILEKarteEngine {
public:
    virtual ~ILEKarteEngine() = default;
    virtual void setkeineInterpolation() {}
    virtual void setStopZeichnen(bool v) { (void)v; }
    virtual void SetDarstellungsart(Integer art) { (void)art; }
    // initZeichnung with the layer switches (locator grid, places) for the logbook.
    virtual void initZeichnung(bool locator, bool orte) { (void)locator, (void)orte; }
    virtual void EnableMouseDown(bool v) { (void)v; }
    virtual void setNormalZeichenmodus() {}
    virtual void setLocZoomOffset(Integer v) { (void)v; }
    virtual void resetzoomfaktor() {}
    virtual void setLocNeutralKarte(bool v) { (void)v; }
    // The activity shading: 0 none, 1 largest fields, 2 quarter largest fields, 3 large fields.
    virtual void setAktivitaet(Byte art) { (void)art; }
    // SetLandabgrenzung: 0 whole world, else the radius in km (500, 1000, 3000, 6000).
    virtual void SetLandabgrenzung(Integer km) { (void)km; }
    virtual void setKeinCheckMessages(bool v) { (void)v; }
    virtual bool KeinCheckMessages() const { return false; }
    // Colours; kKeineSpezialFarbe: none set.
    virtual void setFarben(TColor land, TColor wasser, TColor loc, bool locfett, Integer muster) {
        (void)land, (void)wasser, (void)loc, (void)locfett, (void)muster;
    }
    virtual void EnableTimerResize(bool v) { (void)v; }
    virtual void setKarteRect(const TRect& r) { (void)r; }
    virtual void LoescheZeigeLocators() {}
    virtual void zeichnealle() {}
    // A right mouse button press on the picture at client x, y.
    std::function<void(Integer x, Integer y)> OnRechtsKlick;
};
inline constexpr TColor kKeineSpezialFarbe = 0x2123456;

// The cluster link, the spot list and table and the cluster functions come through the cluster's
// role (le_cluster_rolle.h).
struct TLEClusterHooks {
    // The map engine drawing into a panel of the entry (map engine). Unset: no map.
    std::function<std::unique_ptr<ILEKarteEngine>(TLogEingabeAM* le, TWinControl* panel)> ErzeugeKarte;
};
TLEClusterHooks& LEClusterHooks();

// The link, or none.
ILEClusterLink* LEClusterLink();
// Whether the source is open (false without a link).
bool LEClusterOffen(enumDCD quelle);
