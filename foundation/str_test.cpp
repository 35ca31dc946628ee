// Field value recognizer ToStrings::strTest.
#include "foundation/dates.h"
#include "foundation/services.h"
#include "foundation/string_toolkit.h"

#include "platform/rtl/sysutils.h"

#include <array>

namespace {

using SV = std::u16string_view;

// Row of a lookup table. strTest compares the trimmed, upper-cased input with both texts and hands
// back `code`, so a row can match only in the form that AnsiUpperCase produces. Several rows may
// share one code; the search stops at the first hit, which makes the order matter where two rows
// carry the same name.
struct TCodeName {
    const char16_t* code;
    const char16_t* name;
};

// US states. The names are spelt correctly; the misspellings of earlier program generations
// ("ADAHO", "LUISIAN", "NEW HAMSHIRE", "NEW MEXIKO", "RHOE ISLAND") stay as aliases because stored
// filters and search words may hold them. "WASHINGTON" is found first as "DC", as before.
constexpr std::array<TCodeName, 56> kUSStaaten = {{
    {u"AK", u"ALASKA"}, {u"AL", u"ALABAMA"}, {u"AR", u"ARKANSAS"}, {u"AZ", u"ARIZONA"},
    {u"CA", u"CALIFORNIA"}, {u"CO", u"COLORADO"}, {u"CT", u"CONNECTICUT"}, {u"DC", u"WASHINGTON"},
    {u"DE", u"DELAWARE"}, {u"FL", u"FLORIDA"}, {u"GA", u"GEORGIA"}, {u"HI", u"HAWAII"},
    {u"IA", u"IOWA"}, {u"ID", u"IDAHO"}, {u"IL", u"ILLINOIS"}, {u"IN", u"INDIANA"},
    {u"KS", u"KANSAS"}, {u"KY", u"KENTUCKY"}, {u"LA", u"LOUISIANA"}, {u"MA", u"MASSACHUSETTS"},
    {u"MD", u"MARYLAND"}, {u"ME", u"MAINE"}, {u"MI", u"MICHIGAN"}, {u"MN", u"MINNESOTA"},
    {u"MO", u"MISSOURI"}, {u"MS", u"MISSISSIPPI"}, {u"MT", u"MONTANA"}, {u"NC", u"NORTH CAROLINA"},
    {u"ND", u"NORTH DAKOTA"}, {u"NE", u"NEBRASKA"}, {u"NH", u"NEW HAMPSHIRE"}, {u"NJ", u"NEW JERSEY"},
    {u"NM", u"NEW MEXICO"}, {u"NV", u"NEVADA"}, {u"NY", u"NEW YORK"}, {u"OH", u"OHIO"},
    {u"OK", u"OKLAHOMA"}, {u"OR", u"OREGON"}, {u"PA", u"PENNSYLVANIA"}, {u"RI", u"RHODE ISLAND"},
    {u"SC", u"SOUTH CAROLINA"}, {u"SD", u"SOUTH DAKOTA"}, {u"TN", u"TENNESSEE"}, {u"TX", u"TEXAS"},
    {u"UT", u"UTAH"}, {u"VA", u"VIRGINIA"}, {u"VT", u"VERMONT"}, {u"WA", u"WASHINGTON"},
    {u"WI", u"WISCONSIN"}, {u"WV", u"WEST VIRGINIA"}, {u"WY", u"WYOMING"},
    {u"ID", u"ADAHO"}, {u"LA", u"LUISIAN"}, {u"NH", u"NEW HAMSHIRE"}, {u"NM", u"NEW MEXIKO"},
    {u"RI", u"RHOE ISLAND"},
}};

// German and English names lead to the same two-letter code. A hit counts as 2 in strTest, and the
// eStrIOTA branch asks for exactly that value.
constexpr std::array<TCodeName, 17> kKontinente = {{
    {u"AF", u"AFRIKA"}, {u"AF", u"AFRICA"}, {u"AS", u"ASIEN"}, {u"AS", u"ASIA"},
    {u"EU", u"EUROPA"}, {u"EU", u"EUROPE"}, {u"OC", u"OZEANIEN"}, {u"OC", u"OCEANIA"},
    {u"NA", u"NORTH AMERICA"}, {u"NA", u"NORDAMERIKA"}, {u"NA", u"AMERIKA"},
    {u"AN", u"ANTARKTIS"}, {u"AN", u"ANTARCTIKA"}, {u"AN", u"ANTARKTICA"},
    {u"SA", u"SOUTH AMERICA"}, {u"SA", u"S\u00DCDAMERIKA"}, {u"SA", u"S\u00FCDAMERIKA"},
}};

// Compared with the whole input, not with parts of it, for eStrQSLS. LOTW, EQSL and the card words
// stand in the next list too, so the kind of field asked for, not the word, decides which marks
// from the settings are used.
const std::array<const char16_t*, 25> kQSLSWorte = {
    u"LOTW", u"EQSL", u"E-QSL", u"QSL-KARTE", u"QSL-KARTEN", u"QSLKARTE", u"QSLKARTEN",
    u"VERSCHICKT", u"VERSCHICKTE", u"VERSCHICKTEN", u"QSL-CARD", u"QSLCARD", u"QSL-CARDS", u"QSLCARDS",
    u"SENT", u"GESENDET", u"GESENDETE", u"GESENDETEN", u"PRINTED", u"VERSENDET", u"VERSENDETE",
    u"VERENDETEN", u"GEDRUCKT", u"GEDRUCKTE", u"GEDRUCKTEN"};
const std::array<const char16_t*, 24> kQSLRWorte = {
    u"LOTW", u"EQSL", u"E-QSL", u"QSL-KARTE", u"QSL-KARTEN", u"QSLKARTE", u"QSLKARTEN",
    u"EMPFANGEN", u"EMPFANGENE", u"EMPFANGENEN", u"QSL-CARD", u"QSLCARD", u"QSL-CARDS", u"QSLCARDS",
    u"RCVD", u"RECEIVED", u"BEST\u00C4TIGTE", u"BEST\u00C4TIGT", u"BEST\u00C4TIGTEN", u"EINGEGANGENE",
    u"EINGEGANGENEN", u"CFM", u"CFMD", u"CONFIRMED"};

// An empty text is not a number here. The lighthouse branch needs this: "LH" alone leaves nothing
// behind the two letters and must not count as a hit.
bool AllDigits(SV s) {
    if (s.empty()) return false;
    for (Char c : s)
        if (!IsDigit(c)) return false;
    return true;
}
bool HasDigit(SV s) {
    for (Char c : s)
        if (IsDigit(c)) return true;
    return false;
}
// The input is the needle and the full name the haystack, so an abbreviation such as "BRAND" is
// found in "BRANDENBURG". An empty `w` would be found in every name; strTest returns before that
// can happen.
bool PartOf(SV w, SV name) { return name.find(w) != SV::npos; }
String Without(SV s, Char c) {
    String r;
    for (Char x : s)
        if (x != c) r += x;
    return r;
}

// Finds the letter for a region name or a part of it; 0 means no region. There is no early return:
// each later hit overwrites an earlier one, so the order of the lines is part of the rule. The
// length limits keep short fragments from matching half the names.
Char DOKBuchstabe(const String& W) {
    const Integer n = Length(W);
    Char l = 0;
    auto part = [&](SV name) { return PartOf(W, name); };
    if (W == u"BADEN") l = u'A';
    if (W == u"FRANKEN" || (n >= 4 && part(u"UNTERFRANKEN"))) l = u'B';
    if (n > 3 && part(u"OBERBAYERN")) l = u'C';
    // "BAYERN" is part of both this name and OBERBAYERN. The exclusion leaves it with 'C'; only a
    // text that OBERBAYERN does not contain, such as "BAYERN-OST", gets 'U'. The WESTFALEN pair
    // below is settled the same way in favour of 'N'.
    if (n > 3 && !part(u"OBERBAYERN") && part(u"BAYERN-OST")) l = u'U';
    if (W == u"BLN" || (n >= 4 && part(u"BERLIN"))) l = u'D';
    if (W == u"HAMBURG" || W == u"HH") l = u'E';
    if (W == u"HESSEN") l = u'F';
    if (W == u"AACHEN" || (n >= 4 && part(u"K\u00D6LN-AACHEN"))) l = u'G';
    if (W == u"NS" || (n >= 4 && part(u"NIEDERSACHSEN"))) l = u'H';
    if (W == u"NORD" || (n >= 4 && part(u"NORDSEE"))) l = u'I';
    if (W == u"RLP" || W == u"PFALZ" || (n >= 4 && part(u"RHEINLAND-PFALZ"))) l = u'K';
    if (n > 3 && part(u"RUHRGEBIET")) l = u'L';
    if (W == u"SH" || (n >= 4 && part(u"SCHLESWIG-HOLSTEIN"))) l = u'M';
    if (n > 4 && part(u"WESTFALEN-NORD")) l = u'N';
    if (n > 4 && !part(u"WESTFALEN-NORD") && part(u"WESTFALEN-S\u00DCD")) l = u'O';
    if (n > 3 && part(u"W\u00DCRTTEMBERG")) l = u'P';
    if (W == u"SAAR" || (n >= 4 && part(u"SAARLAND"))) l = u'Q';
    if (W == u"NRW" || (n >= 4 && part(u"NORDRHEIN"))) l = u'R';
    // Must come after the NIEDERSACHSEN line: "SACHSEN" is part of that name and has 'H' by now,
    // which is replaced by 'S' here.
    if (n > 3 && part(u"SACHSEN")) l = u'S';
    if (W == u"SCHWABEN") l = u'T';
    if (W == u"MVP" || (n >= 4 && (part(u"MECKLENBURG-VORPOMMERN") || part(u"VORPOMMERN")))) l = u'V';
    // Nine characters are needed so that plain "SACHSEN" (seven) keeps its 'S'; "SACHSEN-A" is
    // long enough to become 'W'.
    if (W == u"ANHALT" || (n >= 9 && part(u"SACHSEN-ANHALT"))) l = u'W';
    if (n > 3 && (part(u"TH\u00DCRINGEN") || part(u"THUERINGEN"))) l = u'X';
    if (W == u"BB" || (n >= 4 && part(u"BRANDENBURG"))) l = u'Y';
    if (W == u"VFDB") l = u'Z';
    return l;
}

// Plain lower-case letters are missing because the caller passes upper-cased text; the German
// special letters are accepted in both cases.
bool DatenStrengZeichen(Char c) {
    if (c == u' ' || c == u',' || c == u'-' || c == u'.' || c == u'_') return true;
    if (IsDigit(c) || (c >= u'A' && c <= u'Z')) return true;
    switch (c) {
        case u'\u00C4': case u'\u00D6': case u'\u00DC': case u'\u00DF':
        case u'\u00E4': case u'\u00F6': case u'\u00FC':
            return true;
        default:
            return false;
    }
}

}  // namespace

String ToStrings::str(enumStrTest e) const { return str(static_cast<int>(e)); }

// The number is the index into the table, so a new name has to stand at the position of its
// enumStrTest value, and the limit below has to grow with the table.
String ToStrings::str(int e) const {
    static const char16_t* const names[] = {
        u"eStrNoTest", u"eStrString", u"eStrDatenStreng", u"eStrZahl", u"eStrIntpositiv", u"eStrInt",
        u"eStrCall", u"eStrZeit", u"eStrITU", u"eStrCQ", u"eStrUSStaat", u"eStrUSCounty",
        u"eStrModeCodeAward", u"eStrRemarks", u"eStrDatumStd", u"eStrDatumYMD", u"eStrDatumDate",
        u"eStrDXCC", u"eStrDXCC3", u"eStrDXCC4", u"eStrDXCCalle", u"eStrBand", u"estrBandCode",
        u"eStrFreq", u"eStrSat", u"estrIOTAName", u"eStrMode", u"eStrModeCode", u"eStrPrefix",
        u"eStrDOK", u"eStrLDK", u"eStrWAE", u"eStrQSLS", u"eStrQSLR", u"eStrName", u"estrQTH",
        u"estrDIG", u"estrAGCW", u"eStrMF", u"eStrM1", u"eStrM2", u"eStrM3", u"eStrM4", u"eStrM5",
        u"eStrM6", u"eStrM7", u"eStrM8", u"eStrM9", u"eStrM10", u"estrLoc4", u"estrLoc6", u"estrLoc",
        u"eStrLand", u"eStrIOTA", u"estrKontinent", u"eStrOrt", u"estrLighthouse", u"estrTeil"};
    // The table holds the indices 0 to 57; other numbers get a fixed text instead of reading
    // beyond it.
    if (e < 0 || e > 57) return u"strtest?";
    return names[e];
}

// Returns 0 when the text does not fit the kind of field, otherwise a grade that depends on the
// branch, with the normalised text in `sresult`. `sresult` is cleared before `sorig` is read, so
// `sorig` must not be a view of the same string. Most branches work on `W`; the hooks and the date
// check receive the text as it was passed.
Byte ToStrings::strTest(enumStrTest e, SV sorig, String& sresult) const {
    sresult.clear();
    String W = Trim(::AnsiUpperCase(sorig));
    if (W.empty()) return 0;
    Byte r = 0;
    const auto& ref = ReferenzHooks();
    switch (e) {
        case eStrDatenStreng: {
            bool ok = true;
            for (Char c : W)
                if (!DatenStrengZeichen(c)) ok = false;
            if (ok) { r = 1; sresult = W; }
            break;
        }
        case eStrCall: case eStrDXCC: case eStrDXCC3: case eStrDXCC4: case eStrPrefix:
            // Without a registered hook the text counts as not recognised: the grade stays 0 and
            // the result empty. Band, mode and locator follow the same rule.
            if (ref.PrefixStrTest) r = ref.PrefixStrTest(e, String(sorig), sresult, false);
            break;
        case eStrITU: case eStrCQ: {
            Integer maxV = e == eStrITU ? 75 : 40;
            // Nine digits at most fit an Integer without overflow. Leading zeros do no harm: "7"
            // and "007" both give "07".
            if (AllDigits(W) && W.size() <= 9) {
                Integer v = StrToInt_(W);
                if (v >= 1 && v <= maxV) { r = 1; sresult = NullStr(v, 2); }
            }
            break;
        }
        case eStrUSStaat:
            for (const auto& st : kUSStaaten) {
                if (W == st.code || W == st.name) { r = 2; sresult = st.code; break; }
            }
            break;
        case eStrUSCounty: case eStrName: case eStrLand: case eStrOrt:
            // The result is filled even when the grade is 0 because of a digit or a slash, so
            // callers have to go by the return value and not by a non-empty text.
            sresult = W;
            r = (W.find(u'/') != String::npos || HasDigit(W)) ? 0 : 1;
            break;
        case eStrDatumStd:
            r = Dates().strTest(sorig, sresult);
            break;
        case eStrBand:
            if (ref.BandStrTest) r = ref.BandStrTest(String(sorig), sresult);
            break;
        case eStrMode: case eStrModeCode:
            if (ref.ModeStrTest) r = ref.ModeStrTest(e == eStrModeCode, String(sorig), sresult);
            break;
        // The order decides: letter plus two digits ("B05") is taken as it stands with grade 2,
        // number-like text is refused, a region name becomes "#" and its letter ("HESSEN" gives
        // "#F"), and only then is another text without a blank accepted unchanged.
        case eStrDOK: {
            if (W.size() == 3 && W[0] >= u'A' && W[0] <= u'Z' && IsDigit(W[1]) && IsDigit(W[2])) {
                r = 2; sresult = W;
            } else if (IstZahl(W, false)) {
                r = 0;
            } else if (Char l = DOKBuchstabe(W)) {
                r = 1; sresult = String(u"#") + l;
            } else if (W.find(u' ') == String::npos) {
                r = 1; sresult = W;
            }
            break;
        }
        case eStrLDK:
            if (!IstZahl(W, false) && (W.size() == 2 || W.size() == 3) && W.find(u' ') == String::npos && !HasDigit(W)) {
                r = 1; sresult = W;
            }
            break;
        case eStrQSLS: case eStrQSLR: {
            const TQSLEinstellungen q = EinstellungenQSL();
            // Refers into the local copy `q`, which therefore has to live as long as `M` is used.
            // Position i in `M` belongs to the kind named in q.QSLart[i].
            const auto& M = e == eStrQSLS ? q.QSLgesendet : q.QSLbestaetigt;
            bool wort = false;
            if (e == eStrQSLS) {
                for (auto w : kQSLSWorte) if (W == w) wort = true;
            } else {
                for (auto w : kQSLRWorte) if (W == w) wort = true;
            }
            // A known word first collects all marks that are set. If the word is also the
            // configured name of one kind, the loop over the five kinds narrows the result to that
            // kind's mark, which may be empty while the grade stays 2.
            if (wort) {
                r = 2;
                for (Char c : M) if (c != 0) sresult += c;
                for (std::size_t i = 0; i < 5; ++i)
                    if (!q.QSLart[i].empty() && ::AnsiUpperCase(q.QSLart[i]) == W) sresult = M[i] ? String(1, M[i]) : String();
            } else if (W.size() == 1) {
                for (Char c : M)
                    if (c != 0 && c == W[0]) { r = 2; sresult = W; }
            }
            break;
        }
        case eStrLoc4: case eStrLoc6: case eStrLoc: {
            String L = W;
            // Five characters are completed to six before any cutting: "JO62Q" becomes "JO62QM",
            // and eStrLoc4 then shortens it to "JO62". The validity check sees the finished form.
            // The grade tells the precision found: 4 for four characters, 2 for six.
            if (L.size() == 5) L += u'M';
            if (e == eStrLoc4 && L.size() == 6) L.resize(4);
            bool lenOk = e == eStrLoc4 ? L.size() == 4 : (L.size() == 4 || L.size() == 6);
            if (lenOk && ref.CheckLocPrim && ref.CheckLocPrim(L)) {
                r = L.size() == 6 ? 2 : 4;
                sresult = L;
            }
            break;
        }
        case eStrIOTA: {
            // Hyphens go first, so "EU-005" and "EU005" are the same. A bare continent gives grade
            // 3 and its code; a continent code followed by digits gives grade 2 and the text
            // without hyphen. The nested calls write to `tmp`, which keeps `sresult` empty when
            // nothing fits.
            String S = Without(W, u'-');
            String tmp;
            if (strTest(estrKontinent, S, tmp) == 2) {
                r = 3; sresult = tmp;
            } else if (S.size() > 2 && strTest(estrKontinent, S.substr(0, 2), tmp) == 2 && AllDigits(SV(S).substr(2))) {
                r = 2; sresult = S;
            }
            break;
        }
        case estrKontinent:
            for (const auto& k : kKontinente) {
                if (W == k.code || W == k.name) { r = 2; sresult = k.code; break; }
            }
            break;
        case estrLighthouse: {
            String S = Without(W, u'-');
            // A bare number is filled up to four places ("12" gives "0012", grade 1). With the
            // "LH" prefix the digits stay as entered. Since `W` starts with these two letters, `S`
            // has at least two characters and the cut at 2 is within range.
            if (W.rfind(u"LH", 0) != 0) {
                if (AllDigits(S)) { r = 1; sresult = LeftPadCh(S, u'0', 4); }
            } else if (AllDigits(SV(S).substr(2))) {
                r = 2; sresult = S;
            }
            break;
        }
        default:
            break;
    }
    // The line is built only while the monitor is on. Empty input has returned earlier and leaves
    // no line; a nested call from the IOTA branch writes its own.
    if (TraceHooks().SQLMonitor)
        TraceZeile(u"ToStrings.strTest (e:" + str(e) + u" / result:" + ::IntToStr(r) + u" / sresult:" + sresult + u")");
    return r;
}
