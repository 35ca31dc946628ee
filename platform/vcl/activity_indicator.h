// A busy indicator: a ring of sectors whose highlighted sector steps round once per frame while it
// animates. Drawn with the control's canvas; the frames come from a timer of its own. UI thread.
#pragma once

#include "platform/vcl/controls.h"

#include <memory>

class TTimer;

enum TActivityIndicatorType { aitMomentumDots, aitRotatingSector, aitSectorRing };
enum TActivityIndicatorFrameDelay { dlyDefault = 0 };

class TActivityIndicator : public TGraphicControl {
public:
    explicit TActivityIndicator(TComponent* AOwner);
    ~TActivityIndicator() override;

    TActivityIndicatorType IndicatorType() const { return type_; }
    void SetIndicatorType(TActivityIndicatorType t);
    // Milliseconds per frame (at least 10).
    Integer FrameDelay() const { return frameDelay_; }
    void SetFrameDelay(Integer ms);
    bool Animate() const { return animate_; }
    void SetAnimate(bool v);
    // The sectors' colour; clDefault draws them grey.
    TColor IndicatorColor() const { return color_; }
    void SetIndicatorColor(TColor c);
    // The sector drawn highlighted (0..kSektoren - 1).
    Integer Frame() const { return frame_; }
    static constexpr Integer kSektoren = 8;

protected:
    void Paint() override;

private:
    void NaechsterFrame();
    TActivityIndicatorType type_ = aitMomentumDots;
    Integer frameDelay_ = 50;
    bool animate_ = false;
    TColor color_ = clDefault;
    Integer frame_ = 0;
    std::unique_ptr<TTimer> timer_;
};
