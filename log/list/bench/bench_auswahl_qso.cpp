// The QSO selection for printing on a logbook of 200,000 QSOs (KV_BENCH_QSO sets the size): a
// criteria run that moves every tenth QSO ("Call beginnt mit DL", 20,000 QSOs) into the
// print-selection table (goal: at most 10 s), and "alle markieren" over the whole logbook (goal:
// at most 10 s).
#include "core/settings/setups.h"
#include "entry/panes/panes_modules.h"
#include "entry/window/tests/common/le_programm.h"
#include "foundation/bench/common/bench_start.h"
#include "log/list/auswahl_optionen.h"
#include "log/list/auswahl_qso.h"
#include "log/list/list_modules.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/forms.h"
#include "storage/table_family.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"
#include "tables/qso/qso_tabelle.h"
#include "tables/small/select_table.h"
#include "ui/lists/lists_modules.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

TdbProject* g_logbuch = nullptr;
// Owned here, unlike g_logbuch, which belongs to the project list. main has to release it before
// the program is shut down.
std::unique_ptr<TdbProject> g_label;
Integer g_anzahl = 200000;

void SchreibeLogbuch() {
    TdbQSO q(&g_logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
    q.LeereTabelle(false);
    // Declared after q and therefore destroyed before it: the bracket spans all the inserts and
    // closes while the table object still exists.
    TCacheKlammer cache(q, false, true);
    static const char16_t* const praefix[] = {u"DL", u"F", u"G", u"OE", u"HB9", u"I", u"EA", u"ON", u"PA", u"OK"};
    for (Integer i = 0; i < g_anzahl; ++i) {
        q.Clear();
        // The running number at the end makes every call unique. For i = 10 the prefix is DL and
        // the digit 1 + 10 % 9 = 2, giving DL2A10. DL comes up for every i divisible by 10, which
        // is the tenth that the criteria run looks for.
        q.LbSet(2, String(praefix[i % 10]) + IntToStr(1 + i % 9) + u"A" + IntToStr(i));
        // Months run from 01 to 12 and days from 10 to 18. For i = 8 the month is 9 and gets a
        // leading zero, giving 2023-09-18; for i = 10 the date is 2023-11-11.
        q.LbSet(1, u"2023-" + String(i % 12 < 9 ? u"0" : u"") + IntToStr(1 + i % 12) + u"-1" + IntToStr(i % 9));
        q.LbSet(28, u"12:00");
        q.LbSet(16, u"SSB");
        q.LbSet(18, u"14.200");
        q.Add(eDBChangeFast, false);
    }
}

void BM_Kriterienlauf(benchmark::State& state) {
    // Works on a copy of the settings; nothing takes effect until setWeitere stores it below.
    ToSetupWeitere w = *Setups().getWeitere();
    for (auto* a : {&w.AuswahlQSOEintraegeNur, &w.AuswahlQSOEintraegeNicht})
        for (PHListE& e : *a) {
            // Both lists are reset row by row, so conditions left in the settings cannot narrow
            // the result. Only the one row filled below takes part.
            e = PHListE{};
            e.FeldNr = 255;
            e.opNr = 255;
        }
    w.AuswahlQSOEintraegeNur[1].FeldNr = 1;
    w.AuswahlQSOEintraegeNur[1].opNr = 8;
    w.AuswahlQSOEintraegeNur[1].bedingung = "DL";
    Setups().setWeitere(w);
    // Confirms the criteria dialog and cancels any other, so the run never waits for input. The
    // previous responder is kept and put back after the loop.
    const TDialogResponder alt = SetDialogResponder([](const TDialogRequest& r) {
        TDialogAnswer a;
        a.Result = dynamic_cast<TAuswahlQSOOptionenFormKv4*>(r.Form) ? mrOk : mrCancel;
        return a;
    });
    Integer bewegt = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Empties the print-selection table before each run, so the count on the right-hand side
        // comes from this run alone.
        TdbQSO(&g_logbuch->QSOSicht(), eLbQSO, eDBFlushNein, eTreiberSQLite).LeereTabelle(false);
        auto f = std::make_unique<Tauswahlqso>(nullptr, g_label.get(), false, nullptr);
        f->aktiv = true;
        f->Show();
        // Works off the messages queued by showing the form while timing is paused, which leaves
        // only FuehreAuswahlAus in the measurement.
        Application->ProcessMessages();
        state.ResumeTiming();
        f->FuehreAuswahlAus();
        state.PauseTiming();
        bewegt = f->AnzahlRechts();
        // The form is destroyed before timing resumes, so its teardown is not measured either.
        f.reset();
        state.ResumeTiming();
    }
    SetDialogResponder(alt);
    state.counters["verschoben"] = bewegt;
}

// Does not empty the print-selection table first: in the registered order it starts with whatever
// the criteria run left there. As there, only the one call on the form is timed.
void BM_AlleMarkieren(benchmark::State& state) {
    Integer markiert = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto f = std::make_unique<Tauswahlqso>(nullptr, g_label.get(), false, nullptr);
        f->aktiv = true;
        f->Show();
        Application->ProcessMessages();
        state.ResumeTiming();
        f->MarkiereAlle();
        state.PauseTiming();
        markiert = f->AnzahlMarkiert();
        f.reset();
        state.ResumeTiming();
    }
    state.counters["markiert"] = markiert;
}

}  // namespace

int main(int argc, char** argv) {
    if (!kv::bench::StarteBenchmarks(argc, argv)) return 1;
    // An unset or empty variable keeps the default of 200,000. This has to come before
    // SchreibeLogbuch, which reads the size.
    if (const char* n = std::getenv("KV_BENCH_QSO"); n && *n) g_anzahl = std::atoi(n);
    kv::test::TLEProgramm programm;
    if (!kv::bench::StarteProgramm(programm, {UiListsModule(), EntryPanesModule(), LogListModule()})) return 1;
    g_logbuch = Projecte().getAktProject();
    SchreibeLogbuch();
    // Both benchmarks hand this label project to the form, so its record is added before they run
    // and deleted again once they are done.
    g_label = std::make_unique<TdbProject>(eProjectLabel, 0, eDBFlushNein, eTreiberSQLite);
    g_label->Clear();
    g_label->neuRecLabel().Gruppe = "QSL";
    g_label->neuRecLabel().Name = "Bench";
    g_label->neuRecLabel().LL.DateiTyp = 9;
    g_label->Add(u"bench");
    benchmark::RegisterBenchmark("AuswahlQSO_Kriterienlauf_DL", BM_Kriterienlauf)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
    benchmark::RegisterBenchmark("AuswahlQSO_alle_markieren", BM_AlleMarkieren)->Unit(benchmark::kMillisecond)->Iterations(1);
    kv::bench::LaufeBenchmarks();
    g_label->Loesche();
    g_label.reset();
    programm.Ende();
    return 0;
}
