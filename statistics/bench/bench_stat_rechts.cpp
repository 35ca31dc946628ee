// The statistics window's right-hand panel on the chart tab, the statistics on the main tab of a
// new-layout scheme: the whole build of the panel through the main window's panel builder (its
// element list and controls, about 100 elements; goal 100 ms), and one reaction to a chart switch
// with its plain save (goal 20 ms).
#include "core/settings/setup_services.h"
#include "core/settings/setups.h"
#include "entry/window/tests/common/le_programm.h"
#include "foundation/bench/common/bench_start.h"
#include "foundation/message_boxes.h"
#include "mainwin/window/haupt_fenster.h"
#include "mainwin/window/start_zustimmung_rolle.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/stdctrls.h"
#include "statistics/stat_rechts.h"
#include "statistics/statistics_modules.h"
#include "statistics/statistik_fenster.h"
#include "statistics/statistik_fkt.h"
#include "statistics/statistik_modul.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"
#include "ui/rightpanel/rechts_ctrl_basis.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace {

// Builds the program with its main window, opens the statistics on the main tab and then times the
// panel beside it, first whole rebuilds and then single clicks on one switch. The two globals
// carry the window and its panel from main to the benchmarks. They are set once the statistics
// have been shown and checked for null before any benchmark is registered, so the benchmarks use
// them unchecked. They stay valid until main deletes the main window after the run.
TStatistiken* g_fenster = nullptr;
TRechtsCtrlBasis* g_rechts = nullptr;

void Pumpe(int n = 5) {
    for (int i = 0; i < n; ++i) Application->ProcessMessages();
}

// The check box the builder made for the element of `var` (searched through the panel's controls).
TCheckBox* Box(const void* var) {
    // Index 0 doubles as "not found", which works because the search starts at element 1.
    Integer id = 0;
    for (size_t j = 1; j < g_rechts->arr.size(); ++j)
        if (g_rechts->arr[j].varpointer == var) id = Integer(j);
    if (id == 0) return nullptr;
    struct S {
        Integer tag;
        // Depth-first search. An invisible control ends its branch, so a box inside a hidden group
        // is not found even if its tag fits.
        TCheckBox* operator()(TControl* c) const {
            if (!c->Visible()) return nullptr;
            if (auto* b = dynamic_cast<TCheckBox*>(c); b && c->Tag() == tag) return b;
            if (auto* w = dynamic_cast<TWinControl*>(c))
                for (Integer k = 0; k < w->ControlCount(); ++k)
                    if (TCheckBox* b = (*this)(w->Controls(k))) return b;
            return nullptr;
        }
    };
    // The tag looked for is one above the element's index: the element at arr[12] belongs to the
    // box with tag 13.
    return g_rechts->Form_ScrollboxRechtsEinstellungenBox ? S{id + 1}(g_rechts->Form_ScrollboxRechtsEinstellungenBox)
                                                          : nullptr;
}

void BM_AufbauDiagramm(benchmark::State& state) {
    for (auto _ : state) {
        g_rechts->Aktualisieren(false, true, true);
        // Pumped inside the timed loop, so messages the rebuild leaves in the queue count towards
        // its time.
        Pumpe(1);
    }
    // One less than the array's size, because element 0 is not counted, just as Box skips it.
    state.counters["Elemente"] = double(g_rechts->arr.size() - 1);
}

void BM_ReaktionSchalter(benchmark::State& state) {
    TStatControlRechtsCtrl* p = g_fenster->StatControlRechtsCtrl.get();
    bool* var = &p->RechtsRec.Diagramm.cDiagrammNeuGearbeitetchecked_b;
    // Looked up once for the whole run, so the loop depends on the reaction leaving this control
    // alive.
    TCheckBox* b = Box(var);
    if (!b) {
        state.SkipWithError("the chart switch has no check box");
        return;
    }
    for (auto _ : state) {
        b->SetChecked(!b->Checked());  // its click runs the reaction and the plain save
        Pumpe(1);
    }
    // The reaction read the box back into the panel's record.
    if (*var != b->Checked()) state.SkipWithError("the click ran no reaction");
}

}  // namespace

int main(int argc, char** argv) {
    if (!kv::bench::StarteBenchmarks(argc, argv)) return 1;
    kv::test::TLEProgramm programm;
    if (!kv::bench::StarteProgramm(programm, {StatisticsModule()})) return 1;
    // Starts from the hooks already set and replaces just two. Errors go to stderr and questions
    // get a fixed answer, so neither waits for a user.
    TMessageDialogHooks h = MessageDialogHooks();
    h.Fehler = [](const String& s) { std::fprintf(stderr, "box: %s\n", StringToUtf8(s).c_str()); };
    h.JaNeinFrage = [](const String&, const String&, const String&, bool, bool) { return Integer(7); };
    SetMessageDialogHooks(h);
    SetupHooks().Farbschema = [] { return eFarbschemaBuntKV7; };
    oSetups->getWeitere()->DatenschutzNr = 1805;
    oSetups->getWeitere()->Rechts_Expertenmodus = true;
    struct TZustimmungJa final : IStartZustimmung {
        bool Zustimmung() override { return true; }
    } zustimmung;
    // Given the local object above, which is declared first and therefore outlives this holder.
    auto zustimmungEinsatz = std::make_unique<TRolleEinsatz<IStartZustimmung>>(StartZustimmungRolle(), zustimmung);
    TkvHauptWin* haupt = nullptr;
    Application->CreateForm(haupt);
    haupt->Show();
    haupt->SetBounds(0, 0, 1800, 1000);
    // Waits for the start timer to switch itself off, but for at most 200 rounds, so that a timer
    // that stays on cannot hang the run.
    for (int i = 0; i < 200 && haupt->startfenstertimer->Enabled(); ++i) Application->ProcessMessages();
    Projecte().getAktProject()->setStatversion(kStatistikVersion);
    haupt->SetRechtsCtrlAktiv();
    oKVModulStatistikFkt->ZeigeAufHaupttab(StatSet(stDXCC), static_cast<enumNebenFkt>(0), String());
    Pumpe(50);
    g_fenster = oKVModulStatistikFkt->StatistikFormHaupttab;
    g_rechts = dynamic_cast<TRechtsCtrlBasis*>(haupt->RechtsCtrl());
    int rc = 0;
    if (!g_fenster || !g_fenster->StatControlRechtsCtrl || !g_rechts) {
        std::fprintf(stderr, "the statistics window has no panel\n");
        rc = 1;
    } else {
        if (!g_rechts->IstSichtbar()) g_rechts->ManuellEinAus(false);
        g_fenster->ShowTab(nullptr, g_fenster->tabDiagrammneu);
        Pumpe(20);
        // One untimed build on the chart tab, so the switch's check box can be found even if a
        // filter leaves out the build benchmark.
        g_rechts->Aktualisieren(false, true, true);
        Pumpe(20);
        benchmark::RegisterBenchmark("StatRechts/Aufbau_Diagrammtab", BM_AufbauDiagramm)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("StatRechts/Reaktion_Schalter_einfach", BM_ReaktionSchalter)->Unit(benchmark::kMillisecond);
        benchmark::RunSpecifiedBenchmarks();
    }
    benchmark::Shutdown();
    // Reached with and without a panel. The preloads go while the main window still exists, and
    // the program is ended last.
    if (oKVModulStatistikFkt) oKVModulStatistikFkt->EntfernePreloads();
    delete haupt;
    programm.Ende();
    return rc;
}
