// The log search's bulk change and bulk delete of the 10,000 hits of a comfort search on a logbook
// of 200,000 QSOs (KV_BENCH_QSO sets the size), with the statistics module started and the
// logbook's counters built, so that every changed or deleted QSO is also taken out of the counters
// (and a changed one counted again). Goal: at most 2 s each. The rows, the search and the calls are
// the ones of the log search window's benchmark, which runs without the counters.
#include "statistics/bench/common/stat_bench_programm.h"

#include "entry/panes/panes_modules.h"
#include "entry/settings/settings_modules.h"
#include "log/check/check_modules.h"
#include "log/check/lc_abfrage.h"
#include "log/check/lc_alle_aendern.h"
#include "log/list/list_modules.h"
#include "platform/rtl/sysutils.h"
#include "statistics/statistik_fkt.h"
#include "storage/table_family.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"
#include "tables/qso/qso_tabelle.h"
#include "statistics/db_statistik.h"
#include "ui/lists/lists_modules.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_edit.h"

#include <chrono>
#include <memory>

namespace {

TdbProject* g_logbuch = nullptr;
Integer g_anzahl = 200000;
std::unique_ptr<TLogCheckForm_Abfrage> g_fenster;

void Pumpe(int ms) {
    const auto ende = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < ende) Application->ProcessMessages();
}

// n QSOs with calls of 20 prefixes, as the window's benchmark writes them, each with its country,
// zone, continent, locator and DOK, so that the counters have rows to keep.
void Schreibe(Integer von, Integer bis) {
    TdbQSO q(&g_logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
    TCacheKlammer cache(q, false, true);
    static const char16_t* const praefix[] = {u"DL", u"F",  u"G",  u"OE", u"HB9", u"I",  u"EA", u"ON", u"PA", u"OK",
                                              u"SP", u"OH", u"SM", u"LA", u"OZ",  u"YU", u"S5", u"9A", u"HA", u"YO"};
    static const char16_t* const land[] = {u"DL", u"F",  u"G",  u"OE", u"HB", u"I",  u"EA", u"ON", u"PA", u"OK",
                                           u"SP", u"OH", u"SM", u"LA", u"OZ", u"YU", u"S5", u"9A", u"HA", u"YO"};
    for (Integer i = von; i < bis; ++i) {
        q.Clear();
        q.LbSet(2, String(praefix[i % 20]) + IntToStr(1 + i % 9) + u"A" + IntToStr(i));
        q.LbSet(3, land[i % 20]);
        q.LbSet(4, IntToStr(14 + i % 3));
        q.LbSet(5, u"EU");
        q.LbSet(6, u"JO" + IntToStr(i % 10) + IntToStr(i / 10 % 10) + u"AB");
        q.LbSet(7, u"D" + IntToStr(i % 1000));
        q.LbSet(1, u"2023-" + String(i % 12 < 9 ? u"0" : u"") + IntToStr(1 + i % 12) + u"-1" + IntToStr(i % 9));
        q.LbSet(28, u"12:" + String(i % 60 < 10 ? u"0" : u"") + IntToStr(i % 60));
        q.LbSet(16, i % 3 ? u"SSB" : u"CW");
        q.LbSet(18, i % 2 ? u"14.200" : u"7.010");
        q.Add(eDBChangeFast, false);
    }
}

// The QSOs of the calls beginning with DL as copies in the scratch table.
void KopienDL() {
    TLogCheckForm_Abfrage& f = *g_fenster;
    f.imgschalterKomfortsucheClick();
    f.eCall->SetText(u"DL");
    f.btnLogCheckStartKv3Click(f.btnLogCheckStartKv7);
    Pumpe(50);
}

// The rows of the logbook's counters.
Integer Gezaehlt() {
    TdbStatistik s(eStatistikKV, g_logbuch, eDBFlushNein, eTreiberSQLite);
    return s.UsedRecs();
}

void BM_Alle10000Aendern(benchmark::State& state) {
    Integer n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        KopienDL();
        TLCalleAendernCtrlRec r;
        r.Feld_i = 19;
        r.ewert_s = u"Hans" + IntToStr(n);
        state.ResumeTiming();
        n = LCAlleAendernFkt().Aendern(r, g_logbuch, nullptr, nullptr, false, String());
    }
    state.counters["geaendert"] = n;
    state.counters["zaehlerzeilen"] = Gezaehlt();
}

void BM_Alle10000Loeschen(benchmark::State& state) {
    Integer n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        KopienDL();
        state.ResumeTiming();
        n = LCAlleAendernFkt().Loeschen(g_logbuch, nullptr);
    }
    state.counters["geloescht"] = n;
    state.counters["zaehlerzeilen"] = Gezaehlt();
}

}  // namespace

int main(int argc, char** argv) {
    kvbench::TStatBenchProgramm start;
    if (!start.Starte(argc, argv, g_anzahl, 1000,
                      {UiListsModule(), EntryPanesModule(), EntrySettingsModule(), LogListModule(), LogCheckModule()}))
        return 1;
    g_logbuch = Projecte().getAktProject();
    {
        TdbQSO q(&g_logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        q.LeereTabelle(false);
    }
    Schreibe(0, g_anzahl);
    if (!StatistikFkt().InitStatistik(g_logbuch, false)) std::fprintf(stderr, "the counters were not rebuilt\n");
    std::fprintf(stderr, "%d QSOs written, %d counter rows\n", int(g_anzahl), int(Gezaehlt()));
    g_fenster.reset(TLogCheckForm_Abfrage::initDirekt(nullptr, false, g_logbuch));
    g_fenster->SetBounds(0, 0, 1300, 860);
    g_fenster->Show();
    Pumpe(100);
    benchmark::RegisterBenchmark("LogCheckZaehler/Alle_10000_aendern", BM_Alle10000Aendern)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
    // Last: it takes the DL calls out of the logbook.
    benchmark::RegisterBenchmark("LogCheckZaehler/Alle_10000_loeschen", BM_Alle10000Loeschen)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
    kvbench::TStatBenchProgramm::Laufe();
    g_fenster.reset();
    return 0;
}
