// Design units to screen pixels and back, font factors, fitting a form to its screen and the
// rescale of a dialog shown on another monitor.
#include "ui_fixture.h"

#include "platform/vcl/extctrls.h"

#include <memory>

namespace {

class Skalierung : public UiTest {};

// The constructor's false postpones InitForm until the border style, the scaled flag and the
// bounds are set, because it evaluates them. The caller owns the dialog.
std::unique_ptr<TqkForm> Dialog(bool scaled, Integer w = 400, Integer h = 500) {
    auto f = std::make_unique<TqkForm>(nullptr, false);
    f->SetBorderStyle(bsDialog);
    f->SetScaled(scaled);
    f->SetBounds(10, 10, w, h);
    f->InitForm();
    return f;
}

}  // namespace

TEST_F(Skalierung, At96DpiOnlyTheFontFactorApplies) {
    auto f = Dialog(true);
    f->Form_SkalFaktorFontWidth = 1.5;
    f->Form_SkalFaktorFontHeight = 0;  // not above 0: counts as 1
    // At 96 dpi the resolution contributes a factor of 1, so 10 * 1.5 = 15 comes from the font
    // width alone, and 15 / 1.5 leads back to 10.
    EXPECT_EQ(f->Wert2ScreenX(10, eFontFaktorNo), 10);
    EXPECT_EQ(f->Wert2ScreenX(10, eFontFaktorWidth), 15);
    EXPECT_EQ(f->Wert2ScreenX(10, eFontFaktorHeight), 10);
    EXPECT_EQ(f->Screen2WertX(15, eFontFaktorWidth), 10);
    EXPECT_EQ(f->MultFontFaktor(7, eFontFaktorNo), 7);
    EXPECT_EQ(f->MultFontFaktor(7, eFontFaktorHeight), 7);
    EXPECT_EQ(oWinskal->Wert2Screenalt(true, 10, f.get()), 10);
    EXPECT_EQ(oWinskal->Wert2Screenalt2(true, 10, f.get()), 10);
}

TEST_F(Skalierung, At144DpiSystemAwareRoundsHalvesToEven) {
    // The screen has to be set up before the dialog, which takes its resolution when it is
    // created.
    Bildschirm(eSkalModeWin7, 144);
    auto f = Dialog(true);
    // Halves go to the even neighbour: 11 * 1.5 = 16.5 becomes 16, 13 * 1.5 = 19.5 becomes 20 and
    // -4.5 becomes -4.
    const std::pair<Integer, Integer> faelle[] = {{10, 15}, {11, 16}, {13, 20}, {0, 0}, {-3, -4}};
    for (auto [wert, pixel] : faelle) EXPECT_EQ(f->Wert2ScreenX(wert, eFontFaktorNo), pixel) << wert;
    // 16 / 1.5 = 10.67 rounds to 11, so the way back restores the value although 16.5 had been
    // rounded down.
    EXPECT_EQ(f->Screen2WertX(16, eFontFaktorNo), 11);
    // A font size (schrift) is converted as well in this mode.
    EXPECT_EQ(f->Wert2ScreenX(10, eFontfaktorSchrift), 15);
    // Wert2Screenalt2 converts here while Wert2Screenalt returns its input unchanged. A first
    // argument of false switches the conversion off.
    EXPECT_EQ(oWinskal->Wert2Screenalt2(true, 10, f.get()), 15);
    EXPECT_EQ(oWinskal->Screen2Wertalt2(true, 15, f.get()), 10);
    EXPECT_EQ(oWinskal->Wert2Screenalt(true, 10, f.get()), 10);
    EXPECT_EQ(oWinskal->Wert2Screenalt2(false, 10, f.get()), 10);
    EXPECT_TRUE(oWinskal->vergroessert(f.get()));
}

TEST_F(Skalierung, FormsUntouchedByScalingAreNotConverted) {
    Bildschirm(eSkalModeWin7, 144);
    auto f = Dialog(false);
    // The screen has 144 dpi, but a form with Scaled off keeps its units in both directions until
    // Form_neuscaled is set.
    EXPECT_EQ(f->Wert2ScreenX(10, eFontFaktorNo), 10);
    EXPECT_EQ(f->Screen2WertX(15, eFontFaktorNo), 15);
    f->Form_neuscaled = true;  // scaled anew by the engine: converted again
    EXPECT_EQ(f->Wert2ScreenX(10, eFontFaktorNo), 15);
}

TEST_F(Skalierung, PerMonitorModeLeavesFontMeasuresOfScaledFormsAlone) {
    Bildschirm(eSkalModeWin10, 144);
    auto f = Dialog(true);
    // Font measures pass through unchanged in both directions, while other lengths on the same
    // form still grow by 1.5.
    EXPECT_EQ(f->Wert2ScreenX(10, eFontfaktorSchrift), 10);
    EXPECT_EQ(f->Screen2WertX(10, eFontfaktorSchrift), 10);
    EXPECT_EQ(f->Wert2ScreenX(10, eFontFaktorNo), 15);
    EXPECT_EQ(oWinskal->Wert2Screenalt(true, 10, f.get()), 10);
}

TEST_F(Skalierung, UnshownDialogConvertsBackWithItsOwnersResolutionAndFontFactor) {
    Bildschirm(eSkalModeWin7, 144);
    auto owner = Dialog(true);
    owner->Form_SkalFaktorFontWidth = 2;
    TqkForm dialog(owner.get(), false);
    dialog.SetScaled(false);  // on its own it would not be converted at all
    dialog.InitForm();
    // The owner's resolution and font factor both apply: 30 / (1.5 * 2) = 10.
    EXPECT_EQ(dialog.Screen2WertX(30, eFontFaktorWidth), 10);
    // The opposite direction uses the dialog's own state, unscaled and with factor 1. For an
    // unshown dialog the two calls are therefore not inverses of each other.
    EXPECT_EQ(dialog.Wert2ScreenX(10, eFontFaktorWidth), 10);
}

TEST_F(Skalierung, Skal10KeepsScaledAndFollowsTheMainWindowWhenAsked) {
    for (bool scaled : {true, false}) {
        auto f = Dialog(scaled);
        // The call with false comes first because the one with true sets Form_dpiwurdegesetzt on
        // the same form.
        EXPECT_EQ(oWinskal->Skal10(f.get(), false), scaled);
        EXPECT_EQ(f->Form_origscaled, scaled);
        EXPECT_FALSE(f->Form_dpiwurdegesetzt);
        EXPECT_EQ(oWinskal->Skal10(f.get(), true), scaled);
        EXPECT_TRUE(f->Form_dpiwurdegesetzt);
    }
}

TEST_F(Skalierung, FontFactorsMeasureOnceAndAreOneForTheReferenceFont) {
    auto f = Dialog(true);
    // False means that the current font needs no adaption; all three factors are then 1.
    EXPECT_FALSE(f->BerechneFontFaktor(false));
    EXPECT_DOUBLE_EQ(f->Form_SkalFaktorFontFont, 1);
    EXPECT_DOUBLE_EQ(f->Form_SkalFaktorFontWidth, 1);
    EXPECT_DOUBLE_EQ(f->Form_SkalFaktorFontHeight, 1);
    ToSetupLayout l = *oSetups->getLayout();
    // Size 18 gives a font factor of 2, so the reference size is 9. The width and height factors
    // are measured from text and depend on the installed font, hence the loose lower bounds.
    l.FontSize_ = 18;
    oSetups->setLayout(l);
    EXPECT_TRUE(f->BerechneFontFaktor(false));
    EXPECT_DOUBLE_EQ(f->Form_SkalFaktorFontFont, 2);
    EXPECT_GT(f->Form_SkalFaktorFontWidth, 1.5);
    EXPECT_GT(f->Form_SkalFaktorFontHeight, 1.3);
    // Known already: not measured again unless forced.
    f->Form_SkalFaktorFontWidth = 7;
    // 7 is far above what measuring yields. It therefore survives as long as the stored factor is
    // reused, and disappears once the forced call measures again.
    EXPECT_TRUE(f->BerechneFontFaktor(false));
    EXPECT_DOUBLE_EQ(f->Form_SkalFaktorFontWidth, 7);
    EXPECT_TRUE(f->BerechneFontFaktor(true));
    EXPECT_LT(f->Form_SkalFaktorFontWidth, 7);
    EXPECT_EQ(f->ComponentCount(), 0);  // the measuring label is gone
}

TEST_F(Skalierung, RescaleFormGrowsSmallDialogsAndShrinksLargeOnes) {
    Screen->SetMonitorList({{TRect{0, 0, 1600, 1000}, TRect{0, 0, 1600, 1000}, true}});
    QkFormDienste().layoutKv5 = [] { return true; };
    struct Fall {
        Integer hoehe;
        bool scrollbox;
        Integer faktor;
    };
    // With 1000 pixels of screen height the limit is 950: 950 / 1200 gives 79 percent. A height of
    // 940 fits, but 15 percent more would be 1081, so it stays as it is. With a scroll box the
    // form is cut to the limit instead of being shrunk.
    const Fall faelle[] = {{500, false, 115}, {940, false, 0}, {1200, false, 79}, {1200, true, 0}};
    for (const Fall& c : faelle) {
        auto f = Dialog(false, 600, c.hoehe);
        TScrollBox* sb = nullptr;
        if (c.scrollbox) {
            f->Form_HatScrollbox = true;
            sb = new TScrollBox(f.get());
            sb->SetParent(f.get());
            f->Form_scrollboxInhalt = sb;
        }
        const Integer vorher = f->Height();
        oWinskal->RescaleForm(f.get());
        EXPECT_EQ(f->Form_SkalFaktorRescale, c.faktor) << c.hoehe;
        // A factor of 0 means that no rescale took place, so neither comparison of heights applies
        // to it.
        if (c.faktor > 100) {
            EXPECT_GT(f->Height(), vorher);
        }
        if (c.faktor > 0 && c.faktor < 100) {
            EXPECT_LT(f->Height(), vorher);
        }
        if (c.scrollbox) {
            EXPECT_EQ(f->Height(), 950);
            EXPECT_TRUE(sb->AutoScroll());
        }
    }
    // A sizeable window is neither grown nor shrunk.
    TqkForm gross(nullptr);
    gross.SetBounds(0, 0, 600, 500);
    oWinskal->RescaleForm(&gross);
    // At the same height of 500 a dialog grows to 115 percent, so it is the border style that
    // makes the difference.
    EXPECT_EQ(gross.Form_SkalFaktorRescale, 0);
}

TEST_F(Skalierung, DialogShownOnAnotherMonitorIsRescaledOnce) {
    Screen->SetMonitorList({{TRect{0, 0, 1600, 1000}, TRect{0, 0, 1600, 1000}, true},
                            {TRect{1600, 0, 3200, 1000}, TRect{1600, 0, 3200, 1000}, false}});
    QkFormDienste().layoutKv5 = [] { return true; };
    auto f = Dialog(false, 400, 400);
    ASSERT_TRUE(static_cast<bool>(f->OnShow));  // the rescale hook of dialogs
    EXPECT_EQ(f->MonitorNum(), 0);
    // The handler is called directly, without showing the form, so the test controls when the
    // monitor is checked.
    f->OnShow(f.get());  // shown where it was created: nothing
    EXPECT_EQ(f->Form_SkalFaktorRescale, 0);
    // x = 1700 lies on the second monitor, which begins at 1600. Both monitors have the same size,
    // so the change of monitor alone triggers the rescale.
    f->SetBounds(1700, 100, f->Width(), f->Height());
    f->OnShow(f.get());
    EXPECT_EQ(f->MonitorNum(), 1);
    EXPECT_EQ(f->Form_SkalFaktorRescale, 115);
    const Integer h = f->Height();
    f->OnShow(f.get());
    // Without remembering the rescale, each further show would enlarge the dialog by another 15
    // percent.
    EXPECT_EQ(f->Height(), h);
}

TEST_F(Skalierung, ChangeDpiScalesTheFormAndItsControls) {
    auto f = Dialog(true, 400, 300);
    auto* p = new TPanel(f.get());
    p->SetParent(f.get());
    p->SetBounds(10, 20, 100, 40);
    // The client width is compared because the window frame need not grow by the same factor.
    const Integer client = f->ClientWidth();
    f->ChangeDPI(144);
    EXPECT_TRUE(f->Form_dpiwurdegesetzt);
    EXPECT_EQ(f->PixelsPerInch(), 144);
    EXPECT_EQ(p->Left(), 15);
    EXPECT_EQ(p->Top(), 30);
    EXPECT_EQ(p->Width(), 150);
    EXPECT_EQ(p->Height(), 60);
    EXPECT_EQ(f->ClientWidth(), client * 3 / 2);
}

namespace {
// A panel that also implements the search panel interface, so the walk over the controls can
// recognise it. It counts its calls, which shows both a missing and a repeated one.
struct Suchbox : TPanel, IqkSuchPanelFormteil {
    int n = 0;
    explicit Suchbox(TComponent* o) : TPanel(o) {}
    void ResizeNachDpi() override { ++n; }
};
struct Baum : TPanel, IqkPaintTreeviewFormteil {
    int n = 0;
    explicit Baum(TComponent* o) : TPanel(o) {}
    void AfterDpiChange() override { ++n; }
};
}  // namespace

TEST_F(Skalierung, MonitorDpiChangeReLaysOutTheForm) {
    int anpassung = 0;
    // False would add 100 instead of 1, so a final value of 1 proves exactly one call, made with
    // true.
    QkFormDienste().AnpassungPixelsPerInch = [&](TqkForm*, bool b) { anpassung += b ? 1 : 100; };
    auto f = Dialog(true);
    auto* aussen = new TPanel(f.get());
    aussen->SetParent(f.get());
    auto* such = new Suchbox(f.get());
    such->SetParent(aussen);
    auto* imSuch = new Suchbox(f.get());  // inside a search box: not descended into
    imSuch->SetParent(such);
    auto* baum = new Baum(f.get());
    baum->SetParent(aussen);
    // The event before the change must leave the resolution alone; the new value is taken over in
    // the one after it.
    f->OnBeforeMonitorDpiChanged(f.get(), 96, 144);
    EXPECT_EQ(f->PixelsPerInch(), 96);
    f->OnAfterMonitorDpiChanged(f.get(), 96, 144);
    EXPECT_EQ(f->PixelsPerInch(), 144);
    EXPECT_EQ(anpassung, 1);
    EXPECT_EQ(such->n, 1);
    // The inner box is left to the search box that contains it. The walk does reach such and baum,
    // although they sit one level down in a plain panel.
    EXPECT_EQ(imSuch->n, 0);
    EXPECT_EQ(baum->n, 1);
}

TEST_F(Skalierung, InitFormAndZoomAdaption) {
    TqkForm f(nullptr, false);
    f.SetScaled(false);
    // Raising the id first makes sure that the form has to take over a new value in InitForm.
    oSetups->IncSetupID();
    f.InitForm();
    EXPECT_EQ(f.SetupID, oSetups->getSetupAllg()->setupid);
    EXPECT_EQ(f.StyleName(), u"KV7 Color Main");
    EXPECT_FALSE(f.Form_warscaled);
    schema = eFarbschemaNachtKV7;
    TqkForm nacht(nullptr);
    EXPECT_TRUE(nacht.StyleName().empty());
    EXPECT_TRUE(nacht.Form_warscaled);

    int knoepfe = 0;
    // Counts a call only if both arguments are the adapted form; any other combination leaves the
    // counter at 0.
    QkFormDienste().AnpassungButtonsKv5 = [&](TqkForm* a, TqkForm* b) { knoepfe += a == &f && b == &f; };
    ToSetupLayout l = *oSetups->getLayout();
    l.FontSize_ = 12;
    l.FontName_ = u"DejaVu Sans";
    l.FontBold_ = true;
    oSetups->setLayout(l);
    f.AnpassungNachZoom(false);
    EXPECT_EQ(f.Font().Size(), 12);
    // The name is compared with what the setup answers, not with the text set above, so the test
    // does not require that font to be installed.
    EXPECT_EQ(f.Font().Name(), oSetups->GetFontName());
    EXPECT_EQ(f.Font().Style(), TFontStyles(fsBold));
    // The canvas has a font of its own, which has to follow as well, or text drawn and measured
    // there would keep the old size.
    EXPECT_EQ(f.Canvas().Font().Size(), 12);
    EXPECT_EQ(knoepfe, 1);
}
