// A statistic evaluated over a logbook's QSOs instead of its counters: the entry list (a walk in
// the kind's key order, one row per entry), the totals by SQL (optionally per QSL kind), the
// time-series cache of the time charts, and the new-only pre-pass that remembers the entries of
// the days before a period. A chart's view and its query part become one condition over the QSO
// table (no temporary view is written). UI thread.
#include "statistics/statistiken.h"

#include "core/facade/program_facade.h"
#include "core/settings/setups.h"
#include "foundation/dates.h"
#include "foundation/string_toolkit.h"
#include "platform/db/db_error.h"
#include "platform/db/db_funktion.h"
#include "platform/rtl/classes.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/comctrls.h"
#include "statistics/statistik_sql.h"
#include "storage/sqlite/sqlite_driver.h"
#include "tables/calls/call_table.h"
#include "tables/districts/dok_ldk.h"
#include "tables/districts/iota_table.h"
#include "tables/prefix/prefix_object.h"
#include "tables/projects/project.h"
#include "tables/qso/qso_feldzugriff.h"
#include "tables/qso/qso_matcher.h"
#include "tables/qso/qso_tabelle.h"

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

namespace {

using kv::detail::StatMarkenTest;
using kv::detail::StatOhneEndUnd;
using kv::detail::StatQSLArten;
using kv::detail::StatZeilen;

bool CloseVerlangt() { return oProgrammFkt && oProgrammFkt->Closeverlangt(); }
bool Hat(const String& s, Char c) { return c != 0 && s.find(c) != String::npos; }
String Q(const String& s) { return Strings().QuotedStr(s); }
String Wo(const String& f) { return f.empty() ? String() : u" WHERE " + f; }
String Und(const String& a, const String& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    return u"(" + a + u") AND (" + b + u")";
}

// The walking key and statistic field of a kind: the first member of the set in this order.
struct TArt {
    enumStatTyp typ;
    enumSchluessel key;
    Integer feld;
};
constexpr TArt kArten[] = {
    {stDXCC, eKDXCC, 3},    {stDOK, eKDOK, 7},      {stWAE, eKWAE, 11},     {stState, eKState, 8},
    {stLoc4, eKLoc, 6},     {stCounty, eKCounty, 50}, {stCQ, eKCQZ, 4},     {stCont, eKCont, 5},
    {stIOTA, eKIOTA, 10},   {stSpecial, eKSpecial, 38}, {stLDK, eKLDK, 69}, {stITU, eKITU, 21},
    {stLog1, eKLog1, 60},   {stLog2, eKLog2, 61},   {stLog3, eKLog3, 62},   {stLog4, eKLog4, 63},
    {stLog5, eKLog5, 64},   {stLog6, eKLog6, 65},   {stLog7, eKLog7, 75},   {stLog8, eKLog8, 76},
    {stLog9, eKLog9, 77},   {stLog10, eKLog10, 78}, {stUebersicht, eKCall, 2},
};

TArt ArtVon(enumsetStatTyp was) {
    for (const TArt& a : kArten)
        if (StatIn(a.typ, was)) return a;
    return {stNone, eKDatum, 3};
}

// The exclusion of earlier entries: one NOT IN list over the statistic's expression, values
// normalised as the matcher compares them.
String Ausschluss(const String& ausdruck, const TStringList* ts) {
    if (!ts || ts->Count() == 0 || ausdruck.empty()) return {};
    String liste;
    for (Integer i = 0; i < ts->Count(); ++i)
        liste += (i ? String(u",") : String()) + Q(ToMatchQSO::UCase((*ts)[i]));
    return u"UCASE(" + ausdruck + u") NOT IN (" + liste + u")";
}

// The day of a date as the QSO table stores it ("yyyymmdd", older tables "yyyy-mm-dd"); a day
// after every period when there is none.
Integer TagVon(const String& text) {
    const String t = Strings().trim(text);
    if (t.empty()) return 0x7fffffff;
    const Integer tag = Dates().DateStringToDate(t, t.find(u'-') == String::npos ? u"yyyymmdd" : u"yyyy-mm-dd");
    return tag > 0 ? tag : 0x7fffffff;
}

std::unique_ptr<TStringList> NeueListe() { return std::make_unique<TStringList>(dupIgnore, true, true); }

// The county key in SQL. A current-generation logbook stores the county's name beside the state;
// its field 50 reads as the county table's key of that pair (TQSOFeldDienste.CountyCode). The
// SQL function KVCOUNTYKZ(state, county) gives the same key, or NULL for a county the table does
// not know, so that the counts by SQL count keys as the walk does (one entry per key, whatever
// the case of the stored name). Each pair is looked up once per evaluation: the memo is emptied
// when an evaluation starts (UI thread); the function runs on the thread of the statement.
struct TCountyMemo {
    std::mutex m;
    std::map<std::pair<String, String>, std::optional<String>> schluessel;
};
TCountyMemo& CountyMemo() {
    static TCountyMemo memo;
    return memo;
}
void CountyMemoLeeren() {
    std::lock_guard<std::mutex> l(CountyMemo().m);
    CountyMemo().schluessel.clear();
}
std::optional<String> CountySchluessel(const String& state, const String& county) {
    const String st = Strings().trim(state), ct = Strings().trim(county);
    if (ct.empty()) return std::nullopt;
    TCountyMemo& memo = CountyMemo();
    {
        std::lock_guard<std::mutex> l(memo.m);
        const auto it = memo.schluessel.find({st, ct});
        if (it != memo.schluessel.end()) return it->second;
    }
    std::optional<String> kz;
    String code;
    const auto& frage = QSOFeldDienste().CountyCode;
    if (frage && frage(st, ct, code) && !Strings().trim(code).empty()) kz = Strings().trim(code);
    std::lock_guard<std::mutex> l(memo.m);
    memo.schluessel.emplace(std::make_pair(st, ct), kz);
    return kz;
}

// The statistic's value in SQL: a locator statistic counts squares of four characters; the
// county statistic of a current-generation logbook its keys (above); any other kind its column.
String WertAusdruck(TSqLiteDriver* d, const TQSOProjekt& p, enumsetStatTyp was, Integer feld) {
    const String spalte = p.GlobCNr2Feldname(feld);
    if (StatIn(stLoc4, was)) return u"SUBSTR(" + spalte + u",1,4)";
    if (feld != 50 || p.DateiTyp() != 9 || !d || !d->FDConnection) return spalte;
    const String state = p.GlobCNr2Feldname(8), county = p.GlobCNr2Feldname(9);
    if (state.empty() || county.empty()) return spalte;
    CountyMemoLeeren();
    try {
        RegisterSQLTextFunction(*d->FDConnection, u"KVCOUNTYKZ", 2,
                                [](std::span<const std::optional<std::string_view>> a, std::string& out) {
                                    auto text = [](const std::optional<std::string_view>& v) {
                                        return v ? Utf8ToString(*v) : String();
                                    };
                                    const auto kz = CountySchluessel(text(a[0]), text(a[1]));
                                    if (!kz) return false;
                                    out = StringToUtf8(*kz);
                                    return true;
                                });
    } catch (const EFDDBEngineException&) {
        return spalte;
    }
    return u"KVCOUNTYKZ(" + state + u"," + county + u")";
}

}  // namespace

void ToStatistiken::getListeFromQSO(enumsetStatTyp was, String statdxcc, const String& suchbaender,
                                    const String& suchmodi, const String& statbestaetigtzeichen,
                                    TdbProject* dbProjectFest, TStringList* tsErgebnis, Integer& confges,
                                    Integer& wkdges, TProgressBar* progressreport,
                                    const TStatCheckValues14& RecLogCheckValues, Integer DatumVon, Integer DatumBis,
                                    bool reporteinzelmodi, bool nurneuechecked, bool neukumm,
                                    const String& sEinzelmodi, const String& sqlzusatz2, bool nurConf,
                                    bool MitDeleted, bool nurbestaetigtIOTADOK, enumStatViewMode eStatView,
                                    TdbQSO* dbQSO, TdbCall* dbCall, TdbCall* dbCallNotiz, bool einzelqslrs,
                                    TStringList* tscountergebnis) {
    if (CloseVerlangt() || !dbProjectFest) return;
    if (!StatIn(stDOK, was) && !StatIn(stLDK, was)) statdxcc.clear();
    TQSOProjekt* p = &dbProjectFest->QSOSicht();

    std::unique_ptr<TStringList> prefixe;
    if (tsErgebnis && StatIn(stDXCC, was)) {
        prefixe = std::make_unique<TStringList>();
        Prefix().getPrefixListe(*prefixe, MitDeleted, true, false, false, false);
        prefixe->Sort();
    }
    const TArt art = ArtVon(was);
    std::optional<TdbQSO> eigeneQSO;
    if (!dbQSO) dbQSO = &eigeneQSO.emplace(p, eLbLog, eDBFlushNein, eTreiberSQLite);
    wkdges = 0;
    confges = 0;
    std::optional<TdbIOTA> iota;
    std::optional<TdbDOKLDK> distrikt;
    if (nurbestaetigtIOTADOK) {
        if (StatIn(stIOTA, was)) iota.emplace(eIOTAStd, eTreiberSQLite, eDBFlushNein);
        if (StatIn(stLDK, was))
            distrikt.emplace(eLDK, eTreiberSQLite, eDBFlushNein);
        else if (StatIn(stDOK, was))
            distrikt.emplace(eDOK, eTreiberSQLite, eDBFlushNein);
    }
    if (progressreport) {
        progressreport->SetVisible(true);
        progressreport->SetMax(dbQSO->getAnzQSO() / 10);
        progressreport->SetPosition(0);
    }
    dbQSO->LockDB(true);
    if (eigeneQSO) dbQSO->StartCache(true, true);
    std::optional<TdbCall> eigeneCall, eigeneNotiz;
    struct TAufraeumen {
        std::function<void()> f;
        ~TAufraeumen() { f(); }
    } aufraeumen{[&] {
        eigeneCall.reset();
        eigeneNotiz.reset();
        iota.reset();
        distrikt.reset();
        if (eigeneQSO) dbQSO->EndCache(false);
        dbQSO->LockDB(false);
        if (progressreport) progressreport->SetVisible(false);
    }};

    TSqLiteDriver* d = dbQSO->getDB() ? dbQSO->getDB()->SqLiteTreiber : nullptr;
    if (!d) return;
    const String tabelle = d->TabelleName;
    const String datumSpalte = p->GlobCNr2Feldname(1);
    const String qslSpalte = p->GlobCNr2Feldname(12);
    const String wertAusdruck = WertAusdruck(d, *p, was, art.feld);
    const String marken = statbestaetigtzeichen.empty() ? Setups().getQSL()->BestaetigtZeichen : statbestaetigtzeichen;
    const enumsetStatViewMode sicht = StatViewSet(eStatView_View) | StatViewSet(eStatView);
    const enumsetStatViewMode abfrage = StatViewSet(eStatView_Abfrage) | StatViewSet(eStatView);

    // "0" among the codes stands for all bands (modes), as no codes do.
    const String filterBaender = Hat(suchbaender, u'0') ? String() : suchbaender;
    const String filterModi = Hat(suchmodi, u'0') ? String() : suchmodi;
    auto filter = [&](Integer von, Integer bis, const String& zeichen, bool bestaetigt, enumsetStatViewMode s) {
        return ErstelleSQLZusatzQSO(filterBaender, filterModi, true, RecLogCheckValues, dbProjectFest, von, bis, statdxcc,
                                    was, zeichen, art.feld, reporteinzelmodi, sEinzelmodi, bestaetigt, MitDeleted, s);
    };
    // The rows a step selects: for a chart the rows of its view and the query over them in one
    // condition; the caller's condition is joined once.
    auto bedingung = [&](Integer von, Integer bis, const String& zeichen, bool bestaetigt) {
        String f = StatOhneEndUnd(VerbindeSQLZusatz(filter(von, bis, zeichen, bestaetigt, sicht), sqlzusatz2));
        if (eStatView != eStatViewNone) f = Und(f, filter(von, bis, zeichen, bestaetigt, abfrage));
        return f;
    };

    // Time series: one period counted from the cache.
    if (eStatView == eStatViewZeitKumm || eStatView == eStatViewZeitNeu) {
        if (!tsDatumFeldQSL) {
            const enumsetStatViewMode zeit = StatViewSet(eStatViewZeit) | StatViewSet(eStatView_View);
            const String f = StatOhneEndUnd(VerbindeSQLZusatz(
                filter(DatumVon, Dates().Today(), statbestaetigtzeichen, false, zeit), sqlzusatz2));
            tsDatumFeldQSL = std::make_unique<TStringList>();
            // One line per value and QSL text, carrying the first day the pair was worked.
            const auto z = StatZeilen(d, u"SELECT MIN(" + datumSpalte + u"), " + wertAusdruck + u", " + qslSpalte +
                                             u" FROM " + tabelle + Wo(f) + u" GROUP BY " + wertAusdruck + u", " +
                                             qslSpalte + u" ORDER BY " + wertAusdruck + u", MIN(" + datumSpalte + u")");
            for (const auto& r : z) tsDatumFeldQSL->Add(r[0] + u";" + r[1] + u";" + r[2] + u";");
        }
        // An entry is new in the period of its first QSO (worked) and of its first confirmed QSO.
        auto zaehle = [&](Integer erst, Integer erstConf) {
            if (erst >= DatumVon && erst <= DatumBis) ++wkdges;
            if (erstConf >= DatumVon && erstConf <= DatumBis) ++confges;
        };
        constexpr Integer kNie = 0x7fffffff;
        String letzter;
        bool offen = false;
        Integer erst = kNie, erstConf = kNie;
        for (Integer i = 0; i < tsDatumFeldQSL->Count(); ++i) {
            const String l = (*tsDatumFeldQSL)[i];
            const auto p1 = l.find(u';');
            const auto p2 = p1 == String::npos ? String::npos : l.find(u';', p1 + 1);
            if (p2 == String::npos) continue;
            const String wert = l.substr(p1 + 1, p2 - p1 - 1);
            // An empty value (or a county the table does not know) is no entry, as in the list.
            if (Strings().trim(wert).empty()) continue;
            String qsl = l.substr(p2 + 1);
            if (!qsl.empty() && qsl.back() == u';') qsl.pop_back();
            if (!offen || wert != letzter) {
                if (offen) zaehle(erst, erstConf);
                letzter = wert;
                offen = true;
                erst = erstConf = kNie;
            }
            const Integer tag = TagVon(l.substr(0, p1));
            bool bestaetigt = qsl == u"J";
            for (Char c : marken) bestaetigt = bestaetigt || Hat(qsl, c);
            erst = std::min(erst, tag);
            if (bestaetigt) erstConf = std::min(erstConf, tag);
        }
        if (offen) zaehle(erst, erstConf);
        if (tscountergebnis) {
            tscountergebnis->Add(IntToStr(wkdges));
            tscountergebnis->Add(IntToStr(confges));
        }
        return;
    }

    // New only: the entries of the days before the period, read once per day and kept.
    String ausschlussWkd, ausschlussConf;
    if (nurneuechecked && DatumVon > 0) {
        auto frueher = [&](Integer von, bool bestaetigt, bool ganz, std::unique_ptr<TStringList>& ts) {
            const String f = ganz ? StatOhneEndUnd(VerbindeSQLZusatz(
                                        filter(von, DatumVon - 1, statbestaetigtzeichen, bestaetigt,
                                               StatViewSet(eStatViewNone)),
                                        sqlzusatz2))
                                  : bedingung(von, DatumVon - 1, statbestaetigtzeichen, bestaetigt);
            const auto z = StatZeilen(d, u"SELECT DISTINCT " + wertAusdruck + u" FROM " + tabelle + Wo(f));
            if (!ts) ts = NeueListe();
            for (const auto& r : z) {
                if (CloseVerlangt()) break;
                if (!r.empty() && !r[0].empty()) ts->Add(r[0]);
            }
        };
        if (!nurConf) {
            frueher(Datumalt_wkd, false, false, tsaltwert_wkd);
            Datumalt_wkd = DatumVon;
            ausschlussWkd = Ausschluss(wertAusdruck, tsaltwert_wkd.get());
        }
        if (nurConf || tsaltwert_wkd) {
            frueher(Datumalt_conf, true, true, tsaltwert_conf);
            Datumalt_conf = DatumVon;
            ausschlussConf = Ausschluss(wertAusdruck, tsaltwert_conf.get());
        }
    }
    if (CloseVerlangt()) return;

    String hauptFilter = StatOhneEndUnd(VerbindeSQLZusatz(
        filter(DatumVon, DatumBis, statbestaetigtzeichen, false, sicht), sqlzusatz2));
    if (eStatView == eStatViewNone) hauptFilter = Und(hauptFilter, ausschlussWkd);

    if (!tsErgebnis) {
        // Counts by SQL: distinct values (QSOs for the overview without calls).
        const bool qsos = StatIn(stUebersicht, was) && !StatIn(stCall, was);
        const String spalte = StatIn(stUebersicht, was) ? p->GlobCNr2Feldname(2) : wertAusdruck;
        auto anzahl = [&](const String& bed) {
            if (qsos) return bed.empty() ? String(u"count(*)") : u"count(CASE WHEN " + bed + u" THEN 1 END)";
            return bed.empty() ? u"count(distinct " + spalte + u")"
                               : u"count(distinct CASE WHEN " + bed + u" THEN " + spalte + u" END)";
        };
        if (tscountergebnis) {
            // One query over the whole selection: an entry counts once worked, once confirmed and
            // once per QSL kind, however many QSL texts its QSOs carry.
            // With new only the earlier entries are left out: worked ones of the worked count,
            // confirmed ones of the confirmed counts.
            const String f = bedingung(DatumVon, DatumBis, String(), false);
            const String mt = StatMarkenTest(qslSpalte, marken);
            String sql = u"SELECT " + anzahl(ausschlussWkd) + u", " +
                         (mt.empty() ? String(u"0") : anzahl(Und(mt, ausschlussConf)));
            const auto arten = StatQSLArten(einzelqslrs, marken);
            for (Char c : arten)
                sql += c ? u", " + anzahl(Und(u"instr(" + qslSpalte + u"," + Q(String(1, c)) + u")>0", ausschlussConf))
                         : String(u", 0");
            Integer w = 0, c = 0;
            kv::detail::StatFuenfZahlen(StatZeilen(d, sql + u" FROM " + tabelle + Wo(f)), w, c, *tscountergebnis);
            wkdges = w;
            confges = c;
            return;
        }
        auto zaehle = [&](const String& f) {
            const auto z = StatZeilen(d, u"SELECT " + anzahl(String()) + u" FROM " + tabelle + Wo(f));
            return z.empty() || z[0].empty() ? 0 : StrToIntDef(z[0][0], 0);
        };
        if (!nurConf) {
            wkdges = zaehle(eStatView == eStatViewNone ? hauptFilter
                                                        : bedingung(DatumVon, DatumBis, statbestaetigtzeichen, false));
            if (nurneuechecked && neukumm && tsaltwert_wkd) wkdges += tsaltwert_wkd->Count();
        }
        if (nurConf || wkdges > 0) {
            confges = zaehle(Und(bedingung(DatumVon, DatumBis, statbestaetigtzeichen, true), ausschlussConf));
            if (nurneuechecked && neukumm && tsaltwert_conf) confges += tsaltwert_conf->Count();
        }
        return;
    }

    // The entry list: a walk over the QSOs in the kind's key order.
    bool mitCall = false;
    for (std::size_t i = 1; i <= RecLogCheckValues.size(); ++i) mitCall = mitCall || RecLogCheckValues[i].f > 0;
    if (mitCall) {
        if (!dbCall) dbCall = &eigeneCall.emplace(eCallCB, eTreiberSQLite, eDBFlushNein);
        if (!dbCallNotiz) dbCallNotiz = &eigeneNotiz.emplace(eCallCBNotiz, eTreiberSQLite, eDBFlushNein);
    }
    if (nurneuechecked && neukumm) {
        if (tsaltwert_wkd) wkdges = tsaltwert_wkd->Count();
        if (tsaltwert_conf) confges = tsaltwert_conf->Count();
    }
    auto gearbeitet = NeueListe();
    auto bestaetigtListe = NeueListe();
    String letzteConf;
    const bool alleBaender = suchbaender.empty() || Hat(suchbaender, u'0');
    const bool alleModi = suchmodi.empty() || Hat(suchmodi, u'0');
    std::vector<String> einzelmodi;
    for (String rest = sEinzelmodi; !rest.empty();) {
        const auto k = rest.find(u',');
        einzelmodi.push_back(Strings().trim(rest.substr(0, k)));
        rest = k == String::npos ? String() : rest.substr(k + 1);
    }
    // A county entry: the county table's name of the key, with the key in parentheses; one entry
    // per key, however the QSOs spell the name (upper-cased where the table lacks the key).
    std::map<String, String> countyNamen;
    auto countyEintrag = [&](const String& kz) {
        auto it = countyNamen.find(kz);
        if (it == countyNamen.end()) {
            String name;
            const auto& frage = QSOFeldDienste().CountyName;
            if (!frage || !frage(kz, name) || Strings().trim(name).empty())
                return Strings().AnsiUpperCase(Strings().trim(dbQSO->LbGet(9))) + u"(" + kz + u")";
            it = countyNamen.emplace(kz, Strings().trim(name)).first;
        }
        return it->second + u"(" + kz + u")";
    };
    Integer anzahl = 0;
    TPrefixMerker merker;
    for (bool ok = dbQSO->Erste(art.key, eDBLimitAll, hauptFilter); ok && !CloseVerlangt();
         ok = dbQSO->Naechste(false, true)) {
        ++anzahl;
        if (progressreport && anzahl % 10 == 0) progressreport->SetPosition(progressreport->Position() + 1);
        if (GlobReportStop) break;
        if (mitCall) {
            const String call = Prefix().CallAusCall(dbQSO->LbGet(2));
            if (!dbCall->FindeCall(call, true)) dbCall->Clear();
            if (!dbCallNotiz->FindeCall(call, true)) dbCallNotiz->Clear();
        }
        String aQSLs, wert;
        if (!TestQSOStatEinstellungen(false, RecLogCheckValues, dbProjectFest, dbQSO, dbCall, dbCallNotiz, 0, 0,
                                      statdxcc, was, prefixe.get(), aQSLs, statbestaetigtzeichen, art.feld, wert,
                                      &merker))
            continue;
        const String eintrag = art.feld == 50 ? countyEintrag(wert) : wert;
        if (!letzteConf.empty() && eintrag == letzteConf) continue;
        const String band = dbQSO->LbGet(15);
        if (!alleBaender && (band.empty() || !Hat(suchbaender, band[0]))) continue;
        const String modus = Strings().AnsiUpperCase(Strings().trim(dbQSO->LbGet(16)));
        if (modus.empty()) continue;
        const String modeCode = dbQSO->LbGet(14);
        if (reporteinzelmodi) {
            if (!einzelmodi.empty() && std::find(einzelmodi.begin(), einzelmodi.end(), modus) == einzelmodi.end())
                continue;
        } else if (!alleModi && (modeCode.empty() || !Hat(suchmodi, modeCode[0]))) {
            continue;
        }
        if (DatumVon > 0 || DatumBis > 0) {
            const String tagText = Strings().trim(dbQSO->LbGet(1));
            if (tagText.empty()) continue;
            const Integer tag = Dates().DateStringToDate(tagText, u"yyyy-mm-dd");
            if ((DatumVon > 0 && tag < DatumVon) || (DatumBis > 0 && tag > DatumBis)) continue;
        }
        if (iota && !(iota->FindeNr(wert) && iota->Bestaetigt_())) continue;
        if (distrikt && !(distrikt->FindeDXCCDOK(dbQSO->LbGet(3), wert) && distrikt->Bestaetigt())) continue;
        const bool bestaetigt = aQSLs == u"J";
        const Integer wAlt = wkdges, cAlt = confges;
        Integer idx = 0;
        if (!gearbeitet->Find(eintrag, idx)) {
            gearbeitet->Add(eintrag);
            ++wkdges;
        }
        bool mark = false;
        if (bestaetigt && !bestaetigtListe->Find(eintrag, idx)) {
            bestaetigtListe->Add(eintrag);
            mark = true;
            ++confges;
            letzteConf = eintrag;
        }
        String loc = dbQSO->LbGet(6);
        if (loc.empty()) loc = dbQSO->LbGet(49);
        const String zeile = eintrag + u";" + (mark ? String(u"x") : String()) + u";" + modeCode.substr(0, 1) + u";" +
                             band.substr(0, 1) + u";" + loc + u";" + dbQSO->LbGet(3);
        if (wkdges != wAlt) {
            tsErgebnis->Add(zeile);
        } else if (confges != cAlt && tsErgebnis->Count() > 0) {
            const Integer letzte = tsErgebnis->Count() - 1;
            const String l = (*tsErgebnis)[letzte];
            if (l.substr(0, l.find(u';')) == eintrag) tsErgebnis->Put(letzte, zeile);
        }
    }
}

bool ToStatistiken::getZeitreiheFromQSO(enumsetStatTyp was, String statdxcc, const String& suchbaender,
                                        const String& suchmodi, const String& statbestaetigtzeichen,
                                        TdbProject* dbProjectFest, const TStatCheckValues14& RecLogCheckValues,
                                        Integer DatumVon, Integer DatumBis, bool reporteinzelmodi,
                                        const String& sEinzelmodi, bool MitDeleted, bool stunden, TdbQSO* dbQSO,
                                        std::vector<TZeitreihenZeile>& zeilen) {
    zeilen.clear();
    if (CloseVerlangt() || !dbProjectFest) return false;
    if (!StatIn(stDOK, was) && !StatIn(stLDK, was)) statdxcc.clear();
    TQSOProjekt* p = &dbProjectFest->QSOSicht();
    const TArt art = ArtVon(was);
    std::optional<TdbQSO> eigeneQSO;
    if (!dbQSO) dbQSO = &eigeneQSO.emplace(p, eLbLog, eDBFlushNein, eTreiberSQLite);
    TSqLiteDriver* d = dbQSO->getDB() ? dbQSO->getDB()->SqLiteTreiber : nullptr;
    if (!d) return false;
    const String datumSpalte = p->GlobCNr2Feldname(1);
    const String zeitSpalte = p->GlobCNr2Feldname(28);
    const String qslSpalte = p->GlobCNr2Feldname(12);
    if (datumSpalte.empty() || (stunden && zeitSpalte.empty())) return false;
    const String wertAusdruck = WertAusdruck(d, *p, was, art.feld);
    const String marken = statbestaetigtzeichen.empty() ? Setups().getQSL()->BestaetigtZeichen : statbestaetigtzeichen;
    // The same rows as one period of the counter form: the view of a time chart and the query
    // over it in one condition.
    const String filterBaender = Hat(suchbaender, u'0') ? String() : suchbaender;
    const String filterModi = Hat(suchmodi, u'0') ? String() : suchmodi;
    auto filter = [&](enumsetStatViewMode s) {
        return ErstelleSQLZusatzQSO(filterBaender, filterModi, true, RecLogCheckValues, dbProjectFest, DatumVon,
                                    DatumBis, statdxcc, was, String(), art.feld, reporteinzelmodi, sEinzelmodi, false,
                                    MitDeleted, s);
    };
    String f = Und(StatOhneEndUnd(filter(StatViewSet(eStatView_View) | StatViewSet(eStatViewZeit))),
                   filter(StatViewSet(eStatView_Abfrage) | StatViewSet(eStatViewZeit)));
    const bool qsos = StatIn(stUebersicht, was) && !StatIn(stCall, was);
    const String spalte = StatIn(stUebersicht, was) ? p->GlobCNr2Feldname(2) : wertAusdruck;
    if (spalte.empty()) return false;
    // A NULL value is no entry (count(distinct) leaves it out).
    if (!qsos) f = Und(f, spalte + u" IS NOT NULL");
    const String mt = StatMarkenTest(qslSpalte, marken);
    const String bestaetigt = mt.empty() ? String(u"0") : u"max(CASE WHEN " + mt + u" THEN 1 ELSE 0 END)";
    const String bestaetigtQSOs = mt.empty() ? String(u"0") : u"count(CASE WHEN " + mt + u" THEN 1 END)";
    const String stunde = stunden ? u"substr(" + zeitSpalte + u",1,2)" : String(u"''");
    const String wert = qsos ? String(u"''") : spalte;
    String gruppe = datumSpalte + (stunden ? u", " + stunde : String()) + (qsos ? String() : u", " + wert);
    const String sql = u"SELECT " + datumSpalte + u", " + stunde + u", " + wert + u", " + bestaetigt + u", count(*), " +
                       bestaetigtQSOs + u" FROM " + d->TabelleName + Wo(f) + u" GROUP BY " + gruppe + u" ORDER BY " +
                       (qsos ? String() : wert + u", ") + datumSpalte + (stunden ? u", " + stunde : String());
    const auto z = StatZeilen(d, sql);
    if (CloseVerlangt()) return false;
    zeilen.reserve(z.size());
    for (const auto& r : z) {
        if (r.size() < 6) continue;
        TZeitreihenZeile l;
        l.tag = TagVon(r[0]);
        if (l.tag == 0x7fffffff) continue;
        if (stunden) {
            // The hour as the period conditions compare it: the first two digits of TIME_ON.
            const String h = r[1];
            if (h.size() != 2 || h[0] < u'0' || h[0] > u'2' || h[1] < u'0' || h[1] > u'9') continue;
            l.stunde = (h[0] - u'0') * 10 + (h[1] - u'0');
            if (l.stunde > 23) continue;
        }
        l.wert = r[2];
        l.bestaetigt = r[3] == u"1";
        l.qsos = StrToIntDef(r[4], 0);
        l.qsosConf = StrToIntDef(r[5], 0);
        zeilen.push_back(std::move(l));
    }
    return true;
}
