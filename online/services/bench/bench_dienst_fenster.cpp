// The service windows:
// - the eQSL window created and filled from its controller's record, goal at most 150 ms;
// - 10,000 protocol rows appended through the status handler of the online-log window (also 1,000
//   and 2,000 rows, to show the growth) and of the eQSL window, the window kept responsive (its
//   message queue runs in a steady beat), goal at most 1 s;
// - a picture list of 20,000 entries compared with 20,000 local files (GetLocalFileListe, only new
//   pictures), goal at most 1 s.
#include "calls/calls_modules.h"
#include "core/settings/setups.h"
#include "foundation/bench/common/bench_start.h"
#include "mainwin/window/tests/common/haupt_programm.h"
#include "online/services/bildertausch.h"
#include "online/services/eqsl_form.h"
#include "online/services/online_log_form.h"
#include "online/services/services_modules.h"
#include "online/web/web_modules.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/forms.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"
#include "ui/lists/lists_modules.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

namespace {

namespace fs = std::filesystem;
using Uhr = std::chrono::steady_clock;

// Times two service windows and a picture comparison inside a started main program. Each benchmark
// reports its own time, so that building controllers, showing forms and creating files stay out of
// the figures where they are not the subject. The window benchmarks build a controller and a form
// per pass and join them through ctrl.Form before any data flows. The picture benchmark works on
// files it creates below g_ordner, which main sets once the program is running and deletes after
// the run.
std::string g_ordner;

void BM_EQSLFenster(benchmark::State& state) {
    TdbProject* lb = Projecte().aktProject;
    for (auto _ : state) {
        // The controller is declared before the form and therefore destroyed after it; the form
        // receives its address and must not outlive it.
        TEQSLCtrl ctrl(true);
        ctrl.setdbProjectFest(lb);
        // The span covers creating the form, building the record and filling the form, but neither
        // the controller's setup nor the teardown.
        const auto a = Uhr::now();
        auto f = std::make_unique<TEQSLFormModal>(Application, &ctrl);
        ctrl.Form = f.get();
        TEQSLCtrlRec r;
        ctrl.InitDatenRec(r);
        f->DatenInForm(r);
        state.SetIterationTime(std::chrono::duration<double>(Uhr::now() - a).count());
        // Cleared while the form still exists, so the controller holds no pointer to a deleted
        // form when its own destruction follows.
        ctrl.Form = nullptr;
    }
}

void BM_Protokollzeilen(benchmark::State& state) {
    TdbProject* lb = Projecte().aktProject;
    for (auto _ : state) {
        TOnlineLogCtrl ctrl(lb, false);
        auto f = std::make_unique<TOnlineLogForm>(Application, &ctrl, false);
        ctrl.Form = f.get();
        f->Show();
        bool ab = false;
        // Started after Show, so the figure holds the appending of rows and not the first display
        // of the window.
        const auto a = Uhr::now();
        const Integer n = Integer(state.range(0));
        // The index names the call and index + 1 the progress: for n = 1000 the rows run from
        // DL0AB with 1 von 1000 to DL999AB with 1000 von 1000.
        for (Integer i = 0; i < n; ++i)
            f->Fortschritt(eOnlineLogFExportDirektProgress2, i + 1, n,
                           u"ok;DL" + IntToStr(i) + u"AB;2024-03-01;20M;eingetragen;" + IntToStr(i + 1) + u" von " + IntToStr(n), ab);
        state.SetIterationTime(std::chrono::duration<double>(Uhr::now() - a).count());
        // The grid must end up with one row more than was appended, so 1000 messages give 1001; a
        // lost or merged row turns the run into an error.
        if (f->gridOnlineLog_export->RowCount() != n + 1) state.SkipWithError("rows missing");
    }
}

void BM_EQSLProtokollzeilen(benchmark::State& state) {
    TdbProject* lb = Projecte().aktProject;
    for (auto _ : state) {
        TEQSLCtrl ctrl(true);
        ctrl.setdbProjectFest(lb);
        auto f = std::make_unique<TEQSLFormModal>(Application, &ctrl);
        ctrl.Form = f.get();
        f->Show();
        bool ab = false;
        const Integer n = Integer(state.range(0));
        const auto a = Uhr::now();
        // This handler takes an additional text before the row, left empty here, and a number
        // after it.
        for (Integer i = 0; i < n; ++i)
            f->Fortschritt(eEQSLFExportDirektProgress2, i + 1, n, String(),
                           u"ok;DL" + IntToStr(i) + u"AB;2024-03-01;1200;eingetragen;" + IntToStr(i + 1) + u" von " + IntToStr(n), 0,
                           ab);
        state.SetIterationTime(std::chrono::duration<double>(Uhr::now() - a).count());
        if (f->grideqsl_export->RowCount() != n + 1) state.SkipWithError("rows missing");
        ctrl.Form = nullptr;
    }
}

void BM_Bildliste(benchmark::State& state) {
    Setups().getDirs()->DirBildertauschOP = Utf8ToString(g_ordner + "/op");
    fs::create_directories(g_ordner + "/op");
    std::vector<String> liste;
    // File and list entry are made from the same name: i = 7 gives DL7AB.jpg and the entry
    // DL7AB;2024-01-10;1;0. This happens once, outside the timed passes.
    for (int i = 0; i < 20000; ++i) {
        const std::string n = "DL" + std::to_string(i) + "AB";
        // The temporary stream closes at the end of the statement, so each file is complete before
        // the comparison and no handles pile up.
        std::ofstream(g_ordner + "/op/" + n + ".jpg") << "jpg";
        liste.push_back(Utf8ToString(n + ";2024-01-10;1;0"));
    }
    for (auto _ : state) {
        std::vector<String> namen;
        const auto a = Uhr::now();
        TBildertauschFkt::Client().GetLocalFileListe(true, liste, namen, true);
        state.SetIterationTime(std::chrono::duration<double>(Uhr::now() - a).count());
        // The files have just been written and are thus newer than the listed date of 2024-01-10,
        // so an empty result is the right one.
        if (!namen.empty()) state.SkipWithError("fresh copies listed");
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (!kv::bench::StarteBenchmarks(argc, argv)) return 1;
    kv::test::THauptProgramm programm;
    if (!kv::bench::StarteProgramm(programm, {UiListsModule(), OnlineWebModule(), CallsModule(),
                                   OnlineServicesModule()}, "kv_dienst_fenster_bench_"))
        return 1;
    // Must follow StarteProgramm, because the temporary folder comes from the running program's
    // settings.
    g_ordner = StringToUtf8(Setups().DirTemp()) + "/dienstbench";
    // Files left over from an aborted run would otherwise be compared along with the 20,000 new
    // ones.
    fs::remove_all(g_ordner);
    benchmark::RegisterBenchmark("EQSL_Fenster_erzeugt_und_gefuellt", BM_EQSLFenster)
        ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
    // 10,000 rows is the goal; the smaller counts show how the time grows.
    benchmark::RegisterBenchmark("OnlineLog_Protokollzeilen", BM_Protokollzeilen)
        ->Arg(1000)->Arg(2000)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
    benchmark::RegisterBenchmark("EQSL_Protokollzeilen", BM_EQSLProtokollzeilen)
        ->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
    benchmark::RegisterBenchmark("Bildertausch_Liste_20000_gegen_20000_Dateien", BM_Bildliste)
        ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
    kv::bench::LaufeBenchmarks();
    // The folder goes before the program ends; its path was already copied into g_ordner.
    fs::remove_all(g_ordner);
    programm.Ende();
    return 0;
}
