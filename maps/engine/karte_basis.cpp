// The base maps of the map engine: the political, physical and Germany maps painted from the
// polygons of the map data object through the engine's projection, the shared polygon painter
// with its colour codes, and the relief pass over the physical bands. UI thread (the drawing).
#include "core/facade/paint_type.h"
#include "core/settings/setups.h"
#include "maps/engine/karte_db.h"
#include "maps/engine/karte_engine.h"
#include "maps/engine/relief_interpolation.h"
#include "platform/gfx/bitmap32.h"
#include "platform/rtl/sysutils.h"
#include "ui/widgets/qk_grafik.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

namespace {

// A marker and not a colour to paint: FarbeFuerCode returns it for codes that the current kind of
// map leaves out, and ZeichnePolygon then skips the polygon.
constexpr TColor kKeineFarbe = 0xABCDEF;
// TColor keeps red in the lowest byte, so this is red, while 0xFF0000 further down is blue.
constexpr TColor kRot = 0x0000FF;

// These helpers also work before the graphics object exists: the colour comes back unchanged, and
// the contrast question is answered with false.
TColor Schatten(TColor c, float f) { return oGrafik ? oGrafik->GetSchatten_tc(c, f) : c; }
TColor SchattenHSL(TColor c, float f) { return oGrafik ? oGrafik->GetSchattenHSL2(c, f) : c; }
TColor Prozent(TColor c, float p) { return oGrafik ? oGrafik->GetColorProzent_tc(c, p) : c; }
bool KontrastWeiss(TColor c, Byte modus) { return oGrafik && oGrafik->GetColorSchwarzWeiss_gc(c, modus) == TColor(0xFFFFFF); }

// Elapsed milliseconds for the trace lines.
struct TUhr {
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    String ms() const {
        return IntToStr(Integer(std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count()));
    }
};

}  // namespace

// Chooses one row of each colour table by the colour scheme and copies it into the arrays that
// FarbeFuerCode, ZeichnePolygon and Interpolation read. It has to run before any painting, or a
// changed scheme or row would not show.
void TKarteAllBasis::LiesFarbzeilen() {
    const ToSetupKarten& k = *Setups().getKarten();
    const enumFarbschema schema = Setups().AktFarbschema();
    // A night or contrast row counts only when it is set. In the night scheme with nacht 0 and
    // bunt 3 the result is row 3.
    const auto zeile = [&](Integer bunt, Integer nacht, Integer kontrast) {
        if (schema == eFarbschemaNachtKV7 && nacht > 0) return nacht;
        if (schema == eFarbschemaKontrastKV7 && kontrast > 0) return kontrast;
        return bunt;
    };
    // The rows index the tables below, so a setting outside them is pulled in: 0 becomes row 1,
    // and 15 becomes row 10 here and row 6 for the other two tables.
    globfarbenindexphys = std::clamp(zeile(k.FarbenIndexPhysBunt, k.FarbenIndexPhysNacht, k.FarbenIndexPhysKontrast), 1, 10);
    globfarbenindexdl = std::clamp(zeile(k.FarbenIndexDLBunt, k.FarbenIndexDLNacht, k.FarbenIndexDLKontrast), 1, 6);
    globfarbenindexPOL = std::clamp(zeile(k.FarbenIndexPolBunt, k.FarbenIndexPolNacht, k.FarbenIndexPolKontrast), 1, 6);
    for (size_t i = 0; i < 20; ++i) {
        // The settings count their columns from 1, the copies from 0. Index 9 in FarbeFuerCode is
        // therefore column 10 of the settings.
        farbenPhys_[i] = k.FarbenPhysBasis_tca[size_t(globfarbenindexphys)][i + 1];
        farbenDL_[i] = k.FarbenDL_tca[size_t(globfarbenindexdl)][i + 1];
        farbenPol_[i] = k.FarbenPol_tca[size_t(globfarbenindexPOL)][i + 1];
    }
}

// True only for a map that is neither physical nor political, with a neutral land colour set and a
// version-7 night or contrast scheme in force. ZeichnePolygon then replaces the palette's land
// colour.
bool TKarteAllBasis::NeutralesSchema() const {
    if (czeichnePhysis || czeichnePolitisch) return false;
    if (Setups().GetKarteFarbeNeutral_Festland() == 0) return false;
    // The maps of the cluster and beacon windows take the neutral look from the colour scheme.
    const enumFarbschema s = Setups().AktFarbschema();
    return s == eFarbschemaNachtKV7 || s == eFarbschemaKontrastKV7;
}

// Translates the colour code of a polygon into a colour from the rows LiesFarbzeilen has copied.
// The result can be the marker kKeineFarbe, which callers must test for; an unknown code gives 0,
// which is black.
TColor TKarteAllBasis::FarbeFuerCode(Byte code) const {
    const auto phys = [&](size_t i) { return farbenPhys_[i]; };
    const auto dl = [&](size_t i) { return farbenDL_[i]; };
    switch (code) {
        case 1: return phys(9);
        case 2: return phys(10);
        case 3: return phys(8);
        // The code is shifted to its column: 5 gives index 12, and in the groups below 12 gives
        // index 16 and 14 gives index 0.
        case 4: case 5: case 6: case 7: return phys(size_t(code) + 7);
        case 8: return phys(7);
        case 9: case 10: return phys(6);
        case 11: case 12: case 13: return phys(size_t(code) + 4);
        case 14: case 15: case 16: case 17: case 18: case 19:
            // With this background pattern the polygons of these codes are not painted, so what
            // lies beneath them stays visible.
            return UntergrundMuster == ePaintPSeiten ? kKeineFarbe : phys(size_t(code) - 14);
        case 20: return dl(0);
        case 21: return czeichnePhysis ? dl(1) : kKeineFarbe;
        case 22: return czeichnePhysis ? dl(0) : kKeineFarbe;
        case 23: case 24: case 25: case 26: case 27: case 28: case 29: case 30:
            return czeichnePhysis ? dl(size_t(code) - 21) : kKeineFarbe;
        case 31: case 32: case 33: return dl(10);
        case 34: return dl(12);
        case 35: return dl(11);
        case 36: return dl(16);
        case 101: case 102: case 103: case 104: {
            // A special locator colour set from outside goes before all three kinds of map.
            if (SpezialFarbeLoc != KeineSpezialFarbe) return SpezialFarbeLoc;
            // Columns of the additional physical row and of the political row per locator code.
            static constexpr size_t kZusatz[4] = {2, 3, 0, 1}, kPol[4] = {14, 15, 12, 13};
            // Example: code 102 gives i = 1, so a physical map reads column 3 + 1 = 4 of the
            // additional row and a political one index 15.
            const size_t i = size_t(code - 101);
            const ToSetupKarten& k = *Setups().getKarten();
            if (czeichnePhysis) return k.FarbenPhysZusatz_tca[size_t(std::clamp(globfarbenindexphys, 1, 10))][kZusatz[i] + 1];
            if (czeichnePolitisch) return farbenPol_[kPol[i]];
            return Setups().GetKarteFarbeNeutral_Loc();
        }
        case 200: return 0xFF0000;
        case 201: case 202: case 203: case 204: case 205: case 206: case 207: case 208: return farbenPol_[size_t(code) - 201];
        case 209: return farbenPol_[9];
        case 222: return SchattenHSL(phys(0), 1.03f);
        case 223: return Schatten(Setups().GetKarteFarbeNeutral_Wasser(), 0.9f);
        default: return 0;
    }
}

// Reads the colours first, then runs exactly one of the three painters. The Germany map is tested
// first because the physical flag can be set along with it; it then only decides which of its
// codes are coloured.
void TKarteAllBasis::ZeichneBasiskarte() {
    LiesFarbzeilen();
    if (!oKarteDB || !oKarteDB->MapinitPunkte) {
        protokoll(u" ZeichneBasiskarte out (keine Kartendaten)");
        return;
    }
    if (czeichneDL) ZeichneDL();
    else if (czeichnePhysis) ZeichnePhysis();
    else ZeichneWelt(false);
}

// The visible window and the smallest polygon size in map fractions; false when nothing is to be drawn.
bool TKarteAllBasis::BasisFenster(float& ost, float& sued, float& west, float& nord, float& aufx, float& aufy) {
    // CheckMessages answers true when drawing should stop, for instance because it was cancelled
    // while messages ran. The bitmap is tested here once for all painters, which use it without
    // asking again.
    if (ZeichneStufe != 0 || CheckMessages() || d_zoomfaktor == 0 || AbbruchZeichnen || !allbitmapa) return false;
    Integer w = 0, h = 0;
    GetKarteImageWidthHeight(w, h);
    // The right and lower edges of the image give east and south, pixel 0 gives west and north.
    ost = xi2skalarx(w);
    sued = yi2skalary(h);
    west = xi2skalarx(0);
    nord = yi2skalary(0);
    // On the globe the readers judge by the globe's centre, not by this window.
    float W = 0, H = 0;
    GetWidthHeightAktzoom(W, H);
    const double f = FontFaktorMonitor * (FontfaktorAll > 0 ? FontfaktorAll : 1.0);
    const double minA = Setups().getKarten()->minAufloesung;
    // Turns a size in pixels into a fraction of the whole map: with minA 2, a map width of 1000
    // and f = 1 it is 0.002. Zooming in widens the map and so lets smaller polygons through.
    // Without a width the limit is 0.
    aufx = W > 0 ? float(minA / W * f) : 0.f;
    aufy = H > 0 ? float(minA / H * f) : 0.f;
    return true;
}

// Pixel points of one polygon; consecutive equal points are kept once.
void TKarteAllBasis::Projiziere(const TDLPunktRec& p, std::vector<TPoint>& aus) {
    // The caller's vector is reused from polygon to polygon, which saves an allocation each time,
    // so the old points must go first.
    aus.clear();
    float W = 0, H = 0;
    GetWidthHeightAktzoom(W, H);
    // The count comes from the data and is limited to the fixed array: a negative one gives no
    // points, one too large stops at kMaxPunkte.
    const Integer n = std::clamp<Integer>(p.punkti, 0, Integer(kMaxPunkte));
    for (Integer i = 0; i < n; ++i) {
        Integer x = 0, y = 0;
        skalar2xiyi(p.punkted[i].sg_x, p.punkted[i].sg_y, x, y, W, H);
        // When zoomed out many points fall on the same pixel. The result can shrink to one or two
        // points, which ZeichnePolygonPrim then leaves out.
        if (!aus.empty() && aus.back().X == x && aus.back().Y == y) continue;
        aus.push_back(TPoint(x, y));
    }
}

// The far side of the globe: true when the polygon is not to be painted.
bool TKarteAllBasis::GlobusVerdeckt(const TDLPunktRec& p) {
    // rectglobaz 1 is the globe; on the other projections nothing is ever hidden by this test.
    if (rectglobaz != 1) return false;
    if (p.minx < 0) return true;
    Integer x1 = 0, x2 = 0, y1 = 0, y2 = 0, d = 0;
    // One fixed latitude serves for both side edges, so that x1 and x2 can be compared with each
    // other; d only takes the coordinate that isn't needed.
    const float breite = float(skalary2lat(0.1));
    longlat2xiyi(float(skalarx2long(p.minx)), breite, x1, d);
    longlat2xiyi(float(skalarx2long(p.maxx)), breite, x2, d);
    longlat2xiyi(float(skalarx2long(p.minx)), float(skalary2lat(p.miny)), d, y1);
    longlat2xiyi(float(skalarx2long(p.minx)), float(skalary2lat(p.maxy)), d, y2);
    // If the eastern edge lands left of the western one, the polygon has turned to the far side.
    // The other tests drop what lies wholly outside the image.
    return x2 < x1 || x1 > KarteImageRect.Width || x2 < 0 || y1 > KarteImageRect.Height || y2 < 0;
}

// Walks the world polygons in the window and paints them by country, in the border mode only the
// outline of the chosen country. The painting goes to temp32 and reaches allbitmapa at the end.
void TKarteAllBasis::ZeichneWelt(bool nurUmriss) {
    const TUhr uhr;
    String text;
    float ost = 0, sued = 0, west = 0, nord = 0, aufx = 0, aufy = 0;
    if (czeichneDL || !BasisFenster(ost, sued, west, nord, aufx, aufy)) {
        protokoll(u" ZeichneWelt out " + uhr.ms());
        return;
    }
    // On the azimuthal map the smallest size is doubled in both directions, so fewer small
    // polygons are painted.
    if (rectglobaz == 2) {
        aufx *= 2;
        aufy *= 2;
    }
    // The political map paints through a 32-bit work copy so that outline-only painting can leave
    // the countries' areas as they are.
    temp32 = std::make_unique<TBitmap32>();
    // The copy starts with the present picture, so anything not painted over survives. As long as
    // temp32 exists, ZeichnePolygonPrim paints there instead of on allbitmapa.
    temp32->Assign(allbitmapa.get());
    Integer polygone = 0, punkte = 0;
    try {
        auto p = std::make_unique<TDLPunktRec>();
        std::vector<TPoint> px;
        const bool grenze = eZeichenmodus == eKarteZeichneModusPolitischAktADIF;
        const Byte durchgang = grenze ? 3 : 2;
        TKarteDB& db = *oKarteDB;
        for (bool ok = db.WeltPunkteFirstRec(ost, sued, west, nord, aufx, aufy, durchgang, eZeichenmodus, rectglobaz, d_globusxmitte, *p);
             ok; ok = db.WeltPunkteNextRec(ost, sued, west, nord, aufx, aufy, durchgang, eZeichenmodus, rectglobaz, d_globusxmitte, *p)) {
            // Messages are handled at every hundredth polygon only, while the cancel flag is read
            // at each one. Polygons skipped later count as well.
            if (++polygone % 100 == 0 && CheckMessages()) break;
            if (AbbruchZeichnen) break;
            if (GlobusVerdeckt(*p)) continue;
            Projiziere(*p, px);
            punkte += Integer(px.size());
            Byte code = Byte(db.GetADIFFarbe(p->adif));
            // A country without a colour of its own takes that of code 202, the second political
            // colour.
            if (code == 0) code = 202;
            if (grenze) {
                if (p->adif <= 0 || p->adif != KartePrefixADIF) continue;
                Integer minx = 0, maxx = 0, miny = 0, maxy = 0;
                // The larger side of the box around the border sets the pen: over 100 pixels
                // ZeichnePolygon draws it 2 wide, else 1.
                for (size_t i = 0; i < px.size(); ++i) {
                    minx = i == 0 ? px[i].X : std::min(minx, px[i].X);
                    maxx = i == 0 ? px[i].X : std::max(maxx, px[i].X);
                    miny = i == 0 ? px[i].Y : std::min(miny, px[i].Y);
                    maxy = i == 0 ? px[i].Y : std::max(maxy, px[i].Y);
                }
                ZeichnePolygon(px, code, true, 0, std::max(maxx - minx, maxy - miny), FontfaktorAll, false);
                continue;
            }
            // A polygon whose last point has a vertical fraction above 0.8 is painted as darkened
            // neutral water, except on the political map, where it keeps its country colour.
            if (p->punkti > 0 && p->punkted[p->punkti - 1].sg_y > 0.8f && !czeichnePolitisch) code = 223;
            Byte hervor = 0;
            // In the physical mode a single polygon is picked by its number, in the others all
            // polygons of the chosen country. ZeichnePolygon only asks whether the value is 0.
            if (eZeichenmodus == eKarteZeichneModusPhysischAktADIF) hervor = p->_nummer == aktpunktcheckadif ? 3 : 0;
            else if (KartePrefixADIF > 0 && p->adif == KartePrefixADIF) hervor = 2;
            ZeichnePolygon(px, code, false, hervor, 0, 1, nurUmriss);
        }
        text = (grenze ? u" Zeichne Grenze " : u" Zeichnen ") + uhr.ms() + u"(" + IntToStr(polygone) + u")[" + IntToStr(punkte) + u"]";
    } catch (const Exception&) {
        // A damaged polygon ends the walk; what was painted stays.
    }
    // Also reached after a damaged polygon or a cancel, so the part already painted is shown. Then
    // temp32 must go, or later painting would miss the real bitmap.
    allbitmapa->Assign(static_cast<const TPersistent*>(temp32.get()));
    temp32.reset();
    protokoll(u" ZeichneWelt out " + uhr.ms() + text + u" " + uhr.ms());
}

// Paints the Germany polygons with the colour code each record brings, straight onto allbitmapa
// because no work copy exists here.
void TKarteAllBasis::ZeichneDL() {
    const TUhr uhr;
    float ost = 0, sued = 0, west = 0, nord = 0, aufx = 0, aufy = 0;
    if (!czeichneDL || !BasisFenster(ost, sued, west, nord, aufx, aufy)) {
        protokoll(u" ZeichneDL out " + uhr.ms());
        return;
    }
    String text = u" Map " + uhr.ms();
    Integer polygone = 0, punkte = 0;
    auto p = std::make_unique<TDLPunktRec>();
    std::vector<TPoint> px;
    TKarteDB& db = *oKarteDB;
    for (bool ok = db.DLPunkteFirstRec(ost, sued, west, nord, aufx, aufy, *p); ok;
         ok = db.DLPunkteNextRec(ost, sued, west, nord, aufx, aufy, *p)) {
        if (++polygone % 100 == 0 && CheckMessages()) break;
        if (AbbruchZeichnen) break;
        // The handler sits inside the loop, unlike in ZeichneWelt, so one bad polygon doesn't end
        // the walk.
        try {
            Projiziere(*p, px);
            punkte += Integer(px.size());
            ZeichnePolygon(px, p->farbe_tc, false, 0, 0, 1, false);
        } catch (const Exception&) {
            // This polygon is left out; the others are painted.
        }
    }
    text += u" Zeichne " + uhr.ms() + u"(" + IntToStr(polygone) + u")[" + IntToStr(punkte) + u"]";
    protokoll(u" ZeichneDL out " + uhr.ms() + text + u" " + uhr.ms());
}

void TKarteAllBasis::ZeichnePhysis() {
    const TUhr uhr;
    float ost = 0, sued = 0, west = 0, nord = 0, aufx = 0, aufy = 0;
    if (czeichneDL || !BasisFenster(ost, sued, west, nord, aufx, aufy)) {
        protokoll(u" ZeichnePhysis out " + uhr.ms());
        return;
    }
    // While the map is being moved, only polygons nine times larger are painted, which keeps the
    // movement fluid at the price of detail.
    if (moving) {
        aufx *= 9;
        aufy *= 9;
    }
    Integer polygone = 0, punkte = 0;
    Integer w = 0, h = 0;
    GetKarteImageWidthHeight(w, h);
    auto p = std::make_unique<TDLPunktRec>();
    std::vector<TPoint> px;
    TKarteDB& db = *oKarteDB;
    for (bool ok = db.WeltPhysisPunkteFirstRec(ost, sued, west, nord, aufx, aufy, rectglobaz, d_globusxmitte, *p); ok;
         ok = db.WeltPhysisPunkteNextRec(ost, sued, west, nord, aufx, aufy, rectglobaz, d_globusxmitte, *p)) {
        ++polygone;
        if (AbbruchZeichnen || GlobusVerdeckt(*p)) continue;
        Projiziere(*p, px);
        // The azimuthal projection can throw a polygon far from its place, so the window is tested
        // again on the projected points: lines, single pixels and shapes wholly outside the image
        // are dropped.
        if (rectglobaz == 2) {
            if (px.size() <= 2) continue;
            Integer l = px[0].X, r = px[0].X, o = px[0].Y, u = px[0].Y;
            for (const TPoint& q : px) {
                l = std::min(l, q.X);
                r = std::max(r, q.X);
                o = std::min(o, q.Y);
                u = std::max(u, q.Y);
            }
            if ((l == r && o == u) || r <= 0 || u <= 0 || l >= w || o >= h) continue;
        }
        punkte += Integer(px.size());
        Byte code = p->farbe_tc;
        // The same 0.8 limit as in ZeichneWelt, here with code 222, the first physical colour
        // slightly changed.
        if (p->punkti > 0 && p->punkted[p->punkti - 1].sg_y > 0.8f) code = 222;
        if (CheckMessages()) break;
        ZeichnePolygon(px, code, false, 0, 0, 1, false);
    }
    protokoll(u" ZeichnePhysis out " + uhr.ms() + u" Zeichnen " + uhr.ms() + u"(" + IntToStr(polygone) + u")[" +
              IntToStr(punkte) + u"] " + uhr.ms());
}

// Works out fill, outline and pen in steps, each of which may overwrite the one before: land
// colour, outline, colour of the code, brightness, red border, highlight. Changing their order
// changes the picture. The painting itself is left to ZeichnePolygonPrim.
void TKarteAllBasis::ZeichnePolygon(const std::vector<TPoint>& px, Byte code, bool rot, Byte hervor, Integer ausdehnung,
                                    double linienbreite, bool nurUmriss) {
    if (AbbruchZeichnen || CheckMessages()) return;
    if (sattransparent && ((code >= 14 && code <= 19) || code == 209)) return;
    // The code may be set to 0 below to get the land colour. ZeichnePolygonPrim still needs the
    // code as it came, since it decides between a line and an area by it.
    const Byte codeEin = code;
    const bool welt = !czeichneDL;
    TColor land = farbenPhys_[10];
    if (rectglobaz == 2 && welt && UntergrundMuster == ePaintPNone) land = Schatten(land, 1.2f);
    const bool neutral = NeutralesSchema();
    bool neutralesPolygon = false;
    if (neutral && SpezialFarbeFestland == KeineSpezialFarbe) {
        land = Setups().GetKarteFarbeNeutral_Festland();
        if (KarteIstUebersichtsKarte && Setups().AktFarbschema() == eFarbschemaNachtKV7) land = 0x2724A44;
        // Takes effect only while temp32 exists; painted directly on allbitmapa the areas are
        // filled all the same.
        if (Setups().getKarten()->FarbenNeutral_Umrisse) nurUmriss = true;
        // Must happen before the code is set to 0 on neutral maps: the polygon is then filled with
        // `land`, which already holds the water colour.
        if (code == 223) land = Schatten(Setups().GetKarteFarbeNeutral_Wasser(), 0.9f);
        neutralesPolygon = true;
    } else if (SpezialFarbeFestland != KeineSpezialFarbe) {
        land = SpezialFarbeFestland;
    }
    const bool gitter = czeichneLocator;
    TColor umriss = 0;
    // A land colour that calls for white as contrast takes its outline with factor 1.5, any other
    // with 0.8, so the outline stands off on dark and light land.
    if (KontrastWeiss(farbenPhys_[10], 0)) {
        umriss = Schatten(farbenPhys_[10], 1.5f);
        if (d_sathell > 1 && gitter) umriss = Schatten(umriss, 1.5f);
    } else {
        umriss = Schatten(farbenPhys_[10], 0.8f);
    }
    if (neutral) {
        if (KontrastWeiss(land, 2)) umriss = SchattenHSL(land, d_sathell > 0 && d_sathell < 1 && gitter ? 1.8f : 1.5f);
        else umriss = Schatten(land, d_sathell > 1 && gitter ? 0.3f : 0.9f);
    }
    if (czeichneDL && !czeichnePhysis) umriss = neutralesPolygon ? land : Schatten(farbenDL_[0], 0.85f);

    const bool neutraleKarte = !czeichnePhysis && !czeichnePolitisch;
    // A map that is neither physical nor political shows plain land: all codes but the locator
    // codes 101 and 102 lose their own colour. The neutral Germany map keeps only code 34.
    if (neutraleKarte && !czeichneDL && code != 101 && code != 102) code = 0;
    if (neutraleKarte && czeichneDL && neutralesPolygon && code != 34) code = 0;
    const TColor farbe = code == 0 ? land : FarbeFuerCode(code);
    if (farbe == kKeineFarbe) return;

    TColor fuell = land;
    // Without borders the outline vanishes into the land. This lasts only for code 0, because
    // other codes set their own outline further down.
    if (KeineGrenzen) umriss = land;
    if (code != 0) fuell = farbe;
    Integer stift = Integer(std::lround(linienbreite));
    TPenStyle stil = psSolid;
    const double z = d_zoomfaktor;
    // Fine detail goes as the map is zoomed out: code 33 disappears below 0.03, code 8 below 0.15,
    // and between 0.15 and 0.3 code 8 is dotted.
    if (code == 33 && z < 0.03) return;
    if (code == 8) {
        if (z < 0.15) return;
        if (z < 0.3) stil = psDot;
    }
    const bool mitUmriss = code == 0 || code == 4 || code == 8 || code == 20 || (code >= 31 && code <= 33) ||
                           (code >= 101 && code <= 104) || (code >= 200 && code <= 208);
    // Codes outside this list lose their outline below 0.3, where it would cover much of their
    // small areas.
    if (!mitUmriss && z < 0.3) stil = psClear;

    if (code == 0) {
        fuell = land;
    } else {
        if (czeichnePhysis) umriss = land;
        if (!(code == 20 && czeichneDL && !czeichnePhysis)) umriss = farbe;
        const TColor rand = farbenPol_[8];
        // The political row can bring its own border colour for codes above 200; 0 and white mean
        // that none is set, and the outline keeps the fill colour.
        if (code > 200 && code != 222 && !neutralesPolygon && rand != 0 && rand != TColor(0xFFFFFF)) umriss = rand;
    }
    // A brightness of 0.1 or less means no change. Below 1 the colours go through GetSchatten,
    // from 1 on through the HSL variant. Locator codes 101 and 102 keep their colour.
    if (d_sathell > 0.1 && code != 101 && code != 102) {
        if (d_sathell < 1) {
            fuell = Schatten(fuell, float(d_sathell));
            umriss = Schatten(umriss, float(d_sathell));
        } else {
            fuell = SchattenHSL(fuell, float(d_sathell));
            umriss = SchattenHSL(umriss, float(d_sathell));
            if (gitter && neutraleKarte && umriss != fuell) umriss = Schatten(umriss, 0.5f);
        }
    }
    // Placed after the brightness so that the red stays pure.
    if (rot) {
        umriss = kRot;
        stift = ausdehnung > 100 ? 2 : 1;
    }
    if (hervor == 0) {
        // In political row 5 the chosen country is set off the other way round: the others are
        // shifted by -80 and it stays unchanged, since its own share is 0 there.
        if (eZeichenmodus == eKarteZeichneModusMitDXCCGrenze && czeichnePolitisch && globfarbenindexPOL == 5) {
            fuell = Prozent(fuell, -80);
            umriss = Prozent(umriss, -80);
        }
    } else {
        float pr = 20;
        // Highlighting shifts the colours by 20 on other maps and by 100 on political ones, apart
        // from row 5.
        if (czeichnePolitisch) pr = globfarbenindexPOL == 5 ? 0.f : 100.f;
        if (pr != 0) {
            fuell = Prozent(fuell, pr);
            umriss = Prozent(umriss, pr);
        }
    }
    if (czeichnePolitisch && z < 0.01) umriss = fuell;
    // The pen is at least 1 wide: a line width of 0.4 would round to 0.
    ZeichnePolygonPrim(px, codeEin, rot, fuell, umriss, stil, std::max<Integer>(stift, 1), nurUmriss);
}

void TKarteAllBasis::ZeichnePolygonPrim(const std::vector<TPoint>& px, Byte code, bool rot, TColor fuell, TColor umriss,
                                        TPenStyle stil, Integer stift, bool nurUmriss) {
    TCanvas& c = temp32 ? temp32->Canvas() : allbitmapa->Canvas();
    c.Brush().SetColor(fuell);
    c.Pen().SetColor(umriss);
    c.Pen().SetStyle(stil);
    c.Pen().SetWidth(stift);
    // Outline-only painting needs the work copy; without it the brush stays solid.
    c.Brush().SetStyle(nurUmriss && temp32 ? bsClear : bsSolid);
    if (px.size() <= 2) return;
    // These codes and the red border are open lines: Polyline neither fills them nor joins the
    // last point to the first. The rest become closed areas.
    if (code == 8 || code == 31 || code == 32 || code == 33 || rot) {
        c.Polyline(px);
    } else {
        c.Polygon(px);
    }
    if (temp32) temp32->Changed();
    if (code == 200) {
        TCanvas& b = allbitmapa->Canvas();
        b.Pen().SetColor(kRot);
        b.MoveTo(0, 0);
        b.LineTo(px[0].X, px[0].Y);
    }
}

// Gathers the map's state for the relief pass and runs it on a 32-bit copy. The colour arrays come
// from LiesFarbzeilen, so a base map must have been drawn before.
void TKarteAllBasis::Interpolation() {
    if (!allbitmapa) return;
    TReliefLauf lauf;
    lauf.ZeichneStufe = ZeichneStufe;
    lauf.Azimutal = rectglobaz == 2;
    lauf.Unterdrueckt = unterdrueckeinterpolation;
    lauf.Kontrast = Setups().getLayout()->Kontrast;
    lauf.Physis = czeichnePhysis;
    lauf.Politisch = czeichnePolitisch;
    lauf.DLKarte = czeichneDL;
    lauf.Sattransparent = sattransparent;
    lauf.IstSat = istsat;
    lauf.Zoomfaktor = d_zoomfaktor;
    lauf.MaxZoom = GetMaxZoom();
    lauf.FontFaktorMonitor = FontFaktorMonitor;
    lauf.Sathell = d_sathell;
    lauf.FarbenPhys = farbenPhys_;
    lauf.FarbenDL = farbenDL_;
    lauf.FarbenPol = farbenPol_;
    // The callbacks ask this object at the time of the call, so a cancel during the pass is
    // noticed; a copied flag would keep its old value.
    lauf.CheckMessages = [this] { return CheckMessages(); };
    lauf.AbbruchZeichnen = [this] { return AbbruchZeichnen; };
    lauf.Protokoll = [this](const String& s) { protokoll(s); };
    TBitmap32 bild;
    bild.Assign(allbitmapa.get());
    // The copy replaces the picture only when the pass reports success; otherwise allbitmapa stays
    // as it was.
    if (ReliefInterpolation(bild, lauf)) allbitmapa->Assign(static_cast<const TPersistent*>(&bild));
}
