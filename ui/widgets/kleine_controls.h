// Small controls used all over the forms: the check box whose pixel density follows the program's
// font scale (its check mark grows in steps with the font) and that lines itself up with a separate
// label; the one-pixel separator line under a caption and its field; the flat rounded speed button.
#pragma once

#include "platform/vcl/buttons.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/stdctrls.h"

class TqkCheckBox : public TCheckBox {
public:
    using TCheckBox::TCheckBox;
    // The form's pixel density; with the generation-7 switch on, that density times the settings'
    // font scale, snapped to 96, 144 or 192 when it exceeds 96.
    virtual Integer GetCurrentPPI() const;
    // The height of the check mark: 15 pixels at 96 dpi, growing with GetCurrentPPI.
    Integer CheckHeight() const;
    // Centres the box vertically on the label, gives it the check height and moves the label to
    // the right of it.
    void PositioniereZuLabel(TControl* tl);
};

// A separator line in the colour of the colour scheme that places itself under its owners: the
// left one (a caption) and the right one (its field). The owners are not owned by the line.
class TZelkLinie : public TShape {
public:
    explicit TZelkLinie(TComponent* AOwner);
    TControl* OwnerLeft() const { return FOwnerLeft; }
    TControl* OwnerRight() const { return FOwnerRight; }
    void SetOwnerLeft(TControl* c);
    void SetOwnerRight(TControl* c);
    // Colour and place, then the inherited update.
    void Update() override;

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    void Beobachte(TControl* alt, TControl* neu);
    TControl* FOwnerLeft = nullptr;
    TControl* FOwnerRight = nullptr;
};

// A flat speed button drawn as a rounded rectangle in a soft colour with its caption centred.
class TZelkBtn : public TSpeedButton {
public:
    explicit TZelkBtn(TComponent* AOwner);
    TColor zelkcolor = 0xAADFFF;
    bool PaintsItself() const override { return true; }

protected:
    void Paint() override;
};
