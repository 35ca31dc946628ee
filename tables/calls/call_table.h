// The call tables: the layout object ToDatCall (background data, call list, notes, contest
// call-to-locator list and the older generations), the record object TdbCallBase with one
// accessor pair per field, and the look-up class TdbCall with the program-wide call caches.
#pragma once

#include "storage/dat_base.h"
#include "storage/db_base.h"
#include "storage/db_treiber.h"
#include "storage/table_family.h"
#include "tables/calls/call_records.h"

#include <memory>
#include <unordered_map>
#include <vector>

// The kinds up to eCallContLoc have tables; eCallHGUpd opens nothing.
class ToDatCall : public ToDatFamilie<eCallContLoc + 1> {
public:
    ToDatCall();
    static String GetDatName(int was) { return CallDatName(was); }
    using ToDatFamilie::Korrektur;
    void Korrektur(enumDBKorrektur eK, enumsetCall was, enumTreiberTyp TreiberTyp, TdbTreiber*) {
        Korrektur(eK, unsigned{was}, TreiberTyp);
    }

    TdbTreiber*& dbTreiberCall = Geteilt(eCallHG);  // the shared driver of the background data

protected:
    bool OeffneArt(int k, TdbTreiber*& TreiberLocal, enumTreiberTyp TreiberTyp) override;
    void KorrigiereArten(unsigned was, enumTreiberTyp TreiberTyp) override;
};

extern ToDatCall* oDatCall;
void InitDatCall();
void DoneDatCall();

class TdbCallBase : public TdbFamilie<ToDatCall, oDatCall> {
public:
    TdbCallBase(enumCall Typ, enumTreiberTyp TreiberTyp);

    void reload_(bool updateNeuRec, bool updateIRec, bool erzwingen) override;
    String getHauptKeyStr() override;
    Byte getHauptKeyNr() override { return 1; }
    virtual bool Change(enumDBChangeTyp Fast);
    virtual bool Add(enumDBAddTyp Fast);
    // Writes that bypass Add and Change drop the cached images they may make stale.
    bool Loesche() override;
    void LeereTabelle(bool loeschen) override;
    void Clear();
    enumCall getTyp() const { return Typ; }

    String Call() const;
    void SetCall(const String& s);
    String Loc() const;
    void SetLoc(const String& s);
    Integer Loc1() const { return 0; }
    String DIG() const;
    void SetDIG(const String& s);
    String AGCW() const;
    void SetAGCW(const String& s);
    String ExCall() const;
    void SetExCall(const String& s);
    String Kennung() const;
    void SetKennung(const String& s);
    String Name() const;
    void SetName(const String& s);
    String MF() const;
    void SetMF(const String& s);
    String DOK() const;
    void SetDOK(const String& s);
    String ExCall2() const { return var(8, 0); }
    void SetExCall2(const String& s) { setVar(8, 0, s); }
    String ExCall3() const { return var(9, 0); }
    void SetExCall3(const String& s) { setVar(9, 0, s); }
    String GebDatum() const;
    void SetGebDatum(const String& s) { setVar(11, 18, s); }
    String EMailwww() const { return var(12, 19); }
    void SetEMailwww(const String& s) { setVar(12, 19, s); }
    String Mitglied() const { return var(13, 20); }
    void SetMitglied(const String& s) { setVar(13, 20, s); }
    String GebJahr() const { return var(14, 21); }
    void SetGebJahr(const String& s) { setVar(14, 21, s); }
    // Member numbers 1 to 10.
    String M(int i) const;
    void SetM(int i, const String& s);
    String M1() const { return M(1); }
    String M2() const { return M(2); }
    String M3() const { return M(3); }
    String M4() const { return M(4); }
    String M5() const { return M(5); }
    String M6() const { return M(6); }
    String M7() const { return M(7); }
    String M8() const { return M(8); }
    String M9() const { return M(9); }
    String M10() const { return M(10); }
    void SetM1(const String& s) { SetM(1, s); }
    void SetM2(const String& s) { SetM(2, s); }
    void SetM3(const String& s) { SetM(3, s); }
    void SetM4(const String& s) { SetM(4, s); }
    void SetM5(const String& s) { SetM(5, s); }
    void SetM6(const String& s) { SetM(6, s); }
    void SetM7(const String& s) { SetM(7, s); }
    void SetM8(const String& s) { SetM(8, s); }
    void SetM9(const String& s) { SetM(9, s); }
    void SetM10(const String& s) { SetM(10, s); }
    String LDK() const { return var(21, 14); }
    void SetLDK(const String& s) { setVar(21, 14, s); }
    String QTH() const;
    void SetQTH(const String& s);
    String QSLvia() const;
    void SetQSLvia(const String& s);
    String CallBem() const;
    void SetCallBem(const String& s);
    // Other operators 1 to 10 of the call list.
    String Op(int i) const { return i >= 1 && i <= 10 ? var(0, static_cast<Byte>(21 + i)) : String(); }
    void SetOp(int i, const String& s) {
        if (i >= 1 && i <= 10) setVar(0, static_cast<Byte>(21 + i), s);
    }
    String Op1() const { return Op(1); }
    void SetOp1(const String& s) { SetOp(1, s); }
    String Op2() const { return Op(2); }
    void SetOp2(const String& s) { SetOp(2, s); }
    String Op3() const { return Op(3); }
    void SetOp3(const String& s) { SetOp(3, s); }
    String Op4() const { return Op(4); }
    void SetOp4(const String& s) { SetOp(4, s); }
    String Op5() const { return Op(5); }
    void SetOp5(const String& s) { SetOp(5, s); }
    String Op6() const { return Op(6); }
    void SetOp6(const String& s) { SetOp(6, s); }
    String Op7() const { return Op(7); }
    void SetOp7(const String& s) { SetOp(7, s); }
    String Op8() const { return Op(8); }
    void SetOp8(const String& s) { SetOp(8, s); }
    String Op9() const { return Op(9); }
    void SetOp9(const String& s) { SetOp(9, s); }
    String Op10() const { return Op(10); }
    void SetOp10(const String& s) { SetOp(10, s); }
    String USStaat() const { return var(27, 36); }
    void SetUSStaat(const String& s) { setVar(27, 36, s); }
    String USCounty() const { return var(28, 37); }
    void SetUSCounty(const String& s) { setVar(28, 37, s); }
    String Zeitzone() const { return var(29, 0); }
    void SetZeitzone(const String& s) { setVar(29, 0, s); }
    String IOTA() const { return var(0, 38); }
    void SetIOTA(const String& s) { setVar(0, 38, s); }
    String ITU() const { return var(0, 39); }
    void SetITU(const String& s) { setVar(0, 39, s); }
    String CQ() const { return var(0, 40); }
    void SetCQ(const String& s) { setVar(0, 40, s); }
    String DatenDatum() const { return var(0, 41); }
    void SetDatenDatum(const String& s) { setVar(0, 41, s); }
    String EMail() const { return var(0, 42); }
    void SetEMail(const String& s) { setVar(0, 42, s); }
    String Notiz() const;
    void SetNotiz(const String& s);

    enumCall Typ;
    TCallBuchN2000 iRecCBKv2{};
    TCallbuch iRecCB{};
    TCallNotiz iRecCBNotiz{};
    CallKv2Dat iRecHGKv2{};
    TContCallLoc iRecContLoc{};
    CallKv2Dat neuRecHGKv2{};
    TContCallLoc neuRecContLoc{};
    CallDat iRecHG{};
    TCallBuchN2000 neuRecCBKv2{};
    TCallbuch neuRecCB{};
    TCallNotiz neuRecCBNotiz{};
    CallDat neuRecHG{};

protected:
    bool istHG() const { return Typ == eCallHG || Typ == eCallHG2 || Typ == eCallHGUpd; }
    bool istCB() const { return Typ == eCallCB || Typ == eCallCB2; }
    Integer schreibLaenge() const;
    String iRecCall() const;
    // Field hg of the background kinds or cb of the call-list kinds; 0 where the kind has none.
    String var(Byte hg, Byte cb) const;
    void setVar(Byte hg, Byte cb, const String& s);
};

// Program-wide state of the call look-up (UI thread only).
extern bool CallCacheAktiv;
extern std::unique_ptr<std::unordered_map<String, TCallbuch>> CallCacheCB;
extern std::unique_ptr<std::unordered_map<String, CallDat>> CallCacheHG;
// The cache key of a call: the whole call, upper case.
String CallCacheKey(const String& call);
// Drops the cached image of a call of kind eCallCB or eCallHG (all images for an empty call).
void CallCacheVergiss(enumCall Typ, const String& call);

// Calls whose background name "BLACKLIST" the repair clears.
std::vector<String>& CallNamenKorrekturListe();

class TdbCall : public TdbCallBase {
public:
    TdbCall(enumCall aTyp, enumTreiberTyp TreiberTyp, enumDBFlushMode flush, const String& Version = {});

    bool FindeCall(const String& s, bool CacheErlaubt);
    bool Add(enumDBAddTyp Fast) override;
    bool Change(enumDBChangeTyp Fast) override;
    bool copyFrom(TdbCallBase* d, enumDBcopyWie wie, bool schnell);
    bool SearchCall(const String& s, enumDBSearch gleich);
    bool SearchGebDatum(const String& s, enumDBLimitTyp dbLimit, enumDBSearch gleich);
    bool FindeAutore(Integer) { return false; }
    void Korrektur();

    enumDBFlushMode flush;

private:
    // True while the images came from the cache: the driver is then not on the record.
    bool ausCache = false;
    // The look-up's result, false with empty images when the hit brought no record image.
    bool mitBild(bool gefunden);
    void cacheSetzen();
    void werteKorrektur(const String& spalteHaupt, const String& wertHaupt, bool dokZuerst);
};
