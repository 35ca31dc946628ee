// The data-aware panel grid.
#include "platform/vcl/dbcgrids.h"

#include <algorithm>
#include <cstdlib>

// Shows the rows buffered by a data link as a matrix of equal panels and turns keys, clicks and
// the wheel into cursor moves on that link. The link's buffer is kept at columns times rows, so
// buffer row i belongs to panel i. Painting makes each buffered row the active record in turn,
// draws it into one shared bitmap, copies that to the panel's rectangle and puts the old active
// record back. Input moves the cursor through the link, and the link's notices handled here
// repaint the whole grid.
class TDBCtrlGrid::Link : public TDataLink {
public:
    explicit Link(TDBCtrlGrid* g) : g_(g) {}

protected:
    void ActiveChanged() override { g_->Invalidate(); }
    void DataSetChanged() override { g_->Invalidate(); }
    void RecordChanged(TField*) override { g_->Invalidate(); }
    void EditingChanged() override { g_->Invalidate(); }

private:
    TDBCtrlGrid* g_;
};

TDBCtrlGrid::TDBCtrlGrid(TComponent* AOwner)
    : TCustomControl(AOwner), link_(std::make_unique<Link>(this)), panel_(std::make_unique<TBitmap>()) {
    color_ = clBtnFace;
    SetTabStop(true);
    SetBounds(0, 0, 200, 216);
    Changed();
}

// The link holds a plain pointer back to the grid, so it goes first, while the other members still
// exist.
TDBCtrlGrid::~TDBCtrlGrid() { link_.reset(); }

TDataSource* TDBCtrlGrid::DataSource() const { return link_->DataSource(); }

void TDBCtrlGrid::SetDataSource(TDataSource* s) {
    link_->SetDataSource(s);
    Changed();
}

void TDBCtrlGrid::Changed() {
    // One buffered row per panel: the default 1 × 3 asks for 3 rows. Panel sizes do not matter
    // here, so their setters only repaint.
    link_->SetBufferCount(colCount_ * rowCount_);
    Invalidate();
}

void TDBCtrlGrid::SetColCount(Integer v) {
    colCount_ = std::max(1, v);
    Changed();
}

void TDBCtrlGrid::SetRowCount(Integer v) {
    rowCount_ = std::max(1, v);
    Changed();
}

void TDBCtrlGrid::SetPanelWidth(Integer v) {
    // PanelAt divides by the width and the height, so neither may become 0.
    panelWidth_ = std::max(1, v);
    Invalidate();
}

void TDBCtrlGrid::SetPanelHeight(Integer v) {
    panelHeight_ = std::max(1, v);
    Invalidate();
}

void TDBCtrlGrid::SetOrientation(TDBCtrlGridOrientation v) {
    orientation_ = v;
    Invalidate();
}

void TDBCtrlGrid::SetPanelBorder(TDBCtrlGridBorder v) {
    panelBorder_ = v;
    Invalidate();
}

void TDBCtrlGrid::SetShowFocus(bool v) {
    showFocus_ = v;
    Invalidate();
}

Integer TDBCtrlGrid::PanelCount() const { return link_->RecordCount(); }

Integer TDBCtrlGrid::PanelIndex() const {
    // Paint moves the link's active record from panel to panel, so a handler asking for the
    // current panel gets the one noted before the loop.
    if (painting_) return paintCurrent_;
    return link_->Active() ? link_->ActiveRecord() : 0;
}

void TDBCtrlGrid::SetPanelIndex(Integer i) {
    if (!link_->Active() || i < 0 || i >= PanelCount() || i == PanelIndex()) return;
    // The link moves by distance, not to a position: from panel 1 to panel 4 is MoveBy(3).
    link_->MoveBy(i - PanelIndex());
}

TRect TDBCtrlGrid::GetPanelRect(Integer index) const {
    if (index < 0 || index >= colCount_ * rowCount_) return TRect{};
    // With 2 columns and 3 rows, index 3 is column 1, row 1 when vertical (3 % 2, 3 / 2), but
    // column 1, row 0 when horizontal (3 / 3, 3 % 3).
    Integer col = orientation_ == goVertical ? index % colCount_ : index / rowCount_;
    Integer row = orientation_ == goVertical ? index / colCount_ : index % rowCount_;
    return Bounds(col * panelWidth_, row * panelHeight_, panelWidth_, panelHeight_);
}

Integer TDBCtrlGrid::PanelAt(Integer X, Integer Y) const {
    // Tested before dividing, as -5 / 200 is 0 and would hit the first column.
    if (X < 0 || Y < 0) return -1;
    Integer col = X / panelWidth_, row = Y / panelHeight_;
    if (col >= colCount_ || row >= rowCount_) return -1;
    return orientation_ == goVertical ? row * colCount_ + col : col * rowCount_ + row;
}

TCanvas& TDBCtrlGrid::Canvas() { return painting_ ? panel_->Canvas() : TCustomControl::Canvas(); }

// One line of panels: a row of them across (vertical), one panel (horizontal).
Integer TDBCtrlGrid::LineStep() const { return orientation_ == goVertical ? colCount_ : 1; }

void TDBCtrlGrid::PaintPanel(Integer Index) {
    if (OnPaintPanel) OnPaintPanel(this, Index);
}

void TDBCtrlGrid::PaintBackground(TCanvas& cv) {
    cv.Brush().SetStyle(bsSolid);
    cv.Brush().SetColor(color_);
    cv.FillRect(Rect(0, 0, width_, height_));
}

void TDBCtrlGrid::Paint() {
    TCanvas& cv = TCustomControl::Canvas();
    Integer shown = PanelCount();
    PaintBackground(cv);
    if (!link_->Active()) return;
    panel_->SetSize(panelWidth_, panelHeight_);
    Integer current = link_->ActiveRecord();
    paintCurrent_ = current;
    for (Integer i = 0; i < shown && i < colCount_ * rowCount_; ++i) {
        TRect r = GetPanelRect(i);
        TCanvas& pc = panel_->Canvas();
        // The bitmap serves all panels, so font, brush, pen and background are set anew before
        // each one; otherwise a handler's changes would show in the next panel.
        pc.SetFont(font_);
        pc.Brush().SetStyle(bsSolid);
        pc.Brush().SetColor(color_);
        pc.Pen().SetColor(clWindowText);
        pc.FillRect(Rect(0, 0, panelWidth_, panelHeight_));
        link_->SetActiveRecord(i);
        painting_ = true;
        try {
            PaintPanel(i);
        } catch (...) {
            // A throwing handler must not leave the link on the painted row or Canvas() on the
            // bitmap, so both are put back before the exception goes on.
            painting_ = false;
            link_->SetActiveRecord(current);
            throw;
        }
        painting_ = false;
        link_->SetActiveRecord(current);
        // The edge is drawn after the handler, so it lies over whatever the handler painted.
        if (panelBorder_ == gbRaised) {
            TRect b = Rect(0, 0, panelWidth_, panelHeight_);
            DrawEdge(&pc, b, EDGE_RAISED, BF_RECT);
        }
        cv.Draw(r.Left, r.Top, *panel_);
        if (showFocus_ && i == current && Focused()) {
            TRect f = r;
            f.Left += 2;
            f.Top += 2;
            f.Right -= 2;
            f.Bottom -= 2;
            cv.DrawFocusRect(f);
        }
    }
}

bool TDBCtrlGrid::WantsKey(Word Key) const {
    return Key == VK_UP || Key == VK_DOWN || Key == VK_LEFT || Key == VK_RIGHT;
}

void TDBCtrlGrid::KeyDown(Word& Key, TShiftState Shift) {
    TCustomControl::KeyDown(Key, Shift);
    TDataSet* ds = link_->Active() ? link_->DataSet() : nullptr;
    if (!ds || Key == 0) return;
    bool vertical = orientation_ == goVertical;
    // Distances in rows: with 2 columns and 3 rows, vertical gives 1 sideways and 2 up or down,
    // horizontal gives 3 and 1. A page is 6 either way.
    Integer across = vertical ? 1 : rowCount_;
    Integer down = vertical ? colCount_ : 1;
    Integer page = colCount_ * rowCount_;
    switch (Key) {
    case VK_UP: link_->MoveBy(-down); break;
    case VK_DOWN: link_->MoveBy(down); break;
    case VK_LEFT: link_->MoveBy(-across); break;
    case VK_RIGHT: link_->MoveBy(across); break;
    case VK_PRIOR: link_->MoveBy(-page); break;
    case VK_NEXT: link_->MoveBy(page); break;
    case VK_HOME:
        // Without Ctrl the key is left as it came, not set to 0 as a handled one.
        if (!(Shift & ssCtrl)) return;
        ds->First();
        break;
    case VK_END:
        if (!(Shift & ssCtrl)) return;
        ds->Last();
        break;
    default: return;
    }
    Key = 0;
}

void TDBCtrlGrid::MouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) {
    if (CanFocus() && !Focused()) SetFocus();
    Integer p = PanelAt(X, Y);
    // PanelAt also finds panels that have no row behind them, hence the second bound.
    if (Button == mbLeft && p >= 0 && p < PanelCount()) SetPanelIndex(p);
    TCustomControl::MouseDown(Button, Shift, X, Y);
}

bool TDBCtrlGrid::MouseWheel(TShiftState Shift, Integer WheelDelta, TPoint MousePos) {
    if (TCustomControl::MouseWheel(Shift, WheelDelta, MousePos)) return true;
    if (!link_->Active() || WheelDelta == 0) return false;
    // A notch is 120, and smaller turns count as one. A delta of -240 with 2 columns, vertical,
    // moves 2 * 2 = 4 rows forward.
    Integer steps = std::max(1, std::abs(WheelDelta) / 120) * LineStep();
    link_->MoveBy(WheelDelta > 0 ? -steps : steps);
    return true;
}
