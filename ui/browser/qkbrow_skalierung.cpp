// Scaling of a record list: conversions on its form, character units, its zoom, grid fonts and
// default row heights, the row-spacing factor and the narrow-row lists, the maximised state, the
// owner-drawn items of its menus and the click handlers of the more, maximise and reset buttons.
#include "ui/browser/qkbrow.h"

#include "core/settings/setups.h"
#include "foundation/ssobject.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/grids.h"
#include "platform/vcl/messages.h"
#include "ui/widgets/qk_form.h"
#include "ui/widgets/qk_layout_dienste.h"
#include "ui/widgets/qk_mousedbgrid.h"
#include "ui/widgets/qk_paintdbctrlgrid.h"
#include "ui/widgets/winskal.h"

#include <cmath>

namespace {
// Turns the font and row settings and the list's own zoom FScale_ into fonts, row heights and
// pixel sizes. ScaleBrow stores a zoom and calls GridSetFontSettingsX, which settles name and
// size, sets the grids and only then measures the row height, because that depends on the font.
// Where the form or the settings are missing, fixed defaults take their place. The handlers at the
// end keep the maximised state, open the menu and empty the search field.
double FontSkal() { return oSetups ? oSetups->GetFontSkalFaktor() : 1.0; }
bool NurNeuLayout() { return oSetups ? oSetups->KV7Fkt(eKV7FktNurNeuLayout) : true; }
}  // namespace

Integer TqkBrow::Wert2ScreenX(Integer i, enumFontFaktor e) {
    TqkForm* f = GetSkalForm();
    return f ? f->Wert2ScreenX(i, e) : i;
}

// Gives a length as a multiple of the font size. Without a form it is worked out here: size 9
// times 1.5 is 13.5, rounded to 14. The control is not used.
Integer TqkBrow::RemFontX(double d, TControl*) {
    TqkForm* f = GetSkalForm();
    if (f) return f->RemFontX(d, nullptr);
    return static_cast<Integer>(std::lround((oSetups ? oSetups->GetFontSize() : 9) * d));
}

Integer TqkBrow::brZHoehe() {
    const Integer h = Canvas().TextHeight(u"X");
    return Winskal().Wert2ScreenX(h, GetSkalForm(), true, eFontFaktorHeight, nullptr);
}

Integer TqkBrow::brzBreite() {
    const Integer w = Canvas().TextWidth(u"X");
    return Winskal().Wert2ScreenX(w, GetSkalForm(), true, eFontFaktorWidth, nullptr);
}

// Column widths are reset before the font is set again with the new zoom. Size 0 makes
// GridSetFontSettingsX start from the configured size, so repeated zooming does not build on a
// size already zoomed.
void TqkBrow::ScaleBrow(double ascale) {
    FScale_ = ascale;
    if (BrowDBGridCtrl) BrowDBGridCtrl->GridResetColwidths();
    TqkMouseDBGrid* dg = BrowDBGridCtrl ? BrowDBGridCtrl->Grid : nullptr;
    GridSetFontSettingsX(dg ? dg->Font().Name() : String(), 0, dg ? dg->Font().Style() : 0);
    if (BrowDBListeCtrl && BrowDBListeCtrl->Grid) {
        bool resized = false;
        BrowDBListeCtrl->SetDBListeHeaderPanelGroesse(!BrowDBListeCtrl->headpanelklein, resized);
        // The data list is laid out again only if its header panel really changed size.
        if (resized) BrowDBListeCtrl->ResizeBrow();
    }
}

void TqkBrow::GridSetFontSettingsX(const String& fname, Integer fsize, TFontStyles) {
    try {
        // The zoom is a divisor below, so 0 is replaced by 1.
        if (FScale_ == 0) FScale_ = 1;
        TStringGrid* sg = BrowStringGridCtrl ? BrowStringGridCtrl->Grid : nullptr;
        TqkMouseDBGrid* dg = BrowDBGridCtrl ? BrowDBGridCtrl->Grid : nullptr;
        // Size 0 means the configured size without the font factor: 12 with a factor of 1.5 gives
        // 8.
        if (fsize == 0) fsize = static_cast<Integer>(std::lround((oSetups ? oSetups->GetFontSize() : 9) / FontSkal()));
        // Size -1 means the size now on the string grid's canvas, with font factor and zoom taken
        // out: 18 with 1.5 and 2 gives 6.
        if (fsize == -1 && sg) fsize = static_cast<Integer>(std::lround(sg->Canvas().Font().Size() / (FontSkal() * FScale_)));
        String name = fname;
        // An empty name means the configured font and "-" the one the database grid has now.
        // "Courier" in any case is replaced by "Courier New"; other names pass unchanged.
        if (name.empty())
            name = oSetups ? oSetups->GetFontName() : String(u"Segoe UI");
        else if (name == u"-")
            name = dg ? dg->Font().Name() : String(oSetups ? oSetups->GetFontName() : String(u"Segoe UI"));
        else if (oStrings && oStrings->AnsiUpperCase(name) == u"COURIER")
            name = u"Courier New";
        // The grids are always set with the plain style.
        GridSetFontSettingsalt(name, fsize, FScale_, 0);
        Integer zh = 0;
        if (sg) {
            TFont& cf = sg->Canvas().Font();
            // If the canvas still has another size than the grid, the height is measured with the
            // grid's size and the canvas gets its old size back. Otherwise the zoom is divided out
            // of the measured height: 30 at 1.5 gives 20.
            if (cf.Size() != sg->Font().Size()) {
                const Integer alt = cf.Size();
                cf.SetSize(sg->Font().Size());
                zh = sg->Canvas().TextHeight(u"X");
                cf.SetSize(alt);
            } else {
                zh = static_cast<Integer>(std::lround(sg->Canvas().TextHeight(u"X") / FScale_));
            }
        }
        // Without a string grid zh is still 0 here.
        GridSetDefaultRowHeightalt(zh, FScale_ / FontSkal());
    } catch (const std::exception& e) {
        // The grids keep what the steps before the failure set.
        ProtokolliereAusnahme(u"TqkBrow.GridSetFontSettingsX", Utf8ToString(e.what()));
    }
}

// Lists whose BrowID is named here take their row spacing from a setting of their own, see
// GetRowHeightFaktor.
bool TqkBrow::BrowHatEngeZeilen() const {
    switch (BrowID) {
    case 25: case 26: case 28: case 33: case 34: case 35: case 36: case 37: case 38: case 39:
    case 41: case 42: case 43: case 45: case 47: case 54: case 66: case 67: case 68: return true;
    default: return false;
    }
}

// Lists with narrow rows use their setting directly as index. The others know only 0 and 2, so
// they get 1.25, or 1.7 if wide spacing is on and the new layout applies. Without settings the
// index is 0; an index outside 0 to 3 gives 1.0.
double TqkBrow::GetRowHeightFaktor() const {
    Integer index = 0;
    if (oSetups) {
        const auto* l = oSetups->getLayout();
        if (BrowHatEngeZeilen())
            index = l->zeilenabstandAltUndLog;
        else
            index = l->zeilenabstandGrossAllg && NurNeuLayout() ? 2 : 0;
    }
    switch (index) {
    case 0: return 1.25;
    case 1: return 1.4;
    case 2: return 1.7;
    case 3: return 2.2;
    default: return 1.0;
    }
}

// Only the short layout and the three lists can be maximised, and only if InitBrowser was called
// with MitMax_.
bool TqkBrow::BrowMaxMoeglich() const {
    const bool layout = brLayout == ebrLayoutKurz || brLayout == ebrLayoutListe1 || brLayout == ebrLayoutListe2 ||
                        brLayout == ebrLayoutListe3;
    return layout && MitMax;
}

void TqkBrow::BrowMaxOnClick(TObject*) {
    // The button's state is taken over first, so the resizing and the handlers after it already
    // see the new value.
    browmax = btnFooterbrowmax->Down();
    if (brLayout != ebrLayoutLang) BrowDBListeCtrl->ResizeBrow();
    if (ExternSuchpanel) ExternSuchpanel->AnpassungMaxMin();
    if (OnDoBrowMax) OnDoBrowMax(this);
}

// Maximises from code: it presses the button itself and, unlike the click handler, does not call
// OnDoBrowMax.
void TqkBrow::Setbrowmax() {
    btnFooterbrowmax->SetDown(true);
    browmax = true;
    if (brLayout != ebrLayoutLang) BrowDBListeCtrl->ResizeBrow();
    if (ExternSuchpanel) ExternSuchpanel->AnpassungMaxMin();
}

// A Sender that is not a menu item is passed on as a null pointer by the cast.
void TqkBrow::MenuItemallgDrawItem(TObject* Sender, TCanvas& ACanvas, const TRect& ARect, bool Selected) {
    const TRect r = ARect;
    QkPopupZeichnen(dynamic_cast<TMenuItem*>(Sender), &ACanvas, r, Selected, GetSkalForm(), DatumZeichen);
}

void TqkBrow::MenuItemallgMeasureItem(TObject* Sender, TCanvas& ACanvas, Integer& Width, Integer& Height) {
    QkPopupMessen(dynamic_cast<TMenuItem*>(Sender), &ACanvas, Width, Height, GetSkalForm());
}

void TqkBrow::BrowWeitereOnClick(TObject*) {
    TPoint p{};
    // Popup expects screen coordinates, which is what GetCursorPos delivers, so nothing is
    // converted.
    GetCursorPos(p);
    menbrowweitere->Popup(p.X, p.Y);
}

void TqkBrow::SuchfeldResetOnClick(TObject*) {
    eFooterSuchFeld->SetText(u"");
    suchfeldtimerintervallgross = false;
    // The short interval of 10 milliseconds lets the timer react to the emptied field almost at
    // once.
    if (suchfeldtimer) suchfeldtimer->SetInterval(10);
}
