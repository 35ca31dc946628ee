#include "tables/pictures/flag_table.h"

#include "foundation/string_toolkit.h"
#include "tables/pictures/tables_common.h"

#include <algorithm>

namespace {
ToDatDFlaggen gDatDFlaggen;

void DFlaggenZuordnen(void*& buf, TSqliteFelder& F, bool InBuffer, TSqLiteDriver&) {
    auto* r = static_cast<TDFlaggen*>(buf);
    if (!InBuffer) {
        F.SetWert(String(u"autore"), IntToStr(r->autore));
        F.SetWert(String(u"RecSize"), IntToStr(DFlaggenLaenge(*r)));
    } else {
        r->autore = StrToIntDef(F.getWert(String(u"autore")), r->autore);
    }
}

String DFlaggenKey(const void* rec, Integer) {
    return Strings().int2link(static_cast<const TDFlaggen*>(rec)->autore, true);
}
}  // namespace

ToDatDFlaggen* oDatDFlaggen = &gDatDFlaggen;

Integer DFlaggenLaenge(const TDFlaggen& r) {
    const Integer n = r.NotizLaenge;
    return 120 + std::clamp<Integer>(n, 0, kFlaggeNotizMax);
}

bool ToDatDFlaggen::Open(const enumsetDFlaggen& s, TdbTreiber*& TrLocal, enumTreiberTyp TreiberTyp) {
    if (!s.count(eDFlaggen)) return true;
    ToKeys keys;
    keys.add(5, false, u"autore AUTOKEY");
    const String pfad = kv::detail::BildDirDaten() + u"KVFD";
    Byte r = initTreiber(TreiberTyp, dbTreiberDFlaggen, sizeof(TDFlaggen), 120, u"KVFD", pfad, 1, &DFlaggenKey, true,
                         eTreiberTabUserDaten, eTreiberKonvertStd, {u"autore:longint:KEY", u"Rec:BLOB:"}, &DFlaggenZuordnen,
                         TrLocal, nullptr, &keys, nullptr);
    return r != 2;
}

void ToDatDFlaggen::Close(const enumsetDFlaggen& s, bool alles, TdbTreiber*& TrLocal, enumTreiberTyp TreiberTyp) {
    if (s.count(eDFlaggen)) SchliesseTreiber(TreiberTyp, dbTreiberDFlaggen, alles, TrLocal);
}

TdbTreiber* ToDatDFlaggen::GetDB(enumDFlaggen e, enumTreiberTyp TreiberTyp, TdbTreiber* TrLocal) {
    TdbTreiber* t = TreiberTyp == eTreiberSQLite ? TrLocal : (e == eDFlaggen ? dbTreiberDFlaggen : nullptr);
    if (t && !t->trCheckTreiberTyp(TreiberTyp)) return nullptr;
    return t;
}

String ToDatDFlaggen::GetDatName(enumDFlaggen e) const { return e == eDFlaggen ? String(u"KVFD") : String(); }

TdbDFlaggenBase::TdbDFlaggenBase(enumDFlaggen e, enumTreiberTyp TreiberTyp) : TdbBase(TreiberTyp), Typ(e) {
    if (!oDatDFlaggen->GetDB(Typ, TreiberTyp, TreiberLocal)) mitopendb = oDatDFlaggen->Open({Typ}, TreiberLocal, TreiberTyp);
}

TdbDFlaggenBase::~TdbDFlaggenBase() {
    if (mitopendb) oDatDFlaggen->Close({Typ}, false, TreiberLocal, TreiberTyp);
}

TdbTreiber* TdbDFlaggenBase::getDB() { return oDatDFlaggen->GetDB(Typ, TreiberTyp, TreiberLocal); }

void TdbDFlaggenBase::reload_(bool updateNeuRec, bool, bool) {
    if (Typ != eDFlaggen) return;
    auto* p = static_cast<const TDFlaggen*>(getPRec(false));
    if (!p) return;
    std::memcpy(&iRecDFlaggen, p, sizeof iRecDFlaggen);
    if (updateNeuRec) neuRecDFlaggen = iRecDFlaggen;
}

String TdbDFlaggenBase::getHauptKeyStr() { return Strings().link2KeyStr(iRecDFlaggen.autore, TreiberTyp == eTreiberIsam); }

void TdbDFlaggenBase::setRec(const TDFlaggen& r) {
    if (Typ != eDFlaggen) return;
    neuRecDFlaggen = r;
    iRecDFlaggen = r;
}

bool TdbDFlaggenBase::Add() {
    ClearPrim();
    TdbTreiber* db = getDB();
    if (!db || Typ != eDFlaggen) return false;
    auto* p = static_cast<TDFlaggen*>(getPRec(true));
    if (!p) return false;
    std::memcpy(p, &neuRecDFlaggen, sizeof neuRecDFlaggen);
    if (!AddPrim(eDBAddStd, DFlaggenLaenge(neuRecDFlaggen))) return false;
    // The record carries the number that the auto key gave it.
    const Integer nr = getWorkRefNr();
    p->autore = nr > 0 ? nr : p->autore;
    neuRecDFlaggen.autore = p->autore;
    iRecDFlaggen = neuRecDFlaggen;
    return true;
}

bool TdbDFlaggenBase::Change() {
    if (Typ != eDFlaggen || !FindeHauptKey(false)) return false;
    auto* p = static_cast<TDFlaggen*>(getPRec(true));
    if (!p) return false;
    std::memcpy(p, &neuRecDFlaggen, sizeof neuRecDFlaggen);
    if (!ChangePrim(eDBChangeStd, DFlaggenLaenge(neuRecDFlaggen))) return false;
    iRecDFlaggen = neuRecDFlaggen;
    return true;
}

void TdbDFlaggenBase::Clear() {
    ClearPrim();
    std::memset(&iRecDFlaggen, 0, sizeof iRecDFlaggen);
    std::memset(&neuRecDFlaggen, 0, sizeof neuRecDFlaggen);
}

bool TdbDFlaggen::FindeNr(Integer nr) {
    if (!getDB()) return false;
    return FindeSatz(Strings().int2link(nr, TreiberTyp == eTreiberIsam), 1, true, eDBLimit1, String());
}
