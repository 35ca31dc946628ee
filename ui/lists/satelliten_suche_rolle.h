// The satellites (kv_satellites) as the list search reaches them: the satellites a search word
// names.
#pragma once

#include "foundation/rollen.h"
#include "platform/rtl/types.h"

class ISatellitenSuche {
public:
    virtual ~ISatellitenSuche() = default;
    // TSatFkt.FindeAlleSatAusSuchwort: the full names of the satellites matching a word, each
    // followed by ","; empty: none. UI thread.
    virtual String FindeAlleSatAusSuchwort(const String& suchwort) = 0;
};

// Until the satellites are there: no satellite is known.
class TSatellitenSucheNull : public ISatellitenSuche {
public:
    String FindeAlleSatAusSuchwort(const String&) override { return String(); }
};

TRolle<ISatellitenSuche>& SatellitenSucheRolle();
inline ISatellitenSuche& SatellitenSuche() { return SatellitenSucheRolle()(); }
