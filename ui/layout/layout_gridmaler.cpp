// Cells of the program's string grids and data grids, drawn for their owners: the header band of a
// string grid, its data cells (background, highlight bar, lines, mark picture, text with
// right-aligned numbers and fixed-width sub-columns) and the preparation of a data-grid cell.
#include "core/settings/setup_layout.h"
#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "platform/vcl/dbcgrids.h"
#include "platform/vcl/dbgrids.h"
#include "platform/vcl/listview.h"
#include "ui/layout/layout_basis.h"
#include "ui/layout/layout_farben_intern.h"
#include "ui/layout/layout_nachbarn.h"
#include "ui/widgets/qk_form.h"
#include "ui/widgets/winskal.h"

#include <algorithm>
#include <cmath>

using namespace kv::detail;

namespace {

// Where a cell is drawn. With the caller's cell buffer in the new layouts the cell keeps to what
// the buffer would carry over to the grid: its rectangle and the pixel column left of it, nothing
// below it. Those pixels are drawn straight onto the grid canvas: the grid paints into its own
// back buffer, so the way through the bitmap would only copy them once more.
struct TZelle {
    TCanvas* cv = nullptr;
    TRect R{};
    // Set when a cell buffer is passed in the new layouts. The painters then leave out the pixel
    // row below the cell.
    bool begrenzt = false;
};

// The buffer serves only as a switch: its presence limits the drawing, but nothing is painted into
// it.
TZelle Zelle(TCanvas& grid, const TRect& Rect, TBitmap* FBitmap, bool neu) { return TZelle{&grid, Rect, FBitmap && neu}; }

// Limits the canvas to r (within its present limits) for its lifetime when an is set.
class TZellClip {
public:
    // Cuts r with the present clip, so a wider limit set by the grid is never enlarged. With an
    // unset or an empty present clip nothing is changed, and the destructor then has nothing to
    // put back.
    TZellClip(TCanvas& cv, const TRect& r, bool an) : cv_(cv) {
        if (!an) return;
        alt_ = cv.ClipRect();
        if (alt_.IsEmpty()) return;
        an_ = true;
        cv.SetClipRect(TRect{std::max(r.Left, alt_.Left), std::max(r.Top, alt_.Top), std::min(r.Right, alt_.Right),
                             std::min(r.Bottom, alt_.Bottom)});
    }
    ~TZellClip() {
        if (an_) cv_.SetClipRect(alt_);
    }
    // A copy would put the old clip back a second time, possibly after someone else had set a new
    // one.
    TZellClip(const TZellClip&) = delete;
    TZellClip& operator=(const TZellClip&) = delete;

private:
    TCanvas& cv_;
    TRect alt_{};
    bool an_ = false;
};

void Verlauf(TCanvas& cv, TColor a, TColor b, Integer x1, Integer y1, Integer x2, Integer y2) {
    GrafikHelfer().ZeichneVerlauf(cv, a, b, x1, y1, x2, y2, gsVertical, gdDownRight, 1);
}

// A line without its end point. A solid one-pixel line along an axis is filled as a rectangle of
// the same pixels (far cheaper than stepping the line pixel by pixel); the brush stays as it was.
void Linie(TCanvas& cv, TColor c, TPenStyle st, Integer x1, Integer y1, Integer x2, Integer y2) {
    cv.Pen().SetStyle(st);
    cv.Pen().SetColor(c);
    if (st == psSolid && cv.Pen().Width() <= 1 && (x1 == x2 || y1 == y2)) {
        // From the start point up to, not including, the end point.
        const auto spanne = [](Integer a, Integer b) { return a <= b ? std::pair{a, b} : std::pair{b + 1, a + 1}; };
        const auto [ya, yb] = spanne(y1, y2);
        const auto [xa, xb] = spanne(x1, x2);
        const TRect r = x1 == x2 ? TRect{x1, ya, x1 + 1, yb} : TRect{xa, y1, xb, y1 + 1};
        const TColor alt = cv.Brush().Color();
        const TBrushStyle altStil = cv.Brush().Style();
        cv.Brush().SetStyle(bsSolid);
        cv.Brush().SetColor(c);
        cv.FillRect(r);
        cv.Brush().SetColor(alt);
        cv.Brush().SetStyle(altStil);
        // Leaves the pen where LineTo would have left it, so a caller that goes on drawing from
        // there sees no difference between the two ways.
        cv.MoveTo(x2, y2);
        return;
    }
    cv.MoveTo(x1, y1);
    cv.LineTo(x2, y2);
}

// The strip cache: a 2-pixel-wide gradient, its canvas font colour the tag of the colour it was
// made for. Made anew when tag or height differ.
template <class F>
void StreifenCache(TBitmap& v, TColor tag, Integer h, F zeichne) {
    // The width of 2 is part of the test, so a bitmap that has not been made into a strip yet is
    // not taken for one just because its font colour and height happen to agree.
    if (v.Canvas().Font().Color() == tag && v.Height() == h && v.Width() == 2) return;
    if (h < 1) return;
    v.SetSize(2, h);
    zeichne(v.Canvas());
    v.Canvas().Font().SetColor(tag);
}

// Looks at the grid's owner, not its parent. Null means the grid does not belong to a list, and
// callers then go without sub-columns and mark pictures.
IqkBrowLayout* Liste(TComponent* grid) { return grid ? dynamic_cast<IqkBrowLayout*>(grid->Owner()) : nullptr; }

bool Unterspalten(TComponent* grid) {
    IqkBrowLayout* b = Liste(grid);
    return b && (b->GetbrLayout() == ebrLayoutKurz || b->GetbrLayout() == ebrLayoutIcons);
}

// Accepts digits, commas and dots alone: "1.250,5" counts as a number, while "-3" and "12 m" do
// not and stay left-aligned. An empty text is not a number.
bool IstZahltext(const String& s) {
    if (s.empty()) return false;
    for (char16_t c : s)
        if (!((c >= u'0' && c <= u'9') || c == u',' || c == u'.')) return false;
    return true;
}

// Tabs and other control characters count as blank too, since anything up to the space character
// does.
bool Leer(const String& s) {
    for (char16_t c : s)
        if (c > u' ') return false;
    return true;
}

// The column of a grid that shows the band: its title is the dictionary's "Band".
bool IstBandspalte(TStringGrid* grid, Integer acol) {
    // Without a fixed row there is no title to compare. The title is trimmed of spaces at both
    // ends before it is compared with the translated word.
    if (grid->FixedRows() < 1 || grid->RowCount() < 1) return false;
    String t = grid->Cells(acol, 0);
    while (!t.empty() && t.back() == u' ') t.pop_back();
    while (!t.empty() && t.front() == u' ') t.erase(0, 1);
    return t == Uebersetze(u"Band");
}

}  // namespace

Integer ToLayoutBasis::GridTextBreite(TCanvas& cv, const String& text) {
    const TFont& f = cv.Font();
    TTextBreiten& t = textBreiten_;
    // The stored widths hold for one font at a time, so a change of name, height, resolution or
    // style empties them; colour is left out because it does not alter a width. Grids that
    // alternate between fonts therefore measure anew at each change. More than 4096 texts also
    // empty the table, which keeps it from growing without end.
    if (t.hoehe != f.Height() || t.ppi != f.PixelsPerInch() || t.stil != f.Style() || t.name != f.Name() ||
        t.breite.size() > 4096) {
        t.breite.clear();
        t.name = f.Name();
        t.hoehe = f.Height();
        t.ppi = f.PixelsPerInch();
        t.stil = f.Style();
    }
    // try_emplace finds or adds the text in one step, and only a newly added one is measured.
    const auto [it, neu] = t.breite.try_emplace(text, 0);
    if (neu) it->second = cv.TextWidth(text);
    return it->second;
}

// Paints from back to front: fill, gradient, bottom line, title. In the new layouts it also
// changes the grid itself, taking its line options away and, with HoeheAuto, setting the height of
// row 0.
void ToLayoutBasis::ZeichneStringGridHeader(TStringGrid* grid, const TRect& Rect, Integer acol, double FScale,
                                            bool down, TBitmap* FBitmap, TBitmap* VBitmap, bool HoeheAuto) {
    if (!grid) return;
    const bool neu = layoutKv5() || layoutTS5();
    const double s = FScale * (oSetups ? oSetups->GetFontSkalFaktor() : 1.0);
    TCanvas& gc = grid->Canvas();
    const TZelle z = Zelle(gc, Rect, FBitmap, neu);
    TCanvas& cv = *z.cv;
    const TColor hg = oSetups ? oSetups->getLayout()->HGColorEingFenster_gc : TColor(0x02F7D2C0);
    TColor C = ColorSwitch_gc(hg, u"Grid", u"Header");
    cv.Brush().SetStyle(bsSolid);
    cv.Brush().SetColor(C);

    String titel = acol < grid->ColCount() && grid->RowCount() > 0 ? grid->Cells(acol, 0) : String();
    // In lists with sub-columns the titles right of the first data column stay blank. With one
    // fixed column, columns 0 and 1 keep their title and those from 2 on lose it.
    if (Unterspalten(grid) && acol > grid->FixedCols()) titel.clear();

    if (down) C = Prozent(hg, 50);
    Integer t = 0;
    TRect R = z.R;
    if (!neu) {
        cv.Brush().SetColor(C);
    } else {
        // The lines are drawn by hand in the new layouts. The test for goHorzLine makes the change
        // happen once; assigning options at each paint would risk asking the grid to repaint again
        // and again.
        if (grid->Options() & goHorzLine)
            grid->SetOptions(grid->Options() & ~(goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine));
        C = NurNeuLayout() ? ColorSwitch_gc(hg, u"Panel", u"Hintergrund") : ColorSwitch_gc(hg, u"Grid", u"Header");
        if (HoeheAuto) {
            auto* f = dynamic_cast<TqkForm*>(GetParentForm(grid));
            // The height is 32 or 24 design units times the scale: at 1.25 that makes 40 or 30
            // before the conversion to pixels. It is set only when it differs, because a changed
            // row height makes the grid paint once more.
            const Integer soll = Winskal().Wert2Screenalt2(f && f->Scaled(),
                                                           RundeGerade(s * (NurNeuLayout() ? 32 : 24)), f);
            if (grid->RowHeights(0) != soll) grid->SetRowHeights(0, soll);
        }
        if (!UseThemes()) cv.Brush().SetColor(Prozent(C, 50));
        // Widens the fill by the pixel column on the left and the row below, where the grid's own
        // lines would lie. For a limited cell the row below is cut off again in the fill.
        R.Left -= 1;
        R.Bottom += 1;
        t = 3;
    }
    cv.FillRect(z.begrenzt ? TRect{R.Left, R.Top, R.Right, std::min(R.Bottom, Rect.Bottom)} : R);
    if (neu && !UseThemes()) {
        const TRect vor = R;
        // Takes the widening on the left and below back, so R covers the cell again, with its top
        // one pixel lower. The widened rectangle lives on in vor for the direct gradient.
        R = TRect{R.Left + 1, R.Top + 1, R.Right, R.Bottom - 1};
        TColor c1, c2, c3, c4;
        if (NurNeuLayout()) {
            // Four equal colours make the band flat, so the gradient code below serves this layout
            // without a branch of its own.
            c1 = c2 = c3 = c4 = ColorSwitch_gc(clBtnFace, u"Panel", u"Hintergrund");
        } else if (down) {
            c1 = Prozent(C, 60), c2 = Prozent(C, 50), c3 = Prozent(C, 20), c4 = C;
        } else {
            c1 = Prozent(C, 100), c2 = Prozent(C, 90), c3 = Prozent(C, 70), c4 = Prozent(C, 60);
        }
        const Integer h = Rect.Bottom - Rect.Top;
        if (!VBitmap) {
            // The second gradient runs down to the bottom of vor, one row below the cell, so a
            // limited cell needs the clip here. The stretched strip further down stays inside the
            // cell by its own rectangle.
            const TZellClip k(cv, TRect{Rect.Left - 1, Rect.Top, Rect.Right, Rect.Bottom}, z.begrenzt);
            Verlauf(cv, c1, c2, vor.Left + 1, vor.Top + 1, vor.Right - 1, vor.Bottom - 14);
            Verlauf(cv, c3, c4, vor.Left + 1, vor.Bottom - 13, vor.Right - 1, vor.Bottom);
        } else {
            StreifenCache(*VBitmap, C, h, [&](TCanvas& v) {
                // Two gradients meet 12 rows above the end and give the band its edge. At h = 24
                // the first covers 0 to 12 and the second is laid out to 26, so its final colour
                // is not quite reached within the strip.
                Verlauf(v, c1, c2, 0, 0, 2, h - 12);
                Verlauf(v, c3, c4, 0, h - 12, 2, h + 2);
            });
            cv.StretchDraw(TRect{R.Left + 1, R.Top + 1, R.Right - 1, R.Bottom - 1}, *VBitmap);
        }
        // The bottom line on the cell's last row (one row further down it would lie in the next
        // row, which paints over it, or outside the buffer).
        Linie(cv, Prozent(C, -10), psSolid, R.Left, R.Bottom - 1, R.Right, R.Bottom - 1);
    }

    const TBrushStyle altBrush = gc.Brush().Style();
    const TColor altFarbe = gc.Font().Color();
    // Drawn lightened (the new layout without a style), the text reads on the lightened band.
    const TColor grund = !neu || UseThemes() ? C
                         : NurNeuLayout()    ? ColorSwitch_gc(clBtnFace, u"Panel", u"Hintergrund")
                                             : Prozent(C, 60);
    // The contrast is judged against the colour that is really behind the text, which is why grund
    // follows the same cases as the painting above.
    TColor schrift = ColorSwitch_gc(Kontrastfarbe(grund), u"Grid", u"HeaderText");
    // The new layouts soften pure black to a very dark grey.
    if (schrift == 0 && neu) schrift = 0x111111;
    gc.Font().SetColor(schrift);
    gc.Brush().SetStyle(bsClear);
    // Clipped 2 pixels before the right edge, so a long title does not touch the next column. With
    // t the text starts 5 pixels below the top in the new layouts and 2 in the old one.
    gc.TextRect(TRect{Rect.Left, Rect.Top, Rect.Right - 2, Rect.Bottom}, Rect.Left + 3, Rect.Top + t + 2, titel);
    gc.Brush().SetStyle(altBrush);
    gc.Font().SetColor(altFarbe);
}

void ToLayoutBasis::ZeichneStringGridRow(TStringGrid* grid, const TRect& Rect, Integer arow, Integer acol,
                                         TBitmap* FBitmap, TBitmap* VBitmap, bool current, bool mouseover,
                                         bool mitrechtsbuendig) {
    // Rejects cells outside the grid before the cell text and object are read.
    if (!grid || acol < 0 || arow < 0 || acol >= grid->ColCount() || arow >= grid->RowCount()) return;
    const bool neu = layoutKv5() || layoutTS5();
    const enumFarbschema sch = Farbschema();
    TCanvas& gc = grid->Canvas();
    // Assigned only on a difference, so an unchanged font is not touched again for each cell.
    if (gc.Font().Size() != grid->Font().Size()) gc.Font().SetSize(grid->Font().Size());
    const TZelle z = Zelle(gc, Rect, FBitmap, neu);
    TCanvas& cv = *z.cv;
    const TRect R = z.R;

    String text = grid->Cells(acol, arow);
    const bool rechts = mitrechtsbuendig && IstZahltext(text);
    // The object slot serves as a flag here: the value 1 means marked. It is a number and not an
    // address, so it must not be dereferenced.
    const bool markiert = reinterpret_cast<std::uintptr_t>(grid->Objects(acol, arow)) == 1;

    // Start values for the row's colours and pen style, which GetColorsGridRowDB then works out
    // from the row's state. The text colour starts from the grid's font, not from the canvas,
    // where an earlier cell may have left another.
    TColor B = grid->Color(), rp = gc.Pen().Color(), sl = rp, wl = rp, F = grid->Font().Color();
    TPenStyle ps = gc.Pen().Style();
    GetColorsGridRowDB(current, mouseover, markiert, arow, B, rp, sl, wl, F, ps, false, false, 0, 0, 0, true);
    const bool hervor = current || mouseover || markiert;

    cv.Brush().SetStyle(bsSolid);
    cv.Brush().SetColor(B);
    // In the new layouts the fill also covers the pixel column on the left and, unless the cell is
    // limited, the row below.
    cv.FillRect(neu ? TRect{R.Left - 1, R.Top, R.Right, R.Bottom + (z.begrenzt ? 0 : 1)} : R);
    // The row's emptiness decides only whether a highlighted row other than row 1 gets its bar.
    auto leer = [&] {
        for (Integer c = 0; c < grid->ColCount(); ++c)
            if (!grid->Cells(c, arow).empty()) return false;
        return true;
    };
    // The conditions stand in this order so that the scan across the row's columns runs only for a
    // highlighted row other than row 1.
    if (neu && hervor && (arow == 1 || !leer())) {
        // The bar runs from Fb at the top to B at the bottom. Night schemes lighten by 5 percent
        // only, contrast schemes use B twice and so stay flat, and the others start 50 percent
        // lighter.
        const TColor Fb = Nachtschema(sch)                                                      ? Prozent(B, 5)
                          : sch == eFarbschemaKontrastKV5 || sch == eFarbschemaKontrastKV7 ? B
                                                                                             : Prozent(B, 50);
        const Integer h = Rect.Bottom - Rect.Top - 3;
        if (!VBitmap) {
            Verlauf(cv, Fb, B, R.Left, R.Top + 1, R.Right - 1, R.Bottom - 2);
        } else if (h > 0) {
            StreifenCache(*VBitmap, B, h, [&](TCanvas& v) { Verlauf(v, Fb, B, 0, 0, 2, h); });
            cv.StretchDraw(TRect{R.Left, R.Top + 1, R.Right, R.Bottom - 1}, *VBitmap);
        }
    }
    if (neu) {
        Linie(cv, sl, ps, R.Left, R.Top, R.Left, R.Bottom);
        // A highlighted row gets no line below, so its bar is not cut.
        if (!hervor) Linie(cv, wl, ps, R.Left, R.Bottom - 1, R.Right, R.Bottom - 1);
    } else if (GlobListenFarbe1 != 0) {
        // These lines lie just outside the cell. Row 1 gets none above it, since that one would
        // run along the header.
        if (arow != 1) Linie(cv, wl, ps, R.Left, R.Top - 1, R.Right, R.Top - 1);
        Linie(cv, wl, ps, R.Left, R.Bottom, R.Right, R.Bottom);
        Linie(cv, sl, ps, R.Left - 1, R.Top - 1, R.Left - 1, R.Bottom);
    }
    IqkBrowLayout* liste = Liste(grid);
    // Comes before the return for blank text, so a cell that shows only a picture still gets it.
    if (liste) liste->internselect_ZeichneImg(cv, R);

    if (Leer(text)) return;
    const TBrushStyle altBrush = gc.Brush().Style();
    const TFontStyles altStil = gc.Font().Style();
    const TColor altFarbe = gc.Font().Color();
    gc.Font().SetColor(F);
    // The band column writes the unknown band code "???" as the band it stands for.
    if (text == u"???" && IstBandspalte(grid, acol)) text = u"60m";
    gc.Brush().SetStyle(bsClear);
    const TRect clip{Rect.Left, Rect.Top, Rect.Right - 2, Rect.Bottom};
    const Integer y = Rect.Top + 2;
    if (Unterspalten(grid)) {
        // The text can carry column widths, counted in digits, as in "12[3]abc". With digits 7
        // pixels wide and numbers right-aligned, the field is 21 wide, "12" starts at 21 - 2 - 14
        // = 5 from the left edge, the next field begins at 22 and "abc" is written at 24.
        const Integer acht = GridTextBreite(gc, u"8");
        Integer x = Rect.Left;
        Integer ende = -1;  // end of the last field
        String rest = text;
        for (;;) {
            const std::size_t auf = rest.find(u'[');
            const std::size_t zu = auf == String::npos ? String::npos : rest.find(u']', auf);
            // An opening bracket that is never closed ends the splitting, and the remainder is
            // written as ordinary text.
            if (zu == String::npos) break;
            const String feld = rest.substr(0, auf);
            Integer n = 0;
            // Empty brackets and anything but digits between them give a width of 0. The number
            // stops growing once it has reached 10000, so it stays below 100000 and a long row of
            // digits cannot overflow it.
            bool zahl = zu > auf + 1;
            for (std::size_t i = auf + 1; i < zu && zahl; ++i) {
                if (rest[i] < u'0' || rest[i] > u'9') zahl = false;
                else if (n < 10000) n = n * 10 + (rest[i] - u'0');
            }
            if (!zahl) n = 0;
            const Integer breite = n * acht;
            // A field of width 0 is not written, and the next one starts one pixel further on.
            // This lets a text carry a part that is kept from view.
            if (n > 0) {
                const bool r = mitrechtsbuendig && IstZahltext(feld);
                const Integer fx = r ? x + breite - 2 - GridTextBreite(gc, feld) : x + 2;
                gc.TextRect(clip, fx, y, feld);
            }
            ende = x + breite;
            x = ende + 1;
            rest = rest.substr(zu + 1);
        }
        // Holds what follows the last width, or the whole text when it carries none.
        if (!rest.empty()) {
            const bool r = mitrechtsbuendig && IstZahltext(rest);
            const Integer fx = !r ? x + 2 : (ende >= 0 ? ende : Rect.Right) - 2 - GridTextBreite(gc, rest);
            gc.TextRect(clip, fx, y, rest);
        }
    } else {
        // A number ends 10 pixels before the right edge: in a cell from 0 to 100 a text 30 wide
        // starts at 60. Other text starts 2 pixels from the left.
        const Integer x = rechts ? Rect.Right - GridTextBreite(gc, text) - 10 : Rect.Left + 2;
        gc.TextRect(clip, x, y, text);
    }
    gc.Brush().SetStyle(altBrush);
    gc.Font().SetStyle(altStil);
    gc.Font().SetColor(altFarbe);
}

// Prepares a cell but does not write its text: background, lines and mark picture are drawn, and
// the canvas is left with the font and brush for the text that follows. Unlike
// ZeichneStringGridRow it therefore does not put the canvas settings back. List views and control
// grids get no more than a fill with their present brush.
void ToLayoutBasis::ZeichneDBGridRow(TObject* sender, const TRect& Rect, TBitmap* FBitmap, TBitmap* VBitmap,
                                     bool current, bool mouseover, TGridDrawState State, bool mitrechtsbuendig,
                                     bool fett, bool LE, bool LEGridmuster, TColor LEColor, TColor LEColor2,
                                     TColor LEGridColor, const String& Suchmarkierung) {
    (void)VBitmap, (void)mitrechtsbuendig, (void)Suchmarkierung;
    if (auto* lv = dynamic_cast<TListView*>(sender)) {
        lv->Canvas().FillRect(Rect);
        return;
    }
    if (auto* cg = dynamic_cast<TDBCtrlGrid*>(sender)) {
        // Filled only when the canvas already has a handle, so none is created just for this.
        if (cg->Canvas().HandleAllocated()) cg->Canvas().FillRect(Rect);
        return;
    }
    auto* grid = dynamic_cast<TDBGrid*>(sender);
    if (!grid) return;
    const bool neu = layoutKv5() || layoutTS5();
    const enumFarbschema sch = Farbschema();
    bool markiert = (State & (gdSelected | gdRowSelected)) != 0;
    // The selection list is asked only when neither the caller nor the draw state has marked the
    // row. An inactive dataset or an empty selection is ruled out first, because the look-up needs
    // the record's bookmark.
    if (!current && !markiert) {
        try {
            TDataSource* ds = grid->DataSource();
            TDataSet* d = ds ? ds->DataSet() : nullptr;
            if (d && d->Active() && grid->SelectedRows().Count() > 0)
                markiert = grid->SelectedRows().CurrentRowSelected();
        } catch (...) {
            // The painted row's bookmark could not be read: it draws as not marked.
        }
    }
    const Integer hoehe = Rect.Bottom - Rect.Top;
    // The row number comes from the position on screen, not from the dataset: top 40 at height 20
    // gives 2. It changes for a record when the grid scrolls, and a height of 0 gives row 0
    // instead of a division by zero.
    const Integer RowNr = hoehe > 0 ? Rect.Top / hoehe : 0;
    TCanvas& cv = grid->Canvas();
    // The text colour starts from the canvas font here, so a colour set before the call is what
    // GetColorsGridRowDB begins with.
    TColor B = grid->Color(), rp = cv.Pen().Color(), sl = rp, wl = rp, F = cv.Font().Color();
    TPenStyle ps = cv.Pen().Style();
    GetColorsGridRowDB(current, mouseover, markiert, RowNr, B, rp, sl, wl, F, ps, LE, LEGridmuster, LEColor, LEColor2,
                       LEGridColor, true);
    const bool hervor = current || mouseover || markiert;

    cv.Brush().SetStyle(bsSolid);
    cv.Brush().SetColor(B);
    if (neu && hervor) {
        cv.Pen().SetStyle(psSolid);
        cv.Pen().SetColor(rp);
        const bool breiter = NurNeuLayout() && sch == eFarbschemaNachtKV7;
        // Rectangle fills with B and draws its border in rp in one go. In the new night scheme it
        // reaches one pixel further to the right.
        cv.Rectangle(TRect{Rect.Left, Rect.Top, Rect.Right + (breiter ? 1 : 0), Rect.Bottom});
    } else if (!(NurNeuLayout() && B == grid->Color())) {
        cv.FillRect(neu ? TRect{Rect.Left - 1, Rect.Top, Rect.Right, Rect.Bottom + 1} : Rect);
    }
    if (neu) {
        Linie(cv, sl, ps, Rect.Left, Rect.Top, Rect.Left, Rect.Bottom);
        if (!hervor) Linie(cv, wl, ps, Rect.Left, Rect.Bottom - 1, Rect.Right, Rect.Bottom - 1);
    } else if (GlobListenFarbe1 != 0) {
        Linie(cv, wl, ps, Rect.Left, Rect.Top - 1, Rect.Right, Rect.Top - 1);
        Linie(cv, wl, ps, Rect.Left, Rect.Bottom, Rect.Right, Rect.Bottom);
        Linie(cv, sl, ps, Rect.Left - 1, Rect.Top - 1, Rect.Left - 1, Rect.Bottom);
    }
    if (IqkBrowLayout* liste = Liste(grid)) liste->internselect_ZeichneImg(cv, Rect);
    // A clear brush lets the text written afterwards stand on the painted row instead of on a
    // filled box.
    if (FBitmap && neu) cv.Brush().SetStyle(bsClear);
    cv.Font().SetColor(F);
    // Bold is added to the styles already set, so italics or underlining stay. It remains on the
    // canvas after the return, and nothing here takes it off for the next cell.
    if (fett || (oSetups && oSetups->getLayout()->Kontrast)) cv.Font().SetStyle(cv.Font().Style() | fsBold);
}
