/*
 * Checks the named mutex through two doors onto the same lock: the handle calls CreateMutex,
 * ReleaseMutex and CloseHandle, and the class kv::sys::NamedMutex. The fixture points
 * XDG_RUNTIME_DIR at a fresh temporary folder, so the lock files stay apart from those of a
 * running program. CreateMutex hands out a handle even for a name that is taken, so GetLastError
 * has to be read right after it. The tests go from one process to a forked holder, a started
 * program, awkward names and folders that cannot be used.
 */
#include "platform/sys/named_mutex.h"

#include "common/temp_folder.h"
#include "platform/rtl/textconv.h"
#include "platform/sys/shell.h"

#include <gtest/gtest.h>

#include <csignal>
#include <set>
#include <fstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

class NamedMutexTest : public ::testing::Test {
protected:
    // Declared before rt, whose initialiser needs its path. Destruction runs the other way round,
    // so the variable goes back before the folder object ends.
    kvtest::TempFolder tmp;
    kvtest::ScopedEnv rt{"XDG_RUNTIME_DIR", tmp.path()};
};

TEST_F(NamedMutexTest, SecondOpenReportsAlreadyExistsUntilTheFirstIsClosed) {
    TMutexHandle a = CreateMutex(nullptr, true, u"Korvane 7");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(GetLastError(), ERROR_SUCCESS);
    TMutexHandle b = CreateMutex(nullptr, true, u"Korvane 7");
    // A taken name still gives a non-null handle, so the last error alone tells the two cases
    // apart.
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(GetLastError(), ERROR_ALREADY_EXISTS);
    EXPECT_FALSE(ReleaseMutex(b));  // b never held it
    // Another name is independent.
    TMutexHandle c = CreateMutex(nullptr, true, u"Korvane 6");
    EXPECT_EQ(GetLastError(), ERROR_SUCCESS);
    EXPECT_TRUE(CloseHandle(c));
    EXPECT_TRUE(CloseHandle(b));
    // Releasing is enough to free the name: d gets it below while the handle a is still open.
    EXPECT_TRUE(ReleaseMutex(a));
    TMutexHandle d = CreateMutex(nullptr, true, u"Korvane 7");
    EXPECT_EQ(GetLastError(), ERROR_SUCCESS);
    EXPECT_TRUE(CloseHandle(d));
    EXPECT_TRUE(CloseHandle(a));
    EXPECT_FALSE(CloseHandle(nullptr));
}

TEST_F(NamedMutexTest, HolderInAnotherProcessIsSeenAndItsDeathFreesTheMutex) {
    // The child reports through this pipe after its lock attempt, so the parent cannot test too
    // early.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        ::close(ready[0]);
        kv::sys::NamedMutex m(u"Korvane 7");
        char c = m.TryLock() ? 1 : 0;
        // The child leaves by _exit, because a normal return would run the fixture's destructors
        // and the remaining tests a second time.
        if (::write(ready[1], &c, 1) != 1) ::_exit(3);
        ::pause();  // holds the mutex until killed
        ::_exit(0);
    }
    ::close(ready[1]);
    char c = 0;
    // If the child dies first, this read returns 0 instead of blocking, since the parent has
    // closed its own write end.
    ASSERT_EQ(::read(ready[0], &c, 1), 1);
    ::close(ready[0]);
    ASSERT_EQ(c, 1);

    kv::sys::NamedMutex mine(u"Korvane 7");
    EXPECT_FALSE(mine.TryLock());
    // AlreadyHeld separates "someone else has it" from a lock that could not be set up.
    EXPECT_TRUE(mine.AlreadyHeld());
    EXPECT_FALSE(mine.Held());
    TMutexHandle h = CreateMutex(nullptr, true, u"Korvane 7");
    EXPECT_EQ(GetLastError(), ERROR_ALREADY_EXISTS);
    CloseHandle(h);

    // SIGKILL leaves the child no chance to clean up, so the lock must end with its process. The
    // waitpid below makes sure the process is gone before the next attempt.
    ASSERT_EQ(::kill(pid, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    // The same object may try again after a refusal, and success clears AlreadyHeld.
    EXPECT_TRUE(mine.TryLock());
    EXPECT_TRUE(mine.Held());
    EXPECT_FALSE(mine.AlreadyHeld());
}

// A program started while the mutex is held (helpdock, a restarted korvane) does not inherit it.
TEST_F(NamedMutexTest, StartedProgramsDoNotInheritTheLock) {
    TMutexHandle h = CreateMutex(nullptr, true, u"Korvane 7");
    ASSERT_EQ(GetLastError(), ERROR_SUCCESS);
    std::string script = tmp / "halte.sh";
    std::ofstream(script) << "#!/bin/sh\ntouch '" << tmp.path() << "/laeuft'\n"
                          << "while [ -e '" << tmp.path() << "/halten' ]; do sleep 0.05; done\n";
    ::chmod(script.c_str(), 0755);
    // Must exist before the start, or the script's loop would end at once and the test would prove
    // nothing.
    std::ofstream(tmp / "halten") << "";
    ASSERT_TRUE(kv::sys::StarteProgramm(Utf8ToString(script), {}, u""));
    // Waits at most 400 x 10 ms, about 4 s, for the script to show that it runs.
    for (int i = 0; i < 400 && !std::filesystem::exists(tmp / "laeuft"); ++i) ::usleep(10000);
    ASSERT_TRUE(std::filesystem::exists(tmp / "laeuft"));
    CloseHandle(h);
    TMutexHandle again = CreateMutex(nullptr, true, u"Korvane 7");
    EXPECT_EQ(GetLastError(), ERROR_SUCCESS);  // the running child holds nothing
    CloseHandle(again);
    std::filesystem::remove(tmp / "halten");
}

TEST_F(NamedMutexTest, NamesStayInsideTheRuntimeFolder) {
    // "a/b" and "a%2Fb" are a pair: if the slash were escaped but the percent sign were not, both
    // could land on one file.
    const String names[] = {u"../../etc/passwd", u"a/b", u"a%2Fb", u".hidden", u"Korvane 7", u"Dätä"};
    std::set<std::string> files;
    for (const String& n : names) {
        std::string f = kv::sys::MutexLockFile(n);
        EXPECT_EQ(f.rfind(tmp.path() + "/korvane/mutex-", 0), 0u) << f;
        // "/korvane/" has 9 characters, so the search starts at "mutex-" and any further slash
        // would mean a path outside the folder.
        EXPECT_EQ(f.find('/', tmp.path().size() + 9), std::string::npos) << f;
        files.insert(f);
        TMutexHandle h = CreateMutex(nullptr, true, n);
        ASSERT_NE(h, nullptr);
        EXPECT_EQ(GetLastError(), ERROR_SUCCESS);
        CloseHandle(h);
    }
    EXPECT_EQ(files.size(), std::size(names));
    TMutexHandle h = CreateMutex(nullptr, true, u"");
    EXPECT_EQ(h, nullptr);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_NAME);
}

TEST_F(NamedMutexTest, FallbackFolderAndUnusableFolder) {
    {
        // Holds for this block only; afterwards the fixture's folder applies again.
        kvtest::ScopedEnv none("XDG_RUNTIME_DIR", std::nullopt);
        EXPECT_EQ(kv::sys::MutexLockFile(u"x"), "/tmp/korvane-" + std::to_string(::getuid()) + "/mutex-x.lock");
    }
    // A lock folder that is a link (someone else's doing) is not used.
    std::filesystem::create_directory(tmp / "fremd");
    std::filesystem::create_directory_symlink(tmp / "fremd", tmp / "korvane");
    TMutexHandle h = CreateMutex(nullptr, true, u"Korvane 7");
    EXPECT_EQ(h, nullptr);
    EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
    // Still empty, so nothing was written through the link.
    EXPECT_TRUE(std::filesystem::is_empty(tmp / "fremd"));

    std::ofstream(tmp / "datei") << "x";
    // The runtime path is now a regular file, under which no folder can be made.
    kvtest::ScopedEnv bad("XDG_RUNTIME_DIR", tmp / "datei");
    kv::sys::NamedMutex m(u"Korvane 7");
    EXPECT_FALSE(m.TryLock());
    EXPECT_FALSE(m.AlreadyHeld());  // not held by anyone: the caller goes on without a lock
    EXPECT_NE(m.Error(), ERROR_SUCCESS);
}

}  // namespace
