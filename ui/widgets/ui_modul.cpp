/*
 * Starts and ends the widget library: it creates the global scaling and painting objects and fills
 * hook tables with lambdas, through which other layers reach forms and panels without knowing
 * their classes. UiModulStart makes the scaling object first and fills the facade's hooks last.
 * UiModulEnde goes roughly the other way, so that hooks are emptied before the objects behind them
 * are deleted. The hook tables are shared with other modules, so each step changes only its own
 * members.
 */
#include "ui/widgets/ui_modul.h"

#include "core/facade/program_facade.h"
#include "foundation/message_boxes.h"
#include "foundation/system_dialogs.h"
#include "tables/districts/qslm_fkt.h"
#include "ui/widgets/bild_ressourcen.h"
#include "ui/widgets/qk_achtung.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_form.h"
#include "ui/widgets/qk_formstylehook.h"
#include "ui/widgets/qk_grafik.h"
#include "ui/widgets/qk_nachbarn.h"
#include "ui/widgets/qk_paint.h"
#include "ui/widgets/qk_paintdbctrlgrid.h"
#include "ui/widgets/qk_panel.h"
#include "ui/widgets/winskal.h"

namespace {

// --- The painting engine: drawing helper, pattern painter and picture sets, and the hooks of
// the panels, the facade and the QSL manager lists that they serve.
void MalwerkStart() {
    // An object that already exists is kept, so a repeated start creates no second one and merely
    // sets the hooks again.
    if (!oGrafik) oGrafik = new ToGrafik();
    if (!oPaintFkt) oPaintFkt = new TqkPaintFkt();
    BildressourcenModulStart();
    QkFormDienste().PaintPanel = [](TqkPaintPanel* p, TCanvas& canvas) {
        return PaintFkt().PaintPanel(p, canvas);
    };
    QkMusterMaler().Paint = [](enumPaintPanelMuster m, enumThemaMusterID t, TControl* c, TCanvas& cv, const TRect& r) {
        return PaintFkt().Paint(m, t, c, &cv, nullptr, &r, 0, 0);
    };
    TDatenQSLMCtrlFabrik& q = DatenQSLMCtrlFabrik();
    q.AnimClose = [](TPanel* panel) {
        auto* p = dynamic_cast<TqkPanel*>(panel);
        // False tells the caller that the panel cannot be animated and that nothing was done; a
        // null panel ends here too.
        if (!p) return false;
        p->AnimClose();
        return true;
    };
    q.AnimOpen = [](TPanel* panel, TControl* RefControl) {
        auto* p = dynamic_cast<TqkPanel*>(panel);
        if (!p) return false;
        p->SetMinHoeheBreite(300, 500);
        p->AnimOpen(eAnimRichtungNachUnten, RefControl);
        return true;
    };
    if (oProgrammFkt)
        oProgrammFkt->Dienste().Bildressourcen = []() -> IBildressourcen* {
            return BildressourcenFkt().KV();
        };
}

void MalwerkEnde() {
    // The hooks go first, because their lambdas lead to the painter and the picture sets that are
    // removed further down.
    if (oProgrammFkt) oProgrammFkt->Dienste().Bildressourcen = nullptr;
    DatenQSLMCtrlFabrik().AnimOpen = nullptr;
    DatenQSLMCtrlFabrik().AnimClose = nullptr;
    QkFormDienste().PaintPanel = nullptr;
    QkMusterMaler() = TqkMusterMalerDienste{};
    BildressourcenModulEnde();
    delete oPaintFkt;
    // The null pointer lets MalwerkStart create the object again and tells the module's Lebt test
    // that it is gone.
    oPaintFkt = nullptr;
    delete oGrafik;
    oGrafik = nullptr;
}

// --- the warning window behind ToMessages.qkAchtung
void AchtungEinsetzen(bool ein) {
    // A copy of the whole set is changed in one member and written back, so the conversions that
    // FoundationDialogeVerbinden puts into the same set survive.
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

// ---- What foundation's dialogs ask of the base form: its conversions and its modal display.
// A form that is no base form converts with the main window's scaling.
Integer FormWert2Screen(TCustomForm* f, Integer wert, bool schrift) {
    // The flag picks the font factor for a base form. For other forms the null form makes
    // ToWinskal fall back to the main form, and without a scaling object the value comes back
    // unchanged.
    if (auto* q = dynamic_cast<TqkForm*>(f)) return q->Wert2ScreenX(wert, schrift ? eFontfaktorSchrift : eFontFaktorNo);
    return oWinskal ? oWinskal->Wert2ScreenX(wert, nullptr, schrift, eFontFaktorNo, nullptr) : wert;
}

Integer FormScreen2Wert(TCustomForm* f, Integer wert) {
    auto* q = dynamic_cast<TqkForm*>(f);
    // The way back has to take the same substitute as FormWert2Screen, the main form; if that is
    // no base form either, the value stays as it is.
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
        // Without a form nothing is shown and the result is 0.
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
    MalwerkStart();
    QkButtonsModulStart();
    AchtungEinsetzen(true);
    RegistriereFormStyleHook();
    FoundationDialogeVerbinden();
    // Everything up to here works without the facade; the rest are hooks that live in it.
    if (!oProgrammFkt) return;
    TProgrammFktDienste& d = oProgrammFkt->Dienste();
    d.SetzeSeitenleistenFarben = [](TCustomForm* f, TImage* bild, TLabel* label, TPanel* panel) {
        // A panel that is no TqkPaintPanel arrives as null, and the form then leaves it
        // uncoloured.
        if (auto* q = dynamic_cast<TqkForm*>(f)) q->SetzeSeitenleistenFarben(bild, label, dynamic_cast<TqkPaintPanel*>(panel));
    };
    d.MultFontFaktor = [](TCustomForm* f, Integer wert, Byte e) -> double {
        auto* q = dynamic_cast<TqkForm*>(f);
        // Forms outside the base class have no font factor, so their value passes through
        // unchanged.
        return q ? q->MultFontFaktor(wert, static_cast<enumFontFaktor>(e)) : wert;
    };
    d.SkalPixelsPerInch = [](TCustomForm* f) {
        auto* q = dynamic_cast<TqkForm*>(f);
        TqkForm* s = q ? q->GetSkalForm() : nullptr;
        // The form that governs the scaling supplies the resolution, otherwise f itself. The
        // fallback reads from f, so f must not be null.
        return s ? s->PixelsPerInch() : f->PixelsPerInch();
    };
}

void UiModulEnde() {
    // The dialogs are cut off first, since their conversions use the scaling object that is
    // deleted last.
    FoundationDialogeTrennen();
    EntferneFormStyleHook();
    if (oProgrammFkt) {
        TProgrammFktDienste& d = oProgrammFkt->Dienste();
        d.SetzeSeitenleistenFarben = nullptr;
        d.MultFontFaktor = nullptr;
        d.SkalPixelsPerInch = nullptr;
    }
    AchtungEinsetzen(false);
    QkButtonsModulEnde();
    MalwerkEnde();
    WinskalModulEnde();
}
