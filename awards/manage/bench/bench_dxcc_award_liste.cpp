// The DXCC award list and its summaries over an award table of 10,000 rows (997 entities, eleven
// bands, two modes): the list opened as the award tab opens it (renumbering in one cache, list
// built, first page read; goal at most 500 ms), the summary box of the selected award (kind 101,
// Mixed; goal at most 300 ms), the summary table built from the award table (goal at most
// 500 ms) and one page of 25 list rows with the entity's prefix look-up per row, the row readers
// kept open (goal at most 20 ms).
#include "awards/manage/dxcc_award_fkt.h"
#include "awards/manage/dxcc_award_liste.h"
#include "awards/manage/dxcc_award_modul.h"
#include "awards/manage/dxcc_award_summe.h"
#include "awards/tables/dxcc_award_modul.h"
#include "awards/tables/dxcc_award_tabelle.h"
#include "entry/panes/panes_modules.h"
#include "entry/window/tests/common/le_programm.h"
#include "foundation/bench/common/bench_start.h"
#include "foundation/dates.h"
#include "foundation/message_boxes.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/forms.h"
#include "storage/table_family.h"
#include "tables/prefix/prefix_finder.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"
#include "ui/browser/qkbrow.h"
#include "ui/lists/lists_modules.h"
#include "ui/widgets/qk_form.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

namespace {

// Borrowed from the project list in main, which has to set it before a list or a table is opened
// on it.
TdbProject* g_logbuch = nullptr;

void FuelleAward(Integer n) {
    TdbDXCCAward t(eDXCCAward, g_logbuch, eTreiberSQLite);
    // Each benchmark starts by emptying the table, so none depends on the rows or numbers another
    // one left.
    t.LeereTabelle(false);
    TCacheKlammer c(t, false, true);
    for (Integer i = 0; i < n; ++i) {
        t.Clear();
        t.SetDXCC(u"D" + IntToStr(i % 997));
        // The band letters run from a to k. Together with the 997 entities and two modes no
        // combination comes twice within 10,000 rows.
        t.SeteBand(Char(u'a' + i % 11));
        t.SeteMode(i % 2 ? eDXAWModeCW : eDXAWModePhone);
        t.SeteQSOCall(u"DL" + IntToStr(i));
        t.SeteQSODatum(Dates().DMYtoDate(1 + i % 28, 1 + i % 12, 2020));
        // Every third row gets this second date, 3,334 of the 10,000, so the table holds rows with
        // and without it.
        if (i % 3 == 0) t.SetbDatum(Dates().DMYtoDate(1, 6, 2021));
        t.SeteLand_(u"Land " + IntToStr(i % 997));
        t.Add(eDBAddFast);
    }
}

// A list on a form of its own, as the award tab holds it.
struct TListe {
    // The order of the members matters, since they are destroyed from the last to the first: the
    // controller goes before the table and the form it was given pointers to. The browser has the
    // form as its owner and is freed with it, so brow is a plain pointer.
    std::unique_ptr<TqkForm> form = std::make_unique<TqkForm>(nullptr);
    TqkBrow* brow = nullptr;
    std::unique_ptr<TdbDXCCAward> tabelle;
    std::unique_ptr<TDxccawardBrowCtrl> ctrl;
    TListe() {
        form->SetBounds(0, 0, 1200, 700);
        brow = new TqkBrow(form.get());
        brow->SetParent(form.get());
        brow->SetAlign(alClient);
        // The handlers capture this and reach the controller through it, so they may fire only
        // once ctrl is set at the end of the constructor. A TListe must also stay where it was
        // built, because a moved one would leave them pointing at the old place.
        brow->OnBuildRow = [this](RowRec& RR) { ctrl->DoBrowBuildRow(RR); };
        brow->OnSetHeaderFooter = [this] { ctrl->DoBrowSetHeaderFooter(); };
        brow->OnInitSortList = [this] { ctrl->DoBrowInitSortList(); };
        brow->OnSortList2Key = [this](Integer i, TKeyStr& L, TKeyStr& H) { return ctrl->DoBrowSortList2Key(i, L, H); };
        tabelle = std::make_unique<TdbDXCCAward>(eDXCCAward, g_logbuch, eTreiberSQLite);
        bool ohne = false;
        ctrl = std::make_unique<TDxccawardBrowCtrl>(brow, ohne, String(), g_logbuch, tabelle.get(), form.get());
    }
};

void BM_TabBetreten(benchmark::State& state) {
    FuelleAward(10000);
    for (auto _ : state) {
        // A new form, browser and controller in each pass, so the time includes building and
        // freeing them, as on a first visit to the tab.
        TListe l;
        // The rows are numbered before the list is built, so that the list already reads the new
        // numbers.
        DXCCAwardFkt().Neunummerierung(g_logbuch);
        l.ctrl->Reinit();
        l.ctrl->UpdateBrow();
        // Asks for the current row and keeps the compiler from dropping the result.
        benchmark::DoNotOptimize(l.brow->GetCurrentDatRef());
    }
    state.SetLabel("Ziel 500 ms");
}

void BM_ZusammenfassungArt101(benchmark::State& state) {
    FuelleAward(10000);
    Integer mixed = 0;
    for (auto _ : state) {
        // A fresh control in each pass, so no counts are carried over from the pass before.
        TDxccawardZFBoxCtrl c;
        c.InitDirekt(Application, g_logbuch, false, nullptr, nullptr, 0, 0, false);
        c.aktaward = 101;
        TDxccawardZFBoxRec R;
        c.ErmittleWerte(R);
        mixed = R.MB[kZFZeileMixed][0][0];
    }
    // The rows use D0 to D996, and 10,000 rows reach each of them, so Mixed must count 997
    // entities.
    if (mixed != 997) state.SkipWithError("the box counted the wrong entities");
    state.SetLabel("Ziel 300 ms");
}

void BM_Summentabelle(benchmark::State& state) {
    FuelleAward(10000);
    TListe l;
    // Works on the browser that l already set up. It is declared after l and so is destroyed
    // before it, while the browser still exists.
    TDxccawardZFListeBrowCtrl z(l.brow, g_logbuch, l.form.get(), true);
    for (auto _ : state) z.InitDB();
    // One row per entity is expected. The count is taken after the loop, so it also shows that
    // repeated builds do not pile up rows.
    if (TdbDXCCAward(eDXCCAwardTemp, nullptr, eTreiberSQLite).UsedRecs() != 997) state.SkipWithError("the summary table lacks rows");
    state.SetLabel("Ziel 500 ms");
}

void BM_Listenseite(benchmark::State& state) {
    FuelleAward(10000);
    TListe l;
    // Done once outside the timed loop, so the passes share one controller and the readers it
    // keeps open.
    l.ctrl->Reinit();
    l.ctrl->UpdateBrow();
    std::vector<Integer> refs;
    {
        TdbDXCCAward t(eDXCCAward, g_logbuch, eTreiberSQLite);
        // Collects the references of the first 25 rows in the order of key 1, or fewer if the
        // table ends sooner. The reader is closed with the block, before the timing starts.
        for (bool ok = t.Erste(1, eDBLimitAll, String()); ok && refs.size() < 25; ok = t.Naechste(true, true))
            refs.push_back(t.getWorkRefNr());
    }
    for (auto _ : state)
        for (Integer r : refs) {
            RowRec rr;
            // Only the reference is filled in; the controller has to fetch the row and build its
            // columns from it.
            rr.Ref = r;
            l.ctrl->DoBrowBuildRow(rr);
            benchmark::DoNotOptimize(rr.Row);
        }
    state.SetLabel("Ziel 20 ms");
}

}  // namespace

int main(int argc, char** argv) {
    if (!kv::bench::StarteBenchmarks(argc, argv)) return 1;
    SetzeCtyDatei(Utf8ToString((std::filesystem::path(__FILE__).parent_path() / "../../../data/cty/cty.csv").string()));
    kv::test::TLEProgramm programm;
    if (!kv::bench::StarteProgramm(programm, {UiListsModule(), EntryPanesModule(), {DXCCAwardTabellenModul(),
                                   DXCCAwardModul()}}))
        return 1;
    // The current hooks are copied and only the notice is replaced, so the other message boxes
    // keep their behaviour.
    TMessageDialogHooks boxen = MessageDialogHooks();
    boxen.Hinweis = [](const String&, const String&, const String&, bool, bool check) { return check; };
    SetMessageDialogHooks(boxen);
    g_logbuch = Projecte().getAktProject();
    // A single award bit is enough, as only the Mixed award is looked at here.
    g_logbuch->setDXCCSetupDip1(0x01);
    g_logbuch->setDXCCSetupDip2(0);
    benchmark::RegisterBenchmark("DXCCAwardListe_Tab_10000", BM_TabBetreten)->Unit(benchmark::kMillisecond)->Iterations(3);
    benchmark::RegisterBenchmark("DXCCAwardListe_Zusammenfassung101_10000", BM_ZusammenfassungArt101)->Unit(benchmark::kMillisecond)->Iterations(3);
    benchmark::RegisterBenchmark("DXCCAwardListe_Summentabelle_10000", BM_Summentabelle)->Unit(benchmark::kMillisecond)->Iterations(3);
    benchmark::RegisterBenchmark("DXCCAwardListe_Seite_25", BM_Listenseite)->Unit(benchmark::kMillisecond)->Iterations(10);
    kv::bench::LaufeBenchmarks();
    programm.Ende();
    return 0;
}
