// A window's description of a 900-element panel, the change test against the last build and the
// settings index, as one refresh runs them; and the same panel in a real window: the first open
// (build, fill, lay out; figure: at most 300 ms) and a refresh without change (at most 100 ms).
#include "core/facade/program_facade.h"
#include "core/settings/setups.h"
#include "foundation/bench/common/bench_start.h"
#include "foundation/foundation_modules.h"
#include "foundation/modules.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/forms.h"
#include "ui/layout/layout_modul.h"
#include "ui/rightpanel/rechts_ctrl_basis.h"
#include "ui/widgets/qk_form.h"
#include "ui/widgets/ui_modul.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

namespace {

class TBenchRechtsCtrl : public TRechtsCtrlBasis {
public:
    using TRechtsCtrlBasis::TRechtsCtrlBasis;
    using TRechtsCtrlBasis::ArrGeaendert;
    using TRechtsCtrlBasis::AufbauTsElemente;
    using TRechtsCtrlBasis::SichereArr;
};

struct Variablen {
    bool b[300] = {};
    String s[300];
    Integer i[300] = {};
};

// Four texts and 28 groups of 32 elements (nine switches, edits and selection boxes each, with the
// group's button, head, back link, paragraph and end): 900 elements.
void Beschreibe(TRechtsCtrlBasis& p, Variablen& v) {
    const TNotifyEvent kein;
    p.ResetArr(false);
    p.AddStdHeader(u"Einstellungen", u"");
    for (int t = 0; t < 4; ++t) p.AddStdLabel(u"Hinweis zur Anzeige " + IntToStr(t), eRechtsCtrlEinstellungenOben);
    for (int g = 0; g < 28; ++g) {
        p.AddStdGruppe(u"Gruppe " + IntToStr(g), u"", false, kein, u"", eRechtsCtrlFeldtypNone, nullptr, kein);
        for (int k = 0; k < 9; ++k) {
            int n = g * 9 + k;
            p.AddStdSwitch(u"Schalter für die Anzeige " + IntToStr(n), &v.b[n], kein, false, true,
                           eRechtsCtrlEinstellungenMitte);
            p.AddStdEdit(u"Text " + IntToStr(n), &v.s[n], kein, false, false, false, eRechtsCtrlEinstellungenMitte);
            p.AddStdComboauswahl(u"Auswahl " + IntToStr(n), u"\"eins\",\"zwei\",\"drei\"", &v.i[n], kein,
                                 eRechtsCtrlEinstellungenMitte);
        }
        p.AddStdEndGruppe();
    }
}

void BM_PanelAktualisieren(benchmark::State& state) {
    SetupsModulStart();
    Variablen v;
    for (int n = 0; n < 300; ++n) v.s[n] = u"Wert " + IntToStr(n);
    TBenchRechtsCtrl p(nullptr, eHauptModul_Log);
    Beschreibe(p, v);
    p.SichereArr();
    for (auto _ : state) {
        Beschreibe(p, v);
        bool neu = p.ArrGeaendert();
        p.AufbauTsElemente();
        benchmark::DoNotOptimize(neu);
    }
    state.counters["Elemente"] = double(p.arr.size() - 1);
    TStringList ts;
    p.GetTsElemente(ts);
    state.counters["Indexzeilen"] = ts.Count();
    SetupsModulEnde();
}
BENCHMARK(BM_PanelAktualisieren)->Unit(benchmark::kMillisecond);

struct Umgebung {
    Umgebung() {
        Application->Initialize();
        SetupsModulStart();
        ProgrammFktModulStart();
        UiModulStart();
        LayoutModulStart();
    }
    ~Umgebung() {
        LayoutModulEnde();
        UiModulEnde();
        ProgrammFktModulEnde();
        SetupsModulEnde();
    }
};

// A window that describes the 900 elements into its panel.
class TBenchFenster : public TqkForm {
public:
    using TqkForm::TqkForm;
    TRechtsCtrlBasis* panel = nullptr;
    Variablen* v = nullptr;
    void DoFormInitRechtsCtrl() override {
        if (panel && v) Beschreibe(*panel, *v);
    }
};

struct Fenster {
    std::unique_ptr<TBenchFenster> f;
    std::unique_ptr<TRechtsCtrlBasis> p;
    explicit Fenster(Variablen& v) : f(std::make_unique<TBenchFenster>(nullptr)) {
        f->SetBounds(0, 0, 1000, 900);
        f->Show();
        p = std::make_unique<TRechtsCtrlBasis>(f.get(), eHauptModul_Log);
        f->panel = p.get();
        f->v = &v;
    }
    ~Fenster() {
        p.reset();
        f.reset();
    }
};

void BM_PanelErstesOeffnen(benchmark::State& state) {
    Umgebung u;
    Variablen v;
    for (auto _ : state) {
        state.PauseTiming();
        auto w = std::make_unique<Fenster>(v);
        state.ResumeTiming();
        w->p->Aktualisieren(false, true, false);
        state.PauseTiming();
        w.reset();
        Application->ProcessMessages();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PanelErstesOeffnen)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_PanelUnveraendertAktualisieren(benchmark::State& state) {
    Umgebung u;
    Variablen v;
    Fenster w(v);
    w.p->Aktualisieren(false, true, false);
    Application->ProcessMessages();
    for (auto _ : state) w.p->Aktualisieren(false, false, false);
}
BENCHMARK(BM_PanelUnveraendertAktualisieren)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

// The foundation's service objects live while the benchmarks run.
int main(int argc, char** argv) {
    return kv::bench::LaufeMitModulen(argc, argv, {FoundationModule()});
}
