// The app link and the synchronisation window:
// - a database file of 20 MB fetched over the link on 127.0.0.1 from a partner of the benchmark's
//   own, from the request to the stored file, with the window's progress reports and its event loop
//   running, goal at most 2 s (counter: the reports that arrived);
// - the window's refresh of the link's hint on the link's status message, goal at most 1 ms.
#include "calls/calls_modules.h"
#include "core/settings/setups.h"
#include "foundation/bench/common/bench_start.h"
#include "mainwin/window/program_messages.h"
#include "mainwin/window/tests/common/haupt_programm.h"
#include "online/services/services_modules.h"
#include "online/services/synchronisation.h"
#include "online/services/tethering_ss.h"
#include "online/web/web_modules.h"
#include "platform/rtl/datetime.h"
#include "platform/rtl/mainthread.h"
#include "platform/rtl/textconv.h"
#include "platform/sys/tether_link.h"
#include "platform/vcl/forms.h"
#include "ui/lists/lists_modules.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

namespace {

namespace fs = std::filesystem;
using Uhr = std::chrono::steady_clock;

TTetherLink* g_partner = nullptr;
std::string g_datei;
std::string g_ordner;

void BM_Datei20MB(benchmark::State& state) {
    TTetheringSS& t = TetheringSS();
    t.TimerSendeHolen->SetInterval(1);
    // A fetch from the partner is the PC synchronisation's part.
    t.Synchronisation = true;
    Integer berichte = 0;
    for (auto _ : state) {
        t.arrDateiholen.clear();
        bool fertig = false;
        const String lokal = Utf8ToString(g_ordner + "/empfangen.db");
        // Paired first: the 5-second wait of the request belongs to the link's protocol, not to the transfer.
        if (!t.getOpen()) {
            t.AutoConnect_();
            while (!t.getOpen()) CheckSynchronize(5);
        }
        const auto a = Uhr::now();
        t.LadeDatei(u"userlogbuch.db", lokal, [&](enumTetherFortschritt st, const String&, const String&) {
            ++berichte;
            fertig = fertig || st == eTetherFortschritt_Gespeichert || st == eTetherFortschritt_SpeicherFehler;
        });
        while (!fertig) {
            Application->ProcessMessages();
            CheckSynchronize(1);
        }
        state.SetIterationTime(std::chrono::duration<double>(Uhr::now() - a).count());
        if (fs::file_size(StringToUtf8(lokal)) != g_datei.size()) state.SkipWithError("file size");
    }
    state.counters["berichte"] = double(berichte) / double(state.iterations());
}

void BM_Hinweis(benchmark::State& state) {
    TSynchronisationCtrl ctrl;
    auto* f = new TSynchronisationForm(Application, &ctrl);
    ctrl.Synchronisation = f;
    f->Show();
    for (auto _ : state) {
        const auto a = Uhr::now();
        f->Perform(WMTetheringHinweis);
        state.SetIterationTime(std::chrono::duration<double>(Uhr::now() - a).count());
    }
    delete f;
}

}  // namespace

int main(int argc, char** argv) {
    if (!kv::bench::StarteBenchmarks(argc, argv)) return 1;
    kv::test::THauptProgramm programm;
    if (!kv::bench::StarteProgramm(programm, {UiListsModule(), OnlineWebModule(), CallsModule(),
                                   OnlineServicesModule()}, "kv_tether_bench_"))
        return 1;
    g_ordner = StringToUtf8(Setups().DirTemp()) + "/tetherbench";
    fs::create_directories(g_ordner);
    g_datei.assign(20u << 20, '\0');
    for (std::size_t i = 0; i < g_datei.size(); ++i) g_datei[i] = char((i * 2654435761u) >> 13);
    TTetherLink partner;
    g_partner = &partner;
    partner.Setze("Geheim-4711", "AppKV", "Partner");
    TTetherLink::TEreignisse e;
    e.Empfangen = [](const TTetherEmpfang& r) {
        if (r.name != "Datenaustausch_DateiZuApp") return;
        g_partner->SendeText("Datenaustausch_DateiKommt", r.daten);
        g_partner->SendeStrom("", "DateiZuApp_" + r.daten, g_datei);
    };
    partner.Starte("127.0.0.1", 0, true, std::move(e));
    Setups().getExtern()->Programme.NutzeApp = true;
    Setups().getExtern()->Web.AktTetherIP = Utf8ToString("127.0.0.1:" + std::to_string(partner.Port()));
    TTetheringSS::LauschAdresse = u"127.0.0.1";
    TTetheringSS::LauschPort = 0;
    TetheringSS().AndereRessource = nullptr;
    TetheringSS().InitTetheringManager(u"Geheim-4711");
    TetheringSS().InitTetheringProfile(u"AppKV");
    TetheringSS().Open();
    benchmark::RegisterBenchmark("Tether_Datei_20MB", BM_Datei20MB)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
    benchmark::RegisterBenchmark("Sync_Hinweis_WM485", BM_Hinweis)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(200);
    kv::bench::LaufeBenchmarks();
    TetheringSS().Close();
    partner.Schliesse();
    fs::remove_all(g_ordner);
    programm.Ende();
    return 0;
}
