// Own statistic lists over a logbook of 100,000 QSOs (KV_BENCH_QSO sets the size) spread over every
// DXCC entity of the country file, 15 bands and 10 modes: the DXCC list with the first QSO of every
// band cell (goal 10 s), a locator list within 500 km of the own locator (goal 5 s), the DXCC list
// without first QSO (goal 1 s), and the first page of the result list of about 340 lines (goal
// 50 ms). The locator walk asks the counted names once per square of 32,400.
#include "entry/window/tests/common/le_programm.h"
#include "statistics/bench/common/stat_bench_programm.h"
#include "foundation/message_boxes.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/forms.h"
#include "statistics/db_statistik.h"
#include "statistics/stat_eigen_ergebnis.h"
#include "statistics/stat_eigen_listen.h"
#include "statistics/stat_eigen_tabellen.h"
#include "statistics/statistics_modules.h"
#include "statistics/statistiken.h"
#include "tables/prefix/prefix_finder.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"
#include "tables/qso/qso_tabelle.h"
#include "ui/browser/qkbrow.h"
#include "ui/widgets/qk_form.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <set>
#include <vector>

namespace {

// Fills the active logbook with generated QSOs, counts them into the statistic table and then
// times the list building over both. main sets g_logbuch once the program has started, and all the
// functions below read it. Each list run leaves its lines in the temporary list table, where
// Zeilen counts them afterwards, so the order is write, count, build, read.
TdbProject* g_logbuch = nullptr;
Integer g_anzahl = 100000;

String Z(Integer i) { return IntToStr(i); }

// SchreibeLogbuch indexes these two tables with the literal moduli 15 and 10; a change of their
// length has to be made there too.
const char16_t* const kFreq[] = {u"1.830",  u"3.550",  u"5.355",  u"7.010",  u"10.120", u"14.025", u"18.080", u"21.074",
                                 u"24.900", u"28.400", u"50.150", u"70.200", u"144.300", u"432.100", u"1296.2"};
const char16_t* const kMode[] = {u"CW", u"SSB", u"AM", u"FM", u"RTTY", u"FT8", u"FT4", u"PSK31", u"SSTV", u"JT65"};

void SchreibeLogbuch() {
    // One entry per DXCC entity, in the order the prefix walk meets them: the set only tells
    // whether an entity was seen before, the vector keeps the order. The list must not be empty,
    // because its size is a divisor below.
    std::vector<String> dxcc;
    {
        // The inner block closes the prefix table before the first QSO is written.
        TdbPrefix p(ePrefix);
        std::set<String> da;
        for (bool ok = p.Erste(enumPrefixKey::DXCCPrefix); ok; ok = p.Naechste())
            if (!p.DXCC().empty() && !p.IstDeleted() && da.insert(p.DXCC()).second) dxcc.push_back(p.DXCC());
    }
    TdbQSO q(&g_logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
    q.LeereTabelle(false);
    TCacheKlammer cache(q, false, true);
    for (Integer i = 0; i < g_anzahl; ++i) {
        q.Clear();
        // The running number at the end makes each call unique: i = 12 gives DL4A12.
        q.LbSet(2, u"DL" + Z(1 + i % 9) + u"A" + Z(i));
        q.LbSet(3, dxcc[size_t(i) % dxcc.size()]);
        q.LbSet(5, u"EU");
        // Year 2010 to 2023, month 01 to 09, day 10 to 18; the single digits let the fixed "0" and
        // "1" in front make two-digit parts. Month and day both follow i % 9, so they move
        // together: i = 100 gives 2012-02-11.
        q.LbSet(1, u"20" + Z(10 + i % 14) + u"-0" + Z(1 + i % 9) + u"-1" + Z(i % 9));
        q.LbSet(28, u"12:" + String(i % 60 < 10 ? u"0" : u"") + Z(i % 60));
        // The mode changes every 7 QSOs and the frequency every 70, so a frequency meets all ten
        // modes before the next one comes; the pattern repeats after 1,050 QSOs. i = 1000 gives AM
        // on 1296.2.
        q.LbSet(16, kMode[(i / 7) % 10]);
        q.LbSet(18, kFreq[(i / 70) % 15]);
        // Two field letters A to R and two digits: i = 1234 gives a = 10, b = 14 and the digits 4
        // and 3, so KO43LL. The letters repeat after 324 QSOs and the digits after 100, so the
        // logbook holds at most 8,100 different squares, a quarter of the 32,400.
        const Integer a = i % 18, b = (i / 18) % 18;
        q.LbSet(6, String(1, Char(u'A' + a)) + String(1, Char(u'A' + b)) + Z(i % 10) + Z((i / 10) % 10) + u"LL");
        // The test for 4 comes first, so i = 36 gets "L" although 9 divides it too. Of 36 QSOs in
        // a row 9 get "L", 3 get "E" and 24 stay empty.
        q.LbSet(12, i % 4 == 0 ? u"L" : i % 9 == 0 ? u"E" : u"");
        q.Add(eDBChangeFast, false);
    }
}

// Builds the counters anew from the stored QSOs. The table is emptied first, so that a logbook
// counted before does not enter twice, and the whole walk lies between StartCache and EndCache.
void Zaehle() {
    TdbStatistik s(eStatistikKV, g_logbuch, eDBFlushNein, eTreiberSQLite);
    s.LeereTabelle(false);
    TdbQSO q(&g_logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
    s.StartCache(true, true);
    for (bool ok = q.Erste(eKDatum, eDBLimitAll, String()); ok; ok = q.Naechste(false, true)) s.AddStatistik2(&q);
    s.EndCache(true);
}

// A list definition with the defaults of the statistic, all band flags 1 to 26 and all modes on.
// erstesQSO switches call and date of the first QSO together. The caller owns the result and must
// keep it alive while a list is built from it.
std::unique_ptr<TdbStatListe> Def(enumStatTyp t, bool erstesQSO) {
    auto d = std::make_unique<TdbStatListe>(eStatListe, eTreiberSQLite);
    TStatEigListenFkt::SetzeVorgaben(*d, Statistiken().GetStatChar(t));
    for (Integer b = 1; b <= 26; ++b) d->setBaender(b, true);
    d->setAlleModi(true);
    d->setEintragCall(erstesQSO);
    d->setEintragDatum(erstesQSO);
    return d;
}

// Counts through a table object of its own, so it tells the lines of whichever list was built
// last; call it after the timed loop.
Integer Zeilen() {
    TdbStatListe t(eStatListeTemp, eTreiberSQLite);
    return t.UsedRecs();
}

void BM_DXCC(benchmark::State& state, bool erstesQSO) {
    auto d = Def(stDXCC, erstesQSO);
    for (auto _ : state) StatEigListenFkt().InitStatTemp(*d, StatSet(stDXCC), String(), nullptr, g_logbuch, nullptr);
    state.counters["zeilen"] = Zeilen();
    // Read from the shared list object, so it is the value the last iteration left.
    state.counters["erste_qsos"] = StatEigListenFkt().qsocallok;
}

void BM_Locator(benchmark::State& state) {
    // The centre for the 500 km radius. It is set in the logbook's own settings and stays set for
    // the benchmarks that run after this one.
    g_logbuch->getLogVorgabePL()->amEigLoc = "JO31AA";
    auto d = Def(stLoc4, false);
    d->setLocUmkreis(500);
    d->setAuchLeere(true);
    for (auto _ : state) StatEigListenFkt().InitStatTemp(*d, StatSet(stLoc4), String(), nullptr, g_logbuch, nullptr);
    state.counters["zeilen"] = Zeilen();
}

void BM_ErsteSeite(benchmark::State& state) {
    auto d = Def(stDXCC, false);
    d->setAuchLeere(true);
    d->setStatname(true);
    // The list is built once, outside the loop; the timing covers the browser's update and the
    // handling of its messages.
    StatEigListenFkt().InitStatTemp(*d, StatSet(stDXCC), String(), nullptr, g_logbuch, nullptr);
    auto zeilen = std::make_unique<TdbStatListe>(eStatListeTemp, eTreiberSQLite);
    auto form = std::make_unique<TqkForm>(nullptr);
    form->SetBounds(0, 0, 1280, 900);
    // The form is the owner and frees the browser, so there is no delete for it here.
    auto* brow = new TqkBrow(form.get());
    brow->SetParent(form.get());
    brow->SetAlign(alClient);
    auto ctrl = std::make_unique<TStatEigListenErgebnisBrowCtrl>(brow, false, StatSet(stDXCC), String(), d.get(),
                                                                 zeilen.get(), form.get());
    ctrl->Reinit(StatSet(stDXCC), String(), d.get());
    form->Show();
    for (auto _ : state) {
        brow->SetAndUpdateBrowser(0, eBrowRefErste, true, String());
        // Handles the waiting paint messages inside the timed loop, so that the drawing counts as
        // well.
        Application->ProcessMessages();
    }
    state.counters["zeilen"] = zeilen->UsedRecs();
    d->setTemplate(true);  // nothing to write back
    // The controller was given the browser, the lines and the definition, so it goes before the
    // form that owns the browser; the other two are freed at the end of the function.
    ctrl.reset();
    form.reset();
}

}  // namespace

int main(int argc, char** argv) {
    kvbench::TStatBenchProgramm start;
    if (!start.Starte(argc, argv, g_anzahl, 1000)) return 1;
    g_logbuch = Projecte().getAktProject();
    SchreibeLogbuch();
    Zaehle();
    // The two long runs are fixed at one iteration; the two short ones further down leave the
    // number to the benchmark library.
    benchmark::RegisterBenchmark("EigeneListe/DXCC_ErstesQSO_pro_Band", BM_DXCC, true)
        ->Unit(benchmark::kMillisecond)->Iterations(1);
    benchmark::RegisterBenchmark("EigeneListe/Locator_Umkreis_500km", BM_Locator)
        ->Unit(benchmark::kMillisecond)->Iterations(1);
    benchmark::RegisterBenchmark("EigeneListe/DXCC_ohne_ErstesQSO", BM_DXCC, false)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("EigeneListe/Ergebnis_erste_Seite", BM_ErsteSeite)->Unit(benchmark::kMillisecond);
    kvbench::TStatBenchProgramm::Laufe();
    return 0;
}
