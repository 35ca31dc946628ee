// The standard statistic list on the road through the real program: the statistics window on
// DXCC, its standard tab with the list beside the log list, the log list following the selection
// after its pause, the switch to the details, the table window for the log list's QSO and the
// two-file export into the folder the save dialog names.
#include "apps/tests/common/laufendes_programm.h"

#include "apps/tests/common/pdf_woerter.h"
#include "core/settings/setup_services.h"
#include "foundation/print_service.h"
#include "platform/gfx/printers.h"
#include "foundation/dictionary.h"
#include "foundation/folder_list.h"
#include "foundation/message_boxes.h"
#include "ui/menus/liste_druck.h"
#include "ui/menus/liste_export.h"
#include "platform/sys/tests/common/temp_folder.h"
#include "platform/gfx/graphics.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/menus.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/stdctrls.h"
#include "statistics/db_statistik.h"
#include "statistics/stat_standard_form.h"
#include "statistics/stat_win_alle.h"
#include "statistics/statistik_fenster.h"
#include "statistics/statistik_fkt.h"
#include "statistics/statistik_modul.h"
#include "statistics/statistiken.h"
#include "tables/prefix/prefix_record.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"
#include "tables/qso/qso_tabelle.h"
#include "ui/browser/qkbrow.h"
#include "ui/widgets/qk_buttons.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <thread>

namespace {

std::string U8(const String& s) { return StringToUtf8(s); }

class StatStandardWeg : public kvtest::TLaufendesProgramm {
protected:
    void SetUp() override {
        Starte("kv_statstd_weg_", [] { SetzeCtyDatei(Utf8ToString(KV_TEST_SOURCE_DIR "/data/cty/cty.csv")); });
        TMessageDialogHooks h = MessageDialogHooks();
        h.JaNeinFrage = [this](const String&, const String& ueber, const String& frage, bool, bool) {
            fragen.push_back(U8(ueber.empty() ? frage : ueber));
            return Integer(mrYes);
        };
        h.Hinweis = [this](const String&, const String&, const String& s, bool, bool) {
            fertig.push_back(U8(s));
            return false;
        };
        SetMessageDialogHooks(h);
        alt_ = SetDialogResponder([this](const TDialogRequest& r) {
            TDialogAnswer a;
            a.Result = mrCancel;
            if (r.Kind == dkSaveFile) {
                a.Result = dateiname.empty() ? mrCancel : mrOk;
                a.Value = dateiname;
            }
            return a;
        });
        logbuch = Projecte().getAktProject();
        for (const auto& [call, dxcc, freq, loc] :
             {std::tuple{u"DL1ABC", u"DL", u"14,025", u"JO31AB"}, std::tuple{u"DL2XY", u"DL", u"7,010", u"JO31CD"},
              std::tuple{u"F5XYZ", u"F", u"14,025", u"JN18EF"}}) {
            TdbQSO q(&logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
            q.Clear();
            q.LbSet(2, call);
            q.LbSet(3, dxcc);
            q.LbSet(1, u"2024-05-03");
            q.LbSet(28, u"10:00");
            q.LbSet(16, u"CW");
            q.LbSet(18, freq);
            q.LbSet(6, loc);
            ASSERT_TRUE(q.Add(eDBChangeStd, true));
        }
    }
    void TearDown() override {
        SetDialogResponder(alt_);
        SetFormShownHook(nullptr);
        kvtest::TLaufendesProgramm::TearDown();
    }
    static void Warte(int ms) {
        const auto ende = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (std::chrono::steady_clock::now() < ende) {
            Pumpe(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    TStatistiken* Fenster() { return oKVModulStatistikFkt ? oKVModulStatistikFkt->StatistikFormHaupttab : nullptr; }
    // The SName of the rows a list's query holds.
    static std::vector<std::string> Namen(TqkBrow* b) {
        std::vector<std::string> r;
        auto* q = b->GetDataSet();
        if (!q) return r;
        const Integer n = q->RecNo();
        for (q->First(); !q->Eof(); q->Next())
            if (TField* f = q->FindField(u"SName")) r.push_back(U8(Trim(f->AsString())));
        if (n > 0) q->SetRecNo(n);
        return r;
    }
    static std::vector<std::string> Calls(TqkBrow* b) {
        std::vector<std::string> r;
        auto* q = b->GetDataSet();
        if (!q) return r;
        for (q->First(); !q->Eof(); q->Next())
            if (TField* f = q->FindField(u"WKD")) r.push_back(U8(Trim(f->AsString())));
        q->First();
        return r;
    }

    TdbProject* logbuch = nullptr;
    std::vector<std::string> fragen, fertig;
    String dateiname;

private:
    TDialogResponder alt_;
};

TEST_F(StatStandardWeg, TheStandardTabListsTheKindBesideTheLogListThatFollowsTheSelection) {
    haupt->StatistikAnzeigen(StatSet(stDXCC));
    Pumpe();
    TStatistiken* f = Fenster();
    ASSERT_NE(f, nullptr);
    f->ShowTab(nullptr, f->TabStandard);
    Pumpe();
    auto* sl = dynamic_cast<TStatistiken_StandardlisteForm*>(f->Form_Standardliste);
    ASSERT_NE(sl, nullptr);
    EXPECT_EQ(sl->PanelStandard->Parent(), f->TabStandard);
    EXPECT_EQ(sl->BrowStat->BrowID, 53);
    EXPECT_EQ(Namen(sl->BrowStat), (std::vector<std::string>{"DL", "F"}));
    // Both menus in the program's look, the list export their marked default.
    for (TPopupMenu* m : {sl->PopupStandardexport, sl->PopupStat}) {
        EXPECT_TRUE(m->OwnerDraw());
        for (Integer i = 0; i < m->Items().Count(); ++i) {
            EXPECT_TRUE(bool(m->Items().Items(i)->OnDrawItem)) << i;
            EXPECT_TRUE(bool(m->Items().Items(i)->OnMeasureItem)) << i;
        }
    }
    TMenuItem* standard = sl->PopupStandardexport->Items().Items(0);
    EXPECT_TRUE(standard->Default());
    TBitmap bild;
    bild.SetSize(400, 40);
    Integer breite = 0, hoehe = 0;
    standard->OnMeasureItem(standard, &bild.Canvas(), breite, hoehe);
    EXPECT_GT(breite, bild.Canvas().TextWidth(standard->Caption()) / 2);
    EXPECT_GT(hoehe, 0);
    // The first entry after the pause.
    Warte(700);
    EXPECT_EQ(U8(sl->lLogCaption->Caption()), U8(Uebersetze(u"Alle Log-Einträge mit") + u" DL"));
    std::vector<std::string> calls = Calls(sl->BrowLog);
    std::sort(calls.begin(), calls.end());
    EXPECT_EQ(calls, (std::vector<std::string>{"DL1ABC", "DL2XY"}));
    if (const char* env = std::getenv("KORVANE_SCREENS"); env && *env) EXPECT_TRUE(SaveFormScreenshot(haupt, u"stat_standard_tab"));

    // The next entry: the log list follows, back in the order of the kind's field (the DXCC)
    // whatever order the user had chosen.
    const Integer dxccKey = logbuch->GlobCNr2KeyNr_neu(3, false);
    ASSERT_GT(dxccKey, 0);
    const Integer callKey = logbuch->GlobCNr2KeyNr_neu(2, false);
    ASSERT_NE(callKey, dxccKey);
    sl->BrowLog->SetKeyNr(Word(callKey), true);
    EXPECT_EQ(sl->BrowLog->GetCurrentKeyNr(), callKey);
    TdbStatistik s(eStatistikKV, logbuch, eDBFlushNein, eTreiberSQLite);
    ASSERT_TRUE(s.SearchModeBandName(stDXCC, String(), u"z", u"z", u"F", eDBLimit1, eDBSearchGleich));
    sl->BrowStat->SetAndUpdateBrowser(s.getWorkRefNr(), eBrowRefExakt, true, u"");
    sl->BrowStatAfterScroll();
    Warte(700);
    EXPECT_EQ(U8(sl->lLogCaption->Caption()), U8(Uebersetze(u"Alle Log-Einträge mit") + u" F"));
    EXPECT_EQ(Calls(sl->BrowLog), (std::vector<std::string>{"F5XYZ"}));
    EXPECT_EQ(sl->BrowLog->GetCurrentKeyNr(), dxccKey);

    // The switch: the details of F and back.
    EXPECT_EQ(U8(sl->btnStatKurzlangKv4->Caption()), U8(Statistiken().GetStatString(StatSet(stDXCC), 1)));
    sl->btnStatKurzlangKv4->Click();
    Pumpe();
    EXPECT_FALSE(sl->StatBrowCtrl->alleanzeigen);
    EXPECT_EQ(U8(sl->btnStatKurzlangKv4->Caption()), U8(Statistiken().GetStatString(StatSet(stDXCC), 2)));
    for (const std::string& n : Namen(sl->BrowStat)) EXPECT_EQ(n, "F");
    if (const char* env = std::getenv("KORVANE_SCREENS"); env && *env) EXPECT_TRUE(SaveFormScreenshot(haupt, u"stat_standard_tab_details"));
    sl->btnStatKurzlangKv4->Click();
    Pumpe();
    EXPECT_TRUE(sl->StatBrowCtrl->alleanzeigen);

    // "Tabelle" opens the table window for the log list's QSO.
    std::string tabelle;
    SetFormShownHook([&](TCustomForm* w) {
        auto* t = dynamic_cast<TStatWinAlle*>(w);
        if (!t) return;
        tabelle = U8(t->Caption());
        if (const char* env = std::getenv("KORVANE_SCREENS"); env && *env) SaveFormScreenshot(t, u"stat_standard_tabelle");
        t->SetModalResult(mrCancel);
    });
    sl->btnStatTabelleKv4->Click();
    Pumpe();
    SetFormShownHook(nullptr);
    EXPECT_EQ(tabelle, U8(Uebersetze(u"Statistik-Tabellen")));

    // The two-file export into the folder the save dialog names; a cancelled name writes nothing.
    kvtest::TempFolder dir;
    dateiname = String();
    fertig.clear();
    sl->btntextdateiKv3Click(nullptr);
    EXPECT_TRUE(fertig.empty());
    dateiname = Utf8ToString(dir / "dxcc.txt");
    sl->btntextdateiKv3Click(nullptr);
    EXPECT_EQ(fertig, (std::vector<std::string>{U8(Uebersetze(u"Dateien erstellt!"))}));
    std::ifstream g(dir / "dxcc_gearbeitet.txt");
    std::string zeile;
    std::vector<std::string> zeilen;
    while (std::getline(g, zeile)) zeilen.push_back(zeile.substr(0, 2));
    EXPECT_EQ(zeilen, (std::vector<std::string>{"DL", "F "}));
    EXPECT_TRUE(std::filesystem::exists(dir / "dxcc_bestaetigt.txt"));

    // The HTML page of the list into the file of the output settings of list 15, read back.
    const String seite = Utf8ToString(dir / "dxcc.html");
    Verzeichnisse().SchreibePrim(seite, u"htmldruck 15", u"");
    TMessageDialogHooks h = MessageDialogHooks();
    std::vector<String> geoeffnet;
    h.Go2Internet = [&](const String& z) { geoeffnet.push_back(z); };
    SetMessageDialogHooks(h);
    bool html = false;
    SetFormShownHook([&](TCustomForm* w) {
        auto* d = dynamic_cast<TToolsListeHTMLForm*>(w);
        if (!d) return;
        html = true;
        EXPECT_TRUE(sl->stopdrawlog);
        d->btnendekv4->Click();
        if (d->ModalResult() == mrNone) d->btnabbruchkv4->Click();
    });
    sl->btnStatHTMLKv4->Click();
    Pumpe();
    SetFormShownHook(nullptr);
    EXPECT_TRUE(html);
    EXPECT_FALSE(sl->stopdrawlog);
    std::ifstream hf(dir / "dxcc.html");
    const std::string text((std::istreambuf_iterator<char>(hf)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("Fed. Rep. of Germany"), std::string::npos) << text.substr(0, 400);
    EXPECT_NE(text.find("France"), std::string::npos);
}

// The print of the all view on the PDF printer, read back with the words' positions: the title,
// then one row per entity with its worked count, in the list's order.
TEST_F(StatStandardWeg, TheAllViewPrintsItsTitleAndOneRowPerEntity) {
    haupt->StatistikAnzeigen(StatSet(stDXCC));
    Pumpe();
    TStatistiken* f = Fenster();
    ASSERT_NE(f, nullptr);
    f->ShowTab(nullptr, f->TabStandard);
    Pumpe();
    auto* sl = dynamic_cast<TStatistiken_StandardlisteForm*>(f->Form_Standardliste);
    ASSERT_NE(sl, nullptr);
    kvtest::TempFolder dir;
    const std::string pdf = dir / "dxcc.pdf";
    Printer().EnableRasterPrinter(true);
    const auto drucker = Printer().Printers();
    const auto it = std::find(drucker.begin(), drucker.end(), String(TPrinter::PdfPrinterName()));
    ASSERT_NE(it, drucker.end());
    Printer().SetPrinterIndex(Integer(it - drucker.begin()));
    Printer().ResetDevMode();
    Printer().SetPdfFileName(Utf8ToString(pdf));
    PrintSS().resetPageParam(true);
    int dialoge = 0;
    SetDialogResponder([&](const TDialogRequest& r) {
        TDialogAnswer a;
        a.Result = mrCancel;
        if (auto* d = dynamic_cast<TToolsListeDruckForm*>(r.Form)) {
            ++dialoge;
            // The painted list switches to its table view with a notice; the second press prints.
            d->btnendekv4->Click();
            if (d->ModalResult() == mrNone) d->btnendekv4->Click();
            if (d->ModalResult() == mrNone) d->btnabbruchkv4->Click();  // an error kept it open
            a.Answered = false;
        }
        return a;
    });
    sl->btnStatDruckKv4->Click();
    Pumpe();
    EXPECT_EQ(dialoge, 1);
    EXPECT_TRUE(sl->btnStatDruckKv4->Enabled());
    const auto w = kvtest::PdfWoerter(pdf);
    ASSERT_FALSE(w.empty()) << "pdftotext gave nothing";
    auto finde = [&w](const std::string& t) -> const kvtest::TPdfWort* {
        for (const auto& x : w)
            if (x.text == t) return &x;
        return nullptr;
    };
    const kvtest::TPdfWort* titel = finde("DXCC-" + U8(Uebersetze(u"Statistik")));
    const kvtest::TPdfWort* dl = finde("DL");
    const kvtest::TPdfWort* fr = finde("France");
    ASSERT_NE(titel, nullptr);
    ASSERT_NE(dl, nullptr);
    ASSERT_NE(fr, nullptr);
    EXPECT_LT(titel->y0, dl->y0);
    EXPECT_LT(dl->y0, fr->y0);
    // DL's row: two worked, none confirmed, on its own line.
    std::vector<std::string> zeile;
    for (const auto& x : w)
        if (x.seite == dl->seite && std::abs(x.y0 - dl->y0) < 1.0) zeile.push_back(x.text);
    EXPECT_NE(std::find(zeile.begin(), zeile.end(), "2"), zeile.end()) << ::testing::PrintToString(zeile);
}

// A mode choice in the window hides the switch and lists the matching rows in the details layout.
TEST_F(StatStandardWeg, AModeChoiceInTheWindowHidesTheSwitchAndListsTheFilteredRows) {
    haupt->StatistikAnzeigen(StatSet(stDXCC));
    Pumpe();
    TStatistiken* f = Fenster();
    ASSERT_NE(f, nullptr);
    TCheckListBox& m = *f->checkmodi__;
    Integer cw = -1;
    for (Integer i = 0; i < m.Items().Count(); ++i) {
        m.SetChecked(i, false);
        if (m.Items()[i] == u"CW") cw = i;
    }
    ASSERT_GE(cw, 0);
    m.SetChecked(cw, true);
    Setups().getStatistik()->reporteinzelmodi = false;
    f->ShowTab(nullptr, f->TabStandard);
    Pumpe();
    auto* sl = dynamic_cast<TStatistiken_StandardlisteForm*>(f->Form_Standardliste);
    ASSERT_NE(sl, nullptr);
    EXPECT_FALSE(sl->btnStatKurzlangKv4->Visible());
    EXPECT_FALSE(sl->StatBrowCtrl->alleanzeigen);
    EXPECT_EQ(sl->BrowStat->GetCurrentKeyNr(), 1);
    auto* q = sl->BrowStat->GetDataSet();
    ASSERT_NE(q, nullptr);
    std::vector<std::string> zeilen;
    for (q->First(); !q->Eof(); q->Next())
        zeilen.push_back(U8(Trim(q->FieldByName(u"SName").AsString())) + "/" + U8(q->FieldByName(u"Modecode").AsString()));
    std::sort(zeilen.begin(), zeilen.end());
    EXPECT_EQ(zeilen, (std::vector<std::string>{"DL/a", "DL/a", "F/a"}));
    if (const char* env = std::getenv("KORVANE_SCREENS"); env && *env) EXPECT_TRUE(SaveFormScreenshot(haupt, u"stat_standard_tab_gefiltert"));
}

// The log list by kind: a locator field lists the QSOs whose locator begins with it, a details row
// of 20 m CW only the entity's QSOs on that band and mode, and the call kind leaves it alone.
TEST_F(StatStandardWeg, TheLogListSelectsByTheKindsFieldAndTheDetailsRowsBandAndMode) {
    haupt->StatistikAnzeigen(StatSet(stDXCC));
    Pumpe();
    TStatistiken* f = Fenster();
    ASSERT_NE(f, nullptr);
    f->ShowTab(nullptr, f->TabStandard);
    Pumpe();
    auto* sl = dynamic_cast<TStatistiken_StandardlisteForm*>(f->Form_Standardliste);
    ASSERT_NE(sl, nullptr);
    Warte(700);
    // Details of DL: its 20 m CW row shows DL1ABC alone.
    sl->btnStatKurzlangKv4->Click();
    Pumpe();
    TdbStatistik s(eStatistikKV, logbuch, eDBFlushNein, eTreiberSQLite);
    ASSERT_TRUE(s.FindeNameBandMode(stDXCC, String(), u"DL", u'0', u"e", u"a"));
    sl->BrowStat->SetAndUpdateBrowser(s.getWorkRefNr(), eBrowRefExakt, true, u"");
    sl->ZeigeLogZuEintrag(true);
    Pumpe();
    EXPECT_EQ(Calls(sl->BrowLog), (std::vector<std::string>{"DL1ABC"}));

    // The locator fields of four characters.
    f->StatWas = StatSet(stLoc4);
    sl->InitStatBrow(false);
    Pumpe();
    ASSERT_TRUE(s.SearchModeBandName(stLoc4, String(), u"z", u"z", u"JO31", eDBLimit1, eDBSearchGleich));
    sl->BrowStat->SetAndUpdateBrowser(s.getWorkRefNr(), eBrowRefExakt, true, u"");
    sl->ZeigeLogZuEintrag(true);
    Pumpe();
    std::vector<std::string> calls = Calls(sl->BrowLog);
    std::sort(calls.begin(), calls.end());
    EXPECT_EQ(calls, (std::vector<std::string>{"DL1ABC", "DL2XY"}));
    EXPECT_EQ(U8(sl->lLogCaption->Caption()), U8(Uebersetze(u"Alle Log-Einträge mit") + u" JO31"));

    // The call kind: the log list stays as it was.
    f->StatWas = StatSet(stCall);
    sl->InitStatBrow(false);
    Warte(700);
    sl->ZeigeLogZuEintrag(true);
    Pumpe();
    EXPECT_EQ(U8(sl->lLogCaption->Caption()).find(U8(Uebersetze(u"Alle Log-Einträge mit"))), std::string::npos);
}

}  // namespace
