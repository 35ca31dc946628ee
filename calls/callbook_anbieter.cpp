#include "calls/callbook_anbieter.h"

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
    if (!oWebCallHGPruefung) return true;
    return oWebCallHGPruefung->HoleDirektAusWebUndPruefe(abweichungen, call, loc, name, qth, iota, dok, DatumAlsYMD(datum));
}
