#include "ui/widgets/ui_modul.h"

#include "core/facade/program_facade.h"
#include "foundation/message_boxes.h"
#include "foundation/system_dialogs.h"
#include "ui/widgets/qk_form.h"
#include "ui/widgets/qk_formstylehook.h"
#include "ui/widgets/qk_panel.h"
#include "ui/widgets/winskal.h"

namespace {

// ---- What foundation's dialogs ask of the base form: its conversions and its modal display.
// A form that is no base form converts with the main window's scaling.
Integer FormWert2Screen(TCustomForm* f, Integer wert, bool schrift) {
    if (auto* q = dynamic_cast<TqkForm*>(f)) return q->Wert2ScreenX(wert, schrift ? eFontfaktorSchrift : eFontFaktorNo);
    return oWinskal ? oWinskal->Wert2ScreenX(wert, nullptr, schrift, eFontFaktorNo, nullptr) : wert;
}

Integer FormScreen2Wert(TCustomForm* f, Integer wert) {
    auto* q = dynamic_cast<TqkForm*>(f);
    if (!q) q = dynamic_cast<TqkForm*>(Application ? Application->MainForm() : nullptr);
    return q ? q->Screen2WertX(wert, eFontfaktorSchrift) : wert;
}

void FoundationDialogeVerbinden() {
    TSysDialogHooks sd = SysDialogHooks();
    sd.Wert2ScreenX = [](TCustomForm* f, Integer wert) { return FormWert2Screen(f, wert, true); };
    sd.Screen2WertX = [](TCustomForm* f, Integer wert) { return FormScreen2Wert(f, wert); };
    SetSysDialogHooks(std::move(sd));
    TMessageDialogHooks md = MessageDialogHooks();
    md.Wert2ScreenX = [](TCustomForm* f, Integer wert) { return FormWert2Screen(f, wert, false); };
    md.ShowTransparentModal = [](TCustomForm* f) -> Integer {
        return f ? kv::detail::ZeigeTransparentModal(*f, nullptr) : 0;
    };
    SetMessageDialogHooks(std::move(md));
}

void FoundationDialogeTrennen() {
    TSysDialogHooks sd = SysDialogHooks();
    sd.Wert2ScreenX = nullptr;
    sd.Screen2WertX = nullptr;
    SetSysDialogHooks(std::move(sd));
    TMessageDialogHooks md = MessageDialogHooks();
    md.Wert2ScreenX = nullptr;
    md.ShowTransparentModal = nullptr;
    SetMessageDialogHooks(std::move(md));
}
// ---- end of foundation's dialogs

}  // namespace

void UiModulStart() {
    WinskalModulStart();
    RegistriereFormStyleHook();
    FoundationDialogeVerbinden();
    if (!oProgrammFkt) return;
    TProgrammFktDienste& d = oProgrammFkt->Dienste();
    d.SetzeSeitenleistenFarben = [](TCustomForm* f, TImage* bild, TLabel* label, TPanel* panel) {
        if (auto* q = dynamic_cast<TqkForm*>(f)) q->SetzeSeitenleistenFarben(bild, label, dynamic_cast<TqkPaintPanel*>(panel));
    };
    d.MultFontFaktor = [](TCustomForm* f, Integer wert, Byte e) -> double {
        auto* q = dynamic_cast<TqkForm*>(f);
        return q ? q->MultFontFaktor(wert, static_cast<enumFontFaktor>(e)) : wert;
    };
    d.SkalPixelsPerInch = [](TCustomForm* f) {
        auto* q = dynamic_cast<TqkForm*>(f);
        TqkForm* s = q ? q->GetSkalForm() : nullptr;
        return s ? s->PixelsPerInch() : f->PixelsPerInch();
    };
}

void UiModulEnde() {
    FoundationDialogeTrennen();
    EntferneFormStyleHook();
    if (oProgrammFkt) {
        TProgrammFktDienste& d = oProgrammFkt->Dienste();
        d.SetzeSeitenleistenFarben = nullptr;
        d.MultFontFaktor = nullptr;
        d.SkalPixelsPerInch = nullptr;
    }
    WinskalModulEnde();
}
