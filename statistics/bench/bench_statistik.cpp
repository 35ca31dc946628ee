// The statistics counters of a logbook of 100,000 QSOs (KV_BENCH_QSO sets the size) of about 340
// entities with DOK, locator and four log fields: one saved change (the old QSO out, the new one in,
// one bracket committed; goal 10 ms), the counter part of a full rebuild (the table emptied, every
// QSO added in date order in one transaction; goal 20 s), 10,000 QSOs taken out in one bracket
// (goal 1.5 s) and the look-up of a total row as the cluster asks it per spot (goal 50 µs). The
// list queries over the counters: the DXCC totals (goal 50 ms) and the DXCC list. Over the QSOs:
// the DXCC list of four years (goal 1 s), the DXCC counts with the counter list (300 ms), the
// report's count (100 ms), the time-series cache (1 s) and one period counted from it (5 ms).
#include "entry/window/tests/common/le_programm.h"
#include "statistics/bench/common/stat_bench_programm.h"
#include "foundation/dates.h"
#include "foundation/message_boxes.h"
#include "platform/rtl/textconv.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/stdctrls.h"
#include "statistics/db_statistik.h"
#include "statistics/statistics_modules.h"
#include "statistics/statistiken.h"
#include "tables/prefix/prefix_object.h"
#include "tables/prefix/prefix_finder.h"
#include "tables/prefix/prefix_record.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"
#include "tables/qso/qso_tabelle.h"
#include "tables/ref/mode_table.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

namespace {

TdbProject* g_logbuch = nullptr;
Integer g_anzahl = 100000;

String Z(Integer i) { return IntToStr(i); }

// 340 entities of the program's list, so that the statistics' entity list admits them.
std::vector<String> g_dxcc;
const String& DXCC(Integer i) { return g_dxcc[static_cast<std::size_t>(i % 340)]; }
void LeseDXCC() {
    TStringList ts;
    Prefix().getPrefixListe(ts, false, true, false, false, false);
    for (Integer i = 0; i < ts.Count() && g_dxcc.size() < 340; ++i) g_dxcc.push_back(ts[i].substr(0, ts[i].find(u';')));
    while (g_dxcc.size() < 340) g_dxcc.push_back(u"P" + Z(Integer(g_dxcc.size())));
}

void SchreibeLogbuch() {
    TdbQSO q(&g_logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
    q.LeereTabelle(false);
    TCacheKlammer cache(q, false, true);
    static const char16_t* const freq[] = {u"14.025", u"7.010", u"21.074", u"3.550", u"28.400"};
    static const char16_t* const mode[] = {u"CW", u"SSB", u"FT8", u"RTTY"};
    for (Integer i = 0; i < g_anzahl; ++i) {
        q.Clear();
        q.LbSet(2, u"DL" + Z(1 + i % 9) + u"A" + Z(i));
        q.LbSet(3, DXCC(i));
        q.LbSet(5, i % 3 ? u"EU" : u"NA");
        q.LbSet(4, Z(1 + i % 40));
        q.LbSet(1, u"20" + Z(10 + i % 14) + u"-0" + Z(1 + i % 9) + u"-1" + Z(i % 9));
        q.LbSet(28, u"12:" + String(i % 60 < 10 ? u"0" : u"") + Z(i % 60));
        q.LbSet(16, mode[i % 4]);
        q.LbSet(18, freq[i % 5]);
        q.LbSet(7, u"D" + Z(i % 1000));
        q.LbSet(6, u"JO" + Z(i % 10) + Z(i / 10 % 10) + u"AB");
        q.LbSet(12, i % 4 == 0 ? u"L" : i % 7 == 0 ? u"E" : u"");
        for (Integer f = 0; f < 4; ++f) q.LbSet(60 + f, u"W" + Z(f) + u"-" + Z(i % (50 + 10 * f)));
        q.Add(eDBChangeFast, false);
    }
}

void Rebuild() {
    TdbStatistik s(eStatistikKV, g_logbuch, eDBFlushNein, eTreiberSQLite);
    s.LeereTabelle(false);
    if (oModi) Modi().ClearEinzelModiAlt();
    TdbPrefix prefix(ePrefix);
    Integer a = 0, b = 0, c = 0, d = 0, e = 0, f = 0, g = 0, h = 0, i = 0, j = 0;
    TdbQSO q(&g_logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
    s.StartCache(true, true);
    for (bool ok = q.Erste(eKDatum, eDBLimitAll, String()); ok; ok = q.Naechste(false, true))
        s.AddStatistik(&q, a, b, c, d, e, f, g, h, i, j, &prefix);
    s.EndCache(true);
}

void BM_Aenderung(benchmark::State& state) {
    TdbQSO q(&g_logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
    q.Erste(eKDatum, eDBLimit1, String());
    bool umgekehrt = false;
    for (auto _ : state) {
        TdbStatistik s(eStatistikKV, g_logbuch, eDBFlushNein, eTreiberSQLite);
        s.StartCache(true, true);
        s.SubStatistik(&q);
        q.LbSet(18, umgekehrt ? u"14.025" : u"7.010");
        umgekehrt = !umgekehrt;
        s.AddStatistik2(&q);
        s.EndCache(true);
    }
}

void BM_Neuaufbau(benchmark::State& state) {
    for (auto _ : state) Rebuild();
}

void BM_Sub10000(benchmark::State& state) {
    TdbQSO q(&g_logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
    for (auto _ : state) {
        TdbStatistik s(eStatistikKV, g_logbuch, eDBFlushNein, eTreiberSQLite);
        s.StartCache(true, true);
        Integer n = 0;
        for (bool ok = q.Erste(eKDatum, eDBLimitAll, String()); ok && n < 10000; ok = q.Naechste(false, true), ++n)
            s.SubStatistik(&q);
        // Rolled back: every repetition finds the same counts.
        s.EndCache(false);
    }
}

void BM_Gesamtzeile(benchmark::State& state) {
    TdbStatistik s(eStatistikKV, g_logbuch, eDBFlushNein, eTreiberSQLite);
    Integer i = 0, treffer = 0;
    for (auto _ : state) treffer += s.FindeModeBandName(stDXCC, String(), u"z", u"z", DXCC(i++));
    state.counters["treffer"] = treffer;
}

void BM_ListeZahlen(benchmark::State& state) {
    Integer wkd = 0, conf = 0;
    for (auto _ : state)
        Statistiken().getListeSQL(StatSet(stDXCC), String(), u"z", u"z", String(), g_logbuch, nullptr, conf, wkd, false,
                                  String(), false, false, String(), false, eStatViewNone, nullptr, false, nullptr);
    state.counters["wkd"] = wkd;
    state.counters["conf"] = conf;
}

void BM_ListeZeilen(benchmark::State& state) {
    Integer wkd = 0, conf = 0;
    for (auto _ : state) {
        TStringList ts;
        Statistiken().getListeSQL(StatSet(stDXCC), String(), u"z", u"z", String(), g_logbuch, &ts, conf, wkd, false,
                                  String(), false, false, String(), false, eStatViewNone, nullptr, false, nullptr);
    }
    state.counters["wkd"] = wkd;
}

TStatCheckValues14 g_ohneBedingung{};

// The DXCC list over the QSOs of 2015 to 2018 (goal 1 s).
void BM_QSOListeZeitraum(benchmark::State& state) {
    Integer wkd = 0, conf = 0;
    const Integer von = Dates().DateStringToDate(u"2015-01-01", u"yyyy-mm-dd");
    const Integer bis = Dates().DateStringToDate(u"2018-12-31", u"yyyy-mm-dd");
    for (auto _ : state) {
        TStringList ts;
        Statistiken().getListeFromQSO(StatSet(stDXCC), String(), String(), String(), String(), g_logbuch, &ts, conf, wkd,
                                      nullptr, g_ohneBedingung, von, bis, false, false, false, String(), String(), false,
                                      false, false, eStatViewNone, nullptr, nullptr, nullptr, false, nullptr);
    }
    state.counters["wkd"] = wkd;
    state.counters["conf"] = conf;
}

// The DXCC counts over the QSOs with the counter list (goal 300 ms).
void BM_QSOZaehler(benchmark::State& state) {
    Integer wkd = 0, conf = 0;
    for (auto _ : state) {
        TStringList tc;
        Statistiken().getListeFromQSO(StatSet(stDXCC), String(), String(), String(), u"LE", g_logbuch, nullptr, conf,
                                      wkd, nullptr, g_ohneBedingung, 0, 0, false, false, false, String(), String(),
                                      false, false, false, eStatViewNone, nullptr, nullptr, nullptr, true, &tc);
    }
    state.counters["wkd"] = wkd;
    state.counters["conf"] = conf;
}

// The report in count mode on real labels (goal 100 ms).
void BM_ReportZaehlen(benchmark::State& state) {
    TLabel a(nullptr), b(nullptr);
    for (auto _ : state)
        Statistiken().ReportStat(StatSet(stDXCC), String(), &a, &b, u"z", u"z", false, false, nullptr, nullptr, 0, false,
                                 false, nullptr, g_ohneBedingung, 0, 0, false, String(), nullptr, false, nullptr,
                                 g_logbuch, String(), false, String(), nullptr, nullptr, 1.0, false, false);
    state.SetLabel(StringToUtf8(a.Caption()) + " / " + StringToUtf8(b.Caption()));
}

// The time-series cache of the DXCC time charts built (goal 1 s) and one period counted (5 ms).
void ZeitPeriode(Integer& wkd, Integer& conf) {
    const Integer von = Dates().DateStringToDate(u"2016-01-01", u"yyyy-mm-dd");
    Statistiken().getListeFromQSO(StatSet(stDXCC), String(), String(), String(), String(), g_logbuch, nullptr, conf,
                                  wkd, nullptr, g_ohneBedingung, von, von + 365, false, true, false, String(), String(),
                                  false, false, false, eStatViewZeitNeu, nullptr, nullptr, nullptr, false, nullptr);
}
void BM_ZeitCache(benchmark::State& state) {
    Integer wkd = 0, conf = 0;
    for (auto _ : state) {
        Statistiken().tsDatumFeldQSL.reset();
        ZeitPeriode(wkd, conf);
    }
    state.counters["zeilen"] = Statistiken().tsDatumFeldQSL ? Statistiken().tsDatumFeldQSL->Count() : 0;
}
void BM_ZeitPeriode(benchmark::State& state) {
    Integer wkd = 0, conf = 0;
    Statistiken().tsDatumFeldQSL.reset();
    ZeitPeriode(wkd, conf);
    for (auto _ : state) ZeitPeriode(wkd, conf);
    state.counters["wkd"] = wkd;
}

}  // namespace

int main(int argc, char** argv) {
    kvbench::TStatBenchProgramm start;
    if (!start.Starte(argc, argv, g_anzahl, 10000)) return 1;
    g_logbuch = Projecte().getAktProject();
    LeseDXCC();
    SchreibeLogbuch();
    std::fprintf(stderr, "%d QSOs written\n", int(g_anzahl));
    Rebuild();
    benchmark::RegisterBenchmark("Statistik/Aenderung_Sub_Add_eine_Klammer", BM_Aenderung)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Statistik/Neuaufbau_Zaehler", BM_Neuaufbau)->Unit(benchmark::kMillisecond)->Iterations(1);
    benchmark::RegisterBenchmark("Statistik/Sub_10000_eine_Klammer", BM_Sub10000)->Unit(benchmark::kMillisecond)->Iterations(2);
    benchmark::RegisterBenchmark("Statistik/FindeModeBandName_Gesamtzeile", BM_Gesamtzeile)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("Statistik/getListeSQL_DXCC_Zahlen", BM_ListeZahlen)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Statistik/getListeSQL_DXCC_Liste", BM_ListeZeilen)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Statistik/getListeFromQSO_DXCC_Liste_Zeitraum", BM_QSOListeZeitraum)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Statistik/getListeFromQSO_DXCC_Zaehlerliste", BM_QSOZaehler)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Statistik/ReportStat_Zaehlen", BM_ReportZaehlen)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Statistik/Zeitreihe_Cache_DXCC", BM_ZeitCache)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Statistik/Zeitreihe_eine_Periode", BM_ZeitPeriode)->Unit(benchmark::kMillisecond);
    kvbench::TStatBenchProgramm::Laufe();
    return 0;
}
