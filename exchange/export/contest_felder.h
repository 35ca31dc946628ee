// The exchange values of a Cabrillo or STF export: which values follow the report, in which order,
// or the values as typed into the RST field. Starts from the logbook's log defaults and stores
// nothing. Controller TContestExportFelderCtrl, window TContestExportFelderForm. UI thread.
#pragma once

#include "platform/rtl/types.h"
#include "ui/widgets/qk_form.h"

class TdbProject;
class TLabel;
class TComboBox;
class TCheckBox;
class TqkBitBtn;

struct TContestExportFelderCtrlRec {
    String cRST2_s, cRST3_s, cRST4_s;  // the shown texts of the three lists
    String Felder_s;                   // the entries of the lists as comma text
    Integer RSTFeld2_i = 0, RSTFeld3_i = 0, RSTFeld4_i = 0;
    bool NurRST_b = false;
};

class TContestExportFelderCtrl {
public:
    TContestExportFelderCtrl(TComponent* aowner, TdbProject* logbuch);
    // Shows the window; true on OK, RST2 … NurRST then hold the choice.
    bool Execute();
    void InitDatenRec(TContestExportFelderCtrlRec& r);
    void SpeichereDatenRec(const TContestExportFelderCtrlRec& r);
    // The list position of a stored exchange code (a QSO field number); 0 ("---") for others.
    static Integer RSTFeld2Index(Integer code);

    TComponent* aowner = nullptr;
    TdbProject* dbProjectFest = nullptr;
    String RST2, RST3, RST4;
    bool NurRST = false;
};

class TContestExportFelderForm : public TqkForm {
public:
    TContestExportFelderForm(TComponent* aowner, TContestExportFelderCtrl* ctrl);
    void DatenInForm(const TContestExportFelderCtrlRec& r);
    void DatenAusForm(TContestExportFelderCtrlRec& r);
    void cNurRSTClick();

    TContestExportFelderCtrl* Ctrl;
    TLabel* lCaption1 = nullptr;
    TLabel* lCaption2 = nullptr;
    TLabel* Label1 = nullptr;
    TLabel* Label2 = nullptr;
    TLabel* Label3 = nullptr;
    TLabel* Label4 = nullptr;
    TComboBox* crst2 = nullptr;
    TComboBox* crst3 = nullptr;
    TComboBox* crst4 = nullptr;
    TCheckBox* cNurRST = nullptr;
    TqkBitBtn* btnEndekv4 = nullptr;
    TqkBitBtn* btnabbruchkv4 = nullptr;
};
