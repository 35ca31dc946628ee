// The device pages of the program settings on the running program: a menu switch to the CAT page
// with its four transceiver tabs filled and the page made (goal: at most 50 ms), one tick of the
// CAT test timer, whose read asks a scripted transceiver on a pseudo-terminal (goal: at most
// 20 ms), and closing the dialog with the devices put back as they were at its start, without
// the delayed close (goal: at most 100 ms). The station's devices are stand-ins of the device
// interfaces, the rig control one that talks over the pseudo-terminal.
#include "core/settings/setups.h"
#include "entry/layout/layout_modules.h"
#include "entry/panes/panes_modules.h"
#include "entry/settings/settings_modules.h"
#include "entry/window/tests/common/le_programm.h"
#include "foundation/bench/common/bench_start.h"
#include "platform/vcl/forms.h"
#include "settings/einstellungen_ctrl.h"
#include "settings/einstellungen_form.h"
#include "settings/seite_cat.h"
#include "settings/bench/bench_programm.h"
#include "settings/settings_dialog_modules.h"
#include "settings/tests/common/pty_trx.h"
#include "ui/lists/lists_modules.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// Four transceivers of four makers.
void VierTransceiver() {
    ToSetupGeraete g = *Setups().getGeraete();
    const Byte maker[5] = {0, 2, 2, 2, 2};
    const char16_t* typ[5] = {u"", u"TS-590", u"TS-2000", u"TS-590", u"TS-2000"};
    for (Integer n = 1; n <= 4; ++n) {
        g.CAT.EinCAT[n].Hersteller = maker[n];
        g.CAT.EinCAT[n].Typname = typ[n];
        g.CAT.EinCAT[n].RS232.Baud = u"9600";
    }
    g.CAT.CAT_Nr = 1;
    Setups().setGeraete(g);
}

TPanel* MenueEintrag(TEinstellungenKVForm& f, enumEinstellungSeite s) {
    for (TPanel* p : f.menue)
        if (p->Tag() == f.Tab(s)->Tag()) return p;
    return nullptr;
}

// The rig control's type table as far as the page asks it.
template <class Basis>
struct TMitTypen : Basis {
    using Basis::Basis;
    void GetTRXTypen(TStringList& t, Integer m) override {
        if (m == 2)
            for (auto* x : {u"TS-480", u"TS-590", u"TS-890", u"TS-990", u"TS-2000"}) t.Add(x);
    }
    bool GetTRXBaudUndCIV(Integer, TStringList& b, Integer, Integer t, const String&, String&, Integer& nr) override {
        for (auto* x : {u"4800", u"9600", u"19200", u"38400", u"57600", u"115200"}) b.Add(x);
        nr = b.Count() - 1;
        return t >= 0;
    }
};

void BM_WechselZurCatSeite(benchmark::State& state) {
    TMitTypen<kv::test::TCatProbe> cat;
    kv::test::TGeraeteEinsatz geraete;
    geraete.cat = &cat;
    VierTransceiver();
    for (auto _ : state) {
        state.PauseTiming();
        TEinstellungenKVCtrlProgramm c(eProgEinstStartNone);
        TEinstellungenKVForm f(Application, &c, eProgEinstStartNone);
        TEinstellungenKVCtrlRec R;
        c.InitDatenRec(R);
        f.DatenInForm(R, false);
        f.Show();
        Application->ProcessMessages();
        TPanel* eintrag = MenueEintrag(f, eSeiteCat);
        state.ResumeTiming();
        f.panelMenueAllgemeinClick(eintrag);
        f.Repaint();
        state.PauseTiming();
        if (f.AktiveSeite() != eSeiteCat || !f.seitenformen[eSeiteCat]) state.SkipWithError("no CAT page");
        f.Hide();
        state.ResumeTiming();
    }
}

void BM_CatTestTakt(benchmark::State& state) {
    kv::test::TPtyTransceiver trx;
    TMitTypen<kv::test::TPtyCat> cat(trx.Pfad());
    kv::test::TGeraeteEinsatz geraete;
    geraete.cat = &cat;
    VierTransceiver();
    TEinstellungenKVCtrlProgramm c(eProgEinstStartNone);
    TEinstellungenKVForm f(Application, &c, eProgEinstStartCAT);
    f.pages->SetActivePage(f.Tab(eSeiteCat));
    TEinstellungenKVCtrlRec R;
    c.InitDatenRec(R);
    f.DatenInForm(R, false);
    auto* s = dynamic_cast<TEinstellungenKVFormCAT*>(f.seitenformen[eSeiteCat].get());
    String text;
    if (!s || !c.ConCat(1, text)) {
        state.SkipWithError("no test connection");
        return;
    }
    for (auto _ : state) s->TimerCATTimer();
    if (s->lblQrgcat->Caption() != u"14.074") state.SkipWithError("no frequency read");
    c.DiscCat(false, nullptr);
}

struct TBenchGeraet : kv::test::TCatProbe {
    bool offen = true;
    bool isOpen() override { return offen; }
    bool open(String&, std::function<void()>, bool) override { return offen = true; }
    void close(bool, const String&, bool) override { offen = false; }
};
struct TBenchKeyer : kv::test::TKeyerProbe {
    bool offen = true;
    bool isOpen() override { return offen; }
    bool OpenArt(enumKeyerTyp, Byte, std::function<void()>) override { return offen = true; }
    void close(bool) override { offen = false; }
};
struct TBenchGPS : kv::test::TGPSProbe {
    bool offen = false;
    bool isOpen() override { return offen; }
    bool open(TTimer*, bool) override { return offen = true; }
    void close(TTimer* t, bool) override {
        if (t) t->SetEnabled(false);
        offen = false;
    }
};

void BM_SchliessenMitGeraeten(benchmark::State& state) {
    TMitTypen<TBenchGeraet> cat;
    TBenchKeyer keyer;
    TBenchGPS gps;
    kv::test::TGeraeteEinsatz geraete;
    geraete.cat = &cat;
    geraete.keyer = &keyer;
    geraete.gps = &gps;
    VierTransceiver();
    for (auto _ : state) {
        state.PauseTiming();
        cat.offen = keyer.offen = true;
        TEinstellungenKVCtrlProgramm c(eProgEinstStartNone);
        TEinstellungenKVForm f(Application, &c, eProgEinstStartGPS);
        f.pages->SetActivePage(f.Tab(eSeiteGPS));
        TEinstellungenKVCtrlRec R;
        c.InitDatenRec(R);
        f.DatenInForm(R, false);
        f.Show();
        Application->ProcessMessages();
        gps.offen = true;  // a test left open on the GPS page
        state.ResumeTiming();
        f.CloseQuery();
        f.Hide();
        state.PauseTiming();
        if (gps.offen || !cat.offen || !keyer.offen) state.SkipWithError("devices not put back");
        state.ResumeTiming();
    }
}

}  // namespace

int main(int argc, char** argv) {
    kv::test::TLEProgramm programm;
    if (!kv::bench::StarteEinstellungenProgramm(programm, argc, argv)) return 1;
    benchmark::RegisterBenchmark("Einstellungen_Wechsel_zur_CAT_Seite", BM_WechselZurCatSeite)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(30);
    benchmark::RegisterBenchmark("Einstellungen_CAT_Testtakt", BM_CatTestTakt)->Unit(benchmark::kMillisecond)->Iterations(50);
    benchmark::RegisterBenchmark("Einstellungen_Schliessen_mit_Geraeten", BM_SchliessenMitGeraeten)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(30);
    kv::bench::LaufeBenchmarks();
    programm.Ende();
    return 0;
}
