// The program's push button: kinds, clicks and menus with real mouse input, the automatic width,
// the glyph and caption painter and the face painting.
#include "ui_fixture.h"
#include "foundation/dictionary.h"

#include "platform/vcl/control_probe.h"
#include "ui/widgets/qk_buttons.h"

#include <memory>
#include <vector>

namespace {

// A pop-up menu that notes where it was opened instead of waiting for a choice.
class MerkMenue : public TPopupMenu {
public:
    using TPopupMenu::TPopupMenu;
    // One entry for each opening, in screen coordinates, so the size tells how often the menu was
    // opened.
    std::vector<TPoint> geoeffnet;
    void Popup(Integer X, Integer Y) override { geoeffnet.push_back(Point(X, Y)); }
    // Adds to the entries already there: calls with 3 and then 20 leave 23 items.
    void Eintraege(int n) {
        for (int i = 0; i < n; ++i) {
            auto* m = new TMenuItem(this);
            m->SetCaption(u"Punkt " + IntToStr(i));
            Items().Add(m);
        }
    }
};

// Gives the tests a shown window with real buttons. The form is made by the first call of Knopf,
// so a scheme or screen resolution set before that call is already in force when the window
// appears.
class Buttons : public UiTest {
protected:
    std::unique_ptr<TqkForm> form;
    TqkBitBtn* Knopf(Integer l, Integer t, Integer w, Integer h) {
        if (!form) {
            form = std::make_unique<TqkForm>(nullptr);
            form->SetBounds(100, 100, 400, 300);
            form->Show();
        }
        // The form owns the button, so tests never delete what they get here.
        auto* b = new TqkBitBtn(form.get());
        b->SetParent(form.get());
        b->SetBounds(l, t, w, h);
        return b;
    }
    void TearDown() override {
        // The window and its buttons go first, while what the base fixture has set up still
        // exists.
        form.reset();
        UiTest::TearDown();
    }
};

// The colour of a pixel of a picture (0x00BBGGRR).
TColor Pixel(TBitmap& b, Integer x, Integer y) {
    const TColor c = b.Canvas().Pixels(x, y);
    return c;
}

}  // namespace

// --- kinds

TEST_F(Buttons, AKindGivesCaptionModalResultFlagsAndATwoCellGlyph) {
    struct Fall {
        TqkBitBtnKind kind;
        const char16_t* caption;
        TModalResult result;
        bool def, cancel;
    };
    // In the captions "&" marks the accelerator and "|" a line break. The results are the numbers
    // expected from ModalResult, 0 meaning that the button closes nothing.
    const Fall faelle[] = {
        {bkYes, u"&Yes", 6, true, false},      {bkOK, u"OK", 1, true, false},
        {bkUebernahme, u"&Apply", 1, true, false}, {bkCancel, u"Cancel", 2, false, true},
        {bkNo, u"&No", 7, false, true},        {bkAbort, u"Cancel", 3, false, false},
        {bkRetry, u"&Repeat", 4, false, false}, {bkWeiter, u"&Continue", 15, false, false},
        {bkZusatz, u"&more|functions", 0, false, false},
    };
    for (const Fall& f : faelle) {
        TqkBitBtn b(nullptr);
        // Both flags start as the opposite of what is expected, so the test notices a kind that
        // leaves one of them untouched.
        b.SetDefault(!f.def);
        b.SetCancel(!f.cancel);
        b.SetqkKind(f.kind);
        SCOPED_TRACE(U8(f.caption));
        EXPECT_EQ(b.Caption(), f.caption);
        EXPECT_EQ(b.ModalResult(), f.result);
        EXPECT_EQ(b.Default(), f.def);
        EXPECT_EQ(b.Cancel(), f.cancel);
        EXPECT_EQ(b.qkKindKv5(), f.kind);
        EXPECT_EQ(b.NumGlyphs(), 2);
        // Two square cells side by side, for example 48 x 24.
        EXPECT_EQ(b.Glyph().Width(), 2 * b.Glyph().Height());
        EXPECT_EQ(b.qkKind(), f.kind);
    }
    // Plain, "G" and "K" kinds: 24, 32 and 15 pixel cells.
    EXPECT_EQ(GlyphVonKind(bkOK)->Height(), 24);
    EXPECT_EQ(GlyphVonKind(bkGDruck)->Height(), 32);
    EXPECT_EQ(GlyphVonKind(bkKReset)->Height(), 15);
}

TEST_F(Buttons, SmallKindsClearTheCaptionUnlessLoadingAndKindsWithoutEntriesLeaveIt) {
    TqkBitBtn b(nullptr);
    b.SetCaption(u"Zurücksetzen");
    b.SetqkKind(bkKReset);
    EXPECT_EQ(b.Caption(), u"");
    EXPECT_FALSE(b.Glyph().Empty());

    // A button read from a window design (marked as loading while its properties are set).
    struct Geladen : TqkBitBtn {
        using TqkBitBtn::TqkBitBtn;
        using TComponent::SetComponentState;
    } geladen(nullptr);
    geladen.SetCaption(u"Eigener Text");
    // While loading, the caption from the design wins over that of the kind, but the modal result
    // is still taken from the kind.
    geladen.SetComponentState(csLoading, true);
    geladen.SetqkKind(bkYes);
    EXPECT_EQ(geladen.Caption(), u"Eigener Text");
    EXPECT_EQ(geladen.ModalResult(), 6);

    // A kind of the newer looks only: the caption stays and its glyph is drawn from its name.
    TqkBitBtn neu(nullptr);
    neu.SetCaption(u"Sichern");
    neu.SetqkKind(bkGBackup);
    EXPECT_EQ(neu.Caption(), u"Sichern");
    EXPECT_EQ(neu.ModalResult(), mrNone);
    EXPECT_EQ(neu.Glyph().Height(), 32);
    // There is no picture for bkCustom, so callers that may pass it have to expect a null pointer.
    EXPECT_EQ(GlyphVonKind(bkCustom), nullptr);
    // Reused glyph resources.
    EXPECT_EQ(GlyphVonKind(bkSpeichernAlsDatei)->Height(), 24);
}

TEST_F(Buttons, AGlyphSetAfterTheKindMakesTheKindCustomAndKindGlyphsAreLoadedOnce) {
    TqkBitBtn b(nullptr);
    b.SetqkKind(bkOK);
    EXPECT_EQ(b.qkKind(), bkOK);
    TBitmap eigen(16, 16);
    // Setting a glyph by hand changes only the kind; the caption the kind brought along remains.
    b.SetGlyph(eigen);
    EXPECT_EQ(b.qkKind(), bkCustom);
    EXPECT_EQ(b.Caption(), u"OK");

    const TBitmap* g = GlyphVonKind(bkGDruck);
    TqkBitBtn x(nullptr), y(nullptr);
    x.SetqkKind(bkGDruck);
    y.SetqkKind(bkGDruck);
    // The same address after two buttons have used the kind: the glyph is kept and handed out
    // again, not loaded anew.
    EXPECT_EQ(GlyphVonKind(bkGDruck), g);
    EXPECT_EQ(x.Glyph().Width(), 64);
    EXPECT_EQ(y.Glyph().Height(), 32);
}

TEST_F(Buttons, KindButtonsShowTheirGlyphBesideTheCaption) {
    schema = eFarbschemaKV2;
    const TqkBitBtnKind kinds[] = {bkOK, bkCancel, bkHelp, bkRetry, bkZusatz, bkGDruck, bkKReset, bkGBackup};
    Integer i = 0;
    for (TqkBitBtnKind k : kinds) {
        // A grid of two columns: the fourth button, i = 3, lies at 200, 70.
        TqkBitBtn* b = Knopf(10 + (i % 2) * 190, 10 + (i / 2) * 60, 180, 50);
        b->SetqkKind(k);
        ++i;
        TBitmap bild;
        ASSERT_TRUE(kv::test::ControlBild(b, bild));
        // The glyph lies left of the caption: something else than the face there.
        TPoint pos;
        TRect text;
        // Asks the button's own painter for the layout with the button's size, so that pos is the
        // place where the glyph was drawn.
        b->GlyphPainter().BerechneLayout(bild.Canvas(), Rect(0, 0, 180, 50), 0, b->Caption(), blGlyphLeft, -1, 4, 0,
                                         false, false, false, pos, text);
        const Integer s = b->Glyph().Height();
        Integer farbig = 0;
        // Counts the pixels of one cell that differ from the face, for which the pixel at 2, 2
        // serves as a sample. More than s of them are required, so a few stray pixels do not pass
        // as a glyph.
        for (Integer y = pos.Y; y < pos.Y + s; ++y)
            for (Integer x = pos.X; x < pos.X + s; ++x) farbig += Pixel(bild, x, y) != Pixel(bild, 2, 2);
        EXPECT_GT(farbig, s) << Integer(k);
        // Small kinds such as bkKReset have cleared their caption, so there is no text position to
        // compare.
        if (!b->Caption().empty()) {
            EXPECT_GE(text.Left, pos.X + s);
        }
    }
    SaveFormScreenshot(form.get(), u"ui_button_kinds");
}

// --- clicks and menus

TEST_F(Buttons, AMenuButtonWithoutClickHandlerOpensItsMenuBelowOrFromItsTopWhenShort) {
    TqkBitBtn* b = Knopf(20, 40, 120, 30);
    auto* m = new MerkMenue(form.get());
    m->Eintraege(3);
    b->SetqkMenue(m);
    kv::test::MausKlick(b, mbLeft, 10, 10);
    ASSERT_EQ(m->geoeffnet.size(), 1u);
    // Below means the lower left corner of the button, converted to screen coordinates.
    EXPECT_EQ(m->geoeffnet[0], b->ClientToScreen(Point(0, b->Height())));
    EXPECT_FALSE(b->Focused() && b->ButtonState() == bsDown);

    // Too many items for the room below: the menu opens from the top-left corner.
    m->Eintraege(20);
    kv::test::MausKlick(b, mbLeft, 10, 10);
    ASSERT_EQ(m->geoeffnet.size(), 2u);
    EXPECT_EQ(m->geoeffnet[1], b->ClientToScreen(Point(0, 0)));
    // The keyboard (a click without press) opens it as well.
    b->Click();
    EXPECT_EQ(m->geoeffnet.size(), 3u);
}

TEST_F(Buttons, ASplitButtonOpensItsMenuOnAPressInTheMenuColumnAndClicksElsewhere) {
    TqkBitBtn* b = Knopf(20, 40, 120, 30);
    auto* m = new MerkMenue(form.get());
    m->Eintraege(2);
    b->SetqkMenue(m);
    int klicks = 0;
    b->OnClick = [&](TObject*) { ++klicks; };

    // The menu column takes the last 17 pixels of the width, so on a button of 120 it begins at
    // 103. The press at 110 falls into it and the one at 20 does not.
    kv::test::MausDruecken(b, mbLeft, 110, 10);
    EXPECT_EQ(m->geoeffnet.size(), 1u);  // on the press
    kv::test::MausLoslassen(b, mbLeft, 110, 10);
    // The release after a press in the menu column must not count as a click as well.
    EXPECT_EQ(klicks, 0);
    EXPECT_EQ(m->geoeffnet.size(), 1u);

    kv::test::MausDruecken(b, mbLeft, 20, 10);
    // Outside the column nothing happens on the press; the click comes with the release.
    EXPECT_EQ(klicks, 0);
    kv::test::MausLoslassen(b, mbLeft, 20, 10);
    EXPECT_EQ(klicks, 1);
    EXPECT_EQ(m->geoeffnet.size(), 1u);
}

TEST_F(Buttons, ASecondClickWhileOnClickRunsIsIgnoredAndGreyedButtonsStayClickable) {
    TqkBitBtn* b = Knopf(20, 40, 120, 30);
    int klicks = 0;
    b->OnClick = [&](TObject*) {
        ++klicks;
        // Calls Click from inside its own handler. Without a lock in the button this would recurse
        // without end.
        b->Click();
    };
    kv::test::MausKlick(b, mbLeft, 10, 10);
    EXPECT_EQ(klicks, 1);

    // Unlike Enabled, this flag only greys the button: it keeps focus and clicks. The count of 2
    // also shows that the lock from the first click was released again.
    b->SetqkDeaktiviert(true);
    EXPECT_TRUE(b->Enabled());
    EXPECT_TRUE(b->CanFocus());
    kv::test::MausKlick(b, mbLeft, 10, 10);
    EXPECT_EQ(klicks, 2);
}

TEST_F(Buttons, HelpAndCloseKinds) {
    TqkBitBtn* hilfe = Knopf(20, 40, 100, 30);
    hilfe->SetqkKind(bkHelp);
    int klicks = 0;
    hilfe->OnClick = [&](TObject*) { ++klicks; };
    hilfe->Click();
    EXPECT_EQ(klicks, 1);  // no help context anywhere: the ordinary click
    // The help button has no context of its own, so that of the form is used. OnClick is then not
    // called, and the count stays at 1.
    form->SetHelpContext(77);
    hilfe->Click();
    EXPECT_EQ(klicks, 1);  // the form's help context is shown instead

    TqkBitBtn* zu = Knopf(20, 80, 100, 30);
    zu->SetqkKind(bkClose);
    EXPECT_TRUE(form->Visible());
    zu->Click();
    EXPECT_FALSE(form->Visible());

    // The layout's own picture makes the kind bkCustom; the button still closes.
    form->Show();
    zu->SetqkKind(bkCustom);
    zu->Click();
    EXPECT_FALSE(form->Visible());
}

// --- automatic width

TEST_F(Buttons, AutoWidthUsesTheCaptionWidthOfTheLastPaintUntilReset) {
    schema = eFarbschemaKV2;  // painted by the button itself, which notes the caption width
    TqkBitBtn* b = Knopf(20, 40, 200, 35);
    b->SetCaption(u"Speichern");
    // The width is noted while painting, so the test has to wait for a paint before it can rely on
    // it.
    ASSERT_TRUE(WarteBis([&] { return b->qkTextWidth >= 2; }));
    EXPECT_EQ(b->qkTextwidthFontName, b->Font().Name());
    const Integer gemalt = b->qkTextWidth;
    b->SetqkautoWidth(20);
    // Extra pixels, text, spacing and 24 for the glyph: with a text of 60 and a spacing of 4 this
    // is 20 + 60 + 4 + 24 = 108.
    EXPECT_EQ(b->Width(), 20 + gemalt + b->Spacing() + 24);

    // A new caption without reset: the cached width still counts.
    b->SetCaption(Uebersetze(u"Einstellungen speichern"));
    b->SetqkautoWidth(20);
    EXPECT_EQ(b->Width(), 20 + gemalt + b->Spacing() + 24);

    // Drops the noted width, so the next call measures the present caption itself. The expected
    // value is measured on the form's canvas in the button's font size.
    b->resetqktextwidth();
    b->SetqkautoWidth(20);
    TCanvas& c = form->Canvas();
    c.Font().SetSize(b->Font().Size());
    EXPECT_EQ(b->Width(), 20 + c.TextWidth(Uebersetze(u"Einstellungen speichern")) + b->Spacing() + 24);

    // No extra pixels: only the glyph allowance.
    b->SetqkautoWidth(0);
    // With 0 the text is left out altogether, not merely its margin: a spacing of 4 gives a width
    // of 28.
    EXPECT_EQ(b->Width(), b->Spacing() + 24);
}

TEST_F(Buttons, AutoWidthMeasuresTheWiderLineWithoutTheAcceleratorAndRoomForTheArrow) {
    TqkBitBtn* b = Knopf(20, 40, 200, 35);
    b->SetqkKind(bkZusatz);
    // With the glyph above the text it takes no room beside it, so neither the spacing nor the 24
    // pixels are part of the width.
    b->SetLayout(blGlyphTop);
    b->SetqkautoWidth(10);
    TCanvas& c = form->Canvas();
    c.Font().SetSize(b->Font().Size());
    // The caption is "&more|functions": each line is measured alone and without the accelerator
    // mark, and the wider one decides.
    const Integer zeile = std::max(c.TextWidth(u"more"), c.TextWidth(u"functions"));
    EXPECT_EQ(b->Width(), 10 + zeile);
    auto* m = new MerkMenue(form.get());
    b->SetqkMenue(m);
    b->SetqkautoWidth(10);
    // The menu adds 12 pixels for its arrow.
    EXPECT_EQ(b->Width(), 10 + zeile + 12);
}

// --- glyph and caption painter

TEST_F(Buttons, CaptionLayoutBreaksAtTheBarAndCutsLongCaptionsAtTheButton) {
    TBitmap bild(200, 100);
    TCanvas& c = bild.Canvas();
    c.Font().SetName(u"Arial");
    // A fixed font, so that the layout and the DrawText measurements below work with the same
    // sizes.
    c.Font().SetHeight(-12);
    TButtonGlyph g;
    TPoint pos;
    TRect text;
    g.BerechneLayout(c, Rect(0, 0, 200, 60), 0, u"&advanced|search", blGlyphLeft, -1, 4, 0, false, false, false, pos,
                     text);
    TRect eine = Rect(0, 0, 0, 0);
    DrawText(&c, u"advanced", -1, eine, DT_CALCRECT | DT_SINGLELINE);
    // The expected width comes from the word without "&", so the mark must not take up room. The
    // second line doubles the height but does not widen the text.
    EXPECT_EQ(text.Width(), eine.Width());
    EXPECT_EQ(text.Height(), 2 * eine.Height());

    g.BerechneLayout(c, Rect(0, 0, 60, 30), 0, u"Ein sehr langer Knopftext ohne Ende", blGlyphLeft, 2, 4, 0, false,
                     false, false, pos, text);
    EXPECT_LE(text.Right, 60);

    // Picture over caption in a button too low for both with their spacing: the spacing gives
    // way and the caption stays inside as far as the height allows.
    g.SetGlyph(*GlyphVonKind(bkYes));
    const Integer gy = GlyphVonKind(bkYes)->Height();
    TRect hoch = Rect(0, 0, 0, 0);
    DrawText(&c, u"Yes", -1, hoch, DT_CALCRECT | DT_SINGLELINE);
    // Leaves only 2 pixels between the two instead of the 4 asked for: with a glyph of 24 and a
    // line of 15 the button is 41 high where 43 would be needed.
    const Integer cy = gy + hoch.Height() + 2;
    g.BerechneLayout(c, Rect(0, 0, 80, cy), 0, u"Yes", blGlyphTop, -1, 4, 0, false, false, false, pos, text);
    EXPECT_GE(pos.Y, 0);
    EXPECT_LE(text.Bottom, cy);
    EXPECT_GE(text.Top, pos.Y + gy);

    // A menu-only button whose caption ends in the arrow: the caption area reaches to 4 pixels
    // before the right border.
    TqkBitBtn* b = Knopf(20, 40, 150, 35);
    g.ThemesEnabled = true;
    const TRect r = g.Draw(c, Rect(0, 0, 150, 35), 0, u"Ansicht \u25BC", blGlyphLeft, -1, 4, bsUp, true, 0, false, true,
                           true, false, false, false, nullptr, eButtonUntergrund__None, b);
    EXPECT_EQ(r.Right, 150 - 4);
}

TEST_F(Buttons, AGreyedTwoCellGlyphShowsItsSecondCellAndTheFirstUnderTheMouse) {
    TButtonGlyph g;
    g.SetGlyph(*GlyphVonKind(bkOK));
    EXPECT_EQ(g.NumGlyphs(), 2);
    // The arguments are state, greyed, under the mouse and number of cells. QuellZelle then turns
    // the cell number into the position of the cell in the source picture.
    EXPECT_EQ(TButtonGlyph::CellNummer(bsUp, true, false, 2), 1);
    EXPECT_EQ(g.QuellZelle(TButtonGlyph::CellNummer(bsUp, true, false, 2)), 1);
    EXPECT_EQ(g.QuellZelle(TButtonGlyph::CellNummer(bsUp, true, true, 2)), 0);
    // A pressed state needs three cells; with two it shows the normal cell.
    EXPECT_EQ(TButtonGlyph::CellNummer(bsDown, false, false, 2), 0);

    // The prepared cells hold the pixels of those source cells.
    const Integer grau = g.PrepareCell(bsUp, true, false), normal = g.PrepareCell(bsUp, false, true);
    TBitmap quelle;
    quelle.Assign(*GlyphVonKind(bkOK));
    TBitmap zg, zn;
    zg.Assign(*g.Cell(grau));
    zn.Assign(*g.Cell(normal));
    bool gleichGrau = true, gleichNormal = true, verschieden = false;
    for (Integer y = 0; y < 24; ++y)
        for (Integer x = 0; x < 24; ++x) {
            // The second source cell begins 24 pixels to the right, hence the offset for the
            // greyed picture.
            gleichGrau &= Pixel(zg, x, y) == Pixel(quelle, x + 24, y);
            gleichNormal &= Pixel(zn, x, y) == Pixel(quelle, x, y);
            // Guards the two comparisons: if both source cells were alike, they would hold even
            // with the wrong cell chosen.
            verschieden |= Pixel(zg, x, y) != Pixel(zn, x, y);
        }
    EXPECT_TRUE(gleichGrau);
    EXPECT_TRUE(gleichNormal);
    EXPECT_TRUE(verschieden);
    EXPECT_EQ(g.PrepareCell(bsUp, true, false), grau);
    // The count covers the cells in use by all painters, so the test compares with the value
    // before and does not expect a fixed number.
    const Integer belegt = kv::detail::GlyphZellenBelegt();
    EXPECT_GE(belegt, 2);
    g.SetGlyph(TBitmap());
    // Taking the glyph away must give back the two cells prepared above; otherwise the common
    // store would fill up.
    EXPECT_EQ(kv::detail::GlyphZellenBelegt(), belegt - 2);
}

TEST_F(Buttons, On144DpiAPictureBesideACaptionIsDrawnAtThreeTenthsLessThanTheScale) {
    Bildschirm(eSkalModeWin7, 144);
    TqkBitBtn* b = Knopf(0, 0, 200, 60);
    // Pure red on white, so that the size of the drawn picture can be read off by colour alone.
    TBitmap rot;
    rot.SetPixelFormat(pf32bit);
    rot.SetSize(32, 32);
    rot.Canvas().Brush().SetColor(clRed);
    rot.Canvas().FillRect(Rect(0, 0, 32, 32));
    TPngImage png;
    png.Assign(rot);
    TBitmap ziel(300, 100);
    ziel.Canvas().Brush().SetColor(clWhite);
    ziel.Canvas().FillRect(Rect(0, 0, 300, 100));
    TButtonGlyph g;
    g.Draw(ziel.Canvas(), Rect(0, 0, 200, 60), 0, u"Karte", blGlyphLeft, 4, 4, bsUp, true, 0, false, false, false,
           false, false, false, &png, eButtonUntergrund__None, b);
    // Counts the columns and then the rows that hold at least one red pixel. This gives the drawn
    // size without knowing where the picture lies.
    Integer breite = 0, hoehe = 0;
    for (Integer x = 0; x < 300; ++x)
        for (Integer y = 0; y < 100; ++y)
            if (Pixel(ziel, x, y) == clRed) {
                ++breite;
                break;
            }
    for (Integer y = 0; y < 100; ++y)
        for (Integer x = 0; x < 300; ++x)
            if (Pixel(ziel, x, y) == clRed) {
                ++hoehe;
                break;
            }
    // 144 DPI is a scale of 1.5, and three tenths less gives 32 * 1.5 * 0.7 = 33.6, rounded to 34.
    // The full scale would give 48.
    EXPECT_EQ(breite, 34);
    EXPECT_EQ(hoehe, 34);
}

// --- face painting

TEST_F(Buttons, FramesBySchemeStateAndLook) {
    schema = eFarbschemaKV2;  // the classic look: raised and sunken frames
    TqkBitBtn* split = Knopf(20, 20, 120, 40);
    auto* m = new MerkMenue(form.get());
    split->SetqkMenue(m);
    // A handler together with a menu makes this a split button, which has two separate faces to
    // frame.
    split->OnClick = [](TObject*) {};
    split->SetCaption(u"Drucken");
    // Without the mouse over it such a button shows no frame, as the plain button further down
    // confirms.
    kv::test::MausHinein(split);
    TBitmap bild;
    ASSERT_TRUE(kv::test::ControlBild(split, bild));
    const TColor hell = TColor(GetSysColor(COLOR_BTNHIGHLIGHT)), schatten = TColor(GetSysColor(COLOR_BTNSHADOW));
    // Two raised frames: the menu column's own left edge and the right edge of the rest.
    EXPECT_EQ(Pixel(bild, 120 - 17, 20), hell);
    EXPECT_EQ(Pixel(bild, 120 - 18, 20), schatten);
    EXPECT_EQ(Pixel(bild, 0, 20), hell);
    SaveFormScreenshot(form.get(), u"ui_button_split_hot");

    // Without a frame under the mouse the menu arrow is still drawn.
    TqkBitBtn* flach = Knopf(160, 20, 120, 40);
    flach->SetqkMenue(m);
    flach->qkFlatBeiMouseover = true;
    // The text colour is black, so the blue searched for below can come only from the arrow.
    flach->Font().SetColor(clBlack);
    kv::test::MausHinein(flach);
    ASSERT_TRUE(kv::test::ControlBild(flach, bild));
    EXPECT_NE(Pixel(bild, 0, 20), hell);
    bool pfeil = false;
    // Only the upper right part of 20 x 20 pixels is searched, where the arrow is expected.
    for (Integer y = 0; y < 20; ++y)
        for (Integer x = 100; x < 120; ++x) pfeil |= Pixel(bild, x, y) == clBlue;
    EXPECT_TRUE(pfeil);

    // A button that is not flat shows its raised frame with the mouse elsewhere.
    TqkBitBtn* fest = Knopf(20, 80, 120, 40);
    fest->SetqknichtFlat(true);
    ASSERT_TRUE(kv::test::ControlBild(fest, bild));
    EXPECT_EQ(Pixel(bild, 0, 20), hell);
    TqkBitBtn* plain = Knopf(160, 80, 120, 40);
    ASSERT_TRUE(kv::test::ControlBild(plain, bild));
    EXPECT_NE(Pixel(bild, 0, 20), hell);

    // A disabled rounded button is drawn in a light grey.
    TqkBitBtn* rund = Knopf(20, 140, 120, 40);
    rund->SetqkFlatround(true);
    rund->SetEnabled(false);
    ASSERT_TRUE(kv::test::ControlBild(rund, bild));
    EXPECT_EQ(Pixel(bild, 10, 6), TColor(0xEEEEEE));
    SaveFormScreenshot(form.get(), u"ui_buttons_classic");
}

TEST_F(Buttons, TheNewLookDrawsRoundedFramesOnlyOnLargeEnoughButtons) {
    schema = eFarbschemaBuntKV7;
    // A plain window without style: the button paints itself.
    TForm f(nullptr);
    f.SetBounds(0, 0, 300, 200);
    auto* gross = new TqkBitBtn(&f);
    gross->SetParent(&f);
    gross->SetBounds(10, 10, 100, 40);
    gross->SetCaption(u"Neu");
    auto* klein = new TqkBitBtn(&f);
    klein->SetParent(&f);
    klein->SetBounds(150, 10, 18, 18);
    f.Show();
    kv::test::MausHinein(gross);
    kv::test::MausHinein(klein);
    TBitmap bild;
    ASSERT_TRUE(kv::test::ControlBild(gross, bild));
    // The corner lies outside the rounding and serves as the background colour.
    const TColor grund = Pixel(bild, 0, 0);
    bool rahmen = false;
    // Only the middle of the top row is searched, clear of the rounded corners.
    for (Integer x = 10; x < 90; ++x) rahmen |= Pixel(bild, x, 0) != grund;
    EXPECT_TRUE(rahmen);
    ASSERT_TRUE(kv::test::ControlBild(klein, bild));
    // At 18 x 18 pixels the button gets no frame, and without caption or glyph every pixel must
    // equal the corner.
    bool irgendwas = false;
    for (Integer y = 0; y < 18; ++y)
        for (Integer x = 0; x < 18; ++x) irgendwas |= Pixel(bild, x, y) != Pixel(bild, 0, 0);
    EXPECT_FALSE(irgendwas);
}

TEST_F(Buttons, AGlyphPushedAboveTheTopOfASplitButtonOn144DpiLowersTheSpacing) {
    Bildschirm(eSkalModeWin7, 144);
    schema = eFarbschemaBuntKV7;
    std::unique_ptr<MerkMenue> m = std::make_unique<MerkMenue>(nullptr);
    // Builds two buttons that differ only in margin and place, so a difference in spacing is due
    // to the margin alone.
    auto knopf = [&](Integer margin, Integer top) {
        TqkBitBtn* b = Knopf(20, top, 150, 40);
        b->SetqkKind(bkGDruck);
        b->SetLayout(blGlyphTop);
        b->SetMargin(margin);
        b->SetqkMenue(m.get());
        b->OnClick = [](TObject*) {};
        // Just too low for glyph, caption and spacing: the glyph would start above the top.
        TBitmap mess(10, 10);
        mess.Canvas().SetFont(b->Font());
        // The text may use the width without the 17 pixels of the menu column and is wrapped
        // there, so its height has to be measured in that width.
        TRect t = Rect(0, 0, 150 - 17, 0);
        DrawText(&mess.Canvas(), b->Caption(), -1, t, DT_CALCRECT | DT_WORDBREAK | DT_CENTER);
        // One pixel is left over instead of the spacing of 4: with a text of 15 the height is 48,
        // while glyph, spacing and text need 51.
        b->SetHeight(32 + t.Height() + 1);
        return b;
    };
    TqkBitBtn* mitte = knopf(-1, 20);
    TqkBitBtn* fest = knopf(0, 100);
    TBitmap bild;
    // The spacing is changed in the course of painting. Several rounds let the change take effect
    // and also show that it is made once only.
    for (int i = 0; i < 3; ++i) {
        kv::test::ControlBild(mitte, bild);
        kv::test::ControlBild(fest, bild);
        Pumpe();
    }
    EXPECT_EQ(mitte->Spacing(), 4 - 10);
    // A glyph at a fixed margin does not move with the spacing: it stays as it is.
    EXPECT_EQ(fest->Spacing(), 4);
}

TEST_F(Buttons, UnderAStyleTheHookShowsTheHotFaceAndTheHotPicture) {
    TqkBitBtn* b = Knopf(20, 20, 140, 60);
    static_cast<TControl*>(form.get())->SetStyleName(u"KV7 Color Main");
    // The checks below make sense only with the style in force; with the system style the button
    // would be painted in another way.
    ASSERT_FALSE(StyleServices(b).IsSystemStyle());
    auto flaeche = [](TColor c) {
        TBitmap x;
        x.SetPixelFormat(pf32bit);
        x.SetSize(20, 20);
        x.Canvas().Brush().SetColor(c);
        x.Canvas().FillRect(Rect(0, 0, 20, 20));
        TPngImage p;
        p.Assign(x);
        return p;
    };
    // Each state gets a plain colour of its own, so counting pixels tells which picture was drawn.
    b->SetImageNormal(flaeche(clBlue));
    b->SetImageOver(flaeche(clLime));
    b->SetImageDown(flaeche(clRed));
    const TCustomStyleServices& st = StyleServices(b);
    TColor heiss = clNone;
    // The expected face colour is read from the style itself, so the test does not depend on its
    // particular values.
    ASSERT_TRUE(st.GetElementColor(TCustomStyleServices::GetElementDetails(tbPushButtonHot), ecFillColor, heiss));
    auto zaehle = [](TBitmap& bild, TColor c) {
        Integer n = 0;
        for (Integer y = 0; y < bild.Height(); ++y)
            for (Integer x = 0; x < bild.Width(); ++x) n += Pixel(bild, x, y) == c;
        return n;
    };
    TBitmap bild;
    ASSERT_TRUE(kv::test::ControlBild(b, bild));
    // The picture has 20 x 20 = 400 pixels; 300 leaves room for losses at the edges.
    EXPECT_GT(zaehle(bild, clBlue), 300);
    kv::test::MausHinein(b);
    ASSERT_TRUE(kv::test::ControlBild(b, bild));
    // A point near the corner shows the face and not the picture.
    EXPECT_EQ(Pixel(bild, 3, 3), TColor(ColorToRGB(heiss)));
    EXPECT_GT(zaehle(bild, clLime), 300);
    kv::test::MausDruecken(b, mbLeft, 10, 10);
    ASSERT_TRUE(kv::test::ControlBild(b, bild));
    // Under a style the picture for the pressed state is not used, although one was set.
    EXPECT_EQ(zaehle(bild, clRed), 0);
    kv::test::MausLoslassen(b, mbLeft, 10, 10);
    SaveFormScreenshot(form.get(), u"ui_button_style_hook");
}

TEST_F(Buttons, TheDisabledPictureIsTheNormalOneAtAThirdOfItsOpacity) {
    TqkBitBtn b(nullptr);
    TBitmap x;
    x.SetPixelFormat(pf32bit);
    x.SetSize(4, 4);
    x.Canvas().Brush().SetColor(clRed);
    x.Canvas().FillRect(Rect(0, 0, 4, 4));
    TPngImage p;
    p.Assign(x);
    b.SetImageNormal(p);
    TBitmap d;
    d.Assign(b.ImageDisabled());
    d.SetPixelFormat(pf32bit);
    // With 4 bytes per pixel and the alpha value last, this is the alpha of the second pixel in
    // the second row: 255 / 3 = 85. The test never sets the disabled picture, so it is derived
    // from the normal one.
    EXPECT_EQ(d.ScanLine(1)[4 + 3], 255 / 3);
    // Compares addresses: BildFuer hands out the stored picture itself, not a copy.
    EXPECT_EQ(b.BildFuer(false, bsDisabled), &b.ImageDisabled());
    EXPECT_EQ(b.BildFuer(false, bsUp), &b.ImageNormal());
}

// --- speed buttons

TEST_F(Buttons, SpeedButtonsOfAGroupReleaseEachOther) {
    TForm f(nullptr);
    f.SetBounds(0, 0, 300, 100);
    std::vector<TqkSpeedButton*> knoepfe;
    for (int i = 0; i < 3; ++i) {
        auto* s = new TqkSpeedButton(&f);
        s->SetParent(&f);
        s->SetBounds(10 + i * 30, 10, 23, 22);
        s->SetFlat(true);
        // The same group number on all three is what ties them together, so that pressing one
        // releases the others.
        s->SetGroupIndex(1);
        s->SetCaption(IntToStr(i + 1));
        knoepfe.push_back(s);
    }
    f.Show();
    int klicks = 0;
    // Only clicks on the second button are counted.
    knoepfe[1]->OnClick = [&](TObject*) { ++klicks; };
    kv::test::MausKlick(knoepfe[0], mbLeft, 5, 5);
    EXPECT_TRUE(knoepfe[0]->Down());
    kv::test::MausKlick(knoepfe[1], mbLeft, 5, 5);
    EXPECT_TRUE(knoepfe[1]->Down());
    EXPECT_FALSE(knoepfe[0]->Down());
    EXPECT_EQ(klicks, 1);
    // Without AllowAllUp a second click leaves it down.
    kv::test::MausKlick(knoepfe[1], mbLeft, 5, 5);
    EXPECT_TRUE(knoepfe[1]->Down());
    // The click is reported even though the button stays as it was.
    EXPECT_EQ(klicks, 2);
    // Set on the third button but tested on the second, which can now be released by a click of
    // its own.
    knoepfe[2]->SetAllowAllUp(true);  // the group takes it over
    kv::test::MausKlick(knoepfe[1], mbLeft, 5, 5);
    EXPECT_FALSE(knoepfe[1]->Down());
    SaveFormScreenshot(&f, u"ui_speedbuttons");
}
