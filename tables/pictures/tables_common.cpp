/*
 * Thin accessors through which the table code reaches the global settings, the driver object and
 * the protocol. Nothing is cached here: each call asks the owning object again, so a result holds
 * for that moment only and a changed setting shows at the next call.
 */
#include "tables/pictures/tables_common.h"

#include "core/settings/setups.h"
#include "foundation/einstellungen_hooks.h"
#include "foundation/global_routines.h"
#include "storage/db_treiber.h"

namespace kv::detail {
String BildDirDaten() { return EinstellungenDir(u"DirDaten"); }
bool BildSchnellschliessen() { return Setups().getWeitere()->Upd.Datenbankenschnellschliessen; }
bool BildNutzeOrbelle() { return Setups().getExtern()->Programme.NutzeOrbelle; }
bool BildNutzeTessaro() { return Setups().getExtern()->Programme.NutzeTessaro; }
String BildOrbellePfadDaten() { return Setups().getExtern()->Programme.OrbellePfadDaten; }
String BildTessaroPfadDaten() { return Setups().getExtern()->Programme.TessaroPfadDaten; }
enumTreiberTyp BildTestOBTreiber() { return oDBFkt->TestOBTreiber(); }
enumTreiberTyp BildTestTSTreiber() { return oDBFkt->TestTSTreiber(); }
void BildProtokoll(const String& s) { SchreibeProtokoll(s); }
}  // namespace kv::detail
