// The choice dialog: a short list of choices, each a large picture button with its text beside it
// (and optionally a small link under the text), plus text and link lines. A controller subclass
// adds its choices in AddButtons; Execute answers the number of the choice clicked, or -1.
#pragma once

#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_form.h"
#include "ui/widgets/qk_panel.h"

class TAuswahlMitSchalternTemplateForm;

class TAuswahlMitSchalternTemplateCtrl : public TObject {
public:
    virtual ~TAuswahlMitSchalternTemplateCtrl() = default;
    void Init(TComponent* aowner, const String& caption1, const String& caption2, Integer helpcontext,
              Integer allbtnheight);
    virtual Integer Execute();
    virtual void AddButtons() {}

    TComponent* aowner = nullptr;
    String caption1;
    String caption2;
    Integer helpcontext = 0;
    Integer allbtnheight = 0;
    // The dialog while it is shown.
    TAuswahlMitSchalternTemplateForm* Form = nullptr;
};

class TAuswahlMitSchalternTemplateForm : public TqkForm {
public:
    TAuswahlMitSchalternTemplateForm(TComponent* aowner, TAuswahlMitSchalternTemplateCtrl* ctrl,
                                     const String& caption1, const String& caption2, Integer helpcontext,
                                     Integer allbtnheight);

    // One choice row: its button (picture ImageNameBunt / ImageNameNacht in size 48, else the kind
    // for the newer looks) and its text; with a link text a link under it answers linkresult.
    void AddSchalter(Integer result, TqkBitBtnKind Kind, const String& caption, Integer btnheight,
                     const String& Linktext, Integer linkresult, bool enabled, const String& ImageNameBunt,
                     const String& ImageNameNacht);
    void AddText(const String& text);
    void AddLink(const String& Linktext, Integer linkresult);
    // Lets the controller add its choices and sizes the dialog.
    void DatenInForm();
    void DatenAusForm() {}

    String caption1, caption2;
    Integer helpcontext_ = 0;
    Integer allbtnheight = 0;
    TAuswahlMitSchalternTemplateCtrl* Ctrl = nullptr;

    TqkPanel* panelCaptions;
    TqkPanel* panelCaption1;
    TLabel* lCaption1;
    TqkPanel* panelCaption2;
    TLabel* lCaption2;
    TqkPanel* panelAllgemein;
    TqkPanel* panelButtonsKv4;
    TqkBitBtn* qkBitBtn1;
    TqkBitBtn* qkBitBtn2;

    // A label was clicked: its tag (less 10000 for link lines) becomes the modal result.
    void tlonclick(TObject* Sender);
    // Bold and underlined: the label under the mouse, or the labels of the choice button under it.
    void panelAllgemeinMouseMove(TObject* Sender, TShiftState Shift, Integer X, Integer Y);
    void btnHilfeClick(TObject* Sender);

private:
    void FormCreate();
    TqkPanel* NeueZeile(TWinControl* parent, Integer hoehe);
    Integer naechsteZeile_ = 0;
};
