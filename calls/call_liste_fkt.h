// TDatenCallCBFkt: the data functions of the call list (change, new, delete, search) for its list
// controllers, and the export of the whole call list for data maintenance. One program-wide
// object, made when this module starts and freed when it ends (UI thread only).
#pragma once

#include "platform/rtl/types.h"
#include "tables/districts/daten_fkt.h"

#include <memory>

class TComponent;
class TdbCall;
class TDatenCallCBEingCtrl;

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

    // Keeps an entry window ready while the preload switch is on; frees it again (UI thread).
    void StartePreloads(TComponent* aowner);
    void EntfernePreloads();

    // Writes "KV6CBUCH.CSV" into the data folder when the own call is a data-maintenance call;
    // else does nothing.
    void ExportAlle();
    // One line of the export: call, locator, DOK, LDK (trimmed, upper case), name (trimmed).
    static String ExportZeile(TdbCall& db);

    TDatenCallCBFkt();
    ~TDatenCallCBFkt() override;

    Integer lasttab = 0;
    std::unique_ptr<TDatenCallCBEingCtrl> DatenCallCBEingCtrl;

private:
    bool Eingabe(TdbCall& db, bool neu, TComponent* aowner);
};

TDatenCallCBFkt& DatenCallCBFkt();
// Made and freed by this module's start and end.
void ErstelleDatenCallCBFkt();
void EntferneDatenCallCBFkt();
