/*
 * Manages seven place tables with five record layouts behind one interface. ToDatOrte picks
 * folder, driver type, keys and columns per kind and holds the shared drivers; the Zuordnen
 * functions fill the SQLite columns and the Key functions build the key texts, both in step with
 * the keys declared in Open. TdbOrteBase keeps two images per layout: the accessors work on
 * neuRec, while iRec holds the last loaded or stored state and supplies the main key. Typ selects
 * the layout everywhere, and accessors for a field that a kind lacks return 0 or empty text, or do
 * nothing.
 */
#include "tables/places/places_table.h"

#include "foundation/ssobject.h"
#include "foundation/string_toolkit.h"
#include "tables/pictures/tables_common.h"
#include "storage/table_family.h"

#include <cmath>
#include <cstring>

using kv::detail::LiesShortString;
using kv::detail::SetzeShortString;

namespace {
ToDatOrte gDatOrte;

// These three tables can be shared with another program: their driver type comes from
// BildTestOBTreiber and not from the caller, and Open may take them from that program's folder.
bool Atlas(Integer e) { return e == eOrteDL2 || e == eOrteWelt2 || e == ePLZ; }
// Both arrays are indexed by the enumOrte value, so their order must follow the enum.
const char16_t* const kNamen[7] = {u"KVZIC", u"KVOD", u"QVOD2", u"KVO", u"QVO2", u"KVLH", u"QVPK"};
// Besides describing the file records, these sizes drive every memcpy and memset on the images. A
// wrong value would cut a record or run past its structure.
constexpr Integer kGroessen[7] = {45, 282, 109, 282, 282, 231, 44};

String L(Integer i) { return Strings().int2link(i, true); }
String Komma(double d) {
    // Falls back to a comma if no separator is set.
    const Char k = FormatSettings.DecimalSeparator ? FormatSettings.DecimalSeparator : u',';
    return Strings().Str(d, 0, 10, k);
}

// Puts the number from the autore column back into the raw record at the given offset, because the
// database assigns it and the stored blob may not hold it yet. Text that is no number leaves the
// old value in place. memcpy is used because the address need not be aligned.
void AutoreZurueck(void* buf, const TSqliteFelder& F, Integer offset) {
    auto* p = static_cast<Byte*>(buf) + offset;
    std::int32_t v;
    std::memcpy(&v, p, 4);
    v = StrToIntDef(F.getWert(String(u"autore")), v);
    std::memcpy(p, &v, 4);
}

// The mapping functions share one pattern: on reading, only autore at byte 4 is put back; on
// writing, the columns that serve as keys are filled from the record. The other fields have no
// column and travel in the Rec blob.
void ZoneZuordnen(void*& buf, TSqliteFelder& F, bool InBuffer, TSqLiteDriver&) {
    auto* r = static_cast<TZoneITUCQ*>(buf);
    if (InBuffer) return AutoreZurueck(buf, F, 4);
    F.SetWert(String(u"autore"), IntToStr(r->autore));
    F.SetWert(String(u"Nummer"), LiesShortString(r->nummer));
    // ITUCQ is a single character without terminator, hence the explicit length of 1.
    F.SetWert(String(u"ITUCQ"), AnsiToString(std::string_view(&r->ITUCQ, 1)));
}
void OrteZuordnen(void*& buf, TSqliteFelder& F, bool InBuffer, TSqLiteDriver&) {
    auto* r = static_cast<TOrte*>(buf);
    if (InBuffer) return AutoreZurueck(buf, F, 4);
    F.SetWert(String(u"autore"), IntToStr(r->autore));
    F.SetWert(String(u"Name"), LiesShortString(r->Name));
}
// Has more columns than the other place tables because keys 3 and 4 of this table name them.
void Orte2Zuordnen(void*& buf, TSqliteFelder& F, bool InBuffer, TSqLiteDriver&) {
    auto* r = static_cast<TOrte2*>(buf);
    if (InBuffer) return AutoreZurueck(buf, F, 4);
    F.SetWert(String(u"autore"), IntToStr(r->autore));
    F.SetWert(String(u"Name"), LiesShortString(r->Name));
    F.SetWert(String(u"Longitude"), Komma(r->Longitude));
    F.SetWert(String(u"Latitude"), Komma(r->Latitude));
    F.SetWert(String(u"Zoom"), IntToStr(r->Zoom));
    F.SetWert(String(u"altautore"), IntToStr(r->altautore));
}
void LHZuordnen(void*& buf, TSqliteFelder& F, bool InBuffer, TSqLiteDriver&) {
    auto* r = static_cast<TLightHouse*>(buf);
    if (InBuffer) return AutoreZurueck(buf, F, 4);
    F.SetWert(String(u"autore"), IntToStr(r->autore));
    F.SetWert(String(u"Name"), LiesShortString(r->Name));
    F.SetWert(String(u"Nummer"), LiesShortString(r->Nummer));
    F.SetWert(String(u"IOTANr"), LiesShortString(r->IOTAnr));
}
// Nothing is put back here: this table has no autore key, and its postcode comes from the caller.
void PLZZuordnen(void*& buf, TSqliteFelder& F, bool InBuffer, TSqLiteDriver&) {
    if (!InBuffer) F.SetWert(String(u"PLZ"), IntToStr(static_cast<TPLZKoord*>(buf)->PLZ));
}

// Must build the same text as the ISAM branch of TdbOrte::FindeName, 20 characters in upper case,
// or names would no longer be found.
String NameKey(const unsigned char (&n)[51]) { return Strings().PadCutUpcase(LiesShortString(n), 20, true); }
String ZoneKey(const void* rec, Integer k) {
    auto* r = static_cast<const TZoneITUCQ*>(rec);
    // The letter comes first, so entries of one kind lie together: letter C with number 14 gives
    // C14. The result is cut to the 4 characters declared in Open.
    if (k == 2) return (AnsiToString(std::string_view(&r->ITUCQ, 1)) + LiesShortString(r->nummer)).substr(0, 4);
    return L(r->autore);
}
String OrteKey(const void* rec, Integer k) {
    auto* r = static_cast<const TOrte*>(rec);
    return k == 2 ? NameKey(r->Name) : L(r->autore);
}
String Orte2Key(const void* rec, Integer k) {
    auto* r = static_cast<const TOrte2*>(rec);
    switch (k) {
        case 2: return NameKey(r->Name);
        case 3: return L(r->altautore);
        case 4:
            // Fills the 35 characters declared in Open: 20 for the name and three links of 5.
            // Coordinates are rounded to tenths of a degree, so 11.708 becomes 117 and 49.938
            // becomes 499. Places with the same name and zoom whose coordinates round alike
            // therefore get the same key.
            return NameKey(r->Name) + L(Integer(std::lround(r->Longitude * 10.0))) + L(Integer(std::lround(r->Latitude * 10.0))) +
                   L(r->Zoom);
        default: return L(r->autore);
    }
}
// The widths 6, 15 and 6 repeat those in Open. Unlike NameKey this uses PadCut and not
// PadCutUpcase, so a search text has to be prepared the same way.
String LHKey(const void* rec, Integer k) {
    auto* r = static_cast<const TLightHouse*>(rec);
    const auto& s = Strings();
    switch (k) {
        case 2: return s.PadCut(LiesShortString(r->Nummer), 6, true);
        case 3: return s.PadCut(LiesShortString(r->Name), 15, true);
        case 4: return s.PadCut(LiesShortString(r->IOTAnr), 6, true);
        default: return L(r->autore);
    }
}
// The table has a single key, so the key number is ignored.
String PLZKey(const void* rec, Integer) { return L(static_cast<const TPLZKoord*>(rec)->PLZ); }
}  // namespace

ToDatOrte* oDatOrte = &gDatOrte;

// Opens the tables in s one after another and stops at the first failure. The order of the
// keys.add calls fixes the key numbers used by the Key functions and the searches.
bool ToDatOrte::Open(enumsetOrte s, TdbTreiber*& TrLocal, enumTreiberTyp TreiberTyp) {
    for (enumOrte e : {eOrteWelt, eOrteWelt2, eOrteDL, eOrteDL2, eITUCQ, eLighthouse, ePLZ}) {
        if (!(s & OrteSet(e))) continue;
        String ordner = kv::detail::BildDirDaten();
        enumTreiberTabelleGruppe art = eTreiberTabDaten;
        enumTreiberTyp typ = TreiberTyp;
        if (Atlas(e)) {
            // Replaces the caller's type even if the external folder is not used; only folder and
            // table group depend on the setting below.
            typ = kv::detail::BildTestOBTreiber();
            if (kv::detail::BildNutzeOrbelle()) {
                ordner = kv::detail::BildOrbellePfadDaten();
                art = eTreiberTabDatenExtern1;
            }
        }
        ToKeys keys;
        std::vector<String> sp;
        FuncBuildKey kf = nullptr;
        FelderZuordnenProc z = nullptr;
        // Added before the switch so that autore is key 1 in each table but the postcodes, where
        // PLZ takes that place.
        if (e != ePLZ) keys.add(5, false, u"autore AUTOKEY");
        switch (e) {
            case eITUCQ:
                keys.add(4, false, u"ITUCQ,Nummer");
                sp = {u"autore:longint:KEY", u"Nummer:string:KEY", u"ITUCQ:ansichar:KEY", u"Rec:BLOB:"};
                kf = &ZoneKey;
                z = &ZoneZuordnen;
                break;
            // These three kinds share the TOrte layout and therefore the same keys, columns and
            // functions.
            case eOrteDL:
            case eOrteWelt:
            case eOrteWelt2:
                keys.add(20, true, u"Name");
                sp = {u"autore:longint:KEY", u"Name:string:KEY", u"Rec:BLOB:"};
                kf = &OrteKey;
                z = &OrteZuordnen;
                break;
            case eOrteDL2:
                keys.add(20, true, u"Name");
                keys.add(5, true, u"altautore");
                keys.add(35, true, u"Name,Longitude,Latitude,Zoom");
                sp = {u"autore:longint:KEY", u"Name:string:KEY",      u"Longitude:single:KEY", u"Latitude:single:KEY",
                      u"Zoom:longint:KEY",   u"altautore:longint:KEY", u"Rec:BLOB:"};
                kf = &Orte2Key;
                z = &Orte2Zuordnen;
                break;
            case eLighthouse:
                keys.add(6, false, u"Nummer");
                keys.add(15, true, u"Name");
                keys.add(6, true, u"IOTANr");
                sp = {u"autore:longint:KEY", u"Name:string:KEY", u"Nummer:string:KEY", u"IOTANr:string:KEY", u"Rec:BLOB:"};
                kf = &LHKey;
                z = &LHZuordnen;
                break;
            case ePLZ:
                keys.add(5, false, u"PLZ");
                sp = {u"PLZ:longint:KEY", u"Rec:BLOB:"};
                kf = &PLZKey;
                z = &PLZZuordnen;
                break;
        }
        const String name = kNamen[e];
        const Byte r = initTreiber(typ, dbTreiber[e], kGroessen[e], kGroessen[e], name, ordner + name, keys.MaxIndex, kf, true, art,
                                   eTreiberKonvertStd, sp, z, TrLocal, nullptr, &keys, nullptr);
        // Other results count as success. After a failure the remaining kinds are not tried.
        if (r == 2) return false;
    }
    return true;
}

void ToDatOrte::Close(enumsetOrte s, bool alles, TdbTreiber*& TrLocal, enumTreiberTyp TreiberTyp) {
    // Corrections run before the drivers are closed, because they read and write the tables. Their
    // set is fixed and does not depend on s.
    if (alles)
        Korrektur(eDBKorrekturClose, OrteSet(eOrteDL2) | OrteSet(eOrteWelt) | OrteSet(eOrteWelt2) | OrteSet(eLighthouse), TreiberTyp,
                  TrLocal);
    // Must use the same driver type as Open, so the shared tables ask BildTestOBTreiber again.
    for (Integer e = 0; e < 7; ++e)
        if (s & (1u << e)) SchliesseTreiber(Atlas(e) ? kv::detail::BildTestOBTreiber() : TreiberTyp, dbTreiber[e], alles, TrLocal);
}

// Runs the corrections of the requested tables, at closing or update only. The lauf object is tied
// to inKorrektur and has to be active, and the fast-close setting skips everything.
void ToDatOrte::Korrektur(enumDBKorrektur Code, enumsetOrte s, enumTreiberTyp TreiberTyp, TdbTreiber*&) {
    TKorrekturLauf lauf(inKorrektur);
    if (!lauf.Aktiv() || kv::detail::BildSchnellschliessen()) return;
    if (Code != eDBKorrekturClose && Code != eDBKorrekturUpdate) return;
    try {
        for (enumOrte e : {eOrteWelt, eOrteWelt2, eOrteDL2, eLighthouse})
            if (s & OrteSet(e)) {
                // The object opens its table if needed and closes it at the end of the block. That
                // close passes alles as false, so it does not start the corrections again.
                TdbOrte t(e, TreiberTyp);
                t.Korrektur();
            }
    } catch (...) {
        // An error is logged and not passed on, so Close can still close the drivers. The tables
        // after the failing one are left out of this run.
        ProtokolliereAusnahme(u"ToDatOrte.Korrektur");
    }
}

// With test set, the driver type of a shared table is worked out here; without it the caller must
// already pass the right one. SQLite uses TrLocal, the others the shared slot, and a driver of
// another type counts as not open.
TdbTreiber* ToDatOrte::GetDB(Integer e, enumTreiberTyp TreiberTyp, TdbTreiber* TrLocal, bool test) {
    if (e < 0 || e > 6) return nullptr;
    if (test && Atlas(e)) TreiberTyp = kv::detail::BildTestOBTreiber();
    TdbTreiber* t = TreiberTyp == eTreiberSQLite ? TrLocal : dbTreiber[e];
    if (t && !t->trCheckTreiberTyp(TreiberTyp)) return nullptr;
    return t;
}

String ToDatOrte::GetDatName(Integer e) const { return e >= 0 && e <= 6 ? String(kNamen[e]) : String(); }

TdbOrteBase::TdbOrteBase(enumOrte e, enumTreiberTyp TreiberTyp)
    : TdbBase(Atlas(e) ? kv::detail::BildTestOBTreiber() : TreiberTyp), Typ(e) {
    // this-> matters: the parameter of the same name still holds the caller's type, while the
    // member holds the one chosen for a shared table.
    if (!oDatOrte->GetDB(Typ, this->TreiberTyp, TreiberLocal, false)) mitopendb = oDatOrte->Open(OrteSet(Typ), TreiberLocal, this->TreiberTyp);
}

TdbOrteBase::~TdbOrteBase() {
    if (mitopendb) oDatOrte->Close(OrteSet(Typ), false, TreiberLocal, TreiberTyp);
}

TdbTreiber* TdbOrteBase::getDB() { return oDatOrte->GetDB(Typ, TreiberTyp, TreiberLocal, false); }

// Gives the image for the current kind: with neu the one being edited, otherwise the last loaded
// or stored one. Kinds not listed use the TOrte layout. Pair it with RecGroesse, as the bare
// pointer carries no size.
void* TdbOrteBase::Rec(bool neu) {
    switch (Typ) {
        case eITUCQ: return neu ? static_cast<void*>(&neuRecITUCQ) : &iRecITUCQ;
        case eOrteDL2: return neu ? static_cast<void*>(&neuRecOrte2) : &iRecOrte2;
        case eLighthouse: return neu ? static_cast<void*>(&neuRecLH) : &iRecLH;
        case ePLZ: return neu ? static_cast<void*>(&neuRecPLZ) : &iRecPLZ;
        default: return neu ? static_cast<void*>(&neuRecOrte) : &iRecOrte;
    }
}
Integer TdbOrteBase::RecGroesse() const { return kGroessen[Typ]; }

void TdbOrteBase::reload_(bool updateNeuRec, bool, bool) {
    auto* p = getPRec(false);
    if (!p) return;
    // iRec is refreshed in any case. Without updateNeuRec, edits in neuRec survive the reload.
    std::memcpy(Rec(false), p, size_t(RecGroesse()));
    if (updateNeuRec) std::memcpy(Rec(true), Rec(false), size_t(RecGroesse()));
}

// Reads the key from iRec, so a number changed in neuRec does not alter which record is meant.
// ISAM needs the link form of the number, which the flag selects.
String TdbOrteBase::getHauptKeyStr() {
    std::int32_t k;
    std::memcpy(&k, static_cast<Byte*>(Rec(false)) + (Typ == ePLZ ? 4 : 4), 4);  // autore, for postcodes PLZ
    return Strings().link2KeyStr(k, TreiberTyp == eTreiberIsam);
}

// Writes neuRec as a new record and then takes over the number it was given, so that a following
// Change finds this very record.
bool TdbOrteBase::Add() {
    ClearPrim();
    if (!getDB()) return false;
    auto* p = static_cast<Byte*>(getPRec(true));
    if (!p) return false;
    std::memcpy(p, Rec(true), size_t(RecGroesse()));
    if (!AddPrim(eDBAddStd, 0)) return false;
    // Postcodes carry their own key and get no number from the database.
    if (Typ != ePLZ) {
        std::int32_t nr = getWorkRefNr();
        // If no positive number is reported, the one in the record buffer is used; it sits at byte
        // 4 in these layouts.
        if (nr <= 0) std::memcpy(&nr, p + 4, 4);
        std::memcpy(static_cast<Byte*>(Rec(true)) + 4, &nr, 4);
    }
    // Has to follow the step that sets the number, otherwise iRec would keep the old key.
    std::memcpy(Rec(false), Rec(true), size_t(RecGroesse()));
    return true;
}

bool TdbOrteBase::Change() {
    // The record is located again before writing, because the object may have moved since it was
    // read. If it is gone, nothing is written and neuRec keeps the edits.
    if (!FindeHauptKey(false)) return false;
    auto* p = getPRec(true);
    if (!p) return false;
    std::memcpy(p, Rec(true), size_t(RecGroesse()));
    if (!ChangePrim(eDBChangeStd, 0)) return false;
    std::memcpy(Rec(false), Rec(true), size_t(RecGroesse()));
    return true;
}

// Empties both images, but only those of the current kind. Call it before filling a new record, as
// Add writes whatever neuRec holds.
void TdbOrteBase::Clear() {
    ClearPrim();
    std::memset(Rec(false), 0, size_t(RecGroesse()));
    std::memset(Rec(true), 0, size_t(RecGroesse()));
}

Integer TdbOrteBase::autore() const {
    switch (Typ) {
        case eITUCQ: return neuRecITUCQ.autore;
        case eOrteDL2: return neuRecOrte2.autore;
        case eLighthouse: return neuRecLH.autore;
        // For postcodes this is a field of its own and not the main key, which is PLZ.
        case ePLZ: return neuRecPLZ.autore;
        default: return neuRecOrte.autore;
    }
}
String TdbOrteBase::ITUCQ() const { return Typ == eITUCQ ? AnsiToString(std::string_view(&neuRecITUCQ.ITUCQ, 1)) : String(); }
void TdbOrteBase::setITUCQ(StringView s) {
    if (Typ != eITUCQ) return;
    const AnsiString a = StringToAnsi(s);
    // Only the first character is kept; an empty text stores a zero byte.
    neuRecITUCQ.ITUCQ = a.empty() ? '\0' : a[0];
}
String TdbOrteBase::Nummer() const {
    return Typ == eITUCQ ? LiesShortString(neuRecITUCQ.nummer) : Typ == eLighthouse ? LiesShortString(neuRecLH.Nummer) : String();
}
// Texts longer than the field are cut without notice. For other kinds the call has no effect.
void TdbOrteBase::setNummer(StringView s) {
    if (Typ == eITUCQ) SetzeShortString(neuRecITUCQ.nummer, s);
    if (Typ == eLighthouse) SetzeShortString(neuRecLH.Nummer, s);
}
// Returns 0 for kinds without this field, so 0 can mean either no offset or no such field.
Integer TdbOrteBase::posoffsetx() const {
    return Typ == eITUCQ ? neuRecITUCQ.posoffsetx : Typ == eOrteDL2 ? neuRecOrte2.posoffsetx : Welt() ? neuRecOrte.posoffsetx : 0;
}
void TdbOrteBase::setPosoffsetx(Integer i) {
    if (Typ == eITUCQ) neuRecITUCQ.posoffsetx = i;
    if (Typ == eOrteDL2) neuRecOrte2.posoffsetx = i;
    if (Welt()) neuRecOrte.posoffsetx = i;
}
Integer TdbOrteBase::posoffsety() const {
    return Typ == eITUCQ ? neuRecITUCQ.posoffsety : Typ == eOrteDL2 ? neuRecOrte2.posoffsety : Welt() ? neuRecOrte.posoffsety : 0;
}
void TdbOrteBase::setPosoffsety(Integer i) {
    if (Typ == eITUCQ) neuRecITUCQ.posoffsety = i;
    if (Typ == eOrteDL2) neuRecOrte2.posoffsety = i;
    if (Welt()) neuRecOrte.posoffsety = i;
}
String TdbOrteBase::Name() const {
    if (Welt()) return LiesShortString(neuRecOrte.Name);
    if (Typ == eOrteDL2) return LiesShortString(neuRecOrte2.Name);
    if (Typ == eLighthouse) return LiesShortString(neuRecLH.Name);
    return {};
}
void TdbOrteBase::setName(StringView s) {
    if (Welt()) SetzeShortString(neuRecOrte.Name, s);
    if (Typ == eOrteDL2) SetzeShortString(neuRecOrte2.Name, s);
    if (Typ == eLighthouse) SetzeShortString(neuRecLH.Name, s);
}
String TdbOrteBase::Land() const { return Welt() ? LiesShortString(neuRecOrte.Land) : String(); }
void TdbOrteBase::setLand(StringView s) {
    if (Welt()) SetzeShortString(neuRecOrte.Land, s);
}
Integer TdbOrteBase::ADIF() const {
    return Welt() ? neuRecOrte.ADIF : Typ == eOrteDL2 ? neuRecOrte2.ADIF : Typ == eLighthouse ? neuRecLH.ADIF : 0;
}
void TdbOrteBase::setADIF(Integer i) {
    if (Welt()) neuRecOrte.ADIF = i;
    if (Typ == eOrteDL2) neuRecOrte2.ADIF = i;
    if (Typ == eLighthouse) neuRecLH.ADIF = i;
}
// The remark has different field names in the two layouts but is reached through one accessor.
String TdbOrteBase::Bemerkung() const {
    return Welt() ? LiesShortString(neuRecOrte.Bemerkung) : Typ == eLighthouse ? LiesShortString(neuRecLH.Bemerk) : String();
}
void TdbOrteBase::setBemerkung(StringView s) {
    if (Welt()) SetzeShortString(neuRecOrte.Bemerkung, s);
    if (Typ == eLighthouse) SetzeShortString(neuRecLH.Bemerk, s);
}
String TdbOrteBase::Bemerkung2() const { return Welt() ? LiesShortString(neuRecOrte.Bemerkung2) : String(); }
void TdbOrteBase::setBemerkung2(StringView s) {
    if (Welt()) SetzeShortString(neuRecOrte.Bemerkung2, s);
}
String TdbOrteBase::dxflag() const {
    return Welt() ? LiesShortString(neuRecOrte.dxflag) : Typ == eOrteDL2 ? LiesShortString(neuRecOrte2.dxflag) : String();
}
void TdbOrteBase::setDxflag(StringView s) {
    if (Welt()) SetzeShortString(neuRecOrte.dxflag, s);
    if (Typ == eOrteDL2) SetzeShortString(neuRecOrte2.dxflag, s);
}
// Each layout has coordinates, so there is no empty case here; the default branch covers the TOrte
// kinds.
double TdbOrteBase::Longitude() const {
    switch (Typ) {
        case eITUCQ: return neuRecITUCQ.long_;
        case eOrteDL2: return neuRecOrte2.Longitude;
        case eLighthouse: return neuRecLH.Longitude;
        case ePLZ: return neuRecPLZ.long_;
        default: return neuRecOrte.Longitude;
    }
}
void TdbOrteBase::setLongitude(double d) {
    switch (Typ) {
        // Narrowed to float except for postcodes, which keep the double. A value read back may
        // therefore differ slightly from the one set and should not be compared for equality.
        case eITUCQ: neuRecITUCQ.long_ = float(d); break;
        case eOrteDL2: neuRecOrte2.Longitude = float(d); break;
        case eLighthouse: neuRecLH.Longitude = float(d); break;
        case ePLZ: neuRecPLZ.long_ = d; break;
        default: neuRecOrte.Longitude = float(d);
    }
}
double TdbOrteBase::Latitude() const {
    switch (Typ) {
        case eITUCQ: return neuRecITUCQ.lat;
        case eOrteDL2: return neuRecOrte2.Latitude;
        case eLighthouse: return neuRecLH.Latitude;
        case ePLZ: return neuRecPLZ.lat;
        default: return neuRecOrte.Latitude;
    }
}
// Follows setLongitude kind by kind; a new layout needs its own case in all four coordinate
// methods, or it would land in neuRecOrte.
void TdbOrteBase::setLatitude(double d) {
    switch (Typ) {
        case eITUCQ: neuRecITUCQ.lat = float(d); break;
        case eOrteDL2: neuRecOrte2.Latitude = float(d); break;
        case eLighthouse: neuRecLH.Latitude = float(d); break;
        case ePLZ: neuRecPLZ.lat = d; break;
        default: neuRecOrte.Latitude = float(d);
    }
}
Integer TdbOrteBase::Flag() const {
    return Welt() ? neuRecOrte.Flag : Typ == eOrteDL2 ? neuRecOrte2.Flag : Typ == eLighthouse ? neuRecLH.Flag : 0;
}
void TdbOrteBase::setFlag(Integer i) {
    if (Welt()) neuRecOrte.Flag = i;
    if (Typ == eOrteDL2) neuRecOrte2.Flag = i;
    if (Typ == eLighthouse) neuRecLH.Flag = i;
}
// Lighthouses, zones and postcodes have no zoom here and report 0.
Integer TdbOrteBase::Zoom() const { return Welt() ? neuRecOrte.Zoom : Typ == eOrteDL2 ? neuRecOrte2.Zoom : 0; }
void TdbOrteBase::setZoom(Integer i) {
    if (Welt()) neuRecOrte.Zoom = i;
    if (Typ == eOrteDL2) neuRecOrte2.Zoom = i;
}
double TdbOrteBase::Einwohner() const { return Welt() ? neuRecOrte.Einwohner : Typ == eOrteDL2 ? neuRecOrte2.Einwohner : 0; }
void TdbOrteBase::setEinwohner(double d) {
    // Stored as float, which holds whole numbers exactly only up to 16,777,216; larger values may
    // be rounded.
    if (Welt()) neuRecOrte.Einwohner = float(d);
    if (Typ == eOrteDL2) neuRecOrte2.Einwohner = float(d);
}
// DXCC and the IOTA number are read from the lighthouse layout only, where Rec2LighthouseRec uses
// them for the caption.
String TdbOrteBase::DXCC() const { return Typ == eLighthouse ? LiesShortString(neuRecLH.DXCC) : String(); }
void TdbOrteBase::setDXCC(StringView s) {
    if (Typ == eLighthouse) SetzeShortString(neuRecLH.DXCC, s);
}
String TdbOrteBase::IOTAnr() const { return Typ == eLighthouse ? LiesShortString(neuRecLH.IOTAnr) : String(); }
void TdbOrteBase::setIOTAnr(StringView s) {
    if (Typ == eLighthouse) SetzeShortString(neuRecLH.IOTAnr, s);
}
