/*
 * Drives TdbwebQRZcom against a local HTTP server and checks both what it requests and what it
 * leaves in LastResult. The fixture points the host setting at that server, enters a user and
 * password and redirects the picture folder into the temp folder; TearDown puts back the host and
 * folder and clears the log-in data. Look-up tests queue pages on the server, start AbfrageCall
 * and wait for the end procedure before they read results. The other tests call the parser, the
 * name helpers and the older download mode directly.
 */
#include "calls/web_qrz.h"

#include "calls/tests/common/qrz_seiten.h"
#include "calls/tests/common/web_test_hilfen.h"
#include "core/settings/setups.h"
#include "platform/rtl/textconv.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using kvtest::Seite;
using kvtest::WarteBis;

String U(const std::string& s) { return Utf8ToString(s); }
std::string U8(const String& s) { return StringToUtf8(s); }

class QRZ : public ::testing::Test {
protected:
    void SetUp() override {
        alt_ = WebQRZHost;
        WebQRZHost = U(s.Basis().substr(7));
        Setups().getExtern()->Web.https_alle = false;
        auto& e = Setups().getExtern()->Callbook.EinCB[eWebCallDBQRZ];
        e.User = u"dl1xyz";
        // The blank and the ampersand are there on purpose: both have to be encoded in the log-in
        // form, which the first test checks.
        e.PW = u"Ge heim&1";
        bilder_ = std::filesystem::path(U8(Setups().DirTemp())) / "bilder";
        altBilder_ = Setups().getDirs()->DirBildertauschQSL;
        Setups().getDirs()->DirBildertauschQSL = U(bilder_.string() + "/");
    }
    void TearDown() override {
        WebQRZHost = alt_;
        auto& e = Setups().getExtern()->Callbook.EinCB[eWebCallDBQRZ];
        e.User.clear();
        e.PW.clear();
        Setups().getExtern()->Callbook.alteversion = false;
        Setups().getDirs()->DirBildertauschQSL = altBilder_;
        // The hook is global, but a test may set it to a lambda that refers to its own local
        // variables, so it must be emptied before the next test runs.
        WebCallUebertrageInLastResultAll = nullptr;
        // With an error code, remove_all reports a failure without throwing out of TearDown.
        std::error_code ec;
        std::filesystem::remove_all(bilder_, ec);
    }
    // The request line of the i-th request, without headers and body. An index past the end gives
    // an empty text, so the comparison fails instead of reading outside the list.
    std::string Zeile(size_t i) const {
        const auto a = s.Anfragen();
        return i < a.size() ? a[i].substr(0, a[i].find("\r\n")) : std::string();
    }
    kvtest::HttpServer s;
    String alt_, altBilder_;
    std::filesystem::path bilder_;
};

TEST_F(QRZ, AVisitorsPageLogsInAndTheFullPageWithTheCookieIsRead) {
    kvtest::QRZSeiten(s, "DL1AB");
    kvtest::Protokoll prot;
    TdbwebQRZcom c;
    int ende = 0;
    c.AbfrageCall(u"DL1AB", [&](enumWebCallextern e) {
        EXPECT_EQ(e, eWebCallDBQRZ);
        ++ende;
    });
    // The end procedure comes while the test waits, so the results and the request list are read
    // only after the count has reached 1.
    ASSERT_TRUE(WarteBis([&] { return ende == 1; }));
    const auto a = s.Anfragen();
    // Page, log-in, page again and picture make four requests. The assertion stops the test here
    // if there are fewer, because a[1] and a[2] are indexed below.
    ASSERT_GE(a.size(), 4u);
    EXPECT_EQ(Zeile(0).rfind("GET /db/DL1AB ", 0), 0u);
    EXPECT_EQ(Zeile(1).rfind("POST /login ", 0), 0u);
    // The body starts four characters after the start of the blank line's "\r\n\r\n". The blank
    // becomes %20 and the ampersand %26, so "Ge heim&1" is sent as "Ge%20heim%261".
    EXPECT_EQ(a[1].substr(a[1].find("\r\n\r\n") + 4), "password=Ge%20heim%261&username=dl1xyz");
    EXPECT_EQ(Zeile(2).rfind("GET /db/DL1AB ", 0), 0u);
    EXPECT_NE(a[2].find("Cookie: xf_session=k9s8"), std::string::npos);
    // The address without the repeated call and without the decoy line; the fields upper case.
    EXPECT_EQ(U8(Trim(c.LastResult[2])), "Hans Peter Müller, Hauptstr. 5, 12345 Berlin, Germany,");
    EXPECT_EQ(c.LastResult[1], String(u"DL1AB"));
    EXPECT_EQ(c.LastResult[6], String(u"TX"));
    EXPECT_EQ(c.LastResult[13], String(u"DALLAS"));
    EXPECT_EQ(c.LastResult[26], String(u"JO62QM"));
    EXPECT_EQ(c.LastResult[8], String(u"EU-001"));
    EXPECT_EQ(c.LastResult[32], String(u"14"));
    EXPECT_EQ(c.LastResult[33], String(u"28"));
    EXPECT_EQ(c.LastResult[9], String(u"qrz.com:"));
    EXPECT_EQ(c.LastResult[27], String(u"1"));
    EXPECT_EQ(U8(c.LastResult[16]), s.Basis() + "/pic/DL1AB.jpg");
    EXPECT_EQ(std::filesystem::file_size(bilder_ / "DL1AB-q.jpg"), kvtest::KleinesJPEG().size());
    const std::string p = prot.Text();
    EXPECT_NE(p.find("WebQRZ_A2 (dl1xyz)"), std::string::npos);
    // The protocol may name the user but must not contain the password, neither as typed nor in
    // its encoded form.
    EXPECT_EQ(p.find("Ge heim"), std::string::npos);
    EXPECT_EQ(p.find("Ge%20heim"), std::string::npos);
}

TEST_F(QRZ, AVisitorsPageAfterTheLogInEndsEmptyAndAPageWithoutMarkersIsReadAtOnce) {
    // The log-in sets no cookie: the page stays the visitors' page.
    s.Setze("/db/DL1AB", Seite(200, kvtest::QRZGastSeite("DL1AB")));
    s.Setze("POST /login", Seite(200, "<html>Wrong password</html>"));
    TdbwebQRZcom c;
    int ende = 0;
    c.AbfrageCall(u"DL1AB", [&](enumWebCallextern) { ++ende; });
    ASSERT_TRUE(WarteBis([&] { return ende == 1; }));
    // Page, log-in and page again: the chain stops after the third request and does not try a
    // second log-in.
    EXPECT_EQ(s.Anfragen().size(), 3u);
    EXPECT_TRUE(c.LastResult[2].empty());
    EXPECT_EQ(c.LastResult[27], String(u"0"));
    EXPECT_EQ(c.LastResult[1], String(u"DL1AB"));

    s.Setze("/db/DL2CD", Seite(200, kvtest::QRZVolleSeite("DL2CD", s.Basis())));
    TdbwebQRZcom d;
    ende = 0;
    d.AbfrageCall(u"DL2CD", [&](enumWebCallextern) { ++ende; });
    ASSERT_TRUE(WarteBis([&] { return ende == 1; }));
    EXPECT_EQ(s.Anfragen().size(), 5u);  // the page and its picture, no log-in
    EXPECT_EQ(d.LastResult[27], String(u"1"));
}

TEST_F(QRZ, PagesAreReadByTheirForms) {
    // One row per page form: the page text, the expected return value and the expected address.
    // The name only labels a failed check.
    struct Fall {
        const char* name;
        std::string seite;
        Byte ergebnis;
        const char* adresse;
    } faelle[] = {
        {"Mitglied ohne Anmeldung", kvtest::QRZGastSeite("DL1AB"), 0, ""},
        {"Skriptform",
         "var x = 1;\n<span class=\"csign\">DL1AB</span><p>Jo Smith</p><p>Main St</p><p>Austin</p> style=\"\"", 1,
         "Jo Smith,Main St"},
        {"Füllphrase", "<span class=\"csign\">DL1AB</span>\nprimary only for:\nOtto\n<a href=\"x\">y</a>\n", 1, "Otto"},
        {"CDATA ohne Ende", "<span class=\"csign\">DL1AB</span>\n<![CDATA[\nOtto\n<a href=\"x\">y</a>\n", 0, ""},
    };
    for (const Fall& f : faelle) {
        TdbwebQRZcom c;
        // The page text is passed in, so nothing has to be downloaded. The call is given in lower
        // case while the pages hold "DL1AB", so the match must not depend on case.
        EXPECT_EQ(c.ParseQRZCOM(String(), u"dl1ab", false, U(f.seite)), f.ergebnis) << f.name;
        EXPECT_EQ(U8(c.LastResult[2]), f.adresse) << f.name;
        EXPECT_EQ(c.LastResult[27], IntToStr(f.ergebnis)) << f.name;
    }
}

TEST_F(QRZ, CapitalsAndPictureNames) {
    // A letter is raised at the start and after a blank, comma or hyphen, the others are lowered,
    // and outer blanks go. "ober-" and "a," end in a separator with no letter after it, and the
    // empty text has no first letter at all.
    const std::pair<const char16_t*, const char16_t*> gross[] = {
        {u"  hans PETER  ", u"Hans Peter"}, {u",otto,x", u",Otto,X"}, {u"ober-ramstadt", u"Ober-Ramstadt"},
        {u"ober-", u"Ober-"}, {u"a,", u"A,"}, {u"", u""}};
    for (const auto& [ein, aus] : gross) EXPECT_EQ(TdbwebQRZcom::Gross(ein), String(aus)) << U8(ein);
    // The call becomes part of a file name, so separators must not survive: "/" turns into "_", a
    // mix of dots and both slashes shrinks to one "_", and a call of dots alone gives no name.
    EXPECT_EQ(TdbwebQRZcom::BildDatei(u"DL1AB/P"), String(u"DL1AB_P-q.jpg"));
    EXPECT_EQ(TdbwebQRZcom::BildDatei(u"../..\\x"), String(u"_X-q.jpg"));
    EXPECT_EQ(TdbwebQRZcom::BildDatei(u"..."), String());
    // Only an http(s) address of a .jpg is fetched.
    s.Setze("/pic/a.png", Seite(200, kvtest::KleinesJPEG()));
    TdbwebQRZcom c;
    // The picture address is still recorded, cut at the "?", although the .png leads to no request
    // and no file.
    c.ParseQRZCOM(String(), u"DL1AB", false,
                  U("<span class=\"csign\">DL1AB</span>\nOtto, Bonn\n<img alt=\"Primary Image\" src=\"" + s.Basis() +
                    "/pic/a.png?x\">\n"));
    EXPECT_EQ(U8(c.LastResult[16]), s.Basis() + "/pic/a.png");
    EXPECT_TRUE(s.Anfragen().empty());
    EXPECT_FALSE(std::filesystem::exists(bilder_ / "DL1AB-q.jpg"));
}

TEST_F(QRZ, TheOlderModeDownloadsOnlyWithItsSettingAndMerges) {
    s.Setze("/db/DL2CD", Seite(200, kvtest::QRZVolleSeite("DL2CD", s.Basis())));
    const String pfad = U(s.Basis() + "/db/");
    TdbwebQRZcom c;
    {
        kvtest::Protokoll prot;
        // With the setting off the method answers 0 and must leave no request and no protocol line
        // behind.
        EXPECT_EQ(c.callbookautoalt_sucheundParseQRZCOM(pfad, u"dl2cd", String()), 0);
        EXPECT_EQ(prot.Text().find("WebQRZ_Salt"), std::string::npos);
        EXPECT_TRUE(s.Anfragen().empty());
    }
    Setups().getExtern()->Callbook.alteversion = true;
    // Counts the merges: one for the download and one more for the repeated call that is answered
    // without a request.
    int gemischt = 0;
    WebCallUebertrageInLastResultAll = [&](TCallDataStrings& d) {
        EXPECT_EQ(d[1], String(u"DL2CD"));
        ++gemischt;
    };
    EXPECT_EQ(c.callbookautoalt_sucheundParseQRZCOM(pfad, u"dl2cd", String()), 1);
    EXPECT_EQ(gemischt, 1);
    // The call was passed as "dl2cd"; the request carries it in upper case.
    EXPECT_EQ(Zeile(0).rfind("GET /db/DL2CD ", 0), 0u);
    // No temporary page is left behind.
    for (const auto& e : std::filesystem::directory_iterator(U8(Setups().DirTemp())))
        EXPECT_NE(e.path().filename().string().rfind("qrz", 0), 0u) << e.path();
    // The same call again: answered from the last result, merged again.
    const size_t n = s.Anfragen().size();
    EXPECT_EQ(c.callbookautoalt_sucheundParseQRZCOM(pfad, u"DL2CD", String()), 1);
    EXPECT_EQ(s.Anfragen().size(), n);
    EXPECT_EQ(gemischt, 2);
    // A page that does not come: 2, the last result stays.
    EXPECT_EQ(c.ParseQRZCOM(pfad, u"DL9ZZ", true, String()), 2);
    EXPECT_EQ(c.LastResult[1], String(u"DL2CD"));
}

}  // namespace
