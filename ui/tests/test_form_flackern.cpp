// Flicker suppression at show time and the modal display over a darkening layer.
#include "ui_fixture.h"

#include "platform/vcl/extctrls.h"
#include "platform/gfx/graphics.h"

#include <algorithm>
#include <memory>

namespace {

// A desktop that shows translucency unless a test says otherwise.
class Flackern : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // Forces the answer about translucency, so the results do not depend on whether the
        // machine running the tests has a compositor.
        SetzeFensterTransparenzFuerTest(true);
    }
    void TearDown() override {
        // The forced answer is not tied to the fixture object; without lifting it, it would carry
        // over into later tests.
        SetzeFensterTransparenzFuerTest(std::nullopt);
        UiTest::TearDown();
    }
};

// The overlay of a transparent modal display: a frameless plain form (not a base form).
TForm* Overlay() {
    for (Integer i = 0; i < Screen->FormCount(); ++i) {
        TCustomForm* f = Screen->Forms(i);
        // Base forms have to be excluded by type, because flicker suppression switches AlphaBlend
        // on for them too. The first match is returned, and null means that no overlay is up.
        if (!dynamic_cast<TqkForm*>(f) && f->BorderStyle() == bsNone && f->AlphaBlend()) return static_cast<TForm*>(f);
    }
    return nullptr;
}

struct Beobachtung {
    bool gesehen = false;
    Byte alpha = 0;
    TColor farbe = 0;
    TRect rect{};
};

// Shows the dialog with ShowTransparentModal; while it is up, notes the overlay and ends with mrOk.
TModalResult ZeigeUndBeobachte(TqkForm& dialog, TWinControl* parent, Beobachtung& b) {
    TTimer t(nullptr);
    t.SetInterval(20);
    t.OnTimer = [&](TObject*) {
        // A tick before the modal loop has begun is skipped with the timer still running, so a
        // later tick does the work.
        if (!dialog.IsModal()) return;
        t.SetEnabled(false);
        // The values are copied out because the overlay no longer exists once the call returns.
        // Without an overlay b keeps what it held before.
        if (TForm* o = Overlay()) {
            b.gesehen = o->Visible();
            b.alpha = o->AlphaBlendValue();
            b.farbe = o->Color();
            b.rect = o->BoundsRect();
        }
        SaveFormScreenshot(&dialog, u"ui_transparent_modal");
        dialog.SetModalResult(mrOk);
    };
    t.SetEnabled(true);
    t.Update();
    return dialog.ShowTransparentModal(parent);
}

}  // namespace

TEST_F(Flackern, WithThemesAFormWithoutShowHandlerTurnsOpaqueAfterItsFirstPaint) {
    // The hook must be set before the form is constructed, since the show timer exists or is
    // missing as soon as the constructor has run.
    QkFormDienste().UseThemes = [] { return true; };
    TqkForm f(nullptr);
    ASSERT_NE(f.TimerOnShow(), nullptr);
    EXPECT_FALSE(f.TimerOnShow()->Enabled());
    EXPECT_EQ(f.TimerOnShow()->Interval(), 1u);
    // The panel is added after construction, so its double buffering has to come from the show
    // step.
    auto* panel = new TPanel(&f);
    panel->SetParent(&f);
    f.Show();
    EXPECT_TRUE(f.AlphaBlend());
    EXPECT_EQ(f.AlphaBlendValue(), 0);
    EXPECT_TRUE(panel->DoubleBuffered());
    EXPECT_TRUE(f.TimerOnShow()->Enabled());
    // The form stays fully transparent until the 1 ms timer has fired, so the test must process
    // messages while it waits for 255.
    ASSERT_TRUE(WarteBis([&] { return f.AlphaBlendValue() == 255; }));
    EXPECT_FALSE(f.TimerOnShow()->Enabled());
    SaveFormScreenshot(&f, u"ui_flackern");
}

TEST_F(Flackern, WithoutThemesAFormStaysOpaque) {
    TqkForm f(nullptr);
    EXPECT_EQ(f.TimerOnShow(), nullptr);
    // Even an explicit request leaves the form opaque here, because it is not for the main window
    // and there are no themes.
    f.OnShow = [&](TObject*) { f.UnterdrueckeFlackern(false, false); };
    f.Show();
    EXPECT_EQ(f.AlphaBlendValue(), 255);
    EXPECT_EQ(f.TimerOnShow(), nullptr);
    // The main window is suppressed also without themes.
    f.UnterdrueckeFlackern(true, false);
    EXPECT_EQ(f.AlphaBlendValue(), 0);
    // The constructor made no timer for this form, so the request itself has to create it.
    ASSERT_NE(f.TimerOnShow(), nullptr);
    EXPECT_EQ(f.TimerOnShow()->Tag(), 1);
    ASSERT_TRUE(WarteBis([&] { return f.AlphaBlendValue() == 255; }));
}

TEST_F(Flackern, WithMessageThePostedMessageEndsItAndTheTimerStaysOff) {
    QkFormDienste().UseThemes = [] { return true; };
    TqkForm f(nullptr);
    ASSERT_NE(f.TimerOnShow(), nullptr);
    // The second argument selects the posted message as the end of the suppression. The timer
    // exists but stays disabled, and pumping the queue once is enough to make the form opaque.
    f.UnterdrueckeFlackern(true, true);
    EXPECT_EQ(f.AlphaBlendValue(), 0);
    EXPECT_FALSE(f.TimerOnShow()->Enabled());
    Pumpe();
    EXPECT_EQ(f.AlphaBlendValue(), 255);
    f.KeinFlackern(true, false);  // opaque already: unchanged
    EXPECT_EQ(f.AlphaBlendValue(), 255);
}

TEST_F(Flackern, ShowHandlersAreInstalledOnlyWhereTheDesignHasNone) {
    QkFormDienste().UseThemes = [] { return true; };
    // Passing false postpones InitForm, so the border style and the handler are in place before it
    // decides what to install.
    TqkForm eigen(nullptr, false);
    bool eigenerLief = false;
    eigen.OnShow = [&](TObject*) { eigenerLief = true; };
    eigen.SetBorderStyle(bsDialog);
    eigen.InitForm();
    // The themes are on, so it is the form's own OnShow that prevents the timer.
    EXPECT_EQ(eigen.TimerOnShow(), nullptr);
    eigen.OnShow(&eigen);
    EXPECT_TRUE(eigenerLief);

    // An empty hook counts as no themes. The bsDialog form then still gets an OnShow, but the form
    // with the default border does not.
    QkFormDienste().UseThemes = nullptr;
    TqkForm dialog(nullptr, false);
    dialog.SetBorderStyle(bsDialog);
    dialog.InitForm();
    EXPECT_EQ(dialog.TimerOnShow(), nullptr);
    EXPECT_TRUE(static_cast<bool>(dialog.OnShow));  // the rescale on another monitor
    TqkForm fenster(nullptr);
    EXPECT_FALSE(static_cast<bool>(fenster.OnShow));
}

TEST_F(Flackern, TransparentModalCoversTheOwnerBelowItsTitleAreaAndIsGoneAfterwards) {
    TqkForm owner(nullptr);
    owner.SetBounds(50, 50, 800, 600);
    owner.Show();
    TqkForm dialog(&owner);
    dialog.SetBounds(0, 0, 300, 200);
    Beobachtung b;
    EXPECT_EQ(ZeigeUndBeobachte(dialog, &owner, b), mrOk);
    ASSERT_TRUE(b.gesehen);
    EXPECT_EQ(b.alpha, 160);
    EXPECT_EQ(b.farbe, clBlack);
    const TPoint o = owner.ClientOrigin();
    EXPECT_EQ(b.rect.Left, o.X);
    // The top 48 pixels of the client area stay uncovered. The height is reduced by the same 48,
    // so the layer ends exactly at the bottom of the client area.
    EXPECT_EQ(b.rect.Top, o.Y + 48);
    EXPECT_EQ(b.rect.Width(), owner.ClientWidth());
    EXPECT_EQ(b.rect.Height(), owner.ClientHeight() - 48);
    EXPECT_EQ(Overlay(), nullptr);
}

TEST_F(Flackern, NightSchemeOverlayAndPlainOwner) {
    schema = eFarbschemaNachtKV7;
    TForm owner(nullptr);
    owner.SetBounds(50, 50, 700, 500);
    owner.Show();
    TqkForm dialog(nullptr);
    Beobachtung b;
    EXPECT_EQ(ZeigeUndBeobachte(dialog, &owner, b), mrOk);
    ASSERT_TRUE(b.gesehen);
    // The night scheme uses a denser layer than the 160 of the default scheme, and takes its
    // colour from the setup instead of black.
    EXPECT_EQ(b.alpha, 225);
    EXPECT_EQ(b.farbe, oSetups->HintergrundColor_gc(true, eFarbschemaNo));
    // Not a base form: its whole client area.
    EXPECT_EQ(b.rect.Top, owner.ClientOrigin().Y);
    EXPECT_EQ(b.rect.Height(), owner.ClientHeight());
    EXPECT_EQ(Overlay(), nullptr);
}

TEST_F(Flackern, WithoutOwnerOrInTheOlderLookNoOverlay) {
    // A main form would be another window that could be covered, so the null parent below is a
    // valid case only while there is none.
    ASSERT_EQ(Application->MainForm(), nullptr);
    TqkForm dialog(nullptr);
    Beobachtung b;
    EXPECT_EQ(ZeigeUndBeobachte(dialog, nullptr, b), mrOk);
    EXPECT_FALSE(b.gesehen);
    schema = eFarbschemaBuntKV5;
    TqkForm owner(nullptr);
    owner.Show();
    // b can be reused because the helper writes to it only when it finds an overlay; gesehen is
    // still false from the first run.
    EXPECT_EQ(ZeigeUndBeobachte(dialog, &owner, b), mrOk);
    EXPECT_FALSE(b.gesehen);
}

namespace {

// The share of the owner's pixels outside the dialog, on the screen as it shows both, that are
// neither black nor the dimmed colour, and of those that are dimmed.
struct Anteil {
    // hell counts pixels of the exact panel colour and gedimmt all others except black. Black
    // pixels still count in the total, so the two shares can add up to less than 1.
    double hell = 0, gedimmt = 0;
};

Anteil Rundum(TqkForm& owner, TqkForm& dialog, const char* name) {
    Anteil a;
    TTimer t(nullptr);
    t.SetInterval(20);
    t.OnTimer = [&](TObject*) {
        if (!dialog.IsModal()) return;
        t.SetEnabled(false);
        SaveScreenScreenshot(Utf8ToString(name));
        TBitmap b;
        // If no screen picture can be taken, both shares stay 0.
        if (ScreenPicture(b)) {
            const TRect box = dialog.BoundsRect();
            const TPoint o = owner.ClientOrigin();
            Integer n = 0, hell = 0, gedimmt = 0;
            // Parts of the owner beyond the picture are cut off, so Pixels is not asked for
            // positions to the right of it or below it.
            const Integer unten = std::min(o.Y + owner.ClientHeight(), b.Height()), rechts = std::min(o.X + owner.ClientWidth(), b.Width());
            // Starting at 60 skips the strip of 48 pixels that the layer leaves uncovered; its
            // bright pixels would otherwise count as undimmed. Sampling every seventh pixel keeps
            // the loop short.
            for (Integer y = o.Y + 60; y < unten; y += 7)
                for (Integer x = o.X; x < rechts; x += 7) {
                    if (x >= box.Left && x < box.Right && y >= box.Top && y < box.Bottom) continue;
                    const TColor c = b.Canvas().Pixels(x, y);
                    ++n;
                    if (c == TColor(0x00FFFF)) ++hell;
                    else if (c != clBlack) ++gedimmt;
                }
            // The conversion to double avoids an integer division, which would turn any share
            // below 1 into 0.
            if (n) a = {double(hell) / n, double(gedimmt) / n};
        }
        dialog.SetModalResult(mrOk);
    };
    t.SetEnabled(true);
    dialog.ShowTransparentModal(&owner);
    return a;
}

}  // namespace

TEST_F(Flackern, TheOwnerStaysVisibleAroundTheBoxWithAndWithoutTranslucency) {
    TqkForm owner(nullptr);
    owner.SetBounds(40, 40, 800, 600);
    auto* flaeche = new TPanel(&owner);
    flaeche->SetParent(&owner);
    flaeche->SetAlign(alClient);
    // With the parent's background switched on, a themed panel might not paint its own yellow.
    flaeche->SetParentBackground(false);
    flaeche->SetColor(TColor(0x00FFFF));  // yellow
    owner.Show();
    TqkForm dialog(&owner);
    dialog.SetBounds(300, 250, 300, 200);
    // poDesigned keeps the bounds set above; a centring position would move the dialog.
    dialog.SetPosition(poDesigned);

    // No compositor: no layer, the owner shows as it is.
    SetzeFensterTransparenzFuerTest(false);
    const Anteil ohne = Rundum(owner, dialog, "ui_transparent_modal_ohne_compositor");
    EXPECT_GT(ohne.hell, 0.99);
    EXPECT_EQ(Overlay(), nullptr);

    // With one: the owner dimmed, never black.
    SetzeFensterTransparenzFuerTest(true);
    const Anteil mit = Rundum(owner, dialog, "ui_transparent_modal_mit_compositor");
    // Black at 160 of 255 leaves 95 of the yellow's 255 in red and green, so a covered pixel is
    // neither yellow nor black.
    EXPECT_GT(mit.gedimmt, 0.9);
    EXPECT_LT(mit.hell, 0.1);
}
