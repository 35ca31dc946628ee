// The grid settings of a record list: painting mode and paint events, popup menu, columns and
// widths, fixed columns, border style, row heights, fonts and the cell under a point; and the
// narrow interfaces through which the base form, the scaling and the layout engine reach it.
#include "ui/browser/qkbrow.h"

#include "core/settings/setups.h"
#include "foundation/ssobject.h"
#include "platform/vcl/dbcgrids.h"
#include "platform/vcl/grids.h"
#include "platform/vcl/listview.h"
#include "ui/widgets/qk_form.h"
#include "ui/widgets/qk_mousedbgrid.h"
#include "ui/widgets/qk_paintdbctrlgrid.h"
#include "ui/widgets/winskal.h"

#include <cmath>

namespace {
// Without settings this is false, and the lists keep their own painting.
bool Blinde() { return oSetups && oSetups->getLayout()->Blinde; }
// The neutral factor 1.0 stands in when there are no settings, so the products and divisions below
// stay valid.
double FontSkal() { return oSetups ? oSetups->GetFontSkalFaktor() : 1.0; }
}  // namespace

TDBGrid* TqkBrow::DBGridDesDisplays() const { return BrowDBGridCtrl ? BrowDBGridCtrl->Grid : nullptr; }

// Under the Blinde setting the request is overruled and the grids always draw their cells
// themselves. Both grids are set whichever one is in use, so switching the type later needs no
// second call.
void TqkBrow::GridSetDefaultdrawing(bool b) {
    if (Blinde()) b = true;
    if (TStringGrid* g = BrowStringGridCtrl->Grid) g->SetDefaultDrawing(b);
    if (TDBGrid* g = DBGridDesDisplays()) g->SetDefaultDrawing(b);
}

void TqkBrow::GridsetOnDrawColumnCell(TDrawColumnCellEvent handler) {
    // Counterpart to the forced default drawing: under Blinde the event is cleared, so no custom
    // painting covers the standard cells.
    if (TDBGrid* g = DBGridDesDisplays()) g->OnDrawColumnCell = Blinde() ? TDrawColumnCellEvent{} : std::move(handler);
}

void TqkBrow::GridsetOnDrawDBListeUeberschrift(std::function<void()> handler) {
    if (BrowDBListeCtrl) BrowDBListeCtrl->OnGetueberschrift = std::move(handler);
}

void TqkBrow::GridsetOnDrawDBListeColors(std::function<void()> handler) {
    if (BrowDBListeCtrl) BrowDBListeCtrl->OnGetColors = std::move(handler);
}

// Sets the menu on the string grid, the data grid and the record list alike, as far as they exist;
// the list view is not touched here.
void TqkBrow::GridSetPopupMenue(TPopupMenu* m) {
    if (TStringGrid* g = BrowStringGridCtrl->Grid) g->SetPopupMenu(m);
    if (TDBGrid* g = DBGridDesDisplays()) g->SetPopupMenu(m);
    if (BrowDBListeCtrl->Grid) BrowDBListeCtrl->Grid->SetPopupMenu(m);
}

// Only the string grid is asked by type. The other types fall through to the data grid and give
// its column count, or 0 if there is none.
Integer TqkBrow::GridColCount() {
    if (getBrowTyp() == eBrowTypStringgrid) return BrowStringGridCtrl->Grid ? BrowStringGridCtrl->Grid->ColCount() : 0;
    TDBGrid* g = DBGridDesDisplays();
    return g ? g->Columns().Count() : 0;
}

// Gives the width in screen pixels, or with fuerSpeichern the width freed of all scaling, so that
// a stored value fits another screen or font setting. An index out of range, or a type without
// columns, gives 0.
Integer TqkBrow::GridColWidths(Integer index, bool fuerSpeichern, bool formskaliert) {
    Integer w = 0;
    const enumBrowTyp t = getBrowTyp();
    if (t == eBrowTypDBGrid) {
        TDBGrid* g = DBGridDesDisplays();
        if (g && index >= 0 && index < g->Columns().Count()) w = g->Columns().Items(index)->Width();
    } else if (t == eBrowTypStringgrid) {
        TStringGrid* g = BrowStringGridCtrl->Grid;
        if (g && index >= 0 && index < g->ColCount()) w = g->ColWidths(index);
    }
    // Guards the division below against zero; the corrected value stays in the member.
    if (FScale_ == 0) FScale_ = 1;
    if (!fuerSpeichern) return w;
    const Integer w1 = Winskal().Screen2Wertalt(formskaliert, w, GetSkalForm());
    // Divides out both factors: a converted width of 150 with FScale_ 1 and a font factor of 1.5
    // is stored as 100.
    return static_cast<Integer>(std::lround(w1 / (FScale_ * FontSkal())));
}

void TqkBrow::GridSetColwidths(Integer index, Integer width, bool ausLaden) { GridSetColwidths(index, width, ausLaden, false); }

// Sets the width in both grids where the index exists; an index out of range is ignored. The two
// flags have no influence here, so the shorter overload behaves the same.
void TqkBrow::GridSetColwidths(Integer index, Integer width, bool, bool) {
    if (BrowDBGridCtrl->Grid && index >= 0 && index < BrowDBGridCtrl->Grid->Columns().Count()) {
        TqkMouseDBGrid* g = BrowDBGridCtrl->Grid;
        // The flag is raised only while the width changes and then returns to its former value, so
        // a caller that had already raised it finds it still raised.
        const bool alt = g->nAnpassungDefaultrowheight;
        g->nAnpassungDefaultrowheight = true;
        g->Columns().Items(index)->SetWidth(width);
        g->nAnpassungDefaultrowheight = alt;
    }
    if (TStringGrid* g = BrowStringGridCtrl->Grid; g && index >= 0 && index < g->ColCount()) g->SetColWidths(index, width);
}

// The drawn grids of the platform have no frame of their own; the list view has one.
void TqkBrow::GridSetBorderstyle(TBorderStyle bs) {
    if (BrowListviewCtrl->TextListe) BrowListviewCtrl->TextListe->SetBorderStyle(bs);
}

Integer TqkBrow::GridFixedCols() {
    return getBrowTyp() == eBrowTypStringgrid && BrowStringGridCtrl->Grid ? BrowStringGridCtrl->Grid->FixedCols() : 0;
}

void TqkBrow::GridSetFixedCols(Integer i) {
    if (TStringGrid* g = BrowStringGridCtrl->Grid) g->SetFixedCols(i);
}

// Multiplies the height by the given factor, the font factor and the row factor: 20 with 1.5, 1
// and 1 gives 30. In the short and list layouts the record list also gets a height, measured from
// its font.
void TqkBrow::GridSetDefaultRowHeightalt(Integer ZH_skaliert, double SkalFaktor) {
    Integer h = static_cast<Integer>(std::lround(SkalFaktor * FontSkal() * GetRowHeightFaktor() * ZH_skaliert));
    TqkMouseDBGrid* dg = BrowDBGridCtrl->Grid;
    // Zero means no new height: the data grid's remembered height is used, or its current default
    // if none is remembered.
    if (ZH_skaliert == 0 && dg) h = dg->GetDefaultRowHeight_alt() != 0 ? dg->GetDefaultRowHeight_alt() : dg->DefaultRowHeight();
    if (TStringGrid* g = BrowStringGridCtrl->Grid) g->SetDefaultRowHeight(h);
    if (dg) dg->SetDefaultRowheightalt(h);
    if (brLayout == ebrLayoutKurz || brLayout == ebrLayoutListe1 || brLayout == ebrLayoutListe2 || brLayout == ebrLayoutListe3) {
        TqkForm* sf = GetSkalForm();
        // Without a form there is nothing to measure on. The two grids above already have their
        // height, and the record list keeps its own.
        if (!sf) return;
        // A throwaway label measures one line of text: it takes the list's font size and the
        // interface font, sizes itself to a single letter, and is deleted at the end of the block,
        // so it does not remain on the form.
        auto label = std::make_unique<TLabel>(sf);
        label->SetParent(sf);
        label->SetParentFont(true);
        if (BrowDBListeCtrl->Grid) label->Font().SetSize(BrowDBListeCtrl->Grid->Font().Size());
        if (oSetups) label->Font().SetName(oSetups->GetFontNameUI());
        label->SetAutoSize(true);
        label->SetCaption(u"X");
        // Converted back to unscaled units, because the factors are handed over separately in the
        // next call and would otherwise count twice.
        const Integer hoehe = sf->Screen2WertX(std::abs(label->Height()), false, eFontFaktorHeight);
        BrowDBListeCtrl->SetDefaultRowHeightFaktor(hoehe, SkalFaktor, GetRowHeightFaktor());
    }
}

// Scales the value once for the screen; font and row factors do not enter, unlike in
// GridSetDefaultRowHeightalt.
void TqkBrow::GridSetDefaultRowHeightFSalt(Integer i) {
    const Integer h = Wert2ScreenX(i, false, eFontFaktorHeight);
    if (TStringGrid* g = BrowStringGridCtrl->Grid) g->SetDefaultRowHeight(h);
    if (BrowDBGridCtrl->Grid) BrowDBGridCtrl->Grid->SetDefaultRowheightalt(h);
}

void TqkBrow::GridSetFontSettingsalt(const String& fname, Integer fsize, double fskal, TFontStyles fstyle) {
    fskal *= FontSkal();
    TqkMouseDBGrid* dg = BrowDBGridCtrl->Grid;
    // The data grid leads: without it, or while it has no columns, the fonts of the other grids
    // stay unchanged too.
    if (!dg || dg->ColCount() == 0) return;
    try {
        TqkForm* sf = GetSkalForm();
        // Rounded to whole points: size 10 with a factor of 1.25 is 12.5 and becomes 13.
        Integer n = static_cast<Integer>(std::lround(fsize * fskal));
        if (Winskal().SkalMode == eSkalModeWin10 && sf)
            n = Winskal().Wert2ScreenX(n, sf, true, eFontfaktorSchrift, nullptr);
        else
            n = Wert2ScreenX(n, false, eFontFaktorHeight);
        const Integer s = Winskal().Screen2Wertalt(sf && sf->Form_neuscaled, n, sf);
        const bool win10 = Winskal().SkalMode == eSkalModeWin10;
        // Evens out different resolutions of grid and font: size 12 with a grid at 120 and a font
        // at 96 pixels per inch becomes 15. In Win10 mode the size is taken as it is, and a font
        // without a resolution is left out of the division.
        auto pixelAngepasst = [&](TControl* grid, TFont& f) {
            if (win10) return s;
            const Integer gppi = QkPixelsPerInch(grid), fppi = f.PixelsPerInch();
            return gppi != fppi && fppi > 0 ? static_cast<Integer>(std::lround(s * double(gppi) / fppi)) : s;
        };
        // The size is written only when it differs. Name and style are written each time unless
        // nameNurWennAnders asks for the comparison there as well.
        auto setze = [&](TFont& f, Integer groesse, bool nameNurWennAnders) {
            if (!nameNurWennAnders || f.Name() != fname) f.SetName(fname);
            if (f.Size() != groesse) f.SetSize(groesse);
            if (!nameNurWennAnders || f.Style() != fstyle) f.SetStyle(fstyle);
        };
        setze(dg->Font(), pixelAngepasst(dg, dg->Font()), false);
        // The canvas has a font of its own, so it is set along with the grid's; otherwise custom
        // painting could use the old one.
        setze(dg->Canvas().Font(), pixelAngepasst(dg, dg->Canvas().Font()), false);
        if (TqkPaintDBCtrlGrid* lg = BrowDBListeCtrl->Grid) {
            setze(lg->Font(), s, false);
            setze(lg->Canvas().Font(), s, false);
        }
        BrowDBListeCtrl->SetHeaderFontName(fname);
        if (TStringGrid* g = BrowStringGridCtrl->Grid) {
            setze(g->Font(), pixelAngepasst(g, g->Font()), true);
            setze(g->Canvas().Font(), pixelAngepasst(dg, g->Canvas().Font()), false);
        }
        if (TqkPaintDBCtrlGrid* lg = BrowDBListeCtrl->Grid) setze(lg->Font(), s, false);
    } catch (const std::exception& e) {
        // Fonts set before the failure keep their values; the list goes on with them.
        ProtokolliereAusnahme(u"TqkBrow.GridSetFontSettingsalt", Utf8ToString(e.what()));
    }
}

// Fills acol and arow through the display in use. For the list view, or when the grid does not
// exist, both keep the caller's values, so they need a start value before the call.
void TqkBrow::GridMouseToCell(Integer x, Integer y, Integer& acol, Integer& arow) {
    switch (getBrowTyp()) {
    case eBrowTypStringgrid:
        if (BrowStringGridCtrl->Grid) BrowStringGridCtrl->Grid->MouseToCell(x, y, acol, arow);
        break;
    case eBrowTypDBGrid:
        if (BrowDBGridCtrl->Grid) BrowDBGridCtrl->Grid->MouseToCell(x, y, acol, arow);
        break;
    case eBrowTypDBliste:
        arow = BrowDBListeCtrl->getRefFromXY(x, y, false);
        // The record list has no columns, so a hit counts as column 0 and only the row comes from
        // the point.
        acol = 0;
        break;
    case eBrowTypListView: break;
    }
}

// ---------------------------------------------------------------------------------------------
// IqkBrowFormteil, IqkBrowLayout

void TqkBrow::GridFontsNeu() { GridSetFontSettingsX(u"-", -1, 0); }

// Colours caption and footer panels, then the controls of the string grid, data grid and record
// list, whichever is showing. Controls that do not exist are passed over, and the list view is not
// included.
void TqkBrow::SetzeSeitenleistenFarben(TColor panelColor, TColor gridColor, TColor fontColor) {
    CaptionPanel->SetColor(panelColor);
    FooterPanel->SetColor(panelColor);
    for (TControl* c : {BrowStringGridCtrl->DBControl(), BrowDBGridCtrl->DBControl(), BrowDBListeCtrl->DBControl()}) {
        if (!c) continue;
        c->SetColor(gridColor);
        c->Font().SetColor(fontColor);
    }
}

TDBGrid* TqkBrow::DatenGrid() { return DBGridDesDisplays(); }

// Hands out the grid's own font, not a copy: changes act on the grid directly, and the pointer is
// valid only as long as the grid lives. Callers must expect null when there is no data grid.
TFont* TqkBrow::GridAnzeigeFont() { return BrowDBGridCtrl->Grid ? &BrowDBGridCtrl->Grid->Font() : nullptr; }

TFont* TqkBrow::DatenListeFont() { return BrowDBListeCtrl->Grid ? &BrowDBListeCtrl->Grid->Font() : nullptr; }
