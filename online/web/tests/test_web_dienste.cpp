// kv-test-lock: keyring
#include "online/web/inet_ss.h"
#include "online/web/mapi_mail.h"
#include "online/web/web_ss.h"

#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/registry_strings.h"
#include "foundation/message_boxes.h"
#include "foundation/ssobject.h"
#include "platform/rtl/mainthread.h"
#include "platform/rtl/textconv.h"
#include "platform/sys/credentials.h"
#include "platform/sys/shell.h"
#include "platform/sys/tests/common/ftp_server.h"
#include "platform/sys/tests/common/http_server.h"
#include "platform/sys/tests/common/temp_folder.h"
#include "platform/sys/zip_archiv.h"
#include "platform/vcl/clipbrd.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/stdctrls.h"
#include "ui/menus/fortschritt.h"
#include "ui/menus/internet_rolle.h"

#include <gtest/gtest.h>

#include <tuple>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include <sys/stat.h>

namespace {

String U(const std::string& s) { return Utf8ToString(s); }
std::string U8(const String& s) { return StringToUtf8(s); }

// A missing file reads as an empty text, so a log that no stub has written yet counts as having no
// calls.
std::string Lies(const std::string& pfad) {
    std::ifstream f(pfad, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}
// The stream is a temporary that closes at the end of the statement, so the content is complete
// when the next line uses the file.
void Schreibe(const std::string& pfad, const std::string& inhalt) { std::ofstream(pfad, std::ios::binary) << inhalt; }

// An executable script that appends its arguments, one a line, and a line "--" to `log`.
void Stub(const std::string& pfad, const std::string& log, const std::string& vorher = "") {
    // "$@" keeps arguments with blanks whole. An argument that contains a line break fills several
    // log lines, which the expected lists have to allow for.
    Schreibe(pfad, "#!/bin/sh\n" + vorher + "for a in \"$@\"; do printf '%s\\n' \"$a\" >> '" + log +
                       "'; done\necho -- >> '" + log + "'\n");
    ::chmod(pfad.c_str(), 0755);
}

// Waits (up to 3 s) until `log` holds `n` calls and answers their argument lists.
std::vector<std::vector<std::string>> Aufrufe(const std::string& log, size_t n) {
    std::vector<std::vector<std::string>> r;
    for (int i = 0; i < 300; ++i) {
        // The whole log is parsed anew in each round, because the stub may still have been writing
        // during the last one.
        r.clear();
        std::istringstream ss(Lies(log));
        std::vector<std::string> a;
        std::string z;
        while (std::getline(ss, z)) {
            // Arguments count as a call only once their closing "--" has been written, so a
            // half-written call is not reported.
            if (z == "--") {
                r.push_back(a);
                a.clear();
            } else {
                a.push_back(z);
            }
        }
        // Returns as soon as `n` calls are there, without watching for further ones.
        if (r.size() >= n) return r;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // After the 3 s whatever came is returned, so callers check the size. Asking for more calls
    // than expected uses the full wait to catch stray ones.
    return r;
}

kvtest::HttpServer::Antwort Seite(int status, const std::string& body, const std::string& kopf = "") {
    kvtest::HttpServer::Antwort a{status, body, kopf, 0};
    a.Grund = status == 200 ? "OK" : "Fehler";
    return a;
}

// The messages posted to every form.
class TMeldungen final : public IFormMeldungSink {
public:
    // The sink is registered for the life of the object; it has to exist before the reads whose
    // messages are to be counted.
    TMeldungen() { SetFormMeldungSink(this); }
    ~TMeldungen() override { SetFormMeldungSink(nullptr); }
    bool ScreenExists() const override { return true; }
    void PostToAllForms(const TFormMeldung& m) override {
        // Keeps only the web status messages and their first parameter; other messages to the
        // forms are dropped.
        if (m.Meldung == WM_KV_WEBSTATUS) status.push_back(int(m.wp));
    }
    std::vector<int> status;
};

// Protocol lines into a file of the test's own folder.
class TProtokoll {
public:
    TProtokoll() {
        // The switch is global, so its old value is kept and put back by the destructor.
        alt_ = ProtokollAktiv;
        ProtokollAktiv = true;
        TProtokollHooks h;
        const std::string ordner = tmp_.path();
        // The folder name is captured by value, so the hook does not depend on this object.
        h.TempFolder = [ordner] { return U(ordner); };
        SetProtokollHooks(h);
    }
    ~TProtokoll() {
        ProtokollAktiv = alt_;
        SetProtokollHooks(TProtokollHooks());
    }
    // Read from the file at each call, so lines written since the last check are included.
    std::string Text() const { return Lies(ProtokollDateiPfad()); }
    bool Hat(const std::string& s) const { return Text().find(s) != std::string::npos; }

private:
    kvtest::TempFolder tmp_;
    bool alt_ = false;
};

void WarteAuf(TAsync& job) {
    // The loop has to run CheckSynchronize, as this thread delivers the end procedures itself. It
    // gives up after 500 rounds and leaves the judgement to the checks that follow.
    for (int i = 0; i < 500 && !job.async_frei; ++i) CheckSynchronize(10);
}

// Tells the memories apart by their protocol lines and by the server's request count, which must
// stay the same whenever a read is answered from memory.
TEST(WebSSReadFile, TheLastReadAndTheCallBookMemoryAnswerWithoutARequest) {
    kvtest::TempFolder tmp;
    kvtest::HttpServer s;
    TMeldungen meldungen;
    TProtokoll prot;
    s.Setze("/a", Seite(200, "Seite A"));
    s.Setze("/b", Seite(200, "Seite B"));
    s.Setze("/qrz/DL1AB", Seite(200, "Call DL1AB"));
    // Forgets the last address of earlier tests, so the first read really goes to the server.
    WebSS().resetLastURL();
    const String a = U(s.Basis() + "/a"), b = U(s.Basis() + "/b"), q = U(s.Basis() + "/qrz/DL1AB");
    const String f1 = U(tmp / "eins.htm"), f2 = U(tmp / "zwei.htm");
    ASSERT_TRUE(WebSS().ReadFile(a, f1));
    // One real read posts one status message with the value 1.
    EXPECT_EQ(meldungen.status, std::vector<int>{1});
    // The same address into the same file: from memory, no request, no status message.
    ASSERT_TRUE(WebSS().ReadFile(a, f1));
    EXPECT_TRUE(prot.Hat("webss readfile:" + U8(a) + "-------->cacheexit2:" + U8(f1)));
    EXPECT_EQ(s.Anfragen().size(), 1u);
    EXPECT_EQ(meldungen.status.size(), 1u);
    // Forced: read anew.
    ASSERT_TRUE(WebSS().ReadFile(a, f1, false, String(), 0, true, true));
    // The forced read is the second request, although address and file are the same as before.
    EXPECT_EQ(s.Anfragen().size(), 2u);
    // Into another file: the remembered one is renamed.
    ASSERT_TRUE(WebSS().ReadFile(a, f2));
    EXPECT_TRUE(prot.Hat("-------->cacheexit3:" + U8(f2)));
    // The remembered file was moved and not copied: the old name is gone and the content stands
    // under the new one.
    EXPECT_FALSE(std::filesystem::exists(U8(f1)));
    EXPECT_EQ(Lies(U8(f2)), "Seite A");
    EXPECT_EQ(s.Anfragen().size(), 2u);

    // A call-book page read again after another address: the call-book memory answers, also when
    // a new read is forced.
    ASSERT_TRUE(WebSS().ReadFile(q, U(tmp / "q1.htm")));
    // This read makes /b the last address, so the next read of the call-book page cannot be
    // answered by the last-address memory.
    ASSERT_TRUE(WebSS().ReadFile(b, U(tmp / "b.htm")));
    // Counted here, after both pages were fetched, so the comparison at the end sees only the
    // repeated read.
    const size_t vorher = s.Anfragen().size();
    ASSERT_TRUE(WebSS().ReadFile(q, U(tmp / "q2.htm"), false, String(), 0, true, true));
    EXPECT_TRUE(prot.Hat("-------->cacheexit5:" + U8(U(tmp / "q2.htm"))));
    EXPECT_EQ(Lies(tmp / "q2.htm"), "Call DL1AB");
    EXPECT_EQ(s.Anfragen().size(), vorher);
}

// Covers both kinds of failure, an error status and a body that ends too early, and checks that
// neither is remembered as a good read.
TEST(WebSSReadFile, AFailedReadIsFetchedAnewAndSaysSo) {
    kvtest::TempFolder tmp;
    kvtest::HttpServer s;
    TMeldungen meldungen;
    TProtokoll prot;
    s.Setze("/kaputt", Seite(500, "<title>500</title>"));
    kvtest::HttpServer::Antwort kurz = Seite(200, "halb");
    // Announces 1000 bytes for a body of 4, so the status is 200 but the transfer is incomplete.
    kurz.LaengeAngabe = 1000;
    s.Setze("/kurz", kurz);
    const String datei = U(tmp / "x.htm");
    for (const char* pfad : {"/kaputt", "/kurz"}) {
        // The password stands in the address so that the last check can prove it stays out of the
        // protocol.
        const String url = U(s.Basis() + pfad + "?login=dl1ab&password=geheim");
        const size_t vorher = s.Anfragen().size();
        EXPECT_FALSE(WebSS().ReadFile(url, datei)) << pfad;
        EXPECT_FALSE(WebSS().ReadFile(url, datei)) << pfad;
        // Two reads of the same address and file made two requests, so the failed first one was
        // not taken from memory.
        EXPECT_EQ(s.Anfragen().size(), vorher + 2) << pfad;
        EXPECT_TRUE(WebSS().lastineturl.empty());
    }
    // The error page is still there for the callers' own checks.
    EXPECT_EQ(Lies(U8(datei)), "halb");
    // Two reads of each of the two addresses, and each posts the status 0.
    EXPECT_EQ(meldungen.status, (std::vector<int>{0, 0, 0, 0}));
    EXPECT_TRUE(prot.Hat("-------->not ok: ")) << prot.Text();
    EXPECT_FALSE(prot.Hat("geheim"));
}

// Covers the rules that need no window: the time-out, the label text, and what InetPost sends for
// a form, for an empty form and for an address without a path.
TEST(InetSS, TimesDisplayTextsAndFormPosts) {
    // The rows show the three cases in order: a "qrz" address ignores the caller's 120000, 0 falls
    // back to 60000, and 5000 is taken as given.
    struct Zeit {
        const char16_t* url;
        Integer ms;
        int erwartet;
    } zeiten[] = {{u"https://xml.QRZ.com/x", 120000, 50000}, {u"http://h/x", 0, 60000}, {u"http://h/x", 5000, 5000}};
    for (const Zeit& z : zeiten) EXPECT_EQ(TInetSS::LeseZeit(z.url, z.ms), z.erwartet) << U8(z.url);
    // The last row stays below the rounding limit: 1024 of 50000 bytes are 1 and 48.8 kB, shown as
    // 1 and 49, with the first figure padded to two places.
    struct Text {
        long long gelesen, erwartet;
        const char16_t* text;
        const char16_t* kb;
    } texte[] = {{150000, 2500000, u"Lade  100", u"2441 kB"},
                 {2500000, 2500000, u"Lade 2400", u"2441 kB"},
                 {1024, 50000, u"Lade  1", u"49 kB"}};
    for (const Text& t : texte)
        EXPECT_EQ(TInetSS::FortschrittText(u"Lade", t.gelesen, t.erwartet),
                  String(t.text) + u" " + Uebersetze(u"von") + u" " + t.kb)
            << t.gelesen;

    kvtest::HttpServer s;
    s.Setze("/post", Seite(200, "angenommen"));
    // The port of the address is kept; "https" inside the query changes nothing.
    const String url = U(s.Basis() + "/post?weiter=https");
    EXPECT_EQ(InetSS().InetPost(url, String(), u"call=DÖ1X&x=1", nullptr, 0), String(u"angenommen"));
    EXPECT_EQ(InetSS().InetPost(url, String(), String(), nullptr, 0), String(u"angenommen"));
    EXPECT_EQ(InetSS().InetPost(U("http://127.0.0.1:" + s.Basis().substr(17)), String(), u"x=1", nullptr, 0), String());
    const auto anfragen = s.Anfragen();
    ASSERT_EQ(anfragen.size(), 2u);
    EXPECT_EQ(anfragen[0].rfind("POST /post?weiter=https HTTP/1.1", 0), 0u);
    EXPECT_NE(anfragen[0].find("User-Agent: Korvane\r\n"), std::string::npos);
    // The literal is split because a hex escape takes in every hex digit that follows; unsplit,
    // the "1" would become part of \x96.
    EXPECT_NE(anfragen[0].find("\r\n\r\ncall=D\xC3\x96" "1X&x=1"), std::string::npos);
    // The empty form text made this one a GET, though it still carries the form content type.
    EXPECT_EQ(anfragen[1].rfind("GET /post", 0), 0u);
    EXPECT_NE(anfragen[1].find("Content-Type: application/x-www-form-urlencoded; charset=utf-8"), std::string::npos);
}

// Reads 2500000 bytes with all three controls and message handling, so the worker thread, the
// stepped display and the final display call all take part.
TEST(InetSS, AFileReadShowsItsProgressOnLabelAndBars) {
    kvtest::TempFolder tmp;
    kvtest::HttpServer s;
    kvtest::HttpServer::Antwort gross = Seite(200, std::string(2500000, 'x'));
    // 2500000 bytes in blocks of 200000 make 13 blocks; with the pauses between them the count
    // grows in steps while the display runs.
    gross.Block = 200000;
    gross.BlockPauseMs = 2;
    s.Setze("/gross", gross);
    TLabel label(nullptr);
    TProgressBar einzeln(nullptr), gesamt(nullptr);
    // The maximum lies above the file size, so the bar can hold the exact byte count that is
    // checked at the end.
    gesamt.SetMax(10000000);
    ASSERT_TRUE(InetSS()._GetInetFile(U(s.Basis() + "/gross"), U(tmp / "g.bin"), true, 0, u"Lade", &label, &einzeln,
                                      &gesamt, 0, true));
    EXPECT_EQ(std::filesystem::file_size(tmp / "g.bin"), 2500000u);
    // 2441 kB received are shown as 2400, since above 1000000 expected bytes the figure is cut to
    // hundreds.
    EXPECT_EQ(label.Caption(), u"Lade 2400 " + Uebersetze(u"von") + u" 2441 kB");
    EXPECT_EQ(einzeln.Position(), einzeln.Max());
    // The single steps add up to the whole file; without the last display call the remainder below
    // one refresh step would be missing.
    EXPECT_EQ(gesamt.Position(), 2500000);
}

// Sends each kind of address through the hook and compares what the recorded opener received with
// the expected form; refused ones must leave no call in the log.
TEST(WebSSOeffnen, AddressesDocumentsAndWhatIsRefused) {
    kvtest::TempFolder tmp;
    Stub(tmp / "oeffne", tmp / "log");
    // Puts the recording script in place of the desktop's opener, so nothing is really opened.
    kv::sys::SetShellOpenProgram(tmp / "oeffne");
    Schreibe(tmp / "brief.txt", "x");
    Schreibe(tmp / "prog", "#!/bin/sh\n");
    ::chmod((tmp / "prog").c_str(), 0755);
    // A starter file is refused for its kind, even though it is not marked executable here.
    Schreibe(tmp / "a.desktop", "[Desktop Entry]\nExec=rm -rf x\n");
    std::filesystem::create_directories(tmp / "ordner");
    struct Fall {
        String ein;
        std::string aus;  // empty: refused
    } faelle[] = {{u"dl1aa@x.de", "mailto:dl1aa@x.de"},
                  {u"MAILTO:x@y", "MAILTO:x@y"},
                  {u"https://a@b.c", "https://a@b.c"},
                  {u"DLØAA@x.de", "mailto:DL0AA@x.de"},
                  {U(tmp / "brief.txt"), tmp / "brief.txt"},
                  {U(tmp / "prog"), ""},
                  {U(tmp / "a.desktop"), ""},
                  {u"javascript:alert(1)", ""},
                  {u"file:///etc/passwd", ""},
                  {U(tmp / "fehlt.txt"), ""}};
    size_t n = 0;
    for (const Fall& f : faelle) {
        // Through the hook the module fills.
        ASSERT_TRUE(MessageDialogHooks().Go2Internet);
        MessageDialogHooks().Go2Internet(f.ein);
        // A refused address is not waited for. If it had gone out after all, the next size check
        // would find one call too many, and the check with 99 would catch the last ones.
        if (f.aus.empty()) continue;
        // The log grows through the whole test, so the count asked for rises with each accepted
        // address and the newest call is the last entry.
        const auto r = Aufrufe(tmp / "log", ++n);
        ASSERT_EQ(r.size(), n) << U8(f.ein);
        EXPECT_EQ(r.back(), std::vector<std::string>{f.aus}) << U8(f.ein);
    }
    // An empty address gives 0 and starts nothing.
    EXPECT_EQ(WebSS().Go2InternetWin(String(), 800, 600), 0);
    // The leading "explorer.exe " is taken off and the folder itself is given to the opener, as
    // the check below shows.
    EXPECT_NE(WebSS().Go2InternetWin(U("explorer.exe " + (tmp / "ordner")), 800, 600), 0);
    const auto r = Aufrufe(tmp / "log", n + 1);
    ASSERT_EQ(r.size(), n + 1);
    EXPECT_EQ(r.back(), std::vector<std::string>{tmp / "ordner"});
    EXPECT_EQ(Aufrufe(tmp / "log", 99).size(), n + 1);  // nothing refused went out
    // The opener is a setting of the whole process, so the script is taken out again before the
    // folder with it disappears.
    kv::sys::SetShellOpenProgram(std::string());
}

// Checks the contract of TAsync: a job that started calls its end procedure once, on the starting
// thread, and is free afterwards; a job that could not start never calls it.
TEST(AsyncJob, EveryPathEndsOnceAndLeavesTheJobFree) {
    kvtest::TempFolder tmp;
    kvtest::HttpServer s;
    s.Setze("/ok", Seite(200, "gut"));
    s.Setze("/fehler", Seite(500, "kaputt"));
    kvtest::HttpServer::Antwort langsam = Seite(200, "spaet");
    // The server waits 3000 ms while the job allows 1000, so this request runs into its time-out.
    langsam.VerzoegerungMs = 3000;
    s.Setze("/langsam", langsam);
    THTTPClient client;
    TAsync job;
    job.Init(&client, nullptr, false, false);
    struct Fall {
        const char* pfad;
        // `fehler` means that no answer came. The status 500 is an answer, so its row expects
        // false here and the 500 in StatusCode.
        bool fehler;
        long status;
    } faelle[] = {{"/ok", false, 200}, {"/fehler", false, 500}, {"/langsam", true, 0}};
    for (const Fall& f : faelle) {
        int enden = 0;
        std::thread::id wo;
        ASSERT_TRUE(job.Get(U(s.Basis() + f.pfad), nullptr, [&] {
            ++enden;
            // The thread is recorded inside the end procedure and compared with the test's own
            // thread afterwards.
            wo = std::this_thread::get_id();
        }, 1000));
        WarteAuf(job);
        // Twenty more rounds after the job is free give a second, unwanted end call the chance to
        // show up in the count.
        for (int i = 0; i < 20; ++i) CheckSynchronize(10);
        EXPECT_EQ(enden, 1) << f.pfad;
        EXPECT_EQ(wo, std::this_thread::get_id()) << f.pfad;
        EXPECT_EQ(job.async_Fehler, f.fehler) << f.pfad;
        EXPECT_EQ(job.StatusCode, f.status) << f.pfad;
        EXPECT_TRUE(job.async_frei) << f.pfad;
    }
    // Starts that cannot work: no end procedure, the job is free.
    int enden = 0;
    // The folder "fehlt" does not exist, so the target file cannot be created and the start itself
    // fails.
    EXPECT_FALSE(job.Download(U(s.Basis() + "/ok"), U(tmp / "fehlt/x.bin"), nullptr, [&] { ++enden; }, 1000));
    // An address that is not http is turned down at the start.
    EXPECT_FALSE(job.Get(u"file:///etc/passwd", nullptr, [&] { ++enden; }, 1000));
    for (int i = 0; i < 20; ++i) CheckSynchronize(10);
    EXPECT_EQ(enden, 0);
    EXPECT_TRUE(job.async_frei);

    // Progress reaches the UI thread with growing counts.
    kvtest::HttpServer::Antwort gross = Seite(200, std::string(400000, 'g'));
    // 400000 bytes in blocks of 50000 make 8 blocks; the pauses leave time for progress calls
    // between them.
    gross.Block = 50000;
    gross.BlockPauseMs = 5;
    s.Setze("/gross", gross);
    std::vector<Int64> stand;
    // The progress procedure reads the count from the job itself, as it gets no parameter.
    ASSERT_TRUE(job.Download(U(s.Basis() + "/gross"), U(tmp / "g.bin"), [&] { stand.push_back(job.Gelesen); },
                             [&] { ++enden; }, 5000));
    WarteAuf(job);
    // The refused starts above left the counter at 0, so 1 stands for this download alone.
    EXPECT_EQ(enden, 1);
    ASSERT_FALSE(stand.empty());
    EXPECT_TRUE(std::is_sorted(stand.begin(), stand.end()));
    // The last progress call has seen the full size, so a display driven by it ends complete.
    EXPECT_EQ(stand.back(), 400000);
}

// Sends the same form in three ways: as multipart, as form fields on the asynchronous road, and as
// one form text on the synchronous road, then checks a start that reaches nobody.
TEST(AsyncJob, PostBodiesAndTheSynchronousFallback) {
    kvtest::HttpServer s;
    s.Setze("/form", Seite(200, "gepostet"));
    THTTPClient http, net;
    TAsync job;
    // The last argument allows the synchronous fallback; `ohne` below gets false there and stays
    // asynchronous.
    job.Init(&http, &net, true, true);
    TMultipartFormData form;
    form.AddField(u"username", u"dl1ab");
    TStringList leer, zeilen;
    zeilen.Add(u"Text1=dl1ab");
    zeilen.Add(u"x=1");
    // Without the fallback an empty list sends the multipart form.
    TAsync ohne;
    ohne.Init(&http, &net, true, false);
    ASSERT_TRUE(ohne.Post(U(s.Basis() + "/form"), &form, &leer, nullptr, [] {}, true, 1000));
    WarteAuf(ohne);
    // The empty line list was passed over in favour of the multipart form, whose field stands in
    // the last request.
    EXPECT_NE(s.Anfragen().back().find("name=\"username\"\r\n\r\ndl1ab"), std::string::npos);
    // Asynchronous by the setting: the lines go as form fields, later.
    Setups().getExtern()->Web.asynchron = true;
    int spaeter = 0;
    ASSERT_TRUE(job.Post(U(s.Basis() + "/form"), &form, &zeilen, nullptr, [&] { ++spaeter; }, true, 1000));
    // Still 0 directly after the start, because the end procedure needs CheckSynchronize on this
    // thread, which WarteAuf runs.
    EXPECT_EQ(spaeter, 0);
    WarteAuf(job);
    EXPECT_EQ(spaeter, 1);
    // Synchronous with the fallback allowed: the lines go as one form text, the end procedure has
    // run when the start answers, and the start answers its success.
    Setups().getExtern()->Web.asynchron = false;
    int enden = 0;
    // No WarteAuf follows: on the synchronous road everything has happened by the time Post
    // returns.
    EXPECT_TRUE(job.Post(U(s.Basis() + "/form"), &form, &zeilen, nullptr, [&] { ++enden; }, true, 1000));
    EXPECT_EQ(enden, 1);
    EXPECT_TRUE(job.async_frei);
    EXPECT_EQ(job.ResponseStreamMem->ReadAll(), "gepostet");
    // The two lines were joined with "&" into one body.
    EXPECT_NE(s.Anfragen().back().find("\r\n\r\nText1=dl1ab&x=1"), std::string::npos);
    // Nobody there: False, no end procedure.
    EXPECT_FALSE(job.Post(u"http://127.0.0.1:1/x", &form, &zeilen, nullptr, [&] { ++enden; }, true, 1000));
    // The counter stays at 1 from the call before, so the failed start has not run the end
    // procedure.
    EXPECT_EQ(enden, 1);
    EXPECT_TRUE(job.async_frei);
}

// In test mode a Get and a Post each write their answer into one fixed file; the test follows that
// file and checks that an ordinary read leaves it as it was.
TEST(AsyncJob, TheTestModeWritesTheAnswerIntoTestHtm) {
    kvtest::TempFolder tmp;
    // A full copy of the folder settings, written back at the end, since the next line points the
    // temp folder into the test's own.
    const ToSetupDirs dirs = *Setups().getDirs();
    Setups().getDirs()->DirTemp = U(tmp.path()) + u"/";
    kvtest::HttpServer s;
    s.Setze("/seite", Seite(200, "<p>seite</p>"));
    s.Setze("/form", Seite(200, "<p>gepostet</p>"));
    THTTPClient client;
    TAsync job;
    job.Init(&client, nullptr, false, false);
    const std::string datei = U8(TAsync::TestDatei());
    // Makes sure that the test file lies below the redirected temp folder before anything is
    // written there.
    EXPECT_EQ(datei.substr(0, U8(Setups().DirTemp()).size()), U8(Setups().DirTemp()));
    int enden = 0;
    ASSERT_TRUE(job.Get(U(s.Basis() + "/seite"), nullptr, [&] { ++enden; }, 1000, true));
    WarteAuf(job);
    EXPECT_EQ(enden, 1);
    EXPECT_EQ(Lies(datei), "<p>seite</p>");
    TStringList zeilen;
    zeilen.Add(u"x=1");
    ASSERT_TRUE(job.Post(U(s.Basis() + "/form"), nullptr, &zeilen, nullptr, [&] { ++enden; }, false, 1000, true));
    WarteAuf(job);
    EXPECT_EQ(enden, 2);
    // The second answer replaced the first; it was not added to it.
    EXPECT_EQ(Lies(datei), "<p>gepostet</p>");
    // Outside test mode the answer stays in memory and the file is left alone.
    ASSERT_TRUE(job.Get(U(s.Basis() + "/seite"), nullptr, [&] { ++enden; }, 1000));
    WarteAuf(job);
    EXPECT_EQ(job.ResponseStreamMem->ReadAll(), "<p>seite</p>");
    // Still the posted answer: the read before it went into memory only.
    EXPECT_EQ(Lies(datei), "<p>gepostet</p>");
    *Setups().getDirs() = dirs;
}

// Follows a download through WebSS and then through the internet role, each time to its end on
// this thread.
TEST(WebSSAsync, DownloadFileEndsOnTheUiThreadAndAnUncreatableFileStartsNothing) {
    kvtest::TempFolder tmp;
    kvtest::HttpServer s;
    s.Setze("/bild.jpg", Seite(200, "JPEGDATEN"));
    // The target folder is missing. The next line shows that this is noticed before a request goes
    // out.
    EXPECT_FALSE(WebSS().Async_DownloadFile(U(s.Basis() + "/bild.jpg"), U(tmp / "fehlt/b.jpg"), nullptr, [] {}, 1000));
    EXPECT_TRUE(s.Anfragen().empty());
    bool ende = false;
    ASSERT_TRUE(WebSS().Async_DownloadFile(U(s.Basis() + "/bild.jpg"), U(tmp / "b.jpg"), nullptr, [&] { ende = true; },
                                           10000));
    // The end procedure can only run inside CheckSynchronize, so the loop keeps calling it until
    // the flag is set or 300 rounds are over.
    for (int i = 0; i < 300 && !ende; ++i) CheckSynchronize(10);
    ASSERT_TRUE(ende);
    EXPECT_EQ(WebSS().FAsync_Status, 200);
    EXPECT_FALSE(WebSS().FAsync_Fehler);
    EXPECT_EQ(Lies(tmp / "b.jpg"), "JPEGDATEN");
    // The role the entry's call-book fetch uses goes the same way.
    ASSERT_TRUE(InternetRolle().Registriert());
    // "-" stands for "no answer yet". An empty text could not do that, because it is the answer of
    // a failed load, as the last check shows.
    std::string daten = "-";
    Internet().LadeDatei(U(s.Basis() + "/bild.jpg"), 10000, [&](const std::string& d) { daten = d; });
    for (int i = 0; i < 300 && daten == "-"; ++i) CheckSynchronize(10);
    EXPECT_EQ(daten, "JPEGDATEN");
    daten = "-";
    Internet().LadeDatei(U(s.Basis() + "/fehlt"), 10000, [&](const std::string& d) { daten = d; });
    for (int i = 0; i < 300 && daten == "-"; ++i) CheckSynchronize(10);
    EXPECT_EQ(daten, "");
}

// The first client logs in and gets a cookie; its next request must carry it, while a request
// through another client must not.
TEST(WebSSSynchron, CookiesStayWithTheirClient) {
    kvtest::TempFolder tmp;
    kvtest::HttpServer s;
    s.Setze("/login", Seite(200, "drin", "Set-Cookie: sitzung=k42; Path=/\r\n"));
    s.Setze("/seite", Seite(200, "seite"));
    // All three start empty. `eins` is reused for two requests and `zwei` serves one, so the
    // cookie can only travel inside `eins`.
    std::unique_ptr<THTTPClient> eins, zwei, leer;
    ASSERT_TRUE(WebSS().LadeDateiSynchron(eins, leer, U(s.Basis() + "/login"), U(tmp / "a")));
    ASSERT_TRUE(WebSS().LadeDateiSynchron(eins, leer, U(s.Basis() + "/seite"), U(tmp / "b")));
    ASSERT_TRUE(WebSS().LadeDateiSynchron(zwei, leer, U(s.Basis() + "/seite"), U(tmp / "c")));
    const auto a = s.Anfragen();
    ASSERT_EQ(a.size(), 3u);
    EXPECT_NE(a[1].find("Cookie: sitzung=k42"), std::string::npos);
    EXPECT_EQ(a[2].find("Cookie:"), std::string::npos);
}

// Covers a single unpacking, which manages its own progress window, and a series, whose window
// lives from LadeUndEntpackeInit to LadeUndEntpackeEnde.
TEST(WebSSEntpacken, AnArchiveUnpacksBelowItsTargetUnderAProgressWindow) {
    kvtest::TempFolder tmp;
    kvtest::HttpServer s;
    ASSERT_TRUE(SchreibeZip(U(tmp / "gut.zip"), {{"liste.txt", "eins"}, {"sub/zwei.txt", "zwei"}}));
    // The first entry points out of the target folder, the second is ordinary, so one archive
    // shows both how a bad entry is refused and that the rest is still unpacked.
    ASSERT_TRUE(SchreibeZip(U(tmp / "boese.zip"), {{"../evil", "x"}, {"ok.txt", "ok"}}));
    s.Setze("/gut.zip", Seite(200, Lies(tmp / "gut.zip")));
    s.Setze("/boese.zip", Seite(200, Lies(tmp / "boese.zip")));
    const String ziel = U(tmp / "ziel");
    // Without a series window the call opens its own and closes it, also after a failed read.
    EXPECT_TRUE(WebSS().LadeUndEntpackeExecute(U(s.Basis() + "/gut.zip"), U(tmp / "dl.zip"), ziel, u"Liste", 100));
    EXPECT_FALSE(WebSS().FortschrittWinCtrl_LadeUndEntpacke);
    EXPECT_EQ(Lies(tmp / "ziel/liste.txt"), "eins");
    EXPECT_EQ(Lies(tmp / "ziel/sub/zwei.txt"), "zwei");
    // The server knows no such archive, so the read fails; the window must be gone in this case
    // too.
    EXPECT_FALSE(WebSS().LadeUndEntpackeExecute(U(s.Basis() + "/fehlt.zip"), U(tmp / "dl.zip"), ziel, u"X", 100));
    EXPECT_FALSE(WebSS().FortschrittWinCtrl_LadeUndEntpacke);
    // In a series the window stays open and tells the last step.
    WebSS().LadeUndEntpackeInit(u"Serie", 2);
    ASSERT_TRUE(WebSS().FortschrittWinCtrl_LadeUndEntpacke);
    // False because of the refused entry, although ok.txt arrives in the target folder, as the
    // checks below show.
    EXPECT_FALSE(WebSS().LadeUndEntpackeExecute(U(s.Basis() + "/boese.zip"), U(tmp / "b.zip"), ziel, u"Böse", 100));
    // Inside a series even a failed step leaves the window open for the next one.
    ASSERT_TRUE(WebSS().FortschrittWinCtrl_LadeUndEntpacke);
    ASSERT_TRUE(WebSS().FortschrittWinCtrl_LadeUndEntpacke->FortschrittWinForm);
    EXPECT_EQ(WebSS().FortschrittWinCtrl_LadeUndEntpacke->FortschrittWinForm->lwaseinzeln->Caption(),
              Uebersetze(u"Fertig:") + u" Böse");
    WebSS().LadeUndEntpackeEnde();
    EXPECT_FALSE(WebSS().FortschrittWinCtrl_LadeUndEntpacke);
    EXPECT_EQ(Lies(tmp / "ziel/ok.txt"), "ok");
    // From the folder "ziel" the entry "../evil" would land here, one level up.
    EXPECT_FALSE(std::filesystem::exists(tmp / "evil"));
}

// Walks through the FTP download in order: resume a partial file, recover from one failure, give
// up after two, and refuse without a host.
TEST(WebSSFtp, APartialFileIsResumedKeptAsSikAfterAFailureAndASecondFailureAnswersFalse) {
    kvtest::TempFolder tmp;
    kvtest::FtpServer s("kunde", "abcdefghijkl");
    s.Setze("/korvane/daten.zip", "0123456789ABCDEFGHIJ");
    // Host and account name come from the settings and the password from the credential store, so
    // all three have to be in place before the first download.
    ASSERT_TRUE(SchreibeRegistryString(u"KV", u"7", kFtpHostWert, U(s.Host()), 0));
    ASSERT_TRUE(SchreibeRegistryString(u"KV", u"7", kFtpKontoWert, u"kunde", 0));
    ASSERT_TRUE(StorePassword(kFtpDienst, kFtpKonto, u"abcdefghijkl"));
    const String datei = U(tmp / "daten.zip");
    // Half of the 20 bytes are already there, so the resumed transfer has to ask the server to
    // start at byte 10.
    Schreibe(tmp / "daten.zip", "0123456789");
    EXPECT_TRUE(WebSS().DownloadFTP(u"/korvane/daten.zip", datei, true, true));
    EXPECT_EQ(Lies(tmp / "daten.zip"), "0123456789ABCDEFGHIJ");
    bool rest = false;
    // The full file alone would not prove a resume, as a fresh download gives the same content;
    // the REST command does.
    for (const std::string& b : s.Befehle()) rest = rest || b == "REST 10";
    EXPECT_TRUE(rest);
    // One failure: the partial file is kept aside and the file fetched anew.
    Schreibe(tmp / "daten.zip", "01234");
    // The server fails once, so the first attempt breaks and the second one succeeds.
    s.SetzeFehlschlaege(1);
    EXPECT_TRUE(WebSS().DownloadFTP(u"/korvane/daten.zip", datei, true, true));
    EXPECT_EQ(Lies(tmp / "daten.zip"), "0123456789ABCDEFGHIJ");
    // Only the first five characters are compared, so the check holds whatever the failed attempt
    // added behind them.
    EXPECT_EQ(Lies(tmp / "daten.zip.sik").substr(0, 5), "01234");
    // Two failures use up both attempts, and the call answers false.
    s.SetzeFehlschlaege(2);
    std::filesystem::remove(tmp / "daten.zip");
    EXPECT_FALSE(WebSS().DownloadFTP(u"/korvane/daten.zip", datei, true, true));
    // Without a host in the settings there is no download account.
    ASSERT_TRUE(SchreibeRegistryString(u"KV", u"7", kFtpHostWert, u"", 0));
    EXPECT_FALSE(WebSS().DownloadFTP(u"/korvane/daten.zip", datei, true, true));
    // Account and password are cleared again, as both stores outlive this test.
    ASSERT_TRUE(SchreibeRegistryString(u"KV", u"7", kFtpKontoWert, u"", 0));
    DeletePassword(kFtpDienst, kFtpKonto);
}

// The mail programs as argument-recording stubs first in PATH.
class MailFixture : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(tmp / "bin");
        Stub(tmp / "bin/xdg-email", tmp / "email.log");
        Stub(tmp / "bin/thunderbird", tmp / "tb.log");
        Stub(tmp / "bin/oeffne", tmp / "oeffne.log");
        kv::sys::SetShellOpenProgram(tmp / "bin/oeffne");
        // The folder with the stubs comes first, so they hide installed programs of the same name,
        // while the system folders stay reachable.
        pfad.emplace("PATH", tmp.path() + "/bin:/usr/bin:/bin");
        Standard("other.desktop");
        TMessageDialogHooks h = MessageDialogHooks();
        // The hooks are kept before the notice is replaced, so TearDown can put back exactly what
        // was there.
        alt = h;
        // Records each notice instead of showing a window that would wait for a user; the last
        // entry tells whether it was the kind with "weiter".
        h.Hinweis = [this](const String& caption, const String& ueberschrift, const String& text, bool weiter, bool) {
            boxen.push_back({U8(caption), U8(ueberschrift), U8(text), weiter ? "weiter" : "ok"});
            return false;
        };
        SetMessageDialogHooks(h);
        Schreibe(tmp / "a.adi", "A");
        // The quote and the comma in the name are on purpose: both have a meaning inside
        // Thunderbird's compose argument.
        Schreibe(tmp / "b's,x.adi", "B");
    }
    void TearDown() override {
        SetMessageDialogHooks(alt);
        kv::sys::SetShellOpenProgram(std::string());
        // Test cases switch this setting on, so it is reset for the next one.
        Setups().getQSL()->EMailProg6 = false;
    }
    // Replaces xdg-mime by a script that names this desktop file whatever it is asked, which
    // decides the mail program SendMail takes.
    void Standard(const std::string& desktop) {
        Schreibe(tmp / "bin/xdg-mime", "#!/bin/sh\necho " + desktop + "\n");
        ::chmod((tmp / "bin/xdg-mime").c_str(), 0755);
    }
    kvtest::TempFolder tmp;
    // Optional so that the environment can be changed in SetUp, when the folder is known, and be
    // replaced inside a test.
    std::optional<kvtest::ScopedEnv> pfad;
    TMessageDialogHooks alt;
    std::vector<std::vector<std::string>> boxen;
};

// The attachment is checked before any program starts: one notice names the missing file, and the
// mail log stays empty.
TEST_F(MailFixture, AMissingAttachmentIsNamedAndNothingStarts) {
    EXPECT_FALSE(WebSS().SendMail(u"S", u"T", String(), String(), String(), u"x@y.de", U(tmp / "fehlt.adi"), String(),
                                  String(), String(), true, false, false));
    ASSERT_EQ(boxen.size(), 1u);
    EXPECT_EQ(boxen[0][2], U8(Uebersetze(u"Datei nicht gefunden")) + " \"" + (tmp / "fehlt.adi") + "\"");
    // Waits the full 3 s, since no call is expected and a late one has to be noticed.
    EXPECT_TRUE(Aufrufe(tmp / "email.log", 1).empty());
}

// Everything goes to Thunderbird in a single argument whose fields are quoted and separated by
// commas, so these characters must be escaped inside the values.
TEST_F(MailFixture, ThunderbirdGetsOneComposeArgumentThatNoQuoteOrCommaCanEnd) {
    Standard("thunderbird.desktop");
    ASSERT_TRUE(WebSS().SendMail(u"It's a, test", u"Zeile1%0D%0AZeile2", String(), String(), String(), u"lotw@x.org",
                                 U(tmp / "a.adi"), String(), U(tmp / "b's,x.adi"), String(), true, false, false));
    const auto r = Aufrufe(tmp / "tb.log", 1);
    ASSERT_EQ(r.size(), 1u);
    ASSERT_EQ(r[0].size(), 2u);
    EXPECT_EQ(r[0][0], "-compose");
    // A quote becomes %27, a comma %2C and the percent sign itself %25, so the caller's "%0D%0A"
    // arrives as "%250D%250A".
    EXPECT_EQ(r[0][1], "to='lotw@x.org',attachment='file://" + (tmp / "a.adi") + ",file://" + tmp.path() +
                           "/b%27s%2Cx.adi',subject='It%27s a%2C test',body='Zeile1%250D%250AZeile2'");
    EXPECT_TRUE(boxen.empty());  // no notice for Thunderbird
}

// Follows the two other roads: first xdg-email with the notice and the file on the clipboard, then
// the mailto link when the mail interface is switched off.
TEST_F(MailFixture, OtherMailProgramsGetTheNoticeTheClipboardAndXdgEmail) {
    ASSERT_TRUE(WebSS().SendMail(u"Log", u"Hallo%0D%0AWelt", String(), String(), String(), u"up@x.org", U(tmp / "a.adi"),
                                 String(), String(), String(), true, true, false));
    ASSERT_EQ(boxen.size(), 1u);
    EXPECT_EQ(boxen[0][0], U8(Uebersetze(u"E-Mail")));
    EXPECT_EQ(boxen[0][1], U8(Uebersetze(u"Datei versenden")));
    // Two line breaks separate three parts of the notice.
    EXPECT_EQ(std::count(boxen[0][2].begin(), boxen[0][2].end(), '\n'), 2);  // texts A, B and C
    EXPECT_EQ(boxen[0][3], "weiter");
    EXPECT_EQ(Clipboard()->Files(), std::vector<String>{U(tmp / "a.adi")});
    const auto r = Aufrufe(tmp / "email.log", 1);
    ASSERT_EQ(r.size(), 1u);
    // "Hallo\r" and "Welt" are one argument: the escaped line break was decoded to CR LF, and the
    // log splits the text at the LF.
    const std::vector<std::string> erwartet{"--utf8", "--subject", "Log", "--body", "Hallo\r", "Welt", "--attach",
                                            tmp / "a.adi", "up@x.org"};
    EXPECT_EQ(r[0], erwartet);

    // Without the mail interface the link goes to the opener.
    Setups().getQSL()->EMailProg6 = true;
    ASSERT_TRUE(WebSS().SendMail(u"S", u"B", String(), String(), String(), u"x@y.de", String(), String(), String(),
                                 String(), true, false, false));
    const auto o = Aufrufe(tmp / "oeffne.log", 1);
    ASSERT_EQ(o.size(), 1u);
    // The link carries subject and text, and no call of xdg-email is involved.
    EXPECT_EQ(o[0], std::vector<std::string>{"mailto:x@y.de?subject=S&Body=B"});
}

// Drives TMAPIMail directly: how recipient lines are sorted, how attachment names are found, the
// exact argument order, and the result codes 0 and -1.
TEST_F(MailFixture, MapiMailRecipientsNamesAndItsResultCodes) {
    TMAPIMail m(nullptr);
    EXPECT_TRUE(m.EditDialog);
    m.Recipients().Add(u"cc:a@b.de");
    m.Recipients().Add(u"Bcc:c@d.de");
    m.Recipients().Add(u"e@f.de");
    m.Attachments().Add(U(tmp / "a.adi"));
    m.Attachments().Add(U(tmp / "b's,x.adi"));
    // One name for two files, so the second one has to fall back to its file name.
    m.AttachmentNames().Add(u"Bericht");
    const auto e = m.Empfaenger();
    ASSERT_EQ(e.size(), 3u);
    EXPECT_EQ(e[0].Art, TMAPIMail::eCC);
    EXPECT_EQ(e[0].Adresse, String(u"a@b.de"));
    EXPECT_EQ(e[1].Art, TMAPIMail::eBCC);
    EXPECT_EQ(e[1].Name, String(u"c@d.de"));
    EXPECT_EQ(e[2].Art, TMAPIMail::eAn);
    EXPECT_EQ(m.AnhangNamen(), (std::vector<String>{u"Bericht", u"b's,x.adi"}));
    EXPECT_TRUE(m.Send());
    EXPECT_EQ(m.LastError(), 0);
    const auto r = Aufrufe(tmp / "email.log", 1);
    ASSERT_EQ(r.size(), 1u);
    // Copies stand with their options, and the plain recipient comes last although it was added
    // after them only by chance of this test; the display name "Bericht" does not appear among the
    // arguments.
    EXPECT_EQ(r[0], (std::vector<std::string>{"--utf8", "--attach", tmp / "a.adi", "--attach", tmp / "b's,x.adi",
                                              "--cc", "a@b.de", "--bcc", "c@d.de", "e@f.de"}));
    std::filesystem::remove(tmp / "bin/xdg-email");
    pfad.reset();
    // The system folders are left out this time, so an installed xdg-email cannot be found in
    // place of the removed stub.
    pfad.emplace("PATH", tmp.path() + "/bin");
    EXPECT_FALSE(m.Send());
    EXPECT_EQ(m.LastError(), -1);
}

// Checks the required fields one by one, then a complete mail with two files, and finally a mail
// whose text comes from an HTML file.
TEST_F(MailFixture, TheDirectMailsNeedRecipientSubjectAndTextAndCarryTheirFiles) {
    // Each row leaves out one of recipient, subject and text, so each test for an empty field is
    // reached on its own.
    for (const auto& [an, betreff, text] : {std::tuple{u"", u"S", u"T"}, std::tuple{u"x@y.de", u"", u"T"},
                                            std::tuple{u"x@y.de", u"S", u""}})
        EXPECT_FALSE(WebSS().SendeMailOutlook(an, u"me@x.de", betreff, U(tmp / "a.adi"), String(), text, false));
    EXPECT_TRUE(Aufrufe(tmp / "email.log", 1).empty());
    // The "SMTP:" in front of the address is taken off before it reaches the mail program, as the
    // expected arguments show.
    ASSERT_TRUE(WebSS().SendeMailOutlook(u"SMTP:x@y.de", u"me@x.de", u"Karte", U(tmp / "a.adi"), U(tmp / "b's,x.adi"),
                                         u"<p>Hallo</p>", true));
    auto r = Aufrufe(tmp / "email.log", 1);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0], (std::vector<std::string>{"--utf8", "--subject", "Karte", "--body", "<p>Hallo</p>", "--attach",
                                              tmp / "a.adi", "--attach", tmp / "b's,x.adi", "x@y.de"}));
    // The HTML file's lines become one body; a file that is not there sends nothing.
    Schreibe(tmp / "brief.htm", "<html>\n<body>Gruss</body>\n</html>\n");
    ASSERT_TRUE(WebSS().sendMail_OLE_HTML(u"x@y.de", u"Brief", U(tmp / "brief.htm")));
    // The log still holds the first mail, so this waits for two calls and looks at the second.
    r = Aufrufe(tmp / "email.log", 2);
    ASSERT_EQ(r.size(), 2u);
    // The three lines of the file are joined without a separator, so the body is one line.
    EXPECT_EQ(r[1], (std::vector<std::string>{"--utf8", "--subject", "Brief", "--body", "<html><body>Gruss</body></html>",
                                              "x@y.de"}));
    EXPECT_FALSE(WebSS().sendMail_OLE_HTML(u"x@y.de", u"Brief", U(tmp / "fehlt.htm")));
}

}  // namespace
