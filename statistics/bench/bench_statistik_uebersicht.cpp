// The statistics window's own work over a logbook of 100,000 QSOs (KV_BENCH_QSO sets the size):
// the CFD text of the confirmed QSOs (goal 2 s), the task tab's fitting loop from 1.4 down to 0.8
// times the font size in a tab too narrow for any size (goal 50 ms), and the layout of the
// overview's 22 rows with the menu of kinds (goal 10 ms).
#include "entry/window/tests/common/le_programm.h"
#include "foundation/message_boxes.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/forms.h"
#include "statistics/cfd_datei.h"
#include "statistics/bench/common/stat_bench_programm.h"
#include "statistics/statistics_modules.h"
#include "statistics/statistik_fenster.h"
#include "tables/prefix/prefix_record.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"
#include "tables/qso/qso_tabelle.h"
#include "ui/widgets/qk_panel.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

namespace {

TdbProject* g_logbuch = nullptr;
Integer g_anzahl = 100000;

String Z(Integer i) { return IntToStr(i); }

void SchreibeLogbuch() {
    static const char16_t* const dxcc[] = {u"DL", u"F", u"G", u"I", u"EA", u"OE", u"HB9", u"ON", u"PA", u"OK",
                                           u"SP", u"HA", u"YU", u"LZ", u"YO", u"RA-EU", u"JA", u"K", u"VE", u"VK"};
    static const char16_t* const freq[] = {u"14.025", u"7.010", u"21.074", u"3.550", u"28.400", u"144.300"};
    static const char16_t* const mode[] = {u"CW", u"SSB", u"FT8", u"RTTY", u"SSTV"};
    static const char16_t* const qsl[] = {u"L", u"E", u"", u"J", u"N"};
    TdbQSO q(&g_logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
    q.LeereTabelle(false);
    TCacheKlammer cache(q, false, true);
    for (Integer i = 0; i < g_anzahl; ++i) {
        q.Clear();
        q.LbSet(2, u"DL" + Z(1 + i % 9) + u"A" + Z(i));
        q.LbSet(3, dxcc[i % 20]);
        q.LbSet(1, u"20" + Z(10 + i % 14) + u"-0" + Z(1 + i % 9) + u"-1" + Z(i % 9));
        q.LbSet(28, u"12:00");
        q.LbSet(16, mode[i % 5]);
        q.LbSet(18, freq[i % 6]);
        q.LbSet(12, qsl[i % 5]);
        q.Add(eDBChangeFast, false);
    }
}

void BM_CFD(benchmark::State& state) {
    for (auto _ : state) {
        TCFDDatei cfd;
        std::vector<String> zeilen;
        if (!cfd.Erstelle(g_logbuch, true, zeilen, nullptr)) state.SkipWithError("no CFD text");
        benchmark::DoNotOptimize(zeilen.size());
    }
}

void BM_Aufgaben(benchmark::State& state) {
    std::unique_ptr<TStatistiken> f(TStatistiken::InitDirekt(Application, g_logbuch, StatSet(stDXCC), false));
    f->InitReport(StatSet(stDXCC), false);
    f->panelAufgaben->SetAlign(alNone);
    f->panelAufgaben->SetWidth(100);  // narrower than any size: every pass of the loop runs
    for (auto _ : state) f->panelAufgabenResize(nullptr);
    f->PreFormDestroy();
}

void BM_ErgebnisAlle(benchmark::State& state) {
    std::unique_ptr<TStatistiken> f(TStatistiken::InitDirekt(Application, g_logbuch, StatSet(stUebersicht), false));
    for (auto _ : state) f->AnpassungErgebnisAlle();
    f->PreFormDestroy();
}

}  // namespace

int main(int argc, char** argv) {
    SetzeCtyDatei(Utf8ToString((std::filesystem::path(__FILE__).parent_path() / "../../data/cty/cty.csv").string()));
    kvbench::TStatBenchProgramm start;
    if (!start.Starte(argc, argv, g_anzahl, 1000)) return 1;
    g_logbuch = Projecte().getAktProject();
    SchreibeLogbuch();
    std::fprintf(stderr, "%d QSOs written\n", int(g_anzahl));
    benchmark::RegisterBenchmark("CFDDatei/Erstelle", BM_CFD)->Unit(benchmark::kMillisecond)->Iterations(3);
    benchmark::RegisterBenchmark("StatistikFenster/panelAufgabenResize", BM_Aufgaben)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("StatistikFenster/AnpassungErgebnisAlle", BM_ErgebnisAlle)->Unit(benchmark::kMillisecond);
    kvbench::TStatBenchProgramm::Laufe();
    return 0;
}
