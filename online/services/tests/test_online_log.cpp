// The online-log client against a portal of the test's own on 127.0.0.1: the log-in and its
// answer, the send of one QSO with its send protocol, the ADIF download's kinds, the cloud query.
#include "online/services/online_log.h"

#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "online/services/dienst_hilfen.h"
#include "online/services/extern_fkt.h"
#include "online/services/web_qso_austausch.h"
#include "platform/rtl/textconv.h"
#include "platform/sys/paths.h"
#include "platform/sys/tests/common/http_server.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

std::string U8(const String& s) { return StringToUtf8(s); }

// Points the shared client at a portal that lives as long as one test. A test sets the answer for
// a path with `Setze`, calls the client, then reads from `Anfragen` what really arrived.
class OnlineLog : public ::testing::Test {
protected:
    void SetUp() override {
        OnlineLogBasis = Utf8ToString(portal.Basis());
        // The cast is unchecked: it relies on `GetDB` returning a `TdbwebOnlineLog` for this kind.
        client = static_cast<TdbwebOnlineLog*>(WebQSOAustauschDBFkt().GetDB(eExternWebDBOnlineLog));
        pro = Setups().DirTemp() + u"ONLINELOGUL.PRO";
        // Sends append to this protocol and the tests compare its whole content, so each test has
        // to begin without one.
        DeleteFile(pro);
    }
    void TearDown() override {
        OnlineLogBasis.clear();
        OnlineLogTestCalls.clear();
    }
    std::string Lies(const String& datei) {
        std::ifstream f(U8(datei), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    }
    kvtest::HttpServer portal;
    TdbwebOnlineLog* client = nullptr;
    String pro;
};

TEST_F(OnlineLog, TheLoginSucceedsOnlyWhenTheFirstLineCarriesTheMarkAndEncodesEveryValue) {
    TLEOnlineLogAuto e;
    e.login.call = u"DL1AA";
    e.login.pwid = u"12345678901";
    e.login.logname = u"Log & mehr";
    for (const auto& [body, ok] : std::vector<std::pair<std::string, bool>>{
             {"---LOK---\r\nWillkommen\r\n", true}, {"Login fehlerhaft\r\n---LOK---\r\n", false}, {"", false}}) {
        SCOPED_TRACE(body);
        portal.Setze("/mylog/login.htm", {200, body});
        EXPECT_EQ(client->Login(nullptr, &e, false, u"test"), ok);
    }
    // In the log name "&" must arrive as %26 and a space as %20, since a bare "&" would begin a
    // new parameter.
    const std::string anfrage = portal.Anfragen().back();
    EXPECT_NE(anfrage.find("GET /mylog/login.htm?call=DL1AA&pwid=12345678901&logname=Log%20%26%20mehr&kv6=1&vonwo=test"),
              std::string::npos)
        << anfrage;
    // Eleven digits become eleven asterisks, and the parameters around them stay as they were.
    EXPECT_EQ(U8(TdbwebOnlineLog::OhnePwid(u"x/login.htm?call=A&pwid=12345678901&logname=L")),
              "x/login.htm?call=A&pwid=***********&logname=L");
}

TEST_F(OnlineLog, APlainPortalAddressGetsNoPasswordId) {
    // Names ending in .invalid are reserved and do not resolve, so the test cannot reach a real
    // server.
    OnlineLogBasis = u"http://portal.invalid";
    TMessageDialogHooks alt = MessageDialogHooks(), h = alt;
    int hinweise = 0;
    h.Hinweis = [&](const String&, const String&, const String&, bool, bool) {
        ++hinweise;
        return false;
    };
    SetMessageDialogHooks(h);
    TLEOnlineLogAuto e;
    e.login.call = u"DL1AA";
    e.login.pwid = u"12345678901";
    EXPECT_FALSE(client->Login(nullptr, &e, false, u"test"));
    // The hook refers to the local counter, so it has to be taken out before the test function
    // ends.
    SetMessageDialogHooks(alt);
    EXPECT_EQ(hinweise, 1);
}

TEST_F(OnlineLog, ASendArrivesAsTypedAndItsProtocolFollowsTheKindOfSend) {
    portal.Setze("/mylog/addQSO.htm", {200, "gespeichert;DL1AA\r\n"});
    portal.Setze("/mylog/deleteQSO.htm", {200, "geloescht\r\n"});
    // The remark holds the characters that would damage an address: "&" splits parameters, "#"
    // cuts off the rest, "%" starts an escape and "+" can be read as a space.
    const String satz = u"DL1AA;2024-01-31;20m;CW;09:30;14025;JO31;;;Hans;Bonn;;;599;599;JO40;a&b #1 100% +";
    ASSERT_TRUE(client->SendeQSO(eExternSendenAddEingabe, satz, false));
    const std::string a = portal.Anfragen().back();
    EXPECT_NE(a.find("?QSO=DL1AA%3B2024-01-31%3B20m%3BCW%3B09%3A30%3B14025%3BJO31%3B%3B%3BHans%3BBonn%3B%3B%3B599%3B599%3BJO40%3Ba%26b%20%231%20100%25%20%2B"),
              std::string::npos)
        << a;
    const String heute = kv::detail::HeuteUTCText();
    // A successful named send writes two lines, the record as typed and then the answer, both with
    // the UTC day in front.
    EXPECT_EQ(Lies(pro), U8(heute + u" " + satz + u"\r\n" + heute + u" gespeichert;DL1AA\r\n"));

    // Anonymous sends, deletes and failed sends write only " SF:" lines.
    DeleteFile(pro);
    EXPECT_TRUE(client->SendeQSO(eExternSendenAddEingabe, u"X1;a", true));
    EXPECT_TRUE(client->SendeQSO(eExternSendenDelete, u"X2;b", false));
    // Status 500 makes the send fail; its record is still noted, but the text "kaputt" is not.
    portal.Setze("/mylog/addQSO.htm", {500, "kaputt"});
    EXPECT_FALSE(client->SendeQSO(eExternSendenAddEingabe, u"X3;c", false));
    EXPECT_EQ(Lies(pro), U8(heute + u" SF:X1;a\r\n" + heute + u" SF:X2;b\r\n" + heute + u" SF:X3;c\r\n"));

    // A protocol above 100000 bytes is begun anew by the next successful send.
    portal.Setze("/mylog/addQSO.htm", {200, "gespeichert\r\n"});
    // One byte above the limit. Afterwards only the two lines of the new send may be left.
    std::ofstream(U8(pro), std::ios::binary) << std::string(100001, 'x');
    EXPECT_TRUE(client->SendeQSO(eExternSendenAddEingabe, u"X4;d", false));
    EXPECT_EQ(Lies(pro), U8(heute + u" X4;d\r\n" + heute + u" gespeichert\r\n"));
}

TEST_F(OnlineLog, TheAnswerOfASendIsReadLineByLine) {
    String info;
    for (const auto& [body, erwartet] : std::vector<std::pair<std::string, std::string>>{
             {"gespeichert;eins\r\n", "ok"},
             {"gespeichert;eins\r\nFehler;QSO bereits gesendet\r\n", "Fehler"},
             {"<html>\r\nHinweis;zwei\r\n", "Hinweis"},
             {"nichts\r\n", "???"}}) {
        SCOPED_TRACE(body);
        portal.Setze("/mylog/addQSO.htm", {200, body});
        EXPECT_EQ(U8(client->SendeQSO_Info(u"A;b", info)), U8(Uebersetze(Utf8ToString(erwartet))));
    }
    portal.Setze("/mylog/addQSO.htm", {404, "weg"});
    EXPECT_EQ(client->SendeQSO_Info(u"A;b", info), String());
    EXPECT_EQ(info, String());
}

TEST_F(OnlineLog, TheDownloadTellsALogAServerErrorAndAForeignFile) {
    TdbProject* lb = Projecte().aktProject;
    ASSERT_NE(lb, nullptr);
    // The expected numbers: 1 for a log with either program name in its head, 2 for a server's
    // error page, 3 for any other text, 0 when the request itself fails.
    for (const auto& [status, body, erwartet] : std::vector<std::tuple<int, std::string, Integer>>{
             {200, "ADIF 2 Export from Korvane OnlineLog\r\n<EOH>\r\n", 1},
             {200, "ADIF 2 Export from Korvane WebLog\r\n<EOH>\r\n", 1},
             {200, "<html><title>404 Not Found</title>\r\n", 2},
             {200, "Irgendwas\r\n", 3},
             {500, "kaputt", 0}}) {
        SCOPED_TRACE(body);
        portal.Setze("/mylog/getQSOalle.htm", {status, body});
        EXPECT_EQ(client->loadadi(lb, true), erwartet);
    }
    // The blank right after ".htm" shows that the whole log is asked for without any parameters.
    EXPECT_NE(portal.Anfragen().back().find("GET /mylog/getQSOalle.htm HTTP"), std::string::npos);
}

TEST_F(OnlineLog, TheCloudQueryAsksByNumberOnlyForANumber) {
    // With a number the time 10 is sent as 15, without one it stays 10, and 0 is raised to 1.
    // "47a" is not a number, so it is treated like an empty one.
    for (const auto& [zeit, nr, erwartet] : std::vector<std::tuple<Integer, String, std::string>>{
             {10, u"4711", "B/mylog/getCloudQSOs.htm?n=4711&z=15"},
             {10, u"", "B/mylog/getCloudQSOs.htm?z=10"},
             {10, u"47a", "B/mylog/getCloudQSOs.htm?z=10"},
             {0, u"", "B/mylog/getCloudQSOs.htm?z=1"}}) {
        EXPECT_EQ(U8(TdbwebOnlineLog::CloudAdresse(u"B", zeit, nr)), erwartet);
    }
}

}  // namespace
