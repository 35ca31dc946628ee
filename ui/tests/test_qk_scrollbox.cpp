// The scroll box's scroll events and the work bitmap whose font follows its control's resolution.
#include "ui_fixture.h"

#include "ui/widgets/qk_scrollbox.h"

#include <memory>

namespace {

class ScrollboxBitmap : public UiTest {};

}  // namespace

TEST_F(ScrollboxBitmap, ScrollEventsFollowEachScrollMessage) {
    TqkForm f(nullptr);
    f.SetBounds(10, 10, 300, 200);
    auto* sb = new TqkMouseScrollBox(&f);
    sb->SetParent(&f);
    sb->SetBounds(0, 0, 200, 100);
    auto* inhalt = new TPanel(&f);
    inhalt->SetParent(sb);
    inhalt->SetBounds(0, 0, 500, 400);
    std::vector<std::pair<char, Integer>> ereignisse;  // which event, and the position it saw
    sb->OnScrollVert = [&](TObject* s) {
        EXPECT_EQ(s, sb);
        ereignisse.emplace_back('v', sb->VertScrollPos());
    };
    sb->OnScrollHorz = [&](TObject*) { ereignisse.emplace_back('h', sb->HorzScrollPos()); };
    f.Show();
    Pumpe();

    sb->Perform(WM_VSCROLL, SB_THUMBTRACK | (WPARAM(40) << 16), 0);
    sb->Perform(WM_HSCROLL, SB_BOTTOM, 0);
    sb->Perform(WM_VSCROLL, SB_ENDSCROLL, 0);
    ASSERT_EQ(ereignisse.size(), 3u);
    EXPECT_EQ(ereignisse[0], std::make_pair('v', Integer(40)));  // raised after the content moved
    EXPECT_EQ(ereignisse[1].first, 'h');
    EXPECT_GT(ereignisse[1].second, 0);
    EXPECT_EQ(ereignisse[2], std::make_pair('v', Integer(40)));

    // Scrolling from code sends no message and raises nothing.
    sb->SetVertScrollPos(10);
    sb->SetHorzScrollPos(0);
    EXPECT_EQ(ereignisse.size(), 3u);
    sb->OnScrollVert = nullptr;
    sb->Perform(WM_VSCROLL, SB_TOP, 0);
    EXPECT_EQ(sb->VertScrollPos(), 0);
}

TEST_F(ScrollboxBitmap, BitmapFontTakesItsOwnersResolution) {
    TBitmap plain;
    TqkBitmap ohne(nullptr);
    EXPECT_EQ(ohne.Canvas().Font().PixelsPerInch(), plain.Canvas().Font().PixelsPerInch());
    EXPECT_EQ(ohne.Canvas().Font().Height(), plain.Canvas().Font().Height());

    TqkForm f(nullptr);
    auto* p = new TPanel(&f);
    p->SetParent(&f);
    TqkBitmap bei96(p);
    EXPECT_EQ(bei96.Canvas().Font().PixelsPerInch(), 96);
    EXPECT_EQ(bei96.Canvas().Font().Height(), plain.Canvas().Font().Height());

    f.ChangeDPI(144);
    TqkBitmap bei144(p);
    EXPECT_EQ(bei144.Canvas().Font().PixelsPerInch(), 144);
    EXPECT_EQ(bei144.Canvas().Font().Height(), plain.Canvas().Font().Height());  // the same pixels on screen
    EXPECT_LT(bei144.Canvas().Font().Size(), plain.Canvas().Font().Size());

    // The layout engine's font move where it is there.
    int gerufen = 0;
    QkFormDienste().changefontdpi = [&](TControl* c, TFont& font, Integer s, Integer h) {
        gerufen += c == p && s == 0 && h == 0;
        font.SetPixelsPerInch(144);
    };
    TqkBitmap ueberHook(p);
    EXPECT_EQ(gerufen, 1);
    QkFormDienste().changefontdpi = [](TControl*, TFont&, Integer, Integer) { throw Exception(u"kaputt"); };
    TqkBitmap trotzFehler(p);  // a failing move leaves the default font
    EXPECT_EQ(trotzFehler.Canvas().Font().PixelsPerInch(), 96);
}
