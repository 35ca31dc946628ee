/*
 * Checks the search for an already stored QSO with the same call and mode whose time lies within a
 * tolerance in minutes. Each test stores its QSOs through the helper qso and then calls
 * SearchCallDatumUTCminuteModeBand, which returns whether one was found and leaves it as the
 * current record of the TdbQSO. The first test covers the limits of the window, the second which
 * QSO wins when several lie inside it.
 */
#include "tables/qso/qso_suchen.h"

#include "platform/rtl/textconv.h"
#include "storage/sqlite/sqlite_connections.h"
#include "storage/storage_hooks.h"
#include "tables/qso/qso_matcher.h"
#include "test_qso_projekt.h"
#include "common/tabellen_ordner.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

class QsoDublettenTest : public ::testing::Test {
protected:
    void SetUp() override {
        InitDatQSO();
        InitMatchQSO();
    }
    // Ends the modules in the reverse order of SetUp; the folder is closed last, after the test's
    // own TdbQSO is gone.
    void TearDown() override {
        DoneMatchQSO();
        DoneDatQSO();
        tmp_.Schliesse();
    }
    // Mode and frequency are the same for each QSO, so only call, date and time decide a search.
    void qso(TdbQSO& t, const String& call, const String& datum, const String& zeit) {
        t.Clear();
        t.LbSet(2, call);
        t.LbSet(1, datum);
        // An empty time leaves field 28 unset, which gives a QSO stored without a time.
        if (!zeit.empty()) t.LbSet(28, zeit);
        t.LbSet(16, u"CW");
        t.LbSet(18, u"14.025");
        ASSERT_TRUE(t.Add(eDBChangeStd, false));
    }
    TTabellenOrdner tmp_{"kvdup"};
    std::filesystem::path& dir_ = tmp_.dir;
    String& ordner = tmp_.ordner;
    TTestProjekt projekt;
};

TEST_F(QsoDublettenTest, ToleranceWindowInMinutesAcrossMidnight) {
    TdbQSO t(&projekt, eLbLog, eDBFlushNein, eTreiberSQLite);
    ASSERT_TRUE(t.istOffen());
    // The calls are all different, so a search can only meet the one QSO meant for it.
    qso(t, u"DL1ABC", u"25.12.2024", u"00:02");
    qso(t, u"F5AA", u"24.12.2024", u"23:54");
    qso(t, u"G4BBB", u"24.12.2024", u"23:52");
    qso(t, u"K1ABC", u"24.12.2024", u"09:05");
    qso(t, u"OE3ZZ", u"24.12.2024", u"");
    qso(t, u"DL2XYZ", u"24.12.2024", u"12:00");
    struct C {
        const char16_t *call, *datum, *utc;
        Integer tol;
        bool gefunden;
    };
    // The limit itself belongs to the window. From 23:58, the QSO at 00:02 on the next day and the
    // one at 23:54 are 4 minutes away and found with 5, the one at 23:52 is 6 away and not. From
    // 09:05, 10:30 is 85 minutes and inside 90, 10:36 is 91 and outside. Seconds do not count:
    // 12:00:30 is the minute 12:00.
    const C faelle[] = {
        {u"DL1ABC", u"24.12.2024", u"23:58", 5, true},    // next day
        {u"F5AA", u"24.12.2024", u"23:58", 5, true},
        {u"G4BBB", u"24.12.2024", u"23:58", 5, false},
        {u"F5AA", u"2024-12-25", u"00:01", 7, true},      // previous day
        {u"F5AA", u"25.12.2024", u"00:01", 6, false},
        {u"K1ABC", u"24.12.2024", u"10:30", 90, true},    // more than an hour
        {u"K1ABC", u"24.12.2024", u"10:36", 90, false},
        {u"K1ABC", u"24.12.2024", u"09:05", 0, true},
        {u"K1ABC", u"24.12.2024", u"09:06", 0, false},
        {u"OE3ZZ", u"24.12.2024", u"00:00", 0, true},     // stored without a time
        {u"DL2XYZ", u"24.12.2024", u"12:00:30", 0, true},
        {u"DL2XYZ/3", u"24.12.2024", u"12:00", 0, true},  // call without its "/digit"
        {u"DL2XYZ", u"24.12.2024", u"25:00", 5, false},   // no valid time
        {u"DL2XYZ", u"kein Datum", u"12:00", 5, false},
    };
    for (const C& c : faelle) {
        EXPECT_EQ(SearchCallDatumUTCminuteModeBand(t, c.call, c.datum, c.utc, u"CW", u"", eDBLimit1, c.tol), c.gefunden)
            << StringToUtf8(c.call) << " " << StringToUtf8(c.utc) << " " << c.tol;
        if (c.gefunden) {
            // Read only after a hit, when t stands on the QSO found. Six characters cut "DL2XYZ/3"
            // to the stored "DL2XYZ" and leave the other calls whole.
            EXPECT_EQ(Strings().trim(t.LbGet(2)), String(c.call).substr(0, 6));
        }
    }
    // The same call, date and minute were found above with CW, so the mode alone makes this search
    // fail.
    EXPECT_FALSE(SearchCallDatumUTCminuteModeBand(t, u"K1ABC", u"24.12.2024", u"09:05", u"SSB", u"", eDBLimit1, 0));
}

// The QSO of the same minute before an earlier stored one of the window, whichever way the search
// begins (it begins with the window until one finds a QSO of its minute, then with the minute until
// one finds nothing).
TEST_F(QsoDublettenTest, TheQSOOfTheSameMinuteComesBeforeOneOfTheWindow) {
    TdbQSO t(&projekt, eLbLog, eDBFlushNein, eTreiberSQLite);
    ASSERT_TRUE(t.istOffen());
    qso(t, u"DL5AA", u"24.12.2024", u"12:03");
    qso(t, u"DL5AA", u"24.12.2024", u"12:05");
    struct C {
        const char16_t* utc;
        bool gefunden;
        const char16_t* zeit;  // of the QSO found
    };
    // The order of the cases matters, because a search begins according to how the ones before it
    // ended. At 12:05 both QSOs lie in the window and the exact minute wins; at 12:04 neither is
    // exact and 12:03 comes first. At 12:08, 12:03 is just 5 minutes away; at 12:09 it is 6 away
    // and only 12:05 remains.
    const C faelle[] = {
        {u"12:04", true, u"12:03"}, {u"12:05", true, u"12:05"}, {u"12:05", true, u"12:05"}, {u"12:04", true, u"12:03"},
        {u"12:20", false, u""},     {u"12:05", true, u"12:05"}, {u"12:08", true, u"12:03"}, {u"12:09", true, u"12:05"},
        {u"12:11", false, u""},
    };
    for (const C& c : faelle) {
        SCOPED_TRACE(StringToUtf8(c.utc));
        // Stops at the first mismatch, as later cases build on the searches before them.
        ASSERT_EQ(SearchCallDatumUTCminuteModeBand(t, u"DL5AA", u"24.12.2024", c.utc, u"CW", u"", eDBLimit1, 5),
                  c.gefunden);
        // The time was set through field 28 and is read through field 44, cut to hours and
        // minutes.
        if (c.gefunden) EXPECT_EQ(StringToUtf8(t.LbGet(44)).substr(0, 5), StringToUtf8(c.zeit));
    }
}

}  // namespace
