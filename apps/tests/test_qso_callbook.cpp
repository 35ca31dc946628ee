// The road of a call through the running program: the QRZ account in the credential store and the
// QRZ pages of a server of the test's own as call-book entry 2 in the order; the call typed into the
// QSO entry and the field left, the entry gets name and QTH from the recorded page (through the log-in
// the page asks for), F10 stores them in the QSO, the call-list record the entry holds carries the
// name, and the look-up pane names the source.
#include "apps/start/korvane_start.h"

#include "calls/web_qrz.h"
#include "core/settings/setups.h"
#include "entry/window/logeingabe.h"
#include "entry/window/modul_le.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/input_sim.h"
#include "platform/vcl/stdctrls.h"
#include "tables/calls/call_table.h"
#include "tables/prefix/prefix_record.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"
#include "tables/qso/qso_tabelle.h"

#include "apps/tests/common/laufendes_programm.h"
#include "platform/sys/tests/common/http_server.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace {

std::string U8(const String& s) { return StringToUtf8(s); }

const char* const kGast =
    "<html><body>\n<p class=\"m0\"><span class=\"csign\">DL1AB</span></p>\n"
    "<p class=\"m1\">Login is required for additional detail.</p>\n<a href=\"/login\">Log in</a>\n</body></html>\n";
const char* const kVoll =
    "<html><head><style type=\"text/css\">.q3 {display:none;}</style></head><body>\n"
    "<p class=\"m0\"><span class=\"csign\">DL1AB</span></p>\n"
    "<b>DL1AB</b>, Hans Peter Mueller\n"
    "<span class=\"q3\">Lockweg 1</span>\n"
    "Hauptstr. 5\n12345 Berlin\nGermany\n<br />\n"
    "<a href=\"/db/DL1AB/lookups\">Lookups: 12</a>\n"
    "<table><tr><td class=\"dh\">Grid Square</td><td class=\"di\">JO62qm</td></tr></table>\n"
    "</body></html>\n";

class QSOCallbook : public kvtest::TLaufendesProgramm {
protected:
    void SetUp() override {
        server.Setze("/db/DL1AB", kvtest::HttpServer::Antwort{200, kGast, "", 0});
        server.Setze("POST /login", kvtest::HttpServer::Antwort{200, "<html>ok</html>", "Set-Cookie: sid=77; Path=/\r\n", 0});
        server.SetzeMitKeks("/db/DL1AB", "sid=77", kvtest::HttpServer::Antwort{200, kVoll, "", 0});
        alt_ = WebQRZHost;
        WebQRZHost = Utf8ToString(server.Basis().substr(7));
        Starte("kv_qso_callbook_", [] { SetzeCtyDatei(Utf8ToString(KV_TEST_SOURCE_DIR "/data/cty/cty.csv")); }, [this] {
            ToSetupExternCallBook& cb = oSetups->getExtern()->Callbook;
            cb.EinCB[2].Pfad = Utf8ToString(server.Basis() + "/db/");
            cb.EinCB[2].Name = u"QRZ";
            cb.EinCB[2].Parse = true;
            cb.EinCB[2].User = u"dl9op";
            cb.EinCB[2].PW = u"qrz geheim";
            cb.CallbookReihenfolge = u"2";
            oSetups->getExtern()->Web.https_alle = false;
        });
    }
    void TearDown() override {
        kvtest::TLaufendesProgramm::TearDown();
        WebQRZHost = alt_;
    }
    static bool WarteBis(const std::function<bool()>& f, int ms = 8000) {
        const auto ende = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (!f() && std::chrono::steady_clock::now() < ende) Pumpe(1);
        return f();
    }
    kvtest::HttpServer server;
    String alt_;
};

TEST_F(QSOCallbook, LeavingTheCallFieldFillsNameAndQTHFromTheQRZPageAndF10StoresThem) {
    // The account comes from the credential store after a restart, never from a settings record.
    bool imSpeicher = false;
    for (const auto& [k, v] : passwoerter) imSpeicher = imSpeicher || v == "qrz geheim";
    EXPECT_TRUE(imSpeicher);
    Neustart();
    EXPECT_EQ(U8(oSetups->getExtern()->Callbook.EinCB[2].PW), "qrz geheim");
    TLogEingabeAM& le = OeffneEingabe();
    auto& f = le.Felder;
    kv::test::TippeText(f.ecall, u"DL1AB");
    kv::test::DrueckeTaste(f.ecall, VK_DOWN);  // leaves the call field
    ASSERT_TRUE(WarteBis([&] { return !f.ename->Text().empty(); })) << server.Anfragen().size();
    Pumpe();
    EXPECT_EQ(U8(f.ename->Text()), "Hans Peter");
    EXPECT_EQ(U8(f.eqth->Text()), "Berlin");
    const auto a = server.Anfragen();
    ASSERT_EQ(a.size(), 3u);
    EXPECT_EQ(a[1].rfind("POST /login ", 0), 0u);
    EXPECT_NE(a[2].find("Cookie: sid=77"), std::string::npos);
    ASSERT_NE(le.eCBQTH, nullptr);
    ASSERT_GT(le.eCBQTH->Lines().Count(), 0);
    EXPECT_EQ(U8(le.eCBQTH->Lines().Strings(0)), "qrz.com:");
    TdbCall* cb = le.aktdbCallCB();
    ASSERT_NE(cb, nullptr);
    EXPECT_EQ(U8(Trim(cb->Call())), "DL1AB");
    EXPECT_EQ(U8(cb->Name()), "Hans Peter");
    SaveFormScreenshot(haupt, u"qso_callbook_qrz");
    kv::test::TippeText(f.eMode, u"CW");
    kv::test::DrueckeTaste(f.ename, VK_F10);
    Pumpe();
    for (const auto& b : boxen) ADD_FAILURE() << b;
    EXPECT_TRUE(f.ecall->Text().empty()) << U8(f.ecall->Text());
    TdbProject* p = Projecte().getAktProject();
    const std::string tabelle =
        "LB6" + std::string(5 - std::to_string(p->autore()).size(), '0') + std::to_string(p->autore());
    EXPECT_EQ(Abfrage("SELECT CALL||'|'||NAME FROM " + tabelle), std::vector<std::string>{"DL1AB|Hans Peter"});
    // The QTH lives in the record image: read back through the logbook's QSO table.
    TdbQSO q(&Projecte().getAktProject()->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
    bool da = q.Erste(eKDatum, eDBLimitAll, String());
    while (da && Trim(q.LbGet(2)) != u"DL1AB") da = q.Naechste(true, true);
    ASSERT_TRUE(da);
    EXPECT_EQ(U8(q.LbGet(20)), "Berlin");
}

// The older automatic mode: the entry's call-book thread walks the order synchronously; the page
// comes from the entry's address without log-in, and the thread's result reaches the fields on the
// UI thread.
TEST_F(QSOCallbook, TheCallBookThreadOfTheOlderModeFillsTheEntryFromThePage) {
    std::string voll = kVoll;
    for (size_t p = voll.find("DL1AB"); p != std::string::npos; p = voll.find("DL1AB")) voll.replace(p, 5, "DL2AB");
    server.Setze("/db/DL2AB", kvtest::HttpServer::Antwort{200, voll, "", 0});
    oSetups->getExtern()->Callbook.alteversion = true;
    TLogEingabeAM& le = OeffneEingabe();
    auto& f = le.Felder;
    kv::test::TippeText(f.ecall, u"DL2AB");
    kv::test::DrueckeTaste(f.ecall, VK_DOWN);
    ASSERT_TRUE(WarteBis([&] { return !f.ename->Text().empty(); })) << server.Anfragen().size();
    EXPECT_EQ(U8(f.ename->Text()), "Hans Peter");
    EXPECT_EQ(U8(f.eqth->Text()), "Berlin");
    ASSERT_FALSE(server.Anfragen().empty());
    EXPECT_EQ(server.Anfragen()[0].rfind("GET /db/DL2AB ", 0), 0u);
    oSetups->getExtern()->Callbook.alteversion = false;
}

}  // namespace
