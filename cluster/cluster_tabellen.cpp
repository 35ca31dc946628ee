/*
 * Defines the five spot tables and gives their three record layouts one common set of accessors
 * and searches. OeffneArt describes a table's keys and columns and opens its driver; a
 * TdbClusterBase object then binds the pair of record images that suits its type. Getters and
 * setters work on the image neuRec, while iRec tells which row a Change is meant for. The searches
 * name keys by number, so the key lists in OeffneArt, the key builders and the numbers in the
 * search methods have to agree. ISAM gets packed binary keys, SQLite plain text and bound
 * parameters.
 */
#include "cluster/cluster_tabellen.h"

#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/einstellungen_hooks.h"
#include "foundation/lifetime.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "storage/sqlite/sqlite_driver.h"
#include "storage/sqlite/sqlite_felder.h"

#include <cstring>

// Null at program start; DatCluster() reaches the object through Gestartet, while the Init and
// Done functions pass the pointer itself to their helpers.
ToDatCluster* oDatCluster = nullptr;

ToDatCluster& DatCluster() { return Gestartet(oDatCluster, "ToDatCluster"); }
void InitDatCluster() { InitDatFamilie(oDatCluster); }
void DoneDatCluster() { DoneDatFamilie(oDatCluster); }

namespace {

template <int N>
String Text(const qkstring<N>& q) {
    return AnsiToString(q.view());
}
// Text beyond the field's N characters is cut off without notice.
template <int N>
void SetzeText(qkstring<N>& q, const String& s) {
    q.Assign(StringToAnsi(s.substr(0, N)));
}
// A zero byte becomes an empty text, so an unset mark is stored as an empty column. The step over
// unsigned char prevents sign extension: where char is signed, 0xE4 would otherwise turn into
// 0xFFE4.
String Zeichen(char c) { return c ? String(1, static_cast<Char>(static_cast<unsigned char>(c))) : String(); }
// Keeps the low 8 bits only, so a character above 0xFF is changed: 0x20AC is stored as 0xAC.
char Byte8(Char c) { return static_cast<char>(c & 0xFF); }
Char AlsChar(char c) { return static_cast<Char>(static_cast<unsigned char>(c)); }

// The four 2-byte characters of a locator field, read only when the first is "A".."Z".
String LocAus(const Byte (&l)[8]) {
    // Copied by memcpy, because a byte array need not be aligned for 2-byte characters and may not
    // be read through a pointer to them.
    char16_t z[4];
    std::memcpy(z, l, sizeof z);
    if (z[0] < u'A' || z[0] > u'Z') return {};
    String s;
    for (char16_t c : z) {
        if (!c) break;
        s += c;
    }
    return s;
}
// Short text is filled up with zeros, and an empty one is read back by LocAus as empty. Longer
// text is cut after four characters: "JO62QM" is kept as "JO62".
void LocEin(Byte (&l)[8], const String& s) {
    char16_t z[4];
    for (std::size_t k = 0; k < 4; ++k) z[k] = k < s.size() ? s[k] : u'\0';
    std::memcpy(l, z, sizeof z);
}

// Builds the ISAM key from the record. The case numbers follow the order of the keys.add calls in
// OeffneArt. The line number behind a mark keeps rows with the same mark apart; the SQL keys of
// the marks use Datum and Zeit2 there instead, so the two drivers order such rows by different
// values.
String CIKey(const void* rec, Integer keynr) {
    const auto& r = *static_cast<const TClusterItem*>(rec);
    const String zeile = Strings().int2link(r._zeile, true);
    switch (keynr) {
        case 1: return zeile;
        case 2: return Zeichen(r.ann) + zeile;
        case 3: return Zeichen(r.DX) + zeile;
        case 4: return Zeichen(r.alarm) + zeile;
        // The call lies in two fields and has to be joined before it is brought to 14 places;
        // SearchCallDatum prepares its search text in the same way.
        case 5: return Strings().PadCut(Text(r.DXCall1) + Text(r.dxcall2), 14, true) + zeile;
        case 6: return Zeichen(r.suche) + zeile;
        // The mark stands alone here, so all rows marked by one search share the same key.
        case 7: return Zeichen(r.suchergebnis);
        case 8: return Zeichen(r.kanal) + zeile;
        case 9: return Zeichen(r.cltel) + zeile;
        default: return {};
    }
}
// The DX archive and its temporary table share these keys. Call, DXCC and IOTA get a fixed width
// so that the date behind them starts at the same place in each key.
String DXKey(const void* rec, Integer keynr) {
    const auto& r = *static_cast<const TDXClusterItem*>(rec);
    const String datum = Strings().int2link(r.Datum, true);
    switch (keynr) {
        case 1: return datum + Strings().int2link(r.Zeit, true);
        case 2: return Strings().PadCut(Text(r.DXCall), 14, true) + datum;
        case 3: return Strings().PadCut(Text(r.DXCC), 6, true) + datum;
        case 4: return Strings().PadCut(Text(r.IOTA), 6, true) + datum;
        case 5: return Zeichen(r.suchergebnis);
        case 6: return Strings().int2link(r.autore, true);
        default: return {};
    }
}
// Key 2 is the search mark here, which is key 7 in the live table and key 5 in the DX tables;
// SearchSuchergebnis picks the number accordingly.
String WWVKey(const void* rec, Integer keynr) {
    const auto& r = *static_cast<const TWWVClusterItem*>(rec);
    switch (keynr) {
        case 1: return Strings().int2link(r.Datum, true) + Strings().int2link(r.Zeit, true);
        case 2: return Zeichen(r.suchergebnis);
        case 3: return Strings().int2link(r.autore, true);
        default: return {};
    }
}

// Works in both directions. Towards the record only the auto number is taken over, and the other
// members keep what the buffer holds; towards the row the members are written to their columns,
// where keys and SQL conditions can use them.
void CIZuordnen(void*& buf, TSqliteFelder& F, bool InBuffer, TSqLiteDriver&) {
    auto& r = *static_cast<TClusterItem*>(buf);
    if (InBuffer) {
        // If the column holds no number, the record keeps the one it has.
        r._zeile = StrToIntDef(F.getWert(String(u"_Zeile")), r._zeile);
        return;
    }
    F.SetWert(String(u"_Zeile"), IntToStr(r._zeile));
    F.SetWert(String(u"Ann"), Zeichen(r.ann));
    F.SetWert(String(u"DX"), Zeichen(r.DX));
    F.SetWert(String(u"Alarm"), Zeichen(r.alarm));
    F.SetWert(String(u"Suche"), Zeichen(r.suche));
    // Joined without padding, unlike in CIKey, so that a condition such as DXCall = :spcall can
    // compare with the plain call.
    F.SetWert(String(u"DXCall"), Text(r.DXCall1) + Text(r.dxcall2));
    F.SetWert(String(u"Datum"), IntToStr(r.Datum));
    F.SetWert(String(u"Zeit"), IntToStr(r.Zeit));
    F.SetWert(String(u"Zeit2"), IntToStr(r.Zeit2));
    F.SetWert(String(u"Suchergebnis"), Zeichen(r.suchergebnis));
    F.SetWert(String(u"Kanal"), Zeichen(r.kanal));
    F.SetWert(String(u"clTel"), Zeichen(r.cltel));
    F.SetWert(String(u"s"), Text(r.s));
    F.SetWert(String(u"BandC"), Zeichen(r.clbandcode));
    F.SetWert(String(u"ModeC"), Zeichen(r.clmodecode));
}
void DXZuordnen(void*& buf, TSqliteFelder& F, bool InBuffer, TSqLiteDriver&) {
    auto& r = *static_cast<TDXClusterItem*>(buf);
    if (InBuffer) {
        r.autore = StrToIntDef(F.getWert(String(u"autore")), r.autore);
        return;
    }
    // The names must match the column list in OeffneArt. DeCall, Freq and DeLoc have no column, so
    // an SQL condition cannot name them.
    F.SetWert(String(u"autore"), IntToStr(r.autore));
    F.SetWert(String(u"DXCall"), Text(r.DXCall));
    F.SetWert(String(u"Datum"), IntToStr(r.Datum));
    F.SetWert(String(u"Zeit"), IntToStr(r.Zeit));
    F.SetWert(String(u"Suchergebnis"), Zeichen(r.suchergebnis));
    F.SetWert(String(u"DXCC"), Text(r.DXCC));
    F.SetWert(String(u"IOTA"), Text(r.IOTA));
    F.SetWert(String(u"BandC"), Zeichen(r.clbandcode));
    F.SetWert(String(u"ModeC"), Zeichen(r.clmodecode));
}
void WWVZuordnen(void*& buf, TSqliteFelder& F, bool InBuffer, TSqLiteDriver&) {
    auto& r = *static_cast<TWWVClusterItem*>(buf);
    if (InBuffer) {
        r.autore = StrToIntDef(F.getWert(String(u"autore")), r.autore);
        return;
    }
    F.SetWert(String(u"autore"), IntToStr(r.autore));
    F.SetWert(String(u"Datum"), IntToStr(r.Datum));
    F.SetWert(String(u"Zeit"), IntToStr(r.Zeit));
    F.SetWert(String(u"Suchergebnis"), Zeichen(r.suchergebnis));
}

// LIKE wildcards of a typed text taken literally (ESCAPE '\').
String LikeLiteral(const String& s) {
    String r;
    for (Char c : s) {
        // The backslash needs the escape too, or it would itself act as the escape for the
        // character behind it. "A_1%" becomes "A\_1\%", and the "%" that the caller appends stays
        // a wildcard.
        if (c == u'%' || c == u'_' || c == u'\\') r += u'\\';
        r += c;
    }
    return r;
}

}  // namespace

// ---------------------------------------------------------------- ToDatCluster

String ToDatCluster::GetDatName(int was) {
    // The name serves OeffneArt twice, as the table's name and as the last part of its file path;
    // changing one would leave existing data under the old name.
    switch (was) {
        case eCluster: return u"KVCI";
        case eClusterDX: return u"KVDXCI";
        case eClusterWWV: return u"KVWWVCI";
        case eClusterDXTemp: return u"KVDXCIT";
        case eClusterWWVTemp: return u"KVWWVCIT";
        default: return {};
    }
}

// Collects the description of table `k`, takes the family's shared driver for it and opens it with
// the requested driver type. A number outside the five tables answers false before a driver is
// created.
bool ToDatCluster::OeffneArt(int k, TdbTreiber*& TreiberLocal, enumTreiberTyp TreiberTyp) {
    ToKeys keys;
    std::vector<String> spalten;
    Integer groesse = 0, anzKey = 0;
    FuncBuildKey keyFunc;
    FelderZuordnenProc zuordnen = nullptr;
    const bool dx = k == eClusterDX || k == eClusterDXTemp;
    const bool wwv = k == eClusterWWV || k == eClusterWWVTemp;
    if (k == eCluster) {
        // The order of these calls defines the key numbers used in the rest of the code:
        // Suchergebnis is the seventh, hence case 7 in CIKey and key 7 in SearchSuchergebnis. A
        // key put in between would shift all numbers behind it.
        keys.add(5, false, u"_Zeile AUTOKEY");
        keys.add(6, true, u"Ann,Datum,Zeit2");
        keys.add(6, true, u"DX,Datum,Zeit2");
        keys.add(6, true, u"Alarm,Datum,Zeit2");
        keys.add(22, true, u"DXCall,Datum,Zeit2");
        keys.add(6, true, u"Suche,Datum,Zeit2");
        keys.add(1, true, u"Suchergebnis");
        keys.add(6, true, u"Kanal,Datum,Zeit2");
        keys.add(6, true, u"clTel,Datum,Zeit2");
        // The columns named in the keys above carry KEY. Each column but Rec is filled by
        // CIZuordnen, so a new one has to be added in both places.
        spalten = {u"_Zeile:longint:KEY", u"Ann:ansistring:KEY",   u"DX:ansistring:KEY",
                   u"Alarm:ansistring:KEY", u"Suche:ansistring:KEY", u"DXCall:ansistring:KEY",
                   u"Datum:longint:KEY",  u"Zeit:longint:KEY",    u"Zeit2:longint:KEY",
                   u"Suchergebnis:ansistring:KEY", u"Kanal:ansistring:KEY", u"clTel:ansistring:KEY",
                   u"s:ansistring",       u"BandC:ansistring",    u"ModeC:ansistring",
                   u"Rec:BLOB:"};
        // Record size, key count, key builder and column mapper belong together. The count must
        // equal the number of keys added above, here 9.
        groesse = sizeof(TClusterItem);
        anzKey = 9;
        keyFunc = &CIKey;
        zuordnen = &CIZuordnen;
    } else if (dx) {
        keys.add(8, true, u"Datum,Zeit");
        keys.add(18, true, u"DXCall,Datum");
        keys.add(10, true, u"DXCC,Datum");
        keys.add(10, true, u"IOTA,Datum");
        keys.add(1, true, u"Suchergebnis");
        // The auto number comes last in the archives, as key 6 here and key 3 for WWV, whereas the
        // live table has it as key 1. getHauptKeyNr and the SetAutoKeyAt_ call below repeat these
        // numbers.
        keys.add(5, true, u"autore AUTOKEY");
        spalten = {u"autore:longint:KEY", u"DXCall:ansistring:KEY", u"Datum:longint:KEY",
                   u"Zeit:longint:KEY", u"Suchergebnis:ansistring:KEY", u"DXCC:ansistring:KEY",
                   u"IOTA:ansistring:KEY", u"BandC:ansistring", u"ModeC:ansistring", u"Rec:BLOB:"};
        groesse = sizeof(TDXClusterItem);
        anzKey = 6;
        keyFunc = &DXKey;
        zuordnen = &DXZuordnen;
    } else if (wwv) {
        keys.add(8, true, u"Datum,Zeit");
        keys.add(1, true, u"Suchergebnis");
        keys.add(5, true, u"autore AUTOKEY");
        spalten = {u"autore:longint:KEY", u"Datum:longint:KEY", u"Zeit:longint:KEY", u"Suchergebnis:ansistring:KEY",
                   u"Rec:BLOB:"};
        groesse = sizeof(TWWVClusterItem);
        anzKey = 3;
        keyFunc = &WWVKey;
        zuordnen = &WWVZuordnen;
    } else {
        return false;
    }
    // Only the two archives belong to the user's lasting data; the live table and both temporary
    // ones go to the temp directory and get the temporary table kind.
    const bool archiv = k == eClusterDX || k == eClusterWWV;
    TdbTreiber*& tr = Geteilt(k);
    // `tr` refers to the shared slot, so a driver made here stays in it, also when opening fails,
    // and the next call for this table uses it again.
    if (!tr) tr = new TdbTreiber();
    const String name = GetDatName(k);
    const String datei = EinstellungenDir(archiv ? u"DirDaten" : u"DirTemp") + name;
    const Byte r = initTreiber(TreiberTyp, tr, groesse, groesse, name, datei, anzKey, keyFunc, false,
                               archiv ? eTreiberTabUserDatenDX : eTreiberTabUserTempMem, eTreiberKonvertNo, spalten,
                               zuordnen, TreiberLocal, nullptr, &keys, nullptr);
    if (r == 0 && TreiberTyp == eTreiberIsam) {
        // The ISAM driver is told the auto number's key and its byte offset in the record. Moving
        // the member within the struct is covered by offsetof, moving the key is not.
        const std::size_t ofs = k == eCluster ? offsetof(TClusterItem, _zeile)
                                : dx          ? offsetof(TDXClusterItem, autore)
                                              : offsetof(TWWVClusterItem, autore);
        SetAutoKeyAt_(tr, static_cast<Byte>(k == eCluster ? 1 : dx ? 6 : 3), ofs, TreiberTyp);
        if (k == eCluster) InitFlush(tr, false, TreiberTyp);
    }
    // Only the result 2 counts as failure. Other results, 0 or not, are reported as opened, though
    // the ISAM setup above runs for 0 alone.
    return r != 2;
}

// ---------------------------------------------------------------- TdbClusterBase

TdbClusterBase::TdbClusterBase(enumCluster typ, enumTreiberTyp treiberTyp) : TdbFamilie(typ, treiberTyp), Typ(typ) {
    if (IstCI())
        Bilder(iRecCluster, neuRecCluster);
    else if (IstDX())
        Bilder(iRecClusterDX, neuRecClusterDX);
    else
        Bilder(iRecClusterWWV, neuRecClusterWWV);
}

// Taken from iRec and not from the working image, so the setters cannot change which row is
// addressed. The text has the form the driver's key needs: packed for ISAM, decimal digits for
// SQL.
String TdbClusterBase::getHauptKeyStr() {
    const Integer a = IstCI() ? iRecCluster._zeile : IstDX() ? iRecClusterDX.autore : iRecClusterWWV.autore;
    return TreiberTyp == eTreiberIsam ? Strings().int2link(a, true) : IntToStr(a);
}

Byte TdbClusterBase::getHauptKeyNr() { return IstCI() ? 1 : IstDX() ? 6 : 3; }

bool TdbClusterBase::Add(enumDBAddTyp Fast) {
    if (!IstCI() && !IstDX() && !IstWWV()) return false;
    if (!AddBild(Fast)) return false;
    // The row's number is known only after the insert. It goes into the working image first, so
    // that the copy below carries it into iRec: after a row got number 57, getHauptKeyStr names
    // row 57 and a following Change writes to it.
    const Integer nr = getWorkRefNr();
    if (nr > 0) {
        if (IstCI()) neuRecCluster._zeile = nr;
        else if (IstDX()) neuRecClusterDX.autore = nr;
        else neuRecClusterWWV.autore = nr;
    }
    std::memcpy(iRec().data(), neuRec().data(), neuRec().size());
    return true;
}

bool TdbClusterBase::Change(enumDBChangeTyp Fast) {
    if (!getDB()) return false;
    // The row of the current image's auto key is the one written, also when the object stands
    // elsewhere; the working image is kept through the find.
    if (TreiberTyp != eTreiberIsam) {
        // FindeSatz loads the stored row over the working image, so the new values are put aside
        // first. They are copied back before the result is checked: if the row is gone, the answer
        // is false and the caller's values are still there.
        std::vector<Byte> neu(neuRec().begin(), neuRec().end());
        const bool gefunden = FindeSatz(getHauptKeyStr(), getHauptKeyNr(), false, eDBLimit1, {});
        std::memcpy(neuRec().data(), neu.data(), neu.size());
        if (!gefunden) return false;
    }
    return ChangeBild(Fast);
}

void TdbClusterBase::Clear() { ClearBild(); }

// Makes a getter and a setter for a member that all three record types have under the same name.
// The getter answers T{} and the setter does nothing if the type fits none of them.
#define KV_FELD_CI_DX_WWV(Getter, Setter, T, feld)                                                                   \
    T TdbClusterBase::Getter() const {                                                                              \
        return IstCI() ? neuRecCluster.feld : IstDX() ? neuRecClusterDX.feld : IstWWV() ? neuRecClusterWWV.feld : T{}; \
    }                                                                                                               \
    void TdbClusterBase::Setter(T v) {                                                                              \
        if (IstCI()) neuRecCluster.feld = v;                                                                        \
        else if (IstDX()) neuRecClusterDX.feld = v;                                                                 \
        else if (IstWWV()) neuRecClusterWWV.feld = v;                                                               \
    }
KV_FELD_CI_DX_WWV(Datum, SetDatum, Integer, Datum)
KV_FELD_CI_DX_WWV(Zeit, SetZeit, Integer, Zeit)
KV_FELD_CI_DX_WWV(AlarmWo, SetAlarmWo, Byte, alarmwo)
#undef KV_FELD_CI_DX_WWV

Integer TdbClusterBase::Zeit2() const { return IstCI() ? neuRecCluster.Zeit2 : 0; }
// Here and in the accessors below, setting a value the object's record type has no member for is
// ignored without an error, and reading it gives 0 or an empty text.
void TdbClusterBase::SetZeit2(Integer v) {
    if (IstCI()) neuRecCluster.Zeit2 = v;
}

Char TdbClusterBase::Suchergebnis() const {
    return AlsChar(IstCI() ? neuRecCluster.suchergebnis : IstDX() ? neuRecClusterDX.suchergebnis
                                                       : IstWWV() ? neuRecClusterWWV.suchergebnis : 0);
}
void TdbClusterBase::SetSuchergebnis(Char c) {
    if (IstCI()) neuRecCluster.suchergebnis = Byte8(c);
    else if (IstDX()) neuRecClusterDX.suchergebnis = Byte8(c);
    else if (IstWWV()) neuRecClusterWWV.suchergebnis = Byte8(c);
}
Char TdbClusterBase::ANN() const { return AlsChar(IstCI() ? neuRecCluster.ann : IstWWV() ? neuRecClusterWWV.ann : 0); }
void TdbClusterBase::SetANN(Char c) {
    if (IstCI()) neuRecCluster.ann = Byte8(c);
    else if (IstWWV()) neuRecClusterWWV.ann = Byte8(c);
}
Char TdbClusterBase::DX() const { return AlsChar(IstCI() ? neuRecCluster.DX : 0); }
void TdbClusterBase::SetDX(Char c) {
    if (IstCI()) neuRecCluster.DX = Byte8(c);
}
Char TdbClusterBase::Alarm() const {
    return AlsChar(IstCI() ? neuRecCluster.alarm : IstDX() ? neuRecClusterDX.alarm : IstWWV() ? neuRecClusterWWV.alarm : 0);
}
void TdbClusterBase::SetAlarm(Char c) {
    if (IstCI()) neuRecCluster.alarm = Byte8(c);
    else if (IstDX()) neuRecClusterDX.alarm = Byte8(c);
    else if (IstWWV()) neuRecClusterWWV.alarm = Byte8(c);
}
Char TdbClusterBase::Suche() const { return AlsChar(IstCI() ? neuRecCluster.suche : 0); }
void TdbClusterBase::SetSuche(Char c) {
    if (IstCI()) neuRecCluster.suche = Byte8(c);
}
Char TdbClusterBase::Cltel() const {
    return AlsChar(IstCI() ? neuRecCluster.cltel : IstDX() ? neuRecClusterDX.cltel : IstWWV() ? neuRecClusterWWV.cltel : 0);
}
// For SQLite the values 1..8 are stored as digits: 3 becomes the character "3", while ISAM keeps
// the raw byte 3. Cltel() returns what was stored, so a comparison must take the driver into
// account. 0 stays 0 and gives an empty column.
void TdbClusterBase::SetCltel(Byte b) {
    const char c = static_cast<char>(TreiberTyp == eTreiberSQLite && b >= 1 && b <= 8 ? '0' + b : b);
    if (IstCI()) neuRecCluster.cltel = c;
    else if (IstDX()) neuRecClusterDX.cltel = c;
    else if (IstWWV()) neuRecClusterWWV.cltel = c;
}
Char TdbClusterBase::Kanal() const { return AlsChar(IstCI() ? neuRecCluster.kanal : 0); }
void TdbClusterBase::SetKanal(Char c) {
    if (IstCI()) neuRecCluster.kanal = Byte8(c);
}
Char TdbClusterBase::clBandcode() const {
    return AlsChar(IstCI() ? neuRecCluster.clbandcode : IstDX() ? neuRecClusterDX.clbandcode : 0);
}
void TdbClusterBase::SetclBandcode(Char c) {
    if (IstCI()) neuRecCluster.clbandcode = Byte8(c);
    else if (IstDX()) neuRecClusterDX.clbandcode = Byte8(c);
}
Char TdbClusterBase::clModecode() const {
    return AlsChar(IstCI() ? neuRecCluster.clmodecode : IstDX() ? neuRecClusterDX.clmodecode : 0);
}
void TdbClusterBase::SetclModecode(Char c) {
    if (IstCI()) neuRecCluster.clmodecode = Byte8(c);
    else if (IstDX()) neuRecClusterDX.clmodecode = Byte8(c);
}
Char TdbClusterBase::Option() const { return AlsChar(IstCI() ? neuRecCluster.option : 0); }
void TdbClusterBase::SetOption(Char c) {
    if (IstCI()) neuRecCluster.option = Byte8(c);
}

String TdbClusterBase::DXCall() const {
    if (IstCI()) return Text(neuRecCluster.DXCall1) + Text(neuRecCluster.dxcall2);
    if (IstDX()) return Text(neuRecClusterDX.DXCall);
    return {};
}
// The live record splits the call: "VP2E/DL1ABC/P" is stored as "VP2E/DL1ABC" and "/P". Characters
// from the 16th on are lost. For a short call the second field is emptied, or the end of the
// previous call would remain attached.
void TdbClusterBase::SetDXCall(const String& s) {
    if (IstCI()) {
        SetzeText(neuRecCluster.DXCall1, s.substr(0, 11));
        SetzeText(neuRecCluster.dxcall2, s.size() > 11 ? s.substr(11, 4) : String());
    } else if (IstDX()) {
        SetzeText(neuRecClusterDX.DXCall, s);
    }
}
String TdbClusterBase::DXCC() const {
    return IstCI() ? Text(neuRecCluster.DXCC) : IstDX() ? Text(neuRecClusterDX.DXCC) : String();
}
void TdbClusterBase::SetDXCC(const String& s) {
    if (IstCI()) SetzeText(neuRecCluster.DXCC, s);
    else if (IstDX()) SetzeText(neuRecClusterDX.DXCC, s);
}
String TdbClusterBase::IOTA() const {
    return IstCI() ? Text(neuRecCluster.IOTA) : IstDX() ? Text(neuRecClusterDX.IOTA) : String();
}
void TdbClusterBase::SetIOTA(const String& s) {
    if (IstCI()) SetzeText(neuRecCluster.IOTA, s);
    else if (IstDX()) SetzeText(neuRecClusterDX.IOTA, s);
}
String TdbClusterBase::getS() const {
    return IstCI() ? Text(neuRecCluster.s) : IstDX() ? Text(neuRecClusterDX.s) : IstWWV() ? Text(neuRecClusterWWV.s) : String();
}
void TdbClusterBase::SetS(const String& s) {
    if (IstCI()) SetzeText(neuRecCluster.s, s);
    else if (IstDX()) SetzeText(neuRecClusterDX.s, s);
    else if (IstWWV()) SetzeText(neuRecClusterWWV.s, s);
}
String TdbClusterBase::DeCall() const {
    if (IstDX()) return Text(neuRecClusterDX.DeCall);
    // Asks for the WWV archive itself: its temporary table gives an empty text here, and SetDeCall
    // ignores it likewise. The live table has no such member either.
    if (Typ == eClusterWWV) return Text(neuRecClusterWWV.DeCall);
    return {};
}
void TdbClusterBase::SetDeCall(const String& s) {
    if (IstDX()) SetzeText(neuRecClusterDX.DeCall, s);
    else if (Typ == eClusterWWV) SetzeText(neuRecClusterWWV.DeCall, s);
}
// The live record holds the locator as four 2-byte characters, the DX record as plain text. The
// same locator can therefore come back shorter from a live row.
String TdbClusterBase::DeLoc() const {
    if (IstCI()) return LocAus(neuRecCluster.deloc);
    if (IstDX()) return Text(neuRecClusterDX.DeLoc);
    return {};
}
void TdbClusterBase::SetDeLoc(const String& s) {
    if (IstCI()) LocEin(neuRecCluster.deloc, s);
    else if (IstDX()) SetzeText(neuRecClusterDX.DeLoc, s);
}
String TdbClusterBase::Loc() const { return IstCI() ? LocAus(neuRecCluster.loc) : String(); }
void TdbClusterBase::SetLoc(const String& s) {
    if (IstCI()) LocEin(neuRecCluster.loc, s);
}
double TdbClusterBase::Freq() const { return IstCI() ? neuRecCluster.Freq : IstDX() ? neuRecClusterDX.Freq : 0.0; }
void TdbClusterBase::SetFreq(double f) {
    if (IstCI()) neuRecCluster.Freq = f;
    else if (IstDX()) neuRecClusterDX.Freq = f;
}
double TdbClusterBase::Beam() const { return IstCI() ? neuRecCluster.beam : 0.0; }
void TdbClusterBase::SetBeam(double f) {
    if (IstCI()) neuRecCluster.beam = f;
}
Integer TdbClusterBase::_Zeile() const { return IstCI() ? neuRecCluster._zeile : 0; }
// Read from the working image; the row that Change addresses comes from iRec instead.
Integer TdbClusterBase::autore() const {
    return IstDX() ? neuRecClusterDX.autore : IstWWV() ? neuRecClusterWWV.autore : 0;
}

// Replaces both images at once, so a following Change is aimed at the row whose number `r`
// carries. A record of a kind that does not fit the object is ignored.
void TdbClusterBase::SetRecCluster(const TClusterItem& r) {
    if (IstCI()) neuRecCluster = iRecCluster = r;
}
void TdbClusterBase::SetRecCluster(const TDXClusterItem& r) {
    if (IstDX()) neuRecClusterDX = iRecClusterDX = r;
}
void TdbClusterBase::SetRecCluster(const TWWVClusterItem& r) {
    if (IstWWV()) neuRecClusterWWV = iRecClusterWWV = r;
}

// ---------------------------------------------------------------- TdbCluster

bool TdbCluster::FindeZeile(Integer i) {
    if (!IstCI() || !getDB()) return false;
    // Key 1 is the line number of the live table only, hence the type check above. The text must
    // have the same form as in getHauptKeyStr.
    return FindeSatz(TreiberTyp == eTreiberIsam ? Strings().int2link(i, true) : IntToStr(i), 1, true, eDBLimit1, {});
}

bool TdbCluster::FindeSuchergebnis(Char c) { return SearchSuchergebnis(c, eDBLimit1); }

bool TdbCluster::SearchSuchergebnis(Char c, enumDBLimitTyp dbLimit) {
    // The search mark has a different key number in each table kind; 0 means the object has none
    // and nothing is searched.
    const Integer key = IstCI() ? 7 : IstDX() ? 5 : IstWWV() ? 2 : 0;
    if (!key) return false;
    return SearchMitIndex(String(1, c), key, dbLimit, eDBSearchCheckedGleich, {});
}

// The fixed key numbers of this and the next four searches are those of the live table. In the DX
// tables 6 would be the auto number and 4 the IOTA, so these calls belong on live objects; no type
// check is made here.
bool TdbCluster::SearchSuche(Char c, enumDBLimitTyp dbLimit, const String& sqlzusatz) {
    return SearchMitIndex(String(1, c), 6, dbLimit, eDBSearchCheckedGleich, sqlzusatz);
}
bool TdbCluster::SearchAlarm(Char c, enumDBLimitTyp dbLimit, const String& sqlzusatz) {
    return SearchMitIndex(String(1, c), 4, dbLimit, eDBSearchCheckedGleich, sqlzusatz);
}
bool TdbCluster::SearchANN(Char c, enumDBLimitTyp dbLimit, const String& sqlzusatz) {
    return SearchMitIndex(String(1, c), 2, dbLimit, eDBSearchCheckedGleich, sqlzusatz);
}
bool TdbCluster::SearchDX(Char c, enumDBLimitTyp dbLimit, const String& sqlzusatz) {
    return SearchMitIndex(String(1, c), 3, dbLimit, eDBSearchCheckedGleich, sqlzusatz);
}
bool TdbCluster::SearchKanal(Char c, enumDBLimitTyp dbLimit) {
    return SearchMitIndex(String(1, c), 8, dbLimit, eDBSearchCheckedGleich, {});
}
bool TdbCluster::SearchCallDatum(const String& dxcall, Integer datum, enumDBLimitTyp dbLimit, enumDBSearch gleich,
                                 const String& sqlzusatz) {
    const String call = TreiberTyp == eTreiberIsam ? Strings().PadCut(dxcall, 14, true) : dxcall;
    const String d = TreiberTyp == eTreiberIsam ? Strings().int2link(datum, true) : IntToStr(datum);
    // For SQL the parts are the first two columns of key 5, DXCall and Datum, so their order must
    // not change.
    return SearchMitIndex(call + sqlTrenner() + d, 5, dbLimit, gleich, sqlzusatz);
}

// Starts reading the rows whose call is exactly `call`. It needs the live table and the SQL
// driver; without them the answer is false, the same as for a failed read.
bool TdbCluster::ErsteVonCall(const String& call) {
    TSqLiteDriver* d = SqlTreiber();
    if (!IstCI() || !d) return false;
    d->SetZusatzParameter(u"spcall", TDBValue(call));
    return Erste(5, eDBLimitAll, u"(DXCall = :spcall)");
}

// Counts rows from day `datum` on whose Zeit2 is later than `zeit2`; the day itself is included,
// an equal Zeit2 is not: with 1000 given, 1000 is left out and 1001 counts. A result of 0 also
// stands for a missing SQL driver.
Integer TdbCluster::ZaehleCallSeit(const String& call, Integer datum, Integer zeit2) {
    TSqLiteDriver* d = SqlTreiber();
    if (!IstCI() || !d) return 0;
    d->SetZusatzParameter(u"wzcall", TDBValue(call));
    d->SetZusatzParameter(u"wzdatum", TDBValue(Int64{datum}));
    d->SetZusatzParameter(u"wzzeit", TDBValue(Int64{zeit2}));
    return Zaehle(u"(DXCall = :wzcall) AND (Datum >= :wzdatum) AND (Zeit2 > :wzzeit)", {});
}

// Reads the rows that ZaehleCallSeit counts; the two conditions must stay alike. The parameter
// names differ, so neither method binds over the other's values.
bool TdbCluster::ErsteVonCallSeit(const String& call, Integer datum, Integer zeit2) {
    TSqLiteDriver* d = SqlTreiber();
    if (!IstCI() || !d) return false;
    d->SetZusatzParameter(u"wecall", TDBValue(call));
    d->SetZusatzParameter(u"wedatum", TDBValue(Int64{datum}));
    d->SetZusatzParameter(u"wezeit", TDBValue(Int64{zeit2}));
    return Erste(5, eDBLimitAll, u"(DXCall = :wecall) AND (Datum >= :wedatum) AND (Zeit2 > :wezeit)");
}

// Keeps the rows from `von` to `bis`, both ends included: with 100 and 200 the rows 99 and 201 go,
// 100 and 200 stay. `von` must not be above `bis`, since every Zeit2 value would then meet one of
// the two conditions and the table would be emptied.
bool TdbCluster::LoescheZeit2Ausserhalb(Integer von, Integer bis) {
    TSqLiteDriver* d = SqlTreiber();
    if (!IstCI() || !d) return false;
    d->SetZusatzParameter(u"lzvon", TDBValue(Int64{von}));
    d->SetZusatzParameter(u"lzbis", TDBValue(Int64{bis}));
    return LoescheSQL(u"(Zeit2 < :lzvon) OR (Zeit2 > :lzbis)");
}

// Turns the given criteria into one SQL condition and binds their values to the driver, so the
// text has to be used with this object's driver. Without criteria the result is empty; with a call
// and a start time it is two brackets joined by AND.
String TdbCluster::getSQLZusatzSearch(const String& dxcall, const String& asdxcc, Integer szeitvon, Integer szeitbis,
                                      const String&, const String&) {
    TSqLiteDriver* d = SqlTreiber();
    String r;
    auto dazu = [&r](const String& klausel) { r += (r.empty() ? String() : String(u" AND ")) + klausel; };
    // Without an SQL driver the text is still built, but nothing is bound.
    auto binde = [d](const String& name, const TDBValue& wert) {
        if (d) d->SetZusatzParameter(name, wert);
    };
    if (!dxcall.empty()) {
        dazu(u"(DXCall like :zsdxcall ESCAPE '\\')");
        binde(u"zsdxcall", TDBValue(LikeLiteral(dxcall) + u"%"));
    }
    // DXCC and IOTA are columns of the DX tables only.
    if (IstDX()) {
        if (!asdxcc.empty()) {
            dazu(u"(DXCC = :zsdxcc)");
            binde(u"zsdxcc", TDBValue(asdxcc));
        }
        // The IOTA is taken from the object's working image and not from a parameter, so it has to
        // be set there before the call.
        if (const String iota = IOTA(); !iota.empty()) {
            dazu(u"(IOTA = :zsiota)");
            binde(u"zsiota", TDBValue(iota));
        }
    }
    // 0 sets no limit on either side. Given limits are included in the range.
    if (szeitvon > 0) {
        dazu(u"(Zeit >= :zszeitvon)");
        binde(u"zszeitvon", TDBValue(Int64{szeitvon}));
    }
    if (szeitbis > 0) {
        dazu(u"(Zeit <= :zszeitbis)");
        binde(u"zszeitbis", TDBValue(Int64{szeitbis}));
    }
    return r;
}

// The counterpart of getSQLZusatzSearch for tables without DXCC and IOTA columns: there the two
// criteria are checked on the loaded record, row by row. For the DX tables the condition has
// already done it. An empty criterion matches everything, but a given one never matches a record
// without a value.
bool TdbCluster::ZusatzSearchPasst(const String& asdxcc, const String& aiota) const {
    if (IstDX()) return true;
    if (!asdxcc.empty() && DXCC() != asdxcc) return false;
    if (!aiota.empty() && IOTA() != aiota) return false;
    return true;
}

// Turns the stored alarm code into a bracketed text with a blank behind it. The codes 101..120 and
// 151..170 carry a search entry's number: 107 stands for entry 7. 121 and 171 carry 21 in the same
// way, the number ClusterSuchTreffer gives for a VIP hit.
String TdbCluster::GetAlarmUrsache() {
    const Byte wo = AlarmWo();
    if (wo == 0) return {};
    String prefix = u"(KV: ", dxccWort = u"DXCC ";
    if (Setups().IstClusterKurzformCall()) {
        prefix = u"(";
        dxccWort.clear();
    }
    // Search and VIP texts come from the present settings, not from the time of the alarm: if
    // entry 7 was edited since, an old row shows the new text.
    ToSetupCluster& cl = *Setups().getCluster();
    auto suchText = [&cl](int n) { return AnsiToString(cl.Sonst.Suche[static_cast<std::size_t>(n)]); };
    String t;
    switch (wo) {
        case 13: t = Uebersetze(u"neue Insel"); break;
        case 16: t = u"WWV"; break;
        case 17: t = dxccWort + Uebersetze(u"neu im Award-Band/Mode"); break;
        case 19: t = dxccWort + Uebersetze(u"neu im Award-Band"); break;
        case 21: t = Uebersetze(u"neues Award-DXCC"); break;
        case 24: t = dxccWort + Uebersetze(u"nicht bestätigt im Band/Mode"); break;
        case 25: t = dxccWort + Uebersetze(u"neu im Band/Mode"); break;
        case 27: t = dxccWort + Uebersetze(u"nicht bestätigt im Band"); break;
        case 28: t = dxccWort + Uebersetze(u"neu im Band"); break;
        case 29: t = u"DXCC"; break;
        case 30: t = Uebersetze(u"neues DXCC"); break;
        case 31: t = dxccWort + Uebersetze(u"nicht bestätigt"); break;
        case 121: t = Uebersetze(u"DX-VIP") + u" " + GetAlarmVIP(cl.Alarm.AlarmVIP); break;
        case 171: t = u"VIP " + GetAlarmVIP(cl.Alarm.AlarmVIP); break;
        default:
            if (wo >= 101 && wo <= 120)
                t = Uebersetze(u"DX-Suchoption") + u" " + IntToStr(wo - 100) + u":\"" + suchText(wo - 100) + u"\"";
            else if (wo >= 151 && wo <= 170)
                t = Uebersetze(u"Suchoption") + u" " + IntToStr(wo - 150) + u":\"" + suchText(wo - 150) + u"\"";
            break;
    }
    return prefix + t + u") ";
}

String TdbCluster::GetAlarmVIP(const String& allvip) const { return ClusterVIPKommentar(allvip, DXCall()); }

// Searches the list directly, entry by entry, and stops at the first match. ClusterSuchTreffer
// uses either this or TClusterVIPListe, so both must split and compare alike.
String ClusterVIPKommentar(const String& allvip, const String& dxcall) {
    const String call = UpperCase(dxcall);
    static const String ende = u" -- ";
    std::size_t pos = 0;
    for (;;) {
        const std::size_t e = allvip.find(ende, pos);
        // An entry counts only with its closing " -- "; text behind the last one is not read, and
        // the search ends without a match.
        if (e == String::npos) return {};
        String eintrag = allvip.substr(pos, e - pos);
        pos = e + ende.size();
        String kommentar;
        if (const std::size_t k = eintrag.find(u','); k != String::npos) {
            kommentar = eintrag.substr(k + 1);
            eintrag = eintrag.substr(0, k);
        }
        if (const std::size_t b = eintrag.find(u' '); b != String::npos) {
            kommentar = eintrag.substr(b + 1);
            eintrag = eintrag.substr(0, b);
        }
        const String vip = UpperCase(eintrag);
        // The single blank tells a match without comment from no match, as the callers take an
        // empty text for "not a VIP". An empty term is skipped because it would be found in every
        // call.
        if (!vip.empty() && call.find(vip) != String::npos) return kommentar.empty() ? String(u" ") : kommentar;
    }
}
