// TDatenCallCBFkt: the data functions of the call list (change, new, delete, search) for its list
// controllers, and the export of the whole call list for data maintenance. One program-wide
// object, made when this module starts and freed when it ends (UI thread only).
#pragma once

#include "platform/rtl/types.h"
#include "tables/districts/daten_fkt.h"

#include <functional>

class TComponent;
class TdbCall;

// The entry window of one call list entry and the call search, as their windows provide them.
// Each runs modally on the UI thread; unset, the function says that its window is not there.
struct TCallListeFenster {
    // Shows the entry in db (new entry: neu) on page lasttab; true when the entry was written;
    // lasttab takes the page the window was confirmed on.
    std::function<bool(TComponent* owner, TdbCall& db, bool neu, Integer& lasttab)> Eingabe;
    // Runs the call search on db; true when a hit was picked (db stands on it).
    std::function<bool(TdbCall& db)> Suche;
};

class TDatenCallCBFkt : public TDatenFkt {
public:
    using TDatenFkt::Aendern;
    using TDatenFkt::Loeschen;
    using TDatenFkt::Neu;

    bool Aendern(Integer aref, TComponent* aowner) override;
    bool Neu(Integer& aref, TComponent* aowner) override;
    bool Loeschen(const TStrings& aTS) override;
    bool Open() override { return true; }
    void Close() override {}
    void Suche(IDatenBrowCtrl* BrowCtrl) override;

    // Writes "KV6CBUCH.CSV" into the data folder when the own call is a data-maintenance call;
    // else does nothing.
    void ExportAlle();
    // One line of the export: call, locator, DOK, LDK (trimmed, upper case), name (trimmed).
    static String ExportZeile(TdbCall& db);

    Integer lasttab = 0;
    TCallListeFenster Fenster;

private:
    bool Eingabe(TdbCall& db, bool neu, TComponent* aowner);
};

TDatenCallCBFkt& DatenCallCBFkt();
// Made and freed by this module's start and end.
void ErstelleDatenCallCBFkt();
void EntferneDatenCallCBFkt();
