// Data records: allocation and the free chain, fixed and variable-length records, modes and counts.
#include "common/isam_test_util.h"
#include "storage/isam/isam_internal.h"

#include <filesystem>

using namespace isamtest;

namespace {

// The tests drive the record engine through one temporary file set per test and check its answers
// by error code, by count and by the raw bytes of the data file. A set is made, opened, changed
// and closed, and several tests compare the disk before and after to see what was really written.
// Status is global: IsamSuccess and IsamErrorCode describe the latest engine call, so they are
// checked before the next one. Records are 40 bytes long, and the section sizes of the
// variable-length test derive from that.
constexpr int S = 40;

class RecordTest : public EngineTest {
protected:
    // Creates a set with one key and opens it with every mode flag off. A failed open only records
    // a test failure and still returns the null pointer. Add and Get use buffers of S bytes, so
    // another len needs its own buffers.
    IsamFileBlockPtr Make(const std::string& n, int len = S) {
        IsamMakeFileBlock(P(n), len, 1, {{10, false}});
        EXPECT_TRUE(IsamSuccess);
        IsamFileBlockPtr fb = IsamOpenFileBlock(P(n), false, false, false, false, false);
        EXPECT_NE(fb, nullptr);
        return fb;
    }
    Integer Add(IsamFileBlockPtr fb, const std::string& text) {
        auto r = Rec(S, text);
        Integer nr = 0;
        IsamAddRec(fb, nr, r.data());
        EXPECT_TRUE(IsamSuccess) << IsamErrorCode;
        return nr;
    }
    // Folds success and failure into one string, such as "<10070>" for a refused read, so a single
    // comparison checks both.
    std::string Get(IsamFileBlockPtr fb, Integer nr) {
        std::vector<unsigned char> r(S);
        IsamGetRec(fb, nr, r.data());
        return IsamSuccess ? RecText(r) : "<" + std::to_string(IsamErrorCode) + ">";
    }
};

}  // namespace

TEST_F(RecordTest, FreeChainIsReusedAndGuarded) {
    IsamFileBlockPtr fb = Make("r");
    // Numbering starts at 1 because slot 0 of the data file holds the header.
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(Add(fb, "rec" + std::to_string(i)), i);
    // Freed records are reused last in, first out: deleting 5 and then 2 gives the chain 2, 5, -1.
    // The next adds therefore take 2 and 5, and the third extends the file with 7.
    IsamDeleteRec(fb, 5);
    IsamDeleteRec(fb, 2);
    EXPECT_EQ(IsamUsedRecs(fb), 4);
    EXPECT_EQ(IsamFreeRecs(fb), 2);
    EXPECT_EQ(IsamGetStartingLongInt(fb, 2), 5);  // status word links the chain
    EXPECT_EQ(IsamGetStartingLongInt(fb, 5), -1);
    EXPECT_EQ(Add(fb, "again2"), 2);
    EXPECT_EQ(Add(fb, "again5"), 5);
    EXPECT_EQ(Add(fb, "seven"), 7);
    EXPECT_EQ(Get(fb, 5), "again5");

    // Outside the valid range 1 to 7: the header slot, the first number behind the end, and a
    // negative number.
    for (Integer bad : {0, 8, -3}) {
        IsamDeleteRec(fb, bad);
        EXPECT_EQ(IsamErrorCode, 10135) << bad;
    }
    IsamDeleteRec(fb, 3);
    IsamDeleteRec(fb, 3);  // a second delete would loop the chain
    EXPECT_EQ(IsamErrorCode, 10135);
    EXPECT_EQ(IsamFreeRecs(fb), 1);

    auto r = Rec(S, "x");
    IsamPutRec(fb, 0, r.data());
    EXPECT_EQ(IsamErrorCode, 10130);
    IsamPutRec(fb, 8, r.data());  // behind the last record: refused, the file keeps its length
    EXPECT_EQ(IsamErrorCode, 10130);
    IsamPutRec(fb, 4, r.data());
    EXPECT_TRUE(IsamSuccess);
    EXPECT_EQ(Get(fb, 4), "x");
    EXPECT_EQ(Get(fb, 8), "<10070>");
    // The length counts the header slot too, so seven records give 8.
    EXPECT_EQ(IsamFileLen(fb), 8);

    // The mark says "changed" on disk until the headers are written back.
    EXPECT_EQ(ReadAll(P("r.DAT"))[20], 1);
    IsamFlushFileBlock(fb);
    auto dat = ReadAll(P("r.DAT"));
    EXPECT_EQ(dat[20], 0);
    EXPECT_EQ(dat.size(), 8u * S);
    // The header begins with the head of the free chain, here record 3 deleted above.
    EXPECT_EQ(I32At(dat, 0), 3);
    IsamCloseFileBlock(fb);
    EXPECT_EQ(IsamMinimumDatKeys(nullptr, 0), 0);
}

TEST_F(RecordTest, SetLeftOpenAfterAChangeNeedsARebuild) {
    IsamFileBlockPtr fb = Make("crash");
    Add(fb, "one");
    // The copy must be taken before the close, while the mark in the data file still says
    // "changed". Closing first would leave a clean set that opens normally.
    std::filesystem::copy_file(P("crash.DAT"), P("copy.DAT"));
    std::filesystem::copy_file(P("crash.IX"), P("copy.IX"));
    IsamCloseFileBlock(fb);
    EXPECT_EQ(IsamOpenFileBlock(P("copy"), false, false, false, false, false), nullptr);
    EXPECT_EQ(IsamErrorCode, 10010);
}

TEST_F(RecordTest, ReadOnlyAndEntryChecks) {
    IsamFileBlockPtr fb = Make("ro");
    Add(fb, "one");
    IsamCloseFileBlock(fb);
    // Taken after the close, so the headers are settled and the later comparison covers every
    // byte.
    auto before = ReadAll(P("ro.DAT"));
    fb = IsamOpenFileBlock(P("ro"), true, false, false, false, false);
    ASSERT_NE(fb, nullptr);
    auto r = Rec(S, "two");
    Integer nr = 0;
    IsamAddRec(fb, nr, r.data());
    EXPECT_EQ(IsamErrorCode, 10065);
    IsamPutRec(fb, 1, r.data());
    EXPECT_EQ(IsamErrorCode, 10065);
    IsamAddKey(fb, 1, 1, "k");
    EXPECT_EQ(IsamErrorCode, 10065);
    EXPECT_EQ(Get(fb, 1), "one");
    IsamCloseFileBlock(fb);
    EXPECT_TRUE(IsamSuccess);
    EXPECT_EQ(ReadAll(P("ro.DAT")), before);
    // Closing the same set a second time is reported with 10080.
    IsamCloseFileBlock(fb);
    EXPECT_EQ(IsamErrorCode, 10080);
}

TEST_F(RecordTest, MemoryModeLeavesTheDiskAlone) {
    IsamFileBlockPtr fb = Make("mem");
    Add(fb, "one");
    IsamCloseFileBlock(fb);
    auto dat = ReadAll(P("mem.DAT"));
    auto ix = ReadAll(P("mem.IX"));
    // The last flag selects memory mode: adds and keys work and can be read back, but closing
    // drops them.
    fb = IsamOpenFileBlock(P("mem"), false, false, false, false, true);
    ASSERT_NE(fb, nullptr);
    EXPECT_EQ(Get(fb, 1), "one");
    EXPECT_EQ(Add(fb, "two"), 2);
    IsamAddKey(fb, 1, 2, "two");
    EXPECT_EQ(Get(fb, 2), "two");
    IsamCloseFileBlock(fb);
    EXPECT_TRUE(IsamSuccess);
    EXPECT_EQ(ReadAll(P("mem.DAT")), dat);
    EXPECT_EQ(ReadAll(P("mem.IX")), ix);
}

TEST_F(RecordTest, SwitchingAnOpenSetToMemoryAndBack) {
    IsamFileBlockPtr fb = Make("sw");
    Add(fb, "one");
    IsamAddKey(fb, 1, 1, "one");
    // Brings the headers to disk before the snapshot, so that it can be compared with the file
    // after the flush in memory mode.
    IsamFlushFileBlock(fb);
    auto dat = ReadAll(P("sw.DAT"));
    ASSERT_TRUE(IsamFileBlockToMemory(fb));
    EXPECT_EQ(Add(fb, "two"), 2);
    IsamAddKey(fb, 1, 2, "two");
    EXPECT_EQ(Get(fb, 1), "one");  // reads come from the view of the moment of switching
    Integer r = 0;
    IsamFindKey(fb, 1, r, "one");
    EXPECT_EQ(r, 1);
    IsamFlushFileBlock(fb);
    EXPECT_EQ(ReadAll(P("sw.DAT")), dat);
    // Going back to disk discards what was done in memory: the count returns to 1, key "two" is
    // gone, and number 2 is handed out again.
    IsamFileBlockToDisk(fb);
    EXPECT_EQ(IsamUsedRecs(fb), 1);
    IsamFindKey(fb, 1, r, "two");
    EXPECT_EQ(IsamErrorCode, 10200);
    EXPECT_EQ(Add(fb, "three"), 2);
    IsamCloseFileBlock(fb);
    EXPECT_TRUE(IsamSuccess);
}

TEST_F(RecordTest, VariableLengthRecordsInSections) {
    IsamFileBlockPtr fb = Make("v");
    Integer nr = 0;
    std::vector<unsigned char> big(500);
    // The first four bytes stay zero because they double as the status word, which is nonzero in a
    // deleted record.
    for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<unsigned char>(i < 4 ? 0 : i * 7);
    IsamAddVRec(fb, nr, big.data(), 100);
    EXPECT_EQ(IsamErrorCode, 10040);  // no buffer yet
    ASSERT_TRUE(IsamCreateVRecBuffer(S - 1));
    IsamAddVRec(fb, nr, big.data(), 100);
    EXPECT_EQ(IsamErrorCode, 10040);  // too small
    ASSERT_TRUE(IsamCreateVRecBuffer(4000));

    // A section ends with a 2-byte length and a 4-byte link, leaving 34 data bytes in the first.
    // Later sections also give up their first byte, leaving 33. So 34 bytes fit in one section, 35
    // need two, 67 still two, 68 three, and 500 need 1 + 15 = 16.
    struct {
        Word len;
        Integer sections;
    } cases[] = {{S - 6, 1}, {S - 5, 2}, {S - 6 + S - 7, 2}, {S - 6 + S - 7 + 1, 3}, {500, 16}, {4, 1}};
    for (const auto& c : cases) {
        const Integer usedBefore = IsamUsedRecs(fb);
        IsamAddVRec(fb, nr, big.data(), c.len);
        ASSERT_TRUE(IsamSuccess) << c.len;
        EXPECT_EQ(IsamUsedRecs(fb) - usedBefore, c.sections) << c.len;
        // The filler differs from the zero bytes at the start of the data, so a read that copies
        // nothing cannot pass, even for the 4-byte record.
        std::vector<unsigned char> back(600, 0xAA);
        // On entry len is the room in the buffer, on return the number of bytes delivered.
        Word len = 600;
        IsamGetVRec(fb, nr, back.data(), len);
        ASSERT_TRUE(IsamSuccess);
        EXPECT_EQ(len, c.len);
        EXPECT_TRUE(std::equal(big.begin(), big.begin() + c.len, back.begin())) << c.len;
        std::vector<unsigned char> sec(S);
        IsamGetRec(fb, nr, sec.data());
        // Each section stores its own share of the data, not the total: the 500-byte record has 34
        // here.
        EXPECT_EQ(U16At(sec, S - 6), std::min<int>(c.len, S - 6));
        if (c.sections == 1) {
            EXPECT_EQ(I32At(sec, S - 4), 0);
        }
        if (c.len == S - 5) {
            // The link is read from sec before the call overwrites it. The 35-byte record leaves
            // one data byte for this section, behind the leading 1.
            IsamGetRec(fb, I32At(sec, S - 4), sec.data());
            EXPECT_EQ(sec[0], 1);
            EXPECT_EQ(U16At(sec, S - 6), 1);
            EXPECT_EQ(I32At(sec, S - 4), 0);
        }
        // A shorter read stops early.
        len = 10;
        IsamGetVRec(fb, nr, back.data(), len);
        EXPECT_EQ(len, std::min<Word>(10, c.len));
    }
    // Replacing a record frees its old sections; deleting frees all.
    const Integer used = IsamUsedRecs(fb);
    IsamPutVRec(fb, nr, big.data(), 20);  // nr holds the 4-byte record: grows nothing
    IsamPutVRec(fb, 1, big.data(), 20);   // record 1 had one section
    // 300 bytes take 1 + 9 = 10 sections. Shortening the record to 30 bytes leaves one, so nine
    // are freed.
    IsamAddVRec(fb, nr, big.data(), 300);
    const Integer withBig = IsamUsedRecs(fb);
    IsamPutVRec(fb, nr, big.data(), 30);
    EXPECT_EQ(IsamUsedRecs(fb), withBig - 9);
    IsamDeleteVRec(fb, nr);
    EXPECT_EQ(IsamUsedRecs(fb), used);
    // The first section is already free, so the repeated delete is refused like that of a
    // fixed-length record.
    IsamDeleteVRec(fb, nr);
    EXPECT_EQ(IsamErrorCode, 10135);
    IsamCloseFileBlock(fb);
}
