/*
 * Draws and sizes a data grid whose wanted row height must survive layout changes.
 * SetDefaultRowheightalt stores that height in defaultrowheight_, and ColWidthsChanged and
 * ReSetDefaultRowHeightalt put it back when the grid has moved away from it; with 0 stored they
 * leave the heights alone. Painting goes through DrawCell, which marks the row in MouseRow as hot
 * and hands title cells to ZeichneTitel. The mouse methods wrap the base handling, so the order of
 * their steps around it matters.
 */
#include "ui/widgets/qk_mousedbgrid.h"

#include "foundation/ssobject.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/styles.h"
#include "ui/widgets/qk_brow_besitzer.h"
#include "ui/widgets/qk_form.h"
#include "ui/widgets/qk_nachbarn.h"

#include <algorithm>
#include <cmath>

TqkMouseDBGrid::TqkMouseDBGrid(TComponent* AOwner) : TDBGrid(AOwner) { KeineSenkrechteLeiste(); }

// The form named by the owner wins over the form the grid lies on; without either, the height
// stays an unscaled 32.
Integer TqkMouseDBGrid::H32() {
    TqkForm* f = nullptr;
    if (auto* b = dynamic_cast<IqkBrowGridBesitzer*>(Owner())) f = b->BrowSkalForm();
    if (!f) f = dynamic_cast<TqkForm*>(GetParentForm(this));
    return f ? f->Wert2ScreenX(32, false, eFontFaktorHeight) : 32;
}

// A change of width by one pixel and back: the grid lays itself out again.
void TqkMouseDBGrid::Anstossen() {
    SetWidth(Width() - 1);
    SetWidth(Width() + 1);
}

void TqkMouseDBGrid::SetDefaultRowheightalt(Integer i) {
    SetDefaultRowHeight(i);
    defaultrowheight_ = i;
    const Integer h = H32();
    if (RowHeights(0) != h) SetRowHeights(0, h);
    Anstossen();
}

void TqkMouseDBGrid::ReSetDefaultRowHeightalt() {
    if (defaultrowheight_ <= 0 || defaultrowheight_ == DefaultRowHeight()) return;
    SetDefaultRowHeight(defaultrowheight_);
    // Here the title row follows the row height instead of H32: 20 gives 24, and 22 gives 26.4,
    // rounded to 26.
    SetRowHeights(0, static_cast<Integer>(std::nearbyint(DefaultRowHeight() * 1.2)));
    Anstossen();
}

void TqkMouseDBGrid::ColWidthsChanged() {
    TDBGrid::ColWidthsChanged();
    if (nAnpassungDefaultrowheight) return;
    const bool aktiv = DataSource() && DataSource()->DataSet() && DataSource()->DataSet()->Active();
    if (!aktiv && Columns().State() != csCustomized) return;
    if (defaultrowheight_ <= 0 || defaultrowheight_ == DefaultRowHeight()) return;
    SetDefaultRowHeight(defaultrowheight_);
    const Integer h = H32();
    if (RowHeights(0) != h) SetRowHeights(0, h);
}

void TqkMouseDBGrid::MouseEnter() {
    if (Enabled()) TDBGrid::MouseEnter();
}

void TqkMouseDBGrid::MouseLeave() {
    if (Enabled()) TDBGrid::MouseLeave();
}

void TqkMouseDBGrid::MouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) {
    // The owner's handler first; the grid's own handling then runs without it, so it is not
    // called twice.
    TMouseEvent eigen = OnMouseDown;
    // Called outside the try and before the field is cleared, so an exception from it reaches the
    // caller with the handler still in place.
    if (eigen) eigen(this, Button, Shift, X, Y);
    OnMouseDown = nullptr;
    try {
        TDBGrid::MouseDown(Button, Shift, X, Y);
    } catch (const std::exception&) {
        ProtokolliereAusnahme(u"TqkMouseDBGrid.MouseDown");
    }
    // A handler assigned during the base handling stays; otherwise the saved one returns, also
    // after a logged exception.
    if (!OnMouseDown) OnMouseDown = eigen;
}

void TqkMouseDBGrid::MouseUp(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) {
    // Releasing after sizing a column or row is no click for the grid itself; the list still
    // hears of it. A release inside the shown cell editor is reported by the grid itself already.
    const bool gegroesst = SizingActive();
    TDBGrid::MouseUp(Button, Shift, X, Y);
    if (!gegroesst || Button != mbLeft || !OnCellClick) return;
    const TGridCoord c = MouseCoord(X, Y);
    if (c.X < 0 || c.Y < 0) return;
    const Integer i = SelectedIndex();
    // The click reports the selected column, not the one under the mouse; the mouse position only
    // has to hit a cell.
    if (i >= 0 && i < Columns().Count()) OnCellClick(Columns().Items(i));
}

void TqkMouseDBGrid::EditorShown() {
    TDBGrid::EditorShown();
    auto* b = dynamic_cast<IqkBrowGridBesitzer*>(Owner());
    TWinControl* feld = b ? b->EditorModusEdit() : nullptr;
    TInplaceEdit* e = InplaceEditor();
    if (!feld || !e) return;
    // The owner's edit field takes the in-place editor's place and size, moved down by the title
    // row less 2 pixels: top 40 and a title of 32 give 70.
    feld->SetBounds(e->Left(), e->Top() + RowHeights(0) - 2, e->Width(), e->Height());
}

// Takes only the vertical part away and leaves other settings as they are. The constructor and
// each Resize call it; a second call in a row changes nothing.
void TqkMouseDBGrid::KeineSenkrechteLeiste() {
    if (ScrollBars() == ssBoth) SetScrollBars(ssHorizontal);
    else if (ScrollBars() == ssVertical) SetScrollBars(ssNone);
}

void TqkMouseDBGrid::Resize() {
    TDBGrid::Resize();
    KeineSenkrechteLeiste();
}

void TqkMouseDBGrid::DrawCell(Integer ACol, Integer ARow, const TRect& Rect, TGridDrawState State) {
    if (ARow == MouseRow) State |= gdHotTrack;
    const Integer ind = (Options() & dgIndicator) ? 1 : 0;
    const bool titel = (Options() & dgTitles) && ARow == 0;
    if (titel && ACol >= ind) ZeichneTitel(ACol, Rect, State);
    else TDBGrid::DrawCell(ACol, ARow, Rect, State);
    const enumFarbschema fs = QkFarbschema();
    // With the indicator column shown, 2 is the second data column: the line separates titles, and
    // none stands before the first.
    if (titel && ACol >= 2 && (fs == eFarbschemaNachtKV7 || fs == eFarbschemaKontrastKV7)) {
        TCanvas& cv = Canvas();
        cv.Pen().SetStyle(psSolid);
        cv.Pen().SetWidth(1);
        cv.Pen().SetColor(QkColorSwitch(0x00C0C0C0, u"Edit", u"Hintergrund"));
        cv.MoveTo(Rect.Left, Rect.Top);
        cv.LineTo(Rect.Left, Rect.Bottom);
    }
}

void TqkMouseDBGrid::ZeichneTitel(Integer ACol, const TRect& Rect, TGridDrawState State) {
    TCanvas& cv = Canvas();
    if (DrawingStyle() == gdsGradient && Rect.Height() > 0) {
        const TColor a = ColorToRGB(GradientStartColor()), b = ColorToRGB(GradientEndColor());
        const Integer n = std::max<Integer>(1, Rect.Height() - 1);
        for (Integer y = Rect.Top; y < Rect.Bottom; ++y) {
            // Runs from 0 at the top row to 1 at the last one, which is why n is the height less
            // 1: at height 33, row 16 gives 0.5, and a channel going from 0 to 200 gets 100.
            const double t = double(y - Rect.Top) / n;
            auto kanal = [&](int s) {
                const int ca = (a >> s) & 0xFF, cb = (b >> s) & 0xFF;
                return static_cast<TColor>(std::lround(ca + (cb - ca) * t)) << s;
            };
            cv.Brush().SetStyle(bsSolid);
            cv.Brush().SetColor(kanal(0) | kanal(8) | kanal(16));
            cv.FillRect(::Rect(Rect.Left, y, Rect.Right, y + 1));
        }
    }
    const bool linien = (Options() & dgRowLines) && (Options() & dgColLines);
    if (linien && DrawingStyle() == gdsClassic && !TStyleManager::IsCustomStyleActive() && !(State & gdPressed)) {
        TRect r = Rect;
        DrawEdge(cv.Handle(), r, BDR_RAISEDINNER, BF_RECT);
    }
    const Integer ind = (Options() & dgIndicator) ? 1 : 0;
    // With the indicator shown, grid column 1 is entry 0 of Columns.
    const Integer i = ACol - ind;
    if (i < 0 || i >= Columns().Count()) return;
    TColumnTitle& t = Columns().Items(i)->Title();
    const Integer versatz = Rect.Height() / 4;
    cv.SetFont(Font());
    const Integer w = cv.TextWidth(t.Caption);
    // In a cell from 100 to 200, 32 high, a caption 40 wide starts at 157 right-aligned, 130
    // centred and 108 otherwise.
    const Integer x = t.Alignment == taRightJustify ? Rect.Right - 3 - w
                    : t.Alignment == taCenter       ? Rect.Left + (Rect.Width() - w) / 2
                                                    : Rect.Left + versatz;
    cv.Brush().SetStyle(bsClear);
    cv.SetClipRect(Rect);
    cv.TextOut(x, Rect.Top + versatz, t.Caption);
    cv.ResetClipRect();
}
