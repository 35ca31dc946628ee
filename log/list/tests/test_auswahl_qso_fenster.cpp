// The face of the QSO selection window: the stored arrangement and geometry, the title strip and
// spacer of the embedded window, the counters of a wide window, the column widths.
#include "test_auswahl_qso_fixture.h"

#include "foundation/registry_strings.h"

#include <cmath>

namespace {

using namespace auswahltest;

// Each test runs against settings that outlive the window, so the fixture saves them, lets the
// test change them and puts them back. SetzeLL writes an arrangement into the label record before
// a window opens, and Fenster then builds the window on that same record. Gespeichert reads the
// row back through a record object of its own, so a check sees what reached the table and not what
// label still holds in memory.
class AuswahlFensterTest : public AuswahlQSOTest {
protected:
    void SetUp() override {
        AuswahlQSOTest::SetUp();
        // Copied by value, because tests overwrite the live layout through setLayout and TearDown
        // needs the old one.
        layoutAlt_ = *Setups().getLayout();
        SchreibeRegistryString(u"KV", u"7", u"auswqso", String(), 0);  // no stored position
    }
    void TearDown() override {
        SchreibeRegistryString(u"KV", u"7", u"auswqso", String(), 0);
        Setups().setLayout(layoutAlt_);
        AuswahlQSOTest::TearDown();
    }
    ToSetupLayout layoutAlt_;
    // Reads the whole block, lets f change single fields and writes it back, so fields f doesn't
    // touch keep their values. A failed ASSERT leaves only this helper, not the calling test.
    void SetzeLL(const std::function<void(TLZuvuzev&)>& f) {
        TLZuvuzev ll = label->getLL_();
        f(ll);
        label->setLL(ll);
        ASSERT_TRUE(label->Change(eDBChangeStd, u"test"));
    }
    TLZuvuzev Gespeichert() {
        TdbProject p(eProjectLabel, 0, eDBFlushNein, eTreiberSQLite);
        EXPECT_TRUE(p.FindeGruppeName(u"QSL", u"Auswahltest", 0));
        return p.getLL_();
    }
};

TEST_F(AuswahlFensterTest, StoredArrangementOpensSideBySideAndAMaximisedWindowReopensMaximised) {
    SetzeLL([](TLZuvuzev& ll) {
        ll.waagerecht = 1;
        ll.maximized = 1;
    });
    Tauswahlqso& w = Fenster();
    // The stored 1 comes back as 0 once the window has opened. The int{} makes a copy, since the
    // checks take their arguments by reference and these are packed fields.
    EXPECT_EQ(int{Gespeichert().waagerecht}, 0);
    EXPECT_EQ(w.WindowState(), wsMaximized);
    EXPECT_EQ(w.panelBrowLinks->Align(), alLeft);
    EXPECT_EQ(w.PanelBrowRechts->Align(), alRight);
    // Closed in normal state, the geometry and the list widths are stored.
    fenster.reset();
    // The first window is gone before the record changes, because both windows work on the same
    // label object.
    SetzeLL([](TLZuvuzev& ll) { ll.maximized = 0; });
    Tauswahlqso& n = Fenster();
    n.SetWindowState(wsNormal);
    n.SetBounds(30, 40, 1100, 760);
    n.pFormResize();
    n.SpeichereFensterzustand();
    const TLZuvuzev ll = Gespeichert();
    EXPECT_EQ(int{ll.maximized}, 0);
    EXPECT_EQ(int{ll.MWidth_alt}, 1100);
    EXPECT_EQ(int{ll.MHeight_alt}, 760);
    // The stored width leaves out the panel's left margin, so it is smaller than Width() by that
    // amount.
    EXPECT_EQ(int{ll.LinksWidth}, n.panelBrowLinks->Width() - n.panelBrowLinks->Margins().Left());
    // Widths come from the layout settings in design units; a request for column 52 or above
    // answers 0.
    ToSetupLayout l = *Setups().getLayout();
    // A column takes two neighbouring entries, low byte first: column 3 is 120 + 0 * 256 = 120,
    // column 51 is 44 + 1 * 256 = 300.
    l.spalten.LabelLinksSpalten[2 * 3] = 120;
    l.spalten.LabelLinksSpalten[2 * 3 + 1] = 0;
    l.spalten.LabelRechtsSpalten[2 * 51] = 44;
    l.spalten.LabelRechtsSpalten[2 * 51 + 1] = 1;  // 300
    Setups().setLayout(l);
    // The design width is first converted to screen units, then multiplied by the list's own scale
    // and rounded last; rounding earlier could differ by a pixel.
    EXPECT_EQ(n.BrowColWidths(true, 3),
              static_cast<Integer>(std::nearbyint(n.Wert2ScreenX(120, eFontFaktorWidth) * n.BrowLinks->FScale())));
    EXPECT_EQ(n.BrowColWidths(false, 51),
              static_cast<Integer>(std::nearbyint(n.Wert2ScreenX(300, eFontFaktorWidth) * n.BrowRechts->FScale())));
    EXPECT_EQ(n.BrowColWidths(true, 52), 0);
    EXPECT_EQ(n.BrowColWidths(false, 60), 0);
}

TEST_F(AuswahlFensterTest, EmbeddedWindowShowsTitleStripAndSpacerByTheHostsHeight) {
    TqkForm host(nullptr);
    host.SetBounds(0, 0, 1200, 900);
    auto* seite = new TPanel(&host);
    seite->SetParent(&host);
    seite->SetAlign(alClient);
    Tauswahlqso& w = Fenster(true, &host);
    w.Hide();
    w.PForm->SetParent(seite);
    host.Show();
    struct Fall {
        Integer hoehe;
        bool streifen, abstand, oben;
    };
    // The three heights fall into three steps: 800 shows strip and spacer, 650 only the spacer,
    // 550 neither. The upper panel is the strip's counterpart and shows when the strip doesn't.
    for (const Fall& f : {Fall{800, true, true, false}, Fall{650, false, true, true}, Fall{550, false, false, true}}) {
        host.SetClientHeight(f.hoehe);
        kv::test::ListeWarte(20);
        w.pFormResize();
        EXPECT_EQ(w.PanelAuswahlOben->Visible(), f.streifen) << f.hoehe;
        EXPECT_EQ(w.panelauswahlobenabstand->Visible(), f.abstand) << f.hoehe;
        EXPECT_EQ(w.paneloben->Visible(), f.oben) << f.hoehe;
        // The spacer is 30 high below the strip and 50 when it stands alone; at 550 it is hidden
        // and its height isn't checked.
        if (f.abstand) EXPECT_EQ(w.panelauswahlobenabstand->Height(), f.streifen ? 30 : 50) << f.hoehe;
    }
    // Above 1400 units the counters stand under the lists, narrower back in the strip.
    host.SetClientWidth(1500);
    w.pFormResize();
    EXPECT_TRUE(w.ZaehlerUnten());
    EXPECT_TRUE(w.plegendelinks->Visible());
    EXPECT_FALSE(w.panelstatus->Visible());
    // The same label moves between the two parents, so its parent tells which place is in use.
    EXPECT_EQ(w.lanzausgewaehlt_wert->Parent(), w.plegenderechts);
    host.SetClientWidth(1200);
    w.pFormResize();
    EXPECT_FALSE(w.ZaehlerUnten());
    EXPECT_TRUE(w.panelstatus->Visible());
    EXPECT_EQ(w.lanzausgewaehlt_wert->Parent(), w.panelstatusrechts);
    Bild(host, u"auswahl_qso_eingebettet");
    // The host is a local and goes at the end of this test, while the window lives until TearDown,
    // so the panel returns to its own window first.
    w.PForm->SetParent(&w);
}

}  // namespace
