// The program settings dialog on the running program: opened without a page until the general
// page is painted (goal: at most 200 ms), one menu switch to "Layout && Farben" with its page made
// and filled (goal: at most 50 ms), and OK with the record collected, stored and read back (goal:
// at most 100 ms).
#include "core/facade/program_facade.h"
#include "core/settings/setups.h"
#include "entry/layout/layout_modules.h"
#include "entry/panes/panes_modules.h"
#include "entry/settings/settings_modules.h"
#include "entry/window/tests/common/le_programm.h"
#include "foundation/bench/common/bench_start.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/forms.h"
#include "settings/einstellungen_ctrl.h"
#include "settings/einstellungen_form.h"
#include "settings/bench/bench_programm.h"
#include "settings/settings_dialog_modules.h"
#include "ui/lists/lists_modules.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// Runs three benchmarks one after another in a single started program. This one goes through the
// program facade and needs a dialog responder, which closes the dialog in place of a user; the
// other two build controller and form directly. main starts the program, registers the benchmarks,
// runs them and ends the program.
void BM_OeffnenBisAllgemeinGemalt(benchmark::State& state) {
    SetDialogResponder([](const TDialogRequest& r) {
        TDialogAnswer a;
        // Requests for other dialogs are passed back as unanswered.
        if (r.Kind != dkForm || !dynamic_cast<TEinstellungenKVForm*>(r.Form)) {
            a.Answered = false;
            return a;
        }
        // Painting and pending messages are finished before the cancel, so the measured time
        // includes them.
        r.Form->Repaint();
        Application->ProcessMessages();
        a.Result = mrCancel;
        return a;
    });
    for (auto _ : state) oProgrammFkt->ShowProgrammeinstellungen(eProgEinstStartNone);
    // The responder is removed so that it does not answer dialogs of later benchmarks.
    SetDialogResponder({});
    oProgrammFkt->EinstellungenKVCtrl.reset();
}

// Each round uses a new form, so no page made in an earlier round is reused.
void BM_MenueWechselLayoutFarben(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        TEinstellungenKVCtrlProgramm c(eProgEinstStartNone);
        TEinstellungenKVForm f(Application, &c, eProgEinstStartNone);
        TEinstellungenKVCtrlRec R;
        c.InitDatenRec(R);
        f.DatenInForm(R, false);
        f.Show();
        Application->ProcessMessages();
        // The clock starts again only after the form is filled, shown and its messages are
        // handled.
        state.ResumeTiming();
        f.panelMenueAllgemeinClick(f.menue[1]);
        f.Repaint();
        state.PauseTiming();
        f.Hide();
        state.ResumeTiming();
    }
}

// One form serves all rounds; each round collects into a fresh record and stores the same
// unchanged data.
void BM_OKSpeichern(benchmark::State& state) {
    TEinstellungenKVCtrlProgramm c(eProgEinstStartNone);
    TEinstellungenKVForm f(Application, &c, eProgEinstStartNone);
    TEinstellungenKVCtrlRec R;
    c.InitDatenRec(R);
    f.DatenInForm(R, false);
    for (auto _ : state) {
        TEinstellungenKVCtrlRec r;
        f.DatenAusForm(r);
        c.SpeichereDatenRec(r);
    }
}

}  // namespace

int main(int argc, char** argv) {
    kv::test::TLEProgramm programm;
    // If the start fails, no benchmark runs and the exit code is 1.
    if (!kv::bench::StarteEinstellungenProgramm(programm, argc, argv)) return 1;
    benchmark::RegisterBenchmark("Einstellungen_oeffnen_bis_Allgemein_gemalt", BM_OeffnenBisAllgemeinGemalt)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(30);
    benchmark::RegisterBenchmark("Einstellungen_Menuewechsel_Layout_Farben", BM_MenueWechselLayoutFarben)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(30);
    benchmark::RegisterBenchmark("Einstellungen_OK_speichern", BM_OKSpeichern)->Unit(benchmark::kMillisecond)->Iterations(30);
    kv::bench::LaufeBenchmarks();
    programm.Ende();
    return 0;
}
