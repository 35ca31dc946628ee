// The spot lists on the running program's spot tables in a temporary folder, in a plain window that
// hosts the spot grid as the cluster window does: the DX list over 10,000 rows of "KVCI" from an
// empty grid to its first page shown (goal: at most 50 ms), a switch of the window kind (goal: at
// most 50 ms), one page of 40 rows painted (goal: at most 10 ms); and the DX archive with 100,000
// spots opened until it shows its newest spot (goal: at most 100 ms).
#include "cluster/cluster_archiv.h"
#include "cluster/cluster_brow.h"
#include "cluster/cluster_modules.h"
#include "cluster/cluster_tabellen.h"
#include "core/settings/setups.h"
#include "devices/link/devices_link_modules.h"
#include "foundation/bench/common/bench_start.h"
#include "foundation/dates.h"
#include "mainwin/window/tests/common/haupt_programm.h"
#include "platform/rtl/mainthread.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/panels.h"
#include "platform/vcl/dbcgrids.h"
#include "platform/vcl/grids.h"
#include "platform/vcl/window_effects.h"
#include "ui/browser/brow_anzeige.h"
#include "ui/browser/qkbrow.h"
#include "ui/lists/dbliste.h"
#include "ui/lists/lists_modules.h"
#include "ui/widgets/qk_form.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

using Uhr = std::chrono::steady_clock;

double Sekunden(Uhr::time_point t0) { return std::chrono::duration<double>(Uhr::now() - t0).count(); }

void Pumpe() {
    Application->ProcessMessages();
    CheckSynchronize(0);
}

// 10,000 rows of "KVCI" as the parser leaves them: three of four DX spots (every fifth of them an
// alarm), the rest announcements, over the last few hours on telnet 1.
void FuelleLiveTabelle(Integer n) {
    TdbCluster t(eCluster, eTreiberSQLite);
    t.LeereTabelle(false);
    TCacheKlammer cache(t, true, true);
    const Integer heute = Dates().Today();
    for (Integer i = 0; i < n; ++i) {
        const bool dx = i % 4 != 3;
        const String call = u"JA" + IntToStr(i % 10) + u"A" + String(1, Char(u'A' + i % 26));
        t.Clear();
        if (dx)
            t.SetS(u"DX de DL1ABC:     14025.0  " + call + u"       CQ CQ DX     1530Z");
        else
            t.SetS(u"To ALL de DL1ABC: hello " + IntToStr(i));
        t.SetDX(dx ? u'J' : Char(0));
        t.SetANN(dx ? Char(0) : u'J');
        t.SetAlarm(dx && i % 5 == 0 ? u'J' : Char(0));
        t.SetDXCall(dx ? call : String());
        t.SetDXCC(dx ? u"JA" : u"");
        t.SetFreq(dx ? 14.025 : 0);
        t.SetDatum(heute);
        t.SetZeit((i * 2) % 86400);
        t.SetZeit2((i * 2) % 86400);
        t.SetKanal(u'0');
        t.SetCltel(1);
        t.Add(eDBAddFast);
    }
}

void FuelleArchiv(Integer n) {
    TdbCluster t(eClusterDX, eTreiberSQLite);
    t.LeereTabelle(false);
    TCacheKlammer cache(t, true, true);
    const Integer heute = Dates().Today();
    for (Integer i = 0; i < n; ++i) {
        t.Clear();
        t.SetDatum(heute - 70 + i / 1440);
        t.SetZeit((i % 1440) * 60);
        t.SetDXCall(u"JA" + IntToStr(i % 10) + u"A" + String(1, Char(u'A' + i % 26)));
        t.SetDXCC(u"JA");
        t.SetFreq(14.025 + (i % 7) * 0.001);
        t.SetDeCall(u"DL1ABC");
        t.SetS(u"CQ CQ up 2");
        t.SetCltel(Byte(1 + i % 2));
        t.Add(eDBAddFast);
    }
}

// The window with the spot grid as the cluster window hosts it (list 66, host 1); 40 rows tall.
struct TListenFenster {
    TListenFenster() {
        form = std::make_unique<TqkForm>(nullptr);
        brow = new TqkBrow(form.get());
        brow->SetParent(form.get());
        brow->SetAlign(alClient);
        tabelle = std::make_unique<TdbCluster>(eCluster, eTreiberSQLite);
        ctrl = std::make_unique<TClusterBrowCtrl>(brow, 66, false, tabelle.get(), 1, false, form.get());
        brow->OnBuildRow = [this](RowRec& rr) { ctrl->DoBrowBuildRow(rr); };
        brow->OnInitSortList = [this] { ctrl->DoBrowInitSortList(); };
        brow->OnSetHeaderFooter = [this] { ctrl->DoBrowSetHeaderFooter(true, ctrl->aktgeraet); };
        brow->OnSortList2Key = [this](Integer i, TKeyStr& l, TKeyStr& h) { return ctrl->DoBrowSortList2Key(i, l, h); };
    }
    ~TListenFenster() {
        ctrl.reset();
        form.reset();
        tabelle.reset();
    }
    // Sized to show `zeilen` rows of the list.
    void Zeige(Integer zeilen) {
        form->SetBounds(0, 0, 1000, 200);
        form->Show();
        Pumpe();
        ctrl->UpdateBrow();
        Pumpe();
        for (Integer h = 600; Zeilen() < zeilen && h < 4000; h += 8) {
            form->SetBounds(0, 0, 1000, h);
            Pumpe();
        }
    }
    // The rows the list shows, as its grid or painted list lays them out.
    Integer Zeilen() const {
        TqkBrowAnzeigeCtrl* a = brow->AktiveAnzeige();
        TControl* c = a ? a->DBControl() : nullptr;
        if (auto* g = dynamic_cast<TDrawGrid*>(c)) return g->VisibleRowCount();
        if (auto* g = dynamic_cast<TDBCtrlGrid*>(c)) return g->RowCount();
        return 0;
    }
    std::unique_ptr<TqkForm> form;
    TqkBrow* brow = nullptr;
    std::unique_ptr<TdbCluster> tabelle;
    std::unique_ptr<TClusterBrowCtrl> ctrl;
};

void BM_DXListeErsteSeite(benchmark::State& state) {
    for (auto _ : state) {
        TListenFenster f;
        f.Zeige(40);
        const auto t0 = Uhr::now();
        f.ctrl->ClusterBrowSortClick(2, true);
        f.form->Repaint();
        state.SetIterationTime(Sekunden(t0));
        if (f.brow->GetCurrentKeyNr() != 3) state.SkipWithError("the DX list is not shown");
    }
    state.SetLabel("Ziel 50 ms");
}

void BM_Fensterwechsel(benchmark::State& state) {
    TListenFenster f;
    f.Zeige(40);
    f.ctrl->ClusterBrowSortClick(2, true);
    Pumpe();
    const Byte arten[] = {0, 3, 2, 4};  // monitor, alarm, DX, ANN/WWV
    size_t k = 0;
    for (auto _ : state) {
        const auto t0 = Uhr::now();
        f.ctrl->ClusterBrowSortClick(arten[k++ % std::size(arten)], true);
        f.form->Repaint();
        state.SetIterationTime(Sekunden(t0));
    }
    state.SetLabel("Ziel 50 ms");
}

// Range 0: the control that holds the rows; 1: the whole list with its header, footer and
// background panel; 2: an empty plain panel of the whole list's size, what the copy into a picture
// costs by itself.
void BM_SeiteMalen(benchmark::State& state) {
    const Integer art = Integer(state.range(0));
    const bool mitRahmen = art != 0;
    TListenFenster f;
    f.Zeige(40);
    f.ctrl->ClusterBrowSortClick(2, true);
    Pumpe();
    TqkBrowAnzeigeCtrl* a = f.brow->AktiveAnzeige();
    TPanel* leer = nullptr;
    if (art == 2) {
        leer = new TPanel(f.form.get());
        leer->SetParent(f.form.get());
        leer->SetBounds(0, 0, f.brow->Width(), f.brow->Height());
        leer->BringToFront();
        Pumpe();
    }
    TControl* c = art == 2 ? static_cast<TControl*>(leer) : mitRahmen ? f.brow : a ? a->DBControl() : nullptr;
    if (!c) {
        state.SkipWithError("the list has no row control");
        return;
    }
    TBitmap bild;
    const TRect flaeche(0, 0, c->Width(), c->Height());
    for (auto _ : state) {
        const auto t0 = Uhr::now();
        GrabControl(c, flaeche, bild);
        state.SetIterationTime(Sekunden(t0));
    }
    state.counters["zeilen"] = double(f.Zeilen());
    state.SetLabel(art == 2 ? "leeres Panel (Kopie allein)" : mitRahmen ? "ganze Liste, Ziel 10 ms" : "Zeilen, Ziel 10 ms");
}

void BM_ArchivOeffnen(benchmark::State& state) {
    Uhr::time_point t0;
    double bisNeuester = 0;
    Integer zeile = 0;
    SetDialogResponder([&](const TDialogRequest& r) {
        TDialogAnswer a;
        auto* d = dynamic_cast<TDatenListeForm*>(r.Form);
        if (!d) {
            a.Answered = false;
            return a;
        }
        d->Repaint();
        bisNeuester = Sekunden(t0);
        zeile = d->Brow->GetCurrentDatRef();
        a.Result = mrCancel;
        return a;
    });
    TdbCluster t(eClusterDX, eTreiberSQLite);
    const Integer neuester = t.Letzte(1, eDBLimitAll) ? t.getWorkRefNr() : -1;
    for (auto _ : state) {
        t0 = Uhr::now();
        ClusterDXFkt().ZeigeSpotArchiv();
        state.SetIterationTime(bisNeuester);
        if (zeile != neuester) state.SkipWithError("the archive does not stand on its newest spot");
    }
    SetDialogResponder({});
    state.SetLabel("Ziel 100 ms");
}

Integer Anzahl(const char* name, Integer vorgabe) {
    const char* e = std::getenv(name);
    return e && std::atoi(e) > 0 ? std::atoi(e) : vorgabe;
}

}  // namespace

int main(int argc, char** argv) {
    if (!kv::bench::StarteBenchmarks(argc, argv)) return 1;
    kv::test::THauptProgramm programm;
    if (!kv::bench::StarteProgramm(programm, {DevicesLinkModule(), UiListsModule(), ClusterModule()},
                                   "kv_bench_clusterlisten_"))
        return 1;
    Setups().getLayout()->FarbschemaIntern = eFarbschemaBuntKV7;
    Setups().getLayout()->LayoutKv5_intern = 1;
    Setups().InitCluster(false, false);
    FuelleLiveTabelle(Anzahl("KV_BENCH_SPOTS", 10000));
    FuelleArchiv(Anzahl("KV_BENCH_ARCHIV", 100000));
    benchmark::RegisterBenchmark("Cluster_DXListe_erste_Seite_10000", BM_DXListeErsteSeite)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(20);
    benchmark::RegisterBenchmark("Cluster_Fensterart_wechseln", BM_Fensterwechsel)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(40);
    benchmark::RegisterBenchmark("Cluster_Seite_40_Zeilen_malen", BM_SeiteMalen)
        ->Arg(0)
        ->Arg(1)
        ->Arg(2)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(50);
    benchmark::RegisterBenchmark("Cluster_DXArchiv_100000_oeffnen", BM_ArchivOeffnen)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(10);
    kv::bench::LaufeBenchmarks();
    programm.Ende();
    return 0;
}
