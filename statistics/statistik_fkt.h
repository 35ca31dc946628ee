// TStatistikFkt: the one object through which the program reaches the statistics. It rebuilds a
// logbook's counters (InitStatistik), tells whether the counters hold the entities of a QSO
// (CheckEinzelStat), and reads and changes the state of a statistics window for the code placed on
// that window (the Statalle_ accessors), which knows the window only as a base form. Everything
// runs on the UI thread.
#pragma once

#include "exchange/import/import_nachbereitung.h"
#include "foundation/rollen.h"
#include "platform/rtl/types.h"
#include "tables/districts/daten_fkt.h"
#include "tables/small/statistik_typen.h"

class TBevel;
class TComponent;
class TControl;
class TdbProject;
class TdbQSO;
class TdbStatistik;
class TLabel;
class TObject;
class TPanel;
class TqkBrow;
class TqkForm;
class TSRGradient;
class TWinControl;

// The statistics version a completed rebuild stamps on the logbook.
inline constexpr const char16_t* kStatistikVersion = u"4.8.10c";

// What the rebuild asks of the reconciliation of all QSOs. The statistics module fills it from the
// reconciliation module and the program-wide stop flag; tests put their own in.
class IStatistikAbgleich {
public:
    virtual ~IStatistikAbgleich() = default;
    // The program-wide stop request of long data runs (the reconciliation's cancel button). UI thread.
    virtual bool GlobAbbruchAngefordert() = 0;
    // The reconciliation window exists and is active. UI thread.
    virtual bool IstAktiv() = 0;
    // The rebuild's progress for the reconciliation window (it shows them only while active). UI thread.
    virtual void OnStatistikFortschritt(Integer aktuell, Integer gesamt, Integer DXCCAdd, Integer DOKAdd,
                                        Integer WAEAdd, Integer WAZAdd, Integer IOTAAdd, Integer WASAdd,
                                        Integer CountyAdd, Integer ContAdd, Integer LocAdd) = 0;
};
// Before the statistics module starts: never a stop request, never active.
class TStatistikAbgleichNull final : public IStatistikAbgleich {
public:
    bool GlobAbbruchAngefordert() override { return false; }
    bool IstAktiv() override { return false; }
    void OnStatistikFortschritt(Integer, Integer, Integer, Integer, Integer, Integer, Integer, Integer, Integer,
                                Integer, Integer) override {}
};
TRolle<IStatistikAbgleich>& StatistikAbgleichRolle();

class TStatistikFkt : public TDatenFkt {
public:
    bool Open() override { return true; }
    void Close() override {}

    // Rebuilds the counters of the logbook from all its QSOs in date order. A completed run stamps
    // the logbook with kStatistikVersion; a run ended early (the progress handler's cancel flag,
    // the program-wide stop request) or failed keeps the counters as they were before it and leaves
    // the version unstamped, so that the window offers the rebuild again. An exception goes on to
    // the caller after the tables are closed. MitMeld shows the closing notice (unless the
    // reconciliation window is active). Answers whether the run completed. UI thread.
    bool InitStatistik(TdbProject* dbProject, bool MitMeld);

    // Whether the counters hold the entities of the QSO for the kinds of was; on the first kind
    // that fails was becomes {that kind, stListLang}. Without a QSO: true, was unchanged. UI thread.
    bool CheckEinzelStat(enumsetStatTyp& was, TdbQSO* dbQSO, TdbStatistik& dbStatistik);

    // --- the statistics window's state for the code placed on it (StatOwner: the window as its
    // base form; every accessor expects a statistics window, FormIstStatalle tells). UI thread.
    static bool FormIstStatalle(TObject* f);
    enumsetStatTyp Statalle_StatWas(TqkForm* StatOwner);
    void Statalle_setStatWas(TqkForm* StatOwner, enumsetStatTyp s);
    bool Statalle_Formskaliert(TqkForm* StatOwner);
    bool Statalle_Aktiv(TqkForm* StatOwner);
    bool Statalle_Closeverlangt(TqkForm* StatOwner);
    TdbProject* Statalle_dbProject(TqkForm* StatOwner);
    String Statalle_StatDXCC(TqkForm* StatOwner);
    bool Statalle_IstTabEinzeln(TqkForm* StatOwner);
    bool Statalle_IstTabStandard(TqkForm* StatOwner);
    bool Statalle_IstTabErweitert(TqkForm* StatOwner);
    bool Statalle_IstTabMatrixUebersicht(TqkForm* StatOwner);
    // Make the page active without the window's page-change handling.
    void Statalle_SetTabMatrixUebersicht(TqkForm* StatOwner);
    void Statalle_SetTabStatEigListenErgebnis(TqkForm* StatOwner);
    void Statalle_SetTabErweitert(TqkForm* StatOwner);
    // The window's ShowTab with its own-lists page (with the page-change handling).
    void StatAlle_ShowTabErweitert(TqkForm* StatOwner, TObject* Sender);
    void Statalle_Beenden(TqkForm* StatOwner, TObject* Sender);
    bool Statalle_allwindowlocked(TqkForm* StatOwner);
    void Statalle_setAllwindowlocked(TqkForm* StatOwner, bool b);
    TWinControl* Statalle_Hauptpanel(TqkForm* StatOwner);
    Integer Statalle_GetPaneleinzelnuntergrund2Height(TqkForm* StatOwner);
    // The window's common layout of a tab's title and button bar, and its list look (see
    // TStatistiken::AnpassungBereich and AnpassungLayoutBrow).
    void Statalle_AnpassungBereich(TqkForm* StatOwner, TPanel* paneloben, TLabel* lCaption, TSRGradient* gradientoben,
                                   TSRGradient* gradientunten, TPanel* panelunten, TBevel* bevelunten,
                                   TBevel* bevelunten2, TPanel* panelbuttons, TPanel* btnRandrechts,
                                   TPanel* btnRandlinks, TPanel* panelAbstand, bool logo, TControl* panelbuttonsrechts,
                                   TControl* panelbuttonsmitte1, TControl* panelbuttonsmitte2, TControl* btnHilfe);
    void Statalle_AnpassungLayoutBrow(TqkForm* StatOwner, TqkBrow* brow);
    void Statalle_GetSuchModeBand(TqkForm* StatOwner, String& allemodi, String& suchmodi, String& allebaender,
                                  String& suchbaender, bool& einzelmodi, String& seinzelmodi);
    String Statalle_GetstatBestaetigtZeichen(TqkForm* StatOwner);
    void Statalle_SetstatBestaetigtZeichen(TqkForm* StatOwner, const String& s);
    // Switches the window's right-hand panel refresh on.
    void StatAlle_AktualisiereRechts(TqkForm* StatOwner);
    // The own-list task labels of the window's task page, numbered 1 to 5: the caption of label i
    // (empty for another i), the number of the label that Sender is, and the click of the label
    // whose number is the third field of a CSV line (another value clicks none).
    String StatAlle_GetAufgabenErweitertCaption(TqkForm* StatOwner, Integer i);
    Integer StatAlle_GetAufgabenErweitertNr(TqkForm* StatOwner, TObject* Sender);
    void StatAlle_AufgabenErweitertClick(TqkForm* StatOwner, const String& s);

    // The progress of the rebuild (its own field; the callers assign it before InitStatistik).
    PFortschrittStatistikAufbau OnFortschritt;
    // Counters of the last completed run, for the callers' notices.
    Integer letzteAnzahl = 0;
};

extern TStatistikFkt* oStatistikFkt;
// The program-wide facade, made by the module statistics.fenster.
TStatistikFkt& StatistikFkt();
