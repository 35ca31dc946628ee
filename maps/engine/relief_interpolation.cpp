/*
 * Softens the hard edges between flat colour bands in a 32-bit bitmap. ReliefInterpolation checks
 * the drawing conditions, then sends the rows and columns of the copy O through TRelief::Linie,
 * which splits a line into runs of equal colour and hands neighbouring pairs to Mische. Mische
 * classifies both colours with Band, against tables that TBaender holds for the whole run, and
 * writes the gradient into H or V. MischeFarbe then averages the two results, and the caller's
 * bitmap is assigned only after that.
 */
#include "maps/engine/relief_interpolation.h"

#include "ui/widgets/qk_grafik.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Round halves to the even neighbour, as the map's arithmetic does.
Integer Runde(double v) { return Integer(std::lrint(v)); }

Byte Kanal(TColor32 c, int shift) { return Byte((c >> shift) & 0xFF); }

// The run's palette after shading, with the top byte cleared so that Band can find a pixel by
// plain equality. A difference of one step in one channel already means no match.
struct TBaender {
    std::array<TColor32, 20> phys{}, dl{}, pol{};
    TColor32 antarktis = 0, antarktisHell = 0;
    bool mitHell = false;
};

TColor32 Rgb(TColor32 c) { return c & 0x00FFFFFFu; }

// A factor of 0.1 or less leaves the colour alone, above 1 the HSL2 variant is used, and the rest,
// 1 included, goes to GetSchatten_tc.
TColor Schatten(TColor c, double sathell) {
    if (sathell <= 0.1) return c;
    return sathell > 1 ? Grafik().GetSchattenHSL2(c, float(sathell)) : Grafik().GetSchatten_tc(c, float(sathell));
}

TBaender BaueBaender(const TReliefLauf& l) {
    TBaender b;
    for (size_t i = 0; i < 20; ++i) {
        b.phys[i] = Rgb(Color32(Schatten(l.FarbenPhys[i], l.Sathell)));
        b.dl[i] = Rgb(Color32(Schatten(l.FarbenDL[i], l.Sathell)));
        b.pol[i] = Rgb(Color32(Schatten(l.FarbenPol[i], l.Sathell)));
    }
    b.antarktis = Rgb(Color32(Grafik().GetSchattenHSL2(l.FarbenPhys[0], 1.03f)));
    if (!l.IstSat && l.Sathell != 1) {
        const TColor hell = Grafik().GetColorProzent_gc(l.FarbenPhys[0], 30);
        // Without this block antarktisHell stays 0, which is also black, so Band compares it only
        // while mitHell is set.
        b.mitHell = l.Sathell > 1 || l.Sathell < 1;
        b.antarktisHell = Rgb(Color32(l.Sathell > 1 ? Grafik().GetSchattenHSL2(hell, float(l.Sathell))
                                                    : Grafik().GetSchatten_tc(hell, float(l.Sathell))));
    }
    return b;
}

// The 1-based band of a colour, 0 for none.
Integer Band(TColor32 c, const TReliefLauf& l, const TBaender& b) {
    c = Rgb(c);
    const auto& liste = l.DLKarte ? b.dl : l.Politisch ? b.pol : b.phys;
    // The first match wins: a colour that occurs twice in the list gets its lower band number.
    for (size_t i = 0; i < liste.size(); ++i)
        if (liste[i] == c) return Integer(i + 1);
    if (l.DLKarte || l.Politisch) return 0;
    if (c == b.antarktis || (b.mitHell && c == b.antarktisHell)) return 18;
    return 0;
}

// One line of a bitmap (a row or a column) as positions 0..n − 1.
struct TLinie {
    TColor32* p;
    Integer schritt;
    Integer n;
    // For a column the step is the bitmap width, so the index is widened before it is multiplied.
    TColor32& operator[](Integer i) const { return p[ptrdiff_t(i) * schritt]; }
};

class TRelief {
public:
    TRelief(const TReliefLauf& l) : l_(l), b_(BaueBaender(l)) {}

    // Walks one line of the source and blends each boundary into `aus`.
    void Linie(const TLinie& quelle, const TLinie& aus, bool mitAbbruch) {
        Integer s1 = 0;
        if (quelle.n <= 0) return;
        TColor32 c1 = quelle[0];
        Integer len1 = Lauf(quelle, s1);
        while (true) {
            if (mitAbbruch && l_.AbbruchZeichnen && l_.AbbruchZeichnen()) return;
            const Integer s2 = s1 + len1;
            if (s2 >= quelle.n) return;
            const TColor32 c2 = quelle[s2];
            const Integer len2 = Lauf(quelle, s2);
            // Both colours come from the source, so one gradient never feeds the next; where two
            // ranges meet, the later boundary overwrites.
            Mische(aus, c1, s1, len1, c2, len2);
            s1 = s2;
            c1 = c2;
            len1 = len2;
        }
    }

private:
    static Integer Lauf(const TLinie& q, Integer s) {
        const TColor32 c = q[s];
        Integer i = s + 1;
        while (i < q.n && q[i] == c) ++i;
        return i - s;
    }

    // Chooses a range s..e around b, the first pixel of the second run, from the two band numbers
    // and then fills it. A positive g is a constant brightness factor; with g = 0 and m > 0 the
    // brightness ramps along the range instead.
    void Mische(const TLinie& aus, TColor32 c1, Integer s1, Integer len1, TColor32 c2, Integer len2) {
        const bool dl = l_.DLKarte;
        const double z = l_.Zoomfaktor;
        double m = std::min(1.0, (l_.MaxZoom / (z * 20) + 0.2) / l_.FontFaktorMonitor);
        const Integer k1 = Band(c1, l_, b_), k2 = Band(c2, l_, b_);
        if (dl && (k1 >= 13 || k2 >= 13 || ((k1 == 11 || k2 == 11) && z < 0.2))) return;
        if (l_.Sattransparent && k1 >= 0 && k1 <= 6 && k2 >= 0 && k2 <= 6) return;
        auto in = [](Integer k, Integer a, Integer b) { return k >= a && k <= b; };
        const Integer b = s1 + len1;
        Integer s, e;
        double g;
        if ((!dl && k2 == 8) || (dl && k2 == 11)) {
            // Needs a first run of at least 12 pixels: 12 give b − 2..b − 1, 8 give a single
            // pixel, which the e == s test drops, and 4 give an empty range. The blend goes
            // towards a shade of c1 itself, not into the neighbour's colour.
            s = b - Integer(std::trunc(std::min(len1 / 4.0, 3.0))) + 1;
            e = b - 1;
            c2 = Grafik().GetSchatten32(c1, 0.8f);
            m = 0;
            g = 0.9;
        } else if ((!dl && k1 == 8) || (dl && k1 == 11)) {
            // Lies wholly in the second run: 8 pixels there give b..b + 2, fewer than 4 give e ==
            // s and nothing is drawn.
            s = b;
            e = b + Integer(std::trunc(std::min(len2 / 4.0, 3.0)));
            c1 = Grafik().GetSchatten32(c1, 1.2f);
            m = 0;
            g = 1.05;
        } else if ((!dl && ((in(k1, 1, 7) && in(k2, 8, 18)) || (in(k1, 8, 18) && in(k2, 1, 7)))) || (dl && (k1 == 12 || k2 == 12))) {
            s = len1 < 4 ? b : b - 2;
            e = len2 < 3 ? b : b + 2;
            m = 0;
            g = 1;
        } else if (in(k1, 1, 9) && in(k2, 1, 9)) {
            s = b - len1 / 3 - 1;
            e = b + len2 / 3;
            m = 0;
            g = 1;
        } else {
            // A third of each run, capped at z * 30: with z = 1 and runs of 30 and 60 pixels the
            // range is b − 9..b + 20.
            s = b - Runde(std::min(z * 30, len1 / 3.0)) + 1;
            e = b + Runde(std::min(len2 / 3.0, z * 30));
            g = 0;
            if (k2 >= k1) m /= 2;
        }
        if (e == s) return;
        Integer p = e, q = s;
        // Longer ranges are split. For e − s = 12 and k1 < k2 the main blend ends at p = s + 8 and
        // a second one leads on to c2; otherwise the main blend begins at q = s + 4.
        if (e - s > 10 && g <= 0 && m > 0) {
            if (k1 < k2)
                p = s + Runde((e - s) * 2 / 3.0);
            else
                q = s + Runde((e - s) / 3.0);
        }
        TColor32 M = c1;
        for (Integer i = s; i <= e; ++i) {
            double fi = 1;
            if (g > 0)
                fi = g;
            else if (m > 0) {
                // Rises to 1 + m at p.
                if (k1 < k2)
                    fi = m * (i - s + 1) / (p - s + 1) + 1;
                else {
                    // Starts just above 1 − m at q and returns to 1 at e.
                    fi = 1 - (m - m * (i - q + 1) / (e - q + 1));
                    // Set at the first pixel because the stretch before q blends from c1 towards
                    // M.
                    if (i == s) M = MischeFarbeHell(c1, c2, 1.0 / (e - s + 1), 1 - (m - m / (e - s + 1)));
                }
            }
            const bool drin = i >= 0 && i < aus.n;  // a range reaching past the line's ends is cut there
            if (q <= i && i <= p) {
                const TColor32 v = MischeFarbeHell(c1, c2, double(i - q + 1) / (p - q + 1), fi);
                if (drin) aus[i] = v;
                // The stretch after p starts from this brightened colour, so no step shows at p.
                if (i == p) M = v;
            } else if (i > p) {
                if (drin) aus[i] = MischeFarbeHell(M, c2, double(i - p + 1) / (e - p + 1), 1);
            } else if (drin) {
                aus[i] = MischeFarbeHell(c1, M, double(i - s + 1) / (q - s + 1), 1);
            }
        }
    }

    // Held by reference: the caller's TReliefLauf must outlive this object.
    const TReliefLauf& l_;
    TBaender b_;
};

void Spur(const TReliefLauf& l, const char16_t* s) {
    // Calling an empty std::function would throw, hence the test.
    if (l.Protokoll) l.Protokoll(s);
}

}  // namespace

TColor32 MischeFarbe(TColor32 a, TColor32 b) {
    TColor32 r = 0;
    for (int shift : {16, 8, 0}) r |= TColor32((Integer(Kanal(a, shift)) + Kanal(b, shift)) / 2) << shift;
    return r;
}

TColor32 MischeFarbeHell(TColor32 a, TColor32 b, double f, double e) {
    TColor32 r = 0;
    for (int shift : {16, 8, 0}) {
        // Truncates before and after the brightness: 100 and 200 with f = 0.25 give 125, and e =
        // 1.5 then makes 187.
        double v = std::trunc((1 - f) * Kanal(a, shift) + f * Kanal(b, shift));
        if (e != 1) v = std::trunc(std::min(255.0, v * e));
        r |= TColor32(std::clamp(v, 0.0, 255.0)) << shift;
    }
    return r;
}

bool ReliefInterpolation(TBitmap32& bild, const TReliefLauf& l) {
    if (l.ZeichneStufe != 0 || l.Azimutal || l.Unterdrueckt || l.AbbruchInteraktiv || l.Kontrast || !l.Physis || l.Politisch ||
        bild.Empty() || (l.AbbruchZeichnen && l.AbbruchZeichnen()))
        return false;
    Grafik().Schattenzaehler = 0;
    Spur(l, u" Start ");
    TRelief relief(l);
    // O stays the source of both passes; H and V take their results.
    TBitmap32 O(bild), H(bild), V(bild);
    Spur(l, u" Beginn ");
    const Integer w = O.Width(), h = O.Height();
    auto halt = [&l](Integer i) { return i % 100 == 0 && l.CheckMessages && l.CheckMessages(); };
    // H and V began as copies of O, so pixels that no gradient reaches keep their flat colour in
    // both and survive the averaging unchanged.
    for (Integer y = 0; y < h; ++y) {
        if (halt(y)) return false;
        relief.Linie({O.ScanLine(y), 1, w}, {H.ScanLine(y), 1, w}, true);
    }
    for (Integer x = 0; x < w; ++x) {
        if (halt(x)) return false;
        // Column x starts at pixel x of the first row, and a step of w leads one row down; this
        // relies on rows stored without gaps.
        relief.Linie({O.Bits() + x, w, h}, {V.Bits() + x, w, h}, false);
    }
    Spur(l, u" Ende ");
    // The merged pixel keeps the alpha of the map's own pixel, so that the picture stays opaque.
    TColor32* o = O.Bits();
    const TColor32* hp = H.Bits();
    const TColor32* vp = V.Bits();
    for (Int64 i = 0, n = Int64(w) * h; i < n; ++i) o[i] = (o[i] & 0xFF000000u) | MischeFarbe(hp[i], vp[i]);
    Spur(l, u" Mem->OBMP ");
    bild = O;
    Spur(l, u" Interpolation out ");
    return true;
}
