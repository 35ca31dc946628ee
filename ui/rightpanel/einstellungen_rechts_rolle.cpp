/*
 * Supplies the fallback settings object, which hands out no controllers, and the one role object,
 * set up with that fallback, through which the right-hand panels ask for their controllers.
 */
#include "ui/rightpanel/einstellungen_rechts_rolle.h"

#include "ui/rightpanel/geraete_hooks.h"

std::unique_ptr<IEinstellungenKVCtrl> TEinstellungenRechtsNull::ErstelleEinstellungenKVCtrl() { return nullptr; }
std::unique_ptr<IEinstellungenExterneDBCtrl> TEinstellungenRechtsNull::ErstelleEinstellungenExterneDBCtrl() {
    return nullptr;
}

namespace {
TEinstellungenRechtsNull g_null;
TRolle<IEinstellungenRechts> g_rolle("IEinstellungenRechts", "kv_settings", g_null);
}  // namespace

TRolle<IEinstellungenRechts>& EinstellungenRechtsRolle() { return g_rolle; }
