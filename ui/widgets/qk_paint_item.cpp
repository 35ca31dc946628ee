// Rounded items and frames: the colours of the item patterns, the rounded rectangle with its
// extras and caption, and the corner radius and frame width for a panel on its window.
#include "ui/widgets/qk_paint.h"

#include "ui/widgets/qk_paint_intern.h"

#include <algorithm>

using namespace kv::detail::paint;

// Draws the rounded panels and works out how thick their frames and how round their corners are.
// ZeichneItem goes through fixed stages on one canvas: it picks outside, fill and frame colour for
// the pattern, lays the ground, draws the rounded rectangle, adds the pattern's extras and writes
// the caption. BerechneRundungRahmen supplies corner size and pen width from the panel's size and
// its window's scale, and keeps nothing between calls. Some extras go on drawing with the brush
// and pen set for the rectangle, so the order of the stages matters.
void TqkPaintFkt::BerechneRundungRahmen(Integer& rundung, Integer& rahmen, TPanel* tp, enumPaintPanelMuster Muster) {
    auto* pp = dynamic_cast<TqkPaintPanel*>(tp);
    const Byte m = Muster;
    Integer r = pp && pp->Rundunggross ? 8 : 4;
    Integer w = 1;
    const bool spezial = pp && pp->SpezialRahmenfarbeNutzen && pp->SpezialRahmenBreite > 0;
    if ((m == 7 || m == 8) && pp && pp->ListItemAktivFarbNr == eFarbNrAktiv && !QkUseThemes()) w = 2;
    if (m == 7 && spezial) w = pp->SpezialRahmenBreite;
    if (m == 12) w = pp && pp->SpezialRahmenBreite > 0 ? pp->SpezialRahmenBreite : 2;
    if ((Zwischen(m, 13, 22) || Zwischen(m, 27, 31) || m == 33 || m == 34) && spezial) w = pp->SpezialRahmenBreite;
    const Integer W = tp ? tp->Width() : 0, H = tp ? tp->Height() : 0;
    TqkForm* F = OwnerForm(tp);
    double s = 1;
    if (F) {
        // Both factors are square roots, so corners grow more slowly than the window. With a
        // converted value of 100 and a window of 1920 by 1080, s is 1; at 3840 by 2160 it is about
        // 1.41, which takes a radius of 8 to 11 and, on a large enough panel, to the step 12.
        s = std::sqrt(F->Wert2ScreenX(100, eFontFaktorWidth) / 100.0) *
            std::sqrt(std::min(F->Width(), F->Height()) / 1080.0);
        // The scale can only thicken the frame: with s below 1 the larger value keeps the width
        // asked for. The radius does shrink with s.
        w = std::max(w, R(w * s));
    }
    // A twentieth of the shorter side limits the frame, but to no less than 1. A panel of 200 by
    // 30 gives 1.5, rounded to the even 2, so a special width of 5 ends at 2.
    w = std::min(w, std::max<Integer>(1, R(std::min(W, H) / 20.0)));
    if (F) r = R(r * s);
    r = std::min(r, R(std::min(W, H) / 8.0));
    // The floor comes after the limit of an eighth of the shorter side, so a very flat panel, or
    // none at all with sides of 0, still gets 4.
    r = std::max<Integer>(r, 4);
    // Snaps the radius to a few sizes: 11 becomes 12 and 22 becomes 24. Above 48 the value stays
    // and is only made even, since ZeichneItem halves it.
    if (r <= 4) r = 4;
    else if (r <= 6) r = 6;
    else if (r <= 10) r = 8;
    else if (r <= 14) r = 12;
    else if (r <= 20) r = 16;
    else if (r <= 28) r = 24;
    else if (r <= 36) r = 32;
    else if (r <= 48) r = 40;
    if (r % 2 != 0) ++r;
    // -1 means no frame and overrides the width worked out above, also for patterns that ignore
    // the other special widths.
    if (pp && pp->SpezialRahmenBreite == -1) w = 0;
    rundung = r;
    rahmen = w;
}

void TqkPaintFkt::ZeichneItem(TControl* tw, TCanvas& canvas, enumPaintPanelMuster Muster) {
    auto* pp = dynamic_cast<TqkPaintPanel*>(tw);
    auto* panel = dynamic_cast<TPanel*>(tw);
    const Byte m = Muster;
    const Integer W = tw->Width(), H = tw->Height();
    const enumFarbschema fs = QkFarbschema();
    const bool themes = QkUseThemes();
    const bool nacht = fs == eFarbschemaNachtKV5 || fs == eFarbschemaNachtKV7;
    const TColor eing = oSetups ? oSetups->getLayout()->EingPanelColor_gc : 0;
    auto CS = [](TColor c, const char16_t* e, const char16_t* t) { return QkColorSwitch(c, e, t); };
    auto GP = [](TColor c, float p) { return G().GetColorProzent_gc(c, p); };
    const TColor cPanel = CS(0x02F3F3F1, u"Panel", u"Hintergrund");
    const TColor cHighlight = CS(0x0003D032, u"Menu", u"ItemHighlight");

    // 1. Outer, fill and frame colour.
    TColor aussen = 0, fuell = 0, rahmen = 0;
    // Where this stays false the control's rectangle is not wiped first, so what is already on the
    // canvas remains until the rounded rectangle is drawn.
    bool vorfuellen = false;
    // The themed look of 13 to 22, 27 to 31 and 34.
    auto gethemt = [&] {
        if (!themes) return false;
        auto* pa = dynamic_cast<TPanel*>(tw->Parent());
        return !pa || (pa->StyleElements() & seClient);
    };
    auto spezial7 = [&] {
        if (!pp || !pp->SpezialRahmenfarbeNutzen) return;
        // Zero or a negative value leaves the pattern's frame colour alone, while the fill accepts
        // anything but zero.
        if (pp->SpezialRahmenfarbe > 0) rahmen = pp->SpezialRahmenfarbe;
        if (pp->SpezialFuellfarbe != 0) fuell = pp->SpezialFuellfarbe;
    };
    auto wie9 = [&] {
        fuell = themes ? CS(eing, u"Button", u"Hintergrund") : 0x02FFFFFF;
        rahmen = themes && nacht ? GP(fuell, 40) : 0x02DDDDDD;
    };
    switch (m) {
    case 7:
        aussen = cPanel;
        fuell = CS(0x02FBFBF9, u"Button", u"Hintergrund");
        rahmen = CS(0x02E9E9E7, u"Panel", u"Hintergrund");
        vorfuellen = true;
        if (fs == eFarbschemaKontrastKV7) {
            // The order counts: the fill takes over the panel colour before the outside is
            // replaced, and the frame is derived from the new fill.
            fuell = aussen;
            aussen = tw->Color();
            rahmen = GP(fuell, -40);
        }
        if (pp && pp->ListItemAktivFarbNr == eFarbNrAktiv) {
            // An active item is one solid highlight colour with themes; without them only the
            // frame is highlighted, and BerechneRundungRahmen makes it 2 wide.
            rahmen = fuell = cHighlight;
            if (!themes) fuell = 0x00FFFFFF;
        }
        // Called last so that the panel's own colours win over those of the scheme and the active
        // state.
        spezial7();
        break;
    case 8: {
        aussen = panel ? tw->Color() : cPanel;
        fuell = CS(0x02E9E9E7, u"Button", u"Hintergrund");
        rahmen = CS(0x02D9D9D7, u"Menu", u"ItemHighlight");
        vorfuellen = true;
        if (fs == eFarbschemaKontrastKV7) {
            fuell = CS(0x02E9E9E7, u"Panel", u"Hintergrund");
            rahmen = fuell = 0x02551500;
        } else if (fs == eFarbschemaKontrastKV5) {
            rahmen = clBlack;
        }
        const enumFarbNr nr = pp ? pp->ListItemAktivFarbNr : eFarbNrNone;
        // The colour number sets the frame first; the fill is then derived from it. The newer
        // contrast scheme keeps its fixed colours.
        if (pp && nr != eFarbNrNone && fs != eFarbschemaKontrastKV7) {
            if (nacht) rahmen = nr == eFarbNrAktiv ? cHighlight : 0x02C9780C;
            else if (nr == eFarbNrAllg) rahmen = oSetups ? oSetups->getLayout()->HintergrundStd_gc : rahmen;
            else if (nr >= eFarbNrQSO && nr <= eFarbNrKalender) rahmen = QkFarbNrFarbe(nr, eFarbNrBereichDunkel);
            else if (nr == eFarbNrAktiv) rahmen = cHighlight;
            if (pp->ListItemAktivFarbNrKeinSchalter) {
                rahmen = GP(rahmen, 60);
                fuell = CS(0x02FBFBF9, u"Button", u"Hintergrund");
            } else if (!themes) {
                fuell = GP(rahmen, 90);
            }
            // Comes after the branch for ListItemAktivFarbNrKeinSchalter, so an active item loses
            // the neutral fill set there.
            if (nr == eFarbNrAktiv) fuell = themes ? rahmen : 0x00FFFFFF;
        }
        spezial7();
        break;
    }
    case 9:
        aussen = cPanel;
        wie9();
        vorfuellen = true;
        break;
    case 11:
    case 12:
        aussen = cPanel;
        fuell = tw->Color();
        rahmen = 0x02888888;
        vorfuellen = true;
        if (m == 12) {
            if (pp && pp->SpezialUntergrundfarbe != 0) aussen = pp->SpezialUntergrundfarbe;
            if (pp && pp->SpezialFuellfarbe > 0) fuell = pp->SpezialFuellfarbe;
            if (fs == eFarbschemaKontrastKV7) rahmen = 0x02551500;
            // Unlike in patterns 7 and 8, zero counts as a colour here and gives a black frame.
            if (pp && pp->SpezialRahmenfarbeNutzen) rahmen = pp->SpezialRahmenfarbe;
        }
        break;
    case 13: case 14: case 15: case 16: case 17: {
        auto* pa = dynamic_cast<TPanel*>(tw->Parent());
        aussen = pa ? pa->Color() : clBtnFace;
        vorfuellen = true;
        if (gethemt()) {
            fuell = CS(eing, u"Button", u"Hintergrund");
            rahmen = nacht ? GP(fuell, 20) : GP(fuell, -10);
        } else {
            fuell = tw->Color();
            // White as the contrasting colour means a dark panel, whose frame needs a shift of 50
            // percent to stand out instead of 10.
            rahmen = GP(tw->Color(), G().GetColorSchwarzWeiss_gc(tw->Color(), 0) == clWhite ? -50 : -10);
        }
        if (pp && pp->SpezialRahmenfarbeNutzen) {
            rahmen = pp->SpezialRahmenfarbe;
            if (pp->SpezialFuellfarbe != 0) fuell = pp->SpezialFuellfarbe;
            if (pp->SpezialUntergrundfarbe != 0) aussen = pp->SpezialUntergrundfarbe;
        }
        break;
    }
    case 18: case 19: case 20: case 21: case 22: case 27: case 28: case 29: case 30: case 31: case 34:
        if (gethemt()) {
            fuell = CS(eing, u"Panel", u"Hintergrund");
            rahmen = nacht || fs == eFarbschemaKontrastKV7 ? fuell : 0x02F0F0F0;
        } else {
            fuell = tw->Color();
            rahmen = tw->Color() == clBtnFace || tw->Color() == clWhite ? 0x00C0C0C0 : GP(tw->Color(), 0.5f);
        }
        if (pp && pp->SpezialRahmenfarbeNutzen) {
            if (pp->SpezialRahmenfarbe > 0) rahmen = pp->SpezialRahmenfarbe;
            if (pp->SpezialFuellfarbe != 0 && pp->SpezialFuellfarbe != clKeineFarbe) fuell = pp->SpezialFuellfarbe;
            aussen = pp->SpezialUntergrundfarbe;
            // clKeineFarbe as fill asks for the ground colour, so the item blends into its
            // surroundings; with no ground colour set the fill chosen above stays.
            if (aussen != 0 && pp->SpezialFuellfarbe == clKeineFarbe) fuell = aussen;
        }
        break;
    case 23:
    case 24:
        fuell = tw->Color();
        rahmen = 0x02888888;
        break;
    case 25:
    case 26:
        wie9();
        break;
    case 33:
        if (pp && pp->SpezialRahmenfarbeNutzen) {
            aussen = fuell = pp->SpezialFuellfarbe;
            rahmen = pp->SpezialRahmenfarbe;
        }
        break;
    default:
        break;
    }
    if ((m == 11 || m == 12 || m == 23 || m == 24) && !(pp && pp->OhneFontcolor)) {
        const TColor schrift = G().GetColorSchwarzWeiss_gc(fuell, 0);
        // This changes the control's own font, which the caption stage copies later. It is written
        // only when it differs, so repeated painting causes no further font changes.
        if (tw->Font().Color() != schrift) tw->Font().SetColor(schrift);
    }
    // Ends the drawing with a plain filled rectangle: no shape, extras or caption follow.
    if (pp && pp->RundungOhneRahmen) {
        canvas.Brush().SetColor(fuell);
        canvas.Brush().SetStyle(bsSolid);
        canvas.Pen().SetColor(fuell);
        canvas.FillRect(Rect(0, 0, W, H));
        return;
    }

    // 2. The background.
    TColor ausserhalb = aussen;
    if (vorfuellen) {
        canvas.Brush().SetColor(aussen);
        canvas.Brush().SetStyle(bsSolid);
        canvas.Pen().SetColor(aussen);
        canvas.FillRect(Rect(0, 0, W, H));
    }
    // Looks at the grandparent and then the great-grandparent, each with its own flag. If both
    // qualify, the outer one is drawn last and covers the other.
    if (pp) {
        TWinControl* ahn = tw->Parent();
        for (int stufe = 1; stufe <= 2 && ahn; ++stufe) {
            ahn = ahn->Parent();
            const bool gewollt = stufe == 1 ? pp->parentparentistImage32 : pp->parentparentparentistImage32;
            auto* img = dynamic_cast<TImage32*>(ahn);
            if (!gewollt || !img) continue;
            // The control's position inside the picture becomes a negative offset: at (30, 40) the
            // bitmap is drawn from (-30, -40), so the part beneath the control shows.
            const TPoint p = img->ScreenToClient(tw->ClientToScreen(Point(0, 0)));
            img->Bitmap().DrawTo(canvas.Handle(), -p.X, -p.Y);
            ausserhalb = clKeineFarbe;
        }
    }

    // 3. The shape.
    canvas.Brush().SetColor(fuell);
    canvas.Brush().SetStyle(bsSolid);
    canvas.Pen().SetColor(rahmen);
    Integer r = 4, w = 1;
    BerechneRundungRahmen(r, w, panel, Muster);
    // The pen carries the frame width into qkRoundrect, which has no parameter for it.
    canvas.Pen().SetWidth(w);
    G().qkRoundrect(canvas, 0, 0, W, H, r, ausserhalb, aussen, pp && pp->SpezialLinksGlatt, pp && pp->SpezialRechtsGlatt,
                    pp && pp->SpezialLinksUnsichtbar, pp && pp->SpezialRechtsUnsichtbar);

    // 4. Extras.
    const Integer h = r / 2;
    auto linie = [&](Integer x1, Integer y1, Integer x2, Integer y2) {
        canvas.MoveTo(x1, y1);
        canvas.LineTo(x2, y2);
    };
    // Squares off one side: a rectangle covers the two rounded corners, then a line in the fill
    // colour erases its inner edge, leaving frame only on the outside.
    auto eckeGerade = [&](const TRect& rc, Integer x1, Integer y1, Integer x2, Integer y2) {
        canvas.Brush().SetStyle(bsSolid);
        canvas.Rectangle(rc);
        canvas.Pen().SetColor(canvas.Brush().Color());
        linie(x1, y1, x2, y2);
    };
    switch (m) {
    case 9:
    case 25:
        canvas.Pen().SetColor(tw->Color());
        for (Integer y : {H - 2, H - 3, H - 4}) linie(5, y, W - 5, y);
        break;
    // With H 30 and a rounding of 8, h is 4: the rectangle covers rows 26 to 29 and the line
    // clears row 26. The next cases do the same for the right, top and left side.
    case 14: case 19: case 28: eckeGerade(Rect(1, H - h, W, H), 2, H - h, W - 1, H - h); break;
    case 15: case 20: case 29: eckeGerade(Rect(W - h, 1, W, H), W - h, 2, W - h, H - 1); break;
    case 16: case 21: case 30: eckeGerade(Rect(0, 0, W, h), 1, h - 1, W - 1, h - 1); break;
    case 17: case 22: case 31: eckeGerade(Rect(1, 1, h, H), h - 1, 2, h - 1, H - 1); break;
    default: break;
    }

    // 5. The caption.
    const String text = tw->Caption();
    if (!text.empty() && panel && panel->ShowCaption()) {
        // The font must be on the canvas before the text is measured, or the position would be
        // worked out for another font.
        canvas.Font().Assign(tw->Font());
        canvas.Brush().SetStyle(bsClear);
        const Integer tw_ = canvas.TextWidth(text), th = canvas.TextHeight(text);
        Integer x = 2;
        if (panel->Alignment() == taRightJustify) x = W - tw_;
        else if (panel->Alignment() == taCenter) x = (W - tw_) / 2;
        const int alt = SetBkMode(canvas.Handle(), TRANSPARENT);
        canvas.TextOut(x, (H - th) / 2, text);
        SetBkMode(canvas.Handle(), alt);
    }
}
