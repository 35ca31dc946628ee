#include "exchange/import/import_definitionen.h"

#include "foundation/einstellungen_hooks.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "storage/record_text.h"
#include "storage/sqlite/sqlite_felder.h"

#include <cstring>
#include <vector>

ToDatImport* oDatImport = nullptr;

namespace {

using kv::detail::Setze;
using kv::detail::Txt;

String KeyHaupt(const void* rec, Integer keynr) {
    const auto* r = static_cast<const TImport*>(rec);
    if (keynr == 2) return Strings().PadCut(Txt(r->Name), 30, true);
    return Strings().int2link(r->autore, true);
}

String KeyNeben(const void* rec, Integer keynr) {
    const auto* r = static_cast<const TImportNeben*>(rec);
    if (keynr == 2) return Strings().int2link(r->RefHaupt, true) + Strings().int2link(r->autore, true);
    return Strings().int2link(r->autore, true);
}

void HauptZuordnen(void*& buf, TSqliteFelder& F, bool InBuffer, TSqLiteDriver&) {
    auto* r = static_cast<TImport*>(buf);
    if (InBuffer) {
        r->autore = StrToIntDef(F.getWert(String(u"autore")), 0);
        return;
    }
    F.SetWert(String(u"autore"), IntToStr(r->autore));
    F.SetWert(String(u"Name"), Txt(r->Name));
}

void NebenZuordnen(void*& buf, TSqliteFelder& F, bool InBuffer, TSqLiteDriver&) {
    auto* r = static_cast<TImportNeben*>(buf);
    if (InBuffer) {
        r->autore = StrToIntDef(F.getWert(String(u"autore")), 0);
        return;
    }
    F.SetWert(String(u"autore"), IntToStr(r->autore));
    F.SetWert(String(u"RefHaupt"), IntToStr(r->RefHaupt));
}

}  // namespace

void InitDatImport() { InitDatFamilie(oDatImport); }
void DoneDatImport() { DoneDatFamilie(oDatImport); }

// ---------------------------------------------------------------- ToDatImport

ToDatImport::ToDatImport() : ToDatFamilie({eImportNeben, eImport}, &EinstellungenSchnellschliessen) {}

String ToDatImport::GetDatName(int was) {
    switch (was) {
        case eImportNeben: return u"KVIN";
        case eImport: return u"KVIH";
        default: return {};
    }
}

bool ToDatImport::OeffneArt(int k, TdbTreiber*& TreiberLocal, enumTreiberTyp TreiberTyp) {
    static const std::vector<String> spaltenHaupt = {u"autore:longint:KEY", u"Name:string:KEY", u"Rec:BLOB:"};
    static const std::vector<String> spaltenNeben = {u"autore:longint:KEY", u"RefHaupt:longint:KEY", u"Rec:BLOB:"};
    const bool haupt = k == eImport;
    ToKeys keys;
    keys.add(5, false, u"autore AUTOKEY");
    if (haupt)
        keys.add(30, false, u"Name");
    else
        keys.add(10, true, u"RefHaupt,autore");
    const String name = GetDatName(k);
    const Integer groesse = haupt ? static_cast<Integer>(sizeof(TImport)) : static_cast<Integer>(sizeof(TImportNeben));
    const Byte r = initTreiber(TreiberTyp, Geteilt(k), groesse, groesse, name, EinstellungenDir(u"DirDaten") + name, 2,
                               haupt ? &KeyHaupt : &KeyNeben, false, eTreiberTabDaten, eTreiberKonvertStd,
                               haupt ? spaltenHaupt : spaltenNeben, haupt ? &HauptZuordnen : &NebenZuordnen, TreiberLocal,
                               nullptr, &keys, nullptr);
    if (r == 0) {
        TdbTreiber* t = TreiberTyp == eTreiberSQLite ? TreiberLocal : Geteilt(k);
        if (TreiberTyp == eTreiberIsam && t)
            if (void* p = t->trGetPRec(false)) SetAutoKey_(t, 1, static_cast<TImport*>(p)->autore, TreiberTyp);
        if (haupt) Korrektur(eDBKorrekturStartImmer, ImportSet(eImport), TreiberTyp);
    }
    return r != 2;
}

void ToDatImport::KorrigiereArten(unsigned was, enumTreiberTyp TreiberTyp) {
    if (!(was & ImportSet(eImport))) return;
    TdbImport db(eImport, TreiberTyp);
    db.Korrektur();
}

// ---------------------------------------------------------------- TdbImportBase

TdbImportBase::TdbImportBase(enumImport typ, enumTreiberTyp treiberTyp) : TdbFamilie(typ, treiberTyp), Typ(typ) {
    if (istHaupt())
        Bilder(iRecImport, neuRecImport);
    else
        Bilder(iRecImportNeben, neuRecImportNeben);
}

String TdbImportBase::getHauptKeyStr() {
    const Integer nr = istHaupt() ? iRecImport.autore : iRecImportNeben.autore;
    return Strings().link2KeyStr(nr, TreiberTyp == eTreiberIsam);
}

bool TdbImportBase::Add() {
    if (!getDB()) return false;
    if (!AddBild(eDBAddStd)) return false;
    // The number the table gave the row.
    std::int32_t nr = 0;
    if (void* p = getPRec(false)) std::memcpy(&nr, static_cast<Byte*>(p) + 4, 4);
    if (nr == 0) nr = getWorkRefNr();
    if (istHaupt())
        neuRecImport.autore = iRecImport.autore = nr;
    else
        neuRecImportNeben.autore = iRecImportNeben.autore = nr;
    return true;
}

bool TdbImportBase::Change() { return ChangeBild(eDBChangeStd); }
void TdbImportBase::Clear() { ClearBild(); }

String TdbImportBase::Name() const { return istHaupt() ? Txt(neuRecImport.Name) : String(); }
void TdbImportBase::setName(const String& s) {
    if (istHaupt()) Setze(neuRecImport.Name, 30, s);
}
bool TdbImportBase::isDBF() const { return istHaupt() && neuRecImport.IsDBF != 0; }
void TdbImportBase::setisDBF(bool b) {
    if (istHaupt()) neuRecImport.IsDBF = b ? 255 : 0;
}
Char TdbImportBase::Trennz() const {
    return istHaupt() ? Strings().qkAnsichar2Char(static_cast<qkAnsichar>(neuRecImport.TrennZ)) : Char(0);
}
void TdbImportBase::setTrennz(Char c) {
    if (istHaupt()) neuRecImport.TrennZ = static_cast<char>(Strings().Char2qkAnsichar(c));
}
Integer TdbImportBase::autore() const { return istHaupt() ? neuRecImport.autore : neuRecImportNeben.autore; }
Integer TdbImportBase::RefHaupt() const { return istHaupt() ? 0 : neuRecImportNeben.RefHaupt; }
Integer TdbImportBase::AnzChar() const { return istHaupt() ? 0 : neuRecImportNeben.AnzChar; }
String TdbImportBase::Feldname() const { return istHaupt() ? String() : Txt(neuRecImportNeben.Feldname); }
void TdbImportBase::setRefHaupt(Integer n) {
    if (!istHaupt()) neuRecImportNeben.RefHaupt = n;
}
void TdbImportBase::setAnzChar(Integer n) {
    if (!istHaupt()) neuRecImportNeben.AnzChar = static_cast<Byte>(n);
}
void TdbImportBase::setFeldname(const String& s) {
    if (!istHaupt()) Setze(neuRecImportNeben.Feldname, 20, s);
}

// ---------------------------------------------------------------- TdbImport

bool TdbImport::FindeNr(Integer Nr) {
    return FindeSatz(Strings().link2KeyStr(Nr, TreiberTyp == eTreiberIsam), 1, true, eDBLimit1, String());
}

bool TdbImport::FindeHauptNr(Integer Haupt, Integer Nr) {
    if (istHaupt()) return false;
    const bool isam = TreiberTyp == eTreiberIsam;
    return FindeSatz(Strings().int2link(Haupt, isam) + sqlTrenner() + Strings().int2link(Nr, isam), 2, true, eDBLimit1,
                     String());
}

bool TdbImport::SearchHaupt(Integer Haupt, enumDBLimitTyp dbLimit, enumDBSearch gleich) {
    if (istHaupt()) return false;
    if (!SearchMitIndex(Strings().link2KeyStr(Haupt, TreiberTyp == eTreiberIsam), 2, dbLimit, gleich, String()))
        return false;
    reload_(true, true, false);
    return true;
}

bool TdbImport::FindeName(const String& Name) {
    if (!istHaupt()) return false;
    return FindeSatz(Strings().PadCut(Name, 30, TreiberTyp == eTreiberIsam), 2, true, eDBLimit1, String());
}

void TdbImport::Korrektur() {
    if (!istHaupt() || EinstellungenSchnellschliessen()) return;
    for (const char16_t* n : kImportEingebaut) {
        if (FindeName(n)) continue;
        Clear();
        setName(n);
        Add();  // a failed add leaves the name missing; the next opening tries again
    }
}
