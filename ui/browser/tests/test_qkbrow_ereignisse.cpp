// What a list hands to its display controllers and selection marks (installed the way the data
// lists install theirs): deferred vertical scrolling, the wheel, the footer navigation, drags,
// marks and the mouse release; the stored layout tested against the offered views; and the look
// of the head and the search field under the colour schemes.
#include "common/brow_fixture.h"

#include "ui/layout/layout_basis.h"
#include "ui/widgets/qk_mousedbgrid.h"

using namespace browtest;

namespace {

// The shared log of both recording classes below. Because they write to the same rufe, a test can
// check the order of calls across display and selection; scrolls are kept apart with their code
// and position.
struct Spur {
    std::vector<std::string> rufe;
    std::vector<std::pair<TScrollCode, Integer>> scrolls;
    void Ruf(const std::string& s) { rufe.push_back(s); }
};

// Records instead of moving anything: no override calls the base class, so paging works on a list
// without a table. The log is held by reference and must outlive the list.
class TSpurDBGrid : public TqkBrowDBGridCtrl {
public:
    TSpurDBGrid(TqkBrow* b, Spur& s) : TqkBrowDBGridCtrl(b), spur(s) {}
    void OnScroll(TObject*, TScrollCode c, Integer& p) override { spur.scrolls.emplace_back(c, p); }
    void FirstPage() override { spur.Ruf("first"); }
    void LastPage() override { spur.Ruf("last"); }
    void PageDown() override { spur.Ruf("pagedown"); }
    void PageUp() override { spur.Ruf("pageup"); }
    void LineUp() override { spur.Ruf("lineup"); }
    void LineDown() override { spur.Ruf("linedown"); }
    Spur& spur;
};

class TSpurSelect : public TqkBrowSelect {
public:
    TSpurSelect(TqkBrow* b, Spur& s) : TqkBrowSelect(b), spur(s) {}
    void LoescheAlleMarker() override { spur.Ruf("alle weg"); }
    void LoescheImg() override { spur.Ruf("bild weg"); }
    // The mode becomes part of the text, so "mark 2" also proves that the list passed the argument
    // on unchanged.
    void AddSelectRow_Current(Integer mode) override { spur.Ruf("mark " + std::to_string(mode)); }
    void MarkiereAktuelleZeile(Integer, Integer, TMouseButton, TShiftState) override { spur.Ruf("zeile"); }
    Spur& spur;
};

class BrowEreignisse : public BrowTest {
protected:
    Spur spur;
    void SetUp() override {
        BrowTest::SetUp();
        // The factories have to be in place before a test calls Liste(), so that the list gets the
        // recording classes.
        BrowAnzeigeDienste().DBGrid = [this](TqkBrow* b) { return std::make_unique<TSpurDBGrid>(b, spur); };
        BrowAnzeigeDienste().Select = [this](TqkBrow* b) { return std::make_unique<TSpurSelect>(b, spur); };
    }
    void TearDown() override {
        // The services are global and the factories capture this fixture, so they are put back to
        // an empty set once the base class has torn down; otherwise they would reach into the next
        // test with a stale pointer.
        BrowTest::TearDown();
        BrowAnzeigeDienste() = TBrowAnzeigeDienste{};
    }
};

TEST_F(BrowEreignisse, ScrollBurstOnTheDataGridRepositionsOnce) {
    TqkBrow* b = Liste();
    ASSERT_EQ(b->getBrowTyp(), eBrowTypDBGrid);
    // Ten tracking steps at positions 3 to 30 and the end at 31 fall into one timer interval; only
    // the last position may arrive at the display.
    for (Integer i = 1; i <= 10; ++i) b->VertScrollBar->Scroll(scTrack, i * 3);
    b->VertScrollBar->Scroll(scEndScroll, 31);
    EXPECT_TRUE(spur.scrolls.empty());
    ASSERT_TRUE(b->scrollvtimer);
    EXPECT_EQ(b->scrollvtimer->Interval(), 100u);
    // Messages must be pumped for the timer to fire. A hundred passes of up to 10 ms leave about a
    // second for an interval of 100 ms, and the loop ends with the first recorded scroll.
    for (int i = 0; i < 100 && spur.scrolls.empty(); ++i) {
        Application->ProcessMessages();
        CheckSynchronize(10);
    }
    ASSERT_EQ(spur.scrolls.size(), 1u);
    EXPECT_EQ(spur.scrolls[0].first, scTrack);  // the end of the scroll counts as tracking
    EXPECT_EQ(spur.scrolls[0].second, 31);
    EXPECT_FALSE(b->scrollvtimer->Enabled());
    // The horizontal bar goes to the display at once; the data list ignores the vertical one.
    b->HorizScrollBar->Scroll(scLineDown, 2);
    EXPECT_EQ(spur.scrolls.size(), 2u);
    // Setting the field alone is enough to make the list count as a data list, so the next
    // vertical scroll leaves the count at 2.
    b->brLayout = ebrLayoutKurz;
    b->VertScrollBar->Scroll(scLineDown, 4);
    EXPECT_EQ(spur.scrolls.size(), 2u);
}

TEST_F(BrowEreignisse, WheelAndFooterNavigation) {
    TqkBrow* b = Liste();
    int scroll = 0;
    b->OnBrowScroll = [&] { ++scroll; };
    // A wheel event that arrives already handled is left alone: no move and no OnBrowScroll.
    bool handled = true;
    b->BrowMouseWheel(-120, handled);
    EXPECT_TRUE(handled);
    EXPECT_TRUE(spur.rufe.empty());
    handled = false;
    b->BrowMouseWheel(-360, handled);  // one line whatever the distance
    EXPECT_TRUE(handled);
    handled = false;
    b->BrowMouseWheelUp(handled);
    b->btnFooterSeiteRunter->Click();
    b->btnFooterSeiteHoch->Click();
    b->btnFooternachoben->Click();
    b->btnFooternachunten->Click();
    EXPECT_EQ(spur.rufe, (std::vector<std::string>{"linedown", "lineup", "pagedown", "pageup", "first", "last"}));
    // Two wheel moves and four button clicks make six; the event that came in handled adds
    // nothing.
    EXPECT_EQ(scroll, 6);
}

TEST_F(BrowEreignisse, DragsMarksAndMouseRelease) {
    TqkBrow* b = Liste();
    bool accept = true;
    // accept starts as true, so the refusal of a foreign grid is visible, and is false for the
    // second call, so the acceptance of the list's own data grid is visible too.
    b->DBControlDragOver(nullptr, b->BrowStringGridCtrl->Grid, 1, 1, accept);
    EXPECT_FALSE(accept);
    b->DBControlDragOver(nullptr, b->BrowDBGridCtrl->Grid, 1, 1, accept);
    EXPECT_TRUE(accept);
    b->DBControlEndDrag(nullptr);
    EXPECT_EQ(spur.rufe.back(), "bild weg");

    int intern = 0, eigene = 0;
    b->OnInternselect = [&] { ++intern; };
    // In these two modes neither marks nor the callback may be touched, so the log still holds
    // just the "bild weg" from the drag.
    for (enumInternSelectType t : {eInternSelectNone, eInternSelectdbSelect}) {
        b->internselect = t;
        b->internselect_LoescheAlleMarker();
        b->AddSelectRow_Current(1);
    }
    EXPECT_EQ(intern, 0);
    EXPECT_EQ(spur.rufe.size(), 1u);
    b->internselect = eInternSelectIntern;
    b->internselect_LoescheAlleMarker();
    b->AddSelectRow_Current(2);
    EXPECT_EQ(intern, 1);
    // An owner handler takes the place of the selection object: the call with 3 reaches it, and no
    // "mark 3" appears in the log.
    b->OnAddSelectRow = [&](Integer) { ++eigene; };
    b->AddSelectRow_Current(3);
    EXPECT_EQ(eigene, 1);
    EXPECT_EQ(spur.rufe, (std::vector<std::string>{"bild weg", "alle weg", "mark 2"}));

    // Releasing with Shift marks the row on the data grid; on the data list it only clears the frame.
    spur.rufe.clear();
    b->BrowGridMouseUp(nullptr, mbLeft, ssShift, 5, 30);
    b->brLayout = ebrLayoutListe1;
    b->BrowGridMouseUp(nullptr, mbLeft, ssShift, 5, 30);
    EXPECT_EQ(spur.rufe, (std::vector<std::string>{"bild weg", "zeile", "bild weg"}));
    // 7 and 8 are marker values: even for a point outside the grid at least one of them must be
    // overwritten.
    Integer acol = 7, arow = 8;
    b->brLayout = ebrLayoutLang;
    b->BrowTreiberTyp = eTreiberSQLite;
    EXPECT_EQ(b->getBrowTyp(), eBrowTypDBGrid);
    b->GridMouseToCell(-50, -50, acol, arow);
    EXPECT_NE(std::make_pair(acol, arow), std::make_pair(Integer(7), Integer(8)));
}

// The layout engine's walk lays every list of a window out at once.
TEST_F(BrowEreignisse, LayoutEngineResizesTheListsOfAWindow) {
    Tabelle(3);
    TqkBrow* b = Liste();
    ASSERT_TRUE(Init(b));
    // Each entry is the state of the force flag during one layout run, so a single true means
    // exactly one run, and a forced one.
    std::vector<bool> sofort;
    b->OnResize = [&](TObject*) { sofort.push_back(b->resizeerzwingen); };
    oLayout->ResizeAllqkBrow(form.get());
    EXPECT_EQ(sofort, (std::vector<bool>{true}));
    EXPECT_FALSE(b->resizeerzwingen);
}

// The stored layout against the views the list offers.
TEST_F(BrowEreignisse, StoredLayoutMustBeAnOfferedView) {
    Tabelle(3);
    // Icons is not among Details and Liste, so the list falls back to Details; Liste matches the
    // short layout, which stays. keinTest keeps even an unoffered layout and ticks nothing, and
    // without views there is nothing to test against.
    struct Fall {
        std::vector<String> ansichten;
        enumbrLayoutInhalt vorher;
        bool keinTest;
        enumbrLayoutInhalt erwartet;
        bool markiert;
    } faelle[] = {
        {{u"Details", u"Liste"}, ebrLayoutIcons, false, ebrLayoutLang, true},
        {{u"Details", u"Liste"}, ebrLayoutKurz, false, ebrLayoutKurz, true},
        {{u"Details", u"Liste"}, ebrLayoutIcons, true, ebrLayoutIcons, false},
        {{}, ebrLayoutIcons, false, ebrLayoutIcons, false},
        {{u"Miniaturansicht"}, ebrLayoutLang, false, ebrLayoutIcons, true},
    };
    for (const Fall& f : faelle) {
        TqkBrow* b = Liste();
        for (const String& a : f.ansichten) b->tsAnsicht->Add(a);
        // Set before InitBrowser, this plays the part of the layout restored from a stored state.
        b->brLayout = f.vorher;
        ASSERT_TRUE(b->InitBrowser(0, tabelle.get(), 1, nullptr, false, {}, {}, true, form.get(), false, true, true, f.keinTest));
        EXPECT_EQ(b->brLayout, f.erwartet);
        TMenuItem* item = f.erwartet == ebrLayoutLang   ? b->menbrLayoutDetails
                          : f.erwartet == ebrLayoutKurz ? b->menbrLayoutKurz
                                                        : b->menbrLayoutIcons;
        EXPECT_EQ(item->Checked(), f.markiert);
        // Choosing a view makes sense only from two views on.
        EXPECT_EQ(b->AnsichtEnabled, f.ansichten.size() >= 2);
        if (f.ansichten.size() == 1) EXPECT_EQ(b->tsansichtindex, 0);
        EXPECT_EQ(b->getBrowTyp(), f.erwartet == ebrLayoutLang ? eBrowTypDBGrid : eBrowTypDBliste);
    }
}

TEST_F(BrowEreignisse, HeadAndSearchFieldFollowTheColourScheme) {
    struct Fall {
        enumFarbschema schema;
        bool kopf;
        TColor grund;
    } faelle[] = {
        {eFarbschemaBuntKV5, true, RGB(244, 244, 244)},
        {eFarbschemaBuntKV7, false, RGB(244, 244, 244)},
        {eFarbschemaNachtKV7, false, clBlack},
        {eFarbschemaKontrastKV7, false, clBlack},
    };
    for (const Fall& f : faelle) {
        // The scheme has to be set before the list is made: the checks follow directly, with no
        // refresh in between.
        oSetups->getLayout()->FarbschemaIntern = f.schema;
        // This value is the same in all four cases, so the visible head can only come from the
        // scheme.
        oSetups->getLayout()->LayoutKv5_intern = 1;
        TqkBrow* b = Liste();
        SCOPED_TRACE(int(f.schema));
        EXPECT_EQ(b->HeadPanel->Visible(), f.kopf);
        EXPECT_EQ(b->eFooterSuchFeld->Color(), f.grund);
        EXPECT_EQ(b->eFooterSuchFeld->Font().Color(), f.grund == clBlack ? clWhite : clBlack);
        EXPECT_EQ(b->btnFooterSeiteHoch->StyleName(), u"KV7 Color Main");
        EXPECT_EQ(b->FooterPanel->StyleName(), u"Windows");
    }
}

}  // namespace
