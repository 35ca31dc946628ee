/*
 * Keeps the DXCC award rows of each logbook in a table of its own, beside one temporary table.
 * ToDatDXCCAward binds logbook numbers to a fixed number of driver slots. A record object opens
 * its table in the constructor, fetches its driver through getDB and closes the table in the
 * destructor. It holds two images: iRec, the row as last read or written, and neuRec, which Add
 * and Change store. Key texts and columns are both derived from the raw record, so they must be
 * kept in step with the key list in Open.
 */
#include "awards/tables/dxcc_award_tabelle.h"

#include "core/settings/setups.h"
#include "foundation/dates.h"
#include "foundation/einstellungen_hooks.h"
#include "foundation/lifetime.h"
#include "foundation/ssobject.h"
#include "foundation/string_toolkit.h"
#include "platform/db/db_error.h"
#include "platform/db/db_query.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "storage/sqlite/sqlite_driver.h"
#include "storage/sqlite/sqlite_felder.h"
#include "storage/table_family.h"
#include "tables/projects/project.h"

#include <cstddef>
#include <cstring>
#include <memory>

ToDatDXCCAward* oDatDXCCAward = nullptr;

ToDatDXCCAward& DatDXCCAward() { return Gestartet(oDatDXCCAward, "ToDatDXCCAward"); }

void InitDatDXCCAward() {
    if (!oDatDXCCAward) oDatDXCCAward = new ToDatDXCCAward();
}

void DoneDatDXCCAward() {
    delete oDatDXCCAward;
    // Record objects test this pointer before they use the layout object, even in their
    // destructor, so it must not keep the old address.
    oDatDXCCAward = nullptr;
}

namespace {

// A length-prefixed text of up to n characters in a raw field (Windows-1252).
String Text(const Byte* p, int n) {
    // The first byte is the length. One beyond the field is cut to n, so a length byte of 200 in a
    // field of 6 reads 6 characters and never runs past it.
    return AnsiToString(std::string_view(reinterpret_cast<const char*>(p + 1), p[0] > n ? size_t(n) : size_t(p[0])));
}
void SetText(Byte* p, int n, const String& s) {
    // Converted first, because the limit counts stored bytes and not characters of the wide
    // string.
    const AnsiString a = StringToAnsi(s);
    const size_t k = a.size() > size_t(n) ? size_t(n) : a.size();
    // Clears all n + 1 bytes, so no rest of a longer text stays in the record image. "4O" in a
    // field of 6 becomes the length 2, the two characters and four zero bytes.
    std::memset(p, 0, size_t(n) + 1);
    p[0] = Byte(k);
    if (k) std::memcpy(p + 1, a.data(), k);
}
// A zero character means "not set" and becomes an empty text, not a text holding a NUL.
String Zeichen(char c) { return c ? AnsiToString(std::string(1, c)) : String(); }
// The way back to one stored byte: zero stays zero, and if the conversion yields more than one
// byte only the first is kept.
char ErstesZeichen(Char c) {
    if (!c) return '\0';
    const AnsiString a = StringToAnsi(String(1, c));
    return a.empty() ? '\0' : a[0];
}
Char AlsChar(char c) {
    if (!c) return Char(0);
    const String s = AnsiToString(std::string(1, c));
    return s.empty() ? Char(0) : s[0];
}

// The fixed width of six keeps band and mode at the same place in every key.
String Pad6(const String& s) { return Strings().PadCut(s, 6, true); }
// The cast to Byte stops a signed char from being extended: 0xE4 becomes U+00E4 and not U+FFE4.
String K(char c) { return String(1, char16_t(Byte(c))); }
String Ymd(Integer d) { return Dates().DateToDateString(d, u"yyyymmdd"); }

// Key texts of the old indexed files.
String AwardKey(const void* rec, Integer keynr) {
    const auto* r = static_cast<const TDXCCAward*>(rec);
    const String p = Pad6(Text(r->DXCC, 6)), b = K(r->eBand), m = K(r->eMode);
    switch (keynr) {
    case 1: return p + b + m;
    case 2: return String(r->eDatum > 0 ? u"J" : u"N") + p + b + m;
    case 3: return p + m + b;
    case 4: return b + m + p;
    case 5: return m + b + p;
    case 6: return b + p + m;
    case 7: return m + p + b;
    case 8: return Strings().int2link(r->autore, true);
    default: return {};
    }
}
// One character for deleted plus six for DXCC gives the 7 declared for key 1 of the temporary
// table.
String TempKey(const void* rec, Integer keynr) {
    const auto* r = static_cast<const TDXCCAwardTemp*>(rec);
    if (keynr == 1) return K(r->deleted) + Pad6(Text(r->DXCC, 6));
    if (keynr == 2) return Strings().int2link(r->autore, true);
    return {};
}

// Works in both directions. Towards the buffer only the row number is taken from the columns; the
// other way, every searchable column is derived from the record.
void AwardZuordnen(void*& buf, TSqliteFelder& F, bool InBuffer, TSqLiteDriver&) {
    auto* r = static_cast<TDXCCAward*>(buf);
    if (InBuffer) {
        r->autore = StrToIntDef(F.getWert(String(u"autore")), 0);
        return;
    }
    F.SetWert(String(u"autore"), IntToStr(r->autore));
    F.SetWert(String(u"DXCC_"), Text(r->DXCC, 6));
    F.SetWert(String(u"eBand"), Zeichen(r->eBand));
    F.SetWert(String(u"eMode"), Zeichen(r->eMode));
    // The same test as in key 2 of AwardKey; if the two differed, the ISAM key and the SQL column
    // would sort a row differently.
    F.SetWert(String(u"eingereicht"), String(r->eDatum > 0 ? u"J" : u"N"));
    F.SetWert(String(u"Call"), Text(r->eQSOCall, 14));
    F.SetWert(String(u"QSO_Date_"), Ymd(r->eQSODatum));
    // SearchDXCC looks for the mark ":SAT:" in this column.
    F.SetWert(String(u"Country_"), Text(r->_eLand, 30));
    F.SetWert(String(u"Appl"), Ymd(r->eDatum));
    F.SetWert(String(u"Endorsed_"), Ymd(r->bDatum));
}
void TempZuordnen(void*& buf, TSqliteFelder& F, bool InBuffer, TSqLiteDriver&) {
    auto* r = static_cast<TDXCCAwardTemp*>(buf);
    if (InBuffer) {
        r->autore = StrToIntDef(F.getWert(String(u"autore")), 0);
        return;
    }
    F.SetWert(String(u"autore"), IntToStr(r->autore));
    F.SetWert(String(u"DXCC"), Text(r->DXCC, 6));
    F.SetWert(String(u"deleted"), Zeichen(r->deleted));
}

// No project counts as logbook 0, which is a slot number like any other; a free slot carries -1.
Integer LogbuchNr(TdbProject* p) { return p ? p->autore() : 0; }

// The renamings of the correction: all rows, or the rows before a day (`bis` set to `neuBis`).
struct TUmbenennung {
    const char16_t* alt;
    const char16_t* neu;
    // Limits the renaming to rows whose QSO lies before a fixed day, chosen in
    // TdbDXCCAward::Korrektur.
    bool datiert;
    bool mitBis;
};
// No new name appears as an old one in the list, so a renamed row is not caught by a later rule or
// a second run. The undated rules also need this to end, since their loop searches the old name
// until no row has it.
constexpr TUmbenennung kUmbenennungen[] = {
    {u"4O3", u"4O", false, false},   {u"T9", u"E7", false, false},    {u"ZK1N", u"E5/N", false, false},
    {u"E5", u"E5/N", false, false},  {u"ZK1S", u"E5/S", false, false}, {u"E50", u"E5/S", false, false},
    {u"ZK2", u"E6", false, false},   {u"TX0", u"FK/C", false, false},  {u"FJ", u"FS", true, false},
    {u"PJ2", u"PJ2-", true, true},   {u"PJ7", u"PJ7-", true, true},
};

}  // namespace

// ---- layout ----

ToDatDXCCAward::~ToDatDXCCAward() {
    TdbTreiber* keiner = nullptr;
    for (int i = 1; i <= kDXCCAwardSlots; ++i) {
        if (!DatDXCCAward[i].Treiber) continue;
        SchliesseTreiber(eTreiberIsam, DatDXCCAward[i].Treiber, true, keiner);
        // SchliesseTreiber may have cleared the pointer already, a case Close tests for; deleting
        // null does nothing.
        delete DatDXCCAward[i].Treiber;
        DatDXCCAward[i].Treiber = nullptr;
    }
    if (dbTreiberDXCCAwardTemp) {
        SchliesseTreiber(eTreiberIsam, dbTreiberDXCCAwardTemp, true, keiner);
        delete dbTreiberDXCCAwardTemp;
    }
}

String ToDatDXCCAward::GetDatName(enumDXCCAward was) { return was == eDXCCAward ? String(u"DXCC") : String(u"DXAWTMP"); }

// The logbook number is part of the name, and Open uses the result both as table name and as file
// name in the statistics folder.
String ToDatDXCCAward::TabellenName(Integer ProjectNr) { return u"DXCC" + Strings().NullStr(ProjectNr, 4); }

// Slots count from 1, so 0 can mean "none". Called with -1 it finds the first free slot.
int ToDatDXCCAward::SlotVon(Integer ProjectNr) const {
    for (int i = 1; i <= kDXCCAwardSlots; ++i)
        if (DatDXCCAward[i].ProjectNr == ProjectNr) return i;
    return 0;
}

bool ToDatDXCCAward::Open(TdbProject* dbProject, enumsetDXCCAward was, TdbTreiber*& TreiberLocal, enumTreiberTyp TreiberTyp) {
    if (was & DXCCAwardSet(eDXCCAward)) {
        const Integer nr = LogbuchNr(dbProject);
        // A slot already serving this logbook is reused before a free one is taken, so one logbook
        // does not occupy two.
        int slot = SlotVon(nr);
        if (!slot) slot = SlotVon(-1);
        // Every slot serves another logbook: refused before anything is made.
        if (!slot) return false;
        // The order here fixes the index numbers 1 to 8 that AwardKey and the search methods use.
        ToKeys keys;
        keys.add(8, true, u"DXCC_,eBand,eMode");
        keys.add(9, true, u"eingereicht,DXCC_,eBand,eMode");
        keys.add(8, true, u"DXCC_,eMode,eBand");
        keys.add(8, true, u"eBand,eMode,DXCC_");
        keys.add(8, true, u"eMode,eBand,DXCC_");
        keys.add(8, true, u"eBand,DXCC_,eMode");
        keys.add(8, true, u"eMode,DXCC_,eBand");
        keys.add(5, true, u"autore AUTOKEY");
        const String name = TabellenName(nr);
        DXCCawardDriverItem& s = DatDXCCAward[slot];
        if (!s.Treiber) s.Treiber = new TdbTreiber();
        // The names must match those AwardZuordnen fills; Rec takes the whole record image.
        static const std::vector<String> spalten = {
            u"autore:longint:KEY", u"DXCC_:string:KEY",   u"eBand:ansichar:KEY", u"eMode:ansichar:KEY",
            u"eingereicht:ansichar:KEY", u"Call:string", u"QSO_Date_:string[10]", u"Country_:string",
            u"Appl:string[10]",   u"Endorsed_:string[10]", u"Rec:BLOB:"};
        const Byte r = initTreiber(TreiberTyp, s.Treiber, sizeof(TDXCCAward), sizeof(TDXCCAward), name,
                                   EinstellungenDir(u"DirStatistik") + name, 8, &AwardKey, false,
                                   eTreiberTabUserStatistik2, eTreiberKonvertStd, spalten, &AwardZuordnen, TreiberLocal,
                                   nullptr, &keys, nullptr);
        if (r == 2) {
            // A driver just made for a free slot is removed again when opening failed; a slot in
            // use by a logbook keeps its driver.
            if (s.ProjectNr == -1 && s.Treiber && !s.Treiber->IsamTreiber) {
                delete s.Treiber;
                s.Treiber = nullptr;
            }
            return false;
        }
        if (r == 0) {
            // The slot belongs to the logbook only from here on, after a successful opening.
            // SetAutoKeyAt_ then learns where in the record the number of key 8 lies.
            s.ProjectNr = nr;
            SetAutoKeyAt_(s.Treiber, 8, offsetof(TDXCCAward, autore), TreiberTyp);
        }
    }
    if (was & DXCCAwardSet(eDXCCAwardTemp)) {
        ToKeys keys;
        keys.add(7, true, u"deleted,DXCC");
        keys.add(5, false, u"autore AUTOKEY");
        if (!dbTreiberDXCCAwardTemp) dbTreiberDXCCAwardTemp = new TdbTreiber();
        static const std::vector<String> spalten = {u"autore:longint:KEY", u"DXCC:string:KEY", u"deleted:ansichar:KEY",
                                                    u"Rec:BLOB:"};
        const String name = GetDatName(eDXCCAwardTemp);
        const Byte r = initTreiber(TreiberTyp, dbTreiberDXCCAwardTemp, sizeof(TDXCCAwardTemp), sizeof(TDXCCAwardTemp), name,
                                   EinstellungenDir(u"DirTemp") + name, 2, &TempKey, false, eTreiberTabUserTempMem,
                                   eTreiberKonvertNo, spalten, &TempZuordnen, TreiberLocal, nullptr, &keys, nullptr);
        if (r == 2) return false;
        if (r == 0) SetAutoKeyAt_(dbTreiberDXCCAwardTemp, 2, offsetof(TDXCCAwardTemp, autore), TreiberTyp);
    }
    return true;
}

void ToDatDXCCAward::Close(TdbProject* dbProject, enumsetDXCCAward was, bool closekomplett, TdbTreiber*& TreiberLocal,
                           enumTreiberTyp TreiberTyp) {
    if (was & DXCCAwardSet(eDXCCAward)) {
        // Must run before the driver is closed. The correction makes its own record object, whose
        // destructor closes with closekomplett false, so it does not come back here.
        if (closekomplett) Korrektur(eDBKorrekturClose, DXCCAwardSet(eDXCCAward), dbProject, TreiberTyp);
        const int slot = SlotVon(LogbuchNr(dbProject));
        if (slot && DatDXCCAward[slot].Treiber) {
            SchliesseTreiber(TreiberTyp, DatDXCCAward[slot].Treiber, closekomplett, TreiberLocal);
            // The slot becomes free only when the shared driver is really gone; while it remains,
            // the logbook keeps the slot.
            if (!DatDXCCAward[slot].Treiber) DatDXCCAward[slot].ProjectNr = -1;
        } else if (TreiberLocal) {
            TdbTreiber* keiner = nullptr;
            SchliesseTreiber(TreiberTyp, keiner, closekomplett, TreiberLocal);
        }
    }
    if (was & DXCCAwardSet(eDXCCAwardTemp)) SchliesseTreiber(TreiberTyp, dbTreiberDXCCAwardTemp, closekomplett, TreiberLocal);
}

// With SQLite the driver is the record object's local one; otherwise it is the shared one from the
// logbook's slot or the temporary table.
TdbTreiber* ToDatDXCCAward::GetDB(TdbProject* dbProject, enumDXCCAward was, enumTreiberTyp TreiberTyp, TdbTreiber* TreiberLocal) {
    TdbTreiber* t = nullptr;
    if (TreiberTyp == eTreiberSQLite)
        t = TreiberLocal;
    else if (was == eDXCCAward) {
        const int slot = SlotVon(LogbuchNr(dbProject));
        t = slot ? DatDXCCAward[slot].Treiber : nullptr;
    } else
        t = dbTreiberDXCCAwardTemp;
    // A driver opened for another database type is not handed out; callers treat the null as "not
    // open".
    if (t && !t->trCheckTreiberTyp(TreiberTyp)) return nullptr;
    return t;
}

void ToDatDXCCAward::Korrektur(enumDBKorrektur eK, enumsetDXCCAward was, TdbProject* dbProject, enumTreiberTyp TreiberTyp) {
    if (!(was & DXCCAwardSet(eDXCCAward)) || eK == eDBKorrekturStartPrim || !dbProject) return;
    if (oSetups && oSetups->getWeitere()->Upd.Datenbankenschnellschliessen) return;
    TKorrekturLauf lauf(inKorrektur);
    if (!lauf.Aktiv()) return;
    // An exception is logged and ends here, so a closing that started the correction can go on.
    try {
        TdbDXCCAward t(eDXCCAward, dbProject, TreiberTyp);
        t.Korrektur();
    } catch (const std::exception&) {
        ProtokolliereAusnahme(u"ToDatDXCCAward.Korrektur");
    }
}

// ---- record class ----

TdbDXCCAwardBase::TdbDXCCAwardBase(TdbProject* projekt, enumDXCCAward typ, enumTreiberTyp treiberTyp)
    : TdbBase(treiberTyp), Typ(typ), dbProject(projekt) {
    // mitopendb records whether the opening worked. getDB and the destructor depend on it, so a
    // failed opening is not matched by a close.
    if (oDatDXCCAward) mitopendb = oDatDXCCAward->Open(dbProject, DXCCAwardSet(Typ), TreiberLocal, TreiberTyp);
}

TdbDXCCAwardBase::~TdbDXCCAwardBase() {
    if (mitopendb && oDatDXCCAward) oDatDXCCAward->Close(dbProject, DXCCAwardSet(Typ), false, TreiberLocal, TreiberTyp);
}

TdbTreiber* TdbDXCCAwardBase::getDB() {
    if (!mitopendb || !oDatDXCCAward) return nullptr;
    return oDatDXCCAward->GetDB(dbProject, Typ, TreiberTyp, TreiberLocal);
}

void TdbDXCCAwardBase::reload_(bool updateNeuRec, bool /*updateIRec*/, bool erzwingen) {
    const void* p = getPRec(erzwingen);
    if (!p) return;
    if (Typ == eDXCCAward) {
        std::memcpy(&iRecDXCCAward, p, sizeof(TDXCCAward));
        // With updateNeuRec false only iRec follows the table, and changes waiting in neuRec
        // survive.
        if (updateNeuRec) neuRecDXCCAward = iRecDXCCAward;
    } else {
        std::memcpy(&iRecDXCCAwardTemp, p, sizeof(TDXCCAwardTemp));
        if (updateNeuRec) neuRecDXCCAwardTemp = iRecDXCCAwardTemp;
    }
}

String TdbDXCCAwardBase::getHauptKeyStr() {
    // Taken from iRec, so the key is that of the row last read or stored, whatever neuRec holds.
    const Integer nr = Typ == eDXCCAward ? iRecDXCCAward.autore : iRecDXCCAwardTemp.autore;
    return Strings().link2KeyStr(nr, TreiberTyp == eTreiberIsam);
}

bool TdbDXCCAwardBase::Add(enumDBAddTyp Fast) {
    if (!getDB()) return false;
    ClearPrim();
    void* p = getPRec(true);
    if (!p) return false;
    const size_t n = Typ == eDXCCAward ? sizeof(TDXCCAward) : sizeof(TDXCCAwardTemp);
    const size_t ofs = Typ == eDXCCAward ? offsetof(TDXCCAward, autore) : offsetof(TDXCCAwardTemp, autore);
    // Copied after ClearPrim and before AddPrim, which stores what is in the work buffer.
    std::memcpy(p, Typ == eDXCCAward ? static_cast<void*>(&neuRecDXCCAward) : static_cast<void*>(&neuRecDXCCAwardTemp), n);
    if (!AddPrim(Fast, 0)) return false;
    std::int32_t nr = 0;
    // The row number is known only after the insert. It is read from the buffer at the offset of
    // autore, and if it is still 0 there the driver's reference number is used.
    std::memcpy(&nr, static_cast<Byte*>(p) + ofs, 4);
    if (nr == 0) nr = getWorkRefNr();
    if (Typ == eDXCCAward) {
        // Both images get the number, so a Change right after Add can find the new row.
        neuRecDXCCAward.autore = nr;
        iRecDXCCAward = neuRecDXCCAward;
    } else {
        neuRecDXCCAwardTemp.autore = nr;
        iRecDXCCAwardTemp = neuRecDXCCAwardTemp;
    }
    return true;
}

bool TdbDXCCAwardBase::Change(enumDBChangeTyp Fast) {
    // The row is looked up by its main key first, because the buffer may stand on another row or
    // be empty.
    if (!getDB() || !FindeHauptKey(false)) return false;
    void* p = getPRec(true);
    if (!p) return false;
    if (Typ == eDXCCAward)
        std::memcpy(p, &neuRecDXCCAward, sizeof(TDXCCAward));
    else
        std::memcpy(p, &neuRecDXCCAwardTemp, sizeof(TDXCCAwardTemp));
    if (!ChangePrim(Fast, 0)) return false;
    // iRec follows only after a successful write; after a failure it still shows the last known
    // row.
    if (Typ == eDXCCAward)
        iRecDXCCAward = neuRecDXCCAward;
    else
        iRecDXCCAwardTemp = neuRecDXCCAwardTemp;
    return true;
}

void TdbDXCCAwardBase::Clear() {
    // Without an open table the driver part is skipped, but both images are still zeroed.
    if (getDB()) ClearPrim();
    if (Typ == eDXCCAward) {
        std::memset(&iRecDXCCAward, 0, sizeof(TDXCCAward));
        std::memset(&neuRecDXCCAward, 0, sizeof(TDXCCAward));
    } else {
        std::memset(&iRecDXCCAwardTemp, 0, sizeof(TDXCCAwardTemp));
        std::memset(&neuRecDXCCAwardTemp, 0, sizeof(TDXCCAwardTemp));
    }
}

// ---- fields ----

String TdbDXCCAwardBase::DXCC() const {
    // Both record kinds have this field, so either pointer can supply it; with neither, the text
    // is empty.
    if (const TDXCCAward* a = A()) return Text(a->DXCC, 6);
    if (const TDXCCAwardTemp* t = T()) return Text(t->DXCC, 6);
    return {};
}
void TdbDXCCAwardBase::SetDXCC(const String& s) {
    if (TDXCCAward* a = A()) SetText(a->DXCC, 6, s);
    if (TDXCCAwardTemp* t = T()) SetText(t->DXCC, 6, s);
}
// This and the accessors below test the record pointer first: when it is null a getter answers 0
// or an empty text and a setter does nothing.
Integer TdbDXCCAwardBase::bis() const { return A() ? A()->bis : 0; }
void TdbDXCCAwardBase::SetBis(Integer d) {
    if (TDXCCAward* a = A()) a->bis = d;
}
enumDXAwMode TdbDXCCAwardBase::eMode() const { return A() ? ToModi::Char2DXAwMode(AlsChar(A()->eMode)) : eDXAwModeKeiner; }
void TdbDXCCAwardBase::SeteMode(enumDXAwMode e) {
    // The mode is stored as the one character ToModi assigns to it, and eMode() converts it back.
    if (TDXCCAward* a = A()) a->eMode = ErstesZeichen(ToModi::DXAwMode2Char(e));
}
Char TdbDXCCAwardBase::eBand() const { return A() ? AlsChar(A()->eBand) : Char(0); }
void TdbDXCCAwardBase::SeteBand(Char c) {
    if (TDXCCAward* a = A()) a->eBand = ErstesZeichen(c);
}
Integer TdbDXCCAwardBase::eDatum() const { return A() ? A()->eDatum : 0; }
void TdbDXCCAwardBase::SeteDatum(Integer d) {
    if (TDXCCAward* a = A()) a->eDatum = d;
}
Integer TdbDXCCAwardBase::bDatum() const { return A() ? A()->bDatum : 0; }
void TdbDXCCAwardBase::SetbDatum(Integer d) {
    if (TDXCCAward* a = A()) a->bDatum = d;
}
Integer TdbDXCCAwardBase::eQSODatum() const { return A() ? A()->eQSODatum : 0; }
void TdbDXCCAwardBase::SeteQSODatum(Integer d) {
    if (TDXCCAward* a = A()) a->eQSODatum = d;
}
Integer TdbDXCCAwardBase::eQSOZeit() const { return A() ? A()->eQSOZeit : 0; }
void TdbDXCCAwardBase::SeteQSOZeit(Integer t) {
    if (TDXCCAward* a = A()) a->eQSOZeit = t;
}
String TdbDXCCAwardBase::eLand_() const { return A() ? Text(A()->_eLand, 30) : String(); }
void TdbDXCCAwardBase::SeteLand_(const String& s) {
    // The size must be the same as in the getter and one less than the array, whose first byte is
    // the length.
    if (TDXCCAward* a = A()) SetText(a->_eLand, 30, s);
}
String TdbDXCCAwardBase::eQSOCall() const { return A() ? Text(A()->eQSOCall, 14) : String(); }
void TdbDXCCAwardBase::SeteQSOCall(const String& s) {
    if (TDXCCAward* a = A()) SetText(a->eQSOCall, 14, s);
}
Char TdbDXCCAwardBase::eQSOMode() const { return A() ? AlsChar(A()->eQSOMode) : Char(0); }
void TdbDXCCAwardBase::SeteQSOMode(Char c) {
    if (TDXCCAward* a = A()) a->eQSOMode = ErstesZeichen(c);
}
String TdbDXCCAwardBase::dxSpecial() const { return A() ? Text(A()->dxspecial, 10) : String(); }
void TdbDXCCAwardBase::SetdxSpecial(const String& s) {
    if (TDXCCAward* a = A()) SetText(a->dxspecial, 10, s);
}
String TdbDXCCAwardBase::dxRemarks() const { return A() ? Text(A()->dxremarks, 25) : String(); }
void TdbDXCCAwardBase::SetdxRemarks(const String& s) {
    if (TDXCCAward* a = A()) SetText(a->dxremarks, 25, s);
}
Integer TdbDXCCAwardBase::Nummer() const { return A() ? A()->nummer : 0; }
void TdbDXCCAwardBase::SetNummer(Integer i) {
    if (TDXCCAward* a = A()) a->nummer = i;
}
String TdbDXCCAwardBase::eqslr() const { return A() ? Text(A()->eqslr, 3) : String(); }
void TdbDXCCAwardBase::Seteqslr(const String& s) {
    if (TDXCCAward* a = A()) SetText(a->eqslr, 3, s);
}
Char TdbDXCCAwardBase::deleted() const { return T() ? AlsChar(T()->deleted) : Char(0); }
void TdbDXCCAwardBase::Setdeleted(Char c) {
    if (TDXCCAwardTemp* t = T()) t->deleted = ErstesZeichen(c);
}
String TdbDXCCAwardBase::Country() const { return T() ? Text(T()->Country, 26) : String(); }
void TdbDXCCAwardBase::SetCountry(const String& s) {
    if (TDXCCAwardTemp* t = T()) SetText(t->Country, 26, s);
}
// Valid indexes are 0 to 15; outside them the answer is 0, and SetMarke ignores the call.
Char TdbDXCCAwardBase::Marke(int i) const { return T() && i >= 0 && i < 16 ? AlsChar(T()->Marken[i]) : Char(0); }
void TdbDXCCAwardBase::SetMarke(int i, Char c) {
    if (TDXCCAwardTemp* t = T(); t && i >= 0 && i < 16) t->Marken[i] = ErstesZeichen(c);
}

// ---- logic class ----

bool TdbDXCCAward::SearchDXCC(const String& dxcc, enumDBLimitTyp dbLimit, enumDBSearch gleich, bool sat) {
    if (Typ != eDXCCAward) return false;
    // The satellite filter is an SQL condition on the Country_ column, added to the key search.
    const String zusatz = sat ? u"(instr(Country_," + Strings().QuotedStr(u":SAT:") + u")>0)" : String();
    // The pad flag is set for ISAM only, because its stored keys are padded by Pad6 while the SQL
    // column holds the bare text.
    return SearchMitIndex(Strings().PadCut(dxcc, 6, TreiberTyp == eTreiberIsam), 1, dbLimit, gleich, zusatz);
}

bool TdbDXCCAward::FindeDXCCFreqMode(const String& adxcc, Char Freq, Char Mode) {
    if (Typ != eDXCCAward) return false;
    // The parts follow the column order of index 1: DXCC, band, mode.
    const String k = Strings().PadCut(adxcc, 6, TreiberTyp == eTreiberIsam) + sqlTrenner() + String(1, Freq) + sqlTrenner() +
                     String(1, Mode);
    if (!FindeSatz(k, 1, true, eDBLimit1, String())) return false;
    // The found row is compared again, so a neighbouring row is not taken for a hit. An adxcc
    // longer than six characters cannot match, as DXCC() returns at most six.
    return DXCC() == adxcc && eBand() == Freq && ToModi::DXAwMode2Char(eMode()) == Mode;
}

bool TdbDXCCAward::SearchDXCCFreq(const String& adxcc, Char Freq, enumDBLimitTyp dbLimit, enumDBSearch gleich) {
    if (Typ != eDXCCAward) return false;
    // Index 1 again, with only its first two parts given, so all modes on this band are found.
    return SearchMitIndex(Strings().PadCut(adxcc, 6, TreiberTyp == eTreiberIsam) + sqlTrenner() + String(1, Freq), 1, dbLimit,
                          gleich, String());
}

bool TdbDXCCAward::SearchDXCCMode(const String& adxcc, Char Mode, enumDBLimitTyp dbLimit, enumDBSearch gleich) {
    if (Typ != eDXCCAward) return false;
    // Index 3 has the mode directly behind the DXCC; in index 1 the band stands between them and
    // this partial key would not fit.
    return SearchMitIndex(Strings().PadCut(adxcc, 6, TreiberTyp == eTreiberIsam) + sqlTrenner() + String(1, Mode), 3, dbLimit,
                          gleich, String());
}

void TdbDXCCAward::Korrektur() {
    if (Typ != eDXCCAward || !getDB()) return;
    if (oSetups && oSetups->getWeitere()->Upd.Datenbankenschnellschliessen) return;
    // Fixed days, whatever the program's date format.
    const Integer vor2007 = Dates().DMYtoDate(14, 12, 2007);
    const Integer vor2010 = Dates().DMYtoDate(10, 10, 2010);
    // The last day before the 2010 limit, stored as the end of validity in the rows renamed then.
    const Integer bis2010 = Dates().DMYtoDate(9, 10, 2010);
    for (const TUmbenennung& u : kUmbenennungen) {
        const String alt = u.alt, neu = u.neu;
        if (!u.datiert) {
            // Each changed row leaves the search; a change that fails ends the rule.
            for (int n = 0; SearchDXCC(alt, eDBLimit1, eDBSearchCheckedGleich, false) && DXCC() == alt; ++n) {
                SetDXCC(neu);
                if (!Change(eDBChangeFast)) break;
            }
            continue;
        }
        // FJ has the limit in 2007, the two PJ rules that in 2010. A PJ2 row with a QSO on 9
        // October 2010 becomes PJ2-, one on 10 October stays PJ2.
        const Integer grenze = u.alt == String(u"FJ") ? vor2007 : vor2010;
        // All rows are walked here, because those past the limit keep the old name; a repeated
        // search for one row would find the same skipped row forever.
        for (bool ok = SearchDXCC(alt, eDBLimitAll, eDBSearchCheckedGleich, false); ok && DXCC() == alt;
             ok = Naechste(true, true)) {
            // A row without a QSO date has 0 here, lies before any limit and is renamed.
            if (eQSODatum() >= grenze) continue;
            SetDXCC(neu);
            if (u.mitBis) SetBis(bis2010);
            if (!Change(eDBChangeFast)) break;
        }
    }
}

bool TdbDXCCAward::Neunummeriere(const bool& abbruch) {
    if (Typ != eDXCCAward || !getDB()) return false;
    TCacheKlammer c(*this, false, false);
    // The number is no column: a change of the whole row would write every column again and
    // rebuild the row's entries in all eight indexes. The new image alone gives the same row.
    TSqLiteDriver* d = TreiberTyp == eTreiberSQLite ? SqlTreiber() : nullptr;
    std::unique_ptr<TFDQuery> bild;
    // The short way needs a SQLite connection and a table with the image column; otherwise bild
    // stays empty and each row goes through Change.
    if (d && d->FDConnection && d->Felder.BlobVorhanden) {
        bild = std::make_unique<TFDQuery>(d->FDConnection);
        bild->SQL().SetText(u"UPDATE " + d->TabelleName + u" SET Rec=:Rec WHERE hrowID=:hrowID");
    }
    Integer n = 0;
    // Rows are numbered 1, 2, 3 in the order of index 1, that is by DXCC, band and mode. abbruch
    // is a reference, so a flag set during the run stops it before the next row; the answer is
    // then still true and the remaining rows keep their old numbers.
    for (bool ok = Erste(1, eDBLimitAll, String()); ok && !abbruch; ok = Naechste(true, true)) {
        SetNummer(++n);
        if (!bild) {
            Change(eDBChangeFast);
            continue;
        }
        try {
            bild->ParamByName(u"Rec").SetAsBlob(&neuRecDXCCAward, sizeof(TDXCCAward));
            // The row id of the row the walk stands on; it ties the update to exactly this row.
            bild->ParamByName(u"hrowID").SetAsLargeInt(getWorkRefNr());
            bild->ExecSQL();
            // Anything but one changed row means the image did not reach its row, and the run ends
            // with false.
            if (bild->RowsAffected() != 1) return false;
        } catch (const EFDDBEngineException& e) {
            d->ZeigeDBFehler(e.Message());
            return false;
        }
        // This path bypasses Change, so iRec has to be brought level with the stored row here.
        iRecDXCCAward = neuRecDXCCAward;
    }
    return true;
}
