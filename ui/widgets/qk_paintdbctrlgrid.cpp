/*
 * Paints a record grid with a pattern behind its panels and marks the panel under the mouse. Paint
 * lets the base grid draw first, then adds the text for an empty result and the focus frames,
 * while PaintBackground fills the area outside the panels through a replaceable painter.
 * altFocusPanel links painting and mouse handling: Paint records the panel last found under the
 * mouse, and the mouse methods compare against it to decide what to repaint. Scheme and layout
 * checks decide whether the pattern applies at all.
 */
#include "ui/widgets/qk_paintdbctrlgrid.h"

#include "foundation/dictionary.h"
#include "platform/rtl/sysutils.h"
#include "ui/widgets/qk_brow_besitzer.h"
#include "ui/widgets/qk_edit_teile.h"
#include "ui/widgets/qk_form.h"
#include "ui/widgets/qk_nachbarn.h"
#include "ui/widgets/winskal.h"

#include <algorithm>

using kv::detail::QkKV7;
using kv::detail::QkTrace;

// One shared set of hooks, created on the first call. While its Paint is unset, MaleMuster falls
// back to the plain grid colour.
TqkMusterMalerDienste& QkMusterMaler() {
    static TqkMusterMalerDienste d;
    return d;
}

TqkPaintDBCtrlGrid::TqkPaintDBCtrlGrid(TComponent* AOwner) : TDBCtrlGrid(AOwner) {
    SetMessageHandler(CM_CHILDKEY, [this](TMessage& m) { CMChildKey(m); });
}

// Under eFarbschemaKV2 the call has no effect and the previous pattern stays stored. The contrast
// scheme turns the two page patterns into none.
void TqkPaintDBCtrlGrid::SetMuster(enumPaintPanelMuster Value) {
    const enumFarbschema fs = QkFarbschema();
    if (fs == eFarbschemaKV2) return;
    if (fs == eFarbschemaKontrastKV5 && (Value == ePaintPSeiten || Value == ePaintPSeitenHell)) Value = ePaintPNone;
    fMuster = Value;
    SetDoubleBuffered(true);
    Invalidate();
}

void TqkPaintDBCtrlGrid::SetThemaMusterID(enumThemaMusterID id) {
    if (!QkKV7(eKV7FktNurNeuLayout)) return;
    const enumFarbschema fs = QkFarbschema();
    if (fs == eFarbschemaKV2 || fs == eFarbschemaNachtKV5 || fs == eFarbschemaKontrastKV5 || fs == eFarbschemaKontrastKV7)
        return;
    // Does not invalidate, so the new id shows with the next repaint.
    ThemaMusterID = id;
}

void TqkPaintDBCtrlGrid::AddDrawIndex(Integer aindex) {
    if (ignorieredrawindex) return;
    // Stored one higher than the panel index, because 0 marks a free slot: panel 0 is kept as 1.
    // Duplicates are skipped, and when no slot is free the index is dropped.
    const Integer wert = aindex + 1;
    if (std::find(drawindex.begin(), drawindex.end(), wert) == drawindex.end()) {
        auto frei = std::find(drawindex.begin(), drawindex.end(), 0);
        if (frei != drawindex.end()) *frei = wert;
    }
    String s = u"TqkPaintDBCtrlGrid.AddDrawIndex: ";
    for (Integer v : drawindex)
        if (v != 0) s += u"," + IntToStr(v);
    QkTrace(s);
}

void TqkPaintDBCtrlGrid::LoescheDrawindexe() {
    drawindex.fill(0);
    QkTrace(u"TqkPaintDBCtrlGrid.LoescheDrawindexe ");
}

bool TqkPaintDBCtrlGrid::DrawIndexeVorhanden() {
    for (Integer v : drawindex)
        if (v != 0) {
            QkTrace(u"TqkPaintDBCtrlGrid.DrawIndexeVorhanden ");
            return true;
        }
    return false;
}

// Asks for the current cursor position instead of using a message's coordinates. Both edges count
// as inside, so where two panels share an edge at x = 100 the result holds both; it is empty if
// the position can't be read.
std::vector<Integer> TqkPaintDBCtrlGrid::PanelsUnterMaus() const {
    std::vector<Integer> r;
    TPoint p;
    if (!GetCursorPos(p)) return r;
    p = ScreenToClient(p);
    for (Integer i = 0; i < PanelCount(); ++i) {
        const TRect pr = GetPanelRect(i);
        if (p.X >= pr.Left && p.X <= pr.Right && p.Y >= pr.Top && p.Y <= pr.Bottom) r.push_back(i);
    }
    return r;
}

// The coordinates passed in are ignored. True means that the mouse is over a panel other than the
// one Paint recorded last.
bool TqkPaintDBCtrlGrid::CanDrawZeileUnterMouse(Integer, Integer) {
    for (Integer i : PanelsUnterMaus())
        if (i != altFocusPanel) return true;
    return false;
}

void TqkPaintDBCtrlGrid::DrawZeileUnterMouse(Integer, Integer) {
    for (Integer i : PanelsUnterMaus()) {
        if (i == altFocusPanel) continue;
        for (Integer v : drawindex)
            if (v != 0) {
                // Undoes the offset of AddDrawIndex: a stored 1 repaints panel 0. These panels are
                // repainted without erasing, the previously marked one with erasing, so that its
                // old focus frame goes. altFocusPanel itself changes in the next Paint.
                const TRect r = GetPanelRect(v - 1);
                InvalidateRect(Handle(), &r, false);
            }
        const TRect alt = GetPanelRect(altFocusPanel);
        InvalidateRect(Handle(), &alt, true);
    }
}

void TqkPaintDBCtrlGrid::CMChildKey(TMessage& m) {
    QkTrace(u"TqkPaintDBCtrlGrid.CMChildKey " + IntToStr(static_cast<Int64>(m.WParam)));
    if (OnKeyDown) {
        Word key = static_cast<Word>(m.WParam);
        TShiftState shift = 0;
        // A negative GetKeyState means that the key is held down.
        if (GetKeyState(VK_SHIFT) < 0) shift |= ssShift;
        if (GetKeyState(VK_MENU) < 0) shift |= ssAlt;
        if (GetKeyState(VK_CONTROL) < 0) shift |= ssCtrl;
        auto* kind = reinterpret_cast<TControl*>(m.LParam);
        OnKeyDown(kind ? static_cast<TObject*>(kind) : this, key, shift);
        // Hands the key back, so a handler that sets it to 0 is noticed by the sender. The result
        // is 1 even without a handler.
        m.WParam = key;
    }
    m.Result = 1;
}

void TqkPaintDBCtrlGrid::SetBounds(Integer ALeft, Integer ATop, Integer AWidth, Integer AHeight) {
    // This grid keeps no scroll bar: the whole width and height are room for panels.
    const Integer breite = std::max<Integer>(1, AWidth / std::max<Integer>(1, ColCount()));
    // The inner maximum prevents division by zero, the outer one keeps at least one row. With 640
    // × 500, 3 columns and a panel height of 120, panels become 213 wide in 4 rows; the pixel left
    // over is filled by PaintBackground.
    const Integer zeilen = std::max<Integer>(1, AHeight / std::max<Integer>(1, PanelHeight()));
    if (breite != PanelWidth() || zeilen != RowCount()) {
        SetPanelWidth(breite);
        SetRowCount(zeilen);
    }
    TDBCtrlGrid::SetBounds(ALeft, ATop, AWidth, AHeight);
}

bool TqkPaintDBCtrlGrid::MusterMalen() const {
    return fMuster != ePaintPNone && QkFarbschema() != eFarbschemaKV2 && QkKV7(eKV7FktNurNeuLayout);
}

bool TqkPaintDBCtrlGrid::Leer() const {
    TDataSource* s = DataSource();
    TDataSet* d = s ? s->DataSet() : nullptr;
    // A missing source or a closed data set does not count as empty, so no text appears before
    // data is open.
    return d && d->Active() && d->IsEmpty();
}

void TqkPaintDBCtrlGrid::MaleMuster(TCanvas& cv, const TRect& r) {
    // The hook must return true if it has painted; otherwise the rectangle is filled with the
    // grid's colour.
    if (QkMusterMaler().Paint && QkMusterMaler().Paint(fMuster, ThemaMusterID, this, cv, r)) return;
    cv.Brush().SetStyle(bsSolid);
    cv.Brush().SetColor(Color());
    cv.FillRect(r);
}

void TqkPaintDBCtrlGrid::PaintBackground(TCanvas& cv) {
    if (!MusterMalen()) {
        TDBCtrlGrid::PaintBackground(cv);
        return;
    }
    // Below the shown records, and the strip right of the columns.
    const Integer y0 = PanelCount() <= ColCount() ? 1 : GetPanelRect(PanelCount()).Top;
    // If the panels fit in one row, y0 is 1 and the fill covers the full height from 0.
    MaleMuster(cv, Rect(0, y0 - 1, Width(), Height()));
    if (Width() != ColCount() * PanelWidth()) MaleMuster(cv, Rect(ColCount() * PanelWidth(), 0, Width(), Height()));
}

void TqkPaintDBCtrlGrid::LeerText(TCanvas& cv) {
    // The text needs a grid of exactly one panel, besides an open data set without records.
    if (!Leer() || ColCount() * RowCount() != 1) return;
    const String text = Uebersetze(u"Keine Eintr\u00E4ge gefunden.");
    TFont f;
    if (auto* b = dynamic_cast<IqkBrowGridBesitzer*>(Owner())) {
        TqkForm* sf = b->BrowSkalForm();
        f.SetHeight(oWinskal ? oWinskal->Wert2ScreenX(24, sf, false, eFontFaktorNo, nullptr) : 24);
    }
    const TFont alt = cv.Font();
    cv.SetFont(f);
    // The page patterns cover the grid's own colour, so the text's grey is chosen against the
    // background colour from the settings.
    const TColor bezug = (fMuster == ePaintPSeiten || fMuster == ePaintPSeitenHell) && oSetups
                             ? oSetups->HintergrundColor_gc(true, eFarbschemaNo)
                             : Color();
    cv.Font().SetColor(kv::detail::QkSchwarzWeiss(bezug, 0) == clWhite ? TColor(0x00CCCCCC) : TColor(0x00999999));
    const Integer w = cv.TextWidth(text), h = cv.TextHeight(text);
    // Without the clear brush TextOut would paint a box over the pattern.
    cv.Brush().SetStyle(bsClear);
    cv.TextOut((Width() - w) / 2, (Height() - h) / 2, text);
    cv.SetFont(alt);
}

void TqkPaintDBCtrlGrid::Paint() {
    QkTrace(u"TqkPaintDBCtrlGrid.PaintWindow in", 1);
    if (Leer() && OnDrawueberschrift) OnDrawueberschrift();
    TCanvas& cv = Canvas();
    if (!MusterMalen()) {
        TDBCtrlGrid::Paint();
        LeerText(cv);
        const std::vector<Integer> unter = PanelsUnterMaus();
        // Records the last hit, as the loop at the end does, but draws no focus frame.
        if (!unter.empty()) altFocusPanel = unter.back();
        QkTrace(u"TqkPaintDBCtrlGrid.PaintWindow out");
        return;
    }
    struct Aus {
        ~Aus() { QkTrace(u"TqkPaintDBCtrlGrid.PaintWindow out", 2); }
    } aus;
    QkTrace(u"TqkPaintDBCtrlGrid.PaintWindow 2");
    TDBCtrlGrid::Paint();
    QkTrace(u"TqkPaintDBCtrlGrid.PaintWindow 3");
    LeerText(cv);
    for (Integer i : PanelsUnterMaus()) {
        // Has to follow the base painting, which would cover the frame. DrawFocusRect works by
        // XOR, so a second call on the same spot would remove it again.
        cv.DrawFocusRect(GetPanelRect(i));
        altFocusPanel = i;
    }
}
