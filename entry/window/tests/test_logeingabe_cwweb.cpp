// The keyer bar's keys pressed on the real window, the call-book pages fetched from a server on
// 127.0.0.1 and saved for their evaluation, and the call-book fields shown after a look-up; the
// keyer is a stand-in that records what the window asks of it.
#include "entry/window/le_teile_null.h"
#include "test_logeingabe_zusatz_fixture.h"

#include "platform/sys/tests/common/http_server.h"
#include "ui/menus/tests/common/geraete_probe.h"
#include "ui/widgets/qk_buttons.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

class TStopKeyer : public kv::test::TKeyerProbe {
public:
    bool isOpen() override { return true; }
    void SendeZeile(const TLEKeyerZeile& z) override { tasten.push_back(z.Taste); }
    void ChangeSpeedPgUpDown(bool hoch) override { speed += hoch ? 5 : -5; }
    Integer GetSpeed() override { return speed; }
    void Stop() override { ++stops; }
    bool StopCW_moeglich() override { return kannStoppen; }
    std::vector<Integer> tasten;
    Integer speed = 100;
    int stops = 0;
    bool kannStoppen = true;
};

class LECWTastenTest : public LEZusatzTest {
protected:
    void SetUp() override {
        LEZusatzTest::SetUp();
        geraete.keyer = &keyer;
        Oeffne();
        w->Felder.ecall->SetText(u"DL1KEY");
        w->Felder.ersts->SetText(u"599");
        if (w->Felder.ecall->CanFocus()) w->Felder.ecall->SetFocus();
    }
    void Taste(Word vk) {
        kv::test::DrueckeTaste(w->Felder.ecall, vk);
        Warte(10);
    }
    TStopKeyer keyer;
    kv::test::TGeraeteEinsatz geraete;
};

TEST_F(LECWTastenTest, WithTheBarShownTheFunctionKeysSendAndPageKeysChangeTheSpeed) {
    Taste(VK_F3);
    EXPECT_TRUE(keyer.tasten.empty());  // no bar: F3 is the map
    w->showCW = true;
    for (Word vk : {Word(VK_F1), Word(VK_F3), Word(VK_F10), Word(VK_F11)}) Taste(vk);
    EXPECT_EQ(keyer.tasten, (std::vector<Integer>{1, 3, 10, 11}));
    Taste(VK_PRIOR);
    Taste(VK_PRIOR);
    Taste(VK_NEXT);
    EXPECT_EQ(keyer.speed, 105);
    EXPECT_EQ(w->lCWSpeed->Caption(), u"PgUp/PgDwn (+/-BpM: 105)");
    // Entering the report-received, locator or DOK field sends key 0, not again for the call and report last keyed.
    keyer.tasten.clear();
    w->Felder.erstr->SetFocus();
    Warte(10);
    EXPECT_TRUE(keyer.tasten.empty());
    w->Felder.ersts->SetText(u"579");
    w->Felder.eloc->SetFocus();
    Warte(10);
    w->Felder.edok_->SetFocus();
    Warte(10);
    EXPECT_EQ(keyer.tasten, (std::vector<Integer>{0}));
}

TEST_F(LECWTastenTest, TheConfiguredStopKeyStopsOnlyWhenTheKeyerCanStop) {
    w->showCW = true;
    struct Fall {
        bool stopESC, kann;
        Word vk;
        int stops;
    };
    for (const Fall& f : {Fall{false, true, VK_SPACE, 1}, Fall{false, false, VK_SPACE, 0}, Fall{false, true, VK_ESCAPE, 0},
                          Fall{true, true, VK_ESCAPE, 1}, Fall{true, true, VK_SPACE, 0}}) {
        SCOPED_TRACE(std::to_string(f.vk) + (f.stopESC ? " ESC" : " Leertaste"));
        Setups().getGeraete()->Keyer.StopESC = f.stopESC;
        keyer.kannStoppen = f.kann;
        keyer.stops = 0;
        antwort = false;  // an Esc that passes asks whether to close: no
        Taste(f.vk);
        EXPECT_EQ(keyer.stops, f.stops);
    }
}

TEST_F(LECWTastenTest, ASaveWithTheBarShownSendsTheTextForALoggedQSO) {
    w->showCW = true;
    Taste(VK_F12);  // with the bar F12 saves
    Warte(50);
    ASSERT_NE(LiesQSO(u"DL1KEY"), nullptr);
    EXPECT_EQ(keyer.tasten, (std::vector<Integer>{-1}));
}

// Sources 2 (national list) and 3 (QRZ, with an account) on a server on 127.0.0.1.
class LEWebParseTest : public LEZusatzTest {
protected:
    void SetUp() override {
        LEZusatzTest::SetUp();
        ToSetupExtern& e = *Setups().getExtern();
        for (size_t q = 1; q <= 10; ++q) e.Callbook.EinCB[q] = ToSetupExternEinCallBook{};
        e.Callbook.alteversion = true;
        e.Callbook.CallBookImmerUeberschreiben = true;
        auto quelle = [&](size_t q, const std::string& pfad) {
            e.Callbook.EinCB[q].Pfad = Utf8ToString(server.Basis() + pfad);
            e.Callbook.EinCB[q].Parse = true;
        };
        quelle(2, "/bnetza/suche");
        quelle(3, "/qrz/db/");
        e.Callbook.EinCB[3].User = u"dl1abc";
        e.Callbook.EinCB[3].PW = u"geheimwort";
        server.Setze("/bnetza/suche", {200, "<html>Rufzeichenliste DL1ABC</html>", "", 0});
        server.Setze("/qrz/db/DL1ABC%2FP", {200, "<html>QRZ DL1ABC/P Hans</html>", "", 0});
        LEZusatzHooks().CallbookAuswertung = [this](TLogEingabeAM* owner, bool ueb, const String&, const String&) {
            EXPECT_EQ(owner, w.get());
            EXPECT_TRUE(ueb);
            ++auswertungen;
        };
        Oeffne();
        for (const char* n : {"bna.txt", "qrz.txt"}) std::filesystem::remove(Temp(n));
    }
    std::filesystem::path Temp(const char* n) { return StringToUtf8(Setups().getDirs()->DirTemp) + n; }
    std::string Datei(const char* n) {
        std::ifstream in(Temp(n));
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    bool WarteAuf(int n) {
        for (int i = 0; i < 300 && auswertungen < n; ++i) Warte(10);
        return auswertungen >= n;
    }
    kvtest::HttpServer server;
    int auswertungen = 0;
};

TEST_F(LEWebParseTest, ThePagesAreFetchedSavedAndEvaluatedAndAStoredPageIsNotFetchedAgain) {
    auto& laden = LEZusatzHooks().WebCallAbfrage;  // filled by the module start
    ASSERT_TRUE(laden);
    w->Felder.ecall->SetText(u"DL1ABC");
    laden(w.get(), 2);
    ASSERT_TRUE(WarteAuf(1));
    EXPECT_EQ(Datei("bna.txt"), "<html>Rufzeichenliste DL1ABC</html>");
    // The same call on the national list again: evaluated from the saved page.
    laden(w.get(), 2);
    EXPECT_EQ(auswertungen, 2);
    EXPECT_EQ(server.Anfragen().size(), 1u);
    // The QRZ page carries the encoded call; over plain http the account stays at home.
    w->Felder.ecall->SetText(u"DL1ABC/P");
    EXPECT_FALSE(w->qrz_isteingeloggt);
    laden(w.get(), 13);
    ASSERT_TRUE(WarteAuf(3));
    EXPECT_EQ(Datei("qrz.txt"), "<html>QRZ DL1ABC/P Hans</html>");
    EXPECT_TRUE(w->qrz_isteingeloggt);
    const auto anfragen = server.Anfragen();
    ASSERT_EQ(anfragen.size(), 2u);
    EXPECT_EQ(anfragen[1].rfind("GET /qrz/db/DL1ABC%2FP ", 0), 0u) << anfragen[1];
    EXPECT_EQ(anfragen[1].find("Authorization"), std::string::npos);
}

TEST_F(LEWebParseTest, NothingIsSavedForAMissingPageAStaleCallOrWithTheBrowserLookUpOff) {
    w->Felder.ecall->SetText(u"DL9XYZ");
    w->ShowWebbrowserParse(13);  // the server has no page for it
    // A page that arrives after the call was changed is dropped.
    server.Setze("/bnetza/suche", {200, "spaet", "", 300});
    w->ShowWebbrowserParse(2);
    w->Felder.ecall->SetText(u"DL8XYZ");
    for (int i = 0; i < 100 && server.Anfragen().size() < 2; ++i) Warte(10);
    Warte(500);
    // With the look-up off nothing is fetched.
    Setups().getExtern()->Callbook.alteversion = false;
    w->ShowWebbrowserParse(2);
    Warte(100);
    EXPECT_EQ(auswertungen, 0);
    EXPECT_EQ(server.Anfragen().size(), 2u);
    EXPECT_FALSE(std::filesystem::exists(Temp("bna.txt")));
    EXPECT_FALSE(std::filesystem::exists(Temp("qrz.txt")));
    EXPECT_FALSE(w->qrz_isteingeloggt);
}

TEST_F(LEWebParseTest, AWindowClosedDuringALoadWaitsForNothingAndGetsNothing) {
    server.Setze("/bnetza/suche", {200, "spaet", "", 3000});
    w->Felder.ecall->SetText(u"DL1ABC");
    w->ShowWebbrowserParse(2);
    for (int i = 0; i < 100 && server.Anfragen().empty(); ++i) Warte(10);
    const auto start = std::chrono::steady_clock::now();
    w.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(2000));
    Warte(50);
    EXPECT_EQ(auswertungen, 0);
}

// What the call book found reaches the entry; an empty value leaves the field as typed, and the
// button that takes name and QTH into the log serves a QSO with a call.
TEST_F(LEZusatzTest, TheCallBookFieldsOfTheRecordReachTheEntry) {
    Oeffne();
    const auto& f = w->Felder;
    ASSERT_NE(w->btnSaveCallbook, nullptr);
    EXPECT_FALSE(w->btnSaveCallbook->Enabled());  // a new QSO has nothing to take over
    f.eCounty->SetText(u"getippt");
    w->EditorInQSO();
    for (auto [nr, text] : {std::pair{2, u"DL1ABC"}, {19, u"hans"}, {20, u"Berlin"}, {6, u"JO62QM"}, {8, u"BE"},
                            {9, u""}, {10, u"EU-057"}})
        w->LESet(nr, text);
    Setups().getWeitere()->MitNull = true;
    ASSERT_TRUE(LEZusatzHooks().QSOinEditorCB);  // filled by the module start
    // While the program writes the fields itself, nothing is copied.
    w->changegesperrt = true;
    LEZusatzHooks().QSOinEditorCB(w.get());
    EXPECT_TRUE(f.ename->Text().empty());
    EXPECT_FALSE(w->btnSaveCallbook->Enabled());
    w->changegesperrt = false;
    LEZusatzHooks().QSOinEditorCB(w.get());
    EXPECT_EQ(f.ename->Text(), Setups().FuncGrossKlein(u"hans"));
    EXPECT_EQ(f.eqth->Text(), u"Berlin");
    EXPECT_EQ(f.eloc->Text(), u"JO62QM");
    EXPECT_EQ(f.estate->Text(), u"BE");
    EXPECT_EQ(f.eCounty->Text(), u"getippt");
    EXPECT_EQ(f.eIOTANr->Text(), u"EU-057");
    EXPECT_FALSE(w->changegesperrt);
    EXPECT_TRUE(w->btnSaveCallbook->Enabled());
    // Without a call the button stays off; the next QSO turns it off again.
    w->LESet(2, u"");
    LEZusatzHooks().QSOinEditorCB(w.get());
    EXPECT_FALSE(w->btnSaveCallbook->Enabled());
    w->LESet(2, u"DL1ABC");
    LEZusatzHooks().QSOinEditorCB(w.get());
    ASSERT_TRUE(w->btnSaveCallbook->Enabled());
    w->btnLEClearClick(nullptr);
    EXPECT_FALSE(w->btnSaveCallbook->Enabled());
}

// The web panes: a pane's settings button releases the pane first, and a released pane becomes the
// active one.
TEST_F(LEZusatzTest, AWebPanesSettingsButtonReleasesThePaneAndAReleasedPaneBecomesActive) {
    Oeffne();
    for (int i = 0; i < 300 && !(w->wartimerstart && !w->timerstart2->Enabled()); ++i) Warte(20);  // the start has run
    w->btnexterneCalldatensetupClick(nullptr);
    w->qkWebbrowHaupt2->FreigabeWebbrowser(false);
    auto* knopf = new TButton(w->qkWebbrowHaupt2);
    knopf->SetParent(w->qkWebbrowHaupt2);
    w->btnwebbrowsereinstellungenClick(knopf);
    EXPECT_TRUE(w->qkWebbrowHaupt2->Enabled());
    w->WebbrowserFreigabe(2, false);
    EXPECT_NE(w->activatedFenster, efWebBrowserHaupt2);
    w->WebbrowserFreigabe(2, true);
    EXPECT_EQ(w->activatedFenster, efWebBrowserHaupt2);
}

}  // namespace
