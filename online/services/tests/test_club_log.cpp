// The Club Log client against a service of the test's own on 127.0.0.1: each answer and its
// message, the change as a delete and an upload, the fields of the delete, a server that never
// answers.
#include "online/services/club_log.h"

#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "online/browser/qk_webbrow.h"
#include "online/services/web_qso_austausch.h"
#include "platform/rtl/textconv.h"
#include "platform/sys/shell.h"
#include "platform/sys/tests/common/http_server.h"
#include "tables/projects/project_list.h"
#include "ui/widgets/qk_form.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

std::string U8(const String& s) { return StringToUtf8(s); }

// An ADIF record: the number after each colon is the length of the value that follows, so it must
// change with the value. The expected fields of the delete are derived from this record.
const String kSatz = u"<CALL:5>DL1AA<QSO_DATE:8>20240131<TIME_ON:6>093015<BAND:4>70cm<MODE:2>CW<EOR>";

// The client belongs to the program's table of services and is shared, so the fixture only borrows
// it. It points the global base address to its own server and restores it afterwards.
class ClubLog : public ::testing::Test {
protected:
    void SetUp() override {
        alt = ClubLogBasis;
        ClubLogBasis = Utf8ToString(dienst.Basis());
        c = static_cast<TdbwebClubLog*>(WebQSOAustauschDBFkt().GetDB(eExternWebDBClubLog));
    }
    void TearDown() override {
        ClubLogBasis = alt;
        // The client outlives the test, so a shortened time limit would otherwise carry over to
        // the next one.
        c->ZeitMs = 60000;
    }
    std::pair<bool, std::string> Sende(enumExternSenden m) {
        bool fehler = false;
        String meldung;
        // The call returns true even when the service refuses the contact; the outcome is in
        // `fehler` and `meldung`.
        EXPECT_TRUE(c->SendeQSOPrim(m, u"DL1AA", u"geheim", u"dl1aa@example.org", kSatz, fehler, meldung));
        return {fehler, U8(meldung)};
    }
    kvtest::HttpServer dienst;
    TdbwebClubLog* c = nullptr;
    String alt;
};

// The reason phrase is set apart from the status because the client evaluates it too: several
// answers below differ in nothing else that decides.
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
    // With status 200 the body or the reason phrase decides: "Dupe" in the body and "QSO
    // Duplicate" as the reason are both errors, while "QSO Modified" is a success with a note. An
    // unknown reason such as "Irgendwie" passes the bare body on without an error. Status 404 has
    // no text of its own here and gives the general "Fehler".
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
    // rfind with position 0 can match only at the start, so this tests how the request begins.
    EXPECT_EQ(a.rfind("POST /realtime.php", 0), 0u);
    for (const char* feld : {"name=\"email\"\r\n\r\ndl1aa@example.org", "name=\"password\"\r\n\r\ngeheim",
                             "name=\"callsign\"\r\n\r\nDL1AA", "name=\"adif\"\r\n\r\n<CALL:5>DL1AA"})
        EXPECT_NE(a.find(feld), std::string::npos) << feld;
}

TEST_F(ClubLog, AChangeDeletesThenUploadsAndReportsTheUpload) {
    // The delete is refused on purpose. The change still counts as a success, because only the
    // result of the upload is reported.
    dienst.Setze("/delete.php", A(404, "Not Found", "nicht da"));
    dienst.Setze("/realtime.php", A(200, "OK", "OK"));
    EXPECT_EQ(Sende(eExternSendenChange), std::make_pair(false, U8(Uebersetze(u"Eintrag ok"))));
    const auto anfragen = dienst.Anfragen();
    ASSERT_EQ(anfragen.size(), 2u);
    EXPECT_EQ(anfragen[0].rfind("POST /delete.php", 0), 0u);
    // Put together from QSO_DATE 20240131 and TIME_ON 093015.
    EXPECT_NE(anfragen[0].find("name=\"datetime\"\r\n\r\n2024-01-31 09:30:15"), std::string::npos);
    // The line break after 70 belongs to the check: without it, an unconverted "70cm" would match
    // as well.
    EXPECT_NE(anfragen[0].find("name=\"bandid\"\r\n\r\n70\r\n"), std::string::npos);
    EXPECT_NE(anfragen[0].find("name=\"dxcall\"\r\n\r\nDL1AA"), std::string::npos);
    EXPECT_EQ(anfragen[1].rfind("POST /realtime.php", 0), 0u);

    // The same 404 that the change passed over is an error when the delete is sent alone.
    EXPECT_EQ(Sende(eExternSendenDelete), std::make_pair(true, U8(Uebersetze(u"QSO nicht gelöscht")) + ": nicht da"));
    dienst.Setze("/delete.php", A(200, "OK", "OK"));
    EXPECT_EQ(Sende(eExternSendenDelete), std::make_pair(false, U8(Uebersetze(u"Eintrag ok"))));
    EXPECT_EQ(U8(TdbwebClubLog::BandID(u"2m")), "2");
    // Without a number in front of the unit there is no band, and the result is empty.
    EXPECT_EQ(TdbwebClubLog::BandID(u"m"), String());
}

TEST_F(ClubLog, AServerThatNeverAnswersIsATimeout) {
    kvtest::HttpServer::Antwort a = A(200, "OK", "OK");
    // The answer comes after 3000 ms and the client waits 500 ms. Finishing in under 3 seconds
    // shows that the client gave up by itself and did not wait for the late answer.
    a.VerzoegerungMs = 3000;
    dienst.Setze("/realtime.php", a);
    c->ZeitMs = 500;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Sende(eExternSendenAddEingabe), std::make_pair(true, U8(Uebersetze(u"Fehler")) + ": Timeout"));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
}

TEST_F(ClubLog, APlainAddressGetsNoPassword) {
    // The name ends in .invalid, which is reserved and never resolves, so no real host can be
    // reached. The expected message names the missing https, not a failed connection.
    ClubLogBasis = u"http://clublog.invalid";
    EXPECT_EQ(Sende(eExternSendenAddEingabe), std::make_pair(true, U8(Uebersetze(u"Fehler") + u": " + Uebersetze(u"keine sichere Adresse (https)"))));
}

// The page steps on a real panel with the system browser: no log-in form is ever found, so each
// step goes on to the page where the user logs in himself.
TEST(ClubLogSeiten, ThePageStepsLeadToTheLogPagesAndDCLKeepsItsSchemeWithoutHttps) {
    // The program set here ends at once without doing anything, so no browser opens on the test
    // machine.
    kv::sys::SetShellOpenProgram("/bin/true");
    const bool https = Setups().getExtern()->Web.https_alle;
    auto form = std::make_unique<TqkForm>(Application, false);
    // The form owns the panel and deletes it, so there is no delete for it here.
    auto* b = new TqkWebbrow(form.get());
    b->SetParent(form.get());
    TdbProject* lb = Projecte().aktProject;
    auto schritt = [&](TdbWebbase& d) {
        TWebDBBrowRec t;
        t.webbrow = b;
        // The step is passed as a pointer to the panel's own field, so the next step that
        // WebBrowFkt sets can be read from the panel.
        t.webbrowclick = &b->webbrowclick;
        d.WebBrowFkt(t);
    };
    auto& club = *WebQSOAustauschDBFkt().GetDB(eExternWebDBClubLog);
    club.AufrufLog(lb, b);
    EXPECT_EQ(b->webbrowclick, WBC_CLUBLOG_LOGIN);
    EXPECT_EQ(U8(b->navurl), U8(TdbwebClubLog::Adresse(u"loginform.php")));
    struct Fall {
        enumWebbrowclick vorher, nachher;
        const char16_t* seite;  // the page opened, none: the page stays
    };
    for (const Fall& f : {Fall{WBC_CLUBLOG_LOGIN, WBC_CLUBLOG_LOGLASTMONTH, u"inspector.php"},
                          Fall{WBC_CLUBLOG_LOGSEITE, WBC_CLUBLOG_LOGLASTMONTH, u"inspector.php"},
                          Fall{WBC_CLUBLOG_LOGLASTMONTH, WBC_NONE, nullptr}}) {
        SCOPED_TRACE(int(f.vorher));
        // Cleared before each step, so that an address left from the previous one is not taken for
        // a newly opened page. The last case opens none and must leave it empty.
        b->navurl.clear();
        b->webbrowclick = f.vorher;
        schritt(club);
        EXPECT_EQ(b->webbrowclick, f.nachher);
        EXPECT_EQ(U8(b->navurl), f.seite ? U8(TdbwebClubLog::Adresse(f.seite)) : std::string());
    }
    auto& dcl = *WebQSOAustauschDBFkt().GetDB(eExternWebDBDCL);
    dcl.AufrufLog(lb, b);
    EXPECT_EQ(b->webbrowclick, WBC_DCL_LOGIN_LOG);
    EXPECT_EQ(U8(b->navurl), U8(TdbwebDCL::Adresse(u"public/index.php")));
    for (const bool an : {true, false}) {
        // The setting is global and is changed before the step and before the expected address is
        // built, so both follow it. The value saved at the start is put back after the loop.
        Setups().getExtern()->Web.https_alle = an;
        for (const Fall& f : {Fall{WBC_DCL_LOGIN_LOG, WBC_NONE, u"public/my_qsl.php?modus=DCL-QSL"},
                              Fall{WBC_DCL_LOGIN_ERGEBNIS, WBC_NONE, u"public/my_qsl.php?modus=DCL-QSL"},
                              Fall{WBC_DCL_LOGSEITE, WBC_NONE, u"public/my_qsl.php?modus=DCL-QSL"},
                              Fall{WBC_DCL_UPLOADERGEBNIS, WBC_NONE, u"public/job_list.php"}}) {
            SCOPED_TRACE(int(f.vorher));
            b->navurl.clear();
            b->webbrowclick = f.vorher;
            schritt(dcl);
            EXPECT_EQ(b->webbrowclick, f.nachher);
            const std::string seite = U8(b->navurl);
            EXPECT_EQ(seite, U8(TdbwebDCL::Adresse(f.seite)));
            // The line above builds its expectation with the same Adresse function, so a wrong
            // scheme would be equal on both sides. This check looks at the scheme on its own.
            EXPECT_EQ(seite.rfind(an ? "https://" : "http://", 0), 0u) << seite;
        }
    }
    Setups().getExtern()->Web.https_alle = https;
    form.reset();
    kv::sys::SetShellOpenProgram("");
}

}  // namespace
