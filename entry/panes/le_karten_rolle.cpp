/*
 * Provides the fallback for the maps role and the one access point to it: its factories return
 * null, which callers must test, and the modal map and colour settings report the missing module.
 */
#include "entry/panes/le_karten_rolle.h"

#include "entry/panes/cluster_dienste.h"
#include "foundation/modul_fehlt.h"

std::unique_ptr<TLEKartenPanel> TLEKartenNull::ErzeugePanel(TLogEingabeAM&, TWinControl*) { return nullptr; }
std::unique_ptr<ILEKarteEngine> TLEKartenNull::ErzeugeClusterKarte(TLogEingabeAM*, TWinControl*) { return nullptr; }
void TLEKartenNull::ZeigeKarteModal(TLogEingabeAM&, const String&, const String&, const TPrefix&, TdbProject*,
                                    const String&) {
    ZeigeModulFehlt(u"Karte");
}
void TLEKartenNull::EinstellungFarben(TLogEingabeAM&) { ZeigeModulFehlt(u"Karte-Einstellungen"); }

namespace {
// Must stay above g_rolle, which takes it in its constructor; globals of one source file are
// constructed in order of definition.
TLEKartenNull g_null;
TRolle<ILEKarten> g_rolle("ILEKarten", "kv_maps", g_null);
}  // namespace

TRolle<ILEKarten>& LEKartenRolle() { return g_rolle; }
