// The working list read from 500 supplied and 200 own filters, each naming one of 5,000 awards of
// the catalogue (goal: at most 1 s), and the copy of a filter with 100 rules and 1,000 value lines
// to a new own filter (goal: at most 200 ms).
#include "awards/manage/award_manage_modules.h"
#include "awards/manage/dip_filter_fkt.h"
#include "awards/manage/tests/common/dip_listen_probe.h"
#include "awards/tables/award_tables_modules.h"
#include "awards/tables/dip_regel.h"
#include "core/core_modules.h"
#include "foundation/bench/common/bench_start.h"
#include "foundation/foundation_modules.h"
#include "platform/vcl/forms.h"
#include "storage/tests/common/tabellen_ordner.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

// Used in place of the award lists service, so that filters can be read without the real lists.
awtest::TDipListenProbe g_listen;

void Fuelle() {
    {
        // The catalogue is written first and closed with this block; the filters below refer to
        // its numbers 1 to 5000.
        awtest::TdbTestDiplom d(eDipDiplomEig);
        TCacheKlammer c(d, false, true);
        for (Integer i = 1; i <= 5000; ++i) d.Neu(i, u"Diplom " + IntToStr(i), u"Verband", u"DL");
    }
    for (enumDipFilter art : {eDipFilterKV, eDipFilterEig}) {
        TdbDipFilter f(art, eTreiberSQLite);
        TCacheKlammer c(f, false, true);
        for (Integer i = 0; i < (art == eDipFilterKV ? 500 : 200); ++i) {
            f.Clear();
            f.setName(u"Filter " + IntToStr(i));
            // Spreads the filters over the catalogue: i = 0 names award 1, i = 1 award 38, i = 136
            // award 33. As 37 and 5000 have no common factor, no two filters of a table share an
            // award, and each number stays within 1 to 5000.
            f.setDipNr(1 + (i * 37) % 5000);
            recPHListE l{};
            l.Kennz = 1;
            l.arr[0].opNr = 1;
            l.arr[0].FeldNr = 2;
            f.SetFilterBedRec(l);
            f.SpeicherFilter(true, true);
        }
    }
    TdbDipRegel r(eDipRegelKV, eTreiberSQLite);
    TCacheKlammer c(r, false, true);
    for (Integer i = 0; i < 100; ++i) {
        r.Clear();
        r.setRefFilter(1);
        // The first rule is a top rule and the other 99 hang below rule 1, so the copy also has to
        // carry over the links between rules. This relies on the first saved rule getting the
        // number 1.
        r.setRefRegel(i == 0 ? 0 : 1);
        r.setRegelTyp(u'B');
        recPHListE l{};
        l.Kennz = 1;
        l.arr[0].opNr = 1;
        l.arr[0].FeldNr = 2;
        r.SetRegelBedRec(l);
        r.SpeicherRegel(true, true);
    }
}

void BM_FilterEinlesen(benchmark::State& state) {
    // Each pass reads the whole working list again, as FilterEinlesen is called directly and not
    // through the flag test of the module's data step.
    for (auto _ : state) DipFilterFkt().FilterEinlesen();
    TdbDipFilter f(eDipFilter, eTreiberSQLite);
    state.counters["Filter"] = f.UsedRecs();
}

void BM_KopiereFilterRegeln(benchmark::State& state) {
    TdbDipFilter quelle(eDipFilter, eTreiberSQLite);
    quelle.Clear();
    for (auto _ : state) {
        state.PauseTiming();
        TStringList zeilen;
        for (Integer i = 0; i < 1000; ++i) zeilen.Add(Strings().Str(1 + i % 100, 8) + u"  1 1Wert " + IntToStr(i));
        // Each pass gets a new own filter as its target, saved before the clock goes on, so that
        // the copied rules have a filter to belong to.
        TdbDipFilter ziel(eDipFilterEig, eTreiberSQLite);
        ziel.Clear();
        ziel.SpeicherFilter(true, false);
        // From here on only the copy and the freeing of the pass's local objects are timed.
        state.ResumeTiming();
        KopiereFilterRegeln(1, u'H', zeilen, quelle, ziel);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (!kv::bench::StarteBenchmarks(argc, argv)) return 1;
    TModulListe module;
    for (TModul& m : CoreModule())
        if (m.Name != "core.program") module.push_back(std::move(m));
    for (TModulListe t : {AwardsTablesModule(), AwardsManageModule()})
        for (TModul& m : t) {
            m.Braucht = {"core.facade"};
            // Without the data step the module run does not read filters at its start; the first
            // benchmark does that itself.
            m.DatenOffen = nullptr;
            module.push_back(std::move(m));
        }
    TModulLauf lauf({FoundationModule(), std::move(module)});
    lauf.Start();
    {
        TTabellenOrdner ordner("kvawbench");
        ordner.Unterordner({"DirDiplom", "DirTemp"});
        // Lasts until the end of the block, so the real role is back before the modules are
        // stopped.
        TRolleEinsatz<IDipListen> einsatz(DipListenRolle(), g_listen);
        Fuelle();
        // Registered first, since the copy benchmark opens the working table that this one fills.
        benchmark::RegisterBenchmark("Diplomfilter/FilterEinlesen_500_und_200", BM_FilterEinlesen)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("Diplomfilter/KopiereFilterRegeln_100_Regeln", BM_KopiereFilterRegeln)
            ->Unit(benchmark::kMillisecond);
        kv::bench::LaufeBenchmarks();
        ordner.Schliesse();
    }
    lauf.Ende();
    return 0;
}
