/*
 * Draws a ring of eight flat-sided sectors and moves a highlight around it. The control's own
 * timer calls NaechsterFrame, which advances frame_ and invalidates, and Paint then picks the
 * highlighted sector from frame_. SetAnimate starts and stops that timer but leaves frame_ alone,
 * so a restarted animation goes on from where it stood.
 */
#include "platform/vcl/activity_indicator.h"

#include "platform/vcl/extctrls.h"

#include <algorithm>
#include <cmath>

TActivityIndicator::TActivityIndicator(TComponent* AOwner) : TGraphicControl(AOwner) {
    SetBounds(Left(), Top(), 32, 32);
    timer_ = std::make_unique<TTimer>(nullptr);
    timer_->SetEnabled(false);
    timer_->SetInterval(Cardinal(frameDelay_));
    timer_->OnTimer = [this](TObject*) { NaechsterFrame(); };
}

TActivityIndicator::~TActivityIndicator() {
    timer_->SetEnabled(false);
    timer_->OnTimer = nullptr;
}

void TActivityIndicator::SetIndicatorType(TActivityIndicatorType t) {
    type_ = t;
    Invalidate();
}

void TActivityIndicator::SetFrameDelay(Integer ms) {
    frameDelay_ = std::max<Integer>(10, ms);
    timer_->SetInterval(Cardinal(frameDelay_));
}

void TActivityIndicator::SetAnimate(bool v) {
    animate_ = v;
    timer_->SetEnabled(v);
    Invalidate();
}

void TActivityIndicator::SetIndicatorColor(TColor c) {
    color_ = c;
    Invalidate();
}

void TActivityIndicator::NaechsterFrame() {
    frame_ = (frame_ + 1) % kSektoren;
    Invalidate();
}

void TActivityIndicator::Paint() {
    TCanvas& c = Canvas();
    const Integer d = std::min(Width(), Height());
    if (d <= 4) return;
    const TColor farbe = color_ == clDefault ? clGray : TColor(color_ & 0x00FFFFFF);
    // At 32 x 32 the centre is 16,16, the outer radius 15 and the inner one 8.25.
    const double mx = Width() / 2.0, my = Height() / 2.0, r = d / 2.0 - 1, ri = r * 0.55;
    constexpr double kPi = 3.14159265358979323846;
    for (Integer i = 0; i < kSektoren; ++i) {
        // Each sector spans 45 degrees less 0.08 radians at either end, which leaves the gaps.
        // Screen y grows downwards, so rising angles run clockwise from three o'clock.
        const double a0 = 2 * kPi * i / kSektoren + 0.08, a1 = 2 * kPi * (i + 1) / kSektoren - 0.08;
        auto punkt = [&](double rr, double a) {
            return TPoint{Integer(std::lround(mx + rr * std::cos(a))), Integer(std::lround(my + rr * std::sin(a)))};
        };
        const bool hell = animate_ && i == frame_;
        c.Brush().SetStyle(bsSolid);
        c.Brush().SetColor(hell ? farbe : TColor(0x00D0D0D0));
        c.Pen().SetColor(c.Brush().Color());
        c.Polygon({punkt(ri, a0), punkt(r, a0), punkt(r, a1), punkt(ri, a1)});
    }
}
