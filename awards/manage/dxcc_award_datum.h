// The date entry of one row of the DXCC award table: the day it was submitted for the award and
// the day it was endorsed. The controller fills the record from the row its caller loaded, shows
// the dialog and writes the row back on OK. UI thread.
#pragma once

#include "platform/rtl/types.h"
#include "ui/widgets/qk_form.h"

class TdbDXCCAward;
class TLabel;
class TqkEdit;
class TqkBitBtn;
class TqkPaintPanel;

struct TDxccawardDatumEingRec {
    bool NeuAendern = false;       // true: the row is added on OK; false: the loaded row is changed
    Integer eDatumVon_date = 0;    // application date; 0 or less: none
    Integer eDatumBis_date = 0;    // endorsed date; 0 or less: none
};

class TDxccawardDatumEingForm;

class TDxccawardDatumEingCtrl {
public:
    void Init(TComponent* aowner, TdbDXCCAward* dbDXCCAward, bool NeuAendern);
    void InitDatenRec(TDxccawardDatumEingRec& R);
    // False when the row could not be written (reported to the user).
    bool SpeichereDatenRec(const TDxccawardDatumEingRec& R);
    // True when the dialog was left with OK and the row was written.
    bool Execute();

    TComponent* aowner = nullptr;
    TdbDXCCAward* dbDXCCAward = nullptr;
    bool NeuAendern = false;
    // The dialog while Execute runs.
    TDxccawardDatumEingForm* Form = nullptr;
};

class TDxccawardDatumEingForm : public TqkForm {
public:
    TDxccawardDatumEingForm(TComponent* aowner, TDxccawardDatumEingCtrl* Ctrl);
    void DatenInForm(const TDxccawardDatumEingRec& R);
    void DatenAusForm(TDxccawardDatumEingRec& R) const;
    // OK: each edit empty or a readable "yyyy-mm-dd" date; otherwise a message and the dialog stays.
    bool DatenGueltig();

    TDxccawardDatumEingCtrl* Ctrl;
    TqkPaintPanel *panelKopf = nullptr, *panelbuttonskv4 = nullptr;
    TLabel *lCaption1 = nullptr, *Label1 = nullptr, *Label2 = nullptr;
    TqkEdit *eDatumvon = nullptr, *eDatumbis = nullptr;
    TqkBitBtn *btnEndeKv4 = nullptr, *btnabbruchkv4 = nullptr;
};
