// The statistics window's dashboards in the running program on a small logbook: one layout of the
// map dashboard with its six maps after a burst of ten resize events (the events only restart the
// layout's timer; goal 10 ms), and the single-statistics tab's layout with its dashboards (goal
// 30 ms; the list and chart dashboards stay empty until their tabs are part of the window).
#include "core/settings/setup_services.h"
#include "core/settings/setups.h"
#include "entry/window/tests/common/le_programm.h"
#include "foundation/bench/common/bench_start.h"
#include "foundation/message_boxes.h"
#include "mainwin/window/haupt_fenster.h"
#include "mainwin/window/start_zustimmung_rolle.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/forms.h"
#include "statistics/statistics_modules.h"
#include "statistics/statistik_fenster.h"
#include "statistics/statistik_modul.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"
#include "tables/qso/qso_tabelle.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

namespace {

// Times two layout passes of the statistics window while it sits in the real main window. The main
// function starts the benchmark library and the program, replaces the dialogs that would wait for
// a click, opens the main window and shows the statistics on its main tab. Only then are the
// benchmarks registered and run, because each fetches that one window through the module and skips
// with an error if it is not there. Both share the window and its settings, so each stops its
// layout timer when done.
TStatistiken* Fenster() { return oKVModulStatistikFkt ? oKVModulStatistikFkt->StatistikFormHaupttab : nullptr; }

void BM_KarteDashboard(benchmark::State& state) {
    TStatistiken* f = Fenster();
    if (!f) {
        state.SkipWithError("no statistics window");
        return;
    }
    // Changes a copy of the settings and writes it back whole, so the other statistics settings
    // keep their values. This comes before ShowTab so that the tab opens with the new map
    // selection.
    ToSetupStatistik st = *Setups().getStatistik();
    st.KarteDashboard = u"W76315";
    Setups().setStatistik(st);
    f->ShowTab(f->ltabskarte_, f->TabKarte2);
    Application->ProcessMessages();
    for (auto _ : state) {
        for (int i = 0; i < 10; ++i) f->PanelKarte2UGResize(nullptr);
        f->ResizeKarteDashboard();
    }
    // The resize events have restarted this timer. Left running, it could lay out the maps again
    // while the next benchmark pumps messages.
    f->statkartetimer2->SetEnabled(false);
    // Checked after the loop, since a pass that laid out nothing would otherwise count as a very
    // fast one.
    if (!f->pKarteDashBoard[6] || !f->pKarteDashBoard[6]->Visible()) {
        std::fprintf(stderr, "page %s, new layout %d, aktiv %d\n", StringToUtf8(f->Pages->ActivePage()->Name()).c_str(),
                     int(f->scrollKarteDashBoard != nullptr), int(f->aktiv));
        state.SkipWithError("the six maps were not laid out");
    }
}

void BM_PanelEinzeln(benchmark::State& state) {
    TStatistiken* f = Fenster();
    if (!f) {
        state.SkipWithError("no statistics window");
        return;
    }
    f->ShowTab(f->lTabsUebersicht_, f->TabEinzeln);
    f->AllDashboardSetKarte(true);
    f->AllDashboardSetListe(true);
    f->AllDashboardSetDiagramm(true);
    Application->ProcessMessages();
    for (auto _ : state) f->PanelEinzelnResizePrim();
    f->statkartetimer->SetEnabled(false);
    if (!f->pAllDashBoardKarte->Visible()) state.SkipWithError("the map dashboard was not laid out");
}

}  // namespace

int main(int argc, char** argv) {
    if (!kv::bench::StarteBenchmarks(argc, argv)) return 1;
    kv::test::TLEProgramm programm;
    if (!kv::bench::StarteProgramm(programm, {StatisticsModule()})) return 1;
    TMessageDialogHooks h = MessageDialogHooks();
    h.Fehler = [](const String& s) { std::fprintf(stderr, "box: %s\n", StringToUtf8(s).c_str()); };
    // 7 is the dialog result for No, so a question returns at once.
    h.JaNeinFrage = [](const String&, const String&, const String&, bool, bool) { return Integer(7); };
    SetMessageDialogHooks(h);
    SetupHooks().Farbschema = [] { return eFarbschemaBuntKV7; };
    oSetups->getWeitere()->DatenschutzNr = 1805;
    struct TZustimmungJa final : IStartZustimmung {
        bool Zustimmung() override { return true; }
    } zustimmung;
    // Declared after zustimmung and so destroyed before it: the role never outlives the object it
    // refers to.
    auto zustimmungEinsatz = std::make_unique<TRolleEinsatz<IStartZustimmung>>(StartZustimmungRolle(), zustimmung);
    TkvHauptWin* haupt = nullptr;
    Application->CreateForm(haupt);
    haupt->Show();
    haupt->SetBounds(0, 0, 2200, 1200);
    // Pumps messages until the start timer is off, but for at most 200 rounds, so a start that
    // never finishes cannot hang the run.
    for (int i = 0; i < 200 && haupt->startfenstertimer->Enabled(); ++i) Application->ProcessMessages();
    Projecte().getAktProject()->setStatversion(u"4.8.10c");
    oKVModulStatistikFkt->ZeigeAufHaupttab(StatSet(stDXCC), static_cast<enumNebenFkt>(0), String());
    for (int i = 0; i < 50; ++i) Application->ProcessMessages();
    benchmark::RegisterBenchmark("StatistikFenster/ResizeKarteDashboard_sechs", BM_KarteDashboard)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("StatistikFenster/PanelEinzelnResizePrim", BM_PanelEinzeln)->Unit(benchmark::kMillisecond);
    kv::bench::LaufeBenchmarks();
    // The preloads go first, while the main window still exists; then the window, and the
    // program's end comes last.
    if (oKVModulStatistikFkt) oKVModulStatistikFkt->EntfernePreloads();
    delete haupt;
    programm.Ende();
    return 0;
}
