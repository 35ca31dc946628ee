/*
 * Gives the district tables their settings through small functions, so that the tables need not
 * know where a value is kept. Each function reads its source at the time of the call, so a changed
 * setting counts from the next call on. The hook object is the only state held here.
 */
#include "tables/districts/districts_setup.h"

#include "core/settings/setups.h"
#include "foundation/einstellungen_hooks.h"
#include "foundation/folder_list.h"
#include "storage/db_treiber.h"

namespace {
TDistriktHooks g_hooks;
}  // namespace

TDistriktHooks& DistriktHooks() { return g_hooks; }

namespace kv::detail {
bool DistriktSchnellschliessen() { return Setups().getWeitere()->Upd.Datenbankenschnellschliessen; }
String DistriktAltOrdner() {
    String o = g_hooks.AltDatenOrdner ? g_hooks.AltDatenOrdner() : String();
    // Never a relative name: without a folder list entry the tables lie in the data folder.
    return o.empty() ? DistriktOrdner(u"DirDaten") : o;
}
String DistriktOrdner(const String& feld) { return EinstellungenDir(feld); }
// oDBFkt must be set before this is called.
enumTreiberTyp DistriktOBTreiber() { return oDBFkt->TestOBTreiber(); }
bool DistriktNutzeOrbelle() { return Setups().getExtern()->Programme.NutzeOrbelle; }
String DistriktOrbellePfadProg() { return Setups().getExtern()->Programme.OrbellePfadProg; }
String DistriktOrbellePfadDaten(const String& progdir) { return Verzeichnisse().GetOrbellePfadDaten(progdir); }
String DistriktDOKDXCC() {
    // A reference, so the text is copied only on return.
    const String& d = Setups()._GlobDOKDXCC;
    return d.empty() ? String(u"DL") : d;
}
}  // namespace kv::detail
