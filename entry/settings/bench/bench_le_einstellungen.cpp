// The entry settings on the running program: the kept dialog filled from the logbook and shown
// (goal: at most 150 ms), and the log-list side panel rebuilt after a change (goal: at most 30 ms).
#include "core/settings/setups.h"
#include "entry/layout/layout_modules.h"
#include "entry/panes/panes_modules.h"
#include "entry/settings/le_einstellungen_ctrl.h"
#include "entry/settings/le_einstellungen_form.h"
#include "entry/settings/logs_rechts.h"
#include "entry/settings/settings_modules.h"
#include "entry/window/tests/common/le_programm.h"
#include "foundation/bench/common/bench_start.h"
#include "platform/vcl/forms.h"
#include "tables/projects/project.h"
#include "ui/rightpanel/rechts_ctrl_basis.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// Null until main has started the program; both benchmarks expect it to be set.
TdbProject* g_logbuch = nullptr;

// Passes the window's right-hand panel hooks on to the panel under test; with no panel set they do
// nothing.
class TSeitenFenster : public TqkForm {
public:
    using TqkForm::TqkForm;
    TControlRechtsCtrlCustom* panel = nullptr;
    void DoFormInitRechtsCtrl() override {
        if (panel) panel->EinstellungenRechts();
    }
    void DoFormSpeichereRechtsCtrl(bool b) override {
        if (panel) panel->SpeichereRechts(b);
    }
};

void BM_DialogFuellenUndZeigen(benchmark::State& state) {
    TLEEinstellungenCtrl c(nullptr, g_logbuch, eLEVZiel_tab, u"TabVorgaben");
    // Built before the loop, so the measured time covers filling and showing a kept dialog, not
    // its construction.
    c.Form = std::make_unique<TLEEinstellungenForm>(Application, &c, eLEVZiel_tab, u"TabVorgaben", eLELayoutStd);
    for (auto _ : state) {
        TLEEinstellungenCtrlRec R;
        // The controller has no owner window, so fonts and colours come from the presets alone and
        // the field order list stays empty.
        c.InitDatenRec(R, true, true);
        c.Form->InitMitDaten(eLEVZiel_tab, u"TabVorgaben", eLELayoutStd);
        c.Form->DatenInForm(R, false);
        c.Form->Show();
        // Handles the messages pending after Show inside the measured time.
        Application->ProcessMessages();
        c.Form->Hide();
        c.EntferneDatenRec(R);
    }
}

void BM_SeitenpanelNachAenderung(benchmark::State& state) {
    TSeitenFenster f(nullptr);
    f.SetBounds(0, 0, 1100, 800);
    f.Show();
    f.SetRechtsCtrlAktiv();
    auto* r = dynamic_cast<TRechtsCtrlBasis*>(f.RechtsCtrl());
    if (!r) {
        state.SkipWithError("no right-hand panel in this look");
        return;
    }
    TLogsControlRechtsCtrl p(&f, false, g_logbuch, eShowZuvuzev, nullptr, 39, nullptr, true);
    f.panel = &p;
    r->BtnRechtsEinAusClick(nullptr);
    // Opening continues while messages are processed; wait until the panel is open and no longer
    // opening, but for at most 400 rounds.
    for (int i = 0; i < 400 && !(r->IsOpen() && !r->beimoeffnen); ++i) Application->ProcessMessages();
    for (auto _ : state) {
        // Steps through 0, 1, 2, 3 and back to 0, so each iteration brings a real change of value.
        p.RechtsRec.cSortDatumVierteljahr_i = (p.RechtsRec.cSortDatumVierteljahr_i + 1) % 4;
        r->UpdateElement(&p.RechtsRec.cSortDatumVierteljahr_i);
        r->Aktualisieren(true, false, false);
        Application->ProcessMessages();
    }
    // The panel was declared after the window and is destroyed first; without this reset a hook
    // called while the window goes would reach a dead panel.
    f.panel = nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    if (!kv::bench::StarteBenchmarks(argc, argv)) return 1;
    kv::test::TLEProgramm programm;
    if (!kv::bench::StarteProgramm(programm, {EntryPanesModule(), EntryLayoutModule(), EntrySettingsModule()}))
        return 1;
    // The current look: kept dialogs and right-hand panels.
    Setups().getLayout()->FarbschemaIntern = eFarbschemaBuntKV7;
    Setups().getLayout()->LayoutKv5_intern = 1;
    // Fetched only after StarteProgramm has succeeded and before the benchmarks run.
    g_logbuch = Projecte().getAktProject();
    benchmark::RegisterBenchmark("LE_Einstellungen_fuellen_und_zeigen", BM_DialogFuellenUndZeigen)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(50);
    benchmark::RegisterBenchmark("LE_Logliste_Seitenpanel_neu_nach_Aenderung", BM_SeitenpanelNachAenderung)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(50);
    kv::bench::LaufeBenchmarks();
    programm.Ende();
    return 0;
}
