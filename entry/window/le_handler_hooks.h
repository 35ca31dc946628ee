// What the entry window's call-book page buttons reach in higher layers: the old-version call-book
// search by hand, the web call service and its writer, and the look-up pane's result display.
#pragma once

#include "platform/rtl/types.h"

#include <functional>

class TLogEingabeAM;
class TdbCall;
class TdbQSO;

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
};
TLEHandlerHooks& LEHandlerHooks();
