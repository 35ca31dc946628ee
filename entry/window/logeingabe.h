// TLogEingabeAM: the QSO entry window. Its fields mirror the QSO record of the current entry tab
// (QSOinEditor, EditorInQSO); PreEingabe prepares each new QSO from the log defaults; the save
// (btnSpeichernClick, LESpeichernPrim, SpeichernAlle) stores the record in the logbook, updates the
// call tables and prepares the next QSO. Up to 101 entry tabs each own their QSO objects. The
// window is built in code (fields with their numbers in Tag, captions, timers).
#pragma once

#include "core/facade/controllers.h"
#include "entry/window/le_auswahl.h"
#include "entry/window/le_felder.h"
#include "entry/window/le_teile.h"
#include "entry/window/le_webdienste_hooks.h"
#include "platform/vcl/buttons.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/grids.h"
#include "platform/vcl/buttons.h"
#include "platform/vcl/menus.h"
#include "platform/vcl/stdctrls.h"
#include "tables/calls/call_table.h"
#include "tables/qso/qso_tabelle.h"
#include "ui/widgets/qk_form.h"
#include "ui/widgets/qk_webbrowser_extern.h"

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class TdbProject;
class TdbPrefix;
class TLogeingamControlRechtsCtrl;
class TToolsKalklocCtrl;
class TqkPanel;
class TqkPaintPanel;
class TqkHorizSplitView;
class TqkBitBtn;
class TPageScroller;
class TSplitView;
class TGridPanel;
class THinweisWinCtrl;
struct TLogVorgabe;
struct TLEWebParse;  // the page loads of the call-book evaluation (le_webpanes.cpp)
class ILEStation;
class IFlaggeBilder;
class TLEDXFlagge;

// Mode of an entry tab.
enum enumLEmode : Byte { eLEMneu, eLEMaendern, eLEMKopie };

constexpr Integer kLEMaxTabs = 101;
// Caption of the tab that stands for a further QSO.
inline constexpr const char16_t* kLEPlusTab = u"   +";

struct TRERec {
    String REDeleted, RELand, REPrefix, REIOTAName, REDOKName, RELDKName, REDXCCInfo;
    Integer REBeam = 0, REEntf = 0;
    String REBand;  // at most 10 characters
};
// Values of earlier QSOs with the tab's call; bda: they are present.
struct TBRec {
    bool bda = false;
    String BName, BQTH, BIOTANr, BCounty, BState, BDXCC, BQSLvia;
};
// The first half of a listener pair, carried into the next QSO with the stations swapped.
struct TSWLRec {
    String gehoert, gearbeitet;
    Integer datum = 0, zeit = 0;
    String rstGehoert, rstGearbeitet;
    String freq1, freq2, mode, sat, remarks, special, eigLoc, eigAnt, eigTRX, eigPWR;
};
struct TNeuRec {
    String neuldk, neudxcc, neudok, neuiota, infoDXCC;
};
struct TaktZeitGStn {
    Integer aktzeitoffset = 100;  // 100: no time-zone data
    String aktzeitdxcc;
};
struct TTabSettingEditor {
    TWinControl* aktcontrol = nullptr;
    Byte btnklein = 0;
};
struct TTabSettingSonst {
    String webseite, stattabname, reitername;
    Integer statindex = 0;
};
struct TTabSetting {
    TTabSettingEditor editor;
    TTabSettingSonst sonst;
};

// Everything one entry tab owns.
struct TLETab {
    TdbProject* dbProjectLE = nullptr;  // none: the main logbook
    std::unique_ptr<TdbProject> eigenesLog;  // a logbook the tab switched to
    std::unique_ptr<TdbQSO> dbQSOLE, dbQSOLETemp, dbQSOLEBehalten, dbQSOLEOrig, dbQSOLEDip;
    std::unique_ptr<TdbCall> dbCallCB, dbCallHG, dbCallNotiz;
    enumLEmode ewie_ = eLEMneu;
    bool warkopie = false;
    bool locatormanuell = false, namemanuell = false, qthmanuell = false;
    // The operator typed into the start or end time: the automatic times leave a time there.
    bool zeitmanuell = false, endemanuell = false;
    // Fields whose text the record refused (no time, date, frequency, report or locator): the
    // text stays in the field for correction and the record keeps its earlier value.
    std::map<const TEdit*, String> abgelehnt;
    String altcall, REStns;
    Integer altdatum = 0;
    TNeuRec NeuRec;
    TRERec RERec;
    TBRec BRec;
    TaktZeitGStn aktZeitGStn;
    std::array<String, 10> RundeRec;
    TSWLRec SWLRec;
    TTabSetting TabSettings;
    TLETabListe LogListe;  // the log pane's view while the tab is left
    // Texts of QSO fields that the record's 8-bit text cannot hold, by field number: not stored,
    // kept in their fields for correction, and the save refuses the QSO while one is left;
    // `gemeldet` once the user was told of this text.
    struct TAbgewiesen {
        String text;
        bool gemeldet = false;
    };
    std::map<Integer, TAbgewiesen> abgewiesen;
};

class TLogEingabeAM : public TqkForm {
public:
    // The constructor of Init: the window's data (InitMitDaten), then the build.
    TLogEingabeAM(TComponent* AOwner, TComponent* Aufrufform, enumShowLogWas eShowLogWas, enumLEmode _ewie,
                  bool _nuroben, TdbProject* dbProjectLE, bool QSOvonExterneADIF, bool startpreload);
    ~TLogEingabeAM() override;

    void InitMitDaten(TComponent* Aufrufform, enumShowLogWas eShowLogWas, enumLEmode _ewie, bool _nuroben,
                      TdbProject* dbProjectLE, bool QSOvonExterneADIF, bool startpreload);
    void DoFormCreateKV7(bool InitialFormcreate, bool keinFormshow_);

    // --- per-tab access (the current tab of leTabs)
    Integer TabIndex();
    TdbProject* aktdbProjectLE();
    TdbProject* dbProjectLEHaupt() const { return dbProjectHaupt_; }
    TdbQSO* aktdbQSOLEHaupt();
    TdbQSO* aktdbQSOLETemp();
    TdbQSO* aktdbQSOLEBehalten();
    TdbQSO* aktdbQSOLEOrig();
    TdbQSO* aktdbQSOLEDip();
    TdbCall* aktdbCallCB();
    TdbCall* aktdbCallHG();
    TdbCall* aktdbCallNotiz();
    TLETab& Tab();
    TLETab& Tab(Integer i) { return tabs_[i]; }

    // --- fields and record
    String LEGet(Integer nr);
    void LESet(Integer nr, const String& s);
    // The entry control of a QSO field (the log note's memo for 66); none when no field shows it.
    TWinControl* FeldVonQSOFeld(Integer nr);
    // Puts the current tab's refused texts back into their fields (UI thread, after the fields were
    // filled from the record).
    void ZeigeAbgewieseneTexte();
    // Tells of the current tab's refused texts: with `beimSpeichern` of the first one again and the
    // focus goes there, otherwise of each not told yet. Answers whether none is left (UI thread).
    bool MeldeAbgewieseneTexte(bool beimSpeichern);
    void QSOinEditor(bool auchCall);
    void EditorInQSO();
    void PreEingabe(bool Aendern, bool waraendern, bool kopie, bool clear, bool nurDatenReset, bool mitupdatealles);
    void btnDatumClickPrim(bool mitzeit);
    void btnLEClearClick(TObject* Sender);
    void btnLEClearClickPrim(bool Updatebrowser);

    // --- saving
    void btnSpeichernClick(TObject* Sender);
    // The save lock: a save ran less than TimerSpeichern's interval ago (by the tick count) and
    // the timer still runs; its tick ends the lock once that time has passed.
    bool SpeichernGesperrt();
    void TimerSpeichernTimer();
    // False when the add or change did not reach the logbook.
    bool LESpeichernPrim(bool add);
    void SpeichernAlle();

    // --- tabs
    void leTabsChanging(TObject* Sender, bool& AllowChange);
    void leTabsChange(TObject* Sender);
    void ChangeReiterAufschrift();
    // Appends a "   +" tab unless the window holds 101 already; false then.
    bool NeuerPlusReiter();
    Integer TabAnzahl() const { return leTabs ? leTabs->PageCount() : 0; }
    void SetzeTab(Integer i);

    // --- display and timers
    void DoOnFormShow();
    void UTCTimerTimer(TObject* Sender);
    void timerstartTimer(TObject* Sender);
    // The second start step, 1000 ms after the first: satellite timers, separate pane windows, the
    // side function asked by the opener, the panel animations, hover tracking.
    void timerstart2Timer(TObject* Sender);
    // The what-is-new window, modal, when the tab's logbook holds no QSO and it was not shown yet
    // (the flag is set before it shows).
    void NeuigkeitenBeiLeeremLogbuch();
    // Screen-reader mode: system-drawn popup menus; the bottom buttons name key and action.
    void AufbauBlinde();
    void Start_UpdateallesTimer(bool neueinlesen);
    // The log pane follows the typed call: 50 ms after a change of at most two characters against
    // the last refresh, else 500 ms; a stop forgets the pending refresh and the last text.
    void Start_TimerUpdateLELogBrow(Integer datref, const String& ctext);
    void Stoppe_TimerUpdateLELogBrow();
    void TimerUpdateLELogBrowTimer(TObject* Sender);
    TTimer* TimerUpdateLELogBrow = nullptr;
    Integer TimerUpdateLELogBrow_datref = 0;
    String TimerUpdateLELogBrow_ctext, TimerUpdateLELogBrow_altctext;
    void Updatealles(bool neueinlesen);
    void btnLEEnde_Click(TObject* Sender);
    // "F9": the label print of the entry's QSO.
    void btnLELabelClick(TObject* Sender);
    // Size changes: FormResize restarts the 100 ms timer, whose tick lays the fields out.
    void FormResize();
    void FormResizePrim();
    String Fenstertitel();
    void FormKeyDown(TObject* Sender, Word& Key, TShiftState Shift);

    // The focused control of the form that hosts the entry (the main window while embedded).
    TWinControl* LEActiveControl();

    // --- post-processing of a field that was left (or filled by code)
    void Post_Edit(TObject* Sender);
    void Post_EditPrim(TObject* Sender, bool mitQSLvia, bool mitPrefixMeldung, bool vonCallChange);
    // The value a checked field (date, times, frequencies, reports, locator) gives the record:
    // false when its text cannot be read; `wert` is then left alone. Fields that are not checked
    // give their text.
    bool FeldEingabe(const TEdit* e, String& wert);
    // The notice for a field whose text cannot be read, naming the field and the text.
    String FeldMeldung(const TEdit* e);
    // A call the logbook can take: letters, digits, "/" and "-", and a base call with a letter and
    // a digit.
    bool GueltigesCall(const String& call);
    // The reference values of the current QSO through the call values of the entry functions.
    void GetWerte(Byte welche, bool aend, bool caend, bool mitPrefixMeldung, bool cadd, bool WerteinEditor);
    // Adds (negative hours: subtracts) hours and minutes to a time of day.
    Integer IncZeit(Integer zeit, Integer stunden, Integer minuten);
    // Band follow-up after the frequency changed by keys, rig or scan return.
    void PostEditFreq1();
    TdbPrefix* dbPrefixTemp();
    TdbPrefix* dbPrefixETemp();
    TdbPrefix* dbPrefixSTemp();
    TdbPrefix* dbPrefixCtyTemp();

    // --- call typing, key filter and field keys
    void ecallChange(TObject* Sender);
    void timerecallchangeTimer(TObject* Sender);
    void ecallKeyPress(TObject* Sender, Char& Key);
    // The fields that show zero as a slashed zero (the log defaults' first step).
    void NullAnzeigeAnwenden();
    // A field's text as the record takes it: a field that shows slashed zeros gives them as zeros.
    static String FeldWert(const TEdit* e);
    void ecallKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    // A click into a field: with auto-select its whole text; the first web pane is locked.
    void ecallClick(TObject* Sender);
    // Binds the click to the fields (before their own click handling).
    void BaueFeldKlick();
    // The entry field after `feld` in tab order (wrapping to the first).
    TWinControl* NaechstesEingabefeld(TWinControl* feld);
    void efreq1Change(TObject* Sender);
    void efreq1Exit(TObject* Sender);
    void eModeChange(TObject* Sender);
    void eModeExit(TObject* Sender);
    void elocChange(TObject* Sender);
    void lbeamlongpathClick(TObject* Sender);
    void imgFreqscanClick(TObject* Sender);
    // The two shadow copies of the own-call label lCall: lcall3 1 pixel right of it, lcall2 1 pixel
    // right of lcall3 (built beside lCall; LCallKopien keeps their text, font and place in step).
    void BaueLCallKopien();
    void LCallKopien();
    // A click on lcall3: with a maintenance own call a new trace monitor window takes the open one's text.
    void lcall3Click(TObject* Sender);
    // Field reactions beside the call (le_feldreaktionen.cpp), bound by BaueFeldReaktionen.
    void BaueFeldReaktionen();
    // The field named by the e-mail setting (MEmail); none when it names none.
    TEdit* EMailFeld();
    // Leaving the e-mail field leaves the bare address (nothing without an at sign).
    void EMailBereinigen(TObject* Sender);
    // A user field M1..M10 (istL false) or L1..L10 takes its definition's letter case.
    void eM1Change(TObject* Sender, Integer i, bool istL);
    // The county field offers the counties of the typed US state.
    void estateChange(TObject* Sender);
    // Express layout: entering a report selects its part to overtype; a key overtypes it.
    void erstsEnter(TObject* Sender);
    void erstsKeyPress(TObject* Sender, Char& Key);
    bool InMChange[10] = {}, InLChange[10] = {};
    // A double-click on the IOTA or LDK caption marks the field's reference confirmed.
    void leIOTAnrDblClick(TObject* Sender);
    void leLDKDblClick(TObject* Sender);
    // The e-mail label looks the address of the call-book's (else the entry's) call up.
    void lemailadresse_Click(TObject* Sender);
    // The options bar's own-locator button opens the log defaults.
    void btnOptionenleisteLocClick(TObject* Sender);
    std::shared_ptr<bool> lebtEMail_ = std::make_shared<bool>(true);  // expires with the window
    // The value fields (DXCC, continent, zones): highlighted under the mouse and while focused; the
    // zone fields stay so while the entity has several zones of their kind.
    void eKont_WertEnter(TObject* Sender);
    void eKont_WertExit(TObject* Sender);
    bool WertfeldBleibtHervorgehoben(TEdit* e);
    bool WertfeldInSeite(const TEdit* e) const;
    // A stored QSO being changed: the zone fields show whether the entity has several zones.
    void WertfelderNachAenderung();
    std::map<TEdit*, Integer> wertfeldHervor_;  // font size of a highlighted value field

    // --- values carried into the next QSO (listener pair, net)
    void SpeichereSWLRec();
    void HoleSWLRec();
    void LoescheSWLRec() { Tab().SWLRec = TSWLRec{}; }
    void SpeichereRundeRec();
    void HoleRundeRec();
    bool InRundenEingabe();
    // Applies the logbook's defaults to the fields: locks, values of a fresh QSO, district rules.
    void LogVorgabeAnwenden(bool Struktur);

    // --- earlier QSOs
    // Counts the logbook's QSOs of ACall and fills the tab's BRec; gesCall is the call as typed.
    Integer ZaehleEintraege_FuelleBRec(const String& ACall, const String& gesCall);
    // Lists up to 100 earlier QSOs that share the focused field's value (aref 0: from the fields).
    void UpdateQuickCheck(Integer aref);
    // Leaving the quick check's grid keeps its column widths for every entry window of the run.
    void browgridQuickcheckExit(TObject* Sender);
    // Header and rows of the quick check's grid through the layout painters (own drawing only).
    void browgridQuickcheckDrawCell(TObject* Sender, Integer ACol, Integer ARow, const TRect& Rect, TGridDrawState State);
    // Heights of the summary below the quick check (opened and compact) and its label places.
    void panelQuickCheckResize(TObject* Sender);
    // Look of the quick check for the colour scheme: panels, grid font, row height, own drawing.
    void LayoutQuickCheck();

    // --- state (names of the design)
    TLEFelder Felder;  // the entry fields by number
    // --- the parts, each made through its creator in LETeileHooks when the window is built and
    // freed by PreFormDestroy in the order of enumLETeil (none: the part is absent)
    std::unique_ptr<TLEXPress> LEControlXPress;
    std::unique_ptr<TLELog> LEControlLog;  // none: the window has no log pane
    std::unique_ptr<TLECluster> LEControlCluster;
    std::unique_ptr<TLECat> LEControlCat;
    std::unique_ptr<TLERunde> LEControlRunde;
    std::unique_ptr<TLESat> LEControlSat;
    std::unique_ptr<TLEAufteilung> LEControlFAufteilung;  // none: no panes beside the fields
    std::unique_ptr<TLEExtern> LEControlExtern;
    std::unique_ptr<TLEStat> LEControlStat;
    std::unique_ptr<TLELayout> LEControlLayout;  // none: the fields are placed in rows
    std::unique_ptr<TLEKarte> LEControlKarte;
    // The part of a kind as its common interface; none when absent.
    TLETeil* Teil(enumLETeil t) const;
    enumShowLogWas eShowLogWas = eShowZuvuzev, eShowLogWasOrig = eShowZuvuzev;
    enumLbWas eLbWas = eLbLog;
    enumLELayoutMode aktlbmode = eLELayoutStd;
    bool nuroben = false, forminitok = false, closeverlangt = false, CloseMitSpeichern = false;
    bool StartPreload = false, keinFormshow = false, QSOvonExterneADIF = false;
    bool aktiv = false, InPreeingabe = false, changegesperrt = false, updategesperrt = false;
    bool sperrepostedit = false, warslash = false, wartimerstart = false;
    bool abgewieseneStill = false;  // the save tells of refused texts itself
    // The save runs: the leave handling of the focused field leaves the notices to the save.
    bool inSpeichern = false;
    bool TimerUpdateAllesneueinlesen = false;
    bool inPostEdit = false, inCallChange = false, ForcePostEdit = false, posteditOhneWebUndUpdate = false;
    bool timerecallchangegesperrt = false, showCW = false, QSOVonFotoBox = false, freqscan = false;
    double freqscanorig = 0;
    Integer emodepos = 1;
    String altcalldatenreset;
    // Choice lists of name, QTH and locator from the earlier QSOs of the call.
    std::vector<String> AuswahlName, AuswahlQTH, AuswahlLoc;
    // Choice lists of remarks, call remark and satellite, kept in the data folder.
    std::vector<String> AuswahlRemarks, AuswahlCallRem, AuswahlSat;
    void LadeAuswahllisten();
    void SpeichereAuswahllisten();
    Integer UpdateallesZaehler = 0;  // runs of Updatealles
    Integer ResizeZaehler = 0;       // layout passes of FormResizePrim
    bool informresize = false;
    TComponent* aufrufform = nullptr;
    TCustomForm* VonForm = nullptr;
    double zoomfaktor = 1.0;

    // --- controls
    TPanel* paneluntenalle = nullptr;   // carries the whole entry (what the main window embeds)
    TPanel* leTabsuntergrundoben = nullptr;
    TPageControl* leTabs = nullptr;
    TPanel* paneleditor = nullptr;
    TPanel* paneluntenlinks = nullptr;  // holds the log pane
    TPanel* panelbuttons = nullptr;
    TLabel *lcall2 = nullptr, *lcall3 = nullptr;
    TLabel *lCall = nullptr, *lRegion_wert = nullptr, *lBeam_Wert = nullptr, *lEntf_Wert = nullptr;
    TLabel* lbeamlongpath = nullptr;
    TLabel* lLocal_Wert = nullptr;  // the other station's local time
    bool LELocked = false;
    TButton *btnDatum = nullptr, *btnLEClear = nullptr, *btnSpeichern = nullptr, *btnLEEnde = nullptr;
    TButton* btndefault = nullptr;
    TButton* btnLELabel = nullptr;
    TTimer *UTCTimer = nullptr, *timerstart = nullptr, *timerstart2 = nullptr, *TimerSpeichern = nullptr;
    TTimer *TimerUpdatealles = nullptr, *timertoolbar = nullptr, *TimerResize = nullptr;
    TTimer* timerecallchange = nullptr;
    // The tick count at the start of the last save that ran (the save lock); 0 before the first.
    UInt64 speichernSeit = 0;
    // The worked-before marks beside DXCC, DOK, LDK and IOTA, and beside locator, state and county.
    TLabel *lneudxcc = nullptr, *lneudok = nullptr, *lneuldk = nullptr, *lneuiota = nullptr;
    TLabel *imglocneu = nullptr, *imgstateneu = nullptr, *imgcountyneu = nullptr;
    TLabel* lDiplomTest = nullptr;
    // Quick check pane.
    TPanel* panelQuickCheck = nullptr;
    TLabel* lCaptionQuickcheck_ = nullptr;
    TStringGrid* browgridQuickcheck = nullptr;
    TLabel *lQuickcheckEintraegemax_wert = nullptr, *lQuickcheckQSLsmax_wert = nullptr, *lQuickcheckQSLrmax_wert = nullptr;
    TLabel *lQuickcheckEintraegemax_caption = nullptr, *lQuickcheckQSLsmax_caption = nullptr,
           *lQuickcheckQSLrmax_caption = nullptr;
    // The summary below the list: opened it shows the labels above, closed the compact panel.
    TqkHorizSplitView* panelQuickCheckUnten_ = nullptr;
    TqkPaintPanel *panelQuickcheckuntenmin_ = nullptr, *panelbuttonsQuickcheckKv4 = nullptr;
    TPanel* paneluntenQuickChecktrenner = nullptr;
    TPanel* panelQuickCheckuntenrandlinks = nullptr;  // thin left strip, hidden once docked
    TLabel *lQuickcheckEintraegemin_wert = nullptr, *lQuickcheckQSLsmin_wert = nullptr, *lQuickcheckQSLrmin_wert = nullptr;

    // Makes the parts that are not made at a place of their own in the build (all but the layout
    // object, the split and the log pane).
    void ErstelleTeile();
    // Frees the parts in the order of enumLETeil.
    void FreigabeTeile();

    // --- worker threads (chat poll, call-book look-up) and their handshakes
    void Callbookautoalt_ThreadStarten(const AnsiString& call, const AnsiString& dxcc, const AnsiString& datum,
                                       bool MitBrow, enumLEmode ewie);
    void TimerChatTimer(TObject* Sender);
    void WMLEChatThread(TMessage& m);
    void WMLECallbookThread(TMessage& m);
    void WMLEKarteThread(TMessage& m);
    // Asks the threads of the entry to end (does not wait).
    void BeendeLEThreads();
    bool LEChatThreadangefordert = false, leCallbookThreadangefordert = false;
    AnsiString leCallbookThreadangefordertcall_, leCallbookThreadangefordertdxcc, leCallbookThreadangefordertdatum;
    bool leCallbookThreadangefordertqsovonexterneadifoderFotobox = false, leCallbookThreadangefordertautocbook = false;
    String alt_webbrowser_call;
    bool qrz_isteingeloggt = false;
    bool IsTopAlarm = false;
    TTimer* TimerChat = nullptr;
    TPanel* panelChatLeiste = nullptr;
    TEdit* eChatnachricht = nullptr;
    TButton* btnChatLoeschen = nullptr;

    // --- activation of the panes, close, hide and destroy
    void ActivateFenster(enumLEFenster f, bool mouseover, bool lockwin);
    // Gives c the focus through the scale form, only while the window is built and active.
    void LEActiveControl(TWinControl* c);
    bool SchliesseOffeneAuswahl();
    void FormActivate(TObject* Sender);
    void FormKeyUp(TObject* Sender, Word& Key, TShiftState Shift);
    void FormCloseQuery(TObject* Sender, bool& CanClose);
    void FormClose(TObject* Sender, TCloseAction& Action);
    void DoFormCloseOderHide();
    void PreFormDestroy();
    void TimerMousePosTimer(TObject* Sender);
    // Switches off every timer owned by c, walking its owned components.
    static void StoppeAlleTimer(TComponent* c);
    enumLEFenster activatedFenster = efNone, lastactivatedFenster = efNone;
    struct TTeilfensterZustand {
        bool aktiv = false, selektiert = false, mouseover = false, gemalt = false;
    };
    std::array<TTeilfensterZustand, 13> LayoutTeilfensterZustand{};
    bool anfasserda = false, LogReduziertAnzeigen = false, PreFormDestroyGelaufen = false;
    Integer CloseOderHideLaeufe = 0;  // runs of DoFormCloseOderHide
    TTimer* TimerMousePos = nullptr;
    // The DX-alarm window's two panels, and the small-window buttons of map, satellite and cluster
    // (made with the small-window column, see below).
    TPanel *panelTopAlarmLog = nullptr, *panelTopAlarmStat = nullptr;
    TSpeedButton *btnLEKarteKlein = nullptr, *btnLESatKlein = nullptr, *btnLEClusterklein = nullptr;

    // --- the small-window column beside the fields (le_kleinfenster.cpp): the card panel with the
    // cards of the small map, the satellites, the cluster lines and the flag, the buttons that pick
    // a card (with btnLEKarteKlein, btnLESatKlein and btnLEClusterklein above), and "F3"
    // Shows one card of the card panel and hides the others; the card shown.
    void ZeigeKleineKarte(TPanel* karte);
    TPanel* AktiveKleineKarte() const;
    void btnLEKarteKleinClick(TObject* Sender);
    void btnLEFlaggeKleinClick(TObject* Sender);
    void btnLESatKleinClick(TObject* Sender);
    void btnLEClusterkleinClick(TObject* Sender);
    void btnLEKarteClick(TObject* Sender);
    void panelmitteKleineFensterResize();
    // The pressed small-window button (0 flag, 1 map, 2 satellites, 3 cluster), and pressing one.
    Byte KleinSchalter() const;
    void DrueckeKleinSchalter(Byte nr);
    TPanel *panelmitteKleineFenster = nullptr, *cardpanelKleineFensterUG = nullptr, *cardpanelKleineFenster_ = nullptr;
    TPanel *FensterKleinKarte = nullptr, *FensterKleinSat = nullptr, *FensterKleinCluster = nullptr;
    TPanel *FensterKleinFlagge = nullptr, *pFensterKleinSat = nullptr, *pFensterKleinCluster = nullptr;
    TPanel* pFensterKleinFlagge = nullptr;
    std::array<TLabel*, 15> lcluster{};  // lcluster1_ to lcluster15_
    TSpeedButton* btnLEFlaggeKlein = nullptr;
    TButton* btnLEKarte = nullptr;
    // The country information card and the picture-exchange card with the station's picture; the
    // call whose picture was last looked up; the cards of the column in one list.
    TPanel *FensterKleinLandinfo = nullptr, *FensterKleinBildertauschOP = nullptr, *pFensterKleinBildertauschOP = nullptr;
    TImage* imagemitterechtsBildertauschOP_ = nullptr;
    TButton* btnimageBildertauschOPschliessen_ = nullptr;
    String alt_updateBildertauschOP_call;
    std::array<TPanel*, 6> KleineKarten() const;
    void UpdateBildertauschOP();
    void btnimageBildertauschOPschliessenClick(TObject* Sender);

    // --- the right-hand panel
    void Einstellungen3strichClick(TObject* Sender);
    void OeffneFarbeinstellungen();
    void AktualisiereRechts();
    void DoFormInitRechtsCtrl() override;
    void DoFormSpeichereRechtsCtrl(bool onclose_oder_neuaufbau) override;
    void AktualisiereListenVonRechts(bool mitSpalten, bool mitUpdate);
    void AktualisiereClusterVonRechts(bool liste, bool karte, bool statistik);
    void AktualisiereStatTabVonRechts();
    void AktualisiereKarteVonRechts();
    void AktualisiereSatKarteVonRechts();
    void AktualisiereEingabeVonRechts(Byte stufe);
    void SetzeFeldEnabled(TControl* feld, bool enabled);
    // The side function asked by the module, run once after the start.
    void OeffneRechtsNachStart();
    void DoNebenFkt();
    enumNebenFkt eNebenFkt = static_cast<enumNebenFkt>(0);
    String sNebenFktParam;
    bool aktualisiererechts_ueberspringen = false;
    TTimer *TimerRechts = nullptr, *TimerEntsperren = nullptr;
    std::unique_ptr<TLogeingamControlRechtsCtrl> LEControlRechtsCtrl;  // with the right-hand panel switch
    // The window as its right-hand panel sees it.
    ILogEingabeRechts* RechtsFenster() const { return rechtsFenster_.get(); }

    // --- zoom, DPI and the button bar
    using TqkForm::Wert2ScreenX;
    TqkForm* GetSkalForm() override;
    void AnpassungNachZoom(bool erzwingen) override;
    void DoFormBeforeMonitorDpiChanged(TObject* Sender, Integer OldDpi, Integer NewDpi) override;
    void DoFormAfterMonitorDpiChanged(TObject* Sender, Integer OldDpi, Integer NewDpi) override;
    void panelButtonsResize();
    // The layout object lays the entry out again; false when the window has none.
    bool LayoutAnpassen();
    bool inButtonsResize = false;
    Integer ButtonsRand = 0;  // the margin of the buttons the bar used last (16, 12, 8; 24, 18, 12)
    Integer ZoomLaeufe = 0;  // adjustments AnpassungNachZoom ran
    TPageScroller* PageScrollerButtons = nullptr;
    TPanel *panelbuttonskv4links = nullptr, *panelLCall = nullptr, *panelSchriftgroesse = nullptr;
    TButton *btnLEHilfe = nullptr, *btnLESat = nullptr, *btnLEStats = nullptr, *btnLECallbook = nullptr;
    TButton *btnLENotiz = nullptr, *btnLogvorgabe = nullptr, *btnSchriftgross = nullptr, *btnSchriftklein = nullptr;

    // --- layout, colour and font switching
    // The layout menu items (std, paper, express), "Beenden" (quit the express operation) and
    // "zur Standard-QSO-Eingabe"; `grund` names the switch for the CAT protocol.
    enum enumLayoutBefehl : Byte { eLBStd, eLBPapier, eLBXPress, eLBBeenden, eLBZurStandard, eLBCombo };
    void LayoutUmschaltung(enumLayoutBefehl befehl, Integer comboItem = -1);
    void FarbschemaCombo(const String& schema);
    void FarbschemaUmschalten(const String& schema);
    // "A" larger (true) or smaller: steps the main logbook's entry scale by 1.1.
    void SchriftStufe(bool groesser);
    void btnSchrifteinstellungClick(TObject* Sender);
    void menSchalterausblendenClick(TObject* Sender);
    void menSchaltereinblendenClick(TObject* Sender);
    // The splitter grips of the lower panes on or off.
    void menAnfasserClick(TObject* Sender);
    // The locator calculator: in the new layout on its animated panel below the locator field (a
    // second click closes it), else as the look-up object's own window.
    void btnKalklocClick(TObject* Sender);
    void KalklocUebernahme();
    TqkPanel* panelAnimLocBerechnung = nullptr;
    std::unique_ptr<TToolsKalklocCtrl> KalklocCtrl;
    // --- field menus, mouse and clipboard (le_feldmenues.cpp)
    TPopupMenu* menueFeld = nullptr;
    TMenuItem *menueitemFeldZurueck = nullptr, *menueitemFeldKopieren = nullptr, *Ausschneiden1 = nullptr,
              *Einfgen1 = nullptr, *Rckgngig1 = nullptr, *EintragausListeholen1 = nullptr,
              *MenueHolenDeaktivieren = nullptr, *Eintragbehalten1 = nullptr, *menueitemFeldAuto = nullptr,
              *menueitemFeldEntfernen = nullptr, *menueitemFeldHinzu = nullptr, *MenueHolenReihenfolge = nullptr,
              *Feldtauschen1 = nullptr;
    // Set by the key handler when a key may press a button's accelerator.
    bool LEAccChar = false;
    bool InNameChange = false, InQTHChange = false;
    TWndMethod OldWindowProc;
    void ecallMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, Integer X, Integer Y);
    void MenueHolenDeaktivierenClick(TObject* Sender);
    void Felddeaktivieren1Click(TObject* Sender);
    void Eintragbehalten1Click(TObject* Sender);
    void EintragausListeholen1Click(TObject* Sender);
    void menueitemFeldAutoClick(TObject* Sender);
    void Kopieren1Click(TObject* Sender);
    void Ausschneiden1Click(TObject* Sender);
    void Einfgen1Click(TObject* Sender);
    void Rckgngig1Click(TObject* Sender);
    void menueitemFeldEntfernenClick(TObject* Sender);
    void menueitemFeldHinzuClick(TObject* Sender);
    void MenueHolenReihenfolgeClick(TObject* Sender);
    void Feldtauschen1Click(TObject* Sender);
    // Gives a menu item the window's owner drawing.
    void MenueEintragGezeichnet(TMenuItem* item);
    void setAutoselect(TEdit* e);
    void LEWndProc(TMessage& Message);
    void enameChange(TObject* Sender);
    void eqthChange(TObject* Sender);
    void lecallMouseEnter(TObject* Sender);
    void lecallMouseLeave(TObject* Sender);
    void ecallMouseEnter(TObject* Sender);
    void ecallMouseLeave(TObject* Sender);
    void Reseteffekte();
    // The word of a text around a 0-based cursor position (blank and comma separate words).
    static String WortAnPosition(const String& text, Integer pos);
    // The field of the number in the menu's Tag: the layout's, or else the window's own.
    TWinControl* FeldZuNummer(Integer nr);

    // --- QSL popups and QSL picture button (le_qslpopup.cpp)
    TPopupMenu *popupeingang = nullptr, *popupausgang = nullptr;
    TSpeedButton *btnqslrExecute = nullptr, *btnqslsExecute = nullptr;
    TButton* btnqslfoto = nullptr;
    AnsiString alt_updateqslbutton_call, alt_updateqslbutton_datum, alt_updateqslbutton_freq,
        alt_updateqslbutton_mode, alt_updateqslbutton_zeit;
    bool alt_updateqslbutton_da = false;
    Integer QSLFotoSuchen = 0;  // picture searches run
    void InitPopupEingang();
    void InitPopupAusgang();
    void btnqslrclick(TObject* Sender);
    void btnqslsclick(TObject* Sender);
    void popupeingangitemClick(TObject* Sender);
    void popupausgangitemClick(TObject* Sender);
    void SetzeQSLrZeichen();
    void SetzeQSLsZeichen();
    void UpdateQSLButton();

    // --- express, contest and export menu (le_express_menue.cpp)
    TButton* btnContestbetrieb = nullptr;
    TPopupMenu* PopupContest = nullptr;
    TButton *btnContestF7 = nullptr, *btnContestF8 = nullptr, *btnContestF9 = nullptr;
    AnsiString _letempremarks;
    void MenuItemOptionenXpressAktivierenClick(TObject* Sender);
    void MenuItemOptionenXpressVorgabenClick(TObject* Sender);
    void Contestdrucken1Click(TObject* Sender);
    // The name of the running express operation: its remark, or the remarks of the entry's QSO.
    String ContestName();
    void XPressExportClick(Byte ziel);
    // The RST-sent text after the default report (report and suffix) changed to that of `neu`; a
    // serial number in the text is kept, or becomes the logbook's last one when that is above 0.
    static String RSTNachVorgabeText(const String& ersts, const TLogVorgabe& neu, Integer letztelfdnr);

    // --- web browser panes (le_webpanes.cpp)
    TqkWebbrowSystem *qkWebbrowHaupt1 = nullptr, *qkWebbrowHaupt2 = nullptr;
    // The web links of the main pane, each item's hint its address; none until it is built.
    TPopupMenu* popupfavoriten = nullptr;
    TButton* btnexterneCallDaten_ = nullptr;
    TPopupMenu* popupcb = nullptr;
    Integer WebQuelleGezeigt = 0;  // the source shown last by the page sequence
    void ShowWebbrowserhaupt(Integer k);
    // The main pane's automation state and step timer (1000 ms in the form, 500 ms after the
    // build); its completed page and timer tick hand the look-up record to the web services.
    enumWebbrowclick webbrowclickHaupt1 = WBC_NONE;
    String AbfrageCallHaupt1;  // the base call of the main pane's query
    TTimer* timerwebbrowhaupt1 = nullptr;
    void WebBrowser1DocumentComplete(TqkWebbrowSystem* Sender);
    void timerwebbrowhaupt1Timer(TObject* Sender);
    TLEWebBrowRec WebBrowRecHaupt1(bool mitCall);
    // Argument: 0 none, 1 national list, 2 QRZ (the page of that kind has completed).
    void showNaechsterWebbrowserHaupt(Byte ab);
    // The address of a source for the call field's call; empty when nothing is to be shown.
    String WebAdresse(Integer k, bool fuerSystembrowser);
    static bool IstNationaleListe(const String& adresse);
    void btnexterneCallDatenClick(TObject* Sender);
    void onCBonClick(TObject* Sender);

    // --- side panes (le_seitenpanes.cpp)
    TLabel *llandinfo1 = nullptr, *llandinfo6 = nullptr, *llandinfo8 = nullptr, *llandinfo9 = nullptr,
           *llandinfo10 = nullptr, *llandinfo11 = nullptr;
    TButton* btnLELandinfo2 = nullptr;
    // "F11": the log pane takes the focus (shown in the screen-reader mode).
    TButton* btnLog = nullptr;
    // Takes a spot over from a line of the small cluster list (or, vonApp, from the companion app).
    void ClusterUebernahme(const String& zeile, bool vonApp);
    void TetherUebernahmeCluster(const String& s);
    void UpdateLandinfo();
    // Alt+F2: the end time becomes the current UTC time.
    void SetzeEndzeit();

    // --- options bar and device menus (le_optionen.cpp)
    TPanel* panelOptionenLeiste = nullptr;
    TPopupMenu *PopupOptionenCat = nullptr, *PopupOptionenGPS = nullptr, *PopupOptionenRotor = nullptr,
               *PopupOptionenWeb = nullptr, *popupOptionenKeyer = nullptr, *PopupOptionenExternADIF = nullptr;
    std::array<TMenuItem*, 4> MenuItemOptionencat{};
    std::array<TMenuItem*, 4> MenuItemOptionenWebeinaus_{};  // sources 2 to 5
    std::array<TMenuItem*, 6> MenuItemOptionenExternADIF_{};
    // "Statistik letzter Import" (hidden) and the 10-second timer of the cluster activity map.
    TMenuItem* MenuItemOptionenExternADIFStatCheck = nullptr;
    TTimer* TimerLocanzeige = nullptr;
    TMenuItem *MenuItemOptionenWebeinaus = nullptr, *MenuItemOptionenExternADIFLogSperren = nullptr,
              *MenuItemOptionenExternADIFStationCall = nullptr;
    TEdit* eOptionenLeisteRotor = nullptr;
    TTimer *timeroptionenleiste = nullptr, *TimerGPS = nullptr, *TimerRotor = nullptr;
    void WebQuelleUmschalten(Integer quelle);
    void MenuItemOptionenWebeinausClick(TObject* Sender);
    void MenuItemOptionenExternADIFLogSperrenClick(TObject* Sender);
    void AnpassungSchalterOptionenleiste(bool lesesetup);
    void TimerCATTimer(TObject* Sender);
    TMenuItem* GetMenuItemOptionenCat(Integer n);
    TMenuItem* GetMenuItemOptionenExternADIF(Integer n);
    // WM_APP+507 with lParam lp to every form.
    void MeldeRechtsAktualisieren(Int64 lp);

    // --- CW keyer bar (le_cwtasten.cpp)
    TPanel* panelButtonsC = nullptr;
    std::array<TSpeedButton*, 11> btnkeyerf{};
    TButton *btnCWTexte = nullptr, *btnCWClose = nullptr;
    TLabel *lCWSpeed = nullptr, *lcwleertaste = nullptr;
    String altcwcall, altcwrst;
    void InitKeyerButtons();
    void AktualisiereCWKeyer();
    void DoCW(Integer taste);
    void CWSpeed(bool hoch);
    void btnCWTexteClick(TObject* Sender);
    // Splits the report-sent text into report and number (no split of a plain number in express mode).
    static void TeileRST(const String& text, bool express, String& rst, String& nr);

    // --- call-book pages loaded for their evaluation, keyer keys, side-pane buttons and the
    // picture exchange (le_webpanes.cpp, le_cwtasten.cpp, le_seitenpanes.cpp)
    // Loads source v (2 to 10: national list, 12 to 20: QRZ source v - 10 with the call) for the
    // evaluation; the page is fetched on a worker thread and saved as "bna.txt" or "qrz.txt".
    void ShowWebbrowserParse(Integer v);
    // The fetch of source v for call has ended (UI thread).
    void WebSeiteGeladen(Integer v, const String& call, bool ok, const std::string& inhalt, const String& fehler);
    // Ends the page loads still running; their results are dropped.
    void WebParseAbbrechen();
    String webparse_bna_call, webparse_qrz_call;  // the calls of the last pages saved
    // The call-book fields of the record (name, QTH, locator, state, county, IOTA) into the fields.
    void QSOinEditorCB();
    // The keys of the keyer bar (F1 to F11, Page Up/Down, the stop key); true when handled.
    bool CWTaste(Word& Key);
    // Stops the keyer for the stop key (Esc when mitEsc, else the space bar) when that is the
    // configured one and the keyer can stop; true when stopped.
    bool CWStop(bool mitEsc);
    std::shared_ptr<TLEWebParse> webParse_;
    TLabel* lOptionenLeisteRotor = nullptr;
    TButton* btnChat = nullptr;
    TTimer* TimerExternAdif = nullptr;
    // Whether one of the options bar's two holders is shown.
    bool OptionenleisteSichtbar();
    // The window split button and menu item: the right-hand panel's group or the split dialog.
    void btnoptionenfensteraufteilungClick();
    // Buttons and events of the two web panes (nr 1 the main pane, 2 the second): the web options,
    // a pane's settings button, a pane released by its browser, and its close button.
    void btnexterneCalldatensetupClick(TObject* Sender);
    void btnwebbrowsereinstellungenClick(TObject* Sender);
    void WebbrowserFreigabe(Byte nr, bool freigegeben);
    void btnWebbrowserObenschliessenClick(Byte nr);
    // Left button held over an empty field of the favourites box (tabs layout): drags the field.
    void eqthMouseMove(TObject* Sender, TShiftState Shift, Integer X, Integer Y);

    // --- middle switch column, small-window column, pane animation, web buttons, e-mail look-up
    // and the members the entry functions reach (le_mitte.cpp, le_animation.cpp, le_maus.cpp)
    TPanel *paneluntenbuttons = nullptr, *panelUnten = nullptr;
    TSplitView* SplitViewRechts = nullptr;  // the host of the right-hand panel
    TPanel* panelMitteSchalter = nullptr;
    TButton *btncat_ = nullptr, *btncw_ = nullptr, *btncontrolcenter_ = nullptr;
    // The e-mail address of the call: the label that starts the look-up, the edit that shows it.
    TLabel* lemailadresse_ = nullptr;
    TEdit* eemailadresse_ = nullptr;
    TTimer* TimerMouseMove = nullptr;
    bool SperreFormResize = false, SperreNaechstesFormResize = false, formskaliert = false;
    std::array<bool, 6> timerexternadifaktiv{};  // watching of external ADIF file 1 to 6 is on
    double LEScaleAlle = 1.0;  // scale of the side panes (1.0 = 100 %), set by the layout object
    // The colours ActivateFenster gives the panes' titles, worked out on each call.
    struct TLEFensterFarben {
        TColor caption = clWhite, linie = clWhite, verlauf1 = clWhite, verlauf2 = clWhite, schrift = clBlack;
        Byte titelstil = 0;
    };
    TLEFensterFarben FensterFarben;
    TLEFensterFarben BerechneFensterFarben();
    // Older layout: marks p as the focused part; the DX flag follows once the start has run.
    void InForm(TWinControl* p, TWinControl* akt);
    // The button panel of web pane 1 shows while the position (client coordinates of the form)
    // lies within the pane; TimerMouseMove hands it the cursor every 500 ms.
    void FormMouseMove(TObject* Sender, TShiftState Shift, Integer X, Integer Y);
    void TimerMouseMoveTimer(TObject* Sender);
    // Completion of the e-mail look-up: seite is the searched page object or none.
    void EMailAdresseErmittelt(TObject* seite, bool ok, const String& adresse);
    // The middle switch column: four buttons share its height, three when the CAT button of the
    // options bar stands for the first.
    void AnpassungPanelMitteSchalter(bool beistart, bool Struktur);
    // The cluster engine shows as many lines of the small spot list as fit.
    void pFensterKleinClusterResize(TObject* Sender);
    // A watch slot of the external ADIF files (1 to 6): the menu item only writes its trace.
    void MenuItemOptionenExternADIFClick(bool MitReset, Byte Nr);
    // The pick lists of the list fields L1 to L10 whose definition has `auto`: loaded with the
    // window, written back into the definitions when it closes.
    void LadeZusatzlisten();
    void SpeichereZusatzlisten();
    // Pane animation: the panes below the entry open on mouse enter and close on leave.
    void setPanelAnimation(TWinControl* panel, TPanel* panelmin, TNotifyEvent enterproc, TNotifyEvent leaveproc);
    void setAllPanelAnimation();
    void startPanelAnimationalle(bool enter);
    // --- the QSO extra window (pane efWeitere, le_weitere_seiten.cpp): the pane with its title
    // strip and the page control of the further log, call, note, station and call-book pages. The
    // field panels of TLEFelder fill the first four pages, the notes the note page.
    TqkPanel* pcontrolweitere = nullptr;
    TqkPaintPanel* panelWeitereoben = nullptr;
    TPanel* panelweitereunten = nullptr;
    TqkBitBtn* btnWeitereObenschliessen2_ = nullptr;
    TPageControl* pControlweiterekv4 = nullptr;
    TTabSheet *tabWeitereLog = nullptr, *tabweitereCall = nullptr, *tabWeitereNotiz = nullptr,
              *tabweitereStation = nullptr, *tabWeitereRAC = nullptr;
    // The call-book page: search call and button, the address text, and the split view at its
    // bottom with the buttons (open) or the minimum bar (closed).
    TEdit* eCBCall_ = nullptr;
    TMemo* eCBQTH = nullptr;
    TqkBitBtn *btnCallbooksuche_ = nullptr, *btnSaveCallbook = nullptr, *btnexterneCalldatensetup_ = nullptr;
    TqkHorizSplitView* panelcallbookunten_ = nullptr;
    TqkPaintPanel *panelcallbookbuttons = nullptr, *panelcallbookuntenmin_ = nullptr;
    bool intabweitereracresize = false, keinActivateBeiCallbookOpen = false;
    void BaueWeitereSeiten();
    // The page the log default LETab names (2 note, 3 station, 4 call book, 5 log, else call) and
    // back; -1 for a page that has no number.
    TTabSheet* WeitereSeiteVonLETab(Integer letab) const;
    Integer LETabVonWeitereSeite(const TTabSheet* seite) const;
    // The page control's window procedure: the page area takes the whole client area, its top 6
    // pixels higher, while the tabs are at the top.
    void pControlweiterekv4WndProc(TMessage& m);
    TWndMethod pControlweiterekv4AltWndProc;
    void pcontrolweitereResize(TObject* Sender);
    void tabWeitereRACResize(TObject* Sender);
    // The call-book pane's split view around its opening and closing.
    void CallbookVorAnimation(bool oeffnen);
    void CallbookNachAnimation(bool geoeffnet);
    // After a layout pass: the further tabs show again outside the tabbed layout and the pages
    // arrange their contents.
    void WeitereSeitenNachLayout();
    // The call-book result of the look-up object into the page (empty: cleared).
    void ZeigeCallbookSeite(const String& call, const std::vector<String>& zeilen);
    // --- middle strip below the fields and pages of the tabbed layout (le_mittedaten.cpp)
    // The strip: value panels (caption, value controls, underline), the switch column and the
    // small windows with their button bar. The value labels lRegion_wert, lBeam_Wert, lEntf_Wert,
    // lLocal_Wert and lbeamlongpath and the value edits move into their panels.
    // (panelMitteSchalter with its buttons: le_mitte.cpp; panelmitteKleineFenster's content: le_kleinfenster.cpp)
    TPanel *panelMitteDaten = nullptr, *panelmittedatendaten = nullptr;
    TPanel *pRegion = nullptr, *pPrefix = nullptr, *pDXCC = nullptr, *pIOTA = nullptr, *pDOK = nullptr, *pKont = nullptr,
           *pWAZ = nullptr, *pITU = nullptr, *pLocal = nullptr, *pBeamUG = nullptr, *pQRBUG = nullptr;
    TGridPanel *gridBeam = nullptr, *GridQRB = nullptr;
    TLabel *lPrefix_Wert = nullptr, *lIOTAName_Wert = nullptr, *lDOKName_Wert = nullptr, *lDXCCInfo = nullptr;
    TLabel *lBeam_Caption = nullptr, *lbeam_grad = nullptr, *lentf_Caption = nullptr, *lEntf_km = nullptr;
    // Marks "new" of DXCC, DOK and IOTA in their panels.
    TLabel *imgdxccneu = nullptr, *imgdokneu = nullptr, *imgiotaneu = nullptr;
    // The value labels the tabbed layout shows in place of the value edits.
    TLabel *lWAZ_Wert_tabs = nullptr, *lITU_Wert_tabs = nullptr, *lKont_Wert_tabs = nullptr, *lDXCC_Wert_tabs = nullptr;
    TShape* shapemittedatenzusatz = nullptr;
    TButton* btntransverter_ = nullptr;
    TSpeedButton* btnLELandinfoKlein = nullptr;
    // The tabbed layout: panelQSO with the page control and, below it, the place of the strip;
    // both wait on a hidden holder until the layout moves panelQSO into the editor.
    TPanel *tabcontainerQSO = nullptr, *panelQSO = nullptr, *panelQSOunten = nullptr, *panel_tabs_temp = nullptr;
    TPageControl* pagesQSO = nullptr;
    std::array<TTabSheet*, 5> tabsQSO{};            // tabQSOFavoriten … tabQSONotizen
    std::array<TScrollBox*, 5> ScrollBoxenQSO{};    // ScrollBoxQSOFavoriten … ScrollBoxQSONotizen
    void BaueMitteDaten();
    void BaueSeitenQSO();
    void pagesQSOChange(TObject* Sender);
    // Drag and drop on the favourites page: markers, the move of a favourite onto another.
    void ecallDragOver(TObject* Sender, TObject* Source, Integer X, Integer Y, TDragState State, bool& Accept);
    void ecallDragDrop(TObject* Sender, TObject* Source, Integer X, Integer Y);
    void ecallEndDrag(TObject* Sender, TObject* Target, Integer X, Integer Y);
    // Expires with the window: a page rebuild queued by a drop runs only while it lives.
    std::shared_ptr<int> mitteLebt_ = std::make_shared<int>(0);
    // --- band and mode pickers, call list, "i.O." check, country card (le_auswahl.cpp, le_calldaten.cpp)
    // The pickers: in the new layout on their animated panels (a second click closes), else the
    // look-up object's dialogs. The band's target is efreq1 or efreq2.
    void btnHoleBandClick(TObject* Sender);
    void btnHoleModeClick(TObject* Sender);
    void AuswahlBandUebernahme();
    void AuswahlModeUebernahme();
    TqkPanel *panelAnimBand = nullptr, *panelAnimMode = nullptr;
    std::unique_ptr<ILEAuswahlPanel> AuswahlBandPanel, AuswahlModePanel;
    TWinControl* AuswahlBandZiel = nullptr;
    // "[A+F5]  Call-Liste": the call list's editor for the call, then its data into empty fields.
    void btnCallListeClick(TObject* Sender);
    // "i.O.": the entered data checked against the online call data.
    void checkokClick(TObject* Sender);
    TButton* btnCallListe = nullptr;
    TCheckBox* checkok = nullptr;
    std::shared_ptr<THinweisWinCtrl> HinweisWinCtrlCheckok;
    // The country card: ">>" opens the country information, the portal label its web address.
    void btnLELandinfo2Click(TObject* Sender);
    void llandinfo9Click(TObject* Sender);
    // "L" (easy layout): the small windows show the country card.
    void btnLELandinfoKleinClick(TObject* Sender);
    // The tab order of the fields from the log defaults of the field layout.
    void TabReihenfolgeAnwenden(const TLogVorgabe& lv, bool Struktur);
    // The window keys beside save, clear and Escape (help, express pickers and search, Alt keys);
    // true when the key was handled (it is 0 then).
    bool FormKeyDownWeitere(Word& Key, TShiftState Shift);
    // With Alt: the accelerator letters of the fields shown (a letter hides them again and lets
    // the buttons' accelerators act) and the splitter grips shown once.
    void ZeigeAltMarken(Word Key);
    // Escape while another form is active or a date or time picker is open; true when taken.
    bool EscapeVorrang(Word& Key);

    // --- tab strip: drawing, its header with logbook name and tab name (le_reiter.cpp)
    TPanel* panelReiterKopf = nullptr;  // the header beside the tabs
    TLabel *leditorLogName = nullptr, *lEditorLogAendern = nullptr, *lEditorReiternameAendern = nullptr;
    TEdit* eReitername = nullptr;
    TButton* btnreitername = nullptr;
    // The fonts of the log defaults must be applied again (a tab shows another logbook).
    bool neuschrifteinstellung = false;
    void leTabsDrawTab(TPageControl* Control, Integer TabIndex, const TRect& Rect, bool Active);
    // The header's labels in a row, each 5 design units right of the one before.
    void PlatziereReiterKopf();
    void lEditorLogAendernClick(TObject* Sender);
    void lEditorReiternameAendernClick(TObject* Sender);
    void eReiternameChange(TObject* Sender);
    void eReiternameKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void btnReiternameClick(TObject* Sender);

    // --- show steps, the small flag window and the station list (le_anzeige.cpp)
    bool buttonskleinenabled = false, IsFormShowLocked = false;
    TPopupMenu* flaggemenue = nullptr;
    std::unique_ptr<TLEDXFlagge> LEDXFlagge_;   // the flag control on the flag card
    std::unique_ptr<IFlaggeBilder> dbDXFlagge;  // the flag pictures
    std::unique_ptr<ILEStation> dbStation;      // none: no station list
    Integer DXFlaggeADIF = -1;                  // the entity the flag shows last (-1: none yet)
    void UpdateDXFlagge();
    // The flag card's flag control shows the map pane's country (the flag button's click).
    void ZeigeDXFlaggeKlein();
    void fmEigenschaftenClick(TObject* Sender);
    // The small-window button of a kind (0 flag, 1 map, 2 satellite, 3 cluster); none when absent.
    TSpeedButton* KleinerSchalter(Byte art);
    // Presses the small-window button of a kind and releases the others.
    void DrueckeKleinenSchalter(Byte art);
    // The tab's station from the station list into transceiver, antenna, power and the remark.
    void StationNachQSO();
    // The number of the station whose transceiver, antenna and power equal the QSO's.
    void StationAusQSO();
    void BaueReiterKopf();
    // The flag's menu and the flag map object on the flag card.
    void BaueFlaggenfenster();
    // The start timer's steps: the small-window button of the logbook pressed again; the calling
    // window hidden 3000 ms later; the preloads, one window per 10 ms tick.
    void StartKleineSchalter();
    void VonformAusblenden();
    void StartePreloads();
    TTimer *TimerVonformVisible = nullptr, *TimerPreloads = nullptr;
    // Start and re-show: the 10 ms lock after a re-show (first layout pass, the lists set up);
    // whether the web panes had their start pages, and the page pane 1 gets at the start.
    TTimer* locktimer = nullptr;
    void locktimerTimer(TObject* Sender);
    bool startweb = false;
    String startwebseite;
    // The start timer's web step: the docked web panes are released and get their pages.
    void StartWebpanes();
    // The panel animations run at the start (log defaults, opened from the logbook, no screen reader).
    bool PanelAnimationBeimStart();
    // The QSO pages of the tabs layout: captions by the width of `pagesQSO`.
    void pagesQSOResize(TObject* Sender);
    // A field caption's click focuses its field; the options button opens the right-hand panel
    // (or, without one, the log defaults).
    void lecallClick(TObject* Sender);
    void btnLogVorgabeClick(TObject* Sender);
    // A QSO opened for change looks its call up (older call book, or the web call service).
    void getCallbookbeiStart();

    // --- steps of the build after the controls exist (le_aufbau.cpp)
    // The options bar's choices of layout ("Standard", "Papier", "Xpress", "weitere") and colour style.
    TComboBox *comboOptionenleisteLayout = nullptr, *comboOptionenleisteFarbschema = nullptr;
    void BaueOptionenCombos();
    // The entries of the colour-style choice for the installed styles, in their order: caption and style.
    static std::vector<std::pair<String, String>> FarbschemaStile(const std::vector<String>& installiert);
    // The layout choice follows the layout mode; the contest button shows in the express mode.
    void AufbauLayoutWahl();
    // The colour-style choice lists the known installed styles and selects the active one.
    void AufbauFarbschemaWahl();
    // With the right-hand panel the close buttons of the quick check, statistics and satellite
    // panes open their pane menus.
    void AufbauSchliessKnoepfe();
    // The tab strip's height and font, and "Schließen" of the button bar.
    void AufbauReiter();
    // DOK and LDK captions from the settings, field lengths of station and locator, the short
    // caption of the call-book page.
    void AufbauCaptions();
    // Position and size: the small window's, or the bounds of the calling window.
    void AufbauFensterposition();
    // The own-call labels' font and visibility.
    void AufbauCallLabels();
    // The step mark the build reached last ("9 17"); written to the protocol when a step fails.
    String AufbauMarke;
    // A TdbProject's stored start satellite becomes the satellite settings' start satellite.
    void AufbauStartSat();
    // The QSO extra window moves (hidden) into the first right-hand place; the split shows it.
    void AufbauWeitereOrt();
    // The further page the main logbook's LETab names becomes the open one.
    void AufbauWeitereSeite();
    // The further pages' control gets the window's own window procedure.
    void AufbauWeitereFensterProc();

    // --- handlers the entry functions forward to (le_handler.cpp)
    // The CAT button: without a sender the programmatic switch-on (automatic, delayed), else the
    // user's toggle; every form refreshes afterwards.
    void btnCATanClick(TObject* Sender);
    // The cluster pane's setup: the right-hand panel at the cluster group, or the older setup dialog
    // with the panes deactivated meanwhile.
    void menueclustersetupClick(TObject* Sender);
    // The call-book page: "Call suchen" and "Name/QTH in Log einsetzen".
    void btnCallbooksuche_Click(TObject* Sender);
    void btnSaveCallbookClick(TObject* Sender);
    // Side data of the QSO in hand while it is typed: the free call fields into the call's record,
    // the notes into the QSO and note record, the own station's data into the QSO and the
    // station's remark into its entry.
    void btnSaveCalldatenClick(TObject* Sender);
    void btnSaveNotizenClick(TObject* Sender);
    void btnSaveEigDatenClick(TObject* Sender);
    // The web call service's answer for the call-book search field.
    void WebCallAbfrageFertigProcSuche();
    // The call of the call-book search (the look-up object's call-book call); without one the call
    // of the call-book record, else the call field's.
    String CallbookSuchCall();
    // Switches the log pane's list to a view type (only with `log`).
    void ChangebrLayout(bool log, enumbrLayoutInhalt e);
    // Expires with the window: a web call-book answer that arrives later is dropped.
    std::shared_ptr<int> handlerLebt_ = std::make_shared<int>(0);
    // --- chat line: its holder below the fields, and the new-message panel with its label
    TPanel *panelChatleisteEditorUnten = nullptr, *pNeueNachricht = nullptr;
    TLabel* lNeueNachricht = nullptr;

    // --- call note and the call's personal data (le_callnotiz.cpp)
    // The tab's call note, birthday, former calls, e-mail or home page and further data into
    // their fields (the birthday from the call list, else from the background record).
    void CallDatenInEditor();
    // The call note field into the tab's call-note record (not stored).
    void CallNotizAusEditor();

private:
    void BaueFenster();
    // The menus, popups, panes, options bar and keyer bar of the window.
    void BaueZusatz();
    void EntryFieldsInQSO();
    void BeamUndEntfernung();
    TdbQSO* neuesQSO();
    std::unique_ptr<TdbCall> neuerCall(enumCall art);
    void MerkeTabAnsicht();
    bool IstEigenesCall(const String& basiscall);
    // The save's check of the values: a refused field, or a new QSO's missing start time, is named
    // in a notice and gets the focus; true when the QSO may be stored.
    bool WerteSpeicherbar(bool neu);
    // The notice for `Sender` when it is left with a text the record refused.
    void MeldeAbgelehnt(TObject* Sender);
    // The automatic times pass over a start (end) time the operator typed.
    bool ZeitGetippt();
    bool EndeGetippt();
    void BaueFeldHandler();
    void BaueQuickCheck();
    // The upper area's inner and left panels around the fields, buttons and bars built so far.
    void BaueObenLinks();
    void ZeigeNeuMarken();
    // Worked-before check of one value of the current QSO; true when worked (or empty).
    bool Gearbeitet(Integer feld);
    void PruefeNeu(Integer feld);
    void QSLviaVorschlag();
    void LocatorKorrektur();
    void FrequenzFolge();
    void QO100Regel();
    void ModeAusRST(Integer feld);
    String NeuText() const;
    TWinControl* VorigesEingabefeld(TWinControl* feld);
    // The focusable tab-stop fields on the panel of `feld` (all of them without one).
    std::vector<TWinControl*> Eingabefelder(TWinControl* feld);
    // In the favourites box of the tabbed layout: the next (vor) or previous favourite in the tab
    // sequence, wrapping inside the box; none for a field outside the box.
    TWinControl* FavoritNachbar(TWinControl* feld, bool vor);
    void Piep();

    std::unique_ptr<TdbPrefix> dbPrefixTemp_, dbPrefixETemp_, dbPrefixSTemp_, dbPrefixCtyTemp_;
    bool zerstoert_ = false;
    bool inQuickCheckResize_ = false;

    TdbProject* dbProjectHaupt_ = nullptr;
    std::array<TLETab, kLEMaxTabs> tabs_;
    bool gebaut_ = false;
    Integer altTab_ = 0;
    std::unique_ptr<ILogEingabeRechts> rechtsFenster_;
    void BaueTeilfenster();
    void BaueNachrichten();
};

// The view of an entry window its right-hand panel reads (le_rechts_fenster.cpp).
std::unique_ptr<ILogEingabeRechts> ErstelleLERechtsFenster(TLogEingabeAM& w);
