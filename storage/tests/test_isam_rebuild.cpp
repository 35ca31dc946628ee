// Re-indexing, restructuring and reorganising file sets.
#include "common/isam_test_util.h"

#include <cstring>
#include <filesystem>

using namespace isamtest;

namespace {

// Rebuilds file sets in three ways: making the index anew from the records, converting records to
// another length, and reorganising, which does both in one call. MakeSet fills a set, the
// operation runs on the closed set, and Calls opens it again and lists what the index and the data
// file now say. BuildKey is the single rule for keys, so it must agree with the positions that
// QsoRec writes. Progress and conversion routines report failure through the global IsamSuccess,
// and the progress routine stays installed until it is reset.
constexpr int S = 40;

// Record: status word, call at 4 (10 bytes), locator at 14 (6 bytes).
std::vector<unsigned char> QsoRec(const std::string& call, const std::string& loc, int len = S) {
    // The zero fill gives a status word of 0 (record in use) and ends short fields. Lengths below
    // 20 would cut the locator, and a call longer than 10 bytes would run into it.
    std::vector<unsigned char> r(static_cast<std::size_t>(len), 0);
    std::copy(call.begin(), call.end(), r.begin() + 4);
    std::copy(loc.begin(), loc.end(), r.begin() + 14);
    return r;
}

IFDKeyStr BuildKey(void*, const void* rec, int keyNr) {
    auto* b = static_cast<const char*>(rec);
    std::string s = keyNr == 1 ? std::string(b + 4, 10) : std::string(b + 14, 6);
    // With no zero byte in the field, find returns npos and substr keeps the whole field, so a
    // call of full length works.
    return s.substr(0, s.find('\0'));
}

// Both keys are unique, so two records with the same locator cannot both enter key 2. The re-index
// test depends on this.
const std::vector<IsamKeyDef> kKeys = {{10, false}, {6, false}};

class RebuildTest : public EngineTest {
protected:
    // With keys set to false the records are stored but the index stays empty, which leaves the
    // whole index to the rebuild. A failed ASSERT leaves only this function, not the calling test.
    void MakeSet(const std::string& n, const std::vector<std::pair<std::string, std::string>>& recs, bool keys = true) {
        IsamMakeFileBlock(P(n), S, 2, kKeys);
        ASSERT_TRUE(IsamSuccess);
        IsamFileBlockPtr fb = IsamOpenFileBlock(P(n), false, false, false, false, false);
        ASSERT_NE(fb, nullptr);
        for (auto& [c, l] : recs) {
            auto r = QsoRec(c, l);
            Integer nr = 0;
            IsamAddRec(fb, nr, r.data());
            if (keys) {
                IsamAddKey(fb, 1, nr, c);
                IsamAddKey(fb, 2, nr, l);
            }
        }
        IsamCloseFileBlock(fb);
        ASSERT_TRUE(IsamSuccess);
    }
    // Each line is key@number:call, for example "C3@2:C3". The key comes from the index and the
    // call from the record it points to, so a wrong record number shows at once.
    std::vector<std::string> Calls(const std::string& n, int key = 1) {
        IsamFileBlockPtr fb = IsamOpenFileBlock(P(n), false, false, false, false, false);
        // ASSERT needs a void function, so the failure is noted here and an empty list is returned
        // below.
        EXPECT_NE(fb, nullptr) << IsamErrorCode;
        std::vector<std::string> out;
        if (!fb) return out;
        IsamClearKey(fb, key);
        Integer r = 0;
        IFDKeyStr k;
        for (IsamNextKey(fb, key, r, k); IsamSuccess; IsamNextKey(fb, key, r, k)) {
            std::vector<unsigned char> rec(static_cast<std::size_t>(IsamDatRecordSize(fb)));
            IsamGetRec(fb, r, rec.data());
            out.push_back(k + "@" + std::to_string(r) + ":" + BuildKey(nullptr, rec.data(), 1));
        }
        IsamCloseFileBlock(fb);
        return out;
    }
};

}  // namespace

TEST_F(RebuildTest, ReIndexReportsAndDeletesDuplicates) {
    MakeSet("q", {{"DL1AAA", "JO31"}, {"DL2BBB", "JO40"}, {"DL3CCC", "JO31"}}, false);
    bool report = false;
    // Records 1 and 3 share JO31. Record 1 is read first and keeps the key; with deletion off,
    // record 3 stays in the file and is still reachable through key 1.
    IsamReIndexFileBlock(P("q"), 2, kKeys, false, BuildKey, nullptr, false, report);
    ASSERT_TRUE(IsamSuccess) << IsamErrorCode;
    EXPECT_TRUE(report);
    auto msg = ReadAll(P("q.MSG"));
    EXPECT_EQ(std::string(msg.begin(), msg.end()), "Key:<JO31> KeyNr: 2 Ref: 3 not added\r\n");
    // All three records are in key 1, but key 2 lacks the entry of record 3.
    EXPECT_EQ(Calls("q").size(), 3u);
    EXPECT_EQ(Calls("q", 2).size(), 2u);

    // Removing the message file makes sure the text below comes from the second run alone.
    std::filesystem::remove(P("q.MSG"));
    IsamReIndexFileBlock(P("q"), 2, kKeys, false, BuildKey, nullptr, true, report);
    ASSERT_TRUE(IsamSuccess) << IsamErrorCode;
    msg = ReadAll(P("q.MSG"));
    std::string text(msg.begin(), msg.end());
    auto rec = QsoRec("DL3CCC", "JO31");
    // The dump is the raw record of 40 bytes, zeros included, directly behind "follows", so the
    // text is compared as a string with explicit length.
    EXPECT_EQ(text, "Key:<JO31> KeyNr: 2 Ref: 3 not added\r\nData record deleted - Dump follows" +
                        std::string(rec.begin(), rec.end()) + "\r\n\r\n");
    // The record is gone with the key of the earlier key number.
    EXPECT_EQ(Calls("q"), (std::vector<std::string>{"DL1AAA@1:DL1AAA", "DL2BBB@2:DL2BBB"}));
    IsamFileBlockPtr fb = IsamOpenFileBlock(P("q"), false, false, false, false, false);
    // Record 3 went to the chain of deleted records; the file is not shortened.
    EXPECT_EQ(IsamUsedRecs(fb), 2);
    EXPECT_EQ(IsamFreeRecs(fb), 1);
    IsamCloseFileBlock(fb);
}

TEST_F(RebuildTest, ReorganiseRepairsAMarkedSetAndSqueezesDeletedRecords) {
    MakeSet("m", {{"A1", "L1"}, {"B2", "L2"}, {"C3", "L3"}, {"D4", "L4"}});
    IsamFileBlockPtr fb = IsamOpenFileBlock(P("m"), false, false, false, false, false);
    IsamDeleteRec(fb, 2);
    // The entry "L2" in key 2 is left behind on purpose or not at all relevant to the result: the
    // reorganisation builds both keys from the data file alone.
    IsamDeleteKey(fb, 1, 2, "B2");
    // The copy is taken while the set is open and changed, which is how it looks after a crash.
    // Opening it fails with 10010 because of the mark.
    std::filesystem::copy_file(P("m.DAT"), P("broken.DAT"));  // left with the mark set
    std::filesystem::copy_file(P("m.IX"), P("broken.IX"));
    IsamCloseFileBlock(fb);
    ASSERT_EQ(IsamOpenFileBlock(P("broken"), false, false, false, false, false), nullptr);
    ASSERT_EQ(IsamErrorCode, 10010);

    IsamReorgFileBlock(P("broken"), S, 2, kKeys, BuildKey, nullptr);
    ASSERT_TRUE(IsamSuccess) << IsamErrorCode;
    // The records close ranks in their old order, so C3 goes from 3 to 2 and D4 from 4 to 3. The
    // file is then the header plus three records, 160 bytes.
    EXPECT_EQ(Calls("broken"), (std::vector<std::string>{"A1@1:A1", "C3@2:C3", "D4@3:D4"}));
    auto dat = ReadAll(P("broken.DAT"));
    EXPECT_EQ(dat.size(), 4u * S);
    EXPECT_EQ(dat[20], 0);
    EXPECT_EQ(I32At(dat, 0), -1);
    EXPECT_FALSE(std::filesystem::exists(P("broken.SAV")));
}

TEST_F(RebuildTest, RestructureConvertsToANewLength) {
    MakeSet("r", {{"A1", "L1"}, {"B2", "L2"}});
    struct Ctx {
        int calls = 0;
    } ctx;
    // A lambda without captures converts to a plain function pointer, so its state has to travel
    // through the first argument.
    auto conv = [](void* c, const void* oldRec, void* newRec, Word& len) {
        static_cast<Ctx*>(c)->calls++;
        // len comes in as the length of the old record, 40, so the copy fills bytes 0 to 39 and
        // "EXTRA" starts right behind them.
        std::memcpy(newRec, oldRec, len);
        std::memcpy(static_cast<char*>(newRec) + 40, "EXTRA", 5);
        return true;
    };
    int progress = 0;
    IsamSetProgressProc([](void* p, int keyNr, Integer, Integer, const void*, Word) {
        // Calls with key number 0 belong to the data records, one for each; others are left out of
        // the count.
        if (keyNr == 0) ++*static_cast<int*>(p);
    }, &progress);
    IsamRestructFileBlock(P("r"), 60, S, false, 0, conv, &ctx);
    ASSERT_TRUE(IsamSuccess) << IsamErrorCode;
    EXPECT_EQ(ctx.calls, 2);
    EXPECT_EQ(progress, 2);
    // The installed pointer refers to a local variable, so it must be taken out before the test
    // returns.
    IsamSetProgressProc(nullptr, nullptr);
    bool rep = false;
    // The key fields lie in the first 20 bytes, which the conversion keeps, so BuildKey works on
    // the 60-byte records unchanged.
    IsamReIndexFileBlock(P("r"), 2, kKeys, false, BuildKey, nullptr, true, rep);
    ASSERT_TRUE(IsamSuccess) << IsamErrorCode;
    EXPECT_FALSE(rep);
    IsamFileBlockPtr fb = IsamOpenFileBlock(P("r"), false, false, false, false, false);
    ASSERT_NE(fb, nullptr);
    EXPECT_EQ(IsamDatRecordSize(fb), 60);
    std::vector<unsigned char> rec(60);
    IsamGetRec(fb, 2, rec.data());
    EXPECT_EQ(std::string(rec.begin() + 40, rec.begin() + 45), "EXTRA");
    IsamCloseFileBlock(fb);
}

TEST_F(RebuildTest, RestructureFailuresAndResume) {
    MakeSet("f", {{"A1", "L1"}, {"B2", "L2"}, {"C3", "L3"}});
    // Kept in memory to prove that a failed rebuild restores the data file byte for byte.
    const auto original = ReadAll(P("f.DAT"));

    // A progress routine that fails the status stops the rebuild; the old data file is back.
    IsamSetProgressProc([](void*, int, Integer read, Integer, const void*, Word) {
        // Stops with one of the three records still to come, when part of the new file may already
        // have been written.
        if (read == 2) IsamSuccess = false;
    }, nullptr);
    IsamRestructFileBlock(P("f"), S, S, false, 0, IsamStandardConvert, nullptr);
    EXPECT_EQ(IsamErrorCode, 10460);
    IsamSetProgressProc(nullptr, nullptr);
    EXPECT_EQ(ReadAll(P("f.DAT")), original);
    EXPECT_FALSE(std::filesystem::exists(P("f.SAV")));

    // A failing conversion: 10475.
    IsamRestructFileBlock(P("f"), S, S, false, 0, [](void*, const void*, void*, Word&) {
        // Returning false alone is also how a conversion can answer without an error status; here
        // the status is failed too, and the result is 10475.
        IsamSuccess = false;
        return false;
    }, nullptr);
    EXPECT_EQ(IsamErrorCode, 10475);
    EXPECT_EQ(ReadAll(P("f.DAT")), original);

    // Both files present: refused.
    std::filesystem::copy_file(P("f.DAT"), P("f.SAV"));
    IsamRestructFileBlock(P("f"), S, S, false, 0, IsamStandardConvert, nullptr);
    // With both files there the engine cannot know which one holds the complete data, so it
    // touches neither.
    EXPECT_EQ(IsamErrorCode, 10465);

    // Only the saved file: an interrupted restructuring resumes from it.
    std::filesystem::remove(P("f.DAT"));
    // The .SAV file is the source now, and it is removed once the new set is complete.
    IsamReorgFileBlock(P("f"), S, 2, kKeys, BuildKey, nullptr);
    ASSERT_TRUE(IsamSuccess) << IsamErrorCode;
    EXPECT_EQ(Calls("f").size(), 3u);
    EXPECT_FALSE(std::filesystem::exists(P("f.SAV")));

    // Limits and an inconsistent data file.
    IsamRestructFileBlock(P("f"), 65536, S, false, 0, IsamStandardConvert, nullptr);
    EXPECT_EQ(IsamErrorCode, 10412);
    auto dat = ReadAll(P("f.DAT"));
    // One extra byte makes 161, no longer a multiple of the 40-byte record length.
    dat.push_back(0);
    WriteAll(P("f.DAT"), dat);
    bool rep = false;
    IsamReIndexFileBlock(P("f"), 2, kKeys, false, BuildKey, nullptr, true, rep);
    EXPECT_EQ(IsamErrorCode, 10215);
}

TEST_F(RebuildTest, LongRecordsAndVariableRecords) {
    // Records of 16385 bytes are read and written without buffers.
    const int L = 16385;
    IsamMakeFileBlock(P("long"), L, 1, {{10, false}});
    IsamFileBlockPtr fb = IsamOpenFileBlock(P("long"), false, false, false, false, false);
    for (const char* c : {"X1", "X2", "X3"}) {
        auto r = QsoRec(c, "", L);
        Integer nr;
        IsamAddRec(fb, nr, r.data());
    }
    IsamDeleteRec(fb, 2);
    IsamCloseFileBlock(fb);
    IsamReorgFileBlock(P("long"), L, 1, {{10, false}}, BuildKey, nullptr);
    ASSERT_TRUE(IsamSuccess) << IsamErrorCode;
    // X2 was deleted, so X3 takes number 2.
    EXPECT_EQ(Calls("long"), (std::vector<std::string>{"X1@1:X1", "X3@2:X3"}));

    // Variable-length records keep their contents through a reorganisation.
    ASSERT_TRUE(IsamCreateVRecBuffer(4096));
    IsamMakeFileBlock(P("var"), S, 2, kKeys);
    fb = IsamOpenFileBlock(P("var"), false, false, false, false, false);
    std::vector<std::vector<unsigned char>> recs;
    for (int i = 0; i < 5; ++i) {
        // Lengths are 20, 57, 94, 131 and 168 bytes, so with a section length of 40 there are
        // records that fit in one section and records that need several.
        auto r = QsoRec("V" + std::to_string(i), "L" + std::to_string(i), 20 + 37 * i);
        // The pattern starts behind the key fields and differs for each record, so mixed-up
        // sections would show in the comparison.
        for (std::size_t j = 20; j < r.size(); ++j) r[j] = static_cast<unsigned char>(j + i);
        Integer nr;
        IsamAddVRec(fb, nr, r.data(), static_cast<Word>(r.size()));
        recs.push_back(r);
    }
    Integer first = 0;
    IsamFindKey(fb, 1, first, "V0");  // no keys yet
    IsamDeleteVRec(fb, 1);
    IsamCloseFileBlock(fb);
    IsamReorgVFileBlock(P("var"), S, 2, kKeys, BuildKey, nullptr);
    ASSERT_TRUE(IsamSuccess) << IsamErrorCode;
    fb = IsamOpenFileBlock(P("var"), false, false, false, false, false);
    ASSERT_NE(fb, nullptr);
    // V0 was deleted before the reorganisation, which leaves four keys made from the remaining
    // records.
    EXPECT_EQ(IsamUsedKeys(fb, 1), 4);
    for (int i = 1; i < 5; ++i) {
        Integer nr = 0;
        // Records are looked up by key because the reorganisation may give them new numbers.
        IsamFindKey(fb, 1, nr, "V" + std::to_string(i));
        ASSERT_TRUE(IsamSuccess) << i;
        std::vector<unsigned char> back(400);
        // Goes in as the size of the buffer and comes back as the true length, which is checked
        // before the contents.
        Word len = 400;
        IsamGetVRec(fb, nr, back.data(), len);
        ASSERT_EQ(len, recs[std::size_t(i)].size());
        EXPECT_TRUE(std::equal(recs[std::size_t(i)].begin(), recs[std::size_t(i)].end(), back.begin()));
    }
    IsamCloseFileBlock(fb);
}
