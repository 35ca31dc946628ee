// The call look-up against servers of the benchmark's own on 127.0.0.1:
// - a recorded QRZ detail page of about 150 KB parsed, goal 20 ms;
// - an ordered look-up (the QRZ page, then the call background service): the UI thread's share
//   per step (`ui_ms_je_schritt`), goal 5 ms;
// - 10,000 address lines split into name and QTH, goal 100 ms.
#include "calls/calls_modules.h"
#include "calls/tests/common/qrz_seiten.h"
#include "calls/web_call_fkt.h"
#include "calls/web_callhg.h"
#include "calls/web_qrz.h"
#include "core/settings/setups.h"
#include "foundation/bench/common/bench_start.h"
#include "mainwin/window/tests/common/haupt_programm.h"
#include "online/web/web_modules.h"
#include "platform/rtl/mainthread.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/forms.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

namespace {

using Uhr = std::chrono::steady_clock;

// Points at the server that lives on main's stack, so it is valid only while main runs.
kvtest::HttpServer* g_server = nullptr;

double Ms(Uhr::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// Builds the page as UTF-8 bytes and converts it once at the end. The two searches rely on markers
// in the test page: the table with id detbox, and the picture row as the last row before the
// closing table and body tags.
String GrosseSeite() {
    std::string s = kvtest::QRZVolleSeite("DL1AB", "http://127.0.0.1:1");
    // The site's pages carry long script and table blocks around the data.
    std::string rest;
    // Counts bytes, not rows: rows are added until the block holds at least 152,000 bytes, to
    // which the page itself is added.
    for (int i = 0; rest.size() < 152000; ++i)
        rest += "<tr><td class=\"dh\">Row " + std::to_string(i) + "</td><td class=\"di\">value of the row, text text</td></tr>\n";
    s.insert(s.find("<table id=\"detbox\">"), rest);
    // The picture line goes: the parse is timed, not the download.
    s.erase(s.find("<tr><td><img"), s.find("</table></body>") - s.find("<tr><td><img"));
    return Utf8ToString(s);
}

// The page text is handed to the parser directly and is built before the loop, so neither building
// nor fetching it counts. A return value other than 1 marks the run as failed.
void BM_QRZSeite(benchmark::State& state) {
    const String seite = GrosseSeite();
    TdbwebQRZcom c;
    for (auto _ : state) {
        if (c.ParseQRZCOM(String(), u"DL1AB", false, seite) != 1) state.SkipWithError("page not read");
    }
    // Measured on the UTF-8 form, so the counter gives the size in bytes divided by 1024, not the
    // number of characters in the String.
    state.counters["kb"] = double(StringToUtf8(seite).size()) / 1024.0;
    state.SetLabel("Ziel 20 ms");
}

// Times only the work done on the calling thread. The look-up finishes through a callback, so the
// loop plays the part of the UI thread until that callback sets the flag. The flag is captured by
// reference, which is why the loop must not be left before it is set.
void BM_Reihenfolge(benchmark::State& state) {
    double ui = 0;
    for (auto _ : state) {
        // Both last results are emptied before the clock starts, so each run begins from the same
        // state.
        WebCallFkt().QRZ().LastResult[1].clear();
        WebCallFkt().CallHG().LastResult[1].clear();
        bool fertig = false;
        auto a = Uhr::now();
        WebCallFkt().Abfrage(eWebCallDBReihenfolge, u"DL1AB", u"2024-06-01", String(), [&] { fertig = true; });
        // First share: the time the call itself holds the thread before it returns.
        double summe = Ms(Uhr::now() - a);
        while (!fertig) {
            a = Uhr::now();
            Application->ProcessMessages();
            // Only rounds in which a queued call ran are added to the sum. Idle rounds sleep for
            // 100 microseconds and count nothing, so waiting for the server stays out of the
            // result.
            const bool lief = CheckSynchronize(0);
            if (lief) summe += Ms(Uhr::now() - a);
            else std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
        // The library expects seconds, the sum is in milliseconds.
        state.SetIterationTime(summe / 1000.0);
        ui += summe;
        // "Uwe" stands only in the background service's answer, so this check shows that the
        // second step was reached and its result gathered.
        if (WebCallFkt().LastResultAllKopie()[3] != u"Uwe") state.SkipWithError("answer not gathered");
    }
    // Divided by two because each look-up has two steps: 120 ms over 30 runs is 4 ms per look-up
    // and 2 ms per step.
    state.counters["ui_ms_je_schritt"] = ui / double(state.iterations()) / 2.0;
    state.SetLabel("Ziel 5 ms je Schritt");
}

void BM_Adressen(benchmark::State& state) {
    std::vector<String> zeilen;
    // The four patterns differ in shape: several first names, a quoted nickname, a postcode in a
    // field of its own, a title with a QTH of several words. Each makes up 2,500 of the 10,000
    // lines.
    const char16_t* muster[] = {u"Hans Peter Mueller, Hauptstr. 5, 12345 Berlin, Germany, ",
                                u"John Smith, \"Johnny\", 12 Main St, Austin, USA", u"Otto, 12345, Bonn, Germany",
                                u"Dipl.-Ing. Erika Muster, Marktplatz 1, 53111 Bonn Bad Godesberg, "};
    for (int i = 0; i < 10000; ++i) zeilen.push_back(muster[i % 4]);
    for (auto _ : state) {
        for (const String& z : zeilen) {
            // Fresh strings for each line, so no result of the line before is carried over.
            String n, q;
            WebCallFkt().QRZAdresseZuNameQTH(z, n, q, u"qrz.com:", u"DL1AB", String());
            benchmark::DoNotOptimize(q);
        }
    }
    state.SetLabel("Ziel 100 ms");
}

}  // namespace

int main(int argc, char** argv) {
    if (!kv::bench::StarteBenchmarks(argc, argv)) return 1;
    kv::test::THauptProgramm programm;
    if (!kv::bench::StarteProgramm(programm, {OnlineWebModule(), CallsModule()}, "kv_calls_bench2_")) return 1;
    kvtest::HttpServer server;
    g_server = &server;
    // The first step gets a page without data, so the name has to come from the second answer.
    server.Setze("/db/DL1AB", kvtest::HttpServer::Antwort{200, "<html><body>No data</body></html>", "", 0});
    server.Setze("/mylog/getCallHG.htm",
                 kvtest::HttpServer::Antwort{200, "dl1ab\nJO51AB\nUwe\nBerlin\nEU-005\nB01\n2024-03-05", "", 0});
    SetupDomainHTTPS = Utf8ToString(server.Basis() + "/");
    WebQRZHost = Utf8ToString(server.Basis().substr(7));
    ToSetupExtern& x = *Setups().getExtern();
    x.Web.https_alle = false;
    x.Web.Webabfragen = true;
    x.Callbook.EinCB[3].Pfad = Utf8ToString(server.Basis() + "/db/");
    x.Callbook.EinCB[3].Parse = true;
    // The order names entry 3 alone, the one whose path and parsing were set just above.
    x.Callbook.CallbookReihenfolge = u"3";
    benchmark::RegisterBenchmark("Call_QRZ_Seite_150KB", BM_QRZSeite)->Unit(benchmark::kMillisecond);
    // Manual time makes the library use the sum set in each iteration instead of its own clock,
    // which would include the waiting.
    benchmark::RegisterBenchmark("Call_Reihenfolge_QRZ_Hintergrund", BM_Reihenfolge)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(30);
    benchmark::RegisterBenchmark("Call_Adressen_10000", BM_Adressen)->Unit(benchmark::kMillisecond);
    kv::bench::LaufeBenchmarks();
    programm.Ende();
    return 0;
}
