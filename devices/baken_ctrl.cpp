/*
 * Joins the beacon window to the tracker. InitForm makes one of two window classes and fills it,
 * Execute runs it modally, and the forwarding methods pass nothing on while there is no window.
 * The window's timer comes back to Abfrage here, which runs the tracker's query and turns its
 * state into display texts. The flag aktiv is shared with the window, whose timers rest while it
 * is false.
 */
#include "devices/baken_ctrl.h"

#include "core/settings/setups.h"
#include "core/settings/general_switches.h"
#include "devices/baken.h"
#include "devices/baken_form.h"
#include "foundation/ssobject.h"
#include "platform/vcl/forms.h"
#include "foundation/dictionary.h"
#include "foundation/lifetime.h"
#include "foundation/string_toolkit.h"

#include <cstdio>

namespace {

// The frequency in MHz with three decimals and a decimal comma: "14,100".
String MHzText(double mhz) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.3f", mhz);
    String s;
    for (const char* p = buf; *p; ++p) s += *p == '.' ? u',' : static_cast<Char>(*p);
    return s;
}

}  // namespace

TBakenCtrl::TBakenCtrl() = default;

TBakenCtrl::~TBakenCtrl() { FreeForm(); }

// Form and aktiv are reset before the delete, so that whatever runs while the window is destroyed
// finds no window here. Without a window the delete does nothing.
void TBakenCtrl::FreeForm() {
    TBakenFormBasis* f = Form;
    Form = nullptr;
    aktiv = false;
    delete f;
}

void TBakenCtrl::InitForm() {
    NurUIThread("TBakenCtrl.InitForm");
    if (!Form) {
        // Decided when the window is made; a later change of Layout or of the switch takes effect
        // after FreeForm.
        const bool neu = Layout == eBakenLayoutNachSetup ? KV7Fkt(eKV7FktAllg) : Layout == eBakenLayoutNeu;
        if (neu) Form = new TBakenFormKV7(Application, this, MitVorschaltBild);
        else Form = new TBakenForm(Application, this);
    }
    Form->DatenInForm();
}

bool TBakenCtrl::Execute() {
    InitForm();
    bool ok = false;
    try {
        ok = Form->ShowTransparentModal(nullptr) == mrOk;
    } catch (const Exception&) {
        ok = false;
    }
    // The data has to leave the window before FreeForm deletes it. An exception in the dialog
    // counts as cancelled, so nothing is taken over then.
    Entferne(ok);
    if (!KV7Fkt(eKV7FktPreload)) FreeForm();
    return ok;
}

void TBakenCtrl::Entferne(bool mitspeichern) {
    aktiv = false;
    if (mitspeichern && Form) Form->DatenAusForm();
}

void TBakenCtrl::DoOnShow() {
    aktiv = true;
    if (Form) Form->DoOnFormShow();
}

void TBakenCtrl::DoFormInitRechtsCtrl() {
    if (KV7Fkt(eKV7FktRechts) && Form) Form->DoFormInitRechtsCtrl();
}

void TBakenCtrl::DoFormSpeichereRechtsCtrl(bool onclose_oder_neuaufbau) {
    if (KV7Fkt(eKV7FktRechts) && Form) Form->DoFormSpeichereRechtsCtrl(onclose_oder_neuaufbau);
}

void TBakenCtrl::AnpassungNachZoom() {
    if (KV7Fkt(eKV7FktZoom) && Form) Form->AnpassungNachZoom(false);
}

void TBakenCtrl::Abfrage(bool doAbfrage, bool cweiter, bool& hoerbar, String& anzeigeaktuellBandWatt,
                         String& anzeigeaktuellCall, Integer& bandindex) {
    NurUIThread("TBakenCtrl.Abfrage");
    TBakenFkt& f = BakenFkt();
    String warte;
    f.Abfrage(doAbfrage, cweiter, hoerbar, warte);
    anzeigeaktuellCall = f.aktCall;
    bandindex = f.GetBandindex();
    const String call = Strings().strZwischen(f.GetaktBake(), u"(", u")", false);
    if (hoerbar) {
        anzeigeaktuellBandWatt = MHzText(f.GetAktBand()) + u" MHz  " + f.aktWatt;
    } else if (Setups().KV7Fkt(eKV7FktAllg)) {
        // The newer window generation gets the wait in the call field, the older one at the end of
        // the band line.
        anzeigeaktuellBandWatt = Uebersetze(u"warte auf Bake") + u" " + call;
        anzeigeaktuellCall = warte;
    } else {
        anzeigeaktuellBandWatt = Uebersetze(u"warte auf Bake") + u" " + call + u" ..." + warte;
    }
}

void TBakenCtrl::GetBakeWerte(const String& call, TStrings& ts) {
    ts.Clear();
    TBakenFkt& f = BakenFkt();
    for (Integer i = 1; i <= 18; ++i) {
        const TBake& b = f.arrBaken[i];
        if (b.Call != call) continue;
        static const char16_t* const stufe[5] = {u"    -", u"100 W", u" 10 W", u"  1 W", u"0,1 W"};
        for (Integer n = 1; n <= 5; ++n) {
            const Integer w = b.Watt[n];
            // A level outside 0 to 4 gives an empty text instead of reading past stufe.
            ts.Add((*f.tsBaender)[n - 1] + u" MHz: " + (w >= 0 && w <= 4 ? String(stufe[w]) : String()));
        }
        return;
    }
}

void TBakenCtrl::SetBakenWert(Integer wert) {
    TBakenFkt& f = BakenFkt();
    const Integer nr = f.GetBandnummer();
    // Number 0 means that none of the five bands is set, and the level is dropped. An empty
    // aktCall matches no beacon and stores nothing either.
    if (nr == 0) return;
    for (Integer i = 1; i <= 18; ++i)
        if (f.arrBaken[i].Call == f.aktCall) f.arrBaken[i].Watt[nr] = wert;
}
