/*
 * Builds the parts the award dialogs share on the calling form and hands back their pointers; a
 * dialog that must check its input passes mrNone for OK and ends the form from its own click
 * handler.
 */
#include "awards/manage/dxcc_award_dialogteile.h"

#include "foundation/dictionary.h"
#include "platform/vcl/forms.h"
#include "ui/widgets/control_bau.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_form.h"
#include "ui/widgets/qk_panel.h"

TDXCCAwardKnoepfe BaueDXCCAwardKnoepfe(TqkForm* f, TModalResult okErgebnis, bool mitHilfe) {
    TDXCCAwardKnoepfe k;
    k.panel = Neu<TqkPaintPanel>(f, f, u"panelbuttonskv4");
    k.panel->SetAlign(alBottom);
    k.panel->SetHeight(50);
    k.panel->SetCaption(String());
    auto knopf = [&](const char16_t* name, const String& t, TqkBitBtnKind art, TModalResult mr, TAlign a) {
        auto* b = Neu<TqkBitBtn>(f, k.panel, name);
        b->SetqkKind(art);
        if (!t.empty()) b->SetCaption(t);
        b->SetAlign(a);
        b->SetWidth(120);
        b->SetModalResult(mr);
        return b;
    };
    k.abbruch = knopf(u"btnabbruchkv4", Uebersetze(u"&Abbrechen"), bkCancel, mrCancel, alRight);
    k.ok = knopf(u"btnEndeKv4", Uebersetze(u"&OK"), bkOK, okErgebnis, alRight);
    if (mitHilfe) {
        k.hilfe = knopf(u"btnhilfekv4", String(), bkHelp, mrNone, alLeft);
        k.hilfe->OnClick = [](TObject*) { Application->HelpContext(kHilfeDXCCAward); };
    }
    // With key preview the form sees Escape before the focused control does; setting the key to 0
    // marks it as handled, so the control does not get it too.
    f->SetKeyPreview(true);
    f->OnKeyDown = [f](TObject*, Word& key, TShiftState) {
        if (key != VK_ESCAPE) return;
        key = 0;
        f->SetModalResult(mrCancel);
    };
    return k;
}
