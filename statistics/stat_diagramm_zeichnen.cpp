/*
 * Draws one statistics chart (bands, modes, the three time courses, or the period comparison) onto
 * a canvas and gives the caller the hit boxes of its bars and points. ZeichneDiagrammGUI picks the
 * colours, paints the background, chooses between the canvas and an intermediate bitmap, and hands
 * over to TZeichner. TZeichner works from state set in a fixed order: margins and baseline first,
 * then the fit flag, then the frame, which fixes slot width and value scale, and after that bars
 * or curves, category texts and value labels. TFlaeche hides which target is drawn on, so the
 * chart code uses picture coordinates throughout. DiagrammSkala chooses the grid step, and
 * EckenTransparent is a separate step on a finished picture.
 */
#include "statistics/stat_diagramm_zeichnen.h"

#include "core/settings/general_switches.h"
#include "core/settings/setups.h"
#include "foundation/dates.h"
#include "foundation/dictionary.h"
#include "foundation/string_toolkit.h"
#include "platform/gfx/graphics.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/extctrls.h"
#include "statistics/stat_diagramm_bitmap.h"
#include "ui/layout/layout_basis.h"
#include "ui/widgets/grafik_farben.h"
#include "ui/widgets/qk_form.h"
#include "ui/widgets/qk_grafik.h"
#include "ui/widgets/qk_paint.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// Rounds to the nearest integer; in the default floating point mode a half goes to the even
// neighbour, so 2.5 gives 2 and 3.5 gives 4.
Integer rnd(double x) { return Integer(std::lrint(x)); }
// Compares with the translated name, so the period text in the record has to be in the current
// interface language to be recognised.
bool Ist(const String& z, const char16_t* name) { return z == Uebersetze(name); }
String Z(Integer i) { return IntToStr(i); }
constexpr TColor kTeal = RGB(0, 128, 128);

// Without a layout object there is no colour scheme, and the scheme-dependent branches below are
// skipped.
enumFarbschema Schema() { return oLayout ? LayoutObjekt().Farbschema() : eFarbschemaNo; }

// The drawing steps, onto the bitmap (line charts of the new layout) or the canvas.
class TFlaeche {
public:
    // With a bitmap, ox and oy are the chart's position in the picture and are subtracted from
    // each coordinate; without one the caller passes 0 for both.
    TFlaeche(TCanvas& c, TqkBitmap32* b, Integer ox, Integer oy) : c_(c), b_(b), ox_(ox), oy_(oy) {}
    // Pen, brush and font must be set through this canvas, since the bitmap branches below read
    // their colours from it.
    TCanvas& K() { return b_ ? b_->Canvas() : c_; }
    Integer TH(const String& s) { return K().TextHeight(s); }
    Integer TW(const String& s) { return K().TextWidth(s); }
    void Text(double x, double y, const String& s) { K().TextOut(rnd(x) - ox_, rnd(y) - oy_, s); }
    // The canvas outlines the rectangle with the pen, while the bitmap branch uses the brush
    // colour alone. Callers therefore set pen and brush to the same colour so that both targets
    // look alike. The corners may come in either order; min and max sort them for the bitmap.
    void Rechteck(Integer x1, Integer y1, Integer x2, Integer y2) {
        if (b_) {
            b_->FillRectS(std::min(x1, x2) - ox_, std::min(y1, y2) - oy_, std::max(x1, x2) - ox_,
                          std::max(y1, y2) - oy_, Color32(K().Brush().Color()));
        } else {
            c_.Rectangle(x1, y1, x2, y2);
        }
    }
    void Kreis(Integer x1, Integer y1, Integer x2, Integer y2) {
        if (b_)
            ZeichneEllipse32(*b_, Rect(x1 - ox_, y1 - oy_, x2 - ox_, y2 - oy_), true, true,
                             Color32(K().Pen().Color()), Color32(K().Brush().Color()));
        else
            c_.Ellipse(x1, y1, x2, y2);
    }
    // The bitmap has no pen width, so a wide line is built from w parallel lines shifted
    // vertically around the true one: width 4 gives shifts of -1.5, -0.5, 0.5 and 1.5. A vertical
    // line gets longer this way, not thicker. The canvas branch cuts fractions off instead of
    // rounding.
    void Linie(double x1, double y1, double x2, double y2) {
        if (b_) {
            const Integer w = std::max<Integer>(1, K().Pen().Width());
            const TColor32 f = Color32(K().Pen().Color());
            for (Integer i = 0; i < w; ++i) {
                const double d = i - (w - 1) / 2.0;
                b_->LineFS(TFloat(x1 - ox_), TFloat(y1 - oy_ + d), TFloat(x2 - ox_), TFloat(y2 - oy_ + d), f, true);
            }
        } else {
            c_.MoveTo(Integer(x1), Integer(y1));
            c_.LineTo(Integer(x2), Integer(y2));
        }
    }

private:
    TCanvas& c_;
    TqkBitmap32* b_;
    Integer ox_, oy_;
};

// The colours of one drawing, settled before it starts. The entries of qsl are used from 1 to 3,
// matching the numbering of the QSL settings; entry 0 stays 0.
struct TFarben {
    TColor hg, achse, rahmen, wert, wertBest, streifen, gearbeitet, bestaetigt;
    TColor qsl[4];
};

// Draws a single chart and is then discarded: the row ends, previous curve points and last month
// text it remembers are valid for one pass from left to right. It keeps references to the record,
// surface, surroundings and colours, so these must outlive it.
class TZeichner {
public:
    TZeichner(TStatDiagrammRec& R, const TStatControlDiagrammFkt& fkt, TFlaeche& f, Integer width, Integer height,
              Integer left, Integer top, bool leer, double faktor, const TDiagrammUmgebung& u, const TFarben& farben)
        : R(R), fkt(fkt), f(f), width(width), height(height), left(left), top(top), leer(leer), faktor(faktor), u(u),
          fa(farben) {}

    bool Zeichne();

private:
    // Without a form there is no screen scaling, and the value is taken as pixels.
    Integer W(Integer v, enumFontFaktor e) { return u.form ? u.form->Wert2ScreenX(v, e) : v; }
    Integer RemFont(double d) { return u.form ? u.form->RemFontX(d, &f.K()) : rnd(d * 9); }
    bool Rahmen(const String& titel, Integer kategorien, bool fitText);
    void Serie(Integer serie, Integer count, Integer v, const String& text);
    void WertLabel(Integer count, Integer v, Integer seite);
    void KategorieBand(Integer count, const String& name);
    void KategorieZeit(Integer count, const String& r1, const String& r2);
    // Band and mode charts keep their bars even when curves are switched on, because neighbouring
    // bands or modes are no course in time.
    bool Linien() const {
        return Setups().getStatistik()->DiagrammLinien && R.DiagrammTyp != eDiagrammTypBand &&
               R.DiagrammTyp != eDiagrammTypMode;
    }
    // Series 0 is worked, 1 is confirmed, and 2 to 4 are the single confirmation ways. The latter
    // need both the confirmed display and the separate display switched on.
    bool ZeigtSerie(Integer s) const {
        if (s == 0) return R.AnzeigeGearbeitet;
        if (s == 1) return R.AnzeigeBestaetigt;
        return R.AnzeigeBestaetigt && R.EinzelQSLrs;
    }
    // The x position of slot k in category count, plus a pixels. With anzb 3 and S 20, slot 1 of
    // category 2 starts (2 * 3 + 1) * 20 = 140 pixels right of the plot's left edge.
    Integer Bar(Integer count, Integer k, double a) const {
        return left + leftM + rnd((count * anzb + k) * S + a);
    }
    // Smaller y is higher on the picture, so the value is subtracted from the baseline. The factor
    // shrinks bars, points and their labels together; the grid lines in Rahmen do not use it.
    Integer Hoehe(Integer v) const { return basis - rnd(skala * v * faktor); }
    void ZeichneBand(bool mode);
    void ZeichneZeit();
    void ZeichneZeitraum();
    void FitFlag(Integer kategorien, bool zeitraum);

    TStatDiagrammRec& R;
    const TStatControlDiagrammFkt& fkt;
    TFlaeche& f;
    Integer width, height, left, top;
    bool leer;
    double faktor;
    const TDiagrammUmgebung& u;
    const TFarben& fa;

    // Margins and row distances derive from the text height H. S is the width of one bar slot and
    // D the width of a narrow bar inside it, both set by Rahmen.
    Integer H = 0, topM = 0, titelOff = 0, botM = 0, row1 = 0, row2 = 0, leftM = 0, rightM = 0;
    Integer basis = 0, S = 1, D = 0, anzb = 1;
    double skala = 0;
    bool fit = false;
    bool ergebnis = false;
    Integer vorX[5] = {}, vorY[5] = {};
    // The far negative start lets the first text of each row pass the overlap test.
    Integer endeRow1 = -100000, endeRow2 = -100000;
    String letzterRow2;
};

// Has to run before Rahmen, which takes the left margin from the result. It needs anzb and rightM
// to be set already.
void TZeichner::FitFlag(Integer kategorien, bool zeitraum) {
    // The value labels fit above the bars when a number of the scale's size fits a slot.
    const Integer n = std::max(1, kategorien * std::max(1, anzb));
    // The left margin is not deducted, as in the new layout it is not decided yet and becomes 0
    // when the labels fit.
    const Integer s = std::max(1, (width - rightM) / n);
    // Uses a row of eights as the sample text, its length being the rounded binary logarithm: a
    // scale of 100 gives 6.64, so seven eights. The period comparison measures the number itself
    // instead.
    const Integer stellen = R.geswert < 2 ? 1 : std::max(1, rnd(std::log2(double(R.geswert))));
    const Integer tw = zeitraum ? f.TW(Z(R.geswert)) : f.TW(String(stellen, u'8'));
    // The new layout lets a label spread over two slots, since WertLabel sets the worked label
    // left and the confirmed label right of the line between both bars. The classic layout allows
    // about 1.3 slots.
    fit = u.neu ? 2 * s >= tw : rnd(1.3 * s) >= tw;
}

// Lays out and draws everything except the data: title, axes, grid and legend. It also sets S, D
// and skala, which the series and labels rely on, so they may only be drawn after it returned
// true. It returns false when there are no categories and no empty chart was asked for.
bool TZeichner::Rahmen(const String& titel, Integer kategorien, bool fitText) {
    (void)fitText;
    if (kategorien <= 0 && !leer) return false;
    // In the new layout the value axis with its labels takes the left margin only while the
    // value labels do not stand above the bars.
    if (u.neu) leftM = fit ? 0 : f.TW(u"88888888");
    const Integer kat = std::max(kategorien, 1);
    // Whole pixels per slot keep the bars equally wide; the remainder stays free on the right.
    // With 600 usable pixels, 10 categories and 3 slots each, S is 20 and D is 19 / 3 = 6. Very
    // many categories still get one pixel per slot.
    S = leer ? 1 : std::max(1, (width - leftM - rightM) / (kat * anzb));
    D = (S - 1) / 3;
    // The hit boxes belong to the previous drawing and are dropped before the new ones are
    // collected.
    R.Balken.clear();
    R.Kreise.clear();
    // Pixels per unit, so that the largest value ends topM below the upper edge. It stays 0 for an
    // empty chart or without values, which also prevents a division by zero.
    skala = (R.geswert >= 1 && !leer) ? double(height - botM - topM) / R.geswert : 0;
    ergebnis = leer || skala > 0;
    TCanvas& k = f.K();
    // Title.
    {
        const Integer alt = k.Font().Size();
        const TFontStyles st = k.Font().Style();
        const TColor c = k.Font().Color();
        // Style and size are set before the title is measured, otherwise it would not be centred.
        // The former font is restored afterwards because the scale labels are measured with it.
        k.Font().SetStyle(fsBold);
        k.Font().SetSize(rnd(alt * 1.3));
        k.Font().SetColor(Schema() == eFarbschemaNachtKV7 ? RGB(198, 156, 109) : fa.achse);
        k.Brush().SetStyle(bsClear);
        f.Text(left + (width - f.TW(titel)) / 2, top + 5, titel);
        k.Font().SetSize(alt);
        k.Font().SetStyle(st);
        k.Font().SetColor(c);
    }
    // Axes.
    k.Pen().SetColor(fa.rahmen);
    k.Brush().SetColor(fa.hg);
    // The axis ends with the last slot rather than at the margin, since rounding S down may leave
    // pixels over. An empty chart takes the full width.
    const Integer ende = (leer || kategorien <= 0) ? left + width - rightM : left + leftM + rnd(kat * anzb * double(S));
    if (u.neu) {
        if (!fit) f.Linie(left + leftM, top + titelOff, left + leftM, basis + 1);
        f.Linie(left + leftM, basis + 1, ende, basis + 1);
    } else {
        k.Brush().SetStyle(bsClear);
        f.Linie(left + leftM, basis + 1, ende, basis + 1);
        f.Linie(ende, basis + 1, ende, top + titelOff);
        f.Linie(ende, top + titelOff, left + leftM, top + titelOff);
        f.Linie(left + leftM, top + titelOff, left + leftM, basis + 1);
        k.Brush().SetColor(fa.hg);
    }
    // Scale and grid.
    Integer schritt = 1, linien = 0;
    DiagrammSkala(R.geswert, u.neu, schritt, linien);
    // The grid is placed at full scale without the factor, so it would not match bars that are
    // still noticeably shortened. In the new layout it is also left out when the values stand
    // above the bars.
    if (faktor > 0.95 && !leer && skala > 0 && !(u.neu && fit)) {
        Integer frei = basis + H;  // the next label must stand above this
        Integer yVor = basis;
        for (Integer j = 1; j <= linien; ++j) {
            if (R.geswert < j * schritt) continue;
            const Integer y = basis - rnd(skala * j * schritt);
            k.Pen().SetColor(fa.rahmen);
            f.Linie(left + leftM - 5, y, left + leftM, y);
            // The classic layout shades every second band between grid lines. This happens before
            // the series are drawn, so the bars lie on top.
            if (!u.neu && j % 2 == 0) {
                k.Brush().SetColor(fa.streifen);
                k.Pen().SetColor(fa.streifen);
                f.Rechteck(left + leftM + 1, yVor, left + leftM + rnd(kat * anzb * double(S)) - 1, y);
                k.Brush().SetColor(fa.hg);
            }
            yVor = y;
            const String t = Z(j * schritt) + u" ";
            const Integer ty = y - H / 2;
            if (ty + H <= frei) {
                k.Font().SetStyle(fsBold);
                k.Font().SetColor(fa.achse);
                k.Brush().SetStyle(bsClear);
                f.Text(left + leftM - 5 - f.TW(t), ty, t);
                k.Font().SetStyle(0);
                frei = ty;
            }
        }
    }
    // Legend (new layout).
    if (u.neu) {
        const Integer alt = k.Font().Size();
        k.Font().SetSize(std::max(1, rnd(RemFont(0.9))));
        const Integer e = u.uebersicht ? 1 : 0;
        const enumFarbschema s = Schema();
        if (s == eFarbschemaNachtKV7 || s == eFarbschemaKontrastKV7) {
            const TColor c = s == eFarbschemaNachtKV7 ? RGB(37, 37, 50) : RGB(242, 242, 242);
            k.Brush().SetColor(c);
            k.Pen().SetColor(c);
            f.Rechteck(left + leftM, basis + rnd((e + 2.3) * H), left + width, basis + rnd((e + 3.8) * H));
        }
        Integer x = left + leftM;
        // Captures x by reference: the caller moves x on by a fixed scaled width after an entry,
        // and the next one starts there.
        auto eintrag = [&](TColor c, const String& text, double versatz) {
            k.Brush().SetColor(c);
            k.Pen().SetColor(c);
            f.Rechteck(x, basis + rnd((e + 2.8) * H), x + rnd(0.7 * H), basis + rnd((e + 3.5) * H));
            k.Brush().SetStyle(bsClear);
            k.Font().SetColor(fa.achse);
            f.Text(x + rnd(versatz * H), basis + rnd((e + 2.7) * H), text);
        };
        // Only band and mode charts pass the single confirmation ways to Serie, so only they need
        // these legend entries.
        const bool getrennt = (R.DiagrammTyp == eDiagrammTypBand || R.DiagrammTyp == eDiagrammTypMode) && R.EinzelQSLrs;
        if (R.AnzeigeGearbeitet) {
            eintrag(fa.gearbeitet, Uebersetze(u"gearbeitet"), 2);
            x += W(100, eFontFaktorWidth);
        }
        if (R.AnzeigeBestaetigt) {
            eintrag(fa.bestaetigt, getrennt ? Uebersetze(u"bestätigt (alle)") : Uebersetze(u"bestätigt"),
                    getrennt ? 2.3 : 2);
            if (getrennt) {
                x += W(120, eFontFaktorWidth);
                const auto& q = *Setups().getQSL();
                // The colour index equals the way's number here, whereas Serie reaches the same
                // colour with serie - 1. Both have to stay in step.
                for (Integer i = 1; i <= 3; ++i)
                    if (!q.QSLart[i].empty()) {
                        eintrag(fa.qsl[i], q.QSLart[i], 2);
                        x += W(70, eFontFaktorWidth);
                    }
            }
        }
        k.Font().SetSize(alt);
    }
    k.Pen().SetColor(clBlack);
    k.Brush().SetColor(fa.hg);
    return true;
}

// Draws one value of one series and records its box with a caption, as picture coordinates even
// when the drawing goes to the bitmap. Hidden series leave neither mark nor box.
void TZeichner::Serie(Integer serie, Integer count, Integer v, const String& text) {
    if (!ZeigtSerie(serie)) return;
    TCanvas& k = f.K();
    const TColor c = serie == 0 ? fa.gearbeitet : serie == 1 ? fa.bestaetigt : fa.qsl[serie - 1];
    k.Brush().SetColor(c);
    k.Pen().SetColor(c);
    const String caption = text + u" : " + Z(v);
    if (Linien()) {
        // The radius stays below half a slot so that neighbouring points do not merge; narrow
        // slots reduce it to 0.
        const Integer r = std::max(0, std::min(W(7, eFontFaktorHeight), S / 2 - 1));
        // The point sits where a bar chart has the border between the worked and the confirmed
        // bar, which is also where KategorieZeit centres its text.
        const Integer x = left + leftM + rnd(count * anzb * double(S)) + S;
        const Integer y = Hoehe(v);
        // The line starts exactly one category to the left at the stored height, so a series must
        // be called for consecutive categories in rising order. The first category has no
        // predecessor and gets only its point.
        if (count > 0 && serie < 5) {
            k.Pen().SetWidth(W(4, eFontFaktorWidth));
            f.Linie(x - anzb * S, vorY[serie], x, y);
            k.Pen().SetWidth(1);
        }
        f.Kreis(x - r, y - r, x + r, y + r);
        R.Kreise.push_back({x - r, y - r, x + r, y + r, caption});
        vorX[serie] = x;
        vorY[serie] = y;
        return;
    }
    Integer kk = 0;
    double a = 0, b = S;
    // Worked fills the first slot and confirmed the second. The single ways are narrow bars inside
    // that second slot: with S 20 and D 6 they span 1 to 6, 7 to 12 and 13 to 18. They must be
    // drawn after series 1, or it would cover them.
    switch (serie) {
        case 0: break;
        case 1: kk = 1; break;
        case 2: kk = 1, a = 1, b = D; break;
        case 3: kk = 1, a = D + 1, b = 2 * D; break;
        default: kk = 1, a = 2 * D + 1, b = 3 * D; break;
    }
    const Integer x1 = Bar(count, kk, a), x2 = Bar(count, kk, b), y = Hoehe(v);
    // A slot of one pixel leaves no room for a rectangle, so a vertical line is drawn, and its hit
    // box is widened to one pixel.
    if (S == 1) f.Linie(x1, y, x1, basis);
    else f.Rechteck(x1, y, x2, basis);
    R.Balken.push_back({x1, y, S == 1 ? x1 + 1 : x2, basis, caption});
}

// Writes a value at its bar or point. Values of 0 get no label, nor do hidden series or charts
// drawn at less than 0.6 of their height.
void TZeichner::WertLabel(Integer count, Integer v, Integer seite) {
    if (faktor < 0.6 || leer || v <= 0 || !ZeigtSerie(seite)) return;
    TCanvas& k = f.K();
    k.Font().SetStyle(0);
    k.Font().SetColor(seite == 1 ? fa.wertBest : fa.wert);
    k.Brush().SetStyle(bsClear);
    const String t = Z(v);
    const Integer tw = f.TW(t);
    const Integer y = Hoehe(v);
    if (Linien()) {
        const Integer r = std::max(0, std::min(W(7, eFontFaktorHeight), S / 2 - 1));
        const Integer x = left + leftM + rnd(count * anzb * double(S)) + S;
        // On curves the worked value goes above its point and the confirmed value below, which
        // keeps the two apart when the points are close.
        if (seite == 0) f.Text(x - 2 - tw / 2, y - H - r, t);
        else if (u.neu) f.Text(x - S + tw / 2 + 2, y + r, t);
        else f.Text(x - 2 - tw / 2, y + r, t);
        return;
    }
    // The worked label ends 2 pixels before the border between both bars. In the new layout the
    // confirmed label begins 2 pixels after it; the classic layout aligns it to the right end of
    // the second slot.
    if (seite == 0) f.Text(Bar(count, 1, 0) - tw - 2, y - H, t);
    else if (u.neu) f.Text(Bar(count, 1, 0) + 2, y - H, t);
    else f.Text(Bar(count, 2, 0) - tw - 2, y - H, t);
}

void TZeichner::KategorieBand(Integer count, const String& name) {
    TCanvas& k = f.K();
    k.Font().SetStyle(fsBold);
    k.Font().SetColor(fa.achse);
    k.Brush().SetStyle(bsClear);
    const Integer tw = f.TW(name);
    // Centred on the border between the worked and the confirmed bar. The font is already bold at
    // this point, so the width is that of the drawn text.
    const Integer x = Bar(count, 1, 0) - tw / 2;
    if (x < endeRow1) return;  // would run into the name before
    f.Text(x, top + height - row1, name);
    endeRow1 = x + tw;
    k.Font().SetStyle(0);
}

// Writes up to two text rows below a time category. Each row remembers where its last text ended
// and drops a text that would run into it, so categories must come from left to right. An empty
// text leaves its row untouched.
void TZeichner::KategorieZeit(Integer count, const String& r1, const String& r2) {
    TCanvas& k = f.K();
    k.Font().SetColor(fa.achse);
    k.Brush().SetStyle(bsClear);
    const Integer ref1 = left + leftM + rnd(count * anzb * double(S)) + S;
    const Integer w1 = f.TW(r1);
    const Integer x1 = ref1 - w1 / 2;
    if (!r1.empty() && x1 > endeRow1) {
        f.Text(x1, top + height - row1, r1);
        endeRow1 = x1 + w1 + f.TW(u"  ");
        k.Pen().SetColor(fa.rahmen);
        f.Linie(ref1, top + height - row1, ref1, basis);
    }
    if (!r2.empty()) {
        // The second row starts at the left edge of its category because it names the larger unit
        // beginning there, such as the year above the months.
        const Integer x2 = left + leftM + rnd(count * anzb * double(S));
        if (x2 > endeRow2) {
            f.Text(x2, top + height - row2, r2);
            endeRow2 = x2 + f.TW(r2) + f.TW(u"  ");
            if (!u.neu) {
                k.Pen().SetColor(clBlue);
                f.Linie(x2, top + height - row2, x2, basis);
            }
        }
    }
}

// Draws bands or modes from the highest position down to 0. Positions without a worked value are
// left out, and the rest move together without gaps.
void TZeichner::ZeichneBand(bool mode) {
    const ToStatistiken& st = Statistiken();
    const String titel = u.neu ? st.GetStatString(R.StatWas, 6) + u" : " +
                                     Uebersetze(mode ? u"Anzahl pro Mode" : u"Anzahl pro Band")
                               : Uebersetze(mode ? u"Modeauswertung" : u"Bandauswertung");
    const Integer kat = fkt.GetAnzWert(R);
    FitFlag(kat, false);
    // A confirmed bar occupies the second slot, so with fewer than two slots per category only the
    // frame is drawn.
    if (!Rahmen(titel, kat, false) || leer || anzb <= 1) return;
    const Integer letzte = mode ? kDiagrammModePositionen - 1 : kDiagrammBandPositionen - 1;
    auto wert = [&](Integer p, Integer seite, Integer mark) { return mode ? R.Mode(p, seite, mark) : R.Band(p, seite, mark); };
    // The index equals the series number used in the loop below, and confirmation way s is read
    // with mark s - 1.
    const String endung[5] = {Uebersetze(u"gearbeitet"), Uebersetze(u"bestätigt"), Uebersetze(u"bestätigt (QSL-Karte)"),
                              Uebersetze(u"bestätigt (eQSL)"), Uebersetze(u"bestätigt (LotW)")};
    Integer count = 0;
    for (Integer p = letzte; p >= 0; --p) {
        if (wert(p, 0, 0) <= 0) continue;
        const String name = mode ? fkt.GetMode(R, p) : fkt.GetBand(R, p);
        Serie(0, count, wert(p, 0, 0), name + u" " + endung[0]);
        KategorieBand(count, name);
        Serie(1, count, wert(p, 1, 0), name + u" " + endung[1]);
        for (Integer s = 2; s <= 4; ++s) Serie(s, count, wert(p, 1, s - 1), name + u" " + endung[s]);
        ++count;
    }
    // The labels come in a second pass, so later bars cannot cover them. The pass has to skip the
    // same positions as the first one, or the labels would stand at the wrong bars.
    count = 0;
    for (Integer p = letzte; p >= 0; --p) {
        if (wert(p, 0, 0) <= 0) continue;
        WertLabel(count, wert(p, 0, 0), 0);
        WertLabel(count, wert(p, 1, 0), 1);
        ++count;
    }
}

// Draws a course over time. Each category is a running period number from erstzeit to letztzeit,
// from which the axis texts are worked out according to the chosen unit.
void TZeichner::ZeichneZeit() {
    const ToStatistiken& st = Statistiken();
    String titel;
    if (R.DiagrammTyp == eDiagrammTypZeitNeu)
        titel = Uebersetze(u"Zeitablauf (nur neu gearbeitete " + st.GetStatString(u.fensterStatWas, 6) + u")");
    else if (R.DiagrammTyp == eDiagrammTypZeitKumm)
        titel = Uebersetze(u"Zeitablauf (" + st.GetStatString(u.fensterStatWas, 4) + u"-Treppe)");
    else
        titel = u.neu ? st.GetStatString(R.StatWas, 6) + u" : " + Uebersetze(u"Anzahl im Zeitverlauf")
                      : Uebersetze(u"Zeitablauf");
    const Integer kat = fkt.GetAnzWert(R);
    FitFlag(kat, false);
    if (!Rahmen(titel, kat, false) || leer || anzb <= 1) return;
    const String& z = R.Zeitraum;
    const String gearb = Uebersetze(u"gearbeitet"), best = Uebersetze(u"bestätigt");
    for (Integer k = 0; k <= R.letztzeit - R.erstzeit; ++k) {
        const Integer n = R.erstzeit + k;
        String r1, r2, cap;
        // Splits a running number into the unit and the larger unit around it. For months, 24291
        // is 2024 * 12 + 3, which gives "3" and the caption "3/2024". A remainder of 0 shows the
        // last unit, here 12. The larger unit goes to the second row only at unit 1.
        auto teil = [&](Integer mod, bool zeigeR2) {
            const Integer m = n % mod;
            r1 = m == 0 ? Z(mod) : Z(m);
            if (m == 1 || zeigeR2) r2 = Z(n / mod);
            cap = r1 + u"/" + Z(n / mod);
        };
        if (Ist(z, u"Monate")) teil(12, false);
        else if (Ist(z, u"Wochen")) teil(53, false);
        else if (Ist(z, u"Vierteljahre")) teil(4, false);
        else if (Ist(z, u"Stunden")) {
            const Integer m = n % 24;
            r1 = m == 0 ? u"24" : Z(m);
            const String tag = Dates().DateToDateString(n / 24, u"dd.mm.");
            if (m == 1) r2 = tag;
            cap = r1 + u"/" + tag;
        } else if (Ist(z, u"Tage")) {
            r1 = Dates().DateToDateString(n, u"dd");
            const String mm = Dates().DateToDateString(n, u"mm.yy");
            // The month is written only where it differs from the day before, so the second row is
            // not filled with repeats.
            if (mm != letzterRow2) r2 = mm;
            letzterRow2 = mm;
            cap = r1 + u"/" + mm;
        } else {
            r1 = Z(n);
            cap = r1;
        }
        KategorieZeit(k, r1, r2);
        // Axis text and slot follow k, but the stored value lies ZeitOffset lower: with an offset
        // of 5, slot 7 shows value 2.
        Serie(0, k, R.Zeit(k - R.ZeitOffset, 0), cap + u" " + gearb);
        Serie(1, k, R.Zeit(k - R.ZeitOffset, 1), cap + u" " + best);
    }
    // Unlike the band and mode charts, the time charts leave the value labels out when they do not
    // fit.
    if (fit)
        for (Integer k = 0; k <= R.letztzeit - R.erstzeit; ++k) {
            WertLabel(k, R.Zeit(k - R.ZeitOffset, 0), 0);
            WertLabel(k, R.Zeit(k - R.ZeitOffset, 1), 1);
        }
}

// Compares recurring periods, such as the months of a year, with values read directly by position
// and no offset.
void TZeichner::ZeichneZeitraum() {
    const String& z = R.Zeitraum;
    const String titel = u.neu ? Statistiken().GetStatString(R.StatWas, 6) + u" : " + Uebersetze(u"Anzahl/") + z
                               : Uebersetze(u"Zeitraumauswertung");
    const Integer kat = fkt.GetAnzWert(R);
    FitFlag(kat, true);
    if (!Rahmen(titel, kat, true) || leer || anzb <= 1) return;
    const bool jahre = Ist(z, u"Jahre");
    static const char16_t* monate[] = {u"Jan.", u"Feb.", u"März", u"April", u"Mai",  u"Juni",
                                       u"Juli", u"Aug.", u"Sept.", u"Okt.", u"Nov.", u"Dez."};
    static const char16_t* tage[] = {u"Mo", u"Di", u"Mi", u"Do", u"Fr", u"Sa", u"So"};
    static const char16_t* quartale[] = {u"I", u"II", u"III", u"IV"};
    const String gearb = Uebersetze(u"gearbeitet"), best = Uebersetze(u"bestätigt");
    TCanvas& k = f.K();
    // Years are grouped by their last digit and start at 0, the other units at 1. Subtracting von
    // puts the first position into slot 0 in both cases.
    const Integer von = jahre ? 0 : 1, bis = jahre ? kat - 1 : kat;
    for (Integer p = von; p <= bis; ++p) {
        const Integer count = p - von;
        String r1, achse, cap;
        // The upper limits on p keep the index inside the name tables. A position beyond them gets
        // no axis text, but its values are still drawn.
        if (Ist(z, u"Monate") && p <= 12) {
            r1 = Uebersetze(monate[p - 1]);
            achse = Uebersetze(u"Monate");
            cap = r1;
        } else if (Ist(z, u"Wochen")) {
            r1 = Z(p);
            achse = Uebersetze(u"Wochennummern");
            cap = Uebersetze(u"Woche") + u" " + r1;
        } else if (Ist(z, u"Vierteljahre") && p <= 4) {
            r1 = quartale[p - 1];
            achse = Uebersetze(u"Quartale");
            cap = r1 + u" " + Uebersetze(u"Quartal");
        } else if (jahre) {
            r1 = Z(p);
            achse = Uebersetze(u"Jahreszahlen mit der Endung") + u" \"1, 2 ,3 ...\"";
            cap = Uebersetze(u"Jahre mit Endung") + u" " + r1;
        } else if (Ist(z, u"Stunden")) {
            r1 = Z(p);
            achse = Uebersetze(u"Uhrzeit");
            cap = r1 + u" " + Uebersetze(u"Stunde");
        } else if ((Ist(z, u"Wochentage") || Ist(z, u"Tage")) && p <= 7) {
            r1 = Uebersetze(tage[p - 1]);
            achse = Uebersetze(u"Wochentage");
            cap = Uebersetze(u"Wochentag") + u" " + r1;
        }
        if (!r1.empty()) {
            k.Font().SetStyle(fsBold);
            // The second row is passed empty, which leaves it free for the axis name written once
            // at the right end.
            KategorieZeit(count, r1, String());
            if (count == 0 && !achse.empty()) {
                k.Font().SetColor(fa.achse);
                k.Brush().SetStyle(bsClear);
                f.Text(left + leftM + rnd(kat * anzb * double(S)) - f.TW(achse), top + height - row2, achse);
            }
            k.Font().SetStyle(0);
        }
        Serie(0, count, R.Zeit(p, 0), cap + u" " + gearb);
        Serie(1, count, R.Zeit(p, 1), cap + u" " + best);
    }
    if (fit)
        for (Integer p = von; p <= bis; ++p) {
            WertLabel(p - von, R.Zeit(p, 0), 0);
            WertLabel(p - von, R.Zeit(p, 1), 1);
        }
}

// Sets the measures the other methods share and starts the drawing for the chart kind; an unknown
// kind gives false. Otherwise the result tells whether a value scale existed or an empty chart was
// asked for.
bool TZeichner::Zeichne() {
    H = std::max(1, f.TH(u"8"));
    // The three layouts differ in height, but keep the same distances: the text rows start about
    // 0.5 H and 1.5 H below the baseline, and topM lies about one H below titelOff so that a label
    // fits above the highest bar. Changing botM means changing row1 and row2 as well.
    if (u.neu && u.uebersicht) {
        topM = rnd(1.5 * H), titelOff = rnd(0.5 * H), botM = 4 * H, row1 = rnd(3.5 * H), row2 = rnd(2.5 * H);
        leftM = 0, rightM = 0;
    } else if (u.neu) {
        topM = rnd(2.5 * H), titelOff = rnd(1.5 * H), botM = rnd(3.5 * H), row1 = 3 * H, row2 = 2 * H;
        leftM = 0, rightM = 20;
    } else {
        topM = rnd(2.5 * H), titelOff = rnd(1.5 * H), botM = rnd(2.5 * H), row1 = 2 * H, row2 = H;
        leftM = f.TW(u"88888888"), rightM = 20;
    }
    basis = top + height - botM;
    anzb = std::max(1, R.anzbalken);
    switch (R.DiagrammTyp) {
        case eDiagrammTypBand: ZeichneBand(false); break;
        case eDiagrammTypMode: ZeichneBand(true); break;
        case eDiagrammTypZeitAlle:
        case eDiagrammTypZeitNeu:
        case eDiagrammTypZeitKumm: ZeichneZeit(); break;
        case eDiagrammTypZeitraum: ZeichneZeitraum(); break;
        default: return false;
    }
    return ergebnis;
}

}  // namespace

// Finds the step between grid lines and their number. A maximum of 0 gives step 1 and no lines, so
// callers need no special case.
void DiagrammSkala(Integer geswert, bool neu, Integer& schritt, Integer& linien) {
    // A twentieth of the maximum, rounded up: 45 / 20 rounds to 2, 2 * 20 is less than 45, so the
    // step becomes 3 and the classic layout draws 15 lines.
    auto zwanzigstel = [&] {
        Integer s = rnd(geswert / 20.0);
        if (s * 20 < geswert) ++s;
        return s;
    };
    if (!neu) {
        schritt = std::max(1, zwanzigstel());
        linien = std::min<Integer>(20, geswert / schritt);
        return;
    }
    // Sorted from large to small, because the first threshold reached decides. A maximum of 750
    // meets 600 and gets step 25 with 30 lines; 950 meets 900 and gets step 50 with 19 lines.
    // Below 10 no entry matches, and the twentieth gives step 1.
    static const Integer stufen[][2] = {{900000, 50000}, {600000, 25000}, {100000, 10000}, {90000, 5000},
                                        {60000, 2500},   {10000, 1000},   {9000, 500},     {6000, 250},
                                        {1000, 100},     {900, 50},       {600, 25},       {100, 10},
                                        {60, 5},         {10, 2}};
    schritt = 0;
    for (const auto& s : stufen)
        if (geswert >= s[0]) {
            schritt = s[1];
            break;
        }
    if (schritt == 0) schritt = zwanzigstel();
    schritt = std::max(1, schritt);
    linien = geswert / schritt;
}

TColor DiagrammHintergrund(bool neu, bool uebersicht) {
    const ToSetupStatistikDiagramm& d = Setups().getStatistik()->Diagramm;
    if (!neu) return d.DiagrammHintergrundColorAlt_gc;
    TColor c = d.DHintergrundColor_gc;
    if (uebersicht && oLayout) c = LayoutObjekt().ColorSwitch_gc(c, u"Grid", u"Zelle");
    // The mask compares only the three colour bytes. In the night scheme this teal is replaced by
    // the general background colour; other colours stay.
    if ((c & 0xFFFFFF) == kTeal && Schema() == eFarbschemaNachtKV7)
        c = Setups().HintergrundColor_gc(true, eFarbschemaNo);
    return c;
}

// Paints the chart into the given rectangle of the canvas and fills R's hit boxes. The order
// matters: colours, background, copy of the background into the bitmap, chart, and finally the
// bitmap back onto the canvas.
bool ZeichneDiagrammGUI(TStatDiagrammRec& R, const TStatControlDiagrammFkt& fkt, TCanvas& canvas, Integer width,
                        Integer height, Integer left, Integer top, bool leer, double faktor,
                        const TDiagrammUmgebung& u) {
    Statistiken().GlobReportStop = false;
    ToSetupStatistik& st = *Setups().getStatistik();
    // Axis texts in the background's colour would be invisible, so the chart settings are reset
    // before any colour is read from them.
    if (st.Diagramm.DAchsenschriftColor_gc == st.Diagramm.DHintergrundColor_gc) Setups().ResetAllgStatistikDiagramm();
    const ToSetupStatistikDiagramm& d = st.Diagramm;
    TFarben fa{};
    fa.hg = DiagrammHintergrund(u.neu, u.uebersicht);
    const TColor kontrast = Grafik().GetColorSchwarzWeiss_gc(fa.hg, 0);
    // A colour of 0 counts as not set and is replaced by black or white, whichever suits the
    // background. As 0 is also plain black, a chosen black takes this path too. In the new
    // overview the contrast colour is used regardless of the settings.
    auto oder = [&](TColor c) { return (c == 0 || (u.neu && u.uebersicht)) ? kontrast : c; };
    fa.achse = oder(d.DAchsenschriftColor_gc);
    fa.rahmen = oder(d.DRahmenColor_gc);
    fa.wert = oder(d.DBalkenschriftColor_gc);
    fa.wertBest = fa.wert;
    if (u.neu && !u.uebersicht && oLayout && !LayoutObjekt().UseThemes()) fa.wertBest = RGB(0, 0, 255);
    fa.streifen = d.DHorizBalkenColorAlt_gc;
    fa.gearbeitet = Setups().FarbeStatEmpfang_gc;
    fa.bestaetigt = Setups().FarbeStatBestaetigt_gc;
    const auto& q = *Setups().getQSL();
    for (Integer i = 1; i <= 3; ++i) fa.qsl[i] = q.QSLfarbe_gc[i];
    // Background.
    bool bemalt = false;
    // In the overview the chart continues the page's pattern. When that was not painted, the plain
    // fill below takes over.
    if (u.neu && u.uebersicht && u.bild && oPaintFkt)
        bemalt = PaintFkt().Paint(ePaintPSeiten, u.muster, u.bild, &canvas, nullptr, nullptr, 0, 0);
    if (!bemalt) {
        canvas.Brush().SetStyle(bsSolid);
        canvas.Brush().SetColor(fa.hg);
        canvas.FillRect(Rect(left, top, left + width, top + height));
    }
    std::unique_ptr<TqkBitmap32> bmp;
    // Only curves of the new layout go through the bitmap, for its blended lines; bars and the
    // classic layout draw straight onto the canvas. An empty area is excluded, as no bitmap could
    // be made for it.
    if (u.neu && st.DiagrammLinien && R.DiagrammTyp != eDiagrammTypBand && R.DiagrammTyp != eDiagrammTypMode &&
        width > 0 && height > 0) {
        bmp = std::make_unique<TqkBitmap32>(u.bild ? u.bild : u.form);
        bmp->SetDrawMode(dmBlend);
        bmp->SetSize(width, height);
        bmp->CheckChangePPI();
        // The background painted above is copied in first, so that the soft edges of the curves
        // blend with it and DrawTo brings it back unchanged. The font is copied too, since the
        // chart measures its texts on the bitmap's canvas.
        bmp->Canvas().CopyRect(Rect(0, 0, width, height), canvas, Rect(left, top, left + width, top + height));
        bmp->Canvas().Font().Assign(canvas.Font());
        bmp->Canvas().Brush().SetColor(canvas.Brush().Color());
    }
    TFlaeche flaeche(canvas, bmp.get(), bmp ? left : 0, bmp ? top : 0);
    TZeichner z(R, fkt, flaeche, width, height, left, top, leer, faktor, u, fa);
    const bool ok = z.Zeichne();
    if (bmp) bmp->DrawTo(canvas.Handle(), left, top);
    return ok;
}

// Gives the picture slightly rounded corners by marking pixels in a key colour and declaring it
// transparent. Drawing over the corners would undo the marks, so it belongs after the drawing. A
// missing or empty picture is left alone.
void EckenTransparent(TImage* bild) {
    if (!bild) return;
    TBitmap& b = bild->Picture().Bitmap();
    const Integer w = b.Width(), h = b.Height();
    if (w <= 0 || h <= 0) return;
    TCanvas& c = b.Canvas();
    // Marks five pixels per corner: the corner itself and two along each edge, with dx and dy
    // pointing inwards. At the upper right these are x = w-1, w-2 and w-3 in row 0, and rows 1 and
    // 2 at x = w-1.
    auto ecke = [&](Integer x, Integer y, Integer dx, Integer dy) {
        c.SetPixels(x, y, kDiagrammEckenFarbe);
        for (Integer i = 1; i <= 2; ++i) {
            c.SetPixels(x + i * dx, y, kDiagrammEckenFarbe);
            c.SetPixels(x, y + i * dy, kDiagrammEckenFarbe);
        }
    };
    ecke(0, 0, 1, 1);
    ecke(w - 1, 0, -1, 1);
    ecke(0, h - 1, 1, -1);
    ecke(w - 1, h - 1, -1, -1);
    // Transparency goes by colour, not by position, so a pixel inside the chart with exactly this
    // colour would become transparent as well.
    b.SetTransparentColor(kDiagrammEckenFarbe);
    b.SetTransparent(true);
    bild->SetTransparent(true);
}
