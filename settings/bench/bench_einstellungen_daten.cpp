// The "Daten" pages of the program settings dialog on the running program: one menu switch to each
// of the pages modes, extra fields, call suffixes, QSL marks, AutoQSL and personal data with its
// form made and filled (goal: at most 50 ms each), and the mode choice dialog opened on a full
// 20-slot table until its window is painted (goal: at most 100 ms).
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
#include "settings/einstellungen_modi_auswahl.h"
#include "settings/bench/bench_programm.h"
#include "settings/settings_dialog_modules.h"
#include "tables/ref/mode_table.h"
#include "ui/lists/lists_modules.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// The menu entries of the pages, by their page numbers.
constexpr struct {
    const char* name;
    Integer tag;
} kSeiten[] = {{"Modi", 1005},   {"Zusatzfelder", 1006}, {"Call_Suffix", 1007},
               {"QSLrs", 1008},  {"AutoQSL", 1009},      {"Persoenliche_Daten", 1010}};

void BM_MenueWechsel(benchmark::State& state, Integer tag) {
    for (auto _ : state) {
        state.PauseTiming();
        TEinstellungenKVCtrlProgramm c(eProgEinstStartNone);
        TEinstellungenKVForm f(Application, &c, eProgEinstStartNone);
        TEinstellungenKVCtrlRec R;
        c.InitDatenRec(R);
        f.DatenInForm(R, false);
        f.Show();
        Application->ProcessMessages();
        TPanel* eintrag = nullptr;
        for (TPanel* p : f.menue)
            if (p->Tag() == tag) eintrag = p;
        state.ResumeTiming();
        f.panelMenueAllgemeinClick(eintrag);
        f.Repaint();
        state.PauseTiming();
        f.Hide();
        state.ResumeTiming();
    }
}

void BM_ModiAuswahlVolleTabelle(benchmark::State& state) {
    Modi().ClearModiZusTab();
    for (Integer i = 1; i <= 20; ++i) Modi().AddModiZusTab(u"MODE" + IntToStr(i));
    SetDialogResponder([](const TDialogRequest& r) {
        TDialogAnswer a;
        if (r.Kind != dkForm || !dynamic_cast<TEinstellungenModiAuswahlForm*>(r.Form)) {
            a.Answered = false;
            return a;
        }
        r.Form->Show();
        r.Form->Repaint();
        Application->ProcessMessages();
        r.Form->Hide();
        a.Result = mrCancel;
        return a;
    });
    for (auto _ : state) {
        TEinstellungenModiAuswahlCtrl c(Application);
        c.Execute();
    }
    SetDialogResponder({});
}

}  // namespace

int main(int argc, char** argv) {
    kv::test::TLEProgramm programm;
    if (!kv::bench::StarteEinstellungenProgramm(programm, argc, argv)) return 1;
    for (const auto& s : kSeiten)
        benchmark::RegisterBenchmark((std::string("Einstellungen_Menuewechsel_") + s.name).c_str(), BM_MenueWechsel,
                                     s.tag)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(30);
    benchmark::RegisterBenchmark("Einstellungen_Modiauswahl_volle_Tabelle", BM_ModiAuswahlVolleTabelle)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(30);
    kv::bench::LaufeBenchmarks();
    programm.Ende();
    return 0;
}
