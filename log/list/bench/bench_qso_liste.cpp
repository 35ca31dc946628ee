// The log list over a large logbook (KV_BENCH_QSO QSOs, default 200000, spread over 30 years, with
// countries, QSL marks and call notes): the real list control on a shown form, bound to the log
// list's controller as the list windows bind it, with the flag column and a call-book column.
// Reported in milliseconds per step:
// - QSOListe_Seite_lang: a screen page of 50 rows in the long layout, the next page shown and
//   painted (rows read with their calculated columns, flags and call-book look-ups); goal 20 ms.
// - QSOListe_Key36: the sort changed from the date (key 6) to the newest first (key 36), with the
//   period box filled (the three-month count and the year entries); goal 50 ms.
// - QSOListe_Karten: a page of cards in the icon layout repainted (from the card pictures the data
//   list keeps); QSOListe_Karten_neu: the same with every card drawn anew; goal 16 ms. "Karten"
//   counts the cards drawn per repaint.
// Run it from a release build through scripts/with-keyring.sh:
// build/bench/log/list/kv_log_list_bench_qso_liste.
#include "entry/panes/panes_modules.h"
#include "entry/window/tests/common/le_programm.h"
#include "foundation/bench/common/bench_start.h"
#include "log/list/list_modules.h"
#include "log/list/qso_liste.h"

#include "core/settings/setups.h"
#include "foundation/message_boxes.h"
#include "foundation/string_toolkit.h"
#include "platform/db/db_query.h"
#include "platform/rtl/mainthread.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/dbcgrids.h"
#include "platform/vcl/dbgrids.h"
#include "platform/vcl/forms.h"
#include "storage/project/project_records.h"
#include "tables/prefix/prefix_record.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"
#include "tables/qso/qso_tabelle.h"
#include "ui/browser/qkbrow.h"
#include "ui/lists/dbliste.h"
#include "ui/lists/lists_modules.h"
#include "ui/widgets/qk_form.h"
#include "ui/widgets/qk_paintdbctrlgrid.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>

namespace {

Integer Groesse() {
    const char* e = std::getenv("KV_BENCH_QSO");
    const Integer n = e ? std::atoi(e) : 200000;
    return n > 0 ? n : 200000;
}

void Warte(int ms) {
    const auto ende = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    do {
        Application->ProcessMessages();
        CheckSynchronize(1);
    } while (std::chrono::steady_clock::now() < ende);
}

// n QSOs over 30 years (1996 to 2025), with prefixes of twelve countries, QSL marks on every third
// and a call note on every fifth.
void Fuelle(TdbProject& logbuch, Integer n) {
    static const char16_t* const praefixe[] = {u"DL", u"G", u"F", u"I", u"EA", u"OH", u"SM", u"JA", u"W", u"VK", u"JW", u"ZS"};
    TdbQSO t(&logbuch.QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
    t.StartCache(true, true);
    for (Integer i = 0; i < n; ++i) {
        const Integer land = i % 12;
        const Integer tag = i % 10950;  // 30 years of days
        t.Clear();
        t.LbSet(2, String(praefixe[land]) + Strings().Str(i % 10, 0) + Strings().NullStr(i / 10 % 100000, 5));
        t.LbSet(1, IntToStr(1996 + tag / 365) + u"-" + Strings().NullStr(1 + tag % 365 / 31 % 12, 2) + u"-" +
                       Strings().NullStr(1 + tag % 28, 2));
        t.LbSet(28, Strings().NullStr(i / 60 % 24, 2) + u":" + Strings().NullStr(i % 60, 2));
        t.LbSet(16, i % 2 ? u"CW" : u"SSB");
        t.LbSet(18, u"14.025");
        t.LbSet(3, praefixe[land]);
        t.LbSet(19, u"Name");
        if (i % 3 == 0) t.LbSet(12, u"J");
        if (i % 5 == 0) t.LbSet(27, u"Notiz");
        t.Add(eDBChangeFast, false);
    }
    t.EndCache(true);
    // The columns of the list: date, time, call, mode, band, QSL marks, name, country, the call
    // note (read through the call book) and the frequency.
    TLZuvuzev ll = logbuch.getLL_();
    const Byte spalten[] = {1, 28, 2, 16, 17, 12, 13, 19, 3, 27, 18};
    std::memset(ll.LBSpaltenIndexe, 0, sizeof ll.LBSpaltenIndexe);
    std::memcpy(ll.LBSpaltenIndexe, spalten, sizeof spalten);
    logbuch.setLL(ll);
    logbuch.Change(eDBChangeStd, u"bench");
}

struct TListe {
    std::unique_ptr<TqkForm> form;
    TqkBrow* brow = nullptr;
    std::unique_ptr<TdbQSO> qso;
    std::unique_ptr<TDatenQSOBrowCtrl> ctrl;

    explicit TListe(TdbProject* logbuch) {
        form = std::make_unique<TqkForm>(nullptr);
        form->SetName(u"QSOListeBench");
        // Room for 50 rows of the long layout.
        form->SetBounds(0, 0, 1200, 1180);
        brow = new TqkBrow(form.get());
        brow->SetName(u"BrowQSOBench");
        brow->SetParent(form.get());
        brow->SetAlign(alClient);
        qso = std::make_unique<TdbQSO>(&logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        ctrl = std::make_unique<TDatenQSOBrowCtrl>(41, brow, false, logbuch, qso.get(), form.get(), eLbLog);
        TDatenQSOBrowCtrl* c = ctrl.get();
        brow->OnBuildRow = [c](RowRec& rr) { c->DoBrowBuildRow(rr); };
        brow->OnSetHeaderFooter = [c] { c->DoBrowSetHeaderFooter(); };
        brow->OnInitSortList = [c] { c->DoBrowInitSortList(); };
        brow->OnSortList2Key = [c](Integer i, TKeyStr& l, TKeyStr& h) { return c->DoBrowSortList2Key(i, l, h); };
        brow->OnSuchFeld2KeyStr = [c] { return c->DoBrowSuchFeld2KeyStr(); };
        brow->OnBrowColWidths = [c](Integer i) { return c->DoBrowColWidths(i, false); };
        String caption, anzahl;
        ctrl->reinit(41, caption, anzahl, eLbLog, eShowZuvuzev, false, false, logbuch, qso.get(), true, 0, String(), String());
        if (brow->brLayout != ebrLayoutLang) brow->ChangebrLayout(ebrLayoutLang, 0, brow->BrowID, false);
        form->Show();
        Warte(100);
    }
    ~TListe() {
        ctrl.reset();
        form.reset();
        qso.reset();
    }
    // The sort-list entry of a key, -1 when none.
    Integer Eintrag(Integer key) {
        for (Integer i = 0; i < brow->SortListItemsCount(); ++i) {
            TKeyStr l{}, h{};
            brow->SortList2KeyOhneAction = true;
            const Integer k = ctrl->DoBrowSortList2Key(i, l, h);
            brow->SortList2KeyOhneAction = false;
            if (k == key) return i;
        }
        return -1;
    }
    void Sortiere(Integer eintrag) {
        brow->SetSortlistItemIndex(eintrag);
        brow->SortListChange(nullptr);
    }
};

TdbProject* g_logbuch = nullptr;
Integer g_qsos = 0;

void BM_SeiteLang(benchmark::State& state) {
    TListe l(g_logbuch);
    TDBGrid* g = l.brow->DatenGrid();
    TDataSet* ds = l.brow->GetDataSet();
    if (!g || !ds || !ds->Active()) {
        state.SkipWithError("the long layout has no data grid");
        return;
    }
    Integer richtung = 50, zeilen = 0;
    for (auto _ : state) {
        if (ds->MoveBy(richtung) == 0 || ds->Eof() || ds->Bof()) richtung = -richtung;
        g->Repaint();
        zeilen = g->VisibleRowCount();
    }
    state.counters["Zeilen"] = double(zeilen);
    state.counters["QSOs"] = double(g_qsos);
    state.SetLabel("Ziel 20 ms");
}

void BM_Key36(benchmark::State& state) {
    TListe l(g_logbuch);
    Setups().getAnimation()->SortDatumVierteljahr = 0;
    const Integer k6 = l.Eintrag(l.ctrl->kKeyDatum), k36 = l.Eintrag(l.ctrl->kKeyDatumESC);
    if (k6 < 0 || k36 < 0) {
        state.SkipWithError("no sort entries for keys 6 and 36");
        return;
    }
    Integer eintraege = 0;
    for (auto _ : state) {
        state.PauseTiming();
        l.Sortiere(k6);
        state.ResumeTiming();
        l.Sortiere(k36);
        state.PauseTiming();
        eintraege = l.brow->comboboxFooterSuchfeldJahr ? l.brow->comboboxFooterSuchfeldJahr->Items().Count() : 0;
        if (l.brow->GetCurrentKeyNr() != l.ctrl->kKeyDatumESC) state.SkipWithError("the list is not on key 36");
        state.ResumeTiming();
    }
    state.counters["Zeitraeume"] = double(eintraege);
    state.counters["QSOs"] = double(g_qsos);
    state.SetLabel("Ziel 50 ms");
}

// neu: every card drawn anew (the data list's card pictures dropped before each repaint), else
// the page as the data list repaints it from its kept card pictures.
void Karten(benchmark::State& state, bool neu) {
    TListe l(g_logbuch);
    l.brow->ChangebrLayout(ebrLayoutIcons, 0, l.brow->BrowID, false);
    Warte(200);
    auto* dl = dynamic_cast<TqkBrowDBListe*>(l.brow->BrowDBListeCtrl.get());
    TDBGrid* g = l.brow->DatenGrid();
    TControl* flaeche = dl && dl->Grid && dl->Grid->Visible() ? static_cast<TControl*>(dl->Grid) : static_cast<TControl*>(g);
    if (l.brow->brLayout != ebrLayoutIcons || !flaeche) {
        state.SkipWithError("no icon layout");
        return;
    }
    // Counts the cards painted (the list's card painter), so that a page that paints nothing shows.
    long gemalt = 0;
    auto alt = l.brow->OnDrawColumnCell;
    l.brow->OnDrawColumnCell = [&gemalt, alt](TObject* s, const TRect& r, Integer dc, TColumn* c, TGridDrawState st) {
        ++gemalt;
        if (alt) alt(s, r, dc, c, st);
    };
    TDrawColumnCellEvent zelleAlt = g ? g->OnDrawColumnCell : TDrawColumnCellEvent{};
    if (g && flaeche == g)
        g->OnDrawColumnCell = [&gemalt, zelleAlt](TObject* s, const TRect& r, Integer dc, TColumn* c, TGridDrawState st) {
            ++gemalt;
            if (zelleAlt) zelleAlt(s, r, dc, c, st);
        };
    for (auto _ : state) {
        if (neu && dl) {
            state.PauseTiming();
            dl->arrBitmap.clear();
            state.ResumeTiming();
        }
        flaeche->Repaint();
    }
    l.brow->OnDrawColumnCell = alt;
    if (g && flaeche == g) g->OnDrawColumnCell = zelleAlt;
    state.counters["Karten"] = double(gemalt) / double(state.iterations());
    state.counters["QSOs"] = double(g_qsos);
    state.SetLabel("Ziel 16 ms");
}

void BM_Karten(benchmark::State& state) { Karten(state, false); }
void BM_KartenNeu(benchmark::State& state) { Karten(state, true); }

}  // namespace

int main(int argc, char** argv) {
    if (!kv::bench::StarteBenchmarks(argc, argv)) return 1;
    SetzeCtyDatei(Utf8ToString((std::filesystem::path(__FILE__).parent_path() / "../../../data/cty/cty.csv").string()));
    // No box waits for an answer during the run.
    TMessageDialogHooks boxen = MessageDialogHooks();
    boxen.JaNeinFrage = [](const String&, const String&, const String&, bool, bool) { return Integer(mrNo); };
    boxen.Achtung = [](const String&, const String&) {};
    boxen.Fehler = [](const String&) {};
    SetMessageDialogHooks(boxen);
    kv::test::TLEProgramm programm;
    if (!kv::bench::StarteProgramm(programm, {UiListsModule(), EntryPanesModule(), LogListModule()})) return 1;
    g_logbuch = Projecte().getAktProject();
    Setups().getAnimation()->Flaggenlist = true;
    Fuelle(*g_logbuch, Groesse());
    g_qsos = TdbQSO(&g_logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite).Zaehle(String(), String());
    benchmark::RegisterBenchmark("QSOListe_Seite_lang", BM_SeiteLang)->Unit(benchmark::kMillisecond)->Iterations(100);
    benchmark::RegisterBenchmark("QSOListe_Key36", BM_Key36)->Unit(benchmark::kMillisecond)->Iterations(30);
    benchmark::RegisterBenchmark("QSOListe_Karten", BM_Karten)->Unit(benchmark::kMillisecond)->Iterations(100);
    benchmark::RegisterBenchmark("QSOListe_Karten_neu", BM_KartenNeu)->Unit(benchmark::kMillisecond)->Iterations(100);
    kv::bench::LaufeBenchmarks();
    programm.Ende();
    return 0;
}
