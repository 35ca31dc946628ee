// The map flag table "KVFD": the flags the user plants on a map (shape, colours, text, size,
// position, note). Variable-length records: 120 bytes plus the note.
#pragma once

#include "storage/dat_base.h"
#include "storage/db_base.h"

#include <cstdint>
#include <set>

enum enumDFlaggen { eDFlaggen };
using enumsetDFlaggen = std::set<enumDFlaggen>;

inline constexpr Integer kFlaggeNotizMax = 32000;
using TFlaggeNotizBlock = char[kFlaggeNotizMax];

#pragma pack(push, 1)
struct TDFlaggen {
    std::int32_t dele;
    std::int32_t autore;
    Byte animiert;
    Byte Typ;  // 0 text only, 1 rectangle, 2 notched pennant, 3 pointed pennant, 4 triangle
    unsigned char Schrift[21];
    std::int32_t Farbe;
    std::int32_t RandFarbe;
    std::int32_t Schriftfarbe;
    unsigned char Schriftname[21];
    std::int32_t Schriftgroesse;
    Byte schriftstyle;  // bit 0 bold, 1 italic, 2 underline, 3 strike-out
    std::int32_t breite;
    std::int32_t hoehe;
    double zoom;
    Byte anpassen;
    Byte schattiert;
    float long_;
    float lat;
    Byte DLKarte;
    std::int32_t NotizLaenge;
    Byte dummy[20];
    TFlaggeNotizBlock Notiz;
};
#pragma pack(pop)
static_assert(sizeof(TDFlaggen) == 32120);
static_assert(offsetof(TDFlaggen, NotizLaenge) == 96 && offsetof(TDFlaggen, Notiz) == 120);

// Stored length of a flag: 120 plus its note, the note length clamped to the note block.
Integer DFlaggenLaenge(const TDFlaggen& r);

class ToDatDFlaggen : public ToDatBase {
public:
    bool Open(const enumsetDFlaggen& s, TdbTreiber*& TrLocal, enumTreiberTyp TreiberTyp);
    void Close(const enumsetDFlaggen& s, bool alles, TdbTreiber*& TrLocal, enumTreiberTyp TreiberTyp);
    TdbTreiber* GetDB(enumDFlaggen e, enumTreiberTyp TreiberTyp, TdbTreiber* TrLocal);
    String GetDatName(enumDFlaggen e) const;

    TdbTreiber* dbTreiberDFlaggen = nullptr;
};
extern ToDatDFlaggen* oDatDFlaggen;

class TdbDFlaggenBase : public TdbBase {
public:
    TdbDFlaggenBase(enumDFlaggen e, enumTreiberTyp TreiberTyp);
    ~TdbDFlaggenBase() override;

    TdbTreiber* getDB() override;
    void reload_(bool updateNeuRec, bool updateIRec, bool erzwingen) override;
    String getHauptKeyStr() override;
    Byte getHauptKeyNr() override { return 1; }

    TDFlaggen getRec() const { return neuRecDFlaggen; }
    void setRec(const TDFlaggen& r);
    enumDFlaggen GetTyp() const { return Typ; }
    bool Add();
    bool Change();
    void Clear();

    // The edited copy, which the accessors read and write.
    TDFlaggen& Rec() { return neuRecDFlaggen; }

protected:
    enumDFlaggen Typ;
    TDFlaggen iRecDFlaggen{};
    TDFlaggen neuRecDFlaggen{};
    bool mitopendb = false;
};

class TdbDFlaggen : public TdbDFlaggenBase {
public:
    using TdbDFlaggenBase::TdbDFlaggenBase;
    bool FindeNr(Integer nr);
};
