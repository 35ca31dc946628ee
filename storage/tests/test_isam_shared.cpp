// Shared access between workstations (open sets in one process and in a child process) and the
// rollback journal of save mode.
#include "common/isam_test_util.h"
#include "storage/isam/isam_internal.h"

#include <algorithm>
#include <cstring>
#include <sys/wait.h>
#include <unistd.h>

using namespace isamtest;

namespace {

constexpr int S = 32;

class SharedTest : public EngineTest {
protected:
    int Mode() const override { return 2; }
    void SetUp() override {
        EngineTest::SetUp();
        IsamLockTimeout = 64;  // contention is expected: keep the waits short
        IsamMakeFileBlock(P("s"), S, 1, {{10, false}});
        ASSERT_TRUE(IsamSuccess);
    }
    void TearDown() override {
        IsamLockTimeout = 768;
        EngineTest::TearDown();
    }
    IsamFileBlockPtr Open(bool save = false) {
        IsamFileBlockPtr fb = IsamOpenFileBlock(P("s"), false, false, save, true, false);
        EXPECT_NE(fb, nullptr) << IsamErrorCode;
        return fb;
    }
    Integer AddWithKey(IsamFileBlockPtr fb, const std::string& k) {
        auto r = Rec(S, k);
        Integer nr = 0;
        IsamAddRec(fb, nr, r.data());
        EXPECT_TRUE(IsamSuccess) << IsamErrorCode;
        IsamAddKey(fb, 1, nr, k);
        EXPECT_TRUE(IsamSuccess) << IsamErrorCode;
        return nr;
    }
};

}  // namespace

TEST_F(SharedTest, TwoOpenSetsSeeEachOthersChanges) {
    IsamFileBlockPtr a = Open(), b = Open();
    ASSERT_TRUE(a && b);
    EXPECT_NE(IsamGetInternalDialogID(a), 0);
    EXPECT_NE(IsamGetInternalDialogID(a), IsamGetInternalDialogID(b));
    const Word setLen = 1;  // (1 key + 1) div 8 + 1
    auto dia = ReadAll(P("s.DIA"));
    EXPECT_EQ(dia.size(), 6u * setLen + 3);
    EXPECT_EQ(U16At(dia, 1), 2000);

    auto r = Rec(S, "x");
    Integer nr = 0;
    IsamAddRec(a, nr, r.data());
    EXPECT_EQ(IsamErrorCode, 10398);  // changes need the set locked

    IsamLockFileBlock(a);
    ASSERT_TRUE(IsamSuccess) << IsamErrorCode;
    EXPECT_TRUE(IsamFileBlockIsLocked(a));
    AddWithKey(a, "DL1ABC");
    IsamLockFileBlock(b);
    EXPECT_EQ(IsamErrorCode, 10330);
    Integer found = 0;
    IsamFindKey(b, 1, found, "DL1ABC");  // reading needs the own slot, which the lock covers
    EXPECT_EQ(IsamErrorCode, 10332);
    EXPECT_EQ(IsamErrorClass(IsamErrorCode), 2);
    IsamUnLockFileBlock(a);
    ASSERT_TRUE(IsamSuccess);

    // b learns about the change through its slot and re-reads the headers.
    IsamFindKey(b, 1, found, "DL1ABC");
    EXPECT_TRUE(IsamSuccess) << IsamErrorCode;
    EXPECT_EQ(found, 1);
    EXPECT_EQ(IsamUsedRecs(b), 1);
    EXPECT_FALSE(IsamFileBlockIsReadLocked(b));  // the temporary read lock is gone again

    // A read lock of b lets a read-lock too but not lock.
    IsamReadLockFileBlock(b);
    EXPECT_TRUE(IsamFileBlockIsReadLocked(b));
    IsamReadLockFileBlock(a);
    EXPECT_TRUE(IsamSuccess);
    IsamUnLockFileBlock(a);
    IsamLockFileBlock(a);
    EXPECT_EQ(IsamErrorCode, 10330);
    IsamUnLockFileBlock(b);
    IsamLockFileBlock(b);
    ASSERT_TRUE(IsamSuccess);
    AddWithKey(b, "DL2XYZ");
    IsamUnLockFileBlock(b);
    IFDKeyStr key;
    IsamClearKey(a, 1);
    IsamNextKey(a, 1, found, key);
    IsamNextKey(a, 1, found, key);
    EXPECT_EQ(key, "DL2XYZ");

    IsamCloseFileBlock(a);
    IsamCloseFileBlock(b);
    EXPECT_TRUE(IsamSuccess);
}

TEST_F(SharedTest, RecordLocks) {
    IsamFileBlockPtr a = Open(), b = Open();
    IsamLockFileBlock(a);
    AddWithKey(a, "ONE");
    AddWithKey(a, "TWO");
    IsamUnLockFileBlock(a);

    IsamLockRec(a, 1);
    IsamLockRec(a, 1);  // held once
    EXPECT_TRUE(IsamRecIsLocked(a, 1));
    EXPECT_TRUE(IsamAnyRecIsLocked(a));
    EXPECT_FALSE(IsamRecIsLocked(b, 1));
    IsamLockRec(b, 1);
    EXPECT_EQ(IsamErrorCode, 10335);
    IsamLockRec(b, 2);
    EXPECT_TRUE(IsamSuccess);

    std::vector<unsigned char> rec(S, 0xAA);
    IsamGetRecLocked(b, 1, rec.data());
    EXPECT_EQ(IsamErrorCode, 10205);  // read without its status word
    EXPECT_EQ(RecText(std::vector<unsigned char>(rec.begin(), rec.end())), "ONE");
    IsamGetRec(b, 2, rec.data());
    EXPECT_TRUE(IsamSuccess);  // own lock

    IsamUnLockRec(a, 1);
    EXPECT_FALSE(IsamRecIsLocked(a, 1));
    IsamLockRec(b, 1);
    EXPECT_TRUE(IsamSuccess);
    IsamUnLockAllRecs(b);
    EXPECT_FALSE(IsamAnyRecIsLocked(b));
    IsamLockRec(a, 2);
    EXPECT_TRUE(IsamSuccess);
    IsamCloseFileBlock(a);  // releases its record locks
    IsamCloseFileBlock(b);
    EXPECT_TRUE(IsamSuccess);
}

TEST_F(SharedTest, AnotherProcessChangesTheSet) {
    // Opened first: an opening waits for the opening lock, which a locked set covers (10355).
    IsamFileBlockPtr fb = Open();
    ASSERT_NE(fb, nullptr);
    int toParent[2], toChild[2];
    ASSERT_EQ(::pipe(toParent), 0);
    ASSERT_EQ(::pipe(toChild), 0);
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // The child is a workstation of its own: it locks, writes, and holds the lock until told.
        ::close(toParent[0]);
        ::close(toChild[1]);
        char c = 'F';
        fb = IsamOpenFileBlock(P("s"), false, false, false, true, false);
        if (fb) {
            IsamLockFileBlock(fb);
            auto r = Rec(S, "CHILD");
            Integer nr = 0;
            IsamAddRec(fb, nr, r.data());
            IsamAddKey(fb, 1, nr, "CHILD");
            IsamFlushFileBlock(fb);
            if (IsamSuccess) c = 'L';
        }
        (void)!::write(toParent[1], &c, 1);
        (void)!::read(toChild[0], &c, 1);
        if (fb) {
            IsamUnLockFileBlock(fb);
            IsamCloseFileBlock(fb);
        }
        c = IsamSuccess ? 'D' : 'E';
        (void)!::write(toParent[1], &c, 1);
        ::_exit(0);
    }
    ::close(toParent[1]);
    ::close(toChild[0]);
    char c = 0;
    ASSERT_EQ(::read(toParent[0], &c, 1), 1);
    ASSERT_EQ(c, 'L');
    IsamLockFileBlock(fb);
    EXPECT_EQ(IsamErrorCode, 10330);
    Integer nr = 0;
    IsamFindKey(fb, 1, nr, "CHILD");
    EXPECT_EQ(IsamErrorCode, 10332);
    EXPECT_EQ(IsamOpenFileBlock(P("s"), false, false, false, true, false), nullptr);
    EXPECT_EQ(IsamErrorCode, 10355);
    (void)!::write(toChild[1], "g", 1);
    ASSERT_EQ(::read(toParent[0], &c, 1), 1);
    EXPECT_EQ(c, 'D');
    int status = 0;
    ::waitpid(pid, &status, 0);

    IsamFindKey(fb, 1, nr, "CHILD");
    EXPECT_TRUE(IsamSuccess) << IsamErrorCode;
    EXPECT_EQ(nr, 1);
    IsamLockFileBlock(fb);
    EXPECT_TRUE(IsamSuccess);
    AddWithKey(fb, "PARENT");
    IsamCloseFileBlock(fb);
    EXPECT_TRUE(IsamSuccess);
    ::close(toParent[0]);
    ::close(toChild[1]);
}

namespace {

class JournalTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        IsamMakeFileBlock(P("j"), S, 1, {{10, false}});
        fb = IsamOpenFileBlock(P("j"), false, false, true, false, false);
        ASSERT_NE(fb, nullptr);
        for (int i = 0; i < 200; ++i) {
            auto r = Rec(S, K(i));
            Integer nr;
            IsamAddRec(fb, nr, r.data());
            IsamAddKey(fb, 1, nr, K(i));
        }
        ASSERT_TRUE(IsamSuccess) << IsamErrorCode;
    }
    void TearDown() override {
        kv::files::SetWriteFaultHook(nullptr);
        if (fb) IsamCloseFileBlock(fb);
        EngineTest::TearDown();
    }
    static std::string K(int i) { return "K" + std::to_string(10000 + i * 2); }
    // Fails the n-th write to files ending in `ext` (every one from then on when `always`).
    void FailWrite(const std::string& ext, int n, bool always = false) {
        auto count = std::make_shared<int>(0);
        kv::files::SetWriteFaultHook([=](const std::string& path, Int64, std::size_t) -> DWORD {
            if (path.size() < ext.size() || path.compare(path.size() - ext.size(), ext.size(), ext) != 0) return 0;
            ++*count;
            return (*count == n || (always && *count >= n)) ? 29 : 0;
        });
    }
    std::vector<std::string> Keys() {
        std::vector<std::string> out;
        IsamClearKey(fb, 1);
        Integer r;
        IFDKeyStr k;
        for (IsamNextKey(fb, 1, r, k); IsamSuccess; IsamNextKey(fb, 1, r, k)) out.push_back(k);
        return out;
    }
    IsamFileBlockPtr fb = nullptr;
};

}  // namespace

TEST_F(JournalTest, FailedChangesAreUndone) {
    const auto keys = Keys();
    ASSERT_EQ(keys.size(), 200u);
    EXPECT_EQ(ReadAll(P("j.DIA")).size(), 1u);  // nothing to undo between operations

    // A key add that splits pages, failing in the middle of writing them.
    for (int n : {1, 2, 3}) {
        FailWrite(".IX", n);
        IsamAddKey(fb, 1, 999, "K10001");
        EXPECT_EQ(IsamErrorCode, 10003) << n;
        EXPECT_EQ(IsamErrorClass(IsamErrorCode), 3);
        kv::files::SetWriteFaultHook(nullptr);
        EXPECT_EQ(Keys(), keys) << n;
        EXPECT_EQ(IsamUsedKeys(fb, 1), 200);
        EXPECT_EQ(ReadAll(P("j.DIA")).size(), 1u);
    }
    // A record add whose record write fails.
    FailWrite(".DAT", 1);
    auto r = Rec(S, "new");
    Integer nr = 0;
    IsamAddRec(fb, nr, r.data());
    EXPECT_EQ(IsamErrorCode, 10001);
    kv::files::SetWriteFaultHook(nullptr);
    EXPECT_EQ(IsamFileLen(fb), 201);
    // A delete whose header write fails.
    FailWrite(".DAT", 2);
    IsamDeleteRec(fb, 5);
    EXPECT_EQ(IsamErrorCode, 10002);
    kv::files::SetWriteFaultHook(nullptr);
    EXPECT_EQ(IsamFreeRecs(fb), 0);
    EXPECT_EQ(IsamGetStartingLongInt(fb, 5), 0);
    FailWrite(".IX", 1);
    IsamDeleteKey(fb, 1, 0, K(100));
    EXPECT_EQ(IsamErrorCode, 10004);
    kv::files::SetWriteFaultHook(nullptr);
    EXPECT_EQ(Keys(), keys);

    // And the same operations succeed afterwards.
    IsamAddKey(fb, 1, 999, "K10001");
    IsamDeleteKey(fb, 1, 0, K(100));
    IsamCloseFileBlock(fb);
    fb = IsamOpenFileBlock(P("j"), false, false, true, false, false);
    ASSERT_NE(fb, nullptr);
    EXPECT_EQ(Keys().size(), 200u);
    EXPECT_EQ(IsamUsedRecs(fb), 200);
}

TEST_F(JournalTest, JournalLeftBehindIsReplayedOnOpening) {
    const auto keys = Keys();
    // Writing the index fails from the second write on, so the replay fails too and the
    // journal stays in the dialog file, as after a broken-off run.
    FailWrite(".IX", 2, true);
    IsamAddKey(fb, 1, 999, "K10001");
    EXPECT_FALSE(IsamSuccess);
    kv::files::SetWriteFaultHook(nullptr);
    IsamCloseFileBlock(fb);
    ASSERT_GT(ReadAll(P("j.DIA")).size(), 1u);

    EXPECT_EQ(IsamOpenFileBlock(P("j"), true, false, true, false, false), nullptr);
    EXPECT_EQ(IsamErrorCode, 10440);

    fb = IsamOpenFileBlock(P("j"), false, false, true, false, false);
    ASSERT_NE(fb, nullptr) << IsamErrorCode;
    EXPECT_EQ(ReadAll(P("j.DIA")).size(), 1u);
    EXPECT_EQ(Keys(), keys);
    EXPECT_EQ(IsamUsedKeys(fb, 1), 200);

    // A broken journal is reported and left alone.
    IsamCloseFileBlock(fb);
    WriteAll(P("j.DIA"), {0, 0x39, 0x05, 1, 2, 3});
    EXPECT_EQ(IsamOpenFileBlock(P("j"), false, false, true, false, false), nullptr);
    EXPECT_EQ(IsamErrorCode, 10180);
    // A dialog file of the slot-table form holds nothing to undo.
    WriteAll(P("j.DIA"), {0, 0xD0, 0x07, 0});
    fb = IsamOpenFileBlock(P("j"), false, false, true, false, false);
    ASSERT_NE(fb, nullptr) << IsamErrorCode;
    EXPECT_EQ(Keys(), keys);
}

TEST_F(SharedTest, SaveModeJournalOfABrokenOffWorkstationIsReplayed) {
    IsamFileBlockPtr b = Open(true);
    ASSERT_NE(b, nullptr);
    IsamLockFileBlock(b);
    ASSERT_TRUE(IsamSuccess) << IsamErrorCode;
    for (int i = 0; i < 150; ++i) AddWithKey(b, "K" + std::to_string(1000 + 2 * i));
    IsamUnLockFileBlock(b);
    ASSERT_TRUE(IsamSuccess) << IsamErrorCode;
    EXPECT_EQ(U16At(ReadAll(P("s.DIA")), 1), 2000);  // a slot table again after the lock

    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // Changes the tree, fails halfway with a failing replay, and ends without closing.
        IsamFileBlockPtr a = IsamOpenFileBlock(P("s"), false, false, true, true, false);
        if (!a) ::_exit(1);
        IsamLockFileBlock(a);
        if (!IsamSuccess) ::_exit(2);
        auto count = std::make_shared<int>(0);
        kv::files::SetWriteFaultHook([count](const std::string& path, Int64, std::size_t) -> DWORD {
            return path.size() > 3 && path.compare(path.size() - 3, 3, ".IX") == 0 && ++*count >= 2 ? 29 : 0;
        });
        IsamAddKey(a, 1, 999, "K1001");
        ::_exit(IsamSuccess ? 3 : 0);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);
    ASSERT_NE(U16At(ReadAll(P("s.DIA")), 1), 2000);  // the journal was left behind

    // The next read lock replays it and tells everybody to reload.
    std::vector<std::string> keys;
    IsamClearKey(b, 1);
    Integer r = 0;
    IFDKeyStr k;
    for (IsamNextKey(b, 1, r, k); IsamSuccess; IsamNextKey(b, 1, r, k)) keys.push_back(k);
    EXPECT_EQ(IsamErrorCode, 10250);
    EXPECT_EQ(keys.size(), 150u);
    EXPECT_EQ(std::find(keys.begin(), keys.end(), "K1001"), keys.end());
    EXPECT_EQ(U16At(ReadAll(P("s.DIA")), 1), 2000);
    IsamLockFileBlock(b);
    AddWithKey(b, "K1001");
    IsamUnLockFileBlock(b);
    EXPECT_EQ(IsamUsedKeys(b, 1), 151);
    IsamCloseFileBlock(b);
    EXPECT_TRUE(IsamSuccess);
}

TEST_F(SharedTest, DamagedDialogFileWhileOthersWork) {
    IsamFileBlockPtr a = Open(), c = Open();
    ASSERT_TRUE(a && c);
    auto table = ReadAll(P("s.DIA"));

    // An opening that finds no valid slot table while another workstation is present gives up.
    auto bad = table;
    bad[1] = 1;  // neither a slot table nor a journal that can be replayed
    bad[2] = 0;
    WriteAll(P("s.DIA"), bad);
    EXPECT_EQ(IsamOpenFileBlock(P("s"), false, false, false, true, false), nullptr);
    EXPECT_EQ(IsamErrorCode, 10360);

    // A read lock that finds a journal must first hold every other slot; c holds its own.
    WriteAll(P("s.DIA"), {0});
    IsamReadLockFileBlock(c);
    // c found the journal too, and with a's slot free it replayed it and wrote a fresh table.
    EXPECT_TRUE(IsamSuccess) << IsamErrorCode;
    EXPECT_EQ(U16At(ReadAll(P("s.DIA")), 1), 2000);
    WriteAll(P("s.DIA"), {0});
    IsamReadLockFileBlock(a);
    EXPECT_EQ(IsamErrorCode, 10330);
    IsamUnLockFileBlock(c);
    IsamReadLockFileBlock(a);
    EXPECT_TRUE(IsamSuccess) << IsamErrorCode;
    IsamUnLockFileBlock(a);
    IsamCloseFileBlock(a);
    IsamCloseFileBlock(c);
    EXPECT_TRUE(IsamSuccess);
}
