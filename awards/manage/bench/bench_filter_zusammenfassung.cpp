// The rule editor's summary page of an own filter with 50 rules (ten top rules of each type with
// sub-rules below them, each with two conditions, an exception with two conditions and a value
// file of 100 lines): one build of the text (goal: at most 200 ms).
#include "awards/manage/award_manage_modules.h"
#include "awards/manage/filter_editor.h"
#include "awards/tables/award_tables_modules.h"
#include "awards/tables/dip_filter.h"
#include "awards/tables/dip_regel.h"
#include "entry/panes/panes_modules.h"
#include "entry/window/tests/common/le_programm.h"
#include "foundation/bench/common/bench_start.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/classes.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/richedit.h"
#include "storage/record_text.h"
#include "tables/prefix/prefix_record.h"
#include "tables/projects/project_list.h"
#include "ui/lists/lists_modules.h"
#include "ui/reftables/reftables_modules.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace {

// Points to a local of main that outlives the benchmark runs; it is set just before the benchmark
// is registered.
TdbDipFilter* g_filter = nullptr;

void Bedingungen(recPHListE& l, Byte kennz) {
    // Everything is reset first, so that a list used again for the next rule keeps nothing from
    // the last one. The second condition gets an operator and a field but no text.
    l = recPHListE{};
    l.Kennz = kennz;
    l.arr[0].opNr = 1;
    l.arr[0].FeldNr = 2;
    kv::detail::Setze(l.arr[0].bedingung, u"DL");
    l.arr[1].opNr = 9;
    l.arr[1].FeldNr = 3;
}

void BM_Zusammenfassung(benchmark::State& state) {
    // The editor is built once, outside the timing, so only the making of the summary text is
    // measured.
    TFilterEditor_ e(Application, Projecte().getAktProject(), g_filter);
    for (auto _ : state) e.ZeigeZusammenfassung();
    // At least four lines for each of the 50 rules, 200 in all; fewer means that rules were left
    // out.
    if (e.memoZF->Lines().Count() < 50 * 4) state.SkipWithError("the summary lacks rules");
    state.SetLabel("Ziel 200 ms");
}

}  // namespace

int main(int argc, char** argv) {
    if (!kv::bench::StarteBenchmarks(argc, argv)) return 1;
    SetzeCtyDatei(Utf8ToString((std::filesystem::path(__FILE__).parent_path() / "../../../data/cty/cty.csv").string()));
    kv::test::TLEProgramm programm;
    if (!kv::bench::StarteProgramm(programm, {UiListsModule(), UiReftablesModule(), EntryPanesModule(),
                                   AwardsTablesModule(), AwardsManageModule()}))
        return 1;
    // The award folder has to exist before the value file is written below.
    kv::detail::LegeDiplomOrdnerAn();
    TdbDipFilter f(eDipFilter, eTreiberSQLite);
    f.Clear();
    f.setName(u"Bench");
    f.setEig(u'E');
    // The letter E and the number 990001 together tie the filter to its rules and its value file,
    // so the same pair must be used in all three places.
    f.setRefOrig(990001);
    f.setDatumIndex(2);
    f.setDatumVon(737000);
    f.setGueltigkeitindex(4);
    f.setGueltigkeitAnz(3);
    f.setAusnahmenindex(1);
    f.setAusnahmenChecked(2, true);
    f.setAusnahmenAnz(1, 2);
    recPHListE l{};
    Bedingungen(l, 1);
    f.SetFilterBedRec(l);
    f.SpeicherFilter(true, false);
    TStringList werte;
    {
        TdbDipRegel r(eDipRegelEig, eTreiberSQLite);
        // Clears rules that a run stopped halfway may have left, so that the filter has just the
        // 50 added here.
        r.LoescheVonFilter(990001);
        // Holds the number of the last saved rule of each type A, B and C. An entry is 0 until its
        // type has a rule, so i = 1 and 2 also become top rules, while i = 3 goes below rule 0 of
        // type A.
        Integer eltern[3] = {0, 0, 0};
        for (int i = 0; i < 50; ++i) {
            const Char typ = u"ABC"[i % 3];
            r.Clear();
            r.setRegelTyp(typ);
            r.setRefFilter(990001);
            // Every fifth rule a top rule, the others below the last rule of their type.
            r.setRefRegel(i % 5 == 0 ? 0 : eltern[i % 3]);
            r.setAAnzahl(20);
            r.setAEinzelAnz(1, 2);
            r.setBAnzahl(40);
            r.setCWort(u"ABC");
            r.setCNr(i % 2 ? u"L" : u"1");
            Bedingungen(l, typ == u'A' ? 7 : 1);
            // Takes out the text that Bedingungen put in. The value for this condition comes from
            // the line added below, which carries the same Kennz and the condition number 1.
            kv::detail::Setze(l.arr[0].bedingung, String());
            r.SetRegelBedRec(l);
            r.SpeicherRegel(true, false);
            // Read after saving, because the value lines and later sub-rules need the number the
            // rule has in the table.
            eltern[i % 3] = r.getAutore();
            // Two lines per rule make the 100 lines of the value file: one for the first condition
            // and one with the fixed mark 99.
            werte.Add(Strings().Str(r.getAutore(), 8) + Strings().Str(Integer{l.Kennz}, 3) + Strings().Str(Integer{1}, 2) + u"Wert");
            werte.Add(Strings().Str(r.getAutore(), 8) + u" 99 1anderer");
        }
    }
    SchreibeWertZeilen(FilterWertDatei(u'E', 990001), werte);
    g_filter = &f;
    benchmark::RegisterBenchmark("Filter_Zusammenfassung_50Regeln", BM_Zusammenfassung)->Unit(benchmark::kMillisecond)->Iterations(5);
    kv::bench::LaufeBenchmarks();
    {
        // The rules are removed again and the table is closed while the program is still running.
        TdbDipRegel r(eDipRegelEig, eTreiberSQLite);
        r.LoescheVonFilter(990001);
    }
    programm.Ende();
    return 0;
}
