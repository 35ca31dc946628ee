// The look-up of a call in the configured order of sources, with the QRZ pages, the call
// background service and the national list as servers of the test's own and the call-book program
// as a reader script of the test's own; the merge of results; the synchronous walk.
#include "calls/web_call_fkt.h"

#include "calls/callbook_leser.h"
#include "calls/tests/common/qrz_seiten.h"
#include "calls/tests/common/web_test_hilfen.h"
#include "calls/web_bnetza.h"
#include "calls/web_callhg.h"
#include "calls/web_qrz.h"
#include "core/settings/setups.h"
#include "platform/rtl/textconv.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

using kvtest::Seite;
using kvtest::WarteBis;

String U(const std::string& s) { return Utf8ToString(s); }
std::string U8(const String& s) { return StringToUtf8(s); }

// The reader of the test's own: notes each call it is asked for, then answers as the call asks.
const char* const kLeser = R"sh(#!/bin/sh
echo "$1" >> calls.txt
case "$1" in
  dl2xy|dl4xy|dl5xy) printf '%s\nOtto Meier, 53111 Bonn\nMeier\n' "$(echo $1 | tr a-z A-Z)" > cb.txt ;;
  dl7aa) sleep 1; printf 'DL7AA\nAnna, Ulm\nA\n' > cb.txt ;;
  dl7bb) printf 'DL7BB\nBert, Ulm\nB\n' > cb.txt ;;
  *) echo "--NOK--3" > cb.txt ;;
esac
)sh";

class WebCall : public ::testing::Test {
protected:
    void SetUp() override {
        ordner_ = fs::temp_directory_path() / ("kv_webcall_" + std::to_string(::getpid()));
        fs::create_directories(ordner_);
        const fs::path p = ordner_ / "leser.sh";
        std::ofstream(p) << kLeser;
        fs::permissions(p, fs::perms::owner_all);
        CallbookLeserProgramm = U(p.string());
        temp_ = fs::path(U8(Setups().DirTemp()));
        fs::remove(temp_ / "calls.txt");
        altQRZ_ = WebQRZHost;
        WebQRZHost = U(q.Basis().substr(7));
        altHG_ = SetupDomainHTTPS;
        SetupDomainHTTPS = U(h.Basis() + "/");
        ToSetupExtern& x = *Setups().getExtern();
        x.Web.https_alle = false;
        x.Web.Webabfragen = true;
        x.Callbook.EinCB[1].Pfad = u"/cd/rac";
        x.Callbook.EinCB[1].Parse = true;
        x.Callbook.EinCB[3].Pfad = U(q.Basis() + "/db/");
        x.Callbook.EinCB[3].Parse = true;
        x.Callbook.CallbookReihenfolge = u"31";
        WebCallUebertrageInLastResultAll = [](TCallDataStrings& r) { WebCallFkt().UebertrageInLastResultAll(r); };
    }
    void TearDown() override {
        WebCallFkt().StopAbfrage();
        kvtest::Pumpe(50);
        CallbookLeserProgramm.clear();
        WebQRZHost = altQRZ_;
        SetupDomainHTTPS = altHG_;
        ToSetupExtern& x = *Setups().getExtern();
        x.Web.Webabfragen = false;
        x.Callbook.alteversion = false;
        x.Callbook.CallbookReihenfolge.clear();
        for (size_t i = 1; i <= 10; ++i) x.Callbook.EinCB[i] = ToSetupExternEinCallBook{};
        WebCallUebertrageInLastResultAll = nullptr;
        std::error_code ec;
        fs::remove_all(ordner_, ec);
        fs::remove(temp_ / "bna.txt", ec);
    }
    std::string LeserCalls() const {
        std::ifstream f(temp_ / "calls.txt");
        std::stringstream ss;
        ss << f.rdbuf();
        return ss.str();
    }
    // A look-up in the order; answers how often its completion ran once the look-up is done.
    int Frage(const String& call, int ms = 5000) {
        int fertig = 0;
        WebCallFkt().Abfrage(eWebCallDBReihenfolge, call, u"2024-05-01", String(), [&] { ++fertig; });
        WarteBis([&] { return fertig > 0; }, ms);
        kvtest::Pumpe(30);  // a second completion would come now
        return fertig;
    }
    String Ergebnis(size_t i) const { return WebCallFkt().LastResultAllKopie()[i]; }

    kvtest::HttpServer q, h;
    fs::path ordner_, temp_;
    String altQRZ_, altHG_;
};

TEST_F(WebCall, AShortCallStartsNothingAndASlashedZeroIsAskedAsZero) {
    int fertig = 0;
    WebCallFkt().Abfrage(eWebCallDBQRZ, u"DL1", String(), String(), [&] { ++fertig; });
    kvtest::Pumpe(100);
    EXPECT_EQ(fertig, 0);
    EXPECT_TRUE(q.Anfragen().empty());
    q.Setze("/db/DL10AB", Seite(200, kvtest::QRZVolleSeite("DL10AB", q.Basis())));
    WebCallFkt().Abfrage(eWebCallDBQRZ, u"DL1ØAB", String(), String(), [&] { ++fertig; });
    ASSERT_TRUE(WarteBis([&] { return fertig == 1; }));
    ASSERT_FALSE(q.Anfragen().empty());
    EXPECT_EQ(q.Anfragen()[0].rfind("GET /db/DL10AB ", 0), 0u);
    EXPECT_EQ(Ergebnis(1), String(u"DL10AB"));
    EXPECT_EQ(Ergebnis(9), String(u"qrz.com:"));
}

TEST_F(WebCall, QRZFirstThenTheReaderStepWhichCompletesAtOnceWhenQRZHoldsTheAddress) {
    q.Setze("/db/DL1AB", Seite(200, kvtest::QRZVolleSeite("DL1AB", q.Basis())));
    EXPECT_EQ(Frage(u"DL1AB"), 1);
    EXPECT_EQ(LeserCalls(), "");        // the reader was not started
    EXPECT_TRUE(h.Anfragen().empty());  // QRZ had a complete result
    EXPECT_EQ(Ergebnis(9), String(u"qrz.com:"));
    EXPECT_EQ(Ergebnis(26), String(u"JO62QM"));
}

TEST_F(WebCall, WithoutAQRZResultTheReaderAndTheBackgroundServiceAreAskedAndTheServiceGivesTheDOK) {
    h.Setze("/mylog/getCallHG.htm", Seite(200, "dl2xy\nJO30AA\nOtto\nBonn\n\nK01\n2024-01-01\n"));
    EXPECT_EQ(Frage(u"DL2XY"), 1);
    EXPECT_EQ(q.Anfragen().size(), 1u);  // 404: nothing from QRZ
    EXPECT_EQ(LeserCalls(), "dl2xy\n");
    ASSERT_EQ(h.Anfragen().size(), 1u);
    EXPECT_EQ(h.Anfragen()[0].rfind("GET /mylog/getCallHG.htm?Call=DL2XY ", 0), 0u);
    EXPECT_EQ(Ergebnis(9), String(u"ZIV:"));
    EXPECT_EQ(U8(Ergebnis(2)), "Otto Meier, 53111 Bonn");
    EXPECT_EQ(Ergebnis(30), String(u"K01"));
}

TEST_F(WebCall, AnEmptyOrderAsksOnlyTheBackgroundServiceAndAnUnknownCharacterIsPassedOver) {
    h.Setze("/mylog/getCallHG.htm", Seite(200, "dl3aa\nJO30AA\nOtto\nBonn\n\nK01\n2024-01-01\n"));
    const std::pair<const char16_t*, const char16_t*> faelle[] = {{u"", u"DL3AA"}, {u"x", u"DL3AA"}};
    int n = 0;
    for (const auto& [folge, call] : faelle) {
        Setups().getExtern()->Callbook.CallbookReihenfolge = folge;
        WebCallFkt().CallHG().LastResult[1].clear();  // asked again, not answered from the last result
        EXPECT_EQ(Frage(call), 1) << U8(folge);
        EXPECT_EQ(h.Anfragen().size(), size_t(++n)) << U8(folge);
        EXPECT_EQ(Ergebnis(9), String(u"DE-Daziz [IV]")) << U8(folge);
        EXPECT_EQ(Ergebnis(3), String(u"Otto")) << U8(folge);
    }
    EXPECT_TRUE(q.Anfragen().empty());
    EXPECT_EQ(LeserCalls(), "");
}

TEST_F(WebCall, AReaderTaskOfAnEarlierLookUpDoesNotReportToTheNextOne) {
    Setups().getExtern()->Callbook.CallbookReihenfolge = u"1";
    Setups().getExtern()->Web.Webabfragen = false;
    int erste = 0, zweite = 0;
    String beimEnde;
    WebCallFkt().Abfrage(eWebCallDBReihenfolge, u"DL7AA", String(), String(), [&] { ++erste; });
    kvtest::Pumpe(100);  // the slow reader runs
    WebCallFkt().Abfrage(eWebCallDBReihenfolge, u"DL7BB", String(), String(), [&] {
        ++zweite;
        beimEnde = Ergebnis(1);
    });
    ASSERT_TRUE(WarteBis([&] { return zweite > 0; }, 8000));
    kvtest::Pumpe(50);
    EXPECT_EQ(erste, 0);
    EXPECT_EQ(zweite, 1);
    EXPECT_EQ(beimEnde, String(u"DL7BB"));
}

TEST_F(WebCall, TheMergeKeepsEarlierValuesForEmptyOrOlderOnes) {
    TCallDataStrings a{}, b{};
    a[1] = b[1] = u"DL1AB";
    for (int i : {34, 33, 32, 3, 26, 6, 13, 8}) a[size_t(i)] = u"alt" + IntToStr(i);
    a[2] = u"Otto, Bonn";
    a[9] = u"qrz.com:";
    a[31] = u"2024-01-01";
    a[30] = u"K01";
    WebCallFkt().SetzeLastResultAll(a);
    // Empty new values and the same address: everything stays, the source too; the DOK is new.
    b[2] = u"Otto, Bonn";
    b[9] = u"ZIV:";
    b[3] = u"  ";
    b[30] = u"K02";
    WebCallFkt().UebertrageInLastResultAll(b);
    TCallDataStrings r = WebCallFkt().LastResultAllKopie();
    for (int i : {34, 33, 32, 3, 26, 6, 13, 8}) EXPECT_EQ(r[size_t(i)], u"alt" + IntToStr(i)) << i;
    EXPECT_EQ(r[9], String(u"qrz.com:"));
    EXPECT_EQ(r[31], String(u"2024-01-01"));
    EXPECT_EQ(r[30], String(u"K02"));
    // Older data do not replace newer ones; newer ones do; a new address brings its source.
    TCallDataStrings c{};
    c[1] = u"DL1AB";
    c[2] = u"Otto Neu, Ulm";
    c[9] = u"ZIV:";
    c[26] = u"JO40";
    c[31] = u"2023-01-01";
    WebCallFkt().UebertrageInLastResultAll(c);
    r = WebCallFkt().LastResultAllKopie();
    EXPECT_EQ(r[26], String(u"alt26"));
    EXPECT_EQ(r[2], String(u"Otto, Bonn"));
    EXPECT_EQ(r[31], String(u"2024-01-01"));
    c[31] = u"2025-01-01";
    WebCallFkt().UebertrageInLastResultAll(c);
    r = WebCallFkt().LastResultAllKopie();
    EXPECT_EQ(r[26], String(u"JO40"));
    EXPECT_EQ(r[2], String(u"Otto Neu, Ulm"));
    EXPECT_EQ(r[9], String(u"ZIV:"));
    // Another call replaces everything.
    TCallDataStrings d{};
    d[1] = u"DL9ZZ";
    WebCallFkt().UebertrageInLastResultAll(d);
    EXPECT_TRUE(WebCallFkt().LastResultAllKopie()[26].empty());
}

// ---- the synchronous walk -----------------------------------------------------------------------

class Walk : public WebCall {
protected:
    void SetUp() override {
        WebCall::SetUp();
        Setups().getExtern()->Callbook.alteversion = true;
        b.Setze("/bundesnetzagentur/rufzeichen", Seite(200, "<html>Form</html>"));
    }
    // The regulator's answer for the call as the entry saved it.
    void Liste(const std::string& call) {
        std::ofstream(temp_ / "bna.txt", std::ios::binary)
            << "<table><tr><th>Rufzeichen</th><th>Betriebsort</th></tr>\r\n<tr><td>" << call
            << "</td><td>A</td><td>x</td><td>Hans Meier; Bonn</td></tr>\r\n</table>\r\n";
    }
    String ListeAdresse() const { return U(b.Basis() + "/bundesnetzagentur/rufzeichen"); }
    kvtest::HttpServer b;
};

TEST_F(Walk, TheReaderIsUsedWhenNotMarkedOnlyWhenTheOperatorAsks) {
    ToSetupExtern& x = *Setups().getExtern();
    x.Callbook.CallbookReihenfolge = u"12";
    x.Callbook.EinCB[1].Parse = false;
    x.Callbook.EinCB[2].Pfad = U(q.Basis() + "/db/");
    x.Callbook.EinCB[2].Parse = true;
    q.Setze("/db/DL4XY", Seite(200, kvtest::QRZVolleSeite("DL4XY", q.Basis())));
    bool gefunden = false;
    EXPECT_EQ(WebCallFkt().Callbookautoalt_parseAlle(u"DL4XY", u"DL", String(), false, false, gefunden), 2);
    EXPECT_TRUE(gefunden);
    EXPECT_EQ(LeserCalls(), "");
    EXPECT_EQ(Ergebnis(9), String(u"qrz.com:"));
    EXPECT_EQ(WebCallFkt().Callbookautoalt_parseAlle(u"DL5XY", u"DL", String(), true, false, gefunden), 1);
    EXPECT_TRUE(gefunden);
    EXPECT_EQ(LeserCalls(), "dl5xy\n");
    EXPECT_EQ(Ergebnis(9), String(u"ZIV:"));
    EXPECT_EQ(Ergebnis(1), String(u"DL5XY"));
}

TEST_F(Walk, TheNationalListIsAskedForGermanCallsOnly) {
    ToSetupExtern& x = *Setups().getExtern();
    x.Callbook.CallbookReihenfolge = u"2";
    x.Callbook.EinCB[2].Pfad = ListeAdresse();
    x.Callbook.EinCB[2].Parse = true;
    struct Fall {
        const char* call;
        const char16_t* dxcc;
        bool fragt;
    } faelle[] = {{"DE1AB", u"DL", false}, {"DA1AB", u"F", true}, {"DR5XX", u"", true},
                  {"DF2CD", u"", true},    {"F5ABC", u"F", false}, {"OE1AB", u"DL", true}};
    for (const Fall& f : faelle) {
        Liste(f.call);
        const size_t vorher = b.Anfragen().size();
        bool gefunden = false;
        const Byte r = WebCallFkt().Callbookautoalt_parseAlle(U(f.call), f.dxcc, String(), false, false, gefunden);
        EXPECT_EQ(gefunden, f.fragt) << f.call;
        EXPECT_EQ(r, f.fragt ? 2 : 0) << f.call;
        EXPECT_EQ(b.Anfragen().size(), vorher + (f.fragt ? 1 : 0)) << f.call;
    }
}

TEST_F(Walk, AListAnswerWhosePageDoesNotLoadCountsAsNotFoundAndQRZIsTried) {
    ToSetupExtern& x = *Setups().getExtern();
    x.Callbook.CallbookReihenfolge = u"23";
    x.Callbook.EinCB[2].Pfad = U(b.Basis() + "/bundesnetzagentur/weg");
    x.Callbook.EinCB[2].Parse = true;
    q.Setze("/db/DL6AB", Seite(200, kvtest::QRZVolleSeite("DL6AB", q.Basis())));
    Liste("DL6AB");
    bool gefunden = false;
    EXPECT_EQ(WebCallFkt().Callbookautoalt_parseAlle(u"DL6AB", u"DL", String(), false, false, gefunden), 3);
    EXPECT_TRUE(gefunden);
    EXPECT_EQ(b.Anfragen().size(), 1u);
    EXPECT_EQ(Ergebnis(9), String(u"qrz.com:"));
}

TEST_F(Walk, WithoutTheOlderSettingOnlyTheReaderFinds) {
    ToSetupExtern& x = *Setups().getExtern();
    x.Callbook.alteversion = false;
    x.Callbook.CallbookReihenfolge = u"31";
    q.Setze("/db/DL2XY", Seite(200, kvtest::QRZVolleSeite("DL2XY", q.Basis())));
    bool gefunden = false;
    EXPECT_EQ(WebCallFkt().Callbookautoalt_parseAlle(u"DL2XY", u"DL", String(), false, false, gefunden), 1);
    EXPECT_TRUE(gefunden);
    EXPECT_TRUE(q.Anfragen().empty());
    EXPECT_EQ(LeserCalls(), "dl2xy\n");
}

}  // namespace
