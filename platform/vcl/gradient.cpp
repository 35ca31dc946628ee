/*
 * Paints a colour gradient over the control's client area, straight onto the canvas or through a
 * cached bitmap. A setter that really changes a value drops the bitmap and asks for a repaint, and
 * the next Paint builds it again from the current settings.
 */
#include "platform/vcl/gradient.h"

#include <algorithm>

TSRGradient::TSRGradient(TComponent* AOwner) : TGraphicControl(AOwner) { SetBounds(0, 0, 100, 40); }
TSRGradient::~TSRGradient() = default;

void TSRGradient::Changed() {
    buffer_.reset();
    Invalidate();
}

void TSRGradient::SetStartColor(TColor c) {
    if (c != startColor_) { startColor_ = c; Changed(); }
}
void TSRGradient::SetEndColor(TColor c) {
    if (c != endColor_) { endColor_ = c; Changed(); }
}
void TSRGradient::SetStyle(TGradStyle s) {
    if (s != style_) { style_ = s; Changed(); }
}
void TSRGradient::SetDirection(TGradDirection d) {
    if (d != direction_) { direction_ = d; Changed(); }
}
void TSRGradient::SetStepWidth(TStepWidth w) {
    // Clamped before the comparison, so 15 on a control already at 10 changes nothing and causes
    // no repaint.
    w = std::clamp<TStepWidth>(w, 1, 10);
    if (w != stepWidth_) { stepWidth_ = w; Changed(); }
}
void TSRGradient::SetBuffered(bool b) {
    if (b != buffered_) { buffered_ = b; Changed(); }
}

void TSRGradient::Paint() {
    const Integer w = ClientWidth(), h = ClientHeight();
    if (w <= 0 || h <= 0) return;
    if (!buffered_) {
        GradientFill(Canvas(), startColor_, endColor_, 0, 0, w - 1, h - 1, style_, direction_, stepWidth_);
        return;
    }
    // A resize does not pass through Changed, so the bitmap's size is compared here.
    if (!buffer_ || buffer_->Width() != w || buffer_->Height() != h) {
        buffer_ = std::make_unique<TBitmap>(w, h);
        GradientFill(buffer_->Canvas(), startColor_, endColor_, 0, 0, w - 1, h - 1, style_, direction_, stepWidth_);
    }
    Canvas().Draw(0, 0, *buffer_);
}
