// Page backgrounds and topic watermarks: the plain, light and lightest window-sized backgrounds a
// window keeps (built from built-in pictures or from the scheme's colour with an overlay), their
// cache keys, the watermark pictures and the watermark behind list rows.
#include "ui/widgets/qk_paint.h"

#include "foundation/file_system.h"
#include "platform/sys/paths.h"
#include "platform/rtl/sysutils.h"
#include "ui/widgets/qk_paint_intern.h"

#include <algorithm>

using namespace kv::detail::paint;

namespace {

// Builds window-sized background bitmaps and keeps them in the window they belong to, together
// with keys that say what they were made from. ZeichneSeitenbildNeu leaves early when size,
// colour, topic and contrast still match; otherwise it prepares the original pictures, then the
// plain background, then the light and lightest ones, and puts the watermark on. The small
// predicates group pattern numbers by the bitmap they need, and the key functions must agree with
// the code that builds. ZeichneExternSeitenbild serves windows with a picture set of their own,
// and PaintThemaMuster keeps a separate watermark cache per row colour.
bool PlainNutzer(Byte m) { return m == 3 || m == 6 || Zwischen(m, 18, 22) || Zwischen(m, 35, 37) || m == 39; }
bool HellNutzer(Byte m) { return m == 4 || Zwischen(m, 27, 31) || m == 38; }
bool HellHellNutzer(Byte m) { return m == 5 || m == 34; }
// Narrower than PlainNutzer: patterns 6, 35 to 37 and 39 use the plain bitmap too, but are missing
// here because they choose their source separately or get no watermark in ZeichneExternSeitenbild.
bool Seiten(Byte m) { return m == 3 || Zwischen(m, 18, 22); }

// The built-in look: the older layout with the colour the built-in pictures were made for.
bool Eingebaut(TColor bg, TColor orig) { return !NeuesLayout() && bg == orig; }

// What each background is made of, as the pattern that stands for it in the cache key: panels
// of different patterns that need the same bitmap share it.
Byte SchluesselSeiten(Byte m, bool eingebaut) {
    // The same condition decides in ErstelleTbUntergrundHauptwin between picture and fill. If the
    // two drift apart, a panel gets a bitmap made for another pattern, or bitmaps are rebuilt
    // without need.
    const bool bild = eingebaut || m == 35 || m == 36 || (Zwischen(m, 37, 39) && !NeuesLayout());
    if (bild) {
        if (Seiten(m) || m == 35 || m == 37) return ePaintPSeiten;
        if (m == 6 || m == 36 || m == 39) return ePaintPSeitenGrau;
        return ePaintPSeitenHell;
    }
    // The contrast fill of pattern 3 differs from the page colour the other filled patterns share,
    // so it needs a key of its own.
    return m == 3 && QkFarbschema() == eFarbschemaKontrastKV7 ? ePaintPSeitenHellHell : ePaintPNone;
}
// True when the light and lightest backgrounds are stretched from tbuntergrundseitenhellOrig,
// false when they are filled with a colour. Patterns 37 to 39 are filled even under the built-in
// look.
bool HellGestreckt(Byte m, bool eingebaut) { return (eingebaut && !Zwischen(m, 37, 39)) || m == 35 || m == 36; }
Byte SchluesselHell(Byte m, bool eingebaut) {
    if (HellGestreckt(m, eingebaut)) return ePaintPSeitenHell;
    // In the older layout these patterns fill the light bitmap with the unlightened page colour,
    // as baueHell does, so they cannot share the key of the lightened fill.
    return !NeuesLayout() && Seiten(m) ? ePaintPSeiten : ePaintPNone;
}
Byte SchluesselHellHell(Byte m, bool eingebaut) { return HellGestreckt(m, eingebaut) ? ePaintPSeitenHell : ePaintPNone; }

String Groesse(const TBitmap* b) {
    return b ? IntToStr(b->Width()) + u"x" + IntToStr(b->Height()) : String(u"nil");
}

// The overlay picture of plain fills: none under the night and contrast schemes of the newer
// layout and with the contrast setting.
TImage* UeberlagerungsBild() {
    // The older layout takes its overlay whatever the scheme. The result may be none, which
    // Ueberlagerung passes on as no overlay.
    if (!NeuesLayout()) return Bild(BildressourcenFkt().KV5(), u"imgkv5ugseiten_balken_alt");
    const enumFarbschema fs = QkFarbschema();
    if (fs == eFarbschemaNachtKV7 || fs == eFarbschemaKontrastKV7 || Kontrast()) return nullptr;
    return Bild(BildressourcenFkt().KV(), u"imgkv7ugall_transparent");
}

// The brush keeps the colour afterwards; ZeichneExternSeitenbild reads it back to choose between
// the light and dark watermark.
void Fuelle(TBitmap& b, TColor c) {
    b.Canvas().Brush().SetColor(c);
    b.Canvas().Brush().SetStyle(bsSolid);
    b.Canvas().FillRect(Rect(0, 0, b.Width(), b.Height()));
}

}  // namespace

// Looks for the picture and size in the small cache and stretches only on a miss. The bitmap
// belongs to the cache and can be freed once later calls bring in other sizes, so callers draw it
// at once and do not keep the pointer.
const TBitmap* TqkPaintFkt::Ueberlagerung(TImage* bild, Integer w, Integer h) {
    if (!HatBild(bild) || w <= 0 || h <= 0) return nullptr;
    const TGraphic* g = bild->Picture().Graphic();
    for (const UeberlagerungsCache& c : ueberlagerung_)
        if (c.quelle == g && c.w == w && c.h == h) return c.bild.get();
    TBitmap32 quelle;
    quelle.Assign(g);
    quelle.SetStretchFilter(sfLinear);
    // Opaque drawing onto a transparent ground copies the alpha values along with the colours
    // instead of blending them, so the stretched overlay keeps its transparency.
    quelle.SetDrawMode(dmOpaque);
    TBitmap32 gross(w, h);
    gross.Clear(clTransparent32);
    gross.Draw(Rect(0, 0, w, h), quelle.BoundsRect(), quelle);
    UeberlagerungsCache c;
    c.bild = std::make_unique<TBitmap>();
    c.bild->Assign(&gross);
    // Marks the alpha channel as meaningful, so that drawing the overlay blends it with the fill
    // instead of covering it.
    c.bild->SetAlphaFormat(afDefined);
    c.quelle = g;
    c.w = w;
    c.h = h;
    // At most four entries stay. A fifth size pushes out the one added first, even if it was used
    // recently, because a hit does not move an entry.
    if (ueberlagerung_.size() >= 4) ueberlagerung_.erase(ueberlagerung_.begin());
    ueberlagerung_.push_back(std::move(c));
    return ueberlagerung_.back().bild.get();
}

// Brings the backgrounds of the reference window, or of the main window without one, up to date
// for one pattern. It draws nothing on tw itself; tw supplies the force flag and the size for the
// watermark.
void TqkPaintFkt::ZeichneSeitenbildNeu(TControl* tw, enumPaintPanelMuster Muster, enumThemaMusterID ThemaMusterID,
                                       TImage* bild, bool common, TqkForm* referenz) {
    TqkForm* W = referenz ? referenz : HWin;
    if (!W || !tw) return;
    const Byte m = Muster;
    // 1.
    auto* pp = dynamic_cast<TqkPaintPanel*>(tw);
    // Copied up front because the plain step clears the flag on the panel, while the light and
    // lightest steps still have to know that a rebuild was asked for.
    const bool force = pp && pp->forcewechsel;
    bool mainforce = false;
    if (common) {
        IqkHauptwinHintergrund* hw = Hauptwin();
        if (hw && hw->UntergrundPanel()) mainforce = hw->UntergrundPanel()->forcewechsel;
    }
    // 2.
    const Integer ww = W->Width(), wh = W->Height();
    // A missing bitmap counts as the wrong size, so a first call and a window resized from 1000 by
    // 700 to 1000 by 720 take the same way.
    auto andereGroesse = [&](const TBitmap* b) { return !b || b->Width() != ww || b->Height() != wh; };
    bool stale = true;
    if (PlainNutzer(m) && W->tbuntergrundseiten) stale = andereGroesse(W->tbuntergrundseiten);
    else if (HellNutzer(m) && W->tbuntergrundseitenhell) stale = andereGroesse(W->tbuntergrundseitenhell);
    else if (HellHellNutzer(m) && W->tbuntergrundseitenhellhell) stale = andereGroesse(W->tbuntergrundseitenhellhell);
    // 3.
    const TColor bg = Hintergrund();
    const bool kontrast = Kontrast();
    // These fields belong to the plain background but serve the light patterns too, since a pass
    // beyond this line brings them up to date whatever the pattern.
    if (!stale && !force && !mainforce && ThemaMusterID == W->altHWintbuntergrundseitenMusterID &&
        bg == W->altHWintbuntergrundseitenColor && kontrast == W->altHWintbuntergrundseitenKontrast)
        return;
    OrigHintergrund_gc = OrigHintergrund();
    const bool eingebaut = Eingebaut(bg, OrigHintergrund_gc);

    // 4. The built-in pictures as bitmaps. The label module's patterns take the label set's.
    if (eingebaut || Zwischen(m, 35, 39)) {
        if (force || mainforce) {
            // A size of 0 by 0 drops the bitmap, so the three checks below find the slots empty
            // and read the pictures again.
            NeuesBitmap(W->tbuntergrundseitenOrig, 0, 0);
            NeuesBitmap(W->tbuntergrundseitenOrigGrau, 0, 0);
            NeuesBitmap(W->tbuntergrundseitenhellOrig, 0, 0);
        }
        TBildressourcenForm* quelle = Zwischen(m, 35, 39) ? static_cast<TBildressourcenForm*>(BildressourcenFkt().TS())
                                                          : BildressourcenFkt().KV5();
        auto PNGinTB = [&](TBitmap*& ziel, TImage* b) {
            if (!HatBild(b)) return;
            const TGraphic& g = *b->Picture().Graphic();
            // The caller's picture, if it has one, sets the size of the originals; otherwise each
            // keeps the size of its own picture. Without a source picture the slot stays as it
            // was.
            const Integer w = HatBild(bild) ? bild->Picture().Width() : g.Width();
            const Integer h = HatBild(bild) ? bild->Picture().Height() : g.Height();
            NeuesBitmap(ziel, w, h);
            if (!ziel) return;
            StreckeBild(*ziel, g);
            Spur(u"TqkPaintFkt.ZeichneSeitenbildNeu PNGinTB " + IntToStr(w) + u"x" + IntToStr(h));
        };
        // Originals are made only while their slot is empty. One whose picture was missing is
        // therefore looked for again in the next pass that gets this far.
        if (!W->tbuntergrundseitenOrig) {
            Spur(String(u"TqkPaintFkt.ZeichneSeitenbildNeu tbuntergrundSeitenOrig doforcewechsel:") + JaNein(force) +
                 u"/HWin.pUntergrund.forcewechsel:" + JaNein(mainforce) + u"/" + IntToStr(Integer(tbtempmusterID[0])) +
                 u"/" + IntToStr(Integer(ThemaMusterID)));
            PNGinTB(W->tbuntergrundseitenOrig, Bild(quelle, u"imgkv5ugseiten_alt"));
        }
        if (!W->tbuntergrundseitenOrigGrau) {
            Spur(u"TqkPaintFkt.ZeichneSeitenbildNeu tbuntergrundSeitenOrigGrau");
            PNGinTB(W->tbuntergrundseitenOrigGrau, Bild(quelle, u"imgkv5ugseitengrau_alt"));
        }
        if (!W->tbuntergrundseitenhellOrig) {
            Spur(u"TqkPaintFkt.ZeichneSeitenbildNeu tbuntergrundSeitenhellOrig");
            PNGinTB(W->tbuntergrundseitenhellOrig, Bild(quelle, u"imgkv5ugseitenhell_alt"));
        }
    }

    // 5. The plain background, keyed on what it is made of.
    const auto sm = static_cast<enumPaintPanelMuster>(SchluesselSeiten(m, eingebaut));
    // The key holds the source and not the pattern number: patterns 3 and 18 under the built-in
    // look both give ePaintPSeiten, so changing between them builds nothing.
    if (andereGroesse(W->tbuntergrundseiten) || W->altHWintbuntergrundseitenMuster != sm ||
        W->altHWintbuntergrundseitenMusterID != ThemaMusterID || W->altHWintbuntergrundseitenKontrast != kontrast ||
        W->altHWintbuntergrundseitenColor != bg || (pp && pp->forcewechsel)) {
        if (pp) pp->forcewechsel = false;
        ErstelleTbUntergrundHauptwin(tw, Muster, referenz);
        W->altHWintbuntergrundseitenMuster = sm;
        W->altHWintbuntergrundseitenMusterID = ThemaMusterID;
        W->altHWintbuntergrundseitenKontrast = kontrast;
        W->altHWintbuntergrundseitenColor = bg;
    }

    const enumFarbschema fs = QkFarbschema();
    // Shared by the light and lightest backgrounds. The choice between stretching and filling must
    // be the one SchluesselHell and SchluesselHellHell record.
    auto baue = [&](TBitmap*& ziel, TColor farbe, bool hell) {
        NeuesBitmap(ziel, ww, wh);
        if (!ziel) return;
        if (HellGestreckt(m, eingebaut)) {
            if (W->tbuntergrundseitenhellOrig) StreckeBild(*ziel, *W->tbuntergrundseitenhellOrig);
            return;
        }
        Fuelle(*ziel, farbe);
        // Only the light background carries the overlay.
        if (hell)
            if (const TBitmap* u = Ueberlagerung(UeberlagerungsBild(), ww, wh)) ziel->Canvas().Draw(0, 0, *u);
    };
    bool hellGebaut = false;
    auto baueHell = [&] {
        Spur(u"TqkPaintFkt.ZeichneSeitenbildNeu tbuntergrundseitenhell " + IntToStr(ww) + u"x" + IntToStr(wh) + u"/HW:" +
             Groesse(W->tbuntergrundseitenhellOrig));
        TColor farbe;
        if (!NeuesLayout() && Seiten(m)) {
            farbe = bg;
        } else if (fs == eFarbschemaNachtKV5 || fs == eFarbschemaNachtKV7) {
            // Night schemes lighten the page colour by only 5 percent where the ordinary ones use
            // 20, which keeps the light background dark. The newer night scheme then passes the
            // result through the colour switch.
            farbe = G().GetColorProzent_gc(bg, 5);
            if (fs == eFarbschemaNachtKV7) farbe = QkColorSwitch(farbe, u"Button", u"Hintergrund");
        } else if (fs == eFarbschemaKontrastKV7) {
            farbe = 0x02FFC9B7;
        } else {
            farbe = G().GetColorProzent_gc(bg, 20);
        }
        baue(W->tbuntergrundseitenhell, farbe, true);
        // Tells baueHellHell that the light bitmap is fresh from this pass and may be copied
        // instead of stretching the same picture twice.
        hellGebaut = true;
    };
    auto baueHellHell = [&] {
        Spur(u"TqkPaintFkt.ZeichneSeitenbildNeu tbuntergrundseitenhellhell " + IntToStr(ww) + u"x" + IntToStr(wh) +
             u"/HW:" + Groesse(W->tbuntergrundseitenhellOrig));
        // The older layout keeps this value; in the newer one it is only the starting colour for
        // the switch or is replaced under the contrast scheme.
        TColor farbe = G().GetColorProzent_gc(bg, 30);
        if (NeuesLayout()) {
            farbe = fs == eFarbschemaKontrastKV7 ? G().GetColorProzent_gc(0x02FFC9B7, 30)
                                                 : QkColorSwitch(farbe, u"Edit", u"Hintergrund");
        }
        // Stretched from the same picture as the light one just built: a copy of it.
        if (hellGebaut && HellGestreckt(m, eingebaut) && W->tbuntergrundseitenhell) {
            NeuesBitmap(W->tbuntergrundseitenhellhell, ww, wh);
            if (W->tbuntergrundseitenhellhell) *W->tbuntergrundseitenhellhell = *W->tbuntergrundseitenhell;
            return;
        }
        // The last argument leaves out the overlay, so a filled lightest background is one even
        // colour.
        baue(W->tbuntergrundseitenhellhell, farbe, false);
    };

    // 6. The light and the lightest background, and the watermark.
    const auto hm = static_cast<enumPaintPanelMuster>(SchluesselHell(m, eingebaut));
    const auto hhm = static_cast<enumPaintPanelMuster>(SchluesselHellHell(m, eingebaut));
    // Patterns 3, 18 to 22 and 37 use the plain background but have the light one built here as
    // well.
    if (m == 3 || m == 4 || Zwischen(m, 18, 22) || Zwischen(m, 27, 31) || m == 37 || m == 38) {
        if (andereGroesse(W->tbuntergrundseitenhell) || W->altHWintbuntergrundseitenhellMuster != hm ||
            W->altHWintbuntergrundseitenhellMusterID != ThemaMusterID ||
            W->altHWintbuntergrundseitenhellKontrast != kontrast || W->altHWintbuntergrundseitenhellColor != bg || force) {
            W->altHWintbuntergrundseitenhellMuster = hm;
            W->altHWintbuntergrundseitenhellMusterID = ThemaMusterID;
            W->altHWintbuntergrundseitenhellKontrast = kontrast;
            W->altHWintbuntergrundseitenhellColor = bg;
            baueHell();
            // The lightest background is built along with the light one and its key stored, so a
            // later panel of pattern 5 with the same size and settings finds it ready and skips
            // the next step.
            W->altHWintbuntergrundseitenhellhellMuster = hhm;
            W->altHWintbuntergrundseitenhellhellMusterID = ThemaMusterID;
            W->altHWintbuntergrundseitenhellhellKontrast = kontrast;
            W->altHWintbuntergrundseitenhellhellColor = bg;
            baueHellHell();
            // Comes after both builds, because filling or stretching would wipe a watermark drawn
            // earlier. It runs only in a pass that rebuilt the light background.
            UebertrageThemaMusterAufHauptwin(tw, ThemaMusterID);
        }
    }
    // 7.
    if (HellHellNutzer(m)) {
        if (andereGroesse(W->tbuntergrundseitenhellhell) || W->altHWintbuntergrundseitenhellhellMuster != hhm ||
            W->altHWintbuntergrundseitenhellhellMusterID != ThemaMusterID ||
            W->altHWintbuntergrundseitenhellhellKontrast != kontrast || W->altHWintbuntergrundseitenhellhellColor != bg ||
            force) {
            W->altHWintbuntergrundseitenhellhellMuster = hhm;
            W->altHWintbuntergrundseitenhellhellMusterID = ThemaMusterID;
            W->altHWintbuntergrundseitenhellhellKontrast = kontrast;
            W->altHWintbuntergrundseitenhellhellColor = bg;
            baueHellHell();
        }
    }
}

// Draws the plain background anew on each call; deciding whether that is needed, and storing the
// key, is left to ZeichneSeitenbildNeu.
void TqkPaintFkt::ErstelleTbUntergrundHauptwin(TControl* tw, enumPaintPanelMuster Muster, TqkForm* referenz) {
    OrigHintergrund_gc = OrigHintergrund();
    TqkForm* W = referenz ? referenz : HWin;
    if (!W) return;
    const Byte m = Muster;
    Spur(u"TqkPaintFkt.ErstelleTbUntergrundHauptwin " + IntToStr(tw ? tw->Width() : 0) + u"x" +
         IntToStr(tw ? tw->Height() : 0));
    NeuesBitmap(W->tbuntergrundseiten, W->Width(), W->Height());
    TBitmap* b = W->tbuntergrundseiten;
    // A window without width or height gets no bitmap. The size check treats that as outdated, so
    // it is tried again later.
    if (!b) return;
    const TColor bg = Hintergrund();
    if (Eingebaut(bg, OrigHintergrund_gc) || m == 35 || m == 36 || (Zwischen(m, 37, 39) && !NeuesLayout())) {
        // The light picture is the fallback for patterns such as 4 or 38, which use the plain
        // background only as a by-product.
        TBitmap* quelle = W->tbuntergrundseitenhellOrig;
        if (Seiten(m) || m == 35 || m == 37) quelle = W->tbuntergrundseitenOrig;
        else if (m == 6 || m == 36 || m == 39) quelle = W->tbuntergrundseitenOrigGrau;
        if (quelle) StreckeBild(*b, *quelle);
        return;
    }
    Fuelle(*b, m == 3 && QkFarbschema() == eFarbschemaKontrastKV7 ? QkColorSwitch(0x00FFFFFF, u"Panel", u"Hintergrund")
                                                                  : bg);
    if (const TBitmap* u = Ueberlagerung(UeberlagerungsBild(), b->Width(), b->Height())) b->Canvas().Draw(0, 0, *u);
}

void TqkPaintFkt::UebertrageThemaMusterAufHauptwin(TControl* tw, enumThemaMusterID id) {
    if (!tw) return;
    // The watermark fills a band starting a quarter of the way down and five eighths high. For a
    // control of 1000 by 800 that is top 200 and height 500; a picture of 400 by 250 becomes 800
    // wide and starts at 100.
    const Integer bandTop = R(tw->Height() * 2 / 8.0), bandH = R(tw->Height() * 5 / 8.0);
    if (id == eThemaMusterIDNone || !Wasserzeichen() || Kontrast()) return;
    Spur(u"TqkPaintFkt.UebertrageThemaMusterAufHauptwin " + IntToStr(Integer(id)) + u"/" + IntToStr(tw->Width()) + u"/" +
         IntToStr(tw->Height()));
    TImage* bild = GetThemaMusterBild(id, Hintergrund());
    if (!HatBild(bild) || !HWin) return;
    const TGraphic& g = *bild->Picture().Graphic();
    const Integer w = R(double(bandH) * g.Width() / g.Height());
    const TRect band = Bounds((tw->Width() - w) / 2, bandTop, w, bandH);
    // The lightest background is left out and stays without a watermark. Bitmaps not built yet are
    // skipped.
    for (TBitmap* b : {HWin->tbuntergrundseiten, HWin->tbuntergrundseitenhell}) {
        if (!b) continue;
        // HALFTONE averages pixels when shrinking. The former mode is put back because the canvas
        // goes on being used for other drawing.
        const int alt = SetStretchBltMode(b->Canvas().Handle(), HALFTONE);
        b->Canvas().StretchDraw(band, g);
        SetStretchBltMode(b->Canvas().Handle(), alt);
    }
}

// Returns the bitmap that stands for the pattern in a window with its own picture set, or nothing
// when the window is not of such a kind. The bitmap stays the window's property, as ziel refers
// directly to its slot.
TBitmap* TqkPaintFkt::ZeichneExternSeitenbild(TControl* tw, TqkForm* W, enumPaintPanelMuster Muster,
                                              enumThemaMusterID id, TImage* bild) {
    if (!W || !tw) return nullptr;
    const enumSeitenbildFenster art = W->SeitenbildArt;
    const bool eigenesSet = art == eSeitenbildFensterSatMap || art == eSeitenbildFensterSatBrow ||
                            art == eSeitenbildFensterClusterBrow ||
                            (NeuesLayout() && (art == eSeitenbildFensterLCAbfrage || art == eSeitenbildFensterShowQSOs ||
                                               art == eSeitenbildFensterAuswahlQSO ||
                                               art == eSeitenbildFensterEQSLErgebnis ||
                                               art == eSeitenbildFensterDatenListe));
    if (!eigenesSet) return nullptr;
    const Byte m = Muster;
    // 1.
    TBitmap*& ziel = Seiten(m) ? W->tbuntergrundseiten : HellHellNutzer(m) ? W->tbuntergrundseitenhellhell
                                                                            : W->tbuntergrundseitenhell;
    // Size alone decides about reuse here; colour, pattern and topic are not compared.
    if (ziel && ziel->Width() == W->Width() && ziel->Height() == W->Height()) return ziel;
    // 2.
    NeuesBitmap(ziel, W->Width(), W->Height());
    if (!ziel) return nullptr;
    // 3.
    const TColor bg = Hintergrund();
    // The picture is used only in the older layout, and only while the page has the colour it was
    // made for. Patterns 35 to 39 are exempt from the colour condition.
    if (!HatBild(bild) || NeuesLayout() || (bg != OrigHintergrund() && !Zwischen(m, 35, 39))) {
        // Light and lightest patterns get the same 20 percent here, without the finer grades of
        // ZeichneSeitenbildNeu.
        Fuelle(*ziel, Seiten(m) ? bg : G().GetColorProzent_gc(bg, 20));
        if (const TBitmap* u = Ueberlagerung(UeberlagerungsBild(), ziel->Width(), ziel->Height()))
            ziel->Canvas().Draw(0, 0, *u);
    } else {
        StreckeBild(*ziel, *bild->Picture().Graphic());
    }
    // 4. The watermark over the full height.
    if (Seiten(m) && id != eThemaMusterIDNone && Wasserzeichen() && !Kontrast()) {
        Spur(u"TqkPaintFkt.ZeichneExternSeitenbild");
        TImage* wz = GetThemaMusterBild(id, ziel->Canvas().Brush().Color());
        if (HatBild(wz)) {
            const TGraphic& g = *wz->Picture().Graphic();
            const Integer h = ziel->Height(), w = R(double(h) * g.Width() / g.Height());
            // At full height the picture may be wider than the control: height 700 and a picture
            // of 400 by 250 give 1120, so on a width of 1000 it starts at -60 and loses both
            // edges.
            const int alt = SetStretchBltMode(ziel->Canvas().Handle(), HALFTONE);
            ziel->Canvas().StretchDraw(Bounds((tw->Width() - w) / 2, 0, w, h), g);
            SetStretchBltMode(ziel->Canvas().Handle(), alt);
        }
    }
    return ziel;
}

// ---------------------------------------------------------------------------------------------
// Topic watermarks

TImage* TqkPaintFkt::GetThemaMusterBild(enumThemaMusterID id, TColor col) {
    // 1. A dark background takes the light picture.
    const bool dunkel = G().GetColorSchwarzWeiss_gc(col, 0) == clWhite;
    // 2. Replacement pictures from the temporary folder.
    std::unique_ptr<TImage>& ersatz = dunkel ? testimghell : testimgdunkel;
    bool& defekt = dunkel ? testimghellDefekt : testimgdunkelDefekt;
    // A file that is absent is looked for again on each call, so it can be added while the program
    // runs. Once loaded or found unreadable it is not touched again.
    if (!ersatz && !defekt && oSetups) {
        const String datei = IncludeTrailingPathDelimiter(oSetups->DirTemp()) +
                             (dunkel ? u"testhintergrundhell.png" : u"testhintergrunddunkel.png");
        const bool da = oFileBaseSS ? oFileBaseSS->fileexists(datei) : FileExists(datei);
        // Without a temporary folder the path would be only a file name and could match something
        // in the current directory.
        if (!oSetups->DirTemp().empty() && da) {
            auto bild = std::make_unique<TImage>(nullptr);
            try {
                bild->Picture().LoadFromFile(datei);
                // Taken over only after loading succeeded, so a half-read picture does not end up
                // in the cache.
                ersatz = std::move(bild);
            } catch (const Exception& e) {
                defekt = true;
                Spur(u"TqkPaintFkt.GetThemaMusterBild exception " + datei + u": " + e.Message());
            }
        }
    }
    // A replacement stands in for all topics, as the id has not been looked at yet. The painter
    // keeps ownership of it.
    if (ersatz) return ersatz.get();
    // 3. The topic of the id.
    const char16_t* thema = nullptr;
    switch (id) {
    case eThemaMusterIDIOTA: thema = u"IOTA"; break;
    case eThemaMusterIDEigDaten: case eThemaMusterIDCB: case eThemaMusterIDHG: thema = u"Buddy"; break;
    case eThemaMusterPrinted: case eThemaMusterIDQSLM: case eThemaMusterIDPrinted: thema = u"Brief"; break;
    case eThemaMusterIDClusterDX: case eThemaMusterIDClusterWWV: case eThemaMusterIDPrefix: thema = u"Kontinente"; break;
    case eThemaMusterIDDOK: case eThemaMusterIDLDK: thema = u"Globus"; break;
    case eThemaMusterIDUS: thema = u"USA"; break;
    case eThemaMusterIDDipAuswertung: case eThemaMusterIDDipDiplom: case eThemaMusterIDDipFilter:
    case eThemaMusterIDContest: thema = u"Pokal"; break;
    case eThemaMusterIDSat: thema = u"Sat"; break;
    default:
        // Relies on the order of the enumeration: an id inserted between these two gets the
        // diagram picture as well.
        if (id >= eThemaMusterIDStatDXCC && id <= eThemaMusterIDStatLoc) thema = u"Diagramm";
        break;
    }
    if (!thema) return nullptr;
    // 4. The variant.
    const char16_t* variante = QkFarbschema() == eFarbschemaNachtKV7 ? u"Nacht" : dunkel ? u"Hell" : u"Dunkel";
    // The name is put together from topic and variant: eThemaMusterIDIOTA on a light background
    // gives imgugseitenmusterIOTADunkel. The newer night scheme has its own variant, whatever the
    // colour.
    return BildressourcenFkt().KVMuster()->Bild(String(u"imgugseitenmuster") + thema + variante);
}

void TqkPaintFkt::PaintThemaMuster(TWinControl* tw, TCanvas* twcanvas, HDC twdc, const TRect* destausschnitt,
                                   Integer destverschiebungx, Integer destverschiebungy, enumThemaMusterID musterid,
                                   Byte colornr) {
    // 1.
    if (!tw || !NeuesLayout() || Kontrast() || musterid == eThemaMusterIDNone || !Wasserzeichen()) return;
    // The row colour number indexes the cache arrays, which have eleven entries, 0 to 10.
    if (colornr > 10) return;
    TCanvas* canvas = twcanvas ? twcanvas : twdc;
    if (!canvas) return;
    // 2. and 3.
    SetzeGrundwerte();
    TqkForm* ref = nullptr;
    TComponent* o = tw->Owner();
    // Accepts a visible window other than the main window. Where none is found, the rectangles are
    // worked out against the main window.
    auto sichtbareForm = [&](TComponent* c) -> TqkForm* {
        auto* f = dynamic_cast<TqkForm*>(c);
        return f && f != HWin && f->Visible() ? f : nullptr;
    };
    ref = sichtbareForm(o);
    // For a form part the window is one owner further up.
    if (!ref && o && dynamic_cast<IqkBrowFormteil*>(o)) ref = sichtbareForm(o->Owner());
    const bool eigen = ref != nullptr;
    TRect src, dst;
    BerechneRechtecke(tw, src, dst, !eigen, ref, destausschnitt, destverschiebungx, destverschiebungy);
    // 4. The cache entry of the row colour.
    Integer zw = 0, zh = 0;
    // Takes the cache size from the client area of the form that owns tw's owner, or otherwise
    // from the main window's background panel. With neither, nothing is drawn.
    auto* oof = o ? dynamic_cast<TCustomForm*>(o->Owner()) : nullptr;
    if (eigen && oof) {
        zw = oof->ClientWidth();
        zh = oof->ClientHeight();
    } else if (IqkHauptwinHintergrund* hw = Hauptwin(); hw && hw->UntergrundPanel()) {
        zw = hw->UntergrundPanel()->Width();
        zh = hw->UntergrundPanel()->Height();
    }
    if (zw <= 0 || zh <= 0) return;
    // The caller's brush colour is the row's background, so it has to be set before the call. It
    // selects the light or dark picture and is part of the cache key.
    const TColor pinsel = canvas->Brush().Color();
    std::unique_ptr<TBitmap>& eintrag = tbtempmuster[colornr];
    if (eintrag && (eintrag->Width() != zw || eintrag->Height() != zh || pinsel != tbtempmusterColor[colornr] ||
                    musterid != tbtempmusterID[colornr] || forcewechselThemaMuster)) {
        eintrag.reset();
        forcewechselThemaMuster = false;
    }
    // 5.
    if (!eintrag) {
        TImage* bild = GetThemaMusterBild(musterid, pinsel);
        // Leaves before the key is stored, so the entry stays empty and the row is not painted
        // over.
        if (!HatBild(bild)) return;
        Spur(u"TqkPaintFkt.PaintThemaMuster", 1);
        tbtempmusterID[colornr] = musterid;
        tbtempmusterColor[colornr] = pinsel;
        const TGraphic& g = *bild->Picture().Graphic();
        TBitmap pic;
        pic.SetSize(g.Width(), g.Height());
        // The picture is first laid on the row colour at its own size. Stretching then works on an
        // opaque bitmap, and its soft edges blend with the right colour.
        Fuelle(pic, pinsel);
        pic.Canvas().Draw(0, 0, g);
        eintrag = std::make_unique<TBitmap>();
        eintrag->SetSize(zw, zh);
        Fuelle(*eintrag, pinsel);
        const Integer top = R(zh * 2 / 8.0), h = R(zh * 5 / 8.0);
        Integer w = zw, left = 0;
        // The height check keeps the division from failing. For a surface of 1000 by 600 the band
        // is 375 high from 150, and a picture of 400 by 250 becomes 600 wide, starting at 200.
        if (ThemaMusterSeitenverhaeltnis() && g.Height() > 0) {
            w = R(double(h) * g.Width() / g.Height());
            left = (zw - w) / 2;
        }
        const int alt = SetStretchBltMode(eintrag->Canvas().Handle(), HALFTONE);
        eintrag->Canvas().StretchDraw(Bounds(left, top, w, h), pic);
        SetStretchBltMode(eintrag->Canvas().Handle(), alt);
        Spur(u"TqkPaintFkt.PaintThemaMuster", 2);
    }
    // 6.
    KopiereBitmap(canvas, nullptr, dst, eintrag.get(), src);
}
