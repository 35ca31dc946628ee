// The log tab on a logbook of 200,000 QSOs: filling it again for the view it shows (nothing
// rebuilt, goal at most 100 ms), the search dialog's search on a field the list is not sorted by,
// which the database answers in the list's order (goal at most 1 s), and QSL received on 1,000
// marked QSOs (goal at most 2 s).
#include "core/settings/setups.h"
#include "entry/layout/layout_modules.h"
#include "entry/panes/panes_modules.h"
#include "entry/settings/settings_modules.h"
#include "entry/window/tests/common/le_programm.h"
#include "foundation/bench/common/bench_start.h"
#include "foundation/message_boxes.h"
#include "log/list/list_modules.h"
#include "log/list/log_tab.h"
#include "log/list/suchen_qso.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/forms.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"
#include "tables/qso/qso_tabelle.h"
#include "ui/lists/brow_marken.h"
#include "ui/lists/lists_modules.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

constexpr int kQSOs = 200000;
TdbProject* g_logbuch = nullptr;

bool Fuelle() {
    TdbQSO q(&g_logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
    q.StartCache(false, false);
    for (int i = 0; i < kQSOs; ++i) {
        q.Clear();
        // The call searched for stands only on the last QSO.
        q.LbSet(2, i == kQSOs - 1 ? String(u"ZZ9ZZ")
                                  : u"DL" + IntToStr(1 + i % 9) + u"A" + String(1, Char(u'A' + i % 26)) +
                                        String(1, Char(u'A' + (i / 26) % 26)));
        const int tag = 1 + i % 28, monat = 1 + (i / 28) % 12, jahr = 1990 + (i / 336) % 35;
        q.LbSet(1, Utf8ToString(std::to_string(jahr) + "-" + (monat < 10 ? "0" : "") + std::to_string(monat) + "-" +
                                (tag < 10 ? "0" : "") + std::to_string(tag)));
        q.LbSet(28, u"12:00");
        q.LbSet(16, u"SSB");
        q.LbSet(18, u"14.200");
        q.LbSet(19, u"Hans");
        if (!q.Add(eDBChangeStd, true)) return false;
    }
    return q.EndCache(true);
}

struct TTab {
    TqkForm owner{nullptr};
    std::unique_ptr<THauptLogForm> f;
    TTab() {
        owner.SetBounds(0, 0, 1300, 900);
        owner.Show();
        f = std::make_unique<THauptLogForm>(&owner);
        f->pForm->SetParent(&owner);
        f->pForm->SetVisible(true);
        f->InitMitDaten(eShowZuvuzev, nullptr);
        for (int i = 0; i < 200; ++i) Application->ProcessMessages();
    }
};

void BM_LogTabWiederGleicheAnsicht(benchmark::State& state) {
    TTab t;
    for (auto _ : state) {
        t.f->InitMitDaten(eShowZuvuzev, nullptr);
        while (t.f->TimerZuvuzevShow->Enabled()) Application->ProcessMessages();
    }
    state.counters["Neuaufbauten"] = t.f->Neuaufbauten;
}

void BM_SucheOhneSchluesselDerListe(benchmark::State& state) {
    TTab t;
    TLZuvuzev ll = g_logbuch->getLL_();
    // A new logbook has no key on the name: the call is searched while the list stands in the date
    // order, so that the search cannot use the list's key either.
    const Integer idx = g_logbuch->GlobCNr2SortListIndex(2, false, false);
    ll.Suchindex = static_cast<Byte>(idx);
    ll.suchesortchecked = 0;
    g_logbuch->setLL(ll);
    g_logbuch->Change(eDBChangeStd, u"bench");
    for (auto _ : state)
        if (!TSuchenQSOFkt::DoSuche(*t.f->QSOBrowCtrl, u"zz9", true)) state.SkipWithError("not found");
}

void BM_QSLEingang1000Markierte(benchmark::State& state) {
    TTab t;
    auto* marken = dynamic_cast<TqkBrowMarken*>(t.f->BrowZuvuzev->Browinternselect.get());
    if (!marken) {
        state.SkipWithError("no marks");
        return;
    }
    // The first row marked, then 999 more with Shift and the arrow key.
    (void)marken;
    t.f->BrowZuvuzev->SetAndUpdateBrowser(0, eBrowRefErste, true, u"");
    t.f->BrowZuvuzev->iProcessPostCommand(0, VK_DOWN, false);
    for (int i = 0; i < 999; ++i) t.f->BrowZuvuzev->iProcessPostCommand(ssShift, VK_DOWN, false);
    for (auto _ : state) t.f->btnZuvuzevEingangKv4->Click();
    state.counters["Markiert"] = t.f->BrowZuvuzev->internselect_anzmarkiert();
}

}  // namespace

int main(int argc, char** argv) {
    if (!kv::bench::StarteBenchmarks(argc, argv)) return 1;
    kv::test::TLEProgramm programm;
    if (!kv::bench::StarteProgramm(programm, {UiListsModule(), EntryPanesModule(), EntryLayoutModule(),
                                   EntrySettingsModule(), LogListModule()}))
        return 1;
    // No box waits for an answer: questions are answered with yes, notices go to the error output.
    TMessageDialogHooks h = MessageDialogHooks();
    h.JaNeinFrage = [](const String&, const String&, const String&, bool, bool) { return Integer(mrYes); };
    h.Hinweis = [](const String&, const String&, const String& t, bool, bool) {
        std::fprintf(stderr, "notice: %s\n", StringToUtf8(t).c_str());
        return false;
    };
    h.Fehler = [](const String& t) { std::fprintf(stderr, "error: %s\n", StringToUtf8(t).c_str()); };
    h.Achtung = [](const String&, const String& t) { std::fprintf(stderr, "note: %s\n", StringToUtf8(t).c_str()); };
    SetMessageDialogHooks(h);
    g_logbuch = Projecte().getAktProject();
    if (!Fuelle()) {
        std::fprintf(stderr, "the logbook could not be filled\n");
        programm.Ende();
        return 1;
    }
    benchmark::RegisterBenchmark("LogTab_wieder_gleiche_Ansicht", BM_LogTabWiederGleicheAnsicht)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(20);
    benchmark::RegisterBenchmark("LogTab_Suche_ohne_Schluessel_der_Liste", BM_SucheOhneSchluesselDerListe)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(5);
    benchmark::RegisterBenchmark("LogTab_QSL_Eingang_1000_markierte", BM_QSLEingang1000Markierte)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3);
    kv::bench::LaufeBenchmarks();
    programm.Ende();
    return 0;
}
