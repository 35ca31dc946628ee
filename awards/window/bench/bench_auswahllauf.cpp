// The selection run of the award window over a logbook of 50,000 QSOs (KV_BENCH_QSOS for
// another size), pre-filter on and no report: by a filter with a rule B on the DXCC field
// (goal: at least 2,500 QSOs/s), by the same filter without rules (the rule's share), "alle
// markieren" (the walk alone); with a rule C of six letters on the call beside the rule B (goal:
// at most twice the time of the rule B alone); opening the evaluation (goal: at most 1 s for 100,000 QSOs); how far a stop asked at QSO 250 lets the walk run on (goal: within
// 100 QSOs); and copying 5,000 marked QSOs into the selection (goal: at most 5 s).
#include "awards/manage/award_manage_modules.h"
#include "awards/manage/dip_auswertung_fkt.h"
#include "awards/manage/dip_filter_fkt.h"
#include "awards/tables/award_tables_modules.h"
#include "awards/tables/dip_filter.h"
#include "awards/tables/dip_regel.h"
#include "awards/window/award_window_modules.h"
#include "awards/window/dip_auswahllauf.h"
#include "awards/window/dip_qsolisten.h"
#include "awards/window/filter_dip_form.h"
#include "entry/panes/panes_modules.h"
#include "entry/settings/settings_modules.h"
#include "entry/window/tests/common/le_programm.h"
#include "foundation/dates.h"
#include "platform/rtl/mainthread.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/stdctrls.h"
#include "storage/table_family.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"
#include "tables/qso/qso_tabelle.h"
#include "tables/small/select_table.h"
#include "ui/browser/qkbrow.h"
#include "awards/manage/dip_listen.h"
#include "foundation/bench/common/bench_start.h"
#include "ui/lists/lists_modules.h"
#include "ui/reftables/reftables_modules.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

namespace {

Integer g_qsos = 50000;
// Filled by LegeAn: three filter references and the record number of the one evaluation that the
// benchmarks share.
Integer g_mitRegel = 0, g_ohneRegel = 0, g_mitRegelC = 0, g_auswertung = 0;

// Set in main once the data exists, and deleted there before the program ends.
TFilterDipForm* g_form = nullptr;

// "QSO auflisten" on the evaluation, as the evaluation list's start button does.
void Oeffne(Integer auswertung) {
    // Puts the evaluation list on the wanted record first, because OeffneAuswertung takes no
    // argument. The marks are emptied last, so each benchmark starts with none from an earlier
    // one.
    TFilterDipForm& f = *g_form;
    f.Auswertungen.brow->SetAndUpdateBrowser(auswertung, eBrowRefExakt, true, String());
    f.QSOListen->OeffneAuswertung();
    f.dbSelect->LeereTabelle(false);
}

void BM_Oeffnen(benchmark::State& state) {
    for (auto _ : state) Oeffne(g_auswertung);
    state.SetLabel("Ziel 1 s");
    // Tested after the loop, so the check is not part of the measured time.
    if (!g_form->QSOListen->Offen()) state.SkipWithError("the evaluation did not open");
}

// Shared body of the four selection benchmarks: filter is written into the evaluation's record,
// and alle chooses between marking everything and selecting by the filter.
void Lauf(benchmark::State& state, Integer filter, bool alle) {
    TFilterDipForm& f = *g_form;
    TdbProject a(eProjectAuswertung, 0, eDBFlushNein, eTreiberSQLite);
    a.FindeNr(g_auswertung);
    a.setRefFilterOrig(filter);
    // The changed filter is stored before Oeffne, so the evaluation is opened with the new
    // reference already in its record.
    a.Change(eDBChangeStd);
    Oeffne(g_auswertung);
    f.QSOListen->Lauf->VerbergePanels();
    TDipAuswahlLauf& l = *f.QSOListen->Lauf;
    (alle ? l.rAuswahlalle : l.rAuswahlAuswahl)->SetChecked(true);
    l.rAuswahlAuswahl1->SetChecked(true);
    l.cNutzeFilter->SetEnabled(true);
    l.cNutzeFilter->SetChecked(true);
    l.CheckProtokoll->SetChecked(false);
    Integer gelaufen = 0;
    // Keeps the last number reported, which is the length of the walk. The lambda refers to a
    // local variable, so the hook must be cleared before this function returns.
    l.NachQSO = [&](Integer k) { gelaufen = k; };
    for (auto _ : state) {
        // Marks of a previous round would otherwise be counted in "markiert". The emptying is part
        // of the measured time.
        f.dbSelect->LeereTabelle(false);
        l.FuehreAuswahlDurch(kDipGesamt);
    }
    l.NachQSO = nullptr;
    // kIsRate divides by the elapsed time: 50,000 QSOs in one round of 20 s give 2,500 QSOs/s,
    // just the goal.
    state.counters["QSOs/s"] = benchmark::Counter(double(gelaufen) * state.iterations(), benchmark::Counter::kIsRate);
    state.counters["markiert"] = double(f.dbSelect->Zaehle(String(), u"*"));
}

void BM_RegelB(benchmark::State& state) { Lauf(state, g_mitRegel, false); }
void BM_OhneRegel(benchmark::State& state) { Lauf(state, g_ohneRegel, false); }
void BM_RegelBundC(benchmark::State& state) { Lauf(state, g_mitRegelC, false); }
void BM_AlleMarkieren(benchmark::State& state) { Lauf(state, g_ohneRegel, true); }

void BM_Stop(benchmark::State& state) {
    TFilterDipForm& f = *g_form;
    // Sets no filter of its own: the evaluation keeps the one last written, by an earlier Lauf or
    // by LegeAn.
    Oeffne(g_auswertung);
    TDipAuswahlLauf& l = *f.QSOListen->Lauf;
    l.rAuswahlalle->SetChecked(true);
    Integer letztes = 0;
    for (auto _ : state) {
        bool gebeten = false;
        l.NachQSO = [&](Integer k) {
            letztes = k;
            // The click arrives through the message queue, as the user's does.
            if (k == 250 && !gebeten) {
                // Limits the request to one click per round, even if 250 were reported again.
                gebeten = true;
                // Runs only when the walk lets the main thread work off its queue, so the result
                // includes that delay. The queued call captures just l, which lives with the form,
                // and not the locals of this round.
                QueueOnMainThread([&l] { l.btnAuswahlStartClick(); });
            }
        };
        l.FuehreAuswahlDurch(kDipGesamt);
    }
    l.NachQSO = nullptr;
    state.counters["QSOs nach Stop"] = double(letztes - 250);
    // A last QSO of 350 still passes, 351 fails. A log has at least 1,000 QSOs, so an ignored stop
    // would end about 750 too late and be noticed.
    if (letztes - 250 > 100) state.SkipWithError("the stop took more than 100 QSOs");
}

void BM_Kopiere5000(benchmark::State& state) {
    TFilterDipForm& f = *g_form;
    for (auto _ : state) {
        // Opening, emptying the target and marking are set-up; only VerschiebeQSOs is timed.
        state.PauseTiming();
        Oeffne(g_auswertung);
        f.dbQSO[kDipAuswahl]->LeereTabelle(false);
        {
            // The bracket closes with this block, before the list is updated and the copy starts.
            TCacheKlammer k(*f.dbSelect, true, true);
            Integer n = 0;
            // Marks the first 5,000 QSOs by their reference number. A log made smaller through
            // KV_BENCH_QSOS ends the loop earlier, and "kopiert" then shows the lower count.
            for (bool ok = f.dbQSO[kDipGesamt]->Erste(eKAll, eDBLimitAll, String()); ok && n < 5000;
                 ok = f.dbQSO[kDipGesamt]->Naechste(false, true), ++n) {
                f.dbSelect->Clear();
                f.dbSelect->SetRef(f.dbQSO[kDipGesamt]->getWorkRefNr());
                f.dbSelect->Add(eDBAddFast);
            }
        }
        f.Logs[kDipGesamt].brow->SetAndUpdateBrowser(0, eBrowRefErste, true, String());
        state.ResumeTiming();
        f.QSOListen->VerschiebeQSOs(kDipGesamt, kDipAuswahl, false);
    }
    state.counters["kopiert"] = double(f.dbQSO[kDipAuswahl]->Zaehle(String(), u"*"));
    state.SetLabel("Ziel 5 s");
}

void LegeAn() {
    TdbProject* lb = Projecte().getAktProject();
    TdbQSO log(&lb->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
    static const char16_t* const laender[8] = {u"DL", u"F", u"G", u"I", u"EA", u"OE", u"HB", u"PA"};
    {
        TCacheKlammer k(log, true, true);
        for (Integer i = 1; i <= g_qsos; ++i) {
            log.Clear();
            // Forty QSOs share a day: i = 1 falls on day 45000 and i = 50,000 on day 46250.
            log.LbSet(1, String(Dates().DateToDateString(45000 + i / 40, u"yyyy-mm-dd")));
            // The running number at the end makes each call unique: i = 1 gives "F1X1", i = 50,000
            // gives "DL0X50000".
            log.LbSet(2, String(laender[i % 8]) + IntToStr(i % 10) + u"X" + IntToStr(i));
            log.LbSet(3, laender[i % 8]);
            log.LbSet(16, u"SSB");
            log.LbSet(18, u"14.200");
            log.LbSet(28, u"12:00");
            log.Add(eDBChangeFast, false);
        }
    }
    DipFilterFkt().FilterEinlesen();
    // Walks over pointers to the globals, so that the loop both recognises which filter it builds
    // and stores its reference.
    for (Integer* ref : {&g_mitRegel, &g_ohneRegel, &g_mitRegelC}) {
        TdbDipFilter f(eDipFilter, eTreiberSQLite);
        f.Clear();
        f.setName(ref == &g_mitRegel ? u"DXCC" : ref == &g_ohneRegel ? u"Ohne Regel" : u"DXCC und Wort");
        f.setEig(u'E');
        *ref = ref == &g_mitRegel ? 901 : ref == &g_ohneRegel ? 902 : 903;
        // These fixed numbers are what the rules and the evaluation refer to below, so they must
        // stay distinct.
        f.setRefOrig(*ref);
        f.SpeicherFilter(true, false);
    }
    Byte dxcc = 0, call = 0;
    for (Integer p = 1; p <= 100; ++p) {
        // Searches the project's columns for global field 3, filled above with the country, and
        // field 2, the call. The first hit wins, and 0 means not found.
        if (!dxcc && lb->Matchliste2GlobCNr(p, false, false) == 3) dxcc = static_cast<Byte>(p);
        if (!call && lb->Matchliste2GlobCNr(p, false, false) == 2) call = static_cast<Byte>(p);
    }
    TdbDipRegel r(eDipRegelEig, eTreiberSQLite);
    // The filter behind g_ohneRegel gets no rule, which makes it the baseline.
    for (Integer filter : {g_mitRegel, g_mitRegelC}) {
        r.Clear();
        r.setRefFilter(filter);
        r.setRegelTyp(u'B');
        // Positions count from 1 but the rule stores them from 0: a hit at position 3 is saved as
        // 2. Without a hit the rule falls to field 0.
        r.setBFeldNr(dxcc > 0 ? dxcc - 1 : 0);
        r.setBAnzahl(100);
        r.SpeicherRegel(true, false);
    }
    // The word "DLFGIE" from the calls' first letters.
    r.Clear();
    // Added to the filter that already has its rule B from the loop, so the two benchmarks differ
    // by this rule alone.
    r.setRefFilter(g_mitRegelC);
    r.setRegelTyp(u'C');
    r.setCFeldNr(call > 0 ? call - 1 : 0);
    r.setCWort(u"DLFGIE");
    r.setCNr(u"1");
    r.SpeicherRegel(true, false);
    TdbProject a(eProjectAuswertung, 0, eDBFlushNein, eTreiberSQLite);
    a.Clear();
    a.setName(u"Lauf");
    a.setRefLBProject(lb->autore());
    // Only a starting value; Lauf replaces it before each selection benchmark.
    a.setRefFilterOrig(g_mitRegel);
    a.setFilterEig(u'E');
    a.Add();
    DiplomAuswertungEingFkt().InitAuswertungProjectvonNull(a);
    // Read after Add, once the record has its number.
    g_auswertung = a.getWorkRefNr();
}

}  // namespace

int main(int argc, char** argv) {
    // Text that is not a number gives 0 from atoi and is raised to 1,000 like other small values.
    if (const char* n = std::getenv("KV_BENCH_QSOS"); n && *n) g_qsos = std::max(1000, std::atoi(n));
    if (!kv::bench::StarteBenchmarks(argc, argv)) return 1;
    kv::test::TLEProgramm programm;
    if (!kv::bench::StarteProgramm(programm, {UiListsModule(), UiReftablesModule(), EntryPanesModule(),
                                   EntrySettingsModule(), AwardsTablesModule(), AwardsManageModule(),
                                   AwardsWindowModule()}))
        return 1;
    // The data is laid down before the window is created, so its lists find the evaluation.
    LegeAn();
    g_form = TFilterDipForm::initDirekt(nullptr, 0);
    g_form->SetBounds(0, 0, 1200, 800);
    g_form->Show();
    g_form->AuswertungBrowCtrl->UpdateBrow();
    benchmark::RegisterBenchmark("Auswahllauf/Oeffnen", BM_Oeffnen)->Unit(benchmark::kMillisecond)->Iterations(1);
    benchmark::RegisterBenchmark("Auswahllauf/RegelB", BM_RegelB)->Unit(benchmark::kMillisecond)->Iterations(1);
    benchmark::RegisterBenchmark("Auswahllauf/OhneRegel", BM_OhneRegel)->Unit(benchmark::kMillisecond)->Iterations(1);
    benchmark::RegisterBenchmark("Auswahllauf/RegelBundC", BM_RegelBundC)->Unit(benchmark::kMillisecond)->Iterations(1);
    benchmark::RegisterBenchmark("Auswahllauf/AlleMarkieren", BM_AlleMarkieren)->Unit(benchmark::kMillisecond)->Iterations(1);
    benchmark::RegisterBenchmark("Auswahllauf/Stop250", BM_Stop)->Unit(benchmark::kMillisecond)->Iterations(1);
    benchmark::RegisterBenchmark("Auswahllauf/Kopiere5000", BM_Kopiere5000)->Unit(benchmark::kMillisecond)->Iterations(1);
    kv::bench::LaufeBenchmarks();
    // The window goes first, while the modules and tables it works with are still up.
    delete g_form;
    programm.Ende();
    return 0;
}
