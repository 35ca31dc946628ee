/*
 * Opens, reads, writes and corrects the country table. ToDatLandinfo holds the shared driver and
 * chooses the data file; a TdbLandinfo object uses a driver that is already there or opens one,
 * and then closes it again when destroyed. Records pass from the driver buffer through reload_
 * into iRecLandinfo, the stored state that supplies the key, and neuRecLandinfo, the copy that Add
 * and Change write back. A full Close runs the data corrections before it closes the driver.
 */
#include "tables/pictures/landinfo_table.h"

#include "foundation/ssobject.h"
#include "foundation/string_toolkit.h"
#include "platform/sys/paths.h"
#include "tables/pictures/tables_common.h"
#include "storage/table_family.h"

#include <cstring>

using kv::detail::LiesShortString;
using kv::detail::SetzeShortString;

namespace {
ToDatLandinfo gDatLandinfo;

void LandinfoZuordnen(void*& buf, TSqliteFelder& F, bool InBuffer, TSqLiteDriver&) {
    // ADIF gets a column of its own because it is the key; the other fields have none and belong
    // to the Rec blob.
    if (!InBuffer) F.SetWert(String(u"ADIF"), IntToStr(static_cast<TLandinfo*>(buf)->ADIF));
}

String LandinfoKey(const void* rec, Integer) { return Strings().int2link(static_cast<const TLandinfo*>(rec)->ADIF, true); }
}  // namespace

ToDatLandinfo* oDatLandinfo = &gDatLandinfo;

bool ToDatLandinfo::Open(const enumsetLandinfo& s, TdbTreiber*& TrLocal, enumTreiberTyp) {
    if (!s.count(eLandinfo)) return true;
    String ordner = kv::detail::BildDirDaten();
    String name = u"KVLI";
    enumTreiberTabelleGruppe art = eTreiberTabDaten;
    if (kv::detail::BildNutzeOrbelle()) {
        name = u"QVLI";
        // In atlas mode a QVLI.DAT in the program's own data folder wins. Without it, folder and
        // table group both switch to the external atlas data, while the name stays QVLI.
        if (!FileExists(ordner + name + u".DAT")) {
            ordner = kv::detail::BildOrbellePfadDaten();
            art = eTreiberTabDatenExtern1;
        }
    }
    ToKeys keys;
    keys.add(5, false, u"ADIF");
    Byte r = initTreiber(kv::detail::BildTestOBTreiber(), dbTreiberLandinfo, sizeof(TLandinfo), sizeof(TLandinfo), name,
                         ordner + name, 1, &LandinfoKey, true, art, eTreiberKonvertStd, {u"ADIF:longint:KEY", u"Rec:BLOB:"},
                         &LandinfoZuordnen, TrLocal, nullptr, &keys, nullptr);
    // Result 2 is the one value treated as a failed open.
    return r != 2;
}

void ToDatLandinfo::Close(const enumsetLandinfo& s, bool alles, TdbTreiber*& TrLocal, enumTreiberTyp) {
    const enumTreiberTyp t = kv::detail::BildTestOBTreiber();
    // Has to come before SchliesseTreiber, since the correction works through the same driver. The
    // table object it creates closes with alles false, so it does not start another correction.
    if (alles) Korrektur(eDBKorrekturClose, {eLandinfo}, t, TrLocal);
    if (s.count(eLandinfo)) SchliesseTreiber(t, dbTreiberLandinfo, alles, TrLocal);
}

TdbTreiber* ToDatLandinfo::GetDB(enumLandinfo e, enumTreiberTyp TreiberTyp, TdbTreiber* TrLocal, bool test) {
    if (test) TreiberTyp = kv::detail::BildTestOBTreiber();
    // With SQLite the caller's own driver is used, otherwise the shared one. A driver of another
    // type than asked for counts as none, and the result is null.
    TdbTreiber* t = TreiberTyp == eTreiberSQLite ? TrLocal : (e == eLandinfo ? dbTreiberLandinfo : nullptr);
    if (t && !t->trCheckTreiberTyp(TreiberTyp)) return nullptr;
    return t;
}

String ToDatLandinfo::GetDatName(enumLandinfo e) const { return e == eLandinfo ? String(u"KVLI") : String(); }

void ToDatLandinfo::Korrektur(enumDBKorrektur Code, const enumsetLandinfo& s, enumTreiberTyp TreiberTyp, TdbTreiber*&) {
    TKorrekturLauf lauf(inKorrektur);
    if (!lauf.Aktiv() || kv::detail::BildSchnellschliessen()) return;
    if (!s.count(eLandinfo) || (Code != eDBKorrekturClose && Code != eDBKorrekturUpdate)) return;
    try {
        TdbLandinfo t(eLandinfo, TreiberTyp);
        t.Korrektur();
    } catch (...) {
        ProtokolliereAusnahme(u"ToDatLandinfo.Korrektur");
    }
}

TdbLandinfoBase::TdbLandinfoBase(enumLandinfo e, enumTreiberTyp) : TdbBase(kv::detail::BildTestOBTreiber()), Typ(e) {
    // mitopendb records that this object did the opening; the destructor relies on it to leave a
    // driver opened elsewhere alone.
    if (!oDatLandinfo->GetDB(Typ, TreiberTyp, TreiberLocal, false)) mitopendb = oDatLandinfo->Open({Typ}, TreiberLocal, TreiberTyp);
}

TdbLandinfoBase::~TdbLandinfoBase() {
    if (mitopendb) oDatLandinfo->Close({Typ}, false, TreiberLocal, TreiberTyp);
}

TdbTreiber* TdbLandinfoBase::getDB() { return oDatLandinfo->GetDB(Typ, TreiberTyp, TreiberLocal, false); }

void TdbLandinfoBase::reload_(bool updateNeuRec, bool, bool) {
    auto* p = static_cast<const TLandinfo*>(getPRec(false));
    if (!p) return;
    std::memcpy(&iRecLandinfo, p, sizeof iRecLandinfo);
    // Without updateNeuRec the edited copy survives a reload, while iRecLandinfo follows the
    // buffer.
    if (updateNeuRec) neuRecLandinfo = iRecLandinfo;
}

// Built from the stored copy, so the key still names the old row after an edit of neuRecLandinfo.
String TdbLandinfoBase::getHauptKeyStr() { return Strings().link2KeyStr(iRecLandinfo.ADIF, TreiberTyp == eTreiberIsam); }

void TdbLandinfoBase::setRec(const TLandinfo& r) {
    if (Typ != eLandinfo) return;
    neuRecLandinfo = r;
    // Setting both copies makes the key follow r: a Change after this addresses the row with r's
    // ADIF number.
    iRecLandinfo = r;
}

bool TdbLandinfoBase::Add() {
    ClearPrim();
    if (!getDB() || Typ != eLandinfo) return false;
    auto* p = getPRec(true);
    if (!p) return false;
    std::memcpy(p, &neuRecLandinfo, sizeof neuRecLandinfo);
    if (!AddPrim(eDBAddStd, 0)) return false;
    iRecLandinfo = neuRecLandinfo;
    return true;
}

bool TdbLandinfoBase::Change() {
    if (Typ != eLandinfo || !FindeHauptKey(false)) return false;
    auto* p = getPRec(true);
    if (!p) return false;
    std::memcpy(p, &neuRecLandinfo, sizeof neuRecLandinfo);
    if (!ChangePrim(eDBChangeStd, 0)) return false;
    // Updated after the write has succeeded; on failure the stored copy keeps describing the row
    // as it was.
    iRecLandinfo = neuRecLandinfo;
    return true;
}

void TdbLandinfoBase::Clear() {
    ClearPrim();
    if (Typ != eLandinfo) return;
    std::memset(&iRecLandinfo, 0, sizeof iRecLandinfo);
    std::memset(&neuRecLandinfo, 0, sizeof neuRecLandinfo);
}

bool TdbLandinfo::FindeNr(Integer adif) {
    if (!getDB()) return false;
    return FindeSatz(Strings().int2link(adif, TreiberTyp == eTreiberIsam), 1, true, eDBLimit1, String());
}

void TdbLandinfo::Korrektur() {
    if (kv::detail::BildSchnellschliessen() || !getDB()) return;
    // Entity 521 with prefix Z8 marks the whole correction as done, and without a record 521
    // nothing runs. A step added below therefore does not reach tables that already carry the
    // mark.
    if (!FindeNr(521) || LiesShortString(getRec().Prefix) == u"Z8") return;
    auto schreibe = [this](const TLandinfo& r) {
        setRec(r);
        Change();
    };
    auto textSchritt = [&](Integer adif, auto feld, StringView alt, StringView neu) {
        if (!FindeNr(adif)) return;
        TLandinfo r = getRec();
        // Replaces the text on an exact match with the old one, so a name that was edited
        // otherwise stays.
        if (LiesShortString(r.*feld) != alt) return;
        SetzeShortString(r.*feld, neu);
        schreibe(r);
    };
    auto utcSchritt = [&](Integer adif, std::int32_t utc) {
        if (!FindeNr(adif)) return;
        TLandinfo r = getRec();
        if (r.UTC == utc) return;
        r.UTC = utc;
        schreibe(r);
    };
    auto prefixSchritt = [&](Integer adif, StringView pref) {
        if (!FindeNr(adif)) return;
        TLandinfo r = getRec();
        if (LiesShortString(r.Prefix) == pref) return;
        SetzeShortString(r.Prefix, pref);
        schreibe(r);
    };
    textSchritt(502, &TLandinfo::Name_deutsch, u"Mazedonien", u"Nordmazedonien");
    // The old text is a search value; its spelling must stay exactly as written here to match the
    // stored one.
    textSchritt(296, &TLandinfo::Name_deutsch, u"F\u00F6rderation Sebien & Montenegro", u"Serbien und Montenegro");
    utcSchritt(190, 11);
    utcSchritt(108, -4);
    prefixSchritt(188, u"E6");
    // Must stay last, because it sets the mark tested at the top. A run that breaks off earlier is
    // repeated, and steps already done find nothing to change.
    prefixSchritt(521, u"Z8");
}
