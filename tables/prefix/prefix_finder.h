// TdbPrefix: one prefix table object (record accessors on its edit image, look-ups by key) and
// the resolution of a call sign to its prefix, DXCC entity, zones and continent at a date.
#pragma once

#include "storage/table_types.h"
#include "tables/prefix/prefix_record.h"

#include <array>
#include <functional>
#include <memory>
#include <vector>

class TStringList;

class TdbPrefix {
public:
    explicit TdbPrefix(enumPrefix typ);
    TdbPrefix(enumPrefix typ, TPrefixDatenbank& db);
    ~TdbPrefix();
    TdbPrefix(const TdbPrefix&) = delete;
    TdbPrefix& operator=(const TdbPrefix&) = delete;

    enumPrefix GetTyp() const { return Typ; }
    TPrefixTabelle& Tabelle() const { return (*db_)[Typ]; }
    TPrefixDatenbank& Datenbank() const { return *db_; }

    // --- record (edit image neuRec, read image iRec)
    void Clear();
    bool Add(enumDBAddTyp Fast = eDBAddStd);
    bool Change(enumDBChangeTyp Fast = eDBChangeStd);
    bool Delete();

    String Prefix() const;
    void SetPrefix(const String& s);
    String Country() const;
    void SetCountry(const String& s);
    String Loc() const;
    void SetLoc(const String& s);
    String Continent() const;
    void SetContinent(const String& s);
    String ITU() const;
    void SetITU(const String& s);
    String WAZ() const;
    void SetWAZ(const String& s);
    String WAE() const;
    void SetWAE(const String& s);
    String Menue() const;
    void SetMenue(const String& s);
    String QSLBureau() const;
    void SetQSLBureau(const String& s);
    String Bemerk() const;
    void SetBemerk(const String& s);
    String DXCC() const;
    void SetDXCC(const String& s);
    String DXCC2() const;
    void SetDXCC2(const String& s);
    String DXCC3() const;
    void SetDXCC3(const String& s);
    String wiePref() const;
    void SetwiePref(const String& s);
    Integer seit() const;
    void SetSeit(Integer d);
    Integer bis() const;
    void SetBis(Integer d);
    Integer DXCC2bis() const;
    void SetDXCC2Bis(Integer d);
    Integer DXCC3bis() const;
    void SetDXCC3Bis(Integer d);
    Char VonChar() const;
    void SetVonChar(Char c);
    Char IstPref() const;
    void SetIstPref(Char c);
    Char Sel() const;
    void SetSel(Char c);
    bool InOff() const;
    void SetInOff(bool b);
    Integer ADIFNr() const;
    void SetADIFNr(Integer i);
    Integer autore() const;
    void setAutore(Integer i);
    // map label positions and entity colours
    Integer Nummer() const;
    Integer PosOffsetX() const;
    void SetPosOffsetX(Integer i);
    Integer PosOffsetY() const;
    void SetPosOffsetY(Integer i);
    Integer Groesse() const;
    void SetGroesse(Integer i);
    double Long() const;
    void SetLong(double d);
    double Lat() const;
    void SetLat(double d);
    Byte Farbe() const;
    void SetFarbe(Byte b);

    // --- whole records
    void SetRecPrefixP(const TPrefix& r);
    void SetRecPrefixES(const TPrefix& r);
    void SetRecPrefixCty(const TPrefix& r);
    const TPrefix& GetRecPrefix() const { return neuRec; }
    TPrefix GetRecToPrefix() const;
    void CopyToEig(TdbPrefix& dbPrefixEig) const;
    void CopyFromEig(const TdbPrefix& dbPrefixEig);
    void CopyFromCty(const TdbPrefix& dbPrefixCty);

    // --- walking
    bool Erste(enumPrefixKey key);
    // The next row of the last search or Erste in key order (within its condition).
    bool Naechste();

    // --- look-ups
    bool FindeAutore(Integer i);
    // Key 1 of the kind with the value unchanged (prefix; autore of positions; Nr of colours).
    bool FindeNr(const String& s);
    bool FindeNr(Integer i);
    bool SearchADIF(Integer i);
    bool SearchUPrefixPrim(const String& pref, enumDBLimitTyp dbLimit, enumDBSearch gleich);
    bool SearchWiePref(const String& wiepref, enumDBLimitTyp dbLimit, enumDBSearch gleich);
    bool FindeADIF(Integer i);
    bool FindePrefixMenue(const String& prefix, const String& menue);
    bool FindeDXCCPrefix(const String& dxcc, const String& prefix);
    bool FindeCtyPrefix(const String& Call, Integer datum, Integer seit);
    bool FindeWAEPrim(const String& wae);
    bool SearchWAEPrim(const String& wae, enumDBLimitTyp dbLimit, enumDBSearch gleich);
    bool FindePrefixPrim(const String& pref);
    bool SearchPrefixPrim(const String& pref, enumDBLimitTyp dbLimit, bool auchnachfolgende, enumDBSearch gleich);
    bool SearchDXCC(const String& dxcc, enumDBLimitTyp dbLimit, enumDBSearch gleich);
    bool FindeHauptDXCC(const String& dxcc);
    bool SearchHauptDXCC(const String& dxcc, enumDBLimitTyp dbLimit, enumDBSearch gleich);
    bool FindeCountry(const String& country, bool genau);
    bool SearchCountry(const String& country);
    bool SearchPrefixMenue(const String& prefix, const String& menue, enumDBLimitTyp dbLimit, enumDBSearch gleich);
    // Rows whose DXCC is empty, in prefix order.
    bool SearchOhneDXCC();
    // Marks the main entries "FK/C", "GM/SH" and "GM/SC" (sel "H") in the prefix list.
    void KorrekturPrefixDateiKV();
    bool IstDeleted() const;

    // --- resolution (results 0 found, 1 not found, 2 found but not valid at the date)
    Byte FindePrefix(const String& Call, Integer Datum, const TPrefixQSO* qso, bool& MMenue, TdbPrefix* dbPrefixEig,
                     TdbPrefix* dbPrefixSpec, TdbPrefix* dbPrefixCty, Byte MitEigSpec);
    Byte FindePrefixHeute(const String& Call, bool Menue, TdbPrefix* dbPrefixEig, TdbPrefix* dbPrefixSpec,
                          TdbPrefix* dbPrefixCty, Byte MitEigSpec);
    Char FindePrefixEigSpec(const String& Call, Integer Datum, TdbPrefix* dbPrefixEig, TdbPrefix* dbPrefixSpec,
                            TdbPrefix* dbPrefixCty, Byte MitEigSpec);
    Byte FindeDXCC(const String& aDXCC, bool CacheErlaubt);
    void GetPref(Integer Dat);
    String GetPrefDXCC(Integer Dat);
    bool FindeWAE(const String& wae);

    // --- caches
    void InitPrefixCache(bool i);
    String _FindeADIFNr(const String& amDXCC);
    String _FindeADIFNrCache(const String& amDXCC);
    String FindeCountryCache(const String& amDXCC);
    void ClearLast();
    Integer cache0 = 0, cache1 = 0, cache3 = 0;

    // --- repair and QSL bureau
    // Renames retired DXCC codes in own, special and position tables of old record files.
    // Answers false when a row could not be written (the pass then stops).
    bool Korrektur();
    String GetQSLBureau(const String& acall, String& aqslvia, const String& adxcc, bool FuerSortierung,
                        TdbPrefix* dbPrefixEig, TdbPrefix* dbPrefixSpec);


private:
    bool Lade(Integer pos);
    // Search on a key: the first row (key order) from the value; `gleich` decides the condition
    // the walk keeps with Naechste.
    bool Suche(enumPrefixKey key, const String& a, const String& b, bool zweiTeile, enumDBSearch gleich,
               std::function<bool(const TPrefix&)> extra = {}, bool beginntMit = false);
    bool Finde(enumPrefixKey key, const String& a, const String& b, bool zweiTeile,
               std::function<bool(const TPrefix&)> extra = {});
    bool PruefePrefix(String cand, Char& ch, bool dxccModus);
    Byte FindePrefixKuerzend(const String& Call, Integer Datum, Byte& zk, Byte& zt, const TPrefixQSO* qso, bool& menue,
                             bool datumVorgabe);
    Byte PruefeTreffer(const String& K0, String& Call, Integer Datum, Byte& zk, Byte& zt, const TPrefixQSO* qso,
                       bool& menue, bool umgeleitet, bool datumVorgabe);
    bool WaehleMenue(Integer Datum, bool datumVorgabe);
    bool EigMatch(TdbPrefix& t, const String& Call);
    TdbPrefix& Intern(std::unique_ptr<TdbPrefix>& p, enumPrefix typ);
    void PruefeCacheStand();
    String FindeCachePrim(const String& amDXCC, bool land);

    enumPrefix Typ;
    TPrefixDatenbank* db_;
    TPrefix iRec, neuRec;
    bool hatZeile_ = false;

    // walk state: key order, position, the key condition (ends the walk) and the extra
    // condition (skips rows)
    enumPrefixKey walkKey_ = enumPrefixKey::Prefix;
    Integer walkPos_ = -1;
    enum class TWalkBed : Byte { Keine, Gleich, Beginnt };
    TWalkBed walkBed_ = TWalkBed::Keine;
    bool walkZweiTeile_ = false;
    String walkA_, walkB_;
    std::function<bool(const TPrefix&)> walkExtra_;
    bool ImWalk(const TPrefix& r) const;

    // one-entry memo
    String LastFkt, LastCall, LastPrefix, LastMenue, LastDXCC;
    Integer LastDatum = 0;
    Byte LastEigSpec = 0;
    bool LastPMenue = false;
    Byte LastResultI = 0;
    bool LastResultB = false;
    UInt64 lastStand_ = 0;

    // sorted prefix list
    std::unique_ptr<std::vector<String>> tscache;
    Integer cachedummy = 0;
    UInt64 tscacheStand_ = 0;

    // per-object caches
    String cacheadifdxcc, cacheadifnr, cachecountrydxcc, cachecountryname;
    bool cacheadifGueltig_ = false, cachecountryGueltig_ = false;
    UInt64 objCacheStand_ = 0;

    std::array<String, 4> qsoTexte_;  // call, name, QTH, DXCC of the QSO being resolved
    std::unique_ptr<TdbPrefix> dbInternEig, dbInternSpecial, dbInternCty;
};
