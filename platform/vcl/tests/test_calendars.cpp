// Calendars: the calendar view's weeks and its day-drawing hook, picking a day and paging months;
// the month calendar's date, keys and double click; the time picker's time.
#include "common/vcl_test_support.h"
#include "platform/vcl/calendars.h"
#include "platform/vcl/qt/vcl_qt.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>

#include <memory>
#include <vector>

using kv::test::Pump;

namespace {

// Sends a left press and release straight to the control's widget. x and y count from the widget's
// top left corner; the global position is derived from them. sendEvent delivers before it returns,
// so a test can check the handlers' results on its next line. The release carries NoButton because
// Qt's held buttons describe the state after the event.
void ClickAt(TControl* c, int x, int y) {
    QWidget* w = c->impl().widget;
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(x, y), w->mapToGlobal(QPointF(x, y)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(x, y), w->mapToGlobal(QPointF(x, y)), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}

// The form is shown before a test adds its controls. Tests pass it as owner and don't delete their
// controls themselves, so form has to outlive the raw pointers they keep.
struct CalendarTest : ::testing::Test {
    void SetUp() override {
        form = std::make_unique<TForm>(nullptr);
        form->SetBounds(0, 0, 400, 400);
        form->Show();
    }
    std::unique_ptr<TForm> form;
};

TEST_F(CalendarTest, CalendarViewDrawsEachDayThroughTheHook) {
    auto* cv = new TCalendarView(form.get());
    cv->SetParent(form.get());
    cv->SetBounds(10, 10, 280, 280);
    cv->SetFirstDayOfWeek(dwMonday);
    // Keeps the drawing independent of the day on which the test runs.
    cv->SetHighlightToday(false);
    cv->SetDisplayDate(EncodeDate(2024, 6, 15));
    std::vector<TDateTime> days;
    std::vector<bool> inMonth;
    // The hook gets p by reference: colours written there are used for the day being drawn, which
    // the pixel checks below rely on.
    cv->OnDrawDayItem = [&](TObject* s, TDrawViewInfoParams& p, TCellItemViewInfo& info) {
        EXPECT_EQ(s, cv);
        days.push_back(info.GetDate());
        inMonth.push_back(info.IsInDisplayedMonth());
        // DayOfWeek counts from 1 for Sunday to 7 for Saturday, whatever first day the view shows.
        Word dow = DayOfWeek(info.GetDate());
        if (dow == 1 || dow == 7) p.ForegroundColor = clRed;
        if (info.GetDate() == EncodeDate(2024, 6, 12)) p.BkColor = clBlue;
    };
    // grab paints synchronously, so the hook has filled both vectors when it returns.
    QImage img = cv->impl().widget->grab().toImage();
    // Six weeks of seven days, one hook call per day. It must hold before front, back and the
    // indexes below are used.
    ASSERT_EQ(days.size(), 42u);
    EXPECT_EQ(days.front(), EncodeDate(2024, 5, 27));  // the Monday before Saturday, 1 June
    EXPECT_EQ(days.back(), EncodeDate(2024, 7, 7));
    // Counted from 27 May, index 4 is 31 May and index 5 is 1 June.
    EXPECT_FALSE(inMonth[4]);
    EXPECT_TRUE(inMonth[5]);
    TRect blue = cv->DayRect(EncodeDate(2024, 6, 12));
    // Two pixels in from the corner shows the background, away from the day's number.
    EXPECT_EQ(kv::gfx::FromQColor(img.pixelColor(blue.Left + 2, blue.Top + 2)), clBlue);
    // The Saturday's number is red, Friday's is not.
    auto reds = [&](TDateTime d) {
        TRect r = cv->DayRect(d);
        int n = 0;
        for (int y = r.Top; y < r.Bottom; ++y)
            for (int x = r.Left; x < r.Right; ++x) {
                // Smoothed glyph edges blend with the background, so strongly red pixels are
                // counted instead of comparing with clRed exactly.
                QColor c = img.pixelColor(x, y);
                if (c.red() > 150 && c.green() < 90 && c.blue() < 90) ++n;
            }
        return n;
    };
    EXPECT_GT(reds(EncodeDate(2024, 6, 1)), 3);
    EXPECT_EQ(reds(EncodeDate(2024, 5, 31)), 0);
    SaveFormScreenshot(form.get(), u"vcl_calendar_view");

    // Picking a day; the arrows page the month.
    EXPECT_EQ(cv->Date(), 0);
    int changes = 0, clicks = 0;
    cv->OnChange = [&](TObject*) { ++changes; };
    cv->OnClick = [&](TObject*) { ++clicks; };
    // Aims at the middle of the day's cell, so the click doesn't depend on the exact cell size.
    TRect r20 = cv->DayRect(EncodeDate(2024, 6, 20));
    ClickAt(cv, (r20.Left + r20.Right) / 2, (r20.Top + r20.Bottom) / 2);
    EXPECT_EQ(cv->Date(), EncodeDate(2024, 6, 20));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(clicks, 1);
    // The view is 280 wide, so this point lies at the right end of the header, on the arrow to the
    // next month.
    ClickAt(cv, 270, 8);
    Word y, m, d;
    DecodeDate(cv->DisplayDate(), y, m, d);
    EXPECT_EQ(m, 7);
    // Paging changes the displayed month but leaves the picked day alone.
    EXPECT_EQ(cv->Date(), EncodeDate(2024, 6, 20));
    EXPECT_EQ(cv->FirstShownDate(), EncodeDate(2024, 7, 1));  // 1 July 2024 is a Monday
    // A point in the header belongs to no day, which DateAt reports as 0.
    EXPECT_EQ(cv->DateAt(5, 5), 0);
}

TEST_F(CalendarTest, MonthCalendarDateKeysAndDoubleClick) {
    auto* mc = new TMonthCalendar(form.get());
    mc->SetParent(form.get());
    mc->SetDate(EncodeDate(2023, 12, 31));
    EXPECT_EQ(mc->Date(), EncodeDate(2023, 12, 31));
    mc->SetAutoSize(true);
    // With AutoSize the control takes its width from the Qt widget's own size hint, which varies
    // with font and style; hence no fixed number.
    QSize hint = mc->impl().widget->sizeHint();
    EXPECT_EQ(mc->Width(), hint.width());
    int dbl = 0;
    std::vector<Word> keys;
    mc->OnDblClick = [&](TObject*) { ++dbl; };
    mc->OnKeyDown = [&](TObject*, Word& k, TShiftState) { keys.push_back(k); };
    // The focus goes to the item view inside the calendar widget, so this checks that keys
    // arriving at a child still reach the control's OnKeyDown.
    auto* view = mc->impl().widget->findChild<QAbstractItemView*>();
    ASSERT_NE(view, nullptr);
    view->setFocus();
    Pump(10);
    for (int k : {Qt::Key_Escape, Qt::Key_Return}) {
        QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
        // Falls back to the view when no widget has the focus, as when the window wasn't
        // activated.
        QApplication::sendEvent(QApplication::focusWidget() ? QApplication::focusWidget() : view, &press);
    }
    EXPECT_EQ(keys, (std::vector<Word>{VK_ESCAPE, VK_RETURN}));
    // No mouse event is sent in this test: the single OnDblClick comes from the keys.
    EXPECT_EQ(dbl, 1);
}

TEST_F(CalendarTest, TimePickerKeepsTheTimeOfDay) {
    auto* tp = new TTimePicker(form.get());
    tp->SetParent(form.get());
    int changes = 0;
    tp->OnChange = [&](TObject*) { ++changes; };
    // A TDateTime holds days before the point and the time after it: this is about 45292.9993, of
    // which the picker should keep 0.9993.
    tp->SetTime(EncodeDate(2024, 1, 1) + EncodeTime(23, 59, 0, 0));
    Word h, mi, s, ms;
    DecodeTime(tp->Time(), h, mi, s, ms);
    EXPECT_EQ(h, 23);
    EXPECT_EQ(mi, 59);
    EXPECT_LT(tp->Time(), 1.0);
    EXPECT_EQ(changes, 0);  // set by the program
}

}  // namespace
