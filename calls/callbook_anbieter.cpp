#include "calls/callbook_anbieter.h"

#include "calls/schliess_sperre.h"
#include "calls/web_callhg.h"

TdbwebRIDovuVI* oWebCallHGPruefung = nullptr;

String DatumAlsYMD(const String& datum) {
    if (datum.size() == 10 && datum[2] == u'.' && datum[5] == u'.')
        return datum.substr(6, 4) + u"-" + datum.substr(3, 2) + u"-" + datum.substr(0, 2);
    return datum;
}

bool TCallsLECallbook::PruefeWebDaten(String& abweichungen, const String& call, const String& loc, const String& name,
                                      const String& qth, const String& iota, const String& dok, const String& datum) {
    abweichungen.clear();
    // One check at a time: a second one asked while the first waits raises no objection.
    if (!oWebCallHGPruefung || prueft_) return true;
    struct TLaeuft {
        bool& b;
        explicit TLaeuft(bool& x) : b(x) { b = true; }
        ~TLaeuft() { b = false; }
    } laeuft(prueft_);
    TSchliessSperre sperre;  // the entry stays while its messages flow during the wait
    return oWebCallHGPruefung->HoleDirektAusWebUndPruefe(abweichungen, call, loc, name, qth, iota, dok, DatumAlsYMD(datum));
}
