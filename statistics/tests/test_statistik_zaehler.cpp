// Adding and removing QSOs in the counters of the real logbook, and what the rows hold then.
#include "test_statistik_zaehler_fixture.h"

#include "foundation/dictionary.h"
#include "tables/small/statistics_tables.h"

namespace sttest {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A 20 m CW QSO with Germany, Europe.
TQSO DL(TQSO mehr = {}) {
    TQSO q = {{2, "DL1ABC"}, {3, "DL"}, {5, "EU"}, {16, "CW"}, {18, "14.025"}};
    // The values given win over the defaults, field by field. DL({{3, "F"}}) changes the country
    // only and keeps continent EU, CW and 14.025.
    for (auto& [k, v] : mehr) q[k] = v;
    return q;
}

TEST(StatistikTabelle, TheTableOfALogbookIsNamedByItsNumber) {
    EXPECT_EQ(StringToUtf8(ToDatStatistik::TabellenName(12)), "KVST0012");
    EXPECT_EQ(StringToUtf8(ToDatStatistik::TabellenName(1)), "KVST0001");
}

// A row reads kind, name, mode code, band code, mode name, a number, DXCC, and then the counts.
// Each name gets three rows: one with z for mode and band, one with the codes a and e, and one
// with band e and the mode name CW.
TEST_F(StatistikTest, TheFirstQSOOfACountryWritesItsThreeRowsAndCountsItAsNew) {
    Integer dxcc = 0, dok = 0, iota = 0, loc = 0, wae = 0, was = 0, county = 0, cont = 0, waz = 0, ldk = 0;
    {
        auto q = QSO(DL());
        TdbStatistik s(eStatistikKV, logbuch, eDBFlushNein, eTreiberSQLite);
        s.AddStatistik(q.get(), dxcc, dok, iota, loc, wae, was, county, cont, waz, ldk);
    }
    EXPECT_THAT(Zeilen("X"), ElementsAre("X|DL|z|z||0||1|0||1|0", "X|DL|a|e||0||1|0||1|0", "X|DL||e|CW|1||1|0||1|0"));
    EXPECT_EQ(dxcc, 1);
    EXPECT_EQ(cont, 1);
    {
        // The same country with another call, confirmed by B: worked goes from 1 to 2, confirmed
        // from 0 to 1, and B joins the letters. The counter variables are not reset between the
        // calls, so dxcc staying at 1 means that nothing new was counted.
        auto q = QSO(DL({{2, "DK2XY"}, {12, "B"}}));
        TdbStatistik s(eStatistikKV, logbuch, eDBFlushNein, eTreiberSQLite);
        s.AddStatistik(q.get(), dxcc, dok, iota, loc, wae, was, county, cont, waz, ldk);
    }
    // The second only raises the counts of the same rows.
    EXPECT_THAT(Zeilen("X"), ElementsAre("X|DL|z|z||0||2|1|B|2|1", "X|DL|a|e||0||2|1|B|2|1", "X|DL||e|CW|1||2|1|B|2|1"));
    EXPECT_EQ(dxcc, 1);
}

TEST_F(StatistikTest, ADeletedEntityGetsItsRowsButNoNewCount) {
    Integer dxcc = 0, n = 0;
    auto q = QSO(DL({{2, "Y21ABC"}, {3, "Y2"}}));
    TdbStatistik s(eStatistikKV, logbuch, eDBFlushNein, eTreiberSQLite);
    // One variable stands in for the nine counters that this test does not look at. Only dxcc has
    // a meaning afterwards.
    s.AddStatistik(q.get(), dxcc, n, n, n, n, n, n, n, n, n);
    EXPECT_EQ(Zeilen("X").size(), 3u);
    EXPECT_EQ(dxcc, 0);
}

TEST_F(StatistikTest, NamesAsTheKindsCountThem) {
    // Zones get a leading zero, "A 01" loses its blank, and one locator feeds three kinds, cut to
    // JO, JO31 and JO31AB12.
    Add(DL({{4, "5"}, {21, "8"}, {10, "EU-005"}, {6, "JO31AB12"}, {7, "A 01"}, {38, "SPX"}, {60, "S1"}, {78, "L10"}}));
    // These values must add no names: "--" is no zone, LH-001 is no IOTA number, and JO3 is too
    // short for a square.
    Add(DL({{2, "DL2AA"}, {4, "--"}, {10, "LH-001"}, {6, "JO3"}}));
    EXPECT_THAT(Namen("W"), ElementsAre("05"));
    EXPECT_THAT(Namen("U"), ElementsAre("08"));
    EXPECT_THAT(Namen("I"), ElementsAre("EU-005"));
    EXPECT_THAT(Namen("G"), ElementsAre("JO"));
    EXPECT_THAT(Namen("M"), ElementsAre("JO31"));
    EXPECT_THAT(Namen("K"), ElementsAre("JO31AB12"));
    EXPECT_THAT(Namen("O"), ElementsAre("A01"));
    EXPECT_THAT(Namen("Z"), ElementsAre("SPX"));
    EXPECT_THAT(Namen("A"), ElementsAre("S1"));
    EXPECT_THAT(Namen("1"), ElementsAre("L10"));
    // The locator of three characters counts only in its field.
    EXPECT_EQ(Zeilen("G")[0], "G|JO|z|z||0||2|0||2|0");
}

TEST_F(StatistikTest, ConfirmationLettersAreCollectedOnceEach) {
    Add(DL({{12, "L"}}));
    // The letters of the second QSO go behind those already there, but not in the order of its own
    // text: L followed by BE gives LEB.
    Add(DL({{2, "DL2AA"}, {12, "BE"}}));
    EXPECT_EQ(Zeilen("X")[0], "X|DL|z|z||0||2|2|LEB|2|2");
    // Seven letters of which only the sixth confirms: confirmed, the first five kept.
    Leere();
    Add(DL({{12, "ACDFGQH"}}));
    EXPECT_EQ(Zeilen("X")[0], "X|DL|z|z||0||1|1|ACDFG|1|1");
    TdbStatistik s(eStatistikKV, logbuch, eDBFlushNein, eTreiberSQLite);
    // Confirms() answers for the row that the look-up has found, so the look-up has to succeed
    // first.
    ASSERT_TRUE(s.FindeModeBandName(stDXCC, String(), u"z", u"z", u"DL"));
    EXPECT_EQ(U8(s.Confirms()), "ACDFG");
}

TEST_F(StatistikTest, TheDistrictLimitDropsDOKsOutsideTheCountry) {
    Setups().getWeitere()->DOK = u"DOK";
    logbuch->getLogVorgabeP()->DLDOK = 1;
    Add(DL({{7, "B01"}}));
    Add(DL({{2, "OE1XYZ"}, {3, "OE"}, {7, "B02"}}));
    EXPECT_THAT(Namen("O"), ElementsAre("B01"));
    // Removing the QSO whose DOK was dropped lowers no DOK row.
    Add(DL({{2, "DL3CC"}, {7, "B02"}}));
    Sub(DL({{2, "OE1XYZ"}, {3, "OE"}, {7, "B02"}}));
    // Three rows per name put B01 at 0 to 2 and B02 at 3 to 5. B02 still stands at worked 1, which
    // comes from DL3CC alone.
    ASSERT_EQ(Zeilen("O").size(), 6u);
    EXPECT_EQ(Zeilen("O")[3], "O|B02|z|z||0|DL|1|0||1|0");
    logbuch->getLogVorgabeP()->DLDOK = 2;
    // With the limit at 2 a QSO with DLDM is counted too, and its rows are filed under DL.
    Add(DL({{2, "DL4DD"}, {3, "DLDM"}, {7, "B03"}}));
    EXPECT_THAT(Namen("O"), ElementsAre("B01", "B02", "B03"));
    EXPECT_EQ(Zeilen("O")[6], "O|B03|z|z||0|DL|1|0||1|0");
}

TEST_F(StatistikTest, DistrictsOfTheProgramsLogbooksAreKeptPerCountry) {
    // The logbook's record is changed in this variable and takes effect through setLL. The second
    // half of the test uses the variable again.
    TLZuvuzev ll = logbuch->getLL_();
    ll.Zuvuzevprogramm = "KORVANE7";
    logbuch->setLL(ll);
    Setups()._GlobDOKDXCC = u"DL";
    Integer dxcc = 0, dok = 0, n = 0;
    for (const TQSO& x : {DL({{7, "A01"}, {3, "DLDM"}}), DL({{2, "OE1AB"}, {3, "OE"}, {7, "A01"}})}) {
        auto q = QSO(x);
        TdbStatistik s(eStatistikKV, logbuch, eDBFlushNein, eTreiberSQLite);
        s.AddStatistik(q.get(), dxcc, dok, n, n, n, n, n, n, n, n);
    }
    const auto z = Zeilen("O");
    ASSERT_EQ(z.size(), 6u);
    // The same district gives two sets of rows, one for DL, where the DLDM QSO is filed, and one
    // for OE. The DOK counter still ends at 1.
    EXPECT_EQ(z[0], "O|A01|z|z||0|DL|1|0||1|0");
    EXPECT_EQ(z[3], "O|A01|z|z||0|OE|1|0||1|0");
    EXPECT_EQ(dok, 1);
    TdbStatistik s(eStatistikKV, logbuch, eDBFlushNein, eTreiberSQLite);
    EXPECT_TRUE(s.FindeModeBandName(stDOK, u"OE", u"z", u"z", u"A01"));
    // Without a country the list names A01 once for each country that has it; with OE it names it
    // once.
    EXPECT_EQ(U8(s.ListeNamenAuf(stDOK, String())), ";A01;A01;");
    EXPECT_EQ(U8(s.ListeNamenAuf(stDOK, u"OE")), ";A01;");

    // Logbooks of other programs keep the prefix on the mode-name rows only.
    Leere();
    ll.Zuvuzevprogramm = "ANDERES";
    logbuch->setLL(ll);
    Add(DL({{7, "A01"}}));
    EXPECT_THAT(Zeilen("O"), ElementsAre("O|A01|z|z||0||1|0||1|0", "O|A01|a|e||0||1|0||1|0", "O|A01||e|CW|1|DL|1|0||1|0"));
    // The removal must find its rows by the same mix of empty and filled DXCC that adding wrote,
    // or some of the three would stay behind.
    Sub(DL({{7, "A01"}}));
    EXPECT_THAT(Zeilen("O"), IsEmpty());
}

TEST_F(StatistikTest, RemovingRestoresEveryCountAndEmptiedRowsGoAtTheBracketsEnd) {
    Add(DL({{12, "L"}}));
    Add(DL({{2, "DL2AA"}, {12, "E"}}));
    const auto vorher = Zeilen();
    Sub(DL({{2, "DL2AA"}, {12, "E"}}));
    // E was the last letter, so taking it out and adding it again puts it back in its place and
    // the rows match to the letter.
    Add(DL({{2, "DL2AA"}, {12, "E"}}));
    EXPECT_EQ(Zeilen(), vorher);

    // The letter of the removed QSO goes with it.
    Sub(DL({{2, "DL2AA"}, {12, "E"}}));
    EXPECT_EQ(Zeilen("X")[0], "X|DL|z|z||0||1|1|L|1|1");

    auto q = QSO(DL({{12, "L"}}));
    TdbStatistik s(eStatistikKV, logbuch, eDBFlushNein, eTreiberSQLite);
    s.StartCache(true, true);
    s.SubStatistik(q.get());
    EXPECT_EQ(Zeilen("X")[0], "X|DL|z|z||0||0|0||0|0");
    // Inside the bracket a row at 0 is still found. Whoever wants to know whether something was
    // worked has to read worked() as well.
    EXPECT_TRUE(s.FindeModeBandName(stDXCC, String(), u"z", u"z", u"DL"));
    EXPECT_EQ(s.worked(), 0);
    // A confirm already at 0 stays there.
    s.SubStatistik(q.get());
    // Worked stops at 0 too and does not go to -1 when the same QSO is removed twice.
    EXPECT_EQ(Zeilen("X")[0], "X|DL|z|z||0||0|0||0|0");
    s.EndCache(true);
    EXPECT_THAT(Zeilen(), IsEmpty());

    // Outside a bracket the rows go at once; the empty QSO of a new save changes nothing.
    Add(DL());
    auto leer = std::make_unique<TdbQSO>(&logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
    leer->Clear();
    s.SubStatistik(leer.get());
    EXPECT_EQ(Zeilen("X").size(), 3u);
    Sub(DL());
    EXPECT_THAT(Zeilen(), IsEmpty());
}

// The part of a row behind its DXCC: "worked|confirmed|confirms|EUWorked|EUconfirm".
std::vector<std::string> Zaehlteil(const std::vector<std::string>& zeilen) {
    std::vector<std::string> r;
    for (const std::string& z : zeilen) {
        size_t p = 0;
        // Finds the seventh bar; from the second round on the search starts one behind the last
        // hit, or it would find the same bar again. "X|DL|z|z||0||1|0||1|0" gives "1|0||1|0". A
        // bar inside the name would shift the cut, so this is used on DXCC rows only.
        for (int i = 0; i < 7 && p != std::string::npos; ++i) p = z.find('|', p + (i ? 1 : 0));
        // A row with fewer bars is returned whole, so that a failed check shows it.
        r.push_back(p == std::string::npos ? z : z.substr(p + 1));
    }
    return r;
}

TEST_F(StatistikTest, RemovingAConfirmedQSOTakesOnlyTheLettersNoOtherQSOOfTheRowHolds) {
    const TQSO l = DL({{12, "L"}}), le = DL({{2, "DL2AA"}, {12, "LE"}}), e = DL({{2, "DL3BB"}, {12, "E"}});
    Add(l);
    Add(le);
    Add(e);
    EXPECT_THAT(Zaehlteil(Zeilen("X")), ElementsAre("3|3|LE|3|3", "3|3|LE|3|3", "3|3|LE|3|3"));
    // L is still held by the first QSO and E by the third, so the counts drop from 3 to 2 and both
    // letters stay.
    Sub(le);
    EXPECT_THAT(Zaehlteil(Zeilen("X")), ElementsAre("2|2|LE|2|2", "2|2|LE|2|2", "2|2|LE|2|2"));
    {
        // Inside a bracket as outside; the look-up answers by the letters left.
        auto q = QSO(l);
        TdbStatistik s(eStatistikKV, logbuch, eDBFlushNein, eTreiberSQLite);
        s.StartCache(true, true);
        s.SubStatistik(q.get());
        ASSERT_TRUE(s.FindeModeBandName(stDXCC, String(), u"z", u"z", u"DL"));
        // The first QSO was the last holder of L. The answer has to be right before EndCache,
        // while the bracket is still open.
        EXPECT_FALSE(s.IstBestaetigt(u"L"));
        EXPECT_TRUE(s.IstBestaetigt(u"E"));
        s.EndCache(true);
    }
    EXPECT_THAT(Zaehlteil(Zeilen("X")), ElementsAre("1|1|E|1|1", "1|1|E|1|1", "1|1|E|1|1"));
    // A letter back behind the others, as adding takes it.
    Add(l);
    EXPECT_THAT(Zaehlteil(Zeilen("X")), ElementsAre("2|2|EL|2|2", "2|2|EL|2|2", "2|2|EL|2|2"));
    // An unconfirmed QSO changes no letter; the last confirmed one takes all.
    Add(DL({{2, "DL4CC"}}));
    Sub(e);
    Sub(l);
    EXPECT_THAT(Zaehlteil(Zeilen("X")), ElementsAre("1|0||1|0", "1|0||1|0", "1|0||1|0"));
}

TEST_F(StatistikTest, RowsWithoutCountsPerLetterKeepTheirLettersTillTheLastConfirmationGoes) {
    // The unconfirmed QSO keeps worked at 1 to the end, so the row outlives all the removals of
    // this test.
    Add(DL());
    Add(DL({{2, "DL2AA"}, {12, "L"}}));
    Add(DL({{2, "DL3BB"}, {12, "E"}}));
    // Rows as a table written before the counts were kept holds them.
    SQL(u"UPDATE " + Tabelle() + u" SET " + kStatistikZeichenSpalte + u"=NULL");
    // With the counts at NULL nothing tells whether another QSO holds E as well, so the row keeps
    // LE while confirmed falls from 2 to 1.
    Sub(DL({{2, "DL3BB"}, {12, "E"}}));
    EXPECT_EQ(Zaehlteil(Zeilen("X"))[0], "2|1|LE|2|1");
    Add(DL({{2, "DL5DD"}, {12, "B"}}));
    EXPECT_EQ(Zaehlteil(Zeilen("X"))[0], "3|2|LEB|3|2");
    Sub(DL({{2, "DL2AA"}, {12, "L"}}));
    Sub(DL({{2, "DL5DD"}, {12, "B"}}));
    EXPECT_EQ(Zaehlteil(Zeilen("X"))[0], "1|0||1|0");
    // From there on the counts are known again.
    Add(DL({{2, "DL6EE"}, {12, "Q"}}));
    Add(DL({{2, "DL7FF"}, {12, "E"}}));
    // Q and E were added to a row without letters, so their counts are complete and Q goes with
    // its QSO, leaving E.
    Sub(DL({{2, "DL6EE"}, {12, "Q"}}));
    EXPECT_EQ(Zaehlteil(Zeilen("X"))[0], "2|1|E|2|1");
}

TEST_F(StatistikTest, ATableFromBeforeTheCountsPerLetterGetsTheirColumnAndOffersTheRebuild) {
    const String versionAlt = logbuch->statversion();
    // Asking has an effect: going through a TdbStatistik object is what puts the dropped column
    // back, and the query then only looks for it.
    auto hatSpalte = [&] {
        TdbStatistik s(eStatistikKV, logbuch, eDBFlushNein, eTreiberSQLite);
        return s.getDB()->SqLiteTreiber->FDConnection
                   ->ExecSQLScalar(u"SELECT COUNT(*) FROM pragma_table_info(:t) WHERE name=:n",
                                   {TDBValue(Tabelle()), TDBValue(String(kStatistikZeichenSpalte))})
                   .AsInteger() == 1;
    };
    // An empty table needs no rebuild.
    logbuch->setStatversion(u"4.8.10c");
    SQL(u"ALTER TABLE " + Tabelle() + u" DROP COLUMN " + kStatistikZeichenSpalte);
    EXPECT_TRUE(hatSpalte());
    EXPECT_EQ(U8(logbuch->statversion()), "4.8.10c");

    Add(DL({{12, "L"}}));
    const auto vorher = Zeilen();
    SQL(u"ALTER TABLE " + Tabelle() + u" DROP COLUMN " + kStatistikZeichenSpalte);
    EXPECT_TRUE(hatSpalte());
    EXPECT_EQ(Zeilen(), vorher);
    // With a row in the table the stored version is emptied, while the empty table above kept its
    // version. The rows themselves are the same as before.
    EXPECT_EQ(U8(logbuch->statversion()), "");
    // Its rows are counted on, the letters kept as such rows keep them.
    Add(DL({{2, "DL2AA"}, {12, "E"}}));
    Sub(DL({{2, "DL2AA"}, {12, "E"}}));
    EXPECT_EQ(Zaehlteil(Zeilen("X"))[0], "1|1|LE|1|1");
    EXPECT_TRUE(boxen.empty());
    logbuch->setStatversion(versionAlt);
}

TEST_F(StatistikTest, ValuesReachTheTableAsThemselves) {
    Add(DL({{7, "O'B"}, {60, "x'); DROP"}, {61, "A||B"}}));
    EXPECT_THAT(Namen("O"), ElementsAre("O'B"));
    EXPECT_THAT(Namen("A"), ElementsAre("x'); DROP"));
    EXPECT_THAT(Namen("B"), ElementsAre("A||B"));
    TdbStatistik s(eStatistikKV, logbuch, eDBFlushNein, eTreiberSQLite);
    // The name holds the bar that also separates the fields of the printed rows; the look-up has
    // to match it as one value.
    EXPECT_TRUE(s.FindeModeBandName(stLog2, String(), u"z", u"z", u"A||B"));
    EXPECT_TRUE(s.SearchName(stDOK, String(), u"O'B", eDBLimit1, eDBSearchCheckedGleich));
    // Removing has to find the rows by the same raw values, quote and bracket included, so a table
    // that is not empty would show a value changed on the way.
    Sub(DL({{7, "O'B"}, {60, "x'); DROP"}, {61, "A||B"}}));
    EXPECT_THAT(Zeilen(), IsEmpty());
}

TEST_F(StatistikTest, AFailedQSOLeavesNoRowHalfCountedAndIsReportedOnce) {
    // The version is set to a text first, so that its emptying at the end can be seen.
    logbuch->setStatversion(u"7.0");
    // The trigger refuses rows of kind M, the four-character locator. A QSO with a locator
    // therefore breaks off among its rows, while one without passes.
    SQL(u"CREATE TRIGGER kvtest_fehler BEFORE INSERT ON " + Tabelle() +
        u" WHEN NEW.STyp='M' BEGIN SELECT RAISE(ABORT, 'kvtest'); END");
    TdbStatistik s(eStatistikKV, logbuch, eDBFlushNein, eTreiberSQLite);
    s.StartCache(true, true);
    for (const TQSO& x : {DL({{2, "DL1A"}, {6, "JO31"}}), DL({{2, "DL2B"}}), DL({{2, "F1AB"}, {3, "F"}, {6, "JN18"}}),
                          DL({{2, "G1AB"}, {3, "G"}})}) {
        auto q = QSO(x);
        s.AddStatistik2(q.get());
    }
    s.EndCache(true);
    // The QSOs with a locator field stopped in their rows: none of their rows stays.
    EXPECT_THAT(Namen("X"), ElementsAre("DL", "G"));
    EXPECT_EQ(Zeilen("X")[0], "X|DL|z|z||0||1|0||1|0");
    EXPECT_THAT(Zeilen("G"), IsEmpty());
    EXPECT_THAT(boxen, ElementsAre(U8(Uebersetze(u"Statistik konnte nicht aktualisiert werden!"))));
    EXPECT_EQ(U8(logbuch->statversion()), "");
}

TEST_F(StatistikTest, ARebuildWritesTheRowsOfAddingTheQSOsOneByOne) {
    // The second QSO has its call and country in small letters. It belongs to DL, so the four QSOs
    // make three new countries, not four.
    const std::vector<TQSO> qsos = {DL({{12, "L"}, {7, "A01"}, {6, "JO31"}}), DL({{2, "dl2aa"}, {3, "dl"}, {12, "BE"}}),
                                    DL({{2, "F1AB"}, {3, "F"}, {5, "EU"}, {16, "SSB"}, {18, "7.050"}, {12, "Q"}}),
                                    DL({{2, "W1AW"}, {3, "K"}, {5, "NA"}, {8, "CT"}, {60, "X"}})};
    for (const TQSO& x : qsos) Add(x);
    const auto einzeln = Zeilen();
    Integer dxccEinzeln = 0;
    Leere();
    {
        // As the statistics window rebuilds: emptied, then every QSO in one bracket.
        TdbStatistik s(eStatistikKV, logbuch, eDBFlushNein, eTreiberSQLite);
        s.LeereTabelle(false);
        s.StartCache(true, true);
        Integer n = 0;
        for (const TQSO& x : qsos) {
            auto q = QSO(x);
            s.AddStatistik(q.get(), dxccEinzeln, n, n, n, n, n, n, n, n, n);
        }
        EXPECT_EQ(dxccEinzeln, 3);
        // A look-up inside the run sees what was added so far.
        EXPECT_TRUE(s.FindeModeBandName(stDXCC, String(), u"z", u"z", u"F"));
        // Adding goes on after the look-up, so the look-up must not end the bracket or lose what
        // it has gathered.
        auto q = QSO(DL({{2, "G1AB"}, {3, "G"}}));
        s.AddStatistik2(q.get());
        s.EndCache(true);
    }
    auto mitG = einzeln;
    {
        Leere();
        for (const TQSO& x : qsos) Add(x);
        Add(DL({{2, "G1AB"}, {3, "G"}}));
        // The rows to compare with: the same five QSOs, each added on its own.
        mitG = Zeilen();
    }
    Leere();
    {
        TdbStatistik s(eStatistikKV, logbuch, eDBFlushNein, eTreiberSQLite);
        s.LeereTabelle(false);
        s.StartCache(true, true);
        for (const TQSO& x : qsos) {
            auto q = QSO(x);
            s.AddStatistik2(q.get());
        }
        auto q = QSO(DL({{2, "G1AB"}, {3, "G"}}));
        s.AddStatistik2(q.get());
        s.EndCache(true);
    }
    EXPECT_EQ(Zeilen(), mitG);
}

// Many QSOs removed in one bracket (a block deleted from the log) end as removing them one by one:
// every count, the letters in their order and the counts per letter, rows without counts per
// letter included; a look-up and an add inside the bracket see the removals made so far.
TEST_F(StatistikTest, ALongRemovalEndsAsRemovingTheQSOsOneByOne) {
    static const char* const marken[] = {"", "L", "LE", "E", "B", "XL", "Q", "EB", "", "X"};
    static const char* const land[] = {"DL", "dl", "F", "K"};
    static const char* const kontinent[] = {"EU", "NA"};
    static const char* const mode[] = {"CW", "SSB"};
    static const char* const freq[] = {"14.025", "7.050", "21.200"};
    std::vector<TQSO> qsos;
    // The different cycle lengths mix the values. For i = 13 the QSO has dl, NA, SSB, 7.050, the
    // mark E, district A1 and locator JO31.
    for (int i = 0; i < 70; ++i)
        qsos.push_back(DL({{2, "DL" + std::to_string(i) + "AB"},
                           {3, land[i % 4]},
                           {5, kontinent[i / 4 % 2]},
                           {16, mode[i % 2]},
                           {18, freq[i % 3]},
                           {12, marken[i % 10]},
                           {7, "A" + std::to_string(i % 3)},
                           {6, i % 5 ? "JO31" : "JN18"}}));
    for (const TQSO& x : qsos) Add(x);
    // Rows of France as a table written before the counts per letter holds them.
    SQL(u"UPDATE " + Tabelle() + u" SET " + kStatistikZeichenSpalte + u"=NULL WHERE DXCC='F' OR SName='F'");
    SQL(u"DROP TABLE IF EXISTS kvtest_kopie");
    // The copy gives each of the runs below the same starting rows, with the NULL counts of France
    // among them.
    SQL(u"CREATE TABLE kvtest_kopie AS SELECT * FROM " + Tabelle());
    auto alles = [&] {
        TdbStatistik s(eStatistikKV, logbuch, eDBFlushNein, eTreiberSQLite);
        TFDQuery q(s.getDB()->SqLiteTreiber->FDConnection);
        // Reads the counts per letter as well. COALESCE is needed because one NULL joined with ||
        // would make the whole line NULL. The sorting makes the result independent of the order in
        // which the rows were written.
        q.SQL().SetText(u"SELECT STyp||'|'||DXCC||'|'||SName||'|'||amcs||'|'||ModecodeModeS||'|'||Bandcode||'|'||"
                        u"worked||'|'||confirmed||'|'||confirms||'|'||EUWorked||'|'||EUconfirm||'|'||"
                        u"COALESCE(confirmsAnzahl,'NULL') FROM " +
                        Tabelle() + u" ORDER BY 1");
        q.Open();
        std::vector<std::string> r;
        for (; !q.Eof(); q.Next()) r.push_back(U8(q.Fields(0).AsString()));
        return r;
    };
    const TQSO dazu = DL({{2, "DL9ZZ"}, {12, "BQ"}});
    // Ten of the 70 QSOs stay, so there are rows left to compare. Six of them, 60, 61, 64, 65, 68
    // and 69, have DL or dl.
    const size_t weg = 60;

    // One by one, each in its own bracket.
    for (size_t i = 0; i < weg; ++i) {
        auto q = QSO(qsos[i]);
        TdbStatistik s(eStatistikKV, logbuch, eDBFlushNein, eTreiberSQLite);
        s.StartCache(true, true);
        s.SubStatistik(q.get());
        s.EndCache(true);
    }
    Integer dlEinzeln = -1;
    {
        TdbStatistik s(eStatistikKV, logbuch, eDBFlushNein, eTreiberSQLite);
        // The value is taken before the extra QSO is added, and the run in one bracket has to look
        // it up at the same point. If the row is missing, -1 stays and cannot match a real count.
        if (s.FindeModeBandName(stDXCC, String(), u"z", u"z", u"DL")) dlEinzeln = s.worked();
    }
    Add(dazu);
    const auto einzeln = alles();
    ASSERT_FALSE(einzeln.empty());
    // Makes sure that a row of France without counts per letter is still there; otherwise the
    // comparison would no longer cover that case.
    EXPECT_NE(std::find_if(einzeln.begin(), einzeln.end(),
                           [](const std::string& z) { return z.ends_with("|NULL") && z.find("|F|") != std::string::npos; }),
              einzeln.end());

    // The same removals in one bracket.
    SQL(u"DELETE FROM " + Tabelle());
    // The columns are matched by position, which works because the copy was made from this very
    // table.
    SQL(u"INSERT INTO " + Tabelle() + u" SELECT * FROM kvtest_kopie");
    {
        TdbStatistik s(eStatistikKV, logbuch, eDBFlushNein, eTreiberSQLite);
        s.StartCache(true, true);
        for (size_t i = 0; i < weg; ++i) {
            auto q = QSO(qsos[i]);
            s.SubStatistik(q.get());
        }
        // All 60 removals must already show in this look-up, although the bracket is still open.
        ASSERT_TRUE(s.FindeModeBandName(stDXCC, String(), u"z", u"z", u"DL"));
        EXPECT_EQ(s.worked(), dlEinzeln);
        auto q = QSO(dazu);
        s.AddStatistik2(q.get());
        s.EndCache(true);
    }
    EXPECT_EQ(alles(), einzeln);
    EXPECT_TRUE(boxen.empty());

    // A removal that cannot be written leaves the rows of the gathered QSOs as they were, is
    // reported once and offers the rebuild.
    SQL(u"DELETE FROM " + Tabelle());
    SQL(u"INSERT INTO " + Tabelle() + u" SELECT * FROM kvtest_kopie");
    const auto vorher = alles();
    const String versionAlt = logbuch->statversion();
    logbuch->setStatversion(u"7.0");
    // Here the trigger stops UPDATE, because a removal lowers rows that already exist. The rows of
    // kind M are hit by every QSO of the list.
    SQL(u"CREATE TRIGGER kvtest_fehler BEFORE UPDATE ON " + Tabelle() +
        u" WHEN NEW.STyp='M' BEGIN SELECT RAISE(ABORT, 'kvtest'); END");
    {
        TdbStatistik s(eStatistikKV, logbuch, eDBFlushNein, eTreiberSQLite);
        s.StartCache(true, true);
        for (size_t i = 0; i < weg; ++i) {
            auto q = QSO(qsos[i]);
            s.SubStatistik(q.get());
        }
        s.EndCache(true);
    }
    // Every QSO has a locator: none of them is taken out.
    EXPECT_EQ(alles(), vorher);
    EXPECT_THAT(boxen, ElementsAre(U8(Uebersetze(u"Statistik konnte nicht aktualisiert werden!"))));
    EXPECT_EQ(U8(logbuch->statversion()), "");
    logbuch->setStatversion(versionAlt);
    SQL(u"DROP TABLE kvtest_kopie");
}

TEST_F(StatistikTest, AnObjectWithoutATableWritesNothing) {
    // With eStatistikAlt the object has no table: Add and Change answer false, and adding a QSO
    // passes without a row in the logbook's table.
    TdbStatistik s(eStatistikAlt, logbuch, eDBFlushJa, eTreiberSQLite);
    EXPECT_FALSE(s.Add(eDBAddFastChecked));
    EXPECT_FALSE(s.Change(eDBChangeStd));
    auto q = QSO(DL());
    s.AddStatistik2(q.get());
    EXPECT_THAT(Zeilen(), IsEmpty());
}

TEST_F(StatistikTest, OpeningTheTableLeavesEveryRowAsItWas) {
    // One value of blanks only and one of two letters z: the rows they lead to must come through
    // both calls of Korrektur unchanged.
    Add(DL({{60, "  "}, {61, "zz"}}));
    const auto vorher = Zeilen();
    {
        TdbStatistik s(eStatistikKV, logbuch, eDBFlushNein, eTreiberSQLite);
        s.Korrektur();
        // The correction is also started through the table's own object, with the mode
        // eDBKorrekturStartImmer, and must leave the rows alone there too.
        oDatStatistik->Korrektur(eDBKorrekturStartImmer, StatistikSet(eStatistikKV), logbuch, eTreiberSQLite,
                                 s.TreiberLocal);
    }
    EXPECT_EQ(Zeilen(), vorher);
}

}  // namespace
}  // namespace sttest
