#include "tables/calls/call_table.h"

#include "foundation/string_toolkit.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "storage/sqlite/sqlite_driver.h"
#include "storage/sqlite/sqlite_felder.h"
#include "tables/districts/districts_setup.h"
#include "storage/record_text.h"

#include <algorithm>
#include <cstring>

ToDatCall* oDatCall = nullptr;
bool CallCacheAktiv = false;
std::unique_ptr<std::unordered_map<String, TCallbuch>> CallCacheCB;
std::unique_ptr<std::unordered_map<String, CallDat>> CallCacheHG;

namespace {


using kv::detail::Setze;
using kv::detail::Txt;
String Pad(const String& s, Byte n) { return Strings().PadCut(s, n, true); }
String Rechts(const String& s, Byte n) { return Pad(Strings().LeftPad(s, n), n); }

String GebTag(const void* rec, Byte feld) { return CallGeburtstag(GetVarFeld(feld, rec)); }

// ---- key texts of the indexed files
String KeyHG(const void* rec, Integer k) {
    const auto* r = static_cast<const CallDat*>(rec);
    auto f = [rec](Byte n) { return GetVarFeld(n, rec); };
    switch (k) {
        case 1: return Pad(Txt(r->CALL), 10);
        case 2: return Pad(f(1), 5);
        case 3: return Pad(f(2), 5);
        case 4: return Pad(f(3), 10);
        case 5: return Pad(f(4), 1);
        case 6: return Rechts(f(6), 5);
        case 7: return Pad(f(7), 3);
        case 14: return Pad(f(21), 10);
        case 15: return Pad(GebTag(rec, 11), 4);
        default:
            if (k >= 8 && k <= 13) return Pad(f(static_cast<Byte>(k + 7)), 10);
            if (k >= 16 && k <= 19) return Pad(f(static_cast<Byte>(k + 6)), 10);
            return {};
    }
}
String KeyCB(const void* rec, Integer k) {
    const auto* r = static_cast<const TCallbuch*>(rec);
    auto f = [rec](Byte n) { return GetVarFeld(n, rec); };
    switch (k) {
        case 1: return Pad(Txt(r->cbCALL), 10);
        case 2: return Pad(f(1), 6);
        case 3: return Pad(f(2), 6);
        case 4: return Pad(f(3), 10);
        case 5: return Pad(f(4), 20);
        case 6: return Rechts(f(5), 4);
        case 7: return Pad(f(6), 8) + Pad(Txt(r->cbCALL), 10);
        case 14: return Pad(f(14), 6);
        default:
            if (k >= 8 && k <= 13) return Pad(f(static_cast<Byte>(k)), 6);
            if (k >= 15 && k <= 18) return Pad(f(static_cast<Byte>(k + 17)), 6);
            return {};
    }
}
String KeyCBKv2(const void* rec, Integer k) {
    return k == 1 ? Pad(Txt(static_cast<const TCallBuchN2000*>(rec)->cbCall), 10) : String();
}
String KeyNotiz(const void* rec, Integer) { return Pad(Txt(static_cast<const TCallNotiz*>(rec)->cnCall), 10); }
String KeyContLoc(const void* rec, Integer) { return Pad(Txt(static_cast<const TContCallLoc*>(rec)->Call), 14); }
String KeyHGKv2(const void* rec, Integer k) {
    const auto* r = static_cast<const CallKv2Dat*>(rec);
    switch (k) {
        case 1: return Pad(Txt(r->CALL), 10);
        case 2: return Pad(Txt(r->DIGNr), 5);
        case 3: return Pad(Txt(r->AGCWNr), 5);
        case 4: return Pad(Txt(r->EXCALL), 10);
        case 5: return AnsiToString(std::string_view(&r->Kennung, 1));
        case 6: return Rechts(Txt(r->MFNr), 5);
        case 7: return Pad(Txt(r->DOK), 3);
        default: return {};
    }
}

// ---- column writers
void ZuordnenHG(void*& buf, TSqliteFelder& F, bool InBuffer, TSqLiteDriver&) {
    auto* r = static_cast<CallDat*>(buf);
    if (InBuffer) {
        Setze(r->CALL, 14, F.getWert(String(u"Call")));
        return;
    }
    F.SetWert(String(u"Call"), Txt(r->CALL));
    const std::pair<const char16_t*, Byte> spalten[] = {{u"CD_DIG", 1}, {u"CD_AGCW", 2}, {u"CD_EXCALL", 3}, {u"CD_Kennung", 4},
                                                        {u"CD_MF", 6},  {u"CD_DOK", 7},  {u"CD_LDK", 21}};
    for (const auto& [s, n] : spalten) F.SetWert(String(s), GetVarFeld(n, r));
    for (int i = 1; i <= 10; ++i)
        F.SetWert(u"CD_M" + IntToStr(i), GetVarFeld(static_cast<Byte>(i <= 6 ? 14 + i : 15 + i), r));
    F.SetWert(String(u"CD_GebDatum"), Pad(GebTag(r, 11), 4));
    F.SetWert(String(u"RecSize"), IntToStr(r->CDLaenge + 23));
}
void ZuordnenCB(void*& buf, TSqliteFelder& F, bool InBuffer, TSqLiteDriver&) {
    auto* r = static_cast<TCallbuch*>(buf);
    if (InBuffer) {
        Setze(r->cbCALL, 14, F.getWert(String(u"cbCall")));
        return;
    }
    F.SetWert(String(u"cbCall"), Txt(r->cbCALL));
    const std::pair<const char16_t*, Byte> spalten[] = {{u"CB_DIG", 1}, {u"CB_AGCW", 2}, {u"CB_EXCALL", 3}, {u"CB_NAME", 4},
                                                        {u"CB_MF", 5},  {u"CB_DOK", 6},  {u"CB_LDK", 14}};
    for (const auto& [s, n] : spalten) F.SetWert(String(s), GetVarFeld(n, r));
    for (int i = 1; i <= 10; ++i)
        F.SetWert(u"CB_M" + IntToStr(i), GetVarFeld(static_cast<Byte>(i <= 6 ? 7 + i : 25 + i), r));
    F.SetWert(String(u"RecSize"), IntToStr(r->CBLaenge + 23));
}
template <class R, int N>
void EineSpalte(void* buf, qkstring<N> R::*feld, const char16_t* spalte, TSqliteFelder& F, bool InBuffer) {
    auto* r = static_cast<R*>(buf);
    if (InBuffer)
        Setze(r->*feld, N, F.getWert(String(spalte)));
    else
        F.SetWert(String(spalte), Txt(r->*feld));
}
void ZuordnenNotiz(void*& b, TSqliteFelder& F, bool In, TSqLiteDriver&) { EineSpalte(b, &TCallNotiz::cnCall, u"cnCall", F, In); }
void ZuordnenCBKv2(void*& b, TSqliteFelder& F, bool In, TSqLiteDriver&) {
    EineSpalte(b, &TCallBuchN2000::cbCall, u"cbCall", F, In);
}
void ZuordnenHGKv2(void*& b, TSqliteFelder& F, bool In, TSqLiteDriver&) { EineSpalte(b, &CallKv2Dat::CALL, u"Call", F, In); }
void ZuordnenContLoc(void*& b, TSqliteFelder& F, bool In, TSqLiteDriver&) { EineSpalte(b, &TContCallLoc::Call, u"Call", F, In); }

std::vector<String> HGSpalten() {
    std::vector<String> v = {u"Call:string:KEY", u"CD_DIG:string:KEY", u"CD_AGCW:string:KEY", u"CD_EXCALL:string:KEY",
                             u"CD_Kennung:string:KEY", u"CD_MF:string:KEY", u"CD_DOK:string:KEY", u"CD_LDK:string:KEY"};
    for (int i = 1; i <= 10; ++i) v.push_back(u"CD_M" + IntToStr(i) + u":string:KEY");
    v.push_back(u"CD_GebDatum:string:KEY");
    v.push_back(u"Rec:BLOB:");
    return v;
}
std::vector<String> CBSpalten() {
    std::vector<String> v = {u"cbCall:string:KEY", u"CB_DIG:string:KEY", u"CB_AGCW:string:KEY", u"CB_EXCALL:string:KEY",
                             u"CB_NAME:string:KEY", u"CB_MF:string:KEY", u"CB_DOK:string:KEY", u"CB_LDK:string:KEY"};
    for (int i = 1; i <= 10; ++i) v.push_back(u"CB_M" + IntToStr(i) + u":string:KEY");
    v.push_back(u"Rec:BLOB:");
    return v;
}

void KeysHG(ToKeys& k) {
    k.add(10, true, u"Call");
    k.add(5, true, u"CD_DIG");
    k.add(5, true, u"CD_AGCW");
    k.add(10, true, u"CD_EXCALL");
    k.add(1, true, u"CD_Kennung");
    k.add(5, true, u"CD_MF", true);  // right-aligned: the MF numbers sort by value, "7" before "10"
    k.add(3, true, u"CD_DOK");
    for (int i = 1; i <= 6; ++i) k.add(10, true, u"CD_M" + IntToStr(i));
    k.add(10, true, u"CD_LDK");
    k.add(4, true, u"CD_GebDatum");
    for (int i = 7; i <= 10; ++i) k.add(10, true, u"CD_M" + IntToStr(i));
}
void KeysCB(ToKeys& k) {
    k.add(10, true, u"cbCall");
    k.add(6, true, u"CB_DIG");
    k.add(6, true, u"CB_AGCW");
    k.add(10, true, u"CB_EXCALL");
    k.add(20, true, u"CB_NAME");
    k.add(4, true, u"CB_MF", true);  // right-aligned, as the background list's MF key
    k.add(18, true, u"CB_DOK,cbCall");
    for (int i = 1; i <= 6; ++i) k.add(6, true, u"CB_M" + IntToStr(i));
    k.add(6, true, u"CB_LDK");
    for (int i = 7; i <= 10; ++i) k.add(6, true, u"CB_M" + IntToStr(i));
}

// Reads the call field of any kind's image.
String CallVon(enumCall typ, const void* rec) {
    switch (typ) {
        case eCallHG: case eCallHG2: case eCallHGUpd: return Txt(static_cast<const CallDat*>(rec)->CALL);
        case eCallCB: case eCallCB2: return Txt(static_cast<const TCallbuch*>(rec)->cbCALL);
        case eCallCBKv2: return Txt(static_cast<const TCallBuchN2000*>(rec)->cbCall);
        case eCallHGKv2: return Txt(static_cast<const CallKv2Dat*>(rec)->CALL);
        case eCallCBNotiz: return Txt(static_cast<const TCallNotiz*>(rec)->cnCall);
        case eCallContLoc: return Txt(static_cast<const TContCallLoc*>(rec)->Call);
    }
    return {};
}

}  // namespace

void InitDatCall() { InitDatFamilie(oDatCall); }
void DoneDatCall() { DoneDatFamilie(oDatCall); }

// ---------------------------------------------------------------- ToDatCall

// The order the kinds are opened in.
ToDatCall::ToDatCall()
    : ToDatFamilie({eCallHG, eCallHG2, eCallCB, eCallCB2, eCallCBKv2, eCallHGKv2, eCallContLoc, eCallCBNotiz},
                   &kv::detail::DistriktSchnellschliessen) {}

bool ToDatCall::OeffneArt(int k, TdbTreiber*& TreiberLocal, enumTreiberTyp TreiberTyp) {
    static const std::vector<String> hg = HGSpalten(), cb = CBSpalten();
    static const std::vector<String> notiz = {u"cnCall:string:KEY", u"Rec:BLOB:"};
    static const std::vector<String> cbKv2 = {u"cbCall:string:KEY", u"Rec:BLOB:"};
    static const std::vector<String> hgKv2 = {u"Call:string:KEY", u"Rec:BLOB:"};
    static const std::vector<String> ccl = {u"Call:string", u"Rec:BLOB:"};
    ToKeys keys;
    const String name = GetDatName(k);
    auto init = [&](Integer size, Integer varSize, const char16_t* ordner, Integer anzKey, FuncBuildKey f, bool netz,
                    enumTreiberTabelleGruppe gruppe, enumDBKonvertTyp konv, const std::vector<String>& sp,
                    FelderZuordnenProc z) {
        if (!Geteilt(k)) Geteilt(k) = new TdbTreiber();
        return initTreiber(TreiberTyp, Geteilt(k), size, varSize, name, kv::detail::DistriktOrdner(ordner) + name, anzKey, f,
                           netz, gruppe, konv, sp, z, TreiberLocal, nullptr, &keys, nullptr);
    };
    Byte r = 2;
    switch (k) {
        case eCallHG:
        case eCallHG2:
            KeysHG(keys);
            r = init(sizeof(CallDat), 23, u"DirDaten", 19, &KeyHG, true, eTreiberTabDaten,
                     k == eCallHG ? eTreiberKonvertStd : eTreiberKonvertNo, hg, &ZuordnenHG);
            break;
        case eCallCB:
        case eCallCB2:
            KeysCB(keys);
            r = init(sizeof(TCallbuch), 23, u"DirZuvuzev", 18, &KeyCB, true, eTreiberTabUserCalls,
                     k == eCallCB ? eTreiberKonvertStd : eTreiberKonvertNo, cb, &ZuordnenCB);
            break;
        case eCallCBNotiz:
            keys.add(10, true, u"cnCall");
            r = init(sizeof(TCallNotiz), sizeof(TCallNotiz), u"DirZuvuzev", 1, &KeyNotiz, false, eTreiberTabUserCalls,
                     eTreiberKonvertStd, notiz, &ZuordnenNotiz);
            break;
        case eCallCBKv2:
            keys.add(10, false, u"cbCall");
            for (Integer l : {6, 6, 10, 20, 4, 18, 6, 6, 6, 6, 6, 6}) keys.add(l, true, u"");
            r = init(sizeof(TCallBuchN2000), sizeof(TCallBuchN2000), u"DirImport", 13, &KeyCBKv2, false,
                     eTreiberTabUserImport, eTreiberKonvertStd, cbKv2,
                     &ZuordnenCBKv2);
            break;
        case eCallHGKv2:
            keys.add(10, false, u"Call");
            for (Integer l : {5, 5, 10, 1, 5, 3}) keys.add(l, true, u"");
            r = init(sizeof(CallKv2Dat), sizeof(CallKv2Dat), u"DirImport", 7, &KeyHGKv2, false, eTreiberTabUserImport,
                     eTreiberKonvertStd, hgKv2, &ZuordnenHGKv2);
            break;
        case eCallContLoc:
            keys.add(14, true, u"Call");
            r = init(sizeof(TContCallLoc), sizeof(TContCallLoc), u"DirContest", 1, &KeyContLoc, false, eTreiberTabContest,
                     eTreiberKonvertStd, ccl, &ZuordnenContLoc);
            break;
    }
    return r != 2;
}

void ToDatCall::KorrigiereArten(unsigned was, enumTreiberTyp TreiberTyp) {
    for (enumCall k : {eCallHG, eCallCB}) {
        if (!(was & CallSet(k))) continue;
        TdbCall db(k, TreiberTyp, eDBFlushNein);
        db.Korrektur();
    }
}

// ---------------------------------------------------------------- call caches

String CallCacheKey(const String& call) { return Strings().AnsiUpperCase(call); }

void CallCacheVergiss(enumCall Typ, const String& call) {
    const String key = CallCacheKey(call);
    if (Typ == eCallCB && CallCacheCB) {
        if (call.empty()) CallCacheCB->clear(); else CallCacheCB->erase(key);
    }
    if (Typ == eCallHG && CallCacheHG) {
        if (call.empty()) CallCacheHG->clear(); else CallCacheHG->erase(key);
    }
}

std::vector<String>& CallNamenKorrekturListe() {
    // Configured by the program; empty by default, so the repair changes nothing on its own.
    static std::vector<String> liste;
    return liste;
}

// ---------------------------------------------------------------- TdbCallBase

TdbCallBase::TdbCallBase(enumCall typ, enumTreiberTyp treiberTyp) : TdbFamilie(typ, treiberTyp), Typ(typ) {
    switch (Typ) {
        case eCallCB: case eCallCB2: Bilder(iRecCB, neuRecCB); break;
        case eCallCBNotiz: Bilder(iRecCBNotiz, neuRecCBNotiz); break;
        case eCallCBKv2: Bilder(iRecCBKv2, neuRecCBKv2); break;
        case eCallHGKv2: Bilder(iRecHGKv2, neuRecHGKv2); break;
        case eCallContLoc: Bilder(iRecContLoc, neuRecContLoc); break;
        default: Bilder(iRecHG, neuRecHG); break;
    }
}

Integer TdbCallBase::schreibLaenge() const {
    Integer l = 0;
    if (istHG()) l = neuRecHG.CDLaenge;
    else if (istCB()) l = neuRecCB.CBLaenge;
    else return 0;
    return 23 + std::clamp<Integer>(l, 0, kCallDatenLaenge);
}
String TdbCallBase::iRecCall() const { return CallVon(Typ, iRec().data()); }

// No record read: both images stay as they are.
void TdbCallBase::reload_(bool updateNeuRec, bool, bool erzwingen) {
    void* p = getPRec(erzwingen);
    if (!p) return;
    std::memcpy(iRec().data(), p, iRec().size());
    if (updateNeuRec) std::memcpy(neuRec().data(), iRec().data(), iRec().size());
}

String TdbCallBase::getHauptKeyStr() {
    return Strings().PadCut(iRecCall(), Typ == eCallContLoc ? 14 : 10, TreiberTyp == eTreiberIsam);
}

bool TdbCallBase::Add(enumDBAddTyp Fast) {
    if (!AddBild(Fast, schreibLaenge())) return false;
    CallCacheVergiss(Typ, CallVon(Typ, neuRec().data()));
    return true;
}

bool TdbCallBase::Change(enumDBChangeTyp Fast) {
    const String alt = iRecCall();
    if (!ChangeBild(Fast, schreibLaenge())) return false;
    CallCacheVergiss(Typ, alt);
    CallCacheVergiss(Typ, CallVon(Typ, neuRec().data()));
    return true;
}

bool TdbCallBase::Loesche() {
    const String call = iRecCall();
    const bool r = TdbBase::Loesche();
    if (r) CallCacheVergiss(Typ, call.empty() ? String(u" ") : call);
    return r;
}

void TdbCallBase::LeereTabelle(bool loeschen) {
    TdbBase::LeereTabelle(loeschen);
    CallCacheVergiss(Typ, {});
}

void TdbCallBase::Clear() { ClearBild(); }

String TdbCallBase::var(Byte hg, Byte cb) const {
    if (istHG() && hg) return GetVarFeld(hg, &neuRecHG);
    if (istCB() && cb) return GetVarFeld(cb, &neuRecCB);
    return {};
}
void TdbCallBase::setVar(Byte hg, Byte cb, const String& s) {
    if (istHG() && hg) SetVarFeld(hg, s, &neuRecHG);
    else if (istCB() && cb) SetVarFeld(cb, s, &neuRecCB);
}

String TdbCallBase::Call() const { return CallVon(Typ, neuRec().data()); }
void TdbCallBase::SetCall(const String& v) {
    const String s = Strings().AnsiUpperCase(v);
    switch (Typ) {
        case eCallCB: case eCallCB2: Setze(neuRecCB.cbCALL, 14, s); break;
        case eCallCBNotiz: Setze(neuRecCBNotiz.cnCall, 10, s); break;
        case eCallCBKv2: Setze(neuRecCBKv2.cbCall, 10, s); break;
        case eCallHGKv2: Setze(neuRecHGKv2.CALL, 10, s); break;
        case eCallContLoc: Setze(neuRecContLoc.Call, 14, s); break;
        default: Setze(neuRecHG.CALL, 14, s); break;
    }
}
String TdbCallBase::Loc() const {
    if (Typ == eCallCBKv2) return Txt(neuRecCBKv2.cbLOC);
    if (Typ == eCallContLoc) return Txt(neuRecContLoc.Loc);
    return var(10, 7);
}
void TdbCallBase::SetLoc(const String& s) {
    if (Typ == eCallCBKv2) Setze(neuRecCBKv2.cbLOC, 6, s);
    else if (Typ == eCallContLoc) Setze(neuRecContLoc.Loc, 6, s);
    else setVar(10, 7, s);
}
String TdbCallBase::DIG() const {
    if (Typ == eCallCBKv2) return Txt(neuRecCBKv2.cbDIG);
    if (Typ == eCallHGKv2) return Txt(neuRecHGKv2.DIGNr);
    return var(1, 1);
}
void TdbCallBase::SetDIG(const String& s) {
    if (Typ == eCallCBKv2) Setze(neuRecCBKv2.cbDIG, 6, s);
    else if (Typ == eCallHGKv2) Setze(neuRecHGKv2.DIGNr, 5, s);
    else setVar(1, 1, s);
}
String TdbCallBase::AGCW() const {
    if (Typ == eCallCBKv2) return Txt(neuRecCBKv2.cbAGCW);
    if (Typ == eCallHGKv2) return Txt(neuRecHGKv2.AGCWNr);
    return var(2, 2);
}
void TdbCallBase::SetAGCW(const String& s) {
    if (Typ == eCallCBKv2) Setze(neuRecCBKv2.cbAGCW, 6, s);
    else if (Typ == eCallHGKv2) Setze(neuRecHGKv2.AGCWNr, 5, s);
    else setVar(2, 2, s);
}
String TdbCallBase::ExCall() const {
    if (Typ == eCallCBKv2) return Txt(neuRecCBKv2.cbExCALL);
    if (Typ == eCallHGKv2) return Txt(neuRecHGKv2.EXCALL);
    return var(3, 3);
}
void TdbCallBase::SetExCall(const String& s) {
    if (Typ == eCallCBKv2) Setze(neuRecCBKv2.cbExCALL, 10, s);
    else if (Typ == eCallHGKv2) Setze(neuRecHGKv2.EXCALL, 9, s);
    else setVar(3, 3, s);
}
String TdbCallBase::Kennung() const {
    if (Typ == eCallHGKv2) return AnsiToString(std::string_view(&neuRecHGKv2.Kennung, 1));
    return var(4, 0);
}
void TdbCallBase::SetKennung(const String& s) {
    if (Typ == eCallHGKv2) {
        const AnsiString a = StringToAnsi(s);
        if (!a.empty()) neuRecHGKv2.Kennung = a[0];
    } else {
        setVar(4, 0, s);
    }
}
String TdbCallBase::Name() const {
    if (Typ == eCallCBKv2) return Txt(neuRecCBKv2.cbName);
    if (Typ == eCallHGKv2) return Txt(neuRecHGKv2.Name);
    return var(5, 4);
}
void TdbCallBase::SetName(const String& s) {
    if (Typ == eCallCBKv2) Setze(neuRecCBKv2.cbName, 20, s);
    else if (Typ == eCallHGKv2) Setze(neuRecHGKv2.Name, 20, s);
    else setVar(5, 4, s);
}
String TdbCallBase::MF() const {
    if (Typ == eCallCBKv2) return Txt(neuRecCBKv2.cbMFno);
    if (Typ == eCallHGKv2) return Txt(neuRecHGKv2.MFNr);
    return var(6, 5);
}
void TdbCallBase::SetMF(const String& s) {
    if (Typ == eCallCBKv2) Setze(neuRecCBKv2.cbMFno, 4, s);
    else if (Typ == eCallHGKv2) Setze(neuRecHGKv2.MFNr, 5, s);
    else setVar(6, 5, s);
}
String TdbCallBase::DOK() const {
    if (Typ == eCallCBKv2) return Txt(neuRecCBKv2.cbDOK8);
    if (Typ == eCallHGKv2) return Txt(neuRecHGKv2.DOK);
    return var(7, 6);
}
void TdbCallBase::SetDOK(const String& s) {
    if (Typ == eCallCBKv2) Setze(neuRecCBKv2.cbDOK8, 8, s);
    else if (Typ == eCallHGKv2) Setze(neuRecHGKv2.DOK, 5, s);
    else setVar(7, 6, s);
}
String TdbCallBase::GebDatum() const {
    const String s = var(11, 18);
    if (s == u"01.01.1600" || s == u"00.01.1600" || s == u"2000") return {};
    return s;
}
String TdbCallBase::M(int i) const {
    if (i < 1 || i > 10) return {};
    if (Typ == eCallCBKv2) {
        const qkstring10* m[] = {&neuRecCBKv2.cbM1, &neuRecCBKv2.cbM2, &neuRecCBKv2.cbM3,
                                 &neuRecCBKv2.cbM4, &neuRecCBKv2.cbM5, &neuRecCBKv2.cbM6};
        return i <= 6 ? Txt(*m[i - 1]) : String();
    }
    return var(static_cast<Byte>(i <= 6 ? 14 + i : 15 + i), static_cast<Byte>(i <= 6 ? 7 + i : 25 + i));
}
void TdbCallBase::SetM(int i, const String& s) {
    if (i < 1 || i > 10) return;
    if (Typ == eCallCBKv2) {
        qkstring10* m[] = {&neuRecCBKv2.cbM1, &neuRecCBKv2.cbM2, &neuRecCBKv2.cbM3,
                           &neuRecCBKv2.cbM4, &neuRecCBKv2.cbM5, &neuRecCBKv2.cbM6};
        if (i <= 6) Setze(*m[i - 1], 10, s);
        return;
    }
    setVar(static_cast<Byte>(i <= 6 ? 14 + i : 15 + i), static_cast<Byte>(i <= 6 ? 7 + i : 25 + i), s);
}
String TdbCallBase::QTH() const { return Typ == eCallCBKv2 ? Txt(neuRecCBKv2.cbQTH) : var(26, 15); }
void TdbCallBase::SetQTH(const String& s) {
    if (Typ == eCallCBKv2) Setze(neuRecCBKv2.cbQTH, 20, s);
    else setVar(26, 15, s);
}
String TdbCallBase::QSLvia() const { return Typ == eCallCBKv2 ? Txt(neuRecCBKv2._cbQSL_via) : var(0, 16); }
void TdbCallBase::SetQSLvia(const String& s) {
    if (Typ == eCallCBKv2) Setze(neuRecCBKv2._cbQSL_via, 10, s);
    else setVar(0, 16, s);
}
String TdbCallBase::CallBem() const { return Typ == eCallCBKv2 ? Txt(neuRecCBKv2.cbCallBem) : var(0, 17); }
void TdbCallBase::SetCallBem(const String& s) {
    if (Typ == eCallCBKv2) Setze(neuRecCBKv2.cbCallBem, 120, s);
    else setVar(0, 17, s);
}

String TdbCallBase::Notiz() const {
    if (Typ != eCallCBNotiz) return {};
    const Byte* b = neuRecCBNotiz.cnNote;  // cnAdresse follows directly
    String s;
    for (int i = 0; i < 283; ++i) {
        const Byte c = b[i];
        if (c == 0 || c == 26) break;
        s.push_back(static_cast<Char>(c));
    }
    return s;
}
void TdbCallBase::SetNotiz(const String& v) {
    if (Typ != eCallCBNotiz) return;
    const size_t n = std::min<size_t>(v.size(), sizeof neuRecCBNotiz.cnNote);
    for (size_t i = 0; i < n; ++i) neuRecCBNotiz.cnNote[i] = static_cast<Byte>(v[i] & 0xFF);
    if (n < sizeof neuRecCBNotiz.cnNote)
        neuRecCBNotiz.cnNote[n] = 26;
    else
        neuRecCBNotiz.cnAdresse = 26;
}

// ---------------------------------------------------------------- TdbCall

TdbCall::TdbCall(enumCall aTyp, enumTreiberTyp TreiberTyp, enumDBFlushMode f, const String&)
    : TdbCallBase(aTyp, TreiberTyp), flush(f) {}

bool TdbCall::FindeCall(const String& s, bool CacheErlaubt) {
    if (s.empty()) {
        ClearPrim();
        return false;
    }
    const bool cachebar = Typ == eCallCB || Typ == eCallHG;
    const String key = CallCacheKey(s);
    if (CallCacheAktiv && CacheErlaubt && cachebar) {
        if (Typ == eCallCB) {
            if (!CallCacheCB) CallCacheCB = std::make_unique<std::unordered_map<String, TCallbuch>>();
            if (auto it = CallCacheCB->find(key); it != CallCacheCB->end()) {
                ClearPrim();
                iRecCB = neuRecCB = it->second;
                ausCache = true;
                return true;
            }
        } else {
            if (!CallCacheHG) CallCacheHG = std::make_unique<std::unordered_map<String, CallDat>>();
            if (auto it = CallCacheHG->find(key); it != CallCacheHG->end()) {
                ClearPrim();
                iRecHG = neuRecHG = it->second;
                ausCache = true;
                return true;
            }
        }
    }
    ausCache = false;
    if (!getDB()) return false;
    const String was = TreiberTyp == eTreiberIsam ? Strings().PadCutUpcase(s, 10, true) : s;
    const bool r = mitBild(FindeSatz(was, 1, true, eDBLimit1, {}));
    if (!r) {
        // The record buffer is empty after a miss: so are both images.
        std::ranges::fill(iRec(), Byte{0});
        std::ranges::fill(neuRec(), Byte{0});
    }
    if (CallCacheAktiv && cachebar) {
        if (!r) {
            ClearPrim();
            if (Typ == eCallCB) Setze(iRecCB.cbCALL, 14, s);
            else Setze(iRecHG.CALL, 14, s);
        }
        if (Typ == eCallCB && CallCacheCB) CallCacheCB->try_emplace(key, iRecCB);
        if (Typ == eCallHG && CallCacheHG) CallCacheHG->try_emplace(key, iRecHG);
    }
    return r;
}

void TdbCall::cacheSetzen() {
    if (!CallCacheAktiv) return;
    if (Typ == eCallCB && CallCacheCB) (*CallCacheCB)[CallCacheKey(Trim(Call()))] = iRecCB;
    if (Typ == eCallHG && CallCacheHG) (*CallCacheHG)[CallCacheKey(Trim(Call()))] = iRecHG;
}

bool TdbCall::Add(enumDBAddTyp Fast) {
    if (!getDB() || Trim(Call()).empty()) return false;
    const auto alt = getFlushPrim();
    setFlushPrim(flush);
    const bool r = TdbCallBase::Add(Fast);
    setFlushPrim(alt);
    if (r) cacheSetzen();
    return r;
}

bool TdbCall::Change(enumDBChangeTyp Fast) {
    if (!getDB() || Trim(Call()).empty()) return false;
    if (ausCache) {
        // A cached image leaves the driver elsewhere: position it on the record first, so the
        // change cannot land on another record.
        const String c = Trim(iRecCall());
        if (c.empty() || !FindeSatz(TreiberTyp == eTreiberIsam ? Strings().PadCutUpcase(c, 10, true) : c, 1, false, eDBLimit1, {}))
            return false;
        ausCache = false;
    }
    const auto alt = getFlushPrim();
    setFlushPrim(flush);
    const bool r = TdbCallBase::Change(Fast);
    setFlushPrim(alt);
    if (r) cacheSetzen();
    return r;
}

bool TdbCall::copyFrom(TdbCallBase* d, enumDBcopyWie wie, bool schnell) {
    auto hg = [](const TdbCallBase* x) { return x->getTyp() == eCallHG || x->getTyp() == eCallHGUpd; };
    if (!d || !hg(this) || !hg(d)) return false;
    if (wie == eDBcopyAdd) Clear();
    neuRecHG = d->neuRecHG;
    if (wie == eDBcopyAdd) return Add(schnell ? eDBAddFast : eDBAddStd);
    if (wie == eDBcopyChange) return Change(eDBChangeFast);
    return true;
}

bool TdbCall::mitBild(bool gefunden) {
    // A driver without record images (the string-list driver) finds lines, not call records.
    if (!gefunden || getPRec(false)) return gefunden;
    std::ranges::fill(iRec(), Byte{0});
    std::ranges::fill(neuRec(), Byte{0});
    return false;
}

bool TdbCall::SearchCall(const String& s, enumDBSearch gleich) {
    return mitBild(SearchMitIndex(TreiberTyp == eTreiberIsam ? Strings().PadCut(s, 10, true) : s, 1, eDBLimit1, gleich, {}));
}

bool TdbCall::SearchGebDatum(const String& s, enumDBLimitTyp dbLimit, enumDBSearch gleich) {
    if (Typ != eCallHG) return false;
    return mitBild(SearchMitIndex(s, 15, dbLimit, gleich, {}));
}

// Clears the value of one column ("P56" in DOK, "EPC" in DIG) and its partner value when there are
// more than 30 such records; at most 5000 records per run. The values are bound parameters.
void TdbCall::werteKorrektur(const String& spalte, const String& wert, bool dokZuerst) {
    TSqLiteDriver* d = SqlTreiber();
    if (!d) return;
    d->SetZusatzParameter(u"kwert", TDBValue(wert));
    const bool viele = Zaehle(spalte + u"=:kwert", u"*") > 30;
    if (viele) {
        TCacheKlammer klammer(*this, true, true);
        Integer n = 0;
        bool ok = SearchMitIndex(String(), 1, eDBLimitAllErzwingen, eDBSearchAlle, u"(" + spalte + u"=:kwert)");
        while (ok && n < 5000) {
            const bool treffer = dokZuerst ? DOK() == u"P56" : DIG() == u"EPC";
            if (treffer) {
                if (dokZuerst) {
                    SetDOK({});
                    if (DIG() == u"EPC") SetDIG({});
                } else {
                    SetDIG({});
                    if (DOK() == u"P56") SetDOK({});
                }
                ++n;
                Change(eDBChangeFast);
            }
            ok = Naechste(true, true);
        }
    }
    d->LoescheZusatzParameter();
}

void TdbCall::Korrektur() {
    if (kv::detail::DistriktSchnellschliessen()) return;
    if (Typ != eCallHG && Typ != eCallCB) return;
    if (Typ == eCallHG) {
        for (const String& c : CallNamenKorrekturListe()) {
            if (FindeCall(c, false) && Name() == u"BLACKLIST") {
                SetName({});
                Change(eDBChangeFast);
            }
        }
    }
    const String p = Typ == eCallCB ? u"CB_" : u"CD_";
    werteKorrektur(p + u"DOK", u"P56", true);
    werteKorrektur(p + u"DIG", u"EPC", false);
}
