/*
 * Exercises File, ReadOnlyMapping and the free file functions on real files in a temporary folder
 * made anew for each test. Share modes and byte-range locks are checked by opening one path twice,
 * in the same process or in a forked child, since both belong to the open file and not to the
 * process. Failures are read in two places, from the File through Error() and from the thread
 * through LastError(). The write fault hook outlives any single File, so its test has to clear it
 * again.
 */
#include "platform/files/file_io.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

using namespace kv::files;
namespace fs = std::filesystem;

namespace {

class FileIoTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the X characters in place, so the template must be a writable array;
        // dir_ copies the result before the array goes away.
        char tmpl[] = "/tmp/kv_files_XXXXXX";
        dir_ = ::mkdtemp(tmpl);
    }
    // File objects are locals of the test bodies, so they are closed before the folder is removed.
    void TearDown() override { fs::remove_all(dir_); }
    std::string P(const std::string& n) const { return dir_ + "/" + n; }
    std::string dir_;
};

}  // namespace

TEST_F(FileIoTest, PositionedReadWriteSizeAndTruncate) {
    File f;
    ASSERT_TRUE(f.Open(P("a.dat"), Access::ReadWrite, Share::None, Disposition::CreateAlways));
    std::size_t n = 0;
    // Writing at 10 into an empty file leaves a gap before the data, so the size becomes 10 + 5 =
    // 15.
    ASSERT_TRUE(f.WriteAt(10, "hello", 5, &n));
    EXPECT_EQ(n, 5u);
    Int64 size = 0;
    ASSERT_TRUE(f.Size(&size));
    EXPECT_EQ(size, 15);
    char buf[8] = {};
    // Only bytes 12 to 14 exist, so 3 of the 8 requested bytes arrive.
    ASSERT_TRUE(f.ReadAt(12, buf, 8, &n));
    EXPECT_EQ(n, 3u);  // short read at the end is not a failure
    EXPECT_EQ(std::string(buf, 3), "llo");
    // Cutting to 11 bytes keeps just the 'h' at offset 10, which the mapping below must show as
    // its last byte.
    ASSERT_TRUE(f.SetSize(11));
    ASSERT_TRUE(f.Size(&size));
    EXPECT_EQ(size, 11);
    EXPECT_TRUE(f.Flush());

    ReadOnlyMapping m;
    ASSERT_TRUE(m.Map(f));
    ASSERT_EQ(m.Size(), 11u);
    EXPECT_EQ(m.Data()[10], 'h');
}

TEST_F(FileIoTest, ErrorNumbersOfFailedCalls) {
    File f;
    EXPECT_FALSE(f.Open(P("missing.dat"), Access::Read, Share::ReadWrite, Disposition::OpenExisting));
    EXPECT_EQ(f.Error(), kErrFileNotFound);
    EXPECT_EQ(LastError(), kErrFileNotFound);
    // Here the folder itself is missing, which must give a different number from a missing file in
    // an existing folder.
    EXPECT_FALSE(f.Open(P("nodir/x.dat"), Access::Read, Share::ReadWrite, Disposition::OpenExisting));
    EXPECT_EQ(f.Error(), kErrPathNotFound);
    std::size_t n;
    char c;
    // Both opens above failed, so f has no descriptor and the read must be refused.
    EXPECT_FALSE(f.ReadAt(0, &c, 1, &n));
    EXPECT_EQ(f.Error(), kErrInvalidHandle);

    struct {
        int err;
        DWORD win;
    } cases[] = {{EMFILE, 4}, {ENFILE, 4}, {EACCES, 5}, {EROFS, 5}, {EBADF, 6}, {ENOMEM, 8},
                 {EAGAIN, 33}, {EEXIST, 80}, {ENOSPC, 112}, {ENOTDIR, 3}};
    // The errno is streamed so that a failure names its table row.
    for (auto& c2 : cases) EXPECT_EQ(WinErrorFromErrno(c2.err), c2.win) << c2.err;

    // Writing through a read-only open is refused.
    ASSERT_TRUE(f.Open(P("ro.dat"), Access::ReadWrite, Share::ReadWrite, Disposition::CreateAlways));
    // f keeps the file open for writing but shares everything, so this open succeeds and only the
    // write is refused.
    File r;
    ASSERT_TRUE(r.Open(P("ro.dat"), Access::Read, Share::ReadWrite, Disposition::OpenExisting));
    EXPECT_FALSE(r.WriteAt(0, "x", 1, &n));
    EXPECT_EQ(r.Error(), kErrAccessDenied);
}

TEST_F(FileIoTest, ShareModesBetweenOpens) {
    // Each row: the share mode of a first read-write open, then the access and share mode asked by
    // a second open, and whether the second succeeds.
    struct {
        Share first;
        Access second;
        Share secondShare;
        bool ok;
    } cases[] = {
        {Share::None, Access::Read, Share::ReadWrite, false},
        {Share::Read, Access::Read, Share::ReadWrite, true},
        {Share::Read, Access::ReadWrite, Share::ReadWrite, false},
        {Share::ReadWrite, Access::ReadWrite, Share::ReadWrite, true},
        {Share::ReadWrite, Access::ReadWrite, Share::None, false},  // first already writes
    };
    for (auto& c : cases) {
        // Both files close at the end of each pass, so no row is influenced by the one before.
        File a, b;
        ASSERT_TRUE(a.Open(P("s.dat"), Access::ReadWrite, c.first, Disposition::OpenAlways));
        EXPECT_EQ(b.Open(P("s.dat"), c.second, c.secondShare, Disposition::OpenExisting), c.ok);
        if (!c.ok) {
            EXPECT_EQ(b.Error(), kErrSharingViolation);
        }
    }
    // After the exclusive open is closed the file opens again.
    File a, b;
    ASSERT_TRUE(a.Open(P("s.dat"), Access::ReadWrite, Share::None, Disposition::OpenExisting));
    a.Close();
    EXPECT_TRUE(b.Open(P("s.dat"), Access::ReadWrite, Share::None, Disposition::OpenExisting));
}

TEST_F(FileIoTest, LocksAreHeldPerOpenFileAndBeyondTheEnd) {
    File a, b;
    ASSERT_TRUE(a.Open(P("l.dat"), Access::ReadWrite, Share::ReadWrite, Disposition::CreateAlways));
    ASSERT_TRUE(b.Open(P("l.dat"), Access::ReadWrite, Share::ReadWrite, Disposition::OpenExisting));
    const Int64 far = 2147483647 - 3;  // far beyond the end of the empty file
    ASSERT_TRUE(a.Lock(far, 1));
    EXPECT_FALSE(b.Lock(far, 1));
    EXPECT_EQ(b.Error(), kErrLockViolation);
    EXPECT_TRUE(b.IsLockedByOther(far, 1));
    EXPECT_FALSE(a.IsLockedByOther(far, 1));
    // The range covers 2147418113 to 2147483647 and so includes the locked byte 2147483644.
    EXPECT_FALSE(b.Lock(2147418113, 65535));  // the range test sees the held byte
    EXPECT_TRUE(b.Lock(far + 1, 1));          // neighbouring byte is free
    ASSERT_TRUE(a.Unlock(far, 1));
    EXPECT_TRUE(b.Lock(far, 1));
    // Closing an open file releases its locks.
    b.Close();
    // b held both far and far + 1, so this two-byte lock succeeds only if closing dropped both.
    EXPECT_TRUE(a.Lock(far, 2));
}

TEST_F(FileIoTest, LockHeldByChildProcess) {
    File a;
    ASSERT_TRUE(a.Open(P("c.dat"), Access::ReadWrite, Share::ReadWrite, Disposition::CreateAlways));
    // The pipes keep the two processes in step: the child reports 'L' once it holds the lock, then
    // blocks in read until the parent has made its checks.
    int toParent[2], toChild[2];
    ASSERT_EQ(::pipe(toParent), 0);
    ASSERT_EQ(::pipe(toChild), 0);
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        File c;
        char x = c.Open(P("c.dat"), Access::ReadWrite, Share::ReadWrite, Disposition::OpenExisting) &&
                         c.Lock(100, 4)
                     ? 'L'
                     : 'F';
        (void)!::write(toParent[1], &x, 1);
        (void)!::read(toChild[0], &x, 1);
        // _exit skips destructors and the rest of the test run, so the child neither runs further
        // tests nor removes the shared folder.
        _exit(0);
    }
    char x = 0;
    ASSERT_EQ(::read(toParent[0], &x, 1), 1);
    ASSERT_EQ(x, 'L');
    // The child holds bytes 100 to 103: 102 lies inside, 104 is the first free one.
    EXPECT_FALSE(a.Lock(102, 1));
    EXPECT_EQ(a.Error(), kErrLockViolation);
    EXPECT_TRUE(a.Lock(104, 1));
    (void)!::write(toChild[1], "q", 1);
    // The child must have ended before the next lock is tried, as its lock lasts until its
    // descriptor is closed.
    int status = 0;
    ::waitpid(pid, &status, 0);
    EXPECT_TRUE(a.Lock(100, 4));  // released when the child ended
    for (int fd : {toParent[0], toParent[1], toChild[0], toChild[1]}) ::close(fd);
}

TEST_F(FileIoTest, FileOperations) {
    File f;
    ASSERT_TRUE(f.Open(P("kv6pro.dat"), Access::ReadWrite, Share::None, Disposition::CreateAlways));
    ASSERT_TRUE(f.WriteAt(0, "abc", 3, nullptr));
    f.Close();

    EXPECT_TRUE(CopyFile(P("kv6pro.dat"), P("copy.dat"), true));
    EXPECT_FALSE(CopyFile(P("kv6pro.dat"), P("copy.dat"), true));
    EXPECT_EQ(LastError(), kErrFileExists);
    // The refused rename must leave the source in place, or the next one would fail.
    EXPECT_FALSE(RenameFile(P("kv6pro.dat"), P("copy.dat")));
    EXPECT_TRUE(RenameFile(P("kv6pro.dat"), P("moved.dat")));
    EXPECT_FALSE(RenameFile(P("kv6pro.dat"), P("x.dat")));
    EXPECT_EQ(LastError(), kErrFileNotFound);
    EXPECT_TRUE(DeleteFile(P("moved.dat")));
    EXPECT_FALSE(DeleteFile(P("moved.dat")));
    EXPECT_EQ(LastError(), kErrFileNotFound);
    // One last error per thread: the file calls and the system services read the same value.
    EXPECT_EQ(::GetLastError(), kErrFileNotFound);
    ::SetLastError(kErrSharingViolation);
    EXPECT_EQ(LastError(), kErrSharingViolation);
}

TEST_F(FileIoTest, WriteFaultHookFailsWrites) {
    File f;
    ASSERT_TRUE(f.Open(P("h.dat"), Access::ReadWrite, Share::None, Disposition::CreateAlways));
    // Returns 29 (kErrWriteFault) from position 100 on and 0, meaning no fault, below it.
    SetWriteFaultHook([](const std::string&, Int64 pos, std::size_t) -> DWORD { return pos >= 100 ? 29 : 0; });
    EXPECT_TRUE(f.WriteAt(0, "a", 1, nullptr));
    EXPECT_FALSE(f.WriteAt(100, "a", 1, nullptr));
    EXPECT_EQ(f.Error(), kErrWriteFault);
    // Without this reset the hook would also fail writes of later tests in the same process.
    SetWriteFaultHook(nullptr);
    EXPECT_TRUE(f.WriteAt(100, "a", 1, nullptr));
}
