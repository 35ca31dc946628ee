// TqkShadowWindow: one of the two pop-up windows that draw a panel's drop shadow, to the right of
// the panel or below it. It holds a darkened copy of what the program's own window shows under it
// (never other programs' pixels), faded in and out at its ends.
#pragma once

#include "platform/vcl/controls.h"

#include <memory>

enum TControlSide { csRight, csBottom };

class TqkShadowWindow : public TCustomControl {
public:
    explicit TqkShadowWindow(TComponent* AOwner);
    // CreateShadow.
    TqkShadowWindow(TComponent* AOwner, TControlSide ControlSide);
    ~TqkShadowWindow() override;

    // Attaches the window to the control it shadows and shows it beside it (it stays hidden for a
    // control lower, on the right, or narrower, below, than 5 pixels); none detaches it.
    void SetControl(TControl* Value);
    TControl* Control() const { return FControl; }
    TControlSide Side() const { return FSide; }
    // The copy is made while the window is hidden.
    void SetBounds(Integer ALeft, Integer ATop, Integer AWidth, Integer AHeight) override;
    // The darkened copy.
    const TBitmap& Desktop() const { return *FDesktop; }

protected:
    void Paint() override;
    void Notification(TComponent* component, TOperation operation) override;

private:
    void Abdunkeln();
    TControl* FControl = nullptr;
    std::unique_ptr<TBitmap> FDesktop;
    TControlSide FSide = csRight;
    // The last colour converted to hue, luminance and saturation, and its result.
    Cardinal FCachedclr = 0;
    Word FCachedHue = 0, FCachedSat = 0, FCachedLum = 0;
};

namespace kv::detail {
// Hue, luminance and saturation on the 0 … 240 scale of the Windows HLS functions, and back.
void FarbeZuHLS(TColor c, Word& h, Word& l, Word& s);
TColor HLSZuFarbe(Word h, Word l, Word s);
}  // namespace kv::detail
