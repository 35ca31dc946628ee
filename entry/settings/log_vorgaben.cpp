/*
 * Keeps whole entry settings records by name in one table of the user's settings database. The
 * layout class opens that table with a Name key column and a Rec blob. The record class works on
 * two images: key and search state come from iRecLogVorgaben, edits go to neuRecLogVorgaben.
 * SpeichereLogVorgabe joins the steps: look up the name, then change the row found or add a new
 * one.
 */
#include "entry/settings/log_vorgaben.h"

#include "foundation/einstellungen_hooks.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/textconv.h"
#include "storage/sqlite/sqlite_felder.h"

#include <cstring>

ToDatLogVorgaben* oDatLogVorgaben = nullptr;

void InitDatLogVorgaben() { InitDatFamilie(oDatLogVorgaben); }
void DoneDatLogVorgaben() { DoneDatFamilie(oDatLogVorgaben); }

namespace {

String NameAus(const TLogVorgabe& r) { return AnsiToString(r.Name.view()); }

// The key of the indexed files: the name in capitals, padded or cut to 30.
String NameKey(const String& s) { return Strings().PadCutUpcase(s, 30, true); }

// Key 1 is the sole key; other numbers get an empty string.
String LogVorgabenKey(const void* rec, Integer keynr) {
    return keynr == 1 ? NameKey(NameAus(*static_cast<const TLogVorgabe*>(rec))) : String();
}

// When writing, the name is copied from the record into its own column, so that the key column
// matches the record. In the other direction nothing is needed, as Name is part of the record.
void LogVorgabenZuordnen(void*& buf, TSqliteFelder& F, bool InBuffer, TSqLiteDriver&) {
    if (!InBuffer) F.SetWert(String(u"Name"), NameAus(*static_cast<TLogVorgabe*>(buf)));
}

String EinstellungsOrdner() {
    return EinstellungenDir(u"DirEinstellungen");
}

}  // namespace

// Kinds not handled here count as opened. Of the driver's results only 2 is a failure; a result of
// 1 would still return true, but without the flush set up for 0.
bool ToDatLogVorgaben::OeffneArt(int k, TdbTreiber*& TreiberLocal, enumTreiberTyp TreiberTyp) {
    if (k != eLogVorgaben) return true;
    ToKeys keys;
    keys.add(30, false, u"Name");
    TdbTreiber*& tr = Geteilt(k);
    if (!tr) tr = new TdbTreiber();
    static const std::vector<String> spalten = {u"Name:string:KEY", u"Rec:BLOB:"};
    const String name = GetDatName(k);
    const Byte r = initTreiber(TreiberTyp, tr, sizeof(TLogVorgabe), sizeof(TLogVorgabe), name, EinstellungsOrdner() + name,
                               1, &LogVorgabenKey, false, eTreiberTabUserEinstellungen, eTreiberKonvertStd, spalten,
                               &LogVorgabenZuordnen, TreiberLocal, nullptr, &keys, nullptr);
    if (r == 0) InitFlush(tr, true, TreiberTyp);
    return r != 2;
}

TdbLogVorgabenBase::TdbLogVorgabenBase(enumLogVorgaben typ, enumTreiberTyp treiberTyp)
    : TdbFamilie(typ, treiberTyp), Typ(typ) {
    Bilder(iRecLogVorgaben, neuRecLogVorgaben);
}

// Built from iRecLogVorgaben, so a name just set by setName does not show up here. The indexed
// files need the padded capitals, SQLite takes the name as it is.
String TdbLogVorgabenBase::getHauptKeyStr() {
    const String n = NameAus(iRecLogVorgaben);
    return TreiberTyp == eTreiberIsam ? NameKey(n) : n;
}

bool TdbLogVorgabenBase::Change(bool Fast) {
    if (Typ != eLogVorgaben || !getDB()) return false;
    return ChangeBild(Fast ? eDBChangeFast : eDBChangeStd);
}

bool TdbLogVorgabenBase::Add() {
    if (Typ != eLogVorgaben) return false;
    return AddBild(eDBAddStd);
}

void TdbLogVorgabenBase::Clear() {
    if (getDB()) ClearPrim();
    std::memset(static_cast<void*>(&iRecLogVorgaben), 0, sizeof(TLogVorgabe));
    std::memset(static_cast<void*>(&neuRecLogVorgaben), 0, sizeof(TLogVorgabe));
}

String TdbLogVorgabenBase::Name() const { return NameAus(neuRecLogVorgaben); }

void TdbLogVorgabenBase::setName(const String& s) { neuRecLogVorgaben.Name.Assign(StringToAnsi(s.substr(0, 30))); }

void TdbLogVorgabenBase::setRec(const TLogVorgabe& r) {
    std::memcpy(static_cast<void*>(&neuRecLogVorgaben), &r, sizeof(TLogVorgabe));
    std::memcpy(static_cast<void*>(&iRecLogVorgaben), &r, sizeof(TLogVorgabe));
}

bool TdbLogVorgaben::FindeName(const String& name) {
    if (Typ != eLogVorgaben) return false;
    return FindeSatz(TreiberTyp == eTreiberIsam ? NameKey(name) : name, 1, true, eDBLimit1, String());
}

bool SpeichereLogVorgabe(const String& name, const TLogVorgabe& rec) {
    TdbLogVorgaben t(eLogVorgaben, eTreiberSQLite);
    if (t.FindeName(name)) {
        // setRec brings along the name held in rec, so setName must come after it.
        t.setRec(rec);
        t.setName(name);
        return t.Change();
    }
    // setRec overwrites both images completely; Clear is there for the driver's own record.
    t.Clear();
    t.setRec(rec);
    t.setName(name);
    return t.Add();
}
