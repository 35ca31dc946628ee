// CSV and ADIF field primitives of ToStrings.
#include "foundation/string_toolkit.h"

#include "foundation/global_routines.h"
#include "platform/rtl/classes.h"
#include "platform/rtl/sysutils.h"

#include <vector>

namespace {

using SV = std::u16string_view;

enum class CsvStyle { QuotedSemicolon, PlainSemicolon, QuotedComma };

// One value in double quotes, with or without the closing ";" (as SetzeWertCSV writes a lone
// quoted column): its ";" belong to the value.
bool EinzigerQuotierterWert(SV line) {
    if (line.size() < 2 || line[0] != u'"') return false;
    const std::size_t ende = line.find(u"\";");
    if (ende == SV::npos) return line.back() == u'"';
    return ende > 0 && ende == line.size() - 2;
}

// One pass over the quotes: "\";\"" anywhere makes the quoted semicolon style, else "\",\"" the
// quoted comma style.
CsvStyle StyleOf(SV line) {
    bool komma = false;
    for (std::size_t i = line.find(u'"'); i != SV::npos && i + 2 < line.size(); i = line.find(u'"', i + 1)) {
        if (line[i + 2] != u'"') continue;
        if (line[i + 1] == u';') return CsvStyle::QuotedSemicolon;
        if (line[i + 1] == u',') komma = true;
    }
    if (!komma) return EinzigerQuotierterWert(line) ? CsvStyle::QuotedSemicolon : CsvStyle::PlainSemicolon;
    return CsvStyle::QuotedComma;
}

// Raw value of column `spalte` (1-based); false when the column is not there.
bool RawQuotedSemicolon(SV line, Integer spalte, SV& raw) {
    std::size_t cur = 0;
    for (Integer col = 1; col < spalte; ++col) {
        SV rest = line.substr(cur);
        if (rest.find(u"\";") == SV::npos) return false;
        std::size_t end;
        if (!rest.empty() && rest[0] == u'"') {
            end = rest.find(u"\";", 1);
            if (end == SV::npos) return false;
            end += 2;
        } else {
            end = rest.find(u';');
            if (end == SV::npos) return false;
            end += 1;
        }
        cur += end;
    }
    SV rest = line.substr(cur);
    if (!rest.empty() && rest[0] == u';') return false;
    std::size_t semi = rest.find(u';');
    if (semi == SV::npos) { raw = rest; return true; }
    if (rest.empty() || rest[0] != u'"') { raw = rest.substr(0, semi); return true; }
    std::size_t q = rest.find(u"\";", 1);
    raw = q == SV::npos ? rest : rest.substr(0, q + 1);
    return true;
}

bool RawPlain(SV line, Integer spalte, SV& raw) {
    std::size_t cur = 0;
    for (Integer col = 1; col < spalte; ++col) {
        std::size_t p = line.find(u';', cur);
        if (p == SV::npos) return false;
        cur = p + 1;
    }
    std::size_t p = line.find(u';', cur);
    raw = line.substr(cur, p == SV::npos ? SV::npos : p - cur);
    return true;
}

bool RawQuotedComma(SV line, Integer spalte, SV& raw) {
    std::size_t cur = 0;
    for (Integer col = 1;; ++col) {
        SV rest = line.substr(cur);
        std::size_t q = rest.find(u"\",");
        if (q == SV::npos) {
            if (col == spalte) { raw = rest; return true; }
            return false;
        }
        if (col == spalte) { raw = rest.substr(0, q + 1); return true; }
        cur += q + 2;
    }
}

String CleanValue(SV raw, bool dotrim) {
    bool leadBlank = false;
    if (!dotrim) leadBlank = !raw.empty() && raw[0] == u' ' && Trim(raw).size() >= 3;
    String v = Trim(raw);
    if (!v.empty() && v.front() == u'"') v.erase(0, 1);
    if (!v.empty() && v.back() == u'"') v.pop_back();
    v = Trim(v);
    if (v.empty()) return {};
    if (leadBlank) v.insert(v.begin(), u' ');
    return v;
}

String Quoted(const String& s) {
    String r;
    r.reserve(s.size() + 2);
    r += u'"';
    r += s;
    r += u'"';
    return r;
}

Char AsciiUpperChar(Char c) { return (c >= u'a' && c <= u'z') ? static_cast<Char>(c - 32) : c; }

void AppendDecimal(String& out, std::size_t n) {
    Char buf[24];
    int k = 0;
    do {
        buf[k++] = static_cast<Char>(u'0' + n % 10);
        n /= 10;
    } while (n > 0);
    while (k > 0) out += buf[--k];
}

bool IsBlankOrCtl(Char c) { return c <= 32; }

}  // namespace

String ToStrings::FindeWertCSVPrim(Integer Spalte, SV line, bool& da, bool dotrim) const {
    da = false;
    if (line.empty() || Spalte < 1) return {};
    SV raw;
    bool found = false;
    switch (StyleOf(line)) {
        case CsvStyle::QuotedSemicolon: found = RawQuotedSemicolon(line, Spalte, raw); break;
        case CsvStyle::PlainSemicolon: found = RawPlain(line, Spalte, raw); break;
        case CsvStyle::QuotedComma: found = RawQuotedComma(line, Spalte, raw); break;
    }
    if (!found) return {};
    da = true;
    return CleanValue(raw, dotrim);
}
String ToStrings::FindeWertCSV(Integer Spalte, SV line, bool dotrim) const {
    bool da = false;
    return FindeWertCSVPrim(Spalte, line, da, dotrim);
}
std::vector<String> ToStrings::WerteCSV(SV line, bool dotrim) const {
    std::vector<String> werte;
    if (line.empty()) return werte;
    if (StyleOf(line) == CsvStyle::PlainSemicolon) {
        for (std::size_t cur = 0;;) {
            const std::size_t p = line.find(u';', cur);
            werte.push_back(CleanValue(line.substr(cur, p == SV::npos ? SV::npos : p - cur), dotrim));
            if (p == SV::npos) break;
            cur = p + 1;
        }
        return werte;
    }
    // A quoted line may lack a middle column and still have later ones: read up to the number of
    // separators plus one, a missing column as empty.
    Integer spalten = 1;
    for (Char c : line) spalten += c == u';' || c == u',';
    for (Integer n = 1; n <= spalten; ++n) werte.push_back(FindeWertCSV(n, line, dotrim));
    while (!werte.empty() && werte.back().empty()) werte.pop_back();
    return werte;
}
String ToStrings::FindeWertCSVFast(Integer Spalte, SV line) const {
    if (Spalte < 1) return {};
    SV raw;
    if (!RawPlain(line, Spalte, raw)) return {};
    return String(raw);
}
void ToStrings::SetzeWertCSV(Integer Spalte, SV wert, String& line) const {
    if (Spalte < 1 || Spalte > 100) return;
    String werte[101];
    bool da[102] = {};
    for (Integer i = 1; i <= 100; ++i) werte[i] = FindeWertCSVPrim(i, line, da[i], true);
    werte[Spalte] = Trim(wert);
    da[Spalte] = true;
    // The columns written: up to Spalte, and the existing ones after it but an empty last one.
    std::vector<const String*> spalten;
    for (Integer i = 1; i <= 100; ++i) {
        if (i > Spalte && !da[i]) break;
        if (i <= Spalte || da[i + 1] || !werte[i].empty()) spalten.push_back(&werte[i]);
    }
    // The plain line as long as the reader gives every column back from it; a value that would
    // fall apart there (a ";", quotes at its ends, quotes and separators the reader takes for
    // another line style) is written in one of the quoted styles that carries it. The line is
    // only ever written in a form the reader reads back column by column.
    // A lone column may need an empty one after it, so that the reader sees the line's style.
    enum class Form { Plain, Semikolon, SemikolonMitLeerer, Komma, KommaMitLeerer };
    auto baue = [&](Form f) {
        String r;
        for (std::size_t k = 0; k < spalten.size(); ++k) {
            if (f == Form::Plain) {
                r += *spalten[k];
                r += u';';
            } else if (f == Form::Komma || f == Form::KommaMitLeerer) {
                if (k > 0) r += u',';
                r += Quoted(*spalten[k]);
            } else {
                r += Quoted(*spalten[k]);
                r += u';';
            }
        }
        if (f == Form::SemikolonMitLeerer) r += u"\"\";";
        if (f == Form::KommaMitLeerer) r += u",\"\"";
        return r;
    };
    auto liestZurueck = [&](const String& r) {
        for (std::size_t k = 0; k < spalten.size(); ++k)
            if (FindeWertCSV(static_cast<Integer>(k + 1), r, true) != *spalten[k]) return false;
        return true;
    };
    for (Form f : {Form::Plain, Form::Semikolon, Form::SemikolonMitLeerer, Form::Komma, Form::KommaMitLeerer}) {
        String r = baue(f);
        if (liestZurueck(r)) {
            line = std::move(r);
            return;
        }
    }
    // No line style carries the value (it holds both a quote before ";" and a quote before ","):
    // the line keeps what it held rather than a column that would read back otherwise.
    SchreibeProtokoll(u"ToStrings.SetzeWertCSV: Wert nicht darstellbar in Spalte " + IntToStr(Spalte) + u": " +
                      String(wert));
}
Integer ToStrings::GetIntCSV(Integer Spalte, SV line) const {
    String v = FindeWertCSV(Spalte, line, true);
    Integer p = Pos(u'.', v);
    if (p > 0) Delete(v, p, 1);
    if (v.find(u',') != String::npos) return 0;
    if (!IstZahl(v, false)) return 0;
    return StrToIntPunkt(v);
}
double ToStrings::GetFloatCSV(Integer Spalte, SV line) const {
    String v = CharReplace(FindeWertCSV(Spalte, line, true), u'.', u',');
    if (!IstZahl(v, false)) return 0;
    std::size_t b = v.find(u' ');
    if (b != String::npos && b > 0) v.resize(b);
    try {
        return StrToFloat(v);
    } catch (const Exception&) {
        return 0;  // e.g. "1,2,3": no number, which is the answer and no failure
    }
}
String ToStrings::FindeWertComma(Integer Spalte, SV line) const {
    if (Spalte < 1) return {};
    TSCommaTemp.SetCommaText(line);
    if (Spalte > TSCommaTemp.Count()) return {};
    return TSCommaTemp.Get(Spalte - 1);
}
void ToStrings::SetzeWertComma(Integer Spalte, SV wert, String& line) const {
    TSCommaTemp.SetCommaText(line);
    if (Spalte >= 1 && Spalte <= TSCommaTemp.Count()) TSCommaTemp.Put(Spalte - 1, String(wert));
    line = TSCommaTemp.CommaText();
}
void ToStrings::Semikolon2Komma(std::vector<String>& TS) const {
    for (String& l : TS) l = Quoted(strErsetze(l, u";", u"\",\""));
}
void ToStrings::Komma2Semikolon(std::vector<String>& TS) const {
    for (String& l : TS) {
        l = strErsetze(l, u"\",\"", u";");
        if (!l.empty()) l.erase(0, 1);
        std::size_t p = l.find(u"\",");
        if (p != String::npos) {
            l[p] = u';';
            l.erase(p + 1, 1);
        }
    }
}
void ToStrings::Semikolon2Komma(TStrings& TS) const {
    for (Integer i = 0; i < TS.Count(); ++i) TS.Put(i, Quoted(strErsetze(TS.Get(i), u";", u"\",\"")));
}
void ToStrings::Komma2Semikolon(TStrings& TS) const {
    std::vector<String> v;
    for (Integer i = 0; i < TS.Count(); ++i) v.push_back(TS.Get(i));
    Komma2Semikolon(v);
    for (Integer i = 0; i < TS.Count(); ++i) TS.Put(i, v[static_cast<std::size_t>(i)]);
}
void ToStrings::StrADIFsAppend(String& out, SV head, SV wert, SV typ) const {
    std::size_t a = 0, b = wert.size();
    while (a < b && IsBlankOrCtl(wert[a])) ++a;
    while (b > a && IsBlankOrCtl(wert[b - 1])) --b;
    SV v = wert.substr(a, b - a);
    out += u'<';
    out += head;
    out += u':';
    AppendDecimal(out, v.size());
    if (!typ.empty()) {
        out += u':';
        out += typ;
    }
    out += u'>';
    out += v;
    out += u' ';
}
String ToStrings::StrADIFs(SV head, SV wert, SV typ) const {
    String r;
    r.reserve(head.size() + wert.size() + typ.size() + 8);
    StrADIFsAppend(r, head, wert, typ);
    return r;
}
String ToStrings::FindeWertADIFs(SV strADIFVarName, SV strLine, SV strLineorig) const {
    // The value is read with the length given in the field, so a value holding "<" stays whole.
    // Search for "<NAME:" in capitals (letters "a".."z" only) without copying the line.
    const std::size_t nameLen = strADIFVarName.size();
    std::size_t p = SV::npos;
    for (std::size_t i = strLine.find(u'<'); i != SV::npos; i = strLine.find(u'<', i + 1)) {
        if (i + 1 + nameLen >= strLine.size() || strLine[i + 1 + nameLen] != u':') continue;
        bool same = true;
        for (std::size_t k = 0; k < nameLen && same; ++k) same = AsciiUpperChar(strLine[i + 1 + k]) == AsciiUpperChar(strADIFVarName[k]);
        if (same) {
            p = i;
            break;
        }
    }
    if (p == SV::npos) return {};
    SV src = strLineorig.empty() ? strLine : strLineorig;
    std::size_t restStart = p + 1 + strADIFVarName.size();  // at the colon after the name
    if (restStart > src.size()) return {};
    SV rest = src.substr(restStart);
    std::size_t gt = rest.find(u'>');
    std::size_t lt = rest.find(u'<');
    // Field header ":len[:type]>": read the length when the header is well formed.
    if (gt != SV::npos && (lt == SV::npos || gt < lt) && rest.size() > 1 && rest[0] == u':') {
        SV spec = rest.substr(1, gt - 1);
        std::size_t colon = spec.find(u':');
        SV lenText = spec.substr(0, colon);
        bool ok = !lenText.empty() && lenText.size() <= 9;
        std::size_t len = 0;
        for (Char c : lenText) {
            if (!IsDigit(c)) { ok = false; break; }
            len = len * 10 + static_cast<std::size_t>(c - u'0');
        }
        if (ok) {
            SV value = rest.substr(gt + 1);
            if (len < value.size()) value = value.substr(0, len);
            return Trim(value);
        }
    }
    SV value;
    if (gt != SV::npos && lt != SV::npos && gt < lt) value = rest.substr(gt + 1, lt - gt - 1);
    else if (gt != SV::npos && lt == SV::npos) value = rest.substr(gt + 1);
    else if (gt == SV::npos) value = rest;
    else value = rest.substr(gt + 1);
    return Trim(value);
}
