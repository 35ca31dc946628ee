// The date edit: stepping with the arrows, completion on leaving, the pop-up calendar and time
// picker, and the calendar view's colours.
#include "ui_fixture.h"

#include "foundation/dates.h"
#include "platform/rtl/datetime.h"
#include "platform/vcl/input_sim.h"
#include "ui/widgets/qk_datum.h"

namespace {

// Dates() counts days as an Integer while the calendar view works with TDateTime; this turns the
// one into the other so that the two can be compared.
TDateTime AlsDatum(Integer tag) { return Dates().DateToDateTime(tag); }

// The form holds the date field and a second edit whose only job is to take the focus away,
// because completion runs when the field is left. Both controls belong to the form, so their
// pointers die with it.
class QkDatumTest : public UiTest {
protected:
    std::unique_ptr<TqkForm> form;
    TqkDatum* datum = nullptr;
    TqkEdit* anderes = nullptr;

    // Also called by the test for the classic calendar, which needs the controls created under
    // another colour scheme.
    void Baue() {
        form = std::make_unique<TqkForm>(nullptr);
        form->SetName(u"DatumForm");
        form->SetBounds(50, 50, 420, 320);
        datum = new TqkDatum(form.get());
        datum->SetName(u"eDatum");
        datum->SetParent(form.get());
        datum->SetBounds(20, 20, 130, 23);
        anderes = new TqkEdit(form.get());
        anderes->SetName(u"eAnders");
        anderes->SetParent(form.get());
        anderes->SetBounds(200, 20, 120, 23);
    }
    void SetUp() override {
        UiTest::SetUp();
        Baue();
    }
    void TearDown() override {
        form.reset();
        UiTest::TearDown();
    }
    void Zeige() {
        form->Show();
        WarteBis([&] { return form->Visible(); });
        Application->ProcessMessages();
    }
    String Heute(Integer plus = 0) { return Dates().DateToDateString(Dates().Today() + plus, u"yyyy-mm-dd"); }
};

// PfeilHochFrueher turns the direction round: btNext on 2023-12-31 gives 2024-01-01 when it is off
// and 2023-12-30 when it is on. The other cases cross a leap day and the turn of the year.
TEST_F(QkDatumTest, ArrowsStepDaysAndMinutes) {
    const struct {
        const char16_t* text;
        TUDBtnType richtung;
        bool frueher;
        const char16_t* ergebnis;
    } faelle[] = {
        {u"2023-12-31", btNext, false, u"2024-01-01"},
        {u"2023-12-31", btNext, true, u"2023-12-30"},
        {u"2024-03-01", btPrev, false, u"2024-02-29"},
        {u"2024-01-01", btPrev, true, u"2024-01-02"},
    };
    for (const auto& f : faelle) {
        datum->SetText(f.text);
        datum->PfeilHochFrueher = f.frueher;
        datum->Schritt(f.richtung);
        EXPECT_EQ(datum->Text(), f.ergebnis) << U8(f.text);
    }
    // The last case left the flag on; without this reset btNext would step to yesterday and not to
    // Heute(1).
    datum->PfeilHochFrueher = false;
    datum->SetText(u"kein Datum");
    datum->Schritt(btNext);
    EXPECT_EQ(datum->Text(), Heute(1)) << "unreadable text counts as today";

    datum->SetZeitStattDatum();
    const struct {
        const char16_t* text;
        TUDBtnType richtung;
        // Minutes wrap within the day: one back from 00:00 is 23:59, one on from 23:59 is 00:00.
        const char16_t* ergebnis;
    } zeiten[] = {{u"00:00", btPrev, u"23:59"}, {u"23:59", btNext, u"00:00"}, {u"12:30", btNext, u"12:31"}};
    for (const auto& f : zeiten) {
        datum->SetText(f.text);
        datum->Schritt(f.richtung);
        EXPECT_EQ(datum->Text(), f.ergebnis) << U8(f.text);
    }
    // A click on the real arrows steps as well.
    Zeige();
    datum->SetText(u"10:00");
    // Two pixels below the top edge is the upper arrow, which steps forward while PfeilHochFrueher
    // is off.
    kv::test::KlickeMaus(datum->UpDown, datum->UpDown->Width() / 2, 2);
    EXPECT_EQ(datum->Text(), u"10:01");
}

TEST_F(QkDatumTest, LeavingCompletesAsADateOrInTimeModeAsATime) {
    Zeige();
    // The field needs the focus first, since only losing it starts the completion; a lone 0 then
    // stands for today in UTC.
    datum->SetFocus();
    datum->SetText(u"0");
    anderes->SetFocus();
    EXPECT_EQ(datum->Text(), Dates().TodayStringUTC(u"yyyy-mm-dd"));
    // Here the text is set before the field is entered, and leaving completes it just the same.
    // The expected value comes from the completing routine itself, so it does not depend on the
    // day the test runs.
    datum->SetText(u"7");
    datum->SetFocus();
    anderes->SetFocus();
    EXPECT_EQ(datum->Text(), Dates().VervollstaendigeDatum(u"7", false)) << "a day of the current month";

    datum->SetZeitStattDatum();
    datum->SetFocus();
    // The last two digits are the minutes and the rest the hour, so 1230 becomes 12:30 and 945
    // becomes 09:45 with a leading zero.
    datum->SetText(u"1230");
    anderes->SetFocus();
    EXPECT_EQ(datum->Text(), u"12:30");
    datum->SetFocus();
    datum->SetText(u"945");
    anderes->SetFocus();
    EXPECT_EQ(datum->Text(), u"09:45");
}

TEST_F(QkDatumTest, CalendarViewOpensOnTodayAndTakesTheDoubleClickedDay) {
    Zeige();
    ASSERT_EQ(datum->GetKalender_(), datum->CalendarView) << "the new layout uses the calendar view";
    datum->SetFocus();
    kv::test::KlickeMaus(datum->btn_, 3, 3);
    ASSERT_TRUE(datum->KalenderOderZeitpickerSichtbar());
    EXPECT_TRUE(datum->CalBG->Visible());
    // The pop-up is a child of the form, not of the field, so its Top and Left can be compared
    // directly with the field's.
    EXPECT_EQ(datum->CalBG->Parent(), form.get());
    // The field is still empty here, and an empty field opens the calendar on today.
    EXPECT_EQ(datum->CalendarView->Date(), AlsDatum(Dates().Today()));
    EXPECT_EQ(datum->CalBG->Top(), datum->Top() + datum->Height()) << "below the field";
    SaveFormScreenshot(form.get(), u"qkdatum-kalender");

    const TDateTime ziel = EncodeDate(2024, 2, 15);
    // The month has to be on display before DayRect is asked for the place of a day in it; the
    // double click then goes to the middle of that cell.
    datum->CalendarView->SetDisplayDate(ziel);
    const TRect r = datum->CalendarView->DayRect(ziel);
    kv::test::DoppelklickeMaus(datum->CalendarView, (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    EXPECT_EQ(datum->Text(), u"2024-02-15");
    EXPECT_FALSE(datum->KalenderOderZeitpickerSichtbar());

    kv::test::KlickeMaus(datum->btn_, 3, 3);
    EXPECT_EQ(datum->CalendarView->Date(), ziel) << "the calendar shows the field's date";
    // The key goes to the field and not to the calendar, so the field itself has to handle Escape
    // while the pop-up is open. Its text must survive.
    kv::test::DrueckeTaste(datum, VK_ESCAPE);
    EXPECT_FALSE(datum->KalenderOderZeitpickerSichtbar()) << "Escape closes the pop-up";
    EXPECT_EQ(datum->Text(), u"2024-02-15");
}

TEST_F(QkDatumTest, NearTheBottomThePopUpOpensAboveAndToTheRight) {
    // The field then ends at 280 + 23 = 303 in a form 320 high, which leaves at most 17 pixels
    // below it. The pop-up has to move above and starts at the field's right edge, 20 + 130 = 150.
    datum->SetTop(280);
    Zeige();
    kv::test::KlickeMaus(datum->btn_, 3, 3);
    ASSERT_TRUE(datum->CalBG->Visible());
    EXPECT_LT(datum->CalBG->Top(), datum->Top());
    EXPECT_EQ(datum->CalBG->Left(), datum->Left() + datum->Width());
    EXPECT_GE(datum->CalBG->Top(), 0);
    SaveFormScreenshot(form.get(), u"qkdatum-oben");
}

TEST_F(QkDatumTest, ClassicCalendarAndTimePickerOutsideTheNewLayout) {
    // The scheme is changed between two forms, so the new field is created under it and
    // GetKalender_ answers with the classic calendar.
    form.reset();
    schema = eFarbschemaBuntKV5;
    Baue();
    Zeige();
    EXPECT_EQ(datum->GetKalender_(), datum->Calendar_);
    kv::test::KlickeMaus(datum->btn_, 3, 3);
    EXPECT_TRUE(datum->Calendar_->Visible());
    EXPECT_FALSE(datum->CalendarView->Visible());
    SaveFormScreenshot(form.get(), u"qkdatum-klassisch");
    // The calendar is closed before the field changes to time mode, so that the next press on the
    // button starts from a closed pop-up.
    datum->HideKalenderOderZeitpicker();

    datum->SetZeitStattDatum();
    datum->SetText(u"08:15");
    kv::test::KlickeMaus(datum->btn_, 3, 3);
    ASSERT_TRUE(datum->ZeitPicker->Visible());
    datum->ZeitPicker->SetTime(EncodeTime(17, 42, 0, 0));
    // Calling the handler directly stands for the user closing the picker: it writes the chosen
    // time into the field and hides the picker.
    datum->ZeitPicker->OnCloseUp(datum->ZeitPicker);
    EXPECT_EQ(datum->Text(), u"17:42");
    EXPECT_FALSE(datum->ZeitPicker->Visible());
}

TEST_F(QkDatumTest, CalendarViewMarksTodayAndTheWeekendByScheme) {
    // Calls the draw handler without painting. The parameters start with the plain window colours,
    // so whatever differs in the returned copy was set by the handler for that day.
    auto tag = [&](TDateTime d) {
        TDrawViewInfoParams p;
        p.BkColor = clWindow;
        p.ForegroundColor = clWindowText;
        TCellItemViewInfo info(d, true, false, false);
        datum->CalendarView->OnDrawDayItem(datum->CalendarView, p, info);
        return p;
    };
    const TDateTime heute = AlsDatum(Dates().TodayUTC());
    // The search starts tomorrow, so Saturday lies one to seven days ahead and Monday three to
    // nine; neither can be today and pick up its marking. DayOfWeek counts from Sunday = 1, which
    // makes Saturday 7.
    TDateTime samstag = heute + 1;
    while (DayOfWeek(samstag) != 7) samstag += 1;
    TDateTime montag = samstag + 2;

    schema = eFarbschemaNachtKV7;
    // Changing schema alone does not recolour the existing view; InitFarben has to run again after
    // each change.
    datum->CalendarView->InitFarben(nullptr);
    EXPECT_EQ(tag(heute).BkColor, TColor(0x026D9CC6));
    EXPECT_EQ(tag(heute).ForegroundColor, clBlack);
    EXPECT_EQ(tag(samstag).ForegroundColor, TColor(0x026D9CC6));
    EXPECT_EQ(tag(montag).ForegroundColor, clWindowText) << "weekdays keep the control's colours";
    EXPECT_EQ(datum->CalendarView->SelectionColor(), TColor(0x026D9CC6));

    schema = eFarbschemaKontrastKV7;
    datum->CalendarView->InitFarben(nullptr);
    EXPECT_EQ(tag(heute).BkColor, TColor(0x02FA7B3E));
    // samstag + 1 is the Sunday, so between them the two schemes cover both days of the weekend.
    EXPECT_EQ(tag(samstag + 1).ForegroundColor, TColor(0x02FA7B3E));
    EXPECT_EQ(datum->CalendarView->FocusedColor(), clRed);
}

}  // namespace
