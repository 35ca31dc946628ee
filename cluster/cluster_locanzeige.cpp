/*
 * Opens the locator table with its single key and moves the rows between the packed record and the
 * driver. OeffneArt hands the driver two callbacks, LocKey for the key and LocZuordnen for the Loc
 * column, which both read the raw record. The row object holds two images: the setters write
 * neuRecLocAnzeige, while the main key is taken from iRecLocAnzeige, so setLoc alone does not
 * change the key.
 */
#include "cluster/cluster_locanzeige.h"

#include "foundation/einstellungen_hooks.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/textconv.h"
#include "storage/sqlite/sqlite_felder.h"
#include "tables/pictures/tables_common.h"

ToDatLocAnzeige* oDatLocAnzeige = nullptr;

void InitDatLocAnzeige() { InitDatFamilie(oDatLocAnzeige); }
void DoneDatLocAnzeige() { DoneDatFamilie(oDatLocAnzeige); }

namespace {

String LocText(const TLocAnzeige& r) { return AnsiToString(r.Loc.view()); }

String LocKey(const void* rec, Integer keynr) {
    return keynr == 1 ? Strings().PadCut(LocText(*static_cast<const TLocAnzeige*>(rec)), 6, true) : String();
}

void LocZuordnen(void*& buf, TSqliteFelder& F, bool InBuffer, TSqLiteDriver&) {
    if (InBuffer) return;  // nothing is copied back from the columns
    F.SetWert(String(u"Loc"), LocText(*static_cast<const TLocAnzeige*>(buf)));
}

}  // namespace

bool ToDatLocAnzeige::OeffneArt(int k, TdbTreiber*& TreiberLocal, enumTreiberTyp) {
    // An unknown kind is no error; there is simply nothing to open.
    if (k != eLocAnzeige) return true;
    // The constructor asks the same function, so the row object and the opened table agree on the
    // driver.
    const enumTreiberTyp typ = kv::detail::BildTestOBTreiber();
    ToKeys keys;
    keys.add(6, false, u"Loc");
    static const std::vector<String> spalten = {u"Loc:string[6]:KEY", u"Rec:BLOB:"};
    TdbTreiber*& tr = Geteilt(k);
    // The driver object sits in the shared slot and is reused when the table is opened again.
    if (!tr) tr = new TdbTreiber();
    const String name = GetDatName(k);
    const Byte r = initTreiber(typ, tr, sizeof(TLocAnzeige), sizeof(TLocAnzeige), name,
                               EinstellungenDir(u"DirDaten") + name, 1, &LocKey, true, eTreiberTabUserTempMem,
                               eTreiberKonvertStd, spalten, &LocZuordnen, TreiberLocal, nullptr, &keys, nullptr);
    if (r == 0 && typ == eTreiberIsam) InitFlush(tr, false, typ);
    // Only result 2 counts as a failure; the flush above needs a clean 0.
    return r != 2;
}

TdbLocAnzeige::TdbLocAnzeige(enumLocAnzeige typ, enumTreiberTyp) : TdbFamilie(typ, kv::detail::BildTestOBTreiber()), Typ(typ) {
    Bilder(iRecLocAnzeige, neuRecLocAnzeige);
}

// Indexed files hold the key as LocKey builds it, padded to 6, so a search text must be padded
// too. The other drivers compare with the Loc column, which LocZuordnen fills unpadded.
String TdbLocAnzeige::Schluessel(const String& l) const {
    return TreiberTyp == eTreiberIsam ? Strings().PadCut(l, 6, true) : l;
}

String TdbLocAnzeige::getHauptKeyStr() { return Schluessel(LocText(iRecLocAnzeige)); }

bool TdbLocAnzeige::Add() { return Typ == eLocAnzeige && getDB() && AddBild(eDBAddFast); }

bool TdbLocAnzeige::Change() { return Typ == eLocAnzeige && ChangeBild(eDBChangeFast); }

String TdbLocAnzeige::Loc() const { return LocText(neuRecLocAnzeige); }

void TdbLocAnzeige::setLoc(const String& s) { neuRecLocAnzeige.Loc.Assign(StringToAnsi(s.substr(0, 6))); }

bool TdbLocAnzeige::FindeLoc(const String& l) { return FindeSatz(Schluessel(l), 1, true, eDBLimit1, {}); }

bool TdbLocAnzeige::SearchLoc(const String& l, enumDBLimitTyp dbLimit, enumDBSearch gleich) {
    return SearchMitIndex(Schluessel(l), 1, dbLimit, gleich, {});
}
