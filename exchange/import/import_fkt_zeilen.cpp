/*
 * Splits one contest log line into call, date, time, band, frequency, mode and exchange. The
 * parsers keep nothing between calls: the section flag and the STF column header belong to the
 * caller, who has to pass the same variables for the lines of a file in their order. Each parser
 * first clears its result and upper-cases the line, so a line answered with false leaves empty
 * parts. Cabrillo finds the worked call by counting parts, STF reads by column name and EDI by
 * position. Dates and times of all three go through the same two helpers.
 */
#include "exchange/import/import_fkt.h"

#include "foundation/dates.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/sysutils.h"
#include "tables/ref/band_table.h"
#include "tables/ref/locator.h"
#include "tables/ref/mode_table.h"

#include <cmath>
#include <vector>

namespace {

// The parts of a line separated by blanks (runs count as one); a part "-" is empty.
std::vector<String> Teile(const String& s) {
    std::vector<String> r;
    size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && (s[i] == u' ' || s[i] == u'\t')) ++i;
        // Trailing blanks end up here; without the break they would add an empty part and upset
        // the counting in the Cabrillo parser.
        if (i >= s.size()) break;
        size_t j = i;
        while (j < s.size() && s[j] != u' ' && s[j] != u'\t') ++j;
        String t = s.substr(i, j - i);
        // The "-" keeps its place as an empty part, so later ones do not shift: "59 - 123" gives
        // "59", "" and "123".
        r.push_back(t == u"-" ? String() : t);
        i = j;
    }
    return r;
}

bool Beginnt(const String& s, const char16_t* p) { return s.rfind(p, 0) == 0; }

String Datum(const String& s, const char16_t* muster) {
    if (s.empty()) return String();
    return Dates().DateToDateString(Dates().DateStringToDate(s, muster), u"yyyy-mm-dd");
}

String Zeit(const String& s) {
    if (s.empty()) return String();
    return Dates().TimeToTimeString(Dates().TimeStringToTime(s, u"hhmm"), u"hh:mm");
}

// Puts the parts into the four holders: each part split at its "/", the rest of a long
// exchange joined into the last holder.
void Verteile(const std::vector<String>& teile, String* h1, String* h2, String* h3, String* h4) {
    String* h[4] = {h1, h2, h3, h4};
    std::vector<String> flach;
    for (size_t i = 0; i < teile.size(); ++i) {
        // The first part is taken whole, so a "/" in it stays. Only the later parts are split.
        if (i == 0) {
            flach.push_back(teile[i]);
            continue;
        }
        String t = teile[i];
        size_t p;
        while ((p = t.find(u'/')) != String::npos) {
            flach.push_back(t.substr(0, p));
            t = t.substr(p + 1);
        }
        flach.push_back(t);
    }
    // Example: the parts 599, A/B, 12, X, Y flatten to 599, A, B, 12, X, Y, and the holders get
    // "599", "A", "B" and "12 X Y". Holders that are not reached keep their value, so they must
    // come in cleared.
    for (size_t i = 0; i < flach.size(); ++i) {
        if (i < 4)
            *h[i] = flach[i];
        else if (!flach[i].empty())
            *h[3] += (h[3]->empty() ? u"" : u" ") + flach[i];
    }
}

// The frequency of a Cabrillo line: kHz stay the frequency, designators give the band's.
void CabrilloFrequenz(const String& tok, TQSOZeilenTeile& t) {
    double khz = 0;
    TFormatSettings fs = FormatSettings;
    fs.DecimalSeparator = u'.';
    // Only digits and points pass, so signs and exponents are refused. Numbers below 1000, such as
    // 50 or 144, are no kHz values here and go to the designator lookup below.
    if (!tok.empty() && tok.find_first_not_of(u"0123456789.") == String::npos && TryStrToFloat(tok, khz, fs) &&
        khz >= 1000) {
        const double mhz = khz / 1000.0;
        const bool ganz = std::fabs(khz - std::round(khz)) < 1e-9;
        // Whole kHz keep three decimals, so 14000 gives "14.000". Fractions get six with the
        // trailing zeros removed, so 14025.5 gives "14.0255".
        String f = FloatToStrF(mhz, ganz ? 3 : 6, fs);
        if (!ganz)
            while (!f.empty() && f.back() == u'0') f.pop_back();
        t.freq = f;
        const Char c = Baender().Freq2Code(mhz);
        // A frequency outside the known bands is still kept; only the band stays empty.
        if (c != u' ') t.band = AnsiUpperCase(Baender().Code2BandName(c, true));
        return;
    }
    const Char c = Baender().CabName2Code(tok);
    if (c == u' ' || c == 0) return;
    t.band = AnsiUpperCase(Baender().Code2BandName(c, true));
    t.freq = Baender().BandName2FreqS(Baender().Code2BandName(c, true), u"");
}

String CabrilloMode(const String& tok) {
    const ToModi& m = Modi();
    for (Integer i = m.MinIndex(); i <= m.MaxIndex(); ++i) {
        const Char c = m.Index2ModeCode(i);
        // The first mode in index order with this Cabrillo name wins; a name without a match is
        // returned unchanged.
        if (!tok.empty() && m.GetModeCode2Cab(c) == tok) return AnsiUpperCase(m.GetModeCode2string(c, u""));
    }
    return tok;
}

bool IstTX(const String& s) { return s == u"0" || s == u"1"; }

}  // namespace

bool TImportFkt::ImportQSOCabrillo(const String& zeile, TQSOZeilenTeile& t, bool& qsoda) {
    t.Leeren();
    const String z = Strings().AnsiUpperCase(zeile);
    qsoda = Beginnt(z, u"QSO:");
    if (!qsoda) return false;
    std::vector<String> p = Teile(z.substr(4));
    auto teil = [&](size_t i) { return i < p.size() ? p[i] : String(); };
    CabrilloFrequenz(teil(0), t);
    t.mode = CabrilloMode(teil(1));
    t.datum = Datum(teil(2), u"yyyy-mm-dd");
    t.utc = Zeit(teil(3));
    // teil(4) is the own call.
    std::vector<String> rest(p.size() > 5 ? p.begin() + 5 : p.end(), p.end());
    // A symmetric rest is n sent parts, the call and n received parts, hence odd. In "599 14 CALL
    // 599 15 0" the six parts are even and end in 0, so the 0 goes and the call is found at index
    // 2. With an odd count a final 0 or 1 is part of the exchange and stays.
    if (rest.size() % 2 == 0 && !rest.empty() && IstTX(rest.back())) rest.pop_back();
    size_t k;
    if (rest.size() % 2 == 1) {
        k = rest.size() / 2;
    } else {
        // No symmetric split: report and number on the sent side, a sent locator moves the call on.
        k = std::min<size_t>(2, rest.size());
        // Example: "599 001 JO62QM CALL 599 002" has six parts and k starts at 2, on the locator;
        // moving on by one reaches the call. The last condition makes sure a part is left to be
        // the call.
        if (k < rest.size() && rest[k].size() >= 4 && rest[k].size() % 2 == 0 && Locator().CheckLocPrim(rest[k]) &&
            k + 1 < rest.size())
            ++k;
    }
    std::vector<String> gesendet(rest.begin(), rest.begin() + static_cast<long>(std::min(k, rest.size())));
    if (k < rest.size()) t.call = Strings().trim(rest[k]);
    std::vector<String> erhalten(k + 1 < rest.size() ? rest.begin() + static_cast<long>(k + 1) : rest.end(), rest.end());
    Verteile(gesendet, &t.rsts1, &t.rsts2, &t.rsts3, &t.rsts4);
    Verteile(erhalten, &t.rstr1, &t.rstr2, &t.rstr3, &t.rstr4);
    // True says only that the line began with "QSO:". On a short line k reaches the end of rest,
    // and call and received parts stay empty.
    return true;
}

bool TImportFkt::ImportQSOSTF(const String& zeile, String& header, TQSOZeilenTeile& t, bool& qsoda) {
    t.Leeren();
    const String z = Strings().AnsiUpperCase(zeile);
    if (Beginnt(z, u"QSOLIST")) {
        qsoda = true;
        return false;
    }
    if (Beginnt(z, u"ENDQSOLIST")) qsoda = false;
    // The column line also closes the section, so it has to come before "QSOLIST". "QSOORDER DATE
    // TIME CALL" stores "DATE TIME CALL" for the calls that follow.
    if (z.find(u"QSOORDER") != String::npos) {
        const size_t b = z.find(u' ');
        header = b == String::npos ? String() : Strings().trim(z.substr(b + 1));
        qsoda = false;
    }
    if (!qsoda) return false;
    const std::vector<String> namen = Teile(header);
    const std::vector<String> werte = Teile(z);
    // The position of a name in the header is the position of its value in the line. A missing
    // column or a line that is too short gives an empty value.
    auto spalte = [&](const char16_t* n) {
        for (size_t i = 0; i < namen.size(); ++i)
            if (namen[i] == n) return i < werte.size() ? werte[i] : String();
        return String();
    };
    t.datum = Datum(spalte(u"DATE"), u"yyyymmdd");
    t.utc = Zeit(spalte(u"TIME"));
    const String band = spalte(u"BAND");
    if (!band.empty()) {
        t.freq = Baender().BandName2FreqS(band, u"");
        const Char c = Baender().BandName2Code(band);
        if (c != u' ' && c != 0) t.band = AnsiUpperCase(Baender().Code2BandName(c, true));
    }
    t.mode = spalte(u"MODE");
    t.call = spalte(u"CALL");
    // Splits at the first "/" only and leaves h2 alone when there is none. The source is taken by
    // value because the second round below passes the same field as source and target.
    auto teile = [](String a, String& h1, String& h2) {
        const size_t p = a.find(u'/');
        if (p == String::npos) {
            h1 = a;
            return;
        }
        h1 = a.substr(0, p);
        h2 = a.substr(p + 1);
    };
    t.rsts1 = spalte(u"SRST");
    teile(spalte(u"SENT"), t.rsts2, t.rsts3);
    // SENT2 counts only when SENT had no second piece. The next split then serves either source:
    // SENT "A/B/C" first gives "A" and "B/C", then "B" and "C".
    if (t.rsts3.empty()) t.rsts3 = spalte(u"SENT2");
    teile(String(t.rsts3), t.rsts3, t.rsts4);
    t.rstr1 = spalte(u"RRST");
    teile(spalte(u"RCVD"), t.rstr2, t.rstr3);
    if (t.rstr3.empty()) t.rstr3 = spalte(u"RCVD2");
    teile(String(t.rstr3), t.rstr3, t.rstr4);
    return true;
}

bool TImportFkt::ImportQSOEdi(const String& zeile, TQSOZeilenTeile& t, bool& qsoda) {
    t.Leeren();
    const String z = Strings().AnsiUpperCase(zeile);
    // Has to be tested before the general "[" case, which would otherwise close the section this
    // line opens.
    if (Beginnt(z, u"[QSORECORDS")) {
        qsoda = true;
        return false;
    }
    if (Beginnt(Strings().trim(z), u"[")) {
        qsoda = false;
        return false;
    }
    if (!qsoda) return false;
    std::vector<String> p;
    size_t a = 0;
    while (true) {
        // Empty parts between two semicolons are kept, as the fields are read by position: "a;;b"
        // gives "a", "" and "b".
        const size_t b = z.find(u';', a);
        String teil = Strings().trim(z.substr(a, b == String::npos ? String::npos : b - a));
        p.push_back(teil == u"-" ? String() : teil);
        if (b == String::npos) break;
        a = b + 1;
    }
    auto teil = [&](size_t i) { return i < p.size() ? p[i] : String(); };
    t.datum = Datum(teil(0), u"yymmdd");
    t.utc = Zeit(teil(1));
    t.call = teil(2);
    static const char16_t* const modi[] = {u"", u"SSB", u"CW", u"SSB", u"CW", u"AM", u"FM", u"RTTY", u"SSTV", u"ATV"};
    const String m = teil(3);
    // The range check keeps the index inside the table; its entry 0 is never read. Any other code
    // leaves the mode empty.
    if (m.size() == 1 && m[0] >= u'1' && m[0] <= u'9') t.mode = modi[m[0] - u'0'];
    t.rsts1 = teil(4);
    t.rsts2 = teil(5);
    t.rstr1 = teil(6);
    t.rstr2 = teil(7);
    t.rstr3 = teil(8);
    t.rstr4 = teil(9);
    // An empty line inside the section also answers true, with all parts empty.
    return true;
}
