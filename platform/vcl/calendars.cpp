// The month calendar and the time picker over Qt widgets; the calendar view painted here.
#include "platform/vcl/calendars.h"

#include "platform/gfx/qt/gfx_qt.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/qt/vcl_qt.h"

#include <QCalendarWidget>
#include <QDate>
#include <QLineEdit>
#include <QTextCharFormat>
#include <QTimeEdit>

#include <algorithm>
#include <cmath>

using kv::detail::ControlImpl;
using kv::detail::Guarded;
using kv::detail::ToQString;

namespace {

const char16_t* const kMonths[] = {u"Januar", u"Februar", u"März", u"April", u"Mai", u"Juni",
                                   u"Juli", u"August", u"September", u"Oktober", u"November", u"Dezember"};
// Sunday first, as DayOfWeek counts.
const char16_t* const kDays[] = {u"So", u"Mo", u"Di", u"Mi", u"Do", u"Fr", u"Sa"};

// The time of day is dropped here. A day that QDate does not accept comes back invalid, which
// SetDate tests for.
QDate ToQDate(TDateTime d) {
    Word y, m, dd;
    DecodeDate(d, y, m, dd);
    return QDate(y, m, dd);
}

// Gives 0 for an invalid QDate and for a date TryEncodeDate refuses, so callers can read 0 as "no
// date".
TDateTime FromQDate(const QDate& q) {
    TDateTime d = 0;
    if (!q.isValid() || !TryEncodeDate(Word(q.year()), Word(q.month()), Word(q.day()), d)) return 0;
    return d;
}

// Whole days are compared with ==, so the time has to come off first: 45000.75 becomes 45000.
TDateTime DayOnly(TDateTime d) { return std::floor(d); }

// An unchecked cast: it holds only once the control's constructor has put a widget of this type in
// place with SetWidget.
QCalendarWidget* CalendarOf(const TControl* c) { return static_cast<QCalendarWidget*>(c->impl().widget); }
QTimeEdit* TimeEditOf(const TControl* c) { return static_cast<QTimeEdit*>(c->impl().widget); }

}  // namespace

// ---------------------------------------------------------------------------------------------
// TMonthCalendar

TMonthCalendar::TMonthCalendar(TComponent* AOwner) : TWinControl(AOwner) {
    auto* cal = new QCalendarWidget;
    cal->setGridVisible(false);
    cal->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    // Has to come before ApplyColors below, which reaches the calendar through impl().widget.
    ControlImpl::SetWidget(this, cal);
    // Keys and clicks of the inner parts reach the control's handlers.
    for (QWidget* part : cal->findChildren<QWidget*>()) ControlImpl::Watch(this, part);
    impl_->clickFromNative = true;
    // The guard is the context object of these connections: Qt cuts them when it is destroyed, and
    // the lambdas with their captured this no longer run.
    QObject::connect(cal, &QCalendarWidget::clicked, impl_->guard.get(),
                     [this](QDate d) { Guarded(this, [&] { NativeClicked(FromQDate(d)); }); });
    QObject::connect(cal, &QCalendarWidget::activated, impl_->guard.get(),
                     [this](QDate) { Guarded(this, [&] { NativeActivated(); }); });
    // Qt sends this signal for a selection made by code as well. SetDate raises syncing_ around
    // its own call, so OnChange is not run for it.
    QObject::connect(cal, &QCalendarWidget::selectionChanged, impl_->guard.get(), [this] {
        Guarded(this, [&] {
            if (!syncing_ && OnChange) OnChange(this);
        });
    });
    // Setting the hook applies nothing by itself, so the starting colours are put in by the direct
    // call that follows.
    colors_.OnChange = [this] { ApplyColors(); };
    ApplyColors();
    SetTabStop(true);
    SetBounds(0, 0, 225, 160);
}

TDateTime TMonthCalendar::Date() const { return FromQDate(CalendarOf(this)->selectedDate()); }

// A value that gives no valid day is ignored and the old selection stays. Qt sends
// selectionChanged inside setSelectedDate, so raising syncing_ around the call is enough to keep
// OnChange quiet.
void TMonthCalendar::SetDate(TDateTime v) {
    QDate d = ToQDate(v);
    if (!d.isValid()) return;
    syncing_ = true;
    CalendarOf(this)->setSelectedDate(d);
    // The user may have browsed to another month while this same day stayed selected. Selecting it
    // again would not turn the page, so that is done separately.
    CalendarOf(this)->setCurrentPage(d.year(), d.month());
    syncing_ = false;
}

void TMonthCalendar::SetShowTodayCircle(bool v) {
    showTodayCircle_ = v;
    ApplyColors();
}

void TMonthCalendar::SetWeekNumbers(bool v) {
    weekNumbers_ = v;
    CalendarOf(this)->setVerticalHeaderFormat(v ? QCalendarWidget::ISOWeekNumbers : QCalendarWidget::NoVerticalHeader);
    AdjustSize();
}

void TMonthCalendar::SetFirstDayOfWeek(TCalDayOfWeek v) {
    firstDay_ = v;
    // This enum counts Monday as 0 and Qt counts it as 1: dowMonday (0) becomes 1, dowSunday (6)
    // becomes 7. dowLocaleDefault (7) would give 8, which is no day in Qt, so it is handled first.
    Qt::DayOfWeek q = v == dowLocaleDefault ? QLocale().firstDayOfWeek() : Qt::DayOfWeek(int(v) + 1);
    CalendarOf(this)->setFirstDayOfWeek(q);
}

// Builds the widget's text formats anew from colors_ and showTodayCircle_. It runs from the
// constructor, from the hook on colors_ and from SetShowTodayCircle.
void TMonthCalendar::ApplyColors() {
    QCalendarWidget* cal = CalendarOf(this);
    QTextCharFormat day;
    day.setBackground(kv::gfx::ToQColor(colors_.MonthBackColor()));
    day.setForeground(kv::gfx::ToQColor(colors_.TextColor()));
    for (int d = 1; d <= 7; ++d) cal->setWeekdayTextFormat(Qt::DayOfWeek(d), day);
    QTextCharFormat head;
    head.setBackground(kv::gfx::ToQColor(colors_.TitleBackColor()));
    head.setForeground(kv::gfx::ToQColor(colors_.TitleTextColor()));
    cal->setHeaderTextFormat(head);
    // Today: bold with the circle, plain without.
    cal->setDateTextFormat(QDate(), QTextCharFormat());
    // A format set for an invalid date clears those of all dates, so no earlier mark is left at
    // this point. The new one starts as a copy of the day format to keep its colours.
    if (showTodayCircle_) {
        QTextCharFormat today = day;
        today.setFontWeight(QFont::Bold);
        cal->setDateTextFormat(QDate::currentDate(), today);
    }
}

void TMonthCalendar::FontChanged() {
    // The base goes first, because AdjustSize leads to a size hint that depends on the widget's
    // font.
    TWinControl::FontChanged();
    AdjustSize();
}

// Overwrites both proposed sizes with the widget's hint plus the border on both sides: a hint of
// 250 by 180 with a border of 2 gives 254 by 184.
bool TMonthCalendar::CanAutoSize(Integer& NewWidth, Integer& NewHeight) {
    QSize s = CalendarOf(this)->sizeHint();
    NewWidth = s.width() + 2 * borderWidth_;
    NewHeight = s.height() + 2 * borderWidth_;
    return true;
}

// The day is not needed, since Date() reads the selection straight from the widget.
void TMonthCalendar::NativeClicked(TDateTime d) {
    (void)d;
    Click();
}

void TMonthCalendar::NativeActivated() { DblClick(); }

// ---------------------------------------------------------------------------------------------
// TCalendarView

TCalendarView::TCalendarView(TComponent* AOwner) : TCustomControl(AOwner) {
    color_ = clWindow;
    parentColor_ = false;
    // The fonts are copied before their hooks are set, so the copying does not call Invalidate on
    // a view still being built.
    header_.Font().Assign(font_);
    header_.DaysOfWeekFont().Assign(font_);
    header_.Font().OnChange = [this](TObject*) { Invalidate(); };
    header_.DaysOfWeekFont().OnChange = [this](TObject*) { Invalidate(); };
    header_.OnChange = [this] { Invalidate(); };
    // The global function is meant: the member Date() would give the selection, which is still 0
    // here.
    display_ = ::Date();
    SetTabStop(true);
    SetBounds(0, 0, 300, 300);
}

// 0 takes the selection away and leaves the shown month alone; another day also brings its month
// into view. The same day again does nothing, even with another time. OnChange runs last, when the
// new state is complete, and runs for calls from the program too.
void TCalendarView::SetDate(TDateTime v) {
    v = v == 0 ? 0 : DayOnly(v);
    if (v == date_) return;
    date_ = v;
    if (v != 0) display_ = v;
    Invalidate();
    if (OnChange) OnChange(this);
}

// Changes only the month in view: the selection stays and OnChange does not run.
void TCalendarView::SetDisplayDate(TDateTime v) {
    display_ = DayOnly(v);
    Invalidate();
}

void TCalendarView::SetFirstDayOfWeek(TDaysOfWeek v) {
    firstDay_ = v;
    Invalidate();
}

void TCalendarView::SetNumberOfWeeksInView(Integer v) {
    // Six weeks hold any month: at most 6 days before the 1st plus 31 make 37 of 42 cells. The
    // lower limit matters as well, since DayRect divides by weeks_.
    weeks_ = std::clamp<Integer>(v, 1, 6);
    Invalidate();
}

TDateTime TCalendarView::FirstShownDate() const {
    Word y, m, d;
    DecodeDate(display_, y, m, d);
    TDateTime first = EncodeDate(y, m, 1);
    Integer dow = DayOfWeek(first) - 1;  // 0 = Sunday
    // Days to go back from the 1st to the start of its week. With a Wednesday (3) and weeks from
    // Monday (1) this is (3 - 1 + 7) % 7 = 2; with a Sunday it is (0 - 1 + 7) % 7 = 6. Adding 7
    // keeps the remainder from going negative.
    Integer back = (dow - Integer(firstDay_) + 7) % 7;
    return first - back;
}

// Measures on a canvas of its own, so the mouse code can ask for the height outside Paint.
// Painting and hit testing both rely on this value, so the header seen and the header clicked
// agree.
Integer TCalendarView::HeaderHeight() const {
    TCanvas c;
    c.SetFont(const_cast<TCalendarView*>(this)->header_.Font());
    return c.TextHeight(u"Wg") + 12;
}

Integer TCalendarView::WeekdayHeight() const {
    TCanvas c;
    c.SetFont(const_cast<TCalendarView*>(this)->header_.DaysOfWeekFont());
    return c.TextHeight(u"Wg") + 6;
}

// Paint, DayRect and DateAt all start from this rectangle. Its one-pixel inset must match the
// frame that Paint draws.
TRect TCalendarView::DaysArea() const {
    TRect r = ClientRect();
    if (borderStyle_ == bsSingle) InflateRect(r, -1, -1);
    r.Top += HeaderHeight() + WeekdayHeight();
    return r;
}

TRect TCalendarView::DayRect(TDateTime day) const {
    TRect a = DaysArea();
    // Cells are numbered row by row from the first shown day. A day outside the weeks in view gets
    // an empty rectangle.
    Integer i = Integer(std::lround(DayOnly(day) - FirstShownDate()));
    if (i < 0 || i >= 7 * weeks_) return TRect{};
    Integer col = i % 7, row = i / 7;
    // Multiplying before dividing spreads the leftover pixels, and neighbours share an edge
    // without a gap. In an area 300 wide the columns run 0 to 42, 42 to 85 and so on up to 257 to
    // 300.
    Integer x0 = a.Left + a.Width() * col / 7, x1 = a.Left + a.Width() * (col + 1) / 7;
    Integer y0 = a.Top + a.Height() * row / weeks_, y1 = a.Top + a.Height() * (row + 1) / weeks_;
    return Rect(x0, y0, x1, y1);
}

TDateTime TCalendarView::DateAt(Integer X, Integer Y) const {
    TRect a = DaysArea();
    // The size test also keeps the divisions below from dividing by zero.
    if (!PtInRect(a, {X, Y}) || a.Width() <= 0 || a.Height() <= 0) return 0;
    // Scales the point back to a cell: 100 pixels into an area 300 wide gives 700 / 300 = 2, the
    // third column.
    Integer col = std::min<Integer>(6, (X - a.Left) * 7 / a.Width());
    Integer row = std::min<Integer>(weeks_ - 1, (Y - a.Top) * weeks_ / a.Height());
    return FirstShownDate() + row * 7 + col;
}

void TCalendarView::Paint() {
    TCanvas& cv = Canvas();
    TRect r = ClientRect();
    cv.Brush().SetColor(color_);
    cv.Brush().SetStyle(bsSolid);
    cv.FillRect(r);
    if (borderStyle_ == bsSingle) {
        cv.Brush().SetColor(borderColor_);
        cv.FrameRect(r);
        // From here r lies inside the frame, as DaysArea does, so header and days line up.
        InflateRect(r, -1, -1);
    }
    // Header: month and year between the arrows.
    Word y, m, d;
    DecodeDate(display_, y, m, d);
    Integer hh = HeaderHeight();
    TRect head = Rect(r.Left, r.Top, r.Right, r.Top + hh);
    cv.SetFont(header_.Font());
    cv.Font().SetColor(header_.FontColor());
    cv.Brush().SetStyle(bsClear);
    // The table starts at 0 and the decoded month at 1.
    String title = String(kMonths[m - 1]) + u" " + IntToStr(y);
    DrawText(cv.Handle(), title, -1, head, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
    // The arrows take hh pixels at either end of the header; MouseDown tests the same widths.
    TRect left = Rect(head.Left + 4, head.Top, head.Left + hh, head.Bottom);
    TRect right = Rect(head.Right - hh, head.Top, head.Right - 4, head.Bottom);
    DrawText(cv.Handle(), u"‹", -1, left, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
    DrawText(cv.Handle(), u"›", -1, right, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
    // Weekday names.
    TRect a = DaysArea();
    cv.SetFont(header_.DaysOfWeekFont());
    cv.Font().SetColor(header_.FontColor());
    for (Integer c = 0; c < 7; ++c) {
        TRect wr = Rect(a.Left + a.Width() * c / 7, r.Top + hh, a.Left + a.Width() * (c + 1) / 7, a.Top);
        // kDays and TDaysOfWeek both start with Sunday. With weeks from Monday (1) column 0 shows
        // entry 1, "Mo", and column 6 shows (6 + 1) % 7 = 0, "So".
        DrawText(cv.Handle(), kDays[(c + Integer(firstDay_)) % 7], -1, wr, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
    }
    // Days.
    TDateTime first = FirstShownDate(), today = DayOnly(::Date());
    for (Integer i = 0; i < 7 * weeks_; ++i) {
        TDateTime day = first + i;
        Word dy, dm, dd;
        DecodeDate(day, dy, dm, dd);
        bool inMonth = dm == m && dy == y;
        bool isToday = day == today;
        // 0 stands for no selection, so it must not match a cell.
        bool selected = date_ != 0 && day == date_;
        TDrawViewInfoParams p;
        p.DrawRect = DayRect(day);
        p.BkColor = color_;
        p.ForegroundColor = inMonth ? font_.Color() : disabledColor_;
        p.FocusedColor = focusedColor_;
        p.SelectionColor = selectionColor_;
        p.Hot = hot_ != 0 && day == hot_;
        p.Text = IntToStr(dd);
        if (selected) p.BkColor = selectionColor_;
        // Set after the selection colour, so today keeps its own colour when it is selected too.
        if (isToday && highlightToday_) p.BkColor = todayColor_;
        if ((selected || (isToday && highlightToday_))) p.ForegroundColor = clHighlightText;
        // Set again for each cell: p.Font points at the canvas font, and what a handler changed
        // there must not carry over to the next day.
        cv.SetFont(font_);
        p.Font = &cv.Font();
        TCellItemViewInfo info(day, inMonth, isToday, selected);
        // The handler runs before any part of the cell is drawn and gets p by reference, so its
        // changes reach the fill, the frame and the number below.
        if (OnDrawDayItem) Guarded(this, [&] { OnDrawDayItem(this, p, info); });
        // The text of the cell before left the brush clear.
        cv.Brush().SetStyle(bsSolid);
        cv.Brush().SetColor(p.BkColor);
        cv.FillRect(p.DrawRect);
        if (p.Hot) {
            cv.Brush().SetColor(highlightColor_);
            cv.FrameRect(p.DrawRect);
        }
        // Comes after the handler, so ForegroundColor decides even when the handler has set a
        // colour on p.Font.
        cv.Font().SetColor(p.ForegroundColor);
        cv.Brush().SetStyle(bsClear);
        TRect tr = p.DrawRect;
        DrawText(cv.Handle(), p.Text, -1, tr, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
    }
    cv.Brush().SetStyle(bsSolid);
}

void TCalendarView::MouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) {
    TCustomControl::MouseDown(Button, Shift, X, Y);
    if (Button != mbLeft) return;
    if (CanFocus()) SetFocus();
    Integer hh = HeaderHeight();
    TRect r = ClientRect();
    // The extra pixel is the frame that Paint leaves above the header. A click in the strip
    // between the arrows does nothing.
    if (Y < r.Top + hh + (borderStyle_ == bsSingle ? 1 : 0)) {
        if (X < r.Left + hh) PreviousMonth();
        else if (X >= r.Right - hh) NextMonth();
        return;
    }
    TDateTime d = DateAt(X, Y);
    // DateAt gives 0 on the weekday names and outside the cells. Passing that on would clear the
    // selection.
    if (d != 0) SetDate(d);
}

void TCalendarView::MouseMove(TShiftState Shift, Integer X, Integer Y) {
    TCustomControl::MouseMove(Shift, X, Y);
    TDateTime d = DateAt(X, Y);
    // The mouse moves far more often than it enters another cell, so only a change of cell
    // repaints.
    if (d != hot_) {
        hot_ = d;
        Invalidate();
    }
}

void TCalendarView::MouseLeave() {
    TCustomControl::MouseLeave();
    if (hot_ != 0) {
        hot_ = 0;
        Invalidate();
    }
}

void TCalendarView::KeyDown(Word& Key, TShiftState Shift) {
    // The base gets Key by reference first, so the switch works on whatever it leaves there.
    TCustomControl::KeyDown(Key, Shift);
    Integer step = 0;
    switch (Key) {
    case VK_LEFT: step = -1; break;
    case VK_RIGHT: step = 1; break;
    case VK_UP: step = -7; break;
    case VK_DOWN: step = 7; break;
    default: return;
    }
    // Without a selection the step counts from today: the right arrow then selects tomorrow.
    // Stepping past the month's end turns the page, because SetDate moves the shown month.
    SetDate((date_ != 0 ? date_ : DayOnly(::Date())) + step);
    // Marks the key as used; other keys have returned above with Key unchanged.
    Key = 0;
}

// ---------------------------------------------------------------------------------------------
// TTimePicker

TTimePicker::TTimePicker(TComponent* AOwner) : TWinControl(AOwner) {
    auto* e = new QTimeEdit;
    // format_ has its default from the class, so the field starts with the format that
    // TimeFormat() reports.
    e->setDisplayFormat(ToQString(format_));
    ControlImpl::SetWidget(this, e);
    for (QWidget* part : e->findChildren<QWidget*>()) ControlImpl::Watch(this, part);
    QObject::connect(e, &QTimeEdit::timeChanged, impl_->guard.get(),
                     [this](QTime) { Guarded(this, [&] { NativeChanged(); }); });
    QObject::connect(e, &QTimeEdit::editingFinished, impl_->guard.get(),
                     [this] { Guarded(this, [&] { NativeConfirmed(); }); });
    SetTabStop(true);
    SetBounds(0, 0, 100, 23);
}

TDateTime TTimePicker::Time() const {
    QTime t = TimeEditOf(this)->time();
    // Seconds since midnight as part of a day: 6:30 is 23400 / 86400, about 0.2708.
    return (t.hour() * 3600.0 + t.minute() * 60.0 + t.second()) / SecsPerDay;
}

void TTimePicker::SetTime(TDateTime v) {
    // Only the time of day counts; the date part of v is dropped.
    double frac = v - std::floor(v);
    // Rounding makes up for fractions that fall just short of a second. It can also reach a full
    // day: 0.999999 gives 86400, which the remainder turns into 0, midnight.
    int secs = int(std::lround(frac * SecsPerDay)) % SecsPerDay;
    // setTime sends timeChanged at once; the flag makes NativeChanged skip OnChange for a time set
    // by the program.
    syncing_ = true;
    TimeEditOf(this)->setTime(QTime(secs / 3600, secs / 60 % 60, secs % 60));
    syncing_ = false;
}

void TTimePicker::SetTimeFormat(const String& v) {
    format_ = v;
    TimeEditOf(this)->setDisplayFormat(ToQString(v));
}

void TTimePicker::SetBorderStyle(TBorderStyle v) {
    borderStyle_ = v;
    TimeEditOf(this)->setFrame(v != bsNone);
}

void TTimePicker::NativeChanged() {
    if (!syncing_ && OnChange) OnChange(this);
}

void TTimePicker::NativeConfirmed() {
    if (OnCloseUp) OnCloseUp(this);
}
