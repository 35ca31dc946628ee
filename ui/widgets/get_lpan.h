// TGetLabelPanel: the panel on which a QSL label is previewed. Label elements placed on it take
// their conversions between millimetres and pixels from it (dpix pixels per millimetre), and
// placeholders ask it for the screen resolution.
#pragma once

#include "platform/vcl/extctrls.h"

#include <functional>

// The conversion callbacks of label elements.
using TqkKonvPix2mmFunc = std::function<double(Integer pixel)>;
using TqkKonvmm2PixFunc = std::function<Integer(double mm)>;

class TGetLabelPanel : public TPanel {
public:
    explicit TGetLabelPanel(TComponent* AOwner);

    // Pixels per millimetre of the preview; set by the window that sizes it.
    double dpix = 0;
    TqkKonvPix2mmFunc OnKonvPix2mm;
    TqkKonvmm2PixFunc OnKonvmm2Pix;

    // The screen resolution of the owning form's scaling form; 96 without a form as owner.
    Integer PixelsPerInchx();
    Integer PixelsPerInchy() { return PixelsPerInchx(); }

private:
    double Pix2mm(Integer pixel) const;
    Integer mm2Pix(double mm) const;
};
