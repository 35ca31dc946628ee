// The list queries of a statistic over a logbook's counter table (the overview over its QSOs):
// how many entries are worked and confirmed, which ones, and the counts per QSL kind. Counts are
// made by the database; rows are read only for the list. UI thread.
#include "statistics/statistiken.h"

#include "core/facade/program_facade.h"
#include "core/settings/setups.h"
#include "foundation/string_toolkit.h"
#include "platform/db/db_connection.h"
#include "platform/db/db_error.h"
#include "platform/db/db_query.h"
#include "platform/rtl/classes.h"
#include "platform/rtl/sysutils.h"
#include "statistics/db_statistik.h"
#include "statistics/statistik_sql.h"
#include "storage/sqlite/sqlite_driver.h"
#include "tables/prefix/prefix_object.h"
#include "tables/projects/project.h"
#include "tables/qso/qso_matcher.h"
#include "tables/qso/qso_tabelle.h"
#include "tables/ref/band_table.h"
#include "tables/ref/mode_table.h"

#include <array>
#include <optional>

namespace {

// Code 0 stands for an empty column and never matches, even if the list itself contained such a
// character.
bool Hat(const String& s, Char c) { return c != 0 && s.find(c) != String::npos; }
String Q(const String& s) { return Strings().QuotedStr(s); }
// Turns code 0 into an empty string, so that no null character gets into a list line or a
// comparison.
String Z(Char c) { return c ? String(1, c) : String(); }

// Joins two conditions and skips empty ones: "a=1" and "b=2" give "a=1 AND b=2". No brackets are
// added, so a part containing OR must bring its own.
void UndAn(String& a, const String& b) {
    if (b.empty()) return;
    a = a.empty() ? b : a + u" AND " + b;
}

bool CloseVerlangt() { return oProgrammFkt && oProgrammFkt->Closeverlangt(); }

String Wo(const String& f) { return f.empty() ? String() : u" WHERE " + f; }

// Empty or unreadable database text counts as 0.
Integer Zahl(const String& s) { return StrToIntDef(s, 0); }

using kv::detail::StatFuenfZahlen;
using kv::detail::StatMarkenTest;
using kv::detail::StatQSLArten;
using kv::detail::StatZeilen;

}  // namespace

// Answers in one of three forms: list lines in tsErgebnis, all counts in tscountergebnis, or just
// the two totals; the list wins if both are given. When the program is closing or no project is
// given, it returns before the totals are reset, so they keep the caller's values.
void ToStatistiken::getListeSQL(enumsetStatTyp was, String statdxcc, const String& suchbaender,
                                const String& suchmodi, String statbestaetigtzeichen, TdbProject* dbProjectFest,
                                TStringList* tsErgebnis, Integer& confges, Integer& wkdges, bool reporteinzelmodi,
                                const String& seinzelmodi, bool nurconf, bool workedohneconf,
                                const String& sqlzusatz2, bool MitDeleted, enumStatViewMode eStatView,
                                TdbStatistik* dbStatistik, bool einzelqslrs, TStringList* tscountergebnis) {
    if (CloseVerlangt() || !dbProjectFest) return;
    const Char typZeichen = GetStatChar(GetStatTypFromSet(was));
    // The entity limits only LDK and DOK statistics. The parameter is a copy, so clearing it does
    // not reach the caller.
    if (!StatIn(stLDK, was) && !StatIn(stDOK, was)) statdxcc.clear();
    confges = 0;
    wkdges = 0;
    // The overview counts QSOs instead of entries, so it leaves before the counter table is
    // opened.
    if (StatIn(stUebersicht, was)) {
        ZaehleUebersicht(was, statdxcc, suchbaender, suchmodi, statbestaetigtzeichen, dbProjectFest, confges, wkdges,
                         reporteinzelmodi, seinzelmodi, nurconf, einzelqslrs, tscountergebnis);
        return;
    }

    std::unique_ptr<TStringList> prefixe;
    // Only DXCC and WAE check names against an entity list; for other kinds prefixe stays null and
    // the check is skipped.
    if (StatIn(stDXCC, was) || StatIn(stWAE, was)) {
        prefixe = std::make_unique<TStringList>();
        Prefix().getPrefixListe(*prefixe, MitDeleted, StatIn(stDXCC, was), false, false, false);
        prefixe->Sort();
    }
    std::optional<TdbStatistik> eigene;
    // Without a table from the caller an own one is opened. It lives in eigene until the method
    // returns, which keeps the pointer and the driver taken from it valid for all queries below.
    if (!dbStatistik) dbStatistik = &eigene.emplace(eStatistikKV, dbProjectFest, eDBFlushNein, eTreiberSQLite);
    dbStatistik->LockDB();
    TSqLiteDriver* d = dbStatistik->getDB() ? dbStatistik->getDB()->SqLiteTreiber : nullptr;
    if (!d) return;
    const String tabelle = d->TabelleName;
    const enumsetStatViewMode sicht = StatViewSet(eStatView_View) | StatViewSet(eStatView);
    const enumsetStatViewMode abfrage = StatViewSet(eStatView_Abfrage) | StatViewSet(eStatView);

    // Builds the condition of one step. The confirmed step never passes workedohneconf on, as that
    // option narrows only the worked rows.
    auto filter = [&](bool bestaetigt, enumsetStatViewMode s) {
        return ErstelleSQLZusatzStat(was, statdxcc, suchmodi, suchbaender, seinzelmodi, statbestaetigtzeichen,
                                     reporteinzelmodi, bestaetigt, bestaetigt ? false : workedohneconf, prefixe.get(),
                                     s);
    };
    // The rows of a step: for a chart the rows of its view and the query over them in one
    // condition (no temporary view, so nothing is written into a view's text).
    auto bedingung = [&](bool bestaetigt) {
        // For a chart, both conditions must hold. The brackets keep an OR inside either one from
        // reaching into the other: f and a become "(f) AND (a)".
        String f = VerbindeSQLZusatz(filter(bestaetigt, sicht), sqlzusatz2);
        if (eStatView != eStatViewNone) {
            const String a = VerbindeSQLZusatz(filter(bestaetigt, abfrage), sqlzusatz2);
            if (!a.empty()) f = f.empty() ? a : u"(" + f + u") AND (" + a + u")";
        }
        return f;
    };

    // The row walk of the list: one row per name, then the caller's band and mode choice, the
    // entity list and, in the confirmed step, the marks.
    auto walk = [&](bool bestaetigt) {
        const String f = bestaetigt ? filter(true, sicht) : VerbindeSQLZusatz(filter(false, sicht), sqlzusatz2);
        const auto zeilen = StatZeilen(d, u"SELECT SName, DXCC, Bandcode, Modecode, ModeS, confirmed, confirms, STyp FROM " +
                                          tabelle + Wo(f) + u" GROUP BY STyp, SName ORDER BY STyp, SName");
        for (const auto& z : zeilen) {
            const String& name = z[0];
            // Checked for every row, so closing the program or stopping the report ends a long
            // list early. The lines and totals collected so far remain.
            if (CloseVerlangt() || GlobReportStop || name.empty()) break;
            // Both sides are brought to six characters, so different padding does not matter. A
            // row of another entity ends the walk instead of being skipped, which relies on the
            // filter having selected just this entity.
            if (!statdxcc.empty() && Strings().PadCut(z[1], 6, false) != Strings().PadCut(statdxcc, 6, false)) break;
            if (z[7] != Z(typZeichen)) break;
            const Char band = z[2].empty() ? Char(0) : z[2][0];
            Char modus = z[3].empty() ? Char(0) : z[3][0];
            // Rows that carry only a mode text get their code from the mode table, so the mode
            // choice works for them too.
            if (z[3].empty() && !z[4].empty()) modus = Modi().GetModeCode(z[4]);
            // An empty choice or one containing '0' admits every band; the mode choice below
            // follows the same rule.
            bool ok = suchbaender.empty() || Hat(suchbaender, u'0') || Hat(suchbaender, band);
            // Single modes are compared by text. seinzelmodi may be a list with a comma after each
            // name or one bare name: "CW" is found in "FT8,CW," and also equals "CW". A row
            // without a mode text fails once a choice is made.
            if (reporteinzelmodi)
                ok = ok && (seinzelmodi.empty() ||
                            (!z[4].empty() && (seinzelmodi.find(z[4] + u",") != String::npos || seinzelmodi == z[4])));
            else
                ok = ok && (suchmodi.empty() || Hat(suchmodi, u'0') || Hat(suchmodi, modus));
            Integer idx = 0;
            if (ok && prefixe && !Prefix().FindeInPrefixListe(name, *prefixe, MitDeleted, idx)) ok = false;
            if (ok && bestaetigt) {
                // As TdbStatistik.IstBestaetigt: confirmed and, with marks, one of them collected.
                ok = Zahl(z[5]) > 0;
                if (ok && !statbestaetigtzeichen.empty()) {
                    ok = false;
                    // One matching mark is enough: with marks "AB", a row holding only "B" is
                    // confirmed.
                    for (Char c : statbestaetigtzeichen) ok = ok || Hat(z[6], c);
                }
            }
            if (!ok) continue;
            // A line reads name;mark;mode;band. For name JN58, mode code A and band code 7 that is
            // "JN58;;A;7" in the worked step and "JN58;x;A;7" in the confirmed one.
            const String zeile = name + u";" + (bestaetigt ? String(u"x") : String()) + u";" + Z(modus) + u";" + Z(band);
            if (!bestaetigt) {
                tsErgebnis->Add(zeile);
                ++wkdges;
                continue;
            }
            // With workedohneconf the confirmed entries get lines of their own; otherwise the line
            // from the worked step is marked.
            if (workedohneconf) {
                tsErgebnis->Add(zeile);
            } else {
                // Finds the line by its name and replaces only the mark. In "JN58;;A;7" the
                // separators are at 4 and 5, the rest from 5 is ";A;7", and the result is
                // "JN58;x;A;7". Mode and band therefore stay those of the worked step. A name not
                // in the list adds no line but still counts as confirmed.
                for (Integer i = 0; i < tsErgebnis->Count(); ++i) {
                    const String l = (*tsErgebnis)[i];
                    const auto p = l.find(u';');
                    if (l.substr(0, p) != name) continue;
                    const auto p2 = p == String::npos ? String::npos : l.find(u';', p + 1);
                    tsErgebnis->Put(i, name + u";x" + (p2 == String::npos ? String() : l.substr(p2)));
                    break;
                }
            }
            ++confges;
        }
    };

    if (tsErgebnis) {
        // The worked step has to come first, because the confirmed step looks for its lines.
        if (!nurconf) walk(false);
        walk(true);
        return;
    }
    if (tscountergebnis) {
        // This form gives no result for nurconf: the totals stay 0 and the list is not filled.
        if (nurconf) return;
        // One query with distinct counts over the whole selection: an entity counts once worked,
        // once confirmed and once per QSL kind, however many QSL texts its rows carry.
        const String marken = StatMarkenTest(u"confirms", statbestaetigtzeichen);
        // A CASE without ELSE yields NULL for rows that fail the test, and count leaves NULL out.
        // Worked and confirmed can thus share one selection. Without marks, the confirmed counter
        // decides.
        String sql = u"SELECT count(distinct SName), count(distinct CASE WHEN " +
                     (marken.empty() ? String(u"confirmed>0") : marken) + u" THEN SName END)";
        // A kind without a character gets the constant 0, so each value keeps its column position
        // for StatFuenfZahlen.
        for (Char c : StatQSLArten(einzelqslrs, statbestaetigtzeichen))
            sql += c ? u", count(distinct CASE WHEN instr(confirms," + Q(String(1, c)) + u")>0 THEN SName END)"
                     : String(u", 0");
        StatFuenfZahlen(StatZeilen(d, sql + u" FROM " + tabelle + Wo(bedingung(false))), wkdges, confges, *tscountergebnis);
        return;
    }
    // Counts different names, so an entity worked on several bands counts once. No row or an empty
    // one gives 0.
    auto zaehle = [&](bool bestaetigt) {
        const auto z = StatZeilen(d, u"SELECT count(distinct SName) FROM " + tabelle + Wo(bedingung(bestaetigt)));
        return z.empty() || z[0].empty() ? 0 : Zahl(z[0][0]);
    };
    if (!nurconf) wkdges = zaehle(false);
    confges = zaehle(true);
}

// Counts directly in the logbook's QSO table, with conditions built by the QSO matcher from the
// mode, band and entity choice. The caller has already set both totals to 0, and they stay so if
// no driver or no result is available.
void ToStatistiken::ZaehleUebersicht(enumsetStatTyp was, const String& statdxcc, const String& suchbaender,
                                     const String& suchmodi, String statbestaetigtzeichen, TdbProject* dbProjectFest,
                                     Integer& confges, Integer& wkdges, bool reporteinzelmodi,
                                     const String& seinzelmodi, bool nurconf, bool einzelqslrs,
                                     TStringList* tscountergebnis) {
    const TQSOProjekt* p = &dbProjectFest->QSOSicht();
    // Without a matcher each condition is empty and is left out by the joining code.
    auto sql = [&](Integer feld, enumMatchOperator op, const String& wert) {
        return oMatchQSO ? oMatchQSO->ErstelleSQL(feld, op, wert, p, true, eStrNoTest) : String();
    };
    String f;
    if (reporteinzelmodi) {
        // The single modes go to the matcher as text; the branch below passes mode codes under a
        // different field number.
        if (!seinzelmodi.empty()) f = sql(16, eMatchGleich, seinzelmodi);
    } else if (suchmodi != Modi().alleModi()) {
        // A choice of all modes needs no condition. Otherwise the chosen codes are collected in
        // table order with a comma after each, such as "A,B,". Bands are handled the same way.
        String liste;
        for (Integer i = Modi().MinIndex(); i <= Modi().MaxIndex(); ++i)
            if (Hat(suchmodi, Modi().Index2ModeCode(i))) liste += String(1, Modi().Index2ModeCode(i)) + u",";
        if (!liste.empty()) f = sql(14, eMatchGleich, liste);
    }
    if (suchbaender != Baender().alleBaender()) {
        String liste;
        for (Integer i = Baender().MinIndex(); i <= Baender().MaxIndex(); ++i)
            if (Hat(suchbaender, Baender().Index2BandCode(i))) liste += String(1, Baender().Index2BandCode(i)) + u",";
        if (!liste.empty()) UndAn(f, sql(15, eMatchGleich, liste));
    }
    if (!statdxcc.empty()) UndAn(f, sql(3, eMatchGleich, statdxcc));
    // Without marks from the caller, those of the QSL setup decide what counts as confirmed. Only
    // the local copy changes.
    if (statbestaetigtzeichen.empty()) statbestaetigtzeichen = Setups().getQSL()->BestaetigtZeichen;

    TdbQSO q(&dbProjectFest->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
    TSqLiteDriver* d = q.getDB() ? q.getDB()->SqLiteTreiber : nullptr;
    if (!d) return;
    // The column names come from the project's field table, so the query uses the names of this
    // logbook.
    const String call = p->GlobCNr2Feldname(2), qsl = p->GlobCNr2Feldname(12);
    const bool calls = StatIn(stCall, was);
    // QSOs, or with stCall the different calls, that meet a condition.
    auto anzahl = [&](const String& bed) {
        // With stCall a call worked three times counts once, otherwise its three QSOs count. A
        // condition b turns the first form into count(distinct CASE WHEN b THEN call END), where
        // rows that fail give NULL and are not counted.
        if (bed.empty()) return calls ? u"count(distinct " + call + u")" : String(u"count(*)");
        return calls ? u"count(distinct CASE WHEN " + bed + u" THEN " + call + u" END)"
                     : u"count(CASE WHEN " + bed + u" THEN 1 END)";
    };
    // The marks without case, as the matcher compares QSL texts.
    const String marken = StatMarkenTest(u"UCASE(" + qsl + u")", ToMatchQSO::UCase(statbestaetigtzeichen));
    if (tscountergebnis) {
        if (nurconf) return;
        // If there are no marks even after the setup was asked, confirmed is the constant 0, which
        // keeps the second column in place.
        String ausdruck = anzahl(String()) + u", " + (marken.empty() ? String(u"0") : anzahl(marken));
        for (Char c : StatQSLArten(einzelqslrs, statbestaetigtzeichen))
            ausdruck += c ? u", " + anzahl(u"instr(" + qsl + u"," + Q(String(1, c)) + u")>0") : String(u", 0");
        StatFuenfZahlen(StatZeilen(d, u"SELECT " + ausdruck + u" FROM " + d->TabelleName + Wo(f)), wkdges, confges,
                    *tscountergebnis);
        return;
    }
    const auto z = StatZeilen(d, u"SELECT " + anzahl(String()) + u", " + (marken.empty() ? String(u"0") : anzahl(marken)) +
                                 u" FROM " + d->TabelleName + Wo(f));
    // A failed or incomplete result leaves both totals as the caller set them.
    if (z.empty() || z[0].size() < 2) return;
    // With nurconf only the confirmed total is delivered; the worked total stays 0.
    if (!nurconf) wkdges = Zahl(z[0][0]);
    confges = Zahl(z[0][1]);
}
