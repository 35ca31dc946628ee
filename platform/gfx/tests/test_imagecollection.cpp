// Image collections (best source per size, SVG at any size, names without case) and virtual image
// lists (scaled bitmaps by name, drawn as any image list, a freed collection forgotten).
#include "common/gfx_test_util.h"
#include "platform/gfx/imagecollection.h"
#include "platform/gfx/qt/gfx_qt.h"

#include <gtest/gtest.h>

namespace {

// A w × h picture, left half `left`, right half `right`.
TBitmap Halves(int w, int h, TColor left, TColor right) {
    TBitmap b(w, h);
    b.Canvas().Brush().SetColor(left);
    b.Canvas().FillRect(Rect(0, 0, w / 2, h));
    b.Canvas().Brush().SetColor(right);
    b.Canvas().FillRect(Rect(w / 2, 0, w, h));
    return b;
}

// Canvas() needs a non-const bitmap; the cast is only used to read a pixel.
TColor At(const TBitmap& b, int x, int y) { return const_cast<TBitmap&>(b).Canvas().Pixels(x, y); }

// Only the left half is covered, so the right half stays transparent in a rendering.
const char kSvg[] = R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10" viewBox="0 0 10 10">)"
                    R"(<rect x="0" y="0" width="5" height="10" fill="#ff0000"/></svg>)";

}  // namespace

TEST(ImageCollection, ChoosesTheSourceThatFitsEachSize) {
    TImageCollection c;
    EXPECT_EQ(c.Add(u"Schalter\\Neu_n", Halves(8, 8, clRed, clRed)), 0);
    // Adding under a name that exists returns the old index and gives that entry another source,
    // so Count grows only with new names.
    EXPECT_EQ(c.Add(u"Schalter\\Neu_n", Halves(64, 64, clLime, clLime)), 0);  // a second size
    EXPECT_EQ(c.Add(u"Pfeile\\pfeil", Halves(16, 16, clBlue, clBlue)), 1);
    EXPECT_EQ(c.Add(u"", Halves(4, 4, clRed, clRed)), -1);
    EXPECT_EQ(c.Count(), 2);
    EXPECT_EQ(c.SourceCount(0), 2);
    EXPECT_EQ(c.SourceSize(0), (TSize{64, 64}));
    EXPECT_EQ(c.GetIndexByName(u"schalter\\NEU_N"), 0);
    EXPECT_EQ(c.GetIndexByName(u"Schalter\\Neu"), -1);
    struct Case {
        // The smallest source that is at least as large as the request wins: 6 and 8 use the 8 × 8
        // one, 9 already takes the 64 × 64 one scaled down. For 100 no source is large enough, so
        // the largest is scaled up.
        int size;
        TColor colour;
    } cases[] = {{6, clRed}, {8, clRed}, {9, clLime}, {20, clLime}, {100, clLime}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.size);
        auto b = c.GetBitmap(u"SCHALTER\\neu_n", k.size, k.size);
        ASSERT_TRUE(b);
        EXPECT_EQ(b->Width(), k.size);
        EXPECT_EQ(b->PixelFormat(), pf32bit);
        EXPECT_EQ(At(*b, k.size / 2, k.size / 2), k.colour);
    }
    // An unknown name and a zero width both give a null result instead of an exception.
    EXPECT_FALSE(c.GetBitmap(u"fehlt", 10, 10));
    EXPECT_FALSE(c.GetBitmap(0, 0, 10));

    TSVGGraphic svg;
    svg.LoadFromBytes(kSvg);
    c.Add(u"Geraete\\trx.svg", svg);
    auto big = c.GetBitmap(u"Geraete\\trx.svg", 40, 40);  // rendered at the size
    ASSERT_TRUE(big);
    EXPECT_EQ(At(*big, 5, 20), clRed);
    // x = 35 of 40 is 8.75 in the view box, right of the rectangle that ends at 5. The alpha is
    // read from the image because a TColor carries none.
    EXPECT_EQ(kv::gfx::GraphicImage(*big).pixelColor(35, 20).alpha(), 0);

    // Drawn with its own aspect, centred.
    TBitmap wide(40, 20);
    // The square 16 × 16 source becomes 20 × 20 in the 40 × 20 area and covers x from 10 to 29, so
    // x = 5 stays white.
    c.Draw(wide.Canvas(), Rect(0, 0, 40, 20), 1, true);
    EXPECT_EQ(At(wide, 20, 10), clBlue);
    EXPECT_EQ(At(wide, 5, 10), clWhite);
    // Deleting an entry moves the later ones down, here the SVG from index 2 to 1; indexes kept
    // from before are then stale.
    c.Delete(1);
    EXPECT_EQ(c.GetIndexByName(u"Geraete\\trx.svg"), 1);
}

TEST(ImageCollection, VirtualImageListGivesScaledBitmapsByName) {
    TComponent owner;
    auto* c = new TImageCollection(&owner);
    c->Add(u"Schalter\\Neu_n", Halves(64, 64, clRed, clBlue));
    c->Add(u"weitere\\lupe", Halves(32, 32, clLime, clLime));
    TVirtualImageList list(nullptr);
    list.SetSize(20, 20);
    EXPECT_EQ(list.Add(u"Schalter\\Neu_n"), -1);  // no collection yet
    list.SetImageCollection(c);
    EXPECT_EQ(list.Add(u"Schalter\\Neu_n"), 0);
    // The first name is the one used in the list, the second the one looked up in the collection.
    // Only the list name is found by IsImageNameAvailable.
    EXPECT_EQ(list.Add(u"Lupe", u"weitere\\lupe"), 1);
    EXPECT_EQ(list.Add(u"schalter\\neu_n"), 0);  // already there
    EXPECT_EQ(list.Add(u"Schalter\\fehlt"), -1);
    EXPECT_EQ(list.Count(), 2);
    EXPECT_TRUE(list.IsImageNameAvailable(u"LUPE"));
    EXPECT_FALSE(list.IsImageNameAvailable(u"weitere\\lupe"));
    EXPECT_EQ(list.GetNameByIndex(1), u"Lupe");
    EXPECT_EQ(list.CollectionName(1), u"weitere\\lupe");

    TBitmap b;
    ASSERT_TRUE(list.GetBitmap(list.GetIndexByName(u"SCHALTER\\NEU_N"), b));
    EXPECT_EQ(b.Width(), 20);
    EXPECT_EQ(b.Height(), 20);
    EXPECT_EQ(At(b, 3, 10), clRed);
    EXPECT_EQ(At(b, 16, 10), clBlue);
    // The images need not be added again after a size change; the next GetBitmap delivers the new
    // size.
    list.SetSize(10, 12);
    ASSERT_TRUE(list.GetBitmap(0, b));
    EXPECT_EQ(b.Width(), 10);
    EXPECT_EQ(b.Height(), 12);
    EXPECT_FALSE(list.GetBitmap(2, b));

    // Drawn where any image list is expected, greyed when disabled.
    const TCustomImageList& any = list;
    TBitmap canvas(30, 12);
    any.Draw(canvas.Canvas(), 0, 0, 1);
    any.Draw(canvas.Canvas(), 15, 0, 1, false);
    EXPECT_EQ(At(canvas, 5, 5), clLime);
    // x = 20 lies in the second copy, drawn from x = 15 as disabled; equal channels mean that no
    // hue is left.
    TColor grey = At(canvas, 20, 5);
    EXPECT_EQ(GetRValue(grey), GetGValue(grey));
    EXPECT_EQ(GetGValue(grey), GetBValue(grey));
    gfxtest::SaveScreen(canvas, "virtual_image_list");

    delete c;  // the list forgets it and shows empty images
    EXPECT_EQ(list.ImageCollection(), nullptr);
    // The entries outlive the collection: index 0 stays valid and GetBitmap succeeds, but the
    // picture is fully transparent.
    ASSERT_TRUE(list.GetBitmap(0, b));
    EXPECT_EQ(kv::gfx::GraphicImage(b).pixelColor(5, 5).alpha(), 0);
}
