// The CW keyers with devices of the benchmark's own:
// - PTTFlanken: serial-line keying of a 100-character text at 300 letters per minute (20 ms unit)
//   on the mock line device; the 95th percentile of each key edge's distance from its nominal
//   moment (goal 0.5 ms), and the process's CPU seconds per second of sending;
// - SoundLuecke: sound-card CW of a 100-character text at 300 letters per minute on a sink paced
//   at 8000 samples a second; the largest delay a character started later than the samples before
//   it ended (goal 2 ms);
// - WinKeyerTaste: an F-key text through the facade until its first byte reaches the WinKeyer on
//   a pseudo-terminal (goal 5 ms).
#include "cluster/cluster_modules.h"
#include "core/settings/setups.h"
#include "devices/devices_modules.h"
#include "devices/keyer.h"
#include "devices/keyer_ptt.h"
#include "devices/keyer_sound.h"
#include "devices/link/devices_link_modules.h"
#include "devices/tests/common/keyer_geraete.h"
#include "foundation/bench/common/bench_start.h"
#include "mainwin/window/tests/common/haupt_programm.h"
#include "platform/serial/serial_kanal.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <filesystem>

namespace {

using Uhr = std::chrono::steady_clock;

double CpuSekunden() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

const char* const kText = "CQ CQ DE DK0XY DK0XY TEST 5NN 001 TU QRZ? CQ DE DK0XY K PSE AGN UR 599 TU 73 GL BK SK EE"
                          "TT RR";

void BM_PTTFlanken(benchmark::State& state) {
    TMockGeraet geraet("bench_ptt");
    kv::test::ComAuf(31, geraet.Pfad());
    ToSetupGeraeteKeyer& k = Setups().getGeraete()->Keyer;
    k.Keyer_PTT_RS232.Port = 31;
    k.Keyer_PTT_BPMSpeed = 300;
    k.Keyer_PTT_Line = 0;
    String z;
    if (!oKeyerPTTSS->open(z)) return state.SkipWithError("keyer not open");
    const AnsiString sb = PTTElemente(kText, false, false);
    std::vector<double> abw;
    double cpu = 0, dauer = 0;
    for (auto _ : state) {
        geraet.Flanken();
        const double c0 = CpuSekunden();
        const auto t0 = Uhr::now();
        oKeyerPTTSS->SendCW(kText, false);
        dauer += std::chrono::duration<double>(Uhr::now() - t0).count();
        cpu += CpuSekunden() - c0;
        // The nominal moment of every key edge, from the first key-down on.
        std::vector<double> soll;
        double t = 0;
        for (char c : sb) {
            if (c == '.' || c == '-') {
                soll.push_back(t);
                t += c == '.' ? 20 : 60;
                soll.push_back(t);
                t += 20;
            } else if (c == '1' || c == '2') {
                t += 40;
            }
        }
        std::vector<double> ist;
        Uhr::time_point start{};
        for (const auto& f : geraet.Flanken()) {
            if (f.rts) continue;  // PTT
            if (ist.empty()) start = f.zeit;
            ist.push_back(std::chrono::duration<double, std::milli>(f.zeit - start).count());
        }
        for (size_t i = 0; i < std::min(ist.size(), soll.size()); ++i) abw.push_back(std::fabs(ist[i] - soll[i]));
    }
    oKeyerPTTSS->close(false);
    std::sort(abw.begin(), abw.end());
    state.counters["p95_ms"] = abw.empty() ? -1 : abw[abw.size() * 95 / 100];
    state.counters["max_ms"] = abw.empty() ? -1 : abw.back();
    state.counters["cpu_je_s"] = dauer > 0 ? cpu / dauer : 0;
    state.SetLabel("Ziel 0,5 ms");
}

void BM_SoundLuecke(benchmark::State& state) {
    const std::filesystem::path datei = std::filesystem::temp_directory_path() / "kv_bench_keyer_sound.raw";
    TSoundkarteSysSS& s = *oSoundkarteSysSS[4];
    double spaetest = 0;
    for (auto _ : state) {
        std::filesystem::remove(datei);
        if (!s.OpenWaveOut(AnsiString("file:") + datei.string(), 300, 0, 8, 600))
            return state.SkipWithError("sink not open");
        const auto t0 = Uhr::now();
        s.SendCW(kText, false);
        while (s.key_down) CheckSynchronize(1);
        const double ist = std::chrono::duration<double, std::milli>(Uhr::now() - t0).count();
        const double soll = double(std::filesystem::file_size(datei)) / 2 / 8000 * 1000;
        spaetest = std::max(spaetest, (ist - soll) / double(strlen(kText)));
        s.close();
    }
    std::filesystem::remove(datei);
    state.counters["verzug_je_zeichen_ms"] = spaetest;
    state.SetLabel("Ziel 2 ms");
}

void BM_WinKeyerTaste(benchmark::State& state) {
    kv::test::TSchreibGeraet g(kv::test::TSchreibGeraet::Art::Antwortet);
    kv::test::ComAuf(32, g.Pfad());
    ToSetupGeraeteKeyer& k = Setups().getGeraete()->Keyer;
    k.Keyer_Typ = eKeyerWinKey;
    k.Keyer_Winkey_RS232.Port = 32;
    k.Keyer_WinKey_BPMSpeed = 100;
    k.Texte2 = u"CQ TEST;";
    k.Frei2[1] = false;
    k.Merken2[1] = false;
    if (!KeyerSS().OpenArt(eKeyerNone, 2, {})) return state.SkipWithError("keyer not open");
    g.WarteAuf(7);
    for (auto _ : state) {
        g.Leere();
        TLEKeyerZeile z;
        z.Taste = 1;
        z.Schema = 2;
        const auto t0 = Uhr::now();
        KeyerSS().SendeZeile(z);
        g.WarteAuf(1);
        const auto b = g.Bytes();
        if (b.empty()) return state.SkipWithError("nothing came");
        state.SetIterationTime(std::chrono::duration<double>(b.front().zeit - t0).count());
        g.WarteAuf(7);
    }
    KeyerSS().close(false);
    state.SetLabel("Ziel 5 ms");
}

}  // namespace

int main(int argc, char** argv) {
    if (!kv::bench::StarteBenchmarks(argc, argv)) return 1;
    kv::test::THauptProgramm programm;
    if (!kv::bench::StarteProgramm(programm, {DevicesLinkModule(), ClusterModule(), DevicesModule()},
                                   "kv_keyer_bench_"))
        return 1;
    benchmark::RegisterBenchmark("Keyer_PTTFlanken", BM_PTTFlanken)->Iterations(1)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Keyer_SoundLuecke", BM_SoundLuecke)->Iterations(1)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Keyer_WinKeyerTaste", BM_WinKeyerTaste)
        ->UseManualTime()
        ->Iterations(20)
        ->Unit(benchmark::kMillisecond);
    kv::bench::LaufeBenchmarks();
    programm.Ende();
    return 0;
}
