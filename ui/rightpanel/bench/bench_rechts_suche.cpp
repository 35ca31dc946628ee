// The settings search scoring 20,000 index lines (own panel, functions, other areas) for a text of
// three words into the three lists (figure: at most 20 ms), and opening a group of 100 elements
// that is not built yet: build, fill and lay out (figure: at most 150 ms).
#include "core/facade/program_facade.h"
#include "core/settings/setups.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "ui/layout/layout_modul.h"
#include "ui/rightpanel/rechts_ctrl_basis.h"
#include "ui/rightpanel/rechts_suche_dienste.h"
#include "ui/widgets/qk_form.h"
#include "ui/widgets/ui_modul.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Times two separate jobs of the settings panel, and this class opens up the base's build, fill
// and layout steps so that they can be called one by one. The search benchmark gives the panel a
// made-up index and supplies two further lists through the search services. The group benchmark
// places a panel on a bare form and measures the three steps in their required order. Both need
// the modules that Umgebung starts.
class TBenchPanel : public TRechtsCtrlBasis {
public:
    using TRechtsCtrlBasis::TRechtsCtrlBasis;
    using TRechtsCtrlBasis::Aufbau;
    using TRechtsCtrlBasis::DatenInForm;
    using TRechtsCtrlBasis::Layout;
};

struct Umgebung {
    Umgebung() {
        Application->Initialize();
        SetupsModulStart();
        ProgrammFktModulStart();
        UiModulStart();
        LayoutModulStart();
    }
    // Ends the modules in the reverse order of their start, so later ones go before those started
    // ahead of them.
    ~Umgebung() {
        LayoutModulEnde();
        UiModulEnde();
        ProgrammFktModulEnde();
        SetupsModulEnde();
    }
};

// An empty event, passed wherever an element needs no handler.
const TNotifyEvent kein;

void BM_SucheBewerten(benchmark::State& state) {
    Umgebung u;
    bool b[50] = {};
    TBenchPanel p(nullptr, eHauptModul_Log);
    p.ResetArr(false);
    for (int g = 0; g < 50; ++g) {
        p.AddStdGruppe(u"Gruppe " + IntToStr(g), u"", false, kein, u"", eRechtsCtrlFeldtypNone, nullptr, kein);
        p.AddStdSwitch(u"Rahmen der Anzeige " + IntToStr(g), &b[g], kein, false, false, eRechtsCtrlEinstellungenMitte);
        p.AddStdEndGruppe();
    }
    p.AddStdRest(false);
    // 5,000 lines of the panel's own index, 5,000 function lines, 10,000 lines of other areas.
    TStringList eigene, funktionen, weitere;
    for (int k = 0; k < 5000; ++k) {
        // Repeats every 50 lines: k = 0 gives 2, k = 49 gives 247 and k = 50 gives 2 again, so 100
        // lines share each element number.
        Integer el = 2 + 5 * (k % 50);
        // Every third line carries ANZEIGE and the others BAND. For k = 1 the line is
        // "10;QSO-Liste;6;Gruppe;0;;7;RAHMEN1 BAND".
        eigene.Add(u"10;QSO-Liste;" + IntToStr(el - 1) + u";Gruppe;0;;" + IntToStr(el) + u";RAHMEN" + IntToStr(k) +
                   (k % 3 ? u" BAND" : u" ANZEIGE"));
        funktionen.Add(u"11;QSO-Eingabe;-1;;" + IntToStr(k) + u";Funktion " + IntToStr(k) + u";;BAND FARBE" +
                       IntToStr(k));
    }
    for (int k = 0; k < 10000; ++k)
        weitere.Add(u"" + IntToStr(1 + k % 19) + u";Bereich;" + IntToStr(k % 400) + u";Gruppe " + IntToStr(k % 400) +
                    u";0;;" + IntToStr(k) + u";ANZEIGE RAHMEN" + IntToStr(k));
    // Replaces the panel's own index after its elements were described, so the search runs over
    // the prepared 5,000 lines.
    p.tsElemente = std::make_unique<TStringList>();
    for (Integer k = 0; k < eigene.Count(); ++k) p.tsElemente->Add(eigene[k]);
    // Both services return pointers to local lists captured by reference, so they may be used only
    // while this function runs.
    RechtsSucheDienste().Funktionen = [&]() -> const TStringList* { return &funktionen; };
    RechtsSucheDienste().Einstellungen = [&]() -> const TStringList* { return &weitere; };
    p.Suchfeld = u"rahmen band anzeige";
    for (auto _ : state) {
        p.Suche(nullptr);
        benchmark::DoNotOptimize(p.ssuchergebnis_Weitere.size());
    }
    // Resets the services before the lists they refer to go out of scope.
    RechtsSucheDienste() = TRechtsSucheDienste{};
}
BENCHMARK(BM_SucheBewerten)->Unit(benchmark::kMillisecond);

void BM_GruppeOeffnen(benchmark::State& state) {
    Umgebung u;
    bool b[100] = {};
    for (auto _ : state) {
        state.PauseTiming();
        auto form = std::make_unique<TqkForm>(nullptr);
        form->SetBounds(0, 0, 800, 900);
        TPanel* bereich[8];
        for (TPanel*& x : bereich) {
            // The form owns these panels and frees them with itself, so the raw pointers are never
            // deleted here.
            x = new TPanel(form.get());
            x->SetParent(form.get());
        }
        auto p = std::make_unique<TBenchPanel>(form.get(), eHauptModul_Log);
        p->Form_PanelRechtsEinstellungenObenInner = bereich[0];
        p->Form_ScrollboxRechtsEinstellungenBox = bereich[1];
        p->Form_PanelRechtsEinstellungenUntenInner = bereich[2];
        p->Form_PanelRechtsHilfeObenInner = bereich[3];
        p->Form_PanelRechtsHilfeUntenInner = bereich[4];
        p->Form_PanelRechtsInfosObenInner = bereich[5];
        p->Form_PanelRechtsInfosUntenInner = bereich[6];
        p->Form_PanelRechtsSuchergebnisInner = bereich[7];
        p->ResetArr(false);
        p->AddStdGruppe(u"Gruppe", u"", false, kein, u"", eRechtsCtrlFeldtypNone, nullptr, kein);
        // Taken before the switches are added, because the last ID moves on with them. Build and
        // layout below both use it to name the group.
        const Integer g = p->GetLastID() + 1;
        for (int k = 0; k < 100; ++k)
            p->AddStdSwitch(u"Schalter " + IntToStr(k), &b[k], kein, false, true, eRechtsCtrlEinstellungenMitte);
        p->AddStdEndGruppe();
        p->mwidth = 500;
        // Builds the outer level while the clock is stopped, which leaves the group's content to
        // the measured call.
        p->Aufbau(-1, nullptr, false);
        state.ResumeTiming();
        // Order matters: the controls must exist before they can be filled, and the layout then
        // places the filled ones.
        p->Aufbau(g, nullptr, false);
        p->DatenInForm(nullptr);
        p->Layout(g, nullptr);
        state.PauseTiming();
        // The panel object goes first, since it still points to areas that the form frees.
        p.reset();
        form.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_GruppeOeffnen)->Unit(benchmark::kMillisecond);

}  // namespace
