/*
 * Loads a flag picture, captures it and the map beneath it into pixel arrays, and lets it wave by
 * timer. Init has to come first, since it creates the still picture and the timer; loadADIF then
 * composes the control's picture, picks the wave parameters and fills Fl.F and Fl.Untergrund.
 * TimerStep checks the map's state and goes through Show to Frame, which bends Fl.F over
 * Fl.Untergrund in Fl.temppixels and shrinks the result into the control's picture. Frame also
 * counts the passes and calls NeueWellen when a wave set has run its time.
 */
#include "ui/reftables/flagge.h"
#include "ui/reftables/flaggen_rolle.h"

#include "core/settings/setups.h"
#include "foundation/ssobject.h"
#include "platform/rtl/sysutils.h"
#include "core/settings/setup_services.h"
#include "ui/layout/layout_basis.h"
#include "ui/widgets/qk_form.h"

#include <algorithm>
#include <cmath>

namespace kv::detail {

Integer FlaggeRnd(double x) { return static_cast<Integer>(std::nearbyint(x)); }

// Gives a wave more frames when the timer ticks faster than 150 ms, so its duration stays about
// the same: at 143 ms, 9 stays 9 (9.44 rounded) and 20 becomes 21. Interval 0 returns n and avoids
// the division by zero.
Integer FlaggePeriode(Integer n, Cardinal intervallMs) {
    if (intervallMs == 0 || intervallMs >= 150) return n;
    return FlaggeRnd(n * 150.0 / intervallMs);
}

// A tenth of the height, less one once that exceeds 2: 50 gives 5 and then 4, 20 stays at 2. The
// value enters both the control's height in loadADIF and the amplitude in Frame, so the wave fits
// its margin.
Integer FlaggeRand(Integer h) {
    Integer r = FlaggeRnd(h / 10.0);
    if (r > 2) --r;
    return r;
}

// Maps 0..6 to themselves and 8..13 to -1..-6; 0 and 7 both give 0, an upright wave. Frame divides
// by the result and therefore tests for 0.
Integer FlaggeVersatz(Integer n) {
    if (n < 7) return n;
    if (n > 7) return 7 - n;
    return 0;
}

}  // namespace kv::detail

using kv::detail::FlaggeRnd;

namespace {

constexpr double kZweiPi = 6.283185308;
constexpr TColor kTransparent = 0x02121212;

TColor AusQuad(const Byte* p) { return static_cast<TColor>(p[2] | (p[1] << 8) | (p[0] << 16)); }
void InQuad(Byte* p, TColor c) {
    p[0] = static_cast<Byte>((c >> 16) & 0xFF);
    p[1] = static_cast<Byte>((c >> 8) & 0xFF);
    p[2] = static_cast<Byte>(c & 0xFF);
    p[3] = 255;
}

// The pixels of a 32-bit bitmap into a column-first array (at most the array's size).
void LiesPixel(const TBitmap& b, std::vector<TColor>& ziel, Integer& w, Integer& h) {
    // The bitmap has to be pf32bit, as the step of 4 bytes relies on it, and ziel has to hold
    // kSpalten * kZeilen entries. Cells beyond the returned w and h keep their old values.
    w = std::min(b.Width(), TFlagge::kSpalten);
    h = std::min(b.Height(), TFlagge::kZeilen);
    for (Integer r = 1; r <= h; ++r) {
        const Byte* zeile = b.ScanLine(r - 1);
        for (Integer c = 1; c <= w; ++c) ziel[TFlagge::TFl::I(c, r)] = AusQuad(zeile + 4 * (c - 1));
    }
}

}  // namespace

TFlagge::TFlagge(TComponent* AOwner) : TImage(AOwner) {
    const size_t n = size_t(kSpalten) * kZeilen;
    Fl.F.assign(n, 0);
    Fl.Untergrund.assign(n, 0);
    Fl.temppixels.assign(n, 0);
    Fl.colorfaktor.assign(n, 1.0f);
    Fl.wellenversatz.assign(n, 0.0);
    Fl.gezeichnet.assign(n, false);
    Fl.maxrealspalten.assign(kZeilen + 1, 0);
}

TFlagge::~TFlagge() {
    // The timer has no owner, so it is freed here, and first, because its event calls TimerStep on
    // this object.
    delete FTimer;
    FTimer = nullptr;
    tempbmp.reset();
    dbf.reset();
    // The still picture is a sibling: while the parent is being freed it may be gone already.
    if (TWinControl* p = Parent(); flaggeimage && p)
        for (Integer i = 0; i < p->ControlCount(); ++i)
            if (p->Controls(i) == flaggeimage) flaggeimage->SetVisible(false);
}

// Scales a design size by asking the form what 100 becomes: if the answer is 150, Skal(40) is 60.
// Without a TqkForm above the control x comes back unchanged.
double TFlagge::Skal(double x) const {
    auto* f = dynamic_cast<TqkForm*>(GetParentForm(const_cast<TFlagge*>(this)));
    if (!f) return x;
    const enumFarbschema fs = LayoutObjekt().Farbschema();
    const bool alt = fs == eFarbschemaKV2 || fs == eFarbschemaBuntKV5 || fs == eFarbschemaNachtKV5 || fs == eFarbschemaKontrastKV5;
    return x * f->Wert2ScreenX(100, alt ? eFontFaktorNo : eFontFaktorFont) / 100.0;
}

void TFlagge::Init(TWinControl* parent, IFlaggeKarte* karte, bool mitSchatten_, bool LEFlagge_, TPopupMenu* menue) {
    ownerkarte = karte;
    flaggemenue = menue;
    SetParent(parent);
    SetTransparent(false);
    SetVisible(false);
    flaggeimage = new TImage(Owner());
    flaggeimage->SetParent(parent);
    flaggeimage->SetStretch(false);
    flaggeimage->SetAutoSize(false);
    flaggeimage->SetVisible(false);
    flaggeimage->OnMouseDown = [this](TObject*, TMouseButton b, TShiftState s, Integer x, Integer y) { MouseDown(b, s, x, y); };
    wellenrandoben = wellenrandunten = 4;
    randschatten = 6;
    LEFlagge = LEFlagge_;
    ASkal = LEFlagge ? 3 : 1;
    // Displacement from which Frame lets columns collapse: 3.3 scaled to the screen, times ASkal,
    // so 9.9 for a QSO-entry flag at screen factor 1.
    sgrenze_verschlucken = static_cast<float>(ASkal * Skal(3.3));
    mitSchatten = mitSchatten_;
    FTimer = new TTimer(nullptr);
    FTimer->SetInterval(143);
    FTimer->SetEnabled(false);
    FTimer->OnTimer = [this](TObject*) { TimerStep(); };
}

void TFlagge::MouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) {
    TImage::MouseDown(Button, Shift, X, Y);
    if (Button == mbRight && flaggemenue) flaggemenue->Popup(X + Left(), Y + Top());
}

TPoint TFlagge::Platz(Integer x, Integer y, Integer w, Integer h) const {
    if (x != -1 || y != -1) return {x, y};
    TImage* bild = ownerkarte ? ownerkarte->_GetKarteImage() : nullptr;
    if (!bild) return {0, 0};
    TWinControl* p = bild->Parent();
    // On a map that fills its parent the flag starts at a third of the free space: 900 wide with a
    // control of 81 gives (900 - 81) / 3 = 273. The maximum with 0 holds an oversized flag at the
    // edge.
    if (p && bild->Align() == alClient)
        return {std::max(0, FlaggeRnd((p->Width() - w) / 3.0)), std::max(0, FlaggeRnd((p->Height() - h) / 3.0))};
    return {(bild->Width() - w) / 2, (bild->Height() - h) / 2};
}

void TFlagge::Platzhalter(TBitmap& b, Integer w, Integer h) {
    b.SetPixelFormat(pf32bit);
    b.SetSize(w, h);
    const bool nacht = LayoutObjekt().Farbschema() == eFarbschemaNachtKV7;
    TCanvas& c = b.Canvas();
    c.Brush().SetColor(nacht ? static_cast<TColor>(0x02B8ADAD) : clWhite);
    c.Pen().SetColor(nacht ? static_cast<TColor>(0x020DC61F) : clRed);
    c.Pen().SetWidth(6);
    c.Pen().SetStyle(psSolid);
    c.FillRect(Rect(0, 0, w, h));
    c.Rectangle(0, 0, w, h);
    String call;
    if (oSetups) {
        const auto& akt = SetupHooks().AktProjekt;
        call = oSetups->GetGlobCall(false, false, akt ? akt() : nullptr);
    }
    c.Font().SetName(u"Arial");
    c.Font().SetStyle(fsBold);
    c.Font().SetColor(nacht ? clWhite : clBlack);
    // The text starts at three quarters of the height and shrinks in proportion if it is wider
    // than four fifths of the box: in 100 x 50, height 37 with a text 160 wide becomes 37 * 80 /
    // 160 = 18.
    Integer fh = h * 3 / 4;
    c.Font().SetHeight(-fh);
    const Integer tw = c.TextWidth(call);
    if (tw > w * 4 / 5 && tw > 0) c.Font().SetHeight(-std::max<Integer>(1, fh * (w * 4 / 5) / tw));
    c.Brush().SetStyle(bsClear);
    c.TextOut((w - c.TextWidth(call)) / 2, (h - c.TextHeight(call)) / 2, call);
}

void TFlagge::loadADIF(Integer x, Integer y, Integer adif) {
    const double k = std::min(Skal(1), 3.0);
    animiert = true;
    if (!ownerkarte || !ownerkarte->zeigeflagge()) return;
    try {
        if (!dbf) dbf = FlaggenBilder().NeueFlaggenBilder();
        // The requested number is kept even if the store lacks it, so a later call with -1 looks
        // for it again; just the local a falls to 0, which selects the placeholder.
        if (adif != -1) iadifnr = adif;
        Integer a = iadifnr;
        if (!dbf || (dbf->ADIF() != a && !dbf->FindeMitADIF(a))) a = 0;
        SetVisible(true);
        // Under an invisible parent the control is merely moved; nothing is loaded or captured
        // until a later call.
        if (!Visible() || (Parent() && !Parent()->Visible())) {
            const TPoint p = Platz(x, y, Width(), Height());
            SetBounds(p.X, p.Y, Width(), Height());
            return;
        }
        TBitmap& still = flaggeimage->Picture().Bitmap();
        Integer h = 0, w = 0;
        bool bild = a != 0 && dbf->LadeInBMP(still);
        if (bild && still.Height() > 0 && still.Width() > 0) {
            if (k > 1) {
                TBitmap work;
                work.Assign(still);
                still.SetSize(FlaggeRnd(work.Width() * k), FlaggeRnd(work.Height() * k));
                still.Canvas().StretchDraw(Rect(0, 0, still.Width(), still.Height()), work);
            }
            // The height is fixed at 50 times k and the width follows the picture's proportions:
            // 300 x 200 at k = 1 gives h = 50 and w = 300 * 50 / 200 = 75.
            h = FlaggeRnd(k * 50);
            w = FlaggeRnd(double(still.Width()) * h / still.Height());
            // The frames work on the flag as shown: a picture of another height than the shown
            // one would otherwise wave only in part.
            FHoehe = h;
            FBreite = w;
            flaggeimage->SetTransparent(false);
        } else {
            bild = false;
            FHoehe = FlaggeRnd(k * 50);
            FBreite = FlaggeRnd(k * 100);
            flaggeimage->SetTransparent(true);
            Platzhalter(still, FBreite, FHoehe);
            h = FHoehe;
            w = FBreite;
        }
        wellenrandoben = wellenrandunten = kv::detail::FlaggeRand(h);

        // Adds room for the wave above and below and for the shadow at the right and bottom: 75 x
        // 50 with margins of 4 becomes 81 x 64.
        const Integer cw = w + randschatten, ch = h + wellenrandoben + wellenrandunten + randschatten;
        const TPoint p = Platz(x, y, cw, ch);
        SetBounds(p.X, p.Y, cw, ch);
        flaggeimage->SetBounds(p.X, p.Y + wellenrandoben, w, h);
        TBitmap& b = Picture().Bitmap();
        b.SetPixelFormat(pf32bit);
        b.SetSize(cw, ch);
        TCanvas& c = b.Canvas();
        c.Brush().SetColor(Parent() ? Parent()->Color() : clWhite);
        c.FillRect(Rect(0, 0, cw, ch));
        if (TImage* karte = ownerkarte->_GetKarteImage()) {
            TBitmap& kb = karte->Picture().Bitmap();
            const Integer dx = Left() - karte->Left(), dy = Top() - karte->Top();
            c.CopyRect(Rect(0, 0, cw, ch), kb.Canvas(), Rect(dx, dy, dx + cw, dy + ch));
        }
        c.StretchDraw(Rect(0, wellenrandoben, w, wellenrandoben + h), still);

        // Wave state.
        Fl.AlteZeitDehnungZeile1 = T(9 + R(8));
        Fl.AlteZeitDehnungZeile2 = T(20 + R(8));
        Fl.AlteXDehnungZeile1 = FlaggeRnd(Skal(40 + R(8))) * ASkal;
        Fl.AlteXDehnungZeile2 = FlaggeRnd(Skal(52 + R(8))) * ASkal;
        // Old and current set start out equal, so the front that Frame moves across the flag
        // brings no change of period or wave length during the first set.
        Fl.AktuelleZeitDehnungZeile1 = Fl.AlteZeitDehnungZeile1;
        Fl.AktuelleZeitDehnungZeile2 = Fl.AlteZeitDehnungZeile2;
        Fl.AktuelleXDehnungZeile1 = Fl.AlteXDehnungZeile1;
        Fl.AktuelleXDehnungZeile2 = Fl.AlteXDehnungZeile2;
        Fl.AlterZeitdurchgangZeile = Fl.AktuellerZeitdurchgangZeile = 0;
        Fl.AlterSpaltenVersatz = 0;
        Fl.LetzterZeitdurchgangZeile = GesamterZeitDurchgang;
        Fl.NeustartZeitdurchgangZeile = T(10 + R(50)) * ASkal;
        Fl.AktuellerSpaltenversatz = kv::detail::FlaggeVersatz(R(14));

        // The captures need the finished picture and the final bounds, so they come last. A
        // QSO-entry flag keeps its first background; otherwise a load that gets this far takes a
        // fresh one.
        ErfasseF();
        if (!(LEFlagge && Fl.untergrundgeladen)) ErfasseUntergrund();
    } catch (const Exception&) {
        // Graphics errors leave the last image; the line says what failed.
        ProtokolliereAusnahme(u"TFlagge.loadADIF");
    }
}

void TFlagge::ErfasseF() {
    TBitmap gross;
    gross.SetPixelFormat(pf32bit);
    gross.SetSize(Width() * ASkal, Height() * ASkal);
    if (ASkal == 1) gross.Canvas().Draw(0, 0, Picture().Bitmap());
    else {
        gross.Canvas().SetStretchBltMode(HALFTONE);
        gross.Canvas().StretchDraw(Rect(0, 0, gross.Width(), gross.Height()), Picture().Bitmap());
    }
    LiesPixel(gross, Fl.F, fBreite_, fHoehe_);
    Fl.temppixels = Fl.F;
}

void TFlagge::ErfasseUntergrund() {
    TImage* karte = ownerkarte ? ownerkarte->_GetKarteImage() : nullptr;
    const TColor grund = Parent() ? static_cast<TColor>(ColorToRGB(Parent()->Color())) : clWhite;
    std::fill(Fl.Untergrund.begin(), Fl.Untergrund.end(), grund);
    if (karte) {
        TBitmap& kb = karte->Picture().Bitmap();
        TBitmap gross;
        gross.SetPixelFormat(pf32bit);
        gross.SetSize(kb.Width() * ASkal, kb.Height() * ASkal);
        gross.Canvas().StretchDraw(Rect(0, 0, gross.Width(), gross.Height()), kb);
        const Integer w = std::min(Width() * ASkal, kSpalten), h = std::min(Height() * ASkal, kZeilen);
        for (Integer j = 1; j <= h; ++j) {
            // Turns the control's row into a row of the enlarged map: with ASkal 3, Top() 20 and
            // the map at 5, j = 1 gives 60 + 0 - 15 = 45. Cells outside the map keep the parent's
            // colour from the fill above.
            const Integer y = ASkal * Top() + j - 1 - ASkal * karte->Top();
            if (y < 0 || y >= gross.Height()) continue;
            const Byte* zeile = gross.ScanLine(y);
            for (Integer i = 1; i <= w; ++i) {
                const Integer x = ASkal * Left() + i - 1 - ASkal * karte->Left();
                if (x < 0 || x >= gross.Width()) continue;
                Fl.Untergrund[TFl::I(i, j)] = AusQuad(zeile + 4 * x);
            }
        }
    }
    Fl.untergrundgeladen = true;
}

void TFlagge::reload(Integer adif) {
    if (zentriert) loadADIF(-1, -1, adif);
    else loadADIF(Left(), Top(), adif);
}

void TFlagge::EnableFlaggeTimer(bool an) {
    if (FTimer) FTimer->SetEnabled(an);
}
bool TFlagge::IsEnabled() const { return FTimer && FTimer->Enabled(); }

void TFlagge::TimerStep() {
    if (ownerkarte && ownerkarte->GetOwner() && Visible() && !ownerkarte->stopflaggen()) {
        const bool eigene = ownerkarte->hatDxFlagge();
        TControl* op = ownerkarte->OwnerPanel();
        if ((eigene && op && op->Visible()) || (!eigene && !ownerkarte->czeichneDL() && ownerkarte->czeichneFlaggend())) Show();
    }
    // Checked after drawing, so the tick that finds animiert off can still show the still picture
    // before the timer stops.
    if (!animiert) EnableFlaggeTimer(false);
}

void TFlagge::Show() {
    if (LEFlagge && flaggeimage) {
        auto* f = dynamic_cast<TqkForm*>(GetParentForm(this));
        // The still picture's font remembers the resolution last used. It is updated before the
        // reload, otherwise the next tick would reload again.
        if (f && f->PixelsPerInch() != flaggeimage->Font().PixelsPerInch()) {
            flaggeimage->Font().SetPixelsPerInch(f->PixelsPerInch());
            reload(-1);
            return;
        }
    }
    if (animiert) Frame();
    else if (flaggeimage) flaggeimage->SetVisible(true);
}

TColor TFlagge::Schattiere(TColor c, Integer col, Integer r, double l) {
    (void)col, (void)r;
    Integer rot = c & 0xFF, gruen = (c >> 8) & 0xFF, blau = (c >> 16) & 0xFF;
    const bool weiss = rot == 255 && gruen == 255 && blau == 255;
    rot = std::clamp(FlaggeRnd(rot * l), 0, 255);
    gruen = std::clamp(FlaggeRnd(gruen * l), 0, 255);
    blau = std::clamp(FlaggeRnd(blau * l), 0, 255);
    // White gets a cool tint in the shade: at l = 0.8 the channels are 204, then red becomes 204 -
    // 51 / 5 = 194 and blue 204 + 51 / 3 = 221. At l = 1 the differences are 0 and white stays
    // white.
    if (weiss) {
        rot -= (255 - rot) / 5;
        blau += (255 - blau) / 3;
    }
    return static_cast<TColor>((c & 0x0F000000) | rot | (gruen << 8) | (blau << 16));
}

void TFlagge::Frame() {
    // Drops a frame that begins while another is running, since both would write the same arrays
    // and counters. The mark is cleared after the catch, so a caught graphics error does not block
    // later frames.
    if (InFlagge) return;
    InFlagge = true;
    try {
        const Integer s = 3;
        // The two sines together reach at most a1 + a2 = t, and adding t keeps the target row from
        // falling below r. A margin of 4 gives 3 * 4 / 2 = 6 and t = 12, so a row lands 0 to 24
        // rows lower; a flag 50 high with a shadow of 6 covers 24 + 150 + 6 = 180 rows.
        const Integer a1 = (s * wellenrandoben) / 2, a2 = a1;
        const Integer t = a1 + a2;
        const Integer d = mitSchatten ? randschatten : 0;
        const Integer zeilen = std::min(2 * t + s * FHoehe + d, kZeilen);
        Integer spalten = s * FBreite + d;
        if (spalten - d > kSpalten) spalten = kSpalten - d;
        spalten = std::min(spalten, kSpalten);
        letzteSpalten = spalten;
        letzteZeilen = zeilen;
        const Integer nutz = spalten - d;

        // The whole work area starts as the background (the shadow strip and what lies beyond
        // the flag included).
        const Integer flaecheC = std::min(std::max(spalten, s * Width()), kSpalten);
        const Integer flaecheR = std::min(std::max(zeilen, s * Height()), kZeilen);
        for (Integer c = 1; c <= flaecheC; ++c)
            for (Integer r = 1; r <= flaecheR; ++r) {
                const size_t i = TFl::I(c, r);
                Fl.wellenversatz[i] = 0;
                Fl.gezeichnet[i] = false;
                Fl.colorfaktor[i] = 1.0f;
                Fl.temppixels[i] = Fl.Untergrund[i];
            }
        // These values are divisors below. Before the first loadADIF they are 0, and the frame
        // then consists of background cells alone.
        const bool alles = Fl.AktuelleZeitDehnungZeile1 && Fl.AktuelleZeitDehnungZeile2 && Fl.AktuelleXDehnungZeile1 &&
                           Fl.AktuelleXDehnungZeile2 && Fl.AlteZeitDehnungZeile1 && Fl.AlteZeitDehnungZeile2 &&
                           Fl.AlteXDehnungZeile1 && Fl.AlteXDehnungZeile2;
        if (alles && zeilen > 0 && nutz > 0) {
            const double p1 = double(Fl.AktuellerZeitdurchgangZeile) / Fl.AktuelleZeitDehnungZeile1;
            const double p2 = double(Fl.AktuellerZeitdurchgangZeile) / Fl.AktuelleZeitDehnungZeile2;
            const double q1 = double(Fl.AlterZeitdurchgangZeile) / Fl.AlteZeitDehnungZeile1;
            const double q2 = double(Fl.AlterZeitdurchgangZeile) / Fl.AlteZeitDehnungZeile2;
            // Row 1, then the rows below shifted by their slant.
            for (Integer c = 1; c <= nutz; ++c) {
                // The current set enters from the left, one column further per frame; beyond that
                // front the old set runs on with its own counter. The phase is time over period
                // minus column over wave length, so the crests travel to the right.
                const bool neu = c <= Fl.AktuellerZeitdurchgangZeile;
                Fl.wellenversatz[TFl::I(c, 1)] =
                    neu ? a1 * std::sin(kZweiPi * (p1 - double(c) / Fl.AktuelleXDehnungZeile1)) +
                              a2 * std::sin(kZweiPi * (p2 - double(c) / Fl.AktuelleXDehnungZeile2))
                        : a1 * std::sin(kZweiPi * (q1 - double(c) / Fl.AlteXDehnungZeile1)) +
                              a2 * std::sin(kZweiPi * (q2 - double(c) / Fl.AlteXDehnungZeile2));
            }
            for (Integer r = 2; r <= zeilen; ++r)
                for (Integer c = 1; c <= nutz; ++c) {
                    const Integer v = c <= Fl.AktuellerZeitdurchgangZeile ? Fl.AktuellerSpaltenversatz : Fl.AlterSpaltenVersatz;
                    // Shifts the wave of row 1 by one column per v rows: v = 3 moves row 4 by 1
                    // and row 7 by 2, v = -3 moves them to the left. Cells the shift does not
                    // reach keep displacement 0 from the reset.
                    const Integer ziel = v == 0 ? c : c + (r - 1) / v;
                    if (ziel < 1 || ziel > spalten) continue;
                    Fl.wellenversatz[TFl::I(ziel, r)] = Fl.wellenversatz[TFl::I(c, 1)];
                }
            // The frame reads the captured picture within what was captured.
            auto quelle = [&](const std::vector<TColor>& v, Integer c, Integer r) {
                c = std::clamp(c, 1, std::max(1, fBreite_));
                r = std::clamp(r, 1, std::max(1, fHoehe_));
                return v[TFl::I(c, r)];
            };
            for (Integer r = 1; r <= zeilen; ++r) {
                Integer ziel = 1;
                for (Integer c = 1; c <= nutz; ++c) {
                    const double W = Fl.wellenversatz[TFl::I(c, r)];
                    // Where the wave is high, a column is laid over the one before it, which
                    // narrows the flag there. ziel 5 goes back to 4, is written and returns to 5,
                    // so a run of such columns shares column 4.
                    if (std::abs(W) >= sgrenze_verschlucken && ziel > 1) --ziel;
                    double e = 0;
                    bool fallend = false, steigend = false;
                    if (c > 1) {
                        const double Wv = Fl.wellenversatz[TFl::I(c - 1, r)];
                        if (Wv > W + 0.1) {
                            fallend = true;
                            e = Wv - W;
                        } else if (c < nutz && W > Wv + 0.1) {
                            steigend = true;
                            e = W - Wv;
                        }
                    }
                    const Integer o = FlaggeRnd(W);
                    const Integer zr = r + o + t;
                    const double vorher = ziel > 1 ? Fl.colorfaktor[TFl::I(ziel - 1, std::clamp(zr, 1, kZeilen))] : 1.0;
                    if (zr >= 1 && zr <= zeilen && ziel <= spalten) {
                        const size_t zi = TFl::I(ziel, zr);
                        if (r <= s * FHoehe) {
                            // The shade continues from the target cell to the left. With fallend a
                            // step of 1.2 takes off 1.2 / 60 = 0.02, with steigend it adds 1.2 /
                            // 30 = 0.04. Level columns hold the shade after column 30 and are
                            // unshaded before it; the clamp limits the darkening to 0.75.
                            double l = 1.0;
                            if (fallend || steigend) {
                                if (fallend) l = vorher - e / (20.0 * s);
                                else if (c >= 2 && vorher != 0) l = vorher + e / (10.0 * s);
                            } else if (c > 10 * s) {
                                l = vorher;
                            }
                            l = std::clamp(l, 0.75, 1.0);
                            Fl.colorfaktor[zi] = static_cast<float>(l);
                            // The captured picture begins with the wave margin, hence the offset
                            // t: with ASkal 3 and a margin of 4, row 1 of the flag is read from
                            // captured row 13.
                            Fl.temppixels[zi] = Schattiere(quelle(Fl.F, c, r + t), c, r, l);
                        } else if (mitSchatten) {
                            Fl.temppixels[zi] = Schattiere(quelle(Fl.Untergrund, ziel, zr), c, r, 0.9);
                        }
                        // Also set for rows below the flag when there is no shadow, so the gap
                        // filling leaves their background alone.
                        Fl.gezeichnet[zi] = true;
                    }
                    Fl.maxrealspalten[std::min(r, kZeilen)] = ziel;
                    ++ziel;
                }
            }
            // Gap filling.
            for (Integer r = 1; r <= zeilen; ++r)
                for (Integer c = 2; c <= std::min(Fl.maxrealspalten[r], std::min(spalten, kSpalten) - 1); ++c) {
                    const size_t i = TFl::I(c, r);
                    if (Fl.gezeichnet[i]) continue;
                    const size_t li = TFl::I(c - 1, r), re = TFl::I(c + 1, r);
                    // From row 2 * t on, 24 with a margin of 4, a cell lies below the reach of the
                    // wavy upper edge, so one drawn neighbour (left, right, then above) is enough.
                    // Higher up both sides must be drawn, otherwise the fill would smear the edge
                    // into the background.
                    if (r >= 2 * t) {
                        if (Fl.gezeichnet[li]) Fl.temppixels[i] = Fl.temppixels[li];
                        else if (Fl.gezeichnet[re]) Fl.temppixels[i] = Fl.temppixels[re];
                        else if (r > 1 && Fl.gezeichnet[TFl::I(c, r - 1)]) Fl.temppixels[i] = Fl.temppixels[TFl::I(c, r - 1)];
                        else continue;
                    } else if (Fl.gezeichnet[li] && Fl.gezeichnet[re]) {
                        Fl.temppixels[i] = Fl.temppixels[li];
                    } else {
                        continue;
                    }
                    // Lets the next column copy from this cell, so a wide gap closes from left to
                    // right.
                    Fl.gezeichnet[i] = true;
                }
        }
        // Into the work bitmap, reduced into the control's picture.
        if (!tempbmp) tempbmp = std::make_unique<TBitmap>();
        tempbmp->SetPixelFormat(pf32bit);
        tempbmp->SetSize(s * Width(), s * Height());
        const Integer bw = std::min(tempbmp->Width(), kSpalten), bh = std::min(tempbmp->Height(), kZeilen);
        for (Integer r = 1; r <= bh; ++r) {
            Byte* zeile = tempbmp->ScanLine(r - 1);
            for (Integer c = 1; c <= bw; ++c) InQuad(zeile + 4 * (c - 1), Fl.temppixels[TFl::I(c, r)]);
        }
        TBitmap& b = Picture().Bitmap();
        b.Canvas().SetStretchBltMode(HALFTONE);
        b.Canvas().StretchDraw(Rect(0, 0, Width(), Height()), *tempbmp);
        Invalidate();

        ++GesamterZeitDurchgang;
        ++Fl.AktuellerZeitdurchgangZeile;
        ++Fl.AlterZeitdurchgangZeile;
        // A set with a life of 30 that began at pass 100 is replaced when the total reaches 131.
        // The check follows the increments because NeueWellen takes over the counters.
        if (Fl.NeustartZeitdurchgangZeile + Fl.LetzterZeitdurchgangZeile < GesamterZeitDurchgang) NeueWellen(false, s);
    } catch (const Exception&) {
        // Graphics errors leave the last image; the line says what failed.
        ProtokolliereAusnahme(u"TFlagge.Frame");
    }
    InFlagge = false;
}

void TFlagge::NeueWellen(bool, Integer s) {
    Fl.AlteZeitDehnungZeile1 = Fl.AktuelleZeitDehnungZeile1;
    Fl.AlteZeitDehnungZeile2 = Fl.AktuelleZeitDehnungZeile2;
    Fl.AlteXDehnungZeile1 = Fl.AktuelleXDehnungZeile1;
    Fl.AlteXDehnungZeile2 = Fl.AktuelleXDehnungZeile2;
    Fl.AktuelleZeitDehnungZeile1 = T(9 + R(8));
    Fl.AktuelleZeitDehnungZeile2 = T(20 + R(8));
    Fl.AktuelleXDehnungZeile1 = FlaggeRnd(s * Skal(40 + R(8)));
    Fl.AktuelleXDehnungZeile2 = FlaggeRnd(s * Skal(52 + R(8)));
    Fl.LetzterZeitdurchgangZeile = GesamterZeitDurchgang;
    // The old waves go on at the phase they had reached, while the current counter starts at 1, so
    // in the next frame just column 1 follows the new set.
    Fl.AlterZeitdurchgangZeile = Fl.AktuellerZeitdurchgangZeile;
    Fl.AktuellerZeitdurchgangZeile = 1;
    // At 143 ms T turns 10..59 into 10..62, so with s = 3 a set lives 30 to 186 frames.
    Fl.NeustartZeitdurchgangZeile = T(10 + R(50)) * s;
    Fl.AlterSpaltenVersatz = Fl.AktuellerSpaltenversatz;
    Fl.AktuellerSpaltenversatz = kv::detail::FlaggeVersatz(R(14));
}
