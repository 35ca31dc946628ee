// The cluster window in the running program (real start, offscreen, a real logbook), fed by a node
// server of its own on 127.0.0.1 through Internet 1, in the new layout and packet mode:
// - showing the cluster on the main tab a second time (the kept window), from the menu command to
//   the window's second half after the first paint (goal: at most 150 ms);
// - 100 lines a second (KV_CLUSTER_SEKUNDEN, default 60 s): a key posted to the text line every
//   100 ms is handled within 100 ms, and the list reloads at most once in 1.5 s;
// - a flood of 5,000 lines a second (KV_CLUSTER_FLUT_SEKUNDEN, default 10 s): the key still within
//   200 ms.
// Counters: the worst key latency (Taste_max_ms) and its 99th percentile, the number of list
// reloads and the shortest gap between two of them (Reload_Abstand_min_ms), and the longest single
// pass of the message loop (Schleife_max_ms: a key arriving during it waits that long), and whether
// Internet 1 was still connected at the end (Verbunden).
#include "apps/start/korvane_start.h"
#include "apps/tests/common/cluster_knoten.h"
#include "apps/tests/common/dx_alarm_befehl.h"
#include "apps/tests/common/privates_programm.h"
#include "cluster/cluster_fenster.h"
#include "cluster/cluster_link.h"
#include "cluster/cluster_modul.h"
#include "cluster/cluster_setup_tabelle.h"
#include "core/settings/setups.h"
#include "core/store/setup_tabellen.h"
#include "foundation/bench/common/bench_start.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "mainwin/window/haupt_fenster.h"
#include "mainwin/window/tests/common/daten_vorlage.h"
#include "platform/rtl/mainthread.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/sys/tests/common/tcp_server.h"
#include "platform/vcl/actnman.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/messages.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using Uhr = std::chrono::steady_clock;
double Ms(Uhr::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double g_schleifeMax = 0;
void Pumpe(int runden = 1) {
    for (int i = 0; i < runden; ++i) {
        const auto t0 = Uhr::now();
        Application->ProcessMessages();
        CheckSynchronize(1);
        g_schleifeMax = std::max(g_schleifeMax, Ms(Uhr::now() - t0));
    }
}
bool PumpeBis(const std::function<bool()>& fertig, int ms) {
    const auto bis = Uhr::now() + std::chrono::milliseconds(ms);
    while (!fertig()) {
        if (Uhr::now() > bis) return false;
        Pumpe();
    }
    return true;
}
int Sekunden(const char* name, int standard) {
    const char* e = std::getenv(name);
    return e && std::atoi(e) > 0 ? std::atoi(e) : standard;
}

kvtest::TcpServer* g_server = nullptr;
TkvHauptWin* g_haupt = nullptr;

TClusterBrow* Haupttab() { return oKVModulClusterFkt ? KVModulClusterFkt().clusterformHaupttab : nullptr; }

TAction* DXAlarmBefehl(const char16_t* caption) { return kvtest::DXAlarmBefehl(*g_haupt, caption); }

// Shows the cluster on the main tab through the menu, as a user does (after the lock against
// double commands ran out), and answers when its second half ran.
bool ZeigeCluster(double* ms) {
    PumpeBis([] { return !g_haupt->timertoolbar->Enabled(); }, 3000);
    TAction* a = DXAlarmBefehl(u"Monitor");
    if (!a) return false;
    if (TClusterBrow* f = Haupttab()) f->rechtsaktualisiertbeishow = false;
    const auto t0 = Uhr::now();
    a->Execute();
    // The window's second half runs after the first paint, from its posted message.
    const bool da = PumpeBis([] { TClusterBrow* f = Haupttab(); return f && f->aktiv && f->rechtsaktualisiertbeishow; }, 5000);
    if (ms) *ms = Ms(Uhr::now() - t0);
    return da;
}

void BM_ZweitesZeigen(benchmark::State& state) {
    TClusterBrow* erstes = Haupttab();
    for (auto _ : state) {
        g_haupt->hideall_(true, false);
        Pumpe(20);
        double ms = 0;
        if (!ZeigeCluster(&ms)) {
            state.SkipWithError("the cluster did not show");
            break;
        }
        if (Haupttab() != erstes) state.SkipWithError("the kept window was not reused");
        state.SetIterationTime(ms / 1000.0);
        Pumpe(20);
    }
    state.SetLabel("Ziel 150 ms");
}

std::string DXZeile(int i) {
    char b[160];
    std::snprintf(b, sizeof b, "DX de DL%dXYZ:    %d.0  JA%dA%c       CQ CQ                          1530Z\r\n", i % 10,
                  14000 + i % 300, i % 10, char('A' + i % 26));
    return b;
}

// Lines at `proSekunde` for `sekunden`, keys every 100 ms; the counters as the header says.
void Last(benchmark::State& state, int proSekunde, int sekunden, double ziel) {
    TClusterBrow* f = Haupttab();
    if (!f) {
        state.SkipWithError("no cluster window");
        return;
    }
    std::vector<double> latenzen;
    Uhr::time_point gesendet{};
    bool offen = false;
    auto altKey = f->eClusterTextListe->OnKeyDown;
    f->eClusterTextListe->OnKeyDown = [&, altKey](TObject* s, Word& k, TShiftState sh) {
        if (k == VK_F5 && offen) {
            latenzen.push_back(Ms(Uhr::now() - gesendet));
            offen = false;
            k = 0;
            return;
        }
        if (altKey) altKey(s, k, sh);
    };
    std::vector<Uhr::time_point> reloads;
    auto altTimer = f->timerClusterUpdate->OnTimer;
    f->timerClusterUpdate->OnTimer = [&, altTimer](TObject* s) {
        // Only the ticks that reloaded the list count (a tick that came early waits for the rest).
        const auto t = Uhr::now();
        const Integer vorher = f->listenneuladungen;
        if (altTimer) altTimer(s);
        if (f->aktiv && f->listenneuladungen != vorher) reloads.push_back(t);
    };
    for (auto _ : state) {
        latenzen.clear();
        reloads.clear();
        g_schleifeMax = 0;
        const auto start = Uhr::now();
        const auto ende = start + std::chrono::seconds(sekunden);
        // Lines go out every 10 ms in the share of that slot; keys every 100 ms.
        long zeilen = 0;
        auto naechsteTaste = start;
        while (Uhr::now() < ende) {
            const double vergangen = Ms(Uhr::now() - start) / 1000.0;
            const long soll = long(vergangen * proSekunde);
            if (soll > zeilen) {
                std::string block;
                for (; zeilen < soll; ++zeilen) block += DXZeile(int(zeilen));
                g_server->Sende(std::move(block));
            }
            if (!offen && Uhr::now() >= naechsteTaste) {
                gesendet = Uhr::now();
                offen = true;
                PostMessage(f->eClusterTextListe->Handle(), WM_KEYDOWN, VK_F5, 0);
                naechsteTaste += std::chrono::milliseconds(100);
            }
            Pumpe();
        }
        PumpeBis([&] { return !offen; }, 2000);
        state.SetIterationTime(sekunden);
    }
    std::sort(latenzen.begin(), latenzen.end());
    double abstand = 1e9;
    for (size_t i = 1; i < reloads.size(); ++i) abstand = std::min(abstand, Ms(reloads[i] - reloads[i - 1]));
    state.counters["Taste_max_ms"] = latenzen.empty() ? -1 : latenzen.back();
    state.counters["Taste_p99_ms"] = latenzen.empty() ? -1 : latenzen[size_t(double(latenzen.size() - 1) * 0.99)];
    state.counters["Tasten"] = double(latenzen.size());
    state.counters["Reloads"] = double(reloads.size());
    state.counters["Reload_Abstand_min_ms"] = reloads.size() > 1 ? abstand : -1;
    state.counters["Schleife_max_ms"] = g_schleifeMax;
    state.counters["Verbunden"] = Clusterss().isopen(eDCD_Telnet1) ? 1 : 0;
    char label[80];
    std::snprintf(label, sizeof label, "Ziel Taste %.0f ms, Reload >= 1500 ms", ziel);
    state.SetLabel(label);
    f->eClusterTextListe->OnKeyDown = altKey;
    f->timerClusterUpdate->OnTimer = altTimer;
}

void BM_100ZeilenProSekunde(benchmark::State& state) { Last(state, 100, Sekunden("KV_CLUSTER_SEKUNDEN", 60), 100); }
void BM_5000ZeilenProSekunde(benchmark::State& state) { Last(state, 5000, Sekunden("KV_CLUSTER_FLUT_SEKUNDEN", 10), 200); }

}  // namespace

int main(int argc, char** argv) {
    if (!kv::bench::StarteBenchmarks(argc, argv)) return 1;
    const std::filesystem::path wurzel = kvtest::PrivatesProgramm("kv_bench_clusterfenster_");
    KorvaneModuleStart();
    std::map<std::string, std::string> passwoerter;
    kvtest::PasswoerterImSpeicher(passwoerter);
    TMessageDialogHooks h = MessageDialogHooks();
    h.Fehler = [](const String&) {};
    h.Achtung = [](const String&, const String&) {};
    h.JaNeinFrage = [](const String&, const String&, const String&, bool, bool) { return Integer(mrNo); };
    SetMessageDialogHooks(h);
    const std::filesystem::path daten = wurzel / "home/data/korvane";
    const kv::test::TDatenVorlage vorlage(daten / "Daten" / "daten.db");
    if (!KorvaneErsteinrichtung(PfadProg).empty()) vorlage.Einsetzen();
    kvtest::TcpServer server;
    g_server = &server;
    TProgrammBlockDienste d;
    int rc = 0;
    if (!KorvaneDatenOeffnen()) {
        std::fprintf(stderr, "the data side could not be opened\n");
        rc = 1;
    } else {
        oSetups->getWeitere()->DatenschutzNr = 1805;
        oSetups->getWeitere()->Upd.KV7KV6Info = 1;
        oSetups->getWeitere()->FrageEnde = false;
        oSetups->getLayout()->FarbschemaIntern = eFarbschemaBuntKV7;
        oSetups->getLayout()->LayoutKv5_intern = 1;
        kvtest::SchreibeClusterKnoten(kvtest::LokalerKnoten(server.Port()));
        // The setup record was written after the start read it: read it again.
        Setups().InitCluster(false, true);
        {
            ToSetupCluster c = *Setups().getCluster();
            c.Anzeige.Paket = true;
            Setups().setCluster(c);
        }
        SchreibeSetups(false, false);
        d = KorvaneBlockDienste();
        if (!d.ErzeugeHauptfenster() || !(g_haupt = KVHauptWin())) {
            std::fprintf(stderr, "no main window\n");
            rc = 1;
        } else {
            g_haupt->Show();
            Pumpe(20);
            // The first showing builds the window and connects Internet 1; the monitor of that
            // source shows the text line.
            const bool gezeigt = ZeigeCluster(nullptr);
            if (!gezeigt || !PumpeBis([] { return Clusterss().isopen(eDCD_Telnet1); }, 8000)) {
                std::fprintf(stderr, "the cluster did not %s\n", gezeigt ? "connect" : "show");
                rc = 1;
            } else {
                server.WarteAuf("DL1ABC\r\n");
                Pumpe(40);
                Haupttab()->MonitorQuelle(eDCD_Telnet1);
                benchmark::RegisterBenchmark("ClusterFenster_zweites_Zeigen_Haupttab", BM_ZweitesZeigen)
                    ->UseManualTime()
                    ->Unit(benchmark::kMillisecond)
                    ->Iterations(10);
                benchmark::RegisterBenchmark("ClusterFenster_100_Zeilen_pro_s", BM_100ZeilenProSekunde)
                    ->UseManualTime()
                    ->Unit(benchmark::kSecond)
                    ->Iterations(1);
                benchmark::RegisterBenchmark("ClusterFenster_5000_Zeilen_pro_s", BM_5000ZeilenProSekunde)
                    ->UseManualTime()
                    ->Unit(benchmark::kSecond)
                    ->Iterations(1);
                benchmark::RunSpecifiedBenchmarks();
            }
        }
    }
    benchmark::Shutdown();
    if (d.FreigebeHauptfenster) d.FreigebeHauptfenster();
    KorvaneModuleEnde();
    SetMessageDialogHooks(TMessageDialogHooks{});
    PfadProg.clear();
    std::error_code ec;
    std::filesystem::remove_all(wurzel, ec);
    return rc;
}
