// The statistics facade and module over a logbook of 100,000 QSOs (KV_BENCH_QSO sets the size):
// the full rebuild InitStatistik (goal 60 s), once without a progress handler and once with the
// window's pump every 10th QSO (its share goal: under 5 %), the main-tab show of the statistics
// window until its WM_APP+518 is handled (new window goal 500 ms, reused 150 ms), the 97
// search entries, captions and keyword strings together (goal 5 ms), and each of the logbook's
// lists of bands, mode groups and mode texts that a new window fills.
#include "entry/window/tests/common/le_programm.h"
#include "statistics/bench/common/stat_bench_programm.h"
#include "foundation/message_boxes.h"
#include "mainwin/window/haupt_fenster.h"
#include "mainwin/window/start_zustimmung_rolle.h"
#include "core/settings/setups.h"
#include "platform/rtl/classes.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/forms.h"
#include "statistics/statistics_modules.h"
#include "statistics/statistik_fenster.h"
#include "statistics/statistik_fkt.h"
#include "statistics/statistik_modul.h"
#include "statistics/statistiken.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"
#include "tables/qso/qso_tabelle.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

namespace {

TdbProject* g_logbuch = nullptr;
Integer g_anzahl = 100000;

String Z(Integer i) { return IntToStr(i); }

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
        q.LbSet(3, dxcc[i % 20]);
        q.LbSet(4, Z(1 + i % 40));
        q.LbSet(5, i % 3 ? u"EU" : u"NA");
        q.LbSet(1, u"20" + Z(10 + i % 14) + u"-0" + Z(1 + i % 9) + u"-1" + Z(i % 9));
        q.LbSet(28, u"12:" + String(i % 60 < 10 ? u"0" : u"") + Z(i % 60));
        q.LbSet(16, mode[i % 4]);
        q.LbSet(18, freq[i % 5]);
        q.LbSet(7, u"D" + Z(i % 1000));
        q.LbSet(6, u"JO" + Z(i % 10) + Z(i / 10 % 10) + u"AB");
        q.Add(eDBChangeFast, false);
    }
}

void BM_InitStatistik(benchmark::State& state) {
    const bool pumpe = state.range(0) != 0;
    for (auto _ : state) {
        StatistikFkt().OnFortschritt = {};
        if (pumpe)
            StatistikFkt().OnFortschritt = [](enumStatistikAufbauFortschritt m, Integer a, Integer, bool&) {
                if (m == eStatistikAufbauFProgress && a % 10 == 0) Application->ProcessMessages();
            };
        if (!StatistikFkt().InitStatistik(g_logbuch, false)) state.SkipWithError("the rebuild did not complete");
    }
    StatistikFkt().OnFortschritt = {};
}

void BM_Suchfunktionen(benchmark::State& state) {
    TKVModulStatistikFkt m;
    for (auto _ : state) {
        benchmark::DoNotOptimize(m.NebenFunktionen());
        benchmark::DoNotOptimize(m.NebenKeywords());
    }
}

// The show on the main tab until the window handled its posted WM_APP+518.
void BM_Haupttab(benchmark::State& state) {
    const bool neu = state.range(0) != 0;
    for (auto _ : state) {
        state.PauseTiming();
        TkvHauptWin* w = KVHauptWin();
        if (!w || !oKVModulStatistikFkt) {
            state.SkipWithError("no main window");
            break;
        }
        w->hideall_(false, false);
        if (neu) oKVModulStatistikFkt->EntfernePreloads();
        Application->ProcessMessages();
        state.ResumeTiming();
        oKVModulStatistikFkt->ZeigeAufHaupttab(StatSet(stUebersicht), static_cast<enumNebenFkt>(0), String());
        Application->ProcessMessages();
    }
}

// The parts of a new window's show: the window built, and its lists of bands and modes.
void BM_Teile(benchmark::State& state) {
    for (auto _ : state) {
        TStatistiken* f = TStatistiken::InitDirekt(Application, g_logbuch, StatSet(stUebersicht), false);
        if (state.range(0) == 1) {
            state.PauseTiming();
            f->Starttimer->SetEnabled(false);
            state.ResumeTiming();
            f->AufbauListboxBaender();
            f->AufbauListboxModi();
        }
        state.PauseTiming();
        delete f;
        state.ResumeTiming();
    }
}

// One list of the logbook's bands, mode groups or mode texts, as the window fills its check lists.
void BM_Codes(benchmark::State& state) {
    TStringList ts;
    for (auto _ : state) {
        if (state.range(0) == 0) Statistiken().GetProjectBandCodes(g_logbuch, &ts, nullptr);
        else if (state.range(0) == 1) Statistiken().GetProjectModeCodes(g_logbuch, &ts, nullptr);
        else Statistiken().GetProjectModes(g_logbuch, &ts, nullptr);
        benchmark::DoNotOptimize(ts.Count());
    }
}

}  // namespace

int main(int argc, char** argv) {
    kvbench::TStatBenchProgramm start;
    if (!start.Starte(argc, argv, g_anzahl, 1000)) return 1;
    g_logbuch = Projecte().getAktProject();
    SchreibeLogbuch();
    // The main window, as the program's start opens it (its consent counts as given here).
    oSetups->getWeitere()->DatenschutzNr = 1805;
    struct TZustimmungJa final : IStartZustimmung {
        bool Zustimmung() override { return true; }
    } zustimmung;
    auto zustimmungEinsatz = std::make_unique<TRolleEinsatz<IStartZustimmung>>(StartZustimmungRolle(), zustimmung);
    TkvHauptWin* haupt = nullptr;
    Application->CreateForm(haupt);
    haupt->Show();
    for (int i = 0; i < 200 && haupt->startfenstertimer->Enabled(); ++i) Application->ProcessMessages();
    std::fprintf(stderr, "%d QSOs written\n", int(g_anzahl));
    benchmark::RegisterBenchmark("StatistikFkt/InitStatistik", BM_InitStatistik)->Arg(0)->Arg(1)->Unit(benchmark::kSecond)->Iterations(1);
    benchmark::RegisterBenchmark("StatistikModul/NebenFunktionen_NebenKeywords", BM_Suchfunktionen)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("StatistikModul/ZeigeAufHaupttab_neu", BM_Haupttab)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);
    benchmark::RegisterBenchmark("StatistikModul/ZeigeAufHaupttab_wieder", BM_Haupttab)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(5);
    benchmark::RegisterBenchmark("StatistikFenster/InitDirekt", BM_Teile)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(5);
    benchmark::RegisterBenchmark("StatistikFenster/InitDirekt_Baender_Modi", BM_Teile)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);
    benchmark::RegisterBenchmark("Statistiken/GetProjectBandCodes", BM_Codes)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(5);
    benchmark::RegisterBenchmark("Statistiken/GetProjectModeCodes", BM_Codes)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);
    benchmark::RegisterBenchmark("Statistiken/GetProjectModes", BM_Codes)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(5);
    kvbench::TStatBenchProgramm::Laufe();
    if (oKVModulStatistikFkt) oKVModulStatistikFkt->EntfernePreloads();
    delete haupt;
    return 0;
}
