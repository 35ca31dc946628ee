// The online services in the running program: its start registers the online log and the cloud
// cluster; a QSO typed and saved with F10 goes from the save (which returns at once) through the
// online-log queue and its worker to a portal of the test's own; closing the main window ends the
// workers. The eQSL case keeps its account in the test keyring, which other programs' tests use too.
// kv-test-lock: keyring
#include "apps/start/korvane_start.h"

#include "cluster/cluster_cloud_rolle.h"
#include "core/settings/setups.h"
#include "entry/window/modul_le.h"
#include "mainwin/window/online_rollen.h"
#include "online/services/extern_fkt.h"
#include "online/services/eqsl_client.h"
#include "online/services/online_log.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/input_sim.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"
#include "tables/qso/qso_tabelle.h"

#include "apps/tests/common/laufendes_programm.h"
#include "platform/sys/tests/common/http_server.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

class OnlineDiensteWeg : public kvtest::TLaufendesProgramm {
protected:
    void SetUp() override {
        portal.Setze("/mylog/login.htm", {200, "---LOK---\r\n"});
        portal.Setze("/mylog/addQSO.htm", {200, "gespeichert\r\n"});
        portal.Setze("/mylog/deleteQSO.htm", {200, "geloescht\r\n"});
        OnlineLogBasis = Utf8ToString(portal.Basis());
        Starte("kv_online_weg_", {}, [] { Setups().getExtern()->NutzeCloudOnlineLog = true; });
    }
    void TearDown() override {
        kvtest::TLaufendesProgramm::TearDown();
        OnlineLogBasis.clear();
    }
    bool Angefragt(const std::string& pfad) const {
        for (const std::string& a : portal.Anfragen())
            if (a.rfind("GET " + pfad, 0) == 0) return true;
        return false;
    }
    kvtest::HttpServer portal;
};

TEST_F(OnlineDiensteWeg, ASavedQSOReachesThePortalThroughItsWorkerAndTheCloseEndsTheWorkers) {
    EXPECT_TRUE(OnlineLogRolle().Registriert());
    EXPECT_TRUE(ClusterCloudRolle().Registriert());
    TdbProject* lb = Projecte().getAktProject();
    ASSERT_NE(lb, nullptr);
    lb->setwebdbauto(eExternWebDBOnlineLog, eWebdbAutoEingabe);
    lb->setwebdbcall(eExternWebDBOnlineLog, u"DL1ABC");
    lb->setwebdbspezial(eExternWebDBOnlineLog, u"meinlog");
    ASSERT_TRUE(lb->Change(eDBChangeStd));

    TLogEingabeAM& le = OeffneEingabe();
    kv::test::TippeText(le.Felder.ecall, u"OH2ABC");
    kv::test::TippeText(le.Felder.eMode, u"CW");
    kv::test::TippeText(le.Felder.eremarks, u"a&b");
    // The save does no network work and waits for no worker: the QSO is still queued after it.
    kv::test::DrueckeTaste(le.Felder.eremarks, VK_F10);
    EXPECT_FALSE(Angefragt("/mylog/"));
    ASSERT_EQ(ExternFkt().OnlineLog_warteschlangeauto.size(), 1u);

    PumpeBis([&] { return Angefragt("/mylog/addQSO.htm"); });
    ASSERT_TRUE(Angefragt("/mylog/addQSO.htm"));
    const auto anfragen = portal.Anfragen();
    EXPECT_EQ(anfragen[0].rfind("GET /mylog/login.htm?call=DL1ABC&", 0), 0u) << anfragen[0];
    EXPECT_NE(anfragen[0].find("&logname=meinlog&kv6=1&vonwo=EF.QS"), std::string::npos) << anfragen[0];
    const std::string& add = anfragen.back();
    EXPECT_EQ(add.rfind("GET /mylog/addQSO.htm?QSO=OH2ABC%3B", 0), 0u) << add;
    EXPECT_NE(add.find("%3Ba%26b HTTP/1.1"), std::string::npos) << add;  // the remark as typed

    // The close ends every worker before the tables close, quickly.
    TExternWorker* w = ExternFkt().OnlineLog_LEThread.get();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->Finished());
    le.btnLEEnde->Click();
    Pumpe();
    // The workers see the end at their next wake-up (a tenth of a second apart): a close that
    // waited on one (a lock, a request without end) hangs past the bound.
    const auto zu = std::chrono::steady_clock::now();
    haupt->MenueBeendenClick(nullptr);
    EXPECT_LT(std::chrono::steady_clock::now() - zu, std::chrono::seconds(kWarteGrenzeMs / 1000));
    EXPECT_TRUE(haupt->warformdestroy);
    EXPECT_TRUE(w->Finished());
    EXPECT_TRUE(ExternFkt().anhalten);
}

// The cloud cluster: a query the cluster link asks for is fetched by the cloud worker after the
// main window's hand-over, the spot reaches the cluster link, the next query asks by the last
// number, and after the stop nothing is fetched any more.
TEST_F(OnlineDiensteWeg, TheCloudWorkerFetchesByMinutesThenByNumberAndNothingAfterTheStop) {
    portal.Setze("/mylog/getCloudQSOs.htm", {200, "1234;DL1AA;14025;20m;CW;tnx;abcde;JO31;4711\r\n"});
    auto cloud = [&] {
        std::vector<std::string> r;
        for (const std::string& a : portal.Anfragen())
            if (a.rfind("GET /mylog/getCloudQSOs.htm", 0) == 0) r.push_back(a.substr(4, a.find(" HTTP") - 4));
        return r;
    };
    ExternFkt().ClusterCloud_Abfrage();
    PumpeBis([&] { return !ExternFkt().letzteNummer.empty(); });
    ASSERT_EQ(cloud(), std::vector<std::string>{"/mylog/getCloudQSOs.htm?z=15"});
    EXPECT_EQ(StringToUtf8(ExternFkt().letzteNummer), "4711");
    ExternFkt().ClusterCloud_Abfrage();
    PumpeBis([&] { return cloud().size() >= 2; });
    EXPECT_EQ(cloud(), (std::vector<std::string>{"/mylog/getCloudQSOs.htm?z=15", "/mylog/getCloudQSOs.htm?n=4711&z=15"}));

    OnlineLog().StopAktionen();
    ExternFkt().ClusterCloud_Threadangefordert = true;
    for (int i = 0; i < 150; ++i) Pumpe(1);
    EXPECT_EQ(cloud().size(), 2u);
}

// eQSL: a QSO saved with F10 in a logbook that sends its entries goes through the eQSL queue and
// its worker to the portal (the upload carries the account read at the hand-over), and the QSO is
// marked sent with the logbook's character once the portal took it.
TEST_F(OnlineDiensteWeg, ASavedQSOReachesEQSLThroughItsWorkerAndIsMarkedSent) {
    kvtest::HttpServer eqsl;
    eqsl.Setze("POST /qslcard/ImportADIF.cfm", {200, "Result: 1 out of 1 records added\r\n", "", 0});
    const String altHost = EQSLHost;
    EQSLHost = Utf8ToString(eqsl.Basis().substr(7));
    Setups().getExtern()->Web.https_alle = false;  // the portal of the test speaks plain HTTP
    Setups().getExtern()->Datenschutz_autoexport = true;
    Setups().getWeitere()->ExportmitQSL[1] = true;
    TdbProject* lb = Projecte().getAktProject();
    ASSERT_NE(lb, nullptr);
    lb->setwebdbauto(eExternWebDBEQSL, eWebdbAutoEingabe);
    lb->setwebdbcall(eExternWebDBEQSL, u"DL1ABC");
    ASSERT_TRUE(lb->setwebdbpasswort(eExternWebDBEQSL, u"geheim"));
    lb->setwebdbexportsent(eExternWebDBEQSL, u'Q');
    ASSERT_TRUE(lb->Change(eDBChangeStd));

    TLogEingabeAM& le = OeffneEingabe();
    kv::test::TippeText(le.Felder.ecall, u"OH2EQ");
    kv::test::TippeText(le.Felder.eMode, u"CW");
    kv::test::DrueckeTaste(le.Felder.ecall, VK_F10);
    ASSERT_EQ(ExternFkt().eQSL_warteschlangeauto.size(), 1u);
    auto hochgeladen = [&] {
        for (const std::string& a : eqsl.Anfragen())
            if (a.rfind("POST /qslcard/ImportADIF.cfm", 0) == 0) return a;
        return std::string();
    };
    PumpeBis([&] { return !hochgeladen().empty(); });
    const std::string a = hochgeladen();
    ASSERT_FALSE(a.empty());
    EXPECT_NE(a.find("EQSL_USER%3A6%3EDL1ABC"), std::string::npos) << a;
    EXPECT_NE(a.find("EQSL_PSWD%3A6%3Egeheim"), std::string::npos) << a;
    EXPECT_NE(a.find("OH2EQ"), std::string::npos) << a;

    auto gesendet = [&] {
        TdbQSO q(&lb->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        for (bool ok = q.Erste(1, eDBLimitAll, String()); ok; ok = q.Naechste(true, true))
            if (q.LbGet(2) == u"OH2EQ") return StringToUtf8(q.LbGet(13));
        return std::string("(fehlt)");
    };
    PumpeBis([&] { return gesendet() == "Q"; });
    EXPECT_EQ(gesendet(), "Q");
    EQSLHost = altHost;
}

}  // namespace
