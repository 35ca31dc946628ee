// The DXCC award summary's view of the statistics matrix through the program's real start: the role
// is there after the start, counts a logbook's counters and is gone after the stop.
#include "apps/tests/common/laufendes_programm.h"

#include "awards/manage/dxcc_award_matrix_rolle.h"
#include "platform/rtl/classes.h"
#include "statistics/db_statistik.h"
#include "tables/prefix/prefix_finder.h"
#include "tables/prefix/prefix_record.h"
#include "tables/prefix/prefix_object.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"
#include "tables/qso/qso_tabelle.h"

#include <gtest/gtest.h>

namespace {

class StatMatrixStart : public kvtest::TLaufendesProgramm {
protected:
    void SetUp() override {
        Starte("kv_statmatrix_", [] { SetzeCtyDatei(Utf8ToString(KV_TEST_SOURCE_DIR "/data/cty/cty.csv")); });
        logbuch = Projecte().getAktProject();
        ASSERT_NE(logbuch, nullptr);
    }
    // A QSO stored and counted as the entry does it.
    void QSO(const String& call, const String& dxcc, const String& mode, const String& freq, const String& qslr) {
        TdbQSO q(&logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        q.Clear();
        q.LbSet(2, call);
        q.LbSet(1, u"2024-05-01");
        q.LbSet(28, u"12:00");
        q.LbSet(16, mode);
        q.LbSet(18, freq);
        q.LbSet(3, dxcc);
        q.LbSet(12, qslr);
        // The record is stored before it is counted. A failed Add leaves only this helper and not
        // the calling test, so the flag checks would then fail later on.
        ASSERT_TRUE(q.Add(eDBChangeStd, true));
        TdbStatistik s(eStatistikKV, logbuch, eDBFlushNein, eTreiberSQLite);
        s.StartCache(false, false);
        s.AddStatistik2(&q);
        s.EndCache(true);
    }
    // Gives the place of the prefix in the sorted list counted from 1, which is the entity number
    // DXFlag takes. Index 0 becomes 1, so 0 is left to mean that the prefix is not in the list.
    Integer Position(const String& prefix) {
        TStringList ts;
        Prefix().getPrefixListe(ts, false, true, false, false, false);
        ts.Sort();
        Integer i = -1;
        return Prefix().FindeInPrefixListe(prefix, ts, false, i) ? i + 1 : 0;
    }
    TdbProject* logbuch = nullptr;
};

TEST_F(StatMatrixStart, TheAwardSummaryCountsALogbookThroughTheStatisticsMatrix) {
    ASSERT_TRUE(DXCCAwardMatrixRolle().Registriert());
    QSO(u"DL1ABC", u"DL", u"CW", u"14.025", u"J");
    QSO(u"F1AB", u"F", u"SSB", u"7.100", String());
    // The letter passed here is the one the DL QSO carries, so DL counts as confirmed. The F QSO
    // carries none and may show only as worked.
    ASSERT_TRUE(DXCCAwardMatrix().ZaehleDXCC(logbuch, u"J"));
    const Integer dl = Position(u"DL"), f = Position(u"F");
    ASSERT_GT(dl, 0);
    ASSERT_GT(f, 0);
    // Band letters become positions from 1: e is 101 - 96 = 5 for 20 m, c is 99 - 96 = 3 for 40 m.
    const Integer b20 = u'e' - 96, b40 = u'c' - 96;
    EXPECT_TRUE(DXCCAwardMatrix().DXFlag(dl, b20, 1, true));
    // The one CW QSO on 20 m also sets row 30 and column 6, the totals over bands and modes.
    EXPECT_TRUE(DXCCAwardMatrix().DXFlag(dl, 30, 6, true));
    EXPECT_TRUE(DXCCAwardMatrix().DXFlag(f, b40, 2, false));
    EXPECT_FALSE(DXCCAwardMatrix().DXFlag(f, b40, 2, true));
    EXPECT_FALSE(DXCCAwardMatrix().DXFlag(f, b20, 2, false));
    // Outside the ranges nothing is set.
    EXPECT_FALSE(DXCCAwardMatrix().DXFlag(501, b20, 1, true));
    // Row 30 and column 6 are set for this entity above, so 31 and 7 are the first values past
    // them.
    EXPECT_FALSE(DXCCAwardMatrix().DXFlag(dl, 31, 1, true));
    EXPECT_FALSE(DXCCAwardMatrix().DXFlag(dl, b20, 7, true));
}

}  // namespace
