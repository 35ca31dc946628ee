// The painted tree view (rows, hover row, selection by index) and the left-hand menu built on it:
// sizes, selection after creation, bottom groups, captions, and how the entries are drawn.
#include "ui/tests/paint_fixture.h"

#include "ui/widgets/qk_layout_dienste.h"
#include "ui/widgets/qk_linksmenue.h"
#include "ui/widgets/qk_treeview.h"

namespace {

// Runs the message loop until the condition holds or about two seconds passed.
template <class F>
bool Warte(F&& bedingung) {
    // 400 rounds of up to 5 ms each make the two seconds. The condition runs many times and once
    // more at the end, so it must be cheap and free of side effects.
    for (int i = 0; i < 400 && !bedingung(); ++i) {
        Application->ProcessMessages();
        CheckSynchronize(5);
    }
    return bedingung();
}

// Builds either a bare tree or a whole menu on a shown form. Both belong to that form; the picture
// collection belongs to the fixture, and the counters record what the menu's selection callback
// reports.
class TreeTest : public PaintTest {
protected:
    void SetUp() override {
        PaintTest::SetUp();
        form = std::make_unique<TqkForm>(nullptr);
        form->SetBounds(0, 0, 1000, 700);
        form->Show();
    }
    void TearDown() override {
        // Only the pointer is dropped, since the form frees the menu. The form must go before the
        // picture collection its menu draws from.
        menue = nullptr;
        form.reset();
        sammlung.reset();
        // The services are shared by the whole program, so they are set back to their defaults or
        // the next test would inherit them.
        QkLayoutDienste() = TqkLayoutDienste{};
        PaintTest::TearDown();
    }
    // Absolute indexes count children too: A 0, B 1, B1 2, B2 3, C 4. B is expanded, so all five
    // rows show and a height of 50 per row gives 250.
    TqkPaintTreeview* Baum() {
        auto* t = new TqkPaintTreeview(form.get(), 50);
        t->SetParent(form.get());
        t->SetBounds(0, 0, 300, 400);
        TTreeNode* a = t->Items().Add(nullptr, u"A");
        TTreeNode* b = t->Items().Add(nullptr, u"B");
        t->Items().AddChild(b, u"B1");
        t->Items().AddChild(b, u"B2");
        t->Items().Add(nullptr, u"C");
        (void)a;
        b->Expand(false);
        return t;
    }

    // A picture collection whose variants are plain colours: "-weiss" red, "-dgrau" green,
    // "-aktiv" blue.
    TImageCollection* Sammlung() {
        // Built on first use and kept until TearDown, so several menus made in one test share the
        // same pictures.
        if (!sammlung) {
            sammlung = std::make_unique<TImageCollection>();
            for (auto [suffix, farbe] : {std::pair{u"-weiss", clRed}, std::pair{u"-dgrau", clLime},
                                         std::pair{u"-aktiv", clBlue}}) {
                TBitmap b;
                b.SetSize(30, 25);
                b.Canvas().Brush().SetColor(farbe);
                b.Canvas().FillRect(Rect(0, 0, 30, 25));
                // The names become Bild-weiss, Bild-dgrau and Bild-aktiv; the entries name just
                // "Bild". One plain colour each lets a single pixel tell which variant was drawn.
                sammlung->Add(String(u"Bild") + suffix, b);
            }
        }
        return sammlung.get();
    }
    // Main entries 1 (with picture) and 4, sub-entries 2 and 3; a bottom group 10 with the
    // sub-entries 11 and 12 and a single bottom entry 20.
    TqkLinksMenue* Menue(const String& lang = u"Karten und Etiketten", const String& kurz = u"Karten",
                         bool aktivBild = false) {
        // Replaces the remembered pointer without freeing an earlier menu, so a test that wants
        // only one on the form deletes the old one first.
        menue = new TqkLinksMenue(form.get());
        menue->SetParent(form.get());
        // The tests reach entries by position in arr, which follows the order of these calls:
        // numbers 1 to 4 are at 0 to 3, the group 10 at 4, 11 and 12 at 5 and 6, and 20 at 7. The
        // last argument sends an entry to the bottom area instead of the tree.
        menue->Add(1, true, u"Übersicht", false, u"Bild", false);
        menue->Add(2, false, u"<b>Karten:</b> alle", false, String(), false);
        menue->Add(3, false, u"Bilder && Scans", false, String(), false);
        menue->Add(4, true, u"Export", false, u"Bild", false);
        menue->Add(10, true, u"Weitere", true, u"Bild", true);
        menue->Add(11, false, u"Einstellungen", false, String(), true);
        menue->Add(12, false, u"Hilfe", false, String(), true);
        menue->Add(20, true, u"Info", false, String(), true);
        // Comes after the entries so that it can build the tree and the bottom panels from them.
        // The callback counts selections and keeps the last sender.
        menue->InitLayout(Sammlung(), eFarbNrQSL, 0, false, aktivBild, [this](TObject* s) {
            ++auswahl;
            auswahlSender = s;
        }, 0, lang, kurz);
        return menue;
    }
    std::unique_ptr<TqkForm> form;
    std::unique_ptr<TImageCollection> sammlung;
    TqkLinksMenue* menue = nullptr;
    int auswahl = 0;
    TObject* auswahlSender = nullptr;
};

TEST_F(TreeTest, RowsStackFromTheTopAndABoundaryBelongsToTheUpperRow) {
    TqkPaintTreeview* t = Baum();
    t->resizetreeview();
    EXPECT_EQ(t->Height(), 5 * 50) << "three entries, the second expanded with two children";
    // With rows of 50 the expected index is (y - 1) / 50 in whole numbers: y 100 gives 99 / 50 = 1
    // and y 101 gives 2.
    struct Fall {
        Integer y, index;
    } faelle[] = {{1, 0}, {50, 0}, {51, 1}, {100, 1}, {101, 2}, {151, 3}, {200, 3}, {201, 4}, {250, 4}};
    for (const Fall& f : faelle) {
        t->MouseMove(0, 10, f.y);
        EXPECT_EQ(t->Getmouseoverindex(), f.index) << "y " << f.y;
    }
    // The five rows end at 250, so the index 4 left by the last case has to stay.
    t->MouseMove(0, 10, 260);
    EXPECT_EQ(t->Getmouseoverindex(), 4) << "below the rows nothing changes";
    t->MouseLeave();
    EXPECT_EQ(t->Getmouseoverindex(), -1);
    // Leaving has already set -1, and y 0 must not turn that into row 0.
    t->MouseMove(0, 10, 0);
    EXPECT_EQ(t->Getmouseoverindex(), -1) << "the top edge belongs to no row";

    t->Items().Item(1)->Collapse(false);
    EXPECT_EQ(t->Height(), 3 * 50) << "collapsing resizes";
    // Only A, B and C still show, so y 101 is in the third visible row. Its index is 4, not 2,
    // because hidden children keep their place in the count.
    t->MouseMove(0, 10, 101);
    EXPECT_EQ(t->Getmouseoverindex(), 4) << "the third entry follows the collapsed one";
}

TEST_F(TreeTest, SetAktuellSelectsByAbsoluteIndexAndDefaultRowHeight) {
    TqkPaintTreeview* t = Baum();
    int wechsel = 0;
    // At least one call is asked for rather than exactly one, as the tree may report more than one
    // change on the way.
    t->OnChange = [&](TObject*, TTreeNode*) { ++wechsel; };
    t->SetAktuell(3);
    ASSERT_NE(t->Selected(), nullptr);
    EXPECT_EQ(U8(t->Selected()->Text()), "B2");
    EXPECT_GE(wechsel, 1) << "as by a click";
    t->SetAktuell(4);
    EXPECT_EQ(U8(t->Selected()->Text()), "C");
    // The last index is 4, so 17 names no node and must clear the selection instead of keeping the
    // old one.
    t->SetAktuell(17);
    EXPECT_EQ(t->Selected(), nullptr);

    // A row height of 0 stands for the default of 50, both when passed to the constructor and when
    // found in the field while rebuilding.
    auto* null = new TqkPaintTreeview(form.get(), 0);
    EXPECT_EQ(null->itemheight, 50);
    EXPECT_EQ(null->GetItemheight(), 50);
    null->itemheight = 0;
    null->NeuAufbau();
    EXPECT_EQ(null->itemheight, 50);
    EXPECT_EQ(null->ItemHeight(), 50) << "the tree's rows";
}

TEST_F(TreeTest, RowsFollowTheFormsResolutionAfterADpiChange) {
    // The resolution is set before a new form is made; the form from SetUp was created earlier and
    // would not start from 96 for certain.
    Bildschirm(96);
    form = std::make_unique<TqkForm>(nullptr);
    form->SetBounds(0, 0, 600, 400);
    form->Show();
    TqkPaintTreeview* t = Baum();
    EXPECT_EQ(t->GetItemheight(), 50);
    form->ChangeDPI(144);
    // Called in addition to the form's own DPI change, with the old and the new value: 50 * 144 /
    // 96 = 75 per row, so five rows make 375.
    oWinskal->RescaleTreeviewInForm(form.get(), 96, 144);
    EXPECT_EQ(t->GetItemheight(), 75) << "the scaling engine reaches the tree";
    EXPECT_EQ(t->ItemHeight(), 75);
    t->resizetreeview();
    EXPECT_EQ(t->Height(), 5 * 75);
}

TEST_F(TreeTest, MenuWidthBySizeClassAndTheShortTitleWhenTheLongOneDoesNotFit) {
    Hauptwin().form->SetWidth(1000);
    // The 250 and the 150 are a quarter of the owner's 1000 and 600. With an owner of 2000 a
    // quarter would be 500, and the smaller width from size class and main window applies: 270 for
    // a main window of 1000, 378 for 1200.
    struct Fall {
        Integer haupt, owner;
        Byte groesse;
        Integer breite;
    } faelle[] = {{1000, 1000, 0, 250}, {1000, 2000, 0, 270}, {1200, 2000, 0, 378}, {1000, 2000, 1, 230},
                  {1000, 600, 1, 150}, {1000, 2000, 2, 170}};
    for (const Fall& f : faelle) {
        Hauptwin().form->SetWidth(f.haupt);
        form->SetWidth(f.owner);
        TqkLinksMenue* m = Menue();
        // The size class is set after the menu is built, so DoResize has to be called to bring it
        // into the width.
        m->groesse = f.groesse;
        m->DoResize();
        EXPECT_EQ(m->Width(), f.breite) << f.haupt << "/" << f.owner << "/" << int(f.groesse);
        // Each case measures a menu that is alone on the form. The fixture's menue pointer is
        // stale from here until Menue() is called again.
        delete m;
    }
    form->SetWidth(1000);
    Hauptwin().form->SetWidth(1000);
    // Both widths go back to 1000 first, so the two titles are judged in the same menu width and
    // differ only in length.
    TqkLinksMenue* m = Menue(u"Kurz", u"K");
    m->DoResize();
    EXPECT_EQ(U8(m->labeltopcaption->Caption()), "Kurz");
    delete m;
    m = Menue(u"Ein sehr langer Titel, der nicht in die Leiste passt", u"Titel");
    m->DoResize();
    EXPECT_EQ(U8(m->labeltopcaption->Caption()), "Titel");
    m->ChangeMuster(true);
    m->DoResize();
    EXPECT_TRUE(m->labeltopcaption->Caption().empty()) << "the window loses the title after ChangeMuster";
}

TEST_F(TreeTest, SelectionArrivesAfterCreationAndBottomNumbersLeaveTheTreeUnselected) {
    TqkLinksMenue* m = Menue();
    // The request only starts settimer; the entry is selected later from the message loop. That is
    // why nothing has been called or selected yet, and why the test must wait before it looks.
    m->setAktuell_(3);
    EXPECT_EQ(auswahl, 0) << "not during creation";
    EXPECT_EQ(m->tv->Selected(), nullptr);
    // The tree may take its first row when it gets the focus; the entry asked for comes last.
    ASSERT_TRUE(Warte([&] { return m->AuswahlNr_ == 3 && !m->settimer->Enabled(); }));
    EXPECT_GE(auswahl, 1);
    EXPECT_EQ(auswahlSender, m->tv);
    EXPECT_TRUE(m->arr[2].aktuell);
    EXPECT_FALSE(m->arr[0].aktuell);

    auswahl = 0;
    // 11 is a bottom entry and has no tree node. The tree loses its selection, yet AuswahlNr_
    // keeps the 3 chosen before, because no entry was clicked.
    m->setAktuell_(11);
    Warte([&] { return !m->settimer->Enabled(); });
    EXPECT_EQ(m->tv->Selected(), nullptr);
    EXPECT_FALSE(m->arr[5].aktuell) << "the bottom entry is not clicked";
    EXPECT_EQ(m->AuswahlNr_, 3);

    // A click, unlike the request above, does move the selection to a bottom entry, its mark and
    // its panel colour included.
    m->UntenKlick(m->GetPanel_(20));
    EXPECT_EQ(m->AuswahlNr_, 20);
    EXPECT_TRUE(m->arr[7].aktuell);
    EXPECT_EQ(m->arr[7].p->Color(), QkLinksMenueFarbe(m->Color(), eFarbNrQSL, false, false, true));
}

TEST_F(TreeTest, CaptionsAndLookupsByNumber) {
    TqkLinksMenue* m = Menue();
    EXPECT_EQ(U8(m->GetCaption_(2, false)), "Karten") << "only the marked part, without colons";
    // The doubled ampersand is the usual way to write a literal one in a caption; the tree must
    // show it once.
    EXPECT_EQ(U8(m->tv->Items().Item(2)->Text()), "Bilder & Scans");
    EXPECT_EQ(m->GetPanel_(2), nullptr) << "tree entries have no panel";
    EXPECT_NE(m->GetPanel_(20), nullptr);
    EXPECT_EQ(m->GetPanel_(99), nullptr);
    EXPECT_TRUE(m->GetCaption_(99, true).empty());
    // Numbers need not be unique. The first entry 2 stays in the list, but the look-up answers
    // with the one added last.
    m->Add(2, false, u"Doppelt", false, String(), false);
    EXPECT_EQ(U8(m->GetCaption_(2, false)), "Doppelt") << "the later entry of a number";
    // The third argument is the text shown in the tree and returned for true; the second is
    // returned for false.
    m->SetCaption_(3, u"Bilder", u"Bilder (12)");
    EXPECT_EQ(U8(m->GetCaption_(3, true)), "Bilder (12)");
    EXPECT_EQ(U8(m->GetCaption_(3, false)), "Bilder");
    EXPECT_EQ(U8(m->tv->Items().Item(2)->Text()), "Bilder (12)");
    // The search goes by the displayed text, count included. No match gives 0, so 0 is not usable
    // as an entry number here.
    EXPECT_EQ(m->FindeCaption_(u"Bilder (12)"), 3);
    EXPECT_EQ(m->FindeCaption_(u"Gibt es nicht"), 0);
    // With an empty third argument the label falls back to the second one.
    m->SetCaption_(11, u"Optionen", String());
    EXPECT_EQ(U8(m->arr[5].l->Caption()), "Optionen");
    // No entry has the number 100, and an unknown number counts as visible.
    EXPECT_TRUE(m->IsVisible(100));
}

TEST_F(TreeTest, BottomGroupsOpenAndCloseByTheirArrow) {
    TqkLinksMenue* m = Menue();
    // A reference into the menu's own list, so it must not be used after the menu is deleted
    // below.
    TSchalterLinks& gruppe = m->arr[4];
    ASSERT_NE(gruppe.imgpfeil, nullptr);
    EXPECT_TRUE(gruppe.imgpfeil->Visible());
    EXPECT_FALSE(m->arr[5].p->Visible()) << "groups start closed";
    EXPECT_TRUE(m->arr[7].p->Visible());
    m->PfeilKlick(gruppe.imgpfeil);
    EXPECT_TRUE(m->arr[5].p->Visible());
    EXPECT_TRUE(m->arr[6].p->Visible());
    EXPECT_NE(gruppe.imgpfeil->ImageName().find(u"oben"), String::npos);
    // The label is passed here, while other tests pass the panel; either one must lead to the same
    // entry.
    m->UntenKlick(m->arr[7].l);
    EXPECT_TRUE(m->arr[7].aktuell);
    // Entry 20 was current until now. Closing the group hands the mark to its heading, so entry 20
    // has to lose both the mark and the colour.
    m->PfeilKlick(gruppe.imgpfeil);
    EXPECT_FALSE(m->arr[5].p->Visible());
    EXPECT_TRUE(gruppe.aktuell) << "closing marks the heading current";
    EXPECT_FALSE(m->arr[7].aktuell);
    EXPECT_EQ(m->arr[7].p->Color(), QkLinksMenueFarbe(m->Color(), eFarbNrQSL, false, false, false))
        << "the former current entry loses its look";
    SpeichereBild(*Abbild(m), "linksmenue_bunt");

    // All sub-entries locked: no arrow, and opening shows none of them.
    delete m;
    m = Menue();
    // Locking takes effect through ReinitLayout, which hides the arrow once no sub-entry is left
    // to open. Calling PfeilKlick directly checks that the entries stay hidden even without
    // relying on the arrow.
    m->arr[5].gesperrt = m->arr[6].gesperrt = true;
    m->ReinitLayout();
    EXPECT_FALSE(m->arr[4].imgpfeil->Visible());
    m->PfeilKlick(m->arr[4].imgpfeil);
    EXPECT_FALSE(m->arr[5].p->Visible());

    // Counted before the rebuild, since the old bottom panels must be reused or removed, not added
    // to.
    const Integer panels = m->panellinks->ControlCount();
    m->ChangeMuster(false);
    EXPECT_EQ(m->panellinks->ControlCount(), panels) << "building again adds no second set of bottom entries";
}

TEST_F(TreeTest, TreeRowsDrawPictureAndTextByTheMenuWidth) {
    // The last argument turns on the active picture, so the selected main entry is drawn with the
    // blue variant.
    TqkLinksMenue* m = Menue(u"Titel", u"T", true);
    // SetAktuell takes the tree index: 3 is the fourth node, which carries the entry number 4.
    m->tv->SetAktuell(3);  // "Export", a main entry with a picture
    // Paints the tree anew on each call, so every check sees the width set just before it.
    auto farbe = [&](Integer x, Integer y) {
        auto b = Abbild(m->tv);
        return Hex(Pixel(*b, x, y));
    };
    const TRect r = m->tv->Items().Item(3)->DisplayRect(false);
    ASSERT_GT(r.Height(), 0);
    const Integer mitte = r.Top + r.Height() / 2;

    m->SetWidth(270);  // wide: picture and text
    EXPECT_EQ(farbe(30, mitte), Hex(clBlue)) << "the selected main entry's active picture";
    EXPECT_EQ(farbe(200, r.Top + 2), Hex(Rgb(QkLinksMenueFarbe(m->Color(), eFarbNrQSL, false, false, true))))
        << "the selected row's background";
    SpeichereBild(*Abbild(m->tv), "linksmenue_baum_breit");

    // The pixel at x 5 lies in the narrow left column. Its colour is asked for with the third
    // argument true, where the row background above uses false.
    m->SetWidth(150);  // medium: text only
    EXPECT_EQ(farbe(5, mitte), Hex(Rgb(QkLinksMenueFarbe(m->Color(), eFarbNrQSL, true, false, true))))
        << "no picture, the narrow picture column filled";
    SpeichereBild(*Abbild(m->tv), "linksmenue_baum_mittel");

    m->SetWidth(80);  // narrow: pictures only
    auto b = Abbild(m->tv);
    SpeichereBild(*b, "linksmenue_baum_schmal");
    const TRect r0 = m->tv->Items().Item(0)->DisplayRect(false);
    const Integer mitte0 = r0.Top + r0.Height() / 2;
    // Row 0 is a main entry that is not selected, so either of the two normal variants will do.
    // Blue would mean the active picture, and any other colour that the picture is not centred.
    const std::string mittig = Hex(Pixel(*b, m->tv->Width() / 2, mitte0));
    EXPECT_TRUE(mittig == Hex(clLime) || mittig == Hex(clRed)) << "the picture centred in the whole width: " << mittig;
}

TEST_F(TreeTest, HoveredSubEntryShowsItsTextInTheHighlightColourAndNightBottomTextsStayGold) {
    // Works on a copy and hands the whole layout back, so the other settings keep their values.
    ToSetupLayout l = *oSetups->getLayout();
    // A TColor keeps red in its lowest byte, so this is a strong red that the pixel search below
    // can recognise.
    l.EingCaptionPanelColor_gc = 0x0000C0;
    oSetups->setLayout(l);
    TqkLinksMenue* m = Menue();
    m->SetWidth(270);
    // Entry 2 is a child of the first node and has a row to hover over only once that node is
    // open; the height must then follow.
    m->tv->Items().Item(0)->Expand(false);
    m->tv->resizetreeview();
    const TRect r = m->tv->Items().Item(1)->DisplayRect(false);
    m->tv->MouseMove(0, 10, r.Top + 5);
    ASSERT_EQ(m->tv->Getmouseoverindex(), 1);
    auto b = Abbild(m->tv);
    bool textInHighlight = false;
    // Text edges are smoothed, so no exact colour is expected. One pixel in the text area with red
    // above 0x90 and green below 0x40 is enough.
    for (Integer y = r.Top; y < r.Bottom; ++y)
        for (Integer x = 60; x < 200; ++x)
            if (const TColor c = Pixel(*b, x, y); (c & 0xFF) > 0x90 && ((c >> 8) & 0xFF) < 0x40) textInHighlight = true;
    EXPECT_TRUE(textInHighlight);
    // Taken near the right edge, away from the text, so that the background alone is measured.
    EXPECT_EQ(Hex(Pixel(*b, m->tv->Width() - 5, r.Top + 2)), Hex(Rgb(QkLinksMenueFarbe(m->Color(), eFarbNrQSL, false, false, false))))
        << "a hovered sub-entry keeps the normal background";
    SpeichereBild(*b, "linksmenue_baum_hover");
    delete m;

    // Set before the new menu is made, so that it is built in the night scheme from the start.
    schema = eFarbschemaNachtKV7;
    m = Menue();
    m->UntenKlick(m->arr[7].p);
    // Index 7 has just been clicked and is current, index 4 is an ordinary group heading; both
    // keep the same gold, and so does the heading when the mouse enters it.
    for (Integer i : {4, 7}) EXPECT_EQ(unsigned(m->arr[i].l->Font().Color()), 0x026D9CC6u) << i;
    m->UntenMouseEnter(m->arr[4].l);
    EXPECT_EQ(unsigned(m->arr[4].l->Font().Color()), 0x026D9CC6u);
    SpeichereBild(*Abbild(m), "linksmenue_nacht");
}

}  // namespace
