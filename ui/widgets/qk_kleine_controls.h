// Small controls: a label, a splitter and a picture that report the mouse entering and leaving
// them (only while enabled), the button of a control list that keeps a white caption readable, and
// the on/off switch that draws itself at a resolution snapped to the styles' picture sizes.
#pragma once

#include "platform/vcl/controllist.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/smallctrls.h"
#include "platform/vcl/stdctrls.h"

// The three mouse-aware controls fire OnMouseEnter and OnMouseLeave only while enabled.
class TqkMouseLabel : public TLabel {
public:
    using TLabel::TLabel;

protected:
    void WndProc(TMessage& m) override;
};

// The splitter between panes (the class library's splitter: the program's own splitter with its
// grips is not part of this library yet).
class TqkMouseSplitter : public TSplitter {
public:
    using TSplitter::TSplitter;

protected:
    void WndProc(TMessage& m) override;
};

class TqkMouseImage : public TImage {
public:
    using TImage::TImage;

protected:
    void WndProc(TMessage& m) override;
};

class TqkControlListButton : public TControlListButton {
public:
    using TControlListButton::TControlListButton;
    // Where the last paint put the picture (its top-left corner) and the caption.
    TPoint LetztesBild() const { return letztesBild_; }
    TRect LetzterText() const { return letzterText_; }

protected:
    void Paint() override;

private:
    TPoint letztesBild_;
    TRect letzterText_;
};

class TqkToggleSwitch : public TToggleSwitch {
public:
    using TToggleSwitch::TToggleSwitch;
    // The resolution the switch is drawn at: the control's resolution times the font scale,
    // snapped to 96, 144 or 192 (unchanged at or below 96).
    Integer GetCurrentPPI() const override;
    // The control's own resolution (the form's).
    Integer AktuellePPI() const;

protected:
    void Paint() override;
};

namespace kv::detail {
// The resolution of a toggle switch for the control's resolution p and the font scale.
Integer SchalterPPI(Integer p, double fontSkal);

// Picture and caption of a control-list button in an inner rectangle of cw × ch: picture (gw ×
// gh, 0 × 0 for none) and caption (tw × th) placed by layout, margin and spacing; rechts: the
// caption is right-aligned (the left and right layouts swap).
struct TKnopfLayout {
    TPoint bild;
    TPoint text;
};
TKnopfLayout ControlListKnopfLayout(Integer cw, Integer ch, Integer gw, Integer gh, Integer tw, Integer th,
                                    TButtonLayout layout, Integer margin, Integer spacing, bool rechts);
}  // namespace kv::detail
