// Statistics counter tables on the indexed files of older installations: the numbering check of
// a fresh open.
#include "tables/small/statistics_tables.h"

#include "tables/projects/project_base.h"

#include "storage/key_builder.h"
#include "storage/tests/common/project_old_files.cpp"  // the old-file writer of the storage tests
#include "common/tabellen_ordner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// Brings a text to exactly n characters, filling with blanks or cutting, as the fixed-width key
// parts need.
std::string Pad(std::string s, size_t n) {
    s.resize(n, ' ');
    return s;
}

struct TZeile {
    std::int32_t autore;
    std::string name;
};

// Builds the raw bytes of one TStatistik record. The offsets must match the layout of that struct,
// and the key function in SchreibeTabelle reads the same ones back. Bytes not set here stay zero.
std::vector<std::uint8_t> Bild(const TZeile& z) {
    std::vector<std::uint8_t> b(sizeof(TStatistik), 0);
    altdatei::PutI32(b, 4, 10);  // worked
    b[26] = 'a';                  // ModeCode
    b[40] = 'e';                  // BandCode
    b[48] = 'D';                  // STyp
    // The byte at 49 is the length of the name and its characters start at 50, which is how the
    // key function reads it.
    altdatei::PutText(b, 49, z.name);
    altdatei::PutI32(b, 66, z.autore);
    return b;
}

void SchreibeTabelle(const std::string& basis, const std::vector<TZeile>& zeilen) {
    altdatei::DateiSatz d;
    d.RecLen = sizeof(TStatistik);
    // The lengths must equal what the key function returns. Key 1, for example, is 1 type + 15
    // name + 1 blank + 1 mode + 11 blanks + 1 band = 30.
    d.keys = {{30, true}, {19, true}, {18, true}, {36, true}, {25, true}, {24, true}, {5, true}};
    d.key = [](const std::vector<std::uint8_t>& b, int k) {
        const std::string typ(1, char(b[48])), name = Pad(std::string(reinterpret_cast<const char*>(&b[50]), b[49]), 15);
        // The DXCC part is six blanks for every row, as Bild sets no DXCC.
        const std::string mode(1, char(b[26])), band(1, char(b[40])), dxcc = Pad("", 6);
        std::int32_t a = 0;
        // Copied bytewise because offset 66 is not aligned for a 32-bit integer.
        std::memcpy(&a, &b[66], 4);
        switch (k) {
        case 1: return typ + name + " " + mode + std::string(11, ' ') + band;
        case 2: return typ + name + " " + band + mode;
        case 3: return typ + mode + band + name;
        case 4: return typ + dxcc + name + " " + mode + std::string(11, ' ') + band;
        case 5: return typ + dxcc + name + " " + band + mode;
        case 6: return typ + dxcc + mode + band + name;
        default: return altdatei::Link(a);
        }
    };
    for (const auto& z : zeilen) d.saetze.push_back(Bild(z));
    altdatei::Schreibe(basis, d);
}

class StatisticsIsamTest : public TTabellenTest {
protected:
    void SetUp() override {
        tmp_.Unterordner({"DirStatistik"});
        ErzeugeDatStatistik();
        // Number 5 leads to the table KVST0005, the name under which the tests write their old
        // files.
        lb.neuRecProject().autore = 5;
    }
    void TearDown() override {
        FreigebeDatStatistik();
        TTabellenTest::TearDown();
    }
    // autore and SName of every row in the order of key k.
    std::vector<TZeile> Zeilen(TdbStatistikBase& t, Integer k) {
        std::vector<TZeile> r;
        // Each step only moves to a row; reload_ comes before its fields are read.
        for (bool ok = t.Erste(k, eDBLimitAll, u""); ok; ok = t.Naechste(true, true)) {
            t.reload_(true, true, true);
            r.push_back({t.iRecStatistik.autore, StringToAnsi(t.SName())});
        }
        return r;
    }
    TdbProjectBase lb{eProjectProjectTemp, 0, eTreiberSQLite};
};

TEST_F(StatisticsIsamTest, BadNumberingIsRenumberedInKeyOneOrder) {
    // The files must exist before the table object is made, since the check belongs to the open.
    // The numbers 5, 6, 7 do not start at 1, so all rows get new ones by name: A 6 becomes 1, B 7
    // becomes 2, C 5 becomes 3.
    SchreibeTabelle((dir_ / "DirStatistik" / "KVST0005").string(), {{5, "C"}, {6, "A"}, {7, "B"}});
    TdbStatistikBase t(&lb, eStatistikKV, eTreiberIsam);
    ASSERT_TRUE(t.getDB());
    const auto z = Zeilen(t, 1);
    ASSERT_EQ(z.size(), 3u);
    EXPECT_EQ(z[0].name, "A");
    EXPECT_EQ(z[0].autore, 1);
    EXPECT_EQ(z[1].autore, 2);
    EXPECT_EQ(z[2].name, "C");
    EXPECT_EQ(z[2].autore, 3);
    // New rows go on from the highest number.
    t.Clear();
    t.setSTyp(u'D');
    t.setSName(u"D");
    ASSERT_TRUE(t.Add(eDBAddStd));
    // The highest number after the renumbering is 3; counting on from the old 7 would give 8.
    EXPECT_EQ(Integer(t.iRecStatistik.autore), 4);
}

TEST_F(StatisticsIsamTest, GoodNumberingStays) {
    // The numbers run from 1 to 3 but do not follow the names. A needless renumbering would
    // therefore show: C would change from 1 to 3.
    SchreibeTabelle((dir_ / "DirStatistik" / "KVST0005").string(), {{1, "C"}, {2, "A"}, {3, "B"}});
    TdbStatistikBase t(&lb, eStatistikKV, eTreiberIsam);
    ASSERT_TRUE(t.getDB());
    const auto z = Zeilen(t, 7);
    ASSERT_EQ(z.size(), 3u);
    EXPECT_EQ(z[0].name, "C");
    EXPECT_EQ(z[0].autore, 1);
    EXPECT_EQ(z[2].name, "B");
}

}  // namespace
