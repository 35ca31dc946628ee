// TStatistiken: the statistics window of one logbook. The operator chooses a statistic kind in
// the left menu (or the module chooses it), the window switches its pages to it (InitReport) and
// offers the rebuild of the counters while the logbook's statistics version is an older one; the
// overview counts every ticked kind over the chosen bands and modes. The module shows the window's
// content panel on the main window's tab area or the window modally. Everything runs on the UI
// thread; heavy work runs deferred on one-shot timers that wait while the window is not active.
#pragma once

#include "core/facade/haupt_module.h"
#include "core/facade/paint_type.h"
#include "exchange/import/import_nachbereitung.h"
#include "platform/rtl/types.h"
#include "statistics/stat_diagramm_pane.h"
#include "statistics/statistik_karte_tab.h"
#include "tables/small/statistik_typen.h"
#include "platform/vcl/controls.h"
#include "ui/widgets/qk_form.h"

#include <array>
#include <memory>
#include <vector>

class TBevel;
class TCheckBox;
class TCheckListBox;
class TComboBox;
class TdbProject;
class TLabel;
class TPageControl;
class TPopupMenu;
class TShape;
class TFortschrittWinCtrl;
class TProgressBar;
class TqkBitBtn;
class TqkBrow;
class TSRGradient;
class TqkPaintPanel;
class TqkPaintFlowPanel;
class TImage;
class TPanel;
class TRadioButton;
class TScrollBox;
class TqkPanel;
class TActivityIndicator;
class TqkPaintFlowPanel;
class TqkPaintScrollBox;
class TImage;
class TScrollBox;
class TVirtualImage;
class TTabSheet;
class TStatistiken_StandardlisteForm;
class TStatControlRechtsCtrl;
class TTimer;
class TWinControl;

// The help topic of the statistics window.
inline constexpr Integer kStatistikHilfe = 310100001;

// One row of the overview: a kind with its box, its name label and its two count labels.
struct TStatUebersichtZeile {
    enumStatTyp typ = stDXCC;
    TqkPanel* panel = nullptr;
    TCheckBox* box = nullptr;
    TLabel* name = nullptr;
    TLabel* gearbeitet = nullptr;
    TLabel* bestaetigt = nullptr;
};

// One tab of the tab strip.
struct TStatTabStreifen {
    TqkPaintPanel* panel = nullptr;
    TLabel* label = nullptr;
    TShape* shape = nullptr;
    TLabel* trenner = nullptr;
};

// One block of the task tab: picture column, text column with its spacer, heading and entries.
struct TAufgabenSpalte {
    TqkPaintPanel* block = nullptr;
    TqkPaintPanel* bild = nullptr;
    TqkPaintPanel* text = nullptr;
    TqkPanel* abstand = nullptr;
    TLabel* kopf = nullptr;
    std::vector<TLabel*> labels;  // heading first, then the entries in display order
};

class TStatistiken : public TqkForm {
public:
    // The module's constructor: logbook, kind (empty: none chosen yet) and the intro picture.
    static TStatistiken* InitDirekt(TComponent* aowner, TdbProject* dbProjectFest, enumsetStatTyp was,
                                    bool MitVorschaltBild);
    ~TStatistiken() override;

    using TqkForm::Wert2ScreenX;
    TqkForm* GetSkalForm() override;
    void DoFormInitRechtsCtrl() override;
    void DoFormSpeichereRechtsCtrl(bool onclose_oder_neuaufbau) override;
    void AnpassungNachZoom(bool erzwingen) override;

    // Before each show of a kept window: another logbook or kind (empty: the kind stays).
    void InitMitDaten(TdbProject* dbProject, enumsetStatTyp was);
    // Switches the window to the kind; lockwin freezes the content panel meanwhile. Offers the
    // rebuild while the logbook's statistics version is not the current one.
    void InitReport(enumsetStatTyp was, bool lockwin);
    void PagesChange(TObject* Sender);
    void PagesDrawTab(TPageControl* Control, Integer TabIndex, const TRect& Rect, bool Active);
    void ShowTab(TObject* Sender, TTabSheet* tab);
    enumThemaMusterID GetThemaMusterID() const;
    void FormKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void FormShow();
    void DoFormCloseOderHide();
    void PreFormDestroy();
    void DoOnFormShow();
    void setaktiv(bool b);
    String CloseMeldung();
    bool InStatistik() const;
    // The rebuild's progress (mode 0 start, 1 step, 2 end).
    void StatistikAufbauFortschritt(enumStatistikAufbauFortschritt mode, Integer aktuell, Integer gesamt,
                                    bool& Abbruch);
    void btnstatistik_neuaufbauenClick();
    void btnReportStartClick(TObject* Sender);
    void e3cClick(TObject* Sender);
    void GetSuchModeBand(String& allemodi, String& suchmodi, String& allebaender, String& suchbaender,
                         bool& einzelmodi, String& seinzelmodi);
    void AufbauListboxBaender();
    void AufbauListboxModi();
    void ZeigeEinschraenkung(TLabel* l);
    void MenueBeendenClick(TObject* Sender);
    // Whether the DXCC award tab and the matrix tab (where made) let the window be left.
    bool UnterformenErlaubenEnde();
    void MenueLabelClick(enumsetStatTyp was);
    // The CFD text of the window's logbook in the memo dialog (ausQSOs: from the confirmed QSOs,
    // else from the DXCC award entries).
    void ErstelleCFDDatei(bool ausQSOs);

    // --- look and way out
    // The notice at the bottom left, 49 above the window's bottom.
    void FormResize();
    // The hover highlight of the menu entries (also the window's and the band panel's mouse
    // move, so that leaving the menu removes it) and of the headings.
    void MenueDatenDOKMouseMove(TObject* Sender);
    void MenueDatenMouseMove(TObject* Sender);
    // The columns of the mode list follow the width of the band panel, at least one.
    void panelModeResize();
    // The common height of a tab's button bar (59, in the oldest scheme 79).
    void AnpassungBereich(TqkPanel* panelunten, TqkPanel* panelbuttons);
    // The common layout of a tab placed on the window (the tab forms' areas): title bar, caption,
    // gradients, bottom bar with its bevels and button panel at that height, edge panels hidden
    // and, in the page-switcher layout, help button, centre elements and right-hand group in the
    // bar's groups. Every control may be none; logo has no effect.
    void AnpassungBereich(TPanel* paneloben, TLabel* lCaption, TSRGradient* gradientoben, TSRGradient* gradientunten,
                          TPanel* panelunten, TBevel* bevelunten, TBevel* bevelunten2, TPanel* panelbuttons,
                          TPanel* btnRandrechts, TPanel* btnRandlinks, TPanel* panelAbstand, bool logo,
                          TControl* panelbuttonsrechts, TControl* panelbuttonsmitte1, TControl* panelbuttonsmitte2,
                          TControl* btnHilfe);
    // The window's list look for a record list on one of its tabs.
    void AnpassungLayoutBrow(TqkBrow* brow);
    // The height of a tab's buttons (59, in the oldest scheme 79).
    Integer BereichKnopfhoehe();
    // The colours and background patterns of the window.
    void initfarben();
    std::vector<TLabel*> FensterLabels() const;
    bool keinKarteResize = false;
    TqkPanel* panelband = nullptr;

    // --- task tab
    // Sets the entries' visibility, composes their captions from their templates and fits the
    // blocks (text from 1.4 down to 0.8 times the font size until the upper row fits).
    void panelAufgabenResize(TObject* Sender);
    // The entry of that component name, or none.
    TLabel* Aufgabe(const String& name) const;
    bool AufgabeSichtbar(const String& name) const;
    void AufgabeClick(const String& name, TObject* Sender);
    TqkPaintPanel* panelAufgaben = nullptr;
    TqkPaintPanel* panelAufgabenunten = nullptr;
    TqkPaintPanel* panelbuttonsAufgaben = nullptr;
    TqkPaintPanel* panelaufgabentextoben = nullptr;
    TqkBitBtn *btnAufgabenHilfeKv4 = nullptr, *btnAufgabenEndekv4 = nullptr, *btnAufgabenEinstellungen = nullptr;
    std::array<TAufgabenSpalte, 3> AufgabenSpalten;  // standard, charts, further lists
    Integer aufgabenSchrift = 0;                     // the font size of the last fit

    // --- overview tab
    // Lays out the overview rows, the menu of statistic kinds and the field menu.
    void AnpassungErgebnisAlle();
    // The click handler of the 22 overview boxes.
    void cDXCCClick(TObject* Sender);
    // "Reset", "Laden" (the logbook's stored band and mode choice into the lists), "Speichern "
    // (the lists' choice into the logbook record).
    void btnresetalleUebersichtClick(TObject* Sender);
    void btnLadenalleUebersichtClick(TObject* Sender);
    void UebersichtClick(TObject* Sender);
    // Print and HTML page of the ticked overview rows.
    void btnReportDruckalleKv4Click(TObject* Sender);
    void btnReportHTMLalleKv4Click(TObject* Sender);
    // The ticked rows in their output order (DXCC, WAE, continent, CQ, ITU, locator, DOK, LDK,
    // IOTA, US state, county, special, Log1 … Log10).
    std::vector<const TStatUebersichtZeile*> AusgabeZeilen() const;
    // The field menu of the right-hand panel layout (made when the window has a right-hand panel).
    void BaueFeldauswahl();

private:
    void BaueAufgaben();
    void LayoutAufgabenText(TAufgabenSpalte& s, Integer groesse);
    void DiagrammAufgabe(Char buchstabe, const char16_t* zeitablauf, const char16_t* zeitraum, TObject* Sender);
    TqkPaintPanel* TabStreifenPanel(TLabel* l) const;

public:
    String getStatBestaetigtZeichen() const;
    // The kind labels of the left menu and the pages of the tab strip.
    TLabel* MenueLabel(enumStatTyp typ) const;

    // --- state
    TdbProject* dbProjectFest = nullptr;
    enumsetStatTyp StatWas = 0;
    bool MitVorschaltBild = false;
    String sStatDXCC;
    bool aktiv = false;
    bool forminitok = false;
    bool formskaliert = false;
    bool keineanpassungergebnisalle = true;
    bool inclick = false;
    bool allwindowlocked = false;
    bool externlocked = false;
    bool keinresize_ = false;
    bool inzeichnekarte = false;
    bool InitStatAbbruchangefordert = false;
    bool StatistikAbbruchangefordert = false;
    bool InAufbauStatistik = false;
    bool closeverlangt = false;
    enumNebenFkt eNebenFkt = static_cast<enumNebenFkt>(0);
    String sNebenFktParam;
    TqkForm* Form_Standardliste = nullptr;
    TqkForm* Form_EigListen = nullptr;
    TqkForm* Form_Matrix = nullptr;
    TqkForm* Form_DXCCAward = nullptr;
    // The right-hand settings panel (made with the window while the right-hand panel feature is on).
    std::unique_ptr<TStatControlRechtsCtrl> StatControlRechtsCtrl;
    // The list of the active tab refits itself after a change of the list look in the panel.
    void AktualisiereListeVonRechts();
    // The chart pane (made on first use by InitDiagramm, owned here; none before) and the
    // chart tab's six dashboard panels, index 1..6 by chart number (none until the tab is built).
    std::unique_ptr<IStatDiagrammPane> statcontrolDiagramm;
    std::array<TqkPaintPanel*, 7> pDiagrammDashBoard{};
    // --- chart tab (statistik_diagramm_tab.cpp): makes the chart pane once.
    void InitDiagramm();
    // The four chart choices (one exclusive group) and the Call/QSO buttons.
    void rDiagrammNeuBandClick(TObject* Sender);
    void btnDiagrammNeuEinstellungenClick(TObject* Sender);
    void btnDiagrammNeuExportClick(TObject* Sender);
    void btnDiagrammNeuDruckClick(TObject* Sender);
    void PanelDiagrammNeuResize(TObject* Sender);
    // Lays the dashboard out (new layout, chart tab active) and starts its drawing timer.
    void panelDiagrammNeuUntergrundMitteResize(TObject* Sender);
    void Panel13Resize(TObject* Sender);
    void panelDiagrammNeuuntenResize(TObject* Sender);
    void initfarbenDiagramm();
    std::array<TControl*, 7> DiagrammIndicator{};
    TqkPaintPanel *PanelDiagrammNeu = nullptr, *PanelDiagrammNeuOben = nullptr, *paneldiagrammneulinks = nullptr,
                  *panelDiagrammNeuUntergrundMitte = nullptr, *Panel13 = nullptr, *panelDiagrammNeuunten = nullptr,
                  *panelbuttonsDiagrammNeu = nullptr, *panelbuttonsmitteDiagramm = nullptr,
                  *panelbuttonsDiagrammNeurechtsKv4 = nullptr;
    TqkPanel *panelAbstandDiagrammNeu = nullptr, *panelDiagrammNeuUntergrund = nullptr, *panelDiagrammNeuMitte = nullptr,
             *pdiagrammneuuebersichtcallqso = nullptr, *panellegende = nullptr, *DiagrammHintPanel = nullptr;
    TLabel *lDiagrammNeuCaption = nullptr, *lachtungDiagramm = nullptr, *DiagrammHintLabel = nullptr;
    TCheckBox *rDiagrammNeuBand = nullptr, *rDiagrammNeuMode = nullptr, *rDiagrammNeuZeit = nullptr,
              *rDiagrammNeuZeitraum = nullptr;
    TRadioButton *rdiagrammneuuebersichtcall_ = nullptr, *rdiagrammneuuebersichtqso_ = nullptr;
    TImage *imgDiagrammNeu_ = nullptr, *imgachtungDiagramm = nullptr;
    std::array<TPanel*, 7> pLegende{};
    std::array<TLabel*, 7> llegende{};
    TShape *DiagrammHintShape = nullptr, *DiagrammHintPanelRahmen = nullptr;
    TProgressBar* fortschrittdiagrammneu = nullptr;
    TqkBitBtn *btnDiagrammNeuhilfekv4 = nullptr, *btnDiagrammNeuEndeKv4 = nullptr, *btnDiagrammNeuEinstellungen = nullptr,
              *btnDiagrammNeuDruck = nullptr, *btnDiagrammNeuExport = nullptr;
    TqkPaintFlowPanel* flowDiagrammDashBoard = nullptr;
    TScrollBox* scrollDiagrammDashBoard = nullptr;
    bool keinDiagrammResize = false;
    // Counts of the last progress report, for tests and the progress window.
    Integer fortschrittSchritte = 0;

    // --- controls
    TLabel* MenueStatistik = nullptr;
    TLabel* MenueBeenden = nullptr;
    TLabel* MenueLabelStatWin = nullptr;  // "Top-Status", always last in the menu
    TLabel* lFuss = nullptr;
    std::vector<TLabel*> MenueLabels;  // Tags 201 … 222
    TqkPaintPanel* menueGradient = nullptr;
    TqkPaintPanel* pFormStatistik = nullptr;
    TqkPanel* panelersatzmenue = nullptr;
    TqkPanel* panelersatzmenuerand = nullptr;
    TqkPanel* panelmenueugkv5_ = nullptr;
    TqkPanel* panelmenueugkv5top = nullptr;
    TqkBitBtn* btnallzurueckkv5 = nullptr;
    TqkPaintPanel* pFormStatistik2 = nullptr;
    TLabel* lUtils = nullptr;
    TLabel* lCall = nullptr;
    TLabel* lTitel = nullptr;
    TPageControl* Pages = nullptr;
    TqkPanel* panelTabsOuter = nullptr;
    TqkPaintPanel* panelTabsInner = nullptr;
    TLabel* ltabsleft = nullptr;
    // The tab strip from the left: each tab label in its panel with its top line, and the
    // separator after it (none after the last).
    std::vector<TStatTabStreifen> TabStreifen;
    TLabel *ltabsaufgaben_ = nullptr, *lTabsUebersicht_ = nullptr, *ltabskarte_ = nullptr, *lTabsStandard_ = nullptr,
           *ltabsErweitert_ = nullptr, *ltabsmatrix_ = nullptr, *ltabsdiagramm_ = nullptr, *ltabsdxccaward_ = nullptr;
    TTabSheet *tabaufgaben = nullptr, *TabUebersicht = nullptr, *TabEinzeln = nullptr, *TabKarte1 = nullptr,
              *TabKarte2 = nullptr, *TabStandard = nullptr, *TabErweitert = nullptr, *TabMatrixUebersicht = nullptr,
              *TabMatrix = nullptr, *tabDiagrammneu = nullptr, *tabDXCCaward = nullptr,
              *TabStatEigListenErgebnis = nullptr;
    // Overview page.
    std::vector<TStatUebersichtZeile> Uebersicht;  // 22 rows: DXCC, WAE, DOK, LDK … Log10
    TqkPanel* paneluebersichtInhalt = nullptr;
    TqkBitBtn* btnstatistik_neuaufbauen = nullptr;
    TProgressBar* ProgressBar = nullptr;
    TLabel* lachtunguebersicht = nullptr;
    TLabel* lUebersichtCaption = nullptr;
    TqkPanel* FlowPanelUebersicht = nullptr;
    Integer sichtbareZeilen = 0;  // overview rows shown by the last layout
    TqkPanel* panelErgebnisalleoben = nullptr;
    TLabel *Label4 = nullptr, *Label14 = nullptr, *Label15 = nullptr, *Label16 = nullptr;
    TqkPanel* panelReportAuswahlschalter = nullptr;
    TqkBitBtn *btnresetalle = nullptr, *btnLadenalle = nullptr, *btnspeichernalle = nullptr;
    TqkPanel* panelUebersichtUnten = nullptr;
    TqkPanel* panelbuttonsuebersicht = nullptr;
    TqkBitBtn *btnUebersichtEndeKv4 = nullptr, *btnUebersichtEinstellungen = nullptr,
              *btnReportDruckalleKv4 = nullptr, *btnReportHTMLalleKv4 = nullptr, *btnStatAllHilfeKv4 = nullptr;
    // The field menu and its button (right-hand panel layout only).
    TPopupMenu* menuefeldauswahl = nullptr;
    TqkBitBtn* btnFeldauswahl = nullptr;
    // Open while the counters are rebuilt.
    TFortschrittWinCtrl* FortschrittWinCtrl = nullptr;
    // One-kind page.
    TqkPanel* paneleinzelnInhalt = nullptr;
    TLabel* lReportNameKv3 = nullptr;
    TLabel* lReportAnzGearbeitetKv3 = nullptr;
    TLabel* lReportAnzBestaetigtKv3 = nullptr;
    TLabel* lachtungeinzeln = nullptr;
    TqkPanel* paneleinzelnDXCCAuswahl = nullptr;
    TComboBox* comboAuswahl = nullptr;
    TqkBitBtn* btnDXCCAwardKv4 = nullptr;
    TqkBitBtn* btnCFDDatei = nullptr;
    TPopupMenu* popupcfd = nullptr;
    // The page's title panel (hidden: the window's common title names the page) and its bottom
    // button panel.
    TqkPanel* PanelEinzelnOben = nullptr;
    TLabel* lEinzelnCaption = nullptr;
    TqkPanel *panelEinzelnUnten = nullptr, *panelbuttonsEinzeln = nullptr;
    TqkBitBtn *btnPrefixEndekv4 = nullptr, *btnEinzelnEinstellungen = nullptr, *btnreportdruckeinzelnkv4 = nullptr,
              *btnReportHTMLEinzelnKv4 = nullptr, *btnEinzelnHilfekv4 = nullptr;
    // The explanatory texts below the selection: side by side in the classic layout, one below
    // the other under the new one's content block; the left one names the kind (its design text
    // with "xxxx" replaced).
    TqkPanel *panelTextUnten = nullptr, *panelTextLinks = nullptr, *panelTextRechts = nullptr;
    TLabel *lreportTextLinks = nullptr, *lreportTextrechts = nullptr;
    String lreportTextLinksVorlage;
    void panelTextUntenResize();
    // The height the explanatory texts (or only the label nur) need, margins included, at the
    // width breite; an empty text needs none.
    Integer TextUntenHoehe(Integer breite, TLabel* nur = nullptr);
    // The room of the classic content block: the page between its title and bottom panels.
    TRect EinzelnRaum() const;
    void TexteUntereinander(Integer breite);
    void TexteNebeneinander();
    void LinksZuUnterst();
    // Single-statistics dashboards, the map tab and its export (statistik_einzel.cpp,
    // statistik_dashboard.cpp, statistik_karte_tab.cpp).
    // The map of the classic small map, the list and the chart shown inside the content block.
    bool karteklein_alt = false, listeklein_alt = false;
    // Classic layout: the ratio (multiplier : divisor) by which the single-statistics content block
    // is scaled down to fit its tab; 0 when it is not scaled.
    Integer controlsscaledUebEinM = 0, controlsscaledUebEinD = 0;
    // Locator statistics start in the Europe view; "Europa" / "Welt" switch it (not stored).
    static bool KarteLocEuropa;
    TqkPaintScrollBox* scrollAllDashBoard = nullptr;
    TqkPaintPanel* flowAllDashBoard = nullptr;
    TqkPaintPanel *paneleinzelnInhaltAll = nullptr, *pAllDashBoardKarte = nullptr, *pAllDashBoardListe = nullptr,
                  *pAllDashBoardDiagramm = nullptr;
    TActivityIndicator* pAllDashBoardDiagrammIndicator = nullptr;
    TqkPanel *PanelKarte2oben = nullptr, *panelKarte2Unten = nullptr, *panelbuttonsKarte2 = nullptr,
             *panelStatKarteUG = nullptr, *PanelKarteUS = nullptr, *panelKartevergroessert = nullptr,
             *KarteHintPanel = nullptr;
    TLabel *lKarte2Caption = nullptr, *KarteHintLabel = nullptr;
    TShape *shapeKarteusbox = nullptr, *KarteHintPanelRahmen = nullptr, *KarteHintShape = nullptr;
    TImage *ImageKarteUS = nullptr, *imgdruck = nullptr;
    TScrollBox* ScrollBoxStatKarte = nullptr;
    TqkPaintScrollBox* scrollKarteDashBoard = nullptr;
    TqkPaintFlowPanel* flowKarteDashBoard = nullptr;
    TqkBitBtn *btnKarte2Export = nullptr, *btnKarte2Druck = nullptr, *btnKarte2zurueck = nullptr,
              *btnKarte2Erweitert = nullptr, *btnKarteLocEu = nullptr, *btnKarteLocWelt = nullptr,
              *btnKarte2Hilfe = nullptr, *btnPrefixEigEndeKv4 = nullptr;
    // Index 1..6 by map number; in the classic layout map 1 only.
    std::array<TqkPaintPanel*, 7> pKarteDashBoard{};
    std::array<std::unique_ptr<IStatKarteEngine>, 7> statKarte;
    std::array<TqkPanel*, 7> KarteZoomBox{};
    std::array<TVirtualImage*, 7> VirtImageKarteZoomOut{}, VirtImageKarteZoomIn{};
    std::array<TTimer*, 7> KarteZoomInOutTimer{};
    void BaueKartenUndDashboards();
    // The window goes: its dashboard controls no longer call back into it, the maps are freed.
    void LoeseKartenUndDashboards();
    // The links of the content block ("hier Karte anzeigen" …) in their row at its bottom.
    TqkPanel* panelEinzelnLinks = nullptr;
    TLabel *lZeigeKarte = nullptr, *lKarteverbergen = nullptr, *lZeigeStandardListe = nullptr,
           *lListeverbergen = nullptr;
    // The page change onto the single-statistics tab and onto the map page.
    void EinzelnSeiteAktiv();
    void KarteSeiteAktiv();
    // The map's start page: the band and mode choice with the "Karte" button that draws the map.
    void KarteStartSeiteAktiv();
    TqkPanel* panelkarte1untergrund = nullptr;
    void SetzeNeuLayoutKnoepfe();
    // The four links of the content block and the three dashboards (list, map, chart).
    void lZeigeKarteClick(TObject* Sender);
    void lKarteverbergenClick(TObject* Sender);
    void lZeigeStandardListeClick(TObject* Sender);
    void lListeverbergenClick(TObject* Sender);
    void AllDashboardSetListe(bool b);
    void AllDashboardSetKarte(bool b);
    void AllDashboardSetDiagramm(bool b);
    bool AllDashboardHatListe() const;
    // The standard list's tab form, made on first need with its panel on the standard tab; the
    // list given back from the dashboard to that form; the timer that fills the list.
    TStatistiken_StandardlisteForm* Standardliste();
    void GibStandardlisteZurueck();
    void TimerInitStatBrowTimer();
    bool AllDashboardHatKarte() const;
    bool AllDashboardHatDiagramm() const;
    void AktualisiereAllDashboard();
    void pAllDashBoardKarteResize(TObject* Sender);
    void pAllDashBoardDiagrammResize(TObject* Sender);
    void PanelEinzelnResize(TObject* Sender);
    void PanelEinzelnResizePrim();
    // Classic layout: the content block of the single-statistics tab centred on the tab, scaled
    // down where it does not fit; with a small map or list it takes the tab's height.
    void LegeInhaltKlassischAn(bool mitKleinerAnzeige);
    bool DiagrammDashboardHatPanel(Integer Nr) const;
    bool KarteDashboardHatPanel(Integer Nr) const;
    bool DiagrammDashboardSichtbar(Byte Nr) const;
    bool KarteDashboardSichtbar(Byte Nr) const;
    enumStatKartetyp Nr2KarteTyp(Integer Nr) const;
    Integer KarteTyp2Nr(enumStatKartetyp kt) const;
    TWinControl* KartePanel(Byte Nr) const;
    TWinControl* KarteTraegerPanel(Byte Nr) const;
    void setStatBestaetigtZeichen(const String& s);
    // The map tab: start, the layout of the maps, one map's statistic and its drawing.
    void btnReportKarteClick(TObject* Sender);
    void btnKarteLocEuClick(TObject* Sender);
    void PanelKarte2UGResize(TObject* Sender);
    // The map page laid out again (the right-hand panel after a change of the chosen maps).
    void KarteDashboardSetPanel();
    void ResizeKarteDashboard();
    void DoKarteStat(Byte Nr);
    void zeichneKarteStat(Byte Nr, enumsetStatTyp was);
    void btnKarte2ExportClick(TObject* Sender);
    void btnKarte2DruckClick(TObject* Sender);
    // Map and chart interaction: the magnifier, the wheel, the map's hint, chart hints.
    void KarteZoomInOutTimerTimer(Byte Nr);
    void KarteVergroessern(Byte Nr);
    void KarteVerkleinern(Byte Nr);
    void DashBoardMouseWheel(TObject* Sender, TShiftState Shift, Integer WheelDelta, TPoint MousePos, bool& Handled);
    void KarteInteraktivGeaendert(Byte Nr);
    void KarteHintZeigen(TWinControl* c, const String& text, Integer x1, Integer y1, Integer x2, Integer y2);
    void KarteHintAus();
    void DiagrammImageMouseMove(TObject* Sender, TShiftState Shift, Integer X, Integer Y);
    // Band and mode choice (moves between the overview and the one-kind page).
    TqkPanel* panelBandModeAuswahl = nullptr;
    std::vector<std::pair<TCheckBox*, Char>> BandBoxen;  // 25 boxes and their band codes
    TCheckBox* ealleBaender_ = nullptr;
    TCheckListBox* checkBaender__ = nullptr;
    TCheckListBox* checkmodi__ = nullptr;
    TLabel* leinzelmodi_ = nullptr;
    TqkBitBtn* btnReportStart = nullptr;
    TqkBitBtn* btnReportStop = nullptr;
    TqkBitBtn* btnReportKarte = nullptr;
    TProgressBar* progressreport = nullptr;
    // Timers (all one-shot; a handler waits while the window is not active).
    TTimer *statkartetimer = nullptr, *TimerFormresize = nullptr, *TimerUpdateSchalter = nullptr,
           *TimerInitStatBrow = nullptr, *TimerZeigeAllDashboardDiagramm = nullptr, *TimerResizeDiagramm = nullptr,
           *statkartetimer2 = nullptr, *Starttimer = nullptr, *TimerZeigeDiagrammDashboard = nullptr,
           *TimerZeigeKarteDashboard = nullptr, *TimerResizeKarteDashboard = nullptr,
           *TimerAktualisiereRechts = nullptr, *statkartetimer3 = nullptr;
    // Which map page the kind offers: the classic one (classic layout, DXCC, WAE, locator, US
    // states) or the new one (new layout, every kind).
    bool karteKlassisch = false, karteNeu = false;
    // Lays the tab strip out (new layout: padded captions, "▪" separators, centred) and marks the
    // active page's label.
    void resetltabs();
    // The hover handlers of the tab labels (new layout only).
    void ltabsaufgaben_MouseEnter(TObject* Sender);
    void ltabsaufgaben_MouseLeave(TObject* Sender);
    // The page control's window procedure: outside the oldest scheme the pages cover the hidden
    // tab row.
    void PagesWindowProc(TMessage& m);
    TWndMethod FOldTabProc;
    // The tab label of the active page, or none.
    TLabel* AktuellesTabLabel() const;
    // How often the deferred work of a timer really ran (the handler past its activity test).
    Integer timerLaeufe = 0;
    // The window's title (also for the pages a tab form switches itself).
    void SetzeTitel(const String& s);

private:
    TStatistiken(TComponent* aowner, TdbProject* dbProjectFest, enumsetStatTyp was, bool MitVorschaltBild);
    void FormCreate();
    void BaueMenue();
    void BaueSeiten();
    void BaueUebersicht();
    void BaueEinzeln();
    void BaueBandModeAuswahl();
    void BaueDiagrammTab();
    void BaueTimer();
    void StarttimerTimer();
    void TimerAktualisiereRechtsTimer();
    // The handler frame of the deferred timers: false (timer left running) while inactive.
    bool TimerLauf(TTimer* t);
    void SetzeTabsFuerArt();
    void FuelleDXCCAuswahl();
    void SetThemaMusteriD(enumThemaMusterID m);
    void Zaehle(enumStatTyp typ, const String& dxcc, TLabel* gearbeitet, TLabel* bestaetigt);
    void LadeUebersichtsHaken();
    bool SubFormTab(TTabSheet* t) const;
};

// Whether the form is a statistics window.
bool FormIstStatalle(TObject* f);
