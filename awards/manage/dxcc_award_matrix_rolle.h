// The program-wide band-by-mode matrix of the statistics (provided by kv_statistics) as the DXCC
// award summary reaches it for its kinds 103 and 108: counts the DXCC matrix of a logbook over every
// band from its statistics counters and answers the flags of that count.
#pragma once

#include "foundation/rollen.h"
#include "platform/rtl/types.h"

class TdbProject;

class IDXCCAwardMatrix {
public:
    virtual ~IDXCCAwardMatrix() = default;
    // Counts the DXCC matrix of the logbook (confirmed marks qslzeichen, empty: the QSL settings'
    // marks; every entity, deleted ones left out, every band). False when it could not be counted
    // (no module, no counters). UI thread.
    virtual bool ZaehleDXCC(TdbProject* logbuch, const String& qslzeichen) = 0;
    // One flag of the last count: entity position 1..500 in the sorted prefix list, band position
    // 1..30 (band code − 96; 30 all bands), mode slot 1..6 (CW, phone and FM, digital, other
    // modes, FT8 and FT4, all modes), bestaetigt the confirmed flag, else the worked one. False
    // outside those ranges or before a count. UI thread.
    virtual bool DXFlag(Integer entity, Integer band, Integer slot, bool bestaetigt) const = 0;
};

// Until the statistics are there: nothing counted, every flag false.
class TDXCCAwardMatrixNull final : public IDXCCAwardMatrix {
public:
    bool ZaehleDXCC(TdbProject*, const String&) override { return false; }
    bool DXFlag(Integer, Integer, Integer, bool) const override { return false; }
};

TRolle<IDXCCAwardMatrix>& DXCCAwardMatrixRolle();
inline IDXCCAwardMatrix& DXCCAwardMatrix() { return DXCCAwardMatrixRolle()(); }
