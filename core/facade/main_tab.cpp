// TProgrammFkt: switching the module on the main window's main tab.
#include "core/facade/program_facade.h"

#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/screen_service.h"
#include "platform/rtl/textconv.h"

namespace {
// Shows and hides controls on the main window's main tab and switches that tab to another module
// by its code. LockAndSetHaupttab takes the screen lock, prepares the window for certain codes and
// then calls SetHaupttab, which first hides what is showing and then refreshes the tool bar or the
// layout. Everything runs through hauptwin_: without a main window the queries answer false or
// null and a switch reports failure. Which branch a refresh takes depends on the KV7 switches in
// the settings, and a missing settings object counts as switched off.
bool KV7(enumKV7Fkt e) { return oSetups && oSetups->KV7Fkt(e); }
}  // namespace

bool TProgrammFkt::SichtbarInHauptwin(TWinControl* c) { return hauptwin_ && hauptwin_->isVisibleP(c); }

TWinControl* TProgrammFkt::GetSichtbarInHauptwin() { return hauptwin_ ? hauptwin_->getVisibleP() : nullptr; }

void TProgrammFkt::SetSichtbarInHauptwin(TWinControl* c, bool v, bool setzevisible) {
    if (!c) return;
    SQLMonitor(u"TProgrammFkt.SetSichtbarInHauptwin in " + c->Name() + u" " + (v ? u"ja" : u"nein"), 1);
    if (hauptwin_) {
        TCustomForm* hf = hauptwin_->Form();
        if (v) {
            TCustomForm* cf = GetParentForm(c);
            // Read before setVisibleP, because showing the control can move it to another parent
            // form; the value is compared with the main window's further down.
            const Integer ppiVorher = cf ? cf->PixelsPerInch() : hf->PixelsPerInch();
            hauptwin_->setVisibleP(c, true, nullptr, setzevisible);
            SQLMonitor(u"TProgrammFkt.SetSichtbarInHauptwin 1");
            hauptwin_->pUntergrundResize();
            SQLMonitor(u"TProgrammFkt.SetSichtbarInHauptwin 2");
            hf->Update();
            SQLMonitor(u"TProgrammFkt.SetSichtbarInHauptwin 3");
            const bool istPanel = dynamic_cast<TPanel*>(c) != nullptr;
            bool skaliert = false;
            TCustomForm* nf = GetParentForm(c);
            const Integer ppiJetzt = nf ? nf->PixelsPerInch() : hf->PixelsPerInch();
            // The font still carries the resolution it was last scaled for. A panel with a font at
            // 96 on a form at 144 is rescaled here, while one already at 144 is left alone.
            if (istPanel && c->Parent() && ppiJetzt != c->Font().PixelsPerInch()) {
                hauptwin_->AnpassungPixelsPerInch(c->Parent());
                skaliert = true;
                SQLMonitor(u"TProgrammFkt.SetSichtbarInHauptwin 4");
            }
            // Rescaled once at most, also when the main window's pixels per inch differ as well.
            if (!skaliert && hf->PixelsPerInch() != ppiVorher && c->Parent())
                hauptwin_->AnpassungPixelsPerInch(c->Parent());
            if (istPanel && KV7(eKV7FktAllg)) hauptwin_->KorrekturSpeedButtons(c);
        } else {
            hauptwin_->setVisibleP(c, false, hauptwin_->tabweitere(), true);
        }
    }
    SQLMonitor(u"TProgrammFkt.SetSichtbarInHauptwin out", 2);
}

// The result is that of hideall_; bringing up the start screen afterwards does not change it.
bool TProgrammFkt::HideallHaupttab(bool mitshow) {
    if (!hauptwin_) return false;
    const bool r = hauptwin_->hideall_(true, false);
    if (mitshow) {
        if (IKVHauptControlLayout* l = Layout()) l->showStartBildschirm();
        hauptwin_->AnpassungStartBildschirm(true);
    }
    return r;
}

bool TProgrammFkt::SetHaupttab(const String& s) {
    SQLMonitor(u"TProgrammFkt.SetHaupttab in", 1);
    if (!hauptwin_) return false;
    // A refusal by hideall_ ends the switch before the start screen or the tool bar has been
    // touched.
    if (!hauptwin_->hideall_(false, false)) return false;
    IKVHauptControlLayout* l = Layout();
    if (l) l->HideStartbildschirm();
    if (!KV7(eKV7FktAllg)) {
        if (l) l->AktualisiereToolbarhaupt(StringToAnsi(s), false);
    } else {
        hauptwin_->FormResize();
    }
    SQLMonitor(u"TProgrammFkt.SetHaupttab out  ", 2);
    return true;
}

// Returns 0 when the tab was switched without this call getting the lock, 1 when it was switched
// and the lock is still held, so that the caller has to release it, and 2 when the switch failed.
// In the last case a lock taken here has already been released.
Byte TProgrammFkt::LockAndSetHaupttab(const String& tabcode) {
    SQLMonitor(u"TProgrammFkt.LockAndSetHaupttab in", 1);
    Byte result = 0;
    if (ScreenSS().LockHauptWin(u"LockAndSetHaupttab")) result = 1;
    String s = tabcode;
    if (hauptwin_) {
        TKVHauptWinFelder& w = hauptwin_->Felder();
        IKVHauptControlLayout* l = Layout();
        if (s == u"LE") {
            s.clear();
            w.keinformresize = true;
            if (l) l->ShowStatusPanel(false);
            // A reference to the window's own pointer, so that setting it to null after the delete
            // clears the window's field and not a copy. The same holds for the menu bar below.
            TMainMenu*& menue = hauptwin_->hauptmenue_();
            delete menue;
            menue = nullptr;
            TControl*& bar = hauptwin_->hauptmenuebar();
            delete bar;
            bar = nullptr;
            w.keinformresize = false;
            if (KV7(eKV7FktRechts))
                if (IRechtsCtrlBasis* r = hauptwin_->RechtsCtrl())
                    r->Resize(hauptwin_->Form()->Width(), hauptwin_->Form()->Height(), false, true);
        }
        if (s == u"QSLL") {
            w.keinformresize = true;
            if (KV7(eKV7FktAllg) && l) l->ClearStatusPanel(true);
            w.keinformresize = false;
        }
    }
    if (s == u"QSLL") s = Uebersetze(u"QSL");
    if (s == u"QSLÜ") s = Uebersetze(u"QSL");
    if (s == u"QSLW") s = Uebersetze(u"QSL");
    if (s == u"QSLB") s = Uebersetze(u"QSL");
    if (!SetHaupttab(s)) {
        if (result == 1) ScreenSS().UnlockHauptwin(u"LockAndSetHaupttab");
        result = 2;
    }
    SQLMonitor(u"TProgrammFkt.LockAndSetHaupttab out", 2);
    return result;
}

void TProgrammFkt::resetHauptwinPanelSchalterLinksRand() {
    if (!hauptwin_ || !hauptwin_->panelschalterlinksrand()) return;
    // Only the KV2 colour scheme has this margin: 10 units converted to screen pixels, or plain 10
    // without the converter. Other schemes get width 0.
    const bool kv2 = oSetups && oSetups->AktFarbschema() == eFarbschemaKV2;
    const Integer w = kv2 ? (dienste_.HauptWert2ScreenX ? dienste_.HauptWert2ScreenX(10) : 10) : 0;
    hauptwin_->panelschalterlinksrand()->SetWidth(w);
}

void TProgrammFkt::HideHauptwinPanelSchalterLinksRand() {
    if (hauptwin_ && hauptwin_->panelschalterlinksrand()) hauptwin_->panelschalterlinksrand()->SetWidth(0);
}
