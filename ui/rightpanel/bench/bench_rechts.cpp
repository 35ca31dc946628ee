// A window's description of a 900-element panel, the change test against the last build and the
// settings index, as one refresh runs them.
#include "core/settings/setups.h"
#include "platform/rtl/sysutils.h"
#include "ui/rightpanel/rechts_ctrl_basis.h"

#include <benchmark/benchmark.h>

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
void Beschreibe(TBenchRechtsCtrl& p, Variablen& v) {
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

}  // namespace
