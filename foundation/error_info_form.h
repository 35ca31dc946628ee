// The error-info window: an error text with a cancel button and a button that opens further
// information (a web page, a local file or a new mail).
#pragma once

#include "foundation/message_boxes.h"
#include "platform/vcl/buttons.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/stdctrls.h"

class TFehlerInfoForm : public TForm {
public:
    explicit TFehlerInfoForm(TComponent* AOwner);

    TFehlerInfoWinCtrl* Ctrl = nullptr;
    AnsiString infoziel;  // the target in the 8-bit code page

    TPanel* Panel1;       // client panel: picture, heading and error text
    TImage* Image1;
    TLabel* lblUeberschrift;  // "Fehlermeldung:"
    TLabel* lblFehler;
    TPanel* Panel2;       // button panel
    TBevel* Bevel1;
    TBitBtn* qkBitBtn1;   // "&Abbrechen"
    TBitBtn* qkBitBtn2;   // the information button

    void Init(TFehlerInfoWinCtrl* ctrl);
    void FormCreate();
    void DatenInForm(const TFehlerInfoWinRec& rec);
    void qkBitBtn2Click();
    void Panel2Resize();
    // The height the client panel was given by DatenInForm.
    Integer PanelHoehe() const { return panelHoehe_; }

private:
    Integer S(Integer n);
    Integer panelHoehe_ = 0;
};

// Opens the target of the information button (see FehlerInfoZiel); failures are ignored.
void OeffneFehlerInfoZiel(const String& ziel);
