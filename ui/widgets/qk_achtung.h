// The warning window behind ToMessages.qkAchtung: a warning picture, a bold title line ("Achtung:"
// unless a title is given) and the message, closed with one button. Screen-reader users get a form
// whose texts are focusable static texts.
#pragma once

#include "platform/vcl/extctrls.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_form.h"
#include "ui/widgets/qk_panel.h"

class TAchtungWinCtrl;

struct TAchtungWinRec {
    String ueberschrift_text;
    String hinweis_text;
};

class TAchtungWinCtrl : public TObject {
public:
    void Init(const String& ueberschrift, const String& hinweis) {
        Ueberschrift = ueberschrift;
        Hinweis = hinweis;
    }
    // Shows the warning modally; true.
    bool Execute();

    String Ueberschrift;
    String Hinweis;
};

// What both warning forms have; Label1 and Label2 are labels or, for screen readers, static texts.
class TAchtungFormBasis : public TqkForm {
public:
    void DatenInForm(const TAchtungWinRec& R);
    void FormKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void Panel2Resize(TObject* Sender);

    TAchtungWinCtrl* Ctrl = nullptr;
    TqkPanel* Panel1;
    TImage* Image1;
    TControl* Label1;
    TControl* Label2;
    TqkPanel* Panel2;
    TBevel* Bevel1;
    TqkBitBtn* qkBitBtn1;

protected:
    TAchtungFormBasis(TComponent* aowner, TAchtungWinCtrl* ctrl, bool blinde);
    void Baue();
    void FormCreate();
    bool blinde_;
};

class TAchtungForm : public TAchtungFormBasis {
public:
    TAchtungForm(TComponent* aowner, TAchtungWinCtrl* ctrl);
    TLabel* Label1_() const { return static_cast<TLabel*>(Label1); }
    TLabel* Label2_() const { return static_cast<TLabel*>(Label2); }
};

class TAchtungFormBlinde : public TAchtungFormBasis {
public:
    TAchtungFormBlinde(TComponent* aowner, TAchtungWinCtrl* ctrl);
    TStaticText* Label1_() const { return static_cast<TStaticText*>(Label1); }
    TStaticText* Label2_() const { return static_cast<TStaticText*>(Label2); }
};

namespace kv::detail {
// The warning picture of the window (60 × 61).
void ZeichneWarnbild(TPicture& bild);
}  // namespace kv::detail
