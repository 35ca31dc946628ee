// Owner-drawn list boxes of variable item height: every item measured, drawn into its measured
// rectangle with its state; check lists draw their check boxes before the item.
#include "common/vcl_test_support.h"
#include "platform/vcl/qt/vcl_qt.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/comctrls_tabs.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/input_sim.h"
#include "platform/vcl/stdctrls.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QMouseEvent>
#include <QFontMetrics>
#include <QImage>
#include <QPixmap>
#include <QTabBar>

#include <map>
#include <memory>
#include <vector>

namespace {

// Drives list boxes, check lists, page controls and combo boxes on a shown form and compares what
// they paint with what they report. In the drawing tests a handler records the rectangle and state
// it is given and fills that rectangle with a flat colour. A grab or render of the Qt widget then
// runs the painting, and the test reads both the record and the pixels, so handlers must be set
// before the grab. Where layout comes from the message loop, the loop is pumped before rectangles
// are read. Pixels are turned into TColor so that they compare directly with the VCL colour
// constants.
TColor At(const QImage& img, int x, int y) { return kv::gfx::FromQColor(img.pixelColor(x, y)); }

// Grabs the viewport rather than the whole widget, so that image coordinates are those of ItemRect
// without a frame offset. The cast is unchecked: the list's widget has to be a
// QAbstractScrollArea.
QImage GrabItems(TListBox* l) {
    auto* sa = static_cast<QAbstractScrollArea*>(l->impl().widget);
    return sa->viewport()->grab().toImage();
}

// Gives each test a fresh, visible form of 300 by 300. The tests make their controls with the form
// as owner, so a control that is not deleted in the test goes with the form.
struct OwnerDrawTest : ::testing::Test {
    void SetUp() override {
        form = std::make_unique<TForm>(nullptr);
        form->SetBounds(0, 0, 300, 300);
        form->Show();
    }
    std::unique_ptr<TForm> form;
};

// The heights 20, 35 and 50 put the items at 0 to 20, 20 to 55 and 55 to 105. The positions and
// pixels tested below follow from these sums.
TEST_F(OwnerDrawTest, VariableHeightItemsAreMeasuredAndDrawnInTheirRectangles) {
    auto* list = new TListBox(form.get());
    list->SetParent(form.get());
    list->SetBounds(10, 10, 200, 250);
    list->SetStyle(lbOwnerDrawVariable);
    const Integer heights[] = {20, 35, 50};
    int measured = 0;
    // The height comes in holding the list's ItemHeight and goes out holding the item's own. The
    // index is checked before it is used on the three-element array.
    list->OnMeasureItem = [&](TWinControl* c, Integer index, Integer& h) {
        EXPECT_EQ(c, list);
        EXPECT_EQ(h, list->ItemHeight());
        ++measured;
        if (index >= 0 && index < 3) h = heights[index];
    };
    std::map<Integer, std::pair<TRect, TOwnerDrawState>> drawn;
    const TColor fills[] = {clRed, clLime, clBlue};
    list->OnDrawItem = [&](TWinControl*, Integer index, const TRect& r, TOwnerDrawState st) {
        // A repeated paint overwrites the entry, so the size of the map counts distinct items and
        // not calls.
        drawn[index] = {r, st};
        list->Canvas().Brush().SetColor(fills[index]);
        list->Canvas().FillRect(r);
    };
    // The items are added after the handler is set, so that they are measured through it. An item
    // may be measured more than once, hence at least three calls below.
    list->Items().SetCommaText(u"kurz,mittel,lang");
    list->SetItemIndex(1);
    EXPECT_GE(measured, 3);
    EXPECT_EQ(list->ItemRect(0).Height(), 20);
    EXPECT_EQ(list->ItemRect(1).Top, 20);
    EXPECT_EQ(list->ItemRect(1).Height(), 35);
    EXPECT_EQ(list->ItemRect(2).Height(), 50);
    // y = 60 lies past 20 + 35 = 55 and before 105, so it hits item 2.
    EXPECT_EQ(list->ItemAtPos({5, 60}, true), 2);

    QImage img = GrabItems(list);
    // Stops here if an item was not drawn, because drawn[...] below would otherwise insert an
    // empty entry and compare that.
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_EQ(drawn[2].first, list->ItemRect(2));
    EXPECT_TRUE(drawn[1].second & odSelected);
    EXPECT_FALSE(drawn[0].second & odSelected);
    // The three rows sampled, 10, 40 and 100, lie inside items 0, 1 and 2. Uniform heights would
    // put at least one of them in another item.
    EXPECT_EQ(At(img, 5, 10), clRed);
    EXPECT_EQ(At(img, 5, 40), clLime);
    EXPECT_EQ(At(img, 5, 100), clBlue);
    SaveFormScreenshot(form.get(), u"vcl_listbox_variable");
}

// The handler's rectangle has to start to the right of the check area, which the list draws
// itself. Filling the rectangle yellow therefore leaves the check boxes visible for the pixel
// count.
TEST_F(OwnerDrawTest, CheckListDrawsTheCheckAreaBeforeTheItem) {
    auto* list = new TCheckListBox(form.get());
    list->SetParent(form.get());
    list->SetBounds(10, 10, 200, 100);
    list->SetColor(clWhite);
    list->SetStyle(lbOwnerDrawFixed);
    list->SetItemHeight(24);
    list->Items().SetCommaText(u"an,aus");
    // Only item 0 is checked; item 1 stays unchecked as the one to compare with.
    list->SetChecked(0, true);
    std::map<Integer, TRect> drawn;
    list->OnDrawItem = [&](TWinControl*, Integer index, const TRect& r, TOwnerDrawState) {
        drawn[index] = r;
        list->Canvas().Brush().SetColor(clYellow);
        list->Canvas().FillRect(r);
    };
    kv::test::Pump(20);  // the list lays its items out from the message loop
    QImage img = GrabItems(list);
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].Left, list->GetCheckWidth());
    EXPECT_EQ(drawn[1].Top, 24);
    EXPECT_EQ(At(img, list->GetCheckWidth() + 2, 5), clYellow);
    // The check mark is drawn in the first item's box only.
    auto darkIn = [&](int top) {
        // Counts the dark pixels of one 24 pixel high item, from its top and across the check area
        // only, so the yellow fill does not enter the count.
        int dark = 0;
        for (int y = top; y < top + 24; ++y)
            for (int x = 0; x < list->GetCheckWidth(); ++x)
                if (img.pixelColor(x, y).lightness() < 80) ++dark;
        return dark;
    };
    // The two counts are compared with each other and not with a fixed number, since the outline
    // of an unchecked box may have dark pixels too.
    EXPECT_GT(darkIn(0), darkIn(24));
}

TEST_F(OwnerDrawTest, AListOfThreeColumnsRunsItsItemsDownEachColumnAndOnIntoTheNext) {
    // 19 items of 20 px in a list seven items high: three columns of 7, 7 and 5, side by side and
    // each a third of the width, for the plain and the owner-drawn list alike.
    for (TListBoxStyle style : {lbStandard, lbOwnerDrawFixed}) {
        SCOPED_TRACE(int(style));
        auto* list = new TCheckListBox(form.get());
        list->SetParent(form.get());
        list->SetStyle(style);
        list->SetItemHeight(20);
        for (int i = 1; i <= 19; ++i) list->Items().Add(u"Band " + IntToStr(i));
        list->SetColumns(3);
        EXPECT_EQ(list->Columns(), 3);
        kv::test::Pump(20);
        // The row distance is measured and not taken to be 20, so the sums below hold whatever
        // height the style gives a row.
        const Integer zeile = list->ItemRect(1).Top - list->ItemRect(0).Top;
        // Items 0 and 1 have to be in the same column for this distance to mean anything; side by
        // side they would give 0.
        ASSERT_GT(zeile, 0);
        // What the frame takes from the height. It is added back when the list is sized, so that
        // the client area holds the rows.
        const Integer rahmen = list->Height() - list->ClientHeight();
        // The 2 spare pixels keep the seventh row whole without making room for an eighth: with
        // rows of 20 the client height is 142, and 142 / 20 is 7.
        list->SetBounds(10, 10, 246, 7 * zeile + rahmen + 2);
        kv::test::Pump(20);
        // Whole-number division can leave up to two pixels over at the right, as 242 / 3 = 80
        // covers only 240. That is why the last column's right edge is tested with "at most".
        const Integer spalte = list->ClientWidth() / 3;
        EXPECT_EQ(list->ItemRect(0).Left, 0);
        // With seven rows, item i stands in column i / 7: 6 is the last of column 0, 7 starts
        // column 1, and 14 and 18 are in column 2.
        EXPECT_EQ(list->ItemRect(6).Left, 0);
        EXPECT_EQ(list->ItemRect(7).Left, spalte);
        EXPECT_EQ(list->ItemRect(7).Top, list->ItemRect(0).Top);
        EXPECT_EQ(list->ItemRect(14).Left, 2 * spalte);
        EXPECT_EQ(list->ItemRect(18).Width(), spalte);
        EXPECT_LE(list->ItemRect(18).Right, list->ClientWidth());
        // Item 8 is the second row of the second column, so the hit test has to use both x and y
        // to find it.
        EXPECT_EQ(list->ItemAtPos({spalte + 5, list->ItemRect(8).Top + 2}, true), 8);
        // Back to one column: everything below each other again.
        list->SetColumns(0);
        kv::test::Pump(20);
        EXPECT_EQ(list->ItemRect(7).Left, 0);
        // In one column item 7 is the eighth row, seven row distances below item 0.
        EXPECT_EQ(list->ItemRect(7).Top, 7 * zeile + list->ItemRect(0).Top);
        // Removes the list so that the next style starts on an empty form.
        delete list;
    }
}

TEST_F(OwnerDrawTest, OwnerDrawnTabsArePaintedByTheHandlerAtTheirHeight) {
    auto* pc = new TPageControl(form.get());
    pc->SetParent(form.get());
    pc->SetBounds(0, 0, 280, 120);
    pc->SetTabHeight(30);
    for (const char16_t* t : {u"eins", u"zwei", u"drei"}) {
        auto* s = new TTabSheet(form.get());
        s->SetPageControl(pc);
        s->SetCaption(t);
    }
    // A fourth sheet with its tab hidden. It must neither be drawn nor shift the indexes the
    // handler gets for the other three.
    auto* versteckt = new TTabSheet(form.get());
    versteckt->SetPageControl(pc);
    versteckt->SetTabVisible(false);
    std::map<Integer, std::pair<TRect, bool>> drawn;
    // The fill colour carries the active flag into the picture, so flag and pixels can be checked
    // against each other.
    pc->OnDrawTab = [&](TPageControl* c, Integer i, const TRect& r, bool aktiv) {
        EXPECT_EQ(c, pc);
        drawn[i] = {r, aktiv};
        c->Canvas().Brush().SetColor(aktiv ? clWhite : clBlue);
        c->Canvas().FillRect(r);
    };
    // Forgets earlier calls and renders the tab bar at its own offset into a picture as large as
    // the page control. TabRect coordinates can then be used on the picture unchanged.
    auto bild = [&] {
        drawn.clear();
        QTabBar* bar = pc->impl().widget->findChild<QTabBar*>();
        QImage img(pc->Width(), pc->Height(), QImage::Format_RGB32);
        // Black is neither of the handler's colours, so a tab left unpainted cannot pass for a
        // painted one.
        img.fill(Qt::black);
        bar->render(&img, bar->pos());
        return img;
    };
    // Without OwnerDraw the handler is not asked.
    QImage img = bild();
    EXPECT_TRUE(drawn.empty());
    pc->SetOwnerDraw(true);
    pc->SetActivePageIndex(1);
    img = bild();
    ASSERT_EQ(drawn.size(), 3u);  // the hidden tab is not drawn
    for (Integer i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(drawn[i].first, pc->TabRect(i));
        EXPECT_EQ(drawn[i].first.Height(), 30);
        EXPECT_EQ(drawn[i].second, i == 1);
        const TRect& r = drawn[i].first;
        EXPECT_EQ(At(img, (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2), i == 1 ? clWhite : clBlue);
    }
    // Moving the active page must move the flag with it: tab 2 gains it and tab 1 loses it.
    pc->SetActivePageIndex(2);
    img = bild();
    EXPECT_TRUE(drawn[2].second);
    EXPECT_FALSE(drawn[1].second);
    // Row 15 is the middle of a tab 30 high.
    EXPECT_EQ(At(img, (drawn[1].first.Left + drawn[1].first.Right) / 2, 15), clBlue);
}

// Returns the view of the drop-down list. The cast is unchecked and needs the combo's widget to be
// a QComboBox.
QAbstractItemView* ListeVon(TComboBox* b) { return static_cast<QComboBox*>(b->impl().widget)->view(); }

// The pointer moved onto the entry of the open drop-down list and clicked at its middle.
void KlickeEintrag(TComboBox* b, int row) {
    QAbstractItemView* v = ListeVon(b);
    // visualRect is in viewport coordinates, which is why the events below go to the viewport and
    // not to the view itself.
    const QPoint p = v->visualRect(v->model()->index(row, 0)).center();
    for (QEvent::Type t : {QEvent::MouseMove, QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        // A move has no button that caused it; press and release name the left one. The separate
        // set of held buttons contains the left button only during the press.
        const Qt::MouseButton knopf = t == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent e(t, QPointF(p), QPointF(v->viewport()->mapToGlobal(p)), knopf,
                      t == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        // sendEvent delivers at once, so the event can live on the stack. The pump afterwards runs
        // what the click has queued before the caller looks.
        QApplication::sendEvent(v->viewport(), &e);
    }
    kv::test::Pump(20);
}

TEST_F(OwnerDrawTest, AnOwnerDrawnComboDrawsItsEntriesAtTheItemHeightAndItsFaceAsAnEntry) {
    auto* box = new TComboBox(form.get());
    box->SetParent(form.get());
    box->SetBounds(10, 10, 200, 30);
    box->SetStyle(csOwnerDrawFixed);
    box->SetItemHeight(24);
    box->Items().SetCommaText(u"rot,gruen,blau");
    const TColor fills[] = {clRed, clLime, clBlue};
    std::map<Integer, std::pair<TRect, TOwnerDrawState>> liste;
    // Kept in order of painting, so back() is the latest face, whatever was drawn before it.
    std::vector<std::pair<Integer, TOwnerDrawState>> gesicht;
    box->OnDrawItem = [&](TWinControl* c, Integer index, const TRect& r, TOwnerDrawState st) {
        EXPECT_EQ(c, box);
        // The same handler serves both places. The odComboBoxEdit flag tells the face from a list
        // entry, which otherwise could have the same index.
        if (st & odComboBoxEdit)
            gesicht.emplace_back(index, st);
        else
            liste[index] = {r, st};
        // With nothing chosen the face is drawn with index -1, which must not reach the array.
        box->Canvas().Brush().SetColor(index >= 0 ? fills[index] : clWhite);
        box->Canvas().FillRect(r);
    };
    box->SetItemIndex(1);
    // The closed box: its face is the chosen entry, drawn by the handler inside the frame.
    QImage face = box->impl().widget->grab().toImage();
    ASSERT_FALSE(gesicht.empty());
    EXPECT_EQ(gesicht.back().first, 1);
    EXPECT_EQ(At(face, 20, 15), clLime);
    EXPECT_NE(At(face, 0, 0), clLime);  // the frame stays the box's
    // Without a choice the face is still drawn by the handler, now with index -1. The record is
    // cleared first so that an earlier paint cannot satisfy the check.
    box->SetItemIndex(-1);
    gesicht.clear();
    box->impl().widget->grab();
    ASSERT_FALSE(gesicht.empty());
    EXPECT_EQ(gesicht.back().first, -1);

    // The open list: every entry 24 high, the current one selected.
    box->SetItemIndex(2);
    box->SetDroppedDown(true);
    // Opening is waited for, since the list can only be grabbed usefully once it is up.
    ASSERT_TRUE(kv::test::PumpUntil([&] { return box->DroppedDown(); }));
    QAbstractItemView* v = ListeVon(box);
    QImage img = v->viewport()->grab().toImage();
    ASSERT_EQ(liste.size(), 3u);
    for (Integer i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(liste[i].first.Height(), 24);
        EXPECT_EQ(bool(liste[i].second & odSelected), i == 2);
        // Samples the middle of each entry, 12 pixels into its height of 24.
        EXPECT_EQ(At(img, 10, liste[i].first.Top + 12), fills[i]);
    }
    SaveScreenScreenshot(u"vcl_combo_ownerdraw");
    box->SetDroppedDown(false);
    // Back to a plain list the handler is not asked.
    box->SetStyle(csDropDownList);
    liste.clear();
    gesicht.clear();
    box->impl().widget->grab();
    EXPECT_TRUE(gesicht.empty());
}

TEST_F(OwnerDrawTest, TheOpenListShowsDropDownCountEntriesBelowTheBox) {
    for (TComboBoxStyle style : {csDropDownList, csOwnerDrawFixed}) {
        SCOPED_TRACE(int(style));
        auto* box = new TComboBox(form.get());
        box->SetParent(form.get());
        box->SetBounds(10, 10, 200, 26);
        box->SetStyle(style);
        box->SetItemHeight(20);
        for (int i = 1; i <= 40; ++i) box->Items().Add(u"Eintrag " + IntToStr(i));
        box->SetDropDownCount(8);
        // Entry 20 is not among the first eight, so the list has to be scrolled to show it when it
        // opens.
        box->SetItemIndex(20);
        box->SetDroppedDown(true);
        ASSERT_TRUE(kv::test::PumpUntil([&] { return box->DroppedDown(); }));
        QAbstractItemView* v = ListeVon(box);
        // The limits are in rows of the view. With rows of 20 the viewport must be 158 to 199 high
        // and the window under 240, where forty entries would take 800.
        const int zeile = v->sizeHintForRow(0);
        // Eight entries and the list's scroll arrows, not the forty entries.
        EXPECT_GE(v->viewport()->height(), 8 * zeile - 2);
        EXPECT_LT(v->viewport()->height(), 10 * zeile);
        EXPECT_LT(v->window()->height(), 12 * zeile);
        // The list's window may start at most one pixel above the lower edge of the box, so it
        // does not cover the box.
        EXPECT_GE(v->window()->geometry().top(), box->impl().widget->mapToGlobal(QPoint(0, box->Height())).y() - 1);
        // The chosen entry is among the shown ones.
        EXPECT_TRUE(v->viewport()->rect().intersects(v->visualRect(v->model()->index(20, 0))));
        box->SetDroppedDown(false);
        delete box;
    }
}

TEST_F(OwnerDrawTest, AComboEntryThatIsNotEnabledCannotBeChosen) {
    // Headings of a grouped list: neither the keys nor a click in the list choose them.
    auto* box = new TComboBox(form.get());
    box->SetParent(form.get());
    box->SetBounds(10, 10, 200, 26);
    box->SetStyle(csOwnerDrawFixed);
    box->Items().SetCommaText(u"KOPF1,(1)a,(2)b,KOPF2,(3)c");
    // The headings are items 0 and 3, leaving 1, 2 and 4 to choose from.
    for (Integer i : {0, 3}) box->SetItemEnabled(i, false);
    EXPECT_FALSE(box->ItemEnabled(0));
    EXPECT_TRUE(box->ItemEnabled(1));
    std::vector<Integer> gewaehlt;
    // Records the index as it stands when OnSelect fires, so the list shows both how often it
    // fired and with which choice.
    box->OnSelect = [&](TObject*) { gewaehlt.push_back(box->ItemIndex()); };
    std::map<Integer, TOwnerDrawState> st;
    box->OnDrawItem = [&](TWinControl*, Integer index, const TRect& r, TOwnerDrawState s) {
        if (!(s & odComboBoxEdit)) st[index] = s;
        box->Canvas().FillRect(r);
    };
    box->SetItemIndex(2);
    // Down from 2 would reach 3, which is disabled, so the choice goes on to 4. Home likewise
    // passes over 0 and ends at 1.
    kv::test::DrueckeTaste(box, VK_DOWN);
    EXPECT_EQ(box->ItemIndex(), 4);  // over the heading
    kv::test::DrueckeTaste(box, VK_HOME);
    EXPECT_EQ(box->ItemIndex(), 1);
    kv::test::DrueckeTaste(box, VK_UP);
    EXPECT_EQ(box->ItemIndex(), 1);  // nothing enabled above

    box->SetDroppedDown(true);
    ASSERT_TRUE(kv::test::PumpUntil([&] { return box->DroppedDown(); }));
    // The grab makes the list paint its entries and so fills the states read next.
    ListeVon(box)->viewport()->grab();
    EXPECT_TRUE(st[0] & odDisabled);
    EXPECT_FALSE(st[1] & odDisabled);
    // Drops what the keys may have recorded, so that only the clicks count from here.
    gewaehlt.clear();
    KlickeEintrag(box, 3);
    EXPECT_TRUE(box->DroppedDown());  // the click on the heading leaves the list open
    EXPECT_EQ(box->ItemIndex(), 1);
    EXPECT_TRUE(gewaehlt.empty());
    KlickeEintrag(box, 4);
    EXPECT_TRUE(kv::test::PumpUntil([&] { return !box->DroppedDown(); }));
    EXPECT_EQ(box->ItemIndex(), 4);
    // Exactly one OnSelect, already with the new index.
    EXPECT_EQ(gewaehlt, std::vector<Integer>{4});

    // New items are all enabled; an index outside the items is refused.
    box->Items().SetCommaText(u"x,y");
    EXPECT_TRUE(box->ItemEnabled(0));
    // Two items have the indexes 0 and 1, so 2 is the first one outside.
    EXPECT_THROW(box->SetItemEnabled(2, false), EListError);
}

TEST_F(OwnerDrawTest, WithoutThePageFrameThePagesFillTheControlBelowTheTabs) {
    auto* pc = new TPageControl(form.get());
    pc->SetParent(form.get());
    pc->SetBounds(0, 0, 280, 160);
    auto* a = new TTabSheet(form.get());
    a->SetPageControl(pc);
    a->SetCaption(u"eins");
    auto* b = new TTabSheet(form.get());
    b->SetPageControl(pc);
    b->SetCaption(u"zwei");
    // One combination of visible tabs and page frame; the loop runs through the four of them on
    // the same control.
    struct Fall {
        bool tabs, rahmen;
    };
    for (Fall f : {Fall{true, true}, Fall{true, false}, Fall{false, true}, Fall{false, false}}) {
        SCOPED_TRACE(std::to_string(f.tabs) + " " + std::to_string(f.rahmen));
        // Both sheets are switched together, so with tabs off no tab is left and the row takes no
        // height.
        a->SetTabVisible(f.tabs);
        b->SetTabVisible(f.tabs);
        pc->SetPageFrame(f.rahmen);
        EXPECT_EQ(pc->PageFrame(), f.rahmen);
        const TRect r = pc->DisplayRect();
        EXPECT_EQ(a->BoundsRect(), r);
        if (f.rahmen) {
            // The frame keeps 4 pixels free at the left, right and bottom: 280 - 4 = 276 and 160 -
            // 4 = 156.
            EXPECT_EQ(r.Left, 4);
            EXPECT_EQ(r.Right, 276);
            EXPECT_EQ(r.Bottom, 156);
            continue;
        }
        EXPECT_EQ(r.Left, 0);
        EXPECT_EQ(r.Right, 280);
        EXPECT_EQ(r.Bottom, 160);
        // QRect::bottom() is the last row inside the rectangle, so the first free row below the
        // tabs is one more.
        if (f.tabs) {
            // Right below the tab row, which keeps its place.
            EXPECT_EQ(r.Top, pc->impl().widget->findChild<QTabBar*>()->geometry().bottom() + 1);
        } else {
            EXPECT_EQ(r.Top, 0);
        }
    }
    // The pages follow a resize.
    pc->SetBounds(0, 0, 300, 200);
    // The loop ends with neither tabs nor frame, so the page has to fill the new size completely.
    EXPECT_EQ(a->BoundsRect(), Rect(0, 0, 300, 200));
}

// Fixed-width tabs: every tab as wide as set, its caption drawn inside it even where the width
// leaves the style no room for its margins; back to 0 each tab takes its caption's width again.
TEST_F(OwnerDrawTest, FixedWidthTabsAreAllThatWideWithTheirCaptionInside) {
    auto* pc = new TPageControl(form.get());
    pc->SetParent(form.get());
    pc->SetBounds(0, 0, 280, 120);
    std::vector<TTabSheet*> s;
    for (const char16_t* t : {u"dxcc", u"iota", u"l", u"Locator"}) {
        s.push_back(new TTabSheet(form.get()));
        s.back()->SetPageControl(pc);
        s.back()->SetCaption(t);
    }
    // TabRect counts the shown tabs only: from here 0 is "dxcc", 1 is "l" and 2 is "Locator".
    s[1]->SetTabVisible(false);
    QTabBar* bar = pc->impl().widget->findChild<QTabBar*>();
    kv::test::Pump(10);
    EXPECT_GT(pc->TabRect(2).Width(), pc->TabRect(1).Width());  // by caption: "Locator" wider than "l"
    // The text width of "iota" plus 4 pixels: too narrow for "Locator" to fit by its caption, and
    // wider than "l" needs for its letter.
    const int breite = QFontMetrics(bar->font()).horizontalAdvance(QStringLiteral("iota")) + 4;
    SetPageControlTabWidth(pc, breite);
    EXPECT_EQ(PageControlTabWidth(pc), breite);
    kv::test::Pump(10);
    for (Integer i = 0; i < 3; ++i) EXPECT_EQ(pc->TabRect(i).Width(), breite) << i;
    // The hidden tab stays hidden; the captions of the shown ones are drawn in their tabs.
    QImage img(pc->Width(), pc->Height(), QImage::Format_RGB32);
    img.fill(Qt::white);
    bar->render(&img, bar->pos());
    // Counts the dark pixels inside a tab. The margins of 1 pixel at the sides and 3 above and
    // below keep the tab's border out of the count.
    auto dunkel = [&](const TRect& r) {
        int n = 0;
        for (int x = r.Left + 1; x < r.Right - 1; ++x)
            for (int y = r.Top + 3; y < r.Bottom - 3; ++y) n += qGray(img.pixel(x, y)) < 100;
        return n;
    };
    EXPECT_GT(dunkel(pc->TabRect(0)), 10);
    EXPECT_GT(dunkel(pc->TabRect(2)), 10);
    // A width of 0 is no width at all but the return to sizing by caption, so "Locator" is again
    // wider than the fixed width and than "l".
    SetPageControlTabWidth(pc, 0);
    kv::test::Pump(10);
    EXPECT_GT(pc->TabRect(2).Width(), breite);
    EXPECT_GT(pc->TabRect(2).Width(), pc->TabRect(1).Width());
}

}  // namespace
