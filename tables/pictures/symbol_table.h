// The label symbol table "KVL1004": named groups of label elements, keyed by group and name.
// Variable-length records: 178 bytes plus the used part of the element block.
#pragma once

#include "storage/dat_base.h"
#include "storage/db_base.h"

#include <cstddef>
#include <cstdint>
#include <set>

enum enumSymbol { eSymbol = 0 };
using enumsetSymbol = std::set<enumSymbol>;

inline constexpr Integer kSymbolBlockMax = 60000;

#pragma pack(push, 1)
struct TSymbol {
    std::int32_t dele;
    unsigned char Gruppe[11];
    unsigned char Name[21];
    std::int32_t LBlockGroesse;
    Byte dummy[138];
    Byte LBB[kSymbolBlockMax];
};
#pragma pack(pop)
static_assert(sizeof(TSymbol) == 60178 && offsetof(TSymbol, LBB) == 178);

// Stored length of a symbol: 178 plus its block, the block length clamped to the block.
Integer SymbolLaenge(const TSymbol& r);

class ToDatSymbol : public ToDatBase {
public:
    bool Open(const enumsetSymbol& s, TdbTreiber*& TrLocal, enumTreiberTyp TreiberTyp);
    void Close(const enumsetSymbol& s, bool alles, TdbTreiber*& TrLocal, enumTreiberTyp TreiberTyp);
    TdbTreiber* GetDB(enumSymbol e, enumTreiberTyp TreiberTyp, TdbTreiber* TrLocal, bool test);
    String GetDatName(enumSymbol e) const;

    TdbTreiber* dbTreiberSymbol = nullptr;
};
extern ToDatSymbol* oDatSymbol;

class TdbSymbolBase : public TdbBase {
public:
    TdbSymbolBase(enumSymbol e, enumTreiberTyp TreiberTyp);
    ~TdbSymbolBase() override;

    TdbTreiber* getDB() override;
    void reload_(bool updateNeuRec, bool updateIRec, bool erzwingen) override;
    String getHauptKeyStr() override;
    Byte getHauptKeyNr() override { return 1; }

    // Copies the edited record into r (kind 0 only; r stays untouched otherwise).
    void getRec(TSymbol& r) const;
    void setRec(const TSymbol& r);
    enumSymbol GetTyp() const { return Typ; }
    // Both refuse a group and name that another row already holds.
    bool Add(bool fast);
    bool Change(bool fast);
    void Clear();

    TSymbol& Rec() { return neuRecSymbol; }

protected:
    String KeyWert(StringView gruppe, StringView name) const;
    bool AnderesMitKey(StringView gruppe, StringView name);

    enumSymbol Typ;
    TSymbol iRecSymbol{};
    TSymbol neuRecSymbol{};
    bool mitopendb = false;
};

class TdbSymbol : public TdbSymbolBase {
public:
    using TdbSymbolBase::TdbSymbolBase;
    bool FindeGruppeName(StringView gruppe, StringView name);
};
