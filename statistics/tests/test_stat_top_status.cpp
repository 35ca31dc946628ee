// The top status window over a real logbook: the opening question, the page and position it opens
// on, the look-up of a typed name, the drawn cells, the fall-back to all bands and modes, the mini
// mode and the state it stores when it closes.
#include "test_statistik_zaehler_fixture.h"

#include "foundation/dates.h"
#include "foundation/dictionary.h"
#include "platform/sys/tests/common/temp_folder.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/comctrls_tabs.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/stdctrls.h"
#include "statistics/stat_top_status.h"
#include "tables/prefix/prefix_finder.h"
#include "tables/ref/band_table.h"
#include "tables/ref/mode_table.h"
#include "ui/widgets/qk_buttons.h"

#include <algorithm>
#include <fstream>

namespace sttest {
namespace {

// An empty qslr, the default, makes a QSO without confirmation; a letter names the kind that
// confirmed it.
TQSO Q(const char* call, const char* dxcc, const char* mode, const char* freq, const char* qslr = "") {
    return {{2, call}, {3, dxcc}, {5, "EU"}, {16, mode}, {18, freq}, {12, qslr}};
}

// Gives the window what it needs from outside: a visible caller form to minimise, a scripted reply
// to the opening question and three confirmation kinds with known letters and colours.
class TopStatus : public StatistikTest {
protected:
    void SetUp() override {
        StatistikTest::SetUp();
        recAlt = logbuch->neuRecProject();
        boxenAlt = MessageDialogHooks();
        ToSetupQSL& q = *Setups().getQSL();
        q.BestaetigtZeichen = u"JLE";
        // Kinds count from 1. Kinds 1 and 3 get colours that cannot be confused, red and blue,
        // since a TColor has red in its low byte; the pixel test relies on them.
        q.QSLbestaetigt[1] = u'J';
        q.QSLbestaetigt[2] = u'L';
        q.QSLbestaetigt[3] = u'E';
        q.QSLfarbe_gc[1] = 0x0000FF;
        q.QSLfarbe_gc[3] = 0xFF0000;
        TMessageDialogHooks h = boxenAlt;
        // Reads antwort when the question comes, so a test can change the reply between two
        // openings. The question text itself is not recorded.
        h.JaNeinFrage = [this](const String& c, const String& u, const String& f, bool vorgabe, bool) {
            fragen.push_back(U8(c) + "|" + U8(u) + "|" + (vorgabe ? "ja" : "nein"));
            (void)f;
            return antwort;
        };
        SetMessageDialogHooks(h);
        aufrufer = std::make_unique<TForm>(nullptr);
        aufrufer->SetBounds(10, 10, 300, 200);
        // Shown so that its WindowState can be followed from normal to minimised and back.
        aufrufer->Show();
    }
    void TearDown() override {
        // Hooks and caller go before the base class cleans up, so no lambda can reach this fixture
        // afterwards.
        SetFormShownHook(nullptr);
        aufrufer.reset();
        SetMessageDialogHooks(boxenAlt);
        logbuch->neuRecProject() = recAlt;
        // Closing the window stores page and position in the table, so the old record must be
        // written back, not just reset in memory.
        logbuch->Change(eDBChangeStd, u"test");
        StatistikTest::TearDown();
    }
    void Speichere(const TQSO& x) {
        auto q = QSO(x);
        ASSERT_TRUE(q->Add(eDBChangeStd, false)) << x.at(2);
        Add(x);
    }
    // Opens the window through its opener; in runs while it shows.
    void Oeffne(const std::function<void(TStatWin_&)>& in) {
        SetFormShownHook([&](TCustomForm* f) {
            auto* w = dynamic_cast<TStatWin_*>(f);
            if (!w) return;
            ++gezeigt;
            // Taken before the callback, while the caller is in the state the opener gave it.
            minimiert = aufrufer->WindowState() == wsMinimized;
            in(*w);
            w->btnEnde->Click();
        });
        ZeigeStatTopStatus(aufrufer.get(), logbuch);
        // The hook holds a reference to the parameter in, so it must not outlive this call.
        SetFormShownHook(nullptr);
    }
    std::unique_ptr<TForm> aufrufer;
    std::vector<std::string> fragen;
    // 6 is Yes, 7 is No; Yes is the default so that most openings go through.
    Integer antwort = 6;
    int gezeigt = 0;
    bool minimiert = false;
    TRecProject recAlt;
    TMessageDialogHooks boxenAlt;
};

TEST_F(TopStatus, TheOpeningAsksFirstAndTheFirstOpeningShowsTheDXCCPageCentredWithTheCallerMinimised) {
    antwort = 7;
    Oeffne([](TStatWin_&) {});
    // With No the window is not built far enough to be shown, and the question comes once, with
    // Yes as its preset.
    EXPECT_EQ(gezeigt, 0);
    ASSERT_EQ(fragen.size(), 1u);
    EXPECT_EQ(fragen[0], U8(Uebersetze(u"Statistik")) + "|" + U8(Uebersetze(u"Top-Status")) + "|ja");

    antwort = 6;
    // Zero for page and position stands for "nothing stored yet", which leads to the DXCC page and
    // the screen centre.
    logbuch->setStab2page(0);
    logbuch->setStab2posx(0);
    std::string seite;
    TPosition lage = poDesigned;
    Oeffne([&](TStatWin_& w) {
        seite = U8(w.pc->ActivePage()->Name());
        lage = w.Position();
        EXPECT_EQ(U8(w.Caption()), "Korvane  " + U8(Uebersetze(u"Top-Status")));
        SaveFormScreenshot(&w, u"stat_top_status");
    });
    EXPECT_EQ(gezeigt, 1);
    EXPECT_EQ(seite, "ptabDXCC");
    EXPECT_EQ(lage, poScreenCenter);
    EXPECT_TRUE(minimiert);
    // The caller is minimised just while the window is open; closing it brings the normal state
    // back.
    EXPECT_EQ(aufrufer->WindowState(), wsNormal);
    TdbProject p(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
    ASSERT_TRUE(p.FindeNr(logbuch->autore()));
    // The stored page counts from 1: seiten[0] is saved as 1, which keeps 0 free for the first
    // opening.
    EXPECT_EQ(p.stab2page(), 1);

    // A stored position off the monitor becomes 0 on that axis.
    logbuch->setStab2posx(100000);
    logbuch->setStab2posy(40);
    Integer links = -1, oben = -1;
    Oeffne([&](TStatWin_& w) {
        links = w.Left();
        oben = w.Top();
    });
    EXPECT_EQ(links, 0);
    EXPECT_EQ(oben, 40);
}

TEST_F(TopStatus, ACallTypedOnTheDXCCPageShowsItsCountryAndItsGridSplitByTheKinds) {
    // The two CW QSOs near 14 MHz share a cell and confirm it by different kinds, J and E. The SSB
    // QSO on 7 MHz falls into another cell and is unconfirmed.
    Speichere(Q("DL1AA", "DL", "CW", "14.025", "J"));
    Speichere(Q("DL2AA", "DL", "CW", "14.030", "E"));
    Speichere(Q("DL3AA", "DL", "SSB", "7.080"));
    // Built directly instead of through the opener, so there is no question and no hook, and the
    // test can work with the window step by step.
    TStatWin_ w(nullptr, logbuch);
    w.Show();
    w.pc->SetActivePage(w.seiten[0]);
    w.edits[0]->SetText(u"DL1AB");
    w.Anzeigen(0);
    TdbPrefix pf(ePrefix);
    // The expected name is read from the prefix table, so the test does not depend on how that
    // table spells it. FindeDXCC returns 0 on success.
    ASSERT_EQ(pf.FindeDXCC(u"DL", true), 0);
    EXPECT_EQ(U8(w.namen[0]->Caption()), U8(pf.Country()));
    const Integer b20 = Baender().BandC2Index(u'e'), cw = 0;
    ASSERT_EQ(w.BA[0][size_t(b20)][cw], 110);
    // The grid: kind 1 left, kind 3 right.
    Integer n = 0;
    // Hidden bands take no room in the drawing, so the drawn column is the number of visible bands
    // before 20 m, not the band index.
    for (Integer b = 0; b < b20; ++b) n += w.bb[size_t(b)] ? 1 : 0;
    TRect q = w.Quadrat(n, 2);
    const Integer oben = 0;
    TCanvas& c = w.bild->Canvas();
    const Integer y = oben + (q.Top + q.Bottom) / 2;
    // Both points lie one pixel inside the square. Right is exclusive, so with Left 10 and Right
    // 20 the last pixel is 19 and the one read is 18.
    EXPECT_EQ(c.Pixels(q.Left + 1, y), 0x0000FF);
    EXPECT_EQ(c.Pixels(q.Right - 2, y), 0xFF0000);
    SaveFormScreenshot(&w, u"stat_top_status_dxcc");
    // Names that are SQL to a careless statement find nothing and leave the label empty.
    for (const char16_t* s : {u"A'01", u"%"}) {
        // Label and grid still hold the result for DL1AB, so empty values here also show that a
        // failed look-up clears the old display.
        w.edits[0]->SetText(s);
        w.Anzeigen(0);
        EXPECT_EQ(U8(w.namen[0]->Caption()), "") << U8(s);
        for (const auto& band : w.BA[0])
            for (Byte v : band) EXPECT_EQ(v, 0);
    }
}

TEST_F(TopStatus, ALogbookLeavingEveryBandOutShowsAllBandsAndModePositions) {
    TdbProjectBase& p = *logbuch;
    // These 23 switches are negative, so true leaves the band out. The list goes through member
    // pointers because there is one setter per band.
    for (auto setze : {&TdbProjectBase::setStabn3c, &TdbProjectBase::setStabn6c, &TdbProjectBase::setStabn9c,
                       &TdbProjectBase::setStabn13c, &TdbProjectBase::setStabn23c, &TdbProjectBase::setStabn33c,
                       &TdbProjectBase::setStabn70c_, &TdbProjectBase::setStabn1p25m, &TdbProjectBase::setStabn2m,
                       &TdbProjectBase::setStabn4m, &TdbProjectBase::setStabn6m, &TdbProjectBase::setStabn10m,
                       &TdbProjectBase::setStabn12m, &TdbProjectBase::setStabn15m, &TdbProjectBase::setStabn17m,
                       &TdbProjectBase::setStabn20m, &TdbProjectBase::setStabn30m, &TdbProjectBase::setStabn40m,
                       &TdbProjectBase::setStabn60m, &TdbProjectBase::setStabn80m, &TdbProjectBase::setStabn160m,
                       &TdbProjectBase::setStabn630m, &TdbProjectBase::setStabn2189m})
        (p.*setze)(true);
    // These three are positive and need false for the same effect. A single band left on would
    // mean that the selection is not empty.
    p.setStab0p6c(false);
    p.set_stab1p2c(false);
    p.setStab8m(false);
    // Nothing has been written to the table: the window works from the logbook object it is given,
    // and the counts are ready after construction.
    TStatWin_ w(nullptr, logbuch);
    Integer baender = 0, modi = 0;
    for (bool b : w.bb) baender += b;
    for (bool m : w.mm) modi += m;
    // 23 negative and 3 positive switches make 26 bands. The mode switches were not touched, yet
    // their 30 positions must come up as well.
    EXPECT_EQ(baender, 26);
    EXPECT_EQ(modi, 30);
}

TEST_F(TopStatus, MiniModeDrawsSmallWithShortTabsAndStoresItsOwnPosition) {
    Setups().getWeitere()->DOK = u"DOK";
    logbuch->setStab3posx(0);
    std::vector<std::string> tabs;
    std::string schrift;
    Integer groesse = 0;
    // The start values differ from the expected ones (visible instead of hidden, -1 instead of 0),
    // so a callback that did not run fails the test.
    bool unten = true;
    TFormBorderStyle rahmen = bsNone;
    Integer reiterNormal = -1, reiterMini = 0, iota = 0;
    std::vector<Integer> reiterBreiten;
    Oeffne([&](TStatWin_& w) {
        // Read before the switch: 0 is the page control's own setting for tabs sized by their
        // captions.
        reiterNormal = PageControlTabWidth(w.pc);
        w.btnMini->Click();
        // Every tab as wide as "iota" in the small print and 4 pixels, or the widest short caption.
        reiterMini = PageControlTabWidth(w.pc);
        iota = w.bild->Canvas().TextWidth(u"iota");
        // Measured after the switch, so captions and font are those of the mini mode. If "iota"
        // took 20 pixels and no caption were wider, the expected width would be 24.
        for (TTabSheet* s : w.seiten) iota = std::max<Integer>(iota, w.bild->Canvas().TextWidth(s->Caption()));
        iota += 4;
        // Lets the tab control lay itself out again; TabRect is read right after this.
        Application->ProcessMessages();
        for (TTabSheet* s : w.seiten)
            if (s->TabVisible()) reiterBreiten.push_back(w.pc->TabRect(s->TabIndex()).Width());
        for (TTabSheet* s : w.seiten) tabs.push_back(U8(s->Caption()));
        schrift = U8(w.Font().Name());
        groesse = w.Font().Size();
        unten = w.panelUnten->Visible();
        rahmen = w.BorderStyle();
        SaveFormScreenshot(&w, u"stat_top_status_mini");
        // Moved before btnEnde is clicked, because the position is stored on closing. It must
        // arrive in stab3posx and stab3posy, apart from the normal mode's stab2 fields.
        w.SetBounds(120, 80, w.Width(), w.Height());
    });
    EXPECT_EQ(tabs, (std::vector<std::string>{"dxcc", "dok", "wae", "cq", "iota", "us", "loc"}));
    EXPECT_EQ(reiterNormal, 0);
    EXPECT_EQ(reiterMini, iota);
    EXPECT_EQ(reiterBreiten, std::vector<Integer>(reiterBreiten.size(), iota));
    // With no visible tab the comparison above would hold between two empty vectors, so this rules
    // that out.
    EXPECT_FALSE(reiterBreiten.empty());
    EXPECT_EQ(schrift, "Small Fonts");
    EXPECT_EQ(groesse, 7);
    EXPECT_FALSE(unten);
    EXPECT_EQ(rahmen, bsSizeToolWin);
    TdbProject p(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
    ASSERT_TRUE(p.FindeNr(logbuch->autore()));
    EXPECT_EQ(p.stab3posx(), 120);
    EXPECT_EQ(p.stab3posy(), 80);
}

// A call of an entity that has ended resolves to it and names it "(deleted)"; the help button
// opens the window's help page, and without a help file it says that help is not there.
TEST_F(TopStatus, ADeletedEntityIsNamedDeletedAndTheHelpButtonOpensTheWindowsPage) {
    // The end date belongs to shared prefix data, so it is remembered here and put back further
    // down.
    Integer bisAlt = 0;
    {
        TdbPrefix p(ePrefix);
        ASSERT_EQ(p.FindeDXCC(u"OE", false), 0);
        bisAlt = p.bis();
        // Ten days in the past, so the entity has ended by the time the window looks it up.
        p.SetBis(Dates().Today() - 10);
        ASSERT_TRUE(p.Change(eDBChangeStd));
    }
    Speichere(Q("OE1AB", "OE", "CW", "14.025"));
    std::string name;
    Byte zelle = 0;
    {
        TStatWin_ w(nullptr, logbuch);
        w.Show();
        w.pc->SetActivePage(w.seiten[0]);
        // A different call from the stored OE1AB: the country comes from the prefix, not from
        // finding this call in the log.
        w.edits[0]->SetText(u"OE1XY");
        w.Anzeigen(0);
        name = U8(w.namen[0]->Caption());
        zelle = w.BA[0][size_t(Baender().BandC2Index(u'e'))][0];
    }
    {
        TdbPrefix p(ePrefix);
        ASSERT_EQ(p.FindeDXCC(u"OE", false), 0);
        // Done after the window is gone and before the name is compared, so the check cannot leave
        // the entity ended.
        p.SetBis(bisAlt);
        ASSERT_TRUE(p.Change(eDBChangeStd));
        EXPECT_EQ(name, U8(p.Country() + u" (deleted)"));
    }
    // One unconfirmed QSO gives 1, in contrast to the confirmed cell of the DXCC test.
    EXPECT_EQ(zelle, 1);  // the grid of the entity's code "OE"

    std::vector<std::string> hinweise;
    TMessageDialogHooks h = MessageDialogHooks();
    h.Hinweis = [&](const String&, const String&, const String& t, bool, bool) {
        hinweise.push_back(U8(t));
        return false;
    };
    SetMessageDialogHooks(h);
    std::vector<String> geoeffnet;
    SetHelpOpener([&](const String& url) {
        geoeffnet.push_back(url);
        return true;
    });
    const String altDatei = Application->HelpFile();
    kvtest::TempFolder dir;
    {
        std::ofstream map(dir / "helpmap.txt");
        map << "300100006=top_status.html\n";
    }
    {
        TStatWin_ w(nullptr, logbuch);
        EXPECT_EQ(w.HelpContext(), 300100006);
        Application->SetHelpFile(Utf8ToString(dir / "kv.chm"));
        w.btnHilfe->Click();
        // The same window and button with the help file taken away, so the difference between the
        // two clicks comes from the setting alone.
        Application->SetHelpFile(u"");
        w.btnHilfe->Click();
    }
    Application->SetHelpFile(altDatei);
    SetHelpOpener({});
    ASSERT_EQ(geoeffnet.size(), 1u);
    EXPECT_NE(U8(geoeffnet[0]).find("top_status.html"), std::string::npos) << U8(geoeffnet[0]);
    // One page and one notice from two clicks: the first click gave no notice and the second
    // opened nothing.
    ASSERT_EQ(hinweise.size(), 1u);
    EXPECT_NE(hinweise[0].find(U8(Uebersetze(u"Hilfe"))), std::string::npos) << hinweise[0];
}

}  // namespace
}  // namespace sttest
