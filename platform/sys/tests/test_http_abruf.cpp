#include "platform/sys/http_abruf.h"

#include "platform/rtl/textconv.h"
#include "platform/sys/tests/common/http_server.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

String U(const std::string& s) { return Utf8ToString(s); }

TEST(HttpAbruf, PagesStatusesAndAddressesThatAreRefused) {
    kvtest::HttpServer s;
    s.Setze("/seite", {200, "<html>DL1ABC</html>", "", 0});
    s.Setze("/weiter", {302, "", "Location: /seite\r\n", 0});
    s.Setze("/datei", {302, "", "Location: file:///etc/passwd\r\n", 0});
    s.Setze("/gross", {200, std::string(5000, 'x'), "", 0});
    struct Fall {
        std::string adresse;
        bool ok;
        long status;
        std::string inhalt;
    } faelle[] = {
        {s.Basis() + "/seite", true, 200, "<html>DL1ABC</html>"},
        {s.Basis() + "/weiter", true, 200, "<html>DL1ABC</html>"},
        {s.Basis() + "/fehlt", false, 404, "nicht da"},
        {s.Basis() + "/datei", false, 302, ""},
        {"file:///etc/passwd", false, 0, ""},
        {"ftp://127.0.0.1/x", false, 0, ""},
        {"", false, 0, ""},
    };
    for (const Fall& f : faelle) {
        THttpAnfrage a;
        a.Adresse = U(f.adresse);
        const THttpAntwort r = HoleHttp(a);
        EXPECT_EQ(r.Ok, f.ok) << f.adresse;
        EXPECT_EQ(r.Status, f.status) << f.adresse;
        EXPECT_EQ(r.Inhalt, f.inhalt) << f.adresse;
        EXPECT_EQ(r.Fehler.empty(), f.ok) << f.adresse;
    }
    // A page above the limit is not kept, not even in part.
    THttpAnfrage a;
    a.Adresse = U(s.Basis() + "/gross");
    a.MaxBytes = 1000;
    const THttpAntwort r = HoleHttp(a);
    EXPECT_FALSE(r.Ok);
    EXPECT_TRUE(r.Inhalt.empty());
}

TEST(HttpAbruf, AnAccountNeverGoesOutOverPlainHttpAndNeverIntoTheError) {
    kvtest::HttpServer s;
    THttpAnfrage a;
    a.Adresse = U(s.Basis() + "/fehlt");
    a.User = u"dl1abc";
    a.PW = u"sehr-geheim";
    const THttpAntwort r = HoleHttp(a);
    ASSERT_EQ(s.Anfragen().size(), 1u);
    EXPECT_EQ(s.Anfragen()[0].find("Authorization"), std::string::npos);
    EXPECT_EQ(r.Fehler.find(u"geheim"), String::npos);
}

TEST(HttpAbruf, ASlowPageEndsSoonAfterTheCancelFlag) {
    kvtest::HttpServer s;
    s.Setze("/langsam", {200, "spaet", "", 3000});
    std::atomic<bool> abbrechen{false};
    THttpAnfrage a;
    a.Adresse = U(s.Basis() + "/langsam");
    a.abbrechen = &abbrechen;
    std::thread t([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        abbrechen = true;
    });
    const auto start = std::chrono::steady_clock::now();
    const THttpAntwort r = HoleHttp(a);
    t.join();
    EXPECT_FALSE(r.Ok);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(2000));
}

}  // namespace
