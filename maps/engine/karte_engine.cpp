// The engine object, its projections, zoom bounds, positions and area limits, and the interactive
// mouse. The drawing pipeline is in karte_zeichnen.cpp.
#include "maps/engine/karte_engine.h"

#include "core/facade/program_facade.h"
#include "core/settings/setups.h"
#include "platform/gfx/bitmap32.h"
#include "platform/gfx/graphics.h"
#include "platform/vcl/extctrls.h"
#include "tables/ref/locator.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kGrad = 0.017453292519943295;
// Equator length in km. The azimuthal display maps this length to the disc's diameter, so the
// point opposite the centre, half of it away, lands on the rim.
constexpr double kErdumfang = 40075.217747508315;

// Halves go to the even neighbour in the default rounding mode: 2.5 gives 2, 3.5 gives 4.
double Runde(double v) { return std::nearbyint(v); }

// Shifts by whole turns into -180..180, for example 190 to -170. Both limits stay as they are, so
// 180 and -180 are not unified.
double NachOst180(double lon) {
    while (lon > 180.0) lon -= 360.0;
    while (lon < -180.0) lon += 360.0;
    return lon;
}

}  // namespace

// skalarx2long and skalary2lat are defined with the map data object (karte_db.cpp).

// Tells the engine when one of its controls is freed by its parent before the engine goes.
class TKarteAllBasis::TWaechter final : public TComponent {
public:
    // Created without an owner, because the engine's waechter_ holds it; a component owner would
    // free it a second time.
    explicit TWaechter(TKarteAllBasis& k) : TComponent(nullptr), k_(k) {}
    // Clears the engine's pointer to whichever registered control is going away. The methods test
    // these pointers for null before use, so the engine can outlive its panel, image and timer.
    void Notification(TComponent* c, TOperation op) override {
        TComponent::Notification(c, op);
        if (op != opRemove) return;
        if (k_._karteimageA && c == static_cast<TComponent*>(k_._karteimageA)) k_._karteimageA = nullptr;
        if (k_.timerresize && c == static_cast<TComponent*>(k_.timerresize)) k_.timerresize = nullptr;
        if (k_.OwnerPanel && c == static_cast<TComponent*>(k_.OwnerPanel)) k_.OwnerPanel = nullptr;
        if (c == k_.OwnerForm_alt) k_.OwnerForm_alt = nullptr;
    }

private:
    TKarteAllBasis& k_;
};

// ------------------------------------------------------------------------------------------------
// object

TKarteAllBasis::TKarteAllBasis(enumKarteWo wo, TComponent* AOwner, TWinControl* APanel, Integer randlinks,
                               Integer randoben, Integer randrechts, Integer randunten, bool /*mousedown*/,
                               bool mitTransfer, Integer tw, Integer th, TColor KarteRandColor)
    : eWo(wo), waechter_(std::make_unique<TWaechter>(*this)) {
    OwnerForm_alt = AOwner;
    // The font factors come before resetzoomfaktor() at the end, which caps the zoom with
    // GetMaxZoom(), and that is the font factor.
    InitFontFaktoren();
    SetStandort(String(), 0, 0);
    mitTransferBitmap = mitTransfer;
    TransferWidth = tw;
    TransferHeight = th;
    setKarteRect(0, 0, tw, th);
    OwnerPanel = APanel;
    if (APanel) APanel->FreeNotification(waechter_.get());
    if (AOwner) AOwner->FreeNotification(waechter_.get());
    // Without a window control as owner there is neither image nor timer, and the engine works
    // from the transfer size alone. The image handling elsewhere therefore tests _karteimageA
    // first.
    if (TWinControl* o = GetOwner()) {
        _karteimageA = new TImage(o);
        _karteimageA->SetParent(o);
        _karteimageA->SetVisible(false);
        _karteimageA->FreeNotification(waechter_.get());
        timerresize = new TTimer(o);
        timerresize->SetEnabled(false);
        timerresize->SetInterval(500);
        timerresize->OnTimer = [this](TObject*) { timerresizeTimer(); };
        timerresize->FreeNotification(waechter_.get());
        KarteRandLinks = randlinks;
        KarteRandOben = randoben;
        KarteRandRechts = randrechts;
        KarteRandUnten = randunten;
        karterandcolorvorgabe = KarteRandColor;
    }
    resetzoomfaktor();
}

// waechter_ is a member and so still alive while this body runs; it can take the notifications
// that the two deletes cause.
TKarteAllBasis::~TKarteAllBasis() {
    // The controls may already be gone with their parent; the guard has cleared those.
    delete timerresize;
    delete _karteimageA;
}

// The panel has precedence over the form. The result is null when neither is a window control.
TWinControl* TKarteAllBasis::GetOwner() const {
    if (OwnerPanel) return OwnerPanel;
    return dynamic_cast<TWinControl*>(OwnerForm_alt);
}

// Multiplies the font size step, a fixed 1.1, another 1.1 for high contrast and the user's
// scaling. Size 2 with contrast gives 1.8 * 1.1 * 1.1 = 2.178 before the scaling. The product is
// also the upper zoom bound, so a change here moves the zoom limits too.
void TKarteAllBasis::InitFontFaktoren() {
    FontFaktorMonitor = 1;
    const Integer s = Setups().getKarten()->Schriftgroesse;
    FontFaktorKarte = s == 1 ? 1.4 : s == 2 ? 1.8 : s == 3 ? 2.6 : 1.0;
    FontFaktorKarte *= 1.1;
    if (Setups().getLayout()->Kontrast) FontFaktorKarte *= 1.1;
    FontFaktorKarte *= Setups().GetFontSkalFaktor();
    FontfaktorAll = FontFaktorKarte * FontFaktorMonitor;
}

double TKarteAllBasis::GetMaxZoom() {
    if (FontfaktorAll == 0) InitFontFaktoren();
    return FontfaktorAll;
}

Integer TKarteAllBasis::GetKarteImageBmpWidth() const {
    return _karteimageA ? _karteimageA->Picture().Width() : 0;
}

Integer TKarteAllBasis::GetKarteImageBmpHeight() const {
    return _karteimageA ? _karteimageA->Picture().Height() : 0;
}

// Derives the picture area from the whole area less the margins: width 800 with margins 10 and 20
// leaves 770. The margins are read only here, so changed margins need a new call.
void TKarteAllBasis::setKarteRect(Integer aleft, Integer atop, Integer awidth, Integer aheight) {
    _KarteAllRect = {aleft, atop, awidth, aheight};
    KarteImageRect = {aleft + KarteRandLinks, atop + KarteRandOben, awidth - KarteRandLinks - KarteRandRechts,
                      aheight - KarteRandOben - KarteRandUnten};
}

void TKarteAllBasis::GetKarteRectWidthHeight(Integer& width, Integer& height) const {
    width = _KarteAllRect.Width;
    height = _KarteAllRect.Height;
}

// Sets the kind of display and recentres it on the own location. Zoom and offsets stay and nothing
// is drawn; that is left to the caller.
void TKarteAllBasis::SetDarstellungsart(Byte art, bool schwarz) {
    rectglobaz = art;
    globushgschwarz = schwarz;
    GlobusMitteAufStandort();
}

// Turns the own location into the centre fractions. Longitude 11.25 gives 180 / 360 = 0.5; -170
// gives -0.0035, which the floor wraps to 0.9965. The globe keeps its centre on the equator (0.5),
// the azimuthal display also takes the latitude, 45 north giving 0.25. The flat map leaves both
// values alone.
void TKarteAllBasis::GlobusMitteAufStandort() {
    const double fx = (EigLaenge + 168.75) / 360.0;
    const double x = fx - std::floor(fx);
    if (rectglobaz == 1) {
        d_globusxmitte = x;
        d_globusymitte = 0.5;
    } else if (rectglobaz == 2) {
        d_globusxmitte = x;
        d_globusymitte = (90.0 - EigBreite) / 180.0;
    }
}

// A locator takes precedence over the coordinates. If both values are still 0 afterwards, the
// locator from the settings is used, so 0/0 means "not given" and cannot be set as a location.
void TKarteAllBasis::SetStandort(const String& Loc, double Laenge, double Breite) {
    double l = Laenge, b = Breite;
    if (!Loc.empty()) {
        l = b = 0;
        Locator().Loc2Grad(Loc, l, b);
    }
    if (l == 0 && b == 0) Locator().Loc2Grad(Setups().GetEigLoc(nullptr), l, b);
    EigLaenge = NachOst180(l);
    EigBreite = b;
    GlobusMitteAufStandort();
}

// With fuerinczoom a positive inczoomfaktor_zoomfaktor replaces the real zoom; otherwise the
// current zoom is returned.
float TKarteAllBasis::GetZoomfaktor(bool fuerinczoom) const {
    if (fuerinczoom && inczoomfaktor_zoomfaktor > 0) return inczoomfaktor_zoomfaktor;
    return float(d_zoomfaktor);
}

void TKarteAllBasis::protokoll(const String& s) const {
    if (oProgrammFkt) oProgrammFkt->SQLMonitor(u"TKarteAllBasis." + s);
}

// Layers do not pump messages (their loops are short): nothing can arrive during a drawing.
bool TKarteAllBasis::CheckMessages() { return false; }

// ------------------------------------------------------------------------------------------------
// projections

Integer TKarteAllBasis::GetKarteBasisWidth() const { return czeichneDL ? 7447 : rectglobaz == 0 ? 25924 : 13000; }
// Width and height of the whole map in pixels at zoom 1. The projection constants below are tied
// to these sizes.
Integer TKarteAllBasis::GetKarteBasisHeight() const { return czeichneDL ? 10200 : 13000; }

// Size of the whole map at the current zoom. On globe and azimuthal display the longer side is set
// to the picture's size when the disc fits the shorter side to within 5 pixels. A picture of 1000
// x 600 at zoom 600 / 13000 gives W = 1000 and H = 600, so W / 2 puts the disc in the middle. Once
// zoomed in, W and H are equal and the offsets place the disc.
void TKarteAllBasis::GetWidthHeightAktzoom(float& W, float& H) {
    if (d_zoomfaktor < 0) d_zoomfaktor = 0;
    W = float(d_zoomfaktor * GetKarteBasisWidth());
    H = float(d_zoomfaktor * GetKarteBasisHeight());
    if (rectglobaz != 0 && !czeichneDL) {
        const Integer w = KarteImageRect.Width, h = KarteImageRect.Height;
        if (w >= h && std::abs(Runde(H) - h) < 5) W = float(w);
        if (w < h && std::abs(Runde(W) - w) < 5) H = float(h);
    }
}

// Keeps the centre in degrees and converts again only when a centre fraction has changed, since
// the projections ask for it with each point. The centre can therefore be assigned directly,
// without resetting anything here.
void TKarteAllBasis::MitteGrad(double& lon, double& lat) {
    if (mitteFuerX_ != d_globusxmitte) {
        mitteFuerX_ = d_globusxmitte;
        mitteLon_ = skalarx2long(d_globusxmitte);
    }
    if (mitteFuerY_ != d_globusymitte) {
        mitteFuerY_ = d_globusymitte;
        mitteLat_ = skalary2lat(d_globusymitte);
    }
    lon = mitteLon_;
    lat = mitteLat_;
}

double TKarteAllBasis::AzimutDurchmesser() const {
    const double z = d_zoomfaktor;
    const double W = z * 13000, H = z * 13000;
    return KarteImageRect.Width >= KarteImageRect.Height ? H : W;
}

// Projects degrees (east and north positive) to picture pixels, with the zoom offset already
// subtracted. The position may lie outside the picture; PosSichtbar decides about that.
void TKarteAllBasis::longlat2xsys(float along, float alat, float& xs, float& ys) {
    const double z = d_zoomfaktor;
    const double lon = along, lat = alat;
    if (czeichneDL) {
        // 783 units per degree of longitude and 1306 per degree of latitude. 10 east, 50 north
        // gives x = 4 * 783 + 300 = 3432 and y = 5 * 1306 - 10 = 6520 at zoom 1.
        // setPositionZoomOffset repeats this formula and must change with it.
        xs = float(Runde(((lon - 5 - 1) * 783 + 300) * z - i_zoomoffsetx));
        ys = float(Runde(((56 - lat - 1) * 1306 - 10) * z - i_zoomoffsety));
        return;
    }
    float W = 0, H = 0;
    switch (rectglobaz) {
    case 0: {
        // 72 units per degree, with 160 west at 630. Longitudes west of that are first taken a
        // turn further east and then brought back by one map width if they pass the right edge:
        // -165 gives 26190 - 25924 = 266 at zoom 1. 180 and -180 both give 25110.
        const double u = (lon + 170) / 10 - 1;
        double X = u >= 0 ? (u * 720 + 630) * z : (((lon + 360 + 170) / 10 - 1) * 720 + 630) * z;
        if (X > 25924 * z) X -= Runde(25924 * z);
        xs = float(Runde(X - i_zoomoffsetx));
        // The pole at 90 north lies at 35, the equator at 9 * 720 + 35 = 6515, 90 south at 12995.
        ys = float(Runde((((100 - lat) / 10 - 1) * 720 + 35) * z - i_zoomoffsety));
        return;
    }
    case 1: {
        GetWidthHeightAktzoom(W, H);
        const double R = H / 2.0;
        double l0 = 0, b0 = 0;
        MitteGrad(l0, b0);
        // Orthographic view with the equator level: the row depends on the latitude alone. 30
        // north lies at R - R / 2, halfway between the equator and the top.
        ys = float(R + std::sin(-lat * kGrad) * R - i_zoomoffsety);
        // Takes the shorter way round: longitude 170 seen from a centre at -170 is 340, which
        // becomes -20. Points more than 90 degrees away are then clamped, so the far side
        // collapses onto the rim instead of being mirrored into the front.
        double d = lon - l0;
        if (d > 180) d -= 360;
        else if (d < -180) d += 360;
        d = std::clamp(d, -90.0, 90.0);
        xs = float(W / 2.0 + std::sin(d * kGrad) * std::cos(-lat * kGrad) * R - i_zoomoffsetx);
        return;
    }
    default: {
        GetWidthHeightAktzoom(W, H);
        double lc = 0, bc = 0;
        MitteGrad(lc, bc);
        double e = 0, b = 0;
        Locator().GradGrad2Entf(lc, bc, lon, lat, e, b);
        // A bearing counts clockwise from the top, the screen angle from the right. Bearing 0
        // becomes 270, whose sine of -1 points upwards.
        double a = b - 90;
        if (a > 360) a -= 360;
        if (a < 0) a += 360;
        a *= kGrad;
        // Uses the side that GetWidthHeightAktzoom does not stretch, which keeps the scale equal
        // in both directions.
        const double D = KarteImageRect.Width >= KarteImageRect.Height ? H : W;
        // The distance from the centre is true to scale: a quarter of the circumference, about
        // 10019 km, lies at D / 4.
        const double r = e * D / kErdumfang;
        xs = float(Runde(W / 2.0 + std::cos(a) * r - i_zoomoffsetx));
        ys = float(Runde(H / 2.0 + std::sin(a) * r - i_zoomoffsety));
        return;
    }
    }
}

void TKarteAllBasis::longlat2xiyi(float along, float alat, Integer& xi, Integer& yi) {
    float xs = 0, ys = 0;
    longlat2xsys(along, alat, xs, ys);
    xi = Integer(Runde(xs));
    yi = Integer(Runde(ys));
}

// Inverse of longlat2xsys, except that the latitude comes out south positive; callers that need
// north positive must negate it. The longitude is not wrapped and may pass 180, for example about
// 191 at the right edge of the flat map. False means the pixel has no position, and both results
// are then 0.
bool TKarteAllBasis::xiyi2longlat(Integer xi, Integer yi, double& along, double& alat) {
    along = alat = 0;
    const double z = float(d_zoomfaktor);
    if (z == 0) return false;
    float W = 0, H = 0;
    GetWidthHeightAktzoom(W, H);
    const double u = (xi + i_zoomoffsetx) / z, v = (yi + i_zoomoffsety) / z;
    if (rectglobaz == 0) {
        if (czeichneDL) {
            alat = -(56 - ((v + 10) / 1306 + 1));
            along = (u - 300) / 783 + 1 + 5;
            return true;
        }
        const double t = ((v - 35) / 720 + 1) * 10;
        // The clamp keeps rows above and below the drawn latitudes within range; the south ends at
        // 85.
        alat = std::clamp(t - 100, -90.0, 85.0);
        along = ((u - 630) / 720 + 1) * 10 - 170;
        return true;
    }
    if (rectglobaz == 1) {
        const double R = H / 2.0;
        const double s = (yi + i_zoomoffsety - R) / R;
        // Rows above or below the globe have no latitude. Columns beside it are not refused: the
        // clamp below puts them on the rim, 90 degrees from the centre.
        if (s > 1 || s < -1) return false;
        alat = std::asin(s) / kGrad;
        const double f = std::clamp((xi + i_zoomoffsetx - W / 2.0) / R / std::cos(alat * kGrad), -1.0, 1.0);
        double l0 = 0, b0 = 0;
        MitteGrad(l0, b0);
        along = std::asin(f) / kGrad + l0;
        return true;
    }
    double l1 = 0, b1 = 0;
    MitteGrad(l1, b1);
    const double cx = W / 2.0 - i_zoomoffsetx, cy = H / 2.0 - i_zoomoffsety;
    const double dx = xi - cx, dy = yi - cy;
    // The bearing and the distance below are both taken from dy, so the row exactly through the
    // centre yields no position.
    if (dy == 0) return false;
    // The arctangent covers only half a turn, so the quadrant is restored from the signs. (10,
    // -10) gives 45, (10, 10) gives -45 + 180 = 135, (-10, 10) gives 45 + 180 = 225 and (-10, -10)
    // gives -45 + 360 = 315, clockwise from the top.
    const double F = std::atan(-dx / dy) / kGrad;
    double G = F;
    if (dx >= 0 && dy >= 0 && F <= 0) G = F + 180;
    else if (dx < 0 && dy > 0) G = F + 180;
    else if (dx < 0 && dy < 0) G = F + 360;
    const double D = KarteImageRect.Width >= KarteImageRect.Height ? H : W;
    const double s = D / kErdumfang;
    const double cg = std::cos(G * kGrad);
    if (s * cg == 0) return false;
    // s is pixels per km, so this is the distance from the centre in km, and delta is the same
    // distance as an angle in radians.
    const double d = std::abs(dy / (-s * cg));
    const double delta = d / 6366.707019493708;
    const double p1 = b1 * kGrad, la1 = l1 * kGrad;
    // Spherical triangle from centre, bearing and distance: J is the sine of the target latitude,
    // M the cosine of the longitude difference. Rounding can push either slightly past 1, where
    // asin and acos would give NaN, hence the clamps.
    const double J = std::clamp(cg * std::cos(p1) * std::sin(delta) + std::sin(p1) * std::cos(delta), -1.0, 1.0);
    const double p2 = std::asin(J);
    // At a pole the longitude difference is undefined and the division below would be by zero.
    if (std::cos(p1) * std::cos(p2) == 0) return false;
    const double M =
        std::clamp((std::cos(delta) - std::sin(p1) * std::sin(p2)) / (std::cos(p1) * std::cos(p2)), -1.0, 1.0);
    // The arccosine has no sign. Bearings above 180 lie to the west and are subtracted.
    const double la2 = G > 180 ? la1 - std::acos(M) : la1 + std::acos(M);
    along = la2 / kGrad;
    alat = -p2 / kGrad;
    return true;
}

// The border pixels themselves count as outside.
bool TKarteAllBasis::PosSichtbarF(float xs, float ys, Integer awidth, Integer aheight) const {
    return xs > 0 && xs < awidth && ys > 0 && ys < aheight;
}

// Tells whether a label at this pixel should appear. On the curved displays the position is tested
// as well, to keep labels away from the rim. A longitude or latitude of exactly 0 switches that
// test off, which LocSichtbar uses.
bool TKarteAllBasis::PosSichtbar(Integer xi, Integer yi, Integer awidth, Integer aheight, double along, double alat) {
    if (!(xi > 0 && xi < awidth && yi > 0 && yi < aheight)) return false;
    if (rectglobaz == 0 || along == 0 || alat == 0) return true;
    if (rectglobaz == 1) {
        // A sine of 0.9 is reached at about 64 degrees, for the latitude here and the distance in
        // longitude below.
        if (std::abs(std::sin(alat * kGrad)) > 0.9) return false;
        double l0 = 0, b0 = 0;
        MitteGrad(l0, b0);
        double d = along - l0;
        if (d > 180) d -= 360;
        else if (d < -180) d += 360;
        // Without the clamp a point on the far side could pass: 170 degrees has a sine of only
        // 0.17, while 90 gives 1 and is rejected.
        d = std::clamp(d, -90.0, 90.0);
        return std::abs(std::sin(d * kGrad)) <= 0.9;
    }
    // Azimuthal: no label in the outer tenth of the disc, where the far side of the earth is
    // stretched around the rim.
    double lc = 0, bc = 0;
    MitteGrad(lc, bc);
    double e = 0, b = 0;
    Locator().GradGrad2Entf(lc, bc, along, alat, e, b);
    return e <= 0.9 * kErdumfang / 2.0;
}

// wz and hz let a caller pass the map size once for many points; two negative values make the
// method work it out. The curved displays go through degrees and ignore both.
void TKarteAllBasis::skalar2xiyi(float xd, float yd, Integer& xi, Integer& yi, float wz, float hz) {
    if (rectglobaz == 0) {
        float W = wz, H = hz;
        if (wz < 0 && hz < 0) GetWidthHeightAktzoom(W, H);
        xi = Integer(Runde(xd * W - i_zoomoffsetx));
        yi = Integer(Runde(yd * H - i_zoomoffsety));
        return;
    }
    longlat2xiyi(float(skalarx2long(xd)), float(skalary2lat(yd)), xi, yi);
}

// Fraction of the flat map under a pixel column, or 0 at zoom 0. It undoes the flat case of
// skalar2xiyi only, not the curved projections.
float TKarteAllBasis::xi2skalarx(Integer xi) {
    float W = 0, H = 0;
    GetWidthHeightAktzoom(W, H);
    return W == 0 ? 0.f : (xi + i_zoomoffsetx) / W;
}

float TKarteAllBasis::yi2skalary(Integer yi) {
    float W = 0, H = 0;
    GetWidthHeightAktzoom(W, H);
    return H == 0 ? 0.f : (yi + i_zoomoffsety) / H;
}

void TKarteAllBasis::GetKarteImageWidthHeight(Integer& awidth, Integer& aheight) const {
    awidth = KarteImageRect.Width;
    aheight = KarteImageRect.Height;
    const double z = d_zoomfaktor;
    if (czeichneDL) {
        awidth = std::min(awidth, Integer(std::trunc(7447 * z)));
        aheight = std::min(aheight, Integer(std::trunc(10200 * z)));
    } else if (rectglobaz == 0) {
        aheight = std::min(aheight, Integer(std::trunc(13000 * z)));
    }
}

// Returns to the whole map: the flat map fits the width, the curved displays the shorter side, the
// Germany map whichever side is tighter (1.36968 is 10200 / 7447). A picture of 1000 x 600 gives
// the globe 600 / 13000 = 0.046. An empty picture falls back to 0.01, so the zoom does not become
// 0.
void TKarteAllBasis::resetzoomfaktor() {
    const double w = KarteImageRect.Width, h = KarteImageRect.Height;
    double z = 0.01;
    if (czeichneDL) {
        z = h / 10200;
        if (Runde(w * 1.36968) < h) z = w / 7447;
    } else {
        z = w / GetKarteBasisWidth();
        if (rectglobaz != 0) z = std::min(w, h) / 13000;
    }
    if (z <= 0) z = 0.01;
    z = std::min(z, GetMaxZoom());
    d_zoomfaktor = z;
    i_zoomoffsetx = i_zoomoffsety = 0;
}

// Zoom at which the map just fits. For the flat map only the width counts, as in
// resetzoomfaktor(), but nothing is capped or stored here.
float TKarteAllBasis::getMinZoomFaktor() {
    if (czeichneDL) return float(std::min(KarteImageRect.Height / 10200.0, KarteImageRect.Width / 7447.0));
    Integer w = 0, h = 0;
    GetKarteImageWidthHeight(w, h);
    double z = double(w) / GetKarteBasisWidth();
    if (rectglobaz != 0) z = std::min(z, h / 13000.0);
    return float(z);
}

// Pulls the offset back so that the picture stays on the flat or Germany map, and returns false if
// it had to. The curved displays are left alone, because their disc may be moved freely.
bool TKarteAllBasis::CheckZoomOffset() {
    if (d_zoomfaktor == 0 || rectglobaz != 0) return true;
    bool ok = true;
    const Integer w = KarteImageRect.Width, h = KarteImageRect.Height;
    const double bw = GetKarteBasisWidth() * d_zoomfaktor, bh = GetKarteBasisHeight() * d_zoomfaktor;
    // The right and bottom limits come before the zero limits. A map 800 wide in a picture of 1000
    // first gets -200 and then 0, so a map smaller than the picture stays at the top left.
    if (i_zoomoffsetx + w > bw) i_zoomoffsetx = Integer(std::trunc(bw - w)), ok = false;
    if (i_zoomoffsety + h > bh) i_zoomoffsety = Integer(std::trunc(bh - h)), ok = false;
    if (i_zoomoffsetx < 0) i_zoomoffsetx = 0, ok = false;
    if (i_zoomoffsety < 0) i_zoomoffsety = 0, ok = false;
    return ok;
}

// True also means that there is nothing to check: no position shown, a curved display, or an
// unshifted map.
bool TKarteAllBasis::PositionInZoomOffset() {
    if (!zeigeposition || (d_zeigePositionLongitude == 0 && d_zeigePositionLatitude == 0) || rectglobaz != 0 ||
        (i_zoomoffsetx == 0 && i_zoomoffsety == 0))
        return true;
    Integer x = 0, y = 0;
    longlat2xiyi(float(d_zeigePositionLongitude), float(d_zeigePositionLatitude), x, y);
    if (mitTransferBitmap && (x < 0 || x > TransferWidth || y < 0 || y > TransferHeight)) return false;
    if (!_karteimageA) return true;
    return x >= 0 && x <= KarteImageRect.Width && y >= 0 && y <= KarteImageRect.Height;
}

bool TKarteAllBasis::LocSichtbar(const String& aloc) {
    Integer W = 0, H = 0;
    GetKarteImageWidthHeight(W, H);
    const auto sichtbar = [&](const String& l) {
        double lon = 0, lat = 0;
        if (!Locator().Loc2Grad(l, lon, lat)) return false;
        Integer x = 0, y = 0;
        longlat2xiyi(float(NachOst180(lon)), float(lat), x, y);
        return PosSichtbar(x, y, W, H, 0, 0);
    };
    // A four-character locator is a whole square, so its south-west (AA) and north-east (XX)
    // corners are tested, and one visible corner is enough.
    if (aloc.size() == 4) return sichtbar(aloc + u"AA") || sichtbar(aloc + u"XX");
    return sichtbar(aloc);
}

// ------------------------------------------------------------------------------------------------
// positions and area limits

void TKarteAllBasis::SetPosition(float along, float alat, bool zeige, bool neuzoom, bool positionieren) {
    // A position replaces a shown locator and ends any special drawing mode. Without neuzoom and
    // positionieren only the marker changes and the view stays.
    _s6_zeigelocators.clear();
    eZeichenmodus = eKarteZeichneModusNormal;
    d_zeigePositionLatitude = alat;
    d_zeigePositionLongitude = along;
    zeigeposition = zeige;
    if (neuzoom) {
        d_zoomfaktor = GetMaxZoom();
        setPositionZoomOffset(-1, 0, 0);
    } else if (positionieren) {
        setPositionZoomOffset(float(d_zoomfaktor), 0, 0);
    }
}

// Removes the marker only; zoom, offset and locator remain.
void TKarteAllBasis::ResetPosition() {
    d_zeigePositionLatitude = d_zeigePositionLongitude = 0;
    eZeichenmodus = eKarteZeichneModusNormal;
    zeigeposition = false;
}

void TKarteAllBasis::SetLandabgrenzung(enumKarteLandabgrenzung e, const String& EigLoc) {
    LandabgrenzungEingestellt = e;
    SetStandort(EigLoc, 0, 0);
    // Both tables are indexed by the enum value and belong together: hoehe is km divided by the
    // circumference, 1000 / 40075.2 = 0.02495.
    static constexpr double hoehe[8] = {0, 0, 0.024953077, 0.049906153, 0.14971846, 0.17467155, 0.29943693, 0.49906155};
    static constexpr double km[8] = {0, 0, 1000, 2000, 6000, 7000, 12000, 20000};
    if (e >= eKarteLandabgrenzung500 && e <= eKarteLandabgrenzung10000) {
        // Circles of latitude shrink towards the poles, so the same distance takes a larger share
        // of the width. At 60 degrees the circle is about 20038 km, and 1000 km is 0.05 of the map
        // instead of 0.025.
        const double b = std::abs(std::cos(EigBreite * kGrad)) * kErdumfang;
        const double w = b > 0 ? km[e] / b : 1.0, h = hoehe[e];
        // The first pass, with the box in the top left corner, fixes the zoom and brings the flat
        // map's offset to 0. Only then does longlat2xsys count from the map's edge and can be
        // divided by the map size.
        SetLandabgrenzungPrim(0, 0, float(w), float(h), true);
        float xs = 0, ys = 0;
        longlat2xsys(float(EigLaenge), float(EigBreite), xs, ys);
        const double z = d_zoomfaktor;
        const double fx = z > 0 ? xs / (z * 25924) : 0, fy = z > 0 ? ys / (z * 13000) : 0;
        double links = fx - w / 2, oben = fy - h / 2;
        // Moves the box back onto the map without shrinking it: a left edge of 0.965 with width
        // 0.05 would end at 1.015 and becomes 0.95.
        if (links < 0) links = 0;
        if (links + w > 1) links = 1 - w;
        if (oben < 0) oben = 0;
        if (oben + h > 1) oben = 1 - h;
        SetLandabgrenzungPrim(float(links), float(oben), float(w), float(h), true);
        return;
    }
    struct TKasten {
        enumKarteLandabgrenzung e;
        float x, y, w, h;
        bool max;
    };
    // Left, top, width and height as map fractions. AS, OC and AN reach slightly past 1; on the
    // flat map CheckZoomOffset takes up the excess.
    static constexpr TKasten kasten[] = {
        {eKarteLandabgrenzungwelt, 0, 0, 1, 1, true},
        {eKarteLandabgrenzungEU, 0.4125f, 0.0555f, 0.207f, 0.2778f, false},
        {eKarteLandabgrenzungNA, 0, 0, 0.343f, 0.479f, false},
        {eKarteLandabgrenzungSA, 0.1975f, 0.3849f, 0.218f, 0.496f, false},
        {eKarteLandabgrenzungAF, 0.3969f, 0.2584f, 0.2514f, 0.533f, false},
        {eKarteLandabgrenzungAS, 0.4319f, 0, 0.571f, 0.49f, false},
        {eKarteLandabgrenzungOC, 0.7372f, 0.254f, 0.3015f, 0.62f, false},
        {eKarteLandabgrenzungAN, 0, 0.792f, 1, 0.239f, false},
        {eKarteLandabgrenzungDLaufWelt, 0.475f, 0.19f, 0.034f, 0.064f, false},
    };
    // A value without an entry leaves the previous limits and the view as they are.
    for (const TKasten& k : kasten)
        if (k.e == e) SetLandabgrenzungPrim(k.x, k.y, k.w, k.h, k.max);
}

void TKarteAllBasis::SetLandabgrenzungPrim(float x, float y, float w, float h, bool /*maximum*/) {
    LandAbgrenzung = {x, double(x) + w, y, double(y) + h};
    ZoomAufLandabgrenzung(0);
}

void TKarteAllBasis::ZoomAufLandabgrenzung(float maxzoomfaktor) {
    // The panel may not have had its size at construction; an empty picture is therefore measured
    // again here.
    if (KarteImageRect.Width == 0 && OwnerPanel) setKarteRect(0, 0, OwnerPanel->ClientWidth(), OwnerPanel->ClientHeight());
    const double w = KarteImageRect.Width, h = KarteImageRect.Height;
    const double bw = GetKarteBasisWidth(), bh = GetKarteBasisHeight();
    const MinMaxRec& a = LandAbgrenzung;
    double fw = a.maxx - a.minx, fh = a.maxy - a.miny;
    const bool azimutal = rectglobaz == 2 && !czeichneDL;
    if (azimutal) {
        double lc = 0, bc = 0;
        MitteGrad(lc, bc);
        double D = 0;
        // A box has no fixed shape on the disc, so its farthest corner from the centre serves as
        // the radius. D = 10019 km gives fw = 0.25 and a shown diameter of half the disc. The
        // lower bound of 1500 km stops small boxes from zooming in too far.
        for (double x : {a.minx, a.maxx})
            for (double y : {a.miny, a.maxy}) {
                double e = 0, b = 0;
                Locator().GradGrad2Entf(lc, bc, skalarx2long(x), skalary2lat(y), e, b);
                D = std::max(D, e);
            }
        D = std::clamp(D, 1500.0, kErdumfang);
        fw = fh = D / kErdumfang;
    }
    if (fw == 0 || fh == 0) return;
    // The smaller ratio is taken so that the whole box fits in both directions.
    double Z = azimutal ? std::min(w / (bw * 2 * fw), h / (bh * 2 * fh)) : std::min(w / (bw * fw), h / (bh * fh));
    if (Z <= 0) Z = 0.01;
    Z = std::min({Z, GetMaxZoom(), MaxAutoZoom});
    if (maxzoomfaktor > 0) Z = std::min(Z, double(maxzoomfaktor));
    // A box less than a pixel in size, and the globe in general, get the whole map instead.
    if (fw * Z * bw < 1 || fh * Z * bh < 1 || rectglobaz == 1) {
        resetzoomfaktor();
    } else if (azimutal) {
        d_zoomfaktor = Z;
        double lc = 0, bc = 0;
        MitteGrad(lc, bc);
        Integer x = 0, y = 0;
        // The pixel already contains the current offset, so adding its distance from the picture's
        // middle brings the centre exactly there.
        longlat2xiyi(float(lc), float(bc), x, y);
        i_zoomoffsetx += x - Integer(w) / 2;
        i_zoomoffsety += y - Integer(h) / 2;
    } else {
        d_zoomfaktor = Z;
        i_zoomoffsetx = Integer(std::trunc((a.minx + fw / 2) * Z * bw - w / 2));
        i_zoomoffsety = Integer(std::trunc((a.miny + fh / 2) * Z * bh - h / 2));
    }
    // The globe is turned to the middle of the box instead of being shifted.
    if (rectglobaz == 1) d_globusxmitte = a.minx + (a.maxx - a.minx) / 2;
    CheckZoomOffset();
}

void TKarteAllBasis::setPositionZoomOffset(float zoom, Integer mousex, Integer mousey) {
    if (KarteImageRect.Width == 0 && OwnerPanel) setKarteRect(0, 0, OwnerPanel->ClientWidth(), OwnerPanel->ClientHeight());
    const Integer W = KarteImageRect.Width, H = KarteImageRect.Height;
    // A negative zoom keeps the current one but raises it to at least 0.16. Mouse position 0/0
    // stands for the picture's middle.
    if (zoom >= 0) d_zoomfaktor = zoom;
    else if (d_zoomfaktor < 0.16) d_zoomfaktor = 0.16;
    d_zoomfaktor = std::min(d_zoomfaktor, MaxAutoZoom);
    const double bw = GetKarteBasisWidth(), bh = GetKarteBasisHeight();
    // Raises the zoom until the map fills the measured side: a flat map 1600 wide needs at least
    // 1600 / 25924 = 0.062. GetMaxZoom() comes afterwards and wins, even if the map then stays
    // smaller.
    if (czeichneDL || (rectglobaz != 0 && W > H)) {
        if (H > bh * d_zoomfaktor) d_zoomfaktor = H / bh;
    } else if (W > bw * d_zoomfaktor) {
        d_zoomfaktor = W / bw;
    }
    d_zoomfaktor = std::min(d_zoomfaktor, GetMaxZoom());
    if (czeichneDL) {
        const double mx = mousex == 0 && mousey == 0 ? W / 2.0 : mousex, my = mousex == 0 && mousey == 0 ? H / 2.0 : mousey;
        i_zoomoffsetx = Integer(Runde(((d_zeigePositionLongitude - 6) * 783 + 300) * d_zoomfaktor - mx));
        i_zoomoffsety = Integer(Runde(((55 - d_zeigePositionLatitude) * 1306 - 10) * d_zoomfaktor - my));
    } else {
        Integer x = 0, y = 0;
        longlat2xiyi(float(d_zeigePositionLongitude), float(d_zeigePositionLatitude), x, y);
        if (mousex != 0 || mousey != 0) {
            i_zoomoffsetx += x - mousex;
            i_zoomoffsety += y - mousey;
        } else {
            i_zoomoffsetx += x - W / 2;
            i_zoomoffsety += y - H / 2;
        }
    }
    CheckZoomOffset();
}

void TKarteAllBasis::setLocZoomOffset(float maxzoomfaktor) {
    czeichneLocator = true;
    if (KarteImageRect.Width == 0 && OwnerPanel) setKarteRect(0, 0, OwnerPanel->ClientWidth(), OwnerPanel->ClientHeight());
    const double W = KarteImageRect.Width, H = KarteImageRect.Height;
    const String L = _s6_zeigelocators;
    // The correction to 0.01 comes before the two upper limits, so these still hold for an empty
    // picture.
    const auto kappe = [&](double z) {
        z = std::min(z, GetMaxZoom());
        if (z <= 0) z = 0.01;
        z = std::min(z, MaxAutoZoom);
        if (maxzoomfaktor > 0) z = std::min(z, double(maxzoomfaktor));
        return z;
    };
    const auto zeigeLoc = [&] {
        zeigeposition = false;
        double lon = 0, lat = 0;
        // Only locators of four or more characters that can be decoded get a marker; for shorter
        // ones the marker is switched off.
        if (Locator().Loc2Grad(L, lon, lat) && L.size() > 3) {
            d_zeigePositionLongitude = NachOst180(lon);
            d_zeigePositionLatitude = lat;
            zeigeposition = true;
        }
    };
    if (czeichneDL) {
        if (L.size() < 4) return;
        d_zoomfaktor = kappe(GetMaxZoom());
        // The position must be set before the call below, which centres on it.
        zeigeLoc();
        setPositionZoomOffset(-1, 0, 0);
        return;
    }
    const double bw = GetKarteBasisWidth(), bh = GetKarteBasisHeight();
    const double panelgrenze = OwnerPanel ? OwnerPanel->Width() / 1600.0 : 1e9;
    // Column of the field counted from 160 west, where B starts. A lies between 180 and 160 west
    // and is therefore the last one, 17. The letter must be upper case.
    const auto F1 = [&] { return L[0] == u'A' ? 17.0 : double(L[0] - u'B'); };
    if (L.size() >= 4) {
        // One field, an eighteenth of the map, would just fill the picture. The panel limit then
        // holds the zoom down in narrow windows: 800 pixels allow at most 0.5.
        double z = kappe(std::min(W / (bw / 18), H / (bh / 18)));
        z = std::min(z, panelgrenze);
        if (z <= 0) z = 0.01;
        d_zoomfaktor = z;
        // Each digit is a tenth of a field. For JO31 the left edge is 630 / 25924 + 8 / 18 + 3 /
        // 180 = 0.485; half a picture is then subtracted to bring it to the middle.
        const double x = 630 / bw + F1() / 18 + (L[2] - u'0') / 180.0 - W / 2 / (z * bw);
        if (rectglobaz != 0) {
            resetzoomfaktor();
            if (rectglobaz == 1) d_globusxmitte = x + 1.0 / 36;
        } else {
            // Letters and digits count from the south, rows from the north, hence the reversal.
            // For JO31 this is 0.003 + 1 - 15 / 18 + 8 / 180 = 0.214 before half the picture
            // height is subtracted.
            const double y = 35 / bh + 1 - (L[1] - u'A' + 1) / 18.0 + (9 - (L[3] - u'0')) / 180.0 - H / 2 / (z * bh);
            i_zoomoffsetx = Integer(std::trunc(x * z * bw));
            i_zoomoffsety = Integer(std::trunc(y * z * bh));
        }
    } else {
        double x = 0, y = 0;
        if (L.size() >= 2) {
            x = 630 / bw + F1() / 18;
            y = 35 / bh + 1 - (L[1] - u'A' + 1) / 18.0;
        }
        // Leaves 10 pixels around the field on each side; 1 / 36 below is half a field and leads
        // to its middle.
        double z = kappe(std::min((W - 20) / (bw / 18), (H - 20) / (bh / 18)));
        if (rectglobaz != 0) {
            d_zoomfaktor = z;
            resetzoomfaktor();
            if (rectglobaz == 1) d_globusxmitte = x + 1.0 / 36;
        } else {
            z = std::min(z, panelgrenze);
            if (z <= 0) z = 0.01;
            d_zoomfaktor = z;
            i_zoomoffsetx = Integer(std::trunc((x + 1.0 / 36) * z * bw - W / 2));
            i_zoomoffsety = Integer(std::trunc((y + 1.0 / 36) * z * bh - H / 2));
        }
    }
    CheckZoomOffset();
    zeigeLoc();
}

// ------------------------------------------------------------------------------------------------
// zoom

void TKarteAllBasis::incZoomFaktor(float prozent, Integer mousex, Integer mousey, Byte mittimer) {
    if (prozent > 1 && d_zoomfaktor >= GetMaxZoom()) return;
    prozent = std::min(prozent, 1.0f);
    // prozent is the target as a share of MaxAutoZoom, not a step. Callers divide by MaxAutoZoom,
    // so that zoom * 1.15 / MaxAutoZoom becomes a zoom 1.15 times as large.
    const double ziel = std::min(MaxAutoZoom * prozent, GetMaxZoom());
    // The position to zoom at.
    double lon = 0, lat = 0;
    if (mittimer != 0 && (mousex > 0 || mousey > 0)) {
        xiyi2longlat(mousex, mousey, lon, lat);
        // xiyi2longlat delivers south positive, the projection below expects north positive.
        lat = -lat;
    } else if (d_zeigePositionLongitude != 0 || d_zeigePositionLatitude != 0) {
        lon = d_zeigePositionLongitude;
        lat = d_zeigePositionLatitude;
    } else {
        Integer w = 0, h = 0;
        GetKarteImageWidthHeight(w, h);
        xiyi2longlat(w / 2, h / 2, lon, lat);
        lat = -lat;
    }
    d_zoomfaktor = ziel;
    const double altLon = d_zeigePositionLongitude, altLat = d_zeigePositionLatitude;
    d_zeigePositionLongitude = lon;
    d_zeigePositionLatitude = lat;
    if (rectglobaz == 0) {
        // The position stays under the mouse (or comes to the middle). The fill rule of the
        // positioning does not apply: zooming out may show less than the picture.
        Integer x = 0, y = 0;
        // Projects with the new zoom but the old offset; the difference to the wanted pixel is the
        // correction. A point now at 520 that should stay under the mouse at 500 adds 20.
        longlat2xiyi(float(lon), float(lat), x, y);
        Integer w = 0, h = 0;
        GetKarteImageWidthHeight(w, h);
        const bool maus = mittimer != 0 && (mousex > 0 || mousey > 0);
        i_zoomoffsetx += x - (maus ? mousex : KarteImageRect.Width / 2);
        i_zoomoffsety += y - (maus ? mousey : KarteImageRect.Height / 2);
        CheckZoomOffset();
    }
    // The caller's marker is put back before drawing, so zooming at the mouse does not move it.
    d_zeigePositionLongitude = altLon;
    d_zeigePositionLatitude = altLat;
    zeichnealle();
}

void TKarteAllBasis::EnableMouseDown(bool zoomlinse) {
    if (!zoomlinse || !_karteimageA) return;
    // With this value karteMouseMoveIntern does not drag the map; it needs 2 or 3.
    b_zoomlinse = 1;
    _karteimageA->OnMouseDown = [this](TObject* s, TMouseButton b, TShiftState, Integer x, Integer y) {
        stopmousemove = true;
        if (s == _karteimageA && b == mbLeft) incZoomFaktor(float(d_zoomfaktor * 1.15 / MaxAutoZoom), x, y, 1);
    };
}

void TKarteAllBasis::EnableTimerResize(bool b) {
    if (timerresize) timerresize->SetEnabled(b);
    if (!b) moving = false;
}

bool TKarteAllBasis::TimerResizeEnabled() const { return timerresize && timerresize->Enabled(); }

void TKarteAllBasis::timerresizeTimer() {
    // While ignored, the timer stays on and tries again at its next tick. Otherwise it switches
    // itself off, so one start gives one drawing.
    if (ignorieretimerresize) return;
    if (timerresize) timerresize->SetEnabled(false);
    moving = false;
    zeichnealle();
}

// ------------------------------------------------------------------------------------------------
// interactive mouse

void TKarteAllBasis::SetInteraktiv(bool b, TNotifyEvent postinteraktivproc) {
    IstInteraktiv = b;
    b_zoomlinse = 2;
    OnPostInteraktiv = std::move(postinteraktivproc);
    // The handlers capture this. They are stored in the image, which the destructor deletes, so
    // they do not outlast the engine.
    if (!_karteimageA) return;
    _karteimageA->OnMouseMove = [this](TObject* s, TShiftState sh, Integer x, Integer y) { KarteMouseMoveInteraktiv(s, sh, x, y); };
    _karteimageA->OnMouseDown = [this](TObject* s, TMouseButton b, TShiftState sh, Integer x, Integer y) {
        KarteMouseDownInteraktiv(s, b, sh, x, y);
    };
    _karteimageA->OnMouseUp = [this](TObject* s, TMouseButton b, TShiftState sh, Integer x, Integer y) {
        KarteMouseUpInteraktiv(s, b, sh, x, y);
    };
    _karteimageA->OnMouseWheel = [this](TObject* s, TShiftState sh, Integer d, TPoint p, bool& h) {
        KarteMouseWheelInteraktiv(s, sh, d, p, h);
    };
}

void TKarteAllBasis::KarteMouseDownInteraktiv(TObject*, TMouseButton, TShiftState, Integer X, Integer Y) {
    stopmousemove = true;
    // The press is also the starting point of the drag, so the first move is measured from here.
    mousemovelastx = mousedownx = X;
    mousemovelasty = mousedowny = Y;
}

void TKarteAllBasis::KarteMouseUpInteraktiv(TObject*, TMouseButton Button, TShiftState, Integer, Integer) {
    // Draws once more at the end of a drag, now without the moving flag, unless a drawing is
    // already running.
    if (Button == mbLeft && !inzeichnealle) zeichnealle();
}

void TKarteAllBasis::KarteMouseMoveInteraktiv(TObject* Sender, TShiftState Shift, Integer X, Integer Y) {
    // A repeated message at the same place would otherwise redraw or report for nothing.
    if (X == mousemovelastx && Y == mousemovelasty) return;
    karteMouseMoveIntern(Sender, Shift, X, Y);
    if (OnPostInteraktiv && (Shift & ssLeft)) OnPostInteraktiv(this);
}

void TKarteAllBasis::karteMouseMoveIntern(TObject*, TShiftState Shift, Integer X, Integer Y) {
    // The new position is stored before the early returns, so a drag that left the map goes on
    // from the latest point without a jump.
    const Integer px = mousemovelastx, py = mousemovelasty;
    mousemovelastx = X;
    mousemovelasty = Y;
    Integer w = 0, h = 0;
    GetKarteImageWidthHeight(w, h);
    if (X > w || Y > h) return;
    if ((b_zoomlinse != 2 && b_zoomlinse != 3) || !(Shift & ssLeft) || px < 0) return;
    if (rectglobaz == 0 || (rectglobaz == 2 && (i_zoomoffsetx > 0 || i_zoomoffsety > 0))) {
        const double bw = GetKarteBasisWidth() * d_zoomfaktor, bh = GetKarteBasisHeight() * d_zoomfaktor;
        // Shortens the step at the right and bottom edge. With offset 500, width 1000, map 1600
        // and a move from 300 to 150, X becomes 200 and the offset 600, which ends exactly at the
        // edge.
        if (i_zoomoffsetx + w + px - X > bw) X = Integer(i_zoomoffsetx + w + px - bw);
        if (i_zoomoffsety + h + py - Y > bh) Y = Integer(i_zoomoffsety + h + py - bh);
        i_zoomoffsetx += px - X;
        i_zoomoffsety += py - Y;
        CheckZoomOffset();
    } else {
        double l1 = 0, b1 = 0, l2 = 0, b2 = 0;
        // Both pixels need a position; beside the disc the drag does nothing.
        if (!xiyi2longlat(px, py, l1, b1) || !xiyi2longlat(X, Y, l2, b2)) return;
        const auto wickel = [](double v) { return v - std::floor(v); };
        // Turns the centre against the movement, so the grabbed point follows the mouse: 36
        // degrees to the east lower the fraction by 0.1. Wrapping keeps it in 0..1.
        d_globusxmitte = wickel(d_globusxmitte - (l2 - l1) / 360);
        if (rectglobaz == 2) d_globusymitte = wickel(d_globusymitte - (b2 - b1) / 360);
    }
    // X and Y may have been shortened above; at the edge nothing moves and nothing is drawn.
    if (px != X || py != Y) {
        moving = true;
        zeichnealle();
        moving = false;
    }
}

void TKarteAllBasis::KarteMouseWheelInteraktiv(TObject*, TShiftState, Integer WheelDelta, TPoint MousePos, bool&) {
    protokoll(u"KarteMouseWheelInteraktiv in");
    // Wheel turns during a drawing are dropped rather than nested.
    if (!inzeichnealle) zoomInteraktiv(MousePos, WheelDelta > 0);
    protokoll(u"KarteMouseWheelInteraktiv out");
}

void TKarteAllBasis::zoomInteraktiv(TPoint mousepos, bool plus) {
    TPoint p = mousepos;
    // The wheel reports screen coordinates, while the zoom works with those of the image.
    if (_karteimageA) p = _karteimageA->ScreenToClient(mousepos);
    // One step in and one out do not cancel: 1.15 * 0.85 = 0.9775.
    const double f = GetZoomfaktor(false) * (plus ? 1.15 : 0.85) / MaxAutoZoom;
    incZoomFaktor(float(f), p.X, p.Y, 1);
    if (OnPostInteraktiv) OnPostInteraktiv(this);
}

void TKarteAllBasis::setkeineInterpolation(bool b) {
    protokoll(String(u"setkeineInterpolation:") + (b ? u"ja" : u"nein"));
}
