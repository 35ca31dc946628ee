// The QSO entry on the main window's tab with a large logbook (KV_BENCH_QSO QSOs, default 100000):
// one pass of its update of everything (goal 50 ms), and closing or hiding it with the release of
// its objects (goal 300 ms), from the entry on the tab until it is gone.
#include "entry/window/tests/common/le_programm.h"
#include "entry/window/modul_le.h"
#include "mainwin/window/haupt_fenster.h"

#include "core/settings/setups.h"
#include "foundation/message_boxes.h"
#include "foundation/string_toolkit.h"
#include "platform/vcl/forms.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

namespace {

Integer logbuchGroesse() {
    const char* e = std::getenv("KV_BENCH_QSO");
    const Integer n = e ? std::atoi(e) : 100000;
    return n > 0 ? n : 100000;
}

void fuelleLogbuch(TdbProject& logbuch, Integer n) {
    TdbQSO t(&logbuch.QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
    t.StartCache(true, true);
    for (Integer i = 0; i < n; ++i) {
        t.Clear();
        t.LbSet(2, u"DL" + Strings().Str(i % 10, 0) + Strings().NullStr(i / 10, 5));
        t.LbSet(1, Strings().NullStr(1 + i % 28, 2) + u"." + Strings().NullStr(1 + (i / 28) % 12, 2) + u"." +
                       Strings().NullStr(2000 + (i / 336) % 24, 4));
        t.LbSet(44, Strings().NullStr((i / 60) % 24, 2) + u":" + Strings().NullStr(i % 60, 2));
        t.LbSet(16, i % 2 ? u"CW" : u"SSB");
        t.LbSet(18, u"14,025");
        t.Add(eDBChangeFast, false);
    }
    t.EndCache(true);
}

TdbProject* g_logbuch = nullptr;
Integer g_qsos = 0;

// From the start page until the entry on the tab is ready for the call.
void zeige() {
    KVModulLEFkt().ZeigeAufHaupttab(eShowZuvuzev, g_logbuch);
    Application->ProcessMessages();
}

void weg() {
    KVModulLEFkt().HideHaupttabPrim();
    Application->ProcessMessages();
}

void BM_Updatealles(benchmark::State& state) {
    zeige();
    TLogEingabeAM* w = KVModulLEFkt().kvlogeingabeam;
    for (auto _ : state) w->Updatealles(true);
    state.SetLabel("Ziel 50 ms");
    state.counters["QSOs"] = double(g_qsos);
}

void BM_SchliessenOderVerstecken(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        zeige();
        state.ResumeTiming();
        // DoFormCloseOderHide through the hide, then PreFormDestroy through the removal.
        weg();
        KVModulLEFkt().EntfernePreloads();
    }
    state.SetLabel("Ziel 300 ms");
    state.counters["QSOs"] = double(g_qsos);
}

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    benchmark::Initialize(&argc, argv);
    Application->Initialize();
    // No box waits for an answer.
    TMessageDialogHooks boxen = MessageDialogHooks();
    boxen.JaNeinFrage = [](const String&, const String&, const String&, bool, bool) { return Integer(mrNo); };
    boxen.Achtung = [](const String&, const String&) {};
    boxen.Fehler = [](const String&) {};
    SetMessageDialogHooks(boxen);
    kv::test::TLEProgramm programm;
    const char* tmp = std::getenv("TMPDIR");
    if (!programm.Start(tmp && *tmp ? std::filesystem::path(tmp) : std::filesystem::temp_directory_path())) {
        std::fprintf(stderr, "the data side could not be opened\n");
        programm.Ende();
        return 1;
    }
    g_logbuch = Projecte().getAktProject();
    fuelleLogbuch(*g_logbuch, logbuchGroesse());
    g_qsos = TdbQSO(&g_logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite).Zaehle(String(), String());
    // Consent given at an earlier start.
    Setups().getWeitere()->DatenschutzNr = 1805;
    Setups().getWeitere()->FrageEnde = false;
    HauptfensterHooks().ZustimmungOhneGegenueber = [] { return true; };
    TkvHauptWin* haupt = nullptr;
    Application->CreateForm(haupt);
    if (!haupt) {
        std::fprintf(stderr, "the main window could not be built\n");
        programm.Ende();
        return 1;
    }
    haupt->Show();
    Application->ProcessMessages();
    zeige();  // the first show builds what every later one shares
    benchmark::RegisterBenchmark("LE_Updatealles", BM_Updatealles)->Unit(benchmark::kMillisecond)->Iterations(50);
    benchmark::RegisterBenchmark("LE_Schliessen", BM_SchliessenOderVerstecken)->Unit(benchmark::kMillisecond)->Iterations(10);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    weg();
    if (Application->MainForm() == haupt) Application->SetMainForm(nullptr);
    delete haupt;
    HauptfensterHooks().ZustimmungOhneGegenueber = nullptr;
    programm.Ende();
    return 0;
}
