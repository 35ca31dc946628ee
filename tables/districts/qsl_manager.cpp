/*
 * Opens two lists of QSL managers and gives common access to their differing records. ToDatQSLM
 * hands initTreiber the keys, the columns and the callbacks that derive both from a raw record.
 * TdbQSLMBase then works on the record pair chosen by Typ, with setters filling neuRec before Add
 * or Change. TdbQSLM builds the search text for its look-ups. The key widths appear in the key
 * callbacks, in keys.add and in the search texts, and have to stay equal in all three.
 */
#include "tables/districts/qsl_manager.h"

#include "foundation/string_toolkit.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "storage/sqlite/sqlite_felder.h"
#include "tables/districts/districts_setup.h"
#include "storage/record_text.h"

#include <cstring>
#include <vector>

ToDatQSLM* oDatQSLM = nullptr;

namespace {

using kv::detail::Setze;
using kv::detail::Txt;
String PC(const String& s, Byte n, bool isam) { return Strings().PadCut(s, n, isam); }

// Both records name these fields alike, so one template serves them. Hinweis gets no column of its
// own and cannot be searched through one.
template <class R>
void QSLMZuordnen(void*& buf, TSqliteFelder& F, bool InBuffer, TSqLiteDriver&) {
    if (InBuffer) return;
    const auto* r = static_cast<const R*>(buf);
    F.SetWert(String(u"RufZ"), Txt(r->RufZ));
    F.SetWert(String(u"Manager"), Txt(r->Manager));
}
// The parts add up to the lengths given in OeffneArt: key 1 is 12, key 2 is 10 + 6 = 16, key 3 is
// 12 + 15 = 27. The padding keeps the second part at a fixed position.
String QSLMKey(const void* rec, Integer keynr) {
    const auto* r = static_cast<const TqkQSLM*>(rec);
    switch (keynr) {
        case 1: return PC(Txt(r->RufZ), 12, true);
        case 2: return PC(Txt(r->Manager), 10, true) + PC(Txt(r->RufZ), 6, true);
        default: return PC(Txt(r->RufZ), 12, true) + PC(Txt(r->Manager), 15, true);
    }
}
// Manager can hold 80 characters here, but 15 of them enter the key. Two entries of one call whose
// texts differ only later get the same key.
String QSLMONKey(const void* rec, Integer keynr) {
    const auto* r = static_cast<const TqkQSLMON*>(rec);
    if (keynr == 1) return PC(Txt(r->RufZ), 12, true);
    return PC(Txt(r->RufZ), 12, true) + PC(Txt(r->Manager), 15, true);
}

}  // namespace

void InitDatQSLM() { InitDatFamilie(oDatQSLM); }
void DoneDatQSLM() { DoneDatFamilie(oDatQSLM); }

// ---------------------------------------------------------------- ToDatQSLM

String ToDatQSLM::GetDatName(int was) {
    switch (was) {
        case eQSLMdorrik: return u"KVQSLM";
        case eQSLMmarquel: return u"KVQSLO";
        default: return {};
    }
}

// Any kind other than eQSLMdorrik is opened as the second list. The result is false when
// initTreiber answers 2.
bool ToDatQSLM::OeffneArt(int k, TdbTreiber*& TreiberLocal, enumTreiberTyp TreiberTyp) {
    static const std::vector<String> spalten = {u"RufZ:string:KEY", u"Manager:string:KEY", u"Rec:BLOB:"};
    const String ordner = kv::detail::DistriktOrdner(u"DirDaten");
    ToKeys keys;
    if (k == eQSLMdorrik) {
        keys.add(12, true, u"RufZ");
        keys.add(16, true, u"Manager,RufZ");
        keys.add(27, false, u"RufZ,Manager");
        return initTreiber(TreiberTyp, Geteilt(k), sizeof(TqkQSLM), sizeof(TqkQSLM), u"KVQSLM", ordner + u"KVQSLM", 3, &QSLMKey,
                           false, eTreiberTabUserDaten, eTreiberKonvertStd, spalten, &QSLMZuordnen<TqkQSLM>, TreiberLocal,
                           nullptr, &keys, nullptr) != 2;
    }
    keys.add(12, true, u"RufZ");
    keys.add(27, false, u"RufZ,Manager");
    return initTreiber(TreiberTyp, Geteilt(k), sizeof(TqkQSLMON), sizeof(TqkQSLMON), u"KVQSLO", ordner + u"KVQSLO", 2,
                       &QSLMONKey, false, eTreiberTabUserDaten, eTreiberKonvertStd, spalten, &QSLMZuordnen<TqkQSLMON>,
                       TreiberLocal, nullptr, &keys, nullptr) != 2;
}

// ---------------------------------------------------------------- TdbQSLMBase

TdbQSLMBase::TdbQSLMBase(enumQSLM typ, enumTreiberTyp treiberTyp) : TdbFamilie(typ, treiberTyp), Typ(typ) {
    // The accessors choose their record by the same test, so Typ must keep its value after
    // construction.
    if (Typ == eQSLMdorrik)
        Bilder(iRecQSLM, neuRecQSLM);
    else
        Bilder(iRecQSLMon, neuRecQSLMon);
}

// Names the combined call and manager key, which is number 3 in the first list and 2 in the
// second.
Byte TdbQSLMBase::getHauptKeyNr() { return Typ == eQSLMdorrik ? 3 : (Typ == eQSLMmarquel ? 2 : 1); }

// Reads the iRec copy, so new values set in neuRec do not change which row is meant. The widths 12
// and 15 are those of the combined key.
String TdbQSLMBase::getHauptKeyStr() {
    const bool isam = TreiberTyp == eTreiberIsam;
    const String rufz = Typ == eQSLMdorrik ? Txt(iRecQSLM.RufZ) : Txt(iRecQSLMon.RufZ);
    const String mgr = Typ == eQSLMdorrik ? Txt(iRecQSLM.Manager) : Txt(iRecQSLMon.Manager);
    return PC(rufz, 12, isam) + sqlTrenner() + PC(mgr, 15, isam);
}

bool TdbQSLMBase::Add(enumDBAddTyp Fast) { return AddBild(Fast); }
bool TdbQSLMBase::Change(enumDBChangeTyp Fast) { return ChangeBild(Fast); }
void TdbQSLMBase::Clear() { ClearBild(); }

String TdbQSLMBase::Rufz() const { return Typ == eQSLMdorrik ? Txt(neuRecQSLM.RufZ) : Txt(neuRecQSLMon.RufZ); }
void TdbQSLMBase::SetRufz(const String& s) {
    if (Typ == eQSLMdorrik)
        Setze(neuRecQSLM.RufZ, 12, s);
    else
        Setze(neuRecQSLMon.RufZ, 12, s);
}
String TdbQSLMBase::Manager() const { return Typ == eQSLMdorrik ? Txt(neuRecQSLM.Manager) : Txt(neuRecQSLMon.Manager); }
// The limits follow the fields: 10 characters in the first list, 80 in the second.
void TdbQSLMBase::SetManager(const String& s) {
    if (Typ == eQSLMdorrik)
        Setze(neuRecQSLM.Manager, 10, s);
    else
        Setze(neuRecQSLMon.Manager, 80, s);
}
// The first list stores the bare manager. In the second it is the word after "via": "via AB1CD
// direct" gives "AB1CD".
String TdbQSLMBase::ManagerOhneVia() const {
    if (Typ == eQSLMdorrik) return Txt(neuRecQSLM.Manager);
    const String t = Txt(neuRecQSLMon.Manager);
    auto p = t.find(u"via");
    if (p == String::npos) p = t.find(u"VIA");
    // Only the spellings "via" and "VIA" are recognised; without either the result is empty.
    if (p == String::npos) return {};
    // The 3 is the length of "via". With nothing after it, substr gives an empty string.
    String r = Trim(t.substr(p + 3));
    const auto b = r.find(u' ');
    if (b != String::npos) r.resize(b);
    return r;
}
String TdbQSLMBase::Hinweis() const { return Typ == eQSLMdorrik ? Txt(neuRecQSLM.Hinweis) : String(); }
void TdbQSLMBase::SetHinweis(const String& s) {
    if (Typ == eQSLMdorrik) Setze(neuRecQSLM.Hinweis, 15, s);
}

// ---------------------------------------------------------------- TdbQSLM

bool TdbQSLM::FindeRufZ(const String& RufZ) {
    // The call is sought as given, without changing its case.
    return FindeSatz(PC(RufZ, 12, TreiberTyp == eTreiberIsam), 1, true, eDBLimit1, {});
}

bool TdbQSLM::FindeManagerRufZ(const String& Manager, const String& RufZ) {
    const bool isam = TreiberTyp == eTreiberIsam;
    // The widths 10 and 6 repeat case 2 of QSLMKey.
    return FindeSatz(PC(Manager, 10, isam) + sqlTrenner() + PC(RufZ, 6, isam), 2, true, eDBLimit1, {});
}
