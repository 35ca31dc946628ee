// Saving from the QSO entry window on a large logbook (KV_BENCH_QSO QSOs, default 100000): the
// storage step of one QSO (its fields taken into the record, the row added and committed in the
// SQLite file) and the whole F10 (the key pressed in the call field until the next QSO is ready in
// the entry). Goals: the row within 30 ms, the next QSO within 150 ms.
#include "entry/window/logeingabe.h"
#include "entry/window/tests/common/le_programm.h"

#include "foundation/string_toolkit.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/input_sim.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

namespace {

Integer logbuchGroesse() {
    const char* e = std::getenv("KV_BENCH_QSO");
    const Integer n = e ? std::atoi(e) : 100000;
    return n > 0 ? n : 100000;
}

String call(Integer i) { return u"DL" + Strings().Str(i % 10, 0) + Strings().NullStr(i / 10, 5); }

void fuelleLogbuch(TdbProject& logbuch, Integer n) {
    TdbQSO t(&logbuch.QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
    t.StartCache(true, true);
    for (Integer i = 0; i < n; ++i) {
        t.Clear();
        t.LbSet(2, call(i));
        t.LbSet(1, Strings().NullStr(1 + i % 28, 2) + u"." + Strings().NullStr(1 + (i / 28) % 12, 2) + u"." +
                       Strings().NullStr(2000 + (i / 336) % 24, 4));
        t.LbSet(44, Strings().NullStr((i / 60) % 24, 2) + u":" + Strings().NullStr(i % 60, 2));
        t.LbSet(16, i % 2 ? u"CW" : u"SSB");
        t.LbSet(18, u"14,025");
        t.LbSet(19, u"Name");
        t.Add(eDBChangeFast, false);
    }
    t.EndCache(true);
}

TLogEingabeAM* g_le = nullptr;
Integer g_nr = 0;
Integer g_qsos = 0;  // QSOs in the logbook when the runs begin

// A QSO as the operator types it.
void tippeQSO() {
    auto& f = g_le->Felder;
    f.ecall->SetText(u"OH" + Strings().Str(1 + g_nr % 9, 0) + u"X" + Strings().NullStr(g_nr, 5));
    ++g_nr;
    f.eDate->SetText(u"2026-03-14");
    f.eutcf->SetText(u"18:05");
    f.efreq1->SetText(u"14.074");
    f.eMode->SetText(u"FT8");
    f.ename->SetText(u"Pekka");
    f.eqth->SetText(u"Espoo");
    f.eloc->SetText(u"KP20LE");
    g_le->TimerSpeichern->SetEnabled(false);  // the next save is not the second one within a second
}

void BM_ZeileImLogbuch(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        tippeQSO();
        state.ResumeTiming();
        g_le->EditorInQSO();
        benchmark::DoNotOptimize(g_le->LESpeichernPrim(true));
    }
    state.SetLabel("Ziel 30 ms");
    state.counters["QSOs"] = double(g_qsos);
}

void BM_F10BisNaechstesQSO(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        tippeQSO();
        state.ResumeTiming();
        kv::test::DrueckeTaste(g_le->Felder.ecall, VK_F10);
        Application->ProcessMessages();
    }
    state.SetLabel("Ziel 150 ms");
    state.counters["QSOs"] = double(g_qsos);
}

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    benchmark::Initialize(&argc, argv);
    Application->Initialize();
    kv::test::TLEProgramm programm;
    const char* tmp = std::getenv("TMPDIR");
    if (!programm.Start(tmp && *tmp ? std::filesystem::path(tmp) : std::filesystem::temp_directory_path())) {
        std::fprintf(stderr, "the data side could not be opened\n");
        programm.Ende();
        return 1;
    }
    TdbProject* logbuch = Projecte().getAktProject();
    fuelleLogbuch(*logbuch, logbuchGroesse());
    g_qsos = TdbQSO(&logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite).Zaehle(String(), String());
    g_le = new TLogEingabeAM(nullptr, nullptr, eShowZuvuzev, eLEMneu, false, logbuch, false, false);
    g_le->Show();
    Application->ProcessMessages();
    benchmark::RegisterBenchmark("LE_Zeile_im_Logbuch", BM_ZeileImLogbuch)->Unit(benchmark::kMillisecond)->Iterations(200);
    benchmark::RegisterBenchmark("LE_F10_bis_naechstes_QSO", BM_F10BisNaechstesQSO)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(200);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    delete g_le;
    programm.Ende();
    return 0;
}
