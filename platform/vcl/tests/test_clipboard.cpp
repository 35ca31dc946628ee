// The clipboard: text, a picture pixel by pixel, and file lists, each replacing the others.
#include "platform/vcl/clipbrd.h"
#include "platform/vcl/forms.h"

#include <gtest/gtest.h>

TEST(Clipboard, TextPictureAndFilesRoundTrip) {
    TClipboard* cb = Clipboard();
    cb->SetAsText(u"DL1ABC – Grüße");
    // One text answers to both text formats.
    EXPECT_TRUE(cb->HasFormat(CF_TEXT));
    EXPECT_TRUE(cb->HasFormat(CF_UNICODETEXT));
    EXPECT_FALSE(cb->HasFormat(CF_BITMAP));
    EXPECT_EQ(cb->AsText(), u"DL1ABC – Grüße");

    // Smaller than the 3 by 2 picture used later, so a change of size would show.
    TBitmap dest(2, 2);
    EXPECT_FALSE(cb->AssignTo(dest));  // no picture: unchanged
    EXPECT_EQ(dest.Width(), 2);

    TBitmap bmp(3, 2);
    // White gives the pixels not set one by one a known colour.
    bmp.Canvas().Brush().SetColor(clWhite);
    bmp.Canvas().FillRect(Rect(0, 0, 3, 2));
    bmp.Canvas().SetPixels(0, 0, clRed);
    // TColor is laid out as blue, green, red: three different bytes reveal swapped channels.
    bmp.Canvas().SetPixels(2, 1, TColor(0x00336699));
    cb->Assign(&bmp);
    EXPECT_TRUE(cb->HasFormat(CF_BITMAP));
    EXPECT_FALSE(cb->HasFormat(CF_TEXT));
    TPicture pic;
    ASSERT_TRUE(cb->AssignTo(pic));
    ASSERT_EQ(pic.Width(), 3);
    ASSERT_EQ(pic.Height(), 2);
    TBitmap& got = pic.Bitmap();
    EXPECT_EQ(got.Canvas().Pixels(0, 0), clRed);
    EXPECT_EQ(got.Canvas().Pixels(1, 0), clWhite);
    EXPECT_EQ(got.Canvas().Pixels(2, 1), TColor(0x00336699));
    ASSERT_TRUE(cb->AssignTo(dest));
    // Column 2 doesn't exist in a bitmap 2 wide, so dest must have taken over the picture's size.
    EXPECT_EQ(dest.Canvas().Pixels(2, 1), TColor(0x00336699));

    // The blank in the first name must not split it into two entries.
    cb->SetFiles({u"/tmp/Log 1.adi", u"/tmp/b.pdf"});
    EXPECT_TRUE(cb->HasFormat(CF_HDROP));
    EXPECT_FALSE(cb->HasFormat(CF_BITMAP));
    EXPECT_EQ(cb->Files(), (std::vector<String>{u"/tmp/Log 1.adi", u"/tmp/b.pdf"}));

    TPicture empty;
    cb->Assign(&empty);  // an empty picture empties the clipboard
    EXPECT_FALSE(cb->HasFormat(CF_HDROP));
    EXPECT_TRUE(cb->Files().empty());
    EXPECT_EQ(cb->AsText(), String());
}
