// The main window's start background: background picture or colour with overlay, the start
// photo between two lines, the darkened box behind its caption and, in the older layout, a faded
// second picture; composed in the background panel's 32-bit image and kept as a plain copy for
// the other panels of pattern 1 and 2.
#include "ui/widgets/qk_paint.h"

#include "platform/rtl/sysutils.h"
#include "ui/widgets/qk_paint_intern.h"

#include <algorithm>

using namespace kv::detail::paint;

namespace {

// Draws src's rectangle s stretched and smoothed into d of the bitmap (a 1 × 1 photo is not drawn).
void ZeichneFoto(TBitmap32& ziel, const TRect& d, const TRect& s, TBitmap32& src) {
    // Both sides must be at most 1 for the photo to count as a placeholder; a 1 × 50 picture is
    // still drawn.
    if (src.Width() <= 1 && src.Height() <= 1) return;
    if (d.IsEmpty() || s.IsEmpty()) return;
    // The photo belongs to the caller, so its draw mode and filter are saved here and put back
    // after drawing. Opaque mode makes the photo replace the background instead of blending with
    // it.
    const TDrawMode modus = src.DrawMode();
    const TStretchFilter filter = src.StretchFilter();
    src.SetDrawMode(dmOpaque);
    src.SetStretchFilter(sfLinear);
    ziel.Draw(d, s, src);
    src.SetDrawMode(modus);
    src.SetStretchFilter(filter);
}

// Goes through the GDI canvas, where LineTo leaves out the end pixel: a one-pixel line from 0 to B
// covers the columns 0 to B - 1.
void Linie(TBitmap32& b, TColor farbe, Integer breite, Integer x1, Integer y, Integer x2) {
    TCanvas& c = b.Canvas();
    c.Pen().SetColor(farbe);
    c.Pen().SetStyle(psSolid);
    c.Pen().SetWidth(breite);
    c.MoveTo(x1, y);
    c.LineTo(x2, y);
}

}  // namespace

// Works as a cache: it returns early while size and content still fit, otherwise composes from
// back to front, background first, then lines, photo, frame and caption box. Along the way it
// stores line positions and photo edges in the main window object. Null panel, main window or form
// means nothing is done.
void TqkPaintFkt::ZeichneKVHauptwinNeu(TqkPaintPanel* tw) {
    IqkHauptwinHintergrund* hw = Hauptwin();
    if (!tw || !hw || !HWin) return;
    TqkForm* HW = HWin;
    // Two widths are in play: B, the form's client width, sizes the bitmap and ends the lines,
    // while P, the panel's width, places the photo.
    const Integer H = tw->Height(), P = tw->Width(), B = HW->ClientWidth();
    const bool neu = NeuesLayout();
    const enumFarbschema fs = QkFarbschema();
    const TColor bg = Hintergrund();
    OrigHintergrund_gc = OrigHintergrund();
    auto* skal = oProgrammFkt ? dynamic_cast<TqkForm*>(oProgrammFkt->GetHauptSkalForm()) : nullptr;
    auto Scale = [&](Integer n, enumFontFaktor f) { return skal ? skal->Wert2ScreenX(n, f) : n; };

    // 1. and 2. The start picture and the plain copy.
    TImage* start = neu ? Bild(BildressourcenFkt().KV(), u"imgkv7ugall_transparent")
                        : Bild(BildressourcenFkt().KV5(), u"imgkv5ugstart_alt");
    if (!HW->tbuntergrundstart || HW->tbuntergrundstart->Width() != B || HW->tbuntergrundstart->Height() != H) {
        // The original picture is stretched once into a bitmap of its own size and then kept, so
        // later size changes scale from this copy and not from an already scaled one.
        if (bg == OrigHintergrund_gc && !HW->tbuntergrundstartOrig && HatBild(start)) {
            Spur(u"TqkPaintFkt.ZeichneKVHauptwinNeu tbuntergrundstartOrig in");
            NeuesBitmap(HW->tbuntergrundstartOrig, start->Picture().Width(), start->Picture().Height());
            if (HW->tbuntergrundstartOrig) StreckeBild(*HW->tbuntergrundstartOrig, *start->Picture().Graphic());
            Spur(u"TqkPaintFkt.ZeichneKVHauptwinNeu tbuntergrundstartOrig out");
        }
        if (HW->tbuntergrundstart)
            Spur(u"TqkPaintFkt.ZeichneKVHauptwinNeu tbuntergrundstart:" + IntToStr(HW->tbuntergrundstart->Width()) +
                 u"<>" + IntToStr(B) + u"," + IntToStr(HW->tbuntergrundstart->Height()) + u"<>" + IntToStr(H));
        else
            Spur(u"TqkPaintFkt.ZeichneKVHauptwinNeu tbuntergrundstart:nil");
        NeuesBitmap(HW->tbuntergrundstart, B, H);
    }
    // 3. The image that shows the composition.
    if (!tw->ti32) {
        Spur(u"TqkPaintFkt.ZeichneKVHauptwinNeu ti32");
        // Owned by the panel's owner but parented to the panel, so it shows inside the panel and
        // is created just once per panel.
        tw->ti32 = new TImage32(tw->Owner());
        tw->ti32->SetParent(tw);
    }
    TImage32* img = tw->ti32;
    TBitmap32& bmp = img->Bitmap();
    // 4. Rebuild only when asked or when the size changed.
    String grund;
    // The first matching reason is kept for the trace. With no reason the finished composition
    // stays as it is, so whoever changes photo, colours or calendar at the same size has to set
    // forcewechsel.
    if (tw->forcewechsel) grund = u"forcewechsel";
    else if (img->Height() != H || bmp.Height() != H) grund = u"ti32.bitmap.height<>pUntergrundHauptwin.height";
    else if (img->Width() != B || bmp.Width() != B) grund = u"ti32.bitmap.width<>pUntergrundHauptwin.width";
    else return;
    // 5.
    tw->forcewechsel = false;
    img->SetBounds(0, 0, B, H);
    bmp.SetSize(B, H);
    // The request is already cleared here, yet nothing is lost for an empty area: once the panel
    // grows, the size comparison above starts a rebuild by itself. The return also protects the
    // later divisions by H.
    if (B <= 0 || H <= 0) return;
    // 6.
    Spur(u"TqkPaintFkt.ZeichneKVHauptwinNeu ti32.beginupdate " + grund);
    bmp.BeginUpdate();
    // The destructor ends the update on each of the returns below, so BeginUpdate stays balanced.
    // It then copies the finished bitmap into tbuntergrundstart, which is why drawing added
    // further down reaches the other panels without extra work.
    struct Abschluss {
        TBitmap32& bmp;
        TqkForm* HW;
        ~Abschluss() {
            bmp.EndUpdate();
            Spur(u"TqkPaintFkt.ZeichneKVHauptwinNeu ti32.endupdate");
            if (HW->tbuntergrundstart) HW->tbuntergrundstart->Assign(&bmp);
        }
    } abschluss{bmp, HW};

    // 7. The background.
    {
        TBitmap grundbild;
        grundbild.SetSize(B, H);
        // The original picture serves the older layout while the background colour is unchanged.
        // With a colour of the user's own, or in the new layout, the area is filled with that
        // colour and the overlay goes on top.
        if (bg == OrigHintergrund_gc && !neu && HW->tbuntergrundstartOrig) {
            StreckeBild(grundbild, *HW->tbuntergrundstartOrig);
        } else {
            grundbild.Canvas().Brush().SetColor(bg);
            grundbild.Canvas().FillRect(Rect(0, 0, B, H));
            TImage* ueber = nullptr;
            if (neu) {
                // The night and contrast schemes of the new layout get the bare colour, without an
                // overlay.
                if (fs != eFarbschemaNachtKV7 && fs != eFarbschemaKontrastKV7 && !Kontrast())
                    ueber = Bild(BildressourcenFkt().KV(), u"imgkv7ugall_transparent");
            } else {
                ueber = Bild(BildressourcenFkt().KV5(), u"imgkv5ugstart_transparent_alt");
            }
            if (const TBitmap* u = Ueberlagerung(ueber, B, H)) grundbild.Canvas().Draw(0, 0, *u);
        }
        // Assign replaces the whole bitmap content, so it has to come before lines and photo.
        bmp.Assign(&grundbild);
    }

    // 8. Lines and photo.
    TColor linie = QkColorSwitch(0x00FFFFFF, u"Panel", u"TextDisabled");
    // White as the matching text colour is taken to mean that the background is dark.
    const bool bgDunkel = G().GetColorSchwarzWeiss_gc(bg, 0) == clWhite;
    if (fs == eFarbschemaKontrastKV7) linie = bgDunkel ? clWhite : neu ? 0x02551500 : 0x02858585;
    else if (fs == eFarbschemaBuntKV7 && !bgDunkel) linie = 0x02858585;
    TBitmap32* foto = hw->tbfotos2();
    const bool hatFoto = foto && foto->Height() > 0;
    const bool kalender = hw->KalenderSichtbar() || (oSetups && oSetups->getWeitere()->ZeigeKalender);
    const Integer fw = hatFoto ? foto->Width() : 0, fh = hatFoto ? foto->Height() : 0;

    if (neu) {
        // With a calendar the reserve e is a quarter of the height but at least the scaled 205;
        // without one it is a fifth. For H = 1000 the factors give 250 and 200.
        Integer e = std::max(R(H * 0.25), Scale(205, eFontFaktorNo));
        if (!kalender) e = R(H * 0.2);
        // Cleared first, so the returns for a low window or a missing photo leave it false; it
        // turns true after the photo step.
        hw->imagefotos2gezeichnet = false;
        TRect quelle = Rect(0, 0, fw, fh);
        TRect ziel;
        // Chooses between a photo beside the middle and one across the top. With H = 1000, P =
        // 1500 gives 1200 and takes the first way, P = 1200 gives 960 and takes the second.
        if (P * 0.8 > H) {
            hw->linieobentop = R((H - e) * 0.22);
            hw->linieuntentop = R((H - e) * 0.93);
            // In a low window the photo is dropped. The line positions are still computed and
            // stored, but just the lower line is drawn, and that only with both calendar and
            // photo.
            if (Scale(500, eFontFaktorHeight) >= H) {
                const Integer r = kalender ? Scale(160, eFontFaktorHeight) : R(H * 0.2);
                hw->linieobentop = R((H - r) * 0.17);
                hw->linieuntentop = R((H - r) * 0.88);
                if (kalender && hatFoto) Linie(bmp, linie, 1, 0, hw->linieuntentop, B);
                return;
            }
            if (!hatFoto) return;
            // The photo reaches 4 % of H above the upper line and 3 % below the lower one. For H =
            // 1000 without calendar the lines lie at 176 and 744, so the photo runs from 136 to
            // 774. Its right edge sits at the middle of the panel.
            Integer top = hw->linieobentop - R(H * 0.04);
            Integer height = hw->linieuntentop + R(H * 0.07) - hw->linieobentop;
            Integer width = R(double(fw) * height / fh);
            Integer left = R(P * 0.5) - width;
            // A wide photo would run into the left margin. Its width is then fixed at 46 % of P
            // from a left edge of 4 %, which keeps the right edge at 50 %; the height follows the
            // aspect ratio and the photo is centred between the lines.
            if (left < R(P * 0.04)) {
                left = R(P * 0.04);
                width = R(P * 0.46);
                height = R(double(fh) * width / fw);
                top = hw->linieobentop + R((hw->linieuntentop - hw->linieobentop - height) / 2.0);
            }
            // The lines are derived again from the photo, so they move inwards with one that was
            // shrunk. A 230 high photo centred between 176 and 744 starts at 345, which puts the
            // lines at 385 and 545 for H = 1000.
            hw->linieobentop = top + R(H * 0.04);
            hw->linieuntentop = top + height - R(H * 0.03);
            ziel = Bounds(left, top, width, height);
            Linie(bmp, linie, fs == eFarbschemaKontrastKV7 ? 1 : 2, ziel.Right, hw->linieobentop, B);
            Linie(bmp, linie, 1, 0, hw->linieuntentop, ziel.Left);
            Linie(bmp, linie, 1, ziel.Right, hw->linieuntentop, B);
        } else {
            hw->linieobentop = 0;
            hw->linieuntentop = R((H - Scale(160, eFontFaktorHeight)) * 0.99);
            if (Scale(600, eFontFaktorHeight) >= H || !hatFoto) return;
            const Integer voll = R(double(fh) * P / fw);
            ziel = Rect(0, 0, P, voll);
            const Integer T = R(H / 3.0);
            // The photo fills the panel's width but at most a third of the height; the excess is
            // cut equally from top and bottom of the source. With P = 900, H = 1200 and a photo of
            // 1800 × 1200, voll is 600, T 400, k 0.5 and d -100, so source rows 200 to 1000 are
            // shown.
            if (voll > T) {
                const double k = double(P) / fw;
                const Integer d = (T - voll) / 2;
                quelle = Rect(0, -R(d / k), fw, fh + R(d / k));
                ziel = Rect(0, 0, P, T);
            }
            Linie(bmp, linie, 1, 0, hw->linieuntentop, B);
        }
        // 4. The photo.
        hw->imagefotos2bottom = ziel.Bottom;
        hw->imagefotos2left = ziel.Left;
        hw->imagefotos2right = ziel.Right;
        ZeichneFoto(bmp, ziel, quelle, *foto);
        hw->imagefotos2gezeichnet = true;
        // 5. Its frame.
        if (fs == eFarbschemaBuntKV7 || fs == eFarbschemaNachtKV7) {
            TCanvas& c = bmp.Canvas();
            // A clear brush is needed because Rectangle would otherwise fill the photo. GDI omits
            // the right and bottom edge, so a one-pixel frame lies outside the photo at left and
            // top and on its last column and row.
            c.Brush().SetStyle(bsClear);
            c.Pen().SetStyle(psSolid);
            c.Pen().SetWidth(fs == eFarbschemaBuntKV7 ? 2 : 1);
            c.Pen().SetColor(fs == eFarbschemaBuntKV7 ? clWhite : QkColorSwitch(0x00FFFFFF, u"Panel", u"TextDisabled"));
            c.Rectangle(ziel.Left - 1, ziel.Top - 1, ziel.Right, ziel.Bottom);
        }
        // 6. The darkened box behind title and author.
        TControl* titel = hw->lFotoTitel();
        TControl* autor = hw->lFotoAutor();
        const Integer tw_ = titel ? titel->Width() : 0, th = titel ? titel->Height() : 0;
        const Integer aw = autor ? autor->Width() : 0, ah = autor ? autor->Height() : 0;
        const Integer L = ziel.Left, Tp = ziel.Top, h = ziel.Height();
        // The box grows upwards from the photo's lower edge with the label heights. A title of 200
        // × 20 and an author of 150 × 10 give a box 240 wide that starts 46 above the edge and
        // ends 2 above it.
        const TRect box = Rect(L + 2, Tp + h - R(th * 1.5) - R(ah * 1.1) - 5, L + std::max(tw_, aw) + 42, Tp + h - 2);
        if (!box.IsEmpty()) {
            TBitmap32 schwarz(box.Width(), box.Height());
            schwarz.Clear(clBlack32);
            schwarz.SetDrawMode(dmBlend);
            // Master alpha takes effect in blend mode; 80 of 255 darkens by about 31 %, so a white
            // pixel drops to roughly 175.
            schwarz.SetMasterAlpha(80);
            bmp.Draw(box.Left, box.Top, schwarz);
        }
        return;
    }

    // Older layout.
    const bool breit = double(B) / H > 1.6;
    Integer y0 = breit ? R(H * 0.24) : R(H * 0.2);
    if (kalender) y0 -= R(H * 0.06);
    // The upper line is pushed down if needed, so that it stays at least 6 pixels below the logo's
    // height.
    if (TImage* logo = Bild(BildressourcenFkt().KV(), u"imgkv6logovelmora_")) y0 = std::max(y0, logo->Picture().Height() + 6);
    const Integer stift = H < 700 ? 1 : 2;
    if (hatFoto) Linie(bmp, linie, stift, 0, y0, B);
    hw->linieobentop = y0;
    // For H = 1000, wide and without calendar, the factors put y0 at 240 and y1 at 750. Both
    // positions are stored even when no photo exists and no line is drawn.
    Integer y1 = y0 + (breit ? R(H * 0.51) : R(H * 0.57));
    if (kalender && !breit) y1 -= R(H * 0.1);
    if (hatFoto) Linie(bmp, linie, stift, 0, y1, B);
    hw->linieuntentop = y1;
    // The logo is not drawn here; its scaled width plus a margin of 30 is merely kept free at the
    // right, and xl marks where that space begins.
    const Integer lh = R(H * 0.25);
    Integer lw = 0;
    if (TImage* logo = Bild(BildressourcenFkt().KV(), u"imgkv5logo"); HatBild(logo))
        lw = R(logo->Picture().Width() * 1.4 * lh / logo->Picture().Height());
    Integer xl = P - lw - 30;
    auto veroeffentliche = [&](const TRect& r) {
        hw->imagefotos2bottom = r.Bottom;
        hw->imagefotos2left = r.Left;
        hw->imagefotos2right = r.Right;
    };
    if (breit) {
        if (!hatFoto) {
            xl = (P - lw) / 2;
            return;
        }
        Integer top = R(H * 0.21), height = R(H * 0.57), left = R(P * 0.18);
        Integer width = R(double(height) * fw / fh);
        // Fits the photo between left and the logo space, less 6 % of P, keeps its aspect ratio
        // and centres it in the band from 15 % to 82 % of H. It reads the current left and xl, so
        // set those first.
        auto einpassen = [&] {
            width = xl - left - R(P * 0.06);
            height = R(double(fh) * width / fw);
            top = R(H * 0.15) + (R(H * 0.67) - height) / 2;
        };
        // On a clash with the logo space the photo moves left, at most to 10 % of P, and shrinks
        // only if that is not enough. With P = 2000, xl = 1600 and width 1140, left goes from 360
        // to 340 and the width stays.
        if (xl < left + width + R(P * 0.06)) {
            xl = P - lw - 30;
            left = std::max(xl - width - R(P * 0.06), R(P * 0.1));
            einpassen();
            // The fitted photo has become so flat that it starts over 30 pixels below the upper
            // line; starting at 40 gives it more width and thus height.
            if (y0 + 30 < top) {
                left = 40;
                einpassen();
            }
        }
        // With a calendar the photo stands one pixel above the lower line.
        if (kalender) top = y1 - height - 1;
        const TRect ziel = Bounds(left, top, width, height);
        veroeffentliche(ziel);
        ZeichneFoto(bmp, ziel, Rect(0, 0, fw, fh), *foto);
        TBitmap32* zweit = hw->tbfotos3();
        if (left > 40 && top < y0 && zweit && !zweit->Empty()) {
            const TRect streifen = Rect(0, y0 + 2, left, y1 - 2);
            if (!streifen.IsEmpty()) {
                // Takes the centred part of the second picture, no larger than the strip. For a
                // strip of 300 × 500 and a picture of 800 × 400 that is 300 × 400 from x = 250,
                // stretched to the strip's height.
                const Integer sw = std::min(streifen.Width(), zweit->Width());
                const Integer sh = std::min(streifen.Height(), zweit->Height());
                const TRect teil = Bounds((zweit->Width() - sw) / 2, (zweit->Height() - sh) / 2, sw, sh);
                // A copy, because alpha and draw mode are changed below and the main window's own
                // bitmap must keep its settings.
                TBitmap32 kopie(*zweit);
                kopie.SetStretchFilter(sfLinear);
                kopie.SetDrawMode(dmBlend);
                if (fs == eFarbschemaKontrastKV7) {
                    // Gives every pixel the same alpha of 70, about 27 %; the other branch keeps
                    // the picture's own alpha and scales it by 80 of 255.
                    kopie.ResetAlpha(70);
                    kopie.SetMasterAlpha(255);
                } else {
                    kopie.SetMasterAlpha(80);
                }
                bmp.Draw(streifen, teil, kopie);
            }
        }
    } else if (hatFoto) {
        // Leaves 4 % of H below the upper line and 5 % above the lower one. Panels narrower than
        // 1.2 times H centre the photo, others put it at 3 % of P.
        const Integer top = y0 + R(H * 0.04), height = y1 - y0 - R(H * 0.09);
        const Integer width = R(double(height) * fw / fh);
        const Integer left = P < R(H * 1.2) ? (P - width) / 2 : R(P * 0.03);
        const TRect ziel = Bounds(left, top, width, height);
        veroeffentliche(ziel);
        ZeichneFoto(bmp, ziel, Rect(0, 0, fw, fh), *foto);
    }
}
