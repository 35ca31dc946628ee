// The statistics table window: its captions from the QSO or the preset record, the panel kind of
// each opening, its size rule, the values one timer tick after a new showing, the tab kept on
// closing, and its help key.
#include "test_statistik_zaehler_fixture.h"

#include "foundation/dictionary.h"
#include "platform/rtl/mainthread.h"
#include "platform/sys/tests/common/temp_folder.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/messages.h"
#include "statistics/stat_win_alle.h"
#include "tables/prefix/prefix_finder.h"

#include <chrono>
#include <fstream>
#include <thread>

namespace sttest {
namespace {

// Each test builds its own window from a QSO or a preset record and asks it for the data its panel
// would receive. The window holds a pointer to the fixture's logbook, so it must not outlive it.
class StatWinAlleTest : public StatistikTest {
protected:
    // The window goes first, while the logbook still exists. The help opener is cleared because
    // the one set below captures a local vector by reference, which is gone once its test ends.
    void TearDown() override {
        fenster.reset();
        SetHelpOpener({});
        StatistikTest::TearDown();
    }
    // Runs the message loop for at least one pass and then until the deadline. Queued main-thread
    // calls and timer messages are handled here, so without it nothing that waits for a tick would
    // happen in a test.
    static void Pumpe(int ms = 30) {
        const auto ende = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        do {
            while (CheckSynchronize(0)) {
            }
            Application->ProcessMessages();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        } while (std::chrono::steady_clock::now() < ende);
    }
    // Asks through the same handler that serves the table panel. The record starts at its
    // defaults, so a field the window leaves alone reads as empty.
    TaktStatRec Daten(enumStatTyp e) {
        TaktStatRec r;
        fenster->qkStatTabelleGetDaten(e, r, false);
        return r;
    }
    std::unique_ptr<TStatWinAlle> fenster;
};

TEST_F(StatWinAlleTest, TheDxccCaptionNamesAKnownCountryAndKeepsAnUnknownCode) {
    auto q = QSO({{2, "DL1ABC"}, {3, "DL"}, {10, "EU-005"}});
    fenster = std::make_unique<TStatWinAlle>(q.get(), logbuch, stDXCC, TaktStatRec{}, false);
    EXPECT_EQ(fenster->PanelTyp(), eStatTabStatistikQSO);
    TdbPrefix p(ePrefix);
    ASSERT_EQ(p.FindeDXCC(u"DL", true), 0);
    const TaktStatRec r = Daten(stDXCC);
    EXPECT_EQ(U8(r.statname), "DL");
    // The country is read from the prefix table instead of being written out, so the expectation
    // follows the table's own spelling.
    EXPECT_EQ(U8(r.caption), U8(u"DL (" + p.Country() + u")"));
    EXPECT_EQ(r.projectFest, logbuch);
    auto u = QSO({{2, "DL1ABC"}, {3, "QQQ"}});
    // Reuses the existing window with a new QSO instead of building another one.
    fenster->InitMitDaten(u.get(), logbuch, stDXCC, TaktStatRec{}, false);
    // Stands in for the timer tick: while this flag is set the window hands out no values, and
    // this test never shows the window or pumps messages.
    fenster->datennichtok = false;
    EXPECT_EQ(U8(Daten(stDXCC).caption), "QQQ");
    EXPECT_EQ(U8(Daten(stCall).caption), "DL1ABC");
}

TEST_F(StatWinAlleTest, AClusterOpeningTakesNameAndCountryFromThePreset) {
    TaktStatRec v;
    v.statname = u"DL";
    v.dxcc = u"DL";
    v.bandcode = u'e';
    // Without a QSO the name, country and band code come from the preset. The last argument
    // selects the cluster panel; the same preset with false gives the plain statistics panel
    // below.
    fenster = std::make_unique<TStatWinAlle>(nullptr, logbuch, stWAE, v, true);
    EXPECT_EQ(fenster->PanelTyp(), eStatTabClusterEine);
    const TaktStatRec r = Daten(stWAE);
    EXPECT_EQ(U8(r.statname), "DL");
    EXPECT_EQ(r.bandcode, u'e');
    TdbPrefix p(ePrefix);
    ASSERT_EQ(p.FindeDXCC(u"DL", true), 0);
    EXPECT_EQ(U8(r.caption), U8(u"DL (" + p.Country() + u")"));
    fenster->InitMitDaten(nullptr, logbuch, stDXCC, v, false);
    EXPECT_EQ(fenster->PanelTyp(), eStatTabStatistikEine);
}

// A kept window shows the panel without values first and fills them one timer tick later; its
// width is at least 440 scaled units and follows a wider panel exactly.
TEST_F(StatWinAlleTest, AKeptWindowFillsItsValuesOneTickAfterTheShowAndSizesToThePanel) {
    auto q = QSO({{2, "DL1ABC"}, {3, "DL"}});
    fenster = std::make_unique<TStatWinAlle>(q.get(), logbuch, stDXCC, TaktStatRec{}, false);
    // The second initialisation is what makes this a kept window: it sets the flag that holds the
    // values back, as the empty caption confirms.
    fenster->InitMitDaten(q.get(), logbuch, stDXCC, TaktStatRec{}, false);
    EXPECT_TRUE(fenster->datennichtok);
    EXPECT_TRUE(Daten(stDXCC).caption.empty());
    fenster->Show();
    // Showing alone does not fill the values, so the flag must still be set here; the tick arrives
    // while messages are pumped.
    EXPECT_TRUE(fenster->datennichtok);
    Pumpe(80);
    EXPECT_FALSE(fenster->datennichtok);
    EXPECT_EQ(U8(Daten(stDXCC).statname), "DL");
    EXPECT_EQ(fenster->ClientWidth(), std::max(fenster->panelBreite, fenster->Wert2ScreenX(440, eFontFaktorWidth)));
    EXPECT_EQ(fenster->ClientHeight(), fenster->panelHoehe);
    // The screenshot is taken when the environment variable is set and not empty, so an ordinary
    // run writes no picture.
    if (const char* env = std::getenv("KORVANE_SCREENS"); env && *env) EXPECT_TRUE(SaveFormScreenshot(fenster.get(), u"stat_win_alle"));
    fenster->Close();
}

TEST_F(StatWinAlleTest, ClosingKeepsTheTabAndF1OpensItsHelp) {
    auto q = QSO({{2, "DL1ABC"}, {3, "DL"}, {10, "EU-005"}});
    fenster = std::make_unique<TStatWinAlle>(q.get(), logbuch, stIOTA, TaktStatRec{}, false);
    EXPECT_EQ(U8(fenster->Caption()), U8(Uebersetze(u"Statistik-Tabellen")));
    EXPECT_EQ(fenster->HelpContext(), 300100005);
    fenster->Show();
    Pumpe();
    // The tab is changed on the panel, not on the window; closing has to carry it over into the
    // window's own field.
    fenster->qkStatTabelle->Reiter = stIOTA;
    fenster->Close();
    EXPECT_EQ(fenster->Reiter, stIOTA);
    kvtest::TempFolder dir;
    {
        // The inner block closes the stream, so the map is completely on disk before the help key
        // looks it up.
        std::ofstream map(dir / "helpmap.txt");
        map << "300100005=stat_tabellen.html\n";
    }
    const String altDatei = Application->HelpFile();
    Application->SetHelpFile(Utf8ToString(dir / "kv.chm"));
    std::vector<String> hilfe;
    SetHelpOpener([&](const String& url) {
        hilfe.push_back(url);
        return true;
    });
    Word key = VK_F1;
    ASSERT_TRUE(fenster->OnKeyDown);
    fenster->OnKeyDown(fenster.get(), key, 0);
    // A key set to 0 counts as handled, so nothing further reacts to F1.
    EXPECT_EQ(key, 0);
    ASSERT_EQ(hilfe.size(), 1u);
    EXPECT_NE(U8(hilfe[0]).find("stat_tabellen.html"), std::string::npos) << U8(hilfe[0]);
    Application->SetHelpFile(altDatei);
}

}  // namespace
}  // namespace sttest
