// Indexed file driver on file sets shared between stations: changes and deletes by another
// station, and the open-file ring when every open set holds a lock.
#include "storage/tests/test_ifd_fixture.h"

#include <sys/wait.h>
#include <unistd.h>

using namespace ifdtest;

namespace {

class IfdShared : public IfdTest {
protected:
    // Set in the constructor, so the value is already there when IfdTest::SetUp runs.
    IfdShared() { mode_ = 2; }
    void SetUp() override {
        // This is a global of the engine, shortened before the base set-up. TearDown sets 768
        // again after the base has finished, otherwise later tests in the same process would run
        // with the short timeout.
        IsamLockTimeout = 64;
        IfdTest::SetUp();
        // Two drivers on the same files "s" play the two stations within one process; both records
        // are added through A and are visible to B.
        a_ = &Make("A", "s", true, true, 0, true);
        b_ = &Make("B", "s", true, true, 0, true);
        Put(*a_, "DL1A", 1);
        Put(*a_, "DL1B", 2);
    }
    void TearDown() override {
        IfdTest::TearDown();
        IsamLockTimeout = 768;
    }
    Drv* a_ = nullptr;
    Drv* b_ = nullptr;
};

TEST_F(IfdShared, ChangedByAnotherStation) {
    Drv& a = *a_;
    Drv& b = *b_;
    a->IFDFindRec(1, "DL1A");
    b->IFDFindRec(1, "DL1A");
    b.work().value = 20;
    b->IFDChangeRec();
    ASSERT_EQ(IFDStack().NrOfErrorsPending(), 0);
    // A still holds the record as read before B's change. Its own change is refused, and both of
    // its buffers then show B's 20 in place of the 10 entered here.
    a.work().value = 10;
    a->IFDChangeRec();
    EXPECT_EQ(LastError(), 12309);
    EXPECT_EQ(IsamFehlerArt(), 4);
    EXPECT_EQ(a.work().value, 20);
    EXPECT_EQ(a.save().value, 20);
    // The refused change must not leave a record lock or a file-set lock behind, or B would be
    // blocked.
    EXPECT_FALSE(a->biaRecIsLocked(true));
    EXPECT_FALSE(a->biFileBlockIsLocked(true));
}

TEST_F(IfdShared, DeletedByAnotherStationAsksToAddAgain) {
    Drv& a = *a_;
    Drv& b = *b_;
    a->IFDFindRec(1, "DL1B");
    const Integer oldRef = a->WorkRefNr;
    b->IFDFindRec(1, "DL1B");
    b->IFDDeleteRec(IPNone);
    ASSERT_EQ(IFDStack().NrOfErrorsPending(), 0);
    std::vector<IFDUserMsgType> asked;
    bool yes = false;
    a->FuncYesNoRequest = [&](const IFDDriverName&, IFDUserMsgType m) {
        asked.push_back(m);
        return yes;
    };
    // The value is entered once only. The refused first attempt must keep it in the work buffer,
    // because the second IFDChangeRec adds the record from there and B then reads 30.
    a.work().value = 30;
    a->IFDChangeRec();
    EXPECT_EQ(LastError(), 12289);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], IURecDeleted);
    yes = true;
    a->IFDChangeRec();
    EXPECT_EQ(IFDStack().NrOfErrorsPending(), 0);
    EXPECT_GT(a->WorkRefNr, 0);
    b->IFDFindRec(1, "DL1B");
    EXPECT_EQ(b.work().value, 30);
    // DL1A and the DL1B added again: the count is back at two.
    EXPECT_EQ(b->IFDUsedRecs(), 2);
    (void)oldRef;
}

TEST_F(IfdShared, LockHeldByAnotherStationAsksOnceWithoutRetries) {
    Drv& a = *a_;
    // One pipe for each direction: the child reports that it holds the lock, and the parent tells
    // it when to end.
    int toParent[2], toChild[2];
    ASSERT_EQ(::pipe(toParent), 0);
    ASSERT_EQ(::pipe(toChild), 0);
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // Another workstation holds the file-set lock until told.
        char c = 'F';
        // The child opens the set itself and does not use the drivers inherited through fork. The
        // letter stays F if opening or locking fails, which ends the test in the parent.
        IsamFileBlockPtr fb = IsamOpenFileBlock(P("s"), false, false, false, true, false);
        if (fb) {
            IsamLockFileBlock(fb);
            if (IsamSuccess) c = 'L';
        }
        (void)!::write(toParent[1], &c, 1);
        (void)!::read(toChild[0], &c, 1);
        ::_exit(0);
    }
    char c = 0;
    // This read blocks until the child has reported, so the attempt below surely meets a held
    // lock.
    ASSERT_EQ(::read(toParent[0], &c, 1), 1);
    ASSERT_EQ(c, 'L');
    std::vector<IFDUserMsgType> asked;
    // With no retries and the answer false, one failed attempt leads to exactly one question and
    // then to the error.
    a->IFDSetLockRetries(0, [&](const IFDDriverName& n, IFDUserMsgType m) {
        EXPECT_EQ(n, "A");
        asked.push_back(m);
        return false;
    });
    a->IFDLockFileBlock();
    EXPECT_EQ(asked.size(), 1u);
    EXPECT_EQ(MaxErrorClass, 2);
    EXPECT_EQ(IsamFehlerArt(), 1);
    EXPECT_FALSE(a->biFileBlockIsLocked(true));
    (void)!::write(toChild[1], "x", 1);
    // The child exits once it has the byte written above. Waiting for its end guarantees that its
    // lock is gone before the second attempt.
    int status = 0;
    ::waitpid(pid, &status, 0);
    a->IFDLockFileBlock();  // the other station has gone
    EXPECT_EQ(IFDStack().NrOfErrorsPending(), 0);
    a->IFDUnLockFileBlock();
}

class IfdSharedRing : public IfdShared {
protected:
    IfdSharedRing() { slots_ = 7; }  // room for two shared sets of three handles
};

TEST_F(IfdSharedRing, EveryOpenSetLockedRefusesAnother) {
    Drv& a = *a_;
    (*b_)->IFDCloseFile();
    // From here b is the set T, not the fixture's second driver, which was closed to leave only A
    // and T open. Both are then locked and take up all the room.
    Drv& b = Make("T", "t", true, true, 0, true);
    a->IFDLockFileBlock();
    b->IFDLockFileBlock();
    ASSERT_TRUE(a->biFileBlockIsLocked(true));
    ASSERT_TRUE(b->biFileBlockIsLocked(true));
    Drv& c = Make("C", "c", true, true, 0, true);
    EXPECT_THROW(c->IFDOpenFile(), EDBError);
    EXPECT_EQ(LastError(), 24606);
    // The refused open changes nothing: C stays closed and both locks are still held.
    EXPECT_TRUE(c->FileIsClosedPrim());
    EXPECT_TRUE(a->biFileBlockIsLocked(true));
    EXPECT_TRUE(b->biFileBlockIsLocked(true));
    b->IFDUnLockFileBlock();
    c->IFDOpenFile();  // now the unlocked set makes room
    EXPECT_FALSE(c->FileIsClosedPrim());
    EXPECT_TRUE(b->FileIsClosedPrim());
    EXPECT_TRUE(a->biFileBlockIsLocked(true));
    a->IFDUnLockFileBlock();
}

}  // namespace
