// The award rule tables: the layout object ToDatDipRegel with the supplied rules "KVDIPRKV"
// ("diplom.db") and the own rules "KVDIPREI" ("userdiplom.db"), the record class TdbDipRegelBase
// and TdbDipRegel with its finders, the walk over one filter's rules and the saving that compacts
// the condition lists. Everything runs on the UI thread.
#pragma once

#include "awards/tables/dip_records.h"
#include "storage/table_family.h"

enum enumDipRegel { eDipRegelKV = 0, eDipRegelEig = 1 };
using enumsetDipRegel = unsigned;
constexpr enumsetDipRegel DipRegelSet(enumDipRegel k) { return 1u << k; }

class ToDatDipRegel : public ToDatFamilie<2> {
public:
    ToDatDipRegel();
    static String GetDatName(int was);

protected:
    bool OeffneArt(int k, TdbTreiber*& TreiberLocal, enumTreiberTyp TreiberTyp) override;
};

extern ToDatDipRegel* oDatDipRegel;
void InitDatDipRegel();
void DoneDatDipRegel();

class TdbDipRegelBase : public TdbFamilie<ToDatDipRegel, oDatDipRegel> {
public:
    TdbDipRegelBase(enumDipRegel Typ, enumTreiberTyp TreiberTyp);

    String getHauptKeyStr() override;
    Byte getHauptKeyNr() override { return 1; }
    void reload_(bool updateNeuRec, bool updateIRec, bool erzwingen) override;

    bool Add(enumDBAddTyp Fast);
    bool Change(enumDBChangeTyp Fast);
    void Clear();
    enumDipRegel GetTyp() const { return Typ; }
    void setRec(const TRegel& r) { neuRecRegel = r; }
    const TRegel& getRec() const { return neuRecRegel; }
    Integer getAutore() const { return neuRecRegel.autore; }

    String Name() const;
    String CWort() const;
    String CWortTemp() const;
    String CNr() const;
    void setName(const String& s);
    void setCWort(const String& s);
    void setCWortTemp(const String& s);
    void setCNr(const String& s);
    Integer RefFilter() const { return neuRecRegel.RefFilter; }
    Integer RefRegel() const { return neuRecRegel.RefRegel; }
    Integer BAnzahl() const { return neuRecRegel.BAnzahl; }
    Integer BFeldNr() const { return neuRecRegel.BFeldNr; }
    Integer CFeldNr() const { return neuRecRegel.CFeldNr; }
    Integer AAnzahl() const { return neuRecRegel.AAnzahl; }
    Integer RBlockGroesse() const { return neuRecRegel.RBlockGroesse; }
    Byte stoperfuellt() const { return neuRecRegel.stoperfuellt; }
    void setRefFilter(Integer i) { neuRecRegel.RefFilter = i; }
    void setRefRegel(Integer i) { neuRecRegel.RefRegel = i; }
    void setBAnzahl(Integer i) { neuRecRegel.BAnzahl = i; }
    void setBFeldNr(Integer i) { neuRecRegel.BFeldNr = i; }
    void setCFeldNr(Integer i) { neuRecRegel.CFeldNr = i; }
    void setAAnzahl(Integer i) { neuRecRegel.AAnzahl = i; }
    void setRBlockGroesse(Integer i) { neuRecRegel.RBlockGroesse = i; }
    void setstoperfuellt(Byte b) { neuRecRegel.stoperfuellt = b; }
    Char RegelTyp() const;
    void setRegelTyp(Char c);

    static Integer lowAEinzelAnz() { return 1; }
    static Integer highAEinzelAnz() { return 14; }
    // Index 1 to 14 (AEinzelAnz) and 1 to 5 (ErfuelltAnzahl); outside, get answers 0 and set
    // does nothing.
    Integer getAEinzelAnz(Integer index) const;
    void setAEinzelAnz(Integer index, Integer i);
    Integer getErfuelltAnzahl(Integer index) const;
    void setErfuelltAnzahl(Integer index, Integer i);
    void clearErfuelltAnzahl();

    static Integer getLowRB() { return 1; }
    static Integer _getHighRB() { return kListenMax; }
    recPHListE getRB(Integer index) const;
    void setRB(Integer index, const recPHListE& r);
    void clearRB(Integer index);

    enumDipRegel Typ;
    TRegel iRecRegel{}, neuRecRegel{};
};

class TdbDipRegel : public TdbDipRegelBase {
public:
    TdbDipRegel(enumDipRegel Typ, enumTreiberTyp TreiberTyp) : TdbDipRegelBase(Typ, TreiberTyp) {}

    bool FindeNr(Integer i);
    // Rule Nr of filter RefFilter.
    bool FindeFilter(Integer RefFilter, Integer Nr);
    // The first rule of filter RefFilter; the walk goes on with Naechste while RefFilter stays.
    bool SearchFilter(Integer RefFilter, enumDBLimitTyp dbLimit, enumDBSearch gleich);
    // Compacts the condition lists and writes the rule; a new rule's number is getAutore.
    bool SpeicherRegel(bool neu, bool fast);

    bool GetRegelBedRec(recPHListE& r, Byte kennz) const { return kv::detail::HoleListe(neuRecRegel, r, kennz); }
    void SetRegelBedRec(const recPHListE& r) { kv::detail::SetzeListe(neuRecRegel, r); }
    void LoescheRegelBedRec(Byte kennz) { kv::detail::LoescheListe(neuRecRegel, kennz); }

    // Deletes every rule of filter RefFilter in one statement (the number a bound value).
    bool LoescheVonFilter(Integer RefFilter);
};
