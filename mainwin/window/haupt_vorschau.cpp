// The colour preview of the start page panel: a small picture of the main window in the layout
// and single colours chosen in the panel. It reads the settings and never writes them: the colours
// of a layout not in force are derived from a copy of the layout settings.
#include "mainwin/window/haupt_rechts.h"

#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "platform/rtl/sysutils.h"
#include "ui/layout/layout_basis.h"
#include "ui/rightpanel/rechts_ctrl_basis.h"
#include "ui/widgets/bild_ressourcen.h"
#include "ui/widgets/qk_form.h"

#include <algorithm>
#include <cmath>

namespace {

// std::lround rounds halves away from zero, so 2.5 gives 3 and -2.5 gives -3. Every percentage and
// scale below becomes a whole pixel through this one rule.
Integer R(double v) { return static_cast<Integer>(std::lround(v)); }

// Maps the index chosen in the panel to a scheme. Index 3 depends on `last`: it keeps that scheme
// if it is one of the four listed, otherwise it falls back to eFarbschemaBuntKV5. Index 0 and any
// unknown number end in the default.
enumFarbschema SchemaDesIndex(Integer i, enumFarbschema last) {
    switch (i) {
    case 1: return eFarbschemaNachtKV7;
    case 2: return eFarbschemaKontrastKV7;
    case 3:
        return last == eFarbschemaKV2 || last == eFarbschemaBuntKV5 || last == eFarbschemaNachtKV5 ||
                       last == eFarbschemaKontrastKV5
                   ? last
                   : eFarbschemaBuntKV5;
    case 4: return eFarbschemaNachtKV5;
    case 5: return eFarbschemaKontrastKV5;
    case 6: return eFarbschemaKV2;
    default: return eFarbschemaBuntKV7;
    }
}

// The background of a scheme from a copy of the layout settings (the rule of the settings object,
// applied to the copy).
TColor Hintergrund(const ToSetupLayout& l, enumFarbschema schema) {
    // The standard background is the starting value. The contrast and night schemes replace it
    // with their own entry, so only the remaining schemes keep it.
    TColor r = l.HintergrundStd_gc;
    if (schema == eFarbschemaKontrastKV5 || schema == eFarbschemaKontrastKV7) {
        r = l.HintergrundWin10_gc;
        // Zero and the KV5 default both count as "not set", because the two generations share one
        // entry but have different defaults. A stored 0x02D57500 therefore becomes 0x02FFFFFF
        // under eFarbschemaKontrastKV7 and stays as it is under eFarbschemaKontrastKV5. The night
        // branch works the same way.
        if (r == 0 || r == 0x02D57500) r = schema == eFarbschemaKontrastKV7 ? 0x02FFFFFF : 0x02D57500;
    } else if (schema == eFarbschemaNachtKV5 || schema == eFarbschemaNachtKV7) {
        r = l.HintergrundNacht_gc;
        if (r == 0 || r == 0x02181103) r = schema == eFarbschemaNachtKV7 ? 0x02281C1C : 0x02181103;
    }
    // Only the standard entry can still be zero here, since both branches above have filled in a
    // default. LayoutKv5_intern must therefore be set in the copy before this function is called.
    if (r == 0) r = l.LayoutKv5_intern != 0 ? 0x02AE6A0A : 0x02CF9F7F;
    // Drops the top byte and keeps the 24 colour bits: 0x02CF9F7F becomes 0xCF9F7F.
    return r & 0x00FFFFFF;
}

// A picture of the current generation's resource set; none when it is missing.
const TGraphic* Ressource(StringView name) {
    // A graphic without width or height is treated like a missing one, so callers need to test
    // only for null before they take its size or draw it.
    const TGraphic* g = BildressourcenFkt().KV()->Grafik(name);
    return g && g->Width() > 0 && g->Height() > 0 ? g : nullptr;
}

// The colour roles of the query window. They are filled by position in the switch below, so a
// change of order here must be repeated in each of those lists.
struct TRollen {
    TColor kopf, rahmen, koerper, streifen, marke, leiste, ueberschrift, text, knopf1, knopf2;
};

}  // namespace

// Paints the scene into a local bitmap from back to front, then sets it into a frame on
// v.BitmapFarben, which stays in RechtsRec between calls. It returns early without a window or
// with a zero size, because the height is a divisor below.
void TKVHauptwinControlRechtsCtrl::ZeichneFarbvorschau(Integer) {
    TqkForm* o = RechtsOwner;
    if (!o || o->Height() <= 0 || o->Width() <= 0) return;
    TKVHauptwinRec& v = RechtsRec;
    // 1. Size.
    const double a = static_cast<double>(o->Width()) / o->Height();
    // The picture is a sixth of the window's height and keeps its proportions. A window of 1200 x
    // 900 gives 200 x 150; if the panel's inner width is 160, the limit is 144 and the picture
    // shrinks to 144 x 108.
    Integer H = o->Height() / 6;
    Integer W = R(H * a);
    if (TRechtsCtrlBasis* r = Rechts()) {
        const Integer innen = r->getinnerwidth();
        if (innen > 0 && W > 0.9 * innen) {
            W = R(0.9 * innen);
            H = R(W / a);
        }
    }
    if (!v.BitmapFarben) {
        v.BitmapFarben = std::make_unique<TBitmap>();
        v.BitmapFarben->SetPixelFormat(pf32bit);
    }
    // 2. Colours of the chosen layout, from a copy.
    ToSetupLayout kopie = *Setups().getLayout();
    if (!LayoutObjekt().UseThemes()) kopie.HintergrundStd_gc = v.FAllHGpanel_gc;
    // Zero for index 6, and for index 3 when the last older layout was eFarbschemaKV2. This
    // selects which fallback Hintergrund uses for an unset standard background.
    kopie.LayoutKv5_intern =
        v.Farbschema_i == 6 || (v.Farbschema_i == 3 && kopie.LastKV6Layout == eFarbschemaKV2) ? 0 : 1;
    const enumFarbschema schema = SchemaDesIndex(v.Farbschema_i, kopie.LastKV6Layout);
    const TColor hg = Hintergrund(kopie, schema);
    TRollen ro{};
    // Indices 1, 2, 4 and 5 have fixed palettes, two of them using hg for some roles. The others
    // take the panel's current single colours, masked to 24 bits, so a changed colour shows in the
    // preview.
    switch (v.Farbschema_i) {
    case 1:
        ro = {hg, 0x333333, 0x3D2928, hg, 0x6D9CC6, 0x4D3332, 0xFFFFFF, 0xFFFFFF, 0xFF, 0xFF00};
        break;
    case 2:
        ro = {0xFFFFFF, 0x551500, 0xFFFFFF, 0x551500, 0x0173FF, 0xFFFFFF, 0xFFFFFF, 0, 0xCCCCCC, 0xCCCCCC};
        break;
    case 4:
        ro = {hg, 0x333333, 0x3E3E3E, 0x9F9F9F, 0x9F9F9F, 0x3E3E3E, 0xFFFFFF, 0xFFFFFF, 0xFF, 0xFF00};
        break;
    case 5:
        ro = {0xFFFFFF, 0x808080, 0xFFFFFF, 0xD57500, 0xD57500, 0xFFFFFF, 0xFFFFFF, 0, 0xCCCCCC, 0xCCCCCC};
        break;
    default:
        ro = {0xFFFFFF, 0x808080, v.FEingPanel_gc & 0xFFFFFF, v.FEingCaption_gc & 0xFFFFFF,
              v.FEingCaption_gc & 0xFFFFFF, v.FHGpanel_gc & 0xFFFFFF, v.FEingSchrift_gc & 0xFFFFFF,
              v.FEingSchrift_gc & 0xFFFFFF, 0xFF, 0xFF00};
        break;
    }
    // The list window below reads only z1, f1, z2, f2, zk and fk. The other variables are there
    // because the call needs them as arguments.
    TColor z1 = 0xFFFFFF, r1 = 0, f1 = 0, z2 = 0xF0F0F0, r2 = 0, f2 = 0, zc = 0, rc = 0, fc = 0, zm = 0, rm = 0, fm = 0,
           zk = 0xE0C080, rk = 0, fk = 0xFFFFFF;
    TColor kopfzeile = 0xD0D0D0, fuss = 0xE0E0E0;
    LayoutObjekt().GetControllistColor(z1, r1, f1, z2, r2, f2, zc, rc, fc, zm, rm, fm, zk, rk, fk, false);
    kopfzeile = LayoutObjekt().KV7GridCaptionpanelColor(false);
    fuss = LayoutObjekt().KV7GridFooterpanelColor(false);

    // 3. Canvas of the inner picture.
    const Integer w4 = o->Wert2ScreenX(4, eFontFaktorWidth), h4 = o->Wert2ScreenX(4, eFontFaktorHeight);
    // Four scaled units smaller than the outer picture, which leaves a border of two on each side
    // when it is placed at offset 2 at the end. The minimum of 10 keeps the canvas usable for very
    // small windows.
    const Integer iw = std::max<Integer>(W - w4, 10), ih = std::max<Integer>(H - h4, 10);
    TBitmap innen;
    innen.SetPixelFormat(pf32bit);
    innen.SetSize(iw, ih);
    TCanvas& c = innen.Canvas();
    const Integer e7w = o->Wert2ScreenX(7, eFontFaktorWidth), e7h = o->Wert2ScreenX(7, eFontFaktorHeight);
    // Draws one box with corners given in percent of the inner picture. With iw = 196, x from 10
    // to 45 becomes pixels 20 to 88. `links` and `rechts` move the sides inwards in pixels, not
    // percent. Pen and brush keep the new colours afterwards.
    auto rechteck = [&](double x1, double y1, double x2, double y2, TColor pen, TColor brush, bool rund,
                        Integer links = 0, Integer rechts = 0) {
        const Integer L = R(x1 * iw / 100), T = R(y1 * ih / 100);
        // Thin strokes would round to nothing in a small picture, so each box is given at least 2
        // pixels in both directions before the side insets are taken off.
        const Integer Rr = std::max(L + 2, R(x2 * iw / 100)), B = std::max(T + 2, R(y2 * ih / 100));
        c.Pen().SetWidth(1);
        c.Pen().SetColor(pen);
        c.Brush().SetColor(brush);
        if (rund) c.RoundRect(L + links, T, Rr - rechts, B, e7w, e7h);
        else c.Rectangle(L + links, T, Rr - rechts, B);
    };
    // 4. Background: the version-7 pattern over the background colour, scaled to the whole picture.
    c.Brush().SetColor(hg);
    c.FillRect(TRect{0, 0, iw, ih});
    // Indices 1, 2, 4 and 5 keep the plain fill. Index 6 enters this block too but skips the
    // pattern, so it stretches a plain area in the same colour.
    if (v.Farbschema_i == 0 || v.Farbschema_i == 3 || v.Farbschema_i == 6) {
        const TGraphic* muster = Ressource(u"imgkv7ugall_transparent");
        if (!v.BitmapRechtsTransparent) {
            v.BitmapRechtsTransparent = std::make_unique<TBitmap>();
            v.BitmapRechtsTransparent->SetPixelFormat(pf32bit);
        }
        TBitmap& t = *v.BitmapRechtsTransparent;
        // The bitmap is reused between calls, so it is resized and refilled each time; otherwise
        // an earlier background colour could remain. It takes the pattern's own size, and
        // StretchDraw does the scaling in one step.
        t.SetSize(muster ? muster->Width() : iw, muster ? muster->Height() : ih);
        t.Canvas().Brush().SetColor(hg);
        t.Canvas().FillRect(TRect{0, 0, t.Width(), t.Height()});
        if (muster && v.Farbschema_i != 6) t.Canvas().Draw(0, 0, *muster);
        c.StretchDraw(TRect{0, 0, iw, ih}, t);
    }
    // 5. Function squares, sized like the start page's buttons (32 pixels on a window of its height).
    const double s = o->Height() > 0 ? 32.0 * ih / o->Height() : 0;
    // At a window height of 900 and ih = 146, s is 5.19, so each square is 5 pixels wide and the
    // column of nine starts at 50. The minimum of 1 keeps `top` advancing.
    const Integer seite = std::max<Integer>(1, R(s));
    const Integer links4 = o->Wert2ScreenX(4, eFontFaktorWidth);
    Integer top = R((ih - 9 * s) / 2);
    const enumFarbNr nummern[9] = {eFarbNrQSO, eFarbNrLogCheck, eFarbNrStatistik, eFarbNrKarten, eFarbNrZARador,
                                   eFarbNrSat, eFarbNrQSL, eFarbNrLexikon,
                                   eFarbNrKalender};
    const enumFarbschema inKraft = LayoutObjekt().Farbschema();
    for (enumFarbNr nr : nummern) {
        // Grey is used unless Schnellstartleiste is 0. The coloured squares follow the scheme in
        // force, not the one chosen in the panel.
        TColor f = 0x9D9D9D;
        if (kopie.Schnellstartleiste == 0)
            f = LayoutObjekt().eFarbNrFarbe(nr, static_cast<enumFarbNrBereich>(inKraft == eFarbschemaNachtKV7 ? 2 : 0));
        c.Pen().SetColor(f);
        c.Brush().SetColor(f);
        c.Rectangle(links4, top, links4 + seite, top + seite);
        top += seite;
    }
    // 6. Photo: the sample photo, copied once, scaled into its place.
    if (v.Bild_b) {
        // The copy is made only while the bitmap is absent. If the resource is missing, nothing is
        // stored, a plain box is drawn instead, and the next call tries again.
        if (!v.BitmapRechtsVorschau) {
            if (const TGraphic* foto = Ressource(u"imgrechtsvorschau")) {
                v.BitmapRechtsVorschau = std::make_unique<TBitmap>();
                v.BitmapRechtsVorschau->Assign(*foto);
            }
        }
        // The same percent arithmetic and 2-pixel minimum as in rechteck. The photo must come
        // before both windows, which partly cover it.
        const Integer L = R(27.0 * iw / 100), T = R(4.0 * ih / 100);
        const TRect ziel{L, T, std::max(L + 2, R(80.0 * iw / 100)), std::max(T + 2, R(90.0 * ih / 100))};
        if (v.BitmapRechtsVorschau) c.StretchDraw(ziel, *v.BitmapRechtsVorschau);
        else rechteck(27, 4, 80, 90, 0x707070, 0xA0B4C8, false);
    }
    // 7. Query window.
    {
        const double x = 10, y = 30, w = 35, h = 64, d = 0.02 * h;
        // The rounded head and foot come first, and the square body then covers their inner
        // halves. Only the outer corners of the window stay round.
        rechteck(x, y, x + w, y + 0.2 * h, ro.rahmen, ro.kopf, true);
        rechteck(x, y + 0.8 * h, x + w, y + h, ro.rahmen, ro.leiste, true);
        rechteck(x, y + 0.1 * h, x + w, y + 0.9 * h, ro.rahmen, ro.koerper, false);
        // The same box again in the body colour, one pixel narrower on each side. It paints over
        // the body's top and bottom outline but leaves the side lines of the frame standing.
        rechteck(x, y + 0.1 * h, x + w, y + 0.9 * h, ro.koerper, ro.koerper, false, 1, 1);
        rechteck(x, y + 0.1 * h, x + w, y + 0.25 * h, ro.streifen, ro.streifen, false, 1, 1);
        // Inset only on the left, to spare the frame line; its right edge lies inside the strip.
        rechteck(x, y + 0.1 * h, x + 0.1 * w, y + 0.25 * h, ro.marke, ro.marke, false, 1, 0);
        rechteck(x + 0.15 * w, y + 0.15 * h, x + 0.5 * w, y + 0.15 * h + 3 * d, ro.ueberschrift, ro.ueberschrift, false);
        rechteck(x + 0.6 * w, y + 0.92 * h, x + 0.7 * w, y + 0.98 * h, ro.knopf1, ro.knopf1, false);
        rechteck(x + 0.8 * w, y + 0.92 * h, x + 0.9 * w, y + 0.98 * h, ro.knopf2, ro.knopf2, false);
        rechteck(x + 0.2 * w, y + 0.34 * h, x + 0.6 * w, y + 0.34 * h + 2 * d, ro.text, ro.text, false);
        for (double f : {0.5, 0.6, 0.7})
            rechteck(x + 0.2 * w, y + f * h, x + 0.7 * w, y + f * h + d, ro.text, ro.text, false);
        rechteck(x + 0.2 * w, y + 0.8 * h, x + 0.7 * w, y + 0.8 * h + 2 * d, ro.text, ro.text, false);
    }
    // 8. List window.
    {
        const double x = 60, y = 10, w = 35, h = 65, d = 0.02 * h;
        const auto& liste = ListenControlRechtsCtrl;
        // The list's own callback decides the spacing if both the panel and the callback exist;
        // otherwise the general layout setting applies.
        const bool gross = liste.panel && liste.zeilenabstandGross ? liste.zeilenabstandGross()
                                                                   : Setups().getLayout()->zeilenabstandGrossAllg;
        // Six wide rows end at 0.2h + 6 * 0.12h = 0.92h, exactly where the small foot squares
        // begin; narrow rows end at 0.62h. The rows are drawn after those squares, so more or
        // taller rows would cover them.
        const double zr = gross ? 0.12 * h : 0.07 * h;
        rechteck(x, y, x + w, y + 0.2 * h, ro.rahmen, ro.kopf, true);
        rechteck(x, y + 0.8 * h, x + w, y + h, ro.rahmen, fuss, true);
        rechteck(x, y + 0.1 * h, x + w, y + 0.9 * h, ro.rahmen, z1, false);
        rechteck(x, y + 0.1 * h, x + w, y + 0.9 * h, z1, z1, false, 1, 1);
        rechteck(x, y + 0.1 * h, x + w, y + 0.2 * h, kopfzeile, kopfzeile, false, 1, 1);
        rechteck(x + 0.6 * w, y + 0.92 * h, x + 0.7 * w, y + 0.98 * h, 0xFFFFFF, 0xFFFFFF, false);
        rechteck(x + 0.8 * w, y + 0.92 * h, x + 0.9 * w, y + 0.98 * h, 0xFFFFFF, 0xFFFFFF, false);
        for (Integer k = 0; k < 6; ++k) {
            TColor zeile = z1, schrift = f1;
            // The comma joins both assignments under the one condition. Rows 1, 3 and 5 get the
            // second colour pair, and row 2 is shown in the zk and fk pair.
            if (k == 1 || k == 3 || k == 5) zeile = z2, schrift = f2;
            if (k == 2) zeile = zk, schrift = fk;
            const double oben = y + 0.2 * h + k * zr;
            rechteck(x, oben, x + w, oben + zr, zeile, zeile, false, 1, 1);
            const double t = oben + zr / 2;
            // Two strokes, half of d high and just above the row's middle, stand for a short and a
            // long column of text.
            rechteck(x + 0.1 * w, t - d, x + 0.3 * w, t - d / 2, schrift, schrift, false);
            rechteck(x + 0.4 * w, t - d, x + 0.9 * w, t - d / 2, schrift, schrift, false);
        }
    }
    // 9. Frame.
    TBitmap& b = *v.BitmapFarben;
    b.SetSize(W, H);
    TCanvas& bc = b.Canvas();
    const TColor rahmen = LayoutObjekt().ColorSwitch_gc(clBtnFace, u"Panel", u"Hintergrund");
    bc.Brush().SetColor(rahmen);
    // The whole area is filled first because the rounded field drawn next leaves the four corners
    // open, and they must show the panel colour.
    bc.FillRect(TRect{0, 0, W, H});
    const TColor feld = LayoutObjekt().ColorSwitch_gc(0, u"Edit", u"Hintergrund");
    bc.Brush().SetColor(feld);
    bc.Pen().SetColor(feld);
    bc.RoundRect(0, 0, W, H, o->Wert2ScreenX(8, eFontFaktorWidth), o->Wert2ScreenX(8, eFontFaktorHeight));
    bc.Draw(o->Wert2ScreenX(2, eFontFaktorWidth), o->Wert2ScreenX(2, eFontFaktorHeight), innen);
    // 10. The image element's size text.
    if (TRechtsCtrlBasis* r = Rechts(); r && IDRec.ID_Image_Farben != 0) {
        const Integer s20 = o->Wert2ScreenX(20, eFontFaktorHeight);
        // The text is rebuilt from the window's height: with 900 pixels and s20 = 20 it reads
        // 0;0;0;150;0;20;0;20. It is skipped when there is no panel or the element has no ID.
        r->ChangeCaption(IDRec.ID_Image_Farben,
                         u"0;0;0;" + IntToStr(o->Height() / 6) + u";0;" + IntToStr(s20) + u";0;" + IntToStr(s20),
                         false);
    }
}
