/*
 * Answers a pick request with a missing-module message and an empty choice, and defines the role
 * object, which is constructed with that null implementation.
 */
#include "entry/panes/le_auswahllisten_rolle.h"

#include "entry/panes/le_control_extern.h"
#include "foundation/modul_fehlt.h"

TLEAuswahl TLEAuswahllistenNull::Liste(TLogEingabeAM*, enumLEListe, const String&, const String&) {
    ZeigeModulFehlt(u"Dateneditoren");
    return TLEAuswahl{};
}

namespace {
TLEAuswahllistenNull g_null;
TRolle<ILEAuswahllisten> g_rolle("ILEAuswahllisten", "kv_refdata", g_null);
}  // namespace

TRolle<ILEAuswahllisten>& LEAuswahllistenRolle() { return g_rolle; }
