// The atlas tool bar layout: the ten button pictures in both lists, the marked page, the rebuild
// of the plain bar, the icon size by the list height and the caption colour by the background.
#include "ui/tests/paint_fixture.h"

#include "ui/widgets/ob4_toolbar_layout.h"

namespace {

// The atlas window as the layout sees it: a base form with the bar in its split view, the ten
// buttons and both image lists.
class Atlas : public IOB4Containerform {
public:
    // The form owns everything created here; the other members are plain pointers that stay valid
    // only as long as form does. The lists are square, and their height decides which icon size
    // the layout picks.
    explicit Atlas(Integer iconhoehe) {
        form = std::make_unique<TqkForm>(nullptr);
        form->SetBounds(0, 0, 500, 900);
        split = new TSplitView(form.get());
        split->SetParent(form.get());
        bar = new TToolBar(form.get());
        bar->SetParent(split);
        for (Integer i = 0; i < TOB4ContainerControlLayout::kSeiten; ++i) {
            auto* b = new TToolButton(form.get());
            b->SetParent(bar);
            // Wrap ends the row after each button, so the bar becomes a column.
            b->SetWrap(true);
            knoepfe.push_back(b);
        }
        haupt = new TImageList(iconhoehe, iconhoehe, form.get());
        hot = new TImageList(iconhoehe, iconhoehe, form.get());
        form->Show();
    }
    TqkForm* Form() override { return form.get(); }
    TToolBar* ToolBar1() override { return bar; }
    TSplitView* panellinks() override { return split; }
    // The index is not checked: it must lie between 0 and kSeiten - 1.
    TToolButton* ToolButton(Integer index) override { return knoepfe[index]; }
    TImageList* ImageListHaupt() override { return haupt; }
    TImageList* ImageListHauptHot() override { return hot; }
    // The layout has to cope with a window that has no flow panel.
    TFlowPanel* FlowPanelToolbar() override { return nullptr; }
    // Ignores its arguments, so a test sets the answer through neueHoehe alone.
    Integer ImageListeHeight(Integer, Integer) override { return neueHoehe; }

    std::unique_ptr<TqkForm> form;
    TSplitView* split;
    TToolBar* bar;
    std::vector<TToolButton*> knoepfe;
    TImageList *haupt, *hot;
    Integer neueHoehe = 70;
};

class OB4Test : public PaintTest {
protected:
    // The monitor is registered by plain pointer, so it must be removed before spur_ is destroyed
    // with the fixture, and while oProgrammFkt can still be reached.
    void TearDown() override {
        if (spur_) oProgrammFkt->EntferneSQLMonitor(spur_.get());
        PaintTest::TearDown();
    }
    // Registers the monitor on first use. Only what happens after that is counted, so the moment
    // of the first call matters.
    Spurmonitor& Spur() {
        if (!spur_) {
            spur_ = std::make_unique<Spurmonitor>();
            oProgrammFkt->RegistriereSQLMonitor(spur_.get());
        }
        return *spur_;
    }
    // Reads a pixel near the corner, where the picture shows its background and not the icon.
    static TColor Ecke(TImageList* l, Integer i) {
        TBitmap b;
        l->GetBitmap(i, b);
        return b.Canvas().Pixels(1, 1);
    }
    std::unique_ptr<Spurmonitor> spur_;
};

TEST_F(OB4Test, IconSizeByListHeight) {
    // The limit is exactly 70: from there on the 40 icons are used, at 69 the 36 ones. 90 shows
    // that there is no larger step.
    for (auto [hoehe, endung] : {std::pair{70, u"40"}, std::pair{69, u"36"}, std::pair{90, u"40"}}) {
        Atlas a(hoehe);
        TOB4ContainerControlLayout l(&a);
        String icon;
        TColor hg;
        // The icon name and the background come back through the last two arguments. The name is
        // put together from the page, a g for the marked set and the size.
        EXPECT_EQ(l.WaehleBild(u"IOTA", false, false, icon, hg), 3);
        EXPECT_EQ(U8(icon), "imgob4iota" + U8(endung)) << hoehe;
        EXPECT_EQ(Hex(hg), "72706F");
        l.WaehleBild(u"IOTA", true, true, icon, hg);
        EXPECT_EQ(U8(icon), "imgob4iotag" + U8(endung)) << "the marked set";
        EXPECT_EQ(hg, oSetups->getLayout()->ColorKarten[0]) << "the marked page's colour";
    }
}

TEST_F(OB4Test, BarShowsTenPicturesMarksThePageAndRebuildsThePlainBarOnce) {
    ToSetupLayout lay = *oSetups->getLayout();
    // A colour clearly different from the plain 0x72706F, so that the corner pixel tells marked
    // and plain pictures apart.
    lay.ColorKarten[0] = 0x2BA540;
    oSetups->setLayout(lay);
    Atlas a(70);
    TOB4ContainerControlLayout l(&a);
    l.ErstelleToolbar(a.bar, a.haupt, a.hot);
    EXPECT_EQ(a.haupt->Count(), 10);
    EXPECT_EQ(a.hot->Count(), 10);
    EXPECT_EQ(a.bar->Images(), a.haupt);
    EXPECT_EQ(a.bar->HotImages(), a.hot);
    // Each picture has the position of its button, so the last button shows picture 9.
    EXPECT_EQ(a.knoepfe[9]->ImageIndex(), 9);
    EXPECT_TRUE(a.bar->Enabled());
    EXPECT_EQ(Hex(Ecke(a.haupt, 0)), "72706F");
    EXPECT_EQ(Hex(Ecke(a.hot, 0)), "2BA540") << "hover pictures on the marked colour";

    l.AktualisiereToolbarhaupt(TOB4ContainerControlLayout::SeitenCaption(2), false);
    EXPECT_EQ(Hex(Ecke(a.haupt, 2)), "2BA540") << "the page shown is marked";
    EXPECT_EQ(Hex(Ecke(a.haupt, 1)), "72706F");
    // Marking replaces a picture in its place; appending one would shift the button indexes.
    EXPECT_EQ(a.haupt->Count(), 10);
    // The flag remembers that a page is marked and the plain bar has to be restored later.
    EXPECT_TRUE(l.toolbarchanged);
    a.form->Repaint();
    SpeichereBild(*Abbild(a.split), "atlas_toolbar_dxcc");

    // Called only now, after the first build, so the counts below cover just the next two updates.
    Spurmonitor& spur = Spur();
    l.AktualisiereToolbarhaupt(String(), false);
    // The first of the two calls restores the plain bar and clears the flag; this one finds it
    // cleared and does not build again. Hence two updates but one build.
    l.AktualisiereToolbarhaupt(String(), false);
    EXPECT_EQ(spur.Anzahl(u"TOB4ContainerControlLayout.ErstelleToolbar in"), 1) << "rebuilt once";
    EXPECT_EQ(spur.Anzahl(u"TOB4ContainerControlLayout.AktualisiereToolbarHaupt in"), 2);
    EXPECT_TRUE(spur.Hat(u"TOB4ContainerControlLayout.ErstelleToolbar out (imageliste.width:70)"));
    EXPECT_EQ(Hex(Ecke(a.haupt, 2)), "72706F");
    EXPECT_FALSE(l.toolbarchanged);
}

TEST_F(OB4Test, CaptionIsBlackOnButtonFaceAndWhiteElsewhere) {
    Atlas a(70);
    TOB4ContainerControlLayout l(&a);
    auto* ti = new TImage(a.form.get());
    ti->SetWidth(70);
    // Draws the button picture on the given background and counts the pixels in exactly the text
    // colour, only in the lower half, where the caption stands.
    auto zaehle = [&](TColor hg, TColor schrift) {
        l.ZeichneBtnBild(nullptr, ti, false, u"Locator", hg, String(), false, -1, false);
        TBitmap& b = ti->Picture().Bitmap();
        int n = 0;
        for (Integer y = b.Height() / 2; y < b.Height(); ++y)
            for (Integer x = 0; x < b.Width(); ++x) n += Rgb(b.Canvas().Pixels(x, y)) == Rgb(schrift);
        return n;
    };
    // Only more than 0 is asked for, since the number of fully covered pixels depends on the font.
    EXPECT_GT(zaehle(clBtnFace, clBlack), 0);
    EXPECT_EQ(zaehle(clBtnFace, clWhite), 0);
    EXPECT_GT(zaehle(0x72706F, clWhite), 0);
    EXPECT_EQ(ti->Picture().Height(), 70 + 10) << "a free picture is 10 units higher than the list";

    // Nothing is checked after this; the picture is only saved to be looked at.
    l.ErstelleErsatzmenueBild(ti, TOB4ContainerControlLayout::SeitenCaption(5));
    SpeichereBild(*ti->Picture().Graphic(), "atlas_ersatzmenue");
}

TEST_F(OB4Test, ListsFollowTheHeightTheAtlasAsksFor) {
    Atlas a(70);
    TOB4ContainerControlLayout l(&a);
    l.ErstelleToolbar(a.bar, a.haupt, a.hot);
    // The layout does not get the new height as an argument: it asks the window through
    // ImageListeHeight, so the value must be set before the call.
    a.neueHoehe = 56;
    l.EinstellungImageListe(1, 96, 96);
    EXPECT_EQ(a.haupt->Height(), 56);
    EXPECT_EQ(a.hot->Width(), 56);
    EXPECT_EQ(a.haupt->Count(), 0) << "resizing clears the lists";
    // No page is marked here, and without true such an update can leave the bar as it is, as the
    // rebuild test shows. The emptied lists would then stay empty.
    l.AktualisiereToolbarhaupt(String(), true);
    EXPECT_EQ(a.haupt->Count(), 10) << "the forced rebuild fills them again";
}

}  // namespace
