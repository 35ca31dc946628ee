/*
 * Searches a logbook for QSOs and copies the hits into a scratch table, either from 14 free
 * condition rows (DoLogCheck) or from a fixed form of fields (sucheklassisch), which also finds
 * duplicate groups. Both work in two stages: a WHERE condition built from the search narrows the
 * rows in SQLite, then each row read is tested again in code, since not every condition can be put
 * into SQL. TLauf holds the tables of one run; the scratch table is emptied and the copying
 * prepared before the first hit is added. GetZus supplies the extra value that goes with a hit
 * outside the duplicate search.
 */
#include "log/check/log_check_fkt.h"

#include "core/settings/setups.h"
#include "foundation/dates.h"
#include "foundation/global_routines.h"
#include "foundation/lifetime.h"
#include "foundation/ssobject.h"
#include "foundation/string_toolkit.h"
#include "platform/db/db_connection.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "storage/sqlite/sqlite_driver.h"
#include "storage/table_family.h"
#include "tables/calls/call_table.h"
#include "tables/prefix/prefix_object.h"
#include "tables/projects/project.h"
#include "tables/qso/qso_finder.h"
#include "tables/qso/qso_matcher.h"
#include "tables/qso/qso_tabelle.h"
#include "tables/ref/band_table.h"
#include "tables/ref/mode_table.h"

#include <cstdio>
#include <fstream>
#include <memory>
#include <optional>

TLogCheckFkt* oLogCheckFkt = nullptr;

TLogCheckFkt& LogCheckFkt() { return Gestartet(oLogCheckFkt, "TLogCheckFkt"); }

namespace {

// A value file is read up to this size; what lies beyond is not taken.
constexpr std::streamsize kWertedateiMax = 4 * 1024 * 1024;
// Stands for "?" while a condition is built, so that it becomes the one LIKE wildcard "_" while
// everything else of the value stays a literal. Taken out of the values first.
constexpr Char kEinZeichen = u'\uE000';

// Codes count from 1, so code 1 is ops[0] and code 15 is ops[14]; 0 and anything above 15 give
// eMatchUndef, and the free search skips such a row. The order of the table is tied to the codes
// in the condition rows: a new operator can only go at the end, with the bound in the return line
// raised along with it.
enumMatchOperator MatchOperator(Byte code) {
    static const enumMatchOperator ops[] = {
        eMatchGleich,    eMatchUngleich, eMatchKleinerAls, eMatchGroesserAls,     eMatchLeer,
        eMatchNichtLeer, eMatchEnthaelt, eMatchEnthaeltNicht, eMatchBeginntMit,   eMatchEndetMit,
        eMatchAehnlich,  eMatchInDatei,  eMatchBeginntNichtMit, eMatchEndetNichtMit, eMatchNichtInDatei,
    };
    return code >= 1 && code <= 15 ? ops[code - 1] : eMatchUndef;
}

// Codes 12 and 15 are eMatchInDatei and eMatchNichtInDatei in the table above. For these two the
// row's value is a file path, which WerteAusDatei turns into the comma list that is really
// compared.
bool DateiOperator(Byte code) { return code == 12 || code == 15; }

// The 14 rows in their working form, from whichever form the caller gave.
TRecLogCheckValuesErweitert14 Zeilen(const TRecLogCheckValues14* P, const TRecLogCheckValuesErweitert14* PE) {
    // P wins when both pointers are set, and is converted to the working form first; with neither
    // the caller gets default rows.
    if (P) return LCWerteArbeitsform(*P);
    if (PE) return *PE;
    return {};
}

// The column name comes from the logbook's own view. Fields 83 and 46 have a fixed name to fall
// back on when the view gives none; for other numbers an unknown field stays an empty string.
String Spalte(TdbProject& p, Integer nr) {
    String s = p.QSOSicht().GlobCNr2Feldname(nr);
    if (s.empty() && nr == 83) s = u"DatumESC";
    if (s.empty() && nr == 46) s = u"LogCheck";
    return s;
}

// The column that holds the whole call sign: in the program's own logbooks the CALL column keeps
// the base call (for its key) and the column of field 45 the call as logged, except in listener
// logs, where field 45 is the second station.
String CallSpalte(TdbProject& p) {
    if (p.DateiTyp() == 9 && !p.SWLMode()) {
        const String s = p.QSOSicht().GlobCNr2Feldname(45);
        if (!s.empty()) return s;
    }
    return Spalte(p, 2);
}

// Empty when the handle has no driver or no SQLite driver behind it; NormalisiereFreq and
// SetzeLogCheck give up on an empty name instead of building a statement without a table.
String TabellenName(TdbQSO& t) {
    TdbTreiber* tr = t.getDB();
    return tr && tr->SqLiteTreiber ? tr->SqLiteTreiber->TabelleName : String();
}

String Gross(const String& s) { return ToMatchQSO::UCase(s); }

String OhneMarke(String s) {
    std::erase(s, kEinZeichen);
    return s;
}

// Works on the finished condition text, not on the value. A call typed as AB?CD reaches
// ErstelleSQL as AB, the marker, CD, and only the text that comes back gets AB_CD.
String MarkeAlsWildcard(String s) {
    for (Char& c : s)
        if (c == kEinZeichen) c = u'_';
    return s;
}

// The elements of a list field (split at commas, empty ones kept).
std::vector<String> Elemente(const String& s) {
    // The result has at least one element: an empty string gives one empty element, and "A,,B"
    // gives A, an empty one and B. The empty ones must stay, because the tests in
    // TKlassischPruefung count an empty element as a match.
    std::vector<String> r;
    String akt;
    for (Char c : s) {
        if (c == u',') {
            r.push_back(akt);
            akt.clear();
        } else {
            akt += c;
        }
    }
    r.push_back(akt);
    return r;
}

// Both sides of a comparison have to go through this, so that calls are compared in one and the
// same width.
String Pad14(const String& s) { return Strings().PadCut(s, 14, true); }

String Basis(const String& call) { return Prefix().CallAusCall(Trim(call)); }

// The tables of one run, opened at its start and closed on every way out.
struct TLauf {
    // Held by reference, so the logbook must outlive the run.
    TdbProject& p;
    TdbQSO log;
    TdbQSO qso;
    std::unique_ptr<TdbQSO> qso2;  // a second handle on the scratch table, opened on first need
    std::unique_ptr<TdbQSO> log2;  // a second handle on the logbook (duplicate groups)
    std::unique_ptr<TdbCall> cb;
    std::unique_ptr<TdbCall> notiz;
    // True from BereiteKopienVor until the copying is closed. A search that reaches its end closes
    // it itself and clears the flag, so the destructor steps in only when the run is left early,
    // for example by an exception.
    bool copyVorbereitet = false;

    // Both handles go through the view of the same logbook, eLbLog for its QSOs and eLbQSO for the
    // scratch table that takes the hits. A table that did not open shows as a null getDB, which is
    // why both searches ask Offen before they read or empty either table.
    explicit TLauf(TdbProject& projekt)
        : p(projekt), log(&projekt.QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite),
          qso(&projekt.QSOSicht(), eLbQSO, eDBFlushNein, eTreiberSQLite) {}
    // The body of a destructor runs before the members are destroyed, so both tables are still
    // open for the closing call.
    ~TLauf() {
        try {
            if (copyVorbereitet) qso.NachbereitungCopyAddSQL(log);
        } catch (const std::exception&) {
            ProtokolliereAusnahme(u"TLogCheckFkt.NachbereitungCopyAddSQL");  // a destructor may not raise
        }
    }
    TLauf(const TLauf&) = delete;
    TLauf& operator=(const TLauf&) = delete;

    bool Offen() { return log.getDB() != nullptr && qso.getDB() != nullptr; }
    // The flag is set after the call: if the preparation raises, nothing is left for the
    // destructor to close.
    void BereiteKopienVor() {
        qso.VorbereitungCopyAddSQL(log);
        copyVorbereitet = true;
    }
    // Can be called any number of times; the tables are created once and then kept for the whole
    // run, so the look-up per QSO does not open them again.
    void OeffneCalls() {
        if (!cb) cb = std::make_unique<TdbCall>(eCallCB, eTreiberSQLite, eDBFlushNein);
        if (!notiz) notiz = std::make_unique<TdbCall>(eCallCBNotiz, eTreiberSQLite, eDBFlushNein);
    }
    // Both call tables on the base call of the candidate; a table without it is emptied.
    void PositioniereCalls(const String& call) {
        OeffneCalls();
        const String b = Basis(call);
        // Without the Clear a handle would keep standing on the call of an earlier QSO, and that
        // call's note or membership numbers would be tested for the present one. A table that did
        // not open is cleared in the same way.
        for (TdbCall* t : {cb.get(), notiz.get()}) {
            if (!t->getDB() || !t->FindeCall(b, true)) t->Clear();
        }
    }
    // Looking for a call moves the handle that is searched. The checks for repeated calls
    // therefore use this one and leave qso, which is prepared for adding copies, where it is.
    TdbQSO& Scratch2() {
        if (!qso2) qso2 = std::make_unique<TdbQSO>(&p.QSOSicht(), eLbQSO, eDBFlushNein, eTreiberSQLite);
        return *qso2;
    }
    TdbQSO& Log2() {
        if (!log2) log2 = std::make_unique<TdbQSO>(&p.QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        return *log2;
    }
    // Appends the candidate with its extra value; true when the copy was made.
    bool Kopiere(const TLogCheckFkt& e, const String& kstring) {
        // The logbook handle must stand on the hit, since GetZus and CopyFrom both read its
        // current row. With the kstring IOTA, a field 10 of EU-005 and a column named LogCheck,
        // the override passed on is "LogCheck:EU-005"; an empty kstring gives "LogCheck:".
        String sFZus, sZus;
        e.GetZus(kstring, log, sFZus, sZus);
        // The override list separates its entries by ";" and name from value by ":".
        std::erase(sZus, u';');
        const bool ok = qso.CopyFrom(&log, eDBcopyAdd, qso.CopyVorbereitet, sFZus + u":" + sZus, false);
        if (ok) ++kopiert;
        return ok;
    }
    // The scratch table's rows: emptied at the start of the run, one row per copy made.
    Integer kopiert = 0;
    // A counter, not a query on the table. Code that adds a row without Kopiere, as the duplicate
    // search does, has to raise kopiert itself or the caption shows too few hits.
    Integer Treffer() { return kopiert; }
};

// abbruch goes in and out: the handler sets it to stop the search, and the caller has to look at
// it after the call. Without a handler it keeps its value and the search runs to its end.
void Melde(const PFortschrittLogCheck& f, enumLogCheckFortschritt mode, Integer pos, Integer max, bool& abbruch) {
    if (f) f(mode, pos, max, String(), abbruch);
}

}  // namespace

// ------------------------------------------------------------------------------------------------
// Shared pieces

Integer TLogCheckFkt::NormalisiereFreq(TdbQSO& dbLog) const {
    // Changes the logbook itself, turning a decimal comma into a point ("14,025" becomes
    // "14.025"), so that the search that follows meets one notation only. A missing driver, a
    // missing table name and a failed statement all give 0, the same as when no row needed a
    // change; the searches ignore the result and go on.
    TdbTreiber* tr = dbLog.getDB();
    if (!tr || !tr->SqLiteTreiber || !tr->SqLiteTreiber->FDConnection) return 0;
    const String tabelle = TabellenName(dbLog);
    if (tabelle.empty()) return 0;
    const String komma = Strings().QuotedStr(u","), punkt = Strings().QuotedStr(u".");
    // The INSTR condition limits the update to rows that still hold a comma, so running it again
    // before the next search rewrites nothing that is already in order.
    const String sql = u"UPDATE " + tabelle + u" SET FREQ=REPLACE(FREQ," + komma + u"," + punkt +
                       u") WHERE (INSTR(FREQ," + komma + u")>0)";
    try {
        // Run on the connection itself: the driver's statement slot skips a text it ran last.
        return tr->SqLiteTreiber->FDConnection->ExecSQL(sql);
    } catch (const std::exception&) {
        ProtokolliereAusnahme(u"TLogCheckFkt.NormalisiereFreq");
        return 0;
    }
}

// Moves t to the row ref and leaves it there; this has to come first because GetZus reads the
// value from the handle's current row. True only when the update reached a row, false when the row
// is gone, the driver is missing or the statement fails.
bool TLogCheckFkt::SetzeLogCheck(TdbQSO& t, Integer ref, const String& kstring) const {
    if (!t.reloadRef(ref)) return false;
    String spalte, wert;
    GetZus(kstring, t, spalte, wert);
    TdbTreiber* tr = t.getDB();
    const String tabelle = TabellenName(t);
    if (!tr || !tr->SqLiteTreiber || !tr->SqLiteTreiber->FDConnection || tabelle.empty()) return false;
    try {
        // The value goes in as a bound parameter, so quotes in it need no care. Column and table
        // names cannot be bound in SQL and are put into the text.
        return tr->SqLiteTreiber->FDConnection->ExecSQL(u"UPDATE " + tabelle + u" SET " + spalte + u"=? WHERE hrowID=?",
                                                        {TDBValue(wert), TDBValue(ref)}) > 0;
    } catch (const std::exception&) {
        ProtokolliereAusnahme(u"TLogCheckFkt.SetzeLogCheck");
        return false;
    }
}

// Turns a UTF-8 file with one value per line into the comma list the comparisons expect: the lines
// AB, a blank one and CD give "AB,CD". A blank path or a file that cannot be opened gives an empty
// string, without an error.
String TLogCheckFkt::WerteAusDatei(const String& datei) {
    if (Trim(datei).empty()) return {};
    std::ifstream in(StringToUtf8(Trim(datei)), std::ios::binary);
    if (!in) return {};
    std::string inhalt(static_cast<std::size_t>(kWertedateiMax), '\0');
    // For a file shorter than the limit, read ends with the stream in a failed state, which is the
    // normal case here. What counts is gcount, to which the buffer is then cut.
    in.read(inhalt.data(), kWertedateiMax);
    inhalt.resize(static_cast<std::size_t>(in.gcount()));
    String r;
    std::size_t a = 0;
    // The test is <= so that a last line without a line break is still taken: e is then the size,
    // a becomes size + 1 and the loop ends. After a closing line break one empty line is seen and
    // dropped.
    while (a <= inhalt.size()) {
        std::size_t e = inhalt.find('\n', a);
        if (e == std::string::npos) e = inhalt.size();
        const String zeile = Trim(Utf8ToString(std::string_view(inhalt).substr(a, e - a)));
        if (!zeile.empty()) r += zeile.find(u',') == String::npos ? zeile + u"," : zeile;
        a = e + 1;
    }
    // The last value brought its own comma along; left in place, it would add an empty element to
    // the list.
    if (!r.empty() && r.back() == u',') r.pop_back();
    return r;
}

// sFZus is the column that receives the value and is set in each case; sZus stays empty when
// kstring is empty, is unknown or has no value for this QSO. The branches are tried in order and
// the first match wins. The names from the settings are compared only when they are not empty, so
// an unused slot cannot match.
void TLogCheckFkt::GetZus(const String& kstring, TdbQSO& dbqso, String& sFZus, String& sZus) const {
    sZus.clear();
    sFZus = u"LogCheck";
    if (auto* sicht = dbqso.getdbProjectFest())
        if (String n = sicht->GlobCNr2Feldname(46); !n.empty()) sFZus = n;
    if (kstring.empty()) return;
    ToSetupWeitere& w = *Setups().getWeitere();
    ToSetupZusatzfelder& z = *Setups().getZusatzfelder();
    auto feld = [&](Integer nr) { return Trim(dbqso.LbGet(nr)); };
    if (kstring == u"IOTA") {
        sZus = feld(10);
        return;
    }
    if (!w.LDK.empty() && kstring == w.LDK) {
        sZus = feld(69);
        return;
    }
    for (int i = 1; i <= 10; ++i)
        if (!z.L[i].Name.empty() && kstring == z.L[i].Name) {
            // The ten L fields lie in two ranges of global numbers: i from 1 to 6 gives 60 to 65,
            // i from 7 to 10 gives 75 to 78. GetSQLZusatzKlassisch and TKlassischPruefung use the
            // same formula, so a change has to be made in all three places.
            sZus = feld(i <= 6 ? 59 + i : 68 + i);
            return;
        }
    if (!w.DOK.empty() && kstring == w.DOK) {
        sZus = feld(7);
        return;
    }
    // What is left belongs to the call and not to the QSO, so it is looked up in the call table
    // under the base call. This opens the table for each such request; a call that is not found
    // leaves sZus empty.
    TdbCall cb(eCallCB, eTreiberSQLite, eDBFlushNein);
    if (!cb.getDB() || !cb.FindeCall(Basis(dbqso.LbGet(2)), true)) return;
    if (kstring == u"DIG") sZus = Trim(cb.DIG());
    else if (kstring == u"AGCW") sZus = Trim(cb.AGCW());
    else if (kstring == u"MF") sZus = Trim(cb.MF());
    else
        for (int i = 1; i <= 10; ++i)
            if (!z.M[i].Name.empty() && kstring == z.M[i].Name) {
                sZus = Trim(cb.M(i));
                break;
            }
}

// Writes a QSO changed in the result list back to the logbook. The main key of the row dbQSOLC
// stands on is the link between the two; when the logbook has no row with that key nothing is
// written and the result is false.
bool TLogCheckFkt::LogCheckAendereZuvuzev(TdbProject* dbProjectFest, TdbQSO& dbQSOLC) const {
    if (!dbProjectFest) return false;
    TdbQSO log(&dbProjectFest->QSOSicht(), eLbLog, eDBFlushJa, eTreiberSQLite);
    if (!log.getDB() || !log.FindWithHauptKeyStr(dbQSOLC.getHauptKeyStr())) return false;
    return log.CopyFrom(&dbQSOLC, eDBcopyChange, false, String(), true);
}

// ------------------------------------------------------------------------------------------------
// Free search

String TLogCheckFkt::GetSQLZusatzFrei(TdbProject* p, const TRecLogCheckValues14* P,
                                      const TRecLogCheckValuesErweitert14* PE, bool& vollstaendig, bool schnellsuche,
                                      bool NurSQLFelder) const {
    // Turns false once a condition is left out of the text and has to be tested row by row; the
    // text alone then lets too many QSOs through. Rows without a field, with an unknown operator
    // or with an empty condition text have no effect on it.
    vollstaendig = true;
    if (!p) return {};
    const TRecLogCheckValuesErweitert14 zeilen = Zeilen(P, PE);
    const ToMatchQSO m;
    String r;
    for (const TRecLogCheckValueErweitert& z : zeilen) {
        if (z.f == 0) continue;
        // z.f is a position in this logbook's match list and has to be translated to a global
        // field number; 0 means that there is no such field to search here.
        Integer n = p->Matchliste2GlobCNr(z.f, false, NurSQLFelder);
        if (n == 0) continue;
        // Equal and unequal (codes 1 and 2) on field 17 are put as a condition on field 15, which
        // holds the band code. With other operators the number stays 17 and passes the next test
        // without being asked for in IstSQLFeld.
        if (n == 17 && (z.o == 1 || z.o == 2)) n = 15;
        if (n != 17 && !p->IstSQLFeld(n)) {
            vollstaendig = false;
            continue;
        }
        // This case and the next two keep a condition out of the text and report it as incomplete:
        // equal, unequal, less and greater on the frequency in a quick search, a call with "/" in
        // a listener log, and field 68.
        if (n == 18 && z.o >= 1 && z.o <= 4 && schnellsuche) {
            vollstaendig = false;
            continue;
        }
        if (p->SWLMode() && n == 2 && z.w.find(u'/') != String::npos) {
            vollstaendig = false;
            continue;
        }
        if (n == 68) {
            vollstaendig = false;
            continue;
        }
        const enumMatchOperator op = MatchOperator(z.o);
        if (op == eMatchUndef) continue;
        const String wert = DateiOperator(z.o) ? WerteAusDatei(z.w) : z.w;
        const String t = m.ErstelleSQL(n, op, wert, &p->QSOSicht(), true, eStrNoTest);
        if (t.empty()) continue;
        r += (r.empty() ? String() : String(u" AND ")) + t;
    }
    // The outer brackets let a caller join the text to further conditions as one unit: two rows a
    // and b give "(a AND b)". Without conditions the result is empty, and DoLogCheck then leaves
    // the WHERE out.
    return r.empty() ? r : u"(" + r + u")";
}

// Runs the free search and leaves the hits in the scratch table, whose former rows are lost.
// lccaption counts the copies made. With rzdoppeltfrei false a call is listed once only, with
// erstqso the statement returns one QSO per call. Must run on the UI thread; a null logbook or
// tables that do not open end it without a result.
void TLogCheckFkt::DoLogCheck(String& lccaption, const TRecLogCheckValues14* P, const TRecLogCheckValuesErweitert14* PE,
                              bool rzdoppeltfrei, const String& kstring, bool erstqso, TdbProject* p,
                              const PFortschrittLogCheck& OnFortschritt) const {
    NurUIThread("TLogCheckFkt.DoLogCheck");
    SchreibeProtokoll(u"TLogCheckFkt.DoLogCheck in");
    if (!p) return;
    TRecLogCheckValuesErweitert14 zeilen = Zeilen(P, PE);
    TLauf lauf(*p);
    if (!lauf.Offen()) {
        SchreibeProtokoll(u"TLogCheckFkt.DoLogCheck out");
        return;
    }
    lauf.qso.LeereTabelle(false);
    NormalisiereFreq(lauf.log);
    {
        TCacheKlammer cache(lauf.log, true, true);
        lauf.BereiteKopienVor();
        bool abbruch = false;
        Melde(OnFortschritt, eLogCheckFInit, 0, 0, abbruch);
        // Even a search stopped at once reports its end, so that a handler which got Init also
        // gets End.
        if (abbruch) {
            Melde(OnFortschritt, eLogCheckFEnd, 0, 0, abbruch);
        } else {
            // The per-QSO check: field numbers and value lists once per run.
            struct TPruefung {
                Integer n = 0;
                enumMatchOperator op = eMatchUndef;
                String wert;
            };
            std::vector<TPruefung> pruefungen;
            bool mitCalls = false;
            for (const TRecLogCheckValueErweitert& z : zeilen) {
                if (z.f == 0) continue;
                TPruefung pr;
                pr.n = p->Matchliste2GlobCNr(z.f, false, false);
                pr.op = MatchOperator(z.o);
                if (pr.op == eMatchUndef) continue;
                // Read here and not in the loop, because WerteAusDatei would otherwise read its
                // file again for each QSO.
                pr.wert = DateiOperator(z.o) ? WerteAusDatei(z.w) : z.w;
                const Integer n = pr.n;
                // These fields need the call table, and only then is the look-up per QSO worth its
                // cost. 24 to 26, 51 to 56 and 79 to 82 are the numbers under which the classic
                // search asks for DIG, AGCW, MF and the ten M fields. A field that needs the call
                // table and is missing here would be tested against the cleared record.
                if (n == 24 || n == 25 || n == 26 || n == 27 || n == 36 || (n >= 51 && n <= 56) || n == 69 ||
                    (n >= 79 && n <= 82))
                    mitCalls = true;
                pruefungen.push_back(std::move(pr));
            }
            lauf.OeffneCalls();
            // cb is handed to LbGet in the loop in either case; without look-ups it stays on this
            // cleared record for the whole run.
            if (!mitCalls) lauf.cb->Clear();
            Integer gelesen = 0, treffer = 0;
            lccaption = u"0";
            bool vollst = false;
            // vollst is not used to save work: the loop applies the checks to each row the
            // statement returns, whether the text was complete or not.
            const String bedingung = GetSQLZusatzFrei(p, nullptr, &zeilen, vollst, false, false);
            const ToMatchQSO m;
            bool ok = false;
            if (erstqso) {
                // For a grouped query with MAX, SQLite takes the other columns from the row that
                // holds the maximum. So the column of field 83 decides which QSO stands for its
                // call. The grouping goes by the whole call as logged, so AB1CD and AB1CD/P form
                // two groups.
                String sql = u"SELECT DISTINCT * , MAX(" + Spalte(*p, 83) + u") AS firstdate FROM " +
                             TabellenName(lauf.log) + u" ";
                if (!bedingung.empty()) sql += u" WHERE " + bedingung + u" ";
                sql += u" GROUP BY " + CallSpalte(*p);
                ok = lauf.log.DoSQL(sql);
            } else {
                // The filtered QSOs in natural order, read by one statement in one pass.
                String sql = u"SELECT * FROM " + TabellenName(lauf.log) + u" ";
                if (!bedingung.empty()) sql += u" WHERE " + bedingung + u" ";
                sql += u" ORDER BY hrowID";
                ok = lauf.log.DoSQL(sql);
            }
            for (; ok; ok = lauf.log.NaechsteSQL()) {
                ++gelesen;
                Melde(OnFortschritt, eLogCheckFProgress, gelesen, 0, abbruch);
                if (abbruch) break;
                const String call = lauf.log.LbGet(2);
                if (mitCalls) lauf.PositioniereCalls(call);
                bool passt = true;
                // The condition rows are joined by AND, so the first one that fails settles the
                // QSO. The QSO's text is trimmed and upper-cased before it is compared.
                for (const TPruefung& pr : pruefungen) {
                    const String text = Gross(Trim(lauf.log.LbGet(pr.n, lauf.cb.get())));
                    if (!m.ExecuteVergleich(text, pr.wert, pr.n, pr.op, &p->QSOSicht())) {
                        passt = false;
                        break;
                    }
                }
                if (!passt) continue;
                // Looks for the call among the hits copied so far. The row found is compared once
                // more by its base call, so AB1CD is left out when AB1CD/P is already listed. That
                // makes the order of reading decide which QSO of a call is shown.
                if (!rzdoppeltfrei) {
                    TdbQSO& s = lauf.Scratch2();
                    if (SearchCall_(s, call, eDBLimit1, eDBSearchCheckedGleich, String()) &&
                        Pad14(Basis(s.LbGet(2))) == Pad14(Basis(call)))
                        continue;
                }
                if (lauf.Kopiere(*this, kstring)) {
                    ++treffer;
                    lccaption = IntToStr(treffer);
                }
            }
            Melde(OnFortschritt, eLogCheckFEnd, 0, 0, abbruch);
        }
        if (lauf.copyVorbereitet) {
            // Also reached after a stop in the loop, so hits copied until then stay in the scratch
            // table. Clearing the flag keeps the destructor of TLauf from closing the copying a
            // second time.
            lauf.qso.NachbereitungCopyAddSQL(lauf.log);
            lauf.copyVorbereitet = false;
        }
        p->Change(eDBChangeStd, u"TLogCheckFkt.DoLogCheck");
        cache.Ende(true);
    }
    SchreibeProtokoll(u"TLogCheckFkt.DoLogCheck out");
}

// ------------------------------------------------------------------------------------------------
// Classic and duplicate search

namespace {

// A regular DOK: a capital A..Z other than J, then two digits.
bool RegulaererDOK(const String& d) {
    // B05 passes; J12, 150 and the lower-case b05 do not. The test does not change the case, so
    // the text has to come as it is meant to be judged.
    return d.size() == 3 && d[0] >= u'A' && d[0] <= u'Z' && d[0] != u'J' && d[1] >= u'0' && d[1] <= u'9' &&
           d[2] >= u'0' && d[2] <= u'9';
}

// The first set box of the result-column chain (with SDOK last, or without it).
String KStringAusBoxen(const TLCListe& r, bool mitSDOK) {
    // The order decides when several boxes are set: with DIG and IOTA the result is DIG. The
    // string is what GetZus later takes to pick the extra value of a hit.
    ToSetupWeitere& w = *Setups().getWeitere();
    ToSetupZusatzfelder& z = *Setups().getZusatzfelder();
    if (r.DIGNr) return u"DIG";
    if (r.AGCWNr) return u"AGCW";
    if (r.MFNr) return u"MF";
    if (r.DOKNr) return w.DOK;
    if (r.LDKNr) return u"LDK";
    if (r.IOTANr) return u"IOTA";
    for (int i = 1; i <= 10; ++i)
        if (LCListeM(r, i)) return z.M[i].Name;
    for (int i = 1; i <= 10; ++i)
        if (LCListeL(r, i)) return z.L[i].Name;
    if (mitSDOK && r.SDOK) return w.DOK;
    return {};
}

// Needed beside KStringAusBoxen because a box can be set while its name in the settings is empty;
// an empty string from there does not prove that no box is set. Both have to look at the same
// boxes.
bool IrgendeineBox(const TLCListe& r, bool mitSDOK) {
    if (r.DIGNr || r.AGCWNr || r.MFNr || r.DOKNr || r.LDKNr || r.IOTANr) return true;
    for (int i = 1; i <= 10; ++i)
        if (LCListeM(r, i) || LCListeL(r, i)) return true;
    return mitSDOK && r.SDOK;
}

String A(const auto& q) { return AnsiToString(q.view()); }

// The per-QSO tests of the classic fields, in their order; false at the first that fails.
class TKlassischPruefung {
public:
    // Keeps references to the logbook and the form, so neither may go away before this object
    // does. The mode list is fetched once here rather than for each QSO.
    TKlassischPruefung(TdbProject& p, const TLCListe& r) : p_(p), r_(r) {
        aehnlich_ = r.aehnlich != 0;
        modi_ = AnsiToString(LCListeModi(r));
    }

    // The groups are joined by AND, the elements within a list by OR, and an empty field of the
    // form is no condition. cb and notiz must already stand on the call of this QSO. A null cb
    // fails the DIG, AGCW, MF and M boxes, and a null notiz counts as an empty note.
    bool Pruefe(TdbQSO& q, TdbCall* cb, TdbCall* notiz) const {
        auto get = [&](Integer nr) { return q.LbGet(nr, cb); };
        // 1 call sign
        if (const String liste = Trim(A(r_.CALL)); !liste.empty()) {
            const String call = Gross(Basis(get(2)));
            bool treffer = false;
            for (const String& e0 : Elemente(liste)) {
                const String t0 = Trim(e0);
                // The QSO's call was reduced to its base call above. An element with "/" has to be
                // reduced too, or AB1CD/P in the form could not match the AB1CD it is compared
                // with.
                const String e = Gross(t0.find(u'/') != String::npos ? Basis(t0) : t0);
                if (e.empty()) {
                    treffer = true;
                    break;
                }
                if (aehnlich_ ? m_.IstAehnlich(e, call) : CallPasst(e, call)) {
                    treffer = true;
                    break;
                }
            }
            if (!treffer) return false;
        }
        // 2 suffix
        if (const String suf = Trim(A(r_.suffix)); !suf.empty()) {
            const String call = Gross(Trim(get(2)));
            const String s = u"/" + Gross(suf);
            // There must be something before the slash: with the suffix P, AB1CD/P passes, while a
            // bare "/P" is no longer than the suffix and its slash and is refused.
            if (call.size() <= suf.size() + 1) return false;
            const auto pos = call.find(s);
            if (pos == String::npos || pos + s.size() != call.size()) return false;
        }
        // 3 name, QTH, DOK, IOTA
        if (!PrefixListe(A(r_.Name), get(19)) || !PrefixListe(A(r_.QTH), get(20)) || !PrefixListe(A(r_.DOK8), get(7)) ||
            !PrefixListe(A(r_.IOTA), get(10)))
            return false;
        // 4 modes
        if (!Trim(modi_).empty()) {
            const String mode = get(16);
            bool treffer = false;
            for (const String& e : Elemente(modi_))
                if (Trim(e).empty() || Modi().InMode(Trim(e), mode)) {
                    treffer = true;
                    break;
                }
            if (!treffer) return false;
        }
        // 5 DXCC, exact
        if (const String liste = Trim(A(r_.DXCC)); !liste.empty()) {
            const String d = Gross(Trim(get(3)));
            bool treffer = false;
            // The whole value is compared, unlike in PrefixListe, so that an entry K does not also
            // take KH6.
            for (const String& e : Elemente(liste))
                if (Trim(e).empty() || Gross(Trim(e)) == d) {
                    treffer = true;
                    break;
                }
            if (!treffer) return false;
        }
        // 6 zones, continent, locator, special field, satellite
        if (!PrefixListe(A(r_.WAZ), get(4)) || !PrefixListe(A(r_.Continent), get(5)) || !PrefixListe(A(r_.Loc), get(6)) ||
            !PrefixListe(Trim(A(r_.Special)), get(38)) || !PrefixListe(A(r_.SAT), get(35)))
            return false;
        // 7 first additional field, or the second partner in a listener log
        if (!PrefixListe(A(r_.WKD), get(p_.SWLMode() ? 45 : 60))) return false;
        // 8 QSL manager
        if (!PrefixListe(A(r_.qsl_via), get(36))) return false;
        // 9 boxes demanding a filled field
        auto voll = [](const String& s) { return !Trim(s).empty(); };
        if (r_.IOTANr && !voll(get(10))) return false;
        if (r_.DIGNr && !(cb && voll(cb->DIG()))) return false;
        if (r_.AGCWNr && !(cb && voll(cb->AGCW()))) return false;
        if (r_.MFNr && !(cb && voll(cb->MF()))) return false;
        if (r_.LDKNr && !voll(get(69))) return false;
        for (int i = 1; i <= 10; ++i) {
            if (LCListeM(r_, i) && !(cb && voll(cb->M(i)))) return false;
            if (LCListeL(r_, i) && !voll(get(i <= 6 ? 59 + i : 68 + i))) return false;
        }
        // 10 regular and special DOKs
        if (r_.DOKNr || r_.SDOK) {
            const String dok = Trim(get(7));
            // A QSO without a DOK fails with either box. With both boxes set any filled DOK
            // passes; with DOKNr alone only the regular form such as B05, with SDOK alone only
            // what does not have that form, such as 150.
            if (dok.empty()) return false;
            const bool regulaer = RegulaererDOK(dok);
            if (!((regulaer && r_.DOKNr) || (!regulaer && r_.SDOK))) return false;
        }
        // 11 dates
        if (r_.VDatum > 0 || r_.BDatum > 0) {
            const Integer tag = Dates().DateStringToDate(Trim(get(1)), u"yyyy-mm-dd");
            // Both bounds belong to the range, and a BDatum of 0 leaves its end open.
            if (tag < r_.VDatum) return false;
            if (r_.BDatum > 0 && tag > r_.BDatum) return false;
        }
        // 12 frequencies, in millionths of a MHz with a slack of one
        const double vf = Real48Wert(r_.VFreq), bf = Real48Wert(r_.BFreq);
        if (vf > 0 || bf > 0) {
            const double f = Strings().Str2Double1000000(Trim(get(18)));
            // Converting to Int64 cuts off the fraction, so a product that falls just short of a
            // whole number loses one; the slack makes up for that. A VFreq of 14 gives 14000000
            // and a lower limit of 13999999. A BFreq of 0 gives 0 for bis, which means no upper
            // limit.
            const double von = static_cast<double>(static_cast<Int64>(vf * 1000000.0)) - 1;
            const Int64 bis = static_cast<Int64>(bf * 1000000.0);
            if (f < von) return false;
            if (bis != 0 && f > static_cast<double>(bis) + 1) return false;
        }
        // 13 QSL marks (upper case of the QSO's text, the mark as given)
        if (r_.QSL_r != 0 && r_.QSL_r != ' ' && Gross(get(12)).find(AnsiToString(std::string(1, r_.QSL_r))) == String::npos)
            return false;
        if (r_.qsl_w != 0 && r_.qsl_w != ' ' && Gross(get(13)).find(AnsiToString(std::string(1, r_.qsl_w))) == String::npos)
            return false;
        // 14 state, county
        if (!PrefixListe(A(r_.State), get(8)) || !PrefixListe(A(r_.County), get(9))) return false;
        // 15 call note or QSO notes
        if (const String n = Gross(Trim(A(r_.Notiz))); !n.empty()) {
            const String callNotiz = notiz ? Gross(notiz->Notiz()) : String();
            if (callNotiz.find(n) == String::npos && Gross(get(66)).find(n) == String::npos) return false;
        }
        // 16 call remark
        if (const String n = Gross(Trim(A(r_.Callbem))); !n.empty()) {
            const String bem = cb ? Gross(cb->CallBem()) : String();
            if (bem.empty() || bem.find(n) == String::npos) return false;
        }
        // 17 remarks
        if (const String n = Gross(Trim(A(r_.Remarks))); !n.empty()) {
            const String bem = Gross(get(29));
            if (bem.empty() || bem.find(n) == String::npos) return false;
        }
        // 18 band
        if (const String b = Trim(A(r_.Band)); !b.empty()) {
            // The form holds a band name and field 15 a code of one character, so the name is
            // translated before the two are compared.
            const String code = Trim(get(15));
            if (code != String(1, Baender().BandName2Code(b))) return false;
        }
        return true;
    }

private:
    // "?" in the element stands for any one character; the call must be at least as long.
    static bool CallPasst(const String& e, const String& call) {
        // AB?C matches AB1CD, since only the length of the element is compared, but not AB1, which
        // is shorter. The case is not changed here, so both sides must come in upper case.
        if (call.size() < e.size()) return false;
        for (std::size_t i = 0; i < e.size(); ++i)
            if (e[i] != u'?' && e[i] != call[i]) return false;
        return true;
    }
    // True when the list is empty, when it holds an empty element, or when the text begins with
    // one of its elements: "AB, cd" accepts CDE. With aehnlich_ set, IstAehnlich decides in place
    // of the comparison of beginnings.
    bool PrefixListe(const String& listeIn, const String& textIn) const {
        const String liste = Trim(listeIn);
        if (liste.empty()) return true;
        const String text = Gross(Trim(textIn));
        for (const String& e0 : Elemente(liste)) {
            const String e = Gross(Trim(e0));
            if (e.empty()) return true;
            if (aehnlich_ ? m_.IstAehnlich(e, text) : text.compare(0, e.size(), e) == 0) return true;
        }
        return false;
    }

    TdbProject& p_;
    const TLCListe& r_;
    ToMatchQSO m_;
    bool aehnlich_ = false;
    String modi_;
};

// Saves two look-ups per QSO when nothing in the form needs the call tables. A new test in
// TKlassischPruefung that reads cb or notiz must be added here as well, or it would see tables
// that were not moved to the call of the QSO.
bool BrauchtCalls(const TLCListe& r) {
    if (r.DIGNr || r.LDKNr || r.AGCWNr || r.MFNr) return true;
    for (int i = 1; i <= 10; ++i)
        if (LCListeM(r, i) || LCListeL(r, i)) return true;
    return !Trim(A(r.Notiz)).empty() || !Trim(A(r.Callbem)).empty() || !Trim(A(r.qsl_via)).empty();
}

// Seven fixed decimals: 14.025 gives "14.0250000".
String Freq7(double mhz) {
    char b[48];
    std::snprintf(b, sizeof b, "%.7f", mhz);
    return Utf8ToString(b);
}

}  // namespace

// Builds the condition of the classic search piece by piece; each piece brings its own leading "
// AND ", and the first one is cut at the end. vollstaendig turns false when a field that is set in
// the form is left out for the per-QSO test.
String TLogCheckFkt::GetSQLZusatzKlassisch(TdbProject* p, const TLCListe& r, bool& vollstaendig, bool schnellsuche) const {
    vollstaendig = true;
    if (!p) return {};
    const ToMatchQSO m;
    TQSOProjekt& sicht = p->QSOSicht();
    String text;
    auto bedingung = [&](Integer nr, enumMatchOperator op, const String& wert) {
        return MarkeAlsWildcard(m.ErstelleSQL(nr, op, wert, &sicht, true, eStrNoTest));
    };
    // A list field: one condition per non-empty element, joined by OR.
    auto liste = [&](const String& feldtext, Integer nr, enumMatchOperator op, bool istCall) {
        if (Trim(feldtext).empty()) return;
        if (!istCall && !p->IstSQLFeld(nr)) {
            vollstaendig = false;
            return;
        }
        String teile;
        for (const String& e0 : Elemente(feldtext)) {
            String e = Trim(OhneMarke(e0));
            if (e.empty()) continue;
            if (istCall) {
                // An element is replaced by its base call in a listener log, or when its base call
                // and its prefix form are the same. In other cases it keeps what was typed,
                // additions included.
                const String b = Basis(e);
                if (p->SWLMode() || b == Prefix().PrefAusCall(e)) e = Gross(b);
            }
            e = Gross(e);
            for (Char& c : e)
                if (c == u'?') c = kEinZeichen;
            const String t = bedingung(nr, op, e);
            if (t.empty()) continue;
            teile += (teile.empty() ? String() : String(u" OR ")) + t;
        }
        // The brackets are needed because AND binds tighter than OR: the elements a and b give "
        // AND (a OR b) ". When no element yields a condition nothing is appended, since an empty
        // pair of brackets would break the statement.
        if (!teile.empty()) text += u" AND (" + teile + u") ";
    };
    const String modi = AnsiToString(LCListeModi(r));
    liste(A(r.CALL), 2, eMatchBeginntMit, true);
    liste(A(r.Name), 19, eMatchBeginntMit, false);
    liste(A(r.QTH), 20, eMatchBeginntMit, false);
    liste(A(r.DOK8), 7, eMatchBeginntMit, false);
    liste(A(r.IOTA), 10, eMatchGleich, false);
    // The length is that of the whole list, not of one element: "CW" is searched for as an equal
    // value, while "CW,SSB" with its six characters makes both elements match as beginnings. In a
    // similarity search the modes stay out of the text, and the test further down reports it as
    // incomplete.
    if (!r.aehnlich) liste(modi, 16, Trim(modi).size() < 6 ? eMatchGleich : eMatchBeginntMit, false);
    liste(A(r.DXCC), 3, eMatchGleich, false);
    liste(A(r.WAZ), 4, eMatchGleich, false);
    liste(A(r.Continent), 5, eMatchGleich, false);
    liste(A(r.Loc), 6, eMatchBeginntMit, false);
    liste(A(r.Special), 38, eMatchBeginntMit, false);
    liste(A(r.SAT), 35, eMatchGleich, false);
    liste(A(r.WKD), p->GetTyp() == eProjectProject && p->SWLMode() ? 45 : 60, eMatchGleich, false);
    liste(A(r.qsl_via), 36, eMatchGleich, false);
    liste(A(r.State), 8, eMatchGleich, false);
    liste(A(r.County), 9, eMatchGleich, false);

    // Boxes demanding a filled field.
    auto box = [&](Byte an, Integer nr) {
        // A box that is not set adds nothing. One that is set on a field SQL cannot reach is left
        // to the per-QSO test and marks the text incomplete.
        if (!an) return;
        if (p->IstSQLFeld(nr)) {
            const String t = bedingung(nr, eMatchNichtLeer, String());
            if (!t.empty()) text += u" AND " + t;
        } else {
            vollstaendig = false;
        }
    };
    box(r.IOTANr, 10);
    box(r.LDKNr, 69);
    for (int i = 1; i <= 10; ++i) box(LCListeL(r, i), i <= 6 ? 59 + i : 68 + i);
    box(r.DIGNr, 24);
    box(r.AGCWNr, 25);
    box(r.MFNr, 26);
    // The M fields lie in two ranges, like the L fields above: i from 1 to 6 gives 51 to 56, i
    // from 7 to 10 gives 79 to 82.
    for (int i = 1; i <= 10; ++i) box(LCListeM(r, i), i <= 6 ? 50 + i : 72 + i);

    // Year, month and day in this order and with fixed width sort as text in the order of the
    // dates, so the bounds can be compared as strings.
    if (r.VDatum > 0) text += u" AND " + bedingung(1, eMatchGroesserGleich, Dates().DateToDateString(r.VDatum, u"yyyy-mm-dd"));
    if (r.BDatum > 0) text += u" AND " + bedingung(1, eMatchKleinerGleich, Dates().DateToDateString(r.BDatum, u"yyyy-mm-dd"));

    const double vf = Real48Wert(r.VFreq), bf = Real48Wert(r.BFreq);
    for (auto [f, op] : {std::pair{vf, eMatchGroesserGleich}, std::pair{bf, eMatchKleinerGleich}}) {
        if (f <= 0) continue;
        // The quick search leaves the frequency bounds out, as GetSQLZusatzFrei does with its
        // frequency comparisons, and tells the caller so.
        if (schnellsuche) {
            vollstaendig = false;
            continue;
        }
        const String t = bedingung(18, op, Freq7(f));
        if (!t.empty()) text += u" AND " + t;
    }
    for (auto [c, nr] : {std::pair{r.QSL_r, 12}, std::pair{r.qsl_w, 13}}) {
        if (c == 0 || c == ' ') continue;
        const String t = bedingung(nr, eMatchEnthaelt, AnsiToString(std::string(1, c)));
        if (!t.empty()) text += u" AND " + t;
    }
    if (const String b = Trim(A(r.Band)); !b.empty()) {
        const Char code = Baender().BandName2Code(b);
        // A blank or 0 is taken to mean that the name gave no usable band code; no condition is
        // added then.
        if (code != u' ' && code != 0) {
            const String t = bedingung(15, eMatchGleich, String(1, code));
            if (!t.empty()) text += u" AND (" + t + u") ";
        }
    }
    // These parts of the form have no piece in the text and are tested only by TKlassischPruefung,
    // so a caller that relied on the text alone would get too many QSOs.
    if (!Trim(A(r.suffix)).empty() || !Trim(A(r.Remarks)).empty() || !Trim(A(r.Notiz)).empty() ||
        !Trim(A(r.Callbem)).empty() || r.DOKNr || r.SDOK || (r.aehnlich && !Trim(modi).empty()))
        vollstaendig = false;
    // Four of the five characters go, so " AND x" becomes " x". The blank that stays does no harm
    // after WHERE, and callers trim the text before they test whether it is empty.
    if (text.starts_with(u" AND ")) text.erase(0, 4);
    return text;
}

// Runs the classic search or, with eduplikate_c, the duplicate search, which takes precedence over
// r.erstqso. While it runs, KString names the extra value of the copies; without a box set it is
// the one the caller passed in. After a complete run KNr and KString are set anew as results,
// after a stop they keep what they held.
void TLogCheckFkt::sucheklassisch(String& LCCaption, const TLCListe& r, TdbProject* p, bool eduplikate_c, Byte& KNr,
                                  String& KString, const PFortschrittLogCheck& OnFortschritt) const {
    NurUIThread("TLogCheckFkt.sucheklassisch");
    SchreibeProtokoll(u"TLogCheckFkt.SucheKlassisch in");
    if (!p) return;
    TLauf lauf(*p);
    // Opened whether or not the form needs them, because cb is used further down in either case.
    lauf.OeffneCalls();
    if (!lauf.Offen()) {
        SchreibeProtokoll(u"TLogCheckFkt.SucheKlassisch out");
        return;
    }
    LCCaption = u"0";
    lauf.qso.LeereTabelle(false);
    NormalisiereFreq(lauf.log);
    {
        TCacheKlammer cache(lauf.log, true, true);
        lauf.BereiteKopienVor();
        bool abbruch = false;
        Melde(OnFortschritt, eLogCheckKlassischFInit, 0, lauf.log.getAnzQSO(), abbruch);
        if (abbruch) {
            Melde(OnFortschritt, eLogCheckKlassischFEnd, 0, 0, abbruch);
        } else {
            const bool mitCalls = BrauchtCalls(r);
            if (!mitCalls) lauf.cb->Clear();
            bool vollst = false;
            const String bedingung = GetSQLZusatzKlassisch(p, r, vollst, false);
            const TKlassischPruefung pruefung(*p, r);
            const ToSetupWeitere& w = *Setups().getWeitere();
            const String tabelle = TabellenName(lauf.log);
            bool ok = false;
            if (eduplikate_c) {
                // Each row returned stands for one group of equal QSOs: same call as logged and
                // same date, plus the time, band or frequency, and mode or mode group as the
                // settings demand. The condition C built for each group below has to follow the
                // same settings, or it would count and walk a different set of QSOs.
                String sql = u"SELECT *, count(" + CallSpalte(*p) + u") AS counter FROM " + tabelle + u" ";
                if (!Trim(bedingung).empty()) sql += u" WHERE " + bedingung + u" ";
                sql += u" GROUP BY " + CallSpalte(*p) + u"," + Spalte(*p, 1);
                if (!w.LC_DuplikatUTCIgnorieren) sql += u"," + Spalte(*p, 28);
                sql += u"," + Spalte(*p, w.LC_DuplikatBandStattFreq ? 15 : 18);
                if (!w.LC_DuplikatModeIgnorieren) sql += u"," + Spalte(*p, w.LC_DuplikatModeGruppen ? 14 : 16);
                sql += u" HAVING counter > 1 ";
                ok = lauf.log.DoSQL(sql);
            } else if (r.erstqso) {
                String sql = u"SELECT DISTINCT * , MAX(" + Spalte(*p, 83) + u") AS firstdate FROM " + tabelle + u" ";
                if (!Trim(bedingung).empty()) sql += u" WHERE " + bedingung + u" ";
                sql += u" GROUP BY " + CallSpalte(*p);
                ok = lauf.log.DoSQL(sql);
            } else {
                String sql = u"SELECT * FROM " + tabelle + u" ";
                if (!Trim(bedingung).empty()) sql += u" WHERE " + bedingung + u" ";
                sql += u" ORDER BY hrowID";
                ok = lauf.log.DoSQL(sql);
            }
            Integer gelesen = 0;
            const ToMatchQSO m;
            for (; ok; ok = lauf.log.NaechsteSQL()) {
                ++gelesen;
                Melde(OnFortschritt, eLogCheckKlassischFProgress, gelesen, 0, abbruch);
                if (abbruch) break;
                const String call = lauf.log.LbGet(2);
                if (mitCalls) {
                    lauf.cb->Clear();
                    lauf.PositioniereCalls(call);
                }
                if (!pruefung.Pruefe(lauf.log, lauf.cb.get(), lauf.notiz.get())) continue;
                const String ks = KStringAusBoxen(r, true);
                if (IrgendeineBox(r, true)) KString = ks;
                if (!eduplikate_c) {
                    if (!r.RZdoppelt) {
                        TdbQSO& s = lauf.Scratch2();
                        bool doppelt = false;
                        // Stricter than the check in DoLogCheck: a hit counts as a repeat only
                        // when both the base call and the prefix form agree, so the same base call
                        // with another prefix is still listed. That is why all hits with this base
                        // call are walked, not just the first.
                        const String basis = Pad14(Basis(call)), pref = Pad14(Prefix().PrefAusCall(Trim(call)));
                        for (bool f = SearchCall_(s, call, eDBLimitAll, eDBSearchCheckedGleich, String());
                             f && Pad14(Basis(s.LbGet(2))) == basis; f = s.Naechste(false, true)) {
                            if (Pad14(Prefix().PrefAusCall(Trim(s.LbGet(2)))) == pref) {
                                doppelt = true;
                                break;
                            }
                        }
                        if (doppelt) continue;
                    }
                    if (lauf.Kopiere(*this, KString)) LCCaption = IntToStr(lauf.Treffer());
                    continue;
                }
                // Duplicate group of the representative Q (the logbook handle stands on it).
                auto wert = [&](TdbQSO& q, Integer nr) { return Trim(q.LbGet(nr)); };
                TdbQSO& Q = lauf.log;
                String C;
                auto und = [&](Integer nr, const String& v) {
                    // An empty condition text is replaced by a test for an empty column. ifnull
                    // makes NULL and '' count as the same, so a QSO with no entry in the field
                    // finds its partner in either form.
                    const String t = m.ErstelleSQL(nr, eMatchGleich, v, &p->QSOSicht(), true, eStrNoTest);
                    const String t2 = t.empty() ? u"(ifnull(" + Spalte(*p, nr) + u",'') = '')" : t;
                    C += (C.empty() ? String() : String(u" AND ")) + t2;
                };
                // The key column first, so that the count and the walk go through the call index.
                C = u"(" + Spalte(*p, 2) + u" = " + Strings().QuotedStr(Basis(wert(Q, 2))) + u")";
                // Where the logbook keeps the logged call in a column of its own, that column is
                // compared too. Otherwise AB1CD and AB1CD/P, which share the base call in the key
                // column, would pass as duplicates of each other.
                und(CallSpalte(*p) == Spalte(*p, 2) ? 2 : 45, wert(Q, 2));
                und(1, wert(Q, 1));
                if (!w.LC_DuplikatUTCIgnorieren) und(28, wert(Q, 28));
                if (w.LC_DuplikatBandStattFreq)
                    C += u" AND (" + Spalte(*p, 15) + u" = " + Strings().QuotedStr(wert(Q, 15)) + u")";
                else
                    und(18, wert(Q, 18));
                if (!w.LC_DuplikatModeIgnorieren) {
                    if (w.LC_DuplikatModeGruppen)
                        und(14, wert(Q, 14));
                    else
                        und(16, wert(Q, 16));
                }
                // Counted and walked on the second handle: the first one holds the groups' result.
                TdbQSO& R = lauf.Log2();
                // The group is counted again with the condition that the walk will use; it is
                // taken up only when at least two QSOs answer to it.
                if (R.Zaehle(C, u"*") <= 1) continue;
                if (IrgendeineBox(r, true)) KString = ks;
                const Integer qNr = Q.getAutore();
                const String qKey = Q.getHauptKeyStr();
                TdbQSO& s = lauf.Scratch2();
                for (bool f = SearchCall_(R, wert(Q, 2), eDBLimitAll, eDBSearchCheckedGleich, C); f;
                     f = R.Naechste(false, true)) {
                    if (R.getAutore() == qNr) continue;
                    // Q is paired with each other member R of its group, and the QSO of the pair
                    // that holds less is listed. Fields 12 and 13 come first: with an empty field
                    // 12 in Q and two characters in R the difference is -2 and Q is listed. An
                    // empty optional means that nothing has decided yet.
                    auto laenger = [&](Integer nr) { return static_cast<Integer>(wert(Q, nr).size()) - static_cast<Integer>(wert(R, nr).size()); };
                    auto leer = [&](TdbQSO& x, Integer nr) { return wert(x, nr).empty(); };
                    std::optional<bool> qGewaehlt;
                    for (Integer nr : {12, 13}) {
                        if (qGewaehlt) break;
                        const Integer d = laenger(nr);
                        if (d < 0) qGewaehlt = true;
                        else if (d > 0) qGewaehlt = false;
                    }
                    // Next, the first of these fields that is filled in just one of the two
                    // decides, and the QSO where it is empty is listed.
                    for (Integer nr : {19, 20, 31, 30}) {
                        if (qGewaehlt) break;
                        if (leer(Q, nr) && !leer(R, nr)) qGewaehlt = true;
                        else if (leer(R, nr) && !leer(Q, nr)) qGewaehlt = false;
                    }
                    // With no difference found, the lower record number is listed, so each pair
                    // gives a definite result.
                    if (!qGewaehlt) qGewaehlt = qNr < R.getAutore();
                    TdbQSO& gewaehlt = *qGewaehlt ? Q : R;
                    // A QSO already listed (by its main key) is not listed again.
                    const String key = *qGewaehlt ? qKey : R.getHauptKeyStr();
                    if (s.FindWithHauptKeyStr(key)) continue;
                    // The third argument is false here, where Kopiere passes CopyVorbereitet: the
                    // preparation was made with lauf.log, while the source of this copy can also
                    // be the second handle R.
                    if (lauf.qso.CopyFrom(&gewaehlt, eDBcopyAdd, false, String(), false)) {
                        ++lauf.kopiert;
                        LCCaption = IntToStr(lauf.Treffer());
                    }
                }
            }
            Melde(OnFortschritt, eLogCheckKlassischFEnd, 0, 0, abbruch);
            if (!abbruch) {
                KNr = 0;
                KString.clear();
                // KNr becomes 3 only when at least one box is set and none of these fields narrows
                // the search; otherwise it stays 0 and KString empty. The SDOK box does not count
                // here, unlike in the loop, where it can supply the name for the extra value.
                const bool ohneSuche = Trim(A(r.CALL)).empty() && Trim(A(r.DOK8)).empty() && Trim(A(r.DXCC)).empty() &&
                                       Trim(A(r.Loc)).empty() && Trim(A(r.WAZ)).empty() &&
                                       Trim(A(r.Continent)).empty() && r.VDatum <= 0 && r.BDatum <= 0;
                if (ohneSuche && IrgendeineBox(r, false)) {
                    KNr = 3;
                    KString = KStringAusBoxen(r, false);
                }
            }
        }
        lauf.cb.reset();
        lauf.notiz.reset();
        if (lauf.copyVorbereitet) {
            lauf.qso.NachbereitungCopyAddSQL(lauf.log);
            lauf.copyVorbereitet = false;
        }
        p->Change(eDBChangeStd, u"TLogCheckFkt.sucheklassisch");
        cache.Ende(true);
    }
    SchreibeProtokoll(u"TLogCheckFkt.SucheKlassisch out");
}
