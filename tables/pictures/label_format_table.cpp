/*
 * Manages four tables of label and card formats, numbered 0 to 3: a standard and an own table for
 * each of the two record types. ToDatEtikKarte registers, closes and corrects them and keeps one
 * driver slot per table. A TdbEtikKarteBase object works on one table and opens it itself if no
 * driver is there yet. It holds two copies of the record: iRec as last read or stored, neuRec as
 * edited through the accessors. Add and Change write neuRec to the driver and bring iRec into line
 * after success.
 */
#include "tables/pictures/label_format_table.h"

#include "foundation/ssobject.h"
#include "foundation/string_toolkit.h"
#include "tables/pictures/tables_common.h"
#include "storage/table_family.h"

#include <cstring>

using kv::detail::LiesShortString;
using kv::detail::SetzeShortString;

namespace {
ToDatEtikKarte gDatEtikKarte;

// Uses the separator of the user's settings, or a comma if none is set. The key strings below do
// not go through here.
String Zahl(double d) {
    const Char k = FormatSettings.DecimalSeparator ? FormatSettings.DecimalSeparator : u',';
    return Strings().Str(d, 10, 10, k);
}

// Fills columns from the record and does nothing in the other direction. The names must match the
// column list in Open.
void EtikettenZuordnen(void*& buf, TSqliteFelder& F, bool InBuffer, TSqLiteDriver&) {
    if (InBuffer) return;
    auto* r = static_cast<const TEtiketten*>(buf);
    F.SetWert(String(u"Gruppe"), LiesShortString(r->Gruppe));
    F.SetWert(String(u"Name"), LiesShortString(r->Name));
    F.SetWert(String(u"Breite"), Zahl(r->Breite));
    F.SetWert(String(u"Hoehe"), Zahl(r->Hoehe));
    F.SetWert(String(u"FormatBlatt"), IntToStr(r->FormatBlatt));
}
void KartenZuordnen(void*& buf, TSqliteFelder& F, bool InBuffer, TSqLiteDriver&) {
    if (InBuffer) return;
    auto* r = static_cast<const TKarten*>(buf);
    F.SetWert(String(u"Gruppe"), LiesShortString(r->Gruppe));
    F.SetWert(String(u"Name"), LiesShortString(r->Name));
}

// k follows the keys.add calls in Open. Key 2 is 10 characters of group and two sizes of 6 each,
// such as 105,00, which makes the declared 22. Key 3 is 10 + 1 + 20 = 31, which leaves one
// character for FormatBlatt. The comma is fixed, so keys do not change with the user's settings.
String EtikettenKey(const void* rec, Integer k) {
    auto* r = static_cast<const TEtiketten*>(rec);
    const auto& s = Strings();
    const String g = s.PadCut(LiesShortString(r->Gruppe), 10, true);
    if (k == 2) return g + s.Str(r->Breite, 3, 2, u',') + s.Str(r->Hoehe, 3, 2, u',');
    if (k == 3) return g + IntToStr(r->FormatBlatt) + s.PadCut(LiesShortString(r->Name), 20, true);
    return g + s.PadCut(LiesShortString(r->Name), 20, true);
}
String KartenKey(const void* rec, Integer) {
    auto* r = static_cast<const TKarten*>(rec);
    return Strings().PadCut(LiesShortString(r->Gruppe), 10, true) + Strings().PadCut(LiesShortString(r->Name), 20, true);
}
// Own tables take their driver type from BildTestTSTreiber, not from the caller; Open, Close,
// GetDB and the constructor all ask here.
bool Eigen(Integer e) { return e == eLabelEtikettenEig || e == eLabelKartenEig; }
}  // namespace

ToDatEtikKarte* oDatEtikKarte = &gDatEtikKarte;

// Returns the slot itself, not a copy. Numbers without a case end up at the last slot, so callers
// have to keep e within 0 to 3, as the loops and the test in GetDB do.
TdbTreiber*& ToDatEtikKarte::Shared(Integer e) {
    switch (e) {
        case eLabelEtiketten: return dbTreiberEtiketten;
        case eLabelEtikettenEig: return dbTreiberEtikettenEig;
        case eLabelKarten: return dbTreiberKarten;
        default: return dbTreiberKartenEig;
    }
}

bool ToDatEtikKarte::Open(enumsetEtikKarte s, TdbTreiber*& TrLocal, enumTreiberTyp TreiberTyp) {
    for (Integer e = 0; e < 4; ++e) {
        if (!(s & (1u << e))) continue;
        String name = GetDatName(e);
        String ordner = kv::detail::BildDirDaten();
        enumTreiberTabelleGruppe art = Eigen(e) ? eTreiberTabUserLabel : eTreiberTabDaten;
        const enumTreiberTyp typ = Eigen(e) ? kv::detail::BildTestTSTreiber() : TreiberTyp;
        // Own tables can lie in another data folder under other names. Name, folder and table
        // group are replaced together; the standard tables keep the values set above.
        if (Eigen(e) && kv::detail::BildNutzeTessaro()) {
            name = e == eLabelEtikettenEig ? u"ZYRP1EE1" : u"ZYRP1EE2";
            ordner = kv::detail::BildTessaroPfadDaten();
            art = eTreiberTabUserLabelExtern2;
        }
        ToKeys keys;
        keys.add(30, false, u"Gruppe,Name");
        const bool etik = e <= eLabelEtikettenEig;
        std::vector<String> spalten{u"Gruppe:string:KEY", u"Name:string:KEY", u"Rec:BLOB:"};
        // Only label formats have the size and sheet columns, so cards manage with key 1. The key
        // callback chosen below has to fit the keys added here.
        if (etik) {
            keys.add(22, true, u"Gruppe,Breite,Hoehe");
            keys.add(31, false, u"Gruppe,FormatBlatt,Name");
            spalten = {u"Gruppe:string:KEY",   u"Name:string:KEY",      u"Breite:double:KEY",
                       u"Hoehe:double:KEY",    u"FormatBlatt:byte:KEY", u"Rec:BLOB:"};
        }
        // Records have a fixed length, so the full size serves as both size arguments of
        // initTreiber.
        const Integer groesse = etik ? Integer(sizeof(TEtiketten)) : Integer(sizeof(TKarten));
        Byte r = initTreiber(typ, Shared(e), groesse, groesse, name, ordner + name, keys.MaxIndex, etik ? &EtikettenKey : &KartenKey,
                             false, art, eTreiberKonvertStd, spalten, etik ? &EtikettenZuordnen : &KartenZuordnen, TrLocal, nullptr,
                             &keys, nullptr);
        // Tables opened earlier in the loop stay open after a failure.
        if (r == 2) return false;
    }
    return true;
}

void ToDatEtikKarte::Close(enumsetEtikKarte s, bool alles, TdbTreiber*& TrLocal, enumTreiberTyp TreiberTyp) {
    for (Integer e = 0; e < 4; ++e) {
        if (!(s & (1u << e))) continue;
        // The correction needs the table open, so it precedes the closing. It depends on alles,
        // which keeps the destructor of a record object, closing with false, from starting another
        // one.
        if (e == eLabelEtiketten && alles) Korrektur(eDBKorrekturClose, s, TreiberTyp, TrLocal);
        SchliesseTreiber(Eigen(e) ? kv::detail::BildTestTSTreiber() : TreiberTyp, Shared(e), alles, TrLocal);
    }
}

TdbTreiber* ToDatEtikKarte::GetDB(Integer e, enumTreiberTyp TreiberTyp, TdbTreiber* TrLocal, bool test) {
    if (e < 0 || e > 3) return nullptr;
    if (test && Eigen(e)) TreiberTyp = kv::detail::BildTestTSTreiber();
    // Under SQLite the caller's own driver is returned and e is used just for the range test and
    // the driver type.
    TdbTreiber* t = TreiberTyp == eTreiberSQLite ? TrLocal : Shared(e);
    if (t && !t->trCheckTreiberTyp(TreiberTyp)) return nullptr;
    return t;
}

// Names for the normal data folder; Open swaps the two own names when it takes the other folder.
String ToDatEtikKarte::GetDatName(Integer e) const {
    switch (e) {
        case 0: return u"KVL1001";
        case 1: return u"KVL1EE1";
        case 2: return u"KVL1002";
        case 3: return u"KVL1EE2";
        default: return {};
    }
}

void ToDatEtikKarte::Korrektur(enumDBKorrektur Code, enumsetEtikKarte s, enumTreiberTyp TreiberTyp, TdbTreiber*&) {
    TKorrekturLauf lauf(inKorrektur);
    if (!lauf.Aktiv() || kv::detail::BildSchnellschliessen() || !(s & EtikKarteSet(eLabelEtiketten))) return;
    if (Code != eDBKorrekturStartImmer && Code != eDBKorrekturClose && Code != eDBKorrekturUpdate) return;
    try {
        // This object finds the open driver or opens one for the time of the correction; its
        // destructor then closes only what it opened.
        TdbEtikKarte t(eLabelEtiketten, TreiberTyp);
        t.Korrektur();
        // Counts completed runs; an exception jumps past it, is logged and does not reach the
        // caller.
        ++korrekturLaeufe;
    } catch (...) {
        ProtokolliereAusnahme(u"ToDatEtikKarte.Korrektur");
    }
}

TdbEtikKarteBase::TdbEtikKarteBase(enumEtikKarte e, enumTreiberTyp TreiberTyp)
    : TdbBase(Eigen(e) ? kv::detail::BildTestTSTreiber() : TreiberTyp), Typ(e) {
    // this->TreiberTyp is needed: the bare name is the constructor's parameter, which can differ
    // from the type the base was given for an own table. mitopendb becomes true only if this
    // object opened the table.
    if (!oDatEtikKarte->GetDB(Typ, this->TreiberTyp, TreiberLocal, false))
        mitopendb = oDatEtikKarte->Open(EtikKarteSet(Typ), TreiberLocal, this->TreiberTyp);
}

TdbEtikKarteBase::~TdbEtikKarteBase() {
    // A driver that was already open belongs to someone else and is left alone.
    if (mitopendb) oDatEtikKarte->Close(EtikKarteSet(Typ), false, TreiberLocal, TreiberTyp);
}

TdbTreiber* TdbEtikKarteBase::getDB() { return oDatEtikKarte->GetDB(Typ, TreiberTyp, TreiberLocal, false); }

void* TdbEtikKarteBase::NeuRec() { return Etik() ? static_cast<void*>(&neuRecEtiketten) : Karte() ? static_cast<void*>(&neuRecKarten) : nullptr; }

// Without a record or a record size both copies stay as they were. With updateNeuRec false just
// iRec is refreshed, so unsaved edits survive. The other two flags have no effect here.
void TdbEtikKarteBase::reload_(bool updateNeuRec, bool, bool) {
    auto* p = getPRec(false);
    if (!p || !RecGroesse()) return;
    if (Etik()) {
        std::memcpy(&iRecEtiketten, p, sizeof iRecEtiketten);
        if (updateNeuRec) neuRecEtiketten = iRecEtiketten;
    } else {
        std::memcpy(&iRecKarten, p, sizeof iRecKarten);
        if (updateNeuRec) neuRecKarten = iRecKarten;
    }
}

// Built from iRec, not neuRec: after a change of group or name the key still names the record as
// it is stored. The widths 10 and 20 are those of key 1.
String TdbEtikKarteBase::getHauptKeyStr() {
    const bool isam = TreiberTyp == eTreiberIsam;
    const String g = Etik() ? LiesShortString(iRecEtiketten.Gruppe) : LiesShortString(iRecKarten.Gruppe);
    const String n = Etik() ? LiesShortString(iRecEtiketten.Name) : LiesShortString(iRecKarten.Name);
    return Strings().PadCut(g, 10, isam) + sqlTrenner() + Strings().PadCut(n, 20, isam);
}

String TdbEtikKarteBase::Gruppe() const {
    return Etik() ? LiesShortString(neuRecEtiketten.Gruppe) : Karte() ? LiesShortString(neuRecKarten.Gruppe) : String();
}
// Changes the edited copy only; the table sees it with the next Add or Change. The other setters
// work the same way.
void TdbEtikKarteBase::SetGruppe(StringView s) {
    if (Etik()) SetzeShortString(neuRecEtiketten.Gruppe, s);
    if (Karte()) SetzeShortString(neuRecKarten.Gruppe, s);
}
String TdbEtikKarteBase::Name() const {
    return Etik() ? LiesShortString(neuRecEtiketten.Name) : Karte() ? LiesShortString(neuRecKarten.Name) : String();
}
void TdbEtikKarteBase::SetName(StringView s) {
    if (Etik()) SetzeShortString(neuRecEtiketten.Name, s);
    if (Karte()) SetzeShortString(neuRecKarten.Name, s);
}
double TdbEtikKarteBase::BlattBreite() const { return Etik() ? neuRecEtiketten.BlattBreite : Karte() ? neuRecKarten.BlattBreite : 0; }
void TdbEtikKarteBase::SetBlattBreite(double d) {
    if (Etik()) neuRecEtiketten.BlattBreite = d;
    if (Karte()) neuRecKarten.BlattBreite = d;
}
double TdbEtikKarteBase::BlattHoehe() const { return Etik() ? neuRecEtiketten.BlattHoehe : Karte() ? neuRecKarten.BlattHoehe : 0; }
void TdbEtikKarteBase::SetBlattHoehe(double d) {
    if (Etik()) neuRecEtiketten.BlattHoehe = d;
    if (Karte()) neuRecKarten.BlattHoehe = d;
}

void TdbEtikKarteBase::Clear() {
    ClearPrim();
    if (Etik()) iRecEtiketten = neuRecEtiketten = TEtiketten{};
    if (Karte()) iRecKarten = neuRecKarten = TKarten{};
}

bool TdbEtikKarteBase::Change() {
    // The stored record has to be found before its buffer is overwritten with the edited copy.
    if (!RecGroesse() || !FindeHauptKey(false)) return false;
    auto* p = getPRec(true);
    if (!p) return false;
    std::memcpy(p, NeuRec(), static_cast<size_t>(RecGroesse()));
    if (!ChangePrim(eDBChangeStd, 0)) return false;
    // Done after success only, so that after a failed write iRec still describes the stored
    // record. Both types are copied, though just one is in use.
    iRecEtiketten = neuRecEtiketten;
    iRecKarten = neuRecKarten;
    return true;
}

// Takes the edited copy as it stands, so fields are set before the call. If AddPrim refuses the
// record, iRec keeps its old content and the result is false.
bool TdbEtikKarteBase::Add() {
    ClearPrim();
    if (!getDB() || !RecGroesse()) return false;
    auto* p = getPRec(true);
    if (!p) return false;
    std::memcpy(p, NeuRec(), static_cast<size_t>(RecGroesse()));
    if (!AddPrim(eDBAddStd, 0)) return false;
    iRecEtiketten = neuRecEtiketten;
    iRecKarten = neuRecKarten;
    return true;
}

bool TdbEtikKarte::FindeGruppeName(StringView gruppe, StringView name) {
    if (!getDB()) return false;
    // Group and name are brought to the widths of key 1 and joined by the driver's separator, in
    // the same order as in getHauptKeyStr; index 1 is the matching one.
    const String wert = Strings().PadCut(gruppe, 10, TreiberTyp == eTreiberIsam) + sqlTrenner() + Strings().PadCut(name, 20, true);
    return SearchMitIndex(wert, 1, eDBLimit1, eDBSearchCheckedAlle, String());
}

// Splits a joined reference: the first 10 characters are the group, the rest the name.
// "ABCDEFGHIJLabel 1" gives "ABCDEFGHIJ" and "Label 1", so a shorter group must be filled up to
// 10. With 10 characters or fewer the name is empty; more than 60 are refused.
bool TdbEtikKarte::FindeGruppeName(StringView referenz) {
    if (referenz.size() > 60) return false;
    return FindeGruppeName(referenz.substr(0, std::min<size_t>(10, referenz.size())), referenz.size() > 10 ? referenz.substr(10) : StringView());
}
