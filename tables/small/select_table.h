// The selection mark table "KVSELECT" in the temporary in-memory database: one row per marked
// record, holding the record's reference number. ToDatSelect is its layout, TdbSelectBase the
// record class, TdbSelect adds the finders.
#pragma once

#include "platform/rtl/types.h"
#include "storage/dat_base.h"
#include "storage/db_base.h"
#include "storage/db_treiber.h"

#include <cstdint>

enum enumSelect : Byte { eSelect };
using enumsetSelect = Byte;  // bit n = kind n
constexpr enumsetSelect SelectSet(enumSelect e) { return enumsetSelect(1u << e); }

#pragma pack(push, 1)
struct TSelect {
    std::int32_t dele;
    std::int32_t autore;
    std::int32_t Ref;
    Byte dummy[20];
};
#pragma pack(pop)
static_assert(sizeof(TSelect) == 32);

class ToDatSelect : public ToDatBase {
public:
    ToDatSelect() = default;
    ~ToDatSelect() override;
    ToDatSelect(const ToDatSelect&) = delete;
    ToDatSelect& operator=(const ToDatSelect&) = delete;

    bool Open(enumsetSelect was, TdbTreiber*& TreiberLocal, enumTreiberTyp TreiberTyp);
    void Close(enumsetSelect was, bool closekomplett, TdbTreiber*& TreiberLocal, enumTreiberTyp TreiberTyp);
    static String GetDatName(enumSelect was);
    TdbTreiber* GetDB(enumSelect was, enumTreiberTyp TreiberTyp, TdbTreiber*& TreiberLocal);

    TdbTreiber* dbTreiberSelect = nullptr;
};

extern ToDatSelect* oDatSelect;
void ErzeugeDatSelect();
void FreigebeDatSelect();

class TdbSelectBase : public TdbBase {
public:
    TdbSelectBase(enumSelect Typ, enumTreiberTyp TreiberTyp);
    ~TdbSelectBase() override;
    TdbSelectBase(const TdbSelectBase&) = delete;
    TdbSelectBase& operator=(const TdbSelectBase&) = delete;

    TdbTreiber* getDB() override;
    void reload_(bool updateNeuRec, bool updateIRec, bool erzwingen) override;
    String getHauptKeyStr() override;
    Byte getHauptKeyNr() override { return 1; }

    bool Change(enumDBChangeTyp Fast);
    bool Add(enumDBAddTyp Fast);
    void Clear();
    enumSelect GetTyp() const { return Typ; }

    // The working image; for another kind `T` stays as passed in.
    TSelect getRec(const TSelect& T = {}) const;
    void setRec(const TSelect& T);
    Integer Ref() const { return neuRecSelect.Ref; }
    void SetRef(Integer l) { neuRecSelect.Ref = l; }

    TSelect iRecSelect{};
    TSelect neuRecSelect{};

protected:
    enumSelect Typ;
    bool mitopendb = false;
};

class TdbSelect : public TdbSelectBase {
public:
    using TdbSelectBase::TdbSelectBase;
    bool FindeNr(Integer Nr);
    // True when the reference is marked.
    bool FindeRef(Integer aRef);
};
