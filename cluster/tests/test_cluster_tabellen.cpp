// The spot tables in the running program's databases: record images and columns, the cut of
// texts and calls, locators, the source digit, auto keys and change, the bound search values and
// conditions, and the texts of alarm causes and VIP entries.
#include "cluster/cluster_tabellen.h"
#include "foundation/dictionary.h"
#include "core/settings/setups.h"
#include "platform/db/db_connection.h"
#include "platform/rtl/textconv.h"
#include "storage/sqlite/sqlite_connections.h"
#include "storage/sqlite/sqlite_driver.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Hands out the driver's own connection of that table group by reference; the tests use it only
// for reading and do not own it.
TFDConnection& Verbindung(enumTreiberTabelleGruppe art) { return *oSQLiteDriverListe->FDConnection(art); }

// Reads one value by plain SQL, past TdbCluster, so that the columns can be checked apart from the
// record image.
String SpalteText(enumTreiberTabelleGruppe art, const String& sql) { return Verbindung(art).ExecSQLScalar(sql).AsString(); }

// Works on the program's own tables, so all three are emptied around each test. Several tests
// count rows or query without a WHERE and rely on that.
class ClusterTabellenTest : public ::testing::Test {
protected:
    void SetUp() override { Leere(); }
    void TearDown() override { Leere(); }
    static void Leere() {
        for (enumCluster k : {eCluster, eClusterDX, eClusterWWV}) {
            TdbCluster t(k, eTreiberSQLite);
            t.LeereTabelle(false);
        }
    }
    // A new row of "KVCI" with that call and search flag.
    static Integer NeueZeile(const String& call, Char suche = 0, Integer datum = 155000) {
        TdbCluster t(eCluster, eTreiberSQLite);
        t.Clear();
        t.SetDXCall(call);
        t.SetSuche(suche);
        t.SetDatum(datum);
        t.SetZeit2(3600);
        // EXPECT instead of ASSERT, because a gtest ASSERT returns without a value and cannot
        // stand in a function that returns one.
        EXPECT_TRUE(t.Add());
        return t._Zeile();
    }
};

TEST_F(ClusterTabellenTest, RowsKeepTheirTextsCutToTheFieldsAndTheColumnsFollowTheImage) {
    // The call is exactly 15 characters long, the live table's limit. With the "Z" added below it
    // has 16 and must lose just that letter.
    const String call15 = u"DL1ABCDEFGHIJKL", zeile90(90, u'x');
    TdbCluster ci(eCluster, eTreiberSQLite);
    ci.Clear();
    ci.SetDXCall(call15 + u"Z");
    ci.SetS(zeile90);
    ci.SetLoc(u"JO62");
    ci.SetDeLoc(u"jo62");
    ci.SetCltel(1);
    ci.SetclBandcode(u'e');
    ASSERT_TRUE(ci.Add());
    ASSERT_GT(ci._Zeile(), 0);

    // A second object loads the row by its number, so the values compared have gone through the
    // table and are not those left in the writer's buffer.
    TdbCluster lesen(eCluster, eTreiberSQLite);
    ASSERT_TRUE(lesen.FindeZeile(ci._Zeile()));
    EXPECT_EQ(lesen.DXCall(), call15);
    EXPECT_EQ(lesen.getS(), zeile90.substr(0, 76));
    EXPECT_EQ(lesen.Loc(), u"JO62");
    EXPECT_EQ(lesen.DeLoc(), u"");
    // The source was set as the number 1 and reads back as the character '1', which is also the
    // text in the column.
    EXPECT_EQ(lesen.Cltel(), u'1');
    EXPECT_EQ(lesen._Zeile(), ci._Zeile());
    const String id = IntToStr(ci._Zeile());
    EXPECT_EQ(SpalteText(eTreiberTabUserTempMem, u"SELECT DXCall FROM KVCI WHERE hrowID = " + id), call15);
    EXPECT_EQ(SpalteText(eTreiberTabUserTempMem, u"SELECT clTel FROM KVCI WHERE hrowID = " + id), u"1");
    EXPECT_EQ(SpalteText(eTreiberTabUserTempMem, u"SELECT BandC FROM KVCI WHERE hrowID = " + id), u"e");
    // The length of the stored record image is fixed for each kind: 171 here, 111 in the DX
    // archive and 125 for WWV. Another number means that the record layout has changed.
    EXPECT_EQ(SpalteText(eTreiberTabUserTempMem, u"SELECT length(Rec) FROM KVCI WHERE hrowID = " + id), u"171");

    TdbCluster dx(eClusterDX, eTreiberSQLite);
    dx.Clear();
    dx.SetDXCall(call15);
    // The same 90 characters are cut differently by each kind: 76 in the live table, 30 in the DX
    // archive, 80 for WWV. The call keeps 15 characters live and 14 in the archive.
    dx.SetS(zeile90);
    dx.SetCltel(0);
    ASSERT_TRUE(dx.Add());
    EXPECT_GT(dx.autore(), 0);
    // Read from the writing object itself: the cut is already visible there, without loading the
    // row again.
    EXPECT_EQ(dx.DXCall(), call15.substr(0, 14));
    EXPECT_EQ(dx.getS(), zeile90.substr(0, 30));
    EXPECT_EQ(SpalteText(eTreiberTabUserDatenDX, u"SELECT length(Rec) FROM KVDXCI"), u"111");

    TdbCluster wwv(eClusterWWV, eTreiberSQLite);
    wwv.Clear();
    wwv.SetS(zeile90);
    wwv.SetDeCall(u"DL1ABC");
    ASSERT_TRUE(wwv.Add());
    EXPECT_EQ(wwv.getS(), zeile90.substr(0, 80));
    EXPECT_EQ(SpalteText(eTreiberTabUserDatenDX, u"SELECT length(Rec) FROM KVWWVCI"), u"125");
    // Fields a kind does not have read empty and take nothing.
    wwv.SetFreq(14.025);
    EXPECT_EQ(wwv.Freq(), 0.0);
    EXPECT_EQ(wwv.DXCall(), u"");
}

TEST_F(ClusterTabellenTest, LocatorsReadBackOnlyWithACapitalFirstLetterAndSourceDigitsAsTheyAreStored) {
    struct Fall {
        const char16_t* ein;
        const char16_t* aus;
    };
    // Only the first character decides: "JO" passes although it is short, while "jo62" and "1O62"
    // read back empty.
    for (const Fall& f : {Fall{u"JO62", u"JO62"}, Fall{u"jo62", u""}, Fall{u"1O62", u""}, Fall{u"", u""}, Fall{u"JO", u"JO"}}) {
        TdbCluster t(eCluster, eTreiberSQLite);
        t.Clear();
        // Fills the field first, so that a refused or empty locator has to clear the old value and
        // cannot pass just because the field was still empty.
        t.SetLoc(u"ZZ99");
        t.SetLoc(f.ein);
        t.SetDeLoc(f.ein);
        EXPECT_EQ(t.Loc(), f.aus) << StringToUtf8(f.ein);
        EXPECT_EQ(t.DeLoc(), f.aus) << StringToUtf8(f.ein);
    }
    TdbCluster t(eCluster, eTreiberSQLite);
    t.Clear();
    // Source 0 is stored as an empty text, not as the digit 0.
    t.SetCltel(0);
    ASSERT_TRUE(t.Add());
    EXPECT_EQ(SpalteText(eTreiberTabUserTempMem, u"SELECT clTel FROM KVCI WHERE hrowID = " + IntToStr(t._Zeile())), u"");
    t.SetCltel(9);
    // 9 comes back as the character with code 9, not as the digit '9', unlike source 1, which
    // reads as '1'.
    EXPECT_EQ(t.Cltel(), Char{9});
}

TEST_F(ClusterTabellenTest, ChangeAfterAddWritesTheNewRowAlsoWhenTheObjectStoodElsewhere) {
    TdbCluster dx(eClusterDX, eTreiberSQLite);
    dx.Clear();
    dx.SetDXCall(u"JA1ABC");
    ASSERT_TRUE(dx.Add());
    // Keeps the first row's key to prove that the second Add received one of its own.
    const Integer erste = dx.autore();
    dx.Clear();
    dx.SetDXCall(u"K1XX");
    ASSERT_TRUE(dx.Add());
    ASSERT_NE(dx.autore(), erste);
    // No search lies between Add and Change: the object must already stand on the row just added,
    // or the first row would be overwritten.
    dx.SetFreq(7.012);
    dx.SetAlarmWo(29);
    ASSERT_TRUE(dx.Change());

    TdbCluster lesen(eClusterDX, eTreiberSQLite);
    ASSERT_TRUE(lesen.Erste(1, eDBLimitAll, {}));
    int gesehen = 0;
    do {
        ++gesehen;
        if (lesen.DXCall() == u"K1XX") {
            EXPECT_DOUBLE_EQ(lesen.Freq(), 7.012);
            EXPECT_EQ(lesen.AlarmWo(), 29);
        } else {
            // The first row must still have the frequency it was added with.
            EXPECT_EQ(lesen.Freq(), 0.0);
        }
    } while (lesen.Naechste(false, true));
    // Two rows, so Change has replaced a row and not added a third.
    EXPECT_EQ(gesehen, 2);
}

TEST_F(ClusterTabellenTest, TypedCallsAndSearchTextsAreBoundValuesThatFindOnlyTheirOwnRows) {
    NeueZeile(u"O'BRIEN");
    NeueZeile(u"OBRIEN");
    NeueZeile(u"DL%X");
    NeueZeile(u"DL1ABC");

    TdbCluster t(eCluster, eTreiberSQLite);
    // The quote is part of the call and must neither end the SQL text nor be dropped, which would
    // find OBRIEN. 155000 is the date NeueZeile gives by default.
    ASSERT_TRUE(t.SearchCallDatum(u"O'BRIEN", 155000, eDBLimitAll, eDBSearchCheckedGleich, {}));
    int n = 0;
    do {
        EXPECT_EQ(t.DXCall(), u"O'BRIEN");
        ++n;
    } while (t.Naechste(false, true));
    EXPECT_EQ(n, 1);

    // The condition holds only the name of the placeholder, never the typed text; the value is
    // kept apart from it. The test therefore builds and runs the condition on the same object.
    const String bed = t.getSQLZusatzSearch(u"DL%", u"JA", 0, 0);
    // "KVCI" has no DXCC column: the wanted DXCC is left to the test of each row.
    EXPECT_EQ(bed, u"(DXCall like :zsdxcall ESCAPE '\\')");
    // The typed "%" is escaped and stands for itself, yet the search still goes by the beginning:
    // DL%X is found, DL1ABC is not.
    ASSERT_TRUE(t.Erste(1, eDBLimitAll, bed));
    n = 0;
    do {
        EXPECT_EQ(t.DXCall(), u"DL%X");
        ++n;
    } while (t.Naechste(false, true));
    EXPECT_EQ(n, 1);
    // The SQL could not look at the DXCC, so it is this check that has to turn the row away.
    EXPECT_FALSE(t.ZusatzSearchPasst(u"JA", u""));
}

TEST_F(ClusterTabellenTest, TheArchiveConditionJoinsItsClausesWithBoundValues) {
    TdbCluster dx(eClusterDX, eTreiberSQLite);
    // An empty DXCC and an end time of 0 mean no limit and add no clause.
    EXPECT_EQ(dx.getSQLZusatzSearch(u"DL", u"", 600, 0), u"(DXCall like :zsdxcall ESCAPE '\\') AND (Zeit >= :zszeitvon)");
    struct Zeile {
        const char16_t* call;
        Integer zeit;
    };
    // Each of the other rows fails one clause only: DL2XX at 500 lies before 600, and JA1ABC is
    // late enough but has the wrong call. All three have the DXCC DL.
    for (const Zeile& z : {Zeile{u"DL1ABC", 700}, Zeile{u"DL2XX", 500}, Zeile{u"JA1ABC", 900}}) {
        dx.Clear();
        dx.SetDXCall(z.call);
        dx.SetZeit(z.zeit);
        dx.SetDXCC(u"DL");
        ASSERT_TRUE(dx.Add());
    }
    TdbCluster such(eClusterDX, eTreiberSQLite);
    const String bed = such.getSQLZusatzSearch(u"DL", u"DL", 600, 0);
    EXPECT_EQ(bed, u"(DXCall like :zsdxcall ESCAPE '\\') AND (DXCC = :zsdxcc) AND (Zeit >= :zszeitvon)");
    ASSERT_TRUE(such.Erste(1, eDBLimitAll, bed));
    EXPECT_EQ(such.DXCall(), u"DL1ABC");
    // No second row may follow the one that fits.
    EXPECT_FALSE(such.Naechste(false, true));
}

TEST_F(ClusterTabellenTest, SearchTermHitsAreFoundThroughTheirOwnFlag) {
    NeueZeile(u"DL1ABC", u'J');
    NeueZeile(u"JA1ABC");
    NeueZeile(u"K1XX", u'J');
    TdbCluster t(eCluster, eTreiberSQLite);
    ASSERT_TRUE(t.SearchSuche(u'J', eDBLimitAll, {}));
    int n = 0;
    // The walk may run on past the last hit, so the loop also ends at the first row with another
    // flag. JA1ABC was added between the two hits; counting 2 needs the hits to follow each other
    // in the order of the flag.
    do {
        EXPECT_EQ(t.Suche(), u'J');
        ++n;
    } while (t.Naechste(false, true) && t.Suche() == u'J');
    EXPECT_EQ(n, 2);
}

TEST_F(ClusterTabellenTest, AlarmCausesAndVipCommentsReadAsTheUserSeesThem) {
    ToSetupCluster& cl = *Setups().getCluster();
    // cl refers to the program's live settings, so they are copied here and put back at the end.
    // The checks between are all EXPECT, which lets the test reach those lines even after a
    // failure.
    const ToSetupCluster alt = cl;
    const String altCall = Setups().GlobCall_;
    cl.Sonst.Suche[3] = StringToAnsi(u"QRV");
    cl.Alarm.AlarmVIP = u"DL1ABC,Peter -- K1XX -- ";
    Setups().GlobCall_ = u"DL9OWN";
    Setups().getWeitere()->ClusterKurzformCalls.clear();

    TdbCluster t(eCluster, eTreiberSQLite);
    t.Clear();
    t.SetDXCall(u"DL1ABC/P");
    struct Fall {
        Byte code;
        String text;
    };
    // 103 and 153 both name search entry 3 with its term, once for a DX spot and once for another
    // line. Code 50 has no text of its own and leaves the bare frame, and 0 gives nothing at all.
    for (const Fall& f : {Fall{28, u"(KV: DXCC " + Uebersetze(u"neu im Band") + u") "}, Fall{16, u"(KV: WWV) "},
                          Fall{103, u"(KV: " + Uebersetze(u"DX-Suchoption") + u" 3:\"QRV\") "},
                          Fall{153, u"(KV: " + Uebersetze(u"Suchoption") + u" 3:\"QRV\") "},
                          Fall{121, u"(KV: DX-VIP Peter) "}, Fall{50, u"(KV: ) "}, Fall{0, u""}}) {
        t.SetAlarmWo(f.code);
        EXPECT_EQ(t.GetAlarmUrsache(), f.text) << int(f.code);
    }
    // Once the own call is in this list, here in small letters, the cause appears in its short
    // form without "KV: DXCC".
    Setups().getWeitere()->ClusterKurzformCalls = u"dl9own";
    t.SetAlarmWo(28);
    EXPECT_EQ(t.GetAlarmUrsache(), u"(" + Uebersetze(u"neu im Band") + u") ");

    const String vip = cl.Alarm.AlarmVIP;
    EXPECT_EQ(t.GetAlarmVIP(vip), u"Peter");
    t.SetDXCall(u"K1XX");
    // One space says that the call is a VIP without a comment; an empty text says that it is no
    // VIP.
    EXPECT_EQ(t.GetAlarmVIP(vip), u" ");
    t.SetDXCall(u"JA1ABC");
    EXPECT_EQ(t.GetAlarmVIP(vip), u"");
    t.SetDXCall(u"K2YY");
    EXPECT_EQ(t.GetAlarmVIP(u"K1XX -- K2YY"), u"");  // the entry without its end is not examined

    Setups().getWeitere()->ClusterKurzformCalls.clear();
    Setups().GlobCall_ = altCall;
    cl = alt;
}

}  // namespace
