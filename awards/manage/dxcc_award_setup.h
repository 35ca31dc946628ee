// The DXCC award setup of a logbook: the controller fills a plain record from the logbook's award
// bytes, shows the dialog and stores the record back into the logbook record. The right-hand panel
// of the statistics uses the same controller without the dialog, choosing the standard award by an
// index. UI thread.
#pragma once

#include "platform/rtl/types.h"
#include "ui/widgets/qk_form.h"

class TdbProject;
class TCheckBox;
class TRadioButton;
class TLabel;
class TGroupBox;
class TqkEdit;
class TqkBitBtn;
class TqkPaintPanel;

struct TDxccawardSetupRec {
    bool ex160_checked = false, ex80_checked = false, ex40_checked = false, ex10_checked = false, ex6_checked = false,
         ex2_checked = false;
    bool exPhone_checked = false, excw_checked = false, exrtty_checked = false, exsat_checked = false,
         exmixed_checked = false;
    bool ex5phone_checked = false, ex5cw_checked = false, ex5mixed_checked = false;
    bool e160_checked = false, e80_checked = false, e40_checked = false, e30_checked = false, e20_checked = false,
         e17_checked = false, e15_checked = false, e12_checked = false, e10_checked = false, e6_checked = false,
         e2_checked = false;
    bool ephone_checked = false, ecw_checked = false, ertty_checked = false, esat_checked = false,
         eandere_checked = false;
    bool emanuell_checked = false;
    bool eDeleted_checked = false;
    bool eMixed_checked_rechts = false;
    // Right-hand panel: 0 special split, 1 Mixed, 2 to 4 5BDXCC Phone, CW, Mixed, 5 to 7 Phone, CW,
    // Digital, 8 to 13 160, 80, 40, 10, 6, 2 m, 14 SAT; -1 for the dialog.
    Integer cStandard_i_rechts = -1;
    String eqslr_s;
};

class TDXCCAwardSetupForm;

class TDxccawardSetupCtrl {
public:
    void Init(TComponent* aowner, TdbProject* dbProject);
    void InitDatenRec(TDxccawardSetupRec& R, bool rechts) const;
    // Writes the record into the logbook record, stores it and reloads the active logbook.
    void SpeichereDatenRec(const TDxccawardSetupRec& R) const;
    // True when the dialog was left with OK (the settings are then stored).
    bool Execute();

    TdbProject* dbProject = nullptr;
    TComponent* aowner = nullptr;
    // The dialog while Execute runs.
    TDXCCAwardSetupForm* Form = nullptr;
};

class TDXCCAwardSetupForm : public TqkForm {
public:
    TDXCCAwardSetupForm(TComponent* aowner, TDxccawardSetupCtrl* Ctrl);
    void DatenInForm(const TDxccawardSetupRec& R);
    void DatenAusForm(TDxccawardSetupRec& R) const;
    void ex160Click();
    void ephoneClick(TCheckBox* box);
    void eMixedClick();

    TDxccawardSetupCtrl* Ctrl;
    TqkPaintPanel *panelKopf = nullptr, *panelbuttonskv4 = nullptr;
    TLabel *lCaption1 = nullptr, *lStandard = nullptr, *Label7 = nullptr, *lBand = nullptr, *lMode = nullptr,
           *l5Band = nullptr, *lAndere = nullptr, *lKombi = nullptr, *lbaender = nullptr, *lmodi = nullptr, *lqslr = nullptr;
    TRadioButton *ex160 = nullptr, *ex80 = nullptr, *ex40 = nullptr, *ex10 = nullptr, *ex6 = nullptr, *ex2 = nullptr;
    TRadioButton *exPhone = nullptr, *excw = nullptr, *exrtty = nullptr, *exmixed = nullptr;
    TRadioButton *ex5phone = nullptr, *ex5cw = nullptr, *ex5mixed = nullptr, *exsat = nullptr;
    TRadioButton* RadioButtonAufsplittung = nullptr;
    TGroupBox* gbSplit = nullptr;
    TCheckBox *e160 = nullptr, *e80 = nullptr, *e40 = nullptr, *e30 = nullptr, *e20 = nullptr, *e17 = nullptr,
              *e15 = nullptr, *e12 = nullptr, *e10 = nullptr, *e6 = nullptr, *e2 = nullptr;
    TCheckBox *ephone = nullptr, *ecw = nullptr, *ertty = nullptr, *esat = nullptr, *eMixed = nullptr;
    TCheckBox *emanuell = nullptr, *eDeleted = nullptr;
    TqkEdit* eqslr = nullptr;
    TqkBitBtn *btnhilfekv4 = nullptr, *btnEndeKv4 = nullptr, *btnabbruchkv4 = nullptr;
};
