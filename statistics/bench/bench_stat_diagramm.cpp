// The charts over a logbook of 100,000 QSOs over twenty years (KV_BENCH_QSO sets the size): the
// band chart from the counters (goal 200 ms), the monthly time chart of 240 slots (goal 3 s),
// the weekday period chart that walks every QSO (goal 2 s), one drawing of a 1600 × 800 chart
// with 240 slots (goal 30 ms) and the 19 frames of its animation without the waits (goal 400 ms).
#include "entry/window/tests/common/le_programm.h"
#include "statistics/bench/common/stat_bench_programm.h"
#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "platform/gfx/graphics.h"
#include "platform/rtl/classes.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/forms.h"
#include "statistics/stat_diagramm_daten.h"
#include "statistics/stat_diagramm_zeichnen.h"
#include "statistics/statistics_modules.h"
#include "statistics/statistik_fkt.h"
#include "statistics/statistiken.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"
#include "tables/qso/qso_tabelle.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

namespace {

// Writes a generated logbook, has its counters rebuilt and then times chart preparation and chart
// drawing apart from each other. Bereite fills a chart record from the logbook, and
// ZeichneDiagrammGUI draws such a record into a bitmap without asking for a window. Both work
// through the one StatControlDiagrammFkt object, and main must have set g_logbuch and written the
// QSOs before.
TdbProject* g_logbuch = nullptr;
Integer g_anzahl = 100000;

String Z(Integer i) { return IntToStr(i); }
// Two digits for 0 to 99, as the date and the hour need them: 7 gives "07".
String Zwei(Integer i) { return i < 10 ? u"0" + Z(i) : Z(i); }

void SchreibeLogbuch() {
    static const char16_t* const dxcc[] = {u"DL", u"F", u"G", u"I", u"EA", u"OE", u"HB", u"ON", u"PA", u"OK",
                                           u"SP", u"HA", u"YU", u"LZ", u"YO", u"UA", u"JA", u"K", u"VE", u"VK"};
    static const char16_t* const freq[] = {u"14.025", u"7.010", u"21.074", u"3.550", u"28.400"};
    static const char16_t* const mode[] = {u"CW", u"SSB", u"FT8", u"RTTY"};
    TdbQSO q(&g_logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
    q.LeereTabelle(false);
    TCacheKlammer cache(q, false, true);
    for (Integer i = 0; i < g_anzahl; ++i) {
        q.Clear();
        q.LbSet(2, u"DL" + Z(1 + i % 9) + u"A" + Z(i));
        // The country changes every 7 QSOs and the list of 20 repeats after 140, so it does not
        // run in step with band and mode.
        q.LbSet(3, dxcc[(i / 7) % 20]);
        q.LbSet(5, u"EU");
        // The year moves with each QSO, the month every 20 and the day every 240, so 240 QSOs in a
        // row touch each month of the twenty years once; that gives the 240 slots. i = 1234 gives
        // 2018-02-06. The day ends at 28, which every month has.
        q.LbSet(1, Z(2004 + i % 20) + u"-" + Zwei(1 + (i / 20) % 12) + u"-" + Zwei(1 + (i / 240) % 28));
        q.LbSet(28, Zwei(i % 24) + u":00");
        // Mode (i % 4) and frequency (i % 5) are both fixed by i % 20, as the year is, so all QSOs
        // of one year share one mode and one band.
        q.LbSet(16, mode[i % 4]);
        q.LbSet(18, freq[i % 5]);
        q.LbSet(12, i % 3 ? u"" : u"L");
        q.Add(eDBChangeFast, false);
    }
}

// Resets the record, sets its values and then computes the chart data, in this order. A null
// zeitraum gives an empty period text, for the chart without a time axis; otherwise the period
// goes through the dictionary, so it is passed in the language of the program.
void Bereite(TStatDiagrammRec& r, enumDiagrammTyp typ, const char16_t* zeitraum) {
    TStatControlDiagrammFkt& f = StatControlDiagrammFkt();
    f.Reset_(r, nullptr, false);
    bool neu = false;
    f.SetWerte(r, u"L", g_logbuch, StatSet(stDXCC), String(), Setups().getStatistik()->ErweitertValues, false, typ, 0, 0,
               zeitraum ? Uebersetze(zeitraum) : String(), String(), String(), String(), neu);
    f.VorbereitungDiagrammDB(r, 1);
}

void BM_Vorbereitung(benchmark::State& state) {
    const auto typ = static_cast<enumDiagrammTyp>(state.range(0));
    // The period has to fit the chart type: months for the time chart, weekdays for the period
    // chart, none for the band chart.
    const char16_t* zeitraum = typ == eDiagrammTypZeitAlle ? u"Monate" : typ == eDiagrammTypZeitraum ? u"Wochentage" : nullptr;
    for (auto _ : state) {
        // A new record for each iteration, so that no result of the one before is reused.
        TStatDiagrammRec r;
        Bereite(r, typ, zeitraum);
        benchmark::DoNotOptimize(r.geswert);
    }
}

// The monthly chart drawn once (factor 1) or as the 19 animation frames.
void BM_Zeichnen(benchmark::State& state) {
    // Static, so that the costly preparation runs once, although the library may call this
    // function several times and two benchmarks use it. The type tells whether it is done: it is
    // eDiagrammTypStart before Bereite and eDiagrammTypZeitAlle after it.
    static TStatDiagrammRec r;
    if (r.DiagrammTyp == eDiagrammTypStart) Bereite(r, eDiagrammTypZeitAlle, u"Monate");
    TBitmap b;
    b.SetSize(1600, 800);
    TDiagrammUmgebung u;
    u.neu = true;
    for (auto _ : state) {
        if (state.range(0) == 0) {
            benchmark::DoNotOptimize(
                ZeichneDiagrammGUI(r, StatControlDiagrammFkt(), b.Canvas(), 1600, 800, 0, 0, false, 1.0, u));
        } else {
            // Factors 0.10, 0.15 and so on up to 1.00, which are 19 frames. The divisor must stay
            // a floating-point number; whole-number division would give 0 for all frames but the
            // last.
            for (Integer i = 2; i <= 20; ++i)
                benchmark::DoNotOptimize(
                    ZeichneDiagrammGUI(r, StatControlDiagrammFkt(), b.Canvas(), 1600, 800, 0, 0, false, i / 20.0, u));
        }
    }
    state.counters["slots"] = StatControlDiagrammFkt().GetAnzWert(r);
}

}  // namespace

int main(int argc, char** argv) {
    kvbench::TStatBenchProgramm start;
    if (!start.Starte(argc, argv, g_anzahl, 1000)) return 1;
    g_logbuch = Projecte().getAktProject();
    SchreibeLogbuch();
    // Comes after the writing, since it counts what the logbook holds. A failure is only reported
    // and the benchmarks still run, so look at this message before trusting the band chart's time.
    if (!StatistikFkt().InitStatistik(g_logbuch, false)) std::fprintf(stderr, "the counters were not rebuilt\n");
    std::fprintf(stderr, "%d QSOs written and counted\n", int(g_anzahl));
    // The argument is the chart type, which BM_Vorbereitung casts back to the enum.
    benchmark::RegisterBenchmark("Diagramm/Band_Zaehler", BM_Vorbereitung)->Arg(eDiagrammTypBand)->Unit(benchmark::kMillisecond)->Iterations(3);
    benchmark::RegisterBenchmark("Diagramm/Zeit_Monate_240", BM_Vorbereitung)->Arg(eDiagrammTypZeitAlle)->Unit(benchmark::kSecond)->Iterations(1);
    benchmark::RegisterBenchmark("Diagramm/Zeitraum_Wochentage", BM_Vorbereitung)->Arg(eDiagrammTypZeitraum)->Unit(benchmark::kSecond)->Iterations(1);
    // Here the argument picks the branch in BM_Zeichnen: 0 draws once, 1 draws the animation.
    benchmark::RegisterBenchmark("Diagramm/Zeichnen_1600x800", BM_Zeichnen)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(10);
    benchmark::RegisterBenchmark("Diagramm/Animation_19", BM_Zeichnen)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);
    kvbench::TStatBenchProgramm::Laufe();
    return 0;
}
