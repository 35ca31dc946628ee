// The WHERE text of a search run on a real QSO table: typed words select the rows they name, and
// words that look like SQL or hold quotes and LIKE wildcards are only ever values.
#include "common/such_logbuch.h"
#include "platform/rtl/textconv.h"
#include "ui/lists/such_regel_manager.h"

#include "platform/db/db_query.h"
#include "storage/sqlite/sqlite_driver.h"

#include <gtest/gtest.h>

#include <random>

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

// Word soups of operator, range, limit, negation, column and value words, quotes, brackets and
// wildcards: every WHERE text has closed brackets and quotes, no empty bracket, and is SQL the
// table runs.
TEST(SuchTabelle, MixedWordsAlwaysGiveRunnableClosedConditions) {
    kvtest::RegistriereReferenzTests();
    kvtest::TSuchQSOTabelle t;
    ASSERT_TRUE(t.QSO(u"DL1ABC", u"2020-05-01", u"CW", u"14.020", u"Müller", u"DL"));
    TSqLiteDriver& d = *t.tabelle->getDB()->SqLiteTreiber;
    const char16_t* const woerter[] = {
        u"von", u"bis", u"zwischen", u"und", u"oder", u"nicht", u"DL", u"20m", u"2020", u"2021", u"-", u",", u"<",
        u">=", u"letzte", u"10", u"QSOs", u"Länder", u"alle", u"Call", u"beginnt", u"mit", u"endet", u"(", u")",
        u"'", u"%", u"_", u"davon", u"#B", u"#BC", u"portabel", u"/P", u"MM", u"EU-005", u"JO31", u"CQ", u"14",
        u"Name", u"leer", u"QSL", u"gesendet", u"empfangen", u"AKTJAHR", u"seit", u"vor", u"nach", u"CW", u"ITU",
        u"28", u"!=", u"+", u"O'Neil", u"x')--"};
    std::mt19937 zufall(44);
    TqkSuchRegelManager m(&t.logbuch, true);
    for (int k = 0; k < 200; ++k) {
        String text;
        const int n = 1 + static_cast<int>(zufall() % 8);
        for (int i = 0; i < n; ++i) text += (i ? u" " : u"") + String(woerter[zufall() % std::size(woerter)]);
        m.SetSuchbegriff(text);
        kvtest::QSOListenFelder(m);
        Integer limit = 0;
        String gruppe;
        const String where = m.executegroupby(u"QSO,QSOs", limit, gruppe, k % 3 ? String() : String(u"(CALL = 'X')"));
        if (where.empty()) continue;
        Integer tiefe = 0;
        bool zitat = false, geschlossen = true;
        for (Char c : where) {
            if (c == u'\'') zitat = !zitat;
            else if (!zitat && c == u'(') ++tiefe;
            else if (!zitat && c == u')' && --tiefe < 0) geschlossen = false;
        }
        EXPECT_TRUE(geschlossen && tiefe == 0 && !zitat) << U8(text) << " => " << U8(where);
        EXPECT_EQ(where.find(u"()"), String::npos) << U8(text) << " => " << U8(where);
        TFDQuery q(d.FDConnection);
        EXPECT_NO_THROW(q.Open(u"SELECT count(*) FROM " + d.TabelleName + u" WHERE " + where))
            << U8(text) << " => " << U8(where);
    }
}

}  // namespace
