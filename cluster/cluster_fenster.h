// TClusterBrow: the DX cluster window. A list of the received cluster lines (host 1 of the spot
// grid controller, list 66) with its view buttons, the source buttons with the connection lamp,
// pause and resume, the band-plan bar, the text and command line with its history, the function
// buttons (or their menu when the bar is narrow), the lower area with the spot map and the
// worked/confirmed table of the spot under the cursor, and the right-hand settings panel. One class
// serves the four placements the cluster module chooses: its content panel on the main tab, a
// window over the QSO entry, a free-standing window beside it, and preloaded. A supervision tick
// mirrors the cluster link into lamps, captions and visibility five times a second, writing only
// what differs; the link reaches the window only through posted messages. Everything here runs on
// the UI thread.
#pragma once

#include "cluster/cluster_link.h"
#include "cluster/cluster_rechts.h"
#include "entry/panes/stat_pane.h"
#include "foundation/rollen.h"
#include "mainwin/window/haupt_modul.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/menus.h"
#include "platform/vcl/stdctrls.h"
#include "ui/widgets/qk_form.h"

#include <array>
#include <chrono>
#include <initializer_list>
#include <functional>
#include <memory>
#include <vector>

class TClusterBrowCtrl;
class TdbCluster;
class TqkBrow;
class TqkBitBtn;
class TqkSpeedButton;
class TqkPaintPanel;
class TqkMousePanel;
class TSplitter;
class TqkSplitter;
class TSRGradient;
class TClusterBrow;

// The regions of the map engine the window shows.
enum enumKarteLandabgrenzung {
    eKarteLandabgrenzungNichtEingestellt,
    eKarteLandabgrenzungwelt,
    eKarteLandabgrenzung10000,
    eKarteLandabgrenzung6000,
    eKarteLandabgrenzung3000,
    eKarteLandabgrenzung1000,
    eKarteLandabgrenzung500,
};
// The engine's value for "no special colour".
inline constexpr TColor kKarteKeineSpezialFarbe = 34747478;

// The drawing switches of the map engine that the window sets; the engine reads them when it draws.
struct TClusterKartenFlags {
    bool czeichneLocNeutralKarte = false;
    bool czeichneClusterAktivitaet_Groesstfelder = false;
    bool czeichneClusterAktivitaet_ViertelGroesstfelder = false;
    bool czeichneClusterAktivitaet_Grossfelder = false;
    bool czeichneOrte = false;
    bool keinCheckMessages = false;
    bool keineInterpolation = false;
    bool Karteabgerundet = false;
    bool stopzeichnen = false;
    bool locfett = false;
    Integer UntergrundMuster = 0;
    TColor SpezialFarbeFestland = kKarteKeineSpezialFarbe;
    TColor SpezialFarbeWasser = kKarteKeineSpezialFarbe;
    TColor SpezialFarbeLoc = kKarteKeineSpezialFarbe;
};

// The map engine as the cluster window drives it (TKarteallInterface): it draws the map layers into
// its image on the map panel; the window puts its spot marks over it. UI thread.
class IClusterKarte {
public:
    virtual ~IClusterKarte() = default;
    // The layers of the next drawing: only the locator grid is ever asked for; display kind 0, the
    // active logbook's QSOs.
    virtual void initZeichnung_(bool locator) = 0;
    // Stores the region and centres it on the own station (circular regions).
    virtual void SetLandabgrenzung(enumKarteLandabgrenzung region) = 0;
    virtual enumKarteLandabgrenzung GetLandabgrenzungEingestellt() = 0;
    // The stored region becomes "none", so that the next update sets it again.
    virtual void ResetLandabgrenzungEingestellt() = 0;
    // The pixel position of a point in the map image (its own origin); longitude 0 to 360 east
    // as the locator conversion gives it, latitude north positive; false when outside.
    virtual bool longlat2xiyi(double lon, double lat, Integer& x, Integer& y) = 0;
    // The map's outer rectangle in its parent.
    virtual void setKarteRect(Integer left, Integer top, Integer width, Integer height) = 0;
    // The whole region fits the drawing rectangle again.
    virtual void resetzoomfaktor() = 0;
    // On: the image handles drag and wheel itself and calls `nachInteraktion` after each user
    // zoom or move.
    virtual void SetInteraktiv(bool an, std::function<void()> nachInteraktion) = 0;
    // The engine's own handling of a mouse press on the map.
    virtual void KarteMouseDownInteraktiv(TMouseButton button, TShiftState shift, Integer x, Integer y) = 0;
    // The locator's square lies in the visible part of the map.
    virtual bool LocSichtbar(const String& loc) = 0;
    // Draws the map with its layers now.
    virtual void zeichnealle() = 0;
    // The image the map draws into (its left and top place it in the map panel).
    virtual TControl* KarteImage() = 0;
    // The drawing switches, read at the next drawing.
    virtual TClusterKartenFlags& Flags() = 0;
};
// Makes the map of a window inside its map panel; none: the window shows no map.
class IClusterKartenFabrik {
public:
    virtual ~IClusterKartenFabrik() = default;
    virtual std::unique_ptr<IClusterKarte> Erzeuge(TClusterBrow& fenster, TWinControl* parent) = 0;
};
class TClusterKartenFabrikNull final : public IClusterKartenFabrik {
public:
    std::unique_ptr<IClusterKarte> Erzeuge(TClusterBrow&, TWinControl*) override { return nullptr; }
};
// "IClusterKartenFabrik", provided by kv_maps_engine.
TRolle<IClusterKartenFabrik>& ClusterKartenFabrikRolle();

// Makes the worked/confirmed table of a window inside its statistics panel; none: the panel stays
// empty. UI thread.
class IClusterStatTabellenFabrik {
public:
    virtual ~IClusterStatTabellenFabrik() = default;
    virtual std::unique_ptr<TLEStatTabelle> Erzeuge(TClusterBrow& fenster, TWinControl* parent) = 0;
};
class TClusterStatTabellenFabrikNull final : public IClusterStatTabellenFabrik {
public:
    std::unique_ptr<TLEStatTabelle> Erzeuge(TClusterBrow&, TWinControl*) override { return nullptr; }
};
// "IClusterStatTabellenFabrik", provided by kv_statistics.
TRolle<IClusterStatTabellenFabrik>& ClusterStatTabellenFabrikRolle();

// One map message into the spot ring (1..300 in use from 1, oldest first): an entry of the same
// locator and every entry older than `zeichneZeit` minutes (time of day, also across midnight) is
// dropped, the rest moves down, and the spot takes the first free entry, or entry 300 with entry 1
// lost when all are in use. `lage` gives the map position of a locator (none: 0, 0). False when
// the locator cannot be converted (the ring stays as it was).
bool ClusterRingNimm(std::array<clRingRec, 301>& ring, const String& meldung, Integer zeichneZeit,
                     const std::function<void(double lon, double lat, Integer& x, Integer& y)>& lage);

// The frequency of the send dialog from the entry's MHz text: kHz with at most the decimals it
// needs and at least one ("14025.5", "14025.0", "14025.25").
String ClusterSendeFrequenz(const String& mhz);

// What a double click on a spot line hands over: the frequency text after the spotter (digits,
// "." and "," only) and its value in MHz (0 when none).
struct TClusterUebergabe {
    String freqtext;
    double mhz = 0;
};
TClusterUebergabe ClusterZeileUebergabe(const String& zeile);

// The text line's text as it goes to a source: "," as ".", a leading "esc" in capitals, CR LF for
// the telnet sources.
AnsiString ClusterTextZeile(const String& text, enumDCD quelle);

// The history of the text line: `text` first, once, at most 20 lines.
void ClusterTextHistorie(std::vector<String>& zeilen, const String& text);

// --- map geometry (pixels unless named design units)

// The map's region for a map mode (0..5 spots, 10..15 activity); none for other values.
enumKarteLandabgrenzung ClusterKartenRegion(Byte modus);
// The map panel's size in an area of wk x hk in the new layout: the world views (modes 0 and 10)
// keep 25924 : 13000, the others fill the area.
TPoint ClusterKartenGroesseNeu(Integer wk, Integer hk, bool welt);
// The enlarged map's size over a working area of w x h.
TPoint ClusterKarteZoomGroesse(Integer w, Integer h, bool welt, bool neuLayout);
// Offset d (X) and side n (Y) in design units of a spot mark: newest or not, the large-marks
// setting, a world mode or not, the map panel's height and the three heights below which a world
// map counts as low (200, 300 and 500 units converted).
TPoint ClusterMarkeMasse(bool aktuell, bool gross, bool welt, Integer hoehe, Integer g200, Integer g300, Integer g500);
// The level of a band's spot count in the band legend: 0 none, 1 "wenig", 2 "mittel", 3 "hoch".
Integer ClusterAktivitaetsStufe(Integer anzahl);
// The first of the stored splits greater than 0, else 2/5 of `x`.
Integer ClusterSplit(std::initializer_list<Integer> gespeichert, Integer x);
// A window's bounds pulled into the desktop (dl, dt, dw, dh over all monitors) and shrunk to fit.
TRect ClusterFensterEinpassen(TRect r, Integer dl, Integer dt, Integer dw, Integer dh);

// A spot mark on the map panel; the newest spot's mark blinks its yellow frame once a second.
class TClusterShape : public TShape {
public:
    explicit TClusterShape(TComponent* AOwner) : TShape(AOwner) {}
    ~TClusterShape() override;
    // Made on the window's hidden parking panel, set up and then shown on the map panel in one
    // step; `i` is the ring slot (the tag), `hint` the spot's information.
    void init(TWinControl* ziel, TClusterBrow* clform, TColor farbe, Integer x, Integer y, bool aktuell, Integer i,
              const String& hint);
    // The newest mark's tick: the pen goes between yellow and the 40 % colour.
    void BlinkeRahmen();
    TTimer* clusterPanelTimer = nullptr;
    TColor rahmenfarbe = 0;
};

class TClusterBrow : public TqkForm, public IClusterRechtsFenster {
public:
    // initDirekt: the owner, the hosting form (none on the main tab), the key of the stored window
    // position and its suffix, and whether the list controller leaves the sources closed.
    TClusterBrow(TComponent* AOwner, TqkForm* vonForm, const String& kuerzel, const String& kuerzelzusatz,
                 bool initohneopen);
    ~TClusterBrow() override;

    // --- operations of the module
    void InitMitDaten();
    void Updatealles(bool erzwingen);
    void UpdateallesPrim();
    void DoFormCloseOderHide();
    void PreFormDestroy();
    void SetAktiv(bool b) { aktiv = b; }
    void InitMember();
    void FormShow();
    // UI thread: the form's key preview, the main window's forwarding (the main tab) and the list
    // (for a key typed in its grid that it does not take) call it.
    void FormKeyDown(Word& Key, TShiftState Shift);
    void FormKeyUp(Word& Key, TShiftState Shift);
    // WM_APP+518: the second half of showing on the main tab.
    void FormShowAufHaupttab(Integer fenstertag);
    void menueFeldauswahlTeilbildClick();
    void menueFeldauswahlVollbildClick();
    void setMusteralle(bool an);
    // The look of the window at its creation: the page colours, the layout engine's list step
    // with the button bar at its own height, the scheme-dependent looks of both layouts.
    void AnpassungLayout();
    // The height of the button bar the look step gives it (design units converted).
    Integer UntenHoehe();
    // The window is shown inside another form (the main window's tab or a host).
    bool Gehostet();
    void UpdateClusterKarte(bool LandabgrenzungErzwingen);
    // The form the content panel is shown on (itself, the main window or a host).
    TCustomForm* GetTraegerForm();
    // The content panel is shown inside the main window.
    bool AufHaupttab();

    // --- sizing (the layout passes of the window)
    void InitFensterGroesse_();
    void ResetFensterGroesse();
    void ResetSplitter();
    void CheckVerkleinert();
    void pFormCluster_Resize();
    bool IstSchmaleAnsicht();
    void TimerFormResizeTimer();
    void OnDoBrowMax();
    void Splitter1Moved();
    void splitterobenuntenMoved();
    void panelUntenlinksKarteResize();
    void TimerUntenLinksKarteResizeTimer();
    void ResizeUndInitBtnClusterBandplan(bool reinit, bool erzwingen);
    // The view buttons in one row (centred above the function buttons in the new layout).
    void panelschalterlinksResize();
    // The classic title's own call at the right edge of the upper area, "Korvane für" before it.
    void panelobenResize();
    // The text line's buttons at its right end, the history box up to them.
    void panelclustertextResize();
    // The new layout's function buttons at their captions' widths, centred in their row.
    void panelschalterrechtskv4Resize();
    // The new layout's source rows keep W(5) from the source panel's sides, W(20) on a wide panel.
    void panelclusterschalterneuResize();
    // The new layout's pause switch in the connection row: a captioned row of its own, or a small
    // switch beside the connection button while the list is maximised.
    void PauseZeile();
    // The classic coloured schemes: the button bar at its height for a device context of another
    // resolution (called by the module when it shows the window on the main tab).
    void resizePanelButtons();
    void Panel103MouseEnter(TControl* btn);
    void Panel103MouseLeave();
    void Panel40MouseEnter(TControl* zelle);
    void Panel40MouseLeave();
    void KarteZoomInOutTimerTimer();
    void DoFormAfterMonitorDpiChanged(TObject* Sender, Integer OldDpi, Integer NewDpi) override;
    // The place of the window: 0 zoom (own window), 1 full size on the main tab, 2 reduced.
    Integer Platz();
    // The lower area stands beside the list (wide arrangement).
    bool Breit() const;
    // Layout passes run so far (for the coalescing of resize bursts).
    Integer layoutdurchlaeufe = 0;
    // List reloads of the refresh timer run so far (packet mode keeps them 1.5 s apart).
    Integer listenneuladungen = 0;

    // --- spot map
    void createClusterKarte();
    void zeichneClusterKarte();
    void ZeichneAlleCluster();
    void ZeichneAlleClusterPrim();
    void LoescheShapes();
    void ZeigeKarteZoom();
    void HideKarteZoom();
    void panelKarteMitteResize();
    void panelKarteMitteMouseDown(TMouseButton button, TShiftState shift, Integer x, Integer y);
    void ClusterShapeMouseEnter(TClusterShape* shape);
    void ClusterShapeMouseLeave();
    void TimerHintClustershapeTimer();
    void TimerLocanzeigeTimer();
    void NachKarteInteraktiv();
    // A mode item of the map menu (its tag).
    void KartenmodusClick(Byte tag);
    void menKarteLocAnzeigenClick();
    void menKarteLeerenClick();
    void menKarteWeitereClick();
    // The spot marks now on the map panel.
    std::vector<TClusterShape*> Marken();
    // The map menu's item of a mode; none for other values.
    TMenuItem* KartenmodusItem(Byte tag);

    // --- buttons and menus
    // Owner drawing of every item of the monitor choice, the map menu and the function menu: the
    // program's popup look at the scale of GetSkalForm. UI thread (the menu's paint).
    void MenuItem44DrawItem(TObject* Sender, TCanvas* ACanvas, const TRect& ARect, bool Selected);
    void MenuItem44MeasureItem(TObject* Sender, TCanvas* ACanvas, Integer& Width, Integer& Height);
    // The field choice's two items, drawn by the right-hand panel's popup drawing; bound only on a
    // window with that panel (the others keep the default drawing). UI thread.
    void menueFeldauswahlVollbildDrawItem(TObject* Sender, TCanvas* ACanvas, const TRect& ARect, bool Selected);
    void menueFeldauswahlVollbildMeasureItem(TObject* Sender, TCanvas* ACanvas, Integer& Width, Integer& Height);
    void btnHilfekv3Click();
    void btnEndekv3Click();
    void btnLoeschenkv3Click();
    void btnSuchekv3Click();
    void btnSetupkv3Click();
    void btnDXkv3Click();
    void btnWWVkv3Click();
    void btnMonitorClick();
    void btnTXClick();
    void btnDXSpotClick();
    void btnAlarmClick();
    void btnANNWWVClick();
    void btnStopClick();
    void btnStartClick();
    void btnTrennen_altClick();
    void btnclusterTNCClick();
    void btnClusterTelnet1Click();
    void btnClusterTelnet2Click();
    void btnClusterCloudClick();
    void btnClustertextsendenClick();
    void btnSpotsendenAltClick();
    void btnSimulationClick();
    void btnHoleMacroClick();
    void btnClustermonitorAnzeige2Click();
    void panelbandplanalleeinClick(bool an);
    void cAlarmUrsacheClick();
    // The monitor choice of a source.
    void MonitorQuelle(enumDCD q);
    void MerkeAktivesFenster(Char buchstabe);
    void ZeigeAnsicht(TqkSpeedButton* btn, Char fenster, Integer sortierung);

    // --- list
    void BrowBrowEnter();
    void BrowAfterScroll();
    Integer BrowSortList2Key(Integer i, TKeyStr& lkey, TKeyStr& hkey);

    // --- text line
    void eClusterTextListeEnter() override;
    void eClusterTextListeExit();
    void eClusterTextListeKeyDown(Word& Key, TShiftState Shift);

    // --- timers and messages
    void TimerClusterUeberwachungTimer();
    void timerClusterUpdateTimer();
    void WMClusterStatus(WPARAM code);
    void WMClusterWin(WPARAM code, LPARAM wert);
    void WMClusterRechts();
    void ZeichneNeueCluster();
    void ZeichneCluster(const String& meldung);

    // --- statistics table
    void InitStatTabelle();
    void ErneuereStatTabelle();
    // The table's strip and row colours by the colour scheme.
    void StatTabellenFarben();
    void UpdateCLStatWin(bool start, Integer aref);
    // The oldest colour scheme: the statistics table at the size it needs, centred in its side.
    void StatTabelleMittig(Integer aref);
    // The statistics side changed its size: the table lays itself out again without new data.
    void panelUntenrechtsResize();
    void qkStatTabelle_GetDaten(enumStatTyp e, TaktStatRec& akt, bool erzwingen);

    // --- right-hand panel
    void AktualisiereRechts();
    void DoFormInitRechtsCtrl() override;
    void DoFormSpeichereRechtsCtrl(bool onclose_oder_neuaufbau) override;
    void AktualisiereVonRechts(bool Liste, bool Karte, bool Stat) override;
    void AktualisiereListeVonRechts();
    void AktualisiereKarteVonRechts();
    void SetzeBrowMax(bool v) override;
    void ZeigeKarteUndStatistik(bool v) override;
    void AnpassungNachZoom(bool erzwingen) override;
    TqkForm* GetSkalForm() override;

    // The view letter of the list.
    Char AktFenster();
    // The source the text line and the send buttons address.
    enumDCD SendeQuelle() const;

    // --- fields (names of the design)
    TqkForm* VonForm = nullptr;
    String kuerzel, kuerzelzusatz;
    bool initohneopen = false;
    std::unique_ptr<TdbCluster> dbCluster, dbClusterBuildrow;
    std::unique_ptr<TClusterBrowCtrl> ClusterBrowCtrl;
    std::unique_ptr<TClusterControlRechtsCtrl> ClusterControlRechtsCtrl;
    std::unique_ptr<IClusterKarte> Clusterkarte_;
    std::unique_ptr<TLEStatTabelle> qkStatTabelle_;
    enumDCD aktgeraet = eDCD_Alle;
    bool aktiv = false, closeverlangt = false, forminitok = false;
    bool resizedirekt = false, sperreformresize = false, inpformcluster_resize = false, allwindowlocked = false;
    bool MinAnsicht = false, formskaliert = false, anfasserda = false, rechtsaktualisiertbeishow = false;
    // The list's own key handling runs for a key of the focused part of the list (FormKeyDown).
    bool inListenTaste = false;
    Integer altref = -1;
    enumNebenFkt eNebenFkt = eNebenFkt_None;
    String sNebenFktParam;
    Integer setupindex = 0;
    bool rMonitorSperre = false, sperrecAlarmUrsacheClick = false;
    AnsiString altlestatcall;
    enumStatTyp altlestate = stNone;
    String altbtnzustand, alttext;
    Byte kartemodus = 0;

    // --- controls (names of the design)
    TPanel* panellinks = nullptr;
    // The 20-unit side margins of the oldest scheme (beside the working area, hidden otherwise).
    TPanel *prandlinkskv4 = nullptr, *prandrechtskv4_ = nullptr;
    TqkPaintPanel* pFormCluster_ = nullptr;
    // The oldest scheme's title: "Korvane für" and the own call, right-aligned.
    TPanel* panelbrowobenkv4 = nullptr;
    TLabel *lUtils = nullptr, *lCall = nullptr;
    // The side margins of the list (their width goes to the list's margins in the new layout).
    TqkPaintPanel *panelbrowlinks = nullptr, *panelbrowrechts = nullptr;
    TqkPaintPanel *paneloben = nullptr, *panelbrowobenkv5 = nullptr, *Panel2 = nullptr;
    TLabel* lUebersichtCaption = nullptr;
    TqkBrow* Brow = nullptr;
    TPanel* StackPanel1 = nullptr;
    TPanel* panelclustertext = nullptr;
    TLabel* Label1 = nullptr;
    TComboBox* eClusterTextListe = nullptr;
    TqkBitBtn *btnHoleMacro = nullptr, *btnClustertextsenden = nullptr;
    TPanel* panelAlarmursache = nullptr;
    TLabel* lalarmgrund = nullptr;
    TLabel *lstatstayhome_h_alt = nullptr, *lstatstayhome_s_alt = nullptr;
    TqkPaintPanel *panelClusterBandplanUG = nullptr, *panelClusterBandplan = nullptr;
    TqkPaintPanel *panelbandplanalleein = nullptr, *panelbandplanalleaus = nullptr;
    TPanel* panellegende = nullptr;
    TCheckBox* cAlarmUrsache = nullptr;
    TqkPaintPanel* panelButtons = nullptr;
    TqkPaintPanel* panelclusterschalterneu = nullptr;
    TPanel *panelschalterneuoben = nullptr, *panelschalterneuunten = nullptr;
    TqkBitBtn *btnclusterTNC = nullptr, *btnClusterTelnet1 = nullptr, *btnClusterTelnet2 = nullptr,
              *btnClusterCloud = nullptr, *btnClusterDigi1 = nullptr;
    TImage* imgVerbindung_KV7 = nullptr;
    TImage* imgVerbindung_alt = nullptr;  // the classic layout's lamp, from the built-in pictures
    TPanel *btnTrennenUG = nullptr, *btnPauseUG = nullptr;
    TqkBitBtn* btnTrennen = nullptr;
    TqkPaintPanel* panelschalterlinks = nullptr;
    TqkSpeedButton *btnMonitor = nullptr, *btnAlarm = nullptr, *btnDXSpot = nullptr, *btnANNWWV = nullptr,
                   *btnTX = nullptr, *btnSucheunsichtbar = nullptr, *btnStop = nullptr, *btnStart = nullptr;
    TqkBitBtn *btnClustermonitorAnzeige2 = nullptr, *btnSimulation = nullptr, *btnSpotsendenAlt = nullptr;
    // The classic bar's choice of the monitor source, beside the source buttons.
    TqkBitBtn* btnClustermonitorAnzeige = nullptr;
    // The classic connection strip (hidden from creation on, kept in step by the supervision tick)
    // and the classic monitor choice as radio buttons below the view buttons.
    TShape* shapeTrennen_alt = nullptr;
    TLabel* labeltrennen_alt = nullptr;
    TqkBitBtn* btnTrennen_alt = nullptr;
    TPanel* paneltnctelnet_alt = nullptr;
    TRadioButton *rMonitorTNC_alt = nullptr, *rMOnitorTelnet1_alt = nullptr, *rMonitorTelnet2_alt = nullptr,
                 *rMonitorKVClusterCloud_alt = nullptr, *rMonitorDigi1_alt = nullptr;
    // The classic radio button of a source; none for other sources.
    TRadioButton* GetClusterMonitorRadio_(enumDCD q);
    // A click on a classic radio button (ignored while the tick sets them).
    void rMonitorClick(enumDCD q);
    // The shaded frame behind the map (classic schemes without themes).
    TSRGradient* panelSatKv3Box = nullptr;
    TLabel* lastgradientlabel = nullptr;
    TqkPaintPanel* panelschalterrechtskv4 = nullptr;
    TqkBitBtn *btnHilfekv4 = nullptr, *btnDXkv4 = nullptr, *btnEndekv4 = nullptr, *btnLoeschenkv4 = nullptr,
              *btnSetupkv4 = nullptr, *btnSpotSendenKv4 = nullptr, *btnSuchekv4 = nullptr, *btnWWVkv4 = nullptr,
              *btnFunktionen = nullptr, *btnFeldauswahl = nullptr;
    TqkSplitter* splitterobenunten = nullptr;
    TqkPaintPanel *panelUnten = nullptr, *panelUntenlinks = nullptr, *panelUntenrechts = nullptr;
    TqkPaintPanel *panelUntenlinksKarte = nullptr, *panelKarteMitte = nullptr, *paneluntenrechtsstat = nullptr;
    TqkSplitter* Splitter1 = nullptr;
    TScrollBox* ScrollBoxBandplan = nullptr;
    TPanel *panelKartevergroessert = nullptr, *panelKarteunsichtbar = nullptr, *pclusterkartezoom = nullptr;
    TqkBitBtn *btnKarteMenue = nullptr, *btnclusterkartezoom_ = nullptr;
    TPanel* panellegendeKarte = nullptr;
    TPanel* panelHintClustershape = nullptr;
    TLabel* lHintClustershape = nullptr;
    TPanel *pHintBandPlan = nullptr, *pLegendeAktivitaet = nullptr, *pHintAktivitaetskarte = nullptr;
    TLabel *lLegendeBand = nullptr, *lLegendeAktivitaet = nullptr, *lLegendeAnzeige = nullptr;
    std::array<TShape*, 3> shLegende{};  // wenig, mittel, hoch
    std::array<TLabel*, 3> lLegende{};
    TShape* shLegendeNiedrig = nullptr;
    TPopupMenu* PopupClusterKarte = nullptr;
    std::array<TMenuItem*, 16> menKarteModus{};
    TMenuItem *menKarteLocSchrift = nullptr, *menKarteKontrast = nullptr, *menKarteLocAnzeigen = nullptr,
              *menKarteLeeren = nullptr, *menKarteMausrad = nullptr, *menKarteWeitere = nullptr;
    Integer kvhauptwinleft = 0, kvhauptwintop = 0, kvhauptwinwidth = 0, kvhauptwinheight = 0;
    TWindowState kvhauptwinstate = wsNormal;

    TPopupMenu *PopupClusterMonitor = nullptr, *MenueFeldauswahl = nullptr, *PopupMenuFunktionen = nullptr;
    TMenuItem *menClusterMonitorTNC = nullptr, *menClusterMonitorTelnet1 = nullptr, *menClusterMonitorTelnet2 = nullptr,
              *menClusterMonitorVUZazuv = nullptr;
    std::array<TMenuItem*, 5> menClusterMonitorDigi{};
    TMenuItem *menueFeldauswahlVollbild = nullptr, *menueFeldauswahlTeilbild = nullptr;

    TTimer *TimerClusterUeberwachung = nullptr, *timerClusterUpdate = nullptr, *TimerPreloads = nullptr,
           *TimerUpdatealles = nullptr, *TimerRechts = nullptr, *TimerZeichneAlleCluster = nullptr,
           *TimerLocanzeige = nullptr, *TimerFormResize = nullptr, *TimerUntenLinksKarteResize = nullptr,
           *KarteZoomInOutTimer = nullptr, *TimerHintClustershape = nullptr, *TimerLegendeBandPlan = nullptr,
           *TimerLegendeAktivitaetskarte = nullptr;

    // The menu item and the button of a source; none for other sources.
    TMenuItem* GetClusterMonitorAnzeigeItem_(enumDCD q);
    TqkBitBtn* GetClusterQuellenSchalter(enumDCD q);
    // The lamp's state: 0 grey, 1 light green (a line arrived), 2 dark green.
    Integer LampenTag() const;

private:
    void ListenTaste(Word& Key, TShiftState Shift);
    void BaueOben();
    void BaueUnten();
    void BaueLeiste();
    void BaueBandplan();
    void BaueMenues();
    void BaueTimer();
    void BaueKarte();
    void BaueLegenden();
    void BaueKartenMenue();
    void BaueTNCStreifen();
    // Makes the map object once the window stands (the factory of the maps' role).
    void ErzeugeKarte();
    // The band-plan buttons laid out in the band panel with the given maximum width.
    void LegeBandplanAus(Integer maxbreite, bool reinit, bool erzwingen);
    // The band-plan panel's font, small enough for its switches' captions (UI thread).
    void BandplanSchrift();
    // The view buttons of the new layout in their row order, with the width each takes when the
    // row has room; and by how much the row, centred at those widths, stands out of its panel on
    // each side (0 when it fits).
    std::vector<std::pair<TControl*, Integer>> AnsichtReihe();
    Integer AnsichtUeberhang();
    Integer W(Integer n) { return Wert2ScreenX(n, eFontFaktorWidth); }
    Integer H(Integer n) { return Wert2ScreenX(n, eFontFaktorHeight); }
    void SetzeLampe(Integer tag);
    void QuellenSchritt(enumDCD q, bool konfiguriert, const String& label);
    void RechteKnoepfe(bool breit, Char fenster);
    void WaehleAnsichtNachBuchstabe(Char v, bool& gewaehlt);
    void UmschaltenQuelle(enumDCD q);
    void Feldauswahl(bool teilbild);
    TqkBitBtn* Knopf(TWinControl* parent, const char16_t* name, const char16_t* caption, Integer breite);
    TqkSpeedButton* Ansicht(TWinControl* parent, const char16_t* name, const char16_t* caption, Integer gruppe);
    TMenuItem* Punkt(TMenu* m, const char16_t* name, const char16_t* caption, std::function<void()> aktion);
    // Switches the menu's owner drawing on and binds every item (sub-items included) to
    // MenuItem44DrawItem and MenuItem44MeasureItem.
    void SelbstGemalt(TMenu* m);
    void SelbstGemalt(TMenuItem& eltern);
    Integer lampenTag_ = -1;
    // When the list last reloaded (none yet: the clock's epoch).
    std::chrono::steady_clock::time_point letzterReload_{};
    String monitorCaption_;
};
