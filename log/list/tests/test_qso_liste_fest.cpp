// The fixed rows of the overview log and the statistics list: every separator stays, the short
// date under the zone and award keys.
#include "test_qso_liste_fixture.h"

using namespace listetest;

namespace {

class QSOListeFest : public QSOListeTest {};

TEST_F(QSOListeFest, TheFixedRowKeepsEverySeparatorAndShortensTheDateUnderSomeKeys) {
    Schreibe({{u"DL1AB", u"2026-12-17"}});
    Liste(20);
    TdbQSO q(&logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
    ASSERT_TRUE(q.Erste(eKDatum, eDBLimit1, String()));
    RowRec rr{};
    rr.Ref = q.getWorkRefNr();
    struct Fall {
        Integer key;
        const char* datum;
    } const faelle[] = {{1, "17.12.2026"}, {4, "26-12-17"}, {3, "26-12-17"}, {6, "17.12.2026"}};
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.key);
        brow->SetKeyNr(static_cast<Word>(c.key), false);
        ctrl->DoBrowBuildRowUeblog(rr);
        const std::string zeile = U8(AnsiToString(rr.Row));
        // call, date, time, name, MHz, mode, locator, QSLs, QSLr, special: ten " ;", remarks last
        size_t n = 0;
        for (size_t p = zeile.find(" ;"); p != std::string::npos; p = zeile.find(" ;", p + 2)) ++n;
        EXPECT_EQ(n, 10u) << zeile;
        EXPECT_EQ(zeile.rfind("DL1AB ;", 0), 0u) << zeile;
        EXPECT_NE(zeile.find(std::string(" ;") + c.datum + " ;"), std::string::npos) << zeile;
        EXPECT_NE(zeile.find("SSB ; ;  ;  ; ;"), std::string::npos) << zeile;  // no locator, QSL marks a blank each
    }
    ctrl->DoBrowBuildRowStat(rr);
    EXPECT_NE(U8(AnsiToString(rr.Row)).find("14,2000"), std::string::npos) << U8(AnsiToString(rr.Row));
}

}  // namespace
