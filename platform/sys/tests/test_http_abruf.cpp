/*
 * Runs HoleHttp and the background job THttpAuftrag against an HttpServer that answers from its
 * own thread in the same process. Each test sets up its server and a request and compares the
 * answer; where the sent bytes matter, it reads them back through Anfragen. The server records a
 * request before it answers it, so the list is complete once HoleHttp has returned with that
 * answer. The tests for cancelling and for the time limit use pages that hold back for 3000 ms and
 * demand an end within 2000 ms, so a client that waits for the page fails them.
 */
#include "platform/sys/http_abruf.h"

#include "platform/rtl/textconv.h"
#include "platform/rtl/mainthread.h"
#include "platform/sys/tests/common/http_server.h"
#include "platform/sys/tests/common/temp_folder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

namespace {

String U(const std::string& s) { return Utf8ToString(s); }

TEST(HttpAbruf, PagesStatusesAndAddressesThatAreRefused) {
    kvtest::HttpServer s;
    // The four values are status, body, further header lines and delay in milliseconds. The other
    // members keep their defaults, so even the 302 pages go out with the reason phrase "OK".
    s.Setze("/seite", {200, "<html>DL1ABC</html>", "", 0});
    s.Setze("/weiter", {302, "", "Location: /seite\r\n", 0});
    // A redirect must not lead from HTTP to a local file: the call is expected to stop at the 302
    // with no content.
    s.Setze("/datei", {302, "", "Location: file:///etc/passwd\r\n", 0});
    s.Setze("/gross", {200, std::string(5000, 'x'), "", 0});
    // One address and what must come back for it. Status 0 stands for an address that got no HTTP
    // answer, while the 404 keeps both its status and the body the server sent.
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
        // The error text is empty exactly when the call succeeded, so a failure without a message
        // fails here too.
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
    // No page is set for this path, so the server answers 404 and the call ends with an error
    // whose text can be searched for the password.
    a.Adresse = U(s.Basis() + "/fehlt");
    a.User = u"dl1abc";
    a.PW = u"sehr-geheim";
    const THttpAntwort r = HoleHttp(a);
    // The request itself still goes out, only without the account. The assertion also guards the
    // index in the next line.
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
    // The request holds only a pointer, so the flag has to outlive the call. It is atomic because
    // the other thread sets it while HoleHttp runs.
    a.abbrechen = &abbrechen;
    std::thread t([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        abbrechen = true;
    });
    const auto start = std::chrono::steady_clock::now();
    const THttpAntwort r = HoleHttp(a);
    // Needed before the end of the scope: the thread uses the local flag, and destroying a thread
    // that is still joinable ends the program.
    t.join();
    EXPECT_FALSE(r.Ok);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(2000));
}

TEST(HttpAbruf, ReasonPhraseIsKeptAndMissingOneIsEmpty) {
    kvtest::HttpServer s;
    kvtest::HttpServer::Antwort ok{200, "a", "", 0};
    kvtest::HttpServer::Antwort anders{200, "b", "", 0};
    anders.Grund = "Fine";
    kvtest::HttpServer::Antwort ohne{200, "c", "", 0};
    // Takes precedence over the default phrase "OK", so the status line is just "HTTP/1.1 200".
    ohne.OhneGrund = true;
    kvtest::HttpServer::Antwort verboten{403, "nein", "", 0};
    verboten.Grund = "Forbidden";
    s.Setze("/ok", ok);
    s.Setze("/anders", anders);
    s.Setze("/ohne", ohne);
    s.Setze("/verboten", verboten);
    struct Fall {
        const char* pfad;
        bool ok;
        long status;
        const char16_t* grund;
    } faelle[] = {{"/ok", true, 200, u"OK"}, {"/anders", true, 200, u"Fine"}, {"/ohne", true, 200, u""},
                  {"/verboten", false, 403, u"Forbidden"}};
    for (const Fall& f : faelle) {
        THttpAnfrage a;
        a.Adresse = U(s.Basis() + f.pfad);
        const THttpAntwort r = HoleHttp(a);
        EXPECT_EQ(r.Ok, f.ok) << f.pfad;
        EXPECT_EQ(r.Status, f.status) << f.pfad;
        EXPECT_EQ(r.Grund, String(f.grund)) << f.pfad;
    }
}

TEST(HttpAbruf, PostSendsUrlEncodedAndMultipartBodiesAndTheJarKeepsCookies) {
    kvtest::HttpServer s;
    s.Setze("/login", {200, "willkommen", "Set-Cookie: sitzung=abc123; Path=/\r\n", 0});
    s.Setze("/seite", {200, "drin", "", 0});
    // Both requests share this jar: the cookie that the answer to the first one sets has to be in
    // the header of the second.
    auto kekse = std::make_shared<THttpKekse>();
    THttpAnfrage a;
    a.Adresse = U(s.Basis() + "/login");
    a.Post = true;
    a.Felder = {{"Text1", "dl1ab"}, {"__VIEWSTATE", "a b=c&d/+"}};
    a.Kekse = kekse;
    EXPECT_TRUE(HoleHttp(a).Ok);
    THttpAnfrage b;
    b.Adresse = U(s.Basis() + "/seite");
    b.Post = true;
    b.Multipart = true;
    b.Felder = {{"username", "dl1ab"}, {"x", "1"}};
    b.Kekse = kekse;
    EXPECT_EQ(HoleHttp(b).Inhalt, "drin");
    const auto anfragen = s.Anfragen();
    ASSERT_EQ(anfragen.size(), 2u);
    EXPECT_NE(anfragen[0].find("application/x-www-form-urlencoded"), std::string::npos);
    // A space becomes %20 rather than a plus sign, and = & / + become %3D %26 %2F %2B. Left as it
    // is, the & inside the value would start a new field for the receiver.
    EXPECT_NE(anfragen[0].find("\r\n\r\nText1=dl1ab&__VIEWSTATE=a%20b%3Dc%26d%2F%2B"), std::string::npos) << anfragen[0];
    EXPECT_NE(anfragen[1].find("multipart/form-data; boundary="), std::string::npos);
    // In a multipart body the blank line ends the header of the part, and the value follows it
    // unencoded up to the line break.
    EXPECT_NE(anfragen[1].find("name=\"username\"\r\n\r\ndl1ab\r\n"), std::string::npos) << anfragen[1];
    EXPECT_NE(anfragen[1].find("Cookie: sitzung=abc123"), std::string::npos) << anfragen[1];
    // The jar was still empty when the first request went out.
    EXPECT_EQ(anfragen[0].find("Cookie:"), std::string::npos);
}

TEST(HttpAbruf, DownloadIntoAFileAndNoFileAboveTheLimit) {
    kvtest::TempFolder tmp;
    kvtest::HttpServer s;
    s.Setze("/bericht", {200, std::string(100000, 'q'), "", 0});
    s.Setze("/fehlt", {404, "Fehlerseite", "", 0});
    const std::string datei = tmp.path() + "/bericht.adi";
    THttpAnfrage a;
    a.Adresse = U(s.Basis() + "/bericht");
    a.ZielDatei = U(datei);
    THttpAntwort r = HoleHttp(a);
    EXPECT_TRUE(r.Ok);
    // With a target file the body goes only there; Bytes then tells how much came.
    EXPECT_TRUE(r.Inhalt.empty());
    EXPECT_EQ(r.Bytes, 100000);
    std::ifstream f(datei, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    EXPECT_EQ(ss.str(), std::string(100000, 'q'));
    // An error page is kept as the server sent it; a body above the limit leaves no file.
    a.Adresse = U(s.Basis() + "/fehlt");
    EXPECT_FALSE(HoleHttp(a).Ok);
    EXPECT_TRUE(std::ifstream(datei).good());
    a.Adresse = U(s.Basis() + "/bericht");
    a.MaxBytes = 5000;
    EXPECT_FALSE(HoleHttp(a).Ok);
    // The path already held a file from the steps before, so this also shows that nothing older
    // stays behind after the failure.
    EXPECT_FALSE(std::ifstream(datei).good());
    // A file that cannot be created fails before anything is asked.
    a.ZielDatei = U(tmp.path() + "/fehlt/x.adi");
    // The folder fehlt does not exist below the temporary folder and is not created for the
    // download.
    EXPECT_FALSE(HoleHttp(a).Fehler.empty());
}

TEST(HttpAbruf, AJobEndsOnTheUiThreadAndAnAbortedOneStillEnds) {
    kvtest::HttpServer s;
    s.Setze("/seite", {200, "hallo", "", 0});
    s.Setze("/langsam", {200, "spaet", "", 3000});
    THttpAuftrag job;
    std::thread::id wo;
    std::string inhalt;
    THttpAnfrage a;
    a.Adresse = U(s.Basis() + "/seite");
    // The end call is run by CheckSynchronize on this thread, which is why it may write the
    // captured locals without a lock.
    ASSERT_TRUE(job.Starte(a, [&](THttpAntwort& r) {
        wo = std::this_thread::get_id();
        inhalt = r.Inhalt;
    }));
    EXPECT_TRUE(job.Laeuft());
    EXPECT_FALSE(job.Starte(a, nullptr));  // one request at a time
    // The end call needs this thread to keep calling CheckSynchronize. The loop stops as soon as
    // the job is done and gives up after 300 rounds, so a job that hangs fails the checks below
    // instead of blocking the test.
    for (int i = 0; i < 300 && job.Laeuft(); ++i) CheckSynchronize(10);
    EXPECT_EQ(wo, std::this_thread::get_id());
    EXPECT_EQ(inhalt, "hallo");
    // Aborted: the end call still comes, without an answer, soon.
    bool ende = false, ok = true;
    a.Adresse = U(s.Basis() + "/langsam");
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(job.Starte(a, [&](THttpAntwort& r) {
        ende = true;
        ok = r.Ok;
    }));
    job.Abbrechen();
    for (int i = 0; i < 300 && job.Laeuft(); ++i) CheckSynchronize(10);
    EXPECT_TRUE(ende);
    EXPECT_FALSE(ok);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(2000));
    // A job that goes away while its request runs never calls its end.
    bool spaet = false;
    {
        THttpAuftrag weg;
        // The request still points to /langsam, so it is waiting for its answer when the job is
        // destroyed at the end of the block.
        weg.Starte(a, [&](THttpAntwort&) { spaet = true; });
    }
    // Gives an end call that was queued in spite of this the chance to run and be noticed.
    CheckSynchronize(50);
    EXPECT_FALSE(spaet);
}

}  // namespace

namespace {

TEST(HttpAbruf, ProgressShortAnswersAndReadyBodies) {
    kvtest::TempFolder tmp;
    kvtest::HttpServer s;
    kvtest::HttpServer::Antwort gross{200, std::string(300000, 'g'), "", 0};
    // 300000 bytes in blocks of 50000 make six sends with a pause after each, so the body does not
    // arrive all at once and progress can be reported more than once.
    gross.Block = 50000;
    gross.BlockPauseMs = 5;
    s.Setze("/gross", gross);
    kvtest::HttpServer::Antwort kurz{200, std::string(1000, 'k'), "", 0};
    // The server announces 5000 bytes, sends 1000 and closes the connection, so 4000 are missing.
    kurz.LaengeAngabe = 5000;
    s.Setze("/kurz", kurz);
    s.Setze("/form", {200, "angekommen", "", 0});

    // Progress comes with growing counts and the announced length; the request is HTTP/1.1.
    std::vector<std::pair<long long, long long>> stand;
    THttpAnfrage a;
    a.Adresse = U(s.Basis() + "/gross");
    a.ZielDatei = U(tmp / "g.bin");
    a.Fortschritt = [&](long long g, long long t) { stand.push_back({g, t}); };
    THttpAntwort r = HoleHttp(a);
    ASSERT_TRUE(r.Ok);
    EXPECT_EQ(r.Laenge, 300000);
    ASSERT_GE(stand.size(), 2u);
    // Strictly growing: a report that repeats the previous count fails.
    for (size_t i = 1; i < stand.size(); ++i) EXPECT_GT(stand[i].first, stand[i - 1].first);
    EXPECT_EQ(stand.back(), std::make_pair(300000LL, 300000LL));
    // Searching backwards from position 0 can match only at the very start, so this tests for a
    // prefix.
    EXPECT_EQ(s.Anfragen()[0].rfind("GET /gross HTTP/1.1\r\n", 0), 0u);

    // Short of its Content-Length: a failure, and what came stays in the file.
    a.Adresse = U(s.Basis() + "/kurz");
    a.ZielDatei = U(tmp / "k.bin");
    a.Fortschritt = nullptr;
    r = HoleHttp(a);
    EXPECT_FALSE(r.Ok);
    // The status alone does not show a broken transfer: it is still 200, because the head arrived
    // whole.
    EXPECT_FALSE(r.Uebertragen);
    EXPECT_EQ(r.Status, 200);
    std::ifstream k(tmp / "k.bin", std::ios::binary);
    std::stringstream ks;
    ks << k.rdbuf();
    EXPECT_EQ(ks.str(), std::string(1000, 'k'));

    // A ready body with its own header lines, sent as UTF-8 bytes.
    THttpAnfrage p;
    p.Adresse = U(s.Basis() + "/form");
    p.Post = true;
    p.MitKoerper = true;
    // The literal is split because a hex escape takes in all hex digits that follow: without the
    // break, the 1 of "1X" would become part of \x96. The body is expected on the wire byte for
    // byte, with no further encoding.
    p.Koerper = "call=D\xC3\x96" "1X&x=1";
    p.Kopfzeilen = {"User-Agent: Korvane", "Content-Type: application/x-www-form-urlencoded; charset=utf-8"};
    EXPECT_EQ(HoleHttp(p).Inhalt, "angekommen");
    const std::string anfrage = s.Anfragen().back();
    EXPECT_NE(anfrage.find("\r\nUser-Agent: Korvane\r\n"), std::string::npos);
    EXPECT_NE(anfrage.find("charset=utf-8"), std::string::npos);
    EXPECT_NE(anfrage.find("\r\n\r\ncall=D\xC3\x96" "1X&x=1"), std::string::npos);
}

TEST(HttpAbruf, AStalledAnswerEndsAtItsTime) {
    kvtest::HttpServer s;
    kvtest::HttpServer::Antwort haengt{200, "spaet", "", 0};
    // Unlike a delay set through VerzoegerungMs, this sends the head at once and holds back only
    // the body, so the client already has a status when it starts to wait.
    haengt.HaengtMs = 3000;
    s.Setze("/haengt", haengt);
    THttpAnfrage a;
    a.Adresse = U(s.Basis() + "/haengt");
    // Far below the 3000 ms stall, so it is this limit that has to end the call, with an error
    // text.
    a.ZeitMs = 300;
    const auto start = std::chrono::steady_clock::now();
    const THttpAntwort r = HoleHttp(a);
    EXPECT_FALSE(r.Ok);
    EXPECT_FALSE(r.Fehler.empty());
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(2000));
}

}  // namespace
