// What the log pane form needs of higher parts: the QSO list controller of its list (list number
// 39, built by the log list) and the pane's function object (entry settings), which carries out
// the list's row events and the commands of the pane's buttons and menus.
#pragma once

#include "core/facade/controllers.h"
#include "platform/rtl/types.h"
#include "storage/table_types.h"
#include "ui/browser/brow_typen.h"

#include <functional>
#include <memory>

class TdbProject;
class TdbQSO;
class TqkBrow;
class TqkForm;
class TLogEingabeAM;
class TLogeingam_LogForm;

// The QSO list controller of the pane's list.
class ILogPaneListe {
public:
    virtual ~ILogPaneListe() = default;
    // Binds the list to the logbook and the tab's QSO table object in key `keynr` with the range
    // lkey..hkey; answers the pane's caption and the text of the count label.
    virtual void reinit(TdbProject* logbuch, TdbQSO* qso, Integer keynr, const String& lkey, const String& hkey,
                        String& caption, String& anzahl) = 0;
    virtual void DoBrowBuildRow(RowRec& RR) = 0;
    virtual void DoBrowSetHeaderFooter() = 0;
    virtual void DoBrowInitSortList() = 0;
    // The key number of sort entry i (the range in LKey..HKey).
    virtual Integer DoBrowSortList2Key(Integer i, TKeyStr& LKey, TKeyStr& HKey) = 0;
    // The sort entry of the list's current key.
    virtual Integer DoBrowKey2SortList() = 0;
    virtual Integer DoBrowColWidths(Integer i, bool formskaliert) = 0;
    virtual TKeyStr DoBrowSuchFeld2KeyStr() = 0;
    // The list's search dialog, and its column choice.
    virtual void Suche() = 0;
    virtual void Setup() = 0;

    String lcstring;              // a replacement caption of sort entry 3
    bool mitlandname = false;     // country names instead of prefixes
    bool keincsuchfeldjahr = false;
    bool Aufraeumenohnespalten = false;  // the end does not write the columns back
};

// The pane's function object: the list's row events and the pane's commands.
class ILogPaneFkt {
public:
    virtual ~ILogPaneFkt() = default;
    virtual void BuildRow(RowRec& RR) = 0;
    virtual void SetHeaderFooter() = 0;
    virtual void InitSortList() = 0;
    virtual Integer SortList2Key(Integer i, TKeyStr& LKey, TKeyStr& HKey) = 0;
    virtual Integer Key2SortList() = 0;
    virtual Integer ColWidths(Integer i) = 0;
    virtual TKeyStr SuchFeld2KeyStr() = 0;
    // The marks changed.
    virtual void Internselect() = 0;
    virtual void AendernLog(TdbQSO* dbQSO, TObject* Sender) = 0;
    virtual void LoeschenLog() = 0;
    // QSL received (tag below 1000: the mark's character code) or sent (1000 + the code).
    virtual void Eingang(Integer tag) = 0;
    virtual void KopierenfuerEMail(TdbQSO* dbQSO) = 0;
    virtual void SucheLog() = 0;
    virtual void SetupLog() = 0;
    virtual void ADIFExportLog(Integer wohin) = 0;
    virtual void DNLogDruckenLog() = 0;

    ILogPaneListe* QSOBrowCtrl = nullptr;  // owned by the pane form
};

struct TLogPaneHooks {
    // The list controller of list 39 comes from the log list (entry/panes/le_logliste_rolle.h).
    // TLogeingabe_LogFkt.Init (entry settings). Unset: the list's events and the commands do
    // nothing.
    std::function<std::unique_ptr<ILogPaneFkt>(TLogeingam_LogForm& form, TLogEingabeAM* owner)> NeueFkt;
    // TLogSpaltenAuswahlCtrl.Execute: the column choice of a list kind of the logbook (entry
    // settings); true when a choice was stored. Unset: the standard list has no column choice.
    std::function<bool(TdbProject* logbuch, enumShowLogWas was)> SpaltenAuswahl;
    // TLEEinstellungenFavoritenCtrl.Execute: the favourites browser's settings (entry settings);
    // true when they were stored. Unset: the settings button does nothing.
    std::function<bool(TComponent* owner)> FavoritenEinstellungen;

    // What a new row of the list tells the window's other panes. TLEControlFAufteilung: the
    // window has its split and the log is its active pane (window split). Unset: never, nothing
    // is handed over.
    std::function<bool(TLogEingabeAM* owner)> LogIstAktiv;
    // In_aktiveModule of the window split: the pane is shown (window split). Unset: none is.
    std::function<bool(TLogEingabeAM* owner, Byte fenster)> ModulGezeigt;
    // TLEControlStat.UpdateLEStatWinTimer with the row (statistics pane). Unset: nothing.
    std::function<void(TLogEingabeAM* owner, Integer ref)> StatistikZeile;
    // TLEControlKarte.updateLEKarte with the row (map pane). Unset: nothing.
    std::function<void(TLogEingabeAM* owner, Integer ref)> KarteZeile;
};
TLogPaneHooks& LogPaneHooks();

// The standard QSO list of the pane while no log list is linked: date, time, call, band, mode,
// frequency, name and QTH in the logbook's sort orders.
std::unique_ptr<ILogPaneListe> NeueLogPaneStandardListe(TqkBrow* brow, TdbProject* logbuch, TdbQSO* qso);
