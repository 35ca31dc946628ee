/*
 * Reads and writes single registry values. A read tries the user's key, then the machine's key,
 * then both again under Wow6432Node, and for a product code the whole walk is repeated with the
 * generation before. The first non-empty value ends the walk. A write uses one key only: it is
 * opened, or created, in the user's part, and in the machine's part when that fails.
 */
#include "foundation/registry_strings.h"

#include "foundation/ssobject.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/sysutils.h"
#include "platform/sys/registry.h"

namespace {

bool IstProduktCode(const String& prog) { return prog == u"KV" || prog == u"OB" || prog == u"TS"; }

// Opens `key` read-only under the registry's current root and reads `was`; true when the key
// opened (the value then is in ergebnis).
bool LeseWert(TRegistry& reg, const String& key, const String& was, String& ergebnis) {
    if (!reg.OpenKeyReadOnly(key)) return false;
    ergebnis = reg.ReadString(was);
    reg.CloseKey();
    return true;
}

}  // namespace

String RegistryProduktKey(const String& prog, const String& version) {
    if (prog == u"KV") return u"Software\\Velmora\\Korvane\\" + version;
    if (prog == u"OB") return u"Software\\Velmora\\Orbelle\\" + version;
    if (prog == u"TS") return u"Software\\Velmora\\Tessaro\\" + version;
    return prog;
}

bool LeseRegistryStringPrim(const String& key, const String& was, String& ergebnis) {
    TRegistry reg(KEY_READ);
    bool gefunden = false;
    reg.SetRootKey(HKEY_CURRENT_USER);
    if (LeseWert(reg, key, was, ergebnis)) gefunden = !ergebnis.empty();
    if (!gefunden) {
        reg.SetRootKey(HKEY_LOCAL_MACHINE);
        if (LeseWert(reg, key, was, ergebnis)) gefunden = !ergebnis.empty();
    }
    if (gefunden) return true;
    // "Software\" has 9 characters and Copy counts from 1, so position 10 is the first one after
    // it: Software\Velmora\Korvane\7 becomes Software\Wow6432Node\Velmora\Korvane\7. A key that
    // starts differently stays unchanged and is simply read again.
    String key32 = key;
    if (StartsText(u"Software\\", key32)) key32 = u"Software\\Wow6432Node\\" + Copy(key32, 10);
    reg.SetRootKey(HKEY_CURRENT_USER);
    if (LeseWert(reg, key32, was, ergebnis) && !ergebnis.empty()) return true;
    reg.SetRootKey(HKEY_LOCAL_MACHINE);
    if (LeseWert(reg, key32, was, ergebnis)) gefunden = !ergebnis.empty();
    return gefunden;
}

Byte LeseRegistryString(const String& prog, const String& version, const String& was, String& ergebnis) {
    if (!IstProduktCode(prog)) return LeseRegistryStringPrim(prog, was, ergebnis) ? 1 : 0;
    if (LeseRegistryStringPrim(RegistryProduktKey(prog, version), was, ergebnis)) return 1;
    // With version "7" this looks under generation 6; the result 2 lets the caller tell an
    // inherited value from a current one. Other codes returned earlier, as their key carries no
    // generation to count down.
    Integer v = Strings().StrToInt_(version) - 1;
    if (LeseRegistryStringPrim(RegistryProduktKey(prog, IntToStr(v)), was, ergebnis)) return 2;
    return 0;
}

bool SchreibeRegistryStringPrim(const String& key, const String& was, const String& wert, Integer iwert) {
    TRegistry reg(KEY_ALL_ACCESS);
    reg.SetRootKey(HKEY_CURRENT_USER);
    bool offen = false;
    try {
        offen = reg.OpenKey(key, true);
    } catch (const Exception&) {
        offen = false;  // the machine-wide key is tried next; its failure is written
    }
    if (!offen) {
        reg.SetRootKey(HKEY_LOCAL_MACHINE);
        try {
            offen = reg.OpenKey(key, true);
        } catch (const Exception&) {
            ProtokolliereAusnahme(u"SchreibeRegistryStringPrim");
            offen = false;
        }
    }
    if (!offen) return false;
    // Zero and negative numbers select the text, so a caller who wants 0 stored has to pass it in
    // wert.
    if (iwert <= 0) reg.WriteString(was, wert);
    else reg.WriteInteger(was, iwert);
    reg.CloseKey();
    return true;
}

bool SchreibeRegistryString(const String& prog, const String& version, const String& was, const String& wert,
                            Integer iwert) {
    return SchreibeRegistryStringPrim(RegistryProduktKey(prog, version), was, wert, iwert);
}
