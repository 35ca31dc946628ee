/*
 * Sizes a grid of squares to an image, paints its background and row lines, then fills it one
 * square per call. InitAnzeige must succeed before nextQuader draws anything. The position fields
 * carry the drawing point from call to call, and Update puts the result on screen.
 */
#include "log/reconcile/defrag_grafik.h"

#include "core/settings/general_switches.h"
#include "core/settings/setups.h"
#include "platform/vcl/extctrls.h"
#include "ui/layout/layout_basis.h"

#include <algorithm>

void TDefragGrafik::InitAnzeige(TImage* img, Integer maxquadergroesse, Integer minquadergroesse, Integer AnzElemente,
                                TColor PenColor, TColor BrushColor) {
    if (!img) return;
    const Integer W = img->Width(), H = img->Height(), N = std::max<Integer>(0, AnzElemente);
    const Integer mx = std::max<Integer>(1, maxquadergroesse);
    // Largest square whose whole columns times whole rows hold N. With W = H = 100, N = 200 and mx
    // = 10, size 7 gives 14 * 14 = 196, too few; size 6 gives 16 * 16 = 256.
    Integer h = 0;
    for (Integer k = mx; k >= 1; --k)
        if (Int64(W / k) * Int64(H / k) >= N) {
            h = k;
            break;
        }
    // Returning before any field is assigned keeps the earlier image and sizes in use.
    if (h == 0) return;
    imganzeige = img;
    // Widens the squares while the row count stays: in the example 14 * 16 = 224 still suffices,
    // so they become 7 by 6.
    Integer w = h;
    for (Integer k = mx; k >= h; --k)
        if (Int64(W / k) * Int64(H / h) >= N) {
            w = k;
            break;
        }
    anzwidth = std::max<Integer>(1, w);
    anzheight = std::max<Integer>(1, h);
    Integer hoehe = H;
    if (KV7Fkt(eKV7FktLayout)) {
        anzwidth = anzheight = mx;
        // The rows the squares take, counted exactly (the area estimate leaves the last row out).
        auto noetig = [&] {
            const Integer proZeile = std::max<Integer>(1, W / anzwidth);
            return Integer((Int64(N) + proZeile - 1) / proZeile) * anzheight;
        };
        // noetig reads the current size through its reference capture, so each step measures the
        // smaller square.
        while (H < noetig() && anzwidth >= minquadergroesse && anzwidth > 1) {
            --anzwidth;
            --anzheight;
        }
        hoehe = std::max(noetig(), H);
        img->SetAlign(alTop);
        img->SetHeight(hoehe);
    }
    TBitmap b(W, hoehe);
    TCanvas& c = b.Canvas();
    TColor grund = clWhite;
    const enumFarbschema s = oSetups ? oSetups->AktFarbschema() : eFarbschemaNo;
    if (KV7Fkt(eKV7FktLayout) && (s == eFarbschemaNachtKV7 || s == eFarbschemaKontrastKV7))
        grund = LayoutObjekt().ColorSwitch_gc(clWhite, u"Panel", u"Hintergrund");
    c.Brush().SetColor(grund);
    c.FillRect(TRect(0, 0, W, hoehe));
    img->Picture().SetGraphic(&b);
    TCanvas& bc = img->Picture().Bitmap().Canvas();
    bc.Brush().SetColor(BrushColor);
    bc.Pen().SetColor(PenColor);
    // Each line takes the bottom pixel row of its squares; Quader stops one pixel short so that it
    // survives.
    for (Integer j = 1; j <= hoehe / anzheight; ++j) {
        bc.MoveTo(0, j * anzheight - 1);
        bc.LineTo(W, j * anzheight - 1);
    }
    img->Invalidate();
    bc.Pen().SetColor(clRed);
    bereit = true;
    fortschritt_ax = fortschritt_ay = 0;
}

void TDefragGrafik::ResetPosition() {
    fortschritt_ax = 0;
    fortschritt_ay = 0;
}

void TDefragGrafik::Quader(Integer x, Integer y, TColor farbe) {
    TCanvas& c = imganzeige->Picture().Bitmap().Canvas();
    c.Pen().SetColor(farbe);
    c.Brush().SetColor(farbe);
    if (anzwidth < 2) c.SetPixels(x, y, farbe);
    else c.FillRect(TRect(x, y, x + anzwidth, y + anzheight - 1));
}

void TDefragGrafik::nextQuader(TColor afarbe) {
    if (!bereit || !imganzeige || !imganzeige->Picture().Graphic()) return;
    const Integer W = imganzeige->Picture().Bitmap().Width();
    // A square that would cross the right edge starts the next row: at W = 100 and width 7, the
    // 15th would end at 105.
    if (fortschritt_ax + anzwidth > W) {
        fortschritt_ax = 0;
        fortschritt_ay += anzheight;
    }
    Quader(fortschritt_ax, fortschritt_ay, afarbe);
    fortschritt_ax += anzwidth;
    if (fortschritt_ax + anzwidth > W) {
        fortschritt_ax2 = 0;
        fortschritt_ay2 = fortschritt_ay + anzheight;
    } else {
        fortschritt_ax2 = fortschritt_ax;
        fortschritt_ay2 = fortschritt_ay;
    }
    // The marker sits exactly where the next call draws, so that square covers it.
    Quader(fortschritt_ax2, fortschritt_ay2, clYellow);
}

void TDefragGrafik::Update() {
    if (imganzeige) imganzeige->Repaint();
}
