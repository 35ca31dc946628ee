#include "tables/small/import_settings.h"

#include "foundation/einstellungen_hooks.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "storage/sqlite/sqlite_felder.h"
#include "storage/storage_hooks.h"

#include <cstring>

ToDatImporteinstellung* oDatImporteinstellung = nullptr;

void ErzeugeDatImporteinstellung() {
    if (!oDatImporteinstellung) oDatImporteinstellung = new ToDatImporteinstellung();
}

void FreigebeDatImporteinstellung() {
    delete oDatImporteinstellung;
    oDatImporteinstellung = nullptr;
}

namespace {

String KeyNr(Integer n, bool isam) { return Strings().link2KeyStr(n, isam); }

// The name key of the indexed files: capitals, padded with blanks or cut to 30.
String NameKey(const String& s) {
    String k = AnsiUpperCase(s).substr(0, 30);
    k.resize(30, u' ');
    return k;
}

String ImportKey(const void* rec, Integer keynr) {
    const auto* r = static_cast<const TImporteinstellung*>(rec);
    if (keynr == 1) return KeyNr(r->autore, true);
    if (keynr == 2) return NameKey(AnsiToString(r->name.view()));
    return {};
}

void ImportZuordnen(void*& buf, TSqliteFelder& F, bool InBuffer, TSqLiteDriver&) {
    auto* r = static_cast<TImporteinstellung*>(buf);
    if (InBuffer) {
        r->autore = StrToIntDef(F.getWert(String(u"autore")), 0);
    } else {
        F.SetWert(String(u"autore"), IntToStr(r->autore));
        F.SetWert(String(u"Name"), AnsiToString(r->name.view()));
    }
}

String EinstellungsOrdner() {
    return EinstellungenDir(u"DirEinstellungen");
}

}  // namespace

ToDatImporteinstellung::~ToDatImporteinstellung() {
    TdbTreiber* keiner = nullptr;
    if (dbTreiberImporteinstellung) SchliesseTreiber(eTreiberIsam, dbTreiberImporteinstellung, true, keiner);
    delete dbTreiberImporteinstellung;
}

String ToDatImporteinstellung::GetDatName(enumImporteinstellung was) {
    return was == eImporteinstellung ? String(u"KVIMPORT") : String();
}

bool ToDatImporteinstellung::Open(enumsetImporteinstellung was, TdbTreiber*& TreiberLocal, enumTreiberTyp TreiberTyp) {
    if (!(was & ImporteinstellungSet(eImporteinstellung))) return true;
    ToKeys keys;
    keys.add(5, false, u"autore AUTOKEY");
    keys.add(30, true, u"Name");
    if (!dbTreiberImporteinstellung) dbTreiberImporteinstellung = new TdbTreiber();
    static const std::vector<String> spalten = {u"autore:longint:KEY", u"Name:string:KEY", u"Rec:BLOB:"};
    const String name = GetDatName(eImporteinstellung);
    const Byte r = initTreiber(TreiberTyp, dbTreiberImporteinstellung, sizeof(TImporteinstellung),
                               sizeof(TImporteinstellung), name, EinstellungsOrdner() + name, 2, &ImportKey, false,
                               eTreiberTabUserEinstellungen, eTreiberKonvertStd, spalten, &ImportZuordnen, TreiberLocal,
                               nullptr, &keys, nullptr);
    if (r == 0) {
        if (TreiberTyp == eTreiberIsam)
            if (auto* rec = static_cast<TImporteinstellung*>(dbTreiberImporteinstellung->trGetPRec(false)))
                SetAutoKey_(dbTreiberImporteinstellung, 1, rec->autore, TreiberTyp);
        InitFlush(dbTreiberImporteinstellung, true, TreiberTyp);
    }
    return r != 2;
}

void ToDatImporteinstellung::Close(enumsetImporteinstellung was, bool closekomplett, TdbTreiber*& TreiberLocal,
                                   enumTreiberTyp TreiberTyp) {
    if (was & ImporteinstellungSet(eImporteinstellung))
        SchliesseTreiber(TreiberTyp, dbTreiberImporteinstellung, closekomplett, TreiberLocal);
}

TdbTreiber* ToDatImporteinstellung::GetDB(enumImporteinstellung was, enumTreiberTyp TreiberTyp, TdbTreiber*& TreiberLocal) {
    TdbTreiber* t = nullptr;
    if (TreiberTyp == eTreiberSQLite)
        t = TreiberLocal;
    else if (was == eImporteinstellung)
        t = dbTreiberImporteinstellung;
    if (t && !t->trCheckTreiberTyp(TreiberTyp)) return nullptr;
    return t;
}

// ---- record class ----

TdbImporteinstellungBase::TdbImporteinstellungBase(enumImporteinstellung typ, enumTreiberTyp treiberTyp)
    : TdbBase(treiberTyp), Typ(typ), img_(std::make_unique<TBilder>()) {
    std::memset(static_cast<void*>(img_.get()), 0, sizeof(TBilder));
    if (!getDB() && oDatImporteinstellung)
        mitopendb = oDatImporteinstellung->Open(ImporteinstellungSet(Typ), TreiberLocal, TreiberTyp);
}

TdbImporteinstellungBase::~TdbImporteinstellungBase() {
    if (mitopendb && oDatImporteinstellung)
        oDatImporteinstellung->Close(ImporteinstellungSet(Typ), false, TreiberLocal, TreiberTyp);
}

TdbTreiber* TdbImporteinstellungBase::getDB() {
    return oDatImporteinstellung ? oDatImporteinstellung->GetDB(Typ, TreiberTyp, TreiberLocal) : nullptr;
}

void TdbImporteinstellungBase::reload_(bool updateNeuRec, bool /*updateIRec*/, bool erzwingen) {
    if (!Dient()) return;
    if (const void* p = getPRec(erzwingen)) {
        std::memcpy(static_cast<void*>(&img_->iRec), p, sizeof(TImporteinstellung));
        if (updateNeuRec) std::memcpy(static_cast<void*>(&img_->neuRec), &img_->iRec, sizeof(TImporteinstellung));
    }
}

String TdbImporteinstellungBase::getHauptKeyStr() { return KeyNr(img_->iRec.autore, TreiberTyp == eTreiberIsam); }

bool TdbImporteinstellungBase::Change() {
    if (!Dient() || !getDB() || !FindeHauptKey(false)) return false;
    void* p = getPRec(true);
    if (!p) return false;
    std::memcpy(p, &img_->neuRec, sizeof(TImporteinstellung));
    const bool ok = ChangePrim(eDBChangeFast, 0);
    if (ok) std::memcpy(static_cast<void*>(&img_->iRec), &img_->neuRec, sizeof(TImporteinstellung));
    return ok;
}

bool TdbImporteinstellungBase::Add() {
    if (getDB()) ClearPrim();
    if (!Dient() || !getDB()) return false;
    void* p = getPRec(true);
    if (!p) return false;
    std::memcpy(p, &img_->neuRec, sizeof(TImporteinstellung));
    const bool ok = AddPrim(eDBAddStd, 0);
    if (ok) {
        std::int32_t nr = 0;
        std::memcpy(&nr, static_cast<Byte*>(p) + 4, 4);
        if (nr == 0) nr = getWorkRefNr();
        img_->neuRec.autore = nr;
        std::memcpy(static_cast<void*>(&img_->iRec), &img_->neuRec, sizeof(TImporteinstellung));
    }
    return ok;
}

void TdbImporteinstellungBase::Clear() {
    if (getDB()) ClearPrim();
    if (Dient()) std::memset(static_cast<void*>(img_.get()), 0, sizeof(TBilder));
}

String TdbImporteinstellungBase::Name() const { return Dient() ? AnsiToString(img_->neuRec.name.view()) : String(); }
void TdbImporteinstellungBase::setName(const String& s) {
    if (Dient()) img_->neuRec.name.Assign(StringToAnsi(s));
}
String TdbImporteinstellungBase::Bemerkung() const {
    return Dient() ? AnsiToString(img_->neuRec.iFormbemerkung.view()) : String();
}
void TdbImporteinstellungBase::setBemerkung(const String& s) {
    if (Dient()) img_->neuRec.iFormbemerkung.Assign(StringToAnsi(s));
}
bool TdbImporteinstellungBase::Hotimport() const { return Dient() && img_->neuRec.iFormHotimport != 0; }
void TdbImporteinstellungBase::setHotimport(bool b) {
    if (Dient()) img_->neuRec.iFormHotimport = b ? 255 : 0;
}
Integer TdbImporteinstellungBase::getAutore() const { return Dient() ? img_->neuRec.autore : 0; }

void TdbImporteinstellungBase::setRecImporteinstellung(const TImporteinstellung& T) {
    if (&T != &img_->neuRec) std::memcpy(static_cast<void*>(&img_->neuRec), &T, sizeof(TImporteinstellung));
    if (&T != &img_->iRec) std::memcpy(static_cast<void*>(&img_->iRec), &img_->neuRec, sizeof(TImporteinstellung));
}

bool TdbImporteinstellung::FindeNr(Integer i) {
    return FindeSatz(KeyNr(i, TreiberTyp == eTreiberIsam), 1, true, eDBLimit1, String());
}

bool TdbImporteinstellung::FindeName(const String& s) {
    return FindeSatz(TreiberTyp == eTreiberIsam ? NameKey(s) : s, 2, true, eDBLimit1, String());
}
