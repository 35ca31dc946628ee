/*
 * Shows a drop shadow as a narrow window of its own along the right or bottom edge of a control.
 * SetControl hides the window and places it; SetBounds, while it is hidden, copies what the
 * control's form shows there, and Abdunkeln darkens that copy, which Paint then puts on the
 * screen. The colour helpers convert between RGB and hue, lightness and saturation in whole
 * numbers from 0 to 240.
 */
#include "ui/widgets/qk_schatten.h"

#include "platform/vcl/forms.h"
#include "platform/vcl/window_effects.h"
#include "ui/widgets/qk_grafik.h"

#include <cstdlib>

namespace kv::detail {

namespace {
constexpr int kHLSMax = 240, kRGBMax = 255, kUndefiniert = kHLSMax * 2 / 3;

// Gives one colour channel between the low value n1 and the high value n2. One wrap is enough, as
// callers shift a hue of 0 to 240 by at most 80. The added kHLSMax / 12 rounds the division by 40:
// n1 = 0, n2 = 240 and hue 20 give 4820 / 40 = 120.
int HueZuRGB(int n1, int n2, int hue) {
    if (hue < 0) hue += kHLSMax;
    if (hue > kHLSMax) hue -= kHLSMax;
    if (hue < kHLSMax / 6) return n1 + ((n2 - n1) * hue + kHLSMax / 12) / (kHLSMax / 6);
    if (hue < kHLSMax / 2) return n2;
    if (hue < kHLSMax * 2 / 3) return n1 + ((n2 - n1) * (kHLSMax * 2 / 3 - hue) + kHLSMax / 12) / (kHLSMax / 6);
    return n1;
}
}  // namespace

void FarbeZuHLS(TColor c, Word& h, Word& l, Word& s) {
    const TColorRef v = ColorToRGB(c);
    const int R = GetRValue(v), G = GetGValue(v), B = GetBValue(v);
    const int mx = std::max({R, G, B}), mn = std::min({R, G, B});
    const int L = ((mx + mn) * kHLSMax + kRGBMax) / (2 * kRGBMax);
    int H, S;
    // Greys have no hue and get a placeholder. This branch also keeps black, white and a zero d
    // away from the divisions below.
    if (mx == mn) {
        S = 0;
        H = kUndefiniert;
    } else {
        if (L <= kHLSMax / 2) S = ((mx - mn) * kHLSMax + (mx + mn) / 2) / (mx + mn);
        else S = ((mx - mn) * kHLSMax + (2 * kRGBMax - mx - mn) / 2) / (2 * kRGBMax - mx - mn);
        const int d = mx - mn;
        const int Rd = ((mx - R) * (kHLSMax / 6) + d / 2) / d;
        const int Gd = ((mx - G) * (kHLSMax / 6) + d / 2) / d;
        const int Bd = ((mx - B) * (kHLSMax / 6) + d / 2) / d;
        // The largest channel picks the third of the circle: pure red gives 0, pure green 80, pure
        // blue 160.
        if (R == mx) H = Bd - Gd;
        else if (G == mx) H = kHLSMax / 3 + Rd - Bd;
        else H = 2 * kHLSMax / 3 + Gd - Rd;
        if (H < 0) H += kHLSMax;
        if (H > kHLSMax) H -= kHLSMax;
    }
    h = Word(H);
    l = Word(L);
    s = Word(S);
}

TColor HLSZuFarbe(Word h, Word l, Word s) {
    int R, G, B;
    if (s == 0) {
        // Whole-number steps lose a little: grey 128 has lightness 120 and comes back as 127.
        R = G = B = l * kRGBMax / kHLSMax;
    } else {
        const int m2 = l <= kHLSMax / 2 ? (l * (kHLSMax + s) + kHLSMax / 2) / kHLSMax : l + s - (l * s + kHLSMax / 2) / kHLSMax;
        const int m1 = 2 * l - m2;
        R = (HueZuRGB(m1, m2, h + kHLSMax / 3) * kRGBMax + kHLSMax / 2) / kHLSMax;
        G = (HueZuRGB(m1, m2, h) * kRGBMax + kHLSMax / 2) / kHLSMax;
        B = (HueZuRGB(m1, m2, h - kHLSMax / 3) * kRGBMax + kHLSMax / 2) / kHLSMax;
    }
    return RGB(std::clamp(R, 0, 255), std::clamp(G, 0, 255), std::clamp(B, 0, 255));
}

}  // namespace kv::detail

TqkShadowWindow::TqkShadowWindow(TComponent* AOwner) : TCustomControl(AOwner), FDesktop(std::make_unique<TBitmap>()) {
    FSide = csRight;
    FDesktop->SetPixelFormat(pf24bit);
    // Must start hidden, because SetBounds takes its copy only while the window is not visible.
    SetVisible(false);
    FCachedclr = 0;
    // A pop-up window above the others; nothing is erased under the copy.
    SetMessageHandler(WM_ERASEBKGND, [](TMessage& m) { m.Result = 0; });
    if (Application) SetParentWindow(Application->Handle());
}

TqkShadowWindow::TqkShadowWindow(TComponent* AOwner, TControlSide ControlSide) : TqkShadowWindow(AOwner) {
    FSide = ControlSide;
}

TqkShadowWindow::~TqkShadowWindow() {
    // Otherwise the control would later notify a window that no longer exists.
    if (FControl) FControl->RemoveFreeNotification(this);
}

void TqkShadowWindow::SetControl(TControl* Value) {
    if (FControl) FControl->RemoveFreeNotification(this);
    FControl = Value;
    if (!Value) return;
    Value->FreeNotification(this);
    // A control without a parent already has its position in screen co-ordinates.
    const TPoint o = Value->Parent() ? Value->ClientToScreen(Point(0, 0)) : Point(Value->Left(), Value->Top());
    // Hidden before SetBounds, which would otherwise keep the old picture. For a control of 200 ×
    // 100 at (50, 60) the right strip is 4 × 96 at (250, 64), the bottom one 200 × 4 at (54, 160),
    // which also covers the corner.
    Hide();
    const Integer w = Value->Width(), h = Value->Height();
    if (FSide == csRight) {
        if (h < 5) return;
        SetBounds(o.X + w, o.Y + 4, 4, h - 4);
    } else {
        if (w < 5) return;
        SetBounds(o.X + 4, o.Y + h, w, 4);
    }
    Show();
}

void TqkShadowWindow::Notification(TComponent* component, TOperation operation) {
    TCustomControl::Notification(component, operation);
    if (operation == opRemove && component == FControl) {
        // The control is being destroyed, so the pointer must go before anything uses it again.
        FControl = nullptr;
        Hide();
    }
}

void TqkShadowWindow::Paint() { Canvas().StretchDraw(Rect(0, 0, Width(), Height()), *FDesktop); }

void TqkShadowWindow::SetBounds(Integer ALeft, Integer ATop, Integer AWidth, Integer AHeight) {
    TCustomControl::SetBounds(ALeft, ATop, AWidth, AHeight);
    if (Visible() || !FDesktop) return;
    // What the shadowed control's window shows under the shadow (beyond it: the window's colour).
    TCustomForm* f = FControl ? GetParentForm(FControl) : nullptr;
    const TColor aussen = f ? f->Color() : clBtnFace;
    bool kopiert = false;
    if (f && Width() > 0 && Height() > 0) {
        const TPoint p = f->ScreenToClient(Point(Left(), Top()));
        kopiert = GrabControl(f, Bounds(p.X, p.Y, Width(), Height()), *FDesktop, true, aussen);
    }
    if (!kopiert) {
        FDesktop->SetPixelFormat(pf24bit);
        FDesktop->SetSize(std::max<Integer>(Width(), 0), std::max<Integer>(Height(), 0));
        FDesktop->Canvas().Brush().SetColor(aussen);
        FDesktop->Canvas().FillRect(Rect(0, 0, Width(), Height()));
    }
    // Abdunkeln addresses three bytes per pixel, so the format is set again whatever the copy left
    // behind.
    FDesktop->SetPixelFormat(pf24bit);
    Abdunkeln();
}

void TqkShadowWindow::Abdunkeln() {
    const Integer W = FDesktop->Width(), H = FDesktop->Height();
    auto pixel = [&](Integer x, Integer y, Integer d) {
        // The bytes lie in the order blue, green, red.
        Byte* p = FDesktop->ScanLine(y) + static_cast<size_t>(x) * 3;
        const TColor c = RGB(p[2], p[1], p[0]);
        Word h, l, s;
        // Remembers the last colour converted, which saves the conversion across runs of equal
        // pixels.
        if (Cardinal(c) == FCachedclr) {
            h = FCachedHue;
            l = FCachedLum;
            s = FCachedSat;
        } else {
            kv::detail::FarbeZuHLS(c, h, l, s);
            FCachedclr = Cardinal(c);
            FCachedHue = h;
            FCachedLum = l;
            FCachedSat = s;
        }
        // Dark pixels stay as they are.
        if (l < 58) return;
        const TColor neu = oGrafik ? oGrafik->Mixcolor_gc(kv::detail::HLSZuFarbe(h, l, s), clBlack, std::abs(d) / 150.0f)
                                   : kv::detail::HLSZuFarbe(h, l, s);
        p[0] = GetBValue(TColorRef(neu));
        p[1] = GetGValue(TColorRef(neu));
        p[2] = GetRValue(TColorRef(neu));
    };
    if (FSide == csRight) {
        // Away from the top, a strip 4 wide has d from -58 beside the control to -13 at the outer
        // edge, so the mixing share falls from about 0.39 to 0.09. The first rows leave out a
        // triangle and start weaker: d is -18 at (0, 0).
        for (Integer Y = 0; Y < H; ++Y)
            for (Integer X = 0; X < W && X <= Y; ++X) pixel(X, Y, Y <= W ? 15 * X + 10 * (W - Y) - 58 : 15 * X - 58);
    } else {
        for (Integer Y = 0; Y < H; ++Y)
            for (Integer X = Y; X <= W - Y - 1; ++X) {
                Integer d;
                // Both ends fade out. The 8 suits a strip 4 high: with W = 200, d at X = 196
                // equals the middle formula, and at X = 199 in row 0 it has fallen to -13.
                if (X <= H) d = 15 * Y + 10 * (H - X) - 58;
                else if (X >= W - H) d = -58 - 15 * (H - Y) - 15 * (W - X - 8);
                else d = 15 * Y - 58;
                pixel(X, Y, d);
            }
    }
}
