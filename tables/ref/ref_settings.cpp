#include "tables/ref/ref_settings.h"

#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/services.h"
#include "tables/ref/band_table.h"
#include "tables/ref/locator.h"
#include "tables/ref/mode_table.h"

namespace kv::detail {

Byte RefBandgrenzenIARU() { return Setups().getWeitere()->BandgrenzenIARU; }

String RefVRSTdigi(bool rcvd) {
    const ToSetupWeitere& w = *Setups().getWeitere();
    return rcvd ? w.LE_VRSTrdigi : w.LE_VRSTsdigi;
}

void RefSetEigPosition(double eigBreite, double eigLaenge) {
    ToSetupEigDaten& e = *Setups().getEigDaten();
    e.eigBreite = eigBreite;
    e.eigLaenge = eigLaenge;
}

String RefUebersetze(const String& s) { return Uebersetze(s); }

}  // namespace kv::detail

void RegistriereRefTabellen() {
    TReferenzHooks h = ReferenzHooks();
    h.BandStrTest = [](const String& s, String& sresult) { return Baender().strTest(s, sresult); };
    h.ModeStrTest = [](bool mitBC, const String& s, String& sresult) { return Modi().strTest(mitBC, s, sresult); };
    h.CheckLocPrim = [](const String& Loc) { return Locator().CheckLocPrim(Loc); };
    SetReferenzHooks(std::move(h));
}
