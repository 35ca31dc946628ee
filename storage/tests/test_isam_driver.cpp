// The block driver: description checks, record buffers, error classes and the retry loop.
#include "common/isam_test_util.h"
#include "storage/isam/ifbi_driver.h"

#include <cstring>

using namespace isamtest;

namespace {

// Runs the block driver on real files through a small subclass that owns its buffers and decides
// whether a failed call is tried again. Records go in through the work buffer; hbiGetRec fills
// work and save alike, while biGetRec leaves its result in temp. Driver calls return an error
// class and the exact code stays in the global IsamErrorCode, so a code is read before another
// driver call can change it. A set is created, then opened, then used, and a key is added after
// its record because hbiAddKey is given only the key number.
constexpr int S = 32;

// A driver whose retry decision counts the calls and retries while `retry` says so.
class TestDriver : public IFbiDriver {
public:
    // The base class gets raw pointers into the three vectors, so they must keep their size: a
    // resize could move the memory and leave the driver with stale buffers.
    TestDriver(const std::string& file, bool var = false) : work(S), temp(S), save(S) {
        FileName = file;
        DriverName = "Test";
        DatSLen = S;
        VarRec = var;
        NrOfKeys = 1;
        // Descriptor 0 belongs to key number 1, and the vector has to be as long as NrOfKeys.
        KeyDescr.resize(1);
        KeyDescr[0].Initialized = true;
        KeyDescr[0].KeyLen = 10;
        WorkBuffer = work.data();
        TempBuffer = temp.data();
        SaveBuffer = save.data();
        BufferSize = S;
        // The key field starts behind the four-byte status word and need not end in a zero byte,
        // so strnlen stops at 10, which is also KeyLen.
        UserBuildKey = [](const void* rec, int) {
            const char* p = static_cast<const char*>(rec) + 4;
            return IFDKeyStr(p, strnlen(p, 10));
        };
    }
    // Counting here lets the retry test see how often the loop asked, whatever the answer was.
    bool IsLockError() override {
        ++asked;
        return retry;
    }
    // Clears the whole buffer first so that a shorter text leaves no tail of the previous record
    // in the key. The text must fit in the S - 4 = 28 bytes behind the status word.
    void SetWork(const std::string& text) {
        std::fill(work.begin(), work.end(), 0);
        std::memcpy(work.data() + 4, text.data(), text.size());
    }
    std::vector<unsigned char> work, temp, save;
    int asked = 0;
    bool retry = false;
};

class DriverTest : public EngineTest {};

}  // namespace

TEST_F(DriverTest, CreateOpenAndRecordBuffers) {
    TestDriver d(P("drv"));
    ASSERT_EQ(d.biCreateFileBlock(), 0) << IsamErrorCode;
    ASSERT_EQ(d.biOpenFileBlock(), 0) << IsamErrorCode;
    d.SetWork("DL1ABC");
    ASSERT_EQ(d.biAddRec(), 0);
    EXPECT_EQ(d.WorkRefNr, 1);
    EXPECT_EQ(d.hbiAddKey(1), 0);
    d.SetWork("DL2XYZ");
    d.biAddRec();
    d.hbiAddKey(1);

    Integer ref = 0;
    EXPECT_EQ(d.biFindKey(1, ref, "DL2XYZ"), 0);
    EXPECT_EQ(ref, 2);
    EXPECT_EQ(d.hbiGetRec(ref), 0);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(d.work.data()) + 4), "DL2XYZ");
    EXPECT_EQ(d.save, d.work);
    EXPECT_EQ(d.SaveRefNr, 2);
    bool found = false;
    EXPECT_EQ(d.biSubKeyExists(1, "DL1", found), 0);
    EXPECT_TRUE(found);
    // No key follows "DL3", whereas "DL1B" on the next line lies between DL1ABC and DL2XYZ: the
    // search lands on a key that does not begin with it, which gives 12292.
    EXPECT_EQ(d.biSubKeyExists(1, "DL3", found), 1);  // runs past the end
    EXPECT_EQ(d.biSubKeyExists(1, "DL1B", found), 1);
    EXPECT_EQ(IsamErrorCode, 12292);
    EXPECT_FALSE(found);
    EXPECT_EQ(d.biFindKey(1, ref, "NONE"), 1);
    // 10200 comes from the engine and is below the driver's own codes, so it passes through
    // unchanged.
    EXPECT_EQ(IsamDriverErrorNumber(IsamErrorCode), 10200);

    // A deleted record reads as class 1 with 12289.
    d.WorkRefNr = 1;
    EXPECT_EQ(d.hbiDeleteKey(1), 0);
    EXPECT_EQ(d.hbiDeleteRec(), 0);
    EXPECT_EQ(d.WorkRefNr, -1);
    EXPECT_EQ(d.biGetRec(1), 1);
    EXPECT_EQ(IsamErrorCode, 12289);
    Integer n = 0;
    EXPECT_EQ(d.biUsedRecs(n), 0);
    EXPECT_EQ(n, 1);
    Integer v = 1;
    // Nothing lies below record 1. Searching upward from 0 skips the deleted record 1 and stops at
    // 2.
    EXPECT_TRUE(d.iFindPrevValidRec(v) == false);
    v = 0;
    EXPECT_TRUE(d.iFindNextValidRec(v));
    EXPECT_EQ(v, 2);
    EXPECT_FALSE(d.iFindNextValidRec(v));  // end of the file
    EXPECT_TRUE(d.iThisRecIsValid(2));
    EXPECT_FALSE(d.iThisRecIsValid(1));
    EXPECT_EQ(d.biUnLockFileBlock(), 0);  // not in network mode: nothing to do
    EXPECT_EQ(d.biCloseFileBlock(), 0);

    // The description must match the file: the set stays closed otherwise.
    TestDriver wrong(P("drv"));
    // The file was created with 32-byte records, so a description of 34 is refused, and
    // FileBlockPtr has to be null afterwards.
    wrong.DatSLen = S + 2;
    EXPECT_EQ(wrong.biOpenFileBlock(), 4);
    EXPECT_EQ(IsamErrorCode, 24591);
    EXPECT_EQ(wrong.FileBlockPtr, nullptr);
    TestDriver keys(P("drv"));
    keys.KeyDescr[0].KeyLen = 9;
    EXPECT_EQ(keys.biOpenFileBlock(), 4);
    EXPECT_EQ(IsamErrorCode, 24653);

    // Rebuild through the driver, with its progress routine.
    int calls = 0;
    d.ProcReXUser = [&](const IFDDriverName& name, ReXCallType, int, Integer, Integer, const void*, Word) {
        EXPECT_EQ(name, "Test");
        ++calls;
    };
    // The set was closed above before it is rebuilt, and it must be opened again afterwards.
    EXPECT_EQ(d.biRebuild(), 0) << IsamErrorCode;
    EXPECT_EQ(calls, 5);  // first, two records read, one key pass, final
    ASSERT_EQ(d.biOpenFileBlock(), 0);
    EXPECT_EQ(d.biFindKey(1, ref, "DL2XYZ"), 0);
    // The rebuild squeezed out deleted record 1, so DL2XYZ moved from number 2 to 1. Record
    // numbers kept from before a rebuild are no longer valid.
    EXPECT_EQ(ref, 1);
    d.biCloseFileBlock();
}

TEST_F(DriverTest, DescriptionChecks) {
    struct {
        const char* what;
        std::function<void(TestDriver&)> change;
        Integer err;
    } cases[] = {
        {"no name", [](TestDriver& d) { d.FileName.clear(); }, 28677},
        {"no work buffer", [](TestDriver& d) { d.WorkBuffer = nullptr; }, 28679},
        {"no temp buffer", [](TestDriver& d) { d.TempBuffer = nullptr; }, 28680},
        {"no save buffer", [](TestDriver& d) { d.SaveBuffer = nullptr; }, 28681},
        {"record length 21", [](TestDriver& d) { d.DatSLen = 21; }, 28682},
        {"111 keys", [](TestDriver& d) { d.NrOfKeys = 111; }, 28683},
        {"no key descriptors", [](TestDriver& d) { d.KeyDescr.clear(); }, 28678},
        {"key not initialised", [](TestDriver& d) { d.KeyDescr[0].Initialized = false; }, 28710},
        {"key length 0", [](TestDriver& d) { d.KeyDescr[0].KeyLen = 0; }, 28717},
        {"key length 51", [](TestDriver& d) { d.KeyDescr[0].KeyLen = 51; }, 28685},
    };
    // Each case breaks one property of a fresh driver, so no earlier change can mask the expected
    // code. Creation must report the same code as the direct check.
    for (auto& c : cases) {
        TestDriver d(P("chk"));
        c.change(d);
        EXPECT_EQ(d.CheckIFDriver(), c.err) << c.what;
        EXPECT_EQ(d.biCreateFileBlock(), IsamDriverClassOf(c.err)) << c.what;
        EXPECT_EQ(IsamErrorCode, c.err) << c.what;
    }
    TestDriver var(P("var"), true);
    ASSERT_EQ(var.biCreateFileBlock(), 0);
    ASSERT_EQ(var.biOpenFileBlock(), 0);
    // A variable-length driver takes the length to write from WriteWorkLen. Zero is refused before
    // the data file grows, so its length stays at the header position alone.
    var.WriteWorkLen = 0;
    EXPECT_EQ(var.biAddRec(), 5);
    EXPECT_EQ(IsamErrorCode, 28743);
    Integer fl = 0;
    var.biFileLen(fl);
    EXPECT_EQ(fl, 1);  // nothing written
    var.biCloseFileBlock();
}

TEST_F(DriverTest, ErrorClassesAndNumbers) {
    struct {
        Integer code;
        int cls;
    } cases[] = {{0, 0},      {10200, 1}, {10330, 2}, {10001, 3}, {10140, 4}, {0x3001, 1}, {12289, 1},
                 {0x4002, 2}, {24578, 4}, {0x5000, 3}, {24591, 4}, {28743, 5}, {28770, 1}, {0x8000, 99}};
    // For driver codes the top hex digit picks the class: 0x6002 gives 4 and 0x7047 (28743) gives
    // 5. 28770 is 0x7062 yet belongs to class 1, so the digit alone does not decide.
    for (auto& c : cases) EXPECT_EQ(IsamDriverClassOf(c.code), c.cls) << c.code;
    EXPECT_EQ(IsamDriverErrorNumber(10200), 10200);
    // Driver codes lose their class digit: 24591 is 0x600F, which leaves 15.
    EXPECT_EQ(IsamDriverErrorNumber(24591), 24591 & 0xFFF);
    EXPECT_EQ(IsamDriverVersion(), "05.53");
    EXPECT_TRUE(IsamDriverCheck(true));
}

TEST_F(DriverTest, RetriesAreBounded) {
    TestDriver d(P("missing"));
    d.Retries = 65535;  // "without end" to the caller; the loop still stops
    d.retry = true;
    EXPECT_EQ(d.biOpenFileBlock(), 1);
    EXPECT_EQ(IsamErrorCode, 9903);
    // The decision is asked between two attempts and not after the last one, hence one less than
    // the limit. With retry off, the single failed attempt asks once.
    EXPECT_EQ(d.asked, IsamDriverMaxAttempts - 1);
    d.asked = 0;
    d.retry = false;
    d.biOpenFileBlock();
    EXPECT_EQ(d.asked, 1);
}

namespace {
class DriverNetTest : public EngineTest {
protected:
    int Mode() const override { return 2; }
};
}  // namespace

TEST_F(DriverNetTest, RecordLockedByAnotherWorkstationStillReads) {
    IsamLockTimeout = 64;
    // Two drivers on one set stand for two workstations. Only the first creates the files; both
    // open them and must get different dialog IDs.
    TestDriver a(P("net")), b(P("net"));
    a.Net = b.Net = true;
    ASSERT_EQ(a.biCreateFileBlock(), 0);
    ASSERT_EQ(a.biOpenFileBlock(), 0) << IsamErrorCode;
    ASSERT_EQ(b.biOpenFileBlock(), 0) << IsamErrorCode;
    EXPECT_NE(a.biGetInternalDialogID(), b.biGetInternalDialogID());
    a.SetWork("DL1ABC");
    EXPECT_EQ(a.biAddRec(), 4);  // not locked
    EXPECT_EQ(IsamErrorCode, 10398);
    EXPECT_EQ(a.biLockFileBlock(), 0);
    EXPECT_TRUE(a.biFileBlockIsLocked(true));
    EXPECT_EQ(b.biLockFileBlock(), 2);
    EXPECT_EQ(IsamErrorCode, 10330);
    EXPECT_EQ(a.biAddRec(), 0);
    EXPECT_EQ(a.biUnLockFileBlock(), 0);

    EXPECT_EQ(a.biLockRec(1), 0);
    EXPECT_TRUE(a.biRecIsLocked(1, true));
    EXPECT_EQ(b.biLockRec(1), 2);
    EXPECT_EQ(IsamErrorCode, 10335);
    // Filling temp with 0xFF shows that the later read really wrote the zero status word and the
    // text.
    std::fill(b.temp.begin(), b.temp.end(), 0xFF);
    EXPECT_EQ(b.biGetRec(1), 2);  // a plain read meets the lock
    EXPECT_EQ(IsamErrorCode, 10397);
    ASSERT_EQ(b.biReadLockFileBlock(), 0);
    EXPECT_EQ(b.biGetRec(1), 0) << IsamErrorCode;  // read-locked: read without the status word
    EXPECT_EQ(I32At(b.temp, 0), 0);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(b.temp.data()) + 4, 6), "DL1ABC");
    EXPECT_EQ(b.biUnLockFileBlock(), 0);
    EXPECT_EQ(a.biUnLockAllRecs(), 0);
    EXPECT_FALSE(a.biaRecIsLocked(true));
    EXPECT_EQ(a.biCloseFileBlock(), 0);
    EXPECT_EQ(b.biCloseFileBlock(), 0);
    // The timeout is a global that outlives this test, so it is set back for the tests that
    // follow.
    IsamLockTimeout = 768;
}
