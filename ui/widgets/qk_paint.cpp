// The pattern painter's dispatch: the patterns per colour scheme and layout, the reference window
// whose background a control shows, the rectangle mapping and copying, the left line and the
// corner smoothing of the light page areas.
#include "ui/widgets/qk_paint.h"

#include "ui/widgets/qk_paint_intern.h"

#include "foundation/lifetime.h"

#include <algorithm>

using namespace kv::detail::paint;

TqkPaintFkt* oPaintFkt = nullptr;

TqkPaintFkt& PaintFkt() { return Gestartet(oPaintFkt, "TqkPaintFkt"); }

TqkPaintDienste& QkPaintDienste() {
    static TqkPaintDienste d;
    return d;
}

// The hook answers first; without hook and settings the result is 0. Otherwise the colour comes
// from the layout settings by number and area.
TColor QkFarbNrFarbe(enumFarbNr nr, enumFarbNrBereich bereich) {
    if (QkPaintDienste().eFarbNrFarbe) return QkPaintDienste().eFarbNrFarbe(nr, bereich);
    if (!oSetups) return 0;
    const ToSetupLayout& l = *oSetups->getLayout();
    auto schatten = [](TColor c, double f) {
        // Scales one channel and caps it at 255: 200 at 0.9 gives 180, while 240 at 1.2 would give
        // 288 and stays at 255.
        auto k = [&](int v) { return std::min(255, R(v * f)); };
        return TColor(RGB(k(c & 0xFF), k((c >> 8) & 0xFF), k((c >> 16) & 0xFF)) | (c & 0x0F000000));
    };
    // Keeps the index within 0 to 2 for the colour tables below; a larger area counts as 2.
    const Byte b = std::min<Byte>(bereich, 2);
    switch (nr) {
    case eFarbNrNone:
    case eFarbNrAllg:
        return b == eFarbNrBereichMittel ? l.HintergrundStd_gc
                                         : schatten(l.HintergrundStd_gc, b == eFarbNrBereichDunkel ? 0.9 : 1.2);
    case eFarbNrQSO: return l.ColorQSO[b];
    case eFarbNrLogCheck: return l.ColorLogCheck[b];
    case eFarbNrStatistik: return l.ColorStatistik[b];
    case eFarbNrKarten: return l.ColorKarten[b];
    case eFarbNrZARador: return l.ColorZARador[b];
    case eFarbNrSat: return l.ColorSat[b];
    case eFarbNrQSL: return l.ColorQSL[b];
    case eFarbNrLexikon: return l.ColorLexikon[b];
    case eFarbNrKalender: return l.ColorKalender[b];
    case eFarbNrWeitere: return l.ColorWeitere[b];
    default: return 0;
    }
}

namespace kv::detail::paint {

void StreckeBild(TBitmap& ziel, const TGraphic& bild) {
    TCanvas& c = ziel.Canvas();
    const int alt = SetStretchBltMode(c.Handle(), HALFTONE);
    c.StretchDraw(Rect(0, 0, ziel.Width(), ziel.Height()), bild);
    SetStretchBltMode(c.Handle(), alt);
}

// b must own its bitmap: it is deleted here and replaced, or left null when the size is not
// positive, so other copies of the pointer do not survive a change. A bitmap that already fits in
// size and format is kept with its old picture, and the caller has to paint over it.
void NeuesBitmap(TBitmap*& b, Integer w, Integer h) {
    if (b && w > 0 && h > 0 && b->Width() == w && b->Height() == h && b->PixelFormat() == pfDevice) return;
    delete b;
    b = nullptr;
    if (w <= 0 || h <= 0) return;
    b = new TBitmap();
    b->SetSize(w, h);
}

}  // namespace kv::detail::paint

TqkPaintFkt::TqkPaintFkt() = default;
TqkPaintFkt::~TqkPaintFkt() = default;

IqkHauptwinHintergrund* TqkPaintFkt::Hauptwin() {
    return oProgrammFkt ? dynamic_cast<IqkHauptwinHintergrund*>(oProgrammFkt->HauptWin()) : nullptr;
}

// Fills the members that the painters read. Paint calls it on each run that reaches the dispatch,
// so a changed main window or layout takes effect with the next painting. HWin can be null
// afterwards.
void TqkPaintFkt::SetzeGrundwerte() {
    OrigHintergrund_gc = OrigHintergrund();
    IKVHauptWin* hw = oProgrammFkt ? oProgrammFkt->HauptWin() : nullptr;
    HWin = hw ? dynamic_cast<TqkForm*>(hw->Form()) : nullptr;
    if (NeuesLayout()) ResWin = BildressourcenFkt().KV();
    else ResWin = BildressourcenFkt().KV5();
}

bool TqkPaintFkt::PaintPanel(TqkPaintPanel* p, TCanvas& canvas) {
    if (!p) return false;
    // A panel without a pattern paints nothing of its own: no work bitmap for it (between patterned
    // panels of other sizes it would cost a new one each time).
    const bool ohneMuster = (p->Muster() == 0 || p->Muster() > 39) && p->Parent() && p->Owner();
    if (p->Width() <= 0 || p->Height() <= 0 || ohneMuster)
        return Paint(p->Muster(), p->GetThemaMusterID(), p, &canvas, nullptr, nullptr, 0, 0);
    // The face is drawn in a work bitmap first: the painters read back what lies under them.
    std::unique_ptr<TBitmap> eigen;
    TBitmap* b = nullptr;
    // The member bitmap is shared between calls. If a panel is painted while another's painting is
    // still running, it gets its own, because the outer call has its picture in the shared one.
    const bool geteilt = !arbeitBelegt_;
    if (geteilt) {
        if (!arbeit_) arbeit_ = std::make_unique<TBitmap>();
        b = arbeit_.get();
        arbeitBelegt_ = true;
    } else {
        b = (eigen = std::make_unique<TBitmap>()).get();
    }
    struct Freigabe {
        bool& belegt;
        bool aktiv;
        // Runs on every way out, also after an exception; only the call that took the shared
        // bitmap releases it.
        ~Freigabe() {
            if (aktiv) belegt = false;
        }
    } freigabe{arbeitBelegt_, geteilt};
    if (b->Width() != p->Width() || b->Height() != p->Height()) b->SetSize(p->Width(), p->Height());
    // The shared bitmap may still hold the last panel's picture, and the painters may cover only
    // part of the face, so the panel's colour goes under all of it.
    b->Canvas().Brush().SetColor(p->Color());
    b->Canvas().Brush().SetStyle(bsSolid);
    b->Canvas().FillRect(Rect(0, 0, p->Width(), p->Height()));
    const bool gemalt = Paint(p->Muster(), p->GetThemaMusterID(), p, &b->Canvas(), nullptr, nullptr, 0, 0);
    if (gemalt) canvas.Draw(0, 0, *b);
    return gemalt;
}

// True means that the control needs no painting of its own, even where nothing was drawn; false
// leaves the face to the control. The early exits come first, and the page backgrounds, which need
// the values of SetzeGrundwerte, come last.
bool TqkPaintFkt::Paint(enumPaintPanelMuster Muster, enumThemaMusterID ThemaMusterID, TControl* tw, TCanvas* twcanvas,
                        HDC twdc, const TRect* destausschnitt, Integer destverschiebungx, Integer destverschiebungy) {
    // 1. Nothing for a control without parent or owner.
    if (!tw || !tw->Parent() || !tw->Owner()) return true;
    const enumFarbschema fs = QkFarbschema();
    // 2. Watermarks only in the newer layout's colourful and night schemes.
    if (fs == eFarbschemaKV2 || fs == eFarbschemaNachtKV5 || fs == eFarbschemaKontrastKV5 ||
        fs == eFarbschemaKontrastKV7 || Kontrast() || !NeuesLayout())
        ThemaMusterID = eThemaMusterIDNone;
    const Byte m = Muster;
    // 3. The older layout paints the page patterns as plain colours.
    if (!QkLayoutKv5()) {
        if (auto* pp = dynamic_cast<TqkPaintPanel*>(tw)) {
            if (m == 4 || m == 5 || m == 24 || Zwischen(m, 26, 34)) {
                // The new colour works through the result: on false PaintPanel does not copy its
                // bitmap, and the panel fills itself with this colour.
                pp->SetColor(G().GetColorProzent_gc(Hintergrund(), 30));
                return false;
            }
            if (m == 3 || Zwischen(m, 18, 23) || m == 25) {
                pp->SetColor(Hintergrund());
                return false;
            }
        }
    }
    // 4.
    SetzeGrundwerte();
    TCanvas* canvas = twcanvas ? twcanvas : twdc;
    // 5. Dispatch.
    if (m == 0 || m > 39) return false;
    if (m == 1 || m == 2) {
        IqkHauptwinHintergrund* hw = Hauptwin();
        // The main window's background panel gets a fresh drawing; another control copies the
        // piece of HWin's bitmap that lies beneath it.
        if (hw && tw == hw->UntergrundPanel()) {
            ZeichneKVHauptwinNeu(hw->UntergrundPanel());
        } else if (HWin) {
            TRect src, dst;
            BerechneRechtecke(tw, src, dst, true, HWin, destausschnitt, destverschiebungx, destverschiebungy);
            KopiereBitmap(twcanvas, twdc, dst, HWin->tbuntergrundstart, src);
        }
        return true;
    }
    if ((m >= 7 && m <= 9) || (m >= 11 && m <= 17)) {
        if (canvas) ZeichneItem(tw, *canvas, Muster);
        return true;
    }
    if (m == 10) {
        if (canvas) Linkslinie(tw, *canvas);
        return true;
    }

    // Page branch (3 to 6, 18 to 39).
    if (!ResWin) return true;
    TImage* bild = nullptr;
    if (m == 35 || m == 36) bild = Bild(BildressourcenFkt().XE(), u"imgkv5ugstart_ts6");
    else if (m == 37) bild = Bild(BildressourcenFkt().TS(), u"imgkv5ugseiten_alt");
    else if (m == 38) bild = Bild(BildressourcenFkt().TS(), u"imgkv5ugseitenhell_alt");
    else if (m == 39) bild = Bild(BildressourcenFkt().TS(), u"imgkv5ugseitengrau_alt");
    else if (NeuesLayout()) bild = Bild(BildressourcenFkt().KV(), u"imgkv7ugall_transparent");
    else bild = Bild(BildressourcenFkt().KV5(), u"imgkv5ugseiten_alt");

    // The reference window and the mode.
    enum { eigen, gemeinsam, haupt } modus = haupt;
    TqkForm* ref = nullptr;
    TComponent* o = tw->Owner();
    auto* of = dynamic_cast<TCustomForm*>(o);
    if (of && of != HWin && of->Visible()) {
        ref = dynamic_cast<TqkForm*>(of);
        modus = eigen;
    } else if (o && dynamic_cast<IqkBrowFormteil*>(o)) {
        // A control owned by a list belongs to the list's form, one owner further up.
        auto* bf = dynamic_cast<TCustomForm*>(o->Owner());
        if (bf && bf != HWin && bf->Visible()) {
            ref = dynamic_cast<TqkForm*>(bf);
            modus = eigen;
        }
    }
    // Reached when no visible form other than HWin was found: the owner's owner may still supply
    // the bitmaps, unless its SeitenbildArt is one of the two excluded kinds.
    if (modus == haupt && o) {
        auto* oo = dynamic_cast<TqkForm*>(o->Owner());
        if (oo && oo->Visible()) {
            const enumSeitenbildFenster art = oo->SeitenbildArt;
            if (art != eSeitenbildFensterNormal && art != eSeitenbildFensterLCAbfrage) {
                ref = oo;
                modus = gemeinsam;
            }
        }
    }
    if (modus == eigen && !ref) return true;  // a form that is no base form keeps no backgrounds

    // Backgrounds brought up to date by the panels that lie directly on a window.
    TWinControl* par = tw->Parent();
    if (dynamic_cast<TCustomForm*>(par) || dynamic_cast<TImage32*>(par))
        ZeichneSeitenbildNeu(tw, Muster, ThemaMusterID, bild, modus != eigen, ref);

    TRect src, dst;
    BerechneRechtecke(tw, src, dst, modus == haupt, ref, destausschnitt, destverschiebungx, destverschiebungy);
    const bool item = Zwischen(m, 18, 31) || m == 34;
    if (modus != eigen) {
        TqkForm* W = ref ? ref : HWin;
        if (!W) return true;
        if (m == 3 || m == 6 || Zwischen(m, 18, 26) || m == 32 || m == 33 || Zwischen(m, 35, 39)) {
            // A control deeper in the window can be the first to paint; then the page bitmaps are
            // made here.
            if (!W->tbuntergrundseiten) ZeichneSeitenbildNeu(tw, Muster, ThemaMusterID, bild, true, ref);
            KopiereBitmap(twcanvas, twdc, dst, m == 38 ? W->tbuntergrundseitenhell : W->tbuntergrundseiten, src);
        }
        // Has to follow the page copy above, since it reads the page colour from the corner pixels
        // already on the canvas.
        if ((m == 24 || m == 26 || m == 32 || m == 33) && canvas) Eckenglaettung(tw, *canvas, dst, Muster, W, src);
        if (m == 4 || Zwischen(m, 27, 31)) KopiereBitmap(twcanvas, twdc, dst, W->tbuntergrundseitenhell, src);
        if (m == 5 || m == 34) KopiereBitmap(twcanvas, twdc, dst, W->tbuntergrundseitenhellhell, src);
        if (item && canvas) ZeichneItem(tw, *canvas, Muster);
        return true;
    }
    TBitmap* b = ZeichneExternSeitenbild(tw, ref, Muster, ThemaMusterID, bild);
    KopiereBitmap(twcanvas, twdc, dst, b, src);
    if (item && canvas) ZeichneItem(tw, *canvas, Muster);
    return true;
}

void TqkPaintFkt::Linkslinie(TControl* tw, TCanvas& canvas) {
    const TColor farbe = tw->Color();
    canvas.Brush().SetColor(farbe);
    canvas.Brush().SetStyle(bsSolid);
    canvas.Pen().SetColor(farbe);
    canvas.FillRect(Rect(0, 0, tw->Width(), tw->Height()));
    auto* pp = dynamic_cast<TqkPaintPanel*>(tw);
    const enumFarbNr nr = pp ? pp->ListItemAktivFarbNr : eFarbNrNone;
    const bool nacht7 = QkFarbschema() == eFarbschemaNachtKV7;
    // QkFarbNrFarbe's own tables have no entry for eFarbNrAktiv; the next lines replace the
    // colour.
    TColor linie = QkFarbNrFarbe(nr, eFarbNrBereichMittel);
    if (nr == eFarbNrAktiv) linie = nacht7 ? 0x026D9CC6 : QkColorSwitch(0x0003D032, u"Menu", u"ItemHighlight");
    else if (nr == eFarbNrAllg && nacht7) linie = 0x026D9CC6;
    canvas.Pen().SetColor(linie);
    canvas.Pen().SetStyle(psSolid);
    if (TqkForm* f = OwnerForm(tw)) canvas.Pen().SetWidth(f->Wert2ScreenX(5, eFontFaktorWidth));
    // GDI centres a wide pen on its path, so half the width brings the line fully inside: width 5
    // runs at x 2 and covers 0 to 4.
    const Integer x = canvas.Pen().Width() / 2;
    canvas.MoveTo(x, 0);
    canvas.LineTo(x, tw->Height());
}

void TqkPaintFkt::Eckenglaettung(TControl* tw, TCanvas& canvas, const TRect& d, enumPaintPanelMuster Muster, TqkForm* W,
                                 const TRect& source) {
    const Byte m = Muster;
    if (d.IsEmpty()) return;
    // 1. The corner pixels of the page background.
    const TPoint ecke[4] = {{d.Left, d.Top}, {d.Right - 1, d.Top}, {d.Right - 1, d.Bottom - 1}, {d.Left, d.Bottom - 1}};
    TColor farbe[4];
    // Taken before step 2 covers them with the light background; they serve as the colour outside
    // the rounding.
    for (int i = 0; i < 4; ++i) farbe[i] = canvas.Pixels(ecke[i].X, ecke[i].Y);
    // 2. The light background over the area.
    auto* pp = dynamic_cast<TqkPaintPanel*>(tw);
    if (m == 33) {
        if (pp && pp->SpezialRahmenfarbeNutzen) {
            // clKeineFarbe leaves the page background showing; the frame follows only for a colour
            // above 0.
            KopiereBitmap(&canvas, nullptr, d, pp->SpezialFuellfarbe == clKeineFarbe ? W->tbuntergrundseiten
                                                                                        : W->tbuntergrundseitenhellhell,
                          source);
            if (pp->SpezialRahmenfarbe > 0) ZeichneItem(tw, canvas, Muster);
        } else {
            KopiereBitmap(&canvas, nullptr, d, W->tbuntergrundseitenhellhell, source);
        }
    } else {
        KopiereBitmap(&canvas, nullptr, d, W->tbuntergrundseitenhell, source);
    }
    // 3. The corners, counted inward from each corner pixel.
    const bool gross = pp && pp->Rundunggross;
    for (int i = 0; i < 4; ++i) {
        if (farbe[i] == CLR_INVALID) continue;  // a canvas without pixels to read
        // Turns distances from corner i into canvas coordinates, so that one pixel list serves the
        // four corners: in an area of 100 by 50 at the origin, (3, 0) from corner 2 is (96, 49).
        auto pos = [&](Integer x, Integer y) {
            switch (i) {
            case 0: return Point(d.Left + x, d.Top + y);
            case 1: return Point(d.Right - 1 - x, d.Top + y);
            case 2: return Point(d.Right - 1 - x, d.Bottom - 1 - y);
            default: return Point(d.Left + x, d.Bottom - 1 - y);
            }
        };
        auto setze = [&](std::initializer_list<TPoint> punkte, TColor c) {
            for (const TPoint& q : punkte) {
                const TPoint p = pos(q.X, q.Y);
                canvas.SetPixels(p.X, p.Y, c);
            }
        };
        auto mischung = [&](Integer x, Integer y) {
            const TPoint p = pos(x, y);
            const TColor c = canvas.Pixels(p.X, p.Y);
            return c == CLR_INVALID ? farbe[i] : G().Mixcolor_gc(c, farbe[i], 0.5f);
        };
        // For 24 and 26 these outermost pixels stay light here; Paint draws their item over the
        // area afterwards.
        if (m == 32 || m == 33) setze({{0, 0}, {1, 0}, {2, 0}, {0, 1}, {0, 2}}, farbe[i]);
        if (!gross) {
            // Sampled once, before the pixels are overwritten; the half mix softens the step
            // between page and light area.
            const TColor mix = mischung(3, 0);
            setze({{3, 0}, {1, 1}, {0, 3}}, mix);
        } else {
            setze({{3, 0}, {4, 0}, {1, 1}, {2, 1}, {3, 1}, {1, 2}, {0, 3}, {1, 3}, {0, 4}}, farbe[i]);
            // (5, 0) is not in the list just set, so it still shows what step 2 left there.
            const TColor mix = mischung(5, 0);
            setze({{5, 0}, {6, 0}, {4, 1}, {2, 2}, {1, 4}, {0, 5}, {0, 6}}, mix);
        }
    }
}

// Finds the piece of the reference's background that lies behind the control. dest is where to
// draw, source is in the reference's client coordinates, and both have the same size. A control of
// 80 by 20 at screen (300, 200), with the reference's client origin at (100, 50), gets source
// (200, 150, 280, 170).
void TqkPaintFkt::BerechneRechtecke(TControl* tw, TRect& source, TRect& dest, bool mainwindow, TWinControl* referenz,
                                    const TRect* destausschnitt, Integer dx, Integer dy) {
    TPoint P = destausschnitt ? destausschnitt->TopLeft() : Point(0, 0);
    P = tw->ClientToScreen(P);
    TWinControl* ziel = referenz;
    if (mainwindow) {
        IqkHauptwinHintergrund* hw = Hauptwin();
        // panelhauptrechts, where present, is the origin for the main window's bitmaps, else the
        // window itself.
        ziel = hw && hw->panelhauptrechts() ? hw->panelhauptrechts() : static_cast<TWinControl*>(HWin);
    }
    if (ziel) P = ziel->ScreenToClient(P);
    if (destausschnitt) {
        // dx and dy move only the destination; the source stays at the section's place in the
        // control.
        dest = Bounds(destausschnitt->Left + dx, destausschnitt->Top + dy, destausschnitt->Width(),
                      destausschnitt->Height());
    } else {
        dest = Rect(0, 0, tw->Width(), tw->Height());
    }
    source = Rect(P.X, P.Y, P.X + dest.Width(), P.Y + dest.Height());
}

// The canvas has precedence; the device context is used only without one, and with neither nothing
// happens.
void TqkPaintFkt::KopiereRechteck(TCanvas* canvas, HDC dc, const TRect& dest, TCanvas& quelle, const TRect& source) {
    if (canvas) canvas->CopyRect(dest, quelle, source);
    else if (dc) BitBlt(dc, dest.Left, dest.Top, dest.Width(), dest.Height(), quelle.Handle(), source.Left, source.Top, SRCCOPY);
}

void TqkPaintFkt::KopiereBitmap(TCanvas* canvas, HDC dc, const TRect& dest, TBitmap* bmp, const TRect& source) {
    if (!bmp) return;
    // Only the part that lies on the bitmap is copied; the rest of the control keeps its face.
    TRect s;
    if (!IntersectRect(s, source, Rect(0, 0, bmp->Width(), bmp->Height()))) return;
    // The destination moves by what was cut off the source: source (-10, 0, 90, 50) on a bitmap of
    // 200 by 100 becomes (0, 0, 90, 50), and dest (0, 0, 100, 50) becomes (10, 0, 100, 50).
    TRect d = dest;
    d.Left += s.Left - source.Left;
    d.Top += s.Top - source.Top;
    d.Right = d.Left + s.Width();
    d.Bottom = d.Top + s.Height();
    KopiereRechteck(canvas, dc, d, bmp->Canvas(), s);
}
