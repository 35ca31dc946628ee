// The print dialog: printer, orientation, page margins and print font of a print job, set in the
// print service and remembered per print number (1 to 50) in a stored slot of 125 bytes.
#pragma once

#include "platform/vcl/stdctrls.h"
#include "ui/widgets/kleine_controls.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_edit.h"
#include "ui/widgets/qk_form.h"
#include "ui/widgets/qk_panel.h"

// One stored slot: valid mark, margins (mm), landscape, printer number, font name (at most 100
// characters), size and style (0 normal, 1 bold, 2 italic, 3 both).
struct TDruckDialogEinstellung {
    bool gueltig = false;
    SmallInt links = 0, rechts = 0, oben = 0, unten = 0;
    bool quer = false;
    SmallInt drucker = 0;
    String fname;
    SmallInt fsize = 0;
    Byte fstyle = 0;

    static TDruckDialogEinstellung Lies(const Byte* slot);
    void Schreibe(Byte* slot) const;
};

struct TToolsDruckDialogCtrlRec {
    Integer elinks_i = 0, eoben_i = 0, eunten_i = 0, erechts_i = 0;
    bool elinks_en = false, eoben_en = false, eunten_en = false, erechts_en = false;
    bool schrift_en = false;
    String ldrucker_s;
    String lschrift_s;
};

class TToolsDruckDialogForm;

class TToolsDruckDialogCtrl {
public:
    TToolsDruckDialogCtrl(Integer Nr, Integer linksr, Integer rechtsr, Integer obrand, Integer untrand, bool oquer,
                          const String& afname, Integer afsize, TColor afcolor, TFontStyles afstyle) {
        InitDirekt(Nr, linksr, rechtsr, obrand, untrand, oquer, afname, afsize, afcolor, afstyle);
    }
    ~TToolsDruckDialogCtrl();
    TToolsDruckDialogCtrl(const TToolsDruckDialogCtrl&) = delete;
    TToolsDruckDialogCtrl& operator=(const TToolsDruckDialogCtrl&) = delete;

    void InitDirekt(Integer Nr, Integer linksr, Integer rechtsr, Integer obrand, Integer untrand, bool oquer,
                    const String& afname, Integer afsize, TColor afcolor, TFontStyles afstyle);
    void InitMitDaten(Integer Nr_, Integer linksr_, Integer rechtsr_, Integer obrand_, Integer untrand_, bool oquer_,
                      const String& afname_, Integer afsize_, TColor afcolor_, TFontStyles afstyle_) {
        InitDirekt(Nr_, linksr_, rechtsr_, obrand_, untrand_, oquer_, afname_, afsize_, afcolor_, afstyle_);
    }
    // True when the dialog was closed with the print button (the slot is stored then).
    bool Execute();
    bool DruckerDialog(TToolsDruckDialogCtrlRec& R);
    bool SchriftDialog(TToolsDruckDialogCtrlRec& R);

    Integer Nr = 0;
    Integer linksr = 0, rechtsr = 0, obrand = 0, untrand = 0;
    bool oquer = false;
    String afname;
    Integer afsize = 0;
    TColor afcolor = 0;
    TFontStyles afstyle = 0;
    TToolsDruckDialogForm* Form = nullptr;
    Integer setupid = 0;

private:
    void Fuelle(TToolsDruckDialogCtrlRec& R);
    void Speichere(const TToolsDruckDialogCtrlRec& R);
};

class TToolsDruckDialogForm : public TqkForm {
public:
    TToolsDruckDialogForm(TComponent* aowner, TToolsDruckDialogCtrl* ctrl);
    void DatenInForm(const TToolsDruckDialogCtrlRec& R);
    void DatenAusForm(TToolsDruckDialogCtrlRec& R);
    void btnEndekv3Click(TObject* Sender);
    void ZelkBtn1Click(TObject* Sender);
    void btnschriftClick(TObject* Sender);

    TToolsDruckDialogCtrl* Ctrl;
    TqkPanel* panelCaption;
    TLabel* lCaption1;
    TLabel* lCaption2;
    TLabel* ldrucker;
    TqkBitBtn* ZelkBtn1;
    TLabel* Label5;
    TLabel *llinks, *lrechts, *loben, *lunten;
    TqkEdit *elinks, *erechts, *eoben, *eunten;
    TLabel* Label7;
    TLabel* lschrift;
    TqkBitBtn* btnschrift;
    TqkPanel* panelbuttonskv4;
    TqkBitBtn* btnabbruchkv4;
    TqkBitBtn* btnEndekv4;

private:
    void FormCreate();
    // Greys the button bar while a system dialog runs, with the record read out and written back.
    void MitSystemdialog(const std::function<void(TToolsDruckDialogCtrlRec&)>& dialog);
};
