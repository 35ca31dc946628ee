// The entry dialog of one call background record: the controller moves the record between the
// table object and the transfer record, the form shows the record and reads it back. New and
// changed records are marked "Z" (entered by the user). All of it runs on the UI thread.
#pragma once

#include "platform/rtl/types.h"
#include "ui/widgets/qk_form.h"

#include <array>

class TdbCall;
class TLabel;
class TMemo;
class TqkBitBtn;
class TqkEdit;
class TqkPanel;

struct TDatenCallHGEingRec {
    bool NeuAendern = false;
    String lcaption2_caption;
    String eCall_text, eName_text, eDOK_text, eLoc_text, eBirth_text, eAGCW_text, eDIG_text, eMF_text;
    String eExcall_text, eExcall2_text, eExcall3_text;
    std::array<String, 11> eM_text;  // 1 to 10
    String eKennung_text, eEmail_text, eWeitere_text, eLDK_text;
};

class TDatenCallHGEingForm;

class TDatenCallHGEingCtrl {
public:
    // InitDirekt: the form is made when Execute runs and freed after it.
    TDatenCallHGEingCtrl(TComponent* aowner, TdbCall* dbCallHG, bool NeuAendern);
    // Preload: the form is made at once and kept; InitMitDaten binds the table object.
    explicit TDatenCallHGEingCtrl(TComponent* aowner);
    ~TDatenCallHGEingCtrl();

    bool InitMitDaten(TdbCall* db, bool NeuAendern);
    // Shows the dialog; true when the user confirmed and the record was written. A write the
    // table refuses, or a new or changed call that another record carries, is said and answers
    // false.
    bool Execute();

    TdbCall* dbCallHG = nullptr;
    TComponent* aowner = nullptr;
    bool NeuAendern = false;
    TDatenCallHGEingForm* Form = nullptr;

private:
    void InitDatenRec(TDatenCallHGEingRec& r);
    bool SpeichereDatenRec(const TDatenCallHGEingRec& r);
};

class TDatenCallHGEingForm : public TqkForm {
public:
    TDatenCallHGEingForm(TComponent* aowner, TDatenCallHGEingCtrl* Ctrl);
    ~TDatenCallHGEingForm() override;

    void DatenInForm(const TDatenCallHGEingRec& r);
    void DatenAusForm(TDatenCallHGEingRec& r);
    void FormCreate();
    // The OK button: a blank call is refused with its warning and the dialog stays open.
    void BitBtn1Click();

    TDatenCallHGEingCtrl* Ctrl = nullptr;
    bool Dateninit = false;
    TqkPanel *panelCaptions, *panelAllgemein, *panelbuttons;
    TLabel *lCaption1, *lCaption2;
    TLabel *lDOK, *lLDK;
    std::array<TLabel*, 11> lM{};
    TqkEdit *eCall, *eName, *eDOK, *eLoc, *eBirth, *eAGCW, *eDIG, *eMF, *eExCall, *eExCall2, *eExCall3, *eLDK, *eKennung;
    std::array<TqkEdit*, 11> eM{};
    TMemo *eEMail, *eWeitere;
    TqkBitBtn *BitBtn1, *BitBtn2;
};
