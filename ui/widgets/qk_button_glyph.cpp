// TButtonGlyph: background, picture or glyph and caption of a button face. Prepared glyph cells
// live in lists shared by all painters, one per cell size, with slots that are given back.
#include "core/facade/program_facade.h"
#include "foundation/dictionary.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_form.h"
#include "ui/widgets/qk_nachbarn.h"
#include "ui/widgets/qk_paint.h"
#include "ui/widgets/winskal.h"

#include <cmath>
#include <vector>

namespace {

// One shared list of prepared cells of one size.
struct TGlyphList {
    TSize size;
    std::vector<std::unique_ptr<TBitmap>> slots;  // nullptr: free
    // Number of non-null slots. Hinzufuegen raises it and Invalidate lowers it; at 0 the list is
    // removed from the cache, so it must match the slots exactly.
    Integer belegt = 0;
};

// Owns the lists. Each list sits behind its own pointer, so a TGlyphList* from Liste stays valid
// while further lists are added, until Freigeben destroys that list.
struct TGlyphCache {
    std::vector<std::unique_ptr<TGlyphList>> lists;
    // Linear search by exact size. With anlegen false a missing size yields nullptr, which callers
    // that only look up or release must handle.
    TGlyphList* Liste(TSize s, bool anlegen) {
        for (auto& l : lists)
            if (l->size == s) return l.get();
        if (!anlegen) return nullptr;
        lists.push_back(std::make_unique<TGlyphList>());
        lists.back()->size = s;
        return lists.back().get();
    }
    // Destroys the list together with its bitmaps; the pointer passed in dangles afterwards. An
    // unknown pointer is ignored.
    void Freigeben(TGlyphList* l) {
        for (size_t i = 0; i < lists.size(); ++i)
            if (lists[i].get() == l) {
                lists.erase(lists.begin() + std::ptrdiff_t(i));
                return;
            }
    }
};

// Created by the first painter or by PrepareCell, and dropped by a painter's destructor once no
// list is left.
std::unique_ptr<TGlyphCache> gGlyphCache;

// Takes the lowest free slot and appends only when there is none. Existing entries are never
// shifted, because painters hold plain indexes into the list.
Integer Hinzufuegen(TGlyphList& l, std::unique_ptr<TBitmap> b) {
    ++l.belegt;
    for (size_t i = 0; i < l.slots.size(); ++i)
        if (!l.slots[i]) {
            l.slots[i] = std::move(b);
            return Integer(i);
        }
    l.slots.push_back(std::move(b));
    return Integer(l.slots.size() - 1);
}

// Resolves system colours to real RGB values, which the byte comparison in Gleich and the byte
// writes in Setze need.
TColor Rgb(TColor c) { return TColor(ColorToRGB(c)); }

// Pixels of a 32-bit scan line lie in the order blue, green, red, alpha; alpha is left out of the
// comparison.
bool Gleich(const Byte* p, TColor c) { return p[2] == GetRValue(c) && p[1] == GetGValue(c) && p[0] == GetBValue(c); }

void Setze(Byte* p, TColor c) {
    p[2] = GetRValue(c);
    p[1] = GetGValue(c);
    p[0] = GetBValue(c);
    p[3] = 255;
}

// True for captions ending in a blank and the filled down triangle. DrawCaption relies on exactly
// these two characters when it cuts them off.
bool EndetMitPfeil(const String& s) { return s.size() > 1 && s.size() >= 2 && s.compare(s.size() - 2, 2, u" \u25BC") == 0; }

// The search goes on behind the inserted text, so a replacement containing the searched text is
// not replaced again. alt must not be empty: it would match at every position and the loop would
// not end.
String ErsetzeAlle(String s, StringView alt, StringView neu) {
    size_t p = 0;
    while ((p = s.find(alt, p)) != String::npos) {
        s.replace(p, alt.size(), neu);
        p += neu.size();
    }
    return s;
}

// Yields nullptr for a null control and also when the parent form is not a TqkForm.
TqkForm* FormVon(const TControl* c) { return c ? dynamic_cast<TqkForm*>(GetParentForm(c)) : nullptr; }

}  // namespace

namespace kv::detail {

Integer GlyphZellenBelegt() {
    Integer n = 0;
    if (gGlyphCache)
        for (auto& l : gGlyphCache->lists) n += l->belegt;
    return n;
}

// Scales a width for the control's form; without oWinskal the value comes back unchanged.
Integer KnopfW(const TControl* c, Integer x) {
    TqkForm* f = FormVon(c);
    return oWinskal ? oWinskal->Wert2ScreenX(x, f, false, eFontFaktorWidth, nullptr) : x;
}

// Goes through Wert2ScreenX like KnopfW, but with the height factor, so vertical lengths must use
// this one.
Integer KnopfH(const TControl* c, Integer x) {
    TqkForm* f = FormVon(c);
    return oWinskal ? oWinskal->Wert2ScreenX(x, f, false, eFontFaktorHeight, nullptr) : x;
}

}  // namespace kv::detail

// ---------------------------------------------------------------------------------------------

TButtonGlyph::TButtonGlyph() : fOriginal(std::make_unique<TBitmap>()) {
    if (!gGlyphCache) gGlyphCache = std::make_unique<TGlyphCache>();
}

// The painter's own cells go back first, which may empty the last list. The cache may therefore
// vanish while other painters live, which is why the other methods test it for null and
// PrepareCell creates it anew.
TButtonGlyph::~TButtonGlyph() {
    Invalidate();
    if (gGlyphCache && gGlyphCache->lists.empty()) gGlyphCache.reset();
}

void TButtonGlyph::Changed() {
    if (OnChange) OnChange(nullptr);
}

// Gives this painter's cells back and marks every index as not prepared. It finds the list through
// fListSize, so it must run before that field changes. Cells of other painters in the same list
// stay, since the list goes only when belegt reaches 0.
void TButtonGlyph::Invalidate() {
    if (!gGlyphCache) return;
    TGlyphList* l = gGlyphCache->Liste(fListSize, false);
    for (Integer& i : fIndexs) {
        if (i >= 0 && l && size_t(i) < l->slots.size() && l->slots[size_t(i)]) {
            l->slots[size_t(i)].reset();
            --l->belegt;
        }
        i = -1;
    }
    if (l && l->belegt == 0) gGlyphCache->Freigeben(l);
}

// Replaces the bitmap and drops the image list, as a painter uses one source or the other. Cells
// made from the old bitmap are released first. An empty bitmap leaves the transparent colour and
// the picture count as they were.
void TButtonGlyph::SetGlyph(const TBitmap& b) {
    Invalidate();
    *fOriginal = b;
    fImages = nullptr;
    if (!b.Empty()) {
        fTransparentColor = b.TransparentColor();
        // The count is derived only when the width is a whole multiple of the height: 64 x 16
        // gives 4 pictures, 80 x 16 would give 5 and is taken as a single one. Otherwise the
        // previous count stays.
        if (b.Width() % b.Height() == 0) {
            Integer n = b.Width() / b.Height();
            fNumGlyphs = n >= 5 ? 1 : n;
        }
    }
    Changed();
}

void TButtonGlyph::SetNumGlyphs(Integer v) {
    // Limited to 1 to 4. A new count changes the cell width, so the prepared cells are released
    // before it is stored.
    v = std::clamp<Integer>(v, 1, 4);
    if (v == fNumGlyphs) return;
    Invalidate();
    fNumGlyphs = v;
    Changed();
}

void TButtonGlyph::SetImages(TCustomImageList* images) {
    if (images == fImages) return;
    fImages = images;
    // A list that is set displaces the bitmap and its cells; passing nullptr leaves the bitmap
    // alone.
    if (images && !fOriginal->Empty()) {
        Invalidate();
        *fOriginal = TBitmap();
    }
    Changed();
}

// The image list takes precedence if an index is set, then one picture of the bitmap strip. {0, 0}
// tells the layout that there is no glyph.
TSize TButtonGlyph::GlyphSize() const {
    if (fImages && ImageIndex != -1) return {fImages->Width(), fImages->Height()};
    if (!fOriginal->Empty()) return {fOriginal->Width() / fNumGlyphs, fOriginal->Height()};
    return {0, 0};
}

// The flags win over the state, and hot wins over deaktiviert. Pressed needs at least three
// pictures: with numGlyphs 2 and no flag set, bsDown gives the cell number of bsUp.
Integer TButtonGlyph::CellNummer(TButtonState state, bool deaktiviert, bool hot, Integer numGlyphs) {
    if (state == bsDown && numGlyphs < 3) state = bsUp;
    if (hot) return 2;
    if (deaktiviert) return 1;
    return Integer(state);
}

// Accepts the -1 of PrepareCell and answers nullptr. The bitmap belongs to the shared list and may
// be used only until the next Invalidate of this painter.
const TBitmap* TButtonGlyph::Cell(Integer index) const {
    if (!gGlyphCache || index < 0) return nullptr;
    TGlyphList* l = gGlyphCache->Liste(fListSize, false);
    if (!l || size_t(index) >= l->slots.size()) return nullptr;
    return l->slots[size_t(index)].get();
}

// Builds a cell on first use and returns its slot index from then on; -1 means there is no bitmap.
Integer TButtonGlyph::PrepareCell(TButtonState state, bool deaktiviert, bool hot) {
    if (fOriginal->Empty()) return -1;
    const Integer nr = CellNummer(state, deaktiviert, hot, fNumGlyphs);
    if (fIndexs[size_t(nr)] != -1) return fIndexs[size_t(nr)];
    const Integer w = fOriginal->Width() / fNumGlyphs, h = fOriginal->Height();
    if (!gGlyphCache) gGlyphCache = std::make_unique<TGlyphCache>();
    // Old cells must be released under the old size, so Invalidate comes before the assignment.
    // The list is fetched only afterwards, because Invalidate may destroy one.
    if (fListSize != TSize{w, h}) {
        Invalidate();
        fListSize = {w, h};
    }
    TGlyphList* l = gGlyphCache->Liste(fListSize, true);
    const Integer quelle = QuellZelle(nr);
    TBitmap src;
    // Works on a 32-bit copy: the loops below step four bytes per pixel, and the original keeps
    // its own format.
    src.Assign(*fOriginal);
    src.SetPixelFormat(pf32bit);
    auto zelle = std::make_unique<TBitmap>();
    zelle->SetPixelFormat(pf32bit);
    zelle->SetSize(w, h);
    const TColor tc = Rgb(fTransparentColor);
    const TColor hellFarbe = Rgb(clBtnHighlight), schattenFarbe = Rgb(clBtnShadow);
    // With a single picture there is none for the disabled state, so it is derived from the shape
    // of the normal one.
    if (nr == 1 && fNumGlyphs == 1) {
        // Embossed: the shape in the highlight colour one pixel down and right, the shadow on top.
        std::vector<bool> form(size_t(w * h), false);
        for (Integer y = 0; y < h; ++y) {
            const Byte* s = src.ScanLine(y);
            for (Integer x = 0; x < w; ++x) {
                const Byte* p = s + (x + quelle * w) * 4;
                // Weighted brightness from 0 to 255. Pixels below 192 that are not transparent
                // form the shape: mid grey (128, 128, 128) gives 128 and belongs to it, yellow
                // (255, 255, 0) gives 226 and does not.
                const Integer hell = (p[2] * 30 + p[1] * 59 + p[0] * 11) / 100;
                form[size_t(y * w + x)] = !Gleich(p, tc) && hell < 192;
            }
        }
        // Everything starts in the transparent colour, so whatever neither pass below touches
        // stays invisible.
        for (Integer y = 0; y < h; ++y) {
            Byte* d = zelle->ScanLine(y);
            for (Integer x = 0; x < w; ++x) Setze(d + x * 4, tc);
        }
        for (Integer y = 0; y < h; ++y)
            for (Integer x = 0; x < w; ++x)
                if (form[size_t(y * w + x)] && x + 1 < w && y + 1 < h) Setze(zelle->ScanLine(y + 1) + (x + 1) * 4, hellFarbe);
        // Runs after the highlight pass, so highlight survives only where the shifted shape sticks
        // out. For shape pixels (3,3) and (4,4) the highlight lands on (4,4) and (5,5); the shadow
        // then takes (4,4) back.
        for (Integer y = 0; y < h; ++y)
            for (Integer x = 0; x < w; ++x)
                if (form[size_t(y * w + x)]) Setze(zelle->ScanLine(y) + x * 4, schattenFarbe);
    } else {
        for (Integer y = 0; y < h; ++y) {
            const Byte* s = src.ScanLine(y);
            Byte* d = zelle->ScanLine(y);
            for (Integer x = 0; x < w; ++x) {
                const Byte* p = s + (x + quelle * w) * 4;
                Byte* q = d + x * 4;
                q[0] = p[0], q[1] = p[1], q[2] = p[2], q[3] = 255;
                // A supplied disabled picture is copied, but its pure white and grey follow the
                // system's highlight and shadow colours.
                if (nr == 1 && !Gleich(p, tc)) {
                    if (Gleich(p, clWhite)) Setze(q, hellFarbe);
                    else if (Gleich(p, clGray)) Setze(q, schattenFarbe);
                }
            }
        }
    }
    // Fixed mode makes exactly tc transparent instead of a colour taken from the bitmap itself.
    zelle->SetTransparentMode(tmFixed);
    zelle->SetTransparentColor(tc);
    zelle->SetTransparent(true);
    fIndexs[size_t(nr)] = Hinzufuegen(*l, std::move(zelle));
    return fIndexs[size_t(nr)];
}

// ---------------------------------------------------------------------------------------------
// Layout

void TButtonGlyph::BerechneLayout(TCanvas& canvas, const TRect& client, Integer d, const String& captionIn,
                                  TButtonLayout layout, Integer margin, Integer spacing, unsigned bidi,
                                  bool isDefault, bool mitMenue, bool nurMenue, TPoint& glyphPos, TRect& textRect) {
    // A bar in the caption means a line break. DrawCaption makes the same replacement, so the
    // measured and the drawn text have the same lines.
    const String caption = ErsetzeAlle(captionIn, u"|", u"\r\n");
    // Right-to-left text mirrors the horizontal layouts; top and bottom stay.
    if (bidi & DT_RIGHT) {
        if (layout == blGlyphLeft) layout = blGlyphRight;
        else if (layout == blGlyphRight) layout = blGlyphLeft;
    }
    Integer cx = client.Width(), cy = client.Height();
    const Integer menueBreite = nurMenue ? 12 : 17;
    // The menu strip is taken off the right, so glyph and caption are arranged in what remains.
    if (mitMenue) cx -= menueBreite;
    TSize g = GlyphSize();
    // Draw stores the scaled picture size here beforehand. It counts only when neither image list
    // nor bitmap supplies a size.
    if (g.cx == 0 && g.cy == 0 && bildGroesse_.cx > 0) g = bildGroesse_;
    const Integer gx = g.cx, gy = g.cy;
    Integer M = margin, Sp = spacing;
    Integer tx = 0, ty = 0;
    textRect = TRect{};
    if (!caption.empty()) {
        // Wrapping width beside the glyph. Margin and spacing may be -1 for automatic and then
        // count as 0 here.
        Integer breite = (layout == blGlyphLeft || layout == blGlyphRight) ? cx - gx - std::max(M, 0) - std::max(Sp, 0)
                                                                           : cx;
        if (mitMenue) breite = client.Width() - menueBreite;
        textRect = Rect(0, 0, std::max(breite, 0), 0);
        const TFontStyles alt = canvas.Font().Style();
        // Measured in bold because DrawCaption draws a default button in bold; otherwise the text
        // could outgrow its rectangle.
        if (isDefault) canvas.Font().SetStyle(alt | fsBold);
        DrawText(&canvas, caption, -1, textRect, DT_CALCRECT | DT_WORDBREAK | DT_VCENTER | DT_CENTER | bidi);
        canvas.Font().SetStyle(alt);
        tx = textRect.Width();
        ty = textRect.Height();
    }
    const bool waagrecht = layout == blGlyphLeft || layout == blGlyphRight;
    Integer gxPos = 0, gyPos = 0, txPos = 0, tyPos = 0;
    if (waagrecht) {
        // Centred across the layout direction, with an odd remainder rounded up: height 25 and
        // glyph 16 give 5.
        gyPos = (cy - gy + 1) / 2;
        tyPos = (cy - ty + 1) / 2;
    } else {
        gxPos = (cx - gx + 1) / 2;
        txPos = (cx - tx + 1) / 2;
    }
    // Spacing makes sense only between two things. This also turns an automatic spacing into 0, so
    // a lone glyph or caption is simply centred when the margin is automatic.
    if (tx == 0 || gx == 0) Sp = 0;
    // C, G and T are the button, glyph and text lengths along the layout direction, so the
    // formulas below serve both orientations.
    const Integer C = waagrecht ? cx : cy, G = waagrecht ? gx : gy, T = waagrecht ? tx : ty;
    if (M == -1) {
        if (Sp == -1) {
            // Three equal gaps: C 100, G 16 and T 54 leave 30, so margin and spacing become 10
            // each.
            M = Sp = (C - G - T) / 3;
        } else {
            // The pair is centred as a block: C 100, G 16, T 50 and spacing 4 leave 30, which
            // gives a margin of 15.
            M = (C - G - T - Sp + 1) / 2;
            // Picture over caption: when the two with their spacing are taller than the button
            // (a taller screen font), the spacing gives way first and neither starts above the top.
            if (!waagrecht && G + Sp + T > C) {
                // With C 50, G 32, T 16 and spacing 4 the pair needs 52, so the spacing shrinks to
                // 2 and the margin becomes 0. With C 40 both end at 0.
                Sp = std::max<Integer>(0, C - G - T);
                M = std::max<Integer>(0, (C - G - T - Sp + 1) / 2);
            }
        }
    } else if (Sp == -1) {
        // Centres the caption in the space the glyph leaves: C 100, M 4, G 16 and T 40 give 20
        // before and 20 after the text.
        Sp = (C - M - G - T) / 2;
    }
    switch (layout) {
    case blGlyphLeft:
        gxPos = M;
        txPos = M + gx + Sp;
        // Cuts the text rectangle at the usable right edge, so it does not reach into the menu
        // strip.
        if (txPos + tx > cx) tx = std::max(0, cx - txPos);
        break;
    case blGlyphRight:
        gxPos = cx - M - gx;
        txPos = gxPos - Sp - tx;
        break;
    case blGlyphTop:
        gyPos = M;
        tyPos = M + gy + Sp;
        break;
    case blGlyphBottom:
        gyPos = cy - M - gy;
        tyPos = gyPos - Sp - ty;
        break;
    }
    // d shifts glyph and caption by the same amount, so their relative position is kept.
    glyphPos = Point(gxPos + client.Left + d, gyPos + client.Top + d);
    textRect = Bounds(txPos + client.Left + d, tyPos + client.Top + d, tx, ty);
}

// ---------------------------------------------------------------------------------------------
// Drawing

TRect TButtonGlyph::Draw(TCanvas& canvas, const TRect& client, Integer d, const String& caption,
                         TButtonLayout layout, Integer margin, Integer spacing, TButtonState state, bool transparent,
                         unsigned bidi, bool isDefault, bool mitMenue, bool nurMenue, bool deaktiviert, bool hot,
                         bool keinWordbreak, const TGraphic* bild, enumButtonUntergrund untergrund,
                         TqkBitBtn* button) {
    TqkForm* form = FormVon(button);
    // With a button its form decides about enlargement, without one the screen resolution above 96
    // does.
    const bool gross = oWinskal && (button ? oWinskal->vergroessert(form) : oWinskal->getBildschirmAufloesungDC() > 96);
    if (bild && bild->Empty()) bild = nullptr;
    double f = 1;
    if (gross) {
        // Scaling 100 yields the factor with two decimals. At 150 a picture 20 wide beside a
        // caption is drawn with 1.5 * 0.7 = 1.05, so 21 wide, and the spacing grows by 6; without
        // a caption 1.5 * 0.9 makes it 27 wide.
        f = (oWinskal ? oWinskal->Wert2ScreenX(100, form, false, eFontFaktorWidth, nullptr) : 100) / 100.0;
        if (!caption.empty()) {
            f *= 0.7;
            if (bild) spacing += Integer(std::lround(f * 0.3 * bild->Width()));
        } else {
            f *= 0.9;
        }
    }
    // Must be set before the layout, which reads it. It is cleared without a picture, so the size
    // of an earlier one does not linger.
    bildGroesse_ = bild ? TSize{Integer(std::lround(f * bild->Width())), Integer(std::lround(f * bild->Height()))}
                        : TSize{0, 0};
    TPoint glyphPos;
    TRect textRect;
    BerechneLayout(canvas, client, d, caption, layout, margin, spacing, bidi, isDefault, mitMenue, nurMenue, glyphPos,
                   textRect);
    // If an enlarged glyph would start above the top, the layout is repeated with 10 less spacing.
    if (gross && glyphPos.Y < 1)
        BerechneLayout(canvas, client, d, caption, layout, margin, spacing - 10, bidi, isDefault, mitMenue, nurMenue,
                       glyphPos, textRect);
    const bool pfeil = ThemesEnabled && EndetMitPfeil(caption);
    // Stretches the rectangle almost to the right edge, because DrawCaption aligns the arrow to
    // its right side.
    if (pfeil) textRect.Right = (button ? button->Width() : client.Right) - 4;

    ZeichneUntergrund(canvas, client, untergrund, hot, button);

    if (bild) {
        canvas.Brush().SetStyle(bsClear);
        // The picture is centred in the bitmap's cell if there is one, otherwise in its own size.
        TSize box = !fOriginal->Empty() ? TSize{fOriginal->Width() / fNumGlyphs, fOriginal->Height()}
                                        : TSize{bild->Width(), bild->Height()};
        if (gross) {
            const Integer sw = Integer(std::lround(f * bild->Width())), sh = Integer(std::lround(f * bild->Height()));
            if (fOriginal->Empty()) box = {sw, sh};
            const Integer x = glyphPos.X + (box.cx - sw) / 2, y = glyphPos.Y + (box.cy - sh) / 2;
            canvas.StretchDraw(Bounds(x, y, sw, sh), *bild);
        } else {
            canvas.Draw(glyphPos.X + (box.cx - bild->Width()) / 2, glyphPos.Y + (box.cy - bild->Height()) / 2, *bild);
        }
    } else {
        DrawGlyph(canvas, glyphPos, state, transparent, deaktiviert, hot);
    }

    DrawCaption(canvas, caption, textRect, state, isDefault, keinWordbreak, button);

    // Draws a vertical line to the left of the arrow, only with both a click handler and a menu.
    // Unscaled, a button of 100 x 40 gets it at x 70 from y 5 to 30.
    if (pfeil && button && button->OnClick && button->qkMenue()) {
        const enumFarbschema s = QkFarbschema();
        if (s == eFarbschemaNachtKV7 || s == eFarbschemaKontrastKV7) {
            const TColor altPen = canvas.Pen().Color();
            const Integer altBreite = canvas.Pen().Width();
            canvas.Pen().SetColor(hot ? clWhite : (s == eFarbschemaNachtKV7 ? TColor(0x02724A44) : TColor(0x02FFC9B7)));
            canvas.Pen().SetWidth(kv::detail::KnopfW(button, 1));
            const Integer x = button->Width() - kv::detail::KnopfW(button, 30);
            const Integer y1 = button->Height() - kv::detail::KnopfH(button, 5) - kv::detail::KnopfH(button, 30);
            const Integer y2 = button->Height() - kv::detail::KnopfH(button, 5) - kv::detail::KnopfH(button, 5);
            canvas.MoveTo(x, y1);
            canvas.LineTo(x, y2);
            canvas.Pen().SetColor(altPen);
            canvas.Pen().SetWidth(altBreite);
        }
    }
    return textRect;
}

void TButtonGlyph::DrawGlyph(TCanvas& canvas, const TPoint& pos, TButtonState state, bool transparent,
                             bool deaktiviert, bool hot) {
    if (fImages) {
        Integer idx = ImageIndex;
        // Each special index replaces the normal one only if it is set, and later lines win: a
        // pressed picture beats the hot one.
        if (hot && HotImageIndex != -1) idx = HotImageIndex;
        if (state == bsDisabled && DisabledImageIndex != -1) idx = DisabledImageIndex;
        if (state == bsDown && PressedImageIndex != -1) idx = PressedImageIndex;
        if (state == bsExclusive && SelectedImageIndex != -1) idx = SelectedImageIndex;
        if (!fImages->IsIndexAvailable(idx)) return;
        // The last argument is false only for a disabled button without its own disabled picture;
        // the list then draws the normal picture in its disabled look.
        fImages->Draw(canvas, pos.X, pos.Y, idx, !(state == bsDisabled && DisabledImageIndex == -1));
        return;
    }
    if (fOriginal->Empty()) return;
    const Integer idx = PrepareCell(state, deaktiviert, hot);
    const TBitmap* zelle = Cell(idx);
    if (!zelle) return;
    // Lays the face colour under the transparent pixels of the cell, except in the exclusive
    // state.
    if (!transparent && state != bsExclusive) FillRect(&canvas, Bounds(pos.X, pos.Y, zelle->Width(), zelle->Height()), clBtnFace);
    canvas.Draw(pos.X, pos.Y, *zelle);
}

void TButtonGlyph::DrawCaption(TCanvas& canvas, String caption, TRect textRect, TButtonState state, bool isDefault,
                               bool keinWordbreak, TqkBitBtn* button) {
    (void)button;
    caption = ErsetzeAlle(caption, u"|", u"\r\n");
    canvas.Brush().SetStyle(bsClear);
    const TFontStyles altStil = canvas.Font().Style();
    if (ThemesEnabled) {
        const bool systemStil = !Style || Style->IsSystemStyle();
        // A style's text colour is used only if the style supplies one. For a disabled button the
        // grey set afterwards wins.
        if (state == bsDisabled || (!systemStil && ThemeTextColor)) {
            TColor c = clNone;
            if (Style && Style->GetElementColor(ThemeDetails, ecTextColor, c) && c != clNone) canvas.Font().SetColor(c);
        }
        if (state == bsDisabled) canvas.Font().SetColor(clGray);
    }
    if (isDefault) canvas.Font().SetStyle(altStil | fsBold);
    const String datum = Uebersetze(u"Datum Esc");
    // The test for an empty translation is needed because an empty text is found in every caption.
    if (!datum.empty() && caption.find(datum) != String::npos) caption = ErsetzeAlle(caption, u"Esc", u"\u25BD");
    if (ThemesEnabled && EndetMitPfeil(caption)) {
        // Text and arrow are drawn separately: the text without its last two characters from the
        // left, the arrow in its own colour on the right.
        String vorn = caption.substr(0, caption.size() - 2);
        TRect r = textRect;
        DrawText(&canvas, vorn, -1, r, DT_LEFT | DT_TOP | (keinWordbreak ? 0u : unsigned(DT_WORDBREAK)));
        canvas.Font().SetColor(QkColorSwitch(canvas.Font().Color(), u"Edit", u"Text"));
        const String pfeil = u"\u25BC  ";
        TRect m = textRect;
        DrawText(&canvas, pfeil, -1, m, DT_CALCRECT | DT_BOTTOM | DT_RIGHT | DT_SINGLELINE);
        // Height left over beside the arrow. With 40 and an arrow of 16 the arrow moves down 24 to
        // the bottom with themes, or 12 to the middle without.
        const Integer rest = textRect.Height() - m.Height();
        textRect.Top += QkUseThemes() ? rest : rest / 2;
        DrawText(&canvas, pfeil, -1, textRect, DT_RIGHT | DT_TOP | DT_SINGLELINE);
    } else {
        const bool umbruch = !(keinWordbreak && ThemesEnabled);
        DrawText(&canvas, caption, -1, textRect, DT_CENTER | DT_TOP | (umbruch ? unsigned(DT_WORDBREAK) : 0u));
    }
    // Only the style is put back; a font colour set above stays on the canvas.
    canvas.Font().SetStyle(altStil);
}

void TButtonGlyph::ZeichneUntergrund(TCanvas& canvas, const TRect& client, enumButtonUntergrund untergrund, bool hot,
                                     TqkBitBtn* button) {
    if (untergrund == eButtonUntergrund__None || !button) return;
    const enumFarbschema schema = QkFarbschema();
    // Schemes that are neither rund nor dunkel show no separate hot background below.
    const bool rund = schema == eFarbschemaNo || schema == eFarbschemaBuntKV7;
    const bool dunkel = schema == eFarbschemaNachtKV7 || schema == eFarbschemaKontrastKV7;
    // On the main window: an owner that is no form, the main window's scaling form or not visible.
    auto aufHaupt = [](TComponent* o) {
        auto* f = dynamic_cast<TCustomForm*>(o);
        // A null owner also counts as the main window, since the cast then yields nullptr.
        return !f || (oProgrammFkt && f == oProgrammFkt->GetHauptSkalForm()) || !f->Visible();
    };
    TComponent* owner = button->Owner();
    bool haupt = aufHaupt(owner);
    // An embedded form part says nothing about the window it sits in, so its own owner is judged
    // instead.
    if (haupt && dynamic_cast<IqkBrowFormteil*>(owner)) haupt = aufHaupt(owner->Owner());
    auto muster = [&](enumPaintPanelMuster m) {
        if (PaintFkt().Paint(m, eThemaMusterIDNone, button, &canvas, nullptr, nullptr, 0, 0)) return;
        // A pattern that is not painted: the parent's colour.
        FillRect(&canvas, client, button->Parent() ? button->Parent()->Color() : clBtnFace);
    };
    const TColor altBrush = canvas.Brush().Color(), altPen = canvas.Pen().Color();
    const TBrushStyle altStil = canvas.Brush().Style();
    switch (untergrund) {
    case eButtonUntergrund_HWRestPSeiten:
        muster(haupt ? ePaintPHauptwin : (hot && rund ? ePaintPSeitenAbgerundetHell : ePaintPSeiten));
        break;
    case eButtonUntergrund_AllePSeitenhell: muster(ePaintPSeitenHell); break;
    case eButtonUntergrund_HWPseitenhellRestPSeiten:
        muster(haupt ? ePaintPSeitenHell : (hot && rund ? ePaintPSeitenAbgerundetHell : ePaintPSeiten));
        break;
    case eButtonUntergrund_AllPseiten:
        // The order matters: a hot button in a dark scheme paints nothing and keeps what is
        // already there, and only then does the night scheme fill with the button's colour.
        if (hot && rund) muster(ePaintPSeitenAbgerundetHell);
        else if (hot && dunkel) {
        } else if (schema == eFarbschemaNachtKV7) FillRect(&canvas, client, button->Color());
        else muster(ePaintPSeiten);
        break;
    case eButtonUntergrund_LoescheRahmen:
    case eButtonUntergrund_LoescheRahmenP:
        // While hot the frame stays visible.
        if (hot) break;
        if (untergrund == eButtonUntergrund_LoescheRahmen) {
            canvas.Brush().SetStyle(bsClear);
            canvas.Pen().SetColor(schema == eFarbschemaKontrastKV7 ? TColor(0x02F2F2F2)
                                                                  : QkColorSwitch(0xFFFFFF, u"Button", u"Hintergrund"));
        } else {
            canvas.Brush().SetColor(button->Color());
            canvas.Pen().SetColor(button->Color());
        }
        // Two nested rectangles cover a frame two pixels wide. With the clear brush only the
        // outlines are drawn; the other variant also fills the inside.
        canvas.Rectangle(1, 1, button->Width() - 1, button->Height() - 1);
        canvas.Rectangle(0, 0, button->Width(), button->Height());
        break;
    case eButtonUntergrund_PSeitenMODunkel:
        if (hot && rund) muster(ePaintPSeitenAbgerundet);
        else if (hot && dunkel) {
        } else if (schema == eFarbschemaNachtKV7) FillRect(&canvas, client, TColor(0x022F2222));
        else muster(ePaintPSeiten);
        break;
    default: break;
    }
    canvas.Brush().SetColor(altBrush);
    // The style is restored after the colour, because in the VCL setting a colour turns a clear
    // brush solid.
    canvas.Brush().SetStyle(altStil);
    canvas.Pen().SetColor(altPen);
}
