// Handlers of the entry window that the entry functions forward to: the CAT button, the cluster
// pane's setup, the call-book page's buttons and the log pane's view type; and web pane 1's hint
// as the activation leaves it.
#include "entry/window/le_handler_hooks.h"
#include "entry/window/logeingabe.h"
#include "ui/rightpanel/webbrowser_rolle.h"
#include "entry/window/le_callbook_rolle.h"

#include "core/settings/general_switches.h"
#include "core/settings/setups.h"
#include "entry/window/le_zusatz_intern.h"
#include "foundation/dates.h"
#include "foundation/ssobject.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/sysutils.h"
#include "ui/rightpanel/rechts_le.h"

namespace {
TLEHandlerHooks g_hooks;
}  // namespace

// One set serves every entry window, which is why each hook is handed its window as `owner`.
TLEHandlerHooks& LEHandlerHooks() { return g_hooks; }

// A null Sender counts as a call by the program and sets the first two arguments of CATAnAus; a
// real click passes false for both. The update call at the end runs even when the window has no
// CAT object.
void TLogEingabeAM::btnCATanClick(TObject* Sender) {
    if (TLECat* c = LECat(this)) {
        const bool programm = Sender == nullptr;
        c->CATAnAus(programm, programm, false);
    }
    MeldeRechtsAktualisieren(2);
}

void TLogEingabeAM::menueclustersetupClick(TObject*) {
    if (oSetups && Setups().KV7Fkt(eKV7FktRechts)) {
        LEOeffneRechts(this, &TLERechtsIDRec::ID_Gruppe_ZARador, nullptr);
        return;
    }
    ActivateFenster(efNone, false, true);
    try {
        if (TLECluster* c = LECluster(this)) c->SetupCluster_alt(0);
    } catch (const std::exception&) {
        ProtokolliereAusnahme(u"TLogEingabeAM.menueclustersetupClick");
    }
    // Reached after a caught exception as well, so a failed setup does not leave the window at
    // efNone.
    ActivateFenster(efCluster, false, true);
}

// The first source that is not blank after trimming wins. The result can be empty, which
// btnCallbooksuche_Click takes as nothing to search.
String TLogEingabeAM::CallbookSuchCall() {
    if (TLEExtern* x = LEExtern(this))
        if (const String c = Trim(x->CallbookCall()); !c.empty()) return c;
    // Without one: the call of the call-book record, else the call in hand.
    TdbCall* cb = aktdbCallCB();
    if (const String c = cb ? Trim(cb->Call()) : String(); !c.empty()) return c;
    return Felder.ecall ? Trim(Felder.ecall->Text()) : String();
}

void TLogEingabeAM::btnCallbooksuche_Click(TObject*) {
    if (eemailadresse_) eemailadresse_->SetVisible(false);
    // Taken before EditorInQSO, so the search uses the call as it stood at the click; the entry is
    // written to the QSO even when there is no call.
    const String call = CallbookSuchCall();
    EditorInQSO();
    if (call.empty()) return;
    const TLEHandlerHooks& h = LEHandlerHooks();
    if (oSetups && Setups().getExtern()->Callbook.alteversion) {
        // Overwriting needs both the setting and a tab in mode eLEMneu.
        const bool ueberschreiben = Setups().getExtern()->Callbook.CallBookImmerUeberschreiben && Tab().ewie_ == eLEMneu;
        if (h.CallbookSucheManuell) h.CallbookSucheManuell(this, call, ueberschreiben);
        return;
    }
    // The answer may come after the window went: it is dropped then.
    std::weak_ptr<int> lebt = handlerLebt_;
    // `this` is captured as a bare pointer, so the expired() test must come before any use of it;
    // the weak pointer does not prolong the window's life.
    LECallbook().Abfrage(call, Dates().TodayStringUTC(u"yyyy-mm-dd"), [this, lebt] {
        if (!lebt.expired()) WebCallAbfrageFertigProcSuche();
    });
}

void TLogEingabeAM::WebCallAbfrageFertigProcSuche() {
    if (closeverlangt) return;
    // The call is worked out anew here, not carried over from the request.
    const String call = Strings().EntferneStrichNull(CallbookSuchCall());
    if (LEHandlerHooks().CallbookEintragen) LEHandlerHooks().CallbookEintragen(this, call, true);
}

void TLogEingabeAM::btnSaveCallbookClick(TObject*) {
    EditorInQSO();
    TdbQSO* q = aktdbQSOLEHaupt();
    // EditorInQSO has to run first so that the record is written from what the editor shows now.
    // Without a QSO nothing is written, but the editor is still refreshed.
    if (q) LECallbook().CallbookSchreibeDaten(aktdbCallCB(), *q);
    QSOinEditorCB();
}

void TLogEingabeAM::ChangebrLayout(bool log, enumbrLayoutInhalt e) {
    if (!log) return;
    if (TLELog* l = LELogPane(this)) l->ChangebrLayout(e);
}

void LEWebbrowserHinweis(TLogEingabeAM& w, bool aktiviert) {
    TqkWebbrowSystem* web = w.qkWebbrowHaupt1;
    if (!web) return;
    IWebbrowser& b = Webbrowser();
    if (aktiviert) b.WebbrowserAktiviereEdit(web);
    const bool objekt = b.WebbrowserObjektDa(web);
    // Shown for aktiviert false with no object; each of the other three combinations hides it.
    b.WebbrowserHinweis(web, !aktiviert && !objekt);
}
