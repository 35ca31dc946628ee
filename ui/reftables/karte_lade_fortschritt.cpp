/*
 * Shows the progress of a map load in a small window with six bars. Execute creates the form or
 * reuses it, and the callback from Fortschritt carries reports through the controller to the form.
 * Controller and form point at each other, and the destructors undo the link whichever of the two
 * goes first.
 */
#include "ui/reftables/karte_lade_fortschritt.h"

#include "foundation/ssobject.h"
#include "platform/rtl/sysutils.h"

#include <algorithm>
#include <limits>

namespace {
// A stream size beyond the bar's range is shown at the bar's largest value.
Integer Balken(Int64 v) {
    // Negative values become 0 and 3000000000 becomes 2147483647, where a plain cast could turn
    // negative.
    return static_cast<Integer>(std::clamp<Int64>(v, 0, std::numeric_limits<Integer>::max()));
}
}  // namespace

TKarteLadeFortschrittCtrl::~TKarteLadeFortschrittCtrl() {
    TKarteLadeFortschrittForm* f = Form;
    // Cleared before the delete, so the form's destructor finds no link to itself and leaves the
    // controller alone.
    Form = nullptr;
    delete f;
}

bool TKarteLadeFortschrittCtrl::Execute() {
    try {
        if (!Form) Form = new TKarteLadeFortschrittForm(aowner_, this);
        Form->DatenInForm(TKarteLadeFortschrittCtrlRec{});
        Form->Show();
        return true;
    } catch (const Exception&) {
        ProtokolliereAusnahme(u"TKarteLadeFortschrittCtrl.Execute");
        return false;
    }
}

void TKarteLadeFortschrittCtrl::OnFortschritt(enumKarteLadeFortschritt mode, Integer was, Int64 anz, Int64 max) {
    // Reports that arrive before Execute or after the form is gone are dropped.
    if (Form) Form->OnFortschritt(mode, was, anz, max);
}

PFortschrittKarteLade TKarteLadeFortschrittCtrl::Fortschritt() {
    // The callback holds this controller by pointer, so it must not be called after the controller
    // is destroyed.
    return [this](enumKarteLadeFortschritt mode, Integer was, Int64 anz, Int64 max) { OnFortschritt(mode, was, anz, max); };
}

TKarteLadeFortschrittForm::TKarteLadeFortschrittForm(TComponent* aowner, TKarteLadeFortschrittCtrl* ctrl)
    : TForm(aowner), Ctrl(ctrl) {
    SetCaption(u"Lade Mapping-Prozessor....");
    SetBorderStyle(bsSingle);
    SetBorderIcons(0);
    SetFormStyle(fsStayOnTop);
    SetPosition(poScreenCenter);
    SetScaled(false);
    SetColor(clWhite);
    Font().SetName(u"MS Sans Serif");
    Font().SetHeight(-11);
    SetClientSize(423, 153);
    static const char16_t* const kTitel[6] = {u"Main Virtual Cache:",   u"Main Preprocessor:",  u"Second Virtual Cache:",
                                              u"Second Preprocessor:", u"Third Virtual Cache:", u"Third Preprocessor:"};
    for (int n = 0; n < 6; ++n) {
        auto* p = new TProgressBar(this);
        p->SetParent(this);
        p->SetBounds(8, 8 + 24 * n, 409, 9);
        p->SetMin(0);
        p->SetMax(100);
        progress[n] = p;
        auto* c = new TLabel(this);
        c->SetParent(this);
        c->SetLeft(8);
        c->SetTop(16 + 24 * n);
        c->Font().SetColor(clNavy);
        c->SetCaption(kTitel[n]);
        lCaption[n] = c;
        auto* l = new TLabel(this);
        l->SetParent(this);
        l->SetLeft(128);
        l->SetTop(16 + 24 * n);
        l->SetCaption(u"-");
        lSpeicher[n] = l;
    }
    // A substitute font wider than the designed one moves the values clear of the captions.
    Integer rechts = 0;
    for (TLabel* c : lCaption) rechts = std::max(rechts, c->Left() + c->Width());
    // A caption ending at 138 moves the values to 144; up to 122 they stay at 128.
    if (rechts + 6 > 128)
        for (TLabel* l : lSpeicher) l->SetLeft(rechts + 6);
}

TKarteLadeFortschrittForm::~TKarteLadeFortschrittForm() {
    // Covers a form freed by its owner: the controller then sees null and does not delete it
    // twice.
    if (Ctrl && Ctrl->Form == this) Ctrl->Form = nullptr;
}

void TKarteLadeFortschrittForm::OnFortschritt(enumKarteLadeFortschritt mode, Integer was, Int64 anz, Int64 max) {
    // Bars are numbered from 1, the arrays from 0; other numbers are ignored.
    if (was < 1 || was > 6) return;
    TProgressBar* p = progress[was - 1];
    switch (mode) {
        case eKarteLadeFInit:
            p->SetMax(Balken(max));
            break;
        case eKarteLadeFProgress:
            p->SetPosition(Balken(anz));
            // The label shows the unclamped count, even where the bar has reached its limit.
            // Repaint draws it at once instead of waiting for the next paint message.
            lSpeicher[was - 1]->SetCaption(IntToStr(anz));
            lSpeicher[was - 1]->Repaint();
            break;
        default:
            break;
    }
}
