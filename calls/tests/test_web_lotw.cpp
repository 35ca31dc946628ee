// The LotW password of the test logbook lives in the test keyring, which other programs' tests use too.
// kv-test-lock: keyring
#include "calls/web_lotw.h"

#include "calls/tests/common/web_test_hilfen.h"
#include "core/settings/setups.h"
#include "core/store/setup_store.h"
#include "platform/rtl/textconv.h"
#include "platform/sys/paths.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

namespace fs = std::filesystem;

namespace {

using kvtest::Seite;
using kvtest::WarteBis;

String U(const std::string& s) { return Utf8ToString(s); }

const char* const kPasswort = "Ge heim=42";
const char* const kBericht =
    "ARRL Logbook of the World Status Report\n<PROGRAMID:4>LoTW\n<eoh>\n<CALL:5>DL1AB\n<QSL_RCVD:1>Y\n<eor>\n";

class LotW : public ::testing::Test {
protected:
    void SetUp() override {
        // The logbook's password comes from the credential store (an in-memory one here).
        alt_ = SetupStoreDienste();
        SetupStoreDienste().PasswortSpeichern = [this](const String& k, const String& s, String*) {
            return (speicher_[StringToUtf8(k)] = StringToUtf8(s)), true;
        };
        SetupStoreDienste().PasswortLesen = [this](const String& k, String& s, String*) {
            s = U(speicher_[StringToUtf8(k)]);
            return true;
        };
        basis_ = WebLotWBasis;
        mitglied_ = WebLotWMitgliedBasis;
        WebLotWBasis = U(s.Basis());
        WebLotWMitgliedBasis = U(s.Basis());
        s.Setze("/lotwuser/lotwreport.adi", Seite(200, kBericht));
        s.Setze("/lotw/lotw1.txt", Seite(200, "DL1AB\nK1ABC\n"));
        logbuch = Projecte().getAktProject();
        ASSERT_NE(logbuch, nullptr);
        logbuch->setwebdbspezial(eExternWebDBLotW, u" dl1ab ");
        ASSERT_TRUE(logbuch->setwebdbpasswort(eExternWebDBLotW, U(kPasswort)));
        logbuch->setwebdbcall(eExternWebDBLotW, u"DL1AB/P");
        ForceDirectories(Setups().getDirs()->DirImport);
    }
    void TearDown() override {
        logbuch->setwebdbcall(eExternWebDBLotW, String());
        SetupStoreDienste() = alt_;
        WebLotWBasis = basis_;
        WebLotWMitgliedBasis = mitglied_;
        Setups().getExtern()->Callbook.alteversion = false;
    }
    std::string Anfrage(size_t i) const {
        const auto a = s.Anfragen();
        return i < a.size() ? a[i].substr(0, a[i].find("\r\n")) : std::string();
    }
    kvtest::HttpServer s;
    TdbProject* logbuch = nullptr;
    TSetupStoreDienste alt_;
    std::map<std::string, std::string> speicher_;
    String basis_, mitglied_;
};

TEST_F(LotW, TheReportAsksSinceTheDateForTheStationCallAndNoLineShowsThePassword) {
    kvtest::Spuren spuren;
    kvtest::Protokoll prot;
    TdbwebLotW c;
    int fertig = 0;
    ASSERT_TRUE(c.LadeLotwReport(logbuch, u"05.03.2024", false, [&] { ++fertig; }));
    EXPECT_EQ(fertig, 1);
    EXPECT_EQ(Anfrage(0),
              "GET /lotwuser/lotwreport.adi?login=dl1ab&password=Ge%20heim%3D42&qso_query=1&qso_qslsince=2024-03-05"
              "&qso_qsldetail=yes&qso_owncall=DL1AB%2FP HTTP/1.1");
    const String datei = TdbwebLotW::ReportDatei(logbuch->Name());
    EXPECT_NE(StringToUtf8(datei).find("/lotw_"), std::string::npos);
    EXPECT_TRUE(fs::exists(StringToUtf8(datei)));
    // Asynchronous, since 2000 and without a station call.
    logbuch->setwebdbcall(eExternWebDBLotW, String());
    ASSERT_TRUE(c.LadeLotwReport(logbuch, String(), true, [&] { ++fertig; }));
    ASSERT_TRUE(WarteBis([&] { return fertig == 2; }));
    EXPECT_FALSE(c.AsyncFehler(eAsyncNrImport));
    EXPECT_NE(Anfrage(1).find("&qso_qslsince=2000-01-01&qso_qsldetail=yes HTTP"), std::string::npos) << Anfrage(1);
    EXPECT_EQ(Anfrage(1).find("qso_owncall"), std::string::npos);
    EXPECT_TRUE(spuren.Hat("password=*****"));
    for (const std::string& z : spuren.Zeilen) {
        EXPECT_EQ(z.find("Ge%20heim"), std::string::npos) << z;
        EXPECT_EQ(z.find("heim"), std::string::npos) << z;
    }
    EXPECT_EQ(prot.Text().find("heim"), std::string::npos) << prot.Text();
    EXPECT_NE(prot.Text().find("password=*****"), std::string::npos);
}

TEST_F(LotW, AFailedDownloadRefusesTheNextWithoutItsEnd) {
    s.Setze("/lotwuser/lotwreport.adi", Seite(403, "nein", "Forbidden"));
    kvtest::Spuren spuren;
    TdbwebLotW c;
    int fertig = 0;
    EXPECT_FALSE(c.LadeLotwReport(logbuch, u"05.03.2024", false, [&] { ++fertig; }));
    EXPECT_EQ(fertig, 0);
    EXPECT_FALSE(c.LastResultLadeReport);
    EXPECT_FALSE(c.LadeLotwReport(logbuch, u"05.03.2024", true, [&] { ++fertig; }));
    EXPECT_TRUE(spuren.Hat("TdbwebLotW.LadeLotwReportSynchron out (Ladefehler)"));
    kvtest::Pumpe(50);
    EXPECT_EQ(fertig, 0);
    EXPECT_EQ(s.Anfragen().size(), 1u);
    // A service address over plain HTTP elsewhere never gets the password.
    WebLotWBasis = u"http://lotw.example";
    TdbwebLotW d;
    EXPECT_FALSE(d.LadeLotwReport(logbuch, String(), false, nullptr));
    EXPECT_EQ(s.Anfragen().size(), 1u);
}

TEST_F(LotW, MemberListAndDates) {
    TdbwebLotW c;
    int fertig = 0;
    c.GetMemberListe([&] { ++fertig; });
    ASSERT_TRUE(WarteBis([&] { return fertig == 1; }));
    EXPECT_TRUE(fs::exists(StringToUtf8(Setups().DirTemp()) + "/lotwm.txt"));
    EXPECT_EQ(Anfrage(0), "GET /lotw/lotw1.txt HTTP/1.1");
    struct Fall {
        int j, m, t;
        const char16_t* datum;
    } faelle[] = {{2023, 3, 31, u"2023-03-03"}, {2024, 3, 31, u"2024-03-02"}, {2024, 1, 15, u"2023-12-15"},
                  {2024, 5, 28, u"2024-04-28"}};
    for (const Fall& f : faelle) EXPECT_EQ(TdbwebLotW::EinenMonatZurueck(f.j, f.m, f.t), String(f.datum));
    EXPECT_EQ(TdbwebLotW::ReportDatei(u"Mein/Log:2\\x").substr(TdbwebLotW::ReportDatei(u"").size() - 4),
              String(u"Mein_Log_2_x.adi"));
    EXPECT_EQ(c.GetName(0), String(u"LotW"));
    EXPECT_NE(c.NameVarianten.find(u"logbookoftheworld"), String::npos);
}

}  // namespace
