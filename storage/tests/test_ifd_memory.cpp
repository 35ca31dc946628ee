// Memory mode of the indexed file driver: changes made in memory reach the files only when the
// driver goes back to its files with saving, and a failed save loses nothing.
#include "storage/tests/test_ifd_fixture.h"

#include <csignal>
#include <sys/resource.h>

using namespace ifdtest;

namespace {

class IfdMemory : public IfdTest {
protected:
    // Names in key order as the driver reads them from its files: the set is closed first (in
    // memory mode that drops what was not saved).
    std::vector<std::string> NamesOnDisk(Drv& d) {
        d->IFDCloseFile();
        std::vector<std::string> names;
        d->IFDFirstRec(1);
        while (MaxErrorClass == 0) {
            names.emplace_back(d.work().name);
            d->IFDNextRec(1);
        }
        return names;
    }
    std::vector<unsigned char> Files(const std::string& file) {
        auto dat = isamtest::ReadAll(P(file + ".DAT")), ix = isamtest::ReadAll(P(file + ".IX"));
        dat.insert(dat.end(), ix.begin(), ix.end());
        return dat;
    }
};

using Names = std::vector<std::string>;

TEST_F(IfdMemory, SavedChangesReachTheFiles) {
    for (bool net : {false, true}) {
        SCOPED_TRACE(net ? "shared set" : "single set");
        const std::string file = net ? "n" : "m";
        Drv& d = Make(net ? "N" : "M", file, true, true, 0, net);
        Put(d, "A", 1);
        Put(d, "B", 2);
        EXPECT_EQ(d->WechselZuMem(), net);
        EXPECT_TRUE(d->MitMem);
        EXPECT_FALSE(d->Net);
        const auto before = Files(file);
        Put(d, "C", 3);
        d->IFDFindRec(1, "A");
        d.work().value = 10;
        d->IFDChangeRec();
        d->IFDFindRec(1, "B");
        d->IFDDeleteRec(IPNone);
        EXPECT_EQ(IFDStack().NrOfErrorsPending(), 0);
        // the driver in memory mode sees its own changes
        d->IFDFindRec(1, "C");
        EXPECT_EQ(d.work().value, 3);
        d->IFDFindRec(1, "A");
        EXPECT_EQ(d.work().value, 10);
        EXPECT_EQ(d->IFDUsedRecs(), 2);
        EXPECT_EQ(Files(file), before);

        EXPECT_TRUE(d->WechselZuFile(net, true));
        EXPECT_FALSE(d->MitMem);
        EXPECT_EQ(d->Net, net);
        EXPECT_NE(Files(file), before);
        EXPECT_EQ(NamesOnDisk(d), (Names{"A", "C"}));
        d->IFDFindRec(1, "A");
        EXPECT_EQ(d.work().value, 10);
        d->IFDFindRec(1, "C");
        EXPECT_EQ(d.work().value, 3);
        d->IFDRebuildIndex();  // data and index agree
        EXPECT_EQ(d->IFDUsedKeys(1), 2);
    }
}

TEST_F(IfdMemory, WithoutSavingOnlyMemoryChangesAreDropped) {
    Drv& d = Make("M", "m");
    Put(d, "BEFORE", 1);  // still in the page cache when memory mode starts
    const bool net = d->WechselZuMem();
    Put(d, "INMEM", 2);
    EXPECT_TRUE(d->WechselZuFile(net, false));
    EXPECT_EQ(d->IFDUsedRecs(), 1);
    d->IFDFindRec(1, "INMEM");
    EXPECT_EQ(MaxErrorClass, 1);
    EXPECT_EQ(NamesOnDisk(d), (Names{"BEFORE"}));
    EXPECT_TRUE(d->WechselZuFile(net, true));  // outside memory mode nothing happens
}

TEST_F(IfdMemory, SwitchWhileTheSetIsClosed) {
    Drv& d = Make("M", "m");
    Put(d, "A", 1);
    d->IFDCloseFile();
    d->WechselZuMem();  // the images are loaded when the set is opened next
    Put(d, "B", 2);
    EXPECT_TRUE(d->WechselZuFile(false, true));
    EXPECT_EQ(NamesOnDisk(d), (Names{"A", "B"}));
}

TEST_F(IfdMemory, ReadsUnderACallerLockFillTheBuffers) {
    Drv& d = Make("N", "n", true, true, 0, true);
    Put(d, "A", 1);
    Put(d, "B", 2);
    d->IFDLockFileBlock();
    d->WechselZuMem();
    d->IFDFindRec(1, "A");
    EXPECT_STREQ(d.work().name, "A");
    EXPECT_STREQ(d.save().name, "A");
    d.work().value = 5;
    d->IFDChangeRec();
    d->IFDFindRec(1, "B");
    EXPECT_EQ(d.work().value, 2);
    d->IFDFindRec(1, "A");
    EXPECT_EQ(d.work().value, 5);
    EXPECT_TRUE(d->WechselZuFile(true, true));
    d->IFDUnLockFileBlock();
    EXPECT_EQ(IFDStack().NrOfErrorsPending(), 0);
}

TEST_F(IfdMemory, FailedSaveKeepsEverything) {
    Drv& d = Make("M", "m");
    Put(d, "A", 1);
    d->WechselZuMem();
    for (int i = 0; i < 200; ++i) Put(d, "R" + std::to_string(1000 + i), i);
    // The files may not grow: writing the images fails part-way.
    auto old = std::signal(SIGXFSZ, SIG_IGN);
    rlimit keep{};
    getrlimit(RLIMIT_FSIZE, &keep);
    rlimit small = keep;
    small.rlim_cur = 2048;
    setrlimit(RLIMIT_FSIZE, &small);
    const bool saved = d->WechselZuFile(false, true);
    setrlimit(RLIMIT_FSIZE, &keep);
    std::signal(SIGXFSZ, old);
    EXPECT_FALSE(saved);
    EXPECT_FALSE(IsamSuccess);
    EXPECT_TRUE(d->MitMem);
    EXPECT_EQ(d->IFDUsedRecs(), 201);
    // a break-off now leaves a set marked as buffered: its index is rebuilt at the next open
    const auto dat = isamtest::ReadAll(P("m.DAT"));
    ASSERT_GT(dat.size(), 20u);
    EXPECT_EQ(dat[20], 1);
    EXPECT_TRUE(d->WechselZuFile(false, true));
    EXPECT_FALSE(d->MitMem);
    EXPECT_EQ(isamtest::ReadAll(P("m.DAT"))[20], 0);
    EXPECT_EQ(NamesOnDisk(d).size(), 201u);
}

class IfdMemoryRing : public IfdMemory {
protected:
    void SetUp() override {
        slots_ = 7;  // three sets of two handles
        IfdMemory::SetUp();
    }
};

TEST_F(IfdMemoryRing, ChangedMemorySetIsNotClosedForOthers) {
    Drv& a = Make("A", "a");
    Drv& b = Make("B", "b");
    Drv& c = Make("C", "c");
    Drv& e = Make("E", "e");
    Put(a, "A1", 1);
    a->WechselZuMem();
    Put(a, "A2", 2);
    Put(b, "B1", 1);
    Put(c, "C1", 1);
    Put(e, "E1", 1);  // A is the least recently used, but only its images hold A2
    EXPECT_FALSE(a->FileIsClosedPrim());
    EXPECT_TRUE(b->FileIsClosedPrim());
    EXPECT_TRUE(a->WechselZuFile(false, true));
    Put(b, "B2", 2);
    EXPECT_TRUE(a->FileIsClosedPrim());
    EXPECT_EQ(a->IFDUsedRecs(), 2);
}

}  // namespace
