// The web clients against a server of the benchmark's own on 127.0.0.1:
// - one look-up step of the call background service: the UI thread's share (request built and
//   handed over, the seven-line answer evaluated), goal 5 ms;
// - a 10 MB LoTW report downloaded into its file, against the platform client's raw GET of the
//   same bytes into a file (`lotw_je_roh`, goal at least 0.8), with the longest stretch the UI
//   thread was busy in one go (`ui_block_ms`, goal at most 50 ms).
#include "calls/calls_modules.h"
#include "calls/web_callhg.h"
#include "calls/web_lotw.h"
#include "core/settings/setup_extern.h"
#include "core/store/setup_store.h"
#include "foundation/bench/common/bench_start.h"
#include "mainwin/window/tests/common/haupt_programm.h"
#include "online/web/web_modules.h"
#include "platform/rtl/mainthread.h"
#include "platform/sys/http_abruf.h"
#include "platform/sys/paths.h"
#include "platform/sys/tests/common/http_server.h"
#include "platform/vcl/forms.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <map>
#include <thread>

namespace {

using Uhr = std::chrono::steady_clock;

// Both are borrowed pointers which main sets before the benchmarks run; the server itself lives on
// main's stack.
kvtest::HttpServer* g_server = nullptr;
TdbProject* g_logbuch = nullptr;

double Ms(Uhr::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// Runs the UI thread's queued calls until `fertig`; answers the time spent in them and the
// longest single one.
std::pair<double, double> PumpeBis(const bool& fertig) {
    // The sum takes only passes in which a queued call ran, the longest stretch takes every pass,
    // including those that handled nothing but window messages.
    double summe = 0, laengste = 0;
    // There is no time limit: `fertig` has to be set by something this loop runs, or already
    // before it. In the second case both results are 0.
    while (!fertig) {
        const auto a = Uhr::now();
        Application->ProcessMessages();
        const bool lief = CheckSynchronize(0);
        const double d = Ms(Uhr::now() - a);
        if (lief) summe += d;
        laengste = std::max(laengste, d);
        // Sleeping only when nothing was queued keeps the wait for the server from burning the
        // processor; it lies outside the measured stretch.
        if (!lief) std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    return {summe, laengste};
}

// Uses manual timing, because the wait for the server's answer is not the UI thread's work. What
// counts is the hand-over of the request plus the queued calls that evaluate the answer.
void BM_HintergrundSchritt(benchmark::State& state) {
    TdbwebRIDovuVI c;
    double ui = 0;
    for (auto _ : state) {
        // Cleared before each request, so that the check below cannot pass on the answer of the
        // pass before.
        LeereCallData(c.LastResult);
        bool fertig = false;
        const auto a = Uhr::now();
        c.AbfrageCall(u"DL1AB", u"2024-06-01", [&](enumWebCallextern) { fertig = true; });
        const double start = Ms(Uhr::now() - a);
        const double ende = PumpeBis(fertig).first;
        // The library expects seconds: 3 ms are handed over as 0.003.
        state.SetIterationTime((start + ende) / 1000.0);
        ui += start + ende;
        // The locator is the second line of the answer main sets up; finding it in its field shows
        // that the answer was really taken apart.
        if (c.LastResult[26] != u"JO51AB") state.SkipWithError("answer not evaluated");
    }
    state.counters["ui_ms"] = ui / double(state.iterations());
    state.SetLabel("Ziel 5 ms");
}

// Each pass fetches the same report twice, first with the plain client and then with the LoTW
// client, so both meet the same conditions. Only the second download is the benchmark's time; the
// first is the yardstick.
void BM_LotwBericht(benchmark::State& state) {
    const std::string datei = StringToUtf8(Setups().DirTemp()) + "/roh.adi";
    double roh = 0, lotw = 0, block = 0;
    for (auto _ : state) {
        THttpAnfrage a;
        a.Adresse = Utf8ToString(g_server->Basis() + "/lotwuser/lotwreport.adi");
        a.ZielDatei = Utf8ToString(datei);
        // 64 MiB, well above the report of 10 MiB, so the limit does not cut the yardstick short.
        a.MaxBytes = size_t(64) << 20;
        auto t = Uhr::now();
        // The error mark does not leave the loop body; the rest of this pass still runs.
        if (!HoleHttp(a).Ok) state.SkipWithError("raw GET failed");
        roh += Ms(Uhr::now() - t);
        TdbwebLotW c;
        bool fertig = false;
        t = Uhr::now();
        c.LadeLotwReport(g_logbuch, String(), true, [&] { fertig = true; });
        const double start = Ms(Uhr::now() - t);
        const auto [summe, laengste] = PumpeBis(fertig);
        (void)summe;
        // Here the waiting counts too, unlike in the look-up step, since the comparison is about
        // the whole download.
        const double gesamt = Ms(Uhr::now() - t);
        lotw += gesamt;
        // The start of the download runs on the UI thread as well, so it competes for the longest
        // stretch.
        block = std::max({block, laengste, start});
        state.SetIterationTime(gesamt / 1000.0);
        if (c.AsyncFehler(eAsyncNrImport)) state.SkipWithError("report download failed");
    }
    state.counters["roh_ms"] = roh / double(state.iterations());
    state.counters["lotw_ms"] = lotw / double(state.iterations());
    // Above 1 the LoTW client was the faster one; 80 ms raw against 100 ms gives 0.8, just on the
    // goal.
    state.counters["lotw_je_roh"] = roh / lotw;
    state.counters["ui_block_ms"] = block;
    state.SetLabel("Ziel lotw_je_roh >= 0.8, ui_block_ms <= 50");
}

}  // namespace

int main(int argc, char** argv) {
    if (!kv::bench::StarteBenchmarks(argc, argv)) return 1;
    kv::test::THauptProgramm programm;
    if (!kv::bench::StarteProgramm(programm, {OnlineWebModule(), CallsModule()}, "kv_calls_bench_")) return 1;
    // Declared ahead of everything that uses its address and alive until main returns, so it
    // outlasts the runs.
    kvtest::HttpServer server;
    g_server = &server;
    // Seven lines in the order the client evaluates them; the benchmark checks the second one.
    kvtest::HttpServer::Antwort hg{200, "dl1ab\nJO51AB\nUwe\nBerlin\nEU-005\nB01\n2024-03-05", "", 0};
    server.Setze("/mylog/getCallHG.htm", hg);
    std::string bericht = "ARRL Logbook of the World Status Report\n<eoh>\n";
    while (bericht.size() < size_t(10) << 20) bericht += "<CALL:5>DL1AB<QSO_DATE:8>20240305<QSL_RCVD:1>Y<eor>\n";
    kvtest::HttpServer::Antwort rep{200, bericht, "", 0};
    server.Setze("/lotwuser/lotwreport.adi", rep);
    // This base ends in a slash, the LoTW base below does not; both lead to the paths registered
    // above.
    SetupDomainHTTPS = Utf8ToString(server.Basis() + "/");
    WebLotWBasis = Utf8ToString(server.Basis());
    // Stands in for the system's password store. The two functions below hold it by reference, so
    // they have to be reset before main ends.
    std::map<std::string, std::string> speicher;
    SetupStoreDienste().PasswortSpeichern = [&](const String& k, const String& s, String*) {
        return (speicher[StringToUtf8(k)] = StringToUtf8(s)), true;
    };
    SetupStoreDienste().PasswortLesen = [&](const String& k, String& s, String*) {
        // An unknown key reads as an empty text and still reports success.
        s = Utf8ToString(speicher[StringToUtf8(k)]);
        return true;
    };
    g_logbuch = Projecte().getAktProject();
    // User and password are stored only now, after the replaced store functions are in place, so
    // the password lands in the map.
    g_logbuch->setwebdbspezial(eExternWebDBLotW, u"dl1ab");
    g_logbuch->setwebdbpasswort(eExternWebDBLotW, u"geheim");
    ForceDirectories(Setups().getDirs()->DirImport);
    benchmark::RegisterBenchmark("Web_Hintergrund_Schritt", BM_HintergrundSchritt)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(50);
    benchmark::RegisterBenchmark("Web_LotW_Bericht_10MB", BM_LotwBericht)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
    kv::bench::LaufeBenchmarks();
    SetupStoreDiensteZuruecksetzen();
    programm.Ende();
    return 0;
}
