// The satellite pane's pass list for 100 satellites (goal: within 150 ms) and a forced redraw of
// the map pane with its repaint (goal: within 50 ms), in the running program on Qt's offscreen
// platform. The orbit computation and the map engine are the stand-ins of the tests (fixed rows,
// a plain painted world), so the figures are the pane's own share.
#include "entry/window/le_teile_null.h"
#include "entry/panes/bench/bench_start.h"
#include "entry/panes/le_aufteilung.h"
#include "entry/panes/le_karte.h"
#include "entry/panes/le_karten_rolle.h"
#include "entry/panes/le_sat.h"
#include "entry/panes/le_satelliten_rolle.h"
#include "entry/panes/panes_modules.h"
#include "entry/panes/tests/common/karte_proben.h"
#include "entry/window/tests/common/le_programm.h"
#include "foundation/bench/common/bench_start.h"

#include "platform/vcl/forms.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

namespace {

TLogEingabeAM* g_le = nullptr;

struct TLayoutProbe : TLENullLayout {};

void BM_SatPassliste100(benchmark::State& state) {
    TLEControlSat* s = LEControlSat(g_le);
    for (auto _ : state) {
        s->infosattimerTimer();
        Application->ProcessMessages();  // the list's rows are drawn
        benchmark::DoNotOptimize(s->satListBox->Count());
    }
    state.SetLabel("Ziel 150 ms");
}

void BM_KarteNeuZeichnen(benchmark::State& state) {
    TLEControlKarte* k = LEControlKarte(g_le);
    for (auto _ : state) {
        k->updateLEKarte(true, 0, false);
        Application->ProcessMessages();
    }
    state.SetLabel("Ziel 50 ms");
}

String Zeit(int minuten) {
    wchar_t b[8];
    std::swprintf(b, 8, L"%02d:%02d", (minuten / 60) % 24, minuten % 60);
    String s;
    for (const wchar_t* p = b; *p; ++p) s += static_cast<char16_t>(*p);
    return s;
}

}  // namespace

int main(int argc, char** argv) {
    kv::test::TLEProgramm programm;
    if (!StartePanesBench(argc, argv, programm)) return 1;
    std::vector<String> zeilen;
    for (int i = 0; i < 100; ++i)
        zeilen.push_back(kv::test::SatZeile(Zeit(i * 7), i % 9 == 0, Zeit(i * 7 + 12), u"SAT-" + IntToStr(i)));
    LETeileHooks().ErstelleLayout = [](TLogEingabeAM&) -> std::unique_ptr<TLELayout> {
        return std::make_unique<TLayoutProbe>();
    };
    // Stands in for the satellite module: 100 satellites, each view a probe with their passes.
    struct TSatelliten final : TLESatellitenNull {
        const std::vector<String>& zeilen;
        explicit TSatelliten(const std::vector<String>& z) : zeilen(z) {}
        std::unique_ptr<TLESatVerfolgung> Erzeuge(enumSatVonWo, TLogEingabeAM&, TWinControl*, bool,
                                                  const String&) override {
            auto s = std::make_unique<kv::test::TSatProbe>();
            s->zeilen = zeilen;
            return s;
        }
        Integer AnzahlSatelliten() override { return 100; }
    } satelliten(zeilen);
    TRolleEinsatz<ILESatelliten> satEinsatz(LESatellitenRolle(), satelliten);
    // Stands in for the map module: each map panel is a probe.
    struct TKarten final : TLEKartenNull {
        std::unique_ptr<TLEKartenPanel> ErzeugePanel(TLogEingabeAM& w, TWinControl* p) override {
            return std::make_unique<kv::test::TKartenProbe>(w, p);
        }
    } karten;
    auto kartenEinsatz = std::make_unique<TRolleEinsatz<ILEKarten>>(LEKartenRolle(), karten);
    TdbProject* logbuch = Projecte().getAktProject();
    logbuch->setLEAnzeigeUnten1(efKarte, eLELayoutStd);
    logbuch->setLEAnzeigeUnten2(efSat, eLELayoutStd);
    logbuch->setLEAnzeigeUnten3(efNone, eLELayoutStd);
    logbuch->setLEAnzeigerechts1(efNone, eLELayoutStd);
    logbuch->setLEAnzeigerechts2(efNone, eLELayoutStd);
    logbuch->Change(eDBChangeStd, u"bench");
    g_le = new TLogEingabeAM(nullptr, nullptr, eShowZuvuzev, eLEMneu, false, logbuch, false, false);
    g_le->SetBounds(0, 0, 1400, 900);
    g_le->Show();
    g_le->forminitok = true;
    Application->ProcessMessages();
    if (!LEControlSat(g_le) || !LEControlSat(g_le)->LESatAll || !LEControlKarte(g_le)) {
        std::fprintf(stderr, "the panes are not docked\n");
        delete g_le;
        programm.Ende();
        return 1;
    }
    // One run of each first: the list holds the 100 rows and the map panel was redrawn.
    LEControlSat(g_le)->infosattimerTimer();
    auto* karte = dynamic_cast<kv::test::TKartenProbe*>(LEControlKarte(g_le)->qkKarte.get());
    const int vorher = karte ? karte->updates : 0;
    LEControlKarte(g_le)->updateLEKarte(true, 0, false);
    if (LEControlSat(g_le)->satListBox->Count() != 100 || !karte || karte->updates != vorher + 1) {
        std::fprintf(stderr, "the pass list or the map redraw did not run\n");
        delete g_le;
        programm.Ende();
        return 1;
    }
    benchmark::RegisterBenchmark("LE_Sat_Passliste_100", BM_SatPassliste100)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("LE_Karte_NeuZeichnen", BM_KarteNeuZeichnen)->Unit(benchmark::kMillisecond);
    kv::bench::LaufeBenchmarks();
    delete g_le;
    LETeileHooks().ErstelleLayout = nullptr;
    kartenEinsatz.reset();
    programm.Ende();
    return 0;
}
