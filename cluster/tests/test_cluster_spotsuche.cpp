// The search marks on the running program's spot tables: the live table by the list the search
// came from, the DX archive with its spotter and dates, typed texts that are SQL to nobody, a
// the setup dialog's controller kept between uses.
#include "cluster/cluster_spotsuche.h"
#include "cluster/cluster_tabellen.h"
#include "core/settings/setups.h"
#include "foundation/dates.h"
#include "platform/rtl/textconv.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

using TMenge = std::set<std::string>;

// The DX calls of the marked rows.
TMenge Markiert(enumCluster typ) {
    // Reads the table back through a fresh object, so only marks that were really stored count.
    // The result is a set: row order and repeated calls make no difference to the comparison.
    TdbCluster t(typ, eTreiberSQLite);
    TMenge r;
    // An empty table ends here, because the loop below reads a row before it asks for the next
    // one.
    if (!t.Erste(1, eDBLimitAll, {})) return r;
    do {
        // WWV rows have no DX call, so their text line stands in for it.
        if (t.Suchergebnis() == u'J') r.insert(StringToUtf8(typ == eClusterWWV ? t.getS() : t.DXCall()));
    } while (t.Naechste(false, true));
    return r;
}

// The tables belong to the running program and outlive a test, so they are emptied before and
// after each one; a row left over would turn up in the next test's set.
class ClusterSpotSuche : public ::testing::Test {
protected:
    void SetUp() override { Leere(); }
    void TearDown() override { Leere(); }
    static void Leere() {
        for (enumCluster k : {eCluster, eClusterDX, eClusterWWV}) {
            TdbCluster t(k, eTreiberSQLite);
            t.LeereTabelle(false);
        }
    }
    // Writes one live row of today with the same time, in seconds since midnight, in both time
    // fields. A failed ASSERT in here leaves only this helper, and the calling test runs on.
    static void Zeile(const String& call, const String& s, Char dx, Integer zeit, Char ann = 0) {
        TdbCluster t(eCluster, eTreiberSQLite);
        t.Clear();
        t.SetDXCall(call);
        t.SetS(s);
        t.SetDX(dx);
        t.SetANN(ann);
        t.SetZeit(zeit);
        t.SetDatum(Dates().Today());
        t.SetZeit2(zeit);
        ASSERT_TRUE(t.Add());
    }
    static void Archiv(const String& call, const String& decall, Integer datum, Integer zeit, const String& s = u"CQ") {
        TdbCluster t(eClusterDX, eTreiberSQLite);
        t.Clear();
        t.SetDXCall(call);
        t.SetDeCall(decall);
        t.SetDatum(datum);
        t.SetZeit(zeit);
        t.SetS(s);
        ASSERT_TRUE(t.Add());
    }
    static TClusterSuchKriterien Call(const String& c) {
        TClusterSuchKriterien k;
        k.dxcall = c;
        return k;
    }
};

TEST_F(ClusterSpotSuche, TheLiveTableMarksOnlyWhatTheLatestSearchFindsInTheListItCameFrom) {
    const Integer h = 3600;
    Zeile(u"DL1AAA", u"DX de K1ABC:     14025.0  DL1AAA  CQ  2300Z", u'J', 23 * h);
    Zeile(u"DL2BBB", u"DX de DL1ABC:     7025.0  DL2BBB  tnx qso  0100Z", u'J', 1 * h);
    // The only row without the DX flag: list 1 finds it by "DL", list 3 must leave it out.
    Zeile(u"DL3CCC", u"DL3CCC: de DL1ABC hello", 0, 1 * h + 60);
    Zeile(u"JA1XYZ", u"DX de dl1abc:     21025.0  JA1XYZ  up 2  1200Z", u'J', 12 * h);
    // This row and the next two hold characters with a meaning in SQL. "JA'" must not find JAXABC,
    // and "%" must find the one call that starts with it, not every row.
    Zeile(u"JA'ABC", u"DX de K1ABC:     14025.0  JA'ABC  1230Z", u'J', 12 * h + 1800);
    Zeile(u"%ABC", u"DX de K1ABC:     14025.0  %ABC  1231Z", u'J', 12 * h + 1860);
    Zeile(u"JAXABC", u"DX de K1ABC:     14025.0  JAXABC  1232Z", u'J', 12 * h + 1920);

    struct TFall {
        const char* name;
        TClusterSuchKriterien k;
        Integer gkn;
        TMenge treffer;
    };
    TClusterSuchKriterien spotter, nachts, abMitternacht, text;
    spotter.dxde = u"DL1ABC";
    // Both limits must hold for the same row: no time is at once 79200 or later and 7200 or
    // earlier, so even the rows of 23:00 and 01:00 stay out.
    nachts.UTCvon = u"22:00";
    nachts.UTCbis = u"02:00";
    abMitternacht.UTCvon = u"00:00";
    abMitternacht.UTCbis = u"02:00";
    text.atext = u"Tnx";
    const TFall faelle[] = {
        {"prefix DL", Call(u"DL"), 1, {"DL1AAA", "DL2BBB", "DL3CCC"}},
        {"second search", Call(u"JA"), 1, {"JA1XYZ", "JA'ABC", "JAXABC"}},
        {"quote", Call(u"JA'"), 1, {"JA'ABC"}},
        {"percent", Call(u"%"), 1, {"%ABC"}},
        {"DX list only", Call(u"DL"), 3, {"DL1AAA", "DL2BBB"}},
        {"spotter in the line", spotter, 1, {"DL2BBB", "JA1XYZ"}},
        {"no wrap at midnight", nachts, 1, {}},
        {"00:00 is no limit", abMitternacht, 1, {"DL2BBB", "DL3CCC"}},
        {"text without case", text, 7, {"DL2BBB"}},
    };
    // The rows stay the same for all cases and nobody clears the marks in between, so each case
    // also checks that the search before it left none behind.
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.name);
        ASSERT_TRUE(SucheUndMarkiereCluster(f.k, f.gkn));
        EXPECT_EQ(Markiert(eCluster), f.treffer);
    }
}

TEST_F(ClusterSpotSuche, TheArchiveMatchesTheSpotterByItsCallAndLimitsByDateAndTime) {
    const Integer heute = ClusterSuchDatum(u"2025-03-12");
    ASSERT_GT(heute, 0);
    Archiv(u"JA1ABC", u"DL1ABC", heute, 3600);
    // One letter longer than the spotter searched for, so a comparison by prefix would wrongly
    // find it.
    Archiv(u"JA2ABC", u"DL1ABCD", heute, 3600);
    // Names DL1ABC only in its text. The live table finds a spotter in the line, the archive must
    // go by the spotter field alone.
    Archiv(u"JA3ABC", u"K1ABC", heute - 1, 3600, u"DX DE DL1ABC");
    Archiv(u"JA4ABC", u"DL1ABC", heute - 2, 7200);

    TClusterSuchKriterien k;
    k.dxde = u"DL1ABC";
    ASSERT_TRUE(SucheUndMarkiereClusterDX(k));
    EXPECT_EQ(Markiert(eClusterDX), (TMenge{"JA1ABC", "JA4ABC"}));
    // The row of the last day counts, the one two days back drops out. JA3ABC lies inside the
    // dates but has another spotter.
    k.DatumVon = u"2025-03-11";
    k.DatumBis = u"2025-03-12";
    ASSERT_TRUE(SucheUndMarkiereClusterDX(k));
    EXPECT_EQ(Markiert(eClusterDX), TMenge{"JA1ABC"});
    k = {};
    // 01:30 is 5400 seconds: the three rows at 3600 pass, JA4ABC at 7200 does not.
    k.UTCbis = u"01:30";
    k.DatumVon = u"12.03.2025";  // not readable: no limit
    ASSERT_TRUE(SucheUndMarkiereClusterDX(k));
    EXPECT_EQ(Markiert(eClusterDX), (TMenge{"JA1ABC", "JA2ABC", "JA3ABC"}));
}

}  // namespace
