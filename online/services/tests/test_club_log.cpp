// The Club Log client against a service of the test's own on 127.0.0.1: each answer and its
// message, the change as a delete and an upload, the fields of the delete, a server that never
// answers.
#include "online/services/club_log.h"

#include "foundation/dictionary.h"
#include "online/services/web_qso_austausch.h"
#include "platform/rtl/textconv.h"
#include "platform/sys/tests/common/http_server.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

std::string U8(const String& s) { return StringToUtf8(s); }

const String kSatz = u"<CALL:5>DL1AA<QSO_DATE:8>20240131<TIME_ON:6>093015<BAND:4>70cm<MODE:2>CW<EOR>";

class ClubLog : public ::testing::Test {
protected:
    void SetUp() override {
        alt = ClubLogBasis;
        ClubLogBasis = Utf8ToString(dienst.Basis());
        c = static_cast<TdbwebClubLog*>(WebQSOAustauschDBFkt().GetDB(eExternWebDBClubLog));
    }
    void TearDown() override {
        ClubLogBasis = alt;
        c->ZeitMs = 60000;
    }
    std::pair<bool, std::string> Sende(enumExternSenden m) {
        bool fehler = false;
        String meldung;
        EXPECT_TRUE(c->SendeQSOPrim(m, u"DL1AA", u"geheim", u"dl1aa@example.org", kSatz, fehler, meldung));
        return {fehler, U8(meldung)};
    }
    kvtest::HttpServer dienst;
    TdbwebClubLog* c = nullptr;
    String alt;
};

kvtest::HttpServer::Antwort A(int status, const std::string& grund, const std::string& body) {
    kvtest::HttpServer::Antwort a{status, body};
    a.Grund = grund;
    return a;
}

TEST_F(ClubLog, EveryAnswerOfAnUploadGivesItsOutcome) {
    // The reason first (as the user sees it), then the service's answer.
    auto M = [](const char16_t* grund, const std::string& antwort) {
        return U8(Uebersetze(grund)) + (antwort.empty() ? "" : ": " + antwort);
    };
    struct Fall {
        int status;
        std::string grund, body;
        bool fehler;
        std::string meldung;
    };
    for (const Fall& f : std::vector<Fall>{
             {200, "OK", "OK", false, M(u"Eintrag ok", "")},
             {200, "OK", "Dupe", true, M(u"QSO bereits vorhanden", "Dupe")},
             {200, "QSO Duplicate", "x", true, M(u"QSO bereits vorhanden", "x")},
             {200, "QSO Modified", "m", false, M(u"Eintrag ok. Änderungen bei ClubLog", "m")},
             {200, "Irgendwie", "text", false, "text"},
             {400, "Bad Request", "kein Call", true, M(u"Fehler im QSO", "kein Call")},
             {403, "Forbidden", "gesperrt", true, M(u"Upload nicht möglich", "gesperrt")},
             {500, "Internal", "weg", true, M(u"ClubLog-Interner Fehler", "weg")},
             {404, "Not Found", "nix", true, M(u"Fehler", "nix")}}) {
        SCOPED_TRACE(f.grund + " " + f.body);
        dienst.Setze("/realtime.php", A(f.status, f.grund, f.body));
        EXPECT_EQ(Sende(eExternSendenAddEingabe), std::make_pair(f.fehler, f.meldung));
    }
    const std::string a = dienst.Anfragen().back();
    EXPECT_EQ(a.rfind("POST /realtime.php", 0), 0u);
    for (const char* feld : {"name=\"email\"\r\n\r\ndl1aa@example.org", "name=\"password\"\r\n\r\ngeheim",
                             "name=\"callsign\"\r\n\r\nDL1AA", "name=\"adif\"\r\n\r\n<CALL:5>DL1AA"})
        EXPECT_NE(a.find(feld), std::string::npos) << feld;
}

TEST_F(ClubLog, AChangeDeletesThenUploadsAndReportsTheUpload) {
    dienst.Setze("/delete.php", A(404, "Not Found", "nicht da"));
    dienst.Setze("/realtime.php", A(200, "OK", "OK"));
    EXPECT_EQ(Sende(eExternSendenChange), std::make_pair(false, U8(Uebersetze(u"Eintrag ok"))));
    const auto anfragen = dienst.Anfragen();
    ASSERT_EQ(anfragen.size(), 2u);
    EXPECT_EQ(anfragen[0].rfind("POST /delete.php", 0), 0u);
    EXPECT_NE(anfragen[0].find("name=\"datetime\"\r\n\r\n2024-01-31 09:30:15"), std::string::npos);
    EXPECT_NE(anfragen[0].find("name=\"bandid\"\r\n\r\n70\r\n"), std::string::npos);
    EXPECT_NE(anfragen[0].find("name=\"dxcall\"\r\n\r\nDL1AA"), std::string::npos);
    EXPECT_EQ(anfragen[1].rfind("POST /realtime.php", 0), 0u);

    EXPECT_EQ(Sende(eExternSendenDelete), std::make_pair(true, U8(Uebersetze(u"QSO nicht gelöscht")) + ": nicht da"));
    dienst.Setze("/delete.php", A(200, "OK", "OK"));
    EXPECT_EQ(Sende(eExternSendenDelete), std::make_pair(false, U8(Uebersetze(u"Eintrag ok"))));
    EXPECT_EQ(U8(TdbwebClubLog::BandID(u"2m")), "2");
    EXPECT_EQ(TdbwebClubLog::BandID(u"m"), String());
}

TEST_F(ClubLog, AServerThatNeverAnswersIsATimeout) {
    kvtest::HttpServer::Antwort a = A(200, "OK", "OK");
    a.VerzoegerungMs = 3000;
    dienst.Setze("/realtime.php", a);
    c->ZeitMs = 500;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Sende(eExternSendenAddEingabe), std::make_pair(true, U8(Uebersetze(u"Fehler")) + ": Timeout"));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
}

TEST_F(ClubLog, APlainAddressGetsNoPassword) {
    ClubLogBasis = u"http://clublog.invalid";
    EXPECT_EQ(Sende(eExternSendenAddEingabe), std::make_pair(true, U8(Uebersetze(u"Fehler") + u": " + Uebersetze(u"keine sichere Adresse (https)"))));
}

}  // namespace
