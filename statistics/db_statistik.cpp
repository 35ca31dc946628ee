/*
 * Counts the QSOs of a logbook in a table with one row per kind (DXCC, DOK, locator and so on),
 * name, mode and band, and answers look-ups on it. LiesQSO turns a QSO into its kinds and names;
 * AddStatistik and SubStatistik put every name into three rows: a total row with mode and band
 * "z", a mode-code row and a mode-name row. They write through Ausfuehren, which runs the numbered
 * statements of SqlText. After LeereTabelle the next StartCache gathers a rebuild in memory, and a
 * long bracket gathers its removals; the look-ups and EndCache write what is gathered before they
 * go on. Beside the letters in "confirms" a row keeps a count per letter, so that a removal knows
 * which letters have to go.
 */
#include "statistics/db_statistik.h"

#include "core/settings/setups.h"
#include "foundation/dates.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "foundation/ssobject.h"
#include "platform/db/db_connection.h"
#include "platform/db/db_error.h"
#include "platform/db/db_funktion.h"
#include "platform/db/db_query.h"
#include "platform/rtl/classes.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "storage/sqlite/sqlite_driver.h"
#include "tables/prefix/prefix_finder.h"
#include "tables/prefix/prefix_object.h"
#include "tables/projects/project_base.h"
#include "tables/qso/qso_tabelle.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <unordered_map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace {

const char16_t* kFehlerText = u"Statistik konnte nicht aktualisiert werden!";

using TWerte = std::vector<std::pair<String, TDBValue>>;

// A key part as the look-ups compare it: trailing blanks dropped, a single blank kept (the code of
// a QSO without band or mode), the character 0 as empty.
String Teil(const String& s) {
    // FindeInModeGruppe passes such a string as its mode. As an empty part at the end of a look-up
    // it is then dropped by Suche.
    if (s.size() == 1 && s[0] == 0) return {};
    if (s == u" ") return s;
    // "DL  " becomes "DL" and two blanks become empty; just the string of exactly one blank was
    // kept above.
    String r = s;
    while (!r.empty() && r.back() == u' ') r.pop_back();
    return r;
}

// The character 0 gives an empty string, not a string holding a NUL.
String Zeichen(Char c) { return c ? String(1, c) : String(); }

// The marker part of a look-up: 0 and blank are "0", 1 is "1".
String Marker(Char mcs) {
    if (mcs == 0 || mcs == u' ' || mcs == u'0') return u"0";
    if (mcs == 1 || mcs == u'1') return u"1";
    // Another character goes through unchanged; the rows written here carry "0" or "1", so it
    // matches none of them exactly.
    return String(1, mcs);
}

// The name padded to 15 characters must not sort before "0" and seven blanks.
bool UeberSchwelle(const String& name) {
    // The limit has eight characters and the padded name fifteen, so "0" itself passes: equal in
    // the first eight, but longer. "--" fails because the minus sign sorts before the digit.
    String p = name.substr(0, 15);
    p.resize(15, u' ');
    return !(p < String(u"0       "));
}

// Compared exactly, upper case included. LiesQSO takes the result as dxccAlle, which decides
// whether the total and mode-code rows of a district carry the country prefix, and so which rows a
// district uses.
bool IstKVProgramm(const String& p) {
    return p == u"KORVANE3" || p == u"KORVANE4" || p == u"KORVANE5" || p == u"KORVANE6" || p == u"KORVANE7";
}

// Blanks inside the text go too, so that "B 12" and "B12" count as one district.
String OhneLeer(const String& s) {
    String r;
    for (Char c : s)
        if (c != u' ') r += c;
    return r;
}

// The counters of the new names, in the order of AddStatistik's arguments.
enum TZaehler : int { zDXCC, zDOK, zIOTA, zLoc, zWAE, zWAS, zCounty, zCont, zWAZ, zLDK, zKeiner };

// The counts per letter of a row (column kStatistikZeichenSpalte), in UTF-8: "<letter><count>;"
// for each letter, in the order of the row's "confirms". The SQL functions work on them once per
// row, so they keep their buffers.
struct TZeichenZahl {
    // It points into the text that was parsed. That text must stay unchanged while the entry is in
    // use, so a result must not be written into the same string.
    std::string_view z;  // one character
    Int64 n;
};

// The length comes from the lead byte: below 0xC0 one byte, 0xC3 two, 0xE2 three, 0xF0 four. The
// minimum at the end keeps a character cut off at the end of the text from reaching beyond it.
size_t ZeichenLaenge(std::string_view s, size_t i) {
    const auto b = static_cast<unsigned char>(s[i]);
    const size_t l = b < 0xC0 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
    return std::min(l, s.size() - i);
}

// Reads "E3;L1;" as E with 3 and L with 1. The character is taken before the digits without
// looking at it, so a digit can be a letter as well: "53;" is the letter "5" counted three times.
void ZahlenLesen(std::string_view s, std::vector<TZeichenZahl>& v) {
    v.clear();
    size_t i = 0;
    while (i < s.size()) {
        const size_t l = ZeichenLaenge(s, i);
        TZeichenZahl e{s.substr(i, l), 0};
        i += l;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') e.n = e.n * 10 + (s[i++] - '0');
        if (i < s.size() && s[i] == ';') ++i;
        // A letter without a number or with 0 is left out, so the list starts with positive
        // counts.
        if (e.n > 0) v.push_back(e);
    }
}

void ZahlenSchreiben(const std::vector<TZeichenZahl>& v, std::string& out) {
    out.clear();
    // The longest 64-bit number has 20 characters with its sign, so the conversion always fits.
    char zahl[24];
    for (const TZeichenZahl& e : v) {
        out += e.z;
        const auto r = std::to_chars(zahl, zahl + sizeof zahl, e.n);
        out.append(zahl, r.ptr);
        out += ';';
    }
}

// Gives an iterator into v, or v.end() when the letter has no count; a later push_back makes it
// invalid.
auto ZahlVon(std::vector<TZeichenZahl>& v, std::string_view z) {
    return std::find_if(v.begin(), v.end(), [z](const TZeichenZahl& e) { return e.z == z; });
}

// The characters of a text, in their order.
void ZeichenVon(std::string_view s, std::vector<std::string_view>& z) {
    z.clear();
    for (size_t i = 0; i < s.size();) {
        const size_t l = ZeichenLaenge(s, i);
        z.push_back(s.substr(i, l));
        i += l;
    }
}

// The counts after one confirmed QSO with these letters (each once) more (plus) or less. More: its
// letters count one more, letters new to the row go behind the others as "confirms" takes them,
// from the last to the first. Less: a letter no other QSO of the row holds goes.
// With nurZeichen, out gets only the letters of the new counts.
void ZahlenAendern(std::string_view alt, std::string_view letters, bool plus, std::string& out,
                   bool nurZeichen = false) {
    // Kept between calls for their memory. The views left in them are stale once the caller's
    // texts are gone, but both lists are cleared before they are used again.
    thread_local std::vector<TZeichenZahl> v;
    thread_local std::vector<std::string_view> z;
    ZahlenLesen(alt, v);
    ZeichenVon(letters, z);
    if (plus && v.empty()) {
        // The first confirmed QSO of a row sets the order of its letters. They must be distinct,
        // which LiesQSO sees to; a repeated one would get two entries here.
        for (std::string_view c : z) v.push_back({c, 1});
    } else if (plus) {
        // Known letters are raised before new ones are appended; the other way round a new letter
        // would be counted twice.
        for (std::string_view c : z)
            if (auto it = ZahlVon(v, c); it != v.end()) ++it->n;
        // Example: "E1;" plus the letters "LEJ" first gives E2, then J and L are appended from the
        // back: "E2;J1;L1;". The SQL text for rows without counts appends in the same order, so
        // both ways yield the same "confirms".
        for (size_t i = z.size(); i-- > 0;)
            if (ZahlVon(v, z[i]) == v.end()) v.push_back({z[i], 1});
    } else {
        // A letter the row has no count for is passed over. Those that reach 0 are erased after
        // the loop, and the rest keep their order.
        for (std::string_view c : z)
            if (auto it = ZahlVon(v, c); it != v.end()) --it->n;
        std::erase_if(v, [](const TZeichenZahl& e) { return e.n <= 0; });
    }
    if (!nurZeichen) {
        ZahlenSchreiben(v, out);
        return;
    }
    out.clear();
    for (const TZeichenZahl& e : v) out += e.z;
}

// The counts after the removal of several confirmed QSOs at once: abzug holds, in the same form,
// how many of them carry each letter. The same as taking them out one by one: a letter whose count
// reaches 0 goes, the others keep their order.
void ZahlenAbziehen(std::string_view alt, std::string_view abzug, std::string& out, bool nurZeichen) {
    thread_local std::vector<TZeichenZahl> v, a;
    ZahlenLesen(alt, v);
    ZahlenLesen(abzug, a);
    for (const TZeichenZahl& e : a)
        if (auto it = ZahlVon(v, e.z); it != v.end()) it->n -= e.n;
    // Example: "E3;L1;" less "E2;L1;" leaves "E1;", or just "E" with nurZeichen. A count that
    // would fall below 0 goes as well.
    std::erase_if(v, [](const TZeichenZahl& e) { return e.n <= 0; });
    if (!nurZeichen) {
        ZahlenSchreiben(v, out);
        return;
    }
    out.clear();
    for (const TZeichenZahl& e : v) out += e.z;
}

// The counts of a new row, and of a rebuild's row one confirmed QSO later.
String ErsteZahlen(const String& letters) {
    // The letters "EL" give "E1;L1;", and no letters give an empty text.
    std::string out;
    ZahlenAendern({}, StringToUtf8(letters), true, out);
    return Utf8ToString(out);
}

// The SQL functions of the counter statements, on every connection that runs them (UI thread),
// each with the arguments (counts, letters) of a row whose counts are known: KVZAEHLPLUS and
// KVZAEHLMINUS give the counts after adding or removing a confirmed QSO with these letters,
// KVZEICHENPLUS and KVZEICHENMINUS the letters of those counts; KVZAEHLABZUG and KVZEICHENABZUG
// the same for several confirmed QSOs removed at once (counts, counts of their letters).
using TArgs = std::span<const std::optional<std::string_view>>;
// A NULL argument is read as an empty text. Example: for the counts "E2;L1;" and the letter "L",
// KVZAEHLMINUS gives "E2;" and KVZEICHENMINUS gives "E".
bool NeueZahlen(TArgs a, bool plus, std::string& out) {
    ZahlenAendern(a[0].value_or(std::string_view()), a[1].value_or(std::string_view()), plus, out);
    return true;
}
bool NeueZeichen(TArgs a, bool plus, std::string& out) {
    ZahlenAendern(a[0].value_or(std::string_view()), a[1].value_or(std::string_view()), plus, out, true);
    return true;
}

// Ausfuehren calls this for every statement it prepares, before the statement gets its text,
// because SQLite resolves function names when it prepares. The same connection therefore sees the
// registration several times.
void FunktionenAnmelden(TFDConnection& c) {
    RegisterSQLTextFunction(c, u"KVZAEHLPLUS", 2, [](TArgs a, std::string& o) { return NeueZahlen(a, true, o); });
    RegisterSQLTextFunction(c, u"KVZAEHLMINUS", 2, [](TArgs a, std::string& o) { return NeueZahlen(a, false, o); });
    RegisterSQLTextFunction(c, u"KVZEICHENPLUS", 2, [](TArgs a, std::string& o) { return NeueZeichen(a, true, o); });
    RegisterSQLTextFunction(c, u"KVZEICHENMINUS", 2, [](TArgs a, std::string& o) { return NeueZeichen(a, false, o); });
    // Here the second argument is itself a text of counts such as "E2;L1;", as AbzugSchreiben puts
    // it together, not a plain list of letters.
    RegisterSQLTextFunction(c, u"KVZAEHLABZUG", 2, [](TArgs a, std::string& o) {
        ZahlenAbziehen(a[0].value_or(std::string_view()), a[1].value_or(std::string_view()), o, false);
        return true;
    });
    RegisterSQLTextFunction(c, u"KVZEICHENABZUG", 2, [](TArgs a, std::string& o) {
        ZahlenAbziehen(a[0].value_or(std::string_view()), a[1].value_or(std::string_view()), o, true);
        return true;
    });
}

}  // namespace

// One kind and name of a QSO with the counter it raises and whether its rows carry the prefix.
struct TdbStatistik::TZeile {
    enumStatTyp typ;
    // Held in full length; the rows take its first 15 characters without trailing blanks.
    String name;
    String dxcc;          // the prefix of per-country districts ("DLDM" as "DL"), else empty
    bool dxccAlle = false;  // the total and mode-code rows carry it too
    // With zKeiner a new row raises no counter of AddStatistik.
    int zaehler = zKeiner;
};

struct TdbStatistik::TQSOWerte {
    // mc and bc have exactly one character, a blank when the QSO has none; modeName has at most
    // twelve.
    String mc, bc, modeName;
    bool confirmed = false, eu = false;
    String letters;  // the QSL letters of "confirms": each once, at most five
    String dxcc;     // field 3
    // One bit per kind that the call may count for, tested in LiesQSO. 255 allows all of them, and
    // 0 means the QSO is not counted.
    Byte flags = 0;
    std::vector<TZeile> zeilen;
};

TdbStatistik::TdbStatistik(enumStatistik aTyp, TdbProjectBase* projekt, enumDBFlushMode f, enumTreiberTyp treiberTyp)
    : TdbStatistikBase(projekt, aTyp, treiberTyp), flush(f) {}

TdbStatistik::~TdbStatistik() {
    // A rebuild not ended by EndCache still writes what it gathered (into the caller's bracket).
    SammlungSchreiben();
    // The prepared statements go before the base class closes the table's driver.
    for (auto& q : abfragen_) q.reset();
}

// For a table of another type the counting methods return without effect and the look-ups find
// nothing.
bool TdbStatistik::IstKV() const { return Typ == eStatistikKV; }

bool TdbStatistik::Add(enumDBAddTyp Fast) {
    if (!const_cast<TdbStatistik*>(this)->getDB()) return false;
    if (TreiberTyp == eTreiberSQLite) return TdbStatistikBase::Add(Fast);
    // The bracket lives until the base method has returned, so it spans the whole write. SQLite
    // tables took the branch above, and the flush mode plays no part for them.
    TFlushKlammer k(*this, flush);
    return TdbStatistikBase::Add(Fast);
}

bool TdbStatistik::Change(enumDBChangeTyp Fast) {
    if (!getDB()) return false;
    if (TreiberTyp == eTreiberSQLite) return TdbStatistikBase::Change(Fast);
    TFlushKlammer k(*this, flush);
    return TdbStatistikBase::Change(Fast);
}

// Resets what holds per bracket: whether an error was already shown, and how many removals were
// written singly. It also decides whether the bracket is a rebuild, which requires LeereTabelle to
// have been called before it.
void TdbStatistik::StartCache(bool schluesselsicher, bool alles) {
    fehlerGemeldet_ = false;
    abzuegeImBracket_ = 0;
    TdbStatistikBase::StartCache(schluesselsicher, alles);
    // A bracket on the table just emptied is a rebuild: its rows are gathered and written at the end.
    if (geleert_ && TreiberTyp == eTreiberSQLite && IstKV()) sammlung_ = std::make_unique<TSammlung>();
    // Valid for one bracket. A later bracket on the filled table must not gather, because
    // NeuaufbauSchreiben inserts without looking for rows that exist already.
    geleert_ = false;
}

// The order matters: gathered rows are written first, then the emptied rows are deleted, and the
// base class ends the bracket last. Without MitSpeichern whatever is still gathered is dropped
// unwritten.
bool TdbStatistik::EndCache(bool MitSpeichern) {
    if (MitSpeichern) SammlungSchreiben();
    sammlung_.reset();
    abzug_.reset();
    if (MitSpeichern && TreiberTyp == eTreiberSQLite && cached) {
        try {
            LeereZeilenLoeschen();
        } catch (const std::exception&) {
            // The emptied rows stay until the next bracket deletes them; the counts are right.
            ProtokolliereAusnahme(u"TdbStatistik.EndCache");
        }
    }
    return TdbStatistikBase::EndCache(MitSpeichern);
}

// Inside a bracket emptied rows stay until EndCache. A QSO added in the meantime updates such a
// row instead of inserting one, so its name is not reported as new.
void TdbStatistik::LeereZeilenLoeschen() {
    TSqLiteDriver* d = SqlTreiber();
    if (!d) return;
    Ausfuehren(9, {});
}

// Runs statement nr and returns the number of rows it changed; AddStatistik takes 0 as "this row
// does not exist yet". Without a table or connection it throws, and the callers catch that.
Integer TdbStatistik::Ausfuehren(Integer nr, const TWerte& werte) {
    TSqLiteDriver* d = SqlTreiber();
    if (!d || !d->FDConnection) throw Exception(u"no table");
    auto& q = abfragen_[static_cast<size_t>(nr)];
    auto& p = parameter_[static_cast<size_t>(nr)];
    // A statement belongs to one connection. When the driver has another one, the query is built
    // anew, and the parameter pointers, which lead into the old query, are dropped with it.
    if (!q || q->Connection() != d->FDConnection) {
        FunktionenAnmelden(*d->FDConnection);
        q = std::make_unique<TFDQuery>(d->FDConnection);
        q->SQL().SetText(SqlText(nr));
        p.clear();
    }
    // A statement's values come in the same order every time: its parameters are found once.
    if (p.size() != werte.size()) {
        p.clear();
        for (const auto& [n, w] : werte) p.push_back(&q->ParamByName(n));
    }
    // Values go in by position; the names were looked up just on the first run. Each caller of a
    // statement must therefore pass the same names in the same order and number, otherwise values
    // land in the wrong parameters without an error.
    for (size_t i = 0; i < werte.size(); ++i) p[i]->SetValue(werte[i].second);
    q->ExecSQL();
    return q->RowsAffected();
}

// Called from the catch blocks. The counts may no longer fit the logbook, so the error is logged
// and the statistics version emptied and saved; a version that is empty already is not saved
// again.
void TdbStatistik::Fehler(const String& wo) {
    ProtokolliereAusnahme(wo);
    if (dbProjectFest && !dbProjectFest->statversion().empty()) {
        // The statistics window offers its rebuild for a logbook without a statistics version.
        dbProjectFest->setStatversion(String());
        dbProjectFest->Change(eDBChangeStd);
    }
    // This suppresses just the message. Logging and the emptied version above happen for every
    // error, and StartCache allows the message again.
    if (fehlerGemeldet_) return;
    // Once per bracket; outside a bracket once per call.
    if (cached) fehlerGemeldet_ = true;
    if (oMessages) Messages().qkFehler(Uebersetze(kFehlerText));
}

// Gives false for a QSO that is not counted: no kind allowed for its call, no mode, or neither
// frequency nor band. Adding, removing and comparing all use this method, so a QSO leaves the same
// rows it entered. That holds as long as the settings read here, such as the confirming characters
// and the district rule, are the same both times.
bool TdbStatistik::LiesQSO(TdbQSO& q, TQSOWerte& w) {
    const String call = Trim(q.LbGet(2));
    // Without the prefix object nothing is held back.
    w.flags = oPrefix ? Prefix().GetCallSuffixNoStat(call) : Byte(255);
    if (w.flags == 0) return false;
    const String modeName = q.LbGet(16).substr(0, 12);
    if (Trim(modeName).empty()) return false;
    const String mc = q.LbGet(14), bc = q.LbGet(15);
    // A missing code becomes a single blank, which Teil leaves alone, so such QSOs have rows of
    // their own.
    w.mc = mc.empty() ? String(u" ") : mc.substr(0, 1);
    w.bc = bc.empty() ? String(u" ") : bc.substr(0, 1);
    // A QSO of a band-only import has no frequency but its band code.
    if (Trim(q.LbGet(18)).empty() && Trim(bc).empty()) return false;
    w.modeName = modeName;
    w.dxcc = Trim(q.LbGet(3));
    const String cont = Trim(q.LbGet(5));
    w.eu = cont == u"EU";
    const String qslr = q.LbGet(12);
    // One of these characters anywhere in the QSL field confirms the QSO: with "EL" set, a field
    // "NL" confirms by its L. Without settings the text is empty and no QSO counts as confirmed.
    const String zeichen = oSetups ? Setups().getQSL()->BestaetigtZeichen : String();
    w.confirmed = false;
    for (Char c : qslr)
        if (zeichen.find(c) != String::npos) w.confirmed = true;
    // Taken from the first five characters of the field, whether they confirm or not, while the
    // check above reads the whole field. Example: "EELJE" gives "ELJ".
    w.letters.clear();
    for (Char c : qslr.substr(0, 5))
        if (w.letters.find(c) == String::npos) w.letters += c;

    // District rule.
    auto bezirk = [&](const String& wert, const String& feldname, const String& text) -> String {
        // The limit works just when the field name in the settings is the expected text; with
        // another name the value passes unchanged.
        if (wert.empty() || !oSetups || feldname != text || !dbProjectFest) return wert;
        TLogVorgabe* v = dbProjectFest->getLogVorgabeP();
        // 1 asks for a home call starting with D or Y, 2 for the prefix DL or DLDM, and other
        // values set no limit. A value that fails comes back empty and nimm then skips it, so with
        // 1 a call starting with F loses its district.
        const Byte grenze = v ? v->DLDOK : Byte(0);
        if (grenze == 1) {
            const String basis = oPrefix ? Prefix().CallAusCall(call) : call;
            if (basis.empty() || (basis[0] != u'D' && basis[0] != u'Y')) return {};
        } else if (grenze == 2) {
            if (w.dxcc != u"DL" && w.dxcc != u"DLDM") return {};
        }
        return wert;
    };
    const String dok = bezirk(OhneLeer(q.LbGet(7)), oSetups ? Setups().getWeitere()->DOK : String(), u"DOK");
    const String ldk = bezirk(Trim(q.LbGet(69)), oSetups ? Setups().getWeitere()->LDK : String(), u"LDK");
    const bool kvProgramm = dbProjectFest && IstKVProgramm(dbProjectFest->ZuvuzevProgramm());
    // Districts of DLDM are kept under DL, so both prefixes share their rows.
    const String landDL = w.dxcc == u"DLDM" ? String(u"DL") : w.dxcc;

    // "--" stands for no zone, and one digit gets a leading zero, so that "5" and "05" end in the
    // same row. The ITU zone below is padded alike.
    String cq = Trim(q.LbGet(4));
    if (cq == u"--") cq.clear();
    if (cq.size() == 1) cq = u"0" + cq;
    String kont = cont == u"--" ? String() : cont;
    String itu = Trim(q.LbGet(21));
    if (itu.size() == 1) itu = u"0" + itu;
    const String loc = Trim(q.LbGet(6));
    const String iota = Trim(q.LbGet(10));

    // Takes a name into the list unless it is empty, its kind is barred for the call or it sorts
    // below the threshold. Flag 0 means the kind does not depend on the call.
    auto nimm = [&](enumStatTyp t, const String& name, Byte flag, bool schwelle, int zaehler, bool bezirkLand = false) {
        if (name.empty()) return;
        if (flag && !(w.flags & flag)) return;
        if (schwelle && !UeberSchwelle(name)) return;
        TZeile z;
        z.typ = t;
        z.name = name;
        // For districts the prefix goes at least into the mode-name row; dxccAlle extends it to
        // the other two.
        if (bezirkLand) {
            z.dxcc = landDL;
            z.dxccAlle = kvProgramm;
        }
        z.zaehler = zaehler;
        w.zeilen.push_back(std::move(z));
    };
    nimm(stDXCC, w.dxcc, 128, true, zDXCC);
    nimm(stWAE, Trim(q.LbGet(11)), 4, true, zWAE);
    nimm(stDOK, dok, 64, true, zDOK, true);
    nimm(stLDK, ldk, 0, false, zLDK, true);
    // An IOTA field starting with L gives no row.
    if (iota.empty() || iota[0] != u'L') nimm(stIOTA, iota, 0, true, zIOTA);
    nimm(stCQ, cq, 32, true, zWAZ);
    nimm(stCont, kont, 16, true, zCont);
    // A locator "JO62QM" gives three names: "JO62", "JO62QM" and "JO". The four-character one
    // alone raises the locator counter, so a new square is counted once.
    if (loc.size() > 3) nimm(stLoc4, loc.substr(0, 4), 8, true, zLoc);
    if (loc.size() > 5) nimm(stLoc6, loc, 8, false, zKeiner);
    nimm(stLoc2, loc.substr(0, 2), 8, false, zKeiner);
    nimm(stState, Trim(q.LbGet(8)), 2, true, zWAS);
    nimm(stCounty, Trim(q.LbGet(50)), 1, true, zCounty);
    nimm(stSpecial, Trim(q.LbGet(38)), 0, false, zKeiner);
    nimm(stITU, itu, 0, false, zKeiner);
    // Fields 60 to 65 go to stLog1 and the five values after it, and 75 to 78 to stLog7 and the
    // three after it. Both enumeration runs must stay without gaps.
    for (int i = 0; i < 6; ++i) nimm(enumStatTyp(stLog1 + i), Trim(q.LbGet(60 + i)), 0, false, zKeiner);
    for (int i = 0; i < 4; ++i) nimm(enumStatTyp(stLog7 + i), Trim(q.LbGet(75 + i)), 0, false, zKeiner);
    return true;
}

namespace {

// The key condition of a row: kind, prefix (when the row carries one), name and either the mode
// and band codes or the mode-name marker, the mode name and the band code. Every value is bound.
String Schluessel(bool mitDXCC, bool modeName) {
    // ModecodeModeS holds the mode name in rows with amcs '1' and the mode code in those with '0'.
    // The marker in the condition keeps a name that looks like a code from hitting the wrong row.
    String s = u" WHERE STyp=:st";
    if (mitDXCC) s += u" AND DXCC=:dx";
    s += u" AND SName=:sn";
    if (modeName)
        s += u" AND amcs='1' AND ModecodeModeS=:mm AND Bandcode=:bc";
    else
        s += u" AND Modecode=:mc AND Bandcode=:bc AND amcs='0'";
    return s;
}

}  // namespace

// The statements by number: 0 inserts a row, 1 to 4 add a QSO to one, 5 to 8 remove one, 9 deletes
// emptied rows, and 10 to 13 remove several QSOs at once. In each group of four the order is: mode
// code with prefix, mode code without, mode name with prefix, mode name without. AddStatistik,
// SubStatistik and Sammle compute their numbers from this order, so it must change in all places
// together.
const String& TdbStatistik::SqlText(Integer nr) {
    // Built on first use and kept, with the table name of that moment in it.
    String& t = sqlTexte_[static_cast<size_t>(nr)];
    if (!t.empty()) return t;
    TSqLiteDriver* d = SqlTreiber();
    const String tab = d ? d->TabelleName : String();
    // The gathered removals (10-13) use the keys of the single ones (5-8).
    const Integer k = nr >= 10 ? nr - 5 : nr;
    // Example: 12 becomes 7, which is the mode-name row with prefix.
    const bool mitDXCC = k == 1 || k == 3 || k == 5 || k == 7;
    const bool mn = k == 3 || k == 4 || k == 7 || k == 8;
    if (nr == 0) {
        t = u"INSERT INTO " + tab +
            u" (STyp,SName,Modecode,Bandcode,ModeS,amcs,DXCC,ModecodeModeS,worked,confirmed,confirms,EUWorked,EUconfirm," +
            kStatistikZeichenSpalte + u") VALUES (:st,:sn,:mc,:bc,:ms,:am,:dx,:mm,:w,:c,:cs,:e,:ec,:ca)";
    } else if (nr <= 4) {
        // New letters are appended from the last to the first, each only when the column does not
        // hold it yet.
        String anhang;
        // Runs from :l5 down to :l1, the order ZahlenAendern uses for new letters. An empty
        // parameter adds nothing.
        for (int i = 5; i >= 1; --i) {
            const String l = u":l" + IntToStr(i);
            anhang += u" || (CASE WHEN " + l + u"<>'' AND instr(confirms," + l + u")<1 THEN " + l + u" ELSE '' END)";
        }
        // With the counts per letter known the letters are theirs; a row without them (NULL) that
        // has confirmed QSOs keeps them unknown and takes the letters as they are.
        const String anz = kStatistikZeichenSpalte;
        const String arg = u"(COALESCE(" + anz + u",''),:alle)";
        // Applies just while the row has confirmed QSOs. A row without counts but also without
        // confirmations has nothing unknown, and its counts start with this QSO.
        const String unbekannt = u" WHEN " + anz + u" IS NULL AND confirmed>0 THEN ";
        // In an UPDATE the right-hand sides see the row as it was before, so the order of the
        // assignments does not matter: "confirmed" in the CASE is still the old number. Example:
        // counts "E1;" and a confirmed QSO with "EL" give "E2;L1;" and the letters "EL".
        t = u"UPDATE " + tab +
            u" SET worked=worked+1, confirmed=confirmed+:c, EUWorked=EUWorked+:e, EUconfirm=EUconfirm+:ec, " + anz +
            u"=CASE WHEN :c=0 THEN " + anz + unbekannt + u"NULL ELSE KVZAEHLPLUS" + arg + u" END," +
            u" confirms=CASE WHEN :c=0 THEN confirms" + unbekannt +
            u"(CASE WHEN confirms IS NULL OR confirms='' THEN :alle ELSE confirms" + anhang +
            u" END) ELSE KVZEICHENPLUS" + arg + u" END" + Schluessel(mitDXCC, mn);
    } else if (nr <= 8) {
        // The letters that no other confirmed QSO of the row holds go; a row without counts per
        // letter (NULL) keeps its letters until its last confirmed QSO goes.
        const String anz = kStatistikZeichenSpalte;
        const String arg = u"(" + anz + u",:alle)";
        // With one confirmed QSO left the letters must all be its own, so they are emptied and the
        // counts are known again. With more, nobody can tell whose letters they are, and both
        // columns stay.
        const String unbekannt = u" WHEN " + anz + u" IS NULL THEN (CASE WHEN confirmed<=1 THEN '' ELSE ";
        // Counters stop at 0. Example: a row with confirmed 2 and counts "E2;L1;" that loses a
        // confirmed QSO with "EL" ends with confirmed 1, counts "E1;" and letters "E".
        t = u"UPDATE " + tab + u" SET worked=CASE WHEN worked>0 THEN worked-1 ELSE worked END, " + anz +
            u"=CASE WHEN :c<>1 THEN " + anz + unbekannt + u"NULL END) ELSE KVZAEHLMINUS" + arg + u" END," +
            u" confirms=CASE WHEN :c<>1 THEN confirms" + unbekannt + u"confirms END) ELSE KVZEICHENMINUS" + arg +
            u" END,"
            u" confirmed=CASE WHEN :c=1 AND confirmed>0 THEN confirmed-1 ELSE confirmed END,"
            u" EUWorked=CASE WHEN :e=1 AND EUWorked>0 THEN EUWorked-1 ELSE EUWorked END,"
            u" EUconfirm=CASE WHEN :ec=1 AND EUconfirm>0 THEN EUconfirm-1 ELSE EUconfirm END" +
            Schluessel(mitDXCC, mn);
    } else if (nr >= 10) {
        // Several QSOs of the row at once: :n of them, :nc confirmed, :ne from Europe, :nec both,
        // :z the counts of the confirmed ones' letters. The same row as removing them one by one.
        auto weniger = [](const char16_t* spalte, const char16_t* anzahl) {
            // Subtracts but stops at 0, as repeated single removals do: 5 less 3 is 2, and 2 less
            // 3 is 0. A value that is already 0 or below stays.
            const String sp = spalte, a = anzahl;
            return sp + u"=CASE WHEN " + sp + u">" + a + u" THEN " + sp + u"-" + a + u" WHEN " + sp + u">0 THEN 0 ELSE " +
                   sp + u" END";
        };
        const String anz = kStatistikZeichenSpalte;
        const String arg = u"(" + anz + u",:z)";
        // The same rule as for a single removal, with :nc in place of 1: if all confirmed QSOs of
        // the row go, the letters are emptied, otherwise they stay as they are.
        const String unbekannt = u" WHEN " + anz + u" IS NULL THEN (CASE WHEN confirmed<=:nc THEN '' ELSE ";
        t = u"UPDATE " + tab + u" SET " + weniger(u"worked", u":n") + u", " + anz + u"=CASE WHEN :nc=0 THEN " + anz +
            unbekannt + u"NULL END) ELSE KVZAEHLABZUG" + arg + u" END," + u" confirms=CASE WHEN :nc=0 THEN confirms" +
            unbekannt + u"confirms END) ELSE KVZEICHENABZUG" + arg + u" END, " + weniger(u"confirmed", u":nc") + u", " +
            weniger(u"EUWorked", u":ne") + u", " + weniger(u"EUconfirm", u":nec") + Schluessel(mitDXCC, mn);
    } else {
        t = u"DELETE FROM " + tab + u" WHERE worked <= 0";
    }
    return t;
}

namespace {

// NOCASE folds ASCII letters only.
String Gross(const String& s) {
    String r = s;
    for (Char& c : r)
        if (c >= u'a' && c <= u'z') c = Char(c - 32);
    return r;
}

}  // namespace

// The rows of a rebuild into the emptied table, gathered in memory and written at the bracket's
// end: the same rows as adding the QSOs one by one.
struct TdbStatistik::TSammlung {
    // One row to be inserted. The mode-name rows (mn) leave mc empty and carry ms, the others the
    // reverse, as in the table.
    struct TWert {
        String st, sn, mc, bc, ms, dx;
        bool mn = false;
        Integer worked = 0, confirm = 0, euWorked = 0, euConfirm = 0;
        String confirms;
        std::string anzahl;  // the counts per letter, UTF-8
    };
    // Leads from the row key to its place in zeilen. The vector keeps the order in which the rows
    // first appeared, so they are inserted in that order.
    std::map<String, size_t> index;
    std::vector<TWert> zeilen;
};

// The removals of a long bracket, gathered per row (statement and key values) and written together
// before the object reads, adds or ends the bracket.
struct TdbStatistik::TAbzug {
    struct TZeile {
        // Statement 10 to 13.
        Integer nr = 0;
        // The key values with their parameter names, in the order in which AbzugSchreiben passes
        // them to Ausfuehren, ahead of the counts.
        TWerte schluessel;
        // QSOs removed, those of them confirmed, those from Europe, and those that are both.
        Integer n = 0, nc = 0, ne = 0, nec = 0;
        std::vector<std::pair<String, Integer>> zeichen;  // letter, confirmed QSOs carrying it
    };
    std::unordered_map<String, size_t> index;
    std::vector<TZeile> zeilen;
};

// What was gathered belongs to the old contents and must not reach the emptied table. The flag set
// at the end makes the next StartCache gather a rebuild.
void TdbStatistik::LeereTabelle(bool loeschen) {
    sammlung_.reset();
    abzug_.reset();
    TdbStatistikBase::LeereTabelle(loeschen);
    geleert_ = true;
}

// Does nothing when nothing is gathered, so the look-ups can call it each time. The rows of a
// rebuild go first, since removals can only change rows that are in the table.
void TdbStatistik::SammlungSchreiben() {
    NeuaufbauSchreiben();
    AbzugSchreiben();
}

void TdbStatistik::AbzugSchreiben() {
    if (!abzug_) return;
    // Taken out of the member first, so that neither an error nor a further call can write the
    // same removals twice.
    std::unique_ptr<TAbzug> a = std::move(abzug_);
    TSqLiteDriver* d = SqlTreiber();
    bool savepoint = false;
    try {
        if (!d || !d->FDConnection) throw Exception(u"no counter table");
        // All of them or none, as each single removal is.
        d->FDConnection->StartTransaction();
        savepoint = true;
        for (const TAbzug::TZeile& z : a->zeilen) {
            String zahlen;
            // Gives a text such as "E2;L1;", the form that ZahlenAbziehen reads.
            for (const auto& [zeichen, anzahl] : z.zeichen) zahlen += zeichen + IntToStr(anzahl) + u";";
            TWerte werte = z.schluessel;
            werte.emplace_back(u"n", TDBValue(z.n));
            werte.emplace_back(u"nc", TDBValue(z.nc));
            werte.emplace_back(u"ne", TDBValue(z.ne));
            werte.emplace_back(u"nec", TDBValue(z.nec));
            werte.emplace_back(u"z", TDBValue(zahlen));
            Ausfuehren(z.nr, werte);
        }
        // Inside a bracket EndCache does this once for all removals.
        if (!cached) LeereZeilenLoeschen();
        d->FDConnection->Commit();
        // Cleared after the commit has succeeded; if the commit itself throws, the flag is still
        // set and the catch block rolls back.
        savepoint = false;
    } catch (const std::exception&) {
        if (savepoint) {
            try {
                d->FDConnection->Rollback();
            } catch (...) {
                // The rows are lost with the bracket; the error is reported below.
            }
        }
        Fehler(u"TdbStatistik.SubStatistik");
    }
}

// Inserts the gathered rows without checking for existing ones, which is right for a table that
// was just emptied. It opens no transaction of its own. After an error the remaining rows are
// dropped, and Fehler clears the statistics version.
void TdbStatistik::NeuaufbauSchreiben() {
    if (!sammlung_) return;
    // From here on sammlung_ is empty, so further QSOs of the same bracket go straight to the
    // table.
    std::unique_ptr<TSammlung> s = std::move(sammlung_);
    try {
        for (const TSammlung::TWert& z : s->zeilen)
            Ausfuehren(0, {{u"st", TDBValue(z.st)},
                           {u"sn", TDBValue(z.sn)},
                           {u"mc", TDBValue(z.mc)},
                           {u"bc", TDBValue(z.bc)},
                           {u"ms", TDBValue(z.ms)},
                           {u"am", TDBValue(String(z.mn ? u"1" : u"0"))},
                           {u"dx", TDBValue(z.dx)},
                           {u"mm", TDBValue(z.mn ? z.ms : z.mc)},
                           {u"w", TDBValue(z.worked)},
                           {u"c", TDBValue(z.confirm)},
                           {u"cs", TDBValue(z.confirms)},
                           {u"e", TDBValue(z.euWorked)},
                           {u"ec", TDBValue(z.euConfirm)},
                           {u"ca", TDBValue(Utf8ToString(z.anzahl))}});
    } catch (const std::exception&) {
        Fehler(u"TdbStatistik.SammlungSchreiben");
    }
}

// Counts one QSO in three rows per name and adds to the Add arguments how many names are new. Each
// row is updated first and inserted when the update hits nothing. The arguments are raised after
// everything is written, so a QSO that fails leaves the caller's numbers untouched.
void TdbStatistik::AddStatistik(TdbQSO* dbQSO, Integer& DXCCAdd, Integer& DOKAdd, Integer& IOTAAdd, Integer& LocAdd,
                                Integer& WAEAdd, Integer& WASAdd, Integer& CountyAdd, Integer& ContAdd, Integer& WAZAdd,
                                Integer& LDKAdd, TdbPrefix* dbPrefix, TdbBase* /*dbCounty*/) {
    if (!dbQSO || !IstKV()) return;
    // Gathered removals first: the letters a QSO brings are placed behind those left.
    AbzugSchreiben();
    TQSOWerte w;
    TSqLiteDriver* d = nullptr;
    bool savepoint = false;
    // Indexed by TZaehler; zKeiner stands last and is thus the size.
    std::array<Integer, zKeiner> neu{};
    // Opened when the caller gave no prefix table and a new entity turns up, then kept for this
    // QSO.
    std::unique_ptr<TdbPrefix> eigenerPrefix;
    Integer heute = -1;
    // Whether a new total row raises its kind's counter.
    auto neuerName = [&](const TZeile& z) {
        if (z.zaehler == zKeiner) return;
        bool zaehlt = true;
        if (z.typ == stDXCC) {
            TdbPrefix* p = dbPrefix;
            if (!p) {
                if (!eigenerPrefix) eigenerPrefix = std::make_unique<TdbPrefix>(ePrefix);
                p = eigenerPrefix.get();
            }
            if (heute < 0) heute = Dates().TodayUTC();
            // A new entity counts when the prefix table finds it and it is valid today; 0 in bis
            // or seit means no limit on that side. The row itself is written in either case.
            zaehlt = p->FindeDXCC(z.name, true) == 0 && (p->bis() == 0 || p->bis() >= heute) &&
                     (p->seit() == 0 || p->seit() <= heute);
        } else if ((z.typ == stDOK || z.typ == stLDK) && z.dxccAlle) {
            // When the total rows carry a prefix, districts of several countries have rows side by
            // side. Then just those of the country chosen in the settings raise the counter; the
            // QSO's own prefix or the one mapped to DL may match.
            zaehlt = oSetups && (w.dxcc == Setups()._GlobDOKDXCC || z.dxcc == Setups()._GlobDOKDXCC);
        }
        if (zaehlt) ++neu[size_t(z.zaehler)];
    };
    try {
        if (!LiesQSO(*dbQSO, w)) return;
        d = SqlTreiber();
        if (!d || !d->FDConnection) throw Exception(u"no counter table");
        if (sammlung_) {
            // The rebuild: the rows in memory.
            TSammlung& s = *sammlung_;
            const std::string letters8 = StringToUtf8(w.letters);
            for (const TZeile& z : w.zeilen) {
                const String st = Zeichen(StatZeichen(z.typ));
                const String sn = Teil(z.name.substr(0, 15));
                // 0 is the total row, 1 the mode-code row, 2 the mode-name row.
                for (int art = 0; art < 3; ++art) {
                    const bool mn = art == 2;
                    // A mode-name row carries the prefix whenever the name has one, the other two
                    // rows just with dxccAlle. SubStatistik and Sammle use the same rule, or a
                    // removal would miss its row.
                    const bool mitDXCC = !z.dxcc.empty() && (mn || z.dxccAlle);
                    const String mc = art == 0 ? String(u"z") : w.mc;
                    const String bc = art == 0 ? String(u"z") : w.bc;
                    const String dx = mitDXCC ? z.dxcc.substr(0, 6) : String();
                    const String ms = mn ? Teil(w.modeName) : String();
                    // The separators keep neighbouring parts from running together, and the
                    // leading "1" or "0" keeps mode names apart from mode codes. Prefix, name and
                    // mode name are folded, the mode and band codes are not.
                    const String schluessel = st + u"\x01" + Gross(dx) + u"\x01" + Gross(sn) + u"\x01" +
                                              (mn ? u"1" + Gross(ms) : u"0" + mc) + u"\x01" + bc;
                    // The size before the push is the place the new row will get; for a known key
                    // the stored place is used.
                    auto [it, neuerEintrag] = s.index.try_emplace(schluessel, s.zeilen.size());
                    if (neuerEintrag) {
                        // Asked for the total row alone, so a name worked in several modes and
                        // bands is new just once.
                        if (art == 0) neuerName(z);
                        if (mn && oModi) Modi().AddEinzelModiAlt(w.modeName);
                        TSammlung::TWert v;
                        v.st = st;
                        v.sn = sn;
                        v.mc = mn ? String() : mc;
                        v.bc = bc;
                        v.ms = ms;
                        v.dx = dx;
                        v.mn = mn;
                        s.zeilen.push_back(std::move(v));
                    }
                    // Fetched after the push above, which may have moved the rows in memory.
                    TSammlung::TWert& v = s.zeilen[it->second];
                    ++v.worked;
                    if (w.eu) ++v.euWorked;
                    if (w.confirmed) {
                        ++v.confirm;
                        if (w.eu) ++v.euConfirm;
                        // A buffer of its own, because ZahlenAendern holds views into v.anzahl
                        // while it writes the result.
                        std::string neu;
                        ZahlenAendern(v.anzahl, letters8, true, neu);
                        v.anzahl = std::move(neu);
                        if (v.confirms.empty()) {
                            v.confirms = w.letters;
                        } else {
                            const String alt = v.confirms;
                            // Runs from the last letter to the first like ZahlenAendern, so
                            // letters and counts keep the same order: "E" and a QSO with "LJ" give
                            // "EJL".
                            for (size_t i = w.letters.size(); i-- > 0;)
                                if (alt.find(w.letters[i]) == String::npos) v.confirms += w.letters[i];
                        }
                    }
                }
            }
        } else {
            // All rows of the QSO are written or none.
            d->FDConnection->StartTransaction();
            savepoint = true;
            for (const TZeile& z : w.zeilen) {
                const String st = Zeichen(StatZeichen(z.typ));
                const String sn = Teil(z.name.substr(0, 15));
                for (int art = 0; art < 3; ++art) {  // total row, mode-code row, mode-name row
                    const bool mn = art == 2;
                    const bool mitDXCC = !z.dxcc.empty() && (mn || z.dxccAlle);
                    const String mc = art == 0 ? String(u"z") : w.mc;
                    const String bc = art == 0 ? String(u"z") : w.bc;
                    TWerte werte = {{u"st", TDBValue(st)},
                                    {u"sn", TDBValue(sn)},
                                    {u"bc", TDBValue(bc)},
                                    {u"c", TDBValue(Integer(w.confirmed))},
                                    {u"e", TDBValue(Integer(w.eu))},
                                    {u"ec", TDBValue(Integer(w.eu && w.confirmed))},
                                    {u"alle", TDBValue(w.letters)}};
                    static const String kL[5] = {u"l1", u"l2", u"l3", u"l4", u"l5"};
                    // All five are passed, the missing ones empty, because Ausfuehren expects the
                    // same number of values each time. They serve the rows whose counts per letter
                    // are unknown.
                    for (size_t i = 0; i < 5; ++i)
                        werte.emplace_back(kL[i], TDBValue(i < w.letters.size() ? w.letters.substr(i, 1) : String()));
                    if (mitDXCC) werte.emplace_back(u"dx", TDBValue(z.dxcc.substr(0, 6)));
                    if (mn)
                        werte.emplace_back(u"mm", TDBValue(Teil(w.modeName)));
                    else
                        werte.emplace_back(u"mc", TDBValue(mc));
                    const Integer slot = mn ? (mitDXCC ? 3 : 4) : (mitDXCC ? 1 : 2);
                    // The row exists and has been raised; just a missing one goes on to the
                    // insert.
                    if (Ausfuehren(slot, werte) > 0) continue;

                    // A new row.
                    if (art == 0) neuerName(z);
                    if (mn && oModi) Modi().AddEinzelModiAlt(w.modeName);
                    // ModecodeModeS (mm) gets the mode name or the mode code, so the look-ups can
                    // search both kinds of row through one column. A row inserted here starts with
                    // its counts per letter and never has unknown ones.
                    Ausfuehren(0, {{u"st", TDBValue(st)},
                                   {u"sn", TDBValue(sn)},
                                   {u"mc", TDBValue(mn ? String() : mc)},
                                   {u"bc", TDBValue(bc)},
                                   {u"ms", TDBValue(mn ? Teil(w.modeName) : String())},
                                   {u"am", TDBValue(String(mn ? u"1" : u"0"))},
                                   {u"dx", TDBValue(mitDXCC ? z.dxcc.substr(0, 6) : String())},
                                   {u"mm", TDBValue(mn ? Teil(w.modeName) : mc)},
                                   {u"w", TDBValue(Integer(1))},
                                   {u"c", TDBValue(Integer(w.confirmed))},
                                   {u"cs", TDBValue(w.confirmed ? w.letters : String())},
                                   {u"e", TDBValue(Integer(w.eu))},
                                   {u"ec", TDBValue(Integer(w.eu && w.confirmed))},
                                   {u"ca", TDBValue(w.confirmed ? ErsteZahlen(w.letters) : String())}});
                }
            }
            d->FDConnection->Commit();
            savepoint = false;
        }
        // Reached after the commit, so nothing is reported for a QSO that was rolled back.
        DXCCAdd += neu[zDXCC];
        DOKAdd += neu[zDOK];
        IOTAAdd += neu[zIOTA];
        LocAdd += neu[zLoc];
        WAEAdd += neu[zWAE];
        WASAdd += neu[zWAS];
        CountyAdd += neu[zCounty];
        ContAdd += neu[zCont];
        WAZAdd += neu[zWAZ];
        LDKAdd += neu[zLDK];
    } catch (const std::exception&) {
        if (savepoint) {
            try {
                d->FDConnection->Rollback();
            } catch (...) {
                // The QSO's rows are lost with the bracket; the error is reported below.
            }
        }
        Fehler(u"TdbStatistik.AddStatistik");
    }
}

// True when both QSOs would be counted in the same rows with the same values, or when neither is
// counted at all. The letters are compared with their order, so "EL" and "LE" already differ. For
// a table of another type the answer is true.
bool TdbStatistik::GleichGezaehlt(TdbQSO& a, TdbQSO& b) {
    if (!IstKV()) return true;
    TQSOWerte wa, wb;
    const bool ca = LiesQSO(a, wa), cb = LiesQSO(b, wb);
    if (ca != cb) return false;
    if (!ca) return true;
    if (wa.mc != wb.mc || wa.bc != wb.bc || wa.modeName != wb.modeName || wa.confirmed != wb.confirmed ||
        wa.eu != wb.eu || wa.letters != wb.letters || wa.dxcc != wb.dxcc || wa.flags != wb.flags ||
        wa.zeilen.size() != wb.zeilen.size())
        return false;
    for (size_t i = 0; i < wa.zeilen.size(); ++i) {
        const TZeile &x = wa.zeilen[i], &y = wb.zeilen[i];
        if (x.typ != y.typ || x.name != y.name || x.dxcc != y.dxcc || x.dxccAlle != y.dxccAlle ||
            x.zaehler != y.zaehler)
            return false;
    }
    return true;
}

void TdbStatistik::AddStatistik2(TdbQSO* dbQSO) {
    // The numbers of new names are not wanted here and are dropped.
    Integer a = 0, b = 0, c = 0, d = 0, e = 0, f = 0, g = 0, h = 0, i = 0, j = 0;
    AddStatistik(dbQSO, a, b, c, d, e, f, g, h, i, j);
}

// The reverse of AddStatistik for one QSO: the same names and the same three rows, each lowered by
// one. It reports no counters to the caller.
void TdbStatistik::SubStatistik(TdbQSO* dbQSO) {
    if (!dbQSO || !IstKV()) return;
    // A removal can only lower rows that are in the table, so a rebuild in progress is written
    // first. The rest of its bracket then works on the table directly.
    NeuaufbauSchreiben();
    TQSOWerte w;
    TSqLiteDriver* d = nullptr;
    bool savepoint = false;
    try {
        if (!LiesQSO(*dbQSO, w)) return;
        d = SqlTreiber();
        if (!d || !d->FDConnection) throw Exception(u"no counter table");
        // A long bracket (a block of QSOs deleted) gathers its removals per row; the first ones are
        // written at once, so that a short change shows in the table as it happens.
        if (cached && ++abzuegeImBracket_ > kEinzelneAbzuege) {
            // Reached after kEinzelneAbzuege removals within one bracket. Those gathered from here
            // on reach the table with the next added QSO, look-up or EndCache.
            Sammle(w);
            return;
        }
        d->FDConnection->StartTransaction();
        savepoint = true;
        for (const TZeile& z : w.zeilen) {
            const String st = Zeichen(StatZeichen(z.typ));
            const String sn = Teil(z.name.substr(0, 15));
            for (int art = 0; art < 3; ++art) {
                const bool mn = art == 2;
                const bool mitDXCC = !z.dxcc.empty() && (mn || z.dxccAlle);
                TWerte werte = {{u"st", TDBValue(st)},
                                {u"sn", TDBValue(sn)},
                                {u"bc", TDBValue(art == 0 ? String(u"z") : w.bc)},
                                {u"c", TDBValue(Integer(w.confirmed))},
                                {u"e", TDBValue(Integer(w.eu))},
                                {u"ec", TDBValue(Integer(w.eu && w.confirmed))},
                                {u"alle", TDBValue(w.letters)}};
                if (mitDXCC) werte.emplace_back(u"dx", TDBValue(z.dxcc.substr(0, 6)));
                if (mn)
                    werte.emplace_back(u"mm", TDBValue(Teil(w.modeName)));
                else
                    werte.emplace_back(u"mc", TDBValue(art == 0 ? String(u"z") : w.mc));
                // The number of rows changed is not looked at: a row that does not exist is passed
                // over and nothing is inserted.
                Ausfuehren(mn ? (mitDXCC ? 7 : 8) : (mitDXCC ? 5 : 6), werte);
            }
        }
        if (!cached) LeereZeilenLoeschen();
        d->FDConnection->Commit();
        savepoint = false;
    } catch (const std::exception&) {
        if (savepoint) {
            try {
                d->FDConnection->Rollback();
            } catch (...) {
                // The QSO's rows are lost with the bracket; the error is reported below.
            }
        }
        Fehler(u"TdbStatistik.SubStatistik");
    }
}

// Adds one QSO to the gathered removals without touching the table. Example: three QSOs of one
// row, two of them confirmed with "E" and "EL", become n 3, nc 2, E 2 and L 1, written later by
// one statement instead of three.
void TdbStatistik::Sammle(const TQSOWerte& w) {
    if (!abzug_) abzug_ = std::make_unique<TAbzug>();
    TAbzug& a = *abzug_;
    // The letters of the QSO, a pair of surrogates as one.
    std::vector<String> zeichen;
    if (w.confirmed)
        for (size_t i = 0; i < w.letters.size(); ++i) {
            // The first half of a pair lies between 0xD800 and 0xDBFF. Split in two it would not
            // match the single UTF-8 character in the row's counts.
            const bool paar = i + 1 < w.letters.size() && w.letters[i] >= 0xD800 && w.letters[i] < 0xDC00;
            zeichen.push_back(w.letters.substr(i, paar ? 2 : 1));
            if (paar) ++i;
        }
    for (const TZeile& z : w.zeilen) {
        const String st = Zeichen(StatZeichen(z.typ));
        const String sn = Teil(z.name.substr(0, 15));
        for (int art = 0; art < 3; ++art) {
            const bool mn = art == 2;
            const bool mitDXCC = !z.dxcc.empty() && (mn || z.dxccAlle);
            const String bc = art == 0 ? String(u"z") : w.bc;
            const String dx = mitDXCC ? z.dxcc.substr(0, 6) : String();
            const String m = mn ? Teil(w.modeName) : art == 0 ? String(u"z") : w.mc;
            // 10 and 11 are the mode-code rows with and without prefix, 12 and 13 the mode-name
            // rows, matching 5 to 8 in SqlText.
            const Integer nr = 10 + (mn ? (mitDXCC ? 2 : 3) : (mitDXCC ? 0 : 1));
            // Unlike the key of a rebuild this one is not folded. Two spellings of a name make two
            // entries, and their statements run one after the other.
            const String schluessel =
                IntToStr(nr) + u"\x01" + st + u"\x01" + dx + u"\x01" + sn + u"\x01" + m + u"\x01" + bc;
            auto [it, neu] = a.index.try_emplace(schluessel, a.zeilen.size());
            if (neu) {
                TAbzug::TZeile zeile;
                zeile.nr = nr;
                zeile.schluessel = {{u"st", TDBValue(st)}, {u"sn", TDBValue(sn)}, {u"bc", TDBValue(bc)}};
                if (mitDXCC) zeile.schluessel.emplace_back(u"dx", TDBValue(dx));
                // Last of the key values, after the optional prefix; the order must be the same
                // for all entries of a statement.
                zeile.schluessel.emplace_back(mn ? u"mm" : u"mc", TDBValue(m));
                a.zeilen.push_back(std::move(zeile));
            }
            TAbzug::TZeile& zeile = a.zeilen[it->second];
            ++zeile.n;
            if (w.eu) ++zeile.ne;
            // The letters of an unconfirmed QSO never entered the row, so they are not taken out
            // either.
            if (!w.confirmed) continue;
            ++zeile.nc;
            if (w.eu) ++zeile.nec;
            for (const String& c : zeichen) {
                auto e = std::find_if(zeile.zeichen.begin(), zeile.zeichen.end(),
                                      [&](const auto& p) { return p.first == c; });
                if (e == zeile.zeichen.end())
                    zeile.zeichen.emplace_back(c, 1);
                else
                    ++e->second;
            }
        }
    }
}

// ---- look-ups

bool TdbStatistik::Suche(Integer index, std::vector<TTeil> teile, enumDBLimitTyp dbLimit, bool genau,
                         const String& zusatz) {
    // The look-up must see what is still held in memory. All Finde and Search methods pass through
    // here.
    SammlungSchreiben();
    TSqLiteDriver* d = SqlTreiber();
    if (!d || !IstKV()) {
        Clear();
        return false;
    }
    // An empty part at the end adds no condition.
    while (!teile.empty() && teile.back().wert.empty()) teile.pop_back();
    // Built from the parts in their order, each with a bound value. Callers use index 1 to 3
    // without a prefix and the one three higher, 4 to 6, with it.
    String bed;
    for (size_t i = 0; i < teile.size(); ++i) {
        const String p = u"kvst" + IntToStr(Integer(i));
        const String& w = teile[i].wert;
        String op = u"=";
        // When not exact, the last part alone is open: LIKE if it holds a "%", otherwise the start
        // of a range. For the name "DL" that is STyp equal and SName>='DL', which also lets later
        // names through. If all parts after STyp were empty, the range falls on STyp itself.
        if (!genau && i + 1 == teile.size()) op = w.find(u'%') != String::npos ? u" LIKE " : u">=";
        if (!bed.empty()) bed += u" AND ";
        bed += String(u"(") + teile[i].spalte + op + u":" + p + u")";
        d->SetZusatzParameter(p, TDBValue(w));
    }
    // In brackets, so that an OR inside the extra condition does not break up the key condition.
    if (!zusatz.empty()) bed += (bed.empty() ? String() : String(u" AND ")) + u"(" + zusatz + u")";
    return Erste(index, dbLimit, bed);
}

namespace {
bool Genau(enumDBSearch g) { return g == eDBSearchCheckedGleich; }
}  // namespace

bool TdbStatistik::FindeModeBandName(enumStatTyp STyp, const String& DXCC, const String& Modecode,
                                     const String& BandCode, const String& SName, const String& SQLZusatz) {
    std::vector<TTeil> t = {{u"STyp", Zeichen(StatZeichen(STyp))}};
    if (!DXCC.empty()) t.push_back({u"DXCC", Teil(DXCC)});
    t.push_back({u"Modecode", Teil(Modecode)});
    t.push_back({u"Bandcode", Teil(BandCode)});
    t.push_back({u"SName", Teil(SName)});
    // Without a prefix no condition on DXCC is set, so rows of different prefixes match. With "z"
    // for mode and band this finds the total row.
    return Suche(DXCC.empty() ? 3 : 6, std::move(t), eDBLimit1, true, SQLZusatz);
}

bool TdbStatistik::SearchModeBandName(enumStatTyp STyp, const String& DXCC, const String& Modecode,
                                      const String& BandCode, const String& SName, enumDBLimitTyp dbLimit,
                                      enumDBSearch gleich) {
    std::vector<TTeil> t = {{u"STyp", Zeichen(StatZeichen(STyp))}};
    if (!DXCC.empty()) t.push_back({u"DXCC", Teil(DXCC)});
    t.push_back({u"Modecode", Teil(Modecode)});
    t.push_back({u"Bandcode", Teil(BandCode)});
    t.push_back({u"SName", Teil(SName)});
    return Suche(DXCC.empty() ? 3 : 6, std::move(t), dbLimit, Genau(gleich), String());
}

bool TdbStatistik::FindeNameBandMode(enumStatTyp STyp, const String& DXCC, const String& SName, Char mcs,
                                     const String& BandCode, const String& Modecode) {
    std::vector<TTeil> t = {{u"STyp", Zeichen(StatZeichen(STyp))}};
    if (!DXCC.empty()) t.push_back({u"DXCC", Teil(DXCC)});
    t.push_back({u"SName", Teil(SName)});
    t.push_back({u"amcs", Marker(mcs)});
    t.push_back({u"Bandcode", Teil(BandCode)});
    // Filled with a code in rows with marker "0"; mode-name rows leave it empty, so they are found
    // through FindeNameModeBandCS.
    t.push_back({u"Modecode", Teil(Modecode)});
    return Suche(DXCC.empty() ? 2 : 5, std::move(t), eDBLimit1, true, String());
}

bool TdbStatistik::FindeNameModeBandCS(enumStatTyp STyp, const String& DXCC, const String& SName, Char mcs,
                                       const String& Modecode, const String& Bandcode) {
    std::vector<TTeil> t = {{u"STyp", Zeichen(StatZeichen(STyp))}};
    if (!DXCC.empty()) t.push_back({u"DXCC", Teil(DXCC)});
    t.push_back({u"SName", Teil(SName)});
    t.push_back({u"amcs", Marker(mcs)});
    // Holds the code or the mode name depending on the marker, so this look-up serves both kinds
    // of row.
    t.push_back({u"ModecodeModeS", Teil(Modecode)});
    t.push_back({u"Bandcode", Teil(Bandcode)});
    return Suche(DXCC.empty() ? 1 : 4, std::move(t), eDBLimit1, true, String());
}

bool TdbStatistik::SearchName(enumStatTyp STyp, const String& DXCC, const String& SName, enumDBLimitTyp dbLimit,
                              enumDBSearch gleich, const String& sqlzusatz) {
    std::vector<TTeil> t = {{u"STyp", Zeichen(StatZeichen(STyp))}};
    if (!DXCC.empty()) t.push_back({u"DXCC", Teil(DXCC)});
    t.push_back({u"SName", Teil(SName)});
    return Suche(DXCC.empty() ? 1 : 4, std::move(t), dbLimit, Genau(gleich), sqlzusatz);
}

bool TdbStatistik::SearchName2(enumStatTyp STyp, const String& DXCC, const String& SName, enumDBLimitTyp dbLimit,
                               enumDBSearch gleich) {
    std::vector<TTeil> t = {{u"STyp", Zeichen(StatZeichen(STyp))}};
    if (!DXCC.empty()) t.push_back({u"DXCC", Teil(DXCC)});
    t.push_back({u"SName", Teil(SName)});
    // The same conditions as SearchName, but through index 2 or 5 instead of 1 or 4.
    return Suche(DXCC.empty() ? 2 : 5, std::move(t), dbLimit, Genau(gleich), String());
}

bool TdbStatistik::SearchDXCC(enumStatTyp STyp, const String& DXCC, enumDBLimitTyp dbLimit, enumDBSearch gleich) {
    std::vector<TTeil> t = {{u"STyp", Zeichen(StatZeichen(STyp))}, {u"DXCC", Teil(DXCC)}};
    // An empty prefix is dropped as the last part, and the kind alone remains.
    return Suche(4, std::move(t), dbLimit, Genau(gleich), String());
}

bool TdbStatistik::SearchNameBandMode(enumStatTyp STyp, const String& DXCC, const String& SName, Char mcs,
                                      const String& BandCode, const String& Modecode, enumDBLimitTyp dbLimit,
                                      enumDBSearch gleich, const String& SQLZusatz) {
    std::vector<TTeil> t = {{u"STyp", Zeichen(StatZeichen(STyp))}};
    if (!DXCC.empty()) t.push_back({u"DXCC", Teil(DXCC)});
    t.push_back({u"SName", Teil(SName)});
    t.push_back({u"amcs", Marker(mcs)});
    t.push_back({u"Bandcode", Teil(BandCode)});
    t.push_back({u"Modecode", Teil(Modecode)});
    return Suche(DXCC.empty() ? 2 : 5, std::move(t), dbLimit, Genau(gleich), SQLZusatz);
}

bool TdbStatistik::SearchNameModeBandCS(enumStatTyp STyp, const String& DXCC, const String& SName, Char mcs,
                                        const String& Modecode, const String& Bandcode, enumDBLimitTyp dbLimit,
                                        enumDBSearch gleich, const String& SQLZusatz) {
    // The parts depend on what is given. With a prefix, marker, mode and band are set together, or
    // at most the marker when mode and band are both empty. Without a prefix a band brings in all
    // three, even with an empty mode, which then has to be empty in the row too; without a band,
    // marker and mode are used if there is something to ask for.
    const bool modeName = Marker(mcs) == u"1";
    std::vector<TTeil> t = {{u"STyp", Zeichen(StatZeichen(STyp))}};
    if (!DXCC.empty()) t.push_back({u"DXCC", Teil(DXCC)});
    t.push_back({u"SName", Teil(SName)});
    const bool beide = Modecode.empty() && Bandcode.empty();
    if (!DXCC.empty()) {
        if (beide) {
            if (modeName) t.push_back({u"amcs", Marker(mcs)});
        } else {
            t.push_back({u"amcs", Marker(mcs)});
            t.push_back({u"ModecodeModeS", Teil(Modecode)});
            t.push_back({u"Bandcode", Teil(Bandcode)});
        }
    } else if (!Bandcode.empty()) {
        t.push_back({u"amcs", Marker(mcs)});
        t.push_back({u"ModecodeModeS", Teil(Modecode)});
        t.push_back({u"Bandcode", Teil(Bandcode)});
    } else if (modeName) {
        t.push_back({u"amcs", Marker(mcs)});
        t.push_back({u"ModecodeModeS", Teil(Modecode)});
    } else if (!Modecode.empty()) {
        // FindeInModeGruppe gets here with a mode of one character 0. That is not empty, so marker
        // and mode are added; Teil then empties the mode and Suche drops it. The marker is left as
        // the open last part, amcs>='0', which covers mode-code and mode-name rows.
        t.push_back({u"amcs", Marker(mcs)});
        t.push_back({u"ModecodeModeS", Teil(Modecode)});
    }
    return Suche(DXCC.empty() ? 1 : 4, std::move(t), dbLimit, Genau(gleich), SQLZusatz);
}

bool TdbStatistik::IstBestaetigt(const String& sBestaetigtzeichen) {
    // Refers to the row the object stands on. Without a confirmed QSO its letters do not matter.
    if (confirm() == 0) return false;
    if (!sBestaetigtzeichen.empty()) {
        const String c = Confirms();
        // One common letter is enough. When no letters are asked for, the number of confirmed QSOs
        // decides.
        for (Char z : sBestaetigtzeichen)
            if (c.find(z) != String::npos) return true;
        return false;
    }
    return confirm() > 0;
}

// ---- lists

String TdbStatistik::ListeNamenAuf(enumStatTyp STyp, const String& DXCC) {
    String r;
    std::vector<TTeil> t = {{u"STyp", Zeichen(StatZeichen(STyp))}};
    if (!DXCC.empty()) t.push_back({u"DXCC", Teil(DXCC)});
    // The total rows, one per kind, prefix and name, so a name does not come once for every mode
    // and band.
    t.push_back({u"Modecode", u"z"});
    t.push_back({u"Bandcode", u"z"});
    for (bool ok = Suche(DXCC.empty() ? 3 : 6, std::move(t), eDBLimitAll, true, String()); ok; ok = Naechste(false, true))
        r += u";" + SName();
    // The list starts and ends with a semicolon, as in ";DL;F;", and is ";" when nothing is found,
    // so a name can be searched for as ";DL;".
    return r + u";";
}

String TdbStatistik::ListeBaenderAuf(enumStatTyp STyp, const String& DXCC, const String& AktStat, Char mc) {
    // DoGroupBy does not pass through Suche, so the gathered rows are written here.
    SammlungSchreiben();
    String r;
    TSqLiteDriver* d = SqlTreiber();
    if (!d || !IstKV()) return u";";
    // Rows with a mode code, the total row among them. With no mode asked for, the list therefore
    // also holds the "z" of the total row.
    String bed = u"(SName=:kvl_sn) AND (STyp=:kvl_st) AND (amcs='0')";
    d->SetZusatzParameter(u"kvl_sn", TDBValue(Teil(AktStat)));
    d->SetZusatzParameter(u"kvl_st", TDBValue(Zeichen(StatZeichen(STyp))));
    if (mc != 0) {
        bed += u" AND (ModecodeModeS=:kvl_mc)";
        d->SetZusatzParameter(u"kvl_mc", TDBValue(String(1, mc)));
    }
    if (!DXCC.empty()) {
        bed += u" AND (DXCC=:kvl_dx)";
        d->SetZusatzParameter(u"kvl_dx", TDBValue(Teil(DXCC)));
    }
    for (bool ok = DoGroupBy(DXCC.empty() ? 1 : 4, bed, u"Bandcode"); ok; ok = Naechste(false, true))
        r += u";" + Zeichen(BandCode());
    // Follows each DoGroupBy, also when no row was found.
    ResetGroupBy(false);
    return r + u";";
}

String TdbStatistik::ListeModiAuf(enumStatTyp STyp, const String& DXCC, const String& AktStat, Char bc) {
    SammlungSchreiben();
    String r;
    TSqLiteDriver* d = SqlTreiber();
    if (!d || !IstKV()) return u";";
    // As in ListeBaenderAuf the total row is included, so without a band the list also holds its
    // "z".
    String bed = u"(SName=:kvl_sn) AND (STyp=:kvl_st) AND (amcs='0')";
    d->SetZusatzParameter(u"kvl_sn", TDBValue(Teil(AktStat)));
    d->SetZusatzParameter(u"kvl_st", TDBValue(Zeichen(StatZeichen(STyp))));
    if (bc != 0) {
        bed += u" AND (Bandcode=:kvl_bc)";
        d->SetZusatzParameter(u"kvl_bc", TDBValue(String(1, bc)));
        // The band "z" asked for is the 8 m band: its mode-code rows, not the total row.
        if (bc == u'z') bed += u" AND (Modecode<>'z')";
    }
    if (!DXCC.empty()) {
        bed += u" AND (DXCC=:kvl_dx)";
        d->SetZusatzParameter(u"kvl_dx", TDBValue(Teil(DXCC)));
    }
    for (bool ok = DoGroupBy(DXCC.empty() ? 2 : 5, bed, u"Modecode"); ok; ok = Naechste(false, true))
        r += u";" + Zeichen(ModeCode());
    ResetGroupBy(false);
    return r + u";";
}

namespace {

// The mode codes "a" to "z" a set of groups selects; `alleDefinierten`: with an empty set every
// code of a defined group.
String Codes(enumsetModeGruppe g, bool alleDefinierten) {
    String r;
    for (Char c = u'a'; c <= u'z'; ++c) {
        // Without the mode table each code counts as undefined, and an empty set then yields no
        // codes.
        const enumModeGruppe e = oModi ? Modi().GetModeGruppe(c) : eModeGruppeNotDef;
        // The set has one bit per group, at the position of the group's number.
        if (g == 0 ? (alleDefinierten && e != eModeGruppeNotDef) : (g & (1u << e)) != 0) r += c;
    }
    return r;
}

// "(Modecode = :p0) or (Modecode = :p1) …" with the codes bound.
String ModeBedingung(TSqLiteDriver& d, const String& codes, const String& praefix) {
    // Without codes the result is empty, and the caller must then leave out the brackets. The
    // prefix keeps these parameter names apart from the "kvst" names of Suche, which run in the
    // same statement.
    String r;
    for (size_t i = 0; i < codes.size(); ++i) {
        const String p = praefix + IntToStr(Integer(i));
        if (!r.empty()) r += u" or ";
        r += u"(Modecode = :" + p + u")";
        d.SetZusatzParameter(p, TDBValue(String(1, codes[i])));
    }
    return r;
}

}  // namespace

// Gives 0 when the name has no row for these modes and this band, 1 when it has one, and 2 when
// one is confirmed by the letters asked for. The band "z" stands for all bands.
Byte TdbStatistik::FindeInModeGruppe(enumStatTyp c, enumsetModeGruppe mcgruppe, Char bc, const String& SN,
                                     const String& statbestaetigtzeichen) {
    SammlungSchreiben();
    TSqLiteDriver* d = SqlTreiber();
    if (!d || !IstKV()) return 0;
    const bool alleBaender = bc == u'z';
    // An empty set means no mode condition for all bands, but all codes of defined groups for a
    // single band.
    const String codes = alleBaender ? (mcgruppe == 0 ? String() : Codes(mcgruppe, false)) : Codes(mcgruppe, true);
    String f = ModeBedingung(*d, codes, u"kvmg");
    if (!f.empty()) f = u"(" + f + u")";
    auto suche = [&](const String& zusatz) {
        if (alleBaender)
            return SearchNameModeBandCS(c, String(), SN, u' ', String(1, Char(0)), String(), eDBLimit1,
                                        eDBSearchCheckedAlle, zusatz);
        // The codes ascend, so the first is the lowest. As the open last part it gives Modecode>=
        // that code, and the extra condition picks the selected codes from there on.
        return SearchNameBandMode(c, String(), SN, u' ', String(1, bc), codes.empty() ? String() : codes.substr(0, 1),
                                  eDBLimit1, eDBSearchCheckedAlle, zusatz);
    };
    // The positioned look-up ends on rows of the entity (and of the band) only.
    String nurName = u"(SName=:kvmg_sn)";
    d->SetZusatzParameter(u"kvmg_sn", TDBValue(Teil(SN)));
    if (!alleBaender) {
        nurName += u" AND (Bandcode=:kvmg_bc)";
        d->SetZusatzParameter(u"kvmg_bc", TDBValue(String(1, bc)));
    }
    // Joins two conditions and leaves out an empty one, so that no AND stands alone.
    auto und = [](const String& a, const String& b) { return a.empty() ? b : b.empty() ? a : a + u" AND " + b; };
    // Asked first without "confirmed", to tell a name that was never worked from one that is
    // merely unconfirmed.
    if (!suche(und(nurName, f))) return 0;
    Byte r = 1;
    for (bool ok = suche(und(und(nurName, u"(confirmed > 0)"), f)); ok; ok = Naechste(true, true))
        if (IstBestaetigt(statbestaetigtzeichen)) {
            r = 2;
            break;
        }
    return r;
}

// Appends every matching name to ts once, with a semicolon behind it. What ts holds already stays,
// and without a table it is left as it is.
void TdbStatistik::GetListeInBandModeGruppe(enumStatTyp c, enumsetModeGruppe mcgruppe, Char bc,
                                            const String& statbestaetigtzeichen, bool bestaetigt, TStrings& ts) {
    SammlungSchreiben();
    TSqLiteDriver* d = SqlTreiber();
    if (!d || !IstKV()) return;
    const String m = ModeBedingung(*d, Codes(mcgruppe, true), u"kvlg");
    String bed;
    // "z" and 0 both mean all bands here.
    if (bc != u'z' && bc != 0) {
        bed = u"(Bandcode = :kvlg_bc) AND ";
        d->SetZusatzParameter(u"kvlg_bc", TDBValue(String(1, bc)));
    }
    bed += u"(STyp=:kvlg_st)";
    d->SetZusatzParameter(u"kvlg_st", TDBValue(Zeichen(StatZeichen(c))));
    // As FindeInModeGruppe: no selected code imposes no mode condition.
    if (!m.empty()) bed += u" AND (" + m + u")";
    if (bestaetigt) {
        String zeichen = statbestaetigtzeichen;
        // Without letters from the caller those of the QSL settings apply.
        if (zeichen.empty() && oSetups) zeichen = Setups().getQSL()->BestaetigtZeichen;
        String i;
        for (size_t k = 0; k < zeichen.size(); ++k) {
            const String p = u"kvlgz" + IntToStr(Integer(k));
            if (!i.empty()) i += u" OR ";
            // INSTR gives the position of the letter, and 0, which is false in SQL, when it is
            // missing. One of the letters is enough.
            i += u"INSTR(confirms,:" + p + u")";
            d->SetZusatzParameter(p, TDBValue(String(1, zeichen[k])));
        }
        // Without letters confirmed > 0 alone decides.
        if (!i.empty()) bed += u" AND (" + i + u")";
        bed += u" AND ((confirmed > 0))";
    } else {
        // Rows emptied by removals stay in the table until the bracket ends; this keeps them out
        // of the list.
        bed += u" AND ((worked > 0))";
    }
    for (bool ok = DoGroupBy(1, bed, u"SName"); ok; ok = Naechste(true, true)) ts.Add(SName() + u";");
    ResetGroupBy(true);
}

void TdbStatistik::Korrektur() {
    // Only the old indexed files needed a repair; every counter table is on SQLite.
}
