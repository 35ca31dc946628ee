/*
 * Turns a global column number into a 1-based place in a foreign logbook's field block. FeldNummer
 * picks the number stored for the column and hands back fallback names for some columns.
 * GlobCNr2FeldindexFremd takes a nonzero stored number at once and otherwise searches the block
 * for those names. Nothing is kept between calls, so each look-up by name scans the block again.
 */
#include "tables/qso/qso_fremdindex.h"

#include <string_view>

namespace {

// The description's field-number field of a column and the names searched when it is 0.
struct Namen {
    const char* a = nullptr;
    const char* b = nullptr;
};
// Clears namen first, so a column without fallback names leaves both pointers null and the name
// search finds nothing. Numbers without a case, such as 22 or 39, give 0 in the same way.
int FeldNummer(const TLZuvuzev& l, int nr, Namen& namen) {
    namen = {};
    switch (nr) {
    case 1: return l.DatumNr;
    case 2: return l.RufZNr;
    case 3: return l.DXCCNr;
    case 4: return l.CQNr;
    case 5: return l.KontinentNr;
    case 6: return l.LocatorNr;
    case 7: return l.DOKNr;
    case 8: return l.StateNr;
    case 9: return l.CountyNr;
    case 10: return l.IOTANr;
    case 11: return l.WAENr;
    case 12: namen = {"QSL_RCVD", nullptr}; return l.QSLrNr;
    case 13: namen = {"QSL_SENT", nullptr}; return l.QSLsNr;
    // Columns 14 and 16 share one stored number, as do 15 and 17, so each pair leads to the same
    // field.
    case 14: case 16: return l.ModeNr;
    case 15: case 17: return l.BandNr;
    case 18: return l.FreqNr;
    case 19: return l.NameNr;
    case 20: return l.QTHNr;
    case 21: return l.ITUNr;
    case 23: namen = {"EXCALL", nullptr}; return l.ExCallNr;
    case 24: namen = {"DIG", nullptr}; return l.DIGNr;
    case 25: namen = {"AGCW", nullptr}; return l.AGCWNr;
    case 26: namen = {"MF", nullptr}; return l.MFNr;
    case 27: namen = {"CALLCOMMENT", nullptr}; return l.CallRemNr;
    case 28: case 44: namen = {"TIME_ON", nullptr}; return l.UTCNr;
    case 29: namen = {"COMMENT", nullptr}; return l.RemNr;
    case 30: namen = {"RST_SENT", nullptr}; return l.RSTsNr;
    case 31: namen = {"RST_RCVD", nullptr}; return l.RSTrNr;
    case 32: namen = {"TX_PWR", nullptr}; return l.MyPWrNr;
    case 33: namen = {"OWN_ANT", nullptr}; return l.MyAntNr;
    case 34: namen = {"OWN_TRX", nullptr}; return l.MyTRXNr;
    case 35: namen = {"SAT_NAME", nullptr}; return l.SATNr;
    case 36: namen = {"QSL_VIA", nullptr}; return l.QSLviaNr;
    case 37: namen = {"TIME_OFF", nullptr}; return l.UTCEndNr;
    case 38: namen = {"SPECIAL", nullptr}; return l.SpecialNr;
    case 40: namen = {"BAND_RX", nullptr}; return l.Band2Nr;
    case 41: namen = {"FREQ_RX", nullptr}; return l.Freq2Nr;
    case 42: namen = {"OGRIDSQUARE", "OWN_GRIDSQU"}; return l.EigLocNr;
    case 45: return l.WKDNr;
    case 48: return l.RSTWKDNr;
    case 51: return l.M1Nr;
    case 52: return l.M2Nr;
    case 53: return l.M3Nr;
    case 54: return l.M4Nr;
    case 55: return l.M5Nr;
    case 56: return l.M6Nr;
    case 57: return l.CallNotizNr;
    case 59: return l.NrNr;
    case 60: return l.L1Nr;
    case 61: return l.L2Nr;
    case 62: return l.L3Nr;
    case 63: return l.L4Nr;
    case 64: return l.L5Nr;
    case 65: return l.L6Nr;
    case 66: return l.LogNotizNr;
    case 69: return l.LDKNr;
    case 73: return l.cprefixnr;
    case 74: return l.csuffixnr;
    case 75: return l.L7Nr;
    case 76: return l.L8Nr;
    case 77: return l.L9Nr;
    case 78: return l.L10Nr;
    case 79: return l.M7Nr;
    case 80: return l.M8Nr;
    case 81: return l.M9Nr;
    case 82: return l.M10Nr;
    case 86: return l.SubModeNr;
    default: return 0;
    }
}

// Folds only the letters a to z and compares other bytes exactly, independent of the locale.
// Lengths must match, so "DIG" does not match "DIGI".
bool GleichOhneFall(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 'a' + 'A');
        if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 'a' + 'A');
        if (x != y) return false;
    }
    return true;
}

} // namespace

int GlobCNr2FeldindexFremd(const TLZuvuzev& ll, int GlobCNr) {
    Namen namen;
    const int n = FeldNummer(ll, GlobCNr, namen);
    if (n != 0) return n;
    // The first name is tried on the whole block before the second. For column 42, OWN_GRIDSQU at
    // entry 3 loses to OGRIDSQUARE at entry 10, and the result is 10.
    for (const char* name : {namen.a, namen.b})
        if (name)
            for (int i = 0; i < 52; ++i)
                if (GleichOhneFall(ll.DBBlock[i].s.view(), name)) return i + 1;
    return 0;
}
