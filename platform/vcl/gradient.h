// The gradient bar: a light-weight control filled with a colour gradient (title bands, shadow
// strips, bottom bars).
#pragma once

#include "platform/gfx/gradient_fill.h"
#include "platform/vcl/controls.h"

#include <memory>

class TSRGradient : public TGraphicControl {
public:
    explicit TSRGradient(TComponent* AOwner);
    ~TSRGradient() override;

    TColor StartColor() const { return startColor_; }
    void SetStartColor(TColor c);
    TColor EndColor() const { return endColor_; }
    void SetEndColor(TColor c);
    TGradStyle Style() const { return style_; }
    void SetStyle(TGradStyle s);
    TGradDirection Direction() const { return direction_; }
    void SetDirection(TGradDirection d);
    TStepWidth StepWidth() const { return stepWidth_; }
    void SetStepWidth(TStepWidth w);  // held within 1 … 10
    // Keeps the painted gradient in a bitmap and repaints from it until size or settings change.
    bool Buffered() const { return buffered_; }
    void SetBuffered(bool b);

protected:
    void Paint() override;

private:
    void Changed();
    TColor startColor_ = clBlack;
    TColor endColor_ = clBlue;
    TGradStyle style_ = gsHorizontal;
    TGradDirection direction_ = gdDownRight;
    TStepWidth stepWidth_ = 1;
    bool buffered_ = true;
    std::unique_ptr<TBitmap> buffer_;
};
