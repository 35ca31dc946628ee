/*
 * Places the entry window's fields from a table of design positions and stacks everything else on
 * the editor panel beneath them. LEEntwurfAnwenden handles the fields of the table first and
 * remembers them, then arranges the remaining edits in four columns, then the pages of further
 * fields, and finally the notes side by side. A running lower edge in design units carries from
 * one block to the next, so the order of the blocks fixes their place on the panel. Positions turn
 * into pixels only at the moment bounds are set. The small getters give out the table and its
 * dimensions in unscaled units.
 */
#include "entry/layout/le_entwurf.h"

#include "entry/window/logeingabe.h"
#include "foundation/dictionary.h"
#include "platform/gfx/graphics.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/stdctrls.h"
#include "ui/widgets/qk_edit.h"

#include <algorithm>

namespace {

// One unit more than the field height, so rows stay a unit apart: tops run 4, 25, 46, 67, 88, 109.
constexpr Integer kZeile = 21;
constexpr Integer kFeldHoehe = 20;

// The call field, for example, has its edit at left 48, top 4, 117 wide, and its label at left 4;
// the label's width is not stored but derived as 48 - 4 - 2 = 42.
const std::vector<TLEEntwurfFeld> kFelder = {
    {u"ecall", u"C&all", 1, 0, 48, 4, 117, 20, 0, 4},
    {u"eDate", u"&Datum", 2, 0, 48, 25, 117, 20, 1, 4},
    {u"eutcf", u"&UTC", 3, 0, 48, 46, 43, 20, 2, 4},
    {u"eutct", u"End", 11, 0, 121, 46, 43, 20, 29, 94},
    {u"ersts", u"RS&T s", 6, 0, 48, 67, 117, 20, 3, 4},
    {u"erstr", u"&RST r", 7, 0, 48, 88, 117, 20, 4, 4},
    {u"eRSTwkd", u"R w", 28, 0, 124, 88, 41, 20, 5, 96},
    {u"ename", u"&Name", 8, 0, 228, 4, 213, 20, 6, 172},
    {u"eqth", u"QTH", 21, 0, 228, 25, 213, 20, 7, 172},
    {u"eloc", u"&Loc", 15, 0, 228, 46, 80, 20, 8, 172},
    {u"efreq1", u"&Freq 1", 4, 0, 228, 67, 90, 20, 9, 172},
    {u"efreq2", u"Freq 2", 12, 0, 228, 88, 90, 20, 10, 172},
    {u"eMode", u"&Mode", 5, 0, 368, 46, 73, 20, 11, 322},
    {u"esat_", u"SAT", 13, 1, 368, 67, 73, 20, 12, 322},
    {u"eremarks", u"R&em.", 10, 0, 368, 88, 225, 20, 23, 322},
    {u"estate", u"US Staat", 27, 7, 368, 109, 49, 20, 25, 312},
    {u"eCounty", u"County", 25, 0, 472, 109, 121, 20, 26, 424},
    {u"edok_", u"D&OK", 18, 2, 508, 4, 85, 20, 13, 452},
    {u"edig", u"DIG", 34, 3, 508, 25, 85, 20, 14, 452},
    {u"eagcw", u"AGCW", 33, 4, 508, 46, 85, 20, 15, 452},
    {u"emf", u"MF", 36, 5, 508, 67, 85, 20, 16, 452},
    {u"eexcall", u"ExCall", 35, 6, 674, 4, 111, 20, 17, 600},
    {u"eIOTANr", u"&IOTA", 29, 7, 674, 25, 111, 20, 18, 600},
    {u"eqslvia", u"QSL &via", 30, 8, 674, 46, 111, 20, 19, 600},
    {u"especial", u"S&pezial", 19, 9, 674, 67, 111, 20, 20, 600},
    {u"eQSLw", u"&QSL s", 23, 0, 642, 88, 29, 20, 21, 600},
    {u"eqslr", u"r", 22, 0, 702, 88, 34, 20, 22, 690},
    {u"ecallrem", u"Call-Bem.", 37, 0, 72, 109, 229, 20, 24, 4},
    {u"estn", u"Stn", 46, 0, 632, 109, 41, 20, 27, 606},
    {u"epwr", u"Pwr", 14, 10, 728, 109, 57, 20, 28, 700},
    {u"checkok", u"", 0, 0, 742, 88, 44, 20, 99, 742},
};

// The rightmost control of the table ends at 742 + 44 = 786, which leaves a margin of 4.
constexpr Integer kBreite = 790;
// The block below the grid and the middle strip (top 133, height 112).
constexpr Integer kWeitereTop = 251;
// Caption, gap of 2 and edit take 58 + 2 + 129 = 189 of the 197, leaving 8 between columns.
constexpr Integer kSpalte = 197, kLabelBreite = 58, kEditBreite = 129;
// Room after a caption's text, and the widest a caption of the columns gets.
constexpr Integer kLabelLuft = 6, kLabelHoechst = 110;

// Walks the window's components and takes the first label that points at the control. Null is a
// normal result: placing then skips the label and its text width counts as 0.
TLabel* LabelVon(TLogEingabeAM& w, const TControl* e) {
    for (Integer i = 0; i < w.ComponentCount(); ++i)
        if (auto* l = dynamic_cast<TLabel*>(w.Components(i)); l && l->FocusControl() == e) return l;
    return nullptr;
}

}  // namespace

const std::vector<TLEEntwurfFeld>& LEEntwurfFelder() { return kFelder; }

Integer LEEntwurfBreite() { return kBreite; }

Integer LEEntwurfUntenTop() { return kWeitereTop; }

void LEEntwurfAnwenden(TLogEingabeAM& w) {
    auto* pe = dynamic_cast<TWinControl*>(w.FindComponent(u"panelEditor"));
    if (!pe) return;
    auto X = [&](Integer n) { return w.Wert2ScreenX(n, eFontFaktorWidth); };
    auto Y = [&](Integer n) { return w.Wert2ScreenX(n, eFontFaktorHeight); };
    auto platziere = [&](TControl* e, TLabel* l, Integer lx, Integer x, Integer y, Integer b, Integer h) {
        e->SetBounds(X(x), Y(y), X(b), Y(h));
        if (l) {
            // Automatic sizing has to be off before the bounds are set, or the label would shrink
            // back to its text and lose the row height it is centred in.
            l->SetAutoSize(false);
            l->SetLayout(tlCenter);
            l->SetBounds(X(lx), Y(y), X(x - lx - 2), Y(h));
        }
    };
    std::vector<TControl*> imRaster;
    for (const TLEEntwurfFeld& f : kFelder) {
        auto* e = dynamic_cast<TWinControl*>(w.FindComponent(f.Name));
        // A field that now sits on another parent keeps its place, tag and tab order here, and
        // does not enter the list of placed fields.
        if (!e || e->Parent() != pe) continue;
        imRaster.push_back(e);
        TLabel* l = LabelVon(w, e);
        platziere(e, l, f.LabelLeft, f.Left, f.Top, f.Width, f.Height);
        if (l) l->SetCaption(Uebersetze(f.Caption));
        e->SetTag(f.Tag);
        e->SetTabOrder(f.TabOrder);
        if (auto* q = dynamic_cast<TqkEdit*>(e)) q->SetTag2(f.Slot);
    }
    // The width of a caption's text in design units.
    auto textBreite = [&](TLabel* l) -> Integer {
        if (!l) return 0;
        TBitmap b;
        b.Canvas().Font().Assign(l->Font());
        String t = l->Caption();
        // The ampersand marks the shortcut key and is not drawn, so it must not count towards the
        // width.
        t.erase(std::remove(t.begin(), t.end(), u'&'), t.end());
        const Integer px = b.Canvas().TextWidth(t), hundert = std::max<Integer>(X(100), 1);
        // Converts pixels back to design units, rounding up so the text is not cut: 50 pixels at
        // 150 pixels per 100 units give 34. The lower bound of 1 on the divisor prevents a
        // division by zero.
        return (px * 100 + hundert - 1) / hundert;
    };
    // The rest of the editor's fields in columns below the grid, the pages of the further fields
    // below them (their fields in the same columns), then the note across. The captions of a
    // column share the width of its longest one; the edits take the rest of the column.
    auto spalten = [&](Integer top, const std::vector<TControl*>& felder) {
        // A column starts at the standard caption width and grows with its longest caption up to
        // the limit. A text of 70 units gives 76, and the edits of that column shrink from 129 to
        // 111, so its right edge stays put.
        Integer lb[4] = {kLabelBreite, kLabelBreite, kLabelBreite, kLabelBreite};
        for (size_t i = 0; i < felder.size(); ++i)
            lb[i % 4] = std::min(std::max(lb[i % 4], textBreite(LabelVon(w, felder[i])) + kLabelLuft), kLabelHoechst);
        Integer n = 0;
        for (TControl* c : felder) {
            // Fields fill row by row: index 5 lands in column 1, row 1, with its caption at 4 +
            // 197 = 201.
            const Integer spalte = n % 4, zeile = n / 4;
            const Integer lx = 4 + spalte * kSpalte;
            platziere(c, LabelVon(w, c), lx, lx + lb[spalte] + 2, top + zeile * kZeile,
                      kEditBreite + kLabelBreite - lb[spalte], kFeldHoehe);
            ++n;
        }
        // The height used, with a started row counted in full: five fields give 42, none give 0.
        return ((n + 3) / 4) * kZeile;
    };
    auto edits = [&](TWinControl* behaelter, bool ohneRaster) {
        std::vector<TControl*> r;
        for (Integer i = 0; i < behaelter->ControlCount(); ++i) {
            TControl* c = behaelter->Controls(i);
            if (ohneRaster && std::find(imRaster.begin(), imRaster.end(), c) != imRaster.end()) continue;
            // Hidden edits are left out, so they leave no hole in the columns.
            if (c->Visible() && dynamic_cast<TEdit*>(c)) r.push_back(c);
        }
        return r;
    };
    std::vector<TControl*> memos;
    std::vector<TWinControl*> seiten;
    for (Integer i = 0; i < pe->ControlCount(); ++i) {
        TControl* c = pe->Controls(i);
        if (dynamic_cast<TMemo*>(c)) memos.push_back(c);
        if (auto* p = dynamic_cast<TPanel*>(c); p && p->Visible() &&
            (p->Name() == u"scrolltabweitereLog" || p->Name() == u"paneltabweiterecallM" || p->Name() == u"paneltabweiterestation"))
            seiten.push_back(p);
    }
    Integer unten = kWeitereTop + spalten(kWeitereTop, edits(pe, true));
    for (TWinControl* seite : seiten) {
        // The fields are placed relative to their page, hence top 0; the page itself gets its
        // height only after its contents are laid out.
        Integer h = spalten(0, edits(seite, false));
        // A memo of a page (the station remark) below its fields.
        for (Integer i = 0; i < seite->ControlCount(); ++i)
            if (TControl* c = seite->Controls(i); dynamic_cast<TMemo*>(c)) {
                platziere(c, LabelVon(w, c), 4, 76, h, kBreite - 80, 2 * kFeldHoehe);
                h += 2 * kFeldHoehe + 4;
            }
        seite->SetBounds(0, Y(unten), X(kBreite), Y(h));
        unten += h;
    }
    unten += 4;
    // The notes side by side across.
    if (!memos.empty()) {
        // Two notes get 393 units each. The second starts at 397, its edit at 489 with a width of
        // 297, so it ends at 786 like the grid.
        const Integer breite = (kBreite - 4) / static_cast<Integer>(memos.size());
        for (size_t i = 0; i < memos.size(); ++i) {
            const Integer lx = 4 + static_cast<Integer>(i) * breite;
            platziere(memos[i], LabelVon(w, memos[i]), lx, lx + 92, unten, breite - 96, 3 * kFeldHoehe);
        }
    }
}
