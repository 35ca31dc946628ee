// Byte layouts: a file set made byte by byte opens and reads, and our writer produces the layout.
#include "common/isam_test_util.h"
#include "storage/isam/isam_internal.h"

#include <random>

using namespace isamtest;

namespace {

// Checks the on-disk format from both sides: file sets assembled byte by byte must open and read
// correctly, and files made by the engine must show the same offsets. The builder functions put
// together a data file and an index file, the tests write them to disk, open them through the
// engine and afterwards read the raw bytes back. Position 0 of the data file and block 0 of the
// index file hold the headers, so record n starts at n times the record length and page n lies in
// block n. Raw files are read after the set is closed, when the headers are up to date. The
// remaining tests cover names, status rules, damaged input and the network part.
constexpr int kRecLen = 24;
// An entry takes 9 bytes besides its key (record number 4, right link 4, length byte 1), and a
// page starts with 6 bytes (count 2, left link 4). That makes 62 * 19 + 6 = 1184 bytes here and
// 812 for key 2.
constexpr int kPage1 = 62 * (10 + 9) + 6;  // key 1: KeyLen 10
constexpr int kPage2 = 62 * (4 + 9) + 6;   // key 2: KeyLen 4
// A block holds one page of each key side by side, 1184 + 812 = 1996 bytes, so the page of key 2
// starts kPage1 bytes into its block.
constexpr int kBlock = kPage1 + kPage2;

// Key header of 28 bytes.
void KeyHeader(Bytes& b, int freeHead, int freeCount, int high, int pageLen, int root, bool dup, int used,
               int pageItems) {
    // Five 32-bit fields fill offsets 0 to 19, the duplicate flag is at 20, a spare byte at 21,
    // the used-key count at 22 and the page capacity at 26. No field holds the key length.
    b.i32(freeHead).i32(freeCount).i32(high).i32(pageLen).i32(root).u8(dup ? 1 : 0).u8(0).i32(used).u16(
        static_cast<std::uint16_t>(pageItems));
}

// The key must not be longer than keyLen, or the unsigned subtraction below wraps to a huge fill
// count. Every entry of a key then has the same width, keyLen + 9.
void Entry(Bytes& b, int ref, int right, const std::string& key, int keyLen) {
    b.i32(ref).i32(right).u8(static_cast<std::uint8_t>(key.size())).str(key);
    b.fill(static_cast<std::size_t>(keyLen) - key.size(), 0xEE);  // bytes behind the key are undefined
}

// Data file: records 1 and 3 in use, record 2 deleted (the chain holds it alone).
std::vector<unsigned char> DataFile(unsigned char mark = 0) {
    Bytes b;
    // In order: first deleted record, number of deleted records, highest record number, record
    // length, number of keys, and at offset 20 the mark.
    b.i32(2).i32(1).i32(3).i32(kRecLen).i32(2).u8(mark).padTo(kRecLen);
    b.i32(0).str("ALPHA").padTo(2 * kRecLen);
    // The first word of a deleted record links to the next deleted one, and -1 ends the chain. A
    // record in use has 0 there.
    b.i32(-1).str("old bytes").padTo(3 * kRecLen);
    b.i32(0).str("CHARLIE").padTo(4 * kRecLen);
    return b.b;
}

// Index file: key 1 (no duplicates, PageItems stored as 0) and key 2 (duplicates), one leaf each.
std::vector<unsigned char> IndexFile(int pageItems1 = 0, int pageLen1 = kPage1) {
    Bytes b;
    KeyHeader(b, -1, 0, 1, pageLen1, 1, false, 2, pageItems1);
    // The rest of the header page is zero up to the place where the header of key 2 starts.
    b.padTo(static_cast<std::size_t>(pageLen1), 0);
    KeyHeader(b, -1, 0, 1, kPage2, 1, true, 2, 62);
    b.padTo(static_cast<std::size_t>(pageLen1 + kPage2), 0);
    // Follows pageLen1, so a case with another page length still puts block 1 where its header
    // says.
    const std::size_t block = static_cast<std::size_t>(pageLen1 + kPage2);
    b.u16(2).i32(0);
    Entry(b, 1, 0, "ALPHA", 10);
    Entry(b, 3, 0, "CHARLIE", 10);
    // Filler other than zero proves that readers go by the entry count and not by what lies behind
    // the last entry.
    b.padTo(block + static_cast<std::size_t>(pageLen1), 0x55);
    b.u16(2).i32(0);
    Entry(b, 1, 0, "X", 4);
    Entry(b, 3, 0, "X", 4);
    b.padTo(2 * block, 0x55);
    return b.b;
}

class FormatTest : public EngineTest {
protected:
    void WriteFixture(const std::string& base) {
        WriteAll(P(base + ".dat"), DataFile());
        WriteAll(P(base + ".ix"), IndexFile());
    }
};

}  // namespace

TEST_F(FormatTest, HandMadeFileSetOpensReadsAndWalks) {
    WriteFixture("kv6pro");  // on disk in lower case, opened in upper case
    IsamFileBlockPtr fb = IsamOpenFileBlock(P("KV6PRO"), false, false, false, false, false);
    ASSERT_NE(fb, nullptr) << IsamErrorCode;
    EXPECT_EQ(IsamDatRecordSize(fb), kRecLen);
    EXPECT_EQ(IsamKeyRecordSize(fb), kBlock);
    EXPECT_EQ(IsamUsedRecs(fb), 2);
    EXPECT_EQ(IsamFreeRecs(fb), 1);
    EXPECT_EQ(IsamFileLen(fb), 4);
    // The key length is worked out from the page: (1184 - 6) / 62 - 9 = 10 and (812 - 6) / 62 - 9
    // = 4. Key 1 stores capacity 0, which has to be read as 62.
    EXPECT_EQ(IsamKeyDefOf(fb, 1).KeyLen, 10);
    EXPECT_EQ(IsamKeyDefOf(fb, 2).KeyLen, 4);
    EXPECT_TRUE(IsamKeyDefOf(fb, 2).AllowDupKey);

    Integer ref = 0;
    IsamFindKey(fb, 1, ref, "CHARLIE");
    ASSERT_TRUE(IsamSuccess) << IsamErrorCode;
    EXPECT_EQ(ref, 3);
    std::vector<unsigned char> rec(kRecLen);
    IsamGetRec(fb, ref, rec.data());
    EXPECT_EQ(RecText(rec), "CHARLIE");

    IsamClearKey(fb, 1);
    IFDKeyStr key;
    std::vector<std::string> walked;
    // After IsamClearKey the first step gives the smallest key. The loop ends on a failed status,
    // and 10250 below tells the normal end from a real error.
    for (IsamNextKey(fb, 1, ref, key); IsamSuccess; IsamNextKey(fb, 1, ref, key)) walked.push_back(key);
    EXPECT_EQ(IsamErrorCode, 10250);
    EXPECT_EQ(walked, (std::vector<std::string>{"ALPHA", "CHARLIE"}));

    IsamFindKey(fb, 2, ref, "X");  // duplicates: the smallest record number
    EXPECT_EQ(ref, 1);
    IsamNextKey(fb, 2, ref, key);
    EXPECT_EQ(ref, 3);

    // The deleted record 2 is reused first; the new key lands between the two.
    Integer nr = 0;
    auto r = Rec(kRecLen, "BRAVO");
    // The engine sets nr; adding the key is a separate call that needs this number.
    IsamAddRec(fb, nr, r.data());
    EXPECT_EQ(nr, 2);
    IsamAddKey(fb, 1, nr, "BRAVO");
    ASSERT_TRUE(IsamSuccess) << IsamErrorCode;
    IsamCloseFileBlock(fb);
    ASSERT_TRUE(IsamSuccess) << IsamErrorCode;

    auto dat = ReadAll(P("kv6pro.dat"));
    ASSERT_EQ(dat.size(), 4u * kRecLen);
    // Reusing record 2 emptied the chain, so the file keeps its four positions and its highest
    // number.
    EXPECT_EQ(I32At(dat, 0), -1);  // FreeHead
    EXPECT_EQ(I32At(dat, 4), 0);   // FreeCount
    EXPECT_EQ(I32At(dat, 8), 3);   // HighRecNr
    EXPECT_EQ(dat[20], 0);         // DataBuffered mark written back
    auto ix = ReadAll(P("kv6pro.ix"));
    EXPECT_EQ(I32At(ix, 22), 3);  // UsedKeys of key 1
    EXPECT_EQ(U16At(ix, kBlock), 3);
    // Second entry of the leaf: 6 bytes of page start plus one entry of 10 + 9 bytes. The length
    // byte is 8 bytes into the entry and the text follows it.
    const std::size_t e2 = kBlock + 6 + 19;
    EXPECT_EQ(I32At(ix, e2), 2);
    EXPECT_EQ(ix[e2 + 8], 5);
    EXPECT_EQ(std::string(ix.begin() + e2 + 9, ix.begin() + e2 + 14), "BRAVO");
    EXPECT_EQ(I32At(ix, kBlock + 6 + 38), 3);  // CHARLIE moved one place
}

TEST_F(FormatTest, BadGeometryOrMarkRejectsTheSet) {
    struct Case {
        const char* what;
        int pageItems;
        int pageLen;
        unsigned char mark;
        Integer err;
    } cases[] = {
        {"page capacity 63", 63, 63 * 19 + 6, 0, 10122},
        {"length does not fit", 62, kPage1 + 1, 0, 10120},
        {"key length 0", 62, 62 * 9 + 6, 0, 10121},
        {"key length 51", 62, 62 * 60 + 6, 0, 10121},
        {"DataBuffered mark", 0, kPage1, 1, 10010},
    };
    // The lengths are chosen so that one rule fails at a time: 1185 - 6 = 1179 is no multiple of
    // 62, while 558 / 62 - 9 gives key length 0 and 3720 / 62 - 9 gives 51.
    for (const auto& c : cases) {
        WriteAll(P("bad.dat"), DataFile(c.mark));
        WriteAll(P("bad.ix"), IndexFile(c.pageItems, c.pageLen));
        IsamFileBlockPtr fb = IsamOpenFileBlock(P("bad"), false, false, false, false, false);
        EXPECT_EQ(fb, nullptr) << c.what;
        EXPECT_EQ(IsamErrorCode, c.err) << c.what;
    }
    // A smaller capacity that divides exactly is fine: 40 items of KeyLen 10.
    WriteAll(P("bad.dat"), DataFile());
    // 760 / 40 - 9 = 10, the same key length as with 62 items.
    WriteAll(P("bad.ix"), IndexFile(40, 40 * 19 + 6));
    IsamFileBlockPtr fb = IsamOpenFileBlock(P("bad"), false, false, false, false, false);
    ASSERT_NE(fb, nullptr) << IsamErrorCode;
    EXPECT_EQ(IsamKeyDefOf(fb, 1).KeyLen, 10);
    IsamCloseFileBlock(fb);
}

// Header counts that cannot belong to the file mark it as damaged instead of overflowing later.
TEST_F(FormatTest, DataHeaderCountsThatDoNotFitRejectTheSet) {
    // Records in use are the highest number less the free count. With 3 records, a free count of 4
    // would give -1 and one of -1 would give 4; 0x80000001 would overflow the subtraction, and
    // 0x7FFFFFFF the step from highest number to file length.
    struct Case {
        const char* what;
        std::size_t at;
        std::uint32_t value;
    } cases[] = {
        {"free count 0x80000001", 4, 0x80000001u},
        {"free count -1", 4, 0xFFFFFFFFu},
        {"free count above the highest number", 4, 4},
        {"highest number 0x7FFFFFFF", 8, 0x7FFFFFFFu},
        {"highest number beyond the file", 8, 4},
    };
    for (const auto& c : cases) {
        auto dat = DataFile();
        // Writes the value low byte first, as the file stores it. Offset 4 is the free count and 8
        // the highest record number. The 96-byte file ends with record 3, so even 4 is too high.
        for (int i = 0; i < 4; ++i) dat[c.at + std::size_t(i)] = static_cast<unsigned char>(c.value >> (8 * i));
        WriteAll(P("bad.dat"), dat);
        WriteAll(P("bad.ix"), IndexFile());
        IsamFileBlockPtr fb = IsamOpenFileBlock(P("bad"), false, false, false, false, false);
        EXPECT_EQ(fb, nullptr) << c.what;
        EXPECT_EQ(IsamErrorCode, 10010) << c.what;
        // Reached only if the damaged set did open; closing it lets the next case overwrite the
        // files.
        if (fb) {
            EXPECT_GE(IsamUsedRecs(fb), 0) << c.what;
            IsamCloseFileBlock(fb);
        }
    }
}

TEST_F(FormatTest, WriterProducesTheLayout) {
    IsamMakeFileBlock(P("new") + ";" + P("newix"), 30, 2, {{10, false}, {4, true}});
    ASSERT_TRUE(IsamSuccess) << IsamErrorCode;
    auto dat = ReadAll(P("new.DAT"));
    // A new data file is its header alone, padded to one record length.
    ASSERT_EQ(dat.size(), 30u);
    EXPECT_EQ(I32At(dat, 0), -1);
    EXPECT_EQ(I32At(dat, 4), 0);
    EXPECT_EQ(I32At(dat, 8), 0);
    EXPECT_EQ(I32At(dat, 12), 30);
    EXPECT_EQ(I32At(dat, 16), 2);
    EXPECT_EQ(dat[20], 0);
    auto ix = ReadAll(P("newix.IX"));
    ASSERT_EQ(ix.size(), std::size_t(kBlock));
    // Both key headers are checked by one loop; only start, page length and duplicate flag differ.
    // Highest page and root are 0 because no page exists yet.
    for (auto [base, len, dup] : {std::tuple{0, kPage1, 0}, std::tuple{kPage1, kPage2, 1}}) {
        EXPECT_EQ(I32At(ix, base + 0), -1);
        EXPECT_EQ(I32At(ix, base + 8), 0);
        EXPECT_EQ(I32At(ix, base + 12), len);
        EXPECT_EQ(I32At(ix, base + 16), 0);
        EXPECT_EQ(ix[base + 20], dup);
        EXPECT_EQ(I32At(ix, base + 22), 0);
        EXPECT_EQ(U16At(ix, base + 26), 62);
    }
    EXPECT_FALSE(kv::files::FileExists(P("new.DIA")));

    // A new set: no records, one record position; the first page grows the file by one block.
    IsamFileBlockPtr fb = IsamOpenFileBlock(P("new") + ";" + P("newix"), false, false, false, false, false);
    ASSERT_NE(fb, nullptr) << IsamErrorCode;
    EXPECT_EQ(IsamUsedRecs(fb), 0);
    EXPECT_EQ(IsamFileLen(fb), 1);
    // Record 7 does not exist: the index takes the number as given and does not look at the data
    // file.
    IsamAddKey(fb, 2, 7, "ab");
    IsamCloseFileBlock(fb);
    ix = ReadAll(P("newix.IX"));
    // The file grows by a whole block even if one key alone needs a page, so key 1 gets space in
    // block 1 that stays empty.
    ASSERT_EQ(ix.size(), std::size_t(2 * kBlock));
    EXPECT_EQ(I32At(ix, kPage1 + 16), 1);                // root page of key 2
    EXPECT_EQ(U16At(ix, kBlock + kPage1), 1);            // page 1 of key 2
    EXPECT_EQ(I32At(ix, kBlock + kPage1 + 6), 7);        // RefNr
    EXPECT_EQ(ix[kBlock + kPage1 + 6 + 8], 2);           // key length
    EXPECT_EQ(U16At(ix, kBlock), 0);                     // key 1 has nothing in block 1

    // Creation errors: the last failing check decides.
    IsamMakeFileBlock(P("x"), 20, 1, {{10, false}});
    // Twenty bytes leave no room for the mark at offset 20 of the header.
    EXPECT_EQ(IsamErrorCode, 10020);
    IsamMakeFileBlock(P("x"), 30, 111, std::vector<IsamKeyDef>(111, {10, false}));
    EXPECT_EQ(IsamErrorCode, 10050);
    IsamMakeFileBlock(P("x"), 30, 1, {{51, false}});
    EXPECT_EQ(IsamErrorCode, 10055);
    EXPECT_FALSE(kv::files::FileExists(P("x.DAT")));
}

TEST_F(FormatTest, FileNamesAndExtensions) {
    // Only a dot behind the last separator starts an extension, so the one in "b.c" stays. The
    // third call checks the same for backslashes.
    EXPECT_EQ(IsamForceExtension("a/b.c/kv6pro", "DAT"), "a/b.c/kv6pro.DAT");
    EXPECT_EQ(IsamForceExtension("a/kv6pro.old", "IX"), "a/kv6pro.IX");
    EXPECT_EQ(IsamForceExtension("C:\\x.y\\name", "DIA"), "C:\\x.y\\name.DIA");
    // The first part names the data file and the second the index; an extension in the name is
    // replaced, and a third part has no effect here.
    IsamMakeFileBlock(P("data.xyz") + ";" + P("other") + ";ignored", 30, 1, {{5, false}});
    ASSERT_TRUE(IsamSuccess);
    EXPECT_TRUE(kv::files::FileExists(P("data.DAT")));
    EXPECT_TRUE(kv::files::FileExists(P("other.IX")));
}

TEST_F(FormatTest, MissingFileAndStatusRules) {
    IsamFileBlockPtr fb = IsamOpenFileBlock(P("missing"), false, false, false, false, false);
    EXPECT_EQ(fb, nullptr);
    EXPECT_EQ(IsamErrorCode, 9903);
    EXPECT_EQ(IsamOsFunction, 0x6C00);
    EXPECT_EQ(IsamOsError, 2);
    // A second failure before the status is cleared keeps the first call's code.
    kv::detail::RecordOsFailure(0x3F00, 6);
    EXPECT_EQ(IsamOsFunction, 0x6C00);
    EXPECT_EQ(IsamOsError, 2);
    // Lets clean-up code run calls of its own and then put the first error back.
    auto saved = IsamSaveStatus();
    IsamClearStatus();
    EXPECT_TRUE(IsamSuccess);
    IsamRestoreStatus(saved);
    EXPECT_EQ(IsamErrorCode, 9903);

    // Entry checks: no file set, not started.
    Integer ref;
    // The null check is made while the engine still runs; once it is stopped, 10455 is the answer
    // to entering and to stopping again.
    IsamFindKey(nullptr, 1, ref, "a");
    EXPECT_EQ(IsamErrorCode, 10445);
    IsamStopEngine();
    EXPECT_FALSE(IsamEnter(IsamNoFileBlock, 0));
    EXPECT_EQ(IsamErrorCode, 10455);
    IsamStopEngine();
    EXPECT_EQ(IsamErrorCode, 10455);
    // A failed start returns 0 and leaves the engine stopped, so the next attempt is judged by
    // itself. The successful one returns 8, and a further start is refused while the engine runs.
    EXPECT_EQ(IsamStartEngine(0, 7), 0);
    EXPECT_EQ(IsamErrorCode, 10451);
    EXPECT_EQ(IsamStartEngine(1, 8), 0);
    EXPECT_EQ(IsamErrorCode, 10310);
    ASSERT_EQ(IsamStartEngine(0, 8), 8);
    EXPECT_EQ(IsamStartEngine(0, 8), 0);
    EXPECT_EQ(IsamErrorCode, 10450);
}

TEST_F(FormatTest, ErrorClasses) {
    struct {
        Integer code;
        int cls;
    } cases[] = {{0, 0},     {9903, 1},  {10200, 1}, {10250, 1}, {10410, 1}, {9900, 2},  {10065, 2},
                 {10330, 2}, {10335, 2}, {10397, 2}, {10001, 3}, {10005, 3}, {10140, 4}, {10010, 4}};
    // The classes do not follow the size of the numbers: 9903 is class 1 and 9900 class 2, so each
    // code has to be mapped by itself.
    for (auto& c : cases) EXPECT_EQ(IsamErrorClass(c.code), c.cls) << c.code;
}

TEST_F(FormatTest, DamagedIndexGivesErrorsNotCrashes) {
    IsamMakeFileBlock(P("dmg"), 30, 1, {{8, false}});
    IsamFileBlockPtr fb = IsamOpenFileBlock(P("dmg"), false, false, false, false, false);
    // Keys run from "100000" to "113993" in steps of 7, all six digits long, so that text order
    // equals number order. Enough of them are added to fill many pages.
    for (int i = 0; i < 2000; ++i) IsamAddKey(fb, 1, i + 1, std::to_string(100000 + i * 7));
    IsamCloseFileBlock(fb);
    const auto good = ReadAll(P("dmg.IX"));
    // The fixed seed repeats the same damage in every run with the same standard library, so a
    // failing round can be reproduced.
    std::mt19937 rng(99);
    for (int round = 0; round < 40; ++round) {
        // Every round starts from the intact bytes, because the calls below also change the file.
        auto bad = good;
        for (int j = 0; j < 20; ++j)
            bad[std::uniform_int_distribution<std::size_t>(0, bad.size() - 1)(rng)] = static_cast<unsigned char>(rng());
        WriteAll(P("dmg.IX"), bad);
        fb = IsamOpenFileBlock(P("dmg"), false, false, false, false, false);
        if (!fb) continue;
        Integer r = 0;
        IFDKeyStr k;
        IsamClearKey(fb, 1);
        // Damaged links can form a ring; the limit ends such a walk. An intact index of 2000 keys
        // would end long before it.
        for (int steps = 0; steps < 5000; ++steps) {
            IsamNextKey(fb, 1, r, k);
            if (!IsamSuccess) break;
        }
        // None of these results is checked: any error is acceptable as long as the calls return.
        // "100700" and "100007" exist in the intact index, "100500" does not, and "099999" sorts
        // before all of its keys.
        IsamFindKey(fb, 1, r, "100700");
        IsamAddKey(fb, 1, 5000, "099999");
        IsamDeleteKey(fb, 1, 0, "100007");
        Word pos;
        IsamGetApprRelPos(fb, 1, pos, 100, "100500", 0);
        IsamGetApprKeyAndRef(fb, 1, 50, 100, k, r);
        IsamCloseFileBlock(fb);
    }
    WriteAll(P("dmg.IX"), good);
    fb = IsamOpenFileBlock(P("dmg"), false, false, false, false, false);
    ASSERT_NE(fb, nullptr);
    // The intact bytes must still open with every key, which shows that the damaged rounds left
    // nothing behind in the engine.
    EXPECT_EQ(IsamUsedKeys(fb, 1), 2000);
    IsamCloseFileBlock(fb);
}

TEST_F(FormatTest, NetworkPartInSingleUserMode) {
    IsamMakeFileBlock(P("nu"), 30, 1, {{8, false}});
    IsamFileBlockPtr fb = IsamOpenFileBlock(P("nu"), false, false, false, true, false);
    ASSERT_NE(fb, nullptr) << IsamErrorCode;
    auto dia = ReadAll(P("nu.DIA"));
    // One leading byte and one three-byte slot, whose 16-bit value follows at offset 1.
    EXPECT_EQ(dia.size(), 1u + 3u);  // slot 0 alone
    EXPECT_EQ(U16At(dia, 1), 2000);
    EXPECT_EQ(IsamGetInternalDialogID(fb), 0);
    IsamLockFileBlock(fb);
    // With one user there is nobody to compete with, yet locks are still recorded, so code written
    // for the network behaves the same.
    EXPECT_TRUE(IsamSuccess);
    IsamLockRec(fb, 1);
    EXPECT_TRUE(IsamRecIsLocked(fb, 1));
    IsamUnLockFileBlock(fb);
    IsamCloseFileBlock(fb);
    EXPECT_TRUE(IsamSuccess);
    // Without the network part the dialog file is not needed and goes.
    fb = IsamOpenFileBlock(P("nu"), false, false, false, false, false);
    ASSERT_NE(fb, nullptr);
    EXPECT_FALSE(kv::files::FileExists(P("nu.DIA")));
    IsamCloseFileBlock(fb);
}
