// What the base form, the scaling engine and the painted panel need of the later parts of the
// widget library, the layout engine (subsystem 7) and the right-hand panels (subsystems 11, 12).
// Each later part fills its hook at start or implements the narrow interface on its control; until
// then the safe defaults answer (no themes, no title-bar colours, no panel, plain painting).
#pragma once

#include "core/facade/paint_type.h"
#include "core/settings/setup_layout.h"
#include "platform/vcl/controls.h"

#include <functional>
#include <memory>

class TDBGrid;
class TqkForm;
class TqkPaintPanel;
class TRechtsCtrlInterface;

struct TqkFormDienste {
    // ToLayoutBasis: colour scheme, themes, generation-5 layout. Defaults: the settings' scheme, no
    // themes, the settings' generation-5 switch.
    std::function<enumFarbschema()> Farbschema;
    std::function<bool()> UseThemes;
    std::function<bool()> layoutKv5;
    // ToLayoutBasis.SetTitleBarColors(form, haupt); default: nothing.
    std::function<void(TqkForm* f, bool haupt)> SetTitleBarColors;
    // ToLayoutBasis.CheckStyleKontrast(font, Listen); default: bold exactly when the bold-font or
    // the contrast setting is on.
    std::function<void(TFont& font, bool Listen)> CheckStyleKontrast;
    // ToLayoutBasis.AnpassungPixelsPerInch(form, b) and AnpassungButtonsKv5(form, form); default:
    // nothing.
    std::function<void(TqkForm* f, bool b)> AnpassungPixelsPerInch;
    std::function<void(TqkForm* f, TqkForm* f2)> AnpassungButtonsKv5;
    // ToLayoutBasis.ColorSwitch_gc(colour, element, part); default: the colour itself.
    std::function<TColor(TColor c, const String& element, const String& teil)> ColorSwitch_gc;
    // The right-hand panel of a form (TRechtsCtrlBasis.Create with the form as owner form); default:
    // none, and the form gets no panel.
    std::function<std::unique_ptr<TRechtsCtrlInterface>(TqkForm* f)> ErstelleRechtsCtrl;
    // TqkPaintFkt.Paint for a painted panel: true when it painted the pattern; default: false (the
    // panel paints itself as a plain panel).
    std::function<bool(TqkPaintPanel* p, TCanvas& canvas)> PaintPanel;
    // ToLayoutBasis.changefontdpi(control, font, size, height): moves the font to the control's
    // pixels per inch; default: QkChangeFontDpi's own rule below.
    std::function<void(TControl* c, TFont& font, Integer neufontsize, Integer neufontheight)> changefontdpi;
};

TqkFormDienste& QkFormDienste();

// The hooks with their defaults applied.
enumFarbschema QkFarbschema();
bool QkUseThemes();
bool QkLayoutKv5();
TColor QkColorSwitch(TColor c, const String& element, const String& teil);
void QkCheckStyleKontrast(TFont& font, bool Listen);
// The pixels per inch of a control: those of the base form it lies on (96 elsewhere).
Integer QkPixelsPerInch(const TControl* c);
// Moves the font to the control's pixels per inch (nothing when they match already); then the
// size in points neufontsize when above 0, else the height neufontheight when below 0, else the
// pixel height the font had, so that its text keeps its size on the screen.
void QkChangeFontDpi(TControl* c, TFont& font, Integer neufontsize, Integer neufontheight);

// Controls of later parts that the base form's walks treat specially.

// The record list TqkBrow.
class IqkBrowFormteil {
public:
    virtual ~IqkBrowFormteil() = default;
    // GridSetFontSettingsX("-", -1, no style): grid fonts and row height from the current grid font.
    virtual void GridFontsNeu() = 0;
    // Side-bar colours: caption and footer panel, every grid, grid title font and font.
    virtual void SetzeSeitenleistenFarben(TColor panelColor, TColor gridColor, TColor fontColor) = 0;
    // The data grid when the list has its data-grid controller and grid; none otherwise.
    virtual TDBGrid* DatenGrid() { return nullptr; }
    // Columns of the list's grid; a column's width in pixels (save false: the current width, 0 for
    // an index beyond the columns); setting a column's width in the data and the string grid.
    virtual Integer GridColCount() { return 0; }
    virtual Integer GridColWidths(Integer c, bool speichern, bool formSkaliert) {
        (void)c, (void)speichern, (void)formSkaliert;
        return 0;
    }
    virtual void GridSetColwidths(Integer c, Integer breite, bool ausSetup) { (void)c, (void)breite, (void)ausSetup; }
};

// The search box TqkSuchPanel: its Resize after a DPI change.
class IqkSuchPanelFormteil {
public:
    virtual ~IqkSuchPanelFormteil() = default;
    virtual void ResizeNachDpi() = 0;
};

// The painted tree view TqkPaintTreeview.
class IqkPaintTreeviewFormteil {
public:
    virtual ~IqkPaintTreeviewFormteil() = default;
    virtual void AfterDpiChange() = 0;
};

// The program's button TqkBitBtn: its greyed look while a child dialog is open (qkDeaktiviert);
// the button stays enabled.
class IqkBitBtnFormteil {
public:
    virtual ~IqkBitBtnFormteil() = default;
    virtual void SetqkDeaktiviert(bool v) = 0;
};
