#include "tables/districts/us_state_county.h"

#include "foundation/string_toolkit.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "storage/sqlite/sqlite_felder.h"
#include "tables/districts/districts_setup.h"
#include "storage/record_text.h"

#include <cstring>

ToDatUSStateCounty* oDatUSStateCounty = nullptr;

namespace {

using kv::detail::Setze;
using kv::detail::Txt;
// Filled with blanks or cut to n characters (key texts of the old indexed files).
String Fit(const String& s, size_t n) {
    String r = s.substr(0, n);
    r.resize(n, u' ');
    return r;
}

void StatesZuordnen(void*& buf, TSqliteFelder& F, bool InBuffer, TSqLiteDriver&) {
    if (InBuffer) return;  // the image itself is stored in "Rec"
    const auto* r = static_cast<const TStates*>(buf);
    F.SetWert(String(u"State"), Txt(r->State));
    F.SetWert(String(u"Name"), Txt(r->Name));
}
void CountyZuordnen(void*& buf, TSqliteFelder& F, bool InBuffer, TSqLiteDriver&) {
    if (InBuffer) return;
    const auto* r = static_cast<const TCounty*>(buf);
    F.SetWert(String(u"State"), Txt(r->State));
    F.SetWert(String(u"County"), Txt(r->County));
    F.SetWert(String(u"KZ"), Txt(r->KZ));
}

String StatesKey(const void* rec, Integer keynr) {
    const auto* r = static_cast<const TStates*>(rec);
    return keynr == 2 ? Fit(Txt(r->Name), 15) : Txt(r->State);
}
String CountyKey(const void* rec, Integer keynr) {
    const auto* r = static_cast<const TCounty*>(rec);
    switch (keynr) {
        case 1: return Txt(r->State) + Fit(Txt(r->County), 9);
        case 2: return Fit(Txt(r->County), 25);
        default: return Fit(Txt(r->KZ), 6);
    }
}

enum class eKorrAktion { Umbenennen, Neu, Loeschen };
struct TKorrZeile {
    eKorrAktion was;
    const char16_t* State;
    const char16_t* County;
    const char16_t* Neu;
};

// The fixed repair list of the county table, applied in this order.
const TKorrZeile kKorrektur[] = {
    {eKorrAktion::Umbenennen, u"GA", u"SPAULDING", u"SPALDING"},
    {eKorrAktion::Umbenennen, u"CO", u"ROI GRANDE", u"RIO GRANDE"},
    {eKorrAktion::Umbenennen, u"MO", u"MARLIES", u"MARIES"},
    {eKorrAktion::Umbenennen, u"MO", u"CHARLTON", u"CHARITON"},
    {eKorrAktion::Umbenennen, u"AK", u"ALEUTIAN ISLANDS", u"ALEUTIANS WEST CENSUS AR."},
    {eKorrAktion::Umbenennen, u"AK", u"KENAI-COOK INLET", u"KENAI PENINSULA"},
    {eKorrAktion::Neu, u"VA", u"Chesapeake City", u"VA0097"},
    {eKorrAktion::Neu, u"LA", u"St. Mary", u"LA0065"},
    {eKorrAktion::Neu, u"AK", u"ALEUTIANS EAST BOROUGH", u"AK0029"},
    {eKorrAktion::Neu, u"AK", u"CHUGACH", u"AK0030"},
    {eKorrAktion::Neu, u"AK", u"COPPER RIVER", u"AK0031"},
    {eKorrAktion::Neu, u"AK", u"DENALI", u"AK0032"},
    {eKorrAktion::Neu, u"AK", u"DILLINGHAM", u"AK0033"},
    {eKorrAktion::Neu, u"AK", u"HAINES", u"AK0034"},
    {eKorrAktion::Neu, u"AK", u"HOONAH-ANGOON", u"AK0035"},
    {eKorrAktion::Neu, u"AK", u"KUSILVAK", u"AK0037"},
    {eKorrAktion::Neu, u"AK", u"LAKE AND PENINSULA", u"AK0038"},
    {eKorrAktion::Neu, u"AK", u"MATANUSKA-SUSITNA", u"AK0039"},
    {eKorrAktion::Neu, u"AK", u"NORTH-SLOPE", u"AK0040"},
    {eKorrAktion::Neu, u"AK", u"PETERSBURG", u"AK0041"},
    {eKorrAktion::Neu, u"AK", u"SKAGWAY", u"AK0042"},
    {eKorrAktion::Neu, u"AK", u"YAKUTAT", u"AK0043"},
    {eKorrAktion::Umbenennen, u"AK", u"BARROW", u"BARROW old"},
    {eKorrAktion::Umbenennen, u"AK", u"CARDOVA-MCCARTHY", u"CARDOVA old"},
    {eKorrAktion::Umbenennen, u"AK", u"CENTRAL ,4TH", u"CENTRAL ,4TH old"},
    {eKorrAktion::Umbenennen, u"AK", u"KOBUK", u"KOBUK old"},
    {eKorrAktion::Umbenennen, u"AK", u"KUSKOKWIM", u"KUSKOKWIM old"},
    {eKorrAktion::Umbenennen, u"AK", u"LYNN CANAL-ICY STRAITS", u"LYNN CANAL-ICY old"},
    {eKorrAktion::Umbenennen, u"AK", u"PALMER WASILLA TALKEETNA", u"PALMER WASILLA old"},
    {eKorrAktion::Umbenennen, u"AK", u"SEWARD", u"SEWARD old"},
    {eKorrAktion::Umbenennen, u"AK", u"SOUTH CENTRAL,3RD", u"SOUTH CENTRAL old"},
    {eKorrAktion::Umbenennen, u"AK", u"UPPER YUKON", u"UPPER YUKON old"},
    {eKorrAktion::Umbenennen, u"AK", u"WADE HAMPTON", u"WADE HAMPTON old"},
    {eKorrAktion::Umbenennen, u"AK", u"VALDEZ CHITINA WHITTIER", u"VALDEZ CHITINA old"},
    {eKorrAktion::Umbenennen, u"AK", u"WRANGELL-PETERSBURG", u"WRANGELL"},
    {eKorrAktion::Umbenennen, u"AK", u"FAIRBANKS", u"FAIRBANKS NORTH STAR"},
    {eKorrAktion::Umbenennen, u"AK", u"NORTHWEST'N , 2ND", u"NORTHWEST ARCTIC"},
    {eKorrAktion::Umbenennen, u"AK", u"SOUTHEAST'N , 1ST", u"SOUTHEAST FAIRBANKS"},
    {eKorrAktion::Loeschen, u"MA", u"PISCATAQUIS", nullptr},
    {eKorrAktion::Neu, u"PR", u"TOA ALTA", u"PR0001"},
    {eKorrAktion::Neu, u"PR", u"CAYEY", u"PR0002"},
    {eKorrAktion::Neu, u"PR", u"SANTA ISABEL", u"PR0003"},
    {eKorrAktion::Neu, u"PR", u"TRUJILLO ALTO", u"PR0004"},
    {eKorrAktion::Neu, u"FL", u"MIAMI-DADE", u"FL0068"},
    {eKorrAktion::Neu, u"VA", u"Virginia Beach City", u"VA0098"},
    {eKorrAktion::Neu, u"VA", u"Alexandria City", u"VA0099"},
    {eKorrAktion::Neu, u"VA", u"Newport News", u"VA0100"},
};

}  // namespace

void InitDatUSStateCounty() { InitDatFamilie(oDatUSStateCounty); }
void DoneDatUSStateCounty() { DoneDatFamilie(oDatUSStateCounty); }

// ---------------------------------------------------------------- ToDatUSStateCounty

ToDatUSStateCounty::ToDatUSStateCounty()
    : ToDatFamilie({eUSState, eUSCounty}, &kv::detail::DistriktSchnellschliessen),
      SpaltenStates{u"State:string:KEY", u"Name:string:KEY", u"Rec:BLOB:"},
      SpaltenCounty{u"State:string:KEY", u"County:string:KEY", u"KZ:string:KEY", u"Rec:BLOB:"} {}

String ToDatUSStateCounty::GetDatName(enumUSStateCounty was) {
    return was == eUSState ? String(u"KVSTATE") : String(u"KVCTY");
}

bool ToDatUSStateCounty::OeffneArt(int k, TdbTreiber*& TreiberLocal, enumTreiberTyp TreiberTyp) {
    const String ordner = kv::detail::DistriktAltOrdner();
    ToKeys keys;
    if (k == eUSState) {
        keys.add(2, false, u"State");
        keys.add(15, true, u"Name");
        return initTreiber(TreiberTyp, Geteilt(k), sizeof(TStates), sizeof(TStates), GetDatName(eUSState),
                           ordner + GetDatName(eUSState), 2, &StatesKey, false, eTreiberTabDaten, eTreiberKonvertStd,
                           SpaltenStates, &StatesZuordnen, TreiberLocal, nullptr, &keys, nullptr) != 2;
    }
    keys.add(11, false, u"State,County");
    keys.add(25, true, u"County");
    keys.add(6, false, u"KZ");
    return initTreiber(TreiberTyp, Geteilt(k), sizeof(TCounty), sizeof(TCounty), GetDatName(eUSCounty),
                       ordner + GetDatName(eUSCounty), 3, &CountyKey, false, eTreiberTabDaten, eTreiberKonvertStd,
                       SpaltenCounty, &CountyZuordnen, TreiberLocal, nullptr, &keys, nullptr) != 2;
}

void ToDatUSStateCounty::KorrigiereArten(unsigned was, enumTreiberTyp TreiberTyp) {
    if (!(was & (1u << eUSCounty))) return;
    TdbUSStateCounty db(eUSCounty, TreiberTyp);
    db.Korrektur();
}

// ---------------------------------------------------------------- TdbUSStateCountyBase

TdbUSStateCountyBase::TdbUSStateCountyBase(enumUSStateCounty typ, enumTreiberTyp treiberTyp)
    : TdbFamilie(typ, treiberTyp), Typ(typ) {
    if (Typ == eUSState)
        Bilder(iRecState, neuRecState);
    else
        Bilder(iRecCounty, neuRecCounty);
}

// No record read: both images stay as they are.
void TdbUSStateCountyBase::reload_(bool updateNeuRec, bool, bool erzwingen) {
    void* p = getPRec(erzwingen);
    if (!p) return;
    std::memcpy(iRec().data(), p, iRec().size());
    if (updateNeuRec) std::memcpy(neuRec().data(), iRec().data(), iRec().size());
}

String TdbUSStateCountyBase::getHauptKeyStr() {
    if (Typ == eUSState) return Txt(iRecState.State);
    String kz = Txt(iRecCounty.KZ);
    return TreiberTyp == eTreiberIsam ? Fit(kz, 6) : kz;
}

Byte TdbUSStateCountyBase::getHauptKeyNr() { return Typ == eUSState ? 1 : 3; }

bool TdbUSStateCountyBase::Add(enumDBAddTyp Fast) { return AddBild(Fast); }
bool TdbUSStateCountyBase::Change(enumDBChangeTyp Fast) { return ChangeBild(Fast); }
void TdbUSStateCountyBase::Clear() { ClearBild(); }

String TdbUSStateCountyBase::State() const { return Typ == eUSState ? Txt(neuRecState.State) : Txt(neuRecCounty.State); }
void TdbUSStateCountyBase::SetState(const String& s) {
    if (Typ == eUSState)
        Setze(neuRecState.State, s);
    else
        Setze(neuRecCounty.State, s);
}
String TdbUSStateCountyBase::Name() const { return Typ == eUSState ? Txt(neuRecState.Name) : String(); }
void TdbUSStateCountyBase::SetName(const String& s) {
    if (Typ == eUSState) Setze(neuRecState.Name, s);
}
String TdbUSStateCountyBase::County() const { return Typ == eUSCounty ? Txt(neuRecCounty.County) : String(); }
void TdbUSStateCountyBase::SetCounty(const String& s) {
    if (Typ == eUSCounty) Setze(neuRecCounty.County, s);
}
String TdbUSStateCountyBase::KZ() const { return Typ == eUSCounty ? Txt(neuRecCounty.KZ) : String(); }
void TdbUSStateCountyBase::SetKZ(const String& s) {
    if (Typ == eUSCounty) Setze(neuRecCounty.KZ, s);
}

// ---------------------------------------------------------------- TdbUSStateCounty

bool TdbUSStateCounty::FindeState(const String& s) {
    if (Typ != eUSState) return false;
    return FindeSatz(s, 1, true, eDBLimit1, {});
}

bool TdbUSStateCounty::FindeInNrName(const String& s) {
    if (Typ != eUSState) return false;
    String k = isam() ? Fit(UpperCase(s), 2) : s;
    if (FindeSatz(k, 1, true, eDBLimit1, {})) return true;
    k = isam() ? Fit(UpperCase(s), 15) : s;
    return FindeSatz(k, 2, true, eDBLimit1, {});
}

bool TdbUSStateCounty::FindeStateName(const String& s) {
    if (Typ != eUSState) return false;
    String k = s == u"DISTRICT OF COLUMBIA" ? String(u"WASHINGTON D.C.") : s;
    if (isam()) k = Fit(UpperCase(k), 15);
    return FindeSatz(k, 2, true, eDBLimit1, {});
}

bool TdbUSStateCounty::FindeCounty(const String& s) {
    if (Typ != eUSCounty) return false;
    return FindeSatz(isam() ? Fit(UpperCase(s), 25) : s, 2, true, eDBLimit1, {});
}

bool TdbUSStateCounty::FindeCountyKZ(const String& s) {
    if (Typ != eUSCounty) return false;
    return FindeSatz(isam() ? Fit(s, 6) : s, 3, true, eDBLimit1, {});
}

bool TdbUSStateCounty::FindeStateCounty(const String& state, const String& county) {
    if (Typ != eUSCounty) return false;
    String c = UpperCase(county);
    if (isam()) c = Fit(c, 9);
    return FindeSatz(state + sqlTrenner() + c, 1, true, eDBLimit1, {});
}

bool TdbUSStateCounty::SearchState(const String& s, enumDBLimitTyp dbLimit, enumDBSearch gleich) {
    if (Typ != eUSCounty) return false;
    return SearchMitIndex(s, 1, dbLimit, gleich, {});
}

bool TdbUSStateCounty::SearchCountyKZ(const String& s, enumDBLimitTyp dbLimit, enumDBSearch gleich) {
    if (Typ != eUSCounty) return false;
    return SearchMitIndex(s, 3, dbLimit, gleich, {});
}

void TdbUSStateCounty::Korrektur() {
    if (kv::detail::DistriktSchnellschliessen() || Typ != eUSCounty) return;
    if (FindeStateCounty(u"VA", u"NEWPORT NEWS")) return;
    for (const auto& z : kKorrektur) {
        switch (z.was) {
            case eKorrAktion::Umbenennen:
                if (FindeStateCounty(z.State, z.County)) {
                    SetCounty(z.Neu);
                    Change(eDBChangeFast);
                }
                break;
            case eKorrAktion::Neu:
                if (!FindeStateCounty(z.State, z.County)) {
                    Clear();
                    SetKZ(z.Neu);
                    SetCounty(UpperCase(z.County));
                    SetState(z.State);
                    Add(eDBAddFast);
                }
                break;
            case eKorrAktion::Loeschen:
                if (FindeStateCounty(z.State, z.County)) Loesche();
                break;
        }
    }
}
