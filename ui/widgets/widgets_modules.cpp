/*
 * Describes the widget library to the module system: its name, the modules it needs, its start and
 * end, a test for leftovers and a list of its hooks. The start creates the library's objects and
 * only then wraps the store's service value functions, because the wrappers use the scaling object
 * without checking it. The end runs in the opposite order for the same reason.
 */
#include "ui/widgets/widgets_modules.h"

#include "core/store/setup_store.h"
#include "ui/widgets/qk_grafik.h"
#include "ui/widgets/qk_layout_dienste.h"
#include "ui/widgets/qk_nachbarn.h"
#include "ui/widgets/qk_paint.h"
#include "ui/widgets/qk_paintdbctrlgrid.h"
#include "ui/widgets/ui_modul.h"
#include "ui/widgets/winskal.h"

namespace {

// The font-scaling switch of the stored service values lives in the scaling object; the other
// service values stay in the store until their devices exist.
void DienstWerteEinsetzen() {
    TSetupStoreDienste& s = SetupStoreDienste();
    // The present functions are copied out before they are replaced. A wrapper that called the
    // member itself would call itself without end.
    auto lesen = s.DienstWerteLesen;
    auto setzen = s.DienstWerteSetzen;
    s.DienstWerteLesen = [lesen] {
        TSetupDienstWerte w = lesen();
        // The switch is read from the scaling object and replaces what the store returned; in the
        // other direction any value but 0 counts as on.
        w.FontScaleVonWindows = oWinskal->GlobFontScaleVonWindows ? 1 : 0;
        return w;
    };
    s.DienstWerteSetzen = [setzen](const TSetupDienstWerte& w) {
        // The store receives the complete set, the switch included, before the scaling object
        // takes its part.
        setzen(w);
        oWinskal->GlobFontScaleVonWindows = w.FontScaleVonWindows != 0;
    };
}

void DienstWerteZurueck() {
    // Goes back to the store's standard functions, not to those captured at the start, so a
    // wrapper that was there before is dropped as well. Other members of the table stay untouched.
    const TSetupStoreDienste vorgabe = SetupStoreStandardDienste();
    SetupStoreDienste().DienstWerteLesen = vorgabe.DienstWerteLesen;
    SetupStoreDienste().DienstWerteSetzen = vorgabe.DienstWerteSetzen;
}

void WidgetHooks(THookListe& l) {
    // The size check stops the build when a member is added to the table without a change here. It
    // compares sizes only, so the matching line still has to be written by hand.
    static_assert(sizeof(TqkFormDienste) == 11 * kHookGroesse, "every member listed");
    const TqkFormDienste& f = QkFormDienste();
    l.Von("ui.layout", "TqkFormDienste.Farbschema", f.Farbschema);
    l.Von("ui.layout", "TqkFormDienste.UseThemes", f.UseThemes);
    l.Von("ui.layout", "TqkFormDienste.layoutKv5", f.layoutKv5);
    l.Von("ui.layout", "TqkFormDienste.SetTitleBarColors", f.SetTitleBarColors);
    l.Von("ui.layout", "TqkFormDienste.CheckStyleKontrast", f.CheckStyleKontrast);
    l.Von("ui.layout", "TqkFormDienste.AnpassungPixelsPerInch", f.AnpassungPixelsPerInch);
    l.Von("ui.layout", "TqkFormDienste.AnpassungButtonsKv5", f.AnpassungButtonsKv5);
    l.Von("ui.layout", "TqkFormDienste.ColorSwitch_gc", f.ColorSwitch_gc);
    l.Von("ui.rightpanel", "TqkFormDienste.ErstelleRechtsCtrl", f.ErstelleRechtsCtrl);
    // Listed under this module's own name because MalwerkStart fills it; the pattern painter's
    // Paint below is treated the same way.
    l.Von("ui.widgets", "TqkFormDienste.PaintPanel", f.PaintPanel);
    l.Von("ui.layout", "TqkFormDienste.changefontdpi", f.changefontdpi);

    static_assert(sizeof(TqkLayoutDienste) == 12 * kHookGroesse, "every member listed");
    const TqkLayoutDienste& y = QkLayoutDienste();
    l.Von("ui.layout", "TqkLayoutDienste.FormLayout", y.FormLayout);
    l.Von("ui.layout", "TqkLayoutDienste.AnpassungButtonsKv5", y.AnpassungButtonsKv5);
    l.Von("ui.layout", "TqkLayoutDienste.SetBtnImagesUndName", y.SetBtnImagesUndName);
    l.Von("ui.layout", "TqkLayoutDienste.LeseFensterPosition", y.LeseFensterPosition);
    l.Von("ui.layout", "TqkLayoutDienste.SpeicherFensterPosition", y.SpeicherFensterPosition);
    l.Von("ui.layout", "TqkLayoutDienste.AnpassungEinButtonKv5", y.AnpassungEinButtonKv5);
    l.Von("ui.layout", "TqkLayoutDienste.LinksMenue_GetColor", y.LinksMenue_GetColor);
    l.Von("ui.layout", "TqkLayoutDienste.KV7GridCaptionpanelColor", y.KV7GridCaptionpanelColor);
    l.Von("ui.layout", "TqkLayoutDienste.FarbSubSchema", y.FarbSubSchema);
    l.Von("ui.layout", "TqkLayoutDienste.ScrollBoxMouseWheel", y.ScrollBoxMouseWheel);
    l.Von("ui.layout", "TqkLayoutDienste.GlobPopupMeasureItemallg", y.GlobPopupMeasureItemallg);
    l.Von("ui.layout", "TqkLayoutDienste.GlobPopupDrawItemallg", y.GlobPopupDrawItemallg);

    static_assert(sizeof(TqkPaintDienste) == 1 * kHookGroesse, "every member listed");
    l.Von("ui.layout", "TqkPaintDienste.eFarbNrFarbe", QkPaintDienste().eFarbNrFarbe);

    static_assert(sizeof(TqkMusterMalerDienste) == 1 * kHookGroesse, "every member listed");
    l.Von("ui.widgets", "TqkMusterMalerDienste.Paint", QkMusterMaler().Paint);

    static_assert(sizeof(kv::detail::TWinskalSystem) == 4 * kHookGroesse, "every member listed");
    const kv::detail::TWinskalSystem& w = kv::detail::WinskalSystem();
    // These may stay empty: the scaling code then asks the process, the screen or the monitor
    // itself.
    l.System("TWinskalSystem.PerMonitorAware", w.PerMonitorAware);
    l.System("TWinskalSystem.SystemAware", w.SystemAware);
    l.System("TWinskalSystem.SystemDpi", w.SystemDpi);
    l.System("TWinskalSystem.MonitorDpi", w.MonitorDpi);
}

}  // namespace

TModulListe UiWidgetsModule() {
    TModul m;
    m.Name = "ui.widgets";
    // The facade has to be there first, since UiModulStart fills its hooks only if it finds it.
    m.Braucht = {"core.facade", "core.settings"};
    m.Start = [] {
        UiModulStart();
        DienstWerteEinsetzen();
    };
    m.Ende = [] {
        DienstWerteZurueck();
        UiModulEnde();
    };
    // One remaining object is enough to count as alive, so the test turns false only after all
    // three pointers have been cleared.
    m.Lebt = [] { return oWinskal != nullptr || oGrafik != nullptr || oPaintFkt != nullptr; };
    m.Hooks = WidgetHooks;
    return {std::move(m)};
}
