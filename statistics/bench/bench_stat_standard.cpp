// The standard statistic list over a logbook of 100,000 QSOs (KV_BENCH_QSO sets the size) of
// about 340 entities and 10,000 six-character locator fields: the DXCC all view's first page
// (goal 50 ms), switching to the details and back (goal 50 ms), the two-file export of the
// 10,000 locator rows (goal 1 s) and the statistics table window's size routine, two refreshes of
// its panel (goal 30 ms); the standard tab's log list following an entry of 5,000 QSOs once its
// 500 ms pause is over (goal 100 ms). The lists are drawn as in the program: the list display
// controllers of ui/lists are started beside the statistics module.
#include "entry/window/tests/common/le_programm.h"
#include "statistics/bench/common/stat_bench_programm.h"
#include "foundation/message_boxes.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/sys/tests/common/temp_folder.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/stdctrls.h"
#include "statistics/db_statistik.h"
#include "statistics/stat_standard.h"
#include "statistics/stat_standard_form.h"
#include "statistics/stat_win_alle.h"
#include "statistics/statistics_modules.h"
#include "statistics/statistik_fenster.h"
#include "storage/table_family.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"
#include "tables/qso/qso_tabelle.h"
#include "ui/browser/qkbrow.h"
#include "ui/lists/lists_modules.h"
#include "ui/widgets/qk_form.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

namespace {

TdbProject* g_logbuch = nullptr;
Integer g_anzahl = 100000;

String Z(Integer i) { return IntToStr(i); }

const char16_t* const kFreq[] = {u"3.550", u"7.010", u"14.025", u"21.074", u"28.400", u"50.150", u"144.300"};
const char16_t* const kMode[] = {u"CW", u"SSB", u"FM", u"RTTY", u"FT8"};

void SchreibeLogbuch() {
    TdbQSO q(&g_logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
    q.LeereTabelle(false);
    TCacheKlammer cache(q, false, true);
    for (Integer i = 0; i < g_anzahl; ++i) {
        q.Clear();
        q.LbSet(2, u"DL" + Z(1 + i % 9) + u"A" + Z(i));
        // F: every 20th QSO, 5,000 of 100,000.
        q.LbSet(3, i % 20 == 1 ? String(u"F") : i % 3 == 0 ? String(u"DL") : u"D" + Z(i % 340));
        q.LbSet(1, u"20" + Z(10 + i % 14) + u"-0" + Z(1 + i % 9) + u"-1" + Z(i % 9));
        q.LbSet(28, u"12:00");
        q.LbSet(16, kMode[i % 5]);
        q.LbSet(18, kFreq[(i / 5) % 7]);
        // 10,000 fields of six characters.
        const Integer f = i % 10000;
        const String loc = String(1, char16_t(u'A' + f % 18)) + String(1, char16_t(u'A' + (f / 18) % 18)) + Z(f / 324 % 10) +
                           Z(f / 3240 % 10) + u"AA";
        q.LbSet(6, loc);
        q.LbSet(12, i % 4 == 0 ? u"L" : u"");
        q.Add(eDBChangeFast, false);
    }
}

void Zaehle() {
    TdbStatistik s(eStatistikKV, g_logbuch, eDBFlushNein, eTreiberSQLite);
    s.LeereTabelle(false);
    TdbQSO q(&g_logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
    s.StartCache(true, true);
    for (bool ok = q.Erste(eKDatum, eDBLimitAll, String()); ok; ok = q.Naechste(false, true)) s.AddStatistik2(&q);
    s.EndCache(true);
}

struct TListe {
    std::unique_ptr<TqkForm> form;
    TqkBrow* brow = nullptr;
    std::unique_ptr<TdbStatistik> tabelle;
    std::unique_ptr<TStatistikBrowCtrl> ctrl;
    explicit TListe(enumsetStatTyp was) {
        form = std::make_unique<TqkForm>(nullptr);
        form->SetBounds(0, 0, 900, 700);
        brow = new TqkBrow(form.get());
        brow->SetAlign(alClient);
        tabelle = std::make_unique<TdbStatistik>(eStatistikKV, g_logbuch, eDBFlushNein, eTreiberSQLite);
        ctrl = std::make_unique<TStatistikBrowCtrl>(brow, false, g_logbuch, tabelle.get(), form.get(), kStatListeTab, was);
        form->Show();
        Oeffne(was);
    }
    ~TListe() {
        ctrl.reset();
        form.reset();
    }
    void Oeffne(enumsetStatTyp was) {
        String knopf, caption;
        ctrl->ReInit(kStatListeTab, false, was, knopf, true, caption, u"DL", String());
        brow->SetAndUpdateBrowser(0, eBrowRefErste, true, u"");
    }
};

void BM_AlleErsteSeite(benchmark::State& state) {
    TListe l(StatSet(stDXCC));
    for (auto _ : state) l.Oeffne(StatSet(stDXCC));
}

void BM_DetailsUndZurueck(benchmark::State& state) {
    TListe l(StatSet(stDXCC));
    TdbStatistik s(eStatistikKV, g_logbuch, eDBFlushNein, eTreiberSQLite);
    if (!s.SearchModeBandName(stDXCC, String(), u"z", u"z", u"DL", eDBLimit1, eDBSearchGleich)) {
        state.SkipWithError("no DL totals row");
        return;
    }
    l.brow->SetAndUpdateBrowser(s.getWorkRefNr(), eBrowRefExakt, true, u"");
    // Without a drawn list there is no current row and the switch does no more than flip its flag.
    if (l.brow->GetCurrentDatRef() <= 0) {
        state.SkipWithError("the list shows no row");
        return;
    }
    Integer wechsel = 0;
    for (auto _ : state) {
        l.ctrl->WechsleZuAlleOderDetails();
        wechsel += l.ctrl->alleanzeigen ? 0 : 1;
        l.ctrl->WechsleZuAlleOderDetails();
    }
    state.counters["details"] = wechsel;
}

void BM_ExportLocator(benchmark::State& state) {
    TListe l(StatSet(stLoc6));
    kvtest::TempFolder dir;
    const String name = Utf8ToString(dir / "loc.txt");
    for (auto _ : state) benchmark::DoNotOptimize(ExportiereStatistikDateien(*l.ctrl, name, false));
}

void BM_TabellenfensterGroesse(benchmark::State& state) {
    TdbQSO q(&g_logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
    q.Erste(eKDatum, eDBLimit1, String());
    TStatWinAlle w(&q, g_logbuch, stDXCC, TaktStatRec{}, false);
    w.Show();
    for (auto _ : state) w.PasseGroesseAn();
    w.Close();
}

// The standard tab's log list following the selected entry F, forced (as after the pause).
void BM_LogFolgtEintrag(benchmark::State& state) {
    TStatistiken* f = TStatistiken::InitDirekt(Application, g_logbuch, StatSet(stDXCC), false);
    f->Starttimer->SetEnabled(false);
    f->SetBounds(0, 0, 1200, 800);
    f->Show();
    Application->ProcessMessages();
    f->ShowTab(nullptr, f->TabStandard);
    Application->ProcessMessages();
    TStatistiken_StandardlisteForm* sl = f->Standardliste();
    TdbStatistik s(eStatistikKV, g_logbuch, eDBFlushNein, eTreiberSQLite);
    if (!s.SearchModeBandName(stDXCC, String(), u"z", u"z", u"F", eDBLimit1, eDBSearchGleich)) {
        state.SkipWithError("no F totals row");
        delete f;
        return;
    }
    sl->BrowStat->SetAndUpdateBrowser(s.getWorkRefNr(), eBrowRefExakt, true, u"");
    for (auto _ : state) sl->ZeigeLogZuEintrag(true);
    if (sl->lLogCaption->Caption().find(u" F") == String::npos || sl->BrowLog->GetCurrentDatRef() <= 0)
        state.SkipWithError("the log list did not follow F");
    delete f;
}

}  // namespace

int main(int argc, char** argv) {
    kvbench::TStatBenchProgramm start;
    if (!start.Starte(argc, argv, g_anzahl, 10000, {UiListsModule()})) return 1;
    g_logbuch = Projecte().getAktProject();
    SchreibeLogbuch();
    Zaehle();
    benchmark::RegisterBenchmark("StatStandard/Alle_ErsteSeite_DXCC", BM_AlleErsteSeite)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("StatStandard/Details_und_zurueck", BM_DetailsUndZurueck)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("StatStandard/Export_10000_Locator", BM_ExportLocator)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("StatWinAlle/Groesse", BM_TabellenfensterGroesse)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("StatStandardForm/Log_folgt_5000", BM_LogFolgtEintrag)->Unit(benchmark::kMillisecond);
    kvbench::TStatBenchProgramm::Laufe();
    return 0;
}
