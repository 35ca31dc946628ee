// The spot line parser on a mix of 10,000 node lines (skimmer and node spots, announcements, WWV,
// talk, noise) with the archive on and the spotters of every continent shown: lines per second
// (goal at least 1,000, a mean of at most 1 ms per line) and the resident memory after each of three
// passes, each on emptied spot tables (flat); the same lines once handed straight to the parser and
// once as a node sends them, in pieces of about 1 KB through the link.
#include "cluster/cluster_fkt.h"
#include "cluster/cluster_link.h"
#include "cluster/cluster_modules.h"
#include "cluster/cluster_tabellen.h"
#include "core/settings/setups.h"
#include "devices/link/devices_link_modules.h"
#include "foundation/bench/common/bench_start.h"
#include "mainwin/window/tests/common/haupt_programm.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/forms.h"
#include "tables/calls/call_table.h"
#include "tables/prefix/prefix_finder.h"
#include "tables/prefix/prefix_record.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace {

// The recorded mix: what a busy node sends in an evening, with calls of many countries.
std::vector<String> Mitschnitt() {
    static const char* const kPrefixe[] = {"JA", "K", "W", "VK", "ZL", "PY", "LU", "ZS", "UA", "UA9", "DL", "F", "G",
                                           "I", "EA", "SV", "OH", "SM", "LA", "OZ", "VE", "XE", "HL", "BV", "VU", "9M",
                                           "YB", "DU", "HS", "4X", "A6", "CN", "EA8", "CT3", "TF", "OX", "KH6", "KL7"};
    static const char* const kSpotter[] = {"DL1ABC", "DK9XX-#", "W3LPL-#", "VE7CC", "JA1YAD", "G4ZFE", "OH6BG-#",
                                           "WSJT-X", "EA5WU", "SM6CNN"};
    static const char* const kBemerk[] = {"CQ CQ", "CW 25 dB 28 WPM CQ", "FT8 -12 dB", "tnx QSO", "UP 2",
                                          "RTTY", "PSK31", "EU-005 QRV", "SSB 59", "FT4 -08"};
    static const double kFreq[] = {1824.0, 3525.0, 3790.0, 7010.0, 7074.0, 10136.0, 14025.0, 14074.0, 14205.0,
                                   18100.0, 21030.0, 21280.0, 24915.0, 28074.0, 28490.0, 50313.0};
    std::mt19937 rnd(4711);
    std::vector<String> z;
    z.reserve(10000);
    for (int i = 0; i < 10000; ++i) {
        const int art = int(rnd() % 100);
        char puffer[160];
        const int stunde = 10 + i / 2000, minute = (i / 40) % 60;
        const std::string call = std::string(kPrefixe[rnd() % std::size(kPrefixe)]) + std::to_string(rnd() % 10) +
                                 std::string(1, char('A' + rnd() % 26)) + std::string(1, char('A' + rnd() % 26)) +
                                 std::string(1, char('A' + rnd() % 26));
        if (art < 75) {
            std::snprintf(puffer, sizeof puffer, "DX de %-9s %8.1f  %-12s %-30s %02d%02dZ", (std::string(kSpotter[rnd() % std::size(kSpotter)]) + ":").c_str(),
                          kFreq[rnd() % std::size(kFreq)] + double(rnd() % 20), call.c_str(),
                          kBemerk[rnd() % std::size(kBemerk)], stunde, minute);
            std::string s = puffer;
            if (rnd() % 3 == 0) s += " JO61";
            z.push_back(Utf8ToString(s));
        } else if (art < 83) {
            z.push_back(Utf8ToString("To ALL de " + call + ": QRV on 6 m tonight " + std::to_string(i)));
        } else if (art < 87) {
            z.push_back(Utf8ToString("WWV de W0MU <" + std::to_string(stunde) + "Z> :   SFI=" + std::to_string(120 + i % 40) +
                                     ", A=8, K=2, No Storms -> No Storms"));
        } else if (art < 92) {
            z.push_back(Utf8ToString("Talk de " + call + ": hello " + std::to_string(i)));
        } else if (art < 96) {
            z.push_back(Utf8ToString("DL1ABC de DB0XYZ " + std::to_string(i) + " dxspider >"));
        } else {
            std::string n = "x";
            for (int k = 0; k < 20; ++k) n += char(1 + rnd() % 30);
            z.push_back(AnsiToString(n));
        }
    }
    return z;
}

long RSSKb() {
    std::ifstream f("/proc/self/status");
    std::string zeile;
    while (std::getline(f, zeile))
        if (zeile.starts_with("VmRSS:")) return std::atol(zeile.c_str() + 6);
    return 0;
}

void BM_Parser(benchmark::State& state) {
    const std::vector<String> zeilen = Mitschnitt();
    TdbCluster ci(eCluster, eTreiberSQLite), dx(eClusterDX, eTreiberSQLite), temp(eCluster, eTreiberSQLite);
    TdbPrefix prefix(ePrefix);
    TdbCall cb(eCallCB, eTreiberSQLite, eDBFlushNein), hg(eCallHG, eTreiberSQLite, eDBFlushNein);
    Clusterss().dbPrefix = &prefix;
    Clusterss().dbCallCB = &cb;
    Clusterss().dbCallHG = &hg;
    int lauf = 0;
    for (auto _ : state) {
        // Each pass starts on empty tables, as after an hour's pruning: what stays is the parser's.
        state.PauseTiming();
        ci.LeereTabelle(false);
        dx.LeereTabelle(false);
        state.ResumeTiming();
        Byte war = 0;
        for (const String& z : zeilen) ClusterFkt().AddCluster(&ci, &dx, &temp, z, war, eDCD_Telnet1);
        state.counters["rss_kb_" + std::to_string(++lauf)] = double(RSSKb());
    }
    state.counters["zeilen_je_s"] = benchmark::Counter(double(zeilen.size()) * double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["kvci"] = double(ci.Zaehle({}, {}));
    Clusterss().dbPrefix = nullptr;
    Clusterss().dbCallCB = Clusterss().dbCallHG = nullptr;
    state.SetLabel("Ziel 1000 Zeilen/s");
}

// The same lines as a node sends them: pieces of about 1 KB through the link.
void BM_Link(benchmark::State& state) {
    const std::vector<String> zeilen = Mitschnitt();
    std::vector<AnsiString> stuecke(1);
    for (const String& z : zeilen) {
        stuecke.back() += StringToAnsi(z) + "\r\n";
        if (stuecke.back().size() > 1024) stuecke.emplace_back();
    }
    Clusterss().open(eDCD_Digi1);  // the link's tables; every source is off
    int lauf = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Clusterss().dbCluster->LeereTabelle(false);
        Clusterss().dbClusterDX->LeereTabelle(false);
        state.ResumeTiming();
        for (const AnsiString& st : stuecke) Clusterss().AuswertungClusterZeile(st, eDCD_Telnet1, false);
        state.counters["rss_kb_" + std::to_string(++lauf)] = double(RSSKb());
    }
    state.counters["zeilen_je_s"] = benchmark::Counter(double(zeilen.size()) * double(state.iterations()), benchmark::Counter::kIsRate);
    Clusterss().close(false, false, eDCD_Alle);
    state.SetLabel("Ziel 1000 Zeilen/s");
}

}  // namespace

int main(int argc, char** argv) {
    if (!kv::bench::StarteBenchmarks(argc, argv)) return 1;
    SetzeCtyDatei(Utf8ToString((std::filesystem::path(__FILE__).parent_path() / "../../data/cty/cty.csv").string()));
    kv::test::THauptProgramm programm;
    if (!kv::bench::StarteProgramm(programm, {DevicesLinkModule(), ClusterModule()}, "kv_cluster_bench_")) return 1;
    Setups().InitCluster(false, false);
    ToSetupCluster c = *Setups().getCluster();
    c.Anzeige.NurEuropa = false;
    c.Sonst.Archiv = true;
    Setups().setCluster(c);
    c.Sonst.TNC = c.Sonst.KVClusterCloud = false;
    c.Sonst.Telnet1 = c.Sonst.Telnet2 = 0;
    Setups().setCluster(c);
    benchmark::RegisterBenchmark("Cluster_Parser_10000_Zeilen", BM_Parser)->Unit(benchmark::kMillisecond)->Iterations(3);
    benchmark::RegisterBenchmark("Cluster_Link_10000_Zeilen_in_Stuecken", BM_Link)->Unit(benchmark::kMillisecond)->Iterations(3);
    kv::bench::LaufeBenchmarks();
    programm.Ende();
    return 0;
}
