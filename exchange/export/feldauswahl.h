// The field choice of a CSV or text export: every field of the logbook on the left, the export
// columns on the right; fields are moved or dragged across, reordered and deleted there. OK writes
// the choice into the logbook's 72 export columns (none: the logbook's standard columns).
// Controller TLogExportFeldauswahlCtrl, window TLogExportFeldauswahlForm. UI thread.
#pragma once

#include "platform/rtl/classes.h"
#include "platform/rtl/types.h"
#include "ui/widgets/qk_form.h"

#include <memory>

class TdbProject;
class TLabel;
class TListBox;
class TqkBitBtn;

struct TLogExportFeldauswahlCtrlRec {
    std::unique_ptr<TStringList> tsLinks;
    std::unique_ptr<TStringList> tsrechts;
};

class TLogExportFeldauswahlCtrl {
public:
    // logbuch nil: the active logbook, looked up each time.
    TLogExportFeldauswahlCtrl(TComponent* aowner, TdbProject* logbuch);
    // Shows the window; true when it closed with OK (the choice is then stored).
    bool Execute();
    void InitDatenRec(TLogExportFeldauswahlCtrlRec& r);
    // Writes up to 72 entries "(nn)  name" into the export columns and saves the logbook.
    void SpeichereDatenRec(const TLogExportFeldauswahlCtrlRec& r);
    void EntferneDatenRec(TLogExportFeldauswahlCtrlRec& r);
    TdbProject* GetProject();

    TComponent* aowner = nullptr;
    TdbProject* dbProjectFest = nullptr;
};

class TLogExportFeldauswahlForm : public TqkForm {
public:
    TLogExportFeldauswahlForm(TComponent* aowner, TLogExportFeldauswahlCtrl* ctrl);
    void DatenInForm(const TLogExportFeldauswahlCtrlRec& r);
    void DatenAusForm(TLogExportFeldauswahlCtrlRec& r);

    void btnLinksRechtsClick();
    void ListeRechtsLBDragDrop(TObject* Source, Integer X, Integer Y);
    void BitBtn1Click();
    void BitBtn2Click();

    TLogExportFeldauswahlCtrl* Ctrl;
    TLabel* lCaption1 = nullptr;
    TLabel* lCaption2 = nullptr;
    TLabel* Label1 = nullptr;
    TLabel* Label3 = nullptr;
    TLabel* Label4 = nullptr;
    TListBox* ListeLinks = nullptr;
    TListBox* ListeRechtsLB = nullptr;
    TqkBitBtn* btnLinksRechts = nullptr;
    TqkBitBtn* BitBtn1 = nullptr;
    TqkBitBtn* BitBtn2 = nullptr;
    TqkBitBtn* btnhilfekv4 = nullptr;
    TqkBitBtn* btnendekv4 = nullptr;
    TqkBitBtn* btnabbruchkv4 = nullptr;
};
