// The DX-alarm panel in the QSO entry of the running program (its main window shown, a temporary
// data folder): the entry's right-hand panel rebuilt while it stands open at its DX-alarm group,
// the panel described and its controls made (goal: at most 100 ms); one reaction of the panel
// with its save into "KVCS" and the window, QSL, statistics, cluster and layout settings (goal: at
// most 30 ms). Run through scripts/with-keyring.sh (the start reads the keyring).
#include "cluster/cluster_modules.h"
#include "cluster/cluster_rechts.h"
#include "core/settings/setups.h"
#include "devices/link/devices_link_modules.h"
#include "foundation/dictionary.h"
#include "entry/panes/panes_modules.h"
#include "entry/window/le_zusatz_intern.h"
#include "entry/window/tests/common/le_bench.h"
#include "foundation/bench/common/bench_start.h"
#include "platform/rtl/mainthread.h"
#include "platform/vcl/forms.h"
#include "tables/projects/project.h"
#include "ui/lists/lists_modules.h"
#include "ui/rightpanel/rechts_ctrl_basis.h"
#include "ui/rightpanel/rechts_le.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

using Uhr = std::chrono::steady_clock;

TLogEingabeAM* g_le = nullptr;

void Pumpe(int n = 5) {
    for (int i = 0; i < n; ++i) {
        Application->ProcessMessages();
        CheckSynchronize(0);
    }
}

TRechtsCtrlBasis* Rechts() { return g_le ? dynamic_cast<TRechtsCtrlBasis*>(g_le->RechtsCtrl()) : nullptr; }
TClusterControlRechtsCtrl* Panel() {
    TLogeingamControlRechtsCtrl* lr = g_le ? LERechts(g_le) : nullptr;
    return lr ? dynamic_cast<TClusterControlRechtsCtrl*>(lr->ClusterControlRechtsCtrl.get()) : nullptr;
}

// The entry's panel open at its DX-alarm group, as the cluster pane's "Setup" leaves it.
bool OeffneGruppe() {
    TRechtsCtrlBasis* r = Rechts();
    TLogeingamControlRechtsCtrl* lr = g_le ? LERechts(g_le) : nullptr;
    if (!r || !lr) return false;
    if (!r->IsOpen()) r->BtnRechtsEinAusClick(nullptr);
    for (int i = 0; i < 400 && !(r->IsOpen() && !r->beimoeffnen); ++i) Pumpe(1);
    if (!lr->IDRec.ID_Gruppe_ZARador) return false;
    r->OeffneGruppeManuell(lr->IDRec.ID_Gruppe_ZARador);
    Pumpe();
    return Panel() != nullptr;
}

void BM_PanelAufbau(benchmark::State& state) {
    if (!OeffneGruppe()) {
        state.SkipWithError("the entry has no DX-alarm group");
        return;
    }
    TRechtsCtrlBasis* r = Rechts();
    for (auto _ : state) {
        const auto t0 = Uhr::now();
        r->Aktualisieren(false, true, true);
        state.SetIterationTime(std::chrono::duration<double>(Uhr::now() - t0).count());
        if (!Panel() || Panel()->IDRec.ID_Gruppe_Kanaele <= 0) state.SkipWithError("the panel was not built");
    }
    state.SetLabel("Ziel 100 ms");
}

// A tick in the DX-spot mode list, as a click gives it: the reaction reads every control back,
// keeps the alarm modes in step, renews the summaries and saves.
void BM_ReaktionMitSpeichern(benchmark::State& state) {
    if (!OeffneGruppe()) {
        state.SkipWithError("the entry has no DX-alarm group");
        return;
    }
    TRechtsCtrlBasis* r = Rechts();
    TClusterControlRechtsCtrl* p = Panel();
    TClusterRechtsRec& R = p->RechtsRec;
    // The list's group and chapter opened, as a user opens them.
    Integer id = -1;
    for (size_t j = 0; j < r->arr.size(); ++j)
        if (r->arr[j].varpointer == &R.varmodi_s) id = Integer(j);
    auto finde = [&]() -> TControl* {
        for (TWinControl* box : {r->Form_ScrollboxRechtsEinstellungenBox, r->Form_PanelRechtsEinstellungenObenInner})
            for (Integer k = 0; box && k < box->ComponentCount(); ++k)
                if (auto* c = dynamic_cast<TControl*>(box->Components(k)); c && c->Tag() == id + 1) return c;
        return nullptr;
    };
    TControl* liste = nullptr;
    if (id >= 0) {
        Integer g = id;
        while (g >= 0 && r->arr[size_t(g)].Feldattribut != eRechtsCtrlGruppe) --g;
        if (g >= 0) r->OeffneGruppeManuell(r->arr[size_t(g)].Caption);
        Pumpe();
        liste = finde();
        for (Integer k = id; !liste && k > g; --k)
            if (r->arr[size_t(k)].Feldattribut == eRechtsCtrlKapitelBtn) {
                r->KapitelEinAus(k);
                Pumpe();
                liste = finde();
                break;
            }
    }
    if (!liste) {
        state.SkipWithError("the mode list has no control");
        return;
    }
    bool an = false;
    for (auto _ : state) {
        R.varmodi_s[1] = an ? u'1' : u'0';
        an = !an;
        r->UpdateElement(&R.varmodi_s);
        const auto t0 = Uhr::now();
        p->RechtsAnpassen(liste);
        state.SetIterationTime(std::chrono::duration<double>(Uhr::now() - t0).count());
    }
    state.SetLabel("Ziel 30 ms");
}

}  // namespace

int main(int argc, char** argv) {
    if (!kv::bench::StarteBenchmarks(argc, argv)) return 1;
    kv::test::TBenchHauptProgramm programm;
    const auto vorbereiten = [](TdbProject& lb) {
        Setups().getLayout()->FarbschemaIntern = eFarbschemaBuntKV7;
        Setups().getLayout()->LayoutKv5_intern = 1;
        Setups().getWeitere()->Rechts_Expertenmodus = true;
        kv::test::FuelleBenchLogbuch(lb, 1000);
        // The entry shows its cluster pane, which brings the DX-alarm group into its panel.
        lb.setLEAnzeigeUnten1(efCluster, eLELayoutStd);
        lb.Change(eDBChangeStd, u"bench");
    };
    if (!programm.Start(vorbereiten, {EntryPanesModule(), DevicesLinkModule(), UiListsModule(), ClusterModule()})) return 1;
    programm.haupt->SetRechtsCtrlAktiv();
    g_le = kv::test::EntryAufHaupttab(programm.logbuch);
    if (!g_le) {
        std::fprintf(stderr, "the entry could not be opened\n");
        return 1;
    }
    Pumpe(20);
    benchmark::RegisterBenchmark("ClusterRechts_Aufbau_in_der_Eingabe", BM_PanelAufbau)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(20);
    benchmark::RegisterBenchmark("ClusterRechts_Reaktion_mit_Speichern", BM_ReaktionMitSpeichern)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(40);
    kv::bench::LaufeBenchmarks();
    return 0;
}
