#include "tables/qso/qso_matcher.h"

#include "foundation/dates.h"
#include "tables/ref/band_table.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <cstdint>

ToMatchQSO* oMatchQSO = nullptr;
void InitMatchQSO() {
    if (!oMatchQSO) oMatchQSO = new ToMatchQSO();
}
void DoneMatchQSO() {
    delete oMatchQSO;
    oMatchQSO = nullptr;
}

namespace {

constexpr Char kBS = u'\x08';

String trim(const String& s) { return Strings().trim(s); }
bool hat(const String& s, Char c) { return s.find(c) != String::npos; }
bool hat(const String& s, const String& t) { return s.find(t) != String::npos; }
void ersetze(String& s, Char a, Char b) {
    for (Char& c : s)
        if (c == a) c = b;
}

bool istZahlFeld(Integer nr) { return nr == 18 || nr == 32 || nr == 41 || nr == 68; }
bool istNummernKlasse(Integer nr) { return nr == 18 || nr == 41 || nr == 68; }
bool istZeitFeld(Integer nr) { return nr == 28 || nr == 37 || nr == 44; }

// Operators whose list must hold for all values; the others hold for any value, except greater
// than and less than, where the first value decides.
bool alleWerte(enumMatchOperator op) {
    return op == eMatchUngleich || op == eMatchBeginntNichtMit || op == eMatchEndetNichtMit ||
           op == eMatchEnthaeltNicht || op == eMatchNichtInDatei;
}
bool ersterEntscheidet(enumMatchOperator op) { return op == eMatchGroesserAls || op == eMatchKleinerAls; }
bool leerOp(enumMatchOperator op) { return op == eMatchLeer || op == eMatchNichtLeer; }

// The values of a normalised condition list, split first at commas, then at semicolons, then at
// code-8 characters; the last rest is kept when it is not empty (or for empty / not empty).
std::vector<String> teileListe(String rest, enumMatchOperator op) {
    std::vector<String> r;
    for (Char sep : {u',', u';', kBS}) {
        size_t p;
        while ((p = rest.find(sep)) != String::npos) {
            r.push_back(trim(rest.substr(0, p)));
            rest = trim(rest.substr(p + 1));
        }
    }
    rest = trim(rest);
    if (!rest.empty() || leerOp(op)) r.push_back(rest);
    return r;
}

template <typename T>
bool vergleiche(T f, T c, enumMatchOperator op) {
    switch (op) {
    case eMatchGleich: case eMatchInDatei: return f == c;
    case eMatchUngleich: case eMatchNichtInDatei: return f != c;
    case eMatchGroesserAls: return f > c;
    case eMatchKleinerAls: return f < c;
    case eMatchGroesserGleich: return f >= c;
    case eMatchKleinerGleich: return f <= c;
    default: return false;
    }
}

bool endetMit(const String& f, const String& c) {
    return f.size() >= c.size() ? f.compare(f.size() - c.size(), c.size(), c) == 0 : f == c;
}

Int64 millionstel(const String& s) {
    double r = 0;
    if (!Strings().vals1000000e(s, r)) return 0;
    return static_cast<Int64>(std::llround(r));
}

double bandFreq(Char code) { return Baender().Code2Freq((code >= u'A' && code <= u'Z' ? static_cast<Char>(code + 32) : code), u' '); }

// A power number: digits with at most one decimal point (commas are points by then), as
// IstZahl and StrToFloat together take it after the cuts of leistung. The SQL form is NUM below.
bool istLeistungsZahl(const String& s) {
    bool ziffer = false, punkt = false;
    for (Char c : s) {
        if (c >= u'0' && c <= u'9') ziffer = true;
        else if (c == u'.' && !punkt) punkt = true;
        else return false;
    }
    return ziffer;
}
double leistungsWert(const String& s) {
    std::string a;
    for (Char c : s) a.push_back(static_cast<char>(c));
    if (!a.empty() && a.back() == '.') a.pop_back();
    if (!a.empty() && a.front() == '.') a.insert(a.begin(), '0');
    double v = 0;
    std::from_chars(a.data(), a.data() + a.size(), v);
    return v;
}

// Power in watts as text: "1,5 kW" gives "1500", "100 W" gives "100"; other texts are cut at
// "W" and at the first blank. Kilowatts of 10^12 and more stay as written.
String leistung(String s) {
    s = trim(s);
    size_t p = s.find(u"KW");
    if (p != String::npos) {
        s = trim(s.substr(0, p));
        size_t b = s.find(u' ');
        if (b != String::npos) s = s.substr(0, b);
        if (istLeistungsZahl(s)) {
            const double w = leistungsWert(s) * 1000.0;
            if (w < 1e15) s = Strings().IntToStr(static_cast<Int64>(std::llround(w)));
        }
    }
    p = s.find(u'W');
    if (p != String::npos) s = trim(s.substr(0, p));
    p = s.find(u' ');
    if (p != String::npos) s = s.substr(0, p);
    return s;
}

// A value inside an SQL LIKE pattern: the user's wildcards stand for themselves.
String likeWert(const String& v) {
    String r;
    for (Char c : v) {
        if (c == u'\\' || c == u'%' || c == u'_') r += u'\\';
        r += c;
    }
    return r;
}

// The condition is a text that callers combine and hand on, so its values are literals: every
// text value passes through here (quotes doubled); numbers are formatted by the program.
String Q(const String& s) { return Strings().QuotedStr(s); }
String Zahl(Int64 v) { return Strings().IntToStr(v); }

// The power text of a column, read as in memory (NormalisiereFeldwert, trim, upper case, then
// leistung), as a chain of correlated sub-selects ending in the column p; `vergleich` is an
// expression over p. The chain keeps every step's text once instead of repeating it.
String leistungSQL(const String& column, const String& vergleich) {
    String w = u"char(";
    for (int i = 1; i <= 32; ++i) w += (i > 1 ? u"," : u"") + Strings().IntToStr(i);
    w += u")";
    const String num = u"(p <> '' AND p NOT GLOB '*[^0-9.]*' AND p GLOB '*[0-9]*' AND p NOT GLOB '*.*.*')";
    auto vor = [&](const String& t) {
        return u"CASE WHEN instr(p,'" + t + u"')>0 THEN TRIM(substr(p,1,instr(p,'" + t + u"')-1)," + w +
               u") ELSE p END";
    };
    const String wort = u"CASE WHEN instr(p,' ')>0 THEN substr(p,1,instr(p,' ')-1) ELSE p END";
    // OFFSET keeps SQLite from flattening the chain, which would copy each step into the next
    // one and let the expression grow with every step.
    const String ende = u" LIMIT -1 OFFSET 0)";
    String q = u"(SELECT UCASE(TRIM(ifnull(" + column + u",'')," + w + u")) AS p" + ende;
    q = u"(SELECT REPLACE(TRIM(CASE WHEN instr(p,',')>0 OR instr(p,'.')>0 THEN RTRIM(p,'0') ELSE p END," + w +
        u"),',','.') AS p FROM " + q + ende;
    q = u"(SELECT " + vor(u"KW") + u" AS p, instr(p,'KW')>0 AS k FROM " + q + ende;
    q = u"(SELECT CASE WHEN k THEN " + wort + u" ELSE p END AS p, k FROM " + q + ende;
    q = u"(SELECT CASE WHEN k AND " + num + u" AND CAST(p AS REAL)*1000 < 1e15 THEN " +
        u"CAST(CAST(ROUND(CAST(p AS REAL)*1000) AS INTEGER) AS TEXT) ELSE p END AS p FROM " + q + ende;
    q = u"(SELECT " + vor(u"W") + u" AS p FROM " + q + ende;
    q = u"(SELECT " + wort + u" AS p FROM " + q + ende;
    return u"(SELECT " + vergleich + u" FROM " + q + u")";
}

// The SQL of a text comparison; U is the (upper-cased) column expression, v the upper-cased value.
String textSQL(const String& U, const String& v, enumMatchOperator op) {
    const String N = u"ifnull(" + U + u",'')";
    const String esc = u" ESCAPE '\\'";
    switch (op) {
    case eMatchGleich: case eMatchInDatei: return U + u" = " + Q(v);
    case eMatchUngleich: case eMatchNichtInDatei: return N + u" <> " + Q(v);
    case eMatchGroesserAls: return U + u" > " + Q(v);
    case eMatchKleinerAls: return N + u" < " + Q(v);
    case eMatchGroesserGleich: return U + u" >= " + Q(v);
    case eMatchKleinerGleich: return N + u" <= " + Q(v);
    case eMatchLeer: return u"ifnull (" + U + u",'') = ''";
    case eMatchNichtLeer: return U + u" <> ''";
    case eMatchBeginntMit: return U + u" like " + Q(likeWert(v) + u"%") + esc;
    case eMatchEndetMit: return U + u" like " + Q(u"%" + likeWert(v)) + esc;
    case eMatchBeginntNichtMit: return N + u" NOT like " + Q(likeWert(v) + u"%") + esc;
    case eMatchEndetNichtMit: return N + u" NOT like " + Q(u"%" + likeWert(v)) + esc;
    case eMatchEnthaelt: return u"instr(" + U + u"," + Q(v) + u")>0";
    case eMatchEnthaeltNicht: return u"instr(" + N + u"," + Q(v) + u")=0";
    default: return String();
    }
}

void tauscheBeginnEnde(enumMatchOperator& Op) {
    if (Op == eMatchBeginntMit) Op = eMatchEndetMit;
    else if (Op == eMatchEndetMit) Op = eMatchBeginntMit;
    else if (Op == eMatchBeginntNichtMit) Op = eMatchEndetNichtMit;
    else if (Op == eMatchEndetNichtMit) Op = eMatchBeginntNichtMit;
}

bool istRelation(enumMatchOperator Op) {
    return Op <= eMatchKleinerGleich || Op == eMatchInDatei || Op == eMatchNichtInDatei;
}

// A date condition value in the stored form of own logbooks ("yyyymmdd"; "24.12." gives "1224",
// "24." gives "24"); the begin and end operators are exchanged to match.
String datumsWert(String value, enumMatchOperator& Op) {
    auto datum = [](const String& v) {
        return String(Dates().DateToDateString(Dates().DateStringToDate(v, u"yyyy-mm-dd"), u"yyyymmdd"));
    };
    if (istRelation(Op)) {
        if (hat(value, u'.') || hat(value, u'-')) value = datum(value);
    } else if (value.size() == 10) {
        value = datum(value);
    } else if (value.size() == 6 && value[2] == u'.' && value[5] == u'.') {
        value = value.substr(3, 2) + value.substr(0, 2);
    } else if (value.size() == 3 && value[2] == u'.') {
        value = value.substr(0, 2);
    }
    tauscheBeginnEnde(Op);
    return value;
}

// A time condition value in the stored form "hhmm"; the same exchange of operators.
String zeitWert(String value, enumMatchOperator& Op) {
    if (istRelation(Op) ? hat(value, u':') : value.size() == 5)
        value = Dates().TimeToTimeString(Dates().TimeStringToTime(value, u"hh:mm"), u"hhmm");
    tauscheBeginnEnde(Op);
    return value;
}

}  // namespace

String ToMatchQSO::UCase(const String& s) {
    String r = s;
    for (Char& c : r) {
        if (c >= u'a' && c <= u'z') c = static_cast<Char>(c - 32);
        else if (c >= 0xE0 && c <= 0xFE && c != 0xF7) c = static_cast<Char>(c - 32);
        else if (c == 0xFF) c = 0x178;
        else if (c == 0x161) c = 0x160;
        else if (c == 0x153) c = 0x152;
        else if (c == 0x17E) c = 0x17D;
    }
    return r;
}

String ToMatchQSO::NormalisiereBedingungen(const String& sIn, Integer FeldNr) const {
    String s = sIn;
    if (FeldNr == 12 && s.size() > 2 && !hat(s, u',') && hat(s, u'j') && hat(s, u'J') && hat(s, u'Y')) {
        String t;
        for (Char c : s) {
            if (!t.empty()) t += u',';
            t += c;
        }
        s = t;
    }
    ersetze(s, u'\n', u',');
    ersetze(s, u'\r', u',');
    ersetze(s, u'\u00D8', u'0');
    for (const String& d : {String(u",,"), String(u";;"), String(2, kBS)}) {
        size_t p;
        while ((p = s.find(d)) != String::npos) s.erase(p, 1);
    }
    if (!s.empty() && (s.back() == u',' || s.back() == u';' || s.back() == kBS)) s.pop_back();
    if (istZahlFeld(FeldNr)) ersetze(s, u',', u'.');
    return s;
}

String ToMatchQSO::NormalisiereFeldwert(const String& sIn, Integer FeldNr) const {
    if (!istZahlFeld(FeldNr)) return sIn;
    // Trimmed first, so that a right-aligned or blank-padded number loses its trailing zeros too.
    String s = trim(sIn);
    if (hat(s, u',') || hat(s, u'.')) {
        for (size_t i = s.size(); i > 0 && s[i - 1] == u'0'; --i) s[i - 1] = u' ';
    }
    ersetze(s, u',', u'.');
    return s;
}

bool ToMatchQSO::VergleicheWert(Integer FeldNr, const String& FIn, const String& CIn, enumMatchOperator op,
                                bool format9, bool swl) const {
    if (op == eMatchUndef) return true;
    String F = UCase(trim(FIn));
    String C = UCase(trim(CIn));
    if (FeldNr == 59 && leerOp(op)) {
        bool null = true;
        for (Char c : F)
            if (c != u'0' && c != u',' && c != u'.') null = false;
        if (null) F.clear();
    }
    if (FeldNr == 2 && format9 && !swl && hat(C, u'/')) FeldNr = 45;
    if (FeldNr == 32) {
        F = leistung(F);
        C = leistung(C);
    }
    if (FeldNr == 17 || FeldNr == 40) FeldNr = 15;
    const bool band = FeldNr == 15;
    if (band) {
        if (F == u" ") F.clear();
        // A single character that is no digit is a band code already (as in the SQL form).
        auto code = [](const String& x) {
            if (x.empty()) return x;
            if (x.size() == 1 && !(x[0] >= u'0' && x[0] <= u'9')) return UCase(x);
            Char c = Baender().BandName2Code(x);
            return c == u' ' ? String() : UCase(String(1, c));
        };
        F = code(F);
        C = code(C);
        // A QSO without a band lies in no band range.
        if (F.empty() && (op >= eMatchGroesserAls && op <= eMatchKleinerGleich)) return false;
    }
    if (op == eMatchAehnlich) return IstAehnlich(C, F);

    const bool relation = op <= eMatchLeer || op == eMatchNichtLeer || op == eMatchInDatei || op == eMatchNichtInDatei;
    if (relation && (FeldNr == 1 || istZeitFeld(FeldNr))) {
        Integer f, c;
        if (FeldNr == 1) {
            f = Dates().DateStringToDate(F, u"yyyy-mm-dd");
            c = Dates().DateStringToDate(C, u"yyyy-mm-dd");
        } else {
            f = Dates().TimeStringToTime(F, u"hh:mm");
            c = Dates().TimeStringToTime(C, u"hh:mm");
        }
        // Empty means no valid date or time, whatever the condition value (as the SQL form has it).
        if (leerOp(op)) {
            c = FeldNr == 1 ? Dates().DateStringToDate(u"", u"yyyy-mm-dd") : Dates().TimeStringToTime(u"", u"hh:mm");
            return op == eMatchLeer ? f == c : f != c;
        }
        return vergleiche(f, c, op);
    }
    // The text operators on dates and times of own logbooks work on the stored forms.
    if (format9 && (FeldNr == 1 || istZeitFeld(FeldNr)) && !F.empty()) {
        if (FeldNr == 1) {
            F = Dates().DateToDateString(Dates().DateStringToDate(F, u"yyyy-mm-dd"), u"yyyymmdd");
            C = datumsWert(C, op);
        } else {
            F = Dates().TimeToTimeString(Dates().TimeStringToTime(F, u"hh:mm"), u"hhmm");
            C = zeitWert(C, op);
        }
    }
    if (relation && istNummernKlasse(FeldNr)) {
        Int64 f = millionstel(F), c = millionstel(C);
        if (op == eMatchLeer) return f == 0;
        if (op == eMatchNichtLeer) return f != 0;
        return vergleiche(f, c, op);
    }
    if (FeldNr == 32 && op <= eMatchKleinerGleich && istLeistungsZahl(F) && istLeistungsZahl(C))
        return vergleiche(leistungsWert(F), leistungsWert(C), op);
    switch (op) {
    case eMatchGleich: case eMatchInDatei: return F == C;
    case eMatchUngleich: case eMatchNichtInDatei: return F != C;
    case eMatchGroesserAls: return band ? bandFreq(F[0]) < bandFreq(C[0]) : F > C;
    case eMatchKleinerAls: return band ? bandFreq(F[0]) > bandFreq(C[0]) : F < C;
    case eMatchGroesserGleich: return band ? bandFreq(F[0]) <= bandFreq(C[0]) : F >= C;
    case eMatchKleinerGleich: return band ? bandFreq(F[0]) >= bandFreq(C[0]) : F <= C;
    case eMatchLeer: return F.empty();
    case eMatchNichtLeer: return !F.empty();
    case eMatchBeginntMit: return F.compare(0, C.size(), C) == 0 && F.size() >= C.size();
    case eMatchEndetMit: return endetMit(F, C);
    case eMatchBeginntNichtMit: return !(F.compare(0, C.size(), C) == 0 && F.size() >= C.size());
    case eMatchEndetNichtMit: return !endetMit(F, C);
    case eMatchEnthaelt: return hat(F, C);
    case eMatchEnthaeltNicht: return !hat(F, C);
    default: return true;
    }
}

bool ToMatchQSO::ExecuteVergleich(const String& Feldwert, const String& Bedingungen, Integer FeldNr,
                                  enumMatchOperator Op, const TQSOProjekt* dbProjectFest) const {
    String cond = NormalisiereBedingungen(Bedingungen, FeldNr);
    String wert = NormalisiereFeldwert(Feldwert, FeldNr);
    if (FeldNr == 20) FeldNr = 47;
    const bool format9 = dbProjectFest && dbProjectFest->DateiTyp() == 9;
    const bool swl = dbProjectFest && dbProjectFest->SWLMode();
    // Empty values of a list set no condition (as in the SQL form); a list of empty values none.
    for (const String& c : teileListe(cond, Op)) {
        if (c.empty() && !leerOp(Op)) continue;
        bool r = VergleicheWert(FeldNr, wert, c, Op, format9, swl);
        if (ersterEntscheidet(Op)) return r;
        if (alleWerte(Op) ? !r : r) return r;
    }
    // Reached when no value decided: all-of lists hold, any-of lists with a value fail.
    for (const String& c : teileListe(cond, Op))
        if (!c.empty() || leerOp(Op)) return alleWerte(Op) || Op == eMatchUndef;
    return true;
}

// Filter SQL ------------------------------------------------------------------------------------

String ToMatchQSO::ErstelleSQL(Integer FeldNr, enumMatchOperator Op, const String& Bedingungen,
                               const TQSOProjekt* dbProjectFest, bool querytable, enumStrTest test) const {
    return ErstelleSQLPrim(FeldNr, String(), Op, Bedingungen, dbProjectFest, querytable, test);
}

String ToMatchQSO::ErstelleSQL(Integer FeldNr, const String& Feldname, enumMatchOperator Op, const String& Bedingungen,
                               bool querytable, enumStrTest test) const {
    return ErstelleSQLPrim(FeldNr, Feldname, Op, Bedingungen, nullptr, querytable, test);
}

String ToMatchQSO::ErstelleSQLPrim(Integer FeldNr, const String& Feldname, enumMatchOperator Op,
                                   const String& Bedingungen, const TQSOProjekt* projekt, bool querytable,
                                   enumStrTest test) const {
    String result;
    if (FeldNr == 20) FeldNr = 47;
    const bool format9 = projekt && projekt->DateiTyp() == 9;
    const bool swl = projekt && projekt->SWLMode();
    String column = Feldname;
    if (projekt) {
        column = projekt->GlobCNr2Feldname(FeldNr);
        if (FeldNr == 17 && format9) {
            FeldNr = 15;
            column = projekt->GlobCNr2Feldname(15);
        }
    }
    // The condition is normalised as in memory, with or without a project.
    const String cond = NormalisiereBedingungen(Bedingungen, FeldNr);
    if (FeldNr == 59) column = u"hrowID";
    if (column.empty() || Op == eMatchUndef || Op == eMatchAehnlich) return String();

    const String verbinder = alleWerte(Op) ? u" AND " : u" OR  ";
    for (const String& v : teileListe(cond, Op)) {
        String e = ErstelleSQLWert(FeldNr, column, v, Op, format9, querytable, test, swl, projekt);
        if (e.empty()) continue;
        result += (result.empty() ? String() : verbinder) + e;
        if (ersterEntscheidet(Op)) break;
    }
    if (!result.empty()) result = u"(" + result + u")";
    // (The power expression reads an empty column itself, as the memory face does.)
    if (Op == eMatchEnthaeltNicht && !result.empty() && FeldNr != 32)
        result = u"(" + result + u" OR (" + column + u" = ''))";
    return result;
}

String ToMatchQSO::ErstelleSQLWert(Integer FeldNr, const String& columnIn, const String& valueIn,
                                   enumMatchOperator Op, bool format9, bool querytable, enumStrTest test, bool swl,
                                   const TQSOProjekt* projekt) const {
    (void)querytable;  // numbers are always compared as numbers, LIKE is always exact
    String column = columnIn;
    String value = trim(valueIn);
    // An empty value sets no condition (as ExecuteVergleich treats it), except for empty / not empty.
    if (value.empty() && !leerOp(Op)) return String();
    if ((FeldNr == 15 || FeldNr == 17 || FeldNr == 40) && !value.empty() && format9) {
        if (!hat(UCase(value), u'M') && (value.size() != 1 || Strings().IstZahl(value, false))) value += u"m";
    }
    if (FeldNr == 15 && !value.empty() && (value.size() != 1 || Strings().IstZahl(value, false)))
        value = String(1, Baender().BandName2Code(value));
    if (test == eStrDatumDate && Strings().IstZahl(value, false)) {
        String d = Dates().VervollstaendigeDatum(value, false);
        value = Strings().IntToStr(Dates().DateStringToDate(d, u"yyyy-mm-dd"));
    }
    if (FeldNr == 2 && format9 && projekt && !swl && hat(value, u'/')) {
        FeldNr = 45;
        column = projekt->GlobCNr2Feldname(45);
        if (column.empty()) return String();
    }

    String e;
    if (FeldNr == 32) {
        // Power: watts compared as numbers when both sides are numbers, else the texts.
        const String c = leistung(UCase(value));
        String cmp;
        if (Op <= eMatchKleinerGleich && istLeistungsZahl(c)) {
            static const char16_t* const rel[] = {u"=", u"<>", u">", u"<", u">=", u"<="};
            const String r = rel[Op];
            cmp = u"CASE WHEN (p <> '' AND p NOT GLOB '*[^0-9.]*' AND p GLOB '*[0-9]*' AND p NOT GLOB '*.*.*') THEN "
                  u"CAST(p AS REAL) " + r + u" CAST(" + Q(c) + u" AS REAL) ELSE p " + r + u" " + Q(c) + u" END";
        } else {
            cmp = textSQL(u"p", c, Op);
        }
        return cmp.empty() ? cmp : u"(" + leistungSQL(column, cmp) + u")";
    }
    if (istNummernKlasse(FeldNr)) {
        // The column holds the number as text, maybe with a decimal comma or blanks around it: it is
        // compared as a number in millionths, as in memory; a text that is no number counts as 0.
        const String X = u"REPLACE(TRIM(ifnull(" + column + u",'')),',','.')";
        const String N = u"(CASE WHEN " + X + u" GLOB '*[^0-9.]*' THEN 0 ELSE ROUND(CAST(" + X +
                         u" AS REAL)*1000000) END)";
        const String NX = u"(CASE WHEN instr(" + X + u",'.')>0 THEN RTRIM(" + X + u",'0') ELSE " + X + u" END)";
        const String c = Zahl(millionstel(value));
        switch (Op) {
        case eMatchGleich: case eMatchInDatei: e = N + u" = " + c; break;
        case eMatchUngleich: case eMatchNichtInDatei: e = N + u" <> " + c; break;
        case eMatchGroesserAls: e = N + u" > " + c; break;
        case eMatchKleinerAls: e = N + u" < " + c; break;
        case eMatchGroesserGleich: e = N + u" >= " + c; break;
        case eMatchKleinerGleich: e = N + u" <= " + c; break;
        case eMatchLeer: e = N + u" = 0"; break;
        case eMatchNichtLeer: e = N + u" <> 0"; break;
        default: e = textSQL(NX, UCase(NormalisiereFeldwert(value, FeldNr)), Op); break;
        }
        return e.empty() ? e : u"(" + e + u")";
    }
    // Dates and times of the current format are digits, which upper case leaves as they are: their
    // columns are compared bare, so that the table's indexes on them (call, date and time; date and
    // time) serve the condition.
    bool bar = false;
    if (format9) {
        if (FeldNr == 1 || (FeldNr >= 70 && FeldNr <= 72)) {
            value = datumsWert(value, Op);
            bar = true;
        } else if (istZeitFeld(FeldNr)) {
            value = zeitWert(value, Op);
            bar = true;
        } else if (FeldNr == 15 && !value.empty() &&
                   (Op == eMatchKleinerAls || Op == eMatchKleinerGleich || Op == eMatchGroesserAls ||
                    Op == eMatchGroesserGleich)) {
            const double f = bandFreq(value[0]);
            String liste;
            for (Integer i = Baender().MinIndex(); i <= Baender().MaxIndex(); ++i) {
                Char code = Baender().Index2BandCode(i);
                double g = bandFreq(code);
                bool ok = Op == eMatchKleinerAls ? g > f : Op == eMatchKleinerGleich ? g >= f
                        : Op == eMatchGroesserAls ? g < f : g <= f;
                if (ok && code != u' ') liste += code;
            }
            if (liste.empty()) return String();
            // An empty column is in no band (instr of an empty text would answer 1).
            return u"((instr(" + Q(liste) + u"," + column + u")>0) AND (" + column + u"<>''))";
        } else if (FeldNr == 15 && Op == eMatchLeer) {
            return u"(" + column + u"='') OR (" + column + u"=' ')";
        } else if (FeldNr == 15 && Op == eMatchNichtLeer) {
            return u"(" + column + u"<>'') AND (" + column + u"<>' ')";
        }
    }
    const String gross = UCase(value);
    // A call asked for equality in plain ASCII: UCASE turns no character outside a-z into one of
    // A-Z, so the column's case-blind comparison finds the same rows, and the index on the call
    // serves it.
    if (FeldNr == 2 && Op == eMatchGleich && !bar &&
        std::all_of(gross.begin(), gross.end(), [](Char c) { return c < 128 && !(c >= u'a' && c <= u'z'); }))
        return u"(" + column + u" = " + Q(gross) + u" COLLATE NOCASE)";
    e = textSQL(bar ? column : u"UCASE(" + column + u")", gross, Op);
    return e.empty() ? e : u"(" + e + u")";
}

// Similarity ------------------------------------------------------------------------------------

namespace {

String NormalisiereSuchText(const String& sIn) {
    String s = sIn;
    for (Char& c : s) {
        if (c >= u'a' && c <= u'z') c = static_cast<Char>(c - 32);
        if (c < 48 || c == u':' || c == u';' || c == u'<' || c == u'=' || c == u'>' || c == u'[' || c == u']')
            c = u' ';
        else if (c == 196) c = 228;
        else if (c == 214) c = 246;
        else if (c == 220) c = 252;
        else if (c == 0x17D) c = 0x201E;  // Windows-1252 code 142 becomes code 132
    }
    return s;
}

// Counts the pieces of length n of s1 (without the one that ends at its last character); total
// receives the characters counted, the result is hits times n.
Integer ZaehleTeilstuecke(const String& s1, const String& s2, Integer n, Integer& total) {
    const Integer a = static_cast<Integer>(s1.size());
    Integer hits = 0;
    Integer i = 1;
    while (i < a - n + 1) {
        String piece = s1.substr(static_cast<size_t>(i - 1), static_cast<size_t>(n));
        if (n >= 2 && piece[static_cast<size_t>(n - 2)] == u' ' && piece[0] != u' ') {
            i += n - 2 > 0 ? n - 2 : 1;
            continue;
        }
        total += n;
        if (s2.find(piece) != String::npos) ++hits;
        ++i;
    }
    return hits * n;
}

}  // namespace

bool ToMatchQSO::CallAehnlichkeit(const String& s1In, const String& s2In, Byte& prozent, String& prozentStr) const {
    prozent = 0;
    prozentStr.clear();
    String s1 = NormalisiereSuchText(s1In);
    String s2 = NormalisiereSuchText(s2In);
    if (s2.size() >= 252) return false;
    s2 = u" " + s2;
    const Integer a = static_cast<Integer>(s1.size());
    Integer T = 0;
    Integer r3 = ZaehleTeilstuecke(s1, s2, 3, T);
    Integer r2 = ZaehleTeilstuecke(s1, s2, a >= 7 ? 5 : 2, T);
    double sim = T == 0 ? 0.0 : (r3 + r2) * 100.0 / T;
    if (sim < 14) return false;
    prozent = static_cast<Byte>(std::nearbyint(sim));
    prozentStr = Strings().Str(static_cast<Integer>(prozent), 3);
    return true;
}

bool ToMatchQSO::IstAehnlich(const String& s1, const String& s2) const {
    Byte p;
    String t;
    return CallAehnlichkeit(s1, s2, p, t);
}
