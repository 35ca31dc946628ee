// The eQSL client and controller against a service of the test's own on 127.0.0.1 that answers in
// the service's formats: the upload of one QSO (also through the eQSL worker's step and its
// marking), the two-post login with its nickname choice, the inbox download steps and the import
// hand-over, the record check against real card folders and an exclusion file, the card pictures,
// the settings record and the export with its protocol.
// kv-test-lock: keyring
#include "online/services/eqsl_client.h"
#include "online/services/eqsl_ctrl.h"

#include "core/facade/program_facade.h"
#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "online/services/extern_fkt.h"
#include "online/services/web_qso_austausch.h"
#include "platform/rtl/mainthread.h"
#include "platform/rtl/textconv.h"
#include "platform/sys/paths.h"
#include "platform/sys/tests/common/http_server.h"
#include "platform/sys/tests/common/temp_folder.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/extctrls.h"
#include "platform/gfx/printers.h"
#include "platform/vcl/forms.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"
#include "tables/qso/qso_finder.h"
#include "tables/qso/qso_tabelle.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <set>

namespace {

namespace fs = std::filesystem;

// Both helpers return UTF-8, since the test compares std::string throughout. T() sends the German
// text through Uebersetze, the same way the expected program texts are built, so the expectations
// do not hang on one fixed wording.
std::string U8(const String& s) { return StringToUtf8(s); }
std::string T(const char16_t* s) { return U8(Uebersetze(s)); }

// Binary mode keeps CRLF and picture bytes as they are. A file that cannot be opened gives an
// empty string, so comparing with non-empty content also proves that the file exists, while a
// check that a text is not found proves nothing about the file.
std::string Lies(const std::string& p) {
    std::ifstream f(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}
void Schreibe(const std::string& p, const std::string& inhalt) {
    fs::create_directories(fs::path(p).parent_path());
    // Opening the stream truncates an existing file, so a loop can write the next case over the
    // previous one without leftovers. The temporary stream is closed at the end of the statement,
    // before the code under test reads the file.
    std::ofstream(p, std::ios::binary) << inhalt;
}

// The value of a form field of a URL-encoded POST body, decoded.
std::string FormWert(const std::string& anfrage, const std::string& name) {
    // The body starts after the first empty line. A request without one counts as having an empty
    // body and ends in "(fehlt)" below.
    const size_t k = anfrage.find("\r\n\r\n");
    const std::string body = k == std::string::npos ? std::string() : anfrage.substr(k + 4);
    const size_t p = body.find(name + "=");
    // The marker keeps a field that was not sent apart from one sent with an empty value, which
    // returns an empty string.
    if (p == std::string::npos) return "(fehlt)";
    std::string w = body.substr(p + name.size() + 1);
    // For the last field find() gives npos, and substr then takes the rest of the body.
    w = w.substr(0, w.find('&'));
    std::string r;
    for (size_t i = 0; i < w.size(); ++i) {
        if (w[i] == '+')
            r += ' ';
        else if (w[i] == '%' && i + 2 < w.size()) {
            // Two hex digits become one byte: "%2F" gives stoi("2F", 16) = 47, a slash. Adding 2
            // to i here and 1 in the loop header steps over the whole escape. The size check above
            // lets a cut-off escape at the end, such as "%2", through as plain characters.
            r += char(std::stoi(w.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else
            r += w[i];
    }
    return r;
}

// Takes the part between the first two blanks of the request line, query included. For "GET /x
// HTTP/1.1" the blanks are at 3 and 6, so substr(4, 2) gives "/x". Because the query is part of
// the result, Anfragen() can also filter by a parameter such as "Callsign=G5AA".
std::string Pfad(const std::string& anfrage) {
    const size_t a = anfrage.find(' '), b = anfrage.find(' ', a + 1);
    return anfrage.substr(a + 1, b - a - 1);
}

// The third argument is raw header text. Callers end each header line in it with CRLF themselves,
// as the Set-Cookie lines in Anmeldung() do.
kvtest::HttpServer::Antwort A(int status, std::string body, std::string kopf = std::string()) {
    kvtest::HttpServer::Antwort a;
    a.Status = status;
    a.Body = std::move(body);
    a.Kopf = std::move(kopf);
    return a;
}

// This page holds neither "Select one" nor "EnteredPassword", the two texts by which Anmeldung()
// tells a nickname list and a refused login from an accepted one.
const std::string kAngemeldet = "<html>Welcome DL1AA</html>\r\n";
const std::string kAdiKopf = "ADIF 3 Export from eQSL.cc\r\nReceived eQSLs for DL1AA\r\n<PROGRAMID:4>eQSL\r\n<EOH>\r\n";

// Builds one ADIF record whose length prefixes are computed from the values, so "G1AA" becomes
// <CALL:4>G1AA. The date length is fixed at 8, so the date has to be given as yyyymmdd; the time
// may have four or six digits, and tests use both.
std::string Satz(const std::string& call, const std::string& datum, const std::string& zeit, const std::string& band = "20M",
                 const std::string& mode = "SSB") {
    return "<CALL:" + std::to_string(call.size()) + ">" + call + "<QSO_DATE:8>" + datum + "<TIME_ON:" +
           std::to_string(zeit.size()) + ">" + zeit + "<BAND:" + std::to_string(band.size()) + ">" + band + "<MODE:" +
           std::to_string(mode.size()) + ">" + mode + "<EOR>\r\n";
}

// The fixture points the program's global eQSL host, folders and dialogs at local replacements and
// puts them back afterwards. The project, the client and the queues outlive a single test, so
// SetUp() also sets or clears what an earlier test may have left in them. Dialog texts land in
// boxen and opened pages in geoeffnet, where the tests read them.
class EQSL : public ::testing::Test {
protected:
    void SetUp() override {
        lb = Projecte().aktProject;
        ASSERT_NE(lb, nullptr);
        altHost = EQSLHost;
        EQSLHost = Utf8ToString(dienst.Basis().substr(7));
        Setups().getExtern()->Web.https_alle = false;
        lb->setwebdbcall(eExternWebDBEQSL, u"DL1AA");
        ASSERT_TRUE(lb->setwebdbpasswort(eExternWebDBEQSL, u"geheim"));
        lb->setwebdbspezial(eExternWebDBEQSL, u"Home");
        lb->setEqslnurneu(false);
        lb->seteqslordner(String());
        lb->Change(eDBChangeStd);
        // The copies of both settings records are taken before the folders below are redirected.
        // Taken later, they would make TearDown() restore the temporary folders instead of the
        // earlier values.
        weitere = *Setups().getWeitere();
        dirs = *Setups().getDirs();
        Setups().getDirs()->DirEQSLKarten = Utf8ToString(tmp / "karten");
        Setups().getDirs()->DirImport = Utf8ToString(tmp / "import");
        Setups().getDirs()->DirExport = Utf8ToString(tmp / "export");
        fs::create_directories(tmp / "import");
        fs::create_directories(tmp / "export");
        alt = MessageDialogHooks();
        // The new hooks start as a copy of the old ones, so a hook not replaced here keeps its
        // previous function. The replaced ones capture this fixture and therefore must not stay
        // installed after it.
        TMessageDialogHooks h = alt;
        h.Fehler = [this](const String& s) { boxen.push_back(U8(s)); };
        h.Hinweis = [this](const String&, const String& u, const String& t, bool, bool) {
            boxen.push_back(U8(u) + ": " + U8(t));
            return false;
        };
        h.JaNeinFrage = [this](const String&, const String& u, const String&, bool, bool) {
            boxen.push_back("?" + U8(u));
            // The answer is read from ja at the time of the question, so a test can switch it
            // between two runs; it starts as false.
            return ja ? 6 : 7;
        };
        h.Go2Internet = [this](const String& z) { geoeffnet.push_back(U8(z)); };
        SetMessageDialogHooks(h);
        TdbwebeQSL& c = EQSLClient();
        // The client behind EQSLClient() is shared by all tests here. A cookie kept from an
        // earlier test would change which login page the service answers with, and an old login
        // result could pass for the new one.
        c.LeereKekse();
        c.LastResultLogin = 0;
        c.WarteProVersuchMs = 1;
        // These names are reused by every run, so a download left over in the program's temporary
        // folder could be read as the result of the current test. The same holds for the picture
        // copies in FotosNeu.
        DeleteFile(Setups().DirTemp() + u"eqsl.adi");
        for (const char* n : {"eqslb.tmp", "eqslaDL1AA.tmp"}) DeleteFile(Setups().DirTemp() + Utf8ToString(n));
        fs::remove_all(U8(Setups().DirTemp() + u"FotosNeu"));
    }
    void TearDown() override {
        // The hooks go back first, since their lambdas point into this fixture, which is destroyed
        // right after TearDown().
        SetMessageDialogHooks(alt);
        EQSLHost = altHost;
        *Setups().getWeitere() = weitere;
        *Setups().getDirs() = dirs;
        // The tests store a lambda here that refers to their local variables, and it must not be
        // called once the test has returned.
        EQSLImportAssistent = nullptr;
        ExternFkt().eQSL_warteschlangeauto.clear();
        ExternFkt().eQSL_kopie.clear();
    }
    // Sets the login pages: the first post answers `erste` and a cookie (with the login cookie when
    // it needs no nickname choice); the second post (which carries that cookie) the logged-in page
    // with the login cookie.
    void Anmeldung(const std::string& erste) {
        // A nickname list and a password form shown again both mean that the account is not logged
        // in yet, so neither gets the login cookie. Tests that bind the inbox page to "login=ok"
        // rely on this: without an accepted login the client does not get that page.
        const bool liste = erste.find("Select one") != std::string::npos, abgelehnt = erste.find("EnteredPassword") != std::string::npos;
        dienst.Setze("/QSLCard/LoginFinish.cfm",
                     A(200, erste, std::string("Set-Cookie: schritt=1; Path=/\r\n") +
                                       (liste || abgelehnt ? "" : "Set-Cookie: login=ok; Path=/\r\n")));
        // This answer depends on the cookie alone, not on the posted fields. A client that still
        // holds "schritt=1" from an earlier run gets the logged-in page on its first post, so a
        // test that needs the page in erste again has to empty the cookie jar first.
        dienst.SetzeMitKeks("/QSLCard/LoginFinish.cfm", "schritt=1", A(200, kAngemeldet, "Set-Cookie: login=ok; Path=/\r\n"));
    }
    // Filters everything the service has received since the test began, earlier runs included.
    // Tests with several runs therefore note the count before a run and look at the requests after
    // it.
    std::vector<std::string> Anfragen(const std::string& pfadTeil) {
        std::vector<std::string> r;
        for (const std::string& a : dienst.Anfragen())
            if (Pfad(a).find(pfadTeil) != std::string::npos) r.push_back(a);
        return r;
    }
    // Runs the message loop until `fertig` or 20 s.
    void Warte(const bool& fertig) {
        // The flag is taken by reference because the callback changes it while this loop runs.
        // Both calls in the loop are needed to let work reach the UI thread: one handles messages,
        // the other runs the calls queued by other threads and waits up to 5 ms for them.
        const auto ende = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!fertig && std::chrono::steady_clock::now() < ende) {
            Application->ProcessMessages();
            CheckSynchronize(5);
        }
        // A fatal assertion in a helper leaves the helper alone. After a timeout the test is
        // marked as failed, but the calling test goes on with its next line.
        ASSERT_TRUE(fertig);
    }
    std::string Karten(const std::string& rel = "") { return tmp / ("karten/" + rel); }
    std::string AusschlussDatei() { return U8(TEQSLCtrl::AusschlussDatei(lb)); }

    kvtest::HttpServer dienst;
    kvtest::TempFolder tmp;
    TdbProject* lb = nullptr;
    String altHost;
    ToSetupWeitere weitere;
    ToSetupDirs dirs;
    TMessageDialogHooks alt;
    std::vector<std::string> boxen, geoeffnet;
    bool ja = false;
};

// ---- upload ------------------------------------------------------------------------------------

TEST_F(EQSL, TheUploadPostsTheTrimmedRecordAndReadsTheVerdict) {
    // One service answer with the error flag and the message the client should make of it.
    struct Fall {
        std::string antwort;
        bool fehler;
        std::string meldung;
    };
    const std::string eingetragen = T(u"QSO eingetragen"), datum = T(u"Falsche Datumsangabe"), mode = T(u"Falsche Modeangabe");
    // A warning sets the error flag even though the record was added, while a bare result line, as
    // in the test call part below, does not. In the second answer the mode error comes first but
    // the date text leads the message, so the texts follow the client's order and not the
    // service's. Line breaks vanish from the message, and a leading line of markup is dropped
    // while a tag inside a text line stays.
    for (const Fall& f : std::vector<Fall>{
             {"<HTML>\r\nWarning: Y=2024\r\nResult: 1 out of 1 records added\r\n</HTML>\r\n", true,
              eingetragen + " : Warning: Y=2024Result: 1 out of 1 records added"},
             {"Error: Bad Mode\r\nError: Bad QSO Date\r\n", true,
              datum + " : " + mode + " : Error: Bad ModeError: Bad QSO Date"},
             {"<b>html</b>\r\nText mit <b> spaeter\r\n", false, "Text mit <b> spaeter"},
         }) {
        SCOPED_TRACE(f.antwort);
        dienst.Setze("POST /qslcard/ImportADIF.cfm", A(200, f.antwort));
        // The flag starts as the opposite of the expected value and the message with a foreign
        // text, so the checks pass only when the call really sets both.
        bool fehler = !f.fehler;
        String meldung = u"alt";
        String grund;
        // Call, password and nickname come with blanks around them. The expected record further
        // down counts the trimmed values, 6 for "geheim" and not 8, so a length taken before
        // trimming would show.
        ASSERT_TRUE(EQSLFkt().SendeQSOPrim(u" DL1AA ", u" geheim ", u" Home ", u"<CALL:4>G1AA<EOR>", fehler, meldung, &grund))
            << U8(grund);
        EXPECT_EQ(fehler, f.fehler);
        EXPECT_EQ(U8(meldung), f.meldung);
    }
    const std::string a = Anfragen("ImportADIF").back();
    EXPECT_EQ(a.rfind("POST /qslcard/ImportADIF.cfm HTTP", 0), 0u) << a;  // nothing in the address
    EXPECT_EQ(FormWert(a, "ADIFData"), "Upload <ADIF_VER:4>2.00 <EQSL_USER:5>DL1AA <EQSL_PSWD:6>geheim "
                                       "<APP_EQSL_QTH_NICKNAME:4>Home <PROGRAMID:7>Korvane <EOH> <CALL:4>G1AA<EOR>");
    EXPECT_EQ(U8(TdbwebeQSL::UploadSatz(u"DL1AA", u"pw", u"", u"x")),
              "Upload <ADIF_VER:4>2.00 <EQSL_USER:5>DL1AA <EQSL_PSWD:2>pw <APP_EQSL_QTH_NICKNAME:0> <PROGRAMID:7>Korvane <EOH> x");
    // The mask covers the value by its length and leaves the prefix and the text behind it
    // untouched.
    EXPECT_EQ(U8(TdbwebeQSL::OhneEQSLPasswort(u"a <EQSL_PSWD:6>geheim <X")), "a <EQSL_PSWD:6>****** <X");

    // The station's own call among the test calls: the upload goes to the test endpoint.
    const String altCall = Setups().GlobCall_;
    Setups().GlobCall_ = u"DL0TST";
    // The list is written with a blank after the comma and in lower case, and the station's call
    // DL0TST still has to match.
    EQSLTestCalls = u"X1XX, dl0tst";
    EQSLTestEndpoint = Utf8ToString(dienst.Basis() + "/probe/ImportADIF.cfm");
    dienst.Setze("/probe/ImportADIF.cfm", A(200, "Result: 1 out of 1 records added\r\n"));
    bool fehler = true;
    String meldung;
    EXPECT_TRUE(EQSLFkt().SendeQSOPrim(u"DL1AA", u"geheim", u"", u"<CALL:4>G1AA<EOR>", fehler, meldung));
    // TearDown() does not know these three globals, so they are put back here. Left set, they
    // would send the uploads of later tests to the address of this service.
    EQSLTestCalls.clear();
    EQSLTestEndpoint.clear();
    Setups().GlobCall_ = altCall;
    EXPECT_EQ(Anfragen("/probe/").size(), 1u);
    EXPECT_FALSE(fehler);
}

TEST_F(EQSL, AFailedUploadKeepsTheCallersValuesAndAPlainAddressGetsNoPassword) {
    // Two kinds of failure: a port on which nothing is expected to listen, and a name under the
    // reserved top-level domain "invalid", which does not resolve.
    for (const String& host : {String(u"127.0.0.1:1"), String(u"eqsl.invalid")}) {
        SCOPED_TRACE(U8(host));
        EQSLHost = host;
        // Flag and message start with values of the caller's own. On failure both must come back
        // unchanged, and the cause goes into the separate reason string.
        bool fehler = true;
        String meldung = u"vom Aufrufer", grund;
        EXPECT_FALSE(EQSLFkt().SendeQSOPrim(u"DL1AA", u"geheim", u"", u"<CALL:4>G1AA<EOR>", fehler, meldung, &grund));
        EXPECT_TRUE(fehler);
        EXPECT_EQ(U8(meldung), "vom Aufrufer");
        EXPECT_FALSE(grund.empty());
    }
}

TEST_F(EQSL, TheWorkerMarksOnlyAnAcceptedQSOWithTheSentCharacter) {
    lb->setwebdbexportsent(eExternWebDBEQSL, u'Q');
    lb->Change(eDBChangeStd);
    Setups().getWeitere()->ExportmitQSL[1] = true;
    // Adds one QSO and looks it up again by call, date and time, so the number returned is that of
    // the stored record.
    auto schreibe = [&](const String& call) {
        TdbQSO q(&lb->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        q.Clear();
        q.LbSet(2, call);
        q.LbSet(1, u"2024-01-31");
        q.LbSet(28, u"09:30");
        q.LbSet(16, u"CW");
        q.LbSet(17, u"20m");
        EXPECT_TRUE(q.Add(eDBChangeStd, true));
        EXPECT_TRUE(FindeCallDatumUTC(q, call, u"2024-01-31", u"09:30"));
        return q.getAutore();
    };
    // Reads the record through a fresh object, so the check sees what was stored and not what some
    // other object still holds. Field 13 carries the sent mark here, and "(fehlt)" keeps a lost
    // record apart from an unmarked one.
    auto qsls = [&](Integer nr) {
        TdbQSO q(&lb->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        return FindeNr(q, nr) ? U8(q.LbGet(13)) : std::string("(fehlt)");
    };
    // A duplicate stays unmarked on this way, unlike in the one-by-one export further down, where
    // a duplicate counts as entered and gets its mark.
    for (const auto& [antwort, zeichen] : std::vector<std::pair<std::string, std::string>>{
             {"Error: Bad record: Duplicate\r\n", ""}, {"Result: 1 out of 1 records added\r\n", "Q"}}) {
        SCOPED_TRACE(antwort);
        dienst.Setze("POST /qslcard/ImportADIF.cfm", A(200, antwort));
        // The length of the expected mark, 0 or 1, goes into the call and gives EQ0AA and EQ1AA.
        // The two passes thus work on different records, and the lookup by call, date and time
        // cannot hit the one from the pass before.
        const Integer nr = schreibe(u"EQ" + IntToStr(Integer(zeichen.size())) + u"AA");
        TdbQSO q(&lb->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        ASSERT_TRUE(FindeNr(q, nr));
        ExternFkt().eQSL_QSOsenden(lb, q, eExternSendenAddEingabe);
        ASSERT_FALSE(ExternFkt().eQSL_warteschlangeauto.empty());
        // The hand-over gives the worker its copy with the account's password.
        ExternFkt().eQSL_LEThreadangefordert = true;
        ASSERT_TRUE(ExternFkt().eQSL_WarteSchlangeAnThread());
        // The entry is copied out before the queues are emptied, since clear() destroys the
        // original. With both queues empty the test carries out the worker's step itself, on this
        // copy.
        std::vector<TLEeQSLAuto> kopie = {ExternFkt().eQSL_kopie.back()};
        ExternFkt().eQSL_warteschlangeauto.clear();
        ExternFkt().eQSL_kopie.clear();
        ExternFkt().eQSL_QSOsendenDirekt(kopie[0]);  // the worker's step, through this client
        // The entry is reported as done in both passes, also for the refused record. That one must
        // still stay unmarked, so being done is not enough for the mark.
        kopie[0].mode = eExternSendenOK;
        ExternFkt().eQSL_UpdateLE(kopie);
        ExternFkt().eQSL_UpdateLE(kopie);  // a later hand-over marks nothing again
        EXPECT_EQ(qsls(nr), zeichen);
    }
    EXPECT_NE(FormWert(Anfragen("ImportADIF").back(), "ADIFData").find("<EQSL_PSWD:6>geheim"), std::string::npos);
}

// ---- login -------------------------------------------------------------------------------------

TEST_F(EQSL, TheLoginChoosesTheHamIdOfTheNicknameOnTheSecondPost) {
    // The wanted nickname is second in the list. A client that simply took the first button would
    // send 111 instead of 4711.
    const std::string liste =
        "<p>Select one</p>\r\n<INPUT TYPE=\"RADIO\" NAME=\"HamID\" VALUE=\"111\">Other<br>\r\n"
        "<INPUT TYPE=\"RADIO\" NAME=\"HamID\" VALUE=\"4711\">Home<br>\r\n";
    Anmeldung(liste);
    TdbwebeQSL& c = EQSLClient();
    c.Login(lb, false, nullptr, eAsyncNrImport);
    EXPECT_EQ(c.LastResultLogin, 1);
    const std::vector<std::string> posts = Anfragen("LoginFinish");
    ASSERT_EQ(posts.size(), 2u);
    for (const std::string& p : posts) EXPECT_EQ(p.rfind("POST /QSLCard/LoginFinish.cfm HTTP", 0), 0u) << p;
    EXPECT_EQ(FormWert(posts[0], "Callsign"), "DL1AA");
    EXPECT_EQ(FormWert(posts[0], "HamID"), "(fehlt)");
    EXPECT_EQ(FormWert(posts[1], "HamID"), "4711");
    EXPECT_EQ(FormWert(posts[1], "SelectCallsign"), "Log In");

    struct Fall {
        std::string seite;
        String nickname;
        Byte ergebnis;
        std::string box;
    };
    // A list whose id is not a number counts as a page without a list, and the login as
    // successful. A proper list without a configured nickname fails with a message box. The
    // password form shown again fails too, but without a box.
    for (const Fall& f : std::vector<Fall>{
             {"<p>Select one</p>\r\n<INPUT TYPE=\"RADIO\" NAME=\"HamID\" VALUE=\"x1\">Home<br>\r\n", u"Home", 1, ""},
             {liste, u"", 2, T(u"Nickname notwendig")},
             {"<input name=\"EnteredPassword\" type=\"password\">\r\n", u"Home", 2, ""},
         }) {
        SCOPED_TRACE(f.seite);
        Anmeldung(f.seite);
        lb->setwebdbspezial(eExternWebDBEQSL, f.nickname);
        // Without this the "schritt=1" cookie of the previous case would go out with the first
        // post, and the service would answer with the logged-in page instead of the page under
        // test.
        c.LeereKekse();
        boxen.clear();
        c.Login(lb, false, nullptr, eAsyncNrImport);
        EXPECT_EQ(c.LastResultLogin, f.ergebnis);
        EXPECT_EQ(boxen, f.box.empty() ? std::vector<std::string>{} : std::vector<std::string>{f.box});
    }
    // An id that merely starts with digits is refused as a whole, not cut down to 12.
    EXPECT_EQ(TdbwebeQSL::FindeHamID("Select one HamID\" VALUE=\"12a\">Home<", u"Home"), String());
}

TEST_F(EQSL, TheSameAccountKeepsTheCookieJarAnotherOneClearsIt) {
    Anmeldung("<p>Select one</p>\r\n<INPUT TYPE=\"RADIO\" NAME=\"HamID\" VALUE=\"4711\">Home<br>\r\n");
    dienst.Setze("/qslcard/DownloadInBox.cfm", A(200, ""));
    TEQSLCtrl ctrl(false);
    ctrl.setdbProjectFest(lb);
    ctrl.MitFenster = true;
    ctrl.PauseZweiterTestMs = 0;
    // Looks at the last login post but one. A run that starts with an empty jar posts twice, first
    // without a cookie and then with one, so a post without a cookie in this place shows that the
    // jar was cleared. With the jar kept, the posts after the very first one carry a cookie. Fewer
    // than two posts count as no.
    auto erstePostMitKeks = [&] {
        const std::vector<std::string> p = Anfragen("LoginFinish");
        return p.size() >= 2 && p[p.size() - 2].find("\r\nCookie: ") != std::string::npos;
    };
    ctrl.DoImport(String(), String(), false, nullptr);
    ctrl.DoImport(String(), String(), false, nullptr);
    EXPECT_TRUE(erstePostMitKeks());
    // The trailing blank is the whole difference, so the nickname is compared as it is stored,
    // without trimming.
    lb->setwebdbspezial(eExternWebDBEQSL, u"Home ");  // another nickname: another account
    ctrl.DoImport(String(), String(), false, nullptr);
    EXPECT_FALSE(erstePostMitKeks());
    EXPECT_FALSE(ctrl.InImport);
}

// A stand-in for the page engine still to come: shows the pages the test gives it and keeps
// what the steps did with them.
class TSeitenMaschine final : public IEQSLWebView {
public:
    void NavigateTo(const String& url) override { geoeffnet.push_back(U8(url)); }
    bool SaveAsHTML(const String& datei) override {
        // The client gets the page as a saved file, so the test's current page text is written to
        // the path it asks for.
        Schreibe(U8(datei), seite);
        return true;
    }
    bool SetzeFeld(const String& name, const String& wert) override {
        // False tells the steps that the field is not on the page. That is how a page that is
        // still loading is told from the login form.
        if (seite.find("name=\"" + U8(name) + "\"") == std::string::npos) return false;
        felder.push_back(U8(name) + "=" + U8(wert));
        return true;
    }
    bool Klicke(const String& nameOderWert) override {
        // Looks for the quoted text anywhere on the page, so the same call finds a button by its
        // name or by its value. Clicks that find nothing are not recorded.
        if (seite.find("\"" + U8(nameOderWert) + "\"") == std::string::npos) return false;
        klicks.push_back(U8(nameOderWert));
        return true;
    }
    std::string seite;
    std::vector<std::string> geoeffnet, felder, klicks;
};

TEST_F(EQSL, TheLoginStepsOfAPageEngineFollowThePages) {
    TdbwebeQSL& c = EQSLClient();
    c.SetdbProjectFest(lb);
    TSeitenMaschine web;
    // The step variable is carried from page to page, so the cases below form one sequence and
    // cannot be reordered.
    enumEQSLWebSchritt schritt = eEQSLWebLogin;
    const std::string form = "<form><input name=\"Callsign\"><input name=\"EnteredPassword\"><input value=\"Log In\"></form>";
    struct Fall {
        std::string seite;
        enumEQSLWebSchritt danach;
        Byte login;
    };
    // With this switch on, the step after the login opens the rating page instead of the inbox, as
    // the address checked below shows. It belongs to the shared client and is therefore switched
    // off at the end of the test.
    c.Bewertungstattinbox = true;
    for (const Fall& f : std::vector<Fall>{
             {"<p>laedt</p>", eEQSLWebLogin, 0},  // no form yet: the next load tries again
             {form, eEQSLWebTestNickname, 0},
             {form, eEQSLWebTestNickname, 0},  // the form again: filled once more
             {"<script src=\"CookieTest.cfm\"></script>", eEQSLWebTestNickname, 0},
             {"<p>Select one</p><INPUT TYPE=\"RADIO\" NAME=\"HamID\" VALUE=\"4711\">Home<br>"
              "<input name=\"EnteredPassword\"><input value=\"4711\"><input value=\"Log In\">",
              eEQSLWebInbox, 1},
             {"<p>Inbox</p>", eEQSLWebTimer, 1},
         }) {
        SCOPED_TRACE(f.seite);
        web.seite = f.seite;
        c.WebBrowFkt(web, schritt, String(), nullptr, nullptr);
        EXPECT_EQ(schritt, f.danach);
        EXPECT_EQ(c.LastResultLogin, f.login);
    }
    // The first two clicks come from the two pages with the login form. The nickname list then
    // adds the choice of 4711 and another "Log In". The loading page and the cookie script cause
    // no click.
    EXPECT_EQ(web.klicks, (std::vector<std::string>{"Log In", "Log In", "4711", "Log In"}));
    EXPECT_EQ(web.geoeffnet, std::vector<std::string>{dienst.Basis() + "/qslcard/ADIFLoggerInfo.cfm?LogSoftwareID=48"});
    TTimer timer;
    timer.SetEnabled(false);
    // Reporting the very address the engine was sent to, while in the timer step, is what starts
    // the timer. It was switched off just before, so the check shows a real change.
    c.WebBrowFkt(web, schritt, Utf8ToString(dienst.Basis() + "/qslcard/ADIFLoggerInfo.cfm?LogSoftwareID=48"), nullptr, &timer);
    EXPECT_TRUE(timer.Enabled());
    // A nickname list with a non-numeric HamID counts as a page without list; a close request ends.
    schritt = eEQSLWebTestNickname;
    web.seite = "<p>Select one</p><INPUT TYPE=\"RADIO\" NAME=\"HamID\" VALUE=\"x\">Home<br>";
    // The sequence above left the result at 1, so it is cleared to make the 1 expected below a new
    // result.
    c.LastResultLogin = 0;
    c.WebBrowFkt(web, schritt, String(), nullptr, nullptr);
    EXPECT_EQ(schritt, eEQSLWebInbox);
    EXPECT_EQ(c.LastResultLogin, 1);
    const bool zu = true;
    c.WebBrowFkt(web, schritt, String(), &zu, nullptr);
    EXPECT_EQ(schritt, eEQSLWebNichts);
    c.Bewertungstattinbox = false;
}

// ---- inbox -------------------------------------------------------------------------------------

TEST_F(EQSL, TheInboxQueryCarriesTheDateRange) {
    // The input is day.month.year and the service wants month/day/year, so 05.03.2024 turns into
    // 03/05/2024. An empty limit leaves its parameter out, and with both empty there is no
    // question mark either.
    EXPECT_EQ(U8(TEQSLCtrl::InboxQuery(u"05.03.2024", u"31.12.2024")), "?LimitDateLo=03/05/2024&LimitDateHi=12/31/2024");
    EXPECT_EQ(U8(TEQSLCtrl::InboxQuery(String(), u"31.12.2024")), "?LimitDateHi=12/31/2024");
    EXPECT_EQ(U8(TEQSLCtrl::InboxQuery(String(), String())), "");
}

TEST_F(EQSL, TheMemberListLandsInItsFileAsAJobOrDirectlyWithTheOldWay) {
    const std::string liste = "DL1AA\r\nDL2BB\r\n";
    dienst.Setze("/QSLcard/DownloadedFiles/AGMemberList.txt", {200, liste});
    const std::string datei = U8(Setups().DirTemp() + u"eqslm.txt");
    const bool alteversion = Setups().getExtern()->Callbook.alteversion;
    for (const bool alt_ : {false, true}) {
        SCOPED_TRACE(alt_);
        // The file of the first pass has to go, or the second pass could read it and pass without
        // a download.
        fs::remove(datei);
        Setups().getExtern()->Callbook.alteversion = alt_;
        bool fertig = false;
        EQSLClient().GetMemberListe([&] { fertig = true; });
        // The old way has the file before it returns; the job reports on the UI thread later.
        EXPECT_EQ(fertig, alt_);
        Warte(fertig);
        std::ifstream in(datei, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), liste);
    }
    // TearDown() does not restore this settings record, so the test puts the switch back itself.
    Setups().getExtern()->Callbook.alteversion = alteversion;
    EXPECT_EQ(Anfragen("AGMemberList.txt").size(), 2u);
}

TEST_F(EQSL, TheDownloadPageTestTellsWhatComesNext) {
    TdbwebeQSL& c = EQSLClient();
    c.SetdbProjectFest(lb);
    // File a holds the page of the first request and file b the one of the second, asked with
    // prepared limits. What the same finding leads to depends on which of the two files is being
    // tested.
    const String a = Setups().DirTemp() + u"eqslaDL1AA.tmp", b = Setups().DirTemp() + u"eqslb.tmp";
    const std::string basis = dienst.Basis();
    const std::string form = "<form>\r\n<input name=\"LimitDateLo\" VALUE=\"01/01/2000\">\r\n"
                             "<input name=\"LimitDateHi\" VALUE=\"12/31/2030\">\r\n</form>\r\n";
    struct Fall {
        std::string seite;
        String datei;
        Integer jahrVorher;
        Byte code;
        std::string adresse;
        size_t boxen;
    };
    // A link to an ADI file gives 0 and is resolved against /qslcard/. A date form gives 2 and a
    // prepared second address, but 3 once a year has been set before, which stops the asking from
    // going round. A second page without a link gives 3 with a message box, an empty file 4 with a
    // box, an empty log 5, and a link to another host is not accepted.
    for (const Fall& f : std::vector<Fall>{
             {"<a href=\"../downloadedfiles/abc.adi\">here</a> x.adi\r\n", a, 0, 0, basis + "/downloadedfiles/abc.adi", 0},
             {form, a, 0, 2, basis + "/qslcard/DownloadInBox.cfm?LimitDateLo=01%2F01%2F2022&LimitDateHi=12%2F31%2F2030", 0},
             {form, a, 2024, 3, "", 0},
             {"<p>nothing</p>\r\n", b, 0, 3, "", 1},
             {"", a, 0, 4, "", 1},
             {"<p>You have no log entries</p>\r\n", a, 0, 5, "", 0},
             {"<a href=\"https://other.example/x.adi\">\r\n", a, 0, 3, "", 0},
         }) {
        SCOPED_TRACE(f.seite);
        Schreibe(U8(f.datei), f.seite);
        c.loadadi_localfilename = f.datei;
        Integer jahr = f.jahrVorher;
        boxen.clear();
        EXPECT_EQ(c.LoadADI_TestGefunden(jahr, String(), String(), false, 2024), f.code);
        // Cases with an empty address leave this check out; for them the code and the number of
        // boxes decide.
        if (!f.adresse.empty()) {
            EXPECT_EQ(U8(c.loadadi_fileonnet), f.adresse);
        }
        EXPECT_EQ(boxen.size(), f.boxen);
        if (f.code == 2) {
            // The year passed in is 2024 and the lower limit goes back two years, which gives
            // 01/01/2022; the upper limit 12/31/2030 is taken from the form. The year is handed
            // back through jahr, and the file name switches to b so that the second page gets its
            // own file.
            EXPECT_EQ(jahr, 2022);
            EXPECT_EQ(c.loadadi_localfilename, b);
        }
    }
}

TEST_F(EQSL, TheADIFCheckReadsTheFirstLine) {
    const std::string adi = U8(Setups().DirTemp() + u"eqsl.adi");
    // The third case has a valid header in its second line and still fails, so an error page is
    // not accepted because of text further down.
    for (const auto& [inhalt, ok] : std::vector<std::pair<std::string, bool>>{
             {"Received eQSLs for DL1AA\r\n<EOH>\r\n", true},
             {"ADIF 3 Export from eQSL.cc\r\n", true},
             {"<title>404 Not found</title>\r\nADIF 3 Export from eQSL.cc\r\n", false},
             {"something else\r\n", false},
             {"", false}}) {
        SCOPED_TRACE(inhalt);
        Schreibe(adi, inhalt);
        boxen.clear();
        EXPECT_EQ(EQSLFkt().LoadADI_TestADI(false), ok);
        EXPECT_EQ(boxen.size(), ok ? 0u : 1u);
    }
    // boxen is emptied before each case, so this is the box of the last one, the empty file.
    EXPECT_EQ(boxen, std::vector<std::string>{T(u"eqsl-ADI-Datei kann nicht aus dem Internet geladen werden.")});
}

TEST_F(EQSL, TheCutKeepsTheRange) {
    TEQSLCtrl ctrl(false);
    ctrl.setdbProjectFest(lb);
    const std::string adi = U8(Setups().DirTemp() + u"eqsl.adi");
    // The lower limit falls on the day of the second record, which must stay, so the limit is
    // inclusive. An empty upper limit is open and keeps even the record of 2030.
    ctrl.importvon_ = u"05.03.2024";
    ctrl.importbis_ = String();
    Schreibe(adi, kAdiKopf + Satz("G1AA", "20240304", "1000") + Satz("G2AA", "20240305", "1000") +
                      Satz("G3AA", "20301231", "1000"));
    EXPECT_TRUE(ctrl.verkleinereadi());
    const std::string aus = Lies(U8(TEQSLCtrl::ImportDatei(lb)));
    EXPECT_EQ(aus.find("G1AA"), std::string::npos);
    EXPECT_NE(aus.find("G2AA"), std::string::npos);
    EXPECT_NE(aus.find("G3AA"), std::string::npos);
    EXPECT_EQ(aus.rfind("ADIF 3 Export from eQSL.cc\r\n", 0), 0u);
    ctrl.importbis_ = u"06.03.2024";
    // The cut reads eqsl.adi again and writes to ImportDatei(), so it can be repeated with another
    // range without a new download. With 06.03.2024 as the end the record of 2030 drops out.
    EXPECT_TRUE(ctrl.verkleinereadi());
    EXPECT_EQ(Lies(U8(TEQSLCtrl::ImportDatei(lb))).find("G3AA"), std::string::npos);
    // "<EOH>" inside a line starts no records.
    Schreibe(adi, "ADIF 3 Export from eQSL.cc x<EOH>\r\n" + Satz("G2AA", "20240305", "1000"));
    EXPECT_FALSE(ctrl.verkleinereadi());
}

TEST_F(EQSL, TheImportLogsInDownloadsTheInboxAndHandsTheCutFileToTheAssistant) {
    Anmeldung(kAngemeldet);
    // The download page asks for a date range first; the page asked again with the prepared
    // limits holds the link.
    const std::time_t jetzt = std::time(nullptr);
    // The client limits the second request to two years before the current one, so the expected
    // address is built from today's year in UTC: in 2024 it would start with 01/01/2022. The
    // address stops after "LimitDateHi=" because the form on this page gives no upper limit to
    // expect.
    std::tm tm{};
    gmtime_r(&jetzt, &tm);
    dienst.Setze("/qslcard/DownloadInBox.cfm", A(200, "<form><input name=\"LimitDateLo\" VALUE=\"01/01/2000\">\r\n</form>\r\n"));
    dienst.Setze("/qslcard/DownloadInBox.cfm?LimitDateLo=01%2F01%2F" + std::to_string(tm.tm_year + 1900 - 2) + "&LimitDateHi=",
                 A(200, "<a href=\"../downloadedfiles/abc.adi\">x</a>\r\n"));
    dienst.Setze("/downloadedfiles/abc.adi",
                 A(200, kAdiKopf + Satz("G1AA", "20240304", "1000") + Satz("G2AA", "20240305", "1000")));
    TEQSLCtrl ctrl(false);
    ctrl.setdbProjectFest(lb);
    ctrl.MitFenster = true;
    ctrl.PauseZweiterTestMs = 0;
    std::vector<enumEQSLFortschritt> ereignisse;
    ctrl.OnFortschritt = [&](enumEQSLFortschritt m, Integer, Integer, const String&, const String&, Integer, bool&) {
        ereignisse.push_back(m);
    };
    std::vector<std::string> assistent;
    // The cut file is read inside the callback, at the moment the assistant takes over, since a
    // later run writes the same file again.
    EQSLImportAssistent = [&](TdbProject* p, enumExtern q) {
        EXPECT_EQ(p, lb);
        EXPECT_EQ(q, eExternEQSLWeb);
        assistent.push_back(Lies(U8(TEQSLCtrl::ImportDatei(lb))));
    };
    ctrl.DoImport(u"05.03.2024", u"31.12.2024", false, nullptr);
    EXPECT_FALSE(ctrl.InImport);
    const std::vector<std::string> seiten = Anfragen("DownloadInBox");
    ASSERT_GE(seiten.size(), 2u);
    // The first request already carries the range given by the user. The page with its own form
    // then leads to the second request with the prepared limits.
    EXPECT_EQ(Pfad(seiten[0]), "/qslcard/DownloadInBox.cfm?LimitDateLo=03/05/2024&LimitDateHi=12/31/2024");
    ASSERT_EQ(assistent.size(), 1u);
    EXPECT_EQ(assistent[0].find("G1AA"), std::string::npos);
    EXPECT_NE(assistent[0].find("G2AA"), std::string::npos);
    ASSERT_FALSE(ereignisse.empty());
    EXPECT_EQ(ereignisse.back(), eEQSLFImportBeendet);
    // A failed download of the file does not block the next run.
    dienst.Setze("/downloadedfiles/abc.adi", A(500, "kaputt"));
    // The run before left a year here. With a year already set the date form would count as a
    // failure, as in the test of the download page, and the run would end before it reached the
    // file.
    ctrl.limitdateYear = 0;
    ereignisse.clear();
    ctrl.DoImport(u"05.03.2024", u"31.12.2024", false, nullptr);
    EXPECT_NE(std::find(ereignisse.begin(), ereignisse.end(), eEQSLFImportLoadNichtOK), ereignisse.end());
    dienst.Setze("/downloadedfiles/abc.adi",
                 A(200, kAdiKopf + Satz("G2AA", "20240305", "1000")));
    ctrl.limitdateYear = 0;
    ctrl.DoImport(u"05.03.2024", u"31.12.2024", false, nullptr);
    // One call from the first run and one from the third. The failed download in between must not
    // open the assistant.
    EXPECT_EQ(assistent.size(), 2u);
}

TEST_F(EQSL, EveryImportWayEndsWithTheImportFinished) {
    TEQSLCtrl ctrl(false);
    ctrl.setdbProjectFest(lb);
    ctrl.PauseZweiterTestMs = 0;
    bool assistent = false;
    EQSLImportAssistent = [&](TdbProject*, enumExtern) { assistent = true; };
    std::vector<enumEQSLFortschritt> ereignisse;
    ctrl.OnFortschritt = [&](enumEQSLFortschritt m, Integer, Integer, const String&, const String&, Integer, bool&) {
        ereignisse.push_back(m);
    };
    // Counts the final callbacks: one from the run without a window and one from each of the three
    // cases, which gives the 4 checked at the end.
    int fertig = 0;
    // Without a window and not from the exchange: no login, but the end comes.
    ctrl.DoImport(String(), String(), false, [&] { ++fertig; });
    EXPECT_FALSE(ctrl.InImport);
    EXPECT_EQ(fertig, 1);
    EXPECT_EQ(ereignisse.back(), eEQSLFImportLoginnichtOK);
    EXPECT_TRUE(Anfragen("LoginFinish").empty());

    ctrl.MitFenster = true;
    struct Fall {
        std::string login, seite;
        enumEQSLFortschritt ende;
        size_t boxen;
    };
    for (const Fall& f : std::vector<Fall>{
             {"<input name=\"EnteredPassword\">\r\n", "", eEQSLFImportLoginnichtOKServer, 0},
             {kAngemeldet, "<p>You have no log entries</p>\r\n", eEQSLFImportBeendet, 0},
             {kAngemeldet, "<p>Wartung</p>\r\n", eEQSLFImportBeendet, 1},
         }) {
        SCOPED_TRACE(f.seite);
        Anmeldung(f.login);
        // The inbox page is bound to the login cookie, so the second and third case reach it only
        // after an accepted login.
        dienst.SetzeMitKeks("/qslcard/DownloadInBox.cfm", "login=ok", A(200, f.seite));
        ereignisse.clear();
        boxen.clear();
        ctrl.DoImport(String(), String(), false, [&] { ++fertig; });
        EXPECT_FALSE(ctrl.InImport);
        ASSERT_FALSE(ereignisse.empty());
        EXPECT_EQ(ereignisse.back(), f.ende);
        // The maintenance page ends with the same last event as a good run. The failure shows in
        // an event before it, so a listener that looked at the last one alone would miss it.
        EXPECT_EQ(std::find(ereignisse.begin(), ereignisse.end(), eEQSLFImportLoadNichtOK) != ereignisse.end(),
                  f.seite.find("Wartung") != std::string::npos);
        EXPECT_EQ(boxen.size(), f.boxen) << (boxen.empty() ? "" : boxen[0]);
        if (f.seite.find("no log entries") != std::string::npos) {
            // An empty inbox is turned into a file with a header that names the account's call and
            // holds no records. A file from an earlier download is thus replaced instead of being
            // used again.
            EXPECT_EQ(Lies(U8(Setups().DirTemp() + u"eqsl.adi")), "ADIF 3 Export from eQSL.cc\r\nDL1AA\r\n<EOH>\r\n");
        }
    }
    EXPECT_EQ(fertig, 4);
    EXPECT_FALSE(assistent);
}

// ---- record check and pictures -----------------------------------------------------------------

TEST_F(EQSL, TheRecordCheckPicksTheQSOsThatNeedAPicture) {
    // Date and time are joined as "2024-03-05 17:42:30" with dash, blank and colon
    // percent-encoded. A time without seconds is filled up with 00.
    EXPECT_EQ(U8(TEQSLCtrl::Feld3(u"20240305", u"174230")), "2024%2D03%2D05%2017%3A42%3A30");
    EXPECT_EQ(U8(TEQSLCtrl::Feld3(u"20240305", u"1742")), "2024%2D03%2D05%2017%3A42%3A00");

    TEQSLCtrl ctrl(false);
    ctrl.setdbProjectFest(lb);
    ctrl.MitFenster = true;
    Anmeldung(kAngemeldet);
    dienst.SetzeMitKeks("/qslcard/DownloadInBox.cfm", "login=ok", A(200, "<a href=\"../downloadedfiles/abc.adi\">x</a>\r\n"));
    Schreibe(Karten(T(u"Ablage") + "/G5AA-202403051000-20M-SSB.jpg"), "jpg");
    // The entry names 40M while the record of G4AA is on 20M, and the card still must not be
    // fetched. The band therefore plays no part in whether an exclusion applies.
    Schreibe(AusschlussDatei(), "G4AA;2024-03-05;10:00:00;40M;SSB;;Grund\r\n");
    // Four of the six records drop out, each for its own reason: two calls for which no picture is
    // loaded, one excluded QSO and one whose picture lies in a subfolder of the card folder. That
    // leaves the two cards of G6AA.
    dienst.Setze("/downloadedfiles/abc.adi",
                 A(200, kAdiKopf + Satz("DE1ABC", "20240305", "1000") + Satz("DL1AB-1", "20240305", "1000") +
                           Satz("G4AA", "20240305", "1000", "20M") + Satz("G5AA", "20240305", "1000") +
                           Satz("G6AA", "20240305", "174230") + Satz("G6AA", "20240306", "0800")));
    // With 404 for the card pages neither a picture nor an exclusion entry comes about, so the
    // second pass finds the same state as the first and asks for the card again.
    dienst.Setze("/qslcard/DisplayQSL.cfm", A(404, ""));
    std::vector<std::string> texte;
    ctrl.OnFortschritt = [&](enumEQSLFortschritt m, Integer, Integer, const String&, const String& z, Integer, bool&) {
        if (m == eEQSLFBilderProgressPruefe) texte.push_back(U8(z));
    };
    for (bool nurneu : {false, true}) {
        SCOPED_TRACE(nurneu);
        lb->setEqslnurneu(nurneu);
        lb->Change(eDBChangeStd);
        texte.clear();
        const size_t vorher = Anfragen("DisplayQSL").size();
        bool fertig = false;
        ctrl.LadeBilder(String(), String(), false, false, [&] { fertig = true; });
        Warte(fertig);
        std::vector<std::string> abrufe;
        const std::vector<std::string> alle = Anfragen("DisplayQSL");
        for (size_t i = vorher; i < alle.size(); ++i) abrufe.push_back(Pfad(alle[i]));
        std::vector<std::string> erwartet = {
            "/qslcard/DisplayQSL.cfm?Callsign=G6AA&VisitorCallsign=DL1AA&QSODate=2024-03-05%2017:42:30.0&Band=20M&Mode=SSB",
            "/qslcard/DisplayQSL.cfm?Callsign=G6AA&VisitorCallsign=DL1AA&QSODate=2024-03-06%2008:00:00.0&Band=20M&Mode=SSB"};
        // With the newest card alone wanted, the one of 5 March gives way to the one of 6 March.
        if (nurneu) erwartet.erase(erwartet.begin());
        EXPECT_EQ(abrufe, erwartet);
        EXPECT_NE(std::find(texte.begin(), texte.end(), "DE1ABC " + T(u"Bild wird nicht geladen")), texte.end());
        EXPECT_NE(std::find(texte.begin(), texte.end(), "DL1AB-1 " + T(u"Bild wird nicht geladen")), texte.end());
        EXPECT_NE(std::find(texte.begin(), texte.end(), "G5AA " + T(u"Bild vorhanden")), texte.end());
    }
    // A header without the account's call asks; yes ends the run before any card page.
    dienst.Setze("/downloadedfiles/abc.adi", A(200, "Received eQSLs for DL9ZZ\r\n<EOH>\r\n" + Satz("G7AA", "20240305", "1000")));
    ja = true;
    boxen.clear();
    const size_t vorher = Anfragen("DisplayQSL").size();
    bool fertig = false;
    ctrl.LadeBilder(String(), String(), false, false, [&] { fertig = true; });
    Warte(fertig);
    EXPECT_EQ(boxen, std::vector<std::string>{"?" + T(u"Dateicheck")});
    EXPECT_EQ(Anfragen("DisplayQSL").size(), vorher);
}

TEST_F(EQSL, ThePicturesAreStoredUnderTheQSOsNameAndMissingCardsAreNoted) {
    TEQSLCtrl ctrl(false);
    ctrl.setdbProjectFest(lb);
    ctrl.MitFenster = true;
    Anmeldung(kAngemeldet);
    dienst.SetzeMitKeks("/qslcard/DownloadInBox.cfm", "login=ok", A(200, "<a href=\"../downloadedfiles/abc.adi\">x</a>\r\n"));
    dienst.Setze("/downloadedfiles/abc.adi",
                 A(200, kAdiKopf + Satz("G1AA/P", "20240305", "1742") + Satz("G2AA", "20240305", "174230") +
                           Satz("G3AA", "20240305", "1000") + Satz("G4AA", "20240305", "1000") +
                           Satz("G5AA", "20240305", "1000") + Satz("G6AA", "20240305", "1000")));
    const std::string qsl = "/qslcard/DisplayQSL.cfm?Callsign=";
    dienst.Setze(qsl + "G1AA/P&VisitorCallsign=DL1AA&QSODate=2024-03-05%2017:42:00.0&Band=20M&Mode=SSB",
                 A(200, "<html>\r\n<img src=\"/CFFileServlet/_cf_image/_cfimg1.png\" alt=\"\">\r\n</html>\r\n"));
    dienst.Setze(qsl + "G2AA&VisitorCallsign=DL1AA&QSODate=2024-03-05%2017:42:30.0&Band=20M&Mode=SSB",
                 A(200, "<html>\r\n<IMG SRC=\"../qslcard/card2.jpg\">\r\n</html>\r\n"));
    dienst.Setze(qsl + "G3AA&VisitorCallsign=DL1AA&QSODate=2024-03-05%2010:00:00.0&Band=20M&Mode=SSB",
                 A(200, "<html>\r\n<p>no card</p>\r\n</html>\r\n"));
    dienst.Setze(qsl + "G4AA&VisitorCallsign=DL1AA&QSODate=2024-03-05%2010:00:00.0&Band=20M&Mode=SSB",
                 A(200, "<html><IMG SRC=\"../qslcard/../../etc/x.jpg\"></html>\r\n"));
    dienst.Setze(qsl + "G5AA&VisitorCallsign=DL1AA&QSODate=2024-03-05%2010:00:00.0&Band=20M&Mode=SSB",
                 A(200, "not ready\r\n"));
    dienst.Setze(qsl + "G6AA&VisitorCallsign=DL1AA&QSODate=2024-03-05%2010:00:00.0&Band=20M&Mode=SSB",
                 A(200, "<html>\r\n<img src=\"/CFFileServlet/_cf_image/_cfimg6.JPG?x=1\">\r\n</html>\r\n"));
    dienst.Setze("/CFFileServlet/_cf_image/_cfimg6.JPG", A(200, "JPG6"));
    dienst.Setze("/CFFileServlet/_cf_image/_cfimg1.png", A(200, "\x89PNG-Daten"));
    dienst.Setze("/qslcard/card2.jpg", A(200, "\xFF\xD8JPG-Daten"));
    std::vector<enumEQSLFortschritt> ereignisse;
    ctrl.OnFortschritt = [&](enumEQSLFortschritt m, Integer, Integer, const String&, const String&, Integer, bool&) {
        ereignisse.push_back(m);
    };
    bool fertig = false;
    ctrl.LadeBilder(String(), String(), false, false, [&] { fertig = true; });
    Warte(fertig);
    // The slash in the call becomes an underscore, as it would otherwise open a subfolder. The
    // time keeps the digits of the record, four here and six for G2AA.
    EXPECT_EQ(Lies(Karten("G1AA_P-202403051742-20M-SSB.png")), "\x89PNG-Daten");
    EXPECT_EQ(Lies(Karten("G2AA-20240305174230-20M-SSB.jpg")), "\xFF\xD8JPG-Daten");
    EXPECT_EQ(Lies(U8(Setups().DirTemp() + u"FotosNeu/eQSL-G1AA_P-202403051742-20M-SSB.png")), "\x89PNG-Daten");
    EXPECT_EQ(Lies(Karten("G6AA-202403051000-20M-SSB.jpg")), "JPG6");
    // G1AA/P, G2AA and G6AA were stored. G4AA is neither counted nor written to the exclusion
    // file, and its picture path is not requested.
    EXPECT_EQ(ctrl.einbild_anzok, 3);
    // The card without a picture is noted; the one answering "not ready" was asked 11 times and
    // then counts as a card without a picture too.
    const std::string grund = ";;" + T(u"Bild nicht auf Server gefunden") + "\r\n";
    EXPECT_EQ(Lies(AusschlussDatei()), "G3AA;2024-03-05;10:00:00;20M;SSB" + grund + "G5AA;2024-03-05;10:00:00;20M;SSB" + grund);
    EXPECT_EQ(Anfragen("Callsign=G5AA").size(), 11u);
    EXPECT_TRUE(Anfragen("etc/x.jpg").empty());
    EXPECT_EQ(ereignisse.back(), eEQSLFImportBeendet);
    EXPECT_NE(std::find(ereignisse.begin(), ereignisse.end(), eEQSLFLadeBilderLadeEnde), ereignisse.end());

    // The next run skips the noted card and stores into "Eingang" with the picture box on.
    Setups().getWeitere()->eqslimportFotobox = 1;
    // The picture must be gone for the next run to fetch it again; otherwise it would count as
    // present and nothing would go into the subfolder.
    fs::remove(Karten("G1AA_P-202403051742-20M-SSB.png"));
    const size_t g3 = Anfragen("Callsign=G3AA").size();
    fertig = false;
    ctrl.LadeBilder(String(), String(), false, false, [&] { fertig = true; });
    Warte(fertig);
    EXPECT_EQ(Anfragen("Callsign=G3AA").size(), g3);
    EXPECT_TRUE(fs::exists(Karten(T(u"Eingang") + "/G1AA_P-202403051742-20M-SSB.png")));

    // A failed login ends without the end-of-pictures event.
    Anmeldung("<input name=\"EnteredPassword\">\r\n");
    // A kept cookie would make the service answer the first post with the logged-in page, and the
    // refused login would not happen.
    EQSLClient().LeereKekse();
    ereignisse.clear();
    fertig = false;
    ctrl.LadeBilder(String(), String(), false, false, [&] { fertig = true; });
    Warte(fertig);
    EXPECT_NE(std::find(ereignisse.begin(), ereignisse.end(), eEQSLFLadeBilderLoginnichtOK), ereignisse.end());
    EXPECT_EQ(std::find(ereignisse.begin(), ereignisse.end(), eEQSLFLadeBilderLadeEnde), ereignisse.end());
    EXPECT_FALSE(ctrl.InBilderladen);
}

TEST_F(EQSL, OnlyTheNewestCardOfACallStaysAndOnlyThatCallsPicturesGo) {
    lb->setEqslnurneu(true);
    lb->Change(eDBChangeStd);
    TEQSLCtrl ctrl(false);
    ctrl.setdbProjectFest(lb);
    ctrl.MitFenster = true;
    Anmeldung(kAngemeldet);
    dienst.SetzeMitKeks("/qslcard/DownloadInBox.cfm", "login=ok", A(200, "<a href=\"../downloadedfiles/abc.adi\">x</a>\r\n"));
    dienst.Setze("/qslcard/DisplayQSL.cfm", A(200, "<html>\r\n<IMG SRC=\"../qslcard/neu.jpg\">\r\n</html>\r\n"));
    dienst.Setze("/qslcard/neu.jpg", A(200, "neu"));
    // The second call begins with the first one. Deleting by a bare name prefix would take the
    // picture of G1AAB along with that of G1AA.
    const std::string alt = Karten("G1AA-202301011200-20M-SSB.jpg"), laenger = Karten("G1AAB-202201011200-20M-SSB.jpg");
    Schreibe(alt, "alt");
    Schreibe(laenger, "anderer Call");
    // A 2022 record counts as present.
    dienst.Setze("/downloadedfiles/abc.adi", A(200, kAdiKopf + Satz("G1AA", "20220305", "1000")));
    bool fertig = false;
    ctrl.LadeBilder(String(), String(), false, false, [&] { fertig = true; });
    Warte(fertig);
    EXPECT_TRUE(Anfragen("DisplayQSL").empty());
    // A 2024 record replaces the 2023 picture once the new one is stored.
    dienst.Setze("/downloadedfiles/abc.adi", A(200, kAdiKopf + Satz("G1AA", "20240305", "1000")));
    fertig = false;
    ctrl.LadeBilder(String(), String(), false, false, [&] { fertig = true; });
    Warte(fertig);
    EXPECT_EQ(Lies(Karten("G1AA-202403051000-20M-SSB.jpg")), "neu");
    EXPECT_FALSE(fs::exists(alt));
    EXPECT_TRUE(fs::exists(laenger));
    // The same run with the transfers as jobs of the client: a 2025 record replaces the 2024 card.
    dienst.Setze("/downloadedfiles/abc.adi", A(200, kAdiKopf + Satz("G1AA", "20250101", "0900")));
    // The new content shows that the stored card comes from this run and not from the one before.
    dienst.Setze("/qslcard/neu.jpg", A(200, "neuer"));
    fertig = false;
    ctrl.LadeBilder(String(), String(), false, true, [&] { fertig = true; });
    Warte(fertig);
    EXPECT_EQ(Lies(Karten("G1AA-202501010900-20M-SSB.jpg")), "neuer");
    EXPECT_FALSE(fs::exists(Karten("G1AA-202403051000-20M-SSB.jpg")));
    // The counter starts anew with each run, so it is 1 although this controller has stored a card
    // before.
    EXPECT_EQ(ctrl.einbild_anzok, 1);
}

// ---- controller --------------------------------------------------------------------------------

TEST_F(EQSL, TheSettingsRecordStoresOnlyForItsLogbookAndItsGroups) {
    TEQSLCtrl ctrl(true);
    ctrl.setdbProjectFest(lb);
    TEQSLCtrlRec r;
    ctrl.InitDatenRec(r);
    EXPECT_EQ(U8(r.ecall_s), "DL1AA");
    EXPECT_EQ(U8(r.epasswort_s), "geheim");
    EXPECT_TRUE(r.checkexportweb_b);

    // The record names another logbook. Saving it must leave this one untouched, so the changed
    // call must not arrive.
    TEQSLCtrlRec fremd = r;
    fremd.projektname_s = u"anderes Log";
    fremd.ecall_s = u"DL9ZZ";
    ctrl.SpeichereDatenRec(fremd, 0);
    EXPECT_EQ(U8(lb->webdbcall(eExternWebDBEQSL)), "DL1AA");

    struct Fall {
        enumWebdbauto alt;
        bool auto_, import;
        enumWebdbauto neu;
    };
    // The import part can be kept or dropped here but not switched on: from "nicht" with both
    // boxes ticked the result is the input mode alone, and from the input mode the import box
    // alone leads to "nicht". A plain import setting stays even with both boxes off.
    for (const Fall& f : std::vector<Fall>{{eWebdbAutoNicht, true, true, eWebdbAutoEingabe},
                                           {eWebdbAutoImport, true, true, eWebdbAutoEingabeImport},
                                           {eWebdbAutoEingabeImport, true, false, eWebdbAutoEingabe},
                                           {eWebdbAutoEingabeImport, false, true, eWebdbAutoImport},
                                           {eWebdbAutoEingabeImport, false, false, eWebdbAutoNicht},
                                           {eWebdbAutoEingabe, false, true, eWebdbAutoNicht},
                                           {eWebdbAutoImport, false, false, eWebdbAutoImport}}) {
        SCOPED_TRACE(int(f.alt) * 100 + f.auto_ * 10 + f.import);
        lb->setwebdbauto(eExternWebDBEQSL, f.alt);
        r.ceqslauto_b = f.auto_;
        r.checkimport_checked = f.import;
        ctrl.SpeichereDatenRec(r, 1);
        EXPECT_EQ(lb->webdbauto(eExternWebDBEQSL), f.neu);
    }
    // Group 2: only the picture options.
    r.cnurneu_b = true;
    r.eOrdner_s = u"unter";
    r.ecall_s = u"DL9ZZ";
    // The box is set to the opposite of the stored value, so the check below would notice if group
    // 2 saved it. The foreign call in the same record does the same for the account data.
    r.checkfsk_checked = !lb->exportfskrtty();
    const bool fsk = lb->exportfskrtty();
    ctrl.SpeichereDatenRec(r, 2);
    EXPECT_TRUE(lb->eqslnurneu());
    EXPECT_EQ(U8(lb->eqslordner()), "unter");
    EXPECT_EQ(U8(lb->webdbcall(eExternWebDBEQSL)), "DL1AA");
    EXPECT_EQ(lb->exportfskrtty(), fsk);
    lb->seteqslordner(String());
    lb->Change(eDBChangeStd);
}

TEST_F(EQSL, TheModalControllerLeavesTheBackgroundBrowserStepsRunning) {
    TEQSLCtrl& hintergrund = EQSLCtrlNichtModal();
    (void)hintergrund;
    TEQSLCtrl modal(true);
    // This flag belongs to the object behind EQSLFkt() and not to a controller. Only the
    // background controller may raise it here; the same call on the modal one must leave it off.
    EQSLFkt().EQSLabbruchWebbrow = false;
    modal.SetAbbruchFlag(4);
    EXPECT_FALSE(EQSLFkt().EQSLabbruchWebbrow);
    hintergrund.SetAbbruchFlag(4);
    EXPECT_TRUE(EQSLFkt().EQSLabbruchWebbrow);
    hintergrund.ResetAbbruchFlag();
    bool zu = true;
    modal.InImport = true;
    // While an import runs, closing is refused by setting zu to false, and the import is asked to
    // stop. The second call starts from that false, so the true afterwards shows that the
    // permission is given anew.
    modal.SetClose(zu);
    EXPECT_FALSE(zu);
    EXPECT_TRUE(modal.EQSLabbruchImport);
    modal.InImport = false;
    modal.SetClose(zu);
    EXPECT_TRUE(zu);
}

// A stand-in for the log export's dialog and writer: writes the export file with `n` QSOs.
struct TExportSchreiber : TLogExportFkt {
    explicit TExportSchreiber(std::vector<std::string> s) : saetze(std::move(s)) {}
    void InitMitDaten(TdbProject*) override {}
    // Writes the file where the controller looks for it and returns the number of records, which
    // decides between sending one by one and the upload page. Setting eqslsetze to true asks for
    // the accepted QSOs to be marked.
    Integer Execute(enumExportWas, Integer, void*, enumExtern wohin, bool& eqslsetze, TqkBrow*, bool, TdbQSO*,
                    const AnsiString&, bool) override {
        ziel = wohin;
        eqslsetze = true;
        std::string d = "ADIF export\r\n<PROGRAMID:7>Korvane\r\n<EOH>\r\n";
        for (const std::string& s : saetze) d += s;
        Schreibe(U8(TEQSLCtrl::ExportDatei(Projecte().aktProject)), d);
        return Integer(saetze.size());
    }
    std::vector<std::string> saetze;
    // Static, because the controller gets a writer object of its own through the factory and the
    // test cannot reach it afterwards.
    static inline enumExtern ziel = eExternNichts;
};

TEST_F(EQSL, TheExportSendsUpToTenQSOsOneByOneAndMore) {
    TEQSLCtrl ctrl(false);
    ctrl.setdbProjectFest(lb);
    std::vector<std::string> saetze;
    for (int i = 0; i < 11; ++i) saetze.push_back(Satz("G" + std::to_string(i) + "AA", "20240131", "0930", "20M", "CW"));
    // The factory refers to the local list, so shrinking saetze later changes what the next export
    // writes, without setting the factory again.
    oProgrammFkt->Dienste().LogExportInitDirekt = [&](TdbProject*) -> std::unique_ptr<TLogExportFkt> {
        return std::make_unique<TExportSchreiber>(saetze);
    };
    dienst.Setze("POST /qslcard/ImportADIF.cfm", A(200, "Result: 1 out of 1 records added\r\n"));
    // Eleven is one above the limit: the count still comes back, but nothing is sent and a box
    // tells why. With the first argument true, as in the next call, the upload page opens instead.
    EXPECT_EQ(ctrl.DoExportPrim(false, false, true), 11);
    EXPECT_TRUE(Anfragen("ImportADIF").empty());
    ASSERT_FALSE(boxen.empty());
    EXPECT_EQ(boxen.back().rfind(T(u"Mehr als 10 QSO"), 0), 0u);
    EXPECT_EQ(ctrl.DoExportPrim(true, false, true), 11);
    EXPECT_EQ(TExportSchreiber::ziel, eExternEQSLWeb);
    ASSERT_EQ(geoeffnet.size(), 1u);
    EXPECT_NE(geoeffnet[0].find("eqslupload.htm"), std::string::npos);

    // Ten QSOs one by one: the fourth reports "4 von 10"; a duplicate counts and is marked.
    lb->setwebdbexportsent(eExternWebDBEQSL, u'Q');
    lb->Change(eDBChangeStd);
    // This QSO has the call, date, time, mode and band of the fourth record in the file, G3AA, so
    // the export can find it in the logbook and mark it.
    TdbQSO q(&lb->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
    q.Clear();
    q.LbSet(2, u"G3AA");
    q.LbSet(1, u"2024-01-31");
    q.LbSet(28, u"09:30");
    q.LbSet(16, u"CW");
    q.LbSet(17, u"20m");
    ASSERT_TRUE(q.Add(eDBChangeStd, true));
    const Integer nr = q.getAutore();
    saetze.resize(10);
    dienst.Setze("POST /qslcard/ImportADIF.cfm", A(200, "Error: Bad record: Duplicate\r\n"));
    std::vector<std::string> zeilen, rest;
    ctrl.OnFortschritt = [&](enumEQSLFortschritt m, Integer, Integer, const String&, const String& z, Integer, bool&) {
        if (m == eEQSLFExportDirektProgress2) zeilen.push_back(U8(z));
        if (m == eEQSLFExportDirektProgress1) rest.push_back(U8(z));
    };
    EXPECT_EQ(ctrl.DoExportPrim(false, false, true), 10);
    ASSERT_EQ(zeilen.size(), 10u);
    EXPECT_EQ(rest[0], T(u"verbleibende Zeit") + ": 0:00 min");
    // At the fourth QSO all four so far were answered as duplicates. They count as entered in the
    // total, although the line itself starts with the error word.
    const std::string summe = "4 " + T(u"von") + " 10 ," + T(u"davon") + " 4 " + T(u"eingetragen");
    EXPECT_NE(zeilen[3].find(summe), std::string::npos) << zeilen[3];
    EXPECT_EQ(zeilen[3].rfind(T(u"Fehler") + ";G3AA;31.01.2024;09:30;", 0), 0u) << zeilen[3];
    TdbQSO g(&lb->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
    ASSERT_TRUE(FindeNr(g, nr));
    EXPECT_EQ(U8(g.LbGet(13)), "Q");

    // A dead service: "Senden fehlgeschlagen (" + the client's reason + ")".
    EQSLHost = u"127.0.0.1:1";
    zeilen.clear();
    saetze.resize(1);
    ctrl.DoExportPrim(false, false, true);
    ASSERT_EQ(zeilen.size(), 1u);
    EXPECT_NE(zeilen[0].find(T(u"Senden fehlgeschlagen") + " ("), std::string::npos);
    EXPECT_EQ(zeilen[0].find(T(u"Senden fehlgeschlagen") + " ()"), std::string::npos);
    // The factory refers to saetze, which ends with this test, so it must not be left behind for a
    // later export.
    oProgrammFkt->Dienste().LogExportInitDirekt = nullptr;
}

TEST_F(EQSL, TheProtocolIsSavedWithItsSeparatorAndACancelledDialogWritesNothing) {
    TEQSLCtrl ctrl(false);
    ctrl.setdbProjectFest(lb);
    const std::string datei = tmp / "protokoll.txt";
    TDialogAnswer antwort;
    // The responder returns antwort by reference to the local variable, so one responder serves
    // both dialogs and the test changes just the answer in between.
    const TDialogResponder altR = SetDialogResponder([&](const TDialogRequest&) { return antwort; });
    antwort.Result = mrCancel;
    ctrl.SaveExportProtokoll({u"ok;G1AA;31.01.2024;09:30;QSO eingetragen;1 von 1"});
    EXPECT_FALSE(fs::exists(datei));
    antwort.Result = mrOk;
    antwort.Value = Utf8ToString(datei);
    ctrl.SaveExportProtokoll({u"ok;G1AA;31.01.2024;09:30;QSO eingetragen;1 von 1", u"Fehler;G2AA;;;x"});
    SetDialogResponder(altR);
    // Five columns are written with two blanks on each side of the semicolon. The sixth field, "1
    // von 1", is left out, and empty fields keep their place so that the columns stay in line.
    EXPECT_EQ(Lies(datei), "ok  ;  G1AA  ;  31.01.2024  ;  09:30  ;  QSO eingetragen\r\nFehler  ;  G2AA  ;    ;    ;  x\r\n");
}

TEST_F(EQSL, TheProtocolPrintPutsTheFiveColumnsAtTheirMillimetres) {
    TEQSLCtrl ctrl(false);
    ctrl.setdbProjectFest(lb);
    const std::string pdf = tmp / "protokoll.pdf";
    TDialogAnswer antwort;
    const TDialogResponder altR = SetDialogResponder([&](const TDialogRequest&) { return antwort; });
    antwort.Result = mrCancel;
    ctrl.DruckeExportProtokoll({u"ok;G1AA;31.01.2024;09:30;eingetragen"});
    EXPECT_FALSE(fs::exists(pdf));
    // A fresh answer clears the cancel result of the first dialog. The printer name selects output
    // to a PDF, and Value gives its path.
    antwort = TDialogAnswer();
    antwort.Printer = TPrinter::PdfPrinterName();
    antwort.Value = Utf8ToString(pdf);
    std::vector<String> zeilen;
    for (int i = 0; i < 120; ++i) zeilen.push_back(u"ok;G" + IntToStr(i) + u"AA;31.01.2024;09:30;eingetragen");
    ctrl.DruckeExportProtokoll(zeilen);
    SetDialogResponder(altR);
    std::string out;
    // The positions are read back from the finished PDF with the external tool pdftotext, which
    // lists each word with its box. If the tool is not installed, the output is empty and the
    // assertion below ends the test.
    if (FILE* f = popen(("pdftotext -bbox '" + pdf + "' - 2>/dev/null").c_str(), "r")) {
        char buf[4096];
        for (size_t n; (n = fread(buf, 1, sizeof buf, f)) > 0;) out.append(buf, n);
        pclose(f);
    }
    ASSERT_FALSE(out.empty()) << "pdftotext gave nothing";
    auto x0 = [&](const std::string& wort) {
        const size_t p = out.find(">" + wort + "</word>");
        if (p == std::string::npos) return -1.0;
        // Searches back from the end of the word to the xMin of its own box. The 6 skips the
        // characters of xMin=" itself, and points become millimetres by 25.4 / 72, so 85.04 points
        // are 30 mm. A word that is not found gives -1.
        const size_t a = out.rfind("xMin=\"", p);
        return std::atof(out.c_str() + a + 6) * 25.4 / 72.0;
    };
    const double links = x0("ok");
    ASSERT_GT(links, 10.0);
    // The columns are measured from the first one, so the left margin of the page does not enter
    // into it. The last two columns lie just 10 mm apart.
    EXPECT_NEAR(x0("G0AA") - links, 30, 1.0);
    EXPECT_NEAR(x0("31.01.2024") - links, 60, 1.0);
    EXPECT_NEAR(x0("09:30") - links, 90, 1.0);
    EXPECT_NEAR(x0("eingetragen") - links, 100, 1.0);
    // 120 lines of Arial 9 do not fit on one A4 page.
    size_t seiten = 0;
    // The blank after the word keeps the search to opening page tags, so each page counts once.
    for (size_t p = out.find("<page "); p != std::string::npos; p = out.find("<page ", p + 1)) ++seiten;
    EXPECT_GE(seiten, 2u);
    // The last of the 120 lines, numbers 0 to 119, must be there too, so nothing is lost at the
    // page break.
    EXPECT_NE(out.find(">G119AA</word>"), std::string::npos);
}

TEST_F(EQSL, ThePagesOpenInTheUsersBrowser) {
    TEQSLCtrl ctrl(false);
    ctrl.setdbProjectFest(lb);
    TEQSLCtrlRec r;
    ctrl.InitDatenRec(r);
    r.keineabfrage_nebenlog = true;
    EXPECT_EQ(ctrl.BrowserAufruf(r, 1014, true), 1);
    EXPECT_EQ(ctrl.BrowserAufruf(r, 1011, true), 1);
    // An unknown number returns 0 and opens no page, which is why two addresses are expected after
    // three calls.
    EXPECT_EQ(ctrl.BrowserAufruf(r, 999, true), 0);
    ASSERT_EQ(geoeffnet.size(), 2u);
    EXPECT_EQ(geoeffnet[0], dienst.Basis() + "/qslcard/ADIFLoggerInfo.cfm?LogSoftwareID=48");
    EXPECT_EQ(geoeffnet[1], dienst.Basis() + "/QSLCard/InBox.cfm?Archive=0&Reject=0");
}

}  // namespace
