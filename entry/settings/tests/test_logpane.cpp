// The entry's log pane through the running program: the window builds the pane through the entry
// settings' module, typing a call narrows the list to the call's earlier QSOs, the counts, the
// handle without a form, the QSL choices, deleting and copying rows.
#include "common/settings_umgebung.h"
#include "entry/window/tests/common/le_callbook_einsatz.h"
#include "core/facade/program_facade.h"
#include "core/settings/setups.h"
#include "entry/settings/logpane_ctrl.h"
#include "entry/settings/logpane_fkt.h"
#include "entry/window/logeingabe.h"
#include "entry/window/le_webdienste_hooks.h"
#include "foundation/message_boxes.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/clipbrd.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/input_sim.h"
#include "platform/sys/shell.h"
#include "entry/panes/logpane_form.h"
#include "tables/projects/project.h"
#include "tables/qso/qso_tabelle.h"
#include "ui/browser/kbrowser.h"
#include "ui/lists/brow_marken.h"
#include "foundation/dictionary.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

// A text of the dictionary as the running program shows it.
std::string U(const char16_t* s) { return StringToUtf8(Uebersetze(s)); }

class LogPaneTest : public ::testing::Test {
protected:
    void SetUp() override {
        alteHooks_ = MessageDialogHooks();
        TMessageDialogHooks h = alteHooks_;
        h.JaNeinFrage = [this](const String&, const String&, const String& frage, bool, bool) {
            fragen.push_back(StringToUtf8(frage));
            return antwort;
        };
        h.Hinweis = [this](const String&, const String&, const String& t, bool, bool) {
            hinweise.push_back(StringToUtf8(t));
            return false;
        };
        h.Fehler = [this](const String& f) { fehler.push_back(StringToUtf8(f)); };
        SetMessageDialogHooks(h);
        logbuch = kv::test::SettingsLogbuch();
        ASSERT_NE(logbuch, nullptr);
        vorgabe_ = logbuch->neuRecProject().LogVorgabe;
        animation_ = *Setups().getAnimation();
        Setups().getAnimation()->LEListesofortaktualisieren = true;
        logbuch->neuRecProject().LogVorgabe.UTCfAuto = 0;
        logbuch->neuRecProject().LogVorgabe.plauspruefung = 0;
        LeereLogbuch();
    }
    void TearDown() override {
        w.reset();
        logbuch->neuRecProject().LogVorgabe = vorgabe_;
        logbuch->Change(eDBChangeStd, u"test");
        *Setups().getAnimation() = animation_;
        SetMessageDialogHooks(alteHooks_);
    }
    void LeereLogbuch() {
        TdbQSO q(&logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        while (q.Erste(eKDatum, eDBLimit1, String())) ASSERT_TRUE(q.Loesche());
    }
    // QSOs written straight into the logbook: call and date (yyyy-mm-dd).
    void Schreibe(const std::vector<std::pair<std::string, std::string>>& qsos) {
        TdbQSO q(&logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        for (const auto& [call, datum] : qsos) {
            q.Clear();
            q.LbSet(2, Utf8ToString(call));
            q.LbSet(1, Utf8ToString(datum));
            q.LbSet(28, u"12:00");
            q.LbSet(16, u"SSB");
            q.LbSet(18, u"14.200");
            q.LbSet(30, u"59");
            ASSERT_TRUE(q.Add(eDBChangeStd, true));
        }
    }
    void Oeffne() {
        w = std::make_unique<TLogEingabeAM>(nullptr, nullptr, eShowZuvuzev, eLEMneu, false, logbuch, false, false);
        w->Show();
        Warte(100);
        ASSERT_NE(Form(), nullptr);
    }
    TLEControlLog* Ctrl() { return dynamic_cast<TLEControlLog*>(w->LEControlLog.get()); }
    TLogeingam_LogForm* Form() { return Ctrl() ? Ctrl()->LogForm.get() : nullptr; }
    TqkBrow* Liste() { return Form()->BrowZuvuzev; }
    // The calls the list shows, read through its query.
    std::vector<std::string> Calls() {
        std::vector<std::string> r;
        TDataSet* ds = Liste()->GetDataSet();
        if (!ds || !ds->Active()) return r;
        ds->First();
        while (!ds->Eof()) {
            r.push_back(StringToUtf8(Trim(ds->FieldByName(u"CALL").AsString())));
            ds->Next();
        }
        return r;
    }
    std::string Anzahl() { return StringToUtf8(Form()->llogbucheintraegepanelButtons_anzahl->Caption()); }
    static void Warte(int ms) {
        const auto ende = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        do {
            Application->ProcessMessages();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        } while (std::chrono::steady_clock::now() < ende);
    }
    void Tippe(const std::string& text) {
        w->Felder.ecall->SetText(String());
        kv::test::TippeText(w->Felder.ecall, Utf8ToString(text));
        Warte(120);  // past the deferred list refresh
    }

    std::unique_ptr<TLogEingabeAM> w;
    TdbProject* logbuch = nullptr;
    Integer antwort = mrNo;
    std::vector<std::string> fragen, hinweise, fehler;

private:
    TMessageDialogHooks alteHooks_;
    TLogVorgabe vorgabe_{};
    ToSetupAnimation animation_;
};

// The road through the real start-up: the window builds its pane, and the typed call narrows the
// list to its earlier QSOs; one character, or "D" and one more, only remove the filter.
TEST_F(LogPaneTest, TypingACallShowsItsEarlierQsosInThePane) {
    Schreibe({{"DL1AB", "2025-01-02"}, {"DL1AB", "2025-03-04"}, {"DL1XY", "2025-02-01"}, {"DK7QQ", "2025-02-02"},
              {"F5ABC", "2025-02-03"}});
    Oeffne();
    EXPECT_EQ(Form()->panelZuvuzevUG->Parent(), w->paneluntenlinks);
    EXPECT_FALSE(Liste()->Datenzugriff_gesperrt);
    EXPECT_EQ(Calls().size(), 5u);
    EXPECT_EQ(Anzahl(), "5");

    struct Fall {
        std::string text;
        std::vector<std::string> calls;
        bool neustart;
    } faelle[] = {
        {"D", {}, false},  // nothing narrows
        {"DL", {}, false},
        {"DL1", {"DL1AB", "DL1AB", "DL1XY"}, true},
        {"DL1A", {"DL1AB", "DL1AB"}, true},
        {"F5", {"F5ABC"}, true},  // two characters not beginning with "D"
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        Liste()->SetFDFilter(u"CALL <> ''", false);
        bool neu = false;
        Ctrl()->UpdateBrowInCallChange(Utf8ToString(f.text), neu);
        Warte(120);
        EXPECT_TRUE(Liste()->GetFDFilter().empty());
        EXPECT_EQ(neu, f.neustart);
        if (!f.neustart) continue;
        std::vector<std::string> c = Calls();
        std::sort(c.begin(), c.end());
        EXPECT_EQ(c, f.calls);
        EXPECT_EQ(StringToUtf8(kv::detail::KeyText(Liste()->PBrowser->HighKey_)), f.text + "zzzzzzz");
    }
    // Typed by the user, through the window's change handler and its hook.
    Tippe("DK7");
    EXPECT_EQ(Calls(), std::vector<std::string>{"DK7QQ"});
    EXPECT_TRUE(w->timerecallchange->Enabled());
    // The grid shows the stored date and time as the program shows them elsewhere.
    ASSERT_TRUE(Liste()->OnBrowFeldText);
    TDataSet* ds = Liste()->GetDataSet();
    ASSERT_TRUE(ds && ds->Active());
    ds->First();
    auto zelle = [&](const char16_t* feld) {
        return StringToUtf8(Liste()->OnBrowFeldText(feld, ds->FieldByName(feld).DisplayText()));
    };
    EXPECT_EQ(zelle(u"QSO_DATE"), "02.02.2025");
    EXPECT_EQ(zelle(u"TIME_ON"), "12:00");
    EXPECT_EQ(zelle(u"CALL"), "DK7QQ");
    // A slashed zero counts as a zero.
    bool neu = false;
    Ctrl()->UpdateBrowInCallChange(u"F\x00D8", neu);
    EXPECT_EQ(StringToUtf8(kv::detail::KeyText(Liste()->PBrowser->LowKey_)), "F0");
    SaveFormScreenshot(w.get(), u"log_pane_beside_entry");
}

// The command buttons stand left to right in the design's order, also after some were hidden and
// shown again; the grid follows the caption bar without the data list's header in between.
TEST_F(LogPaneTest, CommandButtonsKeepTheDesignsOrder) {
    Oeffne();
    TLogeingam_LogForm& f = *Form();
    auto pruefe = [&](const char* wann) {
        SCOPED_TRACE(wann);
        const std::vector<TqkBitBtn*> rechts{f.btnZuvuzevNeuKv4,  f.btnZuvuzevEingangKv4, f.btnZuvuzevAendernKv4,
                                             f.btnZuvuzevKopieKv4, f.btnZuvuzevLoeschenKv4, f.btnZuvuzevSucheKv4,
                                             f.btnZuvuzevZoomKv4,  f.btnZuvuzevSetupKv4,    f.btnDNLog};
        for (size_t i = 1; i < rechts.size(); ++i)
            EXPECT_EQ(rechts[i]->Left(), rechts[i - 1]->Left() + rechts[i - 1]->Width()) << StringToUtf8(rechts[i]->Name());
        EXPECT_LT(f.btnZuvuzevGlossan->Left(), f.btnZuvuzevChat->Left());
        // The count stands right of the chat button, inside the bar.
        EXPECT_GT(f.llogbucheintraegepanelButtons_anzahl->Left(),
                  f.panelbuttonslogbuchlinksKv4->Left() + f.btnZuvuzevChat->Left() + f.btnZuvuzevChat->Width());
        EXPECT_LT(f.llogbucheintraegepanelButtons_anzahl->Left(), f.panelbuttonslogbuchrechtsKv4->Left());
    };
    pruefe("built");
    for (TqkBitBtn* b : {f.btnZuvuzevNeuKv4, f.btnZuvuzevEingangKv4}) b->SetVisible(false);
    for (TqkBitBtn* b : {f.btnZuvuzevNeuKv4, f.btnZuvuzevEingangKv4}) b->SetVisible(true);
    f.panelZuvuzevUnten_Resize();
    pruefe("shown again");
    // The layout reaches the zoom button through the pane's interface.
    EXPECT_EQ(w->LEControlLog->GetBtnZoom(), f.btnZuvuzevZoomKv4);
    if (Liste()->DBListeHeaderPanel) {
        EXPECT_FALSE(Liste()->DBListeHeaderPanel->Visible());
    }
    SaveFormScreenshot(w.get(), u"log_pane_buttons");
}

// "Export ADIF" exports the list (code 0) outside the express layout; in it, it runs the express
// export with code 6, and Cabrillo, EDI and STF with 7, 8 and 9. "F2" of the pane prepares a new QSO.
TEST_F(LogPaneTest, TheExportItemsAndTheNewQsoButton) {
    ASSERT_NE(oProgrammFkt, nullptr);
    struct Export : TLogExportFkt {
        explicit Export(std::vector<Integer>& z) : ziele(z) {}
        void InitMitDaten(TdbProject*) override {}
        Integer Execute(enumExportWas, Integer, void*, enumExtern wohin, bool&, TqkBrow*, bool, TdbQSO*, const AnsiString&,
                        bool) override {
            ziele.push_back(wohin);
            return 0;
        }
        std::vector<Integer>& ziele;
    };
    std::vector<Integer> ziele;
    oProgrammFkt->Dienste().LogExportInitDirekt = [&](TdbProject*) -> std::unique_ptr<TLogExportFkt> {
        return std::make_unique<Export>(ziele);
    };
    Oeffne();
    ASSERT_NE(w->LEControlXPress, nullptr);
    TLogeingam_LogForm& f = *Form();
    struct Fall {
        enumLELayoutMode layout;
        TMenuItem* eintrag;
        Integer ziel;
    };
    for (const Fall& fall : {Fall{eLELayoutStd, f.menZuvuzevExportADIF, 0}, Fall{eLELayoutXPress, f.menZuvuzevExportADIF, 6},
                             Fall{eLELayoutXPress, f.menZuvuzevExportCabrillo, 7},
                             Fall{eLELayoutXPress, f.menZuvuzevExportEDI, 8}, Fall{eLELayoutXPress, f.menZuvuzevExportSTF, 9}}) {
        SCOPED_TRACE(StringToUtf8(fall.eintrag->Caption()) + " " + std::to_string(fall.layout));
        w->aktlbmode = fall.layout;
        ziele.clear();
        fall.eintrag->Click();
        EXPECT_EQ(ziele, std::vector<Integer>{fall.ziel});
    }
    w->aktlbmode = eLELayoutStd;
    oProgrammFkt->Dienste().LogExportInitDirekt = nullptr;

    Tippe("DL7NEU");
    f.btnZuvuzevNeuKv4->Click();
    EXPECT_EQ(w->Felder.ecall->Text(), u"");
    EXPECT_EQ(w->Tab().ewie_, eLEMneu);
}

// The lower bar folds to its compact bar, or to nothing when the log defaults open it by
// themselves without the animated bar; it opens again to its full height with the full bar.
TEST_F(LogPaneTest, TheLowerBarFoldsAndOpensAsTheLogDefaultsSay) {
    Oeffne();
    TLogeingam_LogForm& f = *Form();
    f.StartPanelAnimation(true, true);
    const Integer offen = f.panelZuvuzevUnten_->Height();
    EXPECT_EQ(offen, f.panelZuvuzevUnten_->OpenedHeight());
    struct Fall {
        Byte animiert, einblenden;
        bool kompakt;
    };
    TLogVorgabe& lv = logbuch->neuRecProject().LogVorgabe;
    for (const Fall& fall : {Fall{0, 1, false}, Fall{1, 1, true}, Fall{0, 0, true}}) {
        SCOPED_TRACE(int(fall.animiert) * 10 + fall.einblenden);
        lv.btnanimiert = fall.animiert;
        lv.btneinblenden = fall.einblenden;
        Ctrl()->StartPanelAnimationBrow(false, true);
        EXPECT_FALSE(f.panelbuttonsZuvuzev->Visible());
        EXPECT_EQ(f.panelbuttonslogbuchkv4min_->Visible(), fall.kompakt);
        EXPECT_EQ(f.panelZuvuzevUnten_->Height(), f.panelZuvuzevUnten_->CompactHeight());
        EXPECT_LT(f.panelZuvuzevUnten_->Height(), offen);
        Ctrl()->StartPanelAnimationBrow(true, true);
        EXPECT_TRUE(f.panelbuttonsZuvuzev->Visible());
        EXPECT_FALSE(f.panelbuttonslogbuchkv4min_->Visible());
        EXPECT_EQ(f.panelZuvuzevUnten_->Height(), offen);
    }
}

// A new row goes once to the statistics and (500 ms later with the delay switch) to the map;
// activating the pane without the list's focus hands the current row over again.
TEST_F(LogPaneTest, RowChangesReachTheOtherPanes) {
    Schreibe({{"DL1AB", "2025-01-02"}, {"DK7QQ", "2025-02-02"}, {"F5ABC", "2025-02-03"}});
    TLogPaneHooks alt = LogPaneHooks();
    std::vector<Integer> stat, karte;
    LogPaneHooks().LogIstAktiv = [](TLogEingabeAM*) { return true; };
    LogPaneHooks().ModulGezeigt = [](TLogEingabeAM*, Byte f) { return f == efStat || f == efKarte; };
    LogPaneHooks().StatistikZeile = [&](TLogEingabeAM*, Integer r) { stat.push_back(r); };
    LogPaneHooks().KarteZeile = [&](TLogEingabeAM*, Integer r) { karte.push_back(r); };
    Setups().getAnimation()->LEVerzoegerung = true;
    Oeffne();
    stat.clear();
    Liste()->SetAndUpdateBrowser(0, eBrowRefErste, true, u"");
    const Integer erste = Form()->GetCurrent();
    Form()->LogBrowOnAfterScroll();
    Form()->LogBrowOnAfterScroll();  // the same row again: nothing
    Liste()->lwLineDown();
    Warte(50);
    const Integer zweite = Form()->GetCurrent();
    ASSERT_NE(erste, zweite);
    EXPECT_EQ(stat, (std::vector<Integer>{erste, zweite}));
    EXPECT_TRUE(karte.empty());
    Warte(600);
    EXPECT_EQ(karte, std::vector<Integer>{zweite});
    Form()->Activate(false, nullptr, true);
    EXPECT_EQ(stat.back(), zweite);
    EXPECT_EQ(stat.size(), 3u);
    LogPaneHooks() = alt;
}

TEST_F(LogPaneTest, ChangeModeAndExpressNeverNarrow) {
    Schreibe({{"DL1AB", "2025-01-02"}, {"DK7QQ", "2025-02-02"}});
    Oeffne();
    for (int fall = 0; fall < 2; ++fall) {
        SCOPED_TRACE(fall);
        w->Tab().ewie_ = fall == 0 ? eLEMaendern : eLEMneu;
        w->aktlbmode = fall == 1 ? eLELayoutXPress : eLELayoutStd;
        bool neu = true;
        Ctrl()->UpdateBrowInCallChange(u"DL1", neu);
        Warte(80);
        EXPECT_FALSE(neu);
        EXPECT_EQ(Calls().size(), 2u);
    }
    w->aktlbmode = eLELayoutStd;
    w->Tab().ewie_ = eLEMneu;
}

TEST_F(LogPaneTest, CountTexts) {
    Schreibe({{"DL1AB", "2025-01-02"}, {"DL1AB", "2025-03-04"}, {"DK7QQ", "2025-02-02"}});
    Oeffne();
    struct Fall {
        Integer n;
        std::string text;
    } faelle[] = {{0, U(u"kein QSO mit") + " DL1AB"},
                  {1, "1 " + U(u"QSO mit") + " DL1AB"},
                  {1234, StringToUtf8(oStrings->PunktStr(1234, 0, 0)) + " " + U(u"QSOs mit") + " DL1AB"}};
    for (const Fall& f : faelle) {
        Form()->AnpassungllogbuchEintraege(f.n, u"DL1AB");
        EXPECT_EQ(Anzahl(), f.text);
        EXPECT_EQ(StringToUtf8(Form()->lZuvuzevEintraegepanelMin->Caption()), f.text);
    }
    // Narrowed, reduced and marked.
    bool neu = false;
    Ctrl()->UpdateBrowInCallChange(u"DK7", neu);
    Warte(120);
    Form()->UpdateZuvuzeveintraege();
    EXPECT_EQ(Anzahl(), "1 " + U(u"von") + " 3");
    // Every word of a count comes from the dictionary: one language, not "from" beside German.
    EXPECT_EQ(StringToUtf8(Form()->lZuvuzevEintraegepanelMin->Caption()), "1 from 3 QSOs");
    Form()->setLogWirdReduziertAngezeigt(true);
    EXPECT_EQ(Anzahl(), "1 " + U(u"von") + " 3 .");
    Form()->setLogWirdReduziertAngezeigt(false);
    Ctrl()->UpdateBrowInCallChange(String(), neu);
    Warte(120);
    Liste()->SetAndUpdateBrowser(0, eBrowRefErste, true, u"");
    BrowMarken(Liste())->markiere_Current(0, 1);
    Form()->UpdateZuvuzeveintraege();
    EXPECT_EQ(Anzahl(), "3 (1 " + U(u"ausgewählt") + ")");
    EXPECT_EQ(StringToUtf8(Form()->lZuvuzevEintraegepanelMin->Caption()), Anzahl() + " " + U(u"QSOs"));
    EXPECT_EQ(StringToUtf8(Form()->lZuvuzevEintraegepanelMin->Caption()), "3 (1 selected) QSOs");
}

// The quick count: a home call counts every call that begins with it; a call with prefix or
// suffix only itself; quotes and wildcards count only their own QSOs.
TEST_F(LogPaneTest, QuickCountForACall) {
    Schreibe({{"DL1AB", "2025-01-02"}, {"DL1ABC", "2025-01-03"}, {"DL1AB/P", "2025-01-04"}, {"DL1'%", "2025-01-05"},
              {"DL1'X", "2025-01-06"}});
    Oeffne();
    struct Fall {
        std::string call, text;
    } faelle[] = {
        {"DL1AB", "3 " + U(u"QSOs mit") + " DL1AB"},
        {"DL1AB/P", "1 " + U(u"QSO mit") + " DL1AB/P"},
        {"DL1'%", "1 " + U(u"QSO mit") + " DL1'%"},
        {"DL1_", U(u"kein QSO mit") + " DL1_"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.call);
        Form()->ZaehleUpdate_EintraegeSchnellPrim(Utf8ToString(f.call));
        EXPECT_EQ(Anzahl(), f.text);
    }
    Form()->ZaehleUpdate_EintraegeSchnellPrim(u"DL1AB");
    EXPECT_EQ(Anzahl(), "3 QSOs with DL1AB");
}

TEST_F(LogPaneTest, WithoutAFormEveryHandleOperationIsHarmless) {
    Oeffne();
    TLEControlLog ohne(w.get(), false);
    EXPECT_EQ(ohne.GetBrow(), nullptr);
    EXPECT_EQ(ohne.GetCaption(), nullptr);
    EXPECT_EQ(ohne.GetBtnNeu(), nullptr);
    EXPECT_EQ(ohne.GetBrowCurrent(), 0);
    EXPECT_FALSE(ohne.InCallAnzeige());
    EXPECT_FALSE(ohne.ZusatzBrowserVisible());
    EXPECT_DOUBLE_EQ(ohne.RowheightFaktorBrow(), 1.0);
    EXPECT_EQ(ohne.InitialRowheightBrow(), w->Wert2ScreenX(20, eFontFaktorHeight));
    bool neu = true;
    ohne.UpdateBrowInCallChange(u"DL1AB", neu);
    EXPECT_FALSE(neu);
    Integer ref = 0, reset = 0;
    enumBrowRefMode mode = eBrowRefExakt;
    ohne.UpdateBrowInPreeingabe1(false, true, false, ref, mode, reset, false);
    ohne.Updatebrowser(1);
    ohne.AnzeigeFuerCall(u"DL1AB");
    ohne.RefreshBrow();
    ohne.DoOnCreateBrow(true);
    ohne.DoFormCloseOderHide();
    EXPECT_EQ(ohne.timerresetbeistart, nullptr);
}

TEST_F(LogPaneTest, EmptyQslSettingsGiveThePlainChoices) {
    ToSetupQSL alt = *Setups().getQSL();
    for (Char& c : Setups().getQSL()->QSLbestaetigt) c = 0;
    for (Char& c : Setups().getQSL()->QSLgesendet) c = 0;
    Oeffne();
    Form()->BaueQSLPopup();
    TMenuItem& m = Form()->popupqsl->Items();
    ASSERT_EQ(m.Count(), 2);
    EXPECT_EQ(m.Items(0)->Caption(), u"QSLr: N");
    EXPECT_EQ(m.Items(0)->Tag(), 78);
    EXPECT_EQ(m.Items(1)->Caption(), u"QSLs: N");
    EXPECT_EQ(m.Items(1)->Tag(), 1078);
    EXPECT_EQ(Form()->btnZuvuzevEingangKv4->Tag(), 78);
    *Setups().getQSL() = alt;
}

// Deleting the QSO whose call is typed asks twice; "No" keeps it; a marked set goes at once.
TEST_F(LogPaneTest, DeleteAsksAndRemovesTheRow) {
    Schreibe({{"DL1AB", "2025-01-02"}, {"DK7QQ", "2025-02-02"}, {"F5ABC", "2025-02-03"}});
    Oeffne();
    bool neu = false;
    Ctrl()->UpdateBrowInCallChange(u"DL1AB", neu);
    Warte(120);
    w->changegesperrt = true;
    w->Felder.ecall->SetText(u"DL1AB");
    w->changegesperrt = false;
    antwort = mrNo;
    Form()->Loeschen();
    EXPECT_EQ(fragen, std::vector<std::string>{U(u"QSO löschen") + " (DL1AB) ?"});
    EXPECT_EQ(Calls(), std::vector<std::string>{"DL1AB"});
    fragen.clear();
    antwort = mrYes;
    Form()->Loeschen();
    EXPECT_EQ(fragen, (std::vector<std::string>{U(u"QSO löschen") + " (DL1AB) ?", U(u"Eingabefenster auch löschen?")}));
    EXPECT_TRUE(Trim(w->Felder.ecall->Text()).empty());
    EXPECT_TRUE(fehler.empty());
    TdbQSO q(&logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
    EXPECT_EQ(q.Zaehle(String(), u"*"), 2);

    // Two marked rows.
    Ctrl()->UpdateBrowInCallChange(String(), neu);
    Warte(120);
    Liste()->SetAndUpdateBrowser(0, eBrowRefErste, true, u"");
    BrowMarken(Liste())->markiere_Current(0, 1);
    Liste()->lwLineDown();
    BrowMarken(Liste())->markiere_Current(0, 1);
    fragen.clear();
    Form()->Loeschen();
    EXPECT_EQ(fragen, std::vector<std::string>{U(u"alle selektierten QSO löschen") + " (2) ?"});
    EXPECT_TRUE(fehler.empty());
    TdbQSO danach(&logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
    EXPECT_EQ(danach.Zaehle(String(), u"*"), 0);
}

// F12 empties the pane along with the entry: the typed call's key range and every marked row go,
// the pane no longer shows one call's QSOs, and the call look-up forgets its last result.
TEST_F(LogPaneTest, F12EmptiesTheListAndForgetsTheLastLookUp) {
    Schreibe({{"DL1AB", "2025-01-02"}, {"DL1XY", "2025-02-01"}, {"F5ABC", "2025-02-03"}});
    Oeffne();
    Integer vergessen = 0;
    TLECallbookEinsatz callbook;
    callbook.Vergessen = [&] { ++vergessen; };
    Tippe("DL1");
    ASSERT_EQ(Calls().size(), 2u);
    BrowMarken(Liste())->markiere_Current(0, 1);
    ASSERT_EQ(Liste()->internselect_anzmarkiert(), 1);
    Form()->AnzeigeAktRufzeichen = true;
    kv::test::DrueckeTaste(w->Felder.ecall, VK_F12);
    Warte(50);
    EXPECT_TRUE(w->Felder.ecall->Text().empty());
    EXPECT_EQ(StringToUtf8(kv::detail::KeyText(Liste()->PBrowser->LowKey_)), "");
    EXPECT_EQ(StringToUtf8(kv::detail::KeyText(Liste()->PBrowser->HighKey_)), "");
    EXPECT_EQ(Liste()->internselect_anzmarkiert(), 0);
    EXPECT_FALSE(Form()->AnzeigeAktRufzeichen);
    EXPECT_EQ(Calls().size(), 3u);
    EXPECT_EQ(vergessen, 1);
}

TEST_F(LogPaneTest, MarkedRowsCopyAsCrLfLines) {
    Schreibe({{"DL1AB", "2025-01-02"}, {"DK7QQ", "2025-02-02"}, {"F5ABC", "2025-02-03"}});
    Oeffne();
    Liste()->SetAndUpdateBrowser(0, eBrowRefErste, true, u"");
    Form()->KopierenfrEMail1Click(nullptr);
    const String eins = Clipboard()->AsText();
    EXPECT_EQ(eins.find(u"\r\n"), String::npos);
    EXPECT_EQ(eins.size(), 14u + 1 + eins.substr(15).size());
    for (int i = 0; i < 3; ++i) {
        BrowMarken(Liste())->markiere_Current(0, 1);
        Liste()->lwLineDown();
    }
    antwort = mrYes;
    Form()->KopierenfrEMail1Click(nullptr);
    EXPECT_EQ(fragen, std::vector<std::string>{U(u"alle selektierten QSO kopieren") + " (3) ?"});
    const std::string s = StringToUtf8(Clipboard()->AsText());
    int zeilen = 0;
    for (size_t p = s.find("\r\n"); p != std::string::npos; p = s.find("\r\n", p + 2)) ++zeilen;
    EXPECT_EQ(zeilen, 3);
    EXPECT_EQ(Liste()->internselect_anzmarkiert(), 0);
}

}  // namespace

namespace {

// The favourites browser beside the list: its place and size from the settings (split in half when
// the stored size is unusable), the menu of "address[caption]" entries, web addresses only, and
// the stored size and last favourite. Pages go to a stand-in for the system browser.
TEST_F(LogPaneTest, TheFavouritesBrowserOpensBesideTheListWithItsMenuAndStoresItsSize) {
    kv::sys::SetShellOpenProgram("/bin/true");
    const ToSetupExtern alt = *Setups().getExtern();
    ToSetupExternWeb& web = Setups().getExtern()->Web;
    web.LEFavoriten = u"https://example.org/a[Beispiel], ftp://x.example/y,,http://b.example/";
    web.LEPositionFavoriten = 0;
    web.LEPosxyFavoriten = 0;
    web.LEMerkeFavoriten = true;
    web.LEletzterFavorit.clear();
    Oeffne();
    TLogeingam_LogForm* f = Form();
    f->ZusatzBrowserAnAus();
    ASSERT_TRUE(Ctrl()->ZusatzBrowserVisible());
    const Integer breite = f->panelZuvuzevUG->ClientWidth();
    EXPECT_EQ(f->panelWebbrowserZusatz->Align(), alRight);
    EXPECT_EQ(f->SplitterWebbrowserZusatz->Left(), breite / 2);
    EXPECT_EQ(f->qkWebbrowZusatz->Geoeffnet(), 0);  // no last favourite yet

    TMenuItem& menue = f->popupfavoritenzusatz->Items();
    ASSERT_EQ(menue.Count(), 3);
    std::vector<std::string> titel, adressen;
    for (Integer i = 0; i < menue.Count(); ++i) {
        titel.push_back(StringToUtf8(menue[i]->Caption()));
        adressen.push_back(StringToUtf8(menue[i]->Hint()));
    }
    EXPECT_EQ(titel, (std::vector<std::string>{"Beispiel", "ftp://x.example/y", "http://b.example/"}));
    EXPECT_EQ(adressen, (std::vector<std::string>{"https://example.org/a", "ftp://x.example/y", "http://b.example/"}));
    menue[0]->Click();
    EXPECT_EQ(StringToUtf8(f->qkWebbrowZusatz->Adresse()), "https://example.org/a");
    EXPECT_EQ(StringToUtf8(web.LEletzterFavorit), "https://example.org/a");
    menue[1]->Click();  // not a web address: refused
    EXPECT_EQ(fehler.size(), 1u);
    EXPECT_EQ(StringToUtf8(f->qkWebbrowZusatz->Adresse()), "https://example.org/a");
    SaveFormScreenshot(w.get(), u"log_pane_favourites_browser");

    // A moved splitter stores its place; off and on again keeps it and opens the last favourite.
    TSplitter* sp = f->SplitterWebbrowserZusatz;
    f->panelWebbrowserZusatz->SetWidth(breite - breite / 3 - sp->Width());
    ASSERT_EQ(sp->Left(), breite / 3);
    sp->OnMoved(sp);
    EXPECT_EQ(web.LEPosxyFavoriten, breite / 3);
    f->ZusatzBrowserAnAus();
    EXPECT_FALSE(Ctrl()->ZusatzBrowserVisible());
    EXPECT_EQ(web.LEPosxyFavoriten, breite / 3);
    const Integer vorher = f->qkWebbrowZusatz->Geoeffnet();
    f->ZusatzBrowserAnAus();
    EXPECT_EQ(f->SplitterWebbrowserZusatz->Left(), breite / 3);
    EXPECT_EQ(f->qkWebbrowZusatz->Geoeffnet(), vorher + 1);
    f->ZusatzBrowserAnAus();

    // Above the list with a size too small to use: split in half.
    web.LEPositionFavoriten = 3;
    web.LEPosxyFavoriten = 10;
    f->ZusatzBrowserAnAus();
    EXPECT_EQ(f->panelWebbrowserZusatz->Align(), alTop);
    EXPECT_EQ(f->panelWebbrowserZusatz->Height(), f->panelZuvuzevUG->ClientHeight() / 2);
    f->ZusatzBrowserAnAus();
    *Setups().getExtern() = alt;
    kv::sys::SetShellOpenProgram("");
}

}  // namespace
