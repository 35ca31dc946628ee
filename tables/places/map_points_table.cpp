/*
 * Stores map outlines in five tables, one per kind, each record a fixed header followed by points
 * of which only the used part is written. The ToDatPunkte object holds one shared driver slot per
 * kind; a TdbPunkteBase opens its table if none is ready and then also asks for its closing.
 * Records pass through two images: neuRecPunkte is edited and written, iRecPunkte supplies the
 * main key. getAnzCacheBytes measures and FillCache writes the outline stream, so their layouts
 * must agree.
 */
#include "tables/places/map_points_table.h"

#include "foundation/string_toolkit.h"
#include "platform/rtl/streams.h"
#include "tables/pictures/tables_common.h"
#include "storage/table_family.h"

#include <algorithm>
#include <cstring>

namespace {
ToDatPunkte gDatPunkte;

const char16_t* const kNamen[5] = {u"KVP", u"KVPC", u"KVPI", u"KVPP", u"KVPD"};
constexpr Integer kSektion[5] = {256, 256, 256, 192, 192};

// Fills the SQLite key columns from the record before a write. In the other direction nothing has
// to be copied back, because the number is given by the caller and not by the database.
void PunkteZuordnen(void*& buf, TSqliteFelder& F, bool InBuffer, TSqLiteDriver&) {
    if (InBuffer) return;
    auto* r = static_cast<const TPunkte*>(buf);
    F.SetWert(String(u"li_Nummer"), IntToStr(r->li_Nummer));
    F.SetWert(String(u"li_ADIF"), IntToStr(r->li_ADIF));  // a column only "KVP" has
    F.SetWert(String(u"RecSize"), IntToStr(PunkteLaenge(*r)));
}
String L(Integer i) { return Strings().int2link(i, true); }
// Key 2 joins two links to fill the 10-character key declared in Open, with ADIF first so that all
// outlines of one ADIF number lie together.
String PunkteKey(const void* rec, Integer k) {
    auto* r = static_cast<const TPunkte*>(rec);
    return k == 2 ? L(r->li_ADIF) + L(r->li_Nummer) : L(r->li_Nummer);
}

// A stored count outside 0..8000 marks a damaged record: reported and left out of the cache.
bool Beschaedigt(const TPunkte& r, const String& tabelle) {
    const Integer n = r.li_AnzPunkte;
    if (n >= 0 && n <= kMaxPunkte) return false;
    kv::detail::BildProtokoll(u"TdbPunkte: Umriss " + IntToStr(r.li_Nummer) + u" in " + tabelle + u" besch\u00E4digt (" +
                              IntToStr(n) + u" Punkte), \u00FCbersprungen");
    return true;
}

// Writes the raw bytes of v without padding or conversion. Callers name T explicitly because it
// fixes the width of the field in the stream.
template <class T>
void Schreibe(TStream& s, T v) {
    s.Write(&v, sizeof v);
}
}  // namespace

ToDatPunkte* oDatPunkte = &gDatPunkte;

// Keeps a bad count from reaching loops and copies: -1 gives 0 and 9000 gives 8000.
Integer PunkteAnzahl(const TPunkte& r) {
    const Integer n = r.li_AnzPunkte;
    return std::clamp<Integer>(n, 0, kMaxPunkte);
}
// Three points give 49 + 24 = 73 bytes; the full 8000 give 64049, exactly sizeof(TPunkte), so the
// length never exceeds the record.
Integer PunkteLaenge(const TPunkte& r) { return 49 + 8 * PunkteAnzahl(r); }

bool ToDatPunkte::Open(enumsetPunkte s, TdbTreiber*& TrLocal, enumTreiberTyp TreiberTyp) {
    for (Integer e = 0; e < 5; ++e) {
        if (!(s & (1u << e))) continue;
        ToKeys keys;
        std::vector<String> sp;
        // Only this kind has the second key, which SearchADIF relies on. The order of the add
        // calls sets the key numbers that PunkteKey receives.
        if (e == ePunkte) {
            keys.add(5, true, u"li_Nummer");
            keys.add(10, true, u"li_ADIF,li_Nummer");
            sp = {u"li_Nummer:longint:KEY", u"li_ADIF:longint:KEY", u"Rec:BLOB:"};
        } else {
            keys.add(5, false, u"li_Nummer");
            sp = {u"li_Nummer:longint:KEY", u"Rec:BLOB:"};
        }
        const String name = kNamen[e];
        const Byte r = initTreiber(TreiberTyp, dbTreiber[e], sizeof(TPunkte), kSektion[e], name, kv::detail::BildDirDaten() + name,
                                   keys.MaxIndex, &PunkteKey, true, eTreiberTabDaten, eTreiberKonvertStd, sp, &PunkteZuordnen,
                                   TrLocal, nullptr, &keys, nullptr);
        // Only result 2 counts as failure; it ends the loop, so the remaining kinds are not tried.
        if (r == 2) return false;
    }
    return true;
}

void ToDatPunkte::Close(enumsetPunkte s, bool alles, TdbTreiber*& TrLocal, enumTreiberTyp TreiberTyp) {
    for (Integer e = 0; e < 5; ++e)
        if (s & (1u << e)) SchliesseTreiber(TreiberTyp, dbTreiber[e], alles, TrLocal);
}

// For SQLite the driver is the caller's own TrLocal, otherwise the shared slot. A driver of
// another type is treated as not open.
TdbTreiber* ToDatPunkte::GetDB(Integer e, enumTreiberTyp TreiberTyp, TdbTreiber* TrLocal) {
    if (e < 0 || e > 4) return nullptr;
    TdbTreiber* t = TreiberTyp == eTreiberSQLite ? TrLocal : dbTreiber[e];
    if (t && !t->trCheckTreiberTyp(TreiberTyp)) return nullptr;
    return t;
}

String ToDatPunkte::GetDatName(Integer e) const { return e >= 0 && e <= 4 ? String(kNamen[e]) : String(); }

TdbPunkteBase::TdbPunkteBase(enumPunkte e, enumTreiberTyp TreiberTyp) : TdbBase(TreiberTyp), Typ(e) {
    // mitopendb records that this object did the opening, so the destructor leaves tables opened
    // elsewhere alone.
    if (KindOk() && !oDatPunkte->GetDB(Typ, TreiberTyp, TreiberLocal)) mitopendb = oDatPunkte->Open(PunkteSet(Typ), TreiberLocal, TreiberTyp);
}

TdbPunkteBase::~TdbPunkteBase() {
    if (mitopendb) oDatPunkte->Close(PunkteSet(Typ), false, TreiberLocal, TreiberTyp);
}

TdbTreiber* TdbPunkteBase::getDB() { return oDatPunkte->GetDB(Typ, TreiberTyp, TreiberLocal); }

void TdbPunkteBase::reload_(bool updateNeuRec, bool updateIRec, bool) {
    if (!KindOk()) return;
    auto* p = getPRec(false);
    if (!p) return;
    // With both flags off iRecPunkte is still refreshed; only a pure neuRecPunkte update leaves it
    // as it was.
    if (updateIRec || !updateNeuRec) std::memcpy(&iRecPunkte, p, sizeof iRecPunkte);
    if (updateNeuRec) std::memcpy(&neuRecPunkte, p, sizeof neuRecPunkte);
}

String TdbPunkteBase::getHauptKeyStr() { return Strings().link2KeyStr(iRecPunkte.li_Nummer, TreiberTyp == eTreiberIsam); }

bool TdbPunkteBase::Add() {
    ClearPrim();
    if (!KindOk() || !getDB()) return false;
    auto* p = getPRec(true);
    if (!p) return false;
    // The whole image goes into the buffer, but the length passed to AddPrim limits what is stored
    // to the used points.
    std::memcpy(p, &neuRecPunkte, sizeof neuRecPunkte);
    if (!AddPrim(eDBAddStd, PunkteLaenge(neuRecPunkte))) return false;
    iRecPunkte = neuRecPunkte;
    return true;
}

bool TdbPunkteBase::Change() {
    if (!KindOk() || !FindeHauptKey(false)) return false;
    auto* p = getPRec(true);
    if (!p) return false;
    std::memcpy(p, &neuRecPunkte, sizeof neuRecPunkte);
    if (!ChangePrim(eDBChangeStd, PunkteLaenge(neuRecPunkte))) return false;
    // Updated only after success, so that getHauptKeyStr goes on naming the record as it is
    // stored.
    iRecPunkte = neuRecPunkte;
    return true;
}

void TdbPunkteBase::Clear() {
    ClearPrim();
    std::memset(&iRecPunkte, 0, sizeof iRecPunkte);
    std::memset(&neuRecPunkte, 0, sizeof neuRecPunkte);
}

bool TdbPunkte::FindeNr(Integer nr) {
    if (!getDB()) return false;
    return FindeSatz(Strings().int2link(nr, TreiberTyp == eTreiberIsam), 1, true, eDBLimit1, String());
}

bool TdbPunkte::SearchADIF(Integer adif, enumDBLimitTyp limit) {
    if (Typ != ePunkte || !getDB()) return false;
    return SearchMitIndex(Strings().int2link(adif, TreiberTyp == eTreiberIsam), 2, limit, eDBSearchCheckedGleich, String());
}

Integer TdbPunkte::getAnzCacheBytes() {
    if (!getDB()) return 0;
    // Number 4, four bounds 16, count 4 and colour 1 make 25 bytes; ADIF adds 4. A "KVP" outline
    // of 3 points takes 29 + 24 = 53. Any field added in FillCache must be counted here too.
    const Integer kopf = Typ == ePunkte ? 29 : 25;
    Integer n = 0;
    TCacheKlammer klammer(*this, false, true);
    for (bool ok = Erste(1, eDBLimitAll, String()); ok; ok = Naechste(false, true))
        if (!Beschaedigt(neuRecPunkte, oDatPunkte->GetDatName(Typ))) n += kopf + 8 * PunkteAnzahl(neuRecPunkte);
    klammer.Ende(false);  // read only: nothing to keep
    return n;
}

void TdbPunkte::FillCache(TStream& vcache, TStream& amem, Integer FMode, const PFortschrittKarteLade& OnFortschritt) {
    if (!getDB()) return;
    Integer zeilen = 0;
    for (bool ok = Erste(1, eDBLimitAll, String()); ok; ok = Naechste(false, true)) {
        // Reports every 200th row, damaged ones included: bar FMode shows the outline stream,
        // FMode + 1 the index stream.
        if (++zeilen % 200 == 0 && OnFortschritt) {
            OnFortschritt(eKarteLadeFProgress, FMode, vcache.Size(), 0);
            OnFortschritt(eKarteLadeFProgress, FMode + 1, amem.Size(), 0);
        }
        const TPunkte& r = neuRecPunkte;
        if (Beschaedigt(r, oDatPunkte->GetDatName(Typ))) continue;
        // Taken before the first field is written, so the index entry points at the start of this
        // outline.
        const auto pos = static_cast<std::uint32_t>(vcache.Position());
        const Integer n = PunkteAnzahl(r);
        Schreibe<std::int32_t>(vcache, r.li_Nummer);
        if (Typ == ePunkte) Schreibe<std::int32_t>(vcache, r.li_ADIF);
        // The stream order is minx, maxx, miny, maxy, unlike the record, so the bounds cannot be
        // copied as one block.
        Schreibe<float>(vcache, r.sg_minx);
        Schreibe<float>(vcache, r.sg_maxx);
        Schreibe<float>(vcache, r.sg_miny);
        Schreibe<float>(vcache, r.sg_maxy);
        Schreibe<std::int32_t>(vcache, n);
        if (n > 0) vcache.Write(r.arr_TP, 8 * Int64(n));
        Schreibe<Byte>(vcache, r.b_Farbe);
        // The index entry has a fixed 20 bytes, four bounds and the offset, so outlines can be
        // chosen by their bounds without reading the points.
        Schreibe<float>(amem, r.sg_minx);
        Schreibe<float>(amem, r.sg_maxx);
        Schreibe<float>(amem, r.sg_miny);
        Schreibe<float>(amem, r.sg_maxy);
        Schreibe<std::uint32_t>(amem, pos);
    }
}
