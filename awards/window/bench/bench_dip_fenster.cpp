// The award window on the main window's tab with 5,000 awards, 200 filters and 20 evaluations:
// the show of a new window by the module, as the menu's "Diplomauswertungen" runs it (goal: at
// most 1 s), and the show of the kept window after it was hidden (goal: at most 200 ms); and the
// "ZF" summary of an evaluation whose filter has 20 rules over 10,000 QSOs in its lists, with its
// progress window and the report shown (goal: at most 5 s).
#include "awards/manage/award_manage_modules.h"
#include "awards/manage/dip_auswertung_fkt.h"
#include "awards/manage/dip_filter_fkt.h"
#include "awards/manage/dip_katalog_fkt.h"
#include "awards/manage/dip_listen.h"
#include "awards/tables/award_tables_modules.h"
#include "awards/tables/dip_diplom.h"
#include "awards/tables/dip_filter.h"
#include "awards/tables/dip_regel.h"
#include "awards/window/award_window_modules.h"
#include "awards/window/dip_modul.h"
#include "awards/window/filter_dip_form.h"
#include "core/settings/setups.h"
#include "entry/panes/panes_modules.h"
#include "entry/settings/settings_modules.h"
#include "entry/window/tests/common/le_programm.h"
#include "foundation/bench/common/bench_start.h"
#include "foundation/dates.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "foundation/rollen.h"
#include "mainwin/window/haupt_fenster.h"
#include "mainwin/window/start_zustimmung_rolle.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/forms.h"
#include "storage/table_family.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"
#include "tables/qso/qso_tabelle.h"
#include "ui/browser/qkbrow.h"
#include "ui/lists/lists_modules.h"
#include "ui/reftables/reftables_modules.h"
#include "ui/widgets/qk_buttons.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

namespace {

constexpr Integer kDiplome = 5000, kFilter = 200, kAuswertungen = 20, kListenQSOs = 10000;
Integer g_zfAuswertung = 0;
int g_berichte = 0;

// The own catalogue, own filters (the first one with 20 rules B on DXCC) and evaluations.
void LegeAn() {
    TdbProject* lb = Projecte().getAktProject();
    DipDiplomFkt().Eingelesen();
    {
        TdbDipDiplom d(eDipDiplomEig, eTreiberSQLite);
        TCacheKlammer k(d, false, true);
        for (Integer i = 1; i <= kDiplome; ++i) {
            d.Clear();
            TDiplom r{};
            r.DipNr = i;
            r.Name = ("Diplom " + std::to_string(i)).c_str();
            r.DAusgeber = "DARC";
            r.DPrefix = "DL";
            d.SetRec(r);
            d.Add(eDBAddFast);
        }
    }
    Integer erster = 0;
    {
        TdbDipFilter f(eDipFilterEig, eTreiberSQLite);
        for (Integer i = 1; i <= kFilter; ++i) {
            f.Clear();
            f.setName(u"Filter " + IntToStr(i));
            f.setDipNr(i);
            f.setEig(u'E');
            f.SpeicherFilter(true, true);
            if (i == 1) erster = f.getAutore();
        }
    }
    DipFilterFkt().FilterEinlesen();
    Byte dxcc = 0;
    for (Integer p = 1; p <= 100 && !dxcc; ++p)
        if (lb->Matchliste2GlobCNr(p, false, false) == 3) dxcc = static_cast<Byte>(p);
    TdbDipRegel r(eDipRegelEig, eTreiberSQLite);
    for (Integer i = 0; i < 20; ++i) {
        r.Clear();
        r.setRefFilter(erster);
        r.setRegelTyp(u'B');
        r.setBFeldNr(dxcc > 0 ? dxcc - 1 : 0);
        r.setBAnzahl(100);
        r.SpeicherRegel(true, false);
    }
    for (Integer i = 1; i <= kAuswertungen; ++i) {
        TdbProject a(eProjectAuswertung, 0, eDBFlushNein, eTreiberSQLite);
        a.Clear();
        a.setName(u"Auswertung " + IntToStr(i));
        a.setRefLBProject(lb->autore());
        a.setRefFilterOrig(erster);
        a.setFilterEig(u'E');
        a.Add();
        DiplomAuswertungEingFkt().InitAuswertungProjectvonNull(a);
        if (i == 1) g_zfAuswertung = a.getWorkRefNr();
    }
    // The first evaluation's lists: 10,000 QSOs spread over its five lists.
    TdbProject a(eProjectAuswertung, 0, eDBFlushNein, eTreiberSQLite);
    a.FindeNr(g_zfAuswertung);
    static const enumLbWas listen[] = {eLbFiVorauswahl, eLbFiAuswahl, eLbFiEingereicht, eLbFiBestaetigt, eLbFiGesperrt};
    static const char16_t* const laender[] = {u"DL", u"F", u"G", u"I", u"EA", u"OE", u"HB", u"PA"};
    for (Integer l = 0; l < 5; ++l) {
        TdbQSO q(&a.QSOSicht(), listen[l], eDBFlushNein, eTreiberSQLite);
        TCacheKlammer k(q, true, true);
        for (Integer i = l; i < kListenQSOs; i += 5) {
            q.Clear();
            q.LbSet(1, String(Dates().DateToDateString(45000 + i / 40, u"yyyy-mm-dd")));
            q.LbSet(2, String(laender[i % 8]) + IntToStr(i % 10) + u"X" + IntToStr(i));
            q.LbSet(3, laender[(i / 3) % 8]);
            q.LbSet(16, u"SSB");
            q.LbSet(18, u"14.200");
            q.LbSet(28, u"12:00");
            q.Add(eDBChangeFast, false);
        }
    }
}

TFilterDipForm* Fenster() { return oKVModulDiplomFkt ? oKVModulDiplomFkt->DiplomformHaupttab : nullptr; }

// The module's show on the main tab at the evaluation tab, after the window was hidden (and, for
// a new window, removed).
void BM_Haupttab(benchmark::State& state) {
    const bool neu = state.range(0) != 0;
    for (auto _ : state) {
        state.PauseTiming();
        TkvHauptWin* w = KVHauptWin();
        if (!w || !oKVModulDiplomFkt) {
            state.SkipWithError("no main window");
            break;
        }
        w->hideall_(false, false);
        if (neu) oKVModulDiplomFkt->EntfernePreloads();
        Application->ProcessMessages();
        state.ResumeTiming();
        oKVModulDiplomFkt->ZeigeAufHaupttab(3, eNebenFkt_None, String());
        Application->ProcessMessages();
    }
    TFilterDipForm* f = Fenster();
    if (!f || f->pcLC->ActivePage() != f->psAuswertungen) state.SkipWithError("the window did not show its evaluations");
    state.SetLabel(neu ? "Ziel 1 s" : "Ziel 200 ms");
}

// "ZF" on the first evaluation: the summary with its progress window, "DipZF.rtf" written and
// shown (the report dialog is closed at once).
void BM_ZF(benchmark::State& state) {
    oKVModulDiplomFkt->ZeigeAufHaupttab(3, eNebenFkt_None, String());
    Application->ProcessMessages();
    TFilterDipForm* f = Fenster();
    if (!f) {
        state.SkipWithError("no award window");
        return;
    }
    f->AuswertungBrowCtrl->UpdateBrow();
    f->Auswertungen.brow->SetAndUpdateBrowser(g_zfAuswertung, eBrowRefExakt, true, String());
    g_berichte = 0;
    for (auto _ : state) f->btnAuswertungZFKv4->Click();
    if (g_berichte != static_cast<int>(state.iterations())) state.SkipWithError("no report was shown");
    state.SetLabel("Ziel 5 s");
}

}  // namespace

int main(int argc, char** argv) {
    if (!kv::bench::StarteBenchmarks(argc, argv)) return 1;
    kv::test::TLEProgramm programm;
    if (!kv::bench::StarteProgramm(programm, {UiListsModule(), UiReftablesModule(), EntryPanesModule(),
                                   EntrySettingsModule(), AwardsTablesModule(), AwardsManageModule(),
                                   AwardsWindowModule()}))
        return 1;
    TMessageDialogHooks h = MessageDialogHooks();
    h.Fehler = [](const String& s) { std::fprintf(stderr, "box: %s\n", StringToUtf8(s).c_str()); };
    h.Achtung = [](const String&, const String& s) { std::fprintf(stderr, "box: %s\n", StringToUtf8(s).c_str()); };
    h.JaNeinFrage = [](const String&, const String&, const String&, bool, bool) { return Integer(mrNo); };
    SetMessageDialogHooks(h);
    // Modal windows (the report of "ZF") are closed at once; the report is counted.
    SetDialogResponder([](const TDialogRequest& r) {
        TDialogAnswer a;
        a.Result = mrCancel;
        if (r.Kind == dkForm && r.Form && r.Form->Caption() == Uebersetze(u"Protokoll")) ++g_berichte;
        return a;
    });
    LegeAn();
    // The main window, as the program's start opens it (its consent counts as given here).
    oSetups->getWeitere()->DatenschutzNr = 1805;
    struct TZustimmungJa final : IStartZustimmung {
        bool Zustimmung() override { return true; }
    } zustimmung;
    auto zustimmungEinsatz = std::make_unique<TRolleEinsatz<IStartZustimmung>>(StartZustimmungRolle(), zustimmung);
    TkvHauptWin* haupt = nullptr;
    Application->CreateForm(haupt);
    haupt->SetBounds(0, 0, 1400, 900);
    haupt->Show();
    for (int i = 0; i < 200 && haupt->startfenstertimer->Enabled(); ++i) Application->ProcessMessages();
    benchmark::RegisterBenchmark("DiplomModul/ZeigeAufHaupttab_neu", BM_Haupttab)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);
    benchmark::RegisterBenchmark("DiplomModul/ZeigeAufHaupttab_wieder", BM_Haupttab)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(5);
    benchmark::RegisterBenchmark("DiplomFenster/ZF_20Regeln_10000QSOs", BM_ZF)->Unit(benchmark::kMillisecond)->Iterations(1);
    kv::bench::LaufeBenchmarks();
    if (oKVModulDiplomFkt) oKVModulDiplomFkt->EntfernePreloads();
    delete haupt;
    programm.Ende();
    return 0;
}
