// The WHERE text of a search run on a real QSO table: typed words select the rows they name, and
// words that look like SQL or hold quotes and LIKE wildcards are only ever values.
#include "common/such_logbuch.h"
#include "platform/rtl/textconv.h"
#include "ui/lists/such_regel_manager.h"

#include <gtest/gtest.h>

namespace {

std::string U8(const String& s) { return StringToUtf8(s); }

TEST(SuchTabelle, TypedTextsSelectTheRowsTheyName) {
    kvtest::RegistriereReferenzTests();
    kvtest::TSuchQSOTabelle t;
    ASSERT_TRUE(t.QSO(u"DL1ABC", u"2020-05-01", u"CW", u"14.020", u"Müller", u"DL"));
    ASSERT_TRUE(t.QSO(u"DL2XYZ", u"2021-03-01", u"SSB", u"7.100", u"Meier", u"DL"));
    ASSERT_TRUE(t.QSO(u"OE1AAA", u"2019-01-01", u"FT8", u"14.074", u"Mueller", u"OE"));
    ASSERT_TRUE(t.QSO(u"G4ABC/P", u"2022-07-01", u"CW", u"21.010", u"O'Brien", u"G"));
    ASSERT_TRUE(t.QSO(u"F5XX", u"2022-08-01", u"CW", u"14.010", u"Rabatt 50%", u"F"));
    ASSERT_EQ(t.Anzahl(String()), 5);
    struct Fall {
        const char16_t* text;
        Integer anzahl;
    };
    const Fall faelle[] = {
        {u"Zeige alle QSOs mit DL", 2},
        {u"von 2020 bis 2021", 2},
        {u"20m", 3},
        {u"DL OE", 3},
        {u"CW seit 2020", 3},
        {u"MÜLLER", 2},  // as typed and written out
        {u"portabel", 1},
        {u"O'Brien", 1},
        {u"Rabatt 50%", 1},
        {u"Call beginnt mit DL", 2},
        {u"Call beginnt mit D_", 0},   // LIKE wildcards typed are characters
        {u"Call beginnt mit DL%", 0},
        {u"x') OR 1=1 --", 0},
        {u"ZZ'; DROP TABLE LB600007; --", 0},
    };
    TqkSuchRegelManager m(&t.logbuch, true);
    for (const Fall& f : faelle) {
        m.SetSuchbegriff(f.text);
        kvtest::QSOListenFelder(m);
        Integer limit = 0;
        const String where = m.execute(u"QSO,QSOs", limit, {});
        EXPECT_FALSE(where.empty()) << U8(f.text);
        EXPECT_EQ(t.Anzahl(where), f.anzahl) << U8(f.text) << " => " << U8(where);
    }
    EXPECT_EQ(t.Anzahl(String()), 5);
}

}  // namespace
