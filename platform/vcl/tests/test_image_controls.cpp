// Picture controls on a shown form: a collection picture by name at its image size, centred and
// proportional; an SVG drawing sized by itself and stretched; a 32-bit bitmap blended over the
// control's colour in the scale modes, with a panel lying on it.
#include "common/vcl_test_support.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/image_controls.h"
#include "platform/vcl/qt/vcl_qt.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>
#include <QWidget>

namespace {

// Paints picture controls on a shown form and checks both the rectangle they report and the
// colours at chosen pixels. Pixel positions count from the control's own corner, and colours are
// turned back into TColor to compare with constants or with another pixel. The fixture builds a
// new white, borderless form for each test; it owns the controls, so the tests do not free them.
QImage Grab(TControl* c) { return c->impl().widget->grab().toImage(); }
TColor At(const QImage& img, int x, int y) { return kv::gfx::FromQColor(img.pixelColor(x, y)); }

// The left half ends before w / 2 and the right one starts there: a width of 80 gives columns 0 to
// 39 and 40 to 79.
TBitmap Halves(int w, int h, TColor left, TColor right) {
    TBitmap b(w, h);
    b.Canvas().Brush().SetColor(left);
    b.Canvas().FillRect(Rect(0, 0, w / 2, h));
    b.Canvas().Brush().SetColor(right);
    b.Canvas().FillRect(Rect(w / 2, 0, w, h));
    return b;
}

// Only the left half is drawn; the right half stays transparent and lets the background show.
const char kSvg[] = R"(<svg xmlns="http://www.w3.org/2000/svg" width="24" height="12" viewBox="0 0 24 12">)"
                    R"(<rect x="0" y="0" width="12" height="12" fill="#00ff00"/></svg>)";

struct ImageControls : ::testing::Test {
    void SetUp() override {
        Application->Initialize();
        form = std::make_unique<TForm>(nullptr);
        form->SetBorderStyle(bsNone);
        form->SetBounds(0, 0, 240, 160);
        form->SetColor(clWhite);
        form->Show();
    }
    std::unique_ptr<TForm> form;
};

}  // namespace

TEST_F(ImageControls, VirtualImageShowsACollectionPictureByName) {
    auto* c = new TImageCollection(form.get());
    c->Add(u"Schalter\\info_n", Halves(80, 40, clRed, clBlue));
    c->Add(u"Pfeile\\pfeil_nav_links", Halves(16, 16, clLime, clLime));
    auto* v = new TVirtualImage(form.get());
    v->SetParent(form.get());
    v->SetBounds(10, 10, 40, 40);
    v->SetImageCollection(c);
    // Written in other case than in the collection, and still finds entry 0.
    v->SetImageName(u"schalter\\INFO_N");
    v->SetImageWidth(20);
    v->SetImageHeight(20);
    v->SetCenter(true);
    v->SetProportional(true);
    EXPECT_EQ(v->ImageIndex(), 0);
    // 80 × 40 fitted into 20 × 20 is scaled by a quarter; the rest of the 40 × 40 control is
    // shared out as (40 - 20) / 2 = 10 and (40 - 10) / 2 = 15.
    EXPECT_EQ(v->DestRect(), Rect(10, 15, 30, 25));  // 20 × 10, centred
    QImage img = Grab(v);
    EXPECT_EQ(At(img, 12, 20), clRed);
    EXPECT_EQ(At(img, 27, 20), clBlue);
    // Row 12 is inside the 20 × 20 image area but above the picture, which starts at 15.
    EXPECT_EQ(At(img, 20, 12), At(img, 0, 0));  // the background
    v->SetImageIndex(1);
    EXPECT_EQ(v->ImageName(), u"Pfeile\\pfeil_nav_links");
    img = Grab(v);
    EXPECT_EQ(At(img, 20, 20), clLime);
    v->SetImageWidth(0);  // the control's size
    v->SetImageHeight(0);
    v->SetCenter(false);
    EXPECT_EQ(v->DestRect(), Rect(0, 0, 40, 40));
    SaveFormScreenshot(form.get(), u"virtual_image");
    // The control still refers to the collection and has to let go of it, or the calls below would
    // use a freed object.
    delete c;
    EXPECT_EQ(v->ImageCollection(), nullptr);
    EXPECT_EQ(v->ImageIndex(), -1);
    EXPECT_TRUE(v->DestRect().IsEmpty());
    Grab(v);  // paints nothing, does not fail
}

TEST_F(ImageControls, SvgImageSizesItselfAndStretches) {
    auto* s = new TSVGImage(form.get());
    s->SetParent(form.get());
    s->SetLeft(5);
    s->LoadFromBytes(kSvg);
    s->SetAutoSize(true);
    EXPECT_EQ(s->Width(), 24);
    EXPECT_EQ(s->Height(), 12);
    QImage img = Grab(s);
    EXPECT_EQ(At(img, 6, 6), clLime);
    EXPECT_EQ(At(img, 18, 6), At(img, 23, 0));
    // Turned off before SetBounds, so that the drawing's own size does not decide the new bounds.
    s->SetAutoSize(false);
    s->SetStretch(true);
    s->SetProportional(true);
    s->SetCenter(true);
    s->SetBounds(5, 20, 96, 96);
    // The smaller of 96 / 24 = 4 and 96 / 12 = 8 is used, giving 96 × 48 with (96 - 48) / 2 = 24
    // free above and below.
    EXPECT_EQ(s->DestRect(), Rect(0, 24, 96, 72));
    img = Grab(s);
    // At scale 4 the green half covers columns 0 to 47, so 40 is inside and 60 is not.
    EXPECT_EQ(At(img, 40, 48), clLime);
    EXPECT_EQ(At(img, 60, 48), At(img, 0, 0));
    // Without this, a control painted green all over would pass the comparison above.
    EXPECT_NE(At(img, 0, 0), clLime);
    auto* copy = new TSVGImage(form.get());
    copy->Assign(*s);
    EXPECT_EQ(copy->SVG().SaveToBytes(), s->SVG().SaveToBytes());
    // A failed load throws and leaves the earlier drawing in place.
    EXPECT_THROW(copy->LoadFromBytes("kein svg"), EInvalidGraphic);
    EXPECT_FALSE(copy->Empty());
    SaveFormScreenshot(form.get(), u"svg_image");
}

TEST_F(ImageControls, Image32BlendsItsBitmapInEachScaleMode) {
    auto* i32 = new TImage32(form.get());
    i32->SetParent(form.get());
    i32->SetBounds(0, 0, 80, 40);
    i32->SetColor(clBlack);
    // A reference to the control's own bitmap: later changes through b alter what the control
    // shows.
    TBitmap32& b = i32->Bitmap();
    b.SetSize(20, 10);
    b.Clear(Color32(255, 0, 0, 128));
    b.SetDrawMode(dmBlend);
    QImage img = Grab(i32);
    // Alpha 128 of 255 over black leaves about 128 of the red; the tolerance allows for rounding.
    EXPECT_NEAR(GetRValue(At(img, 5, 5)), 128, 2);  // half red over black
    EXPECT_EQ(At(img, 30, 5), clBlack);
    // Expected places of the 20 × 10 bitmap in the 80 × 40 control. Centring gives (80 - 20) / 2 =
    // 30 and (40 - 10) / 2 = 15; smOptimal does not enlarge, while smOptimalScaled grows it four
    // times to fill the control.
    struct Case {
        TScaleMode mode;
        TBitmapAlign align;
        TRect rect;
    } cases[] = {
        {smNormal, baTopLeft, Rect(0, 0, 20, 10)},   {smNormal, baCenter, Rect(30, 15, 50, 25)},
        {smStretch, baTopLeft, Rect(0, 0, 80, 40)},  {smOptimal, baCenter, Rect(30, 15, 50, 25)},
        {smOptimalScaled, baCenter, Rect(0, 0, 80, 40)},
    };
    for (const Case& k : cases) {
        i32->SetScaleMode(k.mode);
        i32->SetBitmapAlign(k.align);
        EXPECT_EQ(i32->GetBitmapRect(), k.rect) << k.mode;
    }
    i32->SetScaleMode(smScale);
    i32->SetScale(1.5f);
    i32->SetBitmapAlign(baTopLeft);
    EXPECT_EQ(i32->GetBitmapRect(), Rect(0, 0, 30, 15));
    i32->SetScaleMode(smResize);
    EXPECT_EQ(i32->Width(), 20);
    // In smResize the control also follows a later change of the bitmap's size.
    b.SetSize(30, 12);
    EXPECT_EQ(i32->Width(), 30);

    // A panel lying on the image.
    i32->SetScaleMode(smStretch);
    i32->SetBounds(0, 50, 200, 100);
    b.SetDrawMode(dmOpaque);
    b.Clear(clWhite32);
    TPolygon32 tri;
    tri.SetAntialiased(true);
    // The corners are in bitmap pixels, 30 × 12, and are stretched with the bitmap to 200 × 100.
    for (TPoint p : {Point(2, 10), Point(15, 1), Point(28, 10)}) tri.Add(FixedPoint(p));
    tri.Draw(b, clBlue32, Color32(189, 213, 221));
    auto* p = new TPanel(form.get());
    p->SetParent(i32);
    p->SetBounds(10, 60, 60, 30);
    p->SetCaption(u"Panel");
    kv::test::Pump();
    img = Grab(i32);
    // Maps to bitmap row 5 * 12 / 100 = 0, above the triangle's tip at row 1.
    EXPECT_EQ(At(img, 150, 5), clWhite);
    // The panel is a child of the image, so the grab includes it; it covers 10 to 69 across and 60
    // to 89 down.
    EXPECT_NE(At(img, 30, 70), clWhite);  // the panel
    SaveFormScreenshot(form.get(), u"image32");
}
