/*
 * Stores and finds DOK and LDK districts and brings old table contents up to date. ToDatDOKLDK
 * opens one table per kind with its columns and keys; TdbDOKLDKBase holds the current record and
 * hides the two record layouts behind common accessors; TdbDOKLDK adds searches and writing with
 * its own flush mode. Korrektur applies the fixed row lists below in a set order through Neu,
 * NeuerName, AlsAltMarkieren and LoescheGruppe. The lists, the key functions and the key numbers
 * used in the searches must stay in step.
 */
#include "tables/districts/dok_ldk.h"

#include "foundation/ssobject.h"
#include "foundation/string_toolkit.h"
#include "platform/db/db_connection.h"
#include "platform/rtl/textconv.h"
#include "storage/sqlite/sqlite_connections.h"
#include "storage/sqlite/sqlite_felder.h"
#include "tables/districts/districts_setup.h"
#include "storage/record_text.h"

#include <cstring>
#include <vector>

// The TdbFamilie base of the record classes is bound to this variable, and the module reads a
// non-null value as still alive.
ToDatDOKLDK* oDatDOKLDK = nullptr;

namespace {

using kv::detail::Setze;
using kv::detail::Txt;
String PC(const String& s, Byte n, bool isam) { return Strings().PadCut(s, n, isam); }

// Fills the key columns beside the record, which is itself kept in the "Rec" column. The Nr column
// gets the whole number, joined from Nr and Nr2, so that SQL searches also see what lies beyond
// the tenth character. With InBuffer set there is nothing to do.
void DokZuordnen(void*& buf, TSqliteFelder& F, bool InBuffer, TSqLiteDriver&) {
    if (InBuffer) return;
    const auto* r = static_cast<const TDok*>(buf);
    F.SetWert(String(u"Nr"), Txt(r->Nr) + Txt(r->Nr2));
    F.SetWert(String(u"Name"), Txt(r->Name));
    F.SetWert(String(u"DXCC"), Txt(r->DXCC));
}
void DokKv2Zuordnen(void*& buf, TSqliteFelder& F, bool InBuffer, TSqLiteDriver&) {
    if (InBuffer) return;
    F.SetWert(String(u"Nr"), Txt(static_cast<const TDokKv2*>(buf)->Nr));
}
// Builds the key text for the key numbers 1 to 4 in the order in which OeffneArt adds them. The
// widths must match the lengths given there: 6 + 8 = 14 for country and number, 6 + 10 = 16 for
// country and name. Only Nr is used, because the key holds no more than 8 characters of the
// number.
String DokKey(const void* rec, Integer keynr) {
    const auto* r = static_cast<const TDok*>(rec);
    switch (keynr) {
        case 1: return PC(Txt(r->Nr), 8, true);
        case 2: return PC(Txt(r->Name), 10, true);
        case 3: return PC(Txt(r->DXCC), 6, true) + PC(Txt(r->Nr), 8, true);
        default: return PC(Txt(r->DXCC), 6, true) + PC(Txt(r->Name), 10, true);
    }
}
String DokKv2Key(const void* rec, Integer) { return PC(Txt(static_cast<const TDokKv2*>(rec)->Nr), 8, true); }

// One row of a correction list. With neu set, an existing row is left as it is; without it, a
// missing row is not created. An empty bem differs from nullptr when renaming: M28 has u"" and so
// loses its old remark, while F76 keeps its own.
struct TName {
    const char16_t* dxcc;
    const char16_t* nr;
    bool neu;  // add when missing; otherwise rename when present
    const char16_t* name;
    const char16_t* bem;  // nullptr: remark untouched
};
// Rows of the DOK list before and after the D22 step.
const TName kDokVorD22[] = {
    {u"DL", u"F76", false, u"Baunatal", nullptr},
    {u"DL", u"776MR", false, u"776 Jahre Stadtrechte Marburg an der Lahn", nullptr},
    {u"DL", u"X09", false, u"Erfurt Stadt", nullptr},
    {u"DL", u"M21", false, u"Uetersen", nullptr},
    {u"DL", u"A23", false, u"Alte Grafschaft Wertheim", nullptr},
    {u"DL", u"O47", false, u"Bergkamen", nullptr},
    {u"OE", u"ADL324", false, u"Heidenreichstein", nullptr},
    {u"DL", u"G47", false, u"Zülpich", nullptr},
    {u"DL", u"L15", false, u"Mülheim/Ruhr", nullptr},
    {u"DL", u"Z23", false, u"Trier (bis 2000)", nullptr},
    {u"DL", u"Z42", false, u"Bayreuth (bis 2009)", nullptr},
    {u"DL", u"25S42", false, u"25 Jahre OV S42 Borna", nullptr},
    {u"DL", u"Z56", false, u"Lübeck (bis 2005)", nullptr},
    {u"DL", u"Z69", false, u"Heide (bis 2006)", nullptr},
    {u"DL", u"Z75", false, u"Heidelberg (bis 1996)", nullptr},
    {u"DL", u"Z80", false, u"Detmold (bis 2008)", nullptr},
    {u"DL", u"M28", false, u"Stapelholm-Kropper Geest", u""},
    {u"DL", u"Z82", false, u"Kaiserslautern (bis 2009)", nullptr},
    {u"DL", u"Z24", false, u"Osteland", u"bis 2002: Winsen/Luhe"},
    {u"DL", u"D24", false, u"BIG ATV", nullptr},
    {u"DL", u"S09", false, u"PENTACON Dresden", nullptr},
    {u"DL", u"P62", true, u"Osteland", u"Virtuelles Württemberg"},
    {u"DL", u"65DARC", true, u"65 Jahre DARC", nullptr},
    {u"DL", u"90IARU", true, u"90 Jahre IARU", nullptr},
};
// Runs after kDokVorD22, and the later name wins: ADL324 first becomes "Heidenreichstein" and here
// "Stadt Heidenreichstein (bis 2019)".
const TName kDokNachD22[] = {
    {u"OE", u"ADL315", false, u"Litschau (bis 2019)", nullptr},
    {u"OE", u"ADL324", false, u"Stadt Heidenreichstein (bis 2019)", nullptr},
    {u"OE", u"ADL320", false, u"Gablitz-Wienerwald", nullptr},
    {u"OE", u"ADL327", false, u"Trumau (gelöscht)", nullptr},
    {u"OE", u"ADL330", true, u"HTL St.Pölten", nullptr},
    {u"OE", u"ADL339", true, u"Waldviertel Nord", nullptr},
    {u"DL", u"60T11", true, u"60 Jahre OV Pfronten-Füssen", nullptr},
    {u"OE", u"ADL333", true, u"Die 333er", nullptr},
    {u"OE", u"ADL347", true, u"Bezirksstelle Frequentis", nullptr},
    {u"OE", u"ADL350", true, u"Die Johanniter", nullptr},
    {u"OE", u"ADL714", true, u"Tiroler Oberland", nullptr},
    {u"OE", u"ADL851", false, u"IPA KÄRNTEN (gelöscht)", nullptr},
    {u"CT", u"LR", false, u"Leiria", nullptr},
    {u"OE", u"ADL864", true, u"Amateurfunkclub Spittal", nullptr},
    {u"DL", u"DR60PAS", true, u"60 Jahre OV U11 Passau", nullptr},
};
// Runs after the group deletions in Korrektur; the Spanish rows go on in kDokEANachGE, after the
// change of GE to GI.
const TName kDokNachLoeschen[] = {
    {u"RA-EU", u"RK", true, u"R6K-Republik Krim", nullptr},
    {u"RA-EU", u"SE", true, u"R6R-Stadt Sevastopol", nullptr},
    {u"CT", u"PO", true, u"Porto", nullptr},
    {u"VK", u"VIC", true, u"Victoria", nullptr},
    {u"EA", u"VI", false, u"Alava", nullptr},
    {u"EA", u"O", false, u"Asturien", nullptr},
    {u"EA", u"PM", false, u"Balearen", nullptr},
    {u"EA", u"BI", false, u"Bizkaia", nullptr},
    {u"EA", u"CS", false, u"Castello", nullptr},
    {u"EA", u"C", false, u"A Coruna", nullptr},
    {u"EA", u"SS", false, u"Gipuzkoa", nullptr},
};
const TName kDokEANachGE[] = {
    {u"EA", u"S", false, u"Kantabrien", nullptr},
    {u"EA", u"L", false, u"Lleida", nullptr},
    {u"EA", u"OR", false, u"Ourense", nullptr},
    {u"EA", u"P", false, u"Palencia", nullptr},
    {u"EA", u"LO", false, u"La Rioja", nullptr},
    {u"EA", u"TF", false, u"Santa Cruz de Tenerife", nullptr},
    {u"EA", u"Z", false, u"Saragossa", nullptr},
};
// Finnish numbers whose names get the mark " (old)". The list is split at 124, which is renamed
// between the two parts and not marked.
const char16_t* const kOHAltVor124[] = {u"102", u"103", u"105", u"108", u"110", u"111", u"115", u"120", u"123"};
const char16_t* const kOHAltNach124[] = {
    u"126", u"128", u"129", u"130", u"131", u"133", u"135", u"137", u"138", u"140", u"141", u"142", u"145", u"147",
    u"150", u"152", u"154", u"156", u"160", u"161", u"167", u"168", u"169", u"179", u"183", u"184", u"186", u"188",
    u"192", u"194", u"196", u"198", u"199", u"201", u"210", u"211", u"217", u"223", u"226", u"227", u"233", u"234",
    u"238", u"305", u"313", u"315", u"316", u"318", u"319", u"322", u"325", u"326", u"327", u"328", u"334", u"337",
    u"342", u"344", u"348", u"349", u"356", u"358", u"404", u"411", u"412", u"414", u"420", u"421", u"424", u"426",
    u"429", u"502", u"506", u"507", u"511", u"522", u"525", u"527", u"528", u"529", u"531", u"532", u"601", u"607",
    u"611", u"613", u"615", u"617", u"633", u"635", u"642", u"647", u"648", u"650", u"654", u"658", u"660", u"662",
    u"668", u"672", u"673", u"678", u"679", u"686", u"688", u"689", u"701", u"705", u"708", u"710", u"711", u"720",
    u"721", u"726", u"735", u"737", u"740", u"743", u"805", u"812", u"813", u"815", u"825", u"827", u"828", u"830",
    u"836", u"839", u"849", u"850", u"851", u"852", u"915"};
// Guards the typed lists against a lost or doubled entry: 9 + 133 = 142.
static_assert(std::size(kOHAltVor124) + std::size(kOHAltNach124) == 142);
// 854 must stay the last row, because Korrektur takes its presence as the sign that the lists have
// been worked through.
const TName kDokOH[] = {
    {u"OH", u"244", true, u"Raasepori", nullptr},
    {u"OH", u"359", true, u"Akaa", nullptr},
    {u"OH", u"360", true, u"Mänttä-Vilppula", nullptr},
    {u"OH", u"854", true, u"Siikalatva", nullptr},
};

}  // namespace

void InitDatDOKLDK() { InitDatFamilie(oDatDOKLDK); }
void DoneDatDOKLDK() { DoneDatFamilie(oDatDOKLDK); }

// ---------------------------------------------------------------- ToDatDOKLDK

ToDatDOKLDK::ToDatDOKLDK() : ToDatFamilie({eLDK, eDOK, eDOKKv2}, &kv::detail::DistriktSchnellschliessen) {}

// The name serves as table name, as file name within the folder and in the DELETE statement of
// LoescheDXCC, so changing it would cut the program off from existing data. An unknown kind gives
// an empty text.
String ToDatDOKLDK::GetDatName(int was) {
    switch (was) {
        case eDOK: return u"KV6DOK";
        case eLDK: return u"KV6LDK";
        case eDOKKv2: return u"KVDOK";
        default: return {};
    }
}

// Opens the table of one kind. Only the result 2 of initTreiber counts as failure. The order of
// the keys.add calls fixes the key numbers that DokKey and the searches use, so a new key belongs
// at the end.
bool ToDatDOKLDK::OeffneArt(int k, TdbTreiber*& TreiberLocal, enumTreiberTyp TreiberTyp) {
    static const std::vector<String> spalten = {u"Nr:string:KEY", u"Name:string:KEY", u"DXCC:string:KEY", u"Rec:BLOB:"};
    static const std::vector<String> spaltenKv2 = {u"Nr:string:KEY", u"Rec:BLOB:"};
    ToKeys keys;
    // The older layout has a single key and lies in the temporary folder, so searches over key 3
    // do not apply to it.
    if (k == eDOKKv2) {
        keys.add(8, false, u"Nr");
        return initTreiber(TreiberTyp, Geteilt(k), sizeof(TDokKv2), sizeof(TDokKv2), GetDatName(k),
                           kv::detail::DistriktOrdner(u"DirTemp") + GetDatName(k), 1, &DokKv2Key, false, eTreiberTabUserTempMem,
                           eTreiberKonvertStd, spaltenKv2, &DokKv2Zuordnen, TreiberLocal, nullptr, &keys, nullptr) != 2;
    }
    keys.add(8, true, u"Nr");
    keys.add(10, true, u"Name");
    keys.add(14, false, u"DXCC,Nr");
    keys.add(16, true, u"DXCC,Name");
    return initTreiber(TreiberTyp, Geteilt(k), sizeof(TDok), sizeof(TDok), GetDatName(k),
                       kv::detail::DistriktOrdner(u"DirDaten") + GetDatName(k), 4, &DokKey, false, eTreiberTabDaten,
                       eTreiberKonvertStd, spalten, &DokZuordnen, TreiberLocal, nullptr, &keys, nullptr) != 2;
}

// Runs the corrections for the kinds whose bit is set in was. eDOKKv2 is left out, as Korrektur
// has no rows for it.
void ToDatDOKLDK::KorrigiereArten(unsigned was, enumTreiberTyp TreiberTyp) {
    for (enumDOKLDK k : {eDOK, eLDK}) {
        if (!(was & DOKLDKSet(k))) continue;
        TdbDOKLDK db(k, TreiberTyp, eDBFlushNein);
        db.Korrektur();
    }
}

// ---------------------------------------------------------------- TdbDOKLDKBase

TdbDOKLDKBase::TdbDOKLDKBase(enumDOKLDK typ, enumTreiberTyp treiberTyp) : TdbFamilie(typ, treiberTyp), Typ(typ) {
    // Registers the pair of record images that fits the kind; the other pair stays unused for the
    // life of the object.
    if (Typ == eDOKKv2)
        Bilder(iRecDOKKv2, neuRecDOKKv2);
    else
        Bilder(iRecDOKLDK, neuRecDOKLDK);
}

// Built from the iRec image, which the setters do not touch. After SetNr or SetDXCC the key
// therefore still names the stored row, as the change of GE to GI in Korrektur needs.
String TdbDOKLDKBase::getHauptKeyStr() {
    const bool isam = TreiberTyp == eTreiberIsam;
    if (Typ == eDOKKv2) return PC(Txt(iRecDOKKv2.Nr), 8, isam);
    // The whole number: a number longer than ten characters must not re-find a row that shares
    // only its first ten (the old indexed files key on the first part only).
    const String nr = isam ? PC(Txt(iRecDOKLDK.Nr), 8, true) : Txt(iRecDOKLDK.Nr) + Txt(iRecDOKLDK.Nr2);
    return PC(Txt(iRecDOKLDK.DXCC), 6, isam) + sqlTrenner() + nr;
}

bool TdbDOKLDKBase::Change(enumDBChangeTyp Fast) { return ChangeBild(Fast); }
bool TdbDOKLDKBase::Add(enumDBAddTyp Fast) { return AddBild(Fast); }
void TdbDOKLDKBase::Clear() { ClearBild(); }

String TdbDOKLDKBase::Nr() const {
    return Typ == eDOKKv2 ? Txt(neuRecDOKKv2.Nr) : Txt(neuRecDOKLDK.Nr) + Txt(neuRecDOKLDK.Nr2);
}
// Splits a number after ten characters: "ABCDEFGHIJKL" becomes "ABCDEFGHIJ" in Nr and "KL" in Nr2.
// Nr2 is written for short numbers too, otherwise the tail of a previous longer number would
// remain and Nr() would append it.
void TdbDOKLDKBase::SetNr(const String& s) {
    if (Typ == eDOKKv2) {
        Setze(neuRecDOKKv2.Nr, 8, s);
        return;
    }
    Setze(neuRecDOKLDK.Nr, 10, s.substr(0, 10));
    Setze(neuRecDOKLDK.Nr2, 10, s.size() > 10 ? s.substr(10) : String());
}
String TdbDOKLDKBase::Name() const { return Typ == eDOKKv2 ? Txt(neuRecDOKKv2.Name) : Txt(neuRecDOKLDK.Name); }
void TdbDOKLDKBase::SetName(const String& s) {
    if (Typ == eDOKKv2)
        Setze(neuRecDOKKv2.Name, 30, s);
    else
        Setze(neuRecDOKLDK.Name, 255, s);
}
// The older layout has no remark, country or marks: the getters then answer empty or false, and
// the setters do nothing.
String TdbDOKLDKBase::Bemerkung() const { return Typ == eDOKKv2 ? String() : Txt(neuRecDOKLDK.Bemerkung); }
void TdbDOKLDKBase::SetBemerkung(const String& s) {
    if (Typ != eDOKKv2) Setze(neuRecDOKLDK.Bemerkung, 255, s);
}
String TdbDOKLDKBase::DXCC() const { return Typ == eDOKKv2 ? String() : Txt(neuRecDOKLDK.DXCC); }
void TdbDOKLDKBase::SetDXCC(const String& s) {
    if (Typ != eDOKKv2) Setze(neuRecDOKLDK.DXCC, 6, s);
}
// The mark is stored as one ANSI byte; 0 means no mark and is answered before the conversion.
Char TdbDOKLDKBase::Geaendert() const {
    if (Typ == eDOKKv2 || neuRecDOKLDK.geaendert == 0) return 0;
    return AnsiToString(std::string_view(&neuRecDOKLDK.geaendert, 1))[0];
}
void TdbDOKLDKBase::SetGeaendert(Char c) {
    if (Typ == eDOKKv2) return;
    // Only the first byte of the converted character fits into the field.
    const AnsiString a = c ? StringToAnsi(String(1, c)) : AnsiString();
    neuRecDOKLDK.geaendert = a.empty() ? '\0' : a[0];
}
bool TdbDOKLDKBase::Bestaetigt() const { return Typ != eDOKKv2 && neuRecDOKLDK.bestaetigt != 0; }
void TdbDOKLDKBase::SetBestaetigt(bool b) {
    // True is stored as 255, but reading accepts every value other than 0.
    if (Typ != eDOKKv2) neuRecDOKLDK.bestaetigt = b ? 255 : 0;
}

// ---------------------------------------------------------------- TdbDOKLDK

TdbDOKLDK::TdbDOKLDK(enumDOKLDK typ, enumTreiberTyp treiberTyp, enumDBFlushMode f) : TdbDOKLDKBase(typ, treiberTyp), flush(f) {}

// Looks up one district by country and number over key 3. An empty country stands for the one from
// the settings, so "" with "F76" finds the F76 of DL when none is set. An empty number finds
// nothing. On success the record is the current one, which the correction methods then edit.
bool TdbDOKLDK::FindeDXCCDOK(const String& dxcc, const String& nr) {
    const String land = dxcc.empty() ? kv::detail::DistriktDOKDXCC() : dxcc;
    if (nr.empty()) return false;
    return FindeSatz(PC(land, 6, isam()) + sqlTrenner() + PC(nr, 8, isam()), 3, true, eDBLimit1, {});
}

// Searches by number alone, over key 1. The same number can exist in several countries, so a
// caller who needs a certain one must check DXCC() or use FindeDXCCDOK.
bool TdbDOKLDK::FindeNr(const String& nr) { return FindeSatz(PC(nr, 8, isam()), 1, true, eDBLimit1, {}); }

// Unlike FindeDXCCDOK, this passes the number on unpadded and does not refuse an empty one, so the
// text can also be the beginning of a number, depending on gleich.
bool TdbDOKLDK::SearchDXCCDOK(const String& dxcc, const String& nr, enumDBLimitTyp dbLimit, enumDBSearch gleich) {
    const String land = dxcc.empty() ? kv::detail::DistriktDOKDXCC() : dxcc;
    return SearchMitIndex(PC(land, 6, isam()) + sqlTrenner() + nr, 3, dbLimit, gleich, {});
}

// With groupBy on SQLite, the first call starts a grouped run over key 3 and each further call
// moves on to the next group; dxcc is not used then. The other drivers ignore groupBy and dbLimit.
bool TdbDOKLDK::SearchDXCC(const String& dxcc, bool groupBy, enumDBLimitTyp dbLimit, enumDBSearch gleich) {
    if (TreiberTyp != eTreiberSQLite) return SearchMitIndex(PC(dxcc, 6, isam()), 3, eDBLimitAll, gleich, {});
    bool r;
    if (groupBy && !groupbyDXCC)
        r = DoGroupBy(3, {}, {});
    else if (groupBy)
        r = Naechste(true, true);
    else
        r = SearchMitIndex(PC(dxcc, 6, false), 3, dbLimit, gleich, {});
    // Remembers the run for the next call. The flag stays set even when no further group was
    // found, so a new grouped run needs a call without groupBy in between.
    groupbyDXCC = groupBy;
    return r;
}

// Works on SQLite only, as the deletion is one SQL statement. An empty dxcc is not replaced by the
// country from the settings. The result tells that the statement ran, not that rows were deleted.
bool TdbDOKLDK::LoescheDXCC(const String& dxcc) {
    if (Typ == eDOKKv2 || TreiberTyp != eTreiberSQLite || !getDB() || !oSQLiteDriverListe) return false;
    TFDConnection* c = oSQLiteDriverListe->FDConnection(eTreiberTabDaten);
    if (!c) return false;
    try {
        // A table name cannot be bound as a parameter; it comes from the fixed names of
        // GetDatName.
        c->ExecSQL(u"DELETE FROM " + ToDatDOKLDK::GetDatName(Typ) + u" WHERE DXCC = :DXCC", {TDBValue(dxcc)});
    } catch (...) {
        ProtokolliereAusnahme(u"TdbDOKLDK.LoescheDXCC");
        return false;
    }
    // The statement goes past the record object, whose current record may be among the deleted
    // rows.
    ClearPrim();
    return true;
}

// Takes over the whole record of db2 as it stands in its edit image, including change mark and
// confirmation, unsaved edits too. Add stores it as a new row and change writes it over the
// current row; with another mode it is only placed in the edit image for the caller to save. The
// older layout is refused on both sides because its record differs.
bool TdbDOKLDK::CopyFrom(TdbDOKLDKBase* db2, enumDBcopyWie wie) {
    if (!db2 || Typ == eDOKKv2 || db2->GetTyp() == eDOKKv2) return false;
    // Must come before the copy, or it would clear what was copied.
    if (wie == eDBcopyAdd) Clear();
    neuRecDOKLDK = db2->neuRecDOKLDK;
    if (wie == eDBcopyAdd) return Add(eDBAddStd);
    if (wie == eDBcopyChange) return Change(eDBChangeFast);
    return true;
}

// Writes with the flush mode of this object and then restores the previous one, so the mode given
// to the constructor applies to this write only. Change does the same.
bool TdbDOKLDK::Add(enumDBAddTyp Fast) {
    if (!getDB()) return false;
    const auto alt = getFlushPrim();
    setFlushPrim(flush);
    const bool r = TdbDOKLDKBase::Add(Fast);
    setFlushPrim(alt);
    return r;
}

bool TdbDOKLDK::Change(enumDBChangeTyp Fast) {
    if (!getDB()) return false;
    const auto alt = getFlushPrim();
    setFlushPrim(flush);
    const bool r = TdbDOKLDKBase::Change(Fast);
    setFlushPrim(alt);
    return r;
}

// Renames an existing row and leaves the list alone when the row is missing. A null bem keeps the
// remark.
void TdbDOKLDK::NeuerName(const String& dxcc, const String& nr, const String& name, const String* bem) {
    if (!FindeDXCCDOK(dxcc, nr)) return;
    SetName(name);
    if (bem) SetBemerkung(*bem);
    Change(eDBChangeFast);
}

// Adds a row only when country and number are not yet there, so running it again creates no
// duplicates and does not overwrite an existing name.
void TdbDOKLDK::Neu(const String& dxcc, const String& nr, const String& name, const String& bem) {
    if (FindeDXCCDOK(dxcc, nr)) return;
    Clear();
    SetNr(nr);
    SetDXCC(dxcc);
    SetName(name);
    if (!bem.empty()) SetBemerkung(bem);
    Add(eDBAddFast);
}

// Appends " (old)" to a Finnish district once. "Turku" becomes "Turku (old)", a name that already
// has the mark is left alone, and "Turku (old) (old)" from repeated marking is cut back to "Turku
// (old)".
void TdbDOKLDK::AlsAltMarkieren(const String& nr) {
    if (!FindeDXCCDOK(u"OH", nr)) return;
    static const String alt = u" (old)";
    const String name = Name();
    const auto p = name.find(alt);
    if (p == String::npos) {
        SetName(name + alt);
        Change(eDBChangeFast);
    } else if (name.find(alt + alt) != String::npos) {
        SetName(name.substr(0, p + alt.size()));
        Change(eDBChangeFast);
    }
}

// Deletes the rows of a group, keeping rows the user edited (change mark "Z"): the search runs
// again after every deletion and walks past the kept rows.
void TdbDOKLDK::LoescheGruppe(const String& dxcc, const String& nrMuster, bool (*passt)(const TdbDOKLDK&, const String&)) {
    // Each round deletes one row or ends the loop. With ADL1 marked "Z" and ADL2 and ADL3
    // unmarked, the first round passes ADL1 and deletes ADL2, the second deletes ADL3, and the
    // third finds only ADL1 and returns.
    for (;;) {
        // An empty country cannot be searched for as a key, so the walk starts at the first row of
        // key 3, ordered by country, where rows without one come first.
        bool r = dxcc.empty() ? Erste(3, eDBLimitAllErzwingen, {})
                              : SearchMitIndex(dxcc + sqlTrenner() + nrMuster, 3, eDBLimitAllErzwingen, eDBSearchCheckedAlle, {});
        while (r && passt(*this, dxcc) && Geaendert() == u'Z') r = Naechste(false, true);
        // passt is tested again because the walk may have stopped on a row outside the group. A
        // failed deletion must end the loop, or the same row would be found again without end.
        if (!r || !passt(*this, dxcc) || !Loesche()) return;
    }
}

// Applies the fixed corrections once per table. A row that the lists add late serves as the sign
// that they were applied, and while it is present nothing is changed, so names the user edits
// afterwards survive. The order of the steps matters, since later lists build on earlier ones.
void TdbDOKLDK::Korrektur() {
    if (kv::detail::DistriktSchnellschliessen()) return;
    auto liste = [this](const auto& zeilen) {
        for (const auto& z : zeilen) {
            if (z.neu) {
                Neu(z.dxcc, z.nr, z.name, z.bem ? String(z.bem) : String());
            } else {
                // The text must outlive the call, because NeuerName receives a pointer to it.
                const String bem = z.bem ? String(z.bem) : String();
                NeuerName(z.dxcc, z.nr, z.name, z.bem ? &bem : nullptr);
            }
        }
    };
    if (Typ == eLDK) {
        // SE is added last, so its presence means that RK was dealt with before.
        if (FindeDXCCDOK(u"RA-EU", u"SE")) return;
        Neu(u"RA-EU", u"RK", u"R6K-Republik Krim");
        Neu(u"RA-EU", u"SE", u"R6R-Stadt Sevastopol");
        return;
    }
    if (Typ != eDOK || FindeDXCCDOK(u"OH", u"854")) return;
    liste(kDokVorD22);
    if (FindeDXCCDOK(u"DL", u"D22")) {
        // Only the known old name is replaced; a D22 with another name is left as it is.
        if (Name() == u"WUHLHEIDE (BIS 31.10.90)") {
            SetName(u"Soziale Medien (ab 04/2014)");
            Change(eDBChangeFast);
        }
    } else {
        Neu(u"DL", u"D22", u"Soziale Medien (ab 04/2014)");
    }
    liste(kDokNachD22);
    // ADL numbers belong to OE in these lists, so those entered under DL are removed; the OE rows
    // are not touched.
    LoescheGruppe(u"DL", u"ADL%", [](const TdbDOKLDK& t, const String&) {
        return t.DXCC() == u"DL" && t.Nr().substr(0, 3) == u"ADL";
    });
    LoescheGruppe(u"1A", u"", [](const TdbDOKLDK& t, const String&) { return t.DXCC() == u"1A"; });
    LoescheGruppe(u"", u"", [](const TdbDOKLDK& t, const String&) { return t.DXCC().empty(); });
    liste(kDokNachLoeschen);
    if (FindeDXCCDOK(u"EA", u"GE")) {
        // Changes the number within the same row, so its remaining data are kept, which deleting
        // and adding would lose.
        SetNr(u"GI");
        SetName(u"Girona");
        Change(eDBChangeFast);
    }
    liste(kDokEANachGE);
    for (const char16_t* nr : kOHAltVor124) AlsAltMarkieren(nr);
    NeuerName(u"OH", u"124", u"Kemiösaari");
    for (const char16_t* nr : kOHAltNach124) AlsAltMarkieren(nr);
    liste(kDokOH);
    NeuerName(u"VK", u"VIV", u"---");
}
