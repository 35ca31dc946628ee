/*
 * Keeps the table of modes and translates between mode codes, mode texts, groups, award classes
 * and contest names. The constructor fills arrModi from kModi; from then on the one-character code
 * is the key, and GetModeCode is the way from a text to that code. The lists in arrModiZus, one
 * per mode in table order, are searched first, so what ModeHinzufuegen adds changes later answers
 * of GetModeCode and InMode. Reports, frequency segments and search terms are handled by separate
 * rules.
 */
#include "tables/ref/mode_table.h"
#include "foundation/lifetime.h"

#include "tables/ref/band_table.h"
#include "tables/ref/ref_settings.h"
#include "tables/ref/ref_text.h"

#include <cmath>
#include <initializer_list>
#include <vector>

using namespace kv::detail;

// The offer that ModeHinzufuegen starts from while arrModiZusTab is empty; it skips the blank
// slots.
const std::array<String, 20> StandardModiListe = {
    u"CW", u"SSB", u"AM", u"FM", u"RTTY", u"AMTOR", u"PACTOR", u"FAX", u"ATV", u"SSTV",
    u"sonstige", u"PSK", u"PACKET", u"", u"", u"", u"", u"", u"", u"",
};

namespace {

// Constant form of a row. The constructor copies it into a KV3Mode, whose group SetModeGruppe can
// change later.
struct ModeDef {
    char16_t code;
    const char16_t* name;
    enumModeGruppe gruppe;
    std::initializer_list<const char16_t*> namen;
    Byte gruppe_;
};

// The order is fixed: arrModiZus runs parallel to it, VergleichsName counts rows 5 to 10, and
// InMode and ModeHinzufuegen use list numbers from 0. A new row in the middle would shift them
// all. wNamen must hold the longest list of names, the eight of RTTY.
const ModeDef kModi[13] = {
    {u'a', u"CW", eModeGruppeCW, {u"A1A", u"A1"}, 1},
    {u'b', u"SSB", eModeGruppePhone, {u"USB", u"J3E", u"LSB"}, 2},
    {u'c', u"AM", eModeGruppePhone, {u"A3E", u"A3"}, 2},
    {u'd', u"FM", eModeGruppeFM, {u"F3E", u"F3"}, 3},
    {u'e', u"RTTY", eModeGruppeDigi, {u"MFSK", u"FSK", u"WSJT", u"FSK441", u"MT63", u"RY", u"OLIVIA", u"JT65"}, 4},
    {u'f', u"AMTOR", eModeGruppeDigi, {}, 4},
    {u'g', u"PACTOR", eModeGruppeDigi, {u"TOR"}, 0},
    {u'h', u"FAX", eModeGruppeDigi, {u"HELL"}, 0},
    {u'i', u"ATV", eModeGruppeDigi, {}, 0},
    {u'j', u"SSTV", eModeGruppePhone, {}, 0},
    {u'k', u"sonstige", eModeGruppeSonst, {}, 5},
    {u'l', u"PSK", eModeGruppeDigi, {u"PSK31", u"PSK-31", u"PSK63"}, 0},
    {u'm', u"PKT", eModeGruppeDigi, {u"PACKET", u"PR"}, 0},
};

struct FesteWorte {
    std::initializer_list<const char16_t*> worte;
    char16_t code;
};

// Last stage of GetModeCode, reached when neither the added lists nor the row names match. AMTOR
// therefore gets f by its name, although it also stands in the row for l, as long as sModeAMTOR
// keeps its initial text. GetModeCode does not consult the further names in kModi: JT65 gives l
// here, though it is listed under e there.
const FesteWorte kFesteWorte[] = {
    {{u"CW", u"A1A", u"A1"}, u'a'},
    {{u"SSB", u"PHONE", u"VOICE", u"USB", u"J3E", u"LSB"}, u'b'},
    {{u"AM", u"A3E", u"A3"}, u'c'},
    {{u"FM", u"F3E", u"F3"}, u'd'},
    {{u"RTTY", u"RTTY, HELL, MFSK, FSK, WSJT, FSK441, MT63, RY", u"RY", u"CLOVER", u"G-TOR", u"WINMOR", u"ROS",
      u"WSPR"},
     u'e'},
    {{u"TOR"}, u'g'},
    {{u"SAT"}, u'k'},
    {{u"PSK",   u"PSK31",    u"PSK-31", u"PSK63",   u"PSK125", u"BPSK31",   u"BPSK63",       u"BPSK125", u"DSTAR",
      u"DMR",   u"JT6M",     u"QPSK",   u"AGSM",    u"AMTOR",  u"APCO25",   u"C4FM",         u"DIGITALV",
      u"DIGITALVOICE", u"FREEDV", u"D4C", u"FSK31", u"JT4",    u"JT65",     u"JT9",          u"MSK",     u"THROB"},
     u'l'},
    {{u"PACKET", u"PKT", u"PR"}, u'm'},
};

// Compares whole words exactly, so a text to be matched has to arrive in capitals.
bool EinesVon(StringView s, std::initializer_list<const char16_t*> worte) {
    for (const char16_t* w : worte)
        if (s == w) return true;
    return false;
}

bool BeginntMitEinem(StringView s, std::initializer_list<const char16_t*> worte) {
    for (const char16_t* w : worte)
        if (StartsStr(w, s)) return true;
    return false;
}

String Ucase(StringView s) { return AnsiUpperCase(s); }

// Mode59 looks the mode up in this list and the next by exact comparison; a mode in neither, such
// as CW, gets a three-character report.
const std::initializer_list<const char16_t*> kPhoneModi = {u"SSB", u"USB", u"LSB", u"FM", u"AM",
                                                          u"DIGITALV", u"DIGITALVOICE", u"DSTAR",
                                                          u"FREEDV", u"DV", u"C4FM"};
const std::initializer_list<const char16_t*> kWeakModi = {u"JT65", u"FT8", u"FT4", u"MGM",
                                                         u"FSK441", u"ISCAT", u"PSK"};

// Contest reports carry the serial number behind the report: only the leading report is
// replaced, the characters after it stay. Returns the length of the report found at the start.
Integer ReportAmAnfang(StringView text, std::initializer_list<String> reports) {
    // An empty entry would be a prefix of anything, so it is skipped. The first entry that fits
    // wins, not the longest, so callers must put 599 before 59.
    for (const String& r : reports)
        if (!r.empty() && StartsStr(r, text)) return Length(r);
    return 0;
}

// Copy counts from 1, so len + 1 is the first character kept: 599012 with length 3 and the new
// text 59 becomes 59012.
void ErsetzeAnfang(String& text, Integer len, StringView neu) { text = String(neu) + Copy(text, len + 1); }

}  // namespace

// These texts stand for rows 5 to 10 in VergleichsName. The commas in sModeRTTY matter: while it
// has one, the text counts as a collection and the mode is shown as plain RTTY.
ToModi::ToModi()
    : sModeRTTY(u"RTTY, HELL, MFSK, FSK, WSJT, FSK441, MT63, RY"),
      sModeAMTOR(u"AMTOR"),
      sModePactor(u"PACTOR"),
      sModeSSTV(u"SSTV"),
      sModeATV(u"ATV"),
      sModeFAX(u"FAX") {
    // kModi is read with the size of arrModi, so arrModi must not be longer than that table.
    for (size_t i = 0; i < arrModi.size(); ++i) {
        const ModeDef& d = kModi[i];
        KV3Mode& m = arrModi[i];
        m.code = d.code;
        m.Name = d.name;
        m.Gruppe = d.gruppe;
        size_t k = 0;
        for (const char16_t* n : d.namen) m.wNamen[k++] = n;
        m.Gruppe_ = d.gruppe_;
    }
}

// The index counts from 1, the array from 0.
Char ToModi::Index2ModeCode(Integer i) const {
    if (i < MinIndex() || i > MaxIndex()) return u' ';
    return arrModi[size_t(i - 1)].code;
}

// 0 means not found; callers test for it before they subtract 1.
Integer ToModi::ModeCode2Index(Char mc) const {
    for (Integer i = MinIndex(); i <= MaxIndex(); ++i)
        if (arrModi[size_t(i - 1)].code == mc) return i;
    return 0;
}

enumModeGruppe ToModi::GetModeGruppe(Char c) const {
    Integer i = ModeCode2Index(c);
    return i == 0 ? eModeGruppeNotDef : arrModi[size_t(i - 1)].Gruppe;
}

// Takes effect at once wherever the group is read, as in CodesDerGruppe, GetModeCode2Cab and
// GetModeCodeAward. An unknown code changes nothing.
void ToModi::SetModeGruppe(Char c, enumModeGruppe e) {
    Integer i = ModeCode2Index(c);
    if (i != 0) arrModi[size_t(i - 1)].Gruppe = e;
}

String ToModi::GetModeCode2Cab(Char c) const {
    switch (GetModeGruppe(c)) {
        case eModeGruppeCW:
            return u"CW";
        case eModeGruppeFM:
            return u"FM";
        case eModeGruppePhone:
            return u"PH";
        case eModeGruppeDigi:
            return u"RY";
        default:
            return String();
    }
}

// Works in two steps: the class follows from the group of the mode, then, with DXCC_DLD, a test of
// the text itself can override it. FT8 in no added list has no code and starts as eDXAWModeAndere,
// but its prefix turns it into eDXawModeDigital.
enumDXAwMode ToModi::GetModeCodeAward(StringView mode, bool DXCC_DLD) const {
    enumDXAwMode r;
    switch (GetModeGruppe(GetModeCode(mode))) {
        case eModeGruppeCW:
            r = eDXAWModeCW;
            break;
        case eModeGruppePhone:
            r = eDXAWModePhone;
            break;
        case eModeGruppeFM:
            // FM counts as phone with DXCC_DLD alone.
            r = DXCC_DLD ? eDXAWModePhone : eDXAWModeAndere;
            break;
        case eModeGruppeDigi:
            r = eDXawModeDigital;
            break;
        default:
            r = eDXAWModeAndere;
            break;
    }
    if (!DXCC_DLD) return r;
    String t = Trim(mode);
    if (EinesVon(t, {u"HELL", u"MFSK", u"FSK", u"WSJT", u"FSK441", u"MT63", u"THROB", u"RTTYM", u"OLIVIA",
                     u"CONTESTIA", u"ISCAT"}) ||
        BeginntMitEinem(mode, {u"VARA", u"FT4", u"FT8", u"PSK", u"BPSK", u"QPSK", u"FSK", u"MFSK", u"JT"}))
        r = eDXawModeDigital;
    return r;
}

Char ToModi::DXAwMode2Char(enumDXAwMode e) {
    switch (e) {
        case eDXAWModeCW:
            return u'2';
        case eDXAWModePhone:
            return u'1';
        case eDXAWModeAndere:
            return u'9';
        case eDXawModeDigital:
            return u'3';
        default:
            return u'0';
    }
}

// Reverses DXAwMode2Char. It also accepts 4 for eDXAWModeAndere, which that method writes as 9;
// other characters, 0 included, give eDXAwModeKeiner.
enumDXAwMode ToModi::Char2DXAwMode(Char c) {
    switch (c) {
        case u'2':
            return eDXAWModeCW;
        case u'1':
            return eDXAWModePhone;
        case u'4':
        case u'9':
            return eDXAWModeAndere;
        case u'3':
            return eDXawModeDigital;
        default:
            return eDXAwModeKeiner;
    }
}

String ToModi::GetModeCode2string(Char mode, StringView sfreq) const {
    String r;
    switch (mode) {
        case u'a': r = u"CW"; break;
        case u'b': r = u"SSB"; break;
        case u'c': r = u"AM"; break;
        case u'd': r = u"FM"; break;
        // A text without a comma is a single name and is shown as it stands; the collection is
        // shortened to RTTY.
        case u'e': r = Pos(u',', sModeRTTY) == 0 ? sModeRTTY : String(u"RTTY"); break;
        case u'f': r = sModeAMTOR; break;
        case u'g': r = sModePactor; break;
        case u'h': r = sModeFAX; break;
        case u'i': r = sModeATV; break;
        case u'j': r = sModeSSTV; break;
        case u'k': r = RefUebersetze(u"sonstige"); break;
        case u'l': r = u"PSK"; break;
        case u'm': r = u"PKT"; break;
        default: return String();
    }
    // FT8 and FT4 have no row of their own. Their name is answered if GetModeCode assigns it to
    // this very mode, which the fixed words do not do, so it normally takes an entry in
    // arrModiZus. The frequency, in kHz, must also be one of the calling frequencies.
    if (mode > u'd' && !sfreq.empty()) {
        if (mode == GetModeCode(u"FT8") && SpecialFreq2Modestring(sfreq) == u"FT8") r = u"FT8";
        if (mode == GetModeCode(u"FT4") && SpecialFreq2Modestring(sfreq) == u"FT4") r = u"FT4";
    }
    return r;
}

String ToModi::SpecialFreq2Modestring(StringView sfreq) const {
    // Whole kHz are compared, so 14074.3 is tested as 14074. FT4 is asked first and wins if both
    // tests accept the frequency.
    double khz = std::nearbyint(RefStrToFloat(sfreq));
    if (Baender().TestFT4Freq(khz)) return u"FT4";
    if (Baender().TestFT8Freq(khz)) return u"FT8";
    return String();
}

String ToModi::alleModi() const {
    String s;
    for (const KV3Mode& m : arrModi) s += m.code;
    return s;
}

// Reads the groups as they are now. With the initial table eModeGruppeDigi gives efghilm; j is
// absent because SSTV is grouped with phone.
String ToModi::CodesDerGruppe(enumModeGruppe g) const {
    String s;
    for (const KV3Mode& m : arrModi)
        if (m.Gruppe == g) s += m.code;
    return s;
}

String ToModi::alleModiDigital() const { return CodesDerGruppe(eModeGruppeDigi); }

bool ToModi::ModeIstDigital(StringView mode) const {
    enumModeGruppe g = GetModeGruppe(GetModeCode(mode));
    return g == eModeGruppeDigi || g == eModeGruppeFT8FT4;
}

// i counts from 0 here, one less than the mode index.
String ToModi::GetModiZus(Integer i) const {
    if (i < 0 || i >= AnzModiZus()) return String();
    return arrModiZus[size_t(i)];
}

void ToModi::AddModiZus(StringView s, Integer i) {
    if (i < 0 || i >= AnzModiZus()) return;
    arrModiZus[size_t(i)] = String(s);
}

void ToModi::ClearModiZus() {
    for (String& s : arrModiZus) s.clear();
}

String ToModi::GetModiZusTab(Integer i) const {
    if (i < 0 || i >= AnzModiZusTab()) return String();
    return arrModiZusTab[size_t(i)];
}

// Keeps the table free of duplicates and gaps. The search ends at the first empty slot, so
// emptying a single slot in the middle would let duplicates in behind it. When the table is full,
// a new name is dropped without notice.
void ToModi::AddModiZusTab(StringView s) {
    if (s.empty()) return;
    for (String& slot : arrModiZusTab) {
        if (slot == s) return;
        if (slot.empty()) {
            slot = String(s);
            return;
        }
    }
}

void ToModi::ClearModiZusTab() {
    for (String& s : arrModiZusTab) s.clear();
}

String ToModi::GetEinzelModiAlt(Integer i) const {
    if (i < 0 || i >= AnzEinzelModiAlt()) return String();
    return tsEinzelModi[i];
}

void ToModi::AddEinzelModiAlt(StringView s) {
    for (Integer i = 0; i < tsEinzelModi.Count(); ++i)
        if (tsEinzelModi[i] == s) return;
    tsEinzelModi.Add(String(s));
}

// ---- Mode texts ----

const String& ToModi::VergleichsName(Integer row) const {
    // row counts from 1 and must be within MinIndex and MaxIndex, as nothing checks it here. Rows
    // 5 to 10 answer the member texts in place of the table names.
    switch (row) {
        case 5: return sModeRTTY;
        case 6: return sModeAMTOR;
        case 7: return sModePactor;
        case 8: return sModeFAX;
        case 9: return sModeATV;
        case 10: return sModeSSTV;
        default: return arrModi[size_t(row - 1)].Name;
    }
}

// Searches in three stages, and the first hit decides: added lists, row names, fixed words. An
// added entry thus overrides the rest: JT65 in the list of RTTY gives e, otherwise l. RTTY itself
// is found through the fixed words while sModeRTTY is the long text.
Char ToModi::GetModeCode(StringView Mode) const {
    String d = Ucase(Trim(Mode));
    if (d.empty()) return u' ';
    // 2XSSB is read as SSB. A bare 2X leaves nothing, hence the second test for an empty text.
    if (StartsStr(u"2X", d)) d = Copy(d, 3, 255);
    if (d.empty()) return u' ';
    for (size_t i = 0; i < arrModiZus.size(); ++i) {
        if (arrModiZus[i].empty()) continue;
        String liste = Ucase(arrModiZus[i]);
        // Separators decide what counts as an entry, and the second condition covers the last one,
        // which has none behind it: JT65 in FT8,JT65 is found at 5, and 5 + 4 - 1 = 8 is the
        // length of the list.
        Integer p = Pos(d, liste);
        if (Pos(d + u";", liste) > 0 || (p > 0 && p + Length(d) - 1 == Length(liste)) ||
            StartsStr(d + u",", liste) || Pos(u"," + d + u",", liste) > 0 || Pos(u" " + d + u",", liste) > 0)
            return arrModi[i].code;
    }
    for (Integer row = MinIndex(); row <= MaxIndex(); ++row)
        if (SameText(d, VergleichsName(row))) return arrModi[size_t(row - 1)].code;
    for (const FesteWorte& f : kFesteWorte)
        if (EinesVon(d, f.worte)) return f.code;
    return u' ';
}

// Asks whether m2 falls under m1; an empty m2 is no restriction. The order of the arguments
// matters: CW, SSB, AM and FM as m1 also look into their added lists, the other names do not.
bool ToModi::InMode(StringView m1, StringView m2) const {
    if (m2.empty()) return true;
    String a = Ucase(Trim(m1));
    String b = Ucase(Trim(m2));
    // The part before the slash decides, so CW/A1 is compared as CW.
    if (Integer p = Pos(u'/', a)) a = Copy(a, 1, p - 1);
    if (a == b) return true;
    // A m2 made of blanks is empty after the trim, and the guard keeps it from counting as a list
    // entry.
    auto inListe = [&](Integer i) { return !b.empty() && Pos(b, Ucase(arrModiZus[size_t(i)])) > 0; };
    if (a == u"CW") return EinesVon(b, {u"A1A", u"A1"}) || inListe(0);
    if (a == u"SSB") return EinesVon(b, {u"USB", u"LSB", u"J3E"}) || inListe(1);
    if (a == u"AM") return EinesVon(b, {u"A3E", u"A3"}) || inListe(2);
    if (a == u"FM") return EinesVon(b, {u"F3E", u"F3"}) || inListe(3);
    if (a == u"A1A") return EinesVon(b, {u"CW", u"A1"});
    if (a == u"A1") return EinesVon(b, {u"A1A", u"CW"});
    if (a == u"A3E") return EinesVon(b, {u"AM", u"A3"});
    if (a == u"A3") return EinesVon(b, {u"A3E", u"AM"});
    if (a == u"F3E") return EinesVon(b, {u"FM", u"F3"});
    if (a == u"F3") return EinesVon(b, {u"F3E", u"FM"});
    if (a == u"USB") return EinesVon(b, {u"SSB", u"LSB", u"J3E"});
    if (a == u"LSB") return EinesVon(b, {u"USB", u"SSB", u"J3E"});
    if (a == u"J3E") return EinesVon(b, {u"USB", u"SSB", u"LSB"});
    return false;
}

// Adds the name to the list of its group and to the offer. Groups without a list here, such as
// PSK, leave the lists as they are, and just the offer grows.
void ToModi::ModeHinzufuegen(StringView NeuerMode, StringView Gruppe) {
    if (NeuerMode.empty()) return;
    std::array<String, 13> listen = arrModiZus;
    auto hinzu = [&](size_t i) {
        // A name whose text already occurs in the list is not appended.
        if (Pos(NeuerMode, listen[i]) > 0) return;
        listen[i] = listen[i].empty() ? String(NeuerMode) : listen[i] + u"," + String(NeuerMode);
    };
    if (Gruppe == u"CW") hinzu(0);
    if (Gruppe == u"SSB") hinzu(1);
    if (Gruppe == u"AM") hinzu(2);
    if (Gruppe == u"FM") hinzu(3);
    // While sModeRTTY is a collection, the caller may name the group by the short RTTY or by the
    // whole text.
    if ((Gruppe == u"RTTY" && Pos(u',', sModeRTTY) > 0) || Gruppe == sModeRTTY) hinzu(4);
    if (Gruppe == sModeAMTOR) hinzu(5);
    if (Gruppe == sModePactor) hinzu(6);
    if (Gruppe == sModeFAX) hinzu(7);
    if (Gruppe == sModeATV) hinzu(8);
    if (Gruppe == sModeSSTV) hinzu(9);
    ClearModiZus();
    for (size_t i = 0; i < listen.size(); ++i) AddModiZus(listen[i], Integer(i));

    // The offer is copied before the table is cleared. The new name goes in last and AddModiZusTab
    // drops duplicates, so the existing order is kept; in a full table it is the new name that
    // gets lost.
    std::vector<String> angebot;
    for (const String& s : arrModiZusTab)
        if (!s.empty()) angebot.push_back(s);
    if (angebot.empty())
        for (const String& s : StandardModiListe)
            if (!s.empty()) angebot.push_back(s);
    angebot.emplace_back(NeuerMode);
    ClearModiZusTab();
    for (const String& s : angebot) AddModiZusTab(s);
}

// The rules run from top to bottom on r, and a later one can pick up the result of an earlier one.
// submode keeps the input in capitals unless a rule sets its own. BPSK31 becomes PSK31 and then
// PSK, with submode BPSK31; PACTOR III becomes PAC3 and then PAC, with submode PAC3.
String ToModi::ModeErsetzung(StringView wert, String& submode) const {
    String r = Ucase(wert);
    submode = r;
    auto ist = [&r](std::initializer_list<const char16_t*> w) { return EinesVon(r, w); };
    auto beginnt = [&r](const char16_t* w) { return StartsStr(w, r); };
    auto setze = [&](const char16_t* neu, const char16_t* sub = nullptr) {
        r = neu;
        if (sub) submode = sub;
    };
    if (beginnt(u"CHIP")) setze(u"CHIP");
    if (ist({u"CLOVER"})) setze(u"CLO", u"CLO");
    if (ist({u"PCW"})) setze(u"CW");
    if (beginnt(u"DOMINO")) setze(u"DOMINO");
    if (ist({u"HFSK"})) setze(u"HELL");
    if (ist({u"HELLSCHREIBER"})) setze(u"HELL", u"HELL");
    if (Pos(u"HELL", r) > 0) setze(u"HELL");
    if (beginnt(u"ISCAT")) setze(u"ISCAT");
    // JT44 shares the prefix but stays a mode of its own.
    if (beginnt(u"JT4") && r != u"JT44") setze(u"JT4");
    if (beginnt(u"JT65")) setze(u"JT65");
    if (beginnt(u"JT9")) setze(u"JT9");
    if (beginnt(u"MFSK")) setze(u"MFSK");
    if (ist({u"FT4", u"JSO"})) setze(u"MFSK");
    if (ist({u"VARA HF", u"VARA FM", u"VARAC"})) setze(u"DYNAMIC");
    if (beginnt(u"OLIVIA")) setze(u"OLIVIA");
    if (beginnt(u"OPERA")) setze(u"OPERA");
    if (ist({u"PACKET"})) setze(u"PKT");
    if (ist({u"A3J", u"J3E", u"PHONE", u"VOICE"})) setze(u"SSB", u"SSB");
    if (ist({u"USB", u"LSB"})) setze(u"SSB");
    if (ist({u"A1"})) setze(u"CW");
    if (ist({u"ASCII"})) setze(u"RTTY", u"ASCI");
    if (ist({u"ASCI"})) setze(u"RTTY");
    if (ist({u"PACTOR"})) setze(u"PAC", u"PAC");
    if (ist({u"PACTOR II"})) setze(u"PAC2", u"PAC2");
    if (ist({u"PACTOR III"})) setze(u"PAC3", u"PAC3");
    // Must follow the PACTOR rules, whose results PAC2 and PAC3 it folds into PAC.
    if (ist({u"PAC2", u"PAC3", u"PAC4"})) setze(u"PAC");
    if (ist({u"PAX2"})) setze(u"PAX");
    if (ist({u"PSK", u"BPSK", u"BPSK31", u"QPSK"})) setze(u"PSK31");
    if (ist({u"BPSK63"})) setze(u"PSK63", u"PSK63");
    if (ist({u"PSK125F"})) setze(u"PSK125", u"PSK125");
    if (ist({u"Q15X25"})) setze(u"Q15");
    if (ist({u"THROB"})) setze(u"THRB", u"THRB");
    if (ist({u"THRBX"})) setze(u"THRB");
    if (ist({u"AMTOR"})) setze(u"TOR", u"TOR");
    if (ist({u"AMTORFEC", u"GTOR"})) setze(u"TOR");
    // Must come before the hyphen is removed, or the prefix would no longer fit.
    if (beginnt(u"ROS-")) setze(u"ROS");
    // Removes the first hyphen. This has to precede the PSK rule: PSK-2K becomes PSK2K and is left
    // alone there.
    if (Integer p = Pos(u'-', r)) Delete(r, p, 1);
    if (ist({u"FSK"})) setze(u"FSK31");
    if (beginnt(u"PSK") && r != u"PSK2K") setze(u"PSK");
    if (ist({u"SIM31"})) setze(u"PSK");
    if (beginnt(u"QRA")) setze(u"QRA");
    return Ucase(r);
}

// Fits a report to the mode: two characters for phone, the text from RefVRSTdigi or -01 for the
// modes in kWeakModi, three characters for the rest. Standard values and presets are replaced,
// while a differing report, such as 57 in SSB, stays.
void ToModi::Mode59(String& ersttext, StringView mode, bool contest, bool rcvd, StringView vorgabe) const {
    const String d = RefVRSTdigi(rcvd);
    const bool phone = EinesVon(mode, kPhoneModi);
    const bool weak = EinesVon(mode, kWeakModi);
    const String vorgabe2 = Copy(vorgabe, 1, 2);
    const String vorgabe3 = Copy(vorgabe, 1, 3);
    const String zielPhone = vorgabe.empty() ? String(u"59") : vorgabe2;
    // A preset of one or two characters cannot supply this report, so 599 takes its place.
    const String zielDrei = Length(vorgabe) > 2 ? vorgabe3 : String(u"599");
    const String zielWeak = d.empty() ? String(u"-01") : d;
    String& r = ersttext;

    if (phone && (r == u"599" || r == u"-01" || r == u"-1" || (!d.empty() && r == d) ||
                  (Length(vorgabe) == 3 && r == vorgabe)))
        r = zielPhone;
    if (!phone && !weak &&
        (r == u"59" || r == u"-01" || r == u"-1" || (!d.empty() && r == d) || (Length(r) == 2 && r == vorgabe2)))
        r = zielDrei;
    // An empty report equals the empty Copy of the preset, so it is filled in as well.
    if (weak && (r == u"599" || r == u"59" || r == Copy(vorgabe, 1, Length(r)))) r = zielWeak;

    // From here on a serial number behind the report has to survive, so the leading characters
    // alone are exchanged: 599012 in SSB without a preset becomes 59012.
    if (!contest) return;
    // "-1" with a digit behind it is a three-character dB report, otherwise the report "-1".
    auto minusEins = [&r] { return StartsStr(u"-1", r) ? (Length(r) >= 3 && IsDigit(r[2]) ? 3 : 2) : 0; };
    Integer n = 0;
    if (phone) {
        if (StartsStr(u"599", r) || StartsStr(u"-01", r)) n = 3;
        else if ((n = minusEins()) == 0) n = ReportAmAnfang(r, {d, Length(vorgabe) >= 3 ? vorgabe3 : String()});
        if (n > 0) ErsetzeAnfang(r, n, zielPhone);
    } else if (!weak) {
        // Without this exit 599012 would match the 59 below and grow to 5999012.
        if (StartsStr(zielDrei, r) || StartsStr(u"599", r)) return;  // already a three-character report
        if (StartsStr(u"-01", r)) n = 3;
        else if ((n = minusEins()) == 0) n = ReportAmAnfang(r, {d, String(u"59"), vorgabe2});
        if (n > 0) ErsetzeAnfang(r, n, zielDrei);
    } else {
        const String ziel = d.empty() ? String(u"-01") : RefRightPad(d, 3);
        if (StartsStr(ziel, r) || (!d.empty() && StartsStr(d, r))) return;
        // With 59 in front of 599, the report 599012 would become -019012 in place of -01012.
        n = ReportAmAnfang(r, {String(u"599"), String(u"59"), vorgabe2});
        if (n > 0) ErsetzeAnfang(r, n, ziel);
    }
}

// Expects a text in MHz. Within a listed band, whatever lies outside the data and phone ranges
// counts as CW: 14.02 gives CW, 14.074 RTTY and 14.2 SSB.
String ToModi::ModeAusFreq(StringView Freq) const {
    struct Segment {
        Char band;
        double a, b, c;  // data (a, b], phone (b, c]; 0: none
    };
    // Lower limits are excluded, so they sit just under the first frequency meant: 7.0349 lets
    // 7.035 in.
    static const Segment kSeg[] = {
        {u'a', 1.8379, 1.84, 2},     {u'b', 3.5799, 3.6, 3.8},     {u'c', 7.0349, 7.045, 7.2},
        {u'd', 10.1399, 10.15, 0},   {u'e', 14.069, 14.112, 14.35}, {u'f', 18.1009, 18.11, 18.168},
        {u'h', 24.919, 24.929, 24.99},
    };
    const double f = RefStr2Double(Freq);
    const Char band = Baender().FreqS2Code(Freq);
    auto in = [f](double lo, double hi) { return f > lo && f <= hi; };
    Char code = u' ';
    // Bands g and i do not fit a Segment: g has a gap between data and phone, and i has phone on
    // both sides of data.
    if (band == u'g') {
        code = in(21.079, 21.12) ? u'e' : in(21.149, 21.45) ? u'b' : u'a';
    } else if (band == u'i') {
        code = in(29.199, 29.3) ? u'e' : (in(28.189, 29.199) || in(29.509, 29.7)) ? u'b' : u'a';
    } else {
        for (const Segment& s : kSeg) {
            if (s.band != band) continue;
            code = in(s.a, s.b) ? u'e' : (s.c > 0 && in(s.b, s.c)) ? u'b' : u'a';
        }
    }
    // A band without a rule gives no mode at all, in contrast to the CW default inside the listed
    // bands.
    if (code == u' ') return String();
    return GetModeCode2string(code, u"");
}

// Reads a search term, and the result tells what sresult holds: 4 for a string of mode codes, 2
// for a mode text, 0 for nothing recognised. Without mitBC the codes are never answered.
Byte ToModi::strTest(bool mitBC, StringView s, String& sresult) const {
    sresult.clear();
    String t = Ucase(RefErsetze(RefOhne(s, u' '), u"-", u"."));
    if (mitBC) {
        // Single modes are tried before groups, so CW is answered here by its own code a, while
        // ALLECW goes on to the whole group.
        for (Char c : alleModi()) {
            if (GetModeCode2string(c, u"") == t) {
                sresult = String(1, c);
                return 4;
            }
        }
        // In t the hyphen has become a dot, so the hyphenated words need this second form.
        const String roh = Ucase(RefOhne(s, u' '));
        if (EinesVon(t, {u"DIGITAL", u"DIGITALE", u"DIGITALN", u"DIGI"})) {
            sresult = alleModiDigital();
            return 4;
        }
        if (EinesVon(t, {u"CW", u"ALLECW", u"TELEGRAFIE", u"TELEGRAPHIE", u"MORSETELEGRAFIE", u"MORSETELEGRAPHIE",
                         u"MORSE", u"MORSEN"}) ||
            EinesVon(roh, {u"MORSE-TELEGRAFIE", u"MORSE-TELEGRAPHIE"})) {
            sresult = CodesDerGruppe(eModeGruppeCW);
            return 4;
        }
        if (EinesVon(t, {u"FM", u"ALLEFM"})) {
            sresult = CodesDerGruppe(eModeGruppeFM);
            return 4;
        }
        // With the initial groups this gives bcj, that is SSB, AM and SSTV; FM has a group of its
        // own.
        if (EinesVon(t, {u"PHONE", u"PH", u"ALLEPHONE", u"ALLEPH"})) {
            sresult = CodesDerGruppe(eModeGruppePhone);
            return 4;
        }
    }
    // Reached by names that are no display text, such as USB; the text itself is handed back, not
    // its code.
    if (GetModeCode(t) != u' ') {
        sresult = t;
        return 2;
    }
    return 0;
}

ToModi* oModi = nullptr;

ToModi& Modi() { return Gestartet(oModi, "ToModi"); }
