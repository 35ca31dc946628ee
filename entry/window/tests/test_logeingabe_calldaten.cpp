// The call data of the entry: the call-list button (the list's data into empty fields, the
// question for differing ones), the "i.O." check against the online call data, the country card
// (its web address opens only as a web page) and the further window keys.
#include "entry/window/le_teile_null.h"
#include "test_logeingabe_fixture.h"

#include "entry/window/le_auswahl.h"
#include "entry/window/tests/common/le_callbook_einsatz.h"
#include "foundation/dictionary.h"
#include "tables/calls/call_table.h"
#include "ui/menus/meldungen.h"

namespace {

class LECallDaten : public LogEingabeTest {
protected:
    void TearDown() override { LogEingabeTest::TearDown(); }
    // The call list's editor: the user enters these data for the call.
    void ListeSchreibt(const String& name, const String& qth, const String& dok, const String& loc) {
        callbook.CallListe = [=, this](TLogEingabeAM* owner, TdbCall* hg) {
            EXPECT_EQ(owner, w.get());
            ASSERT_NE(hg, nullptr);
            hg->SetName(name);
            hg->SetQTH(qth);
            hg->SetDOK(dok);
            hg->SetLoc(loc);
            EXPECT_TRUE(hg->Change(eDBChangeStd));
            ++editor;
        };
    }
    int editor = 0;
    TLECallbookEinsatz callbook;  // the call book's stand-in: the call list editor, the online data
};

TEST_F(LECallDaten, TheCallListButtonFillsEmptyFieldsAndAsksBeforeReplacingOthers) {
    Vorgabe().DLDOK = 1;
    Oeffne();
    auto& f = w->Felder;
    // Without a call: the error and no editor.
    ListeSchreibt(u"Otto", u"Bonn", u"G01", u"JO31RR");
    w->btnCallListe->Click();
    ASSERT_EQ(fehler.size(), 1u);
    EXPECT_EQ(fehler[0], StringToUtf8(Uebersetze(u"Call-Daten nicht aufrufbar: Kein Rufzeichen in der QSO-Eingabe!")));
    EXPECT_EQ(editor, 0);

    f.ecall->SetText(u"DL7XYZ");
    w->btnCallListe->Click();
    EXPECT_EQ(editor, 1);
    EXPECT_TRUE(fragen.empty());
    EXPECT_EQ(StringToUtf8(f.ename->Text()), "Otto");
    EXPECT_EQ(StringToUtf8(f.eqth->Text()), "Bonn");
    EXPECT_EQ(StringToUtf8(f.edok_->Text()), "G01");
    EXPECT_EQ(StringToUtf8(f.eloc->Text()), "JO31RR");
    // The list's record was stored under the base call.
    TdbCall hg(eCallHG, eTreiberSQLite, eDBFlushNein);
    ASSERT_TRUE(hg.FindeCall(u"DL7XYZ", false));
    EXPECT_EQ(StringToUtf8(Trim(hg.Name())), "Otto");

    // A differing name is replaced only on yes.
    f.ename->SetText(u"Hans");
    antwort = mrNo;
    w->btnCallListe->Click();
    ASSERT_EQ(fragen.size(), 1u);
    EXPECT_NE(fragen[0].find("( Name )"), std::string::npos) << fragen[0];
    EXPECT_EQ(StringToUtf8(f.ename->Text()), "Hans");
    antwort = mrYes;
    w->btnCallListe->Click();
    EXPECT_EQ(StringToUtf8(f.ename->Text()), "Otto");
}

TEST_F(LECallDaten, APortableOrForeignCallTakesOnlyWhatTheRulesAllow) {
    Vorgabe().DLDOK = 1;
    Setups().getWeitere()->DOK = u"DOK";  // the district rule applies to the field named so
    Oeffne();
    auto& f = w->Felder;
    struct Fall {
        const char16_t* call;
        const char* name;
        const char* qth;
        const char* dok;
    };
    // /P: no QTH or locator of the home station; F: no DOK under the district rule 1.
    for (const Fall& fall : {Fall{u"DL8ABC/P", "Eva", "", "B05"}, Fall{u"F5ABC", "Eva", "Paris", ""}}) {
        SCOPED_TRACE(StringToUtf8(fall.call));
        w->btnLEClearClickPrim(false);
        ListeSchreibt(u"Eva", fall.call[0] == u'F' ? u"Paris" : u"Berlin", u"B05", u"JO62QM");
        f.ecall->SetText(fall.call);
        w->btnCallListe->Click();
        EXPECT_EQ(StringToUtf8(f.ename->Text()), fall.name);
        EXPECT_EQ(StringToUtf8(f.eqth->Text()), fall.qth);
        EXPECT_EQ(StringToUtf8(f.edok_->Text()), fall.dok);
    }
}

TEST_F(LECallDaten, TheCheckAsksOnDifferingOnlineDataAndUnchecksOnNo) {
    Oeffne();
    auto& f = w->Felder;
    std::vector<std::string> gefragt;
    String antwortDaten;
    callbook.Pruefe = [&](String& abw, const String& call, const String& loc, const String& name, const String&,
                          const String&, const String&, const String&) {
        gefragt.push_back(StringToUtf8(call + u"|" + loc + u"|" + name));
        abw = antwortDaten;
        return antwortDaten.empty();
    };
    f.ecall->SetText(u"DL\u00D8ABC");  // a slashed zero goes out as zero
    f.eloc->SetText(u"JO5\u00D8AB");
    f.ename->SetText(u"Uwe");
    w->checkok->SetChecked(true);
    Application->ProcessMessages();
    ASSERT_EQ(gefragt.size(), 1u);
    EXPECT_EQ(gefragt[0], "DL0ABC|JO50AB|Uwe");
    EXPECT_TRUE(fragen.empty());
    EXPECT_TRUE(w->checkok->Checked());

    antwortDaten = u"  Name: Karl";
    antwort = mrNo;
    w->checkok->SetChecked(false);
    w->checkok->SetChecked(true);
    Application->ProcessMessages();
    ASSERT_EQ(fragen.size(), 1u);
    EXPECT_NE(fragen[0].find("  Name: Karl"), std::string::npos);
    EXPECT_FALSE(w->checkok->Checked());
    ASSERT_NE(w->HinweisWinCtrlCheckok, nullptr);
    EXPECT_NE(StringToUtf8(w->HinweisWinCtrlCheckok->hinweis).find("DL0ABC"), std::string::npos);
    EXPECT_EQ(gefragt.size(), 2u);  // unchecking asks nothing

    antwort = mrYes;
    w->checkok->SetChecked(true);
    Application->ProcessMessages();
    EXPECT_TRUE(w->checkok->Checked());
    EXPECT_EQ(w->HinweisWinCtrlCheckok, nullptr);
}

TEST_F(LECallDaten, TheCountryCardOpensOnlyWebPages) {
    std::vector<std::string> geoeffnet;
    TMessageDialogHooks h = MessageDialogHooks();
    h.Go2Internet = [&](const String& z) { geoeffnet.push_back(StringToUtf8(z)); };
    SetMessageDialogHooks(h);
    Oeffne();
    ASSERT_NE(w->llandinfo9, nullptr);
    const std::vector<std::pair<const char16_t*, const char*>> faelle = {
        {u"https://www.darc.de", "https://www.darc.de"},
        {u"http://arrl.org/", "http://arrl.org/"},
        {u"www.ref-union.org", "https://www.ref-union.org"},
        {u"file:///etc/passwd", ""},
        {u"javascript:alert(1)", ""},
        {u"info@club.example", ""},
        {u"/usr/bin/xterm", ""},
        {u"", ""},
    };
    for (const auto& [text, ziel] : faelle) {
        SCOPED_TRACE(StringToUtf8(text));
        geoeffnet.clear();
        w->llandinfo9->SetCaption(text);
        w->llandinfo9->Click();
        EXPECT_EQ(geoeffnet, *ziel ? std::vector<std::string>{ziel} : std::vector<std::string>{});
    }
    // ">>" without a call: the warning.
    w->Felder.ecall->SetText(String());
    w->btnLELandinfo2->Click();
    ASSERT_EQ(achtung.size(), 1u);
    EXPECT_EQ(achtung[0], StringToUtf8(Uebersetze(u"Kein QSO-Eintrag im Eingabefenster.")));
}

TEST_F(LECallDaten, TheCountryButtonOfTheSmallWindowsShowsTheCountryCard) {
    struct TSat : TLENullSat {
        void TimerKleinAus() override { ++aus; }
        int aus = 0;
    }* sat = nullptr;
    SetzeTeil(LETeileHooks().ErstelleSat, sat);
    Oeffne();
    ASSERT_NE(sat, nullptr);
    ASSERT_NE(w->btnLELandinfoKlein, nullptr);
    ASSERT_NE(w->FensterKleinLandinfo, nullptr);
    EXPECT_EQ(w->FensterKleinLandinfo->Parent(), w->cardpanelKleineFenster_);
    w->TimerUpdatealles->SetEnabled(false);
    const int vorher = sat->aus;
    w->btnLELandinfoKlein->Click();
    EXPECT_EQ(sat->aus, vorher + 1);
    EXPECT_TRUE(w->FensterKleinLandinfo->Visible());
    EXPECT_FALSE(w->FensterKleinFlagge->Visible());
    EXPECT_TRUE(w->TimerUpdatealles->Enabled());
}

// The look-up object's pickers, counted.
class TExternZaehler : public TLENullExtern {
public:
    void HoleMode(TControl*) override { ++mode; }
    void HoleBand(TControl*) override { ++band; }
    void showLogWeitere() override { gezeigt.push_back("log"); }
    void showCalldaten() override { gezeigt.push_back("call"); }
    void showNotiz() override { gezeigt.push_back("notiz"); }
    void showStation() override { gezeigt.push_back("station"); }
    void showCallbook() override { gezeigt.push_back("callbook"); }
    int mode = 0, band = 0;
    std::vector<std::string> gezeigt;
};

TEST_F(LECallDaten, FurtherWindowKeys) {
    TExternZaehler* extern_ = nullptr;
    SetzeTeil(LETeileHooks().ErstelleExtern, extern_);
    FesteUhr();
    Vorgabe().Reiter = 0;
    Oeffne();
    ASSERT_NE(extern_, nullptr);
    auto& f = w->Felder;
    auto taste = [&](Word k, TShiftState s) {
        w->FormKeyDown(w.get(), k, s);
        Application->ProcessMessages();
        return k;
    };
    f.ecall->SetFocus();
    EXPECT_EQ(taste(u'1', ssAlt), 0);
    EXPECT_EQ(w->ActiveControl(), f.efreq1);
    EXPECT_EQ(taste(VK_F2, ssAlt), 0);
    EXPECT_EQ(StringToUtf8(f.eutct->Text()), "18:05");
    EXPECT_EQ(taste(VK_F5, ssAlt), 0);  // the call list, here without a call
    EXPECT_EQ(fehler.size(), 1u);
    // F7 and F8 pick mode and band only in the express layout (elsewhere F7 is a further-data page).
    taste(VK_F7, 0);
    EXPECT_EQ(extern_->mode, 0);
    w->aktlbmode = eLELayoutXPress;
    EXPECT_EQ(taste(VK_F7, 0), 0);
    EXPECT_EQ(taste(VK_F8, 0), 0);
    EXPECT_EQ(extern_->mode, 1);
    EXPECT_EQ(extern_->band, 1);
    w->aktlbmode = eLELayoutStd;
    // F3 clicks the map button.
    int karte = 0;
    ASSERT_NE(w->btnLEKarte, nullptr);
    w->btnLEKarte->OnClick = [&](TObject*) { ++karte; };
    EXPECT_EQ(taste(VK_F3, 0), 0);
    EXPECT_EQ(karte, 1);
    // F2 fills date and time only while no other part of the window is active.
    f.eutcf->SetText(String());
    w->activatedFenster = efLog;
    EXPECT_EQ(taste(VK_F2, 0), 0);
    EXPECT_TRUE(f.eutcf->Text().empty());
    w->activatedFenster = efEingabe;
    EXPECT_EQ(taste(VK_F2, 0), 0);
    EXPECT_FALSE(f.eutcf->Text().empty());
    // With the keyer bar Alt reaches what the function keys do without it.
    w->showCW = true;
    int label = 0, extern_Knopf = 0;
    w->btnLELabel->OnClick = [&](TObject*) { ++label; };
    w->btnexterneCallDaten_->OnClick = [&](TObject*) { ++extern_Knopf; };
    extern_->gezeigt.clear();
    for (Word k : {VK_F4, VK_F5, VK_F6, VK_F7, VK_F8, VK_F9}) EXPECT_EQ(taste(k, ssAlt), 0) << k;
    EXPECT_EQ(extern_->gezeigt, (std::vector<std::string>{"log", "call", "notiz", "station", "callbook"}));
    EXPECT_EQ(label, 1);
    EXPECT_EQ(extern_Knopf, 0);
    w->showCW = false;
    EXPECT_EQ(taste(VK_F8, ssAlt), 0);
    EXPECT_EQ(extern_Knopf, 1);
    // Switched off, no function key does anything.
    Setups().getWeitere()->LE_FTasten_Deaktivieren = true;
    f.eutct->SetText(String());
    EXPECT_EQ(taste(VK_F2, ssAlt), 0);
    EXPECT_TRUE(f.eutct->Text().empty());
}

}  // namespace
