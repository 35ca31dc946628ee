// The drawing pipeline of the map engine: the layer switches, the two passes, the bitmaps and the
// layers that need no map point data (background, locator grid, cluster activity fields, the own
// station and the shown position), the locator field highlight and the background colours.
#include "maps/engine/karte_engine.h"

#include "cluster/cluster_locanzeige.h"
#include "core/facade/paint_type.h"
#include "core/settings/setups.h"
#include "platform/vcl/extctrls.h"
#include "tables/ref/locator.h"
#include "ui/widgets/qk_grafik.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Marks the pixels that Reinit cuts out of the corners. Transparency goes by colour, so on a
// rounded map any other pixel of exactly this value would vanish too.
constexpr TColor kEckenTransparent = 0xF1F2F3;

bool Nachtschema(enumFarbschema s) { return s == eFarbschemaNachtKV5 || s == eFarbschemaNachtKV7; }

}  // namespace

// ------------------------------------------------------------------------------------------------
// layer switches and the pipeline

void TKarteAllBasis::initZeichnung_(bool physis, bool /*dl*/, bool gradnetz, bool orte, bool prefix, bool locator,
                                    bool cq, bool itu, bool lighthouse, bool politisch, bool flaggend,
                                    Integer darstellungsart, TdbProject* dbProject, double sathell) {
    dbProjectZeichneQSOs = dbProject;
    czeichnePhysis = physis;
    // The dl argument is ignored: after this call czeichneDL is off, and so are the branches that
    // depend on it.
    czeichneDL = false;
    czeichneGradnetz = gradnetz;
    czeichneOrte = orte;
    czeichnePrefix = prefix;
    czeichneLocator = locator;
    czeichneCQ = cq;
    czeichneITU = itu;
    czeichneLighthouse = lighthouse;
    // The physical map wins when both are asked for, so the two are never on together after this
    // call.
    czeichnePolitisch = politisch && !physis;
    czeichneFlaggend = flaggend;
    // d_sathellorig keeps the value as given; zeichnealle restores d_sathell from it at the start
    // of each drawing.
    d_sathell = d_sathellorig = sathell;
    istsat = sathell > 0.1;
    // From zoom 0.25 on, a map without locator layers gets czeichneOrte even if the caller passed
    // false. This has to stand before the next block, where darstellungsart 2 takes it away again.
    if (!czeichneLocStat && !czeichneLocator && d_zoomfaktor >= 0.25) czeichneOrte = true;
    if (darstellungsart == 1 || darstellungsart == 2) {
        czeichneDL = czeichneITU = czeichneCQ = false;
        if (darstellungsart == 2) czeichneOrte = false;
    }
}

void TKarteAllBasis::zeichnealle(bool /*druck*/, bool, bool) {
    protokoll(String(u"Zeichnealle in (keineInterpolation:") + (keineInterpolation ? u"ja" : u"nein") +
              u"/stopzeichnen:" + (stopzeichnen ? u"ja" : u"nein") + u"/moving:" + (moving ? u"ja" : u"nein") + u")");
    try {
        InitFontFaktoren();
        d_sathell = d_sathellorig;
        // A pending resize counts as movement, which holds back the second pass. The flag is only
        // set here, not cleared.
        if (TimerResizeEnabled()) moving = true;
        if (!stopzeichnen) {
            if (baktiv == 0) baktiv = 1;
            // An abort left over from an earlier drawing must not stop this one. It is not cleared
            // again between the two passes, so an abort during the first also keeps the second
            // from reaching Reinit.
            AbbruchZeichnen = false;
            ZeichnePrim(false);
            // The second pass runs the whole pipeline again on a new bitmap, this time with
            // Interpolation. The plain picture of the first pass is already handed over by then.
            // Maps without an OwnerPanel, moving maps and those with keineInterpolation stay with
            // the first.
            if (OwnerPanel && !moving && !keineInterpolation) ZeichnePrim(true);
        }
    } catch (const Exception&) {
        // The map keeps its last picture; a drawing never shows a box.
        protokoll(u"zeichnealle zeichne exception");
    }
    protokoll(u"Zeichnealle out");
}

void TKarteAllBasis::ZeichnePrim(bool zweiterDurchgang) {
    if (baktiv == 2 || d_zoomfaktor == 0 || stopzeichnen) return;
    // Without an image control, drawing makes sense only when the result is wanted as
    // transferbitmap.
    if (!_karteimageA && !mitTransferBitmap) return;
    if (TWinControl* o = GetOwner(); o && !o->Showing()) return;
    // A nested call, for example through an event raised while painting, is dropped and not made
    // up for later. It would otherwise replace allbitmapa under the running pass.
    if (inzeichnealle) {
        protokoll(u" ZeichnePrim   inzeichnealle ");
        return;
    }
    inzeichnealle = true;
    // Clears inzeichnealle on every way out, including the early return below and exceptions that
    // zeichnealle catches. If the flag stayed set, all later drawings would be refused.
    struct TEnde {
        bool& b;
        ~TEnde() { b = false; }
    } ende{inzeichnealle};
    if (_karteimageA) _karteimageA->SetVisible(true);
    if (!InitBitmaps()) return;
    ++ZeichnungenAnzahl;
    if (!AbbruchZeichnen) ZeichneBasiskarte();
    // Stands directly after the base map, so the lines and marks painted later are not touched by
    // it.
    if (!AbbruchZeichnen && zweiterDurchgang && !moving) Interpolation();
    if (!AbbruchZeichnen && eZeichenmodus == eKarteZeichneModusMitDXCCGrenze && !czeichneDL) {
        // ZeichneWelt reads the mode from the member, so it is switched for this one call and then
        // set back; the next drawing has to find the border mode again.
        eZeichenmodus = eKarteZeichneModusPolitischAktADIF;
        ZeichneWelt(false);
        eZeichenmodus = eKarteZeichneModusMitDXCCGrenze;
    }
    if (!AbbruchZeichnen && czeichneGradnetz) ZeichneGrad();
    if (!AbbruchZeichnen && (czeichneLocator || czeichneLocStat)) ZeichneLoc(false);
    if (!AbbruchZeichnen && (czeichneClusterAktivitaet_Groesstfelder || czeichneClusterAktivitaet_ViertelGroesstfelder ||
                             czeichneClusterAktivitaet_Grossfelder)) {
        // The filled activity fields cover what lies below them, so the world and the locator
        // lines are painted once more on top. The true passed to ZeichneLoc limits it to the field
        // lines.
        ZeichneClusterAktivitaet();
        ZeichneWelt(true);
        ZeichneLoc(true);
    }
    if (!AbbruchZeichnen && zeigeposition) ZeichnePosition(0);
    // The mark of the map centre comes before that of the own station. Where both are the same
    // point, the station's cross, which has the same size, lies on top.
    if (rectglobaz == 2) ZeichnePosition(2);
    if (!AbbruchZeichnen) ZeichnePosition(1);
    // Only Reinit hands the new bitmap to the image control, so an aborted drawing never shows a
    // half-finished picture.
    if (!AbbruchZeichnen) Reinit();
}

bool TKarteAllBasis::InitBitmaps() {
    try {
        allbitmapa.reset();
        transferbitmap.reset();
        TColor c = GetUntergrundfarbe(czeichnePhysis, czeichnePolitisch, czeichneDL);
        setKarteRect(_KarteAllRect.Left, _KarteAllRect.Top, _KarteAllRect.Width, _KarteAllRect.Height);
        Integer w = 0, h = 0;
        GetKarteImageWidthHeight(w, h);
        // An empty map area is no error: ZeichnePrim simply ends, and the image keeps what it
        // shows.
        if (w <= 0 || h <= 0) return false;
        Integer x = _KarteAllRect.Left + KarteRandLinks, y = _KarteAllRect.Top + KarteRandOben;
        // A map smaller than its frame is centred: with a frame height of 400 and a map height of
        // 300, y moves down by 50.
        if (h < KarteImageRect.Height) y += (KarteImageRect.Height - h) / 2;
        if (w < KarteImageRect.Width) x += (KarteImageRect.Width - w) / 2;
        if (_karteimageA) _karteimageA->SetBounds(x, y, w, h);
        allbitmapa = std::make_unique<TBitmap>(w, h);
        const TColor scheibe = c;
        // In the round views the area around the disc takes the panel's colour, while scheibe
        // keeps the background colour for the disc itself. The flat view is filled with that
        // colour throughout.
        if (rectglobaz != 0 && OwnerPanel) c = OwnerPanel->Color();
        TCanvas& cv = allbitmapa->Canvas();
        cv.Brush().SetStyle(bsSolid);
        cv.Brush().SetColor(c);
        cv.FillRect(TRect(0, 0, w, h));
        if (rectglobaz == 1) {
            Integer x1 = 0, x2 = 0, xm = 0, ym = 0, yo = 0, yu = 0;
            // The globe's outline is taken from projected points: 90 degrees either side of the
            // centre longitude give left and right, and points just short of the poles give top
            // and bottom. xm and ym only receive the values that are not needed.
            const double l0 = skalarx2long(d_globusxmitte);
            longlat2xiyi(float(l0 - 90), 0, x1, ym);
            longlat2xiyi(float(l0 + 90), 0, x2, ym);
            longlat2xiyi(float(l0), 89.99f, xm, yo);
            longlat2xiyi(float(l0), -89.99f, xm, yu);
            cv.Pen().SetColor(scheibe);
            cv.Brush().SetColor(scheibe);
            cv.Ellipse(x1, yo, x2, yu);
        } else if (rectglobaz == 2 && UntergrundMuster == ePaintPNone) {
            float W = 0, H = 0;
            GetWidthHeightAktzoom(W, H);
            // The shorter side decides, so the disc fits in: the height for a wide frame, the
            // width for a tall one.
            const double D = KarteImageRect.Width >= KarteImageRect.Height ? H : W;
            // The two constants are half and full circumference, so r is D / 2: a D of 600 gives
            // 300.
            const double r = 20037.608873754158 * D / 40075.217747508315;
            // The centre moves against the scroll offset: with W = 800 and an x offset of 100 it
            // lies at 300.
            const double mx = W / 2.0 - i_zoomoffsetx, my = H / 2.0 - i_zoomoffsety;
            cv.Pen().SetColor(scheibe);
            cv.Brush().SetColor(scheibe);
            cv.Ellipse(Integer(std::lround(mx - r)), Integer(std::lround(my - r)), Integer(std::lround(mx + r)),
                       Integer(std::lround(my + r)));
        }
        return true;
    } catch (const Exception&) {
        // A bitmap that cannot be made leaves the last picture in place.
        protokoll(u" InitBitmaps exception");
        return false;
    }
}

void TKarteAllBasis::Reinit() {
    if (!allbitmapa) return;
    const Integer w = allbitmapa->Width(), h = allbitmapa->Height();
    // The size check keeps all corner pixels inside the bitmap and the left and right ones from
    // being the whole row.
    if (Karteabgerundet && w > 3 && h > 3) {
        TCanvas& c = allbitmapa->Canvas();
        // Five pixels in an L shape for the upper left corner; the loop mirrors them into the
        // other three.
        const std::pair<Integer, Integer> ecke[] = {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {0, 2}};
        for (const auto& [dx, dy] : ecke) {
            c.SetPixels(dx, dy, kEckenTransparent);
            c.SetPixels(w - 1 - dx, dy, kEckenTransparent);
            c.SetPixels(dx, h - 1 - dy, kEckenTransparent);
            c.SetPixels(w - 1 - dx, h - 1 - dy, kEckenTransparent);
        }
        // tmFixed makes the colour set below count; in automatic mode the bitmap would take its
        // transparent colour from one of its own pixels.
        allbitmapa->SetTransparentMode(tmFixed);
        allbitmapa->SetTransparentColor(kEckenTransparent);
        allbitmapa->SetTransparent(true);
    }
    if (_karteimageA) {
        _karteimageA->SetTransparent(Karteabgerundet);
        _karteimageA->Picture().SetGraphic(allbitmapa.get());
        _karteimageA->Invalidate();
        _karteimageA->SetVisible(true);
    }
    // A copy of its own, valid until the next InitBitmaps, which drops it. After an aborted
    // drawing there is none, so users must check for null.
    if (mitTransferBitmap) transferbitmap = std::make_unique<TBitmap>(*allbitmapa);
}

// ------------------------------------------------------------------------------------------------
// layers

// The base maps (land, water areas, borders) are painted in karte_basis.cpp.

void TKarteAllBasis::Linie(TCanvas& c, double lon1, double lat1, double lon2, double lat2) {
    // Sampled every 2 degrees so that meridians and parallels bend with the round views.
    const Integer n = rectglobaz == 0 ? 1 : std::max(1, Integer(std::ceil(std::max(std::abs(lon2 - lon1), std::abs(lat2 - lat1)) / 2)));
    Integer lx = 0, ly = 0;
    bool hat = false;
    const double l0 = skalarx2long(d_globusxmitte);
    for (Integer i = 0; i <= n; ++i) {
        const double lon = lon1 + (lon2 - lon1) * i / n, lat = lat1 + (lat2 - lat1) * i / n;
        if (rectglobaz == 1) {
            // The distance from the centre longitude is folded into -180 to 180: longitude 170
            // with the centre at -170 gives 340 and becomes -20, which is on the visible side.
            double d = lon - l0;
            if (d > 180) d -= 360;
            else if (d < -180) d += 360;
            // More than 90 degrees away is the back of the globe. Clearing hat makes the next
            // visible point start a new piece, so no line runs across the hidden part.
            if (std::abs(d) > 90) {
                hat = false;
                continue;
            }
        }
        Integer x = 0, y = 0;
        longlat2xiyi(float(lon), float(lat), x, y);
        // A step across the seam of the azimuthal disc is not drawn.
        if (hat && std::abs(x - lx) + std::abs(y - ly) < 400) {
            c.MoveTo(lx, ly);
            c.LineTo(x, y);
        }
        // The last point moves on even when the step was not drawn, so the line continues right
        // after the seam.
        lx = x;
        ly = y;
        hat = true;
    }
}

// The graticule draws nothing of its own (its labels' room is the owners' concern).
void TKarteAllBasis::ZeichneGrad() { protokoll(u" ZeichneGrad out "); }

// The locator grid: the fields (20° × 10°), and the squares (2° × 1°) where they are at least
// 16 pixels wide. Over cluster activity only the fields are drawn.
void TKarteAllBasis::ZeichneLoc(bool aktivitaet) {
    if (!allbitmapa) return;
    TCanvas& c = allbitmapa->Canvas();
    const TColor farbe = GetLocFarbe101();
    c.Pen().SetStyle(psSolid);
    // A degree is 72 pixels at zoom 1, so a square 2 degrees wide reaches 16 pixels from a zoom of
    // about 0.111: at 0.12 it has 17.28 pixels and is drawn, at 0.11 it has 15.84 and is not.
    const bool quadrate = !aktivitaet && 2 * 72 * d_zoomfaktor >= 16;
    float W = 0, H = 0;
    GetWidthHeightAktzoom(W, H);
    const auto meridian = [&](double lon) {
        // The flat view draws its lines directly. Linie would take the whole line as one step
        // there and leave it out from 400 pixels on.
        if (rectglobaz == 0) {
            Integer x = 0, y = 0, y2 = 0;
            longlat2xiyi(float(lon), 90, x, y);
            longlat2xiyi(float(lon), -90, x, y2);
            c.MoveTo(x, y);
            // LineTo leaves out its end point, hence the extra pixel.
            c.LineTo(x, y2 + 1);
        } else {
            Linie(c, lon, -90, lon, 90);
        }
    };
    const auto parallel = [&](double lat) {
        if (rectglobaz == 0) {
            Integer x = 0, y = 0;
            longlat2xiyi(0, float(lat), x, y);
            c.MoveTo(0, y);
            c.LineTo(Integer(W) + 1, y);
        } else {
            Linie(c, -180, lat, 180, lat);
        }
    };
    // Without oGrafik the half-strength colour cannot be made, and the squares are left out
    // altogether.
    if (quadrate && oGrafik) {
        c.Pen().SetWidth(1);
        c.Pen().SetColor(oGrafik->GetColorProzent_gc(farbe, 50));
        // Multiples of 20 are skipped here, and multiples of 10 in the parallels, because the
        // field lines below draw them in full colour.
        for (Integer lon = -180; lon < 180; lon += 2)
            if (lon % 20 != 0) meridian(lon);
        for (Integer lat = -89; lat < 90; ++lat)
            if (lat % 10 != 0) parallel(lat);
    }
    // The field lines come last, so that they are not cut by the paler square lines at the
    // crossings.
    c.Pen().SetWidth(1);
    c.Pen().SetColor(farbe);
    // Stops before 180, which is the same meridian as -180. The parallels leave out the poles.
    for (Integer lon = -180; lon < 180; lon += 20) meridian(lon);
    for (Integer lat = -80; lat <= 80; lat += 10) parallel(lat);
    protokoll(u" ZeichneLoc Out ");
}

void TKarteAllBasis::FuelleLocFeld(TCanvas& c, double west, double sued, double breite, double hoehe, TColor farbe) {
    c.Brush().SetStyle(bsSolid);
    c.Brush().SetColor(farbe);
    // The pen gets the fill colour too, otherwise the polygon would have an outline in whatever
    // colour was used before.
    c.Pen().SetColor(farbe);
    c.Pen().SetWidth(1);
    if (rectglobaz == 0) {
        // From the west edge on (the map's seam lies inside the field west of 160° W).
        Integer x = 0, y = 0;
        // The rectangle starts at its upper left corner, so the north edge, sued + hoehe, is
        // projected.
        longlat2xiyi(float(west), float(sued + hoehe), x, y);
        const Integer w = Integer(std::lround(breite * 72 * d_zoomfaktor)), h = Integer(std::lround(hoehe * 72 * d_zoomfaktor));
        // At least one pixel each way, so a field does not vanish on a small map: 2 degrees at
        // zoom 0.003 are 0.43 pixels, which rounds to 0 and is raised to 1.
        c.FillRect(TRect(x, y, x + std::max<Integer>(w, 1), y + std::max<Integer>(h, 1)));
        return;
    }
    std::vector<TPoint> p;
    // Each side gives eight points, so that it bends with the round views. Its end point is left
    // out because the next side begins there; the four sides make 32 points.
    const auto rand = [&](double lon1, double lat1, double lon2, double lat2) {
        for (Integer i = 0; i < 8; ++i) {
            Integer x = 0, y = 0;
            longlat2xiyi(float(lon1 + (lon2 - lon1) * i / 8), float(lat1 + (lat2 - lat1) * i / 8), x, y);
            p.push_back(TPoint(x, y));
        }
    };
    // The sides follow one another around the field: south, east, north, west. In another order
    // the polygon would cross itself.
    rand(west, sued, west + breite, sued);
    rand(west + breite, sued, west + breite, sued + hoehe);
    rand(west + breite, sued + hoehe, west, sued + hoehe);
    rand(west, sued + hoehe, west, sued);
    c.Polygon(p);
}

// The activity of the cluster: each row of the locator display table colours its block of squares
// (5 × 5 squares, or one square with the large-field switch).
void TKarteAllBasis::ZeichneClusterAktivitaet() {
    if (!allbitmapa) return;
    TCanvas& c = allbitmapa->Canvas();
    const bool einzeln = czeichneClusterAktivitaet_Grossfelder;
    TdbLocAnzeige t;
    // An empty table ends the layer without any filling.
    if (!t.Erste(1, eDBLimitAll, {})) return;
    do {
        const String l = t.Loc();
        // Short locators are skipped. In a do-while loop, continue goes on to the condition, so
        // Naechste still moves to the next row and the loop cannot hang on a bad one.
        if (l.size() < 4) continue;
        const Char a = l[0], b = l[1], d1 = l[2], d2 = l[3];
        if (a < u'A' || a > u'R' || b < u'A' || b > u'R' || d1 < u'0' || d1 > u'9' || d2 < u'0' || d2 > u'9') continue;
        // Gives the south-west corner. For JO62: J is 9, so 180 - 180 + 6 * 2 = 12 degrees east; O
        // is 14, so 140 - 90 + 2 = 52 degrees north. The block of 5 × 5 squares then reaches to 22
        // east and 57 north.
        const double west = (a - u'A') * 20.0 - 180 + (d1 - u'0') * 2.0, sued = (b - u'A') * 10.0 - 90 + (d2 - u'0');
        FuelleLocFeld(c, west, sued, einzeln ? 2 : 10, einzeln ? 1 : 5, TColor(t.Farbe()));
    } while (t.Naechste(false, true));
}

// The value of art picks the mark: 0 is a circle at the shown position, 1 a cross at the own
// station, 2 a yellow cross at the centre of the map.
void TKarteAllBasis::ZeichnePosition(Byte art) {
    if (!allbitmapa) return;
    double lon = 0, lat = 0;
    if (art == 0) {
        lon = d_zeigePositionLongitude;
        lat = d_zeigePositionLatitude;
        // Zero for both coordinates stands for "not set", here and for the own station below. The
        // centre mark also depends on the station being set, though it does not use its
        // coordinates.
        if (lon == 0 && lat == 0) return;
    } else {
        if (EigLaenge == 0 && EigBreite == 0) return;
        if (art == 1) {
            lon = EigLaenge;
            lat = EigBreite;
        } else {
            lon = skalarx2long(d_globusxmitte);
            lat = skalary2lat(d_globusymitte);
        }
    }
    // TColor holds blue, green, red from the high byte down, so 0x0000FF is red and 0x00FFFF, used
    // for the centre, is yellow.
    const TColor farbe = Setups().AktFarbschema() == eFarbschemaNachtKV7 ? TColor(0xFFFFFF) : TColor(0x0000FF);
    // The size follows the square root of the zoom, so marks grow more slowly than the map: with a
    // font factor of 1, zoom 0.25 gives 9 pixels and zoom 1 gives 18.
    const Integer f = Integer(std::nearbyint(std::sqrt(d_zoomfaktor) * 18 * FontfaktorAll));
    TCanvas& c = allbitmapa->Canvas();
    c.Pen().SetWidth(std::max<Integer>(1, Integer(std::nearbyint(FontfaktorAll))));
    c.Pen().SetColor(art == 2 ? TColor(0x00FFFF) : farbe);
    c.Pen().SetStyle(psSolid);
    c.Brush().SetStyle(bsClear);
    // On a narrow map a small circle is filled, since a thin ring would hardly be seen.
    if (art == 0 && KarteImageRect.Width < 300 && f < 10) {
        c.Brush().SetStyle(bsSolid);
        c.Brush().SetColor(farbe);
    }
    Integer x = 0, y = 0;
    longlat2xiyi(float(lon), float(lat), x, y);
    if (art != 0) {
        c.MoveTo(x - f, y);
        c.LineTo(x + f, y);
        c.MoveTo(x, y - f);
        c.LineTo(x, y + f);
    } else {
        if (f > 5) c.Pen().SetWidth(Integer(std::nearbyint(2 * FontfaktorAll)));
        // The ellipse leaves out its right and bottom edge; the added pixel keeps it centred on
        // the position.
        c.Ellipse(x - f, y - f, x + f + 1, y + f + 1);
    }
    // Puts the brush back, as the canvas keeps bsClear for whoever paints next.
    c.Brush().SetStyle(bsSolid);
}

// ------------------------------------------------------------------------------------------------
// the locator field highlight

void TKarteAllBasis::ZeichneLocFeld(const String& aloc, bool voll, TColor LocFarbe_tc) {
    // The highlight is painted into the picture on show and not into allbitmapa, so the next
    // completed drawing removes it. Without a picture there is nothing to mark.
    if (!_karteimageA || _karteimageA->Picture().Width() == 0) return;
    // The number of cells per field side follows from the length of the locator: outside
    // czeichneDL, two characters give 1 and four give 10, that is 18 or 180 cells each way.
    const Integer a = czeichneDL ? (aloc.size() == 2 || aloc.size() == 4 ? 1 : 10)
                                 : (aloc.size() == 2 ? 1 : aloc.size() == 4 ? 10 : 24);
    const double x0 = czeichneDL ? 300 : 630, y0 = czeichneDL ? -10 : 35;
    // Cell size in pixels at zoom 1. On the world map a field is 20 * 72 = 1440 by 10 * 72 = 720
    // pixels, so a square has 144 by 72.
    const double zw = czeichneDL ? 783.0 / a : 1440.0 / a, zh = czeichneDL ? 1306.0 / a : 720.0 / a;
    const double z = d_zoomfaktor;
    TCanvas& c = _karteimageA->Picture().Bitmap().Canvas();
    c.Brush().SetStyle(bsSolid);
    for (Integer h = 1; h <= 18 * a; ++h) {
        for (Integer j = 1; j <= 18 * a; ++j) {
            // In this view a locator cell is two columns wide, so every other column is skipped
            // and the width is doubled for r below.
            if (czeichneDL && j % 2 == 0) continue;
            double lon = 0, lat = 0;
            if (czeichneDL) {
                lon = 6 + double(j - 1) / a + 1.0 / 24;
                lat = -(55 - double(h - 1) / a - 1.0 / 48);
            } else {
                // Columns start at 160 degrees west, where the map has its seam. Latitude counts
                // north as negative here, since h grows downwards from the top. With a = 10, j =
                // 87 and h = 38 give 12 and -52, the south-west corner of JO62.
                lon = -160 + (j - 1) * 20.0 / a;
                lat = 10.0 * h / a - 90;
            }
            const String loc = Locator().Grad2Loc(lon, lat);
            // Only the leading characters are compared, so an empty aloc matches every cell.
            if (loc.substr(0, aloc.size()) != aloc) continue;
            const Integer l = Integer(std::nearbyint((x0 + (j - 1) * zw) * z - i_zoomoffsetx));
            const Integer t = Integer(std::nearbyint((y0 + (h - 1) * zh) * z - i_zoomoffsety));
            const Integer r = l + Integer(std::nearbyint((czeichneDL ? 2 * zw : zw) * z));
            const Integer b = t + Integer(std::nearbyint(zh * z));
            c.Brush().SetColor(LocFarbe_tc);
            // Cells lower than 5 pixels are filled even when an outline was asked for, as the
            // outline is set in by 2 pixels and would have no room.
            if (b - t < 5 || voll) {
                c.FillRect(TRect(l, t, r, b));
            } else {
                // Pen width and colour are kept and put back, because the canvas belongs to the
                // image and is used beyond this method.
                const Integer breite = c.Pen().Width();
                const TColor stift = c.Pen().Color();
                c.Pen().SetWidth(czeichneDL && a == 1 ? 3 : 2);
                c.Pen().SetColor(LocFarbe_tc);
                c.Brush().SetStyle(bsClear);
                c.Rectangle(l + 2, t + 2, r, b);
                c.Brush().SetStyle(bsSolid);
                c.Pen().SetWidth(breite);
                c.Pen().SetColor(stift);
            }
        }
    }
    _karteimageA->Invalidate();
}

// ------------------------------------------------------------------------------------------------
// colours

TColor TKarteAllBasis::GetUntergrundfarbe(bool phys, bool pol, bool dl) {
    const enumFarbschema schema = Setups().AktFarbschema();
    TColor c = 0;
    // The order of the branches is the order of precedence: the page patterns beat a special water
    // colour, and that beats the palettes of the map setup. The neutral colour is left for maps
    // that are neither physical nor political.
    if (UntergrundMuster == ePaintPSeitenHell) {
        c = Setups().HintergrundColor_gc(true, eFarbschemaNo);
        if (oGrafik) c = oGrafik->GetColorProzent_gc(c, 30);
    } else if (UntergrundMuster == ePaintPSeiten) {
        c = Setups().HintergrundColor_gc(true, eFarbschemaNo);
    } else if (SpezialFarbeWasser != KeineSpezialFarbe) {
        c = SpezialFarbeWasser;
    } else if (phys || pol) {
        const ToSetupKarten& k = *Setups().getKarten();
        // Picks the palette row for the colour scheme. A night or contrast index of 0 means none
        // is chosen, and the normal row is used. The callers clamp the result to the valid rows,
        // so a bad setting cannot reach outside the tables.
        const auto zeile = [&](Integer bunt, Integer nacht, Integer kontrast) {
            if (schema == eFarbschemaNachtKV7 && nacht > 0) return nacht;
            if (schema == eFarbschemaKontrastKV7 && kontrast > 0) return kontrast;
            return bunt;
        };
        if (dl) {
            const Integer r = std::clamp(zeile(k.FarbenIndexDLBunt, k.FarbenIndexDLNacht, k.FarbenIndexDLKontrast), 1, 6);
            c = k.FarbenDL_tca[size_t(r)][17];
        } else if (phys) {
            const Integer r =
                std::clamp(zeile(k.FarbenIndexPhysBunt, k.FarbenIndexPhysNacht, k.FarbenIndexPhysKontrast), 1, 10);
            c = k.FarbenPhysBasis_tca[size_t(r)][5];
        } else {
            const Integer r = std::clamp(zeile(k.FarbenIndexPolBunt, k.FarbenIndexPolNacht, k.FarbenIndexPolKontrast), 1, 6);
            c = k.FarbenPol_tca[size_t(r)][10];
        }
    } else {
        c = Setups().GetKarteFarbeNeutral_Wasser();
    }
    // A value of 0.1 or less means no shading. At 0.5 the colour is shaded; from 1.0 on it stays
    // as it is when istsat is set.
    if (d_sathell > 0.1 && oGrafik) {
        if (d_sathell < 1.0) c = oGrafik->GetSchatten_tc(c, float(d_sathell));
        else if (!istsat) c = oGrafik->GetSchattenHSL2(c, float(d_sathell));
    }
    // The azimuthal view overrides everything chosen above, a special water colour included: the
    // window's background in the night schemes, white otherwise.
    if (rectglobaz == 2) return Nachtschema(schema) ? Setups().HintergrundColor_gc(true, eFarbschemaNo) : TColor(0xFFFFFF);
    return c;
}

TColor TKarteAllBasis::GetLocFarbe101() const {
    // A special colour goes before the palettes. These are read with the normal row in every
    // colour scheme, unlike in GetUntergrundfarbe, and the index is clamped to the rows of the
    // table.
    if (SpezialFarbeLoc != KeineSpezialFarbe) return SpezialFarbeLoc;
    const ToSetupKarten& k = *Setups().getKarten();
    if (czeichnePhysis) {
        const Integer r = std::clamp(k.FarbenIndexPhysBunt, 1, 10);
        return k.FarbenPhysZusatz_tca[size_t(r)][3];
    }
    if (czeichnePolitisch) {
        const Integer r = std::clamp(k.FarbenIndexPolBunt, 1, 6);
        return k.FarbenPol_tca[size_t(r)][15];
    }
    return Setups().GetKarteFarbeNeutral_Loc();
}
