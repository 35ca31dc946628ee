// The new-mode dialog: a mode and the mode group it is assigned to. Its controller runs the form
// modally and, on OK with a mode, adds the mode to the mode table under the chosen group.
#pragma once

#include "platform/vcl/stdctrls.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_edit.h"
#include "ui/widgets/qk_form.h"

struct TLENeuerModeCtrlRec {
    String eMode_s;
    String combomodegruppen_s;  // the offered groups, comma text
    String cModegruppe_s;
};

class TLENeuerModeForm;

class TLENeuerModeCtrl {
public:
    void Init(TComponent* aowner, const String& vorgabe);
    // True when the dialog was closed with OK; NeuerMode then holds the mode entered.
    bool Execute();
    // The record the form starts with: the preset mode and the groups of the mode table.
    TLENeuerModeCtrlRec Anfangswerte() const;

    TComponent* aowner = nullptr;
    String vorgabe;
    String NeuerMode;
    TLENeuerModeForm* Form = nullptr;  // while the dialog runs
};

class TLENeuerModeForm : public TqkForm {
public:
    TLENeuerModeForm(TComponent* AOwner, TLENeuerModeCtrl* ctrl);
    void DatenInForm(const TLENeuerModeCtrlRec& R);
    void DatenAusForm(TLENeuerModeCtrlRec& R);

    TLENeuerModeCtrl* Ctrl;
    TqkEdit* eMode = nullptr;
    TComboBox* combomodegruppen = nullptr;
    TqkBitBtn* btnEndekv4 = nullptr;
    TqkBitBtn* btnabbruchkv4 = nullptr;
};
