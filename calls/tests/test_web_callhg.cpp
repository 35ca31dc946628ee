#include "calls/callbook_anbieter.h"
#include "calls/web_callhg.h"

#include "calls/tests/common/web_test_hilfen.h"
#include "core/settings/setup_extern.h"
#include "platform/rtl/mainthread.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/forms.h"

#include <thread>

#include <gtest/gtest.h>

namespace {

using kvtest::Seite;
using kvtest::WarteBis;

String U(const std::string& s) { return Utf8ToString(s); }

const char* const kAntwort = "dl1ab\nJO51AB\nUwe\nBerlin\nEU-005\nB01\n2024-03-05";

class CallHG : public ::testing::Test {
protected:
    void SetUp() override {
        alt_ = SetupDomainHTTPS;
        SetupDomainHTTPS = U(s.Basis() + "/");
        s.Setze("/mylog/getCallHG.htm", Seite(200, kAntwort));
    }
    void TearDown() override { SetupDomainHTTPS = alt_; }
    kvtest::HttpServer s;
    String alt_;
};

TEST_F(CallHG, TheLookUpAsksForTheCallAndFillsItsElements) {
    TdbwebRIDovuVI c;
    int ende = 0;
    enumWebCallextern quelle = eWebCallDBNone;
    c.AbfrageCall(u"DL1AB", u"2024-06-01", [&](enumWebCallextern e) {
        ++ende;
        quelle = e;
    });
    ASSERT_TRUE(WarteBis([&] { return ende == 1; }));
    EXPECT_EQ(quelle, eWebCallDBRIDovuVI);
    ASSERT_EQ(s.Anfragen().size(), 1u);
    EXPECT_EQ(s.Anfragen()[0].rfind("GET /mylog/getCallHG.htm?Call=DL1AB HTTP/1.1", 0), 0u) << s.Anfragen()[0];
    const std::pair<int, const char16_t*> erwartet[] = {{1, u"DL1AB"}, {26, u"JO51AB"}, {3, u"Uwe"},       {2, u"Berlin"},
                                                        {8, u"EU-005"}, {30, u"B01"},   {31, u"2024-03-05"}, {27, u"1"},
                                                        {9, u"DE-Daziz [IV]"}};
    for (const auto& [n, w] : erwartet) EXPECT_EQ(c.LastResult[size_t(n)], String(w)) << n;
    // An answer for another call leaves the result without it.
    c.Parse(u"DL2CD", U(kAntwort));
    EXPECT_TRUE(c.LastResult[1].empty());
    EXPECT_TRUE(c.LastResult[27].empty());
}

TEST_F(CallHG, TheCheckReportsOnlyRealDifferences) {
    struct Fall {
        const char* name;
        const char16_t *call, *loc, *nam, *qth, *iota, *dok, *datum;
        bool ok;
        const char16_t* falsch;
    } faelle[] = {
        {"locator kurz", u"DL1AB", u"JO51", u"", u"", u"", u"", u"2024-06-01", false, u"  Loc: JO51AB"},
        {"gleich", u"DL1AB", u"JO51AB", u"uwe", u"BERLIN", u"EU-005", u"b01", u"2024-06-01", true, u""},
        {"iota ohne Strich", u"DL1AB", u"", u"", u"", u"EU005", u"", u"2024-06-01", true, u""},
        {"alles anders", u"DL1AB", u"JO62", u"Karl", u"Bonn", u"EU-001", u"G01", u"2024-06-01", false,
         u"  Loc: JO51AB  Name: Uwe  QTH: Berlin  IOTA: EU-005  DOK: B01"},
        {"Daten am QSO-Tag", u"DL1AB", u"JO62", u"", u"", u"", u"", u"2024-03-05", true, u""},
        {"Daten nach dem QSO", u"DL1AB", u"JO62", u"", u"", u"", u"", u"2023-01-01", true, u""},
        {"leere Felder", u"DL1AB", u"", u"", u"", u"", u"", u"2024-06-01", true, u""},
    };
    for (const Fall& f : faelle) {
        TdbwebRIDovuVI c;
        String falsch = u"alt";
        EXPECT_EQ(c.HoleDirektAusWebUndPruefe(falsch, f.call, f.loc, f.nam, f.qth, f.iota, f.dok, f.datum), f.ok) << f.name;
        EXPECT_EQ(falsch, String(f.falsch)) << f.name;
    }
    // An empty call loads nothing; a dead service raises no objection.
    const size_t vorher = s.Anfragen().size();
    TdbwebRIDovuVI c;
    String falsch;
    EXPECT_TRUE(c.HoleDirektAusWebUndPruefe(falsch, u"", u"JO62", u"", u"", u"", u"", u"2024-06-01"));
    EXPECT_EQ(s.Anfragen().size(), vorher);
    SetupDomainHTTPS = u"http://127.0.0.1:1/";
    EXPECT_TRUE(c.HoleDirektAusWebUndPruefe(falsch, u"DL1AB", u"JO62", u"", u"", u"", u"", u"2024-06-01"));
    EXPECT_EQ(DatumAlsYMD(u"05.03.2024"), String(u"2024-03-05"));
    EXPECT_EQ(DatumAlsYMD(u"2024-03-05"), String(u"2024-03-05"));
}

TEST_F(CallHG, TheEntrysCheckWaitsWithItsWindowOpenAndOneCheckAtATime) {
    kvtest::HttpServer::Antwort langsam = Seite(200, kAntwort);
    langsam.VerzoegerungMs = 400;
    s.Setze("/mylog/getCallHG.htm", langsam);
    ASSERT_NE(oWebCallHGPruefung, nullptr);
    TCallsLECallbook anbieter;
    TForm f(nullptr);
    f.Show();
    Screen->SetActiveForm(&f);
    bool zweiteOk = false;
    String zweite = u"x";
    std::thread t([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        QueueOnMainThread([&] {
            zweiteOk = anbieter.PruefeWebDaten(zweite, u"DL1AB", u"JO62", u"", u"", u"", u"", u"01.06.2024");
            f.Close();
        });
    });
    String abw;
    EXPECT_FALSE(anbieter.PruefeWebDaten(abw, u"DL1AB", u"JO62", u"", u"", u"", u"", u"01.06.2024"));
    t.join();
    EXPECT_EQ(abw, String(u"  Loc: JO51AB"));
    EXPECT_TRUE(zweiteOk);
    EXPECT_TRUE(zweite.empty());
    EXPECT_EQ(s.Anfragen().size(), 1u);
    EXPECT_TRUE(f.Visible());
    Screen->SetActiveForm(nullptr);
}

}  // namespace
