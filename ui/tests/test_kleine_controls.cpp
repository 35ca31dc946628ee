// Mouse-aware controls, the control-list button and the toggle switch.
#include "ui_fixture.h"

#include "platform/vcl/control_probe.h"
#include "ui/widgets/qk_kleine_controls.h"

namespace {

// Checks three small groups of widgets at two levels. Pure calculations, the button layout and the
// switch resolution, are called directly with tables of numbers; behaviour and painting are tested
// on real controls on a form, by simulated mouse events or by reading pixels from a picture of the
// control. The controls are owned by a form on the stack, which deletes them at the end of the
// test.
class KleineControls : public UiTest {};

}  // namespace

TEST_F(KleineControls, MouseAwareControlsReportEnterAndLeaveOnlyWhileEnabled) {
    TForm f(nullptr);
    f.SetBounds(0, 0, 300, 200);
    auto* label = new TqkMouseLabel(&f);
    label->SetParent(&f);
    label->SetBounds(10, 10, 80, 20);
    label->SetCaption(u"Aufgabe");
    auto* bild = new TqkMouseImage(&f);
    bild->SetParent(&f);
    bild->SetBounds(10, 40, 40, 40);
    auto* panel = new TPanel(&f);
    panel->SetParent(&f);
    // The panel gives the splitter an aligned neighbour on the same side.
    panel->SetBounds(100, 10, 150, 150);
    panel->SetAlign(alRight);
    auto* splitter = new TqkMouseSplitter(&f);
    splitter->SetParent(&f);
    splitter->SetAlign(alRight);
    f.Show();
    std::vector<std::string> log;
    for (TControl* c : std::vector<TControl*>{label, bild, splitter}) {
        // c is captured by value because the loop variable changes. The sender is checked as well:
        // an event that names another object logs a question mark and spoils the comparison.
        c->OnMouseEnter = [&log, c](TObject* s) { log.push_back(s == c ? "hinein" : "?"); };
        c->OnMouseLeave = [&log, c](TObject* s) { log.push_back(s == c ? "hinaus" : "?"); };
        kv::test::MausHinein(c);
        kv::test::MausHinaus(c);
        // The second pair of mouse events must log nothing, so each control leaves two entries,
        // not four.
        c->SetEnabled(false);
        kv::test::MausHinein(c);
        kv::test::MausHinaus(c);
    }
    EXPECT_EQ(log, (std::vector<std::string>{"hinein", "hinaus", "hinein", "hinaus", "hinein", "hinaus"}));
}

TEST_F(KleineControls, ControlListButtonLayout) {
    struct Fall {
        TButtonLayout layout;
        Integer margin, spacing, gw, tw;
        TPoint bild, text;
    };
    // An inner area of 100 × 40, pictures 16 high, captions 12 high.
    const Fall faelle[] = {
        {blGlyphLeft, -1, -1, 16, 40, {14, 12}, {44, 14}},   // three equal gaps of 14
        {blGlyphLeft, -1, 4, 16, 40, {20, 12}, {40, 14}},    // centred pair
        {blGlyphLeft, 5, -1, 16, 40, {5, 12}, {40, 14}},     // the rest split in two
        {blGlyphRight, 5, 4, 16, 40, {79, 12}, {35, 14}},
        {blGlyphLeft, -1, 4, 0, 40, {30, 20}, {30, 14}},     // no picture: no spacing
    };
    for (const Fall& f : faelle) {
        // Worked rows: with margin and spacing at -1, (100 - 16 - 40) / 3 gives 14, so the text
        // starts at 14 + 16 + 14 = 44. With margin 5 alone, 39 remain beside the text, half is 19,
        // and 21 + 19 = 40. On the right the picture starts at 100 - 5 - 16 = 79 and the text at
        // 79 - 4 - 40 = 35. Heights are centred: (40 - 16) / 2 = 12 and (40 - 12) / 2 = 14.
        const auto l = kv::detail::ControlListKnopfLayout(100, 40, f.gw, f.gw ? 16 : 0, f.tw, 12, f.layout, f.margin,
                                                          f.spacing, false);
        EXPECT_EQ(l.bild, f.bild);
        EXPECT_EQ(l.text, f.text);
    }
    // Right-aligned captions swap left and right.
    const auto r = kv::detail::ControlListKnopfLayout(100, 40, 16, 16, 40, 12, blGlyphLeft, 5, 4, true);
    EXPECT_EQ(r.bild.X, 79);
}

TEST_F(KleineControls, AControlListButtonKeepsAWhiteCaptionJustOffWhite) {
    TForm f(nullptr);
    f.SetBounds(0, 0, 300, 100);
    // Navy has no red, so a high red value in the picture can only come from the caption.
    f.SetColor(clNavy);
    auto* b = new TqkControlListButton(&f);
    b->SetParent(&f);
    b->SetBounds(10, 10, 220, 40);
    b->SetStyle(clbkLink);
    b->SetCaption(u"Logbuch öffnen");
    b->Font().SetColor(clWhite);
    // Large bold strokes have pixels fully covered by the text colour; smoothed edges alone could
    // stay below the 0xFE expected here.
    b->Font().SetSize(14);
    b->Font().SetStyle(fsBold);
    f.Show();
    TBitmap bild;
    ASSERT_TRUE(kv::test::ControlBild(b, bild));
    Integer hellste = 0;
    bool weiss = false;
    for (Integer y = 0; y < bild.Height(); ++y)
        for (Integer x = 0; x < bild.Width(); ++x) {
            const TColor c = bild.Canvas().Pixels(x, y);
            weiss |= c == clWhite;
            hellste = std::max<Integer>(hellste, GetRValue(TColorRef(c)));
        }
    EXPECT_FALSE(weiss);
    // The brightest red is one step below 255. This also proves that the caption was painted,
    // which the missing white alone would not.
    EXPECT_EQ(hellste, 0xFE);
    // Without pictures the caption is centred as with a picture of size 0.
    const TRect t = b->LetzterText();
    // 216 is the button's 220 less 2 on each side. An odd remainder rounds up: a text 101 wide
    // leaves 115, so it starts 58 in.
    EXPECT_EQ(t.Left - 2, (216 - t.Width() + 1) / 2);
    SaveFormScreenshot(&f, u"ui_controllist_button");
}

TEST_F(KleineControls, ToggleSwitchResolutionSnapsToThePictureSizes) {
    struct Fall {
        Integer ppi;
        double faktor;
        Integer erwartet;
    };
    // The resolution times the factor goes down to a picture size: 120 lies midway between 96 and
    // 144 and gives 96, while 120 × 1.25 = 150 gives 144. 72 is below the smallest size and stays.
    const Fall faelle[] = {{96, 1.0, 96}, {120, 1.0, 96}, {144, 1.0, 144}, {192, 1.0, 192},
                           {96, 1.25, 96}, {120, 1.25, 144}, {72, 1.0, 72}};
    for (const Fall& f : faelle) EXPECT_EQ(kv::detail::SchalterPPI(f.ppi, f.faktor), f.erwartet) << f.ppi;

    // On a window of 120 dpi with the font scale of the settings.
    oSetups->getLayout()->PageSkal = 125;
    TqkForm form(nullptr);
    form.SetBounds(0, 0, 300, 120);
    auto* s = new TqkToggleSwitch(&form);
    s->SetParent(&form);
    s->SetBounds(10, 10, 150, 30);
    form.ScaleForPPI(120);
    // 120 dpi times 1.25 is 150, which snaps to 144.
    EXPECT_EQ(s->GetCurrentPPI(), 144);
    oSetups->getLayout()->PageSkal = 100;
    // The scale is read at each call: no rescaling of the form is needed for the new value to
    // count.
    EXPECT_EQ(s->GetCurrentPPI(), 96);
}

TEST_F(KleineControls, ToggleSwitchPaintsTrackThumbAndStateCaption) {
    schema = eFarbschemaKV2;
    TqkForm f(nullptr);
    f.SetBounds(0, 0, 300, 120);
    auto* s = new TqkToggleSwitch(&f);
    s->SetParent(&f);
    s->SetBounds(10, 10, 150, 30);
    s->SetThumbColor(clRed);
    s->SetFrameColor(clBlack);
    f.Show();
    TBitmap bild;
    // Takes a new picture at each call, so it shows the present state, and leaves it in bild for
    // the checks that follow.
    auto rotLinks = [&] {
        kv::test::ControlBild(s, bild);
        const TRect r = s->SwitchRect();
        return bild.Canvas().Pixels(r.Left + 6, r.Top + r.Height() / 2) == clRed;
    };
    EXPECT_TRUE(rotLinks());
    s->SetState(tssOn);
    EXPECT_FALSE(rotLinks());
    const TRect r = s->SwitchRect();
    // Uses the picture that the rotLinks call above has just taken.
    EXPECT_EQ(bild.Canvas().Pixels(r.Right - 6, r.Top + r.Height() / 2), clRed);
    s->SetEnabled(false);
    kv::test::ControlBild(s, bild);
    // A disabled switch keeps its position but loses its own thumb colour.
    EXPECT_EQ(bild.Canvas().Pixels(r.Right - 6, r.Top + r.Height() / 2), TColor(GetSysColor(COLOR_BTNSHADOW)));
    SaveFormScreenshot(&f, u"ui_toggleswitch");
}
