/*
 * Passes the start's calls on to the prefix object and its tables, turning the interface's 8-bit
 * text into the object's String and back. The hooks live in one shared setup record, which
 * PrefixVerbinden fills and PrefixTrennen resets.
 */
#include "apps/start/start_intern.h"

#include "foundation/message_boxes.h"
#include "platform/rtl/textconv.h"
#include "tables/prefix/prefix_dat.h"
#include "tables/prefix/prefix_object.h"

namespace kv::detail {

void PrefixVerbinden(std::function<String()> dirDaten, std::function<bool()> schnellschliessen) {
    RegistrierePrefixTabellen();
    TPrefixSetup& p = PrefixSetup();
    p.DirDaten = std::move(dirDaten);
    // Messages() is looked up at each question, not when the hook is set.
    p.JaNeinFrage = [](const String& c, const String& h, const String& t) { return Messages().qkJaNeinFrage(c, h, t, true); };
    p.Datenbankenschnellschliessen = std::move(schnellschliessen);
}

void PrefixSuffixLesen(Integer slot, AnsiString& c, Byte& d) {
    const TCallSuffix s = Prefix().getCallSuffix(slot);
    c = StringToAnsi(s.C);
    d = s.D;
}

void PrefixSuffixSetzen(Integer slot, const AnsiString& c, Byte d) {
    TCallSuffix s;
    s.C = AnsiToString(c);
    s.D = d;
    Prefix().setCallSuffix(slot, s);
}

void PrefixObjekt() { Prefix(); }

void PrefixTrennen() { PrefixSetup() = TPrefixSetup{}; }

bool PrefixTabellenStart(String& fehler) {
    TPrefixStartErgebnis erg;
    const bool ok = StartePrefixTabellen(erg);
    // Emptied on success, so that no reason from an earlier attempt stays with the caller.
    fehler = ok ? String() : erg.Fehler;
    return ok;
}

void PrefixTabellenEnde() { BeendePrefixTabellen(); }

}  // namespace kv::detail
