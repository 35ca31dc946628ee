// TLogEingabeAM: the QSO entry window. Its fields mirror the QSO record of the current entry tab
// (QSOinEditor, EditorInQSO); PreEingabe prepares each new QSO from the log defaults; the save
// (btnSpeichernClick, LESpeichernPrim, SpeichernAlle) stores the record in the logbook, updates the
// call tables and prepares the next QSO. Up to 101 entry tabs each own their QSO objects. The
// window is built in code (fields with their numbers in Tag, captions, timers).
#pragma once

#include "core/facade/controllers.h"
#include "entry/window/le_felder.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/stdctrls.h"
#include "tables/calls/call_table.h"
#include "tables/qso/qso_tabelle.h"
#include "ui/widgets/qk_form.h"

#include <array>
#include <memory>

class TdbProject;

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
    String altcall, REStns;
    Integer altdatum = 0;
    TNeuRec NeuRec;
    TRERec RERec;
    TBRec BRec;
    TaktZeitGStn aktZeitGStn;
    std::array<String, 10> RundeRec;
    TTabSetting TabSettings;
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
    void QSOinEditor(bool auchCall);
    void EditorInQSO();
    void PreEingabe(bool Aendern, bool waraendern, bool kopie, bool clear, bool nurDatenReset, bool mitupdatealles);
    void btnDatumClickPrim(bool mitzeit);
    void btnLEClearClick(TObject* Sender);
    void btnLEClearClickPrim(bool Updatebrowser);

    // --- saving
    void btnSpeichernClick(TObject* Sender);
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
    void Start_UpdateallesTimer(bool neueinlesen);
    void Updatealles(bool neueinlesen);
    void btnLEEnde_Click(TObject* Sender);
    // Size changes: FormResize restarts the 100 ms timer, whose tick lays the fields out.
    void FormResize();
    void FormResizePrim();
    String Fenstertitel();
    void FormKeyDown(TObject* Sender, Word& Key, TShiftState Shift);

    // --- state (names of the design)
    TLEFelder Felder;  // the entry fields by number
    enumShowLogWas eShowLogWas = eShowZuvuzev, eShowLogWasOrig = eShowZuvuzev;
    enumLbWas eLbWas = eLbLog;
    enumLELayoutMode aktlbmode = eLELayoutStd;
    bool nuroben = false, forminitok = false, closeverlangt = false, CloseMitSpeichern = false;
    bool StartPreload = false, keinFormshow = false, QSOvonExterneADIF = false;
    bool aktiv = false, InPreeingabe = false, changegesperrt = false, updategesperrt = false;
    bool sperrepostedit = false, warslash = false, wartimerstart = false;
    bool TimerUpdateAllesneueinlesen = false;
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
    TPanel* panelbuttons = nullptr;
    TLabel *lCall = nullptr, *lRegion_wert = nullptr, *lBeam_Wert = nullptr, *lEntf_Wert = nullptr;
    TLabel* lbeamlongpath = nullptr;
    TButton *btnDatum = nullptr, *btnLEClear = nullptr, *btnSpeichern = nullptr, *btnLEEnde = nullptr;
    TButton* btndefault = nullptr;
    TTimer *UTCTimer = nullptr, *timerstart = nullptr, *timerstart2 = nullptr, *TimerSpeichern = nullptr;
    TTimer *TimerUpdatealles = nullptr, *timertoolbar = nullptr, *TimerResize = nullptr;

private:
    void BaueFenster();
    void EntryFieldsInQSO();
    void BeamUndEntfernung();
    TdbQSO* neuesQSO();
    std::unique_ptr<TdbCall> neuerCall(enumCall art);
    void MerkeTabAnsicht();
    bool IstEigenesCall(const String& basiscall);

    TdbProject* dbProjectHaupt_ = nullptr;
    std::array<TLETab, kLEMaxTabs> tabs_;
    bool gebaut_ = false;
    Integer altTab_ = 0;
};
