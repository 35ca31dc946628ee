// The LoTW file work: the report check on files written by the test, and the signing run with a
// signer of the test's own (a script in a folder of the test's own that records its arguments and
// writes the signed file after a delay, or never), the web way's opener recording its calls.
#include "online/services/lotw_fkt.h"

#include "calls/web_lotw.h"
#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "online/services/web_qso_austausch.h"
#include "platform/rtl/textconv.h"
#include "platform/sys/paths.h"
#include "platform/sys/shell.h"
#include "platform/sys/tests/common/temp_folder.h"
#include "platform/vcl/forms.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

namespace {

std::string U8(const String& s) { return StringToUtf8(s); }
// A text as the user sees it.
std::string T(const char16_t* s) { return U8(Uebersetze(s)); }

// Binary mode keeps "\r\n" as written, so comparisons are exact to the byte. A file that cannot be
// opened gives an empty string, not an error.
std::string Lies(const std::string& p) {
    std::ifstream f(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

// Runs the checks on the current project and catches the message boxes: the hooks write each error
// or hint text to `boxen`, so no dialog waits for a click. Project, hooks and settings outlive a
// single test, which is why TearDown puts back the hooks and clears the two signer settings.
class LotW : public ::testing::Test {
protected:
    void SetUp() override {
        lb = Projecte().aktProject;
        ASSERT_NE(lb, nullptr);
        alt = MessageDialogHooks();
        // The new hooks start as a copy of the old ones, so the hooks not replaced here keep their
        // behaviour.
        TMessageDialogHooks h = alt;
        h.Fehler = [this](const String& s) { boxen.push_back(U8(s)); };
        h.Hinweis = [this](const String&, const String& u, const String&, bool, bool) {
            boxen.push_back(U8(u));
            return false;
        };
        SetMessageDialogHooks(h);
        report = U8(TdbwebLotW::ReportDatei(lb->Name()));
        // A known start date lets a test tell a newly stored day from one left as it was.
        lb->setwebdbqsosince(eExternWebDBLotW, u"2020-02-02");
    }
    void TearDown() override {
        SetMessageDialogHooks(alt);
        Setups().getExtern()->Programme.LotWTQSLPfad.clear();
        kv::sys::SetShellOpenProgram(std::string());
    }
    // The temporary stream ends with its statement, so the report is written and closed before
    // `checkadi` reads it. Clearing `boxen` first makes its content belong to this call alone.
    bool Pruefe(const std::string& inhalt, String& seit) {
        std::ofstream(report, std::ios::binary) << inhalt;
        boxen.clear();
        return LotWFkt().checkadi(lb, seit);
    }
    TdbProject* lb = nullptr;
    TMessageDialogHooks alt;
    std::vector<std::string> boxen;
    std::string report;
};

const std::string kKopf = "ARRL Logbook of the World Status Report\r\nGenerated at 2024-03-06\r\n";

TEST_F(LotW, TheReportCheckStoresTheDayBeforeTheLastConfirmation) {
    // The cases cover a value with a time, the leap day (2024-03-01 gives 2024-02-29) and the turn
    // of the year. The tag says 19 for the ten-character dates too, so a value shorter than its
    // stated length must still be read.
    for (const auto& [wert, seit] : std::vector<std::pair<std::string, std::string>>{
             {"2024-03-05 10:22:33", "2024-03-04"}, {"2024-03-01", "2024-02-29"}, {"2024-01-01", "2023-12-31"}}) {
        SCOPED_TRACE(wert);
        String neu;
        EXPECT_TRUE(Pruefe(kKopf + "<APP_LoTW_LASTQSL:19>" + wert + "\r\n<eoh>\r\n", neu));
        EXPECT_EQ(U8(neu), seit);
        EXPECT_EQ(U8(lb->webdbqsosince(eExternWebDBLotW)), seit);
        EXPECT_TRUE(boxen.empty());
    }
    // The report download reads the stored form.
    EXPECT_EQ(U8(TdbwebLotW::SeitDatum(u"2023-12-31")), "2023-12-31");
    EXPECT_EQ(U8(TdbwebLotW::SeitDatum(u"31.12.2023")), "2023-12-31");

    // Without a last confirmation the report is still accepted: the returned day stays empty and
    // the stored one keeps the value of the last loop case.
    String neu;
    EXPECT_TRUE(Pruefe(kKopf + "<eoh>\r\n", neu));
    EXPECT_EQ(neu, String());
    EXPECT_EQ(U8(lb->webdbqsosince(eExternWebDBLotW)), "2023-12-31");
}

TEST_F(LotW, ServerTextsInTheFirstSixLinesAndAnErrorPage) {
    String neu;
    EXPECT_FALSE(Pruefe("x\r\nToo many users\r\n", neu));
    EXPECT_EQ(boxen, std::vector<std::string>{T(u"Server-Fehler: Zur Zeit sind bei LotW zu viele Nutzer eingeloggt.")});
    EXPECT_FALSE(Pruefe("Service temporarily not available\r\n", neu));
    EXPECT_EQ(boxen, std::vector<std::string>{T(u"Server-Fehler: Zur Zeit kann LotW keine Anfragen entgegennehmen.")});
    EXPECT_TRUE(Pruefe(kKopf + "1\r\n2\r\n3\r\n4\r\nToo many users\r\n", neu));  // line 7

    // A page without the report's mark fails with one box that also quotes the page. Afterwards
    // the report path is empty and a file with the same stem and the ending .htm is there.
    EXPECT_FALSE(Pruefe("<html><body>Login failed</body></html>\r\n", neu));
    ASSERT_EQ(boxen.size(), 1u);
    EXPECT_NE(boxen[0].find(T(u"Kennung in LotW-ADI-Datei nicht erkannt.")), std::string::npos);
    EXPECT_NE(boxen[0].find("Login failed"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(report));
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(report).replace_extension(".htm")));
}

// Adds a signer and an opener made of shell scripts in a temporary folder. The setting names the
// folder only; each test writes its own `tqsl` into it, or removes it.
class LotWSigner : public LotW {
protected:
    void SetUp() override {
        LotW::SetUp();
        Setups().getExtern()->Programme.LotWTQSLPfad = Utf8ToString(tmp.path());
        kv::sys::SetShellOpenProgram(tmp / "oeffne");
        // Each opening appends one line with its arguments. Two openings give two lines, and if
        // nothing was opened the file does not exist, which the tests use as their proof.
        Skript(tmp / "oeffne", "echo \"$@\" >> '" + (tmp / "geoeffnet") + "'\n");
        lb->setlotwtqsllocation(String());
        lb->setwebdbcall(eExternWebDBLotW, u"DL1AA/P");
        lb->setlotwwebbrow(true);
        adi = U8(TLotWFkt::AdiDatei(lb));
        tq8 = U8(TLotWFkt::TQ8Datei(lb));
        std::ofstream(adi) << "<EOH>\r\n<CALL:4>F1AA<EOR>\r\n";
        std::filesystem::create_directories(tmp / "alt");
        // A signed file of another name beside this logbook's own, to show that a run leaves its
        // neighbours alone.
        std::ofstream(std::filesystem::path(adi).parent_path() / "anderer.tq8") << "x";
        // Short waits keep the tests quick: up to 3000 ms for the signed file, 1000 ms of
        // settling, a look every 100 ms. The minimum times in the tests are worked out from these
        // numbers.
        LotWFkt().WarteMs = 3000;
        LotWFkt().NachlaufMs = 1000;
        LotWFkt().TickMs = 100;
    }
    void TearDown() override {
        // `LotWFkt()` keeps these values between calls, so the short waits would carry over into
        // later tests.
        LotWFkt().WarteMs = 180000;
        LotWFkt().NachlaufMs = 20000;
        LotWFkt().TickMs = 500;
        std::filesystem::remove(std::filesystem::path(adi).parent_path() / "anderer.tq8");
        LotW::TearDown();
    }
    // The stream is closed at the end of its statement, before the mode is set and the script can
    // be started. Without the execute bits it could not run as a program.
    static void Skript(const std::string& pfad, const std::string& rumpf) {
        std::ofstream(pfad) << "#!/bin/sh\n" << rumpf;
        ::chmod(pfad.c_str(), 0755);
    }
    // Runs the message loop until the signing run ended; the milliseconds it took.
    long long Warte() {
        const auto start = std::chrono::steady_clock::now();
        // The limit of 20 s ends the loop even if the run does not finish. The short sleep keeps
        // the loop from using a full processor core.
        while (LotWFkt().laeuft() && std::chrono::steady_clock::now() - start < std::chrono::seconds(20)) {
            Application->ProcessMessages();
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
    }
    kvtest::TempFolder tmp;
    std::string adi, tq8;
};

TEST_F(LotWSigner, TheSignerGetsItsArgumentsAndTheHandOverFollowsTheSettleTime) {
    // Arguments one per line, the working folder, then the signed file half a second later.
    Skript(tmp / "tqsl", "for a in \"$@\"; do echo \"$a\"; done > '" + (tmp / "args") + "'\npwd > '" + (tmp / "pwd") +
                             "'\nsleep 0.5\nbase=\"$4\"; echo signed > \"${base%.adi}.tq8\"\n");
    // An old signed file lies ready under the same name. If the run took it for the new one, it
    // would end too early and the content would still be "alt".
    std::ofstream(tq8) << "alt";
    const auto vorher = std::filesystem::current_path();
    ASSERT_TRUE(LotWFkt().wandle_in_tq8_und_upload(lb, false, true, 1));
    // The signer works in its own folder, but the working folder of the calling program must not
    // move.
    EXPECT_EQ(std::filesystem::current_path(), vorher);
    const long long ms = Warte();
    // 500 ms until the file plus 1000 ms of settling make 1500; the bound is 100 lower because the
    // clock starts only after the signer was launched.
    EXPECT_GE(ms, 1400);  // the file after 0.5 s, then more than the settle time
    // With no station location set, the call with its "/P" follows -l. The ADI path is the fourth
    // argument, and the script relies on that place when it forms the .tq8 name from "$4".
    EXPECT_EQ(Lies(tmp / "args"), "-l\nDL1AA/P\n-d\n" + adi + "\n-x\n-t\n" + U8(Setups().DirTemp()) + "lotwerr.txt\n");
    EXPECT_EQ(Lies(tmp / "pwd"), tmp.path() + "\n");
    EXPECT_EQ(Lies(tq8), "signed\n");
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(adi).parent_path() / "anderer.tq8"));
    // The web way: the upload page without any account, and the folder of the file (the openers
    // run as programs of their own: their lines may come a moment later).
    auto zeilen = [&] {
        const std::string t = Lies(tmp / "geoeffnet");
        return std::count(t.begin(), t.end(), '\n');
    };
    // Waits at most 100 times 20 ms, about 2 s, for both lines.
    for (int i = 0; i < 100 && zeilen() < 2; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(Lies(tmp / "geoeffnet"), U8(WebSS().gethttps()) + "lotw.arrl.org/lotwuser/upload\n" +
                                           std::filesystem::path(tq8).parent_path().string() + "/\n");
}

TEST_F(LotWSigner, AFileThatNeverAppearsIsReportedAfterBothWaits) {
    // The signer ends with code 0 but writes nothing: success is judged by the file, not by the
    // exit code.
    Skript(tmp / "tqsl", "exit 0\n");
    ASSERT_TRUE(LotWFkt().wandle_in_tq8_und_upload(lb, false, false, 1));
    const long long ms = Warte();
    // 3000 ms of waiting for the file plus 1000 ms of settling.
    EXPECT_GE(ms, 4000);
    EXPECT_EQ(boxen, std::vector<std::string>{T(u"Datei nicht erstellt")});
    EXPECT_FALSE(std::filesystem::exists(tmp / "geoeffnet"));
}

TEST_F(LotWSigner, TheAutomaticWebWayWithoutItsSettingOpensNothingAndAMissingSignerIsSaid) {
    Skript(tmp / "tqsl", "base=\"$4\"; echo signed > \"${base%.adi}.tq8\"\n");
    Setups().getWeitere()->LotWExportweb = false;
    // The second argument is what differs from the hand-over test. With it set and `LotWExportweb`
    // off, signing still happens but neither the page nor the folder is opened.
    ASSERT_TRUE(LotWFkt().wandle_in_tq8_und_upload(lb, true, true, 1));
    Warte();
    EXPECT_FALSE(std::filesystem::exists(tmp / "geoeffnet"));
    EXPECT_TRUE(std::filesystem::exists(tq8));

    // Without the script the call itself returns false, so no run has to be waited for, and the
    // one box names the missing program.
    std::filesystem::remove(tmp / "tqsl");
    EXPECT_FALSE(LotWFkt().wandle_in_tq8_und_upload(lb, true, true, 1));
    EXPECT_EQ(boxen, std::vector<std::string>{T(u"TQSL.EXE nicht gefunden.")});
}

}  // namespace
