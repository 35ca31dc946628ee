// TKVModulLogFkt: the log module on the main window (eHauptModul_Log). It puts the log tab on the
// main window's tab area and takes it off again, keeps it between shows while preloading is on,
// routes keys, right-hand panel and zoom to it, and opens the modal QSO lists of other windows.
// The logbooks tab and the copy window come with the logbook functions; until then the
// dispatcher's -1 and -2 say that they are not there yet. One object, made and freed by the log
// list's module; all on the UI thread.
#pragma once

#include "mainwin/window/haupt_modul.h"
#include "platform/rtl/types.h"
#include "tables/qso/qso_typen.h"

class TdbProject;
class TdbQSO;
class THauptLogForm;
class Tauswahlqso;
class TqkForm;
class Tshowqsos;
class TModulLauf;
class TqkBrow;
class TUebZuvuzev;

class TKVModulLogFkt : public TKVModulLogBasis {
public:
    TKVModulLogFkt() = default;
    ~TKVModulLogFkt() override;
    TKVModulLogFkt(const TKVModulLogFkt&) = delete;
    TKVModulLogFkt& operator=(const TKVModulLogFkt&) = delete;

    // --- the dispatcher: -1 copy, -2 logbooks, else the low byte is the view
    Integer Zeige(const TKVModulAufruf& a) override;
    Byte HideHaupttab() override;
    void DoFormKeyDownHaupttab(TObject* Sender, Word& Key, TShiftState Shift) override;
    bool DoFormInitRechtsCtrlHaupttab() override;
    bool DoFormSpeichereRechtsCtrlHaupttab(bool onclose_oder_neuaufbau) override;
    void AnpassungNachZoom() override;
    void EntfernePreloads() override;
    // Frees every window of the module, also one on the main tab (the module's end).
    void EntferneAlles();
    void ReinitProjectUndQSO() override;
    bool LogSichtbarAufHaupttab() override;
    // The logbooks tab of the logbooks' module, which shares this module's slot.
    bool ProjekteSichtbarAufHaupttab() override;
    void DoFormKeyUpHaupttab(TObject* Sender, Word& Key, TShiftState Shift) override;

    void ZeigeAufHaupttabLog(enumShowLogWas eshowlogwas, TObject* sender);
    void UpdateHauptlogNachHintergrundImport();
    // Refreshes the log tab's list; false when there is none.
    bool HauptLogBrowRefresh();
    // The log tab's list, while the log tab exists; none otherwise.
    TqkBrow* GetHauptLogBrow();

    // --- modal QSO lists
    void ShowQSOModalKomplett(enumShowLogWas was, TdbProject* logbuch, bool maximieren);
    void ShowQSOModalAuswahlSortiert(TdbProject* logbuch, const String& sortname, Integer sortnr);
    void ShowQSOModalAuswahlSortiertBandMode(TdbProject* logbuch, const String& sortname, Integer sortnr, Char bc,
                                             Char mc, const String& modes);
    // 0 picked (dbQSO stands on it), 1 no pick, 2 abort of the whole run.
    Integer GetQSOausUebLog(Byte modus, enumLbWas was, TdbQSO& dbQSO, TdbQSO& dbQSOOrig, TdbProject* logbuch);
    // The QSO selection for printing the label design's labels, shown modally on the active
    // logbook; kept for the next call while preloading (UI thread).
    void AuswahlQSOModal(TdbProject* label);
    // The same selection embedded in the label window `owner` (which shows its content panel):
    // kept while the label design, the logbook, the settings and the host stay the same; true
    // only when this call made the window. UI thread.
    bool AuswahlQSONonModal(TqkForm* owner, TdbProject* label);
    // Ends the embedded selection's use: freed unless preloading keeps it. UI thread.
    void EntferneAuswahlQSO();

    THauptLogForm* LogFormHaupttab = nullptr;
    Integer projectautorelog = 0;
    Tshowqsos* ShowQSOFormModal = nullptr;
    Tshowqsos* ShowQSOFormModalAuswahl = nullptr;
    TUebZuvuzev* UebQSOForm = nullptr;
    Integer projectautoremodal = 0, projectautoreauswahlS = 0, projectautoreauswahlSBM = 0;
    Tauswahlqso* AuswahlQSOFormModal = nullptr;
    Integer projectautoreauswahlM = 0, labelautoreauswahlM = 0;
    Tauswahlqso* AuswahlQSOFormTab = nullptr;
    Integer projectautoreauswahlN = 0, labelautoreauswahlN = 0;
    TqkForm* auswahlHost = nullptr;
    // The modal list while it is shown (tests reach it from the message loop); none otherwise.
    Tshowqsos* ShowQSOAktiv = nullptr;

private:
    void EntferneLog();
    // Frees a kept list window that is outdated for the logbook (autore remembered in nr).
    void Pruefe(Tshowqsos*& f, TdbProject* logbuch, Integer& nr);
    void NachModal(Tshowqsos*& f);
    void FreiAuswahlQSOTab();
};

extern TKVModulLogFkt* oKVModulLogFkt;
TKVModulLogFkt& KVModulLogFkt();

// Called from the log list's module start and end: makes (frees) the log module, the log
// functions and the modal lists, registers them with the dispatcher and the roles, fills the
// facade's log refresh. UI thread.
void LogModulStart();
void LogModulEnde();
bool LogModulLebt();
