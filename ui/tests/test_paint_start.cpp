// The main window's start background: background without photo and its published lines, the
// photo between the lines with frame and caption box, the low window without photo, the cropped
// portrait photo, the older layout, and the copies other start-page panels show.
#include "ui/tests/paint_fixture.h"

namespace {

// The tests set up the window, have the start pattern painted, and read the result from two
// places: the composed bitmap in the panel's ti32 and the positions published on PaintHauptwin.
class StartTest : public PaintTest {
protected:
    // The background panel with the start pattern; painted once.
    TBitmap32& Male() {
        // Hauptwin() hands back the window the test has already prepared, so a photo, a size or a
        // scheme must be set before Male(). The returned reference points into the panel's ti32;
        // after a later rebuild, read ti32 again.
        PaintHauptwin& hw = Hauptwin();
        hw.untergrund->SetMuster(ePaintPHauptwin);
        Abbild(hw.untergrund);
        // EXPECT rather than ASSERT, because GoogleTest's ASSERT macros return without a value and
        // do not compile in a function that returns one.
        EXPECT_NE(hw.untergrund->ti32, nullptr);
        return hw.untergrund->ti32->Bitmap();
    }
    static void Foto(TBitmap32& b, Integer w, Integer h) {
        b.SetSize(w, h);
        b.Clear(clRed32);
    }
    // Forces the top byte to FF so that a comparison looks at red, green and blue alone:
    // 0x00123456 and 0xFF123456 both become 0xFF123456.
    static TColor32 Ohne(TColor32 c) { return c | 0xFF000000u; }
};

TEST_F(StartTest, WithoutPhotoTheBackgroundIsDrawnAndTheLinesOnlyPublished) {
    schema = eFarbschemaNachtKV7;  // no overlay: a plain colour
    TBitmap32& b = Male();
    PaintHauptwin& hw = Hauptwin();
    EXPECT_EQ(b.Width(), hw.form->ClientWidth());
    EXPECT_EQ(b.Height(), hw.untergrund->Height());
    ASSERT_NE(hw.form->tbuntergrundstart, nullptr);
    EXPECT_EQ(hw.form->tbuntergrundstart->Width(), b.Width());
    EXPECT_GT(hw.linieobentop, 0);
    EXPECT_GT(hw.linieuntentop, hw.linieobentop);
    EXPECT_FALSE(hw.imagefotos2gezeichnet);
    const TColor32 bg = Color32(oSetups->HintergrundColor_gc(true, eFarbschemaNo));
    // Both line rows must show the plain background colour: without a photo the line positions are
    // published, but nothing is drawn there.
    for (Integer x = 0; x < b.Width(); x += 5) {
        EXPECT_EQ(Ohne(b.Pixel(x, hw.linieuntentop)), bg);
        EXPECT_EQ(Ohne(b.Pixel(x, hw.linieobentop)), bg);
    }
}

TEST_F(StartTest, PhotoBetweenTheLinesWithFrameAndCaptionBox) {
    schema = eFarbschemaNachtKV7;
    // The photo has to be in place before Male(), since the paint works it into the composed
    // bitmap.
    Foto(Hauptwin().foto2, 400, 300);
    TBitmap32& b = Male();
    PaintHauptwin& hw = Hauptwin();
    ASSERT_TRUE(hw.imagefotos2gezeichnet);
    const Integer L = hw.imagefotos2left, R = hw.imagefotos2right, B = hw.imagefotos2bottom;
    // Keeps the samples apart: with more than 250 pixels of width, R - 10 lies over 240 to the
    // right of L and so well away from L + 100 inside the caption box.
    ASSERT_GT(R - L, 250);
    EXPECT_EQ(b.Pixel(R - 10, B - 20), clRed32);
    // The caption box darkens the photo's lower left by 80 of 255.
    EXPECT_EQ(RedComponent(b.Pixel(L + 100, B - 20)), 175);
    // The same column 60 pixels higher is pure red again, so the box ends somewhere between the
    // two rows.
    EXPECT_EQ(b.Pixel(L + 100, B - 80), clRed32);
    // The lines: the upper one from the photo to the right edge, the lower one on both sides.
    const TColor32 linie = Color32(QkColorSwitch(0x00FFFFFF, u"Panel", u"TextDisabled"));
    EXPECT_EQ(Ohne(b.Pixel(R + 20, hw.linieobentop)), linie);
    // Left of the photo the upper line must be missing, while the lower one is expected there.
    EXPECT_NE(Ohne(b.Pixel(L / 2, hw.linieobentop)), linie);
    EXPECT_EQ(Ohne(b.Pixel(L / 2, hw.linieuntentop)), linie);
    EXPECT_EQ(Ohne(b.Pixel(R + 20, hw.linieuntentop)), linie);
    // The other start-page panels show their part of the composition.
    auto* teil = new TqkPaintPanel(hw.form.get());
    // The panel sits at (300, 200) and the background's origin at (100, 0) of the window, so its
    // pixel (5, 5) shows the composition at (205, 205).
    teil->SetParent(hw.form.get());
    teil->SetBounds(300, 200, 60, 40);
    teil->SetMuster(ePaintPHauptwin);
    auto a = Abbild(teil);
    EXPECT_EQ(Pixel(*a, 5, 5), Pixel(*hw.form->tbuntergrundstart, 205, 205));
}

TEST_F(StartTest, ALowWindowShowsNoPhoto) {
    schema = eFarbschemaBuntKV7;
    PaintHauptwin& hw = Hauptwin();
    Foto(hw.foto2, 400, 300);
    // Alignment comes off first, otherwise the parent's layout would overrule the bounds set next.
    hw.untergrund->SetAlign(alNone);
    hw.untergrund->SetBounds(0, 0, 900, 450);
    TBitmap32& b = Male();
    EXPECT_FALSE(hw.imagefotos2gezeichnet);
    // Red occurs in the photo, so one red sample would mean it was drawn after all. ASSERT stops
    // at the first hit instead of reporting hundreds.
    for (Integer x = 0; x < b.Width(); x += 9)
        for (Integer y = 0; y < b.Height(); y += 9) ASSERT_NE(b.Pixel(x, y), clRed32);
}

TEST_F(StartTest, APortraitPhotoTallerThanAThirdIsCroppedAtBothEnds) {
    schema = eFarbschemaBuntKV7;
    PaintHauptwin& hw = Hauptwin();
    // The window is made larger than the 500 x 900 panel so that the panel fits inside it
    // completely.
    hw.form->SetBounds(0, 0, 520, 920);
    hw.untergrund->SetAlign(alNone);
    hw.untergrund->SetBounds(0, 0, 500, 900);
    // Green top, red middle, blue bottom.
    hw.foto2.SetSize(400, 400);
    hw.foto2.Clear(clRed32);
    // At a width of 500 the 400-pixel photo grows by 1.25 to 500 rows: green covers 0 to 100, red
    // 100 to 400, blue 400 to 500. The allowed third of 900 is 300 rows, so cutting 100 at each
    // end leaves exactly the red part.
    hw.foto2.FillRect(0, 0, 400, 80, clLime32);
    hw.foto2.FillRect(0, 320, 400, 400, clBlue32);
    TBitmap32& b = Male();
    ASSERT_TRUE(hw.imagefotos2gezeichnet);
    EXPECT_EQ(hw.imagefotos2bottom, 300);
    EXPECT_EQ(hw.imagefotos2right, 500);
    for (Integer x : {50, 400}) {
        EXPECT_EQ(RedComponent(b.Pixel(x, 1)), 255) << "green cut off at the top";
        EXPECT_EQ(RedComponent(b.Pixel(x, 298)), 255) << "blue cut off at the bottom";
    }
}

TEST_F(StartTest, OlderLayoutDrawsFullWidthLinesOverTheBuiltInPicture) {
    schema = eFarbschemaBuntKV5;
    Foto(Hauptwin().foto2, 400, 300);
    TBitmap32& b = Male();
    PaintHauptwin& hw = Hauptwin();
    ASSERT_NE(hw.form->tbuntergrundstartOrig, nullptr);
    const TColor32 linie = Color32(QkColorSwitch(0x00FFFFFF, u"Panel", u"TextDisabled"));
    // Left edge, middle and right edge together show that the lines run the full width here
    // instead of stopping at the photo.
    for (Integer x : {0, b.Width() / 2, b.Width() - 1}) {
        EXPECT_EQ(Ohne(b.Pixel(x, hw.linieobentop)), linie);
        EXPECT_EQ(Ohne(b.Pixel(x, hw.linieuntentop)), linie);
    }
    EXPECT_EQ(b.Pixel((hw.imagefotos2left + hw.imagefotos2right) / 2, hw.imagefotos2bottom - 10), clRed32);
}

TEST_F(StartTest, RebuiltOnlyWhenForcedOrResized) {
    Spurmonitor spur;
    // Registered before the first paint so that the first build is counted too.
    oProgrammFkt->RegistriereSQLMonitor(&spur);
    schema = eFarbschemaBuntKV7;
    PaintHauptwin& hw = Hauptwin();
    Male();
    // A second paint with nothing changed must reuse the bitmap, so the count stays at 1.
    Abbild(hw.untergrund);
    const String bau = u"TqkPaintFkt.ZeichneKVHauptwinNeu ti32.endupdate";
    EXPECT_EQ(spur.Anzahl(bau), 1);
    // The flag asks for one rebuild, and the paint that carries it out clears it.
    hw.untergrund->forcewechsel = true;
    Abbild(hw.untergrund);
    EXPECT_EQ(spur.Anzahl(bau), 2);
    EXPECT_FALSE(hw.untergrund->forcewechsel);
    hw.form->SetBounds(0, 0, 1000, 700);
    Abbild(hw.untergrund);
    EXPECT_EQ(spur.Anzahl(bau), 3);
    EXPECT_EQ(hw.untergrund->ti32->Bitmap().Width(), hw.form->ClientWidth());
    // The monitor is a local object, so it must be unregistered before it goes out of scope.
    oProgrammFkt->EntferneSQLMonitor(&spur);
}

TEST_F(StartTest, StartPageToLookAt) {
    schema = eFarbschemaBuntKV7;
    PaintHauptwin& hw = Hauptwin();
    hw.foto2.SetSize(480, 320);
    // A vertical colour ramp whose values stay inside a byte: row 319 gives 146, 169 and 81.
    for (Integer y = 0; y < 320; ++y)
        hw.foto2.HorzLineS(0, y, 479, Color32(Byte(40 + y / 3), Byte(90 + y / 4), Byte(160 - y / 4)));
    // Hidden so that it does not cover the start background in the screenshot.
    hw.rechts->SetVisible(false);
    hw.form->Show();
    Male();
    PumpeNachrichten();
    SaveFormScreenshot(hw.form.get(), u"paint_start");
    EXPECT_TRUE(hw.imagefotos2gezeichnet);
}

}  // namespace
