/*
 * Converts between design units, counted at 96 per inch, and screen pixels, and scales forms and
 * fits them to their screen. InitHighDPI picks SkalMode from the DPI awareness of the process, and
 * nearly everything else branches on it. getBildschirmAufloesung supplies the resolution for a
 * form, while the form's own flags tell whether the window layer or ScaleForm has scaled it.
 * ScaleForm passes every form on to RescaleForm, which enlarges, shrinks or cuts it by the space
 * on the screen.
 */
#include "ui/widgets/winskal.h"

#include "foundation/global_routines.h"
#include "foundation/lifetime.h"
#include "foundation/screen_service.h"
#include "foundation/ssobject.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/dbgrids.h"
#include "platform/vcl/richedit.h"
#include "platform/vcl/toolbar.h"
#include "ui/widgets/dpi_awareness.h"
#include "ui/widgets/kleine_controls.h"
#include "ui/widgets/qk_form.h"
#include "ui/widgets/qk_nachbarn.h"

#include <algorithm>
#include <cmath>
#include <vector>

ToWinskal* oWinskal = nullptr;

ToWinskal& Winskal() { return Gestartet(oWinskal, "ToWinskal"); }

namespace kv::detail {

TWinskalSystem& WinskalSystem() {
    static TWinskalSystem s;
    return s;
}

namespace {
// The product is formed in double, so large coordinates cannot overflow, and a zero divisor
// returns the value unchanged. Example: 15 at 125/100 is 18.75 and becomes 19.
Integer Mal(Integer v, Integer m, Integer d) { return d == 0 ? v : RundeGerade(static_cast<double>(v) * m / d); }

// Scales the height rather than the size, so a negative font height keeps its sign.
void SkaliereFont(TFont& f, Integer m, Integer d) { f.SetHeight(Mal(f.Height(), m, d)); }
}  // namespace

void SkaliereKinder(TWinControl* w, Integer m, Integer d) {
    // With alignment active each SetBounds could move siblings that are already scaled or still
    // waiting; the controls are aligned once at the end.
    w->DisableAlign();
    for (Integer i = 0; i < w->ControlCount(); ++i) {
        TControl* c = w->Controls(i);
        c->SetBounds(Mal(c->Left(), m, d), Mal(c->Top(), m, d), Mal(c->Width(), m, d), Mal(c->Height(), m, d));
        // A control that uses its parent's font gets the change from there; scaling it here too
        // would apply the factor twice.
        if (!c->ParentFont()) SkaliereFont(c->Font(), m, d);
        if (auto* wc = dynamic_cast<TWinControl*>(c)) SkaliereKinder(wc, m, d);
    }
    w->EnableAlign();
}

void SkaliereControl(TControl* c, Integer m, Integer d) {
    // Factors that are not positive, or that are equal, leave the control alone.
    if (!c || m <= 0 || d <= 0 || m == d) return;
    if (auto* f = dynamic_cast<TCustomForm*>(c)) {
        // A form is scaled by its client area: its frame does not grow with the factor, and its
        // position on the screen is kept.
        f->SetClientSize(Mal(f->ClientWidth(), m, d), Mal(f->ClientHeight(), m, d));
    } else {
        c->SetBounds(Mal(c->Left(), m, d), Mal(c->Top(), m, d), Mal(c->Width(), m, d), Mal(c->Height(), m, d));
    }
    SkaliereFont(c->Font(), m, d);
    if (auto* w = dynamic_cast<TWinControl*>(c)) SkaliereKinder(w, m, d);
}

}  // namespace kv::detail

using kv::detail::WinskalSystem;

// In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
Integer RundeGerade(double v) { return static_cast<Integer>(std::nearbyint(v)); }

bool IsPerMonitorAware(bool anfordern) {
    // A function set in WinskalSystem takes the place of the query to the process; IsSystemAware
    // works the same way.
    return WinskalSystem().PerMonitorAware ? WinskalSystem().PerMonitorAware(anfordern)
                                           : ProcessPerMonitorDpiAware(anfordern);
}

bool IsSystemAware(bool anfordern) {
    return WinskalSystem().SystemAware ? WinskalSystem().SystemAware(anfordern) : ProcessSystemDpiAware(anfordern);
}

ToWinskal::ToWinskal() {
    GlobFontScaleVonWindows = true;
    InitHighDPI();
}

void ToWinskal::InitHighDPI() {
    SkalMode = eSkalModeNone;
    // Per-monitor awareness is tried first and system awareness only if that fails. With neither,
    // the mode stays at eSkalModeNone.
    if (IsPerMonitorAware(true))
        SkalMode = eSkalModeWin10;
    else if (IsSystemAware(true))
        SkalMode = eSkalModeWin7;
}

Integer ToWinskal::getBildschirmAufloesungDC() {
    if (WinskalSystem().SystemDpi) return WinskalSystem().SystemDpi();
    return Screen ? Screen->PixelsPerInch() : ScreenPixelsPerInch;
}

bool ToWinskal::IstSkaliert(TqkForm* f) const { return f && (f->Scaled() || f->Form_origscaled); }

// Wider than IstSkaliert: it also covers forms that ScaleForm has marked. The conversions apply a
// resolution only to forms that pass this test.
bool ToWinskal::IstBeruehrt(TqkForm* f) const {
    return f && (IstSkaliert(f) || f->Form_warscaled || f->Form_neuscaled);
}

Integer ToWinskal::getBildschirmAufloesung(TqkForm* f) {
    Integer dpi;
    // Only a scaled form in Win10 mode has a resolution of its own, either the one Skal10 has
    // marked as set or that of its monitor. All others use the system's.
    if (!f || !IstSkaliert(f) || SkalMode != eSkalModeWin10)
        dpi = getBildschirmAufloesungDC();
    else if (f->Form_dpiwurdegesetzt)
        dpi = f->PixelsPerInch();
    else if (WinskalSystem().MonitorDpi)
        dpi = WinskalSystem().MonitorDpi(f);
    else {
        // The monitor is found through the window handle, which has to exist first.
        f->HandleNeeded();
        TMonitor* m = Screen ? Screen->MonitorFromWindow(f->Handle()) : nullptr;
        dpi = m ? m->PixelsPerInch : ScreenPixelsPerInch;
    }
    // Keeps the result of the latest request, whichever form it was for.
    Bildschirmaufloesung = dpi;
    return dpi;
}

bool ToWinskal::vergroessert(TqkForm* f) { return getBildschirmAufloesung(f) > 96; }

bool ToWinskal::Skal10(TqkForm* f, bool ppianpassungwennaufhauptwin) {
    if (!f) return false;
    // The state is noted before the resolution is taken over, so IstSkaliert still knows it later.
    f->Form_origscaled = f->Scaled();
    if (ppianpassungwennaufhauptwin) {
        auto* haupt = dynamic_cast<TqkForm*>(oProgrammFkt ? oProgrammFkt->GetHauptSkalForm() : nullptr);
        if (haupt) f->ScaleForPPI(haupt->PixelsPerInch());
        // From here on getBildschirmAufloesung trusts the form's own resolution. The mark is set
        // even when no main form was found.
        f->Form_dpiwurdegesetzt = true;
    }
    return f->Scaled();
}

Integer ToWinskal::Wert2ScreenX(Integer i, TqkForm* f, bool schrift, enumFontFaktor eFontFaktor, TCanvas* fontowner) {
    if (!f) f = dynamic_cast<TqkForm*>(Application ? Application->MainForm() : nullptr);
    if (!f) return i;
    // Remembered for Screen2WertX, which treats a form that has never been shown differently.
    if (f->Showing()) f->Form_showausgeloest = true;
    Integer v = i;
    // A form that nobody has scaled keeps its design units; only the font factor at the end still
    // applies.
    if (IstBeruehrt(f)) {
        Integer dpi = getBildschirmAufloesung(f);
        if (dpi == 96) {
            v = i;
        } else if (SkalMode == eSkalModeWin7) {
            // In this mode fonts are converted like lengths: 20 at 120 dpi gives 25.
            v = RundeGerade(static_cast<double>(i) * dpi / 96);
        } else if (IstSkaliert(f) && schrift) {
            // The window layer scales the fonts of such forms already.
            v = i;
            if (fontowner) {
                if (SkalMode == eSkalModeWin10) dpi = f->PixelsPerInch();
                const Integer fppi = fontowner->Font().PixelsPerInch();
                // Corrects for a canvas font that counts in another resolution: 12 with a form at
                // 144 and a font at 96 gives 18.
                if (fppi > 0 && fppi != dpi) v = RundeGerade(static_cast<double>(i) * dpi / fppi);
            }
        } else {
            v = RundeGerade(static_cast<double>(i) * dpi / 96);
        }
    }
    return f->MultFontFaktor(v, eFontFaktor);
}

Integer ToWinskal::Screen2WertX(Integer i, TqkForm* f, bool schrift, enumFontFaktor eFontFaktor, TCanvas*) {
    if (!f) return i;
    if (f->Showing()) f->Form_showausgeloest = true;
    TqkForm* g = f;
    TCustomForm* haupt = Application ? Application->MainForm() : nullptr;
    // A form not shown so far borrows the flags, resolution and font factor of its owner, or else
    // of the main form. Without either it uses its own.
    if (!f->Form_showausgeloest && f != haupt) {
        if (auto* o = dynamic_cast<TqkForm*>(f->Owner()))
            g = o;
        else if (auto* h = dynamic_cast<TqkForm*>(haupt))
            g = h;
    }
    Integer v = i;
    try {
        if (IstBeruehrt(g)) {
            const Integer dpi = getBildschirmAufloesung(g);
            // Fonts of scaled forms are left out here, as the window layer handles them, except in
            // Win7 mode. Otherwise 25 at 120 dpi goes back to 20.
            if (dpi != 96 && !((SkalMode == eSkalModeNone || SkalMode == eSkalModeWin10) && IstSkaliert(g) && schrift))
                v = RundeGerade(static_cast<double>(i) * 96 / dpi);
        }
    } catch (...) {
        ProtokolliereAusnahme(u"ToWinskal.Screen2WertX");
        // After a failed lookup the value counts as unconverted, but the font factor is still
        // taken out.
        v = i;
    }
    return g->DivFontFaktor(v, eFontFaktor);
}

// This pair converts only in mode None, the pair ending in alt2 only in the other two modes, so
// for the same form one of them always returns its input.
Integer ToWinskal::Wert2Screenalt(bool FormIstSkaliert, Integer i, TqkForm* f) {
    const Integer dpi = getBildschirmAufloesung(f);
    if (FormIstSkaliert && dpi != 96 && SkalMode == eSkalModeNone) return RundeGerade(static_cast<double>(i) * dpi / 96);
    return i;
}

Integer ToWinskal::Screen2Wertalt(bool FormIstSkaliert, Integer i, TqkForm* f) {
    const Integer dpi = getBildschirmAufloesung(f);
    if (FormIstSkaliert && dpi != 96 && SkalMode == eSkalModeNone) return RundeGerade(static_cast<double>(i) * 96 / dpi);
    return i;
}

// Above 96 dpi a design value survives the way to pixels and back, but a pixel value need not: at
// 144 dpi pixel 1 becomes 0.67, so 1, and that returns as 1.5, so 2.
Integer ToWinskal::Wert2Screenalt2(bool FormIstSkaliert, Integer i, TqkForm* f) {
    const Integer dpi = getBildschirmAufloesung(f);
    if (FormIstSkaliert && dpi != 96 && (SkalMode == eSkalModeWin7 || SkalMode == eSkalModeWin10))
        return RundeGerade(static_cast<double>(i) * dpi / 96);
    return i;
}

Integer ToWinskal::Screen2Wertalt2(bool FormIstSkaliert, Integer i, TqkForm* f) {
    const Integer dpi = getBildschirmAufloesung(f);
    if (FormIstSkaliert && dpi != 96 && (SkalMode == eSkalModeWin7 || SkalMode == eSkalModeWin10))
        return RundeGerade(static_cast<double>(i) * 96 / dpi);
    return i;
}

void ToWinskal::FormChangeScale(TqkForm* f, Integer m, Integer d) {
    if (f) f->ChangeScale(m, d);
}

// ---------------------------------------------------------------------------------------------
// Fitting a form to its screen

void ToWinskal::Bildschirm(TqkForm* f, bool monitor, Integer& H, Integer& W) {
    // Without a monitor the size comes from the screen service, then from Screen, and is 0 if
    // neither exists; callers have to expect that.
    if (monitor && Screen) {
        f->HandleNeeded();
        if (TMonitor* m = Screen->MonitorFromWindow(f->Handle())) {
            H = m->Height();
            W = m->Width();
            return;
        }
    }
    H = oScreenSS ? oScreenSS->currentheight(f) : (Screen ? Screen->Height() : 0);
    W = oScreenSS ? oScreenSS->currentwidth(f) : (Screen ? Screen->Width() : 0);
}

namespace {
bool Groessenveraenderbar(TqkForm* f) { return f->BorderStyle() == bsSizeable || f->BorderStyle() == bsSizeToolWin; }
// Only such forms are scaled as a whole; for resizable ones ScaleForm scales the children and sets
// the outer bounds separately.
bool AlsFestSkaliert(TqkForm* f) { return !Groessenveraenderbar(f) || f->Form_scale_wie_nosizeable; }

void ZeigeScrollbars(TqkForm* f) {
    for (TObject* o : {f->Form_scrollboxMenue, f->Form_scrollboxInhalt})
        if (auto* sb = dynamic_cast<TScrollBox*>(o)) sb->SetAutoScroll(true);
}

void AddiereFaktor(TqkForm* f, Integer k) {
    // 0 means not scaled yet. Later percentages are multiplied in: 115 followed by 90 gives 103,
    // with the fraction cut off.
    if (f->Form_SkalFaktorRescale == 0)
        f->Form_SkalFaktorRescale = k;
    else
        f->Form_SkalFaktorRescale = static_cast<Integer>(static_cast<Int64>(f->Form_SkalFaktorRescale) * k / 100);
}

// Cuts a form with scroll boxes to the screen; true when it was cut.
bool Zuschneiden(TqkForm* f, Integer H, Integer W) {
    bool geschnitten = false;
    // 50 pixels of the height stay free, while the width may fill the screen.
    if (f->Height() > H - 50) {
        f->SetHeight(H - 50);
        geschnitten = true;
    }
    if (f->Width() > W) {
        f->SetWidth(W);
        geschnitten = true;
    }
    if (geschnitten) ZeigeScrollbars(f);
    return geschnitten;
}
}  // namespace

void ToWinskal::RescaleForm(TqkForm* f) {
    if (!f) return;
    SchreibeProtokoll(u"wsrf1:" + IntToStr(f->Width()) + u" " + IntToStr(f->Height()));
    Integer H = 0, W = 0;
    Bildschirm(f, SkalMode == eSkalModeWin10 && (f->Scaled() || f->Form_origscaled || f->Form_warscaled), H, W);
    if (H <= 0 || W <= 0) return;
    const bool fest = AlsFestSkaliert(f);
    // Growing.
    if (!f->Form_norescale && (f->Height() < H - 50 || f->Width() < W) && QkLayoutKv5() && fest && !f->AutoSize() &&
        f->Height() > 0) {
        // Aims at 15 percent more height but never beyond the free height, and a gain of 20 pixels
        // or less is skipped. With H 1080 and a height of 600 the target is 690, so k is 115.
        const Integer t = std::min(H - 50, RundeGerade(f->Height() * 1.15));
        // A form grows once: a second call on a grown form would grow it again.
        const bool gewachsen = f->Form_SkalFaktorRescale != 0;
        if (f->Form_HatScrollbox) {
            // The cut comes first: a form that had to be cut is not enlarged as well.
            if (!Zuschneiden(f, H, W) && !gewachsen && t - f->Height() > 20) {
                const Integer k = t * 100 / f->Height();
                FormChangeScale(f, k, 100);
                f->Form_SkalFaktorRescale = k;
            }
        } else {
            // Reached when the block was entered only because the width had room. The height then
            // decides, and the whole form shrinks.
            if (f->Height() > H + 50) {
                const Integer k = (H - 50) * 100 / f->Height();
                FormChangeScale(f, k, 100);
                AddiereFaktor(f, k);
            } else if (!gewachsen && t - f->Height() > 20) {
                const Integer k = t * 100 / f->Height();
                FormChangeScale(f, k, 100);
                f->Form_SkalFaktorRescale = k;
            }
        }
        // Enlarging by height also widens the form, so the width is checked afterwards and both
        // percentages are combined.
        if (f->Width() > W && f->Width() > 0) {
            const Integer k = W * 100 / f->Width();
            FormChangeScale(f, k, 100);
            AddiereFaktor(f, k);
        }
    }
    // Shrinking.
    if ((f->Height() > H - 50 || f->Width() > W) && f->Form_SkalFaktorRescale == 0 && fest && !f->AutoSize()) {
        if (f->Form_HatScrollbox) {
            Zuschneiden(f, H, W);
        } else {
            if (f->Height() > H - 50) {
                // The division rounds down, which keeps the result within the limit: 718 free
                // pixels for a height of 900 give 79 percent, about 711.
                const Integer k = (H - 50) * 100 / f->Height();
                FormChangeScale(f, k, 100);
                f->Form_SkalFaktorRescale = k;
            }
            // Measured anew, because shrinking by height has already made the form narrower.
            if (f->Width() > W) {
                const Integer k = W * 100 / f->Width();
                FormChangeScale(f, k, 100);
                AddiereFaktor(f, k);
            }
        }
    }
    SchreibeProtokoll(u"wsrf2:" + IntToStr(f->Width()) + u" " + IntToStr(f->Height()));
}

// ---------------------------------------------------------------------------------------------
// Scaling a new form

namespace {
// The form scaled by m/d as a whole (scaled as fixed) or only its children.
void SkaliereFormOderKinder(ToWinskal& w, TqkForm* f, bool fest, Integer m, Integer d) {
    if (fest)
        w.FormChangeScale(f, m, d);
    else if (m > 0 && d > 0 && m != d)
        kv::detail::SkaliereKinder(f, m, d);
}
}  // namespace

bool ToWinskal::ScaleForm(TqkForm* f, TControl* testobject) {
    if (!f) return false;
    Integer H = 0, W = 0;
    Bildschirm(f, SkalMode == eSkalModeWin10 && (f->Scaled() || f->Form_warscaled), H, W);
    const Integer dpi = getBildschirmAufloesung(f);
    {
        // This value goes only into the log line; the scaling below works with dpi.
        Integer monitorPpi = ScreenPixelsPerInch;
        if (WinskalSystem().MonitorDpi)
            monitorPpi = WinskalSystem().MonitorDpi(f);
        else if (TMonitor* m = f->Monitor())
            monitorPpi = m->PixelsPerInch;
        String z = u"ScaleF: " + f->Name();
        z += SkalMode == eSkalModeWin10 ? u" 10 " : SkalMode == eSkalModeWin7 ? u" 7 " : u" None ";
        if (f->Scaled()) z += u" s ";
        if (f->Form_warscaled) z += u" w ";
        z += IntToStr(dpi) + u" " + IntToStr(f->PixelsPerInch()) + u" 96 " + IntToStr(monitorPpi) + u" " +
             IntToStr(f->Width()) + u" " + IntToStr(f->Height());
        SchreibeProtokoll(z);
    }
    // The window layer has already scaled such a form, so only its rich edits and the fit to the
    // screen remain.
    if (f->Scaled() || f->Form_warscaled) {
        f->Form_neuscaled = true;
        ScaleRichEditInForm(f);
        RescaleForm(f);
        return true;
    }
    // The false result means that no resolution scaling took place; RescaleForm may still have
    // changed the size.
    if (dpi == 96) {
        RescaleForm(f);
        return false;
    }
    // The factor in whole percent: 120 dpi gives 125, 144 gives 150, and 110 gives 114 with the
    // fraction cut off.
    const Integer e = dpi * 100 / 96;
    const bool fest = AlsFestSkaliert(f);
    const bool maximiert = f->WindowState() == wsMaximized;
    // Taken before anything is scaled, since the bounds of a resizable form are computed from them
    // at the end.
    const Integer l0 = f->Left(), t0 = f->Top(), w0 = f->Width(), h0 = f->Height();
    // Each tool button as "top;name", sorted as text.
    std::vector<String> knoepfe;
    for (Integer i = 0; i < f->ComponentCount(); ++i)
        if (auto* tb = dynamic_cast<TToolBar*>(f->Components(i)))
            for (Integer b = 0; b < tb->ButtonCount(); ++b)
                knoepfe.push_back(IntToStr(tb->Buttons(b)->Top()) + u";" + tb->Buttons(b)->Name());
    std::stable_sort(knoepfe.begin(), knoepfe.end(),
                     [](const String& a, const String& b) { return CompareText(a, b) < 0; });
    const Integer testHoehe = testobject ? testobject->Height() : 1;

    SkaliereFormOderKinder(*this, f, fest, e, 100);
    if (testobject) {
        const double erwartet = testHoehe * static_cast<double>(e) / 100;
        // If the test control came out more than a tenth too tall, half of the excess is taken
        // back. A height of 40 at 125 percent should give 50; at 60, p is 120 and k is 10, so
        // everything is scaled by 100/110.
        if (testobject->Height() > RundeGerade(testHoehe * 1.1 * e / 100) && erwartet > 0) {
            const Integer p = RundeGerade(testobject->Height() / erwartet * 100);
            const Integer k = RundeGerade((p - 100) / 2.0);
            SkaliereFormOderKinder(*this, f, fest, 100, 100 + k);
        }
    }
    for (Integer i = 0; i < f->ComponentCount(); ++i) {
        TComponent* c = f->Components(i);
        if (auto* b = dynamic_cast<IqkBrowFormteil*>(c)) {
            if (TDBGrid* g = b->DatenGrid()) {
                const Integer zeile = g->DefaultRowHeight(), groesse = g->Font().Size(),
                              canvasGroesse = g->Canvas().Font().Size();
                // Takes the scaling of the grid back again. This changes its font too, so the font
                // sizes and the row height were saved before and are put back after.
                kv::detail::SkaliereControl(g, 100, e);
                g->Font().SetSize(groesse);
                g->Canvas().Font().SetSize(canvasGroesse);
                g->SetDefaultRowHeight(zeile);
            }
        } else if (auto* tb = dynamic_cast<TToolBar*>(c)) {
            if (QkFarbschema() != eFarbschemaKV2) kv::detail::SkaliereControl(tb, 100, e);
            // Goes through the list backwards, in descending text order, so a button at 9 comes
            // before one at 10. The names come from all toolbars, but each toolbar moves only
            // buttons it holds.
            for (auto it = knoepfe.rbegin(); it != knoepfe.rend(); ++it) {
                const String name = it->substr(it->find(u';') + 1);
                for (Integer k = 0; k < tb->ButtonCount(); ++k)
                    if (tb->Buttons(k)->Name() == name) tb->Buttons(k)->SetTop(0);
            }
        }
    }
    if (maximiert) f->SetWindowState(wsMaximized);
    f->Form_neuscaled = true;
    // Brings a form that has become too tall back at once; the test on H keeps the percentage from
    // reaching zero or below.
    if (fest && f->Height() > H - 50 && f->Height() > 0 && H > 50)
        FormChangeScale(f, (H - 50) * 100 / f->Height(), 100);
    for (Integer i = 0; i < f->ComponentCount(); ++i) {
        TComponent* c = f->Components(i);
        if (auto* b = dynamic_cast<IqkBrowFormteil*>(c)) {
            // The columns follow the exact resolution instead of the rounded percentage e, and the
            // wide integer keeps the product from overflowing.
            for (Integer k = 0; k < b->GridColCount(); ++k)
                b->GridSetColwidths(k, static_cast<Integer>(static_cast<Int64>(b->GridColWidths(k, false, IstSkaliert(f))) * dpi / 96),
                                    false);
        } else if (auto* z = dynamic_cast<TZelkLinie*>(c)) {
            // These lines stay two pixels high at every resolution.
            z->SetHeight(2);
        }
    }
    // Only the children were scaled so far, so the window gets its original bounds times dpi/96,
    // position included: a width of 800 at 120 dpi becomes 1000.
    if (Groessenveraenderbar(f) && !f->Form_scale_wie_nosizeable && f->WindowState() == wsNormal)
        f->SetBounds(static_cast<Integer>(static_cast<Int64>(l0) * dpi / 96), static_cast<Integer>(static_cast<Int64>(t0) * dpi / 96),
                     static_cast<Integer>(static_cast<Int64>(w0) * dpi / 96), static_cast<Integer>(static_cast<Int64>(h0) * dpi / 96));
    RescaleForm(f);
    return true;
}

namespace {
// Searches the children at any depth and calls fn for each match. It does not look inside a match,
// and w itself is not tested.
template <class I, class F>
void Walk(TWinControl* w, F&& fn) {
    for (Integer i = 0; i < w->ControlCount(); ++i) {
        TControl* c = w->Controls(i);
        if (auto* x = dynamic_cast<I*>(c)) {
            fn(*x);
            continue;
        }
        if (auto* wc = dynamic_cast<TWinControl*>(c)) Walk<I>(wc, fn);
    }
}
}  // namespace

void ToWinskal::ScaleRichEditInForm(TqkForm* f) {
    if (!f || SkalMode != eSkalModeWin10) return;
    // The move does nothing where the rich edit and its font count in the same resolution.
    Walk<TRichEdit>(f, [](TRichEdit& r) { QkChangeFontDpi(&r, r.Font(), r.Font().Size(), 0); });
}

void ToWinskal::RescaleBrowInForm(TqkForm* f) {
    // The grids need new fonts only where the window layer scales a form per monitor.
    if (!f || !IstSkaliert(f) || SkalMode != eSkalModeWin10) return;
    Walk<IqkBrowFormteil>(f, [](IqkBrowFormteil& b) { b.GridFontsNeu(); });
}

void ToWinskal::RescaleTreeviewInForm(TqkForm* f, Integer, Integer) {
    // Unlike for the grids, the mode does not matter here, and the two numbers passed in are not
    // used.
    if (!f || !IstSkaliert(f)) return;
    Walk<IqkPaintTreeviewFormteil>(f, [](IqkPaintTreeviewFormteil& t) { t.AfterDpiChange(); });
}

void WinskalModulStart() {
    // The constructor settles the scaling mode, so this has to run before forms are scaled or
    // values converted.
    if (!oWinskal) oWinskal = new ToWinskal();
}

void WinskalModulEnde() {
    delete oWinskal;
    oWinskal = nullptr;
}
