// What the entry window's handlers reach in higher layers: the old-version call-book search by
// hand and the look-up pane's result display (the web call service: le_callbook_rolle.h; web pane
// 1's browser object: ui/rightpanel/webbrowser_rolle.h).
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
    // TLEControlExtern.callbookauto_eintragen: the look-up result for the call into the entry
    // (entry panes). Unset: nothing shown.
    std::function<void(TLogEingabeAM* owner, const String& call, bool gefunden)> CallbookEintragen;
};
TLEHandlerHooks& LEHandlerHooks();

// Web pane 1 as the activation leaves it: its hint shows exactly while the pane has no embedded
// browser object; `aktiviert` (the pane itself was activated) gives the pane's address edit the
// focus and hides the hint.
void LEWebbrowserHinweis(TLogEingabeAM& w, bool aktiviert);
