#include "tables/columns/columns_modules.h"

#include "foundation/string_toolkit.h"
#include "tables/calls/call_table.h"
#include "tables/districts/us_state_county.h"
#include "tables/qso/qso_feldzugriff.h"

namespace {

// A call-data field of the call list (23 ExCall, 24 DIG, 25 AGCW, 26 MF, 27 CallBem, 51 to 56
// M1 to M6, 79 to 82 M7 to M10) of a positioned call-list object; empty for another number.
String CallBuchFeld(const TdbCall& c, Integer nr) {
    switch (nr) {
    case 23: return c.ExCall();
    case 24: return c.DIG();
    case 25: return c.AGCW();
    case 26: return c.MF();
    case 27: return c.CallBem();
    default:
        if (nr >= 51 && nr <= 56) return c.M(static_cast<int>(nr - 50));
        if (nr >= 79 && nr <= 82) return c.M(static_cast<int>(nr - 72));
        return String();
    }
}

bool CallBuchFeldSetzen(TdbCall& c, Integer nr, const String& wert) {
    switch (nr) {
    case 23: c.SetExCall(wert); return true;
    case 24: c.SetDIG(wert); return true;
    case 25: c.SetAGCW(wert); return true;
    case 26: c.SetMF(wert); return true;
    case 27: c.SetCallBem(wert); return true;
    default:
        if (nr >= 51 && nr <= 56) c.SetM(static_cast<int>(nr - 50), wert);
        else if (nr >= 79 && nr <= 82) c.SetM(static_cast<int>(nr - 72), wert);
        else return false;
        return true;
    }
}

// The caller's record stands on the call: as it is, else positioned (false when the call is not there).
bool AufCall(TdbCall& c, const String& call) {
    return Strings().trim(c.Call()) == call || c.FindeCall(call, true);
}

String CallBuchText(const String& call, Integer nr, TdbCall* dbCall) {
    if (call.empty()) return {};
    if (dbCall) return AufCall(*dbCall, call) ? CallBuchFeld(*dbCall, nr) : String();
    TdbCall c(eCallCB, eTreiberSQLite, eDBFlushNein);
    return c.FindeCall(call, true) ? CallBuchFeld(c, nr) : String();
}

// Writes a call-data field of a call that is in the call list; false when it is not there. The
// caller's record only takes the value (the caller stores it).
bool CallBuchSetzen(const String& call, Integer nr, const String& wert, TdbCall* dbCall) {
    if (call.empty()) return false;
    if (dbCall) return AufCall(*dbCall, call) && CallBuchFeldSetzen(*dbCall, nr, wert);
    TdbCall c(eCallCB, eTreiberSQLite, eDBFlushNein);
    if (!c.FindeCall(call, false)) return false;
    return CallBuchFeldSetzen(c, nr, wert) && c.Change(eDBChangeStd);
}

String CallNotiz(const String& call) {
    if (call.empty()) return {};
    TdbCall n(eCallCBNotiz, eTreiberSQLite, eDBFlushNein);
    return n.FindeCall(call, true) ? n.Notiz() : String();
}

bool CountyName(const String& code, String& name) {
    const String kz = Strings().trim(code);
    if (kz.empty()) return false;
    TdbUSStateCounty t(eUSCounty, eTreiberSQLite);
    if (t.getDB() == nullptr || !t.FindeCountyKZ(kz)) return false;
    name = t.County();
    return true;
}

bool CountyCode(const String& state, const String& county, String& code) {
    const String ct = Strings().trim(county);
    if (ct.empty()) return false;
    TdbUSStateCounty t(eUSCounty, eTreiberSQLite);
    if (t.getDB() == nullptr || !t.FindeStateCounty(Strings().trim(state), ct)) return false;
    code = Strings().trim(t.KZ());
    return !code.empty();
}

}  // namespace

TModulListe TablesColumnsModule() {
    TModul m;
    m.Name = "tables.columns";
    m.Braucht = {"tables.qso", "tables.calls", "tables.districts"};
    m.Start = [] {
        TQSOFeldDienste& q = QSOFeldDienste();
        q.CountyName = CountyName;
        q.CountyCode = CountyCode;
        q.CallBuchText = CallBuchText;
        q.CallBuchSetzen = CallBuchSetzen;
        q.CallNotiz = CallNotiz;
    };
    m.Ende = [] {
        TQSOFeldDienste& q = QSOFeldDienste();
        q.CountyName = nullptr;
        q.CountyCode = nullptr;
        q.CallBuchText = nullptr;
        q.CallBuchSetzen = nullptr;
        q.CallNotiz = nullptr;
    };
    return {std::move(m)};
}
