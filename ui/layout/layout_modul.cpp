/*
 * Creates the single layout object and plugs it into the hook tables that the form, layout,
 * message-dialog, system-style, setup and facade layers ask. The hook functions capture nothing
 * and look up the global oLayout when they are called, so they work only between start and end. A
 * start counter lets several users share the object: the first start builds it and then fills the
 * hooks, and the last end empties them before the object is freed. A hook added on the filling
 * side needs its counterpart on the clearing side.
 */
#include "ui/layout/layout_modul.h"

#include "core/facade/program_facade.h"
#include "core/settings/setup_services.h"
#include "foundation/file_system.h"
#include "foundation/message_boxes.h"
#include "ui/layout/button_bilder.h"
#include "ui/layout/layout_basis.h"
#include "ui/layout/layout_farben_intern.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_form.h"
#include "ui/widgets/qk_layout_dienste.h"
#include "ui/widgets/qk_nachbarn.h"

namespace {

// Number of starts not yet ended; it never drops below zero, because an end without a start
// returns first.
Integer g_starts = 0;

void HooksFuellen() {
    TqkFormDienste& q = QkFormDienste();
    q.Farbschema = [] { return oLayout->Farbschema(); };
    q.UseThemes = [] { return oLayout->UseThemes(); };
    q.layoutKv5 = [] { return oLayout->layoutKv5(); };
    q.SetTitleBarColors = [](TqkForm* f, bool haupt) { oLayout->SetTitleBarColors(f, haupt); };
    q.CheckStyleKontrast = [](TFont& font, bool listen) { oLayout->CheckStyleKontrast(font, listen); };
    q.AnpassungPixelsPerInch = [](TqkForm* f, bool einstieg) { oLayout->AnpassungPixelsPerInch(f, einstieg); };
    q.ColorSwitch_gc = [](TColor c, const String& e, const String& t) { return oLayout->ColorSwitch_gc(c, e, t); };
    q.changefontdpi = [](TControl* c, TFont& font, Integer size, Integer height) {
        oLayout->changefontdpi(c, font, size, height);
    };
    SetupHooks().Farbschema = [] { return oLayout->Farbschema(); };
    TqkLayoutDienste& l = QkLayoutDienste();
    l.SetBtnImagesUndName = [](TqkBitBtn* b, const String& name, Integer groesse) {
        oLayout->SetBtnImagesUndName(b, name, groesse, u"", u"", u"", u"", false);
    };
    l.LeseFensterPosition = [](TqkForm* f, const String& k) { return oLayout->LeseFensterPosition(f, k); };
    l.SpeicherFensterPosition = [](TqkForm* f, const String& k) { oLayout->SpeicherFensterPosition(f, k); };
    // The painted button panels, bars and menus: the sub-variant of the colour scheme.
    l.FarbSubSchema = [] { return oLayout->FarbSubSchema; };
    l.FormLayout = [](TqkForm* f, bool mitscaleall, bool mitpanelbuttonskv4) {
        oLayout->FormLayout(f, mitscaleall, mitpanelbuttonskv4);
    };
    // Works on a copy of the current table and hands it back whole, so members not named here keep
    // their value.
    TMessageDialogHooks m = MessageDialogHooks();
    m.Farbschema = [] { return Integer(oLayout->Farbschema()); };
    m.FormLayout = [](TCustomForm* form) {
        if (auto* f = dynamic_cast<TForm*>(form)) oLayout->FormLayoutFremd(f);
    };
    SetMessageDialogHooks(std::move(m));
    TSysStyleHooks s = SysStyleHooks();
    s.SysStylesAus = [](bool alle) { return oLayout->SysStylesAus(alle); };
    s.SysStylesEin = [](bool ein) { oLayout->SysStylesEin(ein); };
    SetSysStyleHooks(std::move(s));
    // A facade created after the first start is not picked up here by further starts, which only
    // count.
    if (oProgrammFkt) {
        TProgrammFktDienste& d = oProgrammFkt->Dienste();
        d.AktiverStilName = [] { return TStyleManager::ActiveStyle().Name(); };
        d.InitThemes = [](bool colorreset) { oLayout->InitThemes(colorreset); };
        d.UseThemes = [] { return oLayout->UseThemes(); };
    }
}

void HooksLeeren() {
    TqkFormDienste& q = QkFormDienste();
    q.Farbschema = nullptr;
    q.UseThemes = nullptr;
    q.layoutKv5 = nullptr;
    q.SetTitleBarColors = nullptr;
    q.CheckStyleKontrast = nullptr;
    q.AnpassungPixelsPerInch = nullptr;
    q.ColorSwitch_gc = nullptr;
    q.changefontdpi = nullptr;
    SetupHooks().Farbschema = nullptr;
    TqkLayoutDienste& l = QkLayoutDienste();
    l.SetBtnImagesUndName = nullptr;
    l.LeseFensterPosition = nullptr;
    l.SpeicherFensterPosition = nullptr;
    l.FarbSubSchema = nullptr;
    l.FormLayout = nullptr;
    TMessageDialogHooks m = MessageDialogHooks();
    m.Farbschema = nullptr;
    m.FormLayout = nullptr;
    SetMessageDialogHooks(std::move(m));
    TSysStyleHooks s = SysStyleHooks();
    s.SysStylesAus = nullptr;
    s.SysStylesEin = nullptr;
    SetSysStyleHooks(std::move(s));
    if (oProgrammFkt) {
        TProgrammFktDienste& d = oProgrammFkt->Dienste();
        d.AktiverStilName = nullptr;
        d.InitThemes = nullptr;
        d.UseThemes = nullptr;
    }
}

}  // namespace

void LayoutModulStart() {
    // Post-increment tests the old count: the first call sees 0 and goes on, the second sees 1 and
    // returns with the count at 2.
    if (g_starts++ > 0) return;
    oLayout = new ToLayout();
    HooksFuellen();
    kv::detail::KnopfHooksFuellen();
    kv::detail::ListenHooksFuellen();
}

void LayoutModulEnde() {
    // With two starts the first end brings 2 to 1 and returns; the second brings 1 to 0 and tears
    // down. At 0 the left test ends the call before the decrement.
    if (g_starts == 0 || --g_starts > 0) return;
    kv::detail::KnopfHooksLeeren();
    HooksLeeren();
    kv::detail::ListenHooksLeeren();
    SetKv7ColorMainGewuenscht(false);
    // Freed only after the hooks are cleared, since their functions dereference oLayout without
    // testing it.
    delete oLayout;
    oLayout = nullptr;
}
