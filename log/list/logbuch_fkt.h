// The logbook functions: create, change, delete and activate logbooks, pick a logbook number from
// the logbook list window, keep the logbook dialog preloaded. One program-wide object, made by the
// logbooks' module; the list window, the logbooks tab and the main window's logbook switch reach it.
#pragma once

#include "platform/rtl/classes.h"
#include "platform/rtl/types.h"
#include "tables/districts/daten_fkt.h"

#include <functional>
#include <memory>

class TdbProject;
class TDatenBrowCtrl;
class TDatenProjectEingCtrl;

// What the logbook functions need of later libraries. Each member names its provider; an unset
// member does nothing.
struct TLogbuchFktHooks {
    // Awards (kv_awards): empties and drops the DXCC award table of the logbook (ToDatDXCCAward,
    // TdbDXCCAward) when the logbook is deleted. UI thread.
    std::function<void(TdbProject& logbuch)> DXCCAwardTabelleLoeschen;
    // Exchange (kv_exchange): TImportFkt.DoAppImportLogAenderungen, the import of the logbook
    // changes made in the companion app ("userlogbuchaenderungen.csv" in the import folder). UI
    // thread.
    std::function<void(bool tempimport)> AppImportLogAenderungen;
};
TLogbuchFktHooks& LogbuchFktHooks();

class TDatenProjectFkt : public TDatenFkt {
public:
    using TDatenFkt::Aendern;
    using TDatenFkt::Loeschen;
    using TDatenFkt::Neu;
    ~TDatenProjectFkt() override;

    // All operations: UI thread.
    bool Aendern(Integer aref, TComponent* aowner) override;
    // aref: the number of the new logbook, which becomes the active one.
    bool Neu(Integer& aref, TComponent* aowner) override;
    // True only when at least one logbook was deleted.
    bool Loeschen(const TStrings& TS) override;
    bool Open() override;
    void Close() override;

    // The number of the logbook picked in the logbook list window, 0 when none.
    Integer HoleProjectNr();
    // Activates the current row of a logbook list.
    void Aktivieren(TDatenBrowCtrl* browCtrl);
    // Closes the QSO and statistics tables of the active logbook, makes logbook aref (the first
    // when aref names none) the active one and opens its tables.
    void AktivierenRef(Integer aref, bool altspeichern);
    void StartePreloads(TComponent* aowner);
    void EntfernePreloads();

    std::unique_ptr<TDatenProjectEingCtrl> DatenProjectEingCtrl;
};

// The files of a logbook in the logbook folder (its data file and the ".IX" of the same base
// name), deleted with the logbook. A stored name with a folder part ("/", "\") or ".." names no
// file and deletes nothing. Answers how many files were deleted.
Integer LoescheLogbuchDateien(const String& importdatei);

// The active logbook's QSO and statistics tables (ToDatQSO, ToDatStatistik): closed before the
// active logbook changes, opened again afterwards. UI thread.
void LogbuchTabellenSchliessenAkt();
void LogbuchTabellenOeffnenAkt();

extern TDatenProjectFkt* oDatenProjectFkt;
TDatenProjectFkt& DatenProjectFkt();
