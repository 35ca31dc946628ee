// What the entry window's handlers reach in higher layers: the old-version call-book search by
// hand, the web call service and its writer, the look-up pane's result display, and web pane 1's
// browser object, hint and address edit.
#pragma once

#include "platform/rtl/types.h"

#include <functional>

class TLogEingabeAM;
class TdbCall;
class TdbQSO;
class TqkWebbrowSystem;

struct TLEHandlerHooks {
    // TLogeingamFkt.Callbookautoalt_SucheUndErgebnisInLEeintragen by hand, with messages, for the
    // call and the tab's QSO, overwriting existing entries only with `ueberschreiben` (entry panes).
    // Unset: nothing searched.
    std::function<void(TLogEingabeAM* owner, const String& call, bool ueberschreiben)> CallbookSucheManuell;
    // TWebCallFkt.Abfrage with eWebCallDBReihenfolge for the call and the date "yyyy-mm-dd";
    // `fertig` runs on the UI thread once the answer is in (call-sign databases). Unset: nothing asked.
    std::function<void(const String& call, const String& datum, std::function<void()> fertig)> WebCallAbfrage;
    // TWebCallFkt.CallbookSchreibeDaten with the tab's call-book record and QSO (call-sign
    // databases). Unset: nothing written.
    std::function<void(TdbCall* callbook, TdbQSO& qso)> CallbookSchreibeDaten;
    // TLEControlExtern.callbookauto_eintragen: the look-up result for the call into the entry
    // (entry panes). Unset: nothing shown.
    std::function<void(TLogEingabeAM* owner, const String& call, bool gefunden)> CallbookEintragen;
    // --- web pane 1 (online services)
    // TqkWebbrow: whether the pane holds its embedded browser object. Unset: false.
    std::function<bool(TqkWebbrowSystem* pane)> WebbrowserObjektDa;
    // TqkWebbrow.lwebbrowseraktivieren: shows or hides the pane's hint to activate the browser.
    // Unset: nothing.
    std::function<void(TqkWebbrowSystem* pane, bool sichtbar)> WebbrowserHinweis;
    // TqkWebbrow.AktiviereEdit: the pane's address edit gets the focus. Unset: nothing.
    std::function<void(TqkWebbrowSystem* pane)> WebbrowserAktiviereEdit;
};
TLEHandlerHooks& LEHandlerHooks();

// Web pane 1 as the activation leaves it: its hint shows exactly while the pane has no embedded
// browser object; `aktiviert` (the pane itself was activated) gives the pane's address edit the
// focus and hides the hint.
void LEWebbrowserHinweis(TLogEingabeAM& w, bool aktiviert);
