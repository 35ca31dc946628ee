// The worked-calls files for 100,000 FT8 and FT4 QSOs, both files written (goal: at most 3 s); a
// menu switch to each page of the animation, further-settings, call-book, sibling-program, app
// and external-logs entries with its page made and filled (goal: at most 50 ms); the external
// look-up dialog opened until it is painted (goal: at most 100 ms).
#include "core/settings/setups.h"
#include "entry/layout/layout_modules.h"
#include "entry/panes/panes_modules.h"
#include "entry/settings/settings_modules.h"
#include "entry/window/tests/common/le_programm.h"
#include "foundation/bench/common/bench_start.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/forms.h"
#include "settings/einstellungen_ctrl.h"
#include "settings/einstellungen_form.h"
#include "settings/externe_db.h"
#include "settings/bench/bench_programm.h"
#include "settings/settings_dialog_modules.h"
#include "settings/wsjtx_dateien.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"
#include "tables/qso/qso_tabelle.h"
#include "ui/lists/lists_modules.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include <unistd.h>

namespace {

constexpr Integer kQSOs = 100000;
// Set in main before the benchmarks run and removed there afterwards; BM_WSJTXDateien writes both
// of its files into it.
std::filesystem::path g_ordner;

// Fills the current project's logbook once, from main, so the file benchmark reads the same QSOs
// in each pass.
void FuelleLogbuch() {
    TdbProject* p = Projecte().getAktProject();
    TdbQSO t(&p->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
    const ToStrings& st = Strings();
    t.StartCache(true, false);
    for (Integer i = 0; i < kQSOs; ++i) {
        t.Clear();
        // The last digit of i follows "DL" and the remaining digits fill five places, so each of
        // the 100,000 calls is different: i = 12345 gives DL501234.
        t.LbSet(2, u"DL" + st.Str(i % 10, 0) + st.NullStr(i / 10, 5));
        // Day, month and year count up like digits of one number. The day stops at 28, so the date
        // exists in February too. For i = 400: day 1 + 8 = 9, month 1 + 14 % 12 = 3, year 2000 +
        // 1, giving 2001-03-09.
        const Integer tag = 1 + i % 28, monat = 1 + (i / 28) % 12, jahr = 2000 + (i / 336) % 24;
        t.LbSet(1, st.NullStr(jahr, 4) + u"-" + st.NullStr(monat, 2) + u"-" + st.NullStr(tag, 2));
        t.LbSet(28, st.NullStr((i / 60) % 24, 2) + u":" + st.NullStr(i % 60, 2));
        // Odd numbers become FT8 and even ones FT4, half the logbook each.
        t.LbSet(16, i % 2 ? u"FT8" : u"FT4");
        t.LbSet(18, u"14.074");
        t.LbSet(6, u"JO31AB");
        t.LbSet(30, u"-10");
        t.LbSet(31, u"-12");
        t.Add(eDBChangeFast, false);
    }
    t.EndCache(true);
}

void BM_WSJTXDateien(benchmark::State& state) {
    TdbProject* p = Projecte().getAktProject();
    const String log = Utf8ToString((g_ordner / "wsjtx.log").string());
    const String adi = Utf8ToString((g_ordner / "wsjtx_log.adi").string());
    size_t n = 0;
    for (auto _ : state) {
        // Collecting the lines from the logbook is inside the measured time, as is writing the two
        // files.
        const TWSJTXZeilen z = WSJTXZeilenAusLogbuch(*p, u"DL1ABC");
        std::string fehler;
        if (!SchreibeWSJTXDatei(log, z.log, true, fehler) || !SchreibeWSJTXDatei(adi, z.adif, true, fehler))
            state.SkipWithError(fehler.c_str());
        n = z.log.size();
    }
    state.SetLabel(std::to_string(n) + " QSOs");
}

// Each pass builds a new form, so the page is not made yet and the click has to make and fill it.
// Building and showing the form stay outside the measured time.
void BM_Seitenwechsel(benchmark::State& state) {
    const auto seite = static_cast<enumEinstellungSeite>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        TEinstellungenKVCtrlProgramm c(eProgEinstStartNone);
        TEinstellungenKVForm f(Application, &c, eProgEinstStartNone);
        TEinstellungenKVCtrlRec R;
        c.InitDatenRec(R);
        f.DatenInForm(R, false);
        f.Show();
        Application->ProcessMessages();
        TPanel* eintrag = nullptr;
        // A menu entry and its tab sheet belong together through an equal Tag.
        for (TPanel* m : f.menue)
            if (m->Tag() == f.Tab(seite)->Tag()) eintrag = m;
        state.ResumeTiming();
        f.panelMenueAllgemeinClick(eintrag);
        f.Repaint();
        state.PauseTiming();
        f.Hide();
        // The clock has to run again here, because the next pass begins by pausing it.
        state.ResumeTiming();
    }
}

// Execute shows a modal form, which would wait for a user. The responder takes that place: it
// paints the form within the measured time and then answers with cancel.
void BM_ExterneDBOeffnen(benchmark::State& state) {
    SetDialogResponder([](const TDialogRequest& r) {
        TDialogAnswer a;
        // Requests other than the look-up form are handed back as unanswered.
        if (r.Kind != dkForm || !dynamic_cast<TEinstellungenExterneDBForm*>(r.Form)) {
            a.Answered = false;
            return a;
        }
        r.Form->Repaint();
        Application->ProcessMessages();
        a.Result = mrCancel;
        return a;
    });
    for (auto _ : state) {
        TEinstellungenExterneDBCtrl c(0);
        c.Execute();
    }
    // Removes the responder, so later dialogs no longer reach it.
    SetDialogResponder({});
}

}  // namespace

int main(int argc, char** argv) {
    kv::test::TLEProgramm programm;
    if (!kv::bench::StarteEinstellungenProgramm(programm, argc, argv)) return 1;
    const std::filesystem::path basis = kv::bench::Basis();
    // The process number in the name keeps two runs at the same time from sharing, and at the end
    // deleting, one folder.
    g_ordner = basis / ("kv_wsjtx_bench_" + std::to_string(::getpid()));
    std::filesystem::create_directories(g_ordner);
    // Needs the started program with its current project, and must come before LaufeBenchmarks;
    // the lines between only register.
    FuelleLogbuch();
    benchmark::RegisterBenchmark("WSJTX_Dateien_100000_QSOs", BM_WSJTXDateien)->Unit(benchmark::kMillisecond)->Iterations(3);
    // One registration per page; the page number arrives in BM_Seitenwechsel as state.range(0).
    for (enumEinstellungSeite s : {eSeiteAnimationen, eSeiteWeitere, eSeiteInternet, eSeiteTS, eSeiteOB, eSeitePlus,
                                   eSeiteExterneLogs})
        benchmark::RegisterBenchmark("Einstellungen_Seitenwechsel", BM_Seitenwechsel)
            ->Arg(s)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(20);
    benchmark::RegisterBenchmark("ExterneDB_oeffnen_bis_gemalt", BM_ExterneDBOeffnen)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(30);
    kv::bench::LaufeBenchmarks();
    std::filesystem::remove_all(g_ordner);
    programm.Ende();
    return 0;
}
