#include "tables/small/select_table.h"

#include "foundation/einstellungen_hooks.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/sysutils.h"
#include "storage/sqlite/sqlite_felder.h"
#include "storage/storage_hooks.h"

#include <cstring>

ToDatSelect* oDatSelect = nullptr;

void ErzeugeDatSelect() {
    if (!oDatSelect) oDatSelect = new ToDatSelect();
}

void FreigebeDatSelect() {
    delete oDatSelect;
    oDatSelect = nullptr;
}

namespace {

String KeyNr(Integer n, bool isam) { return Strings().link2KeyStr(n, isam); }

String SelectKey(const void* rec, Integer keynr) {
    const auto* r = static_cast<const TSelect*>(rec);
    if (keynr == 1) return KeyNr(r->autore, true);
    if (keynr == 2) return KeyNr(r->Ref, true);
    return {};
}

void SelectZuordnen(void*& buf, TSqliteFelder& F, bool InBuffer, TSqLiteDriver&) {
    auto* r = static_cast<TSelect*>(buf);
    if (InBuffer) {
        r->autore = StrToIntDef(F.getWert(String(u"autore")), 0);
    } else {
        F.SetWert(String(u"autore"), IntToStr(r->autore));
        F.SetWert(String(u"Ref"), IntToStr(r->Ref));
    }
}

String TempOrdner() {
    return EinstellungenDir(u"DirTemp");
}

}  // namespace

ToDatSelect::~ToDatSelect() {
    TdbTreiber* keiner = nullptr;
    if (dbTreiberSelect) SchliesseTreiber(eTreiberIsam, dbTreiberSelect, true, keiner);
    delete dbTreiberSelect;
}

String ToDatSelect::GetDatName(enumSelect was) { return was == eSelect ? String(u"KVSELECT") : String(); }

bool ToDatSelect::Open(enumsetSelect was, TdbTreiber*& TreiberLocal, enumTreiberTyp TreiberTyp) {
    if (!(was & SelectSet(eSelect))) return true;
    ToKeys keys;
    keys.add(5, false, u"autore AUTOKEY");
    keys.add(5, false, u"Ref");
    if (!dbTreiberSelect) dbTreiberSelect = new TdbTreiber();
    static const std::vector<String> spalten = {u"autore:longint:KEY", u"Ref:longint:KEY", u"Rec:BLOB:"};
    const Byte r = initTreiber(TreiberTyp, dbTreiberSelect, sizeof(TSelect), sizeof(TSelect), GetDatName(eSelect),
                               TempOrdner() + GetDatName(eSelect), 2, &SelectKey, true, eTreiberTabUserTempMem,
                               eTreiberKonvertNo, spalten, &SelectZuordnen, TreiberLocal, nullptr, &keys, nullptr);
    if (r == 0) {
        if (TreiberTyp == eTreiberIsam)
            if (auto* rec = static_cast<TSelect*>(dbTreiberSelect->trGetPRec(false)))
                SetAutoKey_(dbTreiberSelect, 1, rec->autore, TreiberTyp);
        InitFlush(dbTreiberSelect, false, TreiberTyp);
    }
    return r != 2;
}

void ToDatSelect::Close(enumsetSelect was, bool closekomplett, TdbTreiber*& TreiberLocal, enumTreiberTyp TreiberTyp) {
    if (was & SelectSet(eSelect)) SchliesseTreiber(TreiberTyp, dbTreiberSelect, closekomplett, TreiberLocal);
}

TdbTreiber* ToDatSelect::GetDB(enumSelect was, enumTreiberTyp TreiberTyp, TdbTreiber*& TreiberLocal) {
    TdbTreiber* t = nullptr;
    if (TreiberTyp == eTreiberSQLite)
        t = TreiberLocal;
    else if (was == eSelect)
        t = dbTreiberSelect;
    if (t && !t->trCheckTreiberTyp(TreiberTyp)) return nullptr;
    return t;
}

// ---- record class ----

TdbSelectBase::TdbSelectBase(enumSelect typ, enumTreiberTyp treiberTyp) : TdbBase(treiberTyp), Typ(typ) {
    if (!getDB() && oDatSelect) mitopendb = oDatSelect->Open(SelectSet(Typ), TreiberLocal, TreiberTyp);
}

TdbSelectBase::~TdbSelectBase() {
    if (mitopendb && oDatSelect) oDatSelect->Close(SelectSet(Typ), false, TreiberLocal, TreiberTyp);
}

TdbTreiber* TdbSelectBase::getDB() { return oDatSelect ? oDatSelect->GetDB(Typ, TreiberTyp, TreiberLocal) : nullptr; }

void TdbSelectBase::reload_(bool updateNeuRec, bool /*updateIRec*/, bool erzwingen) {
    if (Typ != eSelect) return;
    if (const void* p = getPRec(erzwingen)) {
        std::memcpy(&iRecSelect, p, sizeof(TSelect));
        if (updateNeuRec) neuRecSelect = iRecSelect;
    }
}

String TdbSelectBase::getHauptKeyStr() { return KeyNr(iRecSelect.autore, TreiberTyp == eTreiberIsam); }

bool TdbSelectBase::Change(enumDBChangeTyp Fast) {
    if (Typ != eSelect || !getDB() || !FindeHauptKey(false)) return false;
    void* p = getPRec(true);
    if (!p) return false;
    std::memcpy(p, &neuRecSelect, sizeof(TSelect));
    const bool ok = ChangePrim(Fast, 0);
    if (ok) iRecSelect = neuRecSelect;
    return ok;
}

bool TdbSelectBase::Add(enumDBAddTyp Fast) {
    if (getDB()) ClearPrim();
    if (Typ != eSelect || !getDB()) return false;
    void* p = getPRec(true);
    if (!p) return false;
    std::memcpy(p, &neuRecSelect, sizeof(TSelect));
    const bool ok = AddPrim(Fast, 0);
    if (ok) {
        std::int32_t nr = 0;
        std::memcpy(&nr, static_cast<Byte*>(p) + 4, 4);
        if (nr == 0) nr = getWorkRefNr();
        neuRecSelect.autore = nr;
        iRecSelect = neuRecSelect;
    }
    return ok;
}

void TdbSelectBase::Clear() {
    if (getDB()) ClearPrim();
    if (Typ != eSelect) return;
    std::memset(&iRecSelect, 0, sizeof(TSelect));
    std::memset(&neuRecSelect, 0, sizeof(TSelect));
}

TSelect TdbSelectBase::getRec(const TSelect& T) const { return Typ == eSelect ? neuRecSelect : T; }

void TdbSelectBase::setRec(const TSelect& T) {
    if (Typ != eSelect) return;
    neuRecSelect = T;
    iRecSelect = T;
}

bool TdbSelect::FindeNr(Integer Nr) { return FindeSatz(KeyNr(Nr, TreiberTyp == eTreiberIsam), 1, true, eDBLimit1, String()); }

bool TdbSelect::FindeRef(Integer aRef) {
    return FindeSatz(KeyNr(aRef, TreiberTyp == eTreiberIsam), 2, true, eDBLimit1, String());
}
