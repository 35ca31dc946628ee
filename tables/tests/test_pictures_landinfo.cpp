// The country information table: find by ADIF number and the once-only correction of country data.
#include "common/tabellen_ordner.h"
#include "tables/pictures/landinfo_table.h"
#include "tables/pictures/tables_common.h"
#include "tables/tests/common/frische_setups.h"

#include <map>

namespace {
using kv::detail::LiesShortString;
using kv::detail::SetzeShortString;

// Fixture for the country table. Alt writes a table with outdated data, the tests run the
// correction, and Inhalt reads prefix, UTC offset and German name back for comparison.
class LandinfoTest : public TTabellenTest {
protected:
    void SetUp() override {
    }
    void TearDown() override {
        FrischeSetups();
        TTabellenTest::TearDown();
    }
    void Satz(TdbLandinfo& t, Integer adif, StringView prefix, Integer utc, StringView name) {
        // The braces zero the whole record, so fields that are not set here hold no leftovers in
        // the stored row.
        TLandinfo r{};
        r.ADIF = adif;
        SetzeShortString(r.Prefix, prefix);
        r.UTC = utc;
        SetzeShortString(r.Name_deutsch, name);
        t.setRec(r);
        ASSERT_TRUE(t.Add());
    }
    // The old data: 521 without "Z8", 296, 190, 108, 188 all outdated; 502 optional.
    void Alt(bool mit521 = true, StringView pref521 = u"T0", bool mit502 = false) {
        TdbLandinfo t(eLandinfo, eTreiberSQLite);
        if (mit521) Satz(t, 521, pref521, 3, u"S\u00FCdsudan");
        if (mit502) Satz(t, 502, u"Z3", 1, u"Mazedonien");
        Satz(t, 296, u"YU", 1, u"F\u00F6rderation Sebien & Montenegro");
        Satz(t, 190, u"5W", 10, u"Samoa");
        Satz(t, 108, u"PY", -3, u"Brasilien");
        Satz(t, 188, u"ZK2", -11, u"Niue");
    }
    // Reads the six countries into a map keyed by ADIF number. A country that is not in the table
    // gets no entry, so two maps also differ when a row was added or lost.
    std::map<Integer, std::tuple<String, Integer, String>> Inhalt() {
        std::map<Integer, std::tuple<String, Integer, String>> m;
        TdbLandinfo t(eLandinfo, eTreiberSQLite);
        for (Integer a : {521, 502, 296, 190, 108, 188})
            if (t.FindeNr(a)) {
                const TLandinfo r = t.getRec();
                const Integer utc = r.UTC;
                m[a] = {LiesShortString(r.Prefix), utc, LiesShortString(r.Name_deutsch)};
            }
        return m;
    }
};

TEST_F(LandinfoTest, FindByAdifAndFixedSize) {
    Alt();
    TdbLandinfo t(eLandinfo, eTreiberSQLite);
    ASSERT_TRUE(t.FindeNr(190));
    EXPECT_EQ(LiesShortString(t.getRec().Name_deutsch), u"Samoa");
    EXPECT_FALSE(t.FindeNr(999));
    // The record has a fixed size: 1007 bytes are stored however short the texts are.
    EXPECT_EQ(Scalar(u"SELECT length(Rec) FROM KVLI WHERE ADIF=190", eTreiberTabDaten), 1007);
    EXPECT_EQ(oDatLandinfo->GetDatName(eLandinfo), u"KVLI");
}

TEST_F(LandinfoTest, CorrectionWithout502RunsSteps3To7AndOnlyOnce) {
    Alt();
    TdbTreiber* slot = nullptr;
    // 502 is missing from this table, and that must not stop the steps for the other countries:
    // 190 goes from 10 to 11, 108 from -3 to -4, and 188 from ZK2 to E6.
    oDatLandinfo->Korrektur(eDBKorrekturClose, {eLandinfo}, eTreiberSQLite, slot);
    auto m = Inhalt();
    EXPECT_EQ(std::get<2>(m[296]), u"Serbien und Montenegro");
    EXPECT_EQ(std::get<1>(m[190]), 11);
    EXPECT_EQ(std::get<1>(m[108]), -4);
    EXPECT_EQ(std::get<0>(m[188]), u"E6");
    EXPECT_EQ(std::get<0>(m[521]), u"Z8");
    // Uses count because operator[] would insert an empty entry for 502.
    EXPECT_FALSE(m.count(502));
    // Second run: the table is up to date; a manual change stays.
    {
        TdbLandinfo t(eLandinfo, eTreiberSQLite);
        ASSERT_TRUE(t.FindeNr(190));
        TLandinfo r = t.getRec();
        // 7 is neither the old value 10 nor the corrected 11, so a second correction of this row
        // would show.
        r.UTC = 7;
        t.setRec(r);
        ASSERT_TRUE(t.Change());
    }
    // The first run set 521 to "Z8", which marks the table as done. This run therefore leaves the
    // other rows alone as well.
    oDatLandinfo->Korrektur(eDBKorrekturUpdate, {eLandinfo}, eTreiberSQLite, slot);
    EXPECT_EQ(std::get<1>(Inhalt()[190]), 7);
}

// Each case has one reason to skip the correction: 521 already has Z8, 521 is missing, the code is
// the start code, or fast close is set. The outdated rows must then stay exactly as Alt wrote
// them.
TEST_F(LandinfoTest, TablesThatAreNotCorrected) {
    struct Fall {
        const char* name;
        bool mit521;
        const char16_t* pref521;
        enumDBKorrektur code;
        bool schnell;
    };
    for (const Fall& f : {Fall{"already Z8", true, u"Z8", eDBKorrekturClose, false},
                          Fall{"no 521", false, u"", eDBKorrekturClose, false},
                          Fall{"start code", true, u"T0", eDBKorrekturStartPrim, false},
                          Fall{"fast close", true, u"T0", eDBKorrekturClose, true}}) {
        SCOPED_TRACE(f.name);
        {
            TdbLandinfo t(eLandinfo, eTreiberSQLite);
            // The cases share one table, so it is emptied first; otherwise rows from the previous
            // case would remain.
            t.LeereTabelle(true);
        }
        Alt(f.mit521, f.pref521);
        const auto vorher = Inhalt();
        Setups().getWeitere()->Upd.Datenbankenschnellschliessen = f.schnell;
        TdbTreiber* slot = nullptr;
        oDatLandinfo->Korrektur(f.code, {eLandinfo}, eTreiberSQLite, slot);
        EXPECT_EQ(Inhalt(), vorher);
        Setups().getWeitere()->Upd.Datenbankenschnellschliessen = false;
    }
}

TEST_F(LandinfoTest, Correction502AndCompleteCloseRunsIt) {
    Alt(true, u"T0", true);
    TdbTreiber* slot = nullptr;
    // The set of tables is empty, yet a complete close still runs the correction. With 502 present
    // its name is changed too, along with the prefix of 521.
    oDatLandinfo->Close({}, true, slot, eTreiberSQLite);
    auto m = Inhalt();
    EXPECT_EQ(std::get<2>(m[502]), u"Nordmazedonien");
    EXPECT_EQ(std::get<0>(m[521]), u"Z8");
}

}  // namespace
