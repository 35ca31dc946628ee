/*
 * Turns locator text into angles and back, and computes distance and heading between two
 * positions. Reading runs through Loc2GradEx: the text is completed to six characters, checked,
 * and answered as the centre of its smallest square; Loc2Grad reduces this to two numbers, which
 * the distance methods taking a locator pass in radians to Entfernung. GradGrad2Entf takes degrees
 * directly and does its own sum with a per-thread cache of the own latitude. The other direction,
 * Grad2Loc into GradEx2Loc, counts southern latitudes as positive, so a latitude from Loc2Grad
 * must change its sign before it goes in there.
 */
#include "tables/ref/locator.h"
#include "foundation/lifetime.h"

#include "tables/ref/ref_settings.h"
#include "tables/ref/ref_text.h"

#include <cmath>
#include <numbers>

using namespace kv::detail;

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kKmProRad = 6366.707019493709;  // 20001.6 / pi
constexpr double kGradProRad = 57.29577951308232;

// One-entry cache of the own latitude for GradGrad2Entf. Each thread keeps its own, so a drawing
// thread and the UI thread never see half-written values of each other.
struct BreitenCache {
    double rad = 0;
    double cosB = 1;
    double sinB = 0;
};
// The starting values are the cosine and sine of latitude 0, so a first call with an own station
// on the equator needs no separate flag.
thread_local BreitenCache tCache;

bool In(Char c, Char lo, Char hi) { return c >= lo && c <= hi; }

// arccos as pi/2 - arctan(x / sqrt(1 - x^2)), 0 or pi at the ends.
double ArcCos(double x) {
    // x has to lie within -1 and 1, or the root is not a number. Rounding can push a cosine
    // slightly past that, so callers use Clamp1 first.
    double w = std::sqrt(1 - x * x);
    if (w == 0) return x > 0 ? 0 : kPi;
    return kPi / 2 - std::atan(x / w);
}

double Clamp1(double x) { return x > 1 ? 1 : (x < -1 ? -1 : x); }

// Upper-cased and completed to six characters (or left longer); empty when shorter than 2.
String Vervollstaendige(StringView loc) {
    if (Length(loc) < 2) return String();
    String s = AnsiUpperCase(loc);
    // The missing part is filled with a place near the middle of the given area: JO becomes
    // JO44XX, JO6 becomes JO64MX, JO62 becomes JO62MM.
    switch (Length(s)) {
        case 2: s += u"44XX"; break;
        case 3: s += u"4MX"; break;
        case 4: s += u"MM"; break;
        case 5: s += u"M"; break;
        default: break;
    }
    return s;
}

// Values beyond any coordinate (or not a number) would not fit the integer parts; they count as 0.
double Tauglich(double x) { return std::isfinite(x) && std::fabs(x) < 1e6 ? x : 0.0; }

// Degrees, minutes and seconds within the range Tauglich accepts for a value.
bool Tauglich3(Integer g, Integer m, Integer s) {
    auto ok = [](Integer v) { return v > -1000000 && v < 1000000; };
    return ok(g) && ok(m) && ok(s);
}

// Splits by truncation, so fractions of a second are lost: 7.8125 gives 7, 48 and 45. Grad2Loc
// takes the sign off first, as a negative x would make the parts negative.
void Teile(double x, Integer& d, Integer& m, Integer& s) {
    x = Tauglich(x);
    if (x == 0) {
        d = m = s = 0;
        return;
    }
    d = Integer(std::trunc(x));
    double frac = x - d;
    m = Integer(std::trunc(frac * 60));
    s = Integer(std::trunc((frac * 60 - m) * 60));
}

}  // namespace

// Checks the characters that are present, so an empty text passes and a seventh character is not
// looked at. Letters must be capitals.
bool ToLocator::CheckLocPrim(StringView Loc) const {
    const Integer n = Length(Loc);
    auto at = [&](Integer i) { return Loc[size_t(i - 1)]; };
    if (n >= 1 && !In(at(1), u'A', u'R')) return false;
    if (n >= 2 && !In(at(2), u'A', u'R')) return false;
    if (n >= 5 && !In(at(5), u'A', u'X')) return false;
    if (n >= 6 && !In(at(6), u'A', u'X')) return false;
    if (n >= 3 && !In(at(3), u'0', u'9')) return false;
    if (n >= 4 && !In(at(4), u'0', u'9')) return false;
    return true;
}

// Entf decides how a western longitude comes back in gl: true leaves it counted 0 to 360 eastwards
// for calculating, false turns it into the magnitude that goes with LRicht. Lg, Lm and Ls are the
// magnitude in both cases. JO62QM gives 13 degrees 22 minutes 30 seconds east and 52 degrees 31
// minutes 15 seconds north.
bool ToLocator::Loc2GradEx(StringView Loc, bool Entf, Integer& Lg, Integer& Lm, Integer& Ls, Integer& Bg,
                           Integer& Bm, Integer& Bs, double& gl, double& gb, double& Lmd, double& Bmd,
                           Char& LRicht, Char& BRicht) const {
    Lg = Lm = Ls = Bg = Bm = Bs = 0;
    gl = gb = Lmd = Bmd = 0;
    LRicht = BRicht = u' ';
    String s = Vervollstaendige(RefEntferneStrichNull(Loc));
    if (s.empty() || !CheckLocPrim(s)) return false;

    // A starts at 180 degrees; J reaches 9 * 20 + 180 = 360 and is wrapped to 0.
    Lg = (s[0] - u'A') * 20 + 180;
    if (Lg >= 360) Lg -= 360;
    Lg += (s[2] - u'0') * 2;
    // The centre of a subsquare 5 minutes wide lies 2 minutes 30 seconds in. From M on the letters
    // reach the second degree of the square, hence the carry: Q gives 82 minutes, so 1 degree 22.
    Lm = (s[4] - u'A') * 5 + 2;
    Ls = 30;
    if (Lm > 60) {
        Lm -= 60;
        Lg += 1;
    }

    Bmd = (s[5] - u'A') * 2.5 + 1.25;
    Bm = Integer(std::trunc(Bmd));
    Bs = Integer(std::trunc((Bmd - std::trunc(Bmd)) * 60));
    Bg = (s[1] - u'A') * 10 - 90 + (s[3] - u'0');

    gl = Lg + Lm / 60.0 + Ls / 3600.0;
    gb = Bg + Bm / 60.0 + Bs / 3600.0;

    // In the south Bg is the lower edge of the square and the minutes count towards the equator,
    // so both are taken anew from gb: -34 degrees plus 31.25 minutes becomes -33 degrees and 28.75
    // minutes. In the first degree Bg is 0, and BRicht alone shows the south.
    if (gb < 0) {
        Bg = Integer(std::trunc(gb));
        Bmd = std::fabs(gb - Bg);
        Bm = Integer(std::trunc(Bmd * 60));
        Bs = Integer(std::trunc((Bmd - Bm / 60.0) * 3600));
        Bmd = Bmd * 60;
    }

    if (gl > 180) {
        double w = 360 - gl;
        Lg = Integer(std::trunc(w));
        Lmd = w - std::trunc(w);
        Lm = std::abs(Integer(std::trunc(Lmd * 60)));
        Ls = std::abs(Integer(std::trunc(Lmd * 3600 - Lm * 60)));
        if (!Entf) gl = Lg + Lm / 60.0 + Ls / 3600.0;
        LRicht = u'W';
    } else {
        LRicht = u'E';
    }
    BRicht = gb < 0 ? u'S' : u'N';
    Lmd = Lm + Ls / 60.0;
    return true;
}

bool ToLocator::Loc2Grad(StringView Loc, double& Long, double& Lat) const {
    Integer lg, lm, ls, bg, bm, bs;
    double lmd, bmd;
    Char lr, br;
    return Loc2GradEx(Loc, true, lg, lm, ls, bg, bm, bs, Long, Lat, lmd, bmd, lr, br);
}

void ToLocator::GradEx2Loc(Integer Lg, Integer Lm, Integer Ls, Integer Bg, Integer Bm, Integer Bs, Char& LRicht,
                           Char& BRicht, String& Loc) const {
    // Magnitudes beyond any coordinate would overflow the arithmetic below; like Grad2Loc, such a
    // longitude or latitude counts as 0.
    if (!Tauglich3(Lg, Lm, Ls)) Lg = Lm = Ls = 0;
    if (!Tauglich3(Bg, Bm, Bs)) Bg = Bm = Bs = 0;
    // The pole itself would fall into a field beyond R; one second before it still lies in the
    // last subsquare.
    if (Bg == 90 || Bg == -90) {
        Bg = Bg > 0 ? 89 : -89;
        Bm = 59;
        Bs = 59;
    }
    // A longitude of 180 or more is already counted eastwards round the globe, so a W with it is
    // dropped.
    if (Lg >= 180 || (LRicht != u'E' && LRicht != u'O' && LRicht != u'W')) LRicht = u'E';
    if (BRicht != u'N' && BRicht != u'S') BRicht = u'N';

    // West becomes the 0 to 360 count that the field arithmetic needs: 74 degrees 30 minutes gives
    // 285 degrees 30 minutes.
    if (LRicht == u'W' && Lg < 180) {
        const Int64 sek = Int64(360) * 3600 - (Int64(3600) * Lg + Int64(60) * Lm + Ls);
        Lg = Integer(sek / 3600);
        Lm = Integer((sek % 3600) / 60);
    }
    if (BRicht == u'S' && Bg > 0) Bg = -Bg;
    const bool sued = Bg < 0 || (Bg == 0 && BRicht == u'S');

    Integer lonFeld = Lg >= 180 ? u'A' + (Lg - 180) / 20 : u'J' + Lg / 20;
    Integer latFeld = sued ? u'I' + Bg / 10 : u'J' + Bg / 10;
    Integer lonZiffer = u'0' + (std::abs(Lg) % 20) / 2;
    Integer latZiffer = sued ? u'0' + (Bg + 89) % 10 : u'0' + Bg % 10;
    // A square is 2 degrees wide, so an odd degree adds 60 minutes: 13 degrees 22 minutes gives 82
    // / 5 = 16, the letter Q.
    if (Lg % 2 != 0) Lm += 60;
    Integer lonSub = u'A' + Lm / 5;
    // Southern minutes are turned round to count from the lower edge of the square. An exact
    // degree then gives 60 and a letter past X, which the carries below resolve from subsquare to
    // digit to field: 30 degrees south starts as field F, digit 9 and ends as field G, digit 0,
    // letter A.
    double m = Bm + Bs / 60.0;
    if (sued) m = 60 - m;
    Integer latSub = u'A' + Integer(std::trunc(m / 2.5));

    if (latSub > u'X') {
        latSub -= 24;
        latZiffer += 1;
    }
    if (lonSub > u'X') {
        lonSub -= 24;
        lonZiffer += 1;
    }
    if (latZiffer > u'9') {
        latZiffer -= 10;
        latFeld += 1;
    }
    if (lonZiffer > u'9') {
        lonZiffer -= 10;
        lonFeld += 1;
    }
    Loc.clear();
    for (Integer c : {lonFeld, latFeld, lonZiffer, latZiffer, lonSub, latSub}) Loc += Char(c);
}

String ToLocator::Grad2Loc(double long_, double lat) const {
    // Single precision absorbs tiny calculation errors, so 9.9999999999 counts as 10 and does not
    // fall into the square before it.
    double lo = double(float(long_));
    double la = double(float(lat));
    Char lr = u'E', br = u'S';
    if (lo < 0) {
        lr = u'W';
        lo = -lo;
    }
    if (la < 0) {
        br = u'N';
        la = -la;
    }
    Integer lg, lm, ls, bg, bm, bs;
    Teile(lo, lg, lm, ls);
    Teile(la, bg, bm, bs);
    String loc;
    GradEx2Loc(lg, lm, ls, bg, bm, bs, lr, br, loc);
    return loc;
}

void ToLocator::Grad2GradMin(double long_, double lat, Integer& lg2, Integer& lm2, Integer& bg2, Integer& bm2,
                             Char& lr2, Char& br2) const {
    long_ = Tauglich(long_);
    lat = Tauglich(lat);
    // Folds by a single turn: 190 becomes -170 and is shown as 170 with W.
    if (long_ < -180) long_ += 360;
    else if (long_ > 180) long_ -= 360;
    lg2 = lm2 = bg2 = bm2 = 0;
    lr2 = u'E';
    br2 = u'S';
    if (long_ < 0) {
        lr2 = u'W';
        long_ = -long_;
    }
    if (lat < 0) {
        br2 = u'N';
        lat = -lat;
    }
    if (long_ != 0) {
        lg2 = Integer(std::trunc(long_));
        lm2 = Integer(std::trunc((long_ - std::trunc(long_)) * 60));
    }
    if (lat != 0) {
        bg2 = Integer(std::trunc(lat));
        bm2 = Integer(std::trunc((lat - std::trunc(lat)) * 60));
    }
}

// Angles are in radians; the distance follows the spherical law of cosines with 20001.6 km as half
// the circumference. The answer false means that the divisor for the heading is 0; Entf is already
// set then.
bool ToLocator::Entfernung(double lon1, double lat1, double lon2, double lat2, double& Entf, double& Beam) const {
    const double c = Clamp1(std::sin(lat1) * std::sin(lat2) + std::cos(lat1) * std::cos(lat2) * std::cos(lon2 - lon1));
    const double d = ArcCos(c);
    Entf = d * 20001.6 / kPi;
    Beam = 0;
    // For stations at the same place or opposite each other no heading is defined, and Beam stays
    // 0.
    if (Entf > 0 && Entf < 20000) {
        const double t = std::cos(lat1) * std::sin(d);
        if (t == 0) return false;
        const double b = Clamp1((std::sin(lat2) - std::sin(lat1) * std::cos(d)) / t);
        Beam = ArcCos(b) * 180 / kPi;
        // The arccos yields 0 to 180 and cannot tell east from west; the sign of this sine can. A
        // station due west gives 90 and becomes 270.
        if (std::sin(lon2 - lon1) < 0) Beam = 360 - Beam;
    }
    return true;
}

bool ToLocator::LocLoc2Entf(StringView EigLoc, StringView GegLoc, StringView, double& Entf, double& Beam) const {
    double laenge;
    return LocLoc2EntfEx(EigLoc, GegLoc, Entf, Beam, laenge);
}

bool ToLocator::LocLoc2EntfEx(StringView EigLoc, StringView GegLoc, double& Entf, double& Beam,
                              double& Laenge) const {
    Entf = Beam = Laenge = 0;
    double lon1, lat1, lon2, lat2;
    if (!Loc2Grad(EigLoc, lon1, lat1) || !Loc2Grad(GegLoc, lon2, lat2)) return false;
    const double k = kPi / 180;
    // The other station's longitude in radians, 0 to 2 pi here because Loc2Grad counts eastwards;
    // LocGrad2EntfEx keeps the caller's sign.
    Laenge = lon2 * k;
    double e, b;
    bool ok = Entfernung(lon1 * k, lat1 * k, lon2 * k, lat2 * k, e, b);
    Entf = e;
    Beam = b;
    return ok;
}

bool ToLocator::LocGrad2Entf(StringView EigLoc, double long_, double lat, double& Entf, double& Beam) const {
    double laenge;
    return LocGrad2EntfEx(EigLoc, long_, lat, Entf, Beam, laenge);
}

bool ToLocator::LocGrad2EntfEx(StringView EigLoc, double long_, double lat, double& Entf, double& Beam,
                               double& Laenge) const {
    Entf = Beam = Laenge = 0;
    double lon1, lat1;
    if (!Loc2Grad(EigLoc, lon1, lat1)) return false;
    const double k = kPi / 180;
    Laenge = long_ * k;
    double e, b;
    bool ok = Entfernung(lon1 * k, lat1 * k, long_ * k, lat * k, e, b);
    Entf = e;
    Beam = b;
    return ok;
}

// Suited to many calls with one own station: sine and cosine of eigBreite are computed anew when
// it differs from the previous call in this thread. Unlike Entfernung it reports no failure;
// without a heading Beam stays 0.
void ToLocator::GradGrad2Entf(double eigLaenge, double eigBreite, double long_, double lat, double& Entf,
                              double& Beam) const {
    const double k = kPi / 180;
    const double lat1 = eigBreite * k;
    if (lat1 != tCache.rad) {
        tCache.rad = lat1;
        tCache.cosB = std::cos(lat1);
        tCache.sinB = std::sin(lat1);
    }
    const double lat2 = lat * k;
    const double dlon = (long_ - eigLaenge) * k;
    const double sin2 = std::sin(lat2);
    const double c = Clamp1(tCache.sinB * sin2 + tCache.cosB * std::cos(lat2) * std::cos(dlon));
    const double d = std::acos(c);
    Entf = d * kKmProRad;
    Beam = 0;
    if (Entf > 0 && Entf < 20000) {
        const double t = tCache.cosB * std::sin(d);
        if (t != 0) {
            const double b = Clamp1((sin2 - tCache.sinB * std::cos(d)) / t);
            Beam = std::acos(b) * kGradProRad;
            if (std::sin(dlon) < 0) Beam = 360 - Beam;
        }
    }
}

// Latitude goes first in RefSetEigPosition. A western longitude is handed over as 180 to 360, as
// Loc2Grad delivers it.
void ToLocator::SetLaengeBreiteSetup(StringView Loc) const {
    double lon, lat;
    if (!Loc2Grad(Loc, lon, lat)) lon = lat = 0;
    RefSetEigPosition(lat, lon);
}

void ToLocator::Loc2WeltCluster(StringView Loc, Word& xw, Word& yw) const {
    if (Length(Loc) < 2 || Length(Loc) > 6) return;
    String s = Vervollstaendige(Loc);
    if (!CheckLocPrim(s)) return;
    struct Zeile {
        int Fx, Ox, Oy, Fy;
    };
    // One row for each letter A to R: Fx and Ox are read with the first letter, Oy and Fy with the
    // second.
    static const Zeile kTab[18] = {
        {22, 604, 397, 0}, {38, 10, 395, 29}, {37, 48, 366, 31}, {36, 85, 335, 33}, {36, 121, 302, 24},
        {36, 157, 278, 18}, {35, 193, 260, 18}, {34, 228, 242, 18}, {36, 262, 224, 18}, {36, 298, 206, 18},
        {36, 334, 188, 18}, {36, 370, 170, 18}, {35, 406, 152, 23}, {36, 441, 129, 22}, {35, 477, 107, 24},
        {34, 512, 83, 30}, {34, 546, 53, 37}, {34, 580, 14, 0},
    };
    const Zeile& x = kTab[s[0] - u'A'];
    const Zeile& y = kTab[s[1] - u'A'];
    const int a = s[2] - u'0';
    const int g = s[3] - u'0';
    // Ten squares share the width or height of a field, and y shrinks northwards. JO62 gives 6 *
    // 36 / 10 + 298 = 319.6 and 107 - 2 * 24 / 10 = 102.2, cut to 319 and 102.
    xw = Word(std::trunc(a * x.Fx / 10.0 + x.Ox));
    yw = Word(std::trunc(y.Oy - g * y.Fy / 10.0));
}

ToLocator* oLocator = nullptr;

ToLocator& Locator() { return Gestartet(oLocator, "ToLocator"); }
