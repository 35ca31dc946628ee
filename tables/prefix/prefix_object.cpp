/*
 * Splits call signs into call, prefix and station suffix, tests user input, translates ADIF entity
 * numbers and searches the prefix tables. CallZerlegen is the centre of the split: it cuts the
 * text into parts, asks SpecialCall and IstCallSuffix about them, and lets BewerteTeile decide the
 * rest, which may put a question to the user and remember the answer in a file. Lists drawn from
 * the tables are cached in the object, and PruefeStand must run before a cache is used, since it
 * drops them once the tables have changed. RegistrierePrefixTabellen makes the split and the input
 * test reachable through the reference hooks.
 */
#include "tables/prefix/prefix_object.h"
#include "foundation/lifetime.h"

#include "core/settings/general_switches.h"
#include "foundation/dates.h"
#include "foundation/dictionary.h"
#include "foundation/einstellungen_hooks.h"
#include "foundation/message_boxes.h"
#include "foundation/services.h"
#include "platform/rtl/textconv.h"
#include "tables/prefix/country_names.h"
#include "tables/prefix/prefix_finder.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <set>
#include <sstream>

ToPrefix* oPrefix = nullptr;

namespace {
TPrefixHooks g_hooks;
}  // namespace

TPrefixHooks& PrefixHooks() { return g_hooks; }

ToPrefix& Prefix() { return Gestartet(oPrefix, "ToPrefix"); }

namespace {

// These tests know plain upper-case letters and digits only, so text must go through Gross first;
// a lower-case letter counts as neither.
bool IstB(Char c) { return c >= u'A' && c <= u'Z'; }
bool IstZ(Char c) { return c >= u'0' && c <= u'9'; }
bool IstBZ(Char c) { return IstB(c) || IstZ(c); }
String Gross(const String& s) { return Strings().AnsiUpperCase(s); }
String Trim(const String& s) { return Strings().trim(s); }
bool Beginnt(const String& s, std::u16string_view a) { return s.starts_with(a); }
bool Enthaelt(std::u16string_view menge, Char c) { return c && menge.find(c) != std::u16string_view::npos; }

// The forms LLd, LdL and dLd at the start of a text.
bool DreierForm(const String& s) {
    if (s.size() < 3) return false;
    return (IstB(s[0]) && IstB(s[1]) && IstZ(s[2])) || (IstB(s[0]) && IstZ(s[1]) && IstB(s[2])) ||
           (IstZ(s[0]) && IstB(s[1]) && IstZ(s[2]));
}

bool AlleBZ(const String& s) { return std::all_of(s.begin(), s.end(), IstBZ); }

// Call characters of the split; every other character separates.
bool IstCallZeichen(Char c) { return c == u'#' || c == u'-' || IstBZ(c); }

// Ends in three letters or three digits.
bool EndetDreier(const String& s) {
    if (s.size() < 3) return false;
    const auto n = s.size();
    return (IstB(s[n - 1]) && IstB(s[n - 2]) && IstB(s[n - 3])) || (IstZ(s[n - 1]) && IstZ(s[n - 2]) && IstZ(s[n - 3]));
}

// Also true for text of three or more characters that opens with two digits, such as "12AB". Such
// a part is kept joined to its call and not taken as a prefix.
bool IstNummerTeil(const String& t) {
    return Strings().IstZahl(t, false) || (t.size() > 2 && IstZ(t[0]) && IstZ(t[1]));
}

// An empty result means that no data directory is set; loading and saving are then skipped.
String SpecialCallsPfad() {
    String d = EinstellungenDir(u"DirDaten");
    if (d.empty()) return {};
    if (d.back() != u'/') d += u'/';
    return d + u"specialcalls.txt";
}

bool Allgemein() { return KV7Fkt(eKV7FktAllg); }

// "#" stands for a leading digit, "*" for a letter in second place and "~" for a second place that
// may be letter or digit. The order does not matter, but the size must match the number of
// entries, as unfilled ones would be empty patterns.
const std::u16string_view PrefixMusterTabelle[46] = {
    u"#*", u"A", u"B", u"C2", u"C3", u"C4", u"C5", u"C6", u"C8", u"C9", u"C*", u"D~", u"E2", u"E3", u"E9", u"E*",
    u"F", u"G", u"H~", u"I", u"J2", u"J3", u"J4", u"J5", u"J6", u"J7", u"J8", u"J*", u"K", u"L~", u"M", u"N",
    u"O*", u"P~", u"R", u"S~", u"T~", u"U~", u"V~", u"W", u"X5", u"X*", u"Y~", u"Z2", u"Z3", u"Z*"};

// Tries t from exact to general. "3D" becomes "#D" and then matches "#*"; "DL" fails as "DL" and
// "D*" and matches "D~"; "C7" fails in every step because only certain digits are listed after C.
// The first test excludes A, M and MM where they stand for a station suffix and not for a country.
bool PasstZuITUMuster(String t, const String& Y) {
    if ((t == u"M" && (Y.size() == 1 || Y == u"MM")) || t == u"MM" || (t == u"A" && Y.size() == 1)) return false;
    auto inTabelle = [&] {
        return std::find(std::begin(PrefixMusterTabelle), std::end(PrefixMusterTabelle), t) !=
               std::end(PrefixMusterTabelle);
    };
    if (!t.empty() && IstZ(t[0])) t[0] = u'#';
    if (inTabelle()) return true;
    if (t.size() < 2) return false;
    if (IstB(t[1])) t[1] = u'*';
    if (inTabelle()) return true;
    t[1] = u'~';
    return inTabelle();
}

}  // namespace

ToPrefix::ToPrefix() {
    // The number of an entity is its index + 1, which the lookups in both directions rely on.
    for (size_t i = 0; i < AdifNr.size(); ++i) AdifNr[i] = AdifDXCCTabelle[i];
    resetCallSuffix();
}

ToPrefix::~ToPrefix() {
    // The global is cleared only if it points to this object, so destroying another instance
    // leaves it alone.
    if (oPrefix == this) oPrefix = nullptr;
}

// ---------------------------------------------------------------- ADIF entity numbers

Integer ToPrefix::DXCC2ADIFNr(const String& dxcc) const {
    const String d = Trim(dxcc);
    if (d.empty()) return 0;  // the unassigned numbers are blank: a blank code names none of them
    // The first match wins, so a code listed twice yields its lowest number.
    for (size_t i = 0; i < AdifNr.size(); ++i)
        if (Trim(AdifNr[i]) == d) return static_cast<Integer>(i + 1);
    return 0;
}

String ToPrefix::ADIFNr2DXCC(const String& nr) const {
    const std::string s = StringToUtf8(nr);
    int n = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
    // The whole text must be a number: "12a" and " 12" give an empty result. "-5" parses but is
    // then refused by the range check.
    if (s.empty() || ec != std::errc() || p != s.data() + s.size()) return {};
    return ADIFNrInt2DXCC(n);
}

String ToPrefix::ADIFNrInt2DXCC(Integer nr) const {
    if (nr < 1 || nr > 522) return {};
    return AdifNr[static_cast<size_t>(nr - 1)];
}

bool ToPrefix::IstAdifEintrag(const String& s) const {
    const String t = Trim(s);
    if (t.empty()) return false;
    for (const auto& e : AdifNr)
        if (Trim(e) == t) return true;
    return false;
}

// ---------------------------------------------------------------- station suffixes

void ToPrefix::resetCallSuffix() {
    static const std::pair<const char16_t*, Byte> vorgabe[9] = {{u"A", 255}, {u"AM", 0}, {u"M", 255},
                                                                {u"MM", 0},  {u"P", 255}, {u"LH", 255},
                                                                {u"LGT", 255}, {u"LT", 255}, {u"R", 255}};
    // Clearing comes first, so slots 10 to 18 are empty after a reset and only the first nine hold
    // defaults.
    for (auto& s : CallSuffixe) s = TCallSuffix{};
    for (size_t i = 0; i < 9; ++i) CallSuffixe[i] = TCallSuffix{vorgabe[i].first, vorgabe[i].second};
}

TCallSuffix ToPrefix::getCallSuffix(int i) const {
    // An invalid slot reads as slot 18, while setCallSuffix ignores it. Callers that need to tell
    // them apart must check the range themselves.
    if (i < 1 || i > 18) i = 18;
    return CallSuffixe[static_cast<size_t>(i - 1)];
}

void ToPrefix::setCallSuffix(int i, const TCallSuffix& s) {
    if (i < 1 || i > 18) return;
    TCallSuffix t = s;
    // IstCallSuffix compares with the stored text as it is, so the text has to be upper case here.
    // Three characters is also what the settings record can hold.
    t.C = Gross(t.C).substr(0, 3);
    CallSuffixe[static_cast<size_t>(i - 1)] = t;
}

bool ToPrefix::IstCallSuffix(const String& s, Byte& mark) const {
    const String t = Trim(s);
    if (t.empty()) return false;
    for (const auto& e : CallSuffixe)
        if (!e.C.empty() && e.C == t) {
            mark = e.D;
            return true;
        }
    // QRP counts as a suffix without a slot of its own and leaves mark as the caller set it.
    return t == u"QRP";
}

// ---------------------------------------------------------------- special pairs

bool ToPrefix::SpecialCall(const String& c1, const String& c2, Byte& Laenge, bool vorne) const {
    // Laenge starts as the full length of c1, is narrowed to 2 or 3 where a listed pair matches,
    // and is set to 0 when the answer is false.
    Laenge = static_cast<Byte>(std::min<size_t>(c1.size(), 255));
    if (c2.size() == 1) {
        const Char c = c2[0];
        static const std::pair<std::u16string_view, std::u16string_view> zwei[] = {
            {u"SV", u"A"},     {u"JW", u"BS"}, {u"3Y", u"BP"}, {u"FR", u"BEGJT"}, {u"FT", u"GJTWXZ"},
            {u"FK", u"C"},     {u"FO", u"ACFM"}, {u"E5", u"NS"}, {u"JD", u"MO"}};
        static const std::pair<std::u16string_view, std::u16string_view> drei[] = {
            {u"3D2", u"CR"}, {u"VQ9", u"ADF"}, {u"ZK1", u"NS"}, {u"KH8", u"S"}, {u"VK9", u"CLMNWX"}};
        // Listed pairs are tested before the general letters, because only they set the shorter
        // length. "SV1XX" with "A" matches the first pair and gives length 2.
        for (const auto& [a, cs] : zwei)
            if (Beginnt(c1, a) && Enthaelt(cs, c)) {
                Laenge = 2;
                return true;
            }
        for (const auto& [a, cs] : drei)
            if (Beginnt(c1, a) && Enthaelt(cs, c)) {
                Laenge = 3;
                return true;
            }
        // With vorne set, fewer letters are accepted. A and P are in neither set, so "/P" is left
        // to the suffix test of the caller.
        if (Enthaelt(u"BCDEHJLNOQSTUVXYZ", c) || (!vorne && Enthaelt(u"FGIKMNRW", c))) return true;
    } else if (c2.size() == 2) {
        if (Beginnt(c1, u"GM") && (c2 == u"SH" || c2 == u"SC")) {
            Laenge = 2;
            return true;
        }
        static const std::u16string_view liste[] = {u"F1", u"FD", u"FF", u"LS", u"ND", u"RD", u"RP", u"SA",
                                                    u"SD", u"SQ", u"XA", u"XB", u"XC", u"XP", u"XL"};
        if (std::find(std::begin(liste), std::end(liste), c2) != std::end(liste)) return true;
    }
    if (!c2.empty() && IstNummerTeil(c2)) return true;
    Laenge = 0;
    return false;
}

// ---------------------------------------------------------------- split

void ToPrefix::OrdneCallUndPrefix(String& L, String& R) const {
    // On return L holds the call and R the prefix; R is empty when there is no separate prefix,
    // either because one side was blank or because both parts were joined in L.
    String T3 = Trim(L);
    const String T4 = Trim(R);
    if (T3.empty()) {
        L = T4;
        R.clear();
        return;
    }
    if (T4.empty()) return;
    if (IstNummerTeil(T4)) {
        L = L + u"/" + R;
        R.clear();
        return;
    }
    if (T3.size() > T4.size()) {
        // A shorter right part ending in three letters or three digits is not taken as a prefix,
        // and the two are joined.
        if (EndetDreier(T4)) {
            L = L + u"/" + R;
            R.clear();
        } else if (IstAdifEintrag(L)) {
            // The longer part is normally the call, but if it is itself an entity code the roles
            // are exchanged.
            std::swap(L, R);
        }
        return;
    }
    // From here the left part is the shorter one or equal in length, so it is the prefix
    // candidate: "DL" and "OE1XX" become L "OE1XX" and R "DL". A left part ending in three letters
    // or digits is dropped as a prefix.
    if (EndetDreier(T3)) T3.clear();
    L = T4;
    R = T3;
    if (IstAdifEintrag(L)) {
        L = T3;
        R = T4;
    }
}

Byte ToPrefix::BewerteTeile(const String& A, const String& B, const String& voll, bool frageErlaubt,
                            const TPrefixQSO* dbQSO) {
    // Result 1 joins A and B, 2 means A is the prefix of call B, and 3 means B is the prefix of
    // call A. "DL" with "OE1XX" gives 2, as the parts were exchanged. "OE1XX" with "DL" stays in
    // order, so B is a trailing prefix and the stored answer or the user decides between 3 and 1.
    String L = A, R = B;
    OrdneCallUndPrefix(L, R);
    if (R == B) return FrageSuffixAlsOrtskenner(B, voll, frageErlaubt, dbQSO) ? 3 : 1;
    return R.empty() ? 1 : 2;
}

String ToPrefix::CallZerlegen(const String& call, bool modusPrefix, Byte& suffixMark, bool frageErlaubt,
                              const TPrefixQSO* dbQSO) {
    suffixMark = 255;
    // A call of call characters alone (upper case) is its own answer: nothing to cut, change or split.
    if (call.size() <= 255 && std::all_of(call.begin(), call.end(), IstCallZeichen)) return call;
    // The copy is limited to 255 characters, the slashed zero is replaced by a plain 0 before it
    // could act as a separator, and voll keeps this form for the question and its stored answer.
    String s = call.substr(0, 255);
    std::replace(s.begin(), s.end(), u'\u00D8', u'0');
    s = Gross(s);
    const String voll = s;
    auto trenner = [&](size_t i) { return !IstCallZeichen(s[i]); };
    // Removes a separator that ends the text or is followed by another one, until none is left:
    // "DL1XX//P/" becomes "DL1XX/P". A single leading separator survives and yields an empty first
    // part.
    for (;;) {
        size_t p = String::npos;
        for (size_t i = 0; i < s.size(); ++i)
            if (trenner(i) && (i + 1 == s.size() || trenner(i + 1))) {
                p = i;
                break;
            }
        if (p == String::npos) break;
        s.erase(p, 1);
    }
    std::vector<String> t;
    {
        String teil;
        bool getrennt = false;
        for (size_t i = 0; i < s.size(); ++i) {
            if (trenner(i)) {
                t.push_back(teil);
                teil.clear();
                getrennt = true;
            } else {
                teil.push_back(s[i]);
            }
        }
        if (!getrennt) return s;
        t.push_back(teil);
    }
    auto joint = [](const String& a, const String& b) { return a + u"/" + b; };
    // Maps the result of BewerteTeile to the text wanted. A joined pair is the same in both modes;
    // in the other cases modusPrefix picks the prefix part and its absence the call part.
    auto wahl = [&](Byte r, const String& x, const String& y) -> String {
        if (r == 1) return joint(x, y);
        if (r == 2) return modusPrefix ? x : y;
        return modusPrefix ? y : x;
    };
    Byte laenge = 0;
    Byte mark = 255;
    // mark is kept between calls, because QRP is accepted without setting it. In "DL1XX/QRP/MM"
    // the last part is tested first and sets 0, and QRP then leaves that 0 in place.
    auto suffix = [&](const String& p) {
        const bool r = IstCallSuffix(p, mark);
        if (r) suffixMark = mark;
        return r;
    };
    const auto n = t.size();
    if (n == 2) {
        // The pair test must precede the suffix test: "SV1XX/A" stays whole although A is also a
        // default suffix, while "DL1XX/P" passes it and is cut to "DL1XX".
        if (SpecialCall(t[0], t[1], laenge, false)) return joint(t[0], t[1]);
        if (suffix(t[1])) return t[0];
        return wahl(BewerteTeile(t[0], t[1], voll, frageErlaubt, dbQSO), t[0], t[1]);
    }
    if (n == 3) {
        if (SpecialCall(t[0], t[1], laenge, false)) {
            // A special pair counts as one call in what follows, so "SV1XX/A/P" gives "SV1XX/A".
            const String Q = joint(t[0], t[1]);
            if (suffix(t[2])) return Q;
            return wahl(BewerteTeile(Q, t[2], voll, frageErlaubt, dbQSO), Q, t[2]);
        }
        if (suffix(t[2])) {
            if (suffix(t[1])) return t[0];
            return wahl(BewerteTeile(t[0], t[1], voll, frageErlaubt, dbQSO), t[0], t[1]);
        }
        // With the suffix in the middle, the third part is weighed against the first as if the
        // suffix were absent.
        if (suffix(t[1])) {
            if (SpecialCall(t[0], t[2], laenge, false)) return joint(t[0], t[2]);
            return wahl(BewerteTeile(t[0], t[2], voll, frageErlaubt, dbQSO), t[0], t[2]);
        }
        // Neither of the later parts is a suffix: the first two decide and the third is dropped.
        return wahl(BewerteTeile(t[0], t[1], voll, frageErlaubt, dbQSO), t[0], t[1]);
    }
    // With four parts the pair test uses the narrower letter set. Of the last two parts, the one
    // that is not a suffix becomes the prefix candidate.
    if (n == 4 && SpecialCall(t[0], t[1], laenge, true)) {
        String C = joint(t[0], t[1]);
        String R;
        if (suffix(t[3])) R = t[2];
        else if (suffix(t[2])) R = t[3];
        else R = t[2];
        OrdneCallUndPrefix(C, R);
        return modusPrefix ? R : C;
    }
    // Remaining cases of four or more parts use the first two only and put no question to the
    // user.
    String L = t[0], R = t[1];
    OrdneCallUndPrefix(L, R);
    return modusPrefix ? R : L;
}

String ToPrefix::CallAusCall(const String& call, bool abfrageDXCCSuffixErlaubt, const TPrefixQSO* dbQSO) {
    Byte b = 255;
    return CallZerlegen(call, false, b, abfrageDXCCSuffixErlaubt, dbQSO);
}

String ToPrefix::PrefAusCall(const String& call, bool abfrageDXCCSuffixErlaubt, const TPrefixQSO* dbQSO) {
    Byte b = 255;
    return CallZerlegen(call, true, b, abfrageDXCCSuffixErlaubt, dbQSO);
}

bool ToPrefix::CallhatPrefix(const String& call) {
    const String p = PrefAusCall(call);
    // Unsplit and joined calls give the same text in both modes, so only a different result shows
    // a separate prefix.
    return !p.empty() && p != CallAusCall(call);
}

Byte ToPrefix::GetCallSuffixNoStat(const String& call) {
    Byte b = 255;
    // The question is switched off, so asking for the mark never opens a dialog. The mark stays
    // 255 when no suffix with its own mark was found.
    CallZerlegen(call, true, b, false, nullptr);
    return b;
}

String ToPrefix::PrefAusCallMitSuffix(const String& call, Byte& suffixMark) {
    suffixMark = 255;
    return CallZerlegen(call, true, suffixMark, false, nullptr);
}

// ---------------------------------------------------------------- special-calls list and question

TStringList& ToPrefix::SpecialCalls() {
    InitSpecialCalls();
    return *TSSpecialCalls;
}

void ToPrefix::InitSpecialCalls() {
    std::lock_guard lock(specialMutex_);
    // The file is read once per object. If there is no directory or file, the list stays empty and
    // is not loaded again.
    if (TSSpecialCalls) return;
    TSSpecialCalls = std::make_unique<TStringList>(dupAccept, false, false);
    const String pfad = SpecialCallsPfad();
    if (pfad.empty()) return;
    std::ifstream in(StringToUtf8(pfad), std::ios::binary);
    std::string zeile;
    while (std::getline(in, zeile)) {
        // The file is opened in binary mode and written with CR LF, so the CR has to be removed
        // here; otherwise IndexOf would not find the entries.
        if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
        if (!zeile.empty()) TSSpecialCalls->Add(Utf8ToString(zeile));
    }
}

void ToPrefix::SpeichereSpecialCalls() {
    const String pfad = SpecialCallsPfad();
    if (pfad.empty() || !TSSpecialCalls) return;
    // The file is rewritten in full from the list in memory. Without a data directory the answers
    // last only as long as this object.
    std::ofstream out(StringToUtf8(pfad), std::ios::binary | std::ios::trunc);
    for (Integer i = 0; i < TSSpecialCalls->Count(); ++i) out << StringToUtf8((*TSSpecialCalls)[i]) << "\r\n";
}

bool ToPrefix::FrageSuffixAlsOrtskenner(const String& B, const String& voll, bool frageErlaubt,
                                        const TPrefixQSO* dbQSO) {
    if (!Allgemein()) return true;
    // Takes specialMutex_ itself and therefore has to run before the lock below.
    InitSpecialCalls();
    // An entry is the full call, a dash, the part in question and the answer as "+" or "-". For
    // "OE1XX/DL" with a yes it reads "OE1XX/DL-DL+".
    const String eintrag = voll + u"-" + B;
    {
        std::lock_guard lock(specialMutex_);
        if (TSSpecialCalls->IndexOf(eintrag + u"+") >= 0) return true;
        if (TSSpecialCalls->IndexOf(eintrag + u"-") >= 0) return false;
    }
    // When no question may be asked the part counts as a prefix, but this is not stored, so a
    // later call can still ask.
    if (!GlobPrefixMenue || !frageErlaubt) return true;
    auto merke = [&](bool ja) {
        {
            std::lock_guard lock(specialMutex_);
            TSSpecialCalls->Add(eintrag + (ja ? u"+" : u"-"));
        }
        SpeichereSpecialCalls();
        return ja;
    };
    TdbPrefix db(ePrefix);
    Integer datum = 0;
    if (dbQSO && !dbQSO->Datum.empty()) {
        datum = Dates().DateStringToDate(dbQSO->Datum, u"yyyy-mm-dd");
        if (datum < 0) datum = 0;
    }
    bool mm = false;
    const bool alt = GlobPrefixMenue;
    GlobPrefixMenue = false;  // no prefix choice inside the question
    const Byte r = db.FindePrefix(B, datum, nullptr, mm, nullptr, nullptr, nullptr, 1);
    GlobPrefixMenue = alt;
    // Non-zero means the part was not found as a prefix. The user is not asked, and the "no" is
    // remembered like a real answer.
    if (r != 0) return merke(false);

    String text = Uebersetze(u"Der Suffix \"xx\" im Rufzeichen \"xxx\" könnte ein Ortskenner für \"xxxx\" sein.");
    // The quotes belong to the search text: without them "xx" would also be found inside "xxx" and
    // "xxxx".
    auto ersetze = [&](const String& was, const String& durch) {
        const auto p = text.find(was);
        if (p != String::npos) text.replace(p, was.size(), durch);
    };
    ersetze(u"\"xx\"", u"\"" + B + u"\"");
    ersetze(u"\"xxx\"", u"\"" + voll + u"\"");
    ersetze(u"\"xxxx\"", u"\"" + db.DXCC() + u"/" + db.Country() + u"\"");
    String detail;
    if (dbQSO) {
        String land;
        // A second finder is used so that the hit held by db is not disturbed.
        TdbPrefix d2(ePrefix);
        if (!dbQSO->DXCC.empty() && d2.FindeDXCC(dbQSO->DXCC, true) == 0) land = d2.Country();
        detail = u"\r\n" + Uebersetze(u"Weitere Infos zum QSO:") + u" " + Uebersetze(u"Datum:") + dbQSO->Datum +
                 u" QTH:" + dbQSO->QTH + u" DXCC (bisher):" + dbQSO->DXCC + u"/" + land;
    }
    const bool ja = Messages().qkJaNeinFrage(
        Uebersetze(u"Präfixermittlung"), Uebersetze(u"Suffix als Ortskenner?"),
        text + u" " + Uebersetze(u"Soll er für dieses Rufzeichen zur DXCC-Ermittlung genutzt werden?") + detail, true);
    return merke(ja);
}

// ---------------------------------------------------------------- WPX prefix, older split

String ToPrefix::HolePrefixAusCall(const String& Call, bool wpxkonform) const {
    // Takes the first character as it is, even a digit, then everything up to the next digit and
    // the digits directly after it. "DL12ABC" gives "DL12" with wpxkonform and "DL1" without, as
    // the latter stops once three characters are reached. A call with no digit after its first
    // character is returned whole.
    if (Call.empty()) return {};
    String r(1, Call[0]);
    size_t i = 1;
    for (; i < Call.size(); ++i) {
        r.push_back(Call[i]);
        if (IstZ(Call[i])) {
            ++i;
            if (!wpxkonform && r.size() == 3) return r;
            while (i < Call.size() && IstZ(Call[i])) r.push_back(Call[i++]);
            return r;
        }
    }
    return r;
}

bool ToPrefix::SiehtAusWiePrefix(const String& Y, const String& X) const {
    if (Y.empty()) return false;
    // These endings belong to the call area X, so they must be ruled out before the pattern test,
    // which would accept several of them as prefixes.
    if (Enthaelt(u"ABCEGJMRT", Y[0])) {
        if ((Beginnt(X, u"SV") && Y == u"A") || (Beginnt(X, u"FO") && Y == u"M") || (Beginnt(X, u"JW") && Y == u"B") ||
            (Beginnt(X, u"FR") && Enthaelt(u"BEGJT", Y[0])) || (Beginnt(X, u"3D2") && Enthaelt(u"CR", Y[0])) ||
            (Beginnt(X, u"FO0") && Y == u"A"))
            return false;
    }
    if (Y.size() == 2 && Beginnt(X, u"GM") && Y == u"SH") return false;
    if (PasstZuITUMuster(Y.substr(0, 1), Y)) return true;
    return Y.size() > 1 && PasstZuITUMuster(Y.substr(0, 2), Y);
}

String ToPrefix::GetCallA98(const String& c, bool Haupt) const {
    const String s = Gross(c);
    std::array<String, 3> p;
    size_t k = 0;
    bool zweiterTrenner = false;
    size_t i = 0;
    for (; i < s.size(); ++i) {
        if (IstBZ(s[i])) {
            p[k].push_back(s[i]);
        } else {
            // Only three parts are kept; a third separator ends the scan.
            if (k == 2) break;
            ++k;
            if (k == 2) zweiterTrenner = true;
        }
    }
    // A blank stands in for an empty third part, so the tests on Z below still see that a second
    // separator was there.
    if (zweiterTrenner && p[2].empty()) p[2] = u" ";
    // Two passes close the gaps left by empty parts: "/DL1XX" ends up with the call in p[0].
    for (int n = 0; n < 2; ++n) {
        if (p[0].empty()) {
            p[0] = p[1];
            p[1] = p[2];
            p[2].clear();
        }
        if (p[1].empty()) {
            p[1] = p[2];
            p[2].clear();
        }
    }
    if (p[1].empty()) return p[0];
    // The longer part becomes X, the call; on equal length the second one does. yIstB records that
    // Y stood behind X.
    const bool xIstB = p[1].size() >= p[0].size();
    String X = xIstB ? p[1] : p[0];
    String Y = xIstB ? p[0] : p[1];
    bool yIstB = !xIstB;
    String Z = p[2];
    // Y stays a prefix only if it looks like one and does not simply trail the call. In "DL/OE1XX"
    // DL stays in Y. In "SV1XX/A" the A moves to Z and is joined again below, giving "SV1XX/A".
    if (!Y.empty() && (!SiehtAusWiePrefix(Y, X) || (Z.empty() && yIstB))) {
        if (Z.empty()) {
            Z = Y;
            Y.clear();
        } else if (SiehtAusWiePrefix(Z, X)) {
            std::swap(Y, Z);
        }
    }
    if ((Z.size() == 1 && Enthaelt(u"ABCEGJMRT", Z[0])) || Z.size() == 2) {
        const bool zusammen = (Beginnt(X, u"SV") && Z == u"A") || (Beginnt(X, u"FO") && Z == u"M") ||
                              (Beginnt(X, u"JW") && Z == u"B") ||
                              (Beginnt(X, u"FR") && Z.size() == 1 && Enthaelt(u"BEGJT", Z[0])) ||
                              (Beginnt(X, u"3D2") && (Z == u"C" || Z == u"R")) || (Beginnt(X, u"FO0") && Z == u"A") ||
                              (Beginnt(X, u"GM") && Z == u"SH");
        if (zusammen) {
            X = X + u"/" + Z;
            Z.clear();
        }
    }
    if (Haupt) return X;
    return Y.empty() ? X : Y;
}

// ---------------------------------------------------------------- input test

Byte ToPrefix::strTest(enumStrTest e, const String& sorig, String& sresult, bool mitSuche) {
    // Returns 0 for refused input. For calls, 3 is one of the listed words, 2 a call opening with
    // one of the three usual forms, and 1 another acceptable one. sresult may be set even when 0
    // is returned, and is untouched for blank input.
    const String t = Trim(Gross(sorig));
    if (t.empty()) return 0;
    switch (e) {
        case eStrCall: {
            static const std::u16string_view woerter[] = {u"MARITIM", u"PORTABEL", u"MOBIL", u"AIR",
                                                          u"TRAINEE", u"REMOTE",   u"QRP"};
            if (std::find(std::begin(woerter), std::end(woerter), t) != std::end(woerter)) {
                sresult = t;
                return 3;
            }
            const auto slash = t.find(u'/');
            // A slash within the first five characters suggests a leading prefix. If that part
            // passes the prefix test, its result stands for the whole text.
            if (slash != String::npos && slash < 5) {
                String dummy;
                const Byte r = strTest(eStrPrefix, t.substr(0, slash), dummy, false);
                sresult = t;
                if (r != 0) return r;
            }
            if (t.size() < 3 || t.size() > 19) return 0;
            sresult = t;
            Byte r = std::all_of(t.begin(), t.end(), [](Char c) { return c == u'/' || IstBZ(c); }) ? 1 : 0;
            const bool mitSlash = slash != String::npos;
            if (r == 1 && mitSlash) {
                const String c = CallAusCall(t);
                // The split removed something, so the remaining call is tested instead and sresult
                // receives the shorter text.
                if (c != t) return strTest(eStrCall, c, sresult, mitSuche);
            }
            if (r == 1 && !mitSlash && DreierForm(t)) r = 2;
            if (r == 1 && !mitSlash &&
                ((IstB(t[0]) && IstB(t[1]) && IstB(t[2])) || (IstZ(t[0]) && IstZ(t[1]))))
                r = 0;
            const auto j = std::find_if(t.begin(), t.end(), IstZ);
            if (j == t.end()) return 0;
            // jp counts from 1. Without a slash the first digit must be among the first three
            // characters; with one it may come up to three places after the slash, so position 6
            // is the limit for "OE/DL1XX".
            const auto jp = static_cast<size_t>(j - t.begin()) + 1;
            if (!mitSlash && jp > 3) return 0;
            if (mitSlash && jp > slash + 1 + 3) return 0;
            return r;
        }
        case eStrDXCC:
        case eStrDXCC3:
        case eStrDXCC4: {
            if (mitSuche) {
                TdbPrefix db(ePrefix);
                if (db.FindeDXCC(t, true) == 0) {
                    sresult = db.DXCC();
                    return 1;
                }
            } else if (t.size() <= 3 && t != u"USA" && t != u"DDR" && t != u"GDR" && t != u"FRG" && t != u"BRD") {
                sresult = t;
                if (!AlleBZ(t)) return 0;
                if (t.size() == 2) return IstZ(t[0]) && IstZ(t[1]) ? 0 : 1;
                if (t.size() == 3) return DreierForm(t) ? 1 : 0;
                return 1;
            }
            // Only eStrDXCC3 searches the country names from three characters on, the other two
            // from four. A short form such as "USA", which is kept out of the shape test above,
            // therefore gets this far only with eStrDXCC3.
            if ((e == eStrDXCC3 && t.size() >= 3) || t.size() >= 4) {
                sresult = FindeSuchwortInCountrynamen(t, true);
                return sresult.empty() ? 0 : 1;
            }
            return 0;
        }
        case eStrPrefix: {
            if (t.size() > 5) return 0;
            sresult = t;
            Byte r = AlleBZ(t) ? 1 : 0;
            bool form = true;
            if (t.size() == 2) form = !(IstZ(t[0]) && IstZ(t[1]));
            else if (t.size() == 3) form = DreierForm(t);
            else if (t.size() >= 4) form = false;
            if (!form) r = 0;
            if (mitSuche) {
                TdbPrefix db(ePrefix);
                if (db.FindePrefixHeute(t, false, nullptr, nullptr, nullptr, 1) == 0) {
                    // A text of unusual shape is accepted only if the table holds exactly that
                    // prefix or code. One of regular shape stays valid without a hit, and a hit
                    // replaces sresult by the table's prefix.
                    if (!form && AlleBZ(t) && (db.Prefix() == t || db.DXCC() == t)) r = 1;
                    else if (form && r == 1) sresult = db.Prefix();
                }
            }
            return r;
        }
        default: return 0;
    }
}

// ---------------------------------------------------------------- lists and searches

void ToPrefix::PruefeStand() {
    // Functions that use a cache call this first. References and pointers into the caches become
    // invalid once the tables' state has changed.
    if (cacheStand_ == PrefixTabellenStand()) return;
    // A prefix table changed since the caches were filled: none of them may answer any more.
    PrefixListeMitDel.reset();
    PrefixListeOhneDel.reset();
    TSDXCCCountry.reset();
    tsCacheAdifCountry_.reset();
    dictDXCC_.reset();
    cacheStand_ = PrefixTabellenStand();
}

void ToPrefix::LeereCaches() {
    // With the remembered state at 0, the following check drops the caches as soon as the tables
    // report any other value.
    cacheStand_ = 0;
    PruefeStand();
}

std::map<String, TPrefix>& ToPrefix::DictDXCC() {
    PruefeStand();
    // Created empty; filling it is left to the caller.
    if (!dictDXCC_) dictDXCC_ = std::make_unique<std::map<String, TPrefix>>();
    return *dictDXCC_;
}

TStringList& ToPrefix::TSCacheAdifCountry() {
    PruefeStand();
    if (!tsCacheAdifCountry_) tsCacheAdifCountry_ = std::make_unique<TStringList>(dupIgnore, true, true);
    return *tsCacheAdifCountry_;
}

void ToPrefix::getPrefixListe(TStringList& ts, bool mitDel, bool dxcc_wae, bool mitLand, bool mitDelKennung,
                              bool mitadifnr) {
    PruefeStand();
    const bool allg = Allgemein();
    // Decides whether this combination of options may be served from a cache and stored in it. The
    // two conditions exclude each other through mitDel.
    const bool ohneDelCache = dxcc_wae && !mitDel && ((!mitLand && !mitDelKennung) || allg);
    const bool mitDelCache = allg && dxcc_wae && mitDel;
    if (ohneDelCache && PrefixListeOhneDel) {
        ts.Assign(PrefixListeOhneDel.get());
        return;
    }
    if (mitDelCache && PrefixListeMitDel) {
        ts.Assign(PrefixListeMitDel.get());
        return;
    }
    TdbPrefix db(ePrefix);
    const auto& tab = db.Tabelle();
    Integer zeilen = 0;
    String letzte;
    auto zeile = [&](const TPrefix& r0) {
        TPrefix r = r0;
        if (dxcc_wae) {
            // In this mode a few areas are folded into their country: the GM/SC row appears as GM
            // "Scotland" and JW/B as JW, while GM/SH and JW/S are left out. The row is copied
            // first because the table's own must not change.
            if (r.Prefix == u"GM/SH" || r.Prefix == u"JW/S") return;
            if (r.Prefix == u"GM/SC") {
                r.Prefix = u"GM";
                r.Country = u"Scotland";
            } else if (r.Prefix == u"JW/B") {
                r.Prefix = u"JW";
            }
        }
        String mark;
        if ((dxcc_wae && r.sel != u'H' && r.Prefix != u"GM" && r.Prefix != u"JW") || r.sel == u'D') mark = u"(-)";
        // Builds code;country;mark and optionally the number, for example "OE;Austria;[206]" for a
        // main row with ADIF number 206. FindeInPrefixListe relies on the code being followed by a
        // semicolon.
        String z = (dxcc_wae ? r.DXCC : r.WAE) + u";" + r.Country + u";" + mark;
        if (mitadifnr) z += u"[" + Strings().IntToStr(r.ADIFNr) + u"]";
        ts.Add(z);
        ++zeilen;
    };
    if (!dxcc_wae) {
        const auto& v = tab.Sortiert(enumPrefixKey::WAE);
        // Starting at "1" skips rows whose WAE code is blank, since those sort earlier.
        for (Integer p = tab.UntereGrenze(enumPrefixKey::WAE, u"1"); p < static_cast<Integer>(v.size()) && zeilen <= 10000; ++p) {
            const TPrefix& r = tab.Zeile(v[static_cast<size_t>(p)]);
            if (r.WAE == letzte) continue;
            // Equal codes are neighbours in this order, so one remembered value is enough. It is
            // set before the deletion test, so the first row of a code decides for all its rows.
            letzte = r.WAE;
            if (!mitDel) {
                TdbPrefix probe(ePrefix, db.Datenbank());
                probe.SetRecPrefixP(r);
                if (probe.IstDeleted()) continue;
            }
            zeile(r);
        }
    } else if (mitDel) {
        const auto& v = tab.Sortiert(enumPrefixKey::DXCCPrefix);
        for (Integer p = tab.UntereGrenze(enumPrefixKey::DXCCPrefix, u"1"); p < static_cast<Integer>(v.size()) && zeilen <= 10000; ++p) {
            const TPrefix& r = tab.Zeile(v[static_cast<size_t>(p)]);
            // Of each code only one row is listed: the first whose prefix is the code itself, with
            // or without a trailing dash, or that is marked H.
            if (!(r.Prefix == r.DXCC || r.Prefix == r.DXCC + u"-" || r.sel == u'H')) continue;
            if (r.DXCC == letzte) continue;
            letzte = r.DXCC;
            zeile(r);
        }
    } else {
        const auto& v = tab.Sortiert(enumPrefixKey::SelDXCC);
        // The order is by sel and then by code, so the rows marked H form one block that starts
        // here and ends at the first other mark.
        for (Integer p = tab.UntereGrenze(enumPrefixKey::SelDXCC, u"H"); p < static_cast<Integer>(v.size()) && zeilen <= 10000; ++p) {
            const TPrefix& r = tab.Zeile(v[static_cast<size_t>(p)]);
            if (r.sel != u'H') break;
            zeile(r);
        }
    }
    auto kopie = [&] {
        auto l = std::make_unique<TStringList>(dupAccept, true, false);
        for (Integer i = 0; i < ts.Count(); ++i) l->Add(ts[i]);
        return l;
    };
    if (ohneDelCache && !PrefixListeOhneDel) PrefixListeOhneDel = kopie();
    if (mitDelCache && !PrefixListeMitDel) PrefixListeMitDel = kopie();
}

bool ToPrefix::FindeInPrefixListe(const String& name, const TStringList& tsprefixe, bool mitDel,
                                  Integer& prefindex) const {
    // The semicolon ends the code, so a search for "K" cannot match a line that starts with
    // "KH6;".
    const String n = Trim(name) + u";";
    tsprefixe.Find(n, prefindex);
    if (prefindex < 0 || prefindex >= tsprefixe.Count()) return false;
    // Find may stop just before the wanted line, so one further line is tried. prefindex keeps its
    // last position even when the result is false.
    if (mitDel && !Beginnt(tsprefixe[prefindex], n)) {
        ++prefindex;
        if (prefindex >= tsprefixe.Count()) return false;
    }
    const String& z = tsprefixe[prefindex];
    const auto p = z.find(u';');
    return p != String::npos && z.substr(0, p + 1) == n;
}

String ToPrefix::FindeSuchwortInCountrynamen(const String& suchwort, bool nurhauptdxcc) {
    PruefeStand();
    if (!TSDXCCCountry) {
        TSDXCCCountry = std::make_unique<TStringList>();
        TdbPrefix db(ePrefix);
        const auto& tab = db.Tabelle();
        const auto& v = tab.Sortiert(enumPrefixKey::CountryPrefix);
        for (Integer p = tab.UntereGrenze(enumPrefixKey::CountryPrefix, u"0"); p < static_cast<Integer>(v.size()); ++p) {
            const TPrefix& r = tab.Zeile(v[static_cast<size_t>(p)]);
            // Each line is code;prefix;mark;COUNTRY; with the country in upper case. The search is
            // case-sensitive, so suchwort must be upper case as well.
            TSDXCCCountry->Add(r.DXCC + u";" + r.Prefix + u";" + (r.sel ? String(1, r.sel) : String()) + u";" +
                               Gross(r.Country) + u";");
        }
    }
    std::set<String> worte{suchwort};
    // A word found in an alternative country name also searches for the canonical name, which is
    // the one looked up in the list.
    for (const auto& [kanon, alt] : LaenderNamenTabelle())
        if (Gross(alt).find(suchwort) != String::npos) worte.insert(Gross(kanon));
    std::set<String> treffer;
    for (const auto& w : worte) {
        if (w.empty()) continue;
        for (Integer i = 0; i < TSDXCCCountry->Count(); ++i) {
            const String& z = (*TSDXCCCountry)[i];
            // The whole line is searched, so a word can match the code or prefix as well as the
            // country.
            if (z.find(w) == String::npos) continue;
            const String f1 = Strings().FindeWertCSV(1, z, false);
            if (f1 == u"-") continue;
            const String f3 = Strings().FindeWertCSV(3, z, false);
            if (nurhauptdxcc) {
                // The prefix field is left empty but its semicolon stays, so the mark is still the
                // third field. The set removes the duplicates this creates.
                if (f3 == u"H" || f3 == u"D") treffer.insert(f1 + u";;" + f3);
            } else {
                treffer.insert(f1 + u";" + Strings().FindeWertCSV(2, z, false) + u";" + f3);
            }
        }
    }
    String r;
    for (const auto& t : treffer) {
        // Hits are separated by blanks; FindeAlleDXCCAusSuchwort splits the text at them again.
        if (!r.empty()) r += u' ';
        r += t;
    }
    return r;
}

void ToPrefix::FindeAlleDXCCAusSuchwort(const String& suchworte, String& dxccs, String& prefixe) {
    dxccs.clear();
    prefixe.clear();
    std::set<String> ld, lp;
    TdbPrefix db(ePrefix);
    auto alleDerDXCC = [&](const String& d) {
        if (db.SearchDXCC(d, eDBLimitAll, eDBSearchCheckedGleich)) {
            do {
                // The search finds the first row of the code and the walk continues in key order,
                // so the first different code ends it.
                if (db.DXCC() != d) break;
                lp.insert(db.Prefix());
            } while (db.Naechste());
        }
    };
    std::vector<String> woerter;
    {
        String w;
        // The added blank closes the last word, so no extra step is needed after the loop.
        for (Char c : suchworte + u" ") {
            if (c == u' ') {
                if (!w.empty()) woerter.push_back(w);
                w.clear();
            } else {
                w.push_back(c);
            }
        }
    }
    for (const auto& W : woerter) {
        const String WU = Gross(W);
        String kand;
        // A word containing a semicolon is already a finished candidate. Others are tried as a
        // code first, and only words of three or more characters are then searched in the country
        // names.
        if (W.find(u';') != String::npos) {
            kand = W;
        } else if (db.FindeDXCC(WU, true) == 0) {
            kand = db.DXCC() + u";" + db.Prefix() + u";" + (db.Sel() ? String(1, db.Sel()) : String()) + u";";
        } else if (W.size() > 2) {
            kand = FindeSuchwortInCountrynamen(WU, false);
        }
        if (kand.empty()) continue;
        std::vector<String> kands;
        {
            String k;
            for (Char c : kand + u" ") {
                if (c == u' ') {
                    if (!k.empty()) kands.push_back(k);
                    k.clear();
                } else {
                    k.push_back(c);
                }
            }
        }
        for (const auto& k : kands) ld.insert(k.substr(0, k.find(u';')));
        std::vector<String> probe{WU};
        probe.insert(probe.end(), kands.begin(), kands.end());
        for (const auto& k : probe) {
            if (k.find(u';') != String::npos) {
                const String f1 = Strings().FindeWertCSV(1, k, false);
                const String f2 = Strings().FindeWertCSV(2, k, false);
                // Different fields name one row: "GM;GM/SH;" adds only that prefix. Equal fields,
                // as in "OE;OE;H;", stand for the country as a whole and add the prefixes of all
                // its rows.
                if (f1 != f2) {
                    if (db.FindeDXCCPrefix(f1, f2)) lp.insert(db.Prefix());
                } else {
                    alleDerDXCC(f1);
                }
            } else {
                alleDerDXCC(k);
            }
        }
    }
    if (!lp.empty() && db.SearchOhneDXCC()) {
        do {
            // Adds rows that refer to a collected prefix. lp grows during the walk, so a row added
            // here can bring in later rows that refer to it.
            if (!db.wiePref().empty() && lp.count(db.wiePref())) lp.insert(db.Prefix());
        } while (db.Naechste());
    }
    for (const auto& p : lp) prefixe += p + u",";
    for (const auto& d : ld) dxccs += d + u",";
}

bool ToPrefix::HatStateCounty(const String& dxcc) const {
    const String d = Trim(dxcc);
    return d == u"K" || d == u"KL7" || d == u"KH6" || d == u"KP5" || d == u"KP2" || d == u"KP4";
}

void ToPrefix::KorrekturPrefixDateiKV() {
    TdbPrefix db(ePrefix);
    db.KorrekturPrefixDateiKV();
}

// ---------------------------------------------------------------- registration

void RegistrierePrefixTabellen() {
    // Starts from the installed hooks and replaces three, so the others remain. The callbacks look
    // up Prefix() on each call and hold no pointer, but they need a started object.
    TReferenzHooks h = ReferenzHooks();
    h.PrefixStrTest = [](enumStrTest e, const String& sorig, String& sresult, bool mitSuche) {
        return Prefix().strTest(e, sorig, sresult, mitSuche);
    };
    h.CallAusCall = [](const String& call) { return Prefix().CallAusCall(call); };
    h.PrefAusCall = [](const String& call) { return Prefix().PrefAusCall(call); };
    SetReferenzHooks(std::move(h));
}
