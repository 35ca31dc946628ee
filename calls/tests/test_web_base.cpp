/*
 * Tests the common base of the web look-ups with a probe client and an HTTP server run by the
 * test. A look-up is a chain of up to three requests: a builder supplies each request or declines,
 * the end of one transfer starts the next step, and finally the answer is evaluated and the
 * caller's end procedure runs. Transfers end through the message loop, so the tests must keep it
 * running with WarteBis or Pumpe before they check anything. Single transfers, which share a few
 * channels, and the timers for handed-over actions are tested on the same client.
 */
#include "calls/web_base.h"

#include "calls/tests/common/web_test_hilfen.h"
#include "foundation/dictionary.h"
#include "platform/rtl/textconv.h"

#include <gtest/gtest.h>

namespace {

using kvtest::Seite;
using kvtest::WarteBis;

String U(const std::string& s) { return Utf8ToString(s); }

// A client whose steps the test sets: each builder answers for its step, the evaluation notes what
// it saw.
class TProbeClient : public TdbWebbase {
public:
    // What a builder answers: senden is its return value, and false declines the step; weiter says
    // that another step is to follow.
    struct Schritt {
        bool senden = false;
        bool weiter = false;
        std::string url;
    };
    TProbeClient() {
        Kuerzel = u"Probe";
        Name = u"Probedienst";
        ewebcalldb = eWebCallDBQRZ;
    }
    Schritt schritte[3];
    // Counts how often each builder was asked, declined steps included, so a test can tell how far
    // a chain came.
    int gebaut[3] = {0, 0, 0};
    std::vector<std::string> ausgewertet;

protected:
    bool Bau(int i, String& url, bool& post, bool& weiter, Integer& timeout) {
        ++gebaut[i];
        url = U(schritte[i].url);
        post = false;
        weiter = schritte[i].weiter;
        // Well above the longest delay the test server is given (500 ms), so a slow page does not
        // end as a timeout.
        timeout = 3000;
        return schritte[i].senden;
    }
    bool AbfrageCall_Anfrage1(String& url, std::unique_ptr<TMultipartFormData>&, std::unique_ptr<TStringList>&, bool& post,
                              bool& weiter, Integer& timeout) override {
        return Bau(0, url, post, weiter, timeout);
    }
    bool AbfrageCall_Anfrage2(String& url, std::unique_ptr<TMultipartFormData>&, std::unique_ptr<TStringList>&, bool& post,
                              bool& weiter, Integer& timeout) override {
        return Bau(1, url, post, weiter, timeout);
    }
    bool AbfrageCall_Anfrage3(String& url, std::unique_ptr<TMultipartFormData>&, std::unique_ptr<TStringList>&, bool& post,
                              bool& weiter, Integer& timeout) override {
        return Bau(2, url, post, weiter, timeout);
    }
    // Runs without a response too, when the first step was declined, and then notes an empty text.
    // Element 1 is set only if the page contains the call; it marks for whom the result holds, and
    // a repeated look-up of that call is then not evaluated again.
    void AbfrageCall_Auswerten() override {
        const std::string t = responseAbfrageCall ? StringToUtf8(responseAbfrageCall->DataString()) : std::string();
        ausgewertet.push_back(t);
        LeereCallData(LastResult);
        if (t.find(StringToUtf8(AbfrageCall_call)) != std::string::npos) LastResult[1] = AbfrageCall_call;
    }
};

TEST(WebBase, NamesAndChannels) {
    TProbeClient c;
    c.NameVarianten.clear();
    // Without a short name and without variants, both forms fall back to the full name.
    EXPECT_EQ(c.GetName(1), String(u"Probedienst"));
    EXPECT_EQ(c.GetName(2), String(u"Probedienst"));
    c.NameKurz = u"PD";
    c.NameVarianten = u"\"PD\",\"Probe\"";
    EXPECT_EQ(c.GetName(1), String(u"PD"));
    EXPECT_EQ(c.GetName(2), String(u"\"PD\",\"Probe\""));
    EXPECT_EQ(c.GetName(0), String(u"Probedienst"));
    struct Fall {
        enumAsyncNr nr;
        int kanal;
    } faelle[] = {{eAsyncNrLotWMember, 2}, {eAsyncNrFotos, 2}, {eAsyncNrEQSLMember, 1}, {eAsyncNrImport, 1},
                  {eAsyncNrFreq, 3},       {eAsyncNrSatInfos, 4}, {eAsyncNrKVVersion, 5}, {eAsyncNrUpdateISuche, 6}};
    // Some transfers share a channel: LotW members and photos use 2, eQSL members and import use
    // 1. Transfers of one channel cannot run at the same time.
    for (const Fall& f : faelle) EXPECT_EQ(AsyncKanal(f.nr), f.kanal) << int(f.nr);
    EXPECT_FALSE(c.AsyncFehler(eAsyncNrFreq));  // never used
}

TEST(WebBase, SynchronousGetSucceedsOnStatus200Only) {
    kvtest::HttpServer s;
    s.Setze("/ok", Seite(200, "a"));
    s.Setze("/h2", Seite(200, "b", "", true));
    // The status number alone counts: 200 succeeds with an unusual status text as well, and 403
    // fails although the server sends a page with it.
    s.Setze("/anders", Seite(200, "c", "Fine"));
    s.Setze("/verboten", Seite(403, "nein", "Forbidden"));
    struct Fall {
        const char* pfad;
        bool ok;
    } faelle[] = {{"/ok", true}, {"/h2", true}, {"/anders", true}, {"/verboten", false}};
    // Both ways of sending must give the same results, so every case runs with UseNetClient off
    // and on.
    for (bool net : {false, true}) {
        TProbeClient c;
        c.UseNetClient = net;
        for (const Fall& f : faelle) {
            TStringStream body;
            EXPECT_EQ(c.HTTPClientGet(U(s.Basis() + f.pfad), body, 2000), f.ok) << f.pfad;
        }
        TStringStream body;
        EXPECT_FALSE(c.HTTPClientGet(u"http://127.0.0.1:1/", body, 500));
        TMultipartFormData form;
        form.AddField(u"a", u"1");
        EXPECT_TRUE(c.HTTPClientPost(U(s.Basis() + "/ok"), form, body, 2000));
    }
}

TEST(WebBase, TwoTransfersOfOneChannelExcludeEachOther) {
    kvtest::TempFolder tmp;
    kvtest::HttpServer s;
    kvtest::HttpServer::Antwort langsam = Seite(200, "lotw-mitglieder");
    // The delay keeps channel 2 busy while the next transfer asks for it.
    langsam.VerzoegerungMs = 300;
    s.Setze("/lotw1.txt", langsam);
    s.Setze("/send", Seite(200, "ok"));
    TProbeClient c;
    kvtest::Spuren spuren;
    int erste = 0, zweite = 0, dritte = 0;
    ASSERT_TRUE(c.GetDateiAsynchron(U(s.Basis() + "/lotw1.txt"), U(tmp / "lotwm.txt"), [&] { ++erste; }, eAsyncNrLotWMember, 3000));
    // Another transfer number and another file, but the same channel 2. The refused transfer
    // returns false and its end procedure does not run later either, so a caller must look at the
    // return value.
    EXPECT_FALSE(c.GetDateiAsynchron(U(s.Basis() + "/lotw1.txt"), U(tmp / "f.txt"), [&] { ++zweite; }, eAsyncNrFotos, 3000));
    EXPECT_TRUE(spuren.Hat("TdbWebBase.GetDateiAsynchron out (out (nicht frei))"));
    // Another channel is free meanwhile; an empty file name keeps the answer in memory.
    ASSERT_TRUE(c.SendeAsynchron(U(s.Basis() + "/send?x=1"), String(), [&] { ++dritte; }, eAsyncNrImport));
    ASSERT_TRUE(WarteBis([&] { return erste == 1 && dritte == 1; }));
    EXPECT_EQ(zweite, 0);
    EXPECT_FALSE(c.AsyncFehler(eAsyncNrLotWMember));
    EXPECT_EQ(c.AsyncKanalObjekt(eAsyncNrImport)->ResponseStreamMem->ReadAll(), "ok");
    std::ifstream f(tmp / "lotwm.txt");
    std::string inhalt;
    std::getline(f, inhalt);
    EXPECT_EQ(inhalt, "lotw-mitglieder");
    // A transfer that fails still ends, with the channel's error flag.
    ASSERT_TRUE(c.GetDateiAsynchron(u"http://127.0.0.1:1/x", U(tmp / "y.txt"), [&] { ++erste; }, eAsyncNrLotWMember, 500));
    ASSERT_TRUE(WarteBis([&] { return erste == 2; }));
    // Asked with the photos' number although the LotW transfer failed: the error flag belongs to
    // the channel, not to the single transfer.
    EXPECT_TRUE(c.AsyncFehler(eAsyncNrFotos));
}

TEST(WebBase, HandOversAlternateTheTwoTimersAndTheThirdReplacesTheFirst) {
    TProbeClient c;
    std::vector<char> gelaufen;
    c.EnableTimerSynchroneAktion([&] { gelaufen.push_back('A'); });
    c.EnableTimerSynchroneAktion([&] { gelaufen.push_back('B'); });
    // A waits in the first timer and B in the second. C comes to the first again before it has
    // fired and takes A's place, so A is lost and B and C run.
    c.EnableTimerSynchroneAktion([&] { gelaufen.push_back('C'); });
    EXPECT_TRUE(gelaufen.empty());  // never inside the caller
    ASSERT_TRUE(WarteBis([&] { return gelaufen.size() >= 2; }));
    // Goes on for a moment after two have run, so that a third action would still show up.
    kvtest::Pumpe(50);
    // Which of the two timers fires first is not part of the test.
    std::sort(gelaufen.begin(), gelaufen.end());
    EXPECT_EQ(std::string(gelaufen.begin(), gelaufen.end()), "BC");
}

// The probe's steps decline by default, so no request is sent and the end procedure runs inside
// AbfrageCall itself, without any waiting. The evaluation still takes place once.
TEST(WebBase, ChainEndsAtOnceWhenTheFirstBuilderDeclines) {
    TProbeClient c;
    int ende = 0;
    enumWebCallextern quelle = eWebCallDBNone;
    c.AbfrageCall(u"DL1AB", [&](enumWebCallextern e) {
        ++ende;
        quelle = e;
    });
    EXPECT_EQ(ende, 1);
    EXPECT_EQ(quelle, eWebCallDBQRZ);
    EXPECT_EQ(c.ausgewertet.size(), 1u);
}

TEST(WebBase, ChainStepsStopAndRepeatedCall) {
    kvtest::HttpServer s;
    s.Setze("/eins", Seite(200, "Seite eins DL1AB"));
    kvtest::HttpServer::Antwort langsam = Seite(200, "Seite zwei");
    langsam.VerzoegerungMs = 300;
    s.Setze("/zwei", langsam);
    TProbeClient c;
    c.schritte[0] = {true, true, s.Basis() + "/eins"};
    c.schritte[1] = {false, false, ""};
    int ende = 0;
    // One counter serves all look-ups of this test, so the expected values of ende add up from one
    // part to the next.
    auto fertig = [&](enumWebCallextern) { ++ende; };
    // Step 2 declines: the finish evaluates step 1's page.
    c.AbfrageCall(u"DL1AB", fertig);
    ASSERT_TRUE(WarteBis([&] { return ende == 1; }));
    ASSERT_EQ(c.ausgewertet.size(), 1u);
    EXPECT_EQ(c.ausgewertet[0], "Seite eins DL1AB");
    EXPECT_EQ(c.gebaut[1], 1);
    {
        // The same call again: the requests run, the evaluation does not.
        kvtest::Protokoll prot;
        c.AbfrageCall(u"DL1AB", fertig);
        ASSERT_TRUE(WarteBis([&] { return ende == 2; }));
        // The page of the first look-up contained DL1AB, so the result for this call is already
        // there. The end procedure must run nevertheless, or the caller would wait for ever.
        EXPECT_EQ(c.ausgewertet.size(), 1u);
        EXPECT_NE(prot.Text().find("Webbase_A_F Probe (Calldaten liegen bereits vor)"), std::string::npos);
    }
    // Stopped while step 2 runs: step 3 ends without anything, no end procedure.
    c.schritte[1] = {true, true, s.Basis() + "/zwei"};
    c.schritte[2] = {true, false, s.Basis() + "/eins"};
    {
        kvtest::Spuren spuren;
        c.AbfrageCall(u"DL2CD", fertig);
        // Step 2 was asked once by each of the two look-ups before, so the third time means that
        // the slow request for DL2CD is under way.
        ASSERT_TRUE(WarteBis([&] { return c.gebaut[1] == 3; }));
        EXPECT_FALSE(c.Async_AbfrageCall->async_frei);  // step 2, started from step 1's end, runs
        c.StopAbfrageCall();
        ASSERT_TRUE(WarteBis([&] { return spuren.Hat("TdbWebBase.AbfrageCall_3 out Probe out (stopped)"); }));
        // Gives an end procedure that wrongly came after the stop the time to show itself.
        kvtest::Pumpe(50);
        EXPECT_EQ(ende, 2);
        EXPECT_EQ(c.gebaut[2], 0);
        // Stopped stays stopped until reset.
        c.AbfrageCall(u"DL2CD", fertig);
        EXPECT_TRUE(spuren.Hat("TdbWebBase.AbfrageCall_1 out Probe out (stopped)"));
    }
    // Without the reset the client would refuse this look-up like the one before. Now all three
    // steps run, and the third builder is asked for the first time.
    c.ResetAbfrageCall();
    c.AbfrageCall(u"DL2CD", fertig);
    ASSERT_TRUE(WarteBis([&] { return ende == 3; }));
    EXPECT_EQ(c.gebaut[2], 1);
}

// The second look-up finds the request object occupied by the first, whose page takes 500 ms. It
// sends nothing, but its end procedure still comes, later and from the message loop, so a caller
// that counts on it is not left hanging.
TEST(WebBase, ALookUpWhoseRequestObjectIsBusyStillEnds) {
    kvtest::HttpServer s;
    kvtest::HttpServer::Antwort langsam = Seite(200, "spaet DL1AB");
    langsam.VerzoegerungMs = 500;
    s.Setze("/eins", langsam);
    TProbeClient c;
    c.schritte[0] = {true, false, s.Basis() + "/eins"};
    int erste = 0, zweite = 0;
    c.AbfrageCall(u"DL1AB", [&](enumWebCallextern) { ++erste; });
    kvtest::Spuren spuren;
    c.AbfrageCall(u"DL1AB", [&](enumWebCallextern) { ++zweite; });
    EXPECT_TRUE(spuren.Hat("TdbWebBase.AbfrageCall_1 out Probe out (nicht frei)"));
    EXPECT_EQ(zweite, 0);  // not inside the call
    // The limit is set below the delay of the page, so the second look-up has to end without
    // waiting for the first one's answer.
    ASSERT_TRUE(WarteBis([&] { return zweite >= 1; }, 300));
    ASSERT_TRUE(WarteBis([&] { return c.ausgewertet.size() == 1; }));
}

TEST(WebBase, QslRoutesAreNormalised) {
    // The expected words come from the dictionary, so the test does not depend on the language
    // set.
    const String buero = Uebersetze(u"Büro");
    struct Fall {
        // The separators OR, AND and the slash all become a comma with a blank, while a comma
        // already there stays as it is. Capitals matter: "DIRECT" is translated, "direct" is left
        // alone.
        String ein, aus;
    } faelle[] = {
        {u"VIA DL1AB OR BUREAU", u"via DL1AB, " + buero},
        {u"VIA " + WebDomainEQSL, u"via eQSL"},
        {WebDomainHRDLog, u"HRD"},
        {u"direct", u"direct"},
        {u"LOTW AND EQSL", u"LotW, eQSL"},
        {u"DIRECT,NO BURO", Uebersetze(u"Direkt") + u",kein " + buero},
        {u"CLUB LOG / E-QSL", u"ClubLog, eQSL"},
    };
    for (const Fall& f : faelle) EXPECT_EQ(TdbWebbase::QSLInfoErsetze(f.ein), f.aus) << StringToUtf8(f.ein);
}

}  // namespace
