/*
 * Runs the program's start sequence on real temporary folders, with the window, message loop,
 * clock and messages replaced by lambdas that count or record. The order seen from outside is:
 * program folder, restart guard, instance lock, main window, message loop. Each stage that refuses
 * ends the run with its own TProgrammEnde value. The guard's memory is start.tmp in the data
 * folder, so calls within one test influence each other unless the clock is moved on.
 */
#include "core/program/program_block.h"

#include "foundation/dictionary.h"
#include "foundation/program_folder.h"
#include "platform/rtl/datetime.h"
#include "platform/rtl/textconv.h"
#include "platform/sys/named_mutex.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class ProgramBlock : public ::testing::Test {
protected:
    void SetUp() override {
        BuildTextTable();
        // Process number and test name keep runs at the same time from sharing a folder.
        dir = fs::temp_directory_path() / ("kv_block_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir / "prog");
        fs::create_directories(dir / "daten");
        fs::create_directories(dir / "run");
        fs::create_directories(dir / "woanders");
        ::setenv("XDG_RUNTIME_DIR", (dir / "run").c_str(), 1);
        // Started from some other folder: the current folder plays no part.
        alt = fs::current_path();
        fs::current_path(dir / "woanders");
        std::ofstream(dir / "prog" / StringToUtf8(kProgrammMarker)) << "korvane\n";
        // Reads prog at the time of the call, so a test can point the program elsewhere after
        // SetUp.
        d.ProgrammOrdner = [this] { return prog; };
        prog = Utf8ToString((dir / "prog").string());
        d.GetKorvanePfadDaten = [this](const String&, const String&) { return Utf8ToString((dir / "daten").string()); };
        d.qkFehler = [this](const String& s) { meldungen.push_back(s); };
        d.Hinweis = [this](const String& s) { meldungen.push_back(s); };
        d.ErzeugeHauptfenster = [this] { ++hauptfenster; return true; };
        d.Nachrichtenschleife = [this] { ++schleife; };
        d.Jetzt = [this] { return jetzt; };
        // The fixed clock, 10:00:30, from which the times in the tests are reckoned. Tests move it
        // by assigning jetzt.
        jetzt = EncodeDate(2026, 12, 19) + EncodeTime(10, 0, 30, 0);
    }
    void TearDown() override {
        // A global that the program block fills, so it is emptied before the next test.
        PfadProg.clear();
        // Leaves the temporary folder before it is deleted.
        fs::current_path(alt);
        fs::remove_all(dir);
    }
    // The stream is a temporary and closes at the end of the statement, so the content is on disk
    // before the next read. Binary keeps the line end byte for byte.
    void SchreibeStart(const std::string& inhalt) { std::ofstream(dir / "daten" / "start.tmp", std::ios::binary) << inhalt; }
    std::string LeseStart() {
        std::ifstream in(dir / "daten" / "start.tmp", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    fs::path dir, alt;
    String prog;
    TProgrammBlockDienste d;
    std::vector<String> meldungen;
    int hauptfenster = 0, schleife = 0;
    TDateTime jetzt = 0;
};

}  // namespace

TEST_F(ProgramBlock, WrongFolderEndsWithTheError) {
    // A current folder holding the marker does not make up for a program folder without it.
    std::ofstream(dir / "woanders" / StringToUtf8(kProgrammMarker)) << "korvane\n";
    fs::remove(dir / "prog" / StringToUtf8(kProgrammMarker));
    // A folder without the marker, an empty path and a folder that does not exist must all end the
    // same way.
    const String faelle[] = {prog, u"", Utf8ToString((dir / "fehlt").string())};
    for (const String& f : faelle) {
        prog = f;
        meldungen.clear();
        EXPECT_EQ(KorvaneProgrammBlock(d), TProgrammEnde::FalscherOrdner) << StringToUtf8(f);
        ASSERT_EQ(meldungen.size(), 1u);
        EXPECT_EQ(meldungen[0], u"Wrong folder! Copy the files into the Korvane folder.");
        EXPECT_TRUE(PfadProg.empty());
    }
    EXPECT_EQ(hauptfenster, 0);
    // The folder is checked before the restart guard, so a refused start leaves no time behind.
    EXPECT_FALSE(fs::exists(dir / "daten" / "start.tmp"));
}

TEST_F(ProgramBlock, NormalStartRecordsItsTimeAndRunsTheLoop) {
    EXPECT_EQ(KorvaneProgrammBlock(d), TProgrammEnde::Normal);
    EXPECT_EQ(hauptfenster, 1);
    EXPECT_EQ(schleife, 1);
    // Year, month, day, hour, minute and second without separators, then CR LF.
    EXPECT_EQ(LeseStart(), "20261219100030\r\n");
    EXPECT_EQ(PfadProg, Utf8ToString((dir / "prog").string() + "/"));
}

TEST_F(ProgramBlock, RestartGuard) {
    struct Fall { const char* datei; bool gesperrt; };
    const Fall faelle[] = {
        {"20261219100011\r\n", true},             // 19 seconds ago
        {"20261219100010\r\n", false},            // 20 seconds ago
        {"20261219100040\r\n", true},             // 10 seconds ahead (clock set back)
        {"20261218100030\r\n", false},            // another day
        {"20261219100030\r\n20261219100030\r\n", false},  // two lines
        {"", false},                              // empty
        {"20261219xx\r\n", false},                // damaged
    };
    for (const Fall& f : faelle) {
        SchreibeStart(f.datei);
        // A blocked start leaves the file as it was. An allowed one replaces it, damaged content
        // included, with the current time.
        EXPECT_EQ(NeustartGesperrt(Utf8ToString((dir / "daten").string() + "/"), jetzt), f.gesperrt) << f.datei;
        EXPECT_EQ(LeseStart(), f.gesperrt ? std::string(f.datei) : std::string("20261219100030\r\n")) << f.datei;
    }
    // Across midnight: 23:59:55 then 00:00:05 of the next day.
    jetzt = EncodeDate(2026, 12, 19) + EncodeTime(23, 59, 55, 0);
    // The file still holds 10:00:30 from the last row, so this start is allowed and records
    // 23:59:55. The next one comes ten seconds later and is allowed too, because the date differs.
    EXPECT_FALSE(NeustartGesperrt(Utf8ToString((dir / "daten").string() + "/"), jetzt));
    jetzt = EncodeDate(2026, 12, 20) + EncodeTime(0, 0, 5, 0);
    EXPECT_FALSE(NeustartGesperrt(Utf8ToString((dir / "daten").string() + "/"), jetzt));

    // Five seconds ahead of the clock on the same day, so the start is blocked, without a message
    // and without a window.
    SchreibeStart("20261220000010\r\n");
    EXPECT_EQ(KorvaneProgrammBlock(d), TProgrammEnde::Neustartsperre);
    EXPECT_EQ(hauptfenster, 0);
    EXPECT_TRUE(meldungen.empty());
}

TEST_F(ProgramBlock, SecondInstanceEndsBeforeItOpensAnything) {
    int pipefd[2];
    ASSERT_EQ(::pipe(pipefd), 0);
    // The lock has to be held by another process, so the child takes it and sleeps until it is
    // killed.
    pid_t kind = ::fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) {
        kv::sys::NamedMutex m(kInstanzMutex);
        char ok = m.TryLock() ? '1' : '0';
        (void)!::write(pipefd[1], &ok, 1);
        ::pause();
        ::_exit(0);
    }
    char ok = 0;
    // Blocks until the child has tried the lock, so the parent cannot get there first.
    ASSERT_EQ(::read(pipefd[0], &ok, 1), 1);
    ASSERT_EQ(ok, '1');

    EXPECT_EQ(KorvaneProgrammBlock(d), TProgrammEnde::LaeuftBereits);
    EXPECT_EQ(hauptfenster, 0);  // the lock is tested before the main window opens the databases
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0], u"Application is already running.");

    // The marker file switches the lock off; the restart guard still holds for 20 seconds.
    std::ofstream(dir / "daten" / "kvmehrfach.dat") << "";
    // The child still holds the lock. This start gets past it but meets the time that the refused
    // start above had already recorded.
    EXPECT_EQ(KorvaneProgrammBlock(d), TProgrammEnde::Neustartsperre);
    // TDateTime counts in days, so 30.0 / 86400 is 30 seconds, beyond the guard's 20.
    jetzt += 30.0 / 86400;
    EXPECT_EQ(KorvaneProgrammBlock(d), TProgrammEnde::Normal);
    EXPECT_EQ(hauptfenster, 1);

    ::kill(kind, SIGKILL);
    ::waitpid(kind, nullptr, 0);
}
