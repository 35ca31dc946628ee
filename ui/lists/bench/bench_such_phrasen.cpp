// The phrase analysis of a search text of ten words over the twenty fields of a large list (the
// QSO list's fields and two more), with the value tests of the reference tables; and the whole
// run of the same text for comparison.
#include "tables/prefix/prefix_object.h"
#include "tables/ref/ref_settings.h"
#include "ui/lists/such_regel_manager.h"

#include <benchmark/benchmark.h>

namespace {

void Felder(TqkSuchRegelManager& m) {
    struct F {
        Integer nr;
        enumMatchOperator e;
        enumStrTest t;
        const char16_t* vonbis;
    };
    const F felder[] = {
        {14, eMatchGleich, eStrMode, u""},       {15, eMatchGleich, eStrBand, u""},
        {1, eMatchGleich, eStrDatumStd, u""},    {4, eMatchGleich, eStrCQ, u""},
        {21, eMatchGleich, eStrITU, u""},        {8, eMatchGleich, eStrUSStaat, u""},
        {5, eMatchGleich, estrKontinent, u""},   {7, eMatchBeginntMit, eStrDOK, u"3-"},
        {69, eMatchBeginntMit, eStrLDK, u"3-"},  {10, eMatchBeginntMit, eStrIOTA, u"2-"},
        {6, eMatchGleich, eStrLoc, u""},         {45, eMatchBeginntMit, eStrCall, u""},
        {3, eMatchBeginntMit, eStrDXCC4, u""},   {13, eMatchEnthaelt, eStrQSLS, u""},
        {12, eMatchEnthaelt, eStrQSLR, u""},     {19, eMatchEnthaelt, eStrName, u""},
        {20, eMatchEnthaelt, estrQTH, u""},      {29, eMatchEnthaelt, eStrRemarks, u""},
        {9, eMatchGleich, eStrUSCounty, u""},    {24, eMatchGleich, estrDIG, u""},
    };
    m.ResetFelder();
    for (const F& f : felder) m.AddFeld(f.nr, String(), f.e, f.t, false, f.vonbis, false);
}

// Ten words as the text preparation leaves them.
const char16_t* const kText = u"DXCC MIT BAND 20M SEIT 2020 CALL BEGINNTMIT DL NICHT";

void BM_AnalysierePhrasen(benchmark::State& state) {
    RegistriereRefTabellen();
    RegistrierePrefixTabellen();
    TqkSuchRegelManager m(nullptr, true);
    Felder(m);
    for (auto _ : state) {
        m.Arbeitssuchbegriff = kText;
        m.AnalysierePhrasen();
        benchmark::DoNotOptimize(m.Phrasen.data());
    }
    state.counters["phrasen"] = static_cast<double>(m.Phrasen.size());
}
BENCHMARK(BM_AnalysierePhrasen)->Unit(benchmark::kMillisecond);

void BM_SucheGanz(benchmark::State& state) {
    RegistriereRefTabellen();
    RegistrierePrefixTabellen();
    TqkSuchRegelManager m(nullptr, true);
    for (auto _ : state) {
        Felder(m);
        m.SetSuchbegriff(u"Zeige alle DXCC mit Band 20m seit 2020 Call beginnt mit DL");
        Integer limit = 0;
        benchmark::DoNotOptimize(m.execute(u"QSO,QSOs", limit, String()));
    }
}
BENCHMARK(BM_SucheGanz)->Unit(benchmark::kMillisecond);

}  // namespace
