// The eQSL controller's file work and picture loop:
// - the record check of an inbox of 20,000 records against 20,000 stored pictures (only the newest
//   card per call), goal at most 5 s;
// - the cut of an inbox of 20,000 records to a date range, goal at most 1 s;
// - the picture loop against a service of the benchmark's own on 127.0.0.1 (card page and picture
//   of a few bytes each), per picture, goal at most 20 ms beyond the transfers.
#include "calls/calls_modules.h"
#include "core/settings/setups.h"
#include "foundation/bench/common/bench_start.h"
#include "mainwin/window/tests/common/haupt_programm.h"
#include "online/services/eqsl_client.h"
#include "online/services/eqsl_ctrl.h"
#include "online/services/services_modules.h"
#include "online/web/web_modules.h"
#include "platform/rtl/mainthread.h"
#include "platform/rtl/textconv.h"
#include "platform/sys/tests/common/http_server.h"
#include "platform/vcl/forms.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"
#include "ui/lists/lists_modules.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using Uhr = std::chrono::steady_clock;

// Times the eQSL controller on inbox files generated here and on pages from a local server. Satz
// and SchreibeInbox produce the records, and the benchmarks vary what surrounds them: stored
// pictures, a date range or a complete download. main has to start the program, then the server,
// then point host, call sign and pages at it before the benchmarks run. g_server and g_ordner
// carry that setup into the benchmark functions.
kvtest::HttpServer* g_server = nullptr;
std::string g_ordner;

// Builds one ADIF record, in which each tag states the length of its value. Only the call varies
// in length, so its length is computed: i = 7 gives <CALL:4>G7AA, i = 100000 gives
// <CALL:9>G100000AA.
std::string Satz(int i) {
    const std::string call = "G" + std::to_string(i) + "AA";
    return "<CALL:" + std::to_string(call.size()) + ">" + call + "<QSO_DATE:8>20240305<TIME_ON:4>1000<BAND:3>20M<MODE:3>SSB<EOR>\r\n";
}

// Replaces the inbox in the temporary folder, so each benchmark sets its own starting point; n = 0
// leaves just the header. The stream closes on return, before a controller reads the file.
void SchreibeInbox(int n) {
    // Binary mode keeps the written CR LF pairs as they are on each platform.
    std::ofstream f(StringToUtf8(Setups().DirTemp()) + "/eqsl.adi", std::ios::binary);
    f << "ADIF 3 Export from eQSL.cc\r\nReceived eQSLs for DL1AA\r\n<EOH>\r\n";
    for (int i = 0; i < n; ++i) f << Satz(i);
}

void BM_Satzpruefung(benchmark::State& state) {
    TdbProject* lb = Projecte().aktProject;
    lb->setEqslnurneu(true);
    Setups().getDirs()->DirEQSLKarten = Utf8ToString(g_ordner + "/karten");
    fs::create_directories(g_ordner + "/karten");
    for (int i = 0; i < 20000; ++i)
        std::ofstream(g_ordner + "/karten/G" + std::to_string(i) + "AA-202403051000-20M-SSB.jpg") << "x";
    // The picture names repeat the records' values: record 7 belongs to
    // G7AA-202403051000-20M-SSB.jpg, so the check has a stored file for each of the 20,000
    // records.
    SchreibeInbox(20000);
    for (auto _ : state) {
        TEQSLCtrl ctrl(false);
        ctrl.setdbProjectFest(lb);
        const auto a = Uhr::now();
        ctrl.parseadi();
        state.SetIterationTime(std::chrono::duration<double>(Uhr::now() - a).count());
    }
    // The project is shared with the benchmarks that follow, so the setting is switched off again.
    lb->setEqslnurneu(false);
}

void BM_Zuschnitt(benchmark::State& state) {
    SchreibeInbox(20000);
    for (auto _ : state) {
        TEQSLCtrl ctrl(false);
        ctrl.setdbProjectFest(Projecte().aktProject);
        // The records are dated 20240305 and lie inside this range, so a result of false means the
        // cut went wrong.
        ctrl.importvon_ = u"01.03.2024";
        ctrl.importbis_ = u"31.03.2024";
        const auto a = Uhr::now();
        const bool ok = ctrl.verkleinereadi();
        state.SetIterationTime(std::chrono::duration<double>(Uhr::now() - a).count());
        if (!ok) state.SkipWithError("nothing kept");
    }
}

void BM_BildSchleife(benchmark::State& state) {
    const int n = 50;
    // Reduces the inbox on disk to its header, so that the 50 records of this benchmark come from
    // the server and not from an earlier one.
    SchreibeInbox(0);
    std::string inbox = "ADIF 3 Export from eQSL.cc\r\nReceived eQSLs for DL1AA\r\n<EOH>\r\n";
    for (int i = 0; i < n; ++i) inbox += Satz(100000 + i);
    g_server->Setze("/downloadedfiles/b.adi", {200, inbox, "", 0});
    for (auto _ : state) {
        // Without this the second pass would find the pictures of the first already stored.
        fs::remove_all(g_ordner + "/bilder");
        Setups().getDirs()->DirEQSLKarten = Utf8ToString(g_ordner + "/bilder");
        TEQSLCtrl ctrl(false);
        ctrl.setdbProjectFest(Projecte().aktProject);
        ctrl.MitFenster = true;
        bool fertig = false;
        const auto a = Uhr::now();
        // The callback sets a local flag by reference; the loop below keeps that flag alive and
        // ends through it, serving messages and main-thread calls meanwhile.
        ctrl.LadeBilder(String(), String(), false, false, [&] { fertig = true; });
        while (!fertig) {
            Application->ProcessMessages();
            CheckSynchronize(1);
        }
        // Reported per picture: a pass of 1000 ms over 50 pictures counts as 20 ms.
        state.SetIterationTime(std::chrono::duration<double>(Uhr::now() - a).count() / n);
        if (ctrl.einbild_anzok != n) state.SkipWithError("pictures missing");
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (!kv::bench::StarteBenchmarks(argc, argv)) return 1;
    kv::test::THauptProgramm programm;
    if (!kv::bench::StarteProgramm(programm, {UiListsModule(), OnlineWebModule(), CallsModule(),
                                   OnlineServicesModule()}, "kv_eqsl_bench_"))
        return 1;
    g_ordner = StringToUtf8(Setups().DirTemp()) + "/eqslbench";
    fs::remove_all(g_ordner);
    kvtest::HttpServer server;
    g_server = &server;
    EQSLHost = Utf8ToString(server.Basis().substr(7));
    Setups().getExtern()->Web.https_alle = false;
    // The same call sign stands in the header of the generated inbox.
    Projecte().aktProject->setwebdbcall(eExternWebDBEQSL, u"DL1AA");
    server.Setze("/QSLCard/LoginFinish.cfm", {200, "<html>ok</html>", "", 0});
    // The pages form a chain: this one links to b.adi, which BM_BildSchleife supplies, and the
    // card page below names k.jpg as its picture.
    server.Setze("/qslcard/DownloadInBox.cfm", {200, "<a href=\"../downloadedfiles/b.adi\">x</a>\r\n", "", 0});
    server.Setze("/qslcard/DisplayQSL.cfm", {200, "<html>\r\n<IMG SRC=\"../qslcard/k.jpg\">\r\n</html>\r\n", "", 0});
    server.Setze("/qslcard/k.jpg", {200, "JPG", "", 0});
    benchmark::RegisterBenchmark("EQSL_Satzpruefung_20000", BM_Satzpruefung)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
    benchmark::RegisterBenchmark("EQSL_Zuschnitt_20000", BM_Zuschnitt)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
    benchmark::RegisterBenchmark("EQSL_Bild_je_Stueck", BM_BildSchleife)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);
    kv::bench::LaufeBenchmarks();
    fs::remove_all(g_ordner);
    programm.Ende();
    return 0;
}
