#include "awards/tables/dxcc_award_modul.h"

#include "awards/tables/dxcc_award_tabelle.h"
#include "foundation/lifetime.h"

TModul DXCCAwardTabellenModul() {
    TModul m;
    m.Name = "awards.dxcctabelle";
    m.Braucht = {"storage.sqlite", "core.settings"};
    m.Start = [] {
        NurUIThread("awards.dxcctabelle Start");
        InitDatDXCCAward();
    };
    m.Ende = [] {
        NurUIThread("awards.dxcctabelle Ende");
        DoneDatDXCCAward();
    };
    m.Lebt = [] { return oDatDXCCAward != nullptr; };
    return m;
}
