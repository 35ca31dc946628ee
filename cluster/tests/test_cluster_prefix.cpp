// The resolution of spot calls on the running program's prefix tables (loaded from the country
// file) and call tables: the cache, its size limit, and the locators of the call tables.
#include "cluster/cluster_fkt.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "tables/calls/call_table.h"
#include "tables/prefix/prefix_finder.h"
#include "tables/prefix/prefix_object.h"

#include <gtest/gtest.h>

namespace {

// The result of one lookup: `loc` starts as the caller's locator and ends as the answer's, and
// `quelle` keeps the source tag belonging to this very call.
struct TAntwort {
    bool ok = false;
    String kont, loc, dxcc, pref, wae, quelle;
};

class ClusterPrefixTest : public ::testing::Test {
protected:
    // The cache hangs on the shared `ClusterFkt()` object and outlives a test, so it is emptied on
    // both sides; otherwise sizes and sources would depend on the test order.
    void SetUp() override { ClusterFkt().tsPrefixCache.clear(); }
    void TearDown() override { ClusterFkt().tsPrefixCache.clear(); }
    TAntwort Frage(const String& call, const String& loc = {}, TdbCall* cb = nullptr, TdbCall* hg = nullptr) {
        TAntwort a;
        a.loc = loc;
        a.ok = ClusterFkt().GetPrefixWerte(prefix_, cb, hg, call, a.kont, a.loc, a.dxcc, a.pref, a.wae);
        // `LetztePrefixQuelle` describes the latest lookup, so it is copied before another call
        // can replace it.
        a.quelle = ClusterFkt().LetztePrefixQuelle;
        return a;
    }
    // A failed assertion leaves this helper alone; the calling test goes on.
    static void NeuerCall(enumCall art, const String& call, const String& loc) {
        TdbCall t(art, eTreiberSQLite, eDBFlushNein);
        t.Clear();
        t.SetCall(call);
        t.SetLoc(loc);
        ASSERT_TRUE(t.Add(eDBAddStd));
    }
    TdbPrefix prefix_{ePrefix};
};

TEST_F(ClusterPrefixTest, ASecondRequestComesFromTheCacheWhateverLocatorTheCallerHas) {
    const TAntwort a = Frage(u"JA1ABC");
    ASSERT_TRUE(a.ok);
    EXPECT_EQ(a.dxcc, u"JA");
    EXPECT_EQ(a.pref, u"JA");
    EXPECT_EQ(a.kont, u"AS");
    EXPECT_TRUE(a.quelle.starts_with(u"P:")) << StringToUtf8(a.quelle);
    // The caller's PM95 must neither cause a miss nor survive: the cached locator replaces it.
    const TAntwort b = Frage(u"JA1ABC", u"PM95");
    EXPECT_TRUE(b.ok);
    EXPECT_EQ(b.quelle, u"C");
    EXPECT_EQ(b.loc, a.loc);
    EXPECT_EQ(b.dxcc, u"JA");
    EXPECT_FALSE(Frage(u"").ok);
}

TEST_F(ClusterPrefixTest, TheCacheIsEmptiedWhenItHoldsMoreThanTwoHundredCalls) {
    // DL0AB to DL200AB are 201 different calls. The limit is tested before adding, so 201 entries
    // stay; the next new call empties the cache and becomes its sole entry.
    for (int i = 0; i < 201; ++i) ASSERT_TRUE(Frage(u"DL" + IntToStr(i) + u"AB").ok) << i;
    EXPECT_EQ(ClusterFkt().tsPrefixCache.size(), 201u);
    ASSERT_TRUE(Frage(u"K1XYZ").ok);
    ASSERT_EQ(ClusterFkt().tsPrefixCache.size(), 1u);
    EXPECT_TRUE(ClusterFkt().tsPrefixCache[0].starts_with(u"K1XYZ;NA;")) << StringToUtf8(ClusterFkt().tsPrefixCache[0]);
}

TEST_F(ClusterPrefixTest, TheCallTablesGiveTheLocatorOnlyOfACallWithoutExtraPrefix) {
    // DL1CBX stands in both tables with different locators, F5CBX in one, so the answer shows
    // which table was used.
    NeuerCall(eCallCB, u"DL1CBX", u"JO40AA");
    NeuerCall(eCallHG, u"DL1CBX", u"JO62QM");
    NeuerCall(eCallCB, u"F5CBX", u"JN18EU");
    TdbCall cb(eCallCB, eTreiberSQLite, eDBFlushNein), hg(eCallHG, eTreiberSQLite, eDBFlushNein);

    // The callbook's placeholder gives way to the background data's locator.
    const TAntwort d = Frage(u"DL1CBX", {}, &cb, &hg);
    ASSERT_TRUE(d.ok);
    EXPECT_EQ(d.loc, u"JO62QM");
    EXPECT_NE(d.quelle.find(u" HG:JO62QM"), String::npos) << StringToUtf8(d.quelle);

    const TAntwort plain = Frage(u"F5CBX", {}, &cb, &hg);
    EXPECT_EQ(plain.loc, u"JN18EU");
    // The stored locator belongs to F5CBX at home. With EA8/ in front the answer keeps the prefix
    // table's locator, and the source tag shows no call table part.
    const TAntwort portabel = Frage(u"EA8/F5CBX", {}, &cb, &hg);
    ASSERT_TRUE(portabel.ok);
    EXPECT_EQ(portabel.dxcc, u"EA8");
    EXPECT_NE(portabel.loc, u"JN18EU");
    EXPECT_EQ(portabel.quelle, u"P:" + portabel.loc);
}

}  // namespace
