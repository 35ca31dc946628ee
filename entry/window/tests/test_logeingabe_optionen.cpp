// The options bar (web sources, the logbook lock, the CAT poll), the CW keyer bar, the web pages of
// the entry and the spot takeover, through the real window; the objects of the devices, panes and
// companion app are stand-ins that record what the window asks of them.
#include "entry/window/le_teile_null.h"
#include "test_logeingabe_zusatz_fixture.h"

#include "entry/window/tests/common/le_callbook_einsatz.h"
#include "foundation/dictionary.h"
#include "mainwin/window/tests/common/online_einsatz.h"
#include "platform/sys/shell.h"
#include "platform/vcl/clipbrd.h"
#include "tables/pictures/landinfo_table.h"
#include "tables/ref/mode_table.h"
#include "ui/menus/tests/common/geraete_probe.h"

#include <filesystem>
#include <fstream>

namespace {

TControl* Knopf(TLogEingabeAM* w, const char16_t* name) { return dynamic_cast<TControl*>(w->FindComponent(name)); }

TEST_F(LEZusatzTest, AWebSourceItemSwitchesParseAndPageTogetherAndAllOffSparesTheProgram) {
    ToSetupExtern& e = *Setups().getExtern();
    for (size_t q = 1; q <= 10; ++q) e.Callbook.EinCB[q] = ToSetupExternEinCallBook{};
    e.Callbook.EinCB[1].Parse = e.Callbook.EinCB[1].Web = true;
    e.Callbook.EinCB[3].Pfad = u"https://www.qrz.example/db/";
    e.Callbook.EinCB[3].Parse = true;
    e.Callbook.EinCB[4].Pfad = u"https://calls.example/";
    e.Callbook.EinCB[4].Web = e.Callbook.EinCB[4].Parse = true;
    Oeffne();
    TControl* web = Knopf(w.get(), u"btnOptionenleisteWeb");
    ASSERT_NE(web, nullptr);
    const std::string aus = StringToUtf8(Uebersetze(u"ausschalten")), ein = StringToUtf8(Uebersetze(u"einschalten"));
    wahl = aus + ": https://www.qrz.example/db/";
    kv::test::KlickeMaus(web, 4, 4);
    Warte(20);
    EXPECT_EQ(menue, w->PopupOptionenWeb);
    EXPECT_FALSE(Setups().getExtern()->Callbook.EinCB[3].Parse);
    EXPECT_FALSE(Setups().getExtern()->Callbook.EinCB[3].Web);
    // Source 2 has no address: its item is hidden.
    EXPECT_EQ(std::count(sichtbar.begin(), sichtbar.end(), ein + ": "), 0);
    wahl = ein + ": https://www.qrz.example/db/";
    kv::test::KlickeMaus(web, 4, 4);
    Warte(20);
    EXPECT_TRUE(Setups().getExtern()->Callbook.EinCB[3].Parse);
    EXPECT_TRUE(Setups().getExtern()->Callbook.EinCB[3].Web);
    wahl = "alle ausschalten";
    kv::test::KlickeMaus(web, 4, 4);
    Warte(20);
    for (size_t q = 2; q <= 10; ++q) EXPECT_FALSE(Setups().getExtern()->Callbook.EinCB[q].Web || Setups().getExtern()->Callbook.EinCB[q].Parse) << q;
    EXPECT_TRUE(Setups().getExtern()->Callbook.EinCB[1].Parse && Setups().getExtern()->Callbook.EinCB[1].Web);
}

TEST_F(LEZusatzTest, LockingTheLogbookTwiceRestoresFlagAndCaption) {
    logbuch->setExternADIFLogSperren(false);
    Oeffne();
    TControl* adif = Knopf(w.get(), u"btnOptionenleisteExternADIF");
    ASSERT_NE(adif, nullptr);
    wahl = StringToUtf8(Uebersetze(u"Log sperren"));
    kv::test::KlickeMaus(adif, 4, 4);
    Warte(20);
    EXPECT_TRUE(logbuch->ExternADIFLogSperren());
    EXPECT_EQ(w->MenuItemOptionenExternADIFLogSperren->Caption(), Uebersetze(u"Log freigeben"));
    wahl = StringToUtf8(Uebersetze(u"Log freigeben"));
    kv::test::KlickeMaus(adif, 4, 4);
    Warte(20);
    EXPECT_FALSE(logbuch->ExternADIFLogSperren());
    EXPECT_EQ(w->MenuItemOptionenExternADIFLogSperren->Caption(), Uebersetze(u"Log sperren"));
}

class TCat : public TLENullCat {
public:
    void CATTimer() override { ++polls; }
    void CatPause(bool p) override { pausen.push_back(p); }
    void FreqModeZuCAT(double mhz, const String& mode) override { rig.emplace_back(mhz, StringToUtf8(mode)); }
    int polls = 0;
    std::vector<bool> pausen;
    std::vector<std::pair<double, std::string>> rig;
};

TEST_F(LEZusatzTest, TheCatPollLetsTheReportsFollowTheModeExceptTheFocusedOne) {
    TCat* cat = nullptr;
    SetzeTeil(LETeileHooks().ErstelleCat, cat);
    Vorgabe().mode59 = 1;
    Oeffne();
    ASSERT_NE(cat, nullptr);
    auto& f = w->Felder;
    f.eMode->SetText(u"CW");
    f.ersts->SetText(u"59");
    f.erstr->SetText(u"59");
    String soll = u"59";
    Modi().Mode59(soll, u"CW", false, true, AnsiToString(Vorgabe().L_.amRSTr.Ansi()));
    ASSERT_NE(soll, u"59");  // the CW report
    f.ersts->SetFocus();
    Warte(10);
    w->TimerCATTimer(nullptr);
    EXPECT_EQ(cat->polls, 1);
    EXPECT_EQ(f.ersts->Text(), u"59");
    EXPECT_EQ(f.erstr->Text(), soll);
}

class TKeyer : public kv::test::TKeyerProbe {
public:
    bool isOpen() override { return offen; }
    bool open(Byte schema, std::function<void()>) override {
        offen = true;
        geoeffnetMit = schema;
        schema_ = schema;
        return true;
    }
    Byte Schema() override { return schema_; }
    AnsiString CQ() override { return cq; }
    void SetCQ(const AnsiString& c) override { cq = c; }
    void SendeZeile(const TLEKeyerZeile& z) override { zeilen.push_back(z); }
    bool offen = false;
    int geoeffnetMit = -1;
    Byte schema_ = 0;
    AnsiString cq;
    std::vector<TLEKeyerZeile> zeilen;
};

TEST(LEKeyerRST, TheReportSplitsIntoReportAndNumber) {
    struct Fall {
        const char16_t* text;
        bool express;
        const char16_t *rst, *nr;
    };
    for (const Fall& f : {Fall{u"599 12 A", false, u"599", u"12 A"}, Fall{u"5991", false, u"599", u"1"},
                          Fall{u"5991", true, u"5991", u""}, Fall{u"59", false, u"59", u""},
                          Fall{u"599123", false, u"599", u"123"}, Fall{u"5N9123", false, u"59", u"9123"}}) {
        String rst, nr;
        TLogEingabeAM::TeileRST(f.text, f.express, rst, nr);
        EXPECT_EQ(rst, String(f.rst)) << StringToUtf8(f.text);
        EXPECT_EQ(nr, String(f.nr)) << StringToUtf8(f.text);
    }
}

TEST_F(LEZusatzTest, AKeyOpensTheKeyerAndSendsTheEntrysValuesKeyZeroOnlyOnce) {
    TKeyer keyer;
    kv::test::TGeraeteEinsatz geraete;
    geraete.keyer = &keyer;
    Vorgabe().keyer_schema = 2;
    Vorgabe().keyer_cq = std::string_view("");
    Setups().getEigDaten()->Name_ = u"Otto Maier";
    Setups().getEigDaten()->VOrt = u"D-12345 Berlin";
    Oeffne();
    auto& f = w->Felder;
    f.ecall->SetText(u"DL1CW");
    f.ersts->SetText(u"599 12 A");
    f.ename->SetText(u"Hans");
    w->DoCW(3);
    EXPECT_EQ(keyer.geoeffnetMit, 2);
    ASSERT_EQ(keyer.zeilen.size(), 1u);
    const TLEKeyerZeile& z = keyer.zeilen[0];
    EXPECT_EQ(z.Taste, 3);
    EXPECT_EQ(z.Schema, 2);
    EXPECT_EQ(z.RSTNr, "599");
    EXPECT_EQ(z.RSTs_oSlash, "12 A");
    EXPECT_EQ(z.RSTs_mSlash, "12/A");
    EXPECT_EQ(z.FCall, "DL1CW");
    EXPECT_EQ(z.FName, "Hans");
    EXPECT_EQ(z.EName, "Otto");
    EXPECT_EQ(z.EQTH, "Berlin");
    EXPECT_EQ(keyer.cq, "");
    // Key 0 for the same call and report sends nothing; a changed report sends again.
    w->DoCW(0);
    EXPECT_EQ(keyer.zeilen.size(), 1u);
    f.ersts->SetText(u"579 12 A");
    w->DoCW(0);
    EXPECT_EQ(keyer.zeilen.size(), 2u);
    w->DoCW(0);
    EXPECT_EQ(keyer.zeilen.size(), 2u);
    f.ecall->SetText(u"DL2CW");
    w->DoCW(0);
    EXPECT_EQ(keyer.zeilen.size(), 3u);
}

TEST_F(LEZusatzTest, TheKeyerButtonsFollowTheTextSet) {
    TKeyer keyer;
    keyer.schema_ = 2;
    kv::test::TGeraeteEinsatz geraete;
    geraete.keyer = &keyer;
    ToSetupGeraeteKeyer& k = Setups().getGeraete()->Keyer;
    k.Texte2 = u"CQ #CQ;;#FCALL 5NN;";
    for (size_t i = 1; i <= 12; ++i) {
        k.Kuerzel2[i] = String();
        k.Frei2[i] = false;
    }
    k.Kuerzel2[1] = u"CQ";
    k.Kuerzel2[3] = u"Rep";
    k.Frei2[2] = true;
    k.StopESC = true;
    Oeffne();
    w->InitKeyerButtons();
    EXPECT_TRUE(w->btnkeyerf[0]->Enabled());
    EXPECT_EQ(w->btnkeyerf[0]->Hint(), u"CQ #CQ");
    EXPECT_TRUE(w->btnkeyerf[1]->Enabled());  // free without a text
    EXPECT_EQ(w->btnkeyerf[1]->Hint(), u"");
    EXPECT_EQ(w->btnkeyerf[1]->Caption(), u" ");
    EXPECT_EQ(w->btnkeyerf[2]->Caption(), u"Rep");
    EXPECT_FALSE(w->btnkeyerf[3]->Enabled());  // neither text nor free flag
    EXPECT_EQ(w->btnCWTexte->Caption(), Uebersetze(u"Einstellung|   ( QSO )"));
    EXPECT_EQ(w->lcwleertaste->Caption(), u"ESC: Stop");
    w->panelButtonsC->SetVisible(true);
    Application->ProcessMessages();
    SaveFormScreenshot(w.get(), u"le_keyerleiste");
}

// The page addresses handed to the companion app, and what the system's browser was asked to open.
class LEWebTest : public LEZusatzTest {
protected:
    void SetUp() override {
        LEZusatzTest::SetUp();
        ordner_ = std::filesystem::temp_directory_path() / ("kv_le_web_" + std::to_string(::getpid()));
        std::filesystem::create_directories(ordner_);
        const auto skript = ordner_ / "oeffne.sh";
        std::ofstream(skript) << "#!/bin/sh\necho \"$1\" >> " << (ordner_ / "geoeffnet.txt").string() << "\n";
        std::filesystem::permissions(skript, std::filesystem::perms::owner_all);
        kv::sys::SetShellOpenProgram(skript.string());
        ToSetupExtern& e = *Setups().getExtern();
        for (size_t q = 1; q <= 10; ++q) e.Callbook.EinCB[q] = ToSetupExternEinCallBook{};
        auto quelle = [&](size_t q, const char16_t* pfad, bool parse) {
            e.Callbook.EinCB[q].Pfad = pfad;
            e.Callbook.EinCB[q].Parse = parse;
            e.Callbook.EinCB[q].Web = true;
        };
        quelle(2, u"https://suche.bnetza.example/rufzeichen", true);
        quelle(3, u"https://www.qrz.example/db/", true);
        quelle(4, u"https://calls.example/", false);
        app.Senden = [this](const String& name, const String& text, Integer) {
            EXPECT_EQ(name, u"LEWeb");
            gesendet.push_back(StringToUtf8(text));
        };
    }
    void TearDown() override {
        kv::sys::SetShellOpenProgram("");
        std::filesystem::remove_all(ordner_);
        LEZusatzTest::TearDown();
    }
    std::vector<std::string> Geoeffnet() {
        std::vector<std::string> r;
        for (int i = 0; i < 100 && !std::filesystem::exists(ordner_ / "geoeffnet.txt"); ++i) Warte(20);
        Warte(50);
        std::ifstream in(ordner_ / "geoeffnet.txt");
        for (std::string z; std::getline(in, z);) r.push_back(z);
        return r;
    }
    TAppLinkEinsatz app;  // the companion app's link
    std::vector<std::string> gesendet;

private:
    std::filesystem::path ordner_;
};

TEST_F(LEWebTest, TheSequenceRunsThroughTheEligibleSources) {
    Oeffne();
    struct Fall {
        const char16_t* call;
        Byte ab;
        Integer quelle;  // 0: nothing shown
    };
    for (const Fall& fall : {Fall{u"DL1ABC", 0, 2}, Fall{u"DL1ABC", 1, 3}, Fall{u"DL1ABC", 2, 4}, Fall{u"DE1ABC", 0, 3},
                             Fall{u"DS1ABC", 0, 3}, Fall{u"DA1ABC", 0, 2}, Fall{u"DL", 0, 0}}) {
        SCOPED_TRACE(StringToUtf8(fall.call));
        w->Felder.ecall->SetText(fall.call);
        w->WebQuelleGezeigt = 0;
        w->showNaechsterWebbrowserHaupt(fall.ab);
        EXPECT_EQ(w->WebQuelleGezeigt, fall.quelle);
    }
    // No QRZ source: after a completed QRZ page the sequence starts over.
    Setups().getExtern()->Callbook.EinCB[3].Pfad = u"https://other.example/";
    w->Felder.ecall->SetText(u"DL1ABC");
    w->showNaechsterWebbrowserHaupt(2);
    EXPECT_EQ(w->WebQuelleGezeigt, 2);
}

TEST_F(LEWebTest, AddressesCarryTheBaseCallWithZerosAndOnlyWebAddressesOpen) {
    Oeffne();
    gesendet.clear();
    w->Felder.ecall->SetText(u"DL\u00D8ABC");
    w->ShowWebbrowserhaupt(3);
    w->ShowWebbrowserhaupt(2);
    w->ShowWebbrowserhaupt(11);  // no source
    w->Felder.ecall->SetText(u"F1ABC");
    w->ShowWebbrowserhaupt(2);  // the national list only for D calls
    EXPECT_EQ(gesendet, (std::vector<std::string>{"https://www.qrz.example/db/dl0abc",
                                                  "https://suche.bnetza.example/rufzeichen"}));
    // Alt+F8 opens in the system's browser; for the national list the call goes to the clipboard.
    Setups().getExtern()->Callbook.CallbookAF8 = 2;
    w->Felder.ecall->SetText(u"DL\u00D8XYZ");
    w->btnexterneCallDatenClick(nullptr);
    EXPECT_EQ(Clipboard()->AsText(), u"DL0XYZ");
    Setups().getExtern()->Callbook.CallbookAF8 = 4;
    w->btnexterneCallDatenClick(nullptr);
    // A source that is no web address opens nothing.
    Setups().getExtern()->Callbook.EinCB[5].Pfad = u"file:///etc/";
    Setups().getExtern()->Callbook.CallbookAF8 = 5;
    w->btnexterneCallDatenClick(nullptr);
    EXPECT_EQ(Geoeffnet(), (std::vector<std::string>{"https://suche.bnetza.example/rufzeichen",
                                                     "https://calls.example/dl0xyz"}));
}

// A split that holds the main web pane.
class TWebSplit : public TLENullAufteilung {
public:
    bool In_aktiveModule(enumLEFenster f) const override { return f == efWebBrowserHaupt1; }
};

// The main pane hands each page to the web services; their completion procedures move the sequence
// on from the national list to the QRZ page and then to the next source; the step timer passes the
// record without call and account.
TEST_F(LEWebTest, ACompletedPageMovesTheMainPaneOnAndTheTimerStepsTheServices) {
    TWebSplit* split = nullptr;
    SetzeTeil(LETeileHooks().ErstelleFAufteilung, split);
    ToSetupExternEinCallBook& qrz = Setups().getExtern()->Callbook.EinCB[3];
    qrz.Pfad = u"https://www.qrz.com/db/";
    qrz.User = u"kv-user";
    qrz.PW = u"kv-pw";
    TLECallbookEinsatz callbook;
    std::vector<std::string> schritte;
    callbook.Browclick = [&](TLEWebBrowRec& r) {
        ASSERT_NE(r.webbrowclick, nullptr);
        schritte.push_back(std::to_string(*r.webbrowclick) + " " + StringToUtf8(r.call) + " " +
                           StringToUtf8(r.qrzcom_user + u"/" + r.qrzcom_pw));
        EXPECT_EQ(r.webbrow, w->qkWebbrowHaupt1);
        EXPECT_EQ(r.timer, w->timerwebbrowhaupt1);
        EXPECT_EQ(r.closeverlangt, &w->closeverlangt);
        EXPECT_TRUE(r.MitVerschiebung);
        const enumWebbrowclick z = *r.webbrowclick;
        *r.webbrowclick = WBC_NONE;
        if (z == WBC_BNETZA_LOGIN) r.FertigProcBNetzA();
        if (z == WBC_QRZ_LOGIN) r.FertigProcQRZ();
    };
    Integer takte = 0;
    callbook.Timer = [&](TLEWebBrowRec& r) {
        ++takte;
        EXPECT_TRUE(r.call.empty() && r.qrzcom_user.empty() && r.qrzcom_pw.empty());
        r.timer->SetEnabled(false);
    };
    Oeffne();
    ASSERT_NE(split, nullptr);
    w->Felder.ecall->SetFocus();
    gesendet.clear();
    w->Felder.ecall->SetText(u"DL\u00D8ABC");
    w->showNaechsterWebbrowserHaupt(0);
    EXPECT_EQ(gesendet, (std::vector<std::string>{"https://suche.bnetza.example/rufzeichen",
                                                  "https://www.qrz.com/db/dl0abc", "https://calls.example/dl0abc"}));
    EXPECT_EQ(schritte, (std::vector<std::string>{"5 DL0ABC kv-user/kv-pw", "7 DL0ABC kv-user/kv-pw",
                                                  "0 DL0ABC kv-user/kv-pw"}));
    EXPECT_EQ(w->WebQuelleGezeigt, 4);
    EXPECT_EQ(w->ActiveControl(), w->Felder.ecall);
    EXPECT_FALSE(w->sperrepostedit);
    w->timerwebbrowhaupt1->SetEnabled(true);
    Warte(800);
    EXPECT_EQ(takte, 1);
}

// "Statistik letzter Import" (hidden) shows the result of the main logbook's last import, modally;
// the activity map's timer reaches the map only while the window is initialised and active.
TEST_F(LEZusatzTest, TheLastImportItemAndTheActivityMapTimer) {
    class TKarte : public TLENullKarte {
    public:
        std::vector<Integer> takte;
        void Timerloganzeigetimer(Integer tag) override { takte.push_back(tag); }
    };
    TKarte* karte = nullptr;
    SetzeTeil(LETeileHooks().ErstelleKarte, karte);
    TQSLPortaleEinsatz portale;
    std::vector<std::string> gezeigt;
    portale.Ergebnis = [&](Integer art, TdbProject* p, const AnsiString& name, bool modal) {
        EXPECT_EQ(p, logbuch);
        gezeigt.push_back(std::to_string(art) + " " + name + (modal ? " modal" : ""));
    };
    Oeffne();
    ASSERT_NE(karte, nullptr);
    TMenuItem* statistik = w->MenuItemOptionenExternADIFStatCheck;
    ASSERT_NE(statistik, nullptr);
    EXPECT_FALSE(statistik->Visible());
    EXPECT_EQ(statistik->Caption(), Uebersetze(u"Statistik letzter Import"));
    statistik->Click();
    EXPECT_EQ(gezeigt, (std::vector<std::string>{"28 " + StringToUtf8(logbuch->Name()) + " modal"}));
    TTimer* t = w->TimerLocanzeige;
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->Interval(), 10000u);
    EXPECT_FALSE(t->Enabled());
    t->SetInterval(20);
    t->SetTag(3);
    w->aktiv = true;
    t->SetEnabled(true);
    Warte(100);
    EXPECT_FALSE(karte->takte.empty());
    for (Integer tag : karte->takte) EXPECT_EQ(tag, 3);
    karte->takte.clear();
    w->aktiv = false;
    Warte(100);
    EXPECT_TRUE(karte->takte.empty());
    t->SetEnabled(false);
}

class TCluster : public TLENullCluster {
public:
    bool UebernahmeKleinCluster(const String& z, double& mhz, String& call, String& mode) override {
        if (z != u"14025.0 DL1SPO CW") return false;
        mhz = 14.025;
        call = u"DL1SPO";
        mode = u"CW";
        return true;
    }
    bool ClusterSperre() override { return sperre; }
    void SetClusterSperre(bool v) override {
        sperre = v;
        gesetzt.push_back(v);
    }
    bool sperre = false;
    std::vector<bool> gesetzt;
};

TEST_F(LEZusatzTest, ASpotFillsTheEntryTunesTheRigAndAlwaysRestoresLockAndPause) {
    TCluster* c = nullptr;
    TCat* cat = nullptr;
    SetzeTeil(LETeileHooks().ErstelleCluster, c);
    SetzeTeil(LETeileHooks().ErstelleCat, cat);
    Vorgabe().UTCtOffset = 99;
    FesteUhr();
    Oeffne();
    ASSERT_TRUE(c && cat);
    cat->pausen.clear();  // the build and the first QSO resume the poll
    TCluster& cluster = *c;
    const auto& rig = cat->rig;
    auto& f = w->Felder;
    // A line that does not parse changes nothing.
    f.ecall->SetText(u"DL9OLD");
    w->ClusterUebernahme(u"14O25 DL1SPO CW", false);
    EXPECT_EQ(f.ecall->Text(), u"DL9OLD");
    EXPECT_TRUE(rig.empty());
    EXPECT_EQ(cluster.gesetzt, (std::vector<bool>{true, false}));
    EXPECT_TRUE(cat->pausen.empty());
    w->ClusterUebernahme(u"14025.0 DL1SPO CW", false);
    EXPECT_EQ(f.ecall->Text(), u"DL1SPO");
    EXPECT_EQ(f.eMode->Text(), u"CW");
    EXPECT_EQ(StringToUtf8(f.efreq1->Text()).substr(0, 6), "14,025");
    EXPECT_EQ(rig, (std::vector<std::pair<double, std::string>>{{14.025, "CW"}}));
    // Clearing the entry resumes the poll first; the takeover pauses it and resumes it at its end.
    EXPECT_EQ(cat->pausen, (std::vector<bool>{false, true, false}));
    EXPECT_FALSE(cluster.sperre);
    // Offset 99: the date only.
    EXPECT_EQ(f.eDate->Text(), u"2026-03-14");
    EXPECT_EQ(f.eutcf->Text(), u"");
    // A lock held before stays held.
    cluster.sperre = true;
    w->ClusterUebernahme(u"14025.0 DL1SPO CW", false);
    EXPECT_TRUE(cluster.sperre);
}

TEST_F(LEZusatzTest, TheLocalTimeOfTheStationFollowsItsCountry) {
    FesteUhr();  // 18:05 UTC, no daylight-saving time
    // The country record of the USA holds no offset of its own (several time zones).
    {
        TdbLandinfo t(eLandinfo, eTreiberSQLite);
        if (!t.FindeNr(291)) {
            t.Clear();
            TLandinfo r = t.getRec();
            r.ADIF = 291;
            r.UTC = 0;
            t.setRec(r);
            ASSERT_TRUE(t.Add());
        }
    }
    Oeffne();
    struct Fall {
        const char16_t *call, *dxcc;
        const char* zeit;
    };
    for (const Fall& fall : {Fall{u"W1AW", u"K", "12:05"}, Fall{u"", u"K", ""}}) {
        SCOPED_TRACE(StringToUtf8(fall.call));
        w->PreEingabe(false, false, false, false, false, false);
        w->LESet(2, fall.call);
        w->LESet(3, fall.dxcc);
        w->QSOinEditor(true);
        w->UpdateLandinfo();
        EXPECT_EQ(StringToUtf8(w->llandinfo11->Caption()), fall.zeit);
        EXPECT_EQ(w->btnLELandinfo2->Enabled(), *fall.zeit != 0);
    }
    // With daylight-saving time set on the computer: one hour less behind.
    TUhrHooks u;
    u.Local = [] { return TDateTime(46095.0 + (18 * 3600 + 5 * 60 + 30) / 86400.0); };
    u.ZoneMinutes = [] { return 0; };
    u.DST = [] { return true; };
    SetUhrHooks(u);
    w->LESet(2, u"W1AW");
    w->QSOinEditor(true);
    w->UpdateLandinfo();
    EXPECT_EQ(StringToUtf8(w->llandinfo11->Caption()), "13:05");
}

TEST_F(LEZusatzTest, DefaultsChangedInTheDialogReachTheOpenEntry) {
    const enumFarbschema altesSchema = Setups().getLayout()->FarbschemaIntern;
    Setups().getLayout()->FarbschemaIntern = eFarbschemaKV2;  // the older look: dialogs, no side panel
    Vorgabe().mitlfdnr = 1;
    Vorgabe().letztelfdnr = 0;
    Vorgabe().L_.amRSTs = std::string_view("599");
    Vorgabe().amrstszusatz = std::string_view("");
    Vorgabe().L_.amMode = std::string_view("CW");
    Oeffne();
    std::string remarkImDialog;
    std::function<void(TLogVorgabe&)> aendern;
    LEZusatzHooks().ShowLEEinstellungen = [&](TLogEingabeAM*, TdbProject* p, const String& seite) {
        EXPECT_EQ(seite, u"TabVorgaben");
        TLogVorgabe lv = p->getLogVorgabe_();
        remarkImDialog = lv.amRemarks_.Ansi();
        if (aendern) aendern(lv);
        p->setLogVorgabe(lv);
    };
    auto& f = w->Felder;
    TMenuItem* vorgaben = w->PopupContest->Items().Find(Uebersetze(u"Vorgabewerte"));
    ASSERT_NE(vorgaben, nullptr);
    f.ersts->SetText(u"599 012");
    f.eMode->SetText(u"RTTY");
    w->_letempremarks = "OTTO 2603";
    // Unchanged defaults change no field.
    vorgaben->Click();
    EXPECT_EQ(remarkImDialog, "OTTO 2603");
    EXPECT_EQ(f.ersts->Text(), u"599 012");
    EXPECT_EQ(f.eMode->Text(), u"RTTY");
    // A new report keeps the serial number.
    aendern = [](TLogVorgabe& lv) { lv.L_.amRSTs = std::string_view("579"); };
    vorgaben->Click();
    EXPECT_EQ(f.ersts->Text(), u"579 012");
    EXPECT_EQ(f.eMode->Text(), u"RTTY");
    Setups().getLayout()->FarbschemaIntern = altesSchema;
}

TEST(LEVorgabeRST, ANewDefaultReportKeepsTheSerialNumber) {
    TLogVorgabe neu{};
    neu.L_.amRSTs = std::string_view("579");
    neu.mitlfdnr = 1;
    struct Fall {
        const char16_t* feld;
        Integer letzte;
        const char16_t* ergebnis;
    };
    for (const Fall& f : {Fall{u"599 012", 0, u"579 012"}, Fall{u"599 012", 27, u"579 027"}, Fall{u"599 01x", 0, u"579"},
                          Fall{u"59", 0, u"579"}, Fall{u"59 7", 0, u"57 7"}}) {
        EXPECT_EQ(StringToUtf8(TLogEingabeAM::RSTNachVorgabeText(f.feld, neu, f.letzte)), StringToUtf8(f.ergebnis))
            << StringToUtf8(f.feld);
    }
}

}  // namespace
