// Calendars: the classic month calendar, the painted calendar view whose days the program may
// colour (OnDrawDayItem), and the time picker.
#pragma once

#include "platform/rtl/datetime.h"
#include "platform/vcl/controls.h"

#include <memory>

enum TCalDayOfWeek { dowMonday, dowTuesday, dowWednesday, dowThursday, dowFriday, dowSaturday, dowSunday,
                     dowLocaleDefault };

class TMonthCalColors {
public:
    TColor BackColor() const { return back_; }
    void SetBackColor(TColor c) { back_ = c; Changed(); }
    TColor MonthBackColor() const { return monthBack_; }
    void SetMonthBackColor(TColor c) { monthBack_ = c; Changed(); }
    TColor TextColor() const { return text_; }
    void SetTextColor(TColor c) { text_ = c; Changed(); }
    TColor TitleBackColor() const { return titleBack_; }
    void SetTitleBackColor(TColor c) { titleBack_ = c; Changed(); }
    TColor TitleTextColor() const { return titleText_; }
    void SetTitleTextColor(TColor c) { titleText_ = c; Changed(); }
    TColor TrailingTextColor() const { return trailing_; }
    void SetTrailingTextColor(TColor c) { trailing_ = c; Changed(); }
    std::function<void()> OnChange;

private:
    void Changed() { if (OnChange) OnChange(); }
    TColor back_ = clWindow, monthBack_ = clWhite, text_ = clBlack, titleBack_ = clActiveCaption,
           titleText_ = clWhite, trailing_ = clInactiveCaptionText;
};

// A month of days to pick one from. A click on a day sets Date and runs OnClick; a double click
// (or Enter) runs OnDblClick. With AutoSize it takes the size it needs.
class TMonthCalendar : public TWinControl {
public:
    explicit TMonthCalendar(TComponent* AOwner);
    TDateTime Date() const;
    void SetDate(TDateTime v);
    bool ShowToday() const { return showToday_; }
    void SetShowToday(bool v) { showToday_ = v; }
    bool ShowTodayCircle() const { return showTodayCircle_; }
    void SetShowTodayCircle(bool v);
    bool WeekNumbers() const { return weekNumbers_; }
    void SetWeekNumbers(bool v);
    TCalDayOfWeek FirstDayOfWeek() const { return firstDay_; }
    void SetFirstDayOfWeek(TCalDayOfWeek v);
    Integer BorderWidth() const { return borderWidth_; }
    void SetBorderWidth(Integer v) { borderWidth_ = v; }
    TMonthCalColors& CalColors() { return colors_; }
    TNotifyEvent OnChange;

    void NativeClicked(TDateTime d);
    void NativeActivated();

protected:
    bool CanAutoSize(Integer& NewWidth, Integer& NewHeight) override;
    void ApplyColors();
    void FontChanged() override;
    bool showToday_ = true, showTodayCircle_ = true, weekNumbers_ = false;
    TCalDayOfWeek firstDay_ = dowLocaleDefault;
    Integer borderWidth_ = 0;
    TMonthCalColors colors_;
    bool syncing_ = false;
};

enum TDaysOfWeek { dwSunday, dwMonday, dwTuesday, dwWednesday, dwThursday, dwFriday, dwSaturday };

class TCalendarHeaderInfo {
public:
    TFont& Font() { return font_; }
    TFont& DaysOfWeekFont() { return daysFont_; }
    TColor FontColor() const { return fontColor_; }
    void SetFontColor(TColor c) { fontColor_ = c; if (OnChange) OnChange(); }
    TColor HighlightFontColor() const { return highlightFontColor_; }
    void SetHighlightFontColor(TColor c) { highlightFontColor_ = c; if (OnChange) OnChange(); }
    std::function<void()> OnChange;

private:
    TFont font_;
    TFont daysFont_;
    TColor fontColor_ = clWindowText;
    TColor highlightFontColor_ = clHighlight;
};

// What a day cell is drawn with; the day-drawing event may change every part.
struct TDrawViewInfoParams {
    TRect DrawRect;
    TColor BkColor = clWindow;
    TColor ForegroundColor = clWindowText;  // the day number
    TColor FocusedColor = clHighlight;      // frame of the day under the mouse
    TColor SelectionColor = clHighlight;
    TFont* Font = nullptr;                  // the canvas font of the number
    String Text;
    bool Hot = false;
};

// The day a cell shows.
class TCellItemViewInfo {
public:
    TCellItemViewInfo(TDateTime date, bool inMonth, bool today, bool selected)
        : date_(date), inMonth_(inMonth), today_(today), selected_(selected) {}
    TDateTime GetDate() const { return date_; }
    // False for the days of the months before and after, shown to fill the weeks.
    bool IsInDisplayedMonth() const { return inMonth_; }
    bool IsToday() const { return today_; }
    bool IsSelected() const { return selected_; }

private:
    TDateTime date_;
    bool inMonth_, today_, selected_;
};

using TDrawViewInfoEvent =
    std::function<void(TObject* Sender, TDrawViewInfoParams& DrawParams, TCellItemViewInfo& CalendarViewViewInfo)>;

// A painted month: a header with the month and arrows to the month before and after, the names
// of the weekdays and NumberOfWeeksInView weeks starting on FirstDayOfWeek. A click on a day
// selects it (Date, OnChange, then OnClick). Every day cell goes through OnDrawDayItem before it
// is drawn; the days of the months around are drawn in DisabledColor.
class TCalendarView : public TCustomControl {
public:
    explicit TCalendarView(TComponent* AOwner);
    // The selected day; 0 when none is.
    TDateTime Date() const { return date_; }
    void SetDate(TDateTime v);
    // The month shown (any day of it).
    TDateTime DisplayDate() const { return display_; }
    void SetDisplayDate(TDateTime v);
    TDaysOfWeek FirstDayOfWeek() const { return firstDay_; }
    void SetFirstDayOfWeek(TDaysOfWeek v);
    Integer NumberOfWeeksInView() const { return weeks_; }
    void SetNumberOfWeeksInView(Integer v);
    bool HighlightToday() const { return highlightToday_; }
    void SetHighlightToday(bool v) { highlightToday_ = v; Invalidate(); }
    TBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TBorderStyle v) { borderStyle_ = v; Invalidate(); }
    TColor BorderColor() const { return borderColor_; }
    void SetBorderColor(TColor c) { borderColor_ = c; Invalidate(); }
    TColor DisabledColor() const { return disabledColor_; }
    void SetDisabledColor(TColor c) { disabledColor_ = c; Invalidate(); }
    TColor FocusedColor() const { return focusedColor_; }
    void SetFocusedColor(TColor c) { focusedColor_ = c; Invalidate(); }
    TColor HighlightColor() const { return highlightColor_; }
    void SetHighlightColor(TColor c) { highlightColor_ = c; Invalidate(); }
    TColor SelectionColor() const { return selectionColor_; }
    void SetSelectionColor(TColor c) { selectionColor_ = c; Invalidate(); }
    TColor TodayColor() const { return todayColor_; }
    void SetTodayColor(TColor c) { todayColor_ = c; Invalidate(); }
    TCalendarHeaderInfo& HeaderInfo() { return header_; }
    // The first day shown (top left) and the day in a cell (0 outside the days).
    TDateTime FirstShownDate() const;
    TDateTime DateAt(Integer X, Integer Y) const;
    TRect DayRect(TDateTime day) const;
    void PreviousMonth() { SetDisplayDate(IncMonth(display_, -1)); }
    void NextMonth() { SetDisplayDate(IncMonth(display_, 1)); }
    TDrawViewInfoEvent OnDrawDayItem;
    TNotifyEvent OnChange;

    void MouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) override;
    void MouseMove(TShiftState Shift, Integer X, Integer Y) override;
    void MouseLeave() override;
    void KeyDown(Word& Key, TShiftState Shift) override;

protected:
    void Paint() override;
    Integer HeaderHeight() const;
    Integer WeekdayHeight() const;
    TRect DaysArea() const;
    TDateTime date_ = 0;
    TDateTime display_ = 0;
    TDaysOfWeek firstDay_ = dwSunday;
    Integer weeks_ = 6;
    bool highlightToday_ = true;
    TBorderStyle borderStyle_ = bsSingle;
    TColor borderColor_ = clBtnShadow, disabledColor_ = clGrayText, focusedColor_ = clHighlight,
           highlightColor_ = clHighlight, selectionColor_ = clHighlight, todayColor_ = clHighlight;
    TCalendarHeaderInfo header_;
    TDateTime hot_ = 0;
};

// A time of day edited in its fields (hours and minutes by default). OnChange for every change;
// OnCloseUp when the user confirms it with Enter or leaves the field.
class TTimePicker : public TWinControl {
public:
    explicit TTimePicker(TComponent* AOwner);
    // The time of day (the fraction of a TDateTime).
    TDateTime Time() const;
    void SetTime(TDateTime v);
    // "hh:mm", "hh:mm:ss" …
    const String& TimeFormat() const { return format_; }
    void SetTimeFormat(const String& v);
    TBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TBorderStyle v);
    TNotifyEvent OnChange;
    TNotifyEvent OnCloseUp;

    void NativeChanged();
    void NativeConfirmed();

protected:
    String format_ = u"hh:mm";
    TBorderStyle borderStyle_ = bsSingle;
    bool syncing_ = false;
};
