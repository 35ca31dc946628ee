// Key trees: search, stepping, adding with redistribution and splits, deleting with underflow.
#include "common/isam_test_util.h"
#include "storage/isam/isam_internal.h"

#include <algorithm>
#include <map>
#include <random>
#include <set>

using namespace isamtest;
using kv::detail::IsamPage;

namespace {

// Leading zeros make the text order equal to the numeric order, for example 00020 before 00100.
// This holds up to 99999; a sixth digit would break it.
std::string K(int n) {
    char b[16];
    std::snprintf(b, sizeof b, "%05d", n);
    return b;
}

// Each test starts with a new, empty set with two keys of at most 8 characters: key 1 refuses
// duplicates, key 2 allows them.
class BTreeTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        IsamMakeFileBlock(P("t"), 30, 2, {{8, false}, {8, true}});
        ASSERT_TRUE(IsamSuccess);
        fb = IsamOpenFileBlock(P("t"), false, false, false, false, false);
        ASSERT_NE(fb, nullptr);
    }
    void TearDown() override {
        if (fb) IsamCloseFileBlock(fb);
        EngineTest::TearDown();
    }
    // The result refers to one static copy that the next call overwrites. Callers that go on to
    // read another page, such as Check, must therefore take the page by value.
    const IsamPage& Page(int k, Integer p) {
        const IsamPage* pg = kv::detail::GetPage(fb, k, p);
        EXPECT_NE(pg, nullptr);
        static IsamPage copy;
        copy = *pg;
        return copy;
    }
    // A root page of 0 means that the tree is empty.
    Integer Root(int k) { return fb->DIDPtr[k].RootPage; }

    // Order, fill and count of a whole tree; returns the number of entries below p.
    int Check(int k, Integer p, const std::string* lo, const std::string* hi, int depth, int& leafDepth) {
        // The keys below p must lie strictly between lo and hi, where a null pointer means no
        // bound on that side. The page is held by value because the recursion calls Page again.
        IsamPage pg = Page(k, p);
        // A page holds at most 62 entries, and every page except the root must be at least half
        // full, that is 31.
        if (p != Root(k)) {
            EXPECT_GE(pg.ItemCount, 31) << "page " << p;
        }
        EXPECT_LE(pg.ItemCount, 62);
        // Entries of inner pages are keys in their own right and not copies of leaf keys, so they
        // count towards the total.
        int n = pg.ItemCount;
        std::string prev = lo ? *lo : std::string();
        for (int i = 1; i <= pg.ItemCount; ++i) {
            std::string key(reinterpret_cast<const char*>(pg.E[i].Key), pg.E[i].Len);
            // Only the first key on the left edge of the tree has nothing to be compared with;
            // every other key must be greater than its predecessor or the lower bound.
            if (i > 1 || lo) {
                EXPECT_LT(prev, key);
            }
            if (hi) {
                EXPECT_LT(key, *hi);
            }
            prev = key;
        }
        // A page without a left child is a leaf. The first leaf reached sets leafDepth, and all
        // later ones must lie at the same depth.
        if (pg.LeftPage == 0) {
            if (leafDepth < 0) leafDepth = depth;
            EXPECT_EQ(leafDepth, depth);
            return n;
        }
        // A page with n entries has n + 1 children. Child 0 is LeftPage, child i hangs to the
        // right of entry i. Each lies between entries i and i + 1; the outermost two take over the
        // bounds of the page itself.
        for (int i = 0; i <= pg.ItemCount; ++i) {
            std::string l = i ? std::string(reinterpret_cast<const char*>(pg.E[i].Key), pg.E[i].Len) : "";
            std::string h = i < pg.ItemCount
                                ? std::string(reinterpret_cast<const char*>(pg.E[i + 1].Key), pg.E[i + 1].Len)
                                : "";
            Integer child = i ? pg.E[i].RightPage : pg.LeftPage;
            n += Check(k, child, i ? &l : lo, i < pg.ItemCount ? &h : hi, depth + 1, leafDepth);
        }
        return n;
    }
    void CheckTree(int k) {
        if (Root(k) == 0) {
            EXPECT_EQ(IsamUsedKeys(fb, k), 0);
            return;
        }
        int leafDepth = -1;
        // The count found by walking the pages must equal the count the engine keeps.
        EXPECT_EQ(Check(k, Root(k), nullptr, nullptr, 0, leafDepth), IsamUsedKeys(fb, k));
    }
    std::vector<std::string> WalkForward(int k) {
        std::vector<std::string> out;
        // With a cleared cursor the first step forward gives the first key and, in WalkBackward,
        // the first step back gives the last.
        IsamClearKey(fb, k);
        Integer r = 0;
        IFDKeyStr key;
        for (IsamNextKey(fb, k, r, key); IsamSuccess; IsamNextKey(fb, k, r, key)) out.push_back(key);
        // Any failure ends the loop; this code proves that it was the end of the keys and not
        // another error.
        EXPECT_EQ(IsamErrorCode, 10250);
        return out;
    }
    std::vector<std::string> WalkBackward(int k) {
        std::vector<std::string> out;
        IsamClearKey(fb, k);
        Integer r = 0;
        IFDKeyStr key;
        for (IsamPrevKey(fb, k, r, key); IsamSuccess; IsamPrevKey(fb, k, r, key)) out.push_back(key);
        EXPECT_EQ(IsamErrorCode, 10260);
        return out;
    }
    IsamFileBlockPtr fb = nullptr;
};

}  // namespace

TEST_F(BTreeTest, RandomAddsAndDeletesKeepTheTreeSound) {
    // The fixed seed makes the generator yield the same numbers in each run, so a failure can be
    // repeated.
    std::mt19937 rng(4711);
    std::map<std::string, Integer> model;
    std::vector<int> nums(3000);
    // The keys are the multiples of 3 from 0 to 8997. The record number is n + 1 because 0 stands
    // for "no record number given", as in the deletes below.
    for (int i = 0; i < 3000; ++i) nums[std::size_t(i)] = i * 3;
    std::shuffle(nums.begin(), nums.end(), rng);
    for (int n : nums) {
        IsamAddKey(fb, 1, n + 1, K(n));
        ASSERT_TRUE(IsamSuccess) << IsamErrorCode;
        model[K(n)] = n + 1;
    }
    CheckTree(1);
    std::vector<std::string> keys;
    for (auto& [k, r] : model) keys.push_back(k);
    EXPECT_EQ(WalkForward(1), keys);
    std::vector<std::string> rev(keys.rbegin(), keys.rend());
    EXPECT_EQ(WalkBackward(1), rev);

    // Delete two thirds in random order, checking the tree on the way.
    std::shuffle(nums.begin(), nums.end(), rng);
    for (std::size_t i = 0; i < 2000; ++i) {
        IsamDeleteKey(fb, 1, 0, K(nums[i]));  // without duplicates the key alone decides
        ASSERT_TRUE(IsamSuccess) << IsamErrorCode << " at " << i;
        model.erase(K(nums[i]));
        // Checking the whole tree is slow, so it is done only after deletes 1, 501, 1001 and 1501,
        // and once more at the end.
        if (i % 500 == 0) CheckTree(1);
    }
    CheckTree(1);
    // The first number was among the 2000 deleted and the one at 2500 was not, so both branches
    // below are taken.
    for (int n : {nums[0], nums[2500]}) {
        Integer r = 0;
        IsamFindKey(fb, 1, r, K(n));
        if (model.count(K(n))) {
            EXPECT_TRUE(IsamSuccess);
            EXPECT_EQ(r, n + 1);
        } else {
            EXPECT_EQ(IsamErrorCode, 10200);
        }
    }
    keys.clear();
    for (auto& [k, r] : model) keys.push_back(k);
    EXPECT_EQ(WalkForward(1), keys);

    // Pages freed by merges are taken again; the survivors are still found after reopening.
    const Integer high = fb->DIDPtr[1].HighNr;
    // Without free pages the comparison of HighNr below would prove nothing.
    EXPECT_GT(fb->DIDPtr[1].FreeCount, 0);
    // The letter z sorts behind all digits, so these 300 keys go to the right end of the tree,
    // which grows from 1000 to 1300 keys.
    for (int n = 0; n < 300; ++n) IsamAddKey(fb, 1, 100000 + n, "z" + K(n));
    EXPECT_EQ(fb->DIDPtr[1].HighNr, high);
    IsamCloseFileBlock(fb);
    fb = IsamOpenFileBlock(P("t"), false, false, false, false, false);
    ASSERT_NE(fb, nullptr);
    CheckTree(1);
    EXPECT_EQ(IsamUsedKeys(fb, 1), Integer(model.size()) + 300);
    // Samples every 97th of the 1000 survivors, from 0 to 970, which makes eleven searches.
    for (std::size_t i = 0; i + 1 < model.size(); i += 97) {
        auto it = std::next(model.begin(), std::ptrdiff_t(i));
        Integer r = 0;
        IsamFindKey(fb, 1, r, it->first);
        EXPECT_EQ(r, it->second);
    }
    // Delete everything: the tree becomes empty.
    for (auto& [k, r] : model) IsamDeleteKey(fb, 1, r, k);
    // The z keys were never put into the model and have to be removed separately.
    for (int n = 0; n < 300; ++n) IsamDeleteKey(fb, 1, 0, "z" + K(n));
    EXPECT_TRUE(IsamSuccess);
    EXPECT_EQ(Root(1), 0);
    EXPECT_EQ(IsamUsedKeys(fb, 1), 0);
}

TEST_F(BTreeTest, FullLeafRedistributesWithItsRightNeighbour) {
    // The 63rd key no longer fits into the root. K(3200), the middle one, moves up; K(100) to
    // K(3100) stay left and K(3300) to K(6300) go right.
    for (int i = 1; i <= 63; ++i) IsamAddKey(fb, 1, i, K(i * 100));  // root split: 31 | 1 | 31
    for (int i = 64; i <= 72; ++i) IsamAddKey(fb, 1, i, K(i * 100));  // right leaf: 40
    // K(101) to K(131) all fall between K(100) and K(200), so they land in the left leaf and fill
    // it without touching the right one.
    for (int i = 1; i <= 31; ++i) IsamAddKey(fb, 1, 100 + i, K(100 + i));  // left leaf: 62
    ASSERT_TRUE(IsamSuccess);
    IsamPage root = Page(1, Root(1));
    ASSERT_EQ(root.ItemCount, 1);
    EXPECT_EQ(Page(1, root.LeftPage).ItemCount, 62);
    EXPECT_EQ(Page(1, root.E[1].RightPage).ItemCount, 40);
    const Integer high = fb->DIDPtr[1].HighNr;

    // The full left leaf gets a 63rd entry. With the separator and the 40 on the right that makes
    // 104 entries: one becomes the new separator and the other 103 are shared out as 52 and 51.
    IsamAddKey(fb, 1, 999, K(132));
    ASSERT_TRUE(IsamSuccess);
    root = Page(1, Root(1));
    ASSERT_EQ(root.ItemCount, 1);
    EXPECT_EQ(Page(1, root.LeftPage).ItemCount, 52);
    EXPECT_EQ(Page(1, root.E[1].RightPage).ItemCount, 51);
    EXPECT_EQ(fb->DIDPtr[1].HighNr, high);  // no new page
    CheckTree(1);
}

TEST_F(BTreeTest, CursorEndsAndWrapsAround) {
    for (int i = 1; i <= 5; ++i) IsamAddKey(fb, 1, i, K(i));
    Integer r = 0;
    IFDKeyStr key;
    IsamClearKey(fb, 1);
    IsamNextKey(fb, 1, r, key);
    EXPECT_EQ(key, K(1));
    // Puts the cursor on the last key, so that the next step runs off the end.
    IsamFindKey(fb, 1, r, K(5));
    IsamNextKey(fb, 1, r, key);
    EXPECT_EQ(IsamErrorCode, 10250);
    IsamNextKey(fb, 1, r, key);
    EXPECT_TRUE(IsamSuccess);
    EXPECT_EQ(key, K(1));  // starts again at the first

    IsamClearKey(fb, 1);
    IsamPrevKey(fb, 1, r, key);
    EXPECT_EQ(key, K(5));
    IsamFindKey(fb, 1, r, K(1));
    IsamPrevKey(fb, 1, r, key);
    EXPECT_EQ(IsamErrorCode, 10260);
    IsamPrevKey(fb, 1, r, key);
    EXPECT_EQ(key, K(5));

    // A changed tree invalidates the cursor; stepping re-finds the position from the key given.
    IsamFindKey(fb, 1, r, K(2));
    key = K(2);
    IsamAddKey(fb, 1, 9, K(3) + "a");
    IsamNextKey(fb, 1, r, key);
    EXPECT_EQ(key, K(3));
    IsamNextKey(fb, 1, r, key);
    EXPECT_EQ(key, K(3) + "a");
    // With repositioning off, a step after a change to the tree is refused in both directions
    // instead of searching for the position again.
    IsamSetRepositionAllowed(fb, 1, false);
    IsamAddKey(fb, 1, 10, K(9));
    IsamNextKey(fb, 1, r, key);
    EXPECT_EQ(IsamErrorCode, 10255);
    IsamPrevKey(fb, 1, r, key);
    EXPECT_EQ(IsamErrorCode, 10265);
}

TEST_F(BTreeTest, SearchesAndDifferentKeys) {
    for (int i = 1; i <= 5; ++i) IsamAddKey(fb, 1, i, K(i * 10));
    // Each case gives the key and record number to start from. The call overwrites both, so the
    // loop works on copies, and the resulting key is compared only where success is expected.
    struct {
        const char* what;
        int op;  // 0 search, 1 next diff, 2 prev diff, 3 find-and-ref forward, 4 backward, 5 exact
        std::string key;
        Integer ref;
        Integer err;
        std::string expect;
    } cases[] = {
        {"search hit", 0, K(20), 0, 0, K(20)},
        {"search between", 0, K(21), 0, 0, K(30)},
        {"search past end", 0, K(99), 0, 10210, ""},
        {"next diff", 1, K(20), 0, 0, K(30)},
        {"next diff none", 1, K(50), 0, 10240, ""},
        {"prev diff", 2, K(20), 0, 0, K(10)},
        {"prev diff none", 2, K(10), 0, 10245, ""},
        {"prev diff past end", 2, K(99), 0, 0, K(50)},
        {"find and ref forward", 3, K(25), 0, 0, K(30)},
        {"find and ref backward", 4, K(25), 0, 0, K(20)},
        {"find and ref backward none", 4, K(05), 0, 10260, ""},
        {"find and ref exact missing", 5, K(25), 0, 10270, ""},
    };
    for (const auto& c : cases) {
        Integer r = c.ref;
        IFDKeyStr key = c.key;
        switch (c.op) {
        case 0: IsamSearchKey(fb, 1, r, key); break;
        case 1: IsamNextDiffKey(fb, 1, r, key); break;
        case 2: IsamPrevDiffKey(fb, 1, r, key); break;
        // The last argument decides what happens when the key is missing: for K(25), 1 gives the
        // next key K(30), -1 the previous K(20), and 0 insists on an exact match and fails with
        // 10270.
        case 3: IsamFindKeyAndRef(fb, 1, r, key, 1); break;
        case 4: IsamFindKeyAndRef(fb, 1, r, key, -1); break;
        case 5: IsamFindKeyAndRef(fb, 1, r, key, 0); break;
        }
        EXPECT_EQ(IsamErrorCode, c.err) << c.what;
        if (c.err == 0) {
            EXPECT_EQ(key, c.expect) << c.what;
        }
    }
    Integer r = 0;
    IFDKeyStr key = K(99);
    // Unlike IsamSearchKey, which reports 10210 for the same K(99), this call succeeds.
    IsamSearchKeyAndRef(fb, 1, r, key);  // past the end: the last entry
    EXPECT_EQ(key, K(50));
    EXPECT_EQ(r, 5);

    // Eight bytes of FF fill the whole key length, so no key can be greater and there is no
    // different key to go on to.
    key = std::string(8, '\xFF');
    IsamNextDiffKey(fb, 1, r, key);
    EXPECT_EQ(IsamErrorCode, 10240);
    EXPECT_EQ(fb->DIDPtr[1].CursorDepth, 0);  // cleared

    EXPECT_TRUE(IsamKeyExists(fb, 1, 0, K(30)));
    EXPECT_FALSE(IsamKeyExists(fb, 1, 0, K(31)));
    // Nine characters are one more than the key length allows.
    IsamAddKey(fb, 1, 1, "123456789");
    EXPECT_EQ(IsamErrorCode, 10125);
    // K(30) already belongs to record 3. Key 1 has no duplicates, so another record number does
    // not help.
    IsamAddKey(fb, 1, 77, K(30));
    EXPECT_EQ(IsamErrorCode, 10230);
    IsamDeleteKey(fb, 1, 0, K(31));
    EXPECT_EQ(IsamErrorCode, 10220);
    // Key numbers run from 1 to 2 in this set; 0 and 3 lie just outside.
    IsamFindKey(fb, 0, r, K(30));
    EXPECT_EQ(IsamErrorCode, 10164);
    IsamFindKey(fb, 3, r, K(30));
    EXPECT_EQ(IsamErrorCode, 10164);
    // None of the refused calls has changed the tree.
    EXPECT_EQ(IsamUsedKeys(fb, 1), 5);
}

TEST_F(BTreeTest, DuplicateKeysOrderByRecordNumber) {
    IsamAddKey(fb, 2, 7, "CALL");
    IsamAddKey(fb, 2, 3, "CALL");
    IsamAddKey(fb, 2, 5, "CALL");
    ASSERT_TRUE(IsamSuccess);
    // Equal keys are allowed only with different record numbers; the same pair a second time is
    // refused.
    IsamAddKey(fb, 2, 5, "CALL");
    EXPECT_EQ(IsamErrorCode, 10230);
    Integer r = 0;
    // The entries were added as 7, 3, 5, yet the search lands on 3, the lowest record number, and
    // the next step gives 5.
    IsamFindKey(fb, 2, r, "CALL");
    EXPECT_EQ(r, 3);
    IFDKeyStr key = "CALL";
    IsamNextKey(fb, 2, r, key);
    EXPECT_EQ(r, 5);
    // A record number asks for exactly that pair, while 0 accepts any entry with the key.
    EXPECT_TRUE(IsamKeyExists(fb, 2, 7, "CALL"));
    EXPECT_FALSE(IsamKeyExists(fb, 2, 8, "CALL"));
    EXPECT_TRUE(IsamKeyExists(fb, 2, 0, "CALL"));
    IsamDeleteKey(fb, 2, 8, "CALL");
    EXPECT_EQ(IsamErrorCode, 10220);
    IsamDeleteKey(fb, 2, 3, "CALL");
    IsamFindKey(fb, 2, r, "CALL");
    EXPECT_EQ(r, 5);
    // The beginning of a key is not enough for this search.
    IsamFindKey(fb, 2, r, "CAL");
    EXPECT_EQ(IsamErrorCode, 10200);
    Integer r2 = 5;
    key = "CALL";
    IsamFindKeyAndRef(fb, 2, r2, key, 0);
    EXPECT_TRUE(IsamSuccess);
    IsamDeleteAllKeys(fb, 2);
    EXPECT_EQ(IsamUsedKeys(fb, 2), 0);
    IsamFindKey(fb, 2, r, "CALL");
    EXPECT_EQ(IsamErrorCode, 10200);
    // After all keys are deleted the tree must still accept new ones.
    IsamAddKey(fb, 2, 1, "NEW");
    IsamFindKey(fb, 2, r, "NEW");
    EXPECT_EQ(r, 1);
}

TEST_F(BTreeTest, ApproximatePositions) {
    Word pos = 0;
    // In an empty tree there is no position to give, in either direction of the conversion.
    IsamGetApprRelPos(fb, 1, pos, 100, K(1), 0);
    EXPECT_EQ(IsamErrorCode, 10285);
    IFDKeyStr key;
    Integer r = 0;
    IsamGetApprKeyAndRef(fb, 1, 0, 100, key, r);
    EXPECT_EQ(IsamErrorCode, 10280);

    for (int i = 1; i <= 10; ++i) IsamAddKey(fb, 1, i, K(i));
    IsamGetApprKeyAndRef(fb, 1, 0, 100, key, r);  // root leaf of 10 entries
    // Position 0 of 100 lies before the first entry: the call succeeds with an empty key and
    // record number 0.
    EXPECT_TRUE(IsamSuccess);
    EXPECT_EQ(key, "");
    EXPECT_EQ(r, 0);
    IsamGetApprKeyAndRef(fb, 1, 0, 1, key, r);
    EXPECT_EQ(key, K(6));
    // The position may not exceed the scale, and a scale of 0 is refused as well.
    IsamGetApprKeyAndRef(fb, 1, 2, 1, key, r);
    EXPECT_EQ(IsamErrorCode, 10420);
    IsamGetApprKeyAndRef(fb, 1, 0, 0, key, r);
    EXPECT_EQ(IsamErrorCode, 10420);
    IsamGetApprRelPos(fb, 1, pos, 0, K(1), 0);
    EXPECT_EQ(IsamErrorCode, 10425);

    for (int i = 11; i <= 2000; ++i) IsamAddKey(fb, 1, i, K(i));
    // "0" sorts before "00001" and gives exactly 0. The key behind all others only has to come
    // near the full scale, since the positions are estimates.
    IsamGetApprRelPos(fb, 1, pos, 1000, "0", 0);
    EXPECT_EQ(pos, 0);
    IsamGetApprRelPos(fb, 1, pos, 1000, "99999", 0);
    EXPECT_LE(pos, 1000);
    EXPECT_GE(pos, 900);
    // Key 1000 of 2000 lies in the middle, so about 500 on a scale of 1000. The call after it goes
    // the other way, from 500 back to a key near 1000.
    IsamGetApprRelPos(fb, 1, pos, 1000, K(1000), 1000);
    EXPECT_NEAR(pos, 500, 150);
    IsamGetApprKeyAndRef(fb, 1, 500, 1000, key, r);
    EXPECT_TRUE(IsamSuccess);
    EXPECT_NEAR(std::stoi(key), 1000, 300);
}
