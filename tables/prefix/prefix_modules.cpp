/*
 * Describes the prefix module to the module system and ties the prefix object to the settings
 * store. PrefixStart creates the objects before it installs callbacks that use them, and
 * PrefixEnde removes the callbacks before it deletes the objects.
 */
#include "tables/prefix/prefix_modules.h"

#include "core/settings/setups.h"
#include "core/store/setup_store.h"
#include "foundation/global_routines.h"
#include "foundation/message_boxes.h"
#include "foundation/services.h"
#include "platform/rtl/textconv.h"
#include "tables/prefix/prefix_dat.h"
#include "tables/prefix/prefix_object.h"

namespace {

void PrefixStart() {
    ErzeugeDatPrefix();
    // An object that already exists is kept, so a repeated start loses no suffix settings.
    if (!oPrefix) oPrefix = new ToPrefix();
    RegistrierePrefixTabellen();
    // The settings store keeps the call-sign suffix slots 1..18 of the prefix object.
    TSetupStoreDienste& s = SetupStoreDienste();
    s.CallSuffixLesen = [](Integer slot) {
        TCallSuffixRec r;
        // The range must be tested here, because getCallSuffix answers an invalid slot with slot
        // 18.
        if (slot < 1 || slot > 18) return r;
        const TCallSuffix c = Prefix().getCallSuffix(slot);
        const AnsiString a = StringToAnsi(c.C);
        // Byte 0 is the length, bytes 1 to 3 the characters: "LGT" is stored as 3, L, G, T.
        r.bytes[0] = static_cast<Byte>(a.size() > 3 ? 3 : a.size());
        for (std::size_t j = 0; j < r.bytes[0]; ++j) r.bytes[1 + j] = static_cast<Byte>(a[j]);
        r.bytes[4] = c.D;
        r.bytes[5] = c.dummy[0];
        r.bytes[6] = c.dummy[1];
        return r;
    };
    s.CallSuffixSetzen = [](Integer slot, const TCallSuffixRec& t) {
        TCallSuffix c;
        c.C = AnsiToString(t.C());
        c.D = t.D();
        c.dummy = {t.bytes[5], t.bytes[6]};
        Prefix().setCallSuffix(slot, c);
    };
}

void PrefixEnde() {
    const TSetupStoreDienste vorgabe = SetupStoreStandardDienste();
    SetupStoreDienste().CallSuffixLesen = vorgabe.CallSuffixLesen;
    SetupStoreDienste().CallSuffixSetzen = vorgabe.CallSuffixSetzen;
    PrefixHooks() = {};
    // Works on a copy of the current hooks and clears three members, so the others stay installed.
    TReferenzHooks h = ReferenzHooks();
    h.PrefixStrTest = nullptr;
    h.CallAusCall = nullptr;
    h.PrefAusCall = nullptr;
    SetReferenzHooks(std::move(h));
    delete oPrefix;
    oPrefix = nullptr;
    FreigebeDatPrefix();
}

void PrefixHookListe(THookListe& l) {
    // Adding a member to TPrefixHooks stops the build here until it is listed below.
    static_assert(sizeof(TPrefixHooks) == 1 * kHookGroesse, "every member listed");
    l.Von("ui.reftables", "TPrefixHooks.PrefixDXCCAuswahl", PrefixHooks().PrefixDXCCAuswahl);
}

}  // namespace

TModulListe TablesPrefixModule() {
    TModul prefix;
    prefix.Name = "tables.prefix";
    prefix.Rang = eRangPrefix;
    prefix.Braucht = {"tables.locator", "storage.sqlite", "core.settings"};
    prefix.Start = PrefixStart;
    prefix.Ende = PrefixEnde;
    // The stored prefix tables behind the prefix object, filled from the country file when empty.
    prefix.DatenOffen = [] {
        TPrefixStartErgebnis erg;
        // A failure is only logged; it is not passed on to the caller.
        if (!StartePrefixTabellen(erg)) SchreibeProtokoll(u"Prefixtabellen: " + erg.Fehler);
    };
    prefix.DatenZu = BeendePrefixTabellen;
    prefix.Lebt = [] { return oPrefix != nullptr || oDatPrefix != nullptr; };
    prefix.Hooks = PrefixHookListe;
    return {std::move(prefix)};
}
