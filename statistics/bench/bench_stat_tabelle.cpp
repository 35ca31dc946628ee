// The worked/confirmed panel over a logbook of 100,000 QSOs (KV_BENCH_QSO sets the size): one
// refresh of the entry's panel for an entity with about 300 counter rows, the tables opened by the
// panel as the entry leaves them to it (goal 10 ms); the call tab for a call with 200 QSOs (goal
// 10 ms); one drawing of the full grid of 26 bands by 30 single modes at 1920 x 1080 (goal 15 ms).
#include "entry/window/tests/common/le_programm.h"
#include "statistics/bench/common/stat_bench_programm.h"
#include "core/settings/setups.h"
#include "foundation/message_boxes.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/forms.h"
#include "statistics/db_statistik.h"
#include "statistics/stat_tabelle.h"
#include "statistics/statistics_modules.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"
#include "tables/qso/qso_tabelle.h"
#include "tables/ref/mode_table.h"
#include "ui/widgets/qk_form.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

namespace {

// Fills the current project's logbook with generated QSOs, counts them into the statistics table
// and times the panel that shows these counts. main sets the logbook pointer, then writes, then
// counts; the benchmarks rely on that order and only read the data. Each one builds its own form
// and panel through TAufbau, whose callback asks for the same entity and call that the writer put
// into the logbook.
TdbProject* g_logbuch = nullptr;
Integer g_anzahl = 100000;
const String kCall = u"DL1BENCH";

String Z(Integer i) { return IntToStr(i); }

// The writer indexes these lists with fixed moduli, 15 here and 10 for the modes, so a changed
// list needs its modulus changed too.
const char16_t* const kFreq[] = {u"1.830",  u"3.550",  u"5.355",  u"7.010",   u"10.120",  u"14.025", u"18.080",
                                 u"21.074", u"24.900", u"28.400", u"50.150",  u"70.200",  u"144.300", u"432.100",
                                 u"1296.2"};
const char16_t* const kMode[] = {u"CW", u"SSB", u"AM", u"FM", u"RTTY", u"FT8", u"FT4", u"PSK31", u"SSTV", u"JT65"};

void SchreibeLogbuch() {
    TdbQSO q(&g_logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
    q.LeereTabelle(false);
    // Declared after q and therefore closed before it, so all the QSOs are added within one
    // bracket.
    TCacheKlammer cache(q, false, true);
    for (Integer i = 0; i < g_anzahl; ++i) {
        q.Clear();
        // Every seventh QSO is DL over 15 bands and 10 modes; 200 of them are the one call.
        const bool dl = i % 7 == 0;
        // Chosen independently of the entity below: i = 500 gets the call but the entity F, as 500
        // % 7 is 3. With 100,000 QSOs the call comes up 200 times.
        q.LbSet(2, i % 500 == 0 ? kCall : u"DL" + Z(1 + i % 9) + u"A" + Z(i));
        q.LbSet(3, dl ? String(u"DL") : u"F");
        q.LbSet(5, u"EU");
        // Month and day both come from i % 9, which keeps the date valid and of fixed width: i =
        // 25 gives 2021-08-17.
        q.LbSet(1, u"20" + Z(10 + i % 14) + u"-0" + Z(1 + i % 9) + u"-1" + Z(i % 9));
        q.LbSet(28, u"12:" + String(i % 60 < 10 ? u"0" : u"") + Z(i % 60));
        // For the DL QSOs i / 7 is a running number, so the mode changes with each one and the
        // frequency after every ten. i = 77 is number 11 and gets SSB on 3.550; 150 DL QSOs in a
        // row cover every pair.
        q.LbSet(16, kMode[(i / 7) % 10]);
        q.LbSet(18, kFreq[(i / 70) % 15]);
        // The first test wins: i = 36 fits both and gets L, i = 9 gets E.
        q.LbSet(12, i % 4 == 0 ? u"L" : i % 9 == 0 ? u"E" : u"");
        q.Add(eDBChangeFast, false);
    }
}

void Zaehle() {
    TdbStatistik s(eStatistikKV, g_logbuch, eDBFlushNein, eTreiberSQLite);
    // Emptied before counting, so that counts from an earlier run are not added to.
    s.LeereTabelle(false);
    if (oModi) Modi().ClearEinzelModiAlt();
    TdbQSO q(&g_logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
    s.StartCache(true, true);
    for (bool ok = q.Erste(eKDatum, eDBLimitAll, String()); ok; ok = q.Naechste(false, true)) s.AddStatistik2(&q);
    s.EndCache(true);
}

struct TAufbau {
    std::unique_ptr<TqkForm> form;
    TqkStatTabelle* panel = nullptr;
    explicit TAufbau(Integer breite, Integer hoehe) {
        form = std::make_unique<TqkForm>(nullptr);
        form->SetBounds(0, 0, breite, hoehe);
        // The form is passed as owner, so the panel is not deleted here and the plain pointer is
        // valid as long as the form lives.
        panel = new TqkStatTabelle(form.get(), form.get());
        form->Show();
        // Set before Init so that the panel has its data source from the start. It captures
        // nothing and reads only globals; the call page gets the call as its name, every other
        // page the entity.
        panel->onGetDaten = [](enumStatTyp e, TaktStatRec& r, bool) {
            r.projectFest = g_logbuch;
            r.dxcc = u"DL";
            r.lecall = kCall;
            r.statname = e == stCall ? kCall : String(u"DL");
            r.caption = r.statname;
            r.bandcode = u'e';
            r.modecode = u'a';
        };
        panel->Init(stNone, g_logbuch, eStatTabLE, clWhite, clSilver, false);
    }
};

void BM_Refresh(benchmark::State& state) {
    TAufbau a(600, 420);
    for (auto _ : state) a.panel->UpdateLEStatWin(true, 0, eAktStatNone, false);
    // Counts the non-zero cells left by the last refresh, despite the variable's name. A result of
    // 0 shows that the panel was timed without data.
    Integer zeilen = 0;
    for (const auto& b : a.panel->LEStatBA[0])
        for (Byte v : b) zeilen += v ? 1 : 0;
    state.counters["zellen"] = zeilen;
}

void BM_Call(benchmark::State& state) {
    TAufbau a(600, 420);
    // Selected before the loop, so the page change is not timed.
    a.panel->setactivepagename(u"ptabCall");
    for (auto _ : state) a.panel->UpdateLEStatWin(true, 0, eAktStatNone, false);
    Integer zellen = 0;
    for (const auto& b : a.panel->LEStatBA[21])
        for (Byte v : b) zellen += v ? 1 : 0;
    state.counters["zellen"] = zellen;
}

void BM_Zeichnen(benchmark::State& state) {
    // All 26 bands and 30 single modes. 33 cm and 1.25 m are bands only under the band limits of
    // IARU region 2, so the drawing runs there.
    TdbProjectBase& p = *g_logbuch;
    // A copy, not a reference: the setters below change the project's record, and the copy is
    // written back at the end together with the IARU region.
    const TRecProject alt = p.neuRecProject();
    const Byte regionAlt = Setups().getWeitere()->BandgrenzenIARU;
    Setups().getWeitere()->BandgrenzenIARU = 2;
    // These three setters take true and the 23 in the list below take false; together they make up
    // the 26 bands.
    p.setStab0p6c(true);
    p.set_stab1p2c(true);
    p.setStab8m(true);
    for (auto setze : {&TdbProjectBase::setStabn3c, &TdbProjectBase::setStabn6c, &TdbProjectBase::setStabn9c,
                       &TdbProjectBase::setStabn13c, &TdbProjectBase::setStabn23c, &TdbProjectBase::setStabn33c,
                       &TdbProjectBase::setStabn70c_, &TdbProjectBase::setStabn1p25m, &TdbProjectBase::setStabn2m,
                       &TdbProjectBase::setStabn4m, &TdbProjectBase::setStabn6m, &TdbProjectBase::setStabn10m,
                       &TdbProjectBase::setStabn12m, &TdbProjectBase::setStabn15m, &TdbProjectBase::setStabn17m,
                       &TdbProjectBase::setStabn20m, &TdbProjectBase::setStabn30m, &TdbProjectBase::setStabn40m,
                       &TdbProjectBase::setStabn60m, &TdbProjectBase::setStabn80m, &TdbProjectBase::setStabn160m,
                       &TdbProjectBase::setStabn630m, &TdbProjectBase::setStabn2189m})
        (p.*setze)(false);
    while (Modi().AnzEinzelModiAlt() < 30) Modi().AddEinzelModiAlt(u"M" + Z(Modi().AnzEinzelModiAlt()));
    // Slots count from 1 and the mode list from 0, so slot 30 takes mode 29. The loop above has
    // filled the list to at least 30 entries, which keeps the index in range.
    for (Integer s = 1; s <= 30; ++s) p.setStabEinzelModi(s, Modi().GetEinzelModiAlt(s - 1));
    p.setStabeinzelmodizeigen(true);
    TAufbau a(1920, 1080);
    // Fills the grid once outside the timing, so the loop measures drawing alone.
    a.panel->UpdateLEStatWin(true, 0, eAktStatNone, false);
    for (auto _ : state) a.panel->DrawLEStatTabelle(nullptr);
    // Report the grid's real size, to be compared with the 26 by 30 in the benchmark's name.
    state.counters["spalten"] = a.panel->GesAnzSpalten;
    state.counters["zeilen"] = a.panel->GesAnzZeilen;
    p.neuRecProject() = alt;
    Setups().getWeitere()->BandgrenzenIARU = regionAlt;
}

}  // namespace

int main(int argc, char** argv) {
    kvbench::TStatBenchProgramm start;
    if (!start.Starte(argc, argv, g_anzahl, 10000)) return 1;
    g_logbuch = Projecte().getAktProject();
    SchreibeLogbuch();
    Zaehle();
    {
        // The block closes this table object before the benchmarks run.
        TdbStatistik s(eStatistikKV, g_logbuch, eDBFlushNein, eTreiberSQLite);
        Integer n = 0;
        // Starts at the first DL row and stops at the first row with another name, so it counts
        // one unbroken run of rows.
        for (bool ok = s.SearchName(stDXCC, String(), u"DL", eDBLimitAll, eDBSearchCheckedGleich); ok && s.SName() == u"DL";
             ok = s.Naechste(true, true))
            ++n;
        // Goes to stderr, which keeps it out of the benchmark results on stdout.
        std::fprintf(stderr, "%d QSOs written, %d counter rows of DL\n", int(g_anzahl), int(n));
    }
    benchmark::RegisterBenchmark("StatTabelle/Refresh_DXCC", BM_Refresh)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("StatTabelle/Refresh_Call_200_QSOs", BM_Call)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("StatTabelle/Zeichnen_26x30_1920x1080", BM_Zeichnen)->Unit(benchmark::kMillisecond);
    kvbench::TStatBenchProgramm::Laufe();
    return 0;
}
