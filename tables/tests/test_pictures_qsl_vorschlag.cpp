// The QSL suggestion list over a small in-memory logbook: SQL condition, filters, entry form,
// and the sent marks set from the entries (keys taken from the last bracket pair).
#include "foundation/services.h"
#include "platform/rtl/classes.h"
#include "platform/rtl/sysutils.h"
#include "tables/pictures/qsl_vorschlag.h"
#include "tables/tests/common/frische_setups.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

// One logbook row. Each character of marken is one mark, so "RJ" carries two; text is what the
// suggestion list shows for the row.
struct QSO {
    String call, marken, nr, text;
};

// A logbook in memory that notes the SQL it is given but never evaluates it. The list code
// therefore gets every row and has to filter for itself, while the SQL texts are checked
// separately. Its tables refer to the vectors of the logbook, so it must outlive them.
struct Logbuch : IQSLVorschlagLogbuch {
    struct Tab : IQSLVorschlagTabelle {
        Logbuch& lb;
        std::vector<QSO>& q;
        size_t pos = 0;
        Tab(Logbuch& l, std::vector<QSO>& v) : lb(l), q(v) {}
        // Keeps the condition for the test and starts at the first row whatever the condition
        // says. An empty vector gives false, and then no row may be read.
        bool Erste(const String& sql) override {
            lb.erstesSQL.push_back(sql);
            pos = 0;
            return !q.empty();
        }
        // After the last row pos equals the size, so the row getters must not be called once this
        // has returned false.
        bool Naechste() override { return ++pos < q.size(); }
        Integer Zaehle(const String& sql) override {
            lb.zaehlSQL = sql;
            return lb.zaehlErgebnis;
        }
        // Fields are known by number: 2 is the call, 13 the marks, 59 the number. Other fields
        // read as empty.
        String LbGet(Integer f) override {
            const QSO& x = q[pos];
            return f == 2 ? x.call : f == 13 ? x.marken : f == 59 ? x.nr : String();
        }
        String ZeilenText() override { return q[pos].text; }
        String getHauptKeyStr() override { return q[pos].call + u"||" + q[pos].nr; }
        // Moves pos along because getHauptKeyStr reads the current row. A hit leaves the table on
        // that row for setQSLRS; a miss leaves pos behind the end.
        bool FindWithHauptKeyStr(const String& k) override {
            for (pos = 0; pos < q.size(); ++pos)
                if (getHauptKeyStr() == k) return true;
            return false;
        }
        // Appends the mark and keeps those already there, so "R" becomes "RJ".
        void setQSLRS(Integer f, Char c, bool) override {
            if (f == 13) q[pos].marken += c;
        }
        // Counts the call and then returns true through the comma operator.
        bool Change() override { return ++lb.changes, true; }
    };
    // 9 stands for a logbook that can be asked by SQL. The tests switch to 3 for a foreign one.
    Byte typ = 9;
    String import = u"log.db";
    std::vector<QSO> qsos, logcheck;
    std::vector<String> erstesSQL;
    String zaehlSQL;
    Integer zaehlErgebnis = 0;
    int changes = 0;
    Byte DateiTyp() override { return typ; }
    String ImportDatei() override { return import; }
    // Writes a condition in short form, for example F13!~J for "field 13 holds none of J", so that
    // the tests can compare whole expressions.
    String ErstelleSQL(Integer f, enumVorschlagMatch m, const String& w) override {
        return u"F" + IntToStr(f) + (m == eVorschlagMatchGleich ? u"=" : m == eVorschlagMatchUngleich ? u"<>" : u"!~") + w;
    }
    // Each call gives a new table with its own position, over the logcheck rows or the normal
    // ones.
    std::unique_ptr<IQSLVorschlagTabelle> Tabelle(bool lc) override { return std::make_unique<Tab>(*this, lc ? logcheck : qsos); }
};

class QSLVorschlagTest : public ::testing::Test {
protected:
    void SetUp() override {
        ToSetupQSL& s = *Setups().getQSL();
        // The marks the filters look for: J for sent, R for to be sent, A for automatic.
        s.QSLgesendet[1] = u'J';
        s.QSLversenden[1] = u'R';
        s.QSLsentAutoQSL = u'A';
        TraceHooks().SQLMonitor = [this](const String& m) { monitor.push_back(m); };
        // Apart from the plain row 5, the rows each test one filter or text: sent, marked, call in
        // lower case, number 0, extra mark, automatic mark, brackets in the text and another call.
        lb.qsos = {{u"DL1AB", u"", u"5", u"a"},      {u"DL1AB", u"J", u"6", u"sent"},  {u"DL1AB", u"R", u"7", u"[vorgemerkt]"},
                   {u"dl1ab", u"", u"8", u"case"},   {u"DL1AB", u"", u"0", u"null"},    {u"DL1AB", u"Q", u"9", u"extra"},
                   {u"DL1AB", u"A", u"10", u"auto"}, {u"DL1AB", u"", u"3", u"x [y] z"}, {u"OK1XY", u"", u"11", u"other"}};
    }
    void TearDown() override {
        // The hook captures this fixture, so it must go before the fixture is destroyed.
        TraceHooks() = {};
        FrischeSetups();
    }
    std::vector<String> Liste(Integer nr, Char qsls, bool vormerker) {
        TStringList ts;
        oLabelQSLVorschlagslisteFkt->ErstelleListe(lb, ts, u"DL1AB", nr, qsls, vormerker);
        std::vector<String> v;
        for (Integer i = 0; i < ts.Count(); ++i) v.push_back(ts[i]);
        return v;
    }
    Logbuch lb;
    std::vector<String> monitor;
};

TEST_F(QSLVorschlagTest, SqlCondition) {
    auto& f = *oLabelQSLVorschlagslisteFkt;
    // Number 0 adds no part for field 59, and the mark Char(0) adds nothing to the list of marks.
    EXPECT_EQ(f.ErstelleSQLBedingung(lb, u"DL1AB", 0, Char(0), false), u"(F2=DL1AB AND F13!~J)");
    // The marks come in a fixed order: sent, to be sent, automatic, then the extra one. The number
    // is wrapped around that as a second condition.
    EXPECT_EQ(f.ErstelleSQLBedingung(lb, u"DL1AB", 12, u'Q', true), u"((F2=DL1AB AND F13!~J,R,A,Q) AND F59<>12)");
    EXPECT_EQ(f.ErstelleSQLBedingung(lb, u"DL1AB", 0, Char(0), true), u"(F2=DL1AB AND F13!~J,R,A)");
}

TEST_F(QSLVorschlagTest, FindeEintraegeOnlyForOwnLogbooks) {
    lb.zaehlErgebnis = 3;
    auto t = lb.Tabelle(false);
    // Only the count decides: 3 hits give true and the trace "ja", 0 hits give false and "nein".
    EXPECT_TRUE(oLabelQSLVorschlagslisteFkt->FindeEintraege(u"DL1AB", 5, *t, lb, false));
    EXPECT_EQ(lb.zaehlSQL, u"((F2=DL1AB AND F13!~J) AND F59<>5)");
    EXPECT_EQ(monitor.back(), u"TLabelQSLVorschlagslisteFkt.ErstelleListe ja");
    lb.zaehlErgebnis = 0;
    EXPECT_FALSE(oLabelQSLVorschlagslisteFkt->FindeEintraege(u"DL1AB", 5, *t, lb, false));
    EXPECT_EQ(monitor.back(), u"TLabelQSLVorschlagslisteFkt.ErstelleListe nein");
    // For a foreign logbook the answer is false even with a count of 3.
    lb.typ = 3;
    lb.zaehlErgebnis = 3;
    EXPECT_FALSE(oLabelQSLVorschlagslisteFkt->FindeEintraege(u"DL1AB", 5, *t, lb, false));
}

TEST_F(QSLVorschlagTest, EntriesAndFilters) {
    struct Fall {
        const char* name;
        Integer nr;
        Char qsls;
        bool vormerker;
        std::vector<String> erwartet;
    };
    for (const Fall& f : {
             // An entry is a running number, the row text and the key in brackets. Only listed
             // rows are numbered. Row 5 is the one asked about, 6 is sent, 8 differs in case and
             // 11 is another call, so five rows remain.
             Fall{"plain", 5, Char(0), false, {u"+1)[vorgemerkt][DL1AB||7]", u"+2)null[DL1AB||0]", u"+3)extra[DL1AB||9]",
                                               u"+4)auto[DL1AB||10]", u"+5)x [y] z[DL1AB||3]"}},
             Fall{"number 0 passes over number 0", 0, Char(0), false,
                  {u"+1)a[DL1AB||5]", u"+2)[vorgemerkt][DL1AB||7]", u"+3)extra[DL1AB||9]", u"+4)auto[DL1AB||10]",
                   u"+5)x [y] z[DL1AB||3]"}},
             Fall{"extra mark", 5, u'Q', false,
                  {u"+1)[vorgemerkt][DL1AB||7]", u"+2)null[DL1AB||0]", u"+3)auto[DL1AB||10]", u"+4)x [y] z[DL1AB||3]"}},
             Fall{"without marked", 5, u'Q', true, {u"+1)null[DL1AB||0]", u"+2)extra[DL1AB||9]", u"+3)x [y] z[DL1AB||3]"}},
         }) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(Liste(f.nr, f.qsls, f.vormerker), f.erwartet);
    }
    // Passed over: the sent one always, the other calls; the trace counts both.
    EXPECT_EQ(monitor.back(), u"TLabelQSLVorschlagslisteFkt.ErstelleListe 3/Fehler:6");
}

TEST_F(QSLVorschlagTest, ForeignLogbookWalksWholeTableAndEmptyImportListsNothing) {
    lb.typ = 3;
    // No SQL condition is sent, yet the same five rows come out, because the filters run on each
    // row as well.
    EXPECT_EQ(Liste(5, Char(0), false).size(), 5u);
    EXPECT_EQ(lb.erstesSQL.back(), u"");
    // Without an import file the list stays empty, even though the rows are still there.
    lb.import.clear();
    EXPECT_TRUE(Liste(5, Char(0), false).empty());
}

TEST_F(QSLVorschlagTest, SetQSLsUsesLastBracketPair) {
    // A logcheck row with the same key as the entry for number 3. The true passed to vSetQSLs has
    // it marked too.
    lb.logcheck = {{u"DL1AB", u"", u"3", u"x"}};
    TStringList ts;
    oLabelQSLVorschlagslisteFkt->ErstelleListe(lb, ts, u"DL1AB", 5, Char(0), false);
    // This entry gives no key and the next one a key that no row has. Both must be passed over
    // without a change.
    ts.Add(u"no brackets here");
    ts.Add(u"+9)gone[DL1AB||99]");
    oLabelQSLVorschlagslisteFkt->vSetQSLs(&ts, lb, true, u'J', false);
    // The entry reads "+1)[vorgemerkt][DL1AB||7]". Taking the first bracket pair would give
    // "vorgemerkt" and find no row.
    EXPECT_EQ(lb.qsos[2].marken, u"RJ");   // row text "[vorgemerkt]"
    EXPECT_EQ(lb.qsos[7].marken, u"J");    // row text "x [y] z"
    EXPECT_EQ(lb.logcheck[0].marken, u"J");
    EXPECT_EQ(lb.qsos[0].marken, u"");
    // Five listed rows and the one logcheck row make six changes.
    EXPECT_EQ(lb.changes, 6);
    // The closing bracket stands before the last opening one, so there is no pair and the key is
    // empty.
    EXPECT_EQ(TLabelQSLVorschlagslisteFkt::KeyAusEintrag(u"+1)a]b["), u"");
    // A null list is accepted and does nothing.
    oLabelQSLVorschlagslisteFkt->vSetQSLs(nullptr, lb, false, u'J', false);
}

}  // namespace
