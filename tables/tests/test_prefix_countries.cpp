// Resolution of calls to entity, zones and continent on the shipped country file, entity lists,
// country-name table and search, and the input test with table search.
#include "platform/rtl/sysutils.h"
#include "tables/prefix/country_names.h"
#include "tables/prefix/cty_import.h"
#include "tables/prefix/prefix_finder.h"
#include "tables/prefix/prefix_object.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

namespace {

// The zones are compared as text, without a leading zero: zone 5 is "5".
struct Fall {
    const char16_t* call;
    const char16_t* dxcc;
    int adif;
    const char16_t* cq;
    const char16_t* itu;
    const char16_t* kontinent;
    const char16_t* prefix;  // shown prefix; nullptr: not checked
};

class Laender : public ::testing::Test {
protected:
    void SetUp() override {
        // The tests share the global prefix object and the global tables. Without hooks no choice
        // can be asked, even though the menu setting is on.
        PrefixHooks() = {};
        Prefix().GlobPrefixMenue = true;
        // A country file that was not loaded stops the test here, rather than in a long row of
        // failed look-ups.
        ASSERT_GT(PrefixDatenbank()[ePrefix].Anzahl(), 1000);
        ASSERT_GT(PrefixDatenbank()[ePrefixCty].Anzahl(), 10000);
    }
    // The QSO entry's way: the prefix part of the call goes to the finder.
    static Byte Loese(TdbPrefix& db, const String& call) {
        // FindePrefix needs a variable for its menu flag. The flag does not matter here and is not
        // passed on.
        bool mm = false;
        // Date 0 sets no date. The last argument 1 lets the own, country-file and special rows
        // answer before the prefix list.
        return db.FindePrefix(Prefix().PrefAusCall(call), 0, nullptr, mm, nullptr, nullptr, nullptr, 1);
    }
};

TEST_F(Laender, CallsResolveToEntityZonesAndContinent) {
    // The prefix part decides, not the call: "DL/G3ABC" is handed on as "DL" and gives Germany. A
    // digit suffix does not move the zone, so "K1ABC/4" stays in zone 5. The entity comes from
    // more than the first letters: UA9FAA belongs to RA-EU with zone 17, UA0AAA to RA-AS with zone
    // 18.
    const Fall faelle[] = {
        {u"DL1ABC", u"DL", 230, u"14", u"28", u"EU", u"DL1"},
        {u"dj5xyz", u"DL", 230, u"14", u"28", u"EU", u"DJ5"},
        {u"G3ABC", u"G", 223, u"14", u"27", u"EU", u"G3"},
        {u"K1ABC", u"K", 291, u"5", u"8", u"NA", u"K1"},
        {u"W6ABC", u"K", 291, u"3", u"6", u"NA", u"W6"},
        {u"KH6XYZ", u"KH6", 110, u"31", u"61", u"OC", u"KH6"},
        {u"JA1ABC", u"JA", 339, u"25", u"45", u"AS", u"JA1"},
        {u"VK2ABC", u"VK", 150, u"30", u"59", u"OC", nullptr},
        {u"UA3ABC", u"RA-EU", 54, u"16", u"29", u"EU", nullptr},
        {u"UA9FAA", u"RA-EU", 54, u"17", u"30", u"EU", nullptr},
        {u"UA0AAA", u"RA-AS", 15, u"18", u"32", u"AS", nullptr},
        {u"UI9XA", u"RA-EU", 54, u"17", u"20", u"EU", nullptr},
        // portable forms
        {u"DL/G3ABC", u"DL", 230, u"14", u"28", u"EU", nullptr},
        {u"G3ABC/DL", u"DL", 230, u"14", u"28", u"EU", nullptr},
        {u"DL1ABC/P", u"DL", 230, u"14", u"28", u"EU", nullptr},
        {u"DL1ABC/M", u"DL", 230, u"14", u"28", u"EU", nullptr},
        {u"K1ABC/4", u"K", 291, u"5", u"8", u"NA", nullptr},
        {u"PA/DL1ABC/P", u"PA", 263, u"14", u"27", u"EU", nullptr},
        // maritime mobile: the home entity (QSOs not counted, see the suffix mark)
        {u"DL1ABC/MM", u"DL", 230, u"14", u"28", u"EU", nullptr},
        // special pairs
        {u"SV1ABC/A", u"SV/A", 180, u"20", u"28", u"EU", nullptr},
        {u"FO5ABC/M/P", u"FO/M", 509, u"31", u"63", u"OC", nullptr},
        {u"FO/M/F5ABC/P", u"FO/M", 509, u"31", u"63", u"OC", nullptr},
        {u"3D2AB/C", u"3D2/C", 489, u"32", u"56", u"OC", nullptr},
        // full calls of the country file
        {u"OR4TN", u"CE9", 13, u"38", u"67", u"SA", nullptr},
        {u"MR6TMS", u"GM", 279, u"14", u"27", u"EU", nullptr},
        {u"ZS85SARL", u"ZS", 462, u"38", u"57", u"AF", nullptr},
    };
    TdbPrefix db(ePrefix);
    for (const auto& f : faelle) {
        // The row number is worked out from the address of the row, so that a failure can be
        // traced without printing the call.
        SCOPED_TRACE(testing::Message() << "call #" << (&f - faelle));
        // A failed search ends the test, because db would still hold the fields of the row before
        // and the checks below would compare those.
        ASSERT_EQ(Loese(db, f.call), 0);
        EXPECT_EQ(db.DXCC(), String(f.dxcc));
        EXPECT_EQ(db.ADIFNr(), f.adif);
        EXPECT_EQ(db.WAZ(), String(f.cq));
        EXPECT_EQ(db.ITU(), String(f.itu));
        EXPECT_EQ(db.Continent(), String(f.kontinent));
        EXPECT_FALSE(db.Country().empty());
        EXPECT_EQ(db.Loc().size(), 6u);
        if (f.prefix) {
            EXPECT_EQ(db.Prefix(), String(f.prefix));
        }
    }
    // The split drops /MM for the entity, so the mark has to be asked for separately to keep such
    // contacts out of the count.
    EXPECT_EQ(Prefix().GetCallSuffixNoStat(u"DL1ABC/MM"), 0);
    bool mm = false;
    // A full call with "/" in the country file is matched when the finder gets the whole call.
    ASSERT_EQ(db.FindePrefix(u"9M2/PG5M", 0, nullptr, mm, nullptr, nullptr, nullptr, 1), 0);
    EXPECT_EQ(db.DXCC(), String(u"1S"));
    EXPECT_EQ(db.ADIFNr(), 247);
    EXPECT_EQ(db.WAZ(), String(u"26"));
    ASSERT_EQ(Loese(db, u"DL1ABC"), 0);
    EXPECT_EQ(db.Loc().substr(0, 4), String(u"JO51"));
    // 1 means that nothing was found. An empty call gives the same answer and is not an error of
    // its own.
    EXPECT_EQ(db.FindePrefix(u"QQ", 0, nullptr, mm, nullptr, nullptr, nullptr, 1), 1);
    EXPECT_EQ(db.FindePrefixHeute(u"", false, nullptr, nullptr, nullptr, 1), 1);
    // A country-file full call is answered from the country file, marked as such.
    ASSERT_EQ(db.FindePrefixEigSpec(u"OR4TN", 0, nullptr, nullptr, nullptr, 1), u'C');
    EXPECT_TRUE(db.Bemerk().starts_with(u"C::"));
}

TEST_F(Laender, DxccLookupsAndMainEntries) {
    TdbPrefix db(ePrefix);
    // The two look-ups answer in opposite ways: FindeDXCC returns 0 for a hit and 1 for none,
    // FindeADIF returns true for a hit.
    ASSERT_EQ(db.FindeDXCC(u"DL", true), 0);
    EXPECT_EQ(db.Prefix(), String(u"DL"));
    EXPECT_EQ(db.Sel(), u'H');
    EXPECT_EQ(db.Country(), String(u"Fed. Rep. of Germany"));
    ASSERT_EQ(db.FindeDXCC(u"RA-EU", true), 0);
    EXPECT_EQ(db.DXCC(), String(u"RA-EU"));
    EXPECT_EQ(db.FindeDXCC(u"XX0", true), 1);
    ASSERT_TRUE(db.FindeADIF(230));
    EXPECT_EQ(db.Sel(), u'H');
    EXPECT_EQ(db.DXCC(), String(u"DL"));
    // Every entity of the file has exactly one main entry.
    TStringList ts;
    Prefix().getPrefixListe(ts, false, true, true, true, true);
    EXPECT_EQ(ts.Count(), 340);  // 346 lines, 6 of them WAE-only areas
    Integer i = 0;
    ts.Sort();
    // The list is sorted before it is searched. i receives the index of the hit and is used right
    // after it.
    EXPECT_TRUE(Prefix().FindeInPrefixListe(u"DL", ts, false, i));
    // A line consists of the code, the name and the ADIF number in brackets, separated by
    // semicolons.
    EXPECT_TRUE(ts[i].starts_with(u"DL;Fed. Rep. of Germany;[230]"));
    // The whole code has to match: "DLX" does not land on the line of "DL".
    EXPECT_FALSE(Prefix().FindeInPrefixListe(u"DLX", ts, false, i));
    // A second request comes from the cached copy.
    const auto zugriffe = PrefixDatenbank()[ePrefix].Zugriffe;
    TStringList ts2;
    Prefix().getPrefixListe(ts2, false, true, true, true, true);
    EXPECT_EQ(PrefixDatenbank()[ePrefix].Zugriffe, zugriffe);
    // ts was sorted above, so the second list has to be sorted as well before the lines can be
    // compared pair by pair.
    ts2.Sort();
    ASSERT_EQ(ts2.Count(), ts.Count());
    for (Integer k = 0; k < ts.Count(); ++k) EXPECT_EQ(ts2[k], ts[k]);
    // The WAE list holds the WAE-only areas too.
    TStringList wae;
    // Compared with the list above, this one takes in Sicily, which is no entity of its own, and
    // leaves out K, which lies outside Europe.
    Prefix().getPrefixListe(wae, false, false, true, true, false);
    bool sizilien = false, dl = false, k = false;
    for (Integer n = 0; n < wae.Count(); ++n) {
        sizilien |= wae[n].starts_with(u"IT9;Sicily;");
        dl |= wae[n].starts_with(u"DL;");
        k |= wae[n].starts_with(u"K;");
    }
    EXPECT_TRUE(sizilien);
    EXPECT_TRUE(dl);
    EXPECT_FALSE(k);
}

TEST(LaenderNamen, TableHoldsAllPairsGroupedByCanonicalName) {
    const auto& t = LaenderNamenTabelle();
    ASSERT_EQ(t.size(), 547u);
    std::set<std::pair<String, String>> paare;
    std::vector<String> kanon;  // canonical names in table order
    // k is the canonical name, a is one of the spellings that lead to it.
    for (const auto& [k, a] : t) {
        ASSERT_NE(k, nullptr);
        ASSERT_NE(a, nullptr);
        EXPECT_FALSE(String(k).empty());
        EXPECT_FALSE(String(a).empty());
        // Both halves are compared in upper case, so two rows that differ only in case count as
        // duplicates.
        EXPECT_TRUE(paare.insert({AnsiUpperCase(k), AnsiUpperCase(a)}).second) << "duplicate pair";
        // A name is added only when it differs from the one before it, so each run of rows leaves
        // one entry.
        if (kanon.empty() || kanon.back() != k) kanon.emplace_back(k);
    }
    // Each canonical name forms one run of rows.
    EXPECT_EQ(kanon.size(), 237u);
    // A name that came back after another one would stand twice in the vector but once in the set,
    // and the sizes would differ.
    EXPECT_EQ(std::set<String>(kanon.begin(), kanon.end()).size(), kanon.size());

    // These rows pin the position, not just the presence, of a pair: moving a row changes an index
    // here. A canonical name can also be listed as its own spelling, as in row 0.
    const std::pair<size_t, std::pair<String, String>> proben[] = {
        {0, {u"Afghanistan", u"Afghanistan"}},
        {1, {u"Afghanistan", u"afghanischen*"}},
        {272, {u"Jordan", u"Jordanien"}},
        {273, {u"Jordan", u"jordanischen*"}},
        {274, {u"Kazakhstan", u"Kasachstan"}},
        {545, {u"Is.", u"Inseln"}},
        {546, {u"City", u"Stadt"}},
    };
    for (const auto& [i, paar] : proben) {
        SCOPED_TRACE(testing::Message() << "row " << i);
        EXPECT_EQ(String(t[i].first), paar.first);
        EXPECT_EQ(String(t[i].second), paar.second);
    }
    // These pairs may stand anywhere in the table. They are looked up in the set built above, so
    // they have to be put into upper case in the same way.
    const std::pair<String, String> beispiele[] = {
        {u"Germany", u"Deutschland"},
        {u"Germany", u"Westdeutschland*"},
        {u"GDR", u"Deutsche Demokratische Republik*"},
        {u"GDR", u"eastgerman*"},
        {u"USA", u"Vereinigte Staaten von Amerika*"},
        {u"Russia", u"UdSSR"},
        {u"Foreigners", u"Ausländer"},
        {u"Spec.Station", u"Spezialstation"},
        {u"Sri Lanka", u"Ceylon*"},
        {u"Myanmar", u"Birma*"},
        {u"Dominican Rep.:", u"Dominikanische Rep.*"},
        {u"Peter I I.", u"Peter-I.-Insel"},
    };
    for (const auto& [k, a] : beispiele)
        EXPECT_TRUE(paare.count({AnsiUpperCase(k), AnsiUpperCase(a)})) << "missing pair of length " << a.size();
    // Sampled stretches of the canonical order.
    auto stelle = [&](const String& n) { return std::find(kanon.begin(), kanon.end(), n) - kanon.begin(); };
    // Each name has to follow directly on the one before it. "Argentina" must be exactly one place
    // after "Argentinia", not just somewhere later.
    const std::vector<std::vector<String>> folgen = {
        {u"Antarctica", u"Antarctic", u"Annobon", u"Argent.", u"Argentinia", u"Argentina", u"Armenia"},
        {u"Kenya", u"Kosovo", u"Kuwait", u"Kyrgyzstan", u"Laccadive Is."},
        {u"Zimbabwe", u"Foreigners", u"Spec.Station", u"I.", u"Is.", u"City"},
    };
    for (const auto& folge : folgen)
        for (size_t i = 1; i < folge.size(); ++i)
            EXPECT_EQ(stelle(folge[i]), stelle(folge[i - 1]) + 1) << "before " << folge[i].size();
    EXPECT_EQ(kanon.front(), String(u"Afghanistan"));
    EXPECT_EQ(kanon[115], String(u"Kosovo"));
    EXPECT_EQ(kanon.back(), String(u"City"));
}

TEST_F(Laender, CountryNameSearch) {
    auto& p = Prefix();
    // With true as the second argument the answer is one line of entity code, an empty prefix
    // field and the row mark, here "DL;;H".
    const String de = p.FindeSuchwortInCountrynamen(u"DEUTSCHLAND", true);
    EXPECT_EQ(de, String(u"DL;;H"));
    // A part of the name is enough: GERMAN gives the same line as DEUTSCHLAND.
    EXPECT_EQ(p.FindeSuchwortInCountrynamen(u"GERMAN", true), de);
    EXPECT_EQ(p.FindeSuchwortInCountrynamen(u"SCHOTTLAND", true), String(u"GM;;H"));
    EXPECT_EQ(p.FindeSuchwortInCountrynamen(u"XYZZYQ", false), String());
    // German, former and adjective names of entities the prefix table spells in English.
    const std::pair<const char16_t*, const char16_t*> namen[] = {
        {u"CEYLON", u"4S;;H"},   {u"BIRMA", u"XZ;;H"},  {u"SIAM", u"HS;;H"},
        {u"FORMOSA", u"BV;;H"},  {u"KATAR", u"A7;;H"},  {u"KUWEIT", u"9K;;H"},
        {u"PORTUGIESISCHEN", u"CT;;H"}, {u"NEPALESISCHEN", u"9N;;H"}, {u"GOLDKÜSTE", u"9G;;H"},
    };
    for (const auto& [wort, erwartet] : namen)
        EXPECT_EQ(p.FindeSuchwortInCountrynamen(wort, true), String(erwartet)) << String(wort).size();
    // With false, the prefixes of the entity are listed too. The middle field is then filled, as
    // in "DL;DA;".
    const String alle = p.FindeSuchwortInCountrynamen(u"GERMANY", false);
    EXPECT_NE(alle.find(u"DL;DL;H"), String::npos);
    EXPECT_NE(alle.find(u"DL;DA;"), String::npos);

    String dxccs, prefixe;
    p.FindeAlleDXCCAusSuchwort(u"Deutschland", dxccs, prefixe);
    // Both lists end every entry with a comma. That is why a search for "DA," cannot hit the front
    // part of a longer prefix.
    EXPECT_EQ(dxccs, String(u"DL,"));
    EXPECT_NE(prefixe.find(u"DA,"), String::npos);
    EXPECT_NE(prefixe.find(u"DR,"), String::npos);
    // The words are separated at the blank, and each may be a code or a name. "dl g" gives both
    // entities.
    p.FindeAlleDXCCAusSuchwort(u"dl g", dxccs, prefixe);
    EXPECT_EQ(dxccs, String(u"DL,G,"));
    p.FindeAlleDXCCAusSuchwort(u"Ceylon birma", dxccs, prefixe);
    EXPECT_EQ(dxccs, String(u"4S,XZ,"));

    String r;
    // This kind of input accepts a country name and hands back the line of the name search, while
    // eStrDXCC below takes the code and returns the code alone.
    EXPECT_EQ(p.strTest(eStrDXCC3, u"deutschland", r, false), 1);
    EXPECT_EQ(r, String(u"DL;;H"));
    EXPECT_EQ(p.strTest(eStrDXCC3, u"siam", r, false), 1);
    EXPECT_EQ(r, String(u"HS;;H"));
    EXPECT_EQ(p.strTest(eStrDXCC, u"dl", r, true), 1);
    EXPECT_EQ(r, String(u"DL"));
    EXPECT_EQ(p.strTest(eStrPrefix, u"dl1", r, true), 1);
    EXPECT_EQ(r, String(u"DL1"));
    EXPECT_EQ(p.strTest(eStrPrefix, u"KH6", r, true), 1);
    EXPECT_TRUE(p.HatStateCounty(u"KH6"));
    EXPECT_FALSE(p.HatStateCounty(u"DL"));
}

TEST_F(Laender, OddInputNeitherCrashesNorFinds) {
    TdbPrefix db(ePrefix);
    auto& p = Prefix();
    // 300 characters are far more than the six that a prefix of the list can hold, so this row
    // tests the cutting of long input.
    const String lang(300, u'A');
    const String faelle[] = {u"/", u"//", u"/A", u"A/", u"-", u"-1", u"DL-1", u"?", u"#", u"~", u"\u00D8",
                             u"\u00F8", u"DL1ABC/////", u"/DL1ABC", u"1/2/3/4/5/6", u"FO/M/F5ABC/P/X", lang,
                             u"DL1\u00C4BC", u"\u4E2D\u6587", u" ", u"DL 1ABC"};
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << "length " << f.size());
        bool mm = false;
        const Byte r = db.FindePrefix(f, 0, nullptr, mm, nullptr, nullptr, nullptr, 1);
        // The finder knows three answers: 0 for found, 1 for not found and 2 for a row that does
        // not apply on the given date.
        EXPECT_LE(r, 2);
        // Each input goes in twice, once raw and once after the split, because both ways are used
        // by callers.
        const Byte r2 = db.FindePrefix(p.PrefAusCall(f), 0, nullptr, mm, nullptr, nullptr, nullptr, 1);
        EXPECT_LE(r2, 2);
        // The results of these four calls are dropped on purpose. They only have to return,
        // whatever the input is.
        p.CallAusCall(f);
        p.GetCallSuffixNoStat(f);
        p.HolePrefixAusCall(f, true);
        p.GetCallA98(f, false);
        String s;
        for (auto e : {eStrCall, eStrDXCC, eStrDXCC3, eStrPrefix}) EXPECT_LE(p.strTest(e, f, s, true), 3);
        // GetQSLBureau can write to this string, so each input starts with an empty one.
        String via;
        db.GetQSLBureau(f, via, u"", true, nullptr, nullptr);
    }
}

TEST(CtyDatei, BadInputIsReportedAndChangesNothing) {
    // The reader fills this local database, so the tables used by the other tests stay as they
    // are.
    TPrefixDatenbank db;
    TCtyErgebnis erg;
    ASSERT_TRUE(LeseCtyText("DL,Fed. Rep. of Germany,230,EU,14,28,51.00,-10.00,-1.0,DA DL =DL0ABC(15)[29];\n", db, erg));
    // DA and DL become rows of the prefix list. "=DL0ABC" is a full call and goes to the
    // country-file table, with istPref 0 and its own zone 15 instead of the 14 of the country.
    EXPECT_EQ(db[ePrefix].Anzahl(), 2);
    EXPECT_EQ(db[ePrefixCty].Anzahl(), 1);
    EXPECT_EQ(db[ePrefixCty].Zeile(0).WAZ, String(u"15"));
    EXPECT_EQ(db[ePrefixCty].Zeile(0).istPref, 0);

    EXPECT_FALSE(LeseCtyText("kaputt\n", db, erg));
    EXPECT_FALSE(erg.Fehler.empty());
    EXPECT_FALSE(LeseCtyText("", db, erg));
    EXPECT_FALSE(LeseCtyDatei(u"/nonexistent/cty.csv", db, erg));
    // The error text names the file, so that the user can tell which one could not be read.
    EXPECT_NE(erg.Fehler.find(u"/nonexistent/cty.csv"), String::npos);
    EXPECT_EQ(db[ePrefix].Anzahl(), 2);  // unchanged by the failed reads

    // A malformed line is skipped and named; the good lines are taken.
    ASSERT_TRUE(LeseCtyText("G,England,223,EU,14,27,52.77,1.47,0.0,G M;\nX,Bad,abc,EU;\n"
                            "F,France,227,EU,14,27,46.0,-2.0,-1.0,F TM(99 <1/2>{AF}~-3~;\n",
                            db, erg));
    EXPECT_EQ(erg.Laender, 2);
    EXPECT_EQ(erg.Fehlerzeilen, 2);
    EXPECT_NE(erg.Fehler.find(u"Zeile 2"), String::npos);
    // Three rows, not five: a successful read replaces the rows of the read before it.
    EXPECT_EQ(db[ePrefix].Anzahl(), 3);  // G, M, F; the broken token is left out
    // Overrides of a prefix.
    ASSERT_TRUE(LeseCtyText("F,France,227,EU,14,27,46.0,-2.0,-1.0,F TK(15)[28]<42/-9>{AF}~-2~;\n", db, erg));
    TdbPrefix f(ePrefix, db);
    ASSERT_TRUE(f.FindePrefixPrim(u"TK"));
    EXPECT_EQ(f.WAZ(), String(u"15"));
    EXPECT_EQ(f.ITU(), String(u"28"));
    EXPECT_EQ(f.Continent(), String(u"AF"));
    // The file counts west as positive, so -9 is 9 degrees east. With 42 degrees north this gives
    // the field JN, the square 42 and the subsquare MA.
    EXPECT_EQ(f.Loc(), String(u"JN42MA"));
    // The offset is turned round and stored in minutes: -2 hours in the file become 120.
    EXPECT_EQ(f.GetRecPrefix().ZeitZ, 120);
}

}  // namespace
