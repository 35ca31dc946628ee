// The progress window: updates of bars and texts, Cancel, the window heights, maxima beyond 32
// bits, the throughput chart (also with a maximum of 0 and across midnight), a close from outside,
// and the QSL manager import showing it.
#include "common/dialog_fixture.h"

#include "tables/tests/common/tabellen_ordner.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/extctrls.h"
#include "tables/districts/qsl_manager.h"
#include "tables/districts/qslm_fkt.h"
#include "ui/menus/fortschritt.h"

#include <chrono>
#include <fstream>
#include <thread>

namespace {

class Fortschritt : public DialogTest {
protected:
    // One controller per test. Init or InitMitGesamt stores the settings and Execute builds the
    // window, so the order is init, Execute, updates.
    TFortschrittWinCtrl ctrl;
    // Fetches the pointer anew at each use, because it is null before Execute and again after the
    // window was closed from outside.
    TFortschrittWinForm* F() { return ctrl.FortschrittWinForm; }
};

// Sleeps without running the message loop. Timer ticks and clicks that fall due meanwhile wait for
// the next update, which handles messages.
void Warte(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

}  // namespace

TEST_F(Fortschritt, UpdatesMoveBarsAndTextsButZeroAndEmptyKeepThem) {
    ctrl.InitMitGesamt(Application, u"Download", u"Datei", u"0 von 10", u"Gesamt", u"0 von 3", 10, 3, false, false);
    EXPECT_TRUE(ctrl.Execute());
    ASSERT_NE(F(), nullptr);
    EXPECT_TRUE(F()->Visible());
    EXPECT_EQ(F()->FormStyle(), fsStayOnTop);
    EXPECT_EQ(F()->Caption(), u"Download");
    EXPECT_TRUE(F()->fortschrittgesamt->Visible());
    EXPECT_FALSE(F()->Button1->Visible());
    bool abbruch = false;
    // The last two arguments are new maxima. Their 0 leaves the single bar at the maximum of 10
    // given to InitMitGesamt.
    ctrl.UpdateAnzeigeMitGesamt(u"datei.zip", u"4 von 10", u"", u"", 4, 1, abbruch, 0, 0);
    EXPECT_EQ(F()->fortschritteinzeln->Position(), 4);
    EXPECT_EQ(F()->fortschrittgesamt->Position(), 1);
    EXPECT_EQ(F()->lwaseinzeln->Caption(), u"datei.zip");
    EXPECT_EQ(F()->lwasgesamt->Caption(), u"Gesamt");  // empty text keeps the label
    EXPECT_EQ(F()->lanzgesamt->Caption(), u"0 von 3");
    SaveFormScreenshot(F(), u"menus_fortschritt_gesamt");
    // Position 0 and maximum 0 change nothing.
    ctrl.UpdateAnzeigeMitGesamt(u"", u"", u"", u"", 0, 0, abbruch, 0, 0);
    EXPECT_EQ(F()->fortschritteinzeln->Position(), 4);
    EXPECT_EQ(F()->fortschritteinzeln->Max(), 10);
    // A new maximum below the position: the position goes first, the maximum after.
    ctrl.UpdateAnzeige(u"", 8, abbruch, 5);
    // Position 8 still fits under the old maximum of 10. The new maximum of 5 then pulls it down
    // to 5.
    EXPECT_EQ(F()->fortschritteinzeln->Max(), 5);
    EXPECT_EQ(F()->fortschritteinzeln->Position(), 5);
    EXPECT_EQ(ctrl.ProgressmaxEinzeln, 5);
    EXPECT_FALSE(abbruch);
    EXPECT_EQ(ctrl.getProgressEinzeln(), F()->fortschritteinzeln);
    EXPECT_EQ(ctrl.GetLabelAnzGesamt(), F()->lanzgesamt);
}

TEST_F(Fortschritt, CancelIsReportedByEveryLaterUpdateAndNothingBeforeExecute) {
    ctrl.Init(Application, u"", u"Export", 100, true, false, false);
    // Starts as true so that an update that wrote false without a window would be noticed.
    bool abbruch = true;
    ctrl.UpdateAnzeige(u"x", 5, abbruch, 200);
    EXPECT_TRUE(abbruch);  // before Execute: unchanged, only the maximum is stored
    EXPECT_EQ(ctrl.ProgressmaxEinzeln, 200);
    EXPECT_EQ(ctrl.getProgressEinzeln(), nullptr);
    ctrl.Execute();
    // The empty caption passed to Init is replaced by the translated default title.
    EXPECT_EQ(F()->Caption(), Uebersetze(u"Fortschritt"));
    EXPECT_TRUE(F()->Button1->Visible());
    abbruch = false;
    ctrl.UpdateAnzeige(u"", 10, abbruch, 0);
    EXPECT_FALSE(abbruch);
    // The click waits in the queue and is handled during the next update's message handling.
    TTimer t(nullptr);
    t.SetInterval(1);
    t.OnTimer = [&](TObject*) {
        // Switching the timer off first keeps a further tick from clicking a second time.
        t.SetEnabled(false);
        kv::test::MausKlick(F()->Button1, mbLeft, 5, 5);
    };
    t.SetEnabled(true);
    // Ends as soon as the click is reported. The limit of 200 rounds makes a lost click fail the
    // test instead of hanging it. Sleeping 2 ms per round exceeds the timer interval of 1 ms.
    for (int i = 0; i < 200 && !abbruch; ++i) {
        Warte(2);
        ctrl.UpdateAnzeige(u"", 11 + i, abbruch, 0);
    }
    EXPECT_TRUE(abbruch);
    // Cleared by hand to show that the form itself remembers the click. The next update sets the
    // flag again, until ResetAbbruch clears the memory.
    abbruch = false;
    ctrl.UpdateAnzeige(u"", 50, abbruch, 0);
    EXPECT_TRUE(abbruch);
    F()->ResetAbbruch();
    ctrl.UpdateAnzeige(u"", 51, abbruch, 0);
    EXPECT_FALSE(abbruch);
}

TEST_F(Fortschritt, WithoutChartAndTotalTheWindowIsOneImageHeightShorter) {
    Integer hoehe[3];
    const Integer bild = 73;
    // Kind 0 has one bar and no chart, kind 1 adds the chart, kind 2 has the total bar instead.
    // The local controller gives each kind a newly built window.
    for (int art = 0; art < 3; ++art) {
        TFortschrittWinCtrl c;
        if (art == 2) c.InitMitGesamt(Application, u"", u"a", u"", u"b", u"", 10, 10, false, false);
        else c.Init(Application, u"", u"a", 10, false, false, art == 1);
        c.Execute();
        hoehe[art] = c.FortschrittWinForm->Height();
        EXPECT_EQ(c.FortschrittWinForm->Image1->Visible(), art == 1);
        EXPECT_EQ(c.FortschrittWinForm->Label1->Visible(), art == 1);
        SaveFormScreenshot(c.FortschrittWinForm, art == 0 ? u"menus_fortschritt_kurz" : art == 1 ? u"menus_fortschritt_grafik" : u"menus_fortschritt_zwei");
    }
    EXPECT_EQ(hoehe[0], hoehe[1] - bild);
    // The total bar needs the room as well, so this window keeps the full height although its
    // chart is hidden.
    EXPECT_EQ(hoehe[2], hoehe[1]);
}

TEST_F(Fortschritt, MaximaBeyond32BitsKeepTheBarInProportion) {
    // Cut to 32 bits, 6,000,000,000 would become 1,705,032,704, and the half, 3,000,000,000, would
    // turn negative. The values therefore have to be scaled down together before they reach the
    // bar.
    const Int64 max = 6'000'000'000LL;
    ctrl.Init(Application, u"", u"Große Tabelle", max, false, false, false);
    ctrl.Execute();
    bool abbruch = false;
    ctrl.UpdateAnzeige(u"", max / 2, abbruch, 0);
    auto* bar = F()->fortschritteinzeln;
    EXPECT_GT(bar->Max(), 0);
    // Compares the ratio because the scale of the bar is left open. The tolerance covers rounding
    // while scaling.
    EXPECT_NEAR(double(bar->Position()) / bar->Max(), 0.5, 0.01);
}

TEST_F(Fortschritt, TheChartDrawsPointsAndTheSpeedAndSurvivesAZeroMaximum) {
    ctrl.Init(Application, u"QSO-Export", u"QSOs", 1000, false, false, true);
    ctrl.Execute();
    bool abbruch = false;
    ctrl.UpdateAnzeige(u"", 0, abbruch, 0);  // restart: frame only
    const size_t start = F()->punkte.size();
    EXPECT_EQ(start, 3u);
    for (int i = 1; i <= 10; ++i) {
        // Lets measurable time pass, since the speed is computed from the time between updates.
        Warte(60);
        ctrl.UpdateAnzeige(u"", i * 100, abbruch, 0);
    }
    // Ten updates follow, but more than five new points are enough, so the result does not hang on
    // exact timing.
    EXPECT_GT(F()->punkte.size(), start + 5);
    for (const TPoint& p : F()->punkte) {
        EXPECT_GE(p.Y, 1);
        EXPECT_LE(p.Y, F()->Image1->Height() - 1);
    }
    const String speed = F()->Label1->Caption();
    // Looks for the unit only, because the number in front of it depends on how fast the machine
    // runs.
    EXPECT_NE(speed.find(Uebersetze(u"QSOs pro sec")), String::npos) << U8s(speed);
    SaveFormScreenshot(F(), u"menus_fortschritt_kurve");

    TFortschrittWinCtrl null;
    null.Init(Application, u"", u"", 0, false, false, true);
    null.Execute();
    null.UpdateAnzeige(u"", 0, abbruch, 0);
    Warte(20);
    null.UpdateAnzeige(u"", 5, abbruch, 0);  // no division by a maximum of 0
    // Still the three points of the frame: with a maximum of 0 no height can be computed, so no
    // point is added.
    EXPECT_EQ(null.FortschrittWinForm->punkte.size(), 3u);
}

TEST_F(Fortschritt, ElapsedTimesRunOnAcrossMidnight) {
    using kv::detail::MsZwischen;
    EXPECT_EQ(MsZwischen(10, 0, 0, 0, 10, 0, 1, 500), 1500);
    // The plain difference is 100 - 86,399,900 = -86,399,800 ms. Adding one day of 86,400,000 ms
    // gives 200.
    EXPECT_EQ(MsZwischen(23, 59, 59, 900, 0, 0, 0, 100), 200);
    // Equal times count as 0 and not as a full day.
    EXPECT_EQ(MsZwischen(12, 0, 0, 0, 12, 0, 0, 0), 0);
}

TEST_F(Fortschritt, AFormClosedFromOutsideIsFreedOnce) {
    ctrl.Init(Application, u"", u"", 10, false, false, false);
    ctrl.Execute();
    F()->Close();
    // Runs the pending messages first, so that a release queued by Close is done before the
    // pointer is checked.
    PumpeDialoge();
    EXPECT_EQ(F(), nullptr);
    bool abbruch = false;
    ctrl.UpdateAnzeige(u"", 3, abbruch, 0);  // no form: nothing to do
    ctrl.Bringtofront();
}

namespace {

class QSLMImport : public DialogTest {
protected:
    TTabellenOrdner tabellen{"kvmenus_qslm"};
    void SetUp() override {
        DialogTest::SetUp();
        InitDatQSLM();
    }
    void TearDown() override {
        // Undoes SetUp in reverse: the manager data are shut down before the table folder they use
        // is closed.
        DoneDatQSLM();
        tabellen.Schliesse();
        DialogTest::TearDown();
    }
};

}  // namespace

TEST_F(QSLMImport, TheQSLManagerImportShowsTheProgressWindow) {
    // A manager file of 3000 live records (dBase layout: header 193, records 47, end marker).
    std::string d(193, '\0');
    d[0] = 0x03;
    const uint32_t n = 3000;
    // The record count is stored with its low byte first: 3000 is 0x0BB8, so the bytes are B8 0B
    // 00 00.
    for (int i = 0; i < 4; ++i) d[4 + i] = static_cast<char>((n >> (8 * i)) & 0xFF);
    d[8] = static_cast<char>(193);
    d[10] = 47;
    d[192] = 0x0D;
    for (uint32_t i = 0; i < n; ++i) {
        // The leading blank is the dBase deletion mark for a live record. The running number makes
        // the calls differ, and padding to 14 puts the manager at a fixed offset.
        std::string r = " X" + std::string("DL") + std::to_string(i);
        r.resize(14, ' ');
        r += "MGR";
        r.resize(47, ' ');
        d += r;
    }
    d += '\x1A';
    const std::filesystem::path datei = tabellen.dir / "MGR.DBF";
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // import opens it.
    std::ofstream(datei, std::ios::binary) << d;

    // The window is looked at while the import runs (its updates let the message loop run).
    String titel;
    Integer max = 0, pos = 0;
    TTimer t(nullptr);
    t.SetInterval(1);
    t.OnTimer = [&](TObject*) {
        // The import creates its window itself and hands out no pointer, so the timer searches the
        // open forms for it.
        for (Integer i = 0; i < Screen->FormCount(); ++i)
            if (auto* f = dynamic_cast<TFortschrittWinForm*>(Screen->Forms(i)); f && f->Visible()) {
                titel = f->Caption();
                max = f->fortschritteinzeln->Max();
                pos = std::max(pos, f->fortschritteinzeln->Position());
                if (pos >= 2000) {
                    SaveFormScreenshot(f, u"menus_fortschritt_qslm");
                    t.SetEnabled(false);
                }
            }
    };
    t.SetEnabled(true);
    EXPECT_EQ(DatenQSLMFkt().KonvertQSLMtoAM(Utf8ToString(datei.string())), Integer(n));
    t.SetEnabled(false);
    EXPECT_EQ(titel, Uebersetze(u"Lese QSL-Manager-Daten ein"));
    EXPECT_EQ(max, 100000);
    // Asks for less than the 3000 records, because the timer sees just the positions that are
    // current when it fires.
    EXPECT_GE(pos, 1000);
    for (Integer i = 0; i < Screen->FormCount(); ++i)
        EXPECT_EQ(dynamic_cast<TFortschrittWinForm*>(Screen->Forms(i)), nullptr);  // freed after the import
}
