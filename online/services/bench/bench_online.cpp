// The internet layer and the country-file client against a server of the benchmark's own on
// 127.0.0.1:
// - 10 MB read into a file under a label and a bar (display refreshed every 100000 bytes), goal
//   at most 1 s (the label: its last text);
// - a read answered from the memory of the last read, goal at most 1 ms;
// - the special-prefix file built from data/cty/cty.csv (three passes), goal at most 10 s.
#include "calls/calls_modules.h"
#include "core/settings/setup_extern.h"
#include "core/settings/setups.h"
#include "foundation/bench/common/bench_start.h"
#include "mainwin/window/tests/common/haupt_programm.h"
#include "online/services/prefix_cty.h"
#include "online/web/web_modules.h"
#include "online/web/web_ss.h"
#include "platform/rtl/textconv.h"
#include "platform/sys/tests/common/http_server.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/stdctrls.h"
#include "tables/prefix/prefix_record.h"
#include "ui/lists/lists_modules.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

namespace {

using Uhr = std::chrono::steady_clock;

// Times file reads through the shared web object and the building of the prefix file. main starts
// the program and a local server and sets the server's two answers; the read benchmarks reach it
// through g_server. The two reads differ in one point: the large one makes the web object forget
// its last URL before each pass, the small one relies on that memory.
kvtest::HttpServer* g_server = nullptr;

// Adds the separator only when it is missing, so /tmp and /tmp/ both give /tmp/name. An empty
// folder setting yields the bare name, not a path at the root.
String Temp(const char16_t* name) {
    String d = Setups().DirTemp();
    if (!d.empty() && d.back() != u'/') d += u'/';
    return d + name;
}

void BM_Datei10MB(benchmark::State& state) {
    TLabel label(nullptr);
    TProgressBar bar(nullptr);
    const String url = Utf8ToString(g_server->Basis() + "/gross.bin");
    String letzte;
    for (auto _ : state) {
        // Without the reset, passes after the first could be answered from memory and would not
        // measure a transfer.
        WebSS().resetLastURL();
        const auto a = Uhr::now();
        const bool ok = WebSS().ReadFile(url, Temp(u"gross.bin"), false, String(), 0, u"Lade", false, &label, &bar,
                                         nullptr, 0, true);
        state.SetIterationTime(std::chrono::duration<double>(Uhr::now() - a).count());
        if (!ok) state.SkipWithError("read failed");
        // The label dies with this function, so its text is copied out for the report.
        letzte = label.Caption();
    }
    state.SetLabel(StringToUtf8(letzte));
}

void BM_Gedaechtnis(benchmark::State& state) {
    const String url = Utf8ToString(g_server->Basis() + "/klein.htm");
    const String datei = Temp(u"klein.htm");
    // This untimed read fills the memory; the timed calls repeat the same URL and file name, which
    // is what lets them be answered from it.
    WebSS().ReadFile(url, datei);
    for (auto _ : state) {
        const auto a = Uhr::now();
        const bool ok = WebSS().ReadFile(url, datei);
        state.SetIterationTime(std::chrono::duration<double>(Uhr::now() - a).count());
        if (!ok) state.SkipWithError("no answer from memory");
    }
}

void BM_PrefixDatei(benchmark::State& state) {
    // The source table is copied into the temporary folder before timing starts. Overwriting is
    // allowed because copy_file would otherwise throw when a copy already exists.
    std::filesystem::copy_file(StringToUtf8(CtyDatei()), StringToUtf8(Temp(u"cty.csv")),
                               std::filesystem::copy_options::overwrite_existing);
    TdbwebPrefixCty c;
    for (auto _ : state) {
        const auto a = Uhr::now();
        c.ErstellePrefixCtyDatei();
        state.SetIterationTime(std::chrono::duration<double>(Uhr::now() - a).count());
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (!kv::bench::StarteBenchmarks(argc, argv)) return 1;
    kv::test::THauptProgramm programm;
    if (!kv::bench::StarteProgramm(programm, {UiListsModule(), OnlineWebModule(), CallsModule()}, "kv_online_bench_"))
        return 1;
    // Declared after the program and therefore destroyed before it; g_server stays valid for as
    // long as the benchmarks run.
    kvtest::HttpServer server;
    g_server = &server;
    // 10 shifted left by 20 bits is 10,485,760 bytes, so the 10 MB are binary megabytes.
    server.Setze("/gross.bin", {200, std::string(size_t(10) << 20, 'x'), "", 0});
    server.Setze("/klein.htm", {200, "<html>klein</html>", "", 0});
    // Set after the server exists, because its base address is needed here.
    SetupDomainHTTPS = Utf8ToString(server.Basis() + "/");
    benchmark::RegisterBenchmark("Web_Datei_10MB", BM_Datei10MB)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
    // A read from memory is short, hence microseconds and 200 passes, against 5 passes in
    // milliseconds for the large file.
    benchmark::RegisterBenchmark("Web_ReadFile_Gedaechtnis", BM_Gedaechtnis)
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond)
        ->Iterations(200);
    benchmark::RegisterBenchmark("Cty_PrefixDatei", BM_PrefixDatei)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
    kv::bench::LaufeBenchmarks();
    programm.Ende();
    return 0;
}
