/*
 * Stores award rules as records of varying length: a fixed part followed by the condition lists in
 * use, with RBlockGroesse giving the bytes those lists take. Opening a table registers
 * RegelZuordnen, which carries numbers and sizes between record and columns, and RegelKey, which
 * builds the index keys. Reading lands in iRecRegel, the accessors work on neuRecRegel, and Add
 * and Change write the latter cut to its used length. SpeicherRegel must therefore compact the
 * lists before it writes. Every path brings the block size to whole lists first.
 */
#include "awards/tables/dip_regel.h"

#include "foundation/einstellungen_hooks.h"
#include "foundation/string_toolkit.h"
#include "platform/db/db_value.h"
#include "platform/rtl/sysutils.h"
#include "storage/record_text.h"
#include "storage/sqlite/sqlite_driver.h"
#include "storage/sqlite/sqlite_felder.h"

#include <cstring>

ToDatDipRegel* oDatDipRegel = nullptr;

void InitDatDipRegel() { InitDatFamilie(oDatDipRegel); }
void DoneDatDipRegel() { DoneDatFamilie(oDatDipRegel); }

namespace {

using kv::detail::Setze;
using kv::detail::Txt;

String Link(Integer a, bool isam) { return Strings().int2link(a, isam); }
// Turns a stored block size into the bytes of its whole lists, so a damaged size cannot reach past
// the block. Two lists give 2 * 3071 = 6142, and the record written is 678 + 6142 = 6820 bytes.
Integer BlockLaenge(std::int32_t RBlockGroesse) { return ListenImBlock(RBlockGroesse, kBlockGroesse) * kListeGroesse; }

void RegelZuordnen(void*& buf, TSqliteFelder& F, bool InBuffer, TSqLiteDriver&) {
    auto* r = static_cast<TRegel*>(buf);
    if (InBuffer) {
        // The column overrules the number inside the stored record; text that is no number leaves
        // the record's own value.
        r->autore = StrToIntDef(F.getWert(String(u"autore")), r->autore);
        Integer rs = 0;
        if (!TryStrToInt(F.getWert(String(u"RecSize")), rs)) rs = 0;
        // The size in the record is trusted no further than the bytes stored. With RecSize 6820
        // there are 6142 bytes behind the fixed part, so a record claiming three lists (9213) is
        // brought down to 6142. An unreadable RecSize counts as 0 and leaves no room for lists.
        r->RBlockGroesse = ListenImBlock(r->RBlockGroesse, rs - kRegelFest) * kListeGroesse;
        return;
    }
    F.SetWert(String(u"autore"), IntToStr(r->autore));
    F.SetWert(String(u"RefFilter"), IntToStr(r->RefFilter));
    F.SetWert(String(u"RecSize"), IntToStr(kRegelFest + BlockLaenge(r->RBlockGroesse)));
}

String RegelKey(const void* rec, Integer keynr) {
    const auto* r = static_cast<const TRegel*>(rec);
    switch (keynr) {
        case 1: return Link(r->autore, true);
        // Filter first, then rule number: the rules of one filter lie together, which SearchFilter
        // relies on. The order must match the second key declared in OeffneArt.
        case 2: return Link(r->RefFilter, true) + Link(r->autore, true);
        default: return {};
    }
}

}  // namespace

// ---------------------------------------------------------------- ToDatDipRegel

ToDatDipRegel::ToDatDipRegel() : ToDatFamilie({eDipRegelKV, eDipRegelEig}) {}

String ToDatDipRegel::GetDatName(int was) {
    switch (was) {
        case eDipRegelKV: return u"KVDIPRKV";
        case eDipRegelEig: return u"KVDIPREI";
        default: return {};
    }
}

bool ToDatDipRegel::OeffneArt(int k, TdbTreiber*& TreiberLocal, enumTreiberTyp TreiberTyp) {
    static const std::vector<String> spalten = {u"autore:longint:KEY", u"RefFilter:longint:KEY", u"Rec:BLOB:"};
    ToKeys keys;
    keys.add(5, false, u"autore AUTOKEY");
    keys.add(10, true, u"RefFilter,autore");
    // The folder has to exist before the driver opens a database in it.
    kv::detail::LegeDiplomOrdnerAn();
    const String pfad = EinstellungenDir(u"DirDiplom") + GetDatName(k);
    const Byte r = initTreiber(TreiberTyp, Geteilt(k), sizeof(TRegel), kRegelFest, GetDatName(k), pfad, 2, &RegelKey, false,
                               k == eDipRegelKV ? eTreiberTabDiplom : eTreiberTabUserDiplom, eTreiberKonvertAutokey, spalten,
                               &RegelZuordnen, TreiberLocal, nullptr, &keys, nullptr);
    if (r == 0 && TreiberTyp == eTreiberIsam) SetAutoKeyAt_(Geteilt(k), 1, offsetof(TRegel, autore), TreiberTyp);
    // Only result 2 counts as a failure to open; the ISAM number field is set up for result 0
    // alone.
    return r != 2;
}

// ---------------------------------------------------------------- TdbDipRegelBase

TdbDipRegelBase::TdbDipRegelBase(enumDipRegel typ, enumTreiberTyp treiberTyp) : TdbFamilie(typ, treiberTyp), Typ(typ) {
    Bilder(iRecRegel, neuRecRegel);
}

String TdbDipRegelBase::getHauptKeyStr() {
    if (Typ > eDipRegelEig) return {};
    return Strings().link2KeyStr(iRecRegel.autore, TreiberTyp == eTreiberIsam);
}

void TdbDipRegelBase::reload_(bool updateNeuRec, bool updateIRec, bool erzwingen) {
    TdbFamilie::reload_(updateNeuRec, updateIRec, erzwingen);
    // The loaded size is brought to whole lists here as well. The edit copy follows only when it
    // was reloaded too; otherwise it keeps the size belonging to the edits in progress.
    iRecRegel.RBlockGroesse = BlockLaenge(iRecRegel.RBlockGroesse);
    if (updateNeuRec) neuRecRegel.RBlockGroesse = iRecRegel.RBlockGroesse;
}

bool TdbDipRegelBase::Add(enumDBAddTyp Fast) {
    ClearPrim();
    if (!getDB() || Typ > eDipRegelEig) return false;
    // Only the fixed part and the lists counted by RBlockGroesse are written; a list placed behind
    // that size is not stored.
    if (!AddBild(Fast, kRegelFest + BlockLaenge(neuRecRegel.RBlockGroesse))) return false;
    neuRecRegel.autore = iRecRegel.autore = getWorkRefNr();
    return true;
}

bool TdbDipRegelBase::Change(enumDBChangeTyp Fast) {
    if (Typ > eDipRegelEig) return false;
    return ChangeBild(Fast, kRegelFest + BlockLaenge(neuRecRegel.RBlockGroesse));
}

void TdbDipRegelBase::Clear() { ClearBild(); }

String TdbDipRegelBase::Name() const { return Txt(neuRecRegel.Name); }
String TdbDipRegelBase::CWort() const { return Txt(neuRecRegel.CWort); }
String TdbDipRegelBase::CWortTemp() const { return Txt(neuRecRegel.CWortTemp); }
String TdbDipRegelBase::CNr() const { return Txt(neuRecRegel.CNr); }
void TdbDipRegelBase::setName(const String& s) { Setze(neuRecRegel.Name, s); }
void TdbDipRegelBase::setCWort(const String& s) { Setze(neuRecRegel.CWort, s); }
void TdbDipRegelBase::setCWortTemp(const String& s) { Setze(neuRecRegel.CWortTemp, s); }
void TdbDipRegelBase::setCNr(const String& s) { Setze(neuRecRegel.CNr, s); }

Char TdbDipRegelBase::RegelTyp() const { return Strings().qkAnsichar2Char(static_cast<qkAnsichar>(neuRecRegel.RegelTyp)); }
void TdbDipRegelBase::setRegelTyp(Char c) { neuRecRegel.RegelTyp = static_cast<char>(Strings().Char2qkAnsichar(c)); }

Integer TdbDipRegelBase::getAEinzelAnz(Integer index) const {
    // Callers count from 1, the array from 0: index 14 reads element 13.
    return index >= 1 && index <= 14 ? neuRecRegel.AEinzelAnz[index - 1] : 0;
}
void TdbDipRegelBase::setAEinzelAnz(Integer index, Integer i) {
    if (index >= 1 && index <= 14) neuRecRegel.AEinzelAnz[index - 1] = i;
}
Integer TdbDipRegelBase::getErfuelltAnzahl(Integer index) const {
    return index >= 1 && index <= 5 ? neuRecRegel.ErfuelltAnzahl[index - 1] : 0;
}
void TdbDipRegelBase::setErfuelltAnzahl(Integer index, Integer i) {
    if (index >= 1 && index <= 5) neuRecRegel.ErfuelltAnzahl[index - 1] = i;
}
void TdbDipRegelBase::clearErfuelltAnzahl() { std::memset(neuRecRegel.ErfuelltAnzahl, 0, sizeof neuRecRegel.ErfuelltAnzahl); }

recPHListE TdbDipRegelBase::getRB(Integer index) const {
    // An index outside 1 to 20 reads list 1, whereas setRB and clearRB ignore such an index.
    if (index < 1 || index > kListenMax) index = 1;
    return neuRecRegel.RB[index - 1];
}
void TdbDipRegelBase::setRB(Integer index, const recPHListE& r) {
    if (index >= 1 && index <= kListenMax) neuRecRegel.RB[index - 1] = r;
}
void TdbDipRegelBase::clearRB(Integer index) {
    // Zeroing the element sets Kennz to 0, which marks it free; RBlockGroesse stays as it is until
    // the lists are compacted.
    if (index >= 1 && index <= kListenMax) neuRecRegel.RB[index - 1] = recPHListE{};
}

// ---------------------------------------------------------------- TdbDipRegel

bool TdbDipRegel::FindeNr(Integer i) {
    return FindeSatz(Strings().link2KeyStr(i, TreiberTyp == eTreiberIsam), 1, true, eDBLimit1, {});
}

bool TdbDipRegel::FindeFilter(Integer RefFilter, Integer Nr) {
    const bool isam = TreiberTyp == eTreiberIsam;
    // Both parts of key 2 are given, so a rule with this number under another filter is not found.
    return FindeSatz(Strings().link2KeyStr(RefFilter, isam) + sqlTrenner() + Strings().link2KeyStr(Nr, isam), 2, true,
                     eDBLimit1, {});
}

bool TdbDipRegel::SearchFilter(Integer RefFilter, enumDBLimitTyp dbLimit, enumDBSearch gleich) {
    return SearchPrim(Strings().link2KeyStr(RefFilter, TreiberTyp == eTreiberIsam), 2, dbLimit, gleich, {});
}

bool TdbDipRegel::SpeicherRegel(bool neu, bool fast) {
    // Must come before the write, because Add and Change work out the record length from
    // RBlockGroesse. The flag fast matters for a new rule only; a change is written in the
    // standard way.
    kv::detail::Verdichte(neuRecRegel);
    if (neu) return Add(fast ? eDBAddFast : eDBAddStd);
    return Change(eDBChangeStd);
}

bool TdbDipRegel::LoescheVonFilter(Integer RefFilter) {
    TSqLiteDriver* d = SqlTreiber();
    if (!d) return false;
    d->SetZusatzParameter(u"RefFilter", TDBValue(Int64{RefFilter}));
    const bool ok = LoescheSQL(u"RefFilter = :RefFilter");
    // The bound value is removed whether or not the deletion worked, so that it does not linger
    // for the driver's next statement.
    d->LoescheZusatzParameter();
    return ok;
}
