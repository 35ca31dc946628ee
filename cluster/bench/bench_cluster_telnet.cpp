// A recorded evening of node traffic (10,000 lines) sent by a node server of the bench's own on
// 127.0.0.1 in pieces of 512 to 4096 bytes, through the real telnet session and the cluster link
// into the spot tables, with the archive on and the spotters of every continent shown: lines per
// second end to end (goal at least 1,000) and the resident memory after each pass (flat).
#include "cluster/cluster_link.h"
#include "cluster/cluster_modules.h"
#include "cluster/cluster_tabellen.h"
#include "core/settings/setups.h"
#include "devices/link/devices_link_modules.h"
#include "foundation/bench/common/bench_start.h"
#include "mainwin/window/tests/common/haupt_programm.h"
#include "platform/rtl/datetime.h"
#include "platform/rtl/mainthread.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/sys/tests/common/tcp_server.h"
#include "platform/vcl/forms.h"
#include "tables/prefix/prefix_record.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace {

// The capture: node spots, announcements, WWV, talk and the node's prompts, as a node sends them.
std::string Mitschnitt() {
    static const char* const kPrefixe[] = {"JA", "K", "W", "VK", "ZL", "PY", "LU", "ZS", "UA", "UA9", "DL", "F",
                                           "G", "I", "EA", "SV", "OH", "SM", "VE", "HL", "VU", "9M", "4X", "CN"};
    static const char* const kSpotter[] = {"DL1ABC", "DK9XX-#", "W3LPL-#", "VE7CC", "JA1YAD", "G4ZFE", "EA5WU"};
    static const char* const kBemerk[] = {"CQ CQ", "CW 25 dB 28 WPM CQ", "FT8 -12 dB", "tnx QSO", "UP 2", "SSB 59"};
    static const double kFreq[] = {1824.0, 3525.0, 7010.0, 7074.0, 10136.0, 14025.0, 14074.0, 18100.0, 21030.0, 28074.0};
    // The fixed seed repeats the same mix of lines from run to run, which keeps the results
    // comparable.
    std::mt19937 rnd(4711);
    std::string r;
    for (int i = 0; i < 10000; ++i) {
        const int art = int(rnd() % 100);
        const int stunde = 10 + i / 2000, minute = (i / 40) % 60;
        const std::string call = std::string(kPrefixe[rnd() % std::size(kPrefixe)]) + std::to_string(rnd() % 10) +
                                 char('A' + rnd() % 26) + char('A' + rnd() % 26) + char('A' + rnd() % 26);
        char puffer[200];
        // The last line is fixed and comes before the random choice, because AmEnde waits for
        // exactly this text. Change both places together.
        if (i == 9999) {
            std::snprintf(puffer, sizeof puffer, "To ALL de DL1END: end of capture");
        } else if (art < 78) {
            // About 78 of 100 lines are spots. The colon is joined to the spotter before padding,
            // so it counts towards the nine columns, and the frequency is a base value plus 0 to
            // 19.
            std::snprintf(puffer, sizeof puffer, "DX de %-9s %8.1f  %-12s %-30s %02d%02dZ",
                          (std::string(kSpotter[rnd() % std::size(kSpotter)]) + ":").c_str(),
                          kFreq[rnd() % std::size(kFreq)] + double(rnd() % 20), call.c_str(),
                          kBemerk[rnd() % std::size(kBemerk)], stunde, minute);
        } else if (art < 88) {
            std::snprintf(puffer, sizeof puffer, "To ALL de %s: QRV on 6 m tonight %d", call.c_str(), i);
        } else if (art < 92) {
            std::snprintf(puffer, sizeof puffer, "WWV de W0MU <%02dZ> :   SFI=%d, A=8, K=2, No Storms -> No Storms",
                          stunde, 120 + i % 40);
        } else if (art < 96) {
            std::snprintf(puffer, sizeof puffer, "Talk de %s: hello %d", call.c_str(), i);
        } else {
            std::snprintf(puffer, sizeof puffer, "DL1ABC de DB0XYZ %d dxspider >", i);
        }
        r += puffer;
        r += "\r\n";
    }
    return r;
}

// Reads the VmRSS line of /proc: the offset 6 skips the label, and atol passes over the blanks and
// stops at the unit. Without that file or line the result is 0.
long RSSKb() {
    std::ifstream f("/proc/self/status");
    std::string zeile;
    while (std::getline(f, zeile))
        if (zeile.starts_with("VmRSS:")) return std::atol(zeile.c_str() + 6);
    return 0;
}

// Runs the message loop and the calls queued for the main thread until fertig holds or ms
// milliseconds are over. The condition is tested at once and then at most every 20 ms, because
// AmEnde opens a table and queries it each time.
bool Pumpe(const std::function<bool()>& fertig, int ms) {
    const UInt64 bis = GetTickCount64() + static_cast<UInt64>(ms);
    UInt64 pruefe = 0;
    for (;;) {
        Application->ProcessMessages();
        CheckSynchronize(1);
        if (GetTickCount64() >= pruefe) {
            if (fertig()) return true;
            pruefe = GetTickCount64() + 20;
        }
        if (GetTickCount64() > bis) return false;
    }
}

// The capture counts as complete when the last record of the cluster table by key 1 holds the
// closing line, so the whole way from socket to table is covered.
bool AmEnde() {
    TdbCluster t(eCluster, eTreiberSQLite);
    return t.Letzte(1, eDBLimit1) && t.getS() == u"To ALL de DL1END: end of capture";
}

void BM_Session(benchmark::State& state) {
    const std::string text = Mitschnitt();
    std::mt19937 rnd(815);
    std::vector<std::string> stuecke;
    for (std::size_t p = 0; p < text.size();) {
        // The remainder of 3585 gives 0 to 3584, hence pieces of 512 to 4096 bytes, with the last
        // one cut to what is left. The cuts ignore line ends, so the receiving side must put split
        // lines together.
        const std::size_t n = std::min<std::size_t>(512 + rnd() % (4096 - 512 + 1), text.size() - p);
        stuecke.push_back(text.substr(p, n));
        p += n;
    }
    kvtest::TcpServer server;
    ToSetupCluster& c = *Setups().getCluster();
    c.Sonst.Telnet1 = 1;
    // The server's port is known only now, so the host entry has to be written before the session
    // is opened.
    c.Sonst.Telnet1Host = u"TEST;127.0.0.1:" + IntToStr(server.Port()) + u";";
    Clusterss().open(eDCD_Telnet1);
    if (!Pumpe([] { return Clusterss().isopen(eDCD_Telnet1); }, 5000)) {
        state.SkipWithError("the session did not connect");
        return;
    }
    int lauf = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Emptying the tables also removes the closing line of the previous pass. If it stayed,
        // AmEnde would hold at once and the pass would end before its lines had arrived.
        Clusterss().dbCluster->LeereTabelle(false);
        Clusterss().dbClusterDX->LeereTabelle(false);
        state.ResumeTiming();
        for (const std::string& s : stuecke) server.Sende(s);
        if (!Pumpe(AmEnde, 120000)) {
            state.SkipWithError("the capture's last line did not arrive");
            break;
        }
        // One counter per pass, rss_kb_1 to rss_kb_3, so that growth from pass to pass can be
        // seen.
        state.counters["rss_kb_" + std::to_string(++lauf)] = double(RSSKb());
    }
    // Three passes give 30,000 lines, which kIsRate turns into lines per second.
    state.counters["zeilen_je_s"] = benchmark::Counter(10000.0 * double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["stuecke"] = double(stuecke.size());
    Clusterss().close(false, false, eDCD_Alle);
    state.SetLabel("Ziel 1000 Zeilen/s");
}

}  // namespace

int main(int argc, char** argv) {
    if (!kv::bench::StarteBenchmarks(argc, argv)) return 1;
    // The country file is found relative to this source file and set before the program starts.
    SetzeCtyDatei(Utf8ToString((std::filesystem::path(__FILE__).parent_path() / "../../data/cty/cty.csv").string()));
    kv::test::THauptProgramm programm;
    if (!kv::bench::StarteProgramm(programm, {DevicesLinkModule(), ClusterModule()}, "kv_cluster_bench_telnet_"))
        return 1;
    Setups().InitCluster(false, false);
    // Works on a copy that setCluster stores as a whole at the end. The other spot sources are
    // switched off, so the lines come through Telnet1.
    ToSetupCluster c = *Setups().getCluster();
    c.Anzeige.NurEuropa = false;
    c.Anzeige.wiederholung = 0;
    c.Sonst.Archiv = true;
    c.Sonst.TNC = c.Sonst.KVClusterCloud = false;
    c.Sonst.Telnet2 = 0;
    // Entries left from the defaults are cleared first, so that just the two lines set below
    // remain.
    for (AnsiString& z : c.Sonst.Tel1Init) z.clear();
    c.Sonst.Tel1Init[1] = "DL1ABC";
    c.Sonst.Tel1Init[2] = "sh/dx";
    Setups().setCluster(c);
    benchmark::RegisterBenchmark("Cluster_Telnet_10000_Zeilen_512_4096", BM_Session)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3);
    kv::bench::LaufeBenchmarks();
    programm.Ende();
    return 0;
}
