/*
 * Holds the QSL role and the null implementation given to it, which answers picture requests with
 * a message that the module is missing.
 */
#include "entry/panes/le_qsl_rolle.h"

#include "entry/panes/panes_hooks.h"
#include "foundation/modul_fehlt.h"

std::unique_ptr<IEQSLFotoBoxCtrl> TLEQSLNull::ErstelleEQSLFotoBox(TdbProject*) {
    ZeigeModulFehlt(u"eQSL-Fotobox");
    return nullptr;
}
void TLEQSLNull::QSLFoto(TLogEingabeAM*) { ZeigeModulFehlt(u"QSL-Bilder"); }

namespace {
TLEQSLNull g_null;
// Takes g_null, so that must be constructed before it.
TRolle<ILEQSL> g_rolle("ILEQSL", "kv_qsl", g_null);
}  // namespace

TRolle<ILEQSL>& LEQSLRolle() { return g_rolle; }
