/*
 * Parses the text of a country file into prefix rows and full-call rows and puts them into two
 * in-memory tables. LeseCtyDatei loads the file and passes it to LeseCtyText, which collects the
 * rows of all lines first and replaces the tables at the end. PrefixDatenbank does this once for
 * the program's shared database, at its first use, so SetzeCtyDatei has to be called before that
 * to have an effect on it. PrefixDatenbankFuerSpeicher hands out the same database without reading
 * and sets the flag that decides whether such a read is still due.
 */
#include "tables/prefix/cty_import.h"

#include "tables/prefix/prefix_object.h"
#include "tables/ref/locator.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/textconv.h"
#include "foundation/services.h"
#include "foundation/program_folder.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace {

// Returns a view into the same text, so the text must outlive it. Removing '\r' lets lines with
// Windows line ends parse like the others.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// The whole trimmed text must be a number: "12.5x" is refused because parsing stops before its
// end. std::from_chars ignores the locale, so the decimal sign is always a point, and it refuses a
// leading "+". After false, d may already hold a partial value.
bool LeseZahl(std::string_view s, double& d) {
    s = Trim(s);
    if (s.empty()) return false;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), d);
    return ec == std::errc() && p == s.data() + s.size();
}

bool LeseInt(std::string_view s, int& i) {
    s = Trim(s);
    if (s.empty()) return false;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), i);
    return ec == std::errc() && p == s.data() + s.size();
}

// Lower-case letters do not count, so one of them ends the base in LeseToken and then makes the
// token invalid, as it opens no bracket.
bool IstCallZeichen(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '/';
}

String Upper(std::string_view s) {
    String r;
    for (char c : s) r.push_back(static_cast<Char>(c >= 'a' && c <= 'z' ? c - 32 : c));
    return r;
}

// The data of one entity, or of one prefix after its overrides.
struct Werte {
    String waz, itu, cont;
    // North and east are positive here and offsetOst is in hours. The file counts longitude and
    // offset west positive, so both are negated when they are read.
    double lat = 0, lonOst = 0, offsetOst = 0;
};

// Builds a row from the values left after overrides, so locator, coordinates and time offset
// always belong together. The caller gives the width of the country name, since the two tables
// allow different lengths.
TPrefix Zeile(const String& prefix, const String& dxcc, const String& land, const Werte& w, int adif,
              const String& wae, int breiteLand) {
    TPrefix r;
    r.Prefix = prefix;
    r.DXCC = dxcc;
    r.WAZ = w.waz;
    r.ITU = w.itu;
    r.Continent = w.cont;
    r.Country = land.substr(0, static_cast<size_t>(breiteLand));
    r.LOC = Locator().Grad2Loc(w.lonOst, -w.lat).substr(0, 6);  // latitude south positive there
    r.gLaenge = static_cast<float>(w.lonOst);
    r.Breite = static_cast<float>(w.lat);
    r.ADIFNr = static_cast<SmallInt>(adif);
    // Rounding keeps fractions of an hour exact: 5.75 gives 345 and -3.5 gives -210.
    r.ZeitZ = static_cast<SmallInt>(std::lround(w.offsetOst * 60));  // minutes east of UTC
    r.WAE = wae;
    r.istPref = u'J';
    return r;
}

// Splits "BASE(cq)[itu]<lat/lon>{cont}~offset~"; false for a token that is not of that form.
bool LeseToken(std::string_view t, std::string& base, Werte& w) {
    size_t i = 0;
    while (i < t.size() && IstCallZeichen(t[i])) ++i;
    base.assign(t.substr(0, i));
    if (base.empty()) return false;
    // Each pass takes one bracketed override. In "AB1(5)[8]" the base ends at i = 3, the first
    // pass reads "5" and moves i to 6, the second reads "8" and ends at 9. Overrides may come in
    // any order, and a repeated one replaces the earlier. After false, w may be partly changed and
    // must be dropped.
    while (i < t.size()) {
        const char auf = t[i];
        // '~' closes itself; this works because the search for the closing sign starts one
        // character later.
        const char zu = auf == '(' ? ')' : auf == '[' ? ']' : auf == '<' ? '>' : auf == '{' ? '}' : auf == '~' ? '~' : 0;
        if (!zu) return false;
        const size_t e = t.find(zu, i + 1);
        if (e == std::string_view::npos) return false;
        const std::string_view inhalt = t.substr(i + 1, e - i - 1);
        int z = 0;
        double d = 0;
        switch (auf) {
            case '(':
                if (!LeseInt(inhalt, z)) return false;
                // Going through a number drops leading zeros, so "05" is stored as "5", in the
                // same form as the zones of the entity line.
                w.waz = Strings().IntToStr(z);
                break;
            case '[':
                if (!LeseInt(inhalt, z)) return false;
                w.itu = Strings().IntToStr(z);
                break;
            case '{': w.cont = Upper(Trim(inhalt)); break;
            case '~':
                if (!LeseZahl(inhalt, d)) return false;
                w.offsetOst = -d;
                break;
            case '<': {
                const size_t s = inhalt.find('/');
                double lat = 0, lon = 0;
                if (s == std::string_view::npos || !LeseZahl(inhalt.substr(0, s), lat) ||
                    !LeseZahl(inhalt.substr(s + 1), lon))
                    return false;
                w.lat = lat;
                w.lonOst = -lon;
                break;
            }
        }
        i = e + 1;
    }
    return true;
}

}  // namespace

bool LeseCtyText(std::string_view text, TPrefixDatenbank& db, TCtyErgebnis& erg) {
    erg = TCtyErgebnis{};
    // Rows wait here until the whole text is read, so that giving up early leaves the tables as
    // they were.
    std::vector<TPrefix> prefixe;
    std::vector<TPrefix> calls;
    int zeilenNr = 0;
    auto fehler = [&](const std::string& was) {
        ++erg.Fehlerzeilen;
        if (erg.Fehler.empty()) erg.Fehler = u"Zeile " + Strings().IntToStr(zeilenNr) + u": " + Utf8ToString(was);
    };
    size_t pos = 0;
    while (pos < text.size()) {
        size_t e = text.find('\n', pos);
        if (e == std::string_view::npos) e = text.size();
        std::string_view line = Trim(text.substr(pos, e - pos));
        pos = e + 1;
        ++zeilenNr;
        if (line.empty()) continue;
        std::vector<std::string_view> f;
        size_t a = 0;
        // Only the first nine commas split the line; what follows is the tenth field. A line with
        // fewer commas gives fewer fields and is refused below.
        for (int k = 0; k < 9; ++k) {
            const size_t c = line.find(',', a);
            if (c == std::string_view::npos) break;
            f.push_back(line.substr(a, c - a));
            a = c + 1;
        }
        f.push_back(line.substr(a));
        int adif = 0, cq = 0, itu = 0;
        double lat = 0, lon = 0, off = 0;
        // The size test comes first because the others index f. The limit of 32767 is what the
        // SmallInt ADIFNr can hold, and the test for an empty f[0] allows the call of front()
        // below.
        if (f.size() != 10 || !LeseInt(f[2], adif) || !LeseInt(f[4], cq) || !LeseInt(f[5], itu) ||
            !LeseZahl(f[6], lat) || !LeseZahl(f[7], lon) || !LeseZahl(f[8], off) || Trim(f[0]).empty() ||
            adif < 0 || adif > 32767 || std::abs(lat) > 90 || std::abs(lon) > 180) {
            fehler("kein gültiger Länder-Eintrag");
            continue;
        }
        std::string_view primaer = Trim(f[0]);
        const bool nurWAE = primaer.front() == '*';
        if (nurWAE) primaer.remove_prefix(1);
        const String primaerU = Upper(primaer);
        String dxcc = Strings().trim(Prefix().ADIFNrInt2DXCC(adif));
        if (dxcc.empty()) dxcc = primaerU;
        dxcc = dxcc.substr(0, 6);
        const String land = Utf8ToString(Trim(f[1]));
        Werte basis;
        basis.waz = Strings().IntToStr(cq);
        basis.itu = Strings().IntToStr(itu);
        basis.cont = Upper(Trim(f[3]));
        basis.lat = lat;
        basis.lonOst = -lon;
        basis.offsetOst = -off;
        // WAE code: the area's own code for the WAE-only areas ("*"), the DXCC code for the other
        // European entities.
        const String wae = nurWAE ? primaerU.substr(0, 6) : basis.cont == u"EU" ? dxcc : String();

        // An index, not a pointer, because the vector may move its rows as it grows. It confines
        // finde to the rows of this line.
        const size_t ersteZeile = prefixe.size();
        bool fehlerhaft = false;
        std::string_view liste = Trim(f[9]);
        if (!liste.empty() && liste.back() == ';') liste.remove_suffix(1);
        std::istringstream toks{std::string(liste)};
        std::string tok;
        while (toks >> tok) {
            const bool voll = tok[0] == '=';
            // Each token starts again from the entity's values, so an override applies to that
            // token alone.
            Werte w = basis;
            std::string base;
            if (!LeseToken(std::string_view(tok).substr(voll ? 1 : 0), base, w)) {
                fehlerhaft = true;
                continue;
            }
            if (voll) {
                if (base == "VERSION") continue;  // version marker of the file, no station
                if (base.size() > 14) { fehlerhaft = true; continue; }
                TPrefix r = Zeile(Upper(base), dxcc, land, w, adif, String(), kv::detail::BreiteCountryCty);
                r.istPref = 0;
                calls.push_back(std::move(r));
            } else {
                if (base.size() > 6) { fehlerhaft = true; continue; }
                prefixe.push_back(Zeile(Upper(base), dxcc, land, w, adif, wae, kv::detail::BreiteCountry));
            }
        }
        // Reported once for a line, however many of its tokens were bad. The valid ones are kept
        // and the entity still counts.
        if (fehlerhaft) fehler("Eintrag mit ungültigem Präfix übersprungen");
        ++erg.Laender;

        // The main row of the entity: the row whose prefix is the DXCC code, else the primary
        // prefix; an entity code with "/" ("FO/C", "3D2/C") gets a row of its own, so that the
        // special pairs of slashed calls resolve to it.
        auto finde = [&](const String& p) -> TPrefix* {
            for (size_t i = ersteZeile; i < prefixe.size(); ++i)
                if (prefixe[i].Prefix == p) return &prefixe[i];
            return nullptr;
        };
        if (nurWAE) {
            if (primaerU.find(u'/') != String::npos && !finde(primaerU.substr(0, 6)))
                prefixe.push_back(Zeile(primaerU.substr(0, 6), dxcc, land, basis, adif, wae, kv::detail::BreiteCountry));
            continue;
        }
        TPrefix* haupt = finde(dxcc);
        if (!haupt && dxcc.find(u'/') == String::npos) haupt = finde(primaerU.substr(0, 6));
        if (!haupt) {
            prefixe.push_back(Zeile(dxcc, dxcc, land, basis, adif, String(), kv::detail::BreiteCountry));
            // Fetched after push_back, since adding a row can invalidate earlier pointers into the
            // vector.
            haupt = &prefixe.back();
        }
        haupt->sel = u'H';
    }
    if (erg.Laender == 0) {
        if (erg.Fehler.empty()) erg.Fehler = u"Die Länderdatei enthält keinen Eintrag.";
        return false;
    }
    auto& tp = db[ePrefix];
    auto& tc = db[ePrefixCty];
    // Both tables are tested before either is emptied, so a protected one cannot leave the pair
    // half replaced.
    if (tp.NurLesen || tc.NurLesen) {
        erg.Fehler = u"Die Präfixtabelle ist schreibgeschützt.";
        return false;
    }
    tp.Leere();
    tc.Leere();
    // The rows are moved out, and only those that Add accepts are counted.
    for (auto& r : prefixe)
        if (tp.Add(std::move(r))) ++erg.Prefixe;
    for (auto& r : calls)
        if (tc.Add(std::move(r))) ++erg.Calls;
    return true;
}

bool LeseCtyDatei(const String& pfad, TPrefixDatenbank& db, TCtyErgebnis& erg) {
    std::ifstream in(StringToUtf8(pfad), std::ios::binary);
    if (!in) {
        // LeseCtyText is not reached on this path, so the result of an earlier call has to be
        // cleared here.
        erg = TCtyErgebnis{};
        erg.Fehler = u"Die Länderdatei " + pfad + u" kann nicht gelesen werden.";
        return false;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    return LeseCtyText(ss.str(), db, erg);
}

namespace {
String& CtyPfad() {
    // Without a program folder there is no country file (never one of the current folder).
    static String p = [] {
        const String o = SucheProgrammOrdner();
        return o.empty() ? String() : o + u"cty/cty.csv";
    }();
    return p;
}
}  // namespace

void SetzeCtyDatei(const String& pfad) { CtyPfad() = pfad; }
String CtyDatei() { return CtyPfad(); }

namespace {
TPrefixDatenbank& ProgrammDatenbank() {
    static TPrefixDatenbank db;
    return db;
}
bool& DatenbankGefuellt() {
    static bool gefuellt = false;
    return gefuellt;
}
}  // namespace

TPrefixDatenbank& PrefixDatenbank() {
    TPrefixDatenbank& db = ProgrammDatenbank();
    if (!DatenbankGefuellt()) {
        // Set before reading, so a missing or bad file is tried once and not again at each call;
        // the tables then stay empty.
        DatenbankGefuellt() = true;
        if (db[ePrefix].Anzahl() == 0) {
            TCtyErgebnis erg;
            if (!LeseCtyDatei(CtyPfad(), db, erg)) TraceZeile(u"PrefixDatenbank: " + erg.Fehler);
        }
    }
    return db;
}

// With true, PrefixDatenbank will no longer read the country file by itself; with false, its next
// call does so if the prefix list is empty.
TPrefixDatenbank& PrefixDatenbankFuerSpeicher(bool gefuellt) {
    DatenbankGefuellt() = gefuellt;
    return ProgrammDatenbank();
}
