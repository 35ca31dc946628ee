// The express contest in the running program: the entry opened on a logbook in the express layout
// asks for the contest, and its log pane lists only the contest's QSOs, whatever the name holds.
#include "apps/start/korvane_start.h"

#include "core/facade/program_facade.h"
#include "core/settings/setups.h"
#include "core/settings/general_switches.h"
#include "entry/panes/express_modus.h"
#include "entry/settings/le_einstellungen_form.h"
#include "foundation/dates.h"
#include "entry/settings/logpane_ctrl.h"
#include "entry/window/modul_le.h"
#include "exchange/export/contest_felder.h"
#include "exchange/export/log_export_form.h"
#include "platform/vcl/dialogs.h"
#include "ui/menus/memo_dialog.h"
#include "tables/prefix/prefix_record.h"
#include "mainwin/window/modul_dispatcher.h"
#include "platform/db/db_query.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/input_sim.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"
#include "tables/qso/qso_tabelle.h"
#include "ui/browser/qkbrow.h"
#include "ui/menus/zeile_eingabe.h"

#include "apps/tests/common/laufendes_programm.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

class LEExpress : public kvtest::TLaufendesProgramm {
protected:
    void SetUp() override {
        Starte("kv_le_xp_", [] { SetzeCtyDatei(Utf8ToString(KV_TEST_SOURCE_DIR "/data/cty/cty.csv")); });
        logbuch = Projecte().getAktProject();
        ASSERT_NE(logbuch, nullptr);
    }
    void QSO(const String& call, const String& remarks) {
        TdbQSO t(&logbuch->QSOSicht(), eLbLog, eDBFlushJa, eTreiberSQLite);
        t.Clear();
        t.LbSet(2, call);
        t.LbSet(1, u"01.11.2026");
        t.LbSet(16, u"CW");
        t.LbSet(29, remarks);
        ASSERT_TRUE(t.Add(eDBChangeStd, false));
    }
    // The calls the log pane's list shows.
    static std::vector<std::string> Liste(TqkBrow& b) {
        std::vector<std::string> r;
        TFDQuery* q = b.GetDataSet();
        if (!q || !q->Active()) return r;
        for (q->First(); !q->Eof(); q->Next()) r.push_back(StringToUtf8(Trim(q->FieldByName(u"CALL").AsString())));
        std::sort(r.begin(), r.end());
        return r;
    }

    TdbProject* logbuch = nullptr;
};

// An earlier contest whose name holds a quote and a LIKE wildcard: the list shows its QSOs and no
// others, not the one a wildcard would match, and a QSO saved in the contest joins them.
TEST_F(LEExpress, AnEarlierContestFiltersTheLogPaneByItsExactName) {
    const String name = u"O'Brien 5% 2611";
    QSO(u"OH2AA", name);
    QSO(u"OH2AB", name);
    QSO(u"OH2AC", u"O'Brien 5x 2611");  // what "%" would match in a LIKE
    QSO(u"OH2AD", u"Sprint 2611");
    QSO(u"OH2AE", u"");
    logbuch->setaktlbmode(eLELayoutXPress);
    logbuch->setLetzteletempremarks(name);
    logbuch->setleLetztelfdnr(7);
    TLogVorgabe& lv = logbuch->neuRecProject().LogVorgabe;
    lv.mitlfdnr = 1;
    lv.L_.amRSTs = std::string_view("599");
    lv.L_.amMode = std::string_view("CW");
    logbuch->Change(eDBChangeStd, u"test");

    // The contest dialog offers the earlier contests, the logbook's last one selected.
    std::vector<std::string> angeboten;
    TTimer t(nullptr);
    t.SetInterval(30);
    t.OnTimer = [&](TObject*) {
        for (Integer i = 0; i < Screen->FormCount(); ++i)
            if (auto* a = dynamic_cast<TLEXpressAuswahlForm*>(Screen->Forms(i)); a && a->IsModal()) {
                for (Integer k = 0; k < a->ListBox1->Items().Count(); ++k)
                    angeboten.push_back(StringToUtf8(a->ListBox1->Items().Strings(k)));
                SaveFormScreenshot(a, u"express_auswahl");
                a->btnEndekv4->Click();
            }
    };
    t.SetEnabled(true);
    oKVModulHauptFkt->HauptFkt(eHauptModul_LE, eHauptFkt_ShowHaupt, eNebenFkt_None, false, 0, {}, nullptr, nullptr, 0);
    Pumpe();
    t.SetEnabled(false);
    std::sort(angeboten.begin(), angeboten.end());
    EXPECT_EQ(angeboten, (std::vector<std::string>{"O'Brien 5% 2611", "O'Brien 5x 2611", "Sprint 2611"}));

    ASSERT_NE(KVModulLEFkt().kvlogeingabeam, nullptr);
    TLogEingabeAM& le = *KVModulLEFkt().kvlogeingabeam;
    EXPECT_EQ(le.aktlbmode, eLELayoutXPress);
    EXPECT_EQ(AnsiToString(le._letempremarks), name);
    auto* log = dynamic_cast<TLEControlLog*>(le.LEControlLog.get());
    ASSERT_NE(log, nullptr);
    ASSERT_NE(log->GetBrow(), nullptr);
    TqkBrow& brow = *log->GetBrow();
    EXPECT_EQ(Liste(brow), (std::vector<std::string>{"OH2AA", "OH2AB"}));
    EXPECT_EQ(brow.GetFilterCount(), 2);
    EXPECT_EQ(le.Felder.ersts->Text(), u"599 007");
    SaveFormScreenshot(haupt, u"express_contest_log");

    kv::test::TippeText(le.Felder.ecall, u"OH2AF");
    kv::test::DrueckeTaste(le.Felder.ecall, VK_F10);
    Pumpe();
    EXPECT_TRUE(boxen.empty()) << boxen.front();
    EXPECT_EQ(Liste(brow), (std::vector<std::string>{"OH2AA", "OH2AB", "OH2AF"}));
    // Nothing in the logbook was harmed by the name.
    const std::string nr = std::to_string(logbuch->autore());
    const std::string tabelle = "LB6" + std::string(5 - nr.size(), '0') + nr;
    EXPECT_EQ(Abfrage("SELECT COUNT(*) FROM " + tabelle), std::vector<std::string>{"6"});

    EXPECT_EQ(Abfrage("SELECT COMMENT FROM " + tabelle + " WHERE CALL = 'OH2AF'"), std::vector<std::string>{"O'Brien 5% 2611"});

    // The express "Cabrillo" export: the writer takes the contest's QSOs by their exact name, after
    // the export window (its kind fixed) and the exchange values; the file opens in the memo window.
    const std::filesystem::path cbr = wurzel / "contest.cbr";
    bool artFest = false;
    int kontroll = 0, memo = 0;
    SetDialogResponder([&](const TDialogRequest& q) {
        TDialogAnswer a;
        if (q.Kind != dkForm) return a;
        if (auto* f = dynamic_cast<TLogExportEingForm*>(q.Form)) {
            artFest = !f->eArt->Enabled() && f->eArt->ItemIndex() == 7;
            f->eExportdatei->SetText(Utf8ToString(cbr.string()));
            f->btnStartkv4->Click();
            if (f->ModalResult() == mrNone) f->SetModalResult(mrCancel);
            a.Answered = false;
        } else if (auto* k = dynamic_cast<TContestExportFelderForm*>(q.Form)) {
            ++kontroll;
            SaveFormScreenshot(k, u"export_kontrollwerte");
            k->btnEndekv4->Click();
            a.Answered = false;
        } else if (dynamic_cast<TToolsMemoForm*>(q.Form)) {
            ++memo;
            a.Result = mrCancel;
        } else {
            a.Result = mrOk;
        }
        return a;
    });
    le.XPressExportClick(7);
    SetDialogResponder(nullptr);
    EXPECT_TRUE(artFest);
    EXPECT_EQ(kontroll, 1);
    EXPECT_EQ(memo, 1);
    std::vector<std::string> calls;
    std::ifstream in(cbr, std::ios::binary);
    for (std::string z; std::getline(in, z);)
        if (z.rfind("QSO: ", 0) == 0)
            for (const char* c : {"OH2AA", "OH2AB", "OH2AC", "OH2AD", "OH2AE", "OH2AF"})
                if (z.find(c) != std::string::npos) calls.push_back(c);
    EXPECT_EQ(calls, (std::vector<std::string>{"OH2AA", "OH2AB", "OH2AF"}));
    EXPECT_EQ(Liste(brow), (std::vector<std::string>{"OH2AA", "OH2AB", "OH2AF"}));
}

}  // namespace

namespace {

// A new contest: once the entry has started, the express field settings open (the settings dialog
// on its deactivation page, or the right-hand panel where the program uses it).
TEST_F(LEExpress, ANewContestOpensTheFieldSettingsOnceTheEntryHasStarted) {
    logbuch->setaktlbmode(eLELayoutXPress);
    logbuch->Change(eDBChangeStd, u"test");
    bool gebaut = false;
    std::vector<std::string> seiten;
    // The name input opens from within the contest dialog's handler: a timer of its own answers it.
    TTimer tz(nullptr);
    tz.SetInterval(30);
    tz.OnTimer = [&](TObject*) {
        for (Integer i = 0; i < Screen->FormCount(); ++i)
            if (auto* z = dynamic_cast<TToolsZeileEingForm*>(Screen->Forms(i)); z && z->IsModal()) {
                z->eZeile->SetText(u"Sprint");
                z->SetModalResult(mrOk);
            }
    };
    tz.SetEnabled(true);
    TTimer t(nullptr);
    t.SetInterval(30);
    t.OnTimer = [&](TObject*) {
        for (Integer i = 0; i < Screen->FormCount(); ++i) {
            TCustomForm* f = Screen->Forms(i);
            if (!f->IsModal()) continue;
            if (auto* a = dynamic_cast<TLEXpressAuswahlForm*>(f)) {
                if (a->ListBox1->ItemIndex() < 0) a->qkBitBtn5->Click();
                else a->btnEndekv4->Click();
            } else if (auto* e = dynamic_cast<TLEEinstellungenForm*>(f)) {
                seiten.push_back(StringToUtf8(e->AktiveSeite()));
                gebaut = KVModulLEFkt().kvlogeingabeam && KVModulLEFkt().kvlogeingabeam->timerstart->Tag() == 1;
                e->SetModalResult(mrCancel);
            }
        }
    };
    t.SetEnabled(true);
    oKVModulHauptFkt->HauptFkt(eHauptModul_LE, eHauptFkt_ShowHaupt, eNebenFkt_None, false, 0, {}, nullptr, nullptr, 0);
    ASSERT_NE(KVModulLEFkt().kvlogeingabeam, nullptr);
    TLogEingabeAM& le = *KVModulLEFkt().kvlogeingabeam;
    // The window's start sequence runs seconds after it is shown.
    const auto ende = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (seiten.empty() && !le.aktualisiererechts_ueberspringen && std::chrono::steady_clock::now() < ende) Pumpe(1);
    t.SetEnabled(false);
    tz.SetEnabled(false);
    EXPECT_EQ(AnsiToString(le._letempremarks), u"Sprint " + Dates().TodayString(u"yymm"));
    if (KV7Fkt(eKV7FktRechts)) {
        EXPECT_TRUE(le.aktualisiererechts_ueberspringen);
    } else {
        EXPECT_EQ(seiten, std::vector<std::string>{"TabDeaktivieren"});
        EXPECT_TRUE(gebaut);
    }
}

}  // namespace
