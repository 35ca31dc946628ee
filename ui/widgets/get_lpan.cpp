/*
 * Converts between millimetres and pixels by the panel's one factor, dpix, and offers both
 * conversions as callbacks.
 */
#include "ui/widgets/get_lpan.h"

#include "ui/widgets/qk_form.h"
#include "ui/widgets/winskal.h"

#include <cmath>

TGetLabelPanel::TGetLabelPanel(TComponent* AOwner) : TPanel(AOwner) {
    // Both callbacks hold this panel, so they must not be called after it is destroyed.
    OnKonvPix2mm = [this](Integer p) { return Pix2mm(p); };
    OnKonvmm2Pix = [this](double mm) { return mm2Pix(mm); };
}

double TGetLabelPanel::Pix2mm(Integer pixel) const { return dpix > 0 ? pixel / dpix : 0; }

Integer TGetLabelPanel::mm2Pix(double mm) const { return static_cast<Integer>(std::nearbyint(mm * dpix)); }

Integer TGetLabelPanel::PixelsPerInchx() {
    auto* f = dynamic_cast<TqkForm*>(Owner());
    if (!f || !oWinskal) return ScreenPixelsPerInch;
    return oWinskal->getBildschirmAufloesung(f->GetSkalForm());
}
