// The QSL picture button of the entry window on a large logbook (KV_BENCH_QSO QSOs, default 100000)
// with a folder of card files (KV_BENCH_KARTEN, default 5000): a refresh with the values unchanged
// (no search; the run fails when one happens) and a refresh for another QSO each time, which
// searches the card and picture-exchange folders. Goal for the new values: within 10 ms.
#include "entry/panes/bench/bench_start.h"
#include "entry/window/logeingabe.h"
#include "entry/window/tests/common/le_bench.h"
#include "foundation/bench/common/bench_start.h"

#include "core/settings/setups.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/forms.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

TLogEingabeAM* g_le = nullptr;
Integer g_qsos = 0, g_karten = 0;

Integer Karten() {
    const char* e = std::getenv("KV_BENCH_KARTEN");
    const Integer n = e ? std::atoi(e) : 5000;
    return n > 0 ? n : 5000;
}

// Card files as the eQSL download names them: call, date and time, band, mode.
void FuelleKarten(const std::filesystem::path& ordner, Integer n) {
    std::filesystem::create_directories(ordner);
    for (Integer i = 0; i < n; ++i) {
        const std::string call = StringToUtf8(kv::test::BenchCall(i));
        std::ofstream(ordner / (call + "-2024031" + std::to_string(i % 10) + "1200-20M-CW.JPG")) << "x";
    }
}

void Setze(const String& call) {
    g_le->Felder.ecall->SetText(call);
    g_le->EditorInQSO();
}

void BM_QSLButtonUnveraendert(benchmark::State& state) {
    Setze(u"DL100042");
    g_le->UpdateQSLButton();
    const Integer vorher = g_le->QSLFotoSuchen;
    for (auto _ : state) g_le->UpdateQSLButton();
    if (g_le->QSLFotoSuchen != vorher) state.SkipWithError("unchanged values searched again");
    state.SetLabel("ohne Suche");
    state.counters["QSOs"] = double(g_qsos);
}

void BM_QSLButtonNeueWerte(benchmark::State& state) {
    Integer i = 0;
    const Integer vorher = g_le->QSLFotoSuchen;
    for (auto _ : state) {
        state.PauseTiming();
        // Alternately a call with a card and one without: every refresh has new values.
        Setze(++i % 2 ? kv::test::BenchCall(i % g_karten) : u"OH2NOCARD");
        state.ResumeTiming();
        g_le->UpdateQSLButton();
    }
    if (g_le->QSLFotoSuchen - vorher != Integer(state.iterations())) state.SkipWithError("a refresh did not search");
    state.SetLabel("Ziel 10 ms");
    state.counters["QSOs"] = double(g_qsos);
    state.counters["Karten"] = double(g_karten);
}

}  // namespace

int main(int argc, char** argv) {
    kv::test::TLEProgramm programm;
    if (!StartePanesBench(argc, argv, programm, false)) return 1;
    TdbProject* logbuch = kv::test::FuelleAktLogbuch(g_qsos);
    g_karten = Karten();
    FuelleKarten(StringToUtf8(Setups().getDirs()->DirEQSLKarten), g_karten);
    g_le = new TLogEingabeAM(nullptr, nullptr, eShowZuvuzev, eLEMneu, false, logbuch, false, false);
    g_le->Show();
    Application->ProcessMessages();
    g_le->Felder.eDate->SetText(u"2024-03-11");
    g_le->Felder.eutcf->SetText(u"12:00");
    g_le->Felder.eMode->SetText(u"CW");
    g_le->Felder.efreq1->SetText(u"14,025");
    Setze(kv::test::BenchCall(1));
    g_le->UpdateQSLButton();
    if (!g_le->btnqslfoto->Enabled()) {
        std::fprintf(stderr, "the entry found no card\n");
        return 1;
    }
    benchmark::RegisterBenchmark("LE_QSLButton_unveraendert", BM_QSLButtonUnveraendert)
        ->Unit(benchmark::kMicrosecond)
        ->Iterations(5000);
    benchmark::RegisterBenchmark("LE_QSLButton_neue_Werte", BM_QSLButtonNeueWerte)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(200);
    kv::bench::LaufeBenchmarks();
    delete g_le;
    programm.Ende();
    return 0;
}
