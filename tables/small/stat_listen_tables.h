// The tables of the own statistic lists: the list definitions "KV6STATL" (second statistics
// database, kept between runs), the result lines of an evaluated list "KVSTATT" and the value set
// "KV6SPTMP" (both in the in-memory database, gone with the program). ToDatStatListe and
// ToDatSpecTemp are their layouts, TdbStatListeBase and TdbSpecTempBase the record classes; the
// logic classes sit with the statistics. Everything runs on the UI thread.
#pragma once

#include "foundation/qkstring.h"
#include "platform/rtl/types.h"
#include "storage/table_family.h"

#include <cstddef>
#include <cstdint>

// The older 194-byte list format "KVSTATL" is used by nothing and is not served.
enum enumStatListe : Byte { eStatListe = 0, eStatListeKv2 = 1, eStatListeTemp = 2 };
using enumsetStatListe = Byte;  // bit n = kind n
constexpr enumsetStatListe StatListeSet(enumStatListe e) { return enumsetStatListe(1u << e); }

// Width of an entity's identifier in a result line and of a value of the value set: the longest
// field value the lists evaluate stays whole (two values that agree in their first characters are
// two entities).
constexpr int kStatWertLaenge = 40;

#pragma pack(push, 1)
struct TStatListe {
    std::int32_t dele;
    qkstring50 Name;
    char ListTyp;
    Byte Baender[100];  // band i at 55 + i
    Byte Modi[100];     // mode i at 155 + i
    Byte BandOben;
    Byte StatName;
    Byte _StatNameL;
    Byte EintragCall;
    Byte EintragDatum;
    Byte nurBestaetigt;
    char WorkedChar;
    char ConfirmedChar;
    char NullChar;
    Byte EintragBreite;
    Byte _EintragHoehe;
    Byte AuchLeere;
    Byte AlleModi;
    char Schriftgrad;
    Byte Gitter;
    Byte deleted;
    Byte ninoff;
    std::int16_t spalten[100];  // element n at 271 + 2n
    Byte EntfBeam;
    Byte nurnichtgearbeitet;
    Byte nurnichtbestaetigt;
    float locumkreis;
    qkstring10 StatBestaetigtZeichen;
    Byte allebaender;
    Byte templ;
    qkstring2 state;
    Byte dummy[78];
};
struct TStatTemp {
    std::int32_t dele;
    qkstring<kStatWertLaenge> Stat;
    qkstring255 Zeile1, Zeile2, Zeile3, Zeile4;
    Byte del;
    qkstring6 DXCC;
};
struct TSpecTemp {
    std::int32_t dele;
    qkstring<kStatWertLaenge> Wert;
    Byte dummy[10];
};
#pragma pack(pop)
static_assert(sizeof(TStatListe) == 574 && offsetof(TStatListe, Name) == 4 && offsetof(TStatListe, ListTyp) == 55 &&
              offsetof(TStatListe, Baender) == 56 && offsetof(TStatListe, Modi) == 156 &&
              offsetof(TStatListe, BandOben) == 256 && offsetof(TStatListe, EintragBreite) == 265 &&
              offsetof(TStatListe, deleted) == 271 && offsetof(TStatListe, spalten) == 273 &&
              offsetof(TStatListe, EntfBeam) == 473 && offsetof(TStatListe, locumkreis) == 476 &&
              offsetof(TStatListe, StatBestaetigtZeichen) == 480 && offsetof(TStatListe, allebaender) == 491 &&
              offsetof(TStatListe, templ) == 492 && offsetof(TStatListe, state) == 493);

class ToDatStatListe : public ToDatFamilie<3> {
public:
    ToDatStatListe();
    // "KV6STATL", "KVSTATL" or "KVSTATT".
    static String GetDatName(int was);

protected:
    bool OeffneArt(int k, TdbTreiber*& TreiberLocal, enumTreiberTyp TreiberTyp) override;
    void KorrigiereArten(unsigned was, enumTreiberTyp TreiberTyp) override;
};

extern ToDatStatListe* oDatStatListe;
void InitDatStatListe();
void DoneDatStatListe();

class TdbStatListeBase : public TdbFamilie<ToDatStatListe, oDatStatListe> {
public:
    // eStatListeKv2 is not served: such an object has no driver.
    TdbStatListeBase(enumStatListe Typ, enumTreiberTyp TreiberTyp);

    String getHauptKeyStr() override;
    Byte getHauptKeyNr() override { return 1; }

    // Re-finds the stored row by its main key and writes the edit image over it.
    bool Change();
    bool Add(enumDBAddTyp e);
    void Clear();
    enumStatListe GetTyp() const { return Typ; }

    // Accessors of the edit image; on a record type without the field the getter answers empty,
    // false, 0 or character 0 and the setter does nothing.
    Char ListTyp() const;
    void SetListTyp(Char c);
    String Name() const;
    void SetName(const String& s);
    bool getBaender(Integer i) const;
    void setBaender(Integer i, bool b);
    bool getModi(Integer i) const;
    void setModi(Integer i, bool b);
    Byte lowBaender() const { return istListe() ? 1 : 0; }
    Byte highBaender() const { return istListe() ? 100 : 0; }
    Byte lowModi() const { return istListe() ? 1 : 0; }
    Byte highModi() const { return istListe() ? 100 : 0; }
    bool bandoben() const;
    void setBandoben(bool b);
    bool statname() const;
    void setStatname(bool b);
    bool EintragCall() const;
    void setEintragCall(bool b);
    bool EintragDatum() const;
    void setEintragDatum(bool b);
    bool nurBestaetigteQSO() const;
    void setNurBestaetigteQSO(bool b);
    bool AuchLeere() const;
    void setAuchLeere(bool b);
    bool alleModi() const;
    void setAlleModi(bool b);
    bool alleBaender() const;
    void setAlleBaender(bool b);
    bool Gitter() const;
    void setGitter(bool b);
    bool auchdeleted() const;
    void setAuchdeleted(bool b);
    bool EntfBeam() const;
    void setEntfBeam(bool b);
    Char WorkedChar() const;
    void setWorkedChar(Char c);
    Char ConfirmedChar() const;
    void setConfirmedChar(Char c);
    Char NullChar() const;
    void setNullChar(Char c);
    Char SchriftGrad() const;
    void setSchriftGrad(Char c);
    Byte EintragBreite() const;
    void setEintragBreite(Byte b);
    Integer getSpalten(Integer n) const;
    void setSpalten_(Integer n, Integer w);
    void ClearSpalten();
    bool nurnichtgearbeitet() const;
    void setNurnichtgearbeitet(bool b);
    bool nurNichtBestaetigt() const;
    void setNurNichtBestaetigt(bool b);
    bool Template() const;
    void setTemplate(bool b);
    double LocUmkreis() const;
    void setLocUmkreis(double d);
    String State() const;
    void setState(const String& s);
    String StatBestaetigtZeichen() const;
    void SetStatBestaetigtZeichen(const String& s);
    // Result lines.
    String Stat() const;
    void SetStat(const String& s);
    // Up to 1020 characters in four parts of 255; more is dropped.
    String Zeile() const;
    void SetZeile(const String& s);
    void SetStatNameS(const String& s);
    String DXCC() const;
    void SetDXCC(const String& s);
    bool Del() const;
    void setDel(bool b);

    TStatListe iRecStatListe{}, neuRecStatListe{};
    TStatTemp iRecStatListeTemp{}, neuRecStatListeTemp{};

protected:
    // Exact find of a definition: kind letter and name as they stand (letter case counts).
    bool FindeListe(Char typ, const String& name, bool updateNeuRec);
    bool istListe() const { return Typ == eStatListe; }
    bool istTemp() const { return Typ == eStatListeTemp; }
    enumStatListe Typ;
};

// The value set "KV6SPTMP": distinct texts, each once.
enum enumSpecTemp : Byte { eSpecTemp = 0 };

class ToDatSpecTemp : public ToDatFamilie<1> {
public:
    ToDatSpecTemp();
    static String GetDatName(int was) { return was == eSpecTemp ? String(u"KV6SPTMP") : String(); }

protected:
    bool OeffneArt(int k, TdbTreiber*& TreiberLocal, enumTreiberTyp TreiberTyp) override;
};

extern ToDatSpecTemp* oDatSpecTemp;
void InitDatSpecTemp();
void DoneDatSpecTemp();

class TdbSpecTempBase : public TdbFamilie<ToDatSpecTemp, oDatSpecTemp> {
public:
    explicit TdbSpecTempBase(enumTreiberTyp TreiberTyp);

    String getHauptKeyStr() override;
    Byte getHauptKeyNr() override { return 1; }

    bool Change(enumDBChangeTyp Fast);
    bool Add(enumDBAddTyp Fast);
    void Clear();
    enumSpecTemp GetTyp() const { return eSpecTemp; }
    String Wert() const;
    void setWert(const String& s);

    TSpecTemp iRecSpecTemp{}, neuRecSpecTemp{};

protected:
    // Exact find of a value, letter case kept.
    bool FindeWertPrim(const String& s, bool updateNeuRec);
};
