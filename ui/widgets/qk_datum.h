// TqkDatum: the entry field for a date ("yyyy-mm-dd"), or after SetZeitStattDatum for a time of
// day ("hh:mm"). Up/down arrows at its right end step the value by a day or a minute; a button
// beside them opens a pop-up below the field with a month calendar (the calendar view in the new
// layout) or a time picker; leaving the field completes an abbreviated input.
//
// TqkCalendarView: the month calendar of that pop-up in the program's colours, Monday first, with
// today and the weekend marked.
#pragma once

#include "platform/vcl/calendars.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/smallctrls.h"
#include "ui/widgets/qk_edit.h"

class TqkForm;

class TqkCalendarView : public TCalendarView {
public:
    explicit TqkCalendarView(TComponent* AOwner);
    // The colours and fonts of the colour scheme; f nullptr: the main scaling form.
    void InitFarben(TqkForm* f);

private:
    void TagZeichnen(TDrawViewInfoParams& p, TCellItemViewInfo& info);
};

class TqkDatum : public TqkEdit {
public:
    explicit TqkDatum(TComponent* aowner);

    void SetEnabled(bool Value) override;
    void eonenter(TObject* sender) override;
    void eonexit(TObject* sender) override;

    void HideUpDown();
    void HideKalenderOderZeitpicker();
    bool KalenderOderZeitpickerSichtbar();
    // The calendar of the pop-up: the calendar view under the new layout only, else the classic one.
    TControl* GetKalender_();
    void SetZeitStattDatum();
    // The calendar button's click: opens or closes the pop-up.
    void WechsleKalenderOderZeitpicker();
    // One step of the arrows (btNext: the up arrow).
    void Schritt(TUDBtnType richtung);

    TUpDown* UpDown = nullptr;
    bool erstaufruf = true;
    bool ZeitStattDatum = false;
    TDateTime clickdatum = 0;
    TMonthCalendar* Calendar_ = nullptr;
    TqkCalendarView* CalendarView = nullptr;
    TTimePicker* ZeitPicker = nullptr;
    TqkEditBtn* btn_ = nullptr;
    bool PfeilHochFrueher = false;
    TPanel* CalBG = nullptr;

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    void Layout(TObject* sender);
    void Uebernehmen(TObject* sender, bool schliessenNurImDatum);
    void TastePress(TObject* sender, Char& Key);
    void TasteDown(TObject* sender, Word& Key, TShiftState Shift);
    void RepaintTeile();
    // The pop-up's content: the time picker in time mode, the active calendar otherwise.
    TControl* Inhalt();
};
