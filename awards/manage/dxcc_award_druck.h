// The print and export of a logbook's DXCC award table: an options dialog, then a list in the
// current order, a ruled table, entries onto the pre-printed form or the empty form itself on the
// printer, or a CSV or ADIF file. The print function object is one program-wide object, made and
// freed by the award module. UI thread.
#pragma once

#include "platform/rtl/types.h"
#include "ui/widgets/qk_form.h"

class TdbProject;
class TCheckBox;
class TRadioGroup;
class TLabel;
class TqkEdit;
class TqkBitBtn;
class TqkPaintPanel;

struct TDxccawardDruckRec {
    bool e160_checked = false, e80_checked = false, e40_checked = false, e30_checked = false, e20_checked = false,
         e17_checked = false, e15_checked = false, e12_checked = false, e10_checked = false, e6_checked = false,
         e2_checked = false;
    bool e70c_checked = false;
    bool ePhone_checked = false, eCW_checked = false, eRTTY_checked = false;
    bool eSAT_checked = false;     // satellite rows only
    bool eDatum_checked = false;   // list: with the application and endorsed dates
    bool eNicht_checked = false, eEing_checked = false, eBest_checked = false;
    bool eDeleted_checked = false;
    // 0 list, 1 table, 2 onto the form, 3 the empty form, 4 CSV, 5 ADIF.
    Integer eDruckart_itemindex = 0;
    String eqslr_text;
};

class TDxccawardDruckFkt {
public:
    // Prints or exports the award table of `dbProject` in the order of key `browkeynr`; false when
    // the printer or save dialog was cancelled or the file could not be written.
    bool Drucke(const TDxccawardDruckRec& R, Integer browkeynr, TdbProject* dbProject);
};

extern TDxccawardDruckFkt* oDxccawardDruckFkt;
TDxccawardDruckFkt& DxccawardDruckFkt();

class TDXCCAwardDruckForm;

class TDxccawardDruckCtrl {
public:
    void Init(TComponent* aowner, TdbProject* dbProject, Integer browkeynr);
    void InitDatenRec(TDxccawardDruckRec& R) const;
    // The choices are not kept.
    void SpeichereDatenRec(const TDxccawardDruckRec&) const {}
    bool Execute();

    TComponent* aowner = nullptr;
    TdbProject* dbProject = nullptr;
    Integer browkeynr = 1;
    // The dialog while Execute runs.
    TDXCCAwardDruckForm* Form = nullptr;
};

class TDXCCAwardDruckForm : public TqkForm {
public:
    TDXCCAwardDruckForm(TComponent* aowner, TDxccawardDruckCtrl* Ctrl);
    void DatenInForm(const TDxccawardDruckRec& R);
    void DatenAusForm(TDxccawardDruckRec& R) const;

    TDxccawardDruckCtrl* Ctrl;
    TqkPaintPanel *panelKopf = nullptr, *panelbuttonskv4 = nullptr;
    TLabel *lCaption1 = nullptr, *lCaption2 = nullptr, *ldqslr = nullptr;
    TRadioGroup* eDruckart = nullptr;
    TCheckBox *eDatum = nullptr, *eNicht = nullptr, *eEing = nullptr, *eBest = nullptr, *eDeleted = nullptr;
    TCheckBox *e160 = nullptr, *e80 = nullptr, *e40 = nullptr, *e30 = nullptr, *e20 = nullptr, *e17 = nullptr,
              *e15 = nullptr, *e12 = nullptr, *e10 = nullptr, *e6 = nullptr, *e2 = nullptr, *e70c = nullptr;
    TCheckBox *ePhone = nullptr, *eCW = nullptr, *eRTTY = nullptr, *eSAT = nullptr;
    TqkEdit* edqslr = nullptr;
    TqkBitBtn *btnEndeKv4 = nullptr, *btnabbruchkv4 = nullptr, *btnhilfekv4 = nullptr;
};
