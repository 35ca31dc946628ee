// The list view: a report with columns and selection events, custom-drawn icons in their icon
// and label rectangles, and an owner-data list that asks only for the items it shows.
#include "common/vcl_test_support.h"
#include "platform/vcl/listview.h"
#include "platform/vcl/qt/vcl_qt.h"

#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QImage>
#include <QPixmap>

#include <memory>
#include <set>
#include <string>
#include <vector>

using kv::test::Pump;

namespace {

// Converts the pixel to a TColor, so the tests can compare what was painted directly with
// constants such as clRed.
TColor At(const QImage& img, int x, int y) { return kv::gfx::FromQColor(img.pixelColor(x, y)); }

// Takes the viewport rather than the whole widget, because the item rectangles are compared with
// pixels of this image and both must count from the same corner. The cast holds only while the
// list's widget is a QAbstractScrollArea.
QImage GrabItems(TListView* lv) {
    return static_cast<QAbstractScrollArea*>(lv->impl().widget)->viewport()->grab().toImage();
}

struct ListViewTest : ::testing::Test {
    // The form is passed as the list's owner, so lv stays a plain pointer that is good only as
    // long as form lives.
    void SetUp() override {
        form = std::make_unique<TForm>(nullptr);
        form->SetBounds(0, 0, 420, 320);
        lv = new TListView(form.get());
        lv->SetParent(form.get());
        lv->SetBounds(10, 10, 400, 300);
        // Without a frame the client width equals the width set on the control, which the column
        // test needs for its exact 400.
        lv->SetBorderStyle(bsNone);
        form->Show();
    }
    std::unique_ptr<TForm> form;
    TListView* lv = nullptr;
};

TEST_F(ListViewTest, ReportColumnsItemsAndSelection) {
    lv->SetViewStyle(vsReport);
    TListColumn* c1 = lv->Columns().Add();
    c1->SetCaption(u"Rufzeichen");
    c1->SetWidth(120);
    lv->Columns().Add()->SetCaption(u"Band");
    const char16_t* calls[][2] = {{u"DL1ABC", u"20m"}, {u"OE3XYZ", u"40m"}, {u"HB9QQ", u"2m"}};
    for (auto& c : calls) {
        TListItem* it = lv->Items().Add();
        it->SetCaption(c[0]);
        it->SubItems().Add(c[1]);
    }
    Pump(20);
    EXPECT_EQ(lv->Items().Count(), 3);
    EXPECT_EQ(lv->Items()[1]->Index(), 1);
    std::vector<std::string> log;
    // Logs each change as the item's index plus a sign. Selecting item 1 gives "1+"; moving on to
    // item 2 gives "1-" and then "2+", so the old item has to be reported before the new one.
    lv->OnSelectItem = [&](TObject*, TListItem* it, bool sel) {
        log.push_back(std::to_string(it->Index()) + (sel ? "+" : "-"));
    };
    lv->SetSelected(lv->Items()[1]);
    lv->SetItemIndex(2);
    EXPECT_EQ(log, (std::vector<std::string>{"1+", "1-", "2+"}));
    EXPECT_EQ(lv->Selected(), lv->Items()[2]);
    EXPECT_TRUE(lv->Items()[2]->Selected());
    EXPECT_EQ(lv->ItemFocused(), lv->Items()[2]);

    TRect row = lv->Items()[1]->DisplayRect(drBounds);
    EXPECT_GT(row.Height(), 0);
    // Top + 1 lies just inside the row, so the lookup by point must lead back to the item that
    // gave the rectangle.
    EXPECT_EQ(lv->GetItemAt(5, row.Top + 1), lv->Items()[1]);
    // A deletion renumbers the items after it.
    lv->Items().Delete(0);
    // With item 0 gone, OE3XYZ moves from 1 to 0 and HB9QQ from 2 to 1. The selection stays with
    // its item, so ItemIndex drops from 2 to 1.
    EXPECT_EQ(lv->Items()[0]->Caption(), u"OE3XYZ");
    EXPECT_EQ(lv->Items()[1]->Index(), 1);
    EXPECT_EQ(lv->ItemIndex(), 1);
    SaveFormScreenshot(form.get(), u"vcl_listview_report");
}

// A last column with AutoSize spans the list's client width when the list grows, and stays within
// it when a scroll bar comes; a column without it keeps its width.
TEST_F(ListViewTest, AnAutoSizedLastColumnSpansTheClientWidth) {
    lv->SetViewStyle(vsReport);
    lv->SetShowColumnHeaders(false);
    lv->SetBounds(10, 10, 200, 300);
    TListColumn* c = lv->Columns().Add();
    // Narrower than the list's 200. The same 176 must come back at the end, when AutoSize is
    // switched off.
    c->SetWidth(176);
    c->SetAutoSize(true);
    lv->Items().Add()->SetCaption(u"DL1ABC");
    // Pumps first, so that pending resizing is done before the row's right edge is read.
    auto rechts = [&] {
        Pump(20);
        return lv->Items()[0]->DisplayRect(drBounds).Right;
    };
    lv->SetWidth(400);
    EXPECT_EQ(rechts(), 400);  // no frame, no scroll bar
    // With these there are 61 rows, too many for a height of 300, so a vertical scroll bar
    // appears. Its width is not fixed here, hence the range from 360 to 400 instead of one number.
    for (int i = 0; i < 60; ++i) lv->Items().Add()->SetCaption(u"OE3XYZ");
    const Integer mitBalken = rechts();
    EXPECT_LT(mitBalken, 400);
    EXPECT_GT(mitBalken, 360);
    c->SetAutoSize(false);
    EXPECT_EQ(rechts(), 176);
}

TEST_F(ListViewTest, CustomDrawnIconsGetTheirIconAndLabelRectangles) {
    TImageList images(40, 30, form.get());
    TBitmap red(40, 30);
    red.Canvas().Brush().SetColor(clRed);
    red.Canvas().FillRect(Rect(0, 0, 40, 30));
    images.Add(red);
    lv->SetLargeImages(&images);
    for (int i = 0; i < 3; ++i) {
        TListItem* it = lv->Items().Add();
        it->SetCaption(u"Karte " + IntToStr(i));
        it->SetImageIndex(0);
    }
    lv->SetSelected(lv->Items()[1]);
    std::vector<std::pair<Integer, TCustomDrawState>> seen;
    // Leaving def untouched lets the list draw the item itself; only item 1 is painted here.
    lv->OnCustomDrawItem = [&](TListView* s, TListItem* it, TCustomDrawState st, bool& def) {
        seen.emplace_back(it->Index(), st);
        if (it->Index() != 1) return;  // the others are drawn as usual
        s->Canvas().Brush().SetColor(clBlue);
        s->Canvas().FillRect(it->DisplayRect(drIcon));
        s->Canvas().Brush().SetColor(clLime);
        s->Canvas().FillRect(it->DisplayRect(drLabel));
        // Keeps the default drawing from going over the two rectangles just filled.
        def = false;
    };
    Pump(20);
    // The pump may already have painted the items, so the record is emptied to count the grab's
    // paint alone.
    seen.clear();
    QImage img = GrabItems(lv);  // one paint of each item
    ASSERT_EQ(seen.size(), 3u);
    for (auto& [index, st] : seen) EXPECT_EQ(bool(st & cdsSelected), index == 1) << index;
    TRect icon = lv->Items()[1]->DisplayRect(drIcon);
    TRect label = lv->Items()[1]->DisplayRect(drLabel);
    EXPECT_EQ(icon.Width(), 40);
    EXPECT_EQ(icon.Height(), 30);
    EXPECT_GE(label.Top, icon.Bottom);
    // The middle of the 40 by 30 icon. The label is probed near its lower left corner instead.
    EXPECT_EQ(At(img, icon.Left + 20, icon.Top + 15), clBlue);
    EXPECT_EQ(At(img, label.Left + 2, label.Bottom - 2), clLime);
    // The default drawing shows the picture of item 0.
    TRect icon0 = lv->Items()[0]->DisplayRect(drIcon);
    EXPECT_EQ(At(img, icon0.Left + 20, icon0.Top + 15), clRed);
    SaveFormScreenshot(form.get(), u"vcl_listview_icons");
}

TEST_F(ListViewTest, OwnerDataAsksOnlyForShownItems) {
    lv->SetViewStyle(vsList);
    lv->SetOwnerData(true);
    std::set<Integer> asked;
    int calls = 0;
    // Counts the calls as well as the distinct indexes: a set alone would hide a repeated question
    // for the same item.
    lv->OnData = [&](TObject*, TListItem* it) {
        ++calls;
        asked.insert(it->Index());
        it->SetCaption(u"QSO " + IntToStr(it->Index()));
    };
    lv->Items().SetCount(100000);
    EXPECT_EQ(lv->Items().Count(), 100000);
    EXPECT_EQ(lv->Items().Add(), nullptr);  // the program keeps the items
    Pump(20);
    GrabItems(lv);
    EXPECT_FALSE(asked.empty());
    // A loose bound, since the number of items that fit is not fixed here; asking for all 100000
    // would break it by far.
    EXPECT_LT(asked.size(), 1000u);
    // An item far outside the view is still filled when the program reads it by index.
    EXPECT_EQ(lv->Items()[54321]->Caption(), u"QSO 54321");
    EXPECT_EQ(lv->TopItem()->Index(), 0);

    // Asked once per item until the view is to be painted again.
    int before = calls;
    lv->Items()[54321];
    EXPECT_EQ(calls, before);
    // Makes the stored answer stale. Nothing is pumped before the next read, so no repaint can add
    // calls and the count rises by exactly one.
    lv->Invalidate();
    lv->Items()[54321];
    EXPECT_EQ(calls, before + 1);
    lv->SetItemIndex(70000);
    EXPECT_EQ(lv->Selected()->Caption(), u"QSO 70000");
    // Emptying the list must also drop the selection at 70000, which no longer names an item.
    lv->Items().SetCount(0);
    EXPECT_EQ(lv->Selected(), nullptr);
}

}  // namespace
