// The prefix finder on small tables built in the test: record accessors, history and
// redirections, own/country-file/special prefixes, caches and their invalidation, the combined
// table, the repair and the QSL bureau.
#include "core/settings/setups.h"
#include "foundation/message_boxes.h"
#include "tables/prefix/prefix_finder.h"
#include "tables/prefix/prefix_image.h"
#include "tables/prefix/prefix_layout.h"
#include "tables/prefix/prefix_object.h"

#include "foundation/dates.h"
#include "common/tabellen_ordner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace {

// Gives the day number that the date fields hold. In those fields 0 stands for an open date.
Integer Tag(const char16_t* ddmmyyyy) { return Dates().DateStringToDate(ddmmyyyy, u"dd.mm.yyyy"); }

// Builds a complete prefix row. The ADIF number is worked out from the code and stays 0 for a code
// without a number, such as "XX". istPref 'J' makes the row a prefix that longer calls can match,
// and tests that need a full call set it to 0 afterwards. The mark 'H' makes it the main entry of
// its entity.
TPrefix Zeile(const String& prefix, const String& dxcc, const String& land, const String& cq = u"14",
              Char sel = 0) {
    TPrefix r;
    r.Prefix = prefix;
    r.DXCC = dxcc;
    r.Country = land;
    r.WAZ = cq;
    r.ITU = u"28";
    r.Continent = u"EU";
    r.ADIFNr = static_cast<SmallInt>(Prefix().DXCC2ADIFNr(dxcc));
    r.sel = sel;
    r.istPref = u'J';
    return r;
}

class Finder : public ::testing::Test {
protected:
    TPrefixDatenbank db;
    void SetUp() override {
        // Replaces hooks left by an earlier test, whose captured local variables no longer exist.
        PrefixHooks() = {};
        auto& p = Prefix();
        p.GlobPrefixMenue = true;
        p.nutzeDictDXCC = false;
        // The tables are new for each test, but the prefix object is global. Rows kept for the
        // German fast path and cached answers would otherwise come from the tables of the test
        // before.
        p.PrefixDL = p.PrefixDLDM = p.PrefixDMY2 = TPrefix{};
        p.LeereCaches();
        auto& t = db[ePrefix];
        t.Add(Zeile(u"DL", u"DL", u"Germany", u"14", u'H'));
        t.Add(Zeile(u"DA", u"DL", u"Germany"));
        t.Add(Zeile(u"G", u"G", u"England", u"14", u'H'));
        t.Add(Zeile(u"K", u"K", u"USA", u"5", u'H'));
        t.Add(Zeile(u"JW", u"JW", u"Svalbard", u"40", u'H'));
        // This is the one entity in the basic table without a main entry.
        t.Add(Zeile(u"UA", u"RA-EU", u"European Russia", u"16"));
        t.Add(Zeile(u"RA2", u"RA2", u"Kaliningrad", u"15", u'H'));
    }
    // By default no date is set, and the own, country-file and special rows are tried first. With
    // eigSpec 0 only the prefix list answers.
    Byte Finde(TdbPrefix& f, const String& call, Integer datum = 0, Byte eigSpec = 1) {
        bool mm = false;
        return f.FindePrefix(call, datum, nullptr, mm, nullptr, nullptr, nullptr, eigSpec);
    }
};

TEST_F(Finder, RecordFieldsKeepTheirWidths) {
    TdbPrefix eig(ePrefixEig, db);
    eig.SetPrefix(u"DL1ABCDEFG");
    EXPECT_EQ(eig.Prefix(), String(u"DL1ABCDEFG"));
    eig.SetPrefix(u"DL1ABCDEFGHIJKLMNO");
    // The table of own prefixes holds 14 characters, the prefix list six. Longer text is cut
    // without an error.
    EXPECT_EQ(eig.Prefix(), String(u"DL1ABCDEFGHIJK"));
    eig.SetQSLBureau(u"DL");
    // A table of own prefixes keeps no bureau, so the value set is dropped.
    EXPECT_EQ(eig.QSLBureau(), String());
    TdbPrefix liste(ePrefix, db);
    liste.SetPrefix(u"DL1ABCDEFG");
    EXPECT_EQ(liste.Prefix(), String(u"DL1ABC"));
    const String lang = u"Abcdefghijklmnopqrstuvwxyz0123456789ABCDEFGHIJ";  // 46
    liste.SetCountry(lang);
    // The list keeps 41 characters of the country name, the country-file table only 20.
    EXPECT_EQ(liste.Country(), lang.substr(0, 41));
    TdbPrefix cty(ePrefixCty, db);
    cty.SetCountry(lang);
    EXPECT_EQ(cty.Country(), lang.substr(0, 20));
    cty.SetBis(Tag(u"31.12.2020"));
    EXPECT_EQ(cty.bis(), Tag(u"31.12.2020"));

    liste.Clear();
    liste.SetPrefix(u"9A");
    liste.SetDXCC(u"9A");
    ASSERT_TRUE(liste.Add());
    // The running numbers start at 1 and no row was deleted, so the new one equals the row count.
    EXPECT_EQ(liste.autore(), db[ePrefix].Anzahl());
    TdbPrefix farbe(ePrefixADIFFarbe, db);
    farbe.SetADIFNr(230);
    ASSERT_TRUE(farbe.Add());
    EXPECT_EQ(farbe.ADIFNr(), 230);

    eig.Clear();
    eig.SetPrefix(u"DL1ABCDE");
    eig.SetDXCC(u"DL");
    eig.SetBemerk(u"Klubstation");
    // The copy obeys the widths of the target, so "DL1ABCDE" becomes "DL1ABC". The remark is
    // marked "E::" as coming from an own row. The ADIF number is not worked out from the code and
    // stays 0.
    liste.CopyFromEig(eig);
    EXPECT_EQ(liste.Prefix(), String(u"DL1ABC"));
    EXPECT_EQ(liste.Bemerk(), String(u"E::Klubstation"));
    EXPECT_EQ(liste.ADIFNr(), 0);

    // A read-only table refuses writes and leaves the images as they were.
    db[ePrefix].NurLesen = true;
    ASSERT_TRUE(liste.FindePrefixPrim(u"G"));
    // This changes only the record in memory. The refused Change() does not undo it, so the second
    // Change() below writes "Anders" without setting it again.
    liste.SetCountry(u"Anders");
    EXPECT_FALSE(liste.Change());
    EXPECT_FALSE(liste.Add());
    db[ePrefix].NurLesen = false;
    ASSERT_TRUE(liste.Change());
    // A second object reads the row afresh and so shows what the table holds, not what the record
    // in memory holds.
    TdbPrefix wieder(ePrefix, db);
    ASSERT_TRUE(wieder.FindePrefixPrim(u"G"));
    EXPECT_EQ(wieder.Country(), String(u"Anders"));
}

TEST_F(Finder, RangesHistoryAndRedirections) {
    auto& t = db[ePrefix];
    TPrefix r = Zeile(u"4X9", u"4X", u"Israel");
    // Together with the prefix this forms a range from 4X5 to 4X9. 4X7 lies in it, 4X3 does not.
    r.VonChar = u'5';
    t.Add(r);
    r = Zeile(u"T9", u"E7", u"Bosnia");
    // Up to and including the given day the row belongs to the second entity, after it to the
    // first.
    r.DXCC2 = u"YU";
    r.DXCC2bis = Tag(u"31.12.1991");
    t.Add(r);
    t.Add(Zeile(u"YU", u"YU", u"Yugoslavia"));
    r = Zeile(u"Z8", u"Z8", u"South Sudan");
    r.seit = Tag(u"14.07.2011");
    t.Add(r);
    r = Zeile(u"KG4", u"", u"");
    // The row has no entity of its own and borrows that of K. The prefix shown remains KG4.
    r.wiePref = u"K";
    t.Add(r);
    for (int i = 0; i < 7; ++i) {  // a chain of seven "like prefix" steps
        TPrefix k = Zeile(String(u"Q") + Char(u'A' + i), u"", u"");
        k.wiePref = String(u"Q") + Char(u'A' + i + 1);
        t.Add(k);
    }
    TdbPrefix f(ePrefix, db);
    ASSERT_EQ(Finde(f, u"4X7ABC"), 0);
    EXPECT_EQ(f.DXCC(), String(u"4X"));
    // The prefix shown is taken from the call, not from the row, which is called 4X9.
    EXPECT_EQ(f.Prefix(), String(u"4X7"));
    EXPECT_EQ(Finde(f, u"4X3ABC"), 1);

    ASSERT_EQ(Finde(f, u"T91ABC", Tag(u"01.06.1990")), 0);
    EXPECT_EQ(f.DXCC(), String(u"YU"));
    EXPECT_EQ(f.Prefix(), String(u"T9"));
    ASSERT_EQ(Finde(f, u"T91ABC", Tag(u"01.06.2000")), 0);
    EXPECT_EQ(f.DXCC(), String(u"E7"));

    // 2 instead of 1: there is a row for Z8, but it starts only in July 2011.
    EXPECT_EQ(Finde(f, u"Z81A", Tag(u"01.01.2010")), 2);
    EXPECT_EQ(Finde(f, u"Z81A", Tag(u"01.01.2012")), 0);

    ASSERT_EQ(Finde(f, u"KG4AB"), 0);
    EXPECT_EQ(f.DXCC(), String(u"K"));
    EXPECT_EQ(f.Prefix(), String(u"KG4"));
    EXPECT_EQ(Finde(f, u"QA1ABC"), 1);  // the chain is cut after five levels

    // Row history and validity today.
    f.Clear();
    EXPECT_FALSE(f.IstDeleted());
    // The last day still counts as valid, so a row ending today is not deleted, while one that
    // ended yesterday is.
    f.SetBis(Dates().Today());
    EXPECT_FALSE(f.IstDeleted());
    f.SetBis(Dates().Today() - 1);
    EXPECT_TRUE(f.IstDeleted());
    // The end is opened again so that the start date alone decides. A row that starts only
    // tomorrow counts as deleted, too.
    f.SetBis(0);
    f.SetSeit(Dates().Today() + 1);
    EXPECT_TRUE(f.IstDeleted());
}

TEST_F(Finder, OwnCountryFileAndSpecialPrefixesInThisOrder) {
    auto& eig = db[ePrefixEig];
    auto& spec = db[ePrefixSpecial];
    auto& cty = db[ePrefixCty];
    // DL0ABC stands in the own and in the country-file table with different entities, so the
    // entity found shows which table answered.
    TPrefix e = Zeile(u"DL0ABC", u"JW", u"Svalbard");
    e.istPref = 0;
    e.Bemerk = u"Expedition";
    eig.Add(e);
    TPrefix c = Zeile(u"DL0ABC", u"G", u"England");
    c.istPref = 0;
    cty.Add(c);
    c = Zeile(u"DL0XYZ", u"G", u"England");
    c.istPref = 0;
    cty.Add(c);
    // This row stays a prefix and covers every call that starts with DL0. The DL0XYZ row after it
    // is a full call and covers just that one.
    TPrefix s = Zeile(u"DL0", u"K", u"USA");
    spec.Add(s);
    s = Zeile(u"DL0XYZ", u"K", u"USA");
    s.istPref = 0;
    spec.Add(s);

    TdbPrefix f(ePrefix, db);
    // The letter names the source: E for an own row, C for the country file, S for a special row
    // and 0 for none.
    EXPECT_EQ(f.FindePrefixEigSpec(u"DL0ABC", 0, nullptr, nullptr, nullptr, 1), u'E');
    EXPECT_EQ(f.DXCC(), String(u"JW"));
    EXPECT_EQ(f.Bemerk(), String(u"E::Expedition"));
    EXPECT_EQ(f.ADIFNr(), 259);
    EXPECT_EQ(f.FindePrefixEigSpec(u"DL0XYZ", 0, nullptr, nullptr, nullptr, 1), u'C');
    EXPECT_EQ(f.DXCC(), String(u"G"));
    // With 2 the country file is passed over, and the same call falls through to the special row.
    EXPECT_EQ(f.FindePrefixEigSpec(u"DL0XYZ", 0, nullptr, nullptr, nullptr, 2), u'S');  // without country file
    EXPECT_EQ(f.FindePrefixEigSpec(u"DL0QQQ", 0, nullptr, nullptr, nullptr, 1), u'S');  // "DL0" is a prefix
    EXPECT_EQ(f.DXCC(), String(u"K"));
    EXPECT_EQ(f.FindePrefixEigSpec(u"DL1QQQ", 0, nullptr, nullptr, nullptr, 1), 0);
    ASSERT_EQ(Finde(f, u"DL0ABC"), 0);
    EXPECT_EQ(f.DXCC(), String(u"JW"));
    // With 0 all three tables are skipped. The longest match left is DL in the prefix list.
    ASSERT_EQ(Finde(f, u"DL0ABC", 0, 0), 0);  // without the match: the prefix list
    EXPECT_EQ(f.DXCC(), String(u"DL"));

    // Country file: dated rows.
    TdbPrefix ct(ePrefixCty, db);
    TPrefix d = Zeile(u"TO5M", u"FM", u"Martinique");
    d.seit = Tag(u"01.01.1993");
    d.bis = Tag(u"31.12.1993");
    cty.Add(d);
    // Without a date, a row whose period is over does not match.
    EXPECT_FALSE(ct.FindeCtyPrefix(u"TO5M", 0, 0));
    EXPECT_TRUE(ct.FindeCtyPrefix(u"TO5M", Tag(u"01.06.1993"), 0));
    EXPECT_FALSE(ct.FindeCtyPrefix(u"TO5M", Tag(u"01.06.1994"), 0));
    // The third argument is a start day. It finds the row that begins on that day even though no
    // date is given.
    EXPECT_TRUE(ct.FindeCtyPrefix(u"TO5M", 0, Tag(u"01.01.1993")));
    EXPECT_TRUE(ct.FindeCtyPrefix(u"DL0ABC", 0, 0));
}

TEST_F(Finder, MemoAnswersRepeatsAndForgetsAfterWrites) {
    TdbPrefix f(ePrefix, db);
    // The start value true tells the two ways apart: a real search sets the flag to false, an
    // answer from the memo leaves it alone.
    bool mm = true;
    ASSERT_EQ(f.FindePrefix(u"DL1ABC", 0, nullptr, mm, nullptr, nullptr, nullptr, 0), 0);
    EXPECT_FALSE(mm);
    const auto n = db[ePrefix].Zugriffe;
    mm = true;
    // The memo does not depend on case, so "dl1abc" is answered by the entry of "DL1ABC".
    EXPECT_EQ(f.FindePrefix(u"dl1abc", 0, nullptr, mm, nullptr, nullptr, nullptr, 0), 0);
    EXPECT_TRUE(mm);  // answered from the memo, MMenue untouched
    EXPECT_EQ(db[ePrefix].Zugriffe, n);
    // A new entry for the call changes the answer at once.
    db[ePrefix].Add(Zeile(u"DL1", u"G", u"England"));
    ASSERT_EQ(f.FindePrefix(u"DL1ABC", 0, nullptr, mm, nullptr, nullptr, nullptr, 0), 0);
    EXPECT_EQ(f.DXCC(), String(u"G"));
    EXPECT_GT(db[ePrefix].Zugriffe, n);

    EXPECT_FALSE(f.FindeDXCCPrefix(u"", u""));
    EXPECT_TRUE(f.FindePrefixMenue(u"DL", u""));
    const auto m = db[ePrefix].Zugriffe;
    // The look-up by prefix and menu code keeps its last answer as well: the counter does not move
    // on the repeat.
    EXPECT_TRUE(f.FindePrefixMenue(u"DL", u""));
    EXPECT_EQ(db[ePrefix].Zugriffe, m);
}

TEST_F(Finder, SortedListAndGermanFastPath) {
    auto& t = db[ePrefix];
    TdbPrefix f(ePrefix, db);
    // Builds the sorted list of prefixes and loads the German rows for the fast path.
    f.InitPrefixCache(true);
    EXPECT_EQ(Prefix().PrefixDL.DXCC, String(u"DL"));
    const auto n = t.Zugriffe;
    // A prefix missing from the list is missing from the table, so the miss costs no read.
    EXPECT_FALSE(f.FindePrefixPrim(u"XX"));
    EXPECT_EQ(t.Zugriffe, n);  // answered from the list
    ASSERT_EQ(Finde(f, u"DL1ABC", Tag(u"01.06.1985"), 0), 0);
    EXPECT_EQ(f.DXCC(), String(u"DL"));
    EXPECT_EQ(f.Prefix(), String(u"DL1"));
    EXPECT_EQ(t.Zugriffe, n);  // the fast path reads no table
    // No GDR rows in the table: calls of that time take the normal path instead of an empty row.
    EXPECT_EQ(Finde(f, u"DM2ABC", Tag(u"01.06.1975"), 0), 1);
    // With the rows, the dates decide.
    TPrefix dm = Zeile(u"DMY2", u"DMY2", u"GDR");
    t.Add(dm);
    dm = Zeile(u"DLDM", u"DLDM", u"Germany (before 1973)");
    t.Add(dm);
    // Needed again because the fast path holds its own copies of the two rows just added.
    f.InitPrefixCache(true);
    // The same call belongs to three entities by date: DLDM in 1970, DMY2 in 1975 and DL in 1980.
    ASSERT_EQ(Finde(f, u"DM2ABC", Tag(u"01.06.1975"), 0), 0);
    EXPECT_EQ(f.DXCC(), String(u"DMY2"));
    ASSERT_EQ(Finde(f, u"DM2ABC", Tag(u"01.06.1970"), 0), 0);
    EXPECT_EQ(f.DXCC(), String(u"DLDM"));
    ASSERT_EQ(Finde(f, u"DM2ABC", Tag(u"01.01.1980"), 0), 0);
    EXPECT_EQ(f.DXCC(), String(u"DL"));
    EXPECT_EQ(Finde(f, u"DP0ABC", Tag(u"01.01.1985"), 0), 1);  // normal path, no DP row
    // A row added after the list was built is found (the list follows the table).
    t.Add(Zeile(u"XX", u"XX", u"Test"));
    EXPECT_TRUE(f.FindePrefixPrim(u"XX"));
    // With the list switched off, each miss has to read the table again, which the counter shows.
    f.InitPrefixCache(false);
    const auto m = t.Zugriffe;
    EXPECT_FALSE(f.FindePrefixPrim(u"YY"));
    EXPECT_GT(t.Zugriffe, m);
}

TEST_F(Finder, DxccCachesFollowTheTable) {
    auto& p = Prefix();
    // Both kinds of cache have to give the same answers. They live in the global object, so they
    // are emptied before each round.
    for (bool dict : {false, true}) {
        SCOPED_TRACE(dict);
        p.nutzeDictDXCC = dict;
        p.LeereCaches();
        TdbPrefix f(ePrefix, db);
        // The blanks around the code are removed, and the number comes back as text. An unknown or
        // empty code gives an empty string, not "0".
        EXPECT_EQ(f._FindeADIFNrCache(u" DL "), String(u"230"));
        EXPECT_EQ(f._FindeADIFNrCache(u"DL"), String(u"230"));
        EXPECT_EQ(f._FindeADIFNr(u" DL "), String(u"230"));
        EXPECT_EQ(f._FindeADIFNrCache(u""), String());
        // The row says "Svalbard", so the name of this code does not come from the table built
        // here.
        EXPECT_EQ(f.FindeCountryCache(u"JW"), String(u"Svalboard / Bear Isl."));
        EXPECT_EQ(f._FindeADIFNrCache(u"9A"), String());
        const auto n = db[ePrefix].Zugriffe;
        // A miss is remembered as well: the second question for 9A reads no row.
        EXPECT_EQ(f._FindeADIFNrCache(u"9A"), String());
        EXPECT_EQ(db[ePrefix].Zugriffe, n);
        // A new entity shows at once in every cache.
        TdbPrefix neu(ePrefix, db);
        // Writing through the object has to reach the answers already held in f, including the
        // remembered miss for 9A.
        neu.SetRecPrefixP(Zeile(u"9A", u"9A", u"Croatia", u"15", u'H'));
        ASSERT_TRUE(neu.Add());
        EXPECT_EQ(f._FindeADIFNrCache(u"9A"), String(u"497"));
        EXPECT_EQ(f.FindeCountryCache(u"9A"), String(u"Croatia"));
        TdbPrefix g(ePrefix, db);
        EXPECT_EQ(g.FindeCountryCache(u"9A"), String(u"Croatia"));
        // The object has to stand on the row before its fields are changed, since Change() writes
        // the whole record back.
        ASSERT_TRUE(neu.FindePrefixPrim(u"9A"));
        neu.SetCountry(u"Hrvatska");
        ASSERT_TRUE(neu.Change());
        EXPECT_EQ(g.FindeCountryCache(u"9A"), String(u"Hrvatska"));
        // Both rounds use the same tables. Without the delete, 9A would be known at the start of
        // the second round and the check for the miss would fail.
        ASSERT_TRUE(neu.Delete());
    }
    // The setting is global and must not reach the next test.
    p.nutzeDictDXCC = false;
}

TEST_F(Finder, CombinedTable) {
    auto& t = db[ePrefix];
    t.Add(Zeile(u"DL1", u"DL", u"Germany"));
    t.Add(Zeile(u"DL1A", u"DL", u"Germany"));
    // An own prefix replaces every list row that begins with it, here both DL1 and DL1A.
    TPrefix e = Zeile(u"DL1", u"JW", u"Svalbard");
    db[ePrefixEig].Add(e);
    TPrefix voll = Zeile(u"G3ABC", u"K", u"USA");
    voll.istPref = 0;
    db[ePrefixEig].Add(voll);
    db[ePrefixSpecial].Add(Zeile(u"ZZ9", u"K", u"USA"));
    // Creating this object puts the combined table together, so it has to stand after all the rows
    // above and before the loop.
    TdbPrefix all(ePrefixAll, db);
    const auto& a = db[ePrefixAll];
    int dl1 = 0, g = 0;
    bool zz9 = false, g3 = false;
    for (Integer i = 0; i < a.Anzahl(); ++i) {
        const auto& r = a.Zeile(i);
        if (r.Prefix.starts_with(u"DL1")) {
            ++dl1;
            EXPECT_EQ(r.DXCC, String(u"JW"));
            EXPECT_TRUE(r.Bemerk.starts_with(u"E::"));
        }
        // The comparison counts as 0 or 1, so g is the number of rows called exactly "G".
        g += r.Prefix == u"G";
        zz9 |= r.Prefix == u"ZZ9";
        g3 |= r.Prefix == u"G3ABC";
    }
    EXPECT_EQ(dl1, 1);
    EXPECT_EQ(g, 1);  // a complete call removes nothing
    EXPECT_TRUE(zz9);
    EXPECT_TRUE(g3);
}

TEST_F(Finder, RepairOfOldFiles) {
    auto& eig = db[ePrefixEig];
    // Three older spellings of one entity, all of which the repair brings to "E5/N".
    for (const char16_t* d : {u"ZK1N", u"ZK1/N", u"E5"}) eig.Add(Zeile(d, d, u"North Cook"));
    TdbPrefix f(ePrefixEig, db);
    // true means that nothing went wrong, not that something was changed. The same answer comes
    // when the repair does not apply at all.
    EXPECT_TRUE(f.Korrektur());
    EXPECT_EQ(eig.Zeile(0).DXCC, String(u"ZK1N"));  // a table in the database is left alone
    eig.AlteDatei = true;
    EXPECT_TRUE(f.Korrektur());
    for (Integer i = 0; i < eig.Anzahl(); ++i) EXPECT_EQ(eig.Zeile(i).DXCC, String(u"E5/N"));
    // A row that cannot be written ends the pass with a failure instead of being found forever.
    eig.Add(Zeile(u"T9", u"T9", u"Bosnia"));
    eig.NurLesen = true;
    // The unwritten row would be found again by each further search, so the pass has to stop at
    // the first refused write.
    EXPECT_FALSE(f.Korrektur());
    eig.NurLesen = false;
    EXPECT_TRUE(f.Korrektur());
    EXPECT_EQ(eig.Zeile(3).DXCC, String(u"E7"));
    // With the repair switched off nothing happens.
    eig.Add(Zeile(u"4O3", u"4O3", u"Montenegro"));
    // The setting is global, so it is switched back right after the check.
    Setups().getWeitere()->Upd.Datenbankenschnellschliessen = true;
    EXPECT_TRUE(f.Korrektur());
    EXPECT_EQ(eig.Zeile(4).DXCC, String(u"4O3"));
    Setups().getWeitere()->Upd.Datenbankenschnellschliessen = false;

    auto& pos = db[ePrefixPos];
    pos.AlteDatei = true;
    TPrefix p1;
    p1.Prefix = u"DL";
    // For this table the first row decides whether the pass is needed. It already has a number, so
    // the 0 of G is left as it is.
    p1.ADIFNr = 230;
    pos.Add(p1);
    TPrefix p2;
    p2.Prefix = u"G";
    pos.Add(p2);
    TdbPrefix fp(ePrefixPos, db);
    EXPECT_TRUE(fp.Korrektur());
    EXPECT_EQ(pos.Zeile(1).ADIFNr, 0);  // the first row has a number: nothing changes
}

TEST_F(Finder, QslBureau) {
    auto& t = db[ePrefix];
    TPrefix r = Zeile(u"W1AW", u"K", u"USA");
    r.QSLBureau = u"W1";
    t.Add(r);
    r = Zeile(u"DL0MGR", u"DL", u"Germany");
    r.QSLBureau = u"DARC";
    t.Add(r);
    TdbPrefix f(ePrefix, db);
    auto& p = Prefix();
    struct F {
        const char16_t* call;
        const char16_t* via;
        const char16_t* dxcc;
        const char16_t* ergebnis;
    };
    // A US call gives "W", a second letter if it has one that counts, and the digit: "KA4ABC"
    // becomes WA4, while the N in "KN4ABC" is dropped and gives W4. These results are padded to
    // eight characters, the others are not.
    const F faelle[] = {
        {u"KA4ABC", u"", u"K", u"WA4     "},
        {u"KN4ABC", u"", u"K", u"W4      "},
        {u"K4ABC", u"", u"K", u"W4      "},
        {u"K1XYZ", u"", u"K", u"W1      "},
        {u"UA2ABC", u"", u"RA2", u"UA"},
        {u"G3ABC", u"DL0MGR", u"G", u"DARC"},  // the manager's bureau decides
        {u"G3ABC", u"", u"G", u"G"},
    };
    for (const auto& c : faelle) {
        // The method can write to the manager field, so every row gets its own copy.
        String via = c.via;
        EXPECT_EQ(f.GetQSLBureau(c.call, via, c.dxcc, false, nullptr, nullptr), String(c.ergebnis))
            << String(c.call).size();
    }
    String via;
    // With the flag set, the result is the bureau padded to six characters, followed by the
    // station padded to eight. An empty manager field is filled with the call itself.
    EXPECT_EQ(f.GetQSLBureau(u"G3ABC", via, u"G", true, nullptr, nullptr), String(u"G     G3ABC   "));
    EXPECT_EQ(via, String(u"G3ABC   "));
    // The look-ups offer no prefix choice, and the setting is back afterwards.
    EXPECT_TRUE(p.GlobPrefixMenue);
}

TEST_F(Finder, MenuPrefixAsksTheChoiceOnlyWhenAllowed) {
    TPrefix r = Zeile(u"TA1", u"TA", u"Turkey");
    // A menu code in the row means that the prefix leaves a choice between several entries.
    r.Menue = u"1";
    db[ePrefix].Add(r);
    int gefragt = 0;
    // Counts the questions and accepts each one, so the search goes on as if the user had chosen.
    PrefixHooks().PrefixDXCCAuswahl = [&](TdbPrefix&, const String&, const String&, const String&, const String&,
                                         Integer, bool) {
        ++gefragt;
        return true;
    };
    TdbPrefix f(ePrefix, db);
    bool mm = false;
    ASSERT_EQ(f.FindePrefix(u"TA1ABC", 0, nullptr, mm, nullptr, nullptr, nullptr, 0), 0);
    EXPECT_TRUE(mm);
    EXPECT_EQ(gefragt, 1);
    // A different call is used here, so no stored answer of the search above can hide a question.
    ASSERT_EQ(f.FindePrefixHeute(u"TA1ABD", false, nullptr, nullptr, nullptr, 0), 0);
    EXPECT_EQ(gefragt, 1);
    EXPECT_TRUE(Prefix().GlobPrefixMenue);
    // The code behind the dash already names the menu entry, so there is nothing left to ask.
    ASSERT_EQ(f.FindePrefix(u"TA1-1", 0, nullptr, mm, nullptr, nullptr, nullptr, 0), 0);  // chosen menu code
    EXPECT_EQ(gefragt, 1);
}

TEST_F(Finder, TypedPercentIsACharacter) {
    // This row would match both "D%" and "%" if the percent sign worked as a wildcard of the
    // database.
    db[ePrefixEig].Add(Zeile(u"DL5XYZ", u"G", u"England"));
    TdbPrefix e(ePrefixEig, db);
    EXPECT_TRUE(e.SearchPrefixPrim(u"DL5", eDBLimit1, false, eDBSearchCheckedAlle));
    EXPECT_FALSE(e.SearchPrefixPrim(u"D%", eDBLimit1, false, eDBSearchCheckedAlle));
    EXPECT_FALSE(e.SearchPrefixPrim(u"%", eDBLimit1, true, eDBSearchCheckedGleich));
    TdbPrefix f(ePrefix, db);
    bool mm = false;
    EXPECT_EQ(f.FindePrefix(u"%", 0, nullptr, mm, nullptr, nullptr, nullptr, 1), 1);
    EXPECT_FALSE(f.FindeCountry(u"Germ%", false) && f.Country() == u"Germ%");
}

TEST_F(Finder, LookUpsByNumberAndKey) {
    TdbPrefix f(ePrefix, db);
    TPrefix zweit = Zeile(u"DA", u"DL", u"Germany");
    // A second DA row, so that three rows carry the number 230: DL and twice DA.
    db[ePrefix].Add(zweit);
    ASSERT_TRUE(f.FindeADIF(230));
    EXPECT_EQ(f.Prefix(), String(u"DL"));  // the main prefix of the entity
    int n = 0;
    ASSERT_TRUE(f.SearchADIF(230));
    // The search already stands on the first hit. A loop that stepped on first would lose that
    // row.
    do {
        EXPECT_EQ(f.ADIFNr(), 230);
        ++n;
    } while (f.Naechste());
    EXPECT_EQ(n, 3);
    EXPECT_FALSE(f.FindeADIF(999));
    ASSERT_TRUE(f.FindeNr(u"G"));
    EXPECT_EQ(f.DXCC(), String(u"G"));
    ASSERT_TRUE(f.SearchDXCC(u"DL", eDBLimitAll, eDBSearchCheckedGleich));
    EXPECT_EQ(f.Prefix(), String(u"DL"));
    // The two DA rows belong to the same entity but are passed over, as their prefix differs from
    // the code.
    EXPECT_FALSE(f.Naechste());  // only the row whose prefix is the code
    ASSERT_TRUE(f.FindeHauptDXCC(u"K"));
    EXPECT_EQ(f.Prefix(), String(u"K"));
    // With true the whole name has to match, with false its beginning is enough.
    ASSERT_TRUE(f.FindeCountry(u"England", true));
    EXPECT_FALSE(f.FindeCountry(u"Engl", true));
    ASSERT_TRUE(f.FindeCountry(u"Engl", false));
    EXPECT_EQ(f.Country(), String(u"England"));
    TPrefix w = Zeile(u"KG4", u"", u"");
    w.wiePref = u"K";
    db[ePrefix].Add(w);
    // This key runs backwards, from a prefix to the rows that borrow its data.
    ASSERT_TRUE(f.SearchWiePref(u"K", eDBLimitAll, eDBSearchCheckedGleich));
    EXPECT_EQ(f.Prefix(), String(u"KG4"));
    TPrefix pos;
    pos.Prefix = u"DL";
    const Integer nr = db[ePrefixPos].Add(pos);
    TdbPrefix fp(ePrefixPos, db);
    // In this table the rows are found by their running number, in the prefix list by the prefix.
    // Text that is not a number finds nothing.
    ASSERT_TRUE(fp.FindeNr(nr));
    EXPECT_EQ(fp.Prefix(), String(u"DL"));
    EXPECT_FALSE(fp.FindeNr(u"12a"));
}

// A search keeps its key condition for the walk: the walk ends at the first row in key order that
// no longer meets it, on text keys, two-part keys and keys made from the row.
TEST_F(Finder, WalksEndWhereTheirKeyConditionEnds) {
    auto& eig = db[ePrefixEig];
    // The rows lie on both sides of the tested keys: DK0AA comes before DL and DM2 after it. A
    // walk without a proper end would run into them.
    for (const char16_t* p : {u"DK0AA", u"DL", u"DL0", u"DL0ABC", u"DL1", u"DLX", u"DM2"}) eig.Add(Zeile(p, u"DL", u"Germany"));
    TPrefix m = Zeile(u"DL", u"DL", u"Germany");
    m.Menue = u"A";
    db[ePrefix].Add(m);
    m.Menue = u"B";
    db[ePrefix].Add(m);
    TdbPrefix e(ePrefixEig, db), f(ePrefix, db);
    // The search runs while the arguments are worked out, so walk starts on a row already found.
    // It takes that row first and steps on afterwards, and after a failed search it takes none.
    auto walk = [](TdbPrefix& t, bool gefunden, bool mitMenue = false) {
        String s;
        for (bool ok = gefunden; ok; ok = t.Naechste()) s += t.Prefix() + (mitMenue ? t.Menue() : String()) + u" ";
        return s;
    };
    // The searches share two objects. This works because the entries of a braced list are worked
    // out in order, and each walk is finished before the next search moves the object. The walk
    // "two parts from the value on" goes on into other prefixes, so only its first 8 characters
    // are compared, two entries of four.
    struct Fall {
        const char* name;
        String ist, soll;
    } faelle[] = {
        {"begins with", walk(e, e.SearchPrefixPrim(u"DL0", eDBLimitAll, false, eDBSearchCheckedAlle)), u"DL0 DL0ABC "},
        {"begins with, none", walk(e, e.SearchPrefixPrim(u"DL2", eDBLimitAll, false, eDBSearchCheckedAlle)), u""},
        {"equal", walk(e, e.SearchPrefixPrim(u"DL0", eDBLimitAll, true, eDBSearchCheckedGleich)), u"DL0 "},
        {"from the value on", walk(e, e.SearchPrefixPrim(u"DL1", eDBLimitAll, true, eDBSearchCheckedAlle)), u"DL1 DLX DM2 "},
        {"two parts equal", walk(f, f.SearchPrefixMenue(u"DL", u"A", eDBLimitAll, eDBSearchCheckedGleich), true), u"DLA "},
        {"two parts from the value on",
         walk(f, f.SearchPrefixMenue(u"DL", u"A", eDBLimitAll, eDBSearchCheckedAlle), true).substr(0, 8), u"DLA DLB "},
        {"derived key equal", walk(f, f.SearchHauptDXCC(u"DL", eDBLimitAll, eDBSearchCheckedGleich)), u"DL "},
        {"dxcc and prefix equal", walk(f, f.SearchDXCC(u"DL", eDBLimitAll, eDBSearchCheckedGleich)), u"DL DL DL "},
    };
    for (const auto& c : faelle) EXPECT_EQ(c.ist, c.soll) << c.name;
    // After a search that found nothing the walk goes no further.
    EXPECT_FALSE(e.FindePrefixPrim(u"DL5"));
    // The object still knows that its last search failed and does not step on from the row of an
    // earlier one.
    EXPECT_FALSE(e.Naechste());
}

// The exact search on a prefix answers a prefix no row holds from a set of the table's prefixes:
// every add, change and delete reaches it at once.
TEST_F(Finder, ExactPrefixSearchFollowsEveryChangeOfTheTable) {
    auto& cty = db[ePrefixCty];
    // Two objects share one table, so it can be checked that a change made past them reaches both.
    TdbPrefix ct(ePrefixCty, db), w(ePrefixCty, db);
    // The miss comes before the first add, so a set of prefixes may already exist when the row
    // arrives.
    EXPECT_FALSE(ct.FindeCtyPrefix(u"TO5M", 0, 0));
    TPrefix d = Zeile(u"TO5M", u"FM", u"Martinique");
    d.istPref = 0;
    const Integer nr = cty.Add(d);
    ASSERT_TRUE(ct.FindeCtyPrefix(u"TO5M", 0, 0));
    EXPECT_EQ(ct.DXCC(), String(u"FM"));
    // The running number tells the table which row to replace. The prefix cannot do it, since it
    // is what changes.
    d.autore = nr;
    d.Prefix = u"TO5X";
    ASSERT_TRUE(cty.Change(d));
    // A changed prefix has to leave the set under its old name and enter it under the new one.
    EXPECT_FALSE(ct.FindeCtyPrefix(u"TO5M", 0, 0));
    EXPECT_TRUE(ct.FindeCtyPrefix(u"TO5X", 0, 0));
    // Another object on the same table sees the change too.
    ASSERT_TRUE(cty.Delete(nr));
    EXPECT_FALSE(w.FindeCtyPrefix(u"TO5X", 0, 0));
    EXPECT_FALSE(ct.FindeCtyPrefix(u"TO5X", 0, 0));
    cty.Add(Zeile(u"TO5X", u"FG", u"Guadeloupe"));
    ASSERT_TRUE(w.FindeCtyPrefix(u"TO5X", 0, 0));
    // The prefix is the same as in the deleted row but the entity differs, so an old record would
    // be noticed here.
    EXPECT_EQ(w.DXCC(), String(u"FG"));
    // The resolution of a call takes the new row at once as well.
    TdbPrefix f(ePrefix, db);
    ASSERT_EQ(Finde(f, u"TO5X"), 0);
    EXPECT_EQ(f.DXCC(), String(u"FG"));
}

TEST_F(Finder, MainEntryCorrection) {
    // Added without a mark, so the 'H' found below can only come from the correction.
    db[ePrefix].Add(Zeile(u"GM/SC", u"GM", u"Scotland"));
    TdbPrefix f(ePrefix, db);
    f.KorrekturPrefixDateiKV();
    ASSERT_TRUE(f.FindeDXCCPrefix(u"GM", u"GM/SC"));
    EXPECT_EQ(f.Sel(), u'H');
}

TEST(PrefixImage, StoredLayoutsRoundTrip) {
    EXPECT_EQ(PrefixSatzLaenge(ePrefix), 181);
    EXPECT_EQ(PrefixSatzLaenge(ePrefixCty), 142);
    EXPECT_EQ(PrefixSatzLaenge(ePrefixPos), 59);
    EXPECT_EQ(PrefixSatzLaenge(ePrefixADIFFarbe), 509);
    // An unknown kind gives length 0 and an empty name instead of an error.
    EXPECT_EQ(PrefixSatzLaenge(7), 0);
    EXPECT_EQ(PrefixTabellenName(ePrefixAll), String(u"KVPREFIXall"));
    EXPECT_EQ(PrefixTabellenName(9), String());

    TPrefix r = Zeile(u"DL", u"DL", u"Bundesrepublik Deutschland (Fed. Rep.)");  // 38 characters
    r.QSLBureau = u"DARC";
    r.seit = 1000;
    r.DXCC2 = u"DLDM";
    r.DXCC2bis = 2000;
    r.VonChar = u'5';
    r.inoff = true;
    r.Bemerk = u"Größe";
    r.autore = 77;
    r.WAE = u"DL";
    r.sel = u'H';
    r.gLaenge = 10.5f;
    auto b = PrefixZuImage(r, ePrefix);
    ASSERT_EQ(b.size(), 181u);
    // A text field starts with a byte for its length, followed by the characters.
    EXPECT_EQ(b[4], 2);     // length byte of Prefix
    // The first country field takes 30 characters. The name has 38, so the other 8 go to a second
    // field further back in the record.
    EXPECT_EQ(b[31], 30);   // Country1 full
    EXPECT_EQ(b[145], 8);   // the rest in Country2
    EXPECT_EQ(b[117], 255);
    EXPECT_EQ(b[179], 'H');
    TPrefix z;
    ASSERT_TRUE(PrefixAusImage(b, ePrefix, z));
    // The whole row is compared, so a field that is lost on the way out or back fails here,
    // umlauts in the remark included.
    EXPECT_EQ(z, r);

    TPrefix e = r;
    e.Prefix = u"DL1ABCDEFGHIJK";  // 14 characters: 6 + 8
    e.QSLBureau.clear();
    b = PrefixZuImage(e, ePrefixEig);
    // The own kind has the same record length but splits a long prefix: the first six characters
    // stay in the usual field and up to eight more follow at offset 62.
    EXPECT_EQ(b[4], 6);
    EXPECT_EQ(b[62], 8);
    ASSERT_TRUE(PrefixAusImage(b, ePrefixEig, z));
    EXPECT_EQ(z.Prefix, e.Prefix);

    TPrefix c;
    c.Prefix = u"DL0ABC";
    c.DXCC = u"DL";
    c.bis = Dates().DateStringToDate(u"31.12.2020", u"dd.mm.yyyy");
    c.ADIFNr = 230;
    b = PrefixZuImage(c, ePrefixCty);
    ASSERT_EQ(b.size(), 142u);
    // The country-file kind stores dates as text of ten characters, year first.
    EXPECT_EQ(std::string(b.begin() + 79, b.begin() + 89), "2020-12-31");
    ASSERT_TRUE(PrefixAusImage(b, ePrefixCty, z));
    EXPECT_EQ(z.bis, c.bis);
    EXPECT_EQ(z.seit, 0);  // open
    const char offen[] = "    -  -  ";
    // A date field is a length byte and ten characters. Filled with blanks and dashes it is an
    // empty date and has to be read as 0, just like a field of length 0.
    b[67] = 10;
    std::copy(offen, offen + 10, b.begin() + 68);
    ASSERT_TRUE(PrefixAusImage(b, ePrefixCty, z));
    EXPECT_EQ(z.seit, 0);
    // A record shorter than the 142 bytes of its kind is refused.
    b.resize(100);
    EXPECT_FALSE(PrefixAusImage(b, ePrefixCty, z));

    // Only 'J' and '*' have values of their own, "1" and "2". Other marks, 'H' among them, give
    // "0".
    EXPECT_EQ(PrefixUSpalte(u'*'), String(u"2"));
    EXPECT_EQ(PrefixUSpalte(u'H'), String(u"0"));
    EXPECT_EQ(PrefixUSpalte(0), String(u"0"));
    EXPECT_EQ(PrefixUSpalte(u'J'), String(u"1"));
}

TEST(PrefixLayout, ColumnsAndKeysOfEveryKind) {
    const std::pair<int, size_t> keys[] = {{ePrefix, 15}, {ePrefixAll, 7}, {ePrefixEig, 14}, {ePrefixSpecial, 14},
                                           {ePrefixCty, 3}, {ePrefixPos, 3}, {ePrefixADIFFarbe, 1}, {7, 0}};
    for (const auto& [typ, n] : keys) {
        EXPECT_EQ(PrefixKeys(typ).size(), n) << typ;
        // An unknown kind has no columns, and back() must not be called on an empty list.
        if (n) {
            EXPECT_EQ(String(PrefixSpaltenDeklaration(typ).back()), String(u"Rec:BLOB:"));
        }
    }
    // The same key allows duplicates in the own table and forbids them in the special one.
    EXPECT_TRUE(PrefixKeys(ePrefixEig)[13].Duplikate);
    EXPECT_FALSE(PrefixKeys(ePrefixSpecial)[13].Duplikate);
    TPrefix r;
    r.Prefix = u"DL1ABCDEFGH";
    r.Country = u"Germany";
    r.sel = u'*';
    r.WAZ = u"14";
    auto w = PrefixSpaltenWerte(r, ePrefixEig);
    // The lookup refers to w itself, not to a copy, so after w is filled again it reads the
    // columns of the new kind. A missing column gives "?".
    auto wert = [&](const char16_t* name) {
        for (const auto& [k, v] : w)
            if (k == name) return v;
        return String(u"?");
    };
    // The 11 characters are split into 6 and 5, as in the stored record.
    EXPECT_EQ(wert(u"Prefix1"), String(u"DL1ABC"));
    EXPECT_EQ(wert(u"PrefixZus"), String(u"DEFGH"));
    // The own kind stores this value as the character with code 2, the prefix list as the digit
    // "2".
    EXPECT_EQ(wert(u"u"), String(1, Char(2)));
    w = PrefixSpaltenWerte(r, ePrefix);
    EXPECT_EQ(wert(u"u"), String(u"2"));
    EXPECT_EQ(wert(u"sel"), String(u"*"));
    w = PrefixSpaltenWerte(r, ePrefixCty);
    EXPECT_EQ(wert(u"CQ"), String(u"14"));
}

TEST(SuffixFrage, AskedOnceAndStored) {
    // The folder has to exist before p is created, because the answers are stored in a file there.
    TTabellenOrdner tmp("kv_prefix");
    const auto& dir = tmp.dir;
    ToPrefix p;
    int fragen = 0;
    bool antwort = true;
    String text;
    // The message boxes are global. The former ones are kept here and put back at the end.
    const TMessageDialogHooks boxen = MessageDialogHooks();
    TMessageDialogHooks frage = boxen;
    frage.JaNeinFrage = [&](const String&, const String&, const String& t, bool, bool) {
        ++fragen;
        text = t;
        // 6 answers the question with yes, 7 with no.
        return antwort ? 6 : 7;
    };
    SetMessageDialogHooks(frage);
    EXPECT_EQ(p.PrefAusCall(u"G3ABC/DL", true), String(u"DL"));
    EXPECT_EQ(fragen, 1);
    EXPECT_NE(text.find(u"\"DL\""), String::npos);
    EXPECT_NE(text.find(u"\"G3ABC/DL\""), String::npos);
    // The counter stays at 1, so the stored answer was used.
    EXPECT_EQ(p.PrefAusCall(u"G3ABC/DL", true), String(u"DL"));
    EXPECT_EQ(fragen, 1);
    antwort = false;
    EXPECT_EQ(p.PrefAusCall(u"G4XYZ/DL", true), String(u"G4XYZ/DL"));
    // The answer given for the prefix holds for the call as well. With "no" the suffix is not
    // split off, and both methods return the input whole.
    EXPECT_EQ(p.CallAusCall(u"G4XYZ/DL", true), String(u"G4XYZ/DL"));
    EXPECT_EQ(fragen, 2);
    // A suffix that names no prefix is stored as "no" without a question.
    EXPECT_EQ(p.PrefAusCall(u"G4XYZ/QQ", true), String(u"G4XYZ/QQ"));
    EXPECT_EQ(fragen, 2);
    std::ifstream in(dir / "specialcalls.txt");
    std::string a, b, c;
    std::getline(in, a);
    std::getline(in, b);
    std::getline(in, c);
    // A line holds the call, a dash, the suffix and the answer as + or -. getline takes the line
    // feed away, the carriage return stays.
    EXPECT_EQ(a, "G3ABC/DL-DL+\r");
    EXPECT_EQ(b, "G4XYZ/DL-DL-\r");
    EXPECT_EQ(c, "G4XYZ/QQ-QQ-\r");
    // A new object reads the stored answers.
    ToPrefix q;
    // The lower-case input still finds the entry stored in upper case, and no third question is
    // asked.
    EXPECT_EQ(q.PrefAusCall(u"g4xyz/dl", true), String(u"G4XYZ/DL"));
    EXPECT_EQ(fragen, 2);
    SetMessageDialogHooks(boxen);
    std::filesystem::remove_all(dir);
}

}  // namespace
