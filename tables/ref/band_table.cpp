/*
 * Converts between band codes, band names, wavelengths in metres and frequencies in MHz by
 * searching a table of 26 rows from front to back, so the first matching row decides. The
 * constructor copies the constant tables into the object; the lookups then find a row and read the
 * wanted field from it. SetBandgrenzenIARU replaces the active limits dFreqMin and dFreqMax, so
 * what a frequency is taken for depends on its last call. The list shortener and the free-text
 * reader near the end are built from these lookups.
 */
#include "tables/ref/band_table.h"
#include "foundation/lifetime.h"

#include "tables/ref/ref_settings.h"
#include "tables/ref/ref_text.h"

#include <cmath>
#include <initializer_list>
#include <vector>

using namespace kv::detail;

namespace {

// wert is the wavelength in metres (0.7 for 70 cm); alt1 and alt2 are further numbers accepted for
// the same band, -1 meaning none. The three min/max pairs are limits in MHz, one pair for each
// region of SetBandgrenzenIARU.
struct BandDef {
    char16_t code;
    const char16_t* name;
    const char16_t* gruppe;
    const char16_t* adif;
    double wert, alt1, alt2;
    const char16_t* freqName;
    double freqWert;
    const char16_t* cab;
    const char16_t* freqCab;
    double min1, max1, min2, max2, min3, max3;
    std::initializer_list<const char16_t*> alt;
};

// The position of a row is its band index, and the rows run from the shortest wavelength to the
// longest, an order that getListeFreqnamen and alleBaender pass on. The alternative names must be
// in upper case, because Name2Index compares them unconverted with an upper-case key. A lower
// limit such as 13.9999 lets 14.0 pass the strict lower test of Freq2Index.
const BandDef kBaender[26] = {
    {u't', u"0.6cm", u"", u"6mm", 0.006, -1, -1, u"47 GHz", 47088, u"47G", u"47G",
     47087.9999, 47200, 47000, 47200, 47000, 47200,
     {u"0,6", u"0.6", u"0.6 CM", u"0,6 CM", u"0.6CM", u"0,6CM", u"0.6 C", u"0,6 C", u"0.6C", u"0,6C", u"6MM",
      u"6 MM"}},
    {u's', u"1.2cm", u"SHF", u"1.25cm", 0.012, 1.2, -1, u"24 GHz", 24000, u"24G", u"24G",
     23999.9999, 24250, 23999.9999, 24250, 23999.9999, 24250,
     {u"1,2", u"1.2", u"1.2 CM", u"1,2 CM", u"1.2CM", u"1,2CM", u"1.2 C", u"1,2 C", u"1.2C", u"1,2C", u"1,25",
      u"1.25", u"1.25 CM", u"1,25 CM", u"1.25CM", u"1,25CM", u"1.25 C", u"1,25 C", u"1.25C", u"1,25C"}},
    {u'q', u"3 cm", u"SHF", u"3cm", 0.03, 3, -1, u"10 GHz", 10000, u"10G", u"10G",
     9999.9999, 10500, 9999.9999, 10500, 9999.9999, 10500, {u"3", u"3 CM", u"3CM", u"3 C", u"3C"}},
    {u'p', u"6 cm", u"SHF", u"6cm", 0.06, -1, -1, u"5,7 GHz", 5650, u"5.7G", u"5.7G",
     5649.9999, 5850, 5649.9999, 5850, 5649.9999, 5850, {u"6 CM", u"6CM", u"6 C", u"6C"}},
    {u'o', u"9 cm", u"SHF", u"9cm", 0.09, 9, -1, u"3,4 GHz", 3400, u"3.4G", u"3.4G",
     3399.9999, 3475, 3299.9999, 3500, 3299.9999, 3500, {u"9", u"9 CM", u"9CM", u"9 C", u"9C"}},
    {u'n', u"13 cm", u"SHF", u"13cm", 0.13, 0.12, 13, u"2,3 GHz", 2400, u"2.3G", u"2.3G",
     2319.9999, 2450, 2299.9999, 2450, 2299.9999, 2450, {u"13", u"13 CM", u"13CM", u"13 C", u"13C"}},
    {u'm', u"23 cm", u"SHF", u"23cm", 0.23, 23, -1, u"1,3 GHz", 1240, u"1.2G", u"1.2G",
     1239.9999, 1300, 1239.9999, 1300, 1239.9999, 1300, {u"23", u"23 CM", u"23CM", u"23 C", u"23C"}},
    {u'x', u"33 cm", u"SHF", u"33cm", 0.33, 33, -1, u"920 MHz", 902, u"902", u"902",
     901.9999, 928, 901.9999, 928, 901.9999, 928, {u"902", u"902MHZ"}},
    {u'l', u"70 cm", u"UKW", u"70cm", 0.7, -1, -1, u"435 MHz", 430, u"432", u"432",
     429.9999, 440, 419.9999, 450, 429.9999, 440, {u"70 CM", u"70CM", u"70 C", u"70C", u"435MHZ", u"435M"}},
    {u'y', u"1.25 m", u"UKW", u"1.25m", 1.25, -1, -1, u"222 MHz", 222, u"222", u"222",
     221.9999, 225, 221.9999, 225, 221.9999, 225, {u"222 M", u"222M", u"222MHZ"}},
    {u'k', u"2 m", u"UKW", u"2m", 2, -1, -1, u"145 MHz", 144, u"2M", u"144",
     143.9999, 146, 143.9999, 148, 143.9999, 148, {u"2", u"2 M", u"2M", u"145MHZ", u"145M", u"144M", u"144MHZ"}},
    {u'u', u"4 m", u"UKW", u"4m", 4, -1, -1, u"70 MHz", 70.01, u"4M", u"70",
     69.7999, 71, 69.7999, 71, 69.7999, 71, {u"4", u"4 M", u"4M", u"70M"}},
    {u'j', u"6 m", u"UKW", u"6m", 6, -1, -1, u"50 MHz", 50, u"6M", u"50",
     49.9999, 54, 49.9999, 54, 49.9999, 54, {u"6", u"6 M", u"6M", u"50M"}},
    {u'z', u"8 m", u"UKW", u"8m", 8, -1, -1, u"40 MHz", 40.7, u"8M", u"40",
     40.659, 40.7, 40.659, 40.7, 40.659, 40.7, {u"8", u"8 M", u"8M", u"41M"}},
    {u'i', u"10 m", u"KW", u"10m", 10, -1, -1, u"28 MHz", 28, u"10M", u"28000",
     27.9999, 29.7, 27.9999, 29.7, 27.9999, 29.7, {u"10", u"10 M", u"10M", u"28M"}},
    {u'h', u"12 m", u"KW", u"12m", 12, -1, -1, u"25 MHz", 24.89, u"12M", u"25000",
     24.889, 25, 24.889, 25, 24.889, 25, {u"12", u"12 M", u"12M", u"25M"}},
    {u'g', u"15 m", u"KW", u"15m", 15, -1, -1, u"21 MHz", 21, u"15M", u"21000",
     20.9999, 21.45, 20.9999, 21.45, 20.9999, 21.45, {u"15", u"15 M", u"15M", u"21M"}},
    {u'f', u"17 m", u"KW", u"17m", 17, -1, -1, u"18 MHz", 18.1, u"17M", u"18000",
     18.0679, 18.1681, 18.0679, 18.1681, 18.0679, 18.1681, {u"17", u"17 M", u"17M", u"18M"}},
    {u'e', u"20 m", u"KW", u"20m", 20, -1, -1, u"14 MHz", 14, u"20M", u"14000",
     13.9999, 14.35, 13.9999, 14.35, 13.9999, 14.35, {u"20", u"20 M", u"20M", u"14M"}},
    {u'd', u"30 m", u"KW", u"30m", 30, -1, -1, u"10 MHz", 10.1, u"30M", u"10000",
     10.099, 10.2, 10.099, 10.2, 10.099, 10.2, {u"30", u"30 M", u"30M"}},
    {u'c', u"40 m", u"KW", u"40m", 40, -1, -1, u"7 MHz", 7, u"40M", u"7000",
     6.9999, 7.2, 6.9999, 7.3, 6.9999, 7.2, {u"40", u"40 M", u"40M", u"7M"}},
    {u'v', u"60 m", u"KW", u"60m", 60, -1, -1, u"5 MHz", 5.352, u"60M", u"5000",
     5.35149, 5.3665, 5.35149, 5.3665, 5.35149, 5.3665, {u"60", u"60 M", u"60M"}},
    {u'b', u"80 m", u"KW", u"80m", 80, -1, -1, u"3,5 MHz", 3.5, u"80M", u"3500",
     3.4999, 3.9, 3.4999, 4, 3.4999, 3.9, {u"80", u"80 M", u"80M"}},
    {u'a', u"160 m", u"KW", u"160m", 160, -1, -1, u"1,8 MHz", 1.815, u"160M", u"1800",
     1.809, 2, 1.7999, 2, 1.7999, 2, {u"160", u"160 M", u"160M"}},
    {u'w', u"630 m", u"", u"630m", 630, -1, -1, u"", 0.472, u"630M", u"630M",
     0.472, 0.479, 0.472, 0.479, 0.472, 0.479, {u"630", u"630 M", u"630M"}},
    {u'r', u"2190m", u"", u"2190m", 2190, 2189, -1, u"", 0.137, u"2190M", u"2190M",
     0.1356999, 0.1378, 0.1356999, 0.1378, 0.1356999, 0.1378,
     {u"2189", u"2189 M", u"2189M", u"2190", u"2190 M", u"2190M"}},
};

// A band may have several slots, and their order matters: FirstSlotFreq takes the first, so 'c'
// gives 7.071 and not 7.074. The values are MHz.
const TBandFreqSlot kFT8[22] = {
    {1.84, u'a'},    {3.573, u'b'},  {5.357, u'v'},  {7.071, u'c'},   {7.074, u'c'},   {10.133, u'd'},
    {10.136, u'd'},  {14.071, u'e'}, {14.074, u'e'}, {18.1, u'f'},    {21.074, u'g'},  {21.076, u'g'},
    {24.915, u'h'},  {28.074, u'i'}, {50.303, u'j'}, {50.31, u'j'},   {50.313, u'j'},  {50.323, u'j'},
    {50.33, u'j'},   {70.154, u'u'}, {144.174, u'k'}, {432.174, u'l'},
};

// Here each band has one slot at most. A band without one, such as 'a', falls back to the
// frequency of its table row in GetFreqWert.
const TBandFreqSlot kFT4[10] = {
    {3.575, u'b'},  {7.047, u'c'},  {10.14, u'd'},  {14.08, u'e'},  {18.104, u'f'},
    {21.14, u'g'},  {24.919, u'h'}, {28.18, u'i'},  {50.318, u'j'}, {144.17, u'k'},
};

String NameKey(StringView s) { return UpperCase(Trim(s)); }

// A listed frequency in whole kilohertz; the table holds whole kHz only, so this is exact.
double SlotKHz(const TBandFreqSlot& slot) { return std::round(slot.Freq * 1000.0); }

// The comparison is exact, so KHz must be a whole number to match: 14074 is found, 14074.5 is not.
template <size_t N>
bool TestSlots(const std::array<TBandFreqSlot, N>& slots, double KHz) {
    for (const auto& slot : slots)
        if (slot.Code != u' ' && slot.Freq > 0 && SlotKHz(slot) == KHz) return true;
    return false;
}

// Gives the nearest listed frequency without asking whether it lies in the same band: 14200
// becomes 14074 with the FT8 slots. On a tie the earlier slot stays, so 14072.5 becomes 14071.
template <size_t N>
double RoundSlots(const std::array<TBandFreqSlot, N>& slots, double KHz) {
    double best = KHz;
    // This is also the greatest reach: a value 100000 kHz or more away from every slot comes back
    // unchanged, as 1296000 does.
    double bestDist = 100000.0;
    for (const auto& slot : slots) {
        // An unfilled slot must be left out, else its frequency 0 could win as the nearest one for
        // a low value.
        if (slot.Code == u' ' || slot.Freq <= 0) continue;
        double dist = std::fabs(SlotKHz(slot) - KHz);
        if (dist < bestDist) {
            bestDist = dist;
            best = SlotKHz(slot);
        }
    }
    return best;
}

template <size_t N>
double FirstSlotFreq(const std::array<TBandFreqSlot, N>& slots, Char code, double def) {
    for (const auto& slot : slots)
        if (slot.Code == code && slot.Freq > 0) return slot.Freq;
    return def;
}

// The lower end is excluded and the upper end included, the same rule as in Freq2Index.
bool InKHz(double f, double lo, double hi) { return f > lo && f <= hi; }

// Items of a comma text: separated by commas or blanks, double-quoted items kept whole.
std::vector<String> CommaItems(StringView s) {
    std::vector<String> items;
    size_t i = 0, n = s.size();
    auto skipBlanks = [&] {
        while (i < n && s[i] > 0 && s[i] <= u' ') ++i;
    };
    skipBlanks();
    while (i < n) {
        String item;
        if (s[i] == u'"') {
            ++i;
            while (i < n) {
                if (s[i] == u'"') {
                    // Two quotes in a row inside a quoted item stand for one quote character; a
                    // single one ends the item. Without a closing quote the item runs to the end
                    // of the text.
                    if (i + 1 < n && s[i + 1] == u'"') {
                        item += u'"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                item += s[i++];
            }
        } else {
            while (i < n && s[i] > u' ' && s[i] != u',') item += s[i++];
        }
        items.push_back(item);
        skipBlanks();
        if (i < n && s[i] == u',') {
            ++i;
            skipBlanks();
            // A comma at the very end is followed by one more, empty item, so "2M," gives two
            // items.
            if (i >= n) items.push_back(String());
        }
    }
    return items;
}

}  // namespace

ToBaender::ToBaender() {
    // The loop runs over arrBaender but reads kBaender at the same index, so arrBaender must not
    // have more rows than kBaender. A band added to one needs its place in the other.
    for (size_t i = 0; i < arrBaender.size(); ++i) {
        const BandDef& d = kBaender[i];
        TKv5Band& b = arrBaender[i];
        b.cCode = d.code;
        b.sName = d.name;
        b.Gruppe = d.gruppe;
        b.sNameADIF = d.adif;
        b.dWert = d.wert;
        b.dWertAlt1 = d.alt1;
        b.dWertAlt2 = d.alt2;
        b.sFreqName = d.freqName;
        b.dFreqWert = d.freqWert;
        b.dFreqMin1 = d.min1;
        b.dFreqMax1 = d.max1;
        b.dFreqMin2 = d.min2;
        b.dFreqMax2 = d.max2;
        b.dFreqMin3 = d.min3;
        b.dFreqMax3 = d.max3;
        // The limits of region 1 are active until SetBandgrenzenIARU is called.
        b.dFreqMin = d.min1;
        b.dFreqMax = d.max1;
        b.sNameCAB = d.cab;
        b.sFreqCAB = d.freqCab;
        size_t k = 0;
        // The length is not checked here: sNameAlt must have room for the longest list, the 20
        // names of the 1.2cm row. Entries left over stay empty and are skipped by Name2Index.
        for (const char16_t* a : d.alt) b.sNameAlt[k++] = a;
    }
    for (size_t i = 0; i < 22; ++i) FT8Freqs[i] = kFT8[i];
    for (size_t i = 0; i < 10; ++i) FT4Freqs[i] = kFT4[i];
}

// A blank is the code for "no band" here and in the other functions that return a code.
Char ToBaender::Index2BandCode(Integer i) const {
    if (i < MinIndex() || i > MaxIndex()) return u' ';
    return arrBaender[size_t(i)].cCode;
}

Integer ToBaender::BandC2Index(Char c) const {
    for (Integer i = MinIndex(); i <= MaxIndex(); ++i)
        if (arrBaender[size_t(i)].cCode == c) return i;
    return -1;
}

String ToBaender::Index2Bandname(Integer i, enumBandname e) const {
    if (i < MinIndex() || i > MaxIndex()) return String();
    const TKv5Band& b = arrBaender[size_t(i)];
    switch (e) {
        case eBandnameADIF:
            return b.sNameADIF;
        case eBandnameOhneLZ:
            return RefOhne(b.sName, u' ');
        // Removes the first blank and the first 'm' only: "20 m" becomes "20", while "3 cm"
        // becomes "3c".
        case eBandnameMin: {
            String s = b.sName;
            if (Integer p = Pos(u' ', s)) Delete(s, p, 1);
            if (Integer p = Pos(u'm', s)) Delete(s, p, 1);
            return s;
        }
        default:
            return b.sName;
    }
}

// The result is also empty for the known codes 'w' and 'r', whose rows have no frequency name.
String ToBaender::BandCode2Freqname(Char c) const {
    Integer i = BandC2Index(c);
    return i < 0 ? String() : arrBaender[size_t(i)].sFreqName;
}

String ToBaender::Code2BandName(Char c, bool adif) const {
    if (c == u'0') return u"all";
    Integer i = BandC2Index(c);
    if (i < 0) return u"???";
    return adif ? arrBaender[size_t(i)].sNameADIF : arrBaender[size_t(i)].sName;
}

String ToBaender::Code2CabName(Char c, bool Freq) const {
    if (c == u'0') return u"ALL";
    Integer i = BandC2Index(c);
    if (i < 0) return u"-";
    return Freq ? arrBaender[size_t(i)].sFreqCAB : arrBaender[size_t(i)].sNameCAB;
}

// Takes either form that Code2CabName can return, so "20M" and "14000" both give 'e'. Unlike in
// Name2Index the text is not trimmed, and the row fields are compared unconverted, so they must be
// in upper case.
Char ToBaender::CabName2Code(StringView s) const {
    String t = UpperCase(s);
    if (t == u"ALL") return u'0';
    if (t.empty()) return u' ';
    for (const TKv5Band& b : arrBaender)
        if (b.sFreqCAB == t || b.sNameCAB == t) return b.cCode;
    return u' ';
}

double ToBaender::Code2Freq(Char c, Char modecode) const {
    if (modecode == u'a' && c == u'b') return 3.52;
    if (modecode == u'b' && c == u'b') return 3.61;
    if (modecode == u'b' && c == u'e') return 14.126;
    Integer i = BandC2Index(c);
    return i < 0 ? 0.0 : arrBaender[size_t(i)].dFreqWert;
}

// Takes MHz and tests against the active limits. With those of region 1, 7.25 finds no band and
// gives -1; after SetBandgrenzenIARU(2) the upper limit is 7.3 and the same value is 40 m.
Integer ToBaender::Freq2Index(double r) const {
    for (Integer i = MinIndex(); i <= MaxIndex(); ++i) {
        const TKv5Band& b = arrBaender[size_t(i)];
        if (b.dFreqMin < r && r <= b.dFreqMax) return i;
    }
    // The 60 m band is accepted over a wider range than its row states, so 5.3 is found although
    // the row begins at 5.35149. This comes after the loop so that a matching row goes first.
    if (r >= 5.25 && r <= 5.45) return BandC2Index(u'v');
    return -1;
}

Char ToBaender::Freq2Code(double r) const {
    Integer i = Freq2Index(r);
    return i < 0 ? u' ' : arrBaender[size_t(i)].cCode;
}

Char ToBaender::FreqS2Code(StringView s) const { return Freq2Code(RefStr2Double(s)); }

// Returns the wavelength in metres, so 14.1 gives 20 and 0.7 stands for 70 cm; 0 means no band.
double ToBaender::Freq2Band(double f) const {
    if (f == 0) return 0;
    for (const TKv5Band& b : arrBaender)
        if (b.dFreqMin <= f && f <= b.dFreqMax) return b.dWert;
    if (f >= 5.25 && f <= 5.45) return 60;
    return 0;
}

String ToBaender::Freq2BandName(double d, enumBandname Mode) const {
    Integer i = Freq2Index(d);
    if (i < 0) {
        switch (Mode) {
            case eBandname5Zeichen:
                return u"     ";
            case eBandName4Zeichen:
                return u"    ";
            case eBandnameMitFrageZeichen:
                return u"???";
            default:
                return String();
        }
    }
    const TKv5Band& b = arrBaender[size_t(i)];
    String name = Trim(b.sName);
    switch (Mode) {
        case eBandnameADIF:
            return b.sNameADIF;
        case eBandname5Zeichen:
            return RefLeftPad(Copy(name, 1, 5), 5);
        case eBandName4Zeichen: {
            // The blank goes before the cut to four characters: "160 m" becomes "160m", where
            // cutting first would lose the unit.
            if (Integer p = Pos(u' ', name)) Delete(name, p, 1);
            return RefLeftPad(Copy(name, 1, 4), 4);
        }
        case eBandnameOhneLZ:
            return RefOhne(name, u' ');
        default:
            return name;
    }
}

String ToBaender::Freq2BandName(StringView s, enumBandname Mode) const {
    return Freq2BandName(RefStr2Double(s), Mode);
}

// Looks at the main wavelength only, not at dWertAlt1 and dWertAlt2 as Band2Freq does. 0.23 gives
// 'm', but 23 gives a blank.
Char ToBaender::Band2Code(double b) const {
    for (const TKv5Band& row : arrBaender)
        if (RefGleich5(row.dWert, b)) return row.cCode;
    return u' ';
}

String ToBaender::Band2Name(double B, bool adif) const {
    for (const TKv5Band& row : arrBaender)
        if (RefGleich5(row.dWert, B)) return adif ? row.sNameADIF : row.sName;
    return String();
}

// Accepts the alternative numbers too, so 0.23 and 23 both find the 23 cm row and give 1240. The
// row order settles what a bare number means: 3 is the 3 cm band, while 6 finds the 6 m row
// because the 6 cm row has no alternative number.
double ToBaender::Band2Freq(double B, StringView mode) const {
    if (B == 0) return 0;
    for (Integer i = MinIndex(); i <= MaxIndex(); ++i) {
        const TKv5Band& row = arrBaender[size_t(i)];
        // The test for a positive value keeps the filler -1 from ever taking part in the
        // comparison.
        if (RefGleich5(B, row.dWert) || (row.dWertAlt1 > 0 && RefGleich5(B, row.dWertAlt1)) ||
            (row.dWertAlt2 > 0 && RefGleich5(B, row.dWertAlt2)))
            return GetFreqWert(i, mode);
    }
    return 0;
}

// The mode must be exactly "FT8" or "FT4" in upper case; any other text gives the row's own
// frequency. For the 20 m row "FT8" gives 14.071, "FT4" 14.08 and an empty mode 14.
double ToBaender::GetFreqWert(Integer index, StringView mode) const {
    if (index < MinIndex() || index > MaxIndex()) return 0;
    const TKv5Band& row = arrBaender[size_t(index)];
    if (mode == u"FT8") return FirstSlotFreq(FT8Freqs, row.cCode, row.dFreqWert);
    if (mode == u"FT4") return FirstSlotFreq(FT4Freqs, row.cCode, row.dFreqWert);
    return row.dFreqWert;
}

// All names of one row are tried before the next row, so a name held by two rows belongs to the
// earlier one. mitCabFreq adds the CAB name and the frequency name: "145 MHz" finds the 2 m row
// only with it, while "145MHZ" is an alternative name and is found either way.
Integer ToBaender::Name2Index(StringView s, bool mitCabFreq) const {
    String t = NameKey(s);
    if (t.empty()) return -1;
    for (Integer i = MinIndex(); i <= MaxIndex(); ++i) {
        const TKv5Band& b = arrBaender[size_t(i)];
        if (UpperCase(b.sName) == t || UpperCase(b.sNameADIF) == t) return i;
        if (mitCabFreq && ((!b.sNameCAB.empty() && UpperCase(b.sNameCAB) == t) ||
                           (!b.sFreqName.empty() && UpperCase(b.sFreqName) == t)))
            return i;
        for (const String& alt : b.sNameAlt)
            if (!alt.empty() && alt == t) return i;
    }
    return -1;
}

Char ToBaender::BandName2Code(StringView s) const {
    Integer i = Name2Index(s, false);
    return i < 0 ? u' ' : arrBaender[size_t(i)].cCode;
}

// Searches with the frequency names included, so "145 MHz" gives "UKW". An empty result means an
// unknown band or one without a group, such as 630 m.
String ToBaender::BandName2Gruppe(StringView s) const {
    Integer i = Name2Index(s, true);
    return i < 0 ? String() : arrBaender[size_t(i)].Gruppe;
}

double ToBaender::BandName2Freq(StringView band, StringView mode) const {
    Integer i = Name2Index(band, false);
    return i < 0 ? 0.0 : GetFreqWert(i, mode);
}

// Writes the frequency with a decimal comma, 24,89 for "12 m". An unknown band gives an empty text
// and not "0".
String ToBaender::BandName2FreqS(StringView band, StringView mode) const {
    if (band.empty()) return String();
    double f = BandName2Freq(band, mode);
    if (f == 0) return String();
    return RefErsetze(RefFloatToStrPunkt(f), u".", u",");
}

Integer ToBaender::FreqName2Index(StringView s) const {
    if (s.empty()) return -1;
    String t = UpperCase(s);
    for (Integer i = MinIndex(); i <= MaxIndex(); ++i) {
        const TKv5Band& b = arrBaender[size_t(i)];
        if (b.sFreqName.empty()) continue;
        String fn = UpperCase(b.sFreqName);
        // The name matches with its blank or without, so "145 MHz" and "145MHz" are the same.
        if (fn == t || RefOhne(fn, u' ') == t) return i;
    }
    return -1;
}

// Returns the ADIF name, which BandName2Code accepts in turn; strTest uses this to get from a
// frequency name to a code.
String ToBaender::FreqName2BandName(StringView s) const {
    Integer i = FreqName2Index(s);
    return i < 0 ? String() : arrBaender[size_t(i)].sNameADIF;
}

// The result is the working frequency of the row, not the number in the name: "145 MHz" gives 144.
double ToBaender::FreqName2Freq(StringView s) const {
    Integer i = FreqName2Index(s);
    return i < 0 ? 0.0 : arrBaender[size_t(i)].dFreqWert;
}

// Turns a loosely entered number, which may be a band, MHz or kHz, into MHz. The order of the
// steps decides between the readings, and a value that fits none of them comes back unchanged.
double ToBaender::FreqGrenzen(double f, bool f_kann_band_sein, bool zehn, StringView Mode) const {
    if (f == 0) return 0;
    // Must stand before the band lookup, which would read 10 as the 10 m band and give 28.
    if (zehn && RefGleich5(f, 10)) return 10.1;
    // With this flag 20 is the 20 m band and gives 14; without it 20 stays 20.
    if (f_kann_band_sein) {
        double b = Band2Freq(f, Mode);
        if (b != 0) return b;
    }
    // Rounded MHz figures that lie below the band they are meant for are moved into it: 18 is
    // under the lower limit 18.0679 and becomes 18.1.
    if (RefGleich5(f, 18)) return 18.1;
    if (RefGleich5(f, 1.8)) return 1.815;
    if (RefGleich5(f, 10)) return 10.1;
    if (RefGleich5(f, 24.8)) return 24.89;
    if (RefGleich5(f, 24)) return 24.89;
    // Ranges in which a number is taken as kHz, so 14074 becomes 14.074. The gaps keep the MHz
    // values of the high bands whole: 5700 and 24100 fall between two ranges and are not divided.
    static const double kKHz[][2] = {
        {1808.9, 1999},   {3499.9, 3900},   {5250, 5450},     {6999.9, 7300},   {10099, 10200},
        {10500, 23999},   {24250, 47000},   {49999, 54000},   {69799, 69999},   {143999, 146000},
    };
    for (const auto& r : kKHz)
        if (InKHz(f, r[0], r[1])) return f / 1000.0;
    // Above this everything counts as kHz: 432174 becomes 432.174.
    if (f > 320000) return f / 1000.0;
    return f;
}

String ToBaender::FreqGrenzenStr(StringView fs, bool f_kann_band_sein, bool zehn, StringView Mode) const {
    double v;
    // Text that RefVals does not accept is handed back as it came.
    if (!RefVals(fs, v)) return String(fs);
    return RefFloatToStrF(FreqGrenzen(v, f_kann_band_sein, zehn, Mode), 5);
}

// Copies one of the three stored pairs into the active limits of each row, which the frequency
// lookups then use. Region 0 counts as region 1, and a number above 3 leaves the limits as they
// were. For example, 3.95 belongs to 80 m only with region 2, where the upper limit is 4 instead
// of 3.9.
void ToBaender::SetBandgrenzenIARU(Byte region) {
    for (TKv5Band& b : arrBaender) {
        switch (region) {
            case 0:
            case 1:
                b.dFreqMin = b.dFreqMin1;
                b.dFreqMax = b.dFreqMax1;
                break;
            case 2:
                b.dFreqMin = b.dFreqMin2;
                b.dFreqMax = b.dFreqMax2;
                break;
            case 3:
                b.dFreqMin = b.dFreqMin3;
                b.dFreqMax = b.dFreqMax3;
                break;
            default:
                break;
        }
    }
}

// Codes 'x' (33 cm) and 'y' (1.25 m) count only in region 2. The region is asked from
// RefBandgrenzenIARU(), not taken from the active limits, so calling SetBandgrenzenIARU alone does
// not change the answer.
bool ToBaender::Mitband(Char c) const {
    if (RefBandgrenzenIARU() == 2) return true;
    return c != u'x' && c != u'y';
}

bool ToBaender::TestFT8Freq(double KHz) const { return TestSlots(FT8Freqs, KHz); }
bool ToBaender::TestFT4Freq(double KHz) const { return TestSlots(FT4Freqs, KHz); }
double ToBaender::RoundFT8Freq(double KHz) const { return RoundSlots(FT8Freqs, KHz); }
double ToBaender::RoundFT4Freq(double KHz) const { return RoundSlots(FT4Freqs, KHz); }

// ---- Band list texts ----

String ToBaender::alleBaender() const {
    String s;
    for (const TKv5Band& b : arrBaender) s += b.cCode;
    return s;
}

// Walks the table backwards so that the names come in rising frequency, from "50 MHz" to "47 GHz".
// The limit of 50 MHz also leaves out the two rows with an empty frequency name.
void ToBaender::getListeFreqnamen(TStrings& ts) const {
    ts.Clear();
    for (Integer i = MaxIndex(); i >= MinIndex(); --i)
        if (arrBaender[size_t(i)].dFreqWert >= 50) ts.Add(arrBaender[size_t(i)].sFreqName);
}

// Without testkomplett the items carry marks: "name-" makes its group incomplete, and "name+" is
// listed by itself if its group is not reported whole. "20M,2M-,6M+" gives the word for KW and
// then 6M. With testkomplett the marks play no part, and a group word appears only when its
// required bands are all present.
String ToBaender::VerkuerzeBandliste(StringView Baender, bool testkomplett) const {
    std::vector<String> items = CommaItems(Baender);
    String r;
    // Every part brings its own ", " in front; the first one is cut off at the end.
    auto add = [&r](const String& part) { r += u", " + part; };

    if (!testkomplett) {
        enum Zustand { keiner, alle, teil };
        const String gruppen[3] = {u"KW", u"UKW", u"SHF"};
        Zustand zustand[3] = {keiner, keiner, keiner};
        struct Item {
            String name;
            String gruppe;
            bool plus;
        };
        std::vector<Item> parsed;
        for (const String& it : items) {
            Integer pm = Pos(u'-', it);
            Integer pp = Pos(u'+', it);
            Item x;
            x.name = pm > 0 ? Copy(it, 1, pm - 1) : (pp > 0 ? Copy(it, 1, pp - 1) : it);
            // A minus goes before a plus: the name is cut at the minus and the item is not listed
            // by itself.
            x.plus = pm == 0 && pp > 0;
            x.gruppe = BandName2Gruppe(x.name);
            for (int g = 0; g < 3; ++g) {
                if (x.gruppe != gruppen[g]) continue;
                // teil is final, because alle is set only from keiner. One item with a minus
                // therefore spoils its group wherever it stands in the list.
                if (pm > 0) zustand[g] = teil;
                else if (zustand[g] == keiner) zustand[g] = alle;
            }
            parsed.push_back(x);
        }
        for (int g = 0; g < 3; ++g)
            if (zustand[g] == alle) add(RefUebersetze(gruppen[g]));
        for (const Item& x : parsed) {
            if (!x.plus) continue;
            bool gruppeAlle = false;
            for (int g = 0; g < 3; ++g)
                if (x.gruppe == gruppen[g] && zustand[g] == alle) gruppeAlle = true;
            // A plus item outside the three groups always gets here, so "630M+" is listed as 630M.
            if (!gruppeAlle) add(x.name);
        }
    } else {
        String codes;
        for (const String& it : items) {
            Char c = BandName2Code(it);
            // Items that name no known band are dropped without a message.
            if (c != u' ') codes += c;
        }
        auto da = [&codes](StringView set) {
            for (Char c : set)
                if (codes.find(c) == String::npos) return false;
            return true;
        };
        // Names come out in the order of the given set, not of the input, and a band entered twice
        // appears once.
        auto einzeln = [&](StringView set) {
            for (Char c : set)
                if (da(StringView(&c, 1))) add(Code2BandName(c, false));
        };
        if (da(u"abcdefghijuklmnopq")) {
            add(RefUebersetze(u"alle"));
        } else {
            einzeln(u"r");
            einzeln(u"w");
            // 60 m ('v') is not required for the full KW set; the other branch lists it between 80
            // m and 40 m if it was entered.
            if (da(u"abcdefghi")) add(RefUebersetze(u"KW"));
            else einzeln(u"abvcdefghi");
            if (da(u"jukl")) add(RefUebersetze(u"UKW"));
            else einzeln(u"jukylxm");
            if (da(u"nopq")) add(RefUebersetze(u"SHF"));
            else einzeln(u"nopqst");
        }
    }
    if (StartsStr(u", ", r)) r.erase(0, 2);
    return r;
}

// Reads free text as a band, a frequency or a group and puts the band codes into sresult. Returns
// 0 when nothing fits, 1 when the text is a plain number and 2 otherwise. The first reading that
// fits wins, so "10" is the 10 m band and not 10 MHz.
Byte ToBaender::strTest(StringView s, String& sresult) const {
    sresult.clear();
    String t = RefOhne(s, u' ');
    Integer punkte = 0;
    for (Char& c : t) {
        if (c == u'.') ++punkte;
    }
    for (Char& c : t) {
        if (c == u',') {
            c = u'.';
            ++punkte;
        }
    }
    // Points and commas count together, so "1.000,5" is refused.
    if (punkte > 1) return 0;
    t = UpperCase(t);
    // Longer words must come before those they contain: with METER first, ZENTIMETER would turn
    // into ZENTIM and never become CM. The blanks are gone by now, so "2 Meter" arrives as 2METER
    // and ends as 2M.
    static const char16_t* kErsatz[][2] = {
        {u"ZENTIMETER", u"CM"}, {u"DEZIMETER", u"DM"},  {u"KILOMETER", u"KM"},  {u"MTR", u"M"},
        {u"METER", u"M"},       {u"MEGA-HERTZ", u"MHZ"}, {u"MEGAHERTZ", u"MHZ"}, {u"MEGA", u"MHZ"},
        {u"GIGA-HERTZ", u"GHZ"}, {u"GIGAHERTZ", u"GHZ"}, {u"GIGA", u"GHZ"},
    };
    for (const auto& e : kErsatz) t = RefErsetze(t, e[0], e[1]);
    const Byte art = RefIstZahl(t, true) ? 1 : 2;

    Char c = BandName2Code(t);
    if (c != u' ') {
        sresult = String(1, c);
        return art;
    }
    String bn = FreqName2BandName(t);
    if (!bn.empty()) {
        c = BandName2Code(bn);
        if (c != u' ') {
            sresult = String(1, c);
            return art;
        }
    }
    // Only a number that is no band name gets this far, such as 14.074, which lies in the 20 m
    // band and gives 'e'.
    if (RefIstZahl(t, false)) {
        String f = RefErsetze(t, u".", u",");
        if (Freq2BandName(StringView(f), eBandnameMitFrageZeichen) != u"???") {
            c = BandName2Code(Freq2BandName(StringView(f), eBandnameADIF));
            if (c != u' ') {
                sresult = String(1, c);
                return art;
            }
        }
    }
    // Collects the codes in table order, so "KW" gives "ihgfedcvba".
    auto gruppe = [this](StringView g) {
        String r;
        for (const TKv5Band& b : arrBaender)
            if (BandName2Gruppe(Code2BandName(b.cCode, false)) == g) r += b.cCode;
        return r;
    };
    if (t == u"SHF") sresult = gruppe(u"SHF");
    else if (t == u"UKW") sresult = gruppe(u"UKW");
    else if (t == u"KW" || t == u"HF") sresult = gruppe(u"KW");
    else if (t == u"UHF") sresult = u"mnxl";
    else if (t == u"VHF") sresult = u"ykuj";
    else if (t == u"UHF/VHF" || t == u"UHFVHF" || t == u"VHFUHF" || t == u"VHF/UHF") sresult = u"ykujmnxl";
    else return 0;
    return 2;
}

// Starts as null and is a plain pointer, so the object is not freed through it automatically.
ToBaender* oBaender = nullptr;

ToBaender& Baender() { return Gestartet(oBaender, "ToBaender"); }
