/*
 * Tests the conversions between Maidenhead locators, degrees, distances, headings and map pixels
 * in ToLocator. Expected values come from fixed tables and from a second calculation in this file,
 * haversine and atan2 on the same sphere, so an error in the tested formula is not repeated in the
 * check. Two sign conventions meet here: Loc2Grad returns longitudes from 0 to 360 and north as
 * positive, while Grad2Loc, GradEx2Loc's letters aside, and Grad2GradMin work with south as
 * positive. Results travel through reference parameters, which the tests preset to odd values to
 * see that they are really written.
 */
#include "tables/ref/locator.h"
#include "tables/ref/ref_settings.h"
#include "tables/tests/common/frische_setups.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <thread>

namespace {

// Narrows each UTF-16 unit to one char, which is exact for ASCII only. The Ø in some cases becomes
// a single byte, good enough for a failure message.
std::string U8(const String& s) { return std::string(s.begin(), s.end()); }

// Independent great-circle figures on the same sphere: haversine distance and atan2 bearing.
constexpr double kRadiusKm = 20001.6 / std::numbers::pi;
double Rad(double g) { return g * std::numbers::pi / 180; }
// The radius follows from half a circumference of 20001.6 km, about 6366.7 km. The min keeps the
// root at 1 or below, since rounding near the antipode could push it higher and asin would then
// return NaN.
double HaversineKm(double lon1, double lat1, double lon2, double lat2) {
    double dlat = Rad(lat2 - lat1), dlon = Rad(lon2 - lon1);
    double a = std::pow(std::sin(dlat / 2), 2) +
               std::cos(Rad(lat1)) * std::cos(Rad(lat2)) * std::pow(std::sin(dlon / 2), 2);
    return 2 * kRadiusKm * std::asin(std::min(1.0, std::sqrt(a)));
}
// atan2 yields -180 to 180, so negative headings are moved up by 360: -64.12 becomes 295.88.
double BearingDeg(double lon1, double lat1, double lon2, double lat2) {
    double dlon = Rad(lon2 - lon1);
    double y = std::sin(dlon) * std::cos(Rad(lat2));
    double x = std::cos(Rad(lat1)) * std::sin(Rad(lat2)) - std::sin(Rad(lat1)) * std::cos(Rad(lat2)) * std::cos(dlon);
    double b = std::atan2(y, x) * 180 / std::numbers::pi;
    return b < 0 ? b + 360 : b;
}

class Locators : public ::testing::Test {
protected:
    ToLocator l;
    // SetLaengeBreiteSetup writes to the settings behind Setups(), which outlive the fixture's own
    // ToLocator, so they are renewed after each test.
    void TearDown() override { FrischeSetups(); }
};

TEST_F(Locators, LocatorToDegrees) {
    struct Case {
        const char16_t* loc;
        double lon, lat;
    };
    // Results are subsquare centres. For JO62MM the longitude is 9 * 20 + 6 * 2 + 12 * 5' + 2.5' -
    // 180 = 13.041667, the latitude 14 * 10 + 2 + 12 * 2.5' + 1.25' - 90 = 52.520833. Missing
    // parts are filled towards the middle: JO62 counts as JO62MM, JO as JO44XX and JO6 as JO64MX.
    // Characters past the sixth are ignored, Ø counts as the digit 0, and west appears as 360
    // minus the degrees.
    const Case cases[] = {
        {u"JO62MM", 13.041667, 52.520833},  {u"jo62mm", 13.041667, 52.520833},   {u"JO62", 13.041667, 52.520833},
        {u"JO62M", 13.041667, 52.520833},   {u"JO62MM45", 13.041667, 52.520833}, {u"JO", 9.958333, 54.979167},
        {u"JO6", 13.041667, 54.979167},     {u"FN31PR", 287.291667, 41.729167},  {u"AA00AA", 180.041667, -89.979167},
        {u"RR99XX", 179.958333, 89.979167}, {u"JO6\u00D8MM", 13.041667, 50.520833}, {u"JJ00AA", 0.041667, 0.020833},
        {u"II99XX", 359.958333, -0.020833}, {u"QF56OD", 151.208333, -33.854167},
    };
    for (const Case& c : cases) {
        double lon = -1, lat = -1;
        EXPECT_TRUE(l.Loc2Grad(c.loc, lon, lat)) << U8(c.loc);
        EXPECT_NEAR(lon, c.lon, 1e-6) << U8(c.loc);
        EXPECT_NEAR(lat, c.lat, 1e-6) << U8(c.loc);
    }
}

TEST_F(Locators, BadLocatorsFailWithZeros) {
    // Each entry breaks one rule or more: too short, a field letter past R (JS), a letter where a
    // digit belongs (JO6A), a subsquare letter past X (MY), or a blank inside.
    for (const char16_t* bad : {u"J", u"", u"JS62MM", u"JO6AMM", u"JO62MY", u"ZZ", u"12AB", u"J O62"}) {
        // The preset 5 shows that a failing call writes zeros instead of leaving the old values.
        double lon = 5, lat = 5;
        EXPECT_FALSE(l.Loc2Grad(bad, lon, lat)) << U8(bad);
        EXPECT_EQ(lon, 0);
        EXPECT_EQ(lat, 0);
        double e = 5, b = 5;
        EXPECT_FALSE(l.LocLoc2Entf(u"JO62MM", bad, u"test", e, b)) << U8(bad);
        EXPECT_EQ(e, 0);
        EXPECT_EQ(b, 0);
        EXPECT_FALSE(l.LocGrad2Entf(bad, 10, 50, e, b)) << U8(bad);
        EXPECT_EQ(e, 0);
    }
    // CheckLocPrim judges just the characters that are there, so an empty or one-letter text
    // passes here although Loc2Grad refuses it. It also wants capitals, whereas Loc2Grad takes
    // jo62mm.
    EXPECT_TRUE(l.CheckLocPrim(u""));
    EXPECT_TRUE(l.CheckLocPrim(u"R"));
    EXPECT_FALSE(l.CheckLocPrim(u"jo62mm"));
    EXPECT_TRUE(l.CheckLocPrim(u"JO62MMzz"));  // past the sixth character nothing is looked at
    EXPECT_TRUE(l.CheckLocPrim(u"JO6"));
    EXPECT_FALSE(l.CheckLocPrim(u"JOX"));
}

TEST_F(Locators, DegreesMinutesAndHemispheres) {
    Integer lg, lm, ls, bg, bm, bs;
    double gl, gb, lmd, bmd;
    Char lr, br;
    // With false, west is given as a positive angle plus the letter W: 360 - 287.291667 =
    // 72.708333, and 0.708333 * 60 = 42.5 gives 42 minutes. The latitude 41.729167 gives 43.75
    // minutes, thus 43 and 45 seconds. With true, gl stays at 287.291667.
    ASSERT_TRUE(l.Loc2GradEx(u"FN31PR", false, lg, lm, ls, bg, bm, bs, gl, gb, lmd, bmd, lr, br));
    EXPECT_EQ(lg, 72);
    EXPECT_EQ(lm, 42);
    EXPECT_EQ(lr, u'W');
    EXPECT_EQ(br, u'N');
    EXPECT_NEAR(gl, 72.708, 0.001);
    EXPECT_EQ(bg, 41);
    EXPECT_EQ(bm, 43);
    EXPECT_EQ(bs, 45);
    ASSERT_TRUE(l.Loc2GradEx(u"FN31PR", true, lg, lm, ls, bg, bm, bs, gl, gb, lmd, bmd, lr, br));
    EXPECT_NEAR(gl, 287.291667, 1e-6);
    ASSERT_TRUE(l.Loc2GradEx(u"QF56OD", true, lg, lm, ls, bg, bm, bs, gl, gb, lmd, bmd, lr, br));
    EXPECT_EQ(lr, u'E');
    EXPECT_EQ(br, u'S');
    // The sign sits on the whole degrees alone; the minutes stay positive: 33.854167 gives -33 and
    // 51.25.
    EXPECT_EQ(bg, -33);
    EXPECT_EQ(bm, 51);
    EXPECT_NEAR(bmd, 51.25, 1e-6);
    EXPECT_NEAR(lmd, 12.5, 1e-9);
    EXPECT_FALSE(l.Loc2GradEx(u"X", true, lg, lm, ls, bg, bm, bs, gl, gb, lmd, bmd, lr, br));
    EXPECT_EQ(lr, u' ');
    EXPECT_EQ(br, u' ');
    EXPECT_EQ(lg, 0);
}

TEST_F(Locators, DegreesToLocator) {
    struct Case {
        double lon, latSued;
        const char16_t* loc;
    };
    // Latitudes are south positive, so -52.5208 lies in the north. Longitude 287.3 and -72.7 name
    // the same square. At the pole, 90 + 90 = 180 would be a field past R, yet the result has to
    // stay RR99XX. A huge or NaN value counts as 0.
    const Case cases[] = {
        {13.0417, -52.5208, u"JO62MM"}, {0, 0, u"JJ00AA"},        {-0.5, -0.5, u"IJ90SM"},
        {-10.341667, -50, u"IO40TA"},   {151.2, 33.85, u"QF56OD"}, {-72.7, -41.73, u"FN31PR"},
        {179.99, -90, u"RR99XX"},       {-179.99, 90, u"AA00AA"}, {287.3, -41.73, u"FN31PR"},
        {1e30, std::nan(""), u"JJ00AA"},
    };
    for (const Case& c : cases) EXPECT_EQ(l.Grad2Loc(c.lon, c.latSued), c.loc) << c.lon << " " << c.latSued;

    // Every subsquare centre goes to its own locator and back.
    for (const char16_t* loc : {u"JO62MM", u"FN31PR", u"QF56OD", u"AA00AA", u"RR99XX", u"IJ90SM", u"KG33XA"}) {
        double lon, lat;
        ASSERT_TRUE(l.Loc2Grad(loc, lon, lat));
        // Loc2Grad's result must be adapted before it goes back in: longitudes above 180 turn
        // negative and the latitude changes sign. Subsquare centres are used because they lie
        // farthest from the edges, where rounding could tip into a neighbour.
        EXPECT_EQ(l.Grad2Loc(lon > 180 ? lon - 360 : lon, -lat), loc) << U8(loc);
    }

    String loc;
    Char lr = u'?', br = u'?';
    l.GradEx2Loc(13, 2, 30, 52, 31, 15, lr, br, loc);
    EXPECT_EQ(loc, u"JO62MM");
    EXPECT_EQ(lr, u'E');  // unknown letters are corrected and handed back
    EXPECT_EQ(br, u'N');
    // The letter O is taken as east: 151 degrees 12 minutes leads to field Q, not to the western
    // half.
    lr = u'O';
    br = u'S';
    l.GradEx2Loc(151, 12, 0, 33, 51, 0, lr, br, loc);
    EXPECT_EQ(loc, u"QF56OD");
    lr = u'W';
    br = u'N';
    l.GradEx2Loc(200, 0, 0, 0, 0, 0, lr, br, loc);  // 200 W counts as east
    EXPECT_EQ(lr, u'E');
    EXPECT_EQ(loc.size(), 6u);
}

// Magnitudes no coordinate has: the longitude or latitude counts as 0, and nothing overflows.
TEST_F(Locators, DegreesBeyondAnyCoordinateCountAsZero) {
    constexpr Integer kMin = std::numeric_limits<Integer>::min(), kMax = std::numeric_limits<Integer>::max();
    struct Case {
        Integer lg, lm, ls, bg, bm, bs;
        Char lr, br;
        const char16_t* loc;
    };
    // Each axis is zeroed on its own: in the third row the longitude drops to 0 while 52 31 15
    // still gives O, 2 and M. kMin is special because its absolute value does not fit into
    // Integer.
    const Case cases[] = {
        {kMin, 0, 0, 0, 0, 0, u'E', u'N', u"JJ00AA"},            // |Lg|
        {10, 40000000, 0, 0, 0, 0, u'W', u'N', u"JJ00AA"},       // Lm * 60
        {-2000000000, 0, 0, 52, 31, 15, u'W', u'N', u"JO02AM"},  // 3600 * Lg
        {1, kMax, 0, 52, 31, 15, u'E', u'N', u"JO02AM"},         // Lm + 60
        {13, 2, 30, kMin, kMax, kMax, u'E', u'N', u"JJ60MA"},    // the latitude alike
        {-999999, 999999, 999999, 0, 0, 0, u'W', u'N', nullptr}, // the largest accepted: six characters
    };
    for (const Case& c : cases) {
        Char lr = c.lr, br = c.br;
        String loc;
        l.GradEx2Loc(c.lg, c.lm, c.ls, c.bg, c.bm, c.bs, lr, br, loc);
        if (c.loc) EXPECT_EQ(U8(loc), U8(c.loc)) << c.lg << " " << c.lm << " " << c.bg;
        EXPECT_EQ(loc.size(), 6u);
    }
}

TEST_F(Locators, DegreesAndMinutesForDisplay) {
    Integer lg, lm, bg, bm;
    Char lr, br;
    l.Grad2GradMin(13.5, -52.25, lg, lm, bg, bm, lr, br);
    EXPECT_EQ(lg, 13);
    EXPECT_EQ(lm, 30);
    EXPECT_EQ(lr, u'E');
    EXPECT_EQ(bg, 52);
    EXPECT_EQ(bm, 15);
    EXPECT_EQ(br, u'N');
    // -190 wraps to 170 E. The latitude is again south positive, so 10 comes out as S.
    l.Grad2GradMin(-190, 10, lg, lm, bg, bm, lr, br);
    EXPECT_EQ(lg, 170);
    EXPECT_EQ(lm, 0);
    EXPECT_EQ(lr, u'E');
    EXPECT_EQ(bg, 10);
    EXPECT_EQ(br, u'S');
    l.Grad2GradMin(-72.999, 0, lg, lm, bg, bm, lr, br);
    EXPECT_EQ(lg, 72);
    EXPECT_EQ(lm, 59);  // cut, never rounded
    EXPECT_EQ(lr, u'W');
    EXPECT_EQ(bg, 0);
}

TEST_F(Locators, DistancesAndBeamHeadings) {
    struct Case {
        const char16_t* eig;
        const char16_t* geg;
        double km, beam;  // < 0: cross-checked only
    };
    // JJ00AA and AI09AX are exact antipodes: 0.041667 / 0.020833 against 180.041667 / -0.020833.
    // That makes the distance half the circumference, and the heading, which is undefined there,
    // is reported as 0.
    const Case cases[] = {
        {u"JO62MM", u"FN31PR", 6202.18, 295.88}, {u"JO62MM", u"PM95VQ", 8930.97, 41.31},
        {u"JO62MM", u"JO62MM", 0, 0},            {u"JO62MM", u"JO62MN", -1, -1},
        {u"JN58TD", u"QF56OD", -1, -1},          {u"FN31PR", u"IO91WM", -1, -1},
        {u"KP20LE", u"JN45", -1, -1},            {u"GG66RQ", u"FM18LW", -1, -1},
        {u"JO62MM", u"RE78IR", -1, -1},          {u"JJ00AA", u"AI09AX", 20001.6, 0},
        {u"PM95VQ", u"BL11BH", -1, -1},          {u"JO62mm", u"fn31pr", 6202.18, 295.88},
    };
    for (const Case& c : cases) {
        double e = -1, b = -1, lon1, lat1, lon2, lat2;
        ASSERT_TRUE(l.LocLoc2Entf(c.eig, c.geg, u"test", e, b)) << U8(c.geg);
        if (c.km >= 0) {
            EXPECT_NEAR(e, c.km, 0.01) << U8(c.geg);
            EXPECT_NEAR(b, c.beam, 0.01) << U8(c.geg);
        }
        ASSERT_TRUE(l.Loc2Grad(c.eig, lon1, lat1));
        ASSERT_TRUE(l.Loc2Grad(c.geg, lon2, lat2));
        EXPECT_NEAR(e, HaversineKm(lon1, lat1, lon2, lat2), 1e-3) << U8(c.geg);
        if (e > 0 && e < 20000) {
            // The law of cosines is coarse for headings close to north on short paths.
            double diff = std::fabs(b - BearingDeg(lon1, lat1, lon2, lat2));
            // Headings wrap at 360, so 359.999 and 0.001 must count as 0.002 apart.
            EXPECT_LT(std::min(diff, 360 - diff), 0.01) << U8(c.geg);
        }
        else EXPECT_EQ(b, 0);
        EXPECT_GE(b, 0);
        EXPECT_LT(b, 360);
    }
}

TEST_F(Locators, DistanceVariantsAgree) {
    double e1, b1, e2, b2, laenge, lon, lat;
    ASSERT_TRUE(l.LocLoc2EntfEx(u"JO62MM", u"FN31PR", e1, b1, laenge));
    // laenge comes back in radians, here from Loc2Grad's 0 to 360 range.
    EXPECT_NEAR(laenge, Rad(287.291667), 1e-8);
    ASSERT_TRUE(l.Loc2Grad(u"FN31PR", lon, lat));
    ASSERT_TRUE(l.LocGrad2EntfEx(u"JO62MM", lon - 360, lat, e2, b2, laenge));
    EXPECT_NEAR(laenge, Rad(lon - 360), 1e-12);  // the given longitude as it came
    EXPECT_NEAR(e1, e2, 1e-9);
    EXPECT_NEAR(b1, b2, 1e-9);
    EXPECT_TRUE(l.LocGrad2Entf(u"JO6ØMM", 13.041667, 50.520833, e2, b2));
    EXPECT_NEAR(e2, 0, 0.01);

    double lonE, latE;
    ASSERT_TRUE(l.Loc2Grad(u"JO62MM", lonE, latE));
    for (int wiederholt = 0; wiederholt < 2; ++wiederholt) {  // second pass runs on the cached latitude
        l.GradGrad2Entf(lonE, latE, lon, lat, e2, b2);
        EXPECT_NEAR(e2, e1, 1e-6);
        EXPECT_NEAR(b2, b1, 1e-6);
    }
    l.GradGrad2Entf(lonE, latE, lonE, latE, e2, b2);
    EXPECT_EQ(e2, 0);
    EXPECT_EQ(b2, 0);
    // Antipode: distance only.
    l.GradGrad2Entf(0, 10, 180, -10, e2, b2);
    EXPECT_NEAR(e2, 20001.6, 1e-3);
    EXPECT_EQ(b2, 0);
}

// Both threads share one ToLocator. The sign changes with each step and the two latitudes differ,
// so a cached latitude keeps being replaced; a sine from one latitude paired with a cosine from
// another would miss the haversine figure by far more than the 1 m allowed. Each thread writes its
// own error variable, read only after the joins.
TEST_F(Locators, LatitudeCacheIsSafeAcrossThreads) {
    auto lauf = [this](double breite, double& fehler) {
        fehler = 0;
        double e, b;
        for (int i = 0; i < 20000; ++i) {
            double lat = (i % 2) ? breite : -breite;
            l.GradGrad2Entf(0, lat, 30, 10, e, b);
            fehler = std::max(fehler, std::fabs(e - HaversineKm(0, lat, 30, 10)));
        }
    };
    double f1 = 0, f2 = 0;
    std::thread t1(lauf, 45.0, std::ref(f1));
    std::thread t2(lauf, 12.0, std::ref(f2));
    t1.join();
    t2.join();
    EXPECT_LT(f1, 1e-3);
    EXPECT_LT(f2, 1e-3);
}

TEST_F(Locators, OwnPositionIntoTheSettings) {
    // The references are taken once and read after both calls, so they follow the stored settings.
    // A bad locator must overwrite the earlier position with zeros.
    const double& breite = Setups().getEigDaten()->eigBreite;
    const double& laenge = Setups().getEigDaten()->eigLaenge;
    l.SetLaengeBreiteSetup(u"FN31PR");
    EXPECT_NEAR(breite, 41.729167, 1e-6);
    EXPECT_NEAR(laenge, 287.291667, 1e-6);
    l.SetLaengeBreiteSetup(u"XX");
    EXPECT_EQ(breite, 0);
    EXPECT_EQ(laenge, 0);
}

TEST_F(Locators, WorldMapPicturePosition) {
    Word x = 7, y = 7;
    l.Loc2WeltCluster(u"JO62", x, y);
    EXPECT_EQ(x, 319);
    EXPECT_EQ(y, 102);
    l.Loc2WeltCluster(u"fn31pr", x, y);
    EXPECT_EQ(x, 157 + 3 * 36 / 10);
    // The fraction is cut after the subtraction: 129 - 2.2 = 126.8 gives 126, whereas integer
    // arithmetic would give 127.
    EXPECT_EQ(y, 126);  // 129 - 1 * 22 / 10
    x = y = 7;
    // Rejected texts leave x and y as they were, unlike Loc2Grad, which writes zeros. Eight
    // characters and Ø are refused here although Loc2Grad accepts both.
    for (const char16_t* bad : {u"JO62MM45", u"J", u"JZ", u"JO6Ø"}) {
        l.Loc2WeltCluster(bad, x, y);
        EXPECT_EQ(x, 7) << U8(bad);
        EXPECT_EQ(y, 7) << U8(bad);
    }
    l.Loc2WeltCluster(u"AA", x, y);
    // Missing digits count as 4, as in Loc2Grad: 4 * 2.2 + 604 = 612.8, cut to 612.
    EXPECT_EQ(x, Word(4 * 22 / 10.0 + 604));
    EXPECT_EQ(y, 397);
}

TEST(LocatorObject, OneProgramWideObject) { EXPECT_EQ(&Locator(), &Locator()); }

}  // namespace
