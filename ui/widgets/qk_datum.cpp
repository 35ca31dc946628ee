/*
 * Keeps a date or a time of day as the text of an entry field; arrow steps and pop-up picks turn
 * it into numbers and write it back as text. The constructor builds the arrows, the button and a
 * hidden panel holding both calendars and the time picker, and ZeitStattDatum and the layout
 * switch decide which of these is used. WechsleKalenderOderZeitpicker moves the panel to a roomier
 * parent, places it and loads the date, Uebernehmen writes the pick back, and leaving the field
 * completes the text. Whether the pop-up counts as open is read from the content's Visible, so
 * content and panel must be shown and hidden together.
 */
#include "ui/widgets/qk_datum.h"

#include "foundation/dates.h"
#include "platform/rtl/datetime.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/forms.h"
#include "ui/widgets/qk_form.h"
#include "ui/widgets/qk_nachbarn.h"
#include "ui/widgets/winskal.h"

#include <cmath>

using kv::detail::QkFarbeProzent;
using kv::detail::QkKV7;
using kv::detail::QkSchwarzWeiss;

namespace {

constexpr const char16_t* kDatumBild = u"yyyy-mm-dd";
constexpr const char16_t* kZeitBild = u"hh:mm";

TqkForm* HauptSkalForm() {
    // Null when there is no program object or its main form is not a TqkForm; callers then fall
    // back to unscaled sizes and leave the fonts as they are.
    return oProgrammFkt ? dynamic_cast<TqkForm*>(oProgrammFkt->GetHauptSkalForm()) : nullptr;
}

TColor Hintergrund() { return oSetups ? oSetups->HintergrundColor_gc(true, eFarbschemaNo) : TColor(clBtnFace); }

// The day number of the text, or -1 when it is no valid date.
Integer LeseDatum(const String& text) {
    // A negative number means the parser failed. A number it accepts is still split into day,
    // month and year and checked, so callers need to test just for a negative result.
    const Integer d = Dates().DateStringToDate(text, kDatumBild);
    Integer t = 0, m = 0, j = 0;
    if (d < 0) return -1;
    Dates().DateToDMY(d, t, m, j);
    return Dates().ValidDate(t, m, j) ? d : -1;
}

// Seconds since midnight, or -1 when the text is no valid time.
Integer LeseZeit(const String& text) {
    // Midnight is the valid value 0, so failure has to be -1 and callers must test for less than
    // 0, not for 0.
    const Integer s = Dates().TimeStringToTime(text, kZeitBild);
    if (s < 0) return -1;
    Byte h = 0, m = 0, sek = 0;
    Dates().TimeToHMS(s, h, m, sek);
    return Dates().ValidTime(h, m, sek) ? s : -1;
}

TDateTime AlsDateTime(Integer tag) { return Dates().DateToDateTime(tag); }

}  // namespace

// ---------------------------------------------------------------------------------------------
// TqkCalendarView

TqkCalendarView::TqkCalendarView(TComponent* AOwner) : TCalendarView(AOwner) {
    SetBorderStyle(bsNone);
    SetFirstDayOfWeek(dwMonday);
    // Today is coloured by TagZeichnen instead, through the draw event assigned at the end of this
    // constructor.
    SetHighlightToday(false);
    SetNumberOfWeeksInView(6);
    SetDate(::Date());
    SetTabStop(false);
    InitFarben(nullptr);
    OnDrawDayItem = [this](TObject*, TDrawViewInfoParams& p, TCellItemViewInfo& info) { TagZeichnen(p, info); };
}

void TqkCalendarView::InitFarben(TqkForm* f) {
    // Runs at construction and again at each opening of the calendar view, so a colour scheme
    // changed in between is picked up. Without a form the fonts stay as they are and just the
    // colours are set.
    if (!f) f = HauptSkalForm();
    // The active style would otherwise paint over the colours set below.
    SetStyleElements(0);
    SetParentFont(true);
    if (f) {
        HeaderInfo().Font().SetSize(f->RemFontX(1.2, nullptr));
        HeaderInfo().Font().SetName(f->Font().Name());
        Font().SetName(f->Font().Name());
        Font().SetSize(f->Font().Size());
        HeaderInfo().DaysOfWeekFont().SetName(f->Font().Name());
        HeaderInfo().DaysOfWeekFont().SetSize(f->Font().Size());
    }
    const TColor H = Hintergrund();
    const TColor hell = QkFarbeProzent(H, 15);
    // The background counts as dark when the contrast colour for its 15 percent variant is white.
    // The default branch below chooses its percentages by this.
    const bool dunkel = QkSchwarzWeiss(hell) == clWhite;
    // With themes the ground is the background itself; without them it is the 15 percent variant
    // if dark and plain white if not. The font colour is then taken from the chosen ground, so it
    // has to be computed after it.
    TColor grund = clWhite;
    if (QkUseThemes()) grund = H;
    else if (dunkel) grund = hell;
    SetColor(grund);
    const TColor schrift = QkSchwarzWeiss(grund);
    Font().SetColor(schrift);
    HeaderInfo().DaysOfWeekFont().SetColor(schrift);
    HeaderInfo().Font().SetColor(schrift);
    HeaderInfo().SetFontColor(schrift);
    switch (QkFarbschema()) {
    case eFarbschemaNachtKV7:
        SetDisabledColor(0x024D3332);
        SetFocusedColor(0x026D9CC6);
        HeaderInfo().SetHighlightFontColor(0x026D9CC6);
        SetHighlightColor(0x02ED8766);
        SetSelectionColor(0x026D9CC6);
        SetTodayColor(clRed);
        break;
    case eFarbschemaKontrastKV7:
        SetDisabledColor(0x02DFDFDF);
        SetFocusedColor(clRed);
        HeaderInfo().SetHighlightFontColor(0x02FA7B3E);
        SetHighlightColor(0x02551500);
        SetSelectionColor(0x02FA7B3E);
        SetTodayColor(clRed);
        break;
    default:
        // Any other scheme has no fixed palette: most tones are derived from the background, with
        // the sign and size of the percentage depending on whether it is dark.
        SetDisabledColor(QkFarbeProzent(H, dunkel ? 30 : 80));
        SetFocusedColor(0x026D9CC6);
        HeaderInfo().SetHighlightFontColor(QkFarbeProzent(H, dunkel ? 40 : -15));
        SetHighlightColor(dunkel ? clWhite : clBlack);
        SetSelectionColor(QkFarbeProzent(H, dunkel ? 40 : -5));
        SetTodayColor(QkFarbeProzent(H, -5));
        break;
    }
    SetBorderColor(grund);
    SetBorderStyle(bsNone);
}

void TqkCalendarView::TagZeichnen(TDrawViewInfoParams& p, TCellItemViewInfo& info) {
    const TColor H = Hintergrund();
    const enumFarbschema fs = QkFarbschema();
    // The whole part of a TDateTime is the day and the fraction the time, so 45000.75 becomes
    // 45000. Without this the comparison with == would miss today whenever the cell carries a
    // time.
    const double tag = std::floor(info.GetDate());
    const double heute = AlsDateTime(Dates().TodayUTC());
    if (tag == heute) {
        if (fs == eFarbschemaNachtKV7) {
            p.BkColor = 0x026D9CC6;
            p.ForegroundColor = clBlack;
        } else if (fs == eFarbschemaKontrastKV7) {
            p.BkColor = 0x02FA7B3E;
            p.ForegroundColor = clWhite;
        } else {
            p.BkColor = QkFarbeProzent(H, -15);
            p.ForegroundColor = clWhite;
        }
        // Today ends here, so a today that falls on a Saturday keeps today's colours and does not
        // get the weekend colour.
        return;
    }
    const Word wt = DayOfWeek(info.GetDate());  // 1 Sunday … 7 Saturday
    if (wt != 1 && wt != 7) return;
    if (fs == eFarbschemaNachtKV7) p.ForegroundColor = 0x026D9CC6;
    else if (fs == eFarbschemaKontrastKV7) p.ForegroundColor = 0x02FA7B3E;
    else {
        const bool kontrast = oSetups && oSetups->getLayout()->Kontrast;
        // The contrast flag matters just on a dark ground. If hellSW is black, the last line
        // replaces either choice with the -15 percent tone; if it is white, the flag picks between
        // white and the 60 percent tone.
        const TColor hellSW = QkSchwarzWeiss(QkFarbeProzent(H, 15));
        p.ForegroundColor = kontrast ? hellSW : QkFarbeProzent(H, 60);
        if (hellSW == clBlack) p.ForegroundColor = QkFarbeProzent(H, -15);
    }
}

// ---------------------------------------------------------------------------------------------
// TqkDatum

TqkDatum::TqkDatum(TComponent* aowner) : TqkEdit(aowner) {
    OnResize = [this](TObject* s) { Layout(s); };
    SetParentFont(true);
    erstaufruf = true;
    // These handlers are copied to the calendars and the time picker further down, so they must be
    // assigned first. Since HaengeHandlerEin of the base class fills only empty enter, exit and
    // click handlers, the ones set here also survive a later call of it.
    OnKeyPress = [this](TObject* s, Char& k) { TastePress(s, k); };
    OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { TasteDown(s, k, sh); };
    OnExit = [this](TObject* s) { eonexit(s); };
    OnEnter = [this](TObject* s) { eonenter(s); };
    OnClick = [this](TObject*) {
        if (KalenderOderZeitpickerSichtbar()) HideKalenderOderZeitpicker();
        RepaintTeile();
    };
    SetDataType(dtString);
    SetAutoSize(false);
    SetText(String());
    // Ten characters are exactly the length of yyyy-mm-dd.
    SetMaxLength(10);

    UpDown = new TUpDown(this);
    UpDown->SetParent(this);
    UpDown->SetWidth(14);
    UpDown->SetMin(0);
    UpDown->SetMax(32767);
    // Schritt uses the direction of the click and not this position. Starting far from both ends
    // leaves 15000 positions downwards and 17767 upwards.
    UpDown->SetPosition(15000);
    UpDown->SetTop(0);
    UpDown->OnClick = [this](TObject*, TUDBtnType b) { Schritt(b); };

    btn_ = new TqkEditBtn(this);
    btn_->SetParent(this);
    btn_->SetLayout(blGlyphTop);
    btn_->SetMargin(-1);
    btn_->SetCaption(String());
    btn_->SetWidth(20);
    btn_->SetTop(0);
    btn_->SetCursor(crHandPoint);
    btn_->SetBild(TqkEditBild::Datum);
    btn_->OnClick = [this](TObject*) { WechsleKalenderOderZeitpicker(); };
    if (QkKV7(eKV7FktLayout)) {
        btn_->SetLayout(blGlyphLeft);
        btn_->SetStyleElements(seBorder);
        if (StyleElements() & seClient) {
            const TColor c = QkColorSwitch(0xFFFFFF, u"Edit", u"Hintergrund");
            btn_->SetTransparent(false);
            btn_->SetFuellfarbe(c);
            btn_->SetRahmenfarbe(c);
        }
    }

    CalBG = new TPanel(this);
    CalBG->SetVisible(false);
    // The panel begins as a child of the field, where it would be clipped to the field's height;
    // the first opening moves it to a larger parent.
    CalBG->SetParent(this);
    CalBG->SetBorderStyle(bsSingle);
    CalBG->SetBevelInner(bvNone);
    CalBG->SetBevelOuter(bvNone);
    CalBG->SetBorderWidth(1);
    CalBG->SetShowCaption(false);
    CalBG->SetBounds(0, Height(), 10, 10);

    // With the widths set above this gives 20 + 14 + 75 = 109. The button and arrows must exist by
    // now, because Layout returns early without them.
    SetBounds(Left(), Top(), btn_->Width() + UpDown->Width() + 75, 23);

    Calendar_ = new TMonthCalendar(this);
    Calendar_->SetVisible(false);
    Calendar_->SetParent(CalBG);
    Calendar_->SetParentFont(false);
    Calendar_->SetAutoSize(true);
    Calendar_->SetBorderWidth(0);
    Calendar_->SetShowTodayCircle(false);
    Calendar_->CalColors().SetMonthBackColor(0xF4F4F4);
    Calendar_->OnDblClick = [this](TObject* s) { Uebernehmen(s, false); };
    Calendar_->OnKeyPress = OnKeyPress;
    Calendar_->OnKeyDown = OnKeyDown;

    // The calendar view starts hidden like the other contents, so that the first click on the
    // button opens it.
    CalendarView = new TqkCalendarView(this);
    CalendarView->SetVisible(false);
    CalendarView->SetParent(CalBG);
    if (QkKV7(eKV7FktNurNeuLayout)) {
        CalendarView->OnClick = [this](TObject*) {
            // A date of 0 or less is ignored, so clickdatum keeps the last real day as a fallback
            // for Uebernehmen.
            if (CalendarView->Date() > 0) clickdatum = CalendarView->Date();
        };
        CalendarView->OnDblClick = [this](TObject* s) { Uebernehmen(s, false); };
    }
    CalendarView->OnKeyPress = OnKeyPress;
    CalendarView->OnKeyDown = OnKeyDown;

    ZeitPicker = new TTimePicker(this);
    ZeitPicker->SetVisible(false);
    ZeitPicker->SetParent(CalBG);
    ZeitPicker->SetBorderStyle(bsSingle);
    ZeitPicker->SetHeight(Height());
    ZeitPicker->OnDblClick = [this](TObject* s) { Uebernehmen(s, false); };
    // The flag true makes Uebernehmen ignore the picker's value in date mode; in time mode closing
    // the picker takes its time over.
    ZeitPicker->OnCloseUp = [this](TObject* s) { Uebernehmen(s, true); };
    ZeitPicker->OnKeyPress = OnKeyPress;
    ZeitPicker->OnKeyDown = OnKeyDown;

    // SetEnabled tests the same setting, so enabling the field later does not bring the button
    // back.
    if (oSetups && oSetups->getLayout()->Blinde) {
        UpDown->Hide();
        btn_->Hide();
    }
    if (QkKV7(eKV7FktLayout) && !Enabled()) btn_->Hide();
    SetTextHint(kDatumBild);
    Layout(this);
    clickdatum = AlsDateTime(Dates().Today());
}

void TqkDatum::Notification(TComponent* component, TOperation operation) {
    // The base class clears its own pointers first. The children can be freed before the field, so
    // the pointers become null here, and the other methods test them before use.
    TqkEdit::Notification(component, operation);
    if (operation != opRemove) return;
    if (component == UpDown) UpDown = nullptr;
    if (component == btn_) btn_ = nullptr;
    if (component == CalBG) CalBG = nullptr;
    if (component == Calendar_) Calendar_ = nullptr;
    if (component == CalendarView) CalendarView = nullptr;
    if (component == ZeitPicker) ZeitPicker = nullptr;
}

void TqkDatum::Layout(TObject*) {
    if (!btn_ || !UpDown) return;
    const Integer W = Width(), H = Height();
    // At a width of 109, a height of 23 and no scaling, the button starts at 109 - 20 - 4 = 85,
    // the arrows 14 wide start at 71, and both are 19 high.
    const Integer bw = Skaliert(20);
    btn_->SetBounds(W - bw - 4, 0, bw, H - 4);
    UpDown->SetBounds(btn_->Left() - UpDown->Width(), 0, UpDown->Width(), H - 4);
}

void TqkDatum::RepaintTeile() {
    if (btn_) btn_->Repaint();
    if (UpDown) UpDown->Repaint();
}

void TqkDatum::SetEnabled(bool Value) {
    // In the new layout the button is visible exactly while the field is enabled; the comparison
    // avoids repainting when nothing changes.
    if (btn_ && QkKV7(eKV7FktLayout) && btn_->Visible() != Value && !(oSetups && oSetups->getLayout()->Blinde)) {
        btn_->SetVisible(Value);
        Repaint();
        Layout(this);
    }
    TqkEdit::SetEnabled(Value);
}

void TqkDatum::SetZeitStattDatum() {
    // Changes how the text is read and written from now on; a text already in the field is not
    // converted.
    ZeitStattDatum = true;
    if (btn_) {
        btn_->SetBild(TqkEditBild::Uhrzeit);
        btn_->SetSpacing(0);
    }
    SetTextHint(kZeitBild);
}

void TqkDatum::HideUpDown() {
    if (UpDown) UpDown->Hide();
}

TControl* TqkDatum::GetKalender_() {
    if (QkKV7(eKV7FktNurNeuLayout)) return CalendarView;
    return Calendar_;
}

TControl* TqkDatum::Inhalt() { return ZeitStattDatum ? static_cast<TControl*>(ZeitPicker) : GetKalender_(); }

bool TqkDatum::KalenderOderZeitpickerSichtbar() {
    TControl* k = GetKalender_();
    return (k && k->Visible()) || (ZeitPicker && ZeitPicker->Visible());
}

void TqkDatum::HideKalenderOderZeitpicker() {
    // The content is hidden as well as the panel: its own Visible would otherwise stay true, and
    // the next click on the button would close the pop-up instead of opening it.
    if (TControl* k = GetKalender_()) k->Hide();
    if (ZeitPicker) ZeitPicker->Hide();
    if (CalBG) CalBG->Hide();
}

void TqkDatum::Schritt(TUDBtnType richtung) {
    bool vor = richtung == btNext;
    if (PfeilHochFrueher) vor = !vor;
    if (ZeitStattDatum) {
        Integer s = LeseZeit(Text());
        // An empty or invalid text starts from the current time and is still stepped, so the up
        // arrow in an empty field gives the next minute. The date branch does the same and gives
        // tomorrow.
        if (s < 0) s = Dates().CurrentTime();
        s = vor ? Dates().IncTime(s, 0, 1, 0) : Dates().DecTime(s, 0, 1, 0);
        SetText(Dates().TimeToTimeString(s, kZeitBild));
    } else {
        Integer d = LeseDatum(Text());
        if (d < 0) d = Dates().Today();
        d = Dates().IncDate(d, vor ? 1 : -1, 0, 0);
        SetText(Dates().DateToDateString(d, kDatumBild));
    }
}

void TqkDatum::WechsleKalenderOderZeitpicker() {
    if (!CalBG) return;
    TControl* inhalt = Inhalt();
    if (!inhalt) return;
    // Size and colours of the calendar view are set again at each click, so a changed scaling or
    // scheme takes effect; without a main form it is 200 by 200 pixels.
    if (!ZeitStattDatum && GetKalender_() == CalendarView) {
        TqkForm* hf = HauptSkalForm();
        const Integer w = hf ? hf->Wert2ScreenX(200, eFontFaktorWidth) : 200;
        const Integer h = hf ? hf->Wert2ScreenX(200, eFontFaktorHeight) : 200;
        CalendarView->SetBounds(CalendarView->Left(), CalendarView->Top(), w, h);
        CalendarView->InitFarben(nullptr);
    }
    TWinControl* eltern = Parent();
    if (eltern && CalBG->Parent() != eltern) {
        if (QkKV7(eKV7FktAllg)) {
            if (TCustomForm* f = GetParentForm(this)) CalBG->SetParent(f);
        } else {
            CalBG->SetParent(eltern);
            // Climbs up to six levels until a parent is at least as tall as the content. With
            // content 160 high in a group box of 60 inside a panel of 400, the first pass moves to
            // the panel and the second stops there.
            for (int i = 0; i < 6; ++i) {
                TWinControl* p = CalBG->Parent();
                if (!p->Parent() || p->Height() >= inhalt->Height()) break;
                CalBG->SetParent(p->Parent());
            }
        }
    }
    TWinControl* p = CalBG->Parent();
    if (!p || !eltern) return;
    CalBG->SetColor(p->Color());
    // The field's lower left corner is relative to its own parent, while the pop-up may now sit in
    // another one, so the point goes through screen coordinates.
    TPoint pos = p->ScreenToClient(eltern->ClientToScreen(Point(Left(), Top() + Height())));
    // The content is shown while it is measured and placed; its earlier state is kept because the
    // toggle below must flip that state and not this temporary one.
    const bool warSichtbar = inhalt->Visible();
    inhalt->SetVisible(true);
    CalBG->SetBounds(pos.X, pos.Y, inhalt->Width() + 2, inhalt->Height() + 2);
    // Pulls the pop-up back inside on the right: 202 wide at 150 in a client width of 300 would
    // end at 352, so it moves to 98.
    if (!ZeitStattDatum && CalBG->Left() + CalBG->Width() > p->ClientWidth())
        CalBG->SetLeft(p->ClientWidth() - CalBG->Width());
    inhalt->SetBounds(1, 1, inhalt->Width(), inhalt->Height());
    if (CalBG->Top() + CalBG->Height() > p->ClientHeight()) {
        // No room below, so it goes above the field. With the pop-up at 323, a field height of 23
        // and a client height of 198 the top becomes 323 - 46 - 198 = 79. It also moves one field
        // width right, or left of the start if that overflows; negative positions end at 0.
        CalBG->SetTop(CalBG->Top() - 2 * Height() - CalBG->ClientHeight());
        CalBG->SetLeft(CalBG->Left() + Width());
        if (CalBG->Left() + CalBG->Width() > p->ClientWidth()) CalBG->SetLeft(CalBG->Left() - 2 * Width());
        if (CalBG->Top() < 0) CalBG->SetTop(0);
        if (CalBG->Left() < 0) CalBG->SetLeft(0);
    }
    inhalt->SetVisible(warSichtbar);
    inhalt->SetVisible(!inhalt->Visible());
    CalBG->SetVisible(inhalt->Visible());
    if (CalBG->Visible()) CalBG->BringToFront();
    CalBG->Repaint();
    inhalt->Repaint();
    erstaufruf = false;
    if (!ZeitStattDatum && inhalt->Visible()) {
        // Loads the calendar from the text just when the pop-up has opened, with today in place of
        // an empty or invalid date.
        Integer d = LeseDatum(Text());
        if (d < 0) d = Dates().Today();
        if (inhalt == CalendarView) {
            CalendarView->SetDate(AlsDateTime(d));
            CalendarView->SetDisplayDate(AlsDateTime(d));
        } else if (Calendar_) {
            Calendar_->SetDate(AlsDateTime(d));
        }
    }
}

void TqkDatum::Uebernehmen(TObject* sender, bool schliessenNurImDatum) {
    if (ZeitStattDatum) {
        if (ZeitPicker) {
            Word h = 0, m = 0, s = 0, ms = 0;
            DecodeTime(ZeitPicker->Time(), h, m, s, ms);
            // Seconds are dropped, so a picked 14:35:50 becomes 14:35.
            SetText(Dates().TimeToTimeString(Dates().HMStoTime(Byte(h), Byte(m), 0), kZeitBild));
        }
    } else if (!(schliessenNurImDatum && sender == ZeitPicker)) {
        TDateTime d = 0;
        // The sender tells which calendar was used. For the calendar view a missing date is
        // replaced first by the last clicked day and then by today.
        if (sender == Calendar_ && Calendar_) {
            d = Calendar_->Date();
        } else if (CalendarView) {
            d = CalendarView->Date();
            if (d <= 0) d = clickdatum;
            if (d <= 0) d = AlsDateTime(Dates().Today());
        }
        SetText(Dates().DateToDateString(Dates().DateTimeToDate(d), kDatumBild));
    }
    HideKalenderOderZeitpicker();
    // SetFocus raises an exception on a control that is hidden or disabled, so CanFocus is asked
    // first.
    if (CanFocus()) SetFocus();
}

void TqkDatum::TastePress(TObject*, Char& Key) {
    if (Key == 27 && KalenderOderZeitpickerSichtbar()) {
        HideKalenderOderZeitpicker();
        // Key 0 marks the key as handled, so Escape closes the pop-up without acting further on
        // the form. With the pop-up closed it passes on.
        Key = 0;
    }
    RepaintTeile();
}

void TqkDatum::TasteDown(TObject*, Word& Key, TShiftState) {
    if (Key == VK_ESCAPE && KalenderOderZeitpickerSichtbar()) {
        HideKalenderOderZeitpicker();
        Key = 0;
    }
}

void TqkDatum::eonenter(TObject* sender) {
    TqkEdit::eonenter(sender);
    // Focus coming back from the pop-up to the field closes it without taking a date over.
    if (KalenderOderZeitpickerSichtbar()) HideKalenderOderZeitpicker();
    RepaintTeile();
}

void TqkDatum::eonexit(TObject* sender) {
    TqkEdit::eonexit(sender);
    // The focus going into the pop-up itself leaves it open for the pick.
    if (TCustomForm* f = GetParentForm(this); CalBG && f && f->ActiveControl() && CalBG->ContainsControl(f->ActiveControl()))
        return;
    // Reached once the focus has left both field and pop-up. Completing the text earlier would
    // change it while a pick is still open.
    qkstring255 s;
    GetValue(s, 255);
    const String t = AnsiToString(s.view());
    const String fertig = ZeitStattDatum ? Dates().VervollstaendigeUhrzeit(t) : Dates().VervollstaendigeDatum(t, false);
    SetValue(qkstring255(StringToAnsi(fertig)));
    HideKalenderOderZeitpicker();
    RepaintTeile();
}
