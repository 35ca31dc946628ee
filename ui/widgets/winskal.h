// ToWinskal: how the program follows the screen resolution. It chooses the scaling mode once, tells
// the resolution that applies to a window, converts design units (pixels at 96 dpi) into screen
// pixels and back, and fits whole forms to their screen.
#pragma once

#include "core/facade/program_facade.h"
#include "platform/vcl/forms.h"

#include <functional>

class TqkForm;
class TCanvas;

enum enumSkalMode : Byte { eSkalModeNone, eSkalModeWin7, eSkalModeWin10 };

// DPI awareness of the process (dpi_awareness.h, unless the test seam below answers). With
// `anfordern` per-monitor awareness is requested first.
bool IsPerMonitorAware(bool anfordern);
bool IsSystemAware(bool anfordern);

class ToWinskal {
public:
    ToWinskal();
    ToWinskal(const ToWinskal&) = delete;
    ToWinskal& operator=(const ToWinskal&) = delete;

    Integer Bildschirmaufloesung = ScreenPixelsPerInch;
    enumSkalMode SkalMode = eSkalModeNone;
    bool GlobFontScaleVonWindows = true;

    void InitHighDPI();
    // The system resolution.
    Integer getBildschirmAufloesungDC();
    // The resolution that applies to the form (none: the system resolution).
    Integer getBildschirmAufloesung(TqkForm* f);
    bool vergroessert(TqkForm* f);
    // Called while a window is created; the caller assigns the result to Scaled.
    bool Skal10(TqkForm* f, bool ppianpassungwennaufhauptwin);
    Integer Wert2ScreenX(Integer i, TqkForm* f, bool schrift, enumFontFaktor eFontFaktor, TCanvas* fontowner);
    Integer Screen2WertX(Integer i, TqkForm* f, bool schrift, enumFontFaktor eFontFaktor, TCanvas* fontowner);
    Integer Wert2Screenalt(bool FormIstSkaliert, Integer i, TqkForm* f);
    Integer Screen2Wertalt(bool FormIstSkaliert, Integer i, TqkForm* f);
    Integer Wert2Screenalt2(bool FormIstSkaliert, Integer i, TqkForm* f);
    Integer Screen2Wertalt2(bool FormIstSkaliert, Integer i, TqkForm* f);
    // Positions, sizes and fonts of the form and its controls times m/d.
    void FormChangeScale(TqkForm* f, Integer m, Integer d);

    // Scales a new form once from design units to the resolution and fits it to the screen;
    // testobject (a panel of the form, or none) shows whether the fonts grew more than the
    // resolution. True when the form was scaled here or by the window layer.
    bool ScaleForm(TqkForm* f, TControl* testobject);
    // Fits the form to the height and width of its screen (grows small dialogs a little, once;
    // shrinks forms that do not fit).
    void RescaleForm(TqkForm* f);
    void ScaleRichEditInForm(TqkForm* f);
    void RescaleBrowInForm(TqkForm* f);
    void RescaleTreeviewInForm(TqkForm* f, Integer OldDpi, Integer NewDpi);
    void RescaleRTFTextInForm(TqkForm*, Integer, Integer) {}
    void RescaleMonthCalenderInForm(TqkForm*, Integer, Integer) {}

private:
    bool IstSkaliert(TqkForm* f) const;
    bool IstBeruehrt(TqkForm* f) const;
    void Bildschirm(TqkForm* f, bool monitor, Integer& H, Integer& W);
};

// The one scaling object; created by WinskalModulStart, freed by WinskalModulEnde. The widgets
// themselves test it for null: a form or control of a unit test may live without the widget module.
extern ToWinskal* oWinskal;
ToWinskal& Winskal();
void WinskalModulStart();
void WinskalModulEnde();

// Round to the nearest integer, halves to the even neighbour.
Integer RundeGerade(double v);

namespace kv::detail {
// What the scaling engine asks the system (tests describe other screens with it); unset parts
// answer as this platform does.
struct TWinskalSystem {
    std::function<bool(bool anfordern)> PerMonitorAware;
    std::function<bool(bool anfordern)> SystemAware;
    std::function<Integer()> SystemDpi;
    std::function<Integer(TqkForm* f)> MonitorDpi;
};
TWinskalSystem& WinskalSystem();
// Scales a control's position, size and font (unless inherited) and all its children by m/d;
// a form keeps its place and has its client size scaled.
void SkaliereControl(TControl* c, Integer m, Integer d);
// Only the children of w (positions, sizes, fonts unless inherited, and their children) by m/d.
void SkaliereKinder(TWinControl* w, Integer m, Integer d);
}  // namespace kv::detail
