// The import definitions: a known source of foreign logs (a log program or a file format) with
// its dBase mark, separator and the column numbers of the QSO fields ("KVIH"), and the ordered
// column records of its files ("KVIN"), both in the data database. ToDatImport is the layout,
// TdbImportBase the record class, TdbImport adds the finders and the built-in definitions.
#pragma once

#include "foundation/qkstring.h"
#include "platform/rtl/types.h"
#include "storage/table_family.h"

#include <cstddef>
#include <cstdint>

enum enumImport : Byte { eImportNeben = 0, eImport = 1 };
using enumsetImport = Byte;  // bit 0 eImportNeben, bit 1 eImport
constexpr enumsetImport ImportSet(enumImport e) { return static_cast<enumsetImport>(1u << e); }

#pragma pack(push, 1)
struct TImport {
    std::int32_t dele;
    std::int32_t autore;
    qkstring30 Name;
    Byte IsDBF;  // 0 or 255
    char TrennZ;
    std::int32_t RufZNr;
    std::int32_t ModeNr;
    std::int32_t FreqNr;
    std::int32_t BandNr;
    Byte QSLrNr, DXCCNr, DOKNr, IOTANr, LocatorNr, DatumNr, UTCNr, CQNr, KontinentNr, StateNr, CountyNr, WAENr,
        QSLsNr, ITUNr, NameNr, QTHNr, RSTsNr, RSTrNr, SATNr, QSLviaNr, UTCEndNr, Freq2Nr, Band2Nr, NrNr, RemNr,
        RSTWKDNr, WKDNr, EigLocNr, MyTRXNr, MyAntNr, MyPWrNr, SpecialNr, L1Nr, L2Nr, L3Nr, L4Nr, L5Nr, L6Nr, LDKNr,
        M1Nr, M2Nr, M3Nr, M4Nr, M5Nr, M6Nr, AGCWNr, DIGNr, MFNr, ExCallNr, CallRemNr, LogNotizNr, CallNotizNr,
        CPrefixNr, CSuffixNr, L7Nr, L8Nr, L9Nr, L10Nr, M7Nr, M8Nr, M9Nr, M10Nr, SubmodeNr;
    Byte dummy[21];
};
struct TImportNeben {
    std::int32_t Dele;
    std::int32_t autore;
    std::int32_t RefHaupt;
    qkstring20 Feldname;
    Byte AnzChar;
    Byte dummy[20];
};
#pragma pack(pop)
static_assert(sizeof(TImport) == 141 && offsetof(TImport, Name) == 8 && offsetof(TImport, IsDBF) == 39 &&
              offsetof(TImport, RufZNr) == 41 && offsetof(TImport, BandNr) == 53 && offsetof(TImport, QSLrNr) == 57 &&
              offsetof(TImport, SubmodeNr) == 119 && offsetof(TImport, dummy) == 120);
static_assert(sizeof(TImportNeben) == 54 && offsetof(TImportNeben, RefHaupt) == 8 &&
              offsetof(TImportNeben, Feldname) == 12 && offsetof(TImportNeben, AnzChar) == 33);

class ToDatImport : public ToDatFamilie<2> {
public:
    ToDatImport();
    // "KVIN" for eImportNeben, "KVIH" for eImport, else empty.
    static String GetDatName(int was);

protected:
    bool OeffneArt(int k, TdbTreiber*& TreiberLocal, enumTreiberTyp TreiberTyp) override;
    void KorrigiereArten(unsigned was, enumTreiberTyp TreiberTyp) override;
};

extern ToDatImport* oDatImport;
void InitDatImport();
void DoneDatImport();

class TdbImportBase : public TdbFamilie<ToDatImport, oDatImport> {
public:
    TdbImportBase(enumImport Typ, enumTreiberTyp TreiberTyp);

    String getHauptKeyStr() override;
    Byte getHauptKeyNr() override { return 1; }

    bool Add();
    bool Change();
    void Clear();

    enumImport GetTyp() const { return Typ; }
    TImport GetRecHaupt() const { return neuRecImport; }
    TImportNeben GetRecNeben() const { return neuRecImportNeben; }
    void SetRec(const TImport& r) { neuRecImport = r; }
    void SetRec(const TImportNeben& r) { neuRecImportNeben = r; }

    // Main records only (the other kind answers empty, 0 or false and its setters do nothing).
    String Name() const;
    void setName(const String& s);
    bool isDBF() const;
    void setisDBF(bool b);
    Char Trennz() const;
    void setTrennz(Char c);
    Integer autore() const;
    // Column records only.
    Integer RefHaupt() const;
    Integer AnzChar() const;
    String Feldname() const;
    void setRefHaupt(Integer n);
    void setAnzChar(Integer n);
    void setFeldname(const String& s);

    TImport iRecImport{}, neuRecImport{};
    TImportNeben iRecImportNeben{}, neuRecImportNeben{};

protected:
    bool istHaupt() const { return Typ == eImport; }
    enumImport Typ;
};

class TdbImport : public TdbImportBase {
public:
    using TdbImportBase::TdbImportBase;

    bool FindeNr(Integer Nr);
    // Column records only.
    bool FindeHauptNr(Integer Haupt, Integer Nr);
    bool SearchHaupt(Integer Haupt, enumDBLimitTyp dbLimit, enumDBSearch gleich);
    // Main records only.
    bool FindeName(const String& Name);
    // Adds the built-in definitions that are missing (main records only).
    void Korrektur();
};

// The built-in definition names, in the order the correction adds them.
inline constexpr const char16_t* kImportEingebaut[] = {u"ADIF",     u"KORVANE",  u"KORVANE3", u"KORVANE4",
                                                       u"KORVANE5", u"KORVANE6", u"KORVANE7"};
