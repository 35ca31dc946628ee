// The award catalogue list over 5,000 awards: one page of rows built with the "F" mark of every
// row on a real list control (goal: at most 30 ms); and one text read out of a 2 MB "KVDIPTE.DAT"
// (goal: at most 20 ms).
#include "awards/manage/award_manage_modules.h"
#include "awards/manage/dip_listen.h"
#include "awards/tables/award_tables_modules.h"
#include "awards/tables/dip_katalog.h"
#include "awards/tables/dip_texte_fkt.h"
#include "entry/panes/panes_modules.h"
#include "entry/window/tests/common/le_programm.h"
#include "foundation/bench/common/bench_start.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/forms.h"
#include "ui/browser/qkbrow.h"
#include "ui/lists/lists_modules.h"
#include "ui/reftables/reftables_modules.h"
#include "ui/widgets/qk_form.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {

constexpr Integer kDiplome = 5000;
// Rows in one page; also the number of marks the benchmark demands.
constexpr Integer kSeite = 40;

void BM_KatalogSeite(benchmark::State& state) {
    TqkForm form(nullptr);
    form.SetBounds(0, 0, 900, 700);
    auto* brow = new TqkBrow(&form);
    brow->SetAlign(alClient);
    TdbDipDiplom tabelle(eDipDiplomEig, eTreiberSQLite);
    std::unique_ptr<TDatenBrowCtrl> ctrl;
    // Set before ctrl exists, because ctrl needs the browser for its construction. The lambda
    // therefore captures the pointer by reference and reads it when a row is built.
    brow->OnBuildRow = [&](RowRec& RR) { ctrl->DoBrowBuildRow(RR); };
    ctrl = std::make_unique<TDipDiplomBrowCtrl>(brow, false, &tabelle, &form, ebrLayoutLang);
    // The refs of one page in the list's order.
    std::vector<Integer> refs;
    // Collected outside the timed loop, so the measurement covers the building of rows and not the
    // walk through the table.
    for (bool ok = tabelle.Erste(6, eDBLimitAll, {}); ok && Integer(refs.size()) < kSeite; ok = tabelle.Naechste(false, true))
        refs.push_back(tabelle.getAutore());
    Integer marken = 0;
    for (auto _ : state) {
        // Reset each round, so the check below sees the count of the last round instead of a sum
        // over all rounds.
        marken = 0;
        for (Integer ref : refs) {
            RowRec rr;
            rr.Ref = ref;
            brow->OnBuildRow(rr);
            // The emptiness test comes first, since an empty row has no first character to read;
            // it counts as unmarked.
            marken += !rr.Row.empty() && rr.Row[0] == 'F';
        }
    }
    // Also fails when the table yields fewer than 40 awards.
    if (marken != kSeite) state.SkipWithError("not every row of the page has its mark");
    state.SetLabel("Ziel 30 ms");
    state.counters["Zeilen"] = double(refs.size());
    // Released while the browser, table and form it was given still exist; the browser itself goes
    // with its owner, the form.
    ctrl.reset();
}

void BM_TextAus2MB(benchmark::State& state) {
    String text;
    Integer art = 0;
    // Key of text 4,000 out of 8,000: "00" followed by 200000 + 4000, so the entry lies in the
    // middle of the file.
    for (auto _ : state) art = DipTexteFkt().LeseEinenDiplomtext(u"00204000", text);
    if (art != 1 || text.empty()) state.SkipWithError("the text was not found");
    state.SetLabel("Ziel 20 ms");
}

}  // namespace

int main(int argc, char** argv) {
    if (!kv::bench::StarteBenchmarks(argc, argv)) return 1;
    kv::test::TLEProgramm programm;
    if (!kv::bench::StarteProgramm(programm, {UiListsModule(), UiReftablesModule(), EntryPanesModule(),
                                   AwardsTablesModule(), AwardsManageModule()}))
        return 1;
    {
        TdbDipDiplom d(eDipDiplomEig, eTreiberSQLite);
        // Brackets the 5,000 inserts and closes with the block, before a benchmark reads the
        // table.
        TCacheKlammer c(d, false, true);
        for (Integer i = 1; i <= kDiplome; ++i) {
            d.Clear();
            TDiplom t{};
            t.DipNr = i;
            t.Name = "Diplom " + std::to_string(i);
            t.DAusgeber = "Verband";
            t.DPrefix = "DL";
            d.SetRec(t);
            d.Add(eDBAddFastChecked);
        }
    }
    // Must come before the file is opened, as std::ofstream creates no folders.
    kv::detail::LegeDiplomOrdnerAn();
    {
        // About 2 MB: 8,000 texts of four lines each.
        std::ofstream f(StringToUtf8(DipTexteDateiEig()), std::ios::binary);
        // A text takes at most 256 bytes, 40 for the heading and three times 72 for the lines
        // below, so 8,000 make about 2.05 million. Binary mode keeps each "\r\n" as written.
        for (Integer i = 1; i <= 8000; ++i) {
            f << "00" << 200000 + i << "Ausschreibung des Diploms "
              << i << "\r\n";
            for (int z = 0; z < 3; ++z) f << std::string(70, char('a' + z)) << "\r\n";
        }
    }
    // No fixed number of iterations here: the library repeats both benchmarks until the timing is
    // stable.
    benchmark::RegisterBenchmark("Diplomlisten/KatalogSeite_5000", BM_KatalogSeite)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Diplomlisten/TextAus2MB", BM_TextAus2MB)->Unit(benchmark::kMillisecond);
    kv::bench::LaufeBenchmarks();
    programm.Ende();
    return 0;
}
