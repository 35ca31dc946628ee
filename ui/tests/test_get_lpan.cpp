// The label preview panel: millimetre conversions and the resolution it reports.
#include "ui_fixture.h"

#include "ui/widgets/get_lpan.h"

namespace {

class GetLabelPanelTest : public UiTest {};

TEST_F(GetLabelPanelTest, ConvertsThroughItsPixelsPerMillimetre) {
    TqkForm f(nullptr);
    auto* p = new TGetLabelPanel(&f);
    // A new panel has dpix 0. Both conversions then return 0, which keeps the pixel conversion
    // from dividing by zero.
    for (Integer px : {0, 7, -3}) EXPECT_EQ(p->OnKonvPix2mm(px), 0.0) << "dpix 0";
    EXPECT_EQ(p->OnKonvmm2Pix(25.4), 0);
    p->dpix = 4;
    EXPECT_DOUBLE_EQ(p->OnKonvPix2mm(10), 2.5);
    const struct {
        double mm;
        Integer px;
    } faelle[] = {{2.5, 10}, {0.625, 2}, {0.875, 4}, {-0.375, -2}, {90, 360}};
    // With dpix 4, 0.625 mm gives 2.5 and becomes 2, 0.875 mm gives 3.5 and becomes 4, and -0.375
    // mm gives -1.5 and becomes -2.
    for (const auto& c : faelle) EXPECT_EQ(p->OnKonvmm2Pix(c.mm), c.px) << c.mm << " mm, halves to the even pixel";
}

TEST_F(GetLabelPanelTest, ReportsTheResolutionOfItsFormsScreen) {
    // Set before the form is created, so that the form starts out on the 144 dpi screen.
    Bildschirm(eSkalModeWin10, 144);
    TqkForm f(nullptr);
    auto* p = new TGetLabelPanel(&f);
    EXPECT_EQ(p->PixelsPerInchx(), 144);
    EXPECT_EQ(p->PixelsPerInchy(), 144);
    TPanel frei(nullptr);
    // No parent is set on either panel, so the owner alone decides: a form passes on its
    // resolution, a plain panel leads to the fallback of 96.
    auto* q = new TGetLabelPanel(&frei);
    EXPECT_EQ(q->PixelsPerInchx(), 96) << "owned by something other than a form";
    EXPECT_EQ(q->PixelsPerInchy(), 96);
}

}  // namespace
