// The DXCC award table of a logbook ("DXCC" + logbook number in the statistics database, one row
// per QSO counted for an entity in an award band and mode, with its submission and endorsement
// dates) and the temporary per-entity table "DXAWTMP" in memory. ToDatDXCCAward opens and closes
// them with one slot per logbook, TdbDXCCAwardBase holds the record images and their accessors,
// TdbDXCCAward adds the finders and the correction of changed entity prefixes. UI thread.
#pragma once

#include "platform/rtl/types.h"
#include "storage/dat_base.h"
#include "storage/db_base.h"
#include "storage/db_treiber.h"
#include "tables/ref/mode_table.h"

#include <cstdint>

class TdbProject;

enum enumDXCCAward : Byte { eDXCCAward, eDXCCAwardTemp };
using enumsetDXCCAward = Byte;  // bit n = kind n
constexpr enumsetDXCCAward DXCCAwardSet(enumDXCCAward e) { return enumsetDXCCAward(1u << e); }

#pragma pack(push, 1)
struct TDXCCAward {
    std::int32_t dele;
    Byte DXCC[7];  // text of up to 6
    std::int32_t bis;
    Byte eDXCC[7];
    Byte _eLand[31];
    std::int32_t eDatum;
    Byte eQSOCall[15];
    std::int32_t eQSODatum;
    std::int32_t eQSOZeit;
    char eMode;
    char eBand;
    Byte e5Band;
    std::int32_t bDatum;
    char eQSOMode;
    Byte dxspecial[11];
    Byte dxremarks[26];
    std::int32_t nummer;
    Byte eqslr[4];
    std::int32_t autore;
    Byte dummy;
};
struct TDXCCAwardTemp {
    std::int32_t dele;
    Byte DXCC[7];
    char deleted;
    Byte Country[27];
    std::int32_t autore;
    char Marken[16];  // Phone, CW, RTTY, SAT, Mixed, 160 ... 2 m
};
#pragma pack(pop)
static_assert(sizeof(TDXCCAward) == 138);
static_assert(sizeof(TDXCCAwardTemp) == 59);

struct DXCCawardDriverItem {
    Integer ProjectNr = -1;  // -1: free
    TdbTreiber* Treiber = nullptr;
};

constexpr int kDXCCAwardSlots = 100;

class ToDatDXCCAward : public ToDatBase {
public:
    ToDatDXCCAward() = default;
    ~ToDatDXCCAward() override;
    ToDatDXCCAward(const ToDatDXCCAward&) = delete;
    ToDatDXCCAward& operator=(const ToDatDXCCAward&) = delete;

    // True when every kind of `was` is open. A logbook that finds no free slot is refused: false,
    // no driver made, no slot touched.
    bool Open(TdbProject* dbProject, enumsetDXCCAward was, TdbTreiber*& TreiberLocal, enumTreiberTyp TreiberTyp);
    // With closekomplett the award table is corrected first (not while the program closes fast).
    void Close(TdbProject* dbProject, enumsetDXCCAward was, bool closekomplett, TdbTreiber*& TreiberLocal,
               enumTreiberTyp TreiberTyp);
    static String GetDatName(enumDXCCAward was);
    // "DXCC" and the logbook number in four digits.
    static String TabellenName(Integer ProjectNr);
    TdbTreiber* GetDB(TdbProject* dbProject, enumDXCCAward was, enumTreiberTyp TreiberTyp, TdbTreiber* TreiberLocal);
    // Runs the prefix correction for eDBKorrekturStartImmer, eDBKorrekturClose and
    // eDBKorrekturUpdate; never nested, never while Datenbankenschnellschliessen is on.
    void Korrektur(enumDBKorrektur eK, enumsetDXCCAward was, TdbProject* dbProject, enumTreiberTyp TreiberTyp);

    // Slot 1 to 100 of a logbook, 0 when it has none.
    int SlotVon(Integer ProjectNr) const;

    bool inKorrektur = false;
    DXCCawardDriverItem DatDXCCAward[kDXCCAwardSlots + 1];  // 1 to 100; 0 unused
    TdbTreiber* dbTreiberDXCCAwardTemp = nullptr;
};

extern ToDatDXCCAward* oDatDXCCAward;
ToDatDXCCAward& DatDXCCAward();
void InitDatDXCCAward();
void DoneDatDXCCAward();

class TdbDXCCAwardBase : public TdbBase {
public:
    TdbDXCCAwardBase(TdbProject* dbProject, enumDXCCAward Typ, enumTreiberTyp TreiberTyp);
    ~TdbDXCCAwardBase() override;
    TdbDXCCAwardBase(const TdbDXCCAwardBase&) = delete;
    TdbDXCCAwardBase& operator=(const TdbDXCCAwardBase&) = delete;

    TdbTreiber* getDB() override;
    void reload_(bool updateNeuRec, bool updateIRec, bool erzwingen) override;
    String getHauptKeyStr() override;
    Byte getHauptKeyNr() override { return Typ == eDXCCAward ? 8 : 2; }

    bool Add(enumDBAddTyp Fast);
    bool Change(enumDBChangeTyp Fast);
    void Clear();
    enumDXCCAward GetTyp() const { return Typ; }
    TdbProject* Logbuch() const { return dbProject; }

    // Award kind (the temporary kind reads 0, the zero character or "" and ignores the setters).
    String DXCC() const;
    void SetDXCC(const String& s);
    Integer bis() const;
    void SetBis(Integer d);
    enumDXAwMode eMode() const;
    void SeteMode(enumDXAwMode e);
    Char eBand() const;
    void SeteBand(Char c);
    Integer eDatum() const;
    void SeteDatum(Integer d);
    Integer bDatum() const;
    void SetbDatum(Integer d);
    Integer eQSODatum() const;
    void SeteQSODatum(Integer d);
    Integer eQSOZeit() const;
    void SeteQSOZeit(Integer t);
    String eLand_() const;
    void SeteLand_(const String& s);
    String eQSOCall() const;
    void SeteQSOCall(const String& s);
    Char eQSOMode() const;
    void SeteQSOMode(Char c);
    String dxSpecial() const;
    void SetdxSpecial(const String& s);
    String dxRemarks() const;
    void SetdxRemarks(const String& s);
    Integer Nummer() const;
    void SetNummer(Integer i);
    String eqslr() const;
    void Seteqslr(const String& s);
    // Temporary kind.
    Char deleted() const;
    void Setdeleted(Char c);
    String Country() const;
    void SetCountry(const String& s);
    // The category markers in record order: 0 Phone, 1 CW, 2 RTTY, 3 SAT, 4 Mixed, 5 160 m ... 15 2 m.
    Char Marke(int i) const;
    void SetMarke(int i, Char c);
    Char Phone() const { return Marke(0); }
    Char CW() const { return Marke(1); }
    Char RTTY() const { return Marke(2); }
    Char SAT() const { return Marke(3); }
    Char Mixed() const { return Marke(4); }
    void SetPhone(Char c) { SetMarke(0, c); }
    void SetCW(Char c) { SetMarke(1, c); }
    void SetRTTY(Char c) { SetMarke(2, c); }
    void SetSAT(Char c) { SetMarke(3, c); }
    void SetMixed(Char c) { SetMarke(4, c); }

    TDXCCAward iRecDXCCAward{};
    TDXCCAward neuRecDXCCAward{};
    TDXCCAwardTemp iRecDXCCAwardTemp{};
    TDXCCAwardTemp neuRecDXCCAwardTemp{};
    bool mitopendb = false;

protected:
    TDXCCAward* A() { return Typ == eDXCCAward ? &neuRecDXCCAward : nullptr; }
    const TDXCCAward* A() const { return Typ == eDXCCAward ? &neuRecDXCCAward : nullptr; }
    TDXCCAwardTemp* T() { return Typ == eDXCCAwardTemp ? &neuRecDXCCAwardTemp : nullptr; }
    const TDXCCAwardTemp* T() const { return Typ == eDXCCAwardTemp ? &neuRecDXCCAwardTemp : nullptr; }

    enumDXCCAward Typ;
    TdbProject* dbProject = nullptr;
};

class TdbDXCCAward : public TdbDXCCAwardBase {
public:
    TdbDXCCAward(enumDXCCAward aTyp, TdbProject* dbProject, enumTreiberTyp TreiberTyp)
        : TdbDXCCAwardBase(dbProject, aTyp, TreiberTyp) {}

    // Key 1 with the prefix; with `sat` only rows whose country holds ":SAT:".
    bool SearchDXCC(const String& dxcc, enumDBLimitTyp dbLimit, enumDBSearch gleich, bool sat);
    // The row of exactly this prefix, band and award-mode character.
    bool FindeDXCCFreqMode(const String& adxcc, Char Freq, Char Mode);
    bool SearchDXCCFreq(const String& adxcc, Char Freq, enumDBLimitTyp dbLimit, enumDBSearch gleich);
    bool SearchDXCCMode(const String& adxcc, Char Mode, enumDBLimitTyp dbLimit, enumDBSearch gleich);
    // The renaming of changed and retired prefixes over the award table (award kind only).
    void Korrektur();
    // Numbers the rows 1, 2, 3 ... in key 1 order inside one cache bracket, checking `abbruch`
    // before each row. Only the record image carries the number: on SQLite each row gets its new
    // image through one prepared statement that leaves the key columns, and so the indexes, as
    // they are. False when a write failed (reported; the rows after it keep their old numbers).
    // UI thread.
    bool Neunummeriere(const bool& abbruch);
};
