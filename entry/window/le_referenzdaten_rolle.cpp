#include "entry/window/le_referenzdaten_rolle.h"

#include "entry/window/le_anzeige_hooks.h"
#include "foundation/modul_fehlt.h"

namespace {
String Fehlt() {
    ZeigeModulFehlt(u"Dateneditoren");
    return String();
}
}  // namespace

std::unique_ptr<ILEStation> TLEReferenzdatenNull::ErstelleStation() { return nullptr; }
String TLEReferenzdatenNull::HoleLDKNr(const String&) { return Fehlt(); }
String TLEReferenzdatenNull::HoleIOTANr() { return Fehlt(); }
String TLEReferenzdatenNull::HoleUSStateNr() { return Fehlt(); }
String TLEReferenzdatenNull::HoleUSCountyKZ(const String&) { return Fehlt(); }
String TLEReferenzdatenNull::HoleQSLvia() { return Fehlt(); }

namespace {
// Defined before the role that refers to it, so it is constructed first and destroyed last.
TLEReferenzdatenNull g_null;
TRolle<ILEReferenzdaten> g_rolle("ILEReferenzdaten", "kv_refdata", g_null);
}  // namespace

TRolle<ILEReferenzdaten>& LEReferenzdatenRolle() { return g_rolle; }
