// The log search window on a logbook of 200,000 QSOs (KV_BENCH_QSO sets the size): from the start
// button to the count label of a one-condition quick search in direct mode (goal: at most 300 ms),
// one deferred layout pass of the search page (goal: at most 30 ms), a marked delete of 1,000
// rows from the result list and the logbook (goal: at most 2 s), one layout pass of the classic
// window (goal: at most 30 ms), and the bulk change and the bulk delete of the 10,000 hits of a
// comfort search (goal: at most 2 s each); the overview window newly built and shown (goal: at most
// 400 ms), shown again with its search window preloaded (goal: at most 100 ms), and one layout pass
// of its tiles (goal: at most 30 ms). The overview stands alone here, not on the main window's tab.
#include "core/settings/setups.h"
#include "entry/panes/panes_modules.h"
#include "entry/settings/settings_modules.h"
#include "entry/window/tests/common/le_programm.h"
#include "foundation/bench/common/bench_start.h"
#include "log/check/check_modules.h"
#include "log/check/lc_abfrage.h"
#include "log/check/lc_alle_aendern.h"
#include "log/check/lc_klassisch.h"
#include "log/check/lc_uebersicht.h"
#include "log/check/lc_frage_loeschen.h"
#include "log/list/list_modules.h"
#include "log/list/qso_liste.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/stdctrls.h"
#include "storage/table_family.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"
#include "tables/qso/qso_tabelle.h"
#include "ui/browser/brow_anzeige.h"
#include "ui/browser/qkbrow.h"
#include "ui/lists/brow_datengrid.h"
#include "ui/lists/lists_modules.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_edit.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

TdbProject* g_logbuch = nullptr;
Integer g_anzahl = 200000;
std::unique_ptr<TLogCheckForm_Abfrage> g_fenster;

void Pumpe(int ms) {
    const auto ende = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < ende) Application->ProcessMessages();
}

// n QSOs with calls of 20 prefixes; the ones of "ZZ" only from `zz` on (the rows the delete takes).
void Schreibe(Integer von, Integer bis, bool zz) {
    TdbQSO q(&g_logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
    TCacheKlammer cache(q, false, true);
    static const char16_t* const praefix[] = {u"DL", u"F",  u"G",  u"OE", u"HB9", u"I",  u"EA", u"ON", u"PA", u"OK",
                                              u"SP", u"OH", u"SM", u"LA", u"OZ",  u"YU", u"S5", u"9A", u"HA", u"YO"};
    for (Integer i = von; i < bis; ++i) {
        q.Clear();
        q.LbSet(2, (zz ? String(u"ZZ") : String(praefix[i % 20])) + IntToStr(1 + i % 9) + u"A" + IntToStr(i));
        q.LbSet(1, u"2023-" + String(i % 12 < 9 ? u"0" : u"") + IntToStr(1 + i % 12) + u"-1" + IntToStr(i % 9));
        q.LbSet(28, u"12:" + String(i % 60 < 10 ? u"0" : u"") + IntToStr(i % 60));
        q.LbSet(16, i % 3 ? u"SSB" : u"CW");
        q.LbSet(18, i % 2 ? u"14.200" : u"7.010");
        q.Add(eDBChangeFast, false);
    }
}

void BM_SchnellsucheBisZurAnzahl(benchmark::State& state) {
    TLogCheckForm_Abfrage& f = *g_fenster;
    f.imgschalterSchnellsucheClick();
    f.eCall->SetText(u"DL");
    for (auto _ : state) {
        f.btnLogCheckStartKv3Click(f.btnLogCheckStartKv7);
        benchmark::DoNotOptimize(f.lLogcheckEintraege_Wert->Caption());
        state.PauseTiming();
        f.ErgebnisZurueck();
        state.ResumeTiming();
    }
    state.counters["direkt"] = f.IstDirektMode();
}

void BM_LayoutDerSuchseite(benchmark::State& state) {
    TLogCheckForm_Abfrage& f = *g_fenster;
    f.ErgebnisZurueck();
    for (auto _ : state) f.TimerpanelLogCheckAbfrageInnenResizeTimer();
}

void BM_Markiert1000Loeschen(benchmark::State& state) {
    TLogCheckForm_Abfrage& f = *g_fenster;
    const TDialogResponder alt = SetDialogResponder([](const TDialogRequest& r) {
        TDialogAnswer a;
        a.Result = mrCancel;
        if (auto* q = dynamic_cast<TLCFrageLoeschenForm*>(r.Form)) {
            q->rLog->SetChecked(true);
            a.Result = mrOk;
        }
        return a;
    });
    Integer rest = -1;
    for (auto _ : state) {
        state.PauseTiming();
        Schreibe(g_anzahl, g_anzahl + 1000, true);
        f.imgschalterKomfortsucheClick();
        f.eCall->SetText(u"ZZ");
        f.btnLogCheckStartKv3Click(f.btnLogCheckStartKv7);
        Pumpe(50);
        if (auto* g = dynamic_cast<TqkBrowDatenGridCtrl*>(f.BrowZuvuzevLC->BrowDBGridCtrl.get())) g->GridSelectAll();
        state.ResumeTiming();
        f.BrowZuvuzevLCDatensatz_Loeschen();
        state.PauseTiming();
        TdbQSO q(&g_logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        rest = q.getAnzQSO();
        state.ResumeTiming();
    }
    SetDialogResponder(alt);
    state.counters["log_danach"] = rest;
}

void BM_LayoutKlassisch(benchmark::State& state) {
    std::unique_ptr<TLogCheckForm_> k(TLogCheckForm_::initDirekt(nullptr, false, g_logbuch));
    k->SetBounds(0, 0, 1300, 860);
    k->Show();
    Pumpe(50);
    for (auto _ : state) k->pFormLogcheckResize();
    state.counters["laeufe"] = k->Layoutlaeufe;
}

// The 10,000 QSOs of the calls beginning with DL as copies in the scratch table.
void KopienDL() {
    TLogCheckForm_Abfrage& f = *g_fenster;
    f.imgschalterKomfortsucheClick();
    f.eCall->SetText(u"DL");
    f.btnLogCheckStartKv3Click(f.btnLogCheckStartKv7);
    Pumpe(50);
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
}

// The current layout, whose log check opens on the overview's tiles, for as long as it lives.
class TNeuesLayout {
public:
    TNeuesLayout() : schema_(Setups().getLayout()->FarbschemaIntern), kv5_(Setups().getLayout()->LayoutKv5_intern) {
        Setups().getLayout()->FarbschemaIntern = eFarbschemaBuntKV7;
        Setups().getLayout()->LayoutKv5_intern = 1;
        Setups().getWeitere()->LC_mitUebersicht = true;
    }
    ~TNeuesLayout() {
        Setups().getLayout()->FarbschemaIntern = schema_;
        Setups().getLayout()->LayoutKv5_intern = kv5_;
    }
    TNeuesLayout(const TNeuesLayout&) = delete;
    TNeuesLayout& operator=(const TNeuesLayout&) = delete;

private:
    enumFarbschema schema_;
    Byte kv5_;
};

// Built and shown until its first messages are handled; freed outside the measure.
void BM_UebersichtNeu(benchmark::State& state) {
    TNeuesLayout layout;
    for (auto _ : state) {
        std::unique_ptr<TLogCheckForm_Uebersicht> u(TLogCheckForm_Uebersicht::initDirekt(nullptr, false, g_logbuch));
        u->SetBounds(0, 0, 1300, 860);
        u->SetAktiv(true);
        u->Show();
        u->pForm->SetVisible(true);  // as the main tab shows its panel
        Application->ProcessMessages();
        state.PauseTiming();
        state.counters["kacheln"] = u->KachelnGezeigt();
        u.reset();
        Application->ProcessMessages();
        state.ResumeTiming();
    }
}

// Hidden with its search window made (the preload), then shown again for the logbook.
void BM_UebersichtVorgeladen(benchmark::State& state) {
    TNeuesLayout layout;
    std::unique_ptr<TLogCheckForm_Uebersicht> u(TLogCheckForm_Uebersicht::initDirekt(nullptr, false, g_logbuch));
    u->SetBounds(0, 0, 1300, 860);
    u->CreateLCForm();
    for (auto _ : state) {
        state.PauseTiming();
        u->Hide();
        Application->ProcessMessages();
        state.ResumeTiming();
        u->initMitDaten(false, g_logbuch);
        u->SetAktiv(true);
        u->Show();
        u->pForm->SetVisible(true);  // as the main tab shows its panel
        Application->ProcessMessages();
    }
    state.counters["kacheln"] = u->KachelnGezeigt();
}

void BM_KachelLayout(benchmark::State& state) {
    TNeuesLayout layout;
    std::unique_ptr<TLogCheckForm_Uebersicht> u(TLogCheckForm_Uebersicht::initDirekt(nullptr, false, g_logbuch));
    u->SetBounds(0, 0, 1300, 860);
    u->SetAktiv(true);
    u->Show();
    u->pForm->SetVisible(true);  // as the main tab shows its panel
    Pumpe(700);
    const Integer vorher = u->Kachellaeufe;
    for (auto _ : state) u->panelUebersichtResize();
    state.counters["kacheln"] = u->KachelnGezeigt();
    state.counters["laeufe"] = u->Kachellaeufe - vorher;

}

}  // namespace

int main(int argc, char** argv) {
    if (!kv::bench::StarteBenchmarks(argc, argv)) return 1;
    if (const char* n = std::getenv("KV_BENCH_QSO"); n && *n) g_anzahl = std::max(std::atoi(n), 1000);
    kv::test::TLEProgramm programm;
    if (!kv::bench::StarteProgramm(programm, {UiListsModule(), EntryPanesModule(), EntrySettingsModule(),
                                   LogListModule(), LogCheckModule()}))
        return 1;
    g_logbuch = Projecte().getAktProject();
    {
        TdbQSO q(&g_logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        q.LeereTabelle(false);
    }
    Schreibe(0, g_anzahl, false);
    g_fenster.reset(TLogCheckForm_Abfrage::initDirekt(nullptr, false, g_logbuch));
    g_fenster->SetBounds(0, 0, 1300, 860);
    g_fenster->Show();
    Pumpe(100);
    benchmark::RegisterBenchmark("LogCheckFenster/Schnellsuche_direkt_bis_Anzahl", BM_SchnellsucheBisZurAnzahl)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(5);
    benchmark::RegisterBenchmark("LogCheckFenster/Layout_Suchseite", BM_LayoutDerSuchseite)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("LogCheckFenster/Markiert_1000_loeschen", BM_Markiert1000Loeschen)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(2);
    benchmark::RegisterBenchmark("LogCheckFenster/Layout_klassisch", BM_LayoutKlassisch)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("LogCheckFenster/Uebersicht_neu", BM_UebersichtNeu)->Unit(benchmark::kMillisecond)->Iterations(5);
    benchmark::RegisterBenchmark("LogCheckFenster/Uebersicht_vorgeladen", BM_UebersichtVorgeladen)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(10);
    benchmark::RegisterBenchmark("LogCheckFenster/Kachel_Layout", BM_KachelLayout)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("LogCheckFenster/Alle_10000_aendern", BM_Alle10000Aendern)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
    // Last: it takes the DL calls out of the logbook.
    benchmark::RegisterBenchmark("LogCheckFenster/Alle_10000_loeschen", BM_Alle10000Loeschen)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
    kv::bench::LaufeBenchmarks();
    g_fenster.reset();
    programm.Ende();
    return 0;
}
