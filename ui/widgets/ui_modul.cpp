#include "ui/widgets/ui_modul.h"

#include "core/facade/program_facade.h"
#include "foundation/message_boxes.h"
#include "ui/widgets/qk_achtung.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_form.h"
#include "ui/widgets/qk_panel.h"
#include "ui/widgets/winskal.h"

namespace {

// --- the warning window behind ToMessages.qkAchtung
void AchtungEinsetzen(bool ein) {
    TMessageDialogHooks h = MessageDialogHooks();
    if (ein) {
        h.Achtung = [](const String& ueberschrift, const String& hinweis) {
            TAchtungWinCtrl ctrl;
            ctrl.Init(ueberschrift, hinweis);
            ctrl.Execute();
        };
    } else {
        h.Achtung = nullptr;
    }
    SetMessageDialogHooks(h);
}

}  // namespace

void UiModulStart() {
    WinskalModulStart();
    QkButtonsModulStart();
    AchtungEinsetzen(true);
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
    if (oProgrammFkt) {
        TProgrammFktDienste& d = oProgrammFkt->Dienste();
        d.SetzeSeitenleistenFarben = nullptr;
        d.MultFontFaktor = nullptr;
        d.SkalPixelsPerInch = nullptr;
    }
    AchtungEinsetzen(false);
    QkButtonsModulEnde();
    WinskalModulEnde();
}
