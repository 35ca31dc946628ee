/*
 * Lays out, opens and accesses the shared table of net participants. OeffneArt describes keys and
 * columns to the driver and hands it two callbacks: RundeKey builds the sort text of a record for
 * a key, RundeZuordnen copies its fields into the SQL columns. The record class edits neuRecRunde,
 * while its main key text comes from iRecRunde. InitDatRunde and DoneDatRunde bracket the life of
 * the layout object behind it.
 */
#include "entry/settings/runde_tabelle.h"

#include "foundation/dates.h"
#include "foundation/einstellungen_hooks.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "storage/sqlite/sqlite_felder.h"

#include <cstring>

ToDatRunde* oDatRunde = nullptr;

void InitDatRunde() { InitDatFamilie(oDatRunde); }
void DoneDatRunde() { DoneDatFamilie(oDatRunde); }

namespace {

template <int N>
String Text(const qkstring<N>& s) {
    return AnsiToString(s.view());
}

template <int N>
void Setze(qkstring<N>& z, const String& s) {
    // The cut counts characters before the conversion to 8-bit, so a call of 20 characters in a
    // field of 14 keeps its first 14.
    z.Assign(StringToAnsi(s.substr(0, N)));
}

String Call14(const TRunde& r, bool isam) { return Strings().PadCut(Text(r.Call), 14, isam); }

// The numbers follow the order in which OeffneArt adds the keys, and the widths must fit the
// lengths given there, such as 14 for the call and 20 for the name. An unknown number gives an
// empty text.
String RundeKey(const void* rec, Integer keynr) {
    const auto& r = *static_cast<const TRunde*>(rec);
    const ToStrings& s = Strings();
    switch (keynr) {
    case 1: return Call14(r, true);
    case 2: return Dates().DateToSortString(r.Datum, true) + Dates().TimeToSortString(r.Zeit, true) + Call14(r, true);
    case 3: return s.PadCut(Text(r.Name), 20, true);
    case 4: return s.int2link(r.QSOautore, true);
    default: return {};
    }
}

// Works in one direction only, from record to columns; with InBuffer set nothing is copied. The
// column names must match the list in OeffneArt.
void RundeZuordnen(void*& buf, TSqliteFelder& F, bool InBuffer, TSqLiteDriver&) {
    if (InBuffer) return;
    const auto& r = *static_cast<const TRunde*>(buf);
    F.SetWert(String(u"Call"), Text(r.Call));
    F.SetWert(String(u"Name"), Text(r.Name));
    F.SetWert(String(u"QSOautore"), IntToStr(r.QSOautore));
    F.SetWert(String(u"Datum"), IntToStr(r.Datum));
    F.SetWert(String(u"Zeit"), IntToStr(r.Zeit));
}

}  // namespace

bool ToDatRunde::OeffneArt(int k, TdbTreiber*& TreiberLocal, enumTreiberTyp TreiberTyp) {
    // There is nothing to open for another kind, which counts as success.
    if (k != eRunde) return true;
    ToKeys keys;
    keys.add(14, false, u"Call");
    keys.add(22, false, u"Datum,Zeit,Call");
    keys.add(20, true, u"Name");
    keys.add(5, false, u"QSOautore");
    TdbTreiber*& tr = Geteilt(k);
    // The driver is shared by kind, so a later opening reuses the one made first.
    if (!tr) tr = new TdbTreiber();
    static const std::vector<String> spalten = {u"QSOautore:longint:KEY", u"Call:string:KEY", u"Datum:longint:KEY",
                                                u"Zeit:longint:KEY",      u"Name:string:KEY", u"Rec:BLOB:"};
    const String name = GetDatName(k);
    const Byte r = initTreiber(TreiberTyp, tr, sizeof(TRunde), sizeof(TRunde), name, EinstellungenDir(u"DirTemp") + name, 4,
                               &RundeKey, false, eTreiberTabUserTempMem, eTreiberKonvertStd, spalten, &RundeZuordnen,
                               TreiberLocal, nullptr, &keys, nullptr);
    // Only the driver's result 2 counts as a failure.
    return r != 2;
}

TdbRundeBase::TdbRundeBase(enumRunde typ, enumTreiberTyp treiberTyp) : TdbFamilie(typ, treiberTyp), Typ(typ) {
    Bilder(iRecRunde, neuRecRunde);
}

// Must join the same parts in the same order as key 2 in RundeKey, the number getHauptKeyNr
// returns.
String TdbRundeBase::getHauptKeyStr() {
    const bool isam = TreiberTyp == eTreiberIsam;
    const String t = sqlTrenner();
    return Dates().DateToSortString(iRecRunde.Datum, isam) + t + Dates().TimeToSortString(iRecRunde.Zeit, isam) + t +
           Call14(iRecRunde, isam);
}

bool TdbRundeBase::Add() {
    if (Typ != eRunde || !getDB()) return false;
    return AddBild(eDBAddStd);
}

bool TdbRundeBase::Change() {
    if (Typ != eRunde || !getDB()) return false;
    return ChangeBild(eDBChangeStd);
}

void TdbRundeBase::Clear() {
    if (getDB()) ClearPrim();
    // Zeroing the whole image also clears the unused tails of the texts, so nothing of a former
    // participant stays in the record.
    std::memset(static_cast<void*>(&iRecRunde), 0, sizeof(TRunde));
    std::memset(static_cast<void*>(&neuRecRunde), 0, sizeof(TRunde));
}

String TdbRundeBase::Call() const { return Text(neuRecRunde.Call); }
String TdbRundeBase::Name() const { return Text(neuRecRunde.Name); }
String TdbRundeBase::Rem() const { return Text(neuRecRunde.Rem); }
String TdbRundeBase::QTH() const { return Text(neuRecRunde.QTH); }
String TdbRundeBase::special() const { return Text(neuRecRunde.special); }
void TdbRundeBase::SetCall(const String& s) { Setze(neuRecRunde.Call, s); }
void TdbRundeBase::SetName(const String& s) { Setze(neuRecRunde.Name, s); }
void TdbRundeBase::SetRem(const String& s) { Setze(neuRecRunde.Rem, s); }
void TdbRundeBase::SetQTH(const String& s) { Setze(neuRecRunde.QTH, s); }
void TdbRundeBase::Setspecial(const String& s) { Setze(neuRecRunde.special, s); }

bool TdbRunde::FindeQSONr(const String& s) {
    if (Typ != eRunde || !getDB()) return false;
    // Text that is no number becomes 0, and the search then runs for number 0.
    const Integer nr = StrToIntDef(Trim(s), 0);
    return FindeSatz(Strings().int2link(nr, TreiberTyp == eTreiberIsam), 4, true, eDBLimit1, String());
}
