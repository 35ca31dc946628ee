// Open-file ring and file operations of the indexed file driver.
#include "storage/tests/test_ifd_fixture.h"

#include <filesystem>

using namespace ifdtest;

namespace {

class IfdRing : public IfdTest {};

// Fifteen sets can be open at once here: the first loop of Put calls keeps all of them open, and
// the sixteenth set forces one out.
TEST_F(IfdRing, LeastRecentlyUsedSetIsClosed) {
    std::vector<Drv*> ds;
    for (int i = 0; i < 16; ++i) ds.push_back(&Make("F" + std::to_string(i), "f" + std::to_string(i)));
    for (int i = 0; i < 15; ++i) Put(*ds[std::size_t(i)], "A", i);
    for (int i = 0; i < 15; ++i) EXPECT_FALSE((*ds[std::size_t(i)])->FileIsClosedPrim()) << i;
    (*ds[0])->IFDFirstRec(1);  // set 0 becomes the most recently used; set 1 is now the oldest
    Put(*ds[15], "A", 15);
    EXPECT_FALSE((*ds[15])->FileIsClosedPrim());
    EXPECT_TRUE((*ds[1])->FileIsClosedPrim());
    EXPECT_FALSE((*ds[0])->FileIsClosedPrim());
    // set 1 is reopened transparently and stepping goes on from the current record's key
    Put(*ds[1], "B", 1);
    (*ds[1])->IFDFirstRec(1);
    // Set 1 now stands on A. Using fifteen other sets (2, 3 to 14, 0 and 15) pushes it out of the
    // ring, so the step to B has to work across a close and a reopen.
    Put(*ds[2], "B", 2);
    for (int i = 3; i < 15; ++i) (*ds[std::size_t(i)])->IFDFirstRec(1);
    (*ds[0])->IFDFirstRec(1);
    (*ds[15])->IFDFirstRec(1);
    EXPECT_TRUE((*ds[1])->FileIsClosedPrim());
    (*ds[1])->IFDNextRec(1);
    EXPECT_STREQ(ds[1]->work().name, "B");
}

TEST_F(IfdRing, MissingFileSet) {
    int asked = 0;
    bool yes = false;
    auto answer = [&](const IFDDriverName&, IFDUserMsgType m) {
        EXPECT_EQ(m, IUFileNotExist);
        ++asked;
        return yes;
    };
    Drv& no = Make("NO", "no");
    no->FuncYesNoRequest = answer;
    // A refused creation is left as a pending error and is not thrown, and the driver can be
    // opened again later with another answer.
    EXPECT_NO_THROW(no->IFDOpenFile());
    EXPECT_EQ(LastError(), 12328);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(IsamFehlerArt(), 8);
    // With the third argument false the missing set is an error at once; the unchanged counter
    // proves that no question was put.
    Drv& never = Make("NEVER", "never", false);
    never->FuncYesNoRequest = answer;
    never->IFDOpenFile();
    EXPECT_EQ(LastError(), 12323);
    EXPECT_EQ(asked, 1);
    yes = true;
    no->IFDOpenFile();
    EXPECT_EQ(asked, 2);
    EXPECT_FALSE(no->FileIsClosedPrim());
    EXPECT_TRUE(std::filesystem::exists(P("no.DAT")));
}

TEST_F(IfdRing, ReadOnlyDamagedIndex) {
    Drv& d = Make("RO", "ro");
    Put(d, "A", 1);
    d->IFDSetReadOnlyMode(true, false);
    std::filesystem::remove(P("ro.IX"));
    int asked = 0;
    // The callback would agree to anything, so a count of 0 shows that read-only mode fails
    // without offering a repair.
    d->FuncYesNoRequest = [&](const IFDDriverName&, IFDUserMsgType) { return ++asked, true; };
    d->IFDOpenFile();
    EXPECT_EQ(LastError(), 16478);
    EXPECT_EQ(asked, 0);
    EXPECT_THROW(d->IFDRebuildIndex(), EDBError);
    EXPECT_EQ(LastError(), 28767);
}

TEST_F(IfdRing, RebuildDeleteAndFigures) {
    Drv& d = Make("RB", "rb");
    Put(d, "A", 1);
    Put(d, "B", 2);
    d->IFDRebuildIndex();
    EXPECT_EQ(d->IFDUsedKeys(1), 2);
    // Two records give a file length of 3: the figure is one higher than the number of records in
    // use.
    EXPECT_EQ(d->IFDFileLen(), 3);
    d->IFDDeleteFile();
    EXPECT_FALSE(std::filesystem::exists(P("rb.DAT")));
    EXPECT_TRUE(d->FileIsClosedPrim());
}

}  // namespace
