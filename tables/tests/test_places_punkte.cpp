// The map point tables: stored lengths, the ADIF search and the byte layout of the outline cache.
#include "platform/rtl/streams.h"
#include "common/tabellen_ordner.h"
#include "tables/pictures/tables_common.h"
#include "tables/places/map_points_table.h"
#include "tables/tests/common/frische_setups.h"
#include "tables/tests/common/programm_protokoll.h"

#include <memory>

namespace {

class PunkteTest : public TTabellenTest {
protected:
    void SetUp() override {
    }
    void TearDown() override {
        FrischeSetups();
        TTabellenTest::TearDown();
    }
    // The expected bytes can be worked out from the arguments alone: the bounds run from nr to nr
    // + 1, the colour is nr, and point i is (i, -i). Clear() comes first so that nothing of the
    // outline stored before stays in the record. A failed ASSERT_TRUE in here leaves only this
    // helper, not the calling test.
    void Umriss(TdbPunkte& t, Integer nr, Integer adif, Integer n) {
        t.Clear();
        t.Rec().li_Nummer = nr;
        t.setLi_ADIF(adif);
        t.setLi_AnzPunkte(n);
        t.Rec().sg_minx = float(nr);
        t.Rec().sg_maxx = float(nr + 1);
        t.Rec().sg_miny = -1;
        t.Rec().sg_maxy = 1;
        t.setb_Farbe(nr);
        for (Integer i = 0; i < n; ++i) t.Rec().arr_TP[i] = {float(i), float(-i)};
        ASSERT_TRUE(t.Add());
    }
    // Copies the value out instead of casting the pointer, because offsets such as 109 are not
    // aligned for a 4-byte type. Nothing checks the range, so the callers compare the stream size
    // first.
    template <class T>
    static T Lies(const TBytesStream& s, size_t off) {
        T v;
        std::memcpy(&v, s.Bytes().data() + off, sizeof v);
        return v;
    }
};

TEST_F(PunkteTest, CountryCacheLayout) {
    auto t = std::make_unique<TdbPunkte>(ePunkte, eTreiberSQLite);
    Umriss(*t, 1, 230, 10);
    Umriss(*t, 2, 230, 20);
    Umriss(*t, 3, 281, 30);
    // A stored record has 49 fixed bytes and 8 bytes per point, so 20 points add 160.
    EXPECT_EQ(Scalar(u"SELECT RecSize FROM KVP WHERE li_Nummer=2", eTreiberTabDaten), 49 + 160);
    // In the cache an outline of this kind has 29 fixed bytes: 3 * 29 + 8 * (10 + 20 + 30) = 567.
    EXPECT_EQ(t->getAnzCacheBytes(), 567);

    TBytesStream v, idx;
    int aufrufe = 0;
    t->FillCache(v, idx, 3, [&](enumKarteLadeFortschritt, Integer, Int64, Int64) { ++aufrufe; });
    EXPECT_EQ(aufrufe, 0);
    ASSERT_EQ(v.Size(), 567);
    // The index has 20 bytes per outline, with min x at offset 0 and the start of the outline in
    // the data stream at offset 16.
    ASSERT_EQ(idx.Size(), 60);
    EXPECT_EQ(Lies<std::uint32_t>(idx, 20 + 16), 109u);  // second outline starts at 29 + 80
    EXPECT_EQ(Lies<float>(idx, 20), 2.0f);               // its min x
    // Second outline: number, ADIF, min x, max x, min y, max y, count, points, colour.
    EXPECT_EQ(Lies<std::int32_t>(v, 109), 2);
    EXPECT_EQ(Lies<std::int32_t>(v, 113), 230);
    EXPECT_EQ(Lies<float>(v, 117), 2.0f);
    EXPECT_EQ(Lies<float>(v, 121), 3.0f);
    EXPECT_EQ(Lies<float>(v, 125), -1.0f);
    EXPECT_EQ(Lies<float>(v, 129), 1.0f);
    EXPECT_EQ(Lies<std::int32_t>(v, 133), 20);
    // The points start at 137, which is 109 + 28. Point 19 is the last of the 20, and + 4 selects
    // its y.
    EXPECT_EQ(Lies<float>(v, 137 + 8 * 19 + 4), -19.0f);
    EXPECT_EQ(Lies<Byte>(v, 137 + 160), 2);
}

TEST_F(PunkteTest, EmptyAndDamagedOutlinesAndOtherKinds) {
    auto t = std::make_unique<TdbPunkte>(ePunktePhysis, eTreiberSQLite);
    // This kind keeps no ADIF number: the value set is dropped and 0 is read. Its cache entry
    // therefore has 25 fixed bytes instead of 29, and the count stands at offset 20.
    t->setLi_ADIF(5);
    EXPECT_EQ(t->li_ADIF(), 0);
    Umriss(*t, 1, 0, 0);
    EXPECT_EQ(Scalar(u"SELECT length(Rec) FROM KVPP", eTreiberTabDaten), 49);
    Umriss(*t, 2, 0, 3);
    // A stored count beyond the points is clamped when read.
    auto f = std::make_unique<TdbPunkte>(ePunktePhysis, eTreiberSQLite);
    ASSERT_TRUE(f->FindeNr(2));
    f->setLi_AnzPunkte(1 << 28);
    // 64049 is 49 + 8 * 8000, so a count of 1 << 28 is measured as 8000 points.
    EXPECT_EQ(PunkteLaenge(f->getRec()), 64049);
    f->setLi_AnzPunkte(3);
    EXPECT_EQ(f->getAnzCacheBytes(), 25 + 25 + 24);
    TBytesStream v, idx;
    f->FillCache(v, idx, 1, nullptr);
    EXPECT_EQ(v.Size(), 74);
    EXPECT_EQ(Lies<std::int32_t>(v, 20), 0);  // count of the first, without points
    EXPECT_EQ(Lies<std::uint32_t>(idx, 36), 25u);

    // A stored record whose count is damaged is reported and left out; nothing is read past it.
    TProgrammProtokoll prot(dir_ / "prot");
    ASSERT_TRUE(f->FindeNr(2));
    f->Rec().li_AnzPunkte = -7;
    ASSERT_TRUE(f->Change());
    EXPECT_EQ(f->getAnzCacheBytes(), 25);
    TBytesStream v2, idx2;
    f->FillCache(v2, idx2, 1, nullptr);
    EXPECT_EQ(v2.Size(), 25);
    EXPECT_EQ(idx2.Size(), 20);
    int beschaedigt = 0;
    for (const String& z : prot.Zeilen()) beschaedigt += z.find(u"TdbPunkte: Umriss 2 ") != String::npos;
    // Two lines are expected, since the size pass and the fill pass each meet the damaged row.
    EXPECT_EQ(beschaedigt, 2);
}

TEST_F(PunkteTest, SearchAdifLandsOnLowestOutline) {
    auto t = std::make_unique<TdbPunkte>(ePunkte, eTreiberSQLite);
    Umriss(*t, 7, 230, 1);
    Umriss(*t, 4, 230, 1);
    Umriss(*t, 5, 100, 1);
    auto f = std::make_unique<TdbPunkte>(ePunkte, eTreiberSQLite);
    // The rows were added in the order 7, 4, 5, so landing on 4 shows that the number decides and
    // not the time of adding.
    ASSERT_TRUE(f->SearchADIF(230, eDBLimitAll));
    EXPECT_EQ(Integer{f->getRec().li_Nummer}, 4);
    ASSERT_TRUE(f->Naechste(false, true));
    EXPECT_EQ(Integer{f->getRec().li_Nummer}, 7);
    EXPECT_FALSE(f->SearchADIF(999, eDBLimit1));
}

TEST_F(PunkteTest, ProgressEvery200Rows) {
    auto t = std::make_unique<TdbPunkte>(ePunkteDL, eTreiberSQLite);
    t->StartCache(false, true);
    for (Integer i = 1; i <= 401; ++i) Umriss(*t, i, 0, 0);
    t->EndCache(true);
    TBytesStream v, idx;
    std::vector<std::pair<Integer, Int64>> p;
    t->FillCache(v, idx, 5, [&](enumKarteLadeFortschritt m, Integer bar, Int64 pos, Int64) {
        EXPECT_EQ(m, eKarteLadeFProgress);
        p.emplace_back(bar, pos);
    });
    ASSERT_EQ(p.size(), 4u);
    // The report at row 200 gives the bytes of the 199 rows before it: 199 * 25 on the bar passed
    // in, for the data, and 199 * 20 on the next bar, for the index. 401 rows give two such pairs.
    EXPECT_EQ(p[0], std::make_pair(5, Int64(199 * 25)));
    EXPECT_EQ(p[1], std::make_pair(6, Int64(199 * 20)));
    EXPECT_EQ(idx.Size(), 401 * 20);
}

}  // namespace
