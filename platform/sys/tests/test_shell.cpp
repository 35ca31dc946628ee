/*
 * Covers how other programs are started: documents and links go to an opener program, programs
 * start directly with a list of arguments, and watches report when a started program ends. Most
 * tests let a small shell script play the opener or the program; it writes its working folder and
 * arguments to a file, which recorded() reads back. Files serve as signals between test and
 * script, "hold" to keep it running and "done" for its end. The opener setting applies to the
 * whole process, so tests that set it clear it again. The file ends with command line splitting,
 * failed starts and the standard user folders.
 */
#include "platform/sys/shell.h"

#include "common/temp_folder.h"
#include "platform/rtl/mainthread.h"
#include "platform/rtl/textconv.h"
#include "platform/sys/known_folders.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <sstream>
#include <thread>

#include <sys/stat.h>

namespace {

// A program that records its working folder and arguments (NUL-separated), then, when the file
// "hold" exists, waits until it is gone.
class ShellTest : public ::testing::Test {
protected:
    kvtest::TempFolder tmp;
    // Built from tmp, like the next member, so both must stay below it.
    std::string script = tmp / "record.sh";
    std::string out = tmp / "args";

    void SetUp() override {
        // The record is written under another name and then moved, so a reader that sees the file
        // sees it complete. A NUL after each argument keeps spaces, line breaks and empty
        // arguments apart.
        std::ofstream(script) << "#!/bin/sh\n"
                                 "pwd > '" << out << ".tmp'\n"
                                 "printf '%s\\0' \"$@\" >> '" << out << ".tmp'\n"
                                 "mv '" << out << ".tmp' '" << out << "'\n"
                                 "echo $$ > '" << tmp.path() << "/pid'\n"
                                 "while [ -e '" << tmp.path() << "/hold' ]; do sleep 0.05; done\n"
                                 "echo done > '" << tmp.path() << "/done'\n";
        ::chmod(script.c_str(), 0755);
        kv::sys::SetShellOpenProgram(script);
    }
    void TearDown() override { kv::sys::SetShellOpenProgram(""); }

    // The recorded lines: working folder first, then the arguments.
    std::vector<std::string> recorded() {
        // Waits up to about 4 s. If no record appears, the result is an empty list and the size
        // checks of the callers fail.
        for (int i = 0; i < 400 && !std::filesystem::exists(out); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::ifstream in(out, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::vector<std::string> parts;
        std::size_t nl = text.find('\n');
        if (nl == std::string::npos) return parts;
        parts.push_back(text.substr(0, nl));
        std::string rest = text.substr(nl + 1), cur;
        for (char c : rest) {
            // The NUL ends an argument, so two in a row yield an empty one.
            if (c == '\0') { parts.push_back(cur); cur.clear(); }
            else cur += c;
        }
        return parts;
    }
};

// Quotes, separators, redirections and command substitutions: a shell that got to read this would
// create "pwned" or split the text.
const String kNasty = u"a b \"c\" 'd' ; rm -rf x; $(touch pwned) `touch pwned2` | & > y \\ Dätä";

TEST_F(ShellTest, OpenHandsTheTargetOverAsOneUntouchedArgument) {
    String err;
    ASSERT_TRUE(kv::sys::OeffneMitProgramm(kNasty, &err)) << StringToUtf8(err);
    std::vector<std::string> r = recorded();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[1], StringToUtf8(kNasty));
    EXPECT_FALSE(std::filesystem::exists(tmp / "pwned"));
    // A stray command could run in the test's own folder as well, so both places are checked.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::current_path() / "pwned"));
}

TEST_F(ShellTest, OpenerCanBeNamedByTheEnvironment) {
    // Drops the program chosen in SetUp, so that the environment variable decides.
    kv::sys::SetShellOpenProgram("");
    kvtest::ScopedEnv env("KORVANE_XDG_OPEN", script);
    ASSERT_TRUE(kv::sys::OeffneMitProgramm(u"/tmp/x y.pdf"));
    std::vector<std::string> r = recorded();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[1], "/tmp/x y.pdf");
}

TEST_F(ShellTest, ShellExecuteOpensDocumentsAndUrlsThroughTheOpener) {
    std::ofstream(tmp / "-seite.html") << "<p>";
    const std::vector<std::pair<String, std::string>> cases = {
        {u"https://example.invalid/a?b=1&c=$(x)", "https://example.invalid/a?b=1&c=$(x)"},
        {u"mailto:dl1abc@example.invalid", "mailto:dl1abc@example.invalid"},
        {Utf8ToString(tmp.path()), tmp.path()},
    };
    for (const auto& [target, expect] : cases) {
        // Without this, recorded() would find the file of the previous case and return at once.
        std::filesystem::remove(out);
        // By the Windows convention, values above 32 mean success. The parameters are dropped for
        // a document: the record holds the folder and the target, nothing more.
        EXPECT_GT(ShellExecute(0, u"open", target, u"--ignoriert", u"", SW_SHOWNORMAL), 32) << expect;
        std::vector<std::string> r = recorded();
        ASSERT_EQ(r.size(), 2u) << expect;
        EXPECT_EQ(r[1], expect);
    }
    // A relative name beginning with "-" is not taken for an option of the opener.
    std::filesystem::remove(out);
    const std::filesystem::path before = std::filesystem::current_path();
    // A relative name needs the right current folder, which is process-wide and therefore put back
    // straight after the call.
    std::filesystem::current_path(tmp.path());
    EXPECT_GT(ShellExecute(0, u"", u"-seite.html", u"", u"", SW_SHOWNORMAL), 32);
    std::filesystem::current_path(before);
    std::vector<std::string> r = recorded();
    ASSERT_EQ(r.size(), 2u);
    // The "./" in front keeps the name from looking like an option.
    EXPECT_EQ(r[1], "./-seite.html");
    // A missing file, a verb other than opening and an empty target all fail with 32 or less.
    EXPECT_LE(ShellExecute(0, u"open", Utf8ToString(tmp / "fehlt.txt"), u"", u"", SW_SHOWNORMAL), 32);
    EXPECT_LE(ShellExecute(0, u"print", Utf8ToString(tmp.path()), u"", u"", SW_SHOWNORMAL), 32);
    EXPECT_LE(ShellExecute(0, u"open", u"", u"", u"", SW_SHOWNORMAL), 32);
}

TEST_F(ShellTest, ProgramsGetTheirArgumentsUntouchedAndRunDetached) {
    std::filesystem::create_directory(tmp / "arbeits ordner");
    // Created before the start, so the script is still waiting when the test checks for "done".
    std::ofstream(tmp / "hold") << "";
    String err;
    ASSERT_TRUE(kv::sys::StarteProgramm(Utf8ToString(script), {kNasty, u"", u"auto"},
                                        Utf8ToString(tmp / "arbeits ordner"), &err))
        << StringToUtf8(err);
    std::vector<std::string> r = recorded();
    // The folder plus three arguments; a lost empty argument would leave 3.
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[0], tmp / "arbeits ordner");
    EXPECT_EQ(r[1], StringToUtf8(kNasty));
    EXPECT_EQ(r[2], "");
    EXPECT_EQ(r[3], "auto");
    // The call came back while the program still runs; it is not our child.
    EXPECT_FALSE(std::filesystem::exists(tmp / "done"));
    // Lets the script finish. Waiting for "done" shows that it lived on after the call.
    std::filesystem::remove(tmp / "hold");
    for (int i = 0; i < 400 && !std::filesystem::exists(tmp / "done"); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(std::filesystem::exists(tmp / "done"));
    EXPECT_FALSE(std::filesystem::exists(tmp / "arbeits ordner/pwned"));
}

TEST_F(ShellTest, ShellExecuteStartsProgramsWithWindowsStyleParameters) {
    // The quotes group the first parameter and then vanish. The script is also the opener here, so
    // a start through the opener would have put the script's own path first.
    EXPECT_GT(ShellExecute(0, u"runas", Utf8ToString(script), u"\"/tmp/fehler ordner/\" /ziel auto", u"", SW_SHOW), 32);
    std::vector<std::string> r = recorded();
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[1], "/tmp/fehler ordner/");
    EXPECT_EQ(r[2], "/ziel");
    EXPECT_EQ(r[3], "auto");
}

TEST_F(ShellTest, AWatchedProgramRunsUntilItEndsAndAFailedStartLeavesNoWatch) {
    std::ofstream(tmp / "hold") << "";
    kv::sys::TProzessWache wache;
    String err;
    ASSERT_TRUE(kv::sys::StarteProgrammBeobachtet(Utf8ToString(script), {u"x"}, u"", wache, &err)) << StringToUtf8(err);
    EXPECT_EQ(recorded().size(), 2u);
    EXPECT_TRUE(wache.Laeuft());
    std::filesystem::remove(tmp / "hold");
    bool laeuft = true;
    // The assignment inside the condition keeps the last answer, which tells an ended program from
    // a timeout.
    for (int i = 0; i < 400 && (laeuft = wache.Laeuft()); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_FALSE(laeuft);
    EXPECT_TRUE(std::filesystem::exists(tmp / "done"));
    // Asking again after the end gives the same answer.
    EXPECT_FALSE(wache.Laeuft());
    // A program that cannot start leaves the watch empty, also one that watched before.
    EXPECT_FALSE(kv::sys::StarteProgrammBeobachtet(u"/bin/true", {}, Utf8ToString(tmp / "kein ordner"), wache, &err));
    EXPECT_FALSE(wache.Gestartet());
    EXPECT_FALSE(wache.Laeuft());
}

// The opener's end as the watch reports it: the status xdg-open gives when nothing handles the
// target, or when it fails, comes back on the UI thread's queue; a working one says nothing, and
// one that still runs does not hold up the caller.
TEST(OeffnerWache, AFailingOpenerIsReportedAndAWorkingOneIsNot) {
    kvtest::TempFolder tmp;
    const std::string oeffner = tmp / "oeffner.sh";
    // Runs the opener once with the given last command and returns the reasons reported. There is
    // no "hold" file during these runs, so the script goes straight to that command.
    auto lauf = [&](const std::string& ende) {
        std::ofstream(oeffner) << "#!/bin/sh\n"
                                  "while [ -e '" << tmp.path() << "/hold' ]; do sleep 0.05; done\n"
                               << ende << "\n";
        ::chmod(oeffner.c_str(), 0755);
        kv::sys::SetShellOpenProgram(oeffner);
        std::vector<String> gruende;
        String err;
        // The callback refers to the local list, so the queue must be emptied before this function
        // returns.
        EXPECT_TRUE(kv::sys::OeffneMitProgrammBeobachtet(u"https://example.invalid/a b",
                                                         [&](const String& g) { gruende.push_back(g); }, &err))
            << StringToUtf8(err);
        // Waits up to about 10 s. A report has to be queued before its watch stops counting, or
        // the emptying below would miss it.
        for (int i = 0; i < 1000 && kv::sys::LaufendeOeffnerWachen() > 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        EXPECT_EQ(kv::sys::LaufendeOeffnerWachen(), 0);
        // Runs queued callbacks without waiting and repeats until none is left.
        while (CheckSynchronize(0)) {}
        kv::sys::SetShellOpenProgram("");
        return gruende;
    };
    struct Fall {
        const char* ende;
        const char16_t* grund;  // none: nothing is reported
    };
    // An exit status is named by its number in the reason, while an end by signal is worded
    // differently.
    const Fall faelle[] = {
        {"exit 0", nullptr},
        {"exit 3", u"Status 3"},
        {"exit 4", u"Status 4"},
        {"exit 2", u"Status 2"},
        {"kill -9 $$", u"beendet"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.ende);
        const std::vector<String> g = lauf(f.ende);
        if (!f.grund) {
            EXPECT_TRUE(g.empty());
            continue;
        }
        // One failure gives one report, even though the wording around the searched part is left
        // open.
        ASSERT_EQ(g.size(), 1u);
        EXPECT_NE(g[0].find(f.grund), String::npos) << StringToUtf8(g[0]);
    }
    // The caller is back while the opener runs.
    std::ofstream(tmp / "hold") << "";
    std::ofstream(oeffner) << "#!/bin/sh\nwhile [ -e '" << tmp.path() << "/hold' ]; do sleep 0.05; done\nexit 3\n";
    kv::sys::SetShellOpenProgram(oeffner);
    bool gemeldet = false;
    ASSERT_TRUE(kv::sys::OeffneMitProgrammBeobachtet(u"x", [&](const String&) { gemeldet = true; }));
    // Gives a watch that ended too soon time to show; the count below must still be 1.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(kv::sys::LaufendeOeffnerWachen(), 1);
    std::filesystem::remove(tmp / "hold");
    for (int i = 0; i < 1000 && kv::sys::LaufendeOeffnerWachen() > 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // The report waits in the queue, so gemeldet cannot change before this loop runs.
    while (CheckSynchronize(0)) {}
    EXPECT_TRUE(gemeldet);
    // No opener at all: the call says so itself and reports nothing later.
    kv::sys::SetShellOpenProgram(tmp / "kein-oeffner");
    String err;
    gemeldet = false;
    EXPECT_FALSE(kv::sys::OeffneMitProgrammBeobachtet(u"x", [&](const String&) { gemeldet = true; }, &err));
    EXPECT_FALSE(err.empty());
    EXPECT_FALSE(gemeldet);
    // There is no fixture to clear the opener here.
    kv::sys::SetShellOpenProgram("");
}

TEST(CommandLine, SplitsByTheWindowsRules) {
    struct Case { const char16_t* in; std::vector<String> out; };
    const Case cases[] = {
        {u"", {}},
        {u"  auto  ", {u"auto"}},
        {u"a b\tc", {u"a", u"b", u"c"}},
        {u"\"a b\" c", {u"a b", u"c"}},
        {u"x\"y z\"w", {u"xy zw"}},
        {u"\\\"a\\\"", {u"\"a\""}},
        {u"a\\\\b", {u"a\\\\b"}},
        {u"\"a\\\\\" b", {u"a\\", u"b"}},
        {u"\"\"", {u""}},
        {u"\"a\"\"b\"", {u"a\"b"}},
        {u"$(rm -rf x);y", {u"$(rm", u"-rf", u"x);y"}},
    };
    for (const Case& c : cases) EXPECT_EQ(kv::sys::SplitCommandLine(c.in), c.out) << StringToUtf8(c.in);
}

TEST(ShellFailures, MissingProgramsFailWithAMessage) {
    kvtest::TempFolder tmp;
    String err;
    EXPECT_FALSE(kv::sys::StarteProgramm(Utf8ToString(tmp / "fehlt"), {}, u"", &err));
    EXPECT_NE(err.find(u"nicht gefunden"), String::npos);
    // A bare name without a folder fails in the same way when no such program exists.
    EXPECT_FALSE(kv::sys::StarteProgramm(u"kein-solches-programm-kv", {}, u"", &err));
    // A new file has no execute permission, so it is there but cannot be started.
    std::ofstream(tmp / "nicht-ausfuehrbar") << "x";
    EXPECT_FALSE(kv::sys::StarteProgramm(Utf8ToString(tmp / "nicht-ausfuehrbar"), {}, u"", &err));
    // A working folder that does not exist is reported, not ignored.
    err.clear();
    EXPECT_FALSE(kv::sys::StarteProgramm(u"/bin/true", {}, Utf8ToString(tmp / "kein ordner"), &err));
    // The text was cleared before the call, so it must come from this failure.
    EXPECT_FALSE(err.empty());
    kv::sys::SetShellOpenProgram(tmp / "kein-oeffner");
    err.clear();
    EXPECT_FALSE(kv::sys::OeffneMitProgramm(u"https://example.invalid/", &err));
    EXPECT_FALSE(err.empty());
    kv::sys::SetShellOpenProgram("");
}

TEST(KnownFolders, FollowTheUserFoldersAndFallBack) {
    kvtest::TempFolder tmp;
    // HOME leads into the temporary folder and the other variables are unset, so the defaults can
    // be predicted and the user's own settings play no part.
    kvtest::ScopedEnv home("HOME", tmp.path());
    kvtest::ScopedEnv cfg("XDG_CONFIG_HOME", std::nullopt);
    kvtest::ScopedEnv data("XDG_DATA_HOME", std::nullopt);
    kvtest::ScopedEnv t("TMPDIR", std::nullopt);
    String h = Utf8ToString(tmp.path()) + u"/";
    EXPECT_EQ(kv::sys::HomeFolder(), h);
    EXPECT_EQ(kv::sys::DocumentsFolder(), h + u"Documents/");
    EXPECT_EQ(kv::sys::ConfigFolder(), h + u".config/korvane/");
    EXPECT_EQ(kv::sys::DataFolder(), h + u".local/share/korvane/");
    EXPECT_EQ(kv::sys::TempFolder(), u"/tmp/");
    std::filesystem::create_directories(tmp / ".config");
    // $HOME is expanded, the quotes are removed and the desktop entry is passed over.
    std::ofstream(tmp / ".config/user-dirs.dirs") << "# user dirs\nXDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n"
                                                     "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n";
    EXPECT_EQ(kv::sys::DocumentsFolder(), h + u"Dokumente/");
    std::ofstream(tmp / ".config/user-dirs.dirs") << "XDG_DOCUMENTS_DIR=\"/daten/dok\"\n";
    // The changed file takes effect at once, so the answer is not kept from the call before.
    EXPECT_EQ(kv::sys::DocumentsFolder(), u"/daten/dok/");
    std::ofstream(tmp / ".config/user-dirs.dirs") << "XDG_DOCUMENTS_DIR=relativ\n";
    // A relative entry is ignored, and the default folder applies again.
    EXPECT_EQ(kv::sys::DocumentsFolder(), h + u"Documents/");

    // Set over the earlier unset values. Local objects end in reverse order, so the layers are
    // undone one by one.
    kvtest::ScopedEnv cfg2("XDG_CONFIG_HOME", "/cfg");
    kvtest::ScopedEnv data2("XDG_DATA_HOME", "/daten/");
    kvtest::ScopedEnv t2("TMPDIR", "/var/tmp");
    EXPECT_EQ(kv::sys::ConfigFolder(), u"/cfg/korvane/");
    // "/daten/" already ends in a slash and "/cfg" does not; both results have exactly one between
    // the parts.
    EXPECT_EQ(kv::sys::DataFolder(), u"/daten/korvane/");
    EXPECT_EQ(kv::sys::TempFolder(), u"/var/tmp/");
    String prog = kv::sys::ProgramFolder();
    ASSERT_FALSE(prog.empty());
    // The folder depends on where the tests are built, so just its form is checked: absolute and
    // with a slash at the end.
    EXPECT_EQ(prog.front(), u'/');
    EXPECT_EQ(prog.back(), u'/');
}

}  // namespace
