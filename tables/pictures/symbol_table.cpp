/*
 * Stores label symbols as records of varying length and keeps group and name unique. ToDatSymbol
 * holds the shared driver and picks the file, while a TdbSymbol object carries the stored copy
 * iRecSymbol and the edited copy neuRecSymbol. Add and Change first look for another row with the
 * same key, then copy the edited record into the driver buffer and write just the length that
 * SymbolLaenge gives. The stored copy follows after a successful write.
 */
#include "tables/pictures/symbol_table.h"

#include "foundation/string_toolkit.h"
#include "tables/pictures/tables_common.h"

#include <algorithm>
#include <cstring>
#include <memory>

using kv::detail::LiesShortString;

namespace {
ToDatSymbol gDatSymbol;

void SymbolZuordnen(void*& buf, TSqliteFelder& F, bool InBuffer, TSqLiteDriver&) {
    // Fills columns when a row is written from the record; in the other direction there is nothing
    // to do here.
    if (InBuffer) return;
    auto* r = static_cast<const TSymbol*>(buf);
    F.SetWert(String(u"Gruppe"), LiesShortString(r->Gruppe));
    F.SetWert(String(u"Name"), LiesShortString(r->Name));
    F.SetWert(String(u"RecSize"), IntToStr(SymbolLaenge(*r)));
}

String SymbolKey(const void* rec, Integer) {
    auto* r = static_cast<const TSymbol*>(rec);
    // Fixed width of 10 + 20 = 30, the length given to keys.add in Open. KeyWert builds the ISAM
    // search key the same way, so both must change together.
    return Strings().PadCut(LiesShortString(r->Gruppe), 10, true) + Strings().PadCut(LiesShortString(r->Name), 20, true);
}
}  // namespace

ToDatSymbol* oDatSymbol = &gDatSymbol;

Integer SymbolLaenge(const TSymbol& r) {
    const Integer n = r.LBlockGroesse;
    // A block of 100 gives 278 bytes. A damaged length stays within the record: -5 gives 178, and
    // 70000 gives 178 + 60000 = 60178.
    return 178 + std::clamp<Integer>(n, 0, kSymbolBlockMax);
}

bool ToDatSymbol::Open(const enumsetSymbol& s, TdbTreiber*& TrLocal, enumTreiberTyp) {
    if (!s.count(eSymbol)) return true;
    String pfad = kv::detail::BildDirDaten() + u"KVL1004";
    enumTreiberTabelleGruppe art = eTreiberTabDaten;
    if (kv::detail::BildNutzeTessaro()) {
        // Folder, file name and table group change together here, while the table name passed to
        // initTreiber stays KVL1004.
        pfad = kv::detail::BildTessaroPfadDaten() + u"ZYRP1004";
        art = eTreiberTabDatenExtern2;
    }
    ToKeys keys;
    keys.add(30, false, u"Gruppe,Name");
    // The two sizes are the full record of 60178 bytes and the fixed part of 178 bytes without a
    // block.
    Byte r = initTreiber(kv::detail::BildTestTSTreiber(), dbTreiberSymbol, sizeof(TSymbol), 178, u"KVL1004", pfad, 1, &SymbolKey,
                         true, art, eTreiberKonvertStd, {u"Gruppe:string:KEY", u"Name:string:KEY", u"Rec:BLOB:"}, &SymbolZuordnen,
                         TrLocal, nullptr, &keys, nullptr);
    return r != 2;
}

void ToDatSymbol::Close(const enumsetSymbol& s, bool alles, TdbTreiber*& TrLocal, enumTreiberTyp) {
    if (s.count(eSymbol)) SchliesseTreiber(kv::detail::BildTestTSTreiber(), dbTreiberSymbol, alles, TrLocal);
}

TdbTreiber* ToDatSymbol::GetDB(enumSymbol e, enumTreiberTyp TreiberTyp, TdbTreiber* TrLocal, bool test) {
    if (test) TreiberTyp = kv::detail::BildTestTSTreiber();
    TdbTreiber* t = TreiberTyp == eTreiberSQLite ? TrLocal : (e == eSymbol ? dbTreiberSymbol : nullptr);
    if (t && !t->trCheckTreiberTyp(TreiberTyp)) return nullptr;
    return t;
}

String ToDatSymbol::GetDatName(enumSymbol e) const { return e == eSymbol ? String(u"KVL1004") : String(); }

TdbSymbolBase::TdbSymbolBase(enumSymbol e, enumTreiberTyp) : TdbBase(kv::detail::BildTestTSTreiber()), Typ(e) {
    // An object that finds a usable driver leaves mitopendb false, and its destructor then closes
    // nothing.
    if (!oDatSymbol->GetDB(Typ, TreiberTyp, TreiberLocal, false)) mitopendb = oDatSymbol->Open({Typ}, TreiberLocal, TreiberTyp);
}

TdbSymbolBase::~TdbSymbolBase() {
    if (mitopendb) oDatSymbol->Close({Typ}, false, TreiberLocal, TreiberTyp);
}

TdbTreiber* TdbSymbolBase::getDB() { return oDatSymbol->GetDB(Typ, TreiberTyp, TreiberLocal, false); }

void TdbSymbolBase::reload_(bool updateNeuRec, bool, bool) {
    auto* p = static_cast<const TSymbol*>(getPRec(false));
    if (!p) return;
    // Copies all 60178 bytes even for a short symbol, so the driver's buffer has to be of full
    // record size.
    std::memcpy(&iRecSymbol, p, sizeof iRecSymbol);
    if (updateNeuRec) neuRecSymbol = iRecSymbol;
}

String TdbSymbolBase::KeyWert(StringView gruppe, StringView name) const {
    // ISAM needs the padded form: group "DX" takes 10 places, then the name 20. Other drivers get
    // the plain texts joined by the separator.
    if (TreiberTyp == eTreiberIsam) return Strings().PadCut(gruppe, 10, true) + Strings().PadCut(name, 20, true);
    return String(gruppe) + sqlTrenner() + String(name);
}

String TdbSymbolBase::getHauptKeyStr() { return KeyWert(LiesShortString(iRecSymbol.Gruppe), LiesShortString(iRecSymbol.Name)); }

void TdbSymbolBase::getRec(TSymbol& r) const {
    if (Typ == eSymbol) r = neuRecSymbol;
}

void TdbSymbolBase::setRec(const TSymbol& r) {
    if (Typ != eSymbol) return;
    neuRecSymbol = r;
    // Both copies now hold the same key, so a following Change sees no new key and skips the
    // search for a duplicate.
    iRecSymbol = r;
}

// The SQLite table does not enforce the unique key; a second object looks the key up.
bool TdbSymbolBase::AnderesMitKey(StringView gruppe, StringView name) {
    if (TreiberTyp != eTreiberSQLite) return false;
    // A separate object leaves this one's records and position alone. It sits on the heap because
    // its two records alone take about 120 KB.
    auto probe = std::make_unique<TdbSymbol>(Typ, TreiberTyp);
    return probe->FindeGruppeName(gruppe, name);
}

bool TdbSymbolBase::Add(bool fast) {
    if (Typ != eSymbol || !getDB()) return false;
    // Checked before the buffer is touched, so a refused duplicate writes nothing.
    if (AnderesMitKey(LiesShortString(neuRecSymbol.Gruppe), LiesShortString(neuRecSymbol.Name))) return false;
    ClearPrim();
    auto* p = getPRec(true);
    if (!p) return false;
    std::memcpy(p, &neuRecSymbol, sizeof neuRecSymbol);
    if (!AddPrim(fast ? eDBAddFast : eDBAddStd, SymbolLaenge(neuRecSymbol))) return false;
    iRecSymbol = neuRecSymbol;
    return true;
}

bool TdbSymbolBase::Change(bool fast) {
    if (Typ != eSymbol) return false;
    const String g = LiesShortString(neuRecSymbol.Gruppe), n = LiesShortString(neuRecSymbol.Name);
    // Compares the edited key with the stored one. Searching with an unchanged key would find the
    // row itself and refuse an ordinary edit.
    const bool neuerKey = g != LiesShortString(iRecSymbol.Gruppe) || n != LiesShortString(iRecSymbol.Name);
    if (neuerKey && AnderesMitKey(g, n)) return false;
    // Goes to the row by the stored key, so a renamed symbol replaces its old row. neuRecSymbol
    // must come through this search unchanged, as it is copied just below.
    if (!FindeHauptKey(false)) return false;
    auto* p = getPRec(true);
    if (!p) return false;
    std::memcpy(p, &neuRecSymbol, sizeof neuRecSymbol);
    if (!ChangePrim(fast ? eDBChangeFast : eDBChangeStd, SymbolLaenge(neuRecSymbol))) return false;
    iRecSymbol = neuRecSymbol;
    return true;
}

void TdbSymbolBase::Clear() {
    ClearPrim();
    std::memset(&iRecSymbol, 0, sizeof iRecSymbol);
    std::memset(&neuRecSymbol, 0, sizeof neuRecSymbol);
}

bool TdbSymbol::FindeGruppeName(StringView gruppe, StringView name) {
    if (!getDB()) return false;
    // Uses the same key builder as getHauptKeyStr, so both searches agree on the form for the
    // driver in use.
    return FindeSatz(KeyWert(gruppe, name), 1, true, eDBLimit1, String());
}
