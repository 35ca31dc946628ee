#include "tables/ref/ref_settings.h"

#include "foundation/dictionary.h"
#include "foundation/services.h"
#include "tables/ref/band_table.h"
#include "tables/ref/locator.h"
#include "tables/ref/mode_table.h"

TRefTabellenSetup& RefTabellenSetup() {
    static TRefTabellenSetup setup;
    return setup;
}

namespace kv::detail {

Byte RefBandgrenzenIARU() {
    auto& s = RefTabellenSetup();
    return s.getBandgrenzenIARU ? s.getBandgrenzenIARU() : Byte(0);
}

String RefVRSTdigi(bool rcvd) {
    auto& s = RefTabellenSetup();
    return s.getVRSTdigi ? s.getVRSTdigi(rcvd) : String();
}

void RefSetEigPosition(double eigBreite, double eigLaenge) {
    auto& s = RefTabellenSetup();
    if (s.setEigPosition) s.setEigPosition(eigBreite, eigLaenge);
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
