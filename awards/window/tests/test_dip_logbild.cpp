// The log picture of the selection panel: the cell size for the picture and the log, the batch of
// a run, the colour of a QSO by the first list holding it, and the run's painter on a picture
// prepared over a real (empty) logbook table.
#include "common/fenster_umgebung.h"

#include "awards/window/dip_auswahllauf.h"
#include "awards/window/dip_logbild.h"
#include "tables/projects/project.h"
#include "tables/qso/qso_tabelle.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(DipLogBild, TheCellIsTheLargestOfTenDownToOneThatHoldsTheLogAndTheBatchIsAFiveHundredth) {
    struct Fall {
        Integer w, h, qsos, zelle;
    };
    const Fall faelle[] = {
        {600, 300, 0, 10},        // an empty log: cells of 10
        {600, 300, 1800, 10},     // 60 x 30 cells of 10 hold it exactly
        {600, 300, 1801, 9},      // one more: 66 x 33
        {600, 300, 180000, 1},    // one pixel per QSO
        {600, 300, 180001, 1},    // more QSOs than pixels: still 1, rows run below the picture
    };
    for (const Fall& f : faelle) EXPECT_EQ(DipLogZellengroesse(f.w, f.h, f.qsos), f.zelle) << f.qsos;
    EXPECT_EQ(DipLogStapel(0), 1);
    EXPECT_EQ(DipLogStapel(499), 1);
    EXPECT_EQ(DipLogStapel(1300), 3);
    EXPECT_EQ(DipLogStapel(50000), 100);
}

TEST(DipLogBild, AQSOTakesTheColourOfTheFirstListHoldingItAndUnlistedGreyIsLighterDuringARun) {
    TDipLogBild b;
    for (auto& l : b.Schluessel) {
        l = std::make_unique<TStringList>();
        l->SetSorted(true);
    }
    b.Schluessel[0]->Add(u"7");  // preselection
    b.Schluessel[3]->Add(u"7");  // and confirmed
    b.Schluessel[3]->Add(u"8");
    b.Schluessel[5]->Add(u"8");  // marked and confirmed
    b.Schluessel[5]->Add(u"9");  // marked only
    EXPECT_EQ(b.Farbe(u"7", false), clYellow);
    EXPECT_EQ(b.Farbe(u"8", false), clGreen);
    EXPECT_EQ(b.Farbe(u"9", false), clNavy);
    EXPECT_EQ(b.Farbe(u"10", true), TColor(0xCCCCCC));  // (204, 204, 204)
    EXPECT_NE(b.Farbe(u"10", false), b.Farbe(u"10", true));
}

TEST(DipLogBild, AnEmptyLogGetsOnlyTheRowLinesAndTheRunPaintsRunsBehindAFuchsiaCursor) {
    TdbProject* lb = kv::test::DiplomLogbuch();
    ASSERT_NE(lb, nullptr);
    TdbQSO q(&lb->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
    q.LeereTabelle(false);
    TDipLogBild b;
    b.InitAnzeige(&q, 100, 50);
    ASSERT_NE(b.Bild(), nullptr);
    EXPECT_EQ(b.qsoanz, 0);
    EXPECT_EQ(b.anzwidth, 10);
    TCanvas& c = b.Bild()->Canvas();
    for (Integer y : {9, 19, 29, 39, 49}) EXPECT_EQ(c.Pixels(50, y), clGray) << y;
    EXPECT_EQ(c.Pixels(50, 5), clWhite);

    // A run of batch 2: the first cell shows the cursor, a pending run is painted when its colour
    // changes or the batch is full.
    b.StarteLauf(2);
    b.ZeichneZelle(clNavy);
    EXPECT_EQ(c.Pixels(5, 5), clFuchsia);
    b.ZeichneZelle(clNavy);
    b.ZeichneZelle(clRed);  // batch full: the two navy cells are painted
    EXPECT_EQ(c.Pixels(5, 5), clNavy);
    EXPECT_EQ(c.Pixels(15, 5), clNavy);
    EXPECT_EQ(c.Pixels(25, 5), clFuchsia);
    b.SchliesseLauf();
    EXPECT_EQ(c.Pixels(25, 5), clRed);
    // The row lines stay visible below each cell.
    EXPECT_EQ(c.Pixels(5, 9), clGray);
}

}  // namespace

namespace {

// The run's mark list: a station's QSOs stand together as "CALL;ref" entries, so the QSOs worked
// portable and plain are two entries, and unmarking one takes only its own.
TEST(DipMarkenListe, AStationsQSOsAreSeparateEntriesAndEachModeTouchesOnlyItsOwn) {
    TDipMarkenListe m;
    m.Setze(u"DL1ABC", 12, 3);
    m.Setze(u"DL1ABC", 7, 3);
    m.Setze(u"DL1ABC", 7, 3);  // marked twice: one entry
    m.Setze(u"F5XYZ", 3, 3);
    EXPECT_EQ(m.Anzahl(), 3);
    EXPECT_EQ(m.AnzahlStation(u"DL1ABC"), 2);
    m.Setze(u"DL1ABC", 12, 4);
    EXPECT_TRUE(m.Hat(u"DL1ABC", 7));
    EXPECT_FALSE(m.Hat(u"DL1ABC", 12));
    // Toggling twice leaves it as it was.
    m.Setze(u"F5XYZ", 3, 1);
    EXPECT_FALSE(m.Hat(u"F5XYZ", 3));
    m.Setze(u"F5XYZ", 3, 1);
    EXPECT_TRUE(m.Hat(u"F5XYZ", 3));
    std::set<Integer> refs;
    for (Integer i = 0; i < m.Anzahl(); ++i) refs.insert(m.Ref(i));
    EXPECT_EQ(refs, (std::set<Integer>{3, 7}));
}

}  // namespace
