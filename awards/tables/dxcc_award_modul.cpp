/*
 * Ties the one program-wide layout object to the module's start and end, both on the UI thread,
 * and names the modules it needs.
 */
#include "awards/tables/dxcc_award_modul.h"

#include "awards/tables/dxcc_award_tabelle.h"
#include "foundation/lifetime.h"

TModul DXCCAwardTabellenModul() {
    TModul m;
    m.Name = "awards.tables.dxcc";
    m.Braucht = {"storage.sqlite", "core.settings"};
    m.Start = [] {
        NurUIThread("awards.tables.dxcc Start");
        InitDatDXCCAward();
    };
    m.Ende = [] {
        NurUIThread("awards.tables.dxcc Ende");
        DoneDatDXCCAward();
    };
    m.Lebt = [] { return oDatDXCCAward != nullptr; };
    return m;
}
