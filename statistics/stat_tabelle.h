// TqkStatTabelle: the worked/confirmed panel. For the name of the current contact in one statistic
// kind it shows a grid of bands (columns) by modes (rows), each cell a square: empty (not worked),
// the worked colour, or the confirmed colour split into the colours of the QSL kinds that confirm
// it. One tab per kind; the owner hands it the contact through its data event and asks for a
// refresh. The cell store, the fill from the counters or the QSOs and the choice of columns and
// rows are free routines, which the top status window uses too. Everything runs on the UI thread.
#pragma once

#include "entry/panes/stat_pane.h"
#include "ui/widgets/qk_panel.h"

#include <array>
#include <functional>

class TCanvas;
class TdbProjectBase;
class TLabel;
class TPageControl;
class TqkBitBtn;
class TqkForm;
class TqkHorizSplitView;
class TqkMouseImage;
class TScrollBox;
class TShape;
class TTabSheet;

// One grid: [band index 0-25][mode position 1-30 at 0-29]; 0 not worked, 1 worked, 101-162
// confirmed (100 + the sum of 2^k over the confirming QSL kinds k = 1..5; 101 none recognised).
using TStatGitter = std::array<std::array<Byte, 30>, 26>;

// A counter row entered into a cell: the kinds of several rows in one cell are joined (never above
// 162); a worked-only row never lowers a confirmed cell.
Byte StatZelleZeile(Byte alt, Integer confirmed, Integer worked, const String& confirms);
// A QSO of the call tab entered into a cell: kinds accumulate over the QSOs of the cell.
Byte StatZelleQSO(Byte alt, const String& qslEmpfangen);
// The QSL kinds of a confirmed cell as bits 1-5 (bit k for kind k); 0 for 0, 1 and 101.
Byte StatZelleArten(Byte v);

// The mode position (1-30) of a mode group code in group view or of a single mode in single-mode
// view; 0 for none.
Integer StatModePosition(bool einzel, Char modecode, const String& modeS);

// Clears the grid and fills it for the name: the call kind from the QSOs of the logbook (the given
// table or one of its own), every other kind from the counter rows of the name. A failure of the
// look-up ends the filling; what was filled stays.
void FuelleStatGitter(TStatGitter& g, enumStatTyp c, const String& dxcc, const String& name, bool einzel,
                      TdbProject* logbuch, TdbQSO* qsos, TdbStatistik* zaehler);

// The band columns and mode rows shown for a logbook and an owner kind.
struct TStatSpaltenZeilen {
    std::array<bool, 26> bb{};
    std::array<bool, 30> mm{};
    Integer spalten = 0, zeilen = 0;
};
TStatSpaltenZeilen WaehleStatSpaltenZeilen(TdbProjectBase& p, enumStatTab typ, bool einzel,
                                           const String& baenderErlaubt, const String& modiErlaubt);
bool StatTabIstCluster(enumStatTab t);
// The logbook's own switch of band index i (0-25) or mode group m (0-12) for the entry table or
// the cluster table, without any fall-back.
bool StatBandAn(TdbProjectBase& p, Integer i, bool cluster);
bool StatModeGruppeAn(TdbProjectBase& p, Integer m, bool cluster);

// The 22 tabs: component name, caption, kind, panel number (slot of the cell store) and the code
// the tab is stored under.
struct TStatReiter {
    const char16_t* name;
    const char16_t* caption;
    enumStatTyp typ;
    Byte panel;
    Byte code;
};
const std::array<TStatReiter, 22>& StatReiterListe();

// Fills a square with the colours of the kinds of cell v (in ascending kind order) or with
// fuellung when it has none; the square's right and bottom are exclusive.
void ZeichneStatQuadrat(TCanvas& c, const TRect& q, Byte v, TColor fuellung);

// The legend: swatches and labels for worked and the QSL kinds (kinds without a name hidden); with
// a box the long texts and the box shown, without one the short ones.
void InitPanelStatLegende(TWinControl* box, const std::array<TShape*, 6>& felder, const std::array<TLabel*, 6>& texte);

class TqkStatTabelle : public TqkPanel {
public:
    // Owned by the owner's window (which finds it and its minimal strip by name), inside parent.
    TqkStatTabelle(TComponent* AOwner, TWinControl* parent);
    ~TqkStatTabelle() override;

    void Init(enumStatTyp reiter, TdbProject* logbuch, enumStatTab typ, TColor blau, TColor grau, bool untenmin);
    void UpdateLEStatWin(bool neueinlesen, Integer aktdbref, enumAktStatDBRefTyp aktdbRefTyp, bool vonLE);
    void setDatenManuell(const TaktStatRec& akt) { aktdatenmanuell = akt; }
    void SeteTyp(enumStatTab t);
    enumStatTyp setTabVisible();
    void ReinitTabs();
    void SpeichereStatTab();
    void StatTab2ActivePage();
    String getactivepagename();
    void setactivepagename(const String& name);
    void HideSetup();
    void ZeigeLogBandMode(Char aBandCode, Char aModeCode, const String& aModeS);
    void DrawLEStatTabelle(TObject* sender);
    void SetColor(TColor buttons, TColor blau, TColor grau);
    void setifontsize(Integer i, Integer i2);
    Integer getiFontsize() const { return iFontSize; }
    Integer getiFontsize2() const { return iFontSize2; }
    void ScaleWin(double ascale);
    void AnpassungNachZoom() { paintpanelresize(nullptr); }
    void AnimationEnter(bool btnMax);
    void AnimationLeave(bool sofort);

    // The buttons and the tab change (reached by clicks; public for the owners' keys and tests).
    void pcStatChange(TObject* sender);
    void btnLogListeKv3Click(TObject* sender);
    void btnstatlisteKv3Click(TObject* sender);
    void btnStatSetupClick(TObject* sender);
    void btnAktBandModeClick(TObject* sender);
    void PaintImageMouseMove(Integer x, Integer y);
    // The cell rectangle of shown column c and row r (0 the label column and header row).
    TRect ZellRechteck(Integer c, Integer r) const;
    // The square of a cell inside its rectangle.
    TRect ZellQuadrat(Integer c, Integer r) const;

    // Events of the owner (UI thread).
    std::function<void(enumStatTyp e, TaktStatRec& akt, bool erzwingen)> onGetDaten;
    TNotifyEvent onbtnStatObenschliessenClick, onbtnStatBtnMaxClick, onbtnEndeKv4Click;
    TMouseEvent onMousedown;

    // --- state (names of the design)
    enumStatTab eTyp = eStatTabLE;
    enumStatTyp Reiter = stNone;
    TdbProject* dbProjectFestLayout = nullptr;
    TaktStatRec aktdaten, aktdatenmanuell;
    std::array<TStatGitter, 22> LEStatBA{};
    Byte LEStatAktPanelNummer = 0;
    enumStatTyp LEStatAktWas = stNone;
    TTabSheet* LEWasAktPS = nullptr;
    bool statgezeichnet = false;
    bool statwinenabled = false;
    TColor BlauColor_gc = clWhite, GrauColor_gc = clSilver;
    bool Untenmin = false;
    String Baender_erlaubt, Modi_erlaubt;
    std::array<bool, 26> bbok{};
    std::array<bool, 30> mmok{};
    Integer GesAnzSpalten = 0, GesAnzZeilen = 0;
    bool InitVonMaxSize = false;
    Integer panelwidth_ = 0, panelheight_ = 0;
    double FScale = 1.0;
    Integer iFontSize = 9, iFontSize2 = 9;
    // Layout metrics in pixels.
    Integer Zeichenwidth = 0, Zeilenhoehe = 0, Anzzeichen = 3, AllRand = 2, ZeilenRand = 2, Panelrand = 2;
    Integer Panelhoehe = 0, Bandabstand = 0, Modeabstand = 0, hoeheBaenderOben = 0, BreiteModiLinks = 0;
    Integer SchriftGroesse = 9;  // the grid font's size of the last drawing
    bool keinresize = false, inresize = false;

    // --- controls
    TPageControl* pcStat = nullptr;
    std::array<TTabSheet*, 22> tabs{};
    TqkPanel* panelobensname = nullptr;
    TLabel* lStatsname = nullptr;
    TLabel* lLogname = nullptr;
    TScrollBox* paintScrollbox = nullptr;
    TqkMouseImage* PaintImage = nullptr;
    TqkHorizSplitView* panelStatUnten = nullptr;
    TqkPaintPanel* panelbuttonsStatKv4 = nullptr;
    TScrollBox* panellegendeS = nullptr;
    TqkPanel* panellegendeSinner = nullptr;
    std::array<TShape*, 6> legendeFelder{};
    std::array<TLabel*, 6> legendeTexte{};
    TqkPaintPanel* panelbuttonsStatrechtsKv4 = nullptr;
    TqkBitBtn* btnLogListeKv4 = nullptr;
    TqkBitBtn* btnstatlisteKv4 = nullptr;
    TqkBitBtn* btnStatSetupKv4 = nullptr;
    TqkBitBtn* btnStatObenschliessen = nullptr;
    TqkBitBtn* btnEndekv4 = nullptr;
    TqkPaintPanel* panelstatuntenmin = nullptr;
    std::array<TShape*, 6> kurzFelder{};
    std::array<TLabel*, 6> kurzTexte{};
    TqkBitBtn* btnStatBtnMax = nullptr;
    TqkBitBtn* btnaktbandmode = nullptr;

    // What a dialog of the option button answered last (tests).
    Integer letztesDialogErgebnis = 0;
    // The adapter of the entry's interface that holds this panel, told when the panel goes.
    std::function<void()> beimEnde;

private:
    void paintpanelresize(TObject* sender);
    void LayoutUnten();
    void LegendeAufbau();
    // Gives every text of the panel a font colour that stands out from its face.
    void Schriftfarben();
    void Datenanfrage(bool neueinlesen, Integer aktdbref, enumAktStatDBRefTyp aktdbRefTyp);
    bool AktuelleDaten();
    Integer Sortnummer(enumStatTyp e) const;
    TTabSheet* Seite(enumStatTyp e) const;
    const TStatReiter* ReiterVon(TTabSheet* s) const;
    void Metriken(TCanvas& c, Integer H);
    bool EinzelAnsicht() const;
    void SetzeSchrift(TCanvas& c, Integer groesse);
    Integer Skal(Integer i, bool hoehe) const;
    TqkForm* SkalForm() const;
};

// The panel under the entry's interface: made by the statistics for the entry window.
std::unique_ptr<TLEStatTabelle> ErzeugeLEStatTabelle(TComponent* owner, TWinControl* parent);
// The interface's panel, when it is one of this library's (tests and the owners' keys).
TqkStatTabelle* StatTabellePanel(TLEStatTabelle* t);
