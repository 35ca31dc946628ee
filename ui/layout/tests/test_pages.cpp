// Page windows: the layout of the page menu, page control, page titles and bottom bar, stepped
// windows with their path bar, and the page menu at run time (hover, click, selection with its
// frame, hidden entries, cursor keys).
#include "common/beispiel_dialog.h"
#include "common/bildschirmfoto.h"
#include "common/layout_fixture.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/messages.h"
#include "ui/widgets/qk_grafik.h"

#include <string>
#include <vector>

namespace {

// Text and tag of one menu entry. The tag alone joins an entry to its page: Gruppe puts it on the
// entry panel and Seite puts the same number on the tab sheet. The text is a plain pointer that is
// not owned, so it has to be a literal or outlive the call.
struct TEintrag {
    const char16_t* text;
    Integer tag;
};

// A page window as the settings dialogs are designed: groups of menu entries on the left, one
// page per entry with title, subtitle and content, and the bottom bar.
class SeitenTest : public LayoutTest {
protected:
    // The window goes first, while the fixture's own set-up still stands. Left to the destructor
    // of f, it would be deleted only after LayoutTest::TearDown had run.
    void TearDown() override {
        f.reset();
        LayoutTest::TearDown();
    }
    // Goes back to the plain Windows style before the scheme is chosen and runs InitThemes last,
    // so that it works from the new scheme. Tests call this more than once, and the first two
    // lines keep a style set by the previous call from carrying over.
    void Thema(enumFarbschema s, bool layouts = true) {
        TStyleManager::SetStyle(u"Windows");
        SetKv7ColorMainGewuenscht(false);
        Schema(s, layouts);
        E().InitThemes(true);
    }
    // Builds one group from top to bottom with y as the running offset. With a title and two
    // entries the title lies at 2, the entries at 24 and 44, y ends at 64 and the group is 66
    // high. Without a title the entries begin at 2. The menu panel has to exist, as it becomes the
    // parent.
    TPanel* Gruppe(Integer top, const char16_t* titel, std::initializer_list<TEintrag> eintraege) {
        auto* g = Neu<TPanel>(f.get(), menue);
        g->SetTag(10006);
        Integer y = 2;
        g->SetBounds(4, top, 170, 10);
        if (titel) {
            auto* t = Neu<TPanel>(f.get(), g);
            t->SetTag(10007);
            t->SetBounds(0, y, 170, 22);
            auto* l = Neu<TLabel>(f.get(), t);
            l->SetCaption(titel);
            l->SetBounds(6, 3, 150, 16);
            y += 22;
        }
        for (const TEintrag& e : eintraege) {
            auto* p = Neu<TPanel>(f.get(), g);
            p->SetTag(e.tag);
            p->SetCaption(e.text);
            p->SetBounds(8, y, 160, 20);
            // The handler holds this and reads f and pages only when clicked. That lets
            // BaueFenster build the groups before the page control exists.
            p->OnClick = [this](TObject* s) { E().pagesMenueClick(f.get(), pages, s); };
            y += 20;
        }
        // Replaces the provisional height of 10 once the number of entries is known.
        g->SetHeight(y + 2);
        return g;
    }
    // Builds a page of three panels: head, subtitle and content. Everything is owned by the form,
    // whatever its parent, which is why MitTag can find it by walking the form's components. Needs
    // pages to be set.
    TTabSheet* Seite(Integer tag, const String& titel) {
        auto* t = new TTabSheet(f.get());
        t->SetPageControl(pages);
        t->SetTag(tag);
        t->SetCaption(titel);
        auto* kopf = Neu<TPanel>(f.get(), t);
        kopf->SetTag(10013);
        kopf->SetBounds(0, 0, 400, 40);
        auto* leiste = Neu<TPanel>(f.get(), kopf);
        leiste->SetTag(10001);
        leiste->SetAlign(alClient);
        auto* l = Neu<TLabel>(f.get(), leiste);
        l->SetTag(10003);
        l->SetCaption(titel);
        auto* unter = Neu<TPanel>(f.get(), t);
        unter->SetTag(10004);
        unter->SetBounds(20, 50, 380, 24);
        Neu<TLabel>(f.get(), unter)->SetCaption(u"Abschnitt von " + titel);
        auto* inhalt = Neu<TPanel>(f.get(), t);
        inhalt->SetTag(10002);
        inhalt->SetBounds(20, 80, 380, 120);
        auto* cb = Neu<TCheckBox>(f.get(), inhalt);
        cb->SetCaption(u"Einstellung auf " + titel);
        cb->SetBounds(10, 10, 300, 20);
        return t;
    }
    // Two groups, the lower one designed first; a third page by an entry of tag 1000.
    void BaueFenster(bool mitTitelGruppe = true) {
        // Assigning the new form deletes the previous one together with the components it owns. A
        // test that calls this twice must fetch its entry, label and page pointers again.
        f = std::make_unique<TqkForm>(nullptr);
        f->SetName(u"Seitenfenster");
        f->SetCaption(u"Einstellungen");
        f->SetBounds(40, 40, 640, 460);
        unten = Neu<TPanel>(f.get(), f.get());
        unten->SetTag(10010);
        unten->SetAlign(alBottom);
        unten->SetHeight(40);
        menue = Neu<TPanel>(f.get(), f.get(), u"panelmenue");
        menue->SetTag(10008);
        menue->SetAlign(alLeft);
        menue->SetWidth(180);
        // Created before the upper group, so creation order and position on screen disagree. The
        // sorting check depends on this: a menu built in creation order would put farben above
        // rufzeichen.
        gruppeB = Gruppe(120, u"weitere", {{u"  farben", 1003}, {u"1. Seite", 1004}});
        gruppeA = Gruppe(10, mitTitelGruppe ? u"allgemein" : nullptr, {{u"start", 1000}, {u"übersicht", 1001}, {u"rufzeichen", 1002}});
        behaelter = Neu<TPanel>(f.get(), f.get());
        behaelter->SetTag(10009);
        behaelter->SetAlign(alClient);
        pages = Neu<TPageControl>(f.get(), behaelter, u"pages");
        pages->SetAlign(alClient);
        // Five pages, tag 1000 with the title Seite 1 up to tag 1004 with Seite 5. They need the
        // page control made just above.
        for (Integer t = 1000; t <= 1004; ++t) Seite(t, u"Seite " + IntToStr(t - 999));
        pages->SetActivePage(static_cast<TTabSheet*>(Komp<TTabSheet>(1001)));
    }
    // Collects the form's components of type T with this tag, in the order the form lists them and
    // regardless of parent. The type matters because an entry panel, its label and its page share
    // one tag; asking for TControl returns all of them.
    template <class T>
    std::vector<T*> MitTag(Integer tag) {
        std::vector<T*> v;
        for (Integer i = 0; i < f->ComponentCount(); ++i)
            if (auto* c = dynamic_cast<T*>(f->Components(i)); c && c->Tag() == tag) v.push_back(c);
        return v;
    }
    // The first match, or null if there is none. Where a tag occurs on every page, such as 10001,
    // this gives the one of the page built first.
    template <class T>
    T* Komp(Integer tag) {
        auto v = MitTag<T>(tag);
        return v.empty() ? nullptr : v.front();
    }
    // The entry panel of a page (the label of the same tag is no panel).
    TPanel* Eintrag(Integer tag) { return Komp<TPanel>(tag); }
    // Null until FormLayoutPages has turned the entries into labels, since BaueFenster makes no
    // label with an entry tag. Tests use the null to show that a layout left the menu as designed.
    TLabel* EintragLabel(Integer tag) { return Komp<TLabel>(tag); }

    // Sole owner of the window. The raw pointers below point into it and are valid only as long as
    // it lives.
    std::unique_ptr<TqkForm> f;
    TPanel *menue = nullptr, *gruppeA = nullptr, *gruppeB = nullptr, *behaelter = nullptr, *unten = nullptr;
    TPageControl* pages = nullptr;
};

TEST_F(SeitenTest, StandardPagesRebuildTheMenuAsLabelsSortedAndEvenlySized) {
    Thema(eFarbschemaBuntKV5);
    BaueFenster();
    // Read before the layout, because the window title adds to the height.
    const Integer hoeheVorher = f->Height();
    E().FormLayoutPages(f.get(), true, true, false);

    // The menu panel lies top-aligned in a borderless scroll box on the left.
    auto* sbMenue = dynamic_cast<TScrollBox*>(static_cast<TObject*>(f->Form_scrollboxMenue));
    ASSERT_NE(sbMenue, nullptr);
    EXPECT_EQ(menue->Parent(), sbMenue);
    EXPECT_EQ(sbMenue->Align(), alLeft);
    // The width BaueFenster gave the menu panel, taken over by the box.
    EXPECT_EQ(sbMenue->Width(), 180);
    EXPECT_EQ(menue->Align(), alTop);
    EXPECT_FALSE(sbMenue->VertScrollBar().Visible());
    // The page control in a wrapper panel and a scroll box of its own.
    auto* sbInhalt = dynamic_cast<TScrollBox*>(static_cast<TObject*>(f->Form_scrollboxInhalt));
    ASSERT_NE(sbInhalt, nullptr);
    EXPECT_EQ(pages->Parent(), sbInhalt);
    // Two steps up: the box lies in the wrapper panel, and the wrapper in the container that held
    // the page control before.
    EXPECT_EQ(sbInhalt->Parent()->Parent(), behaelter);
    // Designed as alClient; inside the box it has to give up that alignment and sit at the origin.
    EXPECT_EQ(pages->Align(), alNone);
    EXPECT_EQ(pages->Left(), 0);
    EXPECT_EQ(pages->Top(), 0);
    EXPECT_TRUE(f->Form_HatScrollbox);
    EXPECT_EQ(f->Form_BottomElement, unten);
    // Designed 40 high. The stepped window's button panel starts at 30 and ends at 47 too, so this
    // is a fixed height and not an increment.
    EXPECT_EQ(unten->Height(), 47);

    // The groups were sorted: A (designed at 10) before B; entries 25 high, heads grown alike.
    EXPECT_FALSE(gruppeA->Visible());
    EXPECT_FALSE(gruppeB->Visible());
    // Entry 1000 is left out here because it gets no label; it is checked on its own below.
    for (Integer tag : {1001, 1002, 1003, 1004}) {
        SCOPED_TRACE(tag);
        TPanel* e = Eintrag(tag);
        TLabel* l = EintragLabel(tag);
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(e->Parent(), menue);
        EXPECT_EQ(l->Parent(), menue);
        // The label covers exactly the panel it stands for, so either can be shown in the other's
        // place without the menu moving.
        EXPECT_EQ(l->BoundsRect(), e->BoundsRect());
        EXPECT_EQ(l->Height(), 25);
        EXPECT_EQ(l->Layout(), tlCenter);
        EXPECT_TRUE(l->Transparent());
        EXPECT_TRUE(static_cast<bool>(l->OnClick));
    }
    EXPECT_LT(EintragLabel(1002)->Top(), EintragLabel(1003)->Top());
    EXPECT_EQ(EintragLabel(1002)->Top() - EintragLabel(1001)->Top(), 24) << "neighbours share one pixel";
    // Captions start with a capital; a digit or a leading blank stays.
    EXPECT_EQ(EintragLabel(1001)->Caption(), u"übersicht") << "only a to z become capitals";
    EXPECT_EQ(EintragLabel(1002)->Caption(), u"Rufzeichen");
    EXPECT_EQ(EintragLabel(1003)->Caption(), u"  Farben");
    EXPECT_EQ(EintragLabel(1004)->Caption(), u"1. Seite");
    // The group titles too, with the label's own text and place.
    TLabel* titel = nullptr;
    // Gruppe sets 10007 on the title panel and leaves its label untagged, so a label with this tag
    // can only come from the layout.
    for (TLabel* l : MitTag<TLabel>(10007))
        if (l->Caption() == u"Allgemein") titel = l;
    ASSERT_NE(titel, nullptr);
    // The label moved from the title panel up to the menu, so the offsets add up: the group's
    // left, 0 for the title panel and 6 for the label.
    EXPECT_EQ(titel->Left(), gruppeA->Left() + 6);
    // The entry of tag 1000 is resized but not turned into a label.
    EXPECT_EQ(EintragLabel(1000), nullptr);
    EXPECT_EQ(Eintrag(1000)->Height(), 25);
    EXPECT_EQ(Eintrag(1000)->Parent(), gruppeA);

    // A title for the whole window with its caption; the frame pieces wait without parent.
    ASSERT_NE(E().LastGradientLabel, nullptr);
    EXPECT_EQ(E().LastGradientPanel->Parent(), f.get());
    EXPECT_EQ(E().LastGradientLabel->Caption(), u"Einstellungen");
    EXPECT_EQ(f->Height(), hoeheVorher + 30);
    // The pieces are found although they have no parent, because FindComponent searches by owner
    // and name.
    for (const char16_t* n : {u"imgEckeLO", u"imgEckeRO", u"imgEckeLU", u"imgEckeRU", u"imgEckeLinks",
                              u"shapeMenueRechts1", u"shapeMenueRechts2", u"shapeMenueRechts3", u"shapeMenueOben",
                              u"shapeMenueUnten"}) {
        auto* c = dynamic_cast<TControl*>(f->FindComponent(n));
        ASSERT_NE(c, nullptr) << StringToUtf8(n);
        EXPECT_EQ(c->Parent(), nullptr);
    }
    auto* lo = static_cast<TImage*>(f->FindComponent(u"imgEckeLO"));
    // The corner size of 3 comes back as the offset in the frame positions checked further down.
    EXPECT_EQ(lo->Width(), 3);
    EXPECT_EQ(lo->Height(), 3);
    // The page titles are hidden on standard pages, the caption bar colours stay for the frame.
    for (TPanel* k : MitTag<TPanel>(10013)) EXPECT_FALSE(k->Visible());
}

TEST_F(SeitenTest, ContentBesideAHiddenPageTitleMovesUpToTheFirstGroup) {
    Thema(eFarbschemaBuntKV5);
    BaueFenster();
    TTabSheet* s = Komp<TTabSheet>(1001);
    TPanel* unter = nullptr;
    TPanel* inhalt = nullptr;
    // Walks the children of this one page. A search by tag over the form would return the panels
    // of page 1000 instead.
    for (Integer i = 0; i < s->ControlCount(); ++i) {
        // The cast holds because Seite places nothing but panels directly on the sheet.
        auto* p = static_cast<TPanel*>(s->Controls(i));
        if (p->Tag() == 10004) unter = p;
        if (p->Tag() == 10002) inhalt = p;
    }
    ASSERT_TRUE(unter && inhalt);
    // Taken before the layout: 80 - 50 = 30. The content has to move by as much as the subtitle
    // does.
    const Integer abstand = inhalt->Top() - unter->Top();
    E().FormLayoutPages(f.get(), true, false, false);
    // The subtitle counts with its top + 3; the first group's head lies at 10.
    EXPECT_EQ(unter->Top(), 10 - 3 - 1);
    // With the subtitle at 10 - 3 - 1 = 6, the content ends up at 36.
    EXPECT_EQ(inhalt->Top() - unter->Top(), abstand);
}

TEST_F(SeitenTest, TheContrastSchemeHasNoFramePiecesAndOlderLayoutsKeepTheMenu) {
    Thema(eFarbschemaKontrastKV5);
    BaueFenster();
    E().FormLayoutPages(f.get(), true, false, false);
    EXPECT_EQ(f->FindComponent(u"imgEckeLO"), nullptr);
    EXPECT_EQ(f->FindComponent(u"shapeMenueOben"), nullptr);
    EXPECT_NE(EintragLabel(1001), nullptr);

    // The second half builds a new window under an older scheme, with the layouts switched off.
    Thema(eFarbschemaKV2, false);
    BaueFenster();
    E().FormLayoutPages(f.get(), true, false, false);
    EXPECT_EQ(EintragLabel(1001), nullptr);
    EXPECT_TRUE(gruppeA->Visible());
    EXPECT_EQ(Eintrag(1001)->Parent(), gruppeA);
    // Still the designed height, not the 25 of the newer layouts.
    EXPECT_EQ(Eintrag(1001)->Height(), 20);
    EXPECT_NE(f->Form_scrollboxMenue, nullptr) << "the menu scroll box is made in every layout";
    EXPECT_TRUE(f->Form_HatScrollbox);
}

TEST_F(SeitenTest, AWindowThatHasItsScrollBoxKeepsItsPageControl) {
    Thema(eFarbschemaBuntKV5);
    BaueFenster();
    // Set before the call, the flag tells the layout that the window already scrolls. The page
    // control then keeps its parent and alignment, and no content box is made.
    f->Form_HatScrollbox = true;
    E().FormLayoutPages(f.get(), true, false, false);
    EXPECT_EQ(pages->Parent(), behaelter);
    EXPECT_EQ(pages->Align(), alClient);
    EXPECT_EQ(f->Form_scrollboxInhalt, nullptr);
}

TEST_F(SeitenTest, StepsOfAStretchedMenuEndWhenEntriesCannotShrinkFurther) {
    Thema(eFarbschemaBuntKV5);
    // Built by hand instead of by BaueFenster: just a menu with two groups, without page control
    // or bottom bar.
    f = std::make_unique<TqkForm>(nullptr);
    f->SetBounds(0, 0, 400, 200);
    menue = Neu<TPanel>(f.get(), f.get());
    menue->SetTag(10008);
    menue->SetBounds(0, 0, 150, 120);
    // A first group without entries that reaches the menu's end, and one with many entries.
    auto* leer = Neu<TPanel>(f.get(), menue);
    leer->SetTag(10006);
    // At 500 high it runs far past the menu's 120, and with no entries it has nothing to shrink.
    // However small the entries of the other group get, the menu cannot fit, so the loop needs a
    // limit of its own.
    leer->SetBounds(0, 0, 150, 500);
    auto* voll = Neu<TPanel>(f.get(), menue);
    voll->SetTag(10006);
    voll->SetBounds(0, 10, 150, 300);
    for (Integer i = 0; i < 12; ++i) {
        auto* e = Neu<TPanel>(f.get(), voll);
        e->SetTag(1001 + i);
        e->SetBounds(0, i * 25, 140, 24);
    }
    E().FormLayoutPages(f.get(), true, false, false);  // returns: the shrinking is bounded
    // One pixel is where the shrinking stops; no entry falls to zero or below.
    for (Integer i = 0; i < 12; ++i) EXPECT_EQ(Eintrag(1001 + i)->Height(), 1);
}

TEST_F(SeitenTest, TheSixthGroupAndTheTwentiethEntryStayAsDesigned) {
    Thema(eFarbschemaBuntKV5);
    f = std::make_unique<TqkForm>(nullptr);
    f->SetBounds(0, 0, 400, 900);
    menue = Neu<TPanel>(f.get(), f.get());
    menue->SetTag(10008);
    // Tall enough for all six groups, the last ending at 5 * 700 + 650 = 4150, so no shrinking
    // mixes into the heights checked below.
    menue->SetBounds(0, 0, 150, 5000);
    std::vector<TPanel*> ersteEintraege;
    TPanel* zwanzigster = nullptr;
    Integer tag = 1001;
    for (Integer g = 0; g < 6; ++g) {
        auto* kopf = Neu<TPanel>(f.get(), menue);
        kopf->SetTag(10006);
        kopf->SetBounds(0, g * 700, 150, 650);
        // The first group carries the twenty entries, tags 1001 to 1020, and each later group a
        // single one. The limit on entries and the limit on groups are thus tested apart.
        const Integer n = g == 0 ? 20 : 1;
        for (Integer i = 0; i < n; ++i) {
            auto* e = Neu<TPanel>(f.get(), kopf);
            e->SetTag(tag++);
            e->SetBounds(0, i * 30, 140, 20);
            if (i == 0) ersteEintraege.push_back(e);
            if (i == 19) zwanzigster = e;
        }
    }
    E().FormLayoutPages(f.get(), true, false, false);
    // Index 0 to 4 are the five groups that get the full entry height; index 5 is the sixth and
    // grows only from 20 to 21.
    for (Integer g = 0; g < 5; ++g) EXPECT_EQ(ersteEintraege[std::size_t(g)]->Height(), 25) << g;
    EXPECT_EQ(ersteEintraege[5]->Height(), 21) << "only the generation-5 growth by one pixel";
    EXPECT_EQ(zwanzigster->Height(), 21);
}

TEST_F(SeitenTest, SteppedWindowsKeepTheirGroupsHideTheirFramesAndLowerThePathLabels) {
    Thema(eFarbschemaBuntKV5);
    BaueFenster();
    // The layout finds these panels by name, not by tag, so the spelling of the names counts.
    auto* rand = Neu<TPanel>(f.get(), f.get(), u"PanelRandRechts");
    auto* pfad = Neu<TPanel>(f.get(), f.get(), u"panelPfad");
    auto* schritt = Neu<TLabel>(f.get(), pfad);
    schritt->SetTop(4);
    auto* knoepfe = Neu<TPanel>(f.get(), f.get(), u"panelbuttonskv4");
    knoepfe->SetHeight(30);
    // The stepped form of the call: the first switch is off and the last one on, the reverse of
    // the standard pages.
    E().FormLayoutPages(f.get(), false, false, true);
    EXPECT_FALSE(rand->Visible());
    // Moved down by 5 from the designed 4.
    EXPECT_EQ(schritt->Top(), 9);
    EXPECT_EQ(knoepfe->Height(), 47);
    EXPECT_EQ(f->Form_BottomElement, knoepfe) << "the button panel comes after the tag-10010 panel";
    EXPECT_EQ(EintragLabel(1001), nullptr);
    EXPECT_TRUE(gruppeA->Visible());
    EXPECT_EQ(f->FindComponent(u"imgEckeLO"), nullptr);
    // The page titles show, as titles over the pages whose text can change.
    TPanel* kopf = MitTag<TPanel>(10013).front();
    EXPECT_TRUE(kopf->Visible());
    EXPECT_EQ(kopf->Align(), alTop);
    // The title label is looked up by a fixed prefix followed by the name of its head panel.
    EXPECT_NE(f->FindComponent(u"lCaption1l" + kopf->Name()), nullptr);
}

// --- the page menu at run time

TEST_F(SeitenTest, TheShownPagesEntryIsSelectedAndFramedOthersShowTheirLabels) {
    Thema(eFarbschemaBuntKV5);
    BaueFenster();
    E().FormLayoutPages(f.get(), true, false, false);
    // Passed by reference and set by the call. Later calls receive it as true, which matters once
    // call signs are set.
    bool geaendert = false;
    E().PagesSetMenueColor(f.get(), Komp<TTabSheet>(1002), geaendert);
    EXPECT_TRUE(geaendert);
    TPanel* e = Eintrag(1002);
    EXPECT_TRUE(e->Visible());
    EXPECT_FALSE(EintragLabel(1002)->Visible());
    const TColor S = E().ColorSwitch_gc(L().EingCaptionPanelColor_gc, u"Menu", u"ItemHighlight");
    EXPECT_EQ(e->Color(), S);
    // With no style elements left, the active style cannot paint over the colour just set.
    EXPECT_EQ(e->StyleElements(), 0u);
    for (Integer tag : {1001, 1003}) {
        EXPECT_FALSE(Eintrag(tag)->Visible());
        EXPECT_TRUE(EintragLabel(tag)->Visible());
        EXPECT_TRUE(EintragLabel(tag)->Transparent());
    }
    // The frame around it on the menu panel.
    auto* lo = static_cast<TControl*>(f->FindComponent(u"imgEckeLO"));
    auto* ru = static_cast<TControl*>(f->FindComponent(u"imgEckeRU"));
    auto* links = static_cast<TControl*>(f->FindComponent(u"imgEckeLinks"));
    auto* oben = static_cast<TControl*>(f->FindComponent(u"shapeMenueOben"));
    auto* r3 = static_cast<TControl*>(f->FindComponent(u"shapeMenueRechts3"));
    EXPECT_EQ(lo->Parent(), menue);
    // For an entry 25 high, the left corner lies wholly outside, 3 pixels before the entry. The
    // right one starts 2 pixels inside its right edge and on its last row, at top + 24. The left
    // edge fills the 19 rows from top + 3.
    EXPECT_EQ(lo->Left(), e->Left() - 3);
    EXPECT_EQ(lo->Top(), e->Top());
    EXPECT_EQ(ru->Left(), e->Left() + e->Width() - 3 + 1);
    EXPECT_EQ(ru->Top(), e->Top() + e->Height() - 1);
    EXPECT_EQ(links->Top(), e->Top() + 3);
    EXPECT_EQ(links->Height(), e->Height() - 6);
    // A child of the entry itself, unlike the corners, so its position counts from the entry and
    // it is hidden along with it.
    EXPECT_EQ(oben->Parent(), e);
    EXPECT_EQ(oben->Width(), e->Width() - 3 + 1);
    EXPECT_TRUE(lo->Visible() && oben->Visible());
    EXPECT_FALSE(r3->Visible());
    f->Show();
    Bildschirmfoto(f.get(), "seitenfenster_bunt5");

    // Another page: the first entry is reset, the frame moves.
    E().PagesSetMenueColor(f.get(), Komp<TTabSheet>(1003), geaendert);
    EXPECT_FALSE(Eintrag(1002)->Visible());
    EXPECT_TRUE(EintragLabel(1002)->Visible());
    // The same image as before: the frame pieces are moved to the new entry, not made again.
    EXPECT_EQ(lo->Top(), Eintrag(1003)->Top());

    // A page of tag 0 changes nothing, not even the flag.
    bool unberuehrt = false;
    auto* ohne = new TTabSheet(f.get());
    E().PagesSetMenueColor(f.get(), ohne, unberuehrt);
    EXPECT_FALSE(unberuehrt);
    EXPECT_TRUE(Eintrag(1003)->Visible());
}

TEST_F(SeitenTest, SelectionWithoutFrameUnderTheContrastSchemeAndInTheOlderLayouts) {
    Thema(eFarbschemaKontrastKV5);
    BaueFenster();
    E().FormLayoutPages(f.get(), true, false, false);
    bool geaendert = false;
    E().PagesSetMenueColor(f.get(), Komp<TTabSheet>(1001), geaendert);
    const TColor S = E().ColorSwitch_gc(L().EingCaptionPanelColor_gc, u"Menu", u"ItemHighlight");
    EXPECT_EQ(Eintrag(1001)->Color(), S);
    EXPECT_TRUE(Eintrag(1001)->Visible());
    f->Show();
    Bildschirmfoto(f.get(), "seitenfenster_kontrast5");
    f->Hide();

    Thema(eFarbschemaKV2, false);
    BaueFenster();
    E().FormLayoutPages(f.get(), true, false, false);
    geaendert = false;
    E().PagesSetMenueColor(f.get(), Komp<TTabSheet>(1001), geaendert);
    // Older layouts use the caption panel colour as it is, without the style lookup that gives S
    // above, and derive the font colour from it.
    EXPECT_EQ(Eintrag(1001)->Color(), L().EingCaptionPanelColor_gc);
    EXPECT_EQ(Eintrag(1001)->Font().Color(), oGrafik->GetColorSchwarzWeiss_gc(L().EingCaptionPanelColor_gc, 0));
    EXPECT_TRUE(Eintrag(1002)->ParentColor());
    EXPECT_TRUE(Eintrag(1002)->Visible()) << "older layouts show their entry panels";
}

TEST_F(SeitenTest, CallSignsInTheSettingKeepTheMenuColoursOnTheFirstChange) {
    Thema(eFarbschemaBuntKV5);
    BaueFenster();
    E().FormLayoutPages(f.get(), true, false, false);
    // Mixes comma, blank and semicolon and has one sign in small letters. The current sign DK0XY
    // must still match the second item.
    L().PagesMenueRufzeichen = u"DL1ABC, dk0xy;OE3ZZZ";
    oSetups->GlobCall_ = u"DK0XY";
    bool geaendert = false;
    E().PagesSetMenueColor(f.get(), Komp<TTabSheet>(1001), geaendert);
    EXPECT_TRUE(geaendert);
    EXPECT_FALSE(Eintrag(1001)->Visible()) << "reset like every other entry";
    EXPECT_TRUE(EintragLabel(1001)->Visible());
    // The same page and the same call sign; only the flag differs, now true from the first call,
    // and that is enough to have the entry marked.
    E().PagesSetMenueColor(f.get(), Komp<TTabSheet>(1001), geaendert);
    EXPECT_TRUE(Eintrag(1001)->Visible()) << "after the first change the page is marked";
    // Another call sign: marked at once.
    oSetups->GlobCall_ = u"DK0XYZ";
    // Back to false, so that only the call sign decides. DK0XYZ begins with a listed sign but is
    // not one, which shows that whole signs are compared.
    geaendert = false;
    E().PagesSetMenueColor(f.get(), Komp<TTabSheet>(1002), geaendert);
    EXPECT_TRUE(Eintrag(1002)->Visible());
}

TEST_F(SeitenTest, HoverLightensAnEntryOfTheGroupColourAndResetsTheOthers) {
    Thema(eFarbschemaKV2, false);
    BaueFenster();
    // The strip in the head of the first page. Its colour is the base from which the hover colour
    // is worked out, so the test gives it a known value.
    auto* leiste = Komp<TPanel>(10001);
    leiste->SetColor(0x00A05020);
    // Kept to prove that the reset entry shows the group's colour again, not merely some other
    // one.
    const TColor G = gruppeA->Color();
    TPanel* a = Eintrag(1001);
    TPanel* b = Eintrag(1003);
    E().pagesMenueMouseMove(f.get(), a);
    EXPECT_EQ(a->Color(), oGrafik->GetColorProzent_gc(0x00A05020, 60));
    // Moving onto one entry is what resets the last one, even across groups; there is no separate
    // leave event here.
    E().pagesMenueMouseMove(f.get(), b);
    EXPECT_TRUE(a->ParentColor());
    EXPECT_EQ(a->Color(), G);
    EXPECT_EQ(b->Color(), oGrafik->GetColorProzent_gc(0x00A05020, 60)) << "the groups share their colour";
    // A paint box on an entry lightens the entry.
    auto* pb = Neu<TPaintBox>(f.get(), a);
    E().pagesMenueMouseMove(f.get(), pb);
    EXPECT_EQ(a->Color(), oGrafik->GetColorProzent_gc(0x00A05020, 60));
    EXPECT_TRUE(b->ParentColor());
}

// No panel here has tag 10006, so there is no group to take the colour from. TColor holds blue,
// green, red from high to low byte, so 0x000000FF is red and 0x0000FF00 is green. Neither entry
// gets a colour of its own; each shows its parent's.
TEST_F(SeitenTest, AWindowWithoutGroupPanelTakesRedAsGroupColour) {
    Thema(eFarbschemaKV2, false);
    f = std::make_unique<TqkForm>(nullptr);
    auto* kopf = Neu<TPanel>(f.get(), f.get());
    kopf->SetColor(0x000000FF);
    auto* e = Neu<TPanel>(f.get(), kopf);
    e->SetTag(1001);
    auto* anders = Neu<TPanel>(f.get(), f.get());
    anders->SetColor(0x0000FF00);
    auto* e2 = Neu<TPanel>(f.get(), anders);
    e2->SetTag(1002);
    E().pagesMenueMouseMove(f.get(), e);
    EXPECT_NE(e->Color(), TColor(0x000000FF)) << "red is the group colour: lightened";
    E().pagesMenueMouseMove(f.get(), e2);
    EXPECT_TRUE(e->ParentColor());
    EXPECT_EQ(e2->Color(), TColor(0x0000FF00)) << "another colour is not lightened";
}

TEST_F(SeitenTest, ClickShowsThePageAndCursorKeysWrap) {
    Thema(eFarbschemaBuntKV5);
    BaueFenster();
    E().FormLayoutPages(f.get(), true, false, false);
    // Called directly with the entry as sender; the page is found through the sender's tag.
    E().pagesMenueClick(f.get(), pages, Eintrag(1003));
    EXPECT_EQ(pages->ActivePage(), Komp<TTabSheet>(1003));
    EintragLabel(1002)->Click();  // the label carries the entry's click
    EXPECT_EQ(pages->ActivePage(), Komp<TTabSheet>(1002));
    EXPECT_TRUE(pages->Parent()->Visible());

    struct Fall {
        Integer von;
        Word taste;
        Integer nach;
    };
    // Down from the last page wraps to 1000, but up from the first stays put, so only one
    // direction wraps. VK_LEFT stands for keys that change nothing.
    const Fall faelle[] = {{1002, VK_DOWN, 1003}, {1004, VK_DOWN, 1000}, {1002, VK_UP, 1001},
                           {1000, VK_UP, 1000},   {1003, VK_LEFT, 1003}};
    for (const Fall& fall : faelle) {
        // Makes a readable number of page and key: 1002 with VK_DOWN, which is 40, gives 100240.
        SCOPED_TRACE(fall.von * 100 + fall.taste);
        // Set anew for each case, so no case depends on where the one before ended.
        pages->SetActivePage(Komp<TTabSheet>(fall.von));
        E().pagesIncActivePage(f.get(), pages, fall.taste);
        EXPECT_EQ(pages->ActivePage()->Tag(), fall.nach);
    }
    // Without a page 1000, down from the last page goes to 1001.
    delete Komp<TTabSheet>(1000);
    pages->SetActivePage(Komp<TTabSheet>(1004));
    E().pagesIncActivePage(f.get(), pages, VK_DOWN);
    EXPECT_EQ(pages->ActivePage()->Tag(), 1001);
    pages->SetActivePage(Komp<TTabSheet>(1001));
    E().pagesIncActivePage(f.get(), pages, VK_UP);
    EXPECT_EQ(pages->ActivePage()->Tag(), 1001) << "the first page stays";
}

TEST_F(SeitenTest, HidingAnEntryHidesItsLabelAndPageOnlyInTheGeneration5Layouts) {
    Thema(eFarbschemaKV2, false);
    BaueFenster();
    E().PagesHideMenuePunkt(f.get(), 1003);
    EXPECT_TRUE(Eintrag(1003)->Visible());

    Thema(eFarbschemaBuntKV5);
    BaueFenster();
    E().FormLayoutPages(f.get(), true, false, false);
    E().PagesHideMenuePunkt(f.get(), 1003);
    // Three controls share the tag: entry panel, label and tab sheet. Asking for TControl checks
    // them together.
    for (TControl* c : MitTag<TControl>(1003)) EXPECT_FALSE(c->Visible());
    E().PagesShowMenuePunkt(f.get(), 1003);
    // Showing brings back panel and label alike; choosing between the two is left to
    // PagesSetMenueColor.
    for (TControl* c : MitTag<TControl>(1003)) EXPECT_TRUE(c->Visible());
    // Zero is the tag of components that were never given one, so it names no entry. The bottom
    // panel must stay visible after such a call.
    E().PagesHideMenuePunkt(f.get(), 0);
    EXPECT_TRUE(Komp<TPanel>(10010)->Visible());
}

}  // namespace
