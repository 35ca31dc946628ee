// The strip below the entry fields: the middle switch column (CAT, QSL picture, CW, status
// window) and the e-mail result, with the handlers that size the column and the small spot list
// (the small-window column itself is built in le_kleinfenster.cpp).
#include "entry/window/logeingabe.h"

#include "entry/window/le_zusatz_hooks.h"
#include "entry/window/le_zusatz_intern.h"
#include "foundation/dictionary.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/panels.h"
#include "ui/rightpanel/cluster_rolle.h"

#include <algorithm>

namespace {

TControl* K(TLogEingabeAM& w, const char16_t* name) { return dynamic_cast<TControl*>(w.FindComponent(name)); }


}  // namespace

void BaueMitte(TLogEingabeAM& w) {
    // The host of the right-hand panel, which sets it up when it opens first.
    w.SplitViewRechts = new TSplitView(&w);
    w.SplitViewRechts->SetName(u"SplitViewRechts");
    w.SplitViewRechts->SetParent(&w);
    w.SplitViewRechts->SetVisible(false);
    // The strip below the fields; a strip of that name built before is used as it is.
    auto* unten = dynamic_cast<TWinControl*>(K(w, u"panelQSOunten"));
    if (!unten) {
        unten = LEPanelNeu(w, w.paneluntenalle, u"panelQSOunten", alBottom);
        unten->SetHeight(112);
    }
    // The middle strip may hold the column already.
    w.panelMitteSchalter = dynamic_cast<TPanel*>(K(w, u"panelMitteSchalter"));
    if (!w.panelMitteSchalter) {
        w.panelMitteSchalter = LEPanelNeu(w, unten, u"panelMitteSchalter", alLeft);
        w.panelMitteSchalter->SetWidth(51);
    }
    auto knopf = [&w](const char16_t* name, const char16_t* caption, const char16_t* hint, Integer top) {
        auto* b = new TButton(&w);
        b->TComponent::SetName(name);
        b->SetParent(w.panelMitteSchalter);
        b->SetCaption(Uebersetze(caption));
        b->SetHint(Uebersetze(hint));
        b->SetShowHint(true);
        b->SetBounds(3, top, 45, 26);
        return b;
    };
    w.btncat_ = knopf(u"btncat_", u"CAT", u"Transceiver ein/aus", 0);
    w.btncw_ = knopf(u"btncw_", u"CW", u"CW-Keyer ein/aus", 28);
    w.btncontrolcenter_ = knopf(u"btncontrolcenter_", u"Status", u"Kommunikationsstatus", 56);
    w.btncat_->OnClick = [&w](TObject* s) { w.btnCATanClick(s); };
    w.btncw_->OnClick = [&w](TObject*) {
        if (TLECat* c = LECat(&w)) c->GeraetUmschalten(2);
    };
    w.btncontrolcenter_->OnClick = [&w](TObject*) {
        if (TLEExtern* x = LEExtern(&w)) x->ZeigeControlCenter();
    };
    w.panelMitteSchalter->OnResize = [&w](TObject*) { w.AnpassungPanelMitteSchalter(false, false); };

    // The e-mail address of the call, shown once the look-up found one. Its panel belongs to the
    // call-book page; without that page it waits on the hidden holder of the tabbed layout, since
    // the strip below the fields has no free room for it.
    TWinControl* heim = dynamic_cast<TWinControl*>(K(w, u"tabWeitereRAC"));
    if (!heim) heim = dynamic_cast<TWinControl*>(K(w, u"tabcontainerQSO"));
    if (!heim) heim = &w;
    auto* mail = LEPanelNeu(w, heim, u"pEMail", alNone);
    mail->SetBounds(0, 0, w.Wert2ScreenX(100, eFontFaktorWidth), w.Wert2ScreenX(41, eFontFaktorHeight));
    if (heim == &w) mail->SetVisible(false);
    w.lemailadresse_ = new TLabel(&w);
    w.lemailadresse_->SetName(u"lemailadresse_");
    w.lemailadresse_->SetParent(mail);
    w.lemailadresse_->SetAlign(alTop);
    w.lemailadresse_->SetCaption(Uebersetze(u"EMail-Adresse"));
    w.lemailadresse_->OnClick = [&w](TObject* s) { w.lemailadresse_Click(s); };
    w.eemailadresse_ = new TEdit(&w);
    w.eemailadresse_->SetName(u"eemailadresse_");
    w.eemailadresse_->SetParent(mail);
    w.eemailadresse_->SetAlign(alTop);
    w.eemailadresse_->SetReadOnly(true);
    w.eemailadresse_->SetVisible(false);

    // The web pane's buttons follow the mouse also where the pane's own events do not reach.
    w.OnMouseMove = [&w](TObject* s, TShiftState sh, Integer x, Integer y) { w.FormMouseMove(s, sh, x, y); };
    w.TimerMouseMove = new TTimer(&w);
    w.TimerMouseMove->SetInterval(500);
    w.TimerMouseMove->OnTimer = [&w](TObject* s) { w.TimerMouseMoveTimer(s); };
    w.TimerMouseMove->SetEnabled(true);
}

void TLogEingabeAM::AnpassungPanelMitteSchalter(bool beistart, bool Struktur) {
    if (!LEControlLayout || !panelMitteSchalter) return;
    if (LEControlLayout->LEFelderLayout() == eLEFelderLayoutTabs) Struktur = false;
    (void)Struktur;  // the layout object records no visibility of these buttons
    const String art = beistart ? u"ja" : u"nein";
    LEZusatzTrace(u"TLogEingabeAM.AnpassungPanelMitteSchalter (" + art + u") in", 1);
    auto sichtbar = [this](const char16_t* name) {
        TControl* c = K(*this, name);
        return c && c->Visible();
    };
    // The options bar's CAT button stands for the column's when an editor panel of the bar shows.
    const bool zwei = !(sichtbar(u"panelOptionenleisteEditorUnten") || sichtbar(u"panelOptionenleisteEditorRechts")) ||
                      !sichtbar(u"btnOptionenleisteCAT");
    if (btncontrolcenter_) btncontrolcenter_->SetVisible(false);
    if (btncat_) btncat_->SetVisible(zwei);
    if (btncontrolcenter_) btncontrolcenter_->SetVisible(zwei);
    Integer h = panelMitteSchalter->Height();
    if (TControl* d = K(*this, u"panelMitteDaten")) h = std::min(h, d->Height());
    h = std::min(h / (zwei ? 4 : 3), Wert2ScreenX(36, eFontFaktorHeight));
    Integer top = 0;
    for (TControl* b : {static_cast<TControl*>(btncat_), static_cast<TControl*>(btnqslfoto),
                        static_cast<TControl*>(btncw_), static_cast<TControl*>(btncontrolcenter_)}) {
        // The QSL picture button takes the column's height only while it sits in the column.
        if (!b || b->Parent() != panelMitteSchalter) continue;
        b->SetHeight(h);
        if (b->Visible()) {
            b->SetTop(top);
            top += h;
        }
    }
    LEZusatzTrace(u"TLogEingabeAM.AnpassungPanelMitteSchalter (" + art + u") out", 2);
}

void TLogEingabeAM::pFensterKleinClusterResize(TObject*) {
    if (closeverlangt || !pFensterKleinCluster) return;
    // The last line that lies fully within the panel; none: the count stays.
    Integer n = 0;
    for (Integer i = 0; i < 15; ++i) {
        TLabel* l = lcluster[size_t(i)];
        if (l && l->Top() >= 0 && l->Top() + l->Height() <= pFensterKleinCluster->ClientHeight()) n = i + 1;
    }
    if (n > 0) DXCluster().MaxLabelLEKlein(n);
}
